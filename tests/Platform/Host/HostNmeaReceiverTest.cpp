// The receiver's epochs from NMEA: a log shaped as receivers record it (talkers GN, GP and
// GL, sentences without a position's fields, a fix lost and regained, a checksum error)
// replayed at its own times over midnight while the stake-out of points stakes point 31 from
// it; the same sentences read from a pseudo-terminal as they come, and through gpsd.
#include "HostJobFile.h"
#include "HostJson.h"
#include "HostRunFolder.h"

#include <GeographicLib/TransverseMercatorExact.hpp>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <atomic>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

using boost::property_tree::ptree;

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

std::string WithChecksum(const std::string& strBody)
{
    unsigned char ucSum = 0;
    for (const char c : strBody)
    {
        ucSum ^= static_cast<unsigned char>(c);
    }
    char szSum[8];
    std::snprintf(szSum, sizeof szSum, "*%02X\r\n", ucSum);
    return "$" + strBody + szSum;
}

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
    };
    for (const auto& oCase : aCASES)
    {
        EXPECT_EQ(2, System(Command(oCase.strSource))) << oCase.strSource;
        EXPECT_NE(Errors().find(oCase.strError), std::string::npos) << Errors();
    }
}

void HostNmeaReceiverTest::ExpectStaked(bool bAtItsTimes, int nSkipped) const
{
    const std::vector<ptree> vLines = HostJson::ReadLines(m_oFolder / "out");
    ASSERT_FALSE(vLines.empty());
    // The fix lost at 00:00:00, regained a second later, when F2 finds the point nearest.
    if (bAtItsTimes)
    {
        const size_t nFixed = HostJson::Find(vLines, "WAIT 1000");
        const ptree& oLost = vLines[HostJson::Find(vLines, "WAIT 1000", nFixed + 1)];
        EXPECT_EQ(vLines[nFixed].get<std::string>("screen.receiver.epoch.fix"), "FIXED");
        EXPECT_EQ(oLost.get<std::string>("screen.receiver.epoch.fix"), "NONE") << "00:00:00 has no solution";
    }
    EXPECT_EQ(HostJson::LineOf(HostJson::After(vLines, "F2"), 1).get<std::string>("value"), "31");
    EXPECT_EQ("Point 31 stored.", HostJson::After(vLines, "F1", 4).get<std::string>("screen.info"));
    EXPECT_EQ(vLines.back().get<int>("exit"), 2);
    EXPECT_EQ(vLines.back().get<int>("assertions"), 0);
    const ptree& oEnd = vLines[vLines.size() - 2];
    EXPECT_EQ(oEnd.get<int>("screen.nmea.skipped"), nSkipped) << "the spoilt GGA";
    // The pole foot the log's antenna positions give, in the job's system.
    const std::vector<double> vStored = Stored();
    ASSERT_EQ(vStored.size(), 3U);
    EXPECT_NEAR(vStored[0], ROVER[0], 0.001);
    EXPECT_NEAR(vStored[1], ROVER[1], 0.001);
    EXPECT_NEAR(vStored[2], ROVER[2], 0.001);
}
} // namespace
