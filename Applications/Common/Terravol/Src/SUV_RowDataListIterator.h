#pragma once
#include <cstddef>
#include <vector>
#include "GUI/ListIteratorC.h"
#include "SUV_RowData.h"

namespace SUV
{
// A list iterator over rows of data that the derived iterator makes (Reload) and frees
// (Clear). Positions count every row, however many there are.
class RowDataListIteratorC : public GUI::ListIteratorC
{
public:
    RowDataListIteratorC() = default;

    bool Next() override;
    void GoToEnd(bool bLast) override;
    bool IsAtFirst() const override { return m_nPosition == 0; }
    bool IsAtLast() const override;
    // The platform's count stops at the largest it can tell; the rows go on.
    unsigned short GetItemCount() const override;
    bool HasItems() const override { return !m_vecRows.empty(); }
    bool IsEmpty() const override { return m_vecRows.empty(); }

    virtual void Reload(bool bRebuild) = 0;
    virtual void Clear() = 0;

    void GoToFirst() { m_nPosition = 0; }
    size_t GetNoRows() const { return m_vecRows.size(); }
    // Null for an index past the last row.
    RowDataC* GetRowData(size_t nIndex) const;
    // Null for an empty list.
    RowDataC* GetCurrentRowData() const { return GetRowData(m_nPosition); }
    size_t GetPosition() const { return m_nPosition; }

protected:
    std::vector<RowDataC*> m_vecRows;
    size_t m_nPosition = 0;
};
} // namespace SUV
