/*
 * Runs the surfaces and volumes application as a chain of screens, each held by a controller with
 * its own ControllerIdE number. The constructor builds the shared SurVolModelC and the welcome
 * screen; the other controllers are registered when first shown. A closing controller ends in
 * OnActiveControllerClosed, which picks the next screen from the exit code and from the model's
 * m_nSelectedTask and m_nDefaultTask. The model has to be set before the saved choices are loaded
 * into it, and the choices are stored before the controllers are deleted.
 */
#include "SUV_Application.h"

#include "ABL/AppSystemInfoC.h"
#include "ABL/ApplicationCommandFactoryC.h"
#include "ABL/ControllerFactoryContainerC.h"
#include "ABL/DefaultExecuteTesterC.h"
#include "ABL/MessageBoxC.h"
#include "ABL/RunApplication.h"
#include "Common/ConfigSetArchiveC.h"
#include "GUI/ControllerC.h"
#include "SUV_ChooseTaskSurface.h"
#include "SUV_ComputeVolumeController.h"
#include "SUV_ConfigController.h"
#include "SUV_ConfigModel.h"
#include "SUV_Model.h"
#include "SUV_SurfaceTasks.h"
#include "SUV_SurveyPointsController.h"
#include "SUV_TriBoundTabbedController.h"
#include "SUV_TriResTabbedController.h"
#include "SUV_TriangulateController.h"
#include "SUV_WelcomeMenu.h"
#include "UTL/Report.h"

#include <new>

