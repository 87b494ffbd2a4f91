// The tunnel measuring controller: its pages per application and method, its keys per
// method and state of the automatic face run, the point iteration on the wall (reaching,
// the limit asked about, exactly at the tolerance, no distance, a failed turn), the profile
// step, the automatic run's moves, pause and resume, its timers on the virtual clock and
// their end when the screen is left.
#include "TunnelMeasFixture.h"

#include "CVN_StakeDlg.h"
#include "CVN_TunnelKeyTable.h"
#include "CVN_PointIterationData.h"
#include "CVN_ShotDiagramContainer.h"
#include "FullMedium.h"
#include "ABL/ReportDbError.h"
#include "GUI/InfoMessage.h"
#include "ODM/DbPointS.h"

#include <cmath>

using namespace TunnelMeasTest;

namespace
{
std::vector<std::pair<long, std::string>> Pages(const GUI::TabbedDialogC& oTabbed)
{
    std::vector<std::pair<long, std::string>> vPages;
    for (short n = 0; n < oTabbed.GetPageCount(); ++n)
    {
        vPages.emplace_back(oTabbed.GetPage(n)->GetDialogNumber(), oTabbed.GetPageTitle(n).ToUtf8());
    }
    return vPages;
}

class TunnelMeasControllerTest : public TunnelMeasFixture
{
protected:
    // The profile stake-out's point: along the profile from its left foot, on it.
    void DefineAlongProfile(double dAlong)
    {
        Model().SetBool(CV::MVI_ApplyDefOff, true);
        Model().SetLong(324, 1);
        Model().SetDouble(320, KRT::ValueC(dAlong));
        Model().SetDouble(321, KRT::ValueC(0.0));
        DefineChainage(STATION_CHAINAGE);
    }
    // The face's drilling pattern: the points' horizontal offsets with their flags, all the
    // same height up.
    void SetPattern(const std::vector<std::pair<double, bool>>& vPoints, double dUp = 2.0)
    {
        auto* poFace = dynamic_cast<CVN::StakeModelC*>(&Model());
        ASSERT_NE(nullptr, poFace);
        // The face model outlives a test: the points of an earlier one are left unflagged.
        const GMP::RefCountPtrC<CVN::ShotDiagramContainerC> spPoints = poFace->GetShotDiagram();
        spPoints->MoveToEnd(false);
        for (auto spPoint = spPoints->GetSelectedPoint(); spPoint; spPoint = spPoints->GetSelectedPoint())
        {
            spPoint->m_bSelected = false;
            if (!spPoints->MoveNext())
                break;
        }
        for (const auto& [dOffset, bFlag] : vPoints)
        {
            poFace->GetShotDiagram()->AddPoint(GMP::RefCountPtrC<CVN::ShotDiagramPointC>(
                new CVN::ShotDiagramPointC(KRT::ValueC(dOffset), KRT::ValueC(dUp), bFlag)));
        }
    }
    const CVN::PointIterationDataC& Iteration() const { return m_poController->GetIterationData(); }
    // The run switched on over three holes on the face 10 m ahead, waiting the seconds after
    // each and checking the orientation every minute against the prism C1.
    void SwitchCheckedRunOn(long lWaitSeconds)
    {
        Start(51, false);
        SetPattern({{-2.0, true}, {0.0, true}, {2.0, true}});
        TPI::SimulatedInstrumentC::Instance().GetWall()->SetFace(STATION_CHAINAGE + 10.0);
        DefineChainage(STATION_CHAINAGE + 10.0);
        Model().SetBool(349, true);
        Model().SetBool(350, false);
        Model().SetBool(354, true);
        Model().SetLong(353, lWaitSeconds);
        Model().SetBool(355, true);
        Model().SetLong(361, 1);
        ASSERT_TRUE(TPI::SimulatedInstrumentC::Instance().AddTarget({"C1", {40.0, 3.0, 101.0}, 0.0F}));
        Model().SetPoint(359, GMP::Point3DC(40.0, 3.0, 101.0));
    }
};

TEST_F(TunnelMeasControllerTest, ThePagesAndTheirTitlesFollowTheApplicationAndTheMethod)
{
    const struct
    {
        long lMethod;
        bool bCheck;
        std::vector<std::pair<long, std::string>> vPages;
        long lSubApplication;
    } aCases[] = {
        {52, false, {{19, "General"}, {20, "Offsets"}, {21, "Stake"}, {22, "Info"}, {23, "Map"}}, 10133},
        {51, false, {{19, "General"}, {20, "Offsets"}, {21, "Stake"}, {22, "Info"}, {23, "Map"}}, 10134},
        {551, true, {{19, "General"}, {20, "Offsets"}, {22, "Info"}, {23, "Map"}}, 10132},
        {552, true, {{19, "Scan Area"}, {20, "Offsets"}, {22, "Info"}, {23, "Map"}}, 10131},
    };
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(oCase.lMethod);
        Start(oCase.lMethod, oCase.bCheck);
        ASSERT_NE(nullptr, m_poController->GetTabbedDialog());
        EXPECT_EQ(oCase.vPages, Pages(*m_poController->GetTabbedDialog()));
        EXPECT_EQ(oCase.lSubApplication, m_poController->GetSubApplicationId());
        GUI::AppManagerC::Instance().DeleteApplications();
        GUI::AppManagerC::Instance().DispatchEvents();
    }
    // The stake page: chainage, offset and the distance to the tangent point, apart.
    CVN::StakeDlgC oStakePage;
    std::vector<long> vlLines;
    for (long lIndex = 1; oStakePage.GetLineId(lIndex) != 0; ++lIndex)
    {
        vlLines.push_back(oStakePage.GetLineId(lIndex));
    }
    EXPECT_EQ((std::vector<long>{3, 1, 4, 1, 1, 1, 10}), vlLines);
}

