#include "IO_Path.h"

namespace IO
{
namespace
{
size_t FindLastSeparator(const std::wstring& str) { return str.find_last_of(L"\\/"); }
} // namespace

StringC Path::Combine(const StringC& strFolder, const StringC& strName)
{
    if (strName.IsEmpty())
    {
        return strFolder;
    }
    if (strFolder.IsEmpty())
    {
        return strName;
    }
    const std::wstring& str = strName.Std();
    size_t nStart = 0;
    while (nStart < str.size() && IsSeparator(str[nStart]))
    {
        ++nStart;
    }
    const std::wstring& strHead = strFolder.Std();
    // A folder of the host's own file system (slashes only) is joined with a slash: a
    // backslash there would become part of the file's name.
    const wchar_t cSeparator = strHead.find(L'\\') == std::wstring::npos && strHead.find(L'/') != std::wstring::npos ? L'/' : L'\\';
    const std::wstring strJoint = IsSeparator(strHead.back()) ? std::wstring() : std::wstring(1, cSeparator);
    return StringC(strHead + strJoint + str.substr(nStart));
}

StringC Path::GetDirectoryName(const StringC& strPath)
{
    const size_t nSeparator = FindLastSeparator(strPath.Std());
    return nSeparator == std::wstring::npos ? StringC() : strPath.Mid(0, nSeparator);
}

StringC Path::GetExtension(const StringC& strPath, bool bWithDot)
{
    const std::wstring& str = strPath.Std();
    const size_t nStop = str.find_last_of(L".\\/");
    if (nStop == std::wstring::npos || str[nStop] != L'.' || nStop + 1 == str.size())
    {
        return StringC();
    }
    return strPath.Mid(bWithDot ? nStop : nStop + 1);
}

StringC Path::GetFileName(const StringC& strPath)
{
    const size_t nSeparator = FindLastSeparator(strPath.Std());
    return nSeparator == std::wstring::npos ? strPath : strPath.Mid(nSeparator + 1);
}

StringC Path::GetFileNameWithoutExtension(const StringC& strPath)
{
    const StringC strName = GetFileName(strPath);
    const size_t nDot = strName.Std().find_last_of(L'.');
    return nDot == std::wstring::npos ? strName : strName.Mid(0, nDot);
}

int Path::GetRootLength(const StringC& strPath)
{
    const std::wstring& str = strPath.Std();
    const int nLength = static_cast<int>(str.size());
    if (nLength > 0 && IsSeparator(str[0]))
    {
        if (nLength == 1 || !IsSeparator(str[1]))
        {
            return 1;
        }
        // A network path: up to the end of its share name.
        int nSeparators = 0;
        for (int i = 2; i < nLength; ++i)
        {
            if (IsSeparator(str[i]) && ++nSeparators == 2)
            {
                return i;
            }
        }
        return nLength;
    }
    if (nLength < 2 || str[1] != L':')
    {
        return 0;
    }
    return nLength > 2 && IsSeparator(str[2]) ? 3 : 2;
}
} // namespace IO
