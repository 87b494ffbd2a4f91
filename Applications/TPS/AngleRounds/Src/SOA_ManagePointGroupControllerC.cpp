/*
 * Shows the menu page for the group held in the model and turns the selected choice into a child
 * controller or a close. Setup registers the keys, the configuration controller and the dialog,
 * and OnF1Pressed later reads the dialog's selection. When a child ends, OnActiveControllerClosed
 * returns to the page, brings the child back or leaves after the application has closed. The set
 * settings are reached through the points model, and deactivation may store them through the
 * configuration controller.
 */
#include "SOA_ManagePointGroupControllerC.h"

#include "GUI/ApplicationC.h"
#include "SOA_ConfigControllerC.h"
#include "SOA_ConfigModel.h"
#include "SOA_Defs.h"
#include "SOA_DefMonitTimerControllerC.h"
#include "SOA_ManagePointGroupDialogC.h"
#include "SOA_PointGroupTexts.h"
#include "SOA_PointListModel.h"
#include "SOA_PointListTabbedControllerC.h"
#include "SOA_SetsModel.h"
#include "SOA_SetsNumberInputControllerC.h"
#include "SOA_RunChild.h"
#include "UTL/Report.h"

namespace SOA
{
ManagePointGroupControllerC::ManagePointGroupControllerC(PointsListsModelC* pModel)
    : m_pManagePointGroupDlg(new ManagePointGroupDialogC(pModel)), m_pModel(pModel)
{
    SetApplType(APPL_TYPE);
    SetTitle(StringC(APPL_TYPE, PointGroupTexts::TXT_ManageTitle));
}

// Answers null when either model is absent and reports it here, so callers only test the result.
SetsModelC* ManagePointGroupControllerC::GetSetsModel() const
{
    SetsModelC* pSetsModel = m_pModel == nullptr ? nullptr : m_pModel->GetSetsModel();
    if (pSetsModel == nullptr)
    {
        UTL_ASSERT_TEXT("pSetsModel != 0");
    }
    return pSetsModel;
}

void ManagePointGroupControllerC::Setup()
{
    SetFunctionKey(GUI::FKEY_F1, {StringC(APPL_TYPE, PointGroupTexts::TXT_Continue), 0xFFFF, true, this});
    SetFunctionKey(GUI::FKEY_SHIFT_F2, {StringC(0, PointGroupTexts::TOK_Config), 0xFFFF, true, this});
    SetsModelC* pSetsModel = GetSetsModel();
    if (pSetsModel == nullptr)
    {
        return;
    }
    // Created up front because OnControllerDeactivated looks this controller up to store the
    // configuration, even if SHIFT F2 was not pressed.
    if (GetController(CTL_Config) == nullptr)
    {
        AddController(CTL_Config, new ConfigControllerC(pSetsModel), false);
    }
    if (!AddDialog(DLG_ManagePointGroup, m_pManagePointGroupDlg, true))
    {
        UTL_ASSERT_TEXT("AddDialog(DLG_ManagePointGroup, m_pManagePointGroupDlg, true)");
    }
}

void ManagePointGroupControllerC::OnF1Pressed()
{
    SetsModelC* pSetsModel = GetSetsModel();
    if (pSetsModel == nullptr)
    {
        return;
    }
    switch (m_pManagePointGroupDlg->GetSelection())
    {
    case ManagePointGroupDialogC::CI_Measure:
        if (pSetsModel->GetConfigModel()->m_bTimerMonitor)
        {
            RunChild(*this, CTL_DefineMonitorTimer, [this]() { return new DefMonitTimerControllerC(m_pModel); });
        }
        else
        {
            RunChild(*this, CTL_MeasSets, [this]() { return new SetsNumberInputControllerC(m_pModel); });
        }
        break;
    case ManagePointGroupDialogC::CI_Continue:
        if (!Close(GUI::EC_KEY_CONT))
        {
            UTL_ASSERT_TEXT("Close(EC_KEY_CONT)");
        }
        break;
    default:
        // Edit arrives here through the default case. The group is loaded again from its own
        // reference before the tabbed pages open on it.
        m_pModel->LoadList(m_pModel->GetListRef());
        RunChild(*this, CTL_EditGroup, [this]() { return new PointListTabbedControllerC(m_pModel); });
        break;
    }
}

void ManagePointGroupControllerC::OnShiftF2Pressed()
{
    SetsModelC* pSetsModel = GetSetsModel();
    if (pSetsModel != nullptr)
    {
        RunChild(*this, CTL_Config, [pSetsModel]() { return new ConfigControllerC(pSetsModel); });
    }
}

void ManagePointGroupControllerC::ShowPage()
{
    SetActiveDialog(DLG_ManagePointGroup, true);
    GUI::ControllerC::OnControllerActivated();
}

void ManagePointGroupControllerC::OnActiveControllerClosed(long lCtrlId, long lExitCode)
{
    SetsModelC* pSetsModel = GetSetsModel();
    if (pSetsModel == nullptr)
    {
        return;
    }
    // This test relies on the child ids forming one unbroken run, 40 to 43; a child with an id
    // outside it would be reported and ignored.
    if (lCtrlId < CTL_Config || lCtrlId > CTL_DefineMonitorTimer)
    {
        UTL_ASSERT_TEXT("!\"Unexpected controller id\"");
        return;
    }
    // Only a confirmed configuration sorts the points again; after ESC this step is skipped.
    if (lCtrlId == CTL_Config && lExitCode == GUI::EC_KEY_CONT)
    {
        m_pModel->SortPointsByAngle();
    }
    // ESC from a series child depends on IsListTransferred. While that is false, the timer setting
    // becomes editable again and the menu returns. Once it is true, ESC asks the application to
    // quit, and a refusal reactivates the same child: 42 goes back to 42.
    if ((lCtrlId == CTL_MeasSets || lCtrlId == CTL_DefineMonitorTimer) && lExitCode == GUI::EC_KEY_ESC)
    {
        if (!m_pModel->IsListTransferred())
        {
            pSetsModel->SetTimerSettingEditable(true);
        }
        else if (GetApplication() != nullptr && GetApplication()->Close(GUI::EC_KEY_QUIT, true))
        {
            return;
        }
        else
        {
            // Declined: the same series page again.
            if (!SetActiveController(lCtrlId, true))
            {
                UTL_ASSERT_TEXT("SetActiveController(lCtrlID)");
            }
            return;
        }
    }
    ShowPage();
}

void ManagePointGroupControllerC::OnControllerDeactivated(long lExitCode)
{
    SetsModelC* pSetsModel = GetSetsModel();
    auto* poConfigController = dynamic_cast<ConfigControllerC*>(GetController(CTL_Config));
    // Storing is tried only while GetUseLearnedAsSet holds. A failure is reported but does not
    // keep the base class from deactivating.
    if (pSetsModel != nullptr && pSetsModel->GetUseLearnedAsSet() && poConfigController != nullptr &&
        !poConfigController->StoreConfigData())
    {
        UTL_ASSERT_TEXT("poConfigController->StoreConfigData()");
    }
    GUI::ControllerC::OnControllerDeactivated(lExitCode);
}
} // namespace SOA
