/*
 * Reads plain-text tables into lists of records and answers lookups from them. `parse` goes line
 * by line: a bracketed name opens a table, the next line names its columns, and the lines after
 * that are rows. Blank lines and those that start with # are skipped.
 */
#include "service/Seed.h"

#include <QFile>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace service {

namespace {

QStringList splitCells(const QString &line)
{
    QStringList cells = line.split(u'|');
    for (QString &cell : cells)
        cell = cell.trimmed();
    return cells;
}

// What parses as a number becomes one, so "007" is kept as 7; "yes" and "no" become truth values,
// and the rest stays text.
Value readCell(const QString &cell)
{
    if (cell == u"yes" || cell == u"no")
        return cell == u"yes";
    bool isNumber = false;
    const double number = cell.toDouble(&isNumber);
    return isNumber ? Value(number) : Value(cell);
}

Value readRow(const QStringList &columns, const QStringList &cells)
{
    Value row = Value::record();
    for (qsizetype index = 0; index < std::min(columns.size(), cells.size()); ++index) {
        // An empty cell leaves its column out of the record, and cells beyond the last column are
        // dropped.
        if (!cells[index].isEmpty())
            row.set(columns[index], readCell(cells[index]));
    }
    return row;
}

} // namespace

Seed Seed::builtIn(const QString &additions)
{
    QFile file(u":/service/seed.txt"_s);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("The program was built without its seed");
    // Both texts go through one pass, so a table named again in the additions gains rows after the
    // built-in ones, but must name its columns again.
    return parse(QString::fromUtf8(file.readAll()) + u'\n' + additions);
}

Seed Seed::parse(const QString &text)
{
    Seed seed;
    QString table;
    QStringList columns;
    for (const QString &untrimmed : text.split(u'\n')) {
        const QString line = untrimmed.trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            table = line.sliced(1).chopped(1);
            columns.clear();
        } else if (columns.isEmpty()) {
            columns = splitCells(line);
        } else {
            seed.m_tables[table].append(readRow(columns, splitCells(line)));
        }
    }
    return seed;
}

Value Seed::row(const QString &table, const QString &column, const QString &text) const
{
    for (const Value &row : rows(table)) {
        if (row.has(column) && row[column].toText() == text)
            return row;
    }
    return {};
}

std::chrono::milliseconds Seed::duration(const Value &cell)
{
    constexpr std::pair<char16_t, std::chrono::seconds> units[] = {{u's', 1s}, {u'm', 1min}, {u'h', 1h}, {u'd', 24h}};
    const QString text = cell.toText();
    for (const auto &[letter, unit] : units) {
        // "90s" gives 90 times one second, or 90000 ms. `toInt` reads whole numbers only, so
        // "1.5h" gives zero.
        if (text.endsWith(letter))
            return text.chopped(1).toInt() * unit;
    }
    return 0ms;
}

} // namespace service
