// The stringline methods on straight lines along the easting axis: the defined point of a
// defined chainage and offset, the defined chainage and offset of a defined point, the
// values of a measured position, and the crossing with a second line.
#include "../CorvaneRoad/RoadTestSupport.h"

#include "CV_StringlineSetoutMethod.h"
#include "GMP/CircularArcC.h"
#include "GMP/MultipointCurveC.h"
#include "GUI/InfoMessage.h"
#include "MAT/Angle.h"

#include <cmath>
#include <numbers>
#include <optional>

using namespace RoadTest;

namespace
{
// Application type of the configuration that holds the four stringline methods; the fixture adds
// it and destroys it.
constexpr long LINES_APPL_TYPE = 12050;
constexpr double PI = std::numbers::pi;

// A second line through the plan points, 51.0 high.
GMP::RefCountPtrC<CV::RoadStringlineC> SecondLine(std::uint32_t ulId, const std::vector<GMP::SegmentC*>& vecElements)
{
    GMP::RefCountPtrC<CV::RoadStringlineC> spLine(new CV::RoadStringlineC());
    spLine->SetUniqueId(ulId);
    spLine->SetStringlineName("G");
    for (GMP::SegmentC* poElement : vecElements)
    {
        EXPECT_TRUE(spLine->AddHorizontalElement(*poElement));
        // The function takes over the elements: the line is filled from each one, which is then
        // deleted. A vector of elements can therefore be used for one call only.
        delete poElement;
    }
    // The profile runs over distance and height, and comes after the plan elements because
    // GetLength needs them.
    EXPECT_TRUE(spLine->AddVerticalElement(GMP::LineC(GMP::Point3DC(0.0, 51.0), GMP::Point3DC(spLine->GetLength(), 51.0))));
    return spLine;
}

// The caller owns the result; in these tests SecondLine takes it over and deletes it.
GMP::SegmentC* Straight(double dX1, double dY1, double dX2, double dY2)
{
    return new GMP::LineC(GMP::Point3DC(dX1, dY1), GMP::Point3DC(dX2, dY2));
}

// The first and last points become the ends and those between them the inner points, so at least
// two points are needed. The caller owns the result.
GMP::SegmentC* Polyline(const std::vector<GMP::Point3DC>& vecPoints)
{
    auto* poCurve = new GMP::MultipointCurveC();
    poCurve->SetFromPoint(vecPoints.front());
    poCurve->AddPoints(std::vector<GMP::Point3DC>(vecPoints.begin() + 1, vecPoints.end() - 1));
    poCurve->SetToPoint(vecPoints.back());
    return poCurve;
}

// The four stringline methods in a configuration of their own; the centreline (id 1) at
// height 50 and the reference stringline (id 2) 3 m to its right at 50.2.
class StringlineMethodTest : public RoadFixture
{
protected:
    void SetUp() override
    {
        RoadFixture::SetUp();
        auto* poConfig = new CorvaneTest::FakeConfigC(LINES_APPL_TYPE);
        poConfig->m_oMethods.AddSetoutMethod(new CV::StakeStringlineSetoutMethodC());
        poConfig->m_oMethods.AddSetoutMethod(new CV::CheckStringlineSetoutMethodC());
        poConfig->m_oMethods.AddSetoutMethod(new CV::StakeIndivStringlineSetoutMethodC());
        poConfig->m_oMethods.AddSetoutMethod(new CV::CheckIndivStringlineSetoutMethodC());
        ASSERT_TRUE(Container()->AddConfig(poConfig));
        // Owned by the container once it is added; the fixture keeps the pointer to switch
        // methods.
        m_poLines = poConfig;
        // The method is active before the layer is chosen, so the tests can replace the layer
        // later under the same conditions.
        Use(1);
        UseLayer(200.0);
        // Drops what the setup reported, so that a test can demand no reports or count its own.
        UTL::ClearAssertionReports();
    }

    void TearDown() override
    {
        // Deactivated while its configuration still exists, as Method() looks it up there.
        Method()->Deactivate();
        // The info message outlives the test and would be seen by the next one.
        GUI::ClearInfoMessage();
        Container()->DestroyConfig(LINES_APPL_TYPE);
        Container()->SetActiveConfig(TEST_APPL_TYPE);
        RoadFixture::TearDown();
    }

    // Switches to another method of the same configuration. The old one is deactivated first, so
    // two methods are never active together.
    void Use(long lId)
    {
        if (Container()->GetActiveSetoutMethod() != nullptr)
        {
            Container()->GetActiveSetoutMethod()->Deactivate();
        }
        ASSERT_TRUE(m_poLines->m_oMethods.SetActiveSetoutMethod(lId));
        ASSERT_TRUE(Method()->Activate());
    }

    // Replaces the layer by a new one with the centreline and the reference stringline of the
    // given length, and with a second line if there is one. The lines of an earlier call, and any
    // changes made to them, are gone afterwards.
    void UseLayer(double dLength, std::optional<GMP::RefCountPtrC<CV::RoadStringlineC>> oSecond = std::nullopt)
    {
        std::vector<GMP::RefCountPtrC<CV::RoadStringlineC>> vecLines{MakeLine(1, 0.0, dLength, 50.0),
                                                                     MakeLine(2, 3.0, dLength, 50.2)};
        if (oSecond)
        {
            vecLines.push_back(*oSecond);
        }
        m_spLayer = MakeLayer(vecLines, 1);
        // Emptied first, so that the new layer is the one at index 0, which is selected below.
        ObjectWizard()->GetData()->m_oLayerCollection.Clear();
        ObjectWizard()->GetData()->m_oLayerCollection.AddItem(GMP::RefCountPtrC<KRT::LayerC>(m_spLayer.Get()));
        ASSERT_TRUE(ObjectWizard()->SetSelectedLayer(0));
        // Selecting the layer is not enough: the reference line has to be chosen by its id, and so
        // does the second line.
        SelectLine(2, CV::ObjectWizardModelC::LINE_Mid);
        if (oSecond)
        {
            SelectLine((*oSecond)->GetUniqueId(), CV::ObjectWizardModelC::LINE_2nd);
        }
    }

    static void SelectLine(std::uint32_t ulId, int nKind)
    {
        ASSERT_TRUE(ObjectWizard()->SetSelectedLine(CV::ElementIdentityC(ulId, CV::ElementIdentityC::SD_RoadJob), nKind));
    }

    // Gives null if the active method is of another kind.
    static CV::StringlineSetoutMethodC* Method()
    {
        return dynamic_cast<CV::StringlineSetoutMethodC*>(Container()->GetActiveSetoutMethod());
    }
    static CV::SetoutModelC* Model() { return Container()->GetActiveSetoutModel(); }
    static double Double(int nId) { return Model()->GetDouble(nId).GetDbl(); }
    static bool IsValid(int nId) { return Model()->GetDouble(nId).IsValid(); }

