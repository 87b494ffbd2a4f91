/*
 * Simulates a total station in memory: a telescope direction, a movable prism, further targets,
 * and surfaces that a reflectorless distance can hit. Coordinates are turned into readings by one
 * geometric routine, and aiming stores such readings as the telescope direction. Measuring aims
 * first if the target lock is on, then looks for a distance along the direction, and adds the
 * configured errors last. Sights and measurements need a physical instrument setup and give
 * nothing without one. Time is passed in by the caller, so a moving prism depends on no clock of
 * its own.
 */
#include "TPI/SimulatedInstrumentC.h"

#include "TPI/InstrumentSetupC.h"
#include "TPI/DistCorrConfigC.h"
#include "TPI/PrismSearchConfigC.h"

#include <algorithm>
#include <cmath>

namespace TPI
{
namespace
{
constexpr double TWO_PI = 6.283185307179586;
// A sight passes through the prism when it points at it this closely (radians).
constexpr double AIM_TOLERANCE = 1.0e-6;
constexpr unsigned long CAP_LASER_FIRST = 0x3000000;
constexpr unsigned long CAP_LASER_LAST = 0x3000006;

double Normalise(double dAngle)
{
    // fmod keeps the sign of its first argument, so a negative remainder is lifted by a full turn:
    // -0.5 becomes about 5.783.
    double d = std::fmod(dAngle, TWO_PI);
    if (d < 0.0)
    {
        d += TWO_PI;
    }
    return d;
}

// The smaller difference of two directions on the circle.
double CircleDifference(double dFrom, double dTo)
{
    // From 6.2 to 0.1 the normalised difference is about 0.183 and the other way round 6.1, so the
    // result is 0.183.
    const double d = Normalise(dTo - dFrom);
    return std::min(d, TWO_PI - d);
}

// The reflector's centre above the target's pole foot.
SimulatedInstrumentC::PointS CentreOf(const SimulatedInstrumentC::TargetS& oTarget)
{
    return {oTarget.oFoot.dEast, oTarget.oFoot.dNorth, oTarget.oFoot.dHeight + oTarget.fReflectorHeight};
}

// This is the station point itself. The instrument height is not included, so callers add it to
// get the height of the telescope's axis.
SimulatedInstrumentC::PointS StationOf(const InstrumentSetupC& oSetup)
{
    const SensorData::PositionC oStation = oSetup.GetStationPosition();
    return {oStation.GetEast(), oStation.GetNorth(), oStation.GetHeight()};
}
} // namespace

SimulatedInstrumentC& SimulatedInstrumentC::Instance()
{
    static SimulatedInstrumentC s_oInstrument;
    return s_oInstrument;
}

// Brings the instrument and the shared current setup and configurations back to their start
// values, so that one run does not influence the next.
void SimulatedInstrumentC::Reset()
{
    m_oPrism.reset();
    m_oPrismTarget.reset();
    m_fPrismReflectorHeight = 0.0F;
    m_oGround.reset();
    m_spWall.reset();
    m_voPanels.clear();
    m_bConnected = true;
    m_oTargetFailure.reset();
    m_dDrift = 0.0;
    m_oDescription = DescriptionS();
    m_voTargets.clear();
    m_vulMissingCapabilities.clear();
    // This also seeds the noise again, so runs after a reset draw the same sequence.
    SetErrors(ErrorsS());
    std::fill(std::begin(m_abFailNext), std::end(m_abFailNext), false);
    m_dHz = 0.0;
    // A quarter turn from the zenith is a horizontal sight in face 1.
    m_dV = TWO_PI / 4.0;
    m_bTargetLock = true;
    m_bSubPixel = false;
    m_oForcedAutomation.reset();
    m_nAutomation = AUTOMATION_Idle;
    m_oRecordGap = {0, 0};
    m_oSightBlock = {0, 0};
    m_bLockLost = false;
    m_bLaser = false;
    std::fill(std::begin(m_adTargetOffsets), std::end(m_adTargetOffsets), 0.0);
    m_oLastDistance.reset();
    m_nMeasurementState = 1;
    m_oPositioning.reset();
    m_oCompensator = CompensatorS();
    InstrumentSetupC::ClearCurrent();
    // The first configuration of a run: prism EDM in standard mode, target aiming on.
    MeasConfigC::ClearCurrent();
    MeasConfigC().Activate();
    PrismSearchConfigC::ResetCurrent();
    DistCorrConfigC::ResetCurrent();
}

void SimulatedInstrumentC::SetPrism(const PointS& oFoot, float fReflectorHeight)
{
    m_oPrism = oFoot;
    // Dropping the destination ends a move in progress, and the prism then stands at the new foot.
    m_oPrismTarget.reset();
    m_fPrismReflectorHeight = fReflectorHeight;
    MeasConfigC::SetCurrent(fReflectorHeight);
}

// A known id is refused and its target left as it is, whereas PlaceTarget overwrites it.
bool SimulatedInstrumentC::AddTarget(const TargetS& oTarget)
{
    for (const TargetS& oKnown : m_voTargets)
    {
        if (oKnown.strId == oTarget.strId)
        {
            return false;
        }
    }
    m_voTargets.push_back(oTarget);
    return true;
}

void SimulatedInstrumentC::PlaceTarget(const TargetS& oTarget)
{
    for (TargetS& oKnown : m_voTargets)
    {
        if (oKnown.strId == oTarget.strId)
        {
            oKnown = oTarget;
            return;
        }
    }
    m_voTargets.push_back(oTarget);
}

void SimulatedInstrumentC::PlaceRod(const PointS& oTip, double dBearing, double dTilt,
                                    const std::vector<std::pair<std::string, double>>& voReflectors)
{
    // The three factors form a unit vector along the rod, with the bearing counted from north
    // towards east and the tilt from the vertical. At tilt 0 it is (0, 0, 1), so a reflector 2.0
    // from the tip sits 2.0 above it.
    const double dEast = std::sin(dTilt) * std::sin(dBearing);
    const double dNorth = std::sin(dTilt) * std::cos(dBearing);
    const double dUp = std::cos(dTilt);
    for (const auto& [strId, dFromTip] : voReflectors)
    {
        // The computed point is already the reflector's centre, hence the height 0, which CentreOf
        // would otherwise add again. Placing a known id moves it, so a rod can be placed
        // repeatedly.
        PlaceTarget({strId,
                     {oTip.dEast + dFromTip * dEast, oTip.dNorth + dFromTip * dNorth, oTip.dHeight + dFromTip * dUp},
                     0.0F});
    }
}

bool SimulatedInstrumentC::AimAt(const std::string& strId)
{
    for (const TargetS& oTarget : m_voTargets)
    {
        if (oTarget.strId == strId)
        {
            const PointS oCentre = CentreOf(oTarget);
            // AimAtCentre does nothing without a setup and reports nothing, so the sight is tested
            // here to return false in that case.
            if (!SightTo(oCentre))
            {
                return false;
            }
            AimAtCentre(oCentre);
            return true;
        }
    }
    return false;
}

bool SimulatedInstrumentC::SearchPrism(int64_t llNowMs)
{
    // The armed failure is used up by this search even if there is no prism to find.
    if (TakeFailure(FAIL_Aim))
    {
        return false;
    }
    const std::optional<PointS> oCentre = NearestPrism(llNowMs);
    if (!oCentre)
    {
        return false;
    }
    AimAtCentre(*oCentre);
    return true;
}

void SimulatedInstrumentC::SetErrors(const ErrorsS& oErrors)
{
    m_oErrors = oErrors;
    // Seeding with each new set of errors makes the noise repeatable, even if the errors
    // themselves are unchanged.
    m_oNoise.seed(oErrors.ulSeed);
}

void SimulatedInstrumentC::RemovePrism()
{
    m_oPrism.reset();
    m_oPrismTarget.reset();
}

// Starts a straight move at constant speed from wherever the prism is at llNowMs. Without a prism
// nothing happens, and a negative duration counts as 0, which is a jump.
void SimulatedInstrumentC::MovePrism(const PointS& oTo, int64_t llNowMs, int64_t llDurationMs)
{
    if (!m_oPrism)
    {
        return;
    }
    // The current position must be worked out before the destination and times are overwritten. A
    // move begun halfway through another then continues from there without a jump.
    m_oPrism = GetPrismFoot(llNowMs);
    m_oPrismTarget = oTo;
    m_llMoveStart = llNowMs;
    m_llMoveDuration = std::max<int64_t>(llDurationMs, 0);
}

std::optional<SimulatedInstrumentC::PointS> SimulatedInstrumentC::GetPrismFoot(int64_t llNowMs) const
{
    if (!m_oPrism || !m_oPrismTarget)
    {
        return m_oPrism;
    }
    // The test for duration 0 also keeps the division below from dividing by zero.
    if (m_llMoveDuration == 0 || llNowMs >= m_llMoveStart + m_llMoveDuration)
    {
        return m_oPrismTarget;
    }
    // With start 1000, duration 4000 and time 2000 the share is 0.25, so a move from east 10 to 18
    // stands at 12. Times before the start count as share 0.
    const double dShare = llNowMs <= m_llMoveStart ? 0.0 : double(llNowMs - m_llMoveStart) / double(m_llMoveDuration);
    return PointS{m_oPrism->dEast + dShare * (m_oPrismTarget->dEast - m_oPrism->dEast),
                  m_oPrism->dNorth + dShare * (m_oPrismTarget->dNorth - m_oPrism->dNorth),
                  m_oPrism->dHeight + dShare * (m_oPrismTarget->dHeight - m_oPrism->dHeight)};
}

// An armed failure strikes once: reading it disarms it.
bool SimulatedInstrumentC::TakeFailure(FailureE eFailure)
{
    const bool bFail = m_abFailNext[eFailure];
    m_abFailNext[eFailure] = false;
    return bFail;
}

bool SimulatedInstrumentC::RefusesTurn()
{
    // Without a motor the right side is not evaluated, so an armed position failure stays armed.
    return !HasCapability(CAP_Motorised) || TakeFailure(FAIL_Position);
}

void SimulatedInstrumentC::SetDirection(double dHz, double dV)
{
    // The horizontal angle wraps round the circle, while the vertical one is clamped and stays
    // just below a full turn.
    m_dHz = Normalise(dHz);
    // Beyond pi the telescope looks through in face 2.
    m_dV = std::clamp(dV, 0.0, std::nextafter(TWO_PI, 0.0));
}

int64_t SimulatedInstrumentC::GetTurnDuration(double dHz, double dV) const
{
    // Both axes turn at the same time, so the longer turn counts. The horizontal axis takes the
    // shorter way round, while the vertical one is a plain difference.
    const double dTurn = std::max(CircleDifference(m_dHz, dHz), std::fabs(dV - m_dV));
    return static_cast<int64_t>(std::ceil(dTurn / TURN_SPEED * 1000.0));
}

bool SimulatedInstrumentC::HasCapability(unsigned long ulCapability) const
{
    const bool bBuiltIn = ulCapability == CAP_Motorised || ulCapability == CAP_DistanceKeys || ulCapability == CAP_PrismSearch ||
                          ulCapability == CAP_PrismLock || ulCapability == CAP_LowVisibility ||
                          (ulCapability >= CAP_LASER_FIRST && ulCapability <= CAP_LASER_LAST);
    // Searching and locking need the motor, so taking away CAP_Motorised takes them away too. The
    // recursion ends after one step, because CAP_Motorised is neither of the two.
    const bool bTurns = ulCapability != CAP_PrismSearch && ulCapability != CAP_PrismLock;
    return bBuiltIn && (bTurns || HasCapability(CAP_Motorised)) &&
           std::find(m_vulMissingCapabilities.begin(), m_vulMissingCapabilities.end(), ulCapability) ==
               m_vulMissingCapabilities.end();
}

void SimulatedInstrumentC::SetCapability(unsigned long ulCapability, bool bOn)
{
    // Erasing first keeps each id in the list at most once. Switching on merely lifts an earlier
    // removal and cannot add a capability that is not built in.
    std::erase(m_vulMissingCapabilities, ulCapability);
    if (!bOn)
    {
        m_vulMissingCapabilities.push_back(ulCapability);
    }
}

void SimulatedInstrumentC::SetTargetOffsets(double dCross, double dLength, double dHeight)
{
    m_adTargetOffsets[MeasDataC::TO_Cross] = dCross;
    m_adTargetOffsets[MeasDataC::TO_Length] = dLength;
    m_adTargetOffsets[MeasDataC::TO_Height] = dHeight;
}

// Computes an error-free record in face 1 from coordinates alone, without reading the instrument's
// state. From (0, 0, 0) with instrument height 1.5 and orientation 0, a target at (3, 4, 1.5)
// gives Hz 0.6435, V a quarter turn and slope distance 5.
MeasDataC SimulatedInstrumentC::Observe(const PointS& oStation, double dInstrumentHeight, double dOrientation,
                                        const PointS& oTarget, float fReflectorHeight, const double adOffsets[3])
{
    const double dEast = oTarget.dEast - oStation.dEast;
    const double dNorth = oTarget.dNorth - oStation.dNorth;
    const double dUp = oTarget.dHeight - (oStation.dHeight + dInstrumentHeight);
    const double dHorizontal = std::hypot(dEast, dNorth);
    MeasDataC oRecord;
    // East comes first in atan2, so the azimuth counts from north towards east. Subtracting the
    // orientation turns it into a circle reading.
    oRecord.m_dHz = Normalise(std::atan2(dEast, dNorth) - dOrientation);
    // The angle is counted from the zenith: 0 is straight up and a quarter turn is horizontal.
    oRecord.m_dV = std::atan2(dHorizontal, dUp);
    oRecord.m_dSlopeDistance = std::hypot(dHorizontal, dUp);
    oRecord.m_fReflectorHeight = fReflectorHeight;
    std::copy(adOffsets, adOffsets + 3, oRecord.m_adTargetOffsets);
    oRecord.m_unFlags = MeasDataC::FLAG_Angles | MeasDataC::FLAG_Distance | MeasDataC::FLAG_Position;
    return oRecord;
}

std::optional<MeasDataC> SimulatedInstrumentC::SightTo(const PointS& oCentre) const
{
    const InstrumentSetupC oSetup = InstrumentSetupC::Physical();
    if (oSetup.Get() == nullptr)
    {
        return std::nullopt;
    }
    // A slipped circle reads every direction off by the drift.
    MeasDataC oSight = Observe(StationOf(oSetup), oSetup.GetInstrumentHeight(), oSetup.GetOrientation() - m_dDrift, oCentre,
                               0.0F, m_adTargetOffsets);
    // The reading is expressed in the telescope's present face, so it can be compared with m_dHz
    // and m_dV, and aiming at it does not change face.
    MeasDataC::ConvertToFace(oSight.m_dHz, oSight.m_dV, GetFace());
    return oSight;
}

std::optional<MeasDataC> SimulatedInstrumentC::SightToPrism(int64_t llNowMs) const
{
    const std::optional<PointS> oCentre = PrismCentre(llNowMs);
    if (!oCentre || !IsPrismInView(llNowMs))
    {
        return std::nullopt;
    }
    return SightTo(*oCentre);
}

// Visibility is not considered here, so callers that need a free sight also ask IsPrismInView.
std::optional<SimulatedInstrumentC::PointS> SimulatedInstrumentC::PrismCentre(int64_t llNowMs) const
{
    const std::optional<PointS> oFoot = GetPrismFoot(llNowMs);
    if (!oFoot)
    {
        return std::nullopt;
    }
    return PointS{oFoot->dEast, oFoot->dNorth, oFoot->dHeight + m_fPrismReflectorHeight};
}

bool SimulatedInstrumentC::AimInField(int64_t llNowMs)
{
    // The true holds the machine's prism to the search field as well, so a prism outside it is not
    // aimed at.
    const std::optional<PointS> oCentre = NearestPrism(llNowMs, true);
    if (!oCentre)
    {
        return false;
    }
    AimAtCentre(*oCentre);
    return true;
}

// Nearest means the smallest angle from the telescope's direction, not the shortest distance. The
// machine's prism may lie anywhere unless bFieldOnly is set, while other targets must lie within
// the search field.
std::optional<SimulatedInstrumentC::PointS> SimulatedInstrumentC::NearestPrism(int64_t llNowMs, bool bFieldOnly) const
{
    std::optional<PointS> oNearest;
    double dNearest = 0.0;
    const auto Consider = [&](const PointS& oCentre, bool bAnywhere) {
        const std::optional<MeasDataC> oSight = SightTo(oCentre);
        if (!oSight)
        {
            return;
        }
        const double dHz = CircleDifference(oSight->m_dHz, m_dHz);
        const double dV = std::fabs(oSight->m_dV - m_dV);
        // Each axis is checked on its own, so the field is a rectangle in angles and not a circle.
        if (!bAnywhere && (dHz > SEARCH_FIELD || dV > SEARCH_FIELD))
        {
            return;
        }
        const double dOff = std::hypot(dHz, dV);
        // The strict comparison lets the first candidate win a tie: the machine's prism, then
        // targets in the order they were added.
        if (!oNearest || dOff < dNearest)
        {
            oNearest = oCentre;
            dNearest = dOff;
        }
    };
    // A blocked sight hides the machine's prism from the aiming.
    if (const std::optional<PointS> oPrism = PrismCentre(llNowMs); oPrism && IsPrismInView(llNowMs))
    {
        Consider(*oPrism, !bFieldOnly);
    }
    for (const TargetS& oTarget : m_voTargets)
    {
        Consider(CentreOf(oTarget), false);
    }
    return oNearest;
}

// Turns the telescope at once, with no regard to motor, armed failures or turning time. Without a
// setup the direction stays as it was.
void SimulatedInstrumentC::AimAtCentre(const PointS& oCentre)
{
    if (const std::optional<MeasDataC> oSight = SightTo(oCentre))
    {
        m_dHz = oSight->m_dHz;
        m_dV = oSight->m_dV;
    }
}

void SimulatedInstrumentC::AimAtPrism(int64_t llNowMs)
{
    if (const std::optional<PointS> oCentre = NearestPrism(llNowMs))
    {
        AimAtCentre(*oCentre);
    }
}

// Needs the telescope to be aimed already, and returns the first reflector that lies on the sight,
// the machine's prism before the targets, even if another one is nearer.
std::optional<double> SimulatedInstrumentC::PrismDistance(int64_t llNowMs) const
{
    // The EDM reaches the reflector the telescope points at, and reads short of it by the
    // reflector's own constant.
    std::vector<std::pair<PointS, double>> voReflectors;
    if (const std::optional<PointS> oPrism = PrismCentre(llNowMs); oPrism && IsPrismInView(llNowMs))
    {
        voReflectors.emplace_back(*oPrism, PRISM_ADD_CONST);
    }
    for (const TargetS& oTarget : m_voTargets)
    {
        voReflectors.emplace_back(CentreOf(oTarget), oTarget.dAddConst);
    }
    for (const auto& [oCentre, dAddConst] : voReflectors)
    {
        const std::optional<MeasDataC> oSight = SightTo(oCentre);
        if (oSight && CircleDifference(oSight->m_dHz, m_dHz) < AIM_TOLERANCE && std::fabs(oSight->m_dV - m_dV) < AIM_TOLERANCE)
        {
            // A slope of 50.00 to a reflector with constant 0.02 reads 49.98. Measure adds the
            // configured reflector's constant, so a matching setting gives 50.00 again and another
            // one leaves the difference in the result.
            return oSight->m_dSlopeDistance - dAddConst;
        }
    }
    return std::nullopt;
}

double SimulatedInstrumentC::Noise(double dSigma)
{
    // A sigma of zero draws no numbers, so switching one noise off changes what the following ones
    // receive from the same seed.
    if (dSigma <= 0.0)
    {
        return 0.0;
    }
    // Box-Muller on the engine's own numbers, so that a seed gives the same noise everywhere.
    const double dU1 = (static_cast<double>(m_oNoise() >> 11) + 1.0) / 9007199254740993.0;
    const double dU2 = static_cast<double>(m_oNoise() >> 11) / 9007199254740992.0;
    return dSigma * std::sqrt(-2.0 * std::log(dU1)) * std::cos(TWO_PI * dU2);
}

void SimulatedInstrumentC::ApplyErrors(MeasDataC& oRecord)
{
    // The collimation error turns the horizontal reading by c / sin(zenith), with the
    // opposite sign in face 2; the index error adds to both zenith readings, so that the
    // mean of both faces is free of either.
    const double dSign = MeasDataC::GetFaceOf(oRecord.m_dV) == MeasDataC::FK_Face1 ? 1.0 : -1.0;
    const double dSinZ = std::fabs(std::sin(oRecord.m_dV));
    // Close to the vertical the division would grow without bound, so the collimation error is
    // left out there. At zenith angle 30 degrees the sine is 0.5, so an error of 0.0001 shifts Hz
    // by 0.0002, or by -0.0002 in face 2.
    if (dSinZ > 1.0e-9)
    {
        oRecord.m_dHz = Normalise(oRecord.m_dHz + dSign * m_oErrors.dCollimation / dSinZ);
    }
    // The draws run in the order Hz, V, distance. Changing that order would change the readings a
    // given seed produces.
    oRecord.m_dHz = Normalise(oRecord.m_dHz + Noise(m_oErrors.dSigmaAngle));
    oRecord.m_dV += m_oErrors.dIndex + Noise(m_oErrors.dSigmaAngle);
    // A record of angles alone may carry an earlier distance, which is passed on without noise.
    if ((oRecord.m_unFlags & MeasDataC::FLAG_Distance) != 0)
    {
        oRecord.m_dSlopeDistance += Noise(m_oErrors.dSigmaDistance);
    }
}

std::optional<double> SimulatedInstrumentC::GroundDistance(double dStationAxis) const
{
    // Only a sight that points down reaches the level ground below the axis.
    const double dDown = -std::cos(m_dV);
    if (!m_oGround || dDown <= 0.0 || *m_oGround >= dStationAxis)
    {
        return std::nullopt;
    }
    return (dStationAxis - *m_oGround) / dDown;
}

// Gives the telescope's direction as a unit vector in east, north and height. It does not test for
// a setup, which Measure and ScanPoint do before they get here.
TunnelWallC::PointS SimulatedInstrumentC::SightDirection() const
{
    double dHz = m_dHz;
    double dV = m_dV;
    MeasDataC::ConvertToFace(dHz, dV, MeasDataC::FK_Face1);
    // This reverses the orientation and drift that SightTo applies. The signs must agree in both,
    // or a sight to a point would no longer pass through it.
    const double dAzimuth = dHz + InstrumentSetupC::Physical().GetOrientation() - m_dDrift;
    return {std::sin(dV) * std::sin(dAzimuth), std::sin(dV) * std::cos(dAzimuth), std::cos(dV)};
}

namespace
{
using VectorT = std::array<double, 3>;
VectorT Minus(const SimulatedInstrumentC::PointS& oA, const SimulatedInstrumentC::PointS& oB)
{
    return {oA.dEast - oB.dEast, oA.dNorth - oB.dNorth, oA.dHeight - oB.dHeight};
}
VectorT Cross(const VectorT& aA, const VectorT& aB)
{
    return {aA[1] * aB[2] - aA[2] * aB[1], aA[2] * aB[0] - aA[0] * aB[2], aA[0] * aB[1] - aA[1] * aB[0]};
}
double Dot(const VectorT& aA, const VectorT& aB)
{
    return aA[0] * aB[0] + aA[1] * aB[1] + aA[2] * aB[2];
}
// Barycentric coordinates a hair outside still count: a sight along an edge hits.
constexpr double EDGE_TOLERANCE = 1e-12;
} // namespace

bool SimulatedInstrumentC::AddPanel(const PanelT& oPanel)
{
    const VectorT aNormal = Cross(Minus(oPanel[1], oPanel[0]), Minus(oPanel[2], oPanel[0]));
    // The cross product's length is twice the triangle's area: corners (0,0,0), (3,0,0) and
    // (0,4,0) give length 12 and area 6. Panels that are too small are refused, which covers
    // corners on one line.
    if (0.5 * std::sqrt(Dot(aNormal, aNormal)) < MIN_PANEL_AREA)
    {
        return false;
    }
    m_voPanels.push_back(oPanel);
    return true;
}

// Finds the nearest panel in front of the axis. The direction must have unit length, so that the
// sight's parameter is a distance.
std::optional<double> SimulatedInstrumentC::PanelDistance(const PointS& oAxis, const TunnelWallC::PointS& oDirection) const
{
    // Möller-Trumbore: the sight's parameter and the hit's barycentric coordinates at once.
    const VectorT aDirection{oDirection.dEast, oDirection.dNorth, oDirection.dHeight};
    std::optional<double> oNearest;
    for (const PanelT& oPanel : m_voPanels)
    {
        const VectorT aEdge1 = Minus(oPanel[1], oPanel[0]);
        const VectorT aEdge2 = Minus(oPanel[2], oPanel[0]);
        const VectorT aP = Cross(aDirection, aEdge2);
        const double dDet = Dot(aEdge1, aP);
        // A determinant near zero means that the sight runs parallel to the panel, and dividing by
        // it would be useless. Its sign is not tested, so panels are hit from either side.
        if (std::abs(dDet) < 1e-15)
        {
            continue;
        }
        const VectorT aT = Minus(oAxis, oPanel[0]);
        const double dU = Dot(aT, aP) / dDet;
        const VectorT aQ = Cross(aT, aEdge1);
        const double dV = Dot(aDirection, aQ) / dDet;
        // For corners (0,10,0), (4,10,0), (0,10,4) and a sight north from (1,0,1), the determinant
        // is 16, dU and dV are 0.25 and the distance is 10.
        const double dDistance = Dot(aEdge2, aQ) / dDet;
        // A distance of zero or less lies at or behind the axis and is no hit.
        if (dU < -EDGE_TOLERANCE || dV < -EDGE_TOLERANCE || dU + dV > 1.0 + EDGE_TOLERANCE || dDistance <= 0.0)
        {
            continue;
        }
        if (!oNearest || dDistance < *oNearest)
        {
            oNearest = dDistance;
        }
    }
    return oNearest;
}

// Hands over the armed failure and clears it, so a second call returns nothing.
std::optional<SimulatedInstrumentC::TargetFailureS> SimulatedInstrumentC::TakeTargetFailure()
{
    std::optional<TargetFailureS> oFailure = m_oTargetFailure;
    m_oTargetFailure.reset();
    return oFailure;
}

// Returns the nearest of the given prism distance, ground, wall and panels. oAxis must include the
// instrument height, as the sight starts at the telescope's axis.
std::optional<double> SimulatedInstrumentC::ReflectorlessDistance(const PointS& oAxis, std::optional<double> oPrism) const
{
    std::optional<double> oNearest = oPrism;
    const auto Nearer = [&oNearest](const std::optional<double>& oDistance) {
        if (oDistance && (!oNearest || *oDistance < *oNearest))
        {
            oNearest = oDistance;
        }
    };
    Nearer(GroundDistance(oAxis.dHeight));
    const TunnelWallC::PointS oDirection = SightDirection();
    if (m_spWall)
    {
        Nearer(m_spWall->FindHit({oAxis.dEast, oAxis.dNorth, oAxis.dHeight}, oDirection));
    }
    Nearer(PanelDistance(oAxis, oDirection));
    // The range limit applies to the winner whatever it is, so it also cuts off a prism that is
    // too far away.
    if (oNearest && *oNearest > TunnelWallC::MAX_RANGE)
    {
        return std::nullopt;
    }
    return oNearest;
}

// Takes one reading at llNowMs, with or without a distance. No result means that there is no
// setup, that a distance failure was armed, or that nothing lies on the sight.
std::optional<MeasDataC> SimulatedInstrumentC::Measure(bool bDistance, int nMeasuringMode, int64_t llNowMs)
{
    const InstrumentSetupC oSetup = InstrumentSetupC::Physical();
    if (oSetup.Get() == nullptr)
    {
        return std::nullopt;
    }
    const MeasConfigC oConfig;
    const PointS oStation = StationOf(oSetup);
    const double dAxis = oStation.dHeight + oSetup.GetInstrumentHeight();
    // In a tunnel the reflectorless EDM measures where the telescope points.
    const bool bReflectorless = oConfig.GetEDMKind() == MeasDataC::EK_RL;
    // Aiming would pull the telescope away from the wall or panel point it was set to. Level
    // ground alone does not prevent the aiming.
    if (m_bTargetLock && !((m_spWall || !m_voPanels.empty()) && bReflectorless))
    {
        AimAtPrism(llNowMs);
    }
    MeasDataC oRecord;
    oRecord.m_nMode = nMeasuringMode;
    oRecord.m_dHz = m_dHz;
    oRecord.m_dV = m_dV;
    oRecord.m_fReflectorHeight = oConfig.GetReflectorHeight();
    std::copy(std::begin(m_adTargetOffsets), std::end(m_adTargetOffsets), oRecord.m_adTargetOffsets);
    oRecord.m_llTime = llNowMs;
    oRecord.m_unFlags = MeasDataC::FLAG_Angles;
    if (!bDistance)
    {
        // The last distance is repeated with the position flag but without the distance flag,
        // which tells it from a fresh one.
        if (m_oLastDistance)
        {
            oRecord.m_dSlopeDistance = *m_oLastDistance;
            oRecord.m_unFlags |= MeasDataC::FLAG_Position;
        }
        ApplyErrors(oRecord);
        return oRecord;
    }
    // At this point the lock has already turned the telescope, and the last distance stays valid
    // for later readings of angles.
    if (TakeFailure(FAIL_Distance))
    {
        return std::nullopt;
    }
    std::optional<double> oDistance = PrismDistance(llNowMs);
    if (bReflectorless)
    {
        // The prism distance is kept for comparison: if the surfaces give another value, the sight
        // ended on one of them and the reflector height must not be subtracted from it.
        const std::optional<double> oPrism = oDistance;
        oDistance = ReflectorlessDistance({oStation.dEast, oStation.dNorth, dAxis}, oPrism);
        // A reflectorless sight to the ground or the wall has no reflector.
        if (oDistance != oPrism)
        {
            oRecord.m_fReflectorHeight = 0.0F;
        }
    }
    if (!oDistance)
    {
        return std::nullopt;
    }
    // The instrument adds the constant of the reflector it is told it measures to.
    *oDistance += oConfig.GetReflector().dAddConst;
    // Stored before the errors are applied, so angle readings that repeat it do not inherit this
    // measurement's noise.
    m_oLastDistance = oDistance;
    oRecord.m_dSlopeDistance = *oDistance;
    oRecord.m_unFlags = MeasDataC::FLAG_Angles | MeasDataC::FLAG_Distance | MeasDataC::FLAG_Position;
    ApplyErrors(oRecord);
    return oRecord;
}

// Returns the coordinates of the surface point that the telescope looks at. It neither aims nor
// applies errors, and it takes no failure.
std::optional<SimulatedInstrumentC::PointS> SimulatedInstrumentC::ScanPoint() const
{
    const InstrumentSetupC oSetup = InstrumentSetupC::Physical();
    if (oSetup.Get() == nullptr)
    {
        return std::nullopt;
    }
    const PointS oStation = StationOf(oSetup);
    const PointS oAxis{oStation.dEast, oStation.dNorth, oStation.dHeight + oSetup.GetInstrumentHeight()};
    // Passing no prism distance leaves reflectors out, so just surfaces are scanned.
    const std::optional<double> oDistance = ReflectorlessDistance(oAxis, std::nullopt);
    if (!oDistance)
    {
        return std::nullopt;
    }
    double dHz = m_dHz;
    double dV = m_dV;
    // The conversion works on copies, so the telescope keeps its face.
    MeasDataC::ConvertToFace(dHz, dV, MeasDataC::FK_Face1);
    const double dAzimuth = dHz + oSetup.GetOrientation() - m_dDrift;
    return PointS{oAxis.dEast + *oDistance * std::sin(dV) * std::sin(dAzimuth),
                  oAxis.dNorth + *oDistance * std::sin(dV) * std::cos(dAzimuth),
                  oAxis.dHeight + *oDistance * std::cos(dV)};
}
} // namespace TPI
