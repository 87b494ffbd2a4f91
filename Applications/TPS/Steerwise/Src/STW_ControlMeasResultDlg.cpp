/*
 * Displays the machine PC's last answer on six lines that cannot take the focus. The lines are
 * created empty with the dialog and filled at each activation from a copy of the model's results,
 * so the results must be set in the model before the page is activated. Nothing is written back.
 */
#include "STW_ControlMeasResultDlg.h"

#include "GUI/AppC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "GUI/ComboLineStringInputC.h"
#include "STW_ConfigModel.h"
#include "STW_ConfigPageLines.h"
#include "STW_ControlMeasModel.h"
#include "UTL/Report.h"

namespace STW
{
namespace
{
constexpr unsigned long ulTOK_Info = 75;
// Labels of m_apoValueCtrl by index, which is also the index into adValues; on the page the first
// two stand above the text and the last two below the code.
constexpr unsigned long aulTOK_Values[4] = {70, 71, 73, 89};
constexpr unsigned long ulTOK_Text = 88;
constexpr unsigned long ulTOK_Code = 72;
// Index of the first character shown, past the leading letter.
constexpr size_t nSHOWN_FROM = 1;

GUI::ComboLineCtrlC* AddShown(GUI::StandardDialogC& oDialog, short nKind, unsigned long ulLabel, long lId)
{
    GUI::ComboLineCtrlC* poLine = AddConfigLine(oDialog, nKind, ulLabel, lId);
    if (poLine != nullptr)
    {
        // Without the focus the line cannot be edited; it only reports what the machine PC sent.
        poLine->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable);
    }
    return poLine;
}
} // namespace

ControlMeasResultDlgC::ControlMeasResultDlgC(ControlMeasModelC* poModel)
{
    // The controller's key is not for this page: its slot stays empty.
    GUI::FKeyDef oBlank;
    oBlank.bEnabled = false;
    SetFunctionKey(GUI::FKEY_F1, oBlank);
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("0 != poModel");
    }
    else if (!SetModel(poModel))
    {
        UTL_ASSERT_TEXT("SetModel(poModel)");
    }
}

void ControlMeasResultDlgC::OnDialogCreated()
{
    GUI::StandardDialogC::OnDialogCreated();
    // The lines are numbered top to bottom.
    InsertEmptyLine(unLINE_SPACE);
    m_apoValueCtrl[0] = AddShown(*this, GUI::ComboLineCtrlC::IC_Distance, aulTOK_Values[0], 1);
    m_apoValueCtrl[1] = AddShown(*this, GUI::ComboLineCtrlC::IC_Distance, aulTOK_Values[1], 2);
    InsertEmptyLine(unLINE_SPACE);
    m_poTextCtrl = AddShown(*this, GUI::ComboLineCtrlC::IC_String, ulTOK_Text, 3);
    m_poCodeCtrl = AddShown(*this, GUI::ComboLineCtrlC::IC_Integer, ulTOK_Code, 4);
    m_apoValueCtrl[2] = AddShown(*this, GUI::ComboLineCtrlC::IC_Distance, aulTOK_Values[2], 5);
    m_apoValueCtrl[3] = AddShown(*this, GUI::ComboLineCtrlC::IC_Distance, aulTOK_Values[3], 6);
}

void ControlMeasResultDlgC::OnDialogActivated()
{
    const auto* poModel = dynamic_cast<const ControlMeasModelC*>(GetModel());
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("0 != poModel");
    }
    else
    {
        const ControlMeasModelC::ResultsS oResults = poModel->GetResults();
        for (size_t n = 0; n < 4; ++n)
        {
            if (m_apoValueCtrl[n] != nullptr)
            {
                m_apoValueCtrl[n]->GetDistanceInputCtrl()->SetValue(oResults.adValues[n]);
            }
        }
        // The machine PC names the point with its letter first: the number alone is shown.
        const std::wstring& str = oResults.strResult.Std();
        if (m_poTextCtrl != nullptr)
        {
            // C12 is shown as 12; an empty name or a lone letter has no number left and is shown
            // as 0.
            m_poTextCtrl->GetStringInputCtrl()->SetString(str.size() < 2 ? StringC(L"0") : StringC(str.substr(nSHOWN_FROM)));
        }
        if (m_poCodeCtrl != nullptr)
        {
            m_poCodeCtrl->GetIntegerInputCtrl()->SetValue(oResults.nResultCode);
        }
    }
    GUI::StandardDialogC::OnDialogActivated();
    GUI::AppC::ShowMessage(StringC(ConfigModelC::APP_ID, ulTOK_Info));
}

void ControlMeasResultDlgC::OnDialogDeactivated()
{
    GUI::AppC::ShowMessage(StringC());
    GUI::StandardDialogC::OnDialogDeactivated();
}
} // namespace STW
