/*
 * Opens a pidfd in the constructor, polls it, signals through it and closes it in the destructor;
 * without a handle the process counts as ended.
 */
#include "scripts/WatchedProcess.h"

#include "support/Testing.h"

#include <csignal>

#include <poll.h>
#include <sys/syscall.h>
#include <unistd.h>

WatchedProcess::WatchedProcess(const QString &id)
{
    if (const int number = id.toInt(); number > 0)
        m_handle = static_cast<int>(syscall(SYS_pidfd_open, number, 0));
}

WatchedProcess::~WatchedProcess()
{
    if (m_handle >= 0)
        ::close(m_handle);
}

bool WatchedProcess::hasEnded() const
{
    // A pidfd becomes readable when its process ends; the timeout of 0 never blocks.
    pollfd end{.fd = m_handle, .events = POLLIN, .revents = 0};
    return m_handle < 0 || ::poll(&end, 1, 0) > 0;
}

bool WatchedProcess::ends() const
{
    return waitUntil([this] { return hasEnded(); });
}

void WatchedProcess::terminate() const
{
    if (m_handle >= 0)
        syscall(SYS_pidfd_send_signal, m_handle, SIGTERM, nullptr, 0);
}
