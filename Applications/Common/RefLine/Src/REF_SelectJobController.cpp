/*
 * Runs the page on which the surveyor picks the jobs for a reference-line application. Setup hangs
 * a settings controller and the job dialog under this controller, and F1 then drives both. The
 * dialog's choices go into the shared RefLineModelC, the jobs are activated and checked, changed
 * settings are stored, and only then does the page close. A step that fails before the settings
 * are stored leaves the page open for another try. SHIFT F6 closes without doing any of this.
 */
#include "REF_SelectJobController.h"

#include "REF_ConfigModel.h"
#include "REF_RefLineAppl.h"
#include "REF_RefLineModel.h"
#include "REF_SelectJobDialog.h"

#include "ABL/AppConfigControllerC.h"
#include "GUI/FunctionKeyI.h"
#include "GUI/ModelC.h"
#include "UTL/Report.h"

namespace REF
{
namespace
{
constexpr unsigned long K_CONT_TOK = 5459;
constexpr unsigned long K_QUIT_TOK = 5460;
constexpr unsigned long TOK_TITLE = 119;
} // namespace

SelectJobControllerC::SelectJobControllerC(RefLineApplC* poApplication, RefLineModelC* poModel, long lTextModule)
    : m_poApplication(poApplication), m_lTextModule(lTextModule)
{
    if (!SetModel(poModel))
    {
        UTL_ASSERT_TEXT("SetModel(poModel)");
    }
    SetTitle(StringC(lTextModule, TOK_TITLE));
}

SelectJobControllerC::~SelectJobControllerC() = default;

// The base class holds the model by its general type, so it is cast back here. The result is null,
// after an assertion, when no model or one of another type is set, and callers have to test it.
RefLineModelC* SelectJobControllerC::GetRefLineModel() const
{
    auto* poModel = dynamic_cast<RefLineModelC*>(GetModel());
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("0 != poModel");
    }
    return poModel;
}

void SelectJobControllerC::Setup()
{
    SetFunctionKey(GUI::FKEY_F1, GUI::TextKey(0, K_CONT_TOK));
    SetFunctionKey(GUI::FKEY_SHIFT_F6, GUI::TextKey(0, K_QUIT_TOK));
    RefLineModelC* poModel = GetRefLineModel();
    ConfigModelC* poConfigModel = poModel == nullptr ? nullptr : poModel->GetConfigModel();
    // The settings controller is optional: without a config model it is skipped silently, and the
    // job dialog is made in either case.
    if (m_poApplication == nullptr)
    {
        UTL_ASSERT_TEXT("0 != poRefApp");
    }
    else if (poConfigModel != nullptr)
    {
        m_poConfigController = m_poApplication->CreateConfigController(this, poConfigModel->GetModelBase(), 0);
        if (!AddController(CTL_CONFIG, m_poConfigController, false))
        {
            // Cleared so that OnF1Pressed does not store through a controller the base class did
            // not take. Its cast then yields null and it asserts instead.
            m_poConfigController = nullptr;
            UTL_ASSERT_TEXT("AddController(CTL_CONFIG, m_poConfigController, false)");
        }
    }
    m_poSelectJobDialog = new SelectJobDialogC(poModel, m_lTextModule);
    if (!AddDialog(SelectJobDialogC::CTL_SelectJob, m_poSelectJobDialog, true))
    {
        m_poSelectJobDialog = nullptr;
        UTL_ASSERT_TEXT("AddDialog(REF::SelectJobDialogC::CTL_SelectJob, m_poSelectJobDialog, true )");
    }
}

void SelectJobControllerC::OnF1Pressed()
{
    RefLineModelC* poRefLineModel = GetRefLineModel();
    if (poRefLineModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    if (m_poSelectJobDialog == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // The model's job helper may still be open on the job used before. Closing it here makes later
    // users open the data job anew and so get the one chosen on this page.
    if (poRefLineModel->GetJobHelper()->IsOpen())
    {
        poRefLineModel->GetJobHelper()->Close();
    }
    m_poSelectJobDialog->StoreCtrls();
    poRefLineModel->SetDtmUsed(m_poSelectJobDialog->IsDtmChecked());
    // The order matters: CheckCoordinateSystem opens the framework's data job, which is the chosen
    // one only after ActivateDataJob. The first step that returns false ends the chain and has
    // already shown its message.
    if (!m_poSelectJobDialog->ActivateDataJob() || !m_poSelectJobDialog->ActivateDtmJob() ||
        !m_poSelectJobDialog->CheckCoordinateSystem())
    {
        return;
    }
    ConfigModelC* poConfigModel = poRefLineModel->GetConfigModel();
    GUI::ModelC* poConfigBase = poConfigModel == nullptr ? nullptr : poConfigModel->GetModelBase();
    if (poConfigBase != nullptr && poConfigBase->IsModified())
    {
        poConfigBase->SetModified(false);
        auto* poConfig = dynamic_cast<ABL::AppConfigControllerC*>(m_poConfigController);
        // Settings the medium refuses have shown their cause in the error box.
        if (poConfig == nullptr)
        {
            UTL_ASSERT_TEXT("m_poConfigController");
        }
        else
        {
            poConfig->StoreConfigData();
        }
    }
    if (!Close(GUI::EC_KEY_CONT))
    {
        UTL_ASSERT_TEXT("Close(EC_KEY_CONT)");
    }
    // A new job needs a new line.
    if (!poRefLineModel->SetItemVal(RefLineModelC::MI_LINE_INDEX, 0L))
    {
        UTL_ASSERT_TEXT("pRefLineModel->SetItemVal(pRefLineModel->MI_LINE_INDEX, ulLineId)");
    }
    if (!poRefLineModel->SetItemVal(RefLineModelC::MI_LINE_NAME, StringC()))
    {
        UTL_ASSERT_TEXT("pRefLineModel->SetItemVal(pRefLineModel->MI_LINE_NAME, oLineName)");
    }
}

void SelectJobControllerC::OnShiftF6Pressed()
{
    Close(GUI::EC_KEY_QUIT);
}
} // namespace REF
