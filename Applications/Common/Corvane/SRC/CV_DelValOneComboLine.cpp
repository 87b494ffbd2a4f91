/*
 * Shows the first stake difference as a distance or as an angle, depending on the stake mode.
 * SetupForStakeMode picks the input kind and a starting label; RefreshValue then reads the setout
 * model, shows the value and settles the label. A change of stake mode or orientation runs both in
 * that order, while a model change runs only the refresh.
 */
#include "CV_DelValOneComboLine.h"

#include "CV_ApiGeneralRoutines.h"
#include "CV_ConfigContainer.h"
#include "CV_RoadConfigModel.h"
#include "CV_SetoutModel.h"
#include "CV_SetoutValueItems.h"
#include "CV_MeasPageRoutines.h"
#include "GUI/ModelC.h"
#include "ODM/DbApplicationC.h"
#include "UTL/Report.h"

#include <numbers>

namespace CV
{
namespace
{
using RM = RoadConfigModelC;

constexpr unsigned long TOK_Orthogonal = 177;
constexpr unsigned long TOK_OrthogonalBack = 179;
constexpr unsigned long TOK_ChainOffset = 24;
constexpr unsigned long TOK_PolarGnss = 186;
constexpr unsigned long TOK_PolarTps = 189;

// Turning by more than a right angle is shown as the turn to the line's other direction.
KRT::ValueC FoldIntoHalfTurn(const KRT::ValueC& oValue)
{
    // The caller has to pass a valid angle in radians. Both comparisons are strict, so exactly a
    // quarter turn either way, and anything between, comes back unchanged.
    const double dValue = oValue.GetDbl();
    if (dValue < -std::numbers::pi / 2.0)
    {
        return KRT::ValueC(-(dValue + std::numbers::pi));
    }
    if (dValue > std::numbers::pi / 2.0)
    {
        return KRT::ValueC(-(dValue - std::numbers::pi));
    }
    return oValue;
}
} // namespace

DelValOneComboLineC::DelValOneComboLineC() : RoadComboLineC(IC_Distance, 0, SCALE_None)
{
    InitDifferenceLine("DelValOneComboLineC::SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable)", LIMIT);
    SetupForStakeMode();
}

void DelValOneComboLineC::OnModelItemChanged(long lItemId, long)
{
    // In orthogonal and polar mode the value comes from other items, whose changes reach this line
    // only through ITEM_All.
    if (lItemId == GUI::ModelC::ITEM_All || lItemId == MVI_DelSta)
    {
        RefreshValue();
        KeepFocusUnable("SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable)");
    }
}

void DelValOneComboLineC::OnConfigChanged(long lChangeId, long)
{
    // The orientation counts here because it selects the polar item and takes part in choosing the
    // orthogonal label.
    if (lChangeId == RCC_Orientation || lChangeId == RCC_StakeMode)
    {
        SetupForStakeMode();
        RefreshValue();
    }
}

void DelValOneComboLineC::SetupForStakeMode()
{
    const RoadConfigModelC* poRoadCfgModel = ConfigContainerC::Instance()->GetActiveRoadConfigModel();
    if (poRoadCfgModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    short nStakeMode = -1;
    ReadStakeMode(*poRoadCfgModel, nStakeMode);
    // Whatever is not a distance mode gets the angle input; an unknown mode, such as the initial
    // -1, is reported only in the switch below.
    const bool bDistance = nStakeMode == RM::STAKE_Orthogonal || nStakeMode == RM::STAKE_ChainOffset;
    if (bDistance && GetInputType() != IC_Distance && !SetInputInputControlType(IC_Distance))
    {
        UTL_ASSERT_TEXT("SetInputInputControlType( GUI::ComboLineCtrlC::IC_Distance )");
    }
    if (!bDistance && GetInputType() != IC_Angle && !SetInputInputControlType(IC_Angle))
    {
        UTL_ASSERT_TEXT("SetInputInputControlType( GUI::ComboLineCtrlC::IC_Angle )");
    }
    KeepFocusUnable("SetCtrlState( GUI::BaseCtrlC::CS_FocusUnable )");
    // Set after the input kind, so that it applies to the control now in use.
    GetInputCtrl()->SetEmptyAllowed(true);
    switch (nStakeMode)
    {
    case RM::STAKE_Orthogonal: SetLabel(ODM::DbApplicationC::AT_Corvane, TOK_Orthogonal); break;
    case RM::STAKE_ChainOffset: SetLabel(ODM::DbApplicationC::AT_Corvane, TOK_ChainOffset); break;
    case RM::STAKE_Polar:
        SetLabel(ODM::DbApplicationC::AT_Corvane, QuerySystemState(1) ? TOK_PolarGnss : TOK_PolarTps);
        break;
    default: UTL_ASSERT_TEXT("false"); break;
    }
}

void DelValOneComboLineC::RefreshValue()
{
    StakeDifferenceInputsC oIn;
    if (!ReadStakeDifferenceInputs(oIn))
    {
        return;
    }
    // The present label is the starting point, so polar and chainage modes hand it back to Relabel
    // unchanged.
    long lLabelModule = 0;
    unsigned long ulLabelTok = 0;
    GetLabel(lLabelModule, ulLabelTok);
    switch (oIn.nStakeMode)
    {
    case RM::STAKE_Orthogonal:
    {
        const KRT::ValueC oValue = UnscaleDistance(oIn.poSetoutModel->GetDouble(MVI_BulDstLng));
        ShowDouble(oValue);
        ulLabelTok = IsOnSecondSide(oValue, oIn.nOrientation) ? TOK_OrthogonalBack : TOK_Orthogonal;
        break;
    }
    case RM::STAKE_ChainOffset: ShowDouble(UnscaleDistance(oIn.poSetoutModel->GetDouble(MVI_DelSta))); break;
    case RM::STAKE_Polar:
    {
        KRT::ValueC oValue =
            oIn.poSetoutModel->GetDouble(oIn.nOrientation == RM::ORIENTATE_North ? MVI_ActDirPntDefPnt : MVI_BulDirTrn);
        // North and the two station orientations keep the full turn; the others are folded.
        // Validity is tested first because folding reads the number. Being an angle, the value is
        // not unscaled.
        if (oValue.IsValid() && oIn.nOrientation != RM::ORIENTATE_North &&
            oIn.nOrientation != RM::ORIENTATE_FromStation && oIn.nOrientation != RM::ORIENTATE_ToStation)
        {
            oValue = FoldIntoHalfTurn(oValue);
        }
        ShowDouble(oValue);
        break;
    }
    default: UTL_ASSERT_TEXT("false"); return;
    }
    Relabel(ulLabelTok);
    // The layer methods stake by chainage and offset only.
    if (IsLayerSetoutMethodActive())
    {
        short nStakeMode = -1;
        ReadStakeMode(*oIn.poRoadCfgModel, nStakeMode);
        // In a layer method, polar and orthogonal pass true here, chainage and offset passes
        // false.
        GreyOut(nStakeMode != RM::STAKE_ChainOffset);
    }
}
} // namespace CV
