#include "CVE_EditorApplication.h"

#include "ABL/ApplicationCommandFactoryC.h"
#include "ABL/DefaultExecuteTesterC.h"
#include "ABL/MessageBoxC.h"
#include "ABL/RunApplication.h"
#include "CVE_ConfigController.h"
#include "CVE_ConfigModel.h"
#include "CVE_EditorModel.h"
#include "CVE_TasksController.h"
#include "CVE_XMLManager.h"
#include "UTL/Report.h"

#include <new>

namespace CVE
{
namespace
{
constexpr unsigned short FKEY_SHIFT_F2 = 7;
constexpr unsigned long K_CONF_TOK = 5116;
constexpr long EC_APP_END = 3;
constexpr long EC_APP_LEFT = -1;
constexpr short TASK_Import = 3;
constexpr long MSG_ImportFirst = 6167;
constexpr unsigned long TOK_ImportFirst = 330;
} // namespace

CVEditorApplicationC::CVEditorApplicationC()
{
    auto* poModel = new CVEditorModelC();
    poModel->SetConfigModel(new ConfigModelC());
    if (!SetModel(poModel))
    {
        UTL_ASSERT_TEXT("SetModel(pCVEModel)");
    }
    SetFunctionKey(FKEY_SHIFT_F2, {StringC(0, K_CONF_TOK), 0xFFFF, true, this});
    XMLManagerC::Instance()->SetEditorModel(poModel);
}

CVEditorApplicationC::~CVEditorApplicationC()
{
    XMLManagerC::DestroyInstance();
    // The controllers hold the model; they go before the model handler lets it go.
    DeleteControllers();
}

CVEditorModelC* CVEditorApplicationC::GetCVEModel() const
{
    auto* poModel = dynamic_cast<CVEditorModelC*>(GetModel());
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("0 != pCVEModel");
    }
    return poModel;
}

void CVEditorApplicationC::EnsureConfig()
{
    if (GetController(CTL_Config) == nullptr &&
        !AddController(CTL_Config, new ConfigControllerC(this, GetCVEModel()), false))
    {
        UTL_ASSERT_TEXT("AddController(CTL_Config, new CVE::ConfigControllerC(this, GetCVEModel()))");
    }
}

void CVEditorApplicationC::EnsureAndActivateTasks()
{
    if (GetController(CTL_Tasks) == nullptr && !AddController(CTL_Tasks, new TasksControllerC(GetCVEModel()), false))
    {
        UTL_ASSERT_TEXT("AddController(CTL_Tasks, new CVE::TasksControllerC(GetCVEModel()))");
    }
    if (!SetActiveController(CTL_Tasks, IsActive()))
    {
        UTL_ASSERT_TEXT("SetActiveController(CTL_Tasks, IsActive())");
    }
}

void CVEditorApplicationC::Start(long lApplicationId)
{
    EnsureConfig();
    EnsureAndActivateTasks();
    GUI::ApplicationC::Start(lApplicationId);
}

void CVEditorApplicationC::OnShiftF2Pressed()
{
    if (GetActiveControllerId() != CTL_Config && GetActiveControllerId() != NO_CONTROLLER)
    {
        m_lBeforeConfigId = GetActiveControllerId();
    }
    EnsureConfig();
    if (!SetActiveController(CTL_Config, true))
    {
        UTL_ASSERT_TEXT("SetActiveController(CTL_Config, true)");
    }
}

void CVEditorApplicationC::SaveSettings()
{
    EnsureConfig();
    auto* poConfigController = dynamic_cast<ConfigControllerC*>(GetController(CTL_Config));
    CVEditorModelC* poModel = GetCVEModel();
    if (poConfigController == nullptr || poModel == nullptr || poModel->GetConfigModel() == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    poModel->GetConfigModel()->SetModified(true);
    if (!poConfigController->StoreIfModified())
    {
        UTL_ASSERT_TEXT("StoreIfModified()");
    }
}

void CVEditorApplicationC::OnTasksClosed(long lExitCode)
{
    if (lExitCode == GUI::EC_KEY_ESC)
    {
        Close(EC_APP_LEFT);
        return;
    }
    const CVEditorModelC* poModel = GetCVEModel();
    if (poModel == nullptr || poModel->GetConfigModel() == nullptr)
    {
        return;
    }
    if (poModel->GetConfigModel()->m_nTask == TASK_Import)
    {
        ABL::MessageBoxC(3, MSG_ImportFirst, APP_ID, TOK_ImportFirst, GUI::MessageDialogC::BTN_Ok).Run();
    }
    // The design screens that follow the task page are not part of the editor yet: the
    // surveyor stays on the task page with the choice kept.
    EnsureAndActivateTasks();
}

void CVEditorApplicationC::OnActiveControllerClosed(long lCtrlId, long lExitCode)
{
    if (lExitCode == EC_APP_END)
    {
        SaveSettings();
        Close(EC_APP_END);
        return;
    }
    switch (lCtrlId)
    {
    case CTL_Config:
        if (!SetActiveController(m_lBeforeConfigId, true))
        {
            UTL_ASSERT_TEXT("SetActiveController(m_lBeforeConfigId, true)");
        }
        break;
    case CTL_Tasks:
        OnTasksClosed(lExitCode);
        break;
    default: UTL_ASSERT_TEXT("false"); break;
    }
}
} // namespace CVE

namespace
{
// The framework's command that starts the editor, registered while the library is loaded.
ABL::ApplicationCommandFactoryC<CVE::CVEditorApplicationC, CVE::CVEditorApplicationC::APP_ID, 2, 0, 1,
                                CVE::CVEditorApplicationC::APP_ID, ABL::DefaultExecuteTesterC>
    s_oCommandFactory;
} // namespace

int Start10120(int nArg1, int nArg2)
{
    GUI::ApplicationC* poApplication = new (std::nothrow) CVE::CVEditorApplicationC();
    UTL::ExecuteTesterI* poTester = new (std::nothrow) ABL::DefaultExecuteTesterC();
    return ABL::RunApplication(poApplication, poTester, CVE::CVEditorApplicationC::APP_ID, nArg1, nArg2);
}