namespace SUV
{
namespace
{
// LoadConfigData and StoreConfigData open the archive with the same type and set number. They have
// to stay equal on both sides, or the choices written at the end are not the ones looked for at
// the next start.
constexpr long SAVED_CHOICES_APPL_TYPE = 16003;
constexpr unsigned long SAVED_CHOICES_SET = 0;
constexpr unsigned long SAVED_CHOICES_VERSION = 1;
// The saved surface name is read and written through a buffer of this size.
constexpr size_t SURFACE_NAME_BUFFER = 20;
constexpr unsigned long TOK_Config = 5116;
constexpr long MSG_OutOfMemory = 6401;
constexpr unsigned long TOK_OutOfMemory = 82;
constexpr long MSG_NoScan = 6427;
constexpr unsigned long TOK_NoScan = 177;
constexpr long MSG_NoMeasJob = 6428;
constexpr unsigned long TOK_NoMeasJob = 180;

// What the assertions of a failed registration and activation name, by controller.
struct ControllerTextsS
{
    long lId;
    const char* pszAdd;
    const char* pszActivate;
};

// Holds one entry for every id of ControllerIdE. The order is free because TextsOf searches by id,
// but a new id without an entry would assert with the bare text of the fallback.
const ControllerTextsS s_aTexts[] = {
    {SurVolApplicationC::CTL_ChooseSurface, "AddController(CTL_ChooseSurface, pController, false)",
     "SetActiveController(CTL_ChooseSurface, true)"},
    {SurVolApplicationC::CTL_Survey, "AddController(CTL_Survey, pController, false)",
     "SetActiveController(CTL_Survey, true)"},
    {SurVolApplicationC::CTL_RefPlane, "AddController(CTL_RefPlane, pController, false)",
     "SetActiveController(CTL_RefPlane, true)"},
    {SurVolApplicationC::CTL_Triangulate, "AddController(SUV::SurVolApplicationC::CTL_Triangulate, pController, false)",
     "SetActiveController(SUV::SurVolApplicationC::CTL_Triangulate, true)"},
    {SurVolApplicationC::CTL_Boundary, "AddController(SUV::SurVolApplicationC::CTL_Boundary, pController, false)",
     "SetActiveController(SUV::SurVolApplicationC::CTL_Boundary, true)"},
    {SurVolApplicationC::CTL_ComputeVolume,
     "AddController(SUV::SurVolApplicationC::CTL_ComputeVolume, pController, false)",
     "SetActiveController(SUV::SurVolApplicationC::CTL_ComputeVolume, true)"},
    {SurVolApplicationC::CTL_SurfaceTask, "AddController(SUV::SurVolApplicationC::CTL_SurfaceTask, pController, false)",
     "SetActiveController(SUV::SurVolApplicationC::CTL_SurfaceTask, true)"},
    {SurVolApplicationC::CTL_Results, "AddController( CTL_Results, pController, false)",
     "SetActiveController(CTL_Results, true)"},
    {SurVolApplicationC::CTL_Config,
     "AddController(CTL_Config, new SUV::SurVolConfigControllerC(this, pConfigModel), false)",
     "SetActiveController(CTL_Config, true)"},
    {SurVolApplicationC::CTL_Welcome, "false", "SetActiveDialog(DLG_WelcomeTask, true)"}};

// Searches the table from the front and never fails: an id it does not find gets a fallback entry,
// so callers may use the texts without a check.
const ControllerTextsS& TextsOf(long lId)
{
    for (const ControllerTextsS& oTexts : s_aTexts)
    {
        if (oTexts.lId == lId)
        {
            return oTexts;
        }
    }
    // Static because a reference to it is returned and has to outlive the call.
    static const ControllerTextsS s_oUnknown{0, "false", "false"};
    return s_oUnknown;
}

// A value restored from the saved choices replaces the model's only when it is one the
// application knows; a damaged or foreign archive keeps the start value.
void RestoreChoice(long& lTarget, short nRead, long lFirst, long lLast)
{
    // Both bounds are included. With the volume method's range of 1 to 3, a stored 3 is taken
    // over, while a stored 0 or 7 leaves the target untouched.
    if (nRead >= lFirst && nRead <= lLast)
    {
        lTarget = nRead;
    }
}

// These ranges decide which archived values RestoreChoice accepts. A new volume method or folder
// needs its LAST value raised here too, or the choice is saved but dropped again at the next
// start.
constexpr long VOLUME_METHOD_FIRST = 1;
constexpr long VOLUME_METHOD_LAST = 3;
constexpr long DXF_FOLDER_FIRST = 1;
constexpr long DXF_FOLDER_LAST = 2;
} // namespace

// Builds the model, restores the saved choices into it and registers the welcome screen. The calls
// to virtual methods made from here reach this class's own versions, since a derived part does not
// exist yet.
SurVolApplicationC::SurVolApplicationC()
{
    auto* poModel = new SurVolModelC();
    // LoadConfigData fetches the model through GetModel, so the model has to be set before that
    // call.
    SetModel(poModel);
    if (!LoadConfigData())
    {
        UTL_ASSERT_TEXT("LoadConfigData()");
    }
    auto* poConfigModel = new SurVolConfigModelC();
    // The model gets the configuration model here, so OnShiftF2Pressed later finds this one and
    // does not make another.
    poModel->SetConfigModel(poConfigModel);
    // Its set-up loads the configuration model once.
    delete new SurVolConfigControllerC(this, poConfigModel);

    auto* poWelcome = new SurVolWelcomeTasksDialogC();
    poWelcome->SetModel(poModel);
    // The welcome dialog sits in a plain controller of its own. Its closing therefore arrives as
    // CTL_Welcome, which OnActiveControllerClosed turns back into DLG_WelcomeTask.
    auto* poHost = new GUI::ControllerC();
    poHost->SetModel(poModel);
    poHost->AddDialog(DLG_WelcomeTask, poWelcome, true);
    if (!AddController(CTL_Welcome, poHost, false))
    {
        UTL_ASSERT_TEXT("AddDialog(DLG_WelcomeTask, pDialog, false)");
    }
    poModel->m_nPointRole = SurVolModelC::ROLE_SurfacePoints;
    SetFunctionKey(GUI::FKEY_SHIFT_F2, {StringC(0, TOK_Config), 0xFFFF, true, this});
}

SurVolApplicationC::~SurVolApplicationC()
{
    // A medium that refuses the saved choices is told by the store's own box; it breaks
    // nothing in this code, so nothing more is said of it here.
    StoreConfigData();
    // The controllers hold the model; they go before the model handler lets it go.
    DeleteControllers();
}

// Answers the handler's model as the application's own type. A missing model, or one of another
// type, is asserted and answered with null.
SurVolModelC* SurVolApplicationC::GetSurVolModel() const
{
    auto* poModel = dynamic_cast<SurVolModelC*>(GetModel());
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("0 != pModel");
    }
    return poModel;
}

