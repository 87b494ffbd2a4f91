// The vertical elements rebuilt from the points and curves of a profile as they arrive.
#include "AlidorTestSupport.h"
#include "GMP/Parabola2C.h"

namespace AlidorTest
{
namespace
{
// Wraps the given profile points in a LandXML design with a single straight 2000 m long, so the
// profile elements that the tests read back after Load come from strPoints alone. strStart is the
// station at which the plan begins, and the profile points are given in those same stations.
std::string ProfileFile(const std::string& strPoints, const std::string& strStart = "0")
{
    return LandXml("<Alignments><Alignment name=\"A\" staStart=\"" + strStart +
                   "\"><CoordGeom><Line><Start>0 0</Start><End>0 2000</End></Line></CoordGeom><Profile><ProfAlign>" +
                   strPoints + "</ProfAlign></Profile></Alignment></Alignments>");
}
} // namespace

TEST_F(DesignFileTest, ProfileElementsAreBuiltWhenThePointAfterThemArrives)
{
    // With grades of +2 % and -2 % about station 200, a radius of 1000 gives tangents of 1000 *
    // 0.02 = 20 m. The arc runs from about 180 to 220 with straights either side, hence 8, 9, 8. A
    // curve needs the point after it for its second grade, so one at the end leaves even the
    // straight before it unbuilt, yet the file still loads.
    const struct
    {
        const char* pszWhat;
        std::string strPoints;
        std::string strStart;
        std::vector<int> vecTypes;
        double dFirstX;
    } aCases[] = {
        {"PVI PVI PVI", "<PVI>0 100</PVI><PVI>100 101</PVI><PVI>300 99</PVI>", "0", {8, 8}, 0.0},
        {"PVI Circ PVI", "<PVI>0 100</PVI><CircCurve radius=\"1000\">200 104</CircCurve><PVI>400 100</PVI>", "0",
         {8, 9, 8}, 0.0},
        {"Circ Circ", "<PVI>0 100</PVI><CircCurve radius=\"1000\">200 104</CircCurve>"
                      "<CircCurve radius=\"1000\">400 100</CircCurve><PVI>600 104</PVI>", "0", {8, 9, 8, 9, 8}, 0.0},
        {"a curve at the end builds nothing after the first point",
         "<PVI>0 100</PVI><CircCurve radius=\"1000\">200 104</CircCurve>", "0", {}, 0.0},
        {"stations from the alignment's start", "<PVI>1250 100</PVI><PVI>1400 101</PVI>", "1000", {8}, 250.0},
    };
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszWhat);
        WriteDesign("p.xml", ProfileFile(oCase.strPoints, oCase.strStart));
        ASSERT_TRUE(Load("p.xml"));
        const GTK::GtkReference2DC& oVertical = *m_oModel.m_pCenterLine->GetVerticalAlignment();
        std::vector<int> vecTypes;
        for (std::uint32_t i = 0; i < oVertical.GetSegmentCount(); ++i)
            vecTypes.push_back(oVertical.GetSegment(i)->GetGeometryType());
        EXPECT_EQ(oCase.vecTypes, vecTypes);
        if (!vecTypes.empty())
        {
            // Elements count from the plan's start, not in stations: 1250 - 1000 = 250.
            EXPECT_DOUBLE_EQ(oCase.dFirstX, oVertical.GetSegment(0)->GetStartPoint().GetX());
        }
    }
}

TEST_F(DesignFileTest, AnUnsymmetricalParabolaMeetsBelowItsPointOnTheChordOfItsHalves)
{
    WriteDesign("u.xml", ProfileFile("<PVI>0 100</PVI><UnsymParaCurve lengthIn=\"100\" lengthOut=\"60\">500 110"
                                     "</UnsymParaCurve><PVI>1000 100</PVI>"));
    ASSERT_TRUE(Load("u.xml"));
    const GTK::GtkReference2DC& oVertical = *m_oModel.m_pCenterLine->GetVerticalAlignment();
    ASSERT_EQ(4U, oVertical.GetSegmentCount());
    const GMP::SegmentC& oFirst = *oVertical.GetSegment(1);
    const GMP::SegmentC& oSecond = *oVertical.GetSegment(2);
    // The lengths are laid off from the point at 500: 500 - 100 = 400 and 500 + 60 = 560. With the
    // straights before and after, that makes four elements.
    EXPECT_DOUBLE_EQ(400.0, oFirst.GetStartPoint().GetX());
    EXPECT_DOUBLE_EQ(500.0, oFirst.GetEndPoint().GetX());
    EXPECT_DOUBLE_EQ(560.0, oSecond.GetEndPoint().GetX());
    // The tangent points at 450 (109) and 530 (109.4): the halves meet at 500 on their chord.
    EXPECT_NEAR(109.25, oFirst.GetEndPoint().GetY(), 1e-9);
    // Both halves must give the same height, or the profile would have a step: 109 + 0.4 * 50 / 80
    // = 109.25.
    EXPECT_NEAR(109.25, oSecond.GetStartPoint().GetY(), 1e-9);
}

// Each curve needs more tangent than the 200 m to its neighbours: the arc 100000 * 0.02 = 2000 m,
// the parabola 900 / 2 = 450 m. Loading fails with exactly one message, whose number depends on
// the kind of curve.
TEST_F(DesignFileTest, ACurveThatCannotBeBuiltBetweenItsPointsIsItsElementsError)
{
    for (const auto& [strCurve, lMessage] :
         {std::pair(std::string("<CircCurve radius=\"100000\">200 104</CircCurve>"), 6173L),
          std::pair(std::string("<ParaCurve length=\"900\">200 104</ParaCurve>"), 6178L)})
    {
        m_vecMessages.clear();
        WriteDesign("c.xml", ProfileFile("<PVI>0 100</PVI>" + strCurve + "<PVI>400 100</PVI>"));
        EXPECT_FALSE(Load("c.xml"));
        EXPECT_EQ(std::vector<long>{lMessage}, m_vecMessages);
    }
}
} // namespace AlidorTest
