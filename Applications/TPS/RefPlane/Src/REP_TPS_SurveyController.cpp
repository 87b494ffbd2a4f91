/*
 * Runs the measuring of points for a reference plane with a total station, from the function keys
 * through the distance measurement to the stored point. The measurement state decides both what a
 * key is labelled and what it does, so the key handlers and SetMeasFunctionKeys have to agree for
 * each state. Activation prepares the measurement after the base controller, and deactivation
 * takes the two down in reverse order. Storing goes through one path, Store, which refreshes the
 * keys by a callback.
 */
#include "REP_TPS_SurveyController.h"

#include "ABL/ConfigModelC.h"
#include "ABLMap/MapDialogC.h"
#include "ABL/PointStoreC.h"
#include "GUI/AppC.h"
#include "GUI/InfoMessage.h"
#include "ODM/DbApplicationC.h"
#include "ODM/DbStorageC.h"
#include "REP_ConfigModel.h"
#include "REP_SurveyDialog.h"
#include "REP_TPS_RefPlaneModel.h"
#include "TBL/DistAvgDlgC.h"
#include "TPI/OrlaCoreFacade.h"
#include "UTL/Report.h"

namespace REP::TPS
{
namespace
{
constexpr long MODULE = ODM::DbApplicationC::AT_ReferencePlane;
constexpr unsigned long TOK_All = 6699;
constexpr unsigned long TOK_Dist = 5729;
constexpr unsigned long TOK_Rec = 5730;
constexpr unsigned long TOK_Point = 69;
constexpr unsigned long TOK_End = 5045;
constexpr unsigned long TOK_Quit = 5460;
constexpr unsigned long TOK_MeasStop = 5734;
constexpr unsigned long TOK_Finish = 5590;
constexpr const wchar_t* APPL_RECORD_NAME = L"ApplRefPlane";
} // namespace

RepTpsSurveyControllerC::RepTpsSurveyControllerC(RepTpsRefPlaneModelC* poModel) : SurveyControllerC(poModel)
{
    // Without a model neither the survey model nor the guard controller is set; the methods that
    // fetch the model later test for null again.
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("0 != poRefPlaneModel");
        return;
    }
    TBL::MeasurementC::SetSurveyModel(poModel);
    if (!AddGuardController(CTL_MeasStart, CreateMeasStartController()))
    {
        UTL_ASSERT_TEXT("AddGuardController( CTL_MeasStart, CreateMeasStartController() )");
    }
}

RepTpsSurveyControllerC::~RepTpsSurveyControllerC()
{
    // A measurement must not outlive the controller that handles it.
    StopMeasurement();
}

RepTpsRefPlaneModelC* RepTpsSurveyControllerC::GetTpsModel() const
{
    auto* poModel = dynamic_cast<RepTpsRefPlaneModelC*>(GetRefPlaneModel());
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("0 != poRefPlaneModel");
    }
    return poModel;
}

void RepTpsSurveyControllerC::Setup()
{
    RepTpsRefPlaneModelC* poModel = GetTpsModel();
    if (poModel == nullptr)
    {
        return;
    }
    AddDialog(DLG_DistAvg, new TBL::DistAvgDlgC(poModel));
    AddSurveyDialog(poModel);
    GetPointStore()->SetRecordKind(RECORD_KIND);
    SurveyControllerC::Setup();
}

void RepTpsSurveyControllerC::OnControllerActivated()
{
    SurveyControllerC::OnControllerActivated();
    TBL::MeasurementC::PrepareActivation();
    // The keys follow the state found on activation, which need not be idle.
    SetMeasFunctionKeys(GetState());
}

void RepTpsSurveyControllerC::OnControllerDeactivated(long lExitCode)
{
    TBL::MeasurementC::Deactivate(lExitCode);
    SurveyControllerC::OnControllerDeactivated(lExitCode);
    RepTpsRefPlaneModelC* poModel = GetTpsModel();
    // The last-used configuration is saved with the application's reference on leaving, so that
    // the stored settings include changes made during the survey.
    ConfigModelC* poConfig = ConfigModelC::GetLastUsedConfigModel();
    if (poModel != nullptr && poConfig != nullptr)
    {
        ABL::ConfigModelC::StoreWithResult(poConfig, poModel->GetDatabase(), GetApplRef());
    }
}

