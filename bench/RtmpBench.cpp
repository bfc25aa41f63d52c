/*
 * Times two paths of the RTMP code without a socket: a batch of encrypted calls from received
 * bytes to the handler, and the decoding of one large AMF record. For the first, a client and a
 * server link each sit on a transport in memory, and the benchmark carries bytes between them by
 * hand, taking what one side wrote and feeding it to the other. The handshake has to be carried
 * across this way before any message is sent.
 */
#include "rtmp/Link.h"
#include "rtmp/amf/Amf.h"
#include "rtmp/handshake/ClientHandshake.h"
#include "rtmpserver/ServerHandshake.h"

#include <benchmark/benchmark.h>

using namespace rtmp;

namespace {

/// Keeps what is written, and receives what it is fed in pieces the size of a TCP segment.
class MemoryTransport final : public Transport
{
public:
    void write(const QByteArray &bytes) override { m_written.append(bytes); }
    qint64 backlog() const override { return m_written.size(); }
    void finish() override {}

    // Empties the buffer as it hands it over, so that no byte is delivered twice.
    QByteArray takeWritten() { return std::exchange(m_written, {}); }

    void feed(const QByteArray &bytes)
    {
        // 3000 bytes arrive as pieces of 1460, 1460 and 80, since mid() stops at the end; empty
        // input emits nothing.
        constexpr qsizetype segmentSize = 1460;
        for (qsizetype position = 0; position < bytes.size(); position += segmentSize)
            Q_EMIT received(bytes.mid(position, segmentSize));
    }

private:
    QByteArray m_written;
};

struct Side {
    explicit Side(std::unique_ptr<Handshake> handshake)
    {
        auto owned = std::make_unique<MemoryTransport>();
        // The link takes ownership in the next step, so this plain pointer is kept first and must
        // not be used after the link is gone.
        transport = owned.get();
        link = std::make_shared<Link>(std::move(owned), std::move(handshake));
    }

    MemoryTransport *transport;
    std::shared_ptr<Link> link;
};

Value user(int number)
{
    return Value::record({
        {"id", QString::number(number).rightJustified(32, u'0')},
        {"cameraName", "Василиса Премудрая"},
        {"admin", false},
        {"money", 1250},
        {"online", true},
        {"fame", 4800},
        {"myrecs", 12},
        {"recs", 3},
        {"vipTime", 1.7e12},
        {"vipDuration", 2.592e9},
        {"channelId", "17"},
        {"sex", true},
    });
}

/// From encrypted bytes, in chunks of the smallest usual size, to the handler of each call.
void chatMessageCallbacks(benchmark::State &state)
{
    constexpr int batchSize = 1000;

    Side client(std::make_unique<ClientHandshake>(true));
    Side server(std::make_unique<ServerHandshake>());
    // Each side writes its next part only after it has been fed the other's, so these three
    // handovers can't be reordered.
    server.transport->feed(client.transport->takeWritten());
    client.transport->feed(server.transport->takeWritten());
    server.transport->feed(client.transport->takeWritten());

    qint64 callbacks = 0;
    const CallHandler handler = [&callbacks](const QString &, const Value &arguments) {
        // Counts a call only if the nested field came through intact: 4800 is the fame that user()
        // sets.
        callbacks += arguments[1]["from"]["fame"].toInt() == 4800;
        return Value();
    };
    QObject::connect(client.link.get(), &Link::commandReceived,
                     [&](const Command &command) { client.link->answer(command, handler); });

    const Value line = Value::record({{"id", 81234},
                                      {"type", 0},
                                      {"text", "Добрый вечер! Кто-нибудь знает, во сколько начнётся второй тайм?"},
                                      {"time", 1.7e12},
                                      {"from", user(7)}});
    const Message message = Command{"addMessage", Value::list({"17", line})}.toMessage();

    for ([[maybe_unused]] const auto iteration : state) {
        state.PauseTiming();
        for (int index = 0; index < batchSize; ++index)
            server.link->send(message);
        // Taken while the clock is paused, so the server's work of sending isn't timed, only the
        // client's receiving.
        const QByteArray bytes = server.transport->takeWritten();
        state.ResumeTiming();
        client.transport->feed(bytes);
    }
    // No event loop runs here, so each call has to reach the handler within feed(). Three
    // iterations must give 3000 callbacks.
    if (!client.link->isEncrypted() || callbacks != state.iterations() * batchSize)
        state.SkipWithError("Not every call arrived encrypted and whole");
    state.SetItemsProcessed(callbacks);
    state.SetBytesProcessed(callbacks * message.payload.size());
}

/// A room's members arrive as one record keyed by user id.
void decodeRoomMembers(benchmark::State &state)
{
    Value members;
    for (int number = 0; number < state.range(); ++number)
        members.set(user(number)["id"].toText(), user(number));
    const QByteArray bytes = amf::encode({members});

    for ([[maybe_unused]] const auto iteration : state)
        benchmark::DoNotOptimize(amf::decode(bytes).value());
    // Counts users rather than records: with an argument of 500, each iteration adds 500 items.
    state.SetItemsProcessed(state.iterations() * state.range());
}

BENCHMARK(chatMessageCallbacks)->Unit(benchmark::kMillisecond);
BENCHMARK(decodeRoomMembers)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
