// The zones' hot paths beside plain reads and GEOS: loading the zones near a position from
// a cache (re-read at every reload while the surveyor waits), finding the loaded zones a
// position lies in (every second), and importing a shapefile and a zone file.
#include "ZoneRing.h"
#include "ABL/AppSystemInfoC.h"
#include "ABLMap/GraphicsLayerC.h"
#include "GMP/LineC.h"
#include "GUI/MapDialogC.h"
#include "IO/FileServices.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbStorageC.h"
#include "SES_CircleZone.h"
#include "SES_ConfigModel.h"
#include "SES_PolygonData.h"
#include "SES_PolygonZone.h"
#include "SES_ShotpegModel.h"
#include "SES_ZonesDataFile.h"

#include <benchmark/benchmark.h>
#include <shapefil.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numbers>
#include <vector>

#include <unistd.h>

#ifdef FIELD_WITH_GEOS
#include <geos_c.h>
#endif

namespace
{
namespace fs = std::filesystem;

// Zones of the load: polygons of 600 sides and circles on a 100 m grid. The polygons are a
// tenth of the 10^4 a full field would have, so that the cache stays below 100 MB.
constexpr int LOAD_POLYGONS = 1000;
// They fill a square of 100 by 100 places, with centres from 0 to 9900 m on both axes.
constexpr int LOAD_CIRCLES = 10000;
constexpr int LOAD_SIDES = 600;
// The zones for the inside test are fewer but far more detailed than those of the load: 200 *
// 10,000 = 2 * 10^6 vertices against 1000 * 600 = 6 * 10^5.
constexpr int FIND_POLYGONS = 200;
constexpr int FIND_VERTICES = 10000;
// Taken about (5000, 5000) it reaches from 0 to 10,000 m on each axis, which takes in the centres
// of the circles and of the polygons.
constexpr double SEARCH_RADIUS = 5000.0;

// One seismic model over a job in the site's grid, the zones' singleton on it, a folder of
// caches and sources.
class ZonesSiteC
{
public:
    ZonesSiteC()
    {
        // mkdtemp writes the folder's final name over the X's, so the template has to be a
        // writable array and not a string literal.
        char szTemplate[] = "/tmp/zonesbench-XXXXXX";
        m_oRoot = mkdtemp(szTemplate);
        // The device folders and the data root are set before the connection and the job are
        // opened, so that what those create goes into the temporary folder.
        IO::SetDeviceFolders({m_oRoot.string()});
        ODM::DbStorageC::SetDataRoot((m_oRoot / "jobs").string());
        m_oConnection.Open(ODM::DEV_LocalMemory);
        m_oJob.OpenJob(StringC(L"Meas"), ODM::DbDatabaseC::OM_OpenOrCreate);
        m_oJob.GetJob().SetCoordSystem(ODM::DbJobC::CS_Named, StringC(L"Site"),
                                       "+proj=tmerc +lat_0=47.2 +lon_0=8.4 +k=1 +x_0=2000 +y_0=5000 +datum=WGS84 +units=m");
        ABL::AppSystemInfoC::Instance()->SetJob(ABL::AppSystemInfoC::JM_MeasJob, &m_oJob, ODM::JobInfoC(),
                                                ODM::DEV_LocalMemory);
        m_poConfig = new SES::ConfigModelC();
        m_poConfig->AddRef();
        m_poModel = new SES::ShotpegModelC(m_poConfig);
        m_poModel->AddRef();
        // The layer is in place before the singleton receives the model, so the singleton never
        // sees this model without one.
        m_poModel->m_pZoneGraphicsLayer = &m_oLayer;
        SES::ZonesDataFileC::Instance()->SetModel(m_poModel);
    }
    ~ZonesSiteC()
    {
        // Taken down against the order of building: first the singleton that uses the model, then
        // the layer pointer, then the two references.
        SES::ZonesDataFileC::DestroyInstance();
        m_poModel->m_pZoneGraphicsLayer = nullptr;
        m_poModel->Release();
        m_poConfig->Release();
        // The application's information holds a pointer to m_oJob, so it is cleared before the job
        // closes. The folder goes last, once the job in it is closed.
        ABL::AppSystemInfoC::Instance()->ClearJob(ABL::AppSystemInfoC::JM_MeasJob);
        m_oJob.Close();
        fs::remove_all(m_oRoot);
    }
    ZonesSiteC(const ZonesSiteC&) = delete;
    ZonesSiteC& operator=(const ZonesSiteC&) = delete;

