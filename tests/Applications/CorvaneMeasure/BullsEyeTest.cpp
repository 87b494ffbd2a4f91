// The road's bull's-eye: what the road configuration sets up on it, and what a paint hands
// it from the set-out model and the instrument's measurement.
#include "MeasureTestSupport.h"

#include "CV_BullsEye.h"
#include "CV_SetoutValueItems.h"
#include "GMP/UndefinedValue.h"
#include "TPI/InstrumentSetupC.h"

#include <memory>

using namespace MeasureTest;
using RM = CV::RoadConfigModelC;
using BE = ABL::BullsEyeDrawCtrlC;
// Meant for named locals that outlive the code reading the item. An unnamed temporary would be
// destroyed at the end of its own statement, before a bull's-eye could see the value.
template <typename T> using ItemScope = RoadTest::ConfigItemScopeC<T>;

namespace
{
// Each test sets configuration items first, because a bull's-eye takes them when it is made. It
// then fills the set-out model and the current record, and reads back through the getters what a
// paint handed over. The paint count tells whether a call painted at all.
class BullsEyeTest : public MeasureFixture
{
protected:
    void TearDown() override
    {
        // The current setup is static and would outlive the test, so a station set by one test
        // would still be current in the next.
        TPI::InstrumentSetupC::ClearCurrent();
        MeasureFixture::TearDown();
    }
    // OnShow already paints once, so callers start at a paint count of 1 and count every later
    // Draw from there.
    static std::unique_ptr<CV::BullsEyeC> ShownBullsEye()
    {
        auto poBullsEye = std::make_unique<CV::BullsEyeC>();
        poBullsEye->OnShow();
        return poBullsEye;
    }
    // Without bDistance the record holds a distance of 0.0 and no distance flag, and dDistance is
    // ignored. The angles are the same in both cases, so tests can tell a borrowed distance from a
    // borrowed record.
    void Measure(bool bDistance, double dDistance = 12.5)
    {
        TPI::MeasDataC oRecord;
        oRecord.m_dHz = 1.0;
        oRecord.m_dV = 1.5;
        oRecord.m_dSlopeDistance = bDistance ? dDistance : 0.0;
        oRecord.m_unFlags = bDistance ? static_cast<unsigned>(TPI::MeasDataC::FLAG_Distance) : 0U;
        m_poSurveyModel->SetCurrentRecord(oRecord);
    }
    // The measured position and the defined point at chainage 10.
    static void PlacePoints()
    {
        SetoutModel()->SetDouble(CV::MVI_ActEst, 10.3);
        SetoutModel()->SetDouble(CV::MVI_ActNor, 0.4);
        SetoutModel()->SetDouble(CV::MVI_ActHgt, 100.1);
        // Added to the measured height this gives the height to be staked: 100.1 + (-0.1) = 100.0,
        // the Z expected of the target point.
        SetoutModel()->SetDouble(CV::MVI_BulCutFil, -0.1);
        SetoutModel()->SetChainage(CV::MVI_DefSta, KRT::ChainageC(10.0));
        SetoutModel()->SetDouble(CV::MVI_DefEst, 10.0);
        SetoutModel()->SetDouble(CV::MVI_DefNor, 0.0);
        // The design point differs from the defined point in its easting, 10.2 against 10.0, so
        // the X of the target shows which of the two was taken.
        SetoutModel()->SetDouble(CV::MVI_DesEst, 10.2);
        SetoutModel()->SetDouble(CV::MVI_DesNor, 0.0);
        // The two deltas differ in size and sign, so a swapped along and across value or a missed
        // change of sign shows up in the comparisons.
        SetoutModel()->SetDouble(CV::MVI_DelSta, -0.3);
        SetoutModel()->SetDouble(CV::MVI_DelHosPntStk, 0.4);
    }
};

TEST_F(BullsEyeTest, TheConfigurationSetsTolerancesGuidanceAndOrientation)
{
    // Kind 0 has no position limit, kind 1 has a single one in dA, and kind 2 has the chainage
    // limit in dA and the offset limit in dB.
    struct CaseS
    {
        bool bQualityCheck;
        short nQualityType;
        BE::PositionToleranceS oPosition;
        // The height limits arrive swapped and with the opposite sign: the lower limit -0.05
        // becomes dA = 0.05 and the upper limit 0.04 becomes dB = -0.04.
        BE::HeightToleranceS oHeight;
    };
    // Limits: chainage 0.01, offset 0.02, position 0.03, height up 0.04, down -0.05.
    const CaseS aCases[] = {
        {false, RM::QUAL_ChOffHt, {0, 0.0, 0.0}, {false, 0.0, 0.0}},
        {true, RM::QUAL_ChOffHt, {2, 0.01, 0.02}, {true, 0.05, -0.04}},
        {true, RM::QUAL_ChOff, {2, 0.01, 0.02}, {false, 0.0, 0.0}},
        {true, RM::QUAL_PosHt, {1, 0.03, 0.0}, {true, 0.05, -0.04}},
        {true, RM::QUAL_Pos, {1, 0.03, 0.0}, {false, 0.0, 0.0}},
        {true, RM::QUAL_Ht, {0, 0.0, 0.0}, {true, 0.05, -0.04}},
    };
    // All limits stay set for every case, so a zero in the result comes from the switch or the
    // quality type and not from a limit that was never configured.
    ItemScope<double> oChainage(RoadConfig(), RM::MI_dChainageLimit, 0.01);
    ItemScope<double> oOffset(RoadConfig(), RM::MI_dOffsetLimit, 0.02);
    ItemScope<double> oPosition(RoadConfig(), RM::MI_dPositionLimit, 0.03);
    ItemScope<double> oUp(RoadConfig(), RM::MI_dHeightLimitUp, 0.04);
    ItemScope<double> oDown(RoadConfig(), RM::MI_dHeightLimitDown, -0.05);
    for (const CaseS& oCase : aCases)
    {
        ItemScope<bool> oCheck(RoadConfig(), RM::MI_bQualityCheck, oCase.bQualityCheck);
        ItemScope<short> oType(RoadConfig(), RM::MI_nQualityCheckType, oCase.nQualityType);
        // Neither OnShow nor Draw is called here, so the tolerances must be in place as soon as
        // the object is constructed.
        const CV::BullsEyeC oBullsEye;
        const BE::PositionToleranceS& oGotPosition = oBullsEye.GetPositionTolerance();
        EXPECT_EQ(oCase.oPosition.nKind, oGotPosition.nKind) << oCase.nQualityType;
        EXPECT_DOUBLE_EQ(oCase.oPosition.dA, oGotPosition.dA) << oCase.nQualityType;
        EXPECT_DOUBLE_EQ(oCase.oPosition.dB, oGotPosition.dB) << oCase.nQualityType;
        const BE::HeightToleranceS& oGotHeight = oBullsEye.GetHeightTolerance();
        EXPECT_EQ(oCase.oHeight.bOn, oGotHeight.bOn) << oCase.nQualityType;
        EXPECT_DOUBLE_EQ(oCase.oHeight.dA, oGotHeight.dA) << oCase.nQualityType;
        EXPECT_DOUBLE_EQ(oCase.oHeight.dB, oGotHeight.dB) << oCase.nQualityType;
        // Nothing has been painted yet, so no delta has been handed over and the starting value is
        // still there.
        EXPECT_DOUBLE_EQ(BE::NO_DELTA, oBullsEye.GetToleranceDeltaAlong());
    }
    for (const auto& [nStakeMode, bPolar] : {std::pair<short, bool>{RM::STAKE_Polar, true},
                                             {RM::STAKE_Orthogonal, false},
                                             {RM::STAKE_ChainOffset, false}})
    {
        ItemScope<short> oMode(RoadConfig(), RM::MI_nStakeModeType, nStakeMode);
        EXPECT_EQ(bPolar, CV::BullsEyeC().GetPolarMode()) << nStakeMode;
    }
    // The last point and the known point share mode 4. What tells them apart is the name in the
    // reference, which has a test of its own below.
    const std::pair<short, int> aOrientations[] = {
        {RM::ORIENTATE_FromStation, 0}, {RM::ORIENTATE_ToStation, 1}, {RM::ORIENTATE_North, 2},
        {RM::ORIENTATE_LastPoint, 4},   {RM::ORIENTATE_KnownPoint, 4}, {RM::ORIENTATE_Alignment, 5},
        {RM::ORIENTATE_Arrow, 6}};
    for (const auto& [nOrientation, nMode] : aOrientations)
    {
        ItemScope<short> oType(RoadConfig(), RM::MI_nTPSOrientateType, nOrientation);
        // Switched on for every orientation in the table, to show that set-up gets as far as this
        // option whenever the orientation is one it knows.
        ItemScope<bool> oHalfMetre(RoadConfig(), RM::MI_bBullsEyeNearestHalfMeter, true);
        const CV::BullsEyeC oBullsEye;
        EXPECT_EQ(nMode, oBullsEye.GetOrientationMode()) << nOrientation;
        EXPECT_TRUE(oBullsEye.GetNearestHalfMeter()) << nOrientation;
    }
    EXPECT_TRUE(UTL::GetAssertionReports().empty());
}

TEST_F(BullsEyeTest, AnOrientationTheTotalStationHasNotStopsBeforeTheHalfMetreOption)
{
    // The sun is an orientation the set-up does not accept. Polar mode and the half-metre option
    // are both switched on, so the results show which side of the stop each of them lies on.
    ItemScope<short> oType(RoadConfig(), RM::MI_nTPSOrientateType, RM::ORIENTATE_Sun);
    ItemScope<bool> oHalfMetre(RoadConfig(), RM::MI_bBullsEyeNearestHalfMeter, true);
    ItemScope<short> oMode(RoadConfig(), RM::MI_nStakeModeType, RM::STAKE_Polar);
    const CV::BullsEyeC oBullsEye;
    EXPECT_TRUE(CorvaneTest::WasReported("false"));
    // Polar mode gets through although the orientation is refused, and the half-metre option stays
    // off although its item is true. Moving either step across the orientation step would change
    // one of these results.
    EXPECT_TRUE(oBullsEye.GetPolarMode());
    EXPECT_EQ(BE::OM_North, oBullsEye.GetOrientationMode());
    EXPECT_FALSE(oBullsEye.GetNearestHalfMeter());
}

TEST_F(BullsEyeTest, AnAngleOnlyRecordRedrawsOrTakesTheLastDistance)
{
    ItemScope<short> oType(RoadConfig(), RM::MI_nTPSOrientateType, RM::ORIENTATE_North);
    PlacePoints();
    auto poBullsEye = ShownBullsEye();
    EXPECT_EQ(1u, poBullsEye->GetPaintCount());
    {
        // Updates come only with distances: the angles alone just repaint.
        Measure(false);
        poBullsEye->Draw();
        EXPECT_EQ(2u, poBullsEye->GetPaintCount());
        // A plain repaint hands over neither a measurement nor points, even though PlacePoints has
        // already filled the model.
        EXPECT_FALSE(poBullsEye->HasMeasurement());
        EXPECT_FALSE(poBullsEye->GetCurrentPoint().bSet);
    }
    // Changed while the bull's-eye already exists, and the later paint obeys it. The item
    // therefore has to be read when drawing and not just once at construction.
    ItemScope<bool> oEveryRecord(RoadConfig(), RM::MI_bUpdateOnlyIsDistance, false);
    {
        // No distance was ever measured: still just a repaint.
        poBullsEye->Draw();
        EXPECT_EQ(3u, poBullsEye->GetPaintCount());
        EXPECT_FALSE(poBullsEye->HasMeasurement());
    }
    {
        // Hidden, the bull's-eye keeps the distance but paints nothing.
        poBullsEye->OnHide();
        // This is the first record with a distance. The 12.5 kept from it is what the angle-only
        // record further down is completed with.
        Measure(true, 12.5);
        poBullsEye->Draw();
        EXPECT_EQ(3u, poBullsEye->GetPaintCount());
        EXPECT_DOUBLE_EQ(12.5, poBullsEye->GetLastDistance().GetDbl());
    }
    Measure(false);
    // Coming onto the screen paints it.
    poBullsEye->OnShow();
    EXPECT_EQ(4u, poBullsEye->GetPaintCount());
    ASSERT_TRUE(poBullsEye->HasMeasurement());
    // The measurement handed over is a mixture: the angles come from the current record, the
    // distance is the kept 12.5, and the result counts as having a distance although the record
    // itself has none.
    EXPECT_TRUE(poBullsEye->GetMeasurement().HasDistance());
    EXPECT_DOUBLE_EQ(12.5, poBullsEye->GetMeasurement().m_dSlopeDistance);
    EXPECT_DOUBLE_EQ(1.0, poBullsEye->GetMeasurement().m_dHz);
    const BE::PointS& oCurrent = poBullsEye->GetCurrentPoint();
    EXPECT_DOUBLE_EQ(10.3, oCurrent.oPoint.GetX());
    EXPECT_DOUBLE_EQ(100.1, oCurrent.oPoint.GetZ());
    EXPECT_TRUE(oCurrent.oPoint.GetSpatialReference());
    // The defined point, at the height the method wants staked.
    const BE::PointS& oTarget = poBullsEye->GetTargetPoint();
    EXPECT_DOUBLE_EQ(10.0, oTarget.oPoint.GetX());
    EXPECT_DOUBLE_EQ(0.0, oTarget.oPoint.GetY());
    EXPECT_DOUBLE_EQ(100.0, oTarget.oPoint.GetZ());
    EXPECT_TRUE(oTarget.bFlag);
    EXPECT_TRUE(UTL::GetAssertionReports().empty());
}

TEST_F(BullsEyeTest, WithoutAMeasuredPositionBothPointsAreUndefined)
{
    // The record has a distance, so this is not the angle-only case. PlacePoints is left out on
    // purpose of the test: the model has no measured position to draw.
    Measure(true);
    auto poBullsEye = ShownBullsEye();
    EXPECT_EQ(1u, poBullsEye->GetPaintCount());
    EXPECT_TRUE(poBullsEye->GetTargetPoint().oPoint.IsEmpty());
    EXPECT_FALSE(poBullsEye->GetTargetPoint().bFlag);
    EXPECT_TRUE(poBullsEye->GetCurrentPoint().oPoint.IsEmpty());
    // The current point carries its flag with or without a position, while the flag of the target
    // is set only in the tests that place the points.
    EXPECT_TRUE(poBullsEye->GetCurrentPoint().bFlag);
    EXPECT_DOUBLE_EQ(0.0, poBullsEye->GetToleranceDeltaAlong());
    EXPECT_DOUBLE_EQ(0.0, poBullsEye->GetToleranceDeltaAcross());
    // The measurement is withheld as well, although the record is complete. A missing position in
    // the model is enough for that.
    EXPECT_FALSE(poBullsEye->HasMeasurement());
}

TEST_F(BullsEyeTest, AlongTheAlignmentAgainstTheChainageTheDisplayValuesTurnRound)
{
    ItemScope<short> oType(RoadConfig(), RM::MI_nTPSOrientateType, RM::ORIENTATE_Alignment);
    ItemScope<bool> oCheck(RoadConfig(), RM::MI_bQualityCheck, true);
    // This type gives a position tolerance with separate along and across limits, which matches
    // the two tolerance deltas read below.
    ItemScope<short> oQuality(RoadConfig(), RM::MI_nQualityCheckType, RM::QUAL_ChOff);
    PlacePoints();
    Measure(true);
    auto poBullsEye = ShownBullsEye();
    // The sign of the increment gives the direction of working: 5.0 is with the chainage, -5.0
    // against it. It is set after the first paint, so another Draw is needed to bring it in.
    SetoutModel()->SetDouble(CV::MVI_DefStaInc, 5.0);
    poBullsEye->Draw();
    BE::DisplayRecordS oRecord = poBullsEye->GetDisplayRecord();
    EXPECT_TRUE(oRecord.oAlong.bValid);
    EXPECT_DOUBLE_EQ(-0.3, oRecord.oAlong.dValue);
    EXPECT_DOUBLE_EQ(0.4, oRecord.oAcross.dValue);
    EXPECT_DOUBLE_EQ(-0.3, poBullsEye->GetToleranceDeltaAlong());
    EXPECT_DOUBLE_EQ(0.4, poBullsEye->GetToleranceDeltaAcross());
    // Against the chainage both display values change sign: along goes from -0.3 to 0.3 and across
    // from 0.4 to -0.4.
    SetoutModel()->SetDouble(CV::MVI_DefStaInc, -5.0);
    poBullsEye->Draw();
    oRecord = poBullsEye->GetDisplayRecord();
    EXPECT_DOUBLE_EQ(0.3, oRecord.oAlong.dValue);
    EXPECT_DOUBLE_EQ(-0.4, oRecord.oAcross.dValue);
    // The deltas of the tolerance test keep their signs.
    EXPECT_DOUBLE_EQ(-0.3, poBullsEye->GetToleranceDeltaAlong());
    // Without a defined chainage the along value is not shown and the target is the design point.
    SetoutModel()->ResetItem(CV::MVI_DefSta);
    poBullsEye->Draw();
    EXPECT_FALSE(poBullsEye->GetDisplayRecord().oAlong.bValid);
    EXPECT_TRUE(poBullsEye->GetDisplayRecord().oAcross.bValid);
    EXPECT_DOUBLE_EQ(10.2, poBullsEye->GetTargetPoint().oPoint.GetX());
    // The tolerance delta still comes through, because only the defined chainage was reset and the
    // chainage difference is still in the model. Just the displayed along value depends on the
    // defined chainage.
    EXPECT_DOUBLE_EQ(-0.3, poBullsEye->GetToleranceDeltaAlong());
    EXPECT_TRUE(UTL::GetAssertionReports().empty());
}

TEST_F(BullsEyeTest, TheOrientationReferenceFollowsTheMode)
{
    PlacePoints();
    Measure(true);
    // A single orientation point in the model serves both the known point and the last point. Only
    // the name is taken from a different configuration item, K7 or L3.
    SetoutModel()->SetDouble(CV::MVI_OriEst, 50.0);
    SetoutModel()->SetDouble(CV::MVI_OriNor, 60.0);
    TPI::InstrumentSetupC::SetCurrent(SensorData::PositionC(1.0, 2.0, 3.0, 3, SensorData::PositionC::CK_Grid), 1.5F, 0.0,
                                      StringC(L"ST1"));
    ItemScope<StringC> oKnown(RoadConfig(), RM::MI_strKnowPoint, StringC(L"K7"));
    ItemScope<StringC> oLast(RoadConfig(), RM::MI_strLastPoint, StringC(L"L3"));
    struct CaseS
    {
        short nOrientation;
        int nKind;
        double dX;
        const char* pszName;
    };
    const CaseS aCases[] = {{RM::ORIENTATE_KnownPoint, BE::RK_Point, 50.0, "K7"},
                            {RM::ORIENTATE_LastPoint, BE::RK_Point, 50.0, "L3"},
                            {RM::ORIENTATE_FromStation, BE::RK_Station, 1.0, "ST1"},
                            {RM::ORIENTATE_ToStation, BE::RK_Station, 1.0, "ST1"},
                            {RM::ORIENTATE_North, BE::RK_None, GMP::UNDEFINED_DOUBLE, ""}};
    for (const CaseS& oCase : aCases)
    {
        ItemScope<short> oType(RoadConfig(), RM::MI_nTPSOrientateType, oCase.nOrientation);
        // A new object for each case, so that it is constructed with the orientation of that case
        // in force.
        auto poBullsEye = ShownBullsEye();
        poBullsEye->Draw();
        const BE::ReferenceS& oReference = poBullsEye->GetReference();
        EXPECT_EQ(oCase.nKind, oReference.nKind) << oCase.nOrientation;
        // For north the X is the undefined marker. This comparison never holds for NaN, so it
        // relies on the marker being an ordinary number.
        EXPECT_DOUBLE_EQ(oCase.dX, oReference.oPoint.GetX()) << oCase.nOrientation;
        EXPECT_EQ(oCase.pszName, oReference.strName.ToUtf8()) << oCase.nOrientation;
    }
    EXPECT_TRUE(UTL::GetAssertionReports().empty());
}

TEST_F(BullsEyeTest, EveryFullRecomputationRepaintsAndTheScreenListsWhatItWasHanded)
{
    ItemScope<short> oType(RoadConfig(), RM::MI_nTPSOrientateType, RM::ORIENTATE_North);
    PlacePoints();
    Measure(true);
    auto poBullsEye = ShownBullsEye();
    // A change of a single item must not paint, so the count stays at 1. The notification for all
    // items, which follows a full recomputation, brings it to 2.
    SetoutModel()->GetNotifier().Notify(CV::MVI_ActEst, 0);
    EXPECT_EQ(1u, poBullsEye->GetPaintCount());
    NotifyAll();
    EXPECT_EQ(2u, poBullsEye->GetPaintCount());
    // The description is searched for fragments, so other parts may be added without breaking the
    // test. The fragments do fix the key order and the decimals: four for coordinates, six for
    // angles and distance.
    const std::string strDrawing = poBullsEye->DescribeDrawing();
    EXPECT_NE(std::string::npos, strDrawing.find("\"orientation\":2")) << strDrawing;
    EXPECT_NE(std::string::npos, strDrawing.find("\"current\":{\"point\":[10.3000,0.4000,100.1000],\"flag\":true}"))
        << strDrawing;
    EXPECT_NE(std::string::npos, strDrawing.find("\"measurement\":{\"hz\":1.000000,\"v\":1.500000,\"distance\":12.500000}"))
        << strDrawing;
}
} // namespace
