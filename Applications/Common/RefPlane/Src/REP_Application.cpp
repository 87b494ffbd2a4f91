/*
 * Runs the reference-plane application as a chain of controllers on one shared model. Start opens
 * the choice of the main task; after that OnActiveControllerClosed picks the next controller from
 * the closed id, the exit code and the model's task, and starts it through RunAsserted and
 * RunController. Controllers are created on first use and kept until they are removed so as to
 * start afresh. m_lClosedId remembers where to return if the next controller cannot be created,
 * and m_bEditFromDefine whether the plane editor was opened from the definition.
 */
#include "REP_Application.h"

#include "ABL/LockActiveMeasSysC.h"
#include "GUI/ControllerC.h"
#include "GUI/InfoMessage.h"
#include "ODM/DbApplicationC.h"
#include "REP_ConfigController.h"
#include "REP_DefineRefPlaneWizzardController.h"
#include "REP_EditRefPlaneTabbedController.h"
#include "REP_RefPlaneModel.h"
#include "REP_SelectTaskController.h"
#include "UTL/Report.h"

#include <string>

namespace REP
{
namespace
{
constexpr unsigned long TOK_NotAvailable = 133;

// The texts that name a refused start of each controller.
const char* RunAssertion(long lCtrlId)
{
    switch (lCtrlId)
    {
    case RefPlaneApplC::CTL_SELECT_REFPLANE_TASK:
        return "RunController(CTL_SELECT_REFPLANE_TASK)";
    case RefPlaneApplC::CTL_DEFINE_REFERENCE_PLANE:
        return "RunController(CTL_DEFINE_REFERENCE_PLANE)";
    case RefPlaneApplC::CTL_EDIT_REFERENCE_PLANE:
        return "RunController(CTL_EDIT_REFERENCE_PLANE)";
    case RefPlaneApplC::CTL_SELECT_MEAS_ON_PLANE_TASK:
        return "RunController(CTL_SELECT_MEAS_ON_PLANE_TASK)";
    case RefPlaneApplC::CTL_MEAS_ON_PLANE_SURVEY:
        return "RunController(CTL_MEAS_ON_PLANE_SURVEY)";
    case RefPlaneApplC::CTL_SCAN_SETTINGS:
        return "RunController(CTL_SCAN_SETTINGS)";
    case RefPlaneApplC::CTL_SCAN:
        return "RunController(CTL_SCAN)";
    // Stands for CTL_SELECT_SCAN_ON_PLANE_TASK and also catches unknown ids, so the result is
    // never null.
    default:
        return "RunController(CTL_SELECT_SCAN_ON_PLANE_TASK)";
    }
}
} // namespace

RefPlaneApplC::RefPlaneApplC()
{
    AddActivateListener(new ABL::LockActiveMeasSysC());
    UTL_LOG(UTL::LOG_Debug, "%s", std::string(64, '=').c_str());
    UTL_LOG(UTL::LOG_Debug, "%s", "RefPLane started\n");
}

RefPlaneApplC::~RefPlaneApplC()
{
    // The controllers work on the model; they go before it.
    DeleteControllers();
}

void RefPlaneApplC::SetApplModel(std::unique_ptr<RefPlaneModelC> poModel)
{
    // Controllers receive the bare pointer of this model when they are created, so the model has
    // to be set before the first one exists.
    m_poModel = std::move(poModel);
}

void RefPlaneApplC::Start(long lApplicationId)
{
    GUI::ApplicationC::Start(lApplicationId);
    // Its construction makes the stored configuration the last-used one.
    const ConfigControllerC oLoadConfig;
    // Comes after the configuration is loaded, so the first controller already finds it. Without a
    // model no controller is started.
    if (m_poModel != nullptr && !RunController(CTL_SELECT_REFPLANE_TASK, false))
    {
        UTL_ASSERT_TEXT("RunController(CTL_SELECT_REFPLANE_TASK, false)");
    }
}

GUI::ControllerC* RefPlaneApplC::CreateController(long lCtrlId)
{
    // RunController calls this only with a model set; the editor case relies on that when it asks
    // the model for its database. Null means that the task cannot be started.
    switch (lCtrlId)
    {
    case CTL_SELECT_REFPLANE_TASK:
        return new SelectTaskControllerC(m_poModel.get(), SelectTaskControllerC::KIND_MainTask);
    case CTL_DEFINE_REFERENCE_PLANE:
        return new DefineRefPlaneWizzardControllerC(m_poModel.get());
    case CTL_EDIT_REFERENCE_PLANE:
        return new EditRefPlaneTabbedControllerC(m_poModel.get(), m_poModel->GetDatabase());
    case CTL_SELECT_MEAS_ON_PLANE_TASK:
        return new SelectTaskControllerC(m_poModel.get(), SelectTaskControllerC::KIND_MeasOnPlane);
    case CTL_MEAS_ON_PLANE_SURVEY:
        return CreateMeasOnPlaneSurveyController();
    case CTL_SCAN_SETTINGS:
        return CreateScanSettingsController();
    case CTL_SCAN:
        return CreateScanController();
    case CTL_SELECT_SCAN_ON_PLANE_TASK:
        return new SelectTaskControllerC(m_poModel.get(), SelectTaskControllerC::KIND_ScanOnPlane);
    default:
        return nullptr;
    }
}

bool RefPlaneApplC::RunController(long lCtrlId, bool bStart)
{
    // The survey and the scan are built anew for each start. Other controllers are reused as they
    // were left, unless a close handler has removed them.
    if (lCtrlId == CTL_MEAS_ON_PLANE_SURVEY || lCtrlId == CTL_SCAN)
    {
        RemoveController(lCtrlId);
    }
    if (GetController(lCtrlId) == nullptr)
    {
        // The ids are tested as one range, so a new controller id has to lie between these two and
        // also needs a case in CreateController.
        if (lCtrlId < CTL_SELECT_REFPLANE_TASK || lCtrlId > CTL_SELECT_SCAN_ON_PLANE_TASK || m_poModel == nullptr)
        {
            UTL_ASSERT_TEXT("false");
        }
        else if (GUI::ControllerC* poController = CreateController(lCtrlId);
                 poController != nullptr && !AddController(lCtrlId, poController, false))
        {
            UTL_ASSERT_TEXT("AddController(lControllerId, poController)");
        }
    }
    // A build that has no controller for the task yet cannot start it.
    if (GetController(lCtrlId) == nullptr)
    {
        return false;
    }
    // A refused activation is only reported; the result true says that the controller exists.
    if (!SetActiveController(lCtrlId, bStart))
    {
        UTL_ASSERT_TEXT("SetActiveController(lControllerId, bStart)");
    }
    return true;
}

// Starts the next controller or falls back to the one just closed. If the main task choice leads
// to CTL_SCAN_SETTINGS and no such controller can be created, the user sees the message and then
// the choice again. The fallback needs a closed controller that is still held and is not the one
// that could not be started; otherwise only the assertion is reported.
void RefPlaneApplC::RunAsserted(long lCtrlId)
{
    if (RunController(lCtrlId, true))
    {
        return;
    }
    // The choice that led there is shown again, saying why nothing else came.
    if (m_lClosedId != lCtrlId && GetController(m_lClosedId) != nullptr)
    {
        GUI::ShowInfoMessage(ODM::DbApplicationC::AT_ReferencePlane, TOK_NotAvailable);
        SetActiveController(m_lClosedId, true);
        return;
    }
    UTL_ASSERT_TEXT(RunAssertion(lCtrlId));
}

void RefPlaneApplC::CloseAsserted(long lExitCode)
{
    if (!Close(lExitCode))
    {
        UTL_ASSERT_TEXT("Close(lExitCode)");
    }
}

long RefPlaneApplC::SubTaskController() const
{
    // Tasks other than TSK_ScanPlane lead to the measuring choice. The model is not tested here;
    // OnActiveControllerClosed has done so before its handlers run.
    return m_poModel->GetTask() == TSK_ScanPlane ? CTL_SELECT_SCAN_ON_PLANE_TASK : CTL_SELECT_MEAS_ON_PLANE_TASK;
}

void RefPlaneApplC::OnActiveControllerClosed(long lCtrlId, long lExitCode)
{
    if (m_poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // Quitting ends the application from whichever controller is active, so it is handled before
    // the choice by id.
    if (lExitCode == GUI::EC_KEY_QUIT)
    {
        CloseAsserted(lExitCode);
        return;
    }
    // Must be set before the switch, because RunAsserted reads it when the next controller cannot
    // be started.
    m_lClosedId = lCtrlId;
    switch (lCtrlId)
    {
    case CTL_SELECT_REFPLANE_TASK:
        OnMainTaskClosed(lExitCode);
        break;
    case CTL_DEFINE_REFERENCE_PLANE:
        OnDefinitionClosed(lExitCode);
        break;
    case CTL_EDIT_REFERENCE_PLANE:
        OnEditorClosed(lExitCode);
        break;
    case CTL_SELECT_MEAS_ON_PLANE_TASK:
    case CTL_SELECT_SCAN_ON_PLANE_TASK:
        OnSubTaskClosed(lCtrlId, lExitCode);
        break;
    case CTL_MEAS_ON_PLANE_SURVEY:
        RunAsserted(CTL_SELECT_MEAS_ON_PLANE_TASK);
        break;
    case CTL_SCAN_SETTINGS:
        // EC_KEY_CONT starts the scan; other exits go back to where the settings came from. For
        // TSK_ScanSurface that is the main task choice, since this task has no choice of its own
        // in between.
        RunAsserted(lExitCode == GUI::EC_KEY_CONT ? CTL_SCAN
                    : m_poModel->GetTask() == TSK_ScanPlane ? CTL_SELECT_SCAN_ON_PLANE_TASK
                                                              : CTL_SELECT_REFPLANE_TASK);
        break;
    case CTL_SCAN:
        RunAsserted(m_poModel->GetTask() == TSK_ScanPlane ? CTL_SELECT_SCAN_ON_PLANE_TASK : CTL_SELECT_REFPLANE_TASK);
        break;
    default:
        UTL_ASSERT_TEXT("false");
        CloseAsserted(lExitCode);
        break;
    }
}

void RefPlaneApplC::OnMainTaskClosed(long lExitCode)
{
    if (lExitCode != GUI::EC_KEY_CONT)
    {
        CloseAsserted(lExitCode);
        return;
    }
    switch (m_poModel->GetTask())
    {
    // Both plane tasks need a plane before anything else; the surface scan skips the definition
    // and goes straight to its settings.
    case TSK_MeasOnPlane:
    case TSK_ScanPlane:
        RunAsserted(CTL_DEFINE_REFERENCE_PLANE);
        break;
    case TSK_ScanSurface:
        RunAsserted(CTL_SCAN_SETTINGS);
        break;
    default:
        UTL_ASSERT_TEXT("false");
        RunAsserted(CTL_SELECT_REFPLANE_TASK);
        break;
    }
}

void RefPlaneApplC::OnDefinitionClosed(long lExitCode)
{
    if (lExitCode == GUI::EC_KEY_CONT)
    {
        // The definition is finished, so its wizard is dropped and the next one starts afresh. On
        // the other exits it is kept, which lets the editor return to the same wizard.
        RemoveController(CTL_DEFINE_REFERENCE_PLANE);
        RunAsserted(SubTaskController());
    }
    else if (lExitCode == EC_KEY_EDIT)
    {
        m_bEditFromDefine = true;
        RunAsserted(CTL_EDIT_REFERENCE_PLANE);
    }
    else
    {
        RunAsserted(CTL_SELECT_REFPLANE_TASK);
    }
}

void RefPlaneApplC::OnEditorClosed(long lExitCode)
{
    RemoveController(CTL_EDIT_REFERENCE_PLANE);
    // The flag is read before it is cleared, so it counts for one visit to the editor only. Opened
    // from the definition, the editor returns there unless it was left with EC_KEY_CONT, which
    // leads on to the subtask choice; with the flag unset, each exit leads to the subtask choice.
    const bool bBackToDefinition = lExitCode != GUI::EC_KEY_CONT && m_bEditFromDefine;
    m_bEditFromDefine = false;
    RunAsserted(bBackToDefinition ? CTL_DEFINE_REFERENCE_PLANE : SubTaskController());
}

void RefPlaneApplC::OnSubTaskClosed(long lCtrlId, long lExitCode)
{
    switch (lExitCode)
    {
    case GUI::EC_KEY_CONT:
        // Measuring goes straight to the survey, while scanning passes through its settings first.
        RunAsserted(lCtrlId == CTL_SELECT_MEAS_ON_PLANE_TASK ? CTL_MEAS_ON_PLANE_SURVEY : CTL_SCAN_SETTINGS);
        break;
    case GUI::EC_KEY_ESC:
        RunAsserted(CTL_SELECT_REFPLANE_TASK);
        break;
    case EC_KEY_EDIT:
        // m_bEditFromDefine is not set on this way, so the editor comes back to the subtask choice
        // and not to the definition.
        RunAsserted(CTL_EDIT_REFERENCE_PLANE);
        break;
    default:
        UTL_ASSERT_TEXT("false");
        break;
    }
}
} // namespace REP
