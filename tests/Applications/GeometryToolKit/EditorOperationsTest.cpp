// The operations the alignment editor asks of the references.
#include "GMP/CircularArcC.h"
#include "GMP/LineC.h"
#include "GMP/TransitionCurveC.h"
#include "GTK_Reference3D.h"
#include "UTL/Report.h"
#include <gtest/gtest.h>
#include <cmath>

namespace
{
// Direction 0 runs along the positive X axis and positive angles turn left, unlike the azimuths
// from north in the editing tests.
GMP::LineC Straight(double dX, double dY, double dDirection, double dLength)
{
    GMP::LineC oLine;
    oLine.Create(GMP::Point3DC(dX, dY), dDirection, dLength);
    return oLine;
}

// Straights of 10 m from (0, 0), each turned by the given angle against the one before.
void Chain(GTK::GtkReference2DC& oReference, std::initializer_list<double> lstTurns)
{
    // The first turn is measured against direction 0. Each straight starts at the computed end of
    // the one before, so the joints have no gap in position, only a change of direction.
    double dX = 0.0, dY = 0.0, dDirection = 0.0;
    for (double dTurn : lstTurns)
    {
        dDirection += dTurn;
        const GMP::LineC oLine = Straight(dX, dY, dDirection, 10.0);
        // The line lives for one pass of the loop, so this relies on the reference not keeping its
        // address.
        oReference.AppendSegment(&oLine);
        dX = oLine.GetEndPoint().GetX();
        dY = oLine.GetEndPoint().GetY();
    }
}
} // namespace

TEST(EditorOperationsTest, TangentBreaksAreFoundJointByJoint)
{
    GTK::GtkGapRecordC oRecord;
    GTK::GtkReference2DC oStraight(GTK::RT_Line2D, false);
    Chain(oStraight, {0.0, 0.0});
    oStraight.FindTangentBreak(1e-5, oRecord, 0);
    EXPECT_FALSE(oRecord.m_bFailed);
    EXPECT_EQ(GTK::RT_Line2D, oRecord.m_nType);
    GTK::GtkReference2DC oKinked(GTK::RT_Line2D, false);
    Chain(oKinked, {0.0, 0.0, 0.0, 0.01, 0.0});
    // The break lies between elements 2 and 3 and is reported under the later one. A search from 3
    // still looks at the joint before element 3; a search from 4 begins past it and finds nothing.
    for (const auto& [nStart, bFailed] : {std::pair(0U, true), std::pair(3U, true), std::pair(4U, false)})
    {
        oKinked.FindTangentBreak(1e-3, oRecord, nStart);
        EXPECT_EQ(bFailed, oRecord.m_bFailed) << nStart;
        if (bFailed)
        {
            EXPECT_EQ(3U, oRecord.m_nIndex);
            EXPECT_NEAR(0.01, oRecord.m_dGap, 1e-9);
        }
    }
    // Directions a full turn apart differ by the small angle.
    GTK::GtkReference2DC oTurn(GTK::RT_Line2D, false);
    // The plain difference is nearly 2 pi, but the angle between the two is 2e-4, below the
    // tolerance of 3e-4.
    const GMP::LineC oA = Straight(0, 0, 2.0 * M_PI - 1e-4, 10.0);
    const GMP::LineC oB = Straight(oA.GetEndPoint().GetX(), oA.GetEndPoint().GetY(), 1e-4, 10.0);
    oTurn.AppendSegment(&oA);
    oTurn.AppendSegment(&oB);
    oTurn.FindTangentBreak(3e-4, oRecord, 0);
    EXPECT_FALSE(oRecord.m_bFailed);
    // A joint turning right by less than the tolerance is none either.
    GTK::GtkReference2DC oRight(GTK::RT_Line2D, false);
    Chain(oRight, {0.0, -1e-6});
    oRight.FindTangentBreak(1e-5, oRecord, 0);
    EXPECT_FALSE(oRecord.m_bFailed);
}

