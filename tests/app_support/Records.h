#pragma once

#include "rtmp/Value.h"

/// What the chat server sends, ready made. Wherever fields are taken, they are laid over sensible ones.
namespace records {

using Fields = std::initializer_list<Value::Entry>;

/// The server's clock at `init`: 5 March 2024, 09:07 UTC.
inline constexpr double serverTime = 1'709'629'620'000;

Value with(Value record, Fields fields);

/// The member's id that goes with a nick.
QString idOf(const QString &nick);
/// A member who is online, with 100 coins and no fame.
Value user(const QString &nick, Fields fields = {});
/// The same, with the keys that only the user's own client gets.
Value ownUser(const QString &nick, Fields fields = {});
/// The same as `user`, a VIP for a day from `serverTime`.
Value vip(const QString &nick, Fields fields = {});

/// A channel of level 1 in both qualities.
Value channel(const QString &title, Fields fields = {});

/// The arguments of `init`.
struct Init {
    /// The levels end at 100, 200 and so on up to 1300.
    Init();

    Value arguments() const;

    Value fameThresholds;
    Value version = 107;
    Value presentPrices = Value::record();
    Value pageUrl = "http://site.test/tv";
    Value queenId;
    Value kingId;
    Value moderators = Value::record();
    /// "effect_N" costs N times 10 coins and lasts N minutes; the sixth is for moderators.
    Value effects;
    Value time = serverTime;
    /// The channels "1" (Первый) and "2" (Спорт), and "3" (Кино) of level 2.
    Value extra;
};

} // namespace records
