#pragma once

#include "core/translator/Reconnecter.h"
#include "core/translator/Reply.h"
#include "core/translator/StreamSlots.h"
#include "core/user/QXUserPtr.h"
#include "rtmp/Connection.h"

class QXTranslatorClient;
enum class QXBanType;

/// The one link to the chat server: it connects, reconnects, carries the client's remote calls and hands the
/// server's calls to QXTranslatorClient.
class QXTranslator : public QObject
{
public:
    explicit QXTranslator(std::unique_ptr<rtmp::Connection> connection);
    ~QXTranslator() override;

    /// Starts to follow the connection's statuses, with a full budget of attempts.
    void start();
    /// `address` is the host followed by the application's path.
    void connectTo(const QString &address, bool tunnelled = false);
    /// Leaves the watched channel and the chat, and ends the link for good.
    void stop();
    /// Only ends the link for good; the calls that wait for a reply are lost.
    void disconnectFromServer();

    /// Calls a procedure of the server; Reply.h shows how. While the link is down the call is refused: it gives
    /// false, and its handler is let go uncalled. A call that left runs the handler's `lost` rows instead of any reply
    /// if its link ends first, later and from the event loop.
    template <typename... Arguments>
    bool call(const QString &name, reply::Handler onReply = {}, const Arguments &...arguments)
    {
        return callWith(name, std::move(onReply), ValueList{Value(arguments)...});
    }

    /// Shows the line in its room at once, and takes it away again if the server refuses it, it cannot leave or its
    /// link is lost before the reply; in the last case `ifLost` runs too. False when the line cannot leave.
    bool sendMessage(const QString &roomId, const QString &text, const QXUserPtr &to = {}, bool isPriv = false,
                     const reply::Outcome &ifLost = reply::ignore);
    void sendMessageToPolice(const QString &text, const QXUserPtr &to = {}, bool isPriv = false);
    /// Bans the user in the chat room shown, if there is one, and closes the current popup unless the ban cannot
    /// leave.
    void ban(const QString &userId, QXBanType banType, bool anonim);
    void addFriend(const QString &userId);
    /// False when the request cannot leave. `ifLost` runs when its link is lost before the reply.
    bool removeFriend(const QString &userId, const reply::Outcome &ifLost = reply::ignore);
    void needStopCamera();
    void quest(int question, const QString &answer);

    QXTranslatorClient &client() { return *m_client; }
    StreamSlots &streamSlots() { return m_streamSlots; }

    /// Whether the user broadcasts a camera of their own.
    bool isCam() const { return m_isCam; }

private:
    bool callWith(const QString &name, reply::Handler onReply, const ValueList &arguments);
    void onStatus(const rtmp::Status &status);
    void onError(rtmp::Connection::Error error);
    void onIOError();
    void onNetworkError();
    void restartAfter(const ErrorBox &failure);
    void reconnect(const ErrorBox &failure);

    std::unique_ptr<QXTranslatorClient> m_client;
    std::unique_ptr<rtmp::Connection> m_connection;
    StreamSlots m_streamSlots;
    Reconnecter m_reconnecter;
    QString m_address;
    bool m_isCam = false;
    int m_lastKey = 1;
};
