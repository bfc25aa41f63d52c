/*
 * Starts the program with the probe plugin loaded, asks the probe over a local socket what the
 * window shows, and acts on it through the screen. What is known of the items comes through ask,
 * one line out and one line back, and the waits repeat such looks until a condition holds, the
 * program ends or the time is up. Taps and wheel turns use the areas that the probe reports, which
 * are in screen coordinates.
 */
#include "e2e_support/ProbedWindow.h"

#include "support/Testing.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

/// Only a test that has failed anyway waits this long.
constexpr auto patience = 90s;
/// Describing its scene takes the program's time, which it needs for what is awaited.
constexpr auto pauseBetweenLooks = 20ms;

QString probeSocket(const QTemporaryDir &home)
{
    return home.filePath(u"probe"_s);
}

/// The program gets folders of its own for what it stores, and no way to the user's speakers or desktop.
QStringList isolation(const QTemporaryDir &home)
{
    // Qt passes what follows "probe:" to ProbePlugin::create as the socket path. The bare
    // QML_DISABLE_DISK_CACHE removes that variable.
    QStringList environment{u"QT_PLUGIN_PATH=" VORLANO_BIN_DIR ""_s,
                            u"QT_QPA_GENERIC_PLUGINS=probe:"_s + probeSocket(home), u"PULSE_SERVER=unix:/nonexistent"_s,
                            u"DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent"_s, u"QML_DISABLE_DISK_CACHE"_s};
    for (const char *kind : {"CONFIG_HOME", "DATA_HOME", "STATE_HOME", "RUNTIME_DIR"})
        environment << u"XDG_%1=%2"_s.arg(kind, home.path());
    return environment;
}

QRect toRect(const QJsonValue &list)
{
    return {list[0].toInt(), list[1].toInt(), list[2].toInt(), list[3].toInt()};
}

} // namespace

// m_home is declared before m_program, so its path exists when the program starts, and the folder
// goes only after the program has ended.
ProbedWindow::ProbedWindow(const Screen &screen, const QString &path, const QStringList &arguments,
                           QStringList environment)
    : m_screen(screen)
    , m_program(path, arguments, screen.environment() + isolation(m_home) + environment)
{
    const auto hasDrawn = [this] {
        // The socket exists only once the program has loaded the plugin, so a failed connection is
        // tried again at the next look; until then framesDrawn gives 0.
        if (m_probe.state() == QLocalSocket::UnconnectedState)
            m_probe.connectToServer(probeSocket(m_home));
        return framesDrawn() > 0;
    };
    EXPECT_TRUE(waitUntil([&] { return !m_program.isRunning() || hasDrawn(); }, patience) && m_program.isRunning())
        << m_program.errors().toStdString();
}

QList<ProbedWindow::Element> ProbedWindow::elements()
{
    QList<Element> elements;
    for (const QJsonValue entry : ask("scene")) {
        elements.append({entry["text"_L1].toString(), entry["name"_L1].toString(), entry["id"_L1].toString(),
                         toRect(entry["area"_L1]), toRect(entry["bounds"_L1]), entry["reachable"_L1].toBool()});
    }
    return elements;
}

QStringList ProbedWindow::texts()
{
    QStringList texts;
    for (const Element &element : elements())
        texts << element.text << element.accessibleName;
    texts.removeAll(QString());
    texts.removeDuplicates();
    return texts;
}

std::optional<ProbedWindow::Element> ProbedWindow::find(const QString &target)
{
    std::optional<Element> found;
    for (const Element &element : elements()) {
        const bool matches = target == element.objectName || target == element.accessibleName || target == element.text;
        // Elements come from back to front, so a later reachable match replaces an earlier one,
        // while an unreachable match never replaces a reachable one: of a reachable A and an
        // unreachable B in front of it, A is the result.
        if (matches && (element.isReachable || !found || !found->isReachable))
            found = element;
    }
    return found;
}

testing::AssertionResult ProbedWindow::shows(const QString &text)
{
    return waitFor(u"\"%1\" to show"_s.arg(text), [&] { return contains(text); });
}

testing::AssertionResult ProbedWindow::stopsShowing(const QString &text)
{
    return waitFor(u"\"%1\" to go"_s.arg(text), [&] { return !contains(text); });
}