TEST_F(TunnelMeasControllerTest, TheKeysFollowTheMethodAndTheStateOfTheAutomaticRun)
{
    using KeysT = std::vector<std::optional<std::string>>;
    const std::optional<std::string> no;
    // F1, F2, F3, F4, F5, SHIFT F3, SHIFT F5.
    const struct
    {
        const char* pszCase;
        long lMethod;
        bool bCheck;
        bool bRunOn;
        bool bPaused;
        bool bStep;
        KeysT vKeys;
    } aCases[] = {
        {"check profile", 551, true, false, false, false, {"ALL", "DIST", "REC", no, no, no, no}},
        // The scan starts its run with F1 and measures by hand after F4.
        {"scan", 552, true, false, false, false, {"START", no, no, "MANUAL", no, no, "EXTRA"}},
        {"profile stake-out", 52, false, false, false, false, {"ALL", "DIST", "REC", "CH-", "CH+", "POSIT", "EXTRA"}},
        {"profile stake-out stepping", 52, false, false, false, true, {"ALL", "DIST", "REC", "STEP", "CH+", "POSIT", "EXTRA"}},
        {"face, run off", 51, false, false, false, false, {"ALL", "DIST", "REC", "CH--", no, "POSIT", "EXTRA"}},
        {"face, run off, stepping", 51, false, false, false, true, {"ALL", "DIST", "REC", "STEP", no, "POSIT", "EXTRA"}},
        {"face, running", 51, false, true, false, false, {"STOP", "PAUSE", "REC-", "LEFT", "RIGHT", no, "EXTRA-"}},
        {"face, paused", 51, false, true, true, false, {"STOP", "CONT", "REC-", "LEFT", "RIGHT", no, "EXTRA"}},
    };
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszCase);
        Start(oCase.lMethod, oCase.bCheck);
        if (oCase.lMethod < 100)
        {
            Model().SetBool(CV::MVI_ApplyDefOff, oCase.bStep);
            Model().SetLong(324, oCase.bStep ? 3 : 0);
        }
        if (oCase.lMethod == 51)
        {
            Model().SetBool(349, oCase.bRunOn);
            Model().SetBool(350, oCase.bPaused);
        }
        UTL::ClearAssertionReports();
        m_poController->UpdateFunctionKeys();
        const KeysT vKeys = {Key(GUI::FKEY_F1), Key(GUI::FKEY_F2), Key(GUI::FKEY_F3), Key(GUI::FKEY_F4), Key(GUI::FKEY_F5), Key(GUI::FKEY_SHIFT_F3), Key(GUI::FKEY_SHIFT_F5)};
        EXPECT_EQ(oCase.vKeys, vKeys);
        // The checks' models hold no stake definition: the keys do not ask them for one.
        for (const auto& oReport : UTL::GetAssertionReports())
        {
            EXPECT_EQ(std::string::npos, oReport.strFile.find("CV_SetoutModel.cpp")) << oReport.strExpression;
        }
        UTL::ClearAssertionReports();
        GUI::AppManagerC::Instance().DeleteApplications();
        GUI::AppManagerC::Instance().DispatchEvents();
    }
    // While the orientation check is open only F1 stops the run.
    EXPECT_EQ(CVN::KS_FaceOrientation, CVN::KeyStateOf(51, true, true, true));
    std::vector<CVN::KeyActionE> veActions;
    for (const CVN::KeyRuleS& oRule : CVN::KeyRules(CVN::KS_FaceOrientation))
    {
        veActions.push_back(oRule.eAction);
    }
    EXPECT_EQ((std::vector<CVN::KeyActionE>{CVN::KA_MeasurementKeys, CVN::KA_Caption, CVN::KA_Disabled, CVN::KA_Disabled, CVN::KA_Disabled,
                                            CVN::KA_Disabled, CVN::KA_Hidden, CVN::KA_Disabled}),
              veActions);
    EXPECT_EQ(CVN::KS_Unknown, CVN::KeyStateOf(7, false, false, false));
}

