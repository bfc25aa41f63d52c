#pragma once

#include <QObject>

namespace rtmp {

/// Why a transport or a link is over.
struct Ending {
    enum class Cause { Closed, Failed, InputOutput, Network, Security };

    Cause cause;
    QString description;
};

/// An ordered two-way byte pipe that never blocks. No signal comes from inside one of its functions, and a receiver
/// may destroy it, which closes it.
class Transport : public QObject
{
    Q_OBJECT

public:
    virtual void write(const QByteArray &bytes) = 0;
    /// The bytes that were written and have not left yet.
    virtual qint64 backlog() const = 0;
    /// Closes once the backlog has left; `ended` follows.
    virtual void finish() = 0;

Q_SIGNALS:
    void received(const QByteArray &bytes);
    /// Comes after the last bytes.
    void ended(const rtmp::Ending &ending);

protected:
    /// These two emit from the event loop and in order, so that no socket is on the stack when a receiver runs.
    /// After the first ending they do nothing.
    void deliver(const QByteArray &bytes);
    void end(const Ending &ending);
    bool hasEnded() const { return m_ended; }

private:
    bool m_ended = false;
};

} // namespace rtmp
