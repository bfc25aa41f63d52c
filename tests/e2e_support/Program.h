#pragma once

#include <QProcess>

/// A program run for a test. It ends with this object, and also when the test is killed.
class Program
{
public:
    /// `environment` holds NAME=VALUE entries that are added to the test's own; a bare NAME is removed from it.
    Program(const QString &path, const QStringList &arguments, const QStringList &environment = {});
    ~Program();

    qint64 pid() const { return m_process.processId(); }
    bool isRunning() const { return m_process.state() != QProcess::NotRunning; }

    /// Waits for the next line of its standard output. None when it ends instead.
    QString readLine();
    void writeLine(const QString &line);
    /// All that it has written to its standard error so far.
    QString errors();

    /// Waits for it to end by itself. The exit code, or -1 if it crashes or goes on.
    int finish();
    /// Asks it to end, and waits until it has.
    void stop();

private:
    QProcess m_process;
    QByteArray m_errors;
};
