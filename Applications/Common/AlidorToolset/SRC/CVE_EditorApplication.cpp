/*
 * Runs the editor as a set of controllers kept under ids, which work on one shared CVEditorModelC.
 * Start shows the task choice; from there the way leads over a design screen, the loading of the
 * design and the menu to a single editor, and back to the menu. When a controller closes,
 * OnActiveControllerClosed picks the next screen from its id and exit code. Observers bring in
 * menu choices and the model's request for a station range. The model's design state, the menu
 * lock and the remembered controller ids link these steps, so they must be set before a screen is
 * activated.
 */
#include "CVE_EditorApplication.h"

#include "ABL/ApplicationCommandFactoryC.h"
#include "ABL/DefaultExecuteTesterC.h"
#include "ABL/MessageBoxC.h"
#include "ABL/RunApplication.h"
#include "CVE_ConfigController.h"
#include "CVE_ConfigModel.h"
#include "CVE_ConversionController.h"
#include "CVE_EditorModel.h"
#include "CVE_EquationController.h"
#include "CVE_FileListIterator.h"
#include "CVE_Menu.h"
#include "CVE_MenuController.h"
#include "CVE_MenuEditors.h"
#include "CVE_ProjectController.h"
#include "CVE_RoadFileSelectionController.h"
#include "CVE_TasksController.h"
#include "CVE_XMLManager.h"
#include "GMP/TransitionCurveC.h"
#include "GTK_ImportReferenceController.h"
#include "GTK_Model.h"
#include "GTK_ReferenceGeometry.h"
#include "GUI/BusyScopeC.h"
#include "GUI/InfoMessage.h"
#include "UTL/Report.h"

#include <new>

