// The plan read into PI rows: curve sets recognised from pairs and triples of tangent
// elements, single elements, kinks, partial transitions, short elements passed over, a set
// the reader cannot read, and a list built from rows that reads back as the same rows.
#include "PIFixture.h"

#include "GMP/UndefinedValue.h"
#include "MAT/Intersection.h"

namespace AlidorTest
{
namespace
{
using CVE::PIRowDataC;
// Stands for the radius at the end of a transition that meets a straight.
constexpr double NONE = GMP::UNDEFINED_DOUBLE;

// Elements appended one after the other, each starting where the last ended and in its
// direction (direction angles, counter-clockwise from east).
class ChainC
{
public:
    explicit ChainC(GTK::GtkReference2DC& oPlan) : m_oPlan(oPlan) {}
    ChainC& Line(double dLength)
    {
        GMP::LineC oLine;
        // Create returns 0 on success. A failure is recorded here, but the chain carries on.
        EXPECT_EQ(0, oLine.Create(m_oEnd, m_dDirection, dLength));
        return Append(oLine);
    }
    ChainC& Arc(double dRadius, double dLength, bool bClockwise)
    {
        GMP::CircularArcC oArc;
        EXPECT_EQ(0, oArc.Create(m_oEnd, m_dDirection, dRadius, dLength, bClockwise));
        return Append(oArc);
    }
    // dFrom and dTo are the radii at the start and at the end. The caller passes a temporary of
    // the curve kind it wants, so one method serves clothoid, cubic parabola and Bloss curve.
    ChainC& Transition(GMP::TransitionCurveC&& oTransition, double dFrom, double dTo, double dLength, bool bClockwise)
    {
        EXPECT_EQ(0, oTransition.Create(m_oEnd, m_dDirection, dFrom, dTo, dLength, bClockwise));
        return Append(oTransition);
    }
    ChainC& Clothoid(double dFrom, double dTo, double dLength, bool bClockwise)
    {
        return Transition(GMP::ClothoidC(), dFrom, dTo, dLength, bClockwise);
    }
    // Adds no element. The next one starts at the same point in the turned direction, which leaves
    // a kink; the angle is in radians and a positive one turns left.
    ChainC& Turn(double dAngle)
    {
        m_dDirection += dAngle;
        return *this;
    }
    // The last element's end moved by a centimetre: its values no longer agree with its ends.
    ChainC& SpoilLastEnd()
    {
        // Needs at least one element, as the count is unsigned and 0 - 1 would wrap. m_oEnd is
        // left alone, so the next element still starts at the unspoiled end, a centimetre from the
        // one stored here.
        GMP::SegmentC* poLast = m_oPlan.GetSegment(m_oPlan.GetSegmentCount() - 1U);
        poLast->SetToPoint(GMP::Point3DC(poLast->GetToPoint().GetX() + 0.01, poLast->GetToPoint().GetY()));
        return *this;
    }

private:
    ChainC& Append(const GMP::SegmentC& oElement)
    {
        EXPECT_EQ(0, m_oPlan.AppendSegment(&oElement));
        // End and direction come from the element itself, so the following one joins it without a
        // gap or a kink, unless Turn is called in between.
        m_oEnd = oElement.GetToPoint();
        m_dDirection = oElement.GetToDir();
        return *this;
    }

