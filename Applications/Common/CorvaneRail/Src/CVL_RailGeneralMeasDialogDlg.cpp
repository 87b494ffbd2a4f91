#include "CVL_RailGeneralMeasDialogDlg.h"

#include "CVL_DefMeasuredCantCtrl.h"
#include "CVL_RailConfig.h"
#include "CVL_RailConfigModel.h"
#include "CVL_RailValueItems.h"
#include "CVL_UseMeasuredCantCheckBox.h"
#include "CV_ConfigContainer.h"
#include "CV_DistanceInComboLine.h"
#include "CV_GeneralRoutines.h"
#include "CV_ModelManager.h"
#include "CV_SetoutMethod.h"
#include "CV_SetoutModel.h"
#include "CV_SetoutValueItems.h"
#include "GUI/TextCtrlC.h"
#include "ODM/DbApplicationC.h"
#include "UTL/Report.h"

#include <vector>

namespace CVL
{
namespace
{
constexpr long HELP_ID = 514;
constexpr long TEXTS = ODM::DbApplicationC::AT_Corvane;
constexpr unsigned long L_LOWER_RAIL_HEIGHT_TOK = 675;
constexpr unsigned long L_LEFT_CANT_TOK = 692;
constexpr unsigned long L_RIGHT_CANT_TOK = 693;
constexpr unsigned long T_DEFINED_CANTS_TOK = 720;
constexpr unsigned short TEXT_WIDTH = 320;
constexpr long MSG_RAIL_MISSED = 6604;
constexpr unsigned long TOK_RAIL_MISSED = 283;
constexpr long RESULT_RAIL_MISSED = 6;
constexpr long CMD_RECOMPUTE_DEFINED = 5006;
constexpr long CMD_RECOMPUTE = 5005;
// The page's separator line.
constexpr long LINE_Spacer = 2;

long ActiveMethod()
{
    return CV::ConfigContainerC::Instance()->GetActiveSetoutMethodId();
}
} // namespace

RailGeneralMeasDialogDlgC::RailGeneralMeasDialogDlgC()
{
    SetHelpId(HELP_ID, 0);
}

bool RailGeneralMeasDialogDlgC::UsesDefinedCants()
{
    const auto* poConfig =
        dynamic_cast<const RailConfigModelC*>(CV::ModelManagerC::Instance()->GetModel(RailConfigC::MODEL_RailConfiguration));
    short nSem = 0;
    if (poConfig == nullptr || !poConfig->GetItemVal(RailConfigModelC::MI_nSuperElevationMode, nSem))
    {
        UTL_ASSERT_TEXT("pConfModel->GetItemVal(RailConfigModelC::MI_nSuperElevationMode,nValue)");
    }
    return nSem == 1;
}

long RailGeneralMeasDialogDlgC::GetCtrlLineId(long lPosition)
{
    const long lMethod = ActiveMethod();
    std::vector<long> vlLines = {LINE_PointId, LINE_Height};
    if (lMethod == 101 || lMethod == 102)
    {
        vlLines.insert(vlLines.end(), {LINE_DefinedChainage, LINE_Increment, LINE_Spacer});
    }
    else if (lMethod == 601)
    {
        vlLines.insert(vlLines.end(), {LINE_UseMeasuredCant, LINE_MeasuredCant});
    }
    if (UsesDefinedCants())
    {
        vlLines.insert(vlLines.end(), {LINE_DefinedCantsText, LINE_LowerRailHeight, LINE_LeftCant, LINE_RightCant});
    }
    else if (lMethod == 101 || lMethod == 601)
    {
        vlLines.insert(vlLines.end(), {LINE_UseManualHeight, LINE_ManualHeight});
    }
    return lPosition >= 1 && lPosition <= static_cast<long>(vlLines.size()) ? vlLines[lPosition - 1] : 0;
}

GUI::BaseCtrlC* RailGeneralMeasDialogDlgC::CreateCtrl(long lLineId, unsigned short& unIndentation)
{
    GUI::BaseCtrlC* poCtrl = nullptr;
    switch (lLineId)
    {
    case LINE_LowerRailHeight: poCtrl = new CV::DistanceInComboLineC(L_LOWER_RAIL_HEIGHT_TOK, MVI_DefHgtLowerRail); break;
    case LINE_LeftCant: poCtrl = new CV::DistanceInComboLineC(L_LEFT_CANT_TOK, MVI_DefSuperElvLeft); break;
    case LINE_RightCant: poCtrl = new CV::DistanceInComboLineC(L_RIGHT_CANT_TOK, MVI_DefSuperElvRight); break;
    case LINE_DefinedCantsText: return new GUI::TextCtrlC(0, 0, TEXT_WIDTH, StringC(TEXTS, T_DEFINED_CANTS_TOK));
    case LINE_UseMeasuredCant: return new UseMeasuredCantCheckBoxC();
    case LINE_MeasuredCant: return new DefMeasuredCantCtrlC();
    default: return CV::GeneralMeasDialogC::CreateCtrl(lLineId, unIndentation);
    }
    AttachSubject(&poCtrl->GetSubject());
    return poCtrl;
}

void RailGeneralMeasDialogDlgC::OnCommand(long lEventId, long lArgument)
{
    const bool bCant = lArgument == LINE_LowerRailHeight || lArgument == LINE_LeftCant || lArgument == LINE_RightCant;
    if (bCant && lEventId == GUI::BaseCtrlC::EVT_ValueEntered)
    {
        CV::ConfigContainerC* poContainer = CV::ConfigContainerC::Instance();
        CV::SetoutMethodI* poMethod = poContainer->GetActiveSetoutMethod();
        CV::SetoutModelC* poModel = poContainer->GetActiveSetoutModel();
        if (poMethod == nullptr || poModel == nullptr)
        {
            UTL_ASSERT_TEXT("poSetoutMethod");
        }
        else
        {
            // A cant that moves the rail off its line is pointed out with the lines' names.
            if (!poContainer->IsCheckSetoutActive() && poMethod->OnChainageChanged(true) == RESULT_RAIL_MISSED)
            {
                CV::ShowMessageWith3Args(MSG_RAIL_MISSED, TOK_RAIL_MISSED, poModel->GetStr(CV::MVI_ErrTxt1),
                                         poModel->GetStr(CV::MVI_ErrTxt1 + 1), poModel->GetStr(CV::MVI_ErrTxt1 + 2), 2, 3);
            }
            poMethod->OnCommand(lArgument == LINE_LowerRailHeight ? CMD_RECOMPUTE : CMD_RECOMPUTE_DEFINED, 0);
        }
    }
    CV::GeneralMeasDialogC::OnCommand(lEventId, lArgument);
}
} // namespace CVL
