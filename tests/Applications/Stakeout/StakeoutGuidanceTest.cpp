// The guidance of the stake-out controller: the approach beep, limits, the nearest
// unstaked point, terrain heights, azimuths and plan distances.
#include "ABL/ReportDbError.h"
#include "ABL/CurrentDtm.h"
#include "ABL/GridConverterC.h"
#include "Common/TextDatabaseC.h"
#include "GUI/AppC.h"
#include "KRT/RoadJobLayout.h"
#include "KRT/TerrainModelBlocksC.h"
#include "ODM/DbFeatureC.h"
#include "ODM/DbTransactionC.h"
#include "STO_StakeoutControllerData.h"
#include "GUI/InfoMessage.h"
#include "StakeoutControllerFixture.h"

#include <sqlite3.h>

#include <cmath>
#include <numbers>

namespace
{
using StakeoutTest::PositionC;
using StakeoutTest::StakeoutControllerTest;
using STO::DeltaValueC;
using STO::NO;
using STO::YES;

// Feeds the stake-out controller chosen differences and positions and checks the guidance it
// derives. The beep and limit tests write differences into the model, while the searches, azimuths
// and distances take positions directly. Results are read from return values and output arguments,
// from the controller's data, and from the sound and info message held by the GUI, so tests that
// look at a message clear it or run the search that sets it first.
class StakeoutGuidanceTest : public StakeoutControllerTest
{
protected:
    // With a valid east part of zero the plan distance is simply the size of dDistance. An invalid
    // east part would leave no plan difference at all, so it has to be set as well.
    void SetPlanDifference(double dDistance)
    {
        m_poModel->SetDeltaNorth(DeltaValueC(true, dDistance));
        m_poModel->SetDeltaEast(DeltaValueC(true, 0.0));
    }
    // Dimension 2 is a position with a plan and no height; the 0.0 in the height's place carries
    // no meaning.
    static PositionC Grid(double dEast, double dNorth)
    {
        return PositionC(dEast, dNorth, 0.0, 2, PositionC::CK_Grid);
    }
};

// The level is the share of the way from the beep distance to the tolerance already covered, in
// percent. With a beep distance of 0.50, a tolerance of 0.02 and 0.26 left it is (0.50 - 0.26) /
// (0.50 - 0.02) = 50. Within the tolerance it is 100, and beyond the beep distance there is no
// beep.
TEST_F(StakeoutGuidanceTest, TheBeepLevelRisesAsTheDistanceLeftShrinksToTheTolerance)
{
    struct CaseS
    {
        // 0 measures the height difference, 1 the plan distance and 2 the spatial distance; 7
        // stands for a type the controller doesn't know, which gives no beep.
        long lType;
        // A check that is off makes its tolerance 0 instead of silencing the beep: 0.25 left of
        // 0.50 then gives exactly level 50.
        long lPosCheck;
        long lHtCheck;
        double dBeepDistance;
        // An empty value makes the difference invalid, which is not the same as a valid zero: type
        // 2 with no plan difference gives no beep, with a plan difference of 0.0 it does.
        std::optional<double> odPlan;
        std::optional<double> odHeight;
        bool bBeep;
        short nLevel;
    };
    // Limits of 2 cm in plan and 3 cm in height.
    const CaseS aCases[] = {
        {1, YES, NO, 0.50, 0.01, {}, true, 100},
        {1, YES, NO, 0.50, 0.26, {}, true, 50},
        {1, YES, NO, 0.50, 0.52, {}, false, 0},
        {1, YES, NO, 0.50, {}, {}, false, 0},
        // A beep distance inside the tolerance: level 100 only while within it.
        {1, YES, NO, 0.01, 0.015, {}, true, 100},
        {1, YES, NO, 0.01, 0.025, {}, false, 0},
        {0, NO, YES, 0.53, {}, -0.28, true, 50},
        {0, NO, NO, 0.50, {}, 0.25, true, 50},
        // 3D with the position check off: that check's 0 wins, the height limit is unused.
        {2, NO, YES, 0.50, 0.0, 0.25, true, 50},
        // 3D straight up: the height limit is the tolerance.
        {2, YES, YES, 0.53, 0.0, 0.28, true, 50},
        {2, YES, YES, 0.50, {}, 0.25, false, 0},
        {7, YES, YES, 0.50, 0.1, 0.1, false, 0},
    };
    m_oConfig->SetPosLimit(0.02);
    m_oConfig->SetHtLimit(0.03);
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(testing::Message() << "type " << oCase.lType << " beep distance " << oCase.dBeepDistance);
        m_oConfig->SetBeepDistType(oCase.lType);
        m_oConfig->SetPosCheck(oCase.lPosCheck);
        m_oConfig->SetHtCheck(oCase.lHtCheck);
        m_oConfig->SetBeepDist(oCase.dBeepDistance);
        m_poModel->SetDeltaNorth(DeltaValueC(oCase.odPlan.has_value(), oCase.odPlan.value_or(0.0)));
        m_poModel->SetDeltaEast(DeltaValueC(oCase.odPlan.has_value(), 0.0));
        m_poModel->SetDeltaHeight(DeltaValueC(oCase.odHeight.has_value(), oCase.odHeight.value_or(0.0)));
        // No case expects -5, so the zeros of the refused cases show that the level is written
        // even when the answer is false.
        short nLevel = -5;
        EXPECT_EQ(oCase.bBeep, m_poController->GetBeepLevel(nLevel));
        EXPECT_EQ(oCase.nLevel, nLevel);
    }
}

