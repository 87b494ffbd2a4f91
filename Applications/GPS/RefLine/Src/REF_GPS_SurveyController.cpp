/*
 * Surveys points with the receiver and relates them to the reference line. F1 takes an occupation
 * through three states: idle, occupying and finished. Position events refresh the model's position
 * record until the occupation is finished, and OnPositionUpdate computes the line, slope and
 * terrain values from that record. The finished occupation then waits until it is stored or
 * discarded, and closing, settings and receiver initialisation all depend on the same state.
 */
#include "REF_GPS_SurveyController.h"

#include "REF_GPS_ConfigController.h"
#include "REF_GPS_ConfigModel.h"
#include "REF_GPS_Models.h"
#include "REF_GPS_SurveyDialog.h"

#include "REF_RefLineModel.h"
#include "REF_RefLineUtil.h"

#include "ABL/ConfigModelC.h"
#include "ABLMap/MapDialogC.h"
#include "ABL/MessageBoxC.h"
#include "ABL/PointStoreC.h"
#include "GBL/InitMenuPanelControllerC.h"
#include "GUI/AppC.h"
#include "GUI/InfoMessage.h"
#include "UTL/Report.h"

namespace REF::GPS
{
namespace
{
constexpr long REFLINE_TEXTS = 10010;
constexpr unsigned long TOK_OCCUPY = 52;
constexpr unsigned long TOK_STOP = 39;
constexpr unsigned long TOK_STORE = 53;
constexpr unsigned long TOK_INIT = 393;
constexpr unsigned long TOK_QUIT = 5460;
constexpr unsigned long TOK_OCCUPYING = 7519;
constexpr unsigned long TOK_OUTSIDE_LINE_JOB = 560;
// Under these two height modes OnPositionUpdate also computes a terrain height.
constexpr long HEIGHT_MODE_DTM = 4;
constexpr long HEIGHT_MODE_DTM_LAYER = 6;
constexpr long KIND_Question = 2;
constexpr long BUTTONS_YesNo = 12;
constexpr long ANSWER_Store = 4;
constexpr long ANSWER_Discard = 8;
} // namespace

// If the model is missing or refused, construction ends before the guard controller and the option
// key are set up. That is why later methods test GetGpsModel or IsBound before they go on.
GpsSurveyControllerC::GpsSurveyControllerC(RefGpsSurveyModelC* poSurveyModel)
{
    if (poSurveyModel == nullptr || !GUI::ModelHandlerC::SetModel(poSurveyModel))
    {
        UTL_ASSERT_TEXT("ModelHandlerC::SetModel(poSurveyModel)");
        return;
    }
    GBL::MeasurementC::SetSurveyModel(poSurveyModel);
    if (!AddGuardController(CTL_MeasStart, CreateMeasStartController()))
    {
        UTL_ASSERT_TEXT("AddGuardController(CTL_MeasStart, CreateMeasStartController())");
    }
    GetOptionKey().Bind(this, this, GUI::FKEY_SHIFT_F3);
    GetOptionKey().Setup(false);
    GetOptionKey().Setup(true);
}

GpsSurveyControllerC::~GpsSurveyControllerC()
{
    // Deactivation interrupts too, so this may be a repeated call and Interrupt has to bear that.
    Interrupt();
}

void GpsSurveyControllerC::Setup()
{
    RefGpsSurveyModelC* poModel = GetGpsModel();
    if (poModel == nullptr)
    {
        return;
    }
    SetUpWithDialog(new GpsSurveyDialogC(REFLINE_TEXTS, this, poModel, new ABL::MapDialogC()));
}

void GpsSurveyControllerC::OnControllerActivated()
{
    RefGpsSurveyModelC* poModel = GetGpsModel();
    if (poModel == nullptr)
    {
        return;
    }
    // The line's record is dealt with before the base is activated and the survey shown. The
    // callback receives the line's use number and builds the job record from it.
    ActivateLineRecord(*GetPointStore(), [this](long lLineUse) {
        return CreateJobRecord(StringC(APPL_RECORD_NAME), APPL_VERSION, SURVEY_APPL_ID, lLineUse);
    });
    SurveyControllerC::OnControllerActivated();
    ShowActivatedSurvey([this, poModel] { return new GpsConfigControllerC(this, poModel->GetConfigModel(), 0); });
}

void GpsSurveyControllerC::OnControllerDeactivated(long lExitCode)
{
    // The running measurement is interrupted before the base deactivates. The sensor settings are
    // stored last, and with a null configuration when there is no model.
    Interrupt();
    SurveyControllerC::OnControllerDeactivated(lExitCode);
    RefGpsSurveyModelC* poModel = GetGpsModel();
    StoreSensorSettings(poModel != nullptr ? poModel->GetConfigModel() : nullptr, *GetPointStore());
}

// Handles what the closed controller leaves behind, then lets the base react. Whichever controller
// closed, the survey dialog becomes active again and the keys are set for the current state.
void GpsSurveyControllerC::OnActiveControllerClosed(long lCtrlId, long lExitCode)
{
    if (lCtrlId == CTL_AVERAGE)
    {
        OnAveragedPointClosed(*GetPointStore(), lExitCode);
    }
    if (lCtrlId == CTL_INIT)
    {
        if (lExitCode == GUI::EC_KEY_CONT)
        {
            // Must run before RemoveController, because the chosen way is read from the panel
            // itself. Any exit other than the continue key starts no initialisation.
            RunInitialisation(lCtrlId);
        }
        RemoveController(CTL_INIT);
    }
    SurveyControllerC::OnActiveControllerClosed(lCtrlId, lExitCode);
    SetActiveDialog(DLG_SURVEY);
    SetMeasFunctionKeys(GetState());
}

void GpsSurveyControllerC::RunInitialisation(long lCtrlId)
{
    const auto* poPanel = dynamic_cast<const GBL::InitMenuPanelControllerC*>(GetController(lCtrlId));
    // The cast also gives null for a null controller, so a missing panel and one of another type
    // both end here.
    if (poPanel == nullptr)
    {
        UTL_ASSERT_TEXT("0 != pInitCtrl");
        return;
    }
    switch (poPanel->GetResult())
    {
    case Kesta::ReceiverC::INIT_OnTheMove:
        InitialiseOnTheMove();
        break;
    case Kesta::ReceiverC::INIT_Static:
        InitialiseStatic();
        break;
    case Kesta::ReceiverC::INIT_KnownPoint:
        // The antenna height goes into the model before the initialisation on the known point
        // starts. The other two ways leave the height untouched.
        TakeKnownPointAntennaHeight(poPanel->GetKnownAntennaHeight());
        InitialiseOnKnownPoint(poPanel->GetKnownPosition(), poPanel->GetKnownAccuracy());
        break;
    default:
        UTL_ASSERT_TEXT("false");
        break;
    }
}

void GpsSurveyControllerC::TakeKnownPointAntennaHeight(double dHeight)
{
    RefGpsSurveyModelC* poModel = GetGpsModel();
    // Left empty, the antenna keeps the height it had.
    if (poModel == nullptr || GMP::IsUndefined(dHeight))
    {
        return;
    }
    if (!poModel->TakeAntennaHeight(dHeight))
    {
        UTL_ASSERT_TEXT("poSurveyModel->TakeAntennaHeight(dHeight)");
    }
}

// A call that is no close request interrupts the measurement and agrees. For a close request the
// state decides: a running occupation refuses with a message, a finished one asks first and
// refuses this time, and otherwise the base decides.
bool GpsSurveyControllerC::OnControllerEvent(bool bCloseRequest)
{
    if (!bCloseRequest)
    {
        Interrupt();
        return true;
    }
    switch (GetState())
    {
    case MS_Occupying:
        GUI::AppC::ShowMessage(StringC(0, TOK_OCCUPYING));
        return false;
    case MS_Finished:
        // Answered either way, the close waits for the next request.
        AskToStoreBeforeLeaving();
        return false;
    default:
        return SurveyControllerC::OnControllerEvent(bCloseRequest);
    }
}

// An answer other than store or discard leaves the occupation finished, so the next close request
// asks again. The same happens when the store fails, since the state then stays finished.
void GpsSurveyControllerC::AskToStoreBeforeLeaving()
{
    ABL::MessageBoxC oAsk(KIND_Question, MSG_NotStored, 0, MSG_NotStored, BUTTONS_YesNo);
    const long lAnswer = oAsk.Run();
    if (lAnswer == ANSWER_Store)
    {
        StoreMeasurement();
    }
    else if (lAnswer == ANSWER_Discard)
    {
        ResetToIdle();
    }
}

void GpsSurveyControllerC::OnPositionUpdate()
{
    RefGpsSurveyModelC* poModel = GetGpsModel();
    if (poModel == nullptr)
    {
        return;
    }
    // The receiver's grid position, related to the line only where it belongs to the line's
    // job: without a grid position, or outside the job's coordinate system, it is not.
    SensorData::PositionC oPosition = poModel->GetPositionRecord();
    const ABL::JobHelperC* poLineJob = GetJobHelper();
    // A missing line job counts as outside the job.
    const bool bInJob = poLineJob != nullptr && poModel->CheckJobPosition(poLineJob->GetDatabase());
    // The message needs a plan position, so a receiver that has none yet does not raise it.
    if (!bInJob && oPosition.HasPlan())
    {
        GUI::ShowInfoText(StringC(REFLINE_TEXTS, TOK_OUTSIDE_LINE_JOB));
    }
    // Called in either case; the flag tells whether the position may be related to the line. A
    // position with plan coordinates but outside the job passes false.
    ComputeMeasureToLine(oPosition, bInJob && oPosition.HasPlan());
    const long lTask = poModel->GetRefLineModel()->GetTask();
    if (IsSlopeTask(lTask))
    {
        ComputeSlopeValues();
    }
    const REF::ConfigModelC* poConfig = poModel->GetRefLineModel()->GetConfigModel();
    if (poConfig != nullptr &&
        (poConfig->GetHeightMode() == HEIGHT_MODE_DTM || poConfig->GetHeightMode() == HEIGHT_MODE_DTM_LAYER))
    {
        ComputeDtmHeight(oPosition);
    }
}

long GpsSurveyControllerC::OnPositionEvent(long lEvent, long lPositionId)
{
    RefGpsSurveyModelC* poModel = GetGpsModel();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return 0;
    }
    // The ended occupation keeps its position until it is stored.
    if (GetState() == MS_Finished)
    {
        return 0;
    }
    // The base handles the event first, and the record is read only afterwards, so the antenna
    // correction works on the position as the base left it.
    const long lResult = GBL::MeasurementC::OnPositionEvent(lEvent, lPositionId);
    SensorData::PositionC oPosition = poModel->GetPositionRecord();
    poModel->FollowHeldAntennaHeight(oPosition);
    // The corrected position is a local copy, so without this step the model would keep the
    // uncorrected one.
    poModel->SetPositionRecord(oPosition);
    return lResult;
}

