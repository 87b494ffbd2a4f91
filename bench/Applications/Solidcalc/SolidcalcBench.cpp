// Cloud files, size limit, sort and merge through the library, beside the kit calls they make
// and beside the floors of parsing and writing the same bytes. Each prints the time per point
// (items_per_second), the kit's peak memory and the process's.
#include "SolidcalcBenchSupport.h"

#include <benchmark/benchmark.h>
#include <boost/make_shared.hpp>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include <unistd.h>

namespace
{
// Reads in binary mode, so no newline translation changes the bytes or their count. A file that
// can't be opened yields an empty string, not an error.
std::string Bytes(const std::string& strPath)
{
    std::ifstream oFile(strPath, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(oFile), {});
}

// Lays the points out in rows of 1000 along x, with small repeating offsets in x and z. With dX0 =
// 0, point 2016 gets x = 0.05 * 16 + 0.0001 * 1 = 0.8001, y = 0.05 * 2 = 0.1 from the integer
// division, and z = 0. A row ends just under dX0 + 50, which the sort benchmark relies on to keep
// its clouds apart.
Holder GridHolder(unsigned nPoints, double dX0)
{
    auto poHolder = boost::make_shared<C3D::CloudC>();
    std::vector<C3D::Point3> vecPoints;
    vecPoints.reserve(nPoints);
    for (unsigned i = 0; i < nPoints; ++i)
    {
        vecPoints.push_back({dX0 + 0.05 * (i % 1000) + 1e-4 * (i % 13), 0.05 * (i / 1000), 0.01 * (i % 7)});
    }
    poHolder->AddPoints(vecPoints);
    return poHolder;
}

void BM_LoadCloud(benchmark::State& oState)
{
    // The file is obtained before the loop, so preparing it is not part of the measured time.
    const std::string strPath = ScanFile(oState.range(0));
    int nFormat = C3D::FORMAT_PTS;
    bool bSingle = true;
    for (auto _ : oState)
    {
        // A new empty holder for each iteration means no load starts from an earlier result. Its
        // release at the end of the body is timed too.
        Holder poTarget;
        if (Library().LoadCloud(nFormat, strPath, poTarget, bSingle, nullptr) != 0)
        {
            oState.SkipWithError("LoadCloud failed");
        }
    }
    Finish(oState, oState.range(0));
}

void BM_KitLoadCloudPts(benchmark::State& oState)
{
    const std::string strPath = ScanFile(oState.range(0));
    for (auto _ : oState)
    {
        auto* poTable = new MscKernel::Collection::TableSimpleOf<MscKernel::Cloud::GCloud*>();
        MscKernel::Cloud::GCloud::LoadCloudPts({strPath.c_str(), 1}, 0, *poTable, nullptr, 0);
        // The table holds raw pointers, so the clouds are deleted through its entries before the
        // table itself goes. Both steps are inside the measured time.
        for (std::size_t i = 0; i < poTable->GetSize(); ++i)
        {
            delete (*poTable)[i];
        }
        delete poTable;
    }
    Finish(oState, oState.range(0));
}

// The reader's floor: every number of the same bytes through std::from_chars.
void BM_FromCharsFloor(benchmark::State& oState)
{
    const std::string strBytes = Bytes(ScanFile(oState.range(0)));
    for (auto _ : oState)
    {
        double dSum = 0.0;
        const char* p = strBytes.data();
        const char* pEnd = p + strBytes.size();
        while (p < pEnd)
        {
            double dValue = 0.0;
            const auto oResult = std::from_chars(p, pEnd, dValue);
            dSum += dValue;
            // std::from_chars skips no whitespace and returns its start pointer when no number
            // begins there. Stepping one character then gets past separators and keeps the loop
            // from stalling. For "1.5 2" it reads 1.5, fails on the space, steps over it and reads
            // 2; the failed try adds 0.0 to the sum.
            p = oResult.ptr == p ? p + 1 : oResult.ptr;
        }
        // Without this use of the sum the compiler could drop the parsing as dead work.
        benchmark::DoNotOptimize(dSum);
    }
    Finish(oState, oState.range(0));
}

void BM_SaveCloud(benchmark::State& oState)
{
    Holder poHolder = GridHolder(static_cast<unsigned>(oState.range(0)), 0.0);
    int nFormat = static_cast<int>(oState.range(1));
    // The second benchmark argument selects the format, and the name follows it. The path is fixed
    // before the loop, so all iterations save to the same name.
    std::string strPath = (Folder() / (nFormat == C3D::FORMAT_PTS ? "out.pts" : "out.nsd")).string();
    for (auto _ : oState)
    {
        if (Library().SaveCloud(nFormat, strPath, poHolder, nullptr) != 0)
        {
            oState.SkipWithError("SaveCloud failed");
        }
    }
    Finish(oState, oState.range(0));
}

// The writers' floors: the same points through std::to_chars into a buffer, and the buffer's
// bytes through fwrite.
void BM_ToCharsFloor(benchmark::State& oState)
{
    Holder poHolder = GridHolder(static_cast<unsigned>(oState.range(0)), 0.0);
    MscKernel::Cloud::GCloud* poCloud = nullptr;
    poHolder->GetCloud(poCloud);
    // Room for 32 characters per coordinate. The shortest form of a double takes at most 24, plus
    // one for the space, so the conversions below can't run out of buffer. 100000 points give
    // 9,600,000 bytes.
    std::string strBuffer(32 * 3 * poCloud->GetNbPoints(), '\0');
    for (auto _ : oState)
    {
        char* p = strBuffer.data();
        for (std::size_t i = 0; i < 3 * poCloud->GetNbPoints(); ++i)
        {
            p = std::to_chars(p, strBuffer.data() + strBuffer.size(), poCloud->GetCoordinates()[i]).ptr;
            *p++ = ' ';
        }
        benchmark::DoNotOptimize(p);
    }
    Finish(oState, oState.range(0));
}

void BM_FwriteFloor(benchmark::State& oState)
{
    // Counts 26 bytes per point, so 100000 points write 2,600,000 bytes. The content is built
    // once, outside the timing.
    const std::string strBytes(static_cast<std::size_t>(oState.range(0)) * 26, '1');
    const std::string strPath = (Folder() / "floor.bin").string();
    for (auto _ : oState)
    {
        std::FILE* pFile = std::fopen(strPath.c_str(), "wb");
        std::fwrite(strBytes.data(), 1, strBytes.size(), pFile);
        // Closing flushes what stdio still buffers, so it belongs in the measured time along with
        // the opening.
        std::fclose(pFile);
    }
    Finish(oState, oState.range(0));
}

void BM_LimitSize(benchmark::State& oState)
{
    const unsigned nPoints = 1000000;
    for (auto _ : oState)
    {
        // LimitSize shrinks the cloud in place, so each iteration needs a full one again. Building
        // it is kept out of the timing.
        oState.PauseTiming();
        Holder poHolder = GridHolder(nPoints, 0.0);
        MscKernel::Cloud::GCloud* poCloud = nullptr;
        poHolder->GetCloud(poCloud);
        if (poCloud->GetNbPoints() != nPoints)
        {
            oState.SkipWithError("not made");
        }
        oState.ResumeTiming();
        C3D::CloudC::LimitSize(poCloud, nullptr);
        // Reads the count through the same pointer, which proves that the call really reduced this
        // cloud. This check and the holder's release fall within the timed part.
        if (poCloud->GetNbPoints() != C3D::CloudC::SIZE_AFTER_LIMIT)
        {
            oState.SkipWithError("not limited");
        }
    }
    // The rate is per input point, not per point left after the limit.
    Finish(oState, nPoints);
}

void BM_SortClouds(benchmark::State& oState)
{
    const unsigned nEach = 250000;
    for (auto _ : oState)
    {
        oState.PauseTiming();
        // Starting x values 100 apart keep the clouds from overlapping, as each is less than 50
        // wide. The third has half the points, so the sizes differ too.
        std::vector<Holder> vecClouds = {GridHolder(nEach, 0), GridHolder(nEach, 100), GridHolder(nEach / 2, 200),
                                         GridHolder(nEach, 300)};
        // A new surface per iteration, so no sort begins with the order left by an earlier one.
        C3D::SurfaceC oSurface;
        oSurface.AddClouds(vecClouds);
        oState.ResumeTiming();
        oSurface.SortClouds();
    }
    // 3 * 250000 + 125000 = 875000 points.
    Finish(oState, 3 * nEach + nEach / 2);
}

void BM_LoadTwoAndMerge(benchmark::State& oState)
{
    const long nPoints = 1000000;
    const std::string strFirst = ScanFile(nPoints, 1);
    const std::string strSecond = ScanFile(nPoints, 2);
    int nFormat = C3D::FORMAT_PTS;
    bool bSingle = true;
    for (auto _ : oState)
    {
        Holder poFirst;
        Holder poSecond;
        C3D::SurfaceC oSurface;
        int nResult = Library().LoadCloud(nFormat, strFirst, poFirst, bSingle, nullptr);
        // The first nonzero result is kept and skips the later load and the merge, so the error
        // text names the step result that failed first.
        nResult = nResult != 0 ? nResult : Library().LoadCloud(nFormat, strSecond, poSecond, bSingle, nullptr);
        oSurface.AddCloud(poFirst);
        oSurface.AddCloud(poSecond);
        nResult = nResult != 0 ? nResult : oSurface.MergeClouds(true, true, nullptr);
        if (nResult != 0)
        {
            oState.SkipWithError(("result " + std::to_string(nResult)).c_str());
        }
    }
    Finish(oState, 2 * nPoints);
}
} // namespace

// The library, the kit and the parsing floor run at the same three sizes, so their times per point
// can be compared row by row.
BENCHMARK(BM_LoadCloud)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KitLoadCloudPts)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FromCharsFloor)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
// The pairs arrive as range(0), the point count, and range(1), the format.
BENCHMARK(BM_SaveCloud)->Args({100000, C3D::FORMAT_PTS})->Args({100000, C3D::FORMAT_NSD})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ToCharsFloor)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FwriteFloor)->Arg(100000)->Unit(benchmark::kMillisecond);
// This benchmark and the two after it fix their sizes in the body and read no range, so they take
// no Arg.
BENCHMARK(BM_LimitSize)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortClouds)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadTwoAndMerge)->Unit(benchmark::kMillisecond);
