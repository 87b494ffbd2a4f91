// The sets model's data: counts, completion, distances, use flags, the browsers' cursors,
// the limits and what a reset keeps.
#include "SetsTestSupport.h"

using namespace SetsSupport;
using SOA::LIST_Set;
using SOA::LIST_Target;

namespace
{
// Fixture whose tests drive a model straight through its interface, with no dialog or controller.
// SetsTest builds a new configuration and model for each test and clears the assertion reports, so
// a test can compare absolute counts and positions. Teach and MeasureUntilInvalid take the model
// forward by answering whatever GetNextTarget asks for, which makes the measuring method decide
// the order of the records.
class SetsModelTest : public SetsTest
{
protected:
    // Targets A B C, two sets; A and C measured with distances, C's distance missing in set 2.
    void MeasureThreeTargetsTwoSets()
    {
        // The last argument leaves the teach-in open, and the next line closes it. A failed ASSERT
        // here or in Teach leaves just that helper, so the calling test would go on with a model
        // half prepared.
        Teach("ABC", SOA::MM_A1A2B1B2, false);
        Model().SetLearning(false);
        // The teach-in already fills set 1, so one AddSet is enough for two sets. The limit must
        // be raised first, since a new model has 1 set to measure.
        Model().SetSetsToMeasure(2);
        ASSERT_TRUE(Model().AddSet());
        // MeasureNext passes no distance to RecordInFace, so these records carry angles alone. The
        // removal test depends on this for its distance flags.
        MeasureUntilInvalid();
    }
};

TEST_F(SetsModelTest, ANewModelHasNothingAndNoNextTarget)
{
    EXPECT_EQ(1, Model().GetSetsToMeasure());
    EXPECT_TRUE(Model().IsLearning());
    EXPECT_FALSE(Model().GetNextTarget().m_bValid);
    for (const int eKind : {SOA::OBS_HorizAngle, SOA::OBS_VertAngle, SOA::OBS_SlopeDist})
    {
        double d = 0.0;
        EXPECT_FALSE(Model().GetStdDev(d, eKind, false));
    }
    for (const int eKind : {SOA::SK_All, SOA::SK_AngleUsed, SOA::SK_DistUsed})
    {
        EXPECT_EQ(0, Model().GetSetCount(eKind));
    }
    // Both start at 9 so that the zeros expected below must have been written by the call. An
    // empty model counts as completed, and 0 then means that no target and no set is missing.
    unsigned short t = 9, s = 9;
    EXPECT_TRUE(Model().AreAllSetCompleted(t, s, 1, 1));
    EXPECT_EQ(0, t);
    EXPECT_EQ(0, s);
    EXPECT_EQ(0, Model().GetCurrentTarget());
    EXPECT_TRUE(Model().IsEmpty(LIST_Target));
    EXPECT_TRUE(Model().IsLast(LIST_Set));
}

// Three targets in three sets, target 2 skipped in set 2: the first observation missing is
// found from wherever the search starts, and a search that starts past it finds the sets
// complete.
TEST_F(SetsModelTest, TheFirstMissingObservationIsFoundFromWhereTheSearchStarts)
{
    Teach("ABC", SOA::MM_A1A2B1B2);
    Model().SetSetsToMeasure(3);
    // Set 1 comes from the teach-in, so AddSet succeeds for sets 2 and 3 and then returns false,
    // which ends the loop with three sets.
    while (Model().AddSet())
    {
        while (Model().GetNextTarget().m_bValid)
        {
            const SOA::NextTargetS& oNext = Model().GetNextTarget();
            if (oNext.m_unTargetNumber == 2 && oNext.m_unSetNumber == 2)
            {
                Model().SkipTarget();
                continue;
            }
            Model().AddMeasurement(RecordInFace(Hz1(oNext.m_unTargetNumber), 1.5, oNext.m_eFace, 50.0), true);
        }
    }
    ASSERT_EQ(3, Model().GetSetCount(SOA::SK_All));
    struct CaseS
    {
        unsigned short unFromTarget;
        unsigned short unFromSet;
        bool bComplete;
        unsigned short unTarget;
        unsigned short unSet;
    };
    // Columns are start target, start set, completed, and the missing target and set. The search
    // runs through the targets of a set and then on to the next set: from 3/1 it passes target 3
    // in set 1, then target 1 in set 2, and stops at 2/2. From 3/2 the gap already lies behind,
    // and start numbers past the lists, such as 4/2 or 1/4, end as completed with 0/0.
    const CaseS aCases[] = {
        {1, 1, false, 2, 2}, {3, 1, false, 2, 2}, {2, 2, false, 2, 2}, {3, 2, true, 0, 0},
        {1, 3, true, 0, 0},  {4, 2, true, 0, 0},  {1, 4, true, 0, 0},
    };
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(testing::Message() << oCase.unFromTarget << "/" << oCase.unFromSet);
        unsigned short t = 9, s = 9;
        EXPECT_EQ(oCase.bComplete, Model().AreAllSetCompleted(t, s, oCase.unFromTarget, oCase.unFromSet));
        EXPECT_EQ(oCase.unTarget, t);
        EXPECT_EQ(oCase.unSet, s);
    }
}

