#pragma once
#include "GMP/Point3DC.h"
#include "KRT/ChainageC.h"
#include "KRT/ValueC.h"

namespace CVN
{
class TunnelLayerC;

// The turning of a tunnel layer's design profiles at one chainage: the angle and the point
// of the profile plane about which it turns, interpolated in chainage between the layer's
// superelevation records. A positive angle tilts the profile's vertical axis to the right
// (its direction is a quarter turn less the angle), and points turn the same way.
class ProfileRotationC
{
public:
    ProfileRotationC(const KRT::ChainageC& oChainage, const TunnelLayerC* poLayer);

    // False, with an invalid angle and an empty point, where no rotation applies.
    bool Compute(const KRT::ChainageC& oChainage, const TunnelLayerC* poLayer, KRT::ValueC& oAngle,
                 GMP::Point3DC& oPoint) const;
    KRT::ValueC GetAngle() const { return m_oAngle; }
    const GMP::Point3DC& GetRotationPoint() const { return m_oPoint; }
    // False, the output unwritten, where no rotation applies.
    bool RotatePoint(const GMP::Point3DC& oIn, GMP::Point3DC& oOut) const;

private:
    KRT::ValueC m_oAngle;
    GMP::Point3DC m_oPoint;
};
} // namespace CVN
