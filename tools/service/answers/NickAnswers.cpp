/*
 * Changes nicknames in two ways: users buy one for themselves, or somebody from sheriff upwards
 * imposes one on a user of no higher rank. Both ways tidy the white space, apply the same checks,
 * charge where a price is due and then rename the wearer and tell every client in the rooms' list.
 * Only buying moves the wearer's own price on.
 */
#include "chat/nick/NickRules.h"
#include "service/Answer.h"

using namespace Qt::StringLiterals;

namespace service {

namespace {

constexpr int imposedNickAction = 31;
constexpr int boughtNickAction = 53;

// Gives the first objection found, or nothing if the nick may be worn. The longest length depends
// on the wearer and not on the caller: an administrator who renames a plain member is held to the
// member's limit.
std::optional<NickRules::Code> objectionTo(const QString &nick, const Account &wearer, World &world)
{
    const bool mayBeFancy = wearer.rank == Rank::Sheriff || wearer.id == world.queenId || wearer.id == world.kingId;
    if (nick.size() < NickRules::minLength)
        return NickRules::TooShort;
    if (nick.size() > NickRules::maxLength(mayBeFancy))
        return NickRules::TooLong;
    if (world.accounts().find(&Account::nick, nick))
        return NickRules::InUse;
    return std::nullopt;
}

void rename(Call &call, Account &wearer, const QString &nick)
{
    wearer.nick = nick;
    const QString callback = u"onChangeNick"_s;
    for (const Client &client : call.world.rooms().clients()) {
        // A buyer doubles the price by itself on the reply, so the true price has to come after that.
        if (&client == &call.client)
            client.tellAfterReply(callback, wearer.id, nick, wearer.nickPrice);
        else
            client.tell(callback, wearer.id, nick, wearer.nickPrice);
    }
}

Value buyNick(Call &call)
{
    const QString nick = call.args[0].toText().simplified();
    if (const auto objection = objectionTo(nick, call.me, call.world))
        return *objection;
    if (!call.world.charge(call.me, call.me.nickPrice, Logs::action(boughtNickAction) + u' ' + nick))
        return NickRules::NoCoins;
    // Set before `rename`, whose message carries the price of the next purchase.
    call.me.nickPrice = NickRules::nextPrice(call.me.nickPrice);
    rename(call, call.me, nick);
    return NickRules::Bought;
}

/// Takes the nick and the id of the user who is to wear it.
Value changeNick(Call &call)
{
    const QString nick = call.args[0].toText().simplified();
    Account *wearer = call.account(1);
    const bool isFree = call.me.rank == Rank::Administrator;
    // Equal ranks pass, so one sheriff can rename another.
    if (!wearer || wearer->rank > call.me.rank)
        return NickRules::NoRights;
    if (wearer == &call.me && !isFree)
        return NickRules::ForcedOnSelf;
    if (const auto objection = objectionTo(nick, *wearer, call.world))
        return *objection;
    if (!isFree && !call.world.charge(call.me, NickRules::imposedPrice, Logs::action(imposedNickAction, wearer)))
        return NickRules::NoCoins;
    rename(call, *wearer, nick);
    return NickRules::Bought;
}

} // namespace

Answers nickAnswers()
{
    return {
        {"buyNick", buyNick, members(NickRules::Guest)},
        {"changeNick", changeNick, atLeast(Rank::Sheriff, NickRules::NoRights, NickRules::Guest)},
    };
}

} // namespace service
