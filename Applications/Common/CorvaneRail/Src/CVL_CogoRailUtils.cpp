#include "CVL_CogoRailUtils.h"

#include "CVL_RailConfigModel.h"
#include "CVL_RailValueItems.h"
#include "CV_ConfigContainer.h"
#include "GUI/ComboLineCtrlC.h"
#include "ODM/DbApplicationC.h"
#include "UTL/Report.h"

namespace CVL
{
namespace
{
constexpr short IC_Text = 1;
constexpr short IC_Distance = 9;
constexpr short IC_Angle = 16;

struct ResultLineS
{
    long lLineId;
    unsigned short unPrompt;
    short nInputType;
};

constexpr ResultLineS s_aLines[] = {
    {MVI_ActSuperElevation, 678, IC_Distance}, {MVI_ActSuperElvDesign, 695, IC_Distance},
    {MVI_ActHgtLowerRail, 675, IC_Distance},   {MVI_ActDiffHgtLowerRail, 676, IC_Distance},
    {MVI_ActRailOffset, 679, IC_Distance},     {MVI_ActRailHtDiff, 680, IC_Distance},
    {MVI_ActCantOffset, 682, IC_Distance},     {MVI_ActCantHtDiff, 681, IC_Distance},
    {MVI_NameTskRail, 683, IC_Text},           {MVI_NameSelectedRail, 684, IC_Text},
    {MVI_DefSuperElvDesign, 702, IC_Distance}, {MVI_DefPendLength, 711, IC_Distance},
    {MVI_DefPendHzOffset, 712, IC_Distance},   {MVI_DefPendAngle, 714, IC_Angle},
    {MVI_ActPendHzOffset, 713, IC_Distance},   {MVI_ActPendAngle, 715, IC_Angle},
    {MVI_ActMeasCant, 899, IC_Distance},       {MVI_ActCantDiff, 900, IC_Distance}};

constexpr short SUPER_ELEVATION_DEFINED = 1;
} // namespace

GUI::ComboLineCtrlC* CogoRailUtilsC::CreateCtrl(long lLineId)
{
    if (GUI::ComboLineCtrlC* poRoadLine = CV::CogoUtilsC::CreateCtrl(lLineId))
    {
        return poRoadLine;
    }
    for (const ResultLineS& oLine : s_aLines)
    {
        if (oLine.lLineId == lLineId)
        {
            auto* poLine = new GUI::ComboLineCtrlC(oLine.nInputType);
            poLine->SetLabel(ODM::DbApplicationC::AT_Corvane, oLine.unPrompt);
            poLine->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable);
            return poLine;
        }
    }
    return nullptr;
}

bool CogoRailUtilsC::IsCogoWarningNeeded()
{
    const auto* poModel = dynamic_cast<const RailConfigModelC*>(CV::ConfigContainerC::Instance()->GetActiveRoadConfigModel());
    short nMode = RailConfigModelC::SEM_Design;
    if (poModel == nullptr || !poModel->GetItemVal(RailConfigModelC::MI_nSuperElevationMode, nMode))
    {
        UTL_ASSERT_TEXT("pModel->GetItemVal(RailConfigModelC::MI_nSuperElevationMode, nValue)");
        return false;
    }
    return nMode == SUPER_ELEVATION_DEFINED;
}
} // namespace CVL