namespace CVE
{
namespace
{
constexpr unsigned long K_CONF_TOK = 5116;
constexpr long EC_APP_END = 3;
constexpr long EC_APP_LEFT = -1;
constexpr short TASK_NewDesign = 1;
constexpr short TASK_ExistingDesign = 2;
constexpr short START_Conversion = 2;
constexpr short TASK_Import = 3;
constexpr long MSG_ImportFirst = 6167;
constexpr unsigned long TOK_ImportFirst = 330;
constexpr long MSG_Imported = 6165;
constexpr unsigned long TOK_Imported = 364;
constexpr long MSG_SaveFailed = 6186;
constexpr unsigned long TOK_SaveFailed = 307;
constexpr int REF_CenterLine = 5;
constexpr long MSG_BlossInRoad = 6166;
constexpr unsigned long TOK_BlossInRoad = 309;
constexpr long MSG_NoPIDesign = 6132;
constexpr unsigned long TOK_NoPIDesign = 363;
constexpr long MSG_NoPVIDesign = 6131;
constexpr unsigned long TOK_NoPVIDesign = 362;
constexpr unsigned long TOK_NoEditor = 498;
constexpr short KIND_Road = 1;
constexpr short KIND_Rail = 2;
// The comparison is strict: an element of 0.00005 is passed over by IsListDesignPossible, while
// one of exactly 0.0001 is still checked.
constexpr double MIN_ELEMENT_LENGTH = 0.0001;

// The menu entry's design state and the controller id it runs under.
struct MenuEntryS
{
    short nDesignState;
    long lCtrlId;
};
// OnMenuCommand reads this table at nEntry - 1, so the rows must stand in the order of the MenuC
// entry numbers, which begin at 1. Both alignment directions share one controller id and differ
// only in their design state.
constexpr MenuEntryS MENU_ENTRIES[] = {
    {DES_Horizontal, CVEditorApplicationC::CTL_Alignment}, {DES_Vertical, CVEditorApplicationC::CTL_Alignment},
    {DES_Templates, CVEditorApplicationC::CTL_Templates},   {DES_Assignments, CVEditorApplicationC::CTL_Assignments},
    {DES_Equations, CVEditorApplicationC::CTL_Equation},    {DES_Conversion, CVEditorApplicationC::CTL_Conversion}};

// Looks through the horizontal elements only and stops at the first bloss element. No center line,
// or one without elements, gives false.
bool ContainsBlossElement(const GTK::GtkReference3DC* poCenterLine)
{
    if (poCenterLine == nullptr)
    {
        return false;
    }
    for (std::uint32_t i = 0; i < poCenterLine->GetSegmentCount(); ++i)
    {
        const GMP::SegmentC* poElement = poCenterLine->GetSegment(i);
        if (poElement != nullptr && poElement->GetGeometryType() == GMP::GeometryBaseC::GT_BlossSegment)
        {
            return true;
        }
    }
    return false;
}
} // namespace

// Sets up what must exist before any screen: the model with its configuration, the menu controller
// and the link to the XML manager. The other controllers are added when they are first needed.
CVEditorApplicationC::CVEditorApplicationC()
    : m_oMenuObserver(this, &CVEditorApplicationC::OnMenuEntryChosen),
      m_oModelObserver(this, &CVEditorApplicationC::OnModelEvent)
{
    auto* poModel = new CVEditorModelC();
    // The configuration goes in before SetModel, so whoever gets the model from the application
    // finds one already there.
    poModel->SetConfigModel(new ConfigModelC());
    if (!SetModel(poModel))
    {
        UTL_ASSERT_TEXT("SetModel(pCVEModel)");
    }
    poModel->GetSubject().Attach(&m_oModelObserver);
    auto* poMenu = new MenuControllerC(poModel);
    if (!AddController(CTL_Menu, poMenu, false))
    {
        UTL_ASSERT_TEXT("AddController(CTL_Menu, new CVE::MenuControllerC(GetCVEModel()))");
    }
    else
    {
        // The menu belongs to its controller, so the observer is attached only once the
        // application has accepted that controller.
        poMenu->GetMenu()->GetNotifier().Attach(&m_oMenuObserver);
    }
    SetFunctionKey(GUI::FKEY_SHIFT_F2, {StringC(0, K_CONF_TOK), 0xFFFF, true, this});
    // The XML manager is a single shared instance that works on this same model; the destructor
    // destroys it while the model still exists.
    XMLManagerC::Instance()->SetEditorModel(poModel);
}

CVEditorApplicationC::~CVEditorApplicationC()
{
    // The observers go first, so that nothing the teardown below sets off can call back into an
    // application that is being destroyed.
    m_oMenuObserver.DetachAll();
    m_oModelObserver.DetachAll();
    XMLManagerC::DestroyInstance();
    // The controllers hold the model; they go before the model handler lets it go.
    DeleteControllers();
}

// The cast fails for a missing model as well as for one of another type. Both cases are asserted
// and then still return null, which is why several callers test the result again.
CVEditorModelC* CVEditorApplicationC::GetCVEModel() const
{
    auto* poModel = dynamic_cast<CVEditorModelC*>(GetModel());
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("0 != pCVEModel");
    }
    return poModel;
}

MenuC* CVEditorApplicationC::GetMenu() const
{
    const auto* poMenu = dynamic_cast<const MenuControllerC*>(GetController(CTL_Menu));
    return poMenu != nullptr ? poMenu->GetMenu() : nullptr;
}

// Can be called any number of times: the controller is created by the first call and kept after
// that. It is only added here, not activated.
void CVEditorApplicationC::EnsureConfig()
{
    if (GetController(CTL_Config) == nullptr &&
        !AddController(CTL_Config, new ConfigControllerC(this, GetCVEModel()), false))
    {
        UTL_ASSERT_TEXT("AddController(CTL_Config, new CVE::ConfigControllerC(this, GetCVEModel()))");
    }
}

// The task controller is built once and then reused, so coming back from the menu or a design
// screen shows the same one. The activation flag follows IsActive(), since Start calls this before
// the base class has started.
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

// Both controllers must be in place before the base class starts, so that it finds the task choice
// as the active controller.
void CVEditorApplicationC::Start(long lApplicationId)
{
    EnsureConfig();
    EnsureAndActivateTasks();
    GUI::ApplicationC::Start(lApplicationId);
}

