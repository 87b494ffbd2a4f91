/*
 * Shows three framework lines bound to the control measurement's model. They are created with the
 * dialog; activation refreshes the height, and a window refresh brings the instrument's
 * configuration into the model through ShowInstrumentReflector. A line that could not be made
 * stays null and is passed over.
 */
#include "STW_ControlMeasDlg.h"

#include "ABL/SurveyModelLineC.h"
#include "GUI/AppC.h"
#include "STW_ConfigModel.h"
#include "STW_ConfigPageLines.h"
#include "STW_ControlMeasModel.h"
#include "UTL/Report.h"

namespace STW
{
namespace
{
constexpr unsigned long ulTOK_Info = 68;
constexpr unsigned short unLINE_PointId = 150;
constexpr unsigned short unLINE_ReflectorHeight = 321;
constexpr unsigned short unLINE_ReflectorList = 322;
} // namespace

ControlMeasDlgC::ControlMeasDlgC(ControlMeasModelC* poModel)
{
    // The result's key is not for the measuring page: its slot stays empty.
    GUI::FKeyDef oBlank;
    oBlank.bEnabled = false;
    SetFunctionKey(GUI::FKEY_F4, oBlank);
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("0 != poModel");
    }
    else if (!SetModel(poModel))
    {
        UTL_ASSERT_TEXT("SetModel(poModel)");
    }
}

void ControlMeasDlgC::OnDialogCreated()
{
    GUI::StandardDialogC::OnDialogCreated();
    InsertEmptyLine(unLINE_SPACE);
    // Lines stand in the order they are added, so the order of these calls is the screen's layout.
    m_poPtIdCtrl = AddModelLine(*this, GetModel(), unLINE_PointId, "m_poPtIdCtrl != 0");
    m_poReflHtCtrl = AddModelLine(*this, GetModel(), unLINE_ReflectorHeight, "m_poReflHtCtrl != 0");
    InsertEmptyLine(unLINE_SPACE);
    m_poReflListCtrl = AddModelLine(*this, GetModel(), unLINE_ReflectorList, "m_poReflListCtrl != 0");
}

void ControlMeasDlgC::OnDialogActivated()
{
    // The reflector height as the instrument measures now.
    if (auto* poReflHt = dynamic_cast<ABL::SurveyModelLineC*>(m_poReflHtCtrl))
    {
        poReflHt->Refresh();
    }
    GUI::StandardDialogC::OnDialogActivated();
    GUI::AppC::ShowMessage(StringC(ConfigModelC::APP_ID, ulTOK_Info));
}

void ControlMeasDlgC::OnDialogDeactivated()
{
    GUI::AppC::ShowMessage(StringC());
    GUI::StandardDialogC::OnDialogDeactivated();
}

void ControlMeasDlgC::OnWindowRefresh()
{
    // False lets the reflector height follow the instrument too, which the controller sets to 0 on
    // activation; true would keep the model's own height.
    ShowInstrumentReflector(GetModel(), m_poReflListCtrl, false);
}
} // namespace STW
