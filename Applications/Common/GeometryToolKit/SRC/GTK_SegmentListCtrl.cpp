/*
 * Shows the rows of a segment iterator as a table of two columns, chainage beside kind of element.
 * The iterator is borrowed, and its current row supplies the text whenever a table row is filled.
 * UpdateList has the iterator rebuild its rows first and redraws afterwards, so the redraw meets
 * the new rows.
 */
#include "GTK_SegmentListCtrl.h"

#include "GTK_SegmentListIterator.h"

#include "GUI/ColumnDefsC.h"
#include "UTL/Report.h"

namespace GTK
{
namespace
{
constexpr long COMMON_TEXTS = 0;
constexpr long TOOLKIT_TEXTS = 10010;
constexpr unsigned long LIST_CONFIG = 115;
constexpr unsigned long TXT_CHAINAGE = 8726;
constexpr unsigned long TXT_ELEMENT = 8727;
} // namespace

GtkSegmentListCtrlC::GtkSegmentListCtrlC(GtkSegmentListIteratorC* poSegmentListIter)
    : GUI::ListDynCtrlC(poSegmentListIter), m_poSegmentListIter(poSegmentListIter)
{
    UTL_VERIFY(0 != poSegmentListIter);
    AddCol(StringC(COMMON_TEXTS, TXT_CHAINAGE), colChainage);
    AddCol(StringC(COMMON_TEXTS, TXT_ELEMENT), colElement);
    GUI::ColumnDefsC oLayout(TOOLKIT_TEXTS, LIST_CONFIG);
    oLayout.AddCol(AL_LEFT, colChainage);
    oLayout.AddCol(AL_LEFT, colElement);
    AddConfig(oLayout);
    if (!SetConfig(0))
    {
        UTL_ASSERT_TEXT("SetConfig(0)");
    }
}

GtkSegmentListCtrlC::~GtkSegmentListCtrlC()
{
    m_poSegmentListIter = nullptr;
}

bool GtkSegmentListCtrlC::FillRow(short nRowIndex, GUI::ListMultiColCtrlC& oRow)
{
    // nRowIndex only addresses the cells to write. The values come from the iterator's current
    // row, so its cursor must already stand on the row being filled.
    const GtkSegmentRowDataC* poRow = m_poSegmentListIter != nullptr ? m_poSegmentListIter->GetRowData() : nullptr;
    if (poRow == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    oRow.SetCellText(colChainage, nRowIndex, poRow->m_strChainage);
    oRow.SetCellText(colElement, nRowIndex, poRow->m_strElement);
    return true;
}

GUI::ListIteratorC* GtkSegmentListCtrlC::GetListIterator() const
{
    if (m_poSegmentListIter == nullptr)
    {
        UTL_ASSERT_TEXT("false");
    }
    return m_poSegmentListIter;
}

void GtkSegmentListCtrlC::UpdateList()
{
    // Without an iterator there is nothing to rebuild or redraw.
    if (m_poSegmentListIter == nullptr)
    {
        return;
    }
    m_poSegmentListIter->Refresh(true);
    Redraw(0);
}
} // namespace GTK
