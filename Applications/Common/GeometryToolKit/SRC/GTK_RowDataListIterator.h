#pragma once
#include "GTK_RowData.h"

#include "Common/StringC.h"
#include "GUI/ListIteratorC.h"

#include <vector>

namespace GTK
{
// A list whose rows it holds and owns, walked by the platform's list controls and combo
// boxes through the iterator's slots. A derived list builds its rows in Refresh, frees them
// in DeleteAllRows, and answers text and search from their key text. Counts and indexes
// are 16 bits wide.
class RowDataListIteratorC : public GUI::ListIteratorC
{
public:
    RowDataListIteratorC();
    RowDataListIteratorC(const RowDataListIteratorC&) = delete;
    RowDataListIteratorC& operator=(const RowDataListIteratorC&) = delete;
    // Frees the vector only: a derived list deletes its rows in its own destructor.
    ~RowDataListIteratorC() override;

    bool Next() override;
    bool Previous() override;
    // With bLast and rows, the last row; otherwise the first.
    void GoToEnd(bool bLast) override;
    bool IsAtFirst() const override;
    bool IsAtLast() const override;
    unsigned short GetItemCount() const override { return CountOf(m_vecRowData.size()); }
    bool IsEmpty() const override { return GetItemCount() == 0; }
    // An index below the count becomes current; any other leaves the current row.
    virtual bool SetSelectedId(unsigned short nIndex);
    virtual unsigned short GetSelectedId() const { return m_nIndex; }
    virtual void Refresh(bool bReload) = 0;
    virtual void DeleteAllRows() = 0;

    // Set by the editors that changed what the list shows behind its back; the pages that
    // reload or save clear it.
    bool IsChanged() const { return m_bChanged; }
    void SetChanged(bool bChanged) { m_bChanged = bChanged; }

    // Borrowed rows; null while the list is empty or past its end.
    RowDataC* GetCurrentRowData() const { return GetRowDataAt(m_nIndex); }
    RowDataC* GetRowDataAt(unsigned short nIndex) const
    {
        return nIndex < m_vecRowData.size() ? m_vecRowData[nIndex] : nullptr;
    }

protected:
    // The search of every derived list on the key text of its rows (the member pKey of
    // its row class RowT). Exact: the first row whose key equals the text; nearest: the
    // smallest key not below it, else row 0. bCurrentFirst lets the current row answer
    // first when its key is the text.
    template <class RowT>
    bool SearchByKey(StringC RowT::*pKey, const StringC& strKey, bool bNearest, bool bCurrentFirst);
    // Inserted before the first row whose key is greater (case-sensitive), so rows of an
    // equal key keep the order they came in.
    template <class RowT>
    void InsertByKey(RowT* poRow, StringC RowT::*pKey);
    // Deletes the current row; the row behind it becomes current, or the new last row
    // when the last one went.
    void DeleteCurrentRow();
    // Deletes every row; index 0.
    void FreeAllRows();

    std::vector<RowDataC*> m_vecRowData;
    unsigned short m_nIndex = 0;
    bool m_bChanged = false;
};

template <class RowT>
bool RowDataListIteratorC::SearchByKey(StringC RowT::*pKey, const StringC& strKey, bool bNearest, bool bCurrentFirst)
{
    if (IsEmpty())
    {
        return false;
    }
    auto Key = [this, pKey](unsigned short i) -> const StringC& { return static_cast<RowT*>(m_vecRowData[i])->*pKey; };
    if (bCurrentFirst && m_nIndex < GetItemCount() && Key(m_nIndex) == strKey)
    {
        return true;
    }
    int nFound = -1;
    for (unsigned short i = 0; i < GetItemCount(); ++i)
    {
        const StringC& strRowKey = Key(i);
        if (!bNearest && strRowKey == strKey)
        {
            m_nIndex = i;
            return true;
        }
        if (bNearest && !(strRowKey < strKey) &&
            (nFound < 0 || Key(static_cast<unsigned short>(nFound)).Compare(strRowKey) > 0))
        {
            nFound = i;
        }
    }
    if (!bNearest)
    {
        return false;
    }
    m_nIndex = static_cast<unsigned short>(nFound < 0 ? 0 : nFound);
    return true;
}

template <class RowT>
void RowDataListIteratorC::InsertByKey(RowT* poRow, StringC RowT::*pKey)
{
    auto it = m_vecRowData.begin();
    while (it != m_vecRowData.end() && (static_cast<RowT*>(*it)->*pKey).Compare(poRow->*pKey) <= 0)
    {
        ++it;
    }
    m_vecRowData.insert(it, poRow);
}
} // namespace GTK
