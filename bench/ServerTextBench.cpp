// What a hostile server's longest texts and largest lists cost the real window, from the message's bytes through the
// decoder and the callback to the drawn frame. The window is drawn in software.

#include "Frames.h"
#include "app_support/ChatTest.h"
#include "chat/menu/UserPopups.h"
#include "profile/admin/PopUpUserEdit.h"
#include "profile/admin/QXPopUpUserInfo.h"
#include "profile/mail/QXpopUpReadMail.h"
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

/// The longest text that a decoder keeps.
const QString longest(32'767, u'я');

/// A message may refer to one value many times at little cost, and the decoder shares it.
Value referencesToOneText()
{
    return Value::list(ValueList(10'000, QString(3'000, u'ж')));
}

Value recordOf960FieldsOfOneText()
{
    Value record = Value::record();
    for (int field = 0; field < 960; ++field)
        record.set(u"f%1"_s.arg(field, 3, 10, QChar(u'0')), longest);
    return record;
}

/// An administrator's window, on the channel grid, to which the test speaks as the server.
class Administering : public ChatTest
{
public:
    Administering()
    {
        signInAsAdmin();
        init.extra.set(u"tvchannels"_s, Value::record({{"1", records::channel(QString(500, u'т'))}}));
        sendInit();
        window().resize({1280, 800});
        window().settle();
    }

    using AppTest::server;
    using AppTest::window;

    template <typename Popup>
    void open()
    {
        popuper().hideAll();
        flushEvents();
        showWithUserId<Popup>(user(u"Борис"_s));
        window().settle();
    }

    void openLetter()
    {
        popuper().hideAll();
        flushEvents();
        popuper().show(makeShared<QXpopUpReadMail>());
        window().settle();
    }

    void openRoom() { ChatTest::openRoom(u"-1"_s); }
    void say(const QString &text, records::Fields fields = {}) { ChatTest::say(u"-1"_s, text, std::move(fields)); }

private:
    void TestBody() override {}
};

/// From the server's reply to the drawn popup.
template <class Popup>
void hostileReply(benchmark::State &state, const QString &call, const Value &reply)
{
    Administering admin;
    const double before = residentMegabytes();
    for ([[maybe_unused]] auto iteration : state) {
        state.PauseTiming();
        admin.open<Popup>();
        state.ResumeTiming();
        admin.server().reply(call, reply);
        admin.window().settle();
    }
    state.counters["growth_MB"] = residentMegabytes() - before;
}

void hostileUserInfo(benchmark::State &state, Value (*record)())
{
    hostileReply<QXPopUpUserInfo>(state, u"getUserInfo"_s, Value::record({{"user", record()}}));
}

void hostileUserForEdit(benchmark::State &state)
{
    hostileReply<PopUpUserEdit>(
        state, u"getUserForEdit"_s,
        Value::record({{"about", longest}, {"tags", referencesToOneText()}, {"nick", "Борис"}}));
}

/// A chat line that names its sender of a hundred characters 333 times, and one that links 400 times to a channel of
/// a 500-character title, into the room shown.
void hostileChatLinesOfManyNamesAndLinks(benchmark::State &state)
{
    Administering admin;
    admin.openRoom();
    admin.window().settle();
    const Value sender = records::user(QString(100, u'н'));
    const double before = residentMegabytes();
    for ([[maybe_unused]] auto iteration : state) {
        admin.say(u"%from%"_s.repeated(333), {{"from", sender}, {"msgType", QXChatMessage::MSG_SYSTEM}});
        admin.say(u"в*c1*"_s.repeated(400));
        admin.window().settle();
    }
    state.counters["growth_MB"] = residentMegabytes() - before;
}

/// A letter of 3,333 lines that each link to a channel of a 500-character title.
void hostileLetterOfLinks(benchmark::State &state)
{
    Administering admin;
    const QString body = u"в*c1*\n"_s.repeated(3'333);
    const double before = residentMegabytes();
    for ([[maybe_unused]] auto iteration : state) {
        state.PauseTiming();
        admin.openLetter();
        state.ResumeTiming();
        admin.server().reply(u"getMailBody"_s, body);
        admin.window().settle();
    }
    state.counters["growth_MB"] = residentMegabytes() - before;
}

BENCHMARK(hostileShowTitleAndNickOf16Megabytes)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(hostileUserInfo, of960FieldsOfOneText, recordOf960FieldsOfOneText)->Iterations(3)->UseRealTime();
BENCHMARK_CAPTURE(hostileUserInfo, ofAListOf10000References,
                  [] {
                      return Value::record({{"tags", referencesToOneText()}});
                  })
    ->Iterations(3)
    ->UseRealTime();
BENCHMARK(hostileUserForEdit)->Iterations(3)->UseRealTime();
BENCHMARK(hostileChatLinesOfManyNamesAndLinks)->Iterations(50)->UseRealTime();
BENCHMARK(hostileLetterOfLinks)->Iterations(3)->UseRealTime();
BENCHMARK(decodingARoomOf100000Users)->Unit(benchmark::kMillisecond);
BENCHMARK(roomOf100000Users)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char *argv[])
{
    return runOffscreen(argc, argv);
}