    // Enters a chainage, and offsets if there are any. Without an offset the switch goes off and
    // the old offset values stay in the model, where they must have no effect. Nothing is computed
    // until the method is called.
    static void Define(double dChainage, std::optional<double> oOffset = std::nullopt, double dHeightOffset = 0.0)
    {
        Model()->SetChainage(CV::MVI_DefSta, KRT::ChainageC(dChainage));
        Model()->SetBool(CV::MVI_ApplyDefOff, oOffset.has_value());
        if (oOffset)
        {
            Model()->SetDouble(CV::MVI_DefHosPntStk, *oOffset);
            Model()->SetDouble(CV::MVI_DefVosPntStk, dHeightOffset);
        }
    }

    // The skew is the angle between the stake line and the centreline; a right angle is the plain
    // case.
    static void Skew(double dAngle)
    {
        Model()->SetBool(CV::MVI_ApplyDefOffAng, true);
        Model()->SetDouble(CV::MVI_DefOffAngToCtl, dAngle);
    }

    // Leaving the height empty demands that the model has no valid height, which is stricter than
    // not checking it.
    static void ExpectDefinedPoint(double dEast, double dNorth, std::optional<double> oHeight, const char* pszCase)
    {
        EXPECT_NEAR(dEast, Double(CV::MVI_DefEst), 1e-9) << pszCase;
        EXPECT_NEAR(dNorth, Double(CV::MVI_DefNor), 1e-9) << pszCase;
        if (oHeight)
        {
            EXPECT_NEAR(*oHeight, Double(CV::MVI_DefHgt), 1e-9) << pszCase;
        }
        else
        {
            EXPECT_FALSE(IsValid(CV::MVI_DefHgt)) << pszCase;
        }
    }

    // A constant horizontal shift over the whole road.
    static void ShiftRoad(double dShift)
    {
        ObjectWizard()->SetApplyShiftHoriz(true);
        ObjectWizard()->SetShiftHorz(CV::ObjectWizardModelC::SHIFT_Constant);
        ObjectWizard()->SetBeforeAfterHoriz(CV::ObjectWizardModelC::BEAF_Parallel);
        ObjectWizard()->SetShiftBeginHoriz(dShift);
        // The same shift at the beginning and the end makes it constant, and the parallel setting
        // carries it on outside the chainages 0 to 100.
        ObjectWizard()->SetShiftEndHoriz(dShift);
        ObjectWizard()->SetChainageBeginHoriz(KRT::ChainageC(0.0));
        ObjectWizard()->SetChainageEndHoriz(KRT::ChainageC(100.0));
    }

    CorvaneTest::FakeConfigC* m_poLines = nullptr;
    // A reference of the fixture's own to the layer in the wizard, for tests that call the layer
    // directly.
    GMP::RefCountPtrC<CV::RoadLayerC> m_spLayer;
};
} // namespace

TEST_F(StringlineMethodTest, DefinedPointOfAChainageAndOffset)
{
    // The part of 1.5 m along each axis at 45 degrees, about 1.06.
    const double dDiagonal = 1.5 * std::sqrt(0.5);
    const struct
    {
        // The centreline lies on northing 0 and the stringline on -3, and right is south, so 1.5 m
        // to the right is -4.5. Skewed by 45 degrees, the stake line from chainage 40 meets the
        // stringline at 43, and the offset runs on along it. The height is 50.2, plus 0.1 where
        // offsets apply. In the last case the side flag says left, so a positive offset goes to
        // the left.
        const char* pszCase;
        std::optional<double> oOffset;
        std::optional<double> oSkew;
        bool bFollowsSide;
        double dEast;
        double dNorth;
        double dHeight;
    } aCases[] = {
        {"on the stringline", std::nullopt, 0.3, false, 40.0, -3.0, 50.2},
        {"right of it", 1.5, std::nullopt, false, 40.0, -4.5, 50.3},
        {"left of it", -1.5, std::nullopt, false, 40.0, -1.5, 50.3},
        {"the right angle as skew", 1.5, PI / 2.0, false, 40.0, -4.5, 50.3},
        {"its negative", 1.5, -PI / 2.0, false, 40.0, -4.5, 50.3},
        {"skewed by 45 degrees", 1.5, PI / 4.0, false, 43.0 + dDiagonal, -3.0 - dDiagonal, 50.3},
        {"the side of the measured point", 1.5, std::nullopt, true, 40.0, -1.5, 50.3},
    };
    for (const auto& oCase : aCases)
    {
        Define(40.0, oCase.oOffset, 0.1);
        // Takes back the skew of the case before.
        Model()->SetBool(CV::MVI_ApplyDefOffAng, false);
        if (oCase.oSkew)
        {
            Skew(*oCase.oSkew);
            // Without the defined offsets the skew is not applied.
            Model()->SetBool(CV::MVI_ApplyDefOffAng, oCase.oOffset.has_value());
        }
        Model()->SetBool(CV::MVI_DefOffSidPnt, oCase.bFollowsSide);
        Model()->SetBool(CV::MVI_DefSidRgt, false);
        ASSERT_EQ(0, Method()->OnChainageChanged(true)) << oCase.pszCase;
        ExpectDefinedPoint(oCase.dEast, oCase.dNorth, oCase.dHeight, oCase.pszCase);
    }
    EXPECT_TRUE(UTL::GetAssertionReports().empty());
    EXPECT_TRUE(m_vecBoxes.empty()) << "no tangent question on a straight";
}

TEST_F(StringlineMethodTest, DesignShiftAndTheUsersHeight)
{
    ShiftRoad(0.5);
    Define(60.0, 1.0);
    ASSERT_EQ(0, Method()->OnChainageChanged(true));
    // The shift moves the stringline to -3.5, and 1 m to its right is -4.5; the point on the
    // centreline moves by the same 0.5.
    ExpectDefinedPoint(60.0, -4.5, 50.2, "shifted by 0.5");
    EXPECT_NEAR(-0.5, Model()->GetPoint(CV::MVI_DefPntCtl).GetY(), 1e-9);
    // The user's height stays the defined height.
    Model()->SetBool(CV::MVI_ApplyDefHgt, true);
    Model()->SetDouble(CV::MVI_DefHgt, 49.0);
    ASSERT_EQ(0, Method()->OnChainageChanged(false));
    // Without the switch the recomputation would put the design height 50.2 back.
    EXPECT_DOUBLE_EQ(49.0, Double(CV::MVI_DefHgt));
}

