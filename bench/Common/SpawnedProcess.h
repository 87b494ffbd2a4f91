#pragma once
// A program run as a process of its own, as a surveyor's host runs: its standard output into a
// file, its standard error away.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

extern char** environ;

namespace SpawnedProcess
{
// The program's exit code; -1 where it could not be started or did not end by itself.
inline int Run(std::vector<std::string> vecArgs, const std::string& strOut)
{
    std::vector<char*> vecArgv;
    for (std::string& strArg : vecArgs)
        vecArgv.push_back(strArg.data());
    vecArgv.push_back(nullptr);
    posix_spawn_file_actions_t oActions;
    posix_spawn_file_actions_init(&oActions);
    posix_spawn_file_actions_addopen(&oActions, STDOUT_FILENO, strOut.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&oActions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t nPid = 0;
    const int nSpawn = posix_spawn(&nPid, vecArgv.front(), &oActions, nullptr, vecArgv.data(), environ);
    posix_spawn_file_actions_destroy(&oActions);
    int nStatus = 0;
    if (nSpawn != 0 || waitpid(nPid, &nStatus, 0) < 0)
        return -1;
    return WIFEXITED(nStatus) ? WEXITSTATUS(nStatus) : -1;
}
} // namespace SpawnedProcess
