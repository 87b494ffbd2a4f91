/*
 * Shows one distance from the model under a fixed text, as a line that cannot take the focus.
 * OnDialogCreated builds the page from top to bottom, and UpdateCtrls later copies the value from
 * the model's stored answer into the line.
 */
#include "STW_MachineConfigResultDlg.h"

#include "GUI/AppC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "GUI/TextCtrlC.h"
#include "STW_ConfigModel.h"
#include "STW_ConfigPageLines.h"
#include "STW_MachineConfigModel.h"
#include "UTL/Report.h"

namespace STW
{
namespace
{
constexpr unsigned long ulTOK_Text = 86;
constexpr unsigned long ulTOK_Result = 87;
constexpr unsigned short unTEXT_WIDTH = 320;
constexpr long ID_Text = 1;
constexpr long ID_Result = 2;
} // namespace

MachineConfigResultDlgC::MachineConfigResultDlgC(MachineConfigModelC* poModel)
{
    // The controller's key is not for this page: its slot stays empty.
    GUI::FKeyDef oBlank;
    oBlank.bEnabled = false;
    SetFunctionKey(GUI::FKEY_F1, oBlank);
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("0 != poMachineConfigModel");
    }
    else if (!SetModel(poModel))
    {
        UTL_ASSERT_TEXT("SetModel(poMachineConfigModel)");
    }
}

void MachineConfigResultDlgC::OnDialogCreated()
{
    GUI::StandardDialogC::OnDialogCreated();
    InsertEmptyLine(unLINE_SPACE);
    InsertEmptyLine(unLINE_SPACE);
    auto* poText = new GUI::TextCtrlC(0, 0, unTEXT_WIDTH, StringC(ConfigModelC::APP_ID, ulTOK_Text));
    poText->SetId(ID_Text);
    AddCtrl(poText);
    InsertEmptyLine(unLINE_SPACE);
    m_poResultCtrl = new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_Distance, ID_Result);
    // The label is the text up to its first colon.
    const std::wstring strLabel = StringC(ConfigModelC::APP_ID, ulTOK_Result).Std();
    // A text "Width: 12" gives the label "Width". Without a colon find returns npos, and substr
    // then keeps the whole text.
    m_poResultCtrl->SetLabel(StringC(strLabel.substr(0, strLabel.find(L':'))));
    m_poResultCtrl->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable);
    // A line the page does not take is forgotten here, and UpdateCtrls then leaves the value out.
    if (!AddCtrl(m_poResultCtrl))
    {
        m_poResultCtrl = nullptr;
    }
    InsertEmptyLine(unLINE_SPACE);
}

void MachineConfigResultDlgC::OnDialogDeactivated()
{
    // This page puts up no message of its own, so the empty text clears what others have left
    // there.
    GUI::AppC::ShowMessage(StringC());
    GUI::StandardDialogC::OnDialogDeactivated();
}

void MachineConfigResultDlgC::UpdateCtrls()
{
    const auto* poModel = dynamic_cast<const MachineConfigModelC*>(GetModel());
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("0 != poModel");
    }
    else if (m_poResultCtrl != nullptr)
    {
        m_poResultCtrl->GetDistanceInputCtrl()->SetValue(poModel->GetResults().dValue);
    }
    // Unlike on the measuring page, the base class update runs even when the model is missing.
    GUI::StandardDialogC::UpdateCtrls();
}
} // namespace STW
