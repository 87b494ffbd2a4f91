/*
 * Walks the names in list order, returns at the first that begins with the text, and meanwhile
 * remembers the nearest one.
 */
#include "CV_NameSearch.h"

namespace CV
{
int FindNamePlace(const std::vector<StringC>& vecNames, const StringC& strText, bool bNearest)
{
    const size_t nLength = strText.Length();
    StringC strBest;
    int nBest = -1;
    for (size_t n = 0; n < vecNames.size(); ++n)
    {
        const StringC& strName = vecNames[n];
        const StringC strPrefix = strName.Mid(0, nLength);
        if (strPrefix == strText)
        {
            return static_cast<int>(n);
        }
        if (!bNearest)
        {
            continue;
        }
        // For the text M and the names A, Z, P: A is taken as the first, Z because it lies after
        // the text, P because it is closer than Z; the answer is 2.
        const bool bTake = nBest < 0 || (strText < strBest && strText < strPrefix && strName < strBest) ||
                           (strBest < strText && (strText < strPrefix || strBest < strName));
        if (bTake)
        {
            strBest = strName;
            nBest = static_cast<int>(n);
        }
    }
    return bNearest ? nBest : -1;
}
} // namespace CV
