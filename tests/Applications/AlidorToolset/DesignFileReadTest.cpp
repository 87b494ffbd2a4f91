// Design files as other programs write them, read by the editor's manager.
#include "AlidorTestSupport.h"
#include "GMP/CircularArcC.h"
#include "GMP/TransitionCurveC.h"
#include <cmath>

namespace AlidorTest
{
namespace
{
// Points are given as northing, then easting. The line runs 100 north, and the curve turns right
// through a quarter circle around a centre 100 to the east: 100 + 157.08 = 257.08, the length
// stated on the alignment. The curve has no station of its own.
const std::string STRAIGHT_AND_ARC =
    "<Units><Metric linearUnit=\"meter\"/></Units>"
    "<Project name=\"Bypass\"/>"
    "<Alignments name=\"Set\"><Alignment name=\"Main\" length=\"257.08\" staStart=\"1000\"><CoordGeom>"
    "<Line staStart=\"1000\"><Start>5000 1000</Start><End>5100 1000</End></Line>"
    "<Curve rot=\"cw\" radius=\"100\"><Start>5100 1000</Start><Center>5100 1100</Center><End>5200 1100</End></Curve>"
    "</CoordGeom></Alignment></Alignments>";
} // namespace

TEST_F(DesignFileTest, AForeignDesignIsReadIntoTheModel)
{
    WriteDesign("a.xml", LandXml(STRAIGHT_AND_ARC));
    ASSERT_TRUE(Load("a.xml"));
    ASSERT_TRUE(m_oModel.m_pCenterLine);
    ASSERT_EQ(2U, m_oModel.m_pCenterLine->GetSegmentCount());
    EXPECT_DOUBLE_EQ(1000.0, m_oModel.m_dHzStartChainage);
    const GMP::SegmentC* pArc = m_oModel.m_pCenterLine->GetSegment(1);
    EXPECT_EQ(GMP::GeometryBaseC::GT_CircularArcSegment, pArc->GetGeometryType());
    // X is the easting and Y the northing, so the pair "5200 1100" from the file arrives swapped.
    EXPECT_NEAR(1100.0, pArc->GetEndPoint().GetX(), 1e-6);
    EXPECT_NEAR(5200.0, pArc->GetEndPoint().GetY(), 1e-6);
    // A quarter of a circle with radius 100 is 2 * pi * 100 / 4 = 50 * pi long.
    EXPECT_NEAR(100.0 + M_PI * 50.0, m_oModel.m_pCenterLine->GetLength(), 1e-6);
    // The name comes from the Alignment element, not from the Alignments element around it, which
    // is called "Set".
    EXPECT_EQ(StringC(L"Main"), m_pManager->GetAlignmentsName());
    EXPECT_EQ(StringC(L"Bypass"), m_pManager->GetProjectName());
    EXPECT_TRUE(m_vecMessages.empty());
    EXPECT_EQ(0UL, UTL::GetAssertionCount());
}
} // namespace AlidorTest
