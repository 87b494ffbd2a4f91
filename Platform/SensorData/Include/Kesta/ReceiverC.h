#pragma once
#include "OBS/SubjectC.h"
#include "SensorData/PositionC.h"

#include <cstdint>
#include <deque>
#include <optional>

namespace Kesta
{
// The GNSS receiver the host simulates, with the world it sees: the pole foot of the rover
// (a WGS84 position) that may walk, and the solution it gets. It is exact: no noise; the
// quality is what the world sets. While switched on it makes an epoch at its rate on the
// framework's clock, through the event queue: the antenna phase centre (the pole foot
// raised by the antenna set-up's vertical height), the fix kind, 3D, plan and height
// quality and the time; each epoch has the next 16-bit position id and is announced on
// the subject (EVT_Epoch, the id). Reset gives a receiver as it is switched on in a new run.
class ReceiverC
{
public:
    enum FixKindE
    {
        FIX_None = 0,
        FIX_Autonomous = 1,
        FIX_CodeDifferential = 2,
        FIX_Float = 3,
        FIX_Fixed = 4
    };
    // How an initialisation is made: 1 on the move, 2 static, 3 on a known point.
    enum InitWayE
    {
        INIT_OnTheMove = 1,
        INIT_Static = 2,
        INIT_KnownPoint = 3
    };
    struct EpochS
    {
        unsigned short usId = 0;
        int64_t llTimeMs = 0;
        FixKindE eFix = FIX_None;
        // Geodetic (longitude as east, latitude as north, radians; ellipsoidal height); no
        // dimension without a fix.
        SensorData::PositionC oPhaseCentre;
        double d3DQuality = 0.0;
        double dPlanQuality = 0.0;
        double dHeightQuality = 0.0;
        // The antenna's vertical height the epoch was raised by.
        float fAntennaHeight = 0.0F;
    };
    static constexpr long EVT_Epoch = 1;
    static constexpr int64_t EPOCH_INTERVAL_MS = 1000;
    // The epochs kept for GetPosition.
    static constexpr size_t KEPT_EPOCHS = 256;

    static ReceiverC& Instance();
    void Reset();

    void SwitchOn();
    void SwitchOff();
    bool IsOn() const { return m_bOn; }

    // The rover's pole foot stands there (a geodetic WGS84 position).
    void SetRover(const SensorData::PositionC& oFoot);
    bool HasRover() const { return m_oFoot.has_value(); }
    // Walks the pole foot in a straight line there, arriving after the duration.
    void MoveRover(const SensorData::PositionC& oTo, int64_t llNowMs, int64_t llDurationMs);
    std::optional<SensorData::PositionC> GetRoverFoot(int64_t llNowMs) const;

    // The solution from now on; without a quality the kind's usual one.
    void SetFix(FixKindE eFix, std::optional<double> o3DQuality = std::nullopt);
    FixKindE GetFix() const { return m_eFix; }
    double Get3DQuality() const { return m_d3DQuality; }
    static double DefaultQuality(FixKindE eFix);
    // The epoch's qualities from a 3D quality, split evenly over the three axes.
    static void SetQualities(EpochS& oEpoch, double d3DQuality);

    // Epochs from outside (a real receiver's stream) instead of the world's: while fed so
    // it makes none of its own, and the world's rover and solution are not seen.
    void SetFedFromOutside(bool bFed) { m_bFedFromOutside = bFed; }
    bool IsFedFromOutside() const { return m_bFedFromOutside; }
    // An epoch from outside, made now: kept with the next position id and announced, the
    // antenna set-up's height on it; nothing while the receiver is off.
    void TakeEpoch(EpochS oEpoch);

    // Initialises the receiver: it then has a fixed solution, on a known point with that
    // point's accuracy; after FailNextInit the next one fails and leaves no solution.
    bool Initialise(InitWayE eWay, double dKnownPointQuality = 0.0);
    void FailNextInit() { m_bFailInit = true; }

    unsigned short GetCurrentPositionId() const { return m_usCurrentId; }
    // The epoch of a position id, while it is kept; false for none.
    bool GetPosition(unsigned short usId, EpochS& oEpoch) const;
    // The epoch made now, without announcing it or giving it an id.
    EpochS Observe(int64_t llNowMs) const;

    // The receiver's two-state option (SHIFT F5 of the measuring screens).
    bool IsOptionOn() const { return m_bOption; }
    void ToggleOption() { m_bOption = !m_bOption; }

    OBS::SubjectC& GetSubject() { return m_oSubject; }

private:
    ReceiverC() = default;
    void Schedule(int64_t llDueMs);
    void OnEpoch(int64_t llDueMs);
    // The epoch gets the next id, is kept and announced.
    void Keep(EpochS& oEpoch);

    bool m_bOn = false;
    bool m_bFedFromOutside = false;
    std::optional<SensorData::PositionC> m_oFoot;
    std::optional<SensorData::PositionC> m_oTarget;
    int64_t m_llMoveStart = 0;
    int64_t m_llMoveDuration = 0;
    FixKindE m_eFix = FIX_Fixed;
    double m_d3DQuality = 0.0;
    bool m_bFailInit = false;
    bool m_bOption = false;
    unsigned short m_usCurrentId = 0;
    std::deque<EpochS> m_dqEpochs;
    OBS::SubjectC m_oSubject;
};
} // namespace Kesta
