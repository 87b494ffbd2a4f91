/*
 * Builds centreline, profile and section files from geometry computed here, has the parser turn
 * them into alignments and layers, and compares the result with that same geometry. The fixture
 * writes the texts to files and runs a new parser over them for each call of Parse. Some tests
 * stop at the parsed data or at the error text; others pass the parser on to the LandXML
 * converter, or import its output into a road job and measure the stringlines there. Expected
 * heights come from one profile formula, which the profile and section files share.
 */
#include "CAR_CarlsonParser.h"
#include "CNV_Error.h"
#include "CNV_JobProperties.h"
#include "CNV_LandXmlConverter.h"
#include "EndToEnd.h"
#include "LandXmlChecker.h"
#include "GMP/CircularArcC.h"
#include "GMP/LineC.h"
#include "GMP/TransitionCurveC.h"
#include "UTL/Report.h"
#include <charconv>
#include <cmath>
#include <numbers>
#include <pugixml.hpp>
#include <set>

namespace
{
constexpr double FOOT = 0.3048;

// Writes with to_chars because it ignores the locale: the decimal sign stays a point even when the
// process uses a comma, which would otherwise split a number into two columns. to_chars adds no
// closing zero, so the string's end is taken from the returned pointer.
std::string N(double dValue, int nDecimals = 6)
{
    char sz[64];
    const auto oResult = std::to_chars(sz, sz + sizeof sz, dValue, std::chars_format::fixed, nDecimals);
    return std::string(sz, oResult.ptr);
}

// One record of the centreline. In an R row dChainage is no chainage but the turn, 1 for left and
// 0 for right. An SP row carries the radius at the spiral's end in dValue3, with 0 for a straight
// end, and its turn in dValue5.
struct TangentS
{
    const char* pszType;
    GMP::Point3DC oPoint;
    double dChainage;
    double dValue3 = 0.0, dValue5 = 0.0;
};

// The tangent points of a centreline with every kind of record: a straight, a left-hand arc
// of 100 m (PC and its centre), a straight, a right-hand spiral curve of 300 m (TS, an unused
// record, SC, its centre, CS), a straight and a left-hand pair of spirals of 200 m (SP).
std::vector<TangentS> Centreline()
{
    // Directions are angles from the X axis towards Y, so half of pi points along Y. The first arc
    // turns a quarter circle of 100 m radius, which makes it 50 pi or 157.08 m long.
    const double dHalf = 0.5 * std::numbers::pi;
    const double dArc = 50.0 * std::numbers::pi;
    const GMP::Point3DC oTs(5200.0, 1200.0);
    GMP::TransitionCurveC oIn, oOut, oSpiralIn, oSpiralOut;
    GMP::CircularArcC oArc;
    // Each element starts at the end point and end direction of the one before, so the line has no
    // kinks and the points in the table are exact. EmptyValue as a radius stands for the straight
    // end of a spiral.
    oIn.Create(oTs, dHalf, GMP::EmptyValue(), 300.0, 60.0, true);
    oArc.Create(oIn.GetToPoint(), oIn.GetToDir(), 300.0, 100.0, true);
    oOut.Create(oArc.GetToPoint(), oArc.GetToDir(), 300.0, GMP::EmptyValue(), 60.0, true);
    GMP::LineC oStraight;
    oStraight.Create(oOut.GetToPoint(), oOut.GetToDir(), 40.0);
    oSpiralIn.Create(oStraight.GetToPoint(), oStraight.GetToDir(), GMP::EmptyValue(), 200.0, 50.0, false);
    oSpiralOut.Create(oSpiralIn.GetToPoint(), oSpiralIn.GetToDir(), 200.0, GMP::EmptyValue(), 50.0, false);
    GMP::LineC oEnd;
    oEnd.Create(oSpiralOut.GetToPoint(), oSpiralOut.GetToDir(), 50.0);
    // The first straight of 100 m, the arc of 157.08 m and the second straight of 100 m put the TS
    // at 357.08. The later chainages add the lengths created above: 60 + 100 + 60 + 40 + 50 + 50 +
    // 50 = 410.
    const double dTs = 200.0 + dArc;
    return {{"L", GMP::Point3DC(5000, 1000), 0.0},
            {"PC", GMP::Point3DC(5100, 1000), 100.0},
            {"R", GMP::Point3DC(5100, 1100), 1.0},
            {"PT", GMP::Point3DC(5200, 1100), 100.0 + dArc},
            {"TS", oTs, dTs},
            {"PI", oIn.GetToPoint(), dTs + 30.0},
            {"SC", oIn.GetToPoint(), dTs + 60.0},
            {"R", oArc.GetCenterPoint(), 0.0},
            {"CS", oArc.GetToPoint(), dTs + 160.0},
            {"ST", oOut.GetToPoint(), dTs + 220.0},
            {"PT", oStraight.GetToPoint(), dTs + 260.0},
            {"SP", oSpiralIn.GetToPoint(), dTs + 310.0, 200.0, 1.0},
            {"SP", oSpiralOut.GetToPoint(), dTs + 360.0, 0.0, 1.0},
            {"ET", oEnd.GetToPoint(), dTs + 410.0}};
}

// The centreline file as Carlson writes it, lengths divided by the unit.
std::string CentrelineFile(double dUnit = 1.0, const std::string& strEnd = "\r\n")
{
    std::string s;
    int n = 1;
    for (const TangentS& t : Centreline())
    {
        // The second column of an R record is the turn and must not be scaled: 1 divided by 0.3048
        // would be 3.28. The last column is left alone for the same reason, while the coordinates
        // and the radius are lengths and are divided. The northing is written before the easting.
        const bool bCentre = std::string(t.pszType) == "R";
        s += std::to_string(n++) + ", " + N(bCentre ? t.dChainage : t.dChainage / dUnit) + ", " + t.pszType + ", " +
             N(t.oPoint.GetY() / dUnit) + ", " + N(t.oPoint.GetX() / dUnit) + ", " + N(t.dValue3 / dUnit) + ", 0, " +
             N(t.dValue5) + strEnd;
    }
    // The line of zeros closes the data. A further record follows it, so a reader that does not
    // stop there meets a stray L point at 1, 1.
    return s + "0,0,L,0,0" + strEnd + "99, 1.0, L, 1.0, 1.0" + strEnd;
}

// A profile of 2 %, -2 % and 2 %: PVIs at 300 and 600 with a curve each, in a layout.
std::string ProfileFile(const std::string& strLayout, double dUnit = 1.0)
{
    // Four decimals, as Carlson files in feet are written.
    const auto L = [dUnit](double d) { return N(d / dUnit, 4); };
    // Points without curves, one every 100 m from 0 to 900 with -3 as third value. The steps are
    // whole numbers, which a double holds exactly, so the point at 900 is not lost to rounding.
    if (strLayout == "points")
    {
        std::string s;
        for (double ch = 0.0; ch <= 900.0; ch += 100.0)
        {
            const double h = ch <= 300 ? 100 + 0.02 * ch : ch <= 600 ? 106 - 0.02 * (ch - 300) : 100 + 0.02 * (ch - 600);
            s += L(ch) + ", " + L(h) + ", -3\n";
        }
        return s;
    }
    // The third column holds one number per curve, scaled by the unit like a length, and the
    // closing line carries -4.
    if (strLayout == "values")
    {
        return L(0) + ", " + L(100) + ", 0\n" + L(300) + ", " + L(106) + ", " + L(2000) + "\n" + L(600) + ", " + L(100) +
               ", " + L(1500) + "\n" + L(900) + ", " + L(106) + ", 0\n0, 0, -4\n";
    }
    // Here a heading without numbers comes first and the third column is a curve text: a single
    // figure, or two joined by a hyphen that is no minus sign. The closing line carries -2.0.
    return "Profile of the link road\n" + L(0) + ", " + L(100) + ", 0\n" + L(300) + ", " + L(106) + ", " + L(80) + "\n" +
           L(600) + ", " + L(100) + ", " + L(40) + "-" + L(60) + "\n" + L(900) + ", " + L(106) + ", 0\n0.0, 0.0, -2.0\n";
}

// The grades without their curves: up to 106 at 300, down to 100 at 600, then up again, so 450
// gives 106 - 3 = 103. Near 300 and 600 a rounded profile departs from it, and the tests therefore
// sample away from those points.
double ProfileHeight(double ch)
{
    return ch <= 300 ? 100 + 0.02 * ch : ch <= 600 ? 106 - 0.02 * (ch - 300) : 100 + 0.02 * (ch - 600);
}

// nDecimals applies to the station line alone, so that stations fractions of a millimetre apart
// can be written. The two left edge names begin alike to force the shortening to tell them apart,
// and the last right point has no name. No END follows the R side; the next STATION or the end of
// the file closes it.
std::string SectionFile(const std::string& strEnd = "\n", const std::vector<double>& vecStations = {0.0, 100.0, 200.0},
                        int nDecimals = 3)
{
    std::string s;
    for (const double dStation : vecStations)
    {
        const double h = ProfileHeight(dStation);
        s += "STATION" + strEnd + N(dStation, nDecimals) + strEnd + "L" + strEnd + "0.000 " + N(h, 3) + " CL" + strEnd + "3.500 " +
             N(h - 0.07, 3) + " EDGE OF PAVEMENT LEFT" + strEnd + "5.000 " + N(h - 1.0, 3) + " EDGE OF PAVEMENT LEFT TOE" +
             strEnd + "END" + strEnd + "R" + strEnd + "3.500 " + N(h - 0.07, 3) + " EP RIGHT" + strEnd + "6.000 " +
             N(h - 1.2, 3) + strEnd;
    }
    return s;
}

class CarlsonParserTest : public TestSupport::EndToEndTest
{
protected:
    // Parse leaves the text of an error here and ErrorOf takes it out again. What is still set at
    // this point came from a parse that was expected to succeed, and the comparison prints it.
    void TearDown() override
    {
        EXPECT_EQ(m_strError, "");
        EndToEndTest::TearDown();
    }
    // Can be called repeatedly within a test: the results are emptied and a new parser is made
    // each time. The parser stays in the fixture because the converter reads from it afterwards.
    // An empty profile or section text means that no such file is set, not that an empty file is
    // read.
    void Parse(const std::string& strCentreline, const std::string& strProfile = "", const std::string& strSections = "",
               int nUnit = CNV::UD_Meter)
    {
        m_vecAlignments.clear();
        m_vecLayers.clear();
        m_oProperties.SetLinearUnit(nUnit);
        m_pParser = std::make_unique<CAR::CarlsonParser>();
        // The alignment takes its name from the file name, cut to 16 characters:
        // LinkRoadCentrelineDesign becomes LinkRoadCentreli.
        m_pParser->SetCenterlineFile(Write(strCentreline, "LinkRoadCentrelineDesign.cl").c_str());
        m_pParser->SetData(&m_vecAlignments, &m_vecLayers);
        if (!strProfile.empty())
        {
            m_pParser->SetProfileFile(Write(strProfile, "link.pro").c_str());
        }
        if (!strSections.empty())
        {
            m_pParser->SetSectionFile(Write(strSections, "link sections.sct").c_str());
        }
        try
        {
            TestSupport::RecordingProgressC oProgress;
            m_pParser->Parse(&m_oProperties, m_bWithProgress ? &oProgress : nullptr);
        }
        catch (const CNV::ErrorC& oError)
        {
            // The text is kept before the exception travels on, so TearDown can show it if no
            // caller takes it.
            m_strError = oError.GetText().ToUtf8();
            throw;
        }
    }
    std::string ErrorOf(const std::string& strCentreline, const std::string& strProfile = "",
                        const std::string& strSections = "")
    {
        // A refused design must leave no half-read alignment or layer behind. The exchange hands
        // out the message and empties m_strError, which would otherwise fail the test in TearDown.
        // Without an error the result is an empty string.
        try
        {
            Parse(strCentreline, strProfile, strSections);
        }
        catch (const CNV::ErrorC&)
        {
            EXPECT_TRUE(m_vecAlignments.empty() && m_vecLayers.empty());
            return std::exchange(m_strError, "");
        }
        return "";
    }
    // The profile's height at a chainage, on its element there.
    double HeightAt(double dChainage) const
    {
        // X of the profile is the chainage and Y the height. The alignment must exist, so Parse
        // has to have succeeded before.
        const GMP::Polyline2DC& oProfile = m_vecAlignments[0]->GetVerticalAlignment();
        size_t nIndex = 0;
        double dStart = 0.0;
        const GMP::SegmentC* pSegment = oProfile.GetSegmentAtDistance(0.0, nIndex, dStart);
        // The first element whose X range holds the chainage wins, also at a joint shared by two.
        // A chainage outside the whole profile keeps the element at distance 0, and the check on
        // FindDistanceAtX is there to report it.
        for (size_t i = 0; i < oProfile.GetSegmentCount(); ++i)
        {
            const GMP::SegmentC* p = oProfile.GetSegment(i);
            if (p->GetFromPoint().GetX() <= dChainage + 1e-9 && dChainage <= p->GetToPoint().GetX() + 1e-9)
            {
                pSegment = p;
                break;
            }
        }
        // Elements are evaluated by the distance along them, which on a grade is longer than the
        // chainage, so the chainage is converted first.
        double dS = 0.0;
        EXPECT_TRUE(pSegment != nullptr && pSegment->FindDistanceAtX(dChainage, dS)) << dChainage;
        return pSegment != nullptr ? pSegment->EvaluatePoint(dS).GetY() : GMP::EmptyValue();
    }

