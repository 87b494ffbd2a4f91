// Tracking on the main screen with the machine PC on its port: what each measurement sends,
// the measuring rate, the maximum distance, the predicted positions across a gap in the
// records, the stop question and the instrument's settings given back.
#include "ABL/AppSystemInfoC.h"
#include "ABL/ConfigSetServiceC.h"
#include "ABLPorts/SerialPortServiceC.h"
#include "OBS/SubjectC.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbGenericResultC.h"
#include "ODM/DbVariantC.h"
#include "ODM/DbPointS.h"
#include "ODM/DbStorageC.h"
#include "ODM/JobInfoC.h"
#include "Common/ConfigSetArchiveC.h"
#include "GUI/AppManagerC.h"
#include "GUI/ClockC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ConfigC.h"
#include "Common/TextDatabaseC.h"
#include "GUI/InfoMessage.h"
#include "GUI/MessageDialogC.h"
#include "SensorData/SimulatedMachinePcC.h"
#include "MachinePcOnPort.h"
#include "STW_ConfigController.h"
#include "STW_ConfigModel.h"
#include "STW_MainTrackController.h"
#include "STW_MainTrackGui.h"
#include "STW_MainTrackModel.h"
#include "STW_PrismAreaSearchController.h"
#include "STW_PrismAreaSearchProcedure.h"
#include "STW_SteerwiseAppl.h"
#include "STW_Util.h"
#include "TPI/InstrumentSetupC.h"
#include "TPI/PrismSearchConfigC.h"
#include "TPI/SensorC.h"
#include "TPI/SimulatedInstrumentC.h"
#include "UTL/Report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace
{
using MachinePc = SensorData::SimulatedMachinePcC;
using STW::MainTrackControllerC;
using STW::SteerwiseApplC;

constexpr double MM = 0.001;
constexpr double GON = std::numbers::pi / 200.0;
// The station S1 1000/2000/100 with instrument height 1.6; the prism 40 m east.
constexpr double STATION_AXIS = 101.6;

struct SentS
{
    std::string strName;
    int64_t llMs;
    double dEast = 0.0;
    double dNorth = 0.0;
    double dHeight = 0.0;
};

class TrackingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        char szTemplate[] = "/tmp/steerwise-track-XXXXXX";
        m_oRoot = mkdtemp(szTemplate);
        ASSERT_TRUE(ABL::AppSystemInfoC::Instance()->SetDataFolder(m_oRoot.string()));
        ConfigSetArchiveC::SetSettingsFolder((m_oRoot / "Settings").string());
        ODM::DbStorageC::SetDataRoot(m_oRoot.string());
        m_bWasVirtual = GUI::ClockC::Instance().IsVirtual();
        GUI::ClockC::Instance().SetVirtual(true);
        ABL::ConfigSetServiceC::Instance().Reset();
        // The data job, with a control point away from the machine's way.
        m_oConnection.Open(ODM::DEV_LocalMemory);
        m_oConnection.CreateJob(ODM::JobInfoC(StringC(L"SteerData"), ODM::DEV_LocalMemory));
        m_oData.Attach(&m_oConnection);
        m_oData.OpenJob(StringC(L"SteerData"));
        ABL::AppSystemInfoC::Instance()->SetJob(ABL::AppSystemInfoC::JM_DataJob, &m_oData, m_oData.GetJobInfo(),
                                                ODM::DEV_LocalMemory);
        StorePoint(L"C1", 1055.0, 1985.0, 99.8);
        TPI::SimulatedInstrumentC::Instance().Reset();
        TPI::InstrumentSetupC::SetCurrent(SensorData::PositionC(1000.0, 2000.0, 100.0, 3, SensorData::PositionC::CK_Grid),
                                          1.6F, 0.0, StringC(L"S1"));
        TPI::SimulatedInstrumentC::Instance().SetPrism({1040.0, 2000.0, 100.0}, 2.0F);
        MachinePcOnPort::Plug("LX25");
        GUI::AppManagerC::Instance().SetModalAnswer([this](const GUI::MessageDialogC& oBox) {
            m_vlBoxes.push_back(oBox.GetMessageNumber());
            return std::optional<GUI::KeyC>(GUI::KeyC::Function(m_unAnswer));
        });
        UTL::ClearAssertionReports();
        m_poAppl = new SteerwiseApplC();
        GUI::AppManagerC::Instance().StartApplication(m_poAppl, SteerwiseApplC::APP_ID);
        GUI::AppManagerC::Instance().DispatchEvents();
        // The machine PC speaks first: the link answers on its port from then on.
        Send("C_TestSteerwise");
        Sent();
    }
    void TearDown() override
    {
        GUI::AppManagerC::Instance().DeleteApplications();
        GUI::AppManagerC::Instance().SetModalAnswer(nullptr);
        MachinePcOnPort::Unplug("LX25");
        TPI::SimulatedInstrumentC::Instance().Reset();
        ABL::AppSystemInfoC::Instance()->ClearJob(ABL::AppSystemInfoC::JM_DataJob);
        m_oData.Close();
        m_oConnection.Close();
        GUI::ClockC::Instance().SetVirtual(m_bWasVirtual);
        ABL::ConfigSetServiceC::Instance().Reset();
        std::filesystem::remove_all(m_oRoot);
    }
    void StorePoint(const wchar_t* pszId, double dEast, double dNorth, double dHeight)
    {
        ODM::DbPointS oPoint;
        oPoint.m_strId = StringC(pszId);
        oPoint.m_dEast = dEast;
        oPoint.m_dNorth = dNorth;
        oPoint.m_dHeight = dHeight;
        m_oData.StorePoint(oPoint);
    }
    // The assertions of the application's own code.
    static std::vector<std::string> OwnAssertions()
    {
        std::vector<std::string> v;
        for (const UTL::AssertionReportS& o : UTL::GetAssertionReports())
        {
            if (o.strFile.find("Steerwise") != std::string::npos)
            {
                v.push_back(o.strExpression + " " + o.strFile + ":" + std::to_string(o.nLine));
            }
        }
        return v;
    }
    static void Send(const char* pszMessage, const std::vector<std::string>& vstrValues = {})
    {
        MachinePcOnPort::Send(pszMessage, vstrValues);
    }
    static void Wait(int64_t llMs) { GUI::AppManagerC::Instance().AdvanceClock(llMs); }
    static int64_t Now() { return GUI::ClockC::Instance().GetMilliseconds(); }
    // What the total station sent since the last look, with the tracking data's positions.
    static std::vector<SentS> Sent()
    {
        std::vector<SentS> v;
        for (const MachinePc::LogEntryS& oEntry : MachinePc::Instance().TakeLog())
        {
            const auto& oFrame = oEntry.oItem.oFrame;
            if (!oEntry.bFromTs || !oEntry.oItem.bFrame || oFrame.poMessage == nullptr)
            {
                continue;
            }
            SentS oSent{oFrame.poMessage->pszName, oEntry.llMs};
            if (oSent.strName == "V_TrackingData")
            {
                oSent.dEast = std::get<double>(oFrame.vParams[3].second);
                oSent.dNorth = std::get<double>(oFrame.vParams[4].second);
                oSent.dHeight = std::get<double>(oFrame.vParams[5].second);
            }
            v.push_back(oSent);
        }
        return v;
    }
    static std::vector<std::string> Names(const std::vector<SentS>& v, bool bWithData = false)
    {
        std::vector<std::string> vstr;
        for (const SentS& o : v)
        {
            if (bWithData || o.strName != "V_TrackingData")
            {
                vstr.push_back(o.strName);
            }
        }
        return vstr;
    }
    static size_t Count(const std::vector<SentS>& v, const std::string& strName)
    {
        size_t n = 0;
        for (const SentS& o : v)
        {
            n += o.strName == strName ? 1 : 0;
        }
        return n;
    }
    MainTrackControllerC& Controller() const { return *m_poAppl->GetMainTrackController(); }
    STW::ConfigModelC& Config() const { return *m_poAppl->GetConfigModel(); }
    void PressF1() { Controller().DispatchFunctionKey(GUI::FKEY_F1); }
    // The instrument's search kind and window (gon), as SEARCH sets them.
    static void SetSearch(int nKind, double dHzCenter = 0.0, double dVCenter = 100.0, double dHzRange = 40.0,
                          double dVRange = 20.0, bool bUserWindow = false)
    {
        TPI::PrismSearchConfigC oConfig;
        ASSERT_TRUE(oConfig.Get());
        oConfig.SetSearchKind(nKind);
        oConfig.SetWindowHzCenter(dHzCenter * GON);
        oConfig.SetWindowVCenter(dVCenter * GON);
        oConfig.SetWindowHzRange(dHzRange * GON);
        oConfig.SetWindowVRange(dVRange * GON);
        oConfig.SetUserWindow(bUserWindow);
        ASSERT_TRUE(oConfig.Activate());
    }
    static TPI::PrismSearchConfigC::WindowS SearchWindow()
    {
        TPI::PrismSearchConfigC oConfig;
        oConfig.Get();
        return oConfig.GetWindow();
    }

    std::filesystem::path m_oRoot;
    ODM::DbConnectionC m_oConnection;
    ODM::DbDatabaseC m_oData;
    bool m_bWasVirtual = false;
    SteerwiseApplC* m_poAppl = nullptr;
    // The key that answers the next box: F1 no, F4 OK, F6 yes.
    unsigned short m_unAnswer = GUI::FKEY_F6;
    std::vector<long> m_vlBoxes;
};

