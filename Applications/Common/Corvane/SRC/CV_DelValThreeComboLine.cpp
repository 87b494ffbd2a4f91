/*
 * Shows the third stake difference, taken from MVI_BulCutFil or, in the crown methods, from
 * MVI_DelVosPntXslLft. SetupForStakeMode sets a height label without asking for the crown methods;
 * RefreshValue, which follows it on a stake mode change, puts the cross slope label in its place
 * where needed. Both are virtual, so the handlers here also drive a derived line.
 */
#include "CV_DelValThreeComboLine.h"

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

constexpr unsigned long TOK_HeightDown = 196;
constexpr unsigned long TOK_HeightUp = 197;
constexpr unsigned long TOK_ChainOffset = 26;
constexpr unsigned long TOK_LeftCrossSlope = 303;
} // namespace

DelValThreeComboLineC::DelValThreeComboLineC() : RoadComboLineC(IC_Distance, 0, SCALE_None)
{
    InitDifferenceLine("DelValThreeComboLineC::SetCtrlState( GUI::BaseCtrlC::CS_FocusUnable )", LIMIT);
    // Inside the constructor this is the third line's own set-up, also for a fourth line.
    DelValThreeComboLineC::SetupForStakeMode();
}

void DelValThreeComboLineC::OnModelItemChanged(long lItemId, long)
{
    if (lItemId == GUI::ModelC::ITEM_All)
    {
        // In a fourth line this call runs that line's own RefreshValue.
        RefreshValue();
        KeepFocusUnable("SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable)");
    }
}

void DelValThreeComboLineC::OnConfigChanged(long lChangeId, long)
{
    if (lChangeId == RCC_StakeMode)
    {
        SetupForStakeMode();
        RefreshValue();
        KeepFocusUnable("SetCtrlState( GUI::BaseCtrlC::CS_FocusUnable )");
    }
}

bool DelValThreeComboLineC::GetHeightLabel(const SetoutModelC& oSetoutModel, short nStakeMode, unsigned long& ulToken)
{
    const KRT::ValueC oHeight = oSetoutModel.GetDouble(MVI_BulCutFil);
    // A height of 0.25 gives TOK_HeightUp; 0.0, a negative or an invalid height gives
    // TOK_HeightDown. On a false return ulToken is untouched, so callers must not use it.
    const bool bPositive = oHeight.IsValid() && oHeight.GetDbl() > 0.0;
    switch (nStakeMode)
    {
    case RM::STAKE_Polar:
    case RM::STAKE_Orthogonal: ulToken = bPositive ? TOK_HeightUp : TOK_HeightDown; return true;
    case RM::STAKE_ChainOffset: ulToken = TOK_ChainOffset; return true;
    default: UTL_ASSERT_TEXT("false"); return false;
    }
}

void DelValThreeComboLineC::SetupForStakeMode()
{
    const RoadConfigModelC* poRoadCfgModel = ConfigContainerC::Instance()->GetActiveRoadConfigModel();
    // The setout model is needed as well, because the polar and orthogonal labels depend on the
    // sign of the height.
    const SetoutModelC* poSetoutModel = ConfigContainerC::Instance()->GetActiveSetoutModel();
    if (poRoadCfgModel == nullptr || poSetoutModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    short nStakeMode = -1;
    ReadStakeMode(*poRoadCfgModel, nStakeMode);
    unsigned long ulToken = 0;
    if (GetHeightLabel(*poSetoutModel, nStakeMode, ulToken))
    {
        SetLabel(ODM::DbApplicationC::AT_Corvane, ulToken);
    }
}

void DelValThreeComboLineC::RefreshValue()
{
    StakeDifferenceInputsC oIn;
    if (!ReadStakeDifferenceInputs(oIn))
    {
        return;
    }
    KRT::ValueC oValue;
    // This is the label of the crown case; in the other branch GetHeightLabel overwrites it.
    unsigned long ulToken = TOK_LeftCrossSlope;
    if (IsCrownSetoutMethodActive())
    {
        oValue = oIn.poSetoutModel->GetDouble(MVI_DelVosPntXslLft);
    }
    else
    {
        if (!GetHeightLabel(*oIn.poSetoutModel, oIn.nStakeMode, ulToken))
        {
            // Returning here leaves both the shown value and its label as they were.
            return;
        }
        oValue = oIn.poSetoutModel->GetDouble(MVI_BulCutFil);
    }
    ShowDistance(oValue);
    Relabel(ulToken);
}
} // namespace CV
