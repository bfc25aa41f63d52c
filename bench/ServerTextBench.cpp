// What a hostile server's longest texts and largest lists cost the real window, from the message's bytes through the
// decoder and the callback to the drawn frame. The window is drawn in software.

#include "Frames.h"
#include "app_support/ChatTest.h"
#include "rtmp/Command.h"

#include <QFile>

#include <unistd.h>

namespace {

/// As long as one message of the link can carry.
constexpr qsizetype hostileBytes = 16'000'000;
constexpr int crowd = 100'000;

/// The application's window, watching channel 1 with its room shown, to which the test speaks as the server.
class Watching : public ChatTest
{
public:
    Watching()
    {
        signIn();
        app().play(u"1"_s);
        openRoom("1");
        window().settle();
    }

    using AppTest::myId;

    /// The server's call as it comes off the wire, to be read as the link reads it.
    static rtmp::Message wireForm(const QString &callback, const ValueList &arguments)
    {
        return rtmp::Command{callback, Value::list(arguments)}.toMessage();
    }

    void receive(const rtmp::Message &message)
    {
        const rtmp::Command command = rtmp::Command::fromMessage(message);
        server().sendList(command.name, command.arguments);
        advance(100ms);
        window().settle();
    }

private:
    void TestBody() override {}
};

double residentMegabytes()
{
    QFile statm("/proc/self/statm");
    if (!statm.open(QIODevice::ReadOnly))
        return qQNaN();
    return statm.readAll().split(' ').value(1).toDouble() * double(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

void hostileShowTitleAndNickOf16Megabytes(benchmark::State &state)
{
    Watching watching;
    const QString text(hostileBytes, u'a');
    const rtmp::Message show = Watching::wireForm(u"startShow"_s, {text, "1"});
    const rtmp::Message nick = Watching::wireForm(u"onChangeNick"_s, {watching.myId, text, 100});
    const double before = residentMegabytes();
    for ([[maybe_unused]] auto iteration : state) {
        watching.receive(show);
        watching.receive(nick);
    }
    state.counters["growth_MB"] = residentMegabytes() - before;
}

rtmp::Message roomOf(int userCount)
{
    Value users = Value::record();
    for (int number = 0; number < userCount; ++number) {
        const Value user = records::user(u"Зритель %1"_s.arg(number));
        users.set(user["id"].toText(), user);
    }
    const Value room = Value::record({{"id", "1"}, {"clientsCount", userCount}, {"history", Value::list()}});
    return Watching::wireForm(u"addChatRoom"_s, {room, users});
}

/// Only the reading of the message, which reads every member whatever is kept.
void decodingARoomOf100000Users(benchmark::State &state)
{
    const rtmp::Message message = roomOf(crowd);
    for ([[maybe_unused]] auto iteration : state)
        benchmark::DoNotOptimize(rtmp::Command::fromMessage(message));
}

void roomOf100000Users(benchmark::State &state)
{
    Watching watching;
    const rtmp::Message message = roomOf(crowd);
    const double before = residentMegabytes();
    for ([[maybe_unused]] auto iteration : state)
        watching.receive(message);
    state.counters["growth_MB"] = residentMegabytes() - before;
}

BENCHMARK(hostileShowTitleAndNickOf16Megabytes)->Unit(benchmark::kMillisecond);
BENCHMARK(decodingARoomOf100000Users)->Unit(benchmark::kMillisecond);
BENCHMARK(roomOf100000Users)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char *argv[])
{
    return runOffscreen(argc, argv);
}
