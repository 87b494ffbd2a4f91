#pragma once
#include "Common/StringC.h"

namespace IO
{
// Path arithmetic; the backslash and the slash both separate, the backslash is inserted.
class Path
{
public:
    static bool IsSeparator(wchar_t c) { return c == L'\\' || c == L'/'; }
    // One separator between the folder and the name (the name's leading ones dropped).
    static StringC Combine(const StringC& strFolder, const StringC& strName);
    // What precedes the last separator; empty without one.
    static StringC GetDirectoryName(const StringC& strPath);
    // What follows the last dot of the name (with the dot when asked); empty without one.
    static StringC GetExtension(const StringC& strPath, bool bWithDot);
    // What follows the last separator; the whole path without one.
    static StringC GetFileName(const StringC& strPath);
    // The file name cut before its last dot; the whole name without one.
    static StringC GetFileNameWithoutExtension(const StringC& strPath);
    // The leading characters of a drive ("C:", "C:\"), a root separator or a network share.
    static int GetRootLength(const StringC& strPath);
};
} // namespace IO
