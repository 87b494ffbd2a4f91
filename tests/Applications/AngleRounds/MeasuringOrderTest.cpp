// The face orders of the measuring methods, the teach-in pass, skipping and the walk
// over what is still missing.
#include "SetsTestSupport.h"

using namespace SetsSupport;
using SOA::LIST_Set;
using SOA::LIST_Target;

namespace
{
using V = std::vector<std::string>;

struct OrderCaseS
{
    int eMethod;
    std::string strTargets;
    V vSet2;
};

class MeasuringOrderTest : public SetsTest
{
};

TEST_F(MeasuringOrderTest, EveryMethodWalksItsFaceOrderInTheNextSet)
{
    const OrderCaseS aCases[] = {
        {SOA::MM_A1A2B2B1, "A", {"A1/2", "A2/2"}},
        {SOA::MM_A1A2B2B1, "ABC", {"A1/2", "A2/2", "B2/2", "B1/2", "C1/2", "C2/2"}},
        {SOA::MM_A1A2B2B1, "ABCD", {"A1/2", "A2/2", "B2/2", "B1/2", "C1/2", "C2/2", "D2/2", "D1/2"}},
        {SOA::MM_A1A2B1B2, "AB", {"A1/2", "A2/2", "B1/2", "B2/2"}},
        {SOA::MM_A1A2B1B2, "ABCD", {"A1/2", "A2/2", "B1/2", "B2/2", "C1/2", "C2/2", "D1/2", "D2/2"}},
        {SOA::MM_A1B1A2B2, "A", {"A1/2", "A2/2"}},
        {SOA::MM_A1B1A2B2, "ABC", {"A1/2", "B1/2", "C1/2", "A2/2", "B2/2", "C2/2"}},
        {SOA::MM_A1B1B2A2, "ABCD", {"A1/2", "B1/2", "C1/2", "D1/2", "D2/2", "C2/2", "B2/2", "A2/2"}},
        {SOA::MM_A1B1B2A2, "AB", {"A1/2", "B1/2", "B2/2", "A2/2"}},
        {SOA::MM_A1B1C1D1, "ABCD", {"A1/2", "B1/2", "C1/2", "D1/2"}},
        {SOA::MM_A1B1C1D1, "A", {"A1/2"}},
        {SOA::MM_NONE, "ABC", {"A1/2", "B1/2", "C1/2"}},
    };
    for (const OrderCaseS& oCase : aCases)
    {
        SetUp();
        SCOPED_TRACE(std::to_string(oCase.eMethod) + " " + oCase.strTargets);
        Teach(oCase.strTargets, oCase.eMethod);
        MeasureUntilInvalid();
        Model().SetSetsToMeasure(2);
        ASSERT_TRUE(Model().AddSet());
        EXPECT_EQ(oCase.vSet2, MeasureUntilInvalid());
        EXPECT_FALSE(Model().UpdateNextTarget());
        EXPECT_FALSE(Model().AddSet());
        TearDown();
    }
}
} // namespace

