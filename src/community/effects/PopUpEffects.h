#pragma once

#include "community/effects/EffectSlot.h"
#include "core/user/QXUser.h"
#include "ui/popup/QXPopup.h"

#include <QVariant>

/// The effects that the signed-in user may cast on another user, the cheapest first.
class PopUpEffects : public QXPopup
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Popups are opened through QXPopuper")
    OBSERVABLE_SHARED(QXUser, user, setUser)
    Q_PROPERTY(QVariant meEffects READ meEffectsForView CONSTANT)

public:
    const QList<EffectSlot *> &meEffects() const { return m_meEffects; }

    /// Gives way to the popup that sells this effect.
    Q_INVOKABLE void choose(EffectSlot *effect);

protected:
    void created() override;

private:
    QVariant meEffectsForView() const { return QVariant::fromValue(m_meEffects); }

    QList<EffectSlot *> m_meEffects;
};
