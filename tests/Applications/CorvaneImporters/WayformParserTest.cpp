/*
 * Runs Wayform design files, put together from text, through WFM::WayformParserC and checks the
 * alignments, layers, cross sections, warnings and errors that come out. The builders nest:
 * element points go into a horizontal, that and a vertical into an alignment, and alignments and
 * sections into the whole file. The fixture's Parse writes the text to disk and reads it with a
 * new parser into the fixture's collections. Some tests go on to write a job, import it and
 * compare the stringlines. Malformed cases are made by editing the good texts, so a change to a
 * builder's wording reaches many tests.
 */
#include "CNV_Error.h"
#include "CNV_JobProperties.h"
#include "EndToEnd.h"
#include "GMP/CircularArcC.h"
#include "GMP/LineC.h"
#include "GMP/TransitionCurveC.h"
#include "UTL/Report.h"
#include "WFM_WayformParser.h"
#include "WFM_XSectionDocObjects.h"
#include "WFM_XmlDocObjects.h"
#include <algorithm>
#include <cstring>
#include <charconv>
#include <cmath>
#include <numbers>

namespace
{
// std::to_chars ignores the locale, so files get a decimal point even while the fixture's comma
// locale is set, and it writes the shortest text that reads back as the same double. It adds no
// terminating zero, hence the string built from the two pointers.
std::string N(double dValue)
{
    char sz[64];
    const auto oResult = std::to_chars(sz, sz + sizeof sz, dValue);
    return std::string(sz, oResult.ptr);
}

struct PointS
{
    // The name by which the geometry elements refer to the point.
    const char* pszName;
    GMP::Point3DC oPoint;
    double dChainage;
};

// The element points of the main alignment from chainage 100: a straight east, a clothoid
// to a left-hand arc of 200 m, the arc and a straight on.
std::vector<PointS> MainPoints()
{
    const GMP::Point3DC oP1(5000, 1000), oP2(5100, 1000);
    GMP::TransitionCurveC oSpiral;
    // The start radius is left empty for the straight end of the clothoid; 200 m and 40 m match
    // the A in the file text, sqrt(200 * 40) = 89.44. Each element starts at the end point and
    // direction of the one before, so the line is tangential throughout, and the lengths add up to
    // the chainages: 200 + 40 = 240, + 50 = 290, + 60 = 350.
    oSpiral.Create(oP2, 0.0, GMP::EmptyValue(), 200.0, 40.0, false);
    GMP::CircularArcC oArc;
    oArc.Create(oSpiral.GetToPoint(), oSpiral.GetToDir(), 200.0, 50.0, false);
    GMP::LineC oLine;
    oLine.Create(oArc.GetToPoint(), oArc.GetToDir(), 60.0);
    return {{"P1", oP1, 100.0},
            {"P2", oP2, 200.0},
            {"P3", oSpiral.GetToPoint(), 240.0},
            {"P4", oArc.GetToPoint(), 290.0},
            {"P5", oLine.GetToPoint(), 350.0}};
}

// An element point as Wayform writes it: "x" is the northing, "y" the easting.
std::string ElementPnt(const PointS& oPoint)
{
    // E is 0 at each point although the profile is expected at about 9 to 12 m: the heights come
    // from the PVIs.
    return "<wfm:ElementPnt Name=\"" + std::string(oPoint.pszName) + "\" x=\"" + N(oPoint.oPoint.GetY()) + "\" y=\"" +
           N(oPoint.oPoint.GetX()) + "\" E=\"0\"/>\n";
}

std::string MainHorizontal(const std::string& strElementsOverride = "")
{
    // CumulativeDist gives the chainage of the first element point, 100, on which the chainages in
    // MainPoints rest.
    std::string str = "<wfm:Horizontal Name=\"MainH\" CumulativeDist=\"100\">\n<wfm:ElementPnts>\n";
    for (const PointS& oPoint : MainPoints())
    {
        str += ElementPnt(oPoint);
    }
    str += "</wfm:ElementPnts>\n";
    if (!strElementsOverride.empty())
    {
        return str + strElementsOverride + "</wfm:Horizontal>\n";
    }
    // Some values disagree with the points: the first Line has Length 99 where P1 and P2 lie 100 m
    // apart, "p2" is written in lower case, and the arc's Radius is negative although its
    // Direction is ccw. The expected line still runs through the points of MainPoints, so these
    // pin down that the points outrank the length, names match regardless of case and the
    // direction decides the side.
    return str +
           "<wfm:GmElement StartElementPnt=\"P1\" EndElementPnt=\"P2\"><wfm:Line Length=\"99\"/></wfm:GmElement>\n"
           "<wfm:GmElement StartElementPnt=\"p2\" EndElementPnt=\"P3\"><wfm:Clothoid Length=\"40\" A=\"89.44271909999159\" "
           "StartRadius=\"0\" EndRadius=\"200\" Direction=\"ccw\"/></wfm:GmElement>\n"
           "<wfm:GmElement StartElementPnt=\"P3\" EndElementPnt=\"P4\"><wfm:Curve Length=\"50\" Radius=\"-200\" "
           "Direction=\"ccw\"/></wfm:GmElement>\n"
           "<wfm:GmElement StartElementPnt=\"P4\" EndElementPnt=\"P5\"><wfm:Line Length=\"60\"/></wfm:GmElement>\n"
           "</wfm:Horizontal>\n";
}

// The CumulativeDist and StartAddDist of the vertical do not shift its PVIs: height 10 is expected
// at chainage 100 itself. The curve expected at 200 has the length of 40 given by VCL. The values
// at the first PVI round nothing, as no grade comes before it.
const std::string MAIN_VERTICAL = "<wfm:Vertical Name=\"MainV\" RefHorizontalName=\"MainH\" CumulativeDist=\"7\" StartAddDist=\"3\">\n"
                                  "<wfm:PVI><wfm:PVIPnt CumulativeDist=\"100\" E=\"10\" VCL=\"100\" VCR=\"3000\"/></wfm:PVI>\n"
                                  "<wfm:PVI><wfm:PVIPnt CumulativeDist=\"200\" E=\"12\" VCL=\"40\" VCR=\"2000\"/></wfm:PVI>\n"
                                  "<wfm:PVI><wfm:PVIPnt CumulativeDist=\"350\" E=\"9\"/></wfm:PVI>\n"
                                  "</wfm:Vertical>\n";

// Every data type on both sides, and a second layer in one section only.
std::string XSection(double dStation, const std::string& strAttributes = "", const std::string& strExtra = "")
{
    // A side's points are written outwards from the centre, each relative to the one before. The
    // slope of the right EP is marked by slopeType instead of dataType, and the left EP has two
    // blanks between its numbers; both have to be read like the usual form. strAttributes needs a
    // leading blank, as it follows a closing quote.
    return "<cxs:XSection cumulativeDist=\"" + N(dStation) + "\"" + strAttributes + ">\n"
           "<cxs:BuildForm name=\"Top\" xSectType=\"Road\">\n"
           "<cxs:ComposedPnt code=\"CL\" location=\"Center\">0 0</cxs:ComposedPnt>\n"
           "<cxs:ComposedPnt code=\"EP\" location=\"Left\" dataType=\"WidthHeight\">3.5  -0.07</cxs:ComposedPnt>\n"
           "<cxs:ComposedPnt code=\"SH\" location=\"Left\" dataType=\"Percent\">1.5 -4</cxs:ComposedPnt>\n"
           "<cxs:ComposedPnt code=\"EP\" location=\"Right\" slopeType=\"Percent\">3.5 -2.5</cxs:ComposedPnt>\n"
           "<cxs:ComposedPnt code=\"DI\" location=\"Right\" dataType=\"Rate\">-1 2</cxs:ComposedPnt>\n"
           "</cxs:BuildForm>\n" + strExtra + "</cxs:XSection>\n";
}

std::string Wayform(const std::string& strAlignments, const std::string& strSections = "",
                    const std::string& strRoute = " RouteName=\"Ring Road\"")
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n"
           "<Project xmlns:wfm=\"http://wayform.example/wfm\" xmlns:cxs=\"http://wayform.example/cxs\">\r\n"
           "<Info Author=\"someone\"/>\r\n"
           "<wfm:Wayform" + strRoute + ">\r\n<wfm:Alignments>\r\n" + strAlignments +
           "</wfm:Alignments>\r\n</wfm:Wayform>\r\n" + strSections + "</Project>\r\n";
}

