/*
 * Reads a process's CPU time and memory from Linux, and provides the clock and the waiting that
 * the figures share.
 */
#include "Usage.h"

#include "e2e_support/Program.h"
#include "support/Testing.h"

#include <QFile>

#include <ctime>

namespace {

// The clock covers the threads of the process but not its child processes.
std::chrono::nanoseconds cpuTime(const Program &program)
{
    clockid_t clock{};
    timespec time{};
    EXPECT_TRUE(clock_getcpuclockid(pid_t(program.pid()), &clock) == 0 && clock_gettime(clock, &time) == 0);
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

double statusMebibytes(const Program &program, const QString &field)
{
    QFile status(u"/proc/%1/status"_s.arg(program.pid()));
    EXPECT_TRUE(status.open(QIODevice::ReadOnly));
    // Takes what stands between the field's name and the next kB: 204800 gives 200 MiB. A field
    // that isn't there reads as 0.
    return QString::fromLatin1(status.readAll()).section(field, 1).section(u"kB"_s, 0, 0).toDouble() / 1024;
}

} // namespace

double usage::cpuPercent(const Program &program, std::chrono::milliseconds period)
{
    const Moment start = now();
    const auto before = cpuTime(program);
    idleUntil(start + period);
    // Divides by the time really passed, as the wait may end late. 3 s of CPU in 6 s is 50;
    // several busy threads can exceed 100.
    return 100.0 * (cpuTime(program) - before) / (now() - start);
}

double usage::residentMebibytes(const Program &program)
{
    return statusMebibytes(program, u"VmRSS:"_s);
}

double usage::peakMebibytes(const Program &program)
{
    return statusMebibytes(program, u"VmHWM:"_s);
}

Moment now()
{
    return std::chrono::steady_clock::now();
}

double millisecondsBetween(Moment from, Moment to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

void idleUntil(Moment moment)
{
    // The hour is the limit given to waitUntil, and running into it is not reported.
    std::ignore = waitUntil([&] { return now() >= moment; }, 1h);
}
