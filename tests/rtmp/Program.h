/*
 * Starts an outside program and turns waiting for its words or its end into assertions that show
 * all it has printed. Both output channels are merged.
 */
#pragma once

#include "support/Testing.h"

#include <QProcess>
#include <QStandardPaths>

/// An outside program that runs for as long as this object lives, with its standard input held open.
class Program
{
public:
    Program(const QString &name, const QStringList &arguments,
            const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment())
    {
        // The search uses the PATH of the test, whatever `environment` says, and tries /usr/sbin
        // last.
        const QStringList folders = qEnvironmentVariable("PATH").split(u':') << u"/usr/sbin"_s;
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        m_process.setProcessEnvironment(environment);
        m_process.start(QStandardPaths::findExecutable(name, folders), arguments);
        EXPECT_TRUE(m_process.waitForStarted()) << name.toStdString() << " is not installed";
    }

    ~Program()
    {
        m_process.kill();
        // A `QProcess` must not be destroyed while its program still runs.
        m_process.waitForFinished();
    }

    // Reading empties the process's buffer, so the text is gathered here and can be searched
    // across reads.
    std::string output() { return m_output += m_process.readAll().toStdString(); }

    testing::AssertionResult prints(const std::string &text)
    {
        return verdict(waitUntil([&] { return output().find(text) != std::string::npos; }));
    }

    testing::AssertionResult succeeds()
    {
        // The exit code means something only after a normal exit, so a crash is ruled out first.
        return verdict(waitUntil([this] { return m_process.state() == QProcess::NotRunning; }, 2min)
                       && m_process.exitStatus() == QProcess::NormalExit && m_process.exitCode() == 0);
    }

private:
    testing::AssertionResult verdict(bool passed) { return testing::AssertionResult(passed) << output(); }

    QProcess m_process;
    std::string m_output;
};
