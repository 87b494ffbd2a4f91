// The general road API routines: the increment grid, the scale factor, the working
// corridor, whether a node has values on a stringline, and the reduction and mirroring of
// projections.
#include "RoadTestSupport.h"

#include "CV_ApiGeneralRoutines.h"
#include "CV_RoadStringline.h"

#include <numbers>

using namespace RoadTest;

namespace
{
// One step on the grid of points dStart + n * dIncrement; the sign of dIncrement gives the
// direction.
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
    // The result lies strictly beyond the given chainage in the direction of the step, so a caller
    // that feeds the result back in moves on by one grid point each time.
    EXPECT_DOUBLE_EQ(oCase.dExpected, CV::GetNextIncrementChainage(oCase.dChainage, oCase.dStart, oCase.dIncrement));
}

// With start 105 and increment 20 the grid is 105, 125, 145. From 112 the forward step gives 125
// and the backward step 105. A chainage on the grid moves a full step, 20 to 30. 19.9999995 also
// gives 30, because it is only 0.0000005 short of 20 and counts as being on that point.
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
    // The factor takes effect only while the Corvane configuration is active, so this has to
    // succeed before any value is checked.
    ASSERT_TRUE(Container()->SetActiveConfig(ODM::DbApplicationC::AT_Corvane));
    ConfigItemScopeC<bool> oApply(RoadConfig(), CV::RoadConfigModelC::MI_bApplyScaleFactor, true);
    ConfigItemScopeC<double> oFactor(RoadConfig(), CV::RoadConfigModelC::MI_dScaleFactor, 0.5);
    EXPECT_DOUBLE_EQ(0.5, CV::GetScaleFactor().GetDbl());
    // Scaling divides by the factor and unscaling multiplies: 10 / 0.5 = 20 and 10 * 0.5 = 5.
    EXPECT_DOUBLE_EQ(20.0, CV::ScaleDistance(KRT::ValueC(10.0)).GetDbl());
    EXPECT_DOUBLE_EQ(5.0, CV::UnscaleDistance(KRT::ValueC(10.0)).GetDbl());
    // Only the part beyond the second argument is scaled. 110 lies 10 beyond 100, so scaling gives
    // 100 + 10 / 0.5 = 120 and unscaling 100 + 10 * 0.5 = 105.
    EXPECT_DOUBLE_EQ(120.0, CV::ScaleChainage(KRT::ValueC(110.0), KRT::ValueC(100.0)).GetDbl());
    EXPECT_DOUBLE_EQ(105.0, CV::UnscaleChainage(KRT::ValueC(110.0), KRT::ValueC(100.0)).GetDbl());
    // An undefined distance stays undefined instead of turning into a number.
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
        // A configured corridor is scaled like a distance: 3.0 / 0.5 = 6.0.
        EXPECT_DOUBLE_EQ(6.0, CV::GetWorkingCorridor().GetDbl());
        ASSERT_TRUE(RoadConfig()->SetItemEmpty(CV::RoadConfigModelC::MI_dWorkingCorridor));
        // The fallback of 10000 bypasses the factor, which is still 0.5 here; scaling it would
        // give 20000.
        EXPECT_DOUBLE_EQ(10000.0, CV::GetWorkingCorridor().GetDbl());
    }
}

TEST(AcuteAngleTest, ObtuseAnglesFoldAndInvalidIsReported)
{
    // The assertion reports are shared by the whole program and this test has no fixture, so
    // leftovers of earlier tests must go before the count is checked.
    UTL::ClearAssertionReports();
    // 2.0 radians is more than a right angle and folds to pi - 2.0, about 1.14. The right angle
    // itself is the limit and stays as it is.
    EXPECT_DOUBLE_EQ(std::numbers::pi - 2.0, CV::GetAcuteAngle(KRT::ValueC(2.0)).GetDbl());
    EXPECT_DOUBLE_EQ(std::numbers::pi / 2, CV::GetAcuteAngle(KRT::ValueC(std::numbers::pi / 2)).GetDbl());
    EXPECT_EQ(0u, UTL::GetAssertionCount());
    EXPECT_FALSE(CV::GetAcuteAngle(KRT::ValueC()).IsValid());
    // The report is found by the text of the asserted expression, so renaming oValue in the
    // routine breaks this check.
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
    // The infos and results are parallel collections and have to keep equal counts. The selection
    // does not need the content of an info here, so a null pointer fills the place.
    oInfos.AddItem(GMP::RefCountPtrC<KRT::Polyline3DInfoI>());
}

