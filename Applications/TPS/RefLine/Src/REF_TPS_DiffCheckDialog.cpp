/*
 * Shows the remaining differences of a staked point in two lines whose meaning depends on the
 * stake mode and the orientation. The lines are created empty with a matching input type, and each
 * update fills them from the model with the same choice of mode and orientation. The creating and
 * the filling functions must therefore agree on which difference belongs in line A and which in
 * line B. A height note is added below the base page's controls.
 */
#include "REF_TPS_DiffCheckDialog.h"

#include "REF_TPS_ConfigModel.h"
#include "REF_TPS_StakeoutModel.h"

#include "ABL/SurveyModelC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "GUI/TextCtrlC.h"
#include "STO_DeltaValue.h"
#include "UTL/Report.h"

#include <numbers>

namespace REF::TPS
{
namespace
{
constexpr long TEXT_MODULE = 10010;
constexpr long STAKE_ANGLE_DISTANCE = 0;
constexpr long STAKE_TWO_DISTANCES = 1;
constexpr unsigned short NOTE_WIDTH = 40;
// An angle takes more characters than a distance.
constexpr unsigned short ANGLE_WIDTH = 11;
constexpr unsigned short DISTANCE_WIDTH = 9;

GUI::ComboLineCtrlC* NewDeltaLine(short nInputType, unsigned long ulToken)
{
    auto* poLine = new GUI::ComboLineCtrlC(nInputType);
    poLine->SetWidth(nInputType == GUI::ComboLineCtrlC::IC_Angle ? ANGLE_WIDTH : DISTANCE_WIDTH);
    poLine->SetLabel(TEXT_MODULE, ulToken);
    poLine->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable);
    // The line starts empty so that it shows no number before the first update delivers a valid
    // difference.
    if (auto* poInput = dynamic_cast<GUI::ComboLineNumberInputC*>(poLine->GetInputCtrl()))
    {
        poInput->SetEmpty();
    }
    return poLine;
}

// A valid difference shows its value, another leaves the line empty.
void ShowDelta(GUI::BaseCtrlC* poCtrl, unsigned long ulToken, bool bValid, double dValue)
{
    auto* poLine = dynamic_cast<GUI::ComboLineCtrlC*>(poCtrl);
    auto* poInput = poLine == nullptr ? nullptr : dynamic_cast<GUI::ComboLineNumberInputC*>(poLine->GetInputCtrl());
    // A line that does not exist or has no number input is passed over without a report.
    if (poInput == nullptr)
    {
        return;
    }
    // The label is set on each update because the orientation, and with it the meaning of the
    // line, may differ from the one at creation.
    poLine->SetLabel(TEXT_MODULE, ulToken);
    // A value the input refuses also leaves the line empty, so no earlier number stays on display.
    // An invalid difference is never handed to the input.
    if (!bValid || !poInput->SetValue(dValue))
    {
        poInput->SetEmpty();
    }
}
} // namespace

RefTpsDiffCheckDialogC::RefTpsDiffCheckDialogC(RefTpsStakeoutModelC* poModel)
    : STO::DiffCheckDialogC(poModel == nullptr ? nullptr : static_cast<STO::TPS::TpsStakeoutModelC*>(poModel))
{
}

void RefTpsDiffCheckDialogC::LayoutControls(long lArgument, long lReserved)
{
    // The base controls go in first, so the note is added after them.
    STO::DiffCheckDialogC::LayoutControls(lArgument, lReserved);
    auto* poNote = new GUI::TextCtrlC(0, 0, NOTE_WIDTH);
    poNote->SetId(LINE_HeightNote);
    AddCtrl(poNote);
}

GUI::ComboLineCtrlC* RefTpsDiffCheckDialogC::CreateSensorLineA()
{
    switch (GetStakeMode())
    {
    case STAKE_ANGLE_DISTANCE:
    {
        GUI::ComboLineCtrlC* poLine = NewDeltaLine(GUI::ComboLineCtrlC::IC_Angle, TOK_DeltaAngle);
        // The difference is signed, so the range reaches half a circle to either side.
        poLine->GetAngleInputCtrl()->SetRangeStd(-std::numbers::pi, std::numbers::pi);
        return poLine;
    }
    case STAKE_TWO_DISTANCES:
        return NewDeltaLine(GUI::ComboLineCtrlC::IC_Distance,
                            IsOrientedToLine() ? TOK_DeltaOffset : TOK_DeltaLeftRight);
    // Also reached when GetStakeMode answers -1 for a missing model or configuration.
    default: UTL_ASSERT_TEXT("false"); return nullptr;
    }
}