TEST_F(TunnelMeasControllerTest, ShiftF3WithoutADesignChainageSaysSoAndTurnsNothing)
{
    Start(52, false);
    Model().ResetItem(CV::MVI_DefSta);
    m_poController->OnShiftF3Pressed();
    ASSERT_EQ(1u, m_vBoxes.size());
    EXPECT_EQ("The chainage to stake is not valid.", m_vBoxes.front().strText);
    EXPECT_FALSE(Iteration().m_bIterating);
    EXPECT_FALSE(m_poController->IsPositioning());
}

TEST_F(TunnelMeasControllerTest, TheIterationTurnsOntoTheWallBeyondABreakAndRestoresTheDefinition)
{
    TPI::SimulatedInstrumentC::Instance().GetWall()->AddBreak({50.0, 80.0, 8.0, 12.0, 0.15});
    Start(52, false);
    DefineAlongProfile(9.0);
    GUI::ClearInfoMessage();
    m_poController->OnShiftF3Pressed();
    EXPECT_TRUE(Iteration().m_bIterating);
    EXPECT_EQ("STOP", Key(GUI::FKEY_F1).value_or(""));
    Wait(20000);
    EXPECT_FALSE(Iteration().m_bIterating);
    EXPECT_EQ(StringC(10040, 781), GUI::GetInfoMessage());
    EXPECT_EQ(2, Iteration().m_nIterations) << "the wall, then the corrected point on it";
    // The telescope points at the wall 0.15 m out from the profile point 9 m along it.
    const TPI::MeasDataC oLast = *TPI::OrlaCoreFacade::GetCurrentRecord();
    EXPECT_TRUE(oLast.HasDistance());
    EXPECT_NEAR(0.15, Model().GetDouble(328).GetDbl(), 1e-5);
    EXPECT_DOUBLE_EQ(0.0, Model().GetDouble(321).GetDbl()) << "the definition is restored";
    EXPECT_TRUE(m_vBoxes.empty());
    // The map dialog's title has no tunnel text: the road's panel titles report it.
    for (const auto& oReport : UTL::GetAssertionReports())
    {
        EXPECT_NE(std::string::npos, oReport.strFile.find("CV_PanelInfo.cpp")) << oReport.strExpression;
    }
    EXPECT_EQ(TPI::MeasDataC::EK_RL, TPI::MeasConfigC().GetEDMKind());
}

