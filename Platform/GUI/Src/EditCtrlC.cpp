/*
 * Decides which characters an input takes under its rule. A text passes when each of its
 * characters does, so an empty one passes.
 */
#include "GUI/EditCtrlC.h"

#include <cwchar>

namespace GUI
{
namespace
{
constexpr wchar_t FILE_NAME_REFUSED[] = L"\\/:*?\"<>|";
constexpr wchar_t FIRST_PRINTABLE = 0x20;
constexpr wchar_t DELETE_CHAR = 0x7f;
} // namespace

bool EditCtrlC::IsAllowedChar(AllowedCharsE eAllowed, wchar_t c)
{
    if (eAllowed == AC_PointId)
    {
        // A point id may hold a slash or a colon, which a file name may not.
        return c >= FIRST_PRINTABLE && c != DELETE_CHAR && c != L'*' && c != L'?';
    }
    if (eAllowed != AC_FileName)
    {
        return true;
    }
    return c >= FIRST_PRINTABLE && c != DELETE_CHAR && std::wcschr(FILE_NAME_REFUSED, c) == nullptr;
}

bool EditCtrlC::IsAllowedText(AllowedCharsE eAllowed, const StringC& strText)
{
    for (const wchar_t c : strText.Std())
    {
        if (!IsAllowedChar(eAllowed, c))
        {
            return false;
        }
    }
    return true;
}
} // namespace GUI
