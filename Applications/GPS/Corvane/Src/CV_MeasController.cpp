#include "CV_MeasController.h"

#include "ABL/IdGeneratorC.h"
#include "ABL/MessageBoxC.h"
#include "ABL/PointStoreC.h"
#include "CVT/ConverterC.h"
#include "CVT/ErrorC.h"
#include "CV_ConfigContainer.h"
#include "CV_GpsRoadModel.h"
#include "CV_RoadConfigModel.h"
#include "CV_SetoutModel.h"
#include "CV_SetoutValueItems.h"
#include "GBL/InitMenuPanelControllerC.h"
#include "GUI/AppC.h"
#include "ODM/DbApplicationC.h"
#include "UTL/Report.h"

#include <new>
#include <optional>

namespace CV
{
namespace
{
constexpr unsigned long TOK_K_OCCUPY = 6416;
constexpr unsigned long TOK_K_STOP = 5734;
constexpr unsigned long TOK_K_STORE = 5645;
constexpr unsigned long TOK_K_AVG_AUTO = 5738;
constexpr unsigned long TOK_K_AVG_CONFIRM = 5407;
constexpr unsigned long TOK_K_CONF_AVERAGING = 6083;
constexpr unsigned long TOK_K_INIT = 7520;
constexpr unsigned long TOK_K_QUIT = 5460;
constexpr unsigned long TOK_POINT_STORED = 7109;
constexpr unsigned long TOK_NONE = 65535;
constexpr long KIND_Question = 2;
constexpr long BUTTONS_YesNo = 12;
constexpr long ANSWER_Store = 4;
constexpr long ANSWER_Discard = 8;

// The occupation as the survey model held it before a store took a carried point.
struct OccupationS
{
    SensorData::PositionC oWgs84;
    GBL::SurveyModelC::MeasDataS oData;
};

// A method that carried the occupied position to its own point (a rail method from the
// antenna on the gauge device down to the rail) has that point stored, with its WGS84
// position, as the total station stores its carried reflector position. The occupation as it was, to be given back once the store is done;
// none when nothing was carried. False when the carried point has no WGS84 position.
bool CarryOccupiedPoint(GBL::SurveyModelC& oSurveyModel, const RoadModelC& oRoadModel, const SetoutModelC& oSetoutModel,
                        std::optional<OccupationS>& oTaken)
{
    const GMP::Point3DC oCarried = oSetoutModel.GetPoint(MVI_ActPnt);
    if ((oSurveyModel.GetMeasData().unFlags & GBL::SurveyModelC::FLAG_Occupied) == 0 || !oRoadModel.IsProjectionValid() ||
        !oRoadModel.IsPositioningPointAdjusted() || oCarried.IsEmpty())
    {
        return true;
    }
    SensorData::PositionC oGrid = oSurveyModel.GetPositionRecord();
    oGrid.SetEast(oCarried.GetX());
    oGrid.SetNorth(oCarried.GetY());
    oGrid.SetHeight(oCarried.GetZ());
    const OccupationS oOccupation{oSurveyModel.GetWgs84Position(), oSurveyModel.GetMeasData()};
    try
    {
        oSurveyModel.SetOccupied(CVT::ConverterC().ToWgs84(oGrid), oOccupation.oData);
    }
    catch (const CVT::ErrorC&)
    {
        return false;
    }
    oTaken = oOccupation;
    return true;
}

ConfigContainerC* Container()
{
    return ConfigContainerC::Instance();
}

GUI::FKeyDef Key(long lModule, unsigned long ulToken, GUI::FunctionKeyEventI* poReceiver, bool bEnabled = true)
{
    GUI::FKeyDef oKey;
    oKey.strLable = StringC(lModule, ulToken);
    oKey.bEnabled = bEnabled;
    oKey.poReceiver = poReceiver;
    return oKey;
}

// The SHIFT F2 caption of an averaging mode, a text of the road application in this build.
unsigned long AveragingToken(short nMode)
{
    switch (nMode)
    {
    case ABL::PointStoreC::AVG_Automatic: return TOK_K_AVG_AUTO;
    case ABL::PointStoreC::AVG_Confirm: return TOK_K_AVG_CONFIRM;
    case ABL::PointStoreC::AVG_Off: return TOK_K_CONF_AVERAGING;
    default: return TOK_NONE;
    }
}

} // namespace

MeasControllerC::MeasControllerC()
{
    GBL::MeasurementC::SetSurveyModel(new (std::nothrow) GBL::SurveyModelC(0), true);
    if (!AddGuardController(CTL_MeasStart, CreateMeasStartController()))
    {
        UTL_ASSERT_TEXT("AddGuardController(CTL_MeasStart, CreateMeasStartController())");
    }
    GetOptionKey().Bind(this, this, GUI::FKEY_SHIFT_F3);
    GetOptionKey().Setup(false);
    GetOptionKey().Setup(true);
}

MeasControllerC::~MeasControllerC()
{
    // The road model follows no positions of a controller that is gone.
    if (auto* poRoadModel = dynamic_cast<RoadModelC*>(GetModel()))
    {
        poRoadModel->StopPositionUpdates();
    }
}

ABL::SurveyModelC* MeasControllerC::GetSurveyModel()
{
    return GetGpsSurveyModel();
}

int MeasControllerC::GetSurveyModelState() const
{
    const auto* poRoadModel = dynamic_cast<const GpsRoadModelC*>(GetModel());
    const auto* poSurveyModel =
        poRoadModel == nullptr ? nullptr : dynamic_cast<const GBL::SurveyModelC*>(poRoadModel->GetSurveyModel());
    if (poSurveyModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return 0;
    }
    return poSurveyModel->GetState();
}

void MeasControllerC::SetMeasFunctionKeys(int nState)
{
    const unsigned long aulCaptions[] = {TOK_K_OCCUPY, TOK_K_STOP, TOK_K_STORE};
    if (nState < MS_Idle || nState > MS_Finished)
    {
        return;
    }
    SetFunctionKey(GUI::FKEY_F1, Key(0, aulCaptions[nState - MS_Idle], this));
    SetFunctionKey(GUI::FKEY_SHIFT_F2,
                   Key(ODM::DbApplicationC::AT_Corvane, AveragingToken(GetAveragingMode()), this, nState == MS_Idle));
    SetFunctionKey(GUI::FKEY_SHIFT_F4, Key(0, TOK_K_INIT, this));
    SetFunctionKey(GUI::FKEY_SHIFT_F6, Key(0, TOK_K_QUIT, this));
    if (GetActiveDialogId() != NO_DIALOG)
    {
        GUI::AppC::UpdateFunctionKeys();
    }
}

void MeasControllerC::OnF1Pressed()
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
        if (!StopOccupation())
        {
            UTL_ASSERT_TEXT("StopOccupation()");
        }
        break;
    case MS_Finished: StoreMeasurement(); break;
    default: break;
    }
}

