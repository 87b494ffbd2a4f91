/*
 * Runs the scan of tunnel profiles: it turns the telescope to a target, measures, judges and
 * stores the point and goes on to the next. The scan model's state flags say where the run stands;
 * the function keys change them, and OnStateChanged and OnScanChanged react. A round leads from
 * GoToNextTarget through PositionTelescope to OnMeasurementFinished and back, so a break in it
 * needs a new call to go on. With a scanning instrument, a child controller measures a whole
 * profile instead. OnControllerActivated attaches the observers, on which stopping and ending a
 * run depend.
 */
#include "CVN_ScanMeasCtrl.h"

#include "CVN_ActiveModels.h"
#include "CVN_MsgDef.h"
#include "CVN_PointIterationData.h"
#include "CVN_ScanModel.h"
#include "CVN_ScanTemporaryIntervalCtrl.h"
#include "CVN_TunnelConfigModel.h"
#include "CVN_TunnelGeneralMeasDialog.h"
#include "CVN_TunnelObjectWizardModel.h"
#include "CV_ConfigContainer.h"
#include "CV_Crosssection.h"
#include "CV_JobSelectionInfo.h"
#include "CV_SetoutCodes.h"
#include "CV_SetoutMethod.h"
#include "CV_SetoutValueItems.h"
#include "ABL/ReportDbError.h"
#include "GUI/AppC.h"
#include "GUI/MessageDialogC.h"
#include "GUI/StandardDialogC.h"
#include "SBL/ScanningHelperI.h"
#include "ODM/DbApplicationC.h"
#include "ODM/DbErrorC.h"
#include "ODM/DbTableRecords.h"
#include "TBL/PositTelescopeControllerC.h"
#include "TBL/PositionParamsC.h"
#include "TBL/SurveyModelC.h"
#include "TPI/InstrumentSetupC.h"
#include "TPI/SensorC.h"
#include "UTL/Report.h"

#include <cmath>
#include <numbers>

namespace CVN
{
namespace
{
using SMC = ScanModelC;

constexpr int MVI_ScanCurrentChainage = 304;
constexpr int MVI_ScanLastDistance = 319;
constexpr int MVI_ActTiltedChainage = 331;
// Either flag means that a run is on: a free scan starts with SCAN_FreeProfile and goes over to
// SCAN_TargetProfile when its sweep ends. A paused run keeps its flag.
constexpr unsigned long STATE_Running = SMC::SCAN_FreeProfile | SMC::SCAN_TargetProfile;
constexpr long KIND_Tracking = 1;
constexpr long KIND_Instrument = 2;
constexpr long MSG_StopScan = 7000;
constexpr long MSG_ScanComplete = 7005;
constexpr long MSG_IterationLimit = 6610;
constexpr long BUTTONS_IterationLimit = 16;
constexpr long ANSWER_Yes = 4;
constexpr long RESULT_Pause = 1;
constexpr long RESULT_Again = 4;
constexpr long RESULT_GiveUp = 5;
constexpr double SHORTEST_Distance = 0.15;
// The positioning's options: the face it turns in, the turn itself, and the sweep of a
// free profile.
constexpr int POSIT_FaceOne = 1;
constexpr int POSIT_FaceTwo = 2;
constexpr int POSIT_Turn = 3;
constexpr int POSIT_FreeProfile = 5;

// Key captions (module 10040 unless common).
// START has a token of its own: 920 is the sectors table's ON/OFF.
constexpr unsigned long TOK_Start = 930;
constexpr unsigned long TOK_Stop = 743;
constexpr unsigned long TOK_Pause = 744;
constexpr unsigned long TOK_Resume = 774;
constexpr unsigned long TOK_Skip = 921;
constexpr unsigned long TOK_Manual = 772;
constexpr unsigned long TOK_Automatic = 773;
constexpr unsigned long TOK_NextProfile = 745;
constexpr unsigned long TOK_TempInterval = 925;
constexpr unsigned long TOK_StopFirst = 888;
constexpr unsigned long TOK_DefinedChainage = 194;
constexpr unsigned long TOK_IterationLimit = 780;
constexpr unsigned long TOK_CommonStop = 5734;
constexpr unsigned long TOK_CommonAll = 6699;
constexpr unsigned long TOK_CommonDist = 5729;
constexpr unsigned long TOK_CommonRec = 5730;
constexpr unsigned long TOK_CommonYes = 5526;
constexpr unsigned long TOK_CommonNo = 5525;

CV::ConfigContainerC* Container()
{
    return CV::ConfigContainerC::Instance();
}

long ShowTunnelMessage(long lNumber)
{
    return MsgDefC(lNumber, ODM::DbApplicationC::AT_Corvane, StringC(), StringC()).Show();
}
} // namespace

ScanMeasCtrlC::ScanMeasCtrlC()
    : m_oStateObserver(this, &ScanMeasCtrlC::OnStateChanged), m_oScanObserver(this, &ScanMeasCtrlC::OnScanChanged),
      m_oConfigObserver(this, &ScanMeasCtrlC::OnConfigurationChanged),
      m_bTrackingAllowed(TPI::Sensor()->GetInstrumentDescription().bTracking)
{
}

ScanMeasCtrlC::~ScanMeasCtrlC()
{
    // The subjects belong to the models, which can outlive this controller; an observer left
    // attached would be called for a destroyed object.
    m_oConfigObserver.DetachAll();
    m_oScanObserver.DetachAll();
    m_oStateObserver.DetachAll();
}

ScanModelC* ScanMeasCtrlC::GetScanModel()
{
    // The cast gives null when the active setout model is of another kind, so callers have to
    // check the result.
    auto* poModel = dynamic_cast<ScanModelC*>(Container()->GetActiveSetoutModel());
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("pModel");
    }
    return poModel;
}

long ScanMeasCtrlC::GetTaskKind() const
{
    const TunnelObjectWizardModelC* poTask = ActiveTunnelTask();
    // Without an active task the result 0 matches neither KIND constant, and the run is treated as
    // one without tracking or scanning instrument.
    return poTask != nullptr ? poTask->GetTunnelTask().lScanMode : 0;
}

// May be called on each activation: an observer already attached to the current subject is left
// alone, and one attached to an earlier subject is detached first. So an event is not heard twice,
// nor from a model that is no longer active.
void ScanMeasCtrlC::AttachObservers()
{
    ScanModelC* poModel = GetScanModel();
    if (poModel == nullptr)
    {
        return;
    }
    if (!m_oStateObserver.IsAttachedTo(&poModel->GetStateNotifier()))
    {
        m_oStateObserver.DetachAll();
        poModel->GetStateNotifier().Attach(&m_oStateObserver);
    }
    if (!m_oScanObserver.IsAttachedTo(&poModel->GetScanNotifier()))
    {
        m_oScanObserver.DetachAll();
        poModel->GetScanNotifier().Attach(&m_oScanObserver);
    }
    TunnelConfigModelC* poConfig = ActiveTunnelConfig();
    if (poConfig != nullptr && !m_oConfigObserver.IsAttachedTo(poConfig->GetSubject()))
    {
        m_oConfigObserver.DetachAll();
        poConfig->GetSubject()->Attach(&m_oConfigObserver);
    }
}

