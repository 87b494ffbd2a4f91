/*
 * Tests the DXF parser from drawing text to alignments, layers and profiles, and further on to a
 * road job. Most tests build their text from pairs, run it through the fixture's Parse and look at
 * the two vectors the parser fills. The tests that go on to a job first choose a centreline for
 * each layer, then write and import the job and compare points along its stringlines. The axis
 * orientation is shared by the whole process, so the fixture puts it back after each test.
 */
#include "CNV_Error.h"
#include "CNV_JobProperties.h"
#include "DXF_DxfParser.h"
#include "DxfFixtures.h"
#include "EndToEnd.h"
#include "GMP/MultipointCurveC.h"
#include "GUI/AxisOrientationC.h"
#include <charconv>
#include <cmath>
#include <numbers>

namespace
{
using TestSupport::DxfPairs;
using TestSupport::InEntities;

constexpr double FOOT = 0.3048;
// A bulge is the tangent of a quarter of the arc's angle: for 90 degrees tan(22.5 degrees) =
// 0.414214, and a positive value turns counter-clockwise.
const double BULGE_QUARTER = std::tan(std::numbers::pi / 8.0);

// A number as files write it, whatever the locale.
std::string CText(double d)
{
    char sz[64];
    // Twelve decimals keep the rounding far below the tolerances even for drawings in feet, where
    // 1000 m becomes 3280.839895013123. The result has no terminator, hence the string built from
    // two pointers.
    const auto oResult = std::to_chars(sz, sz + sizeof sz, d, std::chars_format::fixed, 12);
    return std::string(sz, oResult.ptr);
}

// A road drawn as its designer's program writes it: a layer table, an R12 polyline with
// heights and a bulge, an R2000 lightweight polyline at an elevation, and entities that are
// no road lines. Coordinates are divided by the unit's length in metres.
std::string RoadDrawing(double dUnit = 1.0, const std::string& strLineEnd = "\r\n")
{
    // Scales lengths only. The bulge is a ratio and stays the same in any unit, and $INSUNITS
    // stays 6 whatever dUnit is, so a test has to give the parser the matching unit through Parse.
    const auto N = [dUnit](double d) { return CText(d / dUnit); };
    const std::string strBulge = CText(BULGE_QUARTER);
    // The ROAD line goes 100 east, then through a quarter circle about (1100, 2100) with radius
    // 100, then 100 north; its length is 200 + 50 * pi, about 357.08. The VERGE line runs
    // alongside with the same centre and radius 110. VERGE is spelt in lower case on that
    // polyline, and the block holds a polyline of its own, to test how layers are matched and
    // blocks passed over.
    return TestSupport::DxfText(
        {
            {999, "written by hand"}, {0, "SECTION"}, {2, "HEADER"}, {9, "$ACADVER"}, {1, "AC1015"}, {9, "$INSUNITS"},
            {70, "6"}, {0, "ENDSEC"},
            {0, "SECTION"}, {2, "TABLES"}, {0, "TABLE"}, {2, "LAYER"}, {70, "2"},
            {0, "LAYER"}, {2, "ROAD"}, {70, "0"}, {62, "1"}, {6, "CONTINUOUS"},
            {0, "LAYER"}, {2, "VERGE"}, {70, "0"}, {62, "3"}, {6, "CONTINUOUS"},
            {0, "ENDTAB"}, {0, "ENDSEC"},
            {0, "SECTION"}, {2, "BLOCKS"}, {0, "BLOCK"}, {8, "0"}, {2, "PEG"}, {70, "0"}, {10, "0"}, {20, "0"},
            {0, "LWPOLYLINE"}, {8, "ROAD"}, {90, "2"}, {10, "0"}, {20, "0"}, {10, "1"}, {20, "1"},
            {0, "ENDBLK"}, {8, "0"}, {0, "ENDSEC"},
            {0, "SECTION"}, {2, "ENTITIES"},
            {0, "POLYLINE"}, {8, "ROAD"}, {66, "1"}, {10, "0.0"}, {20, "0.0"}, {30, "0.0"}, {70, "0"},
            {0, "VERTEX"}, {8, "ROAD"}, {10, N(1000)}, {20, N(2000)}, {30, N(100)},
            {0, "VERTEX"}, {8, "ROAD"}, {10, N(1100)}, {20, N(2000)}, {30, N(101)}, {42, strBulge},
            {0, "VERTEX"}, {8, "ROAD"}, {10, N(1200)}, {20, N(2100)}, {30, N(103)},
            {0, "VERTEX"}, {8, "ROAD"}, {10, N(1200)}, {20, N(2200)}, {30, N(104)},
            {0, "SEQEND"}, {8, "ROAD"},
            {0, "INSERT"}, {8, "ROAD"}, {2, "PEG"}, {10, N(1000)}, {20, N(2000)},
            {0, "LINE"}, {8, "VERGE"}, {10, "0"}, {20, "0"}, {11, "5"}, {21, "5"},
            {0, "CIRCLE"}, {8, "VERGE"}, {10, "0"}, {20, "0"}, {40, "5"},
            {0, "LWPOLYLINE"}, {5, "2F"}, {100, "AcDbEntity"}, {8, "verge"}, {100, "AcDbPolyline"}, {90, "3"},
            {70, "0"}, {43, "0.0"}, {38, N(99)}, {10, N(1000)}, {20, N(1990)}, {10, N(1100)}, {20, N(1990)},
            {42, strBulge}, {10, N(1210)}, {20, N(2100)}, {10, N(1210)}, {20, N(2200)},
            {0, "3DFACE"}, {8, "VERGE"}, {10, "0"}, {20, "0"}, {30, "0"}, {11, "1"}, {21, "0"}, {31, "0"},
            {12, "1"}, {22, "1"}, {32, "0"}, {13, "1"}, {23, "1"}, {33, "0"},
            {0, "ENDSEC"}, {0, "EOF"},
        },
        strLineEnd);
}

class DxfParserTest : public TestSupport::EndToEndTest
{
protected:
    // A parse error that a test did not expect shows up here with its text; a test that provokes
    // one has to clear m_strError itself. The axis is reset first, since the mirrored case would
    // otherwise carry over into later tests.
    void TearDown() override
    {
        GUI::GetAxisOrientation().SetXAxisReversed(false);
        EXPECT_EQ(m_strError, "");
        EndToEndTest::TearDown();
    }
    // The file, the target vectors and the name stem have to be set before the parser runs. The
    // vectors belong to the fixture, so a test that parses more than once empties them in between.
    void Parse(const std::string& strText, int nUnit = CNV::UD_Meter, CNV::ProgressI* pProgress = nullptr)
    {
        m_oProperties.SetLinearUnit(nUnit);
        m_oParser.SetFile(Write(strText, "road.dxf").c_str());
        m_oParser.SetData(&m_vecAlignments, &m_vecLayers);
        m_oParser.SetNameStem(StringC(L"@Line_"));
        try
        {
            m_oParser.Parse(&m_oProperties, pProgress);
        }
        catch (const CNV::ErrorC& oError)
        {
            // Keeps the text for TearDown and for checks on the message, then rethrows so that the
            // test still sees the failure.
            m_strError = oError.GetText().ToUtf8();
            throw;
        }
    }
    // What the DXF importer does before the layers page: each layer's longest line becomes its
    // centreline, a layer without lines is not used.
    void ChooseCentrelines()
    {
        for (CNV::LayerElmC& oLayer : m_vecLayers)
        {
            oLayer.SetSelected(!oLayer.AlignmentCollection.empty());
            // A layer without lines has no longest one to ask for.
            if (!oLayer.AlignmentCollection.empty())
            {
                oLayer.SetCenterline(CNV::GetLongestAlignment(oLayer.AlignmentCollection));
            }
        }
    }
    // The profile's points, (chainage, height), from every piece in order.
    static std::vector<GMP::Point3DC> ProfilePoints(const CNV::AlignmentElmC& oAlignment)
    {
        std::vector<GMP::Point3DC> vecPoints;
        const GMP::Polyline2DC& oProfile = oAlignment.GetVerticalAlignment();
        for (size_t i = 0; i < oProfile.GetSegmentCount(); ++i)
        {
            const auto* pCurve = dynamic_cast<const GMP::MultipointCurveC*>(oProfile.GetSegment(i));
            if (pCurve == nullptr)
            {
                ADD_FAILURE() << "profile piece " << i << " is no point string";
                continue;
            }
            // Pieces meet at a shared point, so the start is taken for the first one and later
            // pieces add their inner points and end: A-B-C and C-D-E give A, B, C, D, E. Testing
            // for an empty result instead of i == 0 also holds if the first piece was skipped.
            if (vecPoints.empty())
            {
                vecPoints.push_back(pCurve->GetFromPoint());
            }
            for (size_t k = 0; k < pCurve->GetPointCount(); ++k)
            {
                GMP::Point3DC oPoint;
                pCurve->GetPoint(k, oPoint);
                vecPoints.push_back(oPoint);
            }
            vecPoints.push_back(pCurve->GetToPoint());
        }
        return vecPoints;
    }

