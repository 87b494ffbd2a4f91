#include "REP_TPS_SurveyController.h"

#include "ABL/ConfigModelC.h"
#include "ABL/MapDialogC.h"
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
constexpr unsigned long TOK_AvgMean = 5738;
constexpr unsigned long TOK_AvgConfirm = 5407;
constexpr unsigned long TOK_Quit = 5460;
constexpr unsigned long TOK_MeasStop = 5734;
constexpr unsigned long TOK_Finish = 5590;
constexpr unsigned long TOK_AveragingStarts = 5408;
constexpr unsigned long TOK_CannotAverage = 5409;
constexpr unsigned long TOK_NeedsTwo = 5317;
constexpr unsigned long TOK_TwoMeasurements = 5318;
constexpr const wchar_t* APPL_RECORD_NAME = L"ApplRefPlane";
// The derived number of the record: the configuration set and its version.
constexpr long CONFIG_FACTOR = 100;

StringC CountText(unsigned long ulToken, unsigned long ulCount)
{
    return StringC::Format(StringC(0, ulToken).GetWStr(), static_cast<int>(ulCount));
}
} // namespace

RepTpsSurveyControllerC::RepTpsSurveyControllerC(RepTpsRefPlaneModelC* poModel) : SurveyControllerC(poModel)
{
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

SurveyDialogC* RepTpsSurveyControllerC::GetSurveyDialog() const
{
    return dynamic_cast<SurveyDialogC*>(GetDialog(SurveyDialogC::DLG_MeasurePoints));
}

void RepTpsSurveyControllerC::Setup()
{
    RepTpsRefPlaneModelC* poModel = GetTpsModel();
    if (poModel == nullptr)
    {
        return;
    }
    AddDialog(DLG_DistAvg, new TBL::DistAvgDlgC(poModel));
    auto* poMainDlg = new SurveyDialogC(poModel, poModel, new ABL::MapDialogC());
    if (!AddDialog(SurveyDialogC::DLG_MeasurePoints, poMainDlg))
    {
        UTL_ASSERT_TEXT("AddDialog(DLG_MeasurePoints, poMainDlg)");
        return;
    }
    if (!SetActiveDialog(SurveyDialogC::DLG_MeasurePoints, false))
    {
        UTL_ASSERT_TEXT("SetActiveDialog(DLG_MeasurePoints, false)");
    }
    AttachSurveyDialog(poMainDlg);
    GetPointStore()->SetRecordKind(RECORD_KIND);
    SurveyControllerC::Setup();
}

void RepTpsSurveyControllerC::OnControllerActivated()
{
    ABL::PointStoreC* poStore = GetPointStore();
    if (!poStore->IsActive())
    {
        GetIdGenerator()->Reset();
        poStore->Activate(true);
    }
    SurveyControllerC::OnControllerActivated();
    TBL::MeasurementC::PrepareActivation();
    SetMeasFunctionKeys(GetState());
}

void RepTpsSurveyControllerC::OnControllerDeactivated(long lExitCode)
{
    TBL::MeasurementC::Deactivate(lExitCode);
    SurveyControllerC::OnControllerDeactivated(lExitCode);
    RepTpsRefPlaneModelC* poModel = GetTpsModel();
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
    if (poConfig != nullptr)
    {
        const long lDerived =
            static_cast<long>(poConfig->GetConfigNumber()) * CONFIG_FACTOR + static_cast<long>(poConfig->GetVersionNumber());
        GetPointStore()->SetJobRecord(CreateJobRecord(StringC(APPL_RECORD_NAME), SENSOR_KIND, APPL_RECORD_NUMBER, lDerived));
    }
    if (!poModel->CreateDbApplSettings(GetApplRef()))
    {
        UTL_ASSERT_TEXT("poModel->CreateDbApplSettings(GetMeasResults()->GetApplication())");
    }
}

ODM::DbObjectC RepTpsSurveyControllerC::GetApplRef()
{
    return GetPointStore()->GetJobRecord();
}

void RepTpsSurveyControllerC::OnActiveDialogClosed(long lExitCode)
{
    // Only the distance averaging closes over the survey dialog; back from it ends the
    // averaging distance.
    if (lExitCode == GUI::EC_KEY_ESC && GetState() == MS_UntilFinish)
    {
        StopMeasurement();
    }
    SetActiveDialog(SurveyDialogC::DLG_MeasurePoints);
}

void RepTpsSurveyControllerC::OnActiveControllerClosed(long lCtrlId, long lExitCode)
{
    // Averaging that found nothing to average is switched off.
    if (lCtrlId == CTL_PointAverage && GetPointStore()->GetAveragingCount() < 2)
    {
        ClearFunctionKey(FKEY_SHIFT_F2);
        GUI::AppC::UpdateFunctionKeys();
        GetPointStore()->SetAveragingMode(ABL::PointStoreC::AVG_Off);
    }
    SurveyControllerC::OnActiveControllerClosed(lCtrlId, lExitCode);
}

bool RepTpsSurveyControllerC::OnControllerEvent(bool bCloseRequest)
{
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
    if (IsMeasurementActive())
    {
        StopMeasurement();
        return;
    }
    StartMeasurement();
}

void RepTpsSurveyControllerC::OnF2Pressed()
{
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

void RepTpsSurveyControllerC::OnShiftF2Pressed()
{
    if (GetPointStore()->GetAveragingMode() != ABL::PointStoreC::AVG_Off)
    {
        OpenPointAveraging();
    }
}

void RepTpsSurveyControllerC::OnShiftF6Pressed()
{
    if (GetState() == MS_Running)
    {
        StopMeasurement();
    }
    SurveyControllerC::OnShiftF6Pressed();
}

void RepTpsSurveyControllerC::ShowLastPoint(long lEventId, long lArgument)
{
    SurveyDialogC* poDialog = GetSurveyDialog();
    if (poDialog != nullptr && poDialog->GetQuickCodeHandler().HasCode() &&
        poDialog->GetQuickCodeHandler().GetKind() <= ABL::QuickCodeHandlerC::KIND_MeasureOther && GetState() != MS_Idle)
    {
        OnF3Pressed();
        return;
    }
    SurveyControllerC::ShowLastPoint(lEventId, lArgument);
}

void RepTpsSurveyControllerC::OpenPointAveraging()
{
    RepTpsRefPlaneModelC* poModel = GetTpsModel();
    if (poModel == nullptr)
    {
        return;
    }
    if (GetController(CTL_PointAverage) == nullptr &&
        !AddController(CTL_PointAverage, CreatePntAverageController(poModel->GetDatabase())))
    {
        UTL_ASSERT_TEXT("AddController(CTL_PointAverage, poController)");
        return;
    }
    if (!SetActiveController(CTL_PointAverage, true))
    {
        UTL_ASSERT_TEXT("SetActiveController(CTL_PointAverage, true)");
    }
}

void RepTpsSurveyControllerC::SetKey(unsigned short unKey, long lModule, unsigned long ulToken)
{
    SetFunctionKey(unKey, {StringC(lModule, ulToken), 0xFFFF, true, this});
}

void RepTpsSurveyControllerC::SetMeasFunctionKeys(int nState)
{
    switch (nState)
    {
    case MS_Idle:
    {
        if (TPI::OrlaCoreFacade::HasCapability(CAP_DistanceKeys))
        {
            SetKey(FKEY_F1, 0, TOK_All);
            SetKey(FKEY_F2, 0, TOK_Dist);
        }
        SetKey(FKEY_F3, 0, TOK_Rec);
        SetKey(FKEY_F4, MODULE, TOK_Point);
        SetKey(FKEY_F5, 0, TOK_End);
        const short nMode = GetPointStore()->GetAveragingMode();
        if (nMode == ABL::PointStoreC::AVG_Off)
        {
            ClearFunctionKey(FKEY_SHIFT_F2);
        }
        else
        {
            SetKey(FKEY_SHIFT_F2, 0, nMode == ABL::PointStoreC::AVG_Automatic ? TOK_AvgMean : TOK_AvgConfirm);
        }
        ClearFunctionKey(FKEY_SHIFT_F3);
        ClearFunctionKey(FKEY_SHIFT_F4);
        SetKey(FKEY_SHIFT_F6, 0, TOK_Quit);
        break;
    }
    case MS_Running:
        SetKey(FKEY_F1, 0, TOK_MeasStop);
        SetKey(FKEY_F3, 0, TOK_Rec);
        for (const unsigned short unKey : {FKEY_F2, FKEY_F4, FKEY_F5, FKEY_SHIFT_F2, FKEY_SHIFT_F3, FKEY_SHIFT_F4})
        {
            ClearFunctionKey(unKey);
        }
        break;
    case MS_UntilFinish:
        SetKey(FKEY_F1, 0, TOK_MeasStop);
        SetKey(FKEY_F2, 0, TOK_Finish);
        for (const unsigned short unKey : {FKEY_F3, FKEY_F4, FKEY_F5, FKEY_SHIFT_F2, FKEY_SHIFT_F3, FKEY_SHIFT_F4})
        {
            ClearFunctionKey(unKey);
        }
        if (GetActiveDialogId() != DLG_DistAvg && GetActiveDialogId() != NO_DIALOG &&
            !SetActiveDialog(DLG_DistAvg, true))
        {
            UTL_ASSERT_TEXT("SetActiveDialog(DLG_DistAvg, true)");
        }
        break;
    default:
        break;
    }
    GUI::AppC::UpdateFunctionKeys();
}

bool RepTpsSurveyControllerC::Store()
{
    RepTpsRefPlaneModelC* poModel = GetTpsModel();
    if (poModel == nullptr)
    {
        return false;
    }
    GetIdGenerator()->GenerateNextPointIdBeforeStore();
    if (IsStoreRefused() || !CanStore())
    {
        ShowWhyNotStorable();
        if (SurveyDialogC* poDialog = GetSurveyDialog())
        {
            poDialog->ShowReferencePage();
        }
        return false;
    }
    // The point, its raw record and its plane results go into the job together; a failure
    // of either leaves the job, the measurement and the id as they were.
    ABL::PointStoreC* poResults = GetPointStore();
    poResults->SetTimeStamp(ODM::DbStorageC::Now());
    const bool bStored = poResults->StorePoint([this](const ODM::DbObjectC& oPoint) { return StorePointResults(oPoint); });
    poResults->SetTimeStamp(0.0);
    if (!bStored)
    {
        return false;
    }
    poResults->FinishStore();
    ShowStored();
    if (poResults->IsAveragingInUse())
    {
        CheckPointAveraging();
    }
    if (GetState() != MS_Running)
    {
        TPI::OrlaCoreFacade::AfterStore();
    }
    AfterStore();
    GetIdGenerator()->AfterStore();
    SetMeasFunctionKeys(GetState());
    return true;
}

void RepTpsSurveyControllerC::CheckPointAveraging()
{
    const ABL::PointStoreC* poResults = GetPointStore();
    const unsigned long ulCount = poResults->GetAveragingCount();
    if (GetState() == MS_Idle && poResults->IsAveragingChanged())
    {
        SetMeasFunctionKeys(MS_Idle);
    }
    const short nMode = poResults->GetAveragingMode();
    if (nMode == ABL::PointStoreC::AVG_Confirm && ulCount != 2)
    {
        if (ulCount > 1)
        {
            GUI::ShowInfoText(CountText(TOK_NeedsTwo, ulCount));
        }
        return;
    }
    if (nMode != ABL::PointStoreC::AVG_Automatic && nMode != ABL::PointStoreC::AVG_Confirm)
    {
        return;
    }
    if (!poResults->CanStartAveraging())
    {
        if (ulCount > 1)
        {
            GUI::ShowInfoText(CountText(TOK_CannotAverage, ulCount));
        }
        return;
    }
    GUI::ShowInfoText(StringC(0, nMode == ABL::PointStoreC::AVG_Automatic ? TOK_AveragingStarts : TOK_TwoMeasurements));
    OpenPointAveraging();
}

void RepTpsSurveyControllerC::OnSensorRecord(long lEvent)
{
    TBL::MeasurementC::OnSensorRecord(lEvent);
    if (RepTpsRefPlaneModelC* poModel = GetTpsModel())
    {
        poModel->UpdatePosition();
    }
}
} // namespace REP::TPS
