#include "service/Answer.h"

using namespace Qt::StringLiterals;

namespace service {

namespace {

enum Reply { Sent = 0, NoCoins = 1, Guest = 21, Refused = 24 };

constexpr int maxLineLength = 1000;
constexpr int privateLinePrice = 1;
constexpr int urgentMessageAction = 43;
constexpr int complaintPrice = 1;
constexpr int complaintAction = 42;

/// Takes a room id, a record of "text", "toId" and "priv", and a key that the reply to an accepted line repeats.
Value sendMessage(Call &call)
{
    World &world = call.world;
    const QString roomId = call.args[0].toText();
    const Value message = call.args[1];
    const QString text = message["text"].toText().left(maxLineLength);
    const Account *to = world.accounts().byId(message["toId"].toText());
    const bool isPrivate = message["priv"].toBool();
    if (text.trimmed().isEmpty() || !call.client.roomIds.contains(roomId) || (isPrivate && !to))
        return Refused;

    Value line = world.line(call.me, {{"text", text}});
    if (to)
        line.set(u"to"_s, world.record(*to)).set(u"priv"_s, isPrivate);
    if (const Value effect = call.me.effectRecord(world.now()); !effect.isNone())
        line.set(u"effect"_s, effect);

    if (call.me.isBanned(world.now())) {
        // A banned user is heard in the ban room alone. The refusal takes their copy out of the room that they wrote
        // to.
        if (!isPrivate)
            world.rooms().post(Rooms::banned, line);
        return Refused;
    }

    if (isPrivate) {
        if (!world.charge(call.me, privateLinePrice, Logs::action(urgentMessageAction, to)))
            return NoCoins;
        world.logs().appendPrivate(call.me, *to, world.now(), text);
        if (to != &call.me)
            world.tell(*to, u"addMessage"_s, roomId, line);
    } else {
        world.rooms().post(roomId, line, &call.client);
    }
    return Value::record({{"key", call.args[2]}});
}

/// Takes a record of "text", which the police hear in their room.
Value sendMessageToPolice(Call &call)
{
    const QString text = call.args[0]["text"].toText().left(maxLineLength);
    if (text.trimmed().isEmpty())
        return Refused;
    if (!call.world.charge(call.me, complaintPrice, Logs::action(complaintAction)))
        return NoCoins;
    call.world.rooms().post(Rooms::police, call.world.line(call.me, {{"text", text}}));
    return Sent;
}

/// Takes a room id and the line's time as text.
Value removeMessage(Call &call)
{
    enum RemovalReply { Removed = 0, NoSuchLine = 2 };

    if (!call.world.rooms().erase(call.args[1].toReal()))
        return NoSuchLine;
    call.world.tellEverybody(u"removeMessage"_s, call.args[0], call.args[1], call.world.record(call.me));
    return Removed;
}

} // namespace

Answers messageAnswers()
{
    return {
        {"sendMessage", sendMessage, members(Guest)},
        {"sendMessageToPolice", sendMessageToPolice, members(Guest)},
        {"removeMessage", removeMessage, atLeast(Rank::Moderator, 1)},
    };
}

} // namespace service