TEST_F(TunnelMeasControllerTest, AtTheIterationLimitTheSurveyorGoesOnOrStops)
{
    // Nothing is ever within a tolerance of 0: six measurements and the question.
    ASSERT_TRUE(Config()->SetItemVal(CV::RoadConfigModelC::MI_dAutoPositLimit, 0.0));
    TPI::SimulatedInstrumentC::Instance().GetWall()->AddBreak({50.0, 80.0, 8.0, 12.0, 0.15});
    Start(52, false);
    DefineAlongProfile(9.0);
    m_vunAnswers = {4, 5};
    GUI::ClearInfoMessage();
    m_poController->OnShiftF3Pressed();
    Wait(60000);
    ASSERT_EQ(2u, m_vBoxes.size());
    EXPECT_EQ(6610, m_vBoxes[0].lNumber);
    EXPECT_EQ("The point is not reached after 6 measurements. Measure again?", m_vBoxes[0].strText);
    EXPECT_EQ("The point is not reached after 6 measurements. Measure again?", m_vBoxes[1].strText)
        << "answered 4 the count starts again";
    EXPECT_FALSE(Iteration().m_bIterating);
    EXPECT_DOUBLE_EQ(0.0, Model().GetDouble(321).GetDbl());
    EXPECT_NE(StringC(10040, 781), GUI::GetInfoMessage());
}

TEST_F(TunnelMeasControllerTest, StoppedWithF1AClosingOrLeavingTheScreenTheIterationLeavesTheDefinitionAsEntered)
{
    TPI::SimulatedInstrumentC::Instance().GetWall()->AddBreak({50.0, 80.0, 8.0, 12.0, 0.15});
    Start(52, false);
    DefineAlongProfile(9.0);
    for (const char* pszStop : {"F1", "close request", "screen left"})
    {
        SCOPED_TRACE(pszStop);
        m_poController->OnShiftF3Pressed();
        // The first measurement has corrected the definition; the second turn runs.
        for (int n = 0; n < 100 && Iteration().m_nIterations == 0; ++n)
        {
            Wait(100);
        }
        ASSERT_TRUE(Iteration().m_bIterating);
        ASSERT_NEAR(0.15, Model().GetDouble(321).GetDbl(), 1e-5);
        if (std::string(pszStop) == "F1")
        {
            m_poController->OnF1Pressed();
        }
        else if (std::string(pszStop) == "close request")
        {
            EXPECT_FALSE(m_poController->OnControllerEvent(true));
        }
        else
        {
            m_poController->OnControllerDeactivated(2);
        }
        EXPECT_FALSE(Iteration().m_bIterating);
        EXPECT_FALSE(m_poController->IsPositioning());
        EXPECT_DOUBLE_EQ(0.0, Model().GetDouble(321).GetDbl());
    }
}

TEST_F(TunnelMeasControllerTest, ShiftF3AgainWhileTheIterationRunsKeepsTheDefinitionAsEntered)
{
    TPI::SimulatedInstrumentC::Instance().GetWall()->AddBreak({50.0, 80.0, 8.0, 12.0, 0.15});
    Start(52, false);
    DefineAlongProfile(9.0);
    GUI::ClearInfoMessage();
    m_poController->OnShiftF3Pressed();
    for (int n = 0; n < 100 && Iteration().m_nIterations == 0; ++n)
    {
        Wait(100);
    }
    ASSERT_NEAR(0.15, Model().GetDouble(321).GetDbl(), 1e-5);
    m_poController->OnShiftF3Pressed();
    Wait(20000);
    EXPECT_FALSE(Iteration().m_bIterating);
    EXPECT_EQ(StringC(10040, 781), GUI::GetInfoMessage());
    EXPECT_DOUBLE_EQ(0.0, Model().GetDouble(321).GetDbl());
}

