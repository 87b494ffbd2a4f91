// Stepping the design point along the line: increments from the base station, the curve
// increment on tight arcs, the stops at joints, arc middles and centres, the ends, the
// corners of an offset line and the vertical alignment's points, forward and reversed.
#include "StakeCoreFixture.h"

#include "REF_ConfigModel.h"
#include "REF_StakeStepper.h"

#include "GMP/Parabola2C.h"

#include <numbers>

namespace
{
using REF::RefLineModelC;
using REF::RefStakeoutControllerC;
using StakeCoreTest::StakeCoreFixture;

// Shared ground for the stepper tests: a known set of increment settings, one call that takes a
// step, and readers for the state the step leaves in the model. The tests judge a step by that
// state and by the returned record, so they set a position with Define before stepping and read
// the model afterwards.
class StakeStepperTest : public StakeCoreFixture
{
protected:
    void SetUp() override
    {
        // The base fixture goes first, since the settings below are written through m_poModel.
        StakeCoreFixture::SetUp();
        m_poModel->SetItemVal(RefLineModelC::MI_USE_INCREMENTS, true);
        m_poModel->SetItemVal(RefLineModelC::MI_INCREMENT_VALUE, 10.0);
        // With this off, the radius limit of 50 and the curve increment of 2 below have no effect:
        // a step is 10 m on arcs too, until a test switches it on.
        m_poModel->SetItemVal(RefLineModelC::MI_USE_DIFFERENT_INCREMENTS, false);
        m_poModel->SetItemVal(RefLineModelC::MI_RADIUS_LIMIT, 50.0);
        m_poModel->SetItemVal(RefLineModelC::MI_CURVE_INCREMENT_VALUE, 2.0);
        // No optional stops by default, so a plain step ends at the next station or at an end of
        // the line. Tests that want joints, vertical points, arc points or corners ask for them.
        Options(false, false, false, false, false, false);
    }
    // The flags are positional, so calls read as joints, vertical points, arc middles, arc
    // centres, corner 2, corner 3. All six are set in one go, which keeps a flag of one case from
    // lasting into the next.
    void Options(bool bJoints, bool bVertical, bool bMiddles, bool bCentres, bool bCorner2, bool bCorner3)
    {
        m_poConfig->SetDesignFlags(bJoints, bVertical, bMiddles, bCentres, bCorner2, bCorner3);
    }
    // The defined distance (and the base station) and then one step.
    REF::StakeStepS Step(bool bForward)
    {
        // The distance starts at -1.0, which no case expects: with nothing ahead a step has to
        // report 0.0. A record left untouched by the step would therefore fail the comparison
        // instead of passing by chance.
        REF::StakeStepS oStep{0, 0, -1.0};
        REF::StakeStep(m_poModel, bForward, &oStep);
        return oStep;
    }
    double Defined() const { return Item(RefLineModelC::MI_DEFINED_DIST_ALONG_LINE).m_dValue; }
    // Serves both the horizontal and the vertical class of the design point, chosen by the item
    // id. The result is 0 if the model writes nothing to the variable.
    long Type(long lId) const
    {
        long lType = 0;
        m_poModel->GetItemVal(lId, lType);
        return lType;
    }
};

// Uses the fixture's own line, which is 100 m long. The base station and the defined distance are
// set apart here, because stations count from the base: with base 10 and the point at 13, a step
// forward reaches 20, not 23.
TEST_F(StakeStepperTest, AStepGoesOneIncrementFromTheBaseAndTellsOfTheNextPointAhead)
{
    struct CaseS
    {
        const char* pszName;
        double dBase;
        double dDefined;
        bool bForward;
        double dReached;
        long lType;
        long lNextType;
        double dNextDistance;
    };
    // A next type of 1 with distance 0.0 is the record's way of saying that no point lies within
    // the following step. From 80 the step reaches 90 and the end is 10 m on, so it is named; from
    // 95 the target of 105 is cut back to the end at 100, beyond which nothing is left to name.
    const CaseS aoCases[] = {
        {"forward from the base", 0.0, 0.0, true, 10.0, RefStakeoutControllerC::DPT_ON_STRAIGHT, 1, 0.0},
        // The end lies within the step after this one: the record names it.
        {"the end ahead", 80.0, 80.0, true, 90.0, RefStakeoutControllerC::DPT_ON_STRAIGHT, RefStakeoutControllerC::DPT_END, 10.0},
        // From between two stations the step goes back to the station first.
        {"back from a special point", 10.0, 13.0, false, 10.0, RefStakeoutControllerC::DPT_ON_STRAIGHT,
         RefStakeoutControllerC::DPT_START, 10.0},
        {"forward from a special point", 10.0, 13.0, true, 20.0, RefStakeoutControllerC::DPT_ON_STRAIGHT, 1, 0.0},
        {"beyond the end", 95.0, 95.0, true, 100.0, RefStakeoutControllerC::DPT_END, 1, 0.0},
        {"beyond the start", 5.0, 5.0, false, 0.0, RefStakeoutControllerC::DPT_START, 1, 0.0},
    };
    for (const CaseS& oCase : aoCases)
    {
        SCOPED_TRACE(oCase.pszName);
        Define(oCase.dBase);
        // Has to follow Define, which places the defined distance together with the base; only
        // then can the two differ.
        m_poModel->SetItemVal(RefLineModelC::MI_DEFINED_DIST_ALONG_LINE, oCase.dDefined);
        const REF::StakeStepS oStep = Step(oCase.bForward);
        EXPECT_NEAR(oCase.dReached, Defined(), 1e-9);
        EXPECT_EQ(oCase.lType, Type(RefLineModelC::MI_DESIGN_POINT_TYPE));
        EXPECT_EQ(oCase.lNextType, oStep.lHzType);
        EXPECT_NEAR(oCase.dNextDistance, oStep.dDistance, 1e-9);
        // The chainage shown must move with the distance. This line's start has chainage 500, so
        // 90 m along reads as 590.
        EXPECT_EQ(Shown(oCase.dReached + 500.0), Shown(Item(RefLineModelC::MI_DEFINED_CHAINAGE)));
    }
    // The values alone are not enough: the steps must also have raised no assertion report.
    EXPECT_TRUE(UTL::GetAssertionReports().empty());
}

// Joints are left off, so the joint at 40 m does not stop the step and only the choice of
// increment decides where it ends.
TEST_F(StakeStepperTest, OnTightArcsTheStepIsTheCurveIncrement)
{
    // A straight of 40 m, then a left arc of radius 30 over a quarter circle.
    UseLine({{1000.0, 2000.0}, {1040.0, 2000.0}, {1070.0, 2030.0, GMP::UNDEFINED_DOUBLE, 30.0}});
    struct CaseS
    {
        const char* pszName;
        bool bUse;
        double dCurveIncrement;
        double dRadiusLimit;
        double dReached;
    };
    // From 35 the normal target is 45. With curve increments in force the way there is sampled
    // every 2 m: 37 and 39 are on the straight, 41 is the first on the arc, and the step ends
    // there. The radius of 30 counts as tight under a limit of 50 but not under 20, and a limit of
    // 0 switches the rule off. A curve increment of 12 exceeds the normal 10 and is ignored.
    const CaseS aoCases[] = {
        {"the first 2 m sample on the arc", true, 2.0, 50.0, 41.0},
        {"a curve increment above the increment", true, 12.0, 50.0, 45.0},
        {"no radius limit", true, 2.0, 0.0, 45.0},
        {"curve increments off", false, 2.0, 50.0, 45.0},
        {"an arc wider than the limit", true, 2.0, 20.0, 45.0},
    };
    for (const CaseS& oCase : aoCases)
    {
        SCOPED_TRACE(oCase.pszName);
        m_poModel->SetItemVal(RefLineModelC::MI_USE_DIFFERENT_INCREMENTS, oCase.bUse);
        m_poModel->SetItemVal(RefLineModelC::MI_CURVE_INCREMENT_VALUE, oCase.dCurveIncrement);
        m_poModel->SetItemVal(RefLineModelC::MI_RADIUS_LIMIT, oCase.dRadiusLimit);
        // Each case starts again from 35, as the step before has moved the defined distance.
        Define(35.0);
        Step(true);
        EXPECT_NEAR(oCase.dReached, Defined(), 1e-9);
    }
    // On the arc each step is the curve increment, and the arc's radius is the class's.
    m_poModel->SetItemVal(RefLineModelC::MI_USE_DIFFERENT_INCREMENTS, true);
    m_poModel->SetItemVal(RefLineModelC::MI_CURVE_INCREMENT_VALUE, 2.0);
    // The last case left the limit at 20, under which this arc would not count as tight and the
    // step would go to 51.
    m_poModel->SetItemVal(RefLineModelC::MI_RADIUS_LIMIT, 50.0);
    Define(41.0);
    Step(true);
    EXPECT_NEAR(43.0, Defined(), 1e-9);
    EXPECT_EQ(RefStakeoutControllerC::DPT_ON_ARC, Type(RefLineModelC::MI_DESIGN_POINT_TYPE));
    EXPECT_EQ("30.000", Shown(Item(RefLineModelC::MI_POINT_TYPE_OFFSET)));
    EXPECT_TRUE(UTL::GetAssertionReports().empty());
}

// Every case would step 10 m, but a point of interest lies nearer and must win. Curve start and
// curve end follow the direction in which the line is used, not the direction of the step:
// stepping backwards from the last straight onto the arc still meets a curve end.
TEST_F(StakeStepperTest, JointsAndArcPointsStopTheStepAndTheirClassesSwapOnAReversedLine)
{
    // Straight 40 m, left arc of radius 30 (a quarter circle, 47.12 m), straight north 30 m.
    UseLine({{1000.0, 2000.0},
             {1040.0, 2000.0},
             {1070.0, 2030.0, GMP::UNDEFINED_DOUBLE, 30.0},
             {1070.0, 2060.0}});
    // A quarter of the circumference of a circle of radius 30: 2 * pi * 30 / 4 = 15 * pi.
    const double dArc = 15.0 * std::numbers::pi;
    const double dArcEnd = 40.0 + dArc;
    struct CaseS
    {
        const char* pszName;
        bool bReverse;
        bool bMiddles;
        bool bCentres;
        double dFrom;
        bool bForward;
        double dReached;
        long lType;
    };
    // Distances in the direction of use; reversed the arc's end lies at 30 m.
    const double dLength = dArcEnd + 30.0;
    // With the arc from 40 to 87.12 and a total of 117.12, the reversed line has its arc from 30
    // to 77.12. The plain line's curve end thus becomes the curve start at 30, and its curve start
    // the curve end at 77.12, which is dLength - 40.
    const CaseS aoCases[] = {
        {"into the arc", false, false, false, 35.0, true, 40.0, RefStakeoutControllerC::DPT_CURVE_START},
        {"out of the arc", false, false, false, dArcEnd - 5.0, true, dArcEnd, RefStakeoutControllerC::DPT_CURVE_END},
        {"back into the arc", false, false, false, dArcEnd + 5.0, false, dArcEnd, RefStakeoutControllerC::DPT_CURVE_END},
        {"reversed into the arc", true, false, false, 25.0, true, 30.0, RefStakeoutControllerC::DPT_CURVE_START},
        {"reversed out of the arc", true, false, false, dLength - 45.0, true, dLength - 40.0,
         RefStakeoutControllerC::DPT_CURVE_END},
        {"the arc's middle", false, true, false, 40.0 + dArc / 2.0 - 3.0, true, 40.0 + dArc / 2.0,
         RefStakeoutControllerC::DPT_ARC_MIDDLE},
        // The centre comes a millimetre before the middle.
        {"the arc's centre", false, true, true, 40.0 + dArc / 2.0 - 3.0, true, 40.0 + dArc / 2.0 - 0.001,
         RefStakeoutControllerC::DPT_ARC_CENTRE},
    };
    for (const CaseS& oCase : aoCases)
    {
        SCOPED_TRACE(oCase.pszName);
        Options(true, false, oCase.bMiddles, oCase.bCentres, false, false);
        // Set in every case, also to false, so that a reversed case does not affect those after
        // it. The distance given to Define is then meant in this direction.
        m_poModel->SetReverseLine(oCase.bReverse);
        Define(oCase.dFrom);
        Step(oCase.bForward);
        EXPECT_NEAR(oCase.dReached, Defined(), 1e-9);
        EXPECT_EQ(oCase.lType, Type(RefLineModelC::MI_DESIGN_POINT_TYPE));
        GMP::Point3DC oDefined;
        m_poModel->GetDefinedPoint(oDefined);
        // These cases have no offset, so the stops lie on the line itself and need no separate
        // point. The centre alone lies off the line, and only there must the model hold explicit
        // coordinates.
        EXPECT_EQ(oCase.lType == RefStakeoutControllerC::DPT_ARC_CENTRE, !oDefined.IsEmpty());
        if (!oDefined.IsEmpty())
        {
            EXPECT_NEAR(1040.0, oDefined.GetX(), 1e-6);
            EXPECT_NEAR(2030.0, oDefined.GetY(), 1e-6);
            // The centre lies left of the left-hand arc: 30 m left of the line.
            EXPECT_EQ("-30.000", Shown(Item(RefLineModelC::MI_POINT_TYPE_OFFSET)));
        }
    }
    EXPECT_TRUE(UTL::GetAssertionReports().empty());
}

// All corners of a joint share one distance along the line, so the steps between them change the
// class and the point but not the station. The closing ON step shows that the visit ends and
// normal stepping resumes.
TEST_F(StakeStepperTest, AnOffsetLineVisitsTheCornersOfAJointOneStepEach)
{
    struct CaseS
    {
        const char* pszName;
        std::vector<StakeCoreTest::CornerS> vecLine;
        bool bCorner2;
        bool bCorner3;
        std::vector<long> vecTypes;
    };
    constexpr long C1 = RefStakeoutControllerC::DPT_CORNER_1;
    constexpr long C2 = RefStakeoutControllerC::DPT_CORNER_2;
    constexpr long C3 = RefStakeoutControllerC::DPT_CORNER_3;
    constexpr long C4 = RefStakeoutControllerC::DPT_CORNER_4;
    constexpr long ON = RefStakeoutControllerC::DPT_ON_STRAIGHT;
    // For the line that doubles back, the offset lines are y = 1998 on the way in and y = 2002 on
    // the way out: parallel, so they never meet. In the straight case the corners fall together at
    // (1040, 1998), and one stop serves for all.
    const CaseS aoCases[] = {
        {"a turn left, every corner", {{1000.0, 2000.0}, {1040.0, 2000.0}, {1080.0, 2040.0}}, true, true, {C1, C2, C3, C4, ON}},
        {"corner 2 and 3 off", {{1000.0, 2000.0}, {1040.0, 2000.0}, {1080.0, 2040.0}}, false, false, {C1, C4, ON}},
        // Straight through, the corners coincide: the one after the first is passed over.
        {"straight through", {{1000.0, 2000.0}, {1040.0, 2000.0}, {1080.0, 2000.0}}, true, true, {C1, ON}},
        // Doubling back, corner 2 lies nowhere: it is passed over, never stopped at.
        {"doubling back", {{1000.0, 2000.0}, {1040.0, 2000.0}, {1010.0, 2000.0}}, true, true, {C1, C3, C4, ON}},
    };
    for (const CaseS& oCase : aoCases)
    {
        SCOPED_TRACE(oCase.pszName);
        UseLine(oCase.vecLine);
        Options(true, false, false, false, oCase.bCorner2, oCase.bCorner3);
        Define(35.0, 2.0);
        std::vector<long> vecTypes;
        std::vector<GMP::Point3DC> vecPoints;
        // Takes exactly as many steps as classes are expected, so a corner visited too often or
        // left out shifts the sequence and fails the comparison.
        for (size_t n = 0; n < oCase.vecTypes.size(); ++n)
        {
            Step(true);
            vecTypes.push_back(Type(RefLineModelC::MI_DESIGN_POINT_TYPE));
            // A fresh point for each step, so coordinates from an earlier corner cannot pass for
            // this one's.
            GMP::Point3DC oPoint;
            m_poModel->GetDefinedPoint(oPoint);
            vecPoints.push_back(oPoint);
            EXPECT_FALSE(GMP::IsUndefined(Defined()));
        }
        EXPECT_EQ(oCase.vecTypes, vecTypes);
        // The stops at the joint at 40 m do not become a new base: the last step lands on 35 + 10
        // = 45, not on 50.
        EXPECT_NEAR(45.0, Defined(), 1e-9);
        // Corner 1 lies 2 m right of the way in, at the joint.
        EXPECT_NEAR(1040.0, vecPoints[0].GetX(), 1e-9);
        EXPECT_NEAR(1998.0, vecPoints[0].GetY(), 1e-9);
        for (const GMP::Point3DC& oPoint : vecPoints)
        {
            // A step that ends on the line may leave the point empty. Where there is one, it must
            // be finite, which catches a corner computed from parallel lines.
            EXPECT_TRUE(oPoint.IsEmpty() || (std::isfinite(oPoint.GetX()) && std::isfinite(oPoint.GetY())));
        }
    }
    EXPECT_TRUE(UTL::GetAssertionReports().empty());
}

// The line is a square of 40 m sides whose last point equals its first, so its start is also a
// joint. Joints are off here, yet corners 2 and 3 are still visited; corners 1 and 4 are not.
// Going backwards, corner 3 comes before corner 2.
TEST_F(StakeStepperTest, AtTheStartOfAClosedOffsetLineTheStepsVisitTheCornersTheSettingsOffer)
{
    UseLine({{1000.0, 2000.0}, {1040.0, 2000.0}, {1040.0, 2040.0}, {1000.0, 2040.0}, {1000.0, 2000.0}});
    Options(false, false, false, false, true, true);
    Define(5.0, 2.0);
    std::vector<long> vecTypes;
    std::vector<double> vecReached;
    for (int n = 0; n < 4; ++n)
    {
        Step(false);
        vecTypes.push_back(Type(RefLineModelC::MI_DESIGN_POINT_TYPE));
        vecReached.push_back(Defined());
    }
    // The start, corners 3 and 2 of the joint of the closing side with the first, then on
    // beyond the start.
    const std::vector<long> vecExpected = {RefStakeoutControllerC::DPT_START, RefStakeoutControllerC::DPT_CORNER_3,
                                           RefStakeoutControllerC::DPT_CORNER_2, RefStakeoutControllerC::DPT_UNCLASSIFIED};
    EXPECT_EQ(vecExpected, vecTypes);
    // The three stops at the start keep distance 0, and the fourth step goes on to the station
    // before it, 5 - 10 = -5.
    EXPECT_EQ((std::vector<double>{0.0, 0.0, 0.0, -5.0}), vecReached);
    EXPECT_TRUE(UTL::GetAssertionReports().empty());
}

// Distances count from the segment's start here: from 5 a step back would reach -5 and is held at
// 0, and from 50 a step on would reach 60 and is held at the length of 56.57. The end points are
// square to segment 2 alone, so the start is not (1040, 1998), the point beside the end of segment
// 1.
TEST_F(StakeStepperTest, InASegmentTaskTheEndsOfAnOffsetLineAreTheSegmentsOwn)
{
    // Segment 2 of the line, from (1040, 2000) 45 degrees north-east; the offset 2 m right.
    UseLine({{1000.0, 2000.0}, {1040.0, 2000.0}, {1080.0, 2040.0}});
    m_poModel->SetTask(REF::ConfigModelC::TSK_STAKE_SEGMENT);
    // Index, start distance and length describe one and the same segment and must agree with the
    // corners given to UseLine: segment 1 is 40 m long, and segment 2 runs 40 m east and 40 m
    // north.
    m_poModel->SetItemVal(RefLineModelC::MI_SEGMENT_INDEX, 2L);
    m_poModel->SetItemVal(RefLineModelC::MI_SEGMENT_START_DIST, 40.0);
    m_poModel->SetItemVal(RefLineModelC::MI_SEGMENT_LENGTH, 40.0 * std::numbers::sqrt2);
    // Two metres to the right of a north-east direction, split by axis: 2 / sqrt(2) = sqrt(2) to
    // the east and as much to the south.
    const double dRight = std::numbers::sqrt2;
    struct CaseS
    {
        const char* pszName;
        double dFrom;
        bool bForward;
        long lType;
        double dX;
        double dY;
    };
    const CaseS aoCases[] = {
        {"back to the start", 5.0, false, RefStakeoutControllerC::DPT_START, 1040.0 + dRight, 2000.0 - dRight},
        {"on to the end", 50.0, true, RefStakeoutControllerC::DPT_END, 1080.0 + dRight, 2040.0 - dRight},
    };
    for (const CaseS& oCase : aoCases)
    {
        SCOPED_TRACE(oCase.pszName);
        Define(oCase.dFrom, 2.0);
        Step(oCase.bForward);
        EXPECT_EQ(oCase.lType, Type(RefLineModelC::MI_DESIGN_POINT_TYPE));
        GMP::Point3DC oPoint;
        m_poModel->GetDefinedPoint(oPoint);
        EXPECT_NEAR(oCase.dX, oPoint.GetX(), 1e-9);
        EXPECT_NEAR(oCase.dY, oPoint.GetY(), 1e-9);
    }
    EXPECT_TRUE(UTL::GetAssertionReports().empty());
}

// The stepper keeps a loaded line for reuse, so the line's id alone must not decide whether the
// kept one still fits. The differing lengths tell which job's line was returned.
TEST_F(StakeStepperTest, TheLineOfAnotherJobIsLoadedAfreshThoughItsIdIsTheSame)
{
    long lLineId = 0;
    m_poModel->GetItemVal(RefLineModelC::MI_LINE_INDEX, lLineId);
    // Two more jobs whose lines of the same id are 50 m and 70 m long.
    for (const auto& [pszJob, dLength] : {std::pair<const wchar_t*, double>{L"Other", 50.0}, {L"Third", 70.0}})
    {
        ODM::DbDatabaseC oJob(&m_oConnection);
        oJob.OpenJob(StringC(pszJob), ODM::DbDatabaseC::OM_OpenOrCreate);
        GMP::Polyline2DC oShape;
        oShape.AddSegment(GMP::LineC(GMP::Point3DC(0.0, 0.0, 0.0), GMP::Point3DC(dLength, 0.0, 0.0)));
        ODM::DbFeatureC oFeature;
        oFeature.SetShape(oShape);
        oFeature.SetName(StringC(L"L1"));
        oFeature.SetType(4);
        ABL::DbTransactionGuardC oTransaction(1, 0);
        // The test means something only if the ids really are equal, so it stops here if the new
        // feature gets another one.
        ASSERT_EQ(static_cast<unsigned long>(lLineId), oJob.InsertFeature(oFeature).GetId());
        oTransaction.Commit();
    }
    // The job page opens one job after the other; each job's line is its own.
    for (const auto& [pszJob, dLength] : {std::pair<const wchar_t*, double>{L"Stake", 100.0}, {L"Other", 50.0}, {L"Third", 70.0},
                                          {L"Stake", 100.0}, {L"Third", 70.0}})
    {
        SCOPED_TRACE(StringC(pszJob).ToUtf8());
        ASSERT_TRUE(m_poModel->GetJobHelper()->Open(StringC(pszJob), ABL::AppSystemInfoC::eLocalMemory));
        // Guards the call below, which uses the result without a check. That second call also
        // shows that asking again within the same job gives the same line.
        ASSERT_TRUE(REF::LoadModelLine(m_poModel));
        EXPECT_DOUBLE_EQ(dLength, REF::LoadModelLine(m_poModel)->GetLength());
    }
    m_poModel->GetJobHelper()->Close();
}

// Puts a hand-built line with a vertical alignment in the place where the stepper keeps its line,
// and then steps along it. Vertical elements take the distance along the line as x and the height
// as y.
TEST_F(StakeStepperTest, TheVerticalAlignmentsPointsStopTheStep)
{
    // The line as the stepper keeps it: a straight in plan, jointed at 30 m where a crest
    // curve between two grades begins.
    KRT::StringlineC* poLine = new KRT::StringlineC();
    GMP::LineC oPlanIn;
    oPlanIn.Create(GMP::Point3DC(1000.0, 2000.0, 0.0), GMP::Point3DC(1030.0, 2000.0, 0.0));
    GMP::LineC oPlanOut;
    oPlanOut.Create(GMP::Point3DC(1030.0, 2000.0, 0.0), GMP::Point3DC(1100.0, 2000.0, 0.0));
    poLine->AddHorizontalElement(oPlanIn);
    poLine->AddHorizontalElement(oPlanOut);
    GMP::LineC oUp;
    oUp.Create(GMP::Point3DC(0.0, 100.0, 0.0), GMP::Point3DC(30.0, 101.5, 0.0));
    GMP::Parabola2C oCrest;
    // The crest must join its neighbours without a break: the way up climbs 1.5 m in 30 m, a grade
    // of 0.05, and the way down falls at the same rate. With equal and opposite grades the high
    // point lies midway, at 50 m.
    ASSERT_EQ(0, oCrest.Create(GMP::Point3DC(30.0, 101.5, 0.0), GMP::Point3DC(70.0, 101.5, 0.0), 0.05, -0.05));
    GMP::LineC oDown;
    oDown.Create(GMP::Point3DC(70.0, 101.5, 0.0), GMP::Point3DC(100.0, 100.0, 0.0));
    poLine->AddVerticalElement(oUp);
    poLine->AddVerticalElement(oCrest);
    poLine->AddVerticalElement(oDown);
    RefLineModelC::StepLineS& oKept = m_poModel->GetStepLine();
    long lLineId = 0;
    m_poModel->GetItemVal(RefLineModelC::MI_LINE_INDEX, lLineId);
    // Job path and line id are stored with the line so that it counts as the line of the open job.
    // Otherwise the stepper would load the job's own line in its place, and the points below would
    // not be there.
    oKept = {REF::LinePtrT(poLine), m_poModel->GetJobHelper()->GetDatabase()->GetJobPath(), static_cast<unsigned long>(lLineId)};
    constexpr long ON = RefStakeoutControllerC::DPT_ON_STRAIGHT;
    constexpr long HIGH = RefStakeoutControllerC::DPT_HIGH_POINT;
    struct CaseS
    {
        const char* pszName;
        bool bJoints;
        double dIncrement;
        double dFrom;
        double dReached;
        long lHzType;
        long lVtType;
        long lNextHzType;
        long lNextVtType;
        double dNextDistance;
    };
    // After a stop the record names the point the next step stops at: one before the target.
    const CaseS aoCases[] = {
        {"the high point beyond the target", false, 20.0, 25.0, 30.0, ON, RefStakeoutControllerC::DPT_CURVE_START, 1, 1, 0.0},
        {"the high point before the target", false, 50.0, 25.0, 30.0, ON, RefStakeoutControllerC::DPT_CURVE_START, 1, HIGH, 20.0},
        {"the curve's end beyond the target", false, 20.0, 45.0, 50.0, ON, HIGH, 1, 1, 0.0},
        {"the curve's end before the target", false, 50.0, 45.0, 50.0, ON, HIGH, 1, RefStakeoutControllerC::DPT_CURVE_END, 20.0},
        // Where a vertical curve ends and a grade begins, the later point names the place.
        {"the grade after the curve", false, 50.0, 65.0, 70.0, ON, RefStakeoutControllerC::DPT_STRAIGHT_JOINT,
         RefStakeoutControllerC::DPT_END, 1, 30.0},
        // A horizontal joint keeps its class before the vertical points at its place.
        {"a joint where the curve begins", true, 20.0, 25.0, 30.0, RefStakeoutControllerC::DPT_STRAIGHT_JOINT, ON, 1, 1, 0.0},
    };
    for (const CaseS& oCase : aoCases)
    {
        SCOPED_TRACE(oCase.pszName);
        // Vertical points are on in every case. The plan joint at 30 m counts only in the last
        // one; in the others the horizontal class there stays ON.
        Options(oCase.bJoints, true, false, false, false, false);
        m_poModel->SetItemVal(RefLineModelC::MI_INCREMENT_VALUE, oCase.dIncrement);
        Define(oCase.dFrom);
        const REF::StakeStepS oStep = Step(true);
        EXPECT_NEAR(oCase.dReached, Defined(), 1e-6);
        EXPECT_EQ(oCase.lHzType, Type(RefLineModelC::MI_DESIGN_POINT_TYPE));
        EXPECT_EQ(oCase.lVtType, Type(RefLineModelC::MI_DESIGN_POINT_VERT_TYPE));
        EXPECT_EQ(oCase.lNextHzType, oStep.lHzType);
        EXPECT_EQ(oCase.lNextVtType, oStep.lVtType);
        EXPECT_NEAR(oCase.dNextDistance, oStep.dDistance, 1e-6);
    }
    EXPECT_TRUE(UTL::GetAssertionReports().empty());
}
} // namespace