// Each row of vecResults becomes one AddResult call, in order; the order matters when two offsets
// tie.
struct NearestCaseS
{
    const char* pszName;
    std::vector<std::array<double, 3>> vecResults; // status, offset, distance
    double dReference;                              // undefined: none
    double dExpectedOffset;
};

// GoogleTest finds this overload through the parameter's namespace and prints the case name
// instead of the raw bytes of the struct.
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
        // The status shares an array of doubles with the two lengths, hence the cast back to an
        // integer.
        AddResult(oInfos, oResults, static_cast<int>(aValues[0]), aValues[1], aValues[2]);
    }
    // A ValueC built from the undefined marker is invalid, which turns a NONE in the table into a
    // null reference pointer.
    const KRT::ValueC oReference(oCase.dReference);
    EXPECT_EQ(1, CV::SelectNearestProjection(oInfos, oResults, oReference.IsValid() ? &oReference : nullptr));
    // Both collections must shrink together, otherwise an info would no longer belong to the
    // result at its index.
    ASSERT_EQ(1u, oResults.GetItemCount());
    ASSERT_EQ(1u, oInfos.GetItemCount());
    GMP::RefCountPtrC<KRT::Project3DResultC> spKept;
    oResults.GetItem(0, spKept);
    // The offset identifies the surviving result, so the offsets within a case have to differ, at
    // least in sign.
    EXPECT_DOUBLE_EQ(oCase.dExpectedOffset, spKept->GetOffset(KRT::ALN_Horizontal).GetDbl());
}

constexpr double NONE = GMP::UNDEFINED_DOUBLE;
// Without a reference, results with status 1 win over the others, and then the smallest absolute
// offset counts: 3.0 with status 1 beats 0.5 with status 2. With reference 25 only the distance
// along the line counts: 24 is 1 away and 10 is 15 away, so the result with offset 9.0 stays. The
// names also become test names, so they must be unique and free of blanks.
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
    // A lone result is kept although it is only an extension, since there is nothing to choose
    // from.
    AddResult(oInfos, oResults, 2, 7.0, 0.0);
    EXPECT_EQ(1, CV::SelectNearestProjection(oInfos, oResults));
    EXPECT_EQ(1u, oResults.GetItemCount());
    // Two infos now face one result. The pairs can no longer be matched, so the routine reports
    // it, returns 0 and clears both collections.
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
    // No crossings means no projections, which is reported as false.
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
    // The crossing's line offset changes its sign on the way into the projection, 2.5 to -2.5;
    // distance, direction, status and base point are taken over unchanged.
    EXPECT_DOUBLE_EQ(-2.5, spResult->GetOffset(KRT::ALN_Horizontal).GetDbl());
    EXPECT_DOUBLE_EQ(12.0, spResult->GetDistance(KRT::ALN_Horizontal).GetDbl());
    EXPECT_DOUBLE_EQ(0.3, spResult->GetDirection(KRT::ALN_Horizontal).GetDbl());
    EXPECT_EQ(KRT::EXT_After, spResult->GetExtStatus(KRT::ALN_Horizontal));
    EXPECT_DOUBLE_EQ(6.0, spResult->GetBasePt().GetY());
}

// bNode and bStringline false stand for null pointers. bVertical asks for the height as well as
// the offset.
struct StringlineCaseS
{
    const char* pszName;
    bool bNode;
    bool bStringline;
    double dOffset;
    double dHeight;
    int nHzStatus;
    int nVtStatus;
    bool bVertical;
    bool bExpectedUndefined;
};

void PrintTo(const StringlineCaseS& oCase, std::ostream* pOut)
{
    *pOut << oCase.pszName;
}

class LineUndefinedForStringlineTest : public ::testing::TestWithParam<StringlineCaseS>
{
};

// The stringline accepted its extension after the end in plan and the gap in height.
TEST_P(LineUndefinedForStringlineTest, OnlyTheLineOrItsAcceptedExtensionGivesValues)
{
    const StringlineCaseS& oCase = GetParam();
    CV::RoadStringlineC oLine;
    // The first state is the one accepted in plan, the second the one accepted in height. The
    // cases below depend on the two being different.
    oLine.SetRangeStates(KRT::EXT_After, KRT::EXT_InGap);
    GMP::RefCountPtrC<KRT::SectionNodeC> spNode;
    // Without a node the pointer stays null, and that null is what the routine is given.
    if (oCase.bNode)
    {
        spNode = GMP::RefCountPtrC<KRT::SectionNodeC>(
            new KRT::SectionNodeC(KRT::ValueC(oCase.dOffset), KRT::ValueC(oCase.dHeight)));
        spNode->SetExtStatus(KRT::ALN_Horizontal, oCase.nHzStatus);
        spNode->SetExtStatus(KRT::ALN_Vertical, oCase.nVtStatus);
    }
    // The offset and the horizontal status are needed in both modes; the height and the vertical
    // status count only when bVertical is set.
    EXPECT_EQ(oCase.bExpectedUndefined,
              CV::IsLineUndefinedForStringline(spNode, oCase.bStringline ? &oLine : nullptr, oCase.bVertical));
}