testing::AssertionResult ProbedWindow::waitFor(const QString &expectation, const std::function<bool()> &condition)
{
    // A new timer has already expired, so the first look is taken at once.
    QDeadlineTimer pause;
    const auto isOver = [&] {
        if (!pause.hasExpired())
            return false;
        // An ended program also ends the wait, so that a crash is reported at once and not after
        // 90 seconds; the check below turns it into a failure.
        const bool holds = !m_program.isRunning() || condition();
        pause.setRemainingTime(pauseBetweenLooks);
        return holds;
    };
    if (waitUntil(isOver, patience) && m_program.isRunning())
        return testing::AssertionSuccess();

    const QString seen = m_program.isRunning() ? u"On the screen: "_s + texts().join(u" | ") : u"The program ended."_s;
    return testing::AssertionFailure()
           << u"Waited in vain for %1.\n%2\n%3"_s.arg(expectation, seen, m_program.errors()).toStdString();
}

QRect ProbedWindow::reach(const QString &target)
{
    // An item is placed when the frame after its making is drawn, and may still be sliding in then. Time alone does not
    // tell, since on a busy machine nothing moves for a long while.
    constexpr auto restTime = 100ms;
    constexpr int restFrames = 3;
    QRect area;
    QDeadlineTimer rested;
    int restedFrame = 0;
    const auto reached = waitFor(u"\"%1\" to be within reach"_s.arg(target), [&] {
        // This also requests a frame, without which a still window would draw none and the count
        // would not get to restedFrame.
        const int frame = ask("draw").at(0).toInt();
        const auto element = find(target);
        const QRect now = element && element->isReachable ? element->area : QRect();
        // Each change of the area, vanishing included, starts the rest anew. If the last change is
        // seen at frame 40, the target counts as still from frame 43 on, provided that 100 ms have
        // passed too.
        if (std::exchange(area, now) != now) {
            rested.setRemainingTime(restTime);
            restedFrame = frame + restFrames;
        }
        return !area.isEmpty() && rested.hasExpired() && frame >= restedFrame;
    });
    EXPECT_TRUE(reached);
    return reached ? area : QRect();
}

void ProbedWindow::tap(const QString &target)
{
    if (const QRect area = reach(target); !area.isEmpty())
        m_screen.click(area.center());
}

void ProbedWindow::scrollTo(const QString &target, const QString &list)
{
    // A failed reach gives an empty rectangle, whose centre is (0, 0).
    const QPoint over = reach(list).center();
    if (over.isNull())
        return;
    EXPECT_TRUE(waitFor(u"\"%1\" to scroll into sight"_s.arg(target), [&] {
        if (find(target))
            return true;
        // One notch down for each look; the pause in waitFor spaces them out.
        m_screen.wheel(over, -1);
        return false;
    }));
}

void ProbedWindow::screenshot(const QString &name)
{
    const QString folder = qEnvironmentVariable("VORLANO_SCREENSHOTS");
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return;
    // The pixels may be two frames behind the items.
    const int frames = framesDrawn();
    std::ignore = waitUntil([&] { return !m_program.isRunning() || ask("draw").at(0).toInt() > frames + 2; });
    m_screen.grab().save(QDir(folder).filePath(name + u".png"_s));
}

int ProbedWindow::framesDrawn()
{
    return ask("frames").at(0).toInt();
}

std::vector<ProbedWindow::BusyStretch> ProbedWindow::takeBusyStretches()
{
    // The first call only starts the timing in the probe and yields no stretches.
    std::vector<BusyStretch> stretches;
    for (const QJsonValue stretch : ask("busy"))
        stretches.push_back({stretch[0].toDouble(), stretch[1].toDouble()});
    return stretches;
}

QJsonArray ProbedWindow::ask(const QByteArray &question)
{
    // Without a connection callers get an empty array, which they read as no elements or 0 frames.
    if (m_probe.state() != QLocalSocket::ConnectedState)
        return {};
    // Replies carry no mark of their question, so each must be read before the next question is
    // asked.
    m_probe.write(question + '\n');
    m_probe.flush();
    // The event loop runs meanwhile, since a server that the program is waiting for may live in this process.
    const auto isOver = [this] { return m_probe.canReadLine() || m_probe.state() != QLocalSocket::ConnectedState; };
    EXPECT_TRUE(waitUntil(isOver, patience)) << "The program hangs";
    return QJsonDocument::fromJson(m_probe.canReadLine() ? m_probe.readLine() : QByteArray()).array();
}

bool ProbedWindow::contains(const QString &text)
{
    return !texts().filter(text).isEmpty();
}
