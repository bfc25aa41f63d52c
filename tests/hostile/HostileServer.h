#pragma once

#include "support/ScriptedConnection.h"

class Dice;
class Forger;
class Journal;
class ScriptedHttp;

/// The chat server, the media server and the sites at their worst: they say anything, late and in any order. Each
/// function is one event, and gives false when there is no occasion for it.
class HostileServer
{
public:
    /// The first of the connections is the chat server's.
    HostileServer(const QList<QPointer<ScriptedConnection>> &connections, ScriptedHttp &http, Dice &dice,
                  Forger &forger, Journal &journal);

    bool send(const QString &callback);
    bool reply();
    bool answerHttp();
    bool dropLink();
    bool acceptLink();
    bool disturbVideo();

private:
    ScriptedConnection &link() const { return *m_connections.first(); }
    void drop(ScriptedConnection &connection);
    QByteArray bodyFor(const QUrl &url);

    const QList<QPointer<ScriptedConnection>> &m_connections;
    ScriptedHttp &m_http;
    Dice &m_dice;
    Forger &m_forger;
    Journal &m_journal;
};
