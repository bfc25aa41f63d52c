#pragma once

#include "community/effects/EffectSlot.h"
#include "core/user/QXUser.h"

/// A magic effect in force on a user.
class EffectModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Comes from the server")

    /// The id of the effect's kind.
    OBSERVABLE(QString, type, setType)
    /// None for a kind that this client does not know, which has neither phrase nor duration.
    OBSERVABLE(EffectSlot *, slot, setSlot)
    /// Who cast it.
    OBSERVABLE_SHARED(QXUser, from, setFrom)

public:
    static std::shared_ptr<EffectModel> createFromFMS(const Value &record);
    void importFMS(const Value &record);
};

using EffectModelPtr = std::shared_ptr<EffectModel>;
