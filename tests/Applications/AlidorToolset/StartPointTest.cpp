// The start of the plan: its chainage and point taken into the design, the profile kept
// at its chainages, the plan moved with its start as the surveyor chooses.
#include "PlanEditorFixture.h"

#include "GMP/MultipointCurveC.h"
#include "GUI/ConfigC.h"

namespace AlidorTest
{
namespace
{
class StartPointTest : public PlanEditorTest
{
protected:
    // Builds a fresh design whose plan is the two elements given, then opens the list on it. An
    // ASSERT in a helper leaves only the helper: after a failed append the list is not opened, yet
    // the calling test runs on.
    void OpenWith(const GMP::SegmentC& oFirst, const GMP::SegmentC& oSecond)
    {
        NewDesign();
        ASSERT_EQ(0, Model().m_pCenterLine->AppendSegment(&oFirst));
        ASSERT_EQ(0, Model().m_pCenterLine->AppendSegment(&oSecond));
        OpenPlanList();
    }
};

TEST_F(StartPointTest, AnEmptyPlanKeepsTheStartInTheModelAndTheFirstElementStartsThere)
{
    NewDesign();
    OpenPlanList();
    // The arguments are easting, northing and chainage. With no element to carry the start, the
    // three model fields are the sole place it is held.
    SetStart(500, 700, 20);
    EXPECT_TRUE(m_vecMessages.empty());
    EXPECT_DOUBLE_EQ(500.0, Model().m_dHzStartEasting);
    EXPECT_DOUBLE_EQ(700.0, Model().m_dHzStartNorthing);
    EXPECT_DOUBLE_EQ(20.0, Model().m_dHzStartChainage);
    EXPECT_EQ(App::CTL_Alignment, Active());
    EXPECT_EQ(nullptr, Editor());
    // Direction 0 runs along Y, so ten metres from the stored start (500, 700) end at northing
    // 710.
    AddStraight(0, 10);
    ASSERT_EQ(1U, Plan().GetSegmentCount());
    EXPECT_DOUBLE_EQ(500.0, Plan().GetSegment(0)->GetStartPoint().GetX());
    EXPECT_NEAR(710.0, Plan().GetSegment(0)->GetEndPoint().GetY(), 1e-9);
}

TEST_F(StartPointTest, ANewStartMovesThePlanAsTheSurveyorChooses)
{
    struct CaseS
    {
        const char* pszCase;
        double dEasting;
        std::vector<unsigned short> vecAnswers;
        std::vector<long> vecMessages;
        // Where the first element starts and the second ends afterwards.
        double dFirstStart;
        double dSecondEnd;
    };
    // Answers count function keys from 0: 0 is F1, 3 is F4 and 5 is F6. The plan runs from 0 to
    // 200 with a joint at 100. With a start of 5, F1 shifts both ends (5 and 205), F4 moves the
    // first start alone (5 and 200), and F6 moves neither (0 and 200).
    const CaseS aCases[] = {{"under 0.0001: no question", 0.00005, {}, {}, 0.0, 200.0},
                            {"F1 moves everything", 5.0, {0}, {6142}, 5.0, 205.0},
                            {"F4 re-shapes the first only", 5.0, {3}, {6142}, 5.0, 200.0},
                            {"F6 leaves the plan", 5.0, {5}, {6142}, 0.0, 200.0}};
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszCase);
        m_vecMessages.clear();
        OpenWith(GMP::LineC(GMP::Point3DC(0, 0), GMP::Point3DC(100, 0)),
                 GMP::LineC(GMP::Point3DC(100, 0), GMP::Point3DC(200, 0)));
        Answer(oCase.vecAnswers);
        SetStart(oCase.dEasting, 0, 0);
        EXPECT_EQ(oCase.vecMessages, m_vecMessages);
        EXPECT_NEAR(oCase.dFirstStart, Plan().GetSegment(0)->GetStartPoint().GetX(), 1e-9);
        EXPECT_NEAR(oCase.dSecondEnd, Plan().GetSegment(1)->GetEndPoint().GetX(), 1e-9);
        // This holds for F6 too: the model then says 5 while the first element still starts at 0,
        // so the two may differ by the surveyor's choice.
        EXPECT_DOUBLE_EQ(oCase.dEasting, Model().m_dHzStartEasting) << "the typed start is kept";
        EXPECT_EQ(nullptr, Editor()) << "F1 ends the editor in every case";
        // Each pass makes its own design, so the application and the file of this pass are removed
        // before the next one begins.
        GUI::AppManagerC::Instance().DeleteApplications();
        std::filesystem::remove(Folder() / "Plan1.xml");
    }
}

