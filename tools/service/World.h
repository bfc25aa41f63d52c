#pragma once

#include "service/Accounts.h"
#include "service/Logs.h"
#include "service/Rooms.h"
#include "service/Seed.h"

#include <typeindex>

namespace service {

/// The chat server's whole state, in memory, and the steps that answers are made of. Each step tells the clients what
/// they need to know of it.
class World
{
public:
    /// `kept` is what `kept()` gave in a run before, so that a restarted service carries on where that one stopped;
    /// anything else in it is passed over, and without it the world starts afresh.
    World(Clock &clock, Seed seed, Time start, const Value &kept = {});
    World(const World &) = delete;
    World &operator=(const World &) = delete;

    Clock &clock() const { return m_clock; }
    Time now() const { return m_epoch + m_clock.elapsed(); }
    /// The moment that the seed's spans of time count back from: the first start of the world, restarts left out.
    Time seededAt() const { return m_seededAt; }
    const Seed &seed() const { return m_seed; }
    Accounts &accounts() { return m_accounts; }
    Rooms &rooms() { return m_rooms; }
    Logs &logs() { return m_logs; }
    const QList<Channel> &channels() const { return m_channels; }
    const Channel *channel(const QString &id) const;

    /// The state that one topic keeps for itself, made from the world on first use.
    template <typename State>
    State &state()
    {
        std::shared_ptr<void> &slot = m_states[typeid(State)];
        if (!slot)
            slot = std::make_shared<State>(*this);
        return *static_cast<State *>(slot.get());
    }

    /// When the world was seeded, the members' secrets and names, and the rooms' history.
    Value kept() const;

    Value record(const Account &account) const { return account.record(now()); }
    /// Call it after changing an account by hand: its user, and the rooms that they are in, get the new record.
    void changed(Account &account);

    /// Calls a callback of each of the user's clients.
    template <typename... Arguments>
    void tell(const Account &account, const QString &callback, const Arguments &...arguments)
    {
        for (const Client &client : m_rooms.clients()) {
            if (client.account == &account)
                client.tell(callback, arguments...);
        }
    }

    template <typename... Arguments>
    void tellEverybody(const QString &callback, const Arguments &...arguments)
    {
        for (const Client &client : m_rooms.clients())
            client.tell(callback, arguments...);
    }

    /// The present time, moved on where needed to differ from that of every earlier line: the client tells lines apart
    /// by their time.
    Time nextLineTime();
    /// A chat line from that user, with its time and further fields such as "text" or "msgType".
    Value line(const Account &from, std::initializer_list<Value::Entry> fields);

    /// Takes the price and notes the action in the coin log. False, and nothing changes, when the user has too little.
    [[nodiscard]] bool charge(Account &account, int price, const QString &action);
    /// Adds coins and fame, either of which may be negative, and notes the action in the coin log.
    void credit(Account &account, int coins, int fame, const QString &action);

    void signIn(Client &client, Account &account);
    void signOut(Client &client) { m_rooms.seat(client, client.guest); }

    /// Moves the user to the ban room for that long, which 0 ends at once. `by` is none for an anonymous ban.
    void ban(Account &account, std::chrono::milliseconds duration, const Account *by = nullptr);
    void unban(Account &account) { ban(account, {}); }

    QString queenId;
    QString kingId;
    /// Puts a channel on air and gives its address. Unset when the service runs without video.
    std::function<QString(const Channel &channel, bool highQuality)> streamAddress;

private:
    Clock &m_clock;
    Time m_epoch;
    Time m_seededAt;
    Time m_lastLineTime;
    Seed m_seed;
    QList<Channel> m_channels;
    Accounts m_accounts;
    Logs m_logs;
    Rooms m_rooms;
    std::map<std::type_index, std::shared_ptr<void>> m_states;
};

} // namespace service