// The expected intervals lie on a straight line from 1000 ms at level 0, 60 ms shorter for every 7
// levels and cut to whole milliseconds: level 42 gives 1000 - 360 = 640. Level 100 is no faster
// rhythm but silence.
TEST_F(StakeoutGuidanceTest, TheRhythmIsRetunedOnlyForALargerChangeAndStopsOnceWithinTheTolerance)
{
    Start();
    GUI::ClearInfoMessage();
    struct StepS
    {
        bool bOn;
        short nLevel;
        short nInterval;
        bool bReachedShown;
    };
    // The steps depend on their order, since the controller compares each level with the rhythm
    // already running. Level 42 is 17 ms away from the 657 ms still playing and retunes it, though
    // it is just 8 ms from the skipped 648. The message appears when 100 follows a running beep,
    // not when 100 is repeated or comes first.
    const StepS aSteps[] = {
        // Starting inside the tolerance shows nothing.
        {true, 100, 0, false},
        {true, 0, 1000, false},
        {true, 40, 657, false},
        // 648 differs by 9 ms: the 657 ms rhythm goes on.
        {true, 41, 657, false},
        {true, 42, 640, false},
        {true, 99, 151, false},
        {true, 100, 0, true},
        {true, 100, 0, false},
        {true, 50, 571, false},
        {false, 0, 0, false},
    };
    for (const StepS& oStep : aSteps)
    {
        SCOPED_TRACE(oStep.nLevel);
        // Cleared in each step, so that a message left by the step before can't count for this
        // one.
        GUI::ClearInfoMessage();
        m_poController->PlayBeep(oStep.bOn, oStep.nLevel);
        // Despite its name the field holds the interval playing, not the level, and -1 while it is
        // silent.
        EXPECT_EQ(oStep.nInterval == 0 ? -1 : oStep.nInterval, m_poController->GetData()->nBeepLevel);
        EXPECT_EQ(oStep.nInterval == 0 ? std::string() : std::string("Reverse_Beep"), GUI::AppC::GetSoundName());
        // The interval is compared just while a sound plays; in silence the empty sound name above
        // is the whole answer.
        if (oStep.nInterval != 0)
        {
            EXPECT_EQ(oStep.nInterval, GUI::AppC::GetSoundInterval());
        }
        EXPECT_EQ(oStep.bReachedShown, GUI::GetInfoMessage() == StringC(10005, 184));
    }
}

