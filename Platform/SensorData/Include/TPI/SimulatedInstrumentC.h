#pragma once
#include "TPI/MeasDataC.h"
#include "TPI/TunnelWallC.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace TPI
{
// The motorised total station the host simulates, with the world it looks at: a prism
// (pole foot at a grid position, the reflector above it) that may move, named targets that
// stand still, and for reflectorless sights a level ground. It is exact unless instrument
// errors are set: a collimation and an index error that change sign with the face, and
// reproducible noise on angles and distances. Its set-up and measurement configuration are
// InstrumentSetupC's and MeasConfigC's. One instrument serves a run; Reset gives the state
// of a new run: no set-up, no prism, no targets, exact, face 1, prism EDM in standard mode,
// target lock on, laser off.
class SimulatedInstrumentC
{
public:
    // What the world makes fail once, the next time it is asked.
    enum FailureE
    {
        FAIL_Distance = 0,
        FAIL_Store = 1,
        FAIL_Position = 2,
        // The next prism search finds nothing.
        FAIL_Aim = 3,
        // The next switch of the sub-pixel mode is refused.
        FAIL_SubPixel = 4,
        // The next setting of the instrument's clock is refused.
        FAIL_Clock = 5,
        // The next read or write of a settings object of the instrument (measurement,
        // distance-correction and search configuration, the station record) fails.
        FAIL_Facade = 6
    };
    struct PointS
    {
        double dEast;
        double dNorth;
        double dHeight;
    };

    // A target of the world: a prism on its pole, known by its id, with the additive
    // constant its reflector really has (metres): the EDM reads that much short of the
    // reflector, which only the right constant in the configuration makes good.
    struct TargetS
    {
        std::string strId;
        PointS oFoot;
        float fReflectorHeight;
        double dAddConst = 0.0;
    };
    // The instrument's errors: collimation and index error and the standard deviations of
    // an angle reading (radians) and of a distance (metres); the seed makes the noise
    // reproducible.
    struct ErrorsS
    {
        double dCollimation = 0.0;
        double dIndex = 0.0;
        double dSigmaAngle = 0.0;
        double dSigmaDistance = 0.0;
        unsigned long ulSeed = 0;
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
    // The prism search looks this far (radians, 2 gon) either side of the telescope's
    // direction, horizontally and vertically; a target outside is not found.
    static constexpr double SEARCH_FIELD = 0.031415926535897934;

    static SimulatedInstrumentC& Instance();
    // Also clears the set-up and gives the instrument its first measurement configuration.
    void Reset();

    // The prism stands with its pole foot at the point, the reflector at its height above.
    void SetPrism(const PointS& oFoot, float fReflectorHeight);
    void RemovePrism();
    bool HasPrism() const { return m_oPrism.has_value(); }
    // Where the prism's reflector is at that time (on its way when it moves); none without one.
    std::optional<PointS> GetPrismCentre(int64_t llNowMs) const { return PrismCentre(llNowMs); }
    // Walks the pole foot in a straight line to the point, arriving after the duration.
    void MovePrism(const PointS& oTo, int64_t llNowMs, int64_t llDurationMs);
    // Where the pole foot stands at that time; empty without a prism.
    std::optional<PointS> GetPrismFoot(int64_t llNowMs) const;
    float GetPrismReflectorHeight() const { return m_fPrismReflectorHeight; }

    // False when the id is taken.
    bool AddTarget(const TargetS& oTarget);
    const std::vector<TargetS>& GetTargets() const { return m_voTargets; }
    // A target placed anew: one of the same id is replaced, else it is added.
    void PlaceTarget(const TargetS& oTarget);
    // A straight rod whose tip stands on the point, leaning towards the bearing (radians,
    // clockwise from grid north) by the tilt from the vertical (radians): its reflector
    // centres, as targets of reflector height 0, at these distances from the tip.
    void PlaceRod(const PointS& oTip, double dBearing, double dTilt,
                  const std::vector<std::pair<std::string, double>>& voReflectors);
    // Turns the telescope by hand onto the target's reflector, in the face it is in; false
    // without a set-up or without a target of that id.
    bool AimAt(const std::string& strId);
    // The prism search of a measurement: the telescope turns onto the centre of the prism
    // nearest to its direction, a target inside the search field or the prism (which the
    // lock follows wherever it is); false when it finds none or FAIL_Aim was set.
    bool SearchPrism(int64_t llNowMs);
    // The target aiming of a single distance: the telescope onto the nearest reflector in
    // the search field (the machine's prism too only there); false when none is there.
    bool AimInField(int64_t llNowMs);

    void SetErrors(const ErrorsS& oErrors);
    const ErrorsS& GetErrors() const { return m_oErrors; }

    void SetGround(double dHeight) { m_oGround = dHeight; }
    const std::optional<double>& GetGround() const { return m_oGround; }
    // The tunnel wall reflectorless sights meet, with its breaks and face; null without.
    void SetWall(std::shared_ptr<TunnelWallC> spWall) { m_spWall = std::move(spWall); }
    // A flat triangle (grid metres) that reflectorless sights reach, edges included; like
    // a wall it keeps a reflectorless sight where the telescope points. False, nothing
    // added, for one whose area is below MIN_PANEL_AREA.
    using PanelT = std::array<PointS, 3>;
    static constexpr double MIN_PANEL_AREA = 1e-6;
    bool AddPanel(const PanelT& oPanel);
    void ClearPanels() { m_voPanels.clear(); }
    const std::vector<PanelT>& GetPanels() const { return m_voPanels; }
    // A disconnected instrument measures nothing; target-point measurements fail.
    void SetConnected(bool bConnected) { m_bConnected = bConnected; }
    bool IsConnected() const { return m_bConnected; }
    // What the next target-point measurement ends with: an error (its code and context)
    // for the installed error handler, or a cancel. Taken once.
    struct TargetFailureS
    {
        bool bCancel = false;
        unsigned unCode = 0;
        int nContext = 0;
    };
    void FailNextTarget(const TargetFailureS& oFailure) { m_oTargetFailure = oFailure; }
    std::optional<TargetFailureS> TakeTargetFailure();
    TunnelWallC* GetWall() const { return m_spWall.get(); }
    // What the instrument says it is: a model number (none by default), a name, whether it
    // tracks distances continuously, whether it scans and whether a scan may choose its
    // measuring mode.
    struct DescriptionS
    {
        std::optional<long> oModel;
        std::string strName = "SIM";
        bool bTracking = false;
        bool bScanner = false;
        bool bMeasModes = false;
        // The serial identity, as the instrument reports it (blanks and all); none when empty.
        std::string strInstrumentId = "SIM01";
    };
    const DescriptionS& GetDescription() const { return m_oDescription; }
    void SetDescription(const DescriptionS& oDescription) { m_oDescription = oDescription; }
    // The horizontal circle slips by the angle: every later Hz reading is off by it against
    // the set-up's orientation.
    void SetDrift(double dAngle) { m_dDrift = dAngle; }
    double GetDrift() const { return m_dDrift; }

    // The compensator: its status (1 in range) and, when it reports them, the
    // inclinations along and across the telescope (radians). In range without
    // inclinations in a new run.
    struct CompensatorS
    {
        int nStatus = 1;
        std::optional<std::pair<double, double>> oInclinations;
    };
    const CompensatorS& GetCompensator() const { return m_oCompensator; }
    void SetCompensator(const CompensatorS& oCompensator) { m_oCompensator = oCompensator; }

    // No records come for that long from then on (ms of the clock), the lock kept: a
    // tracking instrument that lags.
    void SetRecordGap(int64_t llFromMs, int64_t llDurationMs) { m_oRecordGap = {llFromMs, llFromMs + llDurationMs}; }
    bool IsInRecordGap(int64_t llNowMs) const
    {
        return llNowMs >= m_oRecordGap.first && llNowMs < m_oRecordGap.second;
    }

    // Something comes between instrument and prism from then on, for that long: the lock is
    // lost at once and the prism is out of view until the sight is clear again.
    void BlockSight(int64_t llFromMs, int64_t llDurationMs)
    {
        m_oSightBlock = {llFromMs, llFromMs + llDurationMs};
        m_bLockLost = true;
    }
    bool IsPrismInView(int64_t llNowMs) const
    {
        return m_oPrism.has_value() && (llNowMs < m_oSightBlock.first || llNowMs >= m_oSightBlock.second);
    }
    // Locked onto the prism: target lock on, the lock not lost and the prism in view.
    bool IsLocked(int64_t llNowMs) const { return m_bTargetLock && !m_bLockLost && IsPrismInView(llNowMs); }
    // The lock is taken up again; false while the prism is out of view.
    bool LockIn(int64_t llNowMs)
    {
        m_bLockLost = !IsPrismInView(llNowMs);
        return !m_bLockLost;
    }
    bool IsLockLost() const { return m_bLockLost; }
    // The sight to the prism's reflector centre in the telescope's face; empty without a
    // set-up, without a prism or while it is out of view.
    std::optional<MeasDataC> SightToPrism(int64_t llNowMs) const;
    // Turns the telescope onto a direction at once and locks onto the prism there.
    void LockOnto(double dHz, double dV)
    {
        SetDirection(dHz, dV);
        m_bLockLost = false;
    }

    void FailNext(FailureE eFailure) { m_abFailNext[eFailure] = true; }
    // True once after FailNext of that failure.
    bool TakeFailure(FailureE eFailure);
    // Whether a turn asked of the telescope fails: always without the motorisation, else
    // once after FailNext(FAIL_Position).
    bool RefusesTurn();

    double GetHz() const { return m_dHz; }
    double GetV() const { return m_dV; }
    void SetDirection(double dHz, double dV);
    // How long turning from where the telescope points to the direction takes.
    int64_t GetTurnDuration(double dHz, double dV) const;
    // The face follows the zenith angle: face 2 from pi on.
    int GetFace() const { return MeasDataC::GetFaceOf(m_dV); }
    bool IsTargetLock() const { return m_bTargetLock; }
    void SetTargetLock(bool bLock) { m_bTargetLock = bLock; }
    bool IsLaserOn() const { return m_bLaser; }
    void SetLaser(bool bOn) { m_bLaser = bOn; }
    bool IsSubPixelOn() const { return m_bSubPixel; }
    void SetSubPixel(bool bOn) { m_bSubPixel = bOn; }
    // The automation's state: 1 idle unless a run forces another.
    int GetAutomationState() const { return m_oForcedAutomation.value_or(m_nAutomation); }
    void ForceAutomationState(std::optional<int> oState) { m_oForcedAutomation = oState; }
    // What the automation does of itself: a prism search sets AUTOMATION_Searching for its
    // time.
    void SetAutomationState(int nState) { m_nAutomation = nState; }
    static constexpr int AUTOMATION_Idle = 1;
    static constexpr int AUTOMATION_Searching = 6;
    // Instrument capabilities: 1 the motorisation (positioning), 2 the distance keys, 8 the
    // prism search, 16 the prism lock, 0x800000 the low-visibility aiming,
    // CAP_LaserPointerFirst to CAP_LaserPointerLast the laser pointer. A new run has them
    // all; a test or a run may take one away. Search and lock turn the telescope, so an
    // instrument without the motorisation has neither.
    bool HasCapability(unsigned long ulCapability) const;
    void SetCapability(unsigned long ulCapability, bool bOn);
    // The state of the measurement that drives the instrument (1 idle, 2 or 3 measuring).
    void SetMeasurementState(int nState) { m_nMeasurementState = nState; }
    int GetMeasurementState() const { return m_nMeasurementState; }
    // The last positioning asked of the instrument, as its screen shows it: the direction,
    // whether a distance follows, the parameters' modes in call order, sensor setting, the
    // three switches and the options.
    struct PositioningS
    {
        double dHz = 0.0;
        double dV = 0.0;
        bool bMeasure = false;
        std::vector<int> vnModes;
        int nSensorSetting = 0;
        bool abSwitches[3] = {false, false, false};
        std::vector<int> vnOptions;
    };
    void SetLastPositioning(const PositioningS& oPositioning) { m_oPositioning = oPositioning; }
    const std::optional<PositioningS>& GetLastPositioning() const { return m_oPositioning; }
    void SetTargetOffsets(double dCross, double dLength, double dHeight);
    const double* GetTargetOffsets() const { return m_adTargetOffsets; }

    // Measures now: with target lock and a prism the telescope first turns onto the
    // prism, except for a reflectorless EDM in a tunnel. With bDistance the EDM measures: a
    // prism in the sight (or under lock); a reflectorless one the nearest of the prism, the
    // wall, the face and the ground, within MAX_RANGE; empty when it finds no target. The
    // distance carries the configured reflector's additive constant less the constant of
    // the reflector met (the prism's is PRISM_ADD_CONST, a surface's 0). Without bDistance
    // the record brings the angles with the last distance. Empty without a set-up.
    std::optional<MeasDataC> Measure(bool bDistance, int nMeasuringMode, int64_t llNowMs);
    // Where a reflectorless distance meets the wall, the face or the ground along the
    // telescope's direction (a prism is no target of a scan), exact; empty without a set-up
    // or a target within MAX_RANGE.
    std::optional<PointS> ScanPoint() const;

    // The record of a sight from the set-up to a target point (the reflector centre),
    // with the reflector height and target offsets it is recorded with; the exact
    // inverse of what a survey model computes from it.
    static MeasDataC Observe(const PointS& oStation, double dInstrumentHeight, double dOrientation,
                             const PointS& oTarget, float fReflectorHeight, const double adOffsets[3]);
    // The prism is a round prism, of the constant of the reflector a new run measures to.
    static constexpr double PRISM_ADD_CONST = 0.0;
    static constexpr unsigned long CAP_Motorised = 1;
    static constexpr unsigned long CAP_DistanceKeys = 2;
    static constexpr unsigned long CAP_PrismSearch = 8;
    static constexpr unsigned long CAP_PrismLock = 16;
    static constexpr unsigned long CAP_LowVisibility = 0x800000;

private:
    SimulatedInstrumentC() = default;
    std::optional<double> PrismDistance(int64_t llNowMs) const;
    std::optional<double> GroundDistance(double dStationAxis) const;
    // The nearest reflectorless target along the telescope's line of sight.
    std::optional<double> ReflectorlessDistance(const PointS& oAxis, std::optional<double> oPrism) const;
    // The telescope's line of sight as a unit vector (east, north, up).
    TunnelWallC::PointS SightDirection() const;
    // The nearest panel along the sight from the axis; empty when it meets none.
    std::optional<double> PanelDistance(const PointS& oAxis, const TunnelWallC::PointS& oDirection) const;
    void AimAtPrism(int64_t llNowMs);
    // The sight from the set-up to a reflector centre in the telescope's face; empty without
    // a set-up.
    std::optional<MeasDataC> SightTo(const PointS& oCentre) const;
    std::optional<PointS> PrismCentre(int64_t llNowMs) const;
    // The reflector centre nearest to the telescope's direction among the prism and the
    // targets in the search field.
    // With bFieldOnly the prism too counts only inside the search field.
    std::optional<PointS> NearestPrism(int64_t llNowMs, bool bFieldOnly = false) const;
    void AimAtCentre(const PointS& oCentre);
    void ApplyErrors(MeasDataC& oRecord);
    double Noise(double dSigma);

    std::optional<PointS> m_oPrism;
    float m_fPrismReflectorHeight = 0.0F;
    std::optional<PointS> m_oPrismTarget;
    int64_t m_llMoveStart = 0;
    int64_t m_llMoveDuration = 0;
    std::optional<double> m_oGround;
    std::shared_ptr<TunnelWallC> m_spWall;
    std::vector<PanelT> m_voPanels;
    bool m_bConnected = true;
    std::optional<TargetFailureS> m_oTargetFailure;
    double m_dDrift = 0.0;
    DescriptionS m_oDescription;
    std::vector<TargetS> m_voTargets;
    std::vector<unsigned long> m_vulMissingCapabilities;
    ErrorsS m_oErrors;
    std::mt19937_64 m_oNoise;
    bool m_abFailNext[7] = {false, false, false, false, false, false, false};
    double m_dHz = 0.0;
    double m_dV = 1.5707963267948966;
    bool m_bTargetLock = true;
    bool m_bLaser = false;
    bool m_bSubPixel = false;
    std::optional<int> m_oForcedAutomation;
    int m_nAutomation = AUTOMATION_Idle;
    std::pair<int64_t, int64_t> m_oRecordGap{0, 0};
    std::pair<int64_t, int64_t> m_oSightBlock{0, 0};
    bool m_bLockLost = false;
    double m_adTargetOffsets[3] = {0.0, 0.0, 0.0};
    std::optional<double> m_oLastDistance;
    int m_nMeasurementState = 1;
    std::optional<PositioningS> m_oPositioning;
    CompensatorS m_oCompensator;
};
} // namespace TPI
