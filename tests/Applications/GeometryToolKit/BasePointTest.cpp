// Base points of measured positions relative to the current design point's element.
#include "GtkTestSupport.h"

#include "GTK_BasePointCalculator.h"
#include "GTK_DesignPointsManager.h"

using namespace GtkTest;

namespace
{
constexpr std::uint32_t ALL_TYPES = 0xFFFFFFFF;

// Counts the type changes the manager announces.
class TypeChangeCounterC : public OBS::CommandC
{
public:
    // The comparison adds 1 for event 5102 and 0 for any other event, so other announcements leave
    // the count alone.
    void Execute(long lEventId, long) override { m_nChanges += lEventId == 5102; }
    int m_nChanges = 0;
};

// West 0 to 100 north, then a kink to the north-east.
std::unique_ptr<GTK::GtkReference2DC> KinkedLine()
{
    // The second line is 50 * sqrt(2) = 70.71 long, so the reference ends at chainage 170.71.
    auto poReference = std::make_unique<GTK::GtkReference2DC>(GTK::RT_Line2D, false);
    const GMP::LineC oA = Line(0.0, 0.0, 0.0, 100.0);
    const GMP::LineC oB = Line(0.0, 100.0, 50.0, 150.0);
    Append(*poReference, {&oA, &oB});
    return poReference;
}

// Start has to run before Measure, because the manager does not exist until then. Each Measure
// overwrites the foot, chainage and offset of the one before.
class BasePointTest : public ::testing::Test
{
protected:
    void Start(GTK::GtkReferenceGeometryC* poReference, double dChainage)
    {
        m_poManager = std::make_unique<GTK::GtkDesignPointsManagerC>(poReference, 0.0, 1.0, ALL_TYPES, 0, false, 1.0,
                                                                     1.0, false);
        m_poManager->GoToChainage(dChainage, true);
        // Attached only after GoToChainage, so type changes caused by the initial positioning are
        // not counted and each test starts from 0.
        m_poManager->GetSubject().Attach(&m_oCounter);
    }
    void TearDown() override
    {
        // The counter is declared after the manager and is therefore destroyed first. Detaching
        // here keeps the manager's subject from holding a pointer to a counter that is gone.
        if (m_poManager)
        {
            m_poManager->GetSubject().Detach(&m_oCounter);
        }
    }
    GTK::ResultT Measure(double dX, double dY)
    {
        return m_poManager->ComputeBasePoint(GMP::Point3DC(dX, dY), m_oFoot, m_dChainage, m_dOffset, 0.0);
    }

    std::unique_ptr<GTK::GtkDesignPointsManagerC> m_poManager;
    TypeChangeCounterC m_oCounter;
    GMP::Point3DC m_oFoot;
    double m_dChainage = 0.0;
    double m_dOffset = 0.0;
};

TEST_F(BasePointTest, OnALineAndOnItsProlongationAtAKink)
{
    auto poReference = KinkedLine();
    Start(poReference.get(), 50.0);
    ASSERT_EQ(GTK::DPT_OnLine, m_poManager->GetCurrentPoint().m_eType);
    struct CaseS
    {
        double dX, dY;
        std::uint32_t eBase;
        double dChainage, dOffset;
        bool bLine;
        // A running total since Start, not the number of changes in this row.
        int nChanges;
    };
    // The order of the rows matters, because each one starts from the type the row before left
    // behind. The first stays on the line and announces nothing; each of the others switches
    // between line and prolongation and adds one change, giving 1, 2 and 3.
    const CaseS aCases[] = {
        {2.0, 50.0, GTK::DPT_OnLine, 50.0, 2.0, false, 0},
        // Beyond the kink the line goes on straight.
        {1.0, 120.0, GTK::DPT_OnLineExtension, 120.0, 1.0, true, 1},
        {-1.0, 60.0, GTK::DPT_OnLine, 60.0, -1.0, false, 2},
        // Before the start.
        {0.5, -3.0, GTK::DPT_OnLineExtension, -3.0, 0.5, true, 3},
    };
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(std::to_string(oCase.dX) + " " + std::to_string(oCase.dY));
        ASSERT_EQ(GTK::RES_OK, Measure(oCase.dX, oCase.dY));
        EXPECT_EQ(oCase.eBase, m_poManager->GetBasePoint().m_eType);
        // Unlike at the start, the end or an arc joint, the current point takes over the type of
        // the base point here, and that is what raises the change event.
        EXPECT_EQ(oCase.eBase, m_poManager->GetCurrentPoint().m_eType);
        EXPECT_NEAR(oCase.dChainage, m_dChainage, 1e-9);
        EXPECT_NEAR(oCase.dOffset, m_dOffset, 1e-9);
        GMP::LineC oLine;
        EXPECT_EQ(oCase.bLine, m_poManager->GetBasePointExtensionLine(oLine));
        EXPECT_EQ(oCase.nChanges, m_oCounter.m_nChanges);
    }
    // 3 before the start the prolongation runs 4 back from the element's start.
    GMP::LineC oLine;
    // This still reads the result of the last row, (0.5, -3), so no other measurement may come
    // between the loop and these checks.
    ASSERT_TRUE(m_poManager->GetBasePointExtensionLine(oLine));
    ExpectPoint(0.0, 0.0, oLine.GetFromPoint(), 1e-9);
    ExpectPoint(0.0, -4.0, oLine.GetToPoint(), 1e-9);
    // Exactly at the start already counts as outside: a prolongation of 1.0001.
    ASSERT_EQ(GTK::RES_OK, Measure(0.5, 0.0));
    EXPECT_EQ(GTK::DPT_OnLineExtension, m_poManager->GetBasePoint().m_eType);
    ASSERT_TRUE(m_poManager->GetBasePointExtensionLine(oLine));
    EXPECT_NEAR(1.0001, oLine.GetLength(), 1e-12);
}

