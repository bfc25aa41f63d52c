// A money log of 10,000 lines in the log viewer, from the collector's answer to the painted frame. The window is drawn
// in software.

#include "Frames.h"
#include "economy/log/LogTest.h"
#include "economy/log/PopUpLog.h"

namespace {

constexpr int lineCount = 10'000;
constexpr int userCount = 500;

/// The application's window with the viewer in it, and a log in which every other action is named by its old phrase.
class Viewer : public LogTest
{
public:
    Viewer()
    {
        signInAsAdmin();
        window().resize({1280, 800});

        QStringList lines;
        for (int number = 0; number < lineCount; ++number) {
            const QString nick = u"Зритель %1"_s.arg(number % userCount);
            m_users.set(records::idOf(nick), records::user(nick));
            lines.append(u"%1\t%2\t320\t1500\t3\t1\t%3 u.%4\t-500\t25"_s.arg(stamp.toLongLong() - number * 60'000LL)
                             .arg(number)
                             .arg(number % 2 == 0 ? u"{37}"_s : u"ban"_s, records::idOf(nick)));
        }
        m_body = lines.join(u"\r\n"_s).toUtf8();
    }

    using LogTest::window;

    void waitForTheLog()
    {
        popuper().hideAll();
        open<PopUpLog>();
        grantTicket();
        window().settle();
    }

    void receiveTheLog()
    {
        platform.http().requests.back().answer(m_body);
        server().reply(u"getChatUsers"_s, m_users);
        window().settle();
    }

private:
    void TestBody() override {}

    QByteArray m_body;
    Value m_users;
};

void firstScreenOfAMoneyLog(benchmark::State &state)
{
    Viewer viewer;
    for ([[maybe_unused]] auto iteration : state) {
        state.PauseTiming();
        viewer.waitForTheLog();
        state.ResumeTiming();
        viewer.receiveTheLog();
    }
    if (!viewer.window().property("tArea", "visibleText").toString().contains("Зритель 1"))
        state.SkipWithError("The log is not on the screen");
}

void frameWhileScrollingAMoneyLog(benchmark::State &state)
{
    Viewer viewer;
    viewer.waitForTheLog();
    viewer.receiveTheLog();
    measureScrolling(state, viewer.window());
}

BENCHMARK(firstScreenOfAMoneyLog)->Iterations(20);
BENCHMARK(frameWhileScrollingAMoneyLog)->Iterations(1000);

} // namespace

int main(int argc, char *argv[])
{
    return runOffscreen(argc, argv);
}
