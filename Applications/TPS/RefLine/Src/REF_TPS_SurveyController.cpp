/*
 * Drives measuring to the reference line: the keys start, stop and finish distances through
 * TBL::MeasurementC, each position update is computed against the line, and storing runs through
 * the shared StoreMeasured steps. The measuring state (MS_Idle, MS_Running, MS_UntilFinish) links
 * these parts, since the key handlers branch on it and SetMeasFunctionKeys fits the labels and the
 * visible dialog to it. The model is set in the constructor, and Setup must register the dialogs
 * before a state change can switch between them.
 */
#include "REF_TPS_SurveyController.h"

#include "REF_SurveyPageDialog.h"
#include "REF_RefLineModel.h"
#include "REF_RefLineUtil.h"
#include "REF_TPS_ConfigController.h"
#include "REF_TPS_ConfigModel.h"
#include "REF_TPS_SurveyDialog.h"
#include "REF_TPS_SurveyModel.h"

#include "ABL/ConfigModelC.h"
#include "ABLMap/MapDialogC.h"
#include "ABL/PointStoreC.h"
#include "GUI/AppC.h"
#include "ODM/DbStorageC.h"
#include "STO_ConfigModel.h"
#include "TBL/DistAvgDlgC.h"
#include "TBL/MeasTargetFlagsC.h"
#include "TPI/OrlaCoreFacade.h"
#include "UTL/Report.h"

