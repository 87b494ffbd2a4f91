// The DTM import of a DXF of 10^6 3D faces on three layers, one after the other, beside
// ogrinfo summarising the same file plus storing the same 10^6 triangles as a terrain model;
// the import's peak memory beside the triangles' own size.
#include <benchmark/benchmark.h>

#include "ABL/AppSystemInfoC.h"
#include "CNV_JobProperties.h"
#include "DTM_DxfParser.h"
#include "GMP/TerrainModelC.h"
#include "GMP/Triangle3DC.h"
#include "KRT/TerrainModelBlocksC.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbFeatureC.h"
#include "ODM/DbTransactionC.h"

#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace
{
namespace fs = std::filesystem;
using Info = ABL::AppSystemInfoC;
constexpr size_t FACE_COUNT = 1000000;
constexpr size_t LAYER_COUNT = 3;

double PeakMiB()
{
    // Linux gives ru_maxrss in KiB, hence the division by 1024. It is the high-water mark of the
    // process and never falls, so a difference of two readings shows only growth beyond the
    // earlier peak.
    rusage oUsage{};
    ::getrusage(RUSAGE_SELF, &oUsage);
    return static_cast<double>(oUsage.ru_maxrss) / 1024.0;
}

// The i-th face of a grid of 1000 columns: both triangles of each square in turn.
void Corners(size_t i, double (&a)[3][3])
{
    // Two faces share a square, and the squares run along a row of 1000 before the next row
    // starts. Face 2001 belongs to square 1000, which is column 0 of row 1, and being odd it takes
    // the second triangle: (0,1), (1,2), (0,2) before the offsets are added.
    const size_t nSquare = i / 2;
    const double dX = static_cast<double>(nSquare % 1000);
    const double dY = static_cast<double>(nSquare / 1000);
    const double adX[2][3] = {{dX, dX + 1.0, dX + 1.0}, {dX, dX + 1.0, dX}};
    const double adY[2][3] = {{dY, dY, dY + 1.0}, {dY, dY + 1.0, dY + 1.0}};
    for (int k = 0; k < 3; ++k)
    {
        a[k][0] = 1000.0 + adX[i % 2][k];
        a[k][1] = 2000.0 + adY[i % 2][k];
        // The height depends only on the grid corner, so faces that meet there agree on it and the
        // surface has no gaps. Corner (1,2) gives (7 + 6) % 100 = 13 and a height of 100.13.
        a[k][2] = 100.0 + 0.01 * static_cast<double>((static_cast<size_t>(adX[i % 2][k]) * 7 + static_cast<size_t>(adY[i % 2][k]) * 3) % 100);
    }
}

class TerrainFileC
{
public:
    // The process id in the folder name keeps runs at the same time apart; what an earlier process
    // with the same id left behind is removed first.
    TerrainFileC() : m_oRoot(fs::temp_directory_path() / ("bench-dtm-import-" + std::to_string(::getpid())))
    {
        fs::remove_all(m_oRoot);
        fs::create_directories(m_oRoot);
        // The data folder is set here, so this object has to be built before a connection is
        // opened on the local memory.
        Info::Instance()->SetDataFolder((m_oRoot / "data").string());
        // The suffix makes the shift 64 bits wide; a plain int could not hold 2^40.
        Info::Instance()->SetReportedFreeSpace(Info::eLocalMemory, 1ull << 40);
        std::FILE* pFile = std::fopen(File().c_str(), "w");
        std::fputs("  0\nSECTION\n  2\nENTITIES\n", pFile);
        for (size_t i = 0; i < FACE_COUNT; ++i)
        {
            double a[3][3];
            Corners(i, a);
            // Whole-number division cuts the faces into consecutive blocks: 0 to 333333 are on
            // LAYER1, 333334 to 666666 on LAYER2 and the rest on LAYER3.
            std::fprintf(pFile, "  0\n3DFACE\n  8\nLAYER%zu\n", i * LAYER_COUNT / FACE_COUNT + 1);
            for (int c = 0; c < 4; ++c)
            {
                // A 3DFACE has four corners; a triangle is written by repeating the third one as
                // the fourth.
                const int k = c == 3 ? 2 : c;
                // The last digit of each group code is the corner: 10, 20, 30 for the first, up to
                // 13, 23, 33 for the fourth. Three decimals lose nothing, as the heights step by
                // 0.01 and the other coordinates are whole numbers.
                std::fprintf(pFile, " 1%d\n%.3f\n 2%d\n%.3f\n 3%d\n%.3f\n", c, a[k][0], c, a[k][1], c, a[k][2]);
            }
        }
        std::fputs("  0\nENDSEC\n  0\nEOF\n", pFile);
        std::fclose(pFile);
    }
    ~TerrainFileC() { fs::remove_all(m_oRoot); }
    fs::path File() const { return m_oRoot / "terrain.dxf"; }

private:
    fs::path m_oRoot;
};

template <typename F> double Seconds(F&& fnRun)
{
    const auto tStart = std::chrono::steady_clock::now();
    fnRun();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - tStart).count();
}

