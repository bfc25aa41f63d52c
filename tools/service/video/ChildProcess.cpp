#include "service/video/ChildProcess.h"

#include <csignal>
#include <fcntl.h>
#include <grp.h>
#include <sys/prctl.h>
#include <unistd.h>

namespace service {

ChildProcess::ChildProcess(Rights rights)
{
    setProcessChannelMode(ForwardedErrorChannel);
    setStandardOutputFile(nullDevice());
    setChildProcessModifier([rights] {
        // Ctrl-C is for the service, which ends its children in order.
        setpgid(0, 0);
        sigset_t none;
        sigemptyset(&none);
        sigprocmask(SIG_SETMASK, &none, nullptr);
        // The service ignores it, which a program would inherit.
        signal(SIGPIPE, SIG_DFL);
        // Raw video crawls through a pipe of the usual size.
        fcntl(STDIN_FILENO, F_SETPIPE_SZ, 1 << 20);
        // These fail for every user but a real root, and those have nothing to give up.
        if (rights == Rights::NotRoot && setgroups(0, nullptr) == 0 && setgid(nobody) == 0 && setuid(nobody) != 0)
            _exit(EXIT_FAILURE);
        // After the change of user, which clears it.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
    });
}

ChildProcess::~ChildProcess()
{
    disconnect();
    kill();
    waitForFinished();
}

} // namespace service
