/*
 * Keeps the kinds of presents in a map by id. The constructor adds the built-in ones, and a server
 * record later sets the prices of the slots that are in the map by then. Prices and titles change
 * within the slots, so whoever points at a slot sees the new values.
 */
#include "economy/present/QXPresentTable.h"

#include "platform/Bundles.h"
#include "platform/Platform.h"
#include "rtmp/Value.h"

using namespace Qt::StringLiterals;

namespace {
constexpr int defaultPrice = 1000;
}

QXPresentTable::QXPresentTable()
{
    connect(&Platform::current().bundles(), &Bundles::changed, this, &QXPresentTable::refreshSlots);
    addBuiltIn("present_exclusive_christmas_tree"_key, u"present_exclusive_1"_s);
    addBuiltIn("present_exclusive_deer"_key, u"present_exclusive_2"_s);
    addBuiltIn("present_exclusive_teddy"_key, u"present_exclusive_4"_s);
    addBuiltIn("present_exclusive_snake"_key, u"present_exclusive_5"_s, /*off=*/true);
    addBuiltIn("present_exclusive_king_snake"_key, u"present_exclusive_6"_s);
    addBuiltIn("present_exclusive_love_teddy"_key, u"present_exclusive_7"_s);
    addBuiltIn("present_exclusive_shit"_key, u"present_exclusive_8"_s);
    addBuiltIn("present_exclusive_vibrator"_key, u"present_exclusive_9"_s);
}

void QXPresentTable::importFromFMS(const Value &prices)
{
    if (prices.isNone())
        return;
    for (QXPresentSlot *slot : std::as_const(m_hash)) {
        const int price = prices[slot->id()].toInt();
        // A price of 0 counts as none: 0 becomes 1000, while 250 stays 250.
        slot->setPrice(price != 0 ? price : defaultPrice);
    }
}

void QXPresentTable::addSlot(const QString &id, const TextKey &titleResKey, const QString &title, const QString &icon,
                             const QString &miniIcon, bool off)
{
    // A replaced slot stays the table's child, since presents on the screen may still point at it.
    auto *slot = new QXPresentSlot(this);
    slot->setId(id);
    slot->titleResKey = titleResKey;
    slot->setTitle(title);
    slot->setIcon(icon);
    slot->setMiniIcon(miniIcon);
    slot->setOff(off);
    // Later prices and titles reach only the slots in the map, so a replaced one keeps its last
    // values. The new slot has no price from here and waits for the next import.
    m_hash.insert(id, slot);
}

void QXPresentTable::addBuiltIn(const TextKey &key, const QString &icon, bool off)
{
    // The small picture's name comes from the large one's: "present_exclusive_1" gives
    // "present_exclusive_1_44x44".
    addSlot(key.name(), key, Str::getBase(key), icon, icon + u"_44x44"_s, off);
}

void QXPresentTable::refreshSlots()
{
    for (QXPresentSlot *slot : std::as_const(m_hash))
        refreshOneSlot(*slot);
}

void QXPresentTable::refreshOneSlot(QXPresentSlot &slot)
{
    // The key decides the title, so one passed to addSlot() lasts only until the bundles next
    // change.
    slot.setTitle(Str::direct(slot.titleResKey));
}
