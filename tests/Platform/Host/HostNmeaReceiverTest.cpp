// The receiver's epochs from NMEA: a log shaped as receivers record it (talkers GN, GP and
// GL, sentences without a position's fields, a fix lost and regained, a checksum error)
// replayed at its own times over midnight while the stake-out of points stakes point 31 from
// it; the same sentences read from a pseudo-terminal as they come, and through gpsd; a
// FIFO whose epochs reach the receiver as they are written; sources that stream no NMEA.
#include "HostJobFile.h"
#include "HostJson.h"
#include "HostRunFolder.h"
#include "../SensorData/NmeaSentence.h"

#include <GeographicLib/TransverseMercatorExact.hpp>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <termios.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

using HostJson::Tree;

namespace
{
// The site system of the measurement job: a transverse Mercator on WGS84.
constexpr double LAT0 = 47.2;
constexpr double LON0 = 8.4;
constexpr double X0 = 2000.0;
constexpr double Y0 = 5000.0;
// The rover's pole foot beside point 31 (3000, 6000, 126), the antenna 2 m above it.
constexpr double ROVER[3] = {3000.4, 6000.3, 126.1};
constexpr double ANTENNA = 2.0;

std::string WithChecksum(const std::string& strBody) { return NmeaTest::Sentence(strBody); }

// "ddmm.mmmmmmmm,N" of an angle in degrees.
std::string Angle(double dDegrees, int nDegreeDigits, char cPositive, char cNegative)
{
    const double dAbs = std::fabs(dDegrees);
    const double dWhole = std::floor(dAbs);
    char sz[48];
    std::snprintf(sz, sizeof sz, "%0*.0f%011.8f,%c", nDegreeDigits, dWhole, (dAbs - dWhole) * 60.0,
                  dDegrees < 0 ? cNegative : cPositive);
    return sz;
}

// Second n of a log: RMC, GGA with that solution (0: none, no position) and GST, the
// talker given.
std::string Second(int nSecond, const std::string& strTalker, int nQuality)
{
    const GeographicLib::TransverseMercatorExact oTm(GeographicLib::Constants::WGS84_a(),
                                                     GeographicLib::Constants::WGS84_f(), 1.0);
    double dX0 = 0.0;
    double dY0 = 0.0;
    oTm.Forward(LON0, LAT0, LON0, dX0, dY0);
    double dLat = 0.0;
    double dLon = 0.0;
    oTm.Reverse(LON0, ROVER[0] - X0, ROVER[1] - Y0 + dY0, dLat, dLon);
    // The log starts at 23:59:58 and runs over midnight.
    const int nOfDay = (86398 + nSecond) % 86400;
    char szTime[32];
    std::snprintf(szTime, sizeof szTime, "%02d%02d%02d.00", nOfDay / 3600, nOfDay / 60 % 60, nOfDay % 60);
    const std::string strPosition = Angle(dLat, 2, 'N', 'S') + "," + Angle(dLon, 3, 'E', 'W');
    std::string strLog = WithChecksum(strTalker + "RMC," + szTime + "," + (nQuality == 0 ? "V,,,,," : "A," + strPosition) +
                                      ",0.01,,210626,,,A");
    strLog += WithChecksum(strTalker + "GGA," + szTime + "," +
                           (nQuality == 0 ? std::string(",,,,0,00,99.9,,M,,M,,")
                                          : strPosition + "," + std::to_string(nQuality) + ",14,0.7," +
                                                std::to_string(ROVER[2] + ANTENNA - 47.5) + ",M,47.5,M,1.0,0000"));
    if (nQuality != 0)
    {
        strLog += WithChecksum("GLGST," + std::string(szTime) + ",0.8,0.012,0.008,30.0,0.007,0.006,0.015");
    }
    return strLog;
}

// Second n of the rover's log: fixed in GN, lost at 2, regained at 3 in GP, and at 4 a GGA the
// line spoilt (its checksum no longer holds).
std::string SecondOfLog(int nSecond)
{
    std::string strSecond = Second(nSecond, nSecond == 3 ? "GP" : "GN", nSecond == 2 ? 0 : 4);
    if (nSecond == 4)
    {
        strSecond[strSecond.find("GGA,") + 20] = '7';
    }
    return strSecond;
}

// The seconds with every GGA's altitude and geoid separation left empty, as a receiver's 2D
// fix has them.
std::string WithoutAltitude(const std::string& strSeconds)
{
    std::string strOut;
    for (size_t nAt = 0; nAt < strSeconds.size();)
    {
        const size_t nEnd = strSeconds.find("\r\n", nAt);
        const std::string strLine = strSeconds.substr(nAt, nEnd - nAt);
        nAt = nEnd + 2;
        if (strLine.compare(3, 4, "GGA,") != 0)
        {
            strOut += strLine + "\r\n";
            continue;
        }
        std::vector<std::string> vstrFields(1);
        for (const char c : strLine.substr(1, strLine.rfind('*') - 1))
        {
            if (c == ',')
            {
                vstrFields.emplace_back();
            }
            else
            {
                vstrFields.back().push_back(c);
            }
        }
        vstrFields[9] = vstrFields[10] = vstrFields[11] = vstrFields[12] = "";
        std::string strBody = vstrFields[0];
        for (size_t n = 1; n < vstrFields.size(); ++n)
        {
            strBody += "," + vstrFields[n];
        }
        strOut += WithChecksum(strBody);
    }
    return strOut;
}

std::string Log(int nSeconds)
{
    std::string strLog;
    for (int nSecond = 0; nSecond < nSeconds; ++nSecond)
    {
        strLog += SecondOfLog(nSecond);
    }
    return strLog;
}

class HostNmeaReceiverTest : public HostRun::FolderTest
{
protected:
    HostNmeaReceiverTest() : HostRun::FolderTest("nmea") {}