TEST_F(StringlineMethodTest, ShiftsKnownAgainReArmTheLimitWarningDuringTracking)
{
    // A shift from 10 to 30 only, with nothing before or after it.
    ShiftRoad(0.5);
    ObjectWizard()->SetBeforeAfterHoriz(CV::ObjectWizardModelC::BEAF_None);
    ObjectWizard()->SetChainageBeginHoriz(KRT::ChainageC(10.0));
    ObjectWizard()->SetChainageEndHoriz(KRT::ChainageC(30.0));
    ConfigItemScopeC<bool> oDistanceOnly(RoadConfig(), CV::RoadConfigModelC::MI_bUpdateOnlyIsDistance, true);
    // Chainage 20 lies inside the shift, so tracking starts without a warning.
    FeedPosition(GMP::Point3DC(20.0, -1.0, 50.0), true);
    ASSERT_TRUE(m_vecBoxes.empty());
    const struct
    {
        double dChainage;
        // Chainage 60 is outside and warns once, and 70 is still outside but does not repeat it.
        // Back at 20 the shift is known again, which arms the warning, so the next 60 gives the
        // second box.
        size_t nWarnings;
    } aSteps[] = {{60.0, 1}, {70.0, 1}, {20.0, 1}, {60.0, 2}};
    for (const auto& oStep : aSteps)
    {
        Define(oStep.dChainage, 1.0);
        Method()->OnChainageChanged(true);
        EXPECT_EQ(oStep.nWarnings, m_vecBoxes.size()) << oStep.dChainage;
    }
    for (const BoxS& oBox : m_vecBoxes)
    {
        EXPECT_EQ(6616, oBox.lNumber);
    }
}

TEST_F(StringlineMethodTest, AChainageOffTheCentrelineLeavesNoPlanPosition)
{
    // Beyond the end at 200, before the start, and no chainage at all.
    for (const std::optional<double> oChainage : {std::optional<double>(250.0), std::optional<double>(-10.0),
                                                   std::optional<double>()})
    {
        // A good point is computed first in each round; without it an invalid position would prove
        // nothing.
        Define(40.0, 1.0);
        ASSERT_EQ(0, Method()->OnChainageChanged(true));
        Model()->SetChainage(CV::MVI_DefSta, oChainage ? KRT::ChainageC(*oChainage) : KRT::ChainageC());
        EXPECT_EQ(2, Method()->OnChainageChanged(true)) << oChainage.value_or(-1.0);
        // The point of the chainage before would be staked at the wrong place.
        EXPECT_FALSE(IsValid(CV::MVI_DefEst)) << oChainage.value_or(-1.0);
        EXPECT_FALSE(IsValid(CV::MVI_DefNor)) << oChainage.value_or(-1.0);
        // The failure clears the plan position; the height of the earlier point remains.
        EXPECT_DOUBLE_EQ(50.2, Double(CV::MVI_DefHgt)) << oChainage.value_or(-1.0);
    }
}

TEST_F(StringlineMethodTest, AStakeLineMissingTheStringlineKeepsTheDefinedPoint)
{
    Define(40.0, 1.0);
    ASSERT_EQ(0, Method()->OnChainageChanged(true));
    // A stake line that misses the stringline names it.
    m_spLayer.Release();
    UseLayer(200.0);
    GMP::RefCountPtrC<KRT::StringlineC> spReference;
    ObjectWizard()->GetSelectedStringline(spReference, CV::ObjectWizardModelC::LINE_Mid);
    spReference->Clear();
    // The stringline is cut back to 100 m while the centreline goes on to 200, so at chainage 150
    // there is a stake line but nothing for it to meet.
    ASSERT_TRUE(spReference->AddHorizontalElement(GMP::LineC(GMP::Point3DC(0.0, -3.0), GMP::Point3DC(100.0, -3.0))));
    Model()->SetChainage(CV::MVI_DefSta, KRT::ChainageC(150.0));
    EXPECT_EQ(6, Method()->OnChainageChanged(true));
    EXPECT_EQ(StringC(L"L2"), Model()->GetStr(CV::MVI_ErrTxt1));
    // Unlike a chainage off the centreline, a missed stringline leaves the earlier point at 40 in
    // place.
    ExpectDefinedPoint(40.0, -4.0, 50.2, "kept when the line is missed");
    // Without a reference line the task is incomplete.
    ObjectWizard()->SetSelectedLine(CV::ElementIdentityC(), CV::ObjectWizardModelC::LINE_Mid);
    UTL::ClearAssertionReports();
    EXPECT_EQ(11, Method()->OnChainageChanged(true));
    EXPECT_EQ(1u, UTL::GetAssertionCount());
}

TEST_F(StringlineMethodTest, EqualisingAChainageThatFailsShowsNoPoint)
{
    Define(40.0, 1.0);
    ASSERT_EQ(0, Method()->OnChainageChanged(true));
    // Measured beyond the reference line's end: the chainage becomes the measured one, and
    // the point of the old chainage is no longer shown.
    GMP::RefCountPtrC<KRT::StringlineC> spReference;
    ObjectWizard()->GetSelectedStringline(spReference, CV::ObjectWizardModelC::LINE_Mid);
    spReference->Clear();
    ASSERT_TRUE(spReference->AddHorizontalElement(GMP::LineC(GMP::Point3DC(0.0, -3.0), GMP::Point3DC(100.0, -3.0))));
    // Chainage 150 is on the 200 m centreline but past the shortened stringline, so the measured
    // chainage exists and the defined point does not.
    FeedPosition(GMP::Point3DC(150.0, -3.0, 50.0), false);
    UTL::ClearAssertionReports();
    // The call goes to the layer, yet the chainage and the point of the active model change. The
    // chainage is taken over even though the call fails.
    EXPECT_FALSE(m_spLayer->EqualiseChainage());
    EXPECT_DOUBLE_EQ(150.0, Model()->GetChainage(CV::MVI_DefSta).GetDbl());
    EXPECT_FALSE(IsValid(CV::MVI_DefEst));
    EXPECT_FALSE(IsValid(CV::MVI_DefNor));
    // The height is cleared too, so nothing of the point at 40 is left.
    EXPECT_FALSE(IsValid(CV::MVI_DefHgt));
}

TEST_F(StringlineMethodTest, ChainageAndOffsetOfADefinedPointRoundTrip)
{
    const struct
    {
        double dShift;
        bool bFollowsSide;
        double dNorth;
        // The offset is the distance to the right of the shifted stringline. For northing -4.25 it
        // is 4.25 - 3 = 1.25, and with a shift of 0.4 it is 0.85. When it follows the side, 2 m to
        // the left is entered as +2.0 and the side flag carries the direction.
        double dOffset;
    } aCases[] = {{0.0, false, -4.25, 1.25}, {0.0, false, -1.0, -2.0}, {0.0, true, -1.0, 2.0}, {0.4, false, -4.25, 0.85},
                  {-0.4, false, -1.0, -1.6}};
    for (const auto& oCase : aCases)
    {
        // The shift is not switched off again within the loop, so the cases without one have to
        // come first.
        if (oCase.dShift != 0.0)
        {
            ShiftRoad(oCase.dShift);
        }
        Model()->SetDouble(CV::MVI_DefEst, 60.0);
        Model()->SetDouble(CV::MVI_DefNor, oCase.dNorth);
        // Off beforehand, so that the check below shows the method turning the offset on.
        Model()->SetBool(CV::MVI_ApplyDefOff, false);
        Model()->SetBool(CV::MVI_DefOffSidPnt, oCase.bFollowsSide);
        Model()->SetBool(CV::MVI_DefSidRgt, oCase.dNorth < -3.0);
        ASSERT_EQ(0, Method()->ComputeFromDefinedPoint()) << oCase.dShift;
        EXPECT_NEAR(60.0, Model()->GetChainage(CV::MVI_DefSta).GetDbl(), 1e-9);
        EXPECT_TRUE(Model()->GetBool(CV::MVI_ApplyDefOff));
        EXPECT_NEAR(oCase.dOffset, Double(CV::MVI_DefHosPntStk), 1e-9) << oCase.dShift << " " << oCase.dNorth;
        // The chainage and offset give the point back, the shift included.
        ASSERT_EQ(0, Method()->OnChainageChanged(true));
        ExpectDefinedPoint(60.0, oCase.dNorth, 50.2, "round trip");
    }
    // A point beyond the centreline's end has no chainage.
    Model()->SetDouble(CV::MVI_DefEst, 260.0);
    EXPECT_EQ(2, Method()->ComputeFromDefinedPoint());
}