TEST_F(StakeoutGuidanceTest, EachPositionTunesTheBeepWhileItIsOnAndSwitchingItOffStopsIt)
{
    m_oConfig->SetBeep(YES);
    m_oConfig->SetBeepDistType(1);
    // With the position check off the tolerance is 0, so a beep distance of 1.0 makes the levels
    // easy to follow: 0.5 left is level 50 and 571 ms, 0.1 left is level 90 and 228 ms.
    m_oConfig->SetPosCheck(NO);
    m_oConfig->SetBeepDist(1.0);
    Start();
    m_poController->AttachPositionObserver();
    SetPlanDifference(0.5);
    FeedPosition(PositionC::CK_Grid);
    EXPECT_EQ(571, GUI::AppC::GetSoundInterval());
    // A throttled position still tunes the beep.
    SetPlanDifference(0.1);
    FeedPosition(PositionC::CK_Grid);
    EXPECT_EQ(228, GUI::AppC::GetSoundInterval());
    m_oConfig->SetBeep(NO);
    // No position is fed between the setting and this check, so the change of the setting itself
    // has to stop the sound.
    EXPECT_TRUE(GUI::AppC::GetSoundName().empty());
    SetPlanDifference(0.5);
    FeedPosition(PositionC::CK_Grid);
    // A position that would beep at level 50 must not start the sound again while the setting is
    // off.
    EXPECT_TRUE(GUI::AppC::GetSoundName().empty());
    m_oConfig->SetBeep(YES);
    FeedPosition(PositionC::CK_Grid);
    // Switching on takes effect by the next position, with the difference still in the model.
    EXPECT_EQ(571, GUI::AppC::GetSoundInterval());
    m_poController->OnControllerDeactivated(0);
    // The beep is still on in the settings here; leaving the controller has to end the sound
    // regardless, or it would go on without any guidance.
    EXPECT_TRUE(GUI::AppC::GetSoundName().empty());
}

// The dimension picks the checks: 0 none, 1 the height, 2 the plan, 3 both. A difference equal to
// its limit is not exceeded, as the last case shows with 0.05 for both.
TEST_F(StakeoutGuidanceTest, LimitsAreCheckedByTheDesignPositionsDimension)
{
    struct CaseS
    {
        short nDimension;
        double dHeight;
        long lDtmUse;
        double dPlan;
        double dHeightDiff;
        bool bExceeded;
    };
    m_oConfig->SetPosCheck(YES);
    m_oConfig->SetPosLimit(0.05);
    m_oConfig->SetHtCheck(YES);
    m_oConfig->SetHtLimit(0.05);
    // A design position can be of dimension 3 and still lack its height. Its height difference is
    // then passed over, while the plan limit goes on applying.
    const double dNoHeight = GMP::UNDEFINED_DOUBLE;
    // A DTM use of 1 takes the plan check away for dimensions 2 and 3: the same 0.06 that exceeds
    // the limit with 0 passes with 1.
    const CaseS aCases[] = {
        {0, 1.0, 0, 1.0, 1.0, false},       {1, 1.0, 0, 1.0, 0.05, false},     {1, 1.0, 0, 0.0, 0.06, true},
        {2, 1.0, 0, 0.06, 0.0, true},       {2, 1.0, 1, 0.06, 0.0, false},     {3, 1.0, 0, 0.0, 0.06, true},
        {3, dNoHeight, 0, 0.0, 0.06, false}, {3, dNoHeight, 0, 0.06, 0.0, true}, {3, 1.0, 1, 0.06, 0.0, false},
        {3, 1.0, 0, 0.05, 0.05, false},
    };
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(testing::Message() << "dimension " << oCase.nDimension << " DTM use " << oCase.lDtmUse);
        m_oConfig->SetDtmUse(oCase.lDtmUse);
        m_poModel->SetDesignPos(PositionC(1.0, 1.0, oCase.dHeight, oCase.nDimension, PositionC::CK_Grid));
        SetPlanDifference(oCase.dPlan);
        m_poModel->SetDeltaHeight(DeltaValueC(true, oCase.dHeightDiff));
        EXPECT_EQ(oCase.bExceeded, m_poController->CheckLimits());
    }
}