namespace REF::TPS
{
namespace
{
constexpr long REFLINE_TEXTS = 10010;
constexpr unsigned long TOK_ALL = 31;
constexpr unsigned long TOK_DIST = 32;
constexpr unsigned long TOK_REC = 33;
constexpr unsigned long TOK_STOP = 39;
constexpr unsigned long TOK_FINISH = 40;
// Used with text module 0, while the tokens above go with REFLINE_TEXTS.
constexpr unsigned long TOK_QUIT = 5460;
} // namespace

TpsSurveyControllerC::TpsSurveyControllerC(RefTpsSurveyModelC* poSurveyModel)
    : m_oAveragingObserver(this, &TpsSurveyControllerC::OnAveragingUpdate)
{
    // A null or refused model does not stop construction: the controller then exists without
    // survey model, averaging observer or measuring-start guard, so methods that use GetTpsModel()
    // have to handle null.
    if (poSurveyModel == nullptr || !GUI::ModelHandlerC::SetModel(poSurveyModel))
    {
        UTL_ASSERT_TEXT("ModelHandlerC::SetModel(poSurveyModel)");
        return;
    }
    TBL::MeasurementC::SetSurveyModel(poSurveyModel);
    GetPointStore()->GetChangeSubject().Attach(&m_oAveragingObserver);
    if (!AddGuardController(CTL_MEAS_START, CreateMeasStartController()))
    {
        UTL_ASSERT_TEXT("AddGuardController( CTL_MEAS_START, CreateMeasStartController() )");
    }
}

TpsSurveyControllerC::~TpsSurveyControllerC()
{
    // Detached before the measurement stops, so that an averaging change raised meanwhile cannot
    // call into a controller that is being destroyed.
    m_oAveragingObserver.DetachAll();
    StopMeasurement();
}

void TpsSurveyControllerC::OnAveragingUpdate(long lEventId, long)
{
    // Relabelling with the idle keys during a measurement would take STOP off F1. A change ignored
    // here is not lost, because the idle branch of SetMeasFunctionKeys reads the averaging mode
    // again.
    if (lEventId == ABL::PointStoreC::EVT_AveragingMode && GetState() == MS_Idle && IsActive())
    {
        SetMeasFunctionKeys(MS_Idle);
    }
}

void TpsSurveyControllerC::Setup()
{
    RefTpsSurveyModelC* poModel = GetTpsModel();
    if (poModel == nullptr)
    {
        return;
    }
    // Registered up front because SetMeasFunctionKeys switches to it by id when an averaging
    // distance starts.
    AddDialog(DLG_DIST_AVG, new TBL::DistAvgDlgC(poModel));
    SetUpWithDialog(new TpsSurveyDialogC(REFLINE_TEXTS, this, poModel, new ABL::MapDialogC()));
}

void TpsSurveyControllerC::OnControllerActivated()
{
    RefTpsSurveyModelC* poModel = GetTpsModel();
    if (poModel == nullptr)
    {
        return;
    }
    // The job record is created in a callback because the line use written to it is known only
    // inside ActivateLineRecord.
    ActivateLineRecord(*GetPointStore(), [this](long lLineUse) {
        return CreateJobRecord(StringC(APPL_RECORD_NAME), APPL_VERSION, SURVEY_APPL_ID, lLineUse);
    });
    SurveyControllerC::OnControllerActivated();
    TBL::MeasurementC::PrepareActivation();
    ShowActivatedSurvey([this, poModel] { return new TpsConfigControllerC(this, poModel->GetConfigModel(), 0); });
}

void TpsSurveyControllerC::OnControllerDeactivated(long lExitCode)
{
    // The reverse of activation: the measuring side closes before the survey side. The settings
    // are stored last, with null passed on when there is no model.
    TBL::MeasurementC::Deactivate(lExitCode);
    SurveyControllerC::OnControllerDeactivated(lExitCode);
    RefTpsSurveyModelC* poModel = GetTpsModel();
    StoreSensorSettings(poModel != nullptr ? poModel->GetConfigModel() : nullptr, *GetPointStore());
}

void TpsSurveyControllerC::OnActiveDialogClosed(long lExitCode)
{
    // Back from the averaging distance ends it.
    if (lExitCode == GUI::EC_KEY_ESC && GetState() == MS_UntilFinish)
    {
        StopMeasurement();
    }
    SetActiveDialog(DLG_SURVEY);
}

void TpsSurveyControllerC::OnActiveControllerClosed(long lCtrlId, long lExitCode)
{
    if (lCtrlId == CTL_AVERAGE)
    {
        OnAveragedPointClosed(*GetPointStore(), lExitCode);
    }
    SurveyControllerC::OnActiveControllerClosed(lCtrlId, lExitCode);
    SetActiveDialog(DLG_SURVEY);
    // Has to follow the switch to the survey dialog: in MS_UntilFinish this call finds DLG_SURVEY
    // active and brings the averaging dialog back to the front.
    SetMeasFunctionKeys(GetState());
}

bool TpsSurveyControllerC::OnControllerEvent(bool bCloseRequest)
{
    // A close request during a measurement is used up by stopping it; the next one finds no
    // measurement active and goes to the base class.
    if (!bCloseRequest || !IsMeasurementActive())
    {
        return SurveyControllerC::OnControllerEvent(bCloseRequest);
    }
    // Back while the instrument measures stops it first.
    StopMeasurement();
    return false;
}

bool TpsSurveyControllerC::UpdateActivePageOnly() const
{
    RefTpsSurveyModelC* poModel = GetTpsModel();
    const ConfigModelC* poConfig = poModel != nullptr ? poModel->GetConfigModel() : nullptr;
    // Only the setting value 1 gives false; a missing model or missing settings give true.
    return poConfig == nullptr || poConfig->GetDistOnlyUpdate() != 1;
}

void TpsSurveyControllerC::OnPositionUpdate()
{
    RefTpsSurveyModelC* poModel = GetTpsModel();
    if (poModel == nullptr)
    {
        return;
    }
    SensorData::PositionC oPosition = poModel->GetPositionRecord();
    // A defined height without a kind is taken as orthometric for the computation. A position with
    // fewer than three dimensions or an undefined height goes in unchanged.
    if (oPosition.GetDimension() >= 3 && !GMP::IsUndefined(oPosition.GetHeight()) &&
        oPosition.GetHeightKind() == SensorData::PositionC::HK_None)
    {
        oPosition.SetHeightKind(SensorData::PositionC::HK_Orthometric);
    }
    ComputeMeasureToLine(oPosition, oPosition.HasPlan());
    const long lTask = poModel->GetRefLineModel()->GetTask();
    if (IsSlopeTask(lTask))
    {
        ComputeSlopeValues();
    }
}

void TpsSurveyControllerC::GetCurrentPosition(SensorData::PositionC& oPosition, unsigned int& unBitmap)
{
    RefTpsSurveyModelC* poModel = GetTpsModel();
    // Without a model the caller gets a default-constructed position, still with the reflector
    // bitmap.
    oPosition = poModel != nullptr ? poModel->GetPositionRecord() : SensorData::PositionC();
    unBitmap = BMP_REFLECTOR;
}

void TpsSurveyControllerC::OnSensorRecord(long lEvent)
{
    TBL::MeasurementC::OnSensorRecord(lEvent);
}

void TpsSurveyControllerC::OnPointStored(long lEventId, long lArgument)
{
    auto* poDialog = dynamic_cast<SurveyDialogC*>(GetDialog(DLG_SURVEY));
    ABL::QuickCodeHandlerC* poCodes = poDialog != nullptr ? &poDialog->GetQuickCodeHandler() : nullptr;
    // Only a valid measuring code during a measurement stores here; other events go to the base
    // class. The code is taken before OnF3Pressed, so it is in place when the point is stored. As
    // the state is not idle, OnF3Pressed skips the target-point branch and goes straight to
    // Store().
    if (lEventId == ABL::QuickCodeHandlerC::EVT_ValidCode && poCodes != nullptr && poCodes->HasCode() &&
        poCodes->GetKind() <= ABL::QuickCodeHandlerC::KIND_MeasureOther && GetState() != MS_Idle)
    {
        TakeQuickCode(*poCodes);
        OnF3Pressed();
        return;
    }
    SurveyControllerC::OnPointStored(lEventId, lArgument);
}

// F1 also acts as STOP while a distance runs. In normal measuring the store-when-measured flag is
// set from the outcome of the start: the state is read only after StartMeasurement succeeds, and a
// failed start or a state still idle passes false, so no automatic store is left waiting.
void TpsSurveyControllerC::OnF1Pressed()
{
    if (GetState() == MS_Running || GetState() == MS_UntilFinish)
    {
        StopMeasurement();
        return;
    }
    if (IsTargetPointMeasured())
    {
        // The framework's target-point measurement: aimed, a distance and stored.
        TBL::MeasTargetFlagsC oFlags;
        oFlags.Add(TBL::MeasTargetFlagsC::MTF_Distance);
        oFlags.Add(TBL::MeasTargetFlagsC::MTF_Store);
        MeasTargetPoint(oFlags);
        return;
    }
    // Measure and store: the distance that completes is stored.
    // An averaged distance is stored once it is finished.
    SetStoreWhenMeasured(StartMeasurement() && (GetState() == MS_Running || GetState() == MS_UntilFinish));
}

// Chooses between the two ways of measuring for F1 and for F3 when idle; missing settings mean the
// normal way.
bool TpsSurveyControllerC::IsTargetPointMeasured() const
{
    RefTpsSurveyModelC* poModel = GetTpsModel();
    const ConfigModelC* poConfig = poModel != nullptr ? poModel->GetConfigModel() : nullptr;
    return poConfig != nullptr && poConfig->GetOption132() == STO::YES;
}

void TpsSurveyControllerC::OnTargetPointMeasFinished(int)
{
    // The result is not evaluated: line values and display are brought up to date after a failed
    // measurement too.
    OnPositionUpdate();
    RefreshDisplay();
}

void TpsSurveyControllerC::OnF2Pressed()
{
    // The same key starts a distance and, during an averaging distance, finishes it, matching the
    // FINISH label set for that state.
    if (GetState() == MS_UntilFinish)
    {
        FinishMeasurement();
        return;
    }
    StartDist();
}

void TpsSurveyControllerC::OnF3Pressed()
{
    // The idle test matters: with a distance already running, F3 stores through Store() instead of
    // starting a target-point measurement.
    if (IsTargetPointMeasured() && GetState() == MS_Idle)
    {
        // Aimed at the target and stored with the last distance.
        TBL::MeasTargetFlagsC oFlags;
        oFlags.Add(TBL::MeasTargetFlagsC::MTF_Store);
        MeasTargetPoint(oFlags);
        return;
    }
    Store();
}

void TpsSurveyControllerC::OnShiftF2Pressed()
{
    // The averaging controller is built by the callback, on the current job's database, only if
    // the helper asks for it.
    OpenSettingsOrAveragedPoint(*GetPointStore(), CTL_AVERAGE,
                                [this] { return CreatePntAverageController(GetMeasJobHelper()->GetDatabase()); });
}

void TpsSurveyControllerC::OnShiftF6Pressed()
{
    if (GetState() == MS_Running)
    {
        StopMeasurement();
    }
    SurveyControllerC::OnShiftF6Pressed();
}

void TpsSurveyControllerC::SetKey(unsigned short unKey, long lModule, unsigned long ulToken)
{
    SetFunctionKey(unKey, {StringC(lModule, ulToken), 0xFFFF, true, this});
}

void TpsSurveyControllerC::ClearKeys(std::initializer_list<unsigned short> oKeys)
{
    for (const unsigned short unKey : oKeys)
    {
        ClearFunctionKey(unKey);
    }
}

void TpsSurveyControllerC::SetMeasFunctionKeys(int nState)
{
    // Each known state sets its own labels and clears keys that have no use in it, so nothing is
    // left from the state before. An unknown state leaves the labels as they are.
    switch (nState)
    {
    case MS_Idle:
    {
        // A finished averaging distance gives the survey's pages back.
        if (GetActiveDialogId() == DLG_DIST_AVG && !SetActiveDialog(DLG_SURVEY, true))
        {
            UTL_ASSERT_TEXT("SetActiveDialog(DLG_SURVEY, true)");
        }
        // F1 and F2 get their measuring labels only when the instrument reports this capability;
        // F3 is labelled regardless.
        if (TPI::OrlaCoreFacade::HasCapability(CAP_DISTANCE_KEYS))
        {
            SetKey(GUI::FKEY_F1, REFLINE_TEXTS, TOK_ALL);
            SetKey(GUI::FKEY_F2, REFLINE_TEXTS, TOK_DIST);
        }
        SetKey(GUI::FKEY_F3, REFLINE_TEXTS, TOK_REC);
        SetSettingsKey(GetPointStore()->GetAveragingMode());
        ClearKeys({GUI::FKEY_SHIFT_F3});
        SetIdModeKey();
        SetKey(GUI::FKEY_SHIFT_F6, 0, TOK_QUIT);
        break;
    }
    case MS_Running:
        SetKey(GUI::FKEY_F1, REFLINE_TEXTS, TOK_STOP);
        SetKey(GUI::FKEY_F3, REFLINE_TEXTS, TOK_REC);
        // F3 stays available beside STOP, so a running measurement can be stored by key.
        ClearKeys({GUI::FKEY_F2, GUI::FKEY_F4, GUI::FKEY_F5, GUI::FKEY_SHIFT_F2, GUI::FKEY_SHIFT_F3, GUI::FKEY_SHIFT_F4,
                   GUI::FKEY_SHIFT_F5, GUI::FKEY_SHIFT_F6});
        break;
    case MS_UntilFinish:
        SetKey(GUI::FKEY_F1, REFLINE_TEXTS, TOK_STOP);
        SetKey(GUI::FKEY_F2, REFLINE_TEXTS, TOK_FINISH);
        ClearKeys({GUI::FKEY_F3, GUI::FKEY_F4, GUI::FKEY_F5, GUI::FKEY_SHIFT_F2, GUI::FKEY_SHIFT_F3, GUI::FKEY_SHIFT_F4,
                   GUI::FKEY_SHIFT_F5, GUI::FKEY_SHIFT_F6});
        // The id is tested first because UpdateMeasKeys can call this repeatedly in the same
        // state; the averaging dialog is then not activated again.
        if (GetActiveDialogId() != DLG_DIST_AVG && !SetActiveDialog(DLG_DIST_AVG, true))
        {
            UTL_ASSERT_TEXT("SetActiveDialog(DLG_DIST_AVG, true)");
        }
        break;
    default:
        break;
    }
    GUI::AppC::UpdateFunctionKeys();
}

bool TpsSurveyControllerC::Store()
{
    if (GetTpsModel() == nullptr)
    {
        return false;
    }
    return StoreMeasured(StoreSteps(*GetPointStore()));
}

void TpsSurveyControllerC::CheckAveraging(const ABL::PointStoreC& oStore)
{
    // Limited to idle so the measuring labels survive. The base class runs afterwards in either
    // case, with SHIFT F2 already relabelled.
    if (GetState() == MS_Idle && oStore.IsAveragingChanged())
    {
        SetMeasFunctionKeys(MS_Idle);
    }
    SurveyControllerC::CheckAveraging(oStore);
}
} // namespace REF::TPS