TEST_F(StringlineMethodTest, ValuesOfAMeasuredPosition)
{
    // The defined point is (40, -4) at 50.3: 3 m to the stringline plus 1 m, and 50.2 plus 0.1.
    Define(40.0, 1.0, 0.1);
    ASSERT_EQ(0, Method()->OnChainageChanged(true));
    FeedPosition(GMP::Point3DC(40.0, -5.0, 50.5), false);
    EXPECT_NEAR(3.0, Double(CV::MVI_DesHosStlCtl), 1e-9);
    EXPECT_NEAR(0.2, Double(CV::MVI_DesVosStlCtl), 1e-9);
    EXPECT_NEAR(50.2, Double(CV::MVI_DesHgtStl), 1e-9);
    EXPECT_NEAR(4.0, Double(CV::MVI_DefHosPntCtl), 1e-9);
    EXPECT_NEAR(0.3, Double(CV::MVI_DefVosPntCtl), 1e-9);
    // The differences to go are defined minus measured: 4 - 5 = -1 in plan and 50.3 - 50.5 = -0.2
    // in height. The two StlAct values go the other way, measured minus stringline: 5 - 3 = 2 and
    // 50.5 - 50.2 = 0.3.
    EXPECT_NEAR(-1.0, Double(CV::MVI_DelHosPntStk), 1e-9);
    EXPECT_NEAR(2.0, Double(CV::MVI_StlActHosPntRef), 1e-9);
    EXPECT_NEAR(0.3, Double(CV::MVI_StlActVosPntRef), 1e-9);
    EXPECT_NEAR(-0.2, Double(CV::MVI_DelVosPntStk), 1e-9);
    EXPECT_NEAR(-0.2, Double(CV::MVI_BulCutFil), 1e-9);
    EXPECT_NEAR(40.0, Double(CV::MVI_DesEst), 1e-9);
    EXPECT_NEAR(-3.0, Double(CV::MVI_DesNor), 1e-9);
    EXPECT_NEAR(50.2, Double(CV::MVI_DesHgt), 1e-9);
    // The user's height: the height to go and the design height follow it, the design
    // offset of the height does not.
    Model()->SetBool(CV::MVI_ApplyDefHgt, true);
    Model()->SetDouble(CV::MVI_DefHgtUsr, 51.0);
    FeedPosition(GMP::Point3DC(40.0, -5.0, 50.5), false);
    // The user's height replaces the design height, but the height offset still counts: 51.0 + 0.1
    // - 50.5 = 0.6.
    EXPECT_NEAR(0.6, Double(CV::MVI_DelVosPntStk), 1e-9);
    EXPECT_NEAR(51.0, Double(CV::MVI_DesHgt), 1e-9);
    EXPECT_NEAR(0.3, Double(CV::MVI_DefVosPntCtl), 1e-9);
    EXPECT_TRUE(UTL::GetAssertionReports().empty());
}

TEST_F(StringlineMethodTest, CrossingTheStringlineMovesTheDefinedPointInTheStakeApplication)
{
    for (const bool bCheck : {false, true})
    {
        // Set before the method is changed, so that method 501 is activated with the check already
        // on.
        Container()->SetCheckSetoutActive(bCheck);
        Use(bCheck ? 501 : 1);
        Define(40.0, 1.0);
        Model()->SetBool(CV::MVI_DefOffSidPnt, true);
        Model()->SetBool(CV::MVI_DefSidRgt, false);
        ASSERT_EQ(0, Method()->OnChainageChanged(true));
        // Northing -2 is 1 m left of the stringline, on the side that the flag names, so the point
        // stays at 3 - 1 = 2 m from the centreline.
        FeedPosition(GMP::Point3DC(40.0, -2.0, 50.0), false);
        EXPECT_NEAR(2.0, Double(CV::MVI_DefHosPntCtl), 1e-9) << "the smaller-offset side";
        ExpectDefinedPoint(40.0, -2.0, 50.2, "on the smaller-offset side");
        FeedPosition(GMP::Point3DC(40.0, -5.0, 50.0), false);
        // The position at -5 is right of the stringline, which turns the side flag round in both
        // applications. The offset becomes 3 + 1 = 4 m in both, but the check leaves the
        // coordinates of the defined point as they were.
        EXPECT_TRUE(Model()->GetBool(CV::MVI_DefSidRgt));
        EXPECT_NEAR(4.0, Double(CV::MVI_DefHosPntCtl), 1e-9);
        ExpectDefinedPoint(40.0, bCheck ? -2.0 : -4.0, 50.2, bCheck ? "kept in the check" : "moved across");
    }
}

TEST_F(StringlineMethodTest, AStringlineWithoutANodeIsReported)
{
    FeedPosition(GMP::Point3DC(40.0, -5.0, 50.5), false);
    // First with a stringline that reaches the position: the error text has to stay empty, so the
    // name found later comes from the missing node.
    Method()->ShowSetoutErrors();
    EXPECT_TRUE(Model()->GetStr(CV::MVI_ErrTxt1).IsEmpty());
    // Beyond the reference line's end (extensions off) the line has no node there.
    ObjectWizard()->SetExtendLines(false);
    GMP::RefCountPtrC<KRT::StringlineC> spReference;
    ObjectWizard()->GetSelectedStringline(spReference, CV::ObjectWizardModelC::LINE_Mid);
    spReference->Clear();
    ASSERT_TRUE(spReference->AddHorizontalElement(GMP::LineC(GMP::Point3DC(0.0, -3.0), GMP::Point3DC(100.0, -3.0))));
    // The centreline still has a chainage at 150, so the stringline alone is missing there, and
    // the text names it.
    FeedPosition(GMP::Point3DC(150.0, -5.0, 50.5), false);
    EXPECT_FALSE(IsValid(CV::MVI_DesHosStlCtl));
    EXPECT_FALSE(IsValid(CV::MVI_DelHosPntStk));
    Method()->ShowSetoutErrors();
    EXPECT_EQ(StringC(L"L2"), Model()->GetStr(CV::MVI_ErrTxt1));
}