void CVEditorApplicationC::OnShiftF2Pressed()
{
    // Remembers where to return to when the configuration closes. Pressing the key again inside
    // the configuration must not overwrite the id, or closing would lead back to the configuration
    // itself: opened from CTL_Templates and pressed twice, the id remains CTL_Templates.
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

// Brings the configuration up to date with the file chosen in the model's file list and has its
// controller store it. It runs before the application closes at the end, and after a design or an
// import has been accepted.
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
    ConfigModelC* poConfig = poModel->GetConfigModel();
    // Without a list, or with an empty one, the device and file remembered earlier stay as they
    // are.
    if (const FileListIteratorC* poList = poModel->m_poFileListIter; poList != nullptr && !poList->IsEmpty())
    {
        poConfig->m_nDesignDevice = static_cast<long>(poList->GetDevice());
        poConfig->m_strDesignFile = poList->GetElementStr();
    }
    // The fields are written directly, so the configuration is marked as changed by hand;
    // StoreIfModified goes by that mark.
    poConfig->SetModified(true);
    // Settings the medium refuses have told their cause in the framework's box; the editor
    // goes on with them in memory.
    poConfigController->StoreIfModified();
}

// Serves the two screens that choose a design: CTL_RoadFileSelection gets the file selection, any
// other id the project screen. A controller that already exists is reused.
void CVEditorApplicationC::OpenDesignScreen(long lCtrlId)
{
    CVEditorModelC* poModel = GetCVEModel();
    if (GetController(lCtrlId) == nullptr)
    {
        GUI::ControllerC* poController = lCtrlId == CTL_RoadFileSelection
                                             ? static_cast<GUI::ControllerC*>(new RoadFileSelectionControllerC(poModel))
                                             : new ProjectControllerC(poModel);
        if (!AddController(lCtrlId, poController, false))
        {
            UTL_ASSERT_TEXT("AddController(lCtrlId, poController)");
            return;
        }
    }
    // Set at every opening and not just on creation, because a reused controller may follow a
    // visit to the other screen. It comes before the activation so that the screen already finds
    // the right value.
    poModel->m_bNewDesign = lCtrlId == CTL_NewAlignment;
    if (!SetActiveController(lCtrlId, IsActive()))
    {
        UTL_ASSERT_TEXT("SetActiveController(lCtrlId, IsActive())");
    }
}

// Escape leaves the application. Every other exit code goes on with the task held in the
// configuration, and a task without a case of its own is handled as a new design.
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
    switch (poModel->GetConfigModel()->m_nTask)
    {
    case TASK_ExistingDesign: OpenDesignScreen(CTL_RoadFileSelection); break;
    case TASK_Import:
        // An import needs a design to go into, so the user is told first and then sent through the
        // new design screen; OpenChosenDesign goes on to the import from there.
        ABL::MessageBoxC(3, MSG_ImportFirst, APP_ID, TOK_ImportFirst, GUI::MessageDialogC::BTN_Ok).Run();
        OpenDesignScreen(CTL_NewAlignment);
        break;
    default: OpenDesignScreen(CTL_NewAlignment); break;
    }
}

// Loads the design chosen on either design screen and moves on to the import or the menu. False
// means that loading failed; the caller then shows the same screen again.
bool CVEditorApplicationC::OpenChosenDesign(long lCtrlId)
{
    CVEditorModelC* poModel = GetCVEModel();
    ConfigModelC* poConfig = poModel->GetConfigModel();
    // The job used for an earlier design is let go first; the measurement job is opened again when
    // no database is left after that.
    poConfig->m_oMeasJobHelper.Close();
    if (poConfig->m_oMeasJobHelper.GetDatabase() == nullptr)
    {
        poConfig->m_oMeasJobHelper.Open(ABL::JobHelperC::JUT_MeasJob);
    }
    if (!XMLManagerC::Instance()->Load())
    {
        return false;
    }
    // Needs the loaded design, so it stands after Load and before any screen that works with the
    // equations.
    poModel->CheckLoadedEquations();
    // The import branch does not show the menu here; OnImportClosed does that once the import has
    // ended.
    if (lCtrlId == CTL_NewAlignment && poConfig->m_nTask == TASK_Import)
    {
        OpenImport();
        SaveSettings();
        return true;
    }
    // Only a design from a file whose kind is neither 1 nor 2 is settled here. With kind 0 and one
    // bloss element the user is told and the kind becomes 2; a kind already set to road or rail is
    // kept, whatever the elements are.
    if (lCtrlId == CTL_RoadFileSelection && poConfig->m_nDesignKind != KIND_Road &&
        poConfig->m_nDesignKind != KIND_Rail && ContainsBlossElement(poModel->m_pCenterLine.get()))
    {
        ABL::MessageBoxC(3, MSG_BlossInRoad, APP_ID, TOK_BlossInRoad, GUI::MessageDialogC::BTN_Ok).Run();
        poConfig->m_nDesignKind = KIND_Rail;
        if (auto* poSelection = dynamic_cast<RoadFileSelectionControllerC*>(GetController(CTL_RoadFileSelection)))
        {
            // The file selection stays alive behind the menu and would otherwise go on showing the
            // kind from before the change.
            poSelection->RefreshDialog();
        }
    }
    ShowMenu();
    SaveSettings();
    return true;
}

