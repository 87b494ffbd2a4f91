// The crown methods on a crown from a line 4 m left (99.9) over the middle line on the
// centreline (100.1) to one 5 m right (99.85): the defined point at the staked outer
// line, the values of a point on either half, the side that follows the point, lines
// off their design, the error texts and the plot edges.
#include "RoadTestSupport.h"

#include "CV_CrownSetoutMethod.h"
#include "CV_Crosssection.h"
#include "GUI/InfoMessage.h"

using namespace RoadTest;

namespace
{
constexpr std::uint32_t ID_CENTRE = 1;
constexpr std::uint32_t ID_LEFT = 3;
constexpr std::uint32_t ID_MIDDLE = 4;
constexpr std::uint32_t ID_RIGHT = 5;
// Only 10 m long, so it has neither plan nor profile at chainage 20, where the points are
// measured.
constexpr std::uint32_t ID_SHORT = 8;
constexpr std::uint32_t ID_FLAT_SHORT = 9; // its profile ends at 10 m, its plan at 100 m
constexpr double TOL = 1e-9;

GMP::RefCountPtrC<CV::RoadStringlineC> MakeProfileShortLine()
{
    GMP::RefCountPtrC<CV::RoadStringlineC> spLine(new CV::RoadStringlineC());
    spLine->SetUniqueId(ID_FLAT_SHORT);
    spLine->SetStringlineName("L9");
    // The plan elements take east and north, with right of the centreline as negative north: -5 is
    // 5 m right. The profile elements below take chainage and height instead.
    EXPECT_TRUE(spLine->AddHorizontalElement(GMP::LineC(GMP::Point3DC(0.0, -5.0), GMP::Point3DC(100.0, -5.0))));
    EXPECT_TRUE(spLine->AddVerticalElement(GMP::LineC(GMP::Point3DC(0.0, 99.85), GMP::Point3DC(10.0, 99.85))));
    return spLine;
}

class CrownMethodTest : public RoadFixture
{
protected:
    void SetUp() override
    {
        RoadFixture::SetUp();
        // The lines run along east from chainage 0. The centreline's profile is flat at 100.0, a
        // height of its own beside the middle line's 100.1, so values against the one cannot be
        // mistaken for values against the other.
        m_spLayer = MakeLayer({MakeLine(ID_CENTRE, 0.0, 100.0, 100.0), MakeLine(ID_LEFT, -4.0, 100.0, 99.9),
                               MakeLine(ID_MIDDLE, 0.0, 100.0, 100.1), MakeLine(ID_RIGHT, 5.0, 100.0, 99.85),
                               MakeLine(ID_SHORT, 3.0, 10.0, 100.0), MakeProfileShortLine()},
                              ID_CENTRE);
        ObjectWizard()->GetData()->m_oLayerCollection.AddItem(GMP::RefCountPtrC<KRT::LayerC>(m_spLayer.Get()));
        SetLines(ID_LEFT, ID_MIDDLE, ID_RIGHT);
        // The pointer is kept for direct calls in the tests, while the method itself is handed to
        // the configuration's list. Both methods must be in the list before Use can select one by
        // id.
        m_poStake = new CV::StakeCrownSetoutMethodC();
        m_poConfig->m_oMethods.AddSetoutMethod(m_poStake);
        m_poConfig->m_oMethods.AddSetoutMethod(new CV::CheckCrownSetoutMethodC());
        Use(5);
        SetoutModel()->SetDouble(CV::MVI_DefHosPntStk, 0.0);
        SetoutModel()->SetDouble(CV::MVI_DefVosPntStk, 0.0);
        // Chainage 20 lies within the 100 m lines and beyond the end of the 10 m ones, so swapping
        // a line id is enough to provoke an error.
        SetoutModel()->SetChainage(CV::MVI_DefSta, KRT::ChainageC(20.0));
    }

    static void SetLines(std::uint32_t ulLeft, std::uint32_t ulMiddle, std::uint32_t ulRight)
    {
        // Changes the task data only. The values follow with the next Measure or
        // OnChainageChanged, so a test calls one of them after this.
        auto& aoLines = ObjectWizard()->GetData()->m_oTaskData.m_aoLines;
        aoLines[CV::ObjectWizardModelC::LINE_LftCrown] = CV::ElementIdentityC(ulLeft, CV::ElementIdentityC::SD_RoadJob);
        aoLines[CV::ObjectWizardModelC::LINE_MidCrown] = CV::ElementIdentityC(ulMiddle, CV::ElementIdentityC::SD_RoadJob);
        aoLines[CV::ObjectWizardModelC::LINE_RgtCrown] = CV::ElementIdentityC(ulRight, CV::ElementIdentityC::SD_RoadJob);
    }

