/*
 * Holds the process-wide data root and clock, maps memory devices to folders below that root, and
 * decides which names jobs, files and points may have. The name rules come in two strengths:
 * GetNameFault is the basic one, and GetNewNameFault adds what a name must also meet when
 * something is created under it. Both return a sentence telling the first rule broken, or an empty
 * string when the name passes. The IsValid methods turn that sentence into a bool, and the Check
 * methods throw it as DBE_InvalidName. A data root must be set before GetDeviceFolder is called.
 */
#include "ODM/DbStorageC.h"
#include <chrono>
#include <filesystem>
#include "Common/StringC.h"
#include "ODM/DbErrorC.h"
#include "DbIoError.h"
#include "ODM/DbNewJobC.h"
#include "ODM/DbPointS.h"

namespace ODM
{
namespace
{
// A static inside a function is made at the first call, so static objects of other sources can use
// it while the program starts. The clock below is kept the same way.
std::string& DataRoot()
{
    static std::string s_strRoot;
    return s_strRoot;
}

std::function<double()>& Clock()
{
    static std::function<double()> s_fnClock;
    return s_fnClock;
}

// U+FFFD stands for bytes that were no UTF-8: such a name could neither be typed nor be
// found again under the name it was given.
bool IsForbiddenCharacter(wchar_t c)
{
    return c < 0x20 || c == 0x7f || c == L'/' || c == L'\\' || c == L':' || c == 0xFFFD;
}

// The plain cast to char at the end is enough because the only forbidden characters left by then
// are the slash, the backslash and the colon.
std::string CharacterName(wchar_t c)
{
    if (c == 0xFFFD)
    {
        return "bytes that are no UTF-8";
    }
    if (c < 0x20 || c == 0x7f)
    {
        return "control characters";
    }
    return std::string(1, static_cast<char>(c));
}

void ThrowFault(const std::string& strFault)
{
    if (!strFault.empty())
    {
        throw DbErrorC(DBE_InvalidName, strFault);
    }
}

// The names that stand for a device on a FAT medium whatever follows them after a dot:
// a file of such a name cannot be made there, nor be carried to a PC.
bool IsReservedDeviceName(const std::wstring& str)
{
    static const wchar_t* const s_apszNames[] = {L"CON", L"PRN", L"AUX", L"NUL", L"CONIN$", L"CONOUT$"};
    static const wchar_t* const s_apszNumbered[] = {L"COM", L"LPT"};
    // Only the part before the first dot counts: "con.tar.gz" gives "con" and is reserved, while
    // "console" is not.
    const StringC strBase(str.substr(0, str.find(L'.')));
    for (const wchar_t* pszName : s_apszNames)
    {
        if (strBase.CompareNoCase(StringC(pszName)) == 0)
        {
            return true;
        }
    }
    const std::wstring& strStem = strBase.Std();
    for (const wchar_t* pszName : s_apszNumbered)
    {
        // Exactly one digit from 1 to 9 must follow: "lpt1" is reserved, "COM0" and "COM10" are
        // not. The size is tested first, so strStem[3] is there when it is read.
        if (strStem.size() == 4 && strStem[3] >= L'1' && strStem[3] <= L'9'
            && StringC(strStem.substr(0, 3)).CompareNoCase(StringC(pszName)) == 0)
        {
            return true;
        }
    }
    return false;
}
} // namespace

void DbStorageC::SetDataRoot(const std::string& strPath) { DataRoot() = strPath; }

const std::string& DbStorageC::GetDataRoot() { return DataRoot(); }

// Returns nullptr for an unknown device, which GetDeviceFolder turns into an error. The names are
// folders on the medium: changing one would leave the jobs stored under the old folder unfound.
const char* DbStorageC::GetDeviceFolderName(unsigned long ulDevice)
{
    switch (ulDevice)
    {
    case DEV_LocalMemory: return "LocalMemory";
    case DEV_PCCard: return "PCCard";
    case DEV_SDCard: return "SDCard";
    case DEV_USB: return "USB";
    default: return nullptr;
    }
}

// The match is exact, case included: "sd" is found, "SD" is not. When nothing matches, ulDevice
// keeps the value it had.
bool DbStorageC::FindDeviceByName(const std::string& strName, unsigned long& ulDevice)
{
    static const std::pair<const char*, unsigned long> s_aNames[] = {
        {"local", DEV_LocalMemory}, {"sd", DEV_SDCard}, {"usb", DEV_USB}, {"pccard", DEV_PCCard}};
    for (const auto& [pszName, ulValue] : s_aNames)
    {
        if (strName == pszName)
        {
            ulDevice = ulValue;
            return true;
        }
    }
    return false;
}

// Asking for the folder also creates it, parents included, so a caller can put files there at
// once. A folder that already exists is no error.
std::string DbStorageC::GetDeviceFolder(unsigned long ulDevice)
{
    if (DataRoot().empty())
    {
        throw DbErrorC(DBE_NotConnected, "no data root set for the job database");
    }
    const char* pszFolder = GetDeviceFolderName(ulDevice);
    if (pszFolder == nullptr)
    {
        throw DbErrorC(DBE_InvalidArgument, "unknown memory device " + std::to_string(ulDevice));
    }
    const std::filesystem::path oFolder = std::filesystem::path(DataRoot()) / pszFolder;
    std::error_code oError;
    std::filesystem::create_directories(oFolder, oError);
    if (oError)
    {
        throw IoError("cannot create the device folder " + oFolder.string(), oError.value());
    }
    return oFolder.string();
}

std::string DbStorageC::GetConnectionString(unsigned long ulDevice) { return "device=" + std::to_string(ulDevice); }

std::string DbStorageC::GetNameFault(const StringC& strName, const std::string& strWhat, size_t nMax)
{
    const std::wstring& str = strName.Std();
    const std::string strRule = "A " + strWhat + " may ";
    if (str.empty())
    {
        return strRule + "not be empty";
    }
    if (str.size() > nMax)
    {
        return strRule + "have at most " + std::to_string(nMax) + " characters";
    }
    // This catches the single dot, which the search for two dots below would let pass. The empty
    // name had to be dealt with before, since it too has no character other than a dot.
    if (str.find_first_not_of(L'.') == std::wstring::npos)
    {
        return strRule + "not be only dots";
    }
    if (str.find(L"..") != std::wstring::npos)
    {
        return strRule + "not contain \"..\"";
    }
    // The first forbidden character from the left decides the message: "a:b/c" is refused for its
    // colon.
    for (wchar_t c : str)
    {
        if (IsForbiddenCharacter(c))
        {
            return strRule + "not contain " + CharacterName(c);
        }
    }
    return std::string();
}

std::string DbStorageC::GetNewNameFault(const StringC& strName, const std::string& strWhat, size_t nMax)
{
    // The basic rules go first: they refuse the empty name, for which str.back() below would be
    // undefined.
    const std::string strFault = GetNameFault(strName, strWhat, nMax);
    if (!strFault.empty())
    {
        return strFault;
    }
    const std::wstring& str = strName.Std();
    const std::string strRule = "A " + strWhat + " may ";
    if (str.back() == L' ' || str.back() == L'.')
    {
        return strRule + "not end in a blank or a dot";
    }
    const std::wstring strPrefix = StringC::FromUtf8(DbNewJobC::TEMPORARY_PREFIX).Std();
    // Compared without regard to case, so another spelling of the prefix is refused as well. A
    // name shorter than the prefix gives a shorter substr and does not match.
    if (IsSameJobName(StringC(str.substr(0, strPrefix.size())), StringC(strPrefix)))
    {
        return strRule + "not begin with \"" + DbNewJobC::TEMPORARY_PREFIX + "\"";
    }
    if (IsReservedDeviceName(str))
    {
        return strRule + "not be a device name (" + StringC(str.substr(0, str.find(L'.'))).ToUtf8() + ")";
    }
    return std::string();
}

std::string DbStorageC::GetJobNameFault(const StringC& strName)
{
    return GetNameFault(strName, "job name", MAX_JOB_NAME_SIZE);
}

std::string DbStorageC::GetNewJobNameFault(const StringC& strName)
{
    return GetNewNameFault(strName, "job name", MAX_JOB_NAME_SIZE);
}

// Checks the part before the last dot on its own, then the whole name. The first check finds what
// the extension hides: "plan .txt" ends in no blank, but its stem "plan " does, and ".txt" has an
// empty stem.
std::string DbStorageC::GetFileNameFault(const StringC& strFileName)
{
    const std::wstring& str = strFileName.Std();
    const size_t nDot = str.rfind(L'.');
    const std::string strFault =
        GetNewNameFault(StringC(nDot == std::wstring::npos ? str : str.substr(0, nDot)), "file name", MAX_FILE_NAME_SIZE);
    return strFault.empty() ? GetNewNameFault(strFileName, "file name", MAX_FILE_NAME_SIZE) : strFault;
}

std::string DbStorageC::GetPointIdFault(const StringC& strId)
{
    return GetNameFault(strId, "point id", DB_MAX_POINT_ID_CHARS);
}

bool DbStorageC::IsValidJobName(const StringC& strName) { return GetJobNameFault(strName).empty(); }

void DbStorageC::CheckJobName(const StringC& strName)
{
    ThrowFault(GetJobNameFault(strName));
}

bool DbStorageC::IsValidNewJobName(const StringC& strName) { return GetNewJobNameFault(strName).empty(); }

void DbStorageC::CheckNewJobName(const StringC& strName)
{
    ThrowFault(GetNewJobNameFault(strName));
}

bool DbStorageC::IsSameJobName(const StringC& strName, const StringC& strOther)
{
    return strName.CompareNoCase(strOther) == 0;
}

// Uses the basic rules, not those for new names, so a job that already has a name such as "AUX"
// can still be addressed. The check stands before the name becomes part of a path, which keeps
// separators out of it.
std::string DbStorageC::GetJobFileName(const StringC& strName)
{
    CheckJobName(strName);
    return strName.ToUtf8() + ".tdb";
}

// Seconds with their fraction, counted from the Unix epoch unless a clock was set. Setting an
// empty function brings the system clock back.
double DbStorageC::Now()
{
    if (Clock())
    {
        return Clock()();
    }
    const auto oNow = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration<double>(oNow).count();
}

void DbStorageC::SetClock(std::function<double()> fnClock) { Clock() = std::move(fnClock); }
} // namespace ODM
