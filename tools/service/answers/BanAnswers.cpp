/*
 * Sells bans, camera bans and bail to the members. Each handler first goes through its reasons to
 * refuse, then calls World::charge(), which both tests the balance and takes the price, and only
 * then changes or announces anything. A refusal therefore costs nothing. The replies are numbers,
 * one set for each kind of call.
 */
#include "community/Tariff.h"
#include "community/ban/QXBanErrorCode.h"
#include "service/Answer.h"

using namespace Qt::StringLiterals;

namespace service {

namespace {

enum Action { OwnBailAction = 36, CameraBanAction = 45, BailAction = 46, BanAction = 47 };
enum BailReply { Bailed = 0, FreeAlready = 1, NoCoinsForBail = 2, OwnBail = 3 };
enum CameraBanReply { CameraBanned = 0, NoCoinsForCameraBan = 1, MayNotBanCamera = 3 };

constexpr int guestsMayNotBan = 8;
constexpr int notInChat = 12;
constexpr int banLineType = 2;

Value code(QXBanErrorCode reply)
{
    return static_cast<int>(reply);
}

/// Takes a user id, the kind of ban, a room id and whether the ban is anonymous.
Value ban(Call &call)
{
    World &world = call.world;
    Account *target = call.account(0);
    const Tariff::Ban *terms = Tariff::find(Tariff::bans, call.args[1].toInt());
    const bool isAnonymous = call.args[3].toBool();
    if (!terms)
        return code(QXBanErrorCode::ERROR_TYPE);
    // A target that was not found is null and passes this test; it is caught below, before its
    // rank is read.
    if (target == &call.me)
        return code(QXBanErrorCode::IS_MY);
    if (call.me.isBanned(world.now()))
        return code(QXBanErrorCode::YOU_BANNED);
    if (!target || !target->isOnline())
        return notInChat;
    if (target->rank == Rank::Administrator)
        return code(QXBanErrorCode::IS_ADMIN);
    if (target->isBanned(world.now()))
        return code(QXBanErrorCode::BANNED);
    // The price depends on the terms, the target's moderator level, whether the caller is a
    // moderator at all, and anonymity.
    const int price = Tariff::banPrice(*terms, target->moderatorLevel(), call.me.moderatorLevel() != 0, isAnonymous);
    if (!world.charge(call.me, price, Logs::action(BanAction, target)))
        return code(QXBanErrorCode::NO_MONEY);

    // line() signs with the caller's own record, which the signature then replaces, so an
    // anonymous ban does not name them in the room. The null passed to world.ban() does the same
    // for the target. The line is posted before the target is moved to the ban room.
    Value line = world.line(
        call.me, {{"msgType", banLineType}, {"to", world.record(*target)}, {"banTime", terms->duration.count()}});
    world.rooms().post(call.room(2), line.set(u"from"_s, call.signature(isAnonymous)));
    world.ban(*target, terms->duration, isAnonymous ? nullptr : &call.me);
    return code(QXBanErrorCode::OK);
}

Value cameraBan(Call &call)
{
    const Account *target = call.account(0);
    // A missing target, the caller themselves and an administrator share one reply, given before
    // any coins are taken.
    if (!target || target == &call.me || target->rank == Rank::Administrator)
        return MayNotBanCamera;
    if (!call.world.charge(call.me, Tariff::cameraBanPrice, Logs::action(CameraBanAction, target)))
        return NoCoinsForCameraBan;
    call.world.tell(*target, u"updateCameraBanTime"_s, std::chrono::seconds(Tariff::cameraBanDuration).count(), true,
                    call.world.record(call.me));
    return CameraBanned;
}

Value unban(Call &call)
{
    World &world = call.world;
    Account *target = call.account(0);
    // Bail for oneself goes through outBan, which has its own price.
    if (target == &call.me)
        return OwnBail;
    if (!target || !target->isBanned(world.now()))
        return FreeAlready;
    // The price follows from the seconds still to serve, so it has to be worked out before the ban
    // is lifted.
    const int price = Tariff::bailForAnother(target->banSeconds(world.now()), call.me.moderatorLevel() != 0);
    if (!world.charge(call.me, price, Logs::action(BailAction, target)))
        return NoCoinsForBail;

    // Lifting the ban also clears who gave it, so the giver is read first. It is null for an
    // anonymous ban, and then nobody gets the second notice.
    const Account *banner = target->ban.by;
    world.unban(*target);
    world.tell(*target, u"unban"_s, world.record(call.me));
    if (banner && banner != &call.me)
        world.tell(*banner, u"unbanEnemy"_s, world.record(*target), world.record(call.me));
    return Bailed;
}

/// Also frees, for nothing, a client whose ban was only announced from the console.
Value outBan(Call &call)
{
    World &world = call.world;
    const int price = Tariff::bail(call.me.banSeconds(world.now()));
    // At a price of 0 charge() is left out, as it would write an entry in the coin log even for
    // that.
    if (price > 0 && !world.charge(call.me, price, Logs::action(OwnBailAction)))
        return false;
    world.unban(call.me);
    return true;
}

} // namespace

Answers banAnswers()
{
    return {
        {"ban", ban, members(guestsMayNotBan)},
        {"cameraban", cameraBan, members(MayNotBanCamera)},
        {"unban", unban, members(NoCoinsForBail)},
        {"outBan", outBan},
    };
}

} // namespace service