namespace
{
TEST_F(MeasuringOrderTest, TheTeachInStopsAfterItsPassAndGoesOnWhenItEnds)
{
    struct CaseS
    {
        int eMethod;
        V vTeachIn;
        V vAfter;
    } aCases[] = {
        {SOA::MM_A1A2B2B1, {"A1/1", "A2/1", "B2/1", "B1/1", "C1/1", "C2/1"}, {}},
        {SOA::MM_A1A2B1B2, {"A1/1", "A2/1", "B1/1", "B2/1", "C1/1", "C2/1"}, {}},
        {SOA::MM_A1B1A2B2, {"A1/1", "B1/1", "C1/1"}, {"A2/1", "B2/1", "C2/1"}},
        {SOA::MM_A1B1B2A2, {"A1/1", "B1/1", "C1/1"}, {"C2/1", "B2/1", "A2/1"}},
        {SOA::MM_A1B1C1D1, {"A1/1", "B1/1", "C1/1"}, {}},
        {SOA::MM_NONE, {"A1/1", "B1/1", "C1/1"}, {}},
    };
    for (const CaseS& oCase : aCases)
    {
        SetUp();
        SCOPED_TRACE(oCase.eMethod);
        Config().m_eMeasMethod = oCase.eMethod;
        V vTeachIn;
        for (const wchar_t* pszId : {L"A", L"B", L"C"})
        {
            Model().GetLearningTarget().m_strPointId = StringC(pszId);
            ASSERT_TRUE(Model().AddTarget());
            const V vPass = MeasureUntilInvalid();
            vTeachIn.insert(vTeachIn.end(), vPass.begin(), vPass.end());
        }
        EXPECT_EQ(oCase.vTeachIn, vTeachIn);
        Model().SetLearning(false);
        EXPECT_EQ(oCase.vAfter, MeasureUntilInvalid());
        TearDown();
    }
}

TEST_F(MeasuringOrderTest, SkippingATargetGoesOnWithTheNextTarget)
{
    struct CaseS
    {
        int eMethod;
        std::string strTargets;
        // Measured before the skip; the position after it.
        size_t nMeasured;
        std::string strAfter;
    } aCases[] = {
        {SOA::MM_A1A2B2B1, "ABCD", 2, "C1/2"},  // B2 skipped
        {SOA::MM_A1A2B2B1, "ABCD", 3, "C1/2"},  // B1 skipped
        {SOA::MM_A1A2B2B1, "ABCD", 7, "-"},     // D1 skipped: the set ends
        {SOA::MM_A1A2B1B2, "ABC", 1, "B1/2"},   // A2 skipped
        {SOA::MM_A1B1A2B2, "ABC", 2, "A2/2"},   // C1 skipped
        {SOA::MM_A1B1A2B2, "ABC", 5, "-"},      // C2 skipped
        {SOA::MM_A1B1B2A2, "ABC", 2, "B2/2"},   // C1 skipped, its face 2 with it
        {SOA::MM_A1B1B2A2, "ABC", 4, "A2/2"},   // B2 skipped
        {SOA::MM_A1B1B2A2, "A", 0, "-"},        // the one target in face 1
        {SOA::MM_A1B1C1D1, "ABC", 1, "C1/2"},   // B1 skipped
        {SOA::MM_NONE, "ABC", 2, "-"},          // C1 skipped
    };
    for (const CaseS& oCase : aCases)
    {
        SetUp();
        SCOPED_TRACE(std::to_string(oCase.eMethod) + " " + oCase.strTargets + " " + std::to_string(oCase.nMeasured));
        Teach(oCase.strTargets, oCase.eMethod);
        MeasureUntilInvalid();
        Model().SetSetsToMeasure(2);
        ASSERT_TRUE(Model().AddSet());
        MeasureUntilInvalid(oCase.nMeasured);
        ASSERT_TRUE(Model().SkipTarget());
        EXPECT_EQ(oCase.strAfter, Position(Model()));
        EXPECT_EQ(0U, UTL::GetAssertionCount());
        TearDown();
    }
}

TEST_F(MeasuringOrderTest, TheLastTargetSkippedLeavesTheOrderOnTheSetsLastObservation)
{
    Teach("ABCD", SOA::MM_A1A2B2B1);
    Model().SetSetsToMeasure(2);
    ASSERT_TRUE(Model().AddSet());
    MeasureUntilInvalid(6);
    ASSERT_TRUE(Model().SkipTarget());
    EXPECT_EQ(4, Model().GetNextTarget().m_unTargetNumber);
    EXPECT_EQ(TPI::MeasDataC::FK_Face1, Model().GetNextTarget().m_eFace);
    EXPECT_FALSE(Model().SkipTarget());
    EXPECT_FALSE(Model().UpdateNextTarget());
}

// Observations left out, a pattern a line per set of the targets' faces measured: "2"
// both, "1" face 1 only, "0" none (skipped), "." no record at all.
struct GapCaseS
{
    int eMethod;
    std::string strTargets;
    std::vector<std::string> vSets;
};

class RemeasureWalkTest : public MeasuringOrderTest
{
protected:
    // Measures the sets as the pattern says; what a pattern leaves out is skipped or, for
    // ".", its record taken out afterwards.
    void MeasureWithGaps(const GapCaseS& oCase)
    {
        Teach(oCase.strTargets, oCase.eMethod);
        MeasureUntilInvalid();
        Model().SetSetsToMeasure(static_cast<unsigned short>(oCase.vSets.size() + 1));
        for (const std::string& strSet : oCase.vSets)
        {
            ASSERT_TRUE(Model().AddSet());
            size_t nGuard = 0;
            while (Model().GetNextTarget().m_bValid && ++nGuard < 100)
            {
                const SOA::NextTargetS& oNext = Model().GetNextTarget();
                const char cWanted = strSet[oNext.m_unTargetNumber - 1];
                const bool bFaceTwoOnly = oCase.eMethod != SOA::MM_A1B1C1D1 && oNext.m_eFace == 2;
                if (cWanted == '2' || (cWanted == '1' && !bFaceTwoOnly))
                {
                    MeasureNext();
                }
                else if (cWanted == '1')
                {
                    // Face 2 left out: the order moves on without it.
                    Model().AddMeasurement(TPI::MeasDataC(), true);
                }
                else
                {
                    Model().SkipTarget();
                }
            }
        }
        for (size_t nSet = 0; nSet < oCase.vSets.size(); ++nSet)
        {
            for (size_t nTarget = 0; nTarget < oCase.strTargets.size(); ++nTarget)
            {
                if (oCase.vSets[nSet][nTarget] == '.')
                {
                    SOA::TargetS* poTarget = Model().GetTarget(static_cast<unsigned short>(nTarget + 1));
                    poTarget->m_vecMeasurements.resize(std::min(poTarget->m_vecMeasurements.size(), nSet + 1));
                }
            }
        }
    }
};

TEST_F(RemeasureWalkTest, TheWalkVisitsWhatIsMissingAndEndsWithEverythingComplete)
{
    const GapCaseS aCases[] = {
        {SOA::MM_A1A2B2B1, "AB", {"21"}},
        {SOA::MM_A1A2B2B1, "ABCD", {"2020", "0222", "2220"}},
        {SOA::MM_A1A2B1B2, "ABC", {"101", "222", "012"}},
        {SOA::MM_A1B1A2B2, "ABC", {"121", "000"}},
        {SOA::MM_A1B1B2A2, "ABCD", {"1002", "2221"}},
        {SOA::MM_A1B1C1D1, "ABCD", {"0101", "2020"}},
        // Records missing altogether: the last sets of targets that never reached them.
        {SOA::MM_A1A2B2B1, "ABC", {"222", "22."}},
        {SOA::MM_A1A2B1B2, "AB", {"22", ".."}},
        {SOA::MM_A1B1C1D1, "ABC", {"2.2", "..."}},
    };
    for (const GapCaseS& oCase : aCases)
    {
        SetUp();
        SCOPED_TRACE(std::to_string(oCase.eMethod) + " " + oCase.strTargets + " " + oCase.vSets.front() + " " +
                     oCase.vSets.back());
        MeasureWithGaps(oCase);
        ASSERT_FALSE(Model().AreAllSetCompleted());
        ASSERT_TRUE(Model().RemeasureAllSets(true));
        const V vVisited = MeasureUntilInvalid(1000);
        EXPECT_LT(vVisited.size(), 1000U);
        EXPECT_TRUE(Model().AreAllSetCompleted());
        EXPECT_FALSE(Model().GetRemeasureAllSets());
        unsigned short t = 0, s = 0;
        EXPECT_TRUE(Model().AreAllSetCompleted(t, s, 1, 1));
        TearDown();
    }
}

TEST_F(RemeasureWalkTest, OnlyTheMissingFaceIsMeasuredAgain)
{
    MeasureWithGaps({SOA::MM_A1A2B2B1, "AB", {"21"}});
    ASSERT_TRUE(Model().RemeasureAllSets(true));
    EXPECT_EQ((V{"B2/2"}), MeasureUntilInvalid());
    EXPECT_FALSE(Model().GetRemeasureAllSets());
    EXPECT_FALSE(Model().UpdateNextTarget());
}

TEST_F(RemeasureWalkTest, SkippingInTheWalkGoesOnToWhatIsStillMissing)
{
    MeasureWithGaps({SOA::MM_A1A2B1B2, "ABC", {"000", "202"}});
    ASSERT_TRUE(Model().RemeasureAllSets(true));
    EXPECT_EQ("A1/2", Position(Model()));
    ASSERT_TRUE(Model().SkipTarget());
    EXPECT_EQ("B1/2", Position(Model()));
    ASSERT_TRUE(Model().SkipTarget());
    EXPECT_EQ("C1/2", Position(Model()));
    ASSERT_TRUE(Model().SkipTarget());
    EXPECT_EQ("B1/3", Position(Model()));
    ASSERT_TRUE(Model().SkipTarget());
    // Past the last set the walk wraps and starts again.
    EXPECT_EQ("A1/2", Position(Model()));
    EXPECT_EQ(2, Model().GetRemeasureSetMark());
    MeasureUntilInvalid();
    EXPECT_TRUE(Model().AreAllSetCompleted());
}

TEST_F(RemeasureWalkTest, NothingMissingLeavesTheWalkOff)
{
    Teach("AB", SOA::MM_A1A2B1B2);
    EXPECT_FALSE(Model().RemeasureAllSets(true));
    EXPECT_FALSE(Model().GetRemeasureAllSets());
    EXPECT_EQ(0U, UTL::GetAssertionCount());
}

TEST_F(MeasuringOrderTest, AnUnknownMethodEndsTheOrder)
{
    Teach("AB", SOA::MM_A1A2B1B2, false);
    Config().m_eMeasMethod = 7;
    EXPECT_FALSE(Model().UpdateNextTarget());
    EXPECT_FALSE(Model().GetNextTarget().m_bValid);
    EXPECT_EQ(1U, UTL::GetAssertionCount());
    EXPECT_EQ("false", UTL::GetAssertionReports().back().strExpression);
}
} // namespace
