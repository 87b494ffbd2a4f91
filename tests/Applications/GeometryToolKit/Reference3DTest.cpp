// The 3D reference: its profile, heights, vertical kinds, and what it does not offer.
#include "GtkTestSupport.h"

#include "GMP/Polyline2DC.h"
#include "GMP/Polyline3DC.h"

using namespace GtkTest;

namespace
{
// Builds 3D references from a 2D line with heights, from elements appended straight to the
// profile, and from a stored 3D polyline, then queries, compares and exports them. The profile is
// a 2D alignment of its own whose X is the distance along the plan and whose Y is the height.
// Chainage queries take off the start chainage before they look into it. Refused calls return
// RES_FAIL and raise an assertion, so an AssertionCounter is created just ahead of them and read
// after.
class Reference3DTest : public JobFixture
{
protected:
    // A 2D line with heights 10, 12 and 11 at its vertices (elements 30 and 50 long).
    std::unique_ptr<GTK::GtkReference2DC> LineWithHeights(int nType = GTK::RT_Line2D)
    {
        GMP::Polyline2DC oCurve;
        oCurve.AddSegment(GMP::LineC(GMP::Point3DC(0.0, 0.0, 10.0), GMP::Point3DC(0.0, 30.0, 12.0)));
        oCurve.AddSegment(GMP::LineC(GMP::Point3DC(0.0, 30.0, 12.0), GMP::Point3DC(40.0, 60.0, 11.0)));
        auto poReference = std::make_unique<GTK::GtkReference2DC>(nType, false);
        // EXPECT is used because a fatal ASSERT cannot stand in a function that returns a value.
        EXPECT_EQ(GTK::RES_OK, poReference->LoadFromCurve(&oCurve, &m_oJob, false));
        // With 80 of plan length the reference covers the chainages 500 to 580.
        poReference->SetStartChainage(500.0);
        return poReference;
    }
};

TEST_F(Reference3DTest, AReferenceWithHeightsBecomesGradeLinesAndAnswersHeights)
{
    const auto poSource = LineWithHeights();
    ASSERT_TRUE(poSource->HasHeights());
    GTK::GtkReference3DC o3D(GTK::RT_Line3D);
    ASSERT_EQ(GTK::RES_OK, o3D.CreateFrom2D(poSource.get()));
    EXPECT_EQ(GTK::RT_Line3D, o3D.GetReferenceType());
    EXPECT_EQ(500.0, o3D.GetStartChainage());
    const GTK::GtkReference2DC* poProfile = o3D.GetVerticalAlignment();
    ASSERT_EQ(2, poProfile->GetSegmentCount());
    ExpectPoint(0.0, 10.0, poProfile->GetSegment(0)->GetFromPoint());
    ExpectPoint(30.0, 12.0, poProfile->GetSegment(0)->GetToPoint());
    // X adds up along the plan: 30 for the first element plus 50 for the second gives 80.
    ExpectPoint(80.0, 11.0, poProfile->GetSegment(1)->GetToPoint());
    // The height has moved into Y, so Z of a profile point stays undefined.
    EXPECT_TRUE(GMP::IsUndefinedValue(poProfile->GetSegment(1)->GetToPoint().GetZ()));

    struct CaseS
    {
        double dChainage;
        bool bFound;
        double dHeight;
    };
    // 515 is half way up the first grade: 10 + 2 * 15 / 30 = 11. 580.00005 still counts as the end
    // and gives exactly 11; running on down the grade would miss that by 1e-6, more than the 1e-9
    // allowed. 580.001 is already outside.
    const CaseS aCases[] = {{500.0, true, 10.0},       {515.0, true, 11.0},      {530.0, true, 12.0},
                            {580.00005, true, 11.0},   {580.001, false, 0.0},    {499.9, false, 0.0}};
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(oCase.dChainage);
        double dHeight = -1.0;
        ASSERT_EQ(oCase.bFound, o3D.GetHeightAtChainage(oCase.dChainage, dHeight));
        if (oCase.bFound)
        {
            EXPECT_NEAR(oCase.dHeight, dHeight, 1e-9);
        }
    }
    // The profile keeps a start chainage too, and it has to move with that of the reference.
    o3D.SetStartChainage(100.0);
    EXPECT_EQ(100.0, o3D.GetVerticalAlignment()->GetStartChainage());
    EXPECT_EQ(100.0, o3D.GetVerticalStartChainage());

    GTK::GtkReference3DC oArea(GTK::RT_Area3D);
    // The temporary 2D reference dies at the end of this statement, so the next line queries oArea
    // without its source.
    EXPECT_EQ(GTK::RES_OK, oArea.CreateFrom2D(LineWithHeights(GTK::RT_Area2D).get()));
    EXPECT_EQ(GTK::RT_Area3D, oArea.GetReferenceType());
    AssertionCounter oAssertions;
    GTK::GtkReference3DC oRefused(GTK::RT_Line3D);
    // A 2D object that carries a 3D type: the refusal goes by the type, not by the class.
    GTK::GtkReference2DC oWrongType(GTK::RT_Line3D, false);
    EXPECT_EQ(GTK::RES_FAIL, oRefused.CreateFrom2D(&oWrongType));
    EXPECT_EQ(GTK::RES_FAIL, oRefused.CreateFrom2D(nullptr));
    EXPECT_EQ(2UL, oAssertions.Count());
}

