/*
 * Creates the points dialog and registers it under DLG_Points; if that fails, the pointer is
 * cleared and GetTableDlg returns null from then on.
 */
#include "CVN_StakeFaceAutoPointsTableCtrl.h"

#include "CVN_StakeFaceAutoPointsTableDlg.h"
#include "UTL/Report.h"

namespace CVN
{
StakeFaceAutoPointsTableCtrlC::StakeFaceAutoPointsTableCtrlC() : m_poDialog(new StakeFaceAutoPointsTableDlgC())
{
    if (!AddDialog(DLG_Points, m_poDialog, true))
    {
        UTL_ASSERT_TEXT("AddDialog(StakeFaceAutoTabbedControllerC::DLG_Points, new StakeFaceAutoPointsTableDlgC(), true)");
        m_poDialog = nullptr;
    }
}
} // namespace CVN