std::string MainAlignment(const std::string& strHorizontal = MainHorizontal(), const std::string& strVertical = MAIN_VERTICAL)
{
    // The vertical has to follow the horizontal it refers to. In the other order the parser warns
    // and the alignment gets no profile.
    return "<wfm:Alignment Name=\"Main\">\n" + strHorizontal + strVertical + "</wfm:Alignment>\n";
}

// A plain alignment of 80 m to the east, without a profile, a Length or a CumulativeDist, so its
// chainage counts from 0. In the malformed cases it is the bystander that has to survive damage to
// Main.
const std::string SIDE = "<wfm:Alignment Name=\"Side\">\n"
                         "<wfm:Horizontal Name=\"SideH\">\n<wfm:ElementPnts>\n"
                         "<wfm:ElementPnt Name=\"A\" x=\"990\" y=\"5000\"/><wfm:ElementPnt Name=\"B\" x=\"990\" y=\"5080\"/>\n"
                         "</wfm:ElementPnts>\n"
                         "<wfm:GmElement StartElementPnt=\"A\" EndElementPnt=\"B\"><wfm:Line/></wfm:GmElement>\n"
                         "</wfm:Horizontal>\n</wfm:Alignment>\n";

std::string Sections(const std::string& strSections, const std::string& strRefs = " refAlign=\"Main\" refVertical=\"MainV\"")
{
    // The two references tie the block to an alignment and to the profile that gives its heights.
    // With an empty strRefs the block names no alignment and is left out.
    return "<cxs:XSections" + strRefs + ">\n" + strSections + "</cxs:XSections>\n";
}

class WayformParserTest : public TestSupport::EndToEndTest
{
protected:
    void Parse(const std::string& strContent)
    {
        // Several tests parse more than once, so the collections and properties start afresh each
        // time; the progress object does not, which lets a test set a cancel before the call. The
        // parser is given its collections before Parse, and the job type and unit are set on the
        // new properties, which would otherwise lose them.
        m_vecAlignments.clear();
        m_vecLayers.clear();
        m_pParser = std::make_unique<WFM::WayformParserC>(Write(strContent).c_str());
        m_pParser->SetCollections(&m_vecAlignments, &m_vecLayers);
        m_oProperties = CNV::JobPropertiesC();
        m_oProperties.SetJobType(CNV::J_Road);
        m_oProperties.SetLinearUnit(CNV::UD_Meter);
        m_pParser->Parse(&m_oProperties, &m_oProgress);
    }
    std::string ErrorOf(const std::string& strContent)
    {
        // Returns the text of the error thrown, or an empty string if the parse went through,
        // which then fails the caller's search for the file name. A failed parse also has to leave
        // both collections empty, so that no half-read design is taken for a result.
        try
        {
            Parse(strContent);
        }
        catch (const CNV::ErrorC& oError)
        {
            EXPECT_TRUE(m_vecAlignments.empty() && m_vecLayers.empty());
            return oError.GetText().ToUtf8();
        }
        return "";
    }
    std::string Warnings() const
    {
        // One warning to a line, so a search that ends in "\n" also proves that nothing follows
        // the expected words. Needs a Parse before it, since the parser does not exist until then.
        std::string str;
        for (const StringC& strWarning : m_pParser->GetWarnings())
        {
            str += strWarning.ToUtf8() + "\n";
        }
        return str;
    }
    // Finds a layer by its exact name and returns an empty reference if there is none, so callers
    // assert the result before they use it.
    CNV::CrLayerRef Layer(const CNV::AlignmentRef& spAlignment, const wchar_t* pszName)
    {
        CNV::CrLayerIterator itr;
        spAlignment->CrossSections()->GetLayers(itr);
        while (itr.Advance())
        {
            if (itr.Current()->GetName() == StringC(pszName))
            {
                return itr.Current();
            }
        }
        return CNV::CrLayerRef();
    }

