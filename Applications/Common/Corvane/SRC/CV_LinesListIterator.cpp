/*
 * Moves a row index over the line items of the view-data model and writes each new position back
 * as the model's selected line. The moves and the searches set the index first and then call
 * Synchronise, which reads the item at that index. Items are fetched from the model on each read
 * and not kept, so the iterator follows a changed list without being rebuilt.
 */
#include "CV_LinesListIterator.h"

#include "CV_NameSearch.h"
#include "CV_ViewDataModel.h"
#include "UTL/Report.h"

namespace CV
{
namespace
{
StringC KeyOf(std::uint32_t ulId) { return StringC::Format(L"%d", static_cast<int>(ulId)); }
} // namespace

LinesListIteratorC::LinesListIteratorC(ViewDataModelC* poModel)
{
    if (!SetModel(poModel))
    {
        UTL_ASSERT_TEXT("LinesListIteratorC::SetModel(poModel)");
    }
}

LinesListIteratorC::~LinesListIteratorC() = default;

ViewDataModelC* LinesListIteratorC::Model() const { return dynamic_cast<ViewDataModelC*>(GetModel()); }

// When there is no item at the index, as after GoToEnd on an empty list, the model keeps the line
// it had selected.
void LinesListIteratorC::Synchronise()
{
    ListItemPtrT spItem;
    if (ViewDataModelC* poModel = Model(); poModel != nullptr && poModel->GetLineItem(m_unIndex, spItem) && spItem)
    {
        poModel->SetSelectedLineId(spItem->GetUniqueId());
    }
}

bool LinesListIteratorC::Next()
{
    // The sum is formed as int and cannot wrap at 65535. With no rows, 0 + 1 >= 0 holds and the
    // index stays at 0.
    if (m_unIndex + 1 >= GetItemCount())
    {
        return false;
    }
    ++m_unIndex;
    Synchronise();
    return true;
}

bool LinesListIteratorC::Previous()
{
    if (m_unIndex == 0)
    {
        return false;
    }
    --m_unIndex;
    Synchronise();
    return true;
}

void LinesListIteratorC::GoToEnd(bool bLast)
{
    // Five rows give index 4 for the last one. The count is tested first because 0 - 1 would be
    // cast to 65535.
    m_unIndex = bLast && GetItemCount() > 0 ? static_cast<std::uint16_t>(GetItemCount() - 1) : 0;
    Synchronise();
}

bool LinesListIteratorC::SearchName(const StringC& strText, bool bNearest)
{
    const ViewDataModelC* poModel = Model();
    if (poModel == nullptr)
    {
        return false;
    }
    std::vector<StringC> vecNames;
    ListItemPtrT spItem;
    for (size_t n = 0; poModel->GetLineItem(n, spItem); ++n)
    {
        // An empty item still adds a name, so that a place in the vector equals the row index.
        vecNames.push_back(spItem ? spItem->GetName() : StringC());
    }
    const int nPlace = FindNamePlace(vecNames, strText, bNearest);
    if (nPlace < 0)
    {
        return false;
    }
    m_unIndex = static_cast<std::uint16_t>(nPlace);
    Synchronise();
    return true;
}

bool LinesListIteratorC::SearchDateTime(const StringC& strKey, bool bNearest)
{
    const ViewDataModelC* poModel = Model();
    if (poModel == nullptr || bNearest)
    {
        return false;
    }
    ListItemPtrT spItem;
    for (size_t n = 0; poModel->GetLineItem(n, spItem); ++n)
    {
        if (spItem && KeyOf(spItem->GetUniqueId()) == strKey)
        {
            m_unIndex = static_cast<std::uint16_t>(n);
            Synchronise();
            return true;
        }
    }
    // With no match, index and selected line stay as they were.
    return false;
}

bool LinesListIteratorC::GetCurrentItem(ListItemPtrT& spItem) const
{
    const ViewDataModelC* poModel = Model();
    return poModel != nullptr && poModel->GetLineItem(m_unIndex, spItem) && spItem;
}

// The returned reference points to a member that the next call overwrites, so a caller that needs
// the text longer must copy it.
const StringC& LinesListIteratorC::GetElementStr() const
{
    ListItemPtrT spItem;
    m_strName = GetCurrentItem(spItem) ? spItem->GetName() : StringC();
    return m_strName;
}

const StringC& LinesListIteratorC::GetDateTimeStr() const
{
    ListItemPtrT spItem;
    m_strKey = GetCurrentItem(spItem) ? KeyOf(spItem->GetUniqueId()) : StringC();
    return m_strKey;
}

unsigned short LinesListIteratorC::GetItemCount() const
{
    const ViewDataModelC* poModel = Model();
    return poModel == nullptr ? 0 : CountOf(poModel->GetLineItemCount());
}
} // namespace CV
