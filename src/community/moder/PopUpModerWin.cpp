#include "community/moder/PopUpModerWin.h"

#include "rtmp/Value.h"

namespace {

QXUserPtr winnerAt(const Value &winners, int position)
{
    const Value record = winners.values().value(position);
    return record.isRecord() ? QXUser::createFromFMS(record) : nullptr;
}

} // namespace

PopUpModerWin::PopUpModerWin(const Value &winners)
    : m_moderator1(winnerAt(winners, 0))
    , m_moderator2(winnerAt(winners, 1))
    , m_moderator3(winnerAt(winners, 2))
    , m_moderator4(winnerAt(winners, 3))
{
}

#include "moc_PopUpModerWin.cpp"
