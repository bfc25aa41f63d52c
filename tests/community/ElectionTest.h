#pragma once

#include "community/ModerationTest.h"
#include "ui/lists/SharedList.h"

/// A member in the general room, and the entries and rows of the elections' lists.
class ElectionTest : public ModerationTest
{
protected:
    ElectionTest() { openRoom(u"-1"_s); }

    static Value entry(const QString &nick, int bank)
    {
        return Value::record({{"user", records::user(nick)}, {"bank", bank}});
    }

    /// Each row as "nick score".
    template <typename Row>
    static QStringList rowsOf(const SharedList<Row> *list, int (Row::*score)() const)
    {
        QStringList texts;
        for (const auto &row : list->rows())
            texts.append(u"%1 %2"_s.arg(row->user()->nick()).arg(((*row).*score)()));
        return texts;
    }

    /// Taps the row of that name at its right end, clear of the nick.
    void tapRow(const QString &name)
    {
        const QRect row = window().rectOf(name).toRect();
        window().tap(QPoint(row.right() - 20, row.center().y()));
    }
};