    CNV::AlignmentVector m_vecAlignments;
    CNV::LayerVector m_vecLayers;
    CNV::JobPropertiesC m_oProperties;
    TestSupport::RecordingProgressC m_oProgress;
    // Declared after the collections and therefore destroyed before them, while the vectors it was
    // handed by address still exist.
    std::unique_ptr<WFM::WayformParserC> m_pParser;
};

TEST_F(WayformParserTest, NumbersAndDirectionsAreReadInTheirCForm)
{
    // Without a comma as the decimal separator the cases below would pass even for a reader that
    // follows the locale, so a missing locale fails the test.
    ASSERT_TRUE(m_bCommaLocale);
    struct CaseS
    {
        const wchar_t* pszText;
        std::optional<double> oValue;
    };
    // A number is read from the front as far as it goes, after blanks and one plus sign, and the
    // rest is ignored: "12.5m" gives 12.5, and "1,5" gives 1 because the comma ends the number.
    // Text that does not start with a number, and an overflow such as 1e999, give no value at all,
    // not zero or infinity.
    const CaseS aCases[] = {{L"  12.5m", 12.5}, {L"1e3", 1000.0}, {L"-0.25", -0.25}, {L"+4", 4.0},
                            {L"abc", std::nullopt}, {L"", std::nullopt}, {L"1,5", 1.0}, {L"1e999", std::nullopt},
                            {L"2.5 -2", 2.5}, {L"\t-1e-3x", -0.001}, {L"+-1", -1.0}};
    for (const CaseS& oCase : aCases)
    {
        EXPECT_EQ(WFM::ParseDouble(oCase.pszText), oCase.oValue) << StringC(oCase.pszText).ToUtf8();
    }
    // A number longer than any the designs write is read whole all the same.
    const std::wstring strLong = L"0.25" + std::wstring(100, L'0') + L"1";
    // The final 1 stands in the 103rd decimal place, far too small to change the double, so an
    // exact comparison is right.
    EXPECT_EQ(WFM::ParseDouble(strLong.c_str()), 0.25);
    EXPECT_TRUE(WFM::IsClockwise(L"cw"));
    // Only the exact lower-case "cw" turns clockwise; capitals or a trailing blank are enough to
    // make it count as the other direction.
    for (const wchar_t* pszText : {L"CW", L"ccw", L"", L"cw "})
    {
        EXPECT_FALSE(WFM::IsClockwise(pszText));
    }
}

TEST_F(WayformParserTest, AlignmentsBecomeRoadJobStringlinesThroughTheirElementPointsAndPvis)
{
    ASSERT_TRUE(m_bCommaLocale);
    Parse(Wayform(MainAlignment() + SIDE));
    EXPECT_EQ(Warnings(), "");
    ASSERT_EQ(m_vecAlignments.size(), 2u);
    EXPECT_EQ(m_vecAlignments[0]->GetName(), StringC(L"Main"));
    EXPECT_EQ(m_oProperties.GetName(), StringC(L"Ring Road"));
    // Without cross sections the design gets a single layer, named after its route and not marked
    // as a cross-section layer.
    ASSERT_EQ(m_vecLayers.size(), 1u);
    EXPECT_EQ(m_vecLayers[0].GetName(), StringC(L"Ring Road"));
    EXPECT_FALSE(m_vecLayers[0].IsCrossSectionLayer());
    EXPECT_FALSE(m_pParser->IsJobWithCrossSections());
    // Both alignments, then the layer; and nothing after.
    m_pParser->Reset();
    std::vector<std::string> vecNext;
    while (m_pParser->Next())
    {
        vecNext.push_back(m_pParser->GetCurrentElement()->GetName().ToUtf8());
    }
    EXPECT_EQ(vecNext, (std::vector<std::string>{"Main", "Side", "Ring Road"}));
    EXPECT_FALSE(m_pParser->Next());

    ASSERT_TRUE(WriteAndImport(*m_pParser, m_oProperties));
    const auto mapLines = Stringlines();
    ASSERT_EQ(mapLines.count("Main"), 1u);
    const KRT::StringlineC& oMain = *mapLines.at("Main");
    for (const PointS& oPoint : MainPoints())
    {
        // The last point is asked for 1e-6 before its chainage, just inside the line's end at 350;
        // the shift is far below the tolerance of 1e-4.
        const GMP::Point3DC oAt = At(oMain, oPoint.dChainage - (oPoint.dChainage == 350.0 ? 1e-6 : 0.0));
        EXPECT_NEAR(oAt.GetX(), oPoint.oPoint.GetX(), 1e-4) << oPoint.pszName;
        EXPECT_NEAR(oAt.GetY(), oPoint.oPoint.GetY(), 1e-4) << oPoint.pszName;
    }
    // On the grades, where no parabola rounds the profile; the first PVI has none.
    EXPECT_NEAR(At(oMain, 100.0).GetZ(), 10.0, 1e-4);
    EXPECT_NEAR(At(oMain, 150.0).GetZ(), 11.0, 1e-4);
    // The grade after the PVI at 200 falls 3 m in 150 m, so 100 m on the height is 12 - 2 = 10.
    EXPECT_NEAR(At(oMain, 300.0).GetZ(), 12.0 - 3.0 * 100.0 / 150.0, 1e-4);
    // The parabola of 40 m at the PVI of chainage 200: its middle lies half way to the PVI.
    const double dGradeIn = 2.0 / 100.0, dGradeOut = -3.0 / 150.0;
    // A parabola passes its PVI at a distance of length times grade change over 8: 40 * (-0.02 -
    // 0.02) / 8 = -0.2, so the height is 11.8 instead of 12.
    EXPECT_NEAR(At(oMain, 200.0).GetZ(), 12.0 + 40.0 * (dGradeOut - dGradeIn) / 8.0, 1e-4);
    ASSERT_EQ(mapLines.count("Side"), 1u);
    EXPECT_NEAR(At(*mapLines.at("Side"), 40.0).GetX(), 5040.0, 1e-4);
}

