#include "scripts/Terminal.h"

#include "support/Environment.h"
#include "support/Testing.h"

#include <csignal>
#include <vector>

#include <fcntl.h>
#include <pty.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

std::vector<QByteArray> environmentStringsWith(const QStringList &changes)
{
    const QStringList list = environmentWith(changes).toStringList();
    std::vector<QByteArray> entries;
    entries.reserve(list.size());
    for (const QString &entry : list)
        entries.push_back(entry.toLocal8Bit());
    return entries;
}

/// The pointers that execve takes, which the child must not allocate after the fork.
std::vector<char *> pointersTo(std::vector<QByteArray> &strings)
{
    std::vector<char *> pointers;
    pointers.reserve(strings.size() + 1);
    for (QByteArray &string : strings)
        pointers.push_back(string.data());
    pointers.push_back(nullptr);
    return pointers;
}

/// Does in the forked child what a shell does for the job that it runs in the foreground: it gives the job a process
/// group of its own, which gets the terminal's keys, and waits for it. Ends as the job does.
[[noreturn]] void runAsForegroundJob(const std::vector<char *> &argv, const std::vector<char *> &envp)
{
    // Whose end hangs up on the job.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    std::array<int, 2> foreground{};
    if (pipe(foreground.data()) != 0)
        _exit(127);
    const pid_t job = fork();
    if (job == 0) {
        // As a terminal starts its shell, whatever the test ignores or holds back.
        for (int signal = 1; signal < SIGRTMIN; ++signal)
            std::signal(signal, SIG_DFL);
        sigset_t none;
        sigemptyset(&none);
        sigprocmask(SIG_SETMASK, &none, nullptr);
        setpgid(0, 0);
        close(foreground[1]);
        char done = 0;
        // Until the terminal has made the job's group its foreground.
        while (read(foreground[0], &done, 1) < 0 && errno == EINTR) {
        }
        execve(argv[0], argv.data(), envp.data());
        _exit(127);
    }
    setpgid(job, job);
    tcsetpgrp(STDIN_FILENO, job);
    close(foreground[1]);
    // A terminal that closes hangs up on the shell that leads its session, which hangs up on its job, as an
    // interactive shell does, and waits for it to end.
    static pid_t foregroundJob = 0;
    foregroundJob = job;
    signal(SIGHUP, [](int) { kill(-foregroundJob, SIGHUP); });
    int status = 0;
    while (waitpid(job, &status, 0) < 0 && errno == EINTR) {
    }
    _exit(WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status));
}

} // namespace

Terminal::Terminal(const QString &path, const QStringList &arguments, const QStringList &environment)
{
    std::vector<QByteArray> argumentStrings{path.toLocal8Bit()};
    argumentStrings.reserve(arguments.size() + 1);
    for (const QString &argument : arguments)
        argumentStrings.push_back(argument.toLocal8Bit());
    std::vector<QByteArray> environmentStrings = environmentStringsWith(environment);
    const std::vector<char *> argv = pointersTo(argumentStrings);
    const std::vector<char *> envp = pointersTo(environmentStrings);

    m_pid = forkpty(&m_terminal, nullptr, nullptr, nullptr);
    if (m_pid == 0)
        runAsForegroundJob(argv, envp);
    if (m_pid < 0) {
        ADD_FAILURE() << "forkpty: " << qt_error_string(errno).toStdString();
        return;
    }
    // Programs that the test starts later must not hold the terminal open, or closing it would hang nothing up.
    fcntl(m_terminal, F_SETFD, FD_CLOEXEC);
    fcntl(m_terminal, F_SETFL, fcntl(m_terminal, F_GETFL) | O_NONBLOCK);
    m_output = std::make_unique<QSocketNotifier>(m_terminal, QSocketNotifier::Read);
    QObject::connect(m_output.get(), &QSocketNotifier::activated, [this] { read(); });
}

Terminal::~Terminal()
{
    close();
    if (isRunning() && !waitUntil([this] { return !isRunning(); }, 10s)) {
        ::kill(m_pid, SIGKILL);
        waitpid(m_pid, &m_status, 0);
    }
}

bool Terminal::isRunning()
{
    if (m_pid <= 0 || m_status >= 0)
        return false;
    int status = 0;
    if (waitpid(m_pid, &status, WNOHANG) != m_pid)
        return true;
    m_status = status;
    if (m_output)
        read();
    return false;
}

void Terminal::close()
{
    m_output.reset();
    if (m_terminal >= 0)
        ::close(std::exchange(m_terminal, -1));
}

void Terminal::type(QByteArrayView keys)
{
    ASSERT_EQ(::write(m_terminal, keys.data(), keys.size()), keys.size());
}

QString Terminal::readLine()
{
    const auto hasLine = [this] { return m_screen.indexOf('\n', m_read) >= 0; };
    if (!waitUntil([&] { return hasLine() || !isRunning(); }, 120s) || !hasLine())
        return {};
    const qsizetype end = m_screen.indexOf('\n', m_read);
    const QByteArray line = m_screen.sliced(m_read, end - m_read);
    m_read = end + 1;
    return QString::fromUtf8(line);
}

int Terminal::finish()
{
    if (!waitUntil([this] { return !isRunning(); }))
        return -1;
    return WIFEXITED(m_status) ? WEXITSTATUS(m_status) : -1;
}

void Terminal::read()
{
    std::array<char, 4096> bytes{};
    ssize_t count = 0;
    while ((count = ::read(m_terminal, bytes.data(), bytes.size())) > 0)
        m_screen += QByteArray(bytes.data(), count).replace("\r", "");
    // Once nothing has the terminal open any more, it reads as an error.
    if (count == 0 || (count < 0 && errno != EAGAIN))
        m_output->setEnabled(false);
}