// The third argument switches the filter on and the fourth chooses the answer's form, the point's
// name or its unique id. The points lie on one line east of the origin, so their east values are
// their distances from the first search position.
TEST_F(StakeoutGuidanceTest, TheNearestPointPassesOverStakedAndExcludedPointsWithTheFilter)
{
    StorePoint(*m_poDesign, L"STAKED", 1.0, 0.0);
    StorePoint(*m_poDesign, L"CLASS30", 1.5, 0.0);
    StorePoint(*m_poDesign, L"NEXT", 2.0, 0.0);
    StorePoint(*m_poDesign, L"FAR", 9.0, 0.0);
    ODM::DbPointS oPoint;
    const auto vStaked = m_poDesign->FindPoints(ODM::DbPointFilterS{StringC(L"STAKED")});
    // 0x08 is the flag by which the search knows a staked point.
    m_poDesign->SetPointFlags(vStaked.front(), 0x08);
    const auto vClass = m_poDesign->FindPoints(ODM::DbPointFilterS{StringC(L"CLASS30")});
    m_poDesign->LoadPoint(vClass.front(), oPoint);
    // Point class 30 is passed over by the filter even though the point is not staked; at 1.5 it
    // would otherwise win over NEXT at 2.0.
    oPoint.m_nPointClass = 30;
    m_poDesign->UpdatePoint(vClass.front(), oPoint);
    Start();
    StringC strId;
    // Without the filter the staked point at 1.0 is a valid answer.
    EXPECT_TRUE(m_poController->FindNearestPoint(Grid(0.0, 0.0), false, false, strId));
    EXPECT_EQ(StringC(L"STAKED"), strId);
    EXPECT_TRUE(m_poController->FindNearestPoint(Grid(0.0, 0.0), true, false, strId));
    EXPECT_EQ(StringC(L"NEXT"), strId);
    m_poDesign->LoadPoint(m_poDesign->FindPoint(StringC(L"NEXT")), oPoint);
    EXPECT_TRUE(m_poController->FindNearestPoint(Grid(0.0, 0.0), true, true, strId));
    // The unique id comes back as decimal text in the same string argument that otherwise takes
    // the name.
    EXPECT_EQ(StringC::Format(L"%d", static_cast<int>(oPoint.m_ulUniqueId)), strId);
    EXPECT_TRUE(m_poController->FindNearestPoint(Grid(8.0, 0.0), true, false, strId));
    EXPECT_EQ(StringC(L"FAR"), strId);
    EXPECT_FALSE(m_poController->GetData()->bNearestSearchAborted);
    // Many staked points around the position: the search reaches past all of them.
    for (int i = 0; i < 100; ++i)
    {
        const std::wstring strStaked = L"K" + std::to_wstring(i);
        StorePoint(*m_poDesign, strStaked.c_str(), 50.0 + i * 0.01, 50.0);
        m_poDesign->SetPointFlags(m_poDesign->FindPoint(StringC(strStaked)), 0x08);
    }
    EXPECT_TRUE(m_poController->FindNearestPoint(Grid(50.0, 50.0), true, false, strId));
    // From (50, 50) FAR at (9, 0) is about 64.7 away and NEXT at (2, 0) about 69.3.
    EXPECT_EQ(StringC(L"FAR"), strId);
    // With every point staked there is none.
    m_poDesign->SetPointFlags(m_poDesign->FindPoint(StringC(L"FAR")), 0x08);
    m_poDesign->SetPointFlags(m_poDesign->FindPoint(StringC(L"NEXT")), 0x08);
    EXPECT_FALSE(m_poController->FindNearestPoint(Grid(50.0, 50.0), true, false, strId));
}

