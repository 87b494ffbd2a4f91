// The section readers of Carlson and Terramodel designs at 10^6 section points, each beside a
// streaming read of the same files: lines read in turn and every number of a point parsed
// with from_chars (strtod takes several times as long a number), nothing kept but a sum.
#include "../../Common/BesideStreaming.h"
#include "CAR_CarlsonParser.h"
#include "CNV_CrossSection.h"
#include "CNV_JobProperties.h"
#include "QuietProgress.h"
#include "TER_TerramodelParser.h"
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace
{
constexpr int STATIONS = 50000;
constexpr int SIDE_POINTS = 10; // on each side of the centre
constexpr int POINTS = STATIONS * 2 * SIDE_POINTS;

std::string PathOf(const char* pszName)
{
    const std::filesystem::path oFolder = std::filesystem::temp_directory_path() / "bench-design-readers";
    std::filesystem::create_directories(oFolder);
    return (oFolder / pszName).string();
}

// A straight centreline of 50 km due east, a station every metre.
const std::string& CarlsonCentrelinePath()
{
    static const std::string strPath = [] {
        const std::string strFile = PathOf("design.cl");
        std::FILE* pFile = std::fopen(strFile.c_str(), "wb");
        std::fprintf(pFile, "1, 0.000, L, 1000.000, 5000.000, 0, 0, 0\r\n2, %d.000, ET, 1000.000, %d.000, 0, 0, 0\r\n",
                     STATIONS, 5000 + STATIONS);
        std::fclose(pFile);
        return strFile;
    }();
    return strPath;
}

// Each station's left side from the centre out, then its right side, the edges coded.
const std::string& CarlsonSectionPath()
{
    static const std::string strPath = [] {
        const std::string strFile = PathOf("design.sct");
        std::FILE* pFile = std::fopen(strFile.c_str(), "wb");
        for (int s = 0; s < STATIONS; ++s)
        {
            const double dHeight = 100.0 + s * 0.001;
            std::fprintf(pFile, "STATION\n%d.000\nL\n", s);
            for (int p = 0; p < SIDE_POINTS; ++p)
                std::fprintf(pFile, "%.3f %.3f%s\n", p * 1.5, dHeight - p * 0.02, p == 0 ? " CL" : p == 3 ? " EP LEFT" : "");
            std::fputs("END\nR\n", pFile);
            for (int p = 1; p <= SIDE_POINTS; ++p)
                std::fprintf(pFile, "%.3f %.3f%s\n", p * 1.5, dHeight - p * 0.02, p == 3 ? " EP RIGHT" : "");
        }
        std::fclose(pFile);
        return strFile;
    }();
    return strPath;
}

bool ParseCarlson()
{
    CNV::AlignmentVector vecAlignments;
    CNV::LayerVector vecLayers;
    CNV::JobPropertiesC oProperties;
    oProperties.SetLinearUnit(CNV::UD_Meter);
    CAR::CarlsonParser oParser;
    oParser.SetCenterlineFile(CarlsonCentrelinePath().c_str());
    oParser.SetSectionFile(CarlsonSectionPath().c_str());
    oParser.SetData(&vecAlignments, &vecLayers);
    QuietProgressC oProgress;
    oParser.Parse(&oProperties, &oProgress);
    return vecAlignments.size() == 1;
}

// The numbers that open a line; a line of words (STATION, L, END, R) gives none.
bool StreamNumbers(const std::string& strPath, int nPerLine, size_t nExpected)
{
    std::FILE* pFile = std::fopen(strPath.c_str(), "rb");
    if (pFile == nullptr)
        return false;
    char* pLine = nullptr;
    size_t nSize = 0;
    size_t nPoints = 0;
    double dSum = 0.0;
    ssize_t nLength = 0;
    while ((nLength = getline(&pLine, &nSize, pFile)) > 0)
    {
        const char* p = pLine;
        const char* pLineEnd = pLine + nLength;
        int nRead = 0;
        for (; nRead < nPerLine; ++nRead)
        {
            while (p < pLineEnd && (*p == ' ' || *p == '\t'))
                ++p;
            double dValue = 0.0;
            const std::from_chars_result oResult = std::from_chars(p, pLineEnd, dValue);
            if (oResult.ec != std::errc())
                break;
            dSum += dValue;
            p = oResult.ptr;
        }
        nPoints += nRead == nPerLine ? 1 : 0;
    }
    std::free(pLine);
    std::fclose(pFile);
    benchmark::DoNotOptimize(dSum);
    return nPoints >= nExpected;
}

bool StreamCarlson()
{
    // The station lines hold one number, the points two.
    return StreamNumbers(CarlsonCentrelinePath(), 1, 0) && StreamNumbers(CarlsonSectionPath(), 2, POINTS);
}

const std::string& TerramodelXmlPath()
{
    static const std::string strPath = [] {
        const std::string strFile = PathOf("design.xml");
        std::FILE* pFile = std::fopen(strFile.c_str(), "wb");
        std::fprintf(pFile,
                     "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
                     "<LandXML xmlns=\"http://www.landxml.org/schema/LandXML-1.2\" version=\"1.2\">\r\n"
                     "<Units><Metric linearUnit=\"meter\" areaUnit=\"squareMeter\" volumeUnit=\"cubicMeter\"/></Units>\r\n"
                     "<Alignments name=\"Roads\">\r\n<Alignment name=\"Main\" length=\"%d\" staStart=\"0\"><CoordGeom>"
                     "<Line><Start>5000 1000</Start><End>5000 %d</End></Line></CoordGeom></Alignment>\r\n"
                     "</Alignments>\r\n</LandXML>\r\n",
                     STATIONS, 1000 + STATIONS);
        std::fclose(pFile);
        return strFile;
    }();
    return strPath;
}

// Station, offset (negative left), height and code, one point a line; with bEdgesAlike both
// outermost points of a section share their name ("E0"), as the two edges of many designs do,
// so that every section has namesakes to make unique.
template <bool bEdgesAlike>
const std::string& TerramodelSectionPath()
{
    static const std::string strPath = [] {
        const std::string strFile = PathOf(bEdgesAlike ? "design-edges.txt" : "design.txt");
        std::FILE* pFile = std::fopen(strFile.c_str(), "wb");
        for (int s = 0; s < STATIONS; ++s)
        {
            const double dHeight = 100.0 + s * 0.001;
            for (int p = -SIDE_POINTS; p < SIDE_POINTS; ++p)
            {
                const int nOut = p < 0 ? -p : p + 1;
                const bool bEdge = bEdgesAlike && nOut == SIDE_POINTS;
                std::fprintf(pFile, "%d.0 %.3f %.3f %s%d\n", s, (p < 0 ? -1.5 : 1.5) * nOut, dHeight - nOut * 0.02,
                             bEdge ? "E" : p < 0 ? "L" : "R", bEdge ? 0 : nOut);
            }
        }
        std::fclose(pFile);
        return strFile;
    }();
    return strPath;
}

template <bool bEdgesAlike>
bool ParseTerramodel()
{
    CNV::AlignmentVector vecAlignments;
    CNV::LayerVector vecLayers;
    CNV::JobPropertiesC oProperties;
    oProperties.SetJobType(CNV::J_Road);
    oProperties.SetLinearUnit(CNV::UD_Meter);
    TER::TerramodelParser oParser(TerramodelXmlPath().c_str());
    oParser.SetCollections(&vecAlignments, &vecLayers);
    oParser.SetCrossSectionFile(TerramodelSectionPath<bEdgesAlike>().c_str());
    QuietProgressC oProgress;
    oParser.Parse(&oProperties, &oProgress);
    return vecAlignments.size() == 1 && !vecLayers.empty();
}

template <bool bEdgesAlike>
bool StreamTerramodel()
{
    return StreamNumbers(TerramodelSectionPath<bEdgesAlike>(), 3, POINTS);
}

// The sections of the Terramodel design made straight from their figures: one layer, a section
// every metre with ten named points on each side, joined and freed. The centreline is left
// out, so this is below the reader's whole model.
bool SectionModel()
{
    CNV::CrossSections oSections;
    const StringC strLayer = StringC::FromUtf8("Design");
    std::vector<StringC> vecNames;
    for (int p = -SIDE_POINTS; p < SIDE_POINTS; ++p)
    {
        vecNames.push_back(StringC::FromUtf8((p < 0 ? "L" : "R") + std::to_string(p < 0 ? -p : p + 1)));
    }
    for (int s = 0; s < STATIONS; ++s)
    {
        CNV::CrSectionRef spSection(new CNV::CrSection(s));
        for (int p = -SIDE_POINTS; p < SIDE_POINTS; ++p)
        {
            const int nOut = p < 0 ? -p : p + 1;
            spSection->AddVertex(CNV::CrVertexRef(new CNV::CrVertex(vecNames[static_cast<size_t>(p + SIDE_POINTS)],
                                                                    (p < 0 ? -1.5 : 1.5) * nOut, 100.0 - nOut * 0.02)));
        }
        oSections.AddSection(spSection, strLayer);
    }
    QuietProgressC oProgress;
    oSections.BuildConnections(&oProgress);
    return oSections.GetLayerCount() == 1;
}

// The Carlson design's sections as the file gives them: named only at the centre and the
// edges, so that joining them names the others ("L2:1") as it names those the reader hands
// over. The centreline is left out.
bool CarlsonSectionModel()
{
    CNV::CrossSections oSections;
    const StringC strLayer = StringC::FromUtf8("design");
    const StringC strCentre = StringC::FromUtf8("CL");
    const StringC strLeftEdge = StringC::FromUtf8("EP LEFT");
    const StringC strRightEdge = StringC::FromUtf8("EP RIGHT");
    for (int s = 0; s < STATIONS; ++s)
    {
        const double dHeight = 100.0 + s * 0.001;
        CNV::CrSectionRef spSection(new CNV::CrSection(s));
        for (int p = SIDE_POINTS - 1; p >= 0; --p)
        {
            const StringC& strName = p == 0 ? strCentre : p == 3 ? strLeftEdge : StringC();
            spSection->AddVertex(CNV::CrVertexRef(new CNV::CrVertex(strName, -1.5 * p, dHeight - p * 0.02)));
        }
        for (int p = 1; p <= SIDE_POINTS; ++p)
        {
            const StringC& strName = p == 3 ? strRightEdge : StringC();
            spSection->AddVertex(CNV::CrVertexRef(new CNV::CrVertex(strName, 1.5 * p, dHeight - p * 0.02)));
        }
        oSections.AddSection(spSection, strLayer);
    }
    QuietProgressC oProgress;
    oSections.BuildConnections(&oProgress);
    return oSections.GetLayerCount() == 1;
}

template <bool (*Work)(), bool (*Stream)(), bool (*Model)(), const std::string& (*... Files)()>
void Beside(benchmark::State& oState)
{
    (Files(), ...);
    StreamingPair::Measure(oState, Work, Stream, Model);
}
BENCHMARK(Beside<ParseCarlson, StreamCarlson, CarlsonSectionModel, CarlsonCentrelinePath, CarlsonSectionPath>)
    ->Name("BesideStreaming/carlson_1e6_section_points")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK(Beside<ParseTerramodel<false>, StreamTerramodel<false>, SectionModel, TerramodelXmlPath, TerramodelSectionPath<false>>)
    ->Name("BesideStreaming/terramodel_1e6_section_points")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
// The model alone as above: its sections' names are distinct, below what this file's make.
BENCHMARK(Beside<ParseTerramodel<true>, StreamTerramodel<true>, SectionModel, TerramodelXmlPath, TerramodelSectionPath<true>>)
    ->Name("BesideStreaming/terramodel_1e6_section_points_edges_alike")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
} // namespace
