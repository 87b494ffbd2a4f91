/*
 * Creates, removes and copies files and folders, reporting the outcome as a FileStatusE. The
 * error_code overloads are used throughout, so a failing file system call comes back as a status
 * through StatusOf.
 */
#include "CPI/FileOperations.h"
#include <algorithm>
#include <filesystem>

namespace CPI
{
namespace
{
FileStatusE StatusOf(const std::error_code& oError)
{
    if (!oError)
    {
        return FS_Ok;
    }
    if (oError == std::errc::no_such_file_or_directory)
    {
        return FS_NotFound;
    }
    return oError == std::errc::file_exists ? FS_Exists : FS_Failed;
}
} // namespace

std::string ToNativePath(const StringC& strPath)
{
    std::string strNative = strPath.ToUtf8();
    std::replace(strNative.begin(), strNative.end(), '\\', '/');
    return strNative;
}

FileStatusE CreateFolder(const StringC& strPath)
{
    std::error_code oError;
    // False without an error means that the folder was already there. Only one level is made: a/b
    // without a gives FS_NotFound.
    if (!std::filesystem::create_directory(ToNativePath(strPath), oError) && !oError)
    {
        return FS_Exists;
    }
    return StatusOf(oError);
}

FileStatusE RemoveFolder(const StringC& strPath)
{
    const std::filesystem::path oPath(ToNativePath(strPath));
    std::error_code oError;
    if (!std::filesystem::is_directory(oPath, oError))
    {
        return oError ? StatusOf(oError) : FS_NotFound;
    }
    // remove takes only an empty folder; it never deletes what is inside one.
    std::filesystem::remove(oPath, oError);
    return StatusOf(oError);
}

FileStatusE DeleteFile(const StringC& strPath)
{
    const std::filesystem::path oPath(ToNativePath(strPath));
    std::error_code oError;
    // remove would also delete an empty folder, so folders are turned away first.
    if (std::filesystem::is_directory(oPath, oError))
    {
        return FS_Failed;
    }
    if (!std::filesystem::remove(oPath, oError) && !oError)
    {
        return FS_NotFound;
    }
    return StatusOf(oError);
}

FileStatusE CopyFile(const StringC& strSource, const StringC& strDestination)
{
    std::error_code oError;
    // With copy_options::none a target that is already there is left alone and gives FS_Exists.
    std::filesystem::copy_file(ToNativePath(strSource), ToNativePath(strDestination),
                               std::filesystem::copy_options::none, oError);
    return StatusOf(oError);
}
} // namespace CPI