TEST_F(WayformParserTest, CrossSectionsBecomeLayersOfTheAlignmentFromLeftToRight)
{
    const std::string strSections = Sections(XSection(100) + XSection(150, "", "<cxs:BuildForm name=\"Sub\">"
                                                                               "<cxs:ComposedPnt code=\"CL\" location=\"Center\">0 -0.5</cxs:ComposedPnt>"
                                                                               "</cxs:BuildForm>") +
                                             XSection(200));
    Parse(Wayform(MainAlignment() + SIDE, strSections));
    EXPECT_EQ(Warnings(), "");
    // Top and Sub only: with cross sections present, no layer is added for the route name.
    ASSERT_EQ(m_vecLayers.size(), 2u);
    EXPECT_TRUE(m_vecLayers[0].IsCrossSectionLayer() && m_vecLayers[1].IsCrossSectionLayer());
    EXPECT_TRUE(m_pParser->IsJobWithCrossSections());
    // Next hands out the alignments and passes over the cross-section layers.
    m_pParser->Reset();
    int nNext = 0;
    while (m_pParser->Next())
    {
        ++nNext;
    }
    EXPECT_EQ(nNext, 2);
    const CNV::CrLayerRef spTop = Layer(m_vecAlignments[0], L"Top");
    ASSERT_TRUE(spTop);
    ASSERT_EQ(spTop->GetSectionCount(), 3);
    CNV::CrSectionIteratorT itr;
    spTop->GetSections(itr);
    // The iterator starts before the first section, so the second Advance reaches the one at 150.
    ASSERT_TRUE(itr.Advance());
    ASSERT_TRUE(itr.Advance());
    const CNV::CrSection& oSection = *itr.Current();
    EXPECT_DOUBLE_EQ(oSection.GetChainage(), 150.0);
    // Offsets and heights add up outwards from the centre at 11 m. Left: EP at -3.5 is 0.07 lower,
    // and SH lies 1.5 further out and 4 percent of that, 0.06, lower again. Right: EP falls 2.5
    // percent of 3.5, or 0.0875, and DI lies 2 further out and 1 lower. A code found on both sides
    // gets a suffix, TopEP!lA and TopEP!rB, while SH and DI, which occur once, keep their plain
    // names.
    struct VertexS
    {
        std::wstring strName;
        double dOffset, dHeight;
    };
    // The profile at 150 m lies on the grade: 11 m.
    const VertexS aExpected[] = {{L"TopSH", -5.0, 11.0 - 0.07 - 0.06}, {L"TopEP!lA", -3.5, 11.0 - 0.07},
                                 {L"TopCL", 0.0, 11.0},                 {L"TopEP!rB", 3.5, 11.0 - 0.0875},
                                 {L"TopDI", 5.5, 11.0 - 0.0875 - 1.0}};
    ASSERT_EQ(oSection.GetVertexCount(), 5);
    for (int n = 0; n < 5; ++n)
    {
        EXPECT_EQ(oSection.Vertices()[n]->GetName().Std(), aExpected[n].strName) << n;
        EXPECT_NEAR(oSection.Vertices()[n]->GetOffset(), aExpected[n].dOffset, 1e-9) << n;
        EXPECT_NEAR(oSection.Vertices()[n]->GetHeight(), aExpected[n].dHeight, 1e-9) << n;
    }
    EXPECT_TRUE(m_vecAlignments[0]->CrossSections()->HasConnections());
    const CNV::CrLayerRef spSub = Layer(m_vecAlignments[0], L"Sub");
    ASSERT_TRUE(spSub);
    EXPECT_EQ(spSub->GetSectionCount(), 1);
    // The sections refer to Main, so Side stays without layers.
    EXPECT_EQ(m_vecAlignments[1]->CrossSections()->GetLayerCount(), 0);
}

// Two build forms of one layer in one cross section: the first stands, the second is warned of.
TEST_F(WayformParserTest, ASecondBuildFormOfALayerInOneSectionIsLeftOutWithAWarning)
{
    // The assertion count is global and outlives a test, so it is cleared to make the zero below
    // speak for this parse alone. "TOP" has to be recognised as the layer "Top"; treated as a name
    // of its own it would appear as a second layer and give no warning.
    UTL::ClearAssertionReports();
    const std::string strSecond = "<cxs:BuildForm name=\"TOP\"><cxs:ComposedPnt code=\"CL\" location=\"Center\">0 -0.5"
                                  "</cxs:ComposedPnt></cxs:BuildForm>";
    Parse(Wayform(MainAlignment() + SIDE, Sections(XSection(100) + XSection(150, "", strSecond) + XSection(200))));
    EXPECT_EQ(UTL::GetAssertionCount(), 0u);
    EXPECT_NE(Warnings().find("cxs:BuildForm: a second build form of the layer \"TOP\" in the cross section at 150 is left out"),
              std::string::npos)
        << Warnings();
    ASSERT_EQ(m_vecLayers.size(), 1u);
    const CNV::CrLayerRef spTop = Layer(m_vecAlignments[0], L"Top");
    ASSERT_TRUE(spTop);
    ASSERT_EQ(spTop->GetSectionCount(), 3);
    CNV::CrSectionIteratorT itr;
    spTop->GetSections(itr);
    ASSERT_TRUE(itr.Advance() && itr.Advance());
    // Five vertices show that the first form was kept, since the second has only one.
    EXPECT_EQ(itr.Current()->GetVertexCount(), 5);
}

// Every layer, section, vertex and join of the model read, as text.
std::wstring ModelText(const CNV::AlignmentVector& vecAlignments)
{
    std::wstring str;
    for (const CNV::AlignmentRef& spAlignment : vecAlignments)
    {
        CNV::CrLayerIterator itrLayer;
        spAlignment->CrossSections()->GetLayers(itrLayer);
        while (itrLayer.Advance())
        {
            str += L"layer " + itrLayer.Current()->GetName().Std() + L"\n";
            CNV::CrSectionIteratorT itrSection;
            itrLayer.Current()->GetSections(itrSection);
            while (itrSection.Advance())
            {
                const CNV::CrSection& oSection = *itrSection.Current();
                // The chainage goes through N, so the text has a decimal point in any locale.
                // Names, points and the three kinds of connection text make two models comparable
                // as single strings.
                str += StringC::FromUtf8(N(oSection.GetChainage())).Std() + L" " + oSection.GetVertexNamesText().Std() + L" " +
                       oSection.GetPointListText().Std() + L" " + oSection.GetConnections().GetInterpolateText().Std() +
                       L" " + oSection.GetConnections().GetLinkText().Std() + L" " +
                       oSection.GetConnections().GetContinueText().Std() + L"\n";
            }
        }
    }
    return str;
}