TEST_F(TunnelMeasControllerTest, APointExactlyAtTheToleranceIsNotReached)
{
    Start(52, false);
    DefineAlongProfile(9.0);
    ASSERT_TRUE(Config()->SetItemVal(CV::RoadConfigModelC::MI_dAutoPositLimit, 0.5));
    const double dEast = Model().GetDouble(CV::MVI_DefEst).GetDbl();
    const double dNorth = Model().GetDouble(CV::MVI_DefNor).GetDbl();
    const double dHeight = Model().GetDouble(CV::MVI_DefHgt).GetDbl();
    for (const auto& [dOff, bReached] : {std::pair{0.5, false}, std::pair{0.4375, true}})
    {
        SCOPED_TRACE(dOff);
        dynamic_cast<TBL::SurveyModelC*>(m_poController->GetSurveyModel())->SetPositionRecord(
            SensorData::PositionC(dEast + dOff, dNorth, dHeight, 3, SensorData::PositionC::CK_Grid));
        bool bStop = true;
        EXPECT_EQ(bReached, m_poController->CheckIterationPosition(bStop));
        EXPECT_FALSE(bStop);
    }
}

TEST_F(TunnelMeasControllerTest, WithoutADistanceOrWhenTheTelescopeCannotTurnTheIterationEnds)
{
    Start(52, false);
    DefineAlongProfile(9.0);
    // Away from the wall and the ground the sight finds nothing.
    TPI::SimulatedInstrumentC::Instance().SetWall(nullptr);
    UTL::ClearAssertionReports();
    m_poController->OnShiftF3Pressed();
    Wait(20000);
    EXPECT_FALSE(Iteration().m_bIterating);
    EXPECT_EQ(1u, UTL::GetAssertionCount()) << "a measurement without a distance";
    EXPECT_DOUBLE_EQ(0.0, Model().GetDouble(321).GetDbl());
    // A turn that fails ends the manual iteration, said on the information line.
    TPI::SimulatedInstrumentC::Instance().SetWall(Wall());
    TPI::SimulatedInstrumentC::Instance().FailNext(TPI::SimulatedInstrumentC::FAIL_Position);
    m_poController->OnShiftF3Pressed();
    Wait(20000);
    EXPECT_FALSE(Iteration().m_bIterating);
    EXPECT_EQ(StringC(0, TBL::MeasurementC::TXT_PositioningFailed), GUI::GetInfoMessage());
    EXPECT_TRUE(m_vBoxes.empty()) << "no message 255 outside the tracking mode";
}

TEST_F(TunnelMeasControllerTest, F4StepsAlongTheProfileAndSaysSo)
{
    Start(52, false);
    DefineAlongProfile(9.0);
    Model().SetDouble(341, KRT::ValueC(0.5));
    // The definition's change reaches the keys with the model's announcement.
    Model().GetNotifier().Notify(5001);
    EXPECT_EQ("STEP", Key(GUI::FKEY_F4).value_or(""));
    GUI::ClearInfoMessage();
    m_poController->OnF4Pressed();
    EXPECT_DOUBLE_EQ(9.5, Model().GetDouble(320).GetDbl());
    EXPECT_EQ(StringC(10040, 825), GUI::GetInfoMessage());
    EXPECT_NEAR(STATION_CHAINAGE, Model().GetChainage(CV::MVI_DefSta).GetValue().GetDbl(), 1e-9) << "the chainage stays";
    Model().SetLong(324, 0);
    Model().GetNotifier().Notify(5001);
    EXPECT_EQ("CH-", Key(GUI::FKEY_F4).value_or(""));
}

