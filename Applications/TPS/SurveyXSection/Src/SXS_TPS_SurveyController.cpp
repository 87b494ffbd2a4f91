/*
 * Runs the total-station survey of cross sections: it builds the models, dialogs and child
 * controllers, turns function keys into measuring and storing, and moves the template walk on
 * after a stored point. F1 starts a measurement with storing to follow, F2 measures the distance,
 * and F3 goes to Store, which checks the measurement and passes on to StoreElementPoint. The
 * measuring state decides through SetMeasFunctionKeys which keys are offered and whether the
 * averaging dialog is open. The survey model, point store and id generator are shared by these
 * paths.
 */
#include "SXS_TPS_SurveyController.h"

#include "ABLMap/MapDialogC.h"
#include "ABL/PointStoreC.h"
#include "GUI/AppC.h"
#include "GUI/TabbedDialogC.h"
#include "ODM/DbApplicationC.h"
#include "ODM/DbStorageC.h"
#include "SXS_ConfigController.h"
#include "SXS_ConfigModel.h"
#include "SXS_SurveyDialog.h"
#include "SXS_SurveyAppl.h"
#include "SXS_TPS_SurveyDialog.h"
#include "SXS_TPS_TpsSxsSurveyModel.h"
#include "SXS_TemplateElement.h"
#include "SXS_TemplateHelper.h"
#include "TBL/DistAvgDlgC.h"
#include "TPI/OrlaCoreFacade.h"
#include "UTL/Report.h"

namespace SXS::TPS
{
namespace
{
// Caption text numbers. TOK_Start and TOK_Stop are looked up in the AT_XSection module and the
// others in module 0, so a number means nothing without the module handed to SetKey.
constexpr unsigned long TOK_Start = 43;
constexpr unsigned long TOK_Stop = 44;
constexpr unsigned long TOK_All = 6699;
constexpr unsigned long TOK_Dist = 5729;
constexpr unsigned long TOK_Rec = 5730;
constexpr unsigned long TOK_MeasSys = 4888;
constexpr unsigned long TOK_AvgMean = 5738;
constexpr unsigned long TOK_AvgConfirm = 5407;
constexpr unsigned long TOK_AvgOff = 6083;
constexpr unsigned long TOK_Quit = 5460;
constexpr unsigned long TOK_MeasStop = 5734;
constexpr unsigned long TOK_Finish = 5590;
// The instrument's distance keys.
constexpr unsigned long CAP_DistanceKeys = 2;
constexpr const wchar_t* APPL_RECORD_NAME = L"ApplProfileShotTPS";
constexpr long APPL_RECORD_KIND = 2;
} // namespace

// Either argument may be null. With both null, a survey model is made first, then a configuration
// model that is set into it. With both passed they are used as they come: the survey model is not
// told of the configuration model here, so the caller must have joined them, as SetupApplication
// and OnControllerDeactivated need the link.
TpsSurveyControllerC::TpsSurveyControllerC(SxsConfigModelC* poConfigModel, TpsSxsSurveyModelC* poSurveyModel)
    : m_oPositionObserver(this, &TpsSurveyControllerC::OnSystemEvent)
{
    if (poSurveyModel == nullptr)
    {
        poSurveyModel = new TpsSxsSurveyModelC();
        poSurveyModel->SetConfigModel(poConfigModel);
    }
    if (poConfigModel == nullptr)
    {
        poConfigModel = poSurveyModel->GetConfigModel();
        if (poConfigModel == nullptr)
        {
            poConfigModel = new SxsConfigModelC();
            poSurveyModel->SetConfigModel(poConfigModel);
        }
    }
    // The model goes in before any dialog is added, because GetTpsSurveyModel and
    // GetSxsSurveyModel read it back from the base controller.
    if (!GUI::ControllerC::SetModel(poSurveyModel))
    {
        UTL_ASSERT_TEXT("ModelHandlerC::SetModel(poSurveyModel)");
    }
    TBL::MeasurementC::SetSurveyModel(poSurveyModel);
    AddDialog(DLG_DistAvg, new TBL::DistAvgDlgC(poSurveyModel));
    auto* poMapDlg = new ABL::MapDialogC();
    poMapDlg->SetDialogNumber(-1);
    if (!AddDialog(DLG_Survey, new TpsSurveyDialogC(SxsSurveyApplC::APP_ID, this, poSurveyModel, poMapDlg)))
    {
        UTL_ASSERT_TEXT("AddDialog(DLG_Survey, poSurveyDlg)");
    }
    if (!SetActiveDialog(DLG_Survey, false))
    {
        UTL_ASSERT_TEXT("SetActiveDialog(DLG_Survey, false)");
    }
    AddController(CTL_SurveyConfig, new SxsConfigControllerC(poConfigModel));
    if (!AddGuardController(CTL_MeasStart, CreateMeasStartController(1)))
    {
        UTL_ASSERT_TEXT("AddGuardController( CTL_MeasStart, CreateMeasStartController() )");
    }
}

TpsSurveyControllerC::~TpsSurveyControllerC()
{
    // The observer is detached first, so a position change raised while the measurement stops no
    // longer calls into a controller being destroyed.
    m_oPositionObserver.DetachAll();
    StopMeasurement();
}

TpsSxsSurveyModelC* TpsSurveyControllerC::GetTpsSurveyModel() const
{
    // A model of another type is reported and comes back as null, so callers test the result
    // before use.
    auto* poModel = dynamic_cast<TpsSxsSurveyModelC*>(GUI::ControllerC::GetModel());
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("0!=poModel");
    }
    return poModel;
}

