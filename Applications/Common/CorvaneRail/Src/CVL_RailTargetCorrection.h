#pragma once
#include "GMP/Point3DC.h"
#include "KRT/ValueC.h"

namespace CVL
{
class RailSetoutMethodI;

// How far the reflector sits from its place plumb above the point: on a pole standing
// perpendicular to the canted track, or on the gauge device tilted with its inclination.
// A measured reflector plus the vector is the plumb point; the telescope aims at the
// point less it.
class RailTargetCorrectionC
{
public:
    RailTargetCorrectionC(RailSetoutMethodI& oMethod, long lMethodId) : m_oMethod(oMethod), m_lMethodId(lMethodId) {}

    // The vector (easting, northing, height) at the point; false, the vector unchanged,
    // where nothing is to correct: the plumb reflector height, no cant there, no reflector
    // height, no gauge reading, or a point without plan position.
    bool Compute(const GMP::Point3DC& oPoint, GMP::Point3DC& oVector);

private:
    struct InputS;
    // The point's foot on the track and the track's direction there; an empty foot where
    // the track does not pass the point.
    void FindFoot(InputS& oIn) const;
    // A pole perpendicular to the track canted by its rails (or the defined cants).
    bool ComputeOnTrack(const InputS& oIn, GMP::Point3DC& oVector) const;
    // The design rails' heights where the track's normal at the foot crosses them.
    void RailHeights(const InputS& oIn, KRT::ValueC& oLeft, KRT::ValueC& oRight) const;
    // The reflector on the gauge device tilted by its inclination.
    bool ComputeOnDevice(const InputS& oIn, GMP::Point3DC& oVector);

    RailSetoutMethodI& m_oMethod;
    long m_lMethodId;
};
} // namespace CVL