TEST_F(TunnelMeasControllerTest, TheAutomaticRunWalksTheFlaggedPointsWrappingAtTheEnds)
{
    Start(51, false);
    // Activated, the face stake-out finds the face at the station's chainage.
    EXPECT_NEAR(STATION_CHAINAGE, Model().GetChainage(338).GetValue().GetDbl(), 1e-9);
    SetPattern({{-2.0, true}, {-1.0, false}, {0.0, true}, {1.0, true}});
    TPI::SimulatedInstrumentC::Instance().GetWall()->SetFace(STATION_CHAINAGE + 10.0);
    DefineChainage(STATION_CHAINAGE + 10.0);
    Model().SetBool(349, true);
    const struct
    {
        CVN::TunnelMeasControllerC::IterationPointT eMove;
        double dOffset;
    } aMoves[] = {{CVN::TunnelMeasControllerC::IP_First, -2.0}, {CVN::TunnelMeasControllerC::IP_Next, 0.0},
                  {CVN::TunnelMeasControllerC::IP_Next, 1.0},   {CVN::TunnelMeasControllerC::IP_Next, -2.0},
                  {CVN::TunnelMeasControllerC::IP_Previous, 1.0}, {CVN::TunnelMeasControllerC::IP_Current, 1.0},
                  {CVN::TunnelMeasControllerC::IP_Previous, 0.0}};
    for (const auto& oMove : aMoves)
    {
        SCOPED_TRACE(oMove.eMove);
        m_poController->StopStakeoutPointIteration();
        EXPECT_TRUE(m_poController->StartStakeFaceAuto(oMove.eMove));
        EXPECT_DOUBLE_EQ(oMove.dOffset, Model().GetDouble(CV::MVI_DefHosPntStk).GetDbl());
        EXPECT_TRUE(Iteration().m_bIterating);
    }
    // Without flagged points the run goes on with the design values it has.
    m_poController->StopStakeoutPointIteration();
    SetPattern({});
    Model().SetDouble(CV::MVI_DefHosPntStk, KRT::ValueC(0.25));
    EXPECT_TRUE(m_poController->StartStakeFaceAuto(CVN::TunnelMeasControllerC::IP_Next));
    EXPECT_DOUBLE_EQ(0.25, Model().GetDouble(CV::MVI_DefHosPntStk).GetDbl());
}

// Holes far below the station lie in the blind cone under the instrument: each is given up in
// turn, and after the last the run ends instead of coming round to the first again.
TEST_F(TunnelMeasControllerTest, TheRunGivesUpTheHolesItCannotTurnToAndEndsAfterTheLast)
{
    Start(51, false);
    SetPattern({{-1.0, true}, {0.0, false}, {1.0, true}}, -100.0);
    TPI::SimulatedInstrumentC::Instance().GetWall()->SetFace(STATION_CHAINAGE + 10.0);
    DefineChainage(STATION_CHAINAGE + 10.0);
    Model().SetBool(349, true);
    Model().SetBool(350, false);
    // The first hole's turn already fails, and so the start reports.
    EXPECT_FALSE(m_poController->StartStakeFaceAuto(CVN::TunnelMeasControllerC::IP_First));
    EXPECT_FALSE(Model().GetBool(349));
    EXPECT_FALSE(Iteration().m_bIterating);
    EXPECT_DOUBLE_EQ(1.0, Model().GetDouble(CV::MVI_DefHosPntStk).GetDbl()) << "the last hole tried";
    EXPECT_EQ(StringC(10040, 1077), GUI::GetInfoMessage());
    EXPECT_EQ("Stake Tunnel Face", m_poController->GetTabbedDialog()->GetTitle().ToUtf8());
}

TEST_F(TunnelMeasControllerTest, TheRunWaitsBetweenPointsPausesResumesAndItsTimersEndWithTheScreen)
{
    SwitchCheckedRunOn(5);
    // The extras menu closing with nothing to do starts the run at the first point.
    m_poController->OnActiveControllerClosed(2002, 5040);
    EXPECT_TRUE(m_poController->IsErrorHandlerOn());
    EXPECT_EQ("Automatic Face Stake-out", m_poController->GetTabbedDialog()->GetTitle().ToUtf8());
    Wait(3000);
    EXPECT_FALSE(Iteration().m_bIterating) << "reached on the face, waiting";
    EXPECT_DOUBLE_EQ(-2.0, Model().GetDouble(CV::MVI_DefHosPntStk).GetDbl());
    EXPECT_TRUE(Iteration().m_oContinueTimer.IsRunning());
    Wait(4000);
    EXPECT_DOUBLE_EQ(0.0, Model().GetDouble(CV::MVI_DefHosPntStk).GetDbl()) << "the next point after 5 s";
    EXPECT_TRUE(Iteration().m_bIterating);
    // F2 pauses at the point and resumes there.
    m_poController->OnF2Pressed();
    EXPECT_TRUE(Model().GetBool(350));
    EXPECT_FALSE(Iteration().m_bIterating);
    EXPECT_EQ("CONT", Key(GUI::FKEY_F2).value_or(""));
    // The orientation check falls due while paused: it waits for the resume.
    Wait(60000);
    EXPECT_TRUE(Iteration().m_bOrientationPending);
    m_poController->OnF2Pressed();
    for (int n = 0; n < 100 && (Iteration().m_bOrientationPending || Iteration().m_bOrientationActive); ++n)
        Wait(100);
    EXPECT_FALSE(Iteration().m_bOrientationPending) << "the check ran and confirmed the orientation";
    EXPECT_EQ(StringC(10040, 1055), GUI::GetInfoMessage());
    EXPECT_FALSE(Model().GetBool(350));
    EXPECT_DOUBLE_EQ(0.0, Model().GetDouble(CV::MVI_DefHosPntStk).GetDbl());
    EXPECT_TRUE(Iteration().m_oOrientationTimer.IsRunning());
    // Leaving the screen stops both timers, the run still on and paused at its point.
    ASSERT_TRUE(Iteration().m_bIterating);
    m_poController->OnControllerDeactivated(2);
    EXPECT_FALSE(Iteration().m_oContinueTimer.IsRunning());
    EXPECT_FALSE(Iteration().m_oOrientationTimer.IsRunning());
    EXPECT_TRUE(Model().GetBool(349));
    EXPECT_TRUE(Model().GetBool(350));
    EXPECT_FALSE(Iteration().m_bIterating);
}

