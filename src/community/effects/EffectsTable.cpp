/*
 * Keeps one slot for each effect id and fills it from two sources: texts from the language bundles
 * and terms from the server. The constructor places the six kinds, and a change of the bundles
 * writes their texts anew. A slot is created at the first use of its id, is owned by the table and
 * is later updated in place, so pointers handed out earlier stay valid.
 */
#include "community/effects/EffectsTable.h"

#include "platform/Bundles.h"
#include "platform/Platform.h"
#include "rtmp/Value.h"

EffectsTable::EffectsTable()
{
    connect(&Platform::current().bundles(), &Bundles::changed, this, &EffectsTable::refreshSlots);
    addBindedSlot({"effect_1", "toad_effect", "effects_frog"_key, "effects_to_frog"_key, "effects_do_frog"_key,
                   "effects_descr_frog"_key, "effects_phrase_frog"_key});
    addBindedSlot({"effect_2", "cow_effect", "effects_cow"_key, "effects_to_cow"_key, "effects_do_cow"_key,
                   "effects_descr_cow"_key, "effects_phrase_cow"_key});
    addBindedSlot({"effect_3", "dog_effect", "effects_dog"_key, "effects_to_dog"_key, "effects_do_dog"_key,
                   "effects_descr_dog"_key, "effects_phrase_dog"_key});
    addBindedSlot({"effect_4", "pig_effect", "effects_pig"_key, "effects_to_pig"_key, "effects_do_pig"_key,
                   "effects_descr_pig"_key, "effects_phrase_pig"_key});
    addBindedSlot({"effect_5", "sheep_effect", "effects_sheep"_key, "effects_to_sheep"_key, "effects_do_sheep"_key,
                   "effects_descr_sheep"_key, "effects_phrase_sheep"_key});
    addBindedSlot({"effect_6", "good_guy_effect", "effects_good_guy"_key, "effects_to_good_guy"_key,
                   "effects_do_good_guy"_key, "effects_descr_good_guy"_key, "effects_phrase_good_guy"_key});
}

void EffectsTable::addBindedSlot(const Kind<TextKey> &kind)
{
    refreshOneSlot(placeSlot(kind));
}

void EffectsTable::addSlot(const Kind<QString> &kind)
{
    // Empty keys mark the texts as fixed, so refreshSlots passes over this slot. They also unbind
    // a kind that was added with keys before.
    EffectSlot &slot = placeSlot({kind.id, kind.icon, {}, {}, {}, {}, {}});
    slot.setBaseTitle(kind.baseTitle);
    slot.setRodTitle(kind.rodTitle);
    slot.setTitle(kind.title);
    slot.setDescr(kind.descr);
    slot.setPhrase(kind.phrase);
}

EffectSlot &EffectsTable::placeSlot(const Kind<TextKey> &kind)
{
    // This refers to the map's own entry, which operator[] creates as null for a new id, so the
    // assignment below also stores the new slot in the map.
    EffectSlot *&slot = m_hash[kind.id];
    if (!slot)
        slot = new EffectSlot(this);
    slot->setId(kind.id);
    slot->setIcon(kind.icon);
    slot->baseTitleResKey = kind.baseTitle;
    slot->rodTitleResKey = kind.rodTitle;
    slot->titleResKey = kind.title;
    slot->descrResKey = kind.descr;
    slot->templateResKey = kind.phrase;
    return *slot;
}

void EffectsTable::refreshSlots()
{
    for (EffectSlot *slot : std::as_const(m_hash)) {
        // The title key alone decides whether a slot is bound, so a kind that follows the language
        // needs one.
        if (slot->titleResKey != TextKey())
            refreshOneSlot(*slot);
    }
}

void EffectsTable::refreshOneSlot(EffectSlot &slot)
{
    slot.setBaseTitle(Str::direct(slot.baseTitleResKey));
    slot.setRodTitle(Str::direct(slot.rodTitleResKey));
    slot.setTitle(Str::direct(slot.titleResKey));
    slot.setDescr(Str::direct(slot.descrResKey));
    slot.setPhrase(Str::direct(slot.templateResKey));
}

void EffectsTable::importFromFMS(const Value &effects)
{
    for (EffectSlot *slot : std::as_const(m_hash)) {
        const Value entry = effects[slot->id()];
        if (!entry.toBool())
            continue;
        slot->setPrice(entry["price"].toInt());
        // The record counts in milliseconds and the slot in seconds, so 120000 becomes 120.
        slot->setTime(Value(entry["time"].toReal() / 1000).toInt());
        slot->setOnlyModer(entry["moder"].toBool());
    }
}