SxsSurveyModelC* TpsSurveyControllerC::GetSxsSurveyModel() const
{
    auto* poModel = dynamic_cast<SxsSurveyModelC*>(GUI::ControllerC::GetModel());
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("0 != poModel");
    }
    return poModel;
}

// Finds the map through the survey dialog's map page rather than a kept pointer. The answer is
// null when the survey dialog is absent or that page is no MapDialogC; the tab index is there for
// the lookup's signature and is not used.
ABL::MapDialogC* TpsSurveyControllerC::GetMapDialog()
{
    auto* poDialog = dynamic_cast<TpsSurveyDialogC*>(GetDialog(DLG_Survey));
    if (poDialog == nullptr)
    {
        return nullptr;
    }
    short nTabIdx = GUI::TabbedDialogC::NO_PAGE;
    return dynamic_cast<ABL::MapDialogC*>(poDialog->GetDialogForId(SurveyDialogC::PAGE_Map, nTabIdx));
}

void TpsSurveyControllerC::OnControllerActivated()
{
    TpsSxsSurveyModelC* poModel = GetTpsSurveyModel();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    ABL::PointStoreC* poStore = GetPointStore();
    if (!poStore->IsActive())
    {
        GetIdGenerator()->Reset();
        poStore->Activate(true);
    }
    else
    {
        // The survey of the measuring sensor (F5) stores with ids of its own: an id proposed
        // here that one of its points took moves on to the next free one, so that the page
        // offers the id the next point gets. An id the surveyor typed stays.
        GetIdGenerator()->GenerateNextPointIdBeforeStore();
    }
    SurveyControllerC::OnControllerActivated();
    poModel->GetPositionSubject().Attach(&m_oPositionObserver);
    TBL::MeasurementC::PrepareActivation();
}