// Reads the values in the order in which StoreConfigData writes them: surface name, volume method,
// folder index. An archive that does not open is no failure, as the model then keeps its start
// values; false is returned only without a model.
bool SurVolApplicationC::LoadConfigData()
{
    SurVolModelC* poModel = GetSurVolModel();
    if (poModel == nullptr)
    {
        return false;
    }
    ConfigSetArchiveC oArchive(SAVED_CHOICES_APPL_TYPE, SAVED_CHOICES_SET);
    StringC strSurfaceName;
    if (oArchive.IsOpen())
    {
        // Zeroed from the start, so the text has an end even where the read fills only part of the
        // buffer.
        wchar_t szName[SURFACE_NAME_BUFFER] = {};
        short nVolumeMethod = 0;
        short nFolderIndex = 0;
        if (oArchive.ReadString(szName, SURFACE_NAME_BUFFER))
        {
            strSurfaceName = StringC(szName);
        }
        // Each value is judged by itself: one that cannot be read or lies out of range does not
        // stop the next from being tried.
        if (oArchive.ReadShort(nVolumeMethod))
        {
            RestoreChoice(poModel->m_nVolumeMethod, nVolumeMethod, VOLUME_METHOD_FIRST, VOLUME_METHOD_LAST);
        }
        if (oArchive.ReadShort(nFolderIndex))
        {
            RestoreChoice(poModel->m_nDxfFolderIndex, nFolderIndex, DXF_FOLDER_FIRST, DXF_FOLDER_LAST);
        }
    }
    // Set on every path, so without a readable name the surface manager gets a default-built
    // StringC as its last surface name.
    poModel->m_oSurfaceManager.SetLastSurfaceName(strSurfaceName);
    oArchive.Close();
    return true;
}

// The writing side of LoadConfigData. The order and types of the values form the archive's layout,
// so a change here needs the same change there. The answer is that of Store, or false without a
// model.
bool SurVolApplicationC::StoreConfigData()
{
    SurVolModelC* poModel = GetSurVolModel();
    if (poModel == nullptr)
    {
        return false;
    }
    ConfigSetArchiveC oArchive(SAVED_CHOICES_APPL_TYPE, SAVED_CHOICES_SET, ConfigSetArchiveC::MODE_Write);
    oArchive.SetVersionNumber(SAVED_CHOICES_VERSION);
    const std::wstring& strName = poModel->m_oSurfaceManager.GetLastSurfaceName().Std();
    // One place of the 20 is kept for the terminating zero, so at most 19 characters are stored. A
    // name of 25 characters comes back at the next start as its first 19.
    oArchive.WriteString(StringC(strName.substr(0, SURFACE_NAME_BUFFER - 1).c_str()));
    oArchive.WriteShort(static_cast<short>(poModel->m_nVolumeMethod));
    oArchive.WriteShort(static_cast<short>(poModel->m_nDxfFolderIndex));
    return oArchive.Store();
}

void SurVolApplicationC::Start(long lApplicationId)
{
    // The surfaces live in the measurement job: without one there is nothing to work on,
    // which the welcome menu says before the application ends.
    if (ABL::AppSystemInfoC::Instance()->GetJobDatabase(ABL::AppSystemInfoC::JM_MeasJob) == nullptr)
    {
        ShowWelcomeDialog();
        GUI::ApplicationC::Start(lApplicationId);
        ABL::MessageBoxC(1, MSG_NoMeasJob, APP_ID, TOK_NoMeasJob).Run();
        Close(GUI::EC_KEY_ESC);
        return;
    }
    try
    {
        if (SurVolModelC* poModel = GetSurVolModel(); poModel != nullptr)
        {
            // The surfaces are loaded before the welcome menu is activated, so the screens start
            // with the surface manager already filled.
            poModel->m_oSurfaceManager.LoadSurfaces();
        }
        ShowWelcomeDialog();
        GUI::ApplicationC::Start(lApplicationId);
    }
    catch (const std::bad_alloc&)
    {
        ABL::MessageBoxC(0, MSG_OutOfMemory, APP_ID, TOK_OutOfMemory).Run();
    }
}

void SurVolApplicationC::ShowWelcomeDialog()
{
    // Start calls this before the base class's Start, so the second argument follows IsActive()
    // here, where Activate passes a fixed true.
    if (!SetActiveController(CTL_Welcome, IsActive()))
    {
        UTL_ASSERT_TEXT("SetActiveDialog(DLG_WelcomeTask, true)");
    }
}

