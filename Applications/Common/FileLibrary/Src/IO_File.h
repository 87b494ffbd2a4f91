#pragma once
#include "Common/StringC.h"

namespace CPI
{
class FileInfoC;
}

namespace IO
{
// File operations on the platform's file search and file functions.
class File
{
public:
    // A search finds the path (a folder too); a given record holds what it found.
    static bool Exists(const StringC& strPath, CPI::FileInfoC* pInfo = nullptr);
    // An empty file, an existing one emptied.
    static bool Create(const StringC& strPath);
    // True for an empty path and for a path that does not exist.
    static bool Delete(const StringC& strPath);
    // The same for a UTF-8 path, as the converters' streams hold theirs; true for null.
    static bool Delete(const char* pszPath);
    // False for an empty path, a missing source, or an existing destination without
    // bOverwrite; a destination replaced stays as it was when the copy fails.
    static bool Copy(const StringC& strSource, const StringC& strDestination, bool bOverwrite);
};
} // namespace IO
