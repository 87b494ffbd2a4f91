// Stepping the defined chainage along the centreline of a road layer: the increment
// grid, the stops at tangent points, the set-out method's answer and equalising.
#include "RoadTestSupport.h"

using namespace RoadTest;

namespace
{
constexpr unsigned short KEY_STOP = 5; // F6: yes, stop there
constexpr unsigned short KEY_PASS = 0; // F1: no, go on

// Each test starts with the grid's reference at chainage 0, an increment of 10 and tangent points
// off, so the grid runs 0, 10, 20 and so on until a test changes one of them. SetUp builds no
// layer: a test has to fill m_spLayer before it steps.
class ChainageSteppingTest : public RoadFixture
{
protected:
    void SetUp() override
    {
        RoadFixture::SetUp();
        m_poMethod = UseMethod(1);
        // The increment grid is counted from this chainage, not from the place the step starts at.
        SetoutModel()->SetChainage(CV::MVI_DefStaSav, KRT::ChainageC(0.0));
        SetoutModel()->SetDouble(CV::MVI_DefStaInc, KRT::ValueC(10.0));
        ShowTangents(0);
    }

    void TearDown() override
    {
        // The config scopes go before the base fixture, the later one first, so neither is still
        // alive when RoadFixture tears down.
        m_poType.reset();
        m_poShow.reset();
        RoadFixture::TearDown();
    }

    // A centreline of 100 m, its plan cut at 26 and 28, its profile at the given places.
    void UseCentreline(const std::vector<double>& vecVtCuts)
    {
        m_spLayer = MakeLayer({MakeLine(1, 0.0, 100.0, 100.0, {26.0, 28.0}, vecVtCuts)}, 1);
    }

    // 0: no tangent points.
    void ShowTangents(short nType)
    {
        // Assigning a new scope straight away would construct it while the old one still lives,
        // and the old one would be destroyed last. Resetting both first keeps old and new from
        // overlapping on the same config item.
        m_poType.reset();
        m_poShow.reset();
        m_poShow = std::make_unique<ConfigItemScopeC<bool>>(RoadConfig(), CV::RoadConfigModelC::MI_bShowTangetPoint,
                                                            nType != 0);
        // The type picks which boundaries are offered: 1 those of the plan, 2 those of the
        // profile, 3 both.
        m_poType = std::make_unique<ConfigItemScopeC<short>>(RoadConfig(), CV::RoadConfigModelC::MI_nTangetsType, nType);
    }

    void Define(double dChainage)
    {
        SetoutModel()->SetChainage(CV::MVI_DefSta, KRT::ChainageC(dChainage));
        // The last accepted chainage is set alike, so a test with a refused step knows where the
        // step has to return to.
        SetoutModel()->SetChainage(CV::MVI_DefStaPrv, KRT::ChainageC(dChainage));
    }

    static double Defined()
    {
        KRT::ChainageC oChainage;
        oChainage = SetoutModel()->GetChainage(CV::MVI_DefSta);
        return oChainage.GetDbl();
    }

    static double LastAccepted()
    {
        KRT::ChainageC oChainage;
        oChainage = SetoutModel()->GetChainage(CV::MVI_DefStaPrv);
        return oChainage.GetDbl();
    }

