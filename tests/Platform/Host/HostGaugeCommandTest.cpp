// The host's track-gauge device: GAUGE puts it on a port and sets its world, the screen
// shows it, a bad GAUGE line stops the run with that line.
#include "HostJson.h"
#include "HostRunFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

using HostJson::Tree;

namespace
{
// Each test writes a key script, has the host run it against the HostProbe application, and reads
// back what the run left behind. A script that should succeed is judged by the JSON lines in the
// output, one that should fail by its exit code and error text. The base class supplies the run's
// folder, so both kinds of test go through the same Run.
class HostGaugeCommandTest : public HostRun::FolderTest
{
protected:
    HostGaugeCommandTest() : HostRun::FolderTest("gaugecommand") {}

    // With a nonzero nExpected the result is empty, so a caller expecting failure has to look at
    // Errors() instead.
    std::vector<Tree> Run(const std::string& strScript, int nExpected = 0)
    {
        const std::filesystem::path oScript = m_oFolder / "walk.keys";
        // The temporary stream is closed at the end of this statement, so the script is complete
        // on disk before the host opens it.
        std::ofstream(oScript) << strScript;
        EXPECT_EQ(nExpected, System(HostRun::HOST + " --data " + Data() + " --keys " + oScript.string() +
                                    " --load HostProbe --start 99001 --screen json"))
            << Errors();
        return nExpected == 0 ? HostJson::ReadLines(m_oFolder / "out") : std::vector<Tree>();
    }
};

TEST_F(HostGaugeCommandTest, TheDeviceStandsOnItsPortWithTheWorldItMeasures)
{
    const std::vector<Tree> vLines =
        Run("GAUGE RLM\ngauge tracktelo GAUGE DEVICE\nGAUGE TRACK 1437 -12 3.5\nGAUGE TURN\nGAUGE SILENT\nGAUGE RAW "
            "$;A;\\x01\\r\\n\nGAUGE NONE\nGAUGE RAW x\nESC\n");
    // The start screen, nine commands and the end make 11, so vLines[n] is the answer to the n-th
    // command.
    ASSERT_EQ(vLines.size(), 11u);
    EXPECT_EQ(vLines[0].get<std::string>("screen.gauge.protocol"), "NONE");
    EXPECT_EQ(vLines[1].get<std::string>("screen.gauge.protocol"), "RLM");
    EXPECT_EQ(vLines[1].get<std::string>("screen.gauge.port"), "RS232");
    // Typed in lower case, the command and protocol are still taken, and the protocol is reported
    // in capitals.
    const Tree& oTracktelo = vLines[2].get_child("screen.gauge");
    EXPECT_EQ(oTracktelo.get<std::string>("protocol"), "TRACKTELO");
    EXPECT_EQ(oTracktelo.get<std::string>("port"), "GAUGE DEVICE") << "a port's name may have a blank";
    EXPECT_FALSE(oTracktelo.get<bool>("open"));
    const Tree& oTrack = vLines[3].get_child("screen.gauge");
    EXPECT_EQ(oTrack.get<double>("gauge"), 1437.0);
    EXPECT_EQ(oTrack.get<double>("cant"), -12.0);
    EXPECT_EQ(oTrack.get<double>("distance"), 3.5);
    // TURN flips the sign of the cant set by TRACK: -12 becomes 12.
    EXPECT_EQ(vLines[4].get<double>("screen.gauge.cant"), 12.0) << "turned";
    EXPECT_TRUE(vLines[5].get<bool>("screen.gauge.silent"));
    // A raw chunk reaches a port nobody opened as on a line nobody listens to.
    EXPECT_TRUE(vLines[6].get<bool>("taken"));
    EXPECT_EQ(vLines[7].get<std::string>("screen.gauge.protocol"), "NONE");
    EXPECT_FALSE(vLines[8].get<bool>("taken")) << "no device sends";
}

TEST_F(HostGaugeCommandTest, BadGaugeLinesStopTheRunWithTheirLine)
{
    const struct
    {
        const char* pszScript;
        const char* pszError;
    } aCases[] = {
        {"GAUGE\nESC\n", "line 1: usage: GAUGE NONE|RLM"},
        {"GAUGE LASER\nESC\n", "line 1: usage: GAUGE NONE|RLM"},
        {"GAUGE NONE 1\nESC\n", "line 1: usage: GAUGE NONE"},
        {"GAUGE TRACK 1435\nESC\n", "line 1: usage: GAUGE TRACK"},
        {"GAUGE TRACK 1435 x\nESC\n", "line 1: not a number: x"},
        {"GAUGE TRACK 0 5\nESC\n", "line 1: the gauge is above 0"},
        {"GAUGE TRACK 1435 1500\nESC\n", "line 1: the gauge is above 0"},
        {"GAUGE HEAD -1\nESC\n", "line 1: the head cannot be negative"},
        {"GAUGE REFLECTOR 120\nESC\n", "line 1: usage: GAUGE REFLECTOR"},
        {"WAIT 1\nGAUGE CALIBRATION 1 2 3\nESC\n", "line 2: usage: GAUGE CALIBRATION"},
        {"GAUGE TURN 1\nESC\n", "line 1: usage: GAUGE TURN"},
        {"GAUGE RAW\nESC\n", "line 1: GAUGE RAW takes a text"},
        {"GAUGE RAW a\\q\nESC\n", "line 1: GAUGE RAW takes a text"},
        {"GAUGE RAW \\x4\nESC\n", "line 1: GAUGE RAW takes a text"},
        {"GAUGE RAW \\\nESC\n", "line 1: GAUGE RAW takes a text"},
    };
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszScript);
        Run(oCase.pszScript, 1);
        // A substring search, so pszError needs to hold only the start of the message.
        EXPECT_NE(std::string::npos, Errors().find(oCase.pszError)) << Errors().substr(0, 300);
    }
}
} // namespace
