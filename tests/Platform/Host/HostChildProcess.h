#pragma once
// A program a test runs beside the host: its input, output and errors are files, and it is
// killed when it has not ended in time or when the test lets it go, so that no run hangs.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace HostRun
{
class ChildProcessC
{
public:
    ChildProcessC(const std::vector<std::string>& vstrArgs, const std::filesystem::path& oIn,
                  const std::filesystem::path& oOut, const std::filesystem::path& oErr)
    {
        std::vector<char*> vpszArgs;
        for (const std::string& strArg : vstrArgs)
        {
            vpszArgs.push_back(const_cast<char*>(strArg.c_str()));
        }
        vpszArgs.push_back(nullptr);
        m_nPid = fork();
        if (m_nPid == 0)
        {
            Redirect(oIn, O_RDONLY, STDIN_FILENO);
            Redirect(oOut, O_WRONLY | O_CREAT | O_TRUNC, STDOUT_FILENO);
            Redirect(oErr, O_WRONLY | O_CREAT | O_TRUNC, STDERR_FILENO);
            execv(vpszArgs[0], vpszArgs.data());
            _exit(127);
        }
    }
    ~ChildProcessC()
    {
        if (m_nPid > 0)
        {
            kill(m_nPid, SIGKILL);
            waitpid(m_nPid, nullptr, 0);
        }
    }
    ChildProcessC(const ChildProcessC&) = delete;
    ChildProcessC& operator=(const ChildProcessC&) = delete;

    // The exit code once it ended by itself within the time; -1 when it did not (it is
    // killed then) or was ended by a signal.
    int Wait(int nTimeoutMs)
    {
        const auto oEnd = std::chrono::steady_clock::now() + std::chrono::milliseconds(nTimeoutMs);
        while (m_nPid > 0)
        {
            int nStatus = 0;
            if (waitpid(m_nPid, &nStatus, WNOHANG) == m_nPid)
            {
                m_nPid = -1;
                return WIFEXITED(nStatus) ? WEXITSTATUS(nStatus) : -1;
            }
            if (std::chrono::steady_clock::now() > oEnd)
            {
                kill(m_nPid, SIGKILL);
                waitpid(m_nPid, nullptr, 0);
                m_nPid = -1;
                return -1;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return -1;
    }

private:
    static void Redirect(const std::filesystem::path& oFile, int nFlags, int nTo)
    {
        const int nFd = open(oFile.c_str(), nFlags, 0644);
        if (nFd >= 0)
        {
            dup2(nFd, nTo);
            close(nFd);
        }
    }

    pid_t m_nPid = -1;
};

// The first line of a file that another process writes, once it is there; empty when it
// did not come in time.
inline std::string AwaitLine(const std::filesystem::path& oFile, int nTimeoutMs)
{
    const auto oEnd = std::chrono::steady_clock::now() + std::chrono::milliseconds(nTimeoutMs);
    while (std::chrono::steady_clock::now() < oEnd)
    {
        std::ifstream oIn(oFile);
        std::string strLine;
        if (std::getline(oIn, strLine) && !oIn.fail())
        {
            return strLine;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return std::string();
}
} // namespace HostRun
