/*
 * Shows the assignments as a table with a station and a template column. The constructor sets up
 * the columns and one layout, and FillRow copies the texts of the iterator's current row into the
 * cells. The iterator is borrowed and not deleted here.
 */
#include "CVE_XSectionListCtrl.h"

#include "CVE_XSectionList.h"
#include "GUI/ColumnDefsC.h"
#include "UTL/Report.h"

namespace CVE
{
namespace
{
constexpr long EDITOR_TEXTS = 10120;
constexpr unsigned long TOK_Station = 16;
constexpr unsigned long TOK_Template = 231;
constexpr unsigned long TOK_Assignments = 234;
constexpr short COL_Station = 0;
constexpr short COL_Template = 1;
} // namespace

XSectionListCtrlC::XSectionListCtrlC(XSectionListIteratorC* poXSectionListIter)
    : GUI::ListDynCtrlC(poXSectionListIter), m_poIterator(poXSectionListIter)
{
    if (poXSectionListIter == nullptr)
    {
        UTL_ASSERT_TEXT("0!=poXSectionListIter");
    }
    // The column numbers must agree between these calls, the layout below and FillRow.
    AddCol(StringC(EDITOR_TEXTS, TOK_Station), COL_Station);
    AddCol(StringC(EDITOR_TEXTS, TOK_Template), COL_Template);
    GUI::ColumnDefsC oLayout(EDITOR_TEXTS, TOK_Assignments);
    oLayout.AddCol(AL_LEFT, COL_Station);
    oLayout.AddCol(AL_LEFT, COL_Template);
    AddConfig(oLayout);
    SetConfig(0);
}

XSectionListCtrlC::~XSectionListCtrlC()
{
    m_poIterator = nullptr;
}

// nRowIndex says where to write, not which data to take: the iterator must already stand on the
// wanted row. Without a current row nothing is written and the result is false.
bool XSectionListCtrlC::FillRow(short nRowIndex, GUI::ListMultiColCtrlC& oRow)
{
    const XSectionRowDataC* poRow = m_poIterator != nullptr ? m_poIterator->GetRowData() : nullptr;
    if (poRow == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    oRow.SetCellText(COL_Station, nRowIndex, poRow->m_strChainage);
    oRow.SetCellText(COL_Template, nRowIndex, poRow->m_strTemplateName);
    return true;
}

GUI::ListIteratorC* XSectionListCtrlC::GetListIterator() const
{
    if (m_poIterator == nullptr)
    {
        UTL_ASSERT_TEXT("0!=m_poXSectionListIter");
    }
    return m_poIterator;
}
} // namespace CVE
