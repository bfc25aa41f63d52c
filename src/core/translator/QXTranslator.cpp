/*
 * Keeps the link to the chat server up and carries calls over it. start subscribes to the
 * connection's signals and connectTo opens an address; onStatus and onError then sort the
 * outcomes, and most failures end in reconnect, which has the Reconnecter dial the stored address
 * again. disconnectFromServer undoes the subscription, so start must run again before a later link
 * is followed.
 */
#include "core/translator/QXTranslator.h"

#include "chat/QXChat.h"
#include "core/PreloaderConfig.h"
#include "core/QX.h"
#include "core/QXConfig.h"
#include "core/connect/QXLayoutConnect.h"
#include "core/translator/QXTranslatorClient.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

constexpr auto reconnectDelay = 5s;
/// Later reconnections go through the HTTP tunnel, in case a firewall is in the way.
constexpr int directReconnections = 3;
constexpr int clientKind = 2;

ValueList connectArguments()
{
    const QXConfig &config = QX::app().config();
    const QString &launchMode = QX::app().preloaderConfig().mode;
    // A mode given at launch takes precedence over the configured one.
    const QString mode = launchMode.isEmpty() ? config.mode() : launchMode;
    return {clientKind,      config.compUID(), QString(QXConfig::refId), mode,
            config.realId(), config.authKey(), config.sessionId()};
}

void onReconnectError(const ErrorBox &failure)
{
    QX::app().connectLayout().setIsConnecting(false);
    QX::app().showSystemPopUp(Str::direct("try_to_refresh_page_or_visit_later"_key) + failure.text.toString());
}

} // namespace

QXTranslator::QXTranslator(std::unique_ptr<rtmp::Connection> connection)
    : m_client(std::make_unique<QXTranslatorClient>())
    , m_connection(std::move(connection))
    , m_streamSlots(*m_connection)
    , m_reconnecter(reconnectDelay, onReconnectError)
{
    // The handler holds a raw pointer to the client. That is sound because m_client is declared
    // before m_connection and so is destroyed after it.
    m_connection->setCallHandler(std::bind_front(&QXTranslatorClient::dispatch, m_client.get()));
}

QXTranslator::~QXTranslator() = default;

void QXTranslator::start()
{
    // Qt would deliver each signal twice after a second start, so disconnectFromServer has to come
    // between two starts.
    m_reconnecter.clear();
    connect(m_connection.get(), &rtmp::Connection::statusReceived, this, &QXTranslator::onStatus);
    connect(m_connection.get(), &rtmp::Connection::errorOccurred, this, &QXTranslator::onError);
}

void QXTranslator::connectTo(const QString &address, bool tunnelled)
{
    // Kept for reconnect, which dials the same address again.
    m_address = address;
    m_connection->connectTo((tunnelled ? u"rtmpte://"_s : u"rtmpe://"_s) + address, connectArguments());
}

void QXTranslator::stop()
{
    QX::app().config().setTransKey({});
    QX::app().chat().bar().clear();
    m_isCam = false;
    disconnectFromServer();
}

void QXTranslator::disconnectFromServer()
{
    m_streamSlots.clear();
    m_reconnecter.clear();
    // Unsubscribing comes before closing; otherwise a closed status would reach onStatus and start
    // a reconnection.
    m_connection->disconnect(this);
    m_connection->close();
}

bool QXTranslator::callWith(const QString &name, reply::Handler onReply, const ValueList &arguments)
{
    if (!m_connection->isConnected())
        return false;
    // Has to be taken first, because the next statement may move onReply away.
    rtmp::LossHandler onLoss = onReply.lossHandler();
    m_connection->callWith(name, onReply ? rtmp::ReplyHandler(std::move(onReply)) : nullptr, arguments,
                           std::move(onLoss));
    return true;
}

void QXTranslator::onStatus(const rtmp::Status &status)
{
    if (status.code == rtmp::code::connectSuccess) {
        m_streamSlots.markConnected();
    } else if (status.code == rtmp::code::connectClosed) {
        reconnect(JDErrors::connectClosed);
    } else if (status.code == rtmp::code::connectFailed) {
        reconnect(JDErrors::connectFailed);
    } else if (status.code == rtmp::code::connectRejected) {
        // A ban is final: the client is told, and no reconnection follows.
        if (status.info["application"] == Value("ban"))
            m_client->banClient();
        else
            reconnect(JDErrors::connectRejected);
    }
}

void QXTranslator::onError(rtmp::Connection::Error error)
{
    // A security error matches neither branch and starts no reconnection here.
    if (error == rtmp::Connection::Error::Network)
        onNetworkError();
    else if (error != rtmp::Connection::Error::Security)
        onIOError();
}

void QXTranslator::onIOError()
{
    restartAfter(JDErrors::ioError);
}

void QXTranslator::onNetworkError()
{
    restartAfter(JDErrors::networkError);
}

void QXTranslator::restartAfter(const ErrorBox &failure)
{
    // The status that ends this attempt would report the same failure a second time.
    m_connection->close();
    QX::app().setConnectState();
    reconnect(failure);
}

void QXTranslator::reconnect(const ErrorBox &failure)
{
    // The count is read when the attempt runs, not when it is scheduled: at 3 the address is still
    // dialled directly, at 4 through the tunnel.
    m_reconnecter.reconnect([this] { connectTo(m_address, m_reconnecter.count() > directReconnections); }, failure);
}
