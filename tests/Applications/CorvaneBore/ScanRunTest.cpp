// The profile scan's run on the straight tunnel of the fixture: the profiles between the
// limits planned from the design, measured target by target on the simulated wall and
// stored at their chainage; the sequence of profile chainages; planning with a spacing of
// nothing.
#include "ScanRunFixture.h"

#include "CVN_ScanPhysicalLimits.h"
#include "CVN_ScanTemporaryIntervalDlg.h"
#include "FullMedium.h"
#include "SqlRows.h"

#include "ABL/ReportDbError.h"
#include "ODM/DbFaultC.h"
#include "ODM/DbTableRecords.h"
#include "TBL/PositTelescopeControllerC.h"
#include "TPI/SensorC.h"

#include "GUI/CheckBoxCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "GUI/InfoMessage.h"

#include <cmath>
#include <map>
#include <numbers>

namespace
{
using SMC = CVN::ScanModelC;
using ScanRunTest = ScanRun::ScanRunFixture;

// F1 plans the first profile from the design and so enters the target state at once. From there
// the run drives itself: it turns, measures, stores and goes on to the next chainage until the
// forward limit is done, then shows box 7005 and returns to ready.
TEST_F(ScanRunTest, ARunMeasuresAndStoresEachProfileBetweenTheLimitsAtItsChainage)
{
    CVN::ScanMeasCtrlC& oScan = StartScan();
    // Limits 55 and 65 with 5 m on both sides of the station give the profiles 55, 60 and 65,
    // hence the three entries expected in the map below.
    SetArea(55.0, 65.0, 5.0, 5.0);
    oScan.OnF1Pressed();
    EXPECT_TRUE(Scan().HasState(SMC::SCAN_TargetProfile));
    Wait(600000);
    GUI::AppManagerC::Instance().DispatchEvents();

    ASSERT_FALSE(m_vBoxes.empty());
    EXPECT_EQ(7005, m_vBoxes.back().lNumber);
    EXPECT_EQ(SMC::SCAN_Ready, Scan().GetScanState());
    // The centreline runs east from chainage 0: a point's chainage is its easting.
    std::map<int, int> mapPerProfile;
    for (const std::string& strEast : SqlRows::Column(m_poMeasJob->GetJobPath(), "SELECT east FROM points WHERE name <> 'ST'"))
    {
        const double dEast = std::stod(strEast);
        // Rounds to the nearest multiple of 5: an easting of 59.99 gives 11.998, then 12, then 60,
        // and lies 0.01 m off. A point at 57 would be counted for 55 and fail the 0.02 m check by
        // its 2 m.
        const double dProfile = std::round(dEast / 5.0) * 5.0;
        EXPECT_LT(std::fabs(dEast - dProfile), 0.02) << dEast;
        ++mapPerProfile[static_cast<int>(dProfile)];
    }
    ASSERT_EQ(3u, mapPerProfile.size());
    for (const auto& [nProfile, nCount] : mapPerProfile)
    {
        // At a spacing of 0.5 m the design gives 38 targets for a profile, so more than 20 stored
        // points leaves room for directions that return nothing.
        EXPECT_GT(nCount, 20) << nProfile;
    }
    EXPECT_EQ(1u, mapPerProfile.count(55));
    EXPECT_EQ(1u, mapPerProfile.count(65));
}

// AdvanceScanChainage is driven by hand here, without measuring: the first call after a reset
// gives the back limit, each further call steps towards the forward limit, and false means that no
// profile is left.
TEST_F(ScanRunTest, TheProfilesGoFromTheBackChainageOnByTheIntervalOfTheirSide)
{
    CVN::ScanMeasCtrlC& oScan = StartScan();
    struct CaseS
    {
        const char* pszCase;
        double dBack, dFwd, dBackInterval, dFwdInterval;
        std::vector<double> vdProfiles;
    };
    // The side is judged from the profile just left, with the station at 60. In the second case 56
    // and 58 lie behind it and step by 2 to 58 and 60; from 60 on the forward 1.5 applies, giving
    // 61.5 and 63. In the fourth case 60 + 5 = 65 passes the limit 64, so the scan ends at 60 and
    // the limit itself gets no profile.
    const CaseS aoCases[] = {
        {"both sides", 55.0, 65.0, 5.0, 5.0, {55.0, 60.0, 65.0}},
        {"a finer forward side", 56.0, 63.0, 2.0, 1.5, {56.0, 58.0, 60.0, 61.5, 63.0}},
        {"back above forward", 65.0, 55.0, 5.0, 5.0, {65.0, 60.0, 55.0}},
        {"a step beyond the limit ends", 55.0, 64.0, 5.0, 5.0, {55.0, 60.0}},
        // An interval of nothing would scan one profile for ever.
        {"no interval", 55.0, 65.0, 0.0, 0.0, {55.0}},
    };
    for (const CaseS& oCase : aoCases)
    {
        SCOPED_TRACE(oCase.pszCase);
        // The reset takes the scan back to before its first profile and item 314 back to 0;
        // without it the next case would go on from the last chainage of the one before.
        Scan().ResetScan();
        SetArea(oCase.dBack, oCase.dFwd, oCase.dBackInterval, oCase.dFwdInterval);
        std::vector<double> vdProfiles;
        // The cap of 10 ends the loop even if the chainage stops moving; the longest case expects
        // 5 profiles, so a sound sequence is not cut short.
        while (vdProfiles.size() < 10 && oScan.AdvanceScanChainage())
        {
            vdProfiles.push_back(Scan().GetChainage(304).GetDbl());
            // Advancing moves two items together: the scanned profile's chainage 304 and the
            // defined chainage that the rest of the method works with.
            EXPECT_NEAR(vdProfiles.back(), Scan().GetChainage(CV::MVI_DefSta).GetDbl(), 1e-9);
        }
        ASSERT_EQ(oCase.vdProfiles.size(), vdProfiles.size());
        for (size_t n = 0; n < vdProfiles.size(); ++n)
        {
            EXPECT_NEAR(oCase.vdProfiles[n], vdProfiles[n], 1e-9) << n;
        }
        // Item 314 counts the profiles begun. The final call that returns false must not raise it.
        EXPECT_EQ(static_cast<long>(vdProfiles.size()), Scan().GetLong(314));
    }
}

// A station equation 2 m ahead of the station (62 back = 162 ahead): the profiles go on by
// the interval along the centreline, not by adding it to the chainage's number, which
// would land on chainages 65 to 160 that no place of this tunnel has.
TEST_F(ScanRunTest, AcrossAStationEquationTheProfilesStepAlongTheCentreline)
{
    ASSERT_TRUE(m_spLayer->GetStringline(0)->AddStationEquation(62.0, 62.0, 162.0));
    CVN::ScanMeasCtrlC& oScan = StartScan();
    Scan().ResetScan();
    // The forward limit is in the numbering ahead of the equation: 170 is 2 m to the equation plus
    // 8 m beyond it, so 10 m from the station and 15 m from the back limit.
    SetArea(55.0, 170.0, 5.0, 5.0);
    std::vector<double> vdProfiles;
    std::vector<std::uint16_t> vnScopes;
    while (vdProfiles.size() < 10 && oScan.AdvanceScanChainage())
    {
        vdProfiles.push_back(Scan().GetChainage(304).GetDbl());
        vnScopes.push_back(Scan().GetChainage(304).GetScopeId());
    }
    ASSERT_EQ(4u, vdProfiles.size());
    // From 60 the step of 5 m uses 2 m to reach the equation at 62 and the other 3 m from 162 on,
    // which gives 165; the next step gives 170, on the limit.
    const double adExpected[] = {55.0, 60.0, 165.0, 170.0};
    for (size_t n = 0; n < vdProfiles.size(); ++n)
    {
        EXPECT_NEAR(adExpected[n], vdProfiles[n], 1e-9) << n;
    }
    EXPECT_NE(vnScopes[1], vnScopes[2]) << "the profile ahead of the equation names its range";
    EXPECT_EQ(vnScopes[2], vnScopes[3]);
}

TEST_F(ScanRunTest, TheDesignGivesTargetsAtTheScanIntervalAndASpacingOfNothingOnlyOne)
{
    // CreateStationProfileFromXSection is called directly, so only the planning is examined: no
    // telescope turns and no point is stored.
    CVN::ScanMeasCtrlC& oScan = StartScan();
    struct CaseS
    {
        double dInterval;
        size_t nTargets;
    };
    // The profile's outline is 4 + 2 * sqrt(29) + 4 = 18.77 m long, walked from its end.
    const CaseS aoCases[] = {{0.5, 38}, {2.0, 10}, {0.0, 1}};
    // The count is the whole steps that fit plus the starting point: 18.77 / 0.5 = 37.5 gives 37 +
    // 1 = 38, and 18.77 / 2 = 9.4 gives 9 + 1 = 10. A spacing of 0 cannot step at all and leaves
    // the starting point alone.
    for (const CaseS& oCase : aoCases)
    {
        Task()->GetTunnelTask().dScanInterval = oCase.dInterval;
        Scan().ResetScan();
        ASSERT_TRUE(oScan.CreateStationProfileFromXSection()) << oCase.dInterval;
        EXPECT_EQ(oCase.nTargets, Scan().GetMeasPointsIterator()->GetCount()) << oCase.dInterval;
        EXPECT_TRUE(Scan().HasState(SMC::SCAN_TargetProfile));
    }
    // The scan fixture's own TearDown puts back lScanTask but not the spacing, so the test
    // restores it.
    Task()->GetTunnelTask().dScanInterval = 0.5;
}

// The task's constant tunnel shift moves the scanned outline: each target lies the shift
// away from the one planned without it; a shift that is off moves nothing.
TEST_F(ScanRunTest, TheTargetsOfAShiftedProfileLieOnTheShiftedOutline)
{
    CVN::ScanMeasCtrlC& oScan = StartScan();
    Task()->GetTunnelTask().dScanInterval = 2.0;
    // Plans the profile afresh with the task as it stands and copies the targets out, because the
    // next planning replaces the list. The loop reads before it moves on and so needs at least one
    // target, which planning gives even for a spacing of nothing.
    const auto Targets = [&]() {
        Scan().ResetScan();
        EXPECT_TRUE(oScan.CreateStationProfileFromXSection());
        CVN::MeasPointsIteratorC& oList = *Scan().GetMeasPointsIterator();
        std::vector<CVN::ScanProfilePointC> vTargets;
        oList.SetToStart(false);
        do
        {
            vTargets.push_back(oList.GetCurrent());
        } while (oList.Next());
        return vTargets;
    };
    // Taken before the shift is switched on: this is the outline that both cases are measured
    // against.
    const std::vector<CVN::ScanProfilePointC> vPlain = Targets();
    CVN::TunnelTaskDataS& oTask = Task()->GetTunnelTask();
    struct CaseS
    {
        bool bApply;
        double dApart;
    };
    // The second case keeps dShift at 0.1 and only switches bApplyShift off, which shows that the
    // switch decides and not the value.
    for (const CaseS& oCase : {CaseS{true, 0.1}, CaseS{false, 0.0}})
    {
        SCOPED_TRACE(oCase.bApply);
        oTask.bApplyShift = oCase.bApply;
        oTask.lShiftMethod = CV::ObjectWizardModelC::SHIFT_Constant;
        oTask.dShift = 0.1;
        const std::vector<CVN::ScanProfilePointC> vShifted = Targets();
        ASSERT_EQ(vPlain.size(), vShifted.size());
        for (size_t n = 0; n < vPlain.size(); ++n)
        {
            // Targets are compared pair by pair, which holds because a constant shift moves the
            // outline as a whole and keeps the count and order of its targets. The distance
            // ignores the direction of the shift.
            EXPECT_NEAR(oCase.dApart, std::hypot(vShifted[n].dX - vPlain[n].dX, vShifted[n].dY - vPlain[n].dY), 1e-6) << n;
        }
    }
    // Back to the unshifted outline at 0.5 m, which other tests count on.
    oTask.bApplyShift = false;
    oTask.dShift = 0.0;
    oTask.dScanInterval = 0.5;
}

// CheckScanDefinition returns true when a run may start; otherwise it shows one box that names the
// missing item. In the table, message 0 stands for accepted and an empty optional for an item
// without a value.
TEST_F(ScanRunTest, TheScanDefinitionIsCompleteBeforeARunStarts)
{
    CVN::ScanMeasCtrlC& oScan = StartScan();
    struct CaseS
    {
        const char* pszCase;
        std::optional<double> oBack, oFwd, oBackInterval, oFwdInterval;
        long lMessage;
    };
    // No limits at all is valid, because F1 then runs a free profile at the station. One limit
    // alone is not. An interval is asked for only if the scan steps on that side of the station at
    // 60: from 62 to 65 the back interval is never used, and from 62 to 62 there is no step.
    const CaseS aoCases[] = {
        {"no limits", std::nullopt, std::nullopt, std::nullopt, std::nullopt, 0},
        {"the forward limit only", std::nullopt, 65.0, 5.0, 5.0, 7021},
        {"the back limit only", 55.0, std::nullopt, 5.0, 5.0, 7022},
        {"no back interval", 55.0, 65.0, std::nullopt, 5.0, 7023},
        {"no forward interval", 55.0, 65.0, 5.0, std::nullopt, 7024},
        {"both limits ahead need no back interval", 62.0, 65.0, std::nullopt, 5.0, 0},
        {"equal limits need no interval", 62.0, 62.0, std::nullopt, std::nullopt, 0},
    };
    for (const CaseS& oCase : aoCases)
    {
        SCOPED_TRACE(oCase.pszCase);
        m_vBoxes.clear();
        // All four items are written in each case, with an empty value where the case has none, so
        // nothing stays from the case before.
        Scan().SetChainage(305, oCase.oBack ? KRT::ChainageC(*oCase.oBack) : KRT::ChainageC());
        Scan().SetChainage(306, oCase.oFwd ? KRT::ChainageC(*oCase.oFwd) : KRT::ChainageC());
        Scan().SetDouble(309, oCase.oBackInterval ? KRT::ValueC(*oCase.oBackInterval) : KRT::ValueC());
        Scan().SetDouble(312, oCase.oFwdInterval ? KRT::ValueC(*oCase.oFwdInterval) : KRT::ValueC());
        EXPECT_EQ(oCase.lMessage == 0, oScan.CheckScanDefinition());
        if (oCase.lMessage != 0)
        {
            ASSERT_EQ(1u, m_vBoxes.size());
            EXPECT_EQ(oCase.lMessage, m_vBoxes[0].lNumber);
        }
        else
        {
            EXPECT_TRUE(m_vBoxes.empty());
        }
    }
}
// F1 starts a scan when none runs and asks question 7000 when one does. No leaves the run as it
// was; Yes ends it, goes back to ready and sets the profile count to 0.
TEST_F(ScanRunTest, F1DuringARunStopsOnlyAfterTheQuestionIsAnsweredYes)
{
    CVN::ScanMeasCtrlC& oScan = StartScan();
    SetArea(55.0, 65.0, 5.0, 5.0);
    oScan.OnF1Pressed();
    Wait(3000);
    constexpr unsigned short KEY_No = 0;
    constexpr unsigned short KEY_Yes = 5;
    // The answers are laid out before the key press, because the question is asked and answered
    // inside OnF1Pressed.
    m_vunAnswers = {KEY_No};
    oScan.OnF1Pressed();
    ASSERT_EQ(1u, m_vBoxes.size());
    EXPECT_EQ(7000, m_vBoxes[0].lNumber);
    EXPECT_EQ(SMC::SCAN_TargetProfile, Scan().GetScanState()) << "the run goes on";
    // The run works on after No; a second question or a closing box in this time would show up in
    // the count.
    Wait(300);
    EXPECT_EQ(1u, m_vBoxes.size());
    m_vunAnswers = {KEY_Yes};
    oScan.OnF1Pressed();
    ASSERT_EQ(2u, m_vBoxes.size());
    EXPECT_EQ(7000, m_vBoxes[1].lNumber);
    EXPECT_EQ(SMC::SCAN_Ready, Scan().GetScanState());
    EXPECT_EQ(0, Scan().GetLong(314)) << "the scan starts afresh";
    // Long enough for a late measurement or positioning event of the stopped run to arrive. None
    // of them may bring it back to life or show box 7005.
    Wait(60000);
    EXPECT_EQ(2u, m_vBoxes.size()) << "a stopped scan ends without the closing message";
    // Stopping resets the scan's state but keeps the points already stored in the job.
    EXPECT_FALSE(SqlRows::Column(m_poMeasJob->GetJobPath(), "SELECT east FROM points WHERE name <> 'ST'").empty());
}

TEST_F(ScanRunTest, F2PausesTheRunAndResumesItOnTheTargetItStoodOn)
{
    CVN::ScanMeasCtrlC& oScan = StartScan();
    SetArea(55.0, 65.0, 5.0, 5.0);
    oScan.OnF1Pressed();
    // Lets the run measure a few targets first: the plot check below needs points in the measured
    // section.
    Wait(3000);
    oScan.OnF2Pressed();
    EXPECT_TRUE(Scan().HasState(SMC::SCAN_Paused));
    EXPECT_EQ(std::optional<std::string>("CONT"), Key(1));
    // Kept to compare after CONT: a pause must not move the target list on.
    const CVN::ScanProfilePointC oTarget = oScan.GetCurrentTarget();
    // The points of the profile so far go over the design section of the plot.
    const size_t nScanned = Scan().GetSectionMeasured()->GetNodeCount();
    EXPECT_GT(nScanned, 0u);
    const size_t nBefore = Scan().GetSelectedCrossSection()->GetAdditionalNodeCount();
    TunnelMethods::Container()->GetActiveSetoutMethod()->UpdatePlotData();
    // The measured nodes are added to those the section already had, so with 2 before and 5
    // scanned it must have 7 afterwards.
    EXPECT_EQ(nBefore + nScanned, Scan().GetSelectedCrossSection()->GetAdditionalNodeCount());
    const size_t nStored = SqlRows::Column(m_poMeasJob->GetJobPath(), "SELECT east FROM points WHERE name <> 'ST'").size();
    Wait(20000);
    // A target being measured when F2 is pressed may still be stored. With 4 points at the pause,
    // 4 or 5 pass and 6 would mean that the run went on.
    EXPECT_EQ(nStored + 1 >= SqlRows::Column(m_poMeasJob->GetJobPath(), "SELECT east FROM points WHERE name <> 'ST'").size(), true)
        << "a paused run measures nothing more than the target under way";
    oScan.OnF2Pressed();
    EXPECT_FALSE(Scan().HasState(SMC::SCAN_Paused));
    EXPECT_EQ(std::optional<std::string>("PAUSE"), Key(1));
    EXPECT_DOUBLE_EQ(oTarget.dX, oScan.GetCurrentTarget().dX);
    EXPECT_DOUBLE_EQ(oTarget.dY, oScan.GetCurrentTarget().dY);
}

// Paused while the telescope turns to a target, the run takes no distance there (it would
// drop it); CONT aims at the target again and measures it.
TEST_F(ScanRunTest, APauseDuringTheTurnTakesNoDistanceAndContMeasuresTheTarget)
{
    CVN::ScanMeasCtrlC& oScan = StartScan();
    SetArea(55.0, 65.0, 5.0, 5.0);
    oScan.OnF1Pressed();
    // No Wait comes between F1 and F2: the pause has to fall into the turn to the first target,
    // before any distance is started.
    ASSERT_TRUE(oScan.IsPositioning());
    oScan.OnF2Pressed();
    ASSERT_TRUE(Scan().HasState(SMC::SCAN_Paused));
    // The handle of the latest measurement serves as a marker: it stays the same as long as no new
    // measurement starts, so it shows a distance that was taken and then dropped, which the stored
    // points would not.
    const long lBefore = TPI::Sensor()->GetMeasHandleLast();
    Wait(20000);
    EXPECT_EQ(lBefore, TPI::Sensor()->GetMeasHandleLast()) << "no distance while paused";
    // The turn itself may end during the pause, but nothing may follow it: the sensor has to be
    // idle.
    EXPECT_FALSE(oScan.IsSensorBusy());
    oScan.OnF2Pressed();
    Wait(5000);
    EXPECT_NE(lBefore, TPI::Sensor()->GetMeasHandleLast()) << "the target measured once the run goes on";
}

// The point averaging's screen takes over after a store: the run must not turn the
// telescope on beneath it.
TEST_F(ScanRunTest, APointAveragingThatStartsAfterAStorePausesTheRun)
{
    CVN::ScanMeasCtrlC& oScan = StartScan();
    SetArea(55.0, 65.0, 5.0, 5.0);
    oScan.OnF1Pressed();
    Wait(3000);
    // The names of the stored points are needed to make the next one collide with a point that
    // exists.
    const std::vector<std::string> vStored =
        SqlRows::Column(m_poMeasJob->GetJobPath(), "SELECT name FROM points WHERE name <> 'ST'");
    ASSERT_FALSE(vStored.empty());
    // Makes sure that the pause found later comes from the averaging and was not there before.
    ASSERT_FALSE(Scan().HasState(SMC::SCAN_Paused));
    oScan.GetPointStore()->SetAveragingMode(ABL::PointStoreC::AVG_Automatic);
    // The next point gets the name of the last one stored. With automatic averaging, storing it a
    // second time opens the averaging controller in the middle of the run.
    oScan.GetSurveyModel()->SetPointId(StringC::FromUtf8(vStored.back()));
    Wait(3000);
    ASSERT_NE(nullptr, oScan.GetController(CV::BaseMeasControllerC::CTL_ID_POINT_AVERAGING));
    EXPECT_TRUE(Scan().HasState(SMC::SCAN_Paused));
    // Switched off again so that a repeated name in a later run does not open the averaging.
    oScan.GetPointStore()->SetAveragingMode(ABL::PointStoreC::AVG_Off);
}

// Six failed tries on a target bring up box 6610. The answers lead through its three ways on:
// Again gives the target six more tries, GiveUp drops it but lets the run go on to a third box,
// and Pause holds the run there.
TEST_F(ScanRunTest, ATargetMissedSixTimesAsksWhetherToPauseTryAgainOrGiveUp)
{
    CVN::ScanMeasCtrlC& oScan = StartScan();
    // Equal limits make a scan of one profile, at the station.
    SetArea(60.0, 60.0, 5.0, 5.0);
    constexpr unsigned short KEY_Pause = 1;
    constexpr unsigned short KEY_Again = 4;
    constexpr unsigned short KEY_GiveUp = 5;
    m_vunAnswers = {KEY_Again, KEY_GiveUp, KEY_Pause};
    oScan.OnF1Pressed();
    // A horizontal profile plane gives no chainage to compare: no try is ever taken.
    ASSERT_TRUE(Config()->SetItemVal(CVN::TunnelConfigModelC::MI_nTunnelProfileType, short{2}));
    Wait(300000);
    // Set back before the ASSERT below, which would leave the test at once and keep the horizontal
    // plane for the tests that follow.
    Config()->SetItemVal(CVN::TunnelConfigModelC::MI_nTunnelProfileType, short{0});
    ASSERT_EQ(3u, m_vBoxes.size()) << m_vBoxes.front().lNumber << " " << m_vBoxes.back().lNumber;
    for (const auto& oBox : m_vBoxes)
    {
        EXPECT_EQ(6610, oBox.lNumber);
        EXPECT_NE(std::string::npos, oBox.strText.find("after 6 measurements")) << oBox.strText;
    }
    EXPECT_TRUE(Scan().HasState(SMC::SCAN_Paused));
    EXPECT_TRUE(oScan.IsRepeatTarget()) << "resuming tries the target again";
    // The count of tries is cleared with the question, so after CONT the target has its full six
    // tries again.
    EXPECT_EQ(0, oScan.GetTargetMeasCount());
    EXPECT_TRUE(SqlRows::Column(m_poMeasJob->GetJobPath(), "SELECT east FROM points WHERE name <> 'ST'").empty());
    // Paused, F1 stops after its question.
    m_vunAnswers = {KEY_GiveUp};
    oScan.OnF1Pressed();
    EXPECT_EQ(7000, m_vBoxes.back().lNumber);
    EXPECT_EQ(SMC::SCAN_Ready, Scan().GetScanState());
}
// 200 gon is half a circle. As a zenith angle 0 points straight up, 100 gon is horizontal and 200
// gon points straight down.
double Gon(double dGon)
{
    return dGon * std::numbers::pi / 200.0;
}

// Angles are given in gon and kept in radians. The start is the larger zenith angle, so a sector
// runs upwards from its start to its end; dIncrement is the spacing in metres.
CVN::AngularSectorC Sector(const wchar_t* pszName, double dStart, double dEnd, bool bActive, double dIncrement)
{
    CVN::AngularSectorC oSector;
    oSector.m_strName = StringC(pszName);
    oSector.m_dAngleStart = Gon(dStart);
    oSector.m_dAngleEnd = Gon(dEnd);
    oSector.m_bActive = bActive;
    oSector.m_dDistIncrement = dIncrement;
    return oSector;
}

TEST_F(ScanRunTest, ADirectionFindsItsSectorTheNearestBelowItOrNone)
{
    CVN::ScanMeasCtrlC& oScan = StartScan();
    // With scan task 1 the angular sectors decide on spacing and limits; TearDown sets the task
    // back to 0 and empties the list.
    Task()->GetTunnelTask().lScanTask = 1;
    // The sectors overlap on purpose. 110 gon lies in A and B, and B wins with 0.3 against 0.5. 50
    // gon lies in C and the inactive D, and D is returned although C is finer. 35 gon lies in
    // none: the next start below it is E at 30, which is active and taken as nearest. From 70 gon
    // the next start is D at 60, inactive, so nothing is found.
    Scan().GetAngularLimitsModel()->GetSectors() = {
        Sector(L"A", 150, 100, true, 0.5), Sector(L"B", 120, 80, true, 0.3), Sector(L"C", 55, 45, true, 0.1),
        Sector(L"D", 60, 40, false, 0.2),  Sector(L"E", 30, 10, true, 0.4),  Sector(L"F", 30, 20, true, 0.4)};
    struct CaseS
    {
        const char* pszCase;
        double dZenith;
        const wchar_t* pszSector;
        bool bNearest;
        bool bOutside;
        double dInterval;
    };
    // A direction that takes its spacing from the nearest sector still counts as outside the
    // limits, as 35 gon shows. The 0.002 gon past B's end is within the tolerance and counts as
    // inside. Where no sector is found the spacing is 0.1, the smallest in the list.
    const CaseS aoCases[] = {
        {"two sectors: the finer spacing", 110.0, L"B", false, false, 0.3},
        {"on the end", 80.0, L"B", false, false, 0.3},
        {"just beyond the end", 80.0 - 0.002, L"B", false, false, 0.3},
        {"an inactive sector stops the walk", 50.0, L"D", false, true, 0.2},
        {"equal spacings: the first", 25.0, L"E", false, false, 0.4},
        {"in a gap: the active sector below", 35.0, L"E", true, true, 0.4},
        {"the sector below inactive: none", 70.0, nullptr, false, true, 0.1},
    };
    for (const CaseS& oCase : aoCases)
    {
        SCOPED_TRACE(oCase.pszCase);
        CVN::AngularSectorC oFound;
        // Starts as true so that the call has to write false itself, also when it finds no sector.
        bool bNearest = true;
        EXPECT_EQ(oCase.pszSector != nullptr, oScan.FindAngularLimit(Gon(oCase.dZenith), oFound, bNearest));
        if (oCase.pszSector != nullptr)
        {
            EXPECT_EQ(StringC(oCase.pszSector), oFound.m_strName);
        }
        EXPECT_EQ(oCase.bNearest, bNearest);
        EXPECT_DOUBLE_EQ(oCase.dInterval, oScan.GetScanInterval(Gon(oCase.dZenith)));
        // A point 10 m from the instrument in that direction.
        double dV = 0.0;
        // The zenith angle is measured from the vertical, so the sine gives the sideways part and
        // the cosine the height: 110 gon at 10 m is 9.88 m across and 1.56 m down.
        // IsTargetOutsideLimits has to work the same angle back out in dV.
        const double dX = 10.0 * std::sin(Gon(oCase.dZenith));
        const double dY = 10.0 * std::cos(Gon(oCase.dZenith));
        EXPECT_EQ(oCase.bOutside, oScan.IsTargetOutsideLimits(dX, dY, 0.0, 0.0, dV, true));
        EXPECT_NEAR(Gon(oCase.dZenith), dV, 1e-9);
    }
    // Item 344 switches the temporary interval on and item 345 holds it. At 110 gon it replaces
    // the 0.3 of sector B.
    Scan().SetBool(344, true);
    Scan().SetDouble(345, KRT::ValueC(0.2));
    EXPECT_DOUBLE_EQ(0.2, oScan.GetScanInterval(Gon(110.0))) << "the temporary interval in force";
    Task()->GetTunnelTask().lScanTask = 2;
    Scan().SetBool(344, false);
    // With scan task 2 the direction no longer picks sector B: the spacing at 110 gon is 0.1
    // instead of 0.3.
    EXPECT_DOUBLE_EQ(0.1, oScan.GetScanInterval(Gon(110.0)));
    // The step is the angle under which the spacing is seen at the measured distance. Without a
    // distance 0.3 / 6 = 0.05, and at 10 m 0.5 / 10 = 0.05, so both calls give the same angle.
    EXPECT_DOUBLE_EQ(std::atan(0.05), CVN::ScanMeasCtrlC::ComputeAngleStep(0.0, 0.3)) << "6 m assumed";
    EXPECT_DOUBLE_EQ(std::atan(0.05), CVN::ScanMeasCtrlC::ComputeAngleStep(10.0, 0.5));
}

TEST_F(ScanRunTest, ShiftF4SetsATemporaryIntervalThatTheNextScanDropsButKeepsItsValue)
{
    CVN::ScanMeasCtrlC& oScan = StartScan();
    oScan.OnShiftF4Pressed();
    GUI::ControllerC* poInterval = m_poController->GetController(CVN::ScanMeasCtrlC::CVN_CTRL_TEMP_INTERVAL);
    ASSERT_NE(nullptr, poInterval);
    // A second press while the dialog is open must find the existing controller instead of adding
    // another one.
    oScan.OnShiftF4Pressed();
    EXPECT_EQ(poInterval, m_poController->GetController(CVN::ScanMeasCtrlC::CVN_CTRL_TEMP_INTERVAL)) << "made once";
    auto* poDialog = dynamic_cast<CVN::ScanTemporaryIntervalDlgC*>(poInterval->GetDialog(1));
    ASSERT_NE(nullptr, poDialog);
    EXPECT_EQ(604, poDialog->GetHelpId());
    poDialog->UpdateCtrls();
    auto* poCheck =
        dynamic_cast<GUI::CheckBoxCtrlC*>(poDialog->GetCtrl(CVN::ScanTemporaryIntervalDlgC::LINE_UseTempInterval));
    auto* poLine = dynamic_cast<GUI::ComboLineCtrlC*>(poDialog->GetCtrl(CVN::ScanTemporaryIntervalDlgC::LINE_TempInterval));
    ASSERT_NE(nullptr, poCheck);
    ASSERT_NE(nullptr, poLine);
    EXPECT_FALSE(poCheck->IsChecked());
    EXPECT_TRUE(poLine->IsGreyedOut()) << "off: the interval greyed";
    EXPECT_DOUBLE_EQ(0.5, poLine->GetDistanceInputCtrl()->GetValue());
    poCheck->SetChecked(true);
    // The test sends the toggle event itself after setting the box; the dialog frees the interval
    // line in answer to it.
    poDialog->Execute(GUI::BaseCtrlC::EVT_Toggled, 0);
    EXPECT_FALSE(poLine->IsGreyedOut());
    poLine->GetDistanceInputCtrl()->SetValue(0.2);
    // F1 of the dialog's controller writes the switch to item 344 and the value to 345. The
    // controller is looked up again only after the events are dispatched, when its closing is
    // complete.
    poInterval->OnF1Pressed();
    GUI::AppManagerC::Instance().DispatchEvents();
    EXPECT_TRUE(Scan().GetBool(344));
    EXPECT_DOUBLE_EQ(0.2, Scan().GetDouble(345).GetDbl());
    EXPECT_EQ(nullptr, m_poController->GetController(CVN::ScanMeasCtrlC::CVN_CTRL_TEMP_INTERVAL)) << "gone when closed";
    // A reset drops the switch but keeps the value: the next scan runs with its normal spacing,
    // while 0.2 is still there if the interval is switched on again.
    Scan().ResetScan();
    EXPECT_FALSE(Scan().GetBool(344));
    EXPECT_DOUBLE_EQ(0.2, Scan().GetDouble(345).GetDbl());
}
// Scan mode 1 lowers the job's security level to LOW while the run lasts, so that its commits do
// not wait, and puts the former level back at the end. Mode 0 leaves the level alone.
TEST_F(ScanRunTest, ARunOfTheTrackingKindsCommitsWithoutWaitingUntilItEnds)
{
    CVN::ScanMeasCtrlC& oScan = StartScan();
    SetArea(60.0, 60.0, 5.0, 5.0);
    const StringC strLevel(ODM::PROP_SecurityLevel);
    for (const long lKind : {0L, 1L})
    {
        SCOPED_TRACE(lKind);
        Task()->GetTunnelTask().lScanMode = lKind;
        // Set anew for each mode, so that HIGH after the run shows a level that was restored and
        // not one left over.
        ODM::SetJobProperty(*m_poMeasJob, strLevel, StringC(L"HIGH"));
        oScan.OnF1Pressed();
        // Read straight after F1, while the run is still under way.
        EXPECT_EQ(lKind == 0 ? "HIGH" : "LOW", ODM::GetJobProperty(*m_poMeasJob, strLevel).ToUtf8());
        Wait(300000);
        EXPECT_EQ(SMC::SCAN_Ready, Scan().GetScanState());
        EXPECT_EQ("HIGH", ODM::GetJobProperty(*m_poMeasJob, strLevel).ToUtf8());
    }
    Task()->GetTunnelTask().lScanMode = 1;
}
// A medium that fills up during a run: the first point the job refuses ends the run with
// one error box, the points stored before it stay, and no error leaves the application
// (the tracking kind's commit level, refused by the same medium, goes to the log).
TEST_F(ScanRunTest, AFullMediumEndsTheRunWithOneBoxAndKeepsThePointsStoredSoFar)
{
    CVN::ScanMeasCtrlC& oScan = StartScan();
    SetArea(55.0, 65.0, 5.0, 5.0);
    // Sends database errors to the message box, so that they are counted in m_vBoxes together with
    // the scan's own messages.
    ABL::SetDbErrorMessageHandler(ABL::ShowDbErrorBox);
    const auto Stored = [this] {
        return SqlRows::Column(m_poMeasJob->GetJobPath(), "SELECT east FROM points WHERE name <> 'ST'").size();
    };
    // Both modes are run because mode 1 also writes the security level at the end, on the medium
    // that is already full.
    for (const long lKind : {0L, 1L})
    {
        SCOPED_TRACE(lKind);
        Task()->GetTunnelTask().lScanMode = lKind;
        m_vBoxes.clear();
        oScan.OnF1Pressed();
        // Points have to be in the job before the medium fills up; otherwise keeping them would
        // prove nothing.
        Wait(20000);
        const size_t nStored = Stored();
        EXPECT_GT(nStored, 0u);
        FullMedium::Fill("SetField");
        Wait(600000);
        GUI::AppManagerC::Instance().DispatchEvents();
        // The fault is lifted before the next mode starts, since its run has to store points
        // again.
        ODM::DbFaultC::Clear();
        EXPECT_EQ(SMC::SCAN_Ready, Scan().GetScanState());
        // Exactly one box: the error must neither repeat for the targets that remain nor be
        // followed by the closing message 7005.
        ASSERT_EQ(1u, m_vBoxes.size());
        EXPECT_EQ(ABL::MSG_DbError, m_vBoxes.front().lNumber);
        EXPECT_EQ(nStored, Stored());
        UTL::ClearAssertionReports();
    }
    // The handler is global and would go on showing boxes in later tests.
    ABL::SetDbErrorMessageHandler(nullptr);
    Task()->GetTunnelTask().lScanMode = 1;
}

TEST_F(ScanRunTest, TheKeysFollowTheScansState)
{
    CVN::ScanMeasCtrlC& oScan = StartScan();
    using KeysT = std::vector<std::optional<std::string>>;
    const std::optional<std::string> no;
    // F1 to F5 and SHIFT F4.
    struct CaseS
    {
        const char* pszCase;
        unsigned long ulState;
        bool bLastProfile;
        KeysT vKeys;
    };
    // The states are flags that combine: a paused run keeps its target flag, which is why STOP,
    // SKIP and NEXT stay while MANUAL and INTVL come back. By hand, F1 to F3 become the measuring
    // keys. NEXT goes when no further profile follows.
    const CaseS aoCases[] = {
        {"ready", SMC::SCAN_Ready, false, {"START", no, no, "MANUAL", no, "INTVL"}},
        {"by hand", SMC::SCAN_Ready | SMC::SCAN_Manual, false, {"ALL", "DIST", "REC", "AUTO", no, "INTVL"}},
        {"running", SMC::SCAN_TargetProfile, false, {"STOP", "PAUSE", "SKIP", no, "NEXT", no}},
        {"running the last profile", SMC::SCAN_TargetProfile, true, {"STOP", "PAUSE", "SKIP", no, no, no}},
        {"paused", SMC::SCAN_TargetProfile | SMC::SCAN_Paused, false, {"STOP", "CONT", "SKIP", "MANUAL", "NEXT", "INTVL"}},
    };
    for (const CaseS& oCase : aoCases)
    {
        SCOPED_TRACE(oCase.pszCase);
        Scan().ResetScan();
        // For the last profile the area shrinks to 60 alone and is advanced onto it, so no
        // chainage is left to go to.
        SetArea(oCase.bLastProfile ? 60.0 : 55.0, oCase.bLastProfile ? 60.0 : 65.0, 5.0, 5.0);
        if (oCase.bLastProfile)
        {
            ASSERT_TRUE(oScan.AdvanceScanChainage());
        }
        Scan().SetState(oCase.ulState, 0, false);
        oScan.UpdateFunctionKeys();
        EXPECT_EQ(oCase.vKeys, (KeysT{Key(0), Key(1), Key(2), Key(3), Key(4), Key(9)}));
    }
    Scan().ResetScan();
    Scan().SetState(SMC::SCAN_Ready, 0);
}
// Opened, the screen turns the telescope to the free run's first target (controller 2103)
// with F1 to F5 off until it is there; a run that goes on by itself leaves no screen of
// another key open beneath it: every SHIFT key is off until it pauses.
TEST_F(ScanRunTest, TheTelescopeTurnsToTheFirstFreeTargetWithTheKeysOffAndARunLocksTheShiftKeys)
{
    CVN::ScanMeasCtrlC& oScan = StartScan();
    SetArea(55.0, 65.0, 5.0, 5.0);
    // The event is sent by hand to stand for the opening of the screen; the scan controller
    // answers it by creating the turning controller.
    Scan().GetScanNotifier().Notify(SMC::SCANEV_FirstFreeTarget, 0);
    auto* poTurn = dynamic_cast<TBL::PositTelescopeControllerC*>(oScan.GetController(CVN::ScanMeasCtrlC::CVN_CTRL_POSIT_VERTICAL));
    ASSERT_NE(nullptr, poTurn);
    const CVN::ScanPhysicalLimitsC oLimits;
    // The first target lies 0.003 gon above the blocked band around the nadir: for a band that
    // starts at 160 gon it is 159.997 gon.
    const double dFirst = oLimits.GetStartZenith() - 0.003 * std::numbers::pi / 200.0;
    ASSERT_TRUE(poTurn->GetTargetV().has_value());
    EXPECT_NEAR(dFirst, *poTurn->GetTargetV(), 1e-9);
    // Key gives the text of a function key with a dash at its end while the key is off, and
    // nothing for a key without a text.
    EXPECT_EQ((std::vector<std::optional<std::string>>{"START-", std::nullopt, std::nullopt, "MANUAL-", std::nullopt}),
              (std::vector<std::optional<std::string>>{Key(0), Key(1), Key(2), Key(3), Key(4)}));
    // Time for the turn to end. Its controller then removes itself and the keys come back on.
    Wait(5000);
    EXPECT_EQ(nullptr, oScan.GetController(CVN::ScanMeasCtrlC::CVN_CTRL_POSIT_VERTICAL));
    EXPECT_NEAR(dFirst, TPI::SimulatedInstrumentC::Instance().GetV(), 1e-9);
    EXPECT_EQ("START", Key(0));
    EXPECT_EQ("MANUAL", Key(3));
    for (const unsigned short unKey : {GUI::FKEY_SHIFT_F2, GUI::FKEY_SHIFT_F5})
    {
        // The key has to exist as well as be on: a key without a text would otherwise pass
        // unnoticed.
        EXPECT_TRUE(Key(unKey) && Key(unKey)->back() != '-') << unKey;
    }
    oScan.OnF1Pressed();
    ASSERT_TRUE(Scan().HasState(SMC::SCAN_TargetProfile));
    for (const unsigned short unKey : {GUI::FKEY_SHIFT_F2, GUI::FKEY_SHIFT_F5})
    {
        EXPECT_TRUE(Key(unKey) && Key(unKey)->back() == '-') << "running: " << unKey;
    }
    // The pause gives the SHIFT keys back, since no telescope movement can then go on beneath
    // another screen.
    oScan.OnF2Pressed();
    ASSERT_TRUE(Scan().HasState(SMC::SCAN_Paused));
    for (const unsigned short unKey : {GUI::FKEY_SHIFT_F2, GUI::FKEY_SHIFT_F5})
    {
        EXPECT_TRUE(Key(unKey) && Key(unKey)->back() != '-') << "paused: " << unKey;
    }
    EXPECT_EQ("INTVL", Key(GUI::FKEY_SHIFT_F4));
}

TEST_F(ScanRunTest, F5GoesOnToTheNextProfileAfterTheTargetUnderWayAndF3SkipsATarget)
{
    CVN::ScanMeasCtrlC& oScan = StartScan();
    SetArea(55.0, 65.0, 5.0, 5.0);
    oScan.OnF1Pressed();
    // Short enough to stay within the first profile, which the next check confirms.
    Wait(2000);
    ASSERT_NEAR(55.0, Scan().GetChainage(304).GetDbl(), 1e-9);
    const CVN::ScanProfilePointC oBefore = oScan.GetCurrentTarget();
    oScan.OnF3Pressed();
    // Neighbouring targets can share one coordinate, for instance on an upright wall, so the
    // target counts as unchanged only if both agree.
    EXPECT_FALSE(oBefore.dX == oScan.GetCurrentTarget().dX && oBefore.dY == oScan.GetCurrentTarget().dY)
        << "aimed at the next target";
    oScan.OnF5Pressed();
    // F5 takes effect after the target under way, so the change is awaited in steps of 0.1 s for
    // at most 10 s. The loop ends soon after the chainage leaves 55, before much of the profile at
    // 60 is measured.
    for (int n = 0; n < 100 && Scan().GetChainage(304).GetDbl() < 56.0; ++n)
    {
        Wait(100);
    }
    EXPECT_NEAR(60.0, Scan().GetChainage(304).GetDbl(), 1e-9);
    EXPECT_EQ(2, Scan().GetLong(314));
    // A complete profile would have about 38 points; fewer than 10 shows that F5 left the first
    // one early.
    EXPECT_LT(SqlRows::Column(m_poMeasJob->GetJobPath(), "SELECT east FROM points WHERE name <> 'ST'").size(), 10u)
        << "the first profile left early";
    Wait(600000);
    ASSERT_FALSE(m_vBoxes.empty());
    EXPECT_EQ(7005, m_vBoxes.back().lNumber);
}
// With no limits set, F1 sweeps the profile plane at the station. Each zenith follows from the one
// before by the angle for the spacing at the distance measured, so a spacing of 0 gives a step of
// 0 and the sweep has to end instead of measuring one direction for ever.
TEST_F(ScanRunTest, WithoutLimitsAFreeRunSweepsTheProfileByZenithStepsAndAnIntervalOfNothingEndsIt)
{
    CVN::ScanMeasCtrlC& oScan = StartScan();
    struct CaseS
    {
        double dInterval;
        size_t nMinPoints;
        size_t nMaxPoints;
    };
    // 0.5 m apart at the distances of the wall; with a spacing of nothing the first zenith
    // (down at the open floor, no return) is the last.
    const CaseS aoCases[] = {{0.5, 20, 80}, {0.0, 0, 1}};
    for (const CaseS& oCase : aoCases)
    {
        SCOPED_TRACE(oCase.dInterval);
        Task()->GetTunnelTask().dScanInterval = oCase.dInterval;
        m_vBoxes.clear();
        // Points of the case before stay in the job, so this case is judged by the number added
        // since.
        const size_t nBefore = SqlRows::Column(m_poMeasJob->GetJobPath(), "SELECT east FROM points WHERE name <> 'ST'").size();
        oScan.OnF1Pressed();
        EXPECT_TRUE(Scan().HasState(SMC::SCAN_FreeProfile));
        Wait(600000);
        ASSERT_EQ(1u, m_vBoxes.size());
        EXPECT_EQ(7005, m_vBoxes[0].lNumber) << "the profile has no targets: the scan ends with the sweep";
        EXPECT_EQ(SMC::SCAN_Ready, Scan().GetScanState());
        const std::vector<std::string> vEast =
            SqlRows::Column(m_poMeasJob->GetJobPath(), "SELECT east FROM points WHERE name <> 'ST'");
        EXPECT_GE(vEast.size() - nBefore, oCase.nMinPoints);
        EXPECT_LE(vEast.size() - nBefore, oCase.nMaxPoints);
        for (size_t n = nBefore; n < vEast.size(); ++n)
        {
            // The instrument stands at easting 60 and the tunnel runs east, so the vertical plane
            // through it keeps the easting at 60.
            EXPECT_NEAR(60.0, std::stod(vEast[n]), 1e-3) << "in the instrument's profile plane";
        }
    }
    Task()->GetTunnelTask().dScanInterval = 0.5;
}
// A free run steps on from the zenith the instrument measures: disconnected, it measures
// none and the run holds, saying so, instead of sweeping on; connected again, F2 goes on.
TEST_F(ScanRunTest, AFreeRunHoldsWhenTheInstrumentGivesNoZenith)
{
    CVN::ScanMeasCtrlC& oScan = StartScan();
    oScan.OnF1Pressed();
    ASSERT_TRUE(Scan().HasState(SMC::SCAN_FreeProfile));
    // The sweep is under way before the connection is cut, so the loss meets a running scan and
    // not its start.
    Wait(3000);
    TPI::SimulatedInstrumentC::Instance().SetConnected(false);
    // Time enough for a whole sweep: with no box after it, the run was held and did not simply
    // need longer.
    Wait(600000);
    EXPECT_TRUE(Scan().HasState(SMC::SCAN_FreeProfile | SMC::SCAN_Paused));
    EXPECT_TRUE(m_vBoxes.empty()) << "no scan said complete";
    EXPECT_EQ("The angle measurement failed.", GUI::GetInfoMessage().ToUtf8());
    // Connected first, then F2: resumed without a connection the run would have no zenith to step
    // on from.
    TPI::SimulatedInstrumentC::Instance().SetConnected(true);
    oScan.OnF2Pressed();
    Wait(600000);
    ASSERT_EQ(1u, m_vBoxes.size());
    EXPECT_EQ(7005, m_vBoxes[0].lNumber);
}

TEST_F(ScanRunTest, WithoutADesignTheMeasuredPointsBecomeTargetsAndOneMeasuredByHandAfter7015)
{
    UseLayerWithoutDesign();
    CVN::ScanMeasCtrlC& oScan = StartScan();
    const auto Stored = [this]() {
        return SqlRows::Column(m_poMeasJob->GetJobPath(), "SELECT east FROM points WHERE name <> 'ST'").size();
    };
    oScan.OnF1Pressed();
    ASSERT_TRUE(Scan().HasState(SMC::SCAN_FreeProfile));
    // The number of directions without a return at the start is not fixed, so the loop waits in
    // steps of 5 s, at most 100 s, until 5 points are stored.
    for (int n = 0; n < 20 && Stored() < 5; ++n)
    {
        Wait(5000);
    }
    oScan.OnF2Pressed();
    ASSERT_TRUE(Scan().HasState(SMC::SCAN_Paused));
    // The sweep starts down at the open floor: each point of the wall it stores is a target.
    ASSERT_GT(Stored(), 3u);
    EXPECT_EQ(Stored(), Scan().GetMeasPointsIterator()->GetCount());

    // Paused in a run on those targets, a point measured by hand is asked about.
    Scan().SetState(SMC::SCAN_TargetProfile, SMC::SCAN_FreeProfile);
    // Marked as sorted by hand, so that a target added below shows by clearing the mark.
    Scan().GetMeasPointsIterator()->SetSorted(true);
    oScan.OnF4Pressed();
    ASSERT_TRUE(Scan().HasState(SMC::SCAN_Manual));
    constexpr unsigned short KEY_No = 0;
    constexpr unsigned short KEY_Yes = 5;
    // No comes first: it must leave both the count and the sorted mark alone, which could not be
    // seen once Yes had cleared the mark.
    for (const unsigned short unAnswer : {KEY_No, KEY_Yes})
    {
        SCOPED_TRACE(unAnswer);
        m_vBoxes.clear();
        m_vunAnswers = {unAnswer};
        const size_t nTargets = Scan().GetMeasPointsIterator()->GetCount();
        const size_t nStored = Stored();
        // By hand F2 is DIST and F3 is REC: the distance is measured first, then the point is
        // stored and question 7015 asked.
        oScan.OnF2Pressed();
        Wait(2000);
        oScan.OnF3Pressed();
        EXPECT_EQ(nStored + 1, Stored()) << "stored whatever the answer";
        ASSERT_EQ(1u, m_vBoxes.size());
        EXPECT_EQ(7015, m_vBoxes[0].lNumber);
        EXPECT_EQ(nTargets + (unAnswer == KEY_Yes ? 1 : 0), Scan().GetMeasPointsIterator()->GetCount());
        EXPECT_EQ(unAnswer != KEY_Yes, Scan().GetMeasPointsIterator()->IsSorted());
    }
}

// Without a design a tilted profile plane's first sweep at the station only finds the
// targets: its points are marked removed, so that the profile at the scan chainage measured
// on them next is read once; the vertical plane's sweep is a profile of its own.
TEST_F(ScanRunTest, ATiltedProfilesFirstSweepStaysOutOfTheMeasuredProfiles)
{
    UseLayerWithoutDesign();
    CVN::ScanMeasCtrlC& oScan = StartScan();
    // The tilted plane is 1 and the vertical one 0. In this order the configuration ends on the
    // vertical plane that the other tests expect.
    for (const short nProfileType : {short{1}, short{0}})
    {
        SCOPED_TRACE(nProfileType);
        ASSERT_TRUE(Config()->SetItemVal(CVN::TunnelConfigModelC::MI_nTunnelProfileType, nProfileType));
        // The highest id before the run: both runs write to one job, and only points with a
        // greater id belong to this one.
        const std::string strFirst = SqlRows::Column(m_poMeasJob->GetJobPath(), "SELECT MAX(id) FROM points").front();
        // Counts this run's points under a condition on their flags; bit 1 marks a point as
        // removed.
        const auto Count = [&](const char* pszFlags) {
            return SqlRows::Column(m_poMeasJob->GetJobPath(), "SELECT id FROM points WHERE name <> 'ST' AND id > " +
                                                                 strFirst + " AND " + pszFlags)
                .size();
        };
        m_vBoxes.clear();
        oScan.OnF1Pressed();
        ASSERT_TRUE(Scan().HasState(SMC::SCAN_FreeProfile));
        Wait(900000);
        ASSERT_FALSE(m_vBoxes.empty());
        EXPECT_EQ(7005, m_vBoxes.back().lNumber);
        // The tilted run leaves two sets of points: the sweep, marked removed, and the profile
        // measured on its targets. The vertical run has one set, and none of it is marked.
        if (nProfileType == 1)
        {
            EXPECT_GT(Count("(flags & 1) = 1"), 3u) << "the sweep";
            EXPECT_GT(Count("(flags & 1) = 0"), 3u) << "the profile measured on its targets";
        }
        else
        {
            EXPECT_EQ(0u, Count("(flags & 1) = 1"));
            EXPECT_GT(Count("(flags & 1) = 0"), 3u);
        }
    }
}

TEST_F(ScanRunTest, AVerticalProfilePlaneChosenInTheConfigurationTakesTheScannedProfilesChainage)
{
    // The returned controller is not used, but it has to exist: it is what listens to the
    // configuration.
    StartScan();
    struct CaseS
    {
        short nProfileType;
        long lEvent;
        double dDefined;
    };
    // Only the announcement of the profile plane, and only for the vertical plane.
    const CaseS aoCases[] = {{0, CVN::TCC_ProfileType, 62.0}, {1, CVN::TCC_ProfileType, 60.0}, {0, CVN::TCC_JumboGuidance, 60.0}};
    for (const CaseS& oCase : aoCases)
    {
        SCOPED_TRACE(oCase.nProfileType);
        // Both chainages are set apart again in each case, so 62 in the defined one afterwards can
        // only have been taken from the scanned profile.
        Scan().SetChainage(304, KRT::ChainageC(62.0));
        Scan().SetChainage(CV::MVI_DefSta, KRT::ChainageC(60.0));
        ASSERT_TRUE(Config()->SetItemVal(CVN::TunnelConfigModelC::MI_nTunnelProfileType, oCase.nProfileType));
        // The announcement is sent explicitly, with the case's event, so that the kind of event
        // can be told apart from the changed setting.
        Config()->GetSubject()->Notify(oCase.lEvent, 0);
        EXPECT_NEAR(oCase.dDefined, Scan().GetChainage(CV::MVI_DefSta).GetDbl(), 1e-9);
    }
    Config()->SetItemVal(CVN::TunnelConfigModelC::MI_nTunnelProfileType, short{0});
}

TEST_F(ScanRunTest, ATrackingDistanceStopsOnceThePositioningEndsWhileALimitPointIsAwaited)
{
    CVN::ScanMeasCtrlC& oScan = StartScan();
    // A tracking distance goes on measuring until it is stopped, so a measurement that has ended
    // shows that the controller stopped it.
    TPI::MeasConfigC oConfig;
    oConfig.SetEDMMode(TPI::MeasDataC::EM_Tracking);
    oConfig.Activate();
    const unsigned long ulWaitBackPoint = SMC::SCAN_WaitBackPoint;
    for (const bool bAwaited : {false, true})
    {
        SCOPED_TRACE(bAwaited);
        // SetState takes the flags to set and then the flags to clear, so each case puts the flag
        // into its own state whatever it was before.
        Scan().SetState(bAwaited ? ulWaitBackPoint : 0, bAwaited ? 0 : ulWaitBackPoint);
        ASSERT_TRUE(oScan.StartDist());
        ASSERT_EQ(TBL::MeasurementC::MS_Running, oScan.GetState());
        oScan.OnMeasurementEvent(TBL::MeasurementC::MEV_Positioned, 0);
        // With no limit point awaited the tracking runs on after the positioning; with the back
        // point awaited the same event ends it.
        EXPECT_EQ(!bAwaited, oScan.GetState() == TBL::MeasurementC::MS_Running);
        // The first case leaves its measurement running, and the next StartDist needs a free
        // sensor.
        oScan.StopMeasurement();
    }
    Scan().SetState(0, SMC::SCAN_WaitBackPoint);
}

TEST_F(ScanRunTest, WithoutADesignTheNextProfilesAimAtThePointsTheFreeRunMeasured)
{
    UseLayerWithoutDesign();
    CVN::ScanMeasCtrlC& oScan = StartScan();
    // The scan begins at the station: the free run there finds the points that give the profile at
    // 65 its targets, since no design can.
    SetArea(60.0, 65.0, 5.0, 5.0);
    oScan.OnF1Pressed();
    ASSERT_TRUE(Scan().HasState(SMC::SCAN_FreeProfile));
    Wait(900000);
    ASSERT_FALSE(m_vBoxes.empty());
    EXPECT_EQ(7005, m_vBoxes.back().lNumber);
    std::map<int, int> mapPerProfile;
    for (const std::string& strEast : SqlRows::Column(m_poMeasJob->GetJobPath(), "SELECT east FROM points WHERE name <> 'ST'"))
    {
        const double dEast = std::stod(strEast);
        const double dProfile = std::round(dEast / 5.0) * 5.0;
        EXPECT_LT(std::fabs(dEast - dProfile), 0.02) << dEast;
        ++mapPerProfile[static_cast<int>(dProfile)];
    }
    // The count is asserted before the element is read, as the map's index operator would create a
    // missing profile with 0 points.
    ASSERT_EQ(1u, mapPerProfile.count(65)) << "the next profile aims at the free run's points";
    EXPECT_GT(mapPerProfile[65], 3);
}

} // namespace
