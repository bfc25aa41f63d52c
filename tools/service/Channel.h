#pragma once

#include "rtmp/Value.h"
#include "service/Time.h"

namespace service {

class Seed;

enum class Edition { Russian, Ukrainian };

/// A TV channel of the seed. Its shows follow each other in an endless round.
class Channel
{
public:
    struct Show {
        Time start;
        QString title;
    };

    Channel(const Value &row, const Seed &seed);

    QString id() const { return m_row["id"].toText(); }
    int level() const { return m_row["level"].toInt(); }
    bool hasHighQuality() const { return m_row["hq"].toBool(); }
    QString scene() const { return m_row["scene"].toText(); }
    QString logo() const { return m_row["logo"].toText(); }
    QString title(Edition edition) const;

    /// The shows that are on air at some moment from `from` to `to`, in order. None on a channel without a programme.
    QList<Show> shows(Time from, Time to, Edition edition) const;
    /// A null string on a channel without a programme.
    QString showTitle(Time now, Edition edition) const;

    /// The channel as the client's table takes it.
    Value record(Time now, Edition edition) const;

private:
    Value m_row;
    ValueList m_shows;
    std::chrono::milliseconds m_round{0};
};

} // namespace service
