#pragma once

#include "platform/Clock.h"
#include "rtmp/Connection.h"

#include <functional>

namespace rtmp {

class Link;
class Transport;
struct Address;
struct Command;
struct Ending;

/// The connection on real sockets, for the schemes rtmp, rtmpe, rtmpt and rtmpte. It works on the thread that owns it
/// and never blocks that thread.
class SocketConnection final : public Connection
{
public:
    /// An attempt that the server has neither accepted nor refused by then fails.
    static constexpr std::chrono::seconds connectTimeout{15};

    /// Gives the byte pipe to an address: by default a socket or, for a tunnelled scheme, a tunnel.
    using TransportOpener = std::function<std::unique_ptr<Transport>(const Address &)>;

    explicit SocketConnection(Clock &clock, TransportOpener openTransport = {});
    ~SocketConnection() override;

    void connectTo(const QString &url, const ValueList &arguments) override;
    void close() override;
    bool isConnected() const override { return m_connected; }
    QString url() const override { return m_url; }
    void callWith(const QString &name, ReplyHandler onReply, const ValueList &arguments,
                  LossHandler onLoss = {}) override;
    std::unique_ptr<Stream> createStream() override;

private:
    std::unique_ptr<Transport> openTransport(const Address &address);
    void handleConnectResult(const Value &info);
    void handleRefusal(const Value &info);
    void handleCommand(const Command &command);
    void handleEnding(const Ending &ending);
    void end(const Status &status, std::optional<Error> error = std::nullopt);

    Clock &m_clock;
    TransportOpener m_openTransport;
    QString m_url;
    /// Holds the tunnels' farewells to the server, which outlive their tunnels.
    QObject m_farewells;
    std::shared_ptr<Link> m_link;
    TimerHandle m_deadline;
    bool m_connected = false;
    /// Grows with each close, so that what is left of an earlier attempt can tell that it is over.
    quint64 m_attempt = 0;
};

} // namespace rtmp
