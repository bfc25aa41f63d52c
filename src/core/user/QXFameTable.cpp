/*
 * Finds the level of a fame by scanning the server's thresholds, and takes level number, icon and
 * progress from the slot found. The scan stops at the first threshold above the fame, so the list
 * has to be in ascending order.
 */
#include "core/user/QXFameTable.h"

#include "core/QX.h"
#include "core/user/QXUserMe.h"
#include "rtmp/Value.h"

#include <algorithm>

using namespace Qt::StringLiterals;

QXFameTable::QXFameTable()
{
    for (int position = 0; QXFameSlot & slot : m_table) {
        slot.level = position++;
        slot.icon = slot.title = u"fame_%1"_s.arg(slot.level);
    }
}

void QXFameTable::importFromFMS(const Value &thresholds)
{
    for (QXFameSlot &slot : m_table) {
        if (slot.level < thresholds.size())
            slot.count = thresholds[slot.level].toInt();
    }
}

const QXFameSlot &QXFameTable::getSlotByFame(int fame) const
{
    const auto found = std::ranges::find_if(m_table, [fame](const QXFameSlot &slot) { return slot.count > fame; });
    return found != m_table.end() ? *found : lastSlot();
}

double QXFameTable::getRate(int fame) const
{
    const QXFameSlot &slot = getSlotByFame(fame);
    // A level starts at the previous threshold: with thresholds 100 and 300, fame 150 gives (150 -
    // 100) / (300 - 100) = 0.25.
    const double start = slot.level > 0 ? m_table[size_t(slot.level - 1)].count : 0;
    if (slot.count <= fame || slot.count == start)
        return 0;
    return (fame - start) / (slot.count - start);
}

int QXFameTable::getLevelDiff(int fame) const
{
    return getLevel(fame) - getLevel(QX::app().me().fame());
}

#include "moc_QXFameTable.cpp"
