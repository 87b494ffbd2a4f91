/*
 * These tests write a small LandXML design to a file, let the parser fill a list of alignments and
 * a list of layers from it, and compare that model with expected values. The cases change the text
 * of one base design by search and replace or by an added alignment, so they depend on its exact
 * wording and line breaks. The lists belong to the fixture and outlive a single parse, so a test
 * that parses in a loop empties them before each round. Failures arrive as exceptions whose text
 * gives the file, the line and the reason.
 */
#include "CNV_Error.h"
#include "CNV_JobProperties.h"
#include "GMP/CircularArcC.h"
#include "GMP/MultipointCurveC.h"
#include "LXML_XmlParser.h"
#include "LandXmlChecker.h"
#include "Designs.h"
#include "TestSupport.h"
#include "UTL/Report.h"
#include <cmath>
#include <numbers>

namespace
{
using TestSupport::Design;

class LandXmlReaderTest : public TestSupport::ImporterTest
{
protected:
    // Builds a new parser for each call, hands it the two lists before the parse starts and lets
    // any error through to the caller. Neither the lists nor the job properties are reset here.
    void Parse(const std::string& strContent, int nJobType = CNV::J_Road)
    {
        // The path is a temporary that ends with this statement, so its pointer is valid only
        // while the constructor runs.
        m_pParser = std::make_unique<LXML::XmlParserC>(Write(strContent).c_str());
        m_pParser->SetCollections(&m_vecAlignments, &m_vecLayers);
        m_oProperties.SetJobType(nJobType);
        m_pParser->Parse(&m_oProperties, &m_oProgress);
    }

