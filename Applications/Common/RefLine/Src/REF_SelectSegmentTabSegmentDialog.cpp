/*
 * Shows the chosen segment on a page and takes a typed segment number. StoreCtrls moves the number
 * from the control to the model; UpdateCtrls has the model work out the segment again and fills
 * the controls from its items. Execute runs the two in that order when a number is entered.
 */
#include "REF_SelectSegmentTabSegmentDialog.h"

#include "REF_SelectSegmentModel.h"

#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "GUI/ComboLineStringInputC.h"
#include "UTL/Report.h"

namespace REF
{
namespace
{
constexpr long REFLINE_TEXTS = 10010;
constexpr unsigned long TOK_LINE = 276;
constexpr unsigned long TOK_SEGMENT = 315;
constexpr unsigned long TOK_TYPE = 316;
constexpr unsigned long TOK_LENGTH = 317;
constexpr unsigned long TOK_START_CHAINAGE = 430;

// Builds a labelled line; with bShownOnly it cannot take the focus, so it is there to be read, not
// edited.
GUI::ComboLineCtrlC* NewLine(short nInput, long lId, unsigned long ulToken, bool bShownOnly)
{
    auto* poLine = new GUI::ComboLineCtrlC(nInput, lId);
    poLine->SetLabel(REFLINE_TEXTS, ulToken);
    if (bShownOnly)
    {
        poLine->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable);
    }
    return poLine;
}
} // namespace

SelectSegmentTabSegmentDialogC::SelectSegmentTabSegmentDialogC(SelectSegmentModelC* poModel)
{
    if (!SetModel(poModel))
    {
        UTL_ASSERT_TEXT("SetModel(pModel)");
    }
    SetDialogNumber(DIALOG_NUMBER);
    AddCtrl(NewLine(GUI::ComboLineCtrlC::IC_String, CTL_Line, TOK_LINE, true));
    GUI::ComboLineCtrlC* poNumber = NewLine(GUI::ComboLineCtrlC::IC_Integer, CTL_SegmentNo, TOK_SEGMENT, false);
    // The number is the one line open to input, so only its subject is observed.
    poNumber->GetSubject().Attach(this);
    AddCtrl(poNumber);
    AddCtrl(NewLine(GUI::ComboLineCtrlC::IC_String, CTL_SegmentType, TOK_TYPE, true));
    AddSpacer();
    AddCtrl(NewLine(GUI::ComboLineCtrlC::IC_Distance, CTL_Length, TOK_LENGTH, true));
    AddCtrl(NewLine(GUI::ComboLineCtrlC::IC_Distance, CTL_StartChainage, TOK_START_CHAINAGE, true));
}

SelectSegmentTabSegmentDialogC::~SelectSegmentTabSegmentDialogC()
{
    // Drops the attachment to the number's subject, so that no entry is sent to a destroyed
    // dialog.
    DetachAll();
}

void SelectSegmentTabSegmentDialogC::Execute(long lEventId, long lCtrlId)
{
    if (lCtrlId == CTL_SegmentNo && lEventId == GUI::BaseCtrlC::EVT_ValueEntered)
    {
        // Storing comes first, because UpdateCtrls overwrites the control with the model's number.
        // That also undoes a refused entry: 9 typed on a line of 5 segments is not stored, and the
        // old number comes back.
        StoreCtrls();
        UpdateCtrls();
    }
}

SelectSegmentModelC* SelectSegmentTabSegmentDialogC::GetSegmentModel() const
{
    return dynamic_cast<SelectSegmentModelC*>(GetModel());
}

GUI::ComboLineCtrlC* SelectSegmentTabSegmentDialogC::GetCtrlLine(long lId) const
{
    return dynamic_cast<GUI::ComboLineCtrlC*>(GetCtrl(lId));
}

void SelectSegmentTabSegmentDialogC::OnDialogActivated()
{
    SelectSegmentModelC* poModel = GetSegmentModel();
    if (poModel != nullptr)
    {
        // Set at each activation, since the line and with it the count may have changed; 5
        // segments give the range 1 to 5.
        GetCtrlLine(CTL_SegmentNo)
            ->GetIntegerInputCtrl()
            ->SetRangeStd(1.0, static_cast<double>(poModel->GetSegmentCount()));
    }
    GUI::StandardDialogC::OnDialogActivated();
}

void SelectSegmentTabSegmentDialogC::UpdateCtrls()
{
    SelectSegmentModelC* poModel = GetSegmentModel();
    if (poModel == nullptr)
    {
        return;
    }
    // Brings the items into line with the number and direction before they are read below.
    poModel->UpdateSegmentInfo();
    StringC strText;
    double dValue = 0.0;
    poModel->GetItemVal(SelectSegmentModelC::ID_LINE, strText);
    GetCtrlLine(CTL_Line)->GetStringInputCtrl()->SetString(strText);
    GetCtrlLine(CTL_SegmentNo)->GetIntegerInputCtrl()->SetValue(static_cast<double>(poModel->GetSegmentNo()));
    poModel->GetItemVal(SelectSegmentModelC::ID_SEGMENTTYPE, strText);
    GetCtrlLine(CTL_SegmentType)->GetStringInputCtrl()->SetString(strText);
    poModel->GetItemVal(SelectSegmentModelC::ID_SEGMENTLENGTH, dValue);
    GetCtrlLine(CTL_Length)->GetDistanceInputCtrl()->SetValue(dValue);
    poModel->GetItemVal(SelectSegmentModelC::ID_STARTCHAINAGE, dValue);
    GUI::ComboLineCtrlC* poStart = GetCtrlLine(CTL_StartChainage);
    poStart->GetDistanceInputCtrl()->SetValue(dValue);
    // The value is set in both cases; without chainages the line is merely disabled.
    poStart->SetCtrlState(poModel->IsShowChainage() ? GUI::BaseCtrlC::CS_FocusUnable : GUI::BaseCtrlC::CS_Disabled);
}

void SelectSegmentTabSegmentDialogC::StoreCtrls()
{
    SelectSegmentModelC* poModel = GetSegmentModel();
    if (poModel == nullptr)
    {
        return;
    }
    const auto ulTyped = static_cast<unsigned long>(GetCtrlLine(CTL_SegmentNo)->GetIntegerInputCtrl()->GetValue());
    // Checks the range whatever the control let through, and leaves the model alone when it
    // already has this number.
    if (ulTyped >= 1 && ulTyped <= poModel->GetSegmentCount() && ulTyped != poModel->GetSegmentNo())
    {
        poModel->SetSegmentNo(ulTyped);
        poModel->UpdateSegmentInfo();
    }
}
} // namespace REF
