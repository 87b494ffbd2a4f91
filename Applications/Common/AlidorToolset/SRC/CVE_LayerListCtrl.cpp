/*
 * Shows the rows of a layer list iterator as a table with two columns, name and vertex count. The
 * constructor defines the columns and their layout, and FillRow copies the texts of the iterator's
 * current row into the cells. The iterator is borrowed and has to be there for as long as rows are
 * drawn.
 */
#include "CVE_LayerListCtrl.h"

#include "CVE_LayerList.h"
#include "GUI/ColumnDefsC.h"
#include "UTL/Report.h"

namespace CVE
{
namespace
{
constexpr long EDITOR_TEXTS = 10120;
constexpr unsigned long TOK_Name = 83;
constexpr unsigned long TOK_VertexCount = 245;
constexpr unsigned long TOK_Layout = 257;
constexpr short COL_Name = 0;
constexpr short COL_VertexCount = 1;
} // namespace

LayerListCtrlC::LayerListCtrlC(LayerListIteratorC* poLayerListIter)
    : GUI::ListDynCtrlC(poLayerListIter), m_poIterator(poLayerListIter)
{
    if (poLayerListIter == nullptr)
    {
        UTL_ASSERT_TEXT("0!=poLayerListIter");
    }
    AddCol(StringC(EDITOR_TEXTS, TOK_Name), COL_Name);
    AddCol(StringC(EDITOR_TEXTS, TOK_VertexCount), COL_VertexCount);
    GUI::ColumnDefsC oLayout(EDITOR_TEXTS, TOK_Layout);
    oLayout.AddCol(AL_LEFT, COL_Name);
    oLayout.AddCol(AL_LEFT, COL_VertexCount);
    // The layout is added first, as SetConfig then selects it by its index 0.
    AddConfig(oLayout);
    SetConfig(0);
}

LayerListCtrlC::~LayerListCtrlC()
{
    m_poIterator = nullptr;
}

bool LayerListCtrlC::FillRow(short nRowIndex, GUI::ListMultiColCtrlC& oRow)
{
    // The data comes from the iterator's current row, while nRowIndex only says where the text
    // goes. The caller has to have placed the iterator on the matching row before this call.
    const LayerRowDataC* poRow = m_poIterator != nullptr ? m_poIterator->GetRowData() : nullptr;
    if (poRow == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    oRow.SetCellText(COL_Name, nRowIndex, poRow->m_strName);
    oRow.SetCellText(COL_VertexCount, nRowIndex, poRow->m_strVertexCount);
    return true;
}

GUI::ListIteratorC* LayerListCtrlC::GetListIterator() const
{
    if (m_poIterator == nullptr)
    {
        UTL_ASSERT_TEXT("false");
    }
    return m_poIterator;
}
} // namespace CVE
