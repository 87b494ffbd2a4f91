#pragma once
#include "TPI/MeasDataC.h"

#include <cstdint>
#include <optional>

namespace TPI
{
// The motorised total station the host simulates, with the world it looks at: a prism
// (pole foot at a grid position, the reflector above it) that may move, and for
// reflectorless sights a level ground. It is exact: no noise and no corrections. Its set-up
// and measurement configuration are InstrumentSetupC's and MeasConfigC's. One instrument
// serves a run; Reset gives the state of a new run: no set-up, no prism, prism EDM in
// standard mode, target lock on, laser off.
class SimulatedInstrumentC
{
public:
    // What the world makes fail once, the next time it is asked.
    enum FailureE
    {
        FAIL_Distance = 0,
        FAIL_Store = 1,
        FAIL_Position = 2
    };
    struct PointS
    {
        double dEast;
        double dNorth;
        double dHeight;
    };

    // Angle-only records come this often while tracking; distance records at the rate of
    // the tracking mode.
    static constexpr int64_t ANGLE_INTERVAL_MS = 100;
    static constexpr int64_t TRACKING_DISTANCE_MS = 500;
    static constexpr int64_t FAST_TRACKING_DISTANCE_MS = 200;
    // A single distance takes this long.
    static constexpr int64_t SINGLE_DISTANCE_MS = 1000;
    // The telescope turns this fast (radians a second, 100 gon).
    static constexpr double TURN_SPEED = 1.5707963267948966;

    static SimulatedInstrumentC& Instance();
    // Also clears the set-up and gives the instrument its first measurement configuration.
    void Reset();

    // The prism stands with its pole foot at the point, the reflector at its height above.
    void SetPrism(const PointS& oFoot, float fReflectorHeight);
    void RemovePrism();
    bool HasPrism() const { return m_oPrism.has_value(); }
    // Walks the pole foot in a straight line to the point, arriving after the duration.
    void MovePrism(const PointS& oTo, int64_t llNowMs, int64_t llDurationMs);
    // Where the pole foot stands at that time; empty without a prism.
    std::optional<PointS> GetPrismFoot(int64_t llNowMs) const;
    float GetPrismReflectorHeight() const { return m_fPrismReflectorHeight; }

    void SetGround(double dHeight) { m_oGround = dHeight; }
    const std::optional<double>& GetGround() const { return m_oGround; }

    void FailNext(FailureE eFailure) { m_abFailNext[eFailure] = true; }
    // True once after FailNext of that failure.
    bool TakeFailure(FailureE eFailure);

    double GetHz() const { return m_dHz; }
    double GetV() const { return m_dV; }
    void SetDirection(double dHz, double dV);
    // How long turning from where the telescope points to the direction takes.
    int64_t GetTurnDuration(double dHz, double dV) const;
    bool IsTargetLock() const { return m_bTargetLock; }
    void SetTargetLock(bool bLock) { m_bTargetLock = bLock; }
    bool IsLaserOn() const { return m_bLaser; }
    void SetLaser(bool bOn) { m_bLaser = bOn; }
    // Instrument capabilities: 2 the distance keys, CAP_LaserPointerFirst to
    // CAP_LaserPointerLast the laser pointer.
    bool HasCapability(unsigned long ulCapability) const;
    // The state of the measurement that drives the instrument (1 idle, 2 or 3 measuring).
    void SetMeasurementState(int nState) { m_nMeasurementState = nState; }
    int GetMeasurementState() const { return m_nMeasurementState; }
    void SetTargetOffsets(double dCross, double dLength, double dHeight);
    const double* GetTargetOffsets() const { return m_adTargetOffsets; }

    // Measures now: with target lock and a prism the telescope first turns onto the
    // prism. With bDistance the EDM measures: a prism in the sight (or under lock), else
    // for reflectorless sights the ground; empty when it finds no target. Without
    // bDistance the record brings the angles with the last distance. Empty without a
    // set-up.
    std::optional<MeasDataC> Measure(bool bDistance, int nMeasuringMode, int64_t llNowMs);

    // The record of a sight from the set-up to a target point (the reflector centre),
    // with the reflector height and target offsets it is recorded with; the exact
    // inverse of what a survey model computes from it.
    static MeasDataC Observe(const PointS& oStation, double dInstrumentHeight, double dOrientation,
                             const PointS& oTarget, float fReflectorHeight, const double adOffsets[3]);
    static constexpr unsigned long CAP_DistanceKeys = 2;

private:
    SimulatedInstrumentC() = default;
    std::optional<double> PrismDistance(const PointS& oStation, double dStationAxis, int64_t llNowMs);
    std::optional<double> GroundDistance(double dStationAxis) const;
    void AimAtPrism(int64_t llNowMs);

    std::optional<PointS> m_oPrism;
    float m_fPrismReflectorHeight = 0.0F;
    std::optional<PointS> m_oPrismTarget;
    int64_t m_llMoveStart = 0;
    int64_t m_llMoveDuration = 0;
    std::optional<double> m_oGround;
    bool m_abFailNext[3] = {false, false, false};
    double m_dHz = 0.0;
    double m_dV = 1.5707963267948966;
    bool m_bTargetLock = true;
    bool m_bLaser = false;
    double m_adTargetOffsets[3] = {0.0, 0.0, 0.0};
    std::optional<double> m_oLastDistance;
    int m_nMeasurementState = 1;
};
} // namespace TPI
