/*
 * Derives a metric transverse Mercator system centred on the reference point of a geographic
 * envelope, where that projection distorts least.
 */
#include "GMP/ProjectionHelperC.h"

#include "GMP/ProjectedCoordinateSystemC.h"

#include <cstdio>
#include <numbers>

namespace GMP
{
ResultT ProjectionHelperC::CreateProjectedCoordinateSystem(const EnvelopeC& oEnvelope,
                                                           RefCountPtrC<SpatialReferenceC>& spSR)
{
    const RefCountPtrC<SpatialReferenceC> spGeographic = oEnvelope.GetSpatialReference();
    Point3DC oCentre;
    // The definition below names the WGS84 datum, so only a geographic source on the global datum
    // is accepted.
    if (!spGeographic || spGeographic->GetSystemKind() != SpatialReferenceC::SK_Geographic ||
        spGeographic->GetDatumKind() != SpatialReferenceC::DK_Global || oEnvelope.GetReferencePoint(oCentre) != GMP_S_OK)
        return GMP_E_FAIL;
    // Envelope coordinates are in radians while the definition wants degrees: 0.1 becomes about
    // 5.73.
    constexpr double DEGREES = 180.0 / std::numbers::pi;
    char szDefinition[160];
    std::snprintf(szDefinition, sizeof(szDefinition),
                  "+proj=tmerc +lat_0=%.12f +lon_0=%.12f +k=1 +x_0=0 +y_0=0 +datum=WGS84 +units=m",
                  oCentre.GetY() * DEGREES, oCentre.GetX() * DEGREES);
    auto* poSystem = new ProjectedCoordinateSystemC(szDefinition);
    poSystem->SetDatumKind(SpatialReferenceC::DK_Global);
    // The definition says nothing about heights, so their kind is taken from the source.
    poSystem->SetHeightKind(spGeographic->GetHeightKind());
    spSR = poSystem;
    return GMP_S_OK;
}
} // namespace GMP
