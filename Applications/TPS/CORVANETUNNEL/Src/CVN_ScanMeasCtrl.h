#pragma once
#include "CVN_MeasPointsIterator.h"
#include "CVN_TunnelMeasController.h"
#include "KRT/ChainageC.h"
#include "OBS/MemberCommandC.h"

namespace CVN
{
class ScanModelC;
class AngularSectorC;

// The measuring controller of the profile scan (552): F1 starts a run over the profiles
// between the back and the forward chainage, each planned from the design section and
// measured target by target, a point taken when its chainage lies within the chainage
// limit of its profile, else aimed at again on the surface it hit; F2 pauses and resumes,
// F3 skips a target, F4 measures by hand, F5 goes on to the next profile, F1 stops after
// asking. The scan model's state word drives the keys; its scan notifier ends a run.
class ScanMeasCtrlC : public TunnelMeasControllerC
{
public:
    static constexpr long CVN_CTRL_POSIT_VERTICAL = 2103;
    static constexpr long CVN_CTRL_TEMP_INTERVAL = 2104;
    static constexpr long CVN_CTRL_SCANNING_INSTRUMENT = 2106;
    // The argument of SCANEV_Stopped when the job refused a point of the run.
    static constexpr long STOP_JobRefused = 1;

    ScanMeasCtrlC();
    ~ScanMeasCtrlC() override;

    // The area limit whose line has the focus on the scan-area page is the one the next
    // distance measurement gives; then it measures.
    void MeasureScanAreaLimit();

    void UpdateFunctionKeys() override;
    void PositionTelescope(double dHz, double dV) override;
    void OnControllerActivated() override;
    // Points still in the buffer go to the job before the screen goes.
    void OnControllerDeactivated(long lExitCode) override;
    bool OnControllerEvent(bool bCloseRequest) override;
    void OnF1Pressed() override;
    void OnF2Pressed() override;
    void OnF3Pressed() override;
    void OnF4Pressed() override;
    void OnF5Pressed() override;
    // The temporary interval's dialog, made once and shown again.
    void OnShiftF4Pressed() override;
    void OnActiveControllerClosed(long lCtrlId, long lExitCode) override;
    void SetMeasFunctionKeys(int nState) override;
    bool StoreMeasurement() override;
    // A point averaging that starts after a store takes the screen: the run waits for it.
    void ExecuteWithMessages() override;
    void OnMeasurementDone(int nResult) override;
    // A run paused or asked to stop while the telescope turned takes no distance where it
    // stands: the run would drop it, and going on aims at the target again.
    bool OnMeasurementQuery(bool bStop) override;
    void OnPositioningFinished(int nResult) override;
    // A distance running while a limit point is awaited stops once the telescope is
    // positioned: the limit is the point it stands on.
    void OnMeasurementEvent(long lEvent, long lParameter) override;

    // The scan's state word changed (the state notifier) and a scan event (the scan notifier).
    void OnStateChanged(long lEventId, long lState);
    void OnScanChanged(long lEventId, long lArgument);
    // A vertical profile plane chosen in the configuration: the defined chainage is the
    // profile's being scanned again.
    void OnConfigurationChanged(long lEventId, long lArgument);

    // The scan definition is complete: a scan chainage, both limits or none, and the
    // interval of each side a limit lies on; otherwise says what is missing.
    bool CheckScanDefinition();
    // The design cannot give the targets: no section at the profile, or a vertical profile
    // plane without both limits.
    bool IsFreeScanRequired();
    // The targets of the instrument's profile from the design section: the sectors'
    // boundaries, then steps along the profile at the scan interval.
    bool CreateStationProfileFromXSection();
    // The profile after the current one; false when the scan has none left.
    bool ComputeNextScanChainage(KRT::ChainageC& oNext);
    bool AdvanceScanChainage();
    // The next target of the list, moving on to the next profile at the list's end.
    bool ComputeNextTarget(double& dHz, double& dV);
    // Aims at the current target again while a correction is pending, else at the next one
    // the instrument can sight; without one the scan is complete. A free run steps on from
    // the telescope's zenith, or measures there again with bRepeat.
    void GoToNextTarget(bool bRepeat);
    // The measured point lies on the target's profile; otherwise the next try aims at the
    // surface it hit, and at the try limit the surveyor chooses.
    bool CheckTargetReached();