// Another host on the design job stakes the nearest point and stores one nearer still: the
// next search knows both.
TEST_F(StakeoutGuidanceTest, TheNearestPointFollowsWhatAnotherHostStakesAndStores)
{
    StorePoint(*m_poDesign, L"P1", 1.0, 0.0);
    StorePoint(*m_poDesign, L"P2", 3.0, 0.0);
    Start();
    StringC strId;
    EXPECT_TRUE(m_poController->FindNearestPoint(Grid(0.0, 0.0), true, false, strId));
    EXPECT_EQ(StringC(L"P1"), strId);
    sqlite3* poSql = nullptr;
    ASSERT_EQ(SQLITE_OK, sqlite3_open(m_poDesign->GetJobPath().c_str(), &poSql));
    // The 8 is the staked flag, the same bit that other tests set as 0x08; OR leaves the point's
    // other flags as they are.
    EXPECT_EQ(SQLITE_OK, sqlite3_exec(poSql, "UPDATE points SET flags = flags | 8 WHERE name = 'P1'", nullptr, nullptr,
                                      nullptr));
    EXPECT_TRUE(m_poController->FindNearestPoint(Grid(0.0, 0.0), true, false, strId));
    EXPECT_EQ(StringC(L"P2"), strId);
    // P0 lies at 2.0, between the staked P1 and P2 at 3.0. Flags and point class are 0, so the
    // filter lets it through.
    EXPECT_EQ(SQLITE_OK, sqlite3_exec(poSql,
                                      "INSERT INTO points(name, east, north, height, dimension, coord_kind, datum_kind,"
                                      " height_kind, flags, point_class, created, modified, code, annotation)"
                                      " VALUES('P0', 2.0, 0.0, 0, 2, 0, 0, 0, 0, 0, 1, 1, '', '')",
                                      nullptr, nullptr, nullptr));
    sqlite3_close(poSql);
    EXPECT_TRUE(m_poController->FindNearestPoint(Grid(0.0, 0.0), true, false, strId));
    EXPECT_EQ(StringC(L"P0"), strId);
}

// A measured WGS84 position, of either datum, finds the design point nearest to its place
// in the measurement job's grid.
TEST_F(StakeoutGuidanceTest, AWgs84PositionFindsThePointNearestToItsGridPlace)
{
    // The coordinate system belongs to the measurement job, while the points searched are in the
    // design job.
    m_poMeas->GetJob().SetCoordSystem(ODM::DbJobC::CS_Named, StringC(L"UTM 32"), "EPSG:32632");
    // Longitude and latitude are in radians: about 8.6 and 49.8 degrees, inside UTM zone 32.
    PositionC oMeasured(0.15, 0.87, 300.0, 3, PositionC::CK_Geodetic);
    // Convert() changes the position it is given, so the geodetic one is kept apart for the
    // search.
    PositionC oGrid = oMeasured;
    ABL::GridConverterC oConverter;
    ASSERT_TRUE(oConverter.Convert(oGrid));
    // The two points lie on either side, 2 m west and 1 m east, so a wrong shift in the grid place
    // of more than half a metre westward would change the answer.
    StorePoint(*m_poDesign, L"WEST", oGrid.GetEast() - 2.0, oGrid.GetNorth());
    StorePoint(*m_poDesign, L"EAST", oGrid.GetEast() + 1.0, oGrid.GetNorth());
    Start();
    for (const short nDatum : {PositionC::GD_Global, PositionC::GD_Local})
    {
        oMeasured.SetGeodeticDatum(nDatum);
        StringC strId;
        EXPECT_TRUE(m_poController->FindNearestPoint(oMeasured, true, false, strId)) << nDatum;
        EXPECT_EQ(StringC(L"EAST"), strId) << nDatum;
    }
}

// Three different obstacles give the same outcome: false, with the caller's id left as it was. The
// failed database read alone brings a report and a message; a position that can't be searched for
// is refused silently.
TEST_F(StakeoutGuidanceTest, NoNearestPointWithoutAPlanPositionAConvertibleOneOrAReadableJob)
{
    StorePoint(*m_poDesign, L"P1", 1.0, 0.0);
    Start();
    StringC strId(L"untouched");
    // Dimension 1 is a height without a plan, so there is no place to measure distances from.
    EXPECT_FALSE(m_poController->FindNearestPoint(PositionC(0.0, 0.0, 5.0, 1, PositionC::CK_Grid), true, false, strId));
    // A position the converter cannot bring into the grid is no search: an answer, no
    // exception out of a position update.
    EXPECT_FALSE(m_poController->FindNearestPoint(PositionC(8.5, 47.2, 500.0, 3, PositionC::CK_Geodetic), true,
                                                  false, strId));
    // Counted before the fault, because the check is for one more report and not for a total.
    const unsigned long ulReports = ABL::GetDbErrorReportCount();
    ODM::DbFaultC::FailAt("LoadPointPositions");
    EXPECT_FALSE(m_poController->FindNearestPoint(Grid(0.0, 0.0), true, false, strId));
    EXPECT_EQ(ulReports + 1, ABL::GetDbErrorReportCount());
    EXPECT_EQ(std::vector<long>{10005015}, m_vlMessages) << "the search's own report";
    EXPECT_EQ(StringC(L"untouched"), strId);
    // The search tells the surveyor it is under way.
    EXPECT_EQ(StringC(10005, 79), GUI::GetInfoMessage());
}

