#include "IO/FileServices.h"

#include "CPI/FileOperations.h"

#include <filesystem>
#include <system_error>
#include <unistd.h>

namespace IO
{
namespace
{
namespace fs = std::filesystem;

std::vector<fs::path>& DeviceFolders()
{
    static std::vector<fs::path> s_vecFolders;
    return s_vecFolders;
}

// The part of the path below the folder, when it lies below it and never climbs.
bool IsBelow(const fs::path& oPath, const fs::path& oFolder)
{
    auto itPath = oPath.begin();
    for (auto itFolder = oFolder.begin(); itFolder != oFolder.end(); ++itFolder, ++itPath)
    {
        if (itFolder->empty())
        {
            continue; // a trailing separator
        }
        if (itPath == oPath.end() || *itPath != *itFolder)
        {
            return false;
        }
    }
    for (; itPath != oPath.end(); ++itPath)
    {
        if (*itPath == "..")
        {
            return false;
        }
    }
    return true;
}
} // namespace

void SetDeviceFolders(const std::vector<std::string>& vecFolders)
{
    DeviceFolders().clear();
    for (const std::string& strFolder : vecFolders)
    {
        std::error_code oError;
        DeviceFolders().push_back(fs::absolute(strFolder, oError));
    }
}

std::string ToDevicePath(const StringC& strPath)
{
    std::error_code oError;
    const std::string strNative = CPI::ToNativePath(strPath);
    if (strNative.empty())
    {
        return std::string();
    }
    const fs::path oPath = fs::absolute(strNative, oError);
    for (const fs::path& oFolder : DeviceFolders())
    {
        if (IsBelow(oPath, oFolder))
        {
            return oPath.string();
        }
    }
    return std::string();
}

int CreateDirectory(const StringC& strPath)
{
    const std::string strNative = ToDevicePath(strPath);
    if (strNative.empty())
    {
        return IO_Refused;
    }
    std::error_code oError;
    fs::create_directories(strNative, oError);
    return fs::is_directory(strNative, oError) ? IO_Ok : IO_Failed;
}

int CopyFile(const StringC& strSource, const StringC& strTarget)
{
    const std::string strFrom = ToDevicePath(strSource);
    const std::string strTo = ToDevicePath(strTarget);
    if (strFrom.empty() || strTo.empty())
    {
        return IO_Refused;
    }
    std::error_code oError;
    if (!fs::is_regular_file(strFrom, oError))
    {
        return IO_NotFound;
    }
    const fs::path oTemporary = fs::path(strTo).parent_path() /
                                (".copy-" + std::to_string(::getpid()) + "-" + fs::path(strTo).filename().string());
    fs::copy_file(strFrom, oTemporary, fs::copy_options::overwrite_existing, oError);
    if (!oError)
    {
        fs::rename(oTemporary, strTo, oError);
    }
    if (oError)
    {
        std::error_code oIgnored;
        fs::remove(oTemporary, oIgnored);
        return IO_Failed;
    }
    return IO_Ok;
}

int DeleteFile(const StringC& strPath)
{
    const std::string strNative = ToDevicePath(strPath);
    if (strNative.empty())
    {
        return IO_Refused;
    }
    std::error_code oError;
    if (!fs::is_regular_file(strNative, oError))
    {
        return IO_NotFound;
    }
    return fs::remove(strNative, oError) && !oError ? IO_Ok : IO_Failed;
}

int MoveFile(const StringC& strSource, const StringC& strTarget, bool bReplace)
{
    const std::string strFrom = ToDevicePath(strSource);
    const std::string strTo = ToDevicePath(strTarget);
    if (strFrom.empty() || strTo.empty())
    {
        return IO_Refused;
    }
    std::error_code oError;
    if (!fs::is_regular_file(strFrom, oError))
    {
        return IO_NotFound;
    }
    if (!bReplace && fs::exists(strTo, oError))
    {
        return IO_Failed;
    }
    // rename replaces the target in one step, so a reader never sees half a file.
    fs::rename(strFrom, strTo, oError);
    return oError ? IO_Failed : IO_Ok;
}
} // namespace IO
