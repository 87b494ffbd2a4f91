/*
 * Orders two items by the mode given at construction, names ascending or values descending, so
 * that a value of 20 is listed before one of 10.
 */
#include "CV_LastUsedItem.h"

#include "UTL/Report.h"

namespace CV
{
bool CompareLastUsedItems::operator()(const LastUsedItemC* poLeft, const LastUsedItemC* poRight) const
{
    if (poLeft == nullptr || poRight == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return poRight == nullptr;
    }
    switch (m_lSortMode)
    {
    case SORT_ByName: return poLeft->GetName() < poRight->GetName();
    case SORT_ByValue: return poLeft->GetValue() > poRight->GetValue();
    default: UTL_ASSERT_TEXT("false"); return true;
    }
}
} // namespace CV
