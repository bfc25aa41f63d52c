/*
 * Works out which chat rooms each client belongs in, moves it there and tells the others who came
 * and went. `watch` and `refresh` both go through `seat`, which compares the client's rooms with
 * those from `roomsDueTo` and calls `leave` and `enter` for the difference. Membership is stored
 * only in each client's `roomIds`; `occupants` and `people` work it out afresh at each call.
 */
#include "service/Rooms.h"

#include "service/World.h"

using namespace Qt::StringLiterals;

namespace service {

Rooms::Rooms(World &world)
    : m_world(world)
{
}

Client &Rooms::add()
{
    Client &client = m_clients.emplace_back();
    client.number = ++m_lastNumber;
    client.guest.id = u"guest%1"_s.arg(client.number);
    // The guest starts with one connection because `seat` and `remove` take one off the account
    // that the client leaves.
    client.guest.connections = 1;
    return client;
}

void Rooms::remove(Client &client)
{
    // The id is copied because `leave` takes it by reference and still needs it after removing the
    // string from this very list.
    while (!client.roomIds.isEmpty())
        leave(client, QString(client.roomIds.last()));
    --client.account->connections;
    client.account->lastSeen = m_world.now();
    m_clients.remove_if([gone = &client](const Client &other) { return &other == gone; });
}

void Rooms::seat(Client &client, Account &account)
{
    const QStringList due = roomsDueTo(account, client.channelId);
    // A change of user means leaving every room, even one that stays due, so that the others see
    // the old user go. The client is told to close only rooms no longer due; `enter` below opens
    // the rest anew. This must come before the account changes, since `leave` reports
    // `client.account`.
    for (const QString &roomId : QStringList(client.roomIds)) {
        if (!due.contains(roomId) || client.account != &account)
            leave(client, roomId);
        if (!due.contains(roomId))
            client.tell(u"removeChatRoom"_s, roomId);
    }

    --client.account->connections;
    client.account->lastSeen = m_world.now();
    client.account = &account;
    ++account.connections;

    for (const QString &roomId : due) {
        if (!client.roomIds.contains(roomId))
            enter(client, roomId);
    }
}

void Rooms::watch(Client &client, const QString &channelId)
{
    client.channelId = channelId;
    seat(client, *client.account);
}

void Rooms::refresh(Account &account)
{
    for (Client &client : m_clients) {
        if (client.account != &account)
            continue;
        seat(client, account);
        // `seat` announces the user only in rooms just entered, so those who share the other rooms
        // get the new record from here.
        for (const QString &roomId : std::as_const(client.roomIds))
            introduce(account, roomId);
    }
}

void Rooms::post(const QString &roomId, const Value &line, const Client *author)
{
    ValueList &history = m_history[roomId];
    history.append(line);
    if (history.size() > historyLines)
        history.removeFirst();

    for (const Client *client : occupants(roomId)) {
        if (client != author)
            client->tell(u"addMessage"_s, roomId, line);
    }
}

bool Rooms::erase(double time)
{
    qsizetype erased = 0;
    for (ValueList &history : m_history)
        erased += history.removeIf([time](const Value &line) { return line["time"] == time; });
    return erased > 0;
}

Value Rooms::keptHistory() const
{
    Value kept = Value::record();
    for (auto room = m_history.cbegin(); room != m_history.cend(); ++room)
        kept.set(room.key(), Value::list(room.value()));
    return kept;
}

std::optional<Time> Rooms::takeBack(const Value &history)
{
    // The client needs a time to place a line by, and tells lines apart by it.
    const auto timeOf = [](const Value &line) {
        return line.isRecord() && line["time"].isNumber() ? fromStamp(line["time"].toReal()) : std::nullopt;
    };
    Time latest;
    // The rooms are checked and gathered apart from `m_history`, so a bad line in the last of them
    // still leaves the present history whole.
    QHash<QString, ValueList> kept;
    for (const Value::Entry &room : history.entries()) {
        // `post` drops only one line for each that it adds, so a longer history let in here would
        // not shrink to the limit.
        if (room.key.isEmpty() || !room.value.isList() || room.value.size() > historyLines)
            return std::nullopt;
        for (const Value &line : room.value.values()) {
            const std::optional<Time> time = timeOf(line);
            if (!time)
                return std::nullopt;
            latest = std::max(latest, *time);
        }
        kept.insert(room.key, room.value.values());
    }
    m_history = kept;
    return latest;
}

QList<const Client *> Rooms::occupants(const QString &roomId) const
{
    QList<const Client *> found;
    for (const Client &client : m_clients) {
        if (client.roomIds.contains(roomId))
            found.append(&client);
    }
    return found;
}

// One entry for each user, however many clients: two windows of one member and one guest make
// three occupants but two people.
QList<const Account *> Rooms::people(const QString &roomId) const
{
    QList<const Account *> found;
    for (const Client *client : occupants(roomId)) {
        if (!found.contains(client->account))
            found.append(client->account);
    }
    return found;
}

QStringList Rooms::roomsDueTo(const Account &account, const QString &channelId) const
{
    QStringList due{account.isBanned(m_world.now()) ? banned : general};
    if (account.rank > Rank::Member)
        due.append(police);
    if (!channelId.isEmpty())
        due.append(channelId);
    return due;
}

void Rooms::enter(Client &client, const QString &roomId)
{
    // The room is added first, so the counts below include the user who enters.
    client.roomIds.append(roomId);

    Value members = Value::record();
    for (const Account *account : people(roomId)) {
        if (!account->isGuest())
            members.set(account->id, m_world.record(*account));
    }
    client.tell(u"addChatRoom"_s, roomRecord(roomId, client), members);
    introduce(*client.account, roomId);
}

// The user is reported gone only when no other client of the same account is left in the room. The
// id comes off first, so `remaining` is already the new count and the leaving client does not get
// the message.
void Rooms::leave(Client &client, const QString &roomId)
{
    client.roomIds.removeOne(roomId);
    const QList<const Account *> remaining = people(roomId);
    if (!remaining.contains(client.account))
        tell(roomId, u"chatUserOut"_s, roomId, client.account->id, remaining.size());
}

void Rooms::introduce(const Account &account, const QString &roomId) const
{
    // Guests are counted and not listed.
    const Value record = account.isGuest() ? Value::null() : m_world.record(account);
    const qsizetype count = people(roomId).size();
    for (const Client *client : occupants(roomId)) {
        if (client->account != &account)
            client->tell(u"chatUserIn"_s, roomId, record, count);
    }
}

Value Rooms::roomRecord(const QString &roomId, const Client &reader) const
{
    const Channel *channel = m_world.channel(roomId);
    return Value::record({{"id", roomId},
                          {"title", channel ? channel->title(reader.edition) : roomId},
                          {"clientsCount", people(roomId).size()},
                          {"history", Value::list(m_history.value(roomId))}});
}

} // namespace service