// The common way back to the menu. It also lifts the lock that OnMenuCommand sets, so code that
// returns here after a refused or closed editor leaves the menu usable.
void CVEditorApplicationC::ShowMenu()
{
    GetCVEModel()->m_eDesignState = DES_Menu;
    m_bMenuEnabled = true;
    if (!SetActiveController(CTL_Menu, true))
    {
        UTL_ASSERT_TEXT("SetActiveDialog( DLG_Menu, true )");
    }
}

void CVEditorApplicationC::OnMenuClosed(long lExitCode)
{
    CVEditorModelC* poModel = GetCVEModel();
    poModel->GetConfigModel()->m_oMeasJobHelper.Close();
    if (lExitCode == EC_APP_END)
    {
        SaveSettings();
        Close(EC_APP_END);
        return;
    }
    // Leaving the menu goes back one step: to the file selection for an existing design, otherwise
    // to the task choice.
    if (poModel->GetConfigModel()->m_nTask == TASK_ExistingDesign)
    {
        OpenDesignScreen(CTL_RoadFileSelection);
        return;
    }
    EnsureAndActivateTasks();
}

void CVEditorApplicationC::OnMenuEntryChosen(long lEntry, long /*lArgument*/)
{
    OnMenuCommand(static_cast<short>(lEntry));
}

// Tells whether the elements can be edited as a list of intersection points, and shows the reason
// when they cannot. Horizontally only partial bloss elements are refused; vertically anything but
// lines, circular arcs and second-degree parabolas.
bool CVEditorApplicationC::IsListDesignPossible(short nEntry) const
{
    const GTK::GtkReference3DC* poCenterLine = GetCVEModel()->m_pCenterLine.get();
    // A missing center line or vertical alignment ends as a null pointer and so as a count of 0:
    // an empty design passes the check.
    const GTK::GtkReference2DC* poAlignment =
        poCenterLine == nullptr || nEntry == MenuC::ENTRY_Horizontal ? poCenterLine
                                                                     : poCenterLine->GetVerticalAlignment();
    const std::uint32_t nCount = poAlignment != nullptr ? poAlignment->GetSegmentCount() : 0;
    for (std::uint32_t i = 0; i < nCount; ++i)
    {
        const GMP::SegmentC* poElement = poAlignment->GetSegment(i);
        if (poElement == nullptr)
        {
            UTL_ASSERT_TEXT("false");
            break;
        }
        // Elements too short to show are passed over whatever their kind.
        if (poElement->GetLength() < MIN_ELEMENT_LENGTH)
        {
            continue;
        }
        const long lType = poElement->GetGeometryType();
        if (nEntry == MenuC::ENTRY_Horizontal)
        {
            const auto* poTransition = dynamic_cast<const GMP::TransitionCurveC*>(poElement);
            // An element that is no transition curve gets kind 0 and is judged by its geometry
            // type alone.
            const int nKind = poTransition != nullptr ? poTransition->GetTransitionKind() : 0;
            if (lType == GMP::GeometryBaseC::GT_BlossSegment &&
                (nKind == GMP::TransitionCurveC::ST_PartialEntry || nKind == GMP::TransitionCurveC::ST_PartialExit))
            {
                ABL::MessageBoxC(1, MSG_NoPIDesign, APP_ID, TOK_NoPIDesign, GUI::MessageDialogC::BTN_Ok).Run();
                return false;
            }
        }
        else if (lType != GMP::GeometryBaseC::GT_LineSegment && lType != GMP::GeometryBaseC::GT_CircularArcSegment &&
                 lType != GMP::GeometryBaseC::GT_Parabola2Segment)
        {
            ABL::MessageBoxC(1, MSG_NoPVIDesign, APP_ID, TOK_NoPVIDesign, GUI::MessageDialogC::BTN_Ok).Run();
            return false;
        }
    }
    return true;
}

