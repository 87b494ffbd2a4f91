#include "CVI_StringsListCtrl.h"

#include "UTL/Report.h"

namespace CVI
{
StringsListCtrl::StringsListCtrl(StringsListIteratorC* pListIterator) : GUI::ListDynCtrlC(pListIterator), m_pListIter(pListIterator)
{
    if (pListIterator == nullptr)
    {
        UTL_ASSERT_TEXT("0 != pListIterator");
    }
}

StringsListCtrl::~StringsListCtrl()
{
    m_pListIter = nullptr;
    m_pLayer = nullptr;
}

void StringsListCtrl::AddColumns(std::initializer_list<ColumnS> aColumns)
{
    ColumnConfigC oConfig;
    for (const ColumnS& oColumn : aColumns)
    {
        oConfig.AddCol(oColumn.eAlignment, oColumn.nColumn);
        AddCol(StringC(oColumn.lModule, oColumn.ulTitle), oColumn.nColumn);
    }
    AddConfig(oConfig);
    if (!SetConfig(0))
    {
        UTL_ASSERT_TEXT("StringsListCtrl::SetConfig(0)");
    }
}

bool StringsListCtrl::FillRow(short nRowIndex, GUI::ListMultiColCtrlC& oRow)
{
    if (m_pListIter == nullptr || m_pLayer == nullptr || m_pListIter->IsEmpty())
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    oRow.SetCellText(COL_Name, nRowIndex, m_pListIter->GetElementStr());
    FillChoices(m_pListIter->GetElement(), nRowIndex, oRow);
    return true;
}

GUI::ListIteratorC* StringsListCtrl::GetListIterator() const
{
    if (m_pListIter == nullptr)
    {
        UTL_ASSERT_TEXT("false");
    }
    return m_pListIter;
}
} // namespace CVI
