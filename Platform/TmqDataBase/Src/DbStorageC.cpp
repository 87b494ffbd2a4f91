#include "ODM/DbStorageC.h"
#include <chrono>
#include <filesystem>
#include "Common/StringC.h"
#include "ODM/DbErrorC.h"
#include "DbIoError.h"
#include "ODM/DbNewJobC.h"

namespace ODM
{
namespace
{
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
} // namespace

void DbStorageC::SetDataRoot(const std::string& strPath) { DataRoot() = strPath; }

const std::string& DbStorageC::GetDataRoot() { return DataRoot(); }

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

bool DbStorageC::IsValidJobName(const StringC& strName)
{
    const std::wstring& str = strName.Std();
    if (str.empty() || str.size() > MAX_JOB_NAME_SIZE || str.find(L"..") != std::wstring::npos
        || str.find_first_not_of(L'.') == std::wstring::npos)
    {
        return false;
    }
    for (wchar_t c : str)
    {
        if (IsForbiddenCharacter(c))
        {
            return false;
        }
    }
    return true;
}

void DbStorageC::CheckJobName(const StringC& strName)
{
    if (!IsValidJobName(strName))
    {
        throw DbErrorC(DBE_InvalidName, "\"" + strName.ToUtf8()
                                            + "\" is no valid job name (1 to 32 characters, no path separators, "
                                              "no \"..\", no control characters, valid UTF-8)");
    }
}

bool DbStorageC::IsValidNewJobName(const StringC& strName)
{
    const std::wstring& str = strName.Std();
    const std::wstring strPrefix = StringC::FromUtf8(DbNewJobC::TEMPORARY_PREFIX).Std();
    return IsValidJobName(strName) && str.back() != L' '
           && !IsSameJobName(StringC(str.substr(0, strPrefix.size())), StringC(strPrefix));
}

void DbStorageC::CheckNewJobName(const StringC& strName)
{
    CheckJobName(strName);
    if (!IsValidNewJobName(strName))
    {
        throw DbErrorC(DBE_InvalidName, "\"" + strName.ToUtf8() + "\" is no valid job name (no blank at its end, "
                                            "not beginning with \"" + DbNewJobC::TEMPORARY_PREFIX + "\")");
    }
}

bool DbStorageC::IsSameJobName(const StringC& strName, const StringC& strOther)
{
    return strName.CompareNoCase(strOther) == 0;
}

std::string DbStorageC::GetJobFileName(const StringC& strName)
{
    CheckJobName(strName);
    return strName.ToUtf8() + ".tdb";
}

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