    CNV::JobPropertiesC m_oProperties;
    std::unique_ptr<CAR::CarlsonParser> m_pParser;
    CNV::AlignmentVector m_vecAlignments;
    CNV::LayerVector m_vecLayers;
    std::string m_strError;
    // When false, Parse passes a null progress to the parser.
    bool m_bWithProgress = true;
};

TEST_F(CarlsonParserTest, ACentrelineOfFourRecordsTurnsByItsCentreRecord)
{
    struct CaseS
    {
        const char* pszTurn;
        double dEndY;
        bool bClockwise;
    };
    // 1 turns left and ends at Y 1100; 0 and -1 both turn right and end at 900. The last chainage,
    // 257.08, is the 100 m straight plus a quarter circle of 100 m radius.
    const CaseS aCases[] = {{"1", 1100, false}, {"0", 900, true}, {"-1", 900, true}};
    for (const CaseS& oCase : aCases)
    {
        Parse("1,0,L,1000,5000\n2,100,PC,1000,5100\n3," + std::string(oCase.pszTurn) + ",R," +
              N(oCase.dEndY) + ",5100\n4,257.08,PT," + N(oCase.dEndY) + ",5200\n");
        ASSERT_EQ(m_vecAlignments.size(), 1u);
        const CNV::AlignmentElmC& oLine = *m_vecAlignments[0];
        EXPECT_EQ(oLine.GetName(), StringC(L"LinkRoadCentreli"));
        ASSERT_EQ(oLine.GetPathCount(), 1u);
        // The straight and the arc. The R record adds no element of its own, it only gives the arc
        // its centre and turn.
        ASSERT_EQ(oLine.GetPath(0)->GetSegmentCount(), 2u);
        const auto* pArc = dynamic_cast<const GMP::CircularArcC*>(oLine.GetPath(0)->GetSegment(1));
        ASSERT_NE(pArc, nullptr);
        EXPECT_NEAR(pArc->GetRadius(), 100.0, 1e-3);
        EXPECT_EQ(pArc->IsClockwise(), oCase.bClockwise) << oCase.pszTurn;
        EXPECT_NEAR(pArc->GetToPoint().GetY(), oCase.dEndY, 1e-6);
        EXPECT_TRUE(m_vecLayers.empty());
    }
}

TEST_F(CarlsonParserTest, ProfileLayoutsAndCurveTextsBuildTheirPvis)
{
    struct CaseS
    {
        std::string strProfile;
        size_t nSegments;
    };
    const CaseS aCases[] = {
        {ProfileFile("points"), 1},
        {ProfileFile("values"), 5},
        {ProfileFile("texts"), 5},
        {"0,100,0\n300,106,-4.7\n", 1},        // -4.7 is the curve-value layout: one PVI, no grade
        {"0,100,0\n300,106,0\n600,100,2\n", 0}, // a last third value of 2: nothing is read
        {"0,100,-3\n", 0},                      // a profile of one point adds nothing
    };
    for (const CaseS& oCase : aCases)
    {
        Parse(CentrelineFile(), oCase.strProfile);
        ASSERT_EQ(m_vecAlignments.size(), 1u);
        const GMP::Polyline2DC& oProfile = m_vecAlignments[0]->GetVerticalAlignment();
        // Up to one element the count has to match exactly. Two curves between three grades need
        // five, and more are allowed, as a curve may be made of several elements.
        if (oCase.nSegments <= 1)
        {
            EXPECT_EQ(oProfile.GetSegmentCount(), oCase.nSegments) << oCase.strProfile;
        }
        else
        {
            EXPECT_GE(oProfile.GetSegmentCount(), oCase.nSegments) << oCase.strProfile;
            // These chainages lie clear of both curves, so the plain formula holds for each layout
            // alike.
            for (const double dChainage : {0.0, 100.0, 450.0, 900.0})
            {
                EXPECT_NEAR(HeightAt(dChainage), ProfileHeight(dChainage), 1e-6) << dChainage << "\n" << oCase.strProfile;
            }
        }
    }
}

TEST_F(CarlsonParserTest, SectionsBecomeACrossSectionLayerWithShortUniqueNames)
{
    Parse(CentrelineFile(), "", SectionFile("\r\n"));
    ASSERT_EQ(m_vecLayers.size(), 1u);
    EXPECT_EQ(m_vecLayers[0].GetName(), StringC(L"link sections"));
    EXPECT_TRUE(m_vecLayers[0].IsCrossSectionLayer());
    // Compares with the alignment itself, not with its name: the layer must hang on the centreline
    // just read.
    EXPECT_EQ(m_vecLayers[0].GetCenterline(), m_vecAlignments[0]);
    CNV::CrLayerIterator itrLayers;
    m_vecAlignments[0]->CrossSections()->GetLayers(itrLayers);
    ASSERT_TRUE(itrLayers.Advance());
    CNV::CrSectionIteratorT itrSections;
    itrLayers.Current()->GetSections(itrSections);
    ASSERT_TRUE(itrSections.Advance());
    const CNV::CrSection& oSection = *itrSections.Current();
    std::vector<std::wstring> vecNames;
    std::vector<double> vecOffsets;
    for (const CNV::CrVertexRef& spVertex : oSection.Vertices())
    {
        vecNames.push_back(spVertex->GetName().Std());
        vecOffsets.push_back(spVertex->GetOffset());
    }
    // Left offsets are negated, and the section runs from left to right.
    EXPECT_EQ(vecOffsets, (std::vector<double>{-5.0, -3.5, -0.0, 3.5, 6.0}));
    // Five vertices, as the centre point is given on the left side alone and serves both.
    ASSERT_EQ(vecNames.size(), 5u);
    EXPECT_EQ(vecNames[2], L"CL");
    // Both long names share their beginning, so a tilde and a letter replace the rest. The letters
    // follow the order in the file, where 3.5 is read before 5.0, although the 5 m point comes
    // first in the section.
    EXPECT_EQ(vecNames[1], L"EDGE OF PAV~A");
    EXPECT_EQ(vecNames[0], L"EDGE OF PAV~B");
    EXPECT_EQ(vecNames[3], L"EP RIGHT");
    EXPECT_FALSE(vecNames[4].empty());
    // Without a profile file the profile comes from the sections' centre heights.
    EXPECT_GT(m_vecAlignments[0]->GetVerticalAlignment().GetSegmentCount(), 0u);
    // The centre height written for station 100 is 100 + 0.02 * 100 = 102.
    EXPECT_NEAR(HeightAt(100.0), 102.0, 1e-6);
}

TEST_F(CarlsonParserTest, MalformedFilesEndWithAnErrorNamingFileLineAndRecord)
{
    const std::string strCl = CentrelineFile(1.0, "\n");
    // Replaces the first occurrence only. The old text has to be present: without a match, replace
    // throws out_of_range.
    const auto Replace = [](std::string s, const std::string& strOld, const std::string& strNew) {
        return s.replace(s.find(strOld), strOld.size(), strNew);
    };
    const size_t nSc = strCl.find(", SC,");
    const std::string strNoSc = strCl.substr(0, strCl.rfind('\n', nSc) + 1) + strCl.substr(strCl.find('\n', nSc) + 1);
    struct CaseS
    {
        std::string strCentreline, strProfile, strSections, strExpected;
    };
    const CaseS aCases[] = {
        {Replace(strCl, ", PC,", ", pc,"), "", "", "LinkRoadCentrelineDesign.cl:2: \"2, 100.000000, pc,"},
        {Replace(strCl, ", R,", ", PT,"), "", "", ".cl:3: the PC record is not followed by its R record"},
        {strNoSc, "", "", ".cl:7: the TS record is not followed by its SC record"},
        {Replace(strCl, "4, ", "Curve data follows\n4, "), "", "", ".cl:4: \"Curve data follows\" is no centreline record"},
        {"1,0,PT,1000,5000\n", "", "", ".cl:1: the centreline begins with a PT record, not L or PC"},
        {strCl, "0, 100, 0\n100, abc, -4\n0,0,-4\n", "", "link.pro:2: the profile line \"100, abc, -4\" needs 3 numbers"},
        {strCl, "0, 100, 25\n100, 102, 40\n200, 101, 0\n0, 0, -4\n", "",
         "link.pro:1: the profile's first point cannot take a curve (25)"},
        {strCl, "0, 100, 7\n100, 102, 40\n200, 101\n0, 0, 0\n", "",
         "link.pro:1: the profile's first point cannot take a curve (7)"},
        {strCl, "100, 102, -3\n100, 102, -3\n", "", "link.pro:2: the profile cannot be built through this point"},
        {strCl, "", "STATION\n0.0\nL\n0.0 100.0 CL\n3.5\nR\n", "link sections.sct:5: the section point \"3.5\" needs"},
        {strCl, "", "STATION\nR\n", "link sections.sct:1: STATION is not followed by its chainage"},
        {strCl, "", "STATION\n100\nL\n0 1\nEND\nR\n1 1\nSTATION\n50\nL\n0 1\nEND\nR\n1 1\n",
         "link sections.sct:9: the station lies before"},
        {strCl, "", "STATION\n100\nR\n1 1\nSTATION\n200\nL\n0 1\nR\n", "link sections.sct:1: the section has no L line"},
    };
    for (const CaseS& oCase : aCases)
    {
        // If a malformed design were accepted, ErrorOf would return an empty text, in which no
        // expected message can be found.
        const std::string strError = ErrorOf(oCase.strCentreline, oCase.strProfile, oCase.strSections);
        EXPECT_NE(strError.find(oCase.strExpected), std::string::npos) << strError << "\nexpected: " << oCase.strExpected;
    }
    // Lines without numbers in the profile file are only passed over.
    EXPECT_EQ(ErrorOf(strCl, "Profile\n0, 100, 0\n300, 106, 0\n0, 0, -4\n"), "");
}

TEST_F(CarlsonParserTest, ADesignInMetresOrFeetBecomesARoadJobThroughItsTangentPointsAndPvis)
{
    // The files are read with a comma as the decimal separator of the process.
    ASSERT_TRUE(m_bCommaLocale);
    const std::vector<TangentS> vecTangents = Centreline();
    for (const std::string strLayout : {"points", "values", "texts"})
    {
        // The same design is written in metres and in feet and has to come out the same in metres.
        // Profile figures in feet have four decimals, so rounding costs at most 0.00005 ft or
        // 0.015 mm, well inside the tolerance of 0.1 mm.
        for (const double dUnit : {1.0, FOOT})
        {
            SCOPED_TRACE(strLayout + " " + std::to_string(dUnit));
            Parse(CentrelineFile(dUnit), ProfileFile(strLayout, dUnit), "",
                  dUnit == 1.0 ? CNV::UD_Meter : CNV::UD_IntFoot);
            ASSERT_TRUE(WriteAndImport(*m_pParser, m_oProperties));
            const auto mapLines = Stringlines();
            ASSERT_EQ(mapLines.count("LinkRoadCentreli"), 1u);
            const KRT::StringlineC& oLine = *mapLines.at("LinkRoadCentreli");
            for (const TangentS& oTangent : vecTangents)
            {
                // Neither row can be looked up by chainage: an R row holds a centre off the line
                // and a turn, and the PI row has the point of the SC with a chainage 30 m short of
                // it.
                if (std::string(oTangent.pszType) == "R" || std::string(oTangent.pszType) == "PI")
                {
                    continue;
                }
                // The end is evaluated just before it: the last digit of a file in feet may put it beyond.
                const bool bEnd = &oTangent == &vecTangents.back();
                const GMP::Point3DC oAt = At(oLine, oTangent.dChainage - (bEnd ? 1e-6 : 0.0));
                EXPECT_NEAR(oAt.GetX(), oTangent.oPoint.GetX(), 1e-4) << oTangent.pszType << " " << oTangent.dChainage;
                EXPECT_NEAR(oAt.GetY(), oTangent.oPoint.GetY(), 1e-4) << oTangent.pszType << " " << oTangent.dChainage;
            }
            // Heights at the ends and on the grades, where no curve rounds the profile.
            for (const double dChainage : {0.0, 100.0, 450.0, 700.0})
            {
                // The centreline ends at 767.08 although the profile runs to 900, so 700 is the
                // last height sampled here.
                EXPECT_NEAR(At(oLine, dChainage).GetZ(), ProfileHeight(dChainage), 1e-4) << dChainage;
            }
            // The arc of 100 m: its middle lies at its radius from the centre.
            const GMP::Point3DC oMiddle = At(oLine, 100.0 + 25.0 * std::numbers::pi);
            // Half of the 157.08 m arc lies behind the PC at 100, which puts its middle at
            // chainage 178.54.
            EXPECT_NEAR(oMiddle.GetDistance2D(GMP::Point3DC(5100, 1100)), 100.0, 1e-4);
        }
    }
}

TEST_F(CarlsonParserTest, SectionsTheirConnectionsAndTheirProfileAreWrittenAsLandXml)
{
    Parse(CentrelineFile(), "", SectionFile());
    CNV::LandXmlConverterC oConverter;
    const std::string strPath = PathOf("sections.xml");
    TestSupport::RecordingProgressC oProgress;
    m_oProperties.SetLinearUnit(CNV::UD_Meter);
    oConverter.Begin(strPath.c_str(), &m_oProperties);
    oConverter.Convert(m_pParser.get(), &oProgress);
    // Both helpers return the messages they find, so an empty text means well-formed and valid
    // against the schema.
    EXPECT_EQ(TestSupport::Xmllint(strPath), "");
    EXPECT_EQ(TestSupport::SchemaErrors(strPath), "");
    pugi::xml_document oDocument;
    ASSERT_TRUE(oDocument.load_file(strPath.c_str()));
    const pugi::xpath_node_set oSections = oDocument.select_nodes("//*[local-name()='CrossSect']");
    ASSERT_GE(oSections.size(), 3u);
    // Only the first three characters are compared, so the number of decimals in the station does
    // not matter.
    EXPECT_EQ(std::string(oSections[1].node().attribute("sta").value()).substr(0, 3), "100");
    const std::string strPoints =
        oSections[0].node().select_node(".//*[local-name()='PntList2D']").node().text().get();
    // -5 and 6 are the outermost offsets, left and right, of the section at station 0.
    EXPECT_NE(strPoints.find("-5"), std::string::npos) << strPoints;
    EXPECT_NE(strPoints.find("6"), std::string::npos) << strPoints;
    const std::string strContent = Read("sections.xml");
    // The file carries the shortened names, in the sections as well as in the connections; the one
    // ending in B is the left point at 5 m.
    EXPECT_NE(strContent.find("EDGE OF PAV~A"), std::string::npos);
    EXPECT_NE(strContent.find("<CVVertexInterpolate>EDGE OF PAV~B,EDGE OF PAV~B,"), std::string::npos) << strContent;
    // The profile made from the sections' centre heights.
    EXPECT_NE(strContent.find("<PVI>100.000000 102.000000</PVI>"), std::string::npos) << strContent;
}

// Sections 0.1 mm apart or more are stations of their own, as the sections are walked; closer
// ones are one station, which a surface's two sections cannot share: the conversion refuses
// the design saying so. Neither asserts.
TEST_F(CarlsonParserTest, SectionsATenthOfAMillimetreApartAreTwoStationsAndCloserOnesOne)
{
    struct CaseS
    {
        double dSecond;
        size_t nStations;
        const char* pszRefusal;
    };
    // A second station at 0.0001 or 0.0002 makes four with 0, 100 and 200. At 0.00005 the design
    // is refused, and the count of 0 is not looked at.
    const CaseS aCases[] = {{0.0001, 4, ""},
                            {0.00005, 0, "the first section of the surface \"link sections\" has no section before it"},
                            {0.0002, 4, ""}};
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(oCase.dSecond);
        UTL::ClearAssertionReports();
        // Five decimals keep the tiny distances; with the usual three each of them would be
        // written as 0.000. Parse stands outside the try because the refusal is expected from the
        // conversion, not from reading.
        Parse(CentrelineFile(), "", SectionFile("\n", {0.0, oCase.dSecond, 100.0, 200.0}, 5));
        std::string strRefusal;
        try
        {
            EXPECT_TRUE(WriteAndImport(*m_pParser, m_oProperties));
        }
        catch (const CNV::ErrorC& oError)
        {
            strRefusal = oError.GetText().ToUtf8();
        }
        // Holds for accepted and refused designs alike; the reports were cleared above, so the
        // count belongs to this case alone.
        EXPECT_EQ(UTL::GetAssertionCount(), 0u);
        if (*oCase.pszRefusal != '\0')
        {
            EXPECT_NE(strRefusal.find(oCase.pszRefusal), std::string::npos) << strRefusal;
            continue;
        }
        EXPECT_EQ(strRefusal, "");
        pugi::xml_document oDocument;
        ASSERT_TRUE(oDocument.load_file(PathOf("import.xml").c_str()));
        // A set counts a station once however many sections name it. The two close stations count
        // as two only if they are written with enough digits to differ.
        std::set<std::string> setStations;
        for (const pugi::xpath_node& oSection : oDocument.select_nodes("//*[local-name()='CrossSect']"))
        {
            setStations.insert(oSection.node().attribute("sta").value());
        }
        EXPECT_EQ(setStations.size(), oCase.nStations);
        const auto mapLines = Stringlines();
        ASSERT_EQ(mapLines.count("LinkRoadCentreli"), 1u);
        ExpectSectionsOnStringlines(*m_vecAlignments[0], *mapLines.at("LinkRoadCentreli"));
    }
}

