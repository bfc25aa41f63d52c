/*
 * Times and weighs playback in the client, with ffplay and mpv as yardsticks on the same stream.
 * The studio publishes the stream, a program is started on a screen, and the screen's pixels tell
 * when the test card is showing; from then on load is sampled or the next step is taken. Waiting
 * goes through the event loop, which also runs the local service, so a blocking call in these
 * tests would hold up the stream being measured. Results go straight to the report, where the
 * missing of a target is printed.
 */
#include "ClientFigures.h"

#include <QTimer>

namespace {

/// How long after a keyframe each run begins. The wait for the next one is most of any player's time, so all get the
/// same even spread.
constexpr std::array phases{100ms, 300ms, 500ms, 700ms, 900ms};

class PlaybackFigures : public ClientFigures
{
protected:
    // `cpu` is in percent of one core and `peak` in MiB. loadOf fills the fields by position, so
    // their order matters.
    struct Load {
        double cpu;
        double peak;
        double picturesPerSecond;
    };

    // The command is cut at single spaces with no quoting, so no argument may contain a space. The
    // stream's address goes last. SDL's dummy driver lets ffplay run without a sound device; mpv
    // gets its own null output among its options.
    Program start(const QString &command, const Screen &screen) const
    {
        const QStringList words = command.split(u' ');
        return {words.first(), words.mid(1) << studio.streamUrl(), screen.environment() << u"SDL_AUDIODRIVER=dummy"_s};
    }

    // The clock starts before the process does, so loading the program counts. Each player lives
    // for one pass of the loop.
    double firstPictureOf(const QString &command)
    {
        const Screen screen(Studio::pictureSize);
        std::vector<double> times;
        for (const auto phase : phases) {
            // The previous player's card must be gone, or awaitTestCard would take it for the new
            // player's picture and give a time near zero.
            EXPECT_TRUE(waitUntil([&] { return !Studio::showsTestCard(screen); }));
            // Keyframes come a second apart, so with a phase of 300 ms the next one is due about
            // 700 ms after the start.
            idleUntil(studio.awaitKeyframe() + phase);
            const Moment started = now();
            const Program player = start(command, screen);
            times.push_back(millisecondsBetween(started, awaitTestCard(screen)));
        }
        return report::median(times);
    }

    static Load loadOf(const QString &name, const Program &program, const Screen &screen)
    {
        constexpr auto period = 6s;
        // Two seconds after the first picture the cost of starting up is over, so it stays out of
        // the CPU figure. The peak memory still covers the program's whole life.
        idleUntil(awaitTestCard(screen) + 2s);

        // A player that drops pictures needs less, so they are counted, by a row that differs in each.
        const QRect row(0, screen.size().height() * 3 / 4, screen.size().width(), 1);
        // On a screen 720 high the row is 540, below the violet box, which ends at row 509 and
        // would look the same in every picture.
        int pictures = 0;
        QTimer sampler;
        // The lambda keeps the last grab between calls. It begins as a null image, so the first
        // sample counts as a picture too.
        sampler.callOnTimeout([&, last = QImage()]() mutable {
            const QImage seen = screen.grab(row);
            pictures += std::exchange(last, seen) != seen;
        });
        // A picture at 25 a second lasts 40 ms, so about eight samples fall on each and a late one
        // loses nothing.
        sampler.start(5ms);

        // The braces evaluate from left to right, and that order is needed: cpuPercent waits out
        // the period with the event loop running, and only in that time does the sampler count.
        // 150 pictures in 6 s give 25 a second.
        const Load load{usage::cpuPercent(program, period), usage::peakMebibytes(program),
                        double(pictures) / period.count()};
        report::figure(name + u", CPU of one core"_s, load.cpu, "%");
        report::figure(name + u", pictures shown"_s, load.picturesPerSecond, "/s");
        report::figure(name + u", peak memory"_s, load.peak, "MiB");
        return load;
    }