// The search's text is that of the texts loaded now: another language loaded after a search
// shows with the next one.
TEST_F(StakeoutGuidanceTest, TheSearchShowsItsTextInTheLanguageLoadedNow)
{
    StorePoint(*m_poDesign, L"P1", 1.0, 0.0);
    Start();
    StringC strId;
    ASSERT_TRUE(m_poController->FindNearestPoint(Grid(0.0, 0.0), true, false, strId));
    const StringC strSaved = GUI::GetInfoMessage();
    EXPECT_EQ(StringC(L"Searching the nearest point ..."), strSaved);
    // Replaces the loaded text under the same key that the search uses. A search that had kept its
    // text from the first call would still show the English one.
    TextDatabaseC::Instance().Add(10005, 79, L"Suche den n\u00e4chsten Punkt ...");
    ASSERT_TRUE(m_poController->FindNearestPoint(Grid(0.0, 0.0), true, false, strId));
    EXPECT_EQ(StringC(L"Suche den n\u00e4chsten Punkt ..."), GUI::GetInfoMessage());
    // The text database is shared by the whole test program, so the saved text goes back in; the
    // last search also shows that a second change is followed.
    TextDatabaseC::Instance().Add(10005, 79, strSaved.Std());
    ASSERT_TRUE(m_poController->FindNearestPoint(Grid(0.0, 0.0), true, false, strId));
    EXPECT_EQ(strSaved, GUI::GetInfoMessage());
}

// The angle runs from the second position to the first, in radians from 0 up to but not including
// a full circle. For a place 3 west and 3 north a plain arc tangent of east over north gives
// -pi/4, which has to come out as 7 pi/4.
TEST_F(StakeoutGuidanceTest, AzimuthsRunClockwiseFromGridNorthInEveryQuadrant)
{
    const double dPi = std::numbers::pi;
    struct CaseS
    {
        double dEast;
        double dNorth;
        bool bDefined;
        double dAzimuth;
    };
    // The last two cases have no direction: the positions are the same, or so close that 1e-11
    // counts as the same.
    const CaseS aCases[] = {
        {0.0, 5.0, true, 0.0},          {3.0, 3.0, true, dPi / 4},      {5.0, 0.0, true, dPi / 2},
        {3.0, -3.0, true, 3 * dPi / 4}, {0.0, -5.0, true, dPi},         {-3.0, -3.0, true, 5 * dPi / 4},
        {-5.0, 0.0, true, 3 * dPi / 2}, {-3.0, 3.0, true, 7 * dPi / 4}, {0.0, 0.0, false, 0.0},
        {1e-11, -1e-11, false, 0.0},
    };
    Start();
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(testing::Message() << oCase.dEast << " " << oCase.dNorth);
        double dAzimuth = -1.0;
        // The base lies at (100, 200) and not at the origin, so an azimuth taken from the
        // coordinates instead of their differences would fail.
        EXPECT_EQ(oCase.bDefined,
                  m_poController->ComputeAzimuth(Grid(100.0 + oCase.dEast, 200.0 + oCase.dNorth), Grid(100.0, 200.0),
                                                 dAzimuth));
        // Where there is no azimuth, the -1.0 put in before the call must still be there.
        EXPECT_NEAR(oCase.bDefined ? oCase.dAzimuth : -1.0, dAzimuth, 1e-12);
    }
    // A position the grid converter cannot take gives no azimuth.
    double dAzimuth = -1.0;
    PositionC oGeodetic(8.5, 47.2, 500.0, 3, PositionC::CK_Geodetic);
    oGeodetic.SetGeodeticDatum(PositionC::GD_Global);
    EXPECT_FALSE(m_poController->ComputeAzimuth(oGeodetic, Grid(0.0, 0.0), dAzimuth));
    EXPECT_DOUBLE_EQ(-1.0, dAzimuth);
}

