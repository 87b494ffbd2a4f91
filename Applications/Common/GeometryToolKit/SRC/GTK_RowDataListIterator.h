#pragma once
#include "GTK_RowData.h"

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
    unsigned short GetItemCount() const override { return static_cast<unsigned short>(m_vecRowData.size()); }
    bool IsEmpty() const override { return GetItemCount() == 0; }
    // An index below the count becomes current; any other leaves the current row.
    virtual bool SetSelectedId(unsigned short nIndex);
    virtual unsigned short GetSelectedId() const { return m_nIndex; }
    virtual void Refresh(bool bReload) = 0;
    virtual void DeleteAllRows() = 0;

    // Borrowed rows; null while the list is empty or past its end.
    RowDataC* GetCurrentRowData() const { return GetRowDataAt(m_nIndex); }
    RowDataC* GetRowDataAt(unsigned short nIndex) const
    {
        return nIndex < m_vecRowData.size() ? m_vecRowData[nIndex] : nullptr;
    }

protected:
    std::vector<RowDataC*> m_vecRowData;
    unsigned short m_nIndex = 0;
};
} // namespace GTK
