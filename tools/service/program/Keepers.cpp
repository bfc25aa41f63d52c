/*
 * Watches processes by descriptor and closes the service when the last of them is gone, if it was
 * kept from its start, or when told to quit. Every keeper enters through add; an ended one leaves
 * through its notifier or through forgetEnded, whichever notices first, and both go through
 * forget. closeService is the single way to the close function.
 */
#include "service/program/Keepers.h"

#include <algorithm>
#include <cerrno>

#include <poll.h>
#include <unistd.h>
// glibc 2.36, Debian 12's, declares these without C linkage.
extern "C" {
#include <sys/pidfd.h>
}

using namespace Qt::StringLiterals;

namespace service {

namespace {

using Outcome = Console::Outcome;

// A process descriptor turns readable when its process ends; the zero timeout makes this a
// question, not a wait.
bool hasEnded(int handle)
{
    pollfd ending{.fd = handle, .events = POLLIN, .revents = 0};
    return ::poll(&ending, 1, 0) > 0;
}

/// Zero for what is no process id.
pid_t processId(const QString &text)
{
    bool isNumber = false;
    const int id = text.toInt(&isNumber);
    return isNumber && id > 0 ? id : 0;
}

} // namespace

Keepers::Keepers(bool isKeptFromTheStart, std::function<void()> close)
    : m_endsWithTheLast(isKeptFromTheStart)
    , m_close(std::move(close))
{
}

Keepers::~Keepers()
{
    for (const Keeper &keeper : m_keepers) {
        // The notifier goes before the descriptor it watches is closed.
        delete keeper.end;
        ::close(keeper.handle);
    }
}

QString Keepers::keep(const QString &process)
{
    const Outcome outcome = add(process, false);
    return outcome.isDone ? QString() : outcome.text;
}

// The commands hold this object's address, so it must outlive the console that runs them.
QList<Console::Command> Keepers::commands()
{
    return {
        {u"keep"_s, u"PID"_s, u"keep the service running while the process PID lives"_s,
         [this](const QString &process) { return add(process, false); }},
        {u"window"_s, u"PID"_s, u"the same for a window, and give the lowest number that no open window has"_s,
         [this](const QString &process) { return add(process, true); }},
        {u"release"_s, u"PID"_s, u"no longer keep it for PID; say how many processes still keep it"_s,
         [this](const QString &process) { return release(process); }},
        {u"quit"_s, {}, u"stop the service now"_s, [this](const QString &) { return quit(); }},
    };
}

Outcome Keepers::add(const QString &process, bool isWindow)
{
    const pid_t id = processId(process);
    if (id == 0)
        return {false, u"\"%1\" is no process id"_s.arg(process)};
    // This may remove the last keeper and so close the service, which is why m_isClosing is read
    // after it. It also frees the numbers of windows that have ended.
    forgetEnded();
    if (m_isClosing)
        return {false, u"the service is closing"_s};
    const int handle = pidfd_open(id, 0);
    if (handle < 0) {
        return {false, errno == ESRCH ? u"no process has the id %1"_s.arg(id)
                                      : u"cannot watch the process %1: %2"_s.arg(id).arg(qt_error_string(errno))};
    }

    std::optional<int> window;
    if (isWindow) {
        window = 0;
        // With 0, 1 and 3 taken the new window gets 2. Keepers that are no windows hold no number
        // and never match.
        while (std::ranges::find(m_keepers, window, &Keeper::window) != m_keepers.end())
            ++*window;
    }
    auto *end = new QSocketNotifier(handle, QSocketNotifier::Read);
    QObject::connect(end, &QSocketNotifier::activated, end, [this, handle] {
        // Looked up by handle each time, because adding or removing keepers invalidates iterators
        // into the vector.
        if (const auto keeper = std::ranges::find(m_keepers, handle, &Keeper::handle); keeper != m_keepers.end())
            forget(keeper);
    });
    m_keepers.push_back({id, handle, window, end});
    return {true, window ? QString::number(*window) : u"ok"_s};
}

Outcome Keepers::release(const QString &process)
{
    forgetEnded();
    // Text that is no process id becomes 0, which add never stores. A process added twice has two
    // entries, and one release drops one of them.
    const auto keeper = std::ranges::find(m_keepers, processId(process), &Keeper::process);
    if (keeper == m_keepers.end())
        return {false, u"the process \"%1\" does not keep the service"_s.arg(process)};
    forget(keeper);
    return {true, QString::number(m_keepers.size())};
}

void Keepers::forgetEnded()
{
    // forget erases the entry and returns the one after it, so the loop steps on only past keepers
    // that stay.
    for (auto keeper = m_keepers.begin(); keeper != m_keepers.end();)
        keeper = hasEnded(keeper->handle) ? forget(keeper) : std::next(keeper);
}

std::vector<Keepers::Keeper>::iterator Keepers::forget(std::vector<Keeper>::iterator keeper)
{
    // The notifier may be the caller.
    keeper->end->setEnabled(false);
    // Deleting the notifier at once could destroy it while it is still sending its signal.
    // Disabling it first keeps the event loop off a descriptor that is about to be closed.
    keeper->end->deleteLater();
    ::close(keeper->handle);
    const auto next = m_keepers.erase(keeper);
    // Checked after the erasure, so that the last keeper no longer counts.
    if (m_keepers.empty() && m_endsWithTheLast)
        closeService();
    return next;
}

Outcome Keepers::quit()
{
    closeService();
    return {true, u"ok"_s};
}

void Keepers::closeService()
{
    // The flag is set before the call, so a quit followed by the end of the last keeper still
    // calls m_close once.
    if (std::exchange(m_isClosing, true))
        return;
    m_close();
}

} // namespace service