void ScanMeasCtrlC::OnConfigurationChanged(long lEventId, long)
{
    // The tunnel page announces a changed profile plane with an id of its own, which the
    // other tunnel screens hear too; no other change moves the defined chainage.
    if (lEventId != TCC_ProfileType)
    {
        return;
    }
    const TunnelConfigModelC* poConfig = ActiveTunnelConfig();
    if (poConfig == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // Only profile type 0 goes on, and has the defined chainage set to the scan's current
    // chainage; the other types leave it as it is.
    if (ReadShortItem(*poConfig, TunnelConfigModelC::MI_nTunnelProfileType,
                      "pCnfModel->GetItemVal(TunnelConfigModelC::MI_nTunnelProfileType,nTunnelProfileType)") != 0)
    {
        return;
    }
    ScanModelC* poModel = GetScanModel();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("poSetoutModel");
        return;
    }
    const KRT::ChainageC oCurrent = poModel->GetChainage(MVI_ScanCurrentChainage);
    if (!(poModel->GetChainage(CV::MVI_DefSta) == oCurrent))
    {
        poModel->SetChainage(CV::MVI_DefSta, oCurrent);
    }
}

// The focused line of the general page decides which limit is measured: a back line sets
// SCAN_WaitBackPoint, a forward line SCAN_WaitFwdPoint. Which ids are looked for depends on
// whether the area is given by chainages or by distances. The flag has to stand before the
// measurement starts, because OnMeasurementEvent looks for it to stop after one position. With the
// focus elsewhere the measurement starts without a new flag.
void ScanMeasCtrlC::MeasureScanAreaLimit()
{
    const TunnelConfigModelC* poConfig = ActiveTunnelConfig();
    ScanModelC* poScan = GetScanModel();
    if (poConfig == nullptr || poScan == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    const bool bChainages =
        ReadShortItem(*poConfig, TunnelConfigModelC::MI_nScanAreaMethodType,
                      "pConfModel->GetItemVal((short)TunnelConfigModelC::MI_nScanAreaMethodType,nScanAreaMethodType)") ==
        TunnelConfigModelC::SAM_Chainage;
    const auto* poPage = dynamic_cast<const GUI::StandardDialogC*>(GetDialogForPage(PAGE_General));
    const GUI::BaseCtrlC* poFocus = poPage != nullptr ? poPage->GetFocusCtrl() : nullptr;
    const long lFocusId = poFocus != nullptr ? poFocus->GetId() : 0;
    using TGD = TunnelGeneralMeasDialogC;
    if (lFocusId == (bChainages ? TGD::LINE_BackChainage : TGD::LINE_BackDistance))
    {
        poScan->SetState(SMC::SCAN_WaitBackPoint, 0);
    }
    else if (lFocusId == (bChainages ? TGD::LINE_ForwardChainage : TGD::LINE_ForwardDistance))
    {
        poScan->SetState(SMC::SCAN_WaitFwdPoint, 0);
    }
    // The base method is called directly, because this class's own F2 does nothing in a ready scan
    // without manual mode.
    TunnelMeasControllerC::OnF2Pressed();
}

void ScanMeasCtrlC::OnControllerActivated()
{
    TunnelMeasControllerC::OnControllerActivated();
    AttachObservers();
    ScanModelC* poModel = GetScanModel();
    // While a child controller closes, this activation is only the return to a scan already set
    // up; going on would reset a paused run.
    if (poModel == nullptr || m_bChildClosing)
    {
        return;
    }
    // The measured profiles stay: the profiles editor opened from the extras menu has read
    // them when the menu gives the screen back.
    poModel->ResetScan();
    // Old flags have to go before SCAN_Ready is set. A SCAN_Paused left over, for example, would
    // make F1 ask for a stop instead of starting a run.
    poModel->ClearState();
    poModel->SetState(SMC::SCAN_Ready, 0);
    // OnScanChanged answers this by turning the telescope to the first free target, if one can be
    // computed, so the observers must be attached by now.
    poModel->GetScanNotifier().Notify(SMC::SCANEV_FirstFreeTarget, 0);
}

bool ScanMeasCtrlC::OnControllerEvent(bool bCloseRequest)
{
    const ScanModelC* poModel = GetScanModel();
    // A paused run still has its running flag, so it too has to be stopped before the screen can
    // be closed.
    if (bCloseRequest && poModel != nullptr && poModel->HasState(STATE_Running))
    {
        GUI::AppC::ShowMessage(StringC(ODM::DbApplicationC::AT_Corvane, TOK_StopFirst));
        return false;
    }
    return TunnelMeasControllerC::OnControllerEvent(bCloseRequest);
}

// The argument is ignored, since the keys here follow the scan model's state.
void ScanMeasCtrlC::SetMeasFunctionKeys(int) { UpdateFunctionKeys(); }

// Sets the keys over those of the base class. Manual mode is tested first because its flag lies on
// top of a ready or paused scan, whose own flags stay set. The plain indices 0 to 4 stand for F1
// to F5.
void ScanMeasCtrlC::UpdateFunctionKeys()
{
    TunnelMeasControllerC::UpdateFunctionKeys();
    const ScanModelC* poModel = GetScanModel();
    if (poModel == nullptr)
    {
        return;
    }
    const auto SetKey = [this](unsigned short unIndex, long lModule, unsigned long ulToken, bool bEnabled) {
        GUI::FKeyDef oKey;
        oKey.strLable = StringC(lModule, ulToken);
        oKey.bEnabled = bEnabled;
        oKey.poReceiver = this;
        SetFunctionKey(unIndex, oKey);
    };
    const long AT_Tunnel = ODM::DbApplicationC::AT_Corvane;
    if (poModel->HasState(SMC::SCAN_Manual))
    {
        // While a distance is being measured F1 reads STOP, which is what OnF1Pressed then does,
        // and DIST is disabled.
        const bool bDistance = GetState() == MS_Running;
        SetKey(0, 0, bDistance ? TOK_CommonStop : TOK_CommonAll, true);
        SetKey(1, 0, TOK_CommonDist, !bDistance);
        SetKey(2, 0, TOK_CommonRec, true);
        SetKey(3, AT_Tunnel, TOK_Automatic, true);
        ClearFunctionKey(GUI::FKEY_F5);
    }
    else if (poModel->HasState(STATE_Running))
    {
        const bool bPaused = poModel->HasState(SMC::SCAN_Paused);
        if (bPaused)
        {
            SetKey(GUI::FKEY_SHIFT_F4, AT_Tunnel, TOK_TempInterval, true);
        }
        else
        {
            ClearFunctionKey(GUI::FKEY_SHIFT_F4);
        }
        EnableOtherScreenKeys(bPaused);
        SetKey(0, AT_Tunnel, TOK_Stop, true);
        SetKey(1, AT_Tunnel, bPaused ? TOK_Resume : TOK_Pause, true);
        // The scanning instrument's profile runs to its end.
        const bool bInstrument = IsInstrumentScanning();
        if (bInstrument)
        {
            ClearFunctionKey(GUI::FKEY_F3);
        }
        else
        {
            SetKey(2, AT_Tunnel, TOK_Skip, true);
        }
        if (bPaused)
        {
            SetKey(3, AT_Tunnel, TOK_Manual, true);
        }
        else
        {
            ClearFunctionKey(GUI::FKEY_F4);
        }
        KRT::ChainageC oNext;
        // The call is made for its result alone: at the last profile there is no further chainage
        // and F5 disappears.
        if (!bInstrument && ComputeNextScanChainage(oNext))
        {
            SetKey(4, AT_Tunnel, TOK_NextProfile, true);
        }
        else
        {
            ClearFunctionKey(GUI::FKEY_F5);
        }
    }
    else if (poModel->HasState(SMC::SCAN_Ready))
    {
        EnableOtherScreenKeys(true);
        SetKey(0, AT_Tunnel, TOK_Start, true);
        SetKey(GUI::FKEY_SHIFT_F4, AT_Tunnel, TOK_TempInterval, true);
        ClearFunctionKey(GUI::FKEY_F2);
        ClearFunctionKey(GUI::FKEY_F3);
        SetKey(3, AT_Tunnel, TOK_Manual, true);
        ClearFunctionKey(GUI::FKEY_F5);
    }
    // Has to come after the branches above, which would enable the run keys again while the
    // telescope is still turning to its first target.
    if (GetController(CVN_CTRL_POSIT_VERTICAL) != nullptr)
    {
        DisableRunKeys();
    }
    UpdateGeneralPageKey(*poModel);
    GUI::AppC::UpdateFunctionKeys();
}

void ScanMeasCtrlC::DisableRunKeys()
{
    if (GetDialogForPage(PAGE_General) == nullptr)
    {
        UTL_ASSERT_TEXT("pGeneralDlg");
        return;
    }
    for (const unsigned short unKey : {GUI::FKEY_F1, GUI::FKEY_F2, GUI::FKEY_F3, GUI::FKEY_F4, GUI::FKEY_F5})
    {
        EnableFunctionKey(unKey, false);
    }
}

void ScanMeasCtrlC::EnableOtherScreenKeys(bool bEnable)
{
    // Another screen opened while the telescope goes on would store beneath it.
    for (const unsigned short unKey : {GUI::FKEY_SHIFT_F1, GUI::FKEY_SHIFT_F2, GUI::FKEY_SHIFT_F3, GUI::FKEY_SHIFT_F5,
                                       GUI::FKEY_SHIFT_F6})
    {
        EnableFunctionKey(unKey, bEnable);
    }
}

// Turns the telescope in a child controller of its own. On true the run keys stay disabled until
// OnActiveControllerClosed has removed that controller; on the other ways out past the disabling
// they are set again here. With a stop asked for or the scan paused, no turn is started and the
// result is false.
bool ScanMeasCtrlC::StartVerticalPositioning(double dHz, double dV)
{
    const ScanModelC* poModel = GetScanModel();
    if (poModel == nullptr)
    {
        return false;
    }
    if (GetController(CVN_CTRL_POSIT_VERTICAL) != nullptr)
    {
        UTL_ASSERT_TEXT("0==GetController(CVN_CTRL_POSIT_VERTICAL)");
        RemoveController(CVN_CTRL_POSIT_VERTICAL);
    }
    DisableRunKeys();
    GUI::AppC::UpdateFunctionKeys();
    if (!poModel->HasState(SMC::SCAN_StopRequest | SMC::SCAN_Paused))
    {
        auto* poPositioning = new TBL::PositTelescopeControllerC();
        poPositioning->SetTargetHzV(dHz, dV);
        if (AddController(CVN_CTRL_POSIT_VERTICAL, poPositioning, false))
        {
            if (SetActiveController(CVN_CTRL_POSIT_VERTICAL, true))
            {
                return true;
            }
            RemoveController(CVN_CTRL_POSIT_VERTICAL);
        }
        else
        {
            // Adding failed, so the object still belongs to this method; once added, it is taken
            // away with RemoveController instead.
            delete poPositioning;
        }
    }
    UpdateFunctionKeys();
    UTL_ASSERT_TEXT("false");
    return false;
}

// The scan-area page has an F2 of its own (the area limit), which would hide the run's F2
// while the page is shown: outside a ready scan it is the controller's.
void ScanMeasCtrlC::UpdateGeneralPageKey(const ScanModelC& oModel)
{
    auto* poPage = dynamic_cast<TunnelGeneralMeasDialogC*>(GetDialogForPage(PAGE_General));
    if (poPage == nullptr)
    {
        return;
    }
    if (oModel.HasState(SMC::SCAN_Ready) && !oModel.HasState(SMC::SCAN_Manual))
    {
        poPage->UpdateScanAreaKey();
        return;
    }
    GUI::FKeyDef oKey;
    // The page mirrors the controller's F2, a cleared key included.
    if (GetFunctionKey(GUI::FKEY_F2, oKey))
    {
        poPage->SetFunctionKey(GUI::FKEY_F2, oKey);
    }
    else
    {
        poPage->ClearFunctionKey(GUI::FKEY_F2);
    }
}

// F1 writes LOW before a run of the tracking or instrument kind, and EndScan writes HIGH after it.
// A database error is caught here and becomes false, which keeps F1 from starting and EndScan from
// showing its completion message.
bool ScanMeasCtrlC::SetSecurityLevel(const wchar_t* pszLevel, bool bShowUser) const
{
    ODM::DbDatabaseC* poJob = CV::JobSelectionInfoC::Instance()->GetMeasJobDatabase();
    if (poJob == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    try
    {
        ODM::SetJobProperty(*poJob, StringC(ODM::PROP_SecurityLevel), StringC(pszLevel));
    }
    catch (const ODM::DbErrorC& oError)
    {
        ABL::ReportDbError(oError, bShowUser);
        return false;
    }
    return true;
}

// One key with several meanings, chosen by state: it asks for a stop in a run, measures or stops
// measuring in manual mode, asks for a stop in a pause and starts a ready scan. The order matters,
// because manual mode can lie over a paused run, and F1 must then measure instead of asking for
// the stop.
void ScanMeasCtrlC::OnF1Pressed()
{
    ScanModelC* poModel = GetScanModel();
    if (poModel == nullptr)
    {
        return;
    }
    const bool bPaused = poModel->HasState(SMC::SCAN_Paused);
    if (poModel->HasState(STATE_Running) && !bPaused)
    {
        // Nothing ends here: OnStateChanged asks the surveyor and then either ends the scan or
        // lets it go on.
        poModel->SetState(SMC::SCAN_StopRequest, 0);
        return;
    }
    if (poModel->HasState(SMC::SCAN_Manual))
    {
        if (GetState() == MS_Running)
        {
            StopMeasurement();
            return;
        }
        ConfigureEdm();
        TunnelMeasControllerC::OnF1Pressed();
        return;
    }
    if (bPaused)
    {
        poModel->SetState(SMC::SCAN_StopRequest, 0);
        return;
    }
    if (!poModel->HasState(SMC::SCAN_Ready) || !CheckScanDefinition())
    {
        return;
    }
    const long lKind = GetTaskKind();
    if ((lKind == KIND_Tracking || lKind == KIND_Instrument) && !SetSecurityLevel(L"LOW", true))
    {
        return;
    }
    if (CV::SetoutMethodI* poMethod = Container()->GetActiveSetoutMethod())
    {
        poMethod->OnChainageChanged(true);
    }
    // A scanning instrument measures the whole profile by itself, so no single target is looked
    // for. An instrument task without the helper goes on below, target by target.
    if (lKind == KIND_Instrument && SBL::ScanningHelperI::Get() != nullptr)
    {
        ConfigureEdm();
        if (!StartProfileScanningKS())
        {
            UTL_ASSERT_TEXT("StartProfileScanningKS()");
        }
        return;
    }
    if (IsFreeScanRequired())
    {
        // The running flag replaces SCAN_Ready before the first target is approached;
        // OnMeasurementFinished ignores results that arrive outside a run.
        poModel->SetState(SMC::SCAN_FreeProfile, SMC::SCAN_Ready);
    }
    else
    {
        if (!CreateStationProfileFromXSection())
        {
            UTL_ASSERT_TEXT("CreateStationProfileFromXSection()");
        }
        poModel->SetState(SMC::SCAN_TargetProfile, SMC::SCAN_Ready);
    }
    ConfigureEdm();
    GoToNextTarget(false);
}

void ScanMeasCtrlC::OnF2Pressed()
{
    ScanModelC* poModel = GetScanModel();
    if (poModel == nullptr)
    {
        return;
    }
    const bool bPaused = poModel->HasState(SMC::SCAN_Paused);
    if (poModel->HasState(STATE_Running) && !bPaused)
    {
        // The measurement under way is not stopped here. OnMeasurementQuery answers false from now
        // on, and OnMeasurementFinished takes no further step while the flag is set.
        poModel->SetState(SMC::SCAN_Paused, 0);
        return;
    }
    if (poModel->HasState(SMC::SCAN_Manual))
    {
        ConfigureEdm();
        TunnelMeasControllerC::OnF2Pressed();
        return;
    }
    if (!bPaused)
    {
        return;
    }
    if (poModel->HasState(SMC::SCAN_TargetProfile))
    {
        // The run resumes on the target that was current when it paused, with the
        // correction it may have had; stepping the list back instead would pass over the
        // first target of a profile.
        if (poModel->GetSkipFlag())
        {
            poModel->SetSkipFlag(false);
        }
        else if (!m_bTempTarget)
        {
            m_bRepeatTarget = true;
        }
    }
    // The pause has to be off before the telescope moves, otherwise the result of the new
    // measurement would be ignored and the run would stand still.
    poModel->SetState(0, SMC::SCAN_Paused);
    ConfigureEdm();
    ResumeScan();
}

// Gives up the current target and goes on; in a pause this also resumes the run. A profile
// measured by the scanning instrument can't be skipped in this way.
void ScanMeasCtrlC::OnF3Pressed()
{
    ScanModelC* poModel = GetScanModel();
    if (poModel == nullptr)
    {
        return;
    }
    if (poModel->HasState(SMC::SCAN_Manual))
    {
        CV::MeasControllerC::OnF3Pressed();
        return;
    }
    if (!poModel->HasState(STATE_Running) || IsInstrumentScanning())
    {
        return;
    }
    if (IsSensorBusy())
    {
        StopMeasurement();
    }
    if (poModel->HasState(SMC::SCAN_TargetProfile))
    {
        // Left set, the flag would make GoToNextTarget approach the same target again.
        m_bRepeatTarget = false;
    }
    if (poModel->HasState(SMC::SCAN_Paused))
    {
        poModel->SetState(0, SMC::SCAN_Paused);
    }
    GoToNextTarget(false);
}

// Switches manual mode on over a ready or paused scan, and off again. The flags beneath it stay
// set meanwhile, so a run paused in its target phase is still paused in that phase when manual
// mode is left.
void ScanMeasCtrlC::OnF4Pressed()
{
    ScanModelC* poModel = GetScanModel();
    if (poModel == nullptr)
    {
        return;
    }
    if (!poModel->HasState(SMC::SCAN_Manual))
    {
        if (poModel->HasState(SMC::SCAN_Paused | SMC::SCAN_Ready))
        {
            poModel->SetState(SMC::SCAN_Manual, 0);
        }
    }
    else
    {
        // The flag found is already set; naming it again changes nothing, and SCAN_Manual goes.
        for (const unsigned long ulKeep : {SMC::SCAN_Ready, SMC::SCAN_FreeProfile, SMC::SCAN_TargetProfile})
        {
            if (poModel->HasState(ulKeep))
            {
                poModel->SetState(ulKeep, SMC::SCAN_Manual);
                break;
            }
        }
    }
    if (auto* poPage = dynamic_cast<TunnelGeneralMeasDialogC*>(GetDialogForPage(PAGE_General)))
    {
        poPage->UpdateCtrls();
    }
    else
    {
        UTL_ASSERT_TEXT("pGeneralDlg");
    }
}

void ScanMeasCtrlC::OnF5Pressed()
{
    ScanModelC* poModel = GetScanModel();
    if (poModel == nullptr || !poModel->HasState(STATE_Running) || IsInstrumentScanning())
    {
        return;
    }
    MeasPointsIteratorC* poList = poModel->GetMeasPointsIterator();
    KRT::ChainageC oNext;
    // This only asks whether a further profile exists and fetches its chainage for the message;
    // the scan's chainage is advanced later, in ComputeNextTarget.
    if (poList == nullptr || poList->IsEmpty() || !ComputeNextScanChainage(oNext))
    {
        return;
    }
    poList->SetToStart(true);
    GUI::AppC::ShowMessage(StringC(ODM::DbApplicationC::AT_Corvane, TOK_DefinedChainage) +
                           StringC::Format(L" %0.3lf", oNext.GetDbl()));
    // A run that isn't paused has a round under way, which takes up the new list position with its
    // next target; a paused one has to be set going here.
    if (poModel->HasState(SMC::SCAN_Paused))
    {
        poModel->SetState(SMC::SCAN_TargetProfile, SMC::SCAN_Paused);
        GoToNextTarget(false);
        return;
    }
    UpdateFunctionKeys();
}

void ScanMeasCtrlC::OnShiftF4Pressed()
{
    // A controller still present under this id is activated again instead of being added a second
    // time.
    if (GetController(CVN_CTRL_TEMP_INTERVAL) == nullptr &&
        !AddController(CVN_CTRL_TEMP_INTERVAL, new ScanTemporaryIntervalControllerC(), false))
    {
        UTL_ASSERT_TEXT("AddController( 2104, new ScanTemporaryIntervalControllerC(), false )");
        return;
    }
    SetActiveController(CVN_CTRL_TEMP_INTERVAL, true);
}

void ScanMeasCtrlC::OnActiveControllerClosed(long lCtrlId, long lExitCode)
{
    // Back from a screen of its own (the temporary interval) the scan goes on as it stands.
    m_bChildClosing = true;
    // OnControllerActivated may run inside this call and reads the flag there, so the flag has to
    // be set before it and taken off after it.
    TunnelMeasControllerC::OnActiveControllerClosed(lCtrlId, lExitCode);
    m_bChildClosing = false;
    if (lCtrlId == CVN_CTRL_POSIT_VERTICAL)
    {
        // The controller has to be gone before the keys are set: as long as it exists,
        // UpdateFunctionKeys disables the run keys.
        RemoveController(CVN_CTRL_POSIT_VERTICAL);
        UpdateFunctionKeys();
    }
    if (lCtrlId == CVN_CTRL_TEMP_INTERVAL)
    {
        RemoveController(CVN_CTRL_TEMP_INTERVAL);
    }
    // A point averaging left (the framework removes it) keeps the run paused: taking the
    // pause off here would show the running keys over a loop that no target moves on, so
    // the surveyor goes on with F2 CONT.
    if (lCtrlId == CVN_CTRL_SCANNING_INSTRUMENT)
    {
        // Removed before the scan goes on, because IsInstrumentScanning takes its mere presence
        // for a profile still being measured.
        RemoveController(CVN_CTRL_SCANNING_INSTRUMENT);
        UpdateFunctionKeys();
        OnScanningInstrumentClosed(lExitCode);
    }
}

void ScanMeasCtrlC::OnControllerDeactivated(long lExitCode)
{
    // Points still waiting in the buffer are stored before the screen is left.
    StoreBufferedPoints();
    TunnelMeasControllerC::OnControllerDeactivated(lExitCode);
}

// Ends one profile of the scanning instrument. Its points are stored whatever the exit code. CONT
// then moves the scan to the next chainage, or completes it when there is none; another code
// becomes a stop request, about which the surveyor is asked.
void ScanMeasCtrlC::OnScanningInstrumentClosed(long lExitCode)
{
    ScanModelC* poModel = GetScanModel();
    if (poModel == nullptr)
    {
        return;
    }
    StoreBufferedPoints();
    if (lExitCode != GUI::EC_KEY_CONT)
    {
        poModel->SetState(SMC::SCAN_StopRequest, 0);
        return;
    }
    if (!AdvanceScanChainage())
    {
        poModel->GetScanNotifier().Notify(SMC::SCANEV_Complete, 0);
        return;
    }
    // A pause asked for during the profile holds the next one until F2.
    if (!poModel->HasState(SMC::SCAN_Paused))
    {
        poModel->GetScanNotifier().Notify(SMC::SCANEV_NextInstrumentProfile, 0);
    }
}

bool ScanMeasCtrlC::IsInstrumentScanning() const
{
    return GetController(CVN_CTRL_SCANNING_INSTRUMENT) != nullptr;
}

// Goes on in the way the run was started. Target by target, true lets a free sweep take its target
// up again instead of stepping past it. An instrument profile still being measured is left alone,
// since its closing brings the next one.
void ScanMeasCtrlC::ResumeScan()
{
    if (GetTaskKind() != KIND_Instrument || SBL::ScanningHelperI::Get() == nullptr)
    {
        GoToNextTarget(true);
        return;
    }
    if (!IsInstrumentScanning() && !StartProfileScanningKS())
    {
        UTL_ASSERT_TEXT("StartProfileScanningKS()");
    }
}

void ScanMeasCtrlC::OnStateChanged(long, long lState)
{
    const auto ulState = static_cast<unsigned long>(lState);
    // Waiting for a limit point of the scan area is no step of a run, so the keys stay as they are
    // and no stop is asked about.
    if ((ulState & (SMC::SCAN_WaitBackPoint | SMC::SCAN_WaitFwdPoint)) != 0)
    {
        return;
    }
    UpdateFunctionKeys();
    ScanModelC* poModel = GetScanModel();
    if (poModel == nullptr)
    {
        return;
    }
    // Changes such as a pause or a stop request thus bring the instrument's points measured so far
    // into the job.
    if (GetTaskKind() == KIND_Instrument)
    {
        StoreBufferedPoints();
    }
    if (!poModel->HasState(SMC::SCAN_StopRequest))
    {
        return;
    }
    if (ShowTunnelMessage(MSG_StopScan) == ANSWER_Yes)
    {
        poModel->GetScanNotifier().Notify(SMC::SCANEV_Stopped, 0);
        return;
    }
    // The surveyor declined the stop. The request has to be taken off first, because results are
    // ignored while it stands; the round broke off on it, so a run that isn't paused needs a new
    // start.
    poModel->SetState(0, SMC::SCAN_StopRequest);
    if (!poModel->HasState(SMC::SCAN_Paused))
    {
        ResumeScan();
    }
}

// Carries out what other methods announce through the scan notifier. The argument counts only for
// the two ending events, where STOP_JobRefused marks a run ended by a point that could not be
// stored.
void ScanMeasCtrlC::OnScanChanged(long lCode, long lArgument)
{
    if (lCode == SMC::SCANEV_Complete || lCode == SMC::SCANEV_Stopped)
    {
        EndScan(lCode, lArgument == STOP_JobRefused);
    }
    else if (lCode == SMC::SCANEV_FirstFreeTarget)
    {
        double dHz = 0.0;
        double dV = 0.0;
        if (ComputeFirstFreeTarget(dHz, dV))
        {
            StartVerticalPositioning(dHz, dV);
        }
    }
    else if (lCode == SMC::SCANEV_NextInstrumentProfile && !StartProfileScanningKS())
    {
        UTL_ASSERT_TEXT("StartProfileScanningKS()");
    }
}

// Brings a completed or stopped scan back to ready. The measurement and the instrument's
// controller are ended first, so that neither goes on working against a model that has been reset.
void ScanMeasCtrlC::EndScan(long lCode, bool bJobRefused)
{
    ScanModelC* poModel = GetScanModel();
    if (poModel == nullptr)
    {
        return;
    }
    if (IsSensorBusy())
    {
        StopMeasurement();
    }
    if (GetController(CVN_CTRL_SCANNING_INSTRUMENT) != nullptr)
    {
        RemoveController(CVN_CTRL_SCANNING_INSTRUMENT);
    }
    poModel->ResetScan();
    poModel->SetState(SMC::SCAN_Ready, 0);
    const long lKind = GetTaskKind();
    // After a refused point the job's error has been on the screen once: the level that
    // the same medium refuses goes to the log.
    if ((lKind == KIND_Tracking || lKind == KIND_Instrument) && !SetSecurityLevel(L"HIGH", !bJobRefused))
    {
        return;
    }
    // A stop needs no message: the surveyor has confirmed it or has seen the job's error.
    if (lCode == SMC::SCANEV_Complete)
    {
        ShowTunnelMessage(MSG_ScanComplete);
    }
}

// Brings the distance measurement to kind EK_RL and to the mode the task needs; tracking is chosen
// only if the instrument offers it and the task is of the tracking or instrument kind. A failed
// step is asserted but doesn't hold the run.
void ScanMeasCtrlC::ConfigureEdm()
{
    TPI::MeasConfigC oMeasConfig;
    if (!oMeasConfig.Get())
    {
        UTL_ASSERT_TEXT("oMeasConfig.Get()");
    }
    const long lKind = GetTaskKind();
    const int nWanted = m_bTrackingAllowed && (lKind == KIND_Tracking || lKind == KIND_Instrument)
                            ? TPI::MeasDataC::EM_Tracking
                            : TPI::MeasDataC::EM_Standard;
    const bool bKindWrong = oMeasConfig.GetEDMKind() != TPI::MeasDataC::EK_RL;
    // A configuration that already fits is not activated again.
    if (!bKindWrong && oMeasConfig.GetEDMMode() == nWanted)
    {
        return;
    }
    if (bKindWrong && !oMeasConfig.SetEDMKind(TPI::MeasDataC::EK_RL))
    {
        UTL_ASSERT_TEXT("oMeasConfig.SetEDMKind(SDI::TPSMeasDataC::EK_RL)");
    }
    if (!oMeasConfig.SetEDMMode(nWanted))
    {
        UTL_ASSERT_TEXT("oMeasConfig.SetEDMMode( SDI::TPSMeasDataC::EM_Standard )");
    }
    if (!oMeasConfig.Activate())
    {
        UTL_ASSERT_TEXT("oMeasConfig.Activate()");
    }
}

void ScanMeasCtrlC::PositionTelescope(double dHz, double dV)
{
    const ScanModelC* poModel = GetScanModel();
    if (poModel == nullptr)
    {
        return;
    }
    TBL::PositionParamsC oParams;
    // Angles are in radians, and a zenith angle beyond pi belongs to the second face: 1.6 is
    // approached in face one, 4.7 in face two.
    oParams.AddMode(dV > std::numbers::pi ? POSIT_FaceTwo : POSIT_FaceOne);
    const long lKind = GetTaskKind();
    if (lKind == KIND_Tracking || lKind == KIND_Instrument)
    {
        oParams.SetSensorSetting(2);
        oParams.SetSwitchA(true);
        oParams.SetSwitchB(true);
        oParams.SetSwitchC(true);
    }
    else
    {
        oParams.SetSensorSetting(0);
        oParams.SetSwitchA(true);
        oParams.SetSwitchC(true);
    }
    oParams.AddMode(POSIT_Turn);
    if (poModel->HasState(SMC::SCAN_FreeProfile))
    {
        oParams.AddMode(POSIT_FreeProfile);
    }
    // A measurement still going on has to end before the next positioning is started.
    if (IsSensorBusy())
    {
        StopMeasurement();
    }
    // OnPositioningFinished hands this value on when the turn is done. Preset like this, a turn
    // that brings no measurement counts as a target without a result, not as the success of the
    // target before it.
    m_nLastMeasurement = MD_NoTarget;
    // A positioning the measurement refuses (said on the screen) holds the run, which would
    // otherwise wait for an answer that never comes.
    if (!StartPositioning(oParams, dHz, dV, true))
    {
        GetScanModel()->SetState(SMC::SCAN_Paused, 0);
    }
}

// Chooses the next target and turns to it, or announces the end of the scan. A free sweep goes
// first; when it finds nothing more, the same call changes to the target list. There, a repetition
// asked for goes before the list's next point. The argument matters only to the free sweep.
void ScanMeasCtrlC::GoToNextTarget(bool bRepeat)
{
    ScanModelC* poModel = GetScanModel();
    if (poModel == nullptr)
    {
        return;
    }
    double dHz = 0.0;
    double dV = 0.0;
    if (IsFreeScanRequired())
    {
        bool bFound = false;
        // A new start has no earlier target to step on from. The flag is used up here, so that
        // later calls go on from the telescope's direction.
        if (poModel->IsNewStart())
        {
            bFound = ComputeFirstFreeTarget(dHz, dV);
            poModel->SetNewStart(false);
        }
        else if (double dTelescope = 0.0; !ReadTelescopeZenith(dTelescope))
        {
            // The run steps on from where the telescope points: without its reading it holds.
            GUI::AppC::ShowMessage(StringC(0, TXT_PositioningFailed));
            poModel->SetState(SMC::SCAN_Paused, 0);
            return;
        }
        else
        {
            bFound = bRepeat ? TakeFreeTarget(dTelescope, dHz, dV) : ComputeNextFreeTarget(dTelescope, dHz, dV);
        }
        if (bFound)
        {
            PositionTelescope(dHz, dV);
            return;
        }
        // The sweep is over: the list is walked as it stands.
        poModel->SetState(SMC::SCAN_TargetProfile, SMC::SCAN_FreeProfile);
    }
    // The model holds the target as CheckTargetReached corrected it, so the angles are computed
    // afresh. If they can't be computed or measured, the list's next point is taken instead.
    if (m_bRepeatTarget && ComputeDefinedPointAngles(dHz, dV) && IsZenithMeasurable(dV))
    {
        PositionTelescope(dHz, dV);
        return;
    }
    // Targets at a zenith angle that can't be measured are passed over. The loop also ends when
    // ComputeNextTarget fails, and the scan then counts as complete.
    while (ComputeNextTarget(dHz, dV))
    {
        if (IsZenithMeasurable(dV))
        {
            // A new target starts a count of its own. The repetition above must not reset it, or
            // the limit of attempts would not be reached.
            m_nTargetMeasCount = 0;
            PositionTelescope(dHz, dV);
            return;
        }
    }
    poModel->GetScanNotifier().Notify(SMC::SCANEV_Complete, 0);
}

// Steps to the list's next point and, past its end, to the first one at the next chainage. The
// target's offset, height and chainage are written into the model, from which
// ComputeDefinedPointAngles works out the direction. False means that no target is left, that
// something needed is missing or that the angles could not be computed.
bool ScanMeasCtrlC::ComputeNextTarget(double& dHz, double& dV)
{
    ScanModelC* poModel = GetScanModel();
    MeasPointsIteratorC* poList = poModel != nullptr ? poModel->GetMeasPointsIterator() : nullptr;
    if (poList == nullptr || Container()->GetActiveSetoutMethod() == nullptr || ActiveTunnelConfig() == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    if (poList->IsEmpty())
    {
        return false;
    }
    if (!poList->Next())
    {
        // The same points serve for each chainage, so the end of the list is the end of one
        // profile and not yet of the scan.
        if (!AdvanceScanChainage())
        {
            return false;
        }
        // A profile's buffered points go into the job when it is done.
        if (GetTaskKind() == KIND_Instrument)
        {
            StoreBufferedPoints();
        }
        UpdateFunctionKeys();
        // The measured section belongs to the profile just finished and is emptied for the next
        // one.
        poModel->GetSectionMeasured()->Clear();
        if (!poList->IsSorted())
        {
            poList->SortByAngle();
        }
        poList->SetToStart(false);
    }
    m_bTempTarget = false;
    ScanProfilePointC oTarget = poList->GetCurrent();
    // With item 344 set, a target found with the value of item 345 can take the place of the
    // list's point. The flag remembers this, because F2 does not ask for such a target to be
    // repeated.
    if (poModel->GetBool(344))
    {
        ScanProfilePointC oTemp;
        // m_oCurrentTarget is still the previous target here, from which the search goes on; it
        // may be overwritten only afterwards.
        if (FindNextTargetOnProfile(poModel->GetDouble(345).GetDbl(), m_oCurrentTarget, oTemp))
        {
            oTarget = oTemp;
            m_bTempTarget = true;
        }
    }
    poModel->SetDouble(CV::MVI_DefHosPntStk, KRT::ValueC(oTarget.dX));
    poModel->SetDouble(CV::MVI_DefVosPntStk, KRT::ValueC(oTarget.dY));
    m_oCurrentTarget = oTarget;
    const KRT::ChainageC oCurrent = poModel->GetChainage(MVI_ScanCurrentChainage);
    if (!(poModel->GetChainage(CV::MVI_DefSta) == oCurrent))
    {
        poModel->SetChainage(CV::MVI_DefSta, oCurrent);
    }
    return ComputeDefinedPointAngles(dHz, dV);
}

// A run about to go into averaging is paused first, so that the telescope isn't sent to the next
// target meanwhile.
void ScanMeasCtrlC::ExecuteWithMessages()
{
    ScanModelC* poModel = GetScanModel();
    if (poModel != nullptr && poModel->HasState(STATE_Running) && CanStartAveraging())
    {
        poModel->SetState(SMC::SCAN_Paused, 0);
    }
    TunnelMeasControllerC::ExecuteWithMessages();
}

// Kept until the positioning ends, when OnPositioningFinished passes it on.
void ScanMeasCtrlC::OnMeasurementDone(int nResult) { m_nLastMeasurement = nResult; }

// Answers false once a stop is asked for or the run is paused, except that manual measuring
// remains possible in a pause. An iteration is left to the base class even then.
bool ScanMeasCtrlC::OnMeasurementQuery(bool bStop)
{
    const ScanModelC* poModel = GetScanModel();
    if (!GetIterationData().m_bIterating && poModel != nullptr &&
        (poModel->HasState(SMC::SCAN_StopRequest) ||
         (poModel->HasState(SMC::SCAN_Paused) && !poModel->HasState(SMC::SCAN_Manual))))
    {
        return false;
    }
    return TunnelMeasControllerC::OnMeasurementQuery(bStop);
}

void ScanMeasCtrlC::OnMeasurementEvent(long lEvent, long lParameter)
{
    TunnelMeasControllerC::OnMeasurementEvent(lEvent, lParameter);
    const ScanModelC* poModel = GetScanModel();
    // One position is enough for a limit point of the scan area, so the measurement is stopped as
    // soon as the base class has dealt with the event.
    if (lEvent == MEV_Positioned && poModel != nullptr &&
        poModel->HasState(SMC::SCAN_WaitBackPoint | SMC::SCAN_WaitFwdPoint) && GetState() == MS_Running)
    {
        StopMeasurement();
    }
}

void ScanMeasCtrlC::OnPositioningFinished(int nResult)
{
    if (GetIterationData().m_bIterating)
    {
        TunnelMeasControllerC::OnPositioningFinished(nResult);
        return;
    }
    constexpr int STATUS_Failed = 2;
    // A turn that failed must not pass on the preset MD_NoTarget, which would send the run to the
    // next target as if this one had merely given no result.
    OnMeasurementFinished(nResult == PR_Done ? m_nLastMeasurement : STATUS_Failed);
}

// Decides how a run goes on after a target: a measured point is judged and stored, a target
// without a result is passed over, and another status pauses the run so that the surveyor can
// decide.
void ScanMeasCtrlC::OnMeasurementFinished(int nStatus)
{
    ScanModelC* poModel = GetScanModel();
    if (poModel == nullptr || TBL::MeasurementC::GetSurveyModel() == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // Results that come in during manual mode, a pause or a pending stop must not move the
    // telescope; the key that ends such a state starts the next step itself.
    if (poModel->HasState(SMC::SCAN_Manual) || !poModel->HasState(STATE_Running) ||
        poModel->HasState(SMC::SCAN_StopRequest | SMC::SCAN_Paused))
    {
        return;
    }
    switch (nStatus)
    {
    case MD_Measured:
        // A free run's point is stored where it was measured, with its tunnel values.
        if (poModel->HasState(SMC::SCAN_FreeProfile) && !StoreScannedPoint())
        {
            return;
        }
        if (poModel->HasState(SMC::SCAN_TargetProfile))
        {
            TPI::MeasDataC oMeasData;
            if (TPI::Sensor()->GetMeasurement(TPI::Sensor()->GetMeasHandleLast(), oMeasData) && oMeasData.HasDistance())
            {
                // Counted before the check, so the first measurement of a target is number 1.
                ++m_nTargetMeasCount;
                // Not reaching the target is no reason to return: GoToNextTarget follows, and
                // m_bRepeatTarget tells it whether to aim at the same target again. A refused
                // store has already ended the scan, so nothing may follow it.
                if (CheckTargetReached() && !StoreScannedPoint())
                {
                    return;
                }
            }
            else
            {
                UTL_ASSERT_TEXT("false");
            }
        }
        GoToNextTarget(false);
        return;
    case MD_NoTarget:
        if (poModel->HasState(SMC::SCAN_TargetProfile))
        {
            m_bRepeatTarget = false;
        }
        GoToNextTarget(false);
        return;
    default: poModel->SetState(SMC::SCAN_Paused, 0); return;
    }
}

// On false the scan has been ended without asking the surveyor, and the caller must not go on to
// another target. The argument STOP_JobRefused keeps EndScan from showing a second error.
bool ScanMeasCtrlC::StoreScannedPoint()
{
    if (StoreRunPoint())
    {
        return true;
    }
    // The next points would meet the same medium: one box, and the points stored so far stay.
    if (ScanModelC* poModel = GetScanModel())
    {
        poModel->GetScanNotifier().Notify(SMC::SCANEV_Stopped, STOP_JobRefused);
    }
    return false;
}

// Checks whether the measured point lies close enough to the target's chainage. The telescope is
// aimed at a computed point, but the real surface may be nearer or farther along the line of
// sight, so the point hit can lie before or behind the profile. True accepts the point; with
// false, m_bRepeatTarget tells whether the target is tried again or given up.
bool ScanMeasCtrlC::CheckTargetReached()
{
    TunnelConfigModelC* poConfig = ActiveTunnelConfig();
    ScanModelC* poModel = GetScanModel();
    TBL::SurveyModelC* poSurveyModel = TBL::MeasurementC::GetSurveyModel();
    CV::SetoutMethodI* poMethod = Container()->GetActiveSetoutMethod();
    if (poConfig == nullptr || ActiveTunnelTask() == nullptr || poModel == nullptr || poSurveyModel == nullptr ||
        poMethod == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    // Has to come first, because the actual values read below are to belong to the point just
    // measured.
    RecomputeAtMeasuredPoint();
    const short nType = ReadShortItem(*poConfig, TunnelConfigModelC::MI_nTunnelProfileType,
                                    "pCnfModel->GetItemVal(TunnelConfigModelC::MI_nTunnelProfileType,nTunnelProfileType)");
    KRT::ValueC oDifference;
    // Type 0 compares the plain chainage and type 1 the tilted one; with another type the
    // difference stays invalid.
    if (nType == 0 || nType == 1)
    {
        const KRT::ChainageC oMeasuredChainage = poModel->GetChainage(nType == 0 ? CV::MVI_ActSta : MVI_ActTiltedChainage);
        const KRT::ChainageC oTargetChainage = poModel->GetChainage(CV::MVI_DefSta);
        if (!oMeasuredChainage.IsValid() || !oTargetChainage.IsValid())
        {
            // Without both chainages no deviation can be told, so the target is given up instead
            // of being repeated.
            m_bRepeatTarget = false;
            UTL_ASSERT_TEXT("false");
            return false;
        }
        oDifference = KRT::ValueC(oMeasuredChainage.GetDbl() - oTargetChainage.GetDbl());
    }
    // With a limit of 0.05 and a target at 100.00, a point at 100.03 is accepted and one at 100.08
    // is not. If the limit can't be read it stays 0, and no deviation is smaller than that.
    double dLimit = 0.0;
    if (!poConfig->GetItemVal(CV::RoadConfigModelC::MI_dAutoPositChainLimit, dLimit))
    {
        UTL_ASSERT_TEXT("pConfModel->GetItemVal(RoadConfigModelC::MI_dAutoPositChainLimit,dAutoPositChainLimit)");
    }
    // A horizontal profile plane gives no chainage difference: never accepted.
    if (oDifference.IsValid() && std::fabs(oDifference.GetDbl()) < dLimit)
    {
        m_bRepeatTarget = false;
        return true;
    }
    // The next attempt keeps the defined chainage but aims at the offset and height where the
    // surface was just found, less the design shifts, because the stake values are counted without
    // them. A measured offset of 5.20 with a shift of 0.20 gives a new target offset of 5.00.
    poModel->SetDouble(CV::MVI_DefHosPntStk, poModel->GetDouble(CV::MVI_ActHosPntCtl) - poModel->GetDouble(CV::MVI_DesHosShf));
    poModel->SetDouble(CV::MVI_DefVosPntStk,
                       poModel->GetDouble(nType == 1 ? CV::MVI_ActSqrVosPntCtl : CV::MVI_ActVosPntCtl) -
                           poModel->GetDouble(CV::MVI_DesVosShf));
    const short nMax = ReadShortItem(*poConfig, CV::RoadConfigModelC::MI_nAutoPositIterationsMax,
                                   "pTunConfMod->GetItemVal(RoadConfigModelC::MI_nAutoPositIterationsMax,nValue)");
    // With a maximum of 3, measurements 1 to 4 of a target are followed by another attempt, and
    // the fifth brings up the question below.
    if (m_nTargetMeasCount < nMax + 2)
    {
        m_bRepeatTarget = true;
        return false;
    }
    GUI::MessageDialogC oBox(1);
    oBox.SetMessageId(1, MSG_IterationLimit);
    oBox.SetText(StringC::InsertArguments(StringC(ODM::DbApplicationC::AT_Corvane, TOK_IterationLimit),
                                          {StringC(std::to_wstring(m_nTargetMeasCount).c_str())}));
    oBox.SetButtons(BUTTONS_IterationLimit);
    GUI::FKeyDef oKey;
    oKey.strLable = StringC(ODM::DbApplicationC::AT_Corvane, TOK_Pause);
    oBox.SetFunctionKey(RESULT_Pause, oKey);
    oKey.strLable = StringC(0, TOK_CommonYes);
    oBox.SetFunctionKey(RESULT_Again, oKey);
    oKey.strLable = StringC(0, TOK_CommonNo);
    oBox.SetFunctionKey(RESULT_GiveUp, oKey);
    // The three answers set the count back to zero, so a target tried again has its full number of
    // attempts. Pause and yes keep the corrected target, no gives it up. The result is false for
    // each, since the point itself was not accepted.
    switch (oBox.Run())
    {
    case RESULT_Pause:
        m_nTargetMeasCount = 0;
        m_bRepeatTarget = true;
        poModel->SetState(SMC::SCAN_Paused, 0);
        break;
    case RESULT_Again:
        m_nTargetMeasCount = 0;
        m_bRepeatTarget = true;
        break;
    case RESULT_GiveUp:
        m_nTargetMeasCount = 0;
        m_bRepeatTarget = false;
        break;
    default: UTL_ASSERT_TEXT("false"); break;
    }
    return false;
}

// Stores the last measurement in the job or in the instrument's buffer. The target list and the
// count of measured nodes are brought up to date only after that has succeeded, so a refused point
// leaves no trace in them.
bool ScanMeasCtrlC::StoreMeasurement()
{
    ScanModelC* poModel = GetScanModel();
    const TunnelConfigModelC* poConfig = ActiveTunnelConfig();
    CV::SetoutMethodI* poMethod = Container()->GetActiveSetoutMethod();
    if (poModel == nullptr || poConfig == nullptr || poMethod == nullptr || TBL::MeasurementC::GetSurveyModel() == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    bool bUpdateOnlyIsDistance = false;
    // When the configuration ties updates to distances and no measurement is running, the position
    // is handled now, before the point is stored.
    if (poConfig->GetItemVal(CV::RoadConfigModelC::MI_bUpdateOnlyIsDistance, bUpdateOnlyIsDistance) &&
        bUpdateOnlyIsDistance && GetState() != MS_Running)
    {
        poMethod->OnCommand(CV::CMD_HANDLE_POSITION, 0);
    }
    TPI::MeasDataC oMeasData;
    const bool bDistance =
        TPI::Sensor()->GetMeasurement(TPI::Sensor()->GetMeasHandleLast(), oMeasData) && oMeasData.HasDistance();
    // A distance of 0.15 or less is not taken over, and the last longer one stays in the model.
    if (bDistance && oMeasData.m_dSlopeDistance > SHORTEST_Distance)
    {
        poModel->SetDouble(MVI_ScanLastDistance, KRT::ValueC(oMeasData.m_dSlopeDistance));
    }
    // Only points of an instrument run are buffered; manual points go straight into the job even
    // while such a run is paused. StoreBufferedPoints writes the buffer later, when a profile
    // ends, the state changes or the screen is left.
    const bool bBuffered = GetTaskKind() == KIND_Instrument && poModel->HasState(STATE_Running) &&
                           !poModel->HasState(SMC::SCAN_Manual);
    if (!(bBuffered ? BufferMeasuredPoint() : CV::MeasControllerC::StoreMeasurement()))
    {
        return false;
    }
    // A point without a distance joins with 0.0; the second argument tells whether it went into
    // the job directly.
    JoinTargetList(bDistance ? oMeasData.m_dSlopeDistance : 0.0, !bBuffered);
    poModel->AddMeasuredNode();
    return true;
}
} // namespace CVN
