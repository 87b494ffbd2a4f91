#pragma once
#include "GMP/Area2DC.h"
#include "SES_ExclusionZone.h"

namespace SES
{
// A polygon zone's outline before its buffer enlarged it: drawn for orientation only,
// never stored and never tested for a position inside.
class InnerPolygonZoneC : public GMP::Area2DC, public ExclusionZoneC
{
public:
    InnerPolygonZoneC() { m_eZoneKind = ZONE_InnerPolygon; }
    explicit InnerPolygonZoneC(const GMP::Area2DC& oOutline) : GMP::Area2DC(oOutline)
    {
        m_eZoneKind = ZONE_InnerPolygon;
    }

    bool LoadFromRecord(GMP::GeometryRecordC& oRecord) override
    {
        return oRecord.LoadPolycurve(*this) == GMP::GMP_S_OK;
    }
    bool GetExtent(GMP::EnvelopeC& oExtent) const override { return GetEnvelope(oExtent) == GMP::GMP_S_OK; }
};
} // namespace SES
