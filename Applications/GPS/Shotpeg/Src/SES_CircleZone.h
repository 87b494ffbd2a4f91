#pragma once
#include "GMP/CircularArcC.h"
#include "SES_ExclusionZone.h"

namespace SES
{
// A full circle: its start and end point coincide.
class CircleZoneC : public GMP::CircularArcC, public ExclusionZoneC
{
public:
    CircleZoneC() { m_eZoneKind = ZONE_Circle; }
    CircleZoneC(const CircleZoneC& rOther);
    CircleZoneC& operator=(const CircleZoneC&) = delete;

    // The full circle about a centre; false for a radius that is not positive.
    bool CreateCircle(const GMP::Point3DC& oCentre, double dRadius);
    bool StoreToRecord(GMP::GeometryRecordC& oRecord) const;
    bool LoadFromRecord(GMP::GeometryRecordC& oRecord) override;
    // The circle's box, not its sampled outline's, so that a touching circle is found.
    bool GetExtent(GMP::EnvelopeC& oExtent) const override;
};
} // namespace SES
