/*
 * Runs an occupation from F1 to the stored plane point, with the state from GetState() deciding
 * what F1, the captions and a close request do. One model object serves both bases: position
 * events write the receiver's position into it and refresh the plane offsets, and
 * StoreMeasurement() saves the result. Once the state is MS_Finished, further position events are
 * ignored, so that what is shown is what gets stored. The job record and the settings are prepared
 * by PrepareApplSettings(), and the settings are stored again on deactivation.
 */
#include "REP_GPS_SurveyController.h"

#include "ABL/ConfigModelC.h"
#include "ABLMap/MapDialogC.h"
#include "ABL/MessageBoxC.h"
#include "ABL/PointStoreC.h"
#include "GUI/AppC.h"
#include "GUI/InfoMessage.h"
#include "ODM/DbApplicationC.h"
#include "REP_ConfigController.h"
#include "REP_ConfigModel.h"
#include "REP_GPS_RefPlaneModel.h"
#include "REP_SurveyDialog.h"
#include "UTL/Report.h"

namespace REP::GPS
{
namespace
{
constexpr long MODULE = ODM::DbApplicationC::AT_ReferencePlane;
constexpr unsigned long TOK_Occupy = 6416;
constexpr unsigned long TOK_Stop = 5734;
constexpr unsigned long TOK_Store = 5645;
constexpr unsigned long TOK_Point = 69;
constexpr unsigned long TOK_End = 5045;
constexpr unsigned long TOK_Plane = 70;
constexpr unsigned long TOK_Quit = 5460;
constexpr const wchar_t* APPL_RECORD_NAME = L"ApplRefPlane";
constexpr long KIND_Question = 2;
constexpr long BUTTONS_YesNo = 12;
constexpr long ANSWER_Store = 4;
constexpr long ANSWER_Discard = 8;
} // namespace

// A null model ends the construction early: no start guard is added and the option key stays
// unbound, which is why the later handlers test the model and the binding for themselves.
RepGpsSurveyControllerC::RepGpsSurveyControllerC(RefPlaneModelC* poModel) : SurveyControllerC(poModel)
{
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("0 != poRefPlaneModel");
        return;
    }
    // The same object is already the plane model of SurveyControllerC; both sides must share it,
    // or the offsets would be computed from a position the receiver never updated.
    GBL::MeasurementC::SetSurveyModel(poModel);
    if (!AddGuardController(CTL_MeasStart, CreateMeasStartController()))
    {
        UTL_ASSERT_TEXT("AddGuardController(CTL_MeasStart, CreateMeasStartController())");
    }
    GetOptionKey().Bind(this, this, GUI::FKEY_SHIFT_F3);
    GetOptionKey().Setup(false);
    GetOptionKey().Setup(true);
}

RepGpsSurveyControllerC::~RepGpsSurveyControllerC()
{
    Interrupt();
}

RefPlaneModelC* RepGpsSurveyControllerC::GetGpsModel() const
{
    // The cast gives null for a missing model as well as for one of another type, so callers have
    // to test the result before using it.
    auto* poModel = dynamic_cast<RefPlaneModelC*>(GetRefPlaneModel());
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("0 != poRefPlaneModel");
    }
    return poModel;
}

void RepGpsSurveyControllerC::Setup()
{
    RefPlaneModelC* poModel = GetGpsModel();
    if (poModel == nullptr)
    {
        return;
    }
    AddSurveyDialog(poModel);
    SurveyControllerC::Setup();
}

void RepGpsSurveyControllerC::OnControllerActivated()
{
    SurveyControllerC::OnControllerActivated();
    // Set after the base has run, so that the keys match the measuring state even when the screen
    // is entered again with a point waiting.
    SetMeasFunctionKeys(GetState());
}

void RepGpsSurveyControllerC::OnControllerDeactivated(long lExitCode)
{
    GetPointStore()->Activate(false);
    SurveyControllerC::OnControllerDeactivated(lExitCode);
    // A controller made just for this call gives access to the plane settings; they are stored
    // under this application's reference in the model's database.
    const ConfigControllerC oConfig;
    RefPlaneModelC* poModel = GetGpsModel();
    if (poModel != nullptr && oConfig.GetRepConfigModel() != nullptr)
    {
        ABL::ConfigModelC::StoreWithResult(oConfig.GetRepConfigModel(), poModel->GetDatabase(), GetApplRef());
    }
}

void RepGpsSurveyControllerC::PrepareApplSettings()
{
    RefPlaneModelC* poModel = GetGpsModel();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    const ConfigControllerC oConfig;
    if (const ConfigModelC* poConfig = oConfig.GetRepConfigModel())
    {
        // The job record needs the settings for its derived record number, so it is set only when
        // they are available; the application settings below are created in either case.
        GetPointStore()->SetJobRecord(CreateJobRecord(StringC(APPL_RECORD_NAME), SENSOR_KIND, APPL_RECORD_NUMBER,
                                                      DerivedRecordNumber(*poConfig)));
    }
    // A refusal of the job has shown its box, or shows it at the first store.
    poModel->CreateDbApplSettings(GetApplRef());
}