TEST_F(SetsModelTest, CountsFollowTheUseFlagsAndTheDistances)
{
    Config().m_eMeasMethod = SOA::MM_A1A2B1B2;
    // The -1 makes Record leave out the distance flag, so A is taught with 100 m, B by angles
    // alone and C with 80 m.
    const double adDist[] = {100.0, -1.0, 80.0};
    for (int n = 0; n < 3; ++n)
    {
        Model().GetLearningTarget().m_strPointId = StringC::FromUtf8(std::string(1, static_cast<char>('A' + n)));
        ASSERT_TRUE(Model().AddTarget());
        while (Model().GetNextTarget().m_bValid)
        {
            const SOA::NextTargetS& oNext = Model().GetNextTarget();
            Model().AddMeasurement(RecordInFace(Hz1(oNext.m_unTargetNumber), 1.5, oNext.m_eFace, adDist[n]), true);
        }
    }
    Model().SetLearning(false);
    Model().SetSetsToMeasure(2);
    ASSERT_TRUE(Model().AddSet());
    while (Model().GetNextTarget().m_bValid)
    {
        const SOA::NextTargetS& oNext = Model().GetNextTarget();
        const double dDist = oNext.m_unTargetNumber == 1 ? 100.0 : -1.0;
        // C measures distances: its record without one is refused, so it gets a skip.
        if (oNext.m_unTargetNumber == 3)
        {
            Model().SkipTarget();
            continue;
        }
        Model().AddMeasurement(RecordInFace(Hz1(oNext.m_unTargetNumber), 1.5, oNext.m_eFace, dDist), true);
    }
    EXPECT_EQ(3, Model().GetTargetCount(SOA::TK_All));
    EXPECT_EQ(3, Model().GetTargetCount(SOA::TK_AngleUsed));
    EXPECT_EQ(2, Model().GetTargetCount(SOA::TK_DistUsed));
    EXPECT_EQ(1, Model().GetTargetCount(SOA::TK_NoDist));
    // Set 1 is complete while set 2 lacks C, hence one complete set. A and B have both their sets,
    // hence two complete targets.
    EXPECT_EQ(1, Model().GetCompleteSetCount());
    EXPECT_EQ(2, Model().GetCompleteTargetCount());
    EXPECT_EQ(2, Model().GetSetCount(SOA::SK_DistUsed));
    EXPECT_EQ(0, Model().GetFirstIncompleteTarget());
    unsigned short t = 0, s = 0;
    EXPECT_FALSE(Model().AreAllSetCompleted(t, s, 1, 1));
    EXPECT_EQ(3, t);
    EXPECT_EQ(2, s);
    // A target that measures distances: expected while a set is open.
    EXPECT_TRUE(Model().HasDistance(3));
    EXPECT_FALSE(Model().HasDistance(2));
    EXPECT_FALSE(Model().HasDistance(4));

    EXPECT_FALSE(Model().SetDistUse(true, LIST_Target, 2));
    EXPECT_TRUE(Model().SetDistUse(false, LIST_Target, 2));
    ASSERT_TRUE(Model().SetAngleUse(false, LIST_Target, 1));
    EXPECT_EQ(2, Model().GetTargetCount(SOA::TK_AngleUsed));
    // A has lost its angle use and B never had a distance, which leaves C as the one target that
    // counts for both.
    EXPECT_EQ(1, Model().GetTargetCount(SOA::TK_AngleAndDistUsed));
    ASSERT_TRUE(Model().SetDistUse(false, LIST_Set, 1));
    EXPECT_EQ(1, Model().GetSetCount(SOA::SK_DistUsed));
    EXPECT_FALSE(Model().IsDistUsed(LIST_Set, 1));
    EXPECT_TRUE(Model().IsDistUsed(LIST_Set, 2));
    EXPECT_EQ(0, Model().GetTargetCount(7));
    EXPECT_EQ(1U, UTL::GetAssertionCount());
}

TEST_F(SetsModelTest, HasDistanceOnceAllIsMeasuredNeedsADistance)
{
    Teach("A", SOA::MM_A1A2B1B2);
    ASSERT_TRUE(Model().GetTarget(1) != nullptr);
    // Taught without a distance, the target is then said to measure them.
    Model().GetTarget(1)->m_bMeasureDist = true;
    EXPECT_FALSE(Model().HasDistance(1));
    // Until here the one set to measure is finished and no distance was found in it. Opening a
    // second set makes a distance expected again, so the flag alone is enough.
    Model().SetSetsToMeasure(2);
    ASSERT_TRUE(Model().AddSet());
    EXPECT_TRUE(Model().HasDistance(1));
}

