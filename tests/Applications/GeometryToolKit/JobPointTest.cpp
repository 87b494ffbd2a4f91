// References tied to the job's points: loading follows the job, comparing notices moved
// points, and positions of another coordinate kind go through the converter.
#include "GtkTestSupport.h"

#include "GTK_Model.h"

#include "CVT/ConverterC.h"
#include "CVT/ErrorC.h"
#include "Common/TextDatabaseC.h"
#include "GMP/Polyline2DC.h"
#include "GUI/MessageDialogC.h"

using namespace GtkTest;

namespace
{
// The fixture adds one thing to JobFixture: the converter's failure code goes back to 0 after each
// test. The code is set through a static call, so a value left by one test would still be there
// when the next one converts a position.
class JobPointTest : public JobFixture
{
protected:
    void TearDown() override
    {
        CVT::ConverterC::SetFailureCode(0);
        JobFixture::TearDown();
    }
};

TEST_F(JobPointTest, ACurveThatStartsAtAJobPointFollowsTheJobsPositions)
{
    const GMP::Point3DC oA = StorePoint(0.0, 0.0, 10.0);
    const GMP::Point3DC oB = StorePoint(0.0, 100.0, 11.0);
    const GMP::Point3DC oC = StorePoint(100.0, 100.0, 12.0);
    GMP::Polyline2DC oCurve;
    oCurve.AddSegment(GMP::LineC(oA, oB));
    oCurve.AddSegment(GMP::LineC(oB, oC));
    // Moved only after both lines were built, so the curve keeps (0, 100) while the job says (1,
    // 101). The expectations below can tell from that which of the two the reference took.
    MovePoint(oB, 1.0, 101.0);

    GTK::GtkReference2DC oReference(GTK::RT_Line2D, false);
    ASSERT_EQ(GTK::RES_OK, oReference.LoadFromCurve(&oCurve, &m_oJob, false));
    EXPECT_TRUE(oReference.IsFromJobPoints());
    EXPECT_TRUE(oReference.HasHeights());
    ExpectPoint(1.0, 101.0, oReference.GetSegment(0)->GetToPoint());
    ExpectPoint(1.0, 101.0, oReference.GetSegment(1)->GetFromPoint());
    // The shared vertex keeps its link to the job's point after loading. Its height is still 11,
    // as the move gave a new east and north only.
    EXPECT_EQ(oB.GetJobPointId(), oReference.GetSegment(1)->GetFromPoint().GetJobPointId());
    EXPECT_EQ(11.0, oReference.GetSegment(1)->GetFromPoint().GetZ());

    // The stored curve still has the old vertex; the job's point decides.
    EXPECT_EQ(0, oReference.CompareWithCurve(&oCurve, &m_oJob));
    // A shift of 0.01 in one coordinate of the start point is enough to turn the answer from 0 to
    // 1.
    MovePoint(oA, 0.01, 0.0);
    EXPECT_EQ(1, oReference.CompareWithCurve(&oCurve, &m_oJob));
}

TEST_F(JobPointTest, AnArcBetweenJobPointsKeepsItsCentre)
{
    const GMP::Point3DC oA = StorePoint(0.0, 0.0);
    // This arc only supplies the geometry. A length of 25 PI on a radius of 50 is a quarter turn,
    // so with the centre at (50, 0) it ends at (50, 50), and B is stored exactly there.
    const GMP::CircularArcC oShape = Arc(0.0, 0.0, 0.0, 50.0, 25.0 * PI, true);
    const GMP::Point3DC oB = StorePoint(oShape.GetToPoint().GetX(), oShape.GetToPoint().GetY());
    GMP::CircularArcC oArc;
    // Built a second time from the stored points, so that both ends carry job point ids and
    // loading has to look them up.
    ASSERT_EQ(GMP::GMP_S_OK, oArc.Create(oA, oB, oShape.GetCenterPoint(), true, 1e-6));
    GMP::Polyline2DC oCurve;
    oCurve.AddSegment(oArc);
    GTK::GtkReference2DC oReference(GTK::RT_Line2D, false);
    ASSERT_EQ(GTK::RES_OK, oReference.LoadFromCurve(&oCurve, &m_oJob, false));
    const auto* poArc = dynamic_cast<const GMP::CircularArcC*>(oReference.GetSegment(0));
    ASSERT_NE(nullptr, poArc);
    ExpectPoint(50.0, 0.0, poArc->GetCenterPoint(), 1e-9);
    EXPECT_TRUE(poArc->IsClockwise());
    EXPECT_EQ(0, oReference.CompareWithCurve(&oCurve, &m_oJob));
}

TEST_F(JobPointTest, AnotherCoordinateKindGivesTheConvertersMessageOrItsError)
{
    ASSERT_TRUE(TextDatabaseC::Instance().LoadFolder(FIELD_TEXT_DIR));
    const GMP::Point3DC oGeodetic = StorePoint(5.0, 6.0, 7.0, SensorData::PositionC::CK_Geodetic);
    const ODM::DbObjectC oPoint = GTK::GtkModelC::GetVertexPoint(oGeodetic, &m_oJob);
    ASSERT_FALSE(oPoint.IsNull());
    struct CaseS
    {
        long lCode;
        unsigned long ulToken;
    };
    // Eight codes share the text 1694; the other five each have a text of their own, such as 12
    // with 5511.
    const CaseS aCases[] = {{10, 1694}, {11, 1694}, {20, 1694}, {30, 1694}, {40, 1694}, {50, 1694},
                            {60, 1694}, {70, 1694}, {12, 5511}, {21, 5512}, {61, 6202}, {71, 5513},
                            {99, 5508}};
    // Outlives the loop: the answer below stays set for the boxes of the rest of the test.
    std::wstring strShown;
    GUI::AppManagerC::Instance().SetModalAnswer([&](const GUI::MessageDialogC& oBox) {
        strShown = oBox.GetText().Std();
        return std::optional<GUI::KeyC>(GUI::KeyC::Plain(GUI::KeyC::KEY_Enter));
    });
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(oCase.lCode);
        CVT::ConverterC::SetFailureCode(oCase.lCode);
        // Without this, a case that shows no box could pass on the text of the case before it when
        // both share a token.
        strShown.clear();
        SensorData::PositionC oPosition;
        // With false as the last argument the failure is shown in a box and returned as false;
        // with true, further down, the same failure is thrown as ErrorC with the code inside.
        EXPECT_FALSE(GTK::GtkModelC::GetPointPosition(oPoint, oPosition, false));
        EXPECT_EQ(TextDatabaseC::Instance().Get(0, oCase.ulToken), strShown);
        // Both sides of the comparison above come from the same database, so equality alone does
        // not prove that a real text was found.
        EXPECT_NE(L'[', strShown.front());
        try
        {
            GTK::GtkModelC::GetPointPosition(oPoint, oPosition, true);
            ADD_FAILURE() << "no error";
        }
        catch (const CVT::ErrorC& oError)
        {
            EXPECT_EQ(oCase.lCode, oError.GetErrorCode());
        }
    }
    // A grid point passes unchanged; a curve that starts at the other kind does not load.
    const GMP::Point3DC oGrid = StorePoint(1.0, 2.0, 3.0);
    SensorData::PositionC oPosition;
    // The failure code is still 99 from the last case, so a grid point that went through the
    // converter would throw here.
    ASSERT_TRUE(GTK::GtkModelC::GetPointPosition(GTK::GtkModelC::GetVertexPoint(oGrid, &m_oJob), oPosition, true));
    EXPECT_EQ(1.0, oPosition.GetEast());
    GMP::Polyline2DC oCurve;
    oCurve.AddSegment(GMP::LineC(oGeodetic, oGrid));
    GTK::GtkReference2DC oReference(GTK::RT_Line2D, false);
    EXPECT_EQ(GTK::RES_FAIL, oReference.LoadFromCurve(&oCurve, &m_oJob, false));
    // Comparing asks for the converter's error and answers "different".
    GMP::Polyline2DC oPlain;
    // The same coordinates as oCurve but without job points, so this load does not depend on the
    // converter. The difference reported below therefore comes from the geodetic start, not from
    // other numbers.
    oPlain.AddSegment(Line(5.0, 6.0, 1.0, 2.0));
    ASSERT_EQ(GTK::RES_OK, oReference.LoadFromCurve(&oPlain, &m_oJob, false));
    EXPECT_EQ(1, oReference.CompareWithCurve(&oCurve, &m_oJob));
}

TEST_F(JobPointTest, AVertexWithoutAJobPointFindsNone)
{
    EXPECT_TRUE(GTK::GtkModelC::GetVertexPoint(GMP::Point3DC(1.0, 2.0), &m_oJob).IsNull());
    GMP::Point3DC oUnknown(1.0, 2.0);
    // An id that no stored point has must give a null object, just as a vertex without an id does.
    oUnknown.SetJobPointId(999);
    EXPECT_TRUE(GTK::GtkModelC::GetVertexPoint(oUnknown, &m_oJob).IsNull());
    AssertionCounter oAssertions;
    SensorData::PositionC oPosition;
    EXPECT_FALSE(GTK::GtkModelC::GetPointPosition(ODM::DbObjectC(), oPosition, false));
    // A null object is refused with false and exactly one assertion report.
    EXPECT_EQ(1UL, oAssertions.Count());
}
} // namespace
