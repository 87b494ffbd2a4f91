// An element's end taken from the evaluation just inside it gives the values the end
// evaluated on its own gives, on lines of every plan element kind, with profile joints at
// the plan's joints, a jump between two paths, a profile shorter than the plan, and none.
#include "AlignmentBuilder.h"
#include "ElementEndCheck.h"

#include "GMP/Parabola2C.h"

#include <gtest/gtest.h>

namespace
{
using TT = GMP::TransitionCurveC;

// Straight, clothoid, arc, clothoid and a cubic parabola pair, 20 m each, as the long
// alignments of the benchmarks are built; then, when asked, a second path 2 m on.
void BuildPlan(KRT::StringlineC& oLine, bool bJump)
{
    AlignmentBuilderC oBuilder(oLine, GMP::Point3DC(1000.0, 2000.0), 0.3);
    oBuilder.Line(20.0);
    oBuilder.Transition(TT::TT_Clothoid, GMP::UNDEFINED_DOUBLE, 200.0, 20.0, true);
    oBuilder.Arc(200.0, 20.0, true);
    oBuilder.Transition(TT::TT_Clothoid, 200.0, GMP::UNDEFINED_DOUBLE, 20.0, true);
    oBuilder.Transition(TT::TT_CubicParabola, GMP::UNDEFINED_DOUBLE, 300.0, 20.0, false);
    oBuilder.Transition(TT::TT_Bloss, 300.0, GMP::UNDEFINED_DOUBLE, 20.0, false);
    if (bJump)
    {
        const GMP::SegmentC& oLast = *oLine.GetHorizontalElement(oLine.GetHorizontalCount() - 1);
        GMP::LineC oAhead;
        oAhead.Create(GMP::Point3DC(oLast.GetToPoint().GetX() + 2.0, oLast.GetToPoint().GetY()), oLast.GetToDir(), 30.0);
        oLine.AddHorizontalElement(oAhead);
    }
}

// Grades joined by a crest whose ends meet the plan's joints at 40 m and 80 m; a profile
// to 70 m only leaves the last elements beyond it.
void BuildProfile(KRT::StringlineC& oLine, double dEnd)
{
    oLine.AddVerticalElement(GMP::LineC(GMP::Point3DC(0.0, 100.0), GMP::Point3DC(40.0, 100.8)));
    GMP::Parabola2C oCrest;
    ASSERT_EQ(GMP::GMP_S_OK, oCrest.SetFromPVI(GMP::Point3DC(60.0, 101.2), 0.02, -0.01, 40.0));
    if (dEnd < 80.0)
    {
        oLine.AddVerticalElement(GMP::LineC(GMP::Point3DC(40.0, 100.8), GMP::Point3DC(dEnd, 101.4)));
        return;
    }
    oLine.AddVerticalElement(oCrest);
    oLine.AddVerticalElement(GMP::LineC(oCrest.GetToPoint(), GMP::Point3DC(dEnd, oCrest.GetToPoint().GetY() - 0.01 * (dEnd - 80.0))));
}

TEST(ElementEndTest, EveryEndTakenFromInsideIsTheEndEvaluated)
{
    const struct
    {
        const char* pszName;
        bool bJump;
        double dProfileEnd; // 0: no profile
    } aoLines[] = {{"profile over the whole plan", false, 200.0},
                   {"a jump between paths", true, 200.0},
                   {"a profile shorter than the plan", false, 70.0},
                   {"no profile", false, 0.0}};
    for (const auto& oCase : aoLines)
    {
        SCOPED_TRACE(oCase.pszName);
        KRT::StringlineC oLine;
        oLine.SetStringlineName(oCase.pszName);
        BuildPlan(oLine, oCase.bJump);
        if (oCase.dProfileEnd > 0.0)
        {
            BuildProfile(oLine, oCase.dProfileEnd);
        }
        ElementEndCheck::ExpectEveryEndAsEvaluated(oLine);
    }
}

// An information that stands on another element, or on none, leaves the end to an
// evaluation of its own: the values are the same.
TEST(ElementEndTest, AnEndOffTheInformationsElementIsEvaluatedOnItsOwn)
{
    KRT::StringlineC oLine;
    BuildPlan(oLine, false);
    BuildProfile(oLine, 200.0);
    GMP::RefCountPtrC<KRT::Polyline3DInfoI> spInfo;
    GMP::RefCountPtrC<KRT::Compute3DResultC> spInside;
    ASSERT_TRUE(oLine.ComputeAtDistance(10.0, 0.0, 0.0, spInfo, spInside));
    GMP::RefCountPtrC<KRT::Polyline3DInfoI> spOther;
    GMP::RefCountPtrC<KRT::Compute3DResultC> spAgain;
    ASSERT_TRUE(oLine.ComputeAtDistance(10.0, 0.0, 0.0, spOther, spAgain));
    for (const double dEnd : {60.0, 120.0})
    {
        GMP::RefCountPtrC<KRT::Compute3DResultC> spTaken;
        ASSERT_TRUE(oLine.ComputeAtElementEnd(dEnd, *spInside, spInfo, spTaken));
        const GMP::RefCountPtrC<KRT::Compute3DResultC> spEvaluated = ElementEndCheck::EvaluatedEnd(oLine, dEnd, *spAgain, spOther);
        ASSERT_TRUE(spEvaluated);
        ElementEndCheck::ExpectSamePoint(spEvaluated->GetPoint(), spTaken->GetPoint(), "point");
        ElementEndCheck::ExpectSameValue(spEvaluated->GetDirection(KRT::ALN_Horizontal), spTaken->GetDirection(KRT::ALN_Horizontal),
                                         "direction");
        EXPECT_EQ(spEvaluated->GetElementType(KRT::ALN_Horizontal), spTaken->GetElementType(KRT::ALN_Horizontal));
        EXPECT_EQ(spOther->GetElementIndex(KRT::ALN_Horizontal), spInfo->GetElementIndex(KRT::ALN_Horizontal));
    }
    // Without an information, or without a distance, nothing to take.
    GMP::RefCountPtrC<KRT::Polyline3DInfoI> spNone;
    GMP::RefCountPtrC<KRT::Compute3DResultC> spResult;
    EXPECT_TRUE(oLine.ComputeAtElementEnd(20.0, *spInside, spNone, spResult));
    EXPECT_FALSE(oLine.ComputeAtElementEnd(GMP::UNDEFINED_DOUBLE, *spInside, spInfo, spResult));
    EXPECT_FALSE(spResult);
}
} // namespace