// The connection must be open already. The caller owns the returned job; both callers put it
// straight into a unique_ptr.
ODM::DbDatabaseC* NewJob(ODM::DbConnectionC& oConnection, const wchar_t* pszName)
{
    ODM::JobInfoC oInfo(StringC(pszName), Info::eLocalMemory);
    oInfo.SetSubKind(4);
    oConnection.CreateJob(oInfo);
    auto* poJob = new ODM::DbDatabaseC(&oConnection);
    poJob->OpenJob(StringC(pszName));
    return poJob;
}

// The reference's store: the same triangles, one model, as the terrain model blocks.
void StoreTriangles(ODM::DbConnectionC& oConnection)
{
    GMP::TerrainModelC oModel;
    for (size_t i = 0; i < FACE_COUNT; ++i)
    {
        double a[3][3];
        Corners(i, a);
        oModel.AddTriangle(GMP::Triangle3DC(GMP::Point3DC(a[0][0], a[0][1], a[0][2]), GMP::Point3DC(a[1][0], a[1][1], a[1][2]),
                                            GMP::Point3DC(a[2][0], a[2][1], a[2][2])));
    }
    // Declared before the transaction, so the job is destroyed after it.
    std::unique_ptr<ODM::DbDatabaseC> poJob(NewJob(oConnection, L"Plain"));
    ODM::DbTransactionC oTransaction;
    oTransaction.Begin(1, 0);
    ODM::DbFeatureC oFeature;
    oFeature.SetName(StringC(L"Grid"));
    oFeature.SetType(15);
    // The feature is inserted first because the blocks are written under the id it returns; both
    // belong to the same transaction.
    KRT::TerrainModelBlocksC::Write(*poJob, poJob->InsertFeature(oFeature), oModel);
    oTransaction.Commit();
}

void BM_DxfTerrainImport(benchmark::State& oState)
{
    // Declared before the connection and so destroyed after it: the folder is removed only once
    // the connection is gone.
    TerrainFileC oFile;
    ODM::DbConnectionC oConnection;
    oConnection.Open(Info::eLocalMemory);
    CNV::JobPropertiesC oProperties;
    oProperties.SetLinearUnit(CNV::UD_Meter);
    double dOurs = 0.0;
    double dOgrinfo = 0.0;
    double dStore = 0.0;
    double dPeakGrowth = 0.0;
    // Read-only, all layers, summary only. The output is thrown away, so the exit status is all
    // that tells whether ogrinfo ran.
    const std::string strOgrinfo = "ogrinfo -ro -al -so '" + oFile.File().string() + "' >/dev/null 2>&1";
    for (auto _ : oState)
    {
        const double dPeakBefore = PeakMiB();
        // The job lives inside the lambda, so creating it and closing it count as import time. The
        // result is assigned and not summed, which fits the single iteration registered below.
        dOurs = Seconds([&] {
            std::unique_ptr<ODM::DbDatabaseC> poJob(NewJob(oConnection, L"Ours"));
            DTM::DxfParserC oParser;
            oParser.Open(oFile.File().c_str());
            oParser.SetDatabase(poJob.get());
            if (oParser.Parse(oProperties, Info::eLocalMemory, nullptr) != DTM::DxfParserC::PR_Done ||
                oParser.GetFaceCount() != FACE_COUNT)
                oState.SkipWithError("the import failed");
        });
        // Read before the reference runs, because StoreTriangles builds its whole model in this
        // process and could raise the same high-water mark.
        dPeakGrowth = PeakMiB() - dPeakBefore;
        dOgrinfo = Seconds([&] {
            if (std::system(strOgrinfo.c_str()) != 0)
                oState.SkipWithError("ogrinfo failed");
        });
        dStore = Seconds([&] { StoreTriangles(oConnection); });
    }
    oState.counters["ours_s"] = dOurs;
    oState.counters["ogrinfo_s"] = dOgrinfo;
    oState.counters["store_s"] = dStore;
    // One import stands against both halves of the reference, reading the file and storing the
    // triangles.
    oState.counters["ratio"] = dOurs / (dOgrinfo + dStore);
    oState.counters["peak_growth_MiB"] = dPeakGrowth;
    // Nine coordinates a triangle.
    oState.counters["triangles_MiB"] = static_cast<double>(FACE_COUNT * 9 * sizeof(double)) / (1 << 20);
}
BENCHMARK(BM_DxfTerrainImport)->Unit(benchmark::kSecond)->Iterations(1);
} // namespace