    CNV::JobPropertiesC m_oProperties;
    DXF::DxfParserC m_oParser;
    std::string m_strError;
    CNV::AlignmentVector m_vecAlignments;
    CNV::LayerVector m_vecLayers;
};

TEST_F(DxfParserTest, PolylinesBecomeNumberedAlignmentsInTheirLayers)
{
    Parse(RoadDrawing());
    ASSERT_EQ(m_vecAlignments.size(), 2u);
    EXPECT_EQ(m_vecAlignments[0]->GetName(), StringC(L"@Line_1"));
    EXPECT_EQ(m_vecAlignments[1]->GetName(), StringC(L"@Line_2"));
    // The lower-case layer joins VERGE; the block's polyline, the face and the other entities give none.
    ASSERT_EQ(m_vecLayers.size(), 2u);
    EXPECT_EQ(m_vecLayers[0].GetName(), StringC(L"ROAD"));
    EXPECT_EQ(m_vecLayers[1].GetName(), StringC(L"VERGE"));
    // Compares references, so the layer has to hold the same alignment object as the vector and
    // not an equal copy.
    EXPECT_EQ(m_vecLayers[0].AlignmentCollection, CNV::AlignmentVector{m_vecAlignments[0]});
    EXPECT_EQ(m_vecLayers[1].AlignmentCollection, CNV::AlignmentVector{m_vecAlignments[1]});
    EXPECT_EQ(m_oParser.GetCount(), 2);
    std::vector<CNV::ElementC*> vecOrder;
    m_oParser.Reset();
    // Next has to be called before the first element can be read. The walk gives the alignments
    // first and then the layers, as pointers into m_vecLayers that last until that vector changes.
    while (m_oParser.Next())
    {
        vecOrder.push_back(m_oParser.GetCurrentElement());
    }
    EXPECT_EQ(vecOrder, (std::vector<CNV::ElementC*>{m_vecAlignments[0].Get(), m_vecAlignments[1].Get(),
                                                      &m_vecLayers[0], &m_vecLayers[1]}));
    const std::vector<CNV::StationC>& vecStations = m_vecAlignments[0]->StationCollection();
    ASSERT_EQ(vecStations.size(), 1u);
    EXPECT_EQ(vecStations[0].startChainage, 0.0);
    // The line has no gap, so a single station covers it from 0 to the full length, with the arc
    // counted by its true length.
    EXPECT_NEAR(vecStations[0].endChainage, 200.0 + 50.0 * std::numbers::pi, 1e-9);
}

TEST_F(DxfParserTest, LinesOnLayersOutsideTheTableGoToLayerZero)
{
    // The text has no layer table at all, so both names are unknown and their polylines share one
    // layer. The LINE entity adds neither an alignment nor a layer.
    Parse(TestSupport::DxfText(InEntities({
        {0, "LWPOLYLINE"}, {8, "GHOST"}, {10, "0"}, {20, "0"}, {10, "1"}, {20, "0"},
        {0, "LWPOLYLINE"}, {8, "SPOOK"}, {10, "0"}, {20, "1"}, {10, "1"}, {20, "1"},
        {0, "LINE"}, {8, "GHOST"}, {10, "0"}, {20, "0"}, {11, "5"}, {21, "5"},
    })));
    ASSERT_EQ(m_vecLayers.size(), 1u);
    EXPECT_EQ(m_vecLayers[0].GetName(), StringC(L"0"));
    EXPECT_EQ(m_vecLayers[0].AlignmentCollection.size(), 2u);
    // No heights, no profile.
    EXPECT_EQ(m_vecAlignments[0]->GetVerticalAlignment().GetSegmentCount(), 0u);
}

// The outcome the surveyor sees names what gave no line: a polyface mesh and a bulge arc in a
// tilted plane by kind and handle, an entity without a handle by kind; the road line is read.
TEST_F(DxfParserTest, EntitiesLeftOutAreNamedForTheOutcome)
{
    // The extrusion (0.5, 0, 0.866) tilts the plane by 30 degrees, and a circular arc in such a
    // plane is no longer circular in plan. The last polyline is flat and straight and is the one
    // alignment expected.
    Parse(TestSupport::DxfText(InEntities({
        {0, "POLYLINE"}, {5, "3A"}, {8, "MESH"}, {66, "1"}, {10, "0"}, {20, "0"}, {30, "0"}, {70, "64"}, {71, "3"},
        {72, "1"},
        {0, "VERTEX"}, {8, "MESH"}, {10, "0"}, {20, "0"}, {30, "1"}, {70, "192"},
        {0, "VERTEX"}, {8, "MESH"}, {10, "5"}, {20, "0"}, {30, "1"}, {70, "192"},
        {0, "VERTEX"}, {8, "MESH"}, {10, "5"}, {20, "5"}, {30, "1"}, {70, "192"},
        {0, "VERTEX"}, {8, "MESH"}, {10, "0"}, {20, "0"}, {30, "0"}, {70, "128"}, {71, "1"}, {72, "2"}, {73, "3"},
        {0, "SEQEND"}, {8, "MESH"},
        {0, "LWPOLYLINE"}, {5, "2A"}, {8, "ROAD"}, {90, "2"}, {10, "0"}, {20, "0"}, {42, "0.5"}, {10, "10"}, {20, "0"},
        {210, "0.5"}, {220, "0"}, {230, "0.866025403784439"},
        {0, "LWPOLYLINE"}, {8, "ROAD"}, {90, "2"}, {10, "0"}, {20, "0"}, {42, "0.5"}, {10, "10"}, {20, "0"},
        {210, "0.5"}, {220, "0"}, {230, "0.866025403784439"},
        {0, "LWPOLYLINE"}, {8, "ROAD"}, {10, "0"}, {20, "0"}, {10, "1"}, {20, "0"},
    })));
    EXPECT_EQ(m_oParser.GetLeftOut(), (std::vector<StringC>{StringC(L"POLYLINE (handle 3A)"),
                                                             StringC(L"LWPOLYLINE (handle 2A)"), StringC(L"LWPOLYLINE")}));
    EXPECT_EQ(m_vecAlignments.size(), 1u);
}

TEST_F(DxfParserTest, HeightsStandAtTheirVerticesChainageAlongArcs)
{
    Parse(RoadDrawing());
    const double dArc = 50.0 * std::numbers::pi;
    const std::vector<GMP::Point3DC> vecRoad = ProfilePoints(*m_vecAlignments[0]);
    // Chainage and height at each vertex. The arc adds 50 * pi = 157.08 to the chainage, not its
    // chord of 141.42, so the third vertex stands at 257.08.
    const double aRoad[][2] = {{0, 100}, {100, 101}, {100 + dArc, 103}, {200 + dArc, 104}};
    ASSERT_EQ(vecRoad.size(), std::size(aRoad));
    for (size_t i = 0; i < vecRoad.size(); ++i)
    {
        EXPECT_NEAR(vecRoad[i].GetX(), aRoad[i][0], 1e-9) << i;
        EXPECT_NEAR(vecRoad[i].GetY(), aRoad[i][1], 1e-9) << i;
    }
    // The elevation of the lightweight polyline holds at every vertex.
    for (const GMP::Point3DC& oPoint : ProfilePoints(*m_vecAlignments[1]))
    {
        EXPECT_NEAR(oPoint.GetY(), 99.0, 1e-9);
    }
}

TEST_F(DxfParserTest, UnitsAndTheMirroredAxisScaleTheDrawing)
{
    struct CaseS
    {
        int nUnit;
        double dUnit;
        bool bMirrorX;
    };
    const CaseS aCases[] = {{CNV::UD_Millimeter, 0.001, false}, {CNV::UD_IntFoot, FOOT, false}, {CNV::UD_Meter, 1, true}};
    for (const CaseS& oCase : aCases)
    {
        // The vectors and the parser are used again for each case, so the results of the case
        // before have to go first.
        m_vecAlignments.clear();
        m_vecLayers.clear();
        // Has to be set before parsing, since the coordinates are compared as the parser stored
        // them.
        GUI::GetAxisOrientation().SetXAxisReversed(oCase.bMirrorX);
        Parse(RoadDrawing(oCase.dUnit), oCase.nUnit);
        ASSERT_EQ(m_vecAlignments.size(), 2u);
        // Segment 1 is the quarter circle between the two straights. The type check below has to
        // pass before the casts to CircularArcC are valid.
        const GMP::SegmentC* pArc = m_vecAlignments[0]->GetSegment(1);
        ASSERT_EQ(pArc->GetGeometryType(), GMP::GeometryBaseC::GT_CircularArcSegment);
        // A point at 1100 m stands as 1100000 in the millimetre drawing and has to come back as
        // 1100; with the axis mirrored it becomes -1100.
        const double dSign = oCase.bMirrorX ? -1.0 : 1.0;
        EXPECT_NEAR(pArc->GetFromPoint().GetX(), 1100.0 * dSign, 1e-6);
        EXPECT_NEAR(pArc->GetToPoint().GetX(), 1200.0 * dSign, 1e-6);
        EXPECT_NEAR(pArc->GetToPoint().GetY(), 2100.0, 1e-6);
        EXPECT_NEAR(pArc->GetToPoint().GetZ(), 103.0, 1e-6);
        EXPECT_NEAR(static_cast<const GMP::CircularArcC*>(pArc)->GetRadius(), 100.0, 1e-6);
        // Mirroring one axis reverses the turn, so the counter-clockwise arc becomes clockwise
        // while its radius stays 100.
        EXPECT_EQ(static_cast<const GMP::CircularArcC*>(pArc)->IsClockwise(), oCase.bMirrorX);
    }
}

TEST_F(DxfParserTest, LayerNamesReadInTheEncodingsDesignProgramsWrite)
{
    // The three names use a single byte for the sharp s, UTF-8 for the U umlaut and the \U+ escape
    // for the O umlaut. The literals are split after the hex escapes because a following E or C
    // would be read as another hex digit. The polyline's lower-case name has to find the first
    // layer, or a fourth would appear.
    Parse(TestSupport::DxfText(InEntities({
        {0, "LAYER"}, {2, "STRA\xDF" "E"}, {0, "LAYER"}, {2, "BR\xC3\x9C" "CKE"}, {0, "LAYER"}, {2, "K\\U+00D6LN"},
        {0, "LWPOLYLINE"}, {8, "stra\xDF" "e"}, {10, "0"}, {20, "0"}, {10, "1"}, {20, "0"},
    })));
    ASSERT_EQ(m_vecLayers.size(), 3u);
    EXPECT_EQ(m_vecLayers[0].GetName(), StringC(L"STRA\u00DFE"));
    EXPECT_EQ(m_vecLayers[1].GetName(), StringC(L"BR\u00DCCKE"));
    EXPECT_EQ(m_vecLayers[2].GetName(), StringC(L"K\u00D6LN"));
    EXPECT_EQ(m_vecLayers[0].AlignmentCollection.size(), 1u);
}

TEST_F(DxfParserTest, AMalformedFileOffersNothingAndCancellingKeepsWhatWasRead)
{
    std::string strBroken = RoadDrawing(1.0, "\n");
    // Puts an x in front of the first bulge, that of the ROAD polyline, so the value is no longer
    // a number. Plain line feeds are used so that the search for the EOF pair in the next
    // statement matches.
    strBroken.replace(strBroken.find("0.414"), 0, "x");
    EXPECT_THROW(Parse(strBroken.substr(0, strBroken.find("  0\nEOF"))), CNV::ErrorC);
    EXPECT_NE(m_strError.find("road.dxf:"), std::string::npos) << m_strError;
    // The error was expected; left in place, it would fail the check in TearDown.
    m_strError.clear();
    EXPECT_TRUE(m_vecAlignments.empty());
    // The layer table stands before the bad number, so this shows that layers already read are not
    // handed over when the parse fails.
    EXPECT_TRUE(m_vecLayers.empty());

    DXF::DxfParserC oParser;
    TestSupport::RecordingProgressC oProgress(40);
    oParser.SetFile(Write(RoadDrawing(), "road.dxf").c_str());
    oParser.SetData(&m_vecAlignments, &m_vecLayers);
    oParser.Parse(&m_oProperties, &oProgress);
    // The parser stops asking right after the answer that cancels it and returns without throwing.
    // By then it has read both layers but finished no polyline, which is why the maximum is 2.
    EXPECT_EQ(oProgress.m_nAsked, 41);
    EXPECT_EQ(m_vecLayers.size(), 2u);
    EXPECT_TRUE(m_vecAlignments.empty());
    EXPECT_EQ(oParser.GetMaximum(), 2);
    ASSERT_FALSE(oProgress.m_vecPercents.empty());
    EXPECT_GT(oProgress.m_vecPercents.back(), 0.0f);
}

TEST_F(DxfParserTest, ADrawingInMetresOrFeetBecomesARoadJobThroughItsVerticesAndRadius)
{
    // The files are read with a comma as the decimal separator of the process.
    ASSERT_TRUE(m_bCommaLocale);
    for (const double dUnit : {1.0, FOOT})
    {
        m_vecAlignments.clear();
        m_vecLayers.clear();
        // The same parser runs twice, and the names have to start at @Line_1 again because both
        // passes use the same table of points.
        Parse(RoadDrawing(dUnit), dUnit == 1.0 ? CNV::UD_Meter : CNV::UD_IntFoot);
        // Has to come before WriteAndImport, which takes the layers' centrelines and selection
        // through the parser.
        ChooseCentrelines();
        ASSERT_TRUE(WriteAndImport(m_oParser, m_oProperties)) << dUnit;
        const auto mapLines = Stringlines();
        ASSERT_EQ(mapLines.size(), 2u);
        const double dArc = 50.0 * std::numbers::pi;
        struct PointS
        {
            const char* pszLine;
            double dChainage, dEast, dNorth, dHeight;
        };
        // Sine and cosine of 45 degrees. Halfway round the arc of radius 100 about (1100, 2100)
        // the line stands at 1100 + 70.71 east and 2100 - 70.71 north, and its height is 102,
        // midway between 101 and 103.
        const double r45 = std::sqrt(0.5);
        const PointS aPoints[] = {
            {"@Line_1", 0, 1000, 2000, 100},
            {"@Line_1", 100, 1100, 2000, 101},
            {"@Line_1", 100 + dArc / 2, 1100 + 100 * r45, 2100 - 100 * r45, 102},
            {"@Line_1", 100 + dArc, 1200, 2100, 103},
            {"@Line_1", 200 + dArc, 1200, 2200, 104},
            {"@Line_2", 100, 1100, 1990, 99},
            {"@Line_2", 100 + 55 * std::numbers::pi / 2, 1100 + 110 * r45, 2100 - 110 * r45, 99},
            {"@Line_2", 200 + 55 * std::numbers::pi, 1210, 2200, 99},
        };
        for (const PointS& oPoint : aPoints)
        {
            // Checked first because at() throws for a missing name.
            ASSERT_EQ(mapLines.count(oPoint.pszLine), 1u) << oPoint.pszLine;
            const GMP::Point3DC oAt = At(*mapLines.at(oPoint.pszLine), oPoint.dChainage);
            EXPECT_NEAR(oAt.GetX(), oPoint.dEast, 1e-4) << oPoint.pszLine << " " << oPoint.dChainage;
            EXPECT_NEAR(oAt.GetY(), oPoint.dNorth, 1e-4) << oPoint.pszLine << " " << oPoint.dChainage;
            EXPECT_NEAR(oAt.GetZ(), oPoint.dHeight, 1e-4) << oPoint.pszLine << " " << oPoint.dChainage;
        }
        m_vecLayers.clear();
    }
}
} // namespace