TEST_F(SetsModelTest, RemovalSwitchesBothUseFlagsAndTheBackupRestoresThem)
{
    MeasureThreeTargetsTwoSets();
    // The backup has to be taken before the first removal, since RestoreUseFlags brings back the
    // flags as they stood at this call.
    Model().SaveUseFlags();
    ASSERT_TRUE(Model().SetRemoved(true, LIST_Set, 2));
    EXPECT_FALSE(Model().GetAngleUse(LIST_Set, 2));
    EXPECT_TRUE(Model().IsRemoved(LIST_Set, 2));
    EXPECT_EQ(1, Model().GetSetCount(SOA::SK_AngleUsed));
    ASSERT_TRUE(Model().SetRemoved(true, LIST_Target, 1));
    ASSERT_TRUE(Model().SetRemoved(false, LIST_Target, 1));
    // Without distances the target's distance use stays off.
    EXPECT_TRUE(Model().GetAngleUse(LIST_Target, 1));
    EXPECT_FALSE(Model().IsDistUsed(LIST_Target, 1));
    Model().RestoreUseFlags();
    EXPECT_TRUE(Model().GetAngleUse(LIST_Set, 2));
    EXPECT_EQ(2, Model().GetSetCount(SOA::SK_AngleUsed));
    EXPECT_EQ(0U, UTL::GetAssertionCount());
}

TEST_F(SetsModelTest, TheCursorsStayInTheirLists)
{
    MeasureThreeTargetsTwoSets();
    EXPECT_EQ(1, Model().GetCurrentTarget());
    EXPECT_TRUE(Model().IsFirst(LIST_Target));
    EXPECT_FALSE(Model().MovePrevious(LIST_Target));
    EXPECT_TRUE(Model().MoveNext(LIST_Target));
    EXPECT_TRUE(Model().MoveNext(LIST_Target));
    EXPECT_FALSE(Model().MoveNext(LIST_Target));
    EXPECT_TRUE(Model().IsLast(LIST_Target));
    // Number 0 stands for the current target, which is the third after the two moves. The numbers
    // FindTarget returns start at 1, so a 0 from it means not found.
    EXPECT_EQ(StringC(L"C"), Model().GetTargetId(0));
    EXPECT_EQ(3, Model().FindTarget(StringC(L"c")));
    EXPECT_EQ(0, Model().FindTarget(StringC(L"D")));
    EXPECT_TRUE(Model().GetTargetId(4).IsEmpty());
    Model().MoveFirstLast(true, LIST_Set);
    EXPECT_EQ(2, Model().GetCurrentSet());
    EXPECT_TRUE(Model().IsLastSet(LIST_Set, 0));
    EXPECT_FALSE(Model().IsLastSet(LIST_Set, 1));
    EXPECT_TRUE(Model().IsLastSet(LIST_Target, 1));
    EXPECT_FALSE(Model().SetCurrentSet(3));
    EXPECT_FALSE(Model().SetCurrentTarget(0));
    EXPECT_TRUE(Model().SetCurrentTarget(2));
    EXPECT_EQ(2, Model().GetCurrentTarget());
    EXPECT_EQ(0UL, Model().GetMeasCompletionStatus(0, 1));
    EXPECT_EQ(0UL, Model().GetMeasCompletionStatus(1, SOA::SetsModelC::SET_Last));
}

TEST_F(SetsModelTest, SetsToMeasureLieBetweenOneAndTwoHundred)
{
    // The table takes both limits and the nearest values outside them. A refused value leaves the
    // 7 set before it and reports one assertion; 201, for example, gives false, 7 and a count of
    // 1.
    const struct
    {
        unsigned short unSets;
        bool bTaken;
    } aCases[] = {{0, false}, {1, true}, {200, true}, {201, false}};
    for (const auto& oCase : aCases)
    {
        UTL::ClearAssertionReports();
        Model().SetSetsToMeasure(7);
        EXPECT_EQ(oCase.bTaken, Model().SetSetsToMeasure(oCase.unSets)) << oCase.unSets;
        EXPECT_EQ(oCase.bTaken ? oCase.unSets : 7, Model().GetSetsToMeasure());
        EXPECT_EQ(oCase.bTaken ? 0U : 1U, UTL::GetAssertionCount());
    }
}

