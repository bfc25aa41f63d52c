/*
 * Fills the shop with its one pet and renews the slot's title whenever the bundles change.
 */
#include "profile/pet/PetTable.h"

#include "platform/Bundles.h"
#include "platform/Platform.h"
#include "profile/pet/PetModel.h"
#include "utils/Str.h"

using namespace Qt::StringLiterals;

PetTable::PetTable()
{
    add(u"pet_1"_s, PetModel::PET_BUY_PRICE, "pet"_key, u"happy_1"_s);
}

void PetTable::add(const QString &type, int price, const TextKey &titleKey, const QString &clip)
{
    auto *slot = new PetBuySlot(type, price, titleKey, Str::getBase(titleKey), clip);
    // The table owns the slot, while the map holds a plain pointer.
    slot->setParent(this);
    // With the slot as context, the connection ends when the slot is destroyed.
    connect(&Platform::current().bundles(), &Bundles::changed, slot,
            [slot] { slot->setTitle(Str::getBase(slot->titleResKey())); });
    m_hash.insert(type, slot);
}