void TpsSurveyControllerC::OnControllerDeactivated(long lExitCode)
{
    TpsSxsSurveyModelC* poModel = GetTpsSurveyModel();
    if (poModel == nullptr || poModel->GetConfigModel() == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // Undoes OnControllerActivated in reverse: measurement, observer, then base controller, so the
    // base is still active while the measurement winds down.
    TBL::MeasurementC::Deactivate(lExitCode);
    poModel->GetPositionSubject().Detach(&m_oPositionObserver);
    SurveyControllerC::OnControllerDeactivated(lExitCode);
}

void TpsSurveyControllerC::OnActiveDialogClosed(long lExitCode)
{
    // Only the distance averaging closes over the survey dialog; back from it ends the
    // averaging distance.
    if (lExitCode == GUI::EC_KEY_ESC && GetState() == MS_UntilFinish)
    {
        StopMeasurement();
    }
    SetActiveDialog(DLG_Survey);
}

bool TpsSurveyControllerC::OnControllerEvent(bool bCloseRequest)
{
    if (!bCloseRequest || !IsMeasurementActive())
    {
        return SurveyControllerC::OnControllerEvent(bCloseRequest);
    }
    // Back while the instrument measures stops it first.
    StopMeasurement();
    // The request ends here without reaching the base controller; a second back, with nothing
    // measuring any more, does reach it.
    return false;
}

void TpsSurveyControllerC::OnF1Pressed()
{
    if (IsMeasurementActive())
    {
        StopMeasurement();
        return;
    }
    // The order of the operands matters: the state is read after StartMeasurement has changed it.
    // Storing follows by itself only in MS_Running; a measurement that went to MS_UntilFinish, did
    // not start or may not be stored clears the flag, so no request from an earlier F1 stays
    // pending.
    SetStoreWhenMeasured(StartMeasurement() && GetState() == MS_Running && !IsStoreRefused());
}

void TpsSurveyControllerC::OnF2Pressed()
{
    // During an averaging distance F2 carries the caption TOK_Finish and goes to
    // FinishMeasurement, whereas F1 and back go to StopMeasurement.
    if (GetState() == MS_UntilFinish)
    {
        FinishMeasurement();
        return;
    }
    StartDist();
}

void TpsSurveyControllerC::OnF3Pressed()
{
    Store();
}

void TpsSurveyControllerC::OnF5Pressed()
{
    // Ignored while measuring, in line with SetMeasFunctionKeys, which clears F5 in both measuring
    // states.
    if (!IsMeasurementActive())
    {
        SurveyControllerC::OnF5Pressed();
    }
}

void TpsSurveyControllerC::OnShiftF6Pressed()
{
    if (GetState() == MS_Running)
    {
        StopMeasurement();
    }
    Close(GUI::EC_KEY_QUIT);
}

bool TpsSurveyControllerC::ForwardMeasKey(unsigned short unKey)
{
    if (unKey != GUI::FKEY_SHIFT_F5)
    {
        return false;
    }
    // The measurement's SHIFT F5 switches the point ids between the running ones and the
    // surveyor's own; the page shows the id the next point gets.
    if (!GetIdGenerator()->SwitchIdMode())
    {
        return false;
    }
    UpdateSurveyPage();
    return true;
}

void TpsSurveyControllerC::SetKey(unsigned short unKey, long lModule, unsigned long ulToken, bool bEnabled)
{
    SetFunctionKey(unKey, {StringC(lModule, ulToken), 0xFFFF, bEnabled, this});
}

void TpsSurveyControllerC::CloseOtherDialog(long lKeptDialog)
{
    // Nothing happens when the kept dialog is active or there is no active dialog. Another one is
    // closed with EC_KEY_CONT, which OnActiveDialogClosed does not treat as back, so this path
    // does not stop a measurement.
    const long lActive = GetActiveDialogId();
    if (lActive != lKeptDialog && lActive != NO_DIALOG && GetActiveDialog() != nullptr)
    {
        GetActiveDialog()->Close(GUI::EC_KEY_CONT, 0);
    }
}

// Sets the keys for one measuring state and opens or closes the averaging dialog to match. Keys a
// branch does not mention keep what they had, so a key set for one state must be set or cleared
// for the others: MS_Running clears F4, for example, while MS_UntilFinish leaves it.
void TpsSurveyControllerC::SetMeasFunctionKeys(int nState)
{
    TpsSxsSurveyModelC* poModel = GetTpsSurveyModel();
    TemplateHelperC* poTemplateHelper = poModel == nullptr ? nullptr : poModel->GetTemplateHelper();
    if (poTemplateHelper == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    const bool bWalk = poTemplateHelper->IsStarted();
    SetKey(GUI::FKEY_F4, ODM::DbApplicationC::AT_XSection, bWalk ? TOK_Stop : TOK_Start);
    switch (nState)
    {
    case MS_Idle:
    {
        // An instrument without this capability gets no F1 and F2 from the idle branch, but can
        // still record with F3 while a template is started.
        if (TPI::OrlaCoreFacade::HasCapability(CAP_DistanceKeys))
        {
            SetKey(GUI::FKEY_F1, 0, TOK_All, bWalk);
            SetKey(GUI::FKEY_F2, 0, TOK_Dist, bWalk);
        }
        SetKey(GUI::FKEY_F3, 0, TOK_Rec, bWalk);
        SetKey(GUI::FKEY_F5, 0, TOK_MeasSys);
        const short nMode = GetPointStore()->GetAveragingMode();
        SetKey(GUI::FKEY_SHIFT_F2, 0, nMode == 0 ? TOK_AvgMean : nMode == 1 ? TOK_AvgConfirm : TOK_AvgOff);
        // The id mode's own captions: the common 5733 and 5732 are the laser pointer's words here
        // and would name a switch the key does not make.
        SetFunctionKey(GUI::FKEY_SHIFT_F5,
                       {ABL::IdGeneratorC::IdModeKeyCaption(GetIdGenerator()->GetIdMode()), 0xFFFF, true, this});
        SetKey(GUI::FKEY_SHIFT_F6, 0, TOK_Quit);
        CloseOtherDialog(DLG_Survey);
        break;
    }
    case MS_Running:
        SetKey(GUI::FKEY_F1, 0, TOK_MeasStop);
        ClearFunctionKey(GUI::FKEY_F2);
        SetKey(GUI::FKEY_F3, 0, TOK_Rec, bWalk);
        for (const unsigned short unKey : {GUI::FKEY_F4, GUI::FKEY_F5, GUI::FKEY_SHIFT_F2, GUI::FKEY_SHIFT_F6})
        {
            ClearFunctionKey(unKey);
        }
        CloseOtherDialog(DLG_Survey);
        break;
    case MS_UntilFinish:
        SetKey(GUI::FKEY_F1, 0, TOK_MeasStop);
        SetKey(GUI::FKEY_F2, 0, TOK_Finish);
        for (const unsigned short unKey : {GUI::FKEY_F3, GUI::FKEY_F5, GUI::FKEY_SHIFT_F2, GUI::FKEY_SHIFT_F6})
        {
            ClearFunctionKey(unKey);
        }
        // A repeated call in this state must not open the averaging dialog again, so an active one
        // is left alone. With NO_DIALOG nothing is opened either; the message is for a failed
        // switch alone.
        if (GetActiveDialogId() != DLG_DistAvg && GetActiveDialogId() != NO_DIALOG &&
            !SetActiveDialog(DLG_DistAvg, true))
        {
            UTL_ASSERT_TEXT("SetActiveDialog(DLG_DistAvg, true)");
        }
        break;
    default:
        break;
    }
    UpdateTemplateFunctionKeys();
}

void TpsSurveyControllerC::SetupApplication()
{
    TpsSxsSurveyModelC* poModel = GetTpsSurveyModel();
    SxsConfigModelC* poConfigModel = poModel == nullptr ? nullptr : poModel->GetConfigModel();
    if (poConfigModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    const long lVersion = static_cast<long>(poConfigModel->GetVersionNumber());
    ABL::PointStoreC* poResults = GetPointStore();
    poResults->SetStoreFlag(ABL::PointStoreC::STORE_Coding);
    poResults->SetRecordKind(RECORD_KIND);
    const ODM::DbObjectC oRefAppl =
        CreateJobRecord(StringC(APPL_RECORD_NAME), APPL_RECORD_KIND, SxsSurveyApplC::APP_ID, lVersion);
    if (oRefAppl.IsNull())
    {
        UTL_ASSERT_TEXT("!oRefAppl.IsNull()");
    }
    // Store and model get the same record. StoreElementPoint expects it in the store at each
    // write, so this method has to run before the first point.
    poResults->SetJobRecord(oRefAppl);
    poModel->SetApplication(oRefAppl);
}

void TpsSurveyControllerC::UpdateDistToLast()
{
    TpsSxsSurveyModelC* poModel = GetTpsSurveyModel();
    if (poModel == nullptr)
    {
        return;
    }
    const SensorData::PositionC oPosition = poModel->GetPositionRecord();
    double dDistance = 0.0;
    // The tests run left to right, so ComputeDistToLast gets only a current position with plan
    // coordinates. If one fails the distance is reset, so no value of an earlier position stays in
    // the model.
    if (poModel->HasCurrentRecord() && oPosition.HasPlan() && ComputeDistToLast(oPosition, dDistance))
    {
        poModel->SetDistToLast(dDistance);
        return;
    }
    poModel->ResetDistToLast();
}

void TpsSurveyControllerC::CheckAveragedPoint()
{
    // The idle keys are set anew because the SHIFT F2 caption depends on the averaging mode.
    // During a measurement they are left alone, as the idle set would replace the stop and finish
    // keys.
    if (GetState() == MS_Idle && GetPointStore()->IsAveraging())
    {
        SetMeasFunctionKeys(MS_Idle);
    }
    SurveyControllerC::CheckAveragedPoint();
}

bool TpsSurveyControllerC::Store()
{
    TpsSxsSurveyModelC* poModel = GetTpsSurveyModel();
    TemplateHelperC* poTemplateHelper = poModel == nullptr ? nullptr : poModel->GetTemplateHelper();
    if (poTemplateHelper == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    if (!CanStore())
    {
        ShowWhyNotStorable();
        return false;
    }
    return StoreElementPoint(*poModel, *poTemplateHelper);
}

bool TpsSurveyControllerC::StoreElementPoint(TpsSxsSurveyModelC& oModel, TemplateHelperC& oTemplateHelper)
{
    SurveyElementC oSurveyElement;
    if (Sxs_Ok != oTemplateHelper.GetCurrentElement(oSurveyElement))
    {
        UTL_ASSERT_TEXT("Sxs_Ok == poTemplateHelper->GetCurrentElement( oSurveyElement )");
    }
    // Points are stored only while measuring along a template.
    if (!oSurveyElement.IsValid())
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    TemplateElementC oTemplateElement;
    if (Sxs_Ok != oTemplateHelper.GetTemplateElement(oTemplateElement, oSurveyElement.m_ucTemplateIndex,
                                                     oSurveyElement.m_ucElementIndex))
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    const bool bFreeCode = oTemplateElement.m_eCodeType == DB_CODE_Free;
    if (bFreeCode && oTemplateElement.m_eCodingRecCode == CRC_Undefined)
    {
        UTL_ASSERT_TEXT("CRC_Undefined!=oTemplateElement.m_eCodingRecCode");
    }
    const bool bCodeBefore = oTemplateElement.m_eCodingRecCode == CRC_BeforeMeas;
    ABL::MeasuredStoreC::StepsS oSteps;
    // This step never refuses the store; it brings the distance to the last point up to date.
    oSteps.fnCheck = [this] {
        UpdateDistToLast();
        return true;
    };
    // The free code is dated just before or after the point, as the template says.
    oSteps.fnWritePoint = [this, bFreeCode, bCodeBefore](const auto& fnSensorWrite,
                                                         const ABL::PointStoreC::RecordsWriterT& fnRecords) {
        ABL::PointStoreC* poResults = GetPointStore();
        // With a point at 10.0 s, a free code goes to 9.9 s for CRC_BeforeMeas and to 10.1 s for
        // any other setting; a code that is not free gets no offset.
        poResults->SetCodeTimeOffset(!bFreeCode ? 0.0 : bCodeBefore ? -FREE_CODE_OFFSET_S : FREE_CODE_OFFSET_S);
        poResults->SetRecordKind(RECORD_KIND);
        if (poResults->GetJobRecord().IsNull())
        {
            UTL_ASSERT_TEXT("!GetMeasResults()->GetApplication().IsNull()");
        }
        const bool bWritten = fnSensorWrite(fnRecords);
        // The point store is shared, so the offset is put back whether or not the write succeeded;
        // otherwise it would still be set for later records.
        poResults->SetCodeTimeOffset(0.0);
        return bWritten;
    };
    // What averaging says of the point stays on the information line.
    oSteps.fnStored = [this](const ABL::AveragedPointReportC*) {
        if (GetPointStore()->HasAveragedPoint())
        {
            CheckAveragedPoint();
        }
    };
    const bool bStored = StoreMeasured(oSteps);
    // A failed store leaves the same element current, so the next attempt is again for it.
    if (bStored)
    {
        ABL::PointStoreC* poResults = GetPointStore();
        SetMeasFunctionKeys(GetState());
        if (IsPageActive(SurveyDialogC::PAGE_DisplayMask))
        {
            ActivatePage(SurveyDialogC::PAGE_Survey);
        }
        const ODM::DbObjectC oRefTpMeas = poResults->GetStoredPoint();
        if (oRefTpMeas.IsNull())
        {
            UTL_ASSERT_TEXT("!oRefTpMeas.IsNull()");
        }
        // The point is linked to its element before NextElement runs; after that step the current
        // element would be a different one.
        oSurveyElement.m_oRefMeasPoint = oRefTpMeas;
        KeepInView(oRefTpMeas);
        if (Sxs_Ok != oTemplateHelper.SetCurrentElement(oSurveyElement))
        {
            UTL_ASSERT_TEXT("Sxs_Ok == poTemplateHelper->SetCurrentElement( oSurveyElement )");
        }
        if (Sxs_Ok != oTemplateHelper.NextElement())
        {
            UTL_ASSERT_TEXT("Sxs_Ok == poTemplateHelper->NextElement()");
        }
    }
    // Done after a failed store too, and before the page updates so that they find the new
    // distance.
    UpdateDistToLast();
    UpdateSurveyPage();
    RefreshSurveyPage();
    return bStored;
}
} // namespace SXS::TPS