    CNV::AlignmentVector m_vecAlignments;
    CNV::LayerVector m_vecLayers;
    CNV::JobPropertiesC m_oProperties;
    TestSupport::RecordingProgressC m_oProgress;
    // Declared last and so destroyed first, while the lists, properties and progress whose
    // addresses it was given still exist.
    std::unique_ptr<LXML::XmlParserC> m_pParser;
};

TEST_F(LandXmlReaderTest, ADesignBecomesAlignmentsWithTheirPlanAndLayers)
{
    // The test stops here if the fixture's flag for the comma locale is not set, since the numbers
    // below would then be read under other conditions than the ones meant.
    ASSERT_TRUE(m_bCommaLocale);
    Parse(Design());
    ASSERT_EQ(m_vecAlignments.size(), 3u);
    EXPECT_EQ(m_pParser->GetCount(), 3);
    EXPECT_EQ(m_oProperties.GetName(), StringC(L"Ringstra\u00dfe"));
    EXPECT_EQ(m_oProperties.GetLinearUnit(), CNV::UD_Meter);
    const CNV::AlignmentElmC& oCentre = *m_vecAlignments[0];
    ASSERT_EQ(oCentre.GetPathCount(), 1u);
    ASSERT_EQ(oCentre.GetPath(0)->GetSegmentCount(), 2u);
    EXPECT_EQ(oCentre.GetPath(0)->GetSegment(1)->GetGeometryType(), GMP::GeometryBaseC::GT_ClothoidSegment);
    EXPECT_DOUBLE_EQ(oCentre.GetStation(0).startChainage, 1000.0);
    // The length includes a clothoid and is computed, so it gets a tolerance; the chainage above
    // comes from a single number of the file and must match to rounding.
    EXPECT_NEAR(oCentre.GetLength(), 140.0, 1e-6);
    // The cast gives null for a segment of any other class, and the check after it stops the test
    // before the pointer is used.
    const auto* pIrregular = dynamic_cast<const GMP::MultipointCurveC*>(m_vecAlignments[1]->GetPath(0)->GetSegment(0));
    ASSERT_NE(pIrregular, nullptr);
    EXPECT_EQ(pIrregular->GetPointCount(), 1u); // the list's ends are the Start and the End
    ASSERT_EQ(m_vecLayers.size(), 1u);
    // The design writes this list as " CL, EP,,OLD,": blanks around a name are trimmed, and the
    // empty entries from the double and the trailing comma are dropped.
    EXPECT_EQ(m_vecLayers[0].GetActiveNames(), StringC(L"CL,EP,OLD"));
    EXPECT_EQ(m_vecLayers[0].GetCenterline(), m_vecAlignments[0]);
    EXPECT_TRUE(m_vecLayers[0].IsSorted());
}

TEST_F(LandXmlReaderTest, NextStepsThroughTheAlignmentsAndTheLayersOnceAfterEachReset)
{
    Parse(Design());
    // Clears what the parse may have reported, so that the count at the end covers just the walk
    // and its resets.
    UTL::ClearAssertionReports();
    // The second round shows that a reset puts the walk back before the first element, with the
    // same objects in the same order.
    for (int nRound = 0; nRound < 2; ++nRound)
    {
        SCOPED_TRACE(nRound);
        std::vector<const CNV::ElementC*> vecWalked;
        // Four elements are expected; the limit of 10 ends the loop with a readable failure if
        // Next never returns false.
        for (int n = 0; n < 10 && m_pParser->Next(); ++n)
        {
            vecWalked.push_back(m_pParser->GetCurrentElement());
        }
        // Addresses are compared, not contents: the walk must hand out the very objects held in
        // the fixture's lists, the alignments first and then the layer.
        const std::vector<const CNV::ElementC*> vecModel = {m_vecAlignments[0].Get(), m_vecAlignments[1].Get(),
                                                             m_vecAlignments[2].Get(), &m_vecLayers[0]};
        EXPECT_EQ(vecModel, vecWalked);
        EXPECT_EQ(nullptr, m_pParser->GetCurrentElement());
        m_pParser->Reset();
    }
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

TEST_F(LandXmlReaderTest, LengthsAreScaledByTheFileUnit)
{
    Parse(Design("<Imperial linearUnit=\"USSurveyFoot\" areaUnit=\"squareFoot\" volumeUnit=\"cubicYard\" "
                 "temperatureUnit=\"fahrenheit\" pressureUnit=\"inHG\"/>"));
    EXPECT_EQ(m_oProperties.GetLinearUnit(), CNV::UD_USFoot);
    // A metre is 3937/1200 US survey feet, so 100 feet become 30.48006 m and chainage 1000 becomes
    // 304.80061 m. The divisor is cut to eleven decimals, which shifts the larger value by about
    // 3e-10 m, still inside the tolerance.
    EXPECT_NEAR(m_vecAlignments[2]->GetLength(), 100.0 / 3.28083333333, 1e-9);
    EXPECT_NEAR(m_vecAlignments[0]->GetStation(0).startChainage, 1000.0 / 3.28083333333, 1e-9);
}

TEST_F(LandXmlReaderTest, WithoutLayersAllLinesFormLayerZero)
{
    std::string strDesign = Design();
    // Cuts the whole extension element out; 17 is the length of its closing tag, which has to go
    // too. If the opening tag were not found, erase would throw.
    strDesign.erase(strDesign.find("<PentrixLandXML"), strDesign.find("</PentrixLandXML>") + 17 - strDesign.find("<PentrixLandXML"));
    Parse(strDesign);
    ASSERT_EQ(m_vecLayers.size(), 1u);
    EXPECT_EQ(m_vecLayers[0].GetName(), StringC(L"0"));
    EXPECT_EQ(m_vecLayers[0].AlignmentCollection.size(), 3u);
    EXPECT_EQ(m_vecLayers[0].GetCenterline(), m_vecAlignments[0]);
}

// A layer without a name is the layer of the lines of no layer, "0", as the job needs a name;
// a line name of which the file holds no alignment is left out of its layer alone, and the
// outcome names it.
TEST_F(LandXmlReaderTest, ALayerWithoutANameOrWithANameOfNoLineIsReadWithTheRest)
{
    // Must match the base design character for character, because the first case searches for this
    // text to replace it.
    const std::string strLayer = "<CVStringLineLayer name=\"Top\" centreLine=\"CL\" inclStringlines=\" CL, EP,,OLD,\" "
                                 "sorted=\"TRUE\"/>";
    // The same layer in its other form, as nested features: the centre line is a property, the
    // line names are the element's text, and no property gives a name.
    const std::string strFeature = "<Feature code=\"CV Stringline Layers\"><Feature code=\"CV Stringline Layer\">"
                                   "<Property label=\"centerline\" value=\"CL\"/>CL,EP,OLD</Feature></Feature>\r\n";
    const struct
    {
        const char* pszWhat;
        // The text to find in the design and what takes its place.
        std::string strOld, strNew;
        const wchar_t* pszLayer;
        const wchar_t* pszLines;
        bool bCentre;
        // The exact messages expected for names left out, in order; an empty list means that
        // nothing may be reported.
        std::vector<std::string> vecLeftOut;
    } aCases[] = {
        {"no name attribute", strLayer,
         "<CVStringLineLayer centreLine=\"CL\" inclStringlines=\"CL,EP,OLD\"/>", L"0", L"CL,EP,OLD", true, {}},
        {"an empty name", "name=\"Top\"", "name=\"\"", L"0", L"CL,EP,OLD", true, {}},
        {"a feature without a name property", "</Alignments>\r\n", "</Alignments>\r\n" + strFeature, L"0", L"CL,EP,OLD",
         true, {}},
        {"an included line of no alignment", "OLD,\"", "C9, OLD\"", L"Top", L"CL,EP,OLD", true,
         {"the line \"C9\" of the layer \"Top\""}},
        {"a centre line of no alignment", "centreLine=\"CL\"", "centreLine=\"C9\"", L"Top", L"CL,EP,OLD", false,
         {"the line \"C9\" of the layer \"Top\""}},
    };
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszWhat);
        std::string strDesign = Design();
        // The feature case has to supply the design's one layer, so the extension with its own
        // layer is removed first. The other cases edit that extension and need it kept.
        if (oCase.strNew.find("<Feature") != std::string::npos)
        {
            const size_t nExtension = strDesign.find("<PentrixLandXML");
            strDesign.erase(nExtension, strDesign.find("</PentrixLandXML>") + 17 - nExtension);
        }
        const size_t nAt = strDesign.find(oCase.strOld);
        // Guards the replacement: without a match the case would not be testing the change it
        // describes.
        ASSERT_NE(nAt, std::string::npos);
        // Changes the first match only. For the included line the list becomes " CL, EP,,C9, OLD";
        // C9 has no alignment, so CL,EP,OLD remain and C9 is reported with its layer.
        strDesign.replace(nAt, oCase.strOld.size(), oCase.strNew);
        m_vecAlignments.clear();
        m_vecLayers.clear();
        Parse(strDesign);
        ASSERT_EQ(m_vecLayers.size(), 1u);
        EXPECT_EQ(m_vecLayers[0].GetName(), StringC(oCase.pszLayer));
        EXPECT_EQ(m_vecLayers[0].GetActiveNames(), StringC(oCase.pszLines));
        // An unknown centre line leaves the layer without one, but its lines stay.
        EXPECT_EQ(static_cast<bool>(m_vecLayers[0].GetCenterline()), oCase.bCentre);
        std::vector<std::string> vecLeftOut;
        for (const StringC& strLeftOut : m_pParser->GetLeftOut())
        {
            vecLeftOut.push_back(strLeftOut.ToUtf8());
        }
        EXPECT_EQ(vecLeftOut, oCase.vecLeftOut);
    }
}