TEST_F(StringlineMethodTest, AnExtensionTheStringlineAcceptedCountsForPositionsOnly)
{
    ConfigItemScopeC<bool> oExtend(RoadConfig(), CV::RoadConfigModelC::MI_bExtendLine, true);
    // The extension is switched on both in the configuration and in the wizard model.
    ObjectWizard()->SetExtendLines(true);
    GMP::RefCountPtrC<KRT::StringlineC> spReference;
    ObjectWizard()->GetSelectedStringline(spReference, CV::ObjectWizardModelC::LINE_Mid);
    spReference->Clear();
    ASSERT_TRUE(spReference->AddHorizontalElement(GMP::LineC(GMP::Point3DC(0.0, -3.0), GMP::Point3DC(100.0, -3.0))));
    ASSERT_TRUE(spReference->AddVerticalElement(GMP::LineC(GMP::Point3DC(0.0, 50.2), GMP::Point3DC(100.0, 50.2))));
    // Beyond its end the surveyor accepts the extension in plan and height.
    m_vecAnswers = {1};
    FeedPosition(GMP::Point3DC(150.0, -5.0, 50.5), false);
    // On the accepted extension the stringline still lies 3 m right of the centreline, and the
    // position at -5 is 2 m beyond it.
    EXPECT_NEAR(3.0, Double(CV::MVI_DesHosStlCtl), 1e-9);
    EXPECT_NEAR(2.0, Double(CV::MVI_StlActHosPntRef), 1e-9);
    Define(150.0, 1.0);
    EXPECT_EQ(6, Method()->OnChainageChanged(true)) << "a defined point is never staked on an extension";
}

TEST_F(StringlineMethodTest, RecomputingASkewWithoutAChainage)
{
    const struct
    {
        // The stake methods 1 and 7 drop the position when a skew is set without a chainage. A
        // skew that is a right angle to within 1e-9 needs none, a defined chainage settles it, and
        // the check methods 501 and 508 go on without one.
        long lMethod;
        double dSkew;
        bool bChainage;
        bool bReset;
    } aCases[] = {{1, 1.0, false, true},           {7, 1.0, false, true},    {1, PI / 2.0 + 1e-9, false, false},
                  {1, 1.0, true, false},           {501, 1.0, false, false}, {508, 1.0, false, false}};
    const StringC strSkewNeedsChainage(ODM::DbApplicationC::AT_Corvane, 542);
    double dEast = 40.0;
    for (const auto& oCase : aCases)
    {
        Use(oCase.lMethod);
        Define(40.0, 1.0);
        Skew(oCase.dSkew);
        if (!oCase.bChainage)
        {
            // Define has just entered 40, so the chainage is taken away again for these cases.
            Model()->SetChainage(CV::MVI_DefSta, KRT::ChainageC());
        }
        // A message from the case before would otherwise count for this one.
        GUI::ClearInfoMessage();
        // Each position is recomputed as it arrives; a position of its own each time.
        dEast += 0.1;
        FeedPosition(GMP::Point3DC(dEast, -5.0, 50.5), false);
        // The reset shows as an emptied measured point, and the message tells the surveyor the
        // reason.
        EXPECT_EQ(oCase.bReset, Model()->GetPoint(CV::MVI_ActPnt).IsEmpty()) << oCase.lMethod << " " << oCase.dSkew;
        EXPECT_EQ(oCase.bReset, GUI::GetInfoMessage() == strSkewNeedsChainage) << oCase.lMethod;
    }
}

TEST_F(StringlineMethodTest, CrossingsWithTheSecondLine)
{
    const struct
    {
        const char* pszCase;
        std::vector<GMP::SegmentC*> vecElements;
        long lResult;
        // The straight falls 1 m per metre from (50, 5), so it reaches northing -3 at 58. The
        // V-shaped line meets it at 40 - 8 / 1.5 = 104/3 and then at 20 + 8 / 1.5 = 76/3; the
        // results are in the order of the stringline and not of the second line. A crossing at a
        // vertex belongs to two pieces but counts once.
        std::vector<double> vecAlong;
    } aCases[] = {
        {"a straight", {Straight(50.0, 5.0, 70.0, -15.0)}, 0, {58.0}},
        {"two pieces, the later crossing first", {Polyline({{40.0, 5.0}, {30.0, -10.0}, {20.0, 5.0}})}, 0, {76.0 / 3.0, 104.0 / 3.0}},
        {"through a vertex", {Polyline({{50.0, 5.0}, {58.0, -3.0}, {70.0, 0.0}})}, 0, {58.0}},
        {"a crossing on the extension is none", {Straight(250.0, 5.0, 250.0, -15.0)}, 2, {}},
        {"no crossing", {Straight(0.0, 5.0, 100.0, 5.0)}, 2, {}},
    };
    for (const auto& oCase : aCases)
    {
        // SecondLine deletes the elements of the case, so each case can be run only once.
        UseLayer(200.0, SecondLine(3, oCase.vecElements));
        EXPECT_EQ(oCase.lResult, Method()->ComputeIntersections()) << oCase.pszCase;
        const CV::IntersectResultCollectionT oCrossings = Model()->GetIntersectResults(CV::MVI_IntRes2ndLin);
        ASSERT_EQ(oCase.vecAlong.size(), oCrossings.GetItemCount()) << oCase.pszCase;
        for (size_t i = 0; i < oCase.vecAlong.size(); ++i)
        {
            GMP::RefCountPtrC<KRT::Intersect3DResultC> spCrossing;
            oCrossings.GetItem(i, spCrossing);
            // The stringline starts at easting 0 and runs east, so the distance along it equals
            // the easting.
            EXPECT_NEAR(oCase.vecAlong[i], spCrossing->GetDistance(KRT::ALN_Horizontal).GetDbl(), 1e-9) << oCase.pszCase;
            EXPECT_NEAR(-3.0, spCrossing->GetBasePt().GetY(), 1e-9) << oCase.pszCase;
        }
    }
    // An arc among the elements: nothing is computed.
    GMP::CircularArcC* poArc = new GMP::CircularArcC();
    poArc->Create(GMP::Point3DC(70.0, -15.0), GMP::Point3DC(90.0, -15.0), 20.0, false);
    // The straight is the one that gave 58 above; together with the arc even that crossing is not
    // computed.
    UseLayer(200.0, SecondLine(3, {Straight(50.0, 5.0, 70.0, -15.0), poArc}));
    EXPECT_EQ(10, Method()->ComputeIntersections());
    // The results of the last successful call are gone, so an old crossing cannot be chosen after
    // a failure.
    EXPECT_TRUE(Model()->GetIntersectResults(CV::MVI_IntRes2ndLin).IsEmpty());
    // The reference line itself.
    UseLayer(200.0);
    // A line crossed with itself has no crossing point and is answered like two lines that do not
    // meet.
    SelectLine(2, CV::ObjectWizardModelC::LINE_2nd);
    EXPECT_EQ(2, Method()->ComputeIntersections());
}