    CV::CrownSetoutMethodC* Use(long lId)
    {
        // Selecting a method is not enough, it is also activated here. The null check stands first
        // so that Activate is not called on a method that is no crown method.
        EXPECT_TRUE(m_poConfig->m_oMethods.SetActiveSetoutMethod(lId));
        auto* poMethod = dynamic_cast<CV::CrownSetoutMethodC*>(m_poConfig->m_oMethods.GetActiveSetoutMethod());
        EXPECT_TRUE(poMethod != nullptr && poMethod->Activate());
        return poMethod;
    }

    // Offsets are positive to the right, but north falls to the right, hence the minus: 2.0 gives
    // north -2.0. The east is fixed, so each point is measured at chainage 20.
    void Measure(double dOffset, double dHeight) { FeedPosition(GMP::Point3DC(20.0, -dOffset, dHeight), false); }
    static double Double(int nId) { return SetoutModel()->GetDouble(nId).GetDbl(); }
    static bool IsValid(int nId) { return SetoutModel()->GetDouble(nId).IsValid(); }
    static std::string Str(int nId) { return SetoutModel()->GetStr(nId).ToUtf8(); }

    GMP::RefCountPtrC<CV::RoadLayerC> m_spLayer;
    CV::StakeCrownSetoutMethodC* m_poStake = nullptr;
};

TEST_F(CrownMethodTest, ValuesOfAPointOnEitherHalf)
{
    // The left half rises from 99.9 to 100.1 over 4 m and the right half falls from 100.1 to 99.85
    // over 5 m, both at 0.05 per metre. At 2.0 right the design is 100.1 - 0.1 = 100.0, so a point
    // at 100.2 lies 0.2 above it.
    struct CaseS
    {
        long lRefHingeLine;
        double dOffset;
        double dHeight;
        const char* pszSide;
        double dDesign;     // item 94
        double dAboveCrown; // item 120
        double dWidth;      // item 218
        double dRefOffset;  // item 177
        double dRefHeight;  // item 178
    };
    // The first two rows measure the same point with the other reference line: only the reference
    // offset and height change, the latter against the centreline's 100.0, as 99.9 - 100.0 = -0.1
    // and 99.85 - 100.0 = -0.15.
    const CaseS aCases[] = {
        {CV::ObjectWizardModelC::RHL_Left, 2.0, 100.2, "Right", 100.0, 0.2, 5.0, -4.0, -0.1},
        {CV::ObjectWizardModelC::RHL_Right, 2.0, 100.2, "Right", 100.0, 0.2, 5.0, 5.0, -0.15},
        {CV::ObjectWizardModelC::RHL_Left, -2.0, 100.0, "Left", 100.0, 0.0, 4.0, -4.0, -0.1},
        // At the middle line's offset the point lies right.
        {CV::ObjectWizardModelC::RHL_Left, 0.0, 100.0, "Right", 100.1, -0.1, 5.0, -4.0, -0.1},
    };
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(testing::Message() << oCase.lRefHingeLine << " at " << oCase.dOffset);
        ObjectWizard()->SetRefHingeLine(oCase.lRefHingeLine);
        Measure(oCase.dOffset, oCase.dHeight);
        const bool bRight = std::string(oCase.pszSide) == "Right";
        EXPECT_EQ(oCase.pszSide, Str(CV::MVI_ActLirPntCrn));
        EXPECT_NEAR(oCase.dDesign, Double(CV::MVI_DesHgt), TOL);
        EXPECT_NEAR(oCase.dAboveCrown, Double(CV::MVI_ActVosPntCrn), TOL);
        EXPECT_NEAR(oCase.dWidth, Double(CV::MVI_ActWidXsl), TOL);
        // The point's cross slope must equal the slope of the half it lies on. At offset 0 that is
        // the right one.
        EXPECT_NEAR(Double(bRight ? CV::MVI_ActRatXslCrnRht : CV::MVI_ActRatXslCrnLft), Double(CV::MVI_ActRatXslCrn), TOL);
        EXPECT_NEAR(4.0, Double(CV::MVI_ActWidXslLft), TOL);
        EXPECT_NEAR(5.0, Double(CV::MVI_ActWidXslRht), TOL);
        EXPECT_NEAR(oCase.dOffset, Double(CV::MVI_ActHosPntCrnStlMid), TOL);
        EXPECT_NEAR(oCase.dHeight - 100.1, Double(CV::MVI_ActVosPntCrnStlMid), TOL);
        // Offsets to the outer lines are positive to the right of the line: a point at 2.0 is 2.0
        // + 4.0 = 6.0 from the left line and 2.0 - 5.0 = -3.0 from the right one.
        EXPECT_NEAR(oCase.dOffset + 4.0, Double(CV::MVI_ActHosPntStlLft), TOL);
        EXPECT_NEAR(oCase.dOffset - 5.0, Double(CV::MVI_ActHosPntStlRht), TOL);
        EXPECT_NEAR(oCase.dHeight - 99.9, Double(CV::MVI_ActVosPntStlLft), TOL);
        EXPECT_NEAR(oCase.dHeight - 99.85, Double(CV::MVI_ActVosPntStlRht), TOL);
        // Above each half extended to the point.
        EXPECT_NEAR(oCase.dHeight - (99.9 + 0.05 * (oCase.dOffset + 4.0)), Double(CV::MVI_ActVosPntXslLft), TOL);
        // With the point at 2.0 and 100.2, the left half extended reaches 99.9 + 0.05 * 6.0 =
        // 100.2, which leaves 0.0, while the right half is at 100.0, which leaves 0.2.
        EXPECT_NEAR(oCase.dHeight - (100.1 - 0.05 * oCase.dOffset), Double(CV::MVI_ActVosPntXslRht), TOL);
        // The Act value is measured minus design, the Del value design minus measured, so they
        // differ in sign only.
        EXPECT_NEAR(-Double(CV::MVI_ActVosPntXslLft), Double(CV::MVI_DelVosPntXslLft), TOL);
        EXPECT_NEAR(oCase.dRefOffset, Double(CV::MVI_DesHosStlCtl), TOL);
        EXPECT_NEAR(oCase.dRefHeight, Double(CV::MVI_DesVosStlCtl), TOL);
        EXPECT_NEAR(oCase.dRefOffset, Double(CV::MVI_DefHosPntCtl), TOL);
        // Staked on the reference half.
        EXPECT_NEAR(Double(CV::MVI_DesHgtStl) - oCase.dHeight, Double(CV::MVI_DelVosPntStk), TOL);
        EXPECT_NEAR(Double(CV::MVI_DelVosPntStk), Double(CV::MVI_BulCutFil), TOL);
    }
}