// Serves the controllers that need nothing but the model. CTL_RefPlane, CTL_Config and CTL_Welcome
// get null, as EnsureRefPlaneScanAndActivate, OnShiftF2Pressed and the constructor register those
// themselves.
GUI::ControllerC* SurVolApplicationC::CreateOwnController(long lId)
{
    SurVolModelC* poModel = GetSurVolModel();
    switch (lId)
    {
    case CTL_SurfaceTask: return new SurfaceTasksControllerC(poModel);
    case CTL_ChooseSurface: return new ChooseTaskSurfaceControllerC(poModel);
    case CTL_Survey: return new SurveyPointsControllerC(poModel);
    case CTL_Triangulate: return new TriangulateControllerC(poModel);
    case CTL_Boundary: return new TriBoundTabbedControllerC(poModel);
    case CTL_Results: return new TriResTabbedControllerC(poModel);
    case CTL_ComputeVolume: return new ComputeVolumeControllerC(poModel);
    default: return nullptr;
    }
}

// Registers a controller only if none is there under the id, so one that was not removed is shown
// again as the same object. A screen that has to start afresh must go through RemoveController
// first.
void SurVolApplicationC::Ensure(long lId)
{
    if (GetController(lId) == nullptr && !AddController(lId, CreateOwnController(lId), false))
    {
        UTL_ASSERT_TEXT(TextsOf(lId).pszAdd);
    }
}

void SurVolApplicationC::Activate(long lId)
{
    if (!SetActiveController(lId, true))
    {
        UTL_ASSERT_TEXT(TextsOf(lId).pszActivate);
    }
}

void SurVolApplicationC::EnsureAndActivate(long lId)
{
    Ensure(lId);
    Activate(lId);
}

// Leads to the surface tasks after points were surveyed, scanned or triangulated.
void SurVolApplicationC::IntoSurfaceTasks()
{
    SurVolModelC* poModel = GetSurVolModel();
    Ensure(CTL_SurfaceTask);
    // The value 1 marks that the user now works from the surface tasks: from here on Back returns
    // there and no longer to the welcome menu.
    poModel->m_nSelectedTask = 1;
    const SurfaceC* poSurface = poModel->m_oSurfaceManager.GetCurrentSurface();
    // From three points on, the fewest that form a triangle, the default task becomes 4, which
    // OnSurfaceTaskClosed takes as the boundary. With 2 points the default task stays as it was.
    if (poSurface != nullptr && poSurface->GetNoTotalPoints() > 2)
    {
        poModel->m_nDefaultTask = 4;
    }
    Activate(CTL_SurfaceTask);
}

// Returns to where the current screen was reached from, told by m_nSelectedTask: 1 means the
// surface tasks, any other value the welcome menu.
void SurVolApplicationC::Back()
{
    if (GetSurVolModel()->m_nSelectedTask == 1)
    {
        EnsureAndActivate(CTL_SurfaceTask);
    }
    else
    {
        ShowWelcomeDialog();
    }
}

// The scan's controller comes from the framework's factory and not from CreateOwnController, so
// this takes the place of EnsureAndActivate for CTL_RefPlane. A controller already registered is
// activated without asking the factory again.
void SurVolApplicationC::EnsureRefPlaneScanAndActivate()
{
    if (GetController(CTL_RefPlane) == nullptr)
    {
        GUI::ControllerC* poScan =
            ABL::ControllerFactoryContainerC::Instance()->CreateController(REF_PLANE_SCAN_CONTROLLER, 0, 0);
        // Without the reference-plane application there is no scan: the user is told so
        // and stays where a back from the scan would lead.
        if (poScan == nullptr)
        {
            ABL::MessageBoxC(1, MSG_NoScan, APP_ID, TOK_NoScan).Run();
            Back();
            return;
        }
        if (!AddController(CTL_RefPlane, poScan, false))
        {
            UTL_ASSERT_TEXT(TextsOf(CTL_RefPlane).pszAdd);
        }
    }
    Activate(CTL_RefPlane);
}

// Continue leads to the choice of a surface and escape ends the application; other exit codes
// change nothing.
void SurVolApplicationC::OnActiveDialogClosed(long lDialogId, long lExitCode)
{
    if (lDialogId != DLG_WelcomeTask)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    if (lExitCode == GUI::EC_KEY_CONT)
    {
        EnsureAndActivate(CTL_ChooseSurface);
    }
    else if (lExitCode == GUI::EC_KEY_ESC)
    {
        Close(GUI::EC_KEY_ESC);
    }
}

