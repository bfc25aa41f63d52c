#pragma once

#include "service/Console.h"

#include <QSocketNotifier>

#include <functional>
#include <optional>
#include <vector>

#include <sys/types.h>

namespace service {

/// The processes that keep the service running: the scripts that open windows on it, and the windows. Each is watched
/// through a descriptor of the process itself, which no later process can take over as it can take over an ended
/// one's id. A window holds a number, the lowest that no other open window has. Once the last keeper has ended, or
/// once told to, the service closes: from then on it takes no keepers.
class Keepers
{
public:
    /// `close` is called once, when the service closes. A service that nobody kept from its start runs on without
    /// keepers, until it is told to close.
    Keepers(bool isKeptFromTheStart, std::function<void()> close);
    ~Keepers();
    Keepers(const Keepers &) = delete;
    Keepers &operator=(const Keepers &) = delete;

    /// Counts the process among the keepers. Null, or why it cannot.
    QString keep(const QString &process);
    /// keep, release, window and quit.
    QList<Console::Command> commands();

private:
    struct Keeper {
        pid_t process;
        int handle;
        std::optional<int> window;
        QSocketNotifier *end;
    };

    Console::Outcome add(const QString &process, bool isWindow);
    Console::Outcome release(const QString &process);
    Console::Outcome quit();
    /// Forgets the keepers that have ended, whose ends may still wait in the event loop, so that what a command answers
    /// is so when it is asked.
    void forgetEnded();
    std::vector<Keeper>::iterator forget(std::vector<Keeper>::iterator keeper);
    void closeService();

    bool m_endsWithTheLast;
    std::function<void()> m_close;
    std::vector<Keeper> m_keepers;
    bool m_isClosing = false;
};

} // namespace service
