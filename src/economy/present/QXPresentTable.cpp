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
    addSlot("present_exclusive_christmas_tree"_key, u"present_exclusive_1"_s);
    addSlot("present_exclusive_deer"_key, u"present_exclusive_2"_s);
    addSlot("present_exclusive_teddy"_key, u"present_exclusive_4"_s);
    addSlot("present_exclusive_snake"_key, u"present_exclusive_5"_s)->setOff(true);
    addSlot("present_exclusive_king_snake"_key, u"present_exclusive_6"_s);
    addSlot("present_exclusive_love_teddy"_key, u"present_exclusive_7"_s);
    addSlot("present_exclusive_shit"_key, u"present_exclusive_8"_s);
    addSlot("present_exclusive_vibrator"_key, u"present_exclusive_9"_s);
}

void QXPresentTable::importFromFMS(const Value &prices)
{
    if (prices.isNone())
        return;
    for (QXPresentSlot *slot : std::as_const(m_hash)) {
        const int price = prices[slot->id()].toInt();
        slot->setPrice(price != 0 ? price : defaultPrice);
    }
}

QXPresentSlot *QXPresentTable::addSlot(TextKey titleKey, const QString &icon)
{
    auto *slot = new QXPresentSlot(this);
    slot->setId(titleKey.name());
    slot->setTitle(Str::getBase(titleKey));
    slot->setIcon(icon);
    slot->setMiniIcon(icon + u"_44x44"_s);
    connect(&Platform::current().bundles(), &Bundles::changed, slot,
            [slot, titleKey] { slot->setTitle(Str::direct(titleKey)); });
    m_hash.insert(slot->id(), slot);
    return slot;
}
