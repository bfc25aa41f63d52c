#pragma once

#include "community/effects/EffectSlot.h"
#include "core/user/QXUser.h"
#include "ui/popup/QXPopup.h"

/// The effects that the signed-in user may cast on another user, the cheapest first.
class PopUpEffects : public QXPopup
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Popups are opened through QXPopuper")
    OBSERVABLE_SHARED(QXUser, user, setUser)
    OBSERVABLE(QList<EffectSlot *>, meEffects, setMeEffects)

public:
    /// Gives way to the popup that sells this effect.
    Q_INVOKABLE void choose(EffectSlot *effect);

protected:
    void created() override;
};