    // Both players put a borderless or fixed window at the origin, so that the picture lies where
    // the screen is sampled.
    const QString ffplay = u"ffplay -v quiet -noborder -left 0 -top 0"_s;
    const QString mpv = u"mpv --no-config --really-quiet --ao=null --geometry=1280x720+0+0 "
                        "--vo=gpu --gpu-sw=yes --gpu-context=x11egl"_s;
};

} // namespace

TEST_F(PlaybackFigures, FirstPicture)
{
    report::heading(u"Time to the first picture, median of five"_s);
    const double ffplayTime =
        firstPictureOf(ffplay + u" -fflags nobuffer -flags low_delay -framedrop -analyzeduration 1000000"_s);
    const double mpvTime = firstPictureOf(
        mpv + u" --profile=low-latency --demuxer-lavf-probe-info=yes --demuxer-lavf-analyzeduration=1"_s);
    report::figure(u"ffplay, low latency, from its start"_s, ffplayTime, "ms");
    report::figure(u"mpv, low latency, from its start"_s, mpvTime, "ms");

    const Screen screen(wideWindow);
    Client client(screen, studio.addresses());
    std::vector<double> fromTap;
    std::vector<double> fromKeyframe;
    for (const auto phase : phases) {
        // The tile is found before the keyframe is awaited, so that the search adds nothing to the
        // time from the tap.
        const QPoint tile = client.reach(u"tile:1"_s).center();
        idleUntil(studio.awaitKeyframe() + phase);
        const Moment tapped = now();
        screen.click(tile);
        const Moment shown = awaitTestCard(screen);
        fromTap.push_back(millisecondsBetween(tapped, shown));
        // Counted from the latest keyframe received by the time the card is seen. A tap 700 ms
        // after one keyframe with the card 360 ms later gives 360 from the tap but about 60 here.
        fromKeyframe.push_back(millisecondsBetween(studio.lastKeyframe(), shown));
        leave(client);
    }
    report::figure(u"Vorlano, from the tap"_s, report::median(fromTap), "ms");
    report::atMost(u"against the faster player"_s, report::median(fromTap) / std::min(ffplayTime, mpvTime), "x", 0.5);
    report::figure(u"from the first keyframe"_s, report::median(fromKeyframe), "ms");
    // A share of 1 picks the greatest value, so a single slow run misses the target.
    report::atMost(u"from the first keyframe, worst of five"_s, report::percentile(fromKeyframe, 1), "ms", 150);
}

TEST_F(PlaybackFigures, SteadyLoad)
{
    report::heading(u"Playing 720p25: ffplay and mpv on a screen of %1x%2, Vorlano in a window of %3x%4"_s
                        .arg(Studio::pictureSize.width())
                        .arg(Studio::pictureSize.height())
                        .arg(wideWindow.width())
                        .arg(wideWindow.height()));
    const auto playerLoad = [this](const QString &command) {
        const Screen screen(Studio::pictureSize);
        // The player is a temporary that lives until loadOf returns, and the screen goes with the
        // lambda, so nothing of one player runs beside the next measurement.
        return loadOf(command.section(u' ', 0, 0), start(command, screen), screen);
    };
    playerLoad(ffplay);
    const Load mpvLoad = playerLoad(mpv);

    const Screen screen(wideWindow);
    Client client(screen, studio.addresses());
    watch(client, u"1"_s);
    // The client must draw as many pixels of video as the players do, or the ratios below would
    // compare different work.
    EXPECT_EQ(client.find(u"picture"_s).value().area.size(), Studio::pictureSize);
    const int frames = client.framesDrawn();
    const Moment from = now();
    const Load load = loadOf(u"Vorlano"_s, client.program(), screen);
    // loadOf also waits for the card and settles before its six seconds, so the frames are divided
    // by the time that really passed.
    report::figure(u"Vorlano, frames drawn"_s,
                   (client.framesDrawn() - frames) / (millisecondsBetween(from, now()) / 1000), "/s");
    report::atMost(u"CPU against mpv"_s, load.cpu / mpvLoad.cpu, "x", 1);
    // Scales the ratio by the pictures delivered: 60% against mpv's 80%, with 25 pictures a second
    // against 20, gives 0.75 * 20 / 25 = 0.6.
    report::figure(u"the same for each picture shown"_s,
                   load.cpu / mpvLoad.cpu * mpvLoad.picturesPerSecond / load.picturesPerSecond, "x");
    report::atMost(u"peak memory against mpv"_s, load.peak / mpvLoad.peak, "x", 1.3);
}