TEST_F(BasePointTest, TheRadiusPointMeasuresOnTheTangentAtTheArcsStart)
{
    auto poReference = LineArcLine(0.0);
    Start(poReference.get(), 100.0);
    // Chainage 100 is the arc's start, where GoToChainage settles on another point type, so the
    // radius point is picked from the key points and made current by hand.
    for (const GTK::DesignPointC* poPoint : m_poManager->GetHzKeyPoints())
    {
        if (poPoint->m_eType == GTK::DPT_RP)
        {
            m_poManager->SetCurrentPoint(*poPoint);
        }
    }
    // Fails the test here if the loop found no radius point; otherwise the measurement below would
    // run from the point GoToChainage chose.
    ASSERT_EQ(GTK::DPT_RP, m_poManager->GetCurrentPoint().m_eType);
    // The tangent at the arc's start (0, 100) runs north. The foot of (3, 97) is (0, 97), which is
    // 3 before the arc, so the chainage is 100 - 3 = 97 and the offset 3 to the right.
    ASSERT_EQ(GTK::RES_OK, Measure(3.0, 97.0));
    EXPECT_NEAR(97.0, m_dChainage, 1e-9);
    EXPECT_NEAR(3.0, m_dOffset, 1e-9);
    GMP::LineC oLine;
    ASSERT_TRUE(m_poManager->GetBasePointExtensionLine(oLine));
    ExpectPoint(0.0, 97.0, oLine.GetFromPoint(), 1e-9);
    // The line starts at the foot and runs 1 past the arc's start, from 97 to 101.
    ExpectPoint(0.0, 101.0, oLine.GetToPoint(), 1e-9);
}

// The offset does not fit the first arc: its radius point still belongs to that arc, which
// starts at the start of the reference, not on the start extension.
TEST(RadiusPointTest, AFirstArcTheOffsetDoesNotFitKeepsItsStartChainage)
{
    auto poReference = std::make_unique<GTK::GtkReference2DC>(GTK::RT_Line2D, false);
    // A quarter arc to the right with radius 10 and length 10 * PI / 2, from (0, 0) heading north
    // to (10, 10) heading east, where the line follows on.
    const GMP::CircularArcC oArc = Arc(0.0, 0.0, 0.0, 10.0, 5.0 * PI, true);
    const GMP::LineC oEast = Line(10.0, 10.0, 60.0, 10.0);
    Append(*poReference, {&oArc, &oEast});
    // A start chainage other than 0 shows whether the radius point takes its chainage from the
    // reference.
    poReference->SetStartChainage(1000.0);
    // An offset of 20 to the right goes past the centre of a right-hand arc of radius 10, so no
    // offset arc exists.
    GTK::GtkDesignPointsManagerC oManager(poReference.get(), 20.0, 1.0, ALL_TYPES, 0, false, 1.0, 1.0, false);
    ASSERT_EQ(GTK::DPT_BOPArcOffsetFail, oManager.GetHzKeyPoints().front()->m_eType);
    // The failed start comes first in the key points and the radius point directly after it, hence
    // index 1.
    const GTK::DesignPointC& oRadius = *oManager.GetHzKeyPoints()[1];
    ASSERT_EQ(GTK::DPT_RP, oRadius.m_eType);
    EXPECT_EQ(poReference->GetSegment(0), oRadius.m_poSegment);
    EXPECT_NEAR(1000.0, oRadius.m_dSegmentStartChainage, 1e-9);
    oManager.SetCurrentPoint(oRadius);
    GMP::Point3DC oFoot;
    double dChainage = 0.0, dOffset = 0.0;
    // The tangent at (0, 0) runs north, so (2, -3) has its foot 3 before the start: 1000 - 3 =
    // 997. The offset of 2 is taken from the reference itself, not from the line shifted by 20.
    ASSERT_EQ(GTK::RES_OK, oManager.ComputeBasePoint(GMP::Point3DC(2.0, -3.0), oFoot, dChainage, dOffset, 0.0));
    EXPECT_NEAR(997.0, dChainage, 1e-9);
    EXPECT_NEAR(2.0, dOffset, 1e-9);
}

