#include "CVI_LayerListCtrl.h"

#include "UTL/Report.h"

namespace CVI
{
namespace
{
constexpr unsigned long P_CVI_COL_LAYER_NAME_TOK = 57;
constexpr unsigned long P_COL_USE_TOK = 7264;
constexpr unsigned long P_CVI_COL_LINESCOUNT_TOK = 142;
constexpr unsigned long V_YES_TOK = 5587;
constexpr unsigned long V_NO_TOK = 5588;
// What a cross-section layer answers for its lines: they are not counted.
constexpr unsigned int LINES_NOT_COUNTED = 0xFFFFFFFFu;
} // namespace

LayerListCtrlC::LayerListCtrlC(LayerListIteratorC* pListIterator, unsigned long ulAppId)
    : GUI::ListDynCtrlC(pListIterator), m_pListIter(pListIterator)
{
    if (pListIterator == nullptr)
    {
        UTL_ASSERT_TEXT("0 != pListIterator");
        return;
    }
    // The first layer tells whether the design's lines are counted.
    m_bLinesCount = !pListIterator->IsEmpty() && pListIterator->GetElement().GetActiveCount() != LINES_NOT_COUNTED;
    ColumnConfigC oConfig;
    oConfig.AddCol(AL_LEFT, COL_Name);
    oConfig.AddCol(AL_CENTER, COL_Select);
    AddCol(StringC(static_cast<long>(ulAppId), P_CVI_COL_LAYER_NAME_TOK), COL_Name);
    AddCol(StringC(0, P_COL_USE_TOK), COL_Select);
    if (m_bLinesCount)
    {
        oConfig.AddCol(AL_CENTER, COL_LinesCount);
        AddCol(StringC(static_cast<long>(ulAppId), P_CVI_COL_LINESCOUNT_TOK), COL_LinesCount);
    }
    AddConfig(oConfig);
    if (!SetConfig(0))
    {
        UTL_ASSERT_TEXT("LayerListCtrlC::SetConfig(0)");
    }
}

LayerListCtrlC::~LayerListCtrlC() { m_pListIter = nullptr; }

bool LayerListCtrlC::FillRow(short nRowIndex, GUI::ListMultiColCtrlC& oRow)
{
    if (m_pListIter == nullptr || m_pListIter->IsEmpty())
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    const CNV::LayerElmC& oLayer = m_pListIter->GetElement();
    oRow.SetCellText(COL_Name, nRowIndex, m_pListIter->GetElementStr().Mid(0, JOB_NAME_LENGTH));
    oRow.SetCellText(COL_Select, nRowIndex, StringC(0, oLayer.IsSelected() ? V_YES_TOK : V_NO_TOK));
    const unsigned int nLines = oLayer.GetActiveCount();
    if (m_bLinesCount && nLines != LINES_NOT_COUNTED)
    {
        oRow.SetCellText(COL_LinesCount, nRowIndex, StringC::Format(L"%u", nLines));
    }
    return true;
}

GUI::ListIteratorC* LayerListCtrlC::GetListIterator() const
{
    if (m_pListIter == nullptr)
    {
        UTL_ASSERT_TEXT("false");
    }
    return m_pListIter;
}
} // namespace CVI
