#pragma once
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <filesystem>
#include <functional>
#include <string>

// Runs the checks in a child process for which the folder is a medium that cannot be
// written: as the unprivileged user "nobody" when the tests run as root (root writes
// through any permission), else with the folder and its files made read-only. The root
// is opened to others so that the child can read below it. The answer is the child's
// report: empty when every check held.
inline std::string RunWithoutWriteAccess(const std::string& strRoot, const std::string& strFolder,
                                         const std::function<std::string()>& fnChecks)
{
    namespace fs = std::filesystem;
    const bool bRoot = geteuid() == 0;
    fs::permissions(strRoot, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                 fs::perms::others_read | fs::perms::others_exec);
    if (!bRoot)
    {
        for (const auto& oEntry : fs::directory_iterator(strFolder))
            fs::permissions(oEntry.path(), fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                            fs::perm_options::remove);
        fs::permissions(strFolder, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                        fs::perm_options::remove);
    }
    int aPipe[2];
    if (pipe(aPipe) != 0)
        return "no pipe";
    const pid_t nChild = fork();
    if (nChild == 0)
    {
        close(aPipe[0]);
        std::string strReport;
        if (bRoot && (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0))
            strReport = "cannot become nobody";
        else
            strReport = fnChecks();
        const ssize_t nWritten = write(aPipe[1], strReport.data(), strReport.size());
        _exit(nWritten == static_cast<ssize_t>(strReport.size()) ? 0 : 1);
    }
    close(aPipe[1]);
    std::string strReport;
    char szBuffer[256];
    for (ssize_t n; (n = read(aPipe[0], szBuffer, sizeof(szBuffer))) > 0;)
        strReport.append(szBuffer, static_cast<size_t>(n));
    close(aPipe[0]);
    int nStatus = 0;
    waitpid(nChild, &nStatus, 0);
    if (!bRoot)
        fs::permissions(strFolder, fs::perms::owner_write, fs::perm_options::add);
    if (!WIFEXITED(nStatus) || WEXITSTATUS(nStatus) != 0)
        strReport += " (the checks ended with status " + std::to_string(nStatus) + ")";
    return strReport;
}
