/*
 * Runs NetworkHttp, and the HttpEngine beneath it, against servers on the loopback address that
 * send exact bytes, stall, flood, cut their connections or act as proxies. A test starts a server,
 * makes a request and waits in the event loop for its outcome, which is the body or nothing on
 * failure. Overall time limits follow a ManualClock that moves only when a test advances it, while
 * stalls are waited out in real time. Trust in the test certificate and the choice of a proxy last
 * as long as the local objects that set them.
 */
#include "platform/NetworkHttp.h"
#include "platform/HttpEngine.h"
#include "platform/ManualClock.h"
#include "rtmp/PrivateNetwork.h"
#include "support/Codings.h"
#include "support/FloodServer.h"
#include "support/HeapUse.h"
#include "support/Http2Front.h"
#include "support/ProxyServer.h"
#include "support/SelfSigned.h"
#include "support/SilentFront.h"
#include "support/Testing.h"

#include <QFile>
#include <QNetworkProxy>
#include <QProcess>
#include <QSslServer>
#include <QTcpSocket>
#include <QTemporaryDir>

namespace {

using codings::zstdLayers;
using Outcome = std::optional<QByteArray>;

// The status is put in as it is, so a caller can append header lines to it, as the redirect to a
// file address does with its Location.
QByteArray response(const QByteArray &status, const QByteArray &body)
{
    return "HTTP/1.1 " + status + "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

/// The client trusts the certificate of this configuration while it lasts.
class Trusting
{
public:
    Trusting(HttpEngine &engine, const QSslConfiguration &server)
        : m_engine(engine)
    {
        m_engine.trustAlso(server.localCertificate().toPem());
    }
    // A copy would withdraw the trust when it ended, while the first object still needed it.
    Trusting(const Trusting &) = delete;
    Trusting &operator=(const Trusting &) = delete;
    ~Trusting() { m_engine.trustAlso({}); }

private:
    // Held by reference for the destructor's sake, so the engine has to outlive this object. The
    // tests keep it as a local, which ends before the fixture's client does.
    HttpEngine &m_engine;
};

/// The bytes compressed by the system's gzip.
QByteArray gzipped(const QByteArray &bytes)
{
    QProcess gzip;
    gzip.start("gzip", {"-c", "-n"});
    gzip.write(bytes);
    // gzip reads its input up to the end, so without this it would go on waiting and never finish.
    gzip.closeWriteChannel();
    EXPECT_TRUE(gzip.waitForFinished());
    return gzip.readAllStandardOutput();
}

/// An answer of a body in the codings that it names.
QByteArray codedResponse(const QByteArray &codings, const QByteArray &coded)
{
    // The codings are pasted in unchecked, which lets a caller fold the field or add a second one:
    // "gzip\r\nContent-Encoding: gzip" makes two lines. The length counts the coded bytes, as HTTP
    // requires, not the decoded ones.
    return "HTTP/1.1 200 OK\r\nContent-Encoding: " + codings + "\r\nContent-Length: " + QByteArray::number(coded.size())
           + "\r\n\r\n" + coded;
}

QByteArray compressedResponse(const QByteArray &body)
{
    return codedResponse("gzip", gzipped(body));
}

/// "the whole body" coded in brotli.
const QByteArray brotliBody = "\x1b\x0d\x00\xf8\xa5\xd0\xe8\x4a\x90\x49\xaa\x85\x8f\x16\x22\x00"_ba;

QByteArray chunk(const QByteArray &bytes)
{
    // Chunk sizes are hexadecimal: the 14 bytes of "the whole body" are announced as "e". The
    // closing chunk of size zero is left to the caller, which can omit it to keep an answer open.
    return QByteArray::number(bytes.size(), 16) + "\r\n" + bytes + "\r\n";
}

/// nginx speaking HTTP/2 from a folder of its own, on the fixed ports of a network of the test's own: over TLS, and in
/// the clear for a front of the test's own. Its answers come at a kilobyte a second after the first kilobyte.
class Nginx
{
public:
    // Both port numbers are written out again in the configuration below, so a change has to be
    // made in both places.
    static constexpr quint16 tlsPort = 8443;
    static constexpr quint16 clearPort = 8080;

    /// Serves the files, and their locations as given, such as `location = /a { add_header X y; }`.
    explicit Nginx(const QList<std::pair<QString, QByteArray>> &files, const QByteArray &locations = {})
    {
        // One file holds the certificate and its key, and the configuration names it for both.
        write(u"server.pem"_s,
              selfSignedFor127001().localCertificate().toPem() + selfSignedFor127001().privateKey().toPem());
        // The folder is the server's root, so a file called "picture" is served at /picture.
        for (const auto &[name, bytes] : files)
            write(name, bytes);
        // Staying in the foreground as one process keeps nginx the very child that was started
        // here, which m_program can then end. The given locations go into the TLS server alone; a
        // front that connects to the clear port gets the plain files.
        write(u"nginx.conf"_s, R"(daemon off;
master_process off;
pid nginx.pid;
user root root;
error_log stderr crit;
events {}
http {
    access_log off;
    client_body_temp_path .;
    default_type application/octet-stream;
    root .;
    limit_rate 1k;
    server {
        listen 127.0.0.1:8443 ssl http2;
        ssl_certificate server.pem;
        ssl_certificate_key server.pem;
        )" + locations + R"(
    }
    server {
        listen 127.0.0.1:8080 http2;
    }
})");
        // The files have to be there by now, since nginx reads its configuration and certificate
        // as it starts. The -p option makes the relative paths in the configuration start from the
        // folder.
        m_program.emplace("nginx", QStringList{"-p", m_folder.path(), "-c", "nginx.conf"});
        // Starting the process does not mean that it listens yet, so the port is tried until a
        // connection succeeds.
        EXPECT_TRUE(waitUntil([] {
            QTcpSocket probe;
            probe.connectToHost(QHostAddress::LocalHost, tlsPort);
            return probe.waitForConnected(100);
        }));
    }

    static QUrl url(const QString &path) { return QUrl(u"https://127.0.0.1:%1%2"_s.arg(tlsPort).arg(path)); }

private:
    void write(const QString &name, const QByteArray &bytes) const
    {
        QFile file(m_folder.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    }

    // Declared before the program so that it is destroyed after it: nginx ends before its folder
    // is removed.
    const QTemporaryDir m_folder;
    std::optional<Program> m_program;
};

class NetworkHttpTest : public testing::Test
{
protected:
    /// Answers each request that ends in `requestEnd` with the given bytes, whatever they are, and hangs up.
    QUrl serve(QTcpServer &server, const QByteArray &answer, const QByteArray &requestEnd = "\r\n\r\n")
    {
        EXPECT_TRUE(server.listen(QHostAddress::LocalHost));
        // The answer and the request's end are captured by copy, since the handlers run after
        // serve() has returned and its arguments may be gone. The server is captured by reference
        // and has to outlive the request.
        QObject::connect(&server, &QTcpServer::pendingConnectionAvailable, [=, this, &server] {
            QTcpSocket *socket = server.nextPendingConnection();
            QObject::connect(socket, &QIODevice::readyRead, [=, this] {
                received += socket->readAll();
                // A request may arrive in several reads, so the end is looked for in all that was
                // received so far. That buffer is shared by every connection of the test. A form
                // has to pass its own body as the end, because the blank line comes before it.
                if (received.endsWith(requestEnd)) {
                    socket->write(answer);
                    // This closes only after the pending bytes are written, so the answer goes out
                    // whole.
                    socket->disconnectFromHost();
                }
            });
        });
        return u"http://127.0.0.1:%1/path"_s.arg(server.serverPort());
    }

    Http::Handler handler()
    {
        // Outcomes are appended rather than overwritten, so that a handler called twice shows up
        // in the count.
        return [this](const Outcome &outcome) { outcomes.push_back(outcome); };
    }

    Outcome onlyOutcome(std::chrono::milliseconds limit = 30s)
    {
        // Has to be called right after the request: an outcome that is already here means that the
        // handler ran before the call returned, which callers are not prepared for.
        EXPECT_TRUE(outcomes.empty()) << "The handler ran inside the request";
        EXPECT_TRUE(waitUntil([this] { return !outcomes.empty(); }, limit));
        // Gives a second call of the handler the chance to happen before the outcomes are counted.
        flushEvents();
        EXPECT_EQ(outcomes.size(), 1);
        // Empties the list for the test's next request. If the wait ran out, at() throws instead
        // of reading an element that is not there.
        return std::exchange(outcomes, {}).at(0);
    }

    Outcome get(const QUrl &url, std::chrono::milliseconds limit = 30s)
    {
        http.get(url, &context, handler());
        return onlyOutcome(limit);
    }

    // Comes before the client that is built on it, and so also outlives it.
    ManualClock clock;
    NetworkHttp http{clock};
    QObject context;
    QByteArray received;
    std::vector<Outcome> outcomes;
};

} // namespace

TEST_F(NetworkHttpTest, PostsAnEncodedForm)
{
    // The server answers only once the request ends in exactly these bytes. The separators inside
    // a name or value are escaped, "&" as %26, "+" as %2B and "=" as %3D, and "я" is escaped as
    // its two bytes in UTF-8, D1 8F.
    const QByteArray body = "a%26b=1%2B1%3D2&nick=%D1%8F";
    QTcpServer server;

    http.post(serve(server, response("200 OK", "done"), body), {{"a&b", "1+1=2"}, {"nick", "я"}}, &context, handler());

    EXPECT_EQ(onlyOutcome(), "done"_ba);
    EXPECT_TRUE(received.startsWith("POST /path "));
    EXPECT_TRUE(received.contains("application/x-www-form-urlencoded"));
    EXPECT_TRUE(received.contains("\r\nUser-Agent: Mozilla/5.0\r\n"));
    EXPECT_TRUE(received.contains("\r\nAccept-Language: en,*\r\n"));
}

TEST_F(NetworkHttpTest, EveryBadAnswerIsOneFailure)
{
    const QByteArray text = "the whole body";
    const QByteArray coded = gzipped(text);
    // Each answer must give one empty outcome, even where a lenient reader would find a usable
    // body in it. The second states 9 bytes and delivers 6; the third is one byte past the limit.
    const QByteArray answers[] = {
        response("404 Not Found", "page"),
        response("200 OK", "cut short").chopped(3),
        response("200 OK", QByteArray(Http::maxBodyBytes + 1, 'x')),
        response("302 Found\r\nLocation: file:///etc/hostname", ""),
        "no HTTP at all\r\n\r\n",
        // Framings that may hide a second answer in the first.
        "HTTP/1.1 200 OK\r\nContent-Length: 5\r\nContent-Length: 3\r\n\r\nhello",
        "HTTP/1.1 200 OK\r\nContent-Length: 100\r\nTransfer-Encoding: chunked\r\n\r\n3\r\nabc\r\n0\r\n\r\n",
        "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n0x3\r\nabc\r\n0\r\n\r\n",
        "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n 3 \r\nabc\r\n0\r\n\r\n",
        "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked, gzip\r\n\r\n3\r\nabc\r\n0\r\n\r\n",
        // A line that only looks like a status line, which libcurl reads as a field like any other.
        "HTTP/1.1 200 OK\r\nContent-Length: 3\r\nHTTP/x: y\r\nTransfer-Encoding: chunked\r\n\r\n3\r\nabc\r\n0\r\n\r\n",
        "HTTP/1.1 200 OK\r\nContent-Length: 51\r\nHTTP/x: y\r\nContent-Length: 3\r\n\r\nabc",
        // A status line that libcurl reads as a final answer's and others as an interim one's.
        "http/1.1 100 Continue\r\n\r\nHTTP/1.1 200 OK\r\nContent-Length: 3\r\n\r\nabc",
        // Framing fields that libcurl reads on their first line or not at all, and others otherwise.
        "HTTP/1.1 200 OK\r\nContent-Length: 3\r\n 44\r\n\r\nabc",
        "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\t, identity\r\n\r\n3\r\nabc\r\n0\r\n\r\n",
        codedResponse("gzip\r\n , identity", coded),
        "HTTP/1.1 200 OK\r\nContent-Length : 3\r\n\r\nabc",
        "HTTP/1.1 200 OK\r\nTransfer-Encoding\t: chunked\r\n\r\n3\r\nabc\r\n0\r\n\r\n",
        // A body coded twice, in either field, or in a coding that the client does not ask for.
        codedResponse("gzip, gzip", gzipped(coded)),
        codedResponse("gzip\r\nContent-Encoding: gzip", gzipped(coded)),
        "HTTP/1.1 200 OK\r\nContent-Encoding: gzip\r\nTransfer-Encoding: gzip, chunked\r\n\r\n" + chunk(gzipped(coded))
            + "0\r\n\r\n",
        codedResponse("zstd", zstdLayers(1, text)),
        codedResponse("br", brotliBody),
        // Lengths that are not one number, which a reader may take for any of theirs.
        "HTTP/1.1 200 OK\r\nContent-Length: 3, 44\r\n\r\nabc",
        "HTTP/1.1 200 OK\r\nContent-Length: 3 44\r\n\r\nabc",
        "HTTP/1.1 200 OK\r\nContent-Length: 3,\r\n\r\nabc",
        "HTTP/1.1 200 OK\r\nContent-Length: +3\r\n\r\nabc",
        "HTTP/1.1 200 OK\r\nContent-Length: 3abc\r\n\r\nabc",
        "HTTP/1.1 200 OK\r\nContent-Length:\r\n\r\nabc",
        "HTTP/1.1 200 OK\r\nContent-Length: 99999999999999999999\r\n\r\nabc",
        // Carriage returns of their own, which some readers end a line at: in the status line, and in a line that
        // ends the head for libcurl and not for them.
        "HTTP/1.1 200 OK\rContent-Length: 1\r\nContent-Length: 3\r\n\r\nabc",
        "HTTP/1.1 200 OK\r\nContent-Length: 3\r\n\rX: y\r\n\r\nabc",
    };
    for (const QByteArray &answer : answers) {
        // Each answer gets a server of its own, because serve() ties one answer to one server.
        QTcpServer server;
        EXPECT_FALSE(get(serve(server, answer))) << answer.left(80).toStdString();
    }
}

TEST_F(NetworkHttpTest, NoAnswerSpeaksForTheNextOnItsConnection)
{
    const Trusting trusting(http.engine(), selfSignedFor127001());
    // Heads whose body is three bytes to libcurl, and the planted answer too to a reader that takes their other length.
    const QByteArray planted = response("200 OK", "planted");
    // The planted answer is 45 bytes long, so this is 48. A reader that goes by 48 takes "abc" and
    // the planted answer as one body; a reader that goes by 3 finds the planted answer waiting as
    // the reply to the next request.
    const QByteArray other = QByteArray::number(3 + planted.size());
    const QByteArray heads[] = {
        "Content-Length: 3, " + other,
        "Content-Length: " + other + "\r\nHTTP/x: y\r\nContent-Length: 3",
        "Content-Length: 3\r\n " + other,
        "X-A: a\rContent-Length: " + other + "\r\nContent-Length: 3",
    };
    for (const QByteArray &head : heads) {
        SCOPED_TRACE(head.toStdString());
        const auto answer = [&](const QByteArray &request) {
            // The space after the path ends the request's target, so this matches both a plain
            // path and the full address that a proxy is sent.
            if (request.contains("/first "))
                return "HTTP/1.1 200 OK\r\n" + head + "\r\n\r\nabc" + planted;
            return response("200 OK", "real");
        };
        FloodServer server([&](const QByteArray &request) { return FloodServer::Answer{answer(request)}; });
        EXPECT_EQ(get(QUrl(server.url("/first"))), std::nullopt);
        // The second request is the real check: had the connection been used again with bytes left
        // on it, "planted" would come back here.
        EXPECT_EQ(get(QUrl(server.url("/second"))), "real"_ba);

        // Through a proxy, the next answer on the connection may be one for another site; and through its tunnel,
        // the site's head comes after the proxy's own.
        ProxyServer proxy(answer);
        // Lasts to the end of the round, so the requests to the secure server below go through
        // this proxy too, as the check for CONNECT confirms.
        const UsingProxy named(proxy.address());
        // These names need no server behind them, since the proxy itself answers requests for
        // plain sites.
        EXPECT_EQ(get(QUrl("http://one.example.test/first")), std::nullopt);
        EXPECT_EQ(get(QUrl("http://other.example.test/second")), "real"_ba);
        FloodServer secure([&](const QByteArray &request) { return FloodServer::Answer{answer(request)}; },
                           selfSignedFor127001());
        EXPECT_EQ(get(QUrl(secure.url("/first"))), std::nullopt);
        EXPECT_EQ(get(QUrl(secure.url("/second"))), "real"_ba);
        EXPECT_TRUE(proxy.heads().last().startsWith("CONNECT "));
    }
}

TEST_F(NetworkHttpTest, AnAnswerInOneByteChunksHoldsLittleMoreThanItsBound)
{
    constexpr qint64 bound = qint64{2} << 20;
    // Six bytes on the wire carry one byte of body. A client that kept the framing, or set aside a
    // block of memory for each chunk, would hold several times the bound before the body reached
    // it.
    const QByteArray oneByteChunks = "1\r\nx\r\n"_ba.repeated(10'000);
    FloodServer server([&oneByteChunks](const QByteArray &) {
        return FloodServer::Answer{"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n", FloodServer::Flow::Flood,
                                   oneByteChunks};
    });
    std::optional<HttpEngine::Outcome> outcome;
    heapuse::Peak peak;
    // Goes to the engine directly, because the body's bound is a setting of the single request
    // there.
    http.engine().send(clock, {.url = QUrl(server.url("/picture")), .maxBodyBytes = bound, .longest = 1min}, &context,
                       [&outcome](const HttpEngine::Outcome &ended) { outcome = ended; });

    EXPECT_TRUE(waitUntil([&] {
        // Looks at the heap on every turn of the wait, so that a peak in the middle of the
        // transfer is seen and not just what is left at the end.
        peak.look();
        return outcome.has_value();
    }));
    EXPECT_EQ(outcome.value_or(HttpEngine::Outcome{}).failure, HttpEngine::Outcome::Failure::Other);
    // Shows that the answer was really read up to its bound; one refused early would make the
    // heap's figure below meaningless.
    EXPECT_GE(server.flooded(), bound);
    // The bound, a block, and the buffers of libcurl and of the server.
    EXPECT_LT(peak.bytes(), 2 * bound) << peak.bytes();
}

TEST_F(NetworkHttpTest, DecodesWhatTheServerCompressesAndReadsEveryLawfulFraming)
{
    const QByteArray text = "Привет, мир! "_ba.repeated(100);
    const QByteArray coded = gzipped(text);
    const QByteArray length = "Content-Length: " + QByteArray::number(text.size()) + "\r\n";
    // Every case has to come out as the same 2200 bytes, however it was framed or coded.
    const struct {
        const char *name;
        QByteArray answer;
    } cases[] = {
        {"compressed", compressedResponse(text)},
        {"compressed under another name, beside no coding at all", codedResponse("identity, x-gzip", coded)},
        // zlib's own wrapping, without the length that Qt puts before it.
        {"deflated", codedResponse("deflate", qCompress(text).sliced(4))},
        {"a transfer coding before chunks, on two lines",
         "HTTP/1.1 200 OK\r\nTransfer-Encoding: gzip\r\nTransfer-Encoding: chunked\r\n\r\n" + chunk(coded)
             + "0\r\n\r\n"},
        {"a folded field", "HTTP/1.1 200 OK\r\nX-Note: one\r\n two\r\n" + length + "\r\n" + text},
        {"one length stated twice in a list, and again on a line of its own",
         "HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(text.size()) + " , "
             + QByteArray::number(text.size()) + "\r\n" + length + "\r\n" + text},
        {"interim answers, one of them with a length of its own",
         "HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 103 Early Hints\r\nContent-Length: 0\r\nLink: </a>\r\n\r\n"
         "HTTP/1.1 200 OK\r\n"
             + length + "\r\n" + text},
        {"a field named like a status line", "HTTP/1.1 200 OK\r\nHTTP/x: y\r\n" + length + "\r\n" + text},
        {"a trailer named like a status line",
         "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n" + chunk(text) + "0\r\nHTTP/x: y\r\n\r\n"},
    };
    for (const auto &each : cases) {
        QTcpServer server;
        EXPECT_EQ(get(serve(server, each.answer)), text) << each.name;
    }
    // This is all that the client offers, which is why zstd and brotli count as failures in the
    // other tests.
    EXPECT_TRUE(received.contains("\r\nAccept-Encoding: gzip, deflate\r\n"));
}

TEST_F(NetworkHttpTest, AnAnswerCodedOverAndOverIsRefusedBeforeItIsDecoded)
{
    constexpr qint64 bound = qint64{2} << 20;
    const QByteArray body = "the whole body";
    // The cases that state a length state one byte more than they send, and the chunked one lacks
    // its closing chunk, so the client cannot take any of them for complete.
    const QByteArray fiveTimes = zstdLayers(5, body);
    const QByteArray once = zstdLayers(1, body);
    // None of them ends, so that whatever a decoder has set aside is still held while the heap is looked at.
    const struct {
        const char *name;
        QByteArray answer;
    } cases[] = {
        {"five content codings", "HTTP/1.1 200 OK\r\nContent-Encoding: zstd, zstd, zstd, zstd, zstd\r\nContent-Length: "
                                     + QByteArray::number(fiveTimes.size() + 1) + "\r\n\r\n" + fiveTimes},
        {"five transfer codings before the chunks",
         "HTTP/1.1 200 OK\r\nTransfer-Encoding: zstd, zstd, zstd, zstd, zstd, chunked\r\n\r\n" + chunk(fiveTimes)},
        {"one coding whose window is far larger than the bound",
         "HTTP/1.1 200 OK\r\nContent-Encoding: zstd\r\nContent-Length: " + QByteArray::number(once.size() + 1)
             + "\r\n\r\n" + once},
    };
    for (const auto &each : cases) {
        SCOPED_TRACE(each.name);
        FloodServer server([&each](const QByteArray &) { return FloodServer::Answer{each.answer}; });
        std::optional<HttpEngine::Outcome> outcome;
        // Belongs to one round and is declared after the outcome, so it is destroyed first: a
        // request still open is dropped before the variable that its handler writes to is gone.
        QObject requester;
        heapuse::Peak peak;
        http.engine().send(clock, {.url = QUrl(server.url("/picture")), .maxBodyBytes = bound, .longest = 1min},
                           &requester, [&outcome](const HttpEngine::Outcome &ended) { outcome = ended; });

        EXPECT_TRUE(waitUntil(
            [&] {
                peak.look();
                return outcome.has_value();
            },
            10s));
        EXPECT_EQ(outcome.value_or(HttpEngine::Outcome{}).failure, HttpEngine::Outcome::Failure::Other);
        // Staying under a single bound means that no decoder has set aside its window, which for
        // these bodies would be larger than the bound itself.
        EXPECT_LT(peak.bytes(), bound) << peak.bytes();
    }
}

TEST_F(NetworkHttpTest, AFailureSaysWhatTheAnswerDid)
{
    const QByteArray body = "the whole body";
    const QString codedOnce = u"The answer's body goes on after its coding ends, which the client does not take"_s;
    const QString headTooLong = u"The answer's head is too long"_s;
    // The descriptions are compared word for word, so rewording them in the engine means changing
    // them here too. The bodies would decode to something useful up to the point of failure, but
    // only the failure may be reported.
    const struct {
        QByteArray answer;
        QString description;
    } cases[] = {
        // A second member of gzip, and bytes after zlib's stream, which their decoders do not take.
        {codedResponse("gzip", gzipped(body) + gzipped(body)), codedOnce},
        {codedResponse("deflate", qCompress(body).sliced(4) + "more"), codedOnce},
        // Lines longer than libcurl holds of a head, before they come to the head's own bound.
        {"HTTP/1.1 200 OK\r\nX-Long: " + QByteArray(1 << 20, 'a') + "\r\nContent-Length: 3\r\n\r\nabc", headTooLong},
        {"HTTP/1.1 200 " + QByteArray(1 << 20, 'a') + "\r\nContent-Length: 3\r\n\r\nabc", headTooLong},
        // A length past the bound, which libcurl refuses from the head.
        {response("200 OK", QByteArray(Http::maxBodyBytes + 1, 'x')),
         u"The answer is longer than %1 bytes"_s.arg(Http::maxBodyBytes)},
    };
    for (const auto &each : cases) {
        SCOPED_TRACE(each.answer.left(60).toStdString());
        FloodServer server([&each](const QByteArray &) { return FloodServer::Answer{each.answer}; });
        std::optional<HttpEngine::Outcome> outcome;
        http.engine().send(clock, {.url = QUrl(server.url("/x")), .maxBodyBytes = Http::maxBodyBytes, .longest = 1min},
                           &context, [&outcome](const HttpEngine::Outcome &ended) { outcome = ended; });

        // Stops the test when no outcome came, since the next lines read it without asking.
        ASSERT_TRUE(waitUntil([&outcome] { return outcome.has_value(); }));
        EXPECT_EQ(outcome->failure, HttpEngine::Outcome::Failure::Other);
        EXPECT_EQ(outcome->description, each.description);
    }
}

TEST_F(NetworkHttpTest, ABodyIsBoundAsItIsDecoded)
{
    // Exactly the limit is taken, one byte more is refused, and so is a body of 64 MiB. Zeros
    // shrink to about a thousandth, so the length on the wire says little, and the limit has to be
    // applied to the decoded bytes as they come out.
    for (const qint64 decoded : {Http::maxBodyBytes, Http::maxBodyBytes + 1, qint64{64} << 20}) {
        SCOPED_TRACE(decoded);
        const QByteArray answer = compressedResponse(QByteArray(decoded, '\0'));
        FloodServer server([&answer](const QByteArray &) { return FloodServer::Answer{answer}; });
        const Outcome outcome = get(QUrl(server.url("/bomb")));
        EXPECT_EQ(outcome.has_value(), decoded <= Http::maxBodyBytes);
        EXPECT_EQ(outcome.value_or(QByteArray()).size(), decoded <= Http::maxBodyBytes ? decoded : 0);
    }
}

TEST_F(NetworkHttpTest, RefusesOtherSchemes)
{
    // get() also checks that these refusals arrive later through the event loop, as a network
    // failure would, and not inside the call.
    for (const char *address : {"file:///etc/hostname", "qrc:/locale/ru_RU/base.json", "data:,text", ""})
        EXPECT_FALSE(get(QUrl(address))) << address;
}

TEST_F(NetworkHttpTest, OnlyATrustedCertificateIsTaken)
{
    const QSslConfiguration configuration = selfSignedFor127001();
    // Without a key or certificate no handshake could succeed, and the refusal below would pass
    // for the wrong reason.
    ASSERT_FALSE(configuration.privateKey().isNull() || configuration.localCertificate().isNull());
    QSslServer server;
    server.setSslConfiguration(configuration);
    // serve() gives an http address, so the scheme is changed to match the TLS server behind the
    // same port.
    QUrl url = serve(server, response("200 OK", "secret"));
    url.setScheme("https");

    EXPECT_FALSE(get(url));
    // Not a byte of the request was read by the server: the certificate is judged before anything
    // is sent.
    EXPECT_EQ(received, "");

    const Trusting trusting(http.engine(), configuration);
    // The same server and address now work, so trust was the only thing that was lacking.
    EXPECT_EQ(get(url), "secret"_ba);
    EXPECT_TRUE(received.startsWith("GET /path HTTP/1.1\r\nHost: 127.0.0.1:"));
}

TEST_F(NetworkHttpTest, ATlsAnswerCutWithoutItsCloseIsRefused)
{
    const Trusting trusting(http.engine(), selfSignedFor127001());
    // A body that ends where its connection ends is one whatever its codings.
    const QByteArray body = "the whole body";
    // None of these heads states a length, so only the end of the connection ends the body. Over
    // TLS, a proper close is told apart from a cut, and only the close shows that the body is
    // whole.
    const struct {
        QByteArray head;
        QByteArray body;
    } cases[] = {
        {"HTTP/1.1 200 OK\r\n", body},
        {"HTTP/1.1 200 OK\r\nTransfer-Encoding: identity\r\n", body},
        {"HTTP/1.1 200 OK\r\nTransfer-Encoding: gzip\r\n", gzipped(body)},
        {"HTTP/1.0 200 OK\r\nConnection: keep-alive\r\n", body},
    };
    // Through an HTTPS proxy, the site's TLS runs inside the proxy's: one proxy closes its own as the site's ends, and
    // one keeps it open after the site has closed.
    ProxyServer ending([](const QByteArray &) { return QByteArray(); }, selfSignedFor127001());
    ProxyServer outlasting([](const QByteArray &) { return QByteArray(); }, selfSignedFor127001());
    outlasting.outlastServers();
    for (const auto &[head, sent] : cases) {
        SCOPED_TRACE(head.toStdString());
        const QByteArray toTheEnd = head + "\r\n" + sent;
        const FloodServer::Responder cut = [&toTheEnd](const QByteArray &) {
            return FloodServer::Answer{toTheEnd, FloodServer::Flow::Cut};
        };
        for (const bool throughAProxy : {false, true}) {
            SCOPED_TRACE(throughAProxy ? "through an HTTPS proxy" : "straight");
            std::optional<UsingProxy> named;
            // The site that closes properly is reached through the proxy that stays open, so the
            // client has to go by the site's close without waiting for the proxy's.
            if (throughAProxy)
                named.emplace(outlasting.address());
            QSslServer closing;
            closing.setSslConfiguration(selfSignedFor127001());
            QUrl url = serve(closing, toTheEnd);
            url.setScheme("https");
            EXPECT_EQ(get(url), body);

            // Now the site cuts and the proxy closes properly, and that close must not pass for
            // the site's. emplace() ends the earlier choice of proxy before it makes the new one.
            if (throughAProxy)
                named.emplace(ending.address());
            FloodServer cutting(cut, selfSignedFor127001());
            EXPECT_EQ(get(QUrl(cutting.url("/path"))), std::nullopt);
        }

        // A plain site's answer comes over the HTTPS proxy's TLS, which the proxy may close or cut.
        QSslServer closingProxy;
        closingProxy.setSslConfiguration(selfSignedFor127001());
        // The address returned is not needed: this server plays the proxy, and answers the request
        // for the other site itself.
        serve(closingProxy, toTheEnd);
        {
            const UsingProxy named("https://127.0.0.1:" + QByteArray::number(closingProxy.serverPort()));
            EXPECT_EQ(get(QUrl("http://site.example.test/path")), body) << "through a proxy that closes";
        }
        FloodServer cuttingProxy(cut, selfSignedFor127001());
        const UsingProxy named("https://127.0.0.1:" + QByteArray::number(cuttingProxy.port()));
        EXPECT_EQ(get(QUrl("http://site.example.test/path")), std::nullopt) << "through a proxy that cuts";
        EXPECT_TRUE(cuttingProxy.heads().value(0).startsWith("GET http://site.example.test/path HTTP/1.1\r\n"));
    }
    // Each proxy was used once for each of the four heads, which proves that the requests did not
    // go straight to the sites.
    EXPECT_EQ(outlasting.heads().size(), std::size(cases));
    EXPECT_EQ(ending.heads().size(), std::size(cases));
}

TEST_F(NetworkHttpTest, AnAnswerIsReadAsItsConnectionSpeaksWhateverItsStatusLineSays)
{
    const Trusting trusting(http.engine(), selfSignedFor127001());
    // A proxy that would agree to HTTP/2, which the client speaks to sites alone.
    QSslConfiguration offering = selfSignedFor127001();
    offering.setAllowedNextProtocols({QSslConfiguration::ALPNProtocolHTTP2, QSslConfiguration::NextProtocolHttp1_1});
    ProxyServer proxy([](const QByteArray &) { return QByteArray(); }, offering);
    const QByteArray body = "the whole body";
    // HTTP/2's status line over connections of HTTP/1.1, which libcurl would frame by its word.
    for (const QByteArray &answer : {"HTTP/2 200\r\n\r\n" + body, "HTTP/2 200\r\nContent-Length: 14\r\n\r\n" + body}) {
        SCOPED_TRACE(answer.toStdString());
        // In both answers the body arrives whole, and the second even states its right length, 14.
        // The refusals below thus come from the status line, which does not fit the connection.
        const FloodServer::Responder cut = [&answer](const QByteArray &) {
            return FloodServer::Answer{answer, FloodServer::Flow::Cut};
        };
        FloodServer plain(cut);
        FloodServer secure(cut, selfSignedFor127001());
        FloodServer secureProxy(cut, offering);
        QSslServer closing;
        closing.setSslConfiguration(selfSignedFor127001());
        QUrl closingUrl = serve(closing, answer);
        closingUrl.setScheme("https");

        EXPECT_EQ(get(QUrl(plain.url("/path"))), std::nullopt) << "in the clear";
        EXPECT_EQ(get(QUrl(secure.url("/path"))), std::nullopt) << "over TLS that is cut";
        // The connection is closed properly here, so a cut cannot be what the client objects to.
        EXPECT_EQ(get(closingUrl), std::nullopt) << "over TLS that closes";
        {
            const UsingProxy named(proxy.address());
            EXPECT_EQ(get(QUrl(secure.url("/path"))), std::nullopt) << "through an HTTPS proxy";
        }
        const UsingProxy named("https://127.0.0.1:" + QByteArray::number(secureProxy.port()));
        EXPECT_EQ(get(QUrl("http://site.example.test/path")), std::nullopt) << "a plain site through an HTTPS proxy";
        // The request did reach the proxy, so the failure is about its answer and not about
        // connecting.
        EXPECT_EQ(secureProxy.heads().size(), 1);
    }
    // One tunnel for each of the two answers.
    EXPECT_EQ(proxy.heads().size(), 2);
}

TEST_F(NetworkHttpTest, GoesThroughTheProxyThatTheEnvironmentNames)
{
    const Trusting trusting(http.engine(), selfSignedFor127001());
    // The two bodies tell who answered: the proxy replies to plain requests itself, but passes on
    // what comes through a tunnel.
    ProxyServer proxy([](const QByteArray &) { return response("200 OK", "from the proxy"); });
    FloodServer server([](const QByteArray &) { return FloodServer::Answer{response("200 OK", "from the server")}; },
                       selfSignedFor127001());
    const QByteArray authority = "127.0.0.1:" + QByteArray::number(server.port());
    {
        const UsingProxy named(proxy.address());
        EXPECT_EQ(get(QUrl("http://" + authority + "/path?x=1")), "from the proxy"_ba);
        EXPECT_EQ(get(QUrl(server.url("/path"))), "from the server"_ba);
    }
    ASSERT_EQ(proxy.heads().size(), 2);
    // A proxy is sent the full address, query included, where a site would get just the path.
    EXPECT_TRUE(proxy.heads()[0].startsWith("GET http://" + authority + "/path?x=1 HTTP/1.1\r\n"));
    EXPECT_TRUE(proxy.heads()[1].startsWith("CONNECT " + authority + " HTTP/1.1\r\n"));
    // Only the request through the tunnel came here; the plain one ended at the proxy.
    EXPECT_EQ(server.heads().size(), 1);

    {
        // The second argument lists hosts to be reached directly, so the proxy's count stays at 2.
        const UsingProxy bypassed(proxy.address(), "127.0.0.1");
        EXPECT_EQ(get(QUrl(server.url("/path"))), "from the server"_ba);
        EXPECT_EQ(proxy.heads().size(), 2);
    }

    // The application's own proxy comes before the environment's.
    const QUrl proxyAddress(QString::fromLatin1(proxy.address()));
    QNetworkProxy::setApplicationProxy({QNetworkProxy::HttpProxy, proxyAddress.host(), quint16(proxyAddress.port())});
    EXPECT_EQ(get(QUrl("http://" + authority + "/elsewhere")), "from the proxy"_ba);
    // The application's proxy holds for the whole process, and later tests would otherwise be sent
    // to a proxy that is gone.
    QNetworkProxy::setApplicationProxy({});
    EXPECT_TRUE(proxy.heads().last().startsWith("GET http://" + authority + "/elsewhere HTTP/1.1\r\n"));
}

TEST_F(NetworkHttpTest, ASlowButSteadyAnswerIsTakenHoweverLongItTakes)
{
    const qint64 bodyBytes = Http::maxBodyBytes;
    // Pieces of 64 KiB every 62 ms come to about 1 MiB a second.
    const QByteArray piece(64 << 10, 'x');
    // About a mebibyte a second.
    const FloodServer::Answer slow{"HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(bodyBytes) + "\r\n\r\n",
                                   FloodServer::Flow::Trickle,
                                   piece,
                                   piece.size(),
                                   62ms,
                                   bodyBytes};
    FloodServer server([&slow](const QByteArray &) { return slow; });
    http.get(QUrl(server.url("/picture")), &context, handler());
    // Minutes pass on a slower link, as long as the answer keeps coming.
    constexpr auto minutesOnASlowLink = 4min;
    // The jump must stay below the limit for a whole request, or the test would fail on that limit
    // and say nothing about slowness.
    static_assert(minutesOnASlowLink < NetworkHttp::longestRequest);
    // The clock may move only once the body is under way, so that the minutes pass during the
    // transfer and not before it.
    EXPECT_TRUE(waitUntil([&server] { return server.flooded() > 0; }));
    clock.advance(minutesOnASlowLink);

    EXPECT_EQ(onlyOutcome(60s).value_or(QByteArray()).size(), bodyBytes);
}

TEST_F(NetworkHttpTest, AnAnswerThatStallsIsGivenUp)
{
    // One byte every two seconds is progress, but far below the pace that is asked for; the whole
    // body would take more than two days.
    const FloodServer::Answer stalling{"HTTP/1.1 200 OK\r\nContent-Length: 100000\r\n\r\n", FloodServer::Flow::Trickle,
                                       "x", 1, 2s};
    FloodServer server([&stalling](const QByteArray &) { return stalling; });
    http.get(QUrl(server.url("/picture")), &context, handler());

    // The clock is not advanced, so the limit for a whole request plays no part: the pace is
    // measured in real time.
    EXPECT_EQ(onlyOutcome(NetworkHttp::Pace{}.window + 15s), std::nullopt);
    // Giving up has to close the connection too, not just report the failure.
    EXPECT_TRUE(waitUntil([&server] { return server.cutOff(); }));
}

TEST_F(NetworkHttpTest, APeerThatNeverGoesOnBeforeTheAnswerFreesItsPlaceWithinTheStallWindow)
{
    const Trusting trusting(http.engine(), selfSignedFor127001());
    // A window that the test can wait out; the platform's clock stands still, so nothing else ends a request.
    NetworkHttp hurried(clock, {.bytesPerSecond = 1024, .window = 2s});
    // Takes no part in the silence itself: it serves the one request in each round that gets past
    // the silent front.
    FloodServer site([](const QByteArray &) { return FloodServer::Answer{response("200 OK", "at last")}; },
                     selfSignedFor127001());
    ProxyServer proxy([](const QByteArray &) { return QByteArray(); });
    constexpr int places = HttpEngine::maxAnswersFromASite;
    for (const bool throughAProxy : {false, true}) {
        SCOPED_TRACE(throughAProxy ? "a proxy that never answers CONNECT" : "a site that never shakes hands");
        // Silent on every place that the site has, and the request after them waits for one of those.
        SilentFront front(places,
                          throughAProxy ? quint16(QUrl(QString::fromLatin1(proxy.address())).port()) : site.port());
        std::optional<UsingProxy> named;
        if (throughAProxy)
            named.emplace("http://127.0.0.1:" + QByteArray::number(front.port()));
        const QUrl url(throughAProxy ? site.url("/path") : u"https://127.0.0.1:%1/path"_s.arg(front.port()));
        // One request more than there are places. The first ones meet silence and fill every
        // place, and the last can start only when one of them is given up.
        for (int each = 0; each <= places; ++each)
            hurried.get(url, &context, handler());

        ASSERT_TRUE(waitUntil([this] { return outcomes.size() == places + 1; }));
        // All those that met silence fail, and the one that waited is answered over a connection
        // of its own, which makes places + 1 in all.
        EXPECT_EQ(std::count(outcomes.begin(), outcomes.end(), std::nullopt), places);
        EXPECT_EQ(std::count(outcomes.begin(), outcomes.end(), "at last"_ba), 1);
        EXPECT_EQ(front.connections(), places + 1);
        // onlyOutcome() is not used in this loop, so the list is emptied by hand for the next
        // round.
        outcomes.clear();
    }
    // One request from each round, the second through the tunnel.
    EXPECT_EQ(site.heads().size(), 2);

    // Nor a connection that the site's system never completes.
    const FullBacklog full;
    // The stall window has to cover connecting too, since no byte ever moves on this connection.
    hurried.get(QUrl(u"http://127.0.0.1:%1/path"_s.arg(full.port())), &context, handler());
    EXPECT_EQ(onlyOutcome(), std::nullopt);
}

TEST_F(NetworkHttpTest, ARequestEndsSilentlyWithItsContext)
{
    QTcpServer server;
    const QUrl url = serve(server, response("200 OK", "body"));
    {
        QObject shortLived;
        // One request that could succeed and one whose scheme is refused: the second shows that
        // even an outcome known at once is dropped with its context.
        http.get(url, &shortLived, [](const Outcome &) { FAIL(); });
        http.get(QUrl("ftp://127.0.0.1"), &shortLived, [](const Outcome &) { FAIL(); });
    }

    // Runs the event loop after the context is gone, so that a handler that was still to be called
    // would fail the test here.
    EXPECT_EQ(get(url), "body"_ba);
}

TEST_F(NetworkHttpTest, AnAnswerPastItsBoundOrItsTimeIsCutOff)
{
    using Flow = FloodServer::Flow;
    const QByteArray ok = "HTTP/1.1 200 OK\r\n";
    // States one byte more than is allowed, so the head alone is enough to refuse it.
    const QByteArray overLong = ok + "Content-Length: " + QByteArray::number(Http::maxBodyBytes + 1) + "\r\n\r\n";
    const QByteArray chunked = ok + "Transfer-Encoding: chunked\r\n\r\n";
    const QByteArray piece(64 << 10, 'x');
    // The cases that flood have to be ended by their size, with the clock standing still; those
    // that trickle would take far too long to reach it and have to be ended by time.
    const struct {
        const char *name;
        FloodServer::Answer answer;
    } cases[] = {
        {"endless chunks", endlessChunks()},
        {"longer than it says", {overLong, Flow::Flood, piece}},
        {"too long, up to the end", {ok + "\r\n", Flow::Flood, piece}},
        {"chunks that trickle", {chunked, Flow::Trickle, "1\r\nx\r\n"}},
        {"a body that trickles", {ok + "Content-Length: 100000\r\n\r\n", Flow::Trickle, "x"}},
    };
    // The system's socket buffers on both ends, which the client does not hold.
    constexpr qint64 slackBytes = qint64{2} << 20;
    const Trusting trusting(http.engine(), selfSignedFor127001());
    for (const bool overTls : {false, true}) {
        for (const auto &each : cases) {
            const FloodServer::Answer &answer = each.answer;
            SCOPED_TRACE(std::string(each.name) + (overTls ? " over TLS" : ""));
            FloodServer server([&answer](const QByteArray &) { return answer; },
                               overTls ? selfSignedFor127001() : QSslConfiguration());
            http.get(QUrl(server.url("/picture")), &context, handler());
            if (answer.flow == Flow::Trickle) {
                // Every byte comes well within any silence that a transfer might be allowed.
                EXPECT_FALSE(waitUntil([this] { return !outcomes.empty(); }, 300ms));
                // The limit is reached at once by moving the clock, after a short real wait has
                // shown that the request was still running.
                clock.advance(NetworkHttp::longestRequest);
            }
            EXPECT_EQ(onlyOutcome(), std::nullopt);
            EXPECT_TRUE(waitUntil([&server] { return server.cutOff(); }));
            // Bounds what the server could send, and so shows that the client stopped reading near
            // the limit instead of taking everything and then refusing it.
            EXPECT_LE(server.flooded(), Http::maxBodyBytes + slackBytes);
        }
    }
}

TEST_F(NetworkHttpTest, AServerGetsAFewRequestsAtATimeAndTheOthersWait)
{
    FloodServer server([](const QByteArray &) {
        return FloodServer::Answer{"HTTP/1.1 200 OK\r\nContent-Length: 1000\r\n\r\n", FloodServer::Flow::Trickle, "x"};
    });
    constexpr int requests = 20;
    for (int each = 0; each < requests; ++each)
        http.get(QUrl(server.url("/picture")), &context, handler());

    // A full second is allowed for a seventh connection to appear; the exact count after it shows
    // that all six places are used.
    EXPECT_FALSE(waitUntil([&server] { return server.connections() > 6; }, 1s));
    EXPECT_EQ(server.connections(), 6);
    // The answers would trickle on far longer than the test can wait. One jump of the clock has to
    // bring all twenty requests to an outcome, including the fourteen that had no connection yet.
    clock.advance(NetworkHttp::longestRequest);
    EXPECT_TRUE(waitUntil([this] { return outcomes.size() == requests; }));
}

TEST_F(NetworkHttpTest, ASiteGetsAFewRequestsAtATimeOverHttp2Too)
{
    // The ports of nginx are fixed, so the test runs itself again inside a network of its own,
    // where nothing else can hold them.
    if (!PrivateNetwork::isInside())
        return PrivateNetwork::rerunCurrentTest();
    // Each answer takes about two seconds, and the front counts the streams that the engine has open meanwhile.
    const Nginx nginx({{u"picture"_s, QByteArray(2000, 'x')}});
    Http2Front front(Nginx::clearPort);
    const Trusting trusting(http.engine(), selfSignedFor127001());
    constexpr int requests = 20;
    for (int each = 0; each < requests; ++each)
        http.get(QUrl(front.url(u"/picture"_s)), &context, handler());

    // The answers are slowed on purpose and come in batches, hence the long wait in real time.
    ASSERT_TRUE(waitUntil([this] { return outcomes.size() == requests; }, 2min));
    for (const Outcome &outcome : outcomes)
        EXPECT_EQ(outcome.value_or(QByteArray()).size(), 2000);
    EXPECT_EQ(front.opened(), requests);
    // Equality checks both sides: never more streams than allowed, and as many as allowed when
    // there is work for them.
    EXPECT_EQ(front.mostUnderWay(), HttpEngine::maxAnswersFromASite);
}

TEST_F(NetworkHttpTest, OverHttp2TooAnAnswerIsCodedOnceAtMost)
{
    if (!PrivateNetwork::isInside())
        return PrivateNetwork::rerunCurrentTest();
    const QByteArray body = "the whole body";
    // The files are already coded, and the locations only add the field that says so. A single
    // coding is decoded, while five are refused over HTTP/2 just as over HTTP/1.1.
    const Nginx nginx({{u"once"_s, gzipped(body)}, {u"five"_s, zstdLayers(5, body)}},
                      "location = /once { add_header Content-Encoding gzip; }\n"
                      "location = /five { add_header Content-Encoding \"zstd, zstd, zstd, zstd, zstd\"; }");
    const Trusting trusting(http.engine(), selfSignedFor127001());

    EXPECT_EQ(get(Nginx::url(u"/once"_s)), body);
    EXPECT_EQ(get(Nginx::url(u"/five"_s)), std::nullopt);
}

TEST_F(NetworkHttpTest, AnHttp2StreamWithoutALengthIsTakenThoughItsConnectionStaysOpen)
{
    if (!PrivateNetwork::isInside())
        return PrivateNetwork::rerunCurrentTest();
    // nginx compresses the file as it sends it, and so states no length; the stream's last frame ends the answer.
    const QByteArray body = "the whole body";
    // By default nginx compresses neither this content type nor a body as short as 14 bytes, and
    // either would be sent with a length.
    const Nginx nginx({{u"unsized"_s, body}}, "location = /unsized { gzip on; gzip_types *; gzip_min_length 1; }");
    const Trusting trusting(http.engine(), selfSignedFor127001());
    EXPECT_EQ(get(Nginx::url(u"/unsized"_s)), body);

    // Through a proxy's tunnel, the site's own TLS says what the connection speaks, inside an HTTPS proxy's too.
    for (const QSslConfiguration &tls : {QSslConfiguration(), selfSignedFor127001()}) {
        ProxyServer proxy([](const QByteArray &) { return QByteArray(); }, tls);
        const UsingProxy named(proxy.address());
        EXPECT_EQ(get(Nginx::url(u"/unsized"_s)), body) << proxy.address().toStdString();
        // The tunnel was really used, so HTTP/2 was agreed with the site through it.
        EXPECT_TRUE(proxy.heads().value(0).startsWith("CONNECT 127.0.0.1:"));
    }
}

TEST_F(NetworkHttpTest, NeverFollowsARedirectFromHttpsToHttp)
{
    const Trusting trusting(http.engine(), selfSignedFor127001());
    FloodServer plain([](const QByteArray &) { return FloodServer::Answer{response("200 OK", "in the clear")}; });
    FloodServer secure(
        [&plain](const QByteArray &) {
            // The address of the plain server can be read here because that server was made first
            // and is listening already.
            return FloodServer::Answer{"HTTP/1.1 302 Found\r\nLocation: " + plain.url("/x").toLatin1()
                                       + "\r\nContent-Length: 0\r\n\r\n"};
        },
        selfSignedFor127001());

    EXPECT_EQ(get(QUrl(secure.url("/form"))), std::nullopt);
    // The redirect was refused before anything was sent in the clear, not after the answer came.
    EXPECT_TRUE(plain.heads().isEmpty());
}

TEST_F(NetworkHttpTest, FollowsAFewRedirects)
{
    const auto redirect = [](const QByteArray &to) {
        return FloodServer::Answer{"HTTP/1.1 303 See Other\r\nLocation: " + to + "\r\nContent-Length: 0\r\n\r\n"};
    };
    // The handler uses the server that is being made here, which works because it runs only when a
    // request arrives.
    FloodServer server([&](const QByteArray &head) {
        if (head.startsWith("POST /form "))
            return redirect("/moved?x=1");
        // A 303 turns the form's POST into a GET. The match on method and query means that a
        // redirect followed otherwise would get the 404 below.
        if (head.startsWith("GET /moved?x=1 "))
            return FloodServer::Answer{response("200 OK", "there")};
        // Each answer leads to a new address, since the number grows with every request, so only a
        // count of redirects can end the chain.
        if (head.startsWith("GET /loop/"))
            return redirect("/loop/" + QByteArray::number(server.heads().size()));
        return FloodServer::Answer{response("404 Not Found", "")};
    });

    http.post(QUrl(server.url("/form")), {{"a", "b"}}, &context, handler());
    EXPECT_EQ(onlyOutcome(), "there"_ba);
    EXPECT_FALSE(get(QUrl(server.url("/loop/0"))));
    // Two requests for the form and its target, then at most six for the loop: the first and five
    // redirects.
    EXPECT_LE(server.heads().size(), 2 + 6);
}