TEST_F(LandXmlReaderTest, MalformedDesignsEndWithTheirErrorAndLeaveNoModel)
{
    // A real file for the external entity to point at, so the expected refusal cannot come from a
    // missing target.
    const std::string strSecret = Write("secret", "secret.txt");
    // The tags are never closed, yet the expected reason is the nesting and not the missing end,
    // so the depth limit has to act before the end of the file is reached.
    std::string strDeep = "<LandXML>";
    for (int i = 0; i < 100000; ++i)
    {
        strDeep += "<a>";
    }
    const std::string strMetric = "<Metric linearUnit=\"meter\" areaUnit=\"squareMeter\" volumeUnit=\"cubicMeter\" "
                                  "temperatureUnit=\"celsius\" pressureUnit=\"HPA\"/>";
    const auto extra = [&](const std::string& strAlignment) { return Design(strMetric, strAlignment); };
    const auto alignment = [](const std::string& strGeometry) {
        return " <Alignment name=\"X\" length=\"1\" staStart=\"0\"><CoordGeom>" + strGeometry + "</CoordGeom></Alignment>\r\n";
    };
    struct CaseS
    {
        std::string strName;
        std::string strContent;
        // Counted from 1 in the written file, so a line added to the base design shifts these
        // numbers.
        int nLine;
        std::string strReason;
    };
    const std::vector<CaseS> vecCases = {
        {"not XML", "no xml here", 1, "syntax error"},
        {"truncated", Design().substr(0, Design().find("<End>2010 1030")), 14, "no element found"},
        {"unknown encoding", "<?xml version=\"1.0\" encoding=\"EBCDIC-37\"?>\n<LandXML/>", 1, "EBCDIC-37"},
        {"billion laughs",
         "<?xml version=\"1.0\"?>\n<!DOCTYPE LandXML [\n<!ENTITY a \"aaaaaaaaaa\">\n<!ENTITY b \"&a;&a;&a;&a;\">\n]>\n"
         "<LandXML>&b;</LandXML>",
         3, "entities"},
        {"external entity",
         "<?xml version=\"1.0\"?>\n<!DOCTYPE LandXML [\n<!ENTITY s SYSTEM \"file://" + strSecret +
             "\">\n]>\n<LandXML>&s;</LandXML>",
         3, "entities"},
        {"deep nesting", strDeep, 1, "nested deeper"},
        {"rot CW", extra(alignment("<Curve rot=\"CW\"><Start>0 0</Start><Center>0 10</Center><End>10 10</End></Curve>")),
         19, "rot \"CW\""},
        {"spiral without spiType", extra(alignment("<Spiral length=\"4\" radiusStart=\"INF\" radiusEnd=\"20\" rot=\"cw\">"
                                                   "<Start>0 0</Start><End>4 0</End></Spiral>")),
         19, "spiType"},
        {"spiral without rot", extra(alignment("<Spiral length=\"4\" radiusStart=\"INF\" radiusEnd=\"20\" "
                                               "spiType=\"clothoid\"><Start>0 0</Start><End>4 0</End></Spiral>")),
         19, "rot"},
        {"empty IrregularLine", extra(alignment("<IrregularLine></IrregularLine>")), 19, "two points"},
        {"Foot", Design("<Imperial linearUnit=\"Foot\" areaUnit=\"squareFoot\" volumeUnit=\"cubicYard\" "
                        "temperatureUnit=\"fahrenheit\" pressureUnit=\"inHG\"/>"),
         3, "\"Foot\""},
        {"units after alignments",
         [&] {
             std::string s = Design();
             const size_t nUnits = s.find("<Units>");
             // Copied before the erase, with 8 for the length of the closing tag. The units then
             // go in behind the alignments, whose lengths have been read by then without a known
             // unit.
             const std::string strUnits = s.substr(nUnits, s.find("</Units>") + 8 - nUnits);
             s.erase(nUnits, strUnits.size());
             s.insert(s.find("<PentrixLandXML"), strUnits);
             return s;
         }(),
         20, "after lengths"},
        {"12.5m", extra(alignment("<Line><Start>12.5m 0</Start><End>20 0</End></Line>")), 19, "\"12.5m\""},
        {"1e999", extra(alignment("<Line><Start>1e999 0</Start><End>20 0</End></Line>")), 19, "\"1e999\""},
        {"line without end", extra(alignment("<Line><Start>0 0</Start></Line>")), 19, "Start and its End"},
        {"CrossSect without sta",
         extra(" <Alignment name=\"X\" length=\"1\" staStart=\"0\"><CoordGeom><Line><Start>0 0</Start><End>0 5</End>"
               "</Line></CoordGeom>\r\n<CrossSects><CrossSect><CrossSectSurf name=\"T\"><PntList2D>-1 0 1 0"
               "</PntList2D></CrossSectSurf></CrossSect></CrossSects></Alignment>\r\n"),
         20, "sta"},
        {"three numbers in PntList2D",
         extra(" <Alignment name=\"X\" length=\"1\" staStart=\"0\"><CoordGeom><Line><Start>0 0</Start><End>0 5</End>"
               "</Line></CoordGeom>\r\n<CrossSects><CrossSect sta=\"0\"><CrossSectSurf name=\"T\"><PntList2D>-1 0 1"
               "</PntList2D></CrossSectSurf></CrossSect></CrossSects></Alignment>\r\n"),
         20, "3 numbers"},
    };
    for (const CaseS& oCase : vecCases)
    {
        // Leftovers of a case that failed would otherwise count against the next one.
        m_vecAlignments.clear();
        m_vecLayers.clear();
        try
        {
            Parse(oCase.strContent);
            // Records the failure without leaving the loop, so the remaining cases still run.
            ADD_FAILURE() << oCase.strName << ": read without error";
        }
        catch (const CNV::ErrorC& oError)
        {
            const std::string strText = oError.GetText().ToUtf8();
            EXPECT_NE(strText.find(PathOf("design.xml") + ":" + std::to_string(oCase.nLine) + ":"), std::string::npos)
                << oCase.strName << ": " << strText;
            EXPECT_NE(strText.find(oCase.strReason), std::string::npos) << oCase.strName << ": " << strText;
        }
        EXPECT_TRUE(m_vecAlignments.empty()) << oCase.strName;
        EXPECT_TRUE(m_vecLayers.empty()) << oCase.strName;
    }
}
} // namespace

