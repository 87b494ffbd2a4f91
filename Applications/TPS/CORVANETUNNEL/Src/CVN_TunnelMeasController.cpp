/*
 * Stakes, checks and scans tunnel profiles, turning the telescope to a defined point by iteration:
 * aim, measure where the beam hits, correct the definition, aim again. One round runs from
 * StartStakeoutPointIteration through PositionTelescope to OnPositioningFinished, where
 * CheckIterationPosition judges the hit and either another round starts or EndPointIteration
 * closes the work. For the face method an automatic run lies over this loop: StartStakeFaceAuto
 * picks a hole, EndPointIteration leads on to the next, StopStakeFaceAuto pauses or ends it. The
 * run's on and paused states live in the active StakeModelC; the round counter, saved definition,
 * timers and orientation flags live in m_poIterationData. InitPointIteration must save the
 * definition before the first correction, because EndPointIteration restores it from there.
 */
#include "CVN_TunnelMeasController.h"

#include "ABL/ReportDbError.h"
#include "ABL/SystemStateC.h"
#include "CVN_CheckOrientationController.h"
#include "CVN_MsgDef.h"
#include "CVN_PointIterationData.h"
#include "CVN_ComputeAnglesToPoint.h"
#include "CVN_ScanPhysicalLimits.h"
#include "CVN_StakeDlg.h"
#include "CVN_StakeFaceMethod.h"
#include "CVN_StakeModel.h"
#include "CVN_TunnelConfigModel.h"
#include "CVN_TunnelData.h"
#include "CVN_TunnelGeneralMeasDialog.h"
#include "CVN_TunnelKeyTable.h"
#include "CVN_TunnelMapMeasController.h"
#include "CVN_TunnelObjectWizardModel.h"
#include "CVN_TunnelOffsetsCheckMeasDialog.h"
#include "CVN_TunnelOffsetsMeasDialog.h"
#include "CVN_TunnelSetoutModel.h"
#include "CV_ApiGeneralRoutines.h"
#include "CV_ConfigContainer.h"
#include "CV_ExtraMenuCommandTable.h"
#include "CV_JobSelectionInfo.h"
#include "CV_SetoutCodes.h"
#include "CV_SetoutMethod.h"
#include "CV_SetoutValueItems.h"
#include "CPI/ResultCodes.h"
#include "GUI/AppC.h"
#include "GUI/MessageDialogC.h"
#include "GUI/TabbedDialogC.h"
#include "ODM/DbApplicationC.h"
#include "TBL/PositionParamsC.h"
#include "TBL/SurveyModelC.h"
#include "TPI/InstrumentSetupC.h"
#include "TPI/SensorC.h"
#include "UTL/Report.h"

#include <cmath>

