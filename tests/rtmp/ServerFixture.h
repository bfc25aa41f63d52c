/*
 * Sets up a client connection and our own server on one shared clock, so that tests can drive both
 * ends. The constructor listens and waits; nothing connects until connectOver() is called. A
 * requested session is stored in session, gets the echoing call handler and is then handed to
 * admit, which decides its fate. Later calls by the client are noted in clientCalls, the fixture's
 * own echoes among them.
 */
#pragma once

#include "rtmp/ConnectionFixture.h"
#include "rtmpserver/Server.h"
#include "rtmpserver/Session.h"

#include <QPointer>

/// The connection with our own server to talk to, which answers each call with its arguments.
class ServerFixture : public ConnectionFixture
{
protected:
    ServerFixture()
    {
        EXPECT_TRUE(server.listen());
        QObject::connect(&server, &rtmp::Server::sessionRequested, [this](rtmp::Session *requested) {
            session = requested;
            session->setCallHandler([this](const QString &name, const Value &arguments) -> std::optional<Value> {
                clientCalls.append(name);
                // No value means that the call has no answer to give, which lets a test see how a
                // refused call looks to the client.
                return name == u"unknown" ? std::nullopt : std::optional(arguments);
            });
            admit();
        });
    }

    void connectOver(const QString &scheme, const ValueList &arguments = {})
    {
        connection->connectTo(localUrl(scheme, server.port()), arguments);
    }

    /// Returns once all that either side has sent so far has arrived.
    void roundTrip()
    {
        const auto answered = std::make_shared<bool>(false);
        connection->call("echo", [answered](const Value &) { *answered = true; });
        EXPECT_TRUE(waitUntil([answered] { return *answered; }));
    }

    rtmp::Server server{clock};
    QPointer<rtmp::Session> session;
    // Read only when a session is requested, so a derived fixture may replace it before it
    // connects.
    std::function<void()> admit = [this] { session->accept(); };
    QStringList clientCalls;
};

inline const auto allSchemes = testing::Values("rtmp", "rtmpe", "rtmpt", "rtmpte");
inline const auto namedByParameter = [](const auto &info) { return std::string(info.param); };
