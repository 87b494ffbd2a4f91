/*
 * Shows the second stake difference, a distance in each stake mode, so the input kind stays fixed
 * and only the source item and the label change. SetupForStakeMode sets a label from the mode
 * alone, and RefreshValue then reads the item, takes the scale out, shows it and settles the
 * label. If the inputs cannot be read, the previous value and label stay.
 */
#include "CV_DelValTwoComboLine.h"

#include "CV_ApiGeneralRoutines.h"
#include "CV_ConfigContainer.h"
#include "CV_RoadConfigModel.h"
#include "CV_SetoutModel.h"
#include "CV_SetoutValueItems.h"
#include "CV_MeasPageRoutines.h"
#include "GUI/ModelC.h"
#include "ODM/DbApplicationC.h"
#include "UTL/Report.h"

namespace CV
{
namespace
{
using RM = RoadConfigModelC;

constexpr unsigned long TOK_PolarGnss = 188;
constexpr unsigned long TOK_PolarTps = 191;
constexpr unsigned long TOK_Orthogonal = 240;
constexpr unsigned long TOK_OrthogonalOther = 241;
constexpr unsigned long TOK_ChainOffset = 25;

unsigned long PolarLabel()
{
    // Set-up and refresh both take the polar label from here, so they cannot disagree about it.
    return QuerySystemState(1) ? TOK_PolarGnss : TOK_PolarTps;
}
} // namespace

DelValTwoComboLineC::DelValTwoComboLineC() : RoadComboLineC(IC_Distance, 0, SCALE_None)
{
    InitDifferenceLine("DelValTwoComboLineC::SetCtrlState( GUI::BaseCtrlC::CS_FocusUnable )", LIMIT);
}

void DelValTwoComboLineC::OnModelItemChanged(long lItemId, long)
{
    // A change announced for a single item, such as MVI_BulDstHz, does not refresh this line.
    if (lItemId == GUI::ModelC::ITEM_All)
    {
        RefreshValue();
        KeepFocusUnable("SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable)");
    }
}

void DelValTwoComboLineC::OnConfigChanged(long lChangeId, long)
{
    if (lChangeId == RCC_StakeMode)
    {
        SetupForStakeMode();
        RefreshValue();
        KeepFocusUnable("SetCtrlState( GUI::BaseCtrlC::CS_FocusUnable )");
    }
}

void DelValTwoComboLineC::SetupForStakeMode()
{
    const RoadConfigModelC* poRoadCfgModel = ConfigContainerC::Instance()->GetActiveRoadConfigModel();
    if (poRoadCfgModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    short nStakeMode = -1;
    ReadStakeMode(*poRoadCfgModel, nStakeMode);
    switch (nStakeMode)
    {
    case RM::STAKE_Polar: SetLabel(ODM::DbApplicationC::AT_Corvane, PolarLabel()); break;
    // Only a starting label: the side is not known here, and the refresh that follows picks one of
    // the two orthogonal labels.
    case RM::STAKE_Orthogonal: SetLabel(ODM::DbApplicationC::AT_Corvane, TOK_OrthogonalOther); break;
    case RM::STAKE_ChainOffset: SetLabel(ODM::DbApplicationC::AT_Corvane, TOK_ChainOffset); break;
    default: UTL_ASSERT_TEXT("false"); break;
    }
}

void DelValTwoComboLineC::RefreshValue()
{
    StakeDifferenceInputsC oIn;
    if (!ReadStakeDifferenceInputs(oIn))
    {
        return;
    }
    KRT::ValueC oValue;
    unsigned long ulLabelTok = 0;
    switch (oIn.nStakeMode)
    {
    case RM::STAKE_Polar:
        oValue = UnscaleDistance(oIn.poSetoutModel->GetDouble(MVI_BulDstHz));
        ulLabelTok = PolarLabel();
        break;
    case RM::STAKE_Orthogonal:
        oValue = UnscaleDistance(oIn.poSetoutModel->GetDouble(MVI_BulDstTrv));
        // The side is judged from the unscaled value together with the orientation, so the label
        // belongs to the number on display.
        ulLabelTok = IsOnSecondSide(oValue, oIn.nOrientation) ? TOK_OrthogonalOther : TOK_Orthogonal;
        break;
    case RM::STAKE_ChainOffset:
        oValue = UnscaleDistance(oIn.poSetoutModel->GetDouble(MVI_DelHosPntStk));
        ulLabelTok = TOK_ChainOffset;
        break;
    // Leaving here keeps the initial label token 0 from reaching Relabel.
    default: UTL_ASSERT_TEXT("false"); return;
    }
    ShowDistance(oValue);
    Relabel(ulLabelTok);
}
} // namespace CV