namespace CVN
{
namespace
{
constexpr long METHOD_StakeFace = 51;
constexpr long METHOD_StakeProfile = 52;
constexpr long METHOD_CheckProfile = 551;
constexpr long METHOD_ScanProfile = 552;

constexpr int ITEM_DefDistAlongProfile = 320;
constexpr int ITEM_DefProfileOffset = 321;
constexpr int ITEM_DefinitionType = 324;
constexpr int ITEM_DefDistFromTop = 334;
constexpr int ITEM_JumboHzCorrection = 339;
constexpr int ITEM_JumboVtCorrection = 340;
constexpr int ITEM_StepIncrement = 341;
constexpr int ITEM_RunOn = 349;
constexpr int ITEM_Paused = 350;
constexpr int ITEM_StoreAutomatically = 351;
constexpr int ITEM_WaitingTime = 353;
constexpr int ITEM_ContinueAutomatically = 354;
constexpr int ITEM_OrientationCheck = 355;
constexpr int ITEM_OrientationPeriod = 361;

// The types fall into two groups. For 0 and 4 the profile iteration corrects MVI_DefHosPntStk, for
// 1 and 3 it corrects ITEM_DefProfileOffset; 1 and 3 are also the ones that F4 can step.
constexpr long DEFINITION_HeightOffset = 0;
constexpr long DEFINITION_DistanceAlong = 1;
constexpr long DEFINITION_DistanceFromTop = 3;
constexpr long DEFINITION_FromJob = 4;

constexpr long CMD_ForwardToRoadModel = 5006;
constexpr long EXTRAS_CheckJumboPosition = 5080;
constexpr long EXTRAS_AutomaticFace = 5083;
constexpr long EXIT_Continue = 1;
constexpr long EXIT_Back = 2;

constexpr unsigned long TOK_ScanArea = 924;
constexpr unsigned long TOK_IterationLimit = 780;
constexpr unsigned long TOK_PointReached = 781;
constexpr unsigned long TOK_ProfileStepped = 825;
constexpr unsigned long TOK_CannotTurn = 837;
constexpr unsigned long TOK_TitleRunOn = 1050;
constexpr unsigned long TOK_StopRun = 1054;
constexpr unsigned long TOK_LastHoleDone = 1077;
constexpr unsigned long TOK_TitleFace = 752;
constexpr unsigned long TOK_DistanceFailed = 255;
constexpr unsigned long TOK_Yes = 5526;
constexpr unsigned long TOK_No = 5525;
constexpr long MSG_IterationLimit = 6610;
constexpr long MSG_ChainageInvalid = 7001;
constexpr long HELP_FirstFacePoint = 668;
// These two values serve both as the key positions in the iteration limit box and as the results
// its Run returns, so the keys and the switch over the answer must change together.
constexpr long RESULT_GoOn = 4;
constexpr long RESULT_Stop = 5;
constexpr long RESULT_Declined = 8;
constexpr long BUTTONS_IterationLimit = 16;
constexpr long BUTTONS_YesNo = 12;
constexpr long LASER_OnPoint = 1;
constexpr long LASER_WhilePositioning = 2;
constexpr double STEP_Tolerance = 0.0001;
constexpr long RESULT_Computed = 0;

CV::ConfigContainerC* Container()
{
    return CV::ConfigContainerC::Instance();
}

long ActiveMethod()
{
    return Container()->GetActiveSetoutMethodId();
}

// Gives null when the active road configuration is of another type, so callers have to test the
// result before use.
TunnelConfigModelC* TunnelConfig()
{
    return dynamic_cast<TunnelConfigModelC*>(Container()->GetActiveRoadConfigModel());
}

TunnelObjectWizardModelC* TunnelTask()
{
    return dynamic_cast<TunnelObjectWizardModelC*>(Container()->GetActiveObjectWizardModel());
}

bool HasLaserPointer()
{
    return ABL::SystemStateC::Instance()->HasCapability(ABL::SystemStateC::CAP_LaserPointerFirst,
                                                        ABL::SystemStateC::CAP_LaserPointerLast);
}

// A sensor that refuses is only reported by an assertion; staking goes on without the pointer.
void SwitchLaser(bool bOn)
{
    TPI::SensorC* poSensor = TPI::Sensor();
    if (bOn && CPI::RC_OK != poSensor->ActivateLaserPointer())
    {
        UTL_ASSERT_TEXT("CPI::RC_OK == TPI::Sensor()->ActivateLaserPointer()");
    }
    if (!bOn && CPI::RC_OK != poSensor->DeactivateLaserPointer())
    {
        UTL_ASSERT_TEXT("CPI::RC_OK == TPI::Sensor()->DeactivateLaserPointer()");
    }
}

// InitPointIteration, CheckIterationPosition and EndPointIteration all choose between the two
// offset items with this test. They have to agree, or the value written back at the end would not
// belong to the item that was corrected.
bool KeepsDefinedOffsets(long lDefinitionType)
{
    return lDefinitionType == DEFINITION_HeightOffset || lDefinitionType == DEFINITION_FromJob;
}

// The stake definition steps along the profile: by the distance along it or from its top.
// Only the stake-outs' model holds a definition.
bool IsStepDefinition(const CV::SetoutModelC& oModel)
{
    const long lMethod = ActiveMethod();
    if (lMethod != METHOD_StakeFace && lMethod != METHOD_StakeProfile)
    {
        return false;
    }
    const long lType = oModel.GetLong(ITEM_DefinitionType);
    return oModel.GetBool(CV::MVI_ApplyDefOff) &&
           (lType == DEFINITION_DistanceAlong || lType == DEFINITION_DistanceFromTop);
}

// A missing item asserts and reads as 0, so callers go on with 0 as the setting.
short ConfigShort(TunnelConfigModelC& oConfig, long lItem, const char* pszAssertion)
{
    short nValue = 0;
    if (!oConfig.GetItemVal(lItem, nValue))
    {
        UTL_ASSERT_TEXT(pszAssertion);
    }
    return nValue;
}

// Any part of a tick left over is dropped, so a time shorter than one tick becomes 0 ticks.
unsigned long TimerTicks(long lMilliseconds)
{
    return static_cast<unsigned long>(lMilliseconds / GUI::TimerC::TickLength);
}

void ShowTunnelMessage(long lNumber)
{
    MsgDefC(lNumber, ODM::DbApplicationC::AT_Corvane, StringC(), StringC()).Show();
}

void ShowText(unsigned long ulToken)
{
    GUI::AppC::ShowMessage(StringC(ODM::DbApplicationC::AT_Corvane, ulToken));
}
} // namespace

TunnelMeasControllerC::TunnelMeasControllerC()
    : CV::MeasControllerC(true),
      m_poIterationData(new PointIterationDataC(this, &TunnelMeasControllerC::OnContinueTick,
                                                &TunnelMeasControllerC::OnOrientationTick))
{
    // The observers are attached only if the face method is active at construction. The automatic
    // run depends on both timers, so that method has to be chosen before the controller is
    // created.
    if (ActiveMethod() == METHOD_StakeFace)
    {
        m_poIterationData->m_oContinueTimer.GetSubject().Attach(&m_poIterationData->m_oContinueObserver);
        m_poIterationData->m_oOrientationTimer.GetSubject().Attach(&m_poIterationData->m_oOrientationObserver);
    }
    TPI::MeasConfigC oMeasConfig;
    if (!oMeasConfig.Get())
    {
        UTL_ASSERT_TEXT("oMeasConfig.Get()");
    }
    if (oMeasConfig.GetEDMKind() == TPI::MeasDataC::EK_RL)
    {
        oMeasConfig.SetValuePair(0, 3);
        if (!oMeasConfig.Activate())
        {
            UTL_ASSERT_TEXT("oMeasConfig.Activate()");
        }
    }
}

// The observers are detached before the timers stop, so no tick can reach a controller being
// destroyed. The error handler is deregistered because the measurement holds a pointer to
// m_oErrorHandler, which belongs to this object. The iteration data goes last, as the lines before
// it still use it.
TunnelMeasControllerC::~TunnelMeasControllerC()
{
    m_poIterationData->m_oContinueObserver.DetachAll();
    m_poIterationData->m_oOrientationObserver.DetachAll();
    m_poIterationData->m_oContinueTimer.Stop();
    m_poIterationData->m_oOrientationTimer.Stop();
    SetErrorHandlerOn(false);
    delete m_poIterationData;
}

// Gives null under any other method, which is why IsRunOn and IsPaused answer false there without
// a check of their own.
StakeModelC* TunnelMeasControllerC::FaceModel()
{
    return ActiveMethod() == METHOD_StakeFace ? dynamic_cast<StakeModelC*>(Container()->GetActiveSetoutModel())
                                              : nullptr;
}

// A paused run still counts as on: pausing sets ITEM_Paused and leaves ITEM_RunOn set. Code that
// needs a run in motion has to ask IsPaused as well.
bool TunnelMeasControllerC::IsRunOn()
{
    const StakeModelC* poFaceModel = FaceModel();
    return poFaceModel != nullptr && poFaceModel->GetBool(ITEM_RunOn);
}

bool TunnelMeasControllerC::IsPaused()
{
    const StakeModelC* poFaceModel = FaceModel();
    return poFaceModel != nullptr && poFaceModel->GetBool(ITEM_Paused);
}

void TunnelMeasControllerC::GetPageInfo(short nIndex, long& lPageId, StringC& strTitle)
{
    // The base class fills in lPageId, which the test below reads, so it has to be called first.
    CV::BaseMeasControllerC::GetPageInfo(nIndex, lPageId, strTitle);
    if (Container()->IsCheckSetoutActive() && lPageId == PAGE_General && ActiveMethod() == METHOD_ScanProfile &&
        !strTitle.LoadTxt(ODM::DbApplicationC::AT_Corvane, TOK_ScanArea))
    {
        UTL_ASSERT_TEXT("strTabTitle.LoadTxt(ODM::DbApplicationC::AT_Corvane, TT_CVN_SCAN_AREA_TOK)");
    }
}

// The dialog depends on the method active when the page is created: the offsets page differs
// between staking and checking, and the stringline page exists for staking alone. A pairing that
// is not supported asserts and gives null.
GUI::BaseDialogC* TunnelMeasControllerC::CreatePageDialog(long lPageId)
{
    const long lMethod = ActiveMethod();
    const bool bStake = lMethod == METHOD_StakeFace || lMethod == METHOD_StakeProfile;
    const bool bCheck = lMethod == METHOD_CheckProfile || lMethod == METHOD_ScanProfile;
    switch (lPageId)
    {
    case PAGE_General:
        if (!bStake && !bCheck)
        {
            UTL_ASSERT_TEXT("false");
            return nullptr;
        }
        return new TunnelGeneralMeasDialogC(this);
    case PAGE_Offsets:
        if (bStake)
        {
            return new TunnelOffsetsMeasDialogC(this);
        }
        if (bCheck)
        {
            return new TunnelOffsetsCheckMeasDialogC();
        }
        UTL_ASSERT_TEXT("false");
        return nullptr;
    case PAGE_StakeStringline:
        if (!bStake)
        {
            UTL_ASSERT_TEXT("false");
            return nullptr;
        }
        return new StakeDlgC();
    case PAGE_Info: return CV::BaseMeasControllerC::CreatePageDialog(lPageId);
    default: UTL_ASSERT_TEXT("false"); return nullptr;
    }
}

GUI::ControllerC* TunnelMeasControllerC::CreateMapController()
{
    return new TunnelMapMeasControllerC(CV::JobSelectionInfoC::Instance()->GetAlignJobDatabase());
}

void TunnelMeasControllerC::OnConfigNotify(long lCode, long lParameter)
{
    if (lCode == TCC_ProfileType)
    {
        CV::SetoutMethodI* poMethod = Container()->GetActiveSetoutMethod();
        // The notification can come before a method or a tunnel task has been chosen; there is
        // then nothing to recompute and only the base class is told.
        if (poMethod != nullptr && Container()->GetActiveObjectWizardModel() != nullptr)
        {
            poMethod->OnChainageChanged(false);
        }
    }
    CV::MeasControllerC::OnConfigNotify(lCode, lParameter);
}

long TunnelMeasControllerC::GetSubApplicationId()
{
    switch (ActiveMethod())
    {
    case METHOD_ScanProfile: return 10131;
    case METHOD_CheckProfile: return 10132;
    case METHOD_StakeProfile: return 10133;
    case METHOD_StakeFace: return 10134;
    default: UTL_ASSERT_TEXT("false"); return 0;
    }
}

// Method, run, pause and orientation check together give one key state, and the rules listed for
// that state are applied in their order. Even the early exits refresh the key bar, so that it is
// redrawn on each path.
void TunnelMeasControllerC::UpdateFunctionKeys()
{
    const long lMethod = ActiveMethod();
    const StakeModelC* poFaceModel = FaceModel();
    if (lMethod == METHOD_StakeFace && poFaceModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        GUI::AppC::UpdateFunctionKeys();
        return;
    }
    const CV::SetoutModelC* poSetoutModel = Container()->GetActiveSetoutModel();
    const KeyStateE eState = KeyStateOf(lMethod, IsRunOn(), IsPaused(), m_poIterationData->m_bOrientationActive);
    if (eState == KS_Unknown)
    {
        UTL_ASSERT_TEXT("false");
        GUI::AppC::UpdateFunctionKeys();
        return;
    }
    const bool bStep = poSetoutModel != nullptr && IsStepDefinition(*poSetoutModel);
    // Remembers which kind of F4 key is on display, so that OnSetoutModelChanged redraws the keys
    // only when this changes.
    m_bStepKeyShown = bStep;
    for (const KeyRuleS& oListed : KeyRules(eState))
    {
        const KeyRuleS oRule = ResolveKeyRule(oListed, bStep);
        switch (oRule.eAction)
        {
        case KA_Caption:
        case KA_DisabledCaption:
        {
            GUI::FKeyDef oKey;
            oKey.strLable = StringC(oRule.lTextModule, oRule.ulToken);
            oKey.bEnabled = oRule.eAction == KA_Caption;
            oKey.poReceiver = this;
            SetFunctionKey(oRule.unIndex, oKey);
            break;
        }
        case KA_Hidden: ClearFunctionKey(oRule.unIndex); break;
        case KA_Disabled: EnableFunctionKey(oRule.unIndex, false); break;
        case KA_Enabled: EnableFunctionKey(oRule.unIndex, true); break;
        // The base class version is named on purpose. The override in this class calls
        // UpdateFunctionKeys for the face method, so going through it would recurse without end.
        case KA_MeasurementKeys: CV::MeasControllerC::SetMeasFunctionKeys(GetState()); break;
        // These two actions do nothing here; they take effect only through what ResolveKeyRule
        // turns them into for the present bStep.
        case KA_StepOrChainageDown:
        case KA_StepOrDisabled: break;
        }
    }
    GUI::AppC::UpdateFunctionKeys();
}

// Model changes are frequent, so the keys are rebuilt only when the definition switches between
// stepping and not stepping. During a run this is left out, because StartStakeFaceAuto changes the
// definition type itself and then updates the keys.
void TunnelMeasControllerC::OnSetoutModelChanged(long lCode, long lParameter)
{
    CV::MeasControllerC::OnSetoutModelChanged(lCode, lParameter);
    const CV::SetoutModelC* poSetoutModel = Container()->GetActiveSetoutModel();
    if (poSetoutModel != nullptr && IsStepDefinition(*poSetoutModel) != m_bStepKeyShown && !IsRunOn())
    {
        UpdateFunctionKeys();
    }
}

// For the face method the keys follow the rule table and not nState alone. Without this detour a
// change of measuring state would put the ordinary measurement keys over those of the run.
void TunnelMeasControllerC::SetMeasFunctionKeys(int nState)
{
    if (ActiveMethod() == METHOD_StakeFace)
    {
        UpdateFunctionKeys();
        return;
    }
    CV::MeasControllerC::SetMeasFunctionKeys(nState);
}

void TunnelMeasControllerC::OnControllerActivated()
{
    CV::MeasControllerC::OnControllerActivated();
    UpdateFunctionKeys();
    if (auto* poFaceMethod = dynamic_cast<StakeFaceMethodC*>(Container()->GetActiveSetoutMethod());
        poFaceMethod != nullptr && ActiveMethod() == METHOD_StakeFace)
    {
        poFaceMethod->UpdateFaceChainage();
    }
}

void TunnelMeasControllerC::OnControllerDeactivated(long lExitCode)
{
    // The measurement stops with the screen: an iteration under way would wait for a turn
    // that never ends, holding its corrections as the definition. The automatic run pauses
    // at its point instead.
    if (m_poIterationData->m_bIterating)
    {
        // The run is paused without a question, since the screen is already going away and the
        // answer could not keep it open.
        if (IsRunOn())
        {
            StopStakeFaceAuto(true, false);
        }
        else
        {
            StopStakeoutPointIteration();
            EndPointIteration(false);
        }
    }
    CV::MeasControllerC::OnControllerDeactivated(lExitCode);
    if (auto* poTunnelModel = dynamic_cast<TunnelSetoutModelC*>(Container()->GetActiveSetoutModel()))
    {
        poTunnelModel->ResetItem(MVI_ProjectionChainage);
    }
    else
    {
        UTL_ASSERT_TEXT("poTunnelModel");
    }
    // Between two holes no iteration is under way, so the branch above is skipped while the
    // continue timer may still be counting. Left running, its tick would turn the telescope after
    // the screen has gone.
    m_poIterationData->m_oContinueTimer.Stop();
    m_poIterationData->m_oOrientationTimer.Stop();
}

void TunnelMeasControllerC::OnF1Pressed()
{
    const long lMethod = ActiveMethod();
    if (lMethod == METHOD_StakeFace && IsRunOn())
    {
        if (!StopStakeFaceAuto(false, true))
        {
            UTL_ASSERT_TEXT("StopStakeFaceAuto(false,true)");
        }
        return;
    }
    if ((lMethod == METHOD_StakeFace || lMethod == METHOD_StakeProfile) && m_poIterationData->m_bIterating &&
        (GetState() == MS_Running || GetState() == MS_UntilFinish))
    {
        // The stop has to come before EndPointIteration, which clears m_bIterating; in the other
        // order the stop would find nothing under way and leave the positioning running.
        if (!StopStakeoutPointIteration())
        {
            UTL_ASSERT_TEXT("StopStakeoutPointIteration()");
        }
        // The corrections the iteration made to the definition go with it.
        EndPointIteration(false);
        return;
    }
    CV::MeasControllerC::OnF1Pressed();
}

// During a run this key toggles: it resumes a paused run at the current hole and pauses a moving
// one. Outside a run it keeps its ordinary meaning.
void TunnelMeasControllerC::OnF2Pressed()
{
    if (ActiveMethod() == METHOD_StakeFace && IsRunOn())
    {
        if (IsPaused())
        {
            if (!StartStakeFaceAuto(IP_Current))
            {
                UTL_ASSERT_TEXT("StartStakeFaceAuto(IP_Current)");
            }
        }
        else if (!StopStakeFaceAuto(true, false))
        {
            UTL_ASSERT_TEXT("StopStakeFaceAuto(true,false)");
        }
        return;
    }
    CV::MeasControllerC::OnF2Pressed();
}

void TunnelMeasControllerC::OnF4Pressed()
{
    if (ActiveMethod() == METHOD_StakeFace && IsRunOn())
    {
        // Pausing first ends the positioning and the waiting time of the present hole. Otherwise
        // the continue timer could still fire and move the run on from the hole chosen here.
        // StartStakeFaceAuto then lifts the pause.
        if (!IsPaused())
        {
            StopStakeFaceAuto(true, false);
        }
        StartStakeFaceAuto(IP_Previous);
        return;
    }
    // Outside a run the key has a second meaning while the definition steps along the profile;
    // UpdateFunctionKeys uses the same test, so caption and effect stay together.
    const CV::SetoutModelC* poSetoutModel = Container()->GetActiveSetoutModel();
    if (poSetoutModel != nullptr && IsStepDefinition(*poSetoutModel))
    {
        StepProfileValue();
        return;
    }
    CV::MeasControllerC::OnF4Pressed();
}

// Works like F4 in the other direction. Leaving a hole that is not yet done may wrap round to the
// first one, whereas after a finished last hole the run ends.
void TunnelMeasControllerC::OnF5Pressed()
{
    if (ActiveMethod() == METHOD_StakeFace && IsRunOn())
    {
        if (!IsPaused())
        {
            StopStakeFaceAuto(true, false);
        }
        StartStakeFaceAuto(IP_Next);
        return;
    }
    CV::MeasControllerC::OnF5Pressed();
}

void TunnelMeasControllerC::OnShiftF3Pressed()
{
    // A manual start needs a valid defined chainage, because the target coordinates are computed
    // from it.
    const CV::SetoutModelC* poSetoutModel = Container()->GetActiveSetoutModel();
    if (poSetoutModel == nullptr || !poSetoutModel->GetChainage(CV::MVI_DefSta).IsValid())
    {
        ShowTunnelMessage(MSG_ChainageInvalid);
        return;
    }
    // Started again, the iteration would keep its own corrections as the definition.
    if (m_poIterationData->m_bIterating)
    {
        return;
    }
    if (!StartStakeoutPointIteration(true))
    {
        UTL_ASSERT_TEXT("StartStakeoutPointIteration(true)");
    }
}

// Adds one increment to the value that the definition type selects and recomputes. With a distance
// along the profile of 12.5 and an increment of 0.5 the model is given 13.0. An invalid increment
// leaves everything as it is.
void TunnelMeasControllerC::StepProfileValue()
{
    CV::SetoutModelC* poSetoutModel = Container()->GetActiveSetoutModel();
    CV::SetoutMethodI* poMethod = Container()->GetActiveSetoutMethod();
    if (poSetoutModel == nullptr || poMethod == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    const KRT::ValueC oStep = poSetoutModel->GetDouble(ITEM_StepIncrement);
    if (!oStep.IsValid())
    {
        return;
    }
    const int nItem = poSetoutModel->GetLong(ITEM_DefinitionType) == DEFINITION_DistanceAlong ? ITEM_DefDistAlongProfile
                                                                                             : ITEM_DefDistFromTop;
    const KRT::ValueC oSum = poSetoutModel->GetDouble(nItem) + oStep;
    poSetoutModel->SetDouble(nItem, oSum);
    // The page is refreshed before the recomputation, so the new value shows even if no point can
    // be computed for it.
    RefreshPage(PAGE_Offsets);
    if (poMethod->OnChainageChanged(true) != RESULT_Computed)
    {
        return;
    }
    poMethod->OnCommand(CV::CMD_RECOMPUTE, 0);
    // The value is read back because the recomputation works on the same model. The success text
    // appears only if the sum is still there: for 13.0 a reading of 12.99995 passes, one of
    // 12.9998 does not.
    const KRT::ValueC oRead = poSetoutModel->GetDouble(nItem);
    if (oRead.IsValid() && oSum.IsValid() && std::fabs(oRead.GetDbl() - oSum.GetDbl()) < STEP_Tolerance)
    {
        ShowText(TOK_ProfileStepped);
    }
}

// Starts one round. With bInit the counter is reset and the definition saved; later rounds pass
// false, so the saved definition stays the one entered. True means that the angles were usable,
// not that the point was reached: the outcome arrives later in OnPositioningFinished, and a
// refused turn is ended by PositionTelescope itself.
bool TunnelMeasControllerC::StartStakeoutPointIteration(const bool& bInit)
{
    if (bInit)
    {
        InitPointIteration();
    }
    double dHz = 0.0;
    double dV = 0.0;
    if (!ComputeDefinedPointAngles(dHz, dV))
    {
        ShowText(TOK_CannotTurn);
        // During an automatic run this call does more than clean up: it marks the hole as done and
        // starts the next selected one before returning. A hole that cannot be sighted is thus
        // skipped, and the run still comes to an end after the last one.
        EndPointIteration(false);
        return false;
    }
    // The instrument's base blocks the sight around the nadir.
    const ScanPhysicalLimitsC oLimits;
    // Both comparisons are strict, so an angle exactly on either limit is still turned to.
    if (dV > oLimits.GetStartZenith() && dV < oLimits.GetEndZenith())
    {
        ShowText(TOK_CannotTurn);
        EndPointIteration(false);
        return false;
    }
    PositionTelescope(dHz, dV);
    return true;
}

// Works only while m_bIterating is set, and clears it so that a late answer from the sensor is
// ignored by OnPositioningFinished. It does not restore the definition; callers follow it with
// EndPointIteration(false) for that.
bool TunnelMeasControllerC::StopStakeoutPointIteration()
{
    if (!m_poIterationData->m_bIterating)
    {
        return false;
    }
    StopPositioning();
    m_poIterationData->m_bIterating = false;
    return true;
}

// The angles are set only when true is returned.
bool TunnelMeasControllerC::ComputeDefinedPointAngles(double& dHz, double& dV)
{
    CV::SetoutMethodI* poMethod = Container()->GetActiveSetoutMethod();
    const auto* poTunnelModel = dynamic_cast<TunnelSetoutModelC*>(Container()->GetActiveSetoutModel());
    if (poTunnelModel == nullptr || poMethod == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    // The recomputation comes first because a correction changes only the chainage or an offset.
    // The coordinates read below would otherwise still be those of the round before, and the
    // telescope would turn to the same spot again.
    if (poMethod->OnChainageChanged(true) != RESULT_Computed)
    {
        return false;
    }
    return ComputeAnglesToPoint(dHz, dV, poTunnelModel->GetDouble(CV::MVI_DefEst), poTunnelModel->GetDouble(CV::MVI_DefNor),
                                poTunnelModel->GetDouble(CV::MVI_DefHgt));
}

// Prepares the sensor and saves what the iteration is going to overwrite. It must run once per
// point: a second call during an iteration would save corrected values as if they had been
// entered.
void TunnelMeasControllerC::InitPointIteration()
{
    m_poIterationData->m_nIterations = 0;
    m_poIterationData->m_bIterating = true;
    TPI::MeasConfigC oMeasConfig;
    if (!oMeasConfig.Get())
    {
        UTL_ASSERT_TEXT("oMeasConfig.Get()");
    }
    bool bChanged = false;
    if (oMeasConfig.GetEDMKind() != TPI::MeasDataC::EK_RL)
    {
        if (!oMeasConfig.SetEDMKind(TPI::MeasDataC::EK_RL))
        {
            UTL_ASSERT_TEXT("oMeasConfig.SetEDMKind( TPI::MeasDataC::EK_RL )");
        }
        bChanged = true;
    }
    const int nMode = oMeasConfig.GetEDMMode();
    const bool bTracking = TPI::Sensor()->GetInstrumentDescription().bTracking;
    // An instrument without tracking is put into standard mode. One with tracking keeps its mode,
    // unless that is 0 or averaging.
    if ((!bTracking && nMode != TPI::MeasDataC::EM_Standard) ||
        (bTracking && (nMode == 0 || nMode == TPI::MeasDataC::EM_Averaging)))
    {
        // A measurement still running is stopped before the mode is changed under it.
        if (IsSensorBusy())
        {
            StopMeasurement();
        }
        if (!oMeasConfig.SetEDMMode(TPI::MeasDataC::EM_Standard))
        {
            UTL_ASSERT_TEXT("oMeasConfig.SetEDMMode( TPI::MeasDataC::EM_Standard )");
        }
        bChanged = true;
    }
    // Kind and mode are collected and activated once, and not at all if both already suit.
    if (bChanged && !oMeasConfig.Activate())
    {
        UTL_ASSERT_TEXT("oMeasConfig.Activate()");
    }
    // This also switches the pointer off: with LASER_OnPoint it stays dark while the telescope
    // turns, and comes on when the point is reached or in EndPointIteration.
    SwitchLaser(CV::GetAutoPositionInfo().m_lLaserState == LASER_WhilePositioning && HasLaserPointer());
    CV::SetoutModelC* poSetoutModel = Container()->GetActiveSetoutModel();
    if (poSetoutModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    switch (ActiveMethod())
    {
    case METHOD_StakeFace:
        // The jumbo corrections belong to the hole staked before and must not carry over to this
        // one.
        poSetoutModel->ResetItem(ITEM_JumboHzCorrection);
        poSetoutModel->ResetItem(ITEM_JumboVtCorrection);
        // For the face the iteration moves the chainage while the offsets stay, so the chainage is
        // the value to save.
        m_poIterationData->m_oSavedChainage = poSetoutModel->GetChainage(CV::MVI_DefSta);
        break;
    case METHOD_StakeProfile:
        if (KeepsDefinedOffsets(poSetoutModel->GetLong(ITEM_DefinitionType)))
        {
            m_poIterationData->m_oSavedOffset = poSetoutModel->GetDouble(CV::MVI_DefHosPntStk);
        }
        else
        {
            m_poIterationData->m_oSavedProfileOffset = poSetoutModel->GetDouble(ITEM_DefProfileOffset);
        }
        break;
    case 0: UTL_ASSERT_TEXT("false"); break;
    default: break;
    }
}

void TunnelMeasControllerC::PositionTelescope(double dHz, double dV)
{
    TBL::PositionParamsC oParams;
    oParams.AddMode(1);
    if (TPI::MeasConfigC().GetEDMMode() == TPI::MeasDataC::EM_Tracking)
    {
        oParams.SetSensorSetting(5);
        oParams.SetSwitchA(true);
        oParams.SetSwitchB(true);
        oParams.SetSwitchC(true);
    }
    else
    {
        oParams.SetSensorSetting(0);
        oParams.SetSwitchA(true);
        oParams.SetSwitchC(true);
    }
    oParams.AddMode(3);
    // The sensor has to be free before it can be told to turn.
    if (IsSensorBusy())
    {
        StopMeasurement();
    }
    // A positioning the measurement refuses (no set-up, said on the screen) ends the
    // iteration, which would otherwise wait for an answer that never comes.
    if (!StartPositioning(oParams, dHz, dV, true))
    {
        EndPointIteration(false);
    }
}

void TunnelMeasControllerC::OnPositioningFinished(int nResult)
{
    // An answer can still arrive after the user has stopped the iteration. Without this test it
    // would correct the definition and start a new round.
    if (!m_poIterationData->m_bIterating)
    {
        return;
    }
    TBL::SurveyModelC* poSurveyModel = TBL::MeasurementC::GetSurveyModel();
    if (poSurveyModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    switch (nResult)
    {
    case PR_Done:
    {
        const long lHandle = TPI::Sensor()->GetMeasHandleLast();
        // The record goes to the survey model first, since CheckIterationPosition takes the
        // measured position from there and not from oMeasData.
        TBL::MeasurementC::OnSensorRecord(lHandle);
        TPI::MeasDataC oMeasData;
        if (!TPI::Sensor()->GetMeasurement(lHandle, oMeasData) || !oMeasData.HasDistance())
        {
            UTL_ASSERT_TEXT("false");
            StopPositioning();
            EndPointIteration(false);
            return;
        }
        // Only rounds that gave a distance are counted towards the limit.
        ++m_poIterationData->m_nIterations;
        bool bStop = false;
        // Three outcomes follow: the point is reached, another round starts with the corrected
        // definition, or the limit or the user ends the attempt. A further round passes false so
        // that the saved definition is kept.
        if (CheckIterationPosition(bStop))
        {
            EndPointIteration(true);
        }
        else if (!bStop)
        {
            StartStakeoutPointIteration(false);
        }
        else
        {
            EndPointIteration(false);
        }
        return;
    }
    case PR_Failed:
        // A failed turn pauses the run at this hole instead of skipping it. StopStakeFaceAuto
        // stops the positioning itself, and since m_bPointDone is still false, resuming stakes the
        // same hole again.
        if (ActiveMethod() == METHOD_StakeFace && IsRunOn())
        {
            StopStakeFaceAuto(true, false);
            return;
        }
        if (TPI::MeasConfigC().GetEDMMode() == TPI::MeasDataC::EM_Tracking)
        {
            GUI::MessageDialogC oBox(0);
            oBox.SetMessageId(0, static_cast<long>(TOK_DistanceFailed));
            oBox.SetText(StringC(0, TOK_DistanceFailed));
            oBox.Run();
        }
        StopPositioning();
        EndPointIteration(false);
        return;
    default: EndPointIteration(false); return;
    }
}

double TunnelMeasControllerC::Distance3D(double dX1, double dY1, double dZ1, double dX2, double dY2, double dZ2)
{
    return std::sqrt((dX1 - dX2) * (dX1 - dX2) + (dY1 - dY2) * (dY1 - dY2) + (dZ1 - dZ2) * (dZ1 - dZ2));
}

// Returns true when the measured point lies within the tolerance; bStop has a meaning only with
// false, where it tells a given-up attempt from one that needs another round. On a miss the
// definition is corrected here, ready for the next aim.
bool TunnelMeasControllerC::CheckIterationPosition(bool& bStop)
{
    bStop = false;
    TunnelConfigModelC* poTunConfMod = TunnelConfig();
    CV::SetoutMethodI* poMethod = Container()->GetActiveSetoutMethod();
    TunnelObjectWizardModelC* poObjWizModel = TunnelTask();
    auto* poTunnelModel = dynamic_cast<TunnelSetoutModelC*>(Container()->GetActiveSetoutModel());
    TBL::SurveyModelC* poSurveyModel = TBL::MeasurementC::GetSurveyModel();
    GMP::RefCountPtrC<KRT::LayerC> spLayer;
    if (poObjWizModel != nullptr)
    {
        poObjWizModel->GetSelectedLayer(spLayer);
    }
    if (poTunConfMod == nullptr || poMethod == nullptr || poObjWizModel == nullptr || spLayer.IsNull() ||
        poTunnelModel == nullptr || poSurveyModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    const SensorData::PositionC oMeasured = poSurveyModel->GetPositionRecord();
    // The measured point has to be in the model before the recomputation, because the actual
    // chainage and offsets used as corrections below are derived from it.
    poTunnelModel->SetPoint(CV::MVI_ActPnt, GMP::Point3DC(oMeasured.GetEast(), oMeasured.GetNorth(), oMeasured.GetHeight()));
    poMethod->OnCommand(CV::CMD_RECOMPUTE, 0);
    const double dDistance =
        Distance3D(poTunnelModel->GetDouble(CV::MVI_DefEst).GetDbl(), poTunnelModel->GetDouble(CV::MVI_DefNor).GetDbl(),
                   poTunnelModel->GetDouble(CV::MVI_DefHgt).GetDbl(), oMeasured.GetEast(), oMeasured.GetNorth(),
                   oMeasured.GetHeight());
    const short nGuidanceType =
        ConfigShort(*poTunConfMod, TunnelConfigModelC::MI_nJumboGuidanceType,
                    "pTunConfMod->GetItemVal((short)TunnelConfigModelC::MI_nJumboGuidanceType,nValue)");
    const CV::AutoPositInfoC oPositInfo = CV::GetAutoPositionInfo();
    // The tolerance itself no longer counts as reached: with 0.020 a distance of 0.019 ends the
    // iteration and 0.020 does not.
    const bool bReached = dDistance < oPositInfo.m_dPositTol;
    const TunnelTaskDataS& oTask = poObjWizModel->GetTunnelTask();
    switch (ActiveMethod())
    {
    case METHOD_StakeFace:
        if (bReached)
        {
            auto* poFaceMethod = dynamic_cast<StakeFaceMethodC*>(poMethod);
            if (poFaceMethod != nullptr && oTask.bApplyJumboGuidance &&
                nGuidanceType == TunnelConfigModelC::JQ_ParalellToAlign)
            {
                if (!oTask.bCheckJumboPosition && oPositInfo.m_lLaserState == LASER_OnPoint && HasLaserPointer())
                {
                    SwitchLaser(true);
                }
                // With the position check the guidance waits for the jumbo's own distance.
                const bool bShowMessage = !oTask.bCheckJumboPosition;
                if (!poFaceMethod->CalcGuidanceJumboValues(bShowMessage, TunnelConfigModelC::JQ_ParalellToAlign))
                {
                    UTL_ASSERT_TEXT("pStakeFaceMethod->CalcGuidanceJumboValues(bShowMessage,JQ_ParalellToAlign)");
                }
            }
            return true;
        }
        // The surface is seldom where it was defined, so the chainage that was hit becomes the new
        // target with the offsets unchanged. If 100.00 was defined and the beam hit at 100.35, the
        // next round aims at the same offsets at 100.35. With a drilling pattern under jumbo
        // guidance the defined chainage is kept instead.
        if (!(oTask.bApplyJumboGuidance && nGuidanceType == TunnelConfigModelC::JQ_DrillingPattern &&
              oTask.bDrillPatternOption))
        {
            poTunnelModel->SetChainage(CV::MVI_DefSta, poTunnelModel->GetChainage(CV::MVI_ActSta));
        }
        break;
    case METHOD_StakeProfile:
        if (bReached)
        {
            return true;
        }
        if (KeepsDefinedOffsets(poTunnelModel->GetLong(ITEM_DefinitionType)))
        {
            // The measured offset is reduced by MVI_DesHosShf before it is taken as the
            // definition: 4.80 measured with a shift of 1.50 gives 3.30.
            poTunnelModel->SetDouble(CV::MVI_DefHosPntStk,
                                     poTunnelModel->GetDouble(CV::MVI_ActHosPntCtl) - poTunnelModel->GetDouble(CV::MVI_DesHosShf));
        }
        else
        {
            poTunnelModel->SetDouble(ITEM_DefProfileOffset, poTunnelModel->GetDouble(MVI_ActProfileOffset));
        }
        break;
    default: UTL_ASSERT_TEXT("false"); return false;
    }
    const short nMax = ConfigShort(*poTunConfMod, CV::RoadConfigModelC::MI_nAutoPositIterationsMax,
                                   "pTunConfMod->GetItemVal(RoadConfigModelC::MI_nAutoPositIterationsMax,nValue)");
    // The limit lies two rounds above the configured number. With 5 configured, rounds 1 to 6
    // return here and the seventh reaches the question. The correction has already been made by
    // then, so going on continues from the latest hit.
    if (m_poIterationData->m_nIterations < nMax + 2)
    {
        return false;
    }
    // An automatic run must not be held up by a question, so the hole is given up and
    // EndPointIteration moves on to the next.
    if (ActiveMethod() == METHOD_StakeFace && IsRunOn())
    {
        bStop = true;
        return false;
    }
    GUI::MessageDialogC oBox(0);
    oBox.SetMessageId(1, MSG_IterationLimit);
    oBox.SetText(StringC::InsertArguments(StringC(ODM::DbApplicationC::AT_Corvane, TOK_IterationLimit),
                                          {StringC(std::to_wstring(m_poIterationData->m_nIterations).c_str())}));
    oBox.SetButtons(BUTTONS_IterationLimit);
    GUI::FKeyDef oKey;
    oKey.strLable = StringC(0, TOK_Yes);
    oBox.SetFunctionKey(RESULT_GoOn, oKey);
    oKey.strLable = StringC(0, TOK_No);
    oBox.SetFunctionKey(RESULT_Stop, oKey);
    switch (oBox.Run())
    {
    // Counting starts again from 0, which allows as many rounds as before until the next question.
    case RESULT_GoOn: m_poIterationData->m_nIterations = 0; break;
    case RESULT_Stop: bStop = true; break;
    default: UTL_ASSERT_TEXT("false"); break;
    }
    return false;
}

// Closes an iteration, whether it succeeded, failed or was stopped: restores the definition where
// needed, stores the point if the run asks for it, and in a run leads on to the next hole. Because
// of that last step it can start a new iteration before it returns, so callers should do nothing
// more with the old one afterwards.
void TunnelMeasControllerC::EndPointIteration(const bool& bSuccess)
{
    TunnelConfigModelC* poTunConfMod = TunnelConfig();
    CV::SetoutMethodI* poMethod = Container()->GetActiveSetoutMethod();
    CV::SetoutModelC* poSetoutModel = Container()->GetActiveSetoutModel();
    if (poTunConfMod == nullptr || poMethod == nullptr || poSetoutModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // Cleared before the measurement is stopped below, so that an answer to the old round is no
    // longer taken up.
    m_poIterationData->m_bIterating = false;
    if (CV::GetAutoPositionInfo().m_lLaserState == LASER_OnPoint && HasLaserPointer() &&
        !TPI::Sensor()->IsLaserPointerOn())
    {
        SwitchLaser(true);
    }
    if (IsSensorBusy())
    {
        StopMeasurement();
    }
    const long lMethod = ActiveMethod();
    // For a profile the entered offset comes back after success as well as failure, since the
    // corrections served only to find the surface. For the face the chainage that was found is
    // kept on success and only a failure restores the old one.
    if (lMethod == METHOD_StakeProfile)
    {
        if (KeepsDefinedOffsets(poSetoutModel->GetLong(ITEM_DefinitionType)))
        {
            poSetoutModel->SetDouble(CV::MVI_DefHosPntStk, m_poIterationData->m_oSavedOffset);
        }
        else
        {
            poSetoutModel->SetDouble(ITEM_DefProfileOffset, m_poIterationData->m_oSavedProfileOffset);
        }
        poMethod->OnChainageChanged(false);
        bool bUpdateOnlyIsDistance = false;
        if (!poTunConfMod->GetItemVal(CV::RoadConfigModelC::MI_bUpdateOnlyIsDistance, bUpdateOnlyIsDistance))
        {
            UTL_ASSERT_TEXT("pTunConfMod->GetItemVal(RoadConfigModelC::MI_bUpdateOnlyIsDistance,bUpdateOnlyIsDistance)");
        }
        if (bUpdateOnlyIsDistance)
        {
            poMethod->OnCommand(CMD_ForwardToRoadModel, 0);
        }
    }
    bool bRefused = false;
    if (bSuccess)
    {
        ShowText(TOK_PointReached);
        // Storing is tried only in a run that stores automatically; the order of the conditions
        // keeps StoreRunPoint from being called otherwise.
        bRefused = IsRunOn() && poSetoutModel->GetBool(ITEM_StoreAutomatically) && !StoreRunPoint();
    }
    if (lMethod == METHOD_StakeFace)
    {
        if (!bSuccess)
        {
            poSetoutModel->SetChainage(CV::MVI_DefSta, m_poIterationData->m_oSavedChainage);
            poMethod->OnChainageChanged(true);
        }
        RefreshPage(PAGE_General);
    }
    if (lMethod != METHOD_StakeFace || !IsRunOn())
    {
        return;
    }
    if (bRefused)
    {
        // The next holes would meet the same medium: the run waits on this hole, which is
        // staked again when the surveyor goes on.
        StopStakeFaceAuto(true, false);
        return;
    }
    // From here on the hole counts as finished, so a pause during the waiting time resumes with
    // the next hole and does not stake this one twice.
    m_poIterationData->m_bPointDone = true;
    if (!bSuccess || !poSetoutModel->GetBool(ITEM_ContinueAutomatically))
    {
        StartStakeFaceAuto(IP_Next);
        return;
    }
    // The waiting time is held in seconds: 3 becomes 3000 milliseconds and then ticks. A failed
    // hole has already been left above without waiting.
    const unsigned long ulTicks = TimerTicks(poSetoutModel->GetLong(ITEM_WaitingTime) * 1000);
    m_poIterationData->m_oContinueTimer.Start(ulTicks, ulTicks);
}

// Returns false only if storing failed and a database error was reported meanwhile. The number of
// reports is therefore read before the attempt: 4 before and 5 after means refused, while 4 and 4
// only asserts and lets the run go on.
bool TunnelMeasControllerC::StoreRunPoint()
{
    const unsigned long ulReported = ABL::GetDbErrorReportCount();
    if (StoreMeasurement())
    {
        return true;
    }
    if (ABL::GetDbErrorReportCount() == ulReported)
    {
        UTL_ASSERT_TEXT("Store()");
        return true;
    }
    return false;
}

// Moves the run to a hole and starts staking it. ITEM_RunOn must already be set and the shot
// diagram must not be empty. It serves for starting, resuming and stepping alike, and returns true
// also when the run has ended properly after its last hole.
bool TunnelMeasControllerC::StartStakeFaceAuto(IterationPointT eIterationPoint)
{
    StakeModelC* poFaceModel = FaceModel();
    const GMP::RefCountPtrC<ShotDiagramContainerC> spPoints =
        poFaceModel == nullptr ? GMP::RefCountPtrC<ShotDiagramContainerC>() : poFaceModel->GetShotDiagram();
    if (spPoints.IsNull() || spPoints->GetCount() == 0 || !poFaceModel->GetBool(ITEM_RunOn))
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    if (poFaceModel->GetBool(ITEM_Paused))
    {
        // A check that fell due during the pause comes before any further hole. The pause stays
        // set, because OnActiveControllerClosed resumes only a paused run; it then goes on from
        // the current hole, whatever direction was asked for here.
        if (m_poIterationData->m_bOrientationPending)
        {
            return OpenOrientationCheck();
        }
        poFaceModel->SetBool(ITEM_Paused, false);
    }
    if (eIterationPoint == IP_Current && m_poIterationData->m_bPointDone)
    {
        eIterationPoint = IP_Next;
    }
    // The holes are given by a horizontal and a vertical offset, so the definition is forced to
    // use offsets of that type. Listeners are notified only if something really changed.
    if (!poFaceModel->GetBool(CV::MVI_ApplyDefOff))
    {
        poFaceModel->SetBool(CV::MVI_ApplyDefOff, true);
        poFaceModel->GetNotifier().Notify(CV::MVI_ApplyDefOff);
    }
    if (poFaceModel->GetLong(ITEM_DefinitionType) != DEFINITION_HeightOffset)
    {
        poFaceModel->SetLong(ITEM_DefinitionType, DEFINITION_HeightOffset);
        poFaceModel->GetNotifier().Notify(ITEM_DefinitionType);
    }
    if (!poFaceModel->GetChainage(CV::MVI_DefSta).IsValid())
    {
        StopStakeFaceAuto(false, false);
        ShowTunnelMessage(MSG_ChainageInvalid);
        return false;
    }
    UpdateFunctionKeys();
    // Going on from a hole done, the run does not come round again: the holes before
    // would be staked and stored twice.
    if (eIterationPoint == IP_Next && m_poIterationData->m_bPointDone && !spPoints->HasSelectedPointAfterCurrent())
    {
        StopStakeFaceAuto(false, false);
        ShowText(TOK_LastHoleDone);
        return true;
    }
    const bool bBackwards = eIterationPoint == IP_Previous;
    // Past the last point the first comes, before the first the last.
    const auto Move = [&spPoints, bBackwards]() {
        if (bBackwards ? !spPoints->MovePrevious() : !spPoints->MoveNext())
        {
            spPoints->MoveToEnd(bBackwards);
        }
    };
    switch (eIterationPoint)
    {
    case IP_First:
        spPoints->MoveToEnd(false);
        if (IsRunOn() && !m_poIterationData->m_bOrientationActive)
        {
            if (GUI::BaseDialogC* poGeneral = GetDialogForPage(PAGE_General))
            {
                poGeneral->SetHelpId(HELP_FirstFacePoint, 0);
            }
        }
        break;
    case IP_Next:
    case IP_Previous: Move(); break;
    case IP_Current: break;
    }
    GMP::RefCountPtrC<ShotDiagramPointC> spPoint = spPoints->GetSelectedPoint();
    // Unselected holes are passed over in the direction of travel; for the first and the current
    // hole that is forwards. The counter ends the search after one full round: with 5 holes and
    // none selected, five moves are made and then the point is set to null.
    for (unsigned short unSteps = 0; !spPoint.IsNull() && !spPoint->m_bSelected; ++unSteps)
    {
        if (unSteps == spPoints->GetCount())
        {
            spPoint = GMP::RefCountPtrC<ShotDiagramPointC>();
            break;
        }
        Move();
        spPoint = spPoints->GetSelectedPoint();
    }
    if (!spPoint.IsNull())
    {
        MakeHoleCurrent(*poFaceModel, *spPoint);
    }
    RefreshPage(PAGE_Offsets);
    // This has to be reset before the start below. If the hole cannot be sighted, that call marks
    // it as done and moves on by itself, and a reset afterwards would wipe out the state of a
    // later hole.
    m_poIterationData->m_bPointDone = false;
    return StartStakeoutPointIteration(true);
}

// Writes the hole's offsets into the definition, from which ComputeDefinedPointAngles gets its
// target. Without a survey model only the point id is left out; the hole can still be staked.
void TunnelMeasControllerC::MakeHoleCurrent(StakeModelC& oFaceModel, const ShotDiagramPointC& oHole)
{
    oFaceModel.SetDouble(CV::MVI_DefHosPntStk, oHole.m_oHorOffset);
    oFaceModel.SetDouble(CV::MVI_DefVosPntStk, oHole.m_oVertOffset);
    // The hole is stored under its own id; one without an id takes the next of the sequence.
    TBL::SurveyModelC* poSurveyModel = TBL::MeasurementC::GetSurveyModel();
    if (poSurveyModel != nullptr && !oHole.m_strPointId.IsEmpty())
    {
        poSurveyModel->SetPointId(oHole.m_strPointId);
    }
}

// A pause keeps the run on, with its hole, error handler and orientation timer, so that
// StartStakeFaceAuto can resume it. A full stop gives all of these up and restores the title.
// False means that there was no run or that the user declined.
bool TunnelMeasControllerC::StopStakeFaceAuto(const bool& bPause, const bool& bAsk)
{
    StakeModelC* poFaceModel = FaceModel();
    if (poFaceModel == nullptr || !poFaceModel->GetBool(ITEM_RunOn))
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    // The question comes before any change, so declining leaves the run as it was.
    if (bAsk)
    {
        GUI::MessageDialogC oBox(0);
        oBox.SetMessageId(2, 0);
        oBox.SetText(StringC(ODM::DbApplicationC::AT_Corvane, TOK_StopRun));
        oBox.SetButtons(BUTTONS_YesNo);
        if (oBox.Run() == RESULT_Declined)
        {
            return false;
        }
    }
    if (m_poIterationData->m_bOrientationActive)
    {
        GUI::ControllerC* poOriController = GetController(CVN_CTRL_CHECK_ORIENTATION);
        if (poOriController == nullptr || !poOriController->Close(GUI::EC_KEY_QUIT))
        {
            UTL_ASSERT_TEXT("pOriController->Close(EC_KEY_QUIT)");
        }
        m_poIterationData->m_bOrientationActive = false;
    }
    if (poFaceModel->GetBool(ITEM_ContinueAutomatically))
    {
        m_poIterationData->m_oContinueTimer.Stop();
    }
    // The orientation timer goes on counting through a pause; OnOrientationTimer then only notes
    // that the check is due.
    if (!bPause && poFaceModel->GetBool(ITEM_OrientationCheck))
    {
        m_poIterationData->m_oOrientationTimer.Stop();
    }
    // The positioning is stopped directly and not through EndPointIteration, which would start the
    // next hole while the run is still on.
    if (m_poIterationData->m_bIterating)
    {
        StopPositioning();
        m_poIterationData->m_bIterating = false;
    }
    if (bPause)
    {
        poFaceModel->SetBool(ITEM_Paused, true);
    }
    else
    {
        poFaceModel->SetBool(ITEM_RunOn, false);
        // A flag left set would make a later run take its current hole as finished.
        m_poIterationData->m_bPointDone = false;
        SetErrorHandlerOn(false);
        SetTitleToken(TOK_TitleFace);
    }
    UpdateFunctionKeys();
    return true;
}

// The timer is stopped first so that one waiting time gives one step. The hole before is marked as
// done, so if no selected hole follows, the run ends here.
void TunnelMeasControllerC::OnContinueTimer()
{
    m_poIterationData->m_oContinueTimer.Stop();
    if (!StartStakeFaceAuto(IP_Next))
    {
        UTL_ASSERT_TEXT("StartStakeFaceAuto(IP_Next)");
    }
}

void TunnelMeasControllerC::OnOrientationTimer()
{
    if (FaceModel() == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // A paused run is not interrupted by the check. It is marked as due, and StartStakeFaceAuto
    // opens it when the run is resumed.
    if (IsPaused())
    {
        m_poIterationData->m_bOrientationPending = true;
        return;
    }
    // A moving run is paused first, which frees the telescope for the check and leaves the state
    // that OnActiveControllerClosed needs for resuming.
    if (IsRunOn() && !StopStakeFaceAuto(true, false))
    {
        UTL_ASSERT_TEXT("StopStakeFaceAuto(true,false)");
    }
    OpenOrientationCheck();
}

bool TunnelMeasControllerC::OpenOrientationCheck()
{
    if (!AddController(CVN_CTRL_CHECK_ORIENTATION, new CheckOrientationControllerC()))
    {
        UTL_ASSERT_TEXT("AddController(CVN_CTRL_CHECK_ORIENTATION, new CVN::CheckOrientationControllerC)");
        return false;
    }
    if (!SetActiveController(CVN_CTRL_CHECK_ORIENTATION, true))
    {
        UTL_ASSERT_TEXT("SetActiveController(CVN_CTRL_CHECK_ORIENTATION,true)");
        return false;
    }
    // Set only once the check is really on the screen. The flag selects the keys shown and tells
    // StopStakeFaceAuto that there is a controller to close.
    m_poIterationData->m_bOrientationActive = true;
    UpdateFunctionKeys();
    return true;
}

// Continues the face work after the extras menu or the orientation check has closed. The exit code
// decides whether a run starts, resumes or ends; other methods need nothing beyond the base class.
void TunnelMeasControllerC::OnActiveControllerClosed(long lCtrlId, long lExitCode)
{
    CV::MeasControllerC::OnActiveControllerClosed(lCtrlId, lExitCode);
    if (ActiveMethod() != METHOD_StakeFace)
    {
        return;
    }
    StakeModelC* poFaceModel = FaceModel();
    if (poFaceModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    if (lCtrlId == CTL_ID_EXTRAS)
    {
        switch (lExitCode)
        {
        case EXTRAS_CheckJumboPosition:
            // A measurement under way is stopped so that the distance for the jumbo check is a new
            // one.
            if (GetState() == MS_Running || GetState() == MS_UntilFinish)
            {
                StopMeasurement();
            }
            if (!StartDist())
            {
                UTL_ASSERT_TEXT("StartDist()");
            }
            return;
        case EXTRAS_AutomaticFace:
            if (poFaceModel->GetBool(ITEM_OrientationCheck))
            {
                m_poIterationData->m_oOrientationTimer.Stop();
            }
            return;
        // This exit is where a run begins or resumes. The controller does not set ITEM_RunOn
        // itself: it finds the flag already set in the model, and without it nothing happens.
        case CV::CMD_ID_DO_NOTHING:
            if (!poFaceModel->GetBool(ITEM_RunOn))
            {
                return;
            }
            if (poFaceModel->GetBool(ITEM_OrientationCheck))
            {
                // The period is held in minutes: 30 becomes 1800000 milliseconds before it is
                // turned into ticks.
                const unsigned long ulTicks = TimerTicks(poFaceModel->GetLong(ITEM_OrientationPeriod) * 60000);
                m_poIterationData->m_oOrientationTimer.Start(ulTicks, ulTicks);
            }
            SetTitleToken(TOK_TitleRunOn);
            // A new run registers the error handler and begins at the first hole. A paused one
            // still has its handler and goes on from the current hole, or from the next if that
            // one is done.
            if (!poFaceModel->GetBool(ITEM_Paused))
            {
                SetErrorHandlerOn(true);
                StartStakeFaceAuto(IP_First);
            }
            else if (!StartStakeFaceAuto(IP_Current))
            {
                UTL_ASSERT_TEXT("StartStakeFaceAuto(IP_Current)");
            }
            return;
        default: return;
        }
    }
    if (lCtrlId != CVN_CTRL_CHECK_ORIENTATION)
    {
        return;
    }
    // Both flags must be cleared before the run is resumed. With the pending flag still set,
    // StartStakeFaceAuto would open the check again instead of staking.
    m_poIterationData->m_bOrientationPending = false;
    m_poIterationData->m_bOrientationActive = false;
    UpdateFunctionKeys();
    // Going on resumes the run, going back ends it without a question. After another exit code the
    // run stays paused until the user resumes it.
    if (lExitCode == EXIT_Continue && IsRunOn() && IsPaused() && !StartStakeFaceAuto(IP_Current))
    {
        UTL_ASSERT_TEXT("StartStakeFaceAuto(IP_Current)");
    }
    if (lExitCode == EXIT_Back && IsRunOn() && !StopStakeFaceAuto(false, false))
    {
        UTL_ASSERT_TEXT("StopStakeFaceAuto(false,false)");
    }
}

// Decides whether the screen may close. While a run or an iteration is active the request only
// stops that work and false is returned, even if the user declines to stop the run, so leaving
// takes a further request.
bool TunnelMeasControllerC::OnControllerEvent(bool bCloseRequest)
{
    const bool bMayClose = CV::MeasControllerC::OnControllerEvent(bCloseRequest);
    const long lMethod = ActiveMethod();
    if (lMethod == METHOD_StakeFace || lMethod == METHOD_StakeProfile)
    {
        if (lMethod == METHOD_StakeFace && IsRunOn())
        {
            StopStakeFaceAuto(false, true);
            return false;
        }
        if (m_poIterationData->m_bIterating)
        {
            StopStakeoutPointIteration();
            EndPointIteration(false);
            return false;
        }
    }
    if (lMethod != METHOD_StakeFace)
    {
        return bMayClose;
    }
    StakeModelC* poFaceModel = FaceModel();
    if (poFaceModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return bMayClose;
    }
    // A requested jumbo check holds back one close request. The request is cleared at the same
    // time, so the next one is let through.
    if (bMayClose && bCloseRequest && poFaceModel->IsJumboCheckRequested())
    {
        poFaceModel->SetJumboCheckRequested(false);
        return false;
    }
    return bMayClose;
}

// The handler is registered by address and has to be taken out again before this object goes. It
// stays in place during a pause and is removed when the run ends.
void TunnelMeasControllerC::SetErrorHandlerOn(bool bOn)
{
    m_bErrorHandlerOn = bOn;
    SetMeasErrorHandler(bOn ? &m_oErrorHandler : nullptr);
}

void TunnelMeasControllerC::RefreshPage(long lPageId)
{
    if (GUI::BaseDialogC* poDlg = GetDialogForPage(lPageId))
    {
        poDlg->UpdateCtrls();
    }
    else
    {
        UTL_ASSERT_TEXT("poDlg");
    }
}

void TunnelMeasControllerC::SetTitleToken(unsigned long ulToken)
{
    // Without a tabbed dialog there is no title to change, and the call passes silently.
    if (GUI::TabbedDialogC* poTabbed = GetTabbedDialog())
    {
        poTabbed->SetTitle(StringC(ODM::DbApplicationC::AT_Corvane, ulToken));
    }
}
} // namespace CVN
