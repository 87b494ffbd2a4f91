/*
 * Tests, deletes and copies files through CPI, with a file search as the test for existence. Copy
 * is built on the other two.
 */
#include "IO_File.h"
#include "CPI/FileIteratorC.h"
#include "CPI/FileOperations.h"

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

// An empty path or an absent file counts as success.
bool File::Delete(const StringC& strPath)
{
    if (strPath.IsEmpty() || !Exists(strPath))
    {
        return true;
    }
    return CPI::DeleteFile(strPath) == CPI::FS_Ok;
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
    // Comes after the check of the source, so a missing source leaves the destination untouched.
    if (!Delete(strDestination))
    {
        return false;
    }
    return CPI::CopyFile(strSource, strDestination) == CPI::FS_Ok;
}
} // namespace IO
