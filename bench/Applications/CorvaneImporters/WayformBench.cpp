// Reading a Wayform design of long alignments and 10^4 cross sections of several build
// forms: time and peak memory, which grows with the layers (one pending build form each)
// and the model the sections go into, not with a document held whole.
#include "../../Platform/LXml2Db4/PeakMemory.h"
#include "CNV_JobProperties.h"
#include "CNV_Progress.h"
#include "WFM_WayformParser.h"
#include <benchmark/benchmark.h>
#include <charconv>
#include <filesystem>
#include <map>
#include <fstream>
#include <string>

namespace
{
class QuietProgressC : public CNV::ProgressI
{
public:
    void SetProgress(float) override {}
    void SetStatus(const int&) override {}
    bool IsCancelled() override { return false; }
};

std::string N(double dValue)
{
    char sz[32];
    return std::string(sz, std::to_chars(sz, sz + sizeof sz, dValue).ptr);
}

// Straight runs of 10 m, so that an alignment of n elements is 10·n m long.
std::string Alignment(const std::string& strName, int nElements, double dNorth)
{
    std::string str = "<wfm:Alignment Name=\"" + strName + "\"><wfm:Horizontal Name=\"" + strName + "H\"><wfm:ElementPnts>\n";
    for (int n = 0; n <= nElements; ++n)
    {
        str += "<wfm:ElementPnt Name=\"P" + std::to_string(n) + "\" x=\"" + N(dNorth) + "\" y=\"" + N(1000.0 + 10.0 * n) + "\"/>\n";
    }
    str += "</wfm:ElementPnts>\n";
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

const std::string& DesignFile(int nSections)
{
    static std::map<int, std::string> mapFiles;
    std::string& strPath = mapFiles[nSections];
    if (!strPath.empty())
    {
        return strPath;
    }
    strPath = (std::filesystem::temp_directory_path() / ("bench-wayform-" + std::to_string(nSections) + ".xml")).string();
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
    return strPath;
}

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
    const std::string& strPath = DesignFile(static_cast<int>(oState.range(0)));
    for (auto _ : oState)
    {
        if (!ParseOnce(strPath))
        {
            oState.SkipWithError("the design was not read");
        }
    }
    oState.counters["peak_MiB"] = PeakMemoryMiB([&] { return ParseOnce(strPath); });
    oState.counters["sections"] = static_cast<double>(oState.range(0));
}
BENCHMARK(BM_ParseWayformCrossSections)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
} // namespace
