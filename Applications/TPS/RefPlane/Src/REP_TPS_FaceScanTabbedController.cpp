/*
 * Runs a scan point by point as a small state machine. Activation starts the first shot, and the
 * end of each shot decides whether to repeat the point, move to the next, pause or stop. An
 * accepted measurement is only marked as pending by Store; the next shot is started first and
 * FinishShot then writes the pending point, so storing does not hold up the instrument. SetState
 * changes the instrument and job settings on the way into and out of scanning and tells the
 * progress page.
 */
#include "REP_TPS_FaceScanTabbedController.h"

#include "ABL/AppSystemInfoC.h"
#include "ABL/ConfigModelC.h"
#include "ABL/JobHelperC.h"
#include "ABL/MessageBoxC.h"
#include "ABL/PointStoreC.h"
#include "ABL/ReportDbError.h"
#include "ABL/VideoDialogC.h"
#include "CPI/ResultCodes.h"
#include "GUI/AppC.h"
#include "GUI/InfoMessage.h"
#include "GUI/TabbedDialogC.h"
#include "ODM/DbApplicationC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbErrorC.h"
#include "ODM/DbStorageC.h"
#include "ODM/DbTableRecords.h"
#include "ODM/DbTransactionC.h"
#include "REP_ConfigModel.h"
#include "REP_PlaneResults.h"
#include "REP_ScanningPntsResultAccessor.h"
#include "REP_TPS_FaceScanDialog.h"
#include "REP_TPS_FaceScanMapController.h"
#include "REP_TPS_IntegrationTestHelper.h"
#include "REP_TPS_RefPlaneModel.h"
#include "REP_TPS_ScanConfigurator.h"
#include "TBL/MeasTargetFlagsC.h"
#include "TPI/OrlaCoreFacade.h"
#include "TPI/SensorC.h"
#include "UTL/NamedEntry.h"
#include "UTL/Report.h"

#include <cmath>