    static ZonesSiteC& Instance()
    {
        static ZonesSiteC s_oSite;
        return s_oSite;
    }
    std::string PathOf(const char* pszName) const { return (m_oRoot / pszName).string(); }

    // The load's cache, written once.
    const std::string& LoadCache()
    {
        // The path doubles as the mark that the cache has been written: empty means not yet. The
        // reference returned stays valid as long as the site.
        if (!m_strLoadCache.empty())
            return m_strLoadCache;
        m_strLoadCache = PathOf("load.xnz");
        GMP::GeometryFileC oFile;
        oFile.Attach(m_strLoadCache);
        oFile.Create();
        oFile.AppendRecord(GMP::GeometryRecordC(2));
        for (int n = 0; n < LOAD_CIRCLES; ++n)
        {
            SES::CircleZoneC oCircle;
            // Row by row at 100 m: circle n = 1234 has its centre at (3400, 1200) and a radius of
            // 10 m.
            oCircle.CreateCircle(GMP::Point3DC(100.0 * (n % 100), 100.0 * (n / 100)), 10.0);
            GMP::GeometryRecordC oRecord(3);
            oCircle.StoreToRecord(oRecord);
            oFile.AppendRecord(oRecord);
        }
        for (int n = 0; n < LOAD_POLYGONS; ++n)
        {
            // Polygons stand in the gaps between the circles, in ten rows of 100: n = 250 has its
            // centre at (5050, 250). The nearest circle centre is 70.7 m away, more than the radii
            // 30 + 10 together, so no polygon touches a circle.
            const auto vecRing = Ring(50.0 + 100.0 * (n % 100), 50.0 + 100.0 * (n / 100), 30.0, LOAD_SIDES);
            SES::PolygonDataC oChunk;
            // Segment k runs from vertex k to the next one; for k = 599 the index wraps to 0, and
            // that segment closes the outline.
            for (size_t k = 0; k < vecRing.size(); ++k)
                oChunk.AddSegment(GMP::LineC(GMP::Point3DC(vecRing[k]), GMP::Point3DC(vecRing[(k + 1) % vecRing.size()])));
            GMP::GeometryRecordC oRecord(7);
            oChunk.StoreToRecord(oRecord);
            oFile.AppendRecord(oRecord);
        }
        // Closed before the path is handed out, because the benchmarks open the file through its
        // path.
        oFile.Close();
        return m_strLoadCache;
    }

