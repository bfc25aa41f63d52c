/*
 * Keeps the latest events of a run in a short queue and writes them to standard error when the
 * process aborts, when a sanitizer ends it, or when an alarm that each new event winds up again
 * runs out. Signal handlers get no pointer to an object, so the constructor leaves one in a
 * global, which the destructor clears after it has stopped the alarm and put the default handlers
 * back.
 */
#include "hostile/Journal.h"

#include <csignal>
#include <unistd.h>

// NOLINTNEXTLINE(bugprone-reserved-identifier, readability-identifier-naming): null in a build without sanitizers
extern "C" [[gnu::weak]] void __sanitizer_set_death_callback(void (*callback)());

namespace {

constexpr size_t keptEvents = 25;
constexpr qsizetype keptCharacters = 700;
/// Only ends a run that has failed anyway.
constexpr unsigned hangSeconds = 120;

const Journal *currentJournal = nullptr;

/// Safe in a signal handler.
void printLine(std::string_view line)
{
    [[maybe_unused]] const bool isWritten =
        write(STDERR_FILENO, line.data(), line.size()) >= 0 && write(STDERR_FILENO, "\n", 1) >= 0;
}

void printCurrentJournal()
{
    if (currentJournal)
        currentJournal->print();
}

void onFatalSignal(int number)
{
    if (number == SIGALRM)
        printLine("The last event hangs.");
    printCurrentJournal();
    // With the default action back, the signal raised again ends the process as it would have
    // without the journal, instead of entering this handler once more.
    std::signal(number, SIG_DFL);
    std::raise(number);
}

void handleFatalSignals(void (*handler)(int))
{
    for (const int number : {SIGABRT, SIGALRM})
        std::signal(number, handler);
}

} // namespace

Journal::Journal(quint32 seed)
    : m_heading("The last events of the run with VORLANO_HOSTILE_SEED=" + std::to_string(seed) + ':')
{
    currentJournal = this;
    handleFatalSignals(onFatalSignal);
    if (__sanitizer_set_death_callback)
        __sanitizer_set_death_callback(printCurrentJournal);
}

Journal::~Journal()
{
    alarm(0);
    handleFatalSignals(SIG_DFL);
    currentJournal = nullptr;
}

void Journal::note(const QString &event)
{
    alarm(hangSeconds);
    if (qEnvironmentVariableIsSet("VORLANO_HOSTILE_VERBOSE"))
        printLine(event.toStdString());
    // The text is made ready here, because print() may run in a signal handler and should do no
    // more than write.
    m_events.push_back("  " + event.left(keptCharacters).simplified().toStdString());
    if (m_events.size() > keptEvents)
        m_events.pop_front();
}

void Journal::print() const
{
    printLine(m_heading);
    for (const std::string &event : m_events)
        printLine(event);
}
