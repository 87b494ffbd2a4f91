// Ports that lead outside the host: a pseudo-terminal published for another program, and a
// path that cannot be a port, told at the start.
#include "HostChildProcess.h"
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

using boost::property_tree::ptree;

namespace
{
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
};

TEST_F(HostOutsidePortTest, APublishedPseudoTerminalCarriesTheBytesOfAProgramOutside)
{
    std::string strPath;
    auto poHost = StartHost({"--load", "Steerwise", "--start", "10140"}, "LX25", "WAIT 1500\nESC\nF6\n", strPath);
    ASSERT_FALSE(strPath.empty()) << Read("host.err");
    const int nFd = open(strPath.c_str(), O_RDWR | O_NOCTTY);
    ASSERT_GE(nFd, 0) << strPath;
    EXPECT_TRUE(isatty(nFd));
    // Given the application time to open its port.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    ASSERT_EQ(write(nFd, "\x01\x7f\r\n", 4), 4);
    EXPECT_EQ(poHost->Wait(RUN_TIMEOUT_MS), 0) << Read("host.err");
    close(nFd);
    const std::vector<ptree> vLines = HostJson::ReadLines(m_oFolder / "host.out");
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

} // namespace