// Returning false refuses the close. An event that is no close request cannot be refused: it
// interrupts the measurement and returns true.
bool RepGpsSurveyControllerC::OnControllerEvent(bool bCloseRequest)
{
    if (!bCloseRequest)
    {
        Interrupt();
        return true;
    }
    switch (GetState())
    {
    case MS_Occupying:
        GUI::AppC::ShowMessage(StringC(0, TXT_Occupying));
        return false;
    case MS_Finished:
        // Answered either way, the close waits for the next request.
        AskToStoreBeforeLeaving();
        return false;
    default:
        return true;
    }
}

void RepGpsSurveyControllerC::AskToStoreBeforeLeaving()
{
    ABL::MessageBoxC oAsk(KIND_Question, MSG_NotStored, 0, MSG_NotStored, BUTTONS_YesNo);
    // Any answer other than store or discard changes nothing, so the point goes on waiting and the
    // next close request asks again.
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

void RepGpsSurveyControllerC::OnF1Pressed()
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
        // The occupied position and its offsets are shown until it is stored.
        if (StopOccupation())
        {
            // With the state at MS_Finished, OnPositionEvent() returns before its own update, so
            // the offsets of the occupied position have to be refreshed here.
            GetGpsModel()->UpdatePosition();
        }
        break;
    case MS_Finished:
        StoreMeasurement();
        break;
    default:
        break;
    }
}

void RepGpsSurveyControllerC::OnShiftF3Pressed()
{
    GBL::OptionKeyC& oKey = GetOptionKey();
    if (!oKey.IsBound())
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    oKey.Switch(!oKey.IsOn());
}

GUI::ControllerC* RepGpsSurveyControllerC::CreatePointAveraging()
{
    return CreatePntAverageController(GetRefPlaneModel()->GetDatabase());
}

unsigned long RepGpsSurveyControllerC::GetAveragedCount() const
{
    const RefPlaneModelC* poModel = GetGpsModel();
    return poModel != nullptr ? poModel->GetAveragingCount(0) : 0;
}

void RepGpsSurveyControllerC::SetMeasFunctionKeys(int nState)
{
    // The range test also protects the caption lookup below, which would otherwise index outside
    // its three entries.
    if (GetGpsModel() == nullptr || nState < MS_Idle || nState > MS_Finished)
    {
        return;
    }
    ClearFunctionKey(GUI::FKEY_F2);
    ClearFunctionKey(GUI::FKEY_F3);
    ClearFunctionKey(GUI::FKEY_SHIFT_F4);
    const bool bIdle = nState == MS_Idle;
    // The order must follow the states, which have to be consecutive: MS_Idle gives index 0 and
    // TOK_Occupy, the state after it index 1 and TOK_Stop, MS_Finished index 2 and TOK_Store.
    const unsigned long aulCaptions[] = {TOK_Occupy, TOK_Stop, TOK_Store};
    SetFunctionKey(GUI::FKEY_F1, {StringC(0, aulCaptions[nState - MS_Idle]), 0xFFFF, true, this});
    SetFunctionKey(GUI::FKEY_F4, {StringC(MODULE, TOK_Point), 0xFFFF, bIdle, this});
    // F5 can be pressed only when idle, where it reads TOK_End; in the other states it shows
    // TOK_Plane but is disabled.
    SetFunctionKey(GUI::FKEY_F5, {bIdle ? StringC(0, TOK_End) : StringC(MODULE, TOK_Plane), 0xFFFF, bIdle, this});
    SetAveragingKey(bIdle);
    SetIdModeKey();
    SetFunctionKey(GUI::FKEY_SHIFT_F6, {StringC(0, TOK_Quit), 0xFFFF, true, this});
    GUI::AppC::UpdateFunctionKeys();
}

bool RepGpsSurveyControllerC::StoreMeasurement()
{
    RefPlaneModelC* poModel = GetGpsModel();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    // The point, its WGS84 position and its plane results go into the job together; a
    // failure leaves none of them, the occupation waits in state 3 and the id stays.
    const auto fnStored = [this, poModel](const ABL::AveragedPointReportC*) {
        // The averaging check runs only while the point store is averaging. Its second argument is
        // true from a count of 2 upwards: GetAveragingCount(1) of 1 passes false, 2 passes true.
        if (GetPointStore()->IsAveragingInUse())
        {
            CheckPointAveraging(poModel->GetAveragingCount(0), poModel->GetAveragingCount(1) > 1);
        }
    };
    return StoreMeasured(PlaneStoreSteps(!CanStore(), fnStored));
}

long RepGpsSurveyControllerC::OnPositionEvent(long lEvent, long lPositionId)
{
    RefPlaneModelC* poModel = GetGpsModel();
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
    // The order matters: the base handles the event first, then the position is read into a local
    // copy, adapted to the held antenna height and written back. UpdatePosition() comes last so
    // that the offsets rest on the adapted position; without the write-back the change would be
    // lost with the copy.
    const long lResult = GBL::MeasurementC::OnPositionEvent(lEvent, lPositionId);
    SensorData::PositionC oPosition = poModel->GetPositionRecord();
    poModel->FollowHeldAntennaHeight(oPosition);
    poModel->SetPositionRecord(oPosition);
    poModel->UpdatePosition();
    return lResult;
}
} // namespace REP::GPS
