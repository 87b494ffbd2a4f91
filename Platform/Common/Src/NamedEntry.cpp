#include "UTL/NamedEntry.h"

#include <vector>

namespace UTL
{
namespace
{
std::vector<StringC>& Entries()
{
    static std::vector<StringC> s_vecEntries;
    return s_vecEntries;
}

// The key is the entry's first word: a key that is only the start of a longer word does
// not find it.
bool HasKey(const StringC& strEntry, const StringC& strKey)
{
    const std::wstring& strText = strEntry.Std();
    const std::wstring& strWanted = strKey.Std();
    return !strWanted.empty() && strText.compare(0, strWanted.size(), strWanted) == 0 &&
           (strText.size() == strWanted.size() || strText[strWanted.size()] == L' ' || strText[strWanted.size()] == L'\t');
}
} // namespace

bool FindNamedEntry(const StringC& strKey, StringC& strText)
{
    for (const StringC& strEntry : Entries())
    {
        if (HasKey(strEntry, strKey))
        {
            strText = strEntry;
            return true;
        }
    }
    return false;
}

void AddNamedEntry(const StringC& strText)
{
    Entries().push_back(strText);
}

void ClearNamedEntries()
{
    Entries().clear();
}
} // namespace UTL
