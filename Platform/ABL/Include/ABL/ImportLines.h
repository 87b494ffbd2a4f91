#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include "Common/StringC.h"
#include "ODM/DbStorageC.h"

namespace ODM
{
class DbConnectionC;
}

namespace ABL
{
// What an import command is told: FILE, --job NAME, --device, --data and, for an import
// that makes a new job, --coordsys.
struct ImportArgsS
{
    std::string strFile;
    std::string strJob;
    std::string strDataRoot;
    unsigned long ulDevice = ODM::DEV_LocalMemory;
    // The new job's coordinate system, by its definition (none: empty).
    std::string strCoordSystem;
    // Into the job that is there (--add, a flag without a value) instead of a new one.
    bool bAdd = false;
};

// The options of an import command, each with its value; the file follows pszFileOption,
// and --coordsys is an option only where bCoordSystem is set. False when an option is
// unknown, lacks its value or the file or job is missing.
bool ParseImportArgs(int argc, char** argv, const char* pszFileOption, ImportArgsS& oArgs, bool bCoordSystem = false);

// The text without the blanks and tabs around it.
std::string TrimBlanks(const std::string& str);
// "1 point", "2 points": the count with the thing counted, in the plural but for one.
std::string Counted(size_t nCount, const std::string& strThing);

// A message naming the file, the line's number and a piece of the line.
std::string ImportLineError(const std::string& strFile, size_t nLine, const std::string& strWhat,
                            const std::string& strLine);

// Hands every line of the file that holds something to fnLine, with its number: the
// byte-order mark, CR line ends and the blanks around are taken off, blank lines and lines
// starting with '#' skipped. A line longer than nMaxLineBytes is never held whole and ends
// the read with strTooLong. False with the message in strError when the file cannot be read
// or fnLine refuses a line (fnLine gives its own message).
bool ReadImportLines(const std::string& strFile, size_t nMaxLineBytes, const std::string& strTooLong,
                     const std::function<bool(const std::string& strContent, size_t nLine, std::string& strError)>& fnLine,
                     std::string& strError);

// Runs an import command: its options (else the usage on standard error, exit 2), the
// coordinate system given (one the converter cannot use: its error, exit 1), the whole file
// read by fnRead (else its message, exit 1), then fnStore on the open connection of the
// job's device (a job database error on standard error, exit 1); exit 0 after it.
int RunImportCommand(int argc, char** argv, const char* pszFileOption, const char* pszUsage,
                     const std::function<bool(const std::string& strFile, std::string& strError)>& fnRead,
                     const std::function<void(ODM::DbConnectionC& oConnection, const ImportArgsS& oArgs,
                                              const StringC& strJob)>& fnStore,
                     bool bCoordSystem = false);
} // namespace ABL