// Cross sections after the alignments are read on in the same reading; before them, the file
// is read again: either way the model is the same, and the first block of sections counts.
TEST_F(WayformParserTest, CrossSectionsReadOnAfterTheAlignmentsAreThoseReadAgainBeforeThem)
{
    const std::string strSections = Sections(XSection(100) + XSection(150, " xSectChg=\"true\"") + XSection(200));
    // Refers to Side, so sections taken from this second block would add layers to the other
    // alignment and show up in the model text.
    const std::string strOther = Sections(XSection(120), " refAlign=\"Side\" refVertical=\"MainV\"");
    Parse(Wayform(MainAlignment() + SIDE, strSections + strOther));
    const std::wstring strAfter = ModelText(m_vecAlignments);
    const std::string strWarningsAfter = Warnings();
    ASSERT_EQ(m_vecLayers.size(), 1u);
    std::string strBefore = Wayform(MainAlignment() + SIDE);
    // The good block moves ahead of the alignments it refers to, while the other stays behind
    // them. The order of the two blocks is unchanged, so the same one still comes first.
    strBefore.insert(strBefore.find("<wfm:Wayform"), strSections);
    strBefore.insert(strBefore.find("</Project>"), strOther);
    Parse(strBefore);
    EXPECT_EQ(ModelText(m_vecAlignments), strAfter);
    // The second block starts on the same line in both files, because the same text stands before
    // it in another order. A warning that names a line there therefore compares equal.
    EXPECT_EQ(Warnings(), strWarningsAfter);
    EXPECT_EQ(m_vecLayers.size(), 1u);
    // Guards against two empty models, which would also compare as equal.
    EXPECT_NE(strAfter.find(L"layer Top\n100 TopSH,TopEP!lA,TopCL,TopEP!rB,TopDI "), std::wstring::npos) << strAfter;
}

TEST_F(WayformParserTest, CrossSectionsImportAsLayersOfStringlinesThroughEveryVertex)
{
    ASSERT_TRUE(m_bCommaLocale);
    // The stations fall on different elements: 100 and 170 on the first straight, 245 on the arc,
    // which runs from 240 to 290, and 330 on the last straight. Offsets are thus also checked
    // where the alignment turns.
    Parse(Wayform(MainAlignment() + SIDE, Sections(XSection(100) + XSection(170) + XSection(245) + XSection(330))));
    ASSERT_TRUE(WriteAndImport(*m_pParser, m_oProperties));
    const auto mapLines = Stringlines();
    ASSERT_EQ(mapLines.count("Main"), 1u);
    ExpectSectionsOnStringlines(*m_vecAlignments[0], *mapLines.at("Main"));
    EXPECT_EQ(mapLines.count("TopEP!lA"), 1u);
}

TEST_F(WayformParserTest, BuildFormsOfOneStationAreOrderedByTheChangeFlag)
{
    struct CaseS
    {
        const char* pszFlag;
        std::vector<double> vecStations;
        std::vector<double> vecCentreOffsets;
    };
    const std::string strFirst = "<cxs:XSection cumulativeDist=\"100\"><cxs:BuildForm name=\"Top\">"
                                 "<cxs:ComposedPnt code=\"CL\" location=\"Center\">1 0</cxs:ComposedPnt></cxs:BuildForm></cxs:XSection>";
    // Stations 0.00005 apart count as one, and the pair is spread to 0.001 apart. Flagged TRUE, in
    // any case of letters, the second form follows the first: offsets 1 then 2 at 100 and 100.001.
    // The value "1" does not count as set, so the second form goes in front at its own 100.00005,
    // and the first is moved to 100.00005 + 0.001 = 100.00105.
    const CaseS aCases[] = {{" xSectChg=\"TRUE\"", {100.0, 100.001}, {1.0, 2.0}},
                            {" xSectChg=\"1\"", {100.00005, 100.00105}, {2.0, 1.0}}};
    for (const CaseS& oCase : aCases)
    {
        const std::string strSecond = std::string("<cxs:XSection cumulativeDist=\"100.00005\"") + oCase.pszFlag +
                                      "><cxs:BuildForm name=\"Top\"><cxs:ComposedPnt code=\"CL\" location=\"Center\">2 0"
                                      "</cxs:ComposedPnt></cxs:BuildForm></cxs:XSection>";
        Parse(Wayform(MainAlignment(), Sections(strFirst + strSecond)));
        const CNV::CrLayerRef spTop = Layer(m_vecAlignments[0], L"Top");
        ASSERT_TRUE(spTop);
        CNV::CrSectionIteratorT itr;
        spTop->GetSections(itr);
        std::vector<double> vecStations, vecOffsets;
        while (itr.Advance())
        {
            vecStations.push_back(itr.Current()->GetChainage());
            vecOffsets.push_back(itr.Current()->Vertices()[0]->GetOffset());
        }
        ASSERT_EQ(vecStations.size(), 2u) << oCase.pszFlag;
        EXPECT_NEAR(vecStations[0], oCase.vecStations[0], 1e-9) << oCase.pszFlag;
        EXPECT_NEAR(vecStations[1], oCase.vecStations[1], 1e-9) << oCase.pszFlag;
        EXPECT_EQ(vecOffsets, oCase.vecCentreOffsets) << oCase.pszFlag;
    }
}

TEST_F(WayformParserTest, ElementsAreReadOnlyInsideTheirParents)
{
    // An alignment straight under the design and a horizontal alignment outside any
    // alignment are no part of it.
    std::string strContent = Wayform(SIDE);
    const std::string strStray = "<wfm:Alignment Name=\"Stray\">" + MainHorizontal() + "</wfm:Alignment>\n";
    strContent.insert(strContent.find("<wfm:Alignments>"), strStray);
    strContent.insert(strContent.find("<wfm:Alignment Name=\"Side\">"), MainHorizontal());
    Parse(strContent);
    ASSERT_EQ(m_vecAlignments.size(), 1u);
    EXPECT_EQ(m_vecAlignments[0]->GetName(), StringC(L"Side"));
}

