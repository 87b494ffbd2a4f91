// The tracking controller of 10142 with the machine system on its port: the operating
// range's events, the gap filler, the search procedure's modes and windows, the error
// handlers' tables and the resection's outcomes.
#include "FFX_TPS_ComInterface.h"
#include "FFX_TPS_MainTrackController.h"
#include "FFX_TPS_StandardErrorHandler.h"
#include "MachineSystemFixture.h"
#include "OBS/SubjectC.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbPointS.h"
#include "ODM/DbStorageC.h"
#include "ODM/JobInfoC.h"
#include "TBL/StationSetupC.h"
#include "TPI/PrismSearchConfigC.h"
#include "TPI/SensorC.h"

#include <cmath>
#include <numbers>

namespace
{
// The same running application, as a suite of its own.
class MachineSystemTrackingTest : public MachineSystemTest
{
};

constexpr double dGON = std::numbers::pi / 200.0;
constexpr double dTWO_PI = 2.0 * std::numbers::pi;

Strings Named(const Strings& vstr, const std::string& strPrefix)
{
    Strings vstrOut;
    std::copy_if(vstr.begin(), vstr.end(), std::back_inserter(vstrOut),
                 [&strPrefix](const std::string& str) { return str.rfind(strPrefix, 0) == 0; });
    return vstrOut;
}

TEST_F(MachineSystemTrackingTest, LeavingTheOperatingRangeIsToldAtOnceAndEvery10Seconds)
{
    ASSERT_EQ(Answer("TPS_C_SetOperatingRange", {"5", "30"}), "TPS_A_Ok");
    Track();
    GUI::AppManagerC::Instance().AdvanceClock(10000);
    // 41.2 m away: beyond 30 m at the first measurement and every 10 s after.
    EXPECT_EQ(Named(GnssMachineOnPort::Answers(true), "TPS_V_MaxDist").size(), 1U);
    GUI::AppManagerC::Instance().AdvanceClock(10000);
    EXPECT_EQ(Named(GnssMachineOnPort::Answers(true), "TPS_V_MaxDist").size(), 1U);
    // Back in range (exactly 30 m is in it): nothing more.
    TPI::SimulatedInstrumentC::Instance().MovePrism({1030.0, 2000.0, 100.0}, GUI::ClockC::Instance().GetMilliseconds(), 100);
    GUI::AppManagerC::Instance().AdvanceClock(25000);
    EXPECT_TRUE(Named(GnssMachineOnPort::Answers(true), "TPS_V_MaxDist").empty());
    // Stopping ends the range events even out of range.
    TPI::SimulatedInstrumentC::Instance().MovePrism({1003.0, 2000.0, 100.0}, GUI::ClockC::Instance().GetMilliseconds(), 100);
    GUI::AppManagerC::Instance().AdvanceClock(1000);
    EXPECT_EQ(Named(GnssMachineOnPort::Answers(true), "TPS_V_MinDist").size(), 1U);
    Send("TPS_C_StopTracking");
    GUI::AppManagerC::Instance().AdvanceClock(20000);
    EXPECT_TRUE(Named(GnssMachineOnPort::Answers(true), "TPS_V_MinDist").empty());
    EXPECT_TRUE(UTL::GetAssertionReports().empty());
}

TEST_F(MachineSystemTrackingTest, ModesOfTheSearchProcedureAndTheirDirections)
{
    FFX::TPS::PrismAreaSearchProcedureC& oProcedure = Appl()->GetMainTrackController()->GetSearchProcedure();
    using P = FFX::TPS::PrismAreaSearchProcedureC;
    struct CaseS
    {
        int nMode;
        bool bKnown;
        bool bTurnRight;
    };
    for (const CaseS& oCase : {CaseS{8, true, true}, CaseS{9, true, true}, CaseS{10, false, true}, CaseS{11, true, true},
                               CaseS{12, true, true}, CaseS{13, true, false}, CaseS{14, true, true}, CaseS{15, false, true}})
    {
        ASSERT_TRUE(oProcedure.SetMode(P::MODE_Band, false));
        oProcedure.SetScanDirection360(!oCase.bTurnRight, 1.0);
        UTL::ClearAssertionReports();
        EXPECT_EQ(oProcedure.SetMode(oCase.nMode, false), oCase.bKnown) << oCase.nMode;
        EXPECT_EQ(UTL::GetAssertionReports().empty(), oCase.bKnown) << oCase.nMode;
        if (oCase.bKnown)
        {
            EXPECT_EQ(oProcedure.IsTurnRight(), oCase.bTurnRight) << oCase.nMode;
            EXPECT_EQ(oProcedure.GetDirection(), P::dNO_DIRECTION) << "a new mode forgets the direction";
        }
        else
        {
            EXPECT_EQ(oProcedure.GetMode(), P::MODE_Band) << "a refused mode changes nothing";
        }
    }
}

// Mode 11 turning right from 0: the band from 2 pi - 1.51 gon over a turn less 0.01 gon.
TEST_F(MachineSystemTrackingTest, TheBandSweepsTheFullCircleFromTheDirection)
{
    FFX::TPS::PrismAreaSearchProcedureC& oProcedure = Appl()->GetMainTrackController()->GetSearchProcedure();
    TPI::PrismSearchConfigC oConfig;
    ASSERT_TRUE(oConfig.Get());
    ASSERT_TRUE(oProcedure.SetMode(11, false));
    oProcedure.SetScanDirection360(true, 0.0);
    oProcedure.Search();
    EXPECT_NEAR(oProcedure.GetWindow().dHzLeft, dTWO_PI - 1.51 * dGON, 1e-12);
    EXPECT_NEAR(oProcedure.GetWindow().dHzRight, dTWO_PI - 1.52 * dGON, 1e-12);
    // The instrument's window for the search: a range of a turn less 0.01 gon.
    TPI::PrismSearchConfigC oDuring;
    ASSERT_TRUE(oDuring.Get());
    EXPECT_NEAR(oDuring.GetWindowHzRange(), dTWO_PI - 0.01 * dGON, 1e-9);
    GUI::AppManagerC::Instance().AdvanceClock(30000);
    TPI::PrismSearchConfigC oAfter;
    ASSERT_TRUE(oAfter.Get());
    EXPECT_EQ(oAfter.GetWindowHzRange(), oConfig.GetWindowHzRange()) << "given back after the search";
    // Mode 9 takes the instrument's V range whole, 1 rad.
    oConfig.SetWindowVRange(1.0);
    ASSERT_TRUE(oConfig.Activate());
    ASSERT_TRUE(oProcedure.SetMode(9, false));
    oProcedure.Search();
    EXPECT_NEAR(oProcedure.GetWindow().dVLower - oProcedure.GetWindow().dVUpper, 1.0, 1e-12);
}

// The machine's last position 10 gon right of the telescope turns right; 350 gon (50 left) turns left.
TEST_F(MachineSystemTrackingTest, TheSearchDirectionTurnsTowardsWhereTheMachineWent)
{
    Track();
    FFX::TPS::MainTrackControllerC* poController = Appl()->GetMainTrackController();
    const double dHzPrism = std::atan2(40.0, 10.0);
    for (const auto& [dTurnGon, bRight] : {std::pair{-10.0, true}, std::pair{50.0, false}})
    {
        TPI::SimulatedInstrumentC::Instance().SetDirection(dHzPrism + dTurnGon * dGON, 1.5);
        bool bTurnRight = !bRight;
        double dCurrent = 0.0;
        // The GNSS side's station changes are not the application's own resection: the last position counts.
        ASSERT_TRUE(poController->GetSearchDirection(bTurnRight, dCurrent));
        EXPECT_EQ(bTurnRight, bRight) << dTurnGon;
    }
}

TEST_F(MachineSystemTrackingTest, TheStandardHandlerTellsTheMachineSystemAndAnswersByItsTable)
{
    FFX::TPS::StandardErrorHandlerC oHandler;
    struct CaseS
    {
        unsigned unCode;
        int nKind;
        int nAnswer;
        bool bEvent;
    };
    const CaseS aCases[] = {{5, 2, 1, true}, {14, 2, 5, false}, {22, 0, 5, false}, {2, 0, 1, true}, {20, 0, 1, true},
                            {19, 0, 2, true}, {25, 0, 2, true}, {26, 0, 5, false}, {1, 0, 5, false}, {3, 1, 5, false}};
    for (const CaseS& oCase : aCases)
    {
        EXPECT_EQ(oHandler.HandleMeasError(oCase.unCode, oCase.nKind, 7), oCase.nAnswer) << oCase.unCode;
        GUI::AppManagerC::Instance().AdvanceClock(50);
        const Strings vstr = Named(GnssMachineOnPort::Answers(true), "TPS_V_SensorError");
        EXPECT_EQ(vstr, oCase.bEvent ? Strings{"TPS_V_SensorError " + std::to_string(oCase.nKind)} : Strings{})
            << oCase.unCode;
    }
}

TEST_F(MachineSystemTrackingTest, TheTrackHandlerSearchesALostPrismAndTellsWhatWasNotFound)
{
    Track();
    FFX::TPS::MainTrackControllerC* poController = Appl()->GetMainTrackController();
    FFX::TPS::TrackErrorHandlerC oHandler(poController);
    // Lost with the prism in view: taken over, nothing sent.
    EXPECT_EQ(oHandler.HandleMeasError(21, 0, 0), 4);
    GUI::AppManagerC::Instance().AdvanceClock(50);
    EXPECT_TRUE(Named(GnssMachineOnPort::Answers(true), "TPS_V_Pr").empty());
    // Small window in vain: not found; wide in vain without an area search: the table.
    EXPECT_EQ(oHandler.HandleMeasError(18, 0, 0), 2);
    EXPECT_EQ(oHandler.HandleMeasError(19, 0, 0), 2);
    GUI::AppManagerC::Instance().AdvanceClock(50);
    const Strings vstr = GnssMachineOnPort::Answers(true);
    EXPECT_EQ(Named(vstr, "TPS_V_PrismNotFound").size(), 1U);
    EXPECT_EQ(Named(vstr, "TPS_V_SensorError").size(), 1U);
}

// The instrument's search notifications: a search that begins is told to the machine
// system, one that ended, found or not, leaves the application ready; the instrument's
// other notifications are not the searches'.
TEST_F(MachineSystemTrackingTest, SearchesTellTheirStartAndLeaveTheApplicationReady)
{
    using S = TPI::SensorC;
    const struct
    {
        long lKey;
        long lKind;
        size_t nTold;
        long lState;
    } aCases[] = {{S::NKEY_Running, S::NK_Search, 1, 6},
                  {S::NKEY_Found, S::NK_Search, 0, 3},
                  {S::NKEY_Stopped, S::NK_Search, 0, 3},
                  {S::NKEY_Stopped, S::NK_Search + 1, 0, 6}};
    for (const auto& oCase : aCases)
    {
        Appl()->SetState(6);
        TPI::Sensor()->AnnounceNotify(oCase.lKey, oCase.lKind);
        GUI::AppManagerC::Instance().AdvanceClock(50);
        EXPECT_EQ(Named(GnssMachineOnPort::Answers(true), "TPS_V_ATRSearch").size(), oCase.nTold) << oCase.lKey;
        EXPECT_EQ(Appl()->GetState(), oCase.lState) << oCase.lKey << " " << oCase.lKind;
    }
    // The machine system's search around the prism: tracking stopped before the answer,
    // the sweep announced, then the search's own start; found, tracking again.
    Appl()->SetState(3);
    Track();
    Send("TPS_C_SearchPrism", {"8"});
    GUI::AppManagerC::Instance().AdvanceClock(20000);
    EXPECT_EQ(WithoutTrackingData(GnssMachineOnPort::Answers(true)),
              (Strings{"TPS_V_TrackingStopped", "TPS_A_Ok", "TPS_V_WideSweep", "TPS_V_ATRSearch", "TPS_V_TrackingStarted",
                       "TPS_V_PrismFound"}));
    EXPECT_EQ(Appl()->GetState(), 5);
    EXPECT_TRUE(UTL::GetAssertionReports().empty());
}

// Mode 14 hands the search to the instrument's own full-circle search: the instrument's
// search window stays as it was. In vain it is the instrument's error (no window search
// to turn back from), and the application is ready.
TEST_F(MachineSystemTrackingTest, ModeFourteenSearchesWithTheInstrumentsOwnSweep)
{
    TPI::PrismSearchConfigC oBefore;
    ASSERT_TRUE(oBefore.Get());
    // The sight blocked for a while, so that the search is seen running.
    TPI::SimulatedInstrumentC::Instance().BlockSight(GUI::ClockC::Instance().GetMilliseconds(), 2000);
    Send("TPS_C_SearchPrism", {"14"});
    GUI::AppManagerC::Instance().AdvanceClock(100);
    FFX::TPS::MainTrackControllerC* poController = Appl()->GetMainTrackController();
    EXPECT_EQ(poController->GetActiveControllerId(), FFX::TPS::MainTrackControllerC::CTL_PrismSearch);
    EXPECT_EQ(poController->GetAreaSearchController(), nullptr) << "no window search";
    TPI::PrismSearchConfigC oDuring;
    ASSERT_TRUE(oDuring.Get());
    EXPECT_EQ(oDuring.GetWindowHzRange(), oBefore.GetWindowHzRange());
    EXPECT_EQ(oDuring.GetWindowVRange(), oBefore.GetWindowVRange());
    GUI::AppManagerC::Instance().AdvanceClock(30000);
    EXPECT_EQ(WithoutTrackingData(GnssMachineOnPort::Answers(true)),
              (Strings{"TPS_A_Ok", "TPS_V_WideSweep", "TPS_V_ATRSearch", "TPS_V_SensorError 0"}));
    EXPECT_EQ(Appl()->GetState(), 3);
    EXPECT_TRUE(UTL::GetAssertionReports().empty());
}

// One search at a time: another asked for while one runs is refused and the first goes on.
TEST_F(MachineSystemTrackingTest, ASecondSearchWhileOneRunsIsRefused)
{
    FFX::TPS::MainTrackControllerC* poController = Appl()->GetMainTrackController();
    TPI::SimulatedInstrumentC::Instance().BlockSight(GUI::ClockC::Instance().GetMilliseconds(), 60000);
    const double dHz = TPI::SimulatedInstrumentC::Instance().GetHz();
    poController->StartAreaSearch(dHz - 0.2, dHz + 0.2, 1.4, 1.7);
    GUI::AppManagerC::Instance().AdvanceClock(50);
    ASSERT_NE(poController->GetAreaSearchController(), nullptr);
    poController->StartAtrWindowSearch();
    EXPECT_EQ(UTL::GetAssertionReports().size(), 1U);
    EXPECT_NE(poController->GetAreaSearchController(), nullptr) << "the first search goes on";
    GUI::AppManagerC::Instance().AdvanceClock(30000);
    EXPECT_EQ(Named(GnssMachineOnPort::Answers(true), "TPS_V_ATRSearch").size(), 1U);
    EXPECT_EQ(poController->GetActiveControllerId(), GUI::AppBaseC::NO_CONTROLLER) << "ended, removed";
}

// A window search in vain, and another search asked for as it ends, before it has closed:
// that one waits for the close and then runs. Found, it restarts tracking; the turn back
// was the failed search's, which the waiting one has superseded.
TEST_F(MachineSystemTrackingTest, ASearchHeldBehindAFailedOneTracksWhenItFinds)
{
    FFX::TPS::MainTrackControllerC* poController = Appl()->GetMainTrackController();
    TPI::SimulatedInstrumentC& oInstrument = TPI::SimulatedInstrumentC::Instance();
    class SecondSearchC : public OBS::ObserverC
    {
    public:
        explicit SecondSearchC(FFX::TPS::MainTrackControllerC* poController) : m_poController(poController) {}
        void OnNotify(OBS::SubjectC*, long lKey, long lKind) override
        {
            if (lKey != TPI::SensorC::NKEY_Stopped || lKind != TPI::SensorC::NK_Search || m_bAsked)
            {
                return;
            }
            m_bAsked = true;
            const int64_t llNow = GUI::ClockC::Instance().GetMilliseconds();
            TPI::SimulatedInstrumentC::Instance().BlockSight(llNow, 0);
            m_poController->StartAtrWindowSearch();
        }
        bool m_bAsked = false;

    private:
        FFX::TPS::MainTrackControllerC* m_poController;
    } oSecond(poController);
    TPI::Sensor()->GetNotifySubject().Attach(&oSecond);
    const int64_t llNow = GUI::ClockC::Instance().GetMilliseconds();
    const std::optional<TPI::MeasDataC> oSight = oInstrument.SightToPrism(llNow);
    ASSERT_TRUE(oSight);
    const double dHz = oSight->m_dHz;
    oInstrument.BlockSight(llNow, 60000);
    poController->StartAreaSearch(dHz - 0.01, dHz + 0.01, 1.4, 1.7);
    GUI::AppManagerC::Instance().AdvanceClock(20000);
    TPI::Sensor()->GetNotifySubject().Detach(&oSecond);
    ASSERT_TRUE(oSecond.m_bAsked);
    const Strings vstrEvents = WithoutTrackingData(GnssMachineOnPort::Answers(true));
    EXPECT_EQ(Named(vstrEvents, "TPS_V_PrismNotFound").size(), 1U) << "the window search";
    EXPECT_EQ(Named(vstrEvents, "TPS_V_TrackingStarted").size(), 1U) << "the held search found the prism";
    EXPECT_EQ(Appl()->GetState(), 5);
    EXPECT_NEAR(oInstrument.GetHz(), dHz, 0.05) << "not turned back";
    EXPECT_TRUE(UTL::GetAssertionReports().empty());
}

// The title tells the state by its text; a state without one leaves the title as it was.
TEST_F(MachineSystemTrackingTest, TheTitleTellsTheState)
{
    const FFX::TPS::MainTrackControllerC* poController = Appl()->GetMainTrackController();
    const struct
    {
        long lState;
        unsigned long ulTitle;
    } aCases[] = {{0, 8}, {1, 9}, {2, 9}, {3, 10}, {4, 11}, {5, 12}, {6, 13}, {7, 14}, {8, 14}, {3, 10}};
    for (const auto& oCase : aCases)
    {
        Appl()->SetState(oCase.lState);
        GUI::AppManagerC::Instance().DispatchEvents();
        EXPECT_EQ(poController->GetTitle(), StringC(10142, oCase.ulTitle)) << oCase.lState;
    }
}

// With automatic tracking a prism lost from sight is searched for at once; the search in
// vain turns the telescope back, and the timer takes the prism up again once it is in sight.
// Stopped by the machine system, tracking stays stopped.
TEST_F(MachineSystemTrackingTest, AutomaticTrackingTakesTheLostPrismUpAgain)
{
    ASSERT_EQ(Answer("TPS_C_StartTracking", {"1"}), "TPS_A_Ok");
    GUI::AppManagerC::Instance().AdvanceClock(500);
    GnssMachineOnPort::Answers(true);
    TPI::SimulatedInstrumentC& oInstrument = TPI::SimulatedInstrumentC::Instance();
    oInstrument.BlockSight(GUI::ClockC::Instance().GetMilliseconds(), 8000);
    GUI::AppManagerC::Instance().AdvanceClock(30000);
    const Strings vstrEvents = WithoutTrackingData(GnssMachineOnPort::Answers(true));
    EXPECT_EQ(Named(vstrEvents, "TPS_V_PredictionSearch").size(), 1U);
    EXPECT_EQ(Named(vstrEvents, "TPS_V_PrismNotFound").size(), 1U);
    ASSERT_FALSE(vstrEvents.empty());
    EXPECT_EQ(vstrEvents.back(), "TPS_V_PrismFound") << "taken up again";
    EXPECT_EQ(Appl()->GetState(), 5);

    ASSERT_EQ(Answer("TPS_C_StopTracking"), "TPS_A_Ok");
    EXPECT_FALSE(Appl()->GetTpsConfigModel()->GetAutoTracking());
    GUI::AppManagerC::Instance().AdvanceClock(30000);
    EXPECT_TRUE(Named(GnssMachineOnPort::Answers(true), "TPS_V_TrackingStarted").empty());
    EXPECT_EQ(Appl()->GetState(), 3);
    EXPECT_TRUE(UTL::GetAssertionReports().empty());
}

// Starting, the application deletes the point a set-up wrote as its station from the
// measurement job; a control point the instrument was set up on stays.
TEST_F(MachineSystemTrackingTest, TheStartDeletesTheStationsOwnPointOnly)
{
    ODM::DbConnectionC oConnection;
    oConnection.Open(ODM::DEV_LocalMemory);
    oConnection.CreateJob(ODM::JobInfoC(StringC(L"FfixMeas"), ODM::DEV_LocalMemory));
    ODM::DbDatabaseC oMeas;
    oMeas.Attach(&oConnection);
    oMeas.OpenJob(StringC(L"FfixMeas"));
    ABL::AppSystemInfoC::Instance()->SetJob(ABL::AppSystemInfoC::JM_MeasJob, &oMeas, oMeas.GetJobInfo(),
                                            ODM::DEV_LocalMemory);
    ODM::DbPointS oControl;
    oControl.m_strId = StringC(L"C1");
    oControl.m_dEast = 1000.0;
    oControl.m_dNorth = 2000.0;
    oControl.m_dHeight = 100.0;
    oMeas.StorePoint(oControl);
    auto fnIds = [&oMeas] {
        Strings vstr;
        for (const ODM::DbPointS& oPoint : oMeas.LoadPoints(ODM::DbPointFilterS()))
        {
            vstr.push_back(oPoint.m_strId.ToUtf8() + " " + std::to_string(oPoint.m_nPointClass));
        }
        return vstr;
    };
    auto fnRestart = [] {
        GUI::AppManagerC::Instance().DeleteApplications();
        GUI::AppManagerC::Instance().StartApplication(new FFX::TPS::TpsFusionfixApplC(), 10142);
        GUI::AppManagerC::Instance().DispatchEvents();
    };
    const SensorData::PositionC oStation(1000.0, 2000.0, 100.0, 3, SensorData::PositionC::CK_Grid);
    ASSERT_TRUE(TBL::StationSetupC::Apply(StringC(L"S1"), oStation, 1.6F, 0.0));
    EXPECT_EQ(fnIds(), (Strings{"C1 0", "S1 8"})) << "the set-up's own point";
    fnRestart();
    EXPECT_EQ(fnIds(), (Strings{"C1 0"}));
    ASSERT_TRUE(TBL::StationSetupC::Apply(StringC(L"C1"), oStation, 1.6F, 0.0));
    fnRestart();
    EXPECT_EQ(fnIds(), (Strings{"C1 0"})) << "the control point of the station's id";
    ABL::AppSystemInfoC::Instance()->ClearJob(ABL::AppSystemInfoC::JM_MeasJob);
    oMeas.Close();
    EXPECT_TRUE(UTL::GetAssertionReports().empty());
}

// 20 measurements 100 ms apart fill the predictor; a gap is bridged every 200 ms by
// predicted positions, but only from 150 ms after the last measurement to one second after it.
TEST_F(MachineSystemTrackingTest, TheGapFillerBridgesUpToASecond)
{
    Track();
    TPI::SimulatedInstrumentC& oInstrument = TPI::SimulatedInstrumentC::Instance();
    oInstrument.MovePrism({1040.0, 2100.0, 100.0}, GUI::ClockC::Instance().GetMilliseconds(), 60000);
    GUI::AppManagerC::Instance().AdvanceClock(3000);
    SensorData::SimulatedGnssMachineC::Instance().TakeLog();
    oInstrument.SetRecordGap(GUI::ClockC::Instance().GetMilliseconds(), 3000);
    std::vector<int64_t> vllPredicted;
    int nMeasured = 0;
    for (int n = 0; n < 40; ++n)
    {
        GUI::AppManagerC::Instance().AdvanceClock(100);
        for (const auto& oEntry : SensorData::SimulatedGnssMachineC::Instance().TakeLog())
        {
            const auto& oFrame = oEntry.oItem.oFrame;
            if (oEntry.bFromTs && oFrame.unId == FFX::MID_TPS_V_TrackingData)
            {
                const bool bPredicted = std::get<long long>(oFrame.vParams[7].second) == 1;
                bPredicted ? vllPredicted.push_back(oEntry.llMs) : static_cast<void>(++nMeasured);
            }
        }
    }
    EXPECT_EQ(nMeasured, 11) << "from the end of the gap of 3 s on, the one at its end included";
    ASSERT_FALSE(vllPredicted.empty());
    EXPECT_LE(vllPredicted.size(), 5U) << "one second of 200 ms ticks";
    for (size_t n = 1; n < vllPredicted.size(); ++n)
    {
        EXPECT_EQ(vllPredicted[n] - vllPredicted[n - 1], 200);
    }
}

// Tracking data needs a position of three dimensions and a horizontal distance; the station
// record's values A and B set bits 1 and 0 of its flags.
TEST_F(MachineSystemTrackingTest, TrackingDataCarriesTheStationFlagsAndNeedsAWholeMeasurement)
{
    TPI::InstrumentSetupC::DataS oStation;
    ASSERT_TRUE(TPI::InstrumentSetupC::LoadRecord(oStation));
    oStation.fStationValueA = 0.0F;
    oStation.fStationValueB = 1.5F;
    ASSERT_TRUE(TPI::InstrumentSetupC::ApplyRecord(oStation));
    TPI::MeasDataC oMeasurement;
    oMeasurement.m_nMode = TPI::MeasDataC::MODE_Tracking;
    oMeasurement.m_unFlags = TPI::MeasDataC::FLAG_Angles | TPI::MeasDataC::FLAG_Distance;
    oMeasurement.m_dV = 1.5;
    oMeasurement.m_dSlopeDistance = 40.0;
    const SensorData::PositionC oPosition(1040.0, 2010.0, 100.0, 3, SensorData::PositionC::CK_Grid);
    FFX::TPS::ComInterfaceC* poLink = FFX::TPS::ComInterfaceC::Instance();
    auto fnSent = [] {
        GUI::AppManagerC::Instance().AdvanceClock(20);
        Strings vstrFlags;
        for (const auto& oEntry : SensorData::SimulatedGnssMachineC::Instance().TakeLog())
        {
            if (oEntry.bFromTs && oEntry.oItem.oFrame.unId == FFX::MID_TPS_V_TrackingData)
            {
                vstrFlags.push_back(std::to_string(std::get<long long>(oEntry.oItem.oFrame.vParams[4].second)));
            }
        }
        return vstrFlags;
    };
    EXPECT_TRUE(poLink->SendTrackingData(oMeasurement, oPosition, false));
    EXPECT_EQ(fnSent(), (Strings{"1"}));
    const SensorData::PositionC oPlan(1040.0, 2010.0, 100.0, 2, SensorData::PositionC::CK_Grid);
    EXPECT_FALSE(poLink->SendTrackingData(oMeasurement, oPlan, false));
    TPI::MeasDataC oAnglesOnly = oMeasurement;
    oAnglesOnly.m_unFlags = TPI::MeasDataC::FLAG_Angles;
    EXPECT_FALSE(poLink->SendTrackingData(oAnglesOnly, oPosition, false));
    EXPECT_TRUE(fnSent().empty());
    // Without a station record the data goes all the same, with flags 0.
    TPI::SimulatedInstrumentC::Instance().FailNext(TPI::SimulatedInstrumentC::FAIL_Facade);
    EXPECT_TRUE(poLink->SendTrackingData(oMeasurement, oPosition, true));
    EXPECT_EQ(fnSent(), (Strings{"0"}));
}

// While the automation is never idle the close waits ten ticks of 200 ms for the sub-pixel
// switch, then ends all the same.
TEST_F(MachineSystemTrackingTest, TheCloseWaitsAtMostTenTicksForTheSubPixelSwitch)
{
    TPI::SimulatedInstrumentC::Instance().ForceAutomationState(5);
    ASSERT_EQ(Answer("TPS_C_StopApplication"), "TPS_E_CmdFailed") << "busy: state 6";
    TPI::SimulatedInstrumentC::Instance().ForceAutomationState(std::nullopt);
    ASSERT_EQ(Answer("TPS_C_StopApplication"), "TPS_A_Ok");
    EXPECT_EQ(GUI::AppManagerC::Instance().GetApplication(10142), nullptr) << "switched at once";

    GUI::AppManagerC::Instance().StartApplication(new FFX::TPS::TpsFusionfixApplC(), 10142);
    GUI::AppManagerC::Instance().DispatchEvents();
    TPI::SimulatedInstrumentC::Instance().ForceAutomationState(2);
    ASSERT_TRUE(Appl()->StopApplication(false));
    GUI::AppManagerC::Instance().AdvanceClock(10 * 200 + 100);
    EXPECT_NE(GUI::AppManagerC::Instance().GetApplication(10142), nullptr) << "still trying";
    GUI::AppManagerC::Instance().AdvanceClock(300);
    EXPECT_EQ(GUI::AppManagerC::Instance().GetApplication(10142), nullptr) << "ended after the tenth tick";
    TPI::SimulatedInstrumentC::Instance().ForceAutomationState(std::nullopt);
}

// A free station whose results a test sets.
class CannedResectionC : public FFX::TPS::CalcResectionC
{
public:
    MAT::FreeStationE eResult = MAT::FS_Solved;
    MAT::FreeStationResultS oResult;

protected:
    MAT::FreeStationE SolveFreeStation(const std::array<MAT::FreeStationTargetS, 3>&, double, double,
                                       MAT::FreeStationResultS& o) override
    {
        o = oResult;
        return eResult;
    }
};

TEST_F(MachineSystemTrackingTest, TheResectionAcceptsOnlySigmasBelowFiveCentimetres)
{
    const FFX::ResectionTargetS oTarget{0, 1040.0, 2010.0, -9999.0, 1.3, 1.57, 41.0};
    auto fnResults = [] {
        GUI::AppManagerC::Instance().AdvanceClock(50);
        return Named(GnssMachineOnPort::Answers(true), "TPS_V_");
    };
    CannedResectionC oResection;
    oResection.SetTargetAccuracy(0.02, 0.03);
    oResection.AddTarget(oTarget);
    oResection.AddTarget(oTarget);
    oResection.Compute();
    EXPECT_EQ(fnResults(), (Strings{"TPS_V_ResectionResult 1"})) << "two targets";
    EXPECT_EQ(oResection.GetTargetCount(), 2);
    FFX::ResectionTargetS oHigh = oTarget;
    oHigh.dHeight = 12.3;
    oResection.AddTarget(oHigh);
    oResection.Compute();
    EXPECT_EQ(fnResults(), (Strings{"TPS_V_ResectionResult 0"})) << "a target with a height";

    CannedResectionC oSecond;
    oSecond.SetTargetAccuracy(0.02, 0.03);
    for (int n = 0; n < 3; ++n)
    {
        oSecond.AddTarget(oTarget);
    }
    oSecond.oResult.dEast = 1002.0;
    oSecond.oResult.dNorth = 1999.0;
    oSecond.oResult.dSigmaEast = 0.049;
    oSecond.oResult.dSigmaNorth = 0.05;
    oSecond.oResult.aoResiduals[0].dDistance = 0.02;
    oSecond.oResult.aoResiduals[1].dDistance = -0.15;
    oSecond.oResult.aoResiduals[2].dDistance = 0.15;
    oSecond.Compute();
    EXPECT_EQ(fnResults(), (Strings{"TPS_V_ResectionResult 1"})) << "0.05 is not below 0.05";
    EXPECT_EQ(oSecond.GetWorstTarget(), 1) << "the first of the two largest";
    oSecond.AddTarget(oTarget);
    EXPECT_EQ(oSecond.GetTargetCount(), 3);
    oSecond.eResult = MAT::FS_NoSolution;
    oSecond.Compute();
    EXPECT_EQ(fnResults(), (Strings{"TPS_V_ResectionResult 4"}));
    oSecond.eResult = MAT::FS_Solved;
    oSecond.oResult.dSigmaNorth = 0.049;
    oSecond.Compute();
    EXPECT_EQ(fnResults(), (Strings{"TPS_V_StationChanged 8738", "TPS_V_ResectionResult 3"}));
    EXPECT_EQ(Appl()->GetStationChangeReason(), 0x2222);
    TPI::InstrumentSetupC::DataS oStation;
    ASSERT_TRUE(TPI::InstrumentSetupC::LoadRecord(oStation));
    EXPECT_EQ(oStation.oStation.GetEast(), 1002.0);
    EXPECT_EQ(oStation.oStation.GetHeight(), 100.0) << "the height stays the station's";
    EXPECT_EQ(TPI::InstrumentSetupC::Physical().GetStationPosition().GetEast(), 1000.0) << "the instrument stays";
    // Once the station is the application's own, a further result changes nothing.
    for (int n = 0; n < 3; ++n)
    {
        oSecond.AddTarget(oTarget);
    }
    oSecond.Compute();
    EXPECT_TRUE(fnResults().empty());
}
} // namespace
