/*
 * Builds the page for one measurement out of three lines and keeps them in step with the model.
 * The point line is made here and filled by hand in UpdateCtrls, while the two reflector lines
 * come from AddModelLine, which is given the model. The pointers stay null until OnDialogCreated
 * has run, so the methods that use a line themselves test it first.
 */
#include "STW_MachineConfigDlg.h"

#include "GUI/AppC.h"
#include "GUI/ComboLineStringInputC.h"
#include "STW_ConfigModel.h"
#include "STW_ConfigPageLines.h"
#include "STW_MachineConfigModel.h"
#include "UTL/Report.h"

namespace STW
{
namespace
{
constexpr unsigned long ulTOK_Info = 79;
constexpr unsigned long ulTOK_PointId = 6026;
constexpr unsigned short unLINE_ReflectorHeight = 321;
constexpr unsigned short unLINE_ReflectorList = 322;
constexpr long ID_ReflectorHeight = 1702;
constexpr long ID_ReflectorList = 1703;
} // namespace

MachineConfigDlgC::MachineConfigDlgC(MachineConfigModelC* poModel)
{
    // The controller's key is not for this page: its slot stays empty.
    GUI::FKeyDef oBlank;
    oBlank.bEnabled = false;
    SetFunctionKey(GUI::FKEY_F4, oBlank);
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("0 != poMachineConfigModel");
    }
    else if (!SetModel(poModel))
    {
        UTL_ASSERT_TEXT("SetModel(poMachineConfigModel)");
    }
}

void MachineConfigDlgC::OnDialogCreated()
{
    GUI::StandardDialogC::OnDialogCreated();
    InsertEmptyLine(unLINE_SPACE);
    m_poPtIdCtrl = new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_String, ID_PointId);
    m_poPtIdCtrl->SetLabel(0, ulTOK_PointId);
    m_poPtIdCtrl->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable);
    // If the page does not take the line, the pointer is cleared so that UpdateCtrls passes over
    // it.
    if (!AddCtrl(m_poPtIdCtrl))
    {
        m_poPtIdCtrl = nullptr;
    }
    m_poReflHtCtrl =
        AddModelLine(*this, GetModel(), unLINE_ReflectorHeight, "m_poReflHtCtrl != 0", ID_ReflectorHeight);
    InsertEmptyLine(unLINE_SPACE);
    m_poReflListCtrl = AddModelLine(*this, GetModel(), unLINE_ReflectorList, "m_poReflListCtrl != 0", ID_ReflectorList);
}

void MachineConfigDlgC::OnDialogActivated()
{
    GUI::StandardDialogC::OnDialogActivated();
    GUI::AppC::ShowMessage(StringC(ConfigModelC::APP_ID, ulTOK_Info));
}

void MachineConfigDlgC::OnDialogDeactivated()
{
    // The empty text takes away the prompt of OnDialogActivated, which would otherwise stay on
    // over the next page.
    GUI::AppC::ShowMessage(StringC());
    GUI::StandardDialogC::OnDialogDeactivated();
}

void MachineConfigDlgC::UpdateCtrls()
{
    const auto* poModel = dynamic_cast<const MachineConfigModelC*>(GetModel());
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("0 != poModel");
        // Without the model the base class update is left out as well.
        return;
    }
    if (m_poPtIdCtrl != nullptr)
    {
        m_poPtIdCtrl->GetStringInputCtrl()->SetString(poModel->GetPointId());
    }
    GUI::StandardDialogC::UpdateCtrls();
}

void MachineConfigDlgC::OnWindowRefresh()
{
    ShowInstrumentReflector(GetModel(), m_poReflListCtrl, true);
}

void MachineConfigDlgC::SetBMode(bool bOn)
{
    // A call before OnDialogCreated has no effect and is not remembered, so the mode has to be set
    // once the line exists.
    if (m_poReflHtCtrl != nullptr)
    {
        m_poReflHtCtrl->GreyOut(!bOn);
    }
}
} // namespace STW
