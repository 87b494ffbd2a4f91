/*
 * Runs a rail task's offsets page by adding four control lines to the base page and keeping the
 * set-out model, the selected rail and the point to stake in step with them. User input arrives in
 * OnCommand and model changes in OnModelItemChanged; where these recompute the design point, they
 * do so after the model and the task are written, so that the computation sees the new values.
 * Model and task are fetched from the config container at each call. The page itself keeps just
 * the rail saved at activation, which RestoreSavedRail hands back.
 */
#include "CVL_RailOffsetsMeasDialog.h"

#include "CVL_RailSetoutModel.h"
#include "CVL_RailValueItems.h"
#include "CVL_SelectFixPointAccessor.h"
#include "CVL_SelectFixPointComboLine.h"
#include "CVL_TaskOWizardModel.h"
#include "CV_SetoutValueItems.h"
#include "GUI/ComboBoxDynCtrlC.h"
#include "UTL/Report.h"
#include "CV_ConfigContainer.h"
#include "CV_DistanceInComboLine.h"
#include "CV_RoadCheckBox.h"
#include "CV_MeasPageRoutines.h"
#include "CV_SetoutMethod.h"
#include "CV_SetoutModel.h"
#include "ODM/DbApplicationC.h"

#include <array>

namespace CVL
{
namespace
{
constexpr long HELP_ID = 515;
constexpr unsigned long L_USE_PENDULUM_TOK = 719;
constexpr unsigned long L_PENDULUM_LENGTH_TOK = 711;
constexpr unsigned long P_CVL_STORED_OFFSET_TOK = 689;
constexpr unsigned long V_CVL_FROM_LIBRARY_TOK = 698;
constexpr unsigned long V_CVL_MANUAL_TOK = 699;
// The fix point's id prompt, as the fix-point pages give it.
constexpr unsigned long P_CVL_OFFSET_ID_TOK = 1131;
// Both values are stored in MVI_OffsetType and double as the item ids of the source combo box, so
// a changed number would no longer match what a model already holds.
constexpr long SOURCE_Manual = 0;
constexpr long SOURCE_Library = 1;
// The defined offsets' switch, their source and fix point, the offsets (5, 6), a
// separator, the pendulum.
constexpr std::array<long, 8> LINES = {3,
                                       RailOffsetsMeasDialogC::LINE_OffsetSource,
                                       RailOffsetsMeasDialogC::LINE_FixPoint,
                                       5,
                                       6,
                                       2,
                                       RailOffsetsMeasDialogC::LINE_UsePendulum,
                                       RailOffsetsMeasDialogC::LINE_PendulumLength};

// Null when there is no active wizard model or it is not a rail task's, so callers test the result
// before use.
TaskObjectWizardModelC* RailTask()
{
    return dynamic_cast<TaskObjectWizardModelC*>(CV::ConfigContainerC::Instance()->GetActiveObjectWizardModel());
}

// The design point of what the page changed: in the stake application at the defined
// chainage first, as the general page does, so that the point to stake follows at once.
void RecomputeDesignPoint()
{
    CV::ConfigContainerC* poContainer = CV::ConfigContainerC::Instance();
    CV::SetoutMethodI* poMethod = poContainer->GetActiveSetoutMethod();
    // While the check application is active the chainage step is left out and just the
    // recomputation below runs.
    if (poMethod != nullptr && !poContainer->IsCheckSetoutActive())
    {
        poMethod->OnChainageChanged(true);
    }
    CV::RecomputeActiveSetoutMethod();
}

GUI::BaseCtrlC* CreateSourceLine()
{
    auto* poLine = new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_ComboBox, RailOffsetsMeasDialogC::LINE_OffsetSource);
    poLine->SetLabel(ODM::DbApplicationC::AT_Corvane, P_CVL_STORED_OFFSET_TOK);
    GUI::ComboBoxDynCtrlC* poBox = poLine->GetComboBoxInputCtrl();
    poBox->AddItem(StringC(ODM::DbApplicationC::AT_Corvane, V_CVL_FROM_LIBRARY_TOK), static_cast<short>(SOURCE_Library));
    poBox->AddItem(StringC(ODM::DbApplicationC::AT_Corvane, V_CVL_MANUAL_TOK), static_cast<short>(SOURCE_Manual));
    return poLine;
}
} // namespace

RailOffsetsMeasDialogC::RailOffsetsMeasDialogC()
{
    SetHelpId(HELP_ID, 0);
}

long RailOffsetsMeasDialogC::GetCtrlLineId(long lPosition)
{
    return lPosition >= 1 && lPosition <= static_cast<long>(LINES.size()) ? LINES[lPosition - 1] : 0;
}

