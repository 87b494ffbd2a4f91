#pragma once
#include "GUI/ModelHandlerC.h"
#include "GUI/StandardDialogC.h"
#include "GUI/TimerC.h"
#include "OBS/MemberCommandC.h"

namespace GUI
{
class ComboLineCtrlC;
}

namespace REP::TPS
{
class RepTpsRefPlaneModelC;
class ScanConfiguratorC;

// The progress of a scan: points stored, still to measure and rejected, the share done,
// the time left (estimated from the points done so far, pauses not counted) and the id of
// the next point. It only shows; every second the time left moves on.
class FaceScanDialogC : public GUI::StandardDialogC, public GUI::ModelHandlerC
{
public:
    // Announcements of the model's change event the page follows.
    enum ItemE : long
    {
        ITEM_Counters = 2,
        ITEM_Paused = 3,
        ITEM_Resumed = 4,
        ITEM_Completed = 5,
        ITEM_Stopped = 6
    };
    enum CtrlIdE : long
    {
        ID_Scanned = 1,
        ID_Remaining,
        ID_Rejected,
        ID_Completed,
        ID_TimeLeft,
        ID_PointId
    };
    static constexpr unsigned long TIMER_PERIOD_MS = 1000;

    explicit FaceScanDialogC(RepTpsRefPlaneModelC* poModel);
    ~FaceScanDialogC() override;

    void OnModelChanged(long lItem);
    void OnSurveyModelChanged(long lItem);
    void OnTimer();
    void UpdateCtrls() override;

    bool IsTimerRunning() const { return m_oTimer.IsRunning(); }
    // The "h:mm:ss" of a time left in days, as the page shows it.
    static StringC FormatTimeLeft(double dLeft);

private:
    GUI::ComboLineCtrlC* AddLine(long lId, short nInputType, unsigned long ulLabel, const char* pszState);
    RepTpsRefPlaneModelC* GetTpsModel() const;
    void OnCountersChanged(ScanConfiguratorC& oConfigurator);
    void OnResumed(ScanConfiguratorC& oConfigurator);
    void SwitchOffLines(bool bOff);
    // The scanned plus rejected numbers the page shows.
    long GetShownDone() const;
    void StartTimer();
    void OnModelEvent(long lItem, long);
    void OnSurveyModelEvent(long lItem, long);
    void OnTimerEvent(long, long) { OnTimer(); }

    GUI::ComboLineCtrlC* m_poPtsScannedCtrl = nullptr;
    GUI::ComboLineCtrlC* m_poPtsRemainingCtrl = nullptr;
    GUI::ComboLineCtrlC* m_poPtsRejectedCtrl = nullptr;
    GUI::ComboLineCtrlC* m_poCompletedCtrl = nullptr;
    GUI::ComboLineCtrlC* m_poTimeLeftCtrl = nullptr;
    GUI::ComboLineCtrlC* m_poPointIdCtrl = nullptr;
    OBS::MemberCommandC<FaceScanDialogC> m_oModelObserver;
    OBS::MemberCommandC<FaceScanDialogC> m_oSurveyModelObserver;
    GUI::TimerC m_oTimer;
    OBS::MemberCommandC<FaceScanDialogC> m_oTimerObserver;
    RepTpsRefPlaneModelC* m_poModel;
    double m_dStartTime = 0.0;
    double m_dPauseStart = 0.0;
    double m_dPausedTotal = 0.0;
    double m_dEstimatedDuration = 0.0;
};
} // namespace REP::TPS
