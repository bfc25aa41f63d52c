#pragma once

#include "service/Client.h"

#include <QHash>

#include <list>

namespace service {

class World;

/// Who sits in which chat room, and what was said there. Nobody picks rooms: a client is in the general room (the ban
/// room while banned), in the police room if its user has any rank, and in the room of the channel that it watches.
class Rooms
{
public:
    static constexpr QLatin1StringView general{"-1"};
    static constexpr QLatin1StringView banned{"-2"};
    static constexpr QLatin1StringView police{"-3"};
    static constexpr int historyLines = 50;

    explicit Rooms(World &world);

    /// A guest who is in no room before the first `seat`.
    Client &add();
    void remove(Client &client);
    std::list<Client> &clients() { return m_clients; }

    /// Makes the client that user's, opens the rooms that are now its own and closes the others.
    void seat(Client &client, Account &account);
    /// An empty id watches nothing.
    void watch(Client &client, const QString &channelId);
    /// Seats the user's clients afresh and shows the user's present record to those who share a room with them.
    void refresh(Account &account);

    /// Sends a line to everybody in the room and keeps it for those who come later. An author has shown the line to
    /// itself already.
    void post(const QString &roomId, const Value &line, const Client *author = nullptr);
    /// Takes the line of that "time" out of the history. False when no room has it.
    bool erase(double time);

    /// Each room's history by room id.
    Value keptHistory() const;
    /// Puts back the history that `keptHistory` gave in a run before, in place of the one there is, and gives the
    /// time of its latest line. A history with anything amiss in it changes nothing, and gives none.
    std::optional<Time> takeBack(const Value &history);

    template <typename... Arguments>
    void tell(const QString &roomId, const QString &callback, const Arguments &...arguments) const
    {
        for (const Client *client : occupants(roomId))
            client->tell(callback, arguments...);
    }

private:
    QList<const Client *> occupants(const QString &roomId) const;
    QList<const Account *> people(const QString &roomId) const;
    QStringList roomsDueTo(const Account &account, const QString &channelId) const;
    void enter(Client &client, const QString &roomId);
    void leave(Client &client, const QString &roomId);
    void introduce(const Account &account, const QString &roomId) const;
    Value roomRecord(const QString &roomId, const Client &reader) const;

    World &m_world;
    std::list<Client> m_clients;
    int m_lastNumber = 0;
    QHash<QString, ValueList> m_history;
};

} // namespace service
