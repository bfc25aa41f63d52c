#pragma once

#include "community/effects/EffectSlot.h"
#include "core/user/QXUser.h"
#include "ui/popup/QXPopup.h"

/// Describes one effect and casts it on a user.
class PopUpBuyEffect : public QXPopup
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Popups are opened through QXPopuper")
    OBSERVABLE_SHARED(QXUser, user, setUser)
    OBSERVABLE(EffectSlot *, effect, setEffect)

public:
    Q_INVOKABLE void buy();
    /// "На 2 минуты"
    Q_INVOKABLE static QString getDurationText(int seconds);

    /// Goes back to the list of effects.
    void hide() override;
};