GUI::ComboLineCtrlC* RefTpsDiffCheckDialogC::CreateSensorLineB()
{
    switch (GetStakeMode())
    {
    case STAKE_ANGLE_DISTANCE: return NewDeltaLine(GUI::ComboLineCtrlC::IC_Distance, TOK_DeltaDistance);
    case STAKE_TWO_DISTANCES:
        // Pairs with line A: the offset goes with the distance along the line, left/right with
        // in/out.
        return NewDeltaLine(GUI::ComboLineCtrlC::IC_Distance,
                            IsOrientedToLine() ? TOK_DeltaAlongLine : TOK_DeltaInOut);
    default: UTL_ASSERT_TEXT("false"); return nullptr;
    }
}

void RefTpsDiffCheckDialogC::UpdateCtrls()
{
    RefTpsStakeoutModelC* poModel = GetRefTpsStakeModel();
    if (poModel == nullptr)
    {
        return;
    }
    ShowDeltaLines(*poModel, GetStakeMode());
    // The point staked is the one about to be stored.
    if (ABL::SurveyModelC* poSurveyModel = poModel->GetSurveyModel())
    {
        // Set before the base class refreshes its controls, so that the refresh already finds the
        // new id in the model.
        poModel->SetStakePtId(poSurveyModel->GetPointId());
    }
    STO::DiffCheckDialogC::UpdateCtrls();
    ShowHeightNote(*poModel);
}

RefTpsStakeoutModelC* RefTpsDiffCheckDialogC::GetRefTpsStakeModel() const
{
    auto* poModel = dynamic_cast<RefTpsStakeoutModelC*>(GetStakeModel());
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("0 != poStakeModel");
    }
    return poModel;
}

long RefTpsDiffCheckDialogC::GetStakeMode() const
{
    RefTpsStakeoutModelC* poModel = GetRefTpsStakeModel();
    const ConfigModelC* poConfig = poModel == nullptr ? nullptr : poModel->GetRefTpsConfigModel();
    // The value -1 matches neither stake mode, so callers end up in their error branch.
    return poConfig == nullptr ? -1 : poConfig->GetStakeMode();
}

bool RefTpsDiffCheckDialogC::IsOrientedToLine() const
{
    RefTpsStakeoutModelC* poModel = GetRefTpsStakeModel();
    const ConfigModelC* poConfig = poModel == nullptr ? nullptr : poModel->GetRefTpsConfigModel();
    // Without a configuration the answer is false, and the lines show left/right and in/out.
    return poConfig != nullptr && poConfig->GetOrientation() == ORI_ToLine;
}

void RefTpsDiffCheckDialogC::ShowDeltaLines(RefTpsStakeoutModelC& oModel, long lStakeMode)
{
    if (lStakeMode == STAKE_ANGLE_DISTANCE)
    {
        // The value is passed along even when invalid; ShowDelta looks at the flag first.
        ShowDelta(GetCtrl(LINE_SensorA), TOK_DeltaAngle, oModel.GetDeltaA().IsValid(), oModel.GetDeltaA().GetValue());
        ShowDelta(GetCtrl(LINE_SensorB), TOK_DeltaDistance, oModel.GetDeltaB().IsValid(),
                  oModel.GetDeltaB().GetValue());
        return;
    }
    if (lStakeMode != STAKE_TWO_DISTANCES)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // The same test as in CreateSensorLineA and CreateSensorLineB, so that label and value
    // describe the same difference.
    if (IsOrientedToLine())
    {
        const OptionalDoubleC oOffset = oModel.GetDeltaOffset();
        const OptionalDoubleC oAlong = oModel.GetDeltaDistAlongLine();
        ShowDelta(GetCtrl(LINE_SensorA), TOK_DeltaOffset, oOffset.m_bValid, oOffset.m_dValue);
        ShowDelta(GetCtrl(LINE_SensorB), TOK_DeltaAlongLine, oAlong.m_bValid, oAlong.m_dValue);
        return;
    }
    const STO::DeltaValueC& oLeftRight = oModel.GetDeltaLeftRight();
    const STO::DeltaValueC& oInOut = oModel.GetDeltaInOut();
    ShowDelta(GetCtrl(LINE_SensorA), TOK_DeltaLeftRight, oLeftRight.IsValid(), oLeftRight.GetValue());
    ShowDelta(GetCtrl(LINE_SensorB), TOK_DeltaInOut, oInOut.IsValid(), oInOut.GetValue());
}

void RefTpsDiffCheckDialogC::ShowHeightNote(RefTpsStakeoutModelC& oModel)
{
    GUI::BaseCtrlC* poNote = GetCtrl(LINE_HeightNote);
    if (poNote == nullptr)
    {
        return;
    }
    // The note is built anew on each update, so the addition disappears once the limit is kept
    // again. With the texts A and B it reads "A (B)" while the limit is exceeded.
    StringC strNote(TEXT_MODULE, TOK_DeltaHeight);
    if (oModel.IsHtLimitExceeded())
    {
        strNote = StringC(strNote.Std() + L" (" + StringC(TEXT_MODULE, TOK_LimitExceeded).Std() + L")");
    }
    poNote->SetLabel(StringC());
    poNote->SetText(strNote);
}
} // namespace REF::TPS
