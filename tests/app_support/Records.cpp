/*
 * Builds the server's records in layers: `with` writes the caller's fields over a base record, and
 * `user` is the base of `ownUser` and `vip`. `Init` fills its tables once, and a test may change
 * its members before `arguments` reads them.
 */
#include "app_support/Records.h"

#include <QCryptographicHash>

using namespace Qt::StringLiterals;

namespace records {

Value with(Value record, Fields fields)
{
    // Fields are written in order, so a key given twice keeps its last value.
    for (const Value::Entry &field : fields)
        record.set(field.key, field.value);
    return record;
}

QString idOf(const QString &nick)
{
    // Derived from the nick alone, as 32 hexadecimal digits, so records made separately for one
    // nick mean the same member.
    return QString::fromLatin1(QCryptographicHash::hash(nick.toUtf8(), QCryptographicHash::Md5).toHex());
}

Value user(const QString &nick, Fields fields)
{
    return with(Value::record({{"id", idOf(nick)}, {"cameraName", nick}, {"online", true}, {"money", 100}}), fields);
}

Value ownUser(const QString &nick, Fields fields)
{
    // The extra keys go in through `user` and the caller's fields come after them, so a test can
    // replace even `sessionId`.
    return with(user(nick, {{"invites", Value::record()}, {"sessionId", "session-1"}}), fields);
}

Value vip(const QString &nick, Fields fields)
{
    return with(user(nick, {{"vipTime", serverTime}, {"vipDuration", 86'400'000}}), fields);
}

Value channel(const QString &title, Fields fields)
{
    return with(Value::record({{"title", title}, {"level", 1}, {"hq", true}, {"lq", true}}), fields);
}

Init::Init()
{
    for (int level = 1; level <= 13; ++level)
        fameThresholds.append(level * 100);
    for (int kind = 1; kind <= 6; ++kind) {
        effects.set(u"effect_%1"_s.arg(kind),
                    Value::record({{"price", kind * 10}, {"time", kind * 60'000}, {"moder", kind == 6}}));
    }
    const Value channels = Value::record({
        {"1", channel(u"Первый"_s, {{"showTitle", "Новости"}, {"pid", "p1"}, {"rating", 30}})},
        {"2", channel(u"Спорт"_s, {{"rating", 20}})},
        {"3", channel(u"Кино"_s, {{"level", 2}, {"rating", 10}})},
    });
    extra = Value::record({{"delayGeneral", 20}, {"delayPrivate", 5}, {"tvchannels", channels}});
}

Value Init::arguments() const
{
    // The values are told apart by position alone, so the order matters and an unset `queenId`
    // still holds its place.
    return Value::list(
        {fameThresholds, version, presentPrices, pageUrl, queenId, kingId, moderators, effects, time, extra});
}

} // namespace records
