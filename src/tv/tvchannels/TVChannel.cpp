/*
 * Copies a server record into the channel's observable fields, cleaning the texts and deriving the
 * sort key from the rating.
 */
#include "tv/tvchannels/TVChannel.h"

#include "rtmp/Value.h"
#include "utils/WordUtils.h"

#include <cmath>

namespace {
constexpr double ratingCeiling = 10'000'000;
}

void TVChannel::importFMS(const Value &record)
{
    setLevel(record["level"].toInt());
    setHq(record["hq"].toBool());
    setLq(record["lq"].toBool());
    setTitle(WordUtils::label(record["title"].toText()));
    setPorn(record["porn"].toBool());
    setPid(WordUtils::label(record["pid"].toText()));
    setShowTitle(WordUtils::label(record["showTitle"].toText()));
    setBan(record["ban"].toBool());
    setWowza(record["wowza"].toBool());
    setHls(record["hls"].toBool() ? WordUtils::label(record["hls"].toText()) : QString(""));

    const double given = record["rating"].toReal();
    // NaN is unordered in comparisons and would upset sorting, so it counts as zero.
    setRating(std::isnan(given) ? 0 : given);
    // A rating of 2,500 gives 9,997,500, so ascending order puts the highest rated first.
    setRatingForSort(ratingCeiling - rating());
}

#include "moc_TVChannel.cpp"
