#pragma once
#include "Common/StringC.h"

namespace CPI
{
class FileInfoC;
}

namespace IO
{
// Folder operations on the platform's file search and folder functions. Entries whose names
// begin with a dot are never copied or deleted.
class Directory
{
public:
    // True for a folder (not a file); a given record holds what the search found.
    static bool Exists(const StringC& strPath, CPI::FileInfoC* pInfo = nullptr);
    static bool Create(const StringC& strPath);
    // Only an empty folder is removed.
    static bool Remove(const StringC& strPath);
    // The files lying directly in the source (not its sub-folders) into the destination,
    // made when missing; a file already there ends the copy with false.
    static bool Copy(const StringC& strSource, const StringC& strDestination);
    static bool CopyEntry(const CPI::FileInfoC& oEntry, const StringC& strSource, const StringC& strDestination);
    // The folder with its files, and with its sub-folders when bRecursive; without it a
    // folder holding sub-folders stays (with them) and the result is false.
    static bool Delete(const StringC& strFolder, bool bRecursive);
    static bool DeleteEntry(const CPI::FileInfoC& oEntry, const StringC& strFolder, const bool& bRecursive);
};
} // namespace IO
