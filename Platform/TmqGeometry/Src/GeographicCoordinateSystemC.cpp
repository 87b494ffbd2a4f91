/*
 * Picks the name and definition by datum kind: the WGS 84 pair for DK_Global, the local one
 * otherwise.
 */
#include "GMP/GeographicCoordinateSystemC.h"

namespace GMP
{
GeographicCoordinateSystemC::GeographicCoordinateSystemC(short nDatumKind)
    : SpatialReferenceC(nDatumKind == DK_Global ? "WGS 84 geographic" : "local geographic",
                        nDatumKind == DK_Global ? WGS84_DEFINITION : "")
{
    SetDatumKind(nDatumKind);
    SetHeightKind(1);
}
} // namespace GMP
