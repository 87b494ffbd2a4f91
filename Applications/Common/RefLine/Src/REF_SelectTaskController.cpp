/*
 * Lets the user pick a task and hands it to the line model and the settings model. F1 writes the
 * choice to both and closes the step; SHIFT F2 gives it to the settings model alone and opens the
 * settings as a sub-controller. That sub-controller is created when needed and removed once
 * closed.
 */
#include "REF_SelectTaskController.h"

#include "REF_ConfigModel.h"
#include "REF_RefLineAppl.h"
#include "REF_RefLineModel.h"
#include "REF_SelectTaskDialog.h"

#include "GUI/FunctionKeyI.h"
#include "UTL/Report.h"

namespace REF
{
namespace
{
constexpr unsigned long K_OK_TOK = 5457;
constexpr unsigned long K_CONF_TOK = 5116;
constexpr unsigned long TOK_TITLE = 274;
} // namespace

SelectTaskControllerC::SelectTaskControllerC(GUI::ApplicationC* poApplication, RefLineModelC* poModel,
                                             long lTextModule)
    : m_poApplication(poApplication), m_lTextModule(lTextModule)
{
    if (!SetModel(poModel))
    {
        UTL_ASSERT_TEXT("SetModel(poModel)");
    }
    SetTitle(StringC(lTextModule, TOK_TITLE));
}

SelectTaskControllerC::~SelectTaskControllerC() = default;

RefLineModelC* SelectTaskControllerC::GetRefLineModel() const
{
    auto* poModel = dynamic_cast<RefLineModelC*>(GetModel());
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("0 != poModel");
    }
    return poModel;
}

void SelectTaskControllerC::Setup()
{
    SetFunctionKey(GUI::FKEY_F1, GUI::TextKey(0, K_OK_TOK));
    SetFunctionKey(GUI::FKEY_SHIFT_F2, GUI::TextKey(0, K_CONF_TOK));
    RefLineModelC* poModel = GetRefLineModel();
    // Application mode 1 is staking; here it decides the page's title. A missing model counts as
    // not staking.
    const bool bStake = poModel != nullptr && poModel->GetApplMode() == 1;
    if (!AddDialog(DLG_SelTask, new SelectTaskDialogC(m_lTextModule, poModel, bStake), true))
    {
        UTL_ASSERT_TEXT("AddDialog(DLG_SelTask, poDialog, true)");
    }
}

short SelectTaskControllerC::GetSelectedTask() const
{
    const auto* poDialog = dynamic_cast<const GUI::BitmapTextSelectDialogC*>(GetDialog(DLG_SelTask));
    // A missing page counts as no choice.
    const short nId = poDialog == nullptr ? short(-1) : poDialog->GetSelectedId();
    if (nId < 0)
    {
        UTL_ASSERT_TEXT("nId >= 0");
    }
    return nId;
}

void SelectTaskControllerC::OnF1Pressed()
{
    const short nTask = GetSelectedTask();
    if (RefLineModelC* poModel = GetRefLineModel())
    {
        // Offsets and shifts are reset only when the task really changes; confirming the same task
        // again keeps them.
        if (poModel->GetTask() != nTask)
        {
            // Another task starts without the offsets and shifts of the one before.
            poModel->SetTask(nTask);
            poModel->SetApplyShifts(false);
            if (!poModel->SetItemVal(RefLineModelC::MI_DEFINED_OFFSET, 0.0))
            {
                UTL_ASSERT_TEXT("pModel->SetItemVal(pModel->MI_DEFINED_OFFSET, 0.0)");
            }
            if (!poModel->SetItemVal(RefLineModelC::MI_DEFINED_VERTICAL_OFFSET, 0.0))
            {
                UTL_ASSERT_TEXT("pModel->SetItemVal(pModel->MI_DEFINED_VERTICAL_OFFSET, 0.0)");
            }
        }
        if (ConfigModelC* poConfigModel = poModel->GetConfigModel())
        {
            // Set even when the model's task is unchanged, because SHIFT F2 may have given the
            // settings another one: with task A in the model, opening the settings for B and then
            // confirming A has to bring them back to A.
            poConfigModel->SetTask(nTask);
        }
    }
    // The step closes even when a model was missing or an item refused its value.
    if (!Close(GUI::EC_KEY_CONT))
    {
        UTL_ASSERT_TEXT("Close(EC_KEY_CONT)");
    }
}

void SelectTaskControllerC::OnShiftF2Pressed()
{
    RefLineModelC* poModel = GetRefLineModel();
    ConfigModelC* poConfigModel = poModel == nullptr ? nullptr : poModel->GetConfigModel();
    if (poConfigModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // The settings open on the pages of the task chosen on the page.
    poConfigModel->SetTask(GetSelectedTask());
    if (GetController(CTL_Config) == nullptr)
    {
        // The application is held as its base type, but creating the settings controller needs
        // RefLineApplC.
        auto* poRefApp = dynamic_cast<RefLineApplC*>(m_poApplication);
        if (poRefApp == nullptr)
        {
            UTL_ASSERT_TEXT("0 != poRefApp");
            return;
        }
        GUI::ControllerC* poConfig = poRefApp->CreateConfigController(this, poConfigModel->GetModelBase(), 0);
        if (!AddController(CTL_Config, poConfig, false))
        {
            UTL_ASSERT_TEXT("AddController(CTL_Config, poConfigController, false)");
            return;
        }
    }
    if (!SetActiveController(CTL_Config, true))
    {
        UTL_ASSERT_TEXT("SetActiveController(CTL_Config, true)");
    }
}

void SelectTaskControllerC::OnActiveControllerClosed(long lCtrlId, long)
{
    if (lCtrlId == CTL_Config)
    {
        // Removed whatever the exit code, so that the next SHIFT F2 finds none and builds a new
        // one.
        RemoveController(CTL_Config);
    }
}
} // namespace REF