// A check falling due while the run waits after a reached point goes on to the next point
// once the orientation is confirmed: the hole reached is not staked again.
TEST_F(TunnelMeasControllerTest, ACheckWhileTheRunWaitsGoesOnToTheNextPoint)
{
    SwitchCheckedRunOn(120);
    m_poController->OnActiveControllerClosed(2002, 5040);
    Wait(3000);
    ASSERT_TRUE(Iteration().m_oContinueTimer.IsRunning()) << "reached, waiting 120 s";
    Wait(60000);
    for (int n = 0; n < 100 && Iteration().m_bOrientationActive; ++n)
        Wait(100);
    EXPECT_EQ(StringC(10040, 1055), GUI::GetInfoMessage());
    EXPECT_TRUE(Iteration().m_bIterating);
    EXPECT_DOUBLE_EQ(0.0, Model().GetDouble(CV::MVI_DefHosPntStk).GetDbl()) << "the next hole";
}

// The automatic set-up runs as an application of its own: when the framework announces that
// it has finished, the screen below takes it as the extras menu's end without a command.
TEST_F(TunnelMeasControllerTest, TheSetUpFinishingStartsTheRunItSwitchedOn)
{
    Start(51, false);
    SetPattern({{-2.0, true}, {0.0, true}});
    TPI::SimulatedInstrumentC::Instance().GetWall()->SetFace(STATION_CHAINAGE + 10.0);
    DefineChainage(STATION_CHAINAGE + 10.0);
    Model().SetBool(349, false);
    GUI::AppManagerC::Instance().GetCommandSubject().Notify(5083, 0);
    EXPECT_FALSE(Iteration().m_bIterating) << "left without CONT: no run";
    Model().SetBool(349, true);
    Model().SetBool(350, false);
    GUI::AppManagerC::Instance().GetCommandSubject().Notify(5083, 0);
    EXPECT_TRUE(m_poController->IsErrorHandlerOn());
    EXPECT_EQ("Automatic Face Stake-out", m_poController->GetTabbedDialog()->GetTitle().ToUtf8());
    EXPECT_TRUE(Iteration().m_bIterating);
    EXPECT_DOUBLE_EQ(-2.0, Model().GetDouble(CV::MVI_DefHosPntStk).GetDbl());
}

