#include "service/Answer.h"

using namespace Qt::StringLiterals;

namespace service {

namespace {

Value logInSession(Call &call)
{
    constexpr int unknownSession = 2;
    if (Account *account = call.world.accounts().find(&Account::sessionId, call.args[0].toText()))
        call.world.signIn(call.client, *account);
    else
        call.client.tell(u"onLogIn"_s, unknownSession);
    return {};
}

/// Takes a record keyed by user id.
Value getChatUsers(Call &call)
{
    Value users = Value::record();
    for (const QString &id : call.args[0].keys()) {
        if (const Account *account = call.world.accounts().byId(id))
            users.set(id, call.world.record(*account));
    }
    return users;
}

/// Takes the id of a member, or of a channel, which clients know as a user who is always on air.
Value getUser(Call &call)
{
    if (const Channel *channel = call.world.channel(call.args[0].toText()))
        return Value::record({{"user", Value::record({{"id", channel->id()}, {"online", true}})}});

    const Account *account = call.account(0);
    if (!account)
        return Value::record();
    return Value::record(
        {{"user", call.world.record(*account)}, {"camName", account->name}, {"ban", account->isCameraVirtual}});
}

/// Takes a user id and the name of a log.
Value getLogSig(Call &call)
{
    const Account *owner = call.account(0);
    if (!owner || (owner != &call.me && call.me.rank < Rank::Administrator))
        return false;
    return call.world.logs().ticket(owner->id, call.args[1].toText(), call.world.now());
}

} // namespace

Answers userAnswers()
{
    return {
        {"logInSession", logInSession},
        {"getUser", getUser},
        {"getChatUsers", getChatUsers},
        {"getLogSig", getLogSig, members(false)},
    };
}

} // namespace service
