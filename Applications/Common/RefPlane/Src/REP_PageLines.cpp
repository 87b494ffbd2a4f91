#include "REP_PageLines.h"
#include "ABL/DataManagementPointCtrlC.h"
#include "GUI/CheckBoxCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "GUI/RadioButtonCtrlC.h"
#include "ODM/DbApplicationC.h"
#include "REP_DefineRefPlaneModel.h"

namespace REP::PageLines
{
namespace
{
constexpr long MODULE = ODM::DbApplicationC::AT_ReferencePlane;
constexpr unsigned short LINE_WIDTH = 320;
constexpr double DISTANCE_LIMIT = 999999.999;
} // namespace

GUI::ComboLineCtrlC* ComboLine(short nInput, long lId, unsigned long ulPrompt, bool bEditable)
{
    auto* poLine = new GUI::ComboLineCtrlC(nInput, lId);
    poLine->SetLabel(MODULE, ulPrompt);
    poLine->SetCtrlState(bEditable ? GUI::BaseCtrlC::CS_ReadWrite : GUI::BaseCtrlC::CS_FocusUnable);
    return poLine;
}

GUI::ComboLineCtrlC* DistanceLine(long lId, unsigned long ulPrompt)
{
    GUI::ComboLineCtrlC* poLine = ComboLine(GUI::ComboLineCtrlC::IC_Distance, lId, ulPrompt, true);
    poLine->GetDistanceInputCtrl()->SetRangeStd(-DISTANCE_LIMIT, DISTANCE_LIMIT);
    return poLine;
}

GUI::BaseCtrlC* TextLine(long lId, unsigned long ulToken)
{
    auto* poText = new GUI::BaseCtrlC(lId);
    poText->SetText(StringC(MODULE, ulToken));
    poText->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable);
    return poText;
}

GUI::CheckBoxCtrlC* CheckBox(long lId, unsigned long ulLabel)
{
    return new GUI::CheckBoxCtrlC(lId, LINE_WIDTH, StringC(MODULE, ulLabel));
}

GUI::RadioButtonCtrlC* RadioButton(long lId, long lValue, unsigned long ulText)
{
    auto* poButton = new GUI::RadioButtonCtrlC(0, 0, LINE_WIDTH, StringC(), lId);
    poButton->SetValue(lValue);
    poButton->SetLabel(StringC(MODULE, ulText));
    return poButton;
}

ABL::DataManagementPointCtrlC* PointLine(DefineReferencePlaneModelC& oModel, long lId, unsigned long ulPrompt)
{
    auto* poLine = new ABL::DataManagementPointCtrlC(oModel.GetDatabase(), lId);
    poLine->SetLabel(StringC(MODULE, ulPrompt));
    return poLine;
}
} // namespace REP::PageLines
