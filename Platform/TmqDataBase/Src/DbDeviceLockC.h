#pragma once
#include <string>

namespace ODM
{
// The writers of one device folder take turns for the steps that must not interleave:
// making a temporary job, sweeping dead ones, and putting a job file under a name
// (publishing, renaming) or taking it away (deleting). Held from construction to
// destruction, across processes (a lock on the folder's ".lock" file).
class DbDeviceLockC
{
public:
    // Throws DBE_Io when the folder cannot be written or locked.
    explicit DbDeviceLockC(const std::string& strFolder);
    ~DbDeviceLockC();
    DbDeviceLockC(const DbDeviceLockC&) = delete;
    DbDeviceLockC& operator=(const DbDeviceLockC&) = delete;

    // Moves a file to a name that must be free: 0, EEXIST when the name is taken
    // (whatever it is), or another errno. Never replaces anything.
    static int MoveNoReplace(const std::string& strFrom, const std::string& strTo);

private:
    int m_nFd = -1;
};
} // namespace ODM