// Opens the editor of a menu entry, creating its controller if there is none. Each early return
// goes through ShowMenu, because OnMenuCommand has locked the menu before calling this.
void CVEditorApplicationC::StartEditor(short nEntry, long lCtrlId)
{
    CVEditorModelC* poModel = GetCVEModel();
    const ConfigModelC* poConfig = poModel->GetConfigModel();
    const bool bPIDesign = (nEntry == MenuC::ENTRY_Horizontal && poConfig->m_bHzPIDesign) ||
                           (nEntry == MenuC::ENTRY_Vertical && poConfig->m_bVtPIDesign);
    // Checked before the controller is created, so a refusal leaves nothing to remove. The choice
    // between point list and elements is made separately for the two directions.
    if (bPIDesign && !IsListDesignPossible(nEntry))
    {
        ShowMenu();
        return;
    }
    if (GetController(lCtrlId) == nullptr)
    {
        GUI::ControllerC* poEditor = nEntry == MenuC::ENTRY_Equations    ? new EquationControllerC(poModel)
                                     : nEntry == MenuC::ENTRY_Conversion ? new ConversionControllerC(poModel)
                                                                          : CreateMenuEditor(nEntry, poModel, bPIDesign);
        if (poEditor == nullptr)
        {
            // No retry waits on an editor that cannot open.
            poModel->m_bRecheckPending = false;
            GUI::ShowInfoMessage(APP_ID, TOK_NoEditor);
            ShowMenu();
            return;
        }
        if (!AddController(lCtrlId, poEditor, false))
        {
            UTL_ASSERT_TEXT("AddController(lCtrlId, poEditor)");
            ShowMenu();
            return;
        }
    }
    if (!SetActiveController(lCtrlId, true))
    {
        UTL_ASSERT_TEXT("SetActiveController(lCtrlId, true)");
    }
    m_bMenuEnabled = true;
}

// The single entry for menu choices, whether they come from the user or from the retry after a
// failed check. Calls are ignored while the menu is locked and for numbers outside the table.
void CVEditorApplicationC::OnMenuCommand(short nEntry)
{
    CVEditorModelC* poModel = GetCVEModel();
    if (!m_bMenuEnabled || poModel == nullptr || nEntry < MenuC::ENTRY_Horizontal || nEntry > MenuC::ENTRY_Conversion)
    {
        return;
    }
    // Locked until the editor is open or the menu is shown again, so a second choice arriving in
    // between cannot start another editor.
    m_bMenuEnabled = false;
    const MenuEntryS& oEntry = MENU_ENTRIES[nEntry - 1];
    // Set before the editor is created, and kept while it is open: OnActiveControllerClosed later
    // uses it to tell why the equation controller was open.
    poModel->m_eDesignState = oEntry.nDesignState;
    if (oEntry.lCtrlId == CTL_Alignment && GetController(CTL_Alignment) != nullptr)
    {
        // The alignment editor of the other direction is never left behind.
        UTL_ASSERT_TEXT("false");
        RemoveController(CTL_Alignment);
    }
    // A new design whose start mode is conversion needs no conversion screen; it is converted
    // directly.
    if (nEntry == MenuC::ENTRY_Conversion && poModel->GetConfigModel()->m_nTask == TASK_NewDesign &&
        poModel->GetConfigModel()->m_nStartMode == START_Conversion)
    {
        ConvertAtOnce();
        return;
    }
    StartEditor(nEntry, oEntry.lCtrlId);
}