TEST_F(CrownMethodTest, TheStakedSideFollowsThePointInTheStakeApplicationOnly)
{
    SetoutModel()->SetBool(CV::MVI_ApplyDefOff, true);
    SetoutModel()->SetBool(CV::MVI_DefOffSidPnt, true);
    SetoutModel()->SetDouble(CV::MVI_DefHosPntStk, 0.5);
    SetoutModel()->SetBool(CV::MVI_DefSidRgt, false);
    ASSERT_EQ(0, m_poStake->OnChainageChanged(true));
    // The left line at 4.0 north, moved 0.5 towards the middle. The height stays that of the line,
    // 99.9, and is not taken from the grade at the moved place, which would be 99.925.
    EXPECT_NEAR(3.5, Double(CV::MVI_DefNor), TOL);
    EXPECT_NEAR(99.9, Double(CV::MVI_DefHgt), TOL);
    // On the right half, not the reference: the right line, 0.5 back towards the middle.
    Measure(2.0, 100.2);
    EXPECT_TRUE(SetoutModel()->GetBool(CV::MVI_DefSidRgt));
    EXPECT_NEAR(-4.5, Double(CV::MVI_DefNor), TOL);
    EXPECT_NEAR(99.85, Double(CV::MVI_DefHgt), TOL);
    EXPECT_NEAR(4.5, Double(CV::MVI_DefHosPntCtl), TOL);
    EXPECT_NEAR(5.0, Double(CV::MVI_DesHosStlCtl), TOL);
    // A value no computation here would give. The next point lies on the same half, so finding 7.0
    // again shows that the defined point is recomputed only when the side changes.
    SetoutModel()->SetDouble(CV::MVI_DefNor, 7.0);
    Measure(3.0, 100.2);
    EXPECT_NEAR(7.0, Double(CV::MVI_DefNor), TOL);
    // The check application turns the side without a defined point.
    Container()->SetCheckSetoutActive(true);
    // A point on the left half turns the side back, but the 7.0 set above must survive, as the
    // check application does not recompute the defined point.
    Measure(-1.0, 100.2);
    EXPECT_FALSE(SetoutModel()->GetBool(CV::MVI_DefSidRgt));
    EXPECT_NEAR(7.0, Double(CV::MVI_DefNor), TOL);
    EXPECT_EQ("Left", Str(CV::MVI_ActLirPntCrn));
}