// Once a surface is chosen, m_nSelectedTask decides the screen. For 2 to 4 it keeps its value, so
// escape from that screen leads back to the welcome menu.
void SurVolApplicationC::OnChooseSurfaceClosed(long lExitCode)
{
    if (lExitCode == GUI::EC_KEY_ESC)
    {
        ShowWelcomeDialog();
        return;
    }
    if (lExitCode != GUI::EC_KEY_CONT)
    {
        return;
    }
    SurVolModelC* poModel = GetSurVolModel();
    switch (poModel->m_nSelectedTask)
    {
    case 2: EnsureAndActivate(CTL_Survey); break;
    case 3: EnsureRefPlaneScanAndActivate(); break;
    case 4: EnsureAndActivate(CTL_Triangulate); break;
    case 5:
        Ensure(CTL_SurfaceTask);
        // Task 5 opens the surface tasks themselves. Changing it to 1 makes Back return to them
        // from the screens started there; left at 5, Back would go to the welcome menu.
        poModel->m_nSelectedTask = 1;
        Activate(CTL_SurfaceTask);
        break;
    default: UTL_ASSERT_TEXT("false"); break;
    }
}

void SurVolApplicationC::OnSurfaceTaskClosed(long lExitCode)
{
    if (lExitCode == GUI::EC_KEY_ESC)
    {
        // Leaving by escape drops the controller, so the next entry builds a new one. On continue
        // it stays registered and is reused when the user comes back.
        RemoveController(CTL_SurfaceTask);
        ShowWelcomeDialog();
        return;
    }
    if (lExitCode != GUI::EC_KEY_CONT)
    {
        return;
    }
    // m_nDefaultTask has a numbering of its own, not that of m_nSelectedTask: the survey is 1 here
    // but 2 in OnChooseSurfaceClosed, and triangulation is 3 here but 4 there.
    switch (GetSurVolModel()->m_nDefaultTask)
    {
    case 1: EnsureAndActivate(CTL_Survey); break;
    case 2: EnsureRefPlaneScanAndActivate(); break;
    case 3: EnsureAndActivate(CTL_Triangulate); break;
    case 4: EnsureAndActivate(CTL_Boundary); break;
    case 5: EnsureAndActivate(CTL_ComputeVolume); break;
    case 6: Close(GUI::EC_KEY_QUIT); break;
    default: UTL_ASSERT_TEXT("false"); break;
    }
}

// Escape goes back to the boundary, continue on to the surface tasks.
void SurVolApplicationC::OnResultsClosed(long lExitCode)
{
    if (lExitCode == GUI::EC_KEY_ESC)
    {
        EnsureAndActivate(CTL_Boundary);
        return;
    }
    if (lExitCode != GUI::EC_KEY_CONT)
    {
        return;
    }
    SurVolModelC* poModel = GetSurVolModel();
    Ensure(CTL_SurfaceTask);
    const SurfaceC* poSurface = poModel->m_oSurfaceManager.GetCurrentSurface();
    // A valid triangulation makes 5, the volume computation, the default task; otherwise the
    // earlier default stays.
    if (poSurface != nullptr && poSurface->IsTriangulationValid())
    {
        poModel->m_nDefaultTask = 5;
    }
    Activate(CTL_SurfaceTask);
    // Both controllers go once the surface tasks are active, so a later pass through boundary and
    // results builds them anew from the model.
    RemoveController(CTL_Boundary);
    RemoveController(CTL_Results);
}

