/*
 * Builds the dialog that offers the two measuring modes: an instruction, an empty line and two
 * radio buttons, added one after the other. Each button carries its mode as its value. The
 * standard one takes the id MI_MeasMode from the parameter model, while the fast one has a local
 * id.
 */
#include "REP_TPS_MeasModeDlg.h"
#include "GUI/RadioButtonCtrlC.h"
#include "REP_TPS_DefScanParamModel.h"

namespace REP::TPS
{
namespace
{
constexpr long NUMBER = 599;
constexpr unsigned long TOK_Instruction = 9854;
constexpr unsigned long TOK_Standard = 9855;
constexpr unsigned long TOK_Fast = 9856;
constexpr unsigned short BUTTON_WIDTH = 320;
// The second entry of the group needs an id of its own.
constexpr long LINE_Fast = 1013;
} // namespace

MeasModeDlgC::MeasModeDlgC(bool bScanOnPlane) : ScanParamDialogC(bScanOnPlane)
{
    SetDialogNumber(NUMBER);
    AddInstruction(0, TOK_Instruction);
    AddEmptyLine();
    auto* poStandard = new GUI::RadioButtonCtrlC(0, 0, BUTTON_WIDTH, StringC(0, TOK_Standard), DefScanParamModelC::MI_MeasMode);
    poStandard->SetValue(DefScanParamModelC::SMM_Standard);
    AddCtrl(poStandard);
    auto* poFast = new GUI::RadioButtonCtrlC(0, 0, BUTTON_WIDTH, StringC(0, TOK_Fast), LINE_Fast);
    poFast->SetValue(DefScanParamModelC::SMM_Fast);
    AddCtrl(poFast);
}
} // namespace REP::TPS
