#pragma once

#include "service/Account.h"

#include <QMap>

namespace service {

/// The users' logs as the log collector serves them, and the signed tickets that open them.
class Logs
{
public:
    static constexpr QLatin1StringView coins{"logs"};
    static constexpr QLatin1StringView reals{"log_reals"};
    static constexpr QLatin1StringView payouts{"log_reals_out"};
    static constexpr QLatin1StringView logins{"logins"};
    static constexpr QLatin1StringView privates{"privs"};
    static constexpr std::chrono::minutes ticketLifetime{5};

    Logs();

    /// An action as a line words it: the code, which the client turns into a phrase, and the user whom it concerns.
    static QString action(int code, const Account *other = nullptr);
    /// The word that the client shows as the user's nick.
    static QString reference(const Account &account);

    /// Adds a line of the time and the fields.
    void append(const Account &owner, const QString &log, Time time, const QStringList &fields);
    /// Adds a private message to the logs of both.
    void appendPrivate(const Account &from, const Account &to, Time time, const QString &text);
    void clear(const Account &owner, const QString &log) { m_lines.remove({owner.id, log}); }
    /// The newest line first.
    QStringList lines(const QString &ownerId, const QString &log) const { return m_lines.value({ownerId, log}); }

    /// A record of "user", "log", "expires" and "sig".
    Value ticket(const QString &ownerId, const QString &log, Time now) const;
    bool isValid(const Value &ticket, Time now) const;

private:
    void add(const Account &owner, const QString &log, QStringList fields);
    QString signature(const Value &ticket) const;

    QByteArray m_key;
    QMap<std::pair<QString, QString>, QStringList> m_lines;
};

} // namespace service
