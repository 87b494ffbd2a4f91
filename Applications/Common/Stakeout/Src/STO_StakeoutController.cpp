/*
 * Drives staking out points, lines or terrain: position, timer, settings and quick-code events
 * arrive through observers held in m_poData and are passed on to the handler methods here. A
 * position event is throttled first and then refreshes the bull's eye and the visible page, while
 * the beep follows each position event. Setup must come first, as it takes the handed-over values
 * from the model, loads the terrain and begins listening to the settings. Activation then checks
 * the jobs and the sensor, and deactivation cuts the position and timer events before silencing
 * the beep. Points read from a job are converted to grid coordinates before they are kept as
 * orientation or last stored position.
 */
#include "STO_StakeoutController.h"

#include "ABL/AppSystemInfoC.h"
#include "ABL/AveragedPointReportC.h"
#include "ABL/DMPointEditControllerC.h"
#include "ABL/ControllerFactoryContainerC.h"
#include "ABL/DataManagementPointCtrlC.h"
#include "ABLMap/DbPointLayerC.h"
#include "ABLMap/DbPointMapItemC.h"
#include "ABLMap/GraphicsLayerC.h"
#include "ABLMap/MapDialogC.h"
#include "ABL/GridConverterC.h"
#include "ABL/LockActiveMeasSysC.h"
#include "ABL/QuickCodeHandlerC.h"
#include "ABL/SystemStateC.h"
#include "ABL/MessageBoxC.h"
#include "ABL/ReportDbError.h"
#include "ABL/SurveyModelC.h"
#include "ABL/SystemInfoObjectC.h"
#include "CVT/ErrorC.h"
#include "GUI/AppC.h"
#include "GUI/AppManagerC.h"
#include "GUI/ClockC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbErrorC.h"
#include "ODM/DbFeatureC.h"
#include "GMP/Polyline2DC.h"
#include "ODM/DbPointS.h"
#include "ODM/DbTransactionC.h"
#include "STO_ConfigModel.h"
#include "STO_CurrentTerrainModel.h"
#include "STO_DiffCheckController.h"
#include "STO_StakePageDialog.h"
#include "STO_MapViewControllerData.h"
#include "STO_StakeoutControllerData.h"
#include "STO_StakeoutDialog.h"
#include "GUI/TabbedDialogC.h"
#include "STO_StakeoutModel.h"
#include "UTL/Report.h"

#include <cstdio>

