// The chainage of a point on the demo track's chainage centreline: points the track's
// generator computes on CH and on TC beside it, and a point before CH's start.
#include "DemoRailPoints.h"
#include "RailFixture.h"

#include "CVL_RailCalculations.h"
#include "CVL_SetoutMethod.h"
#include "CV_SetoutMethodContainer.h"
#include "CV_SetoutModel.h"
#include "CV_SetoutValueItems.h"
#include "CV_RoadConfigModel.h"
#include "CV_RoadStringline.h"
#include "GUI/FormatValue.h"


using namespace RailTest;

namespace
{
using DemoRail::GeneratorPoints;
using DemoRail::SampleS;

// Test base for computing chainages on the demo track. CVL::RailCalculationsC is built without
// arguments and gets just a point, so the line it measures against comes from the state set up
// here: the demo rail data, the layer "Track" and setout method 101.
class RailCalculationsTest : public RailFixture
{
protected:
    void SetUp() override
    {
        // The base fixture comes first. A failing ASSERT below leaves this function at once, and
        // GoogleTest then skips the test body, so no test runs on a half-built track.
        RailFixture::SetUp();
        UseDemoRail();
        ASSERT_TRUE(LoadLayer("Track"));
        ASSERT_TRUE(Config()->GetSetoutMethodContainer()->SetActiveSetoutMethod(101));
    }
    void TearDown() override
    {
        // Undoes SetUp in reverse: the method is switched while the base fixture still stands.
        Config()->GetSetoutMethodContainer()->SetActiveSetoutMethod(0);
        RailFixture::TearDown();
    }
};

TEST_F(RailCalculationsTest, PointsOnTheChainageCentrelineGetItsChainages)
{
    const std::vector<SampleS> vecSamples = GeneratorPoints();
    // Counts the samples that were really compared. Without it a generator that gave no CH points
    // would let the loop pass without checking a thing.
    size_t nChecked = 0;
    for (const SampleS& oSample : vecSamples)
    {
        if (oSample.strLine != "CH")
        {
            continue;
        }
        KRT::ChainageC oChainage;
        // 0 means a chainage was found. ASSERT stops at the first failure, as oChainage would then
        // hold no result worth comparing; the station is streamed to name the sample.
        ASSERT_EQ(CVL::RailCalculationsC().ComputeChainage(oSample.oPoint, oChainage), 0) << oSample.dStation;
        EXPECT_NEAR(oChainage.GetDbl(), oSample.dStation, 1e-4) << oSample.dStation;
        ++nChecked;
    }
    EXPECT_GT(nChecked, 40u);
}

// On the first straight TC runs 3 m right of CH from the same normal on: the chainage of a
// point of TC is 1000 m on from its own.
TEST_F(RailCalculationsTest, PointsBesideItTakeTheChainageOfTheirFoot)
{
    for (const SampleS& oSample : GeneratorPoints())
    {
        // The upper bound keeps to the stretch where the shift of 1000 m holds: the TC sample at
        // 50 must give 1050, its 3 m offset leaving no trace in the result. Station 0 is left out,
        // as its foot is the very start of CH.
        if (oSample.strLine == "TC" && oSample.dStation > 0.0 && oSample.dStation <= 100.0)
        {
            KRT::ChainageC oChainage;
            ASSERT_EQ(CVL::RailCalculationsC().ComputeChainage(oSample.oPoint, oChainage), 0) << oSample.dStation;
            EXPECT_NEAR(oChainage.GetDbl(), 1000.0 + oSample.dStation, 1e-4) << oSample.dStation;
        }
    }
    // The method writes it into the model as the actual chainage.
    CV::SetoutModelC* poModel = Container()->GetActiveSetoutModel();
    for (const SampleS& oSample : GeneratorPoints())
    {
        // The station is matched by exact equality, so the generator has to give 1050.0 itself.
        // Otherwise the method is not called and the check below reads whatever the model held
        // before.
        if (oSample.strLine == "CH" && oSample.dStation == 1050.0)
        {
            Container()->GetActiveSetoutMethod()->RefineCentrelineValues(oSample.oPoint, *poModel);
        }
    }
    EXPECT_NEAR(poModel->GetChainage(CV::MVI_ActSta).GetDbl(), 1050.0, 1e-4);
}

TEST_F(RailCalculationsTest, APointBeforeTheStartIsOffTheLine)
{
    // Relies on the generator's order: its first sample has to be the start of the line, from
    // which the test point is moved back by 20 m and 10 m.
    const GMP::Point3DC oStart = GeneratorPoints()[0].oPoint;
    // Preset to a value the calculation would not give, so that the last check shows the output is
    // left untouched when 151 is returned.
    KRT::ChainageC oChainage(5.0);
    EXPECT_EQ(CVL::RailCalculationsC().ComputeChainage(GMP::Point3DC(oStart.GetX() - 20.0, oStart.GetY() - 10.0, 0.0),
                                                       oChainage),
              151);
    EXPECT_DOUBLE_EQ(oChainage.GetDbl(), 5.0);
}
} // namespace