namespace
{
// Arcs of 190 gon and more reach the job as shorter arcs of equal angle about the same centre,
// joined end to end from the file's start point to its end point and turning as the file's
// curve turns; a curve that ends where it starts is the whole circle.
TEST_F(LandXmlReaderTest, LongArcsAreReadAsEqualShorterArcsFromStartToEnd)
{
    struct CaseS
    {
        // The angle swept, where 400 gon are a full circle; the sense of turning is kept apart in
        // pszRot.
        double dGon;
        const char* pszRot;
        const char* pszEnd; // northing easting, 10 m about the centre at easting 10
        size_t nParts;
    };
    // 189 gon stays one arc, 200 becomes two of 100, 390 three of 130 and 400 three of 133.3. The
    // two cases of 200 gon share their end point, so just the rotation tells them apart: the joint
    // lies at northing -10 for ccw and +10 for cw.
    const CaseS aCases[] = {{189.0, "ccw", "-1.719291003 19.851093262", 1},
                            {200.0, "ccw", "0 20", 2},
                            {200.0, "cw", "0 20", 2},
                            {390.0, "ccw", "1.564344650 0.123116594", 3},
                            {400.0, "ccw", "0 0", 3}};
    for (const CaseS& oCase : aCases)
    {
        const std::string strCase = std::to_string(static_cast<int>(oCase.dGon)) + " gon " + oCase.pszRot;
        m_vecAlignments.clear();
        m_vecLayers.clear();
        Parse(Design(TestSupport::METRIC, " <Alignment name=\"X\" length=\"1\" staStart=\"0\"><CoordGeom><Curve rot=\"" +
                                              std::string(oCase.pszRot) + "\"><Start>0 0</Start><Center>0 10</Center><End>" +
                                              oCase.pszEnd + "</End></Curve></CoordGeom></Alignment>\r\n"));
        const CNV::AlignmentRef spArc = CNV::FindAlignment(StringC(L"X"), m_vecAlignments);
        ASSERT_TRUE(spArc) << strCase;
        const auto& oPath = *spArc->GetPath(0);
        ASSERT_EQ(oPath.GetSegmentCount(), oCase.nParts) << strCase;
        // 200 gon are pi, and clockwise counts as negative, so 200 gon cw gives -pi and an
        // expected length of 31.416.
        const double dAngle = oCase.dGon * std::numbers::pi / 200.0 * (std::string(oCase.pszRot) == "cw" ? -1.0 : 1.0);
        EXPECT_NEAR(spArc->GetLength(), 10.0 * std::fabs(dAngle), 1e-4) << strCase;
        // Where the next part has to begin: first the file's start point, later the end of the
        // part before. The height is left empty, as the plan alone is compared.
        GMP::Point3DC oAt(0.0, 0.0, GMP::EmptyValue());
        for (size_t i = 0; i < oCase.nParts; ++i)
        {
            const std::string strPart = strCase + " part " + std::to_string(i);
            const auto* pPart = dynamic_cast<const GMP::CircularArcC*>(oPath.GetSegment(i));
            ASSERT_NE(pPart, nullptr) << strPart;
            // Compares the size of the radius and leaves its sign open.
            EXPECT_NEAR(std::fabs(pPart->GetRadius()), 10.0, 1e-6) << strPart;
            EXPECT_NEAR(pPart->GetCenter().GetX(), 10.0, 1e-6) << strPart;
            EXPECT_NEAR(pPart->GetCenter().GetY(), 0.0, 1e-6) << strPart;
            EXPECT_NEAR(pPart->GetFromPoint().GetX(), oAt.GetX(), 1e-6) << strPart;
            EXPECT_NEAR(pPart->GetFromPoint().GetY(), oAt.GetY(), 1e-6) << strPart;
            oAt = pPart->GetToPoint();
            // X is the easting and Y the northing, so the start at (0, 0) lies in direction pi
            // from the centre at (10, 0). Each part adds an equal share: for 390 gon ccw the first
            // ends at 1.65 pi, and the last ends at the file's end point.
            const double dTo = std::numbers::pi + dAngle * static_cast<double>(i + 1) / static_cast<double>(oCase.nParts);
            EXPECT_NEAR(oAt.GetX(), 10.0 + 10.0 * std::cos(dTo), 1e-6) << strPart;
            EXPECT_NEAR(oAt.GetY(), 10.0 * std::sin(dTo), 1e-6) << strPart;
        }
    }
}
// Some programs put a word before a point list's numbers; the list starts at its first number.
TEST_F(LandXmlReaderTest, AnIrregularLinesPointListStartsAtItsFirstNumber)
{
    // The three lists describe the same plan points, so one set of checks serves them all; the
    // last one also carries heights, which makes its points three numbers long.
    const char* aLists[] = {"<PntList2D>2010 1000 2011 1015 2010 1030</PntList2D>",
                            "<PntList2D>points: 2010 1000 2011 1015 2010 1030</PntList2D>",
                            "<PntList3D>north east height\t2010 1000 5 2011 1015 5.5 2010 1030 6</PntList3D>"};
    for (const char* pszList : aLists)
    {
        SCOPED_TRACE(pszList);
        m_vecAlignments.clear();
        m_vecLayers.clear();
        Parse(Design(TestSupport::METRIC, std::string(" <Alignment name=\"X\" length=\"30\" staStart=\"0\"><CoordGeom>"
                                                      "<IrregularLine><Start>2010 1000</Start><End>2010 1030</End>") +
                                              pszList + "</IrregularLine></CoordGeom></Alignment>\r\n"));
        const CNV::AlignmentRef spLine = CNV::FindAlignment(StringC(L"X"), m_vecAlignments);
        ASSERT_TRUE(spLine);
        const auto* pIrregular = dynamic_cast<const GMP::MultipointCurveC*>(spLine->GetPath(0)->GetSegment(0));
        ASSERT_NE(pIrregular, nullptr);
        // The first and last list points equal the Start and the End, which leaves the middle one.
        ASSERT_EQ(pIrregular->GetPointCount(), 1u);
        GMP::Point3DC oMiddle;
        pIrregular->GetPoint(0, oMiddle);
        // The file gives northing before easting, so "2011 1015" is read as X 1015 and Y 2011. A
        // word wrongly counted as a number would shift or swap these values.
        EXPECT_DOUBLE_EQ(oMiddle.GetX(), 1015.0);
        EXPECT_DOUBLE_EQ(oMiddle.GetY(), 2011.0);
    }
}
} // namespace