void RepTpsSurveyControllerC::PrepareApplSettings()
{
    RepTpsRefPlaneModelC* poModel = GetTpsModel();
    const ConfigModelC* poConfig = ConfigModelC::GetLastUsedConfigModel();
    if (poModel == nullptr)
    {
        return;
    }
    // Without a configuration the job record is skipped, as its derived number comes from there,
    // but the application settings are still created.
    if (poConfig != nullptr)
    {
        GetPointStore()->SetJobRecord(CreateJobRecord(StringC(APPL_RECORD_NAME), SENSOR_KIND, APPL_RECORD_NUMBER,
                                                      DerivedRecordNumber(*poConfig)));
    }
    // A refusal of the job has shown its box, or shows it at the first store.
    poModel->CreateDbApplSettings(GetApplRef());
}

void RepTpsSurveyControllerC::OnActiveDialogClosed(long lExitCode)
{
    // Only the distance averaging closes over the survey dialog; back from it ends the
    // averaging distance.
    if (lExitCode == GUI::EC_KEY_ESC && GetState() == MS_UntilFinish)
    {
        StopMeasurement();
    }
    // Runs for any exit code, so closing the averaging dialog leads back to the survey dialog
    // whether or not a measurement was stopped.
    SetActiveDialog(SurveyDialogC::DLG_MeasurePoints);
}

bool RepTpsSurveyControllerC::OnControllerEvent(bool bCloseRequest)
{
    // The base class sees a close request only while nothing is being measured. The first back
    // during a measurement ends it, and another one is needed to leave.
    if (!bCloseRequest || !IsMeasurementActive())
    {
        return SurveyControllerC::OnControllerEvent(bCloseRequest);
    }
    // Back while the instrument measures stops it first.
    StopMeasurement();
    return false;
}

void RepTpsSurveyControllerC::OnF1Pressed()
{
    // F1 is labelled as stop in both measuring states, so it must not start another distance
    // there.
    if (IsMeasurementActive())
    {
        StopMeasurement();
        return;
    }
    // Measure and record: the distance that completes is stored.
    SetStoreWhenMeasured(StartMeasurement() && GetState() == MS_Running && !IsStoreRefused());
}

void RepTpsSurveyControllerC::OnF2Pressed()
{
    // In this state F2 carries the finish label: it completes the averaging distance, whereas F1
    // breaks it off.
    if (GetState() == MS_UntilFinish)
    {
        FinishMeasurement();
        return;
    }
    StartDist();
}

void RepTpsSurveyControllerC::OnF3Pressed()
{
    Store();
}

void RepTpsSurveyControllerC::OnShiftF6Pressed()
{
    // Quitting during a running distance stops it before the base class handles the key.
    if (GetState() == MS_Running)
    {
        StopMeasurement();
    }
    SurveyControllerC::OnShiftF6Pressed();
}

void RepTpsSurveyControllerC::ShowLastPoint(long lEventId, long lArgument)
{
    SurveyDialogC* poDialog = GetSurveyDialog();
    // While the state is not idle, a quick code of a kind up to KIND_MeasureOther stores the point
    // as F3 would, and the base class does not show the last point.
    if (poDialog != nullptr && poDialog->GetQuickCodeHandler().HasCode() &&
        poDialog->GetQuickCodeHandler().GetKind() <= ABL::QuickCodeHandlerC::KIND_MeasureOther && GetState() != MS_Idle)
    {
        OnF3Pressed();
        return;
    }
    SurveyControllerC::ShowLastPoint(lEventId, lArgument);
}

void RepTpsSurveyControllerC::SetKey(unsigned short unKey, long lModule, unsigned long ulToken)
{
    SetFunctionKey(unKey, {StringC(lModule, ulToken), 0xFFFF, true, this});
}

