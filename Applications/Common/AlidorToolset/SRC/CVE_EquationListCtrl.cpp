/*
 * Draws the equations as two columns, station back and station ahead. The cell texts come
 * ready-made from the iterator's row data, so a change to the design or to the station format
 * shows only after RefreshList.
 */
#include "CVE_EquationListCtrl.h"

#include "CVE_EquationListIterator.h"
#include "GUI/ColumnDefsC.h"
#include "UTL/Report.h"

namespace CVE
{
namespace
{
constexpr long EDITOR_TEXTS = 10120;
constexpr unsigned long TOK_Layout = 430;
constexpr unsigned long TOK_Back = 186;
constexpr unsigned long TOK_Ahead = 187;
// These numbers tie headings, layout and cells together, so all three must use the same ones.
constexpr short COL_Back = 0;
constexpr short COL_Ahead = 1;
} // namespace

EquationListCtrlC::EquationListCtrlC(EquationListIteratorC* poEquationListIter)
    : GUI::ListDynCtrlC(poEquationListIter), m_poIterator(poEquationListIter)
{
    if (poEquationListIter == nullptr)
    {
        UTL_ASSERT_TEXT("0!=poEquationListIter");
    }
    AddCol(StringC(EDITOR_TEXTS, TOK_Back), COL_Back);
    AddCol(StringC(EDITOR_TEXTS, TOK_Ahead), COL_Ahead);
    GUI::ColumnDefsC oLayout(EDITOR_TEXTS, TOK_Layout);
    oLayout.AddCol(AL_LEFT, COL_Back);
    oLayout.AddCol(AL_LEFT, COL_Ahead);
    AddConfig(oLayout);
    // Selects the layout added just above, the only one this table has.
    SetConfig(0);
}

bool EquationListCtrlC::FillRow(short nRowIndex, GUI::ListMultiColCtrlC& oRow)
{
    // GetRowData takes no index, so the iterator must already stand on the row being drawn;
    // nRowIndex only says where the texts go.
    const EquationRowDataC* poRow = m_poIterator != nullptr ? m_poIterator->GetRowData() : nullptr;
    if (poRow == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    oRow.SetCellText(COL_Back, nRowIndex, poRow->m_strBack);
    oRow.SetCellText(COL_Ahead, nRowIndex, poRow->m_strAhead);
    return true;
}

GUI::ListIteratorC* EquationListCtrlC::GetListIterator() const
{
    if (m_poIterator == nullptr)
    {
        UTL_ASSERT_TEXT("false");
    }
    return m_poIterator;
}

void EquationListCtrlC::RefreshList()
{
    if (m_poIterator != nullptr)
    {
        // The rows are read anew before drawing, otherwise the old texts would appear again.
        m_poIterator->Refresh(true);
        Redraw(0);
    }
}
} // namespace CVE
