/*
 * Finds a free name for a copy by taking off a bracketed ending and counting up from 2 until
 * fnTaken says no.
 */
#include "CVE_CopyName.h"

#include <string>

namespace CVE
{
namespace
{
constexpr size_t SHORTEST_NUMBERED = 5;

// "Kerb (3)" gives "Kerb": the bracket is at 5, the space before it at 4. " (22)" would leave
// nothing, so it is returned whole.
StringC BaseName(const StringC& strSource)
{
    const std::wstring strName(strSource.GetWStr());
    if (strName.size() < SHORTEST_NUMBERED || strName.back() != L')')
    {
        return strSource;
    }
    const size_t nOpen = strName.rfind(L'(', strName.size() - 2);
    if (nOpen == std::wstring::npos || nOpen == 0)
    {
        return strSource;
    }
    const size_t nCut = strName[nOpen - 1] == L' ' ? nOpen - 1 : nOpen;
    return nCut == 0 ? strSource : strSource.Mid(0, nCut);
}
} // namespace

StringC MakeCopyName(const StringC& strSource, const std::function<bool(const StringC&)>& fnTaken)
{
    const StringC strBase = BaseName(strSource);
    // Ends only when fnTaken returns false.
    for (int n = 2;; ++n)
    {
        StringC strCandidate = strBase + StringC::Format(L" (%d)", n);
        if (!fnTaken(strCandidate))
        {
            return strCandidate;
        }
    }
}
} // namespace CVE