TEST_F(CrownMethodTest, AFailedSideChangeLeavesNoDefinedPointOfTheOtherHalf)
{
    SetoutModel()->SetBool(CV::MVI_ApplyDefOff, true);
    SetoutModel()->SetBool(CV::MVI_DefOffSidPnt, true);
    SetoutModel()->SetBool(CV::MVI_DefSidRgt, false);
    // This first computation succeeds, so there are coordinates of the left half which the failing
    // one could leave behind.
    ASSERT_EQ(0, m_poStake->OnChainageChanged(true));
    // The defined chainage is off the road: the recomputation for the right half fails.
    SetoutModel()->SetChainage(CV::MVI_DefSta, KRT::ChainageC(150.0));
    Measure(2.0, 100.2);
    // The side has turned although the recomputation failed, so keeping the old coordinates would
    // pair the right side with a point on the left line.
    EXPECT_TRUE(SetoutModel()->GetBool(CV::MVI_DefSidRgt));
    for (const int nId : {CV::MVI_DefEst, CV::MVI_DefNor, CV::MVI_DefHgt})
    {
        EXPECT_FALSE(IsValid(nId)) << nId;
    }
}

// The shifted reference line stays on its half: its height follows the half's grade.
TEST_F(CrownMethodTest, AHorizontalShiftMovesTheReferenceLineAlongItsHalf)
{
    ObjectWizard()->SetApplyShiftHoriz(true);
    ObjectWizard()->SetShiftHorz(CV::ObjectWizardModelC::SHIFT_Constant);
    ObjectWizard()->SetBeforeAfterHoriz(CV::ObjectWizardModelC::BEAF_Parallel);
    ObjectWizard()->SetChainageBeginHoriz(KRT::ChainageC(0.0));
    ObjectWizard()->SetChainageEndHoriz(KRT::ChainageC(100.0));
    // A constant shift needs only its begin value. The range from 0 to 100 includes chainage 20.
    ObjectWizard()->SetShiftBeginHoriz(0.5);
    const struct
    {
        // The shift goes to the right for both halves: outwards on the right, 5.0 + 0.5 = 5.5 and
        // down 0.025 to 99.825, but inwards on the left, -4.0 + 0.5 = -3.5 and up 0.025 to 99.925.
        long lRefHingeLine;
        double dOffset; // the shifted outer line
        double dHeight; // on the half's grade
    } aCases[] = {{CV::ObjectWizardModelC::RHL_Right, 5.5, 99.85 - 0.5 * 0.05},
                  {CV::ObjectWizardModelC::RHL_Left, -3.5, 99.9 + 0.5 * 0.05}};
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(oCase.lRefHingeLine);
        ObjectWizard()->SetRefHingeLine(oCase.lRefHingeLine);
        ASSERT_EQ(0, m_poStake->OnChainageChanged(false));
        EXPECT_NEAR(0.5, Double(CV::MVI_DesHosShf), TOL);
        EXPECT_NEAR(-oCase.dOffset, Double(CV::MVI_DefNor), TOL);
        EXPECT_NEAR(oCase.dHeight, Double(CV::MVI_DefHgt), TOL);
        // The point lies on the right half in both cases, so the second one shows the reference
        // values staying with the left line.
        Measure(2.0, 100.2);
        EXPECT_NEAR(oCase.dOffset, Double(CV::MVI_DesHosStlCtl), TOL);
        EXPECT_NEAR(oCase.dHeight - 100.0, Double(CV::MVI_DesVosStlCtl), TOL);
    }
}

