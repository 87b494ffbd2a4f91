#pragma once
#include "GTK_RowData.h"
#include "GTK_RowDataListIterator.h"

namespace GUIEx
{
using RowDataC = GTK::RowDataC;

// The toolkit's list of rows held in memory, under the names the importer's lists use, with
// a mark that its owner sets and reads (nothing of the list depends on it).
class RowDataListIteratorC : public GTK::RowDataListIteratorC
{
public:
    RowDataListIteratorC() = default;
    ~RowDataListIteratorC() override = default;

    bool Advance() { return Next(); }
    bool Retreat() { return Previous(); }
    // With bToLast and rows, the last row; otherwise the first.
    void Reset(bool bToLast) { GoToEnd(bToLast); }
    bool IsAtBegin() const { return IsAtFirst(); }
    bool IsAtEnd() const { return IsAtLast(); }
    // An index from 0 below the count becomes current; any other leaves the current row.
    bool SetSelectedId(int nId);
    using GTK::RowDataListIteratorC::SetSelectedId;

    bool IsMarked() const { return m_bMarked; }
    void SetMarked(bool bMarked) { m_bMarked = bMarked; }

private:
    bool m_bMarked = false;
};
} // namespace GUIEx
