#pragma once
#include "GMP/SpatialReferenceC.h"

namespace GMP
{
// Longitude (x) and latitude (y) in radians with ellipsoidal heights; on WGS84 unless it is
// said to be on the job's local datum, which no projection knows.
class GeographicCoordinateSystemC : public SpatialReferenceC
{
public:
    static constexpr const char* WGS84_DEFINITION = "+proj=longlat +datum=WGS84";

    explicit GeographicCoordinateSystemC(short nDatumKind = DK_Global);
    short GetSystemKind() const override { return SK_Geographic; }
    SpatialReferenceC* Clone() const override { return new GeographicCoordinateSystemC(*this); }
};
} // namespace GMP
