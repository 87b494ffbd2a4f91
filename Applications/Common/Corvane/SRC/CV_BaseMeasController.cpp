/*
 * Drives the measuring panel for staking or checking a road: builds its tabbed pages, answers keys
 * and notifications, and keeps the reference point and distance beep current. Setup must create
 * the tabbed dialog before pages are added; activation then stores the job record, starts position
 * updates and fills the reference. Observers gathered in one block turn notifications into member
 * calls, which recompute the active set-out method or adjust the beep. Opening the configuration
 * or extras menu stops position updates, and OnActiveControllerClosed restarts them. Models and
 * method are fetched from the shared ConfigContainerC when needed and may be null.
 */
#include "CV_BaseMeasController.h"

#include "ABL/AppConfigLogC.h"
#include "ABL/AppConfigLogPageC.h"
#include "ABL/AppSystemInfoC.h"
#include "ABL/CommandFactoryContainerC.h"
#include "ABL/DataManagementPointCtrlC.h"
#include "ABL/DBCommonFunctionsC.h"
#include "ABL/DisplayMaskDialogC.h"
#include "ABL/ReportDbError.h"
#include "ABL/SetupStateC.h"
#include "ABL/SurveyModelC.h"
#include "ABL/SystemStateC.h"
#include "ABL/SystemInfoObjectC.h"
#include "TmqDataBase/DbTransactionGuardC.h"
#include "CVT/ConverterC.h"
#include "CVT/ErrorC.h"
#include "CV_ApiGeneralRoutines.h"
#include "CV_ConfigContainer.h"
#include "CV_ConfigI.h"
#include "CV_ExtraMenuCommandFactory.h"
#include "CV_ExtraMenuCommandTable.h"
#include "CV_ExtrasMenuController.h"
#include "CV_JobSelectionInfo.h"
#include "CV_Layer.h"
#include "CV_ModelManager.h"
#include "CV_MeasPageRoutines.h"
#include "CV_ObjectWizardModel.h"
#include "CV_RoadConfigModel.h"
#include "CV_RoadModel.h"
#include "CV_RoadTabbedDialog.h"
#include "CV_SetoutCodes.h"
#include "CV_SetoutMethod.h"
#include "CV_SetoutModel.h"
#include "CV_SetoutValueItems.h"
#include "CV_RoadGeneralMeasDialog.h"
#include "CV_RoadInfoMeasDialog.h"
#include "CV_RoadMapMeasController.h"
#include "CV_RoadOffsetsMeasDialog.h"
#include "CV_RoadStakeMeasDialog.h"
#include "ABL/CommandFactoryI.h"
#include "GUI/AppC.h"
#include "GUI/AppManagerC.h"
#include "GUI/ComboLineStringInputC.h"
#include "GUI/FormatValue.h"
#include "GUI/TabbedDialogC.h"
#include "KRT/LayerC.h"
#include "ODM/DbApplicationC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbErrorC.h"
#include "UTL/Report.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace CV
{
namespace
{
// OnSetoutModelChanged reacts to this code alone; other notifications from the set-out model leave
// the beep as it is.
constexpr long EVT_ALL_ITEMS = 5001;
// The three reference items are filled by UpdateLastPointReference and UpdateKnownPointReference
// and cleared together by ResetReference.
constexpr long ITEM_REF_EAST = 85;
constexpr long ITEM_REF_NORTH = 86;
constexpr long ITEM_REF_HEIGHT = 87;
// GetBeepPercent takes this item as the distance when the configured beep distance type is 0.
constexpr long ITEM_HEIGHT_DIFFERENCE = 6;
// The defined coordinates and the actual ones below are the two ends of the distance that
// GetBeepPercent measures for types 1 and 2.
constexpr long ITEM_DEF_EAST = 80;
constexpr long ITEM_DEF_NORTH = 81;
constexpr long ITEM_DEF_HEIGHT = 82;
constexpr long ITEM_ACT_EAST = 96;
constexpr long ITEM_ACT_NORTH = 97;
constexpr long ITEM_ACT_HEIGHT = 98;
constexpr unsigned long TOK_K_CONF = 5116;
// This caption also serves as state: OnShiftF2Pressed compares the key's label with it to decide
// what the key does, so setter and test must load the same token in the same way.
constexpr unsigned long TOK_K_CONF_AVERAGING = 6083;
constexpr unsigned long TOK_K_EXTRAS = 193;
constexpr unsigned long TOK_K_CHAINAGE_DOWN = 382;
constexpr unsigned long TOK_K_CHAINAGE_UP = 863;
constexpr unsigned long TOK_OTHER_SCOPE = 367;
constexpr unsigned long TOK_DEFINED_CHAINAGE = 194;
constexpr unsigned long TOK_MAP = 21;
constexpr unsigned long TOK_PICK_REF_PEG = 195;
constexpr unsigned long TOK_PICK_SURFACE_PEG = 543;
constexpr long PANEL_MEASURING = 9;
constexpr const char* BEEP_SOUND = "Reverse_Beep";

ConfigContainerC* Container()
{
    return ConfigContainerC::Instance();
}

// Loads from the application's own text table, while StringC(0, token) elsewhere reads table 0;
// the two are not interchangeable for one token number. A failed load is not reported here.
StringC Text(unsigned long ulToken)
{
    StringC strText;
    strText.LoadTxt(ODM::DbApplicationC::AT_Corvane, ulToken);
    return strText;
}

GUI::FKeyDef KeyDef(const StringC& strCaption, GUI::FunctionKeyEventI* poReceiver, bool bEnabled = true)
{
    GUI::FKeyDef oKey;
    oKey.strLable = strCaption;
    oKey.bEnabled = bEnabled;
    oKey.poReceiver = poReceiver;
    return oKey;
}

// The orientation item that applies to the reference point: the total station's while
// the system measures with one.
long OrientationItemForReference()
{
    return ABL::SystemStateC::Instance()->GetMeasSensor() == ABL::SystemStateC::SENSOR_TPS
               ? RoadConfigModelC::MI_nTPSOrientateType
               : RoadConfigModelC::MI_nGPSOrientateType;
}

// Commands announced by the framework application: an extras command run from elsewhere
// refreshes the controller as the end of the extras menu on its blank entry does, without
// running anything.
void OnApplicationCommand(BaseMeasControllerCommandC& oCommand, long lCode, long)
{
    // The unsigned cast makes one comparison test both ends of the range 5000 to 5099. Code 5099
    // gives 99 and passes; code 4999 gives -1, which becomes a huge unsigned number and is turned
    // down.
    if (static_cast<unsigned long>(lCode - 5000) <= 99)
    {
        // Takes the same path as a closing extras menu: OnActiveControllerClosed is entered with
        // the extras id, and RunExtrasCommand returns at once on this exit code.
        oCommand.Execute(BaseMeasControllerC::CTL_ID_EXTRAS, CMD_ID_DO_NOTHING);
    }
}

// An observer that hands what it hears, with the controller's command object, to a plain
// function.
class StaticCommandObserverC : public OBS::CommandC
{
public:
    using CallbackT = void (*)(BaseMeasControllerCommandC&, long, long);
    // Keeps a reference to the command object, not a copy, so that object must outlive the
    // observer. ObserverBlockS ensures this by declaring the command first.
    StaticCommandObserverC(CallbackT fnCallback, BaseMeasControllerCommandC& oCommand)
        : m_fnCallback(fnCallback), m_oCommand(oCommand)
    {
    }
    void Execute(long lEventId, long lArgument) override { m_fnCallback(m_oCommand, lEventId, lArgument); }

private:
    CallbackT m_fnCallback;
    BaseMeasControllerCommandC& m_oCommand;
};

// Gates the peg pick steps: EnterSlopePickMode and CancelSlopePickMode do nothing for methods
// outside this set, whatever the pick flags say.
bool IsSlopeTypeMethod(long lMethodId)
{
    return IsMethodIn(lMethodId, SLOPE_METHODS);
}

// Clears all three items together, so that a new plan position is never combined with the height
// of an earlier reference point.
void ResetReference(SetoutModelC& oSetoutModel)
{
    oSetoutModel.ResetItem(ITEM_REF_EAST);
    oSetoutModel.ResetItem(ITEM_REF_NORTH);
    oSetoutModel.ResetItem(ITEM_REF_HEIGHT);
}
} // namespace

// One subject shared by all callers, created on first use and living until the program ends. It
// therefore outlives each controller, and a listener can attach before any controller exists.
OBS::SubjectC& GetDefinedChainageSubject()
{
    static OBS::SubjectC s_oSubject;
    return s_oSubject;
}

// The controller's observers, each delivering to one virtual operation.
struct BaseMeasControllerC::ObserverBlockS
{
    // Handing oCommand to the application observer here is sound because members are built in
    // declaration order, and oCommand is declared before it.
    explicit ObserverBlockS(BaseMeasControllerC* poController)
        : oCommand(poController), oConfigObserver(poController, &BaseMeasControllerC::OnConfigNotify),
          oGeneralPageObserver(poController, &BaseMeasControllerC::OnGeneralPageEvent),
          oApplicationCommandObserver(&OnApplicationCommand, oCommand),
          oStationObserver(poController, &BaseMeasControllerC::OnStationChanged),
          oSetoutModelObserver(poController, &BaseMeasControllerC::OnSetoutModelChanged),
          oSurveyObserver(poController, &BaseMeasControllerC::OnSurveyEvent)
    {
    }

    // Must stay the first member: oApplicationCommandObserver refers to it, and members are
    // destroyed in reverse order, so the command is still there when that observer goes.
    BaseMeasControllerCommandC oCommand;
    OBS::MemberCommandC<BaseMeasControllerC> oConfigObserver;
    OBS::MemberCommandC<BaseMeasControllerC> oGeneralPageObserver;
    StaticCommandObserverC oApplicationCommandObserver;
    OBS::MemberCommandC<BaseMeasControllerC> oStationObserver;
    OBS::MemberCommandC<BaseMeasControllerC> oSetoutModelObserver;
    OBS::MemberCommandC<BaseMeasControllerC> oSurveyObserver;
    // Interval of the beep now sounding, or -1 while it is silent. PlayBeep uses it both to skip
    // small changes and to know whether there is a sound to stop.
    short nLastBeepInterval = -1;
    OBS::SubjectC oBlockSubject;
    std::unique_ptr<ABL::SystemInfoObjectC> poSystemInfo;
};

// Hands the end of a sub-controller back to its parent. OnApplicationCommand calls it too, so an
// extras id here does not prove that the extras menu was open.
void BaseMeasControllerCommandC::Execute(long lCtrlId, long lExitCode)
{
    m_poController->OnActiveControllerClosed(lCtrlId, lExitCode);
}

// Builds the observer block before anything is attached, since each Attach below needs an observer
// that already exists.
BaseMeasControllerC::BaseMeasControllerC() : m_poBlock(std::make_unique<ObserverBlockS>(this))
{
    GUI::AppManagerC::Instance().GetCommandSubject().Attach(&m_poBlock->oApplicationCommandObserver);
    // Observes the set-out model that is active at construction. With no model at this point the
    // observer stays unattached, and no later step in this code attaches it.
    if (SetoutModelC* poSetoutModel = Container()->GetActiveSetoutModel())
    {
        poSetoutModel->GetNotifier().Attach(&m_poBlock->oSetoutModelObserver);
    }
}

BaseMeasControllerC::~BaseMeasControllerC()
{
    // Stops a beep that may still be sounding and switches the measurement signal back on. The
    // block is still alive here, because members are destroyed after the destructor's body.
    PlayBeep(false, 0);
}

void BaseMeasControllerC::Execute(long lEventId, long lArgument)
{
    // The scope record's notifications and the controller's command share the invoker.
    SelectScopeTabbedControllerC::Execute(lEventId, lArgument);
}

short BaseMeasControllerC::GetLastBeepInterval() const
{
    return m_poBlock->nLastBeepInterval;
}

// Index is 1-based. An index outside the table gives page id 0 and an empty title, which AddPages
// takes as the end of the list, so 0 must not become a real page id.
void BaseMeasControllerC::GetPageInfo(short nIndex, long& lPageId, StringC& strTitle)
{
    static constexpr struct
    {
        long lPageId;
        unsigned long ulToken;
    } STAKE_PAGES[] = {{PAGE_General, 112}, {PAGE_Offsets, 641}, {PAGE_StakeStringline, 862}, {PAGE_Info, 128}},
      CHECK_PAGES[] = {{PAGE_General, 112}, {PAGE_Offsets, 641}, {PAGE_Info, 128}};
    // The check mode has no stringline page, so the same index can mean different pages: index 3
    // is the stringline page when staking but the info page when checking, and index 4 exists only
    // when staking.
    const bool bCheck = Container()->IsCheckSetoutActive();
    const size_t nCount = bCheck ? std::size(CHECK_PAGES) : std::size(STAKE_PAGES);
    lPageId = 0;
    strTitle.Empty();
    if (nIndex < 1 || static_cast<size_t>(nIndex) > nCount)
    {
        return;
    }
    const auto& oPage = bCheck ? CHECK_PAGES[nIndex - 1] : STAKE_PAGES[nIndex - 1];
    lPageId = oPage.lPageId;
    // A title that cannot be loaded is reported, yet the page id stays set, so the page is still
    // added.
    if (!strTitle.LoadTxt(ODM::DbApplicationC::AT_Corvane, oPage.ulToken))
    {
        UTL_ASSERT_TEXT("strTabTitle.LoadTxt(ODM::DbApplicationC::AT_Corvane, TT_CV_GENERAL_TOK)");
    }
}

// The caller owns the returned dialog until it is handed to the tabbed dialog; AddPages deletes it
// itself when it cannot add it. Unknown ids give null.
GUI::BaseDialogC* BaseMeasControllerC::CreatePageDialog(long lPageId)
{
    switch (lPageId)
    {
    case PAGE_General: return new RoadGeneralMeasDialogC();
    case PAGE_Offsets: return new RoadOffsetsMeasDialogC();
    case PAGE_StakeStringline: return new RoadStakeMeasDialogC();
    case PAGE_Info: return new RoadInfoMeasDialogC();
    default: return nullptr;
    }
}

GUI::ControllerC* BaseMeasControllerC::CreateMapController()
{
    return new RoadMapMeasControllerC(JobSelectionInfoC::Instance()->GetAlignJobDatabase());
}

// Besides the first set-up, CancelSlopePickMode calls this to undo the locked keys: KeyDef enables
// a key by default, so defining the keys again also releases them.
void BaseMeasControllerC::SetFunctionKeys()
{
    SetFunctionKey(GUI::FKEY_SHIFT_F2, KeyDef(StringC(0, TOK_K_CONF), this));
    SetFunctionKey(GUI::FKEY_SHIFT_F5, KeyDef(Text(TOK_K_EXTRAS), this));
    // Chainage stepping belongs to staking; in check mode F4 and F5 are not defined here, and
    // EnterSlopePickMode leaves them out in the same way.
    if (!Container()->IsCheckSetoutActive())
    {
        SetFunctionKey(GUI::FKEY_F4, KeyDef(Text(TOK_K_CHAINAGE_DOWN), this));
        SetFunctionKey(GUI::FKEY_F5, KeyDef(Text(TOK_K_CHAINAGE_UP), this));
    }
}

void BaseMeasControllerC::AddPages()
{
    GUI::TabbedDialogC* poTabbed = GetTabbedDialog();
    poTabbed->SetTitle(GetPanelTitle(PANEL_MEASURING));
    // Has no upper bound of its own and ends at the first index for which GetPageInfo gives id 0.
    // The continue statements below still advance the index, so one failed page does not stop the
    // rest.
    for (short nIndex = 1;; ++nIndex)
    {
        long lPageId = 0;
        StringC strTitle;
        GetPageInfo(nIndex, lPageId, strTitle);
        if (lPageId == 0)
        {
            break;
        }
        GUI::BaseDialogC* poDialog = CreatePageDialog(lPageId);
        if (poDialog == nullptr)
        {
            UTL_ASSERT_TEXT("0 != poDlg");
            continue;
        }
        poDialog->SetDialogNumber(lPageId);
        // The id is looked up before adding, because GetDialogForPage finds pages by id and two
        // pages with one id could not be told apart. The rejected dialog was never handed over and
        // is deleted here.
        if (poTabbed->FindPage(lPageId) != nullptr)
        {
            UTL_ASSERT_TEXT("false");
            UTL_LOG(UTL::LOG_Error, "Dialog not added; dialog with given id already exists\n");
            delete poDialog;
            continue;
        }
        poTabbed->AddPage(poDialog, strTitle);
    }
    if (GUI::ControllerC* poMap = CreateMapController())
    {
        AddPage(poMap, Text(TOK_MAP));
    }
    // The mask page has to be added last, after the numbered pages and the map:
    // RebuildDisplayMaskPage looks for it in the last position only. The test is also needed
    // because AddDisplayMaskPage uses the configuration model without checking it.
    if (Container()->GetActiveRoadConfigModel() != nullptr)
    {
        AddDisplayMaskPage(false);
    }
}

// Returns true when a mask page is present afterwards, whether added now or found already there,
// and false when masks are switched off, the set has no name, the name is unknown or there is no
// survey model. The caller must make sure that a configuration model exists.
bool BaseMeasControllerC::AddDisplayMaskPage(bool bRebuild)
{
    RoadConfigModelC* poRoadCfgModel = Container()->GetActiveRoadConfigModel();
    bool bShow = false;
    poRoadCfgModel->GetItemVal(RoadConfigModelC::MI_bShowDisplayMask, bShow);
    const StringC strMask = poRoadCfgModel->GetConfigSetName();
    if (!bShow || strMask.IsEmpty())
    {
        return false;
    }
    // The configuration set's name must match a display mask exactly. The dialog gets the
    // position, not the name: a match with the third mask in the list passes 2.
    const std::vector<StringC>& vstrMasks = ABL::SystemStateC::Instance()->GetDisplayMasks();
    const auto it = std::find(vstrMasks.begin(), vstrMasks.end(), strMask);
    ABL::SurveyModelC* poSurveyModel = GetSurveyModel();
    if (it == vstrMasks.end() || poSurveyModel == nullptr)
    {
        return false;
    }
    auto* poDialog = new ABL::DisplayMaskDialogC(static_cast<short>(it - vstrMasks.begin()), poSurveyModel);
    poDialog->SetDialogNumber(PAGE_DisplayMask);
    GUI::TabbedDialogC* poTabbed = GetTabbedDialog();
    // The page already there is kept and the new dialog deleted, since the tabbed dialog never
    // took it over. The error goes to the log only on the first build; the assertion is raised in
    // both cases.
    if (poTabbed->FindPage(PAGE_DisplayMask) != nullptr)
    {
        UTL_ASSERT_TEXT("false");
        if (!bRebuild)
        {
            UTL_LOG(UTL::LOG_Error, "Dialog not added; dialog with given id already exists\n");
        }
        delete poDialog;
        return true;
    }
    poTabbed->AddPage(poDialog, strMask);
    return true;
}

// Replaces the mask page after a change of configuration by removing the old page, if there is
// one, and letting AddDisplayMaskPage decide whether a new one is wanted. If it is not, the panel
// is left without a mask page.
void BaseMeasControllerC::RebuildDisplayMaskPage()
{
    GUI::TabbedDialogC* poTabbed = GetTabbedDialog();
    if (poTabbed == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // Hides the moment between removal and adding. The early return stands before this call, so
    // each path that suspends the redraw also reaches the call that resumes it.
    poTabbed->SuspendRedraw(true);
    // Remembered before the removal, as removing a page can change the active one. The rebuilt
    // page goes back to the same last position, so the index is right even when the mask page
    // itself was active.
    const short nActive = poTabbed->GetActivePageIndex();
    const short nLast = static_cast<short>(poTabbed->GetPageCount() - 1);
    const GUI::BaseDialogC* poLast = poTabbed->GetPage(nLast);
    if (poLast == nullptr)
    {
        UTL_ASSERT_TEXT("0 != poDlg");
    }
    else if (poLast->GetDialogNumber() == PAGE_DisplayMask)
    {
        // The tabbed dialog deletes the page it removes.
        if (!poTabbed->RemovePage(nLast))
        {
            UTL_ASSERT_TEXT("poTabbedDialog->RemovePage(poTabbedDialog->GetPageCount() - 1)");
        }
        // Taking the page out of the tabs may leave its entry among the controller's dialogs; it
        // is dropped too, so that no lookup returns a page that has been deleted.
        if (GetDialog(PAGE_DisplayMask) != nullptr)
        {
            RemoveDialog(PAGE_DisplayMask);
        }
    }
    if (GetSurveyModel() != nullptr && Container()->GetActiveRoadConfigModel() != nullptr && AddDisplayMaskPage(true))
    {
        poTabbed->SetActivePage(nActive);
    }
    poTabbed->SuspendRedraw(false);
}

// The order matters. Defaults are loaded and the model is set before any page exists, the tabbed
// dialog is installed before AddPages and SetFunctionKeys use it, and the set-out method is
// activated after the pages are in place. The base class set-up comes last.
void BaseMeasControllerC::Setup()
{
    SetoutModelC* poSetoutModel = Container()->GetActiveSetoutModel();
    if (poSetoutModel == nullptr)
    {
        UTL_ASSERT_TEXT("0 != poSetoutModel");
    }
    else
    {
        poSetoutModel->LoadApplDefaults();
    }
    if (!SetModel(ModelManagerC::Instance()->GetModel(MODEL_Road)))
    {
        UTL_ASSERT_TEXT("SetModel(ModelManagerC::Instance()->GetModel(MODEL_Road))");
    }
    // From here GetTabbedDialog returns this dialog. AddPages uses that result without a null
    // check, so it must not run earlier.
    auto* poTabbed = new RoadTabbedDialogC(GetSurveyModel());
    SetTabbedDialog(poTabbed);
    if (RoadConfigModelC* poRoadCfgModel = Container()->GetActiveRoadConfigModel())
    {
        if (OBS::SubjectC* poSubject = poRoadCfgModel->GetSubject())
        {
            poSubject->Attach(&m_poBlock->oConfigObserver);
        }
    }
    if (OBS::SubjectC* poSurveySubject = GetSurveySubject())
    {
        poSurveySubject->Attach(&m_poBlock->oSurveyObserver);
    }
    poTabbed->GetSubject().Attach(&m_poBlock->oStationObserver);
    AddPages();
    SetFunctionKeys();
    // A method that refuses to activate is reported but does not stop the set-up.
    if (SetoutMethodI* poMethod = Container()->GetActiveSetoutMethod(); poMethod != nullptr && !poMethod->Activate())
    {
        UTL_ASSERT_TEXT("poSetoutMethod->Activate()");
    }
    if (ABL::SurveyModelC* poSurveyModel = GetSurveyModel())
    {
        m_poBlock->poSystemInfo.reset(
            ABL::AppSystemInfoC::Instance()->CreateInfoObject(ABL::SystemInfoObjectC::REQ_SurveyModelInfo, poSurveyModel));
    }
    SelectScopeTabbedControllerC::Setup();
}

// Accepts only a road model, and only while a survey model exists; otherwise it returns false and
// the current model stays. If the road model refuses the survey model, this is reported and the
// road model is installed all the same.
bool BaseMeasControllerC::SetModel(GUI::ModelC* poModel)
{
    auto* poRoadModel = dynamic_cast<RoadModelC*>(poModel);
    ABL::SurveyModelC* poSurveyModel = GetSurveyModel();
    if (poRoadModel == nullptr || poSurveyModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    if (!poRoadModel->SetSurveyModel(poSurveyModel))
    {
        UTL_ASSERT_TEXT("poRoadModel->SetSurveyModel(poSurveyModel)");
    }
    return GUI::ModelHandlerC::SetModel(poModel);
}

// Gives null both without a tabbed dialog and without such a page. Callers pass the result
// straight to dynamic_cast, which yields null for null, so their single check covers a wrong
// dialog type as well.
GUI::BaseDialogC* BaseMeasControllerC::GetDialogForPage(long lPageId) const
{
    GUI::TabbedDialogC* poTabbed = GetTabbedDialog();
    return poTabbed == nullptr ? nullptr : poTabbed->FindPage(lPageId);
}

void BaseMeasControllerC::StoreJobRecord()
{
    SetoutModelC* poSetoutModel = Container()->GetActiveSetoutModel();
    // The number of database errors reported so far. If it is unchanged at the end, the failure
    // was a silent one and the assertion below makes it known; if it rose, the user has already
    // been told.
    const unsigned long ulReported = ABL::GetDbErrorReportCount();
    try
    {
        // The application's record and its header go into the job together: a kill or a
        // refused store between the two leaves neither, not a record without its header.
        ABL::DbTransactionC oTransaction(1, 0);
        InitJobRecord();
        // Without a set-out model there are no settings to store, and the record alone is
        // committed. With one, a refusal leaves the block without Commit, so the record is not
        // kept either.
        if (poSetoutModel == nullptr || poSetoutModel->StoreApplSettings())
        {
            oTransaction.Commit();
            return;
        }
    }
    catch (const ODM::DbErrorC& oError)
    {
        ABL::ReportDbError(oError, true);
    }
    // A job that refused the settings (a full medium) has shown the job's error already.
    if (ABL::GetDbErrorReportCount() == ulReported)
    {
        UTL_ASSERT_TEXT("poSetoutModel->StoreApplSettings()");
    }
    // Reached on each path that did not commit. The job record held in memory must go too, or
    // later code would refer to a record that is not in the job.
    ClearJobRecord();
}

// Also called by OnActiveControllerClosed when a sub-controller ends while this controller is
// active, so it can run several times between Setup and the final deactivation.
void BaseMeasControllerC::OnControllerActivated()
{
    StoreJobRecord();
    auto* poRoadModel = dynamic_cast<RoadModelC*>(GetModel());
    if (poRoadModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    poRoadModel->StartPositionUpdates();
    if (auto* poGeneral = dynamic_cast<GeneralMeasDialogC*>(GetDialogForPage(PAGE_General)))
    {
        if (OBS::SubjectC* poSubject = poGeneral->GetSubject())
        {
            poSubject->Attach(&m_poBlock->oGeneralPageObserver);
        }
        else
        {
            UTL_ASSERT_TEXT("0 != poDlg->GetSubject()");
        }
    }
    // This order is needed. UpdateKnownPointReference clears the reference first and fills it only
    // for known-point orientation; UpdateLastPointReference then leaves it alone unless last-point
    // orientation is set. The other way round, the clearing would wipe a last point just entered.
    UpdateKnownPointReference();
    UpdateLastPointReference();
    SelectScopeTabbedControllerC::OnControllerActivated();
}

void BaseMeasControllerC::OnControllerDeactivated(long lExitCode)
{
    RoadConfigModelC* poRoadCfgModel = Container()->GetActiveRoadConfigModel();
    if (poRoadCfgModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // Page events are heard only while the controller is active; OnControllerActivated attaches
    // this observer again.
    m_poBlock->oGeneralPageObserver.DetachAll();
    PlayBeep(false, 0);
    if (SetoutMethodI* poMethod = Container()->GetActiveSetoutMethod())
    {
        poMethod->Deactivate();
    }
    SelectScopeTabbedControllerC::OnControllerDeactivated(lExitCode);
    if (ObjectWizardModelC* poObjWizModel = Container()->GetActiveObjectWizardModel())
    {
        poObjWizModel->StoreSetoutValues();
    }
    else
    {
        UTL_ASSERT_TEXT("0 != poObjWizModel");
    }
    SetoutModelC* poSetoutModel = Container()->GetActiveSetoutModel();
    if (poSetoutModel == nullptr)
    {
        UTL_ASSERT_TEXT("0 != poSetoutModel");
        return;
    }
    // The object wizard's set-out values are stored before the application defaults, and the
    // defaults before the configuration is logged.
    poSetoutModel->SaveApplDefaults();
    { ABL::AppConfigLogPageC oLogPage(poRoadCfgModel); }
    // Runs after the log page object of the line before has been built and destroyed again; its
    // own braces end its life there.
    ABL::AppConfigLogC::Log(poRoadCfgModel, JobSelectionInfoC::Instance()->GetMeasJobDatabase(), poSetoutModel->GetJobRecord());
}

// Moves the defined chainage one step by way of the active method, recomputes, and shows the
// result in the message line. If the chainage is not valid or the method refuses the step, nothing
// is shown.
void BaseMeasControllerC::StepChainage(bool bUp)
{
    if (Container()->IsCheckSetoutActive())
    {
        UTL_ASSERT_TEXT("!ConfigContainerC::Instance()->IsCheckSetoutActive()");
    }
    GUI::TabbedDialogC* poTabbed = GetTabbedDialog();
    SetoutMethodI* poMethod = Container()->GetActiveSetoutMethod();
    SetoutModelC* poSetoutModel = Container()->GetActiveSetoutModel();
    ObjectWizardModelC* poObjWizModel = Container()->GetActiveObjectWizardModel();
    if (poTabbed == nullptr || poMethod == nullptr || poSetoutModel == nullptr || poObjWizModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // Kept for comparison after the step, since the method changes the model's chainage itself and
    // does not return the new one.
    const KRT::ChainageC oBefore = poSetoutModel->GetChainage(MVI_DefSta);
    if (!oBefore.IsValid())
    {
        return;
    }
    if (!(bUp ? poMethod->StepChainageUp() : poMethod->StepChainageDown()))
    {
        return;
    }
    poMethod->OnCommand(CMD_RECOMPUTE, 0);
    const KRT::ChainageC oAfter = poSetoutModel->GetChainage(MVI_DefSta);
    // A step can lead into another scope, where a bare chainage would mislead because it belongs
    // to a different stretch. The message then names the change of scope instead of a value.
    if (oAfter.GetScopeId() != oBefore.GetScopeId())
    {
        poTabbed->SetMessageLine(Text(TOK_OTHER_SCOPE));
        return;
    }
    const double dChainStart = GetSelectedLayerStart(*poObjWizModel);
    // The model's chainage is turned back into the value to be shown, with the start of the
    // selected layer as its base, and only then formatted.
    const KRT::ValueC oShown = UnscaleChainage(oAfter.GetValue(), KRT::ValueC(dChainStart));
    poTabbed->SetMessageLine(Text(TOK_DEFINED_CHAINAGE) + StringC(L" ") + GUI::FormatChainage(oShown.GetDbl(), 0));
}

void BaseMeasControllerC::OnShiftF2Pressed()
{
    GUI::FKeyDef oKey;
    // The label is compared only if the key could be fetched, because oKey holds nothing useful
    // otherwise.
    const bool bAveragingCaption = GetFunctionKey(GUI::FKEY_SHIFT_F2, oKey) && oKey.strLable == StringC(0, TOK_K_CONF_AVERAGING);
    // Averaging starts only when the mode is below 2 and the key does not carry the averaging
    // caption. Either one alone sends the key to the configuration: after a short averaging,
    // OnActiveControllerClosed sets both, and the next press opens the configuration.
    if (GetAveragingMode() < 2 && !bAveragingCaption)
    {
        StartPointAveraging();
        return;
    }
    auto* poRoadModel = dynamic_cast<RoadModelC*>(GetModel());
    if (poRoadModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    poRoadModel->StopPositionUpdates();
    ConfigI* poConfig = Container()->GetActiveConfig();
    if (poConfig == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    if (!AddController(CTL_ID_CONFIGURATION, poConfig->CreateConfigurationController()))
    {
        UTL_ASSERT_TEXT("AddController(CTL_ID_CONFIGURATION, poConfig->CreateConfigurationController())");
    }
    if (!SetActiveController(CTL_ID_CONFIGURATION, true))
    {
        UTL_ASSERT_TEXT("SetActiveController(CTL_ID_CONFIGURATION, true)");
    }
}

void BaseMeasControllerC::OnShiftF5Pressed()
{
    auto* poRoadModel = dynamic_cast<RoadModelC*>(GetModel());
    if (poRoadModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // Positions are halted while the menu is open; OnActiveControllerClosed starts them again
    // whichever way the menu ends.
    poRoadModel->StopPositionUpdates();
    if (!AddController(CTL_ID_EXTRAS, new ExtrasMenuControllerC()))
    {
        UTL_ASSERT_TEXT("AddController(CTL_ID_EXTRAS, new ExtrasMenuControllerC())");
    }
    if (!SetActiveController(CTL_ID_EXTRAS, true))
    {
        UTL_ASSERT_TEXT("SetActiveController(CTL_ID_EXTRAS, true)");
    }
}

// The exit code of the menu doubles as the command id. Escape, quit, the blank entry and
// CMD_ID_ENGINEERING_FIRST run nothing; other codes are looked up, and an unknown or currently not
// executable command is passed over without a message.
void BaseMeasControllerC::RunExtrasCommand(long lExitCode)
{
    if (lExitCode == GUI::EC_KEY_ESC || lExitCode == GUI::EC_KEY_QUIT || lExitCode == CMD_ID_ENGINEERING_FIRST ||
        lExitCode == CMD_ID_DO_NOTHING)
    {
        return;
    }
    ABL::CommandFactoryI* poFactory = FindExtrasFactory(lExitCode);
    if (poFactory != nullptr && poFactory->IsExecutable())
    {
        poFactory->Execute();
    }
}

// Common end of each sub-controller: work specific to the closed one comes first, then position
// updates restart, the controller is removed, and this controller is activated again if it is the
// active one.
void BaseMeasControllerC::OnActiveControllerClosed(long lCtrlId, long lExitCode)
{
    if (lCtrlId == CTL_ID_EXTRAS)
    {
        // Runs before the road model is looked up and before the menu's controller is removed, so
        // the command still finds the menu's controller registered.
        RunExtrasCommand(lExitCode);
        OnExtrasCommandDone(lExitCode);
    }
    auto* poRoadModel = dynamic_cast<RoadModelC*>(GetModel());
    if (poRoadModel == nullptr)
    {
        // The ended controller goes all the same, so that it can be opened again.
        UTL_ASSERT_TEXT("false");
        RemoveController(lCtrlId);
        return;
    }
    if (lCtrlId == CTL_ID_CONFIGURATION)
    {
        // The configuration may have changed what the general page displays, so its controls are
        // refreshed before measuring goes on.
        if (GUI::BaseDialogC* poGeneral = GetDialogForPage(PAGE_General))
        {
            poGeneral->UpdateCtrls();
        }
        OnExtrasCommandDone(CTL_ID_CONFIGURATION);
    }
    // An averaging that ended with fewer than two measurements has no average to offer. Caption
    // and mode are changed together, and from then on OnShiftF2Pressed opens the configuration
    // instead of starting another averaging.
    if (lCtrlId == CTL_ID_POINT_AVERAGING && GetAveragingCount() < 2)
    {
        SetFunctionKey(GUI::FKEY_SHIFT_F2, KeyDef(StringC(0, TOK_K_CONF_AVERAGING), this));
        GUI::AppC::UpdateFunctionKeys();
        SetAveragingMode(2);
    }
    poRoadModel->StartPositionUpdates();
    // Removed before the activation below, so that the same id is free when the key is pressed
    // again.
    RemoveController(lCtrlId);
    if (IsActive())
    {
        OnControllerActivated();
    }
    // After the activation, which defines the measuring keys afresh, so that a pick keeps
    // its keys locked.
    if (lCtrlId == CTL_ID_EXTRAS)
    {
        EnterSlopePickMode();
    }
}

void BaseMeasControllerC::EnterSlopePickMode()
{
    if (!IsSlopeTypeMethod(Container()->GetActiveSetoutMethodId()))
    {
        return;
    }
    // The keys are released first and locked again below only if a pick is still wanted. A pick
    // that was finished or switched off in the menu thus leaves no key disabled.
    EnableFunctionKey(GUI::FKEY_SHIFT_F2, true);
    EnableFunctionKey(GUI::FKEY_SHIFT_F5, true);
    if (!Container()->IsCheckSetoutActive())
    {
        EnableFunctionKey(GUI::FKEY_F4, true);
        EnableFunctionKey(GUI::FKEY_F5, true);
    }
    // Without a set-out model or method the pick step ends here; the menu's end goes on
    // all the same, so that its controller goes and the positions come again.
    const SetoutModelC* poSetoutModel = Container()->GetActiveSetoutModel();
    if (poSetoutModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // The reference peg goes first. With both flags set only its pick is shown, and
    // CancelSlopePickMode clears the flags in the same order.
    if (poSetoutModel->GetBool(MVI_ApplyRefPeg))
    {
        ShowSlopePickMode(TOK_PICK_REF_PEG);
    }
    else if (poSetoutModel->GetBool(MVI_ApplySrfPeg))
    {
        ShowSlopePickMode(TOK_PICK_SURFACE_PEG);
    }
}

void BaseMeasControllerC::ShowSlopePickMode(unsigned long ulTitleToken)
{
    // Locks the keys that would open another controller or move the defined chainage during the
    // pick; the greyed-out chainage field below closes the remaining way to change it.
    for (const unsigned short unKey : {GUI::FKEY_SHIFT_F2, GUI::FKEY_F4, GUI::FKEY_F5, GUI::FKEY_SHIFT_F5})
    {
        EnableFunctionKey(unKey, false);
    }
    if (GUI::TabbedDialogC* poTabbed = GetTabbedDialog())
    {
        poTabbed->SetTitle(Text(ulTitleToken));
    }
    if (auto* poGeneralDlg = dynamic_cast<GeneralMeasDialogC*>(GetDialogForPage(PAGE_General));
        poGeneralDlg != nullptr && !poGeneralDlg->GreyOutDefinedChainage(true))
    {
        UTL_ASSERT_TEXT("poGeneralDlg->GreyOutDefinedChainage(true)");
    }
    SetoutMethodI* poMethod = Container()->GetActiveSetoutMethod();
    if (poMethod == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // Recomputed once the display is in pick mode, so the method's values match the new state at
    // once and do not wait for the next position.
    poMethod->OnCommand(CMD_RECOMPUTE, 0);
}

bool BaseMeasControllerC::OnControllerEvent(bool bCloseRequest)
{
    // A close request during a pick cancels the pick and returns false; the next one, with no pick
    // left, returns true. Events that are not close requests return true and touch nothing.
    return !bCloseRequest || !CancelSlopePickMode();
}

// Returns true only if there was a pick to cancel. It reverses ShowSlopePickMode: keys, title and
// chainage field are restored and the method recomputes without the flag.
bool BaseMeasControllerC::CancelSlopePickMode()
{
    SetoutModelC* poSetoutModel = Container()->GetActiveSetoutModel();
    if (!IsSlopeTypeMethod(Container()->GetActiveSetoutMethodId()) || poSetoutModel == nullptr ||
        (!poSetoutModel->GetBool(MVI_ApplyRefPeg) && !poSetoutModel->GetBool(MVI_ApplySrfPeg)))
    {
        return false;
    }
    SetFunctionKeys();
    GUI::AppC::UpdateFunctionKeys();
    // One pick is cancelled per request.
    poSetoutModel->SetBool(poSetoutModel->GetBool(MVI_ApplyRefPeg) ? MVI_ApplyRefPeg : MVI_ApplySrfPeg, false);
    GUI::TabbedDialogC* poTabbed = GetTabbedDialog();
    if (const GUI::BaseDialogC* poFirst = poTabbed == nullptr ? nullptr : poTabbed->GetPage(0))
    {
        poTabbed->SetTitle(GetPanelTitle(static_cast<unsigned long>(poFirst->GetDialogNumber())));
    }
    if (auto* poDlg = dynamic_cast<GeneralMeasDialogC*>(GetDialogForPage(PAGE_General));
        poDlg != nullptr && !poDlg->GreyOutDefinedChainage(false))
    {
        UTL_ASSERT_TEXT("poDlg->GreyOutDefinedChainage( false )");
    }
    if (SetoutMethodI* poMethod = Container()->GetActiveSetoutMethod())
    {
        poMethod->OnCommand(CMD_RECOMPUTE, 0);
    }
    else
    {
        UTL_ASSERT_TEXT("false");
    }
    return true;
}

// Writes the remark only into an empty annotation, so text entered by the user is kept and a
// second call changes nothing.
void BaseMeasControllerC::MarkAsStaked()
{
    ABL::SurveyModelC* poSurveyModel = GetSurveyModel();
    if (poSurveyModel != nullptr && poSurveyModel->GetPointAnnotation().IsEmpty())
    {
        poSurveyModel->SetPointAnnotation(StringC(L"staked"));
    }
}

short BaseMeasControllerC::GetDisplayDtmIndex() const
{
    const SetoutModelC* poSetoutModel = Container()->GetActiveSetoutModel();
    return poSetoutModel == nullptr ? -1 : static_cast<short>(poSetoutModel->GetDisplayDtmIndex());
}

void BaseMeasControllerC::OnConfigNotify(long lCode, long lParameter)
{
    switch (lCode)
    {
    case 5007:
        // The new line extension is set before the method resets its state and handles the
        // chainage, so both steps already work with it. Without a method or a wizard model the
        // notification has no effect.
        if (SetoutMethodI* poMethod = Container()->GetActiveSetoutMethod();
            poMethod != nullptr && Container()->GetActiveObjectWizardModel() != nullptr)
        {
            Container()->GetActiveObjectWizardModel()->SetExtendLines(lParameter == 1);
            poMethod->ResetState();
            poMethod->OnChainageChanged(false);
        }
        return;
    case 5008:
        RebuildDisplayMaskPage();
        return;
    case 5009:
    case 5011:
    {
        RoadConfigModelC* poRoadCfgModel = Container()->GetActiveRoadConfigModel();
        if (poRoadCfgModel == nullptr)
        {
            UTL_ASSERT_TEXT("false");
            return;
        }
        // The orientation type is kept separately for each kind of sensor, so the item to read
        // depends on the sensor now in use. If it cannot be read, alignment orientation stands and
        // no reference is updated.
        const bool bGnss = ABL::SystemStateC::Instance()->GetMeasSensor() == ABL::SystemStateC::SENSOR_GNSS;
        short nOrientateType = RoadConfigModelC::ORIENTATE_Alignment;
        if (!poRoadCfgModel->GetItemVal(bGnss ? RoadConfigModelC::MI_nGPSOrientateType : RoadConfigModelC::MI_nTPSOrientateType,
                                        nOrientateType))
        {
            UTL_ASSERT_TEXT("poRoadCfgModel->GetItemVal(RoadConfigModelC::MI_nTPSOrientateType,nOrientateType)");
        }
        if (nOrientateType == RoadConfigModelC::ORIENTATE_LastPoint)
        {
            UpdateLastPointReference();
        }
        else if (nOrientateType == RoadConfigModelC::ORIENTATE_KnownPoint)
        {
            UpdateKnownPointReference();
        }
        return;
    }
    case 5015:
        // Starts afresh because the settings themselves changed: without the reset, a new interval
        // within 10 of the old one would be skipped by PlayBeep.
        UpdateBeep(true);
        return;
    case 5021:
        if (SetoutMethodI* poMethod = Container()->GetActiveSetoutMethod())
        {
            poMethod->OnCommand(CMD_RECOMPUTE, 0);
        }
        return;
    default:
        return;
    }
}

void BaseMeasControllerC::OnGeneralPageEvent(long lCode, long lItem)
{
    SetoutModelC* poSetoutModel = Container()->GetActiveSetoutModel();
    if (poSetoutModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // Only the entry of the defined chainage is handled; other events and items of the page end
    // here.
    if (lCode != EVT_CHAINAGE_ENTERED || lItem != MVI_DefSta)
    {
        return;
    }
    KRT::ChainageC oChainage = poSetoutModel->GetChainage(MVI_DefSta);
    // The check works on a local copy, so the model's value is not overwritten when the entry is
    // refused.
    if (CheckChainageScope(oChainage))
    {
        // Listeners are told before the model receives the value; one that reads the model during
        // this call sees what it held before. The argument is 1 for a valid chainage and 0 for a
        // cleared one.
        GetDefinedChainageSubject().Notify(EVT_DEFINED_CHAINAGE, oChainage.IsValid() ? 1 : 0);
        poSetoutModel->SetChainage(MVI_DefSta, oChainage);
    }
}

void BaseMeasControllerC::OnScopeSelected(const KRT::ChainageC& oChainage)
{
    SetoutModelC* poSetoutModel = Container()->GetActiveSetoutModel();
    if (poSetoutModel == nullptr)
    {
        return;
    }
    // Notifies and stores in the same order as OnGeneralPageEvent, but without a scope check, as
    // the scope has just been chosen.
    GetDefinedChainageSubject().Notify(EVT_DEFINED_CHAINAGE, 1);
    poSetoutModel->SetChainage(MVI_DefSta, oChainage);
}

void BaseMeasControllerC::GetCentreline(GMP::RefCountPtrC<KRT::StringlineC>& spCentreline)
{
    // Emptied first, so that each failure below leaves the caller with a null pointer and not with
    // an earlier centreline.
    spCentreline = GMP::RefCountPtrC<KRT::StringlineC>();
    ObjectWizardModelC* poObjWizModel = Container()->GetActiveObjectWizardModel();
    GMP::RefCountPtrC<KRT::LayerC> spLayer;
    if (poObjWizModel != nullptr)
    {
        poObjWizModel->GetSelectedLayer(spLayer);
    }
    // A null layer passes through the cast as null, so the one check below covers a missing wizard
    // model, no selected layer and a layer that is not a road layer.
    const auto* poRoadLayer = dynamic_cast<const RoadLayerC*>(spLayer.Get());
    if (poRoadLayer == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    spCentreline = poRoadLayer->GetCentreline();
}

// The arguments are ignored: whatever the survey reports, the active method is asked to handle the
// position it finds.
void BaseMeasControllerC::OnSurveyEvent(long, long)
{
    SetoutMethodI* poMethod = Container()->GetActiveSetoutMethod();
    if (poMethod == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    poMethod->OnCommand(CMD_HANDLE_POSITION, 0);
}

void BaseMeasControllerC::OnSetoutModelChanged(long lCode, long)
{
    if (lCode == EVT_ALL_ITEMS)
    {
        // Called without a reset, so that a steady stream of positions does not restart the sound
        // for small changes of distance.
        UpdateBeep(false);
    }
}

long BaseMeasControllerC::GetSubApplicationId()
{
    // Ids 501 to 506 give the same result as 1 to 6, but from 507 on the offset changes: 507 has a
    // result of its own, 508 goes with 7 and 509 with 8. A new method needs its own entry here, or
    // it ends in the default with 0.
    switch (Container()->GetActiveSetoutMethodId())
    {
    case 1: case 7: case 501: case 508: return 10041;
    case 3: case 503: return 10042;
    case 2: case 4: case 8: case 502: case 504: case 509: return 10043;
    case 507: return 10044;
    case 6: case 506: return 10045;
    case 5: case 505: return 10046;
    default:
        UTL_ASSERT_TEXT("false");
        return 0;
    }
}

void BaseMeasControllerC::ExecuteWithMessages()
{
    const short nMode = GetAveragingMode();
    // The loaded text is itself the format string and receives the current count as its one int
    // argument, so each translation of the texts used here must fit that argument.
    const auto Formatted = [this](unsigned long ulToken) {
        return StringC::Format(StringC(0, ulToken).GetWStr(), static_cast<int>(GetAveragingCount()));
    };
    if (nMode == 0)
    {
        if (CanStartAveraging())
        {
            GUI::AppC::ShowMessage(StringC(0, 5408));
            StartPointAveraging();
            return;
        }
        GUI::AppC::ShowMessage(Formatted(5409));
        return;
    }
    // A second start needs exactly two measurements; with any other count the user is only told
    // how many there are. Modes other than 0 and 1 do nothing and show nothing.
    if (nMode == 1)
    {
        if (GetAveragingCount() != 2)
        {
            GUI::AppC::ShowMessage(Formatted(5317));
            return;
        }
        if (CanStartAveraging())
        {
            GUI::AppC::ShowMessage(StringC(0, 5318));
            StartPointAveraging();
            return;
        }
        GUI::AppC::ShowMessage(Formatted(5409));
    }
}

void BaseMeasControllerC::OnStationChanged(long, long)
{
    ABL::SurveyModelC* poModel = GetSurveyModel();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("0!=poModel");
        return;
    }
    const ODM::DbObjectC oStation = poModel->GetStationRecord();
    ODM::DbDatabaseC* poJob = oStation.GetDatabase();
    if (oStation.IsNull() || poJob == nullptr)
    {
        return;
    }
    // These defaults also serve the failure case: if the record cannot be read, the kind stays 0
    // and the method ends below without measuring.
    StringC strPointId;
    short nKind = 0;
    try
    {
        ABL::DbTransactionGuardC oGuard(0, 0);
        const ODM::DbGenericResultC oRecord = poJob->GetRecord(oStation.GetId());
        ODM::DbVariantC oValue;
        if (!oRecord.IsNull() && oRecord.GetField("PointId", oValue))
        {
            strPointId = oValue.GetWText();
        }
        if (!oRecord.IsNull() && oRecord.GetField("SetupKind", oValue))
        {
            nKind = oValue.GetShort();
        }
    }
    catch (const ODM::DbErrorC& oError)
    {
        ABL::ReportDbError(*this, oError, true);
    }
    ABL::SetupStateC oState;
    oState.Read();
    // Set-ups of kinds 2 and 3 measure on being made; kinds 4 and 5 measure once the
    // framework calls the set-up complete, and until then hand the station to the
    // framework's step that completes it.
    if (nKind == 2 || nKind == 3 || ((nKind == 4 || nKind == 5) && oState.IsComplete()))
    {
        TriggerMeasurement();
        return;
    }
    if (nKind != 4 && nKind != 5)
    {
        return;
    }
    ABL::SetupStateC oContinued;
    oContinued.Read();
    if (nKind == 4)
    {
        oContinued.SetKind4Station(strPointId);
    }
    else
    {
        oContinued.SetKind5Station(strPointId);
    }
    // Written before the command runs, since the command is passed no station and has to find it
    // in the stored state.
    oContinued.Write();
    ABL::CommandFactoryContainerC::Instance()->ExecuteCommand(nKind == 4 ? ABL::SetupStateC::CMD_ContinueKind4
                                                                         : ABL::SetupStateC::CMD_ContinueKind5);
}

// Turns the current distance into a beep, or into silence if the beep is switched off, the
// distance cannot be determined or the point is too far away. With bReset the last interval is
// forgotten, so the sound is started again even if it would hardly change.
void BaseMeasControllerC::UpdateBeep(bool bReset)
{
    RoadConfigModelC* poRoadCfgModel = Container()->GetActiveRoadConfigModel();
    if (poRoadCfgModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    bool bEnableBeep = false;
    if (!poRoadCfgModel->GetItemVal(RoadConfigModelC::MI_bBeepFaster, bEnableBeep))
    {
        UTL_ASSERT_TEXT("poRoadCfgModel->GetItemVal(RoadConfigModelC::MI_bBeepFaster,bEnableBeep)");
    }
    short nPercent = 0;
    if (bEnableBeep && GetBeepPercent(nPercent))
    {
        if (bReset)
        {
            m_poBlock->nLastBeepInterval = -1;
        }
        PlayBeep(true, nPercent);
        return;
    }
    PlayBeep(false, 0);
}

// Gives how near the actual position is, from 0 at the start distance to 100 on the point. False
// means no beep: a missing model, an invalid coordinate or a distance not below the start
// distance.
bool BaseMeasControllerC::GetBeepPercent(short& nPercent)
{
    nPercent = 0;
    RoadConfigModelC* poRoadCfgModel = Container()->GetActiveRoadConfigModel();
    SetoutModelC* poSetoutModel = Container()->GetActiveSetoutModel();
    if (poRoadCfgModel == nullptr || poSetoutModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    short nType = RoadConfigModelC::BEEPDISTANCE_2D;
    double dStart = 0.5;
    if (!poRoadCfgModel->GetItemVal(RoadConfigModelC::MI_nBeepFasterDistType, nType))
    {
        UTL_ASSERT_TEXT("poRoadCfgModel->GetItemVal(RoadConfigModelC::MI_nBeepFasterDistType,nBeepDistType)");
    }
    if (!poRoadCfgModel->GetItemVal(RoadConfigModelC::MI_dBeepStartDistance, dStart))
    {
        UTL_ASSERT_TEXT("poRoadCfgModel->GetItemVal(RoadConfigModelC::MI_dBeepStartDistance,dBeepStartDist)");
    }
    KRT::ValueC oDistance;
    const KRT::ValueC oDefE = poSetoutModel->GetDouble(ITEM_DEF_EAST);
    const KRT::ValueC oDefN = poSetoutModel->GetDouble(ITEM_DEF_NORTH);
    const KRT::ValueC oActE = poSetoutModel->GetDouble(ITEM_ACT_EAST);
    const KRT::ValueC oActN = poSetoutModel->GetDouble(ITEM_ACT_NORTH);
    switch (nType)
    {
    case 0:
        oDistance = poSetoutModel->GetDouble(ITEM_HEIGHT_DIFFERENCE);
        break;
    case 1:
        // All four coordinates must be valid, as a distance with one of them missing would be
        // meaningless; without a position fix the beep therefore stays silent.
        if (!oDefE.IsValid() || !oDefN.IsValid() || !oActE.IsValid() || !oActN.IsValid())
        {
            return false;
        }
        oDistance = GetDistance2DValue(oDefE, oDefN, oActE, oActN);
        break;
    case 2:
    {
        const KRT::ValueC oDefH = poSetoutModel->GetDouble(ITEM_DEF_HEIGHT);
        const KRT::ValueC oActH = poSetoutModel->GetDouble(ITEM_ACT_HEIGHT);
        if (!oDefE.IsValid() || !oDefN.IsValid() || !oActE.IsValid() || !oActN.IsValid() || !oDefH.IsValid() ||
            !oActH.IsValid())
        {
            return false;
        }
        const double dE = oActE.GetDbl() - oDefE.GetDbl();
        const double dN = oActN.GetDbl() - oDefN.GetDbl();
        const double dH = oActH.GetDbl() - oDefH.GetDbl();
        // The spatial distance adds the height to the plan: differences of 0.1, 0.2 and 0.2 give
        // the root of 0.09, which is 0.3.
        oDistance = KRT::ValueC(std::sqrt(dE * dE + dN * dN + dH * dH));
        break;
    }
    // An unknown type leaves the distance unset, and the validity test below then returns false.
    default:
        break;
    }
    if (!oDistance.IsValid())
    {
        return false;
    }
    // The sign is dropped because a height difference can be negative: being below the point must
    // beep just as being above it does.
    const double dDistance = std::fabs(oDistance.GetDbl());
    double dStartDistance = std::fabs(dStart);
    // Types 1 and 2 measure between coordinates, so the start distance is scaled to match them.
    // The height difference of type 0 is compared with the start distance as configured.
    if (nType == 1 || nType == 2)
    {
        dStartDistance = ScaleDistance(KRT::ValueC(dStartDistance)).GetDbl();
    }
    // Besides points that are too far away, this keeps out a start distance of 0, since no
    // absolute distance is below it, and so protects the division that follows.
    if (!(dDistance < dStartDistance))
    {
        return false;
    }
    // With type 0, a start distance of 0.5 and a height difference of -0.125 the ratio is 0.25 and
    // the result 75. The cast cuts off decimals, so just inside the start distance the result is
    // 0.
    nPercent = static_cast<short>((1.0 - dDistance / dStartDistance) * 100.0);
    return true;
}

// Sole place that starts or stops the sound, which keeps nLastBeepInterval in step with what is
// heard. The measurement signal is the counterpart: off while the beep runs, on again when it
// stops.
void BaseMeasControllerC::PlayBeep(bool bOn, short nPercent)
{
    short& nLast = m_poBlock->nLastBeepInterval;
    if (bOn)
    {
        SetMeasurementSignal(false);
        // Maps 0 percent to an interval of 1000 and 100 percent to 143, so the beep quickens on
        // approach; 50 percent gives 571.5, cut to 571.
        const auto nInterval = static_cast<short>(1000.0 - nPercent * 8.57);
        // Small changes keep the running sound. From 571 at 50 percent, 51 percent gives 562, a
        // difference of 9, and is skipped; 52 percent gives 554, a difference of 17, and restarts
        // it. The comparison is with the last interval played, so a slow approach still adds up to
        // a change.
        if (nLast >= 0 && std::abs(nLast - nInterval) <= 10)
        {
            return;
        }
        nLast = nInterval;
        GUI::AppC::PlaySound(BEEP_SOUND, nInterval);
        return;
    }
    // The sound is stopped only if one was started, so repeated calls while silent cost no sound
    // call. The signal below is switched on in either case.
    if (nLast >= 0)
    {
        nLast = -1;
        GUI::AppC::PlaySound(BEEP_SOUND, -1);
    }
    SetMeasurementSignal(true);
}

// Looks up the newest point of the measuring job, notes its name in the configuration whatever the
// orientation, and sets the reference only for last-point orientation. With another orientation it
// returns whether a point was found and leaves the reference untouched.
bool BaseMeasControllerC::UpdateLastPointReference()
{
    RoadConfigModelC* poRoadCfgModel = Container()->GetActiveRoadConfigModel();
    SetoutModelC* poSetoutModel = Container()->GetActiveSetoutModel();
    if (poRoadCfgModel == nullptr || poSetoutModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    ODM::DbDatabaseC* poJob = JobSelectionInfoC::Instance()->GetMeasJobDatabase();
    bool bFound = false;
    SensorData::PositionC oPosition;
    try
    {
        ABL::DbTransactionGuardC oGuard(0, 0);
        ODM::DbPointFilterS oFilter;
        // Newest first with a limit of one lets the database deliver just the point wanted,
        // instead of loading the whole job.
        oFilter.m_eSort = ODM::DbPointFilterS::SORT_NewestFirst;
        oFilter.m_ulMaxCount = 1;
        const std::vector<ODM::DbObjectC> vNewest = poJob == nullptr ? std::vector<ODM::DbObjectC>() : poJob->FindPoints(oFilter);
        ODM::DbPointS oPoint;
        // The order of the conditions matters: an empty result, which is also what a missing job
        // gives, ends the test before poJob or front() is used.
        bFound = !vNewest.empty() && poJob->LoadPoint(vNewest.front(), oPoint) &&
                 ABL::DBCommonFunctionsC::ReadPointPosition(vNewest.front(), oPosition);
        // An empty name is stored if no point was found, so the configuration does not go on
        // naming a point of an earlier job.
        if (!poRoadCfgModel->SetItemVal(RoadConfigModelC::MI_strLastPoint, bFound ? oPoint.m_strId : StringC()))
        {
            UTL_ASSERT_TEXT("poRoadCfgModel->SetItemVal(RoadConfigModelC::MI_strLastPoint,(wchar_t*)refAP->GetPointId())");
        }
    }
    catch (const ODM::DbErrorC& oError)
    {
        ABL::ReportDbError(*this, oError, true);
        return false;
    }
    short nOrientateType = RoadConfigModelC::ORIENTATE_Alignment;
    if (!poRoadCfgModel->GetItemVal(OrientationItemForReference(), nOrientateType))
    {
        UTL_ASSERT_TEXT("poRoadCfgModel->GetItemVal(RoadConfigModelC::MI_nTPSOrientateType,nOrientateType)");
    }
    if (nOrientateType != RoadConfigModelC::ORIENTATE_LastPoint)
    {
        return bFound;
    }
    SensorData::PositionC oGrid;
    if (bFound)
    {
        try
        {
            CVT::ConverterC().Convert(oPosition, oGrid);
        }
        catch (const CVT::ErrorC&)
        {
            // A point that cannot be converted to grid coordinates is treated like a missing one,
            // and the reference is cleared below.
            bFound = false;
        }
    }
    if (!bFound)
    {
        ResetReference(*poSetoutModel);
        return false;
    }
    poSetoutModel->SetDouble(ITEM_REF_EAST, KRT::ValueC(oGrid.GetEast()));
    poSetoutModel->SetDouble(ITEM_REF_NORTH, KRT::ValueC(oGrid.GetNorth()));
    // A point without a height stores an unset value, which replaces the height of the previous
    // reference point.
    poSetoutModel->SetDouble(ITEM_REF_HEIGHT, GMP::IsUndefined(oGrid.GetHeight()) ? KRT::ValueC() : KRT::ValueC(oGrid.GetHeight()));
    return true;
}

// Returns true if a known point was found and read, which does not mean that the reference was
// set: that happens only for known-point orientation. The configured name is brought up to date in
// either case.
bool BaseMeasControllerC::UpdateKnownPointReference()
{
    RoadConfigModelC* poRoadCfgModel = Container()->GetActiveRoadConfigModel();
    SetoutModelC* poSetoutModel = Container()->GetActiveSetoutModel();
    if (poRoadCfgModel == nullptr || poSetoutModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    // Cleared before the search, so a failure further down leaves no reference instead of an
    // outdated one.
    ResetReference(*poSetoutModel);
    StringC strPointName;
    poRoadCfgModel->GetItemVal(RoadConfigModelC::MI_strKnowPoint, strPointName);
    bool bFound = false;
    SensorData::PositionC oPosition;
    try
    {
        ABL::DbTransactionGuardC oGuard(0, 0);
        ABL::DataManagementPointCtrlC oPointCtrl(JobSelectionInfoC::Instance()->GetPointJobDatabase());
        // If the configured point "P7" no longer exists, the name is emptied here, the first point
        // is selected below, and its name, say "P1", is then stored as the new known point. If
        // there is no point at all, the configuration keeps the empty name.
        if (!oPointCtrl.SelectPoint(strPointName, false) && !strPointName.IsEmpty())
        {
            // A point that is gone is forgotten by the configuration.
            strPointName.Empty();
            if (!poRoadCfgModel->SetItemVal(RoadConfigModelC::MI_strKnowPoint, strPointName))
            {
                UTL_ASSERT_TEXT("poRoadCfgModel->SetItemVal(RoadConfigModelC::MI_strKnowPoint,strPointName)");
            }
        }
        // Without a point of that name the line's first point stands in as the reference.
        if (oPointCtrl.GetSelectedPoint().IsNull())
        {
            oPointCtrl.SelectNext();
        }
        const ODM::DbObjectC oPoint = oPointCtrl.GetSelectedPoint();
        bFound = !oPoint.IsNull() && ABL::DBCommonFunctionsC::ReadPointPosition(oPoint, oPosition);
        if (bFound && strPointName.IsEmpty())
        {
            strPointName = oPointCtrl.GetStringInputCtrl()->GetString();
            if (!poRoadCfgModel->SetItemVal(RoadConfigModelC::MI_strKnowPoint, strPointName))
            {
                UTL_ASSERT_TEXT("poRoadCfgModel->SetItemVal(RoadConfigModelC::MI_strKnowPoint,strPointName)");
            }
        }
    }
    catch (const ODM::DbErrorC& oError)
    {
        ABL::ReportDbError(*this, oError, true);
        bFound = false;
    }
    short nOrientateType = RoadConfigModelC::ORIENTATE_Alignment;
    if (!poRoadCfgModel->GetItemVal(OrientationItemForReference(), nOrientateType))
    {
        UTL_ASSERT_TEXT("poRoadCfgModel->GetItemVal(RoadConfigModelC::MI_nTPSOrientateType,nOrientateType)");
    }
    if (bFound && nOrientateType == RoadConfigModelC::ORIENTATE_KnownPoint)
    {
        SensorData::PositionC oGrid;
        try
        {
            CVT::ConverterC().Convert(oPosition, oGrid);
        }
        catch (const CVT::ErrorC&)
        {
            return false;
        }
        // Plan and height are set independently, so a point with only one of them still supplies
        // that part. The other part stays cleared by the reset at the start.
        if (oGrid.GetCoordinateKind() == SensorData::PositionC::CK_Grid && oGrid.HasPlan())
        {
            poSetoutModel->SetDouble(ITEM_REF_EAST, KRT::ValueC(oGrid.GetEast()));
            poSetoutModel->SetDouble(ITEM_REF_NORTH, KRT::ValueC(oGrid.GetNorth()));
        }
        if (oGrid.GetDimension() >= 3 && !GMP::IsUndefined(oGrid.GetHeight()))
        {
            poSetoutModel->SetDouble(ITEM_REF_HEIGHT, KRT::ValueC(oGrid.GetHeight()));
        }
    }
    return bFound;
}
} // namespace CV