TEST_F(WayformParserTest, TheLayerWithoutARouteNameIsNamedByTheFile)
{
    // Written directly and not through Parse, because the file name matters here and Parse uses
    // the default one.
    const std::string strPath = Write(Wayform(SIDE, "", ""), "A long Wayform design file.xml");
    m_pParser = std::make_unique<WFM::WayformParserC>(strPath.c_str());
    m_pParser->SetCollections(&m_vecAlignments, &m_vecLayers);
    m_oProperties.SetJobType(CNV::J_Road);
    m_pParser->Parse(&m_oProperties, &m_oProgress);
    ASSERT_EQ(m_vecLayers.size(), 1u);
    // The name is cut to 16 characters, which also drops the extension.
    EXPECT_EQ(m_vecLayers[0].GetName(), StringC(L"A long Wayform d"));
}

// Bad content never becomes geometry: its block is left out with a warning naming file, line
// and element, and the rest imports.
TEST_F(WayformParserTest, MalformedBlocksAreLeftOutWithAWarning)
{
    // Changes the first occurrence only. If the old text is not found, the expectation fails and
    // the text comes back unchanged, so a reworded builder cannot turn a malformed case unnoticed
    // into a good one.
    const auto Replace = [](std::string s, const std::string& strOld, const std::string& strNew) {
        const size_t n = s.find(strOld);
        EXPECT_NE(n, std::string::npos) << strOld;
        return n == std::string::npos ? s : s.replace(n, strOld.size(), strNew);
    };
    const std::string strHz = MainHorizontal();
    struct CaseS
    {
        const char* pszWhat;
        std::string strContent;
        std::string strWarning;
        // What is still expected of Main: a path, a profile on it and cross-section layers.
        bool bMainPlan, bMainProfile, bSections;
    };
    const std::string strGood = Sections(XSection(100) + XSection(200));
    // The damage reaches as far as whatever depends on the bad part. A bad point or geometry costs
    // Main its plan and so its profile too; a bad vertical costs only the profile; a bad section
    // costs the whole block of sections, even though its other section is good, but leaves plan
    // and profile. The last two cases are merely warned of and keep both plan and profile.
    const CaseS aCases[] = {
        {"alignment without Name", Wayform(Replace(MainAlignment(), "Name=\"Main\"", "name=\"Main\"") + SIDE),
         "design.xml:6: wfm:Alignment: the alignment has no Name", false, false, false},
        {"second alignment of a name", Wayform(MainAlignment() + Replace(SIDE, "\"Side\"", "\"Main\"")),
         "a second alignment is named \"Main\"", true, true, false},
        {"element point without x", Wayform(MainAlignment(Replace(strHz, " x=\"1000\"", "")) + SIDE),
         "the element point has no x", false, false, false},
        {"Length abc", Wayform(MainAlignment(Replace(strHz, "<wfm:Curve Length=\"50\"", "<wfm:Curve Length=\"abc\"")) + SIDE),
         "Length \"abc\" is not a number", false, false, false},
        {"missing point", Wayform(MainAlignment(Replace(strHz, "EndElementPnt=\"P4\"", "EndElementPnt=\"P9\"")) + SIDE),
         "names the element point \"P9\"", false, false, false},
        {"spiral", Wayform(MainAlignment(Replace(strHz, "<wfm:Line Length=\"60\"/>", "<wfm:Spiral Length=\"60\"/>")) + SIDE),
         "wfm:Spiral: a geometry of this kind is not known", false, false, false},
        {"no geometry", Wayform(MainAlignment(Replace(strHz, "<wfm:Line Length=\"60\"/>", "")) + SIDE),
         "the geometry element holds no geometry", false, false, false},
        {"radius missing", Wayform(MainAlignment(Replace(strHz, " Radius=\"-200\"", "")) + SIDE), "Radius is missing",
         false, false, false},
        {"PVI without E", Wayform(MainAlignment(strHz, Replace(MAIN_VERTICAL, "E=\"12\"", "")) + SIDE), "E is missing",
         true, false, false},
        {"PVIs falling", Wayform(MainAlignment(strHz, Replace(MAIN_VERTICAL, "\"350\"", "\"150\"")) + SIDE),
         "does not lie beyond the one before", true, false, false},
        {"vertical without Name", Wayform(MainAlignment(strHz, Replace(MAIN_VERTICAL, "Name=\"MainV\" ", "")) + SIDE),
         "the vertical alignment has no Name", true, false, false},
        {"section without cumulativeDist",
         Wayform(MainAlignment() + SIDE, Replace(strGood, "cumulativeDist=\"200\"", "")),
         "the cross section has no cumulativeDist", true, true, false},
        {"composed point of one number", Wayform(MainAlignment() + SIDE, Replace(strGood, ">1.5 -4<", ">1.5<")),
         "the point needs two numbers", true, true, false},
        {"location center", Wayform(MainAlignment() + SIDE, Replace(strGood, "location=\"Center\"", "location=\"center\"")),
         "the location \"center\" is not Left, Right or Center", true, true, false},
        {"data type", Wayform(MainAlignment() + SIDE, Replace(strGood, "\"WidthHeight\"", "\"Width\"")),
         "the data type \"Width\"", true, true, false},
        {"refAlign naming nothing",
         Wayform(MainAlignment() + SIDE, Replace(strGood, "refAlign=\"Main\"", "refAlign=\"Nowhere\"")),
         "refAlign \"Nowhere\" names no alignment", true, true, false},
        {"stations falling", Wayform(MainAlignment() + SIDE, Sections(XSection(200) + XSection(100))),
         "the stations of the layer Top fall", true, true, false},
        {"no references", Wayform(MainAlignment() + SIDE, Sections(XSection(100), "")), "name no alignment", true, true,
         false},
        // Tolerated: a vertical before its horizontal, and a second geometry child.
        {"vertical first", Wayform("<wfm:Alignment Name=\"Main\">\n" + MAIN_VERTICAL + strHz + "</wfm:Alignment>\n" + SIDE),
         "comes before any horizontal alignment named \"MainH\"", true, false, false},
        {"further attribute", Wayform(MainAlignment(Replace(strHz, "<wfm:ElementPnt Name=\"P1\"", "<wfm:ElementPnt Code=\"7\" Name=\"P1\"")) + SIDE),
         "wfm:ElementPnt: the attribute Code is not read", true, true, false},
        {"two geometry children",
         Wayform(MainAlignment(Replace(strHz, "<wfm:Line Length=\"99\"/>", "<wfm:Curve/><wfm:Line Length=\"99\"/>")) + SIDE),
         "holds a second geometry", true, true, false},
    };
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszWhat);
        Parse(oCase.strContent);
        EXPECT_NE(Warnings().find(oCase.strWarning), std::string::npos) << Warnings();
        EXPECT_NE(Warnings().find("design.xml:"), std::string::npos) << Warnings();
        const CNV::AlignmentRef spMain = CNV::FindAlignment(StringC(L"Main"), m_vecAlignments);
        // Main may still be in the collection without a path, so being found is not enough to
        // count as a plan.
        const bool bPlan = spMain && spMain->GetPathCount() > 0;
        EXPECT_EQ(bPlan, oCase.bMainPlan);
        EXPECT_EQ(spMain && spMain->GetVerticalAlignment().GetSegmentCount() > 0 && bPlan, oCase.bMainProfile);
        EXPECT_EQ(spMain && spMain->CrossSections()->GetLayerCount() > 0, oCase.bSections);
        // No layer is left of the cross sections that were left out.
        EXPECT_FALSE(m_pParser->IsJobWithCrossSections());
        // Side has to survive in each case but the one that renames it to Main, where it is itself
        // the block left out.
        ASSERT_TRUE(CNV::FindAlignment(StringC(L"Side"), m_vecAlignments) || std::string(oCase.pszWhat) == "second alignment of a name");
    }
}

