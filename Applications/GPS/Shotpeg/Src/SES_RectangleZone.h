#pragma once
#include "GMP/Area2DC.h"
#include "SES_ExclusionZone.h"

namespace SES
{
// An area of four straight sides, corner 1 to 2 to 3 to 4 and back to 1.
class RectangleZoneC : public GMP::Area2DC, public ExclusionZoneC
{
public:
    RectangleZoneC() { m_eZoneKind = ZONE_Rectangle; }
    RectangleZoneC(const RectangleZoneC& rOther);
    RectangleZoneC& operator=(const RectangleZoneC&) = delete;

    bool StoreToRecord(GMP::GeometryRecordC& oRecord) const;
    bool LoadFromRecord(GMP::GeometryRecordC& oRecord) override;
    bool GetExtent(GMP::EnvelopeC& oExtent) const override;
};
} // namespace SES