constexpr int ON = KRT::EXT_None;
// Each state is accepted only in its own alignment. EXT_After gives values in plan, but the same
// state in height is undefined because only EXT_InGap was accepted there. With bVertical false, a
// missing height with an unaccepted vertical status does no harm.
INSTANTIATE_TEST_SUITE_P(
    Cases, LineUndefinedForStringlineTest,
    ::testing::Values(
        StringlineCaseS{"NoNode", false, true, 1.0, 2.0, ON, ON, false, true},
        StringlineCaseS{"NoStringline", true, false, 1.0, 2.0, ON, ON, false, true},
        StringlineCaseS{"OnTheLine", true, true, 1.0, 2.0, ON, ON, true, false},
        StringlineCaseS{"NoOffset", true, true, NONE, 2.0, ON, ON, false, true},
        StringlineCaseS{"AcceptedExtension", true, true, 1.0, 2.0, KRT::EXT_After, ON, false, false},
        StringlineCaseS{"ExtensionNotAccepted", true, true, 1.0, 2.0, KRT::EXT_Before, ON, false, true},
        StringlineCaseS{"NoHeightIgnoredInPlan", true, true, 1.0, NONE, ON, KRT::EXT_Before, false, false},
        StringlineCaseS{"NoHeight", true, true, 1.0, NONE, ON, ON, true, true},
        StringlineCaseS{"HeightInAcceptedGap", true, true, 1.0, 2.0, ON, KRT::EXT_InGap, true, false},
        StringlineCaseS{"HeightOnExtensionNotAccepted", true, true, 1.0, 2.0, ON, KRT::EXT_After, true, true}),
    [](const ::testing::TestParamInfo<StringlineCaseS>& oInfo) { return std::string(oInfo.param.pszName); });

// A result with every field set, different in its two parts.
GMP::RefCountPtrC<KRT::Project3DResultC> FullResult(double dOffset)
{
    GMP::RefCountPtrC<KRT::Project3DResultC> spResult(new KRT::Project3DResultC());
    for (int nPart = 0; nPart < KRT::Project3DResultC::PART_COUNT; ++nPart)
    {
        // Parts differ by 10 and the two alignments by 1, so a value copied from the wrong part or
        // alignment is noticed. The distance, for example, is 30 and 31 in part 0 and 40 and 41 in
        // part 1.
        const double d = 10.0 * nPart;
        spResult->SetBasePt(GMP::Point3DC(100.0 + d, 200.0 + d, 50.0 + d), nPart);
        spResult->SetHeight(KRT::ValueC(51.0 + d), nPart);
        for (const KRT::AlignmentE eAlignment : {KRT::ALN_Horizontal, KRT::ALN_Vertical})
        {
            const double e = d + (eAlignment == KRT::ALN_Vertical ? 1.0 : 0.0);
            spResult->SetDirection(eAlignment, KRT::ValueC(0.5 + e), nPart);
            spResult->SetDistance(eAlignment, KRT::ValueC(30.0 + e), nPart);
            // With dOffset -2.5 the horizontal offset is -2.5 in part 0 and 7.5 in part 1, so the
            // mirroring is tested on both signs.
            spResult->SetOffset(eAlignment, KRT::ValueC(dOffset + e), nPart);
            spResult->SetRadius(eAlignment, KRT::ValueC(400.0 + e), nPart);
            spResult->SetElementDistance(eAlignment, KRT::ValueC(3.0 + e), nPart);
            spResult->SetElementType(eAlignment, 2 + nPart, nPart);
            spResult->SetSecondCode(eAlignment, 9 + nPart, nPart);
            spResult->SetExtStatus(eAlignment, KRT::EXT_After - nPart, nPart);
        }
    }
    return spResult;
}

