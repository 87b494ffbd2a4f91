#pragma once
#include "GMP/EnvelopeC.h"
#include "GMP/GeometryFileC.h"
#include "GMP/Point2DC.h"
#include "GUI/ModelHandlerC.h"

#include <vector>

namespace SES
{
class PolygonZoneC;
class ShotpegModelC;

// The zones of the chosen zone file: its cache, and the geometry that turns its zones into
// the ones a surveyor is warned of.
class ZonesDataFileC
{
public:
    static ZonesDataFileC* Instance();
    static void DestroyInstance();

    virtual ~ZonesDataFileC() = default;
    ZonesDataFileC(const ZonesDataFileC&) = delete;
    ZonesDataFileC& operator=(const ZonesDataFileC&) = delete;

    // Whether the square of half-side dRadius about the position and the extent overlap or
    // touch.
    virtual bool IsExtentNearPosition(const GMP::Point2DC& oPosition, double dRadius,
                                      const GMP::EnvelopeC& oExtent) const;
    // Moves every side of the polygon outwards by the distance whatever the ring's sense,
    // dropping the vertices between sides that run on in one direction.
    virtual bool OffsetPolygon(PolygonZoneC& oPolygon, double dDistance) const;
    // The padded vertices (element 1 to n, element n + 1 the first again).
    virtual bool IsClockwise(const GMP::Point2DC* poVertices, long nVertices) const;
    // Replaces the model's zone layer by the zones of the cache whose extent lies within
    // the radius (grid metres) of the position; the zones added until a failure stay.
    virtual bool LoadZonesNearPosition(const GMP::Point2DC& oPosition, double dRadius, long& nZoneCount);

    // The indexes in the zone layer of the loaded zones the position lies in, in layer
    // order; true when there is one.
    bool FindZonesAtPosition(const GMP::Point2DC& oPosition, std::vector<long>* pvecInsideZones);

    bool SetModel(ShotpegModelC* poModel);
    GMP::GeometryFileC& GetCacheFile() { return m_oCacheFile; }

    long m_nRecordCounter = 0;
    long m_nZoneCounter = 0;

protected:
    ZonesDataFileC() = default;
    ShotpegModelC* GetShotpegModel() const;

private:
    struct LoadS;
    bool LoadRecord(LoadS& oLoad, GMP::GeometryRecordC& oRecord);
    bool LoadPolygonData(LoadS& oLoad, GMP::GeometryRecordC& oRecord);
    bool AddZone(LoadS& oLoad, const GMP::RefCountPtrC<GMP::CurveC>& spZone, unsigned long ulColour);
    bool IsInsideZone(const GMP::Point2DC& oPosition, const GMP::CurveC& oZone) const;

    static ZonesDataFileC* s_poInstance;

    GMP::GeometryFileC m_oCacheFile;
    GUI::ModelHandlerC m_oModelHandler;
};
} // namespace SES
