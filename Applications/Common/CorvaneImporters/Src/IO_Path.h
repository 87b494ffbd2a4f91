#pragma once
#include "Common/StringC.h"

namespace IO
{
// Path arithmetic; the backslash and the slash both separate.
class Path
{
public:
    static bool IsSeparator(wchar_t c) { return c == L'\\' || c == L'/'; }
    // What follows the last separator; the whole path without one.
    static StringC GetFileName(const StringC& strPath);
    // The file name cut before its last dot; the whole name without one.
    static StringC GetFileNameWithoutExtension(const StringC& strPath);
};
} // namespace IO
