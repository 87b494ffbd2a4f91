/*
 * Fills a two-column table, station and element, from a segment iterator. The constructor
 * registers the columns and their layout; afterwards FillRow copies the texts of the iterator's
 * current row into the cells, so the iterator must stand on the wanted row before each call.
 */
#include "CVE_SegmentListCtrl.h"

#include "CVE_SegmentListIterator.h"
#include "GUI/ColumnDefsC.h"
#include "UTL/Report.h"

namespace CVE
{
namespace
{
constexpr long EDITOR_TEXTS = 10120;
constexpr unsigned long TOK_Layout = 115;
constexpr unsigned long TOK_Station = 16;
constexpr unsigned long TOK_Element = 17;
constexpr short COL_Station = 0;
constexpr short COL_Element = 1;
} // namespace

// The iterator goes to the base and is also kept under its own type, because FillRow needs its
// SegmentRowDataC rows.
SegmentListCtrlC::SegmentListCtrlC(SegmentListIteratorC* poSegmentListIter)
    : GUI::ListDynCtrlC(poSegmentListIter), m_poIterator(poSegmentListIter)
{
    if (poSegmentListIter == nullptr)
    {
        UTL_ASSERT_TEXT("0!=poSegmentListIter");
    }
    AddCol(StringC(EDITOR_TEXTS, TOK_Station), COL_Station);
    AddCol(StringC(EDITOR_TEXTS, TOK_Element), COL_Element);
    GUI::ColumnDefsC oLayout(EDITOR_TEXTS, TOK_Layout);
    oLayout.AddCol(AL_LEFT, COL_Station);
    oLayout.AddCol(AL_LEFT, COL_Element);
    AddConfig(oLayout);
    SetConfig(0);
}

bool SegmentListCtrlC::FillRow(short nRowIndex, GUI::ListMultiColCtrlC& oRow)
{
    // nRowIndex says only where the texts are written, not which row is read.
    const SegmentRowDataC* poRow = m_poIterator != nullptr ? m_poIterator->GetRowData() : nullptr;
    if (poRow == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    oRow.SetCellText(COL_Station, nRowIndex, poRow->m_strStation);
    oRow.SetCellText(COL_Element, nRowIndex, poRow->m_strElement);
    return true;
}

GUI::ListIteratorC* SegmentListCtrlC::GetListIterator() const
{
    if (m_poIterator == nullptr)
    {
        UTL_ASSERT_TEXT("false");
    }
    return m_poIterator;
}
} // namespace CVE
