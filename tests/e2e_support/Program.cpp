/*
 * Wraps a QProcess so that a test can exchange lines with a child process and collect its standard
 * error. Waiting for a line goes through waitUntil, while finishing and stopping block in QProcess
 * itself.
 */
#include "e2e_support/Program.h"

#include "support/Environment.h"
#include "support/Testing.h"

#include <csignal>
#include <sys/prctl.h>

Program::Program(const QString &path, const QStringList &arguments, const QStringList &environment)
{
    m_process.setProcessEnvironment(environmentWith(environment));
    // This runs in the child before the program starts; the kernel then sends it SIGTERM when its
    // parent dies, even if no destructor ran.
    m_process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
    m_process.start(path, arguments);
    EXPECT_TRUE(m_process.waitForStarted()) << path.toStdString() << ": " << m_process.errorString().toStdString();
}

Program::~Program()
{
    stop();
}

QString Program::readLine()
{
    const bool answered = waitUntil([this] { return m_process.canReadLine() || !isRunning(); }, 120s);
    return answered && m_process.canReadLine() ? QString::fromUtf8(m_process.readLine().chopped(1)) : QString();
}

void Program::writeLine(const QString &line)
{
    m_process.write(line.toUtf8() + '\n');
    m_process.waitForBytesWritten();
}

QString Program::errors()
{
    // Reading drains the process's buffer, so earlier output is kept in m_errors for later calls.
    m_errors += m_process.readAllStandardError();
    return QString::fromUtf8(m_errors);
}

int Program::finish()
{
    const bool hasEnded = !isRunning() || m_process.waitForFinished();
    return hasEnded && m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -1;
}

void Program::stop()
{
    if (!isRunning())
        return;
    m_process.terminate();
    if (!m_process.waitForFinished(10'000)) {
        m_process.kill();
        m_process.waitForFinished();
    }
}
