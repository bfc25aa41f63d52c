/*
 * Casts, lifts and times out the paid effects that one user can put on another. A cast passes a
 * chain of checks, charges the caster and then fills the target's single effect slot with the
 * kind, the caster and an end time, replacing what was there. The two ways out, a paid clearing
 * and the wearer's client asking after its countdown, share one ending step that empties the slot
 * and tells the wearer.
 */
#include "community/Tariff.h"
#include "service/Answer.h"

using namespace Qt::StringLiterals;

namespace service {

namespace {

enum CastReply {
    Done = 0,
    NoSuchEffect = 1,
    NoCoins = 2,
    OnPolice = 3,
    OnAdministrator = 4,
    NotInChat = 5,
    WhileBanned = 7,
    Guest = 8,
    ModeratorsOnly = 10,
};

constexpr int notEnchanted = 1;
constexpr int castAction = 20;
constexpr int clearAction = 21;

Value termsOf(const World &world, const QString &kind)
{
    return world.seed().row(u"effects"_s, u"kind"_s, kind);
}

void endEffect(World &world, Account &account)
{
    // The slot is emptied first, and the copy keeps the kind and the caster for the message. `by`
    // is dereferenced below, so a caller must make sure that an effect is set.
    const Account::Effect ended = std::exchange(account.effect, {});
    world.tell(account, u"endEffect"_s, Value::record({{"type", ended.kind}, {"from", world.record(*ended.by)}}));
}

/// Takes the effect's id and the target's.
Value useEffect(Call &call)
{
    World &world = call.world;
    const QString kind = call.args[0].toText();
    const Value terms = termsOf(world, kind);
    Account *target = call.account(1);
    if (terms.isNone())
        return NoSuchEffect;
    if (terms["moderatorsOnly"].toBool() && call.me.rank < Rank::Moderator)
        return ModeratorsOnly;
    if (call.me.isBanned(world.now()))
        return WhileBanned;
    if (!target || !target->isOnline())
        return NotInChat;
    if (target->rank > Rank::Member)
        return target->rank == Rank::Administrator ? OnAdministrator : OnPolice;
    // The charge is the last check, so no refusal above costs the caster anything.
    if (!world.charge(call.me, terms["price"].toInt(), Logs::action(castAction, target)))
        return NoCoins;

    target->effect = {kind, &call.me, world.now() + Seed::duration(terms["length"])};
    world.tell(*target, u"startEffect"_s, target->effectRecord(world.now()));
    return Done;
}

Value clearEffect(Call &call)
{
    if (call.me.effectRecord(call.world.now()).isNone())
        return notEnchanted;
    const Value terms = termsOf(call.world, call.me.effect.kind);
    const int price = Tariff::clearingPrice(terms["price"].toInt(), terms["moderatorsOnly"].toBool());
    if (!call.world.charge(call.me, price, Logs::action(clearAction)))
        return NoCoins;
    endEffect(call.world, call.me);
    return Done;
}

/// The enchanted user's client asks this once its own countdown has run out.
Value checkEffect(Call &call)
{
    // The service's clock decides, so a client that asks too early ends nothing.
    if (call.me.effect.by && call.world.now() >= call.me.effect.until)
        endEffect(call.world, call.me);
    return {};
}

} // namespace

Answers effectAnswers()
{
    return {
        {"useEffect", useEffect, members(Guest)},
        {"clearEffect", clearEffect},
        {"checkEffect", checkEffect},
    };
}

} // namespace service
