/*
 * Runs the measuring cycle over the sets model's targets. MeasureNextTarget turns the telescope to
 * a known target, the close of the positioning controller starts the measurement, Store checks the
 * deviation before it records, and OnTargetPointMeasFinished goes on to the next target. A target
 * still to be taught leaves this chain and waits for the surveyor's keys. The sets model is the
 * shared state, and the steps read the next target from it afresh. Setup has to run first, because
 * dialogs and child controllers are later looked up by their ids.
 */
#include "SOA_CommonSurveyController.h"

#include "ABL/CommandFactoryContainerC.h"
#include "ABLMap/MapDialogC.h"
#include "ABL/QuickCodeHandlerC.h"
#include "ABL/SetupStateC.h"
#include "ABL/VideoDialogC.h"
#include "GUI/AppC.h"
#include "GUI/AppManagerC.h"
#include "SOA_SetsModel.h"
#include "SOA_SurveyDialog.h"
#include "SOA_SurveyPageDialog.h"
#include "TBL/ChangeFaceControllerC.h"
#include "TBL/DistAvgDlgC.h"
#include "TBL/MeasTargetFlagsC.h"
#include "TBL/PositTelescopeControllerC.h"
#include "TPI/InstrumentSetupC.h"
#include "TPI/OrlaCoreFacade.h"
#include "UTL/Report.h"

#include <numbers>

