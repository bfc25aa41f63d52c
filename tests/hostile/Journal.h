#pragma once

#include <QString>

#include <deque>
#include <string>

/// The last events of a hostile run. It prints them with the run's seed when the process crashes or an event does not
/// end, and prints every event as it happens if VORLANO_HOSTILE_VERBOSE is set. There is one at a time.
class Journal
{
public:
    explicit Journal(quint32 seed);
    Q_DISABLE_COPY_MOVE(Journal)
    ~Journal();

    /// To be called before the event is carried out.
    void note(const QString &event);
    void print() const;

private:
    std::string m_heading;
    std::deque<std::string> m_events;
};
