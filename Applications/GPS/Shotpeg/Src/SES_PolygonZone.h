#pragma once
#include "GMP/Area2DC.h"
#include "GMP/Point2DC.h"
#include "SES_ExclusionZone.h"
#include "SES_PolygonBands.h"

#include <vector>

namespace SES
{
class PolygonDataC;

// One closed ring of straight sides, assembled from its stored pieces, with its vertices
// in a padded array for the inside test: element 1 the first vertex, element N the last
// (the first again on a closed ring), element 0 a copy of N and element N + 1 of 1.
class PolygonZoneC : public GMP::Area2DC, public ExclusionZoneC
{
public:
    PolygonZoneC() { m_eZoneKind = ZONE_Polygon; }
    PolygonZoneC(const PolygonZoneC& rOther);
    PolygonZoneC& operator=(const PolygonZoneC&) = delete;

    // 0 when the piece was taken; the last piece completes the ring and names it.
    int AppendPolygonData(const PolygonDataC& oChunk);
    // The sides are replaced by the closed ring through these vertices, in order.
    bool SetRing(const std::vector<GMP::Point2DC>& vecVertices);

    long GetVertexCount() const { return m_nVertices; }
    // Null until the ring is complete.
    const GMP::Point2DC* GetVertices() const { return m_vecVertices.empty() ? nullptr : m_vecVertices.data(); }
    // The crossing test of the ring; nothing is inside a ring not yet complete.
    bool IsInside(const GMP::Point2DC& oPoint) const;

    // Polygon zones are built from their pieces, never stored whole.
    bool LoadFromRecord(GMP::GeometryRecordC& oRecord) override;
    bool GetExtent(GMP::EnvelopeC& oExtent) const override;

private:
    bool BuildVertices();

    long m_nVertices = 0;
    std::vector<GMP::Point2DC> m_vecVertices;
    // The ring's box, taken from its vertices once the ring is complete: the inside test
    // asks for it every second for every loaded zone.
    GMP::EnvelopeC m_oExtent;
    PolygonBandsC m_oBands;
};
} // namespace SES
