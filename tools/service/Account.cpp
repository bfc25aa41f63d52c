/*
 * Turns one user's state into the records that clients receive. `record` builds the public view,
 * and `ownRecord` starts from it and adds the private fields, with the ban and effect that are in
 * force at the given time. Other people inside a record are shown by `record`, which leaves out
 * their session ids.
 */
#include "service/Account.h"

using namespace Qt::StringLiterals;

namespace service {

int Account::banSeconds(Time now) const
{
    // Rounded up, so a ban with 200 ms left still reads as 1, and 0 means no ban.
    return isBanned(now) ? static_cast<int>(std::chrono::ceil<std::chrono::seconds>(ban.until - now).count()) : 0;
}

int Account::moderatorLevel() const
{
    switch (rank) {
    case Rank::TemporaryModerator:
        return 100;
    case Rank::Moderator:
        return 101;
    case Rank::Sheriff:
        return 102;
    // Administrators end up here too: they rank above a sheriff but have no moderator level.
    default:
        return 0;
    }
}

int Account::unreadLetters() const
{
    // A letter that the user sent does not count, even while it is marked unread.
    return static_cast<int>(std::count_if(letters.begin(), letters.end(),
                                          [](const Letter &letter) { return !letter.isRead && !letter.isMine; }));
}

Value Account::record(Time now) const
{
    Value record = Value::record({
        {"id", id},
        {"cameraName", nick},
        {"admin", rank == Rank::Administrator},
        {"sex", isWoman},
        {"online", isOnline()},
        {"et", stamp(isOnline() ? now : lastSeen)},
        {"money", coins},
        {"fame", fame},
        {"myrecs", reputation},
        {"recs", recommendations},
        {"vipTime", stamp(vipSince)},
        {"vipDuration", vipDuration.count()},
        {"banTime", banSeconds(now)},
    });
    if (owner)
        record.set(u"isAnonim"_s, true);
    for (const Value::Entry &entry : extra.entries())
        record.set(entry.key, entry.value);
    return record;
}

Value Account::ownRecord(Time now) const
{
    Value own = record(now);
    own.set(u"sessionId"_s, sessionId).set(u"nickPrice"_s, nickPrice).set(u"mailCount"_s, unreadLetters());
    own.set(u"realFriendsCount"_s, friends.size());
    // The client reads most of its own fields only from a record that has this one.
    if (!own.has("invites"))
        own.set(u"invites"_s, Value::record());
    if (isBanned(now) && ban.by)
        own.set(u"banUser"_s, ban.by->record(now));
    if (const Value inForce = effectRecord(now); !inForce.isNone())
        own.set(u"currentEffect"_s, inForce).set(u"effectTime"_s, (effect.until - now).count());
    return own;
}

Value Account::effectRecord(Time now) const
{
    // An effect without a sender counts as none, since the record has to show who it is from.
    if (now >= effect.until || !effect.by)
        return {};
    return Value::record({{"type", effect.kind}, {"from", effect.by->record(now)}});
}

} // namespace service