    StepMethodC* m_poMethod = nullptr;
    GMP::RefCountPtrC<CV::RoadLayerC> m_spLayer;
    std::unique_ptr<ConfigItemScopeC<bool>> m_poShow;
    std::unique_ptr<ConfigItemScopeC<short>> m_poType;
};

// One call of GetNextChainage. vecKeys holds the answers to the questions in the order they come
// up, vecBoxTexts the questions expected in that order; both are empty where the step must not
// ask.
struct StepCaseS
{
    const char* pszName;
    short nTangentType;            // 0: tangent points not shown
    std::vector<double> vecVtCuts; // profile boundaries
    double dFrom;
    double dIncrement;
    std::vector<unsigned short> vecKeys;
    double dExpected;
    std::vector<std::string> vecBoxTexts;
};

// GoogleTest finds this overload by argument-dependent lookup, so it must stay in the namespace of
// StepCaseS. Without it a failing case is printed as raw bytes.
void PrintTo(const StepCaseS& oCase, std::ostream* pOut)
{
    *pOut << oCase.pszName;
}

class ChainageStepTableTest : public ChainageSteppingTest, public ::testing::WithParamInterface<StepCaseS>
{
};

TEST_P(ChainageStepTableTest, StepLandsOnTheGridOrAtTheTangentPoint)
{
    const StepCaseS& oCase = GetParam();
    UseCentreline(oCase.vecVtCuts);
    ShowTangents(oCase.nTangentType);
    m_vecAnswers = oCase.vecKeys;
    KRT::ChainageC oChainage(oCase.dFrom);
    // oChainage goes in as the start and comes back as the place reached.
    ASSERT_TRUE(m_spLayer->GetNextChainage(oChainage, KRT::ValueC(oCase.dIncrement)));
    // The tolerance is far below the 1e-5 kept from a tangent point, so a stop on its wrong side,
    // 2e-5 away, fails as well.
    EXPECT_NEAR(oCase.dExpected, oChainage.GetDbl(), 1e-9);
    std::vector<std::string> vecTexts;
    for (const BoxS& oBox : m_vecBoxes)
    {
        EXPECT_EQ(6609, oBox.lNumber);
        EXPECT_EQ(3, oBox.lKind);
        vecTexts.push_back(oBox.strText);
    }
    // Comparing the whole lists also checks the number and order of the questions.
    EXPECT_EQ(oCase.vecBoxTexts, vecTexts);
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

const std::string HZ26 = "Horizontal tangent point at 0+026.000. Stop there?";
const std::string HZ28 = "Horizontal tangent point at 0+028.000. Stop there?";
// From 25 the grid gives 30 forwards and 20 backwards, from 30 a full step to 40. A stop lies 1e-5
// before the tangent point in the direction of travel: 26 - 1e-5 from 25, but 28 + 1e-5 from 29
// going back. Stepping on from 26 - 1e-5 crosses to 26 + 1e-5 before 28 is offered. Boundaries
// 0.00005 apart make one question, those 0.0002 apart make two. From 15 the grid point 20 comes
// before 26, so nothing is asked. The names become test names, so they must be unique and free of
// spaces.
INSTANTIATE_TEST_SUITE_P(
    Steps, ChainageStepTableTest,
    ::testing::Values(
        StepCaseS{"GridForwards", 0, {}, 25.0, 10.0, {}, 30.0, {}},
        StepCaseS{"GridFromAGridPoint", 0, {}, 30.0, 10.0, {}, 40.0, {}},
        StepCaseS{"GridBackwards", 0, {}, 25.0, -10.0, {}, 20.0, {}},
        StepCaseS{"ZeroIncrementStays", 3, {}, 25.0, 0.0, {}, 25.0, {}},
        StepCaseS{"StopShortOfTheTangentPoint", 1, {}, 25.0, 10.0, {KEY_STOP}, 26.0 - 1e-5, {HZ26}},
        StepCaseS{"FromThereTheFarSide", 1, {}, 26.0 - 1e-5, 10.0, {KEY_STOP}, 26.0 + 1e-5, {HZ26}},
        StepCaseS{"ThenTheNextTangentPoint", 1, {}, 26.0 + 1e-5, 10.0, {KEY_STOP}, 28.0 - 1e-5, {HZ28}},
        StepCaseS{"BackwardsStopShort", 1, {}, 29.0, -10.0, {KEY_STOP}, 28.0 + 1e-5, {HZ28}},
        StepCaseS{"PassingEveryTangentPointEndsOnTheGrid", 1, {}, 25.0, 10.0, {KEY_PASS, KEY_PASS}, 30.0, {HZ26, HZ28}},
        StepCaseS{"PassOneStopAtTheNext", 1, {}, 25.0, 10.0, {KEY_PASS, KEY_STOP}, 28.0 - 1e-5, {HZ26, HZ28}},
        StepCaseS{"VerticalOnlyWhenAskedFor", 1, {22.0}, 21.0, 10.0, {KEY_STOP}, 26.0 - 1e-5, {HZ26}},
        StepCaseS{"VerticalTangentPoint", 2, {22.0}, 21.0, 10.0, {KEY_STOP}, 22.0 - 1e-5,
                  {"Vertical tangent point at 0+022.000. Stop there?"}},
        StepCaseS{"CoincidingTangentPointsOfferedOnce", 3, {26.00005}, 25.0, 10.0, {KEY_STOP}, 26.0 - 1e-5,
                  {"Horizontal and vertical tangent point at 0+026.000. Stop there?"}},
        StepCaseS{"SeparateTangentPointsOneAfterTheOther", 3, {26.0002}, 25.0, 10.0, {KEY_PASS, KEY_STOP},
                  26.0002 - 1e-5, {HZ26, "Vertical tangent point at 0+026.000. Stop there?"}},
        StepCaseS{"TangentPointBeyondTheGridIsNotOffered", 1, {}, 15.0, 10.0, {}, 20.0, {}}),
    [](const ::testing::TestParamInfo<StepCaseS>& oInfo) { return std::string(oInfo.param.pszName); });

// Centrelines whose chainage is not their distance: a start chainage and a station
// equation. The grid is laid along the distance from the reference chainage's distance.
struct ChainedStepCaseS
{
    const char* pszName;
    double dStartChainage;
    bool bEquation; // at distance 50 the chainage jumps from 50 to 100
    short nTangentType;
    // Origin of the grid: from 1003 with increment 10 the grid has 1023 and 1033, so a step from
    // 1025 ends on 1033.
    double dReference;
    double dFrom;
    double dIncrement;
    double dExpected;
    std::vector<std::string> vecBoxTexts;
};

void PrintTo(const ChainedStepCaseS& oCase, std::ostream* pOut)
{
    *pOut << oCase.pszName;
}

class ChainedStepTest : public ChainageSteppingTest, public ::testing::WithParamInterface<ChainedStepCaseS>
{
};

TEST_P(ChainedStepTest, StepsAlongTheDistanceAndAnswersChainages)
{
    const ChainedStepCaseS& oCase = GetParam();
    const GMP::RefCountPtrC<CV::RoadStringlineC> spLine = MakeLine(1, 0.0, 100.0, 100.0, {26.0, 28.0});
    // The start chainage shifts the answers, not the geometry: with 1000, the plan boundary at
    // distance 26 is offered as 1+026.000.
    spLine->SetStartChainage(oCase.dStartChainage);
    if (oCase.bEquation)
    {
        // The arguments are the distance, the chainage behind and the chainage ahead: distance 49
        // reads 49, distance 55 reads 105.
        ASSERT_TRUE(spLine->AddStationEquation(50.0, 50.0, 100.0));
    }
    m_spLayer = MakeLayer({spLine}, 1);
    ShowTangents(oCase.nTangentType);
    SetoutModel()->SetChainage(CV::MVI_DefStaSav, KRT::ChainageC(oCase.dReference));
    // One answer is enough, since no case here passes a tangent point; the cases with an empty
    // text list must leave it unused.
    m_vecAnswers = {KEY_STOP};
    KRT::ChainageC oChainage(oCase.dFrom);
    ASSERT_TRUE(m_spLayer->GetNextChainage(oChainage, KRT::ValueC(oCase.dIncrement)));
    EXPECT_NEAR(oCase.dExpected, oChainage.GetDbl(), 1e-9);
    std::vector<std::string> vecTexts;
    for (const BoxS& oBox : m_vecBoxes)
    {
        vecTexts.push_back(oBox.strText);
    }
    EXPECT_EQ(oCase.vecBoxTexts, vecTexts);
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

// With the equation, 105 is distance 55, the next grid distance is 60 and the answer 110. Back
// from 104 (distance 54) the grid gives distance 50, which reads 100; from there a step back gives
// distance 40 and chainage 40. The reference 103 is distance 53, so from 45 the next grid place is
// that reference itself.
INSTANTIATE_TEST_SUITE_P(
    Chainages, ChainedStepTest,
    ::testing::Values(
        ChainedStepCaseS{"StartChainageGridForwards", 1000.0, false, 0, 1000.0, 1025.0, 10.0, 1030.0, {}},
        ChainedStepCaseS{"StartChainageGridBackwards", 1000.0, false, 0, 1000.0, 1025.0, -10.0, 1020.0, {}},
        ChainedStepCaseS{"GridFromAnOffGridReference", 1000.0, false, 0, 1003.0, 1025.0, 10.0, 1033.0, {}},
        ChainedStepCaseS{"StartChainageTangentPoint", 1000.0, false, 1, 1000.0, 1025.0, 10.0, 1026.0 - 1e-5,
                         {"Horizontal tangent point at 1+026.000. Stop there?"}},
        ChainedStepCaseS{"AheadOfTheEquation", 0.0, true, 0, 0.0, 105.0, 10.0, 110.0, {}},
        // The equation's distance answers the chainage ahead of it.
        ChainedStepCaseS{"BackToTheEquation", 0.0, true, 0, 0.0, 104.0, -10.0, 100.0, {}},
        ChainedStepCaseS{"BackOverTheEquation", 0.0, true, 0, 0.0, 100.0, -10.0, 40.0, {}},
        ChainedStepCaseS{"ReferenceAheadOfTheEquation", 0.0, true, 0, 103.0, 45.0, 10.0, 103.0, {}},
        ChainedStepCaseS{"GridBeforeTheEquation", 0.0, true, 0, 0.0, 20.0, 10.0, 30.0, {}}),
    [](const ::testing::TestParamInfo<ChainedStepCaseS>& oInfo) { return std::string(oInfo.param.pszName); });

// The plan jumps at 26: a profile boundary there is no tangent point.
TEST_F(ChainageSteppingTest, ProfileBoundaryInAPlanGapIsSkipped)
{
    GMP::RefCountPtrC<CV::RoadStringlineC> spLine(new CV::RoadStringlineC());
    spLine->SetUniqueId(1);
    ASSERT_TRUE(spLine->AddHorizontalElement(GMP::LineC(GMP::Point3DC(0.0, 0.0), GMP::Point3DC(26.0, 0.0))));
    // The second element starts 0.5 m beside the end of the first, which makes the gap at 26.
    ASSERT_TRUE(spLine->AddHorizontalElement(GMP::LineC(GMP::Point3DC(26.0, 0.5), GMP::Point3DC(100.0, 0.5))));
    double dFrom = 0.0;
    for (const double dTo : {22.0, 26.0, 27.0, 100.0})
    {
        // Profile points are distance and height, so this level profile has inner boundaries at
        // 22, 26 and 27.
        ASSERT_TRUE(spLine->AddVerticalElement(GMP::LineC(GMP::Point3DC(dFrom, 100.0), GMP::Point3DC(dTo, 100.0))));
        dFrom = dTo;
    }
    m_spLayer = MakeLayer({spLine}, 1);
    ShowTangents(2);
    // Each step has the boundary at 26 in its way and must offer the next one instead: 27 from 23,
    // 22 going back from 26.5. The third starts at 26 - 1e-5, where a stop before 26 would lie,
    // and must not get stuck there.
    const struct
    {
        double dFrom;
        double dIncrement;
        double dExpected;
        const char* pszBox;
    } aSteps[] = {{23.0, 10.0, 27.0 - 1e-5, "Vertical tangent point at 0+027.000. Stop there?"},
                  {26.5, -10.0, 22.0 + 1e-5, "Vertical tangent point at 0+022.000. Stop there?"},
                  {25.99999, 10.0, 27.0 - 1e-5, "Vertical tangent point at 0+027.000. Stop there?"}};
    for (const auto& oStep : aSteps)
    {
        // Boxes and answers pile up in the fixture, so both start afresh for each step.
        m_vecBoxes.clear();
        m_vecAnswers = {KEY_STOP};
        KRT::ChainageC oChainage(oStep.dFrom);
        ASSERT_TRUE(m_spLayer->GetNextChainage(oChainage, KRT::ValueC(oStep.dIncrement))) << oStep.dFrom;
        EXPECT_NEAR(oStep.dExpected, oChainage.GetDbl(), 1e-9) << oStep.dFrom;
        // Exactly one question shows that 26 was not offered first; the assertion also guards the
        // index below.
        ASSERT_EQ(1u, m_vecBoxes.size()) << oStep.dFrom;
        EXPECT_EQ(oStep.pszBox, m_vecBoxes[0].strText);
    }
}

TEST_F(ChainageSteppingTest, IncrementAcceptedByTheMethodBecomesTheLastAccepted)
{
    UseCentreline({});
    Define(25.0);
    EXPECT_EQ(0, m_spLayer->IncrementChainage());
    EXPECT_DOUBLE_EQ(30.0, Defined());
    EXPECT_DOUBLE_EQ(30.0, LastAccepted());
    EXPECT_EQ(0, m_spLayer->DecrementChainage());
    // The step back starts from 30, now a grid point, and so goes a whole increment to 20, not
    // back to 25.
    EXPECT_DOUBLE_EQ(20.0, Defined());
    KRT::ValueC oIncrement;
    oIncrement = SetoutModel()->GetDouble(CV::MVI_DefStaInc);
    // Stepping back must leave the stored increment positive, or the next increment would run
    // backwards.
    EXPECT_DOUBLE_EQ(10.0, oIncrement.GetDbl());
    EXPECT_TRUE(m_vecBoxes.empty());
}

TEST_F(ChainageSteppingTest, RefusedChainageShowsTheMethodsTextsAndReturnsToTheLastAccepted)
{
    UseCentreline({});
    Define(25.0);
    // From here the method answers 6 to the new chainage, and IncrementChainage hands that number
    // on to its caller.
    m_poMethod->m_lResult = 6;
    // The method's three texts are joined with single spaces into one message.
    SetoutModel()->SetStr(230, StringC(L"Outside"));
    SetoutModel()->SetStr(231, StringC(L"the"));
    SetoutModel()->SetStr(232, StringC(L"slope"));
    EXPECT_EQ(6, m_spLayer->IncrementChainage());
    EXPECT_DOUBLE_EQ(25.0, Defined());
    ASSERT_EQ(1u, m_vecBoxes.size());
    EXPECT_EQ(6604, m_vecBoxes[0].lNumber);
    EXPECT_EQ("Outside the slope", m_vecBoxes[0].strText);
}

TEST_F(ChainageSteppingTest, NoRoomLeftShowsTheCentrelineRange)
{
    UseCentreline({});
    // Only 0.00005 is left before the end at 100. The step is not made, yet the result is 0 as for
    // an accepted one: callers learn from the chainage, not from the result, that nothing moved.
    Define(99.99995);
    EXPECT_EQ(0, m_spLayer->IncrementChainage());
    EXPECT_DOUBLE_EQ(99.99995, Defined());
    ASSERT_EQ(1u, m_vecBoxes.size());
    EXPECT_EQ(6603, m_vecBoxes[0].lNumber);
    EXPECT_EQ("The chainage must lie between 0+000.000 and 0+100.000.", m_vecBoxes[0].strText);
    Define(0.00005);
    EXPECT_EQ(0, m_spLayer->DecrementChainage());
    EXPECT_DOUBLE_EQ(0.00005, Defined());
    // The second box is the one for the start of the line; the boxes of both attempts add up.
    EXPECT_EQ(2u, m_vecBoxes.size());
}

TEST_F(ChainageSteppingTest, CheckApplicationNeitherStepsNorEqualises)
{
    UseCentreline({});
    Define(25.0);
    // With this flag set the calls report success without doing anything: the chainage stays, and
    // the set-out method is never asked.
    Container()->SetCheckSetoutActive(true);
    EXPECT_EQ(0, m_spLayer->IncrementChainage());
    EXPECT_EQ(0, m_spLayer->DecrementChainage());
    EXPECT_TRUE(m_spLayer->EqualiseChainage());
    EXPECT_DOUBLE_EQ(25.0, Defined());
    EXPECT_EQ(0, m_poMethod->m_nChainageCalls);
}

TEST_F(ChainageSteppingTest, EqualiseTakesTheMeasuredChainage)
{
    UseCentreline({});
    Define(25.0);
    SetoutModel()->SetChainage(CV::MVI_ActSta, KRT::ChainageC(47.5));
    // Nothing measured yet.
    EXPECT_FALSE(m_spLayer->EqualiseChainage());
    // A measured chainage alone does not count as a measurement; with the point set too, the same
    // call succeeds.
    SetoutModel()->SetPoint(CV::MVI_ActPnt, GMP::Point3DC(47.5, 1.0, 100.0));
    EXPECT_TRUE(m_spLayer->EqualiseChainage());
    EXPECT_DOUBLE_EQ(47.5, Defined());
    // One command for two calls: the attempt without a measured point sent none.
    EXPECT_EQ((std::vector<long>{5005}), m_poMethod->m_vecCommands);
    // Refused: the measured chainage stays defined.
    m_poMethod->m_lResult = 6;
    SetoutModel()->SetChainage(CV::MVI_ActSta, KRT::ChainageC(60.0));
    EXPECT_FALSE(m_spLayer->EqualiseChainage());
    // Unlike a refused step, a refused equalising does not go back to the last accepted chainage,
    // here 47.5.
    EXPECT_DOUBLE_EQ(60.0, Defined());
    // A chainage the centreline does not have converts to no distance: refused silently.
    SetoutModel()->SetChainage(CV::MVI_ActSta, KRT::ChainageC(120.0));
    EXPECT_FALSE(m_spLayer->EqualiseChainage());
    EXPECT_TRUE(m_vecBoxes.empty());
    // The line ends at 100, so 120 is turned down before it is defined, and the 60 of the previous
    // attempt remains.
    EXPECT_DOUBLE_EQ(60.0, Defined());
}
} // namespace
