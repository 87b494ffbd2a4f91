#pragma once
#include "CPI/FileStatus.h"
#include "Common/StringC.h"
#include <string>

namespace CPI
{
FileStatusE CreateFolder(const StringC& strPath);
// Only an empty folder is removed.
FileStatusE RemoveFolder(const StringC& strPath);
FileStatusE DeleteFile(const StringC& strPath);
// Fails with FS_Exists when the destination is there.
FileStatusE CopyFile(const StringC& strSource, const StringC& strDestination);
// The path as the operating system takes it (UTF-8, backslashes as slashes).
std::string ToNativePath(const StringC& strPath);
} // namespace CPI
