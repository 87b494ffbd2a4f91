#include "IO_Directory.h"
#include "IO_File.h"
#include "IO_Path.h"
#include "CPI/FileInfoC.h"
#include "CPI/FileIteratorC.h"
#include "IO/FileServices.h"

namespace IO
{
namespace
{
bool IsHidden(const CPI::FileInfoC& oEntry) { return oEntry.GetName().Std().starts_with(L'.'); }

// Every entry of the folder through the step, until one gives false.
template <typename StepT>
bool ForEachEntry(const StringC& strFolder, StepT step)
{
    CPI::FileIteratorC oSearch;
    CPI::FileInfoC oEntry;
    for (CPI::FileStatusE eFound = oSearch.FindFirst(Path::Combine(strFolder, L"*"), oEntry); eFound == CPI::FS_Ok;
         eFound = oSearch.FindNext(oEntry))
    {
        if (!step(oEntry))
        {
            return false;
        }
    }
    return true;
}
} // namespace

bool Directory::Exists(const StringC& strPath, CPI::FileInfoC* pInfo)
{
    CPI::FileInfoC oInfo;
    CPI::FileInfoC& oFound = pInfo != nullptr ? *pInfo : oInfo;
    return File::Exists(strPath, &oFound) && oFound.IsFolder();
}

bool Directory::Create(const StringC& strPath)
{
    return !strPath.IsEmpty() && Native::CreateFolder(ToNativePath(strPath)) == IO_Ok;
}

bool Directory::Remove(const StringC& strPath)
{
    return !strPath.IsEmpty() && Native::RemoveFolder(ToNativePath(strPath)) == IO_Ok;
}

bool Directory::Copy(const StringC& strSource, const StringC& strDestination)
{
    if (!Exists(strSource) || (!Exists(strDestination) && !Create(strDestination)))
    {
        return false;
    }
    return ForEachEntry(strSource, [&](const CPI::FileInfoC& oEntry) { return CopyEntry(oEntry, strSource, strDestination); });
}

bool Directory::CopyEntry(const CPI::FileInfoC& oEntry, const StringC& strSource, const StringC& strDestination)
{
    if (IsHidden(oEntry) || oEntry.IsFolder())
    {
        return true;
    }
    return File::Copy(Path::Combine(strSource, oEntry.GetName()), Path::Combine(strDestination, oEntry.GetName()), false);
}

bool Directory::Delete(const StringC& strFolder, bool bRecursive)
{
    if (strFolder.IsEmpty())
    {
        return false;
    }
    if (!ForEachEntry(strFolder, [&](const CPI::FileInfoC& oEntry) { return DeleteEntry(oEntry, strFolder, bRecursive); }))
    {
        return false;
    }
    return Remove(strFolder);
}

bool Directory::DeleteEntry(const CPI::FileInfoC& oEntry, const StringC& strFolder, const bool& bRecursive)
{
    if (IsHidden(oEntry) || (oEntry.IsFolder() && !bRecursive))
    {
        return true;
    }
    const StringC strPath = Path::Combine(strFolder, oEntry.GetName());
    return oEntry.IsFolder() ? Delete(strPath, true) : File::Delete(strPath);
}
} // namespace IO
