// The choice of the stake direction where the defined chainage falls on a change of the
// centreline's direction.
#include "../CorvaneRoad/RoadTestSupport.h"

#include "CV_SelectTangentDirectionMsgDlg.h"
#include "MAT/Angle.h"

#include <cmath>
#include <numbers>

using namespace RoadTest;

namespace
{
constexpr double DEG = std::numbers::pi / 180.0;

// A centreline of three straights: 50 m east, then 50 m turning by the angle (positive
// left), then 30 m more in that direction; the last joint is no break.
GMP::RefCountPtrC<CV::RoadStringlineC> BentLine(double dTurn)
{
    GMP::RefCountPtrC<CV::RoadStringlineC> spLine(new CV::RoadStringlineC());
    spLine->SetUniqueId(2);
    const GMP::Point3DC oBend(50.0, 0.0);
    const GMP::Point3DC oJoint(50.0 + 50.0 * std::cos(dTurn), 50.0 * std::sin(dTurn));
    const GMP::Point3DC oEnd(50.0 + 80.0 * std::cos(dTurn), 80.0 * std::sin(dTurn));
    EXPECT_TRUE(spLine->AddHorizontalElement(GMP::LineC(GMP::Point3DC(0.0, 0.0), oBend)));
    EXPECT_TRUE(spLine->AddHorizontalElement(GMP::LineC(oBend, oJoint)));
    EXPECT_TRUE(spLine->AddHorizontalElement(GMP::LineC(oJoint, oEnd)));
    EXPECT_TRUE(spLine->AddVerticalElement(GMP::LineC(GMP::Point3DC(0.0, 100.0), GMP::Point3DC(130.0, 100.0))));
    return spLine;
}

class SelectTangentDirectionTest : public RoadFixture
{
protected:
    void UseCentreline(double dTurn)
    {
        auto spLayer = MakeLayer({BentLine(dTurn)}, 2);
        ObjectWizard()->GetData()->m_oLayerCollection.AddItem(GMP::RefCountPtrC<KRT::LayerC>(spLayer.Get()));
        ASSERT_TRUE(ObjectWizard()->SetSelectedLayer(0));
    }
    static void DefineChainage(double dChainage)
    {
        SetoutModel()->SetChainage(CV::MVI_DefSta, KRT::ChainageC(dChainage));
    }
    static double Tangent() { return SetoutModel()->GetDouble(CV::MVI_DefTngCtl).GetDbl(); }
};
} // namespace

TEST_F(SelectTangentDirectionTest, OnlyABreakAtASegmentBoundaryAsksForAChoice)
{
    UseCentreline(45.0 * DEG);
    const struct
    {
        double dChainage;
        bool bChoice;
    } aCases[] = {
        {0.001, false},   // at the start
        {129.999, false}, // at the end
        {25.0, false},    // the middle of a segment counts as its first half: 25 m from its start
        {30.0, false},
        {49.999, true},   // second half of the first straight, 1 mm before the bend
        {50.0, true},
        {50.0019, true},
        {50.0031, false},
        {100.0, false}, // a joint without a change of direction
    };
    for (const auto& oCase : aCases)
    {
        DefineChainage(oCase.dChainage);
        CV::SelectTangentDirectionMsgDlgC oBox;
        EXPECT_EQ(oCase.bChoice, oBox.ComputeDirections()) << oCase.dChainage;
    }
    EXPECT_TRUE(UTL::GetAssertionReports().empty());
}

TEST_F(SelectTangentDirectionTest, TheMeanLiesBetweenTheDirectionsWhicheverWayTheLineTurns)
{
    const struct
    {
        double dTurn;
        double dMean;
    } aCases[] = {{45.0 * DEG, 22.5 * DEG}, {-45.0 * DEG, 2.0 * std::numbers::pi - 22.5 * DEG}};
    for (const auto& oCase : aCases)
    {
        ObjectWizard()->GetData()->m_oLayerCollection.Clear();
        UseCentreline(oCase.dTurn);
        for (const double dChainage : {49.999, 50.001})
        {
            DefineChainage(dChainage);
            CV::SelectTangentDirectionMsgDlgC oBox;
            ASSERT_TRUE(oBox.ComputeDirections()) << dChainage;
            const CV::TangentDirectionsC& oDirs = oBox.GetDirections();
            EXPECT_NEAR(0.0, MAT::AngleDifference(oDirs.oIncoming.GetDbl(), 0.0), 1e-9);
            EXPECT_NEAR(0.0, MAT::AngleDifference(oDirs.oOutgoing.GetDbl(), oCase.dTurn), 1e-9);
            EXPECT_NEAR(oCase.dMean, oDirs.oMean.GetDbl(), 1e-9) << oCase.dTurn;
        }
    }
}

TEST_F(SelectTangentDirectionTest, TheKeyThatClosesTheBoxChoosesTheDirection)
{
    UseCentreline(45.0 * DEG);
    DefineChainage(50.0);
    const struct
    {
        unsigned short unKey;
        double dTangent;
    } aCases[] = {{3, 0.0}, {4, 22.5 * DEG}, {5, 45.0 * DEG}};
    for (const auto& oCase : aCases)
    {
        SetoutModel()->SetDouble(CV::MVI_DefTngCtl, KRT::ValueC());
        CV::SelectTangentDirectionMsgDlgC oBox;
        ASSERT_TRUE(oBox.ComputeDirections());
        m_vecAnswers = {oCase.unKey};
        EXPECT_EQ(oCase.unKey, oBox.ChooseDirection());
        EXPECT_NEAR(oCase.dTangent, Tangent(), 1e-9) << oCase.unKey;
    }
    ASSERT_EQ(3u, m_vecBoxes.size());
    EXPECT_EQ(2, m_vecBoxes[0].lKind);
    EXPECT_EQ(1, m_vecBoxes[0].lNumber);
    // Bearings: east is 100 gon, the mean 75 gon, the outgoing direction 50 gon.
    for (const char* pszShown : {"100.0000", "75.0000", "50.0000"})
    {
        EXPECT_NE(std::string::npos, m_vecBoxes[0].strText.find(pszShown)) << m_vecBoxes[0].strText;
    }
}

TEST_F(SelectTangentDirectionTest, AnotherKeyLeavesTheTangentAsItWas)
{
    UseCentreline(45.0 * DEG);
    DefineChainage(50.0);
    SetoutModel()->SetDouble(CV::MVI_DefTngCtl, 1.0);
    CV::SelectTangentDirectionMsgDlgC oBox;
    ASSERT_TRUE(oBox.ComputeDirections());
    // F1 is none of the box's keys: the box gives no answer.
    m_vecAnswers = {0};
    oBox.ChooseDirection();
    GUI::AppManagerC::Instance().ClearFatalError();
    EXPECT_DOUBLE_EQ(1.0, Tangent());
    EXPECT_TRUE(CorvaneTest::WasReported("false"));
}

TEST_F(SelectTangentDirectionTest, WithoutALayerThereIsNoChoice)
{
    DefineChainage(50.0);
    CV::SelectTangentDirectionMsgDlgC oBox;
    EXPECT_FALSE(oBox.ComputeDirections());
    EXPECT_TRUE(CorvaneTest::WasReported("false"));
}
