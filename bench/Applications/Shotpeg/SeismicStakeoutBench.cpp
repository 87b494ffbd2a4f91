// The seismic stake-out's hot paths beside what they are measured against: one timer tick
// inside 200 loaded zones (the inside test, the red drawing and the indicators) beside
// GEOS's prepared contains on the same zones plus the receiver's stake page redrawn; the
// nearest point of a line of 10^4 points in a data job of 10^5 beside a plain SQLite prefix
// query of the same points with the distances computed in a loop.
#include "ZoneRing.h"
#include "../../Common/BenchJobC.h"
#include "ABL/AppSystemInfoC.h"
#include "ABLMap/GraphicsLayerC.h"
#include "GUI/AppManagerC.h"
#include "GUI/ApplicationC.h"
#include "GUI/MapDialogC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbTransactionC.h"
#include "SES_ConfigModel.h"
#include "SES_PolygonZone.h"
#include "SES_SeismicStakePageDialog.h"
#include "SES_ShotpegController.h"
#include "SES_ShotpegModel.h"
#include "SES_ZonesDataFile.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#ifdef FIELD_WITH_GEOS
#include <geos_c.h>
#endif

namespace
{
using Info = ABL::AppSystemInfoC;

// Centres stand 100 m apart and the radius is 60 m, so neighbouring zones overlap by 20 m on the
// axis, and the row reaches from -60 m to 19,960 m.
constexpr int ZONES = 200;
constexpr int ZONE_VERTICES = 10000;
constexpr int JOB_POINTS = 100000;
constexpr int LINE_POINTS = 10000;

// The override is empty, so a controller that closes sets nothing off in the application during
// the benchmarks.
class KeptApplicationC : public GUI::ApplicationC
{
public:
    void OnActiveControllerClosed(long, long) override {}
};

// A seismic stake-out over a measurement job and a data job of 10^5 points, 10^4 of them on
// the line L12, with 200 polygon zones of 10^4 vertices loaded side by side.
class SeismicSiteC
{
public:
    // The order matters: the line job must be open before FillLineJob stores through m_poLine, the
    // configuration exists before the model built on it, and both exist before the controller.
    // LoadZones comes last, so the layer pointers it sets replace whatever the start of the
    // application may have left in the model.
    SeismicSiteC() : m_oBench("seismicbench", BenchJobC::F_Framework)
    {
        ODM::DbDatabaseC& oMeas = m_oBench.OpenJob(L"Meas");
        oMeas.GetJob().SetCoordSystem(ODM::DbJobC::CS_Named, StringC(L"Site"),
                                        "+proj=tmerc +lat_0=47.2 +lon_0=8.4 +k=1 +x_0=2000 +y_0=5000 +datum=WGS84 +units=m");
        m_poLine = &m_oBench.OpenJob(L"Line");
        FillLineJob();
        m_oBench.SetAppJob(Info::JM_MeasJob, oMeas);
        m_oBench.SetAppJob(Info::JM_DataJob, *m_poLine);
        m_poConfig = new SES::ConfigModelC();
        // The site holds its own reference to the configuration and the model, given back by
        // Release in the destructor.
        m_poConfig->AddRef();
        // No reload during the ticks: the zones stay loaded.
        m_poConfig->m_dZoneRadius = 1e9;
        m_poModel = new SES::ShotpegModelC(m_poConfig);
        m_poModel->AddRef();
        // The prefix picks the 10^4 points that FillLineJob names L12..., the same ones the SQLite
        // query selects by its name range.
        m_poModel->m_bUseLinePrefix = true;
        m_poModel->m_strLinePrefix = StringC(L"L12");
        SES::ZonesDataFileC::Instance()->SetModel(m_poModel);
        m_poApplication = new KeptApplicationC();
        m_poController = new SES::ShotpegControllerC(m_poConfig, m_poModel);
        m_poApplication->AddController(3, m_poController, true);
        GUI::AppManagerC::Instance().StartApplication(m_poApplication, 16000);
        LoadZones();
    }
    ~SeismicSiteC()
    {
        // The two layers are members of this object and end with it, so the model must let go of
        // them before the application and the singleton are taken down.
        m_poModel->m_pZoneGraphicsLayer = nullptr;
        m_poModel->m_pInsideZoneGraphicsLayer = nullptr;
        GUI::AppManagerC::Instance().DeleteApplications();
        // The singleton was handed the model in the constructor, so it goes before the site gives
        // up its reference to that model.
        SES::ZonesDataFileC::DestroyInstance();
        m_poModel->Release();
        m_poConfig->Release();
    }
    SeismicSiteC(const SeismicSiteC&) = delete;
    SeismicSiteC& operator=(const SeismicSiteC&) = delete;

