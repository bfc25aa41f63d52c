#include "economy/Rates.h"
#include "service/Answer.h"

using namespace Qt::StringLiterals;

namespace service {

namespace {

enum Reply { Unknown = 0, NoCoins = 1, NotYours = 1, Done = 2, ToOneself = 7, Guest = 8 };
enum Action { SentPresent = 37, GotPresent = 38, SoldPresent = 55 };

constexpr int presentLine = 3;

/// Undefined for a kind that the service does not have.
Value priceOf(const World &world, const QString &kind)
{
    return world.seed().row(u"presentKinds"_s, u"kind"_s, kind)["price"];
}

/// The caller's present whose id is the first argument, or none.
Account::Present *ownPresent(Call &call)
{
    const auto found = std::ranges::find(call.me.presents, call.args[0].toText(), &Account::Present::id);
    return found == call.me.presents.end() ? nullptr : &*found;
}

/// The room hears of it, and so does each of the two wherever else they are.
void announce(Call &call, const Account &to, const QString &kind)
{
    World &world = call.world;
    const QString roomId = call.args[2].toText();
    const bool isInRoom = call.client.roomIds.contains(roomId);
    const Value line = world.line(
        call.me,
        {{"msgType", presentLine}, {"to", world.record(to)}, {"options", Value::record({{"presentId", kind}})}});

    if (isInRoom)
        world.rooms().post(roomId, line);
    for (const Client &client : world.rooms().clients()) {
        const bool hasHeard = isInRoom && client.roomIds.contains(roomId);
        if (!hasHeard && (client.account == &to || client.account == &call.me))
            client.tell(u"addMessage"_s, QString(Rooms::general), line);
    }
}

/// Takes the kind, the recipient's id and the id of the room shown, which may be null.
Value sendPresent(Call &call)
{
    World &world = call.world;
    const QString kind = call.args[0].toText();
    const Value price = priceOf(world, kind);
    Account *to = call.account(1);
    if (!to || price.isNone())
        return Unknown;
    if (to == &call.me)
        return ToOneself;
    if (!world.charge(call.me, price.toInt(), Logs::action(SentPresent, to)))
        return NoCoins;

    to->presents.prepend({world.accounts().nextItemId(), kind, &call.me});
    world.credit(*to, 0, price.toInt(), Logs::action(GotPresent, &call.me));
    announce(call, *to, kind);
    return Done;
}

/// Takes a user id, or nothing for the caller's own.
Value getPresents(Call &call)
{
    Value records = Value::list();
    const Account *owner = call.args[0].isNone() ? &call.me : call.account(0);
    if (!owner)
        return records;

    for (const Account::Present &present : owner->presents) {
        Value record = Value::record({{"id", present.id}, {"type", present.kind}, {"x", present.x}, {"y", present.y}});
        if (present.giver)
            record.set(u"fromUser"_s, call.world.record(*present.giver));
        records.append(record);
    }
    return records;
}

Value sellPresent(Call &call)
{
    const Account::Present *present = ownPresent(call);
    if (!present)
        return NotYours;
    const int coins = Rates::resale(priceOf(call.world, present->kind).toInt());
    call.me.presents.removeAt(present - call.me.presents.constData());
    call.world.credit(call.me, coins, 0, Logs::action(SoldPresent));
    return Done;
}

/// Takes the present's id and its new place, or two not-a-numbers for none.
Value appendPresent(Call &call)
{
    Account::Present *present = ownPresent(call);
    if (!present)
        return NotYours;
    present->x = call.args[1].toReal();
    present->y = call.args[2].toReal();
    return Done;
}

} // namespace

Answers presentAnswers()
{
    return {
        {"sendPresent", sendPresent, members(Guest)},
        {"getPresents", getPresents},
        {"sellPresent", sellPresent, members(Guest)},
        {"appendPresent", appendPresent, members(NotYours)},
    };
}

} // namespace service
