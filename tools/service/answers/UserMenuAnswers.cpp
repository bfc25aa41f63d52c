/*
 * Answers what a user's menu asks for: looking somebody up, appointing and dismissing moderators,
 * and inviting. The handlers check the target and the caller's rank, change the account, and then
 * tell the clients concerned, so that the records they send show the new state. Replies are plain
 * numbers or booleans whose meaning depends on the request.
 */
#include "core/user/Moder.h"
#include "service/Answer.h"

using namespace Qt::StringLiterals;

namespace service {

namespace {

constexpr int done = 0;
constexpr int guestsMayNot = 8;
constexpr int notInCharge = 100;

/// Guests too can be asked about. The record says which channel the user watches.
Value getChatUser(Call &call)
{
    // Connected clients come first, since only they have a channel to report. With several clients
    // on one account, the first one found decides the channel.
    for (const Client &client : call.world.rooms().clients()) {
        if (client.account->id == call.args[0].toText())
            return call.world.record(*client.account).set(u"channelId"_s, client.channelId);
    }
    // Somebody who is not connected gets a record without channelId, and an unknown id gets false.
    const Account *absent = call.account(0);
    return absent ? call.world.record(*absent) : Value(false);
}

/// Takes a user id and a moderator's level.
Value addModer(Call &call)
{
    constexpr int policeIsFull = 101;
    constexpr int onlyAdministratorsMay = 102;
    const int maxPolice = call.world.seed().row(u"elections"_s, u"name"_s, u"police"_s)["limit"].toInt();

    Account *user = call.account(0);
    if (!user || user->rank == Rank::Administrator)
        return done;
    // Any level other than Moder::sherif makes a moderator.
    const Rank rank = call.args[1].toInt() == Moder::sherif ? Rank::Sheriff : Rank::Moderator;
    // Both the post given and the one already held must lie below the caller's rank. A sheriff
    // therefore cannot appoint another sheriff, nor turn one into a moderator.
    if (std::max(rank, user->rank) >= call.me.rank)
        return onlyAdministratorsMay;
    const auto isPolice = [](const Account &account) { return account.moderatorLevel() != 0; };
    // Only a newcomer needs a free place. With a limit of 5 and 5 in the police, a sixth is
    // refused, but one of the five can still change rank.
    if (!isPolice(*user) && std::ranges::count_if(call.world.accounts(), isPolice) >= maxPolice)
        return policeIsFull;

    user->rank = rank;
    call.world.tellEverybody(u"onAddModer"_s, call.world.record(*user), user->moderatorLevel());
    call.world.changed(*user);
    return done;
}

Value removeModer(Call &call)
{
    constexpr int holdsNoPost = 1;
    // The same name is 102 in addModer: the numbers belong to the request, not to the reason.
    constexpr int onlyAdministratorsMay = 101;
    constexpr int dismissed = 0;

    Account *user = call.account(0);
    if (!user || user->moderatorLevel() == 0)
        return holdsNoPost;
    // Equal ranks are refused too, so a sheriff can dismiss neither another sheriff nor
    // themselves.
    if (user->rank >= call.me.rank)
        return onlyAdministratorsMay;

    user->rank = Rank::Member;
    call.world.tellEverybody(u"onRemoveModer"_s, call.world.record(*user), dismissed);
    call.world.changed(*user);
    return done;
}

Value addInvite(Call &call)
{
    constexpr int notInChat = 1;
    const Account *invited = call.account(0);
    if (!invited || !invited->isOnline())
        return notInChat;
    // The invites are a record keyed by user id, changed and stored back under the caller's extra.
    // Inviting the same user again sets the same key.
    call.me.extra.set(u"invites"_s, call.me.extra["invites"].set(invited->id, true));
    call.world.tell(call.me, u"onAddInvite"_s, invited->id);
    call.world.tell(*invited, u"onAddMeInvite"_s, call.world.record(call.me));
    return done;
}

Value removeInvite(Call &call)
{
    const Account *invited = call.account(0);
    // Being online is not asked for here, unlike in addInvite, so an invitation can be withdrawn
    // after the user has left.
    if (!invited || !call.me.extra["invites"].has(invited->id))
        return false;
    call.me.extra.set(u"invites"_s, call.me.extra["invites"].remove(invited->id));
    call.world.tell(call.me, u"onRemoveInvite"_s, invited->id);
    call.world.tell(*invited, u"onRemoveMeInvite"_s, call.world.record(call.me));
    return true;
}

/// Nobody has a legion here.
Value aboutLegion(Call &)
{
    // One fixed reply serves both legion requests in the table below.
    constexpr int hasNoLegion = 1;
    return hasNoLegion;
}

} // namespace

Answers userMenuAnswers()
{
    return {
        {"getChatUser", getChatUser},
        {"addModer", addModer, atLeast(Rank::Sheriff, notInCharge)},
        {"removeModer", removeModer, atLeast(Rank::Sheriff, notInCharge)},
        {"addInvite", addInvite, members(guestsMayNot)},
        {"removeInvite", removeInvite, members(false)},
        {"inviteLegion", aboutLegion, members(guestsMayNot)},
        {"outLegionUser", aboutLegion, members(guestsMayNot)},
    };
}

} // namespace service