    SES::ConfigModelC* m_poConfig;
    SES::ShotpegModelC* m_poModel;
    ABL::GraphicsLayerC m_oLayer{100};

private:
    fs::path m_oRoot;
    ODM::DbConnectionC m_oConnection;
    // Built on the address of m_oConnection, which must therefore be declared before it and is
    // destroyed after it.
    ODM::DbDatabaseC m_oJob{&m_oConnection};
    std::string m_strLoadCache;
};

void BM_LoadZonesNearPosition(benchmark::State& oState)
{
    ZonesSiteC& oSite = ZonesSiteC::Instance();
    // The first call of LoadCache writes the file here, ahead of the timed loop.
    SES::ZonesDataFileC::Instance()->GetCacheFile().Attach(oSite.LoadCache());
    long nZones = 0;
    for (auto _ : oState)
    {
        SES::ZonesDataFileC::Instance()->LoadZonesNearPosition(GMP::Point2DC(5000.0, 5000.0), SEARCH_RADIUS, nZones);
        benchmark::DoNotOptimize(nZones);
    }
    // The count of the last round. It tells how much work stands behind the time, since the time
    // depends on how many zones lie within the radius.
    oState.counters["zones"] = static_cast<double>(nZones);
}
BENCHMARK(BM_LoadZonesNearPosition)->Unit(benchmark::kMillisecond);

// The cache's bytes read whole: what no load can beat.
void BM_ReadCacheBytes(benchmark::State& oState)
{
    const std::string& strCache = ZonesSiteC::Instance().LoadCache();
    for (auto _ : oState)
    {
        // The file is opened anew each round, so the opening is part of this floor.
        std::ifstream oFile(strCache, std::ios::binary);
        // The extra parentheses round the first iterator are needed: without them the line would
        // declare a function and not a vector.
        const std::vector<char> vecBytes((std::istreambuf_iterator<char>(oFile)), std::istreambuf_iterator<char>());
        benchmark::DoNotOptimize(vecBytes.data());
    }
}
BENCHMARK(BM_ReadCacheBytes)->Unit(benchmark::kMillisecond);

// The zones loaded for the inside test: polygons of 10^4 vertices side by side.
std::vector<GMP::RefCountPtrC<SES::PolygonZoneC>> FindZones()
{
    std::vector<GMP::RefCountPtrC<SES::PolygonZoneC>> vecZones;
    for (int n = 0; n < FIND_POLYGONS; ++n)
    {
        GMP::RefCountPtrC<SES::PolygonZoneC> spZone(new SES::PolygonZoneC());
        // Zone n spans 100 n - 60 to 100 n + 60 on the axis, so it shares 20 m with each
        // neighbour.
        spZone->SetRing(Ring(100.0 * n, 0.0, 60.0, FIND_VERTICES));
        vecZones.push_back(spZone);
    }
    return vecZones;
}

void BM_FindZonesAtPosition(benchmark::State& oState)
{
    ZonesSiteC& oSite = ZonesSiteC::Instance();
    // The layer belongs to the shared site and may still hold the zones of the loading benchmark,
    // which would be searched as well.
    oSite.m_oLayer.RemoveAll();
    const GUI::CurveDrawingInfoC oPen(GUI::CAP_No, GUI::SOLID_PATTERN, GUI::LIGHTGREEN, 3);
    for (const auto& spZone : FindZones())
        oSite.m_oLayer.AddCurve(0, GUI::MapDialogC::MC_Fix, GMP::RefCountPtrC<GMP::CurveC>(spZone.Get()), oPen);
    std::vector<long> vecInside;
    // Round 0 asks at (0, 10), inside the first zone. Round 1 asks at (50, 10), 51 m from the
    // centres at 0 and 100 and so inside two zones of radius 60. The row has been walked after 400
    // rounds and begins again.
    int n = 0;
    for (auto _ : oState)
    {
        // Positions inside, between and outside the zones, moving on as a walking surveyor.
        SES::ZonesDataFileC::Instance()->FindZonesAtPosition(GMP::Point2DC(50.0 * (n++ % 400), 10.0), &vecInside);
        benchmark::DoNotOptimize(vecInside.data());
    }
    // Leaves the shared layer empty for whichever benchmark runs next.
    oSite.m_oLayer.RemoveAll();
}
BENCHMARK(BM_FindZonesAtPosition)->Unit(benchmark::kMillisecond);

#ifdef FIELD_WITH_GEOS
void BM_GeosPreparedContains(benchmark::State& oState)
{
    GEOSContextHandle_t hContext = GEOS_init_r();
    std::vector<GEOSGeometry*> vecPolygons;
    std::vector<const GEOSPreparedGeometry*> vecPrepared;
    for (int n = 0; n < FIND_POLYGONS; ++n)
    {
        // The same rings and the same walk as in BM_FindZonesAtPosition; preparing the polygons
        // happens before the timed loop.
        const auto vecRing = Ring(100.0 * n, 0.0, 60.0, FIND_VERTICES);
        // One place more than there are vertices: the last coordinate repeats the first, as GEOS
        // demands of a linear ring.
        GEOSCoordSequence* poSequence = GEOSCoordSeq_create_r(hContext, FIND_VERTICES + 1, 2);
        for (unsigned k = 0; k <= FIND_VERTICES; ++k)
            GEOSCoordSeq_setXY_r(hContext, poSequence, k, vecRing[k % FIND_VERTICES].GetX(), vecRing[k % FIND_VERTICES].GetY());
        // Ownership passes from the sequence to the ring and on to the polygon, so destroying the
        // polygon frees the three of them.
        vecPolygons.push_back(GEOSGeom_createPolygon_r(hContext, GEOSGeom_createLinearRing_r(hContext, poSequence), nullptr, 0));
        vecPrepared.push_back(GEOSPrepare_r(hContext, vecPolygons.back()));
    }
    int n = 0;
    for (auto _ : oState)
    {
        // Making and freeing the point counts as part of the query, since a new position arrives
        // each round.
        GEOSGeometry* poPoint = GEOSGeom_createPointFromXY_r(hContext, 50.0 * (n++ % 400), 10.0);
        int nInside = 0;
        for (const GEOSPreparedGeometry* poPrepared : vecPrepared)
            nInside += GEOSPreparedContains_r(hContext, poPrepared, poPoint) == 1 ? 1 : 0;
        benchmark::DoNotOptimize(nInside);
        GEOSGeom_destroy_r(hContext, poPoint);
    }
    for (size_t k = 0; k < vecPolygons.size(); ++k)
    {
        // The prepared form goes before the polygon it was made from.
        GEOSPreparedGeom_destroy_r(hContext, vecPrepared[k]);
        GEOSGeom_destroy_r(hContext, vecPolygons[k]);
    }
    GEOS_finish_r(hContext);
}
BENCHMARK(BM_GeosPreparedContains)->Unit(benchmark::kMillisecond);

// The zones' extents in a GEOS STRtree, asked for the same square as the load.
void BM_GeosStrTreeQuery(benchmark::State& oState)
{
    GEOSContextHandle_t hContext = GEOS_init_r();
    GEOSSTRtree* poTree = GEOSSTRtree_create_r(hContext, 10);
    std::vector<GEOSGeometry*> vecBoxes;
    for (int n = 0; n < LOAD_CIRCLES + LOAD_POLYGONS; ++n)
    {
        // The remainder starts the polygons again at the first row: n = 10,250 gives the centre
        // (5000, 200), the same as n = 250. The boxes are 60 m wide for circles and polygons
        // alike.
        const double dX = 100.0 * (n % 100), dY = 100.0 * ((n % LOAD_CIRCLES) / 100);
        vecBoxes.push_back(GEOSGeom_createRectangle_r(hContext, dX - 30.0, dY - 30.0, dX + 30.0, dY + 30.0));
        // The box serves both as extent and as item; the callback below looks at neither and only
        // counts.
        GEOSSTRtree_insert_r(hContext, poTree, vecBoxes.back(), vecBoxes.back());
    }
    // The square runs from 0 to 10,000 m on both axes and the boxes' centres from 0 to 9900 m, so
    // the query meets all 11,000 of them.
    GEOSGeometry* poSquare = GEOSGeom_createRectangle_r(hContext, 5000.0 - SEARCH_RADIUS, 5000.0 - SEARCH_RADIUS,
                                                       5000.0 + SEARCH_RADIUS, 5000.0 + SEARCH_RADIUS);
    // An STRtree is put together at its first query, so the first round carries the building as
    // well.
    for (auto _ : oState)
    {
        long nFound = 0;
        GEOSSTRtree_query_r(hContext, poTree, poSquare, [](void*, void* pvCount) { ++*static_cast<long*>(pvCount); }, &nFound);
        benchmark::DoNotOptimize(nFound);
    }
    GEOSGeom_destroy_r(hContext, poSquare);
    // The tree does not own what was inserted. It is destroyed first, then the boxes it refers to
    // are freed one by one.
    GEOSSTRtree_destroy_r(hContext, poTree);
    for (GEOSGeometry* poBox : vecBoxes)
        GEOSGeom_destroy_r(hContext, poBox);
    GEOS_finish_r(hContext);
}
BENCHMARK(BM_GeosStrTreeQuery)->Unit(benchmark::kMillisecond);
#endif

// A shapefile of 100 polygons of 600 points (60,000 points), written by shapelib once.
const std::string& ImportShapefile()
{
    // Stays empty until the files are complete, as it is set only after both are closed.
    static std::string s_strShp;
    if (!s_strShp.empty())
        return s_strShp;
    const std::string strBase = ZonesSiteC::Instance().PathOf("fields");
    SHPHandle hShp = SHPCreate(strBase.c_str(), SHPT_POLYGON);
    DBFHandle hDbf = DBFCreate((strBase + ".dbf").c_str());
    DBFAddField(hDbf, "Type", FTString, 16, 0);
    for (int n = 0; n < 100; ++n)
    {
        // 599 points and a copy of the first make the closed ring of 600 that a shapefile polygon
        // needs. Centres are 100 m apart and the radius is 40 m, so neighbours keep 20 m between
        // them.
        auto vecRing = Ring(2000.0 + 100.0 * n, 5000.0, 40.0, 599);
        vecRing.push_back(vecRing.front());
        std::vector<double> vecX, vecY;
        for (const auto& oPoint : vecRing)
        {
            vecX.push_back(oPoint.GetX());
            vecY.push_back(oPoint.GetY());
        }
        SHPObject* poShape = SHPCreateSimpleObject(SHPT_POLYGON, static_cast<int>(vecX.size()), vecX.data(), vecY.data(), nullptr);
        // The index -1 appends a shape. Shape and attribute record belong together by position
        // alone, so record n of the table must be written in the same round as shape n.
        SHPWriteObject(hShp, -1, poShape);
        SHPDestroyObject(poShape);
        DBFWriteStringAttribute(hDbf, n, 0, "Field");
    }
    // Closing brings the headers of both files up to date, so it must come before anyone reads
    // them.
    SHPClose(hShp);
    DBFClose(hDbf);
    s_strShp = strBase + ".shp";
    return s_strShp;
}

void BM_ImportShapefile(benchmark::State& oState)
{
    SES::ShotpegModelC* poModel = ZonesSiteC::Instance().m_poModel;
    const StringC strPath = StringC::FromUtf8(ImportShapefile());
    poModel->m_eZoneFileType = SES::ShotpegModelC::ZONE_FILE_TYPE_Shapefile;
    // The file type and the file's information are set once before the loop, so a round measures
    // the import alone.
    SES::ZonesDataFileC::Instance()->ReadShapefileInfo(strPath, false);
    for (auto _ : oState)
        benchmark::DoNotOptimize(SES::ZonesDataFileC::Instance()->ImportShapefile(strPath));
}
BENCHMARK(BM_ImportShapefile)->Unit(benchmark::kMillisecond);

// The bytes of the cache that import writes, written anew as every import writes them: the
// old cache removed, the new one under a temporary name that takes the cache's name once
// complete. What no import can beat.
void BM_WriteCacheBytes(benchmark::State& oState)
{
    SES::ShotpegModelC* poModel = ZonesSiteC::Instance().m_poModel;
    const StringC strPath = StringC::FromUtf8(ImportShapefile());
    poModel->m_eZoneFileType = SES::ShotpegModelC::ZONE_FILE_TYPE_Shapefile;
    SES::ZonesDataFileC::Instance()->ReadShapefileInfo(strPath, false);
    // One untimed import produces the cache whose bytes are then rewritten; without it there would
    // be nothing to measure, hence the early return.
    if (!SES::ZonesDataFileC::Instance()->ImportShapefile(strPath))
    {
        oState.SkipWithError("the shapefile was not imported");
        return;
    }
    const fs::path oCache = IO::ToDevicePath(SES::ZonesDataFileC::GetCachePath(strPath));
    std::ifstream oSource(oCache, std::ios::binary);
    const std::vector<char> vecBytes((std::istreambuf_iterator<char>(oSource)), std::istreambuf_iterator<char>());
    const fs::path oTemporary = oCache.string() + ".new";
    for (auto _ : oState)
    {
        // The removal, the writing and the renaming are all timed.
        fs::remove(oCache);
        std::ofstream oFile(oTemporary, std::ios::binary);
        oFile.write(vecBytes.data(), static_cast<std::streamsize>(vecBytes.size()));
        // Closing hands the buffered bytes over before the file takes its final name; renaming
        // first would let the cache's name stand for an incomplete file.
        oFile.close();
        fs::rename(oTemporary, oCache);
    }
    // The size of the cache, from which the rate of writing can be worked out.
    oState.counters["kilobytes"] = static_cast<double>(vecBytes.size()) / 1024.0;
}
BENCHMARK(BM_WriteCacheBytes)->Unit(benchmark::kMillisecond);

// shapelib reading the same shapefile's shapes, what the import reads beside its writing.
void BM_ShapelibReadObjects(benchmark::State& oState)
{
    const std::string& strShp = ImportShapefile();
    for (auto _ : oState)
    {
        SHPHandle hShp = SHPOpen(strShp.c_str(), "rb");
        int nShapes = 0;
        SHPGetInfo(hShp, &nShapes, nullptr, nullptr, nullptr);
        // SHPReadObject allocates a shape for each call, which the caller has to destroy. Only the
        // shapes are read here, not the attribute table.
        for (int n = 0; n < nShapes; ++n)
            SHPDestroyObject(SHPReadObject(hShp, n));
        SHPClose(hShp);
    }
}
BENCHMARK(BM_ShapelibReadObjects)->Unit(benchmark::kMillisecond);

// A zone file of 10^6 points: 100 polygons of 10^4 points in WGS84 about the site.
const std::string& ImportZoneFile()
{
    static std::string s_strPath;
    if (!s_strPath.empty())
        return s_strPath;
    s_strPath = ZonesSiteC::Instance().PathOf("fields.lzo");
    std::FILE* pFile = std::fopen(s_strPath.c_str(), "wb");
    const double adBox[4] = {47.1, 8.3, 47.3, 8.5};
    // The characters not given in the initializer are zero, so the full 42 bytes are defined when
    // they are written.
    char acHeader[42] = "LXZO";
    std::fwrite(acHeader, 1, sizeof acHeader, pFile);
    std::fwrite(adBox, sizeof(double), 4, pFile);
    for (int n = 0; n < 100; ++n)
    {
        char acRecord[48] = "POLYWG84Field";
        std::fwrite(acRecord, 1, sizeof acRecord, pFile);
        const double dBuffer = 0.0;
        // The count is written as a short, which ends at 32,767, so 10,000 points fit. Each value
        // is written on its own, so no padding gets into the file.
        const short nPoints = 10000;
        std::fwrite(&dBuffer, sizeof dBuffer, 1, pFile);
        std::fwrite(&nPoints, sizeof nPoints, 1, pFile);
        for (int k = 0; k < nPoints; ++k)
        {
            // The remainder takes the last point, k = 9999, back to angle 0, so it equals the
            // first exactly and the ring is closed with 9999 different points.
            const double dAngle = 2.0 * std::numbers::pi * (k % (nPoints - 1)) / (nPoints - 1);
            // Latitude comes first, then longitude. Polygon n = 50 is centred on 8.4 degrees east;
            // with centres 0.002 degrees apart and a radius of 0.0005 the polygons stay clear of
            // each other. A polygon takes 48 + 8 + 2 + 160,000 bytes, the whole file 16,005,874.
            const double adPoint[2] = {47.2 + 0.0005 * std::sin(dAngle), 8.3 + 0.002 * n + 0.0005 * std::cos(dAngle)};
            std::fwrite(adPoint, sizeof(double), 2, pFile);
        }
    }
    std::fclose(pFile);
    return s_strPath;
}

void BM_ImportZoneFile(benchmark::State& oState)
{
    SES::ShotpegModelC* poModel = ZonesSiteC::Instance().m_poModel;
    const StringC strPath = StringC::FromUtf8(ImportZoneFile());
    poModel->m_eZoneFileType = SES::ShotpegModelC::ZONE_FILE_TYPE_Zones;
    // As with the shapefile, the type and the information are prepared outside the timing.
    SES::ZonesDataFileC::Instance()->ReadZoneFileInfo(strPath, false);
    for (auto _ : oState)
        benchmark::DoNotOptimize(SES::ZonesDataFileC::Instance()->ImportZoneFile(strPath));
}
// A single round: the 10^6 points are imported once, and the library does not repeat the import to
// fill its usual minimum time.
BENCHMARK(BM_ImportZoneFile)->Unit(benchmark::kMillisecond)->Iterations(1);
} // namespace