// Converts without a screen. Success stores the settings and ends the application; a failed check
// leads to the part at fault if the user wants to go there, and otherwise to the menu.
void CVEditorApplicationC::ConvertAtOnce()
{
    CVEditorModelC* poModel = GetCVEModel();
    if (poModel->ConvertToRoadJob())
    {
        SaveSettings();
        Close(EC_APP_END);
        return;
    }
    // Must come before OpenFailingPart, which goes through OnMenuCommand and would be ignored
    // while the menu is locked.
    m_bMenuEnabled = true;
    if (poModel->m_vCheckError.bCheckFailed && poModel->m_vCheckError.bGotoError)
    {
        OpenFailingPart();
        return;
    }
    poModel->m_vCheckError.bCheckFailed = false;
    ShowMenu();
}

// Opens the editor for the part that failed the check. The pending mark makes OnEditorClosed start
// the conversion again when that editor closes.
void CVEditorApplicationC::OpenFailingPart()
{
    CVEditorModelC* poModel = GetCVEModel();
    poModel->m_bRecheckPending = true;
    const int nKind = poModel->m_vCheckError.nReferenceKind;
    // REF_Vertical leads to the vertical alignment and REF_CenterLine to the horizontal one; every
    // other kind ends at the assignments.
    OnMenuCommand(nKind == CheckErrorS::REF_Vertical     ? MenuC::ENTRY_Vertical
                  : nKind == CheckErrorS::REF_CenterLine ? MenuC::ENTRY_Horizontal
                                                         : MenuC::ENTRY_Assignments);
}

// Removes the closed editor, so the next choice builds a new one from the current model, and then
// returns to the menu or carries on with a failed check.
void CVEditorApplicationC::OnEditorClosed(long lCtrlId, long lExitCode)
{
    CVEditorModelC* poModel = GetCVEModel();
    RemoveController(lCtrlId);
    if (lCtrlId == CTL_Conversion && lExitCode == GUI::EC_KEY_CONT && poModel->m_vCheckError.bGotoError)
    {
        // Shown first although another editor follows at once: this unlocks the menu, without
        // which OpenFailingPart would have no effect.
        ShowMenu();
        OpenFailingPart();
        return;
    }
    ShowMenu();
    // Closes the loop of a failed check: after a visit to the alignment or the assignments the
    // conversion entry is run again as if it had been chosen in the menu.
    if ((lCtrlId == CTL_Alignment || lCtrlId == CTL_Assignments) && poModel->m_bRecheckPending)
    {
        OnMenuCommand(MenuC::ENTRY_Conversion);
    }
}

void CVEditorApplicationC::OnModelEvent(long lEventId, long)
{
    if (lEventId == CVEditorModelC::EVT_ChooseStationRange)
    {
        OpenStationEquations();
    }
}

// Opens the equation controller on top of a running editor to choose a station range. The design
// state is left alone on purpose of the return: with DES_Templates still set, closing it leads
// back to the templates and not to the menu.
void CVEditorApplicationC::OpenStationEquations()
{
    CVEditorModelC* poModel = GetCVEModel();
    if (poModel == nullptr)
    {
        return;
    }
    if (GetController(CTL_Equation) == nullptr && !AddController(CTL_Equation, new EquationControllerC(poModel), false))
    {
        UTL_ASSERT_TEXT("AddController(CTL_Equation, new CVE::EquationControllerC(GetCVEModel()))");
        return;
    }
    // A repeated request while the equations are already showing keeps the id of the editor that
    // asked first.
    if (GetActiveControllerId() != CTL_Equation && GetActiveControllerId() != NO_CONTROLLER)
    {
        m_lBeforeRangeChoiceId = GetActiveControllerId();
    }
    if (!SetActiveController(CTL_Equation, true))
    {
        UTL_ASSERT_TEXT("SetActiveController(CTL_Equation, true)");
    }
}