    // Angular step for a spacing at a distance (radians).
    static double ComputeAngleStep(double dDistance, double dSpacing);
    // The sector that holds a zenith reading, or the active one nearest below it (bNearest).
    bool FindAngularLimit(double dV, AngularSectorC& oSector, bool& bNearest);
    // True when the target may not be measured: in the zenith gap (unless ignored) or
    // outside the active sectors of a scan within angular limits. dV gets its zenith.
    bool IsTargetOutsideLimits(double dX, double dY, double dCentreX, double dCentreY, double& dV, bool bIgnoreGap);
    // The spacing of points in force for a direction (metres).
    double GetScanInterval(double dV);
    // The instrument can sight the zenith reading: not in its base's band, not in the gap.
    bool IsZenithMeasurable(double dV);
    // A zenith reading in the gap moves to its face-II edge.
    bool ClampZenithOutOfGap(double& dV);
    // The point at a spacing from a point along the target list's polyline.
    bool FindNextTargetOnProfile(double dSpacing, const ScanProfilePointC& oFrom, ScanProfilePointC& oTarget);
    // The free run without a design: the telescope on the profile's bearing, stepping down
    // the zenith readings from the first measurable one at the angle the spacing needs at
    // the last distance, over the sectors of a scan within angular limits.
    bool ComputeFirstFreeTarget(double& dHz, double& dV);
    // The next target below the telescope's zenith reading.
    bool ComputeNextFreeTarget(double dTelescope, double& dHz, double& dV);
    bool ComputeNextFreeZenith(double dV, const AngularSectorC& oSector, double& dNext);
    // True when the zenith may be measured as it is; otherwise a reading proposed instead
    // (dProposedV, with its Hz), when there is one.
    bool CheckFreeTarget(double dV, double& dProposedHz, double& dProposedV);
    // The targets of a profile without a design for the scanning instrument: a circle of
    // 10 m round the instrument, as far as its base and the sectors let it see.
    bool CreateStationProfileCircle();
    // The telescope turned to a free run's first target before the run starts (controller
    // 2103), the keys F1 to F5 off until it closes; false when a held or stopping scan
    // keeps the telescope where it is.
    bool StartVerticalPositioning(double dHz, double dV);
    // The next profile scanned in one run by the scanning instrument (controller 2106).
    bool StartProfileScanningKS();
    // Its profile done (CONT): the points go to the job and the next profile follows,
    // or the scan is complete; any other end asks whether to stop.
    void OnScanningInstrumentClosed(long lExitCode);
    // Without a design the stored point becomes a target of the profile's later runs; one
    // measured by hand during such a run after the surveyor agrees (7015). A point already
    // in the job (not buffered) of a tilted profile's first sweep is marked as well.
    void JoinTargetList(double dSlopeDistance, bool bInJob);
    // Without a design a tilted profile's first sweep at the station only finds the targets
    // of the profile measured next at the scan chainage: the point just stored is marked so
    // that it stays out of the measured profiles.
    void MarkFirstSweepPoint();
    // The point just measured joins the scan buffer with its set-out results.
    bool BufferMeasuredPoint();
    // The buffer goes into the job in one transaction: every point or none. A failure is
    // reported and pauses a running scan; the buffer stays for the next try.
    bool StoreBufferedPoints();
    // Reflectorless always; tracking while the instrument allows it for a scan of kind 1 or 2.
    void ConfigureEdm();

    const ScanProfilePointC& GetCurrentTarget() const { return m_oCurrentTarget; }
    short GetTargetMeasCount() const { return m_nTargetMeasCount; }
    bool IsRepeatTarget() const { return m_bRepeatTarget; }

private:
    static ScanModelC* GetScanModel();
    // The horizontal reading along the profile's bearing (315).
    static bool ProfileHz(double& dHz);
    bool TakeFreeTarget(double dV, double& dHz, double& dOutV);
    // The zenith the instrument measures where the telescope points; false without one
    // (a disconnected instrument).
    static bool ReadTelescopeZenith(double& dV);
    long GetTaskKind() const;
    void AttachObservers();
    void UpdateGeneralPageKey(const ScanModelC& oModel);
    // The measurement job's commit level for runs of kind 1 and 2; false without a job or
    // when the job refuses it (reported, in the error box with bShowUser).
    bool SetSecurityLevel(const wchar_t* pszLevel, bool bShowUser) const;
    void OnMeasurementFinished(int nStatus);
    // Stores the point a run measured; false when the job refused it, which ends the run.
    bool StoreScannedPoint();
    // bJobRefused: the run ends because the job refused a point (the box has been shown).
    void EndScan(long lCode, bool bJobRefused);
    // A profile is with the scanning instrument (controller 2106).
    bool IsInstrumentScanning() const;
    // F1 to F5 off while the telescope turns for the free run (controller 2103); the key
    // update gives them back once it has closed.
    void DisableRunKeys();
    // The SHIFT keys that open other screens.
    void EnableOtherScreenKeys(bool bEnable);
    // The run goes on: the scanning instrument with the profile it stands on, else the
    // target under way.
    void ResumeScan();
    // The set-out values of the position the survey model measured last.
    bool RecomputeAtMeasuredPoint();

    OBS::MemberCommandC<ScanMeasCtrlC> m_oStateObserver;
    OBS::MemberCommandC<ScanMeasCtrlC> m_oScanObserver;
    OBS::MemberCommandC<ScanMeasCtrlC> m_oConfigObserver;
    ScanProfilePointC m_oCurrentTarget;
    bool m_bTempTarget = false;
    bool m_bRepeatTarget = false;
    bool m_bTrackingAllowed = false;
    short m_nTargetMeasCount = 0;
    bool m_bChildClosing = false;
    // A store under way: the pause a failed store sets must not store again.
    bool m_bStoring = false;
    // What the measurement of the last positioning brought, for its end.
    int m_nLastMeasurement = MD_NoTarget;
};
} // namespace CVN