TEST_F(CrownMethodTest, DefinedPointErrorsAndKeyedHeight)
{
    struct CaseS
    {
        std::uint32_t ulMiddle;
        std::uint32_t ulLeft;
        long lAnswer;
        const char* pszMiddle;
        const char* pszOuter;
    };
    // The middle line's error goes to the first text and the outer line's to the second, and each
    // is reported even when both fail. ShowSetoutErrors, tested further down, uses another order.
    const CaseS aCases[] = {{ID_MIDDLE, ID_LEFT, 0, "", ""}, {ID_MIDDLE, ID_SHORT, 6, "", "L8"}, {ID_SHORT, ID_SHORT, 6, "L8", "L8"}};
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(oCase.ulLeft);
        SetLines(oCase.ulLeft, oCase.ulMiddle, ID_RIGHT);
        EXPECT_EQ(oCase.lAnswer, m_poStake->OnChainageChanged(false));
        EXPECT_EQ(oCase.pszMiddle, Str(CV::MVI_ErrTxt1));
        EXPECT_EQ(oCase.pszOuter, Str(CV::MVI_ErrTxt2));
    }
    SetLines(ID_LEFT, ID_MIDDLE, ID_RIGHT);
    // The first case above computed a height. It is reset so that the check for an invalid one
    // below cannot meet that old value.
    SetoutModel()->ResetItem(CV::MVI_DefHgt);
    SetoutModel()->SetBool(CV::MVI_ApplyDefHgt, true);
    SetoutModel()->SetDouble(CV::MVI_DefHgtUsr, 101.0);
    ASSERT_EQ(0, m_poStake->OnChainageChanged(false));
    EXPECT_NEAR(4.0, Double(CV::MVI_DefNor), TOL);
    // With a keyed height the method still computes the plan position and answers 0, but leaves
    // the defined height empty; the keyed one is used when a point is measured.
    EXPECT_FALSE(IsValid(CV::MVI_DefHgt));
    Measure(2.0, 100.2);
    // The design height is the keyed 101.0 and not the crown's 100.0 at this offset, which makes
    // the difference 101.0 - 100.2 = 0.8.
    EXPECT_NEAR(101.0, Double(CV::MVI_DesHgt), TOL);
    EXPECT_NEAR(0.8, Double(CV::MVI_DelVosPntStk), TOL);
    EXPECT_NEAR(0.8, Double(CV::MVI_BulCutFil), TOL);
}

TEST_F(CrownMethodTest, LinesOffTheirDesignErrorsAndPlotEdges)
{
    struct CaseS
    {
        std::uint32_t ulLeft;
        std::uint32_t ulMiddle;
        std::uint32_t ulRight;
        size_t nEdges;
        bool bRightOffset;
        bool bRightHeight;
        const char* pszErrors; // reference, other side, middle
    };
    // A half gives a plot edge only if both its lines have offset and height at the chainage. One
    // bad outer line leaves one edge; a bad middle line leaves none, since both halves need it.
    const CaseS aCases[] = {
        {ID_LEFT, ID_MIDDLE, ID_RIGHT, 2, true, true, "||"},
        // Off its profile only: the offset is taken, the height is not.
        {ID_LEFT, ID_MIDDLE, ID_FLAT_SHORT, 1, true, false, "|L9|"},
        {ID_LEFT, ID_MIDDLE, ID_SHORT, 1, false, false, "|L8|"},
        {ID_SHORT, ID_MIDDLE, ID_RIGHT, 1, true, true, "L8||"},
        {ID_LEFT, ID_SHORT, ID_RIGHT, 0, true, true, "||L8"},
        // A line the task does not have tells nothing.
        {0, ID_MIDDLE, ID_RIGHT, 1, true, true, "||"},
    };
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(testing::Message() << oCase.ulLeft << " " << oCase.ulMiddle << " " << oCase.ulRight);
        SetLines(oCase.ulLeft, oCase.ulMiddle, oCase.ulRight);
        Measure(2.0, 100.2);
        EXPECT_EQ(oCase.bRightOffset, IsValid(CV::MVI_ActHosPntStlRht));
        // The profile of L9 ends at 10 m but its plan goes on, so at chainage 20 the offset is
        // valid without a height. L8 has ended in both, so neither is valid.
        EXPECT_EQ(oCase.bRightHeight, IsValid(CV::MVI_ActVosPntStlRht));
        const GMP::RefCountPtrC<CV::CrossSectionC> spSection = SetoutModel()->GetSelectedCrossSection();
        // The section is needed for the edge count on the next line, so the test stops here if the
        // measurement selected none.
        ASSERT_TRUE(spSection);
        EXPECT_EQ(oCase.nEdges, spSection->GetAdditionalEdgeCount());
        m_poStake->ShowSetoutErrors();
        // The texts are joined with bars so that one comparison also checks which of the three
        // holds the name: "||L8" is the middle line, "L8||" the reference.
        EXPECT_EQ(oCase.pszErrors, Str(CV::MVI_ErrTxt1) + "|" + Str(CV::MVI_ErrTxt2) + "|" + Str(CV::MVI_ErrTxt3));
    }
}
} // namespace
