#pragma once

#include <QString>

#include <sys/types.h>

/// A process that a test learnt of by its id, such as one that a script started, held by a descriptor of the process
/// itself: unlike the id, which a later process may get, it never stands for another.
class WatchedProcess
{
public:
    /// One that no longer runs counts as ended from the start.
    explicit WatchedProcess(const QString &id);
    ~WatchedProcess();
    WatchedProcess(const WatchedProcess &) = delete;
    WatchedProcess &operator=(const WatchedProcess &) = delete;

    bool hasEnded() const;
    /// Waits for the end. The limit only ends a test that has failed anyway.
    [[nodiscard]] bool ends() const;
    void terminate() const;

private:
    int m_handle = -1;
};
