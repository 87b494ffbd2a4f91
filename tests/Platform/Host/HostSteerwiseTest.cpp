// Machine guidance through the host, as the demo walks it: a machine PC plugged into LX25
// after the start tests the link, asks for the measurement job, starts and stops tracking
// and ends the application; F1 tracks on the instrument too. Read from the JSON screens
// and from the capture of the serial line.
#include "HostJobFile.h"
#include "HostJson.h"
#include "HostRunFolder.h"

#include "Common/ConfigSetArchiveC.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

using HostJson::Tree;

namespace
{
// The station S1 with its instrument height, the prism's reflector on its way (2 m above
// the pole foot, which drives from 1040/2000 to 1070/2010 at height 100).
constexpr double STATION[3] = {1000.0, 2000.0, 101.6};
constexpr double FROM[2] = {1040.0, 2000.0};
constexpr double TO[2] = {1070.0, 2010.0};
constexpr double REFLECTOR_HEIGHT = 102.0;
constexpr double MM = 0.001;

class HostSteerwiseTest : public HostRun::FolderTest
{
protected:
    HostSteerwiseTest() : HostRun::FolderTest("steerwise") {}

    void SetUp() override
    {
        HostRun::FolderTest::SetUp();
        for (const char* pszJob : {"SteerMeas", "SteerData"})
        {
            ASSERT_EQ(0, System(HostRun::HOST + " --import-points " + FIELD_SOURCE_DIR +
                                "/demo/data/steerwise-points.txt --job " + pszJob + " --data " + Data()))
                << Errors();
        }
    }

