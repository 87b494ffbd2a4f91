#include "STW_ControlMeasDlg.h"

#include "ABL/AppSystemInfoC.h"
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
} // namespace

ControlMeasDlgC::ControlMeasDlgC(ControlMeasModelC* poModel)
{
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
    ABL::AppSystemInfoC* poInfo = ABL::AppSystemInfoC::Instance();
    m_poPtIdCtrl = poInfo->CreateComboLine(unLINE_PointId, ABL::AppSystemInfoC::FRAMEWORK_APPL, GetModel());
    if (m_poPtIdCtrl == nullptr || !AddCtrl(m_poPtIdCtrl))
    {
        UTL_ASSERT_TEXT("m_poPtIdCtrl != 0");
        m_poPtIdCtrl = nullptr;
    }
    m_poReflHtCtrl = poInfo->CreateComboLine(unLINE_ReflectorHeight, ABL::AppSystemInfoC::FRAMEWORK_APPL, GetModel());
    if (m_poReflHtCtrl == nullptr || !AddCtrl(m_poReflHtCtrl))
    {
        UTL_ASSERT_TEXT("m_poReflHtCtrl != 0");
        m_poReflHtCtrl = nullptr;
    }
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
} // namespace STW
