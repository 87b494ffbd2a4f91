// The Carlson and Terramodel section readers on generated designs of 5000 sections, every kind
// of section the files bring (unnamed points, namesakes in either case, names too long,
// accented names, repeated points, sides given inside out, both line ends, most sections
// named as the one before), compared with what the readers handed over before their model
// was made cheaper to build: each block of 100 sections folded into a number from every
// figure and text the LandXML writer takes.
#include "CAR_CarlsonParser.h"
#include "CNV_JobProperties.h"
#include "TER_TerramodelParser.h"
#include "TestSupport.h"
#include <charconv>
#include <cstdint>
#include <random>

namespace
{
// 5000 sections in blocks of 100 give 50 numbers. Digests adds one for the remainder and one for
// the counts, so each expected list holds 52.
constexpr int STATIONS = 5000;
constexpr int BLOCK = 100;

// Names as surveyors give them: most points named alike in every section, some not at all.
const char* const NAMES[] = {"",   "",    "",    "EP",          "ep",  "CL",  "TOE",  "Toe",
                             "DITCH", "EDGE OF PAVEMENT LEFT", "EDGE OF PAVEMENT LEFT TOE", "\xC3\x84RGER", "\xC3\xA4rger",
                             "BERM", "L1", "R1:1"};

// The seed is fixed, and all draws of a design come from one engine. One draw more, less or in
// another place changes everything generated after it, and with it the expected numbers.
class PickC
{
public:
    // Plain draws of the engine, so that the designs are the same on every library.
    unsigned Below(unsigned nLimit) { return static_cast<unsigned>(m_oEngine() % nLimit); }
    const char* Name() { return NAMES[Below(std::size(NAMES))]; }

private:
    std::mt19937 m_oEngine{47};
};

// to_chars always writes a decimal point, whatever the locale, and no terminating zero, so the
// string is built from the start and the returned end.
std::string Fixed(double dValue, int nDecimals = 3)
{
    char sz[48];
    return std::string(sz, std::to_chars(sz, sz + sizeof sz, dValue, std::chars_format::fixed, nDecimals).ptr);
}

// The names of a section's points: most sections repeat those of the one before.
class SectionNamesC
{
public:
    // nMost is the largest number of names a section can get; the smallest is 1.
    explicit SectionNamesC(unsigned nMost) : m_nMost(nMost) {}
    const std::vector<std::string>& Next(PickC& oPick)
    {
        // About one section in three gets new names. The first call makes no draw for this, as the
        // empty list decides already. The returned list is changed by the next call.
        if (m_vecNames.empty() || oPick.Below(3) == 0)
        {
            m_vecNames.resize(1 + oPick.Below(m_nMost));
            for (std::string& strName : m_vecNames)
            {
                strName = oPick.Name();
            }
        }
        return m_vecNames;
    }

private:
    unsigned m_nMost;
    std::vector<std::string> m_vecNames;
};

std::string CarlsonSections()
{
    PickC oPick;
    SectionNamesC oLeft(12), oRight(12);
    std::string s;
    for (int n = 0; n < STATIONS; ++n)
    {
        const std::string strEnd = n % 7 == 0 ? "\r\n" : "\n";
        s += "STATION" + strEnd + Fixed(n * 2.5) + strEnd + "L" + strEnd;
        // The left side from the centre out or, now and then, from its edge in.
        const std::vector<std::string>& vecLeft = oLeft.Next(oPick);
        // One less than the names, so a list of one name gives a left side without points.
        const size_t nLeft = vecLeft.size() - 1;
        const bool bInward = oPick.Below(5) == 0;
        for (size_t k = 0; k < nLeft; ++k)
        {
            // With four points, inward order starts at nOut 3, offset 3.750, and ends at 0. Name
            // and height follow nOut, so the section is the same and only the order of its lines
            // differs.
            const size_t nOut = bInward ? nLeft - 1 - k : k;
            s += Fixed(nOut * 1.25) + " " + Fixed(100.0 + 0.01 * n - 0.02 * nOut) + " " + vecLeft[nOut] + strEnd;
        }
        s += "END" + strEnd + "R" + strEnd;
        const std::vector<std::string>& vecRight = oRight.Next(oPick);
        // Starts at 1, offset 1.500, because the centre point at offset 0 is written with the left
        // side. The separators here, a tab and two spaces, differ from the left side's on purpose
        // of the same reading.
        for (size_t k = 1; k <= vecRight.size(); ++k)
        {
            s += Fixed(k * 1.5) + "\t" + Fixed(100.0 + 0.01 * n - 0.03 * k) + "  " + vecRight[k - 1] + strEnd;
        }
    }
    return s;
}

std::string TerramodelSections()
{
    PickC oPick;
    SectionNamesC oNames(24);
    std::string s;
    for (int n = 0; n < STATIONS; ++n)
    {
        const std::string strEnd = n % 5 == 0 ? "\r\n" : "\n";
        const std::vector<std::string>& vecNames = oNames.Next(oPick);
        // Signed, because k - nPoints / 2 goes below zero for the points on the left.
        const int nPoints = static_cast<int>(vecNames.size());
        for (int k = 0; k < nPoints; ++k)
        {
            // The halving drops the remainder: five points run from -3.0 to 3.0, four from -3.0 to
            // 1.5.
            const double dOffset = (k - nPoints / 2) * 1.5;
            const std::string strLine = Fixed(n * 2.0, 1) + " " + Fixed(dOffset) + " " + Fixed(50.0 + 0.002 * n) + " " +
                                        vecNames[static_cast<size_t>(k)] + strEnd;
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
            // The cast keeps the bytes of accented letters between 128 and 255; a signed char
            // would be extended and change the upper bits as well. The product wraps at 64 bits,
            // which is well defined for unsigned numbers.
            m_nValue = (m_nValue ^ static_cast<unsigned char>(c)) * 1099511628211u;
        }
        // Closes each text with a byte that UTF-8 never contains, so "ab" then "c" gives another
        // number than "a" then "bc".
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
    // Neither the digest nor the section count starts anew with a layer, so a block can span two
    // layers.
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
            // Nine decimals, where the design has three at most, so that small deviations of the
            // chainage show too.
            oBlock.Add(Fixed(oSection.GetChainage(), 9));
            // The order of the five texts is part of the number and must stay as it is.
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
    // The sections left after the last full block. With 5000 there are none, so this is the
    // digest's start value, the last number but one in both lists.
    vecDigests.push_back(oBlock.Value());
    // One layer, 5000 sections and 59333 vertices give 1005000059333. The parts stay readable as
    // long as sections and vertices are each below a million.
    vecDigests.push_back(nLayers * 1000000000000u + nSections * 1000000u + nVertices);
    return vecDigests;
}

// As the readers handed them over before.
const std::vector<uint64_t> CARLSON_DIGESTS = {
    1572980850326078208u, 8350732939804303875u, 5343341043373621703u, 16234820439865791627u,
    15226906499200176105u, 2030176408251604539u, 7915600758362278144u, 3185364838917925044u,
    14856239648655936109u, 12272105411523461375u, 16284504847019596132u, 12514249776903807645u,
    2131552667169739096u, 2315935651114563156u, 9754098136791823999u, 1757510124805942498u,
    14911076201784046296u, 1012767104963086875u, 724573953593352296u, 17573419449229479726u,
    15929084349047962336u, 6477043957071859865u, 13804415408543150767u, 2349000011625608738u,
    10548755674122857667u, 2467466161779507973u, 10569222042821266846u, 6932663332880762353u,
    5564414627156036150u, 3483465587505196542u, 9976851946178440248u, 12447367850202344870u,
    3927740550399807589u, 10036068801223108609u, 1274126317927427110u, 12489256238063246407u,
    12220504749651812267u, 17794667781945967995u, 11542887455320007006u, 2237436123955703661u,
    9105240433362029409u, 8985883595130612427u, 10236596736143196630u, 11569409620042000344u,
    13825415812310111186u, 4325777133169401901u, 14779245234515361859u, 8719025156936929756u,
    4013842901983571217u, 4296511527163573856u, 14695981039346656037u, 1005000059333u};
// The last number reads as one layer, 5000 sections and 63418 vertices. A block that differs
// points to its hundred sections: the third number covers sections 201 to 300.
const std::vector<uint64_t> TERRAMODEL_DIGESTS = {
    5031239709752924924u, 13945553285771966504u, 2516190398877835117u, 17902898963725253063u,
    12663937449899123624u, 6843934436058820160u, 240602673197930684u, 10110654556384137055u,
    1870476935504211924u, 12782338570122293838u, 27496954304574811u, 15584671661366148767u,
    3768498277346932116u, 9249252521542975662u, 17696714293507559277u, 2558655950292390217u,
    14154588692322929908u, 7692535275587977091u, 14139029365530328209u, 2827671575647281198u,
    5627419622177115000u, 10847829254526759652u, 2410468999255899054u, 197821270398324273u,
    12661859617658480173u, 17540414345247350677u, 6165683293322146481u, 14231716790442454531u,
    2255521009721243021u, 17144211770329780174u, 14429460123640611489u, 7791403134054948212u,
    14210613600624202163u, 7361866802706677054u, 10022318437848726442u, 16687337469680869600u,
    4455877851477025072u, 7290831365530833955u, 8591063121962184905u, 3307652678711726694u,
    7117581988831746491u, 3446408250121688563u, 6088488216055017009u, 5647928926840580143u,
    2713989203151449711u, 7656967666342597906u, 10084504204920946314u, 18201771068807395027u,
    6115569334546227547u, 2304502446194833560u, 14695981039346656037u, 1005000063418u};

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
    // The centreline is 12500 m long, so it covers the last section at 4999 * 2.5 = 12497.5.
    oParser.SetCenterlineFile(Write("1, 0.000, L, 1000.000, 5000.000, 0, 0, 0\r\n"
                                    "2, 12500.000, ET, 1000.000, 17500.000, 0, 0, 0\r\n",
                                    "road.cl")
                                  .c_str());
    oParser.SetSectionFile(Write(CarlsonSections(), "road sections.sct").c_str());
    oParser.SetData(&m_vecAlignments, &m_vecLayers);
    oParser.Parse(&m_oProperties, &m_oProgress);
    // Stops the test here if there is no alignment, as the next line takes the first one.
    ASSERT_EQ(m_vecAlignments.size(), 1u);
    EXPECT_EQ(Digests(*m_vecAlignments[0]), CARLSON_DIGESTS);
}

TEST_F(SectionReadersAtScaleTest, ATerramodelDesignReadsAsItDidBefore)
{
    m_oProperties.SetJobType(CNV::J_Road);
    m_oProperties.SetLinearUnit(CNV::UD_Meter);
    TER::TerramodelParser oParser(Write(TERRAMODEL_XML).c_str());
    oParser.SetCollections(&m_vecAlignments, &m_vecLayers);
    // The last section lies at 4999 * 2 = 9998, within the 10000 m of the alignment in the XML.
    oParser.SetCrossSectionFile(Write(TerramodelSections(), "road sections.txt").c_str());
    oParser.Parse(&m_oProperties, &m_oProgress);
    ASSERT_EQ(m_vecAlignments.size(), 1u);
    EXPECT_EQ(Digests(*m_vecAlignments[0]), TERRAMODEL_DIGESTS);
}
