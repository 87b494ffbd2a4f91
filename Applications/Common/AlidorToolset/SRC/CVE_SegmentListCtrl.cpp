#include "CVE_SegmentListCtrl.h"

#include "CVE_SegmentListIterator.h"
#include "GUI/ColumnDefsC.h"
#include "UTL/Report.h"

namespace CVE
{
namespace
{
constexpr long EDITOR_TEXTS = 10120;
constexpr unsigned long TOK_Station = 16;
constexpr unsigned long TOK_Element = 17;
constexpr unsigned long LIST_CONFIG = 16;
} // namespace

SegmentListCtrlC::SegmentListCtrlC(SegmentListIteratorC* poSegmentListIter)
    : GUI::ListDynCtrlC(poSegmentListIter), m_poSegmentListIter(poSegmentListIter)
{
    UTL_VERIFY(0 != poSegmentListIter);
    AddCol(StringC(EDITOR_TEXTS, TOK_Station), colStation);
    AddCol(StringC(EDITOR_TEXTS, TOK_Element), colElement);
    GUI::ColumnDefsC oLayout(EDITOR_TEXTS, LIST_CONFIG);
    oLayout.AddCol(AL_LEFT, colStation);
    oLayout.AddCol(AL_LEFT, colElement);
    AddConfig(oLayout);
    if (!SetConfig(0))
    {
        UTL_ASSERT_TEXT("SetConfig(0)");
    }
}

bool SegmentListCtrlC::FillRow(short nRowIndex, GUI::ListMultiColCtrlC& oRow)
{
    const SegmentRowDataC* poRow = m_poSegmentListIter != nullptr ? m_poSegmentListIter->GetRowData() : nullptr;
    if (poRow == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    oRow.SetCellText(colStation, nRowIndex, poRow->m_strStation);
    oRow.SetCellText(colElement, nRowIndex, poRow->m_strElement);
    return true;
}

GUI::ListIteratorC* SegmentListCtrlC::GetListIterator() const
{
    return m_poSegmentListIter;
}

void SegmentListCtrlC::RefreshRows(bool bReload)
{
    m_poSegmentListIter->Refresh(bReload);
    Redraw(0);
}

void SegmentListCtrlC::SelectRow(unsigned short nIndex)
{
    m_poSegmentListIter->SetSelectedId(nIndex);
    Redraw(0);
}
} // namespace CVE
