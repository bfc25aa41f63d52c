/*
 * Keeps users' logs in memory as tab-separated lines and issues short-lived signed tickets for
 * them. Lines go in through `add`, which replaces separators within fields and caps the length of
 * a log. `ticket` and `isValid` both rely on `signature`, so a field added to a ticket is
 * protected only once it is signed there too.
 */
#include "service/Logs.h"

#include "service/Secret.h"

#include <QMessageAuthenticationCode>

using namespace Qt::StringLiterals;

namespace service {

namespace {

constexpr int maxLines = 500;

} // namespace

// The key is drawn anew for each object, so a ticket does not outlive the `Logs` that issued it.
Logs::Logs()
    : m_key(makeSecret().toLatin1())
{
}

QString Logs::action(int code, const Account *other)
{
    const QString tag = u"{%1}"_s.arg(code);
    return other ? tag + u' ' + reference(*other) : tag;
}

QString Logs::reference(const Account &account)
{
    return u"u."_s + account.id;
}

void Logs::append(const Account &owner, const QString &log, Time time, const QStringList &fields)
{
    add(owner, log, QStringList{QString::number(stamp(time))} + fields);
}

void Logs::appendPrivate(const Account &from, const Account &to, Time time, const QString &text)
{
    const QString address = u"127.0.0.1"_s;
    // The sender's copy marks the other party with '>', the recipient's names the sender bare.
    add(from, privates, {address, u'>' + to.id, QString::number(stamp(time)), text});
    add(to, privates, {address, from.id, QString::number(stamp(time)), text});
}

Value Logs::ticket(const QString &ownerId, const QString &log, Time now) const
{
    Value ticket = Value::record({{"user", ownerId}, {"log", log}, {"expires", stamp(now + ticketLifetime)}});
    return ticket.set(u"sig"_s, signature(ticket));
}

bool Logs::isValid(const Value &ticket, Time now) const
{
    return ticket["sig"] == signature(ticket) && stamp(now) < ticket["expires"].toText().toLongLong();
}

void Logs::add(const Account &owner, const QString &log, QStringList fields)
{
    // What a user typed must not be able to start a field or a line.
    for (QString &field : fields)
        field.replace(u'\t', u' ').replace(u'\r', u' ').replace(u'\n', u' ');

    QStringList &lines = m_lines[{owner.id, log}];
    lines.prepend(fields.join(u'\t'));
    // The newest line is in front, so the 501st pushes the oldest off the back.
    if (lines.size() > maxLines)
        lines.removeLast();
}

QString Logs::signature(const Value &ticket) const
{
    QMessageAuthenticationCode code(QCryptographicHash::Sha256, m_key);
    // Hex holds no space, so a space marks the end of a field: user "ab" with log "c" signs "6162
    // 63 ", while "a" with "bc" signs "61 6263 ".
    for (const char *field : {"user", "log", "expires"})
        code.addData(ticket[field].toText().toUtf8().toHex() + ' ');
    return QString::fromLatin1(code.result().toHex());
}

} // namespace service
