/*
 * Lets a user pay to take fame from somebody who is online, and posts a line about it in a room.
 * The kind of penalty selects the price and the fame, and the charge follows the other checks, so
 * a refusal costs nothing.
 */
#include "community/Tariff.h"
#include "service/Answer.h"

namespace service {

namespace {

enum Reply {
    Done = 0,
    OnAdministrator = 1,
    NoSuchPenalty = 2,
    NoCoins = 3,
    WhileBanned = 4,
    NotOnline = 6,
    Guest = 8,
};

constexpr int punishAction = 32;
constexpr int punishedAction = 33;
constexpr int penaltyLineType = 6;

/// Takes a user id, a room id or null, and the kind of penalty.
Value penalty(Call &call)
{
    World &world = call.world;
    Account *target = call.account(0);
    const Tariff::Penalty *terms = Tariff::find(Tariff::penalties, call.args[2].toInt());
    if (!terms)
        return NoSuchPenalty;
    if (call.me.isBanned(world.now()))
        return WhileBanned;
    if (!target || !target->isOnline())
        return NotOnline;
    if (target->rank == Rank::Administrator)
        return OnAdministrator;
    if (!world.charge(call.me, terms->price, Logs::action(punishAction, target)))
        return NoCoins;

    // Fame is taken by crediting a negative amount and no coins: a penalty of 5 fame credits -5,
    // and the line's options show the same -5.
    world.credit(*target, 0, -terms->fame, Logs::action(punishedAction, &call.me));
    const Value options = Value::record({{"penaltyType", terms->type}, {"fame", -terms->fame}});
    world.rooms().post(
        call.room(1),
        world.line(call.me, {{"msgType", penaltyLineType}, {"to", world.record(*target)}, {"options", options}}));
    return Done;
}

} // namespace

Answers penaltyAnswers()
{
    return {{"penalty", penalty, members(Guest)}};
}

} // namespace service
