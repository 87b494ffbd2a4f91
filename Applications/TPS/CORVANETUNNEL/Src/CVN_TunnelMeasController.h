#pragma once
#include "CVN_MeasErrorHandler.h"
#include "CV_MeasController.h"

namespace CVN
{
struct PointIterationDataC;
class ShotDiagramPointC;
class StakeModelC;

// The measuring controller of the tunnel stake-out and check: the road's total-station
// controller with the tunnel pages and map, the keys by method and by the state of the
// automatic face run, and SHIFT F3 as the tunnel's point iteration: the telescope turned
// onto the design point, a reflectorless distance measured, the design point corrected
// and aimed at again until the measured point lies within the positioning tolerance or
// the surveyor stops at the iteration limit. For the face stake-out (51) it walks the
// flagged points of the drilling pattern once, each stored under its own id, waits between
// them, pauses for the periodic orientation check and ends after the last. The scan's and
// the face's controllers derive from it: the order of its virtual operations is an
// interface between libraries.
class TunnelMeasControllerC : public CV::MeasControllerC
{
public:
    enum IterationPointT : int
    {
        IP_First = 0,
        IP_Next = 1,
        IP_Previous = 2,
        IP_Current = 3
    };
    static constexpr long CVN_CTRL_CHECK_ORIENTATION = 2105;

    TunnelMeasControllerC();
    ~TunnelMeasControllerC() override;
    TunnelMeasControllerC(const TunnelMeasControllerC&) = delete;
    TunnelMeasControllerC& operator=(const TunnelMeasControllerC&) = delete;

    // Stake: general, offsets, stake, info; check: general (scan area for 552), offsets, info.
    void GetPageInfo(short nIndex, long& lPageId, StringC& strTitle) override;
    GUI::BaseDialogC* CreatePageDialog(long lPageId) override;
    GUI::ControllerC* CreateMapController() override;
    // 5100 (the profile plane changed) lets the method compute its design again.
    void OnConfigNotify(long lCode, long lParameter) override;
    // 10131 scan, 10132 check, 10133 profile stake-out, 10134 face stake-out.
    long GetSubApplicationId() override;
    // A stake definition changed to or from a step along the profile changes F4.
    void OnSetoutModelChanged(long lCode, long lParameter) override;

    virtual void UpdateFunctionKeys();
    // Turns the telescope (radians) and measures a distance there; OnPositioningFinished hears.
    virtual void PositionTelescope(double dHz, double dV);
    virtual void OnContinueTimer();
    virtual void OnOrientationTimer();

    void OnActiveControllerClosed(long lCtrlId, long lExitCode) override;
    void OnControllerActivated() override;
    void OnControllerDeactivated(long lExitCode) override;
    bool OnControllerEvent(bool bCloseRequest) override;
    void OnF1Pressed() override;
    void OnF2Pressed() override;
    void OnF4Pressed() override;
    void OnF5Pressed() override;
    void OnShiftF3Pressed() override;

    void SetMeasFunctionKeys(int nState) override;
    void OnMeasurementDone(int) override {}
    void OnPositioningFinished(int nResult) override;

    bool StartStakeoutPointIteration(const bool& bInit);
    bool StopStakeoutPointIteration();
    // True when the run went on: a point's iteration started, the orientation check opened,
    // or, going on from the last flagged point done, the run ended.
    bool StartStakeFaceAuto(IterationPointT eIterationPoint);
    // Stores the point a run (the face's, a scan's) measured; false only when the job
    // refused it, the error box having said why.
    bool StoreRunPoint();
    bool StopStakeFaceAuto(const bool& bPause, const bool& bAsk);
    void InitPointIteration();
    void EndPointIteration(const bool& bSuccess);
    bool CheckIterationPosition(bool& bStop);
    static bool ComputeDefinedPointAngles(double& dHz, double& dV);
    static double Distance3D(double dX1, double dY1, double dZ1, double dX2, double dY2, double dZ2);

    const PointIterationDataC& GetIterationData() const { return *m_poIterationData; }
    bool IsErrorHandlerOn() const { return m_bErrorHandlerOn; }

private:
    void OnContinueTick(long, long) { OnContinueTimer(); }
    void OnOrientationTick(long, long) { OnOrientationTimer(); }
    // The face model while the face stake-out (51) is active; null otherwise.
    static StakeModelC* FaceModel();
    static bool IsRunOn();
    static bool IsPaused();
    // The hole becomes the point to stake, and its id the id to store it under.
    void MakeHoleCurrent(StakeModelC& oFaceModel, const ShotDiagramPointC& oHole);
    void StepProfileValue();
    void SetErrorHandlerOn(bool bOn);
    bool OpenOrientationCheck();
    void RefreshPage(long lPageId);
    void SetTitleToken(unsigned long ulToken);

    PointIterationDataC* m_poIterationData;
    MeasErrorHandlerC m_oErrorHandler;
    bool m_bErrorHandlerOn = false;
    // Whether the keys show the profile step (F4) as UpdateFunctionKeys set them.
    bool m_bStepKeyShown = false;
};
} // namespace CVN