TEST_F(SetsModelTest, TimeOutIsNoneWhileTargetsAreTaught)
{
    Config().m_eTimeOut = SOA::TO_10sec;
    EXPECT_EQ(SOA::TO_NoTimeOut, Model().GetTimeOut());
    Teach("A", SOA::MM_A1A2B1B2);
    EXPECT_EQ(SOA::TO_10sec, Model().GetTimeOut());
}

TEST_F(SetsModelTest, AResetEmptiesTheListsAndKeepsTheConfigurationAndTheViewValues)
{
    MeasureThreeTargetsTwoSets();
    Model().SetCalcMode(3);
    Model().SetViewMode(5);
    Model().SetSetsToAdd(4);
    Model().SetPointGroupName(StringC(L"Group"));
    Model().SetPointIdAffix(StringC(L"X"));
    Model().SetAffixFlag(false);
    // Saved before the reset, which empties the list of sets; the restore at the end depends on
    // this copy.
    Model().SaveTeachInSet();
    // Calculated first, so that the missing standard deviation after the reset is checked on a
    // model that has been through a calculation. A new model has none anyway.
    ASSERT_TRUE(Model().Calculate(SOA::CALC_Angle));
    Model().Reset();
    EXPECT_EQ(0, Model().GetTargetCount());
    EXPECT_EQ(0, Model().GetSetCount());
    EXPECT_EQ(1, Model().GetSetsToMeasure());
    EXPECT_TRUE(Model().IsLearning());
    EXPECT_FALSE(Model().GetNextTarget().m_bValid);
    double d = 0.0;
    EXPECT_FALSE(Model().GetStdDev(d, SOA::OBS_HorizAngle, false));
    EXPECT_TRUE(Model().GetPointIdAffix().IsEmpty());
    EXPECT_TRUE(Model().GetAffixFlag());
    EXPECT_EQ(&Config(), Model().GetConfigModel());
    EXPECT_EQ(3UL, Model().GetCalcMode());
    EXPECT_EQ(5UL, Model().GetViewMode());
    EXPECT_EQ(4, Model().GetSetsToAdd());
    EXPECT_EQ(StringC(L"Group"), Model().GetPointGroupName());
    // The saved teach-in set comes back into the rebuilt list.
    Model().RestoreTeachInSet();
    EXPECT_EQ(1, Model().GetSetCount());
}

TEST_F(SetsModelTest, TheListsHoldTwoHundredTargetsAtMost)
{
    Config().m_eMeasMethod = SOA::MM_A1B1C1D1;
    for (int n = 0; n < 200; ++n)
    {
        Model().GetLearningTarget().m_strPointId = StringC::FromUtf8("P" + std::to_string(n));
        ASSERT_TRUE(Model().AddTarget());
        // P7 has just been added, and p7 differs from it in case alone, so it is refused as a
        // duplicate. The refusal takes no place in the list: P0 to P199 still make 200 targets.
        if (n == 7)
        {
            Model().GetLearningTarget().m_strPointId = StringC(L"p7");
            EXPECT_FALSE(Model().AddTarget());
        }
    }
    // The 201st name, refused for lack of room and without an assertion report.
    Model().GetLearningTarget().m_strPointId = StringC(L"P200");
    EXPECT_FALSE(Model().AddTarget());
    EXPECT_EQ(200, Model().GetTargetCount());
    EXPECT_EQ(0U, UTL::GetAssertionCount());
}
} // namespace

namespace
{
TEST_F(SetsModelTest, TheTimerModeIsSelectableWhileTheInstrumentOffersItAndTheTimerSettingsAreEditable)
{
    const struct
    {
        bool bAvailable;
        bool bEditable;
        bool bSelectable;
    } aCases[] = {{true, true, true}, {false, true, false}, {true, false, false}, {false, false, false}};
    // Both conditions are needed, so of the four combinations the first alone makes the timer mode
    // selectable. The model is shared by the rows, which works because each row sets both flags
    // again.
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(std::to_string(oCase.bAvailable) + std::to_string(oCase.bEditable));
        Model().SetMonitoringAvailable(oCase.bAvailable);
        Model().SetTimerSettingEditable(oCase.bEditable);
        EXPECT_EQ(oCase.bAvailable, Model().IsMonitoringAvailable());
        EXPECT_EQ(oCase.bSelectable, Model().IsTimerMonitorSelectable());
    }
}

TEST_F(SetsModelTest, AnAppendedTargetComesAfterTheOthers)
{
    Teach("AB", SOA::MM_A1A2B1B2);
    SOA::TargetS oTarget;
    oTarget.m_strPointId = StringC(L"C");
    // Appended after the teach-in has ended, with no learning target involved; C takes number 3
    // behind A and B.
    Model().AppendTarget(oTarget);
    ASSERT_EQ(3u, Model().GetTargetCount(0));
    EXPECT_EQ(3u, Model().FindTarget(StringC(L"C")));
}
} // namespace
