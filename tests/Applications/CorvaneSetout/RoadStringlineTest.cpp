// The road stringline's crossings, extension and range states, and the station
// information provider of the maps.
#include "RoadTestSupport.h"

#include "CV_ApiGeneralRoutines.h"
#include "CV_Crosssection.h"
#include "CV_StationInfoProvider.h"

using namespace RoadTest;

namespace
{
using ResultPtrT = GMP::RefCountPtrC<KRT::Project3DResultC>;

// Supplies projection results with chosen range statuses and feeds positions as continuous or
// single updates, because CheckProjectionRange reports differently in the two modes. The message
// boxes it raises are counted in m_vecBoxes.
class RoadStringlineTest : public RoadFixture
{
protected:
    // A result of a projection with the statuses of its first part.
    static ResultPtrT Result(int nHz, int nVt)
    {
        ResultPtrT spResult(new KRT::Project3DResultC());
        spResult->SetBasePt(GMP::Point3DC(1.0, 2.0, 3.0));
        spResult->SetHeight(3.0);
        // Both alignments get valid values whatever their statuses say, so a value found invalid
        // after CheckProjectionRange was removed by that call.
        for (const KRT::AlignmentE eAlignment : {KRT::ALN_Horizontal, KRT::ALN_Vertical})
        {
            spResult->SetDistance(eAlignment, 10.0);
            spResult->SetOffset(eAlignment, 0.5);
            spResult->SetDirection(eAlignment, 0.1);
        }
        spResult->SetExtStatus(KRT::ALN_Horizontal, nHz);
        spResult->SetExtStatus(KRT::ALN_Vertical, nVt);
        spResult->MirrorFirstPart();
        return spResult;
    }

    // The ASSERT at the end proves that the mode was reached. If it fails it leaves only this
    // method, not the test that called it.
    void BeContinuous()
    {
        m_poDistanceOnly.reset(new ConfigItemScopeC<bool>(RoadConfig(), CV::RoadConfigModelC::MI_bUpdateOnlyIsDistance, true));
        FeedPosition(GMP::Point3DC(500.0, 500.0, 0.0), true);
        ASSERT_TRUE(RoadModel()->IsContinuousUpdate());
    }

    void BeSingle() { FeedPosition(GMP::Point3DC(500.0, 500.0, 0.0), false); }