    static SeismicSiteC& Instance()
    {
        // Built at the first call and shared by the benchmarks that ask for it. They ask before
        // their timed loop, so filling the jobs and loading the zones is not measured.
        static SeismicSiteC s_oSite;
        return s_oSite;
    }
    static std::vector<GMP::RefCountPtrC<SES::PolygonZoneC>> Zones()
    {
        std::vector<GMP::RefCountPtrC<SES::PolygonZoneC>> vecZones;
        for (int n = 0; n < ZONES; ++n)
        {
            GMP::RefCountPtrC<SES::PolygonZoneC> spZone(new SES::PolygonZoneC());
            spZone->SetRing(Ring(100.0 * n, 0.0, 60.0, ZONE_VERTICES));
            vecZones.push_back(spZone);
        }
        return vecZones;
    }
    std::string LineJobPath() const { return m_poLine->GetJobPath(); }

    SES::ShotpegModelC* m_poModel;
    SES::ShotpegControllerC* m_poController = nullptr;

private:
    void FillLineJob()
    {
        // The 10^5 points are stored between one Begin and one Commit, not in a transaction
        // apiece.
        ODM::DbTransactionC oTransaction;
        oTransaction.Begin(1);
        for (int n = 0; n < JOB_POINTS; ++n)
        {
            ODM::DbPointS oPoint;
            // 100,000 / 10,000 = 10, so each tenth point belongs to the line: n = 0 becomes L120,
            // n = 10 becomes L1210, while n = 11 becomes P11.
            const bool bLine = n % (JOB_POINTS / LINE_POINTS) == 0;
            oPoint.m_strId = StringC((bLine ? L"L12" : L"P") + std::to_wstring(n));
            // A grid of 1000 columns and 100 rows, 3 m apart: n = 12,345 lies at east 2000 + 3 *
            // 345 = 3035 and north 5000 + 3 * 12 = 5036. Line points are therefore 30 m apart
            // within a row.
            oPoint.m_dEast = 2000.0 + 3.0 * (n % 1000);
            oPoint.m_dNorth = 5000.0 + 3.0 * (n / 1000);
            oPoint.m_dHeight = 400.0;
            m_poLine->StorePoint(oPoint);
        }
        oTransaction.Commit();
    }
    void LoadZones()
    {
        m_poModel->m_pZoneGraphicsLayer = &m_oZones;
        m_poModel->m_pInsideZoneGraphicsLayer = &m_oInside;
        m_poModel->m_bReloadZones = false;
        const GUI::CurveDrawingInfoC oPen(GUI::CAP_No, GUI::SOLID_PATTERN, GUI::LIGHTGREEN, 3);
        // The layer gets a counted pointer of its own to each zone, so the zones outlive the
        // vector, which ends with this loop.
        for (const auto& spZone : Zones())
            m_oZones.AddCurve(0, GUI::MapDialogC::MC_Fix, GMP::RefCountPtrC<GMP::CurveC>(spZone.Get()), oPen);
    }

