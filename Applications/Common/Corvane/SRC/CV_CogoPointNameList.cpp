/*
 * Keeps names in the order they were added and finds them by linear search.
 */
#include "CV_CogoPointNameList.h"

namespace CV
{
void CogoPointNameListC::Add(const StringC& strName)
{
    m_vecItems.push_back(std::make_unique<ItemS>(ItemS{strName, false}));
}

// The search stops at the first match. With the names A, A, two calls for A both return true and
// the second item stays unfound.
bool CogoPointNameListC::MarkFound(const StringC& strName)
{
    for (const std::unique_ptr<ItemS>& upItem : m_vecItems)
    {
        if (upItem->strName == strName)
        {
            upItem->bFound = true;
            return true;
        }
    }
    return false;
}

bool CogoPointNameListC::IsFound(long lIndex) const
{
    return IsInRange(lIndex) && m_vecItems[static_cast<size_t>(lIndex)]->bFound;
}

const StringC& CogoPointNameListC::GetName(long lIndex) const
{
    // Static, so that the returned reference stays valid after the call.
    static const StringC s_strEmpty;
    return IsInRange(lIndex) ? m_vecItems[static_cast<size_t>(lIndex)]->strName : s_strEmpty;
}
} // namespace CV