// Builds the four rail lines itself and leaves other ids to the base class. Three of the four are
// indented by CTRL_LINE_HEIGHT; the pendulum switch leaves the indentation as it came in.
GUI::BaseCtrlC* RailOffsetsMeasDialogC::CreateCtrl(long lLineId, unsigned short& unIndentation)
{
    GUI::BaseCtrlC* poCtrl = nullptr;
    if (lLineId == LINE_OffsetSource)
    {
        unIndentation = CTRL_LINE_HEIGHT;
        poCtrl = CreateSourceLine();
    }
    else if (lLineId == LINE_FixPoint)
    {
        ODM::DbDatabaseC* poRailJob = RailSetoutModelC::GetRailJobDatabase();
        // The fix point list is built on the rail job's database, so without one the line is
        // refused with null before the indentation is touched.
        if (poRailJob == nullptr)
        {
            UTL_ASSERT_TEXT("GetModel()->GetRailJobDatabase()");
            return nullptr;
        }
        unIndentation = CTRL_LINE_HEIGHT;
        auto* poLine = new SelectFixPointComboLineC(poRailJob);
        poLine->SetLabel(ODM::DbApplicationC::AT_Corvane, P_CVL_OFFSET_ID_TOK);
        // The constructor takes just the database, so the line id is set separately.
        poLine->SetId(LINE_FixPoint);
        poCtrl = poLine;
    }
    else if (lLineId == LINE_UsePendulum)
    {
        auto* poBox = new CV::RoadCheckBoxC(MVI_UsePendulum);
        poBox->SetLabel(StringC(ODM::DbApplicationC::AT_Corvane, L_USE_PENDULUM_TOK));
        poCtrl = poBox;
    }
    else if (lLineId == LINE_PendulumLength)
    {
        unIndentation = CTRL_LINE_HEIGHT;
        poCtrl = new CV::DistanceInComboLineC(L_PENDULUM_LENGTH_TOK, MVI_DefPendLength);
    }
    else
    {
        return CV::OffsetsMeasDialogC::CreateCtrl(lLineId, unIndentation);
    }
    // Only the rail lines get here, since the base branch has already returned; this code
    // therefore attaches no control that the base class made.
    AttachSubject(&poCtrl->GetSubject());
    return poCtrl;
}

// Greys out the lines that have no effect at present, judged from the model alone. The base class
// goes first, so the rail lines are set on top of its result.
void RailOffsetsMeasDialogC::UpdateCtrlStates()
{
    CV::OffsetsMeasDialogC::UpdateCtrlStates();
    const CV::SetoutModelC* poModel = CV::ConfigContainerC::Instance()->GetActiveSetoutModel();
    const bool bApply = poModel != nullptr && poModel->GetBool(CV::MVI_ApplyDefOff);
    if (GUI::BaseCtrlC* poSource = GetCtrl(LINE_OffsetSource))
    {
        poSource->GreyOut(!bApply);
    }
    if (GUI::BaseCtrlC* poFixPoint = GetCtrl(LINE_FixPoint))
    {
        // The fix point needs the offsets switched on and the library as source. Without a model
        // bApply is false, so the right-hand side, which dereferences poModel, is not evaluated.
        poFixPoint->GreyOut(!bApply || poModel->GetLong(MVI_OffsetType) != SOURCE_Library);
    }
    if (GUI::BaseCtrlC* poLength = GetCtrl(LINE_PendulumLength); poLength != nullptr && poModel != nullptr)
    {
        poLength->GreyOut(!poModel->GetBool(MVI_UsePendulum));
    }
}

void RailOffsetsMeasDialogC::OnDialogActivated()
{
    // The rail is saved ahead of the base class's activation, so nothing set off by that call can
    // alter the value kept. Without a rail task the former value stays.
    if (const TaskObjectWizardModelC* poTask = RailTask())
    {
        m_nSavedRail = poTask->GetSelectedRail();
    }
    CV::OffsetsMeasDialogC::OnDialogActivated();
}

void RailOffsetsMeasDialogC::ShowOffsetSource()
{
    const CV::SetoutModelC* poModel = CV::ConfigContainerC::Instance()->GetActiveSetoutModel();
    auto* poLine = dynamic_cast<GUI::ComboLineCtrlC*>(GetCtrl(LINE_OffsetSource));
    if (poModel == nullptr || poLine == nullptr)
    {
        return;
    }
    // The stored source has to be one of the two item ids; a failed selection is reported and the
    // model stays as it is.
    if (!poLine->GetComboBoxInputCtrl()->SetSelectedId(static_cast<short>(poModel->GetLong(MVI_OffsetType))))
    {
        UTL_ASSERT_TEXT("pComboLine->GetComboBoxInputCtrl()->SetSelectedId( (short)pSetoutModel->GetLong(MVI_OffsetType) )");
    }
}

