#pragma once

#include <QString>

/// A stream's address, split into the application to connect to and the name to play there.
struct StreamAddress {
    QString application;
    QString name;

    /// The name is the last piece of the address, without its signature.
    static StreamAddress parse(const QString &address)
    {
        const QString last = address.section(u'/', -1);
        return {address.section(u'/', 0, -2), last.section(QLatin1String("?sig="), 0, 0)};
    }
};
