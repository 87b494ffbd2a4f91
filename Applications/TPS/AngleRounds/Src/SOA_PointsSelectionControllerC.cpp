/*
 * Leads from the first choice to a child controller for a new or an existing point group, and back
 * again. Setup prepares the choice model and the configuration child, F1 acts on the choice, and
 * OnActiveControllerClosed decides whether the choice page returns. All children work on the same
 * sets model.
 */
#include "SOA_PointsSelectionControllerC.h"

#include "SOA_ConfigControllerC.h"
#include "SOA_Defs.h"
#include "SOA_ExistPointGroupControllerC.h"
#include "SOA_NewPointListControllerC.h"
#include "SOA_PointGroupTexts.h"
#include "SOA_PointsSelectionDialogC.h"
#include "SOA_PointsSelectionModelC.h"
#include "SOA_SetsModel.h"
#include "SOA_RunChild.h"
#include "TPI/InstrumentSetupC.h"
#include "UTL/Report.h"

namespace SOA
{
PointsSelectionControllerC::PointsSelectionControllerC(SetsModelC* poSetsModel)
    : ChoiceControllerC(poSetsModel, new PointsSelectionDialogC())
{
    SetApplType(APPL_TYPE);
    SetTitle(StringC(APPL_TYPE, PointGroupTexts::TXT_SelectionTitle));
}

void PointsSelectionControllerC::Setup()
{
    SetFunctionKey(GUI::FKEY_SHIFT_F2, {StringC(0, PointGroupTexts::TOK_Config), 0xFFFF, true, this});
    // Added once and left inactive; the check keeps a repeated Setup from adding a second one.
    if (GetController(CTL_Config) == nullptr && m_pSetsModel != nullptr)
    {
        AddController(CTL_Config, new ConfigControllerC(m_pSetsModel), false);
    }
    SetupChoice(new PointsSelectionModelC(), "AddDialog(DLG_PointsSelection, m_pPointsSelectDlg, true)",
                "SetModel(new PointsSelectionModelC)");
    ChoiceControllerC::Setup();
}

void PointsSelectionControllerC::OnF1Pressed()
{
    if (m_pSetsModel == nullptr)
    {
        UTL_ASSERT_TEXT("pModel");
        return;
    }
    m_pSetsModel->SetTimerSettingEditable(true);
    m_pSetsModel->SetDisplayMask(true);
    const short nSelectedItem = GetChoice();
    // A value out of range is reported but does not stop the method: a choice of 0 falls to the
    // default case, which closes the controller with EC_KEY_CONT.
    if (nSelectedItem <= 0 || nSelectedItem > PointsSelectionDialogC::CI_ExistGroup)
    {
        UTL_ASSERT_TEXT("(0 < nSelectedItem) && (nSelectedItem <= PointsSelectionDialogC::CI_ExistGroup)");
    }
    switch (nSelectedItem)
    {
    case PointsSelectionDialogC::CI_NewGroup:
    {
        // A new group starts from a reset model with a default-constructed measuring
        // configuration. The existing-group case does not reset the model here.
        TPI::MeasConfigC oConfig;
        m_pSetsModel->Reset();
        m_pSetsModel->SetConfig(oConfig, true, true);
        RunChild(*this, CTL_NewPointList, [this]() { return new NewPointListControllerC(m_pSetsModel); });
        break;
    }
    case PointsSelectionDialogC::CI_ExistGroup:
        RunChild(*this, CTL_SelectPointList, [this]() { return new ExistPointGroupControllerC(m_pSetsModel); });
        break;
    default: Close(GUI::EC_KEY_CONT); break;
    }
}

void PointsSelectionControllerC::OnShiftF2Pressed()
{
    if (m_pSetsModel != nullptr)
    {
        RunChild(*this, CTL_Config, [this]() { return new ConfigControllerC(m_pSetsModel); });
    }
}

void PointsSelectionControllerC::OnActiveControllerClosed(long lCtrlId, long lExitCode)
{
    switch (lCtrlId)
    {
    // The configuration child stays registered whatever its exit code, and the choice page comes
    // back.
    case CTL_Config: break;
    case CTL_SelectPointList:
    case CTL_NewPointList:
        // With any code other than continue or escape the child is not removed and the choice page
        // is not shown again.
        if (lExitCode != GUI::EC_KEY_CONT && lExitCode != GUI::EC_KEY_ESC)
        {
            return;
        }
        RemoveController(lCtrlId);
        break;
    default: UTL_ASSERT_TEXT("!\"Unexpected controller id\""); return;
    }
    SetActiveDialog(DLG_Choice, true);
    ChoiceControllerC::OnControllerActivated();
}
} // namespace SOA