TEST_F(TrackingTest, EachMeasurementGoesOutAsTrackingDataAndTheStopGivesTheSettingsBack)
{
    TPI::MeasConfigC oBefore;
    ASSERT_TRUE(oBefore.Get());
    Send("C_TrackingStart");
    EXPECT_EQ(SteerwiseApplC::ST_Tracking, m_poAppl->GetState());
    TPI::MeasConfigC oTracking;
    ASSERT_TRUE(oTracking.Get());
    EXPECT_EQ(TPI::MeasDataC::EM_Lockstep, oTracking.GetEDMMode());
    EXPECT_EQ(TPI::MeasDataC::EK_IR, oTracking.GetEDMKind());
    EXPECT_EQ(TPI::MeasConfigC::AM_Lock, oTracking.GetATRMode());
    Wait(1000);
    // A reflector chosen while tracking stays the instrument's.
    TPI::MeasConfigC::ReflectorS oReflector;
    ASSERT_TRUE(TPI::MeasConfigC::GetReflectorDef(TPI::MeasConfigC::GetReflectorDefs().back().strName, oReflector));
    ASSERT_TRUE(oTracking.SetReflector(oReflector));
    ASSERT_TRUE(oTracking.Activate());
    // The end of tracking resets the instrument's tracking: its automation gives up what it did.
    TPI::SimulatedInstrumentC::Instance().SetAutomationState(TPI::SimulatedInstrumentC::AUTOMATION_Searching);
    Send("C_TrackingStop");
    const std::vector<SentS> vSent = Sent();
    EXPECT_EQ(Names(vSent), (std::vector<std::string>{"V_TrackingStarted", "A_SteerwiseOk", "V_PrismFound",
                                                       "V_TrackingStopped", "A_SteerwiseOk"}));
    // One a record, every 100 ms, the reflector's centre 40 m east of the station.
    EXPECT_EQ(Count(vSent, "V_TrackingData"), 11u);
    for (const SentS& o : vSent)
    {
        if (o.strName == "V_TrackingData")
        {
            EXPECT_NEAR(o.dEast, 1040.0, MM);
            EXPECT_NEAR(o.dNorth, 2000.0, MM);
            EXPECT_NEAR(o.dHeight, 102.0, MM) << "reflector height 0: the centre";
        }
    }
    TPI::MeasConfigC oAfter;
    ASSERT_TRUE(oAfter.Get());
    EXPECT_EQ(oBefore.GetEDMMode(), oAfter.GetEDMMode());
    EXPECT_EQ(oBefore.GetEDMKind(), oAfter.GetEDMKind());
    EXPECT_EQ(oReflector.strName, oAfter.GetReflector().strName);
    EXPECT_EQ(SteerwiseApplC::ST_Ready, m_poAppl->GetState());
    Wait(1000);
    EXPECT_TRUE(Sent().empty()) << "nothing after the stop";
    EXPECT_TRUE(OwnAssertions().empty()) << OwnAssertions().front();
}

// F1 asks before it stops; no keeps tracking. The machine PC's stop does not ask, and the
// question is asked again at the next F1.
TEST_F(TrackingTest, TheStopQuestionIsTheSurveyorsOnly)
{
    PressF1();
    Wait(500);
    m_unAnswer = GUI::FKEY_F1;
    PressF1();
    EXPECT_EQ(m_vlBoxes, std::vector<long>{6503});
    EXPECT_EQ(SteerwiseApplC::ST_Tracking, m_poAppl->GetState());
    Send("C_TrackingStop");
    EXPECT_EQ(SteerwiseApplC::ST_Ready, m_poAppl->GetState());
    EXPECT_EQ(m_vlBoxes.size(), 1u);
    Send("C_TrackingStart");
    m_unAnswer = GUI::FKEY_F6;
    PressF1();
    EXPECT_EQ(m_vlBoxes, (std::vector<long>{6503, 6503}));
    EXPECT_EQ(SteerwiseApplC::ST_Ready, m_poAppl->GetState());
    // Tracking already: not ready, with the state; idle: the stop is acknowledged.
    Sent();
    Send("C_TrackingStart");
    Send("C_TrackingStart");
    Send("C_TrackingStop");
    Send("C_TrackingStop");
    EXPECT_EQ(Names(Sent()), (std::vector<std::string>{"V_TrackingStarted", "A_SteerwiseOk", "V_PrismFound",
                                                        "E_InstrumentNotReady", "V_TrackingStopped", "A_SteerwiseOk",
                                                        "A_SteerwiseOk"}));
}

// The rate is 0 until the tenth interval after a start, then measurements a second.
TEST_F(TrackingTest, TheRateShowsAfterTenIntervals)
{
    STW::MainTrackModelC* poModel = Controller().GetMainTrackModel();
    PressF1();
    std::vector<double> vdRates;
    for (int n = 0; n < 12; ++n)
    {
        Wait(100);
        vdRates.push_back(poModel->GetMeasFrequency());
    }
    // Records at 100, 200, ...: the tenth interval ends with the eleventh record.
    for (int n = 0; n < 10; ++n)
    {
        EXPECT_EQ(vdRates[n], 0.0) << n;
    }
    EXPECT_NEAR(vdRates[10], 10.0, 1e-6);
    Send("C_TrackingStop");
    EXPECT_EQ(poModel->GetMeasFrequency(), 0.0) << "back to 0 when tracking stops";
}

