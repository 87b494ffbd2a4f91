/*
 * Lays out the dialog for the first point id and the id increment, binding each input line to an
 * item of DefScanParamModelC. All of it happens in the constructor, in the order in which the
 * lines are added.
 */
#include "REP_TPS_PointIdDefDlg.h"
#include "ABL/PointIdIncrementC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineStringInputC.h"
#include "GUI/EditCtrlC.h"
#include "REP_TPS_DefScanParamModel.h"

namespace REP::TPS
{
namespace
{
constexpr long NUMBER = 598;
constexpr unsigned long TOK_Instruction = 9851;
constexpr unsigned long TOK_StartId = 9852;
constexpr unsigned long TOK_Increment = 9853;
constexpr double LARGEST_INCREMENT = 10000.0;
} // namespace

PointIdDefDlgC::PointIdDefDlgC(bool bScanOnPlane) : ScanParamDialogC(bScanOnPlane)
{
    SetDialogNumber(NUMBER);
    AddInstruction(0, TOK_Instruction);
    AddEmptyLine();
    auto* poStartId = new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_String, DefScanParamModelC::MI_StartPntId);
    poStartId->SetLabel(0, TOK_StartId);
    poStartId->GetStringInputCtrl()->SetAllowedCharsDef(GUI::EditCtrlC::AC_PointId);
    poStartId->GetStringInputCtrl()->SetCharsCountMax(ABL::PointIdIncrementC::MAX_ID_LENGTH);
    AddCtrl(poStartId);
    // The increment runs from 1 to 10000; the lower bound keeps out the 0 that
    // RepTpsRefPlaneModelC::SetPtIdInc refuses.
    AddNumberLine(GUI::ComboLineCtrlC::IC_Integer, DefScanParamModelC::MI_PntIdInc, 0, TOK_Increment, 1.0,
                  LARGEST_INCREMENT);
}
} // namespace REP::TPS
