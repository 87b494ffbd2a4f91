/*
 * Steers the survey page through a series of sets and decides after each measurement whether to go
 * on, try again, pause or close. MeasureNextTarget starts an observation, its outcome comes back
 * through OnTargetPointMeasFinished, and CompleteSet adds the next set or closes the controller.
 * In timer mode OnActivate and CompleteSet sit inside a message while OnTimer compares the clock
 * with the next start and closes that message when it is due; m_bWaitForMonitTimer and
 * m_poMsg5928Dlg link the two sides. The label of F5 doubles as the paused state, so the key
 * definitions are part of the control flow.
 */
#include "SOA_SetsSurveyController.h"

#include "GUI/AppC.h"
#include "GUI/DateTime.h"
#include "GUI/MessageDialogC.h"
#include "SOA_ConfigModel.h"
#include "SOA_SetsModel.h"
#include "SOA_SurveyDialog.h"
#include "SOA_SurveyPageDialog.h"
#include "TBL/MeasErrorHandlerC.h"
#include "TPI/OrlaCoreFacade.h"
#include "UTL/Report.h"

#include <cstdint>

namespace SOA
{
namespace
{
constexpr long HELP_SetsSurvey = 417;
constexpr long KIND_Information = 1;
constexpr long KIND_Question = 2;

StringC Number(unsigned short unValue)
{
    return StringC::Format(L"%u", static_cast<unsigned>(unValue));
}

// The low-visibility mode tried on the second automatic attempt.
int SwitchedLowVisMode(int nMode)
{
    switch (nMode)
    {
    case 0:
        return 1;
    // Both non-zero modes named here fall back to 0, and any other value stays as it is, so for
    // such a target the second attempt repeats the first unchanged.
    case 1:
    case 2:
        return 0;
    default:
        return nMode;
    }
}
} // namespace

SetsSurveyControllerC::SetsSurveyControllerC(SetsModelC* poSetsModel)
    : CommonSurveyControllerC(poSetsModel), m_oTimerCallback(this, &SetsSurveyControllerC::OnTimer),
      m_oErrorHandler(this, APPL_TYPE)
{
    SetMeasErrorHandler(&m_oErrorHandler);
}

SetsSurveyControllerC::~SetsSurveyControllerC()
{
    StopTimer();
    // The base class holds a pointer to m_oErrorHandler, a member that is destroyed before the
    // base destructor runs, so the pointer is cleared first.
    SetMeasErrorHandler(nullptr);
}

void SetsSurveyControllerC::OnControllerActivated()
{
    SetTitle(StringC());
    SetsModelC* poSetsModel = GetSetsModel();
    if (poSetsModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // Remeasuring all sets works on the sets already there; otherwise a set is added now, which is
    // why the set count used for the first timer wait already includes it.
    if (!poSetsModel->GetRemeasureAllSets() && !poSetsModel->AddSet())
    {
        UTL_ASSERT_TEXT("poSetsModel->AddSet()");
    }
    m_oErrorHandler.SetTimeOut(poSetsModel->GetTimeOut());
    m_oErrorHandler.SetStopFor(poSetsModel->GetStopFor());
    CommonSurveyControllerC::OnControllerActivated();
}

void SetsSurveyControllerC::OnActivate()
{
    UTL_LOG(UTL::LOG_Debug, "\t\tSetsSurveyControllerC::OnActivate\n");
    if (SurveyPageDialogC* poPage = GetSurveyPage())
    {
        poPage->SetHelpId(HELP_SetsSurvey);
    }
    SetsModelC* poSetsModel = GetSetsModel();
    if (poSetsModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    if (poSetsModel->GetTimerMonitor())
    {
        const double dNow = GUI::CurrentDate();
        const ConfigModelC* poConfig = poSetsModel->GetConfigModel();
        // Dates count in days, so an interval of 0.25 is six hours; with two intervals skipped the
        // first set starts half a day after m_dTimerStart.
        const double dNextStart =
            poConfig->m_dTimerStart + poSetsModel->GetTimerIntervalsSkipped() * poConfig->m_dTimerInterval;
        if (dNow < dNextStart)
        {
            LogWaitingTime(dNextStart - dNow);
            // Tells OnTimer that the set waited for is already in the model, so NextStart takes
            // one interval off.
            m_bFirstWait = true;
            // The page is headed by the set waited for, as while it is measured.
            UpdateTitle();
            // Returns only when the surveyor ends the wait or OnTimer closes the message. On
            // BTN_No the controller closes and neither the base activation nor a measurement
            // follows.
            if (WaitForStart(WAIT_PERIOD_MS) == GUI::MessageDialogC::BTN_No)
            {
                if (!Close(GUI::EC_KEY_CONT))
                {
                    UTL_ASSERT_TEXT("Close(EC_KEY_CONT)");
                }
                return;
            }
            if (m_bWaitForMonitTimer)
            {
                UTL_ASSERT_TEXT("!m_bWaitForMonitTimer");
            }
            m_bFirstWait = false;
        }
        else
        {
            UTL_LOG(UTL::LOG_Debug, "\t\tLet's go, start measure!\n");
        }
    }
    CommonSurveyControllerC::OnActivate();
    MeasureNextTarget();
}

double SetsSurveyControllerC::NextStart(bool bFirstWait) const
{
    const SetsModelC* poSetsModel = GetSetsModel();
    const ConfigModelC* poConfig = poSetsModel->GetConfigModel();
    // One interval per set since the timer start plus those skipped. With one set added, none
    // before and none skipped this is 1: the first wait takes it down to 0 and starts at
    // m_dTimerStart, and after that set the next start lies one interval later. The first wait
    // needs a sum of at least 1, since 0 - 1 would wrap to 65535.
    auto unIntervals = static_cast<uint16_t>(poSetsModel->GetSetCount() + poSetsModel->GetTimerIntervalsSkipped() -
                                             poSetsModel->GetSetsAtTimerStart());
    if (bFirstWait)
    {
        unIntervals = static_cast<uint16_t>(unIntervals - 1);
    }
    return poConfig->m_dTimerStart + unIntervals * poConfig->m_dTimerInterval;
}

void SetsSurveyControllerC::LogWaitingTime(double dRemainingDays)
{
    // Each cast truncates and the next unit is taken from the remainder: 0.053 days is 1.272
    // hours, leaving 16.32 minutes, leaving 19.2 seconds, logged as 1:16:19.
    const auto nHours = static_cast<int16_t>(dRemainingDays * 24.0);
    const double dAfterHours = dRemainingDays - nHours / 24.0;
    const auto nMinutes = static_cast<int16_t>(dAfterHours * 60.0 * 24.0);
    const auto nSeconds = static_cast<int16_t>((dAfterHours - nMinutes / 1440.0) * 60.0 * 60.0 * 24.0);
    UTL_LOG(UTL::LOG_Debug, "\t\tWaiting for measure next set %d:%02d:%02d [h:min:sec]\n", nHours, nMinutes, nSeconds);
}

long SetsSurveyControllerC::WaitForStart(long lPeriodMs)
{
    const auto ulTicks = static_cast<unsigned long>(lPeriodMs / GUI::TimerC::TickLength);
    m_oMonitTimer.GetSubject().Attach(&m_oTimerCallback);
    m_oMonitTimer.Start(ulTicks, ulTicks);
    // Has to be set before the message runs, because OnTimer takes an event without this flag as
    // an error and stops the timer.
    m_bWaitForMonitTimer = true;
    return ShowWaitMessage();
}

long SetsSurveyControllerC::ShowWaitMessage()
{
    GUI::MessageDialogC oMessage;
    oMessage.SetMessageId(KIND_Question, MSG_Waiting);
    oMessage.SetText(StringC(APPL_TYPE, TXT_Waiting));
    oMessage.SetButtons(GUI::MessageDialogC::BTN_No);
    // The dialog lives on this stack frame, so OnTimer may reach it only while Run is active; the
    // pointer is cleared as soon as Run returns.
    m_poMsg5928Dlg = &oMessage;
    const long lResult = oMessage.Run();
    m_poMsg5928Dlg = nullptr;
    if (lResult != GUI::MessageDialogC::BTN_No && m_bWaitForMonitTimer)
    {
        UTL_ASSERT_TEXT("!m_bWaitForMonitTimer");
    }
    // Needed for BTN_No, where the timer is still running.
    StopTimer();
    return lResult;
}

void SetsSurveyControllerC::StopTimer()
{
    m_bWaitForMonitTimer = false;
    m_oTimerCallback.DetachAll();
    m_oMonitTimer.Stop();
}

void SetsSurveyControllerC::OnTimer(long lEventId, long)
{
    if (lEventId != m_oMonitTimer.GetEventId())
    {
        return;
    }
    UTL_LOG(UTL::LOG_Debug, "\t\tSetsSurveyControllerC::OnTimer\n");
    if (!m_bWaitForMonitTimer)
    {
        UTL_ASSERT_TEXT("false");
        StopTimer();
        return;
    }
    const SetsModelC* poSetsModel = GetSetsModel();
    if (poSetsModel == nullptr || !poSetsModel->GetTimerMonitor())
    {
        return;
    }
    const double dNow = GUI::CurrentDate();
    const double dNextStart = NextStart(m_bFirstWait);
    if (dNow < dNextStart)
    {
        LogWaitingTime(dNextStart - dNow);
        return;
    }
    UTL_LOG(UTL::LOG_Debug, "\t\tLet's go, start measure!\n");
    // Stopped before the message closes, so that ShowWaitMessage finds the flag cleared when Run
    // returns.
    StopTimer();
    if (m_poMsg5928Dlg == nullptr)
    {
        UTL_ASSERT_TEXT("0!=m_poMsg5928Dlg");
        return;
    }
    // The message offers only BTN_No, so BTN_Ok tells the waiting caller that the start has come.
    m_poMsg5928Dlg->Close(GUI::MessageDialogC::BTN_Ok);
}

void SetsSurveyControllerC::CompleteSet()
{
    UTL_LOG(UTL::LOG_Debug, "\t\tSetsSurveyControllerC::CompleteSet\n");
    SetsModelC* poSetsModel = GetSetsModel();
    if (poSetsModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    auto fnClose = [this]() {
        if (!Close(GUI::EC_KEY_CONT))
        {
            UTL_ASSERT_TEXT("Close(EC_KEY_CONT)");
        }
    };
    if (poSetsModel->GetTimerMonitor())
    {
        // The planned number of sets is reached; an incomplete one is only reported, and the
        // controller closes either way.
        if (poSetsModel->GetSetsToMeasure() == poSetsModel->GetSetCount())
        {
            unsigned short unTargetNumber = 0;
            unsigned short unSetNumber = 0;
            if (!poSetsModel->AreAllSetCompleted(unTargetNumber, unSetNumber, 1, 2))
            {
                UTL_ASSERT_TEXT("poSetsModel->AreAllSetCompleted( unTargetNumber, unSetNumber )");
            }
            fnClose();
            return;
        }
        const double dNextStart = NextStart(false);
        const double dNow = GUI::CurrentDate();
        if (poSetsModel->GetConfigModel()->m_dTimerEnd < dNow)
        {
            // The timer's end has passed: the planned number is cut to the sets present, so that
            // none remains to be measured.
            poSetsModel->SetSetsToMeasure(poSetsModel->GetSetCount());
            fnClose();
            return;
        }
        // The set waited for is the next one, from its first target.
        ShowTitle(static_cast<unsigned short>(poSetsModel->GetSetCount() + 1), 1);
        long lResult = 0;
        if (dNow < dNextStart)
        {
            LogWaitingTime(dNextStart - dNow);
            lResult = WaitForStart(WAIT_PERIOD_MS);
        }
        else
        {
            // The start is already due, yet the message still shows until the first tick after
            // four seconds, which leaves the surveyor time to end the series.
            lResult = WaitForStart(DUE_PERIOD_MS);
            UTL_LOG(UTL::LOG_Debug, "\t\tLet's go, start measure next set!\n");
        }
        if (lResult == GUI::MessageDialogC::BTN_No)
        {
            poSetsModel->SetSetsToMeasure(poSetsModel->GetSetCount());
            fnClose();
            return;
        }
        if (m_bWaitForMonitTimer)
        {
            UTL_ASSERT_TEXT("!m_bWaitForMonitTimer");
        }
    }
    // Without a further set to add the series is finished. Outside timer mode this is the only way
    // out of this method that closes the controller.
    if (!poSetsModel->AddSet())
    {
        poSetsModel->SetSetsCompleted(true);
        // The settings the targets ended with are those the group's next use starts from.
        poSetsModel->StoreTargetSettings(poSetsModel->GetPointGroup());
        fnClose();
        return;
    }
    if (poSetsModel->GetNextTarget().m_bValid)
    {
        poSetsModel->SetNextPointId(poSetsModel->GetNextTarget().m_strPointId, 0);
    }
    MeasureNextTarget();
}

void SetsSurveyControllerC::UpdateTitle()
{
    const SetsModelC* poSetsModel = GetSetsModel();
    if (poSetsModel == nullptr || !poSetsModel->GetNextTarget().m_bValid)
    {
        return;
    }
    const NextTargetS& oNext = poSetsModel->GetNextTarget();
    ShowTitle(oNext.m_unSetNumber, oNext.m_unTargetNumber);
}

void SetsSurveyControllerC::ShowTitle(unsigned short unSetNumber, unsigned short unTargetNumber)
{
    const SetsModelC* poSetsModel = GetSetsModel();
    const auto unSets = static_cast<unsigned short>(poSetsModel->GetSetsToMeasure() + (poSetsModel->GetUseLearnedAsSet() ? 1 : 0));
    SetTitle(StringC::InsertArguments(StringC(APPL_TYPE, TXT_Title),
                                      {Number(unSetNumber), Number(unSets), Number(unTargetNumber),
                                       Number(poSetsModel->GetTargetCount(TK_All))}));
}

void SetsSurveyControllerC::ShowNoSetMeasured() const
{
    TBL::MeasErrorHandlerC::ShowTimedMessage(KIND_Information, MSG_NoSetMeasured, StringC(APPL_TYPE, TXT_NoSetMeasured),
                                             TBL::MeasErrorHandlerC::TIMEOUT_None);
}

bool SetsSurveyControllerC::IsAbortSetAllowed()
{
    UTL_LOG(UTL::LOG_Debug, "\t\tSetsSurveyControllerC::IsAbortSetAllowed\n");
    const SetsModelC* poSetsModel = GetSetsModel();
    if (poSetsModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    unsigned short unTargetNumber = 0;
    unsigned short unSetNumber = 0;
    // Both outcomes lead to true; the check only tells the surveyor when no set was measured, or
    // asserts when an incomplete series names no set. Only a missing model refuses.
    if (poSetsModel->AreAllSetCompleted(unTargetNumber, unSetNumber, 1, 1))
    {
        if (poSetsModel->GetSetCount() == 0)
        {
            ShowNoSetMeasured();
        }
    }
    else if (unSetNumber == 0)
    {
        UTL_ASSERT_TEXT("false");
    }
    return true;
}

void SetsSurveyControllerC::RecordNotMeasured()
{
    // An empty measurement is entered for the target, so the series moves on instead of offering
    // the same observation again.
    GetSetsModel()->AddMeasurement(TPI::MeasDataC(), true);
    MeasureNextTarget();
}

void SetsSurveyControllerC::OnTargetPointMeasFinished(int nResult)
{
    UTL_LOG(UTL::LOG_Debug, "\t\tSetsSurveyControllerC::OnTargetPointMeasFinished( %d )\n", nResult);
    SetsModelC* poSetsModel = GetSetsModel();
    if (poSetsModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    if (nResult == TMR_Failed && TakeJobRefusal())
    {
        // The next targets would meet the same medium: the series waits, the target's
        // observation still to be measured, until the surveyor continues.
        m_bResume = false;
        SetPauseKeys(true);
        return;
    }
    if (nResult == TMR_Failed)
    {
        // A pending error controller goes first. When it closes, OnActiveControllerClosed calls
        // this method again with TMR_Failed, and then the remeasure setting below decides.
        if (GUI::ControllerC* poErrorHandler = m_oErrorHandler.TakeErrorHandlerController())
        {
            if (!AddController(CTL_ErrorHandler, poErrorHandler))
            {
                UTL_ASSERT_TEXT("AddController(CTL_ErrorHandler, poErrorHandler)");
            }
            else if (!SetActiveController(CTL_ErrorHandler, true))
            {
                UTL_ASSERT_TEXT("SetActiveController(CTL_ErrorHandler, true )");
            }
            return;
        }
        switch (poSetsModel->GetReMeasure())
        {
        case RM_Never:
            // A retry asked for in the error handler leaves the observation open, so nothing is
            // recorded.
            if (!m_oErrorHandler.IsRetry())
            {
                RecordNotMeasured();
            }
            return;
        case RM_Automatic:
            // State 0 repeats the measurement as it was, state 1 repeats it with the switched
            // low-visibility mode, and the next failure resets the state and gives up. Starting
            // from 0, an observation is thus measured up to three times before it is recorded as
            // not measured.
            switch (poSetsModel->GetAutoRemeasureState())
            {
            case 0:
                poSetsModel->SetAutoRemeasureState(1);
                MeasureNextTarget();
                return;
            case 1:
                poSetsModel->SetAutoRemeasureState(2);
                if (poSetsModel->GetNextTarget().m_bValid)
                {
                    poSetsModel->SetNextTargetLowVisMode(
                        SwitchedLowVisMode(poSetsModel->GetNextTarget().m_oMeasConfig.GetLowVisMode()));
                }
                MeasureNextTarget();
                return;
            default:
                poSetsModel->SetAutoRemeasureState(0);
                if (!m_oErrorHandler.IsRetry())
                {
                    RecordNotMeasured();
                }
                return;
            }
        default:
            // The surveyor measures the target again or skips it.
            return;
        }
    }
    if (nResult == TMR_Measured && poSetsModel->GetNextTarget().m_bValid)
    {
        poSetsModel->SetNextTargetLowVisMode(poSetsModel->GetNextTarget().m_oMeasConfig.GetLowVisMode());
    }
    // A failed result never gets here, since every branch above returns; the base class handles
    // the other outcomes.
    CommonSurveyControllerC::OnTargetPointMeasFinished(nResult);
}

void SetsSurveyControllerC::OnActiveControllerClosed(long lCtrlId, long lExitCode)
{
    if (lCtrlId == CTL_ErrorHandler)
    {
        RemoveController(CTL_ErrorHandler);
        OnTargetPointMeasFinished(TMR_Failed);
        return;
    }
    // The pause has no flag of its own: F5 showing the continue text means paused. Changing the
    // key's labels or their text class breaks this test and the one in OnF5Pressed.
    GUI::FKeyDef oF5;
    if (GetFunctionKey(GUI::FKEY_F5, oF5) && oF5.strLable == StringC(0, TXT_Continue))
    {
        // Paused: the target is measured when the surveyor continues.
        return;
    }
    CommonSurveyControllerC::OnActiveControllerClosed(lCtrlId, lExitCode);
}

void SetsSurveyControllerC::SetReadyKeys()
{
    if (TPI::OrlaCoreFacade::HasCapability(CAP_Distance))
    {
        DefineKey(GUI::FKEY_F1, 0, TXT_All);
    }
    else
    {
        ClearFunctionKey(GUI::FKEY_F1);
    }
    DefineKey(GUI::FKEY_F2, 0, TXT_Dist);
    DefineKey(GUI::FKEY_F3, 0, TXT_Rec);
    DefineKey(GUI::FKEY_F4, APPL_TYPE, TXT_Skip);
    DefineKey(GUI::FKEY_F5, 0, TXT_Pause);
    DefineKey(GUI::FKEY_SHIFT_F1, 0, TXT_Help);
    DefineKey(GUI::FKEY_SHIFT_F2, APPL_TYPE, TXT_None, false);
    ClearFunctionKey(GUI::FKEY_SHIFT_F4);
    DefineKey(GUI::FKEY_SHIFT_F5, APPL_TYPE, TXT_End);
}

void SetsSurveyControllerC::SetMeasFunctionKeys(int nState)
{
    switch (nState)
    {
    case MS_Idle:
        SetReadyKeys();
        CloseDistAvg();
        break;
    case MS_Running:
    case MS_UntilFinish:
        SetRunningKeys(nState);
        break;
    default:
        return;
    }
    if (GetActiveDialog() != nullptr)
    {
        GUI::AppC::UpdateFunctionKeys();
    }
}

void SetsSurveyControllerC::OnSensorRecord(long lEvent)
{
    CommonSurveyControllerC::OnSensorRecord(lEvent);
    if (IsPageActive(SurveyDialogC::PAGE_Survey))
    {
        GetSurveyPage()->ShowDifferences();
    }
}

void SetsSurveyControllerC::OnF4Pressed()
{
    // Cancelled before the skip, so that a running measurement cannot deliver its result to the
    // target that follows.
    CancelMeasurement();
    SetsModelC* poSetsModel = GetSetsModel();
    if (poSetsModel != nullptr && poSetsModel->SkipTarget())
    {
        MeasureNextTarget();
    }
}

void SetsSurveyControllerC::SetPauseKeys(bool bPaused)
{
    if (bPaused)
    {
        for (const unsigned short unKey :
             {GUI::FKEY_F1, GUI::FKEY_F2, GUI::FKEY_F3, GUI::FKEY_F4, GUI::FKEY_SHIFT_F1, GUI::FKEY_SHIFT_F5})
        {
            ClearFunctionKey(unKey);
        }
        DefineKey(GUI::FKEY_F5, 0, TXT_Continue);
    }
    else
    {
        SetReadyKeys();
    }
    GUI::AppC::UpdateFunctionKeys();
}

void SetsSurveyControllerC::OnF5Pressed()
{
    GUI::FKeyDef oF5;
    if (GetFunctionKey(GUI::FKEY_F5, oF5) && oF5.strLable == StringC(0, TXT_Pause))
    {
        // Read before CancelMeasurement, which ends the activity asked about; on continuing it
        // decides whether the interrupted measurement is started again through OnF1Pressed.
        m_bResume = IsMeasurementActive();
        CancelMeasurement();
        SetPauseKeys(true);
        return;
    }
    SetPauseKeys(false);
    if (m_bResume)
    {
        m_bResume = false;
        OnF1Pressed();
        return;
    }
    SetsModelC* poSetsModel = GetSetsModel();
    if (poSetsModel == nullptr || !poSetsModel->GetNextTarget().m_bValid)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    if (!poSetsModel->GetNextTarget().m_bAutoSurvey)
    {
        return;
    }
    if (SurveyPageDialogC* poPage = GetSurveyPage())
    {
        poPage->StoreCtrls();
    }
    if (!poSetsModel->RestoreMeasurementParameter())
    {
        UTL_ASSERT_TEXT("poSetsModel->RestoreMeasurementParameter()");
    }
    MeasureNextTarget();
}

void SetsSurveyControllerC::OnShiftF4Pressed()
{
    CancelMeasurement();
}

void SetsSurveyControllerC::OnShiftF5Pressed()
{
    // While a measurement runs the key only stops it; a further press ends the series.
    if (GetState() == MS_Running || GetState() == MS_UntilFinish)
    {
        StopMeasurement();
        return;
    }
    CancelMeasurement();
    SetsModelC* poSetsModel = GetSetsModel();
    if (poSetsModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // An incomplete last set is dropped and the plan cut to match: with 3 sets and the third
    // incomplete, 2 remain and 2 are planned. A lone set is kept even when incomplete, and when
    // all sets are remeasured none is deleted.
    if (poSetsModel->GetSetCount() > 1 && poSetsModel->GetFirstIncompleteTarget() != 0 &&
        !poSetsModel->GetRemeasureAllSets())
    {
        if (!poSetsModel->Delete(LIST_Set, poSetsModel->GetSetCount()))
        {
            UTL_ASSERT_TEXT("poSetsModel->Delete(LIST_Set, poSetsModel->GetSetCount())");
        }
        if (!poSetsModel->SetSetsToMeasure(poSetsModel->GetSetCount()))
        {
            UTL_ASSERT_TEXT("poSetsModel->SetSetsToMeasure(poSetsModel->GetSetCount())");
        }
        if (poSetsModel->GetSetCount() >= 1)
        {
            if (!IsAbortSetAllowed())
            {
                return;
            }
        }
        else
        {
            ShowNoSetMeasured();
        }
    }
    else
    {
        // The learned set is counted by GetSetCount but not by the plan: 4 sets with a learned one
        // give 3 to measure.
        poSetsModel->SetSetsToMeasure(
            static_cast<unsigned short>(poSetsModel->GetSetCount() - (poSetsModel->GetUseLearnedAsSet() ? 1 : 0)));
        if (!IsAbortSetAllowed())
        {
            return;
        }
    }
    if (!Close(GUI::EC_KEY_CONT))
    {
        UTL_ASSERT_TEXT("Close(EC_KEY_CONT)");
    }
}
} // namespace SOA