void MeasControllerC::OnShiftF3Pressed()
{
    GBL::OptionKeyC& oKey = GetOptionKey();
    if (!oKey.IsBound())
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    oKey.Switch(!oKey.IsOn());
}

void MeasControllerC::OnShiftF4Pressed()
{
    if (!AddController(CTL_ID_INIT_GPS, new GBL::InitMenuPanelControllerC(), false))
    {
        UTL_ASSERT_TEXT("AddController(CTL_ID_INIT_GPS, new GBL::InitMenuPanelControllerC(), false)");
    }
    if (!SetActiveController(CTL_ID_INIT_GPS, true))
    {
        UTL_ASSERT_TEXT("SetActiveController(CTL_ID_INIT_GPS, true)");
    }
}

void MeasControllerC::OnShiftF6Pressed()
{
    RequestClose(GUI::EC_KEY_QUIT);
}

void MeasControllerC::OnActiveControllerClosed(long lCtrlId, long lExitCode)
{
    if (lCtrlId == CTL_ID_INIT_GPS && lExitCode == GUI::EC_KEY_CONT)
    {
        const auto* poPanel = dynamic_cast<const GBL::InitMenuPanelControllerC*>(GetController(lCtrlId));
        RunInitialisation(poPanel == nullptr ? 0 : poPanel->GetResult());
    }
    BaseMeasControllerC::OnActiveControllerClosed(lCtrlId, lExitCode);
}

void MeasControllerC::RunInitialisation(long lResult)
{
    switch (lResult)
    {
    case Kesta::ReceiverC::INIT_OnTheMove: InitialiseOnTheMove(); break;
    case Kesta::ReceiverC::INIT_Static: InitialiseStatic(); break;
    case Kesta::ReceiverC::INIT_KnownPoint:
    {
        const auto* poPanel = dynamic_cast<const GBL::InitMenuPanelControllerC*>(GetController(CTL_ID_INIT_GPS));
        InitialiseOnKnownPoint(poPanel->GetKnownPosition(), poPanel->GetKnownAccuracy());
        break;
    }
    default: UTL_ASSERT_TEXT("false"); break;
    }
}

