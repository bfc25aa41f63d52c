// Our client against our server proves nothing about the protocol. These tests talk to programs written by others.

#include "rtmp/PrivateNetwork.h"
#include "rtmp/Program.h"
#include "rtmp/ServerFixture.h"
#include "rtmp/chunks/Message.h"

#include <QFile>
#include <QTcpSocket>
#include <QTemporaryDir>

using namespace rtmp;

namespace {

QList<MediaMessage> only(MediaMessage::Type type, QList<MediaMessage> media)
{
    // The list is taken by value, so the caller's own stays whole; the order of what remains is
    // kept.
    media.removeIf([type](const MediaMessage &message) { return message.type != type; });
    return media;
}

/// After its header an FLV file is laid out like an aggregate message.
QList<MediaMessage> readFlv(const QString &path)
{
    // An FLV file opens with a header of 9 bytes and a 4-byte size of the tag before the first,
    // which is zero. Tags start after these 13.
    constexpr qsizetype headerSize = 13;
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return Message{Message::Type::Aggregate, file.readAll().mid(headerSize)}.media();
}

/// rtmpsrv always binds port 1935 on all addresses, so its test runs in a network of its own.
using Rtmpsrv = ConnectionFixture;

TEST_F(Rtmpsrv, ReadsOurEncryptedConnectCall)
{
    if (!PrivateNetwork::isInside())
        return PrivateNetwork::rerunCurrentTest();

    // The empty PATH keeps rtmpsrv from finding other programs to start. `Program` still finds
    // rtmpsrv, because it searches the PATH of the test and not this one.
    QProcessEnvironment withoutPrograms;
    withoutPrograms.insert("PATH", "");
    Program rtmpsrv("rtmpsrv", {"-z"}, withoutPrograms);
    ASSERT_TRUE(rtmpsrv.prints("Streaming on"));

    // The address has no port, so the default 1935 is used, which is where rtmpsrv listens. The
    // last argument has 303 characters, more than RTMP's default chunk of 128 bytes.
    connection->connectTo("rtmpe://127.0.0.1/chat/lobby", {2, nullptr, "base", QString(300, u's') + "end"});
    ASSERT_EQ(nextCode(), code::connectSuccess) << lastInfo << rtmpsrv.output();

    ASSERT_TRUE(rtmpsrv.prints("client invoking <connect>"));
    EXPECT_THAT(rtmpsrv.output(), testing::ContainsRegex("Type Requested *: 06"));
    // One pattern for all the fields, so it checks their order as well as their values.
    EXPECT_THAT(rtmpsrv.output(), testing::ContainsRegex(
                                      "app, STRING:\tchat/lobby>.*NUMBER:\t2.00>.*NULL.*STRING:\tbase>.*STRING:\tsss"));
}

class Rtmpdump : public ServerFixture, public testing::WithParamInterface<const char *>
{
};

INSTANTIATE_TEST_SUITE_P(Scheme, Rtmpdump, allSchemes, namedByParameter);

TEST_P(Rtmpdump, ConnectsToOurServerAndRecordsItsStream)
{
    const QList<MediaMessage> sent{{MediaMessage::Type::Video, 0, QByteArray(20'000, '\x12')},
                                   {MediaMessage::Type::Audio, 40, QByteArray(300, '\x2E')}};
    Value seen;
    // The receiver is connected before `accept()`, so it is in place when the client asks to play.
    admit = [&] {
        QObject::connect(session, &Session::playRequested, [&](quint32 id, const QString &name) {
            seen = Value::list({session->application(), session->arguments(), name, session->isEncrypted()});
            session->sendStatus(id, code::playStart);
            for (const MediaMessage &message : sent)
                session->sendMedia(id, message);
            // Sent after the last message, so the recording is complete when the client learns of
            // the end.
            session->sendStatus(id, code::playStop);
        });
        session->accept();
    };

    const QTemporaryDir folder;
    // The three `-C` options are the arguments of the connect call: a number, a null and a string,
    // seen by the session as 2, null and "base".
    Program rtmpdump("rtmpdump", {"-V", "-r", localUrl(GetParam(), server.port()), "-a", "chat/lobby", "-y", "news",
                                  "-C", "N:2", "-C", "Z:", "-C", "S:base", "--live", "-o", folder.filePath("out.flv")});
    // The server lives in this process and serves rtmpdump while this waits for it to exit.
    ASSERT_TRUE(rtmpdump.succeeds());

    const bool encrypted = QString(GetParam()).endsWith(u'e');
    EXPECT_EQ(seen, Value::list({"chat/lobby", Value::list({2, nullptr, "base"}), "news", encrypted}));
    // The whole lists are compared, so a message missing, added or out of order fails the test
    // too.
    EXPECT_TRUE(readFlv(folder.filePath("out.flv")) == sent);
}

class Nginx : public ConnectionFixture
{
protected:
    void SetUp() override
    {
        // The system picks a free port for this listener, which then gives it up for nginx to
        // bind.
        QTcpServer portFinder;
        ASSERT_TRUE(portFinder.listen(QHostAddress::LocalHost));
        port = portFinder.serverPort();
        portFinder.close();

        QFile configuration(folder.filePath("nginx.conf"));
        ASSERT_TRUE(configuration.open(QIODevice::WriteOnly));
        // Without a daemon or a master, nginx is the one process that `Program` started, and
        // killing that process ends it. Its pid file falls into the temporary folder through the
        // `-p` prefix.
        configuration.write("load_module /usr/lib/nginx/modules/ngx_rtmp_module.so;"
                            "daemon off; master_process off; pid nginx.pid; error_log stderr; events {}"
                            "rtmp { access_log off; server { listen 127.0.0.1:"
                            + QByteArray::number(port) + "; application live { live on; } } }");
        // Closing writes out what is still buffered, which nginx could otherwise miss when it
        // reads the file.
        configuration.close();

        nginx.emplace("nginx", QStringList{"-p", folder.path(), "-c", "nginx.conf", "-e", "stderr"});
        // A started process may not be listening yet, so a new socket tries until one gets
        // through.
        ASSERT_TRUE(waitUntil([this] {
            QTcpSocket probe;
            probe.connectToHost(QHostAddress::LocalHost, port);
            return probe.waitForConnected();
        })) << nginx->output();
    }

    static testing::AssertionResult ffmpeg(const QString &arguments)
    {
        // The temporary program lives until `succeeds()` has returned, by which time ffmpeg has
        // ended or the wait has run out.
        return Program("ffmpeg", QProcess::splitCommand("-nostdin -v error " + arguments)).succeeds();
    }

    // Declared before `nginx`, so the server is killed before its folder is removed.
    QTemporaryDir folder;
    quint16 port = 0;
    std::optional<Program> nginx;
};

TEST_F(Nginx, RelaysWhatFfmpegPublishesIntact)
{
    const QString clip = folder.filePath("clip.flv");
    // One second at 25 frames a second, which is where the least count of 25 messages below comes
    // from.
    ASSERT_TRUE(ffmpeg(u"-f lavfi -i testsrc2=s=320x180:r=25:d=1 -f lavfi -i sine=d=1 -c:v libx264 -preset ultrafast "
                       "-qp 10 -pix_fmt yuv420p -c:a aac \"%1\""_s.arg(clip)));
    const QString application = localUrl("rtmp", port, "live");
    connection->connectTo(application, {});
    ASSERT_EQ(nextCode(), code::connectSuccess);
    ObservedStream stream(*connection);

    // The second play reuses the stream, and its timestamps outgrow 24 bits.
    for (const int offsetSeconds : {0, 16'777}) {
        SCOPED_TRACE(offsetSeconds);
        // The largest 24-bit timestamp is 16,777,215 ms. An offset of 16,777 s begins at
        // 16,777,000, so the clip crosses that limit about 215 ms in. A name of its own keeps the
        // second broadcast apart from the first.
        const QString name = u"news%1"_s.arg(offsetSeconds);
        // The "ended" and the start code of the first play would otherwise satisfy the waits of
        // the second at once.
        stream.events.clear();
        stream.media.clear();
        stream->play(name, Stream::liveOnly);
        // The player must be in place before ffmpeg publishes, or it could miss the opening
        // messages.
        ASSERT_TRUE(waitUntil([&] { return stream.events.contains(code::playStart); }));
        // The streams are copied without encoding them again, so the payloads can be compared byte
        // for byte with the clip. `-re` sends them at their natural pace.
        ASSERT_TRUE(ffmpeg(u"-re -i \"%1\" -c copy -output_ts_offset %2 -f flv %3/%4"_s.arg(
            clip, QString::number(offsetSeconds), application, name)));
        ASSERT_TRUE(waitUntil([&] { return stream.events.contains("ended"); }));

        for (const auto type : {MediaMessage::Type::Audio, MediaMessage::Type::Video}) {
            const QList<MediaMessage> published = only(type, readFlv(clip));
            const QList<MediaMessage> received = only(type, stream.media);
            ASSERT_GE(published.size(), 25);
            ASSERT_EQ(received.size(), published.size());
            // The first message is the codec's header, which stands outside time.
            const quint32 shift = received.at(1).timestamp - published.at(1).timestamp;
            // The shift is measured on the second message and may be off by 100 ms, but every
            // later message must then have exactly the same one.
            EXPECT_NEAR(shift, offsetSeconds * 1000, 100);
            for (qsizetype index = 0; index < published.size(); ++index) {
                EXPECT_TRUE(received.at(index).payload == published.at(index).payload) << index;
                EXPECT_TRUE(index == 0 || received.at(index).timestamp - shift == published.at(index).timestamp)
                    << index;
            }
        }
    }
}

} // namespace