// An attribute that is not read is warned of once for its element and name, however many
// elements carry it: with the line of the first and their number.
TEST_F(WayformParserTest, AnAttributeNotReadIsWarnedOfOnceByElementAndName)
{
    std::string strHz = MainHorizontal();
    // The blank at the end of the search text keeps the enclosing wfm:ElementPnts from matching.
    // The search goes on from n + 1, past the start of the tag just changed, so the loop ends
    // after the five points.
    for (size_t n = strHz.find("<wfm:ElementPnt "); n != std::string::npos; n = strHz.find("<wfm:ElementPnt ", n + 1))
    {
        strHz.insert(n + std::strlen("<wfm:ElementPnt "), "Code=\"7\" ");
    }
    strHz.insert(strHz.find("<wfm:GmElement ") + std::strlen("<wfm:GmElement "), "Kind=\"x\" ");
    const std::string strFile = Wayform(MainAlignment(strHz) + SIDE);
    Parse(strFile);
    // The expected line is counted from the file text itself: the line breaks before the first
    // added attribute, plus one.
    const std::string strFirst =
        std::to_string(std::count(strFile.begin(), strFile.begin() + static_cast<std::ptrdiff_t>(strFile.find("Code=")), '\n') + 1);
    const std::string strWarnings = Warnings();
    EXPECT_NE(strWarnings.find(":" + strFirst + ": wfm:ElementPnt: the attribute Code is not read (on 5 elements, the first here)\n"),
              std::string::npos)
        << strWarnings;
    EXPECT_NE(strWarnings.find(": wfm:GmElement: the attribute Kind is not read\n"), std::string::npos) << strWarnings;
    // Six attributes were added, five Code and one Kind, but they give just two warnings, one for
    // each pair of element and attribute name.
    EXPECT_EQ(2u, m_pParser->GetWarnings().size()) << strWarnings;
    EXPECT_EQ(2u, m_vecAlignments.size());
}

// A build form without a centre point or beyond the profile gives no section of its own and
// is named as left out; its layer's other sections and the other layers stay. Of several
// centre points the last one is the centre.
TEST_F(WayformParserTest, ABuildFormThatGivesNoSectionCostsOnlyItsOwn)
{
    const std::string strCentre = "<cxs:ComposedPnt code=\"CL\" location=\"Center\">0 0</cxs:ComposedPnt>\n";
    const std::string strSub = "<cxs:BuildForm name=\"Sub\"><cxs:ComposedPnt code=\"CL\" location=\"Center\">0 -0.5"
                               "</cxs:ComposedPnt></cxs:BuildForm>";
    std::string strNoCentre = XSection(100, "", strSub);
    // The text searched for has to match the centre point in XSection to the letter, line break
    // included. Sub's own centre differs in its height, -0.5, and so stays. If nothing matched,
    // erase would throw on the position npos.
    strNoCentre.erase(strNoCentre.find(strCentre), strCentre.size());
    std::string strTwoCentres = XSection(100, "", strSub);
    // Inserted right behind the first centre, which makes C2 the last of the two in reading order.
    strTwoCentres.insert(strTwoCentres.find(strCentre) + strCentre.size(),
                         "<cxs:ComposedPnt code=\"C2\" location=\"Center\">0.5 0.25</cxs:ComposedPnt>\n");
    const struct
    {
        const char* pszWhat;
        std::string strSections;
        std::string strWarning;
        std::vector<double> vecTop; // the stations of the layer Top's sections
        std::vector<std::string> vecLeftOut;
    } aCases[] = {
        {"no centre point", strNoCentre + XSection(200, "", strSub),
         "the cross section at 100 of the layer \"Top\" has no Center point and is left out", {200.0},
         {"the cross section at 100 of the layer \"Top\""}},
        {"beyond the profile", XSection(100, "", strSub) + XSection(900),
         "the cross section at 900 of the layer \"Top\" lies outside the profile and is left out", {100.0},
         {"the cross section at 900 of the layer \"Top\""}},
        {"two centre points", strTwoCentres + XSection(200, "", strSub),
         "the cross section of the layer Top at 100 has more than one Center point; the last one is used", {100.0, 200.0},
         {}},
    };
    // The profile of Main runs from 100 to 350, so the station 900 has no height to stand on. Each
    // case checks both reports: the warning text and the list of what was left out, which stays
    // empty when a section is merely warned of, as with two centres.
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszWhat);
        Parse(Wayform(MainAlignment() + SIDE, Sections(oCase.strSections)));
        EXPECT_NE(Warnings().find(oCase.strWarning), std::string::npos) << Warnings();
        EXPECT_NE(Warnings().find("design.xml:"), std::string::npos) << Warnings();
        std::vector<std::string> vecLeftOut;
        for (const StringC& strLeftOut : m_pParser->GetLeftOut())
        {
            vecLeftOut.push_back(strLeftOut.ToUtf8());
        }
        EXPECT_EQ(vecLeftOut, oCase.vecLeftOut);
        ASSERT_FALSE(m_vecAlignments.empty());
        EXPECT_TRUE(m_pParser->IsJobWithCrossSections());
        const CNV::CrLayerRef spTop = Layer(m_vecAlignments[0], L"Top");
        ASSERT_TRUE(spTop);
        std::vector<double> vecStations;
        CNV::CrSectionIteratorT itr;
        spTop->GetSections(itr);
        while (itr.Advance())
        {
            vecStations.push_back(itr.Current()->GetChainage());
        }
        EXPECT_EQ(vecStations, oCase.vecTop);
        const CNV::CrLayerRef spSub = Layer(m_vecAlignments[0], L"Sub");
        ASSERT_TRUE(spSub);
        // Sub has a centre of its own in these sections, so it keeps its section even at 100,
        // where the form of Top without a centre is lost.
        EXPECT_GE(spSub->GetSectionCount(), 1);
    }
    // The centre of the two is the later one, at offset 0.5: the left side runs out from it.
    Parse(Wayform(MainAlignment() + SIDE, Sections(strTwoCentres)));
    const CNV::CrLayerRef spTop = Layer(m_vecAlignments[0], L"Top");
    ASSERT_TRUE(spTop);
    CNV::CrSectionIteratorT itr;
    spTop->GetSections(itr);
    ASSERT_TRUE(itr.Advance());
    const CNV::CrSection& oSection = *itr.Current();
    // Still five vertices, so the first centre is dropped and does not become an extra point.
    // Index 2 is the centre in the order from left to right, and index 1 the left EP, at 0.5 - 3.5
    // = -3.
    ASSERT_EQ(oSection.GetVertexCount(), 5);
    EXPECT_EQ(oSection.Vertices()[2]->GetName().Std(), L"TopC2");
    EXPECT_NEAR(oSection.Vertices()[2]->GetOffset(), 0.5, 1e-9);
    EXPECT_NEAR(oSection.Vertices()[1]->GetOffset(), 0.5 - 3.5, 1e-9);
}

