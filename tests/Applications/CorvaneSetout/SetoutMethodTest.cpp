// The set-out method's shared behaviour, its container, the road model and the design
// computation for a position on a test road of straight lines.
#include "RoadTestSupport.h"

#include "CV_Crosssection.h"
#include "CV_DtmModel.h"
#include "CV_SlopeModel.h"
#include "CV_RoadGeneralMeasDialog.h"
#include "CV_SetoutMethodContainer.h"
#include "CV_TpsInformation.h"
#include "GUI/InfoMessage.h"
#include "KRT/DtmC.h"
#include "MAT/Angle.h"
#include "TPI/InstrumentSetupC.h"

#include <cmath>
#include <numbers>

using namespace RoadTest;

namespace
{
// A method whose own computation only records what the framework did around it.
class TestMethodC : public CV::SetoutMethodI
{
public:
    // The id reaches the method through its info page configuration, and GetSetoutMethodId answers
    // it again. Each instance gets a slope model of its own, so methods share no results.
    explicit TestMethodC(long lId)
    {
        SetInfoPageConfig(new CV::InfoPageConfigC(lId, 0));
        SetModel(new CV::SlopeModelC());
    }
    long OnChainageChanged(bool) override { return 0; }
    bool AdjustPositioningPoint(const GMP::Point3DC&, GMP::Point3DC& oCorrection) override
    {
        // Methods built directly in a test have no road model set, hence the null check. Otherwise
        // this records whether position updates were blocked while the adjustment ran.
        m_bBlockedSeen = m_poRoadModel != nullptr && m_poRoadModel->IsPositionUpdateBlocked();
        // The correction is filled in even when the method answers false. A caller that ignored
        // the return value would move the point 1 m east, which the tests would notice.
        oCorrection.Set(1.0, 0.0, 0.0);
        return m_bAdjust;
    }
    void ComputeActualValues() override
    {
        ++m_nActualValues;
        // Looks at the survey model's position subject from inside the computation, the one moment
        // at which a temporary detach can be seen.
        m_bPositionObservedDuringCompute = m_poSurveyModel != nullptr && m_poSurveyModel->GetPositionSubject().GetObserverCount() != 0;
    }
    int m_nActualValues = 0;
    // Starts as true, so a false found later proves that the computation ran with a survey model
    // set and found no observer.
    bool m_bPositionObservedDuringCompute = true;
    bool m_bAdjust = false;
    bool m_bBlockedSeen = false;
    TBL::SurveyModelC* m_poSurveyModel = nullptr;
    CV::RoadModelC* m_poRoadModel = nullptr;
};

// A road of five straight lines along the easting axis, 100 m long, at offsets -6 to 6
// (id 3 the centreline), rising from 100.0 at 1 % over 0 to 40 m and then level.
class SetoutMethodTest : public RoadFixture
{
protected:
    void SetUp() override
    {
        RoadFixture::SetUp();
        std::vector<GMP::RefCountPtrC<CV::RoadStringlineC>> vecLines;
        const double adOffsets[] = {-6.0, -3.0, 0.0, 3.0, 6.0};
        for (std::uint32_t ul = 1; ul <= 5; ++ul)
        {
            // The height argument drops 0.02 per metre of offset to either side: 100.0 for the
            // line at offset 0 and 100.0 - 0.02 * 6 = 99.88 for the outer lines.
            vecLines.push_back(MakeLine(ul, adOffsets[ul - 1], 100.0, 100.0 - 0.02 * std::abs(adOffsets[ul - 1]), {50.0}));
        }
        m_spLayer = MakeLayer(vecLines, 3);
        ObjectWizard()->GetData()->m_oLayerCollection.AddItem(GMP::RefCountPtrC<KRT::LayerC>(m_spLayer.Get()));
        // Only these three ids are registered at the start. A test that needs another id has to
        // add its method first.
        for (const long lId : {4L, 8L, 501L})
        {
            auto* poMethod = new TestMethodC(lId);
            poMethod->m_poSurveyModel = m_poSurveyModel;
            poMethod->m_poRoadModel = RoadModel();
            m_poConfig->m_oMethods.AddSetoutMethod(poMethod);
        }
        m_poMethod = Use(4);
    }

    // Instrument setup and measurement configuration are static state that outlives a fixture.
    // Left in place, they would break later tests that expect no setup at their start.
    void TearDown() override
    {
        TPI::InstrumentSetupC::ClearCurrent();
        TPI::MeasConfigC::ClearCurrent();
        RoadFixture::TearDown();
    }

    TestMethodC* Use(long lId)
    {
        EXPECT_TRUE(m_poConfig->m_oMethods.SetActiveSetoutMethod(lId));
        // Gives null when no method is active or the active one is not a TestMethodC, so callers
        // should pass an id that was added as such.
        return dynamic_cast<TestMethodC*>(m_poConfig->m_oMethods.GetActiveSetoutMethod());
    }

    // Announcements on the active model's notifier.
    struct RecorderC : public OBS::ObserverC
    {
        // Keeps just the event ids, in order of arrival. Subject and parameter are dropped.
        void OnNotify(OBS::SubjectC*, long lEventId, long) override { m_vecEvents.push_back(lEventId); }
        std::vector<long> m_vecEvents;
    };

    // Reads the number without asking for validity. Where an item may be invalid, the tests call
    // IsValid on the value itself instead.
    static double Double(int nId) { return SetoutModel()->GetDouble(nId).GetDbl(); }