// The first pair differs by 3 and 4, hence 5. Local coordinates are refused even though they have
// a plan, and so is a grid position of dimension 1; both leave the output alone.
TEST_F(StakeoutGuidanceTest, PlanDistancesOnlyBetweenGridPositionsWithAPlan)
{
    double dDistance = -1.0;
    EXPECT_TRUE(STO::StakeoutControllerC::ComputePlanDistance(Grid(1.0, 1.0), Grid(4.0, 5.0), dDistance));
    EXPECT_DOUBLE_EQ(5.0, dDistance);
    // Put back because the successful call has overwritten it, and the last check relies on it.
    dDistance = -1.0;
    EXPECT_FALSE(STO::StakeoutControllerC::ComputePlanDistance(PositionC(1.0, 1.0, 0.0, 2, PositionC::CK_Local),
                                                               Grid(4.0, 5.0), dDistance));
    EXPECT_FALSE(STO::StakeoutControllerC::ComputePlanDistance(Grid(1.0, 1.0),
                                                               PositionC(0.0, 0.0, 3.0, 1, PositionC::CK_Grid),
                                                               dDistance));
    EXPECT_DOUBLE_EQ(-1.0, dDistance);
}

TEST_F(StakeoutGuidanceTest, OutsideTheTerrainModelTheHeightIsZeroAndTheReminderStartsOnce)
{
    GMP::RefCountPtrC<GMP::TerrainModelC> spDtm(new GMP::TerrainModelC());
    // The facet covers the places where east and north are not negative and add up to at most 10:
    // (2, 2) and (3, 3) are inside, (20, 20) is outside. It is level, so the height is 7
    // everywhere on it.
    spDtm->AddTriangle(GMP::Triangle3DC(GMP::Point3DC(0, 0, 7), GMP::Point3DC(10, 0, 7), GMP::Point3DC(0, 10, 7)));
    m_poModel->SetDtm(spDtm);
    Start();
    PositionC oInside(2.0, 2.0, 0.0, 3, PositionC::CK_Grid);
    // With false as second argument the position keeps its plan and takes just the height and its
    // kind from the terrain.
    EXPECT_TRUE(m_poController->ApplyDtmHeight(oInside, false));
    EXPECT_DOUBLE_EQ(7.0, oInside.GetHeight());
    EXPECT_EQ(PositionC::HK_Orthometric, oInside.GetHeightKind());
    EXPECT_DOUBLE_EQ(2.0, oInside.GetEast());
    EXPECT_FALSE(m_poController->IsOutsideDtm());
    EXPECT_FALSE(m_poController->GetData()->oReminderTimer.IsRunning());

    PositionC oOutside(20.0, 20.0, 5.0, 3, PositionC::CK_Grid);
    // Outside, the position is emptied instead of left with its old height of 5.0, so a caller
    // that goes on with it has no usable coordinates.
    EXPECT_FALSE(m_poController->ApplyDtmHeight(oOutside, true));
    for (double dValue : {oOutside.GetEast(), oOutside.GetNorth(), oOutside.GetHeight()})
    {
        EXPECT_DOUBLE_EQ(0.0, dValue);
    }
    EXPECT_EQ(PositionC::CK_None, oOutside.GetCoordinateKind());
    EXPECT_TRUE(m_poController->IsOutsideDtm());
    EXPECT_TRUE(m_poController->GetData()->oReminderTimer.IsRunning());
    PositionC oHeightOnly(3.0, 3.0, 0.0, 3, PositionC::CK_Grid);
    // With true just the height is wanted: the plan is set to zero and the kind becomes local.
    // Being inside again also stops the reminder that the outside position started.
    EXPECT_TRUE(m_poController->ApplyDtmHeight(oHeightOnly, true));
    EXPECT_EQ(PositionC::CK_Local, oHeightOnly.GetCoordinateKind());
    EXPECT_DOUBLE_EQ(0.0, oHeightOnly.GetEast());
    EXPECT_DOUBLE_EQ(7.0, oHeightOnly.GetHeight());
    EXPECT_FALSE(m_poController->GetData()->oReminderTimer.IsRunning());
}

