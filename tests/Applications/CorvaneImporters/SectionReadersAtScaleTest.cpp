// The Carlson and Terramodel section readers on generated designs of 5000 sections, every kind
// of section the files bring (unnamed points, namesakes in either case, names too long,
// accented names, repeated points, sides given inside out, both line ends), compared with
// what the readers handed over before their model was made cheaper to build: each block of
// 100 sections folded into a number from every figure and text the LandXML writer takes.
#include "CAR_CarlsonParser.h"
#include "CNV_JobProperties.h"
#include "TER_TerramodelParser.h"
#include "TestSupport.h"
#include <charconv>
#include <cstdint>
#include <random>

namespace
{
constexpr int STATIONS = 5000;
constexpr int BLOCK = 100;

// Names as surveyors give them: most points named alike in every section, some not at all.
const char* const NAMES[] = {"",   "",    "",    "EP",          "ep",  "CL",  "TOE",  "Toe",
                             "DITCH", "EDGE OF PAVEMENT LEFT", "EDGE OF PAVEMENT LEFT TOE", "\xC3\x84RGER", "\xC3\xA4rger",
                             "BERM", "L1", "R1:1"};

class PickC
{
public:
    // Plain draws of the engine, so that the designs are the same on every library.
    unsigned Below(unsigned nLimit) { return static_cast<unsigned>(m_oEngine() % nLimit); }
    const char* Name() { return NAMES[Below(std::size(NAMES))]; }

private:
    std::mt19937 m_oEngine{47};
};

std::string Fixed(double dValue, int nDecimals = 3)
{
    char sz[48];
    return std::string(sz, std::to_chars(sz, sz + sizeof sz, dValue, std::chars_format::fixed, nDecimals).ptr);
}

std::string CarlsonSections()
{
    PickC oPick;
    std::string s;
    for (int n = 0; n < STATIONS; ++n)
    {
        const std::string strEnd = n % 7 == 0 ? "\r\n" : "\n";
        s += "STATION" + strEnd + Fixed(n * 2.5) + strEnd + "L" + strEnd;
        // The left side from the centre out or, now and then, from its edge in.
        const unsigned nLeft = oPick.Below(12);
        const bool bInward = oPick.Below(5) == 0;
        for (unsigned k = 0; k < nLeft; ++k)
        {
            const unsigned nOut = bInward ? nLeft - 1 - k : k;
            s += Fixed(nOut * 1.25) + " " + Fixed(100.0 + 0.01 * n - 0.02 * nOut) + " " + oPick.Name() + strEnd;
        }
        s += "END" + strEnd + "R" + strEnd;
        const unsigned nRight = 1 + oPick.Below(12);
        for (unsigned k = 1; k <= nRight; ++k)
        {
            s += Fixed(k * 1.5) + "\t" + Fixed(100.0 + 0.01 * n - 0.03 * k) + "  " + oPick.Name() + strEnd;
        }
    }
    return s;
}

std::string TerramodelSections()
{
    PickC oPick;
    std::string s;
    for (int n = 0; n < STATIONS; ++n)
    {
        const std::string strEnd = n % 5 == 0 ? "\r\n" : "\n";
        const int nPoints = 1 + static_cast<int>(oPick.Below(24));
        for (int k = 0; k < nPoints; ++k)
        {
            const double dOffset = (k - nPoints / 2) * 1.5;
            const std::string strLine = Fixed(n * 2.0, 1) + " " + Fixed(dOffset) + " " + Fixed(50.0 + 0.002 * n) + " " +
                                        oPick.Name() + strEnd;
            s += strLine;
            // A point given twice in a row, as some exports repeat a break point.
            if (oPick.Below(40) == 0)
            {
                s += strLine;
            }
        }
    }
    return s;
}

const std::string TERRAMODEL_XML = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
                                   "<LandXML xmlns=\"http://www.landxml.org/schema/LandXML-1.2\" version=\"1.2\">\r\n"
                                   "<Units><Metric linearUnit=\"meter\" areaUnit=\"squareMeter\" volumeUnit=\"cubicMeter\"/></Units>\r\n"
                                   "<Alignments name=\"Roads\">\r\n<Alignment name=\"Main\" length=\"10000\" staStart=\"0\"><CoordGeom>"
                                   "<Line><Start>5000 1000</Start><End>5000 11000</End></Line></CoordGeom></Alignment>\r\n"
                                   "</Alignments>\r\n</LandXML>\r\n";

class DigestC
{
public:
    void Add(const std::string& strText)
    {
        for (const char c : strText)
        {
            m_nValue = (m_nValue ^ static_cast<unsigned char>(c)) * 1099511628211u;
        }
        m_nValue = (m_nValue ^ 0xFFu) * 1099511628211u;
    }
    uint64_t Value() const { return m_nValue; }

private:
    uint64_t m_nValue = 14695981039346656037u;
};

// Every section's chainage, points, names and joins, a number for each block of sections;
// the last number holds the counts of layers, sections and vertices.
std::vector<uint64_t> Digests(CNV::AlignmentElmC& oAlignment)
{
    std::vector<uint64_t> vecDigests;
    CNV::CrLayerIterator itrLayers;
    oAlignment.CrossSections()->GetLayers(itrLayers);
    size_t nLayers = 0, nSections = 0, nVertices = 0;
    DigestC oBlock;
    while (itrLayers.Advance())
    {
        ++nLayers;
        CNV::CrSectionIteratorT itr;
        itrLayers.Current()->GetSections(itr);
        while (itr.Advance())
        {
            const CNV::CrSection& oSection = *itr.Current();
            const CNV::CrConnections& oJoins = oSection.GetConnections();
            oBlock.Add(Fixed(oSection.GetChainage(), 9));
            for (const StringC& str : {oSection.GetPointListText(), oSection.GetVertexNamesText(), oJoins.GetInterpolateText(),
                                       oJoins.GetLinkText(), oJoins.GetContinueText()})
            {
                oBlock.Add(str.ToUtf8());
            }
            nVertices += static_cast<size_t>(oSection.GetVertexCount());
            if (++nSections % BLOCK == 0)
            {
                vecDigests.push_back(oBlock.Value());
                oBlock = DigestC();
            }
        }
    }
    vecDigests.push_back(oBlock.Value());
    vecDigests.push_back(nLayers * 1000000000000u + nSections * 1000000u + nVertices);
    return vecDigests;
}

// As the readers handed them over before.
const std::vector<uint64_t> CARLSON_DIGESTS = {
    13829949929392049854u, 18207588190239402229u, 4904105358265915503u, 5774538645280651175u,
    14684856054289245303u, 10045826409897146430u, 13533317006191403914u, 2096169555937040967u,
    14823236209782975798u, 8588102521091432535u, 4023297325297104151u, 4206541271599267930u,
    6112080340991812232u, 9319246837815366863u, 2268964956849264812u, 3677923488905516782u,
    6273807938856316178u, 15964157662457812821u, 5791155316811742325u, 11259080295786193231u,
    8262833513741373017u, 17863985459251875253u, 5343442838060036040u, 2885822222978675014u,
    2067503781405450947u, 11000854126020130975u, 4962063031181338515u, 17827229327704989212u,
    12834771495138378989u, 11668205618648115506u, 6533695169804926222u, 14524544950850615439u,
    12380967402133872450u, 3227359504646786790u, 10353992632347202929u, 14612295841003308992u,
    7342118722815006184u, 2731052742115822044u, 3679023081079740895u, 17268904354983378319u,
    302511621095287807u, 2944765158141605109u, 4407748935411523326u, 2788247883675604030u, 6854194121540572134u,
    27896217144675389u, 11842508973595002533u, 15287562251565003415u, 1924019638420706002u,
    7963419715919700245u, 14695981039346656037u, 1005000059844u};
const std::vector<uint64_t> TERRAMODEL_DIGESTS = {
    2843268135125896361u, 1143675941765302419u, 9453491309609096645u, 15298903547133012499u,
    8779500148126712521u, 16413565448370553716u, 8757972505807705524u, 4615661504593813220u,
    16728116621729238972u, 2453372633842367784u, 5025654982120571878u, 11743557757399872686u,
    17700601781470663674u, 11380861416794136715u, 15494271435311230026u, 7088927726054054046u,
    17094916648798084874u, 9389952770879685284u, 11516215435772784523u, 3674673130888785331u,
    16138648184790843050u, 5465709358802241835u, 16404553888984981877u, 10213490476411831084u,
    15857339990624967155u, 16920936747532824285u, 15352057493735675265u, 3610493078619100296u,
    2506255289887483975u, 8032703092581492124u, 11589404592335564849u, 13007311291648783687u,
    2281468229509861323u, 13368339579081250581u, 4241383387895767058u, 3789065319038269635u,
    6801907577001677243u, 12820662969521747303u, 3712214409882199095u, 7757960482117285332u,
    16349373257289470563u, 18280744286077976401u, 6637148227968216660u, 3147981819283989725u,
    8062301598164741141u, 1233459092775016524u, 9059069379239103628u, 10908600990087855517u,
    3132244450982199662u, 11804693131101312090u, 14695981039346656037u, 1005000061574u};

class SectionReadersAtScaleTest : public TestSupport::ImporterTest
{
protected:
    CNV::AlignmentVector m_vecAlignments;
    CNV::LayerVector m_vecLayers;
    CNV::JobPropertiesC m_oProperties;
    TestSupport::RecordingProgressC m_oProgress;
};
} // namespace

