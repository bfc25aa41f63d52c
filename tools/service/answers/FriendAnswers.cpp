/*
 * Keeps each account's own list of friends, held as pointers to other accounts, and answers reads
 * and changes of it. A change that succeeds is told to the caller in two messages, first the user
 * or id concerned and then the new count, while a refused one sends nothing.
 */
#include "service/Answer.h"

using namespace Qt::StringLiterals;

namespace service {

namespace {

enum Reply { Added = 0, Refused = 1, Guest = 8 };

/// Takes a user id.
Value getFriends(Call &call)
{
    Value friends = Value::list();
    if (const Account *account = call.account(0)) {
        for (const Account *other : account->friends)
            friends.append(call.world.record(*other));
    }
    return friends;
}

/// Friendship is one-sided: the other user is not asked.
Value addFriend(Call &call)
{
    Account *other = call.account(0);
    if (!other || other == &call.me || call.me.friends.contains(other))
        return Refused;
    call.me.friends.append(other);
    call.world.tell(call.me, u"addFriend"_s, call.world.record(*other));
    call.world.tell(call.me, u"updateRealFriendsCount"_s, call.me.friends.size());
    return Added;
}

Value removeFriend(Call &call)
{
    Account *other = call.account(0);
    // An unknown id gives null, which `addFriend` never stores, so nothing is removed and `other`
    // is not dereferenced below.
    if (!call.me.friends.removeOne(other))
        return false;
    call.world.tell(call.me, u"removeFriend"_s, other->id);
    call.world.tell(call.me, u"updateRealFriendsCount"_s, call.me.friends.size());
    return true;
}

} // namespace

Answers friendAnswers()
{
    return {
        {"getFriends", getFriends},
        {"addFriend", addFriend, members(Guest)},
        {"removeFriend", removeFriend},
    };
}

} // namespace service