void MeasControllerC::TriggerMeasurement()
{
    OnF1Pressed();
}

void MeasControllerC::OnControllerActivated()
{
    ActivatePointStore();
    MarkAsStaked();
    SetMeasFunctionKeys(GetState());
    BaseMeasControllerC::OnControllerActivated();
}

void MeasControllerC::OnControllerDeactivated(long lExitCode)
{
    GetPointStore()->Activate(false);
    BaseMeasControllerC::OnControllerDeactivated(lExitCode);
}

bool MeasControllerC::OnControllerEvent(bool bCloseRequest)
{
    if (!BaseMeasControllerC::OnControllerEvent(bCloseRequest))
    {
        return false;
    }
    if (!bCloseRequest)
    {
        Interrupt();
        return true;
    }
    switch (GetState())
    {
    case MS_Idle: return true;
    case MS_Occupying: GUI::AppC::ShowMessage(StringC(0, TXT_Occupying)); return false;
    case MS_Finished: AskToStoreBeforeLeaving(); return false;
    default: UTL_ASSERT_TEXT("false"); return true;
    }
}

void MeasControllerC::AskToStoreBeforeLeaving()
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

long MeasControllerC::OnPositionEvent(long lEvent, long lPositionId)
{
    // The receiver's epochs come from the controller's making on, while define work is
    // still on the screen: until its road model is given there is nothing to take them to.
    if (GetModel() == nullptr)
    {
        return 0;
    }
    const auto* poRoadModel = dynamic_cast<const RoadModelC*>(GetModel());
    if (poRoadModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return 0;
    }
    if (poRoadModel->IsPositionUpdateBlocked())
    {
        return 1;
    }
    if (!poRoadModel->IsUpdateIntervalElapsed())
    {
        return 0;
    }
    return GBL::MeasurementC::OnPositionEvent(lEvent, lPositionId);
}

bool MeasControllerC::StoreMeasurement()
{
    SetoutModelC* poSetoutModel = Container()->GetActiveSetoutModel();
    auto* poRoadModel = dynamic_cast<RoadModelC*>(GetModel());
    GBL::SurveyModelC* poSurveyModel = GetGpsSurveyModel();
    if (poSetoutModel == nullptr || poRoadModel == nullptr || poSurveyModel == nullptr || !poSurveyModel->HasEpoch())
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    // The set-out values then belong to the occupied position.
    if ((poSurveyModel->GetMeasData().unFlags & GBL::SurveyModelC::FLAG_Occupied) != 0)
    {
        poRoadModel->OnPositionUpdate(0, 0);
    }
    ABL::MeasuredStoreC::StepsS oSteps;
    oSteps.fnCheck = [this, poSetoutModel] {
        if (!poSetoutModel->ConfirmTolerance())
        {
            return true;
        }
        ResetToIdle();
        return false;
    };
    oSteps.fnRecords = [poSetoutModel](const ODM::DbObjectC& oPoint) { return poSetoutModel->StorePointResults(oPoint); };
    // The point and its set-out results in one transaction: a failure leaves neither, the
    // occupation waits in state 3 and the id stays for the next try. The last point and
    // the next id follow only a point that is in the job.
    oSteps.fnWritePoint = [this, poSurveyModel, poRoadModel, poSetoutModel](
                              const auto& fnSensorWrite, const ABL::PointStoreC::RecordsWriterT& fnRecords) {
        std::optional<OccupationS> oTaken;
        if (!CarryOccupiedPoint(*poSurveyModel, *poRoadModel, *poSetoutModel, oTaken))
        {
            GUI::AppC::ShowMessage(StringC(0, TXT_NoGridPosition));
            return false;
        }
        const bool bStored = fnSensorWrite(fnRecords);
        if (oTaken)
        {
            poSurveyModel->SetOccupied(oTaken->oWgs84, oTaken->oData);
        }
        if (bStored)
        {
            UpdateLastPointReference();
        }
        return bStored;
    };
    oSteps.fnStored = [this](const ABL::AveragedPointReportC*) {
        if (GetPointStore()->IsAveragingInUse())
        {
            ExecuteWithMessages();
        }
        GUI::AppC::ShowMessage(StringC::InsertArguments(StringC(0, TOK_POINT_STORED), {GetPointStore()->GetStoredPointId()}));
    };
    // Named after what averaging says, so that the surveyor reads which point it was.
    oSteps.bConfirm = false;
    return StoreMeasured(oSteps);
}
} // namespace CV
