// The stake-out's costs beside their bounds: a position through the test sensor's
// controller beside the throttle that lets one through every 199 ms, the nearest unstaked
// point of a large design job beside a Boost R-tree and SQLite's own spatial index, and one
// staked point beside the raw rows of the job database.
#include "RawJobWriterC.h"
#include "TestSensor.h"

#include "../../Common/BenchJobC.h"
#include "ABL/AppSystemInfoC.h"
#include "GUI/AppManagerC.h"
#include "GUI/ApplicationC.h"
#include "GUI/ClockC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbTransactionC.h"

#include <benchmark/benchmark.h>
#include <boost/geometry.hpp>
#include <boost/geometry/index/rtree.hpp>
#include <sqlite3.h>

#include <chrono>
#include <cmath>
#include <iterator>
#include <limits>
#include <utility>
#include <vector>

namespace
{
using SensorData::PositionC;
using ClockT = std::chrono::steady_clock;

// Keeps fractions of a millisecond, which a cast to whole milliseconds would cut off.
double Milliseconds(ClockT::duration oTime) { return std::chrono::duration<double, std::milli>(oTime).count(); }

// A design job of points on a grid of 1 m, every other one staked, and a measurement
// job, in a data folder of their own; the test sensor staking from them.
class StakeoutRigC
{
public:
    // Sets up everything a benchmark needs in a fixed order: both jobs, the design points, the
    // virtual clock, then the model on the configuration, the controller on the model, and last
    // the application that runs the controller.
    explicit StakeoutRigC(int nSide) : m_oBench("sto-bench")
    {
        m_poDesign = Open(L"Design", ABL::AppSystemInfoC::JM_DataJob);
        m_poMeas = Open(L"Meas", ABL::AppSystemInfoC::JM_MeasJob);
        ODM::DbTransactionC oTransaction;
        oTransaction.Begin();
        // With a side of 10, n = 13 is D13 at east 1003, north 2001. Even numbers carry the flag
        // 0x08, which marks a point as staked. Both sides used here, 10 and 316, are even, so a
        // number is odd exactly when its column is: staked and unstaked points form alternating
        // north-south lines.
        for (int n = 0; n < nSide * nSide; ++n)
        {
            ODM::DbPointS oPoint;
            oPoint.m_strId = StringC::Format(L"D%d", n);
            oPoint.m_dEast = 1000.0 + n % nSide;
            oPoint.m_dNorth = 2000.0 + n / nSide;
            oPoint.m_dHeight = 100.0;
            oPoint.m_nCoordSystemKind = PositionC::CK_Grid;
            oPoint.m_ulFlags = n % 2 == 0 ? 0x08 : 0;
            m_poDesign->StorePoint(oPoint);
        }
        oTransaction.Commit();
        // From here time moves only when a benchmark advances the clock, so the throttle does not
        // depend on how fast the machine is.
        GUI::ClockC::Instance().SetVirtual(true);
        m_poModel = new StakeoutTest::TestStakeoutModelC(m_oConfig.Get());
        m_poController = new StakeoutTest::TestSensorControllerC(m_poModel);
        auto* poApplication = new GUI::ApplicationC();
        // The controller is added before the application starts, so that it is there when the
        // application comes up.
        poApplication->AddController(100, m_poController, true);
        GUI::AppManagerC::Instance().StartApplication(poApplication, 4711);
    }
    ~StakeoutRigC()
    {
        // Done here in the body, before the members are destroyed: the application's model was
        // built on m_oConfig and works on jobs that m_oBench holds.
        GUI::AppManagerC::Instance().DeleteApplications();
        // The clock is one instance for the whole process, so it is set back for the benchmarks
        // that follow.
        GUI::ClockC::Instance().SetVirtual(false);
    }
    // A copy would delete the applications and reset the clock a second time.
    StakeoutRigC(const StakeoutRigC&) = delete;
    StakeoutRigC& operator=(const StakeoutRigC&) = delete;

