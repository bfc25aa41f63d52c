#pragma once

#include <QString>

class Value;

/// An entry of the offer wall: a task that a partner pays coins for.
struct QXOffersModel {
    static QXOffersModel createFromFMS(const Value &record);

    QString id;
    QString name;
    QString description;
    QString vcReceive;
    double vcPayout;
    QString avgTime;
    QString url;
    bool type;
    QString banner;
    QString logo;
};
