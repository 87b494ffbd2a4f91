#pragma once
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

// The peak resident memory, in MiB, of a process that runs the work and ends: what a host
// process needs for it, unaffected by whatever this benchmark process held before. Negative
// when the work failed (returned false) or the process could not run.
inline double PeakMemoryMiB(const std::function<bool()>& fnWork)
{
    const pid_t nChild = fork();
    if (nChild < 0)
        return -1.0;
    if (nChild == 0)
        _exit(fnWork() ? 0 : 1);
    int nStatus = 0;
    rusage oUsage{};
    if (wait4(nChild, &nStatus, 0, &oUsage) != nChild || !WIFEXITED(nStatus) || WEXITSTATUS(nStatus) != 0)
        return -1.0;
    return static_cast<double>(oUsage.ru_maxrss) / 1024.0;
}
