/*
 * Checks the free helper functions of the reference line application, mostly with tables of inputs
 * and expected answers. They sort tasks by the steps they need, compare numbers within a small
 * tolerance, take a height from a terrain model and decide when the user is told about shifts.
 * Reports and the info message are shared program state, so the tests that count or read them
 * clear them first.
 */
#include "REF_RefLineUtil.h"

#include "REF_RefLineModel.h"

#include "GMP/TerrainModelC.h"
#include "GMP/Triangle3DC.h"
#include "GMP/UndefinedValue.h"
#include "GUI/InfoMessage.h"
#include "SensorData/PositionC.h"
#include "UTL/Report.h"

#include <gtest/gtest.h>

namespace
{
using GMP::UNDEFINED_DOUBLE;

// The flags stand in the order segment, slope, stake, whereas the similar table in
// RefLineApplTest.cpp puts stake first; rows cannot be copied across unchanged.
struct TaskRowS
{
    long m_lTask;
    bool m_bSegment;
    bool m_bSlope;
    bool m_bStake;
};

TEST(RefLineUtilTest, TasksAreClassifiedAndUnknownOnesReported)
{
    const TaskRowS aRows[] = {
        {1, false, false, false}, {2, false, false, true}, {3, true, false, true},  {4, false, true, false},
        {5, true, false, false},  {6, true, true, false},  {7, false, true, true},  {8, true, false, true},
        {9, true, true, true},    {10, false, false, true}, {11, false, false, false},
    };
    UTL::ClearAssertionReports();
    for (const TaskRowS& oRow : aRows)
    {
        EXPECT_EQ(oRow.m_bSegment, REF::IsSegmentTask(oRow.m_lTask)) << oRow.m_lTask;
        EXPECT_EQ(oRow.m_bSlope, REF::IsSlopeTask(oRow.m_lTask)) << oRow.m_lTask;
        EXPECT_EQ(oRow.m_bStake, REF::IsStakeTask(oRow.m_lTask)) << oRow.m_lTask;
    }
    EXPECT_EQ(0u, UTL::GetAssertionCount());
    for (const long lTask : {0L, 12L})
    {
        UTL::ClearAssertionReports();
        EXPECT_FALSE(REF::IsSegmentTask(lTask));
        EXPECT_FALSE(REF::IsSlopeTask(lTask));
        EXPECT_FALSE(REF::IsStakeTask(lTask));
        // Three questions about one unknown task leave three reports, as each function reports for
        // itself.
        ASSERT_EQ(3u, UTL::GetAssertionCount()) << lTask;
        EXPECT_EQ("false", UTL::GetAssertionReports().front().strExpression);
    }
    UTL::ClearAssertionReports();
}

struct BetweenRowS
{
    double m_dValue;
    double m_dA;
    double m_dB;
    bool m_bInside;
};

// The rows lie on both sides of a tolerance of 1e-10: half of it beyond a bound still counts as
// inside, twice it does not. Each row is asked with the bounds both ways round, so their order
// must not matter.
TEST(RefLineUtilTest, ComparisonsHoldTheirToleranceAndTheUndefinedValue)
{
    const BetweenRowS aRows[] = {
        {3.0 - 0.5e-10, 3.0, 5.0, true},  {3.0 - 2e-10, 3.0, 5.0, false}, {5.0 + 0.5e-10, 3.0, 5.0, true},
        {5.0 + 2e-10, 3.0, 5.0, false},   {4.0, 3.0, 5.0, true},           {4.0 + 0.5e-10, 4.0, 4.0, true},
        {4.0 + 2e-10, 4.0, 4.0, false},   {UNDEFINED_DOUBLE, 4.0, 4.0, false},
        {4.0, UNDEFINED_DOUBLE, UNDEFINED_DOUBLE, false},
    };
    for (const BetweenRowS& oRow : aRows)
    {
        EXPECT_EQ(oRow.m_bInside, REF::IsBetween(oRow.m_dValue, oRow.m_dA, oRow.m_dB)) << oRow.m_dValue;
        EXPECT_EQ(oRow.m_bInside, REF::IsBetween(oRow.m_dValue, oRow.m_dB, oRow.m_dA)) << oRow.m_dValue;
    }
    // An undefined value equals nothing, not even another undefined value, although the two
    // numbers are the same.
    EXPECT_FALSE(REF::IsNearlyEqual(UNDEFINED_DOUBLE, UNDEFINED_DOUBLE));
    EXPECT_TRUE(REF::IsNearlyEqual(1.0, 1.0 + 0.5e-10));
    EXPECT_FALSE(REF::IsNearlyEqual(1.0, 1.0 + 2e-10));
    // The tolerance itself is already too much: 1e-10 is not nearly zero, 0.99e-10 is.
    EXPECT_FALSE(REF::IsNearlyZero(1e-10));
    EXPECT_TRUE(REF::IsNearlyZero(-0.99e-10));
}

TEST(RefLineUtilTest, TerrainHeightInsideTheModelElseZeroOfNoKind)
{
    GMP::RefCountPtrC<GMP::TerrainModelC> spTerrain(new GMP::TerrainModelC());
    // The triangle's height is 10 plus y, so the point at x 2, y 5 gets 15 in place of its own 99.
    spTerrain->AddTriangle(GMP::Triangle3DC({0.0, 0.0, 10.0}, {10.0, 0.0, 10.0}, {0.0, 10.0, 20.0}));

    SensorData::PositionC oInside(2.0, 5.0, 99.0, 3, 0);
    EXPECT_TRUE(REF::ApplyTerrainHeight(spTerrain, oInside));
    EXPECT_NEAR(15.0, oInside.GetHeight(), 1e-9);
    EXPECT_EQ(SensorData::PositionC::HK_Orthometric, oInside.GetHeightKind());

    SensorData::PositionC oOutside(20.0, 20.0, 99.0, 3, 0);
    // The kind is set beforehand to show that a miss resets it along with the height.
    oOutside.SetHeightKind(SensorData::PositionC::HK_Orthometric);
    EXPECT_FALSE(REF::ApplyTerrainHeight(spTerrain, oOutside));
    EXPECT_EQ(0.0, oOutside.GetHeight());
    EXPECT_EQ(SensorData::PositionC::HK_None, oOutside.GetHeightKind());

    SensorData::PositionC oNoModel(2.0, 5.0, 99.0, 3, 0);
    // An empty terrain pointer is handled like a point outside the model: false, and the old
    // height is replaced by 0.
    EXPECT_FALSE(REF::ApplyTerrainHeight({}, oNoModel));
    EXPECT_EQ(0.0, oNoModel.GetHeight());
}

struct ShiftRowS
{
    bool m_bApply;
    REF::OptionalDoubleC m_oLeftRight;
    REF::OptionalDoubleC m_oVertical;
    bool m_bShown;
};

// The notice needs the shifts to be applied and at least one of them to be more than nearly zero.
// A shift of -0.3 with no vertical value shows it; 0.5e-10 with 0.0 does not, and neither do real
// shifts that are switched off.
TEST(RefLineUtilTest, ShiftsNoticeOnlyForAppliedShiftsThatShift)
{
    const ShiftRowS aRows[] = {
        {true, {true, 0.0}, {true, 0.2}, true},   {true, {true, -0.3}, {}, true},
        {true, {true, 0.5e-10}, {true, 0.0}, false}, {true, {}, {}, false},
        {false, {true, 0.5}, {true, 0.2}, false},
    };
    for (const ShiftRowS& oRow : aRows)
    {
        REF::RefLineModelC* poModel = new REF::RefLineModelC(nullptr);
        poModel->AddRef();
        // The shift items are declared before they are set, as the model reports writing to an
        // item it does not have.
        poModel->DeclareMissingItems({REF_LINE_ITEM(MI_APPLY_SHIFTS, VT_Boolean), REF_LINE_ITEM(MI_LEFTRIGHT_SHIFT, VT_Real),
                                      REF_LINE_ITEM(MI_VERTICAL_SHIFT, VT_Real)});
        poModel->SetApplyShifts(oRow.m_bApply);
        poModel->SetItemValue(REF::RefLineModelC::MI_LEFTRIGHT_SHIFT, oRow.m_oLeftRight);
        poModel->SetItemValue(REF::RefLineModelC::MI_VERTICAL_SHIFT, oRow.m_oVertical);
        // Cleared in each round, or the notice of an earlier row would count for this one.
        GUI::ClearInfoMessage();
        REF::ShowShiftsNotice(poModel);
        EXPECT_EQ(oRow.m_bShown, GUI::GetInfoMessage() == StringC(10010, 335)) << oRow.m_oLeftRight.m_dValue;
        // Also makes sure that a row without the notice shows no other message.
        EXPECT_EQ(oRow.m_bShown, !GUI::GetInfoMessage().IsEmpty());
        poModel->Release();
    }
    GUI::ClearInfoMessage();
}
} // namespace
