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
    enum { MAX_JOB_NAME_SIZE = 32, MAX_FILE_NAME_SIZE = 255 };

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

    // Why a name a surveyor typed cannot be taken, as the rule it breaks ("A job name may
    // not contain /"); empty when it can. strWhat names it in the reason. A name is not
    // empty, has at most nMax characters, has no path separators (/ \ :), no "..", is not
    // only dots, has no control characters and nothing that was no UTF-8 (U+FFFD).
    static std::string GetNameFault(const StringC& strName, const std::string& strWhat, size_t nMax);
    // A name that is to be given (a new job's, a file's to be written): moreover it does
    // not end in a blank or a dot (a FAT medium drops them, so neither is it only blanks),
    // does not begin with the prefix of the jobs in the making and is no device name of a
    // FAT medium (CON, PRN, AUX, NUL, COM1-9, LPT1-9, and the console's CONIN$ and CONOUT$,
    // also before a dot), on every medium.
    static std::string GetNewNameFault(const StringC& strName, const std::string& strWhat, size_t nMax);
    // The rules above for a job name, of at most 32 characters.
    static std::string GetJobNameFault(const StringC& strName);
    static std::string GetNewJobNameFault(const StringC& strName);
    // The rules of a name to be given for the name of a file to be written, both with its
    // extension and without it, so that neither a hidden file (".xml") nor an odd one
    // ("x..xml", "x.") is made.
    static std::string GetFileNameFault(const StringC& strFileName);
    // The rules of a name (not those of a name to be given) for a point id of at most 16
    // characters: an id is no file, but it is typed, shown and carried into files as one.
    static std::string GetPointIdFault(const StringC& strId);
    // Throw DbErrorC (DBE_InvalidName) with the fault unless the name is a job name.
    static void CheckJobName(const StringC& strName);
    static bool IsValidJobName(const StringC& strName);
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