TEST(EditorOperationsTest, TheStartMovesWithTheFirstElementOnlyWhereItCanBeReshaped)
{
    GTK::GtkReference2DC oStraights(GTK::RT_Line2D, false);
    Chain(oStraights, {0.0, 0.5});
    const GMP::Point3DC oSecondStart = oStraights.GetSegment(1)->GetStartPoint();
    // The first straight ran from X = 0 to 10. Only its start moves, so it grows to 15 and the
    // joint with the second stays put.
    ASSERT_EQ(0, oStraights.MoveStartTo(GMP::Point3DC(-5.0, 0.0)));
    EXPECT_DOUBLE_EQ(-5.0, oStraights.GetSegment(0)->GetStartPoint().GetX());
    EXPECT_NEAR(15.0, oStraights.GetSegment(0)->GetLength(), 1e-9);
    EXPECT_DOUBLE_EQ(oSecondStart.GetX(), oStraights.GetSegment(1)->GetStartPoint().GetX());

    GTK::GtkReference2DC oSpiral(GTK::RT_Line2D, false);
    GMP::ClothoidC oClothoid;
    oClothoid.Create(GMP::Point3DC(0, 0), 0.0, GMP::UNDEFINED_DOUBLE, 100.0, 20.0, false);
    oSpiral.AppendSegment(&oClothoid);
    // Cleared here so that the count of 1 below belongs to the refused move alone. The refusal
    // returns 1 and leaves the start where it was.
    UTL::ClearAssertionReports();
    EXPECT_EQ(1, oSpiral.MoveStartTo(GMP::Point3DC(-5.0, 0.0)));
    EXPECT_DOUBLE_EQ(0.0, oSpiral.GetSegment(0)->GetStartPoint().GetX());
    EXPECT_EQ(1UL, UTL::GetAssertionCount());
    EXPECT_FALSE(oSpiral.ContainsBlossSegment());
    GMP::BlossC oBloss;
    // The Bloss curve continues from the clothoid's end point and direction. The clothoid alone
    // did not count as one, although both are transition curves.
    oBloss.Create(oClothoid.GetEndPoint(), oClothoid.GetEndDirection(), 100.0, GMP::UNDEFINED_DOUBLE, 20.0, false);
    oSpiral.AppendSegment(&oBloss);
    EXPECT_TRUE(oSpiral.ContainsBlossSegment());
    EXPECT_FALSE(GTK::GtkReference2DC(GTK::RT_Line2D, false).ContainsBlossSegment());
}

TEST(EditorOperationsTest, CopiesTakeTheProfileAlongAndEmptinessAsksForIt)
{
    GTK::GtkReference3DC oArea(GTK::RT_Area3D);
    const GMP::LineC oPlan = Straight(0, 0, 0, 50);
    const GMP::LineC oGrade(GMP::Point3DC(0, 10), GMP::Point3DC(50, 11));
    oArea.AppendSegment(&oPlan);
    oArea.GetVerticalAlignment()->AppendSegment(&oGrade);
    GTK::GtkReference3DC oCopy(GTK::RT_Line3D);
    // The copy takes over the source's type as well, so a target created as RT_Line3D becomes
    // RT_Area3D.
    ASSERT_EQ(0, oCopy.CopyFromReference(&oArea));
    EXPECT_EQ(GTK::RT_Area3D, oCopy.GetReferenceType());
    EXPECT_EQ(1U, oCopy.GetVerticalAlignment()->GetSegmentCount());
    GTK::GtkReference2DC oLine(GTK::RT_Line2D, false);
    Chain(oLine, {0.0});
    // The same target is used again on purpose: it still holds the area's type and profile.
    // Copying a plan-only reference must reset the type to RT_Line3D and empty the profile, or the
    // old grade would stay under the new plan.
    ASSERT_EQ(0, oCopy.CopyFromReference(&oLine));
    EXPECT_EQ(GTK::RT_Line3D, oCopy.GetReferenceType());
    EXPECT_TRUE(oCopy.GetVerticalAlignment()->IsEmpty());

    GTK::GtkReference3DC oProfileOnly(GTK::RT_Line3D);
    oProfileOnly.GetVerticalAlignment()->AppendSegment(&oGrade);
    // With true only the plan is asked, which has no elements here; with false the profile counts
    // too, and its one grade makes the reference non-empty.
    EXPECT_TRUE(oProfileOnly.IsEmpty(true));
    EXPECT_FALSE(oProfileOnly.IsEmpty(false));
}