TEST_F(TunnelMeasControllerTest, AFailedTurnPausesTheAutomaticRunAtItsPoint)
{
    Start(51, false);
    SetPattern({{-1.0, true}, {1.0, true}});
    TPI::SimulatedInstrumentC::Instance().GetWall()->SetFace(STATION_CHAINAGE + 10.0);
    DefineChainage(STATION_CHAINAGE + 10.0);
    Model().SetBool(349, true);
    Model().SetBool(350, false);
    Model().SetBool(354, false);
    TPI::SimulatedInstrumentC::Instance().FailNext(TPI::SimulatedInstrumentC::FAIL_Position);
    ASSERT_TRUE(m_poController->StartStakeFaceAuto(CVN::TunnelMeasControllerC::IP_First));
    Wait(10000);
    EXPECT_TRUE(Model().GetBool(349));
    EXPECT_TRUE(Model().GetBool(350));
    EXPECT_FALSE(Iteration().m_bIterating);
    EXPECT_DOUBLE_EQ(-1.0, Model().GetDouble(CV::MVI_DefHosPntStk).GetDbl()) << "the run waits at its point";
    // Resumed, the point is reached and the next one follows at once.
    m_poController->OnF2Pressed();
    Wait(3000);
    EXPECT_DOUBLE_EQ(1.0, Model().GetDouble(CV::MVI_DefHosPntStk).GetDbl());
    Model().SetBool(349, false);
}

// A hole the job refuses to store (a full medium) holds the run on that hole with one
// error box instead of one at every hole; resumed, the hole is staked and stored again.
TEST_F(TunnelMeasControllerTest, AHoleTheJobRefusesHoldsTheRunOnItWithOneBox)
{
    Start(51, false);
    SetPattern({{-1.0, true}, {0.0, true}, {1.0, true}});
    TPI::SimulatedInstrumentC::Instance().GetWall()->SetFace(STATION_CHAINAGE + 10.0);
    DefineChainage(STATION_CHAINAGE + 10.0);
    Model().SetBool(349, true);
    Model().SetBool(350, false);
    Model().SetBool(351, true);
    Model().SetBool(354, false);
    ABL::SetDbErrorMessageHandler(ABL::ShowDbErrorBox);
    const auto Stored = [this] { return m_poMeasJob->FindPoints(ODM::DbPointFilterS()).size(); };
    const size_t nBefore = Stored();
    FullMedium::Fill("StorePoint");
    ASSERT_TRUE(m_poController->StartStakeFaceAuto(CVN::TunnelMeasControllerC::IP_First));
    Wait(30000);
    ODM::DbFaultC::Clear();
    ASSERT_EQ(1u, m_vBoxes.size());
    EXPECT_EQ(ABL::MSG_DbError, m_vBoxes.front().lNumber);
    EXPECT_TRUE(Model().GetBool(349));
    EXPECT_TRUE(Model().GetBool(350)) << "paused";
    EXPECT_FALSE(Iteration().m_bIterating);
    EXPECT_DOUBLE_EQ(-1.0, Model().GetDouble(CV::MVI_DefHosPntStk).GetDbl()) << "on the refused hole";
    EXPECT_EQ(nBefore, Stored());
    m_poController->OnF2Pressed();
    Wait(30000);
    ABL::SetDbErrorMessageHandler(nullptr);
    EXPECT_EQ(nBefore + 3, Stored()) << "the refused hole stored now, then the other two";
    EXPECT_FALSE(Model().GetBool(349)) << "ended after the last";
    EXPECT_EQ(1u, m_vBoxes.size());
    Model().SetBool(351, false);
}

TEST_F(TunnelMeasControllerTest, ACloseRequestAsksToStopTheRunAndCancelsAJumboCheck)
{
    Start(51, false);
    SetPattern({{0.0, true}});
    DefineChainage(STATION_CHAINAGE + 10.0);
    Model().SetBool(349, true);
    m_vunAnswers = {0, 5};
    // Declined: the run stays; agreed: it stops; the controller stays open both times.
    EXPECT_FALSE(m_poController->OnControllerEvent(true));
    EXPECT_TRUE(Model().GetBool(349));
    EXPECT_FALSE(m_poController->OnControllerEvent(true));
    EXPECT_FALSE(Model().GetBool(349));
    EXPECT_EQ("Stake Tunnel Face", m_poController->GetTabbedDialog()->GetTitle().ToUtf8());
    auto* poFace = dynamic_cast<CVN::StakeModelC*>(&Model());
    poFace->SetJumboCheckRequested(true);
    EXPECT_FALSE(m_poController->OnControllerEvent(true));
    EXPECT_FALSE(poFace->IsJumboCheckRequested());
    EXPECT_TRUE(m_poController->OnControllerEvent(true));
}
} // namespace