TEST_F(StringlineMethodTest, TheSecondLineShiftedSideways)
{
    UseLayer(200.0, SecondLine(3, {Straight(60.0, 5.0, 60.0, -15.0)}));
    Model()->SetBool(CV::MVI_ApplyDefOff2ndLine, true);
    // The offset goes to the right of the second line's own direction, not of the stringline's.
    Model()->SetDouble(CV::MVI_DefHos2ndLin, 2.0);
    ASSERT_EQ(0, Method()->ComputeIntersections());
    GMP::RefCountPtrC<KRT::Intersect3DResultC> spCrossing;
    Model()->GetIntersectResults(CV::MVI_IntRes2ndLin).GetItem(0, spCrossing);
    // Southwards, its right is west.
    EXPECT_NEAR(58.0, spCrossing->GetBasePt().GetX(), 1e-9);
    // Taken as an angle difference, so that a direction given as three quarters of a turn matches
    // as well.
    EXPECT_NEAR(-PI / 2.0, MAT::AngleDifference(spCrossing->GetDirection(KRT::ALN_Horizontal).GetDbl(), 0.0), 1e-12);
}

TEST_F(StringlineMethodTest, StakingTheCrossing)
{
    const struct
    {
        const char* pszCase;
        std::optional<double> oOffset;
        // The key decides the height: 0 takes the second line's 51.0, 3 the mean (50.2 + 51.0) / 2
        // = 50.6 and 5 the stringline's 50.2.
        std::vector<unsigned short> vecAnswers;
        double dEast;
        double dNorth;
        double dHeight;
        double dDefinedOffset;
    } aCases[] = {
        {"the second line's height", std::nullopt, {0}, 58.0, -3.0, 51.0, 0.0},
        {"the mean height, an offset along the skew", 1.0, {3}, 59.0, -4.0, 50.6, std::sqrt(2.0)},
        {"the design height", -1.0, {5}, 57.0, -2.0, 50.2, -std::sqrt(2.0)},
    };
    for (const auto& oCase : aCases)
    {
        UseLayer(200.0, SecondLine(3, {Straight(50.0, 5.0, 70.0, -15.0)}));
        // Choosing the second line's height switches the user's height on, so it is taken back
        // before the next case.
        Model()->SetBool(CV::MVI_ApplyDefHgt, false);
        // Chainage 10 is far from the crossing, so the 55 checked below can come only from
        // ApplyIntersection.
        Define(10.0, oCase.oOffset);
        ASSERT_EQ(0, Method()->ComputeIntersections());
        // The crossing is picked by its index in the results of ComputeIntersections, which must
        // therefore have run before.
        Model()->SetLong(CV::MVI_IdxIntRes, 0);
        m_vecBoxes.clear();
        m_vecAnswers = oCase.vecAnswers;
        EXPECT_EQ(0, Method()->ApplyIntersection());
        ASSERT_EQ(1u, m_vecBoxes.size()) << oCase.pszCase;
        EXPECT_NE(std::string::npos, m_vecBoxes[0].strText.find("Mean")) << "both lines have heights";
        // The stake line follows the second line back to the centreline. At 45 degrees the
        // crossing at 58, 3 m to the right, leads to chainage 55.
        EXPECT_NEAR(55.0, Model()->GetChainage(CV::MVI_DefSta).GetDbl(), 1e-9) << oCase.pszCase;
        EXPECT_NEAR(PI / 4.0, Double(CV::MVI_DefOffAngToCtl), 1e-12) << oCase.pszCase;
        // Both switches are turned on, even in the case that started without an offset; the offset
        // is 0 there.
        EXPECT_TRUE(Model()->GetBool(CV::MVI_ApplyDefOff));
        EXPECT_TRUE(Model()->GetBool(CV::MVI_ApplyDefOffAng));
        // The offset entered is square to the stringline and is converted to one along the skew: 1
        // / sin(45 degrees) = 1.414. The point thus stays 1 m right of the stringline and on the
        // second line.
        EXPECT_NEAR(oCase.dDefinedOffset, Double(CV::MVI_DefHosPntStk), 1e-9) << oCase.pszCase;
        ExpectDefinedPoint(oCase.dEast, oCase.dNorth, oCase.dHeight, oCase.pszCase);
        // The stake line runs along the second line.
        EXPECT_NEAR(0.0, MAT::AngleDifference(Double(CV::MVI_DefDirStk), -PI / 4.0), 1e-12) << oCase.pszCase;
    }
    EXPECT_TRUE(UTL::GetAssertionReports().empty());
}

TEST_F(StringlineMethodTest, ASecondLineAtRightAnglesKeepsTheOffset)
{
    UseLayer(200.0, SecondLine(3, {Straight(60.0, 5.0, 60.0, -15.0)}));
    Define(10.0, 1.0);
    ASSERT_EQ(0, Method()->ComputeIntersections());
    m_vecAnswers = {5};
    Method()->ApplyIntersection();
    // The sign is left open, as both right angles describe the same stake line.
    EXPECT_NEAR(PI / 2.0, std::fabs(Double(CV::MVI_DefOffAngToCtl)), 1e-12);
    EXPECT_NEAR(1.0, Double(CV::MVI_DefHosPntStk), 1e-12);
    ExpectDefinedPoint(60.0, -4.0, 50.2, "1 m right of the stringline on the second line");
}

TEST_F(StringlineMethodTest, HeightQuestionOnlyWhereTheHeightsDiffer)
{
    // The second line 0.0005 above the stringline: no question.
    GMP::RefCountPtrC<CV::RoadStringlineC> spSecond = SecondLine(3, {Straight(50.0, 5.0, 70.0, -15.0)});
    // SecondLine gives a height of 51, so the line is emptied and built again with the height
    // wanted here. Its length is about 28.3 m, which the 40 m profile covers.
    spSecond->Clear();
    spSecond->AddHorizontalElement(GMP::LineC(GMP::Point3DC(50.0, 5.0), GMP::Point3DC(70.0, -15.0)));
    spSecond->AddVerticalElement(GMP::LineC(GMP::Point3DC(0.0, 50.2005), GMP::Point3DC(40.0, 50.2005)));
    UseLayer(200.0, spSecond);
    Define(10.0);
    ASSERT_EQ(0, Method()->ComputeIntersections());
    Method()->ApplyIntersection();
    EXPECT_TRUE(m_vecBoxes.empty());
    // Without a question the stringline's own height is used.
    EXPECT_NEAR(50.2, Double(CV::MVI_DefHgt), 1e-9);
    // A stringline without a height: only the second line's height is offered.
    GMP::RefCountPtrC<KRT::StringlineC> spReference;
    ObjectWizard()->GetSelectedStringline(spReference, CV::ObjectWizardModelC::LINE_Mid);
    spReference->Clear();
    // Only the plan element is put back, so the stringline has no height to offer or to average.
    spReference->AddHorizontalElement(GMP::LineC(GMP::Point3DC(0.0, -3.0), GMP::Point3DC(200.0, -3.0)));
    m_vecAnswers = {0};
    Method()->ApplyIntersection();
    ASSERT_EQ(1u, m_vecBoxes.size());
    EXPECT_EQ(std::string::npos, m_vecBoxes[0].strText.find("Mean"));
    // The chosen height is kept as a user's height, since the stringline cannot supply one when
    // the point is computed again.
    EXPECT_TRUE(Model()->GetBool(CV::MVI_ApplyDefHgt));
    EXPECT_NEAR(50.2005, Double(CV::MVI_DefHgt), 1e-9);
}