TEST_F(WayformParserTest, FilesThatCannotBeReadOrHoldNothingImportableEndTheParse)
{
    // Three ways to end with nothing: a document cut off after 400 characters and never closed, a
    // sole alignment that is left out for want of a Name, and well-formed XML without a Wayform
    // design. A single bad block is only warned of, but once no alignment is left the parse
    // throws, with the file name in the text.
    const std::string aCases[] = {
        Wayform(MainAlignment()).substr(0, 400),
        Wayform("<wfm:Alignment>" + MainHorizontal() + "</wfm:Alignment>"),
        "<?xml version=\"1.0\"?><Project><Other/></Project>",
    };
    for (const std::string& strContent : aCases)
    {
        const std::string strError = ErrorOf(strContent);
        EXPECT_NE(strError.find("design.xml"), std::string::npos) << strError;
    }
}

TEST_F(WayformParserTest, ACancelStopsTheReading)
{
    // The first three questions are answered no and the fourth yes. The cancel ends Parse without
    // an exception, unlike the failures above, and what was read up to then may be incomplete.
    m_oProgress.m_nCancelAfter = 3;
    Parse(Wayform(MainAlignment() + SIDE));
    EXPECT_LT(m_vecAlignments.size(), 2u);
    EXPECT_TRUE(m_vecLayers.empty());
}

TEST_F(WayformParserTest, SideVerticesRunOutwardByTheirDataType)
{
    struct CaseS
    {
        const char* pszType;
        double dValue1, dValue2;
        WFM::XSectionsDocObject::SideE eSide;
        double dOffset, dHeight;
    };
    // From a start at offset 0 and height 100, "Percent" 3 and -2.5 goes 3 out and 0.075 down to
    // 99.925, "Rate" -1 and 2 goes 2 out and 1 down, and "WidthHeight" takes both numbers as they
    // are. The side changes only the sign of the offset, never the height.
    const CaseS aCases[] = {
        {"Percent", 3.0, -2.5, WFM::XSectionsDocObject::Right, 3.0, 99.925},
        {"Percent", 3.0, -2.5, WFM::XSectionsDocObject::Left, -3.0, 99.925},
        {"Rate", -1.0, 2.0, WFM::XSectionsDocObject::Right, 2.0, 99.0},
        {"Rate", -1.0, 2.0, WFM::XSectionsDocObject::Left, -2.0, 99.0},
        {"WidthHeight", 3.5, -0.07, WFM::XSectionsDocObject::Left, -3.5, 99.93},
    };
    for (const CaseS& oCase : aCases)
    {
        XML::RGCRefC<WFM::ComposedPntDocObject> spPoint(new WFM::ComposedPntDocObject);
        // The point is filled by hand in the order in which a reader meets its parts: the
        // attribute, the text, then the end of the element.
        spPoint->SetDataType(StringC::FromUtf8(oCase.pszType).GetWStr());
        spPoint->SetText(StringC::FromUtf8(N(oCase.dValue1) + "  " + N(oCase.dValue2)).GetWStr());
        spPoint->OnEnd();
        CNV::CrVertexRef spStart(new CNV::CrVertex(StringC(L"CL"), 0.0, 100.0));
        std::vector<CNV::CrVertexRef> vecList;
        WFM::XSectionsDocObject::AddSideVertices(vecList, spStart, {spPoint}, oCase.eSide);
        ASSERT_EQ(vecList.size(), 1u);
        EXPECT_NEAR(vecList[0]->GetOffset(), oCase.dOffset, 1e-9) << oCase.pszType;
        EXPECT_NEAR(vecList[0]->GetHeight(), oCase.dHeight, 1e-9) << oCase.pszType;
        // The start reference is moved on to the vertex just added. That is how the next point of
        // a side is measured from the one before it and not from the centre.
        EXPECT_EQ(spStart.Get(), vecList[0].Get());
    }
}
} // namespace