namespace STO
{
namespace
{
// DTM use of the settings: none, DTM only, DTM and points.
constexpr long DTM_None = 0;
constexpr long DTM_Only = 1;
constexpr long DTM_AndPoints = 2;
// Where the design height of DTM-only staking comes from: the terrain under the current
// position, or the height the surveyor typed (while being typed there is none).
constexpr long DTM_STATE_Shown = 0;
constexpr long DTM_STATE_Entered = 2;
// The framework's message that DTM-only staking has no DTM job.
constexpr long MSG_NoDtmJob = 5204;
// The framework's message that a reference staking needs is missing.
constexpr long MSG_ReferenceMissing = 5205;
constexpr unsigned long TOK_OrientationLine = 78;
// Texts of the stake-out module.
constexpr unsigned long TOK_ContinueKey = 17;
constexpr unsigned long TOK_Pos2dKey = 10;
constexpr unsigned long TOK_Pos3dKey = 152;
constexpr unsigned long TOK_OutsideDtm = 107;
// The kinds of a handed-over position that say it is geographic: a receiver's
// coordinates on the global datum, which are degrees and never plane metres.
constexpr short GEOGRAPHIC_SYSTEM_KIND = 2;
constexpr short GEOGRAPHIC_DATUM_KIND = 0;

// The job's point with that id, or, with an empty id, its newest stored point; false when
// the job has none.
bool ReadJobPoint(ODM::DbDatabaseC& oJob, const StringC& strId, ODM::DbPointS& oPoint)
{
    // A database error thrown between Begin and Commit leaves this function, so each caller has to
    // catch DbErrorC itself; UpdateOrientation and LoadLastStoredPoint both do.
    ODM::DbTransactionC oTransaction;
    oTransaction.Begin(0);
    ODM::DbPointFilterS oFilter;
    oFilter.m_strId = strId;
    // The sort order decides which point the limit of one result lets through: with an empty id
    // the newest comes first, so exactly that one is returned.
    oFilter.m_eSort = strId.IsEmpty() ? ODM::DbPointFilterS::SORT_NewestFirst : ODM::DbPointFilterS::SORT_UniqueId;
    oFilter.m_ulMaxCount = 1;
    const std::vector<ODM::DbObjectC> vecPoints = oJob.FindPoints(oFilter);
    // The emptiness test must stay on the left, because front() on an empty vector is undefined
    // behaviour.
    const bool bFound = !vecPoints.empty() && oJob.LoadPoint(vecPoints.front(), oPoint);
    oTransaction.Commit();
    return bFound;
}

} // namespace

// The four callbacks bind the observers to this object. The sensor in use now is remembered so
// that OnControllerActivated can tell later whether it was switched.
StakeoutControllerC::StakeoutControllerC()
    : m_poData(new StakeoutControllerDataC(this, &StakeoutControllerC::OnTimerNotify,
                                           &StakeoutControllerC::OnPositionNotify,
                                           &StakeoutControllerC::OnChangeNotify,
                                           &StakeoutControllerC::OnSurveyRecordNotify)),
      m_lMeasSys(ABL::SystemStateC::Instance()->GetMeasSensor())
{
}

StakeoutControllerC::~StakeoutControllerC()
{
    // The terrain is held by a counted pointer, so handing the model an empty one gives up its
    // reference here. The cast yields null when there is no model or one of another type.
    if (StakeoutModelC* poModel = dynamic_cast<StakeoutModelC*>(GetModel()))
    {
        poModel->SetDtm(GMP::RefCountPtrC<GMP::TerrainModelC>());
    }
    // Created in the constructor and owned here. The base class destructors run after this line,
    // so nothing they call may still use m_poData.
    delete m_poData;
}

// True for both terrain settings. It reads the setting only and doesn't tell whether a terrain was
// really loaded.
bool StakeoutControllerC::IsDtmUsed()
{
    StakeoutModelC* poModel = GetStakeoutModel();
    return poModel != nullptr && poModel->GetConfigModel()->GetDtmUse() != DTM_None;
}

void StakeoutControllerC::EnableDtmReminder(bool bOn)
{
    // The timer is stopped whatever is asked for, so calling with true again restarts the
    // interval, and calling with true while no terrain is loaded leaves the reminder off.
    m_poData->oReminderTimer.Stop();
    StakeoutModelC* poModel = GetStakeoutModel();
    if (bOn && poModel != nullptr && poModel->GetDtm())
    {
        // The timer counts in ticks, so the period in milliseconds is divided by the length of one
        // tick.
        m_poData->oReminderTimer.Start(1, DTM_REMINDER_MS / GUI::TimerC::TickLength);
    }
}

void StakeoutControllerC::SetBeepSilent(bool) {}

void StakeoutControllerC::OnDtmReminderTick()
{
    GUI::AppC::ShowMessage(StringC(TEXT_MODULE, TOK_OutsideDtm));
}

void StakeoutControllerC::OnPositionUpdate(long lEventId)
{
    if (lEventId != EVT_Position)
    {
        return;
    }
    // The order matters: AcceptPositionUpdate moves the time stamp of the last update, so it is
    // asked only when live updates are on.
    if (IsLiveUpdate() && AcceptPositionUpdate())
    {
        UpdateBullsEye();
        UpdateDisplay();
    }
    // Stands outside the throttle, so the tone follows a position even when the display skips it.
    UpdateBeep();
}

// Returns true only when a line was found and stored in the model. It doesn't touch the map;
// callers draw or clear the line themselves.
bool StakeoutControllerC::UpdateOrientLineFromJob()
{
    StakeoutModelC* poModel = GetStakeoutModel();
    if (poModel == nullptr)
    {
        return false;
    }
    // Emptied before anything can fail, so each early return leaves an empty line. DrawOrientLine
    // skips such a line and CheckOrientLine reports it, instead of an old line staying in use.
    poModel->SetOriLine(GMP::LineC());
    const ConfigModelC& oConfig = *poModel->GetConfigModel();
    const long lKind = oConfig.GetOrientation();
    if (lKind != ORI_DesignLine && lKind != ORI_MeasLine)
    {
        return false;
    }
    // Name and job belong together: a design line is looked up by its stake name in the data job,
    // a measured line by its store name in the measurement job. Mixing them would search the wrong
    // job.
    const StringC& strName = lKind == ORI_DesignLine ? oConfig.GetOrientLineStake() : oConfig.GetOrientLineStore();
    ODM::DbDatabaseC* poJob = ABL::AppSystemInfoC::Instance()->GetJobDatabase(
        lKind == ORI_DesignLine ? ABL::AppSystemInfoC::JM_DataJob : ABL::AppSystemInfoC::JM_MeasJob);
    if (strName.IsEmpty() || poJob == nullptr)
    {
        return false;
    }
    try
    {
        ODM::DbTransactionC oTransaction;
        oTransaction.Begin(0);
        const ODM::DbObjectC oRef = poJob->FindFeature(strName);
        ODM::DbFeatureC oFeature;
        if (oRef.IsNull() || !poJob->LoadFeature(oRef, oFeature))
        {
            return false;
        }
        // Keeps the shape alive while poLine below points into it, until SetOriLine has been
        // called.
        const GMP::RefCountPtrC<GMP::GeometryBaseC> spShape = oFeature.GetShape();
        oTransaction.Commit();
        const auto* poPolyline = dynamic_cast<const GMP::Polyline2DC*>(spShape.Get());
        // Only the first segment gives the direction. A polyline of three segments is oriented by
        // segment 0 alone, and one that is empty or starts with something other than a straight
        // line is refused.
        const auto* poLine = poPolyline == nullptr || poPolyline->GetSegmentCount() == 0
                                 ? nullptr
                                 : dynamic_cast<const GMP::LineC*>(poPolyline->GetSegment(0));
        if (poLine == nullptr)
        {
            UTL_ASSERT_TEXT("false");
            return false;
        }
        poModel->SetOriLine(*poLine);
        return true;
    }
    catch (const ODM::DbErrorC& oError)
    {
        ABL::ReportDbError(oError, true);
        return false;
    }
}

// Looks only at the line already in the model and loads nothing, so UpdateOrientLineFromJob must
// have run before; otherwise the surveyor is told of a missing line that the job may well have.
void StakeoutControllerC::CheckOrientLine()
{
    StakeoutModelC* poModel = GetStakeoutModel();
    if (poModel == nullptr)
    {
        return;
    }
    const long lKind = poModel->GetConfigModel()->GetOrientation();
    const GMP::LineC* poLine = poModel->GetOriLine();
    if ((lKind == ORI_DesignLine || lKind == ORI_MeasLine) && (poLine == nullptr || poLine->IsEmpty()))
    {
        ABL::MessageBoxC oBox(1, MSG_ReferenceMissing, 0, MSG_ReferenceMissing);
        oBox.AddArgument(StringC(TEXT_MODULE, TOK_OrientationLine));
        oBox.AddArgument(StringC(TEXT_MODULE, TOK_OrientationLine));
        oBox.Run();
    }
}

// Receives the settings' changes once Setup has attached the change observer. Changes not listed
// here are ignored.
void StakeoutControllerC::OnModelChanged(long lChangeId)
{
    StakeoutModelC* poModel = GetStakeoutModel();
    if (poModel == nullptr)
    {
        return;
    }
    ConfigModelC* poConfig = poModel->GetConfigModel();
    switch (lChangeId)
    {
    case ConfigModelC::CHG_OrientPoint:
        UpdateOrientation();
        break;
    case ConfigModelC::CHG_OrientLine:
        UpdateOrientLineFromJob();
        // Drawing only adds a curve, so the former line has to be removed first or both would be
        // on the map. If the reload failed, the map is left without a line.
        ClearOrientLine();
        DrawOrientLine();
        break;
    case ConfigModelC::CHG_Orientation:
        if (poConfig->GetOrientation() == ORI_DesignPoint || poConfig->GetOrientation() == ORI_MeasPoint)
        {
            UpdateOrientation();
            ClearOrientLine();
        }
        else if (poConfig->GetOrientation() == ORI_DesignLine || poConfig->GetOrientation() == ORI_MeasLine)
        {
            UpdateOrientLineFromJob();
            DrawOrientLine();
        }
        else
        {
            ClearOrientLine();
        }
        break;
    case ConfigModelC::CHG_Beep:
        // Switching the beep off has to end a tone that is sounding now, not at the next position.
        if (poConfig->GetBeep() == NO)
        {
            PlayBeep(false, 0);
        }
        break;
    default:
        break;
    }
}

void StakeoutControllerC::LoadDtm()
{
    StakeoutModelC* poModel = GetStakeoutModel();
    if (poModel == nullptr)
    {
        return;
    }
    GMP::RefCountPtrC<GMP::TerrainModelC> spDtm;
    try
    {
        spDtm = ReadCurrentTerrainModel();
    }
    catch (const ODM::DbErrorC& oError)
    {
        ReportError(oError, ERR_LoadDtm);
    }
    // Also reached after a failed read, with an empty pointer. The former terrain is dropped then,
    // so heights aren't taken from a model that no longer matches the job.
    poModel->SetDtm(spDtm);
}

// With live updates only the page in view is refreshed, which keeps the work per position small.
// Without them both the stake page and the map are brought up to date.
void StakeoutControllerC::UpdateDisplay()
{
    const bool bLive = IsLiveUpdate();
    // Positions can arrive while the dialog doesn't exist. Leaving here avoids the assertion that
    // GetStakeoutDialog raises for a missing dialog.
    if (bLive && GetDialog(DLG_STAKEOUT) == nullptr)
    {
        return;
    }
    if (StakePageDialogC* poPage = GetStakePage(); poPage != nullptr && (!bLive || IsActivePage(PAGE_Stake)))
    {
        poPage->UpdateCtrls();
    }
    if (!bLive || IsActivePage(PAGE_Map))
    {
        UpdateMap();
    }
}

bool StakeoutControllerC::IsLiveUpdate() { return true; }

// Limits how often positions reach the display. It changes state when it returns true, so it must
// be asked once per position and not used as a plain query.
bool StakeoutControllerC::AcceptPositionUpdate()
{
    StakeoutModelC* poModel = GetStakeoutModel();
    auto* poPosition = poModel == nullptr ? nullptr : dynamic_cast<ABL::SurveyModelPositionI*>(poModel->GetSurveyModel());
    if (poPosition == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    const int64_t llNow = GUI::ClockC::Instance().GetMilliseconds();
    // A record without a coordinate kind passes at any time, so the loss of a position shows at
    // once. If MIN_UPDATE_MS were 500, for example, positions at 1000, 1300 and 1600 ms would give
    // accepted, refused, accepted, since 1300 is 300 ms and 1600 is 600 ms after the last accepted
    // one.
    if (llNow - m_poData->llLastUpdateMs < MIN_UPDATE_MS &&
        poPosition->GetPositionRecord().GetCoordinateKind() != SensorData::PositionC::CK_None)
    {
        return false;
    }
    // Set only on acceptance. If refused positions moved the stamp as well, a sensor faster than
    // the limit would keep pushing it forward and the display would stand still.
    m_poData->llLastUpdateMs = llNow;
    return true;
}

// Takes over what the caller left in the model under named keys. A key that is absent leaves the
// present setting as it is. Without a model only the base class part and its map are set up.
void StakeoutControllerC::Setup()
{
    StakeoutModelC* poModel = GetStakeoutModel();
    // The map's layers and its distance line follow the DTM use, so the one handed over
    // is taken before the map is built.
    short nDtmUse = 0;
    if (poModel != nullptr && poModel->GetValue(StringC(L"DtmUse"), nDtmUse))
    {
        poModel->GetConfigModel()->SetDtmUse(nDtmUse);
    }
    MapViewControllerC::Setup();
    if (poModel == nullptr)
    {
        return;
    }
    // The terrain model of the DTM job chosen before the stake-out started.
    if (IsDtmUsed())
    {
        LoadDtm();
    }
    // From here on changed settings reach OnModelChanged. The DTM use was taken over before this,
    // so setting it doesn't come back as a change.
    poModel->GetConfigModel()->GetNotifier().Attach(&m_poData->oChangeObserver);
    bool bManualStake = false;
    if (poModel->GetValue(StringC(L"ManStake"), bManualStake))
    {
        m_poData->bManualStake = bManualStake;
    }
    ReadHandedOverDesignPos(*poModel);
    StringC strMask;
    if (poModel->GetValue(StringC(L"DspMask"), strMask))
    {
        poModel->GetConfigModel()->SetDisplayMask(strMask);
    }
    // The observer reports changes only, so a line that was already chosen before the start has to
    // be loaded and drawn here.
    const long lOrientation = poModel->GetConfigModel()->GetOrientation();
    if (lOrientation == ORI_DesignLine || lOrientation == ORI_MeasLine)
    {
        UpdateOrientLineFromJob();
        DrawOrientLine();
    }
    if (ABL::SurveyModelC* poSurveyModel = poModel->GetSurveyModel())
    {
        // The controller's data owns this object, and reset destroys one that was held before.
        m_poData->poSurveyModelObject.reset(ABL::AppSystemInfoC::Instance()->CreateInfoObject(
            ABL::SystemInfoObjectC::REQ_SurveyModelInfo, poSurveyModel));
    }
}

// Replaces the model's design position by the one handed over, converted to grid. Without the
// flag, or with the flag set to false, the design position stays as it was.
void StakeoutControllerC::ReadHandedOverDesignPos(StakeoutModelC& oModel)
{
    bool bHandedOver = false;
    if (!oModel.GetValue(StringC(L"StkPos"), bHandedOver) || !bHandedOver)
    {
        return;
    }
    double dNorth = 0.0;
    double dEast = 0.0;
    double dHeight = 0.0;
    oModel.GetValue(StringC(L"StkPosN"), dNorth);
    oModel.GetValue(StringC(L"StkPosE"), dEast);
    oModel.GetValue(StringC(L"StkPosH"), dHeight);
    // These defaults stay in force for a kind that wasn't handed over, so such a position doesn't
    // count as geographic further down.
    short nSystemKind = SensorData::PositionC::CK_None;
    short nDatumKind = SensorData::PositionC::GD_Local;
    short nHeightKind = SensorData::PositionC::HK_None;
    oModel.GetValue(StringC(L"StkPosSysK"), nSystemKind);
    oModel.GetValue(StringC(L"StkPosDatK"), nDatumKind);
    oModel.GetValue(StringC(L"StkPosHtK"), nHeightKind);
    // East comes before north in this constructor, although the values are read north first.
    // StkPosN 5200 and StkPosE 310 become PositionC(310, 5200, ...); swapping them would mirror
    // the point.
    SensorData::PositionC oPosition(dEast, dNorth, dHeight, 3, nSystemKind);
    oPosition.SetGeodeticDatum(nDatumKind);
    oPosition.SetHeightKind(nHeightKind);
    ABL::GridConverterC* poConverter = oModel.GetGridConverter();
    // Convert works on oPosition itself. When it fails, only a position that is geographic by both
    // system and datum kind is rejected; any other is still used as the design, being taken for
    // plane coordinates.
    if (poConverter == nullptr || !poConverter->Convert(oPosition))
    {
        UTL_ASSERT_TEXT("GetGridConverter()->Convert(oStkPos)");
        // A position in degrees staked as metres would send the surveyor far away.
        if (nSystemKind == GEOGRAPHIC_SYSTEM_KIND && nDatumKind == GEOGRAPHIC_DATUM_KIND)
        {
            ShowConversionError(poConverter);
            return;
        }
    }
    oModel.SetDesignPos(oPosition);
}

// Runs on activation and is also called directly after a survey closes, because jobs, orientation
// line and sensor may have changed meanwhile.
void StakeoutControllerC::OnControllerActivated()
{
    m_poData->oReminderTimer.GetSubject().Attach(&m_poData->oTimerObserver);
    ControllerC::OnControllerActivated();
    StakeoutModelC* poModel = GetStakeoutModel();
    if (poModel == nullptr)
    {
        return;
    }
    const long lDtmUse = poModel->GetConfigModel()->GetDtmUse();
    // Staking on the terrain alone is impossible without its job, so the surveyor is told and the
    // stake-out closes. With points as well, the plan position can still be staked, so the lack is
    // only noted for IsDtmMissing.
    if (lDtmUse != DTM_None && !ABL::AppSystemInfoC::Instance()->IsJobActive(ABL::AppSystemInfoC::JM_DtmJob))
    {
        if (lDtmUse == DTM_Only)
        {
            ABL::MessageBoxC(1, MSG_NoDtmJob, 0, MSG_NoDtmJob).Run();
            Close(GUI::EC_KEY_ESC);
        }
        else if (lDtmUse == DTM_AndPoints)
        {
            m_poData->bDtmMissing = true;
        }
    }
    CheckOrientLine();
    const long lMeasSys = ABL::SystemStateC::Instance()->GetMeasSensor();
    // Comparing with the remembered sensor announces a switch once. If 1 was remembered and 2 is
    // active now, the list is notified and 2 is kept, so the next activation stays quiet.
    if (lMeasSys != m_lMeasSys)
    {
        m_lMeasSys = lMeasSys;
        NotifyPointListChanged();
    }
}

void StakeoutControllerC::OnControllerDeactivated(long lExitCode)
{
    // Events are cut off before the tone is silenced; a position arriving in between could
    // otherwise start the beep again. Position events resume only after AttachPositionObserver is
    // called anew.
    m_poData->oPositionObserver.DetachAll();
    m_poData->oTimerObserver.DetachAll();
    m_poData->oReminderTimer.Stop();
    PlayBeep(false, 0);
    ControllerC::OnControllerDeactivated(lExitCode);
}

// Temporary views and the survey are handled completely here and don't reach the base class. Other
// controllers go to the base class first and may then close the stake-out too.
void StakeoutControllerC::OnActiveControllerClosed(long lCtrlId, long lExitCode)
{
    if (lCtrlId == CTL_TEMPORARY)
    {
        // Removed rather than kept, because ShowAveragedPoint adds a new controller under this
        // same id each time.
        RemoveController(CTL_TEMPORARY);
        return;
    }
    if (lCtrlId == CTL_SURVEY)
    {
        // The survey controller is only made inactive and stays registered, so the next F5 finds
        // and reuses it.
        ResetActiveController();
        // The survey may have stored points that the page's list doesn't show yet.
        RefreshStakePagePoints();
        StakeoutModelC* poModel = GetStakeoutModel();
        ABL::SurveyModelC* poSurveyModel = poModel == nullptr ? nullptr : poModel->GetSurveyModel();
        if (poSurveyModel == nullptr)
        {
            UTL_ASSERT_TEXT("0 != poSurveyModel");
        }
        else
        {
            // Puts back the id that OnF5Pressed saved, so the stake-out goes on with its own point
            // id and not with one the survey may have left.
            poSurveyModel->SetPointId(m_poData->strSavedPointId);
        }
        // With false the model's last position is left alone; only the grid position and the id of
        // the newest point are renewed.
        LoadLastStoredPoint(false);
        if (IsActive())
        {
            // This branch returns without the base class's handling, so the activation checks are
            // run by hand.
            OnControllerActivated();
        }
        return;
    }
    ControllerC::OnActiveControllerClosed(lCtrlId, lExitCode);
    bool bStoreClose = false;
    StakeoutModelC* poModel = GetStakeoutModel();
    // The caller can ask through StoreClose for a stake-out that ends after one point. Only
    // storing or going on to the next point counts; leaving the check in another way keeps the
    // stake-out open. The exit code is passed on unchanged.
    if (lCtrlId == CTL_DIFF_CHECK && (lExitCode == DiffCheckControllerC::EC_Store || lExitCode == DiffCheckControllerC::EC_Next) &&
        poModel != nullptr && poModel->GetValue(StringC(L"StoreClose"), bStoreClose) && bStoreClose)
    {
        Close(lExitCode);
    }
}

// While a temporary view is shown the stake-out refuses to close, so the quit key on SHIFT F6 has
// no effect until that view is gone.
bool StakeoutControllerC::Close(long lExitCode)
{
    if (GetActiveControllerId() == CTL_TEMPORARY)
    {
        return false;
    }
    return ControllerC::Close(lExitCode);
}

void StakeoutControllerC::OnF5Pressed()
{
    StakeoutModelC* poModel = GetStakeoutModel();
    ABL::SurveyModelC* poSurveyModel = poModel == nullptr ? nullptr : poModel->GetSurveyModel();
    if (poSurveyModel == nullptr)
    {
        UTL_ASSERT_TEXT("0 != poStakeoutSurveyModel");
        return;
    }
    // Saved on each call, before the survey runs, because OnActiveControllerClosed writes it back
    // when the survey ends.
    m_poData->strSavedPointId = poSurveyModel->GetPointId();
    // The survey is built on the first F5 only. Its type follows the sensor kind at that moment,
    // where anything but GNSS gets the TPS survey.
    if (GetController(CTL_SURVEY) == nullptr)
    {
        const long lSurvey =
            poModel->GetConfigModel()->GetSensorKind() == ABL::AppConfigModelC::SK_GNSS ? SURVEY_GNSS : SURVEY_TPS;
        GUI::ControllerC* poSurvey = ABL::ControllerFactoryContainerC::Instance()->CreateController(lSurvey, 0, 0);
        if (poSurvey == nullptr)
        {
            return;
        }
        if (auto* poOwnModel = dynamic_cast<ABL::SurveyModelC*>(poSurvey->GetModel()))
        {
            poOwnModel->SetPointId(poOwnModel->GetPointId());
        }
        // The survey stores into the job of the sensor it runs with: no switch while it runs.
        poSurvey->SetActivateListener(new ABL::LockActiveMeasSysC());
        AddController(CTL_SURVEY, poSurvey);
    }
    SetActiveController(CTL_SURVEY, IsActive());
}

// Database errors are reported and end here, so the caller can go on restoring the point id after
// the survey. A page without a point control has nothing to reload.
void StakeoutControllerC::RefreshStakePagePoints()
{
    StakePageDialogC* poPage = GetStakePage();
    if (poPage == nullptr)
    {
        UTL_ASSERT_TEXT("0 != pPageStake");
        return;
    }
    if (ABL::DataManagementPointCtrlC* poPointCtrl = poPage->GetPointCtrl())
    {
        try
        {
            poPointCtrl->ReloadList();
        }
        catch (const ODM::DbErrorC& oError)
        {
            ABL::ReportDbError(oError, true);
        }
    }
}

void StakeoutControllerC::HandleSurveyRecord()
{
    auto* poDialog = dynamic_cast<StakeoutDialogC*>(GetDialog(DLG_STAKEOUT));
    ABL::QuickCodeHandlerC* poCodes = poDialog == nullptr ? nullptr : &poDialog->GetEventSource();
    if (poCodes != nullptr)
    {
        // A valid quick code acts like pressing F1, but goes through the handler's Dispatch. The
        // callback captures this, so it must not run after the controller is destroyed.
        poCodes->Dispatch([this]() { OnF1Pressed(); });
    }
}

// Codes from this dialog then arrive in OnSurveyRecordNotify. OnControllerDeactivated detaches the
// position and timer observers but not this one.
void StakeoutControllerC::AttachSurveyRecordObserver(StakeoutDialogC& oDialog)
{
    oDialog.GetEventSource().GetSubject().Attach(&m_poData->oSurveyRecordObserver);
}

void StakeoutControllerC::OnShiftF2Pressed() { SetActiveController(CTL_CONFIG, true); }

void StakeoutControllerC::OnShiftF6Pressed() { Close(GUI::EC_KEY_QUIT); }

// Asserts when the dialog is missing, so code that may run without one should test GetDialog
// first, as UpdateDisplay does.
GUI::TabbedDialogC* StakeoutControllerC::GetStakeoutDialog() const
{
    auto* poDialog = dynamic_cast<GUI::TabbedDialogC*>(GetDialog(DLG_STAKEOUT));
    if (poDialog == nullptr)
    {
        UTL_ASSERT_TEXT("0 != pTabDlg");
    }
    return poDialog;
}

// Null when the dialog is missing, the page isn't in it, or the page is of another type; callers
// have to test the result.
StakePageDialogC* StakeoutControllerC::GetStakePage() const
{
    GUI::TabbedDialogC* poDialog = GetStakeoutDialog();
    return poDialog == nullptr ? nullptr : dynamic_cast<StakePageDialogC*>(poDialog->FindPage(PAGE_Stake));
}

bool StakeoutControllerC::IsActivePage(long lPageId)
{
    GUI::TabbedDialogC* poDialog = GetStakeoutDialog();
    return poDialog != nullptr && poDialog->GetActivePage() != nullptr &&
           poDialog->GetActivePage()->GetDialogNumber() == lPageId;
}

// Translates a page's dialog number into its tab index, which is what the dialog needs for
// switching. A number that no tab has raises an assertion and gives false.
bool StakeoutControllerC::ActivatePage(long lPageId)
{
    GUI::TabbedDialogC* poDialog = GetStakeoutDialog();
    if (poDialog == nullptr)
    {
        return false;
    }
    for (short nIndex = 0; nIndex < poDialog->GetPageCount(); ++nIndex)
    {
        if (poDialog->GetPage(nIndex)->GetDialogNumber() == lPageId)
        {
            // A page that is already in front counts as success without being activated again.
            return nIndex == poDialog->GetActivePageIndex() || poDialog->SetActivePage(nIndex);
        }
    }
    UTL_ASSERT_TEXT("0 != pTabDlg->GetDialogForId(unDlgPageId, ucTabIdx)");
    return false;
}

// Makes the map highlight the point chosen on the stake page. False means that no point is
// highlighted, either because a control is missing or because nothing is selected.
bool StakeoutControllerC::UpdateMapSelection()
{
    StakePageDialogC* poPage = GetStakePage();
    ABL::MapDialogC* poMap = GetMapDialog();
    auto* poLayer = poMap == nullptr ? nullptr : dynamic_cast<ABL::DbPointLayerC*>(poMap->GetLayer(LID_Points));
    ABL::DataManagementPointCtrlC* poPointCtrl = poPage == nullptr ? nullptr : poPage->GetPointCtrl();
    if (poLayer == nullptr || poPointCtrl == nullptr)
    {
        return false;
    }
    // Cleared before adding, so the highlight of the point chosen earlier doesn't stay next to the
    // new one.
    poLayer->GetSelection().Clear();
    const ODM::DbObjectC& oPoint = poPointCtrl->GetSelectedPoint();
    bool bSelected = false;
    if (!oPoint.IsNull())
    {
        bSelected = poLayer->GetSelection().AddItem(
            GUI::MapItemCollectionC::ItemPtrT(new ABL::DbPointMapItemC(oPoint)));
    }
    // Redrawn even when nothing was selected, as the former highlight has to disappear then too.
    poMap->Redraw(0);
    return bSelected;
}

// Adds the model's line to the map and removes nothing, so a caller replacing a line has to call
// ClearOrientLine first. Without a map or a line it does nothing.
void StakeoutControllerC::DrawOrientLine()
{
    StakeoutModelC* poModel = GetStakeoutModel();
    ABL::MapDialogC* poMap = GetMapDialog();
    auto* poLayer = poMap == nullptr ? nullptr : dynamic_cast<ABL::GraphicsLayerC*>(poMap->GetLayer(LID_Graphics));
    if (poModel == nullptr || poLayer == nullptr || poModel->GetOriLine() == nullptr || poModel->GetOriLine()->IsEmpty())
    {
        return;
    }
    if (!poLayer->AddCurve(0, GUI::MapDialogC::MC_Fix, poModel->GetOriLine(), GUI::CurveDrawingInfoC()))
    {
        UTL_ASSERT_TEXT("poGraphicsLayer->AddCurve(0, GUI::MapDialogC::MC_Fix, &poModel->GetOriLine())");
    }
}

void StakeoutControllerC::ClearOrientLine()
{
    ABL::MapDialogC* poMap = GetMapDialog();
    if (auto* poLayer = poMap == nullptr ? nullptr : dynamic_cast<ABL::GraphicsLayerC*>(poMap->GetLayer(LID_Graphics)))
    {
        // Empties the whole graphics layer, so other curves placed on LID_Graphics would go with
        // the orientation line.
        poLayer->RemoveAll();
    }
}

// Gives the position to stake for the current one. For terrain alone it lies directly under the
// current position; otherwise it is the model's design position, with its height taken from the
// terrain when that is in use. A default position as result means there is nothing to stake
// against. The model itself isn't changed.
SensorData::PositionC StakeoutControllerC::DesignOnTerrain(const SensorData::PositionC& oCurrent)
{
    StakeoutModelC* poModel = GetStakeoutModel();
    if (poModel == nullptr)
    {
        return SensorData::PositionC();
    }
    SensorData::PositionC oDesign = poModel->GetDesignPos();
    const long lDtmUse = poModel->GetConfigModel()->GetDtmUse();
    if (lDtmUse == DTM_Only)
    {
        const long lState = GetDtmStakeState();
        // Any state other than shown or entered means there is no valid height at the moment, for
        // example while one is being typed.
        if (!oCurrent.HasPlan() || (lState != DTM_STATE_Shown && lState != DTM_STATE_Entered))
        {
            return SensorData::PositionC();
        }
        // A typed height is kept in the model's design position. With the current position at east
        // 100, north 200 and a typed 52.3, the design becomes (100, 200, 52.3), so only height
        // remains to be staked. The 0.0 is a filler that ApplyDtmHeight has to replace.
        const double dHeight = lState == DTM_STATE_Entered ? oDesign.GetHeight() : 0.0;
        oDesign = SensorData::PositionC(oCurrent.GetEast(), oCurrent.GetNorth(), dHeight, 3, oCurrent.GetCoordinateKind());
        if (lState == DTM_STATE_Shown && !ApplyDtmHeight(oDesign, false))
        {
            return SensorData::PositionC();
        }
        // A height of the terrain or typed on the page, as the stored result keeps it.
        oDesign.SetHeightKind(SensorData::PositionC::HK_Orthometric);
    }
    else if (lDtmUse == DTM_AndPoints && oDesign.HasPlan() && !ApplyDtmHeight(oDesign, false))
    {
        // The terrain gives no height at this point, so the design is reduced to plan only. The
        // point can still be staked, and its own height isn't mistaken for one of the terrain.
        oDesign.SetDimension(2);
    }
    return oDesign;
}

// Works on a copy, so the design position in the model keeps its height. Apply it once only: a
// second call on the result adds the offset again.
SensorData::PositionC StakeoutControllerC::RaisedByHeightOffset(SensorData::PositionC oDesign)
{
    StakeoutModelC* poModel = GetStakeoutModel();
    const ConfigModelC* poConfig = poModel == nullptr ? nullptr : poModel->GetConfigModel();
    if (poConfig != nullptr && poConfig->GetUseHeightOffset() == YES && HasHeight(oDesign))
    {
        // A height of 100.00 with an offset of 0.25 gives 100.25; a negative offset lowers the
        // design. A position without height is returned unchanged.
        oDesign.SetHeight(oDesign.GetHeight() + poConfig->GetHeightOffset());
    }
    return oDesign;
}

// These accessors only keep or return a value in m_poData. Setting one redraws nothing and
// notifies nobody, so the caller has to refresh the display if it depends on the value.
void StakeoutControllerC::SetManualStake(bool bManual) { m_poData->bManualStake = bManual; }
bool StakeoutControllerC::IsManualStake() const { return m_poData->bManualStake; }
void StakeoutControllerC::SetStorePending(bool bPending) { m_poData->bStorePending = bPending; }
bool StakeoutControllerC::IsStorePending() const { return m_poData->bStorePending; }
void StakeoutControllerC::SetOutsideDtm(bool bOutside) { m_poData->bOutsideDtm = bOutside; }
bool StakeoutControllerC::IsOutsideDtm() const { return m_poData->bOutsideDtm; }
bool StakeoutControllerC::IsDtmMissing() const { return m_poData->bDtmMissing; }
void StakeoutControllerC::SetSensorUpdateInterval(long lInterval) { m_poData->lSensorUpdateInterval = lInterval; }
long StakeoutControllerC::GetSensorUpdateInterval() const { return m_poData->lSensorUpdateInterval; }
void StakeoutControllerC::SetUpdatePeriod(long lPeriod) { m_poData->lUpdatePeriod = lPeriod; }
long StakeoutControllerC::GetUpdatePeriod() const { return m_poData->lUpdatePeriod; }
void StakeoutControllerC::SetDtmStakeState(long lState) { m_poData->lDtmStakeState = lState; }
long StakeoutControllerC::GetDtmStakeState() const { return m_poData->lDtmStakeState; }
// Stored without conversion. UpdateOrientation puts grid coordinates here, so other callers should
// pass the same.
void StakeoutControllerC::SetOrientationPos(const SensorData::PositionC& oPosition) { m_poData->oOrientationPos = oPosition; }
const SensorData::PositionC& StakeoutControllerC::GetOrientationPos() const { return m_poData->oOrientationPos; }
void StakeoutControllerC::SetLastStoredPos(const SensorData::PositionC& oPosition) { m_poData->oLastStoredPos = oPosition; }
const SensorData::PositionC& StakeoutControllerC::GetLastStoredPos() const { return m_poData->oLastStoredPos; }

// Null without a model; ConvertToGrid treats that as a failed conversion and reports it.
ABL::GridConverterC* StakeoutControllerC::GetGridConverter() const
{
    StakeoutModelC* poModel = MapViewControllerC::GetData()->poStakeoutModel;
    return poModel == nullptr ? nullptr : poModel->GetGridConverter();
}

void StakeoutControllerC::SetGridConverter(const ABL::GridConverterC& oConverter)
{
    if (auto* poModel = dynamic_cast<StakeoutModelC*>(GetModel()))
    {
        poModel->SetGridConverter(oConverter);
    }
}

void StakeoutControllerC::NotifyPointListChanged()
{
    if (StakeoutModelC* poModel = GetStakeoutModel())
    {
        poModel->NotifyPointListChanged();
    }
}

// The counterpart of the detaching in OnControllerDeactivated. The survey model must offer the
// position interface, otherwise an assertion is raised and no positions arrive.
void StakeoutControllerC::AttachPositionObserver()
{
    StakeoutModelC* poModel = GetStakeoutModel();
    auto* poPosition = poModel == nullptr ? nullptr : dynamic_cast<ABL::SurveyModelPositionI*>(poModel->GetSurveyModel());
    if (poPosition == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    poPosition->GetPositionSubject().Attach(&m_poData->oPositionObserver);
}

// Reads the chosen orientation point from its job and keeps it in grid coordinates. On each
// failure the position found earlier stays in m_poData, so callers should heed the result.
bool StakeoutControllerC::UpdateOrientation()
{
    StakeoutModelC* poModel = GetStakeoutModel();
    if (poModel == nullptr)
    {
        return false;
    }
    ConfigModelC* poConfig = poModel->GetConfigModel();
    const long lKind = poConfig->GetOrientation();
    if (lKind != ORI_DesignPoint && lKind != ORI_MeasPoint)
    {
        // Other kinds of orientation need no point, so there is nothing to do and that counts as
        // success.
        return true;
    }
    const StringC& strId = lKind == ORI_DesignPoint ? poConfig->GetOrientPointStake() : poConfig->GetOrientPointStore();
    ODM::DbDatabaseC* poJob = ABL::AppSystemInfoC::Instance()->GetJobDatabase(
        lKind == ORI_DesignPoint ? ABL::AppSystemInfoC::JM_DataJob : ABL::AppSystemInfoC::JM_MeasJob);
    if (strId.IsEmpty() || poJob == nullptr)
    {
        return false;
    }
    ODM::DbPointS oPoint;
    try
    {
        if (!ReadJobPoint(*poJob, strId, oPoint))
        {
            // A point that isn't in the job switches the orientation setting to 0. An empty id, a
            // missing job or a database error leaves the setting alone.
            poConfig->SetOrientation(0);
            return false;
        }
    }
    catch (const ODM::DbErrorC& oError)
    {
        ReportError(oError, ERR_OrientationPoint);
        return false;
    }
    SensorData::PositionC oPosition = PositionOf(oPoint);
    if (!ConvertToGrid(oPosition))
    {
        return false;
    }
    m_poData->oOrientationPos = oPosition;
    return true;
}

// Finds the newest point of the measurement job and keeps its grid position and id. An empty job
// gives false without a message.
bool StakeoutControllerC::LoadLastStoredPoint(bool bSetModel)
{
    StakeoutModelC* poModel = GetStakeoutModel();
    ODM::DbDatabaseC* poJob = ABL::AppSystemInfoC::Instance()->GetJobDatabase(ABL::AppSystemInfoC::JM_MeasJob);
    if (poModel == nullptr || poJob == nullptr)
    {
        return false;
    }
    ODM::DbPointS oPoint;
    try
    {
        // The empty id is what asks ReadJobPoint for the newest point.
        if (!ReadJobPoint(*poJob, StringC(), oPoint))
        {
            return false;
        }
    }
    catch (const ODM::DbErrorC& oError)
    {
        ReportError(oError, ERR_LastStoredPoint);
        return false;
    }
    SensorData::PositionC oPosition = PositionOf(oPoint);
    if (bSetModel)
    {
        // Must come before ConvertToGrid, which changes oPosition itself: the model gets the
        // coordinates as the job stores them, m_poData the converted ones. The model is set even
        // if the conversion then fails.
        poModel->SetLastPos(oPosition);
    }
    if (!ConvertToGrid(oPosition))
    {
        return false;
    }
    m_poData->oLastStoredPos = oPosition;
    poModel->SetLastPtId(oPoint.m_strId);
    return true;
}

// Shown under the temporary id, so Close is refused while it is open and OnActiveControllerClosed
// removes it afterwards. If no view could be created, nothing happens.
void StakeoutControllerC::ShowAveragedPoint(const ABL::PointStoreC& oStore)
{
    ABL::DMPointEditControllerC* poView = ABL::AveragedPointReportC::CreateView(
        oStore, ABL::AppSystemInfoC::Instance()->GetJobDatabase(ABL::AppSystemInfoC::JM_MeasJob));
    if (poView != nullptr && !AddController(CTL_TEMPORARY, poView, true))
    {
        UTL_ASSERT_TEXT("SetActiveController(CTL_AVERAGE, true)");
    }
}

void StakeoutControllerC::ReportAveraging(const ABL::AveragedPointReportC& oReport, const ABL::PointStoreC& oStore)
{
    if (!oReport.GetMessage().IsEmpty())
    {
        GUI::AppC::ShowMessage(oReport.GetMessage());
    }
    if (oReport.IsViewNeeded())
    {
        ShowAveragedPoint(oStore);
    }
}

// Lets the caller of the stake-out hide or relabel keys through flags in the model. The definition
// is passed by value, so a new label affects only the key set here. Without a model no key is set.
void StakeoutControllerC::SetupFunctionKey(unsigned short unIndex, GUI::FKeyDef oDef)
{
    StakeoutModelC* poModel = GetStakeoutModel();
    if (poModel == nullptr)
    {
        return;
    }
    // A flag counts only when it is present and true; an absent one reads as false.
    const auto IsSet = [poModel](const StringC& strKey) {
        bool bValue = false;
        return poModel->GetValue(strKey, bValue) && bValue;
    };
    // F6 and SHIFT F1 are every stake-out's own and cannot be hidden.
    if (unIndex != 5 && unIndex != 6)
    {
        // Indexes 0 to 5 are F1 to F6, and from 6 on come the SHIFT keys, each counted from 1 in
        // the flag names. Index 1 therefore asks for HideFK2, and index 7 for HideSHFK2, as 7 - 5
        // = 2.
        const StringC strHideKey = unIndex < 6 ? StringC::Format(L"HideFK%ld", static_cast<long>(unIndex) + 1)
                                               : StringC::Format(L"HideSHFK%ld", static_cast<long>(unIndex) - 5);
        if (IsSet(strHideKey))
        {
            ClearFunctionKey(unIndex);
            return;
        }
    }
    if (unIndex == 0 && IsSet(StringC(L"F1Cont")))
    {
        oDef.strLable = StringC(TEXT_MODULE, TOK_ContinueKey);
    }
    else if (unIndex == 3 && IsSet(StringC(L"F4Pos3D")))
    {
        oDef.strLable = StringC(TEXT_MODULE, TOK_Pos3dKey);
    }
    else if (unIndex == 2 && IsSet(StringC(L"F4Pos2D")))
    {
        oDef.strLable = StringC(TEXT_MODULE, TOK_Pos2dKey);
    }
    SetFunctionKey(unIndex, oDef);
}

// Converts in place and has already told the surveyor when it returns false, so callers just stop
// without a message of their own.
bool StakeoutControllerC::ConvertToGrid(SensorData::PositionC& oPosition)
{
    ABL::GridConverterC* poConverter = GetGridConverter();
    if (poConverter == nullptr || !poConverter->Convert(oPosition))
    {
        ShowConversionError(poConverter);
        return false;
    }
    return true;
}

void StakeoutControllerC::ShowConversionError(const ABL::GridConverterC* poConverter)
{
    // A missing converter has no error code of its own and is looked up as code 0. The token found
    // serves as both the message number and the last argument.
    const unsigned long ulToken = CVT::ConverterMessageToken(poConverter == nullptr ? 0 : poConverter->GetErrorCode());
    ABL::MessageBoxC(1, static_cast<long>(ulToken), 0, ulToken).Run();
}

SensorData::PositionC StakeoutControllerC::PositionOf(const ODM::DbPointS& oPoint)
{
    // A point that records no coordinate kind, as a point file brings them in, holds the
    // job's own plane coordinates: its grid.
    const short nKind = oPoint.m_nCoordSystemKind == SensorData::PositionC::CK_None
                              ? static_cast<short>(SensorData::PositionC::CK_Grid)
                              : oPoint.m_nCoordSystemKind;
    // East goes before north here as well. Datum and height kind aren't constructor arguments and
    // have to be set afterwards, so that the conversion sees the point as it was stored.
    SensorData::PositionC oPosition(oPoint.m_dEast, oPoint.m_dNorth, oPoint.m_dHeight, oPoint.m_nDimension, nKind);
    oPosition.SetGeodeticDatum(oPoint.m_nDatumKind);
    oPosition.SetHeightKind(oPoint.m_nHeightKind);
    return oPosition;
}

// For errors that carry one of the controller's own numbers. It only reports and then returns, so
// the caller still has to deal with the failed read.
void StakeoutControllerC::ReportError(const ODM::DbErrorC& oError, DbErrorNumberE eNumber)
{
    ABL::ShowNumberedErrorReport(oError, eNumber);
    UTL_ASSERT_TEXT("false");
}

void StakeoutControllerC::OnTimerNotify(long lEventId, long)
{
    // The event is matched against the reminder timer's id, so another event on this observer
    // shows no message.
    if (lEventId == m_poData->oReminderTimer.GetEventId())
    {
        OnDtmReminderTick();
    }
}

void StakeoutControllerC::OnPositionNotify(long lEventId, long) { OnPositionUpdate(lEventId); }

void StakeoutControllerC::OnChangeNotify(long lEventId, long) { OnModelChanged(lEventId); }

void StakeoutControllerC::OnSurveyRecordNotify(long lEventId, long)
{
    // Only a valid code triggers the F1 action; other events of the handler are ignored.
    if (lEventId == ABL::QuickCodeHandlerC::EVT_ValidCode)
    {
        HandleSurveyRecord();
    }
}
} // namespace STO