TEST_F(StringlineMethodTest, ANearlyParallelSecondLineIsRefusedBeyondTheCorridor)
{
    // 1 m over 200 m: the converted offset of 1 m is about 200 m.
    UseLayer(1000.0, SecondLine(3, {Straight(0.0, -3.5, 1000.0, 1.5)}));
    // The loop changes the corridor in the shared configuration, so its value is kept here and put
    // back at the end.
    double dDefault = 0.0;
    ASSERT_TRUE(RoadConfig()->GetItemVal(CV::RoadConfigModelC::MI_dWorkingCorridor, dDefault));
    const struct
    {
        std::optional<double> oCorridor;
        bool bRefused;
    } aCases[] = {{50.0, true}, {200.0, true}, {500.0, false}, {std::nullopt, false}};
    for (const auto& oCase : aCases)
    {
        if (oCase.oCorridor)
        {
            RoadConfig()->SetItemVal(CV::RoadConfigModelC::MI_dWorkingCorridor, *oCase.oCorridor);
        }
        else
        {
            RoadConfig()->SetItemEmpty(CV::RoadConfigModelC::MI_dWorkingCorridor);
        }
        Define(10.0, 1.0);
        // An accepted case leaves the skew on; cleared here, it shows whether this case has set
        // it.
        Model()->SetBool(CV::MVI_ApplyDefOffAng, false);
        ASSERT_EQ(0, Method()->ComputeIntersections());
        m_vecBoxes.clear();
        m_vecAnswers = {5};
        Method()->ApplyIntersection();
        if (oCase.bRefused)
        {
            ASSERT_EQ(1u, m_vecBoxes.size());
            EXPECT_EQ(6615, m_vecBoxes[0].lNumber) << "why, and not the chainage range";
            // A refusal leaves chainage, offset and skew as they were before the crossing was
            // applied.
            EXPECT_DOUBLE_EQ(10.0, Model()->GetChainage(CV::MVI_DefSta).GetDbl());
            EXPECT_DOUBLE_EQ(1.0, Double(CV::MVI_DefHosPntStk));
            EXPECT_FALSE(Model()->GetBool(CV::MVI_ApplyDefOffAng));
        }
        else
        {
            EXPECT_NEAR(1.0 / std::sin(std::atan(0.005)), Double(CV::MVI_DefHosPntStk), 1e-6);
            EXPECT_TRUE(Model()->GetBool(CV::MVI_ApplyDefOffAng));
        }
    }
    RoadConfig()->SetItemVal(CV::RoadConfigModelC::MI_dWorkingCorridor, dDefault);
}

TEST_F(StringlineMethodTest, ACrossingBeyondTheCentrelineTellsTheChainageRange)
{
    // The second line meets the centreline only on its extension beyond 200.
    UseLayer(200.0, SecondLine(3, {Straight(150.0, -3.5, 350.0, 1.5)}));
    ObjectWizard()->SetExtendLines(false);
    Define(10.0, 1.0);
    // The crossing itself is found: the second line meets the stringline at 170. The centreline it
    // would meet only at 290, so the failure comes when the crossing is applied.
    ASSERT_EQ(0, Method()->ComputeIntersections());
    UTL::ClearAssertionReports();
    Method()->ApplyIntersection();
    ASSERT_EQ(1u, m_vecBoxes.size());
    EXPECT_EQ(6603, m_vecBoxes[0].lNumber);
    EXPECT_DOUBLE_EQ(10.0, Model()->GetChainage(CV::MVI_DefSta).GetDbl()) << "nothing changed";
    EXPECT_EQ(1u, UTL::GetAssertionCount());
}

// 5 m beyond either end of a straight and of an arc turning left, 2 m right of the
// centreline and so 1 m left of the reference stringline 3 m to its right: the extension
// accepted gives the stake page its chainage along the end tangent and the values against
// the extended stringline without an error; refused, no values and the line is missing.
struct StakeBeyondTheEndS
{
    // Names the case in the failure messages.
    const char* pszCase;
    bool bArc;
    // Tells which end is tested: true for 5 m after the end, false for 5 m before the start.
    bool bAfterEnd;
    unsigned short nAnswer; // the extension box's key: 1 plan and height, 3 no
};

// GoogleTest finds this overload by the argument's type and prints the case name instead of the
// bytes of the struct.
void PrintTo(const StakeBeyondTheEndS& oCase, std::ostream* poStream)
{
    *poStream << oCase.pszCase;
}

// Takes the methods and helpers from StringlineMethodTest and adds the parameter. The layer made
// in SetUp is replaced in the test by lines that are straight or curved as the case asks.
class StringlineBeyondTheEndTest : public StringlineMethodTest, public ::testing::WithParamInterface<StakeBeyondTheEndS>
{
protected:
    static constexpr double LENGTH = 50.0;
    // Radius of the centreline; the stringline's radius follows from its offset.
    static constexpr double RADIUS = 100.0;

    // The centreline (id 1, height 50) and the reference stringline (id 2, 3 m right, 50.2):
    // both from the origin eastwards, straight or on arcs about (0, 100).
    static GMP::RefCountPtrC<CV::RoadStringlineC> Line(std::uint32_t ulId, double dOffset, double dHeight, bool bArc)
    {
        GMP::RefCountPtrC<CV::RoadStringlineC> spLine(new CV::RoadStringlineC());
        spLine->SetUniqueId(ulId);
        spLine->SetStringlineName("L" + std::to_string(ulId));
        if (bArc)
        {
            // The arc turns left, so a line to the right lies on the outside with the larger
            // radius, 103 m for the stringline.
            const double dRadius = RADIUS + dOffset;
            GMP::CircularArcC oArc;
            // The length grows with the radius, 50 * 103 / 100 = 51.5 m, so both arcs end at the
            // same angle and side by side at chainage 50.
            EXPECT_EQ(GMP::GMP_S_OK, oArc.Create(GMP::Point3DC(0.0, -dOffset), 0.0, dRadius, LENGTH * dRadius / RADIUS, false));
            EXPECT_TRUE(spLine->AddHorizontalElement(oArc));
        }
        else
        {
            EXPECT_TRUE(spLine->AddHorizontalElement(GMP::LineC(GMP::Point3DC(0.0, -dOffset), GMP::Point3DC(LENGTH, -dOffset))));
        }
        EXPECT_TRUE(spLine->AddVerticalElement(
            GMP::LineC(GMP::Point3DC(0.0, dHeight), GMP::Point3DC(spLine->GetLength(), dHeight))));
        return spLine;
    }