TEST_F(SectionReadersAtScaleTest, ACarlsonDesignReadsAsItDidBefore)
{
    m_oProperties.SetLinearUnit(CNV::UD_Meter);
    CAR::CarlsonParser oParser;
    oParser.SetCenterlineFile(Write("1, 0.000, L, 1000.000, 5000.000, 0, 0, 0\r\n"
                                    "2, 12500.000, ET, 1000.000, 17500.000, 0, 0, 0\r\n",
                                    "road.cl")
                                  .c_str());
    oParser.SetSectionFile(Write(CarlsonSections(), "road sections.sct").c_str());
    oParser.SetData(&m_vecAlignments, &m_vecLayers);
    oParser.Parse(&m_oProperties, &m_oProgress);
    ASSERT_EQ(m_vecAlignments.size(), 1u);
    EXPECT_EQ(Digests(*m_vecAlignments[0]), CARLSON_DIGESTS);
}

TEST_F(SectionReadersAtScaleTest, ATerramodelDesignReadsAsItDidBefore)
{
    m_oProperties.SetJobType(CNV::J_Road);
    m_oProperties.SetLinearUnit(CNV::UD_Meter);
    TER::TerramodelParser oParser(Write(TERRAMODEL_XML).c_str());
    oParser.SetCollections(&m_vecAlignments, &m_vecLayers);
    oParser.SetCrossSectionFile(Write(TerramodelSections(), "road sections.txt").c_str());
    oParser.Parse(&m_oProperties, &m_oProgress);
    ASSERT_EQ(m_vecAlignments.size(), 1u);
    EXPECT_EQ(Digests(*m_vecAlignments[0]), TERRAMODEL_DIGESTS);
}
