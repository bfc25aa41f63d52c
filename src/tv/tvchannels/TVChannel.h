#pragma once

#include "platform/Observable.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class Value;

/// One TV channel. Its id is also that of its chat room and the name of its picture.
class TVChannel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the channel table")

    OBSERVABLE(QString, id, setId)
    OBSERVABLE(QString, title, setTitle)
    /// The title of the show on air.
    OBSERVABLE(QString, showTitle, setShowTitle)
    /// The channel's id in the TV programme, if it has one.
    OBSERVABLE(QString, pid, setPid)
    OBSERVABLE(int, level, setLevel, openLevel)
    OBSERVABLE(double, rating, setRating, qQNaN())
    /// Falls as the rating rises.
    OBSERVABLE(double, ratingForSort, setRatingForSort, qQNaN())
    OBSERVABLE(bool, porn, setPorn)
    OBSERVABLE(bool, ban, setBan)

    /// Which qualities the stream comes in.
    OBSERVABLE(bool, hq, setHq)
    OBSERVABLE(bool, lq, setLq)
    /// Selects the playback settings.
    OBSERVABLE(bool, wowza, setWowza)
    OBSERVABLE(QString, url, setUrl)
    OBSERVABLE(QString, hls, setHls)

public:
    /// Channels above this level are for VIPs.
    static constexpr int openLevel = 1;

    /// A key that the record lacks empties its field.
    void importFMS(const Value &record);
};
