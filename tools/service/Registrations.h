#pragma once

#include <QMap>
#include <QString>

namespace service {

class World;

/// The registrations that wait for their secret key. The service sends no mail: its console lists the keys.
struct Registrations {
    struct Request {
        QString loginKey;
        QString secretKey;
    };

    explicit Registrations(World &) {}

    /// By e-mail address.
    QMap<QString, Request> pending;
};

} // namespace service
