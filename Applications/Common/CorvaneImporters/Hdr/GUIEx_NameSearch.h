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

// The search of the importer's lists over nCount names that nameAt(i) gives. Exact: the
// first of that name becomes nIndex (none: false, nIndex as it was). Partial: the smallest
// name that matches, the earliest of equal ones; none: the first; true.
template <typename NameAtT>
bool SearchNames(int nCount, NameAtT nameAt, const StringC& strText, bool bPartial, int& nIndex)
{
    if (nCount == 0)
    {
        return false;
    }
    int nFound = -1;
    StringC strFound;
    for (int i = 0; i < nCount; ++i)
    {
        const StringC strName = nameAt(i);
        if (!bPartial && strName == strText)
        {
            nIndex = i;
            return true;
        }
        if (bPartial && MatchesPartially(strName, strText) && (nFound < 0 || strFound.Compare(strName) > 0))
        {
            nFound = i;
            strFound = strName;
        }
    }
    if (bPartial)
    {
        nIndex = nFound < 0 ? 0 : nFound;
    }
    return bPartial;
}
} // namespace GUIEx