TEST_F(BasePointTest, OnAnArcAndOnItsTangentBeyondAnOpenEnd)
{
    // An arc alone: both its ends are open.
    auto poReference = std::make_unique<GTK::GtkReference2DC>(GTK::RT_Line2D, false);
    const GMP::CircularArcC oArc = Arc(0.0, 0.0, 0.0, 50.0, 25.0 * PI, true);
    Append(*poReference, {&oArc});
    Start(poReference.get(), 10.0);
    ASSERT_EQ(GTK::DPT_OnArc, m_poManager->GetCurrentPoint().m_eType);
    // The point lies behind the start (0, 0), where the tangent runs north: 5 back gives chainage
    // -5, and 2 to the left gives offset -2.
    ASSERT_EQ(GTK::RES_OK, Measure(-2.0, -5.0));
    EXPECT_EQ(GTK::DPT_OnArcTangent, m_poManager->GetCurrentPoint().m_eType);
    EXPECT_NEAR(-5.0, m_dChainage, 1e-9);
    EXPECT_NEAR(-2.0, m_dOffset, 1e-9);
    EXPECT_EQ(1, m_oCounter.m_nChanges);
    // The centre is (50, 0), and seen from there (20, 20) falls within the quarter the arc covers.
    // The base point returns to the arc, which is the second type change.
    ASSERT_EQ(GTK::RES_OK, Measure(20.0, 20.0));
    EXPECT_EQ(GTK::DPT_OnArc, m_poManager->GetCurrentPoint().m_eType);
    EXPECT_EQ(2, m_oCounter.m_nChanges);
}

TEST_F(BasePointTest, ABreakPointMeasuresOnTheTangentOfItsElement)
{
    auto poCorner = Corner();
    // Built here rather than through Start, which always passes an offset of 0. The break point
    // needs the offset of 2, and the counter is not attached because this test counts no changes.
    m_poManager = std::make_unique<GTK::GtkDesignPointsManagerC>(poCorner.get(), 2.0, 1.0, ALL_TYPES, 0, false, 1.0,
                                                                 1.0, false);
    m_poManager->GoToChainage(100.0, true);
    ASSERT_EQ(GTK::DPT_APB, m_poManager->GetCurrentPoint().m_eType);
    const GTK::DesignPointC* poBreak = m_poManager->GetNextPoint(true);
    ASSERT_EQ(GTK::DPT_BPB, poBreak->m_eType);
    EXPECT_EQ(2.0, m_poManager->GetCurrentOffset());
    ASSERT_EQ(GTK::RES_OK, Measure(2.0, 98.5));
    EXPECT_NEAR(98.5, m_dChainage, 1e-9);
    EXPECT_NEAR(2.0, m_dOffset, 1e-9);
    GMP::LineC oLine;
    ASSERT_TRUE(m_poManager->GetBasePointExtensionLine(oLine));
    // From a metre before the nearer of the two chainages to the kink.
    ExpectPoint(0.0, 97.0, oLine.GetFromPoint(), 1e-9);
    ExpectPoint(0.0, 100.0, oLine.GetToPoint(), 1e-9);
}

TEST(TangentialJoinTest, AJoinIsTangentialWithinFiveMicroradians)
{
    struct CaseS
    {
        double dAngle;
        bool bTangential;
    };
    // The two angles, 4 and 10 microradians, lie on either side of the limit of 5.
    for (const CaseS& oCase : {CaseS{0.000004, true}, CaseS{0.00001, false}})
    {
        const GMP::LineC oA = Line(0.0, 0.0, 0.0, 10.0);
        // Ten long and turned by dAngle from north towards the east, so dAngle is exactly the
        // change of direction at the join.
        const GMP::LineC oB = Line(0.0, 10.0, 10.0 * std::sin(oCase.dAngle), 10.0 + 10.0 * std::cos(oCase.dAngle));
        auto poReference = Corner();
        // The corner only gives the manager a reference to be built on; the lines being compared
        // are not part of it.
        const GTK::GtkDesignPointsManagerC oManager(poReference.get());
        EXPECT_EQ(oCase.bTangential, oManager.IsTangentialJoin(&oA, &oB)) << oCase.dAngle;
    }
    auto poCurve = LineArcLine();
    const GTK::GtkDesignPointsManagerC oManager(poCurve.get());
    // The same test has to hold for a line running into an arc and for an arc running into a line,
    // where the direction is taken at the shared end.
    EXPECT_TRUE(oManager.IsTangentialJoin(poCurve->GetSegment(0), poCurve->GetSegment(1)));
    EXPECT_TRUE(oManager.IsTangentialJoin(poCurve->GetSegment(1), poCurve->GetSegment(2)));
}