// A horizontal distance at the maximum counts as beyond it: told at once and every 10 s
// until the machine is back inside.
TEST_F(TrackingTest, BeyondTheMaximumDistanceTheMachinePcIsToldEveryTenSeconds)
{
    Config().SetMaxDistance(40.0);
    PressF1();
    Wait(25000);
    EXPECT_EQ(Count(Sent(), "V_MaxDist"), 3u) << "at once, after 10 s and after 20 s";
    TPI::SimulatedInstrumentC::Instance().MovePrism({1030.0, 2000.0, 100.0}, Now(), 100);
    Wait(30000);
    EXPECT_EQ(Count(Sent(), "V_MaxDist"), 0u);
}

// With the prediction on, a gap in the records is bridged by predicted positions on the
// machine's way, from 1.5 intervals on and for one second at most.
TEST_F(TrackingTest, PredictedPositionsBridgeAGapForOneSecond)
{
    Config().SetPredictionUse(1);
    Config().SetPredictionPoints(10);
    Config().SetPredictionDegree(1);
    // The reflector at the instrument's axis height, driven radially away at 2 m/s.
    TPI::SimulatedInstrumentC::Instance().SetPrism({1040.0, 2000.0, STATION_AXIS}, 0.0F);
    PressF1();
    Wait(50);
    TPI::SimulatedInstrumentC::Instance().MovePrism({1100.0, 2000.0, STATION_AXIS}, Now(), 30000);
    const int64_t llMoveStart = Now();
    Wait(3000);
    Sent();
    const int64_t llGapStart = Now();
    TPI::SimulatedInstrumentC::Instance().SetRecordGap(llGapStart, 1600);
    Wait(1500);
    const std::vector<SentS> vGap = Sent();
    ASSERT_FALSE(vGap.empty());
    for (const SentS& o : vGap)
    {
        SCOPED_TRACE(o.llMs);
        EXPECT_EQ(o.strName, "V_TrackingData");
        const double dExpected = 1040.0 + 60.0 * static_cast<double>(o.llMs - llMoveStart) / 30000.0;
        EXPECT_NEAR(o.dEast, dExpected, MM);
        EXPECT_NEAR(o.dNorth, 2000.0, MM);
        EXPECT_NEAR(o.dHeight, STATION_AXIS, MM);
        // The last record came just before the gap.
        EXPECT_GE(o.llMs - llGapStart, 100);
        EXPECT_LE(o.llMs - llGapStart, 1000);
    }
    Wait(1000);
    const std::vector<SentS> vAfter = Sent();
    ASSERT_FALSE(vAfter.empty()) << "the records come again";
    EXPECT_GE(vAfter.front().llMs, llGapStart + 1600);
}
// The first measurement after a start on a point of the data job is the wrong prism: told
// instead of the prism found, and not sent as tracking data.
TEST_F(TrackingTest, TheFirstMeasurementOnAPointOfTheDataJobIsTheWrongPrism)
{
    // Beyond the tolerance the prism is the machine's.
    StorePoint(L"C2", 1040.0, 2000.5, 102.0);
    PressF1();
    Wait(100);
    EXPECT_EQ(Names(Sent(), true), (std::vector<std::string>{"V_TrackingStarted", "V_PrismFound", "V_TrackingData"}));
    Send("C_TrackingStop");
    StorePoint(L"C3", 1040.0, 2000.0, 102.0);
    PressF1();
    Wait(200);
    // The search that follows finds nothing with the instrument's small window.
    EXPECT_EQ(Names(Sent(), true),
              (std::vector<std::string>{"V_TrackingStopped", "A_SteerwiseOk", "V_TrackingStarted", "V_WrongPrism",
                                        "V_TrackingStopped", "V_PrismNotFound"}));
    EXPECT_TRUE(OwnAssertions().empty());
}
// The machine PC names where the machine stands: the telescope turns there at the
// instrument's speed, and tracking starts once it points there.
TEST_F(TrackingTest, TrackingAtAPositionTurnsTheTelescopeThereFirst)
{
    TPI::SimulatedInstrumentC& oInstrument = TPI::SimulatedInstrumentC::Instance();
    // Half a turn away: two seconds of turning.
    oInstrument.SetPrism({1000.0, 2040.0, 101.6}, 0.0F);
    oInstrument.SetDirection(std::numbers::pi, std::numbers::pi / 2.0);
    Send("C_StartTrackingAtPos", {"1000", "2040", "101.6"});
    EXPECT_EQ(Names(Sent()), std::vector<std::string>{"A_SteerwiseOk"}) << "not tracking while it turns";
    Wait(1800);
    EXPECT_TRUE(Sent().empty());
    Wait(300);
    // Turned north of the station, at the instrument's height, where the prism stands.
    EXPECT_NEAR(oInstrument.GetHz(), 0.0, 1e-9);
    EXPECT_NEAR(oInstrument.GetV(), std::numbers::pi / 2.0, 1e-9);
    EXPECT_EQ(Names(Sent()).front(), "V_TrackingStarted");
    EXPECT_EQ(SteerwiseApplC::ST_Tracking, m_poAppl->GetState());
    Send("C_StartTrackingAtPos", {"1000", "2040", "101.6"});
    Send("C_TrackingStop");
    const std::vector<std::string> vNames = Names(Sent());
    EXPECT_EQ(vNames, (std::vector<std::string>{"E_InstrumentNotReady", "V_TrackingStopped", "A_SteerwiseOk"}));
    // Straight above the station there is no direction to turn to.
    Send("C_StartTrackingAtPos", {"1000", "2000", "150"});
    EXPECT_EQ(Names(Sent()), std::vector<std::string>{"E_TrackingNotStarted"});
    EXPECT_TRUE(OwnAssertions().empty());
}
// The machine PC asks what it tracks from: the instrument and its station, refused while
// the instrument is not set up.
TEST_F(TrackingTest, InitInfoNamesTheInstrumentAndItsStation)
{
    Send("C_InitInstrument");
    TPI::InstrumentSetupC::ClearCurrent();
    Send("C_InitInstrument");
    std::vector<std::string> vAnswers;
    for (const MachinePc::LogEntryS& oEntry : MachinePc::Instance().TakeLog())
    {
        const auto& oFrame = oEntry.oItem.oFrame;
        if (!oEntry.bFromTs || oFrame.poMessage == nullptr)
        {
            continue;
        }
        std::string strLine = oFrame.poMessage->pszName;
        for (const auto& [strName, value] : oFrame.vParams)
        {
            strLine += " " + strName + "=";
            if (const auto* pstr = std::get_if<std::string>(&value))
            {
                strLine += *pstr;
            }
            else if (const auto* pd = std::get_if<double>(&value))
            {
                strLine += std::to_string(*pd);
            }
        }
        vAnswers.push_back(strLine);
    }
    EXPECT_EQ(vAnswers, (std::vector<std::string>{"D_InitInfo InstrumentId=SIM01 StationId=S1 East=1000.000000 "
                                                  "North=2000.000000 Height=100.000000 Further=1.000000",
                                                  "E_InstrumentError"}));
}
TEST_F(TrackingTest, InstrumentInfoNamesTheInstrumentTheClockAndTheConfiguration)
{
    Config().SetAutoTracking(1);
    Send("C_GetInstrumentInfo");
    std::vector<MachinePc::LogEntryS> vEntries = MachinePc::Instance().TakeLog();
    const MachinePc::LogEntryS* poInfo = nullptr;
    for (const MachinePc::LogEntryS& oEntry : vEntries)
    {
        if (oEntry.bFromTs && oEntry.oItem.oFrame.poMessage != nullptr &&
            std::string(oEntry.oItem.oFrame.poMessage->pszName) == "D_InstrumentInfo")
        {
            poInfo = &oEntry;
        }
    }
    ASSERT_NE(poInfo, nullptr);
    std::map<std::string, SensorData::MachinePcCodecC::ValueT> mParams(poInfo->oItem.oFrame.vParams.begin(),
                                                                      poInfo->oItem.oFrame.vParams.end());
    EXPECT_NEAR(std::get<double>(mParams["Time"]), GUI::ClockC::Instance().GetUtcSeconds() / 86400.0, 1.0 / 86400.0);
    EXPECT_EQ(std::get<std::string>(mParams["InstrumentId"]), "SIM01");
    EXPECT_EQ(std::get<std::string>(mParams["InstrumentText"]), "SIM");
    // No measurement job chosen on the controller here.
    EXPECT_EQ(std::get<std::string>(mParams["FirstName"]), "");
    EXPECT_EQ(std::get<long long>(mParams["AutoConfig"]), 1);
    EXPECT_EQ(std::get<long long>(mParams["AutoTracking"]), 1);
    // An instrument that does not answer has no records to tell.
    TPI::SimulatedInstrumentC::Instance().SetConnected(false);
    Send("C_GetInstrumentInfo");
    TPI::SimulatedInstrumentC::Instance().SetConnected(true);
    EXPECT_EQ(Names(Sent()), std::vector<std::string>{"E_InstrumentError"});
}
// The machine PC's universal seconds set the instrument's clock; a refusal is its failure.
TEST_F(TrackingTest, TheMachinePcSetsTheInstrumentsClock)
{
    Send("C_SetTimeAndDate", {"1798677296"});
    TPI::SimulatedInstrumentC::Instance().FailNext(TPI::SimulatedInstrumentC::FAIL_Clock);
    Send("C_SetTimeAndDate", {"0"});
    EXPECT_EQ(Names(Sent()), (std::vector<std::string>{"A_SteerwiseOk", "E_CmdFailed"}));
    // 2026-12-31 00:34:56 UTC.
    const TPI::SensorC::DateTimeS oExpected{2026, 12, 31, 0, 34, 56, 0};
    ASSERT_TRUE(TPI::Sensor()->GetDateAndTime().has_value());
    EXPECT_EQ(*TPI::Sensor()->GetDateAndTime(), oExpected);
}
// A compensator out of range for the configured minute while tracking is reported, and
// again every 10 s, until it is back in range; in range without a report before, nothing.
TEST_F(TrackingTest, ACompensatorOutOfRangeIsReportedUntilItIsBack)
{
    auto fnCompensator = [](int nStatus) {
        TPI::SimulatedInstrumentC::CompensatorS oCompensator;
        oCompensator.nStatus = nStatus;
        oCompensator.oInclinations = std::make_pair(0.0001, -0.0002);
        TPI::SimulatedInstrumentC::Instance().SetCompensator(oCompensator);
        TPI::Sensor()->AnnounceCompensatorStatus();
    };
    ASSERT_DOUBLE_EQ(Config().GetCompUpdateInterval(), 1.0);
    PressF1();
    Wait(1000);
    fnCompensator(1);
    Wait(1000);
    fnCompensator(4);
    Wait(59900);
    EXPECT_EQ(Count(Sent(), "V_CompUpdateTimeout"), 0u);
    Wait(200);
    EXPECT_EQ(Count(Sent(), "V_CompUpdateTimeout"), 1u);
    Wait(20000);
    EXPECT_EQ(Count(Sent(), "V_CompUpdateTimeout"), 2u);
    fnCompensator(1);
    Wait(30000);
    EXPECT_EQ(Names(Sent()), std::vector<std::string>{"V_CompUpdated"});
    // Tracking starts while the compensator is out of range: the minute runs from the start.
    Send("C_TrackingStop");
    TPI::SimulatedInstrumentC::CompensatorS oTilted;
    oTilted.nStatus = 2;
    TPI::SimulatedInstrumentC::Instance().SetCompensator(oTilted);
    Sent();
    PressF1();
    Wait(59800);
    EXPECT_EQ(Count(Sent(), "V_CompUpdateTimeout"), 0u);
    Wait(500);
    EXPECT_EQ(Count(Sent(), "V_CompUpdateTimeout"), 1u);
    Send("C_TrackingStop");
    Wait(60000);
    EXPECT_EQ(Count(Sent(), "V_CompUpdateTimeout"), 0u) << "the stop ends the wait";
}
// The prism out of sight ends tracking; with automatic tracking the lost-lock watch takes
// the prism up again at its next look once the sight is clear, without it nothing.
TEST_F(TrackingTest, TheLostLockWatchTracksAgainOnceThePrismIsInView)
{
    for (const unsigned short unAuto : {1, 0})
    {
        SCOPED_TRACE(unAuto);
        Config().SetAutoTracking(unAuto);
        PressF1();
        Wait(1000);
        Sent();
        TPI::SimulatedInstrumentC::Instance().BlockSight(Now(), 3000);
        // The lost lock starts the prediction search at once, in the small field, which
        // finds nothing while the sight is blocked; the instrument's search tells its start too.
        Wait(200);
        EXPECT_EQ(Names(Sent()),
                  (std::vector<std::string>{"V_PredictionSearch", "V_TrackingStopped", "V_ATRSearch", "V_ATRSearch"}));
        Wait(1000);
        EXPECT_EQ(Names(Sent()), std::vector<std::string>{"V_PrismNotFound"});
        EXPECT_EQ(SteerwiseApplC::ST_Ready, m_poAppl->GetState());
        // The watch looks every 7 s from the search's end: the sight is clear at its first look.
        Wait(6700);
        EXPECT_TRUE(Sent().empty());
        Wait(500);
        EXPECT_EQ(Names(Sent()), unAuto == 1 ? (std::vector<std::string>{"V_TrackingStarted", "V_PrismFound"})
                                             : std::vector<std::string>());
        if (unAuto == 1)
        {
            Send("C_TrackingStop");
            Sent();
        }
    }
    EXPECT_TRUE(OwnAssertions().empty());
}
// The tie-point check starts while idle and reports its result; while tracking it is not ready.
TEST_F(TrackingTest, TheTiepointCheckStartsOnlyWhenReady)
{
    Send("C_TiepointCheck");
    EXPECT_EQ(Names(Sent()), std::vector<std::string>{"A_SteerwiseOk"});
    Wait(15000);
    EXPECT_EQ(Names(Sent()), (std::vector<std::string>{"V_TiepointResults", "V_CompNotUpdated"}));
    PressF1();
    Wait(100);
    Sent();
    Send("C_TiepointCheck");
    Send("C_TrackingStop");
    EXPECT_EQ(Names(Sent()), (std::vector<std::string>{"E_InstrumentNotReady", "V_TrackingStopped", "A_SteerwiseOk"}));
}
// Each command in each state of the application: its one answer.
TEST_F(TrackingTest, EachCommandIsAnsweredAsTheStateAllows)
{
    TPI::SimulatedInstrumentC& oInstrument = TPI::SimulatedInstrumentC::Instance();
    const std::vector<std::string> vstrPosition = {"1040", "2000", "102"};
    const std::vector<std::string> vstrWindow = {"1035", "2005", "99", "1035", "1995", "104"};
    constexpr const char* OK = "A_SteerwiseOk";
    constexpr const char* NR = "E_InstrumentNotReady";
    constexpr const char* SF = "E_StateFailure";
    const struct
    {
        const char* pszCommand;
        std::vector<std::string> vstrValues;
        const char* apszAnswers[5];
    } aCases[] = {
        // Ready, a sub-task, the tie-point check, tracking, the instrument's automation busy.
        {"C_TrackingStart", {}, {OK, NR, NR, NR, NR}},
        {"C_StartTrackingAtPos", vstrPosition, {OK, NR, NR, NR, NR}},
        {"C_TrackingStop", {}, {OK, SF, SF, OK, SF}},
        {"C_TiepointCheck", {}, {OK, NR, NR, NR, NR}},
        {"C_SetConfiguration", {"Standard"}, {OK, NR, NR, NR, NR}},
        {"C_SearchManual", {}, {OK, NR, NR, OK, NR}},
        {"C_SearchManualInWin", vstrWindow, {OK, NR, NR, OK, NR}},
        {"C_InitInstrument", {}, {"D_InitInfo", "D_InitInfo", "D_InitInfo", "D_InitInfo", "D_InitInfo"}},
        {"C_GetSetupResults",
         {},
         {"D_SetupResults", "D_SetupResults", "D_SetupResults", "D_SetupResults", "D_SetupResults"}},
        {"C_TestSteerwise", {}, {OK, OK, OK, OK, OK}},
        {"C_GetInstrumentInfo",
         {},
         {"D_InstrumentInfo", "D_InstrumentInfo", "D_InstrumentInfo", "D_InstrumentInfo", "D_InstrumentInfo"}},
        {"C_SetTimeAndDate", {"1798675200"}, {OK, OK, OK, OK, OK}},
        {"C_GetJobInfo", {"MA Meas"}, {"D_JobInfo", "D_JobInfo", "D_JobInfo", "D_JobInfo", "D_JobInfo"}},
        {"C_StartSteerwise",
         {},
         {"E_ApplAlreadyRunning", "E_ApplAlreadyRunning", "E_ApplAlreadyRunning", "E_ApplAlreadyRunning",
          "E_ApplAlreadyRunning"}},
        {"C_DownloadJob", {"MA Meas", "1"}, {"E_CmdFailed", "E_CmdFailed", "E_CmdFailed", "E_CmdFailed", "E_CmdFailed"}},
        {"0x210C",
         {},
         {"E_MessageUnknown", "E_MessageUnknown", "E_MessageUnknown", "E_MessageUnknown", "E_MessageUnknown"}},
    };
    const int32_t alStates[5] = {SteerwiseApplC::ST_Ready, SteerwiseApplC::ST_SubTask, SteerwiseApplC::ST_TiepointCheck,
                                 SteerwiseApplC::ST_Tracking, SteerwiseApplC::ST_Busy};
    for (const auto& oCase : aCases)
    {
        for (int nState = 0; nState < 5; ++nState)
        {
            SCOPED_TRACE(std::string(oCase.pszCommand) + " in state " + std::to_string(alStates[nState]));
            if (alStates[nState] == SteerwiseApplC::ST_Tracking)
            {
                PressF1();
                Wait(200);
            }
            if (alStates[nState] == SteerwiseApplC::ST_Busy)
            {
                oInstrument.ForceAutomationState(6);
            }
            if (alStates[nState] == SteerwiseApplC::ST_SubTask || alStates[nState] == SteerwiseApplC::ST_TiepointCheck)
            {
                m_poAppl->SetState(alStates[nState]);
            }
            ASSERT_EQ(m_poAppl->GetState(), alStates[nState]);
            Sent();
            Send(oCase.pszCommand, oCase.vstrValues);
            std::vector<std::string> vAnswers;
            for (const std::string& strName : Names(Sent()))
            {
                if (strName.rfind("V_", 0) != 0)
                {
                    vAnswers.push_back(strName);
                }
            }
            EXPECT_EQ(vAnswers, std::vector<std::string>{oCase.apszAnswers[nState]});
            oInstrument.ForceAutomationState(std::nullopt);
            m_poAppl->SetState(SteerwiseApplC::ST_Ready);
            // A search runs to its end; a tie-point check turns to the tie point and back first.
            Wait(oCase.pszCommand == std::string("C_TiepointCheck") ? 15000 : 6000);
            Send("C_TrackingStop");
        }
    }
    EXPECT_TRUE(OwnAssertions().empty());
}
// The screen follows the surveyor's coordinate order, also when it changes while it shows.
TEST_F(TrackingTest, TheCoordinatesFollowTheSurveyorsOrder)
{
    auto* poDialog = dynamic_cast<STW::MainTrackDialogC*>(Controller().GetDialog(0));
    ASSERT_NE(poDialog, nullptr);
    auto fnOrder = [poDialog] {
        std::vector<long> vlIds;
        for (size_t n = 0; n < poDialog->GetCtrlCount(); ++n)
        {
            const long lId = poDialog->GetCtrlAt(n)->GetId();
            if (lId >= STW::MainTrackDialogC::LINE_East && lId <= STW::MainTrackDialogC::LINE_Height)
            {
                vlIds.push_back(lId);
            }
        }
        return vlIds;
    };
    EXPECT_EQ(fnOrder(), (std::vector<long>{4, 5, 6}));
    GUI::ConfigC* poConfig = GUI::ConfigC::Instance();
    poConfig->SetCoordinateOrder(GUI::ConfigC::CO_NorthingFirst);
    EXPECT_EQ(fnOrder(), (std::vector<long>{5, 4, 6}));
    poConfig->SetCoordinateOrder(GUI::ConfigC::CO_EastingFirst);
    EXPECT_EQ(fnOrder(), (std::vector<long>{4, 5, 6}));
}
// SHIFT F2 tests the link while idle and shows or hides the measuring rate while tracking.
TEST_F(TrackingTest, ShiftF2TestsTheLinkOrTogglesTheRate)
{
    auto* poDialog = dynamic_cast<STW::MainTrackDialogC*>(Controller().GetDialog(0));
    ASSERT_NE(poDialog, nullptr);
    Controller().DispatchFunctionKey(GUI::FKEY_SHIFT_F2);
    Wait(200);
    EXPECT_EQ(Names(Sent()), std::vector<std::string>{"C_TestMPC"});
    PressF1();
    Wait(200);
    Controller().DispatchFunctionKey(GUI::FKEY_SHIFT_F2);
    EXPECT_FALSE(poDialog->GetMeasFrequencyCtrl()->IsVisible());
    Controller().DispatchFunctionKey(GUI::FKEY_SHIFT_F2);
    EXPECT_TRUE(poDialog->GetMeasFrequencyCtrl()->IsVisible());
    EXPECT_EQ(Count(Sent(), "C_TestMPC"), 0u);
}
// With the rate reduced every second measurement goes out, counted over the starts: the
// count is not reset when tracking stops.
TEST_F(TrackingTest, AReducedRateSendsEverySecondMeasurement)
{
    Config().SetMeasRateReduction(1);
    PressF1();
    Wait(1100);
    EXPECT_EQ(Count(Sent(), "V_TrackingData"), 6u) << "the 1st, 3rd ... of 11";
    Send("C_TrackingStop");
    Sent();
    // 11 measured before the stop: the first after the new start is the 12th.
    PressF1();
    Wait(100);
    EXPECT_EQ(Count(Sent(), "V_TrackingData"), 0u);
    Wait(100);
    EXPECT_EQ(Count(Sent(), "V_TrackingData"), 1u);
}
// Each message box the controller shows goes to the machine PC as it opens, but those of
// kind 4.
TEST_F(TrackingTest, MessageBoxesGoToTheMachinePcButThoseOfKindFour)
{
    m_poAppl->ShowMessage(4, 7001, StringC(L"Kept"), 2);
    m_poAppl->ShowMessage(1, 7002, StringC(L"Told"), 2);
    Wait(100);
    EXPECT_EQ(Names(Sent()), std::vector<std::string>{"V_InstrumentMessage"});
    EXPECT_EQ(m_vlBoxes, (std::vector<long>{7001, 7002}));
}
// The tie point of the set-up: named by the station's set-up record in the measurement
// job and taken from the data job by its name; else the data job's first point.
TEST_F(TrackingTest, TheTiepointOfTheSetupIsTakenFromTheDataJob)
{
    ODM::DbDatabaseC oMeas;
    m_oConnection.CreateJob(ODM::JobInfoC(StringC(L"SteerMeas"), ODM::DEV_LocalMemory));
    oMeas.Attach(&m_oConnection);
    oMeas.OpenJob(StringC(L"SteerMeas"));
    ABL::AppSystemInfoC::Instance()->SetJob(ABL::AppSystemInfoC::JM_MeasJob, &oMeas, oMeas.GetJobInfo(),
                                            ODM::DEV_LocalMemory);
    auto fnPoint = [](ODM::DbDatabaseC& oJob, const wchar_t* pszId) {
        ODM::DbPointS oPoint;
        oPoint.m_strId = StringC(pszId);
        oPoint.m_dEast = 1100.0;
        oPoint.m_dNorth = 2000.0;
        return oJob.StorePoint(oPoint);
    };
    const ODM::DbObjectC oStation = fnPoint(oMeas, L"S1");
    fnPoint(oMeas, L"BS1");
    fnPoint(oMeas, L"Target 1");
    ODM::DbGenericResultC oSetup = oMeas.CreateRecord(oStation, "ApplSetup");
    auto fnSetup = [&oSetup](short nMethod, const wchar_t* pszTiepoint) {
        oSetup.SetField("SetupMethod", ODM::DbVariantC(ODM::VT_Short, nMethod, 0));
        oSetup.SetField("TiePoint", ODM::DbVariantC(ODM::VT_WText, pszTiepoint, -1));
        oSetup.SetField("TieReflHeight", ODM::DbVariantC(ODM::VT_Double, 0.0, ODM::UK_Length));
        oSetup.SetField("TieAddConst", ODM::DbVariantC(ODM::VT_Double, 0.0281, ODM::UK_Length));
    };
    auto fnTiepoint = [this]() {
        STW::UpdateStationInfo(Config());
        const STW::ConfigModelC::StationInfoS oInfo = Config().GetStationInfo();
        ODM::DbPointS oPoint;
        const bool bLoaded = !oInfo.oTiepoint.IsNull() && oInfo.oTiepoint.GetDatabase() == &m_oData &&
                             m_oData.LoadPoint(oInfo.oTiepoint, oPoint);
        return std::to_string(oInfo.ulStatus) + " " + (bLoaded ? oPoint.m_strId.ToUtf8() : std::string("-"));
    };
    // BS1 not in the data job yet: the fallback, its first point.
    fnSetup(2, L"BS1");
    EXPECT_EQ(fnTiepoint(), "2 C1");
    fnPoint(m_oData, L"BS1");
    EXPECT_EQ(fnTiepoint(), "1 BS1");
    EXPECT_NEAR(Config().GetStationInfo().dAddConst, 0.0281, 1e-7);
    // A method without a tie point, and one whose "Target 1" the data job lacks.
    fnSetup(1, L"BS1");
    EXPECT_EQ(fnTiepoint(), "2 C1");
    fnSetup(3, L"");
    EXPECT_EQ(fnTiepoint(), "2 C1");
    fnPoint(m_oData, L"Target 1");
    EXPECT_EQ(fnTiepoint(), "1 Target 1");
    ABL::AppSystemInfoC::Instance()->ClearJob(ABL::AppSystemInfoC::JM_MeasJob);
    oMeas.Close();
    EXPECT_TRUE(OwnAssertions().empty());
}
} // namespace

