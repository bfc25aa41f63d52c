/*
 * Lays a channel's shows end to end in a round that repeats from the epoch, so what is on air
 * follows from the time alone. The constructor adds up the round, `shows` walks through it, and
 * `showTitle` asks for a single moment.
 */
#include "service/Channel.h"

#include "service/Seed.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace service {

namespace {

QString titleOf(const Value &row, Edition edition)
{
    return row[edition == Edition::Ukrainian ? "uk" : "ru"].toText();
}

} // namespace

Channel::Channel(const Value &row, const Seed &seed)
    : m_row(row)
{
    for (const Value &show : seed.rows(u"shows"_s)) {
        if (show["channel"] == row["id"]) {
            m_shows.append(show);
            m_round += Seed::duration(show["length"]);
        }
    }
}

QString Channel::title(Edition edition) const
{
    return titleOf(m_row, edition);
}

QList<Channel::Show> Channel::shows(Time from, Time to, Edition edition) const
{
    // Without shows the round is zero, and the remainder below would divide by it.
    if (m_round <= 0ms)
        return {};
    QList<Show> found;
    // With shows of 30 and 60 minutes the round is 90. At minute 200 it began at 180, and the
    // first show runs until 210.
    Time start = from - from.time_since_epoch() % m_round;
    for (qsizetype index = 0; start <= to; ++index) {
        const Value &show = m_shows[index % m_shows.size()];
        const Time end = start + Seed::duration(show["length"]);
        // A show that ends exactly at `from` is left out.
        if (end > from)
            found.append({start, titleOf(show, edition)});
        start = end;
    }
    return found;
}

QString Channel::showTitle(Time now, Edition edition) const
{
    return shows(now, now, edition).value(0).title;
}

Value Channel::record(Time now, Edition edition) const
{
    return Value::record({
        {"title", title(edition)},
        {"level", level()},
        {"rating", m_row["rating"].toInt()},
        {"lq", true},
        {"hq", hasHighQuality()},
        {"pid", m_shows.isEmpty() ? QString() : id()},
        {"showTitle", showTitle(now, edition)},
    });
}

} // namespace service
