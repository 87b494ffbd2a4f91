#pragma once
#include "Common/StringC.h"
#include "GMP/GeometryRecordC.h"
#include "GMP/Polyline2DC.h"

namespace SES
{
// One stored piece of a polygon zone's ring, so that no record grows large; the pieces of
// a ring follow each other and the last one carries the zone's name, type and buffer.
class PolygonDataC : public GMP::Polyline2DC
{
public:
    static constexpr size_t MAX_SEGMENTS = 600;

    PolygonDataC() = default;

    bool StoreToRecord(GMP::GeometryRecordC& oRecord) const;
    // Stored as a piece of the sides through these nSides + 1 points would be, its own
    // sides left aside; false (nothing stored) when two points make no side.
    bool StoreSidesToRecord(GMP::GeometryRecordC& oRecord, const GMP::Point3DC* poPoints, size_t nSides) const;
    bool LoadFromRecord(GMP::GeometryRecordC& oRecord);

    // How far the assembled polygon is enlarged.
    double m_dBufferDistance = 0.0;
    bool m_bLastChunk = true;
    StringC m_strName;
    StringC m_strType;

private:
    bool StoreTexts(GMP::GeometryRecordC& oRecord) const;
};
} // namespace SES