// Opens the reference import with a model of its own, filled from the choices stored at the last
// import. The design itself is touched only in OnImportClosed.
void CVEditorApplicationC::OpenImport()
{
    const CVEditorModelC* poModel = GetCVEModel();
    if (poModel == nullptr || poModel->GetConfigModel() == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    const GUI::BusyScopeC oBusy(1);
    if (GetController(CTL_Import) == nullptr)
    {
        const ConfigModelC& oConfig = *poModel->GetConfigModel();
        auto* poImport = new GTK::GtkModelC();
        poImport->m_bAreasAsLines = false;
        poImport->m_bExclude3D = false;
        poImport->m_bExcludeAreas = false;
        poImport->m_bLinesArcsOnly = false;
        poImport->m_bShowNameLine = false;
        poImport->m_eDesignState = GTK::DES_Import;
        // Only built: the editor takes the reference into its design, no job keeps it.
        poImport->m_eJobUsage = ABL::JobHelperC::JUT_Undefined;
        poImport->m_nImportDataSource = oConfig.m_nExportFormat;
        poImport->m_nSavedImportDataSource = oConfig.m_nExportFormat;
        poImport->m_eDevice = static_cast<unsigned long>(oConfig.m_nExportDevice);
        // The four export texts hold job, alignment file, profile file and line name in this
        // order. OnImportClosed writes them back the same way, so a change here must be made there
        // too.
        poImport->m_strJobName = oConfig.m_strExport1;
        poImport->m_strAlignmentFileName = oConfig.m_strExport2;
        poImport->m_strProfileFileName = oConfig.m_strExport3;
        poImport->m_strLineName = oConfig.m_strExport4;
        if (!AddController(CTL_Import, new GTK::GtkImportReferenceControllerC(poImport), false))
        {
            UTL_ASSERT_TEXT("AddController(CTL_Import, pImportController)");
            return;
        }
    }
    if (!SetActiveController(CTL_Import, true))
    {
        UTL_ASSERT_TEXT("SetActiveController(CTL_Import, true)");
    }
}

// Takes the imported reference into the design and saves it. If the import was left in another
// way, or brought no reference, the design is unchanged and only the menu follows.
void CVEditorApplicationC::OnImportClosed(long lExitCode)
{
    CVEditorModelC* poModel = GetCVEModel();
    const auto* poImportController = dynamic_cast<const GTK::GtkImportReferenceControllerC*>(GetController(CTL_Import));
    GTK::GtkModelC* poImport = poImportController != nullptr ? poImportController->GetGtkModel() : nullptr;
    if (lExitCode == GUI::EC_KEY_CONT && poImport != nullptr && poImport->m_poReference != nullptr)
    {
        ConfigModelC& oConfig = *poModel->GetConfigModel();
        oConfig.m_nExportFormat = poImport->m_nImportDataSource;
        oConfig.m_nExportDevice = static_cast<short>(poImport->m_eDevice);
        oConfig.m_strExport1 = poImport->m_strJobName;
        oConfig.m_strExport2 = poImport->m_strAlignmentFileName;
        oConfig.m_strExport3 = poImport->m_strProfileFileName;
        oConfig.m_strExport4 = poImport->m_strLineName;
        // Stored before the copy, so the import choices are kept even if taking over the reference
        // fails.
        SaveSettings();
        if (poModel->m_pCenterLine == nullptr)
        {
            poModel->m_pCenterLine = std::make_unique<GTK::GtkReference3DC>(REF_CenterLine);
        }
        const StringC strName = poImport->m_poReference->GetName();
        const GUI::BusyScopeC oBusy(1);
        auto* poSource = dynamic_cast<const GTK::GtkReference2DC*>(poImport->m_poReference);
        if (poSource != nullptr && poModel->m_pCenterLine->CopyFromReference(poSource) == 0)
        {
            const GTK::GtkReference2DC* poVertical = poModel->m_pCenterLine->GetVerticalAlignment();
            // Elements in either direction are enough to end the state of a new design; an import
            // that brings none leaves the mark as it was.
            if (poModel->m_pCenterLine->GetSegmentCount() != 0 ||
                (poVertical != nullptr && poVertical->GetSegmentCount() != 0))
            {
                poModel->m_bNewDesign = false;
            }
            poModel->m_dHzStartChainage = poModel->m_pCenterLine->GetStartChainage();
            // Without a vertical alignment there is no chainage to take over, and the vertical
            // start falls back to 0.0.
            poModel->m_dVtStartChainage = poVertical != nullptr ? poVertical->GetStartChainage() : 0.0;
        }
        else
        {
            UTL_ASSERT_TEXT("false");
            // From here on null marks a failed copy. It keeps the save from running and separates
            // this case, which needs the message below, from a failed save.
            poSource = nullptr;
        }
        // A save that fails says so itself.
        if (poSource != nullptr && XMLManagerC::Instance()->Save())
        {
            ABL::MessageBoxC oDone(3, MSG_Imported, APP_ID, TOK_Imported, GUI::MessageDialogC::BTN_Ok);
            oDone.AddArgument(strName);
            oDone.Run();
        }
        else if (poSource == nullptr)
        {
            ABL::MessageBoxC oFailed(0, MSG_SaveFailed, APP_ID, TOK_SaveFailed, GUI::MessageDialogC::BTN_Ok);
            oFailed.AddArgument(strName);
            oFailed.Run();
        }
    }
    // Comes last because the import model and its reference were reached through this controller
    // and are used up to this point.
    RemoveController(CTL_Import);
    ShowMenu();
}

// Decides what follows when a controller closes. The exit code for ending the application is
// handled before the ids, so it works the same from every screen.
void CVEditorApplicationC::OnActiveControllerClosed(long lCtrlId, long lExitCode)
{
    if (lExitCode == EC_APP_END)
    {
        SaveSettings();
        Close(EC_APP_END);
        return;
    }
    if (GetCVEModel() == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    switch (lCtrlId)
    {
    case CTL_Menu: OnMenuClosed(lExitCode); break;
    case CTL_Config:
        if (!SetActiveController(m_lBeforeConfigId, true))
        {
            UTL_ASSERT_TEXT("SetActiveController(m_lBeforeConfigId, true)");
        }
        break;
    case CTL_Tasks: OnTasksClosed(lExitCode); break;
    case CTL_NewAlignment:
    case CTL_RoadFileSelection:
        // Only the continue key loads the design. When loading fails, the same screen is activated
        // again, with its controller still in place.
        if (lExitCode == GUI::EC_KEY_CONT)
        {
            if (!OpenChosenDesign(lCtrlId))
            {
                SetActiveController(lCtrlId, true);
            }
            break;
        }
        // Going back discards the file selection, so the next visit builds it anew; the project
        // screen's controller is kept.
        if (lCtrlId == CTL_RoadFileSelection)
        {
            RemoveController(CTL_RoadFileSelection);
        }
        GetCVEModel()->m_bNewDesign = false;
        EnsureAndActivateTasks();
        break;
    case CTL_Import: OnImportClosed(lExitCode); break;
    case CTL_Equation:
        // The equation controller serves two purposes. In the state DES_Equations it was opened
        // from the menu and closes like any other editor; in any other state it was opened for a
        // station range.
        if (GetCVEModel()->m_eDesignState != DES_Equations)
        {
            // A station range was chosen: the editor that asked goes on with it.
            RemoveController(CTL_Equation);
            if (!SetActiveController(m_lBeforeRangeChoiceId, true))
            {
                UTL_ASSERT_TEXT("SetActiveController(m_lBeforeRangeChoiceId, true)");
            }
            break;
        }
        OnEditorClosed(lCtrlId, lExitCode);
        break;
    case CTL_Alignment:
    case CTL_Templates:
    case CTL_Assignments:
    case CTL_Conversion: OnEditorClosed(lCtrlId, lExitCode); break;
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

// Entry function that creates the application and its execute tester and hands both to the
// framework. If the memory for one of these two objects cannot be had, RunApplication receives a
// null pointer for it and no exception is thrown for that allocation.
int Start10120(int nArg1, int nArg2)
{
    GUI::ApplicationC* poApplication = new (std::nothrow) CVE::CVEditorApplicationC();
    UTL::ExecuteTesterI* poTester = new (std::nothrow) ABL::DefaultExecuteTesterC();
    return ABL::RunApplication(poApplication, poTester, CVE::CVEditorApplicationC::APP_ID, nArg1, nArg2);
}