    StakeoutTest::TestStakeoutModelC& Model() const { return *m_poModel; }
    StakeoutTest::TestSensorControllerC& Controller() const { return *m_poController; }
    StakeoutTest::TestConfigModelC& Config() const { return *m_oConfig.Get(); }
    ODM::DbDatabaseC& Design() const { return *m_poDesign; }
    ODM::DbDatabaseC& Meas() const { return *m_poMeas; }

private:
    // Opens a job and registers it with the application under the given kind. The pointer returned
    // refers to a job held by m_oBench and must not be deleted.
    ODM::DbDatabaseC* Open(const wchar_t* pszName, long lKind)
    {
        ODM::DbDatabaseC& oJob = m_oBench.OpenJob(pszName);
        m_oBench.SetAppJob(lKind, oJob, ODM::JobInfoC());
        return &oJob;
    }

    // Declared first and so destroyed last, after the configuration.
    BenchJobC m_oBench;
    ODM::DbDatabaseC* m_poDesign = nullptr;
    ODM::DbDatabaseC* m_poMeas = nullptr;
    StakeoutTest::HeldC<StakeoutTest::TestConfigModelC> m_oConfig{new StakeoutTest::TestConfigModelC()};
    // This class does not delete the model or the controller itself; its destructor leaves them to
    // DeleteApplications.
    StakeoutTest::TestStakeoutModelC* m_poModel = nullptr;
    StakeoutTest::TestSensorControllerC* m_poController = nullptr;
};

// One position a quarter second after the last, so that the throttle lets every one
// through: the differences, the stake page or the map, and the beep.
void PositionUpdate(benchmark::State& oState)
{
    StakeoutRigC oRig(10);
    oRig.Config().SetBeep(STO::YES);
    oRig.Config().SetBeepDist(50.0);
    // D55 is the design point at (1005, 2005), an odd number and so not staked. It has to be
    // chosen before the first position, as the differences are measured to it.
    oRig.Controller().GetPage()->SelectPointId(StringC(L"D55"), false);
    oRig.Controller().ActivatePage(oState.range(0) == 0 ? STO::StakeoutControllerC::PAGE_Stake
                                                        : STO::StakeoutControllerC::PAGE_Map);
    int n = 0;
    for (auto _ : oState)
    {
        // 250 ms on the virtual clock is more than the 199 ms of the throttle. Without this step
        // time would stand still and the throttle would hold back the positions.
        GUI::ClockC::Instance().Advance(250);
        // Moves the position east by 1 mm each time, from 1004.000 to 1008.999, then starts again.
        // No two positions in a row are the same, and all stay within 4 m of D55 in plan, far
        // inside the beep distance of 50.
        const double dOff = 0.001 * (n++ % 5000);
        oRig.Model().OnSensorRecord(TPI::MeasDataC(), PositionC(1004.0 + dOff, 2005.0, 100.5, 3, PositionC::CK_Grid));
    }
    // Without this check a rig that dropped each position would report a very good time. The track
    // layer is looked for only when the map is the page shown.
    if (!oRig.Model().GetDeltaEast().IsValid() ||
        (oState.range(0) == 1 && oRig.Controller().GetMapDialog()->GetLayer(STO::MapViewControllerC::LID_Track) == nullptr))
    {
        oState.SkipWithError("the positions did not reach the stake-out");
    }
    oState.counters["throttle_ms"] = static_cast<double>(STO::StakeoutControllerC::MIN_UPDATE_MS);
    oState.counters["map_refreshes"] = static_cast<double>(oRig.Controller().GetMapDialog()->GetRefreshCount());
}

// The nearest unstaked point of 10^5, half of them staked, seen from a position inside;
// beside a Boost R-tree's plain query for the nearest unstaked one over the same points, in
// turns of the same 64 positions.
void NearestPoint(benchmark::State& oState)
{
    // 316 × 316 = 99,856 points, near enough to 10^5.
    constexpr int SIDE = 316;
    // Reading the clock once around 64 calls makes the cost of reading it negligible beside a
    // single short search.
    constexpr int BLOCK = 64;
    StakeoutRigC oRig(SIDE);
    namespace bgi = boost::geometry::index;
    using PlaceT = boost::geometry::model::point<double, 2, boost::geometry::cs::cartesian>;
    using EntryT = std::pair<PlaceT, int>;
    std::vector<EntryT> vecEntries;
    for (int n = 0; n < SIDE * SIDE; ++n)
    {
        vecEntries.emplace_back(PlaceT(1000.0 + n % SIDE, 2000.0 + n / SIDE), n);
    }
    // Building from the whole vector packs the tree in one go instead of inserting entry by entry,
    // which gives a well-filled tree to query. It is built before the timing.
    const bgi::rtree<EntryT, bgi::rstar<16>> oTree(vecEntries);
    // 37 and 91 share no factor with 316, so positions jump about the grid and repeat only after
    // 316 of them: n = 1 gives (1037.3, 2091.4), n = 10 gives (1054.3, 2278.4). The offsets of 0.3
    // and 0.4 leave a single nearest unstaked point, so the two answers can be compared by id
    // without ties.
    const auto Position = [](int n) {
        return PositionC(1000.0 + (n * 37) % SIDE + 0.3, 2000.0 + (n * 91) % SIDE + 0.4, 100.0, 3, PositionC::CK_Grid);
    };
    StringC strId;
    // The job's index of places is read whole at the first search: before the timing.
    oRig.Controller().FindNearestPoint(Position(0), true, false, strId);
    std::vector<EntryT> vecFound;
    int nAgreed = 0;
    int nFirst = 0;
    ClockT::duration oOurs{};
    ClockT::duration oReference{};
    for (auto _ : oState)
    {
        // Both searches run in each iteration over the same positions, so a slow spell of the
        // machine affects them alike. The benchmark's own time holds both; the counters keep them
        // apart.
        const ClockT::time_point oStart = ClockT::now();
        for (int n = nFirst; n < nFirst + BLOCK; ++n)
        {
            benchmark::DoNotOptimize(oRig.Controller().FindNearestPoint(Position(n), true, false, strId));
        }
        const ClockT::time_point oMiddle = ClockT::now();
        for (int n = nFirst; n < nFirst + BLOCK; ++n)
        {
            const PositionC oAt = Position(n);
            // The query appends to the vector, so the answer before must be cleared or front()
            // would go on returning the first one.
            vecFound.clear();
            // Unstaked points are those with odd numbers, the same rule by which the rig sets the
            // flag.
            oTree.query(bgi::nearest(PlaceT(oAt.GetEast(), oAt.GetNorth()), 1) &&
                            bgi::satisfies([](const EntryT& oEntry) { return oEntry.second % 2 != 0; }),
                        std::back_inserter(vecFound));
        }
        const int nLast = vecFound.empty() ? -1 : vecFound.front().second;
        oReference += ClockT::now() - oMiddle;
        oOurs += oMiddle - oStart;
        // Compares the answers for the last position of the block only: strId still holds the
        // controller's last find and vecFound the tree's. An agreed counter of 1 means they
        // matched in every block.
        nAgreed += strId == StringC::Format(L"D%d", nLast) ? 1 : 0;
        nFirst += BLOCK;
    }
    const double dCalls = static_cast<double>(oState.iterations()) * BLOCK;
    // Microseconds for one search: the total in milliseconds times 1000, divided by the number of
    // calls.
    oState.counters["ours"] = Milliseconds(oOurs) * 1000.0 / dCalls;
    oState.counters["reference"] = Milliseconds(oReference) * 1000.0 / dCalls;
    oState.counters["ratio"] = Milliseconds(oOurs) / Milliseconds(oReference);
    oState.counters["agreed"] = static_cast<double>(nAgreed) / static_cast<double>(oState.iterations());
}

// The reference: SQLite's R*Tree over the same points, searched in growing boxes.
void NearestPointRTree(benchmark::State& oState)
{
    sqlite3* poSql = nullptr;
    sqlite3_open(":memory:", &poSql);
    // SQLite's R*Tree stores coordinates as 32-bit floats and rounds boxes outwards, so it may
    // return a little too much but loses nothing. The exact coordinates and the flags are
    // therefore kept in a plain table joined to it.
    sqlite3_exec(poSql,
                 "CREATE VIRTUAL TABLE place USING rtree(id, min_e, max_e, min_n, max_n);"
                 "CREATE TABLE point(id INTEGER PRIMARY KEY, east REAL, north REAL, flags INTEGER);",
                 nullptr, nullptr, nullptr);
    sqlite3_exec(poSql, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* poPlace = nullptr;
    sqlite3_stmt* poPoint = nullptr;
    // Each point is stored as a box of no extent, so ?2 and ?3 serve as both minimum and maximum.
    sqlite3_prepare_v2(poSql, "INSERT INTO place VALUES(?1, ?2, ?2, ?3, ?3)", -1, &poPlace, nullptr);
    sqlite3_prepare_v2(poSql, "INSERT INTO point VALUES(?1, ?2, ?3, ?4)", -1, &poPoint, nullptr);
    for (int n = 0; n < 316 * 316; ++n)
    {
        const double dEast = 1000.0 + n % 316;
        const double dNorth = 2000.0 + n / 316;
        // The first three parameters are the same in both statements; the flags go to the point
        // table alone.
        for (sqlite3_stmt* poStmt : {poPlace, poPoint})
        {
            // Ids start at 1, which leaves 0 free to mean that nothing was found in the search
            // below.
            sqlite3_bind_int(poStmt, 1, n + 1);
            sqlite3_bind_double(poStmt, 2, dEast);
            sqlite3_bind_double(poStmt, 3, dNorth);
        }
        sqlite3_bind_int(poPoint, 4, n % 2 == 0 ? 0x08 : 0);
        sqlite3_step(poPlace);
        // A statement has to be reset before new values can be bound to it.
        sqlite3_reset(poPlace);
        sqlite3_step(poPoint);
        sqlite3_reset(poPoint);
    }
    sqlite3_exec(poSql, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_finalize(poPlace);
    sqlite3_finalize(poPoint);
    sqlite3_stmt* poQuery = nullptr;
    sqlite3_prepare_v2(poSql,
                       "SELECT point.id, point.east, point.north FROM place JOIN point ON point.id = place.id "
                       "WHERE place.max_e >= ?1 AND place.min_e <= ?2 AND place.max_n >= ?3 AND place.min_n <= ?4 "
                       "AND (point.flags & 8) = 0",
                       -1, &poQuery, nullptr);
    int n = 0;
    for (auto _ : oState)
    {
        // The same positions as in NearestPoint.
        const double dEast = 1000.0 + (n * 37) % 316 + 0.3;
        const double dNorth = 2000.0 + (n * 91) % 316 + 0.4;
        ++n;
        // A box holds the nearest point once the nearest found in it lies within its half side.
        long long llBest = 0;
        // Say a box of half side 1 has its nearest point in a corner, 1.3 away: another point 1.1
        // away could lie just outside a side, so the box is doubled and searched again. On this
        // grid the nearest unstaked point is 0.5 or 0.81 away, so the first box is enough. The
        // loop ends only because there are unstaked points.
        for (double dHalf = 1.0; llBest == 0; dHalf *= 2.0)
        {
            double dBest = std::numeric_limits<double>::max();
            sqlite3_bind_double(poQuery, 1, dEast - dHalf);
            sqlite3_bind_double(poQuery, 2, dEast + dHalf);
            sqlite3_bind_double(poQuery, 3, dNorth - dHalf);
            sqlite3_bind_double(poQuery, 4, dNorth + dHalf);
            long long llFound = 0;
            while (sqlite3_step(poQuery) == SQLITE_ROW)
            {
                const double dDistance =
                    std::hypot(sqlite3_column_double(poQuery, 1) - dEast, sqlite3_column_double(poQuery, 2) - dNorth);
                if (dDistance < dBest)
                {
                    dBest = dDistance;
                    llFound = sqlite3_column_int64(poQuery, 0);
                }
            }
            // Ends this run of the query so that a larger box can be bound.
            sqlite3_reset(poQuery);
            if (llFound != 0 && dBest <= dHalf)
            {
                llBest = llFound;
            }
        }
        benchmark::DoNotOptimize(llBest);
    }
    sqlite3_finalize(poQuery);
    sqlite3_close(poSql);
}

// One staked point: the point with its stake-out result in one transaction of the
// measurement job, then the design point's mark in the design job; beside the same rows
// written straight through SQLite.
void StakedPoint(benchmark::State& oState)
{
    StakeoutRigC oRig(10);
    StakeoutTest::TestSensorControllerC& oController = oRig.Controller();
    oController.GetPage()->SelectPointId(StringC(L"D55"), false);
    // A position 1 cm east, 2 cm north and 3 cm above D55, so there is a result with differences
    // to store before the loop begins. The loop sends no further positions, and each iteration
    // stores this one under a new id.
    oRig.Model().OnSensorRecord(TPI::MeasDataC(), PositionC(1005.01, 2005.02, 100.03, 3, PositionC::CK_Grid));
    ABL::PointStoreC oStore(&oRig.Model(), &oRig.Model());
    oStore.Activate(true);
    // Writes to the same measurement job as the stake-out, so both sides work on a file of the
    // same size. The ids S0, S1 and R0, R1 keep their points apart.
    RawJobWriterC oRaw(oRig.Meas().GetJobPath());
    int n = 0;
    ClockT::duration oOurs{};
    ClockT::duration oReference{};
    for (auto _ : oState)
    {
        oRig.Model().SetPointId(StringC::Format(L"S%d", n));
        const ClockT::time_point oStart = ClockT::now();
        // The result is stored from within the callback, which receives the stored point the
        // result belongs to; the bull's-eye is updated just before it.
        oStore.StorePoint([&oController](const ODM::DbObjectC& oPoint) {
            oController.UpdateBullsEye();
            return oController.StorePointResult(oPoint);
        });
        oController.MarkDesignPointStaked();
        const ClockT::time_point oMiddle = ClockT::now();
        // One transaction for 13 inserts: the point, its result record and 11 fields. The order is
        // fixed, since the record needs the point's key and the fields need the record's.
        oRaw.Exec("BEGIN");
        const sqlite3_int64 llPoint = oRaw.InsertPoint("R" + std::to_string(n), 1005.01, 2005.02, 100.03, 46000.0 + n);
        const sqlite3_int64 llResult = oRaw.InsertRecord(llPoint, "StakeOutPointResult", 46000.0 + n);
        for (const char* pszKey : {"_DesignPtEast", "_DesignPtNorh", "_DesignPtOrthoHt", "_1dCoordDiff", "_2dCoordDiff",
                                   "_3dCoordDiff", "_StakeDiffEast", "_StakeDiffNorth", "_StakeDiffHeight", "_Azimuth"})
        {
            oRaw.InsertField(llResult, pszKey, ODM::DbVariantC(ODM::VT_Double, 0.01, ODM::UK_Length));
        }
        oRaw.InsertField(llResult, "_CutFill", ODM::DbVariantC(ODM::VT_Text, "Cut", -1));
        oRaw.Exec("COMMIT");
        oReference += ClockT::now() - oMiddle;
        oOurs += oMiddle - oStart;
        ++n;
    }
    oState.counters["ours_ms"] = Milliseconds(oOurs) / static_cast<double>(oState.iterations());
    oState.counters["sqlite_ms"] = Milliseconds(oReference) / static_cast<double>(oState.iterations());
    oState.counters["ratio"] = Milliseconds(oOurs) / Milliseconds(oReference);
}
} // namespace

BENCHMARK(PositionUpdate)->Arg(0)->Arg(1)->ArgName("map_shown")->Unit(benchmark::kMicrosecond);
BENCHMARK(NearestPoint)->Unit(benchmark::kMicrosecond);
BENCHMARK(NearestPointRTree)->Unit(benchmark::kMillisecond);
// Each iteration adds rows to the job, so a fixed count lets it grow by the same amount in every
// run and keeps the figures comparable.
BENCHMARK(StakedPoint)->Iterations(200)->Unit(benchmark::kMillisecond);
