#pragma once

/// What the election boards share: rankings of rows that each have a `user`, and the countdown of their `seconds`.

#include "platform/Clock.h"
#include "platform/Platform.h"
#include "rtmp/Value.h"
#include "ui/lists/SharedList.h"

#include <limits>

namespace ElectionBoard {

/// A row for each record in the server's list or record of entries.
template <typename Row>
std::vector<std::shared_ptr<Row>> readRows(const Value &entries)
{
    std::vector<std::shared_ptr<Row>> rows;
    for (const Value &entry : entries.values()) {
        if (entry.isRecord())
            rows.push_back(Row::createFromFMS(entry));
    }
    return rows;
}

/// The highest score first. Equal scores keep their order.
template <typename Row>
std::vector<std::shared_ptr<Row>> ranked(std::vector<std::shared_ptr<Row>> rows, int (Row::*score)() const)
{
    std::stable_sort(rows.begin(), rows.end(),
                     [score](const auto &a, const auto &b) { return ((*a).*score)() > ((*b).*score)(); });
    return rows;
}

/// The position of the user's first row, or -1.
template <typename Row>
int indexOf(const SharedList<Row> &list, const QString &userId)
{
    return list.indexOf([&](const Row &row) { return row.user()->id() == userId; });
}

/// The sum, held within the range of a score.
inline int changed(int score, qint64 change)
{
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<qint64>(score + change, Limits::min(), Limits::max()));
}

/// Lowers the board's `seconds` each second, down to 0, for as long as the board keeps the handle.
template <typename Board>
[[nodiscard]] TimerHandle countDown(Board &board)
{
    return Platform::current().clock().every(std::chrono::seconds(1), [&board] {
        if (board.seconds() > 0)
            board.setSeconds(board.seconds() - 1);
    });
}

} // namespace ElectionBoard
