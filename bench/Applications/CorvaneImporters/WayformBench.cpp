// Reading a Wayform design of long alignments and 10^4 cross sections of several build
// forms: time and peak memory, which grows with the layers (one pending build form each)
// and the model the sections go into, not with a document held whole.
#include "QuietProgress.h"
#include "../../Common/BesideStreaming.h"
#include "../../Platform/LXml2Db4/PeakMemory.h"
#include "CNV_JobProperties.h"
#include "CNV_CrossSection.h"
#include "CNV_Parser.h"
#include "CNV_Progress.h"
#include "WFM_WayformParser.h"
#include <benchmark/benchmark.h>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <expat.h>
#include <filesystem>
#include <map>
#include <fstream>
#include <string>

namespace
{
// to_chars without a precision writes the shortest text that reads back as the same double,
// whatever the locale, so 30.0 becomes "30". It adds no terminating null, so the string is built
// from the pointer pair.
std::string N(double dValue)
{
    char sz[32];
    return std::string(sz, std::to_chars(sz, sz + sizeof sz, dValue).ptr);
}

// Straight runs of 10 m, so that an alignment of n elements is 10·n m long.
std::string Alignment(const std::string& strName, int nElements, double dNorth)
{
    // n elements need n + 1 points, hence the <= in the first loop. Easting x stays at dNorth
    // while y runs from 1000 to 1000 + 10·n, and the profile climbs from 100 to 110 over that same
    // length.
    std::string str = "<wfm:Alignment Name=\"" + strName + "\"><wfm:Horizontal Name=\"" + strName + "H\"><wfm:ElementPnts>\n";
    for (int n = 0; n <= nElements; ++n)
    {
        str += "<wfm:ElementPnt Name=\"P" + std::to_string(n) + "\" x=\"" + N(dNorth) + "\" y=\"" + N(1000.0 + 10.0 * n) + "\"/>\n";
    }
    str += "</wfm:ElementPnts>\n";
    // Element n refers to its ends by name, P0 to P1 for the first, so these names must match the
    // ones written in the loop above.
    for (int n = 0; n < nElements; ++n)
    {
        str += "<wfm:GmElement StartElementPnt=\"P" + std::to_string(n) + "\" EndElementPnt=\"P" + std::to_string(n + 1) +
               "\"><wfm:Line/></wfm:GmElement>\n";
    }
    str += "</wfm:Horizontal><wfm:Vertical Name=\"" + strName + "V\" RefHorizontalName=\"" + strName + "H\">"
           "<wfm:PVI><wfm:PVIPnt CumulativeDist=\"0\" E=\"100\"/></wfm:PVI>"
           "<wfm:PVI><wfm:PVIPnt CumulativeDist=\"" + N(10.0 * nElements) + "\" E=\"110\"/></wfm:PVI></wfm:Vertical>"
           "</wfm:Alignment>\n";
    return str;
}

// Writes the design on the first call for a section count and afterwards returns the remembered
// path. The returned reference stays valid when other sizes are added, since a std::map doesn't
// move its entries.
const std::string& DesignFile(int nSections)
{
    static std::map<int, std::string> mapFiles;
    std::string& strPath = mapFiles[nSections];
    if (!strPath.empty())
    {
        return strPath;
    }
    strPath = (std::filesystem::temp_directory_path() / ("bench-wayform-" + std::to_string(nSections) + ".xml")).string();
    // The last section stands at 10·(nSections - 1), so every section lies within the 10·nSections
    // m of the alignment.
    const int nElements = nSections; // one section every 10 m
    std::ofstream oOut(strPath);
    oOut << "<?xml version=\"1.0\"?>\n<Project xmlns:wfm=\"urn:wfm\" xmlns:cxs=\"urn:cxs\">\n<wfm:Wayform RouteName=\"Bench\"><wfm:Alignments>\n"
         << Alignment("Main", nElements, 5000.0) << Alignment("Side", nElements, 5010.0)
         << "</wfm:Alignments></wfm:Wayform>\n<cxs:XSections refAlign=\"Main\" refVertical=\"MainV\">\n";
    const char* const apszForms[] = {"Top", "Base", "Sub"};
    for (int n = 0; n < nSections; ++n)
    {
        oOut << "<cxs:XSection cumulativeDist=\"" << N(10.0 * n) << "\">";
        for (const char* pszForm : apszForms)
        {
            oOut << "<cxs:BuildForm name=\"" << pszForm << "\"><cxs:ComposedPnt code=\"CL\" location=\"Center\">0 0</cxs:ComposedPnt>";
            // One centre point and four pairs make 9 points a form, 27 a section. Both sides fall
            // alike: 2.5 m at -2 percent is the same -0.05 that the right side gives as a height.
            for (int k = 0; k < 4; ++k)
            {
                oOut << "<cxs:ComposedPnt code=\"L" << k << "\" location=\"Left\" dataType=\"Percent\">2.5 -2</cxs:ComposedPnt>"
                     << "<cxs:ComposedPnt code=\"R" << k << "\" location=\"Right\" dataType=\"WidthHeight\">2.5 -0.05</cxs:ComposedPnt>";
            }
            oOut << "</cxs:BuildForm>";
        }
        oOut << "</cxs:XSection>\n";
    }
    oOut << "</cxs:XSections>\n</Project>\n";
    // The stream's destructor flushes and closes the file on the way out, so the caller finds it
    // complete.
    return strPath;
}

// Collections and parser are local, so each call starts empty and its time includes freeing the
// model. Success is judged by counts: the alignments Main and Side, and one layer for each of the
// three form names.
bool ParseOnce(const std::string& strPath)
{
    CNV::AlignmentVector vecAlignments;
    CNV::LayerVector vecLayers;
    CNV::JobPropertiesC oProperties;
    oProperties.SetJobType(CNV::J_Road);
    oProperties.SetLinearUnit(CNV::UD_Meter);
    QuietProgressC oProgress;
    WFM::WayformParserC oParser(strPath.c_str());
    oParser.SetCollections(&vecAlignments, &vecLayers);
    oParser.Parse(&oProperties, &oProgress);
    return vecAlignments.size() == 2 && vecLayers.size() == 3;
}

void BM_ParseWayformCrossSections(benchmark::State& oState)
{
    // Fetched before the loop so that writing the file isn't timed.
    const std::string& strPath = DesignFile(static_cast<int>(oState.range(0)));
    for (auto _ : oState)
    {
        if (!ParseOnce(strPath))
        {
            oState.SkipWithError("the design was not read");
        }
    }
    // Takes a further parse after the timed loop, so it adds nothing to the reported time.
    oState.counters["peak_MiB"] = PeakMemoryMiB([&] { return ParseOnce(strPath); });
    oState.counters["sections"] = static_cast<double>(oState.range(0));
}
BENCHMARK(BM_ParseWayformCrossSections)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// 27 composed points a section: 37,037 sections are 10^6 points.
constexpr int SECTIONS_1E6 = 37037;

bool ParseMillion()
{
    return ParseOnce(DesignFile(SECTIONS_1E6));
}

// The streaming read: expat's events, the two numbers of every composed point and the
// coordinates of every element point parsed with from_chars, nothing kept but a sum.
struct StreamS
{
    // True from the start of a composed point to its end; strText gathers the text that arrives in
    // between.
    bool bInPoint = false;
    std::string strText;
    double dSum = 0.0;
    size_t nPoints = 0;
};

// The number after the blanks at p, read by from_chars (the fastest plain way); p moves past it.
double NumberAt(const char*& p, const char* pEnd)
{
    // from_chars doesn't skip leading white space itself, and text in an XML element may also
    // contain line breaks.
    while (p < pEnd && (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r'))
        ++p;
    double dValue = 0.0;
    // If no number is found, p stays where it is and the result is the 0.0 set above.
    p = std::from_chars(p, pEnd, dValue).ptr;
    return dValue;
}

void XMLCALL StreamStart(void* pData, const XML_Char* pszName, const XML_Char** apszAttributes)
{
    StreamS& oStream = *static_cast<StreamS*>(pData);
    if (std::strcmp(pszName, "cxs:ComposedPnt") == 0)
    {
        oStream.bInPoint = true;
        oStream.strText.clear();
        return;
    }
    if (std::strcmp(pszName, "wfm:ElementPnt") != 0)
        return;
    // expat passes names and values alternately in one array ended by a null, hence the step of
    // two. The Name attribute is passed over, which leaves two numbers a point.
    for (const XML_Char** p = apszAttributes; *p != nullptr; p += 2)
    {
        if (std::strcmp(p[0], "x") != 0 && std::strcmp(p[0], "y") != 0)
            continue;
        const char* pValue = p[1];
        oStream.dSum += NumberAt(pValue, pValue + std::strlen(pValue));
    }
}

// The element's name isn't needed: composed points in this design have no children, so the first
// end after a start is the point's own. For "2.5 -2" the first call leaves p behind 2.5 and the
// second reads -2.
void XMLCALL StreamEnd(void* pData, const XML_Char*)
{
    StreamS& oStream = *static_cast<StreamS*>(pData);
    if (!oStream.bInPoint)
        return;
    const char* p = oStream.strText.data();
    const char* pEnd = p + oStream.strText.size();
    oStream.dSum += NumberAt(p, pEnd);
    oStream.dSum += NumberAt(p, pEnd);
    oStream.bInPoint = false;
    ++oStream.nPoints;
}

// expat may deliver one text in several pieces, and pszText isn't null-terminated, so pieces are
// appended by length and parsed only in StreamEnd.
void XMLCALL StreamText(void* pData, const XML_Char* pszText, int nLength)
{
    StreamS& oStream = *static_cast<StreamS*>(pData);
    if (oStream.bInPoint)
        oStream.strText.append(pszText, static_cast<size_t>(nLength));
}

bool StreamMillion()
{
    std::FILE* pFile = std::fopen(DesignFile(SECTIONS_1E6).c_str(), "rb");
    if (pFile == nullptr)
        return false;
    StreamS oStream;
    // This parser does no namespace processing, so names reach StreamStart with their prefixes, as
    // it compares them.
    XML_Parser pParser = XML_ParserCreate(nullptr);
    XML_SetUserData(pParser, &oStream);
    XML_SetElementHandler(pParser, StreamStart, StreamEnd);
    XML_SetCharacterDataHandler(pParser, StreamText);
    bool bOk = true;
    for (char aBuffer[65536]; bOk;)
    {
        const size_t n = std::fread(aBuffer, 1, sizeof(aBuffer), pFile);
        // A short read marks the final block. If the file's size is an exact multiple of the
        // buffer, the next read gives 0 bytes and that empty call ends the document.
        bOk = XML_Parse(pParser, aBuffer, static_cast<int>(n), n < sizeof(aBuffer)) == XML_STATUS_OK;
        if (n < sizeof(aBuffer))
            break;
    }
    XML_ParserFree(pParser);
    std::fclose(pFile);
    // Keeps the sum in use, so that the compiler can't drop the number parsing as dead work.
    benchmark::DoNotOptimize(oStream.dSum);
    // The exact count is 37,037 · 27 = 999,999 points.
    return bOk && oStream.nPoints == static_cast<size_t>(SECTIONS_1E6) * 27;
}

// The cross sections of the same design made straight from their figures: sections of the
// three layers with their 27 vertices each, named uniquely by layer, joined and freed. The
// alignments (2·37,037 straights) are left out, so this is below the whole model.
bool ModelMillion()
{
    const char* const apszForms[] = {"Top", "Base", "Sub"};
    CNV::CrossSections oSections;
    for (int n = 0; n < SECTIONS_1E6; ++n)
    {
        for (const char* pszForm : apszForms)
        {
            const StringC strLayer = StringC::FromUtf8(pszForm);
            // A new map for each section and layer, so names need to be unique only within one
            // section and codes such as TopL0 can recur in the next.
            CNV::UniqueNameMapC oNames;
            CNV::CrSectionRef spSection(new CNV::CrSection(10.0 * n));
            const auto add = [&](const StringC& strCode, double dOffset, double dHeight) {
                spSection->AddVertex(CNV::CrVertexRef(new CNV::CrVertex(oNames.MakeUniqueName(strLayer + strCode), dOffset, dHeight)));
            };
            // Counting down puts the outermost left vertex first, so offsets rise from -10 through
            // 0 at CL to 10, with heights from 99.8 up to 100 and down again.
            for (int k = 3; k >= 0; --k)
            {
                add(StringC::FromUtf8("L" + std::to_string(k)), -2.5 * (k + 1), 100.0 - 0.05 * (k + 1));
            }
            add(StringC::FromUtf8("CL"), 0.0, 100.0);
            for (int k = 0; k < 4; ++k)
            {
                add(StringC::FromUtf8("R" + std::to_string(k)), 2.5 * (k + 1), 100.0 - 0.05 * (k + 1));
            }
            oSections.AddSection(spSection, strLayer);
        }
    }
    QuietProgressC oProgress;
    // Runs once, after the sections of all three layers are in.
    oSections.BuildConnections(&oProgress);
    return oSections.GetLayerCount() == 3;
}

void BesideMillion(benchmark::State& oState)
{
    // Writes the file before measuring starts; the parse and the streaming read then only look up
    // its path.
    DesignFile(SECTIONS_1E6);
    StreamingPair::Measure(oState, ParseMillion, StreamMillion, ModelMillion);
}
BENCHMARK(BesideMillion)->Name("BesideStreaming/wayform_1e6_section_points")->Unit(benchmark::kMillisecond)->Iterations(3);
} // namespace
