#include "CVL_RailOffsetsMeasDialog.h"

#include "CVL_RailValueItems.h"
#include "CV_ConfigContainer.h"
#include "CV_DistanceInComboLine.h"
#include "CV_MeasPageRoutines.h"
#include "CV_RoadCheckBox.h"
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
// The defined offsets (3, 5, 6), a separator, the pendulum.
constexpr std::array<long, 6> LINES = {3, 5, 6, 2, RailOffsetsMeasDialogC::LINE_UsePendulum,
                                       RailOffsetsMeasDialogC::LINE_PendulumLength};
} // namespace

RailOffsetsMeasDialogC::RailOffsetsMeasDialogC()
{
    SetHelpId(HELP_ID, 0);
}

long RailOffsetsMeasDialogC::GetCtrlLineId(long lPosition)
{
    return lPosition >= 1 && lPosition <= static_cast<long>(LINES.size()) ? LINES[lPosition - 1] : 0;
}

GUI::BaseCtrlC* RailOffsetsMeasDialogC::CreateCtrl(long lLineId, unsigned short& unIndentation)
{
    GUI::BaseCtrlC* poCtrl = nullptr;
    if (lLineId == LINE_UsePendulum)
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
    AttachSubject(&poCtrl->GetSubject());
    return poCtrl;
}

void RailOffsetsMeasDialogC::UpdateCtrlStates()
{
    CV::OffsetsMeasDialogC::UpdateCtrlStates();
    const CV::SetoutModelC* poModel = CV::ConfigContainerC::Instance()->GetActiveSetoutModel();
    if (GUI::BaseCtrlC* poLength = GetCtrl(LINE_PendulumLength); poLength != nullptr && poModel != nullptr)
    {
        poLength->GreyOut(!poModel->GetBool(MVI_UsePendulum));
    }
}

void RailOffsetsMeasDialogC::UpdateCtrls()
{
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
    // A switched pendulum or a new length moves the point to stake.
    const bool bPendulum = lArgument == LINE_UsePendulum && lEventId == GUI::BaseCtrlC::EVT_Toggled;
    const bool bLength = lArgument == LINE_PendulumLength && lEventId == GUI::BaseCtrlC::EVT_ValueEntered;
    if (bPendulum || bLength)
    {
        UpdateCtrlStates();
        CV::RecomputeActiveSetoutMethod();
    }
    CV::OffsetsMeasDialogC::OnCommand(lEventId, lArgument);
}
} // namespace CVL