TEST(BasePointCalculatorTest, RebuildsTheStakedPointAndItsBasePoints)
{
    auto poReference = KinkedLine();
    GTK::GtkBasePointCalculatorC oCalculator(poReference.get());
    struct CaseS
    {
        std::uint32_t eType;
        double dX, dY, dChainage;
        bool bFound;
        int nIndex;
    };
    // The chainages follow from the geometry: the end lies at 100 + 50 * sqrt(2) = 170.71, the
    // kink at 100, and the extension point 5 before the start at -5. An invalid type is refused
    // even at a position that is on the line.
    const CaseS aCases[] = {
        {GTK::DPT_OnLine, 1.0, 50.0, 50.0, true, 0},
        {GTK::DPT_BOP, 0.0, 0.0, 0.0, true, 0},
        {GTK::DPT_EOP, 50.0, 150.0, 100.0 + 50.0 * std::sqrt(2.0), true, 1},
        {GTK::DPT_APB, 0.0, 100.0, 100.0, true, 0},
        {GTK::DPT_Extension, 0.0, -5.0, -5.0, true, 0},
        {GTK::DPT_Invalid, 0.0, 0.0, 0.0, false, 0},
    };
    // One calculator serves all rows, so each call also has to replace the design point set before
    // it.
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(oCase.eType);
        EXPECT_EQ(oCase.bFound,
                  oCalculator.SetDesignPoint(GMP::Point3DC(oCase.dX, oCase.dY), oCase.eType, oCase.dChainage, 0.0));
    }
    // The last row of the loop was refused, so a valid point is set again before measuring. It
    // stands 1 to the right of the first line at chainage 50.
    ASSERT_TRUE(oCalculator.SetDesignPoint(GMP::Point3DC(1.0, 50.0), GTK::DPT_OnLine, 50.0, 1.0));
    GMP::Point3DC oFoot;
    double dChainage = 0.0, dOffset = 0.0;
    ASSERT_EQ(GTK::RES_OK, oCalculator.ComputeBasePoint(GMP::Point3DC(3.0, 40.0), oFoot, dChainage, dOffset, 0.0));
    // Both values refer to the reference line: (3, 40) gives 40 and 3, and the staked offset of 1
    // is not subtracted.
    EXPECT_NEAR(40.0, dChainage, 1e-9);
    EXPECT_NEAR(3.0, dOffset, 1e-9);
    EXPECT_EQ(GTK::DPT_OnLine, oCalculator.GetBasePoint().m_eType);
    GMP::LineC oLine;
    // A foot within the element needs no prolongation, so there is no line to return.
    EXPECT_FALSE(oCalculator.GetExtensionLine(oLine));
    const GtkTest::AssertionCounter oCopyCheck;
    GTK::GtkBasePointCalculatorC oCopy(oCalculator);
    // Assigning over an existing copy covers the assignment as well as the copy constructor; the
    // copy must then report the base point its source had computed.
    oCopy = oCalculator;
    EXPECT_EQ(GTK::DPT_OnLine, oCopy.GetBasePoint().m_eType);

    // A break point forward needs a second element; the point becomes current all the same.
    auto poOne = std::make_unique<GTK::GtkReference2DC>(GTK::RT_Line2D, false);
    const GMP::LineC oOnly = Line(0.0, 0.0, 0.0, 10.0);
    Append(*poOne, {&oOnly});
    GTK::GtkBasePointCalculatorC oSingle(poOne.get());
    EXPECT_FALSE(oSingle.SetDesignPoint(GMP::Point3DC(1.0, 5.0), GTK::DPT_BPF, 5.0, 1.0));
    // On the kinked line the corner beside the second element is found on its start.
    EXPECT_TRUE(oCalculator.SetDesignPoint(GMP::Point3DC(1.0 / std::sqrt(2.0), 100.0 - 1.0 / std::sqrt(2.0)),
                                           GTK::DPT_BPF, 100.0, 1.0));

    // On a null reference every request fails.
    AssertionCounter oAssertions;
    GTK::GtkBasePointCalculatorC oNull(nullptr);
    EXPECT_FALSE(oNull.SetDesignPoint(GMP::Point3DC(0.0, 0.0), GTK::DPT_OnLine, 0.0, 0.0));
    EXPECT_EQ(GTK::RES_FAIL, oNull.ComputeBasePoint(GMP::Point3DC(0.0, 0.0), oFoot, dChainage, dOffset, 0.0));
    // A lower bound, so additional assertions on the way do not fail the test.
    EXPECT_GE(oAssertions.Count(), 3UL);
}
} // namespace
