/*
 * Turns the server's record of titles keyed by start second into display lines. Sorting and the
 * past or on-air marks use the server's clock; only the written start time is shifted to the
 * device's.
 */
#include "tv/program/TVShow.h"

#include "rtmp/Value.h"
#include "utils/WordUtils.h"

#include <QDateTime>

#include <cmath>
#include <map>

using namespace Qt::StringLiterals;

namespace {

constexpr double msPerSecond = 1000;
/// Some three thousand years on; it keeps the date arithmetic in range.
constexpr double lastSecond = 1e11;

bool isMoment(double seconds)
{
    // A NaN fails this comparison, so it is rejected along with far-off moments.
    return std::abs(seconds) < lastSecond;
}

} // namespace

QList<TVShow> TVShow::listFromFMS(const Value &programme, double serverTime, double deviceTime)
{
    std::multimap<double, QString> titles;
    for (const Value::Entry &entry : programme.entries()) {
        if (const double second = Value(entry.key).toReal(); isMoment(second))
            titles.emplace(std::trunc(second), WordUtils::label(entry.value.toText()));
    }
    // The map is ordered by start, so the latest shows are the ones dropped.
    if (titles.size() > maxShows)
        titles.erase(std::next(titles.begin(), maxShows), titles.end());

    // With the device at 1,005,000 ms and the server at 1,000,000 ms the offset is 5, and a start
    // at second 900 is written as 905.
    const double offset = std::trunc((deviceTime - serverTime) / msPerSecond);
    QList<TVShow> shows;
    qsizetype started = 0;
    for (const auto &[second, title] : titles) {
        const QDateTime start = QDateTime::fromSecsSinceEpoch(qint64(second + (isMoment(offset) ? offset : 0)));
        const bool hasStarted = second < serverTime / msPerSecond;
        shows.append({.start = start.toString(u"HH:mm"_s), .title = title, .isPast = hasStarted});
        started += hasStarted ? 1 : 0;
    }
    // The last show to start was marked past in the loop; with three started, index 2 becomes the
    // one on air.
    if (started > 0) {
        shows[started - 1].isPast = false;
        shows[started - 1].isOnAir = true;
    }
    return shows;
}

#include "moc_TVShow.cpp"