TEST_F(PlaybackFigures, ChannelSwitches)
{
    report::heading(u"200 channel switches"_s);
    const Screen screen({480, 854});
    Client client(screen, studio.addresses());
    const std::array tiles{client.reach(u"tile:2"_s).center(), client.reach(u"tile:3"_s).center()};

    const auto memoryAfter = [&](int switches) {
        // A failure ends the loop, so that a switch that doesn't work isn't waited for up to 190
        // times more.
        for (int i = 0; i < switches && !HasFailure(); ++i) {
            if (Studio::showsTestCard(screen))
                leave(client);
            // Ten is even, so the second call starts again with the first tile just after the
            // second was shown, and the tiles keep alternating.
            screen.click(tiles[i % tiles.size()]);
            awaitTestCard(screen);
        }
        idleUntil(now() + 1s);
        return usage::residentMebibytes(client.program());
    };
    // The first ten switches fill what is allocated once, so the growth is counted from there.
    const double afterTen = memoryAfter(10);
    const double afterAll = memoryAfter(190);
    report::figure(u"memory after the first ten"_s, afterTen, "MiB");
    // Turns MiB into MB: a growth of 5 MiB is printed as 5.24.
    report::atMost(u"growth after all"_s, (afterAll - afterTen) * 1.048576, "MB", 10);
}

TEST_F(PlaybackFigures, BusyChat)
{
    report::heading(u"200 chat lines a second beside 720p video"_s);
    const Screen screen(wideWindow);
    Client client(screen, studio.addresses());
    watch(client, u"1"_s);
    idleUntil(now() + 1s);

    service::World &world = studio.world();
    const service::Account &author = *world.accounts().find(&service::Account::name, u"olga"_s);
    constexpr int lineCount = 1200;
    // Called to discard what opening the stream left behind; the result isn't used.
    client.takeBusyStretches();
    const Moment start = now();
    for (int line = 1; line <= lineCount; ++line) {
        idleUntil(start + line * 5ms);
        const QString text = u"Смотрите, что сейчас будет в этой серии :) Строка %1"_s.arg(line);
        world.rooms().post(u"1"_s, world.line(author, {{"text", text}}));
    }
    const std::vector<ProbedWindow::BusyStretch> stretches = client.takeBusyStretches();
    // The stretches are taken before this wait, which therefore adds none. If the last line
    // doesn't show up, the test ends without figures.
    ASSERT_TRUE(client.shows(u"Строка %1"_s.arg(lineCount)));

    std::vector<double> withWait;
    std::vector<double> ownWork;
    for (const auto &stretch : stretches) {
        withWait.push_back(stretch.milliseconds);
        // A stretch of 20 ms that waited 14 ms for rendering counts as 6 ms of own work.
        ownWork.push_back(stretch.milliseconds - stretch.waitedForRender);
    }
    report::atMost(u"the application's own work at a time, 99th percentile"_s, report::percentile(ownWork, 0.99), "ms",
                   16);
    report::figure(u"longest"_s, report::percentile(ownWork, 1), "ms");
    report::figure(u"with its wait for the render thread, 99th percentile"_s, report::percentile(withWait, 0.99), "ms");
    report::figure(u"longest"_s, report::percentile(withWait, 1), "ms");
}
