#include "STW_MachineConfigDlg.h"

#include "ABL/AppSystemInfoC.h"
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
constexpr long ID_ReflectorHeight = 1702;
constexpr unsigned short unFKEY_F4 = 3;
} // namespace

MachineConfigDlgC::MachineConfigDlgC(MachineConfigModelC* poModel)
{
    GUI::FKeyDef oBlank;
    oBlank.strLable = StringC(L" ");
    oBlank.bEnabled = false;
    SetFunctionKey(unFKEY_F4, oBlank);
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
    if (!AddCtrl(m_poPtIdCtrl))
    {
        m_poPtIdCtrl = nullptr;
    }
    m_poReflHtCtrl = ABL::AppSystemInfoC::Instance()->CreateComboLine(unLINE_ReflectorHeight,
                                                                       ABL::AppSystemInfoC::FRAMEWORK_APPL, GetModel());
    if (m_poReflHtCtrl == nullptr)
    {
        UTL_ASSERT_TEXT("m_poReflHtCtrl != 0");
        return;
    }
    m_poReflHtCtrl->SetId(ID_ReflectorHeight);
    if (!AddCtrl(m_poReflHtCtrl))
    {
        m_poReflHtCtrl = nullptr;
    }
}

void MachineConfigDlgC::OnDialogActivated()
{
    GUI::StandardDialogC::OnDialogActivated();
    GUI::AppC::ShowMessage(StringC(ConfigModelC::APP_ID, ulTOK_Info));
}

void MachineConfigDlgC::OnDialogDeactivated()
{
    GUI::AppC::ShowMessage(StringC());
    GUI::StandardDialogC::OnDialogDeactivated();
}

void MachineConfigDlgC::UpdateCtrls()
{
    const auto* poModel = dynamic_cast<const MachineConfigModelC*>(GetModel());
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("0 != poModel");
        return;
    }
    if (m_poPtIdCtrl != nullptr)
    {
        m_poPtIdCtrl->GetStringInputCtrl()->SetString(poModel->GetPointId());
    }
    GUI::StandardDialogC::UpdateCtrls();
}

void MachineConfigDlgC::SetBMode(bool bOn)
{
    if (m_poReflHtCtrl != nullptr)
    {
        m_poReflHtCtrl->GreyOut(!bOn);
    }
}
} // namespace STW