void GpsSurveyControllerC::GetCurrentPosition(SensorData::PositionC& oPosition, unsigned int& unBitmap)
{
    RefGpsSurveyModelC* poModel = GetGpsModel();
    // Without a model the caller gets an empty position, but still the antenna bitmap.
    oPosition = poModel != nullptr ? poModel->GetPositionRecord() : SensorData::PositionC();
    unBitmap = BMP_ANTENNA;
}

// One key for the whole cycle: it starts when idle, stops when occupying and stores when finished.
// SetMeasFunctionKeys captions it to match, so a change to one needs the other changed too.
void GpsSurveyControllerC::OnF1Pressed()
{
    switch (GetState())
    {
    case MS_Idle:
        if (!StartOccupation())
        {
            UTL_ASSERT_TEXT("StartOccupation()");
        }
        break;
    case MS_Occupying:
        // The occupied position and its relation to the line are shown until it is stored.
        if (StopOccupation())
        {
            // Computes the line values from the position at the stop before the display is
            // refreshed. If the stop fails, neither happens and the display stays as it was.
            OnPositionUpdate();
            RefreshDisplay();
        }
        break;
    case MS_Finished:
        StoreMeasurement();
        break;
    default:
        break;
    }
}

void GpsSurveyControllerC::OnShiftF2Pressed()
{
    // Settings and the averaged point open only between occupations.
    if (GetState() != MS_Idle)
    {
        return;
    }
    OpenSettingsOrAveragedPoint(*GetPointStore(), CTL_AVERAGE,
                                [this] { return CreatePntAverageController(GetMeasJobHelper()->GetDatabase()); });
}

