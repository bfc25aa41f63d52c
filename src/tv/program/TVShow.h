#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class Value;

/// One line of a channel's TV programme.
struct TVShow {
    Q_GADGET
    QML_VALUE_TYPE(tvShow)
    Q_PROPERTY(QString start MEMBER start)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(bool isPast MEMBER isPast)
    Q_PROPERTY(bool isOnAir MEMBER isOnAir)

public:
    /// A week of a channel's programme has a few hundred shows; only the earliest this many are listed.
    static constexpr size_t maxShows = 1000;

    /// Reads the server's record of titles by start second, in the order of time. The two moments are the present by
    /// the server's clock and by the device's, in milliseconds; starts are written as the device will see them.
    static QList<TVShow> listFromFMS(const Value &programme, double serverTime, double deviceTime);

    /// "09:05"
    QString start;
    QString title;
    bool isPast = false;
    /// The last show to have started.
    bool isOnAir = false;
};
