/*
 * Holds the steps that the chat answers are built from: paying and crediting, signing in, banning,
 * and stamping chat lines. A step changes the account first, then tells the user's clients, and
 * refreshes the rooms where others see the change. Every time in it comes from now(), which is the
 * injected clock laid over a fixed epoch. Coins move through credit(), so each movement gets its
 * entry in the coin log.
 */
#include "service/World.h"

#include "service/Population.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace service {

namespace {

// The sum is made in 64 bits, so it cannot overflow before it is clamped: 5 and -8 give 0, and the
// largest int plus 1 stays the largest int.
int boundedSum(int balance, int change)
{
    return static_cast<int>(std::clamp<qint64>(qint64{balance} + change, 0, std::numeric_limits<int>::max()));
}

// A missing, non-numeric or out-of-range stamp falls back to the other time.
Time seededAtIn(const Value &kept, Time otherwise)
{
    const std::optional<Time> seeded = kept["seeded"].isNumber() ? fromStamp(kept["seeded"].toReal()) : std::nullopt;
    return seeded.value_or(otherwise);
}

} // namespace

// The epoch is set back by what the clock already shows, so that now() begins at `start`. The
// seeding time is capped at `start` and so cannot lie in the future. Members are initialised in
// the header's order, which has the seed in place before the accounts read it.
World::World(Clock &clock, Seed seed, Time start, const Value &kept)
    : m_clock(clock)
    , m_epoch(start - clock.elapsed())
    , m_seededAt(std::min(seededAtIn(kept, start), start))
    , m_seed(std::move(seed))
    , m_accounts(m_seed, m_seededAt)
    , m_rooms(*this)
{
    for (const Value &row : m_seed.rows(u"channels"_s))
        m_channels.append(Channel(row, m_seed));
    populate(*this);

    // What was kept is laid over the freshly seeded world, so this comes last. The time that the
    // rooms give back becomes the floor for nextLineTime().
    m_accounts.takeBack(kept["accounts"]);
    if (kept["history"].isRecord())
        m_lastLineTime = m_rooms.takeBack(kept["history"]).value_or(m_lastLineTime);
}

Value World::kept() const
{
    // The constructor reads these same three keys back.
    return Value::record(
        {{"seeded", stamp(m_seededAt)}, {"accounts", m_accounts.kept()}, {"history", m_rooms.keptHistory()}});
}

const Channel *World::channel(const QString &id) const
{
    // The pointer stays good for the world's lifetime, since the channels are filled in the
    // constructor alone.
    const auto found =
        std::find_if(m_channels.begin(), m_channels.end(), [&](const Channel &channel) { return channel.id() == id; });
    return found == m_channels.end() ? nullptr : &*found;
}

void World::changed(Account &account)
{
    tell(account, u"updateUser"_s, account.ownRecord(now()));
    m_rooms.refresh(account);
}

Time World::nextLineTime()
{
    // Two lines within millisecond 1000 get 1000 and 1001. After a burst the times may run ahead
    // of the clock until it catches up.
    m_lastLineTime = std::max(now(), m_lastLineTime + 1ms);
    return m_lastLineTime;
}

Value World::line(const Account &from, std::initializer_list<Value::Entry> fields)
{
    return Value::record(fields).set(u"from"_s, record(from)).set(u"time"_s, stamp(nextLineTime()));
}

bool World::charge(Account &account, int price, const QString &action)
{
    // A negative price would add coins, so it is refused. A price of 0 passes and still leaves a
    // log entry.
    if (price < 0 || account.coins < price)
        return false;
    credit(account, -price, 0, action);
    return true;
}

void World::credit(Account &account, int coins, int fame, const QString &action)
{
    // The old balances are kept because clamping can make the real change smaller than the one
    // asked for: 3 coins and a change of -5 are logged as -3.
    const int coinsBefore = std::exchange(account.coins, boundedSum(account.coins, coins));
    const int fameBefore = std::exchange(account.fame, boundedSum(account.fame, fame));

    const auto text = [](int number) { return QString::number(number); };
    const QString pets;
    m_logs.append(account, Logs::coins, now(),
                  {text(account.coins), text(account.fame), text(account.reals), text(account.recommendations), pets,
                   action, text(account.coins - coinsBefore), fame == 0 ? QString() : text(account.fame - fameBefore)});

    if (fame == 0) {
        tell(account, u"updateMoney"_s, account.coins);
    } else {
        tell(account, u"updateMoneyAndFame"_s, account.coins, account.fame);
        m_rooms.refresh(account);
    }
}

void World::signIn(Client &client, Account &account)
{
    if (account.isLockedOut) {
        client.tell(u"banClient"_s);
        return;
    }

    // Both this test and the next look at the state before seat() below, so they have to run
    // first. A client that repeats its sign-in to the same account adds no login entry.
    if (client.account != &account)
        m_logs.append(account, Logs::logins, now(), {u"127.0.0.1"_s});
    if (!account.isOnline()) {
        // Those told are the members who list this account as a friend, not the ones on its own
        // list.
        for (const Account &other : m_accounts) {
            if (other.friends.contains(&account))
                tell(other, u"friendLogIn"_s, record(account).set(u"online"_s, true));
        }
    }

    Value friends = Value::record();
    for (const Account *other : std::as_const(account.friends))
        friends.set(other->id, record(*other));
    // The client must know who it is before it reads its rooms.
    client.tell(u"logIn"_s, account.ownRecord(now()).set(u"online"_s, true), friends,
                account.rank == Rank::Administrator, client.deviceId);
    m_rooms.seat(client, account);
}

void World::ban(Account &account, std::chrono::milliseconds duration, const Account *by)
{
    // The whole ban is replaced, so neither the giver nor the timer handle of an earlier one stays
    // on the account. The timer ends the ban through unban(), which comes back here with a
    // duration of 0 and sets no new timer. It holds the account by reference, so the account must
    // outlive it.
    account.ban = {now() + duration, by};
    if (duration > 0ms)
        account.ban.end = m_clock.after(duration, [this, &account] { unban(account); });

    tell(account, u"updateBanTime"_s, account.banSeconds(now()), by ? record(*by) : Value::null());
    m_rooms.refresh(account);
}

} // namespace service
