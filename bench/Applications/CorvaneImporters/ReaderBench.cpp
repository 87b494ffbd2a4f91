// The line-format readers at scale, each run also in a process of its own for its peak
// memory: a DXF drawing of 10^6 lightweight-polyline vertices parsed into the converter model
// beside GDAL's ogrinfo summarising the same file; a GENIO file of 10^6 point records. Each
// reader also beside a streaming read of its file: lines read in turn and every number of a
// vertex parsed, nothing kept but a sum.
#include "../../Common/BesideStreaming.h"
#include "../../Platform/LXml2Db4/PeakMemory.h"
#include "CNV_Elements.h"
#include "CNV_JobProperties.h"
#include "CNV_MultipointAlignmentBuilder.h"
#include "DXF_DxfParser.h"
#include "GEN_MxGenioParser.h"
#include "GMP/LineC.h"
#include "GMP/Polyline2DC.h"
#include <benchmark/benchmark.h>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <limits>
#include <string>

namespace
{
constexpr int POLYLINES = 1000;
constexpr int VERTICES = 1000;

std::filesystem::path Folder()
{
    static const std::filesystem::path oFolder = [] {
        std::filesystem::path o = std::filesystem::temp_directory_path() / "bench-corvane-readers";
        std::filesystem::create_directories(o);
        return o;
    }();
    return oFolder;
}

// Lines of a thousand vertices each, every tenth vertex with a bulge, at an elevation.
const std::string& DrawingPath()
{
    static const std::string strPath = [] {
        const std::string strFile = (Folder() / "drawing.dxf").string();
        std::FILE* pFile = std::fopen(strFile.c_str(), "wb");
        std::fputs("  0\nSECTION\n  2\nHEADER\n  9\n$ACADVER\n  1\nAC1015\n  0\nENDSEC\n"
                   "  0\nSECTION\n  2\nTABLES\n  0\nTABLE\n  2\nLAYER\n  0\nLAYER\n  2\nROAD\n 62\n1\n  0\nENDTAB\n"
                   "  0\nENDSEC\n  0\nSECTION\n  2\nENTITIES\n",
                   pFile);
        for (int p = 0; p < POLYLINES; ++p)
        {
            std::fprintf(pFile, "  0\nLWPOLYLINE\n  5\n%X\n100\nAcDbEntity\n  8\nROAD\n100\nAcDbPolyline\n 90\n%d\n 70\n0\n 38\n%d.5\n",
                         p + 256, VERTICES, 100 + p % 7);
            for (int v = 0; v < VERTICES; ++v)
            {
                std::fprintf(pFile, " 10\n%d.25\n 20\n%d.125\n", 500000 + v * 10, 6000000 + p * 20 + (v % 2));
                if (v % 10 == 5)
                {
                    std::fputs(" 42\n0.05\n", pFile);
                }
            }
        }
        std::fputs("  0\nENDSEC\n  0\nEOF\n", pFile);
        std::fclose(pFile);
        return strFile;
    }();
    return strPath;
}

bool ParseDrawing()
{
    CNV::AlignmentVector vecAlignments;
    CNV::LayerVector vecLayers;
    CNV::JobPropertiesC oProperties;
    oProperties.SetLinearUnit(CNV::UD_Meter);
    DXF::DxfParserC oParser;
    oParser.SetFile(DrawingPath().c_str());
    oParser.SetData(&vecAlignments, &vecLayers);
    oParser.SetNameStem(StringC(L"@Line_"));
    oParser.Parse(&oProperties, nullptr);
    return vecAlignments.size() == POLYLINES;
}

bool OgrInfo()
{
    const std::string strCommand = "exec ogrinfo -ro -al -so '" + DrawingPath() + "' > /dev/null 2>&1";
    return std::system(strCommand.c_str()) == 0;
}

// Measured first, while this process is small: the fork starts from what it holds.
constexpr int STRINGS = 1000;
constexpr int RECORDS = 1000;

// Strings of a thousand points with heights, each closed by its end record.
const std::string& GenioPath()
{
    static const std::string strPath = [] {
        const std::string strFile = (Folder() / "design.gen").string();
        std::FILE* pFile = std::fopen(strFile.c_str(), "wb");
        std::fputs("GENIO BENCH DESIGN\n001FORMAT(3F15.4)\n", pFile);
        for (int s = 0; s < STRINGS; ++s)
        {
            std::fprintf(pFile, "080,%c%03d,7=3\n", 'A' + s / 1000 % 26, s % 1000);
            for (int r = 0; r < RECORDS; ++r)
            {
                std::fprintf(pFile, "%15.4f%15.4f%15.4f\n", 500000.0 + r * 5.0, 6000000.0 + s * 10.0 + (r % 3) * 0.25,
                             100.0 + r * 0.01);
            }
            std::fputs("         0.0000         0.0000         0.0000\n", pFile);
        }
        std::fclose(pFile);
        return strFile;
    }();
    return strPath;
}

bool ParseGenio()
{
    CNV::AlignmentVector vecAlignments;
    CNV::LayerVector vecLayers;
    CNV::JobPropertiesC oProperties;
    oProperties.SetLinearUnit(CNV::UD_Meter);
    GEN::MxGenioParserC oParser;
    oParser.SetFile(GenioPath().c_str());
    oParser.SetCollections(&vecAlignments, &vecLayers);
    oParser.Parse(&oProperties, nullptr);
    return vecAlignments.size() == STRINGS;
}

// The number after the blanks at p, read by from_chars (strtod takes several times as long
// a number); p moves past it.
double ReadNumber(const char*& p, const char* pEnd)
{
    while (p < pEnd && (*p == ' ' || *p == '\t'))
        ++p;
    double dValue = 0.0;
    p = std::from_chars(p, pEnd, dValue).ptr;
    return dValue;
}

// The group codes of a DXF file alternate with their values; every coordinate is parsed.
bool StreamDrawing()
{
    std::FILE* pFile = std::fopen(DrawingPath().c_str(), "rb");
    if (pFile == nullptr)
        return false;
    char* pLine = nullptr;
    size_t nSize = 0;
    long lCode = -1;
    bool bCode = true;
    size_t nVertices = 0;
    double dSum = 0.0;
    while (getline(&pLine, &nSize, pFile) > 0)
    {
        if (bCode)
        {
            lCode = std::strtol(pLine, nullptr, 10);
        }
        else if (lCode == 10 || lCode == 20 || lCode == 42)
        {
            const char* p = pLine;
            dSum += ReadNumber(p, pLine + std::strlen(pLine));
            nVertices += lCode == 10 ? 1 : 0;
        }
        bCode = !bCode;
    }
    std::free(pLine);
    std::fclose(pFile);
    benchmark::DoNotOptimize(dSum);
    return nVertices == static_cast<size_t>(POLYLINES) * VERTICES;
}

// A GENIO record's three numbers in their fixed columns.
bool StreamGenio()
{
    std::FILE* pFile = std::fopen(GenioPath().c_str(), "rb");
    if (pFile == nullptr)
        return false;
    char* pLine = nullptr;
    size_t nSize = 0;
    size_t nRecords = 0;
    double dSum = 0.0;
    while (getline(&pLine, &nSize, pFile) > 0)
    {
        if (pLine[0] != ' ')
            continue;
        const char* p = pLine;
        const char* pLineEnd = pLine + std::strlen(pLine);
        for (int i = 0; i < 3; ++i)
            dSum += ReadNumber(p, pLineEnd);
        ++nRecords;
    }
    std::free(pLine);
    std::fclose(pFile);
    benchmark::DoNotOptimize(dSum);
    return nRecords == static_cast<size_t>(STRINGS) * (RECORDS + 1);
}

// The models alone, made from the files' figures without the files and freed: what no reader
// of these designs into this model can go below.

// Each string a plan and profile of its thousand points through the point-string builder.
bool GenioModel()
{
    CNV::AlignmentVector vecAlignments;
    for (int s = 0; s < STRINGS; ++s)
    {
        CNV::AlignmentRef spAlignment(new CNV::AlignmentElmC());
        CNV::MultipointAlignmentBuilderC oBuilder(spAlignment.Get(), CNV::UD_Meter);
        for (int r = 0; r < RECORDS; ++r)
        {
            GMP::Point3DC oPoint(500000.0 + r * 5.0, 6000000.0 + s * 10.0 + (r % 3) * 0.25, 100.0 + r * 0.01);
            const bool bAdded = r == 0 ? oBuilder.AddFirst(oPoint, true, std::numeric_limits<double>::quiet_NaN())
                                : r + 1 < RECORDS ? oBuilder.Add(oPoint) : oBuilder.AddEnd(oPoint);
            if (!bAdded)
                return false;
        }
        vecAlignments.push_back(spAlignment);
    }
    return vecAlignments.size() == STRINGS;
}

// Each polyline its straights in plan, one path, and its profile alone through the builder;
// the drawing's bulges are taken as straights, so this is below the reader's model.
bool DrawingModel()
{
    CNV::AlignmentVector vecAlignments;
    for (int p = 0; p < POLYLINES; ++p)
    {
        CNV::AlignmentRef spAlignment(new CNV::AlignmentElmC(StringC::Format(L"@Line_%d", p + 1)));
        const double dHeight = 100.5 + p % 7;
        GMP::Polyline2DC oPlan;
        const auto Vertex = [&](int v) { return GMP::Point3DC(500000.25 + v * 10, 6000000.125 + p * 20 + (v % 2), dHeight); };
        for (int v = 1; v < VERTICES; ++v)
        {
            oPlan.AddSegment(GMP::LineC(Vertex(v - 1), Vertex(v)));
        }
        {
            CNV::MultipointAlignmentBuilderC oBuilder(spAlignment.Get(), CNV::UD_Meter);
            oBuilder.BuildProfileOnly();
            double dChainage = 0.0;
            GMP::Point3DC oFirst(0.0, 0.0, dHeight);
            oBuilder.AddFirst(oFirst, true, std::numeric_limits<double>::quiet_NaN());
            for (size_t i = 1; i < oPlan.GetSegmentCount(); ++i)
            {
                dChainage += oPlan.GetSegment(i - 1)->GetLength();
                GMP::Point3DC oVertex(dChainage, 0.0, dHeight);
                oBuilder.Add(oVertex);
            }
            dChainage += oPlan.GetSegment(oPlan.GetSegmentCount() - 1)->GetLength();
            GMP::Point3DC oEnd(dChainage, 0.0, dHeight);
            oBuilder.AddEnd(oEnd);
        }
        spAlignment->AddStation(CNV::StationC{0, 0.0, oPlan.GetLength()});
        for (size_t i = 0; i < oPlan.GetSegmentCount(); ++i)
        {
            GMP::RefCountPtrC<GMP::SegmentC> spSegment;
            oPlan.GetSegment(i, spSegment);
            spAlignment->AddSharedSegment(spSegment);
        }
        vecAlignments.push_back(spAlignment);
    }
    return vecAlignments.size() == POLYLINES;
}

template <bool (*Work)(), bool (*Stream)(), bool (*Model)()>
void Beside(benchmark::State& oState)
{
    DrawingPath();
    GenioPath();
    StreamingPair::Measure(oState, Work, Stream, Model);
}
BENCHMARK(Beside<ParseDrawing, StreamDrawing, DrawingModel>)->Name("BesideStreaming/dxf_1e6_lwpolyline_vertices")->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(Beside<ParseGenio, StreamGenio, GenioModel>)->Name("BesideStreaming/genio_1e6_point_records")->Unit(benchmark::kMillisecond)->Iterations(3);

template <bool (*Work)()>
void Run(benchmark::State& oState)
{
    DrawingPath();
    GenioPath();
    oState.counters["peak_MiB"] = PeakMemoryMiB(Work);
    for (auto _ : oState)
    {
        if (!Work())
        {
            oState.SkipWithError("the work failed");
            return;
        }
    }
}
BENCHMARK(Run<ParseDrawing>)->Name("Parse/dxf_1e6_lwpolyline_vertices")->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(Run<OgrInfo>)->Name("Parse/ogrinfo_summary_same_dxf")->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(Run<ParseGenio>)->Name("Parse/genio_1e6_point_records")->Unit(benchmark::kMillisecond)->Iterations(2);
} // namespace