namespace SOA
{
namespace
{
// The kinds of quick code: two that measure, two that run a command with the code.
constexpr long QC_MeasureKind = 2;
constexpr long QC_MeasureOtherKind = 3;
constexpr long QC_CommandKind = 4;
constexpr long QC_CommandOtherKind = 5;
} // namespace

CommonSurveyControllerC::CommonSurveyControllerC(SetsModelC* poSetsModel)
    : m_oQuickCodeObserver(this, &CommonSurveyControllerC::OnQuickCodeNotify)
{
    SetApplType(APPL_TYPE);
    if (!GUI::ModelHandlerC::SetModel(poSetsModel))
    {
        UTL_ASSERT_TEXT("ModelHandlerC::SetModel(poSetsModel)");
    }
    SOAMeasurementC::SetSurveyModel(poSetsModel);
    if (!AddGuardController(CTL_MeasStart, CreateMeasStartController()))
    {
        UTL_ASSERT_TEXT("AddGuardController( CTL_MeasStart, CreateMeasStartController() )");
    }
}

CommonSurveyControllerC::~CommonSurveyControllerC()
{
    m_oQuickCodeObserver.DetachAll();
    // The call posted in OnControllerActivated captures this, so it must be withdrawn before the
    // object is gone.
    GUI::AppManagerC::Instance().Cancel(this);
}

void CommonSurveyControllerC::Setup()
{
    ABL::VideoDialogC* poVideoDialog = nullptr;
    // Without the video facility the pointer stays null and is passed to the survey dialog like
    // that.
    if (ABL::VideoDialogC::IsVideoAvailable(SurveyDialogC::VIDEO_FACILITY))
    {
        poVideoDialog = new ABL::VideoDialogC(APPL_TYPE, 3, 1, 0);
        poVideoDialog->SetFacility(SurveyDialogC::VIDEO_FACILITY);
    }
    auto* poMapDialog = new ABL::MapDialogC(0L);
    poMapDialog->SetHelpId(-1);
    if (!AddDialog(DLG_Tabbed, new SurveyDialogC(GetSetsModel(), poMapDialog, poVideoDialog), true))
    {
        UTL_ASSERT_TEXT("AddDialog(DLG_Tabbed, new SurveyDialogC(GetSetsModel(), poMapDialog, poVideoDialog ), true)");
    }
    if (!AddDialog(DLG_DistAvg, new TBL::DistAvgDlgC(GetSetsModel())))
    {
        UTL_ASSERT_TEXT("AddDialog(DLG_DistAvg, new TBL::DistAvgDlgC(GetSetsModel()))");
    }
    if (!AddController(CTL_Posit, new TBL::PositTelescopeControllerC()))
    {
        UTL_ASSERT_TEXT("AddController(CTL_Posit, new TBL::PositTelescopeControllerC())");
    }
    if (!AddController(CTL_ChangeFace, new TBL::ChangeFaceControllerC()))
    {
        UTL_ASSERT_TEXT("AddController(CTL_ChangeFace, new TBL::ChangeFaceControllerC)");
    }
    MapViewControllerC::Setup();
}

void CommonSurveyControllerC::OnControllerActivated()
{
    if (GetSetsModel() == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    MapViewControllerC::OnControllerActivated();
    TBL::MeasurementC::PrepareActivation();
    // OnActivate runs once the activation is complete.
    GUI::AppManagerC::Instance().Post(this, [this]() { OnActivate(); });
    if (SurveyDialogC* poDialog = GetSurveyDialog(); poDialog != nullptr && poDialog->GetQuickCodeHandler() != nullptr)
    {
        // Detaching first keeps a repeated activation from leaving the observer attached twice,
        // which would handle one quick code two times.
        m_oQuickCodeObserver.DetachAll();
        poDialog->GetQuickCodeHandler()->GetSubject().Attach(&m_oQuickCodeObserver);
    }
    // A guard left set from an earlier activation would make CheckTargetDeviation refuse the next
    // measurement.
    m_bCheckingDeviation = false;
}

void CommonSurveyControllerC::OnControllerDeactivated(long lExitCode)
{
    // An OnActivate still waiting in the queue must not run on a controller that has been
    // deactivated.
    GUI::AppManagerC::Instance().Cancel(this);
    m_oQuickCodeObserver.DetachAll();
    TBL::MeasurementC::Deactivate(lExitCode);
    MapViewControllerC::OnControllerDeactivated(lExitCode);
}

void CommonSurveyControllerC::OnActivate()
{
    SetsModelC* poSetsModel = GetSetsModel();
    if (poSetsModel == nullptr || !poSetsModel->GetNextTarget().m_bValid)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // The model takes over the point id of the target that is due, so the activation starts with
    // that id as its next point.
    poSetsModel->SetNextPointId(poSetsModel->GetNextTarget().m_strPointId, 0);
}

double CommonSurveyControllerC::AimingV(const NextTargetS& oNext)
{
    // A negative angle means that none is predicted. The telescope is then levelled: pi * 0.5 is
    // 90 degrees, the horizon in face 1, and pi * 1.5 is 270 degrees, the horizon in face 2.
    if (oNext.m_vMeasInfo.m_dVertAngle >= 0.0)
    {
        return oNext.m_vMeasInfo.m_dVertAngle;
    }
    return oNext.m_eFace == TPI::MeasDataC::FK_Face2 ? std::numbers::pi * 1.5 : std::numbers::pi * 0.5;
}

bool CommonSurveyControllerC::Position(double dHz, double dV)
{
    auto* poPosit = dynamic_cast<TBL::PositTelescopeControllerC*>(GetController(CTL_Posit));
    if (poPosit == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    // The direction is handed over before the controller is activated, so that it starts with the
    // new target and not with the previous one. If this controller is inactive, the direction is
    // set but no turn starts and the result is false.
    poPosit->SetTargetHzV(dHz, dV);
    if (!IsActive())
    {
        return false;
    }
    UTL_LOG(UTL::LOG_Debug, "\tCommonSurveyControllerC::MeasureNextTarget - SetActiveController(CTL_Posit)\n");
    if (!SetActiveController(CTL_Posit, true))
    {
        UTL_ASSERT_TEXT("SetActiveController(CTL_Posit, true)");
        return false;
    }
    return true;
}

void CommonSurveyControllerC::MeasureNextTarget()
{
    SetsModelC* poSetsModel = GetSetsModel();
    if (poSetsModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // This is a copy, so the calls below work on one and the same target even if the model's next
    // target changes meanwhile.
    const NextTargetS oNext = poSetsModel->GetNextTarget();
    UTL_LOG(UTL::LOG_Debug, "\tCommonSurveyControllerC::MeasureNextTarget\n");
    if (!oNext.m_bValid)
    {
        // No valid next target means that the pass is through; what happens then is decided by the
        // derived controller's CompleteSet.
        CompleteSet();
        return;
    }
    UpdateTitle();
    if (!poSetsModel->RestoreMeasurementParameter())
    {
        UTL_ASSERT_TEXT("poSetsModel->RestoreMeasurementParameter()");
    }
    UpdateSurveyPage();
    if (oNext.m_bNewTarget)
    {
        // The surveyor aims at a target still to be taught and measures it by hand.
        return;
    }
    UTL_LOG(UTL::LOG_Debug, "\tCommonSurveyControllerC::MeasureNextTarget - m_bNewTarget = false\n");
    // A negative horizontal angle means no known direction. Unlike the vertical angle it has no
    // substitute, so the telescope is not turned.
    if (oNext.m_vMeasInfo.m_dHorizAngle < 0.0)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // A missing vertical angle in face 2 is reported, but the turn still goes ahead with the 270
    // degrees from AimingV.
    if (oNext.m_vMeasInfo.m_dVertAngle < 0.0 && oNext.m_eFace == TPI::MeasDataC::FK_Face2)
    {
        UTL_ASSERT_TEXT("false");
    }
    // The measurement is not started here: it follows in OnActiveControllerClosed once the
    // positioning closes with EC_KEY_CONT.
    Position(oNext.m_vMeasInfo.m_dHorizAngle, AimingV(oNext));
}

void CommonSurveyControllerC::MeasureTarget(std::initializer_list<int> lnFlags)
{
    TBL::MeasTargetFlagsC oFlags;
    for (const int nFlag : lnFlags)
    {
        oFlags.Add(nFlag);
    }
    MeasTargetPoint(oFlags);
}

void CommonSurveyControllerC::OnActiveControllerClosed(long lCtrlId, long lExitCode)
{
    UTL_LOG(UTL::LOG_Debug, "\tCommonSurveyControllerC::OnActiveControllerClosed( %ld, %ld )\n", lCtrlId, lExitCode);
    // The positioning and the face change stay registered for the next target.
    if (lCtrlId != CTL_Posit || lExitCode != GUI::EC_KEY_CONT)
    {
        return;
    }
    SetsModelC* poSetsModel = GetSetsModel();
    if (poSetsModel == nullptr || !poSetsModel->GetNextTarget().m_bValid)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    const NextTargetS oNext = poSetsModel->GetNextTarget();
    // The telescope may have been turned to a target that is not surveyed automatically; the
    // surveyor then starts the measurement with a key.
    if (oNext.m_bNewTarget || !oNext.m_bAutoSurvey)
    {
        return;
    }
    if (!poSetsModel->RestoreMeasurementParameter())
    {
        UTL_ASSERT_TEXT("poSetsModel->RestoreMeasurementParameter()");
    }
    UpdateSurveyPage();
    // The start flag depends on what is known of the target. With a predicted slope distance, say
    // 25.0, it is MTF_Distance. With 0.0 it is MTF_SearchFirst if the ATR mode is on and the
    // instrument has the aiming capability, else MTF_DistanceAsAimed, which also stays when the
    // configuration cannot be read.
    int nFlag = TBL::MeasTargetFlagsC::MTF_DistanceAsAimed;
    if (oNext.m_vMeasInfo.m_dSlopeDist > 0.0)
    {
        nFlag = TBL::MeasTargetFlagsC::MTF_Distance;
    }
    else
    {
        TPI::MeasConfigC oConfig;
        if (!oConfig.Get())
        {
            UTL_ASSERT_TEXT("false");
        }
        else if (oConfig.GetATRMode() != TPI::MeasConfigC::AM_Off && TPI::OrlaCoreFacade::HasCapability(CAP_TargetAiming))
        {
            nFlag = TBL::MeasTargetFlagsC::MTF_SearchFirst;
        }
    }
    UTL_LOG(UTL::LOG_Debug, "\tCommonSurveyControllerC::OnActiveControllerClosed - MeasTargetPoint\n");
    MeasureTarget({nFlag, TBL::MeasTargetFlagsC::MTF_Store});
}

void CommonSurveyControllerC::OnActiveDialogClosed(long lExitCode)
{
    UTL_LOG(UTL::LOG_Debug, "\tCommonSurveyControllerC::OnActiveDialogClosed( %ld )\n", lExitCode);
    // The distance averaging ends with its measurement; the survey stays.
    SetActiveDialog(DLG_Tabbed, true);
    // The tabbed dialog is brought back first for any exit code; ESC in addition gives up the
    // measurement that the averaging belonged to.
    if (lExitCode == GUI::EC_KEY_ESC)
    {
        CancelMeasurement();
    }
}

bool CommonSurveyControllerC::OnControllerEvent(bool bCloseRequest)
{
    // While the sensor is busy, the event just stops the measurement and is answered with false,
    // so leaving takes another request. When it is idle, a close request needs the consent of
    // IsAbortSetAllowed, and other events pass.
    if (IsSensorBusy())
    {
        StopMeasurement();
        return false;
    }
    return !bCloseRequest || IsAbortSetAllowed();
}

SurveyDialogC* CommonSurveyControllerC::GetSurveyDialog() const
{
    return dynamic_cast<SurveyDialogC*>(GetDialog(DLG_Tabbed));
}

SurveyPageDialogC* CommonSurveyControllerC::GetSurveyPage() const
{
    SurveyDialogC* poDialog = GetSurveyDialog();
    if (poDialog == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return nullptr;
    }
    return poDialog->GetSurveyPage();
}

void CommonSurveyControllerC::UpdateSurveyPage()
{
    // Controls are refreshed just while the survey page is the active one; callers may therefore
    // call this at any time.
    if (IsPageActive(SurveyDialogC::PAGE_Survey))
    {
        GetSurveyPage()->UpdateCtrls();
    }
}

void CommonSurveyControllerC::DefineKey(unsigned short unIndex, long lModule, unsigned long ulToken, bool bEnabled)
{
    GUI::FKeyDef oKey = GUI::TextKey(lModule, ulToken);
    // TXT_None is a marker and not a real text, so the caption looked up for it is replaced by an
    // empty one.
    if (ulToken == TXT_None)
    {
        oKey.strLable = StringC();
    }
    oKey.bEnabled = bEnabled;
    SetFunctionKey(unIndex, oKey);
}

void CommonSurveyControllerC::SetRunningKeys(int nState)
{
    // F1 reads Stop in both states, which matches OnF1Pressed: it stops the measurement in a state
    // other than MS_Idle.
    DefineKey(GUI::FKEY_F1, 0, TXT_Stop);
    // F2 and F3 take turns. In MS_Running F3 can record; otherwise F2 is offered, and OnF2Pressed
    // ends a measurement in MS_UntilFinish through FinishMeasurement.
    if (nState == MS_Running)
    {
        ClearFunctionKey(GUI::FKEY_F2);
        DefineKey(GUI::FKEY_F3, 0, TXT_Rec);
    }
    else
    {
        DefineKey(GUI::FKEY_F2, 0, TXT_Clear);
        ClearFunctionKey(GUI::FKEY_F3);
    }
    // The remaining keys are cleared so that their functions cannot be called while a measurement
    // runs.
    for (const unsigned short unKey : {GUI::FKEY_F4, GUI::FKEY_F5, GUI::FKEY_SHIFT_F2, GUI::FKEY_SHIFT_F3,
                                       GUI::FKEY_SHIFT_F4, GUI::FKEY_SHIFT_F5, GUI::FKEY_SHIFT_F6})
    {
        ClearFunctionKey(unKey);
    }
    if (nState == MS_Running)
    {
        CloseDistAvg();
    }
    else
    {
        ShowDistAvg();
    }
}

void CommonSurveyControllerC::CloseDistAvg()
{
    // The id is compared first, so nothing is switched when the averaging is not shown.
    // ShowDistAvg is built the same way, and SetRunningKeys can call either of them repeatedly.
    if (GetActiveDialogId() == DLG_DistAvg && !SetActiveDialog(DLG_Tabbed, true))
    {
        UTL_ASSERT_TEXT("GetDialog(DLG_DistAvg)->Close(EC_KEY_CONT)");
    }
}

void CommonSurveyControllerC::ShowDistAvg()
{
    if (GetActiveDialogId() != DLG_DistAvg && !SetActiveDialog(DLG_DistAvg, true))
    {
        UTL_ASSERT_TEXT("SetActiveDialog(DLG_DistAvg, true )");
    }
}

void CommonSurveyControllerC::OnF1Pressed()
{
    UTL_LOG(UTL::LOG_Debug, "\tCommonSurveyControllerC::OnF1Pressed\n");
    if (GetState() != MS_Idle)
    {
        StopMeasurement();
        return;
    }
    SetsModelC* poSetsModel = GetSetsModel();
    if (poSetsModel == nullptr || !poSetsModel->GetNextTarget().m_bValid)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // No measurement is started unless CheckFace accepts the face in which the target is due.
    if (!TBL::CheckFace(poSetsModel->GetNextTarget().m_eFace))
    {
        return;
    }
    if (SurveyPageDialogC* poPage = GetSurveyPage())
    {
        // What the surveyor has entered must be stored before UpdateSurveyPage refreshes the
        // controls, or the refresh could overwrite it.
        poPage->StoreCtrls();
    }
    if (!poSetsModel->RestoreMeasurementParameter())
    {
        UTL_ASSERT_TEXT("poSetsModel->RestoreMeasurementParameter()");
    }
    UpdateSurveyPage();
    UTL_LOG(UTL::LOG_Debug, "\tCommonSurveyControllerC::OnF1Pressed - MeasTargetPoint\n");
    // Measuring and storing are requested in one go; the end of the measurement then leads to the
    // next target.
    MeasureTarget({TBL::MeasTargetFlagsC::MTF_Distance, TBL::MeasTargetFlagsC::MTF_Store});
}

void CommonSurveyControllerC::OnF2Pressed()
{
    if (GetState() == MS_UntilFinish)
    {
        FinishMeasurement();
        return;
    }
    SetsModelC* poSetsModel = GetSetsModel();
    if (poSetsModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    if (SurveyPageDialogC* poPage = GetSurveyPage())
    {
        // As with F1, the entries are stored before the parameters are restored and the page is
        // refreshed.
        poPage->StoreCtrls();
    }
    if (!poSetsModel->RestoreMeasurementParameter())
    {
        UTL_ASSERT_TEXT("poSetsModel->RestoreMeasurementParameter()");
    }
    UpdateSurveyPage();
    StartDist();
}

void CommonSurveyControllerC::OnF3Pressed()
{
    SetsModelC* poSetsModel = GetSetsModel();
    if (poSetsModel == nullptr || !poSetsModel->GetNextTarget().m_bValid)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    if (!TBL::CheckFace(poSetsModel->GetNextTarget().m_eFace))
    {
        return;
    }
    if (!poSetsModel->RestoreMeasurementParameter())
    {
        UTL_ASSERT_TEXT("poSetsModel->RestoreMeasurementParameter()");
    }
    UpdateSurveyPage();
    // The store flag goes alone, without a distance flag, and that is what sets F3 apart from F1.
    MeasureTarget({TBL::MeasTargetFlagsC::MTF_Store});
}

bool CommonSurveyControllerC::Store()
{
    SetsModelC* poSetsModel = GetSetsModel();
    if (poSetsModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    // With the tolerance check off, the measurement goes straight to the base class. With it on, a
    // refused deviation returns false before anything is stored.
    if (poSetsModel->IsToleranceCheckOn() && !CheckTargetDeviation())
    {
        return false;
    }
    return SOAMeasurementC::Store();
}

bool CommonSurveyControllerC::CheckTargetDeviation()
{
    // A call that arrives while a check is still under way is refused, so a second Store cannot
    // slip past the open check. Each later exit has to clear the flag, or no further measurement
    // could be stored with the tolerance check on.
    if (m_bCheckingDeviation)
    {
        return false;
    }
    m_bCheckingDeviation = true;
    SetsModelC* poSetsModel = GetSetsModel();
    if (poSetsModel == nullptr || !poSetsModel->GetNextTarget().m_bValid)
    {
        UTL_ASSERT_TEXT("false");
        m_bCheckingDeviation = false;
        return false;
    }
    const MeasInfoS& oPredicted = poSetsModel->GetNextTarget().m_vMeasInfo;
    const TPI::MeasDataC oRecord = poSetsModel->GetCurrentRecord();
    const bool bAngles = poSetsModel->HasCurrentRecord() && oRecord.HasAngles();
    const bool bDist = poSetsModel->HasCurrentRecord() && oRecord.HasDistance();
    // Deviations are predicted minus measured: a predicted V of 1.5700 against a measured 1.5708
    // gives -0.0008. Where the prediction is negative or the record has no angles, the difference
    // is set to 0.0 and so counts as no deviation.
    const double dHz = oPredicted.m_dHorizAngle >= 0.0 && bAngles ? oPredicted.m_dHorizAngle - oRecord.m_dHz : 0.0;
    const double dV = oPredicted.m_dVertAngle >= 0.0 && bAngles ? oPredicted.m_dVertAngle - oRecord.m_dV : 0.0;
    // A point known by its angles alone is aimed at with a distance of 0: no distance is
    // predicted for it, so none is checked.
    const double dDist =
        oPredicted.m_dSlopeDist > 0.0 && bDist ? oPredicted.m_dSlopeDist - oRecord.m_dSlopeDistance : 0.0;
    const bool bKeep = poSetsModel->CheckTolerance(dHz, dV, dDist);
    m_bCheckingDeviation = false;
    return bKeep;
}

void CommonSurveyControllerC::OnQuickCodeNotify(long lEventId, long)
{
    if (lEventId == ABL::QuickCodeHandlerC::EVT_ValidCode)
    {
        OnValidQuickCode();
    }
}

void CommonSurveyControllerC::OnValidQuickCode()
{
    UTL_LOG(UTL::LOG_Debug, "\tCommonSurveyControllerC::OnValidQuickCode\n");
    SurveyDialogC* poDialog = GetSurveyDialog();
    ABL::QuickCodeHandlerC* poHandler = poDialog == nullptr ? nullptr : poDialog->GetQuickCodeHandler();
    // Nothing happens unless the model, the handler and a pending code are there.
    if (GetSetsModel() == nullptr || poHandler == nullptr || !poHandler->HasCode())
    {
        return;
    }
    switch (poHandler->GetKind())
    {
    case QC_MeasureKind:
    case QC_MeasureOtherKind:
        // Going through the key handlers gives a quick code the same face check and the same
        // restoring of parameters as a key press.
        if (GetState() == MS_Idle)
        {
            OnF1Pressed();
        }
        else
        {
            OnF3Pressed();
        }
        return;
    case QC_CommandKind:
    case QC_CommandOtherKind:
    {
        // The framework's next set-up step takes the code as its station.
        const bool bKind4 = poHandler->GetKind() == QC_CommandKind;
        ABL::SetupStateC oState;
        // The stored state is read first so that the change affects the one station and keeps the
        // rest. It must be written back before the command runs, because the set-up step takes the
        // code from there.
        oState.Read();
        if (bKind4)
        {
            oState.SetKind4Station(poHandler->GetCode());
        }
        else
        {
            oState.SetKind5Station(poHandler->GetCode());
        }
        oState.Write();
        ABL::CommandFactoryContainerC::Instance()->ExecuteCommand(bKind4 ? ABL::SetupStateC::CMD_ContinueKind4
                                                                         : ABL::SetupStateC::CMD_ContinueKind5);
        // The handler is released last, since its kind and code are needed up to this point.
        poHandler->Release();
        return;
    }
    default:
        return;
    }
}

void CommonSurveyControllerC::OnTargetPointMeasFinished(int nResult)
{
    UTL_LOG(UTL::LOG_Debug, "\tCommonSurveyControllerC::OnTargetPointMeasFinished( %d )\n", nResult);
    // This closes the cycle. With another result the target stays due and the surveyor can measure
    // it again.
    if (nResult == TMR_Measured)
    {
        MeasureNextTarget();
    }
}
} // namespace SOA