// A 3D polyline of more vertices than one profile piece holds (cut every 23) is imported
// whole: the pieces meet at the cut points, which the job gets once.
TEST_F(DxfParserTest, ALongPolylineWithHeightsBecomesARoadJob)
{
    DxfPairs vecEntities = {{0, "POLYLINE"}, {8, "ROAD"}, {66, "1"}, {10, "0"}, {20, "0"}, {30, "0"}, {70, "8"}};
    for (int i = 0; i < 60; ++i)
    {
        // Vertices stand 5 m apart and rise 0.05 each, so at any chainage x is 1000 plus the
        // chainage and the height is 100 plus a hundredth of it. The last of the 60 vertices is at
        // 295.
        vecEntities.insert(vecEntities.end(), {{0, "VERTEX"}, {8, "ROAD"}, {10, CText(1000.0 + i * 5.0)}, {20, "2000.0"},
                                               {30, CText(100.0 + i * 0.05)}, {70, "32"}});
    }
    vecEntities.insert(vecEntities.end(), {{0, "SEQEND"}, {8, "ROAD"}});
    Parse(TestSupport::DxfText(InEntities(vecEntities)));
    ChooseCentrelines();
    ASSERT_TRUE(WriteAndImport(m_oParser, m_oProperties));
    const auto mapLines = Stringlines();
    ASSERT_EQ(mapLines.count("@Line_1"), 1u);
    // With 23 vertices to a cut, 115 (23 * 5) and 230 (46 * 5) fall on multiples of the cut
    // length. 110 and 117.5 lie just beside the first of them, 57.5 lies between two vertices, and
    // 0 and 295 are the ends.
    for (double dChainage : {0.0, 57.5, 110.0, 115.0, 117.5, 230.0, 295.0})
    {
        const GMP::Point3DC oAt = At(*mapLines.at("@Line_1"), dChainage);
        EXPECT_NEAR(oAt.GetX(), 1000.0 + dChainage, 1e-6) << dChainage;
        EXPECT_NEAR(oAt.GetZ(), 100.0 + dChainage * 0.01, 1e-6) << dChainage;
    }
}