TEST(ProjectionMirrorTest, OnlyTheHorizontalOffsetChangesSign)
{
    KRT::ProjectCollectionT oSource;
    KRT::ProjectCollectionT oTarget;
    // The target starts with a stale entry, to show that it is cleared even when the source has
    // nothing to copy.
    oTarget.AddItem(FullResult(0.0));
    EXPECT_FALSE(CV::CopyProjectionResultsMirrored(oSource, oTarget));
    EXPECT_TRUE(oTarget.IsEmpty()) << "the target starts empty";
    // A result that cannot be fetched is passed over.
    oSource.AddItem(GMP::RefCountPtrC<KRT::Project3DResultC>());
    // The null entry yields no copy, so the call reports false although the source is not empty.
    EXPECT_FALSE(CV::CopyProjectionResultsMirrored(oSource, oTarget));
    const GMP::RefCountPtrC<KRT::Project3DResultC> spSource = FullResult(-2.5);
    oSource.AddItem(spSource);
    ASSERT_TRUE(CV::CopyProjectionResultsMirrored(oSource, oTarget));
    // The source holds the null entry and one real result, but the target holds only the copy. Its
    // index 0 therefore matches index 1 of the source: positions are not kept.
    ASSERT_EQ(1u, oTarget.GetItemCount());
    GMP::RefCountPtrC<KRT::Project3DResultC> spCopy;
    ASSERT_TRUE(oTarget.GetItem(0, spCopy));
    // The pointers are reference counted, so sharing the object instead of copying it would
    // reverse the offset in the source as well.
    ASSERT_NE(spSource.Get(), spCopy.Get()) << "a new result: the source keeps its offset";
    EXPECT_DOUBLE_EQ(-2.5, spSource->GetOffset(KRT::ALN_Horizontal).GetDbl());
    for (int nPart = 0; nPart < KRT::Project3DResultC::PART_COUNT; ++nPart)
    {
        SCOPED_TRACE(nPart);
        EXPECT_DOUBLE_EQ(-spSource->GetOffset(KRT::ALN_Horizontal, nPart).GetDbl(),
                         spCopy->GetOffset(KRT::ALN_Horizontal, nPart).GetDbl());
        // The vertical offset keeps its sign; only the horizontal one is reversed.
        EXPECT_DOUBLE_EQ(spSource->GetOffset(KRT::ALN_Vertical, nPart).GetDbl(),
                         spCopy->GetOffset(KRT::ALN_Vertical, nPart).GetDbl());
        EXPECT_DOUBLE_EQ(spSource->GetBasePt(nPart).GetX(), spCopy->GetBasePt(nPart).GetX());
        EXPECT_DOUBLE_EQ(spSource->GetBasePt(nPart).GetY(), spCopy->GetBasePt(nPart).GetY());
        EXPECT_DOUBLE_EQ(spSource->GetBasePt(nPart).GetZ(), spCopy->GetBasePt(nPart).GetZ());
        EXPECT_DOUBLE_EQ(spSource->GetHeight(nPart).GetDbl(), spCopy->GetHeight(nPart).GetDbl());
        for (const KRT::AlignmentE eAlignment : {KRT::ALN_Horizontal, KRT::ALN_Vertical})
        {
            EXPECT_DOUBLE_EQ(spSource->GetDirection(eAlignment, nPart).GetDbl(),
                             spCopy->GetDirection(eAlignment, nPart).GetDbl());
            EXPECT_DOUBLE_EQ(spSource->GetDistance(eAlignment, nPart).GetDbl(),
                             spCopy->GetDistance(eAlignment, nPart).GetDbl());
            EXPECT_DOUBLE_EQ(spSource->GetRadius(eAlignment, nPart).GetDbl(), spCopy->GetRadius(eAlignment, nPart).GetDbl());
            EXPECT_DOUBLE_EQ(spSource->GetElementDistance(eAlignment, nPart).GetDbl(),
                             spCopy->GetElementDistance(eAlignment, nPart).GetDbl());
            EXPECT_EQ(spSource->GetElementType(eAlignment, nPart), spCopy->GetElementType(eAlignment, nPart));
            EXPECT_EQ(spSource->GetSecondCode(eAlignment, nPart), spCopy->GetSecondCode(eAlignment, nPart));
            EXPECT_EQ(spSource->GetExtStatus(eAlignment, nPart), spCopy->GetExtStatus(eAlignment, nPart));
        }
    }
    // An offset the result lacks stays lacking.
    spSource->SetOffset(KRT::ALN_Horizontal, KRT::ValueC());
    // The source collection shares spSource, so it sees the removed offset. The target is emptied
    // again by the call, which makes index 0 the new copy and not the earlier one.
    ASSERT_TRUE(CV::CopyProjectionResultsMirrored(oSource, oTarget));
    ASSERT_TRUE(oTarget.GetItem(0, spCopy));
    // Negating has to respect validity: an undefined offset must not become a number.
    EXPECT_FALSE(spCopy->GetOffset(KRT::ALN_Horizontal).IsValid());
}
} // namespace
