/*
 * Measures the client as a running program: how soon its grid is drawn compared with a bare
 * window, what it costs while idle, and how long it takes to end once its window is closed. Times
 * run from just before the action until a polled condition holds, so they include the delay of the
 * polling.
 */
#include "ClientFigures.h"

namespace {

using GridFigures = ClientFigures;

/// The size that the client opens in.
constexpr QSize firstSize{480, 854};

/// Waits until something is drawn where the target is.
Moment awaitDrawn(ProbedWindow &window, const QString &target)
{
    std::optional<ProbedWindow::Element> element;
    EXPECT_TRUE(waitUntil([&] {
        // Once found, the element is kept, and later rounds only grab its area again.
        element = element ? element : window.find(target);
        const QImage seen = element ? window.screen().grab(element->area) : QImage();
        // A plain area looks the same turned by half a circle, while text doesn't. Until the
        // element is found both images are null and equal, which counts as not drawn.
        return seen != seen.mirrored(true, true);
    }));
    return now();
}

} // namespace

TEST_F(GridFigures, Start)
{
    report::heading(u"Start, median of seven"_s);
    const Screen screen(firstSize);
    std::vector<double> bare;
    std::vector<double> grid;
    for (int run = 0; run < 7; ++run) {
        {
            // The clock starts before the window object is made, so launching the program is
            // included. The inner scope destroys this window before the client starts.
            const Moment started = now();
            ProbedWindow window(screen, QStringLiteral(VORLANO_BIN_DIR "/bare_window"), {});
            bare.push_back(millisecondsBetween(started, awaitDrawn(window, u"Hello"_s)));
        }
        const Moment started = now();
        Client client(screen, studio.addresses(), {.fillsScreen = false});
        grid.push_back(millisecondsBetween(started, awaitDrawn(client, u"Терра"_s)));
    }
    report::figure(u"a bare Qt Quick window"_s, report::median(bare), "ms");
    report::figure(u"Vorlano, to the grid of 200 channels"_s, report::median(grid), "ms");
    // Medians of 200 and 280 ms would give 1.4x, within the target.
    report::atMost(u"against the bare window"_s, report::median(grid) / report::median(bare), "x", 1.5);
}

TEST_F(GridFigures, Idle)
{
    report::heading(u"An idle grid of 200 channels, for five seconds"_s);
    const Screen screen(wideWindow);
    Client client(screen, studio.addresses(), {.account = u"vip"_s});
    watch(client, u"1"_s);
    leave(client);
    idleUntil(now() + 3s);

    // Read before the CPU measurement and again after it, so that the difference covers those five
    // seconds; 412 and then 412 gives 0.
    const int frames = client.framesDrawn();
    const double cpu = usage::cpuPercent(client.program(), 5s);
    report::atMost(u"frames drawn"_s, client.framesDrawn() - frames, "", 0);
    report::atMost(u"CPU of one core"_s, cpu, "%", 1);
}

TEST_F(GridFigures, Close)
{
    report::heading(u"The window closed, to the program's end, median of five"_s);
    const Screen screen(wideWindow);
    const auto closing = [&](const std::function<void(Client &)> &prepare) {
        std::vector<double> times;
        for (int run = 0; run < 5; ++run) {
            Client client(screen, studio.addresses(), {.account = u"vip"_s});
            prepare(client);
            // Taken after the preparation, so that neither startup nor the first picture counts.
            // Each run needs a new client, as closing ends the program.
            const Moment asked = now();
            screen.closeWindowsOf(client.program().pid());
            EXPECT_TRUE(waitUntil([&] { return !client.program().isRunning(); }));
            times.push_back(millisecondsBetween(asked, now()));
        }
        return report::median(times);
    };
    report::figure(u"at the grid of 200 channels"_s, closing([](Client &client) { awaitDrawn(client, u"Терра"_s); }),
                   "ms");
    report::figure(u"while it plays 720p25"_s, closing([](Client &client) { watch(client, u"1"_s); }), "ms");
}
