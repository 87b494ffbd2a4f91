/*
 * Builds the lines of a dialog and fills them from the model of scan settings. AddInstruction,
 * AddNumberLine and AddDisplayLine each create a control, set it up, add it to the dialog and hand
 * it back for further changes. UpdateCtrls later walks the controls and lets ShowValue copy in the
 * model's value wherever the model holds an item with the control's id. That id is the only link
 * between a line and its setting. Values flow here from the model to the controls, not back.
 */
#include "REP_TPS_ScanParamDialog.h"
#include "GUI/CheckBoxCtrlC.h"
#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "GUI/ComboLineStringInputC.h"
#include "GUI/ControllerC.h"
#include "GUI/RadioButtonCtrlC.h"
#include "GUI/TextCtrlC.h"
#include "ODM/DbApplicationC.h"
#include "REP_TPS_DefScanParamModel.h"

namespace REP::TPS
{
namespace
{
constexpr long MODULE = ODM::DbApplicationC::AT_ReferencePlane;
constexpr unsigned long TOK_TitleSurface = 9837;
constexpr unsigned long TOK_TitlePlane = 86;
constexpr unsigned short INSTRUCTION_WIDTH = 320;
constexpr unsigned short EMPTY_LINE = 16;
constexpr unsigned short DECIMALS_Distance = 4;
constexpr unsigned short DECIMALS_Angle = 4;
} // namespace

ScanParamDialogC::ScanParamDialogC(bool bScanOnPlane)
{
    SetTitle(StringC(MODULE, bScanOnPlane ? TOK_TitlePlane : TOK_TitleSurface));
}

DefScanParamModelC* ScanParamDialogC::GetScanModel() const
{
    // Null when there is no controller, when it has no model or when the model is of another
    // class, so a caller has to check the result.
    return GetController() == nullptr ? nullptr : dynamic_cast<DefScanParamModelC*>(GetController()->GetModel());
}

GUI::TextCtrlC* ScanParamDialogC::AddInstruction(long lModule, unsigned long ulToken)
{
    auto* poText = new GUI::TextCtrlC(0, 0, INSTRUCTION_WIDTH, StringC(lModule, ulToken));
    poText->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable);
    AddCtrl(poText);
    return poText;
}

void ScanParamDialogC::AddEmptyLine()
{
    InsertEmptyLine(EMPTY_LINE);
}

GUI::ComboLineCtrlC* ScanParamDialogC::AddNumberLine(short nInputType, long lId, long lModule, unsigned long ulToken,
                                                     double dMin, double dMax)
{
    auto* poLine = new GUI::ComboLineCtrlC(nInputType, lId);
    poLine->SetLabel(lModule, ulToken);
    // Range and decimals belong to the input inside the line, not to the line itself. With an
    // input of another kind both are skipped and the line is still added.
    if (GUI::ComboLineNumberInputC* poInput = dynamic_cast<GUI::ComboLineNumberInputC*>(poLine->GetInputCtrl()))
    {
        poInput->SetRangeStd(dMin, dMax);
        poInput->SetDecimalPlaces(nInputType == GUI::ComboLineCtrlC::IC_Angle ? DECIMALS_Angle : DECIMALS_Distance);
    }
    AddCtrl(poLine);
    return poLine;
}

GUI::ComboLineCtrlC* ScanParamDialogC::AddDisplayLine(short nInputType, long lId, long lModule, unsigned long ulToken)
{
    auto* poLine = new GUI::ComboLineCtrlC(nInputType, lId);
    poLine->SetLabel(lModule, ulToken);
    poLine->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable);
    AddCtrl(poLine);
    return poLine;
}

// Finds the kind of control by casting and reads the item in the type that kind shows. A missing
// item has a different effect by kind: a check box is unchecked, a text or number is emptied,
// while a radio group or choice list keeps its selection.
void ScanParamDialogC::ShowValue(GUI::BaseCtrlC& oCtrl, const DefScanParamModelC& oModel) const
{
    const long lId = oCtrl.GetId();
    if (auto* poBox = dynamic_cast<GUI::CheckBoxCtrlC*>(&oCtrl))
    {
        bool bValue = false;
        poBox->SetChecked(oModel.GetItemVal(lId, bValue) && bValue);
        return;
    }
    if (auto* poRadio = dynamic_cast<GUI::RadioButtonCtrlC*>(&oCtrl))
    {
        short nValue = 0;
        if (oModel.GetItemVal(lId, nValue))
        {
            poRadio->SetGroupValue(nValue);
        }
        return;
    }
    auto* poLine = dynamic_cast<GUI::ComboLineCtrlC*>(&oCtrl);
    if (poLine == nullptr)
    {
        return;
    }
    short nChoice = 0;
    long lValue = 0;
    double dValue = 0.0;
    StringC strValue;
    if (GUI::ComboBoxDynCtrlC* poChoice = poLine->GetComboBoxInputCtrl(); poChoice != nullptr)
    {
        if (oModel.GetItemVal(lId, nChoice))
        {
            poChoice->SetSelectedId(nChoice);
        }
    }
    else if (GUI::ComboLineStringInputC* poText = poLine->GetStringInputCtrl(); poText != nullptr)
    {
        poText->SetString(oModel.GetItemVal(lId, strValue) ? strValue : StringC());
    }
    else if (auto* poNumber = dynamic_cast<GUI::ComboLineNumberInputC*>(poLine->GetInputCtrl()))
    {
        // A number may be held as a double or as a long. The double is tried first; a long 5 is
        // passed on as 5.0. Only when both reads fail is the field emptied, so no earlier number
        // stays on display.
        if (oModel.GetItemVal(lId, dValue))
        {
            poNumber->SetValue(dValue);
        }
        else if (oModel.GetItemVal(lId, lValue))
        {
            poNumber->SetValue(static_cast<double>(lValue));
        }
        else
        {
            poNumber->SetEmpty();
        }
    }
}

void ScanParamDialogC::UpdateCtrls()
{
    const DefScanParamModelC* poModel = GetScanModel();
    // Without a model the controls keep what they show.
    if (poModel == nullptr)
    {
        return;
    }
    for (size_t n = 0; n < GetCtrlCount(); ++n)
    {
        if (GUI::BaseCtrlC* poCtrl = GetCtrlAt(n); poCtrl != nullptr && poModel->HasItem(poCtrl->GetId()))
        {
            ShowValue(*poCtrl, *poModel);
        }
    }
}
} // namespace REP::TPS