    void SetUp() override
    {
        HostRun::FolderTest::SetUp();
        const std::string strDemo = std::string(FIELD_SOURCE_DIR) + "/demo/data/";
        ASSERT_EQ(0, System(HostRun::HOST + " --import-points " + strDemo + "demo-pile.txt --job DemoPoints --data " + Data()))
            << Errors();
        ASSERT_EQ(0, System(HostRun::HOST + " --import-points " + strDemo +
                            "tps-station.txt --job GnssStakeMeas --coordsys '+proj=tmerc +lat_0=47.2 +lon_0=8.4 +k=1 "
                            "+x_0=2000 +y_0=5000 +datum=WGS84 +units=m' --data " + Data()))
            << Errors();
    }
    // The stake-out of point 31 from the receiver's epochs; with bAtItsTimes three seconds
    // of them seen one by one first.
    std::string Command(const std::string& strSource, bool bAtItsTimes = true) const
    {
        std::ofstream(m_oFolder / "stake.keys") << "F1\nTEXT 31\nWAIT 1500\n"
                                                << (bAtItsTimes ? "WAIT 1000\nWAIT 1000\n" : "")
                                                << "F2\nF1\nWAIT 3000\nF1\nF1\nESC\nESC\n";
        return HostRun::HOST + " --data " + Data() +
               " --load PeglineCore --load PeglineGPS --sensor gnss --start 10005 --data-job DemoPoints"
               " --meas-job GnssStakeMeas --screen json --gnss-nmea " + strSource + " --keys " +
               (m_oFolder / "stake.keys").string();
    }
    // Point 31 as the measurement job stored it: easting, northing, height.
    std::vector<double> Stored() const
    {
        std::vector<double> v;
        for (const char* pszColumn : {"east", "north", "height"})
        {
            for (const std::string& str : HostJobFile::Query(m_oFolder / "data" / "LocalMemory" / "GnssStakeMeas.tdb",
                                                             (std::string("select ") + pszColumn +
                                                              " from points where name = '31'").c_str()))
            {
                v.push_back(std::stod(str));
            }
        }
        return v;
    }
    // Runs the command while a receiver streams the log on a pseudo-terminal, faster than
    // one second a second; the command is made for the terminal's path.
    void RunWithReceiverOn(const std::function<std::string(const std::string&)>& fnCommand) const
    {
        const int nMaster = posix_openpt(O_RDWR | O_NOCTTY);
        ASSERT_GE(nMaster, 0);
        ASSERT_EQ(grantpt(nMaster), 0);
        ASSERT_EQ(unlockpt(nMaster), 0);
        const std::string strPath = ptsname(nMaster);
        // Raw before the first byte, as the receiver's cable is, and open to gpsd's user.
        const int nSlave = open(strPath.c_str(), O_RDWR | O_NOCTTY);
        termios oTerm{};
        ASSERT_EQ(tcgetattr(nSlave, &oTerm), 0);
        cfmakeraw(&oTerm);
        ASSERT_EQ(tcsetattr(nSlave, TCSANOW, &oTerm), 0);
        ASSERT_EQ(fchmod(nSlave, 0666), 0);
        std::atomic<bool> bDone = false;
        std::thread oReceiver([nMaster, &bDone] {
            for (int nSecond = 0; nSecond < 60 && !bDone; ++nSecond)
            {
                const std::string strSecond = SecondOfLog(nSecond);
                EXPECT_EQ(write(nMaster, strSecond.data(), strSecond.size()), static_cast<ssize_t>(strSecond.size()));
                std::this_thread::sleep_for(std::chrono::milliseconds(200));
            }
        });
        EXPECT_EQ(0, System(fnCommand(strPath))) << Errors();
        bDone = true;
        oReceiver.join();
        close(nSlave);
        close(nMaster);
    }
    // Point 31 stored where the log's rover stands, that many sentences skipped; with
    // bAtItsTimes the epochs came one a second.
    void ExpectStaked(bool bAtItsTimes, int nSkipped) const;
};

TEST_F(HostNmeaReceiverTest, APointIsStakedFromAReplayedLog)
{
    std::ofstream(m_oFolder / "rover.nmea", std::ios::binary) << Log(14);
    ASSERT_EQ(0, System(Command((m_oFolder / "rover.nmea").string()))) << Errors();
    ExpectStaked(true, 1);
}

// A noisy line's number too long for its field of the second's GGA: its time, its solution.
std::string WithFieldSpoilt(const std::string& strSecond, size_t nField, size_t nDigits)
{
    const size_t nGga = strSecond.find("GGA,") - 3;
    const std::string strLine = strSecond.substr(nGga, strSecond.find("\r\n", nGga) - nGga);
    std::string strBody = strLine.substr(1, strLine.rfind('*') - 1);
    size_t nAt = 0;
    for (size_t n = 0; n < nField; ++n)
    {
        nAt = strBody.find(',', nAt) + 1;
    }
    strBody.replace(nAt, strBody.find(',', nAt) - nAt, std::string(nDigits, '4'));
    return WithChecksum(strBody);
}

TEST_F(HostNmeaReceiverTest, ANumberTooLongForItsFieldIsASentenceSkipped)
{
    // The solution spoilt in the first sentence of its second, before that second's own.
    const std::string strSecond1 = SecondOfLog(1);
    std::string strLog = SecondOfLog(0) + strSecond1 + WithFieldSpoilt(strSecond1, 1, 130) +
                         WithFieldSpoilt(SecondOfLog(2), 6, 135);
    for (int nSecond = 2; nSecond < 14; ++nSecond)
    {
        strLog += SecondOfLog(nSecond);
    }
    std::ofstream(m_oFolder / "rover.nmea", std::ios::binary) << strLog;
    ASSERT_EQ(0, System(Command((m_oFolder / "rover.nmea").string()))) << Errors();
    ExpectStaked(true, 3);
}

// A receiver's 2D fix: point 31 staked and stored in plan, without a height.
TEST_F(HostNmeaReceiverTest, APositionWithoutAHeightIsStakedAndStoredWithoutOne)
{
    std::string strLog;
    for (int nSecond = 0; nSecond < 14; ++nSecond)
    {
        strLog += WithoutAltitude(Second(nSecond, "GN", 1));
    }
    std::ofstream(m_oFolder / "rover.nmea", std::ios::binary) << strLog;
    ASSERT_EQ(0, System(Command((m_oFolder / "rover.nmea").string()))) << Errors();
    const std::vector<Tree> vLines = HostJson::ReadLines(m_oFolder / "out");
    ASSERT_FALSE(vLines.empty());
    const Tree& oFirst = vLines[HostJson::Find(vLines, "WAIT 1500")];
    EXPECT_EQ(oFirst.get<std::string>("screen.receiver.epoch.fix"), "AUTONOMOUS");
    EXPECT_TRUE(oFirst.IsNull("screen.receiver.epoch.position.h"));
    EXPECT_TRUE(oFirst.IsNull("screen.receiver.epoch.qheight")) << "no quality of a height not there";
    EXPECT_EQ("Point 31 stored.", HostJson::After(vLines, "F1", 4).get<std::string>("screen.info"));
    EXPECT_EQ(vLines.back().get<int>("assertions"), 0);
    const std::vector<std::string> vRows = HostJobFile::Query(
        m_oFolder / "data" / "LocalMemory" / "GnssStakeMeas.tdb",
        "select round(east, 3), round(north, 3), height is null, dimension from points where name = '31'");
    EXPECT_EQ(vRows, std::vector<std::string>{"3000.4|6000.3|1|2"});
}

// A receiver on a pseudo-terminal, its seconds coming faster than a receiver's.
TEST_F(HostNmeaReceiverTest, APointIsStakedFromAReceiverOnAPseudoTerminal)
{
    RunWithReceiverOn([this](const std::string& strPath) { return Command(strPath, false); });
    ExpectStaked(false, 1);
}

// The same receiver through a gpsd of the test's own, in a network of its own; gpsd drops
// the spoilt sentence itself.
TEST_F(HostNmeaReceiverTest, APointIsStakedFromAReceiverThroughGpsd)
{
    // A container may refuse a network of the test's own; gpsd on the machine's own port
    // would be shared with whatever else runs there.
    if (std::system("command -v gpsd >/dev/null && unshare --net true 2>/dev/null") != 0)
        GTEST_SKIP() << "no gpsd, or no network namespace of the test's own here";
    RunWithReceiverOn([this](const std::string& strPath) {
        const std::string strGpsd = "gpsd -N -n -S 2947 " + strPath + " >" + (m_oFolder / "gpsd.log").string() + " 2>&1";
        return "timeout 60 unshare --net sh -c 'ip link set lo up; " + strGpsd +
               " & G=$!; for i in $(seq 200); do ss -ltn | grep -q \":2947 \" && break; sleep 0.05; done; " +
               Command("gpsd:127.0.0.1:2947", false) + "; R=$?; kill $G; wait $G; exit $R'";
    });
    ExpectStaked(false, 0);
}

TEST_F(HostNmeaReceiverTest, ASourceThatCannotBeOpenedStopsTheStart)
{
    const struct
    {
        std::string strSource;
        std::string strError;
    } aCASES[] = {
        {"/nonexistent/ttyACM0", "the receiver's NMEA cannot open /nonexistent/ttyACM0: No such file or directory"},
        {"gpsd:127.0.0.1:1", "the receiver's NMEA cannot reach gpsd at 127.0.0.1:1: "},
        {m_oFolder.string(), "the receiver's NMEA cannot open " + m_oFolder.string() + ": a folder streams no NMEA"},
        {"/dev/null", "the receiver's NMEA cannot open /dev/null: neither a recorded log, a terminal nor a FIFO"},
        {(m_oFolder / "comments.nmea").string(),
         "the receiver's NMEA cannot open " + (m_oFolder / "comments.nmea").string() + ": the log holds no epoch"},
    };
    std::ofstream(m_oFolder / "comments.nmea") << "# a log without a GGA\n" << WithChecksum("GPRMC,120000.00,V,,,,,,,210626,,,N");
    for (const auto& oCase : aCASES)
    {
        EXPECT_EQ(2, System(Command(oCase.strSource))) << oCase.strSource;
        EXPECT_NE(Errors().find(oCase.strError), std::string::npos) << Errors();
    }
}

// A receiver on a FIFO that stays open: an epoch reaches the receiver as soon as its GGA and
// GST are written, and one without GST when the stream pauses, the last one too.
TEST_F(HostNmeaReceiverTest, AnEpochOnAFifoReachesTheReceiverAsItIsWritten)
{
    const std::string strFifo = (m_oFolder / "receiver.fifo").string();
    ASSERT_EQ(mkfifo(strFifo.c_str(), 0600), 0);
    std::string strKeys;
    for (int n = 0; n < 40; ++n)
    {
        strKeys += "WAIT 100\n";
    }
    std::ofstream(m_oFolder / "fifo.keys") << strKeys << "ESC\n";
    const std::string strWithoutGst = Second(1, "GN", 4).substr(0, Second(1, "GN", 4).find("$GLGST"));
    std::atomic<long long> llLatencyMs = -1;
    std::thread oReceiver([&] {
        // Not blocked on a host that never came to read it.
        int nFd = -1;
        for (int nTry = 0; nTry < 1000 && nFd < 0; ++nTry)
        {
            nFd = open(strFifo.c_str(), O_WRONLY | O_NONBLOCK);
            std::this_thread::sleep_for(std::chrono::milliseconds(nFd < 0 ? 10 : 0));
        }
        ASSERT_GE(nFd, 0);
        ASSERT_EQ(fcntl(nFd, F_SETFL, 0), 0);
        std::this_thread::sleep_for(std::chrono::milliseconds(1000));
        const std::string strFirst = Second(0, "GN", 4);
        ASSERT_EQ(write(nFd, strFirst.data(), strFirst.size()), static_cast<ssize_t>(strFirst.size()));
        const auto oWritten = std::chrono::steady_clock::now();
        // The screens show it as they come.
        while (llLatencyMs < 0 && std::chrono::steady_clock::now() - oWritten < std::chrono::seconds(3))
        {
            std::ifstream oOut(m_oFolder / "out");
            const std::string strOut((std::istreambuf_iterator<char>(oOut)), std::istreambuf_iterator<char>());
            if (strOut.find("\"epochs\":1,") != std::string::npos)
            {
                llLatencyMs = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - oWritten)
                                  .count();
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        ASSERT_EQ(write(nFd, strWithoutGst.data(), strWithoutGst.size()), static_cast<ssize_t>(strWithoutGst.size()));
        // Open until the host has gone: the stream pauses, it does not end.
        std::this_thread::sleep_for(std::chrono::milliseconds(3000));
        close(nFd);
    });
    const int nExit = System(HostRun::HOST + " --data " + Data() +
                             " --load PeglineCore --load PeglineGPS --sensor gnss --start 10005 --data-job DemoPoints"
                             " --meas-job GnssStakeMeas --screen json --gnss-nmea " + strFifo + " --keys " +
                             (m_oFolder / "fifo.keys").string());
    oReceiver.join();
    EXPECT_EQ(nExit, 0) << Errors();
    std::cout << "epoch on the FIFO shown " << llLatencyMs << " ms after it was written\n";
    EXPECT_GE(llLatencyMs, 0) << "never shown";
    EXPECT_LT(llLatencyMs, 700) << "not the next epoch's first sentence";
    const std::vector<Tree> vLines = HostJson::ReadLines(m_oFolder / "out");
    ASSERT_GE(vLines.size(), 3U);
    const Tree& oEnd = vLines[vLines.size() - 2];
    EXPECT_EQ(oEnd.get<int>("screen.nmea.epochs"), 2) << "the last epoch, without GST, at the pause";
    EXPECT_EQ(oEnd.get<int>("screen.nmea.skipped"), 0);
    EXPECT_EQ(oEnd.get<std::string>("screen.receiver.fix"), "FIXED");
    EXPECT_NEAR(oEnd.get<double>("screen.receiver.quality"), 0.02, 1e-4) << "the fixed solution's usual one";
}

void HostNmeaReceiverTest::ExpectStaked(bool bAtItsTimes, int nSkipped) const
{
    const std::vector<Tree> vLines = HostJson::ReadLines(m_oFolder / "out");
    ASSERT_FALSE(vLines.empty());
    // The fix lost at 00:00:00, regained a second later, when F2 finds the point nearest.
    if (bAtItsTimes)
    {
        // A replay counts what it skips as it gets there: the spoilt GGA is the log's fifth second.
        EXPECT_EQ(vLines.front().get<int>("screen.nmea.skipped"), 0);
        EXPECT_TRUE(vLines.front().IsNull("screen.receiver.fix")) << "no solution before the first epoch";
        const size_t nFixed = HostJson::Find(vLines, "WAIT 1000");
        const Tree& oLost = vLines[HostJson::Find(vLines, "WAIT 1000", nFixed + 1)];
        EXPECT_EQ(vLines[nFixed].get<std::string>("screen.receiver.epoch.fix"), "FIXED");
        EXPECT_EQ(oLost.get<std::string>("screen.receiver.epoch.fix"), "NONE") << "00:00:00 has no solution";
        // The receiver's solution is the epoch's, not the simulated world's.
        EXPECT_EQ(oLost.get<std::string>("screen.receiver.fix"), "NONE");
        EXPECT_NEAR(vLines[nFixed].get<double>("screen.receiver.quality"), std::hypot(std::hypot(0.007, 0.006), 0.015), 1e-4);
    }
    EXPECT_EQ(HostJson::LineOf(HostJson::After(vLines, "F2"), 1).get<std::string>("value"), "31");
    EXPECT_EQ("Point 31 stored.", HostJson::After(vLines, "F1", 4).get<std::string>("screen.info"));
    EXPECT_EQ(vLines.back().get<int>("exit"), 2);
    EXPECT_EQ(vLines.back().get<int>("assertions"), 0);
    const Tree& oEnd = vLines[vLines.size() - 2];
    EXPECT_EQ(oEnd.get<int>("screen.nmea.skipped"), nSkipped) << "the spoilt GGA";
    // The pole foot the log's antenna positions give, in the job's system.
    const std::vector<double> vStored = Stored();
    ASSERT_EQ(vStored.size(), 3U);
    EXPECT_NEAR(vStored[0], ROVER[0], 0.001);
    EXPECT_NEAR(vStored[1], ROVER[1], 0.001);
    EXPECT_NEAR(vStored[2], ROVER[2], 0.001);
}
} // namespace