    GMP::RefCountPtrC<CV::RoadLayerC> m_spLayer;
    TestMethodC* m_poMethod = nullptr;
};

TEST_F(SetoutMethodTest, ContainerRefusesDoublesAndOverflow)
{
    CV::SetoutMethodContainerC oContainer;
    EXPECT_TRUE(oContainer.AddSetoutMethod(new TestMethodC(1)));
    UTL::ClearAssertionReports();
    // The test keeps ownership of the twin, because a refused method stays with the caller.
    // Accepted ones are handed over as plain new expressions and are not deleted here.
    std::unique_ptr<TestMethodC> poTwin(new TestMethodC(1));
    EXPECT_FALSE(oContainer.AddSetoutMethod(poTwin.get()));
    EXPECT_FALSE(oContainer.AddSetoutMethod(nullptr));
    // One report for the duplicate id and one for the null pointer. A refusal is thus both
    // answered and logged.
    EXPECT_EQ(2u, UTL::GetAssertionCount());
    // Id 1 is already in, so these 19 bring the container to 20, the most it takes.
    for (long lId = 2; lId <= 20; ++lId)
    {
        EXPECT_TRUE(oContainer.AddSetoutMethod(new TestMethodC(lId)));
    }
    std::unique_ptr<TestMethodC> poTwentyFirst(new TestMethodC(21));
    EXPECT_FALSE(oContainer.AddSetoutMethod(poTwentyFirst.get()));
    EXPECT_EQ(20u, oContainer.GetSetoutMethodCount());
    // Access is by zero-based index, not by id: index 4 holds id 5. With 20 methods the last index
    // is 19, so asking for 20 below gives null.
    CV::SetoutMethodI* poFifth = oContainer.GetSetoutMethod(4);
    EXPECT_EQ(5, poFifth->GetSetoutMethodId());
    EXPECT_EQ(poFifth, oContainer.FindSetoutMethod(poFifth->GetInfoPageConfig()));
    EXPECT_EQ(nullptr, oContainer.GetSetoutMethod(20));
}

TEST_F(SetoutMethodTest, ActiveMethodSwitchingAndActivation)
{
    CV::SetoutMethodContainerC& oMethods = m_poConfig->m_oMethods;
    EXPECT_TRUE(m_poMethod->Activate());
    // The observer count on the road subject serves as the sign of activation throughout this
    // test: 1 while the method listens, 0 once it is deactivated.
    EXPECT_EQ(1u, RoadModel()->GetRoadSubject().GetObserverCount());
    // The same id again deactivates nothing.
    EXPECT_TRUE(oMethods.SetActiveSetoutMethod(4));
    EXPECT_EQ(1u, RoadModel()->GetRoadSubject().GetObserverCount());
    // An unknown id: the previous method is deactivated and none is active.
    EXPECT_FALSE(oMethods.SetActiveSetoutMethod(9));
    EXPECT_EQ(0u, RoadModel()->GetRoadSubject().GetObserverCount());
    EXPECT_EQ(nullptr, oMethods.GetActiveSetoutMethod());
    // A method that is not the active one does not activate.
    EXPECT_FALSE(m_poMethod->Activate());
    // Making a method active in the container comes before Activate, which has just refused
    // because no method was active.
    EXPECT_TRUE(oMethods.SetActiveSetoutMethod(4));
    EXPECT_TRUE(m_poMethod->Activate());
    // Whatever the road model announces reaches the active method.
    SetoutModel()->SetPoint(CV::MVI_ActPnt, GMP::Point3DC(20.0, -1.0, 101.0));
    // The position set just before is needed: without a stored point, 5005 computes nothing and
    // the count would stay at 0.
    RoadModel()->GetRoadSubject().Notify(5005, 0);
    EXPECT_EQ(1, m_poMethod->m_nActualValues);
    m_poMethod->Deactivate();
    EXPECT_EQ(0u, RoadModel()->GetRoadSubject().GetObserverCount());
    // Id 0 deactivates the active method and is no failure.
    EXPECT_TRUE(m_poMethod->Activate());
    EXPECT_TRUE(oMethods.SetActiveSetoutMethod(0));
    EXPECT_EQ(0u, RoadModel()->GetRoadSubject().GetObserverCount());
    // An unknown id and id 0 both end with no active method. They differ in the return value:
    // false for the unknown id, true for 0.
    EXPECT_EQ(0, oMethods.GetActiveSetoutMethodId());
    EXPECT_EQ(nullptr, oMethods.GetActiveSetoutMethod());
}

TEST_F(SetoutMethodTest, RecomputeNeedsAStoredPositionAndRunsDetached)
{
    RecorderC oRecorder;
    SetoutModel()->GetNotifier().Attach(&oRecorder);
    // No position has been stored yet, so the command must neither compute nor announce anything.
    m_poMethod->OnCommand(5005, 0);
    EXPECT_TRUE(oRecorder.m_vecEvents.empty());
    EXPECT_EQ(0, m_poMethod->m_nActualValues);
    FeedPosition(GMP::Point3DC(20.0, -1.0, 101.0), false);
    EXPECT_EQ(1, m_poMethod->m_nActualValues);
    EXPECT_FALSE(m_poMethod->m_bPositionObservedDuringCompute);
    // Nothing observed the position subject during the computation, and one observer is back
    // afterwards. Without the detach a new position could start a second computation inside the
    // first; without the reattach later positions would go unnoticed.
    EXPECT_EQ(1u, m_poSurveyModel->GetPositionSubject().GetObserverCount());
    // One position gives exactly one announcement, however many items of the model it changes.
    EXPECT_EQ(std::vector<long>{5001}, oRecorder.m_vecEvents);
    // 5006 hands the instrument's position to the road model again.
    m_poMethod->OnCommand(5006, 0);
    EXPECT_EQ(2, m_poMethod->m_nActualValues);
    // 5002 resets the results and announces all.
    m_poMethod->OnCommand(5002, 0);
    EXPECT_FALSE(SetoutModel()->GetChainage(CV::MVI_ActSta).IsValid());
    EXPECT_FALSE(SetoutModel()->GetDouble(CV::MVI_ActHgt).IsValid());
    EXPECT_EQ(5001, oRecorder.m_vecEvents.back());
    // The recorder lives on the stack and the notifier knows it by address, so it must be detached
    // before the test returns.
    SetoutModel()->GetNotifier().Detach(&oRecorder);
}

TEST_F(SetoutMethodTest, LimitWarningOncePerContinuousUpdate)
{
    ConfigItemScopeC<bool> oDistanceOnly(RoadConfig(), CV::RoadConfigModelC::MI_bUpdateOnlyIsDistance, true);
    ObjectWizard()->SetApplyShiftHoriz(true);
    // No shift range: the shift at the chainage cannot be known.
    FeedPosition(GMP::Point3DC(20.0, -1.0, 101.0), true);
    // Both positions belong to one continuous update, so the second fails in the same way but adds
    // no box.
    FeedPosition(GMP::Point3DC(21.0, -1.0, 101.0), true);
    EXPECT_EQ(1u, m_vecBoxes.size());
    // Single measurements are not covered by the once-only rule: each of these two warns, which
    // makes 1 + 1 + 1 = 3 boxes.
    FeedPosition(GMP::Point3DC(22.0, -1.0, 101.0), false);
    FeedPosition(GMP::Point3DC(23.0, -1.0, 101.0), false);
    ASSERT_EQ(3u, m_vecBoxes.size());
    EXPECT_EQ(6616, m_vecBoxes[2].lNumber);
    // A computed shift arms it again.
    m_vecBoxes.clear();
    // Passing true stands for a shift that could be computed. The next failure in the same
    // continuous mode may then warn again.
    m_poMethod->WarnOnce(true);
    FeedPosition(GMP::Point3DC(24.0, -1.0, 101.0), true);
    EXPECT_EQ(1u, m_vecBoxes.size());
}

TEST_F(SetoutMethodTest, SetoutErrorsAreToldOnceAndCorridorWarnings)
{
    SetoutModel()->SetStr(CV::MVI_ErrTxt2, StringC(L"L4"));
    FeedPosition(GMP::Point3DC(20.0, -1.0, 101.0), false);
    EXPECT_EQ("A task line is not defined at this chainage.", GUI::GetInfoMessage().ToUtf8());
    GUI::ClearInfoMessage();
    // The error text is still set in the model, but this error has been told already. The message
    // was cleared above, so an empty one shows that it was not repeated.
    FeedPosition(GMP::Point3DC(21.0, -1.0, 101.0), false);
    EXPECT_TRUE(GUI::GetInfoMessage().IsEmpty());
    SetoutModel()->ResetItem(CV::MVI_ErrTxt2);
    // One position without any error text arms the message again. Without it the error set next
    // might count as already told.
    FeedPosition(GMP::Point3DC(22.0, -1.0, 101.0), false);
    SetoutModel()->SetStr(CV::MVI_ErrTxt1, StringC(L"L1"));
    FeedPosition(GMP::Point3DC(23.0, -1.0, 101.0), false);
    EXPECT_FALSE(GUI::GetInfoMessage().IsEmpty());
    SetoutModel()->ResetItem(CV::MVI_ErrTxt1);
    // Beyond the working corridor of 5 m.
    ConfigItemScopeC<double> oCorridor(RoadConfig(), CV::RoadConfigModelC::MI_dWorkingCorridor, 5.0);
    m_vecBoxes.clear();
    // Northing 8.0 lies 8 m left of the centreline, beyond the 5 m allowed. The boxes are cleared
    // first so that just this position's warning is counted.
    FeedPosition(GMP::Point3DC(24.0, 8.0, 101.0), false);
    ASSERT_EQ(1u, m_vecBoxes.size());
    EXPECT_EQ(6615, m_vecBoxes[0].lNumber);
    EXPECT_EQ("The position lies outside the working corridor.", m_vecBoxes[0].strText);
}

TEST_F(SetoutMethodTest, DefinedHeightFromTheUsersHeight)
{
    // The user's height is not switched on yet, so there is nothing to update and the answer is
    // false.
    EXPECT_FALSE(m_poMethod->UpdateDefinedHeight());
    SetoutModel()->SetBool(CV::MVI_ApplyDefHgt, true);
    SetoutModel()->SetDouble(CV::MVI_DefHgtUsr, 101.5);
    SetoutModel()->SetDouble(CV::MVI_DefVosPntStk, 0.25);
    ASSERT_TRUE(m_poMethod->UpdateDefinedHeight());
    // User height plus the stake's vertical offset: 101.5 + 0.25 = 101.75.
    EXPECT_DOUBLE_EQ(101.75, Double(CV::MVI_DefHgt));
    SetoutModel()->ResetItem(CV::MVI_DefHgtUsr);
    // True says that the user's height is in use, not that a result exists. With the height itself
    // reset, the old 101.75 must give way to an invalid value.
    ASSERT_TRUE(m_poMethod->UpdateDefinedHeight());
    EXPECT_FALSE(SetoutModel()->GetDouble(CV::MVI_DefHgt).IsValid());
}

TEST_F(SetoutMethodTest, StationChainageFromTheInstrumentSetup)
{
    KRT::ChainageC oChainage;
    UTL::ClearAssertionReports();
    EXPECT_FALSE(m_poMethod->GetStationChainage(oChainage));
    // A missing setup is reported under the text of the checked expression, so renaming that
    // variable in the method breaks this line.
    EXPECT_TRUE(CorvaneTest::WasReported("oInstrumentSetup.Get()"));
    TPI::InstrumentSetupC::SetCurrent(SensorData::PositionC(42.5, -2.0, 100.0, 3, SensorData::PositionC::CK_Grid), 1.5F);
    ASSERT_TRUE(m_poMethod->GetStationChainage(oChainage));
    // The station at (42.5, -2) is dropped square onto a centreline that runs along the easting
    // axis, so its chainage equals its easting.
    EXPECT_NEAR(42.5, oChainage.GetDbl(), 1e-9);
    // Beyond the end of the centreline there is no chainage.
    TPI::InstrumentSetupC::SetCurrent(SensorData::PositionC(130.0, -2.0, 100.0, 3, SensorData::PositionC::CK_Grid), 1.5F);
    EXPECT_FALSE(m_poMethod->GetStationChainage(oChainage));
}

TEST_F(SetoutMethodTest, InstrumentHeightsWithoutSetupAreUndefined)
{
    UTL::ClearAssertionReports();
    // Neither setup nor measurement configuration exists yet. Both heights must come back as the
    // undefined marker, because a plain 0 would pass for a real height.
    EXPECT_TRUE(GMP::IsUndefined(CV::TpsInformationC::Instance()->GetInstrumentHeight()));
    EXPECT_TRUE(GMP::IsUndefined(CV::TpsInformationC::Instance()->GetReflectorHeight()));
    GMP::Point3DC oStation;
    EXPECT_FALSE(RoadModel()->GetStationPoint(oStation));
    EXPECT_TRUE(CorvaneTest::WasReported("oMeasConfig.Get()"));
    TPI::InstrumentSetupC::SetCurrent(SensorData::PositionC(1.0, 2.0, 3.0, 3, SensorData::PositionC::CK_Grid), 1.55F);
    TPI::MeasConfigC::SetCurrent(1.8F);
    // The setup takes the height as a float, and 1.55F widened to double is not exactly 1.55. The
    // tolerance is therefore 1e-6 and not the 1e-9 used for coordinates.
    EXPECT_NEAR(1.55, CV::TpsInformationC::Instance()->GetInstrumentHeight(), 1e-6);
    EXPECT_NEAR(1.8, CV::TpsInformationC::Instance()->GetReflectorHeight(), 1e-6);
    ASSERT_TRUE(RoadModel()->GetStationPoint(oStation));
    EXPECT_DOUBLE_EQ(2.0, oStation.GetY());
}

TEST_F(SetoutMethodTest, StringlineFamilyByActiveId)
{
    const struct
    {
        long lId;
        bool bStringline;
    } aCases[] = {{1, true}, {7, true}, {501, true}, {4, false}, {8, false}, {3, false}, {503, false}};
    for (const auto& oCase : aCases)
    {
        // Ids 4, 8 and 501 are there from SetUp, and adding them again would be refused as
        // duplicates. So the id is tried first and a method added only when it is not found.
        if (!m_poConfig->m_oMethods.SetActiveSetoutMethod(oCase.lId))
        {
            m_poConfig->m_oMethods.AddSetoutMethod(new TestMethodC(oCase.lId));
            ASSERT_TRUE(m_poConfig->m_oMethods.SetActiveSetoutMethod(oCase.lId));
        }
        // The question is put to the method with id 4 throughout, yet the answer changes with the
        // case. It follows the container's active id, not the id of the object asked.
        EXPECT_EQ(oCase.bStringline, m_poMethod->IsStringlineMethod()) << oCase.lId;
    }
    m_poConfig->m_oMethods.SetActiveSetoutMethod(0);
    EXPECT_FALSE(m_poMethod->IsStringlineMethod());
}

TEST_F(SetoutMethodTest, CentrelineValuesOfAPosition)
{
    SetoutModel()->SetChainage(CV::MVI_DefSta, KRT::ChainageC(30.0));
    FeedPosition(GMP::Point3DC(20.0, -2.0, 101.0), false);
    EXPECT_NEAR(20.0, SetoutModel()->GetChainage(CV::MVI_ActSta).GetDbl(), 1e-9);
    EXPECT_NEAR(2.0, Double(CV::MVI_ActHosPntCtl), 1e-9) << "right of the centreline is positive";
    // The centreline height at this chainage is 100.0, so the measured height 101.0 lies 1.0 above
    // it, as the next line expects.
    EXPECT_NEAR(100.0, Double(CV::MVI_ActHgtCtl), 1e-9);
    EXPECT_NEAR(1.0, Double(CV::MVI_ActVosPntCtl), 1e-9);
    // Defined minus actual chainage: 30 - 20 = 10, positive while the defined chainage is still
    // ahead.
    EXPECT_NEAR(10.0, Double(CV::MVI_DelSta), 1e-9);
    EXPECT_NEAR(0.0, Double(CV::MVI_ActTngCtl), 1e-9);
    EXPECT_NEAR(20.0, SetoutModel()->GetPoint(CV::MVI_ActPntCtl).GetX(), 1e-9);
    // The first plan element ends at 50 m: before its middle the distance to its start.
    EXPECT_NEAR(-20.0, Double(CV::MVI_DelStaNeaHzTng), 1e-9);
    FeedPosition(GMP::Point3DC(30.0, -2.0, 101.0), false);
    // Past the middle at 25 m the nearer end counts: 50 - 30 = 20, positive because it lies ahead.
    // The start, lying behind, gave 0 - 20 = -20.
    EXPECT_NEAR(20.0, Double(CV::MVI_DelStaNeaHzTng), 1e-9);
    // The normal line points right, 10 m long.
    const GMP::LineC oNormal = SetoutModel()->GetLine(CV::MVI_ActLinNorCtl);
    EXPECT_NEAR(10.0, oNormal.GetLength(), 1e-9);
    // The road runs east, so right is south: 10 m along the line from the centreline gives
    // northing -10.
    EXPECT_NEAR(-10.0, oNormal.EvaluatePoint(10.0).GetY(), 1e-9);
    // The cross section has the five lines in offset order.
    const GMP::RefCountPtrC<CV::CrossSectionC> spSection = SetoutModel()->GetSelectedCrossSection();
    ASSERT_TRUE(spSection);
    // The count is asserted first, because the loop below reads five nodes by index.
    ASSERT_EQ(5u, spSection->GetNodeCount());
    GMP::RefCountPtrC<KRT::SectionNodeC> spNode;
    for (size_t i = 0; i < 5; ++i)
    {
        ASSERT_TRUE(spSection->GetNode(i, spNode));
        // Expected offsets are -6, -3, 0, 3 and 6, left to right, matching the lines made in
        // SetUp.
        EXPECT_NEAR(-6.0 + 3.0 * static_cast<double>(i), spNode->GetOffset().GetDbl(), 1e-9);
    }
}

TEST_F(SetoutMethodTest, DefinedChainageOutsideTheCentrelineHasNoDifference)
{
    SetoutModel()->SetChainage(CV::MVI_DefSta, KRT::ChainageC(300.0));
    UTL::ClearAssertionReports();
    FeedPosition(GMP::Point3DC(20.0, -2.0, 101.0), false);
    // Chainage 300 lies beyond the 100 m road, so the distance for it cannot be found, and that is
    // reported.
    EXPECT_TRUE(CorvaneTest::WasReported("poCentreline->GetDistance(oDefSta, oDefStaDst)"));
    EXPECT_FALSE(SetoutModel()->GetDouble(CV::MVI_DelSta).IsValid());
    // The failed difference must not stop the rest: the offset of the same position is still
    // computed.
    EXPECT_NEAR(2.0, Double(CV::MVI_ActHosPntCtl), 1e-9);
}

TEST_F(SetoutMethodTest, FixedStakeDirectionAndTheSkewAgainstIt)
{
    // A stake line 30 degrees off square at chainage 40: D = T - 190 with T = 0.
    const double dSkew = std::numbers::pi / 3.0;
    SetoutModel()->SetChainage(CV::MVI_DefSta, KRT::ChainageC(40.0));
    SetoutModel()->SetBool(CV::MVI_ApplyDefOffAng, true);
    // The angle counts from the centreline, not from the square: 60 degrees to the line is 30
    // degrees off square. The stake direction is then tangent minus angle, 0 - 60 = -60 degrees.
    SetoutModel()->SetDouble(CV::MVI_DefOffAngToCtl, dSkew);
    SetoutModel()->SetDouble(CV::MVI_DefTngCtl, 0.0);
    SetoutModel()->SetDouble(CV::MVI_DefDirStk, -dSkew);
    SetoutModel()->SetPoint(CV::MVI_DefPntCtl, GMP::Point3DC(40.0, 0.0, 100.0));
    // A point 2 m along the stake line from the centreline, to the left: the line from it
    // to the defined point runs in the stake direction.
    const GMP::Point3DC oPosition(40.0 - 2.0 * std::cos(-dSkew), -2.0 * std::sin(-dSkew), 100.5);
    // The position works out as (40 - 2 * 0.5, 2 * 0.866) = (39, 1.732). Dropped square onto the
    // centreline it would give chainage 39 and offset -1.732; along the stake line it gives 40 and
    // -2, so the two ways cannot be confused.
    FeedPosition(oPosition, false);
    EXPECT_NEAR(40.0, SetoutModel()->GetChainage(CV::MVI_ActSta).GetDbl(), 1e-9);
    EXPECT_NEAR(-2.0, Double(CV::MVI_ActHosPntCtl), 1e-9) << "the offset runs along the skewed stake line";
    // Tangent minus the line's direction, as the defined angle counts: the same sign.
    EXPECT_NEAR(dSkew, Double(CV::MVI_ActOffAngToCtl), 1e-9);
    const GMP::LineC oNormal = SetoutModel()->GetLine(CV::MVI_ActLinNorCtl);
    EXPECT_NEAR(-dSkew, MAT::AngleDifference(oNormal.GetDirection(), 0.0), 1e-9);
    // Walking on beyond the end of a road without extensions, the stake line meets no
    // centreline: the position has no centreline values, and that is no fault to log.
    GMP::RefCountPtrC<KRT::StringlineC> spCentreline;
    m_spLayer->GetCentrelineStringline(spCentreline);
    // The handle refers to the layer's own centreline, so the switch acts on the following
    // position. It is set back below, before the last position of this test is fed.
    spCentreline->SetExtensionsUsed(false);
    UTL::ClearAssertionReports();
    FeedPosition(GMP::Point3DC(130.0, -2.0, 100.5), false);
    // This differs from a defined chainage outside the road, which is reported. Here invalid
    // values alone tell the result.
    EXPECT_EQ(0u, UTL::GetAssertionCount());
    spCentreline->SetExtensionsUsed(true);
    EXPECT_FALSE(SetoutModel()->GetDouble(CV::MVI_ActHosPntCtl).IsValid());
    EXPECT_FALSE(SetoutModel()->GetChainage(CV::MVI_ActSta).IsValid());
    // Without the defined angle the normal is square again and 191 is reset.
    SetoutModel()->SetBool(CV::MVI_ApplyDefOffAng, false);
    FeedPosition(oPosition, false);
    EXPECT_FALSE(SetoutModel()->GetDouble(CV::MVI_ActOffAngToCtl).IsValid());
    // The same point measured square: northing 1.732 lies to the left, so the offset is -1.732 and
    // no longer -2.
    EXPECT_NEAR(-oPosition.GetY(), Double(CV::MVI_ActHosPntCtl), 1e-9);
}

TEST_F(SetoutMethodTest, ExtensionQuestionOncePerLineBeyondTheEnd)
{
    ConfigItemScopeC<bool> oExtend(RoadConfig(), CV::RoadConfigModelC::MI_bExtendLine, true);
    ObjectWizard()->SetExtendLines(true);
    // The box's answer is queued before the position is fed, because the question is asked while
    // that position is being computed. Button 3 is the refusal.
    m_vecAnswers = {3};
    FeedPosition(GMP::Point3DC(110.0, -2.0, 100.0), false);
    ASSERT_EQ(1u, m_vecBoxes.size());
    EXPECT_EQ(6601, m_vecBoxes[0].lNumber);
    EXPECT_NE(std::string::npos, m_vecBoxes[0].strText.find(" - Task line"));
    // Refused: the values beyond the end are not used, and the line is not asked again.
    EXPECT_FALSE(SetoutModel()->GetChainage(CV::MVI_ActSta).IsValid());
    FeedPosition(GMP::Point3DC(112.0, -2.0, 100.0), false);
    // The count stays at 1 although this position also lies beyond the end: the refusal is
    // remembered for the line.
    EXPECT_EQ(1u, m_vecBoxes.size());
}

// 5 m before the start and beyond the end: an accepted extension gives the chainage on the
// end tangent with the offset, a refused one neither. Each line asks once, so a case a run.
struct BeyondTheEndS
{
    // Serves both as the easting of the position and as the expected chainage, since the
    // centreline starts at easting 0 with chainage 0.
    double dEast;
    unsigned short nAnswer; // the box's button: 0 plan, 1 plan and height, 3 no
};

// Deriving from the road fixture means that SetUp builds a new road for each parameter, so no
// answer given in one case is remembered in the next.
class SetoutExtensionTest : public SetoutMethodTest, public ::testing::WithParamInterface<BeyondTheEndS>
{
};

TEST_P(SetoutExtensionTest, AcceptedPlanExtensionGivesValuesBeyondTheEnd)
{
    ConfigItemScopeC<bool> oExtend(RoadConfig(), CV::RoadConfigModelC::MI_bExtendLine, true);
    ObjectWizard()->SetExtendLines(true);
    m_vecAnswers = {GetParam().nAnswer};
    FeedPosition(GMP::Point3DC(GetParam().dEast, -2.0, 100.0), false);
    ASSERT_EQ(1u, m_vecBoxes.size());
    EXPECT_EQ(6601, m_vecBoxes[0].lNumber);
    const KRT::ChainageC oChainage = SetoutModel()->GetChainage(CV::MVI_ActSta);
    // A refusal leaves neither chainage nor offset. The return is needed because the checks below
    // require a valid chainage.
    if (GetParam().nAnswer == 3)
    {
        EXPECT_FALSE(oChainage.IsChainageValid());
        EXPECT_FALSE(SetoutModel()->GetDouble(CV::MVI_ActHosPntCtl).IsValid());
        return;
    }
    ASSERT_TRUE(oChainage.IsChainageValid());
    // For the case before the start this is -5: a negative chainage is a valid result and not a
    // sign of failure.
    EXPECT_NEAR(GetParam().dEast, oChainage.GetDbl(), 1e-9);
    EXPECT_NEAR(2.0, Double(CV::MVI_ActHosPntCtl), 1e-9);
    EXPECT_NEAR(GetParam().dEast, SetoutModel()->GetPoint(CV::MVI_ActPntCtl).GetX(), 1e-9);
}

// Two ends with three answers each give six cases. Answers 0 and 1 expect the same results,
// because just plan values are compared here.
INSTANTIATE_TEST_SUITE_P(BothEnds, SetoutExtensionTest,
                         ::testing::Values(BeyondTheEndS{105.0, 0}, BeyondTheEndS{105.0, 1}, BeyondTheEndS{105.0, 3},
                                           BeyondTheEndS{-5.0, 0}, BeyondTheEndS{-5.0, 1}, BeyondTheEndS{-5.0, 3}));

TEST_F(SetoutMethodTest, DtmValuesAndTheProfileEdge)
{
    // A plane falling 5 % to the north over the road, in two triangles.
    GMP::RefCountPtrC<KRT::DtmC> spDtm(new KRT::DtmC());
    spDtm->SetName("Ground");
    // The plane's height at a northing: at -4 it is 99.0 + 0.2 = 99.2, the value expected below.
    const auto Height = [](double dY) { return 99.0 - 0.05 * dY; };
    ASSERT_TRUE(spDtm->AddTriangle(GMP::Point3DC(0.0, -20.0, Height(-20.0)), GMP::Point3DC(100.0, -20.0, Height(-20.0)),
                                   GMP::Point3DC(100.0, 20.0, Height(20.0))));
    ASSERT_TRUE(spDtm->AddTriangle(GMP::Point3DC(0.0, -20.0, Height(-20.0)), GMP::Point3DC(100.0, 20.0, Height(20.0)),
                                   GMP::Point3DC(0.0, 20.0, Height(20.0))));
    ObjectWizard()->GetData()->m_oDtmCollection.AddItem(spDtm);
    SetoutModel()->SetUseDtm(true);
    SetoutModel()->SetLong(CV::MVI_IdxManDtm, 0);
    SetoutModel()->SetDouble(CV::MVI_DefVosPntStk, 0.2);
    // The triangles share the diagonal from (0, -20) to (100, 20), which passes northing 8 at
    // easting 70. The point at -4 therefore lies inside the first triangle and not on the shared
    // side.
    FeedPosition(GMP::Point3DC(70.0, -4.0, 100.0), false);
    EXPECT_NEAR(99.2, Double(CV::MVI_DesHgt), 1e-9);
    EXPECT_NEAR(99.2, Double(CV::MVI_ActHgtManDtm), 1e-9);
    // Design height plus stake offset minus measured height: 99.2 + 0.2 - 100.0 = -0.6, negative
    // because the point is too high. The value against the DTM further down counts the other way
    // and gives +0.6.
    EXPECT_NEAR(99.2 + 0.2 - 100.0, Double(CV::MVI_DelVosPntStk), 1e-9);
    EXPECT_NEAR(99.2 + 0.2 - 100.0, Double(CV::MVI_BulCutFil), 1e-9);
    EXPECT_NEAR(100.0 - 99.2 - 0.2, Double(CV::MVI_ActVosPntManDtm), 1e-9);
    EXPECT_NEAR(0.05, Double(CV::MVI_ActRatFlwManDtm), 1e-9);
    // The triangle under the point cut by the normal line, drawn into the section.
    const GMP::RefCountPtrC<CV::CrossSectionC> spSection = SetoutModel()->GetSelectedCrossSection();
    ASSERT_EQ(1u, spSection->GetAdditionalEdgeCount());
    // Outside the DTM: undefined values and no edge.
    FeedPosition(GMP::Point3DC(70.0, -40.0, 100.0), false);
    EXPECT_FALSE(SetoutModel()->GetDouble(CV::MVI_DesHgt).IsValid());
    EXPECT_FALSE(SetoutModel()->GetDouble(CV::MVI_BulCutFil).IsValid());
    // Northing -40 lies outside the surface, which ends at -20. The new section must not keep the
    // edge of the position before.
    EXPECT_EQ(0u, SetoutModel()->GetSelectedCrossSection()->GetAdditionalEdgeCount());
    // A design height given by hand keeps the DTM out of the design.
    SetoutModel()->SetBool(CV::MVI_ApplyDefHgt, true);
    SetoutModel()->SetDouble(CV::MVI_DesHgt, 55.0);
    FeedPosition(GMP::Point3DC(70.0, -4.0, 100.0), false);
    // The point is back over the DTM, where 99.2 would be found, so 55.0 shows that the height
    // given by hand was not overwritten.
    EXPECT_DOUBLE_EQ(55.0, Double(CV::MVI_DesHgt));
}

TEST_F(SetoutMethodTest, ProfileEdgeThroughAVertexCountsItOnce)
{
    // One triangle with a vertex on the normal line at chainage 30: the line meets the
    // vertex and crosses the opposite side.
    GMP::RefCountPtrC<KRT::DtmC> spDtm(new KRT::DtmC());
    ASSERT_TRUE(spDtm->AddTriangle(GMP::Point3DC(30.0, 5.0, 98.0), GMP::Point3DC(20.0, -5.0, 99.0),
                                   GMP::Point3DC(40.0, -5.0, 97.0)));
    ObjectWizard()->GetData()->m_oDtmCollection.AddItem(spDtm);
    SetoutModel()->SetUseDtm(true);
    // Reports are cleared so that the check after the position sees just what this computation
    // logged.
    UTL::ClearAssertionReports();
    FeedPosition(GMP::Point3DC(30.0, 0.0, 100.0), false);
    // The vertex belongs to two sides of the triangle, so a search side by side meets it twice and
    // the opposite side once. Taken as separate points, these would be three ends for an edge that
    // has two.
    EXPECT_FALSE(CorvaneTest::WasReported("oToPt.IsEmpty()"));
    GMP::RefCountPtrC<KRT::SectionEdgeC> spEdge;
    ASSERT_TRUE(SetoutModel()->GetSelectedCrossSection()->GetAdditionalEdge(0, spEdge));
    // From the vertex at offset -5 (height 98) to the opposite side at offset 5 (height 98).
    EXPECT_NEAR(-5.0, spEdge->GetFromOffset().GetDbl(), 1e-9);
    EXPECT_NEAR(98.0, spEdge->GetFromHeight().GetDbl(), 1e-9);
    EXPECT_NEAR(5.0, spEdge->GetToOffset().GetDbl(), 1e-9);
    // The opposite side runs from height 99 at easting 20 to 97 at easting 40. Easting 30 is its
    // middle, so the height there is (99 + 97) / 2 = 98.
    EXPECT_NEAR(98.0, spEdge->GetToHeight().GetDbl(), 1e-9);
    // Mark and colour are read through the derived edge class. The cast to a reference throws if
    // the section holds a plain edge, which fails the test.
    const auto& oEdge = dynamic_cast<const CV::CrossSectionEdgeC&>(*spEdge);
    EXPECT_EQ(1, oEdge.GetMark());
    EXPECT_EQ(16912, oEdge.GetColour());
}

TEST_F(SetoutMethodTest, ComputeForPointFillsAnotherModel)
{
    // The target is a stringline model although the method works on a slope model: the computation
    // fills the model it is handed, whatever the method's own type is.
    GMP::RefCountPtrC<CV::SetoutModelC> spTarget(new CV::StringlineModelC());
    m_poMethod->ComputeForPoint(GMP::Point3DC(65.0, 3.0, 99.0), *spTarget);
    EXPECT_NEAR(65.0, spTarget->GetChainage(CV::MVI_ActSta).GetDbl(), 1e-9);
    // Northing 3.0 lies left of the centreline, so the offset is -3, by the same sign rule as in
    // the method's own model.
    EXPECT_NEAR(-3.0, spTarget->GetDouble(CV::MVI_ActHosPntCtl).GetDbl(), 1e-9);
    EXPECT_NEAR(65.0, spTarget->GetPoint(CV::MVI_ActPntCmp).GetX(), 1e-9);
    EXPECT_NEAR(-3.0, spTarget->GetDouble(CV::MVI_StlActHosPntRef).GetDbl(), 1e-9);
    EXPECT_NEAR(65.0, spTarget->GetDouble(CV::MVI_DesEst).GetDbl(), 1e-9);
    EXPECT_EQ(1u, spTarget->GetCrossSections()->GetItemCount());
    // The method's own model is untouched.
    EXPECT_FALSE(SetoutModel()->GetChainage(CV::MVI_ActSta).IsValid());
}

TEST_F(SetoutMethodTest, AllLayersGiveOneSectionEach)
{
    // The second layer has a single line, id 7, which is also its centreline. It needs no more
    // than that to yield a section.
    ObjectWizard()->GetData()->m_oLayerCollection.AddItem(GMP::RefCountPtrC<KRT::LayerC>(MakeLayer({MakeLine(7, 0.0, 100.0, 90.0)}, 7).Get()));
    RoadConfig()->SetAllLayers(true);
    FeedPosition(GMP::Point3DC(20.0, -2.0, 101.0), false);
    // The setting is put back straight after the position, before anything is compared, and the
    // same position is then fed again for a single layer.
    RoadConfig()->SetAllLayers(false);
    EXPECT_EQ(2u, SetoutModel()->GetCrossSections()->GetItemCount());
    FeedPosition(GMP::Point3DC(20.0, -2.0, 101.0), false);
    // The sections are built anew for each position: 2 become 1 again. Adding to the old ones
    // would give 3.
    EXPECT_EQ(1u, SetoutModel()->GetCrossSections()->GetItemCount());
}

// The road model's pacing and the path of a position.
TEST_F(SetoutMethodTest, UpdateIntervalAcrossMidnightAndLoadFactor)
{
    GUI::ClockC& oClock = GUI::ClockC::Instance();
    oClock.SetVirtual(true);
    RoadModel()->ResetTimeStamp();
    oClock.Advance(249);
    // At 249 ms the interval is still running and at 250 ms it has elapsed, so the limit itself
    // counts as elapsed.
    EXPECT_FALSE(RoadModel()->IsUpdateIntervalElapsed());
    oClock.Advance(1);
    EXPECT_TRUE(RoadModel()->IsUpdateIntervalElapsed());
    // The later time comes first. From 86399.9 s to midnight at 86400 is 0.1 s, plus 0.2 s of the
    // new day makes 0.3; a plain difference would be -86399.7.
    EXPECT_NEAR(0.3, CV::GetElapsedSeconds(0.2, 86399.9), 1e-9);
    RoadModel()->UpdateLoadFactor(1000, 999);
    EXPECT_NEAR(2.0 / 3.0, RoadModel()->GetUpdateLoadFactor(), 1e-12);
    RoadModel()->UpdateLoadFactor(0, 2000);
    for (int i = 0; i < 10; ++i)
    {
        RoadModel()->UpdateLoadFactor(0, 10);
    }
    // Ten short updates after the long one bring the factor back to exactly 1.0. The comparison
    // has no tolerance, so a value merely close to 1.0 would fail.
    EXPECT_EQ(1.0, RoadModel()->GetUpdateLoadFactor());
}

TEST_F(SetoutMethodTest, PositionsThatAreNotComputed)
{
    ConfigItemScopeC<bool> oDistanceOnly(RoadConfig(), CV::RoadConfigModelC::MI_bUpdateOnlyIsDistance, true);
    // No position bit: only the continuous flag follows the measurement.
    TPI::MeasDataC oMeasurement;
    oMeasurement.m_nMode = TPI::MeasDataC::MODE_Tracking;
    m_poSurveyModel->OnSensorRecord(oMeasurement, SensorData::PositionC(20.0, 0.0, 100.0, 3, SensorData::PositionC::CK_Grid));
    // Tracking mode makes the update continuous even though this record has no position flag and
    // its point is not stored.
    EXPECT_TRUE(RoadModel()->IsContinuousUpdate());
    EXPECT_TRUE(SetoutModel()->GetPoint(CV::MVI_ActPnt).IsEmpty());
    // An undefined height: ignored.
    oMeasurement.m_unFlags = TPI::MeasDataC::FLAG_Position;
    m_poSurveyModel->OnSensorRecord(oMeasurement, SensorData::PositionC(20.0, 0.0, GMP::UNDEFINED_DOUBLE, 3,
                                                                        SensorData::PositionC::CK_Grid));
    EXPECT_TRUE(SetoutModel()->GetPoint(CV::MVI_ActPnt).IsEmpty());
    EXPECT_EQ(0, m_poMethod->m_nActualValues);
    // A position the converter cannot take resets the results.
    FeedPosition(GMP::Point3DC(20.0, -1.0, 101.0), false);
    // A valid chainage must exist beforehand, otherwise finding it invalid after the next record
    // would prove nothing.
    ASSERT_TRUE(SetoutModel()->GetChainage(CV::MVI_ActSta).IsValid());
    m_poSurveyModel->OnSensorRecord(oMeasurement, SensorData::PositionC(20.0, 0.0, 100.0, 3, SensorData::PositionC::CK_Geodetic));
    EXPECT_FALSE(SetoutModel()->GetChainage(CV::MVI_ActSta).IsValid());
    // The block set while a position is handled must also be lifted when the conversion fails, not
    // just after a full computation.
    EXPECT_FALSE(RoadModel()->IsPositionUpdateBlocked());
}

TEST_F(SetoutMethodTest, AdjustedPositionAndTheTimesOfPositions)
{
    GUI::ClockC::Instance().SetVirtual(true);
    FeedPosition(GMP::Point3DC(20.0, -1.0, 101.0), false);
    // The method wrote a correction of 1 m but answered false, so the point stays at 20 and does
    // not become 21.
    EXPECT_DOUBLE_EQ(20.0, SetoutModel()->GetPoint(CV::MVI_ActPnt).GetX());
    EXPECT_FALSE(RoadModel()->IsPositioningPointAdjusted());
    EXPECT_TRUE(m_poMethod->m_bBlockedSeen);
    // Blocked while the adjustment ran, as recorded by the method, and free again once the
    // position is done.
    EXPECT_FALSE(RoadModel()->IsPositionUpdateBlocked());
    const double dFirst = Double(CV::MVI_BulTimAct);
    GUI::ClockC::Instance().Advance(500);
    m_poMethod->m_bAdjust = true;
    FeedPosition(GMP::Point3DC(22.0, -1.0, 101.0), false);
    // Now the method answers true and its correction is added: 22 + 1 = 23.
    EXPECT_DOUBLE_EQ(23.0, SetoutModel()->GetPoint(CV::MVI_ActPnt).GetX());
    EXPECT_TRUE(RoadModel()->IsPositioningPointAdjusted());
    // The former actual point and its time move to the previous items before the new ones are
    // stored. In the other order both would show the new position.
    EXPECT_DOUBLE_EQ(20.0, SetoutModel()->GetPoint(CV::MVI_PrvPnt).GetX());
    EXPECT_DOUBLE_EQ(dFirst, Double(CV::MVI_BulTimPrv));
    // The clock was advanced by 500 ms, and the model keeps its times in seconds, hence 0.5.
    EXPECT_NEAR(0.5, Double(CV::MVI_BulTimAct) - dFirst, 1e-9);
}
} // namespace