// Stepping the defined chainage over the grid and the tangent points of the track.
namespace
{
using RM = CV::RoadConfigModelC;

// Adds to the track what stepping depends on: the two tangent point settings, the start of the
// grid and an answer to the question box. The settings found at SetUp are kept in members and put
// back by TearDown, so a test may change them freely.
class RailSteppingTest : public RailCalculationsTest
{
protected:
    void SetUp() override
    {
        RailCalculationsTest::SetUp();
        ConfigModel()->GetItemVal(RM::MI_bShowTangetPoint, m_bShowTangents);
        ConfigModel()->GetItemVal(RM::MI_nTangetsType, m_nTangentKinds);
    }
    void TearDown() override
    {
        ConfigModel()->SetItemVal(RM::MI_bShowTangetPoint, m_bShowTangents);
        ConfigModel()->SetItemVal(RM::MI_nTangetsType, m_nTangentKinds);
        RailCalculationsTest::TearDown();
    }

    static void AskFor(bool bShow, short nKinds)
    {
        // The kinds combine as bits, as the cases below show: 1 asks for horizontal tangent
        // points, 2 for vertical ones, 3 for both. They have no effect while bShow is false.
        ConfigModel()->SetItemVal(RM::MI_bShowTangetPoint, bShow);
        ConfigModel()->SetItemVal(RM::MI_nTangetsType, nKinds);
    }
    static void SetGridStart(double dStart)
    {
        // Steps end on this start plus whole increments, not on the current chainage plus one
        // increment. To get a plain full step, a test sets the start to the chainage it begins
        // from.
        Container()->GetActiveSetoutModel()->SetChainage(CV::MVI_DefStaSav, KRT::ChainageC(dStart));
    }
    // Each box is answered with this key (0 F1: pass, 5 F6: stop).
    void AnswerWith(unsigned short unKey)
    {
        // The handler stores through this, so it must not be called once the fixture is gone. It
        // records each box before answering; a further call to AnswerWith sets the key for the
        // boxes that follow.
        GUI::AppManagerC::Instance().SetModalAnswer([this, unKey](const GUI::MessageDialogC& oBox) {
            m_vecBoxes.push_back({oBox.GetMessageNumber(), oBox.GetText().ToUtf8()});
            EXPECT_EQ(oBox.GetMessageKind(), 3);
            EXPECT_EQ(oBox.GetButtons(), 12);
            return std::optional<GUI::KeyC>(GUI::KeyC::Function(unKey));
        });
    }
    // The chainage on the chainage centreline of the selected layer's track at a distance.
    static double ChainageOfTrackAt(double dDistance)
    {
        // Goes from a distance along the track to a point, and from the point to its foot on the
        // chainage centreline. The selected layer must be a CV::RoadLayerC, as the result of the
        // cast is used unchecked.
        GMP::RefCountPtrC<KRT::LayerC> spLayer;
        TaskModel()->GetSelectedLayer(spLayer);
        GMP::RefCountPtrC<KRT::StringlineC> spTrack;
        dynamic_cast<CV::RoadLayerC*>(spLayer.Get())->GetCentrelineStringline(spTrack);
        GMP::RefCountPtrC<KRT::Compute3DResultC> spResult;
        // EXPECT and not ASSERT: GoogleTest's fatal assertions return without a value, so they do
        // not compile in a function that returns double.
        EXPECT_TRUE(spTrack->ComputeAtDistance(dDistance, 0.0, 0.0, spResult));
        KRT::ChainageC oChainage;
        EXPECT_EQ(CVL::RailCalculationsC().ComputeChainage(spResult->GetPoint(), oChainage), 0);
        return oChainage.GetDbl();
    }