    std::vector<Tree> Run(const std::string& strKeys)
    {
        return RunScript(std::string(FIELD_SOURCE_DIR) + "/demo/" + strKeys);
    }
    std::vector<Tree> RunScript(const std::string& strScript)
    {
        EXPECT_EQ(0, System(HostRun::HOST + " --data " + Data() +
                            " --load Steerwise --start 10140 --meas-job SteerMeas --data-job SteerData --screen json"
                            " --keys " + strScript))
            << Errors();
        std::vector<Tree> vLines = HostJson::ReadLines(m_oFolder / "out");
        EXPECT_FALSE(vLines.empty());
        if (!vLines.empty())
        {
            EXPECT_EQ(vLines.back().get<int>("assertions"), 0);
            // The machine PC's stop: quit without a question.
            EXPECT_EQ(vLines.back().get<int>("exit"), 3);
        }
        return vLines;
    }
    static std::vector<Tree> Frames(const Tree& oLine)
    {
        std::vector<Tree> v;
        if (const auto oFrames = oLine.get_child_optional("screen.mpc.frames"))
        {
            for (const auto& oEntry : *oFrames)
            {
                v.push_back(oEntry.second);
            }
        }
        return v;
    }
    // The frames' names in their order, runs of one name as "name*count".
    static std::vector<std::string> Names(const std::vector<Tree>& vLines)
    {
        std::vector<std::pair<std::string, int>> vRuns;
        for (const Tree& oLine : vLines)
        {
            for (const Tree& oFrame : Frames(oLine))
            {
                const std::string strName = oFrame.get<std::string>("from") + " " + oFrame.get<std::string>("name");
                if (!vRuns.empty() && vRuns.back().first == strName)
                {
                    ++vRuns.back().second;
                }
                else
                {
                    vRuns.emplace_back(strName, 1);
                }
            }
        }
        std::vector<std::string> v;
        for (const auto& [strName, nCount] : vRuns)
        {
            v.push_back(nCount == 1 ? strName : strName + "*" + std::to_string(nCount));
        }
        return v;
    }
    static std::string Key(const Tree& oLine, const std::string& strKey)
    {
        for (const auto& oEntry : oLine.get_child("screen.keys"))
        {
            if (oEntry.second.get<std::string>("key") == strKey)
            {
                return oEntry.second.get<std::string>("caption") + (oEntry.second.get<bool>("enabled") ? "" : " (off)");
            }
        }
        return "none";
    }
};

TEST_F(HostSteerwiseTest, TheMachinePcPluggedInLaterTracksTheMachineAndEndsTheApplication)
{
    const std::vector<Tree> vLines = Run("steerwise-track.keys");
    ASSERT_GT(vLines.size(), 20u);

    // Idle: the main screen offers tracking and the configuration; tracking: only the stop.
    const Tree& oIdle = vLines[HostJson::Find(vLines, "MPC ON LX25")];
    EXPECT_EQ(oIdle.get<std::string>("screen.dialog.title"), "Machine guidance");
    EXPECT_EQ(Key(oIdle, "F1"), "TRACK");
    EXPECT_EQ(Key(oIdle, "F3"), "CONF");
    EXPECT_EQ(Key(oIdle, "F2"), " (off)") << "no prism selection yet";
    EXPECT_EQ(HostJson::LineOf(oIdle, 7).get<std::string>("value"), "0.0");
    EXPECT_EQ(HostJson::LineOf(oIdle, 1).get<std::string>("value"), "") << "no measurement before tracking";
    const Tree& oTracking = vLines[HostJson::Find(vLines, "WAIT 11000")];
    const Tree& oFoundAgain = vLines[HostJson::Find(vLines, "WAIT 3000")];
    EXPECT_EQ(oFoundAgain.get<std::string>("screen.dialog.title"), "Machine guidance: tracking");
    EXPECT_EQ(HostJson::LineOf(oFoundAgain, 7).get<std::string>("value"), "10.0");
    const Tree& oBlocked = vLines[HostJson::Find(vLines, "WAIT 4000")];
    EXPECT_EQ(oBlocked.get<std::string>("screen.dialog.title"), "Machine guidance");
    EXPECT_EQ(Key(oBlocked, "F1"), "TRACK");
    EXPECT_EQ(HostJson::LineOf(oBlocked, 7).get<std::string>("value"), "0.0");
    EXPECT_EQ(oTracking.get<std::string>("screen.dialog.title"), "Machine guidance: tracking");
    EXPECT_EQ(Key(oTracking, "F1"), "STOP");
    EXPECT_EQ(Key(oTracking, "F3"), " (off)") << "an empty slot";

    // The lines top to bottom, the coordinates in the surveyor's order, the prism where the
    // machine stopped, ten measurements a second.
    std::vector<std::pair<long, std::string>> vShown;
    for (const auto& oEntry : oTracking.get_child("screen.lines"))
    {
        vShown.emplace_back(oEntry.second.get<long>("id"), oEntry.second.get<std::string>("label"));
    }
    const std::vector<std::pair<long, std::string>> vExpected = {
        {99, ""},         {1, "Hz"},       {2, "V"},      {3, "Horiz. dist."}, {-2, ""},
        {4, "Easting"},   {5, "Northing"}, {6, "Height"}, {-3, ""},            {7, "Meas. rate [1/s]"}};
    EXPECT_EQ(vShown, vExpected);
    EXPECT_EQ(HostJson::LineOf(oTracking, 4).get<std::string>("value"), "1070.000");
    EXPECT_EQ(HostJson::LineOf(oTracking, 5).get<std::string>("value"), "2010.000");
    EXPECT_EQ(HostJson::LineOf(oTracking, 6).get<std::string>("value"), "102.000");
    EXPECT_EQ(HostJson::LineOf(oTracking, 3).get<std::string>("value"), HostJson::Format3(std::hypot(70.0, 10.0)));
    EXPECT_EQ(HostJson::LineOf(oTracking, 7).get<std::string>("value"), "10.0");

    // Each command answered once, the events in their order: the sight blocked starts the
    // prediction search in the instrument's window, which finds nothing while the sight is
    // blocked; the machine PC's search there finds the prism where the machine stopped and
    // tracking goes on until the machine PC stops it.
    const std::vector<std::string> vNames = {
        "MPC C_TestSteerwise",     "TS A_SteerwiseOk",      "MPC C_InitInstrument",   "TS D_InitInfo",
        "MPC C_GetSetupResults",   "TS D_SetupResults",     "MPC C_GetInstrumentInfo", "TS D_InstrumentInfo",
        "MPC C_GetJobInfo",        "TS D_JobInfo",
        "MPC C_TrackingStart",     "TS V_TrackingStarted",  "TS A_SteerwiseOk",       "TS V_PrismFound",
        "TS V_TrackingData*120",   "TS V_PredictionSearch", "TS V_TrackingStopped",   "TS V_WideSweep",
        "TS V_ATRSearch",          "TS V_PrismNotFound",    "MPC C_SearchManual",     "TS A_SteerwiseOk",
        "TS V_WideSweep",          "TS V_ATRSearch",        "TS V_TrackingStarted",   "TS V_PrismFound",
        "TS V_TrackingData*26",
        "MPC C_TrackingStop",      "TS V_TrackingStopped",  "TS A_SteerwiseOk",
        "TS V_TrackingStarted",    "TS V_PrismFound",       "TS V_TrackingData*15",   "TS V_InstrumentMessage",
        "TS V_TrackingStopped",
        "MPC C_StopSteerwise",     "TS A_SteerwiseOk",      "TS V_SteerwiseShutdown"};
    EXPECT_EQ(Names(vLines), vNames);
    const Tree oJobInfo = Frames(vLines[HostJson::Find(vLines, "MPC SEND C_GetJobInfo \"ma meas\"")]).back();
    EXPECT_EQ(oJobInfo.get<int>("params.Found"), 1) << "the measurement job in any letter case";
    const Tree oInit = Frames(vLines[HostJson::Find(vLines, "MPC SEND C_InitInstrument")]).back();
    EXPECT_EQ(oInit.get<std::string>("params.InstrumentId"), "SIM01");
    EXPECT_EQ(oInit.get<std::string>("params.StationId"), "S1");
    EXPECT_EQ(oInit.get<double>("params.North"), 2000.0);
    const Tree oInfo = Frames(vLines[HostJson::Find(vLines, "MPC SEND C_GetInstrumentInfo")]).back();
    EXPECT_EQ(oInfo.get<std::string>("params.InstrumentId"), "SIM01");
    EXPECT_EQ(oInfo.get<std::string>("params.FirstName"), "SteerMeas");
    EXPECT_EQ(oInfo.get<int>("params.AutoConfig"), 1);
    // The set-up method and the four standard deviations the station's set-up record holds.
    const Tree oSetup = Frames(vLines[HostJson::Find(vLines, "MPC SEND C_GetSetupResults")]).back();
    EXPECT_EQ(oSetup.get<int>("params.SetupKind"), 2);
    EXPECT_EQ(oSetup.get<int>("params.StdDevFlags"), 15);
    EXPECT_DOUBLE_EQ(oSetup.get<double>("params.StdDevNorth"), 0.003);
    EXPECT_NEAR(oSetup.get<double>("params.StdDevHzOri"), 0.001 * 3.141592653589793 / 200.0, 1e-12);
    EXPECT_NEAR(oSetup.get<double>("params.InstrumentHeight"), 1.6, 1e-6);
    // Every frame holds its id's parameters, the stop's late acknowledgement none.
    for (const Tree& oLine : vLines)
    {
        for (const Tree& oFrame : Frames(oLine))
        {
            EXPECT_TRUE(oFrame.get<bool>("layout")) << oFrame.get<std::string>("name");
            EXPECT_TRUE(oFrame.get<bool>("checksum"));
        }
    }
    EXPECT_EQ(HostJobFile::MessageBoxes(vLines), (std::vector<std::pair<int, std::string>>{{6503, "Stop tracking?"}}));
    // The machine PC hears of the question while it is open.
    const Tree oAsked = Frames(vLines[HostJson::Find(vLines, "(message box)")]).back();
    EXPECT_EQ(oAsked.get<std::string>("name"), "V_InstrumentMessage");
    EXPECT_EQ(oAsked.get<int>("params.Number"), 6503);
    EXPECT_EQ(oAsked.get<std::string>("params.Text"), "Stop tracking?");

    // Every tracking position is the reflector's centre on the machine's path, and its
    // angles and distance are the sight from the station to it.
    size_t nChecked = 0;
    double dLastAlong = -1.0;
    for (const Tree& oLine : vLines)
    {
        for (const Tree& oFrame : Frames(oLine))
        {
            if (oFrame.get<std::string>("name") != "V_TrackingData")
            {
                continue;
            }
            SCOPED_TRACE(oFrame.get<long>("ms"));
            const double dEast = oFrame.get<double>("params.East");
            const double dNorth = oFrame.get<double>("params.North");
            const double dAlong = ((dEast - FROM[0]) * (TO[0] - FROM[0]) + (dNorth - FROM[1]) * (TO[1] - FROM[1])) /
                                  std::hypot(TO[0] - FROM[0], TO[1] - FROM[1]);
            const double dAcross = ((dNorth - FROM[1]) * (TO[0] - FROM[0]) - (dEast - FROM[0]) * (TO[1] - FROM[1])) /
                                   std::hypot(TO[0] - FROM[0], TO[1] - FROM[1]);
            EXPECT_NEAR(dAcross, 0.0, MM);
            EXPECT_GE(dAlong, -MM);
            EXPECT_LE(dAlong, std::hypot(30.0, 10.0) + MM);
            EXPECT_NEAR(oFrame.get<double>("params.Height"), REFLECTOR_HEIGHT, MM);
            if (nChecked > 0 && dLastAlong < std::hypot(30.0, 10.0) - MM)
            {
                EXPECT_GE(dAlong, dLastAlong - MM) << "the machine drives one way";
            }
            dLastAlong = dAlong;
            const double dSlope = std::sqrt(std::pow(dEast - STATION[0], 2) + std::pow(dNorth - STATION[1], 2) +
                                            std::pow(oFrame.get<double>("params.Height") - STATION[2], 2));
            EXPECT_NEAR(oFrame.get<double>("params.SlopeDist"), dSlope, MM);
            ++nChecked;
        }
    }
    EXPECT_EQ(nChecked, 161u);

    // The measurement job the application made, as another program reads it.
    EXPECT_EQ(HostJobFile::Query(m_oFolder / "data/LocalMemory/MA Meas.tdb", "PRAGMA integrity_check"),
              std::vector<std::string>{"ok"});
    const std::string strChecker = std::string("/usr/bin/python3 ") + FIELD_SOURCE_DIR +
                                   "/tests/Applications/Steerwise/mg_capture.py ";
    EXPECT_EQ(0, System(strChecker + (m_oFolder / "data/serial-LX25.txt").string())) << Errors();
}
// With the prediction on (10 points, degree 1, as the extended archive another run left
// says), a gap in the records is bridged by positions on the machine's way, and nothing is
// predicted more than a second after the last measurement.
TEST_F(HostSteerwiseTest, PredictedPositionsBridgeAGapOnTheMachinesWay)
{
    ConfigSetArchiveC::SetSettingsFolder(Data() + "/Settings");
    {
        // Output without orientation, reserved, no rate reduction, no search delay, no
        // sub-pixel mode, the prediction on with 10 points and degree 1.
        ConfigSetArchiveC oArchive(10140, 1, ConfigSetArchiveC::MODE_Write);
        oArchive.SetVersionNumber(4);
        for (const unsigned short un : {0, 0, 0, 0, 0, 1, 10, 1})
        {
            oArchive.WriteUShort(un);
        }
        ASSERT_TRUE(oArchive.Store());
    }
    // The reflector at the instrument's axis height, driven radially east at 2 m/s.
    const std::filesystem::path oScript = m_oFolder / "predict.keys";
    std::ofstream(oScript) << "STATION S1 1000 2000 100 1.6 0\nPRISM 1040 2000 101.6 0\nMPC ON LX25\n"
                              "MPC SEND C_TestSteerwise\nWAIT 200\nF1\nWAIT 1000\nMOVE 1100 2000 101.6 30000\n"
                              "WAIT 3000\nGAP 600\nWAIT 2000\nGAP 1500\nWAIT 2000\nMPC SEND C_TrackingStop\n"
                              "WAIT 200\nMPC SEND C_StopSteerwise\nWAIT 500\n";
    const std::vector<Tree> vLines = RunScript(oScript.string());
    ASSERT_GT(vLines.size(), 10u);
    // The machine's way in time, from the first tracking data after it drove off.
    std::vector<std::pair<double, double>> vEastAt;
    const size_t nMove = HostJson::Find(vLines, "MOVE 1100 2000 101.6 30000");
    for (size_t n = nMove + 1; n < vLines.size(); ++n)
    {
        for (const Tree& oFrame : Frames(vLines[n]))
        {
            if (oFrame.get<std::string>("name") == "V_TrackingData")
            {
                vEastAt.emplace_back(oFrame.get<double>("ms"), oFrame.get<double>("params.East"));
                EXPECT_NEAR(oFrame.get<double>("params.North"), 2000.0, MM);
                EXPECT_NEAR(oFrame.get<double>("params.Height"), 101.6, MM);
            }
        }
    }
    ASSERT_GT(vEastAt.size(), 40u);
    const double dStartMs = vEastAt.front().first - (vEastAt.front().second - 1040.0) / 0.002;
    std::vector<double> vdGaps;
    for (size_t n = 0; n < vEastAt.size(); ++n)
    {
        SCOPED_TRACE(vEastAt[n].first);
        EXPECT_NEAR(vEastAt[n].second, 1040.0 + 0.002 * (vEastAt[n].first - dStartMs), MM);
        if (n > 0)
        {
            vdGaps.push_back(vEastAt[n].first - vEastAt[n - 1].first);
        }
    }
    // Every 100 ms a record; across the first gap predicted positions 200 ms apart; across
    // the second one none after the first second.
    size_t nLong = 0;
    double dLongest = 0.0;
    for (const double dGap : vdGaps)
    {
        nLong += dGap > 100.0 ? 1 : 0;
        dLongest = std::max(dLongest, dGap);
    }
    EXPECT_GE(nLong, 3u);
    EXPECT_LE(dLongest, 700.0) << "the second gap: the last prediction 1 s after the last record, then the records";
    EXPECT_GE(dLongest, 500.0);
}

// The machine PC switches the configuration set by its name and asks which is in use; the
// controller refuses to shut down once; asked again while the stop question is open, the
// question goes, the controller agrees: the application ends, answered, and the controller
// is switched off.
TEST_F(HostSteerwiseTest, TheMachinePcConfiguresTheTotalStationAndSwitchesItOff)
{
    const std::vector<Tree> vLines = Run("steerwise-commands.keys");
    ASSERT_GT(vLines.size(), 10u);
    EXPECT_TRUE(vLines.back().get<bool>("switched_off", false));
    const std::vector<std::string> vNames = {
        "MPC C_TestSteerwise",      "TS A_SteerwiseOk",    "MPC C_SetConfiguration", "TS A_SteerwiseOk",
        "MPC C_SetConfiguration",   "TS E_CmdFailed",      "MPC C_GetInstrumentInfo", "TS D_InstrumentInfo",
        "MPC C_SetConfiguration",   "TS A_SteerwiseOk",    "MPC C_ShutdownInstrument", "TS E_CmdFailed",
        "TS V_TrackingStarted",     "TS V_PrismFound",     "TS V_TrackingData*5",     "TS V_InstrumentMessage",
        "MPC C_ShutdownInstrument", "TS V_TrackingData*2", "TS A_SteerwiseOk",        "TS V_SteerwiseShutdown",
        "TS V_TrackingStopped"};
    EXPECT_EQ(Names(vLines), vNames);
    // The question open when the machine PC asked went first, unanswered by the surveyor.
    const std::vector<std::pair<int, std::string>> vBoxes = HostJobFile::MessageBoxes(vLines);
    EXPECT_FALSE(vBoxes.empty());
    for (const auto& oBox : vBoxes)
    {
        EXPECT_EQ(oBox, (std::pair<int, std::string>{6503, "Stop tracking?"}));
    }
    const Tree oInfo = Frames(vLines[HostJson::Find(vLines, "MPC SEND C_GetInstrumentInfo")]).back();
    EXPECT_EQ(oInfo.get<std::string>("params.SecondName"), "Night");
    // The agreed shutdown is answered, without data, once the application has closed.
    std::vector<Tree> vFrames;
    for (const Tree& oLine : vLines)
    {
        for (const Tree& oFrame : Frames(oLine))
        {
            vFrames.push_back(oFrame);
        }
    }
    ASSERT_GE(vFrames.size(), 6u);
    const Tree& oShutdown = vFrames[vFrames.size() - 6];
    const Tree& oAnswer = vFrames[vFrames.size() - 3];
    EXPECT_EQ(oAnswer.get<int>("answers"), oShutdown.get<int>("seq"));
    EXPECT_TRUE(oAnswer.get<bool>("layout"));
    const std::string strChecker = std::string("/usr/bin/python3 ") + FIELD_SOURCE_DIR +
                                   "/tests/Applications/Steerwise/mg_capture.py ";
    EXPECT_EQ(0, System(strChecker + (m_oFolder / "data/serial-LX25.txt").string())) << Errors();
}

// A configuration set another version stored is refused, and the screen says which.
TEST_F(HostSteerwiseTest, ASetOfAnotherVersionIsRefusedByName)
{
    ConfigSetArchiveC::SetSettingsFolder(Data() + "/Settings");
    {
        ConfigSetArchiveC oArchive;
        ASSERT_TRUE(oArchive.OpenInSet(10140, 0, 3, ConfigSetArchiveC::MODE_Write));
        oArchive.SetVersionNumber(3);
        oArchive.WriteUShort(1);
        ASSERT_TRUE(oArchive.Store());
    }
    const std::filesystem::path oScript = m_oFolder / "old.keys";
    std::ofstream(oScript) << "CONFIGSET 10140 3 \"Old set\"\nMPC ON LX25\nMPC SEND C_TestSteerwise\nWAIT 200\n"
                              "MPC SEND C_SetConfiguration \"Old set\"\nWAIT 200\nMPC SEND C_StopSteerwise\nWAIT 500\n";
    const std::vector<Tree> vLines = RunScript(oScript.string());
    const Tree& oRefused = vLines[HostJson::Find(vLines, "MPC SEND C_SetConfiguration \"Old set\"")];
    EXPECT_EQ(Frames(oRefused).back().get<std::string>("name"), "E_CnfSetRejected");
    EXPECT_EQ(oRefused.get<std::string>("screen.info"),
              "The configuration set \"Old set\" was made by another version: it is not taken.");
}

// A burst of noise fills the link's buffer with the first bytes of the machine PC's command:
// the command is answered all the same.
TEST_F(HostSteerwiseTest, ACommandBehindABurstOfNoiseIsAnswered)
{
    std::string strNoise = "MPC RAW";
    for (int n = 0; n < 250; ++n)
    {
        strNoise += " 55";
    }
    const std::filesystem::path oScript = m_oFolder / "noise.keys";
    std::ofstream(oScript) << "MPC ON LX25\n" << strNoise << "\nWAIT 100\nMPC SEND C_TestSteerwise\nWAIT 200\n"
                              "MPC SEND C_StopSteerwise\nWAIT 500\n";
    const std::vector<Tree> vLines = RunScript(oScript.string());
    const std::vector<Tree> vFrames = Frames(vLines[HostJson::Find(vLines, "MPC SEND C_TestSteerwise")]);
    ASSERT_FALSE(vFrames.empty());
    EXPECT_EQ(vFrames.back().get<std::string>("name"), "A_SteerwiseOk");
    EXPECT_EQ(vFrames.back().get<int>("answers"), vFrames.front().get<int>("seq"));
}

// The instrument's errors told by MEASERROR: the screen shows the handler's answer. Left to
// the framework (22), its message on the information line; the angle sensor's error (14)
// in its box with the error's parameter, shown (1); a lost lock taken over by the tracking
// handler whatever its kind (4).
TEST_F(HostSteerwiseTest, TheInstrumentsErrorsAreAnsweredByTheHandler)
{
    const std::filesystem::path oScript = m_oFolder / "errors.keys";
    std::ofstream(oScript) << "STATION S1 1000 2000 100 1.6 0\nPRISM 1040 2000 100 2.0\nMPC ON LX25\n"
                              "MPC SEND C_TestSteerwise\nWAIT 200\nMEASERROR 22\nMEASERROR 14 0 9\nENTER\n"
                              "MEASERROR 21 2\nMPC SEND C_StopSteerwise\nWAIT 1000\n";
    const std::vector<Tree> vLines = RunScript(oScript.string());
    const Tree& oFramework = vLines[HostJson::Find(vLines, "MEASERROR 22")];
    EXPECT_EQ(oFramework.get<int>("answer"), 5);
    EXPECT_EQ(oFramework.get<std::string>("screen.info"), "The instrument reports the error 22.");
    const Tree& oBox = vLines[HostJson::Find(vLines, "(message box)")];
    EXPECT_EQ(oBox.get<int>("screen.box.number"), 300);
    EXPECT_EQ(oBox.get<std::string>("screen.box.text"), "The angle sensor reports an error (9).");
    EXPECT_EQ(vLines[HostJson::Find(vLines, "MEASERROR 14 0 9")].get<int>("answer"), 1);
    EXPECT_EQ(vLines[HostJson::Find(vLines, "MEASERROR 21 2")].get<int>("answer"), 4);
    EXPECT_FALSE(vLines[HostJson::Find(vLines, "MPC SEND C_StopSteerwise")].get_optional<int>("answer"));
}

// The configuration walk: the key options act at once, the Instrument page takes the data
// job's TP1 as tie point, the extended page's F1 writes its archive (version 4, the reserved
// value 0), F1 stores the set; opened again and left untouched it closes after 15 s.
TEST_F(HostSteerwiseTest, TheConfigurationIsStoredAndClosesItselfUntouched)
{
    const std::vector<Tree> vLines = Run("steerwise-config.keys");
    auto Focused = [](const Tree& oLine) {
        for (const auto& oEntry : oLine.get_child("screen.lines"))
        {
            if (oEntry.second.get<bool>("focus"))
            {
                return oEntry.second.get<std::string>("label") + "=" + oEntry.second.get<std::string>("value");
            }
        }
        return std::string();
    };
    const size_t nConfig = HostJson::Find(vLines, "F3");
    EXPECT_EQ(vLines[nConfig].get<std::string>("screen.dialog.title"), "Configuration");
    EXPECT_EQ(Key(vLines[nConfig], "F2"), " (off)");
    // F2 of the page comes with the machine configuration key switched on, before any store.
    EXPECT_EQ(Key(vLines[nConfig + 6], "F2"), "MCONF");
    EXPECT_EQ(Focused(vLines[nConfig + 6]), "Machine conf. key=Yes");
    const size_t nTiepoint = HostJson::Find(vLines, "TEXT TP1");
    EXPECT_EQ(Focused(vLines[nTiepoint]), "Tie point=TP1");
    EXPECT_EQ(Focused(vLines[HostJson::Find(vLines, "TEXT 60")]), "Max. distance=60");
    // The check on TP1: the result shown, the machine PC told, the telescope back where it was.
    const Tree& oResult = vLines[HostJson::Find(vLines, "WAIT 3000", nTiepoint)];
    EXPECT_EQ(oResult.get<std::string>("screen.dialog.title"), "Tie-point check");
    EXPECT_EQ(oResult.get_child("screen.lines").begin()->second.get<std::string>("value"), "Station OK");
    EXPECT_EQ(HostJson::LineOf(oResult, 3).get<std::string>("value"), "0.004");
    const std::vector<Tree> vFrames = Frames(oResult);
    ASSERT_FALSE(vFrames.empty());
    EXPECT_EQ(vFrames.front().get<std::string>("name"), "V_TiepointResults");
    EXPECT_EQ(vFrames.front().get<int>("params.Status"), 1);
    EXPECT_EQ(vFrames.front().get<std::string>("params.TiepointId"), "TP1");
    EXPECT_NEAR(oResult.get<double>("screen.instrument.hz"), 0.0, 1e-6);
    EXPECT_EQ(vLines[HostJson::Find(vLines, "F4", nTiepoint + 3)].get<std::string>("screen.dialog.title"), "Configuration");
    // Stopped while the telescope turned: nothing measured, the telescope back, the page shown
    // again and the machine PC told there is no result.
    const Tree& oStopped = vLines[HostJson::Find(vLines, "WAIT 3000", HostJson::Find(vLines, "ABORT AFTER 1"))];
    EXPECT_EQ(oStopped.get<std::string>("screen.dialog.title"), "Configuration");
    EXPECT_FALSE(oStopped.get<bool>("screen.busy"));
    EXPECT_NEAR(oStopped.get<double>("screen.instrument.hz"), 0.0, 1e-6);
    const std::vector<Tree> vStopped = Frames(oStopped);
    ASSERT_FALSE(vStopped.empty());
    EXPECT_EQ(vStopped.front().get<std::string>("name"), "V_TiepointResults");
    EXPECT_EQ(vStopped.front().get<int>("params.Status"), 0);
    // Back on the Steerwise page the choices are still there.
    EXPECT_EQ(Focused(vLines[HostJson::Find(vLines, "LEFT")]), "Prism select key=Yes");
    EXPECT_EQ(vLines[HostJson::Find(vLines, "SHIFT F2")].get<std::string>("screen.dialog.title"), "Extended configuration");
    EXPECT_EQ(Focused(vLines[HostJson::Find(vLines, "TEXT 2")]), "Search delay=2 s");
    const size_t nStored = HostJson::Find(vLines, "F1", HostJson::Find(vLines, "F1") + 1);
    EXPECT_EQ(vLines[nStored].get<std::string>("screen.dialog.title"), "Machine guidance");
    EXPECT_EQ(vLines[HostJson::Find(vLines, "WAIT 14900")].get<std::string>("screen.dialog.title"), "Configuration");
    EXPECT_EQ(vLines[HostJson::Find(vLines, "WAIT 200", nStored)].get<std::string>("screen.dialog.title"),
              "Machine guidance");

    ConfigSetArchiveC::SetSettingsFolder(Data() + "/Settings");
    {
        ConfigSetArchiveC oExtended(10140, 1);
        unsigned long ulVersion = 0;
        ASSERT_TRUE(oExtended.GetVersionNumber(&ulVersion));
        EXPECT_EQ(ulVersion, 4u);
        std::vector<unsigned short> vun;
        for (unsigned short un = 0; oExtended.ReadUShort(un);)
        {
            vun.push_back(un);
        }
        EXPECT_EQ(vun, (std::vector<unsigned short>{0, 0, 0, 2, 0, 1, 10, 1}));
    }
    // The main part is the standard set's (1), each set keeping its own.
    ConfigSetArchiveC oMain;
    ASSERT_TRUE(oMain.OpenInSet(10140, 0, 1));
    unsigned short un = 0;
    double d = 0.0;
    ASSERT_TRUE(oMain.ReadUShort(un) && oMain.ReadDouble(d));
    std::vector<unsigned short> vunChoices;
    for (int n = 0; n < 5 && oMain.ReadUShort(un); ++n)
    {
        vunChoices.push_back(un);
    }
    // Automatic configuration, automatic tracking and the three keys.
    EXPECT_EQ(vunChoices, (std::vector<unsigned short>{1, 1, 1, 1, 1}));
    ASSERT_TRUE(oMain.ReadDouble(d));
    EXPECT_DOUBLE_EQ(d, 60.0);
}

// The tasks walk: control point C1 measured to the machine's prism after a distance that
// failed, with the machine PC's results (its point C12 shown as 12) and C2 next; the prism
// selection finding no prism behind a blocked sight, then B2 told and confirmed; the slipform
// machine configured, its B points with the machine's prism; a lost lock waits the search delay of 2 s,
// the prediction search finds nothing while the sight is blocked, the telescope turns back
// and the lost-lock watch tracks again once the sight is clear.
TEST_F(HostSteerwiseTest, TheTasksBesideTracking)
{
    const std::vector<Tree> vLines = Run("steerwise-tasks.keys");
    const size_t nControl = HostJson::Find(vLines, "F4");
    EXPECT_EQ(vLines[nControl].get<std::string>("screen.dialog.title"), "Control measurement");
    // Measured to the machine's prism, to its centre: height 0 for the machine PC.
    EXPECT_EQ(HostJson::LineOf(vLines[nControl], 321).get<std::string>("value"), "0.000");
    EXPECT_EQ(HostJson::LineOf(vLines[nControl], 322).get<std::string>("value"), "Wall prism");
    EXPECT_EQ(vLines[nControl].get<std::string>("screen.instrument.reflector"), "Wall prism");
    // The failed distance brings the sight alone: the shot stays open, nothing is sent.
    const Tree& oNoDistance = vLines[HostJson::Find(vLines, "WAIT 1000", nControl)];
    EXPECT_EQ(oNoDistance.get<std::string>("screen.info"), "The distance measurement found no target.");
    EXPECT_TRUE(oNoDistance.get<bool>("screen.busy"));
    EXPECT_TRUE(Frames(oNoDistance).empty());
    const size_t nResults = HostJson::Find(vLines, "WAIT 3000", nControl);
    const Tree& oResults = vLines[nResults];
    EXPECT_EQ(oResults.get<std::string>("screen.dialog.title"), "Control point results");
    EXPECT_EQ(HostJson::LineOf(oResults, 3).get<std::string>("value"), "12");
    EXPECT_EQ(HostJson::LineOf(oResults, 1).get<std::string>("value"), "0.004");
    const std::vector<Tree> vControl = Frames(oResults);
    ASSERT_FALSE(vControl.empty());
    EXPECT_EQ(vControl.front().get<std::string>("name"), "C_CtrlMeas");
    EXPECT_EQ(vControl.front().get<std::string>("params.PointId"), "C1");
    EXPECT_EQ(HostJson::LineOf(vLines[nResults + 1], 150).get<std::string>("value"), "2");
    // Left, the instrument measures to the tracking reflector again.
    EXPECT_EQ(vLines[HostJson::Find(vLines, "ESC", nControl)].get<std::string>("screen.instrument.reflector"),
              "Vorta Round Prism");
    // The prism selection with the sight blocked: no prism, nothing sent, the surveyor told.
    const Tree& oNoPrism = vLines[HostJson::Find(vLines, "WAIT 2000", nControl)];
    EXPECT_EQ(oNoPrism.get<std::string>("screen.dialog.title"), "Prism selection");
    EXPECT_EQ(oNoPrism.get<std::string>("screen.info"), "The distance measurement found no target.");
    EXPECT_FALSE(oNoPrism.get<bool>("screen.busy"));
    EXPECT_TRUE(Frames(oNoPrism).empty());
    const Tree& oSelected = vLines[HostJson::Find(vLines, "(message box)", nControl)];
    EXPECT_EQ(oSelected.get<int>("screen.box.number"), 6511);
    const std::vector<Tree> vSelection = Frames(oSelected);
    ASSERT_FALSE(vSelection.empty());
    EXPECT_EQ(vSelection.front().get<std::string>("name"), "C_PrismSelection");
    EXPECT_EQ(vSelection.front().get<std::string>("params.PointId"), "B2");
    // The slipform machine: A1 to A4, the result after A4, .B1, no second B point, the end.
    std::vector<std::string> vSlipform;
    for (const Tree& oLine : vLines)
    {
        for (const Tree& oFrame : Frames(oLine))
        {
            const std::string strName = oFrame.get<std::string>("name");
            if (strName.rfind("C_SlipfConfig", 0) == 0)
            {
                vSlipform.push_back(strName == "C_SlipfConfig" ? oFrame.get<std::string>("params.PointId") : strName);
            }
        }
    }
    EXPECT_EQ(vSlipform, (std::vector<std::string>{"C_SlipfConfigStart", "A1", "A2", "A3", "A4", ".B1", "C_SlipfConfigEnd"}));
    const Tree& oSlipfResult = vLines[HostJson::Find(vLines, "WAIT 3000", HostJson::Find(vLines, "MPC ANSWER C_SlipfConfig D_SlipfConfigResults 0.021"))];
    EXPECT_EQ(oSlipfResult.get<std::string>("screen.dialog.title"), "Machine configuration: result");
    EXPECT_EQ(HostJson::LineOf(oSlipfResult, 2).get<std::string>("value"), "0.021");
    // The A points with the mini prism, the B points with the machine's prism.
    const Tree& oAPoints = vLines[HostJson::Find(vLines, "F2", HostJson::Find(vLines, "WAIT 3000", nResults + 1))];
    EXPECT_EQ(oAPoints.get<std::string>("screen.dialog.title"), "Machine configuration: A points");
    EXPECT_EQ(HostJson::LineOf(oAPoints, 1703).get<std::string>("value"), "Vorta Mini Prism");
    const Tree& oBPoints = vLines[HostJson::Find(vLines, "F4", HostJson::Find(vLines, "MPC ANSWER C_SlipfConfig D_SlipfConfigResults 0.021"))];
    EXPECT_EQ(oBPoints.get<std::string>("screen.dialog.title"), "Machine configuration: B points");
    EXPECT_EQ(HostJson::LineOf(oBPoints, 1703).get<std::string>("value"), "Wall prism");
    EXPECT_EQ(HostJson::LineOf(oBPoints, 1702).get<std::string>("value"), "0.000");
    const size_t nBlock = HostJson::Find(vLines, "BLOCK 6000");
    std::vector<std::string> vAfterBlock;
    for (size_t n = nBlock; n < vLines.size(); ++n)
    {
        for (const Tree& oFrame : Frames(vLines[n]))
        {
            if (oFrame.get<std::string>("name") != "V_TrackingData")
            {
                vAfterBlock.push_back(oFrame.get<std::string>("name"));
            }
        }
    }
    const std::vector<std::string> vExpected = {"V_PredictionSearch", "V_TrackingStopped", "V_WideSweep",
                                                "V_ATRSearch",        "V_PrismNotFound",   "V_TrackingStarted",
                                                "V_PrismFound",       "C_StopSteerwise"};
    EXPECT_EQ(std::vector<std::string>(vAfterBlock.begin(), vAfterBlock.begin() + std::min<size_t>(8, vAfterBlock.size())),
              vExpected);
    // Nothing before the search delay is over.
    EXPECT_TRUE(Frames(vLines[nBlock]).empty());
    const Tree& oBack = vLines[HostJson::Find(vLines, "WAIT 4500")];
    EXPECT_EQ(oBack.get<std::string>("screen.info"), "The prism was not found: track again once it is in view.");
    EXPECT_NEAR(oBack.get<double>("screen.instrument.hz"), 100.0, 1e-3);
    EXPECT_EQ(vLines[HostJson::Find(vLines, "WAIT 8000")].get<std::string>("screen.dialog.title"), "Machine guidance: tracking");
}
} // namespace
