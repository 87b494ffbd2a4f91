#pragma once
#include "Common/StringC.h"

namespace GUIEx
{
// The partial match of the importer's list searches: the name begins with the text,
// ignoring case, as the user types it ahead.
inline bool MatchesPartially(const StringC& strName, const StringC& strText)
{
    return strName.Length() >= strText.Length() && strName.Mid(0, strText.Length()).CompareNoCase(strText) == 0;
}
} // namespace GUIEx