// Writes the model and the task but neither refreshes the controls nor recomputes, so each caller
// follows it with RecomputeDesignPoint.
void RailOffsetsMeasDialogC::TakeFixPoint()
{
    CV::SetoutModelC* poModel = CV::ConfigContainerC::Instance()->GetActiveSetoutModel();
    const auto* poLine = dynamic_cast<const SelectFixPointComboLineC*>(GetCtrl(LINE_FixPoint));
    if (poModel == nullptr || poLine == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // ReadSelectedFixPoint gets these to fill; whatever it leaves alone stands for no offset and
    // the default rail.
    double dOffset = 0.0;
    double dHgtDiff = 0.0;
    int nRail = SelectFixPointAccessorC::RAIL_Default;
    ReadSelectedFixPoint(*poLine, dOffset, dHgtDiff, nRail);
    poModel->SetDouble(CV::MVI_DefHosPntStk, dOffset);
    poModel->SetDouble(CV::MVI_DefVosPntStk, dHgtDiff);
    if (TaskObjectWizardModelC* poTask = RailTask())
    {
        poTask->SelectRail(nRail);
    }
}

void RailOffsetsMeasDialogC::RestoreSavedRail()
{
    TaskObjectWizardModelC* poTask = RailTask();
    // Skips the selection when the rail is already the right one. If the page came up with rail 0
    // and a fix point switched the task to 2, rail 0 is selected again; the defined offsets are
    // not touched.
    if (poTask != nullptr && poTask->GetSelectedRail() != m_nSavedRail)
    {
        poTask->SelectRail(m_nSavedRail);
    }
}

void RailOffsetsMeasDialogC::OnModelItemChanged(long lItemId, long lArgument)
{
    const CV::SetoutModelC* poModel = CV::ConfigContainerC::Instance()->GetActiveSetoutModel();
    if (lItemId == CV::MVI_ApplyDefOff && poModel != nullptr)
    {
        // Switching the offsets off gives the rail back, switching them on takes the fix point
        // again if the library is the source. A manual source needs neither, as its offsets are in
        // the model already.
        if (!poModel->GetBool(CV::MVI_ApplyDefOff))
        {
            RestoreSavedRail();
        }
        else if (poModel->GetLong(MVI_OffsetType) == SOURCE_Library)
        {
            TakeFixPoint();
        }
        RecomputeDesignPoint();
    }
    else if (lItemId == MVI_OffsetType)
    {
        // The source decides whether the fix point line is usable, so the greying follows the
        // choice shown. This branch does not recompute the design point.
        ShowOffsetSource();
        UpdateCtrlStates();
    }
    CV::OffsetsMeasDialogC::OnModelItemChanged(lItemId, lArgument);
}

// Copies the model into the controls, so it belongs after TakeFixPoint, as in OnCommand; called
// before it, the page would show the former offsets.
void RailOffsetsMeasDialogC::UpdateCtrls()
{
    ShowOffsetSource();
    if (auto* poBox = dynamic_cast<CV::RoadCheckBoxC*>(GetCtrl(LINE_UsePendulum)))
    {
        poBox->UpdateFromModel();
    }
    if (auto* poLength = dynamic_cast<CV::DistanceInComboLineC*>(GetCtrl(LINE_PendulumLength)))
    {
        poLength->UpdateFromModel();
    }
    CV::OffsetsMeasDialogC::UpdateCtrls();
}

void RailOffsetsMeasDialogC::OnCommand(long lEventId, long lArgument)
{
    CV::SetoutModelC* poModel = CV::ConfigContainerC::Instance()->GetActiveSetoutModel();
    if (lEventId == GUI::BaseCtrlC::EVT_ChoiceChanged && poModel != nullptr)
    {
        if (lArgument == LINE_FixPoint)
        {
            TakeFixPoint();
            UpdateCtrls();
            RecomputeDesignPoint();
        }
        else if (auto* poSource = dynamic_cast<GUI::ComboLineCtrlC*>(GetCtrl(LINE_OffsetSource));
                 poSource != nullptr && lArgument == LINE_OffsetSource)
        {
            // The source goes into the model first, because UpdateCtrlStates and the test below
            // read it back from there.
            poModel->SetLong(MVI_OffsetType, poSource->GetComboBoxInputCtrl()->GetSelectedId());
            UpdateCtrlStates();
            if (poModel->GetLong(MVI_OffsetType) == SOURCE_Library)
            {
                TakeFixPoint();
            }
            else
            {
                RestoreSavedRail();
            }
            UpdateCtrls();
            RecomputeDesignPoint();
        }
    }
    // A switched pendulum or a new length moves the point to stake.
    const bool bPendulum = lArgument == LINE_UsePendulum && lEventId == GUI::BaseCtrlC::EVT_Toggled;
    // Both pendulum events are tested apart from the choice events above and do not depend on
    // poModel.
    const bool bLength = lArgument == LINE_PendulumLength && lEventId == GUI::BaseCtrlC::EVT_ValueEntered;
    if (bPendulum || bLength)
    {
        UpdateCtrlStates();
        RecomputeDesignPoint();
    }
    // The base class gets every event, those handled above included.
    CV::OffsetsMeasDialogC::OnCommand(lEventId, lArgument);
}
} // namespace CVL
