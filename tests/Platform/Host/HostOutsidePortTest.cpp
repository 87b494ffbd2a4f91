// Ports that lead outside the host: a pseudo-terminal published for another program, and a
// path that cannot be a port, told at the start. The machine PC, the GNSS machine system
// and the track-gauge device run as programs of their own (fieldpeer) on the published
// pseudo-terminal.
#include "HostChildProcess.h"
#include "HostJobFile.h"
#include "HostJson.h"
#include "HostRunFolder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

using HostJson::Tree;

namespace
{
const std::string PEER = std::string(FIELD_BINARY_DIR) + "/bin/fieldpeer";
// A run of the host and its peer together takes a few seconds of real time.
constexpr int RUN_TIMEOUT_MS = 30000;

class HostOutsidePortTest : public HostRun::FolderTest
{
protected:
    HostOutsidePortTest() : HostRun::FolderTest("outsideport") {}

    void Write(const std::string& strName, const std::string& strText) const
    {
        std::ofstream(m_oFolder / strName) << strText;
    }
    std::string Read(const std::string& strName) const
    {
        std::ifstream oIn(m_oFolder / strName);
        return std::string(std::istreambuf_iterator<char>(oIn), std::istreambuf_iterator<char>());
    }
    // The host on its script in the background, LX25 or the named port on a published
    // pseudo-terminal, whose path comes back once the host has written it.
    std::unique_ptr<HostRun::ChildProcessC> StartHost(const std::vector<std::string>& vstrApplication,
                                                      const std::string& strPort, const std::string& strKeys,
                                                      std::string& strPath)
    {
        Write("host.keys", strKeys);
        Write("empty", "");
        std::vector<std::string> vstrArgs = {HostRun::HOST, "--data", Data(), "--screen", "json", "--port", strPort + "=pty",
                                             "--keys", (m_oFolder / "host.keys").string()};
        vstrArgs.insert(vstrArgs.end(), vstrApplication.begin(), vstrApplication.end());
        auto poHost = std::make_unique<HostRun::ChildProcessC>(vstrArgs, m_oFolder / "empty", m_oFolder / "host.out",
                                                               m_oFolder / "host.err");
        strPath = HostRun::AwaitLine(m_oFolder / "data" / "ports" / strPort, 10000);
        return poHost;
    }
    // The peer's JSON lines, the frames' "from name" in their order.
    std::vector<std::string> PeerFrames() const
    {
        std::vector<std::string> v;
        for (const Tree& oLine : HostJson::ReadLines(m_oFolder / "peer.out"))
        {
            v.push_back(oLine.get<std::string>("from") + " " + oLine.get<std::string>("name", "noise"));
        }
        return v;
    }
};

TEST_F(HostOutsidePortTest, APublishedPseudoTerminalCarriesTheBytesOfAProgramOutside)
{
    std::string strPath;
    auto poHost = StartHost({"--load", "Steerwise", "--start", "10140"}, "LX25", "WAIT 2000\nESC\nF6\n", strPath);
    ASSERT_FALSE(strPath.empty()) << Read("host.err");
    const int nFd = open(strPath.c_str(), O_RDWR | O_NOCTTY);
    ASSERT_GE(nFd, 0) << strPath;
    EXPECT_TRUE(isatty(nFd));
    // What comes before the application has opened its port is nobody's: the bytes go
    // again until the host has surely heard them.
    for (int n = 0; n < 10; ++n)
    {
        ASSERT_EQ(write(nFd, "\x01\x7f\r\n", 4), 4);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    EXPECT_EQ(poHost->Wait(RUN_TIMEOUT_MS), 0) << Read("host.err");
    close(nFd);
    const std::vector<Tree> vLines = HostJson::ReadLines(m_oFolder / "host.out");
    ASSERT_FALSE(vLines.empty());
    EXPECT_EQ(vLines.front().get<std::string>("port"), "LX25");
    EXPECT_EQ(vLines.front().get<std::string>("path"), strPath);
    // The bytes reached the application's port as the device's, raw.
    const std::string strTraffic = Read("data/serial-LX25.txt");
    EXPECT_NE(strTraffic.find(" DEV 01 7F 0D 0A"), std::string::npos) << strTraffic;
}

TEST_F(HostOutsidePortTest, APortThatCannotBeOpenedStopsTheStartWithThePathAndTheReason)
{
    Write("plain-file", "not a device\n");
    const struct
    {
        std::string strPort;
        std::string strError;
        int nExit;
    } aCASES[] = {
        {"LX25=/nonexistent/ttyUSB7", "the port LX25 cannot be opened on /nonexistent/ttyUSB7: No such file or directory", 2},
        {"RS232=" + (m_oFolder / "plain-file").string(),
         "the port RS232 cannot be opened on " + (m_oFolder / "plain-file").string() + ": not a terminal", 2},
        {"LX24=/dev/ptmx,12345", "the port LX24 cannot be opened on /dev/ptmx: no such speed: 12345 baud", 2},
        {"COM1=pty", "--port takes NAME=PATH[,BAUD[,LINE]] or NAME=pty", 2},
        {"LX25=/dev/ptmx,9600,8X1", "--port takes NAME=PATH[,BAUD[,LINE]] or NAME=pty", 2},
        {"LX25=pty,9600", "--port takes NAME=PATH[,BAUD[,LINE]] or NAME=pty", 2},
        {"LX25=pty --port LX25=pty", "--port LX25 is given twice: a port leads to one peer", 2},
        {"LX24=pty --port LX24=/dev/ptmx", "--port LX24 is given twice", 2},
    };
    for (const auto& oCase : aCASES)
    {
        EXPECT_EQ(System(HostRun::HOST + " --data " + Data() + " --load Steerwise --start 10140 --port " + oCase.strPort +
                         " --keys /dev/null"),
                  oCase.nExit)
            << oCase.strPort;
        EXPECT_NE(Errors().find(oCase.strError), std::string::npos) << Errors();
    }
}

// Machine guidance with the machine computer outside the host: the link tested, tracking
// started, its data received and decoded by the peer's own codec, the stop answered and the
// application ended by the machine computer.
TEST_F(HostOutsidePortTest, MachineGuidanceTracksForAMachineComputerOutsideTheHost)
{
    const struct
    {
        std::vector<std::string> vstrApplication;
        std::string strPort;
        std::string strPeer;
        std::string strCommands;
        std::string strTrackingData;
        std::vector<std::string> vstrExpected;
    } aCASES[] = {
        {{"--load", "Steerwise", "--start", "10140"},
         "LX25",
         "machine-pc",
         "WAIT 1500\nMPC SEND C_TestSteerwise\nWAIT 300\nMPC SEND C_TrackingStart\nWAIT 1500\n"
         "MPC SEND C_TrackingStop\nWAIT 300\nMPC SEND C_StopSteerwise\nWAIT 3000\n",
         "TS V_TrackingData",
         {"MPC C_TestSteerwise", "TS A_SteerwiseOk", "MPC C_TrackingStart", "TS V_TrackingStarted", "TS A_SteerwiseOk",
          "TS V_PrismFound", "MPC C_TrackingStop", "TS V_TrackingStopped", "TS A_SteerwiseOk", "MPC C_StopSteerwise",
          "TS A_SteerwiseOk", "TS V_SteerwiseShutdown"}},
        {{"--load", "Fusionfix_TPS", "--start", "10142"},
         "LX24",
         "gnss-machine",
         "WAIT 1500\nGMS SEND TPS_C_TestLink\nWAIT 300\nGMS SEND TPS_C_StartTracking 1\nWAIT 1500\n"
         "GMS SEND TPS_C_StopTracking\nWAIT 300\nGMS SEND TPS_C_StopApplication\nWAIT 3000\n",
         "TS TPS_V_TrackingData",
         {"GMS TPS_C_TestLink", "TS TPS_A_Ok", "GMS TPS_C_StartTracking", "TS TPS_V_TrackingStarted", "TS TPS_A_Ok",
          "TS TPS_V_PrismFound", "GMS TPS_C_StopTracking", "TS TPS_V_TrackingStopped", "TS TPS_A_Ok",
          "GMS TPS_C_StopApplication", "TS TPS_A_Ok", "TS TPS_V_ApplicationShutdown"}},
    };
    for (const auto& oCase : aCASES)
    {
        SCOPED_TRACE(oCase.strPeer);
        // The peer's first words wait until the application has surely opened its port.
        std::string strPath;
        auto poHost = StartHost(oCase.vstrApplication, oCase.strPort,
                                "STATION S1 1000 2000 100 1.6 0\nPRISM 1040 2000 100 2.0\n"
                                "WAIT 1000\nWAIT 1000\nWAIT 1000\nWAIT 1000\nWAIT 1000\nWAIT 1000\nWAIT 1000\n"
                                "WAIT 1000\n",
                                strPath);
        ASSERT_FALSE(strPath.empty()) << Read("host.err");
        Write("peer.in", oCase.strCommands);
        HostRun::ChildProcessC oPeer({PEER, oCase.strPeer, strPath}, m_oFolder / "peer.in", m_oFolder / "peer.out",
                                     m_oFolder / "peer.err");
        EXPECT_EQ(poHost->Wait(RUN_TIMEOUT_MS), 0) << Read("host.err");
        // The host gone, the line hangs up and the peer ends.
        EXPECT_EQ(oPeer.Wait(5000), 0) << Read("peer.err");
        const std::vector<Tree> vLines = HostJson::ReadLines(m_oFolder / "host.out");
        ASSERT_FALSE(vLines.empty());
        EXPECT_EQ(vLines.back().get<int>("exit"), 3) << "ended by the machine computer";
        EXPECT_EQ(vLines.back().get<int>("assertions"), 0);
        std::vector<std::string> vFrames = PeerFrames();
        EXPECT_GT(std::count(vFrames.begin(), vFrames.end(), oCase.strTrackingData), 5) << Read("peer.out");
        // The frames in their order, the runs of tracking data taken out.
        vFrames.erase(std::remove(vFrames.begin(), vFrames.end(), oCase.strTrackingData), vFrames.end());
        EXPECT_EQ(vFrames, oCase.vstrExpected) << Read("peer.out");
    }
}

// A machine PC that writes bytes of no frame and then goes mid-frame: tracking goes on, and
// the port's line counts the noise and says that the peer has stopped reading.
TEST_F(HostOutsidePortTest, ThePortLineSaysWhenThePeerHasGoneAndCountsTheNoise)
{
    std::string strPath;
    std::string strKeys = "STATION S1 1000 2000 100 1.6 0\nPRISM 1040 2000 100 2.0\n";
    for (int n = 0; n < 9; ++n)
    {
        strKeys += "WAIT 1000\n";
    }
    // Tracking stopped and the application left, each confirmed.
    strKeys += "F1\nF6\nESC\nF6\n";
    auto poHost = StartHost({"--load", "Steerwise", "--start", "10140"}, "LX25", strKeys, strPath);
    ASSERT_FALSE(strPath.empty()) << Read("host.err");
    // 1700 bytes without the frame marker's first byte (0x9C), a hundred a write.
    // The peer's own commands may carry comments, as key scripts do.
    std::string strPeer = "# the machine PC's part\nWAIT 1500\nMPC SEND C_TestSteerwise\nWAIT 300\nMPC SEND C_TrackingStart\nWAIT 500\n";
    for (int nLine = 0; nLine < 17; ++nLine)
    {
        strPeer += "MPC RAW";
        for (int n = 0; n < 100; ++n)
        {
            char szByte[8];
            std::snprintf(szByte, sizeof szByte, " %02X", (nLine * 100 + n) % 0x9C);
            strPeer += szByte;
        }
        strPeer += "\n";
    }
    // The first bytes of a frame, and no more.
    Write("peer.in", strPeer + "WAIT 300\nMPC RAW 9C AE 20 00 CC\nWAIT 60000\n");
    {
        HostRun::ChildProcessC oPeer({PEER, "machine-pc", strPath}, m_oFolder / "peer.in", m_oFolder / "peer.out",
                                     m_oFolder / "peer.err");
        std::this_thread::sleep_for(std::chrono::milliseconds(4000));
    }
    EXPECT_EQ(poHost->Wait(RUN_TIMEOUT_MS), 0) << Read("host.err");
    const std::vector<Tree> vLines = HostJson::ReadLines(m_oFolder / "host.out");
    ASSERT_GE(vLines.size(), 4U);
    // While the peer read, nothing was said of it.
    const Tree& oStart = vLines[1];
    EXPECT_TRUE(oStart.IsNull("screen.ports..unread_ms"));
    EXPECT_EQ(oStart.get<int>("screen.ports..noise"), 0);
    const Tree& oEnd = vLines[vLines.size() - 2];
    EXPECT_EQ(oEnd.get<std::string>("screen.ports..port"), "LX25");
    EXPECT_EQ(oEnd.get<std::string>("screen.ports..path"), strPath);
    EXPECT_EQ(oEnd.get<int>("screen.ports..noise"), 1700) << Read("peer.out");
    EXPECT_GE(oEnd.get<int>("screen.ports..unread_ms", 0), 2000) << "the peer has gone";
    EXPECT_EQ(vLines.back().get<int>("assertions"), 0);
}

// The rail check with each gauge device outside the host, on the cable adapter's port: the
// device answers the application's start, and its reading is stored with the rail point.
// The RLM absolute (chosen as the K700-FIX) turns its raw readings into the gauge with its
// calibration file, which the peer's calibration matches.
TEST_F(HostOutsidePortTest, AGaugeDeviceOutsideTheHostHasItsReadingStoredWithTheRailPoint)
{
    const std::string strDemo = std::string(FIELD_SOURCE_DIR) + "/demo/";
    struct CaseS
    {
        const char* pszDevice;
        const char* pszProtocol;
        const char* pszPeer;
    };
    const CaseS aCases[] = {
        {"Tracktelo", "TRACKTELO", ""},
        {"RLM ABSOLUTE", "RLM", ""},
        {"K700-FIX", "RLMABS", "GAUGE CALIBRATION 10000 10 1435 0.1\n"},
    };
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszProtocol);
        std::filesystem::remove_all(m_oFolder / "data");
        for (const std::string& strJob : {std::string("demo-road.xml --job DemoMeas --kind data"),
                                          std::string("demo-rail.xml --job DemoRail --kind rail")})
        {
            ASSERT_EQ(0, System(HostRun::HOST + " --import-landxml " + strDemo + "data/" + strJob + " --device local --data " +
                                Data()))
                << Errors();
        }
        std::filesystem::create_directories(m_oFolder / "data" / "LocalMemory" / "Data");
        std::filesystem::copy_file(strDemo + "data/ConfigK700.XML", m_oFolder / "data" / "LocalMemory" / "Data" / "ConfigK700.XML");
        // The demo's walk, the device on the line instead of the host's own.
        std::ifstream oWalk(strDemo + "rail-check-rule.keys");
        std::string strKeys = "WAIT 1000\n";
        for (std::string strLine; std::getline(oWalk, strLine);)
        {
            strKeys += strLine.rfind("GAUGE ", 0) == 0 ? std::string()
                       : strLine == "TEXT Tracktelo" ? "TEXT " + std::string(oCase.pszDevice) + "\n"
                                                     : strLine + "\n";
        }
        std::string strPath;
        auto poHost = StartHost({"--load", "CorvaneTPS_Rail", "--load", "TramloxTPS", "--start", "10054"}, "RS232", strKeys,
                                strPath);
        ASSERT_FALSE(strPath.empty()) << Read("host.err");
        Write("peer.in", std::string(oCase.pszPeer) + "GAUGE TRACK 1437 12\nWAIT 60000\n");
        HostRun::ChildProcessC oPeer({PEER, "gauge", oCase.pszProtocol, strPath}, m_oFolder / "peer.in", m_oFolder / "peer.out",
                                     m_oFolder / "peer.err");
        EXPECT_EQ(poHost->Wait(RUN_TIMEOUT_MS), 0) << Read("host.err");
        EXPECT_EQ(oPeer.Wait(5000), 0) << Read("peer.err");
        const std::vector<std::string> vGauges = HostJobFile::Query(
            m_oFolder / "data" / "LocalMemory" / "DemoMeas.tdb",
            "select f.value from fields f join records r on f.record_id = r.id "
            "where r.table_name = 'CVLStakedPoint' and f.key = '_MeasGauge' order by r.id");
        ASSERT_EQ(vGauges.size(), 1U) << Read("peer.out");
        EXPECT_NEAR(std::stod(vGauges[0]), 1.437, 1e-9);
        // The application's commands reached the device, and its readings the application.
        const std::string strPeer = Read("peer.out");
        EXPECT_NE(strPeer.find("\"from\":\"DEV\""), std::string::npos) << strPeer;
    }
}
} // namespace
