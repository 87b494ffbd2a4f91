/*
 * Cuts paths purely as text, without looking at the disk.
 */
#include "IO_Path.h"

namespace IO
{
StringC Path::GetFileName(const StringC& strPath)
{
    const std::wstring& str = strPath.Std();
    const size_t nSeparator = str.find_last_of(L"\\/");
    return nSeparator == std::wstring::npos ? strPath : strPath.Mid(nSeparator + 1);
}

StringC Path::GetFileNameWithoutExtension(const StringC& strPath)
{
    // The folders go first, so a dot in a folder name does not count: a.b\c gives c.
    const StringC strName = GetFileName(strPath);
    const size_t nDot = strName.Std().find_last_of(L'.');
    return nDot == std::wstring::npos ? strName : strName.Mid(0, nDot);
}
} // namespace IO