namespace REP::TPS
{
namespace
{
constexpr long MODULE = ODM::DbApplicationC::AT_ReferencePlane;
constexpr unsigned long TOK_Title = 9859;
constexpr long CONTEXT_Progress = 366;
constexpr unsigned long TT_GSCAN_SCANNING_TOK = 9857;
constexpr unsigned long TT_GSCAN_VIDEO_TOK = 9850;
constexpr unsigned long TT_GSCAN_PLOT_TOK = 9873;
constexpr unsigned long TOK_Stop = 5734;
constexpr unsigned long TOK_Pause = 9858;
constexpr unsigned long TOK_Resume = 9864;
constexpr unsigned long TOK_Cont = 5459;
constexpr unsigned long TOK_Paused = 9876;
constexpr unsigned long TOK_Completed = 9865;
constexpr unsigned long TOK_Stopped = 9863;
constexpr unsigned long TOK_MotorError = 701;
// The diagnostic level of the scan's lines.
constexpr int LOG_LEVEL = UTL::LOG_Debug;
constexpr const wchar_t* APPL_RECORD_NAME = L"ApplRefPlane";
constexpr const wchar_t* SECURITY_LOW = L"LOW";
constexpr const wchar_t* INTEGRATION_TEST_MODE = L"Integration Test Mode";
} // namespace

FaceScanTabbedControllerC::FaceScanTabbedControllerC(RepTpsRefPlaneModelC* poModel) : m_poModel(poModel)
{
    if (poModel == nullptr || !SetModel(poModel->GetSurveyModel()))
    {
        UTL_ASSERT_TEXT("SetModel(poModel)");
        return;
    }
    TBL::MeasurementC::SetSurveyModel(poModel);
    SetMeasErrorHandler(&m_oErrorHandler);
    StringC strEntry;
    ScanConfiguratorC* poConfigurator = poModel->GetScanConfigurator();
    // The verification helper exists only for a plane scan with the named entry present. Where it
    // exists it collects the points and writes a report in place of the log lines.
    if (poModel->GetTask() == TSK_ScanPlane && poConfigurator != nullptr &&
        UTL::FindNamedEntry(StringC(IntegrationTestHelperC::ENTRY_KEY), strEntry))
    {
        m_poVerification = std::make_unique<IntegrationTestHelperC>(
            poConfigurator->GetSpacing1(), poConfigurator->GetSpacing2(), poConfigurator->GetPlane());
    }
    // The start guard's set-up value 0 is the platform's default here.
    if (!AddGuardController(CTL_MeasStart, CreateMeasStartController(1)))
    {
        UTL_ASSERT_TEXT("AddGuardController( CTL_MeasStart, CreateMeasStartController() )");
    }
}

FaceScanTabbedControllerC::~FaceScanTabbedControllerC()
{
    // The handler is a member of this object, so it is taken out of use before the members are
    // destroyed.
    SetMeasErrorHandler(nullptr);
    StopMeasurement();
}

RepTpsRefPlaneModelC* FaceScanTabbedControllerC::GetTpsModel() const
{
    if (GetModel() == nullptr || m_poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return nullptr;
    }
    return m_poModel;
}

// A null model has been reported by GetTpsModel already, so only a null configurator is reported
// here.
ScanConfiguratorC* FaceScanTabbedControllerC::GetConfigurator() const
{
    RepTpsRefPlaneModelC* poModel = GetTpsModel();
    ScanConfiguratorC* poConfigurator = poModel != nullptr ? poModel->GetScanConfigurator() : nullptr;
    if (poModel != nullptr && poConfigurator == nullptr)
    {
        UTL_ASSERT_TEXT("false");
    }
    return poConfigurator;
}

void FaceScanTabbedControllerC::Setup()
{
    RepTpsRefPlaneModelC* poModel = GetTpsModel();
    if (poModel == nullptr)
    {
        return;
    }
    GetTabbedDialog()->SetTitle(StringC(MODULE, TOK_Title));
    auto* poProgress = new FaceScanDialogC(poModel);
    if (!GetTabbedDialog()->AddPage(poProgress, StringC(MODULE, TT_GSCAN_SCANNING_TOK)))
    {
        UTL_ASSERT_TEXT("GetTabbedDialog()->AddPage(new REP::TPS::FaceScanDialogC(poModel), "
                        "StringC(ODM::DbApplicationC::AT_ReferencePlane, TT_GSCAN_SCANNING_TOK))");
    }
    // The video page is added only where the facility has video; SetVideoLive therefore searches
    // the pages for it and does not count on a fixed index.
    if (ABL::VideoDialogC::IsVideoAvailable(VIDEO_FACILITY))
    {
        auto* poVideoDialog = new ABL::VideoDialogC(MODULE, 3, 1, 0);
        poVideoDialog->SetFacility(VIDEO_FACILITY);
        if (!GetTabbedDialog()->AddPage(poVideoDialog, StringC(MODULE, TT_GSCAN_VIDEO_TOK)))
        {
            UTL_ASSERT_TEXT("GetTabbedDialog()->AddPage(poVideoDialog, "
                            "StringC(ODM::DbApplicationC::AT_ReferencePlane, TT_GSCAN_VIDEO_TOK))");
        }
    }
    if (!AddPage(new FaceScanMapControllerC(poModel), StringC(0, TT_GSCAN_PLOT_TOK)))
    {
        UTL_ASSERT_TEXT("AddPage(new REP::TPS::FaceScanMapControllerC(poModel), StringC(0, TT_GSCAN_PLOT_TOK))");
    }
    poProgress->SetHelpId(CONTEXT_Progress, 0);
    SetScanResultFilter();
    // Of the settings of the measurement results the record kind and the activation are the
    // stand-in's; the others the platform leaves to itself.
    GetPointStore()->SetRecordKind(RECORD_KIND);
    GetPointStore()->Activate(true);
    // The surfaces application finds the scan's points from its record.
    GetPointStore()->SetPointRefsOnJobRecord(true);
    if (m_poVerification != nullptr)
    {
        GUI::ShowInfoText(StringC(INTEGRATION_TEST_MODE));
    }
    GUI::TabbedControllerC::Setup();
}

// Sets the key's definition; the methods that change keys during a scan follow with
// UpdateFunctionKeys.
void FaceScanTabbedControllerC::SetKey(unsigned short unKey, unsigned long ulToken)
{
    SetFunctionKey(unKey, {StringC(0, ulToken), 0xFFFF, true, this});
}

void FaceScanTabbedControllerC::RemoveKey(unsigned short unKey)
{
    ClearFunctionKey(unKey);
}

// Starts a scan from its first point. The order matters: the job record is made before a point can
// refer to it, and the scanning state, which activates the measuring configuration, is entered
// before the first shot.
void FaceScanTabbedControllerC::OnControllerActivated()
{
    ScanConfiguratorC* poConfigurator = GetConfigurator();
    RepTpsRefPlaneModelC* poModel = GetTpsModel();
    if (poConfigurator == nullptr || poModel == nullptr)
    {
        return;
    }
    SetKey(GUI::FKEY_F1, TOK_Stop);
    SetKey(GUI::FKEY_F3, TOK_Pause);
    TBL::MeasurementC::PrepareActivation();
    SetMeasApplication();
    SetTrackingMode(poConfigurator->IsTrackingMode() ? TPI::MeasDataC::MODE_Tracking : TPI::MeasDataC::MODE_None);
    poConfigurator->StartScan();
    SetState(SS_Scanning);
    m_nRetries = 0;
    poConfigurator->SetScannedCount(0);
    poConfigurator->SetRejectedCount(0);
    // The ids begin at the model's start id, and OnControllerDeactivated puts the id reached back
    // there.
    if (!m_oPointIDInc.SetID(poModel->GetStartPtId()))
    {
        UTL_ASSERT_TEXT("m_oPointIDInc.SetID(poModel->GetStartPtId())");
    }
    m_oPointIDInc.SetIncrement(static_cast<long>(poModel->GetPtIdInc()));
    poModel->SetPointId(m_oPointIDInc.GetID());
    // When no measurement is possible the scan begins paused, and F3 then takes the first point
    // once measuring is available.
    if (!IsMeasurementAvailable())
    {
        SetState(SS_Paused);
        SetKey(GUI::FKEY_F3, TOK_Resume);
        GUI::AppC::UpdateFunctionKeys();
    }
    else
    {
        MeasureCurrentPoint();
    }
    GUI::TabbedControllerC::OnControllerActivated();
}

void FaceScanTabbedControllerC::SetMeasApplication()
{
    RepTpsRefPlaneModelC* poModel = GetTpsModel();
    ODM::DbDatabaseC* poJob = poModel != nullptr ? poModel->GetDatabase() : nullptr;
    if (poJob == nullptr)
    {
        return;
    }
    // Every scan has a record of its own: its description, corners and points stay its own.
    long lVersion = 0;
    // Without a configuration the version stays 0 and the record is still created.
    if (const ConfigModelC* poConfig = ConfigModelC::GetLastUsedConfigModel())
    {
        poConfig->GetAppVersion().getVersionAsInt(lVersion);
    }
    ODM::DbApplicationC oApplication(StringC(APPL_RECORD_NAME), SENSOR_KIND, APPL_RECORD_NUMBER);
    oApplication.SetFlags(static_cast<unsigned long>(lVersion));
    try
    {
        GetPointStore()->SetJobRecord(poJob->CreateApplication(oApplication));
    }
    catch (const ODM::DbErrorC& oError)
    {
        // A refusal by the job is shown and the activation goes on.
        ABL::ReportDbError(oError, true);
    }
}

void FaceScanTabbedControllerC::SetScanResultFilter()
{
    RepTpsRefPlaneModelC* poModel = GetTpsModel();
    if (poModel == nullptr)
    {
        return;
    }
    poModel->SetPointFilter({ScanningPntsResultAccessorC().GetTableName(), 2, 0});
}

// Automatic measuring is allowed only while scanning and for kind 0, so a pause or a stop ends it
// without a further switch.
bool FaceScanTabbedControllerC::IsAutoMeasAllowed(int nKind)
{
    return m_nScanState == SS_Scanning && nKind == 0;
}

// Aims at the configurator's current point without moving on, so calling it again repeats the same
// point.
void FaceScanTabbedControllerC::MeasureCurrentPoint()
{
    ScanConfiguratorC* poConfigurator = GetConfigurator();
    if (poConfigurator == nullptr)
    {
        return;
    }
    double dHz = 0.0;
    double dV = 0.0;
    poConfigurator->GetPointDir(dHz, dV);
    TBL::MeasTargetFlagsC oRequest(1, dHz, dV, 0);
    poConfigurator->SetupMeasurement(oRequest, 1);
    MeasTargetPoint(oRequest);
    if (m_poVerification != nullptr)
    {
        return;
    }
    // Used for the log alone. A pending point is not in the counts yet: with 4 scanned, 1 rejected
    // and one pending, this shot is number 4 + 1 + 2 = 7; with none pending it is number 6.
    const int nOffset = m_bPointPending ? 2 : 1;
    const int nPoint = poConfigurator->GetScannedCount() + poConfigurator->GetRejectedCount() + nOffset;
    double dX = 0.0;
    double dZ = 0.0;
    if (poConfigurator->GetPointPlaneCoords(dX, dZ))
    {
        UTL::WriteLog(__FILE__, __LINE__, LOG_LEVEL, "Measuring point %d Hz: %.16f, V: %.16f (X: %.16f, Z: %.16f)\n",
                      nPoint, dHz, dV, dX, dZ);
    }
    else
    {
        UTL::WriteLog(__FILE__, __LINE__, LOG_LEVEL, "Measuring point %d Hz: %.16f, V: %.16f)\n", nPoint, dHz, dV);
    }
    UTL::WriteLog(__FILE__, __LINE__, LOG_LEVEL, "scanned points %d, rejected points: %d, offset: %d\n",
                  poConfigurator->GetScannedCount(), poConfigurator->GetRejectedCount(), nOffset);
}

// The position follows each sensor record once the base class has handled it.
void FaceScanTabbedControllerC::OnSensorRecord(long lEvent)
{
    TBL::MeasurementC::OnSensorRecord(lEvent);
    if (RepTpsRefPlaneModelC* poModel = GetTpsModel())
    {
        poModel->UpdatePosition();
    }
}

// Decides whether a measurement is kept. True means that it was dealt with, either marked as
// pending or counted as rejected; false means that it cannot be stored.
bool FaceScanTabbedControllerC::Store()
{
    RepTpsRefPlaneModelC* poModel = GetTpsModel();
    ScanConfiguratorC* poConfigurator = GetConfigurator();
    const ConfigModelC* poConfig = ConfigModelC::GetLastUsedConfigModel();
    if (poModel == nullptr || poConfigurator == nullptr || poConfig == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    // Cleared first, so that a measurement refused below leaves no mark for FinishShot to act on.
    m_bPointPending = false;
    // The framework's part of a store is the check that the measurement can be stored; the
    // point itself is stored once the next shot is under way.
    if (!CanStore())
    {
        return false;
    }
    if (poModel->IsPlaneTask())
    {
        // The offset is read from the model's position, so that has to be brought up to this
        // measurement first.
        poModel->UpdatePosition();
        const OffsetResultS& oDistance = poModel->GetOffsetResult(RefPlaneModelC::Q_Distance, RefPlaneModelC::S_Position);
        // Points too far off on either side of the plane are rejected, as are those without a
        // valid offset. With a limit of 0.05 an offset of -0.06 is rejected and one of exactly
        // 0.05 is kept.
        if (!oDistance.bValid || std::fabs(oDistance.dValue) > poConfig->GetFaceScanDistance())
        {
            poConfigurator->SetRejectedCount(poConfigurator->GetRejectedCount() + 1);
            if (m_poVerification == nullptr)
            {
                UTL::WriteLog(__FILE__, __LINE__, LOG_LEVEL, "Point rejected\n");
            }
            // A rejected point is a normal outcome: nothing is pending and the scan moves on.
            return true;
        }
    }
    // The time is taken now, because the point is written later, when the next shot is already
    // under way.
    GetPointStore()->SetTimeStamp(ODM::DbStorageC::Now());
    m_bPointPending = true;
    return true;
}

// Ends one shot and starts the next before the finished point is written. Outside the scanning
// state no shot follows and just a pending point is stored.
void FaceScanTabbedControllerC::OnTargetPointMeasFinished(int nResult)
{
    ScanConfiguratorC* poConfigurator = GetConfigurator();
    if (poConfigurator == nullptr)
    {
        return;
    }
    int nColumn = -1;
    int nRow = -1;
    // Read before NextPoint moves the configurator on; afterwards it would give the column and row
    // of the following point.
    poConfigurator->GetPointInfo(nColumn, nRow);
    // Remembered because the branches below can change the state, and the closing report belongs
    // only to the shot that completed the scan.
    const bool bWasScanning = m_nScanState == SS_Scanning;
    if (bWasScanning)
    {
        switch (nResult)
        {
        case TMR_Cancelled:
            StopScan();
            break;
        case TMR_Failed:
            OnShotFailed();
            break;
        case TMR_Measured:
            m_nRetries = 0;
            if (NextPoint())
            {
                MeasureCurrentPoint();
            }
            break;
        default:
            // A result that is none of the three above measures the same point again, without
            // counting a retry.
            MeasureCurrentPoint();
            break;
        }
    }
    // This comes after the switch, so the next shot is already running while the point is stored.
    // It also saves the last point, after which no shot follows.
    FinishShot(nColumn, nRow);
    // The report waits for FinishShot, so that the last point is included in it and in the counts.
    if (bWasScanning && m_nScanState == SS_Completed)
    {
        if (m_poVerification != nullptr)
        {
            m_poVerification->WriteReport();
        }
        else
        {
            UTL::WriteLog(__FILE__, __LINE__, LOG_LEVEL, "\r\nLast point\r\n");
            UTL::WriteLog(__FILE__, __LINE__, LOG_LEVEL, "scanned points: %d, rejected points: %d\r\n",
                          poConfigurator->GetScannedCount(), poConfigurator->GetRejectedCount());
        }
    }
}

// Sorts failures into those of the instrument, which pause the scan so that the point can be tried
// again, and those of the point, which are repeated and in the end rejected.
void FaceScanTabbedControllerC::OnShotFailed()
{
    const unsigned unCode = m_oErrorHandler.TakeErrorCode();
    if (unCode == MeasErrorHandlerC::ERR_Motorisation)
    {
        ABL::MessageBoxC(1, 0, 0, TOK_MotorError).Run();
        Pause();
        return;
    }
    // An instrument that is not available says nothing about the point, so neither a retry nor a
    // rejection is counted.
    if (!TPI::OrlaCoreFacade::IsInstrumentAvailable(true))
    {
        Pause();
        return;
    }
    // Allows MAX_RETRIES shots after the first: with a limit of 2 the point would be rejected at
    // its third failure. A successful shot resets the counter.
    if (m_nRetries < MAX_RETRIES)
    {
        ++m_nRetries;
        MeasureCurrentPoint();
        return;
    }
    // The next point starts with all its retries.
    m_nRetries = 0;
    if (ScanConfiguratorC* poConfigurator = GetConfigurator())
    {
        RejectPoint(*poConfigurator);
    }
    if (NextPoint())
    {
        MeasureCurrentPoint();
    }
}

void FaceScanTabbedControllerC::RejectPoint(ScanConfiguratorC& oConfigurator)
{
    oConfigurator.SetRejectedCount(oConfigurator.GetRejectedCount() + 1);
}

void FaceScanTabbedControllerC::FinishShot(int nColumn, int nRow)
{
    if (!m_bPointPending)
    {
        return;
    }
    // Cleared before storing, because a failure leads to StopScan, and the end of the shot
    // cancelled there may come back to this method; the point must not be stored twice.
    m_bPointPending = false;
    if (!StorePoint())
    {
        // A point that cannot be stored ends the scan, as the following ones would leave a gap in
        // the results.
        StopScan();
        return;
    }
    RepTpsRefPlaneModelC* poModel = GetTpsModel();
    if (poModel == nullptr)
    {
        return;
    }
    if (m_poVerification != nullptr)
    {
        // The model still carries the id under which the point was stored, so this has to come
        // before the id is changed below.
        m_poVerification->AddPoint(poModel->GetPointId(), poModel->GetCurrentRecord(), poModel->GetPositionRecord(),
                                   nColumn, nRow);
    }
    // NextPoint has advanced the incrementer already, so this is the id for the shot now under
    // way.
    poModel->SetPointId(m_oPointIDInc.GetID());
    // What the platform does once a shot ended outside scanning is its own; the stand-in has
    // nothing to do then.
}

// Writes the point, then its plane results, and counts it at the very end. A failure on the way
// returns false with the count unchanged, and FinishShot stops the scan.
bool FaceScanTabbedControllerC::StorePoint()
{
    ABL::PointStoreC* poStore = GetPointStore();
    ScanConfiguratorC* poConfigurator = GetConfigurator();
    if (poConfigurator == nullptr || !poStore->StorePoint())
    {
        return false;
    }
    GUI::AppC::PlaySound("POINT_STORED", 0);
    if (!WriteScanningResult(poStore->GetStoredPoint()))
    {
        return false;
    }
    poStore->FinishStore();
    AfterStore();
    // Raised only now, because WriteScanningResult adds 1 to the counts to number the point being
    // stored.
    poConfigurator->SetScannedCount(poConfigurator->GetScannedCount() + 1);
    return true;
}

bool FaceScanTabbedControllerC::WriteScanningResult(const ODM::DbObjectC& oPoint)
{
    RepTpsRefPlaneModelC* poModel = GetTpsModel();
    ScanConfiguratorC* poConfigurator = GetConfigurator();
    if (poModel == nullptr || poConfigurator == nullptr)
    {
        return false;
    }
    // A surface scan has no plane to compute results against, so there is nothing to write and
    // that is a success.
    if (!poModel->IsPlaneTask())
    {
        return true;
    }
    if (oPoint.IsNull())
    {
        return false;
    }
    ODM::DbTransactionC oTransaction;
    try
    {
        oTransaction.Begin(1, 0);
        // The point carries the time of its measurement from its store.
        ScanningPntsResultAccessorC oResults(poModel->GetDatabase());
        oResults.Attach(oPoint);
        // Rejected points take numbers too: after 4 scanned and 1 rejected this point gets counter
        // 6.
        oResults.SetCounter(poConfigurator->GetRejectedCount() + poConfigurator->GetScannedCount() + 1);
        WritePlaneResults(oResults, *poModel, *poModel);
        oTransaction.Commit();
        return true;
    }
    catch (const ODM::DbErrorC& oError)
    {
        // Shown, not only logged, and no assertion: the job's refusal stops the scan, and
        // the surveyor is to see why the point has no result.
        ABL::ReportDbError(oTransaction, oError, true);
        // Undoes what was written of the result, so the point is not left with half of it.
        oTransaction.Abort();
        return false;
    }
}

bool FaceScanTabbedControllerC::NextPoint()
{
    ScanConfiguratorC* poConfigurator = GetConfigurator();
    const bool bNext = poConfigurator != nullptr && poConfigurator->MoveToNextPoint();
    // The id also advances after the last point. The incrementer then holds the id that follows
    // the scan, and OnControllerDeactivated saves it as the next start id.
    if (!m_oPointIDInc.Inc())
    {
        UTL_ASSERT_TEXT("m_oPointIDInc.Inc()");
    }
    if (!bNext)
    {
        // The state changes before the last point is stored; FinishShot still writes it, as it
        // looks at the pending mark and not at the state.
        SetState(SS_Completed);
        GUI::ShowInfoMessage(MODULE, TOK_Completed);
        SetKey(GUI::FKEY_F1, TOK_Cont);
        RemoveKey(GUI::FKEY_F3);
        GUI::AppC::UpdateFunctionKeys();
    }
    return bNext;
}

void FaceScanTabbedControllerC::StopScan()
{
    // The state first: the cancelled shot then only stores what is pending.
    SetState(SS_Stopped);
    CancelMeasurement();
    GUI::ShowInfoMessage(MODULE, TOK_Stopped);
    SetKey(GUI::FKEY_F1, TOK_Cont);
    RemoveKey(GUI::FKEY_F3);
    GUI::AppC::UpdateFunctionKeys();
}

// The state is changed before the shot is cancelled. If it still were scanning, the cancelled
// result would be taken in OnTargetPointMeasFinished as a request to stop the whole scan.
void FaceScanTabbedControllerC::Pause()
{
    SetState(SS_Paused);
    CancelMeasurement();
    SetKey(GUI::FKEY_F3, TOK_Resume);
    GUI::AppC::UpdateFunctionKeys();
}

// Closing takes two steps during a scan: the first request stops it and is refused, and a later
// one finds it stopped and goes to the base class.
bool FaceScanTabbedControllerC::OnControllerEvent(bool bCloseRequest)
{
    if (m_nScanState == SS_Scanning || m_nScanState == SS_Paused)
    {
        StopScan();
        return false;
    }
    return GUI::TabbedControllerC::OnControllerEvent(bCloseRequest);
}

// F1 stops a running or paused scan and, once the scan has ended, closes the page; its label has
// changed to match by then.
void FaceScanTabbedControllerC::OnF1Pressed()
{
    if (m_nScanState == SS_Scanning || m_nScanState == SS_Paused)
    {
        StopScan();
        return;
    }
    if (!Close(GUI::EC_KEY_CONT))
    {
        UTL_ASSERT_TEXT("Close(EC_KEY_CONT)");
    }
}

void FaceScanTabbedControllerC::OnF3Pressed()
{
    if (m_nScanState == SS_Scanning)
    {
        Pause();
        GUI::ShowInfoMessage(MODULE, TOK_Paused);
        return;
    }
    // When the instrument is not ready the key has no effect and the scan stays paused.
    if (m_nScanState == SS_Paused && IsMeasurementAvailable() && TPI::OrlaCoreFacade::IsInstrumentAvailable(true))
    {
        SetState(SS_Scanning);
        SetKey(GUI::FKEY_F3, TOK_Pause);
        GUI::AppC::UpdateFunctionKeys();
        // The configurator was not moved on by the pause, so the interrupted point is measured
        // again.
        MeasureCurrentPoint();
    }
}

void FaceScanTabbedControllerC::OnControllerDeactivated(long lExitCode)
{
    // If the page is left while scanning, this gives the saved settings back before the
    // measurement is deactivated.
    SetState(SS_Completed);
    TBL::MeasurementC::Deactivate(lExitCode);
    RepTpsRefPlaneModelC* poModel = GetTpsModel();
    if (poModel != nullptr)
    {
        const ODM::DbObjectC oApplication = GetPointStore()->GetJobRecord();
        // A refusal of the job has shown its box.
        poModel->CreateDbApplSettings(oApplication);
        // The next scan continues with the first id not used here.
        poModel->SetStartPtId(m_oPointIDInc.GetID());
        if (ConfigModelC* poConfig = ConfigModelC::GetLastUsedConfigModel())
        {
            ABL::ConfigModelC::StoreWithResult(poConfig, poModel->GetDatabase(), oApplication);
        }
    }
    GUI::TabbedControllerC::OnControllerDeactivated(lExitCode);
}

void FaceScanTabbedControllerC::SetState(int32_t nState)
{
    // Entering the same state twice must do nothing: a second EnterScanning would save the lowered
    // security level and the scan's own measuring configuration as the ones to restore.
    if (nState == m_nScanState)
    {
        return;
    }
    const int32_t nOld = m_nScanState;
    RepTpsRefPlaneModelC* poModel = GetTpsModel();
    if (nState == SS_Scanning)
    {
        EnterScanning();
    }
    else if (nOld != SS_Idle)
    {
        // Nothing was saved before the first scan: there is nothing to give back.
        LeaveScanning();
    }
    // Set after the settings have been switched and before the page is told, so observers meet the
    // new state.
    m_nScanState = nState;
    if (poModel == nullptr)
    {
        return;
    }
    switch (nState)
    {
    case SS_Scanning:
        // Only the return from a pause is announced; a fresh start is not, so the page adds no
        // pause time for it.
        if (nOld == SS_Paused)
        {
            poModel->GetChangeEvent().Notify(FaceScanDialogC::ITEM_Resumed);
        }
        break;
    case SS_Paused:
        poModel->GetChangeEvent().Notify(FaceScanDialogC::ITEM_Paused);
        break;
    case SS_Completed:
        poModel->GetChangeEvent().Notify(FaceScanDialogC::ITEM_Completed);
        break;
    case SS_Stopped:
        poModel->GetChangeEvent().Notify(FaceScanDialogC::ITEM_Stopped);
        break;
    default:
        break;
    }
}

// Saves what the scan changes and then sets its own values: the job's security level, the
// measuring configuration, the laser pointer and the live video. LeaveScanning is the counterpart,
// so a setting added here needs its return there.
void FaceScanTabbedControllerC::EnterScanning()
{
    m_oErrorHandler.Activate();
    ABL::JobHelperC oJob;
    if (oJob.Open(ABL::JobHelperC::JUT_MeasJob))
    {
        // Read before it is overwritten, since this string is what LeaveScanning writes back.
        m_strSecurityLevel = ODM::GetJobProperty(*oJob.GetDatabase(), StringC(ODM::PROP_SecurityLevel));
        ODM::SetJobProperty(*oJob.GetDatabase(), StringC(ODM::PROP_SecurityLevel), StringC(SECURITY_LOW));
    }
    // The backup has to be taken before the scan's configuration is activated below, or it would
    // hold the scan's own values.
    if (!m_oMeasConfigBackup.Get())
    {
        UTL_ASSERT_TEXT("m_oMeasConfigBackup.Get()");
    }
    TPI::MeasConfigC oMeasConfig;
    if (ScanConfiguratorC* poConfigurator = GetConfigurator())
    {
        poConfigurator->GetMeasConfig(oMeasConfig);
    }
    if (!oMeasConfig.Activate())
    {
        UTL_ASSERT_TEXT("oMeasConfig.Activate()");
    }
    // Asked before the pointer is switched off, so that it comes back on only if it was on.
    m_bLaserPointerWasOn = TPI::SensorC::Instance()->IsLaserPointerOn();
    if (CPI::RC_OK != TPI::SensorC::Instance()->DeactivateLaserPointer())
    {
        UTL_ASSERT_TEXT("CPI::RC_OK == TPI::SensorC::Instance()->DeactivateLaserPointer()");
    }
    SetVideoLive(false);
}

// Gives back what EnterScanning saved. It depends on those saved values, which is why SetState
// does not call it from the idle state.
void FaceScanTabbedControllerC::LeaveScanning()
{
    m_oErrorHandler.Deactivate();
    ABL::JobHelperC oJob;
    if (oJob.Open(ABL::JobHelperC::JUT_MeasJob))
    {
        ODM::SetJobProperty(*oJob.GetDatabase(), StringC(ODM::PROP_SecurityLevel), m_strSecurityLevel);
    }
    if (!m_oMeasConfigBackup.Activate())
    {
        UTL_ASSERT_TEXT("m_oMeasConfigBackup.Activate()");
    }
    if (m_bLaserPointerWasOn && CPI::RC_OK != TPI::SensorC::Instance()->ActivateLaserPointer())
    {
        UTL_ASSERT_TEXT("CPI::RC_OK == TPI::SensorC::Instance()->ActivateLaserPointer()");
    }
    SetVideoLive(true);
}

// Switches the live picture only if a video page is among the tabs; the search ends at the first
// index without a page.
void FaceScanTabbedControllerC::SetVideoLive(bool bOn)
{
    GUI::TabbedDialogC* poTabs = GetTabbedDialog();
    for (short n = 0; poTabs != nullptr && poTabs->GetPage(n) != nullptr; ++n)
    {
        if (dynamic_cast<ABL::VideoDialogC*>(poTabs->GetPage(n)) != nullptr)
        {
            ABL::VideoDialogC::SetLive(bOn);
        }
    }
}
} // namespace REP::TPS
