/*
 * Runs LandXmlConverterC over models built in memory and checks the text of the file it leaves
 * behind. The fixture's Convert does the common path: it fills the job properties, calls Begin
 * with the output path, then Convert with a parser and a progress object, validates the file and
 * returns its text for the tests to search. The write failure test drives the converter itself,
 * because it needs the moment between Begin and Convert. The last test puts a stored demo design
 * through the same three validators.
 */
#include "CNV_Error.h"
#include "CNV_JobProperties.h"
#include "CNV_LandXmlConverter.h"
#include "GMP/LineC.h"
#include "GMP/MultipointCurveC.h"
#include "IO_IOException.h"
#include "LandXmlChecker.h"
#include "Designs.h"
#include "TestSupport.h"
#include <cmath>
#include <limits>

namespace
{
using GMP::Point3DC;
using TestSupport::MakeCentreline;

class LandXmlWriterTest : public TestSupport::ImporterTest
{
protected:
    // Gives back the whole output as text, so a test states what it expects as fragments. A
    // refused conversion throws out of here before the checks below are reached, so a caller
    // expecting one must catch it and look at the files itself.
    std::string Convert(CNV::AlignmentVector vecAlignments, CNV::LayerVector vecLayers, int nUnit = CNV::UD_Meter)
    {
        CNV::JobPropertiesC oProperties;
        // The ampersand must come out as an XML entity and the umlaut as the two UTF-8 bytes C3
        // B6; both are looked for in the element test.
        oProperties.SetName(StringC(L"Ring & Road"));
        oProperties.SetAuthor(StringC(L"J\u00f6rg"));
        oProperties.SetLinearUnit(nUnit);
        TestSupport::ModelParserC oParser(vecAlignments, vecLayers);
        TestSupport::RecordingProgressC oProgress;
        CNV::LandXmlConverterC oConverter;
        const std::string strPath = PathOf("out.xml");
        oConverter.Begin(strPath.c_str(), &oProperties);
        oConverter.Convert(&oParser, &oProgress);
        // These are EXPECT and not ASSERT because a fatal googletest assertion may only stand in a
        // function returning void. The text is thus returned even when a validator complains, and
        // the caller's own checks still run.
        EXPECT_FALSE(std::filesystem::exists(strPath + "_qrtmp"));
        EXPECT_EQ(TestSupport::CheckLandXml(strPath), std::vector<std::string>());
        EXPECT_EQ(TestSupport::Xmllint(strPath), "");
        EXPECT_EQ(TestSupport::SchemaErrors(strPath), "");
        return Read("out.xml");
    }
};

TEST_F(LandXmlWriterTest, EveryElementKindIsWrittenWithItsStationsAndTheExtensionInItsNamespace)
{
    CNV::LayerElmC oLayer(StringC(L"Finished"));
    CNV::AlignmentRef spLine = MakeCentreline();
    oLayer.AddAlignment(spLine);
    oLayer.SetCenterline(spLine);
    oLayer.SetSorted(true);
    const std::string strOut = Convert({spLine}, {oLayer});
    // Each fragment is searched for on its own, so this loop proves presence and not order; the
    // order is checked further down. The irregular line's point list repeats its Start and End,
    // four points in all for three pieces.
    for (const char* pszExpected :
         {"<Project name=\"Ring &amp; Road\" />", "<Author createdBy=\"J\xC3\xB6rg\" />",
          "<Metric linearUnit=\"meter\" areaUnit=\"squareMeter\" volumeUnit=\"cubicMeter\" temperatureUnit=\"celsius\" "
          "pressureUnit=\"HPA\" />",
          "<Alignment name=\"CL\" staStart=\"100.000000\"", "<Line staStart=\"100.000000\">\n<Start>2000.000000 1000.000000</Start>\n"
          "<End>2000.000000 1100.000000</End>\n</Line>",
          "<Curve rot=\"ccw\">\n<Start>2000.000000 1100.000000</Start>\n<Center>2200.000000 1100.000000</Center>",
          "<Spiral spiType=\"clothoid\" length=\"40.000000\" radiusStart=\"200.000000\" radiusEnd=\"INF\" rot=\"ccw\">",
          "<IrregularLine staStart=\"500.000000\">\n<Start>2100.000000 1300.000000</Start>\n<End>2110.000000 1330.000000</End>\n"
          "<PntList2D>2100.000000 1300.000000 2105.000000 1310.000000 2103.000000 1320.000000 2110.000000 1330.000000</PntList2D>",
          "<ParaCurve length=\"40.000000\">170.000000 11.400000</ParaCurve>",
          "<PentrixLandXML xmlns=\"http://pentrix.example/schema/PentrixLandXML-1.0\"",
          "<CVStringLineLayer name=\"Finished\" centreLine=\"CL\" inclStringlines=\"CL\" sorted=\"true\" />"})
    {
        EXPECT_NE(strOut.find(pszExpected), std::string::npos) << pszExpected << "\n" << strOut;
    }
    // Two paths, two CoordGeom; the profile after its gap is a ProfAlign of the same name,
    // and no PVI stands at the null height.
    size_t nCoordGeoms = 0;
    // Starting again at n + 1 steps past the match just counted; starting at n would find the same
    // one for ever.
    for (size_t n = strOut.find("<CoordGeom>"); n != std::string::npos; n = strOut.find("<CoordGeom>", n + 1))
    {
        ++nCoordGeoms;
    }
    EXPECT_EQ(nCoordGeoms, 2u);
    // The second search starts one past the first match. With no match at all npos + 1 wraps to 0,
    // the search again finds nothing, and the ASSERT stops the test before nSecond is used as a
    // start position.
    const size_t nSecond = strOut.find("<ProfAlign name=\"CL\">", strOut.find("<ProfAlign name=\"CL\">") + 1);
    ASSERT_NE(nSecond, std::string::npos);
    EXPECT_EQ(strOut.find("-999"), std::string::npos);
    // The piece before the gap ends in its curve's end.
    EXPECT_NE(strOut.find("</ParaCurve>\n<PVI>190.000000 11.200000</PVI>\n</ProfAlign>"), std::string::npos) << strOut;
    // Searching from nSecond ties these two points to the second ProfAlign. The curve at 170 with
    // length 40 closes the first one at 170 + 20 = 190, and the profile takes up again at 500,
    // where the irregular line starts.
    EXPECT_NE(strOut.find("<PVI>500.000000 12.000000</PVI>\n<PVI>540.000000 13.000000</PVI>", nSecond), std::string::npos);
    // The extension block has to follow the closed Alignments and still lie inside the root
    // element. A missing opening tag would give npos and pass this comparison, but the loop above
    // has already required it.
    EXPECT_LT(strOut.find("</Alignments>"), strOut.find("<PentrixLandXML"));
    EXPECT_LT(strOut.find("</PentrixLandXML>"), strOut.find("</LandXML>"));
}

// The units the job import reads are written; a file in any other unit would not import, so
// its conversion is refused naming the unit it wrote.
TEST_F(LandXmlWriterTest, EachLinearUnitNamesItsUnits)
{
    struct CaseS
    {
        int nUnit;
        const char* pszExpected;
    };
    const CaseS aCases[] = {
        {CNV::UD_Meter, "<Metric linearUnit=\"meter\""},
        {CNV::UD_IntFoot, "<Imperial linearUnit=\"foot\" areaUnit=\"squareFoot\""},
        {CNV::UD_USFoot, "<Imperial linearUnit=\"USSurveyFoot\" areaUnit=\"squareFoot\" volumeUnit=\"cubicYard\" "
                         "temperatureUnit=\"fahrenheit\" pressureUnit=\"inHG\" />"},
        {CNV::UD_Millimeter, "<Metric linearUnit=\"millimeter\" areaUnit=\"squareMeter\""},
        {CNV::UD_Centimeter, "<Metric linearUnit=\"centimeter\" areaUnit=\"squareMeter\""},
        {CNV::UD_Kilometer, "<Metric linearUnit=\"kilometer\" areaUnit=\"squareMeter\""},
        {CNV::UD_Inch, "<Imperial linearUnit=\"inch\" areaUnit=\"squareFoot\""},
        {CNV::UD_Mile, "<Imperial linearUnit=\"mile\" areaUnit=\"squareFoot\""},
    };
    for (const CaseS& oCase : aCases)
    {
        std::string strOut;
        try
        {
            // An empty model is enough here, as the units are written even when there are no
            // alignments.
            strOut = Convert({}, {}, oCase.nUnit);
        }
        catch (const CNV::ErrorC& oError)
        {
            // The error text takes the place of the file's text, so the one search below serves
            // written and refused units alike: the message has to quote the same Units element.
            strOut = oError.GetText().ToUtf8();
            EXPECT_FALSE(std::filesystem::exists(PathOf("out.xml"))) << oCase.nUnit;
        }
        EXPECT_NE(strOut.find(oCase.pszExpected), std::string::npos) << oCase.nUnit << ": " << strOut;
    }
}

// LandXML's Alignments holds at least one Alignment, so an empty model has none; the
// extension block keeps its empty one.
TEST_F(LandXmlWriterTest, AnEmptyModelGivesTheHeadWithoutAlignments)
{
    const std::string strOut = Convert({}, {});
    // Units directly followed by the extension block shows that no Alignments element stands
    // between them.
    EXPECT_NE(strOut.find("</Units>\n<PentrixLandXML"), std::string::npos) << strOut;
    EXPECT_NE(strOut.find("<Alignments name=\"Alignments\" />\n</PentrixLandXML>"), std::string::npos) << strOut;
    EXPECT_EQ(strOut.find("desc="), std::string::npos);
}

TEST_F(LandXmlWriterTest, APointSharedWithANullHeightGivesNoPvi)
{
    CNV::AlignmentRef spLine(new CNV::AlignmentElmC(StringC(L"A")));
    spLine->AddSegment(GMP::LineC(Point3DC(0, 0), Point3DC(100, 0)));
    spLine->AddStation({0, 0.0, 0.0});
    spLine->GetVerticalAlignment().AddSegment(GMP::LineC(Point3DC(0, 10), Point3DC(50, 11)));
    // The profile falls from height 11 at 50 to the null height -999 at 100. The shared point at
    // 50 is written once, and the end at 100 is left out, so two PVIs remain of four segment ends.
    spLine->GetVerticalAlignment().AddSegment(GMP::LineC(Point3DC(50, 11), Point3DC(100, -999.0)));
    const std::string strOut = Convert({spLine}, {});
    EXPECT_NE(strOut.find("<ProfAlign name=\"A\">\n<PVI>0.000000 10.000000</PVI>\n<PVI>50.000000 11.000000</PVI>\n"
                          "</ProfAlign>"),
              std::string::npos)
        << strOut;
}

TEST_F(LandXmlWriterTest, AFailedWriteLeavesNeitherTheOutputNorTheExtensionFile)
{
    CNV::AlignmentRef spLine(new CNV::AlignmentElmC(StringC(L"A")));
    GMP::MultipointCurveC oCurve;
    // Infinity has no decimal form, so this point makes the writing fail after Begin has already
    // succeeded.
    oCurve.SetFromPoint(Point3DC(std::numeric_limits<double>::infinity(), 0));
    oCurve.AddPoints({Point3DC(10, 0)});
    spLine->AddSegment(oCurve);
    spLine->AddStation({0, 0.0, 0.0});
    CNV::AlignmentVector vecAlignments{spLine};
    CNV::LayerVector vecLayers;
    TestSupport::ModelParserC oParser(vecAlignments, vecLayers);
    TestSupport::RecordingProgressC oProgress;
    CNV::JobPropertiesC oProperties;
    oProperties.SetLinearUnit(CNV::UD_Meter);
    CNV::LandXmlConverterC oConverter;
    oConverter.Begin(PathOf("bad.xml").c_str(), &oProperties);
    EXPECT_THROW(oConverter.Convert(&oParser, &oProgress), IO::IOException);
    // oConverter is still alive here, so both files must be gone by the time the exception leaves
    // Convert; a clean-up left to the destructor would fail these two checks.
    EXPECT_FALSE(std::filesystem::exists(PathOf("bad.xml")));
    EXPECT_FALSE(std::filesystem::exists(PathOf("bad.xml_qrtmp")));
    CNV::LandXmlConverterC oElsewhere;
    // The folder does not exist, so the failure already comes from Begin, before any model is
    // handed over.
    EXPECT_THROW(oElsewhere.Begin(PathOf("none/x.xml").c_str(), &oProperties), IO::IOException);
}
} // namespace

namespace
{
// Needs no fixture, since it only reads a file from the source tree; FIELD_SOURCE_DIR must be a
// string literal set by the build.
TEST(DemoDesignTest, TheDemoDesignKeepsTheRulesOfWhatWeWrite)
{
    const std::string strPath = std::string(FIELD_SOURCE_DIR) + "/demo/data/demo-road.xml";
    EXPECT_EQ(TestSupport::CheckLandXml(strPath), std::vector<std::string>());
    EXPECT_EQ(TestSupport::Xmllint(strPath), "");
    EXPECT_EQ(TestSupport::SchemaErrors(strPath), "");
}
} // namespace
