// Long lists of letters and friends, from the server's reply to the painted frame. The window is drawn in software.

#include "Frames.h"
#include "profile/ProfileTest.h"

namespace {

constexpr int rowCount = 5'000;

/// A list of the own profile: its tab, the call that fills it, and the record of one of its rows.
struct List {
    const char *tab;
    const char *call;
    Value (*row)(int number);
};

Value friendRow(int number)
{
    return records::user(u"Зритель %1"_s.arg(number), {{"online", number % 3 == 0}});
}

Value letterRow(int number)
{
    return Value::record(
        {{"user", friendRow(number)}, {"title", "Вечером на Первом"}, {"ts", records::serverTime - number * 6e4}});
}

constexpr List friends{"friends", "getFriends", friendRow};
constexpr List letters{"mails", "getNewMails", letterRow};

class Profile : public ProfileTest
{
public:
    explicit Profile(const List &list)
        : m_list(list)
    {
        for (int row = 0; row < rowCount; ++row)
            m_reply.set(QString::number(row), list.row(row * 7919 % rowCount)); // in no order
        window().resize({1280, 800});
        reopen();
    }

    using ProfileTest::window;

    void reopen()
    {
        popuper().hideAll();
        flushEvents();
        openProfile();
        window().settle();
    }

    void showList()
    {
        current<PopUpMeUserInfo>()->setSelected(m_list.tab);
        server().reply(m_list.call, m_reply);
        window().settle();
    }

private:
    void TestBody() override {}

    List m_list;
    Value m_reply;
};

void open5000(benchmark::State &state, const List &list)
{
    Profile profile(list);
    for ([[maybe_unused]] auto iteration : state) {
        profile.showList();
        state.PauseTiming();
        profile.reopen();
        state.ResumeTiming();
    }
}

void frameWhileScrolling5000(benchmark::State &state, const List &list)
{
    Profile profile(list);
    profile.showList();
    QQuickItem *view = profile.window().find("list");
    measureFrames(state, [&] {
        view->setProperty("contentY", view->property("contentY").toReal() + 60);
        profile.window().settle();
    });
}

BENCHMARK_CAPTURE(open5000, letters, letters);
BENCHMARK_CAPTURE(open5000, friends, friends);
BENCHMARK_CAPTURE(frameWhileScrolling5000, letters, letters)->Iterations(1000);
BENCHMARK_CAPTURE(frameWhileScrolling5000, friends, friends)->Iterations(1000);

} // namespace

int main(int argc, char *argv[])
{
    return runOffscreen(argc, argv);
}
