// The general road API routines: the increment grid, the scale factor, the working
// corridor and the reduction of projections to the nearest one.
#include "RoadTestSupport.h"

#include "CV_ApiGeneralRoutines.h"

#include <numbers>

using namespace RoadTest;

namespace
{
struct GridCaseS
{
    double dChainage;
    double dStart;
    double dIncrement;
    double dExpected;
};

class IncrementGridTest : public ::testing::TestWithParam<GridCaseS>
{
};

TEST_P(IncrementGridTest, StepsToTheNeighbouringGridPoint)
{
    const GridCaseS& oCase = GetParam();
    EXPECT_DOUBLE_EQ(oCase.dExpected, CV::GetNextIncrementChainage(oCase.dChainage, oCase.dStart, oCase.dIncrement));
}

INSTANTIATE_TEST_SUITE_P(
    BothWays, IncrementGridTest,
    ::testing::Values(
        // Forwards: off, on and just short of the grid, before the start.
        GridCaseS{25.0, 0.0, 10.0, 30.0}, GridCaseS{20.0, 0.0, 10.0, 30.0}, GridCaseS{0.0, 0.0, 10.0, 10.0},
        GridCaseS{19.9999995, 0.0, 10.0, 30.0}, GridCaseS{-5.0, 0.0, 10.0, 0.0}, GridCaseS{-25.0, 0.0, 10.0, -20.0},
        GridCaseS{-20.0, 0.0, 10.0, -10.0}, GridCaseS{112.0, 105.0, 20.0, 125.0},
        // Backwards: the neighbour behind, never a point skipped.
        GridCaseS{25.0, 0.0, -10.0, 20.0}, GridCaseS{20.0, 0.0, -10.0, 10.0}, GridCaseS{0.0, 0.0, -10.0, -10.0},
        GridCaseS{5.0, 0.0, -10.0, 0.0}, GridCaseS{-25.0, 0.0, -10.0, -30.0}, GridCaseS{112.0, 105.0, -20.0, 105.0},
        // No increment: no step.
        GridCaseS{25.0, 0.0, 0.0, 25.0}));

class ScaleFactorTest : public RoadFixture
{
};

TEST_F(ScaleFactorTest, RoadConfigurationFactorScalesDistancesAndChainages)
{
    ASSERT_TRUE(Container()->SetActiveConfig(ODM::DbApplicationC::AT_Corvane));
    ConfigItemScopeC<bool> oApply(RoadConfig(), CV::RoadConfigModelC::MI_bApplyScaleFactor, true);
    ConfigItemScopeC<double> oFactor(RoadConfig(), CV::RoadConfigModelC::MI_dScaleFactor, 0.5);
    EXPECT_DOUBLE_EQ(0.5, CV::GetScaleFactor().GetDbl());
    EXPECT_DOUBLE_EQ(20.0, CV::ScaleDistance(KRT::ValueC(10.0)).GetDbl());
    EXPECT_DOUBLE_EQ(5.0, CV::UnscaleDistance(KRT::ValueC(10.0)).GetDbl());
    EXPECT_DOUBLE_EQ(120.0, CV::ScaleChainage(KRT::ValueC(110.0), KRT::ValueC(100.0)).GetDbl());
    EXPECT_DOUBLE_EQ(105.0, CV::UnscaleChainage(KRT::ValueC(110.0), KRT::ValueC(100.0)).GetDbl());
    EXPECT_FALSE(CV::ScaleDistance(KRT::ValueC()).IsValid());
    // Another application type never scales, whatever the road model holds.
    ASSERT_TRUE(Container()->SetActiveConfig(TEST_APPL_TYPE));
    EXPECT_DOUBLE_EQ(1.0, CV::GetScaleFactor().GetDbl());
    EXPECT_DOUBLE_EQ(10.0, CV::ScaleDistance(KRT::ValueC(10.0)).GetDbl());
}

TEST_F(ScaleFactorTest, EmptyWorkingCorridorIsTenKilometresUnscaled)
{
    ASSERT_TRUE(Container()->SetActiveConfig(ODM::DbApplicationC::AT_Corvane));
    ConfigItemScopeC<bool> oApply(RoadConfig(), CV::RoadConfigModelC::MI_bApplyScaleFactor, true);
    ConfigItemScopeC<double> oFactor(RoadConfig(), CV::RoadConfigModelC::MI_dScaleFactor, 0.5);
    {
        ConfigItemScopeC<double> oCorridor(RoadConfig(), CV::RoadConfigModelC::MI_dWorkingCorridor, 3.0);
        EXPECT_DOUBLE_EQ(6.0, CV::GetWorkingCorridor().GetDbl());
        ASSERT_TRUE(RoadConfig()->SetItemEmpty(CV::RoadConfigModelC::MI_dWorkingCorridor));
        EXPECT_DOUBLE_EQ(10000.0, CV::GetWorkingCorridor().GetDbl());
    }
}

TEST(AcuteAngleTest, ObtuseAnglesFoldAndInvalidIsReported)
{
    UTL::ClearAssertionReports();
    EXPECT_DOUBLE_EQ(std::numbers::pi - 2.0, CV::GetAcuteAngle(KRT::ValueC(2.0)).GetDbl());
    EXPECT_DOUBLE_EQ(std::numbers::pi / 2, CV::GetAcuteAngle(KRT::ValueC(std::numbers::pi / 2)).GetDbl());
    EXPECT_EQ(0u, UTL::GetAssertionCount());
    EXPECT_FALSE(CV::GetAcuteAngle(KRT::ValueC()).IsValid());
    EXPECT_TRUE(CorvaneTest::WasReported("oValue.IsValid()"));
}

// Results with an extension status, an offset and a distance along the line.
void AddResult(KRT::InfoCollectionT& oInfos, KRT::ProjectCollectionT& oResults, int nStatus, double dOffset,
               double dDistance)
{
    GMP::RefCountPtrC<KRT::Project3DResultC> spResult(new KRT::Project3DResultC());
    spResult->SetExtStatus(KRT::ALN_Horizontal, nStatus);
    spResult->SetOffset(KRT::ALN_Horizontal, KRT::ValueC(dOffset));
    spResult->SetDistance(KRT::ALN_Horizontal, KRT::ValueC(dDistance));
    oResults.AddItem(spResult);
    oInfos.AddItem(GMP::RefCountPtrC<KRT::Polyline3DInfoI>());
}

struct NearestCaseS
{
    const char* pszName;
    std::vector<std::array<double, 3>> vecResults; // status, offset, distance
    double dReference;                              // undefined: none
    double dExpectedOffset;
};

void PrintTo(const NearestCaseS& oCase, std::ostream* pOut)
{
    *pOut << oCase.pszName;
}

class NearestProjectionTest : public ::testing::TestWithParam<NearestCaseS>
{
};

TEST_P(NearestProjectionTest, KeepsTheNearestResult)
{
    const NearestCaseS& oCase = GetParam();
    KRT::InfoCollectionT oInfos;
    KRT::ProjectCollectionT oResults;
    for (const auto& aValues : oCase.vecResults)
    {
        AddResult(oInfos, oResults, static_cast<int>(aValues[0]), aValues[1], aValues[2]);
    }
    const KRT::ValueC oReference(oCase.dReference);
    EXPECT_EQ(1, CV::SelectNearestProjection(oInfos, oResults, oReference.IsValid() ? &oReference : nullptr));
    ASSERT_EQ(1u, oResults.GetItemCount());
    ASSERT_EQ(1u, oInfos.GetItemCount());
    GMP::RefCountPtrC<KRT::Project3DResultC> spKept;
    oResults.GetItem(0, spKept);
    EXPECT_DOUBLE_EQ(oCase.dExpectedOffset, spKept->GetOffset(KRT::ALN_Horizontal).GetDbl());
}

constexpr double NONE = GMP::UNDEFINED_DOUBLE;
INSTANTIATE_TEST_SUITE_P(
    Cases, NearestProjectionTest,
    ::testing::Values(
        NearestCaseS{"OnAlignmentBeatsNearerExtension", {{2, 0.5, 0.0}, {1, 3.0, 10.0}}, NONE, 3.0},
        NearestCaseS{"NearestOnAlignment", {{1, 3.0, 10.0}, {1, -1.0, 20.0}, {4, 0.1, 30.0}}, NONE, -1.0},
        NearestCaseS{"NearestExtensionWithoutOnAlignment", {{2, 4.0, 0.0}, {4, -2.0, 30.0}}, NONE, -2.0},
        NearestCaseS{"TieKeepsTheEarlier", {{1, 2.0, 10.0}, {1, -2.0, 20.0}}, NONE, 2.0},
        NearestCaseS{"ReferenceIgnoresTheStatus", {{1, 0.5, 10.0}, {2, 9.0, 24.0}}, 25.0, 9.0}),
    [](const ::testing::TestParamInfo<NearestCaseS>& oInfo) { return std::string(oInfo.param.pszName); });

TEST(NearestProjectionEdgeTest, SingleResultStaysAndMismatchedCountsEmptyBoth)
{
    UTL::ClearAssertionReports();
    KRT::InfoCollectionT oInfos;
    KRT::ProjectCollectionT oResults;
    AddResult(oInfos, oResults, 2, 7.0, 0.0);
    EXPECT_EQ(1, CV::SelectNearestProjection(oInfos, oResults));
    EXPECT_EQ(1u, oResults.GetItemCount());
    oInfos.AddItem(GMP::RefCountPtrC<KRT::Polyline3DInfoI>());
    EXPECT_EQ(0, CV::SelectNearestProjection(oInfos, oResults));
    EXPECT_TRUE(oInfos.IsEmpty());
    EXPECT_TRUE(oResults.IsEmpty());
    EXPECT_TRUE(CorvaneTest::WasReported("iInfoCount == iResultCount"));
}

TEST(ProjectResultCollectionTest, CrossingsBecomeProjectionsWithTheOffsetReversed)
{
    KRT::IntersectCollectionT oCrossings;
    KRT::ProjectCollectionT oResults;
    EXPECT_FALSE(CV::GetProjectResultCollection(oCrossings, oResults));
    GMP::RefCountPtrC<KRT::Intersect3DResultC> spCrossing(new KRT::Intersect3DResultC());
    spCrossing->SetBasePt(GMP::Point3DC(5.0, 6.0, 7.0));
    spCrossing->SetDistance(KRT::ALN_Horizontal, 12.0);
    spCrossing->SetDirection(KRT::ALN_Horizontal, 0.3);
    spCrossing->SetExtStatus(KRT::ALN_Horizontal, KRT::EXT_After);
    spCrossing->SetLineOffset(2.5);
    oCrossings.AddItem(spCrossing);
    ASSERT_TRUE(CV::GetProjectResultCollection(oCrossings, oResults));
    GMP::RefCountPtrC<KRT::Project3DResultC> spResult;
    ASSERT_TRUE(oResults.GetItem(0, spResult));
    EXPECT_DOUBLE_EQ(-2.5, spResult->GetOffset(KRT::ALN_Horizontal).GetDbl());
    EXPECT_DOUBLE_EQ(12.0, spResult->GetDistance(KRT::ALN_Horizontal).GetDbl());
    EXPECT_DOUBLE_EQ(0.3, spResult->GetDirection(KRT::ALN_Horizontal).GetDbl());
    EXPECT_EQ(KRT::EXT_After, spResult->GetExtStatus(KRT::ALN_Horizontal));
    EXPECT_DOUBLE_EQ(6.0, spResult->GetBasePt().GetY());
}
} // namespace
