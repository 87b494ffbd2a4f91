/*
 * Shows the model's zones list as a table with id, kind and type columns. The constructor
 * registers the columns before the layouts that refer to them, then activates a layout. FillRow
 * and GetListIterator both go back to the model's list each time, so the control keeps no rows of
 * its own, and UpdateList rebuilds that list before redrawing.
 */
#include "SES_ZonesListCtrl.h"

#include "GUI/ColumnDefsC.h"
#include "SES_ConfigModel.h"
#include "SES_ExclusionZone.h"
#include "SES_ShotpegModel.h"
#include "SES_ZonesListIterator.h"
#include "UTL/Report.h"

namespace SES
{
namespace
{
constexpr unsigned long TOK_ZoneId = 71;
constexpr unsigned long TOK_Kind = 72;
constexpr unsigned long TOK_Type = 73;
constexpr unsigned long TOK_IdAndType = 101;
constexpr unsigned long TOK_IdAndKind = 102;
} // namespace

// The base is built before the body runs, so the null test on poModel has to sit in the
// initializer too.
ZonesListCtrlC::ZonesListCtrlC(ShotpegModelC* poModel)
    : GUI::ListDynCtrlC(poModel != nullptr && poModel->m_bZoneSelectionMode ? poModel->m_poZonesListIter : nullptr),
      m_poModel(poModel)
{
    if (m_poModel == nullptr || m_poModel->m_poZonesListIter == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    const std::pair<short, unsigned long> aColumns[] = {
        {colZoneId, TOK_ZoneId}, {colKind, TOK_Kind}, {colType, TOK_Type}};
    for (const auto& [nColumn, ulToken] : aColumns)
        UTL_VERIFY(AddCol(StringC(ConfigModelC::APPL_TYPE, ulToken), nColumn));
    // Both layouts start with the zone id; only the second column differs, type in the first one
    // added and kind in the other.
    const std::pair<unsigned long, short> aLayouts[] = {{TOK_IdAndType, colType}, {TOK_IdAndKind, colKind}};
    for (const auto& [ulToken, nSecond] : aLayouts)
    {
        GUI::ColumnDefsC oLayout(ConfigModelC::APPL_TYPE, ulToken);
        oLayout.AddCol(AL_LEFT, colZoneId);
        oLayout.AddCol(AL_LEFT, nSecond);
        AddConfig(oLayout);
    }
    if (!SetConfig(0))
        UTL_ASSERT_TEXT("ZonesListCtrlC::SetConfig(0)");
}

bool ZonesListCtrlC::FillRow(short nRowIndex, GUI::ListMultiColCtrlC& oRow)
{
    // The data is that of the list's current row; nRowIndex only says which cells to write, so the
    // list must already stand on the row to be filled.
    const ZonesListIteratorC* poList = m_poModel != nullptr ? m_poModel->m_poZonesListIter : nullptr;
    const ZoneRowDataC* poRow = poList != nullptr ? poList->GetRowData() : nullptr;
    if (poRow == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    oRow.SetCellText(colZoneId, nRowIndex, poRow->m_pZone->m_strName);
    oRow.SetCellText(colKind, nRowIndex, poRow->m_strKind);
    oRow.SetCellText(colType, nRowIndex, poRow->m_pZone->m_strType);
    return true;
}

GUI::ListIteratorC* ZonesListCtrlC::GetListIterator() const
{
    ZonesListIteratorC* poList = m_poModel != nullptr ? m_poModel->m_poZonesListIter : nullptr;
    if (poList == nullptr)
        UTL_ASSERT_TEXT("false");
    return poList;
}

void ZonesListCtrlC::UpdateList(bool bReload)
{
    ZonesListIteratorC* poList = m_poModel != nullptr ? m_poModel->m_poZonesListIter : nullptr;
    if (poList == nullptr)
        return;
    poList->Refresh(bReload);
    Redraw(0);
}
} // namespace SES