TEST_F(CarlsonParserTest, SectionsImportAsALayerOfStringlinesThroughEveryVertex)
{
    // No profile file is given, so the heights along the line come from the sections as well.
    Parse(CentrelineFile(), "", SectionFile());
    ASSERT_TRUE(WriteAndImport(*m_pParser, m_oProperties));
    const auto mapLines = Stringlines();
    ASSERT_EQ(mapLines.count("LinkRoadCentreli"), 1u);
    ExpectSectionsOnStringlines(*m_vecAlignments[0], *mapLines.at("LinkRoadCentreli"));
}
TEST_F(CarlsonParserTest, ADesignIsReadWholeWithoutAProgress)
{
    // As a caller without a display reads it, with and without the profile file.
    m_bWithProgress = false;
    // Runs both sources of the profile: the sections' centre heights when the text is empty, and
    // the profile file otherwise.
    for (const std::string& strProfile : {std::string(), ProfileFile("values")})
    {
        SCOPED_TRACE(strProfile);
        Parse(CentrelineFile(), strProfile, SectionFile());
        ASSERT_EQ(m_vecAlignments.size(), 1u);
        ASSERT_EQ(m_vecLayers.size(), 1u);
        EXPECT_TRUE(m_vecAlignments[0]->CrossSections()->HasConnections());
        // Both sources give 102 here: station 100 is a section, and on the file's profile it lies
        // on the first grade, ahead of the curve at 300.
        EXPECT_NEAR(HeightAt(100.0), 102.0, 1e-6);
        ASSERT_TRUE(WriteAndImport(*m_pParser, m_oProperties));
        const auto mapLines = Stringlines();
        ASSERT_EQ(mapLines.count("LinkRoadCentreli"), 1u);
        ExpectSectionsOnStringlines(*m_vecAlignments[0], *mapLines.at("LinkRoadCentreli"));
    }
}
} // namespace