    // Declared first and so destroyed last: m_poLine points at a job that was opened through it.
    BenchJobC m_oBench;
    ODM::DbDatabaseC* m_poLine = nullptr;
    SES::ConfigModelC* m_poConfig;
    KeptApplicationC* m_poApplication = nullptr;
    ABL::GraphicsLayerC m_oZones{SES::ShotpegControllerC::LAYER_Zones};
    ABL::GraphicsLayerC m_oInside{SES::ShotpegControllerC::LAYER_InsideZones};
};

// The surveyor walks through the zones: inside, between and outside them.
SensorData::PositionC Walked(int n)
{
    // Even steps pass 10 m from a centre and lie in one zone. Odd steps lie midway, hypot(50, 10)
    // = 51 m from the centres on either side, so within both 60 m circles; step 399, at 19,950 m,
    // has a zone on one side only. After 400 steps the walk starts again.
    return SensorData::PositionC(50.0 * (n % 400), 10.0, 400.0, 3, SensorData::PositionC::CK_Grid);
}

void BM_TimerTick(benchmark::State& oState)
{
    SeismicSiteC& oSite = SeismicSiteC::Instance();
    // The walk gets no farther than 19,950 m from this position, far less than the zone radius of
    // 1e9 set in the constructor.
    oSite.m_poModel->m_oZonesLoadPosition = Walked(0);
    int n = 0;
    for (auto _ : oState)
    {
        oSite.m_poModel->SetPositionRecord(Walked(n++));
        oSite.m_poController->OnTimer();
    }
}
BENCHMARK(BM_TimerTick)->Unit(benchmark::kMicrosecond);

// What a tick is compared with: the receiver's stake page drawn anew at each position.
void BM_StakePageRedraw(benchmark::State& oState)
{
    // Takes the same walk as the timer tick and sets the position inside the timed part too, so
    // the two results differ by OnTimer against UpdateCtrls.
    SeismicSiteC& oSite = SeismicSiteC::Instance();
    SES::SeismicStakePageDialogC* poPage = oSite.m_poController->GetSeismicStakePage();
    int n = 0;
    for (auto _ : oState)
    {
        oSite.m_poModel->SetPositionRecord(Walked(n++));
        poPage->UpdateCtrls();
    }
}
BENCHMARK(BM_StakePageRedraw)->Unit(benchmark::kMicrosecond);

#ifdef FIELD_WITH_GEOS
void BM_GeosContainsOnTheZones(benchmark::State& oState)
{
    GEOSContextHandle_t hContext = GEOS_init_r();
    std::vector<GEOSGeometry*> vecPolygons;
    std::vector<const GEOSPreparedGeometry*> vecPrepared;
    for (int z = 0; z < ZONES; ++z)
    {
        // The same circles as SeismicSiteC::Zones() lays out, so both sides test the same
        // geometry.
        const auto vecRing = Ring(100.0 * z, 0.0, 60.0, ZONE_VERTICES);
        GEOSCoordSequence* poSequence = GEOSCoordSeq_create_r(hContext, ZONE_VERTICES + 1, 2);
        // GEOS wants a ring whose last coordinate repeats the first: k = 10,000 wraps to vertex 0,
        // hence the one extra place in the sequence.
        for (unsigned int k = 0; k <= ZONE_VERTICES; ++k)
            GEOSCoordSeq_setXY_r(hContext, poSequence, k, vecRing[k % ZONE_VERTICES].GetX(), vecRing[k % ZONE_VERTICES].GetY());
        // The ring takes over the sequence and the polygon takes over the ring, so later only the
        // polygon is destroyed.
        vecPolygons.push_back(GEOSGeom_createPolygon_r(hContext, GEOSGeom_createLinearRing_r(hContext, poSequence), nullptr, 0));
        vecPrepared.push_back(GEOSPrepare_r(hContext, vecPolygons.back()));
    }
    int n = 0;
    for (auto _ : oState)
    {
        const SensorData::PositionC oAt = Walked(n++);
        GEOSGeometry* poPoint = GEOSGeom_createPointFromXY_r(hContext, oAt.GetEast(), oAt.GetNorth());
        int nInside = 0;
        // The call answers 1 for inside, 0 for outside and 2 for an error, so comparing with 1
        // keeps an error from counting as a hit.
        for (const GEOSPreparedGeometry* poPrepared : vecPrepared)
            nInside += GEOSPreparedContains_r(hContext, poPrepared, poPoint) == 1 ? 1 : 0;
        benchmark::DoNotOptimize(nInside);
        GEOSGeom_destroy_r(hContext, poPoint);
    }
    // A prepared geometry refers to its polygon and must be destroyed before it.
    for (size_t k = 0; k < vecPolygons.size(); ++k)
    {
        GEOSPreparedGeom_destroy_r(hContext, vecPrepared[k]);
        GEOSGeom_destroy_r(hContext, vecPolygons[k]);
    }
    GEOS_finish_r(hContext);
}
BENCHMARK(BM_GeosContainsOnTheZones)->Unit(benchmark::kMicrosecond);
#endif

void BM_FindNearestLinePoint(benchmark::State& oState)
{
    SeismicSiteC& oSite = SeismicSiteC::Instance();
    StringC strId;
    int n = 0;
    for (auto _ : oState)
    {
        // The steps of 400 and 23 have no common factor, so a position comes back only after 9200
        // rounds. East runs from 2000 to 4793 and north from 5000 to 5242, within the grid of
        // points.
        const SensorData::PositionC oAt(2000.0 + 7.0 * (n % 400), 5000.0 + 11.0 * (n % 23), 400.0, 3,
                                        SensorData::PositionC::CK_Grid);
        ++n;
        benchmark::DoNotOptimize(oSite.m_poController->FindNearestLinePoint(oAt, true, true, strId));
    }
}
BENCHMARK(BM_FindNearestLinePoint)->Unit(benchmark::kMillisecond);

// The same points read straight from the job file by their prefix, the nearest found in a
// plain loop.
void BM_SqlitePrefixQuery(benchmark::State& oState)
{
    SeismicSiteC& oSite = SeismicSiteC::Instance();
    sqlite3* poDb = nullptr;
    // A second connection to the job's file, opened for reading only, while the site keeps the job
    // open.
    sqlite3_open_v2(oSite.LineJobPath().c_str(), &poDb, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* poQuery = nullptr;
    // The half-open range stands for the prefix L12: L120 and L1210 fall in it, P11 does not. In
    // SQLite & binds tighter than =, unlike in C, so the last condition reads (flags & 1) = 0.
    sqlite3_prepare_v2(poDb, "SELECT id, east, north FROM points WHERE name >= 'L12' AND name < 'L13' AND flags & 1 = 0",
                       -1, &poQuery, nullptr);
    int n = 0;
    for (auto _ : oState)
    {
        const double dEast = 2000.0 + 7.0 * (n % 400), dNorth = 5000.0 + 11.0 * (n % 23);
        ++n;
        double dBest = std::numeric_limits<double>::max();
        long long llBest = 0;
        // Rewinds the statement so that it runs again from its first row; the parsing was done
        // once, outside the timing.
        sqlite3_reset(poQuery);
        while (sqlite3_step(poQuery) == SQLITE_ROW)
        {
            const double dDistance =
                std::hypot(sqlite3_column_double(poQuery, 1) - dEast, sqlite3_column_double(poQuery, 2) - dNorth);
            // Starting from the largest double, the first row always wins; at equal distances the
            // earlier row stays.
            if (dDistance < dBest)
            {
                dBest = dDistance;
                llBest = sqlite3_column_int64(poQuery, 0);
            }
        }
        benchmark::DoNotOptimize(llBest);
    }
    // The statement must be finalized first, as sqlite3_close refuses to close a connection with
    // open statements.
    sqlite3_finalize(poQuery);
    sqlite3_close(poDb);
}
BENCHMARK(BM_SqlitePrefixQuery)->Unit(benchmark::kMillisecond);
} // namespace