namespace
{
TEST_F(SetoutMethodTest, ShiftsOfTheTaskAtTheMeasuredChainage)
{
    ObjectWizard()->SetApplyShiftHoriz(true);
    ObjectWizard()->SetShiftHorz(CV::ObjectWizardModelC::SHIFT_Linear);
    ObjectWizard()->SetChainageBeginHoriz(KRT::ChainageC(10.0));
    ObjectWizard()->SetChainageEndHoriz(KRT::ChainageC(30.0));
    ObjectWizard()->SetShiftBeginHoriz(0.0);
    ObjectWizard()->SetShiftEndHoriz(1.0);
    FeedPosition(GMP::Point3DC(25.0, -1.0, 101.0), false);
    // Linear between 0.0 at chainage 10 and 1.0 at chainage 30: (25 - 10) / (30 - 10) = 0.75.
    EXPECT_NEAR(0.75, Double(CV::MVI_DesHosShf), 1e-12);
    // A shift that is not applied is a valid 0.0, unlike one that cannot be computed, which is
    // invalid, as the position at 45 shows.
    EXPECT_DOUBLE_EQ(0.0, Double(CV::MVI_DesVosShf)) << "no vertical shift applied";
    EXPECT_TRUE(m_vecBoxes.empty());
    // Beyond the range without a rule there is no shift: the limit warning.
    FeedPosition(GMP::Point3DC(45.0, -1.0, 101.0), false);
    EXPECT_FALSE(SetoutModel()->GetDouble(CV::MVI_DesHosShf).IsValid());
    ASSERT_EQ(1u, m_vecBoxes.size());
    EXPECT_EQ(6616, m_vecBoxes[0].lNumber);
    // Called directly with a chainage inside the range, it answers true and replaces the invalid
    // shift: (20 - 10) / 20 = 0.5.
    EXPECT_TRUE(m_poMethod->ComputeShifts(KRT::ChainageC(20.0)));
    EXPECT_NEAR(0.5, Double(CV::MVI_DesHosShf), 1e-12);
}

TEST_F(SetoutMethodTest, TheDtmCheckSkipsTheCentrelineAndComparesTheSecondDtm)
{
    GMP::RefCountPtrC<KRT::DtmC> spDtm(new KRT::DtmC());
    // One level triangle at height 98. At easting 80 its long side passes northing 12, so the
    // point at -10 used below lies inside.
    ASSERT_TRUE(spDtm->AddTriangle(GMP::Point3DC(0.0, -20.0, 98.0), GMP::Point3DC(100.0, -20.0, 98.0),
                                   GMP::Point3DC(100.0, 20.0, 98.0)));
    ObjectWizard()->GetData()->m_oDtmCollection.AddItem(spDtm);
    UseMethod(507);
    TestMethodC oCheck(507);
    // Replaces the slope model that the constructor installed. The reference to the model is taken
    // after this, since one taken before would refer to the old model.
    oCheck.SetModel(new CV::DtmModelC());
    CV::SetoutModelC& oModel = *oCheck.GetSetoutModel();
    oModel.SetUse2ndDtm(true);
    oModel.SetLong(CV::MVI_Idx2ndDtm, 0);
    oModel.SetPoint(CV::MVI_ActPnt, GMP::Point3DC(80.0, -10.0, 99.5));
    UTL::ClearAssertionReports();
    // The point was stored by hand and the update is called directly, so no measurement and no
    // road model notification take part.
    oCheck.UpdatePosition();
    // No centreline, no cross section and no plot: nothing is missing.
    EXPECT_EQ(0u, UTL::GetAssertionCount());
    EXPECT_EQ(1, oCheck.m_nActualValues);
    EXPECT_NEAR(98.0, oModel.GetDouble(CV::MVI_ActHgt2ndDtm).GetDbl(), 1e-9);
    // Measured height minus the second DTM's height: 99.5 - 98.0 = 1.5, positive above the
    // surface.
    EXPECT_NEAR(1.5, oModel.GetDouble(CV::MVI_ActVosPnt2ndDtm).GetDbl(), 1e-9);
}

TEST_F(SetoutMethodTest, SensorValueOfTheCurrentMeasurement)
{
    TPI::MeasDataC oMeasurement;
    oMeasurement.m_nSensorValue = 17;
    // The position is empty and no position flag is set, so the sensor value must reach the model
    // without a usable point.
    m_poSurveyModel->OnSensorRecord(oMeasurement, SensorData::PositionC());
    EXPECT_EQ(17, SetoutModel()->GetRoadModelSensorValue());
}
} // namespace