// Central switch for every closed controller. The welcome screen is passed on first, so its exit
// codes are judged in OnActiveDialogClosed alone; for all other screens a quit ends the
// application before the screen's own case is looked at.
void SurVolApplicationC::OnActiveControllerClosed(long lCtrlId, long lExitCode)
{
    if (lCtrlId == CTL_Welcome)
    {
        OnActiveDialogClosed(DLG_WelcomeTask, lExitCode);
        return;
    }
    if (lExitCode == GUI::EC_KEY_QUIT)
    {
        Close(GUI::EC_KEY_QUIT);
        return;
    }
    switch (lCtrlId)
    {
    case CTL_ChooseSurface: OnChooseSurfaceClosed(lExitCode); break;
    case CTL_Survey:
        // Removed before the exit code is looked at, because Ensure creates a controller only
        // where none is registered. Continue thus opens a new survey instead of showing the closed
        // one again.
        RemoveController(CTL_Survey);
        if (lExitCode == GUI::EC_KEY_CONT)
        {
            EnsureAndActivate(CTL_Survey);
        }
        else if (lExitCode == GUI::EC_KEY_ESC)
        {
            Back();
        }
        else if (lExitCode == EC_SURVEY_DONE)
        {
            IntoSurfaceTasks();
        }
        break;
    case CTL_RefPlane:
    case CTL_Triangulate:
        RemoveController(lCtrlId);
        if (lExitCode == GUI::EC_KEY_CONT)
        {
            if (lCtrlId == CTL_RefPlane)
            {
                // Done before IntoSurfaceTasks, which counts the current surface's points to
                // choose the default task; points added here have to be there by then.
                GetSurVolModel()->AddRefPlanePoints();
            }
            IntoSurfaceTasks();
        }
        else if (lExitCode == GUI::EC_KEY_ESC)
        {
            Back();
        }
        break;
    case CTL_SurfaceTask: OnSurfaceTaskClosed(lExitCode); break;
    case CTL_Boundary:
        RemoveController(CTL_Boundary);
        if (lExitCode == GUI::EC_KEY_CONT)
        {
            EnsureAndActivate(CTL_Results);
        }
        else if (lExitCode == GUI::EC_KEY_ESC)
        {
            EnsureAndActivate(CTL_SurfaceTask);
        }
        break;
    case CTL_Results: OnResultsClosed(lExitCode); break;
    case CTL_ComputeVolume:
        // Whatever the exit code, the volume screen returns to the surface tasks.
        EnsureAndActivate(CTL_SurfaceTask);
        RemoveController(CTL_ComputeVolume);
        break;
    case CTL_Config:
        // The remembered screen may have been removed in the meantime, so it is activated only if
        // it is still registered.
        if (GetController(m_lBeforeConfigId) != nullptr)
        {
            Activate(m_lBeforeConfigId);
        }
        break;
    default: UTL_ASSERT_TEXT("false"); Close(lExitCode); break;
    }
}

// Opens the configuration over the current screen and remembers that screen for the way back.
void SurVolApplicationC::OnShiftF2Pressed()
{
    // Pressing the key again inside the configuration must not overwrite the remembered id, or
    // closing it would lead back to itself. Opened from the survey, the id stays 2 however often
    // the key is pressed.
    if (GetActiveControllerId() != CTL_Config && GetActiveControllerId() != NO_CONTROLLER)
    {
        m_lBeforeConfigId = GetActiveControllerId();
    }
    if (GetController(CTL_Config) == nullptr)
    {
        SurVolModelC* poModel = GetSurVolModel();
        SurVolConfigModelC* poConfigModel = poModel->GetConfigModel();
        if (poConfigModel == nullptr)
        {
            poConfigModel = new SurVolConfigModelC();
            poModel->SetConfigModel(poConfigModel);
        }
        if (!AddController(CTL_Config, new SurVolConfigControllerC(this, poConfigModel), false))
        {
            UTL_ASSERT_TEXT(TextsOf(CTL_Config).pszAdd);
        }
    }
    Activate(CTL_Config);
}
} // namespace SUV

namespace
{
// The framework's command that starts the application, registered while the library is
// loaded.
ABL::ApplicationCommandFactoryC<SUV::SurVolApplicationC, SUV::SurVolApplicationC::APP_ID, 2, 0, 1,
                                SUV::SurVolApplicationC::APP_ID, ABL::DefaultExecuteTesterC>
    s_oCommandFactory;
} // namespace

// Creates the application and its execute tester and hands both to RunApplication, whose result is
// the result of the export.
int Start16002(int nArg1, int nArg2)
{
    GUI::ApplicationC* poApplication = new (std::nothrow) SUV::SurVolApplicationC();
    UTL::ExecuteTesterI* poTester = new (std::nothrow) ABL::DefaultExecuteTesterC();
    return ABL::RunApplication(poApplication, poTester, SUV::SurVolApplicationC::APP_ID, nArg1, nArg2);
}
