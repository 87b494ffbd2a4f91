#include "IO_File.h"
#include "CPI/FileIteratorC.h"
#include "IO/FileServices.h"

namespace IO
{
bool File::Exists(const StringC& strPath, CPI::FileInfoC* pInfo)
{
    if (strPath.IsEmpty())
    {
        return false;
    }
    CPI::FileInfoC oInfo;
    CPI::FileIteratorC oSearch;
    return oSearch.FindFirst(strPath, pInfo != nullptr ? *pInfo : oInfo) == CPI::FS_Ok;
}

bool File::Create(const StringC& strPath)
{
    if (strPath.IsEmpty())
    {
        return false;
    }
    return Native::CreateEmptyFile(ToNativePath(strPath)) == IO_Ok;
}

bool File::Delete(const StringC& strPath)
{
    if (strPath.IsEmpty() || !Exists(strPath))
    {
        return true;
    }
    return Native::RemoveFile(ToNativePath(strPath)) == IO_Ok;
}

bool File::Delete(const char* pszPath)
{
    return pszPath == nullptr || Delete(StringC::FromUtf8(pszPath));
}

bool File::Copy(const StringC& strSource, const StringC& strDestination, bool bOverwrite)
{
    if (strSource.IsEmpty() || strDestination.IsEmpty() || !Exists(strSource))
    {
        return false;
    }
    if (!bOverwrite && Exists(strDestination))
    {
        return false;
    }
    // The file it replaces stays until the copy is complete.
    return IO::CopyFile(strSource, strDestination) == IO::IO_Ok;
}
} // namespace IO
