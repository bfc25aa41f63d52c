// The chat and its rich text, from the server's call to the painted frame. The window is drawn in software.

#include "Frames.h"
#include "app_support/ChatTest.h"

#include <QFile>

#include <unistd.h>

namespace {

/// The panel at its largest, on an upright tablet, and a page that fills a tablet.
constexpr QSize panelSize(800, 512);
constexpr QSize pageSize(1280, 800);

/// The application with the chat panel in a window, and a room in it.
class Chat : public ChatTest
{
public:
    Chat()
    {
        signIn();
        openRoom("-1");
        m_window.resize(panelSize);
        m_window.load("QXChatView { chat: QX.chat }");
        drawFrame(100ms);
    }

    using ChatTest::openRoom;
    using ChatTest::say;

    void sayLines(int count)
    {
        for (int line = 0; line < count; ++line)
            say("-1", u"Строка %1: обычная реплика зрителя *smile* о том, что идёт на *c2*"_s.arg(++m_lineCount));
    }

    void drawFrame(std::chrono::milliseconds passed)
    {
        advance(passed);
        m_window.settle();
    }

private:
    void TestBody() override {}

    TestWindow m_window;
    int m_lineCount = 0;
};

/// A long text in a view of its own, as a log is shown.
struct Page {
    Page()
    {
        window.resize(pageSize);
        window.load("RichTextView { ground: Theme.page }", {{"flow", QVariant::fromValue(&flow)}});
    }

    void fill(int lineCount)
    {
        std::vector<RichParagraph> lines(lineCount);
        for (int number = 0; RichParagraph & line : lines) {
            line.addSpan("05.03 09:07 ", 0x000000);
            line.addPicture("point_18x18", 5);
            line.addSpan(u" %1 "_s.arg(++number), 0xB23F00);
            line.addLink({{{"Борис", 0x00CCFF}}});
            line.addSpan(" дарит подарок", 0x000000);
        }
        flow.assign(std::move(lines));
        window.settle();
    }

    TestPlatform platform;
    RichFlow flow;
    TestWindow window;
};

double residentMegabytes()
{
    QFile statm("/proc/self/statm");
    if (!statm.open(QIODevice::ReadOnly))
        return qQNaN();
    return statm.readAll().split(' ').value(1).toDouble() * double(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

void memoryFrom1000To100000Lines(benchmark::State &state)
{
    Chat chat;
    const auto residentAfter = [&chat](int lineCount) {
        for (int said = 0; said < lineCount; said += 100) {
            chat.sayLines(100);
            chat.drawFrame(100ms);
        }
        return residentMegabytes();
    };
    for ([[maybe_unused]] auto iteration : state) {
        const double before = residentAfter(1'000);
        state.counters["growth_MB"] = residentAfter(99'000) - before;
    }
}

void burstOf10000Lines(benchmark::State &state)
{
    Chat chat;
    for ([[maybe_unused]] auto iteration : state) {
        chat.sayLines(10'000);
        chat.drawFrame(100ms);
    }
}

void frameAt200LinesASecond(benchmark::State &state)
{
    Chat chat;
    measureFrames(state, [&chat] {
        chat.sayLines(4);
        chat.drawFrame(20ms);
    });
}

void lineOf100000Characters(benchmark::State &state, const QString &piece)
{
    Chat chat;
    const QString text = piece.repeated(100'000 / piece.size());
    for ([[maybe_unused]] auto iteration : state) {
        chat.say("-1", text);
        chat.drawFrame(100ms);
    }
}

/// As long as one message of the link can carry, as only a hostile server sends: all but its start is cut.
void hostileLineOf16Megabytes(benchmark::State &state)
{
    Chat chat;
    const QString text(16'000'000, u'a');
    for ([[maybe_unused]] auto iteration : state) {
        chat.say("-1", text);
        chat.drawFrame(100ms);
    }
}

void roomOf5000Users(benchmark::State &state)
{
    Chat chat;
    ValueList users;
    for (int number = 0; number < 5'000; ++number)
        users.append(records::user(u"Зритель %1"_s.arg(number)));
    for ([[maybe_unused]] auto iteration : state) {
        chat.openRoom("-1", {}, users);
        chat.drawFrame(100ms);
    }
}

void firstScreenOf10000Lines(benchmark::State &state)
{
    Page page;
    for ([[maybe_unused]] auto iteration : state)
        page.fill(10'000);
}

void frameWhileScrolling10000Lines(benchmark::State &state)
{
    Page page;
    page.fill(10'000);
    measureScrolling(state, page.window);
}

// Memory comes first, before other benchmarks leave it room to grow into.
BENCHMARK(memoryFrom1000To100000Lines)->Iterations(1);
BENCHMARK(burstOf10000Lines);
BENCHMARK(frameAt200LinesASecond)->Iterations(1000);
BENCHMARK_CAPTURE(lineOf100000Characters, word, u"ж"_s);
BENCHMARK_CAPTURE(lineOf100000Characters, twoScripts, u"жz"_s);
BENCHMARK_CAPTURE(lineOf100000Characters, emoticons, u"*smile*"_s);
BENCHMARK_CAPTURE(lineOf100000Characters, links, u"a*c2*"_s);
BENCHMARK(hostileLineOf16Megabytes);
BENCHMARK(roomOf5000Users);
BENCHMARK(firstScreenOf10000Lines);
BENCHMARK(frameWhileScrolling10000Lines)->Iterations(1000);

} // namespace

int main(int argc, char *argv[])
{
    return runOffscreen(argc, argv);
}
