// Adding, deleting and remeasuring sets, dropping incomplete targets or sets, and the
// teach-in set kept while the target list is rebuilt.
#include "SetsTestSupport.h"

using namespace SetsSupport;
using SOA::LIST_Set;
using SOA::LIST_Target;

namespace
{
using V = std::vector<std::string>;

// Works on the sets model alone, without pages. The support's Position string used below names the
// next observation as target letter, face and set, so "B2/2" is the second target in face 2 of set
// 2. Letters follow the place in the list, so a target that moves up takes the letter of the one
// before it.
class SetsEditingTest : public SetsTest
{
protected:
    // The targets taught, then the further sets measured.
    void MeasureSets(const std::string& strTargets, int eMethod, unsigned short unSets)
    {
        Teach(strTargets, eMethod);
        MeasureUntilInvalid();
        Model().SetSetsToMeasure(unSets);
        // AddSet refuses once the wanted number is reached, which ends the loop. Each new set is
        // measured to its end before the next one is asked for.
        while (Model().AddSet())
        {
            MeasureUntilInvalid();
        }
    }
};

TEST_F(SetsEditingTest, SetsAreAddedUpToTheNumberToMeasure)
{
    struct CaseS
    {
        bool bUseLearned;
        unsigned short unToMeasure;
        unsigned short unSets;
    } aCases[] = {{false, 1, 1}, {false, 3, 3}, {true, 1, 2}, {true, 2, 3}};
    // With m_bUseLearnedAsSet off, 3 to measure end in 3 sets; with it on there is one set more,
    // so 2 end in 3. SetUp and TearDown are called around each case to give it a new model.
    for (const CaseS& oCase : aCases)
    {
        SetUp();
        SCOPED_TRACE(std::to_string(oCase.bUseLearned) + " " + std::to_string(oCase.unToMeasure));
        Config().m_bUseLearnedAsSet = oCase.bUseLearned;
        MeasureSets("AB", SOA::MM_A1A2B1B2, oCase.unToMeasure);
        EXPECT_EQ(oCase.unSets, Model().GetSetCount());
        EXPECT_FALSE(Model().AddSet());
        EXPECT_TRUE(Model().AreAllSetCompleted());
        TearDown();
    }
}

TEST_F(SetsEditingTest, NoSetIsAddedWhileTargetsAreTaught)
{
    Teach("A", SOA::MM_A1A2B1B2, false);
    Model().SetSetsToMeasure(3);
    EXPECT_FALSE(Model().AddSet());
    EXPECT_EQ(1, Model().GetSetCount());
}

TEST_F(SetsEditingTest, DeletingTheNextTargetGoesOnWithTheTargetThatFollows)
{
    // Trace for A1A2B1B2 with 3 observations: A1, A2 and B1 are done and B2 is next. Deleting
    // target 2 moves C up, and it starts afresh with B1. Deleting target 1 moves B up, and it
    // continues with its second face as A2. Deleting target 3 leaves B2 as it was.
    struct CaseS
    {
        int eMethod;
        size_t nMeasured;
        unsigned short unDelete;
        std::string strAfter;
    } aCases[] = {
        {SOA::MM_A1A2B2B1, 2, 2, "B2/2"},  // B in face 2: the former C, in its face 2... as B is even
        {SOA::MM_A1A2B2B1, 3, 2, "B2/2"},
        {SOA::MM_A1A2B1B2, 3, 2, "B1/2"},
        {SOA::MM_A1B1A2B2, 1, 2, "B1/2"},
        {SOA::MM_A1B1B2A2, 1, 2, "B1/2"},
        {SOA::MM_A1B1C1D1, 1, 2, "B1/2"},
        {SOA::MM_A1A2B1B2, 0, 1, "A1/2"},
        // Another target than the next one: the next one keeps its place in the list.
        {SOA::MM_A1A2B1B2, 3, 1, "A2/2"},
        {SOA::MM_A1A2B1B2, 3, 3, "B2/2"},
    };
    for (const CaseS& oCase : aCases)
    {
        SetUp();
        SCOPED_TRACE(std::to_string(oCase.eMethod) + " " + std::to_string(oCase.nMeasured) + " " +
                     std::to_string(oCase.unDelete));
        Teach("ABC", oCase.eMethod);
        MeasureUntilInvalid();
        Model().SetSetsToMeasure(2);
        ASSERT_TRUE(Model().AddSet());
        MeasureUntilInvalid(oCase.nMeasured);
        ASSERT_TRUE(Model().Delete(LIST_Target, oCase.unDelete));
        EXPECT_EQ(2, Model().GetTargetCount());
        EXPECT_EQ(oCase.strAfter, Position(Model()));
        EXPECT_EQ(0U, UTL::GetAssertionCount());
        TearDown();
    }
}

TEST_F(SetsEditingTest, DeletingTheOnlyTargetResetsTheModel)
{
    MeasureSets("A", SOA::MM_A1A2B1B2, 2);
    ASSERT_TRUE(Model().Delete(LIST_Target, 1));
    EXPECT_EQ(0, Model().GetTargetCount());
    EXPECT_EQ(0, Model().GetSetCount());
    EXPECT_TRUE(Model().IsLearning());
    // With the list already empty, deleting a target number that does not exist still reports
    // success.
    EXPECT_TRUE(Model().Delete(LIST_Target, 5));
}

TEST_F(SetsEditingTest, DeletingTheLastOfThreeSetsLeavesTheOrderOnTheSecond)
{
    MeasureSets("ABCD", SOA::MM_A1A2B2B1, 3);
    ASSERT_TRUE(Model().Delete(LIST_Set, 3));
    EXPECT_EQ(2, Model().GetSetCount());
    const SOA::NextTargetS& oNext = Model().GetNextTarget();
    // The order stands on the last observation of set 2. In A1A2B2B1 the even targets begin in
    // face 2, so target 4 ends in face 1. It is not valid because the set is finished; only AddSet
    // makes it point to A1 of set 3.
    EXPECT_EQ(4, oNext.m_unTargetNumber);
    EXPECT_EQ(2, oNext.m_unSetNumber);
    EXPECT_EQ(TPI::MeasDataC::FK_Face1, oNext.m_eFace);
    EXPECT_FALSE(oNext.m_bValid);
    for (unsigned short t = 1; t <= 4; ++t)
    {
        EXPECT_EQ(2U, Model().GetTarget(t)->m_vecMeasurements.size());
    }
    ASSERT_TRUE(Model().AddSet());
    EXPECT_EQ("A1/3", Position(Model()));
}

TEST_F(SetsEditingTest, AnIncompleteLastSetGoesWithoutTakingTheRecordsBeforeIt)
{
    MeasureSets("ABC", SOA::MM_A1A2B1B2, 2);
    Model().SetSetsToMeasure(3);
    ASSERT_TRUE(Model().AddSet());
    // Two observations are both faces of A, so the targets have different numbers of records when
    // set 3 is deleted. Removing the last record of every target would take set 2 from B and C.
    MeasureUntilInvalid(2);
    // A has its record of set 3, B and C have none.
    ASSERT_TRUE(Model().Delete(LIST_Set, 3));
    for (unsigned short t = 1; t <= 3; ++t)
    {
        EXPECT_EQ(2U, Model().GetTarget(t)->m_vecMeasurements.size()) << t;
    }
    EXPECT_TRUE(Model().AreAllSetCompleted());
}

TEST_F(SetsEditingTest, TheFirstSetGoesOnlyWhileASetIsComplete)
{
    Teach("AB", SOA::MM_A1A2B1B2, false);
    Model().SetLearning(false);
    Model().SetSetsToMeasure(2);
    ASSERT_TRUE(Model().AddSet());
    Model().SkipTarget();
    Model().SkipTarget();
    // Set 1 is complete: it may go.
    ASSERT_TRUE(Model().Delete(LIST_Set, 1));
    EXPECT_EQ(1, Model().GetSetCount());
    // Now no set is complete and only one is left: it stays, its records with it.
    ASSERT_TRUE(Model().Delete(LIST_Set, 1));
    // The call above returned true although nothing was removed, so its result does not tell
    // whether a set went. The status of 3 shows that the record left by skipping is still there.
    EXPECT_EQ(1, Model().GetSetCount());
    EXPECT_EQ(3UL, Model().GetMeasCompletionStatus(1, 1));
    // 7 names neither of the two lists: the call fails and raises the one assertion counted below.
    EXPECT_FALSE(Model().Delete(7, 1));
    EXPECT_EQ(1U, UTL::GetAssertionCount());
}

TEST_F(SetsEditingTest, RemeasuringSwitchedOffPlacesTheOrderOnTheLastObservation)
{
    MeasureSets("ABC", SOA::MM_A1A2B1B2, 2);
    Model().SetSetsToMeasure(3);
    ASSERT_TRUE(Model().AddSet());
    MeasureUntilInvalid(2);
    Model().SkipTarget();
    Model().SkipTarget();
    ASSERT_TRUE(Model().RemeasureAllSets(true));
    // A was measured and B and C were skipped in set 3, so remeasuring begins at B. Switching it
    // off returns to the order's end, the third target of set 3, with nothing left to measure.
    EXPECT_EQ("B1/3", Position(Model()));
    EXPECT_TRUE(Model().RemeasureAllSets(true));
    EXPECT_FALSE(Model().RemeasureAllSets(false));
    EXPECT_FALSE(Model().GetRemeasureAllSets());
    EXPECT_EQ(3, Model().GetNextTarget().m_unTargetNumber);
    EXPECT_EQ(3, Model().GetNextTarget().m_unSetNumber);
    EXPECT_FALSE(Model().GetNextTarget().m_bValid);
}

TEST_F(SetsEditingTest, IncompleteTargetsOrSetsAreDroppedBeforeTheCalculation)
{
    // Four sets; sets 2 and 4 each miss one observation, of targets B and C.
    struct CaseS
    {
        // Mode 1 keeps everything, gaps included. Mode 2 drops the targets with a gap, B and C,
        // and keeps 4 sets. Mode 3 drops sets 2 and 4 and keeps all 3 targets.
        unsigned long ulMode;
        unsigned short unTargets;
        unsigned short unSets;
    } aCases[] = {{1, 3, 4}, {2, 1, 4}, {3, 3, 2}};
    for (const CaseS& oCase : aCases)
    {
        SetUp();
        SCOPED_TRACE(oCase.ulMode);
        Teach("ABC", SOA::MM_A1A2B1B2);
        MeasureUntilInvalid();
        Model().SetSetsToMeasure(4);
        for (int nSet = 2; nSet <= 4; ++nSet)
        {
            ASSERT_TRUE(Model().AddSet());
            while (Model().GetNextTarget().m_bValid)
            {
                const unsigned short t = Model().GetNextTarget().m_unTargetNumber;
                const bool bGap = (nSet == 2 && t == 2) || (nSet == 4 && t == 3);
                bGap ? Model().SkipTarget() : MeasureNext();
            }
        }
        Model().SetCalcMode(oCase.ulMode);
        ASSERT_TRUE(Model().SetIfUsingResults());
        EXPECT_EQ(oCase.unTargets, Model().GetTargetCount());
        EXPECT_EQ(oCase.unSets, Model().GetSetCount());
        EXPECT_EQ(oCase.ulMode != 1, Model().AreAllSetCompleted());
        TearDown();
    }
}

TEST_F(SetsEditingTest, TheTeachInSetIsSavedClearedAndRestored)
{
    MeasureSets("AB", SOA::MM_A1A2B1B2, 2);
    // The ids 11 and 12 are what the restoring looks for, so a target finds its observation again
    // whatever its place in the rebuilt list.
    Model().SetUniqueId(11, 1, 0);
    Model().SetUniqueId(11, 1, 1);
    Model().SetUniqueId(12, 2, 0);
    Model().SetUniqueId(12, 2, 1);
    Model().SetAngleUse(false, LIST_Set, 1);
    // Saving has to come before Reset, which empties the model the observations are taken from.
    Model().SaveTeachInSet();
    Model().Reset();
    // The rebuilt list: B first, then a target that was not in the teach-in.
    SOA::TargetS oB;
    oB.m_ulUniqueId = 12;
    Model().RestoreTeachInObservation(oB);
    ASSERT_EQ(1U, oB.m_vecMeasurements.size());
    EXPECT_EQ(12UL, oB.m_vecMeasurements[0].m_ulUniqueId);
    EXPECT_TRUE(oB.m_vecMeasurements[0].m_bMeasured);
    SOA::TargetS oNew;
    oNew.m_ulUniqueId = 99;
    Model().RestoreTeachInObservation(oNew);
    EXPECT_TRUE(oNew.m_vecMeasurements.empty());
    Model().RestoreTeachInSet();
    ASSERT_EQ(1, Model().GetSetCount());
    EXPECT_FALSE(Model().GetAngleUse(LIST_Set, 1));
    EXPECT_EQ(2, Model().GetNextTarget().m_unSetNumber);
    EXPECT_EQ(1, Model().GetNextTarget().m_unTargetNumber);
    // Restoring again with a set present changes nothing.
    Model().RestoreTeachInSet();
    EXPECT_EQ(1, Model().GetSetCount());
    // Saving without sets keeps what was saved; clearing drops it.
    Model().Reset();
    Model().SaveTeachInSet();
    SOA::TargetS oAgain;
    oAgain.m_ulUniqueId = 11;
    Model().RestoreTeachInObservation(oAgain);
    EXPECT_EQ(1U, oAgain.m_vecMeasurements.size());
    // A later teach-in into the group adds its observation to those saved before.
    Model().SetLearning(true);
    Teach("C", SOA::MM_A1A2B1B2);
    Model().SetUniqueId(13, 1, 1);
    Model().SaveTeachInSet();
    Model().Reset();
    // 11 and 12 come from the first saving and 13 from the later one, so the second saving added
    // to the first and did not replace it.
    for (const unsigned long ulUniqueId : {11UL, 12UL, 13UL})
    {
        SOA::TargetS oTaught;
        oTaught.m_ulUniqueId = ulUniqueId;
        Model().RestoreTeachInObservation(oTaught);
        ASSERT_EQ(1U, oTaught.m_vecMeasurements.size()) << ulUniqueId;
        EXPECT_EQ(ulUniqueId, oTaught.m_vecMeasurements[0].m_ulUniqueId);
    }
    Model().ClearTeachInSet();
    SOA::TargetS oCleared;
    oCleared.m_ulUniqueId = 11;
    Model().RestoreTeachInObservation(oCleared);
    EXPECT_TRUE(oCleared.m_vecMeasurements.empty());
    EXPECT_EQ(0U, UTL::GetAssertionCount());
}
} // namespace