// Keys not named for a state keep their earlier assignment, so each state has to set or clear what
// the one before it left. Shift+F6, set when idle, stays available through both measuring states.
void RepTpsSurveyControllerC::SetMeasFunctionKeys(int nState)
{
    switch (nState)
    {
    case MS_Idle:
    {
        // Without this capability F1 and F2 are not assigned here, while recording with F3
        // remains.
        if (TPI::OrlaCoreFacade::HasCapability(CAP_DistanceKeys))
        {
            SetKey(GUI::FKEY_F1, 0, TOK_All);
            SetKey(GUI::FKEY_F2, 0, TOK_Dist);
        }
        SetKey(GUI::FKEY_F3, 0, TOK_Rec);
        SetKey(GUI::FKEY_F4, MODULE, TOK_Point);
        SetKey(GUI::FKEY_F5, 0, TOK_End);
        SetAveragingKey(true);
        ClearFunctionKey(GUI::FKEY_SHIFT_F3);
        ClearFunctionKey(GUI::FKEY_SHIFT_F4);
        SetIdModeKey();
        SetKey(GUI::FKEY_SHIFT_F6, 0, TOK_Quit);
        break;
    }
    case MS_Running:
        SetKey(GUI::FKEY_F1, 0, TOK_MeasStop);
        SetKey(GUI::FKEY_F3, 0, TOK_Rec);
        // These keys belong to the idle state; clearing them keeps their functions out of reach
        // until the distance ends. F3 stays, so a record can be asked for meanwhile.
        for (const unsigned short unKey : {GUI::FKEY_F2, GUI::FKEY_F4, GUI::FKEY_F5, GUI::FKEY_SHIFT_F2, GUI::FKEY_SHIFT_F3, GUI::FKEY_SHIFT_F4,
                                         GUI::FKEY_SHIFT_F5})
        {
            ClearFunctionKey(unKey);
        }
        break;
    case MS_UntilFinish:
        SetKey(GUI::FKEY_F1, 0, TOK_MeasStop);
        SetKey(GUI::FKEY_F2, 0, TOK_Finish);
        for (const unsigned short unKey : {GUI::FKEY_F3, GUI::FKEY_F4, GUI::FKEY_F5, GUI::FKEY_SHIFT_F2, GUI::FKEY_SHIFT_F3, GUI::FKEY_SHIFT_F4,
                                         GUI::FKEY_SHIFT_F5})
        {
            ClearFunctionKey(unKey);
        }
        // The averaging dialog is opened once: a repeated call finds it active and leaves it, and
        // with no active dialog there is nothing to switch from.
        if (GetActiveDialogId() != DLG_DistAvg && GetActiveDialogId() != NO_DIALOG &&
            !SetActiveDialog(DLG_DistAvg, true))
        {
            UTL_ASSERT_TEXT("SetActiveDialog(DLG_DistAvg, true)");
        }
        break;
    default:
        break;
    }
    // Done after the whole set has been changed, so that the display does not show a mixture of
    // two states.
    GUI::AppC::UpdateFunctionKeys();
}

bool RepTpsSurveyControllerC::Store()
{
    RepTpsRefPlaneModelC* poModel = GetTpsModel();
    if (poModel == nullptr)
    {
        return false;
    }
    // The point, its raw record and its plane results go into the job together; a failure
    // of either leaves the job, the measurement and the id as they were.
    const auto fnStored = [this](const ABL::AveragedPointReportC*) {
        // The callback is handed to the store steps and not run here, so it reads the state and
        // the averaging count at the time it is called.
        ABL::PointStoreC* poResults = GetPointStore();
        if (poResults->IsAveragingInUse())
        {
            if (GetState() == MS_Idle && poResults->IsAveragingChanged())
            {
                SetMeasFunctionKeys(MS_Idle);
            }
            const unsigned long ulCount = poResults->GetAveragingCount();
            // One measurement is no average yet: a count of 1 passes false, a count of 2 passes
            // true.
            CheckPointAveraging(ulCount, ulCount > 1);
        }
        SetMeasFunctionKeys(GetState());
    };
    // The first argument is the refusal: it is true if the point cannot be stored or storing has
    // been refused.
    return StoreMeasured(PlaneStoreSteps(!CanStore() || IsStoreRefused(), fnStored));
}

GUI::ControllerC* RepTpsSurveyControllerC::CreatePointAveraging()
{
    return CreatePntAverageController(GetRefPlaneModel()->GetDatabase());
}

void RepTpsSurveyControllerC::OnSensorRecord(long lEvent)
{
    // The measurement handles the record first, and the model's position is updated after it.
    TBL::MeasurementC::OnSensorRecord(lEvent);
    if (RepTpsRefPlaneModelC* poModel = GetTpsModel())
    {
        poModel->UpdatePosition();
    }
}
} // namespace REP::TPS