void GpsSurveyControllerC::OnShiftF3Pressed()
{
    GBL::OptionKeyC& oKey = GetOptionKey();
    if (!oKey.IsBound())
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    oKey.Switch(!oKey.IsOn());
}

void GpsSurveyControllerC::OnShiftF4Pressed()
{
    if (GetState() != MS_Idle)
    {
        return;
    }
    // A new panel each time: the last one's choice is not offered again.
    RemoveController(CTL_INIT);
    // The panel has to be added before it can be made active. Its choice is read when it closes,
    // in OnActiveControllerClosed.
    if (!AddController(CTL_INIT, new GBL::InitMenuPanelControllerC(), false))
    {
        UTL_ASSERT_TEXT("AddController(CTL_INIT, new GBL::InitMenuPanelControllerC(), false)");
        return;
    }
    if (!SetActiveController(CTL_INIT, true))
    {
        UTL_ASSERT_TEXT("SetActiveController(CTL_INIT, true)");
    }
}

void GpsSurveyControllerC::SetKey(unsigned short unKey, long lModule, unsigned long ulToken, bool bEnabled)
{
    SetFunctionKey(unKey, {StringC(lModule, ulToken), 0xFFFF, bEnabled, this});
}

void GpsSurveyControllerC::SetMeasFunctionKeys(int nState)
{
    // Also guards the caption lookup below, which a state outside the range would index out of
    // bounds.
    if (nState < MS_Idle || nState > MS_Finished)
    {
        return;
    }
    const bool bIdle = nState == MS_Idle;
    SetSettingsKey(GetPointStore()->GetAveragingMode(), bIdle);
    ClearFunctionKey(GUI::FKEY_F2);
    ClearFunctionKey(GUI::FKEY_F3);
    // The receiver is initialised between occupations only.
    if (bIdle)
    {
        SetKey(GUI::FKEY_SHIFT_F4, REFLINE_TEXTS, TOK_INIT);
    }
    else
    {
        ClearFunctionKey(GUI::FKEY_SHIFT_F4);
    }
    const unsigned long aulCaptions[] = {TOK_OCCUPY, TOK_STOP, TOK_STORE};
    // The captions stand in the order of the states, which must follow each other without a gap.
    // With nState at MS_Occupying the index is 1 and the key shows TOK_STOP; at MS_Finished it is
    // 2 and shows TOK_STORE.
    SetKey(GUI::FKEY_F1, REFLINE_TEXTS, aulCaptions[nState - MS_Idle]);
    SetIdModeKey();
    SetKey(GUI::FKEY_SHIFT_F6, 0, TOK_QUIT);
    GetOptionKey().Setup(true);
    GUI::AppC::UpdateFunctionKeys();
}

// Reached from F1 on a finished occupation and from the question asked before leaving. The result
// tells whether the point was stored.
bool GpsSurveyControllerC::StoreMeasurement()
{
    if (GetGpsModel() == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    // The point, its WGS84 position and its reference-line result go into the job together;
    // a failure leaves none of them, the occupation waits finished and the id stays.
    return StoreMeasured(StoreSteps(*GetPointStore()));
}
} // namespace REF::GPS
