/*
 * Builds an effect from a server record, joining its type to a slot of the effects table and its
 * caster to a user.
 */
#include "community/effects/EffectModel.h"

#include "community/effects/EffectsTable.h"
#include "core/QX.h"
#include "platform/Shared.h"
#include "rtmp/Value.h"

EffectModelPtr EffectModel::createFromFMS(const Value &record)
{
    auto effect = makeShared<EffectModel>();
    effect->importFMS(record);
    return effect;
}

void EffectModel::importFMS(const Value &record)
{
    setType(record["type"].toText());
    // The lookup reads type(), so the type must be set first.
    setSlot(QX::app().effectsTable().getSlot(type()));
    setFrom(QXUser::createFromFMS(record["from"]));
}

#include "moc_EffectModel.cpp"
