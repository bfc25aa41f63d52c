/*
 * Keeps the players' reals: they are exchanged for coins at once, or claimed whole in a payout
 * request that waits until it is cancelled. A request lives in the world's Payouts state, keyed by
 * the account's address, and its reals are taken off the balance when it is filed. changeReals
 * makes the balance changes here, so each leaves an entry in the reals log.
 */
#include "economy/Rates.h"
#include "service/Answer.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace service {

namespace {

// Each request has its own numbering: 1 means AlreadyFiled to one and NothingToCancel to the
// other.
enum FilingReply { AlreadyFiled = 1, TooFewReals = 2, Filed = 3, Guest = 4, BadAccount = 5 };
enum CancelReply { NothingToCancel = 1, Cancelled = 2, NoRights = 3 };
enum Action { FiledRequest = 1, CancelledRequest = 2, RealsToMoney = 5 };

/// The pending requests. Their reals have left their owners' balances, and come back at a cancellation.
struct Payouts {
    explicit Payouts(World & /*world*/) {}

    QHash<const Account *, Value> pending;
};

// The change is signed, and the log entry holds it along with the balance after it.
void changeReals(World &world, Account &account, int change, const QString &action)
{
    account.reals += change;
    world.logs().append(account, Logs::reals, world.now(),
                        {action, QString::number(change), QString::number(account.reals)});
}

Value realsToMoney(Call &call)
{
    // Keeps the product passed to credit within int. At 100 coins a real, for example, the bound
    // would be 21474836.
    constexpr int mostAtOnce = std::numeric_limits<int>::max() / Rates::coinsPerReal;
    const int reals = call.args[0].toInt();
    if (reals <= 0 || reals > std::min(call.me.reals, mostAtOnce))
        return false;
    changeReals(call.world, call.me, -reals, Logs::action(RealsToMoney));
    call.world.credit(call.me, reals * Rates::coinsPerReal, 0, Logs::action(RealsToMoney));
    return true;
}

Value getPayRequest(Call &call)
{
    return call.world.state<Payouts>().pending.value(&call.me, Value::null());
}

/// Takes the account, and claims all the caller's reals.
Value addPayRequest(Call &call)
{
    // Four to thirty characters, the first a digit: "12-34" passes, "123" does not.
    static const QRegularExpression accountNumber(u"^[0-9][0-9 -]{3,29}\\z"_s);

    World &world = call.world;
    QHash<const Account *, Value> &pending = world.state<Payouts>().pending;
    const QString number = call.args[0].toText().trimmed();
    // Copied before changeReals empties the balance, as the record and the payout log need the
    // claimed number.
    const int reals = call.me.reals;
    // Asked before the balance is looked at, since an earlier filing has emptied it.
    if (pending.contains(&call.me))
        return AlreadyFiled;
    if (reals < Rates::leastPayout)
        return TooFewReals;
    if (!accountNumber.match(number).hasMatch())
        return BadAccount;

    pending[&call.me] = Value::record(
        {{"user", world.record(call.me)}, {"reals", reals}, {"time", stamp(world.now())}, {"accountYA", number}});
    changeReals(world, call.me, -reals, Logs::action(FiledRequest) + u' ' + number);
    world.logs().append(call.me, Logs::payouts, world.now(), {u"Заявка: %1 на счёт %2"_s.arg(reals).arg(number)});
    return Filed;
}

/// Takes the id of the request's owner.
Value cancelPayRequest(Call &call)
{
    World &world = call.world;
    Account *owner = call.account(0);
    if (!owner || (owner != &call.me && call.me.rank < Rank::Administrator))
        return NoRights;
    // take removes the request as it returns it, so a second cancellation finds none and the reals
    // come back once.
    const Value request = world.state<Payouts>().pending.take(owner);
    if (request.isNone())
        return NothingToCancel;

    // The sum comes from the request and is added to what was earned since: 50 claimed and 3
    // earned later give 53.
    changeReals(world, *owner, request["reals"].toInt(), Logs::action(CancelledRequest));
    world.logs().append(*owner, Logs::payouts, world.now(), {u"Заявка отменена: "_s + Logs::reference(call.me)});
    return Cancelled;
}

} // namespace

Answers realAnswers()
{
    return {
        {"realsToMoney", realsToMoney, members(false)},
        {"getPayRequest", getPayRequest},
        {"addPayRequest", addPayRequest, members(Guest)},
        {"cancelPayRequest", cancelPayRequest, members(NoRights)},
    };
}

} // namespace service