    // The position: along the end's tangent, 5 m beyond the end, 2 m to the right.
    static GMP::Point3DC Position(const StakeBeyondTheEndS& oCase)
    {
        // The direction at the end used: 50 / 100 = 0.5 rad after the arc, and due east for the
        // straight and before the start.
        const double dAngle = oCase.bArc && oCase.bAfterEnd ? LENGTH / RADIUS : 0.0;
        const double dEndX = oCase.bAfterEnd ? (oCase.bArc ? RADIUS * std::sin(dAngle) : LENGTH) : 0.0;
        const double dEndY = oCase.bAfterEnd && oCase.bArc ? RADIUS * (1.0 - std::cos(dAngle)) : 0.0;
        const double dAlong = oCase.bAfterEnd ? 5.0 : -5.0;
        // (sin, -cos) points to the right of the direction. For the straight this gives (55, -2)
        // after the end and (-5, -2) before the start; the arc ends near (47.94, 12.24), and its
        // position is counted from there.
        return GMP::Point3DC(dEndX + dAlong * std::cos(dAngle) + 2.0 * std::sin(dAngle),
                             dEndY + dAlong * std::sin(dAngle) - 2.0 * std::cos(dAngle), 50.5);
    }
};

TEST_P(StringlineBeyondTheEndTest, TheStakePageBeyondTheEnd)
{
    const StakeBeyondTheEndS& oCase = GetParam();
    ConfigItemScopeC<bool> oExtend(RoadConfig(), CV::RoadConfigModelC::MI_bExtendLine, true);
    m_spLayer = MakeLayer({Line(1, 0.0, 50.0, oCase.bArc), Line(2, 3.0, 50.2, oCase.bArc)}, 1);
    ObjectWizard()->GetData()->m_oLayerCollection.Clear();
    ObjectWizard()->GetData()->m_oLayerCollection.AddItem(GMP::RefCountPtrC<KRT::LayerC>(m_spLayer.Get()));
    ASSERT_TRUE(ObjectWizard()->SetSelectedLayer(0));
    SelectLine(2, CV::ObjectWizardModelC::LINE_Mid);
    ObjectWizard()->SetExtendLines(true);
    GUI::ClearInfoMessage();
    m_vecAnswers = {oCase.nAnswer};
    FeedPosition(Position(oCase), false);
    // One box serves both lines: the centreline and the stringline end together, and the surveyor
    // is not asked for each.
    ASSERT_EQ(1u, m_vecBoxes.size()) << oCase.pszCase;
    EXPECT_EQ(6601, m_vecBoxes[0].lNumber) << oCase.pszCase;
    const KRT::ChainageC oChainage = Model()->GetChainage(CV::MVI_ActSta);
    // A refusal leaves no chainage, hence no values from either line, and the stringline is named
    // as missing.
    if (oCase.nAnswer == 3)
    {
        EXPECT_FALSE(oChainage.IsChainageValid()) << oCase.pszCase;
        EXPECT_FALSE(IsValid(CV::MVI_DesHosStlCtl)) << oCase.pszCase;
        EXPECT_FALSE(IsValid(CV::MVI_StlActHosPntRef)) << oCase.pszCase;
        EXPECT_EQ(StringC(L"L2"), Model()->GetStr(CV::MVI_ErrTxt1)) << oCase.pszCase;
        EXPECT_EQ("A task line is not defined at this chainage.", GUI::GetInfoMessage().ToUtf8()) << oCase.pszCase;
        return;
    }
    ASSERT_TRUE(oChainage.IsChainageValid()) << oCase.pszCase;
    // The extension is straight, so 5 m along the tangent adds 5 m of chainage on the arc as well.
    EXPECT_NEAR(oCase.bAfterEnd ? LENGTH + 5.0 : -5.0, oChainage.GetDbl(), 1e-6) << oCase.pszCase;
    EXPECT_NEAR(2.0, Double(CV::MVI_ActHosPntCtl), 1e-6) << oCase.pszCase;
    EXPECT_NEAR(3.0, Double(CV::MVI_DesHosStlCtl), 1e-6) << oCase.pszCase;
    // The position is 2 m right of the centreline and the stringline 3 m, so 2 - 3 = -1: left of
    // the stringline. No offset is defined, so the way to go is the reverse, 3 - 2 = 1.
    EXPECT_NEAR(-1.0, Double(CV::MVI_StlActHosPntRef), 1e-6) << oCase.pszCase;
    EXPECT_NEAR(0.3, Double(CV::MVI_StlActVosPntRef), 1e-6) << oCase.pszCase;
    EXPECT_NEAR(1.0, Double(CV::MVI_DelHosPntStk), 1e-6) << oCase.pszCase;
    EXPECT_TRUE(Model()->GetStr(CV::MVI_ErrTxt1).IsEmpty()) << oCase.pszCase;
    EXPECT_TRUE(GUI::GetInfoMessage().IsEmpty()) << oCase.pszCase << ": " << GUI::GetInfoMessage().ToUtf8();
}

INSTANTIATE_TEST_SUITE_P(
    BothEnds, StringlineBeyondTheEndTest,
    ::testing::Values(StakeBeyondTheEndS{"straight, before the start, accepted", false, false, 1},
                      StakeBeyondTheEndS{"straight, after the end, accepted", false, true, 1},
                      StakeBeyondTheEndS{"arc, before the start, accepted", true, false, 1},
                      StakeBeyondTheEndS{"arc, after the end, accepted", true, true, 1},
                      StakeBeyondTheEndS{"straight, before the start, refused", false, false, 3},
                      StakeBeyondTheEndS{"straight, after the end, refused", false, true, 3},
                      StakeBeyondTheEndS{"arc, before the start, refused", true, false, 3},
                      StakeBeyondTheEndS{"arc, after the end, refused", true, true, 3}),
    [](const ::testing::TestParamInfo<StakeBeyondTheEndS>& oInfo) {
        // GoogleTest allows only letters, digits and underscores in these names and wants them
        // unique. The case texts contain spaces and commas, so the name is put together from the
        // three values that tell the cases apart.
        return std::string(oInfo.param.bArc ? "Arc" : "Straight") + (oInfo.param.bAfterEnd ? "AfterEnd" : "BeforeStart") +
               (oInfo.param.nAnswer == 3 ? "Refused" : "Accepted");
    });
