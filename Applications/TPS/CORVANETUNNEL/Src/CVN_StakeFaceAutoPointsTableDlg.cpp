/*
 * Shows the drilling pattern's points in a table and lets F4 switch the point selected in the
 * pattern. OnDialogCreated creates the table that refreshing and storing the column set work on;
 * without an active stake model it stays null. The switch is made in the shared pattern, not in
 * the table, which is then refreshed from it.
 */
#include "CVN_StakeFaceAutoPointsTableDlg.h"

#include "CVN_ActiveProfiles.h"
#include "CVN_ShotDiagramPointsDynCtrl.h"
#include "CVN_ShotDiagramPointsIterator.h"
#include "CVN_StakeModel.h"
#include "CV_ConfigContainer.h"
#include "GUI/AppBaseC.h"
#include "GUI/AppC.h"
#include "UTL/Report.h"

namespace CVN
{
namespace
{
constexpr unsigned long TOK_Use = 6701;
} // namespace

StakeFaceAutoPointsTableDlgC::StakeFaceAutoPointsTableDlgC() : GUI::TableDialogC(CONTEXT_Number) {}

bool StakeFaceAutoPointsTableDlgC::ReadCfgSetData()
{
    return ReadColumnSet(CFG_SET_Columns, m_unConfig);
}

bool StakeFaceAutoPointsTableDlgC::StoreCfgSetData()
{
    // Without a table the index read at creation is written back unchanged, so a dialog that
    // failed to build does not alter the stored choice.
    if (m_poTableCtrl != nullptr)
    {
        m_unConfig = ShownConfigIndex(*m_poTableCtrl);
    }
    return StoreColumnSet(CFG_SET_Columns, m_unConfig);
}

void StakeFaceAutoPointsTableDlgC::OnDialogCreated()
{
    // The stored column set is kept, not applied: the table has only the one.
    ReadCfgSetData();
    if (dynamic_cast<StakeModelC*>(CV::ConfigContainerC::Instance()->GetActiveSetoutModel()) == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        GUI::TableDialogC::OnDialogCreated();
        return;
    }
    m_poTableCtrl = new ShotDiagramPointsDynCtrlC();
    SetTable(m_poTableCtrl);
    SetFunctionKey(GUI::FKEY_F4, GUI::TextKey(0, TOK_Use));
    GUI::TableDialogC::OnDialogCreated();
}

void StakeFaceAutoPointsTableDlgC::OnDialogActivated()
{
    GUI::TableDialogC::OnDialogActivated();
    // An empty list gives F4 no point to switch, so the key is removed.
    if (m_poTableCtrl != nullptr && m_poTableCtrl->GetListIterator() != nullptr &&
        m_poTableCtrl->GetListIterator()->GetItemCount() < 1)
    {
        ClearFunctionKey(GUI::FKEY_F4);
        GUI::AppC::UpdateFunctionKeys();
    }
}

void StakeFaceAutoPointsTableDlgC::OnDialogDeactivated()
{
    if (GetExitCode() == GUI::EC_KEY_CONT && !StoreCfgSetData())
    {
        UTL_ASSERT_TEXT("StoreCfgSetData()");
    }
    GUI::TableDialogC::OnDialogDeactivated();
}

void StakeFaceAutoPointsTableDlgC::UpdateCtrls()
{
    if (m_poTableCtrl == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    m_poTableCtrl->Refresh(true);
}

void StakeFaceAutoPointsTableDlgC::OnF4Pressed()
{
    const auto spPattern = ShotDiagramPointsIteratorC::GetShotDiagram();
    if (!spPattern)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    if (!spPattern->SwitchSelectionCurrentPoint(spPattern->GetSelectedPoint(), true))
    {
        UTL_ASSERT_TEXT("spContainer->SwitchSelectionCurrentPoint(spContainer->GetSelectedPoint(),true)");
    }
    // Refreshed even after a failed switch, so that the rows show what the pattern holds.
    UpdateCtrls();
}
} // namespace CVN