    GTK::GtkReference2DC& m_oPlan;
    GMP::Point3DC m_oEnd{1000.0, 2000.0};
    // ASetHeadingAnyWayLiesAtThePIItsStraightsMeetAt subtracts this 0.3 to reach the heading it
    // wants, so the two values must change together.
    double m_dDirection = 0.3;
};

class PIReadTest : public PIListTest
{
protected:
    // A new chain begins at the fixed start point and does not continue what the plan holds, so
    // tests that build several plans clear the copy first.
    ChainC Chain() { return ChainC(*m_oModel.m_pAlignmentCopy); }
    // The list read here stays in m_poList, so a test can look at its rows and at IsIncomplete
    // after the call. Each call replaces the previous list.
    std::vector<CVE::PIElementTypeE> ReadTypes()
    {
        const CVE::PIListIteratorC& oList = OpenList();
        std::vector<CVE::PIElementTypeE> vecTypes;
        for (unsigned short i = 0; i < oList.GetItemCount(); ++i)
        {
            vecTypes.push_back(oList.GetPIRowAt(i)->m_eType);
        }
        return vecTypes;
    }
};

using enum CVE::PIElementTypeE;

// A plan that is read through gives a row for its start, one for each curve set, single curve or
// kink, and one for its end. A straight gives no row of its own, so a lone line reads as two plain
// rows and two collinear lines read the same way.
TEST_F(PIReadTest, EveryPairAndTripleReadsAsItsCurveSetOrAsSingleElements)
{
    struct CaseS
    {
        const char* pszName;
        void (*pfnBuild)(ChainC&);
        std::vector<CVE::PIElementTypeE> vecTypes;
    };
    // The cases mark where a set ends. Radii 300 and 300.0002 are too far apart for a triple, so
    // clothoid and arc form a pair and the exit clothoid stands alone. Opposite turns or different
    // transition kinds also keep neighbours apart, and two arcs of equal radius are not merged.
    const CaseS aCases[] = {
        {"straight", [](ChainC& o) { o.Line(50.0); }, {PIE_None, PIE_None}},
        {"kink", [](ChainC& o) { o.Line(50.0).Turn(0.1).Line(50.0); }, {PIE_None, PIE_None, PIE_None}},
        {"collinear", [](ChainC& o) { o.Line(50.0).Line(50.0); }, {PIE_None, PIE_None}},
        {"arc", [](ChainC& o) { o.Line(50.0).Arc(200.0, 60.0, true).Line(50.0); }, {PIE_None, PIE_Curve, PIE_None}},
        {"clothoid-arc-clothoid",
         [](ChainC& o) { o.Line(50.0).Clothoid(NONE, 300.0, 60.0, true).Arc(300.0, 80.0, true).Clothoid(300.0, NONE, 40.0, true).Line(50.0); },
         {PIE_None, PIE_ClothoidCurveClothoid, PIE_None}},
        {"exit radius 0.0002 off",
         [](ChainC& o) { o.Line(50.0).Clothoid(NONE, 300.0, 60.0, true).Arc(300.0, 80.0, true).Clothoid(300.0002, NONE, 40.0, true).Line(50.0); },
         {PIE_None, PIE_ClothoidCurve, PIE_Clothoid, PIE_None}},
        {"clothoid and arc at the end",
         [](ChainC& o) { o.Line(50.0).Clothoid(NONE, 300.0, 60.0, false).Arc(300.0, 80.0, false); },
         {PIE_None, PIE_ClothoidCurve, PIE_None}},
        {"arc and clothoid", [](ChainC& o) { o.Arc(300.0, 80.0, false).Clothoid(300.0, NONE, 60.0, false).Line(20.0); },
         {PIE_None, PIE_CurveClothoid, PIE_None}},
        {"two clothoids", [](ChainC& o) { o.Clothoid(NONE, 300.0, 60.0, true).Clothoid(300.0, NONE, 50.0, true); },
         {PIE_None, PIE_ClothoidClothoid, PIE_None}},
        {"two equal arcs", [](ChainC& o) { o.Arc(300.0, 80.0, false).Arc(300.0, 80.0, false); },
         {PIE_None, PIE_Curve, PIE_Curve, PIE_None}},
        {"clothoid into an arc turning back",
         [](ChainC& o) { o.Clothoid(NONE, 300.0, 60.0, true).Arc(300.0, 80.0, false).Line(10.0); },
         {PIE_None, PIE_Clothoid, PIE_Curve, PIE_None}},
        {"arc and cubic parabola",
         [](ChainC& o) { o.Arc(300.0, 80.0, true).Transition(GMP::Parabola3C(), 300.0, NONE, 60.0, true); },
         {PIE_None, PIE_CurveParabola3, PIE_None}},
        {"cubic parabola and arc",
         [](ChainC& o) { o.Transition(GMP::Parabola3C(), NONE, 300.0, 60.0, true).Arc(300.0, 80.0, true); },
         {PIE_None, PIE_Parabola3Curve, PIE_None}},
        {"two bloss curves",
         [](ChainC& o) { o.Transition(GMP::BlossC(), NONE, 300.0, 60.0, true).Transition(GMP::BlossC(), 300.0, NONE, 60.0, true); },
         {PIE_None, PIE_BlossBloss, PIE_None}},
        {"arc and bloss", [](ChainC& o) { o.Arc(300.0, 80.0, true).Transition(GMP::BlossC(), 300.0, NONE, 60.0, true); },
         {PIE_None, PIE_CurveBloss, PIE_None}},
        {"kinds never mix",
         [](ChainC& o) { o.Clothoid(NONE, 300.0, 60.0, true).Transition(GMP::Parabola3C(), 300.0, NONE, 60.0, true); },
         {PIE_None, PIE_Clothoid, PIE_Parabola3, PIE_None}},
        {"short element passed over", [](ChainC& o) { o.Line(50.0).Line(0.0005).Turn(0.1).Line(50.0); },
         {PIE_None, PIE_None, PIE_None}},
    };
    for (const CaseS& oCase : aCases)
    {
        m_oModel.m_pAlignmentCopy->Clear();
        ChainC oChain = Chain();
        oCase.pfnBuild(oChain);
        // ReadTypes has to run before IsIncomplete is asked, since it opens the list that m_poList
        // then holds.
        EXPECT_EQ(oCase.vecTypes, ReadTypes()) << oCase.pszName;
        EXPECT_FALSE(m_poList->IsIncomplete()) << oCase.pszName;
    }
    m_oModel.m_pAlignmentCopy->Clear();
    // An empty plan gives no rows at all, not even the two for its ends.
    EXPECT_TRUE(ReadTypes().empty());
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

TEST_F(PIReadTest, RowsCarryTheirChainageElementAndThePIOfTheirSet)
{
    // Set before the list is opened, because the chainages are worked out while the plan is read.
    m_oModel.m_dHzStartChainage = 1000.0;
    // These are elements 0 to 5: line, clothoid, arc, clothoid, the 0.0005 line that is passed
    // over, and the last line behind the kink.
    Chain().Line(50.0).Clothoid(NONE, 300.0, 60.0, true).Arc(300.0, 80.0, true).Clothoid(300.0, NONE, 40.0, true)
        .Line(0.0005).Turn(-0.2).Line(30.0);
    const CVE::PIListIteratorC& oList = OpenList();
    ASSERT_EQ(4, oList.GetItemCount());
    const PIRowDataC& oSet = *oList.GetPIRowAt(1);
    EXPECT_EQ(PIE_ClothoidCurveClothoid, oSet.m_eType);
    EXPECT_EQ(1, oSet.m_nElementIndex);
    // The chainage is that of the set's first element, 1000 + 50, and not of the PI, although the
    // coordinates in the same row are those of the PI.
    EXPECT_DOUBLE_EQ(1050.0, oSet.m_dChainage);
    EXPECT_EQ(StringC(L"1+050.000"), oSet.m_strStation);
    EXPECT_DOUBLE_EQ(300.0, oSet.m_dRadius);
    EXPECT_DOUBLE_EQ(60.0, oSet.m_dLengthIn);
    EXPECT_DOUBLE_EQ(40.0, oSet.m_dLengthOut);
    // The clothoid parameter is the root of radius times length, here 300 * 60 = 18000, so about
    // 134.164.
    EXPECT_NEAR(std::sqrt(18000.0), oSet.m_dParamIn, 1e-9);
    // The PI: the straight before the set and the one after it (ahead of the skipped element) meet there.
    const GMP::SegmentC& oBefore = *Plan().GetSegment(0);
    const GMP::SegmentC& oAfter = *Plan().GetSegment(4);
    GMP::Point2DC oPI;
    ASSERT_TRUE(MAT::IntersectDirections(oBefore.GetStartPoint().Get2D(), oBefore.GetStartDirection(),
                                         oAfter.GetEndPoint().Get2D(), oAfter.GetEndDirection(), oPI));
    EXPECT_NEAR(oPI.GetX(), oSet.m_dEasting, 1e-6);
    EXPECT_NEAR(oPI.GetY(), oSet.m_dNorthing, 1e-6);
    // The kink after the skipped element, and the end, advanced by the set but not by it.
    EXPECT_EQ(PIE_None, oList.GetPIRowAt(2)->m_eType);
    EXPECT_EQ(5, oList.GetPIRowAt(2)->m_nElementIndex);
    // The set adds 60 + 80 + 40 to 1050, which gives 1230. The 0.0005 of the skipped line would
    // show at this tolerance if it were counted.
    EXPECT_NEAR(1230.0, oList.GetPIRowAt(2)->m_dChainage, 1e-9);
    EXPECT_NEAR(1260.0, oList.GetPIRowAt(3)->m_dChainage, 1e-9);
    // The end row has no element starting at it, so it carries the index of the last element, the
    // same as the kink before it.
    EXPECT_EQ(5, oList.GetPIRowAt(3)->m_nElementIndex);
}

// The directions each element is read with serve its pairs and its set alike: a set read
// heading any way, across north and east where the azimuths wrap, turning either way, lies
// at the PI its straights meet at.
TEST_F(PIReadTest, ASetHeadingAnyWayLiesAtThePIItsStraightsMeetAt)
{
    // Two headings stop 1e-9 short of north and of east. The set turns by 55/500 + 70/250 + 35/500
    // = 0.46, so a left turn from there carries the directions across the axis, as does a right
    // turn from heading 0.
    for (const double dHeading : {0.0, 0.5 * std::numbers::pi - 1e-9, 2.0, std::numbers::pi, 4.4,
                                  2.0 * std::numbers::pi - 1e-9})
    {
        for (const bool bClockwise : {true, false})
        {
            m_oModel.m_pAlignmentCopy->Clear();
            Chain().Turn(dHeading - 0.3).Line(50.0).Clothoid(NONE, 250.0, 55.0, bClockwise)
                .Arc(250.0, 70.0, bClockwise).Clothoid(250.0, NONE, 35.0, bClockwise).Line(40.0);
            // Asserted, not just expected, because rows 1 and 2 are taken from the list below and
            // must exist.
            ASSERT_EQ((std::vector<CVE::PIElementTypeE>{PIE_None, PIE_ClothoidCurveClothoid, PIE_None}), ReadTypes())
                << dHeading << " " << bClockwise;
            const PIRowDataC& oSet = *m_poList->GetPIRowAt(1);
            // Compared exactly and without a tolerance: the reader has to hand on the elements'
            // own radius and lengths unchanged.
            EXPECT_EQ(250.0, oSet.m_dRadius);
            EXPECT_EQ(55.0, oSet.m_dLengthIn);
            EXPECT_EQ(35.0, oSet.m_dLengthOut);
            const GMP::SegmentC& oBefore = *Plan().GetSegment(0);
            const GMP::SegmentC& oAfter = *Plan().GetSegment(4);
            GMP::Point2DC oPI;
            // The PI is worked out from the outer ends of the two straights, independently of the
            // set's own lengths and radius.
            ASSERT_TRUE(MAT::IntersectDirections(oBefore.GetStartPoint().Get2D(), oBefore.GetStartDirection(),
                                                 oAfter.GetEndPoint().Get2D(), oAfter.GetEndDirection(), oPI));
            EXPECT_NEAR(oPI.GetX(), oSet.m_dEasting, 1e-6) << dHeading << " " << bClockwise;
            EXPECT_NEAR(oPI.GetY(), oSet.m_dNorthing, 1e-6) << dHeading << " " << bClockwise;
            EXPECT_NEAR(oAfter.GetEndPoint().GetX(), m_poList->GetPIRowAt(2)->m_dEasting, 1e-9);
        }
    }
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

TEST_F(PIReadTest, APartialClothoidBetweenTwoArcsKeepsBothRadii)
{
    // The radii agree at both joints and all three elements turn left, yet no set is formed: a
    // clothoid that is curved at both ends stays a single element between its arcs.
    Chain().Arc(400.0, 50.0, false).Clothoid(400.0, 250.0, 45.0, false).Arc(250.0, 40.0, false);
    ASSERT_EQ((std::vector<CVE::PIElementTypeE>{PIE_None, PIE_Curve, PIE_Clothoid, PIE_Curve, PIE_None}), ReadTypes());
    const PIRowDataC& oPartial = *m_poList->GetPIRowAt(2);
    EXPECT_TRUE(oPartial.m_bPartial);
    EXPECT_TRUE(oPartial.m_bEntry);
    EXPECT_DOUBLE_EQ(400.0, oPartial.m_dStartRadius);
    EXPECT_DOUBLE_EQ(250.0, oPartial.m_dEndRadius);
    EXPECT_DOUBLE_EQ(45.0, oPartial.m_dLengthIn);
    // A partial clothoid has two radii, kept in the start and end fields. The single radius and
    // the parameter stay at zero, so code that uses them must look at m_bPartial first.
    EXPECT_EQ(0.0, oPartial.m_dRadius);
    EXPECT_EQ(0.0, oPartial.m_dParamIn);
}

// Long clothoids that the empirical series misplaces by millimetres are still one set.
TEST_F(PIReadTest, ALongClothoidSetReadsAsOneRow)
{
    // Each clothoid turns by 150/400 = 0.375, against 60/600 = 0.1 for the entry clothoids of
    // radius 300 in the table above, so a shortened series is much further off here.
    Chain().Line(50.0).Clothoid(NONE, 200.0, 150.0, true).Arc(200.0, 60.0, true).Clothoid(200.0, NONE, 150.0, true)
        .Line(50.0);
    EXPECT_EQ((std::vector<CVE::PIElementTypeE>{PIE_None, PIE_ClothoidCurveClothoid, PIE_None}), ReadTypes());
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

// A set whose values disagree with its ends stops the reading: the list says it is
// incomplete instead of passing for the whole plan.
TEST_F(PIReadTest, ASetTheReaderRefusesMarksTheListIncomplete)
{
    // The clothoid's stored end is off by 0.01 while the arc starts at the true end, so the set
    // fails when its values are checked against its points.
    Chain().Line(50.0).Clothoid(NONE, 300.0, 60.0, true).SpoilLastEnd().Arc(300.0, 80.0, true).Line(50.0);
    // The start row was already in the list when the reading stopped. Nothing follows it, not even
    // a row for the end of the plan.
    EXPECT_EQ((std::vector<CVE::PIElementTypeE>{PIE_None}), ReadTypes());
    EXPECT_TRUE(m_poList->IsIncomplete());
    EXPECT_EQ(2u, UTL::GetAssertionCount());
}

// A list built from rows reads back as the same rows: the builder and the reader share the
// tangent lengths of the clothoid-arc-clothoid set.
TEST_F(PIReadTest, ABuiltListReadsBackAsTheSameRows)
{
    // The legs must leave room for the tangents at both ends. The plain curve turns by 53.13
    // degrees and takes 250 * tan(26.565) = 125, and the first set takes about 142, so the 600
    // between them is enough. The rows turn both right and left.
    CVE::PIListIteratorC& oList =
        ListOf({Row(0.0, 0.0), Row(0.0, 500.0, PIE_ClothoidCurveClothoid, 100.0, 80.0, 80.0),
                Row(600.0, 500.0, PIE_Curve, 250.0), Row(900.0, 900.0, PIE_CurveClothoid, 200.0, 0.0, 50.0),
                Row(900.0, 1400.0, PIE_ClothoidCurve, 150.0, 40.0), Row(1300.0, 1500.0)});
    CVE::PIListResultC oResult;
    ASSERT_EQ(CVE::PIListResultC::RES_Ok, oList.BuildAlignment(oResult).m_eResult);
    // The rows are copied before OpenList below, which destroys the list that oList refers to.
    std::vector<PIRowDataC> vecBuilt;
    for (unsigned short i = 0; i < oList.GetItemCount(); ++i)
    {
        vecBuilt.push_back(*oList.GetPIRowAt(i));
    }
    const CVE::PIListIteratorC& oRead = OpenList();
    // The loop indexes vecBuilt by the rows read, so a differing count has to end the test here.
    ASSERT_EQ(vecBuilt.size(), oRead.GetItemCount());
    for (unsigned short i = 0; i < oRead.GetItemCount(); ++i)
    {
        const PIRowDataC& oRow = *oRead.GetPIRowAt(i);
        const PIRowDataC& oWas = vecBuilt[i];
        EXPECT_EQ(oWas.m_eType, oRow.m_eType) << i;
        EXPECT_NEAR(oWas.m_dEasting, oRow.m_dEasting, 1e-4) << i;
        EXPECT_NEAR(oWas.m_dNorthing, oRow.m_dNorthing, 1e-4) << i;
        EXPECT_NEAR(oWas.m_dRadius, oRow.m_dRadius, 1e-4) << i;
        EXPECT_NEAR(oWas.m_dLengthIn, oRow.m_dLengthIn, 1e-4) << i;
        EXPECT_NEAR(oWas.m_dLengthOut, oRow.m_dLengthOut, 1e-4) << i;
    }
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}
} // namespace
} // namespace AlidorTest