// The machine PC asks for a search in the instrument's window: the telescope sweeps it and
// tracking starts where it finds the prism; a prism outside the window or out of view is not
// found, and the machine PC hears so. The prism stands at Hz 100 gon, V about 99.4 gon.
TEST_F(TrackingTest, AManualSearchSweepsTheInstrumentsWindow)
{
    const struct
    {
        const char* pszCase;
        double dHzCenter;
        bool bBlocked;
        std::vector<std::string> vstrAfter;
    } aCases[] = {
        {"inside", 90.0, false, {"V_TrackingStarted", "V_PrismFound"}},
        {"at its right edge", 82.0, false, {"V_TrackingStarted", "V_PrismFound"}},
        {"outside", 300.0, false, {"V_PrismNotFound"}},
        {"out of view", 90.0, true, {"V_PrismNotFound"}},
    };
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszCase);
        TPI::SimulatedInstrumentC& oInstrument = TPI::SimulatedInstrumentC::Instance();
        oInstrument.SetDirection(0.0, 100.0 * GON);
        SetSearch(2, oCase.dHzCenter, 100.0, 40.0, 20.0, true);
        if (oCase.bBlocked)
        {
            oInstrument.BlockSight(Now(), 10000);
        }
        Send("C_SearchManual");
        // The procedure's sweep, then the instrument's search as it starts.
        EXPECT_EQ(Names(Sent()), (std::vector<std::string>{"A_SteerwiseOk", "V_WideSweep", "V_ATRSearch"}));
        // Turning to the left edge and sweeping: the automation is busy meanwhile.
        Wait(300);
        EXPECT_EQ(SteerwiseApplC::ST_Busy, m_poAppl->GetState());
        EXPECT_EQ(1, SearchWindow().bUserWindow);
        Wait(4000);
        EXPECT_EQ(Names(Sent()), oCase.vstrAfter);
        // The instrument's window is its own again.
        EXPECT_NEAR(oCase.dHzCenter * GON, SearchWindow().dHzCenter, 1e-12);
        EXPECT_NEAR(40.0 * GON, SearchWindow().dHzRange, 1e-12);
        if (oCase.vstrAfter.front() == "V_TrackingStarted")
        {
            EXPECT_EQ(SteerwiseApplC::ST_Tracking, m_poAppl->GetState());
            EXPECT_NEAR(100.0 * GON, oInstrument.GetHz(), 1e-9);
            Send("C_TrackingStop");
        }
        else
        {
            EXPECT_EQ(SteerwiseApplC::ST_Ready, m_poAppl->GetState());
        }
        oInstrument.BlockSight(Now(), 0);
        Wait(1000);
        Sent();
    }
    EXPECT_TRUE(OwnAssertions().empty());
}
// A search asked for while tracking stops the tracking first; a V range of the instrument's
// window beyond 36 degrees is taken as 36 degrees.
TEST_F(TrackingTest, AManualSearchWhileTrackingStopsItFirst)
{
    PressF1();
    Wait(200);
    Sent();
    SetSearch(2, 100.0, 100.0, 40.0, 1.0 / GON);
    Send("C_SearchManual");
    EXPECT_EQ(Names(Sent()),
              (std::vector<std::string>{"V_TrackingStopped", "A_SteerwiseOk", "V_WideSweep", "V_ATRSearch"}));
    const STW::PrismAreaSearchProcedureC& oProcedure = Controller().GetSearchProcedure();
    EXPECT_NEAR(100.0 * GON - std::numbers::pi / 10.0, oProcedure.GetVUpper(), 1e-12);
    EXPECT_NEAR(100.0 * GON + std::numbers::pi / 10.0, oProcedure.GetVLower(), 1e-12);
    Wait(3000);
    EXPECT_EQ(Names(Sent()), (std::vector<std::string>{"V_TrackingStarted", "V_PrismFound"}));
    EXPECT_TRUE(OwnAssertions().empty());
}
// A window search in vain, and another search asked for as it ends, before it has closed:
// that one runs once the first has gone and, finding the prism, tracks it; the turn back
// was the failed search's.
TEST_F(TrackingTest, ASearchHeldBehindAFailedOneTracksWhenItFinds)
{
    class SecondSearchC : public OBS::ObserverC
    {
    public:
        explicit SecondSearchC(MainTrackControllerC& oController) : m_oController(oController) {}
        void OnNotify(OBS::SubjectC*, long lKey, long lKind) override
        {
            if (lKey != TPI::SensorC::NKEY_Stopped || lKind != TPI::SensorC::NK_Search || m_bAsked)
            {
                return;
            }
            m_bAsked = true;
            TPI::SimulatedInstrumentC::Instance().BlockSight(GUI::ClockC::Instance().GetMilliseconds(), 0);
            m_oController.StartAtrWindowSearch();
        }
        bool m_bAsked = false;

    private:
        MainTrackControllerC& m_oController;
    } oSecond(Controller());
    TPI::SimulatedInstrumentC& oInstrument = TPI::SimulatedInstrumentC::Instance();
    const int64_t llNow = GUI::ClockC::Instance().GetMilliseconds();
    const std::optional<TPI::MeasDataC> oSight = oInstrument.SightToPrism(llNow);
    ASSERT_TRUE(oSight);
    TPI::Sensor()->GetNotifySubject().Attach(&oSecond);
    oInstrument.BlockSight(llNow, 60000);
    Controller().StartAreaSearch(oSight->m_dHz - 0.01, oSight->m_dHz + 0.01, 1.4, 1.7);
    Wait(20000);
    TPI::Sensor()->GetNotifySubject().Detach(&oSecond);
    ASSERT_TRUE(oSecond.m_bAsked);
    const std::vector<std::string> vstrSent = Names(Sent());
    EXPECT_EQ(std::count(vstrSent.begin(), vstrSent.end(), "V_TrackingStarted"), 1) << "the held search found the prism";
    EXPECT_NEAR(oInstrument.GetHz(), oSight->m_dHz, 0.05) << "not turned back";
    EXPECT_TRUE(m_vlBoxes.empty()) << "no prism-not-found box";
    EXPECT_TRUE(OwnAssertions().empty());
}
// The machine PC's window is given by two corners on the machine's side: the sweep runs
// from the first corner's direction to the second's; a window narrower than a gon is
// refused, and so is any window while the automatic configuration is off.
TEST_F(TrackingTest, ASearchInTheMachinePcsWindow)
{
    const std::vector<std::string> vstrWindow = {"1035", "2005", "99", "1035", "1995", "104"};
    Send("C_SearchManualInWin", vstrWindow);
    EXPECT_EQ(Names(Sent()), (std::vector<std::string>{"A_SteerwiseOk", "V_WideSweep", "V_ATRSearch"}));
    const STW::PrismAreaSearchProcedureC& oProcedure = Controller().GetSearchProcedure();
    EXPECT_NEAR(100.0 * GON - std::atan2(5.0, 35.0), oProcedure.GetHzLeft(), 1e-9);
    EXPECT_NEAR(100.0 * GON + std::atan2(5.0, 35.0), oProcedure.GetHzRight(), 1e-9);
    EXPECT_LT(oProcedure.GetVUpper(), oProcedure.GetVLower());
    Wait(4000);
    EXPECT_EQ(Names(Sent()), (std::vector<std::string>{"V_TrackingStarted", "V_PrismFound"}));
    Send("C_TrackingStop");
    Sent();
    Send("C_SearchManualInWin", {"1035", "2005", "99", "1035", "2005.01", "104"});
    EXPECT_EQ(Names(Sent()), std::vector<std::string>{"E_CmdFailed"});
    Config().SetAutoConfig(0);
    Send("C_SearchManualInWin", vstrWindow);
    EXPECT_EQ(Names(Sent()), std::vector<std::string>{"E_AutoConfigOff"});
    EXPECT_TRUE(OwnAssertions().empty());
}
// Around the lost direction the window reaches 45 degrees to the left, 45 degrees and a gon
// to the right, 18 degrees up and down, wrapping through north; a search that goes on moves
// only the nearer edge to where the telescope points.
TEST_F(TrackingTest, TheWindowAroundTheLostDirection)
{
    TPI::SimulatedInstrumentC& oInstrument = TPI::SimulatedInstrumentC::Instance();
    oInstrument.RemovePrism();
    oInstrument.SetDirection(0.1, 100.0 * GON);
    SetSearch(2, 50.0, 100.0, 40.0, 20.0, false);
    STW::PrismAreaSearchProcedureC& oProcedure = Controller().GetSearchProcedure();
    oProcedure.SetMode(STW::PrismAreaSearchProcedureC::MODE_AroundStart, false);
    oProcedure.Start();
    EXPECT_EQ(Names(Sent()), (std::vector<std::string>{"V_WideSweep", "V_ATRSearch"}));
    EXPECT_NEAR(0.1 - std::numbers::pi / 4.0 + 2.0 * std::numbers::pi, oProcedure.GetHzLeft(), 1e-12);
    EXPECT_NEAR(0.1 + std::numbers::pi / 4.0 + GON, oProcedure.GetHzRight(), 1e-12);
    // The instrument sweeps that window, as its own, while the search runs.
    const TPI::PrismSearchConfigC::WindowS oDuring = SearchWindow();
    EXPECT_TRUE(oDuring.bUserWindow);
    EXPECT_NEAR(std::numbers::pi / 2.0 + GON, oDuring.dHzRange, 1e-12);
    EXPECT_NEAR(0.1 + GON / 2.0, oDuring.dHzCenter, 1e-12);
    EXPECT_NEAR(std::numbers::pi / 5.0, oDuring.dVRange, 1e-12);
    ASSERT_NE(Controller().GetAreaSearchController(), nullptr);
    Wait(5000);
    EXPECT_EQ(Names(Sent()), std::vector<std::string>{"V_PrismNotFound"});
    EXPECT_EQ(Controller().GetAreaSearchController(), nullptr);
    EXPECT_FALSE(SearchWindow().bUserWindow);
    EXPECT_NEAR(50.0 * GON, SearchWindow().dHzCenter, 1e-12);
    // Going on: the edge that was nearer the lost direction moves to where the telescope
    // points now, the other stays.
    const double dRight = oProcedure.GetHzRight();
    oInstrument.SetDirection(0.5, 100.0 * GON);
    oProcedure.Search();
    EXPECT_NEAR(0.5, oProcedure.GetHzLeft(), 1e-12);
    EXPECT_NEAR(dRight, oProcedure.GetHzRight(), 1e-12);
    Wait(5000);
    Sent();
    EXPECT_TRUE(OwnAssertions().empty());
}
// Around the lost direction the instrument's search kind decides: the small window only
// when the search started by itself after a loss of lock, the wide search always, any
// other kind nothing but the report that the prism was not found.
TEST_F(TrackingTest, TheSearchKindDecidesAroundTheLostDirection)
{
    const struct
    {
        int nKind;
        bool bAutomatic;
        std::vector<std::string> vstrSent;
    } aCases[] = {
        // The procedure tells of the search it starts, and the instrument of its search too.
        {1, true, {"V_ATRSearch", "V_ATRSearch", "V_TrackingStarted", "V_PrismFound"}},
        {1, false, {"V_PrismNotFound"}},
        {2, false, {"V_WideSweep", "V_ATRSearch", "V_TrackingStarted", "V_PrismFound"}},
        {3, true, {"V_PrismNotFound"}},
    };
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(std::to_string(oCase.nKind) + (oCase.bAutomatic ? " automatic" : ""));
        // The telescope a gon off the prism: inside the small window.
        TPI::SimulatedInstrumentC::Instance().SetDirection(99.0 * GON, 99.4 * GON);
        SetSearch(oCase.nKind);
        STW::PrismAreaSearchProcedureC& oProcedure = Controller().GetSearchProcedure();
        oProcedure.SetMode(STW::PrismAreaSearchProcedureC::MODE_AroundStart, oCase.bAutomatic);
        oProcedure.Start();
        Wait(3000);
        EXPECT_EQ(Names(Sent()), oCase.vstrSent);
        Send("C_TrackingStop");
        Wait(1000);
        Sent();
    }
    EXPECT_TRUE(OwnAssertions().empty());
}
// The first measurement after a start lands on a point of the data job: the machine PC
// hears of the wrong prism and the prism is searched for around it; once the machine has
// driven off the point the search finds its prism and tracking goes on.
TEST_F(TrackingTest, AWrongPrismFoundFirstIsSearchedPast)
{
    StorePoint(L"C3", 1040.0, 2000.0, 102.0);
    SetSearch(2);
    PressF1();
    Wait(100);
    std::vector<std::string> vstrSent = Names(Sent());
    ASSERT_GE(vstrSent.size(), 3U);
    EXPECT_EQ(std::vector<std::string>(vstrSent.begin(), vstrSent.begin() + 3),
              (std::vector<std::string>{"V_TrackingStarted", "V_WrongPrism", "V_TrackingStopped"}));
    TPI::SimulatedInstrumentC::Instance().MovePrism({1040.0, 2003.0, 100.0}, Now(), 200);
    Wait(5000);
    vstrSent = Names(Sent());
    ASSERT_FALSE(vstrSent.empty());
    EXPECT_EQ(vstrSent.back(), "V_PrismFound");
    EXPECT_EQ(SteerwiseApplC::ST_Tracking, m_poAppl->GetState());
    EXPECT_TRUE(OwnAssertions().empty());
}