TEST_F(StartPointTest, AClothoidFirstCannotBeReshapedToANewStart)
{
    GMP::ClothoidC oClothoid;
    ASSERT_EQ(0, oClothoid.Create(GMP::Point3DC(0, 0), 0.0, GMP::UNDEFINED_DOUBLE, 300, 60, true));
    OpenWith(oClothoid, GMP::LineC(oClothoid.GetEndPoint(), GMP::Point3DC(oClothoid.GetEndPoint().GetX() + 50,
                                                                           oClothoid.GetEndPoint().GetY())));
    // The answers are taken in the order of the messages: F4 for the question 6142, then F1 for
    // 6179, which reports that the move failed. Unlike the F6 answer, a failure also leaves the
    // typed start out of the model.
    Answer({3, 0});
    SetStart(5, 5, 0);
    EXPECT_EQ((std::vector<long>{6142, 6179}), m_vecMessages);
    EXPECT_DOUBLE_EQ(0.0, Plan().GetSegment(0)->GetStartPoint().GetX());
    EXPECT_DOUBLE_EQ(0.0, Model().m_dHzStartEasting) << "a failed move keeps the start it had";
    EXPECT_EQ(nullptr, Editor());
}

TEST_F(StartPointTest, AShiftedStartChainageKeepsTheProfileAtItsChainages)
{
    NewDesign();
    // The profile is held along the centre line: an element from chainage 180 to 220 of a
    // plan starting at 100.
    GTK::GtkReference2DC* poProfile = Model().m_pCenterLine->GetVerticalAlignment();
    const GMP::LineC oGrade(GMP::Point3DC(80, 10), GMP::Point3DC(120, 12));
    ASSERT_EQ(0, poProfile->AppendSegment(&oGrade));
    // Set straight in the model before the list is open, so the profile is not shifted by it: the
    // element still starts at 80 along the line, which is chainage 180.
    Model().m_dHzStartChainage = 100.0;
    OpenPlanList();
    // The start goes from 100 to 150, so chainage 180 now lies 180 - 150 = 30 along the line.
    // Heights are not touched.
    SetStart(0, 0, 150);
    EXPECT_DOUBLE_EQ(150.0, Model().m_dHzStartChainage);
    EXPECT_NEAR(30.0, poProfile->GetSegment(0)->GetStartPoint().GetX(), 1e-9);
    EXPECT_NEAR(10.0, poProfile->GetSegment(0)->GetStartPoint().GetY(), 1e-9);
    // Less than 0.0001: the profile stays, the chainage is taken.
    SetStart(0, 0, 150.00005);
    // The tight tolerance matters: a shift by the 0.00005 would give 29.99995, which a looser
    // comparison could let pass.
    EXPECT_NEAR(30.0, poProfile->GetSegment(0)->GetStartPoint().GetX(), 1e-12);
    EXPECT_DOUBLE_EQ(150.00005, Model().m_dHzStartChainage);
}

TEST_F(StartPointTest, AProfileThatCannotBeMovedKeepsTheStartChainage)
{
    NewDesign();
    // A polyline of a profile read from elsewhere: the toolkit holds it but moves no such
    // element, so the profile cannot follow a new start chainage.
    GTK::GtkReference2DC* poProfile = Model().m_pCenterLine->GetVerticalAlignment();
    GMP::MultipointCurveC oPolyline;
    ASSERT_EQ(0, oPolyline.AddPoints({GMP::Point3DC(80, 10), GMP::Point3DC(100, 11), GMP::Point3DC(120, 12)}));
    ASSERT_EQ(0, poProfile->AppendSegment(&oPolyline));
    Model().m_dHzStartChainage = 100.0;
    OpenPlanList();
    // Easting and northing stay as they were, so the question 6142 about moving the plan does not
    // come up and 6179 is the one message. The chainage must not be taken alone: profile and start
    // would then no longer agree.
    SetStart(0, 0, 150);
    EXPECT_EQ((std::vector<long>{6179}), m_vecMessages);
    EXPECT_DOUBLE_EQ(100.0, Model().m_dHzStartChainage) << "the profile stayed where it was";
    EXPECT_NEAR(80.0, poProfile->GetSegment(0)->GetStartPoint().GetX(), 1e-12);
}

TEST_F(StartPointTest, TheCoordinateLinesFollowTheDisplaysOrder)
{
    NewDesign();
    OpenPlanList();
    GUI::ConfigC::Instance()->SetCoordinateOrder(GUI::ConfigC::CO_NorthingFirst);
    // The page is open while the setting changes: northing first from then on.
    List().SetSelectedId(0);
    // Keys count from 0, so this is F3, which opens the editor on the selected start row.
    F(2);
    GUI::ConfigC::Instance()->SetCoordinateOrder(GUI::ConfigC::CO_EastingFirst);
    GUI::ConfigC::Instance()->SetCoordinateOrder(GUI::ConfigC::CO_NorthingFirst);
    auto* poPage = dynamic_cast<GUI::StandardDialogC*>(Editor()->GetActiveDialog());
    ASSERT_NE(nullptr, poPage);
    // The ids belong to the values, 2 for easting and 3 for northing, so the position of an id
    // shows the order of the lines.
    EXPECT_EQ(3, poPage->GetCtrlAt(0)->GetId()) << "northing";
    EXPECT_EQ(2, poPage->GetCtrlAt(1)->GetId()) << "easting";
    // A single switch with the page open must reorder it at once. It also leaves the shared
    // configuration at easting first.
    GUI::ConfigC::Instance()->SetCoordinateOrder(GUI::ConfigC::CO_EastingFirst);
    EXPECT_EQ(2, poPage->GetCtrlAt(0)->GetId());
    Esc();
}
} // namespace
} // namespace AlidorTest
