#pragma once
#include <functional>
#include <string>

class StringC;

namespace ODM
{
// Memory devices of the controller; each is a fixed subfolder of the data root.
enum DbDeviceE : unsigned long
{
    DEV_LocalMemory = 1,
    DEV_PCCard = 2,
    DEV_SDCard = 8,
    DEV_USB = 16
};

// Where the jobs live: the host sets the data root once at start. A job is one file in
// its device's folder, named from the job name; names are checked so that they can
// never leave that folder.
class DbStorageC
{
public:
    enum { MAX_JOB_NAME_SIZE = 32 };

    static void SetDataRoot(const std::string& strPath);
    static const std::string& GetDataRoot();

    // "LocalMemory", "PCCard", "SDCard", "USB"; null for an unknown device.
    static const char* GetDeviceFolderName(unsigned long ulDevice);
    // The device a command line names: "local", "sd", "usb" or "pccard"; false for any
    // other name, the device left as it was.
    static bool FindDeviceByName(const std::string& strName, unsigned long& ulDevice);
    // The device's folder, created when missing. Throws DbErrorC without a data root
    // or for an unknown device.
    static std::string GetDeviceFolder(unsigned long ulDevice);
    // "device=<id>", the connection string of a device.
    static std::string GetConnectionString(unsigned long ulDevice);

    // Throws DbErrorC (DBE_InvalidName) unless the name is a plain job name: not empty,
    // at most 32 characters, no path separators (/ \ :), no "..", not only dots, no
    // control characters, nothing that was no UTF-8 (U+FFFD).
    static void CheckJobName(const StringC& strName);
    static bool IsValidJobName(const StringC& strName);
    // A name a new job may get (created or renamed to): a valid job name that does not
    // end in a blank (so neither is it only blanks: a FAT medium drops them) and does not
    // begin with the prefix of the jobs in the making. Throws DbErrorC (DBE_InvalidName).
    static void CheckNewJobName(const StringC& strName);
    static bool IsValidNewJobName(const StringC& strName);
    // Job names are one name whatever the letter case, as on a FAT medium.
    static bool IsSameJobName(const StringC& strName, const StringC& strOther);
    // The file name of a job (checked name + ".tdb").
    static std::string GetJobFileName(const StringC& strName);

    // Date and time of the stored objects: seconds since 1970-01-01 UTC. The host may
    // set its own clock (a virtual one under a script); an empty function restores the
    // system clock.
    static double Now();
    static void SetClock(std::function<double()> fnClock);
};
} // namespace ODM