TEST_F(Reference3DTest, TheProfileClassifiesEveryChainage)
{
    GTK::GtkReference3DC o3D(GTK::RT_Line3D);
    o3D.SetStartChainage(1000.0);
    GTK::GtkReference2DC& oProfile = *o3D.GetVerticalAlignment();
    const GMP::LineC oUp = Line(0.0, 10.0, 100.0, 12.0);
    GMP::Parabola2C oCrest;
    // The lines climb and fall by 2 in 100. A parabola of radius 5000 has the slope 100 / 5000 =
    // 0.02 at 100 from its crest, so it joins both without a kink.
    ASSERT_EQ(GMP::GMP_S_OK, oCrest.Create(GMP::Point3DC(100.0, 12.0), GMP::Point3DC(300.0, 12.0), -5000.0));
    const GMP::LineC oDown = Line(300.0, 12.0, 400.0, 10.0);
    const GMP::LineC oFlat = Line(400.0, 10.0, 500.0, 10.0);
    Append(oProfile, {&oUp, &oCrest, &oDown, &oFlat});
    struct CaseS
    {
        double dChainage;
        std::uint32_t eType;
        int nElement; // -1: none
    };
    // Where two elements meet, the later one is returned: 1100 gives element 1 and 1300 gives
    // element 2. The end of the profile has no later one and gives the last.
    const CaseS aCases[] = {
        {1000.0, GTK::DPT_BOP, 0},         {999.9, GTK::DPT_Undefined, -1},   {1050.0, GTK::DPT_OnLine, 0},
        {1100.0, GTK::DPT_ArcStart, 1},    {1200.0, GTK::DPT_OnParabola, 1}, {1300.0, GTK::DPT_ArcEnd, 2},
        {1400.00005, GTK::DPT_GradeChange, 3}, {1500.0, GTK::DPT_EOP, 3},     {1500.1, GTK::DPT_Undefined, -1},
    };
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(oCase.dChainage);
        GMP::SegmentC* poElement = nullptr;
        EXPECT_EQ(oCase.eType, o3D.ClassifyVerticalChainage(oCase.dChainage, poElement));
        EXPECT_EQ(oCase.nElement < 0 ? nullptr : oProfile.GetSegment(static_cast<unsigned short>(oCase.nElement)),
                  poElement);
    }
    double dHeight = 0.0;
    ASSERT_TRUE(o3D.GetHeightAtChainage(1200.0, dHeight));
    // The crest lies 100 behind the start of the parabola, 1 above its ends, so the height is 13.
    EXPECT_NEAR(12.0 + 100.0 * 100.0 / (2.0 * 5000.0), dHeight, 1e-9);
}

TEST_F(Reference3DTest, APolylineWithItsProfileLoadsComparesAndExports)
{
    GMP::Polyline3DC oStored;
    oStored.AddSegment(Line(0.0, 0.0, 0.0, 100.0));
    oStored.GetVerticalAlignment().AddSegment(Line(0.0, 5.0, 100.0, 6.0));
    GTK::GtkReference3DC o3D(GTK::RT_Line3D);
    ASSERT_EQ(GTK::RES_OK, o3D.LoadFromPolyline3D(&oStored, &m_oJob));
    EXPECT_EQ(1, o3D.GetVerticalAlignment()->GetSegmentCount());
    EXPECT_EQ(0, o3D.CompareWithCurve(&oStored, &m_oJob));

    GMP::Polyline3DC oExported;
    ASSERT_EQ(GTK::RES_OK, o3D.ExportToCurve(&oExported));
    EXPECT_EQ(1u, oExported.GetSegmentCount());
    EXPECT_EQ(1u, oExported.GetVerticalAlignment().GetSegmentCount());
    GMP::Polyline3DC oFilled;
    o3D.FillPolyline3D(&oFilled);
    EXPECT_EQ(1u, oFilled.GetVerticalAlignment().GetSegmentCount());

    oStored.GetVerticalAlignment().Clear();
    // The plan is untouched and just the end height differs, 7 instead of 6, so a result of 1
    // shows that the profile is compared too.
    oStored.GetVerticalAlignment().AddSegment(Line(0.0, 5.0, 100.0, 7.0));
    EXPECT_EQ(1, o3D.CompareWithCurve(&oStored, &m_oJob));
    GMP::Polyline2DC oPlan;
    EXPECT_EQ(1, o3D.CompareWithCurve(&oPlan, &m_oJob));

    AssertionCounter oAssertions;
    EXPECT_EQ(GTK::RES_FAIL, o3D.ShiftParallel(2.0));
    EXPECT_EQ(GTK::RES_FAIL, o3D.ExportReversed(&oExported));
    EXPECT_EQ(GTK::RES_FAIL, o3D.ExportToCurve(&oPlan));
    EXPECT_EQ(3UL, oAssertions.Count());
}
} // namespace
