#pragma once
#include "GTK_RowDataListIterator.h"
#include "UTL/Report.h"

namespace GTK
{
// A list whose rows are all of one class: its rows handed out as that class, and the text
// of the current row's key.
template <class RowT>
class TypedRowDataListIteratorC : public RowDataListIteratorC
{
public:
    using RowType = RowT;
    // Null while the list is empty or past its end.
    RowT* GetRowDataAt(unsigned short nIndex) const
    {
        return dynamic_cast<RowT*>(RowDataListIteratorC::GetRowDataAt(nIndex));
    }
    RowT* GetRowData() const { return GetRowDataAt(m_nIndex); }
    void DeleteAllRows() override { FreeAllRows(); }
    // Whether a row other than the one at nSkip has that key (exact comparison); the first
    // such row's index in nFound.
    bool HasKey(StringC RowT::*pKey, const StringC& strKey, int nSkip = -1, unsigned short* pnFound = nullptr) const
    {
        for (unsigned short i = 0; i < GetItemCount(); ++i)
        {
            if (i != nSkip && GetRowDataAt(i)->*pKey == strKey)
            {
                if (pnFound != nullptr)
                {
                    *pnFound = i;
                }
                return true;
            }
        }
        return false;
    }

protected:
    // The lists are meant for fewer rows than this.
    static constexpr size_t EXPECTED_ROWS = 200;

    // With bReload the rows are built again by fnAppendRows, which appends them, and the row
    // at the same place stays current (the one before it when the last went); otherwise
    // the row of the current key. The search is the list's own.
    template <class FnT>
    void RefreshRows(bool bReload, StringC RowT::*pKey, FnT fnAppendRows)
    {
        StringC strCurrent = GetCurrentKey(pKey);
        unsigned short nIndex = m_nIndex;
        if (bReload)
        {
            DeleteAllRows();
            fnAppendRows();
            if (nIndex != 0 && nIndex >= m_vecRowData.size())
            {
                --nIndex;
            }
            strCurrent = nIndex < m_vecRowData.size() ? GetRowDataAt(nIndex)->*pKey : StringC();
            if (m_vecRowData.size() >= EXPECTED_ROWS)
            {
                UTL_ASSERT_TEXT("m_vecRowData.size() < 200");
            }
        }
        m_nIndex = 0;
        if (!strCurrent.IsEmpty())
        {
            SearchName(strCurrent, false);
        }
    }

    // The key of the current row; an empty text without one.
    const StringC& GetCurrentKey(StringC RowT::*pKey) const
    {
        const RowT* poRow = GetRowData();
        return poRow != nullptr ? poRow->*pKey : m_strEmpty;
    }

private:
    StringC m_strEmpty;
};
} // namespace GTK