// The machine PC switches the configuration set by its name: the main items follow the set
// and the configuration screen, open over the main screen, goes first; the set active
// already is taken as it is; one of another version is refused and the screen says so; a
// name no set has fails.
TEST_F(TrackingTest, TheMachinePcSwitchesTheConfigurationSetByItsName)
{
    ASSERT_TRUE(TextDatabaseC::Instance().LoadFolder(FIELD_TEXT_DIR));
    ABL::ConfigSetServiceC& oSets = ABL::ConfigSetServiceC::Instance();
    STW::ConfigControllerC oStore(&Config());
    Config().SetMaxDistance(480.0);
    ASSERT_TRUE(oStore.StoreConfigData());
    ASSERT_TRUE(oSets.DefineSet(SteerwiseApplC::APP_ID, 2, StringC(L"Night"), 1));
    Config().SetMaxDistance(300.0);
    ASSERT_TRUE(oStore.StoreConfigData());
    {
        ConfigSetArchiveC oOld;
        ASSERT_TRUE(oOld.OpenInSet(SteerwiseApplC::APP_ID, 0, 3, ConfigSetArchiveC::MODE_Write));
        oOld.SetVersionNumber(3);
        oOld.WriteUShort(1);
        ASSERT_TRUE(oOld.Store());
    }
    ASSERT_TRUE(oSets.DefineSet(SteerwiseApplC::APP_ID, 3, StringC(L"Old")));
    Config().SetPredictionPoints(33);
    Controller().DispatchFunctionKey(GUI::FKEY_F3);
    GUI::AppManagerC::Instance().DispatchEvents();
    ASSERT_EQ(Controller().GetActiveControllerId(), MainTrackControllerC::CTL_Config);
    // The configuration screen is a sub-task of its own: no set is switched under it.
    Send("C_SetConfiguration", {"Night"});
    EXPECT_EQ(Names(Sent()), std::vector<std::string>{"E_InstrumentNotReady"});
    ASSERT_TRUE(Controller().GetActiveController()->Close(GUI::EC_KEY_ESC));
    GUI::AppManagerC::Instance().DispatchEvents();
    ASSERT_EQ(Controller().GetActiveController(), nullptr);
    const struct
    {
        const char* pszSet;
        const char* pszAnswer;
        double dMaxDistance;
        const wchar_t* pszActive;
    } aCases[] = {
        {"Night", "A_SteerwiseOk", 480.0, L"Night"},
        {"Night", "A_SteerwiseOk", 480.0, L"Night"},
        {"Old", "E_CnfSetRejected", 480.0, L"Night"},
        {"Dawn", "E_CmdFailed", 480.0, L"Night"},
        {"Standard", "A_SteerwiseOk", 300.0, L"Standard"},
    };
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszSet);
        GUI::ClearInfoMessage();
        Send("C_SetConfiguration", {oCase.pszSet});
        EXPECT_EQ(Names(Sent()), std::vector<std::string>{oCase.pszAnswer});
        EXPECT_DOUBLE_EQ(Config().GetMaxDistance(), oCase.dMaxDistance);
        EXPECT_EQ(oSets.GetActiveSetName(SteerwiseApplC::APP_ID), StringC(oCase.pszActive));
        EXPECT_EQ(GUI::GetInfoMessage().Std().find(L"\"Old\"") != std::wstring::npos,
                  std::string(oCase.pszAnswer) == "E_CnfSetRejected")
            << GUI::GetInfoMessage().ToUtf8();
        EXPECT_EQ(Controller().GetActiveController(), nullptr);
    }
    EXPECT_EQ(Config().GetPredictionPoints(), 33) << "the extended items are no set's";
    // The instrument's information names the set in use.
    Send("C_GetInstrumentInfo");
    for (const MachinePc::LogEntryS& oEntry : MachinePc::Instance().TakeLog())
    {
        const auto& vParams = oEntry.oItem.oFrame.vParams;
        for (const auto& [strName, value] : vParams)
        {
            if (oEntry.bFromTs && strName == "SecondName")
            {
                EXPECT_EQ(std::get<std::string>(value), "Standard");
            }
        }
    }
    // Refused before the state is looked at while the automatic configuration is off.
    Config().SetAutoConfig(0);
    PressF1();
    Wait(200);
    Sent();
    Send("C_SetConfiguration", {"Night"});
    EXPECT_EQ(Names(Sent()), std::vector<std::string>{"E_AutoConfigOff"});
    EXPECT_TRUE(OwnAssertions().empty());
}
