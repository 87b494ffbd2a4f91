// The simulated GNSS receiver through the host: the rover placed in the measurement job's
// grid or in WGS84, walking, its fix and antenna, the measuring sensor switched, and every
// bad receiver command stopping the run with its line.
#include "HostJson.h"
#include "HostRunFolder.h"

#include <GeographicLib/TransverseMercatorExact.hpp>

#include <gtest/gtest.h>

#include <fstream>
#include <string>

using HostJson::Tree;

namespace
{
// A local transverse Mercator with its false origin at the site.
constexpr const char* SITE_SYSTEM = "+proj=tmerc +lat_0=47.2 +lon_0=8.4 +k=1 +x_0=2000 +y_0=5000 +datum=WGS84 +units=m";

// Each test writes its own key script, runs the host once or more as a separate process in this
// fixture's folder, and judges it by exit status, the JSON lines it printed or its error text.
class HostReceiverTest : public HostRun::FolderTest
{
protected:
    HostReceiverTest() : HostRun::FolderTest("receiver") {}

    // The job GnssMeas with the site system, or without a system.
    bool MakeJob(bool bWithSystem)
    {
        // The point lies on the false origin of SITE_SYSTEM, E 2000 and N 5000. The stream is a
        // temporary, so the file is flushed and closed at the end of the statement, before the
        // host reads it.
        const std::filesystem::path oPoints = m_oFolder / "points.txt";
        std::ofstream(oPoints) << "P1,2000,5000,100\n";
        // The definition contains spaces and goes through a shell, hence the single quotes around
        // it. Without a system the option is left out altogether, so the job has a grid but no way
        // to WGS84.
        return System(HostRun::HOST + " --import-points " + oPoints.string() + " --job GnssMeas --data " + Data() +
                      (bWithSystem ? std::string(" --coordsys '") + SITE_SYSTEM + "'" : std::string())) == 0;
    }
    // Runs the script and checks the exit status against nExpected. A run meant to fail returns an
    // empty vector, so its caller must look at Errors() instead of indexing lines.
    std::vector<Tree> Run(const std::string& strScript, const std::string& strOptions, int nExpected = 0)
    {
        const std::filesystem::path oScript = m_oFolder / "walk.keys";
        std::ofstream(oScript) << strScript;
        // EXPECT is used because a fatal assertion cannot return from a function with a result.
        // After an unexpected status the output is still read, and callers check the number of
        // lines before they index it.
        EXPECT_EQ(nExpected, System(HostRun::HOST + " --data " + Data() + " --keys " + oScript.string() + " " + strOptions))
            << Errors();
        return nExpected == 0 ? HostJson::ReadLines(m_oFolder / "out") : std::vector<Tree>();
    }
};

// Follows one receiver through placing, walking, losing its fix and being switched off and on.
// Times in the script add up: the rover is placed at 0.5 s, epoch 1 falls at 1 s, the walk starts
// at 1.5 s, epochs 2 and 3 fall at 2 s and 3 s, epoch 4 without a fix at 4 s, and epoch 5 at 8 s,
// after the pause under TPS.
TEST_F(HostReceiverTest, TheRoverStandsWhereTheWorldPutsItInTheJobsGridOrInWgs84)
{
    ASSERT_TRUE(MakeJob(true));
    const std::vector<Tree> vLines =
        Run("WAIT 500\nROVER 2050 5030 100 1.8\nWAIT 1000\nFIX FLOAT 0.15\nROVER MOVE 2070 5030 100 4000\nWAIT 2000\n"
            "ROVER GEO 47.2 8.4 500\nFIX NONE\nWAIT 1000\nFIX DGNSS\nSENSOR TPS\nWAIT 3000\nSENSOR GNSS\nWAIT 1000\nESC\n",
            "--load HostProbe --start 99001 --screen json --meas-job GnssMeas --sensor gnss");
    // One line for the start, one for each of the 15 commands and one for the end, so vLines[n] is
    // the screen after command n. Adding a command to the script shifts the indexes below.
    ASSERT_EQ(17u, vLines.size());
    // The receiver is on before there is a rover; a position that is absent and one that is null
    // both count as none.
    EXPECT_TRUE(vLines[1].get<bool>("screen.receiver.on"));
    EXPECT_FALSE(vLines[1].get_child_optional("screen.receiver.epoch.position") && !vLines[1].IsNull("screen.receiver.epoch.position")) << "no rover yet";
    // The phase centre stands the antenna height above the pole foot, in WGS84.
    const GeographicLib::TransverseMercatorExact& oTm = GeographicLib::TransverseMercatorExact::UTM();
    // GeographicLib's UTM projection has the central scale 0.9996, the site system 1. Dividing by
    // dK turns site metres into UTM metres: 50 m east of the origin become 49.98 m.
    const double dK = 1.0 / 0.9996;
    double dX0 = 0.0, dY0 = 0.0, dLat = 0.0, dLon = 0.0;
    // On the central meridian the easting is 0, so dY0, the northing of latitude 47.2, is all that
    // is needed to move the site's origin onto the projection.
    oTm.Forward(8.4, 47.2, 8.4, dX0, dY0);
    // Takes the grid position through an independent projection back to latitude and longitude, so
    // the host's own converter is not checked against itself. 1e-9 degrees is about 0.1 mm on the
    // ground.
    const auto Expect = [&](const Tree& oLine, double dEast, double dNorth, double dHeight) {
        // The site system has scale 1: UTM's ellipsoid with the scale taken out.
        oTm.Reverse(8.4, (dEast - 2000.0) / dK, (dNorth - 5000.0) / dK + dY0, dLat, dLon);
        EXPECT_NEAR(dLat, oLine.get<double>("screen.receiver.epoch.position.lat"), 1e-9);
        EXPECT_NEAR(dLon, oLine.get<double>("screen.receiver.epoch.position.lon"), 1e-9);
        EXPECT_NEAR(dHeight, oLine.get<double>("screen.receiver.epoch.position.h"), 1e-4);
    };
    // The second WAIT ends at 1.5 s, so the epoch shown is the one made at 1 s, half a second
    // after the rover was placed.
    const Tree& oStanding = vLines[3];
    EXPECT_EQ("FIXED", oStanding.get<std::string>("screen.receiver.epoch.fix"));
    EXPECT_EQ(0, oStanding.get<long>("screen.receiver.epoch.time") % 1000) << "epochs fall on whole seconds";
    EXPECT_EQ(1, oStanding.get<long>("screen.receiver.epoch.id"));
    EXPECT_DOUBLE_EQ(1.8, oStanding.get<double>("screen.receiver.antenna.height"));
    // 100 m at the pole foot plus the antenna height of 1.8 m.
    Expect(oStanding, 2050.0, 5030.0, 101.8);
    // 1.5 s into the 4 s walk (it started 0.5 s after the epoch before), with the quality the
    // world set.
    const Tree& oWalking = vLines[6];
    EXPECT_EQ("FLOAT", oWalking.get<std::string>("screen.receiver.epoch.fix"));
    EXPECT_DOUBLE_EQ(0.15, oWalking.get<double>("screen.receiver.epoch.q3d"));
    EXPECT_EQ(3, oWalking.get<long>("screen.receiver.epoch.id"));
    // 1.5 s of 4 s covers 1.5 / 4 * 20 m = 7.5 m of the way from 2050 to 2070. ROVER MOVE names no
    // antenna height, so the 1.8 m given before still applies.
    Expect(oWalking, 2057.5, 5030.0, 101.8);
    // Without a fix an epoch has no position.
    EXPECT_EQ("NONE", vLines[9].get<std::string>("screen.receiver.epoch.fix"));
    EXPECT_FALSE(vLines[9].get_child_optional("screen.receiver.epoch.position") && !vLines[9].IsNull("screen.receiver.epoch.position"));
    // With the total station measuring the receiver is off and makes no epochs.
    EXPECT_FALSE(vLines[12].get<bool>("screen.receiver.on"));
    // Three seconds passed under TPS, yet the last epoch is still number 4, the one without a fix.
    EXPECT_EQ(4, vLines[12].get<long>("screen.receiver.epoch.id"));
    const Tree& oAgain = vLines[14];
    EXPECT_EQ("DGNSS", oAgain.get<std::string>("screen.receiver.epoch.fix"));
    // Numbering goes on from 4 after the switch back and does not restart.
    EXPECT_EQ(5, oAgain.get<long>("screen.receiver.epoch.id"));
    // ROVER GEO gives latitude and longitude directly, so they are compared to double precision,
    // without the tolerance the grid positions need.
    EXPECT_DOUBLE_EQ(47.2, oAgain.get<double>("screen.receiver.epoch.position.lat"));
    EXPECT_DOUBLE_EQ(8.4, oAgain.get<double>("screen.receiver.epoch.position.lon"));
    // The height of 500 m given to ROVER GEO, plus the 1.8 m antenna height that is still set.
    EXPECT_NEAR(501.8, oAgain.get<double>("screen.receiver.epoch.position.h"), 1e-4);
}

// A refused command differs from a malformed one: the run goes on and exits with 0, the command's
// line says taken = false, and the reason stands on the information line. Both scripts have two
// commands, which gives four lines with the start and the end.
TEST_F(HostReceiverTest, ARefusedCommandLeavesTheWorldAsItWasAndSaysWhy)
{
    ASSERT_TRUE(MakeJob(false));
    // A well formed command, but grid coordinates cannot be placed in the world when the job has
    // no coordinate system.
    std::vector<Tree> vLines = Run("ROVER 2050 5030 100\nESC\n",
                                    "--load HostProbe --start 99001 --screen json --meas-job GnssMeas --sensor gnss");
    ASSERT_EQ(4u, vLines.size());
    EXPECT_FALSE(vLines[1].get<bool>("taken"));
    EXPECT_NE(std::string::npos, vLines[1].get<std::string>("screen.info").find("no coordinate system"));
    // The road application locks the measuring system from its start.
    vLines = Run("SENSOR GNSS\nESC\n", "--load CorvaneTPS --start 10051 --screen json");
    ASSERT_EQ(4u, vLines.size());
    EXPECT_FALSE(vLines[1].get<bool>("taken"));
    EXPECT_NE(std::string::npos, vLines[1].get<std::string>("screen.info").find("locked while the application runs: it stays TPS"));
    EXPECT_FALSE(vLines[1].get<bool>("screen.receiver.on"));
}

// Malformed commands end the run with status 1 and an error naming the script line. The last run
// proves the opposite: lower and mixed case are accepted, and ROVER GEO needs no measurement job
// because it does not use a grid.
TEST_F(HostReceiverTest, BadReceiverCommandsStopTheRunWithTheirLine)
{
    // Only a part of each message is listed, as it is searched for inside the error output. The
    // case starting with WAIT 1 shows that the number is the line of the bad command, not always
    // 1.
    const struct
    {
        const char* pszScript;
        const char* pszError;
    } aCases[] = {
        {"ROVER\nESC\n", "line 1: usage: ROVER"},
        {"ROVER 1 2\nESC\n", "line 1: usage: ROVER"},
        {"ROVER 1 2 3 -1.8\nESC\n", "line 1: the antenna height cannot be negative"},
        {"ROVER 1 2 3 1.8 -0.1\nESC\n", "line 1: the antenna's radius is not negative"},
        {"ROVER 1 2 3 0.1 0.13\nESC\n", "line 1: the antenna's radius is not negative and not longer than the slant"},
        {"ROVER 1 2 3 1.8 0.1 7\nESC\n", "line 1: usage: ROVER"},
        {"ROVER GEO 47 8\nESC\n", "line 1: usage: ROVER"},
        {"ROVER GEO 91 8 0\nESC\n", "line 1: the latitude lies within 90"},
        {"ROVER GEO 47 181 0\nESC\n", "line 1: the latitude lies within 90"},
        {"WAIT 1\nROVER MOVE 1 2 3\nESC\n", "line 2: usage: ROVER"},
        {"ROVER MOVE 1 2 3 -5\nESC\n", "line 1: the time cannot be negative"},
        {"ROVER 1 x 3\nESC\n", "line 1: not a number: x"},
        {"FIX\nESC\n", "line 1: usage: FIX"},
        {"FIX RTK\nESC\n", "line 1: usage: FIX"},
        {"FIX FLOAT -0.1\nESC\n", "line 1: the quality cannot be negative"},
        {"FIX FLOAT 0.1 2\nESC\n", "line 1: usage: FIX"},
        {"SENSOR\nESC\n", "line 1: usage: SENSOR"},
        {"SENSOR LEVEL\nESC\n", "line 1: usage: SENSOR"},
        {"SENSOR GNSS 1\nESC\n", "line 1: usage: SENSOR"},
        {"FAIL CONVERSION\nESC\n", "line 1: usage: FAIL"},
    };
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszScript);
        // The returned vector is empty for a failing run, so only the error text is examined.
        Run(oCase.pszScript, "--load HostProbe --start 99001", 1);
        EXPECT_NE(std::string::npos, Errors().find(oCase.pszError)) << Errors().substr(0, 300);
    }
    // The good forms in any case, FAIL's new failures among them.
    Run("rover geo 47 8 0\nfix fixed\nFix Float 0.2\nFAIL CONVERT\nFAIL init\nsensor gnss\nSENSOR tps\nESC\n",
        "--load HostProbe --start 99001 --screen json");
}
// Both kinds of import are tried with a definition that works and one that does not. A refused
// definition must leave no job file behind, since a job without its system would look usable.
TEST_F(HostReceiverTest, AJobImportTakesItsCoordinateSystemOrMakesNoJobWithOneTheConverterCannotUse)
{
    const std::filesystem::path oPoints = m_oFolder / "points.txt";
    std::ofstream(oPoints) << "P1,2000,5000,100\n";
    const std::string strDesign = std::string(FIELD_SOURCE_DIR) + "/demo/data/demo-road.xml";
    const struct
    {
        const char* pszImport;
        const char* pszDefinition;
        const char* pszError; // null: the job is made
    } aCases[] = {
        {"--import-points", SITE_SYSTEM, nullptr},
        {"--import-landxml", SITE_SYSTEM, nullptr},
        {"--import-points", "EPSG:99999999", "(converter error 11)"},
        {"--import-landxml", "+proj=tmerc +ellps=bessel", "(converter error 21)"},
    };
    // A new job name for each case keeps a file made by an earlier case from being taken for this
    // one's.
    int nJob = 0;
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(std::string(oCase.pszImport) + " " + oCase.pszDefinition);
        const std::string strJob = "Job" + std::to_string(++nJob);
        // The LandXML import needs the kind of job as well, so the option travels with the path of
        // the design file.
        const bool bPoints = std::string(oCase.pszImport) == "--import-points";
        const int nStatus = System(HostRun::HOST + " " + oCase.pszImport + " " + (bPoints ? oPoints.string() : strDesign + " --kind data") +
                                   " --job " + strJob + " --data " + Data() + " --coordsys '" + oCase.pszDefinition + "'");
        // The job's file in the data folder shows whether a job was made, whatever the exit status
        // says.
        const bool bMade = std::filesystem::exists(std::filesystem::path(Data()) / "LocalMemory" / (strJob + ".tdb"));
        if (oCase.pszError != nullptr)
        {
            EXPECT_EQ(1, nStatus);
            EXPECT_NE(std::string::npos, Errors().find(oCase.pszError)) << Errors();
            EXPECT_FALSE(bMade);
            continue;
        }
        ASSERT_EQ(0, nStatus) << Errors();
        // The rover is placed by the job's grid: the job has the system.
        const std::vector<Tree> vLines =
            Run("ROVER 2050 5030 100\nESC\n", "--load HostProbe --start 99001 --screen json --sensor gnss --meas-job " + strJob);
        // Start, two commands and end. With no system in the job the same ROVER command would be
        // refused, so taken = true proves that the definition was stored.
        ASSERT_EQ(4u, vLines.size());
        EXPECT_TRUE(vLines[1].get<bool>("taken"));
    }
}
} // namespace
