/*
 * Steps through the rows of an EditDataModelC for a list control, holding nothing but a 16-bit
 * position and the text last handed out. Each call fetches the model anew, so edits to its items
 * show at once. The searches move the position only on a hit; a miss leaves the current row as it
 * was. Without a model the list counts as empty.
 */
#include "CV_EditDataLayerIterator.h"

#include "CV_NameSearch.h"

#include "UTL/Report.h"

namespace CV
{
namespace
{
// Both GetDateTimeStr and SearchDateTime build keys here, so a key handed out earlier matches the
// same stringline again by plain text comparison.
StringC KeyOf(std::uint32_t ulId) { return StringC::Format(L"%d", static_cast<int>(ulId)); }

// The key of every iterator of the class: one text, as the list controls read it at once.
StringC& SharedKey()
{
    // A key obtained from one iterator is overwritten by the next GetDateTimeStr call on any
    // iterator, so copy it if it must last longer.
    static StringC s_strKey;
    return s_strKey;
}
} // namespace

EditDataLayerIteratorC::EditDataLayerIteratorC(EditDataModelC* poModel)
{
    if (!SetModel(poModel))
    {
        UTL_ASSERT_TEXT("SetModel(poModel)");
    }
}

EditDataLayerIteratorC::~EditDataLayerIteratorC() = default;

bool EditDataLayerIteratorC::Next()
{
    // The sum is computed as int and cannot wrap at 65535. With 3 items, position 2 gives 3 >= 3
    // and stays; an empty list gives 1 >= 0 and stays too.
    if (m_unPosition + 1 >= GetItemCount())
    {
        return false;
    }
    ++m_unPosition;
    return true;
}

bool EditDataLayerIteratorC::Previous()
{
    if (m_unPosition == 0)
    {
        return false;
    }
    --m_unPosition;
    return true;
}

void EditDataLayerIteratorC::GoToEnd(bool bLast)
{
    // The count is tested first because 0 - 1 cast to 16 bits would give position 65535; an empty
    // list goes to 0.
    m_unPosition = bLast && GetItemCount() > 0 ? static_cast<std::uint16_t>(GetItemCount() - 1) : 0;
}

bool EditDataLayerIteratorC::SearchName(const StringC& strText, bool bNearest)
{
    const EditDataModelC* poModel = Model();
    if (poModel == nullptr)
    {
        return false;
    }
    std::vector<StringC> vecNames;
    EditDataModelC::StringlineItemC oItem;
    for (std::uint16_t n = 0; poModel->GetItem(n, oItem); ++n)
    {
        vecNames.push_back(oItem.strName);
    }
    // The names were gathered in item order without gaps, so the place found is also the row
    // position.
    const int nPlace = FindNamePlace(vecNames, strText, bNearest);
    if (nPlace < 0)
    {
        return false;
    }
    m_unPosition = static_cast<std::uint16_t>(nPlace);
    return true;
}

bool EditDataLayerIteratorC::SearchDateTime(const StringC& strKey, bool bFlag)
{
    const EditDataModelC* poModel = Model();
    if (poModel == nullptr || bFlag)
    {
        return false;
    }
    EditDataModelC::StringlineItemC oItem;
    for (std::uint16_t n = 0; poModel->GetItem(n, oItem); ++n)
    {
        if (KeyOf(oItem.ulId) == strKey)
        {
            m_unPosition = n;
            return true;
        }
    }
    return false;
}

const StringC& EditDataLayerIteratorC::GetElementStr() const
{
    EditDataModelC::StringlineItemC oItem;
    m_strName = GetCurrentItem(oItem) ? oItem.strName : StringC();
    return m_strName;
}

const StringC& EditDataLayerIteratorC::GetDateTimeStr() const
{
    StringC& strKey = SharedKey();
    // Cleared first, so that a missing model or a position past the end yields an empty key
    // instead of the previous one.
    strKey = StringC();
    const EditDataModelC* poModel = Model();
    std::uint32_t ulId = 0;
    if (poModel != nullptr && poModel->GetItemId(m_unPosition, ulId))
    {
        strKey = KeyOf(ulId);
    }
    return strKey;
}

unsigned short EditDataLayerIteratorC::GetItemCount() const
{
    const EditDataModelC* poModel = Model();
    return poModel == nullptr ? 0 : poModel->GetItemCount();
}

bool EditDataLayerIteratorC::GetCurrentItem(EditDataModelC::StringlineItemC& oItem) const
{
    const EditDataModelC* poModel = Model();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    return poModel->GetItem(m_unPosition, oItem);
}
} // namespace CV
