#pragma once

#include <QSocketNotifier>
#include <QStringList>

#include <memory>

#include <sys/types.h>

/// A program in a terminal of its own, as a user starts it from a shell there: on a pseudo-terminal, as the job in the
/// foreground, whose process group the program leads. The terminal's keys reach it as a terminal sends them: Ctrl-C,
/// for one, signals that whole group.
class Terminal
{
public:
    /// `environment` holds NAME=VALUE entries that are added to the test's own; a bare NAME is removed from it.
    Terminal(const QString &path, const QStringList &arguments, const QStringList &environment = {});
    ~Terminal();
    Terminal(const Terminal &) = delete;
    Terminal &operator=(const Terminal &) = delete;

    bool isRunning();

    /// As the user types them; "\x03" is Ctrl-C.
    void type(QByteArrayView keys);
    /// As when the user closes the terminal's window: the program's end of it hangs up.
    void close();
    /// Waits for the next line on the screen. None when the program ends instead.
    QString readLine();
    /// All that the screen has shown so far, the standard output and error together.
    QString screen() const { return QString::fromUtf8(m_screen); }

    /// Waits for the program to end by itself. Its exit code, or as a shell says it, 128 and the number of the signal
    /// that ended it; -1 if it goes on.
    int finish();

private:
    void read();

    /// What stands for the shell, which leads the terminal's session.
    pid_t m_pid = -1;
    /// The terminal's end: what is written to it is typed, and what the program writes is read from it.
    int m_terminal = -1;
    std::unique_ptr<QSocketNotifier> m_output;
    QByteArray m_screen;
    qsizetype m_read = 0;
    int m_status = -1;
};
