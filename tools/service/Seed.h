#pragma once

#include "rtmp/Value.h"

#include <QHash>

#include <chrono>

namespace service {

/// What the service starts with: the tables of seed.txt, whose opening comment describes the format.
class Seed
{
public:
    /// The tables of seed.txt, with those of `additions` read after them.
    static Seed builtIn(const QString &additions = {});
    static Seed parse(const QString &text);

    /// The rows of a table in their order, each a record keyed by column name.
    ValueList rows(const QString &table) const { return m_tables.value(table); }
    /// The first row whose column reads as that text; undefined when there is none.
    Value row(const QString &table, const QString &column, const QString &text) const;

    /// Reads a cell such as "90s", "5m", "2h" or "30d". Anything else is no time at all.
    static std::chrono::milliseconds duration(const Value &cell);

private:
    QHash<QString, ValueList> m_tables;
};

} // namespace service
