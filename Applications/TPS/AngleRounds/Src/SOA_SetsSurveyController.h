#pragma once
#include "GUI/TimerC.h"
#include "OBS/MemberCommandC.h"
#include "SOA_CommonSurveyController.h"
#include "SOA_MeasErrorHandler.h"

namespace GUI
{
class MessageDialogC;
}

namespace SOA
{
// Measures the sets: every target of every set in the order of the measuring method,
// measured again by the remeasure setting when a measurement fails, a new set after the
// last observation of one, and in timer mode a wait for the next set's start.
class SetsSurveyControllerC : public CommonSurveyControllerC
{
public:
    // Texts of the application.
    static constexpr unsigned long TXT_Title = 70;
    static constexpr unsigned long TXT_Skip = 71;
    static constexpr unsigned long TXT_End = 72;
    static constexpr unsigned long TXT_NoSetMeasured = 63;
    static constexpr unsigned long TXT_Waiting = 107;
    // Common texts of the pause key.
    static constexpr unsigned long TXT_Pause = 6980;
    static constexpr unsigned long TXT_Continue = 10156;
    static constexpr long MSG_NoSetMeasured = 5908;
    static constexpr long MSG_Waiting = 5928;
    // The period of the timer while the next start lies ahead, and once it is due.
    static constexpr long WAIT_PERIOD_MS = 2000;
    static constexpr long DUE_PERIOD_MS = 4000;

    explicit SetsSurveyControllerC(SetsModelC* poSetsModel);
    ~SetsSurveyControllerC() override;

    void OnControllerActivated() override;
    void OnActiveControllerClosed(long lCtrlId, long lExitCode) override;
    void OnTargetPointMeasFinished(int nResult) override;
    void SetMeasFunctionKeys(int nState) override;
    void OnSensorRecord(long lEvent) override;

    void OnF4Pressed() override;
    void OnF5Pressed() override;
    void OnShiftF4Pressed() override;
    void OnShiftF5Pressed() override;

    SoaMeasErrorHandlerC& GetErrorHandler() { return m_oErrorHandler; }
    bool IsWaitingForTimer() const { return m_bWaitForMonitTimer; }

protected:
    void OnActivate() override;
    void CompleteSet() override;
    void UpdateTitle() override;
    bool IsAbortSetAllowed() override;

private:
    // The title of a set and target: "Set n/m  Target i/k".
    void ShowTitle(unsigned short unSetNumber, unsigned short unTargetNumber);
    void OnTimer(long lEventId, long lArgument);
    // Starts the wait for the next start: the timer runs, the message is shown; the
    // message's result (32: the surveyor ended the wait).
    long WaitForStart(long lPeriodMs);
    long ShowWaitMessage();
    void StopTimer();
    static void LogWaitingTime(double dRemainingDays);
    // The start of the next set in timer mode.
    double NextStart(bool bFirstWait) const;
    void RecordNotMeasured();
    void SetReadyKeys();
    void SetPauseKeys(bool bPaused);
    void ShowNoSetMeasured() const;

    bool m_bWaitForMonitTimer = false;
    bool m_bFirstWait = false;
    GUI::TimerC m_oMonitTimer;
    OBS::MemberCommandC<SetsSurveyControllerC> m_oTimerCallback;
    GUI::MessageDialogC* m_poMsg5928Dlg = nullptr;
    SoaMeasErrorHandlerC m_oErrorHandler;
    bool m_bResume = false;
};
} // namespace SOA