class LoadDtmTest : public StakeoutControllerTest
{
protected:
    // A DTM job with one terrain model of a single facet at height 7.
    unsigned long StoreDtm(ODM::DbDatabaseC& oJob)
    {
        GMP::TerrainModelC oModel;
        oModel.AddTriangle(GMP::Triangle3DC(GMP::Point3DC(0, 0, 7), GMP::Point3DC(10, 0, 7), GMP::Point3DC(0, 10, 7)));
        ODM::DbTransactionC oTransaction;
        oTransaction.Begin();
        ODM::DbFeatureC oFeature;
        oFeature.SetName(StringC(L"Ground"));
        oFeature.SetTypeCode(KRT::RoadJobLayout::FEATURE_TYPE_TERRAIN_MODEL);
        const ODM::DbObjectC oRef = oJob.InsertFeature(oFeature);
        KRT::TerrainModelBlocksC::Write(oJob, oRef, oModel);
        oTransaction.Commit();
        return oRef.GetId();
    }
    void TearDown() override
    {
        // The chosen id is global and outlives the test. 0 means none chosen, so later tests start
        // again from the job's first terrain model.
        ABL::SetCurrentDtmObjectId(0);
        StakeoutControllerTest::TearDown();
    }
};

// Without a terrain model chosen the DTM job's first is taken (nothing else chooses one
// before a stake-out); one chosen that the job lacks gives none.
TEST_F(LoadDtmTest, TheChosenTerrainModelGivesTheHeightsAndNoneOrADamagedJobGivesNone)
{
    std::unique_ptr<ODM::DbDatabaseC> poDtm = OpenJob(L"Ground", ABL::AppSystemInfoC::JM_DtmJob);
    const unsigned long ulId = StoreDtm(*poDtm);
    Start();
    m_poController->LoadDtm();
    EXPECT_TRUE(m_poModel->GetDtm()) << "the job's first";
    // An id the job doesn't have. The model loaded just before must go and the job's first must
    // not step in, or the surveyor would get heights from another terrain than the chosen one.
    ABL::SetCurrentDtmObjectId(ulId + 1000);
    m_poController->LoadDtm();
    EXPECT_FALSE(m_poModel->GetDtm()) << "one the job lacks";
    ABL::SetCurrentDtmObjectId(ulId);
    m_poController->LoadDtm();
    ASSERT_TRUE(m_poModel->GetDtm());
    PositionC oPosition(2.0, 2.0, 0.0, 3, PositionC::CK_Grid);
    EXPECT_TRUE(m_poController->ApplyDtmHeight(oPosition, false));
    EXPECT_DOUBLE_EQ(7.0, oPosition.GetHeight());
    const unsigned long ulReports = ABL::GetDbErrorReportCount();
    // The fault strikes while a good terrain model is loaded. The failed load must leave none
    // behind instead of keeping the old one, and it is reported once.
    ODM::DbFaultC::FailAt(nullptr);
    m_poController->LoadDtm();
    EXPECT_FALSE(m_poModel->GetDtm());
    EXPECT_EQ(ulReports + 1, ABL::GetDbErrorReportCount());
    EXPECT_EQ(std::vector<long>{10005016}, m_vlMessages) << "the terrain model's own report";
    // The system info is shared and would otherwise still refer to this job after poDtm goes out
    // of scope at the end of the test.
    ABL::AppSystemInfoC::Instance()->ClearJob(ABL::AppSystemInfoC::JM_DtmJob);
}
} // namespace