    // Held as a member because the setting has to last beyond BeContinuous. It is released with
    // the fixture object, after TearDown but before the members of RoadFixture.
    std::unique_ptr<ConfigItemScopeC<bool>> m_poDistanceOnly;
    // GoogleTest builds a new fixture for each test, so offers and range states start fresh here.
    CV::RoadStringlineC m_oLine;
};

TEST_F(RoadStringlineTest, ExtensionsAreOfferedOncePerAlignment)
{
    // The query also records the offer: the first question for a real extension answers false,
    // later ones true. EXT_None counts as offered from the start.
    EXPECT_TRUE(m_oLine.WasHzExtensionOffered(KRT::EXT_None));
    EXPECT_FALSE(m_oLine.WasHzExtensionOffered(KRT::EXT_Before));
    // EXT_After was not asked before, yet it counts as offered: the horizontal alignment has one
    // offer for both ends. The vertical one keeps its own, as the next line shows.
    EXPECT_TRUE(m_oLine.WasHzExtensionOffered(KRT::EXT_After));
    EXPECT_FALSE(m_oLine.WasVtExtensionOffered(KRT::EXT_After));
    // A copy starts without offers; an assignment takes them.
    CV::RoadStringlineC oCopy(m_oLine);
    EXPECT_FALSE(oCopy.WasHzExtensionOffered(KRT::EXT_Before));
    CV::RoadStringlineC oAssigned;
    oAssigned = m_oLine;
    EXPECT_TRUE(oAssigned.WasHzExtensionOffered(KRT::EXT_Before));
    m_oLine.SetRangeStates(KRT::EXT_None, KRT::EXT_After);
    EXPECT_EQ(KRT::EXT_None, m_oLine.GetHzRangeState());
    EXPECT_EQ(KRT::EXT_After, m_oLine.GetVtRangeState());
    // A status is new only when it differs from the stored one: EXT_After is stored, so EXT_Before
    // is news and EXT_After is not.
    EXPECT_FALSE(m_oLine.IsNewVtRangeStatus(KRT::EXT_After));
    EXPECT_TRUE(m_oLine.IsNewVtRangeStatus(KRT::EXT_Before));
    m_oLine.ResetRangeStates();
    EXPECT_EQ(KRT::EXT_None, m_oLine.GetVtRangeState());
}

TEST_F(RoadStringlineTest, OutOfRangeIsToldOncePerContinuousUpdate)
{
    BeContinuous();
    // Boxes raised while the position was fed must not enter the counts below.
    m_vecBoxes.clear();
    m_oLine.CheckProjectionRange(Result(KRT::EXT_InGap, KRT::EXT_None));
    // The same status a second time stays silent, because the first call has stored it as the
    // range state.
    m_oLine.CheckProjectionRange(Result(KRT::EXT_InGap, KRT::EXT_None));
    ASSERT_EQ(1u, m_vecBoxes.size());
    EXPECT_EQ(6611, m_vecBoxes[0].lNumber);
    EXPECT_EQ(3, m_vecBoxes[0].lKind);
    EXPECT_EQ("The position lies outside the range of the line.", m_vecBoxes[0].strText);
    // Forgetting the stored state makes the next result news again. With both alignments in a gap,
    // one box with the combined text appears instead of two.
    m_oLine.ResetRangeStates();
    m_oLine.CheckProjectionRange(Result(KRT::EXT_InGap, KRT::EXT_InGap));
    ASSERT_EQ(2u, m_vecBoxes.size());
    EXPECT_EQ("The position lies outside the plan and height range of the line.", m_vecBoxes[1].strText);
    BeSingle();
    m_vecBoxes.clear();
    m_oLine.CheckProjectionRange(Result(KRT::EXT_InGap, KRT::EXT_None));
    m_oLine.CheckProjectionRange(Result(KRT::EXT_InGap, KRT::EXT_None));
    // In a single update each call tells the user again, even though the status has not changed.
    EXPECT_EQ(2u, m_vecBoxes.size());
}

TEST_F(RoadStringlineTest, ValuesBeyondTheLineAreRemovedUntilAccepted)
{
    // Accepting means that the line already stores the same status. The first two rows differ only
    // in that, and the plan values go or stay accordingly. An invalid plan status takes the height
    // with it, whereas EXT_Before leaves the height alone.
    const struct
    {
        int nHz;
        int nVt;
        bool bAcceptHz;
        bool bPlanKept;
        bool bHeightKept;
    } aCases[] = {
        {KRT::EXT_Before, KRT::EXT_None, false, false, true}, {KRT::EXT_Before, KRT::EXT_None, true, true, true},
        {KRT::EXT_None, KRT::EXT_After, false, true, false},  {KRT::EXT_Invalid, KRT::EXT_None, false, false, false},
        {KRT::EXT_None, KRT::EXT_None, false, true, true},
    };
    for (const auto& oCase : aCases)
    {
        // A new line per case, since a range state left by one row would count as accepted in the
        // next.
        CV::RoadStringlineC oLine;
        if (oCase.bAcceptHz)
        {
            oLine.SetRangeStates(oCase.nHz, KRT::EXT_None);
        }
        const ResultPtrT spResult = Result(oCase.nHz, oCase.nVt);
        oLine.CheckProjectionRange(spResult);
        EXPECT_EQ(oCase.bPlanKept, spResult->GetOffset(KRT::ALN_Horizontal).IsValid()) << oCase.nHz << "/" << oCase.nVt;
        EXPECT_EQ(oCase.bPlanKept, !GMP::IsUndefined(spResult->GetBasePt().GetX()));
        EXPECT_EQ(oCase.bHeightKept, spResult->GetHeight().IsValid()) << oCase.nHz << "/" << oCase.nVt;
    }
    // No row raises a box, although values were removed: these statuses are handled silently,
    // unlike EXT_InGap in the test above.
    EXPECT_TRUE(m_vecBoxes.empty());
}

TEST_F(RoadStringlineTest, TheCrossingNearestTheStartOfThePlanLine)
{
    // A U of three elements: down at -2, across, up at +2; heights only over the first.
    GMP::RefCountPtrC<CV::RoadStringlineC> spLine(new CV::RoadStringlineC());
    spLine->SetUniqueId(9);
    // The elements are 10, 4 and 10 long, so the heights from 0 to 10 end exactly where the first
    // element does.
    ASSERT_TRUE(spLine->AddHorizontalElement(GMP::LineC(GMP::Point3DC(-2.0, 5.0), GMP::Point3DC(-2.0, -5.0))));
    ASSERT_TRUE(spLine->AddHorizontalElement(GMP::LineC(GMP::Point3DC(-2.0, -5.0), GMP::Point3DC(2.0, -5.0))));
    ASSERT_TRUE(spLine->AddHorizontalElement(GMP::LineC(GMP::Point3DC(2.0, -5.0), GMP::Point3DC(2.0, 5.0))));
    ASSERT_TRUE(spLine->AddVerticalElement(GMP::LineC(GMP::Point3DC(0.0, 50.0), GMP::Point3DC(10.0, 50.0))));
    spLine->SetExtensionsUsed(false);
    GMP::LineC oPlanLine;
    ASSERT_EQ(GMP::GMP_S_OK, oPlanLine.Create(GMP::Point3DC(0.0, 0.0), 0.0, 10.0));
    GMP::RefCountPtrC<CV::CrossSectionNodeC> spNode;
    spLine->GetStationInfo(oPlanLine, spNode, true);
    ASSERT_TRUE(spNode);
    // The crossings lie at -2 and +2, both 2 from the start, and the earlier element wins the tie.
    // It is met 5 along the line, from y 5 down to y 0, which is inside the range of the heights,
    // hence 50.
    EXPECT_NEAR(-2.0, spNode->GetOffset().GetDbl(), 1e-9) << "the first of two at equal distance";
    EXPECT_EQ(1, spNode->GetMark());
    EXPECT_NEAR(50.0, spNode->GetHeight().GetDbl(), 1e-9);
    EXPECT_EQ(9u, spNode->GetStringlineId());
    // A plan line that meets only the last element, where there are no heights.
    ASSERT_EQ(GMP::GMP_S_OK, oPlanLine.Create(GMP::Point3DC(0.0, 6.0), 0.0, 10.0));
    spLine->GetStationInfo(oPlanLine, spNode, false);
    ASSERT_TRUE(spNode);
    EXPECT_EQ(0, spNode->GetMark());
    EXPECT_TRUE(CV::IsLineUndefined(GMP::RefCountPtrC<KRT::SectionNodeC>(spNode.Get()), true));
    // No plan line, no node.
    spLine->GetStationInfo(GMP::LineC(), spNode, false);
    EXPECT_FALSE(spNode);
}

TEST_F(RoadStringlineTest, StationInfoProviderAnswersByView)
{
    CV::StationInfoProviderC oProvider;
    SensorData::PositionC oPosition(7.0, 8.0, 9.0, 3, SensorData::PositionC::CK_Grid);
    oProvider.SetViewMode(CV::StationInfoProviderC::VIEW_Plan);
    EXPECT_FALSE(oProvider.GetPosition(oPosition, 0));
    EXPECT_DOUBLE_EQ(7.0, oPosition.GetEast()) << "no answer leaves the coordinates";
    SetoutModel()->SetPoint(CV::MVI_ActPnt, GMP::Point3DC(100.0, 200.0, 50.0));
    SetoutModel()->SetDouble(CV::MVI_ActHosPntCtl, 2.5);
    ASSERT_TRUE(oProvider.GetPosition(oPosition, 0));
    // In plan, north is the y and east the x of the measured point. The provider reads them from
    // the active set-out model, which nobody passes to it.
    EXPECT_DOUBLE_EQ(200.0, oPosition.GetNorth());
    EXPECT_DOUBLE_EQ(100.0, oPosition.GetEast());
    oProvider.SetViewMode(CV::StationInfoProviderC::VIEW_CrossSection);
    ASSERT_TRUE(oProvider.GetPosition(oPosition, 0));
    // In the cross-section view the same two coordinates carry other values: north is the height
    // of the point, east its offset of 2.5 from the centreline.
    EXPECT_DOUBLE_EQ(50.0, oPosition.GetNorth());
    EXPECT_DOUBLE_EQ(2.5, oPosition.GetEast());
    UTL::ClearAssertionReports();
    // 7 is no view mode the provider handles, so it answers false and also raises an assertion,
    // unlike the missing point above.
    oProvider.SetViewMode(7);
    EXPECT_FALSE(oProvider.GetPosition(oPosition, 0));
    EXPECT_TRUE(CorvaneTest::WasReported("false"));
    // Without the framework's provider the other questions have no answer.
    EXPECT_EQ(0, oProvider.GetStationSymbol(1, 0));
    EXPECT_TRUE(oProvider.GetStationText(1, 0).IsEmpty());
}

// The framework's own provider, counting what reaches it.
class PlatformProviderC : public ABL::StationInfoProviderI
{
public:
    // Returning the running count lets a test see from the result alone whether a call arrived and
    // as which one. GetStationText and GetPosition do not count.
    long Initialise(long, long) override { return ++m_nCalls; }
    long SetDatabase(ODM::DbDatabaseC*, long) override { return ++m_nCalls; }
    StringC GetStationText(long, long) override { return StringC(L"ST1"); }
    long GetStationSymbol(long, long) override { return ++m_nCalls; }
    bool GetPosition(SensorData::PositionC&, long) override { return false; }
    long GetOrientation(long, long) override { return ++m_nCalls; }
    long GetInstrumentHeight(long, long) override { return ++m_nCalls; }
    long GetTargetHeight(long, long) override { return ++m_nCalls; }
    long m_nCalls = 0;
};

TEST_F(RoadStringlineTest, StationInfoProviderPassesOnToTheFrameworksProvider)
{
    boost::shared_ptr<PlatformProviderC> spPlatform(new PlatformProviderC());
    // The provider is registered only while oProvider is constructed. The calls below still reach
    // it, so the lookup happens in the constructor and the pointer is kept.
    ABL::BusinessRegistryC::Instance().Register(ABL::BusinessRegistryC::BUSINESS_StationInfo, spPlatform);
    CV::StationInfoProviderC oProvider;
    ABL::BusinessRegistryC::Instance().Unregister(ABL::BusinessRegistryC::BUSINESS_StationInfo);
    EXPECT_EQ(1, oProvider.SetDatabase(nullptr, 0));
    EXPECT_EQ(StringC(L"ST1"), oProvider.GetStationText(0, 0));
    oProvider.SetViewMode(CV::StationInfoProviderC::VIEW_CrossSection);
    // The cross-section view answers 0 itself. The count proves that nothing was passed on: the
    // next symbol, asked in plan, is call 2 and not 3.
    EXPECT_EQ(0, oProvider.GetStationSymbol(0, 0));
    oProvider.SetViewMode(CV::StationInfoProviderC::VIEW_Plan);
    EXPECT_EQ(2, oProvider.GetStationSymbol(0, 0));
    EXPECT_EQ(3, oProvider.GetTargetHeight(0, 0));
}
} // namespace
