// The LandXML reader and writer of the importer at scale: parsing a design whose surface
// nobody reads, beside expat's and pugixml's bare reading of the same file; applying a few
// edits beside a plain copy; the writer and the cross-section connections.
#include "QuietProgress.h"
#include "../../Platform/LXml2Db4/PeakMemory.h"
#include "CNV_JobProperties.h"
#include "CNV_LandXmlConverter.h"
#include "CNV_Progress.h"
#include "GMP/LineC.h"
#include "IO_File.h"
#include "LXML_ModificationBag.h"
#include "LXML_XmlParser.h"
#include <benchmark/benchmark.h>
#include <expat.h>
#include <pugixml.hpp>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace
{
constexpr int ALIGNMENTS = 20;
constexpr int ELEMENTS = 500;
// 707 x 707 cells of two triangles make 999698 faces, over 708 x 708 = 501264 points.
constexpr int GRID = 708; // about 10^6 faces

// Made on the first call and kept for the process; the design and the outputs of the edit, copy
// and writer benchmarks share it under different file names.
std::filesystem::path Folder()
{
    static const std::filesystem::path oFolder = [] {
        std::filesystem::path o = std::filesystem::temp_directory_path() / "bench-corvane-importers";
        std::filesystem::create_directories(o);
        return o;
    }();
    return oFolder;
}

// Many long alignments of straights, and a surface of a million faces.
const std::string& DesignPath()
{
    // Written once per process, on the first call. The stream is local to the lambda, so it is
    // flushed and closed before a caller gets the path.
    static const std::string strPath = [] {
        const std::string strFile = (Folder() / "design.xml").string();
        std::ofstream oOut(strFile);
        oOut << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<LandXML xmlns=\"http://www.landxml.org/schema/LandXML-1.2\" "
                "version=\"1.2\" date=\"2024-01-01\" time=\"00:00:00\">\n<Units><Metric linearUnit=\"meter\" "
                "areaUnit=\"squareMeter\" volumeUnit=\"cubicMeter\" temperatureUnit=\"celsius\" pressureUnit=\"HPA\"/>"
                "</Units>\n<Alignments name=\"A\">\n";
        for (int a = 0; a < ALIGNMENTS; ++a)
        {
            // The length has to agree with the geometry below: 500 lines of 10 give 5000.
            oOut << "<Alignment name=\"L" << a << "\" length=\"" << ELEMENTS * 10 << "\" staStart=\"0\"><CoordGeom>\n";
            for (int e = 0; e < ELEMENTS; ++e)
            {
                // A line starts where the one before it ended, so the alignment has no gaps: e = 2
                // runs from 20 to 30. LandXML puts the northing first, so the alignments run east,
                // 10 apart.
                oOut << "<Line><Start>" << a * 10 << " " << e * 10 << "</Start><End>" << a * 10 << " " << (e + 1) * 10
                     << "</End></Line>\n";
            }
            oOut << "</CoordGeom></Alignment>\n";
        }
        oOut << "</Alignments>\n<Surfaces><Surface name=\"G\"><Definition surfType=\"TIN\"><Pnts>\n";
        for (int r = 0; r < GRID; ++r)
        {
            for (int c = 0; c < GRID; ++c)
            {
                // Ids count row by row from 1, and the faces rely on this: with 708 columns, row 1
                // column 0 is point 709.
                oOut << "<P id=\"" << r * GRID + c + 1 << "\">" << r << " " << c << " 10</P>\n";
            }
        }
        oOut << "</Pnts><Faces>\n";
        // Rows and columns stop one short of the grid because a cell also uses the points of the
        // next row and the next column.
        for (int r = 0; r + 1 < GRID; ++r)
        {
            for (int c = 0; c + 1 < GRID; ++c)
            {
                // The cell's first corner; the two faces share the diagonal from n to n + GRID +
                // 1. The first cell gives 1 2 710 and 1 710 709.
                const int n = r * GRID + c + 1;
                oOut << "<F>" << n << " " << n + 1 << " " << n + GRID + 1 << "</F>\n<F>" << n << " " << n + GRID + 1 << " "
                     << n + GRID << "</F>\n";
            }
        }
        oOut << "</Faces></Definition></Surface></Surfaces>\n</LandXML>\n";
        return strFile;
    }();
    return strPath;
}

// The parser and both collections belong to the caller, because ApplyEdits goes on to change the
// alignments and then converts from the same parser. The collections have to be set before Parse,
// which fills them; the result tells whether all 20 alignments arrived.
bool ParseDesign(LXML::XmlParserC& oParser, CNV::AlignmentVector& vecAlignments, CNV::LayerVector& vecLayers)
{
    CNV::JobPropertiesC oProperties;
    oProperties.SetJobType(CNV::J_Road);
    QuietProgressC oProgress;
    oParser.SetCollections(&vecAlignments, &vecLayers);
    oParser.Parse(&oProperties, &oProgress);
    return vecAlignments.size() == ALIGNMENTS;
}

bool Parse()
{
    CNV::AlignmentVector vecAlignments;
    CNV::LayerVector vecLayers;
    // Declared after the collections, so it is destroyed before the vectors whose addresses it was
    // given.
    LXML::XmlParserC oParser(DesignPath().c_str());
    return ParseDesign(oParser, vecAlignments, vecLayers);
}

// No handlers are registered, so expat only tokenizes the file and checks that it is well formed:
// a lower bound for a reader that has to do something with the content.
bool ExpatBare()
{
    XML_Parser pParser = XML_ParserCreate(nullptr);
    std::FILE* pFile = std::fopen(DesignPath().c_str(), "rb");
    bool bOk = pFile != nullptr;
    for (char aBuffer[65536]; bOk;)
    {
        const size_t n = std::fread(aBuffer, 1, sizeof(aBuffer), pFile);
        // A short read marks the last block. If the file size is an exact multiple of 65536, the
        // next read gives 0 bytes and that empty block ends the document.
        bOk = XML_Parse(pParser, aBuffer, static_cast<int>(n), n < sizeof(aBuffer)) == XML_STATUS_OK;
        if (n < sizeof(aBuffer))
        {
            break;
        }
    }
    if (pFile != nullptr)
    {
        std::fclose(pFile);
    }
    XML_ParserFree(pParser);
    return bOk;
}

// Unlike expat, pugixml builds the whole document tree in memory, surface included, which shows in
// the peak memory counter as well as in the time.
bool PugiLoad()
{
    pugi::xml_document oDocument;
    return static_cast<bool>(oDocument.load_file(DesignPath().c_str()));
}

// Work is a template argument, so one body serves the three readers. Peak memory is taken after
// the timed loop and so does not count in the time.
template <bool (*Work)()>
void Run(benchmark::State& oState)
{
    for (auto _ : oState)
    {
        benchmark::DoNotOptimize(Work());
    }
    oState.counters["peak_MiB"] = PeakMemoryMiB(Work);
    oState.counters["file_MiB"] = static_cast<double>(std::filesystem::file_size(DesignPath())) / (1024.0 * 1024.0);
}
BENCHMARK(Run<Parse>)->Name("Parse/design_with_1e6_face_surface")->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(Run<ExpatBare>)->Name("Parse/expat_bare")->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(Run<PugiLoad>)->Name("Parse/pugixml_load")->Unit(benchmark::kMillisecond)->Iterations(2);

void ApplyEdits(benchmark::State& oState)
{
    CNV::AlignmentVector vecAlignments;
    CNV::LayerVector vecLayers;
    LXML::XmlParserC oParser(DesignPath().c_str());
    // Parsing and editing happen once, before the loop; the timed part is only the conversion,
    // repeated from the same parser and edited alignments.
    ParseDesign(oParser, vecAlignments, vecLayers);
    vecAlignments[3]->SetSelected(false);
    vecLayers[0].SetAlignmentActive(vecAlignments[3], false);
    // The edits address alignments by position, so the design needs at least six of them and one
    // layer.
    vecAlignments[5]->SetName(StringC(L"Renamed"));
    const std::string strOut = (Folder() / "edited.xml").string();
    for (auto _ : oState)
    {
        LXML::XmlConverterC oConverter;
        QuietProgressC oProgress;
        oConverter.Begin(strOut.c_str(), nullptr);
        oConverter.Convert(&oParser, &oProgress);
        benchmark::DoNotOptimize(oConverter.GetConvertedCount());
    }
}
BENCHMARK(ApplyEdits)->Name("Apply/three_edits")->Unit(benchmark::kMillisecond)->Iterations(2);

void PlainCopy(benchmark::State& oState)
{
    // The baseline for ApplyEdits: the same source file copied whole, with no XML read, to one
    // target that the passes share.
    const StringC strOut = StringC::FromUtf8((Folder() / "copy.xml").string());
    for (auto _ : oState)
    {
        benchmark::DoNotOptimize(IO::File::Copy(StringC::FromUtf8(DesignPath()), strOut, true));
    }
}
BENCHMARK(PlainCopy)->Name("Apply/IO_File_Copy")->Unit(benchmark::kMillisecond)->Iterations(2);

// The alignments are built in memory before the loop, so no parsing is timed: 20 alignments of
// 5000 unit lines give the 100000 of the benchmark's name.
void Writer(benchmark::State& oState)
{
    CNV::AlignmentVector vecAlignments;
    for (int a = 0; a < ALIGNMENTS; ++a)
    {
        CNV::AlignmentRef spLine(new CNV::AlignmentElmC(StringC::Format(L"L%d", a)));
        for (int e = 0; e < ELEMENTS * 10; ++e)
        {
            spLine->AddSegment(GMP::LineC(GMP::Point3DC(e, a * 10.0), GMP::Point3DC(e + 1.0, a * 10.0)));
        }
        spLine->AddStation({0, 0.0, 0.0});
        vecAlignments.push_back(spLine);
    }
    CNV::LayerVector vecLayers;
    const std::string strOut = (Folder() / "written.xml").string();
    for (auto _ : oState)
    {
        CNV::JobPropertiesC oProperties;
        oProperties.SetLinearUnit(CNV::UD_Meter);
        // Feeds the finished alignments to the converter in place of a file reader. Next makes one
        // alignment current and moves n on, returning false once all are handed out; Reset puts n
        // back to the start. The elements are passed as plain pointers, so vecAlignments has to
        // outlive the conversion.
        struct ParserS : CNV::ParserC
        {
            CNV::AlignmentVector* p;
            size_t n = 0;
            void Reset() override { CNV::ParserC::Reset(); n = 0; }
            bool Next() override
            {
                if (n >= p->size())
                {
                    return false;
                }
                SetCurrentElement((*p)[n++].Get());
                return true;
            }
        } oParser;
        // p has no initial value, so it must be set before Convert asks for the first element.
        oParser.p = &vecAlignments;
        QuietProgressC oProgress;
        CNV::LandXmlConverterC oConverter;
        oConverter.Begin(strOut.c_str(), &oProperties);
        oConverter.Convert(&oParser, &oProgress);
    }
    oState.counters["elements"] = ALIGNMENTS * ELEMENTS * 10;
}
BENCHMARK(Writer)->Name("Writer/100000_lines")->Unit(benchmark::kMillisecond);

void Connections(benchmark::State& oState)
{
    const int nSections = static_cast<int>(oState.range(0));
    for (auto _ : oState)
    {
        // A new set of sections is built for each pass with the clock stopped, so that
        // BuildConnections starts from unconnected sections and building them is not counted.
        oState.PauseTiming();
        CNV::CrossSections oSections;
        for (int s = 0; s < nSections; ++s)
        {
            CNV::CrSectionRef spSection(new CNV::CrSection(s * 5.0));
            for (int v = -10; v <= 10; ++v)
            {
                // The vertices carry empty names and 21 offsets from -15.0 to 15.0, the same in
                // all sections.
                spSection->AddVertex(CNV::CrVertexRef(new CNV::CrVertex(StringC(), v * 1.5, 100.0)));
            }
            oSections.AddSection(spSection, StringC(L"Top"));
        }
        QuietProgressC oProgress;
        oState.ResumeTiming();
        oSections.BuildConnections(&oProgress);
    }
    oState.counters["sections"] = nSections;
}
// Two sizes ten times apart show how the time grows: close to ten times as long means linear in
// the number of sections.
BENCHMARK(Connections)->Name("BuildConnections/21_vertices")->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
} // namespace
