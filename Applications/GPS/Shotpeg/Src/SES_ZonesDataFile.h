#pragma once
#include "Common/StringC.h"
#include "GMP/EnvelopeC.h"
#include "GMP/GeometryFileC.h"
#include "GMP/Point2DC.h"
#include "GMP/Point3DC.h"
#include "GUI/ModelHandlerC.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace CVT
{
class ConverterC;
}
namespace SHP
{
class EsriShapefileC;
}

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

    // A record of a zone file as it stands before its points: its shape and datum tags and
    // the type text of its zones.
    struct ZoneRecordS
    {
        char acShape[4] = {};
        char acDatum[4] = {};
        StringC strType;
    };
    // Radius, half-width or buffer (metres), and the record's point count.
    struct PartHeaderS
    {
        double dSize = 0.0;
        short nPoints = 0;
    };

    virtual ~ZonesDataFileC();
    ZonesDataFileC(const ZonesDataFileC&) = delete;
    ZonesDataFileC& operator=(const ZonesDataFileC&) = delete;

    // The summary of a zone file (or of a shapefile, by its ".shp") in the model: path, zone
    // and point counts, box, file time and description. A zone file with a record of a shape
    // it cannot draw is refused whole (said in a box when asked for).
    virtual bool ReadZoneFileInfo(const StringC& strPath, bool bShowMessages);
    virtual bool ReadShapefileInfo(const StringC& strPath, bool bShowMessages);
    // The source converted into its cache; a cache takes its name only after a complete
    // import, so a failed or cut-off one leaves none.
    virtual bool ImportZoneFile(const StringC& strPath);
    virtual bool ImportShapefile(const StringC& strPath);
    virtual bool WriteCacheHeader();
    // Whether the path's cache was made from the source as it is now and in the active
    // coordinate system.
    virtual bool IsCacheValid(const StringC& strPath);
    // Keeps few caches in the path's folder: the oldest goes once there are four.
    virtual void DeleteOldestCache(const StringC& strPath);
    virtual bool WriteCircleZone(const ZoneRecordS& oRecord, const PartHeaderS& oPart, const GMP::Point3DC& oCentre);
    virtual bool WriteRectangleZone(const ZoneRecordS& oRecord, const PartHeaderS& oPart, const GMP::Point3DC& oA,
                                    const GMP::Point3DC& oB);
    // The ring's points in elements 1 to nPoints of the array, which has two more.
    virtual bool WriteShapefilePolygon(const StringC& strType, long nPoints, std::vector<GMP::Point3DC>& vecPoints);
    // The ring's points in elements 1 to n - 1 of the array (n the record's point count).
    virtual bool WriteZoneFilePolygon(const ZoneRecordS& oRecord, const PartHeaderS& oPart,
                                      std::vector<GMP::Point3DC>& vecPoints);
    // Degrees of WGS84 into the active grid (a shapefile's values are grid already: first
    // the northing, then the easting); a failure is told to the surveyor.
    virtual bool ConvertToGrid(double dLatitude, double dLongitude, GMP::Point3DC& oPoint);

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
    // Whether the position lies in the zone: within its extent, then by its kind (on a
    // circle's edge is outside; an inner outline holds nothing).
    bool IsInsideZone(const GMP::Point2DC& oPosition, const GMP::CurveC& oZone) const;

    // A complete zone of the cache, with the outline it had before its buffer when the
    // settings ask for it (else null); false stops the walk.
    using ZoneVisitorT = std::function<bool(const GMP::RefCountPtrC<GMP::CurveC>& spZone,
                                            const GMP::RefCountPtrC<GMP::CurveC>& spInner)>;
    // The cache's zones in their order, each polygon joined from its pieces and enlarged by
    // its buffer; false at a record that cannot be restored (the zones before it were
    // handed on) or when a visit says so.
    bool ReadCachedZones(const ZoneVisitorT& fnZone);

    bool SetModel(ShotpegModelC* poModel);
    GMP::GeometryFileC& GetCacheFile() { return m_oCacheFile; }

    long m_nRecordCounter = 0;
    long m_nZoneCounter = 0;

    // The cache beside a source: its extension replaced by "xnz".
    static StringC GetCachePath(const StringC& strPath);

protected:
    ZonesDataFileC();
    ShotpegModelC* GetShotpegModel() const;

private:
    struct ImportS;
    // Moves the model's progress on each further 5 % of the zone file's points.
    void ShowProgress(long nDone, double& dThreshold) const;
    bool StartCache(const StringC& strPath);
    bool EndImport(bool bImported);
    bool ImportZonePoint(ImportS& oImport, const ZoneRecordS& oRecord, const PartHeaderS& oPart, long nPoint,
                         const GMP::Point3DC& oPoint);
    bool ImportShapeRecord(SHP::EsriShapefileC& oReader, const std::string& strShp, int nRecord, ImportS& oImport);
    bool WritePolygonChunks(const std::vector<GMP::Point3DC>& vecPoints, long nFirst, long nSides,
                            const StringC& strType, double dBuffer);
    bool FillCacheHeader(std::vector<unsigned char>& vecBlock);
    void ShowShapefileMessage(unsigned long ulToken, long lNumber, const std::string& strFile);
    // The zone file's record (counted from 1) of a shape that is none of circle, rectangle, polygon.
    void ShowUnknownShape(const StringC& strPath, long nRecord);
    // False, remembered for the import's end, when the cache did not take the record.
    bool AppendToCache(const GMP::GeometryRecordC& oRecord);
    void ShowCacheUnwritten();
    const CVT::ConverterC& GetConverter();
    ShotpegModelC* GetModelOrAssert() const;
    // The model with the source's modification time in it.
    ShotpegModelC* StartSummary(const StringC& strPath);
    struct LoadS;
    bool LoadRecord(LoadS& oLoad, GMP::GeometryRecordC& oRecord);
    bool LoadPolygonData(LoadS& oLoad, GMP::GeometryRecordC& oRecord);
    bool AddZone(const GMP::RefCountPtrC<GMP::CurveC>& spZone, unsigned long ulColour);

    static ZonesDataFileC* s_poInstance;

    GMP::GeometryFileC m_oCacheFile;
    // A record of this import that the cache did not take: the medium, not the source, failed.
    bool m_bCacheUnwritten = false;
    GUI::ModelHandlerC m_oModelHandler;
    // The held model as the seismic one, taken when it is set: an import asks for it at
    // every point.
    ShotpegModelC* m_poShotpegModel = nullptr;
    // The active system's converter, made anew for each summary, check and import.
    std::unique_ptr<CVT::ConverterC> m_poConverter;
};
} // namespace SES