    bool m_bShowTangents = false;
    short m_nTangentKinds = 0;
};

TEST_F(RailSteppingTest, StepsOverTheGridWithoutTangentPoints)
{
    // CH runs from 1000 for the length of its own line.
    GMP::RefCountPtrC<KRT::LayerC> spLayer;
    TaskModel()->GetSelectedLayer(spLayer);
    const double dEnd = 1000.0 + dynamic_cast<CV::RoadLayerC*>(spLayer.Get())->GetCentreline()->GetLength();
    struct CaseS
    {
        const char* pszCase;
        bool bShow;
        double dChainage;
        double dIncrement;
        double dGridStart;
        bool bResult;
        double dExpected;
    };
    // With the grid at 1000 and an increment of 10, 1012.5 goes on to 1020 and not to 1022.5, and
    // back to 1010. From 1018 with the grid at 1025 the step ends on 1025, not 1028. A zero
    // increment succeeds without moving. Within 0.00005 m of an end, a step towards that end fails
    // and leaves the chainage as it was.
    const CaseS aCases[] = {
        {"zero increment", true, 1012.5, 0.0, 1000.0, true, 1012.5},
        {"forward onto the grid", false, 1012.5, 10.0, 1000.0, true, 1020.0},
        {"backward onto the grid", false, 1012.5, -10.0, 1000.0, true, 1010.0},
        {"tangent points off across the clothoid", false, 1135.0, 10.0, 1000.0, true, 1140.0},
        {"before the grid start, less than an increment", false, 1018.0, 10.0, 1025.0, true, 1025.0},
        {"at the start backward", false, 1000.00005, -10.0, 1000.0, false, 1000.00005},
        {"at the end forward", false, dEnd - 0.00005, 10.0, 1000.0, false, dEnd - 0.00005},
    };
    for (const CaseS& oCase : aCases)
    {
        // The kinds stay at 3 throughout, so in the cases with bShow false it is the switch alone
        // that keeps the question away.
        AskFor(oCase.bShow, 3);
        SetGridStart(oCase.dGridStart);
        KRT::ChainageC oChainage(oCase.dChainage);
        // The chainage is both input and output; the return value tells whether a step was
        // possible.
        EXPECT_EQ(CVL::RailCalculationsC().ComputeNextChainage(oChainage, KRT::ValueC(oCase.dIncrement)), oCase.bResult)
            << oCase.pszCase;
        EXPECT_NEAR(oChainage.GetDbl(), oCase.dExpected, 1e-6) << oCase.pszCase;
    }
    EXPECT_TRUE(m_vecBoxes.empty());
    EXPECT_TRUE(Assertions().empty());
}

// The clothoid meets the arc at 140 m along the track; the question names the stop's
// chainage on CH, which CH's own chainages give.
TEST_F(RailSteppingTest, TheClothoidArcTangentPointIsOfferedEitherWay)
{
    AskFor(true, 1);
    // The expected stop lies 0.00001 m short of the tangent point as seen in the direction of
    // travel: at 139.99999 m going forward, at 140.00001 m going backward. Both are converted to
    // CH, since its chainage is not the track's own distance.
    const double dBefore = ChainageOfTrackAt(140.0 - 1e-5);
    const double dAfter = ChainageOfTrackAt(140.0 + 1e-5);
    struct CaseS
    {
        const char* pszCase;
        double dChainage;
        double dIncrement;
        unsigned short unKey;
        double dExpected;
    };
    // A stop ends at the tangent point, a pass completes the step: from 4 m before it, an
    // increment of 10 ends 6 m beyond, and the same holds backward with the signs turned.
    const CaseS aCases[] = {
        {"forward, stopped", dBefore - 4.0, 10.0, 5, dBefore},
        {"forward, passed", dBefore - 4.0, 10.0, 0, dBefore + 6.0},
        {"backward, stopped", dAfter + 4.0, -10.0, 5, dAfter},
        {"backward, passed", dAfter + 4.0, -10.0, 0, dAfter - 6.0},
    };
    for (const CaseS& oCase : aCases)
    {
        // The boxes pile up in the fixture; cleared here, the count of one below belongs to this
        // case alone.
        m_vecBoxes.clear();
        AnswerWith(oCase.unKey);
        SetGridStart(oCase.dChainage);
        KRT::ChainageC oChainage(oCase.dChainage);
        EXPECT_TRUE(CVL::RailCalculationsC().ComputeNextChainage(oChainage, KRT::ValueC(oCase.dIncrement))) << oCase.pszCase;
        EXPECT_NEAR(oChainage.GetDbl(), oCase.dExpected, 1e-6) << oCase.pszCase;
        // Has to be fatal, as the lines after it index the first box.
        ASSERT_EQ(m_vecBoxes.size(), 1u) << oCase.pszCase;
        EXPECT_EQ(m_vecBoxes[0].lNumber, 6609) << oCase.pszCase;
        const std::string strStop = GUI::FormatChainage(oCase.dIncrement > 0.0 ? dBefore : dAfter, 0).ToUtf8();
        EXPECT_EQ(m_vecBoxes[0].strText, "Horizontal tangent point at " + strStop + ". Stop there?") << oCase.pszCase;
    }
    EXPECT_TRUE(Assertions().empty());
}

// A track of its own: a bend at 50 m, the grade changing 0.00005 m later and again at 70 m.
class RailSteppingOwnTrackTest : public RailSteppingTest
{
protected:
    void SetUp() override
    {
        RailSteppingTest::SetUp();
        // The second line runs 30 m by 40 m and so is 50 m long, which makes the plan 100 m, as
        // long as the profile. In the vertical elements x is the distance along the track and y
        // the height: the grade goes from +1 % to -1 % to +2 %.
        GMP::RefCountPtrC<CV::RoadStringlineC> spLine(new CV::RoadStringlineC());
        spLine->SetUniqueId(1);
        ASSERT_TRUE(spLine->AddHorizontalElement(GMP::LineC(GMP::Point3DC(0.0, 0.0), GMP::Point3DC(50.0, 0.0))));
        ASSERT_TRUE(spLine->AddHorizontalElement(GMP::LineC(GMP::Point3DC(50.0, 0.0), GMP::Point3DC(80.0, 40.0))));
        ASSERT_TRUE(spLine->AddVerticalElement(GMP::LineC(GMP::Point3DC(0.0, 10.0), GMP::Point3DC(50.00005, 10.5))));
        ASSERT_TRUE(spLine->AddVerticalElement(GMP::LineC(GMP::Point3DC(50.00005, 10.5), GMP::Point3DC(70.0, 10.3))));
        ASSERT_TRUE(spLine->AddVerticalElement(GMP::LineC(GMP::Point3DC(70.0, 10.3), GMP::Point3DC(100.0, 10.9))));
        GMP::RefCountPtrC<CVL::RailLayerC> spLayer(new CVL::RailLayerC());
        spLayer->AddStringline(GMP::RefCountPtrC<KRT::StringlineC>(spLine.Get()));
        // The id must equal the one given to the stringline above, or the layer's centreline would
        // not refer to it.
        spLayer->SetCentrelineId(1);
        spLayer->SetCentreline(CV::ElementIdentityC(1, CV::ElementIdentityC::SD_RoadJob));
        TaskModel()->GetData()->m_oLayerCollection.AddItem(GMP::RefCountPtrC<KRT::LayerC>(spLayer.Get()));
        // The new layer was added last, so its index is the count less one.
        ASSERT_TRUE(TaskModel()->SetSelectedLayer(static_cast<int>(TaskModel()->GetLayerCount() - 1)));
    }
};

TEST_F(RailSteppingOwnTrackTest, CoincidentTangentPointsAreOfferedOnce)
{
    struct CaseS
    {
        const char* pszCase;
        short nKinds;
        double dChainage;
        double dIncrement;
        unsigned short unKey;
        double dExpected;
        std::vector<std::string> vecTexts;
    };
    const std::string strBoth = "Horizontal and vertical tangent point at " + GUI::FormatChainage(50.0 - 1e-5, 0).ToUtf8();
    const std::string strVertical = "Vertical tangent point at " + GUI::FormatChainage(70.0 - 1e-5, 0).ToUtf8();
    // From 40 by 20 the target is 60, and the bend at 50 and the grade change at 50.00005 give one
    // question, with the stop at 49.99999. From 40 by 40, passing there leads to a second question
    // at 70 and then to 80. From 55 the next grid point is also 80: the profile stops it at
    // 69.99999, while the plan has no bend left, so no box comes up and the stop key goes unused.
    const CaseS aCases[] = {
        {"both kinds, stopped", 3, 40.0, 20.0, 5, 50.0 - 1e-5, {strBoth + ". Stop there?"}},
        {"both kinds, passed on to the next", 3, 40.0, 40.0, 0, 80.0, {strBoth + ". Stop there?", strVertical + ". Stop there?"}},
        {"the profile only", 2, 55.0, 40.0, 5, 70.0 - 1e-5, {strVertical + ". Stop there?"}},
        {"the plan only: no bend ahead", 1, 55.0, 40.0, 5, 80.0, {}},
    };
    for (const CaseS& oCase : aCases)
    {
        m_vecBoxes.clear();
        AskFor(true, oCase.nKinds);
        AnswerWith(oCase.unKey);
        SetGridStart(0.0);
        KRT::ChainageC oChainage(oCase.dChainage);
        EXPECT_TRUE(CVL::RailCalculationsC().ComputeNextChainage(oChainage, KRT::ValueC(oCase.dIncrement))) << oCase.pszCase;
        EXPECT_NEAR(oChainage.GetDbl(), oCase.dExpected, 1e-6) << oCase.pszCase;
        std::vector<std::string> vecTexts;
        for (const BoxS& oBox : m_vecBoxes)
        {
            vecTexts.push_back(oBox.strText);
        }
        // Comparing the whole list checks number, order and wording of the questions at once.
        EXPECT_EQ(vecTexts, oCase.vecTexts) << oCase.pszCase;
    }
    EXPECT_TRUE(Assertions().empty());
}
} // namespace
