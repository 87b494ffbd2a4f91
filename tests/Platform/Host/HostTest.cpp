// The host end to end: key scripts, the JSON screen, errors, and loading and unloading
// the road library.
#include "Common/TextDatabaseC.h"
#include "HostDemoJobs.h"
#include "HostJson.h"
#include "HostValgrind.h"
#include "GUI/AppManagerC.h"
#include "GUI/ApplicationC.h"
#include "GUI/KeyC.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <dlfcn.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <chrono>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

namespace fs = std::filesystem;
using HostJson::Tree;

namespace
{
// The host and the road library come from the build tree, so both must be built before these tests
// run. FIELD_BINARY_DIR is set by the build.
const std::string HOST = std::string(FIELD_BINARY_DIR) + "/bin/fieldhost";
// Opened with dlopen inside the test process by HostLoadTest. The tests that start the host name
// the same library through --load instead, without folder, prefix or extension.
const std::string ROAD_LIBRARY = std::string(FIELD_BINARY_DIR) + "/lib/libCorvaneTPS.so";

// What one run of the host leaves behind, read back from files after the process has ended.
struct RunS
{
    // Stays -1 unless the process exited by itself. A real exit status lies between 0 and 255, so
    // -1 cannot be mistaken for one.
    int nStatus = -1;
    std::string strOut;
    std::string strErr;
};

// A file that cannot be opened gives an empty string and no error, so a test that looks for text
// in it fails on the comparison and not with an exception.
std::string ReadFile(const fs::path& oPath)
{
    std::ifstream oFile(oPath);
    std::stringstream oBuffer;
    oBuffer << oFile.rdbuf();
    return oBuffer.str();
}

// Both constants start the same probe application. With --screen json each screen is one JSON
// object on a line; without it the screens are plain text. They are character pointers, so code
// that adds further options wraps them in std::string first.
constexpr const char* PROBE = "--load HostProbe --start 99001 --screen json";
constexpr const char* PROBE_TEXT = "--load HostProbe --start 99001";

// Gives each test a folder of its own for the key script, the captured output and the data folder.
// Run writes the script, starts the host as a separate process and collects its results; Lines and
// Controllers turn the JSON output into values to compare. The data folder lives as long as the
// test, so a second Run in one test finds the log and the pictures of the first.
class HostTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The process id and the test name together keep tests that run at the same time in
        // separate processes out of each other's folders.
        m_oFolder = fs::temp_directory_path() /
                    ("fieldhost-" + std::to_string(getpid()) + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A folder left by an earlier process that had the same id would bring old logs and
        // pictures into the test, and the picture numbers depend on what the data folder holds.
        fs::remove_all(m_oFolder);
        fs::create_directories(m_oFolder);
    }
    void TearDown() override { fs::remove_all(m_oFolder); }

    // Runs the host with the script and the further options; the data folder is DIR/data.
    RunS Run(const std::string& strScript, const std::string& strOptions = "--load CorvaneTPS --start 10051 --screen json",
             const std::string& strPrefix = "")
    {
        // The script is written anew on each call, and the redirections below empty "out" and
        // "err", so a RunS describes its own run alone.
        const fs::path oScript = m_oFolder / "keys.txt";
        // The stream is a temporary: it is closed at the end of this statement, so the whole
        // script is on disk before the host is started.
        std::ofstream(oScript) << strScript;
        // The shell splits this line at spaces, which is how strOptions can carry several options.
        // strPrefix stands directly before the program path, so a prefix that is not empty must
        // end in a space.
        const std::string strCommand = strPrefix + HOST + " --data " + (m_oFolder / "data").string() + " --keys " +
                                       oScript.string() + " " + strOptions + " >" + (m_oFolder / "out").string() +
                                       " 2>" + (m_oFolder / "err").string();
        RunS oRun;
        const int nStatus = std::system(strCommand.c_str());
        // The result of std::system is a wait status and not the exit status itself. A failed call
        // returns -1, which does not count as a normal exit either and so ends up as -1 here.
        oRun.nStatus = WIFEXITED(nStatus) ? WEXITSTATUS(nStatus) : -1;
        oRun.strOut = ReadFile(m_oFolder / "out");
        oRun.strErr = ReadFile(m_oFolder / "err");
        return oRun;
    }

    // One JSON object per output line.
    static std::vector<Tree> Lines(const std::string& strOut)
    {
        std::istringstream oIn(strOut);
        return HostJson::ParseLines(oIn);
    }

    static std::vector<long> Controllers(const Tree& oLine)
    {
        // Collects the ids in the order the screen lists them; the tests compare the whole vector,
        // so an extra controller fails as well as a wrong one.
        std::vector<long> vlIds;
        for (const auto& oEntry : oLine.get_child("screen.controllers"))
        {
            vlIds.push_back(oEntry.second.get_value<long>());
        }
        return vlIds;
    }

    fs::path m_oFolder;
};

TEST_F(HostTest, KeyScriptRunsEndToEndWithJsonScreens)
{
    // The jobs must be in the data folder before the host starts, as F1 has to get past the job
    // selection to the method dialog.
    ASSERT_TRUE(HostDemo::ImportDemoJobs((m_oFolder / "data").string()));
    const RunS oRun = Run("# into define work and back out\nDUMP\nF1\nWAIT 500\nF4\nESC\nESC\n");
    ASSERT_EQ(0, oRun.nStatus) << oRun.strErr;
    const std::vector<Tree> vLines = Lines(oRun.strOut);
    // The comment line of the script gives no output. The rest does: the start screen, six
    // commands and the closing exit line make eight, so command n of the script is found at
    // vLines[n].
    ASSERT_EQ(8u, vLines.size()) << oRun.strOut;

    EXPECT_EQ("start 10051 (result 1)", vLines[0].get<std::string>("command"));
    EXPECT_EQ(10051, vLines[0].get<long>("screen.app"));
    EXPECT_EQ(std::vector<long>{2026}, Controllers(vLines[0]));
    EXPECT_EQ(50, vLines[0].get<long>("screen.dialog.id"));
    EXPECT_EQ("Stake Out Road: Jobs", vLines[0].get<std::string>("screen.dialog.title"));
    const Tree& oKeys = vLines[0].get_child("screen.keys");
    ASSERT_EQ(12u, oKeys.size());
    EXPECT_EQ("F1", oKeys.begin()->second.get<std::string>("key"));
    EXPECT_EQ("CONT", oKeys.begin()->second.get<std::string>("caption"));
    EXPECT_TRUE(oKeys.begin()->second.get<bool>("enabled"));
    // A key without a caption still has its entry, so the list keeps its twelve places and the
    // second one can be checked as empty.
    EXPECT_EQ("", std::next(oKeys.begin())->second.get<std::string>("caption"));
    EXPECT_EQ(0, vLines[0].get<long>("screen.assertions"));
    EXPECT_TRUE(vLines[0].IsNull("screen.box"));

    EXPECT_EQ("DUMP", vLines[1].get<std::string>("command"));
    EXPECT_EQ("F1", vLines[2].get<std::string>("command"));
    EXPECT_EQ(std::vector<long>{2028}, Controllers(vLines[2]));
    EXPECT_EQ("Select Method", vLines[2].get<std::string>("screen.dialog.title"));
    EXPECT_EQ("WAIT 500", vLines[3].get<std::string>("command"));
    // F4 does nothing in this dialog. A key that is not taken is reported on its screen but does
    // not stop the script: the run still ends with status 0.
    EXPECT_FALSE(vLines[4].get<bool>("taken"));
    EXPECT_EQ(std::vector<long>{2026}, Controllers(vLines[5]));
    // After the second ESC no application is active, which the screen shows as application 0.
    EXPECT_EQ(0, vLines[6].get<long>("screen.app"));
    // This 2 is the exit code of the application, reported on the last line. The host process
    // itself ended with 0, as checked above.
    EXPECT_EQ(2, vLines[7].get<long>("exit"));
    EXPECT_EQ(0, vLines[7].get<long>("assertions"));

    for (const char* pszName : {"LocalMemory", "PCCard", "SDCard", "USB", "Settings", "fieldhost.log"})
    {
        EXPECT_TRUE(fs::exists(m_oFolder / "data" / pszName)) << pszName;
    }
}

// The line of that id on a JSON screen, or an empty tree.
Tree ScreenLine(const Tree& oScreen, long lId)
{
    // Takes the whole output line and not just its "screen" part, since the path starts there. The
    // entry is returned as a copy, so it stays usable when the parsed lines are replaced by those
    // of the next run.
    for (const auto& oEntry : oScreen.get_child("screen.lines"))
    {
        if (oEntry.second.get<long>("id") == lId)
        {
            return oEntry.second;
        }
    }
    return Tree();
}

TEST_F(HostTest, JobLocksAndJobErrorsComeFromTheCommandLine)
{
    ASSERT_TRUE(HostDemo::ImportDemoJobs((m_oFolder / "data").string()));
    const std::string strRoad = "--load CorvaneTPS --start 10051 --screen json";
    // The option is given twice, once for each kind of job; the checks below look at the locked
    // measurement job.
    RunS oRun = Run("ESC\n", strRoad + " --lock-job meas --lock-job data");
    ASSERT_EQ(0, oRun.nStatus) << oRun.strErr;
    std::vector<Tree> vLines = Lines(oRun.strOut);
    ASSERT_FALSE(vLines.empty());
    const Tree oMeasLine = ScreenLine(vLines[0], 1);
    // The default "" makes a line that is absent from the screen fail this comparison, because
    // ScreenLine then returns an empty tree.
    EXPECT_EQ("DemoMeas", oMeasLine.get<std::string>("value", ""));
    EXPECT_EQ("readonly", oMeasLine.get<std::string>("state", ""));
    EXPECT_EQ(0, oMeasLine.get<int>("indent", 0));
    EXPECT_EQ(28, ScreenLine(vLines[0], 7).get<int>("indent", 0)); // the road job under its box

    oRun = Run("F1\nENTER\nESC\n", strRoad + " --job-error meas");
    ASSERT_EQ(0, oRun.nStatus) << oRun.strErr;
    vLines = Lines(oRun.strOut);
    // Stops here when the output is too short, because the next check reads the second line.
    ASSERT_LE(2u, vLines.size());
    EXPECT_EQ("The job cannot be used: it is in an error state.", vLines[1].get<std::string>("screen.box.text", ""));

    oRun = Run("ESC\n", strRoad + " --lock-job card");
    // A wrong option ends the host with status 2, while a mistake in the key script ends it with
    // 1. Tests further down rely on the same difference.
    EXPECT_EQ(2, oRun.nStatus);
    EXPECT_NE(std::string::npos, oRun.strErr.find("--lock-job takes meas, data, dtm or road")) << oRun.strErr;
}

TEST_F(HostTest, CheckApplicationAndTextScreen)
{
    // No --screen option is given, so the output is text and is searched for fragments instead of
    // being parsed.
    const RunS oRun = Run("ESC\n", "--load CorvaneTPS --start 10052");
    ASSERT_EQ(0, oRun.nStatus) << oRun.strErr;
    EXPECT_NE(std::string::npos, oRun.strOut.find("controllers: 2026")) << oRun.strOut;
    EXPECT_NE(std::string::npos, oRun.strOut.find("Check Road: Jobs")) << oRun.strOut;
    EXPECT_NE(std::string::npos, oRun.strOut.find("exit code: 2")) << oRun.strOut;
}

TEST_F(HostTest, ScriptThatEndsWhileTheApplicationRunsIsAnError)
{
    ASSERT_TRUE(HostDemo::ImportDemoJobs((m_oFolder / "data").string()));
    // F1 leaves the application running and the script has no further line. The message must reach
    // standard error and also the log file in the data folder.
    const RunS oRun = Run("F1\n");
    EXPECT_NE(0, oRun.nStatus);
    EXPECT_NE(std::string::npos, oRun.strErr.find("the key script ended while application 10051 still runs")) << oRun.strErr;
    EXPECT_NE(std::string::npos, ReadFile(m_oFolder / "data" / "fieldhost.log").find("still runs"));
}

TEST_F(HostTest, UnknownCommandIsAnError)
{
    const RunS oRun = Run("F1\nJUMP\nESC\n");
    EXPECT_NE(0, oRun.nStatus);
    EXPECT_NE(std::string::npos, oRun.strErr.find("line 2: not a command: JUMP")) << oRun.strErr;
}

// Under a script every line is a command or stops the run with a message that says
// what is wrong, however long or odd the line.
TEST_F(HostTest, EveryScriptLineIsACommandOrAClearError)
{
    // Long enough to exceed a small fixed buffer but still below the limit of 65536 bytes for a
    // line, so "WAIT", 30000 spaces and "5" is a valid command.
    const std::string strSpaces(30000, ' ');
    const std::string strDigits(30000, '7');
    // The last rows sit on the limit. 65536 spaces are accepted as a blank line and 65537 are
    // refused; "WAIT 5" has 6 bytes, so with 65530 spaces it is exactly 65536 long and runs. That
    // row also ends in "ESC" without a newline, so the last line must count even when it is not
    // terminated. A comment line is held to the same limit.
    const struct
    {
        std::string strScript;
        const char* pszError; // null: the run completes
    } aCases[] = {
        {"WAIT" + strSpaces + "5\nESC\n", nullptr},
        {"wait\t250\nDump\nhelp\nESC\n", nullptr},
        {"WAIT " + strDigits + "\nESC\n", "line 1: WAIT takes a number of milliseconds (up to 9 digits): WAIT 777"},
        {"WAIT" + strSpaces + "\nESC\n", "line 1: WAIT takes a number of milliseconds"},
        {"WAIT -5\nESC\n", "line 1: WAIT takes a number of milliseconds"},
        {"WAIT 1000000000\nESC\n", "line 1: WAIT takes a number of milliseconds"},
        {"DUMP now\nESC\n", "line 1: DUMP takes nothing after it: DUMP now"},
        {"F1\nF1\x1b[A\nESC\n", "line 2: not a command: F1^[[A"},
        {std::string(40000, 'X') + "\nESC\n", "(40000 bytes)"},
        // Beyond the longest command line a line is bad whatever it holds, and read without
        // being held whole.
        {std::string(70000, 'X') + "\nESC\n", "line 1: the line is longer than 65536 bytes: XXXXX"},
        {"DUMP\n#" + std::string(70000, ' ') + "\nESC\n", "line 2: the line is longer than 65536 bytes: #"},
        {"DUMP\n" + std::string(65537, ' ') + "\nESC\n", "(65537 bytes)"},
        {"DUMP\n" + std::string(65536, ' ') + "\nESC\n", nullptr},
        {"WAIT 5" + std::string(65530, ' ') + "\nESC", nullptr},
    };
    for (const auto& oCase : aCases)
    {
        // Cut to 20 characters, since some scripts are tens of thousands of bytes long and would
        // flood the failure report.
        SCOPED_TRACE(oCase.strScript.substr(0, 20));
        const RunS oRun = Run(oCase.strScript, PROBE_TEXT);
        if (oCase.pszError == nullptr)
        {
            EXPECT_EQ(0, oRun.nStatus) << oRun.strErr;
            // For a script that completes, the exit status is the whole check; there is no message
            // to look for.
            continue;
        }
        EXPECT_EQ(1, oRun.nStatus);
        EXPECT_NE(std::string::npos, oRun.strErr.find(oCase.pszError)) << oRun.strErr.substr(0, 300);
        EXPECT_LT(oRun.strErr.size(), 1000u) << "a long line is cut in the message";
    }
}

// The instrument's world: a command with its numbers in order, or an error naming the line.
TEST_F(HostTest, WorldCommandsTakeTheirNumbersOrStopTheRunWithTheLine)
{
    // Each row is a run of its own. Rows without an error show the accepted forms: words in either
    // case, numbers such as -1e3, a hexadecimal capability, and optional values left out. The
    // others change one thing at a time. "2OO" holds letters, and 1e999 is too large for a double,
    // so both are "not a number". Ranges are tested at their edges: TURN accepts 399.5 but not
    // 400, and a rod tilt of 100 is refused because it must lie below 100.
    const struct
    {
        // Rows with an error still end in ESC, so a command that was wrongly accepted would let
        // the run finish with status 0 and fail the check for 1.
        const char* pszScript;
        const char* pszError; // null: the run completes
    } aCases[] = {
        {"STATION S1 100 200 50 1.6\nstation s2 -1e3 2 -30.5 0 399.5\nESC\n", nullptr},
        {"PRISM 110 200 50\nPRISM 1 2 -3 0\nMOVE 1 2 3 500\nGROUND -12.5\nFAIL dist\nFAIL STORE\nFAIL Position\nESC\n",
         nullptr},
        {"DUMP\nSTATION S1 100 200 50\nESC\n", "line 2: usage: STATION"},
        {"STATION S1 100 200 50 -1.6\nESC\n", "line 1: the instrument height cannot be negative"},
        {"STATION S1 100 2OO 50 1.6\nESC\n", "line 1: not a number: 2OO"},
        {"STATION\nESC\n", "line 1: usage: STATION"},
        {"PRISM 1 2\nESC\n", "line 1: usage: PRISM"},
        {"PRISM 1 2 3 -0.5\nESC\n", "line 1: the reflector height cannot be negative"},
        {"PRISM 1 2 3 nan\nESC\n", "line 1: not a number: nan"},
        {"PRISM 1 2 3 1e999\nESC\n", "line 1: not a number: 1e999"},
        {"MOVE 1 2 3\nESC\n", "line 1: usage: MOVE"},
        {"MOVE 1 2 3 -5\nESC\n", "line 1: the time cannot be negative"},
        {"GROUND\nESC\n", "line 1: usage: GROUND"},
        {"GROUND 1 2\nESC\n", "line 1: usage: GROUND"},
        {"FAIL\nESC\n", "line 1: usage: FAIL"},
        {"FAIL LASER\nESC\n", "line 1: usage: FAIL"},
        {"TAP 1\nESC\n", "line 1: usage: TAP"},
        {"TAP 1 y\nESC\n", "line 1: not a number: y"},
        {"MAPKEY\nESC\n", "line 1: usage: MAPKEY"},
        {"MAPKEY 20a\nESC\n", "line 1: not a number: 20a"},
        {"MAPKEY 2.5\nESC\n", "line 1: the key is a whole number"},
        {"MAPKEY -1\nESC\n", "line 1: the key cannot be negative"},
        {"KEY\nESC\n", "line 1: usage: KEY"},
        {"KEY 640 1\nESC\n", "line 1: usage: KEY"},
        {"KEY 6.5\nESC\n", "line 1: the key is a whole number"},
        {"KEY -640\nESC\n", "line 1: the key cannot be negative"},
        {"MENU\nESC\n", "line 1: usage: MENU"},
        {"MENU one\nESC\n", "line 1: not a number: one"},
        {"MENU 1.5\nESC\n", "line 1: the entry is a whole number"},
        {"MENU -2\nESC\n", "line 1: the entry cannot be negative"},
        {"LIST 5\nESC\n", "line 1: LIST takes nothing after it"},
        {"EDM RL\nedm ir tracking\nEDM PRISM AVERAGING\nTURN 0 399.5\nDRIFT -3.5\nWALL OFF\nESC\n", nullptr},
        {"EDM\nESC\n", "line 1: usage: EDM"},
        {"EDM LASER\nESC\n", "line 1: usage: EDM"},
        {"EDM RL SLOW\nESC\n", "line 1: usage: EDM"},
        {"EDM RL STANDARD 1\nESC\n", "line 1: usage: EDM"},
        {"TURN 10\nESC\n", "line 1: usage: TURN"},
        {"TURN 400 100\nESC\n", "line 1: Hz and V lie from 0 up to 400 gon"},
        {"TURN 10 -1\nESC\n", "line 1: Hz and V lie from 0 up to 400 gon"},
        {"DRIFT\nESC\n", "line 1: usage: DRIFT"},
        {"DRIFT x\nESC\n", "line 1: not a number: x"},
        {"WALL\nESC\n", "line 1: usage: WALL"},
        {"WALL Job\nESC\n", "line 1: usage: WALL"},
        {"WALL Job Layer floppy\nESC\n", "line 1: usage: WALL"},
        {"WALL Nowhere Lining\nESC\n", "line 1: there is no tunnel job \"Nowhere\" on the device"},
        {"WALL Nowhere Lining sd\nESC\n", "line 1: there is no tunnel job \"Nowhere\" on the device"},
        {"BREAK 50 80 8 12 0.15\nESC\n", "line 1: there is no tunnel wall"},
        {"BREAK OFF\nESC\n", "line 1: there is no tunnel wall"},
        {"BREAK 50 80 8 12\nESC\n", "line 1: usage: BREAK"},
        {"BREAK 80 50 8 12 0.1\nESC\n", "line 1: a break's ranges run from the smaller"},
        {"BREAK 50 80 12 8 0.1\nESC\n", "line 1: a break's ranges run from the smaller"},
        {"BREAK 50 80 -1 8 0.1\nESC\n", "line 1: a break's ranges run from the smaller"},
        {"BREAK 50 80 8 12 x\nESC\n", "line 1: not a number: x"},
        {"FACE 60\nESC\n", "line 1: there is no tunnel wall"},
        {"FACE\nESC\n", "line 1: usage: FACE"},
        {"FACE 1 2\nESC\n", "line 1: usage: FACE"},
        {"INSTRUMENT MODEL 1203 NAME TS16 tracking on SCANNER OFF\nINSTRUMENT NAME SIM\nESC\n", nullptr},
        {"INSTRUMENT\nESC\n", "line 1: usage: INSTRUMENT"},
        {"INSTRUMENT NAME\nESC\n", "line 1: usage: INSTRUMENT"},
        {"INSTRUMENT MODEL x\nESC\n", "line 1: usage: INSTRUMENT"},
        {"INSTRUMENT MODEL -1\nESC\n", "line 1: usage: INSTRUMENT"},
        {"INSTRUMENT MODEL 2.5\nESC\n", "line 1: usage: INSTRUMENT"},
        {"INSTRUMENT TRACKING MAYBE\nESC\n", "line 1: usage: INSTRUMENT"},
        {"INSTRUMENT COLOUR RED\nESC\n", "line 1: usage: INSTRUMENT"},
        {"TARGET T1 10 20 0 1.5\ntarget t2 1 2 -3\nAIM T1\naim nowhere\nERRORS 1.5 -2 0.3 1 42\nFAIL aim\nESC\n", nullptr},
        {"TARGET T1 1 2 3\nTARGET T2 1 2 3\nTARGET T1 4 5 6\nESC\n", "line 3: the target T1 stands already"},
        {"TARGET T1 1 2\nESC\n", "line 1: usage: TARGET"},
        {"TARGET T1 1 2 3 -1\nESC\n", "line 1: the reflector height cannot be negative"},
        {"AIM\nESC\n", "line 1: usage: AIM"},
        {"AIM T1 T2\nESC\n", "line 1: usage: AIM"},
        {"ERRORS 1 2 3 4\nESC\n", "line 1: usage: ERRORS"},
        {"ERRORS 1 2 -3 4 5\nESC\n", "line 1: a standard deviation cannot be negative"},
        {"ERRORS 1 2 3 -4 5\nESC\n", "line 1: a standard deviation cannot be negative"},
        {"ERRORS 1 2 3 4 5.5\nESC\n", "line 1: the seed is a whole number"},
        {"ERRORS 1 2 3 4 -5\nESC\n", "line 1: the seed cannot be negative"},
        {"FAIL AIMS\nESC\n", "line 1: usage: FAIL"},
        {"CAPABILITY 2 OFF\ncapability 0x800000 off\nCAPABILITY 8 on\nCAPABILITY 16 OFF\nESC\n", nullptr},
        {"CAPABILITY 4 ON\nESC\n", "line 1: usage: CAPABILITY"},
        {"CAPABILITY 2\nESC\n", "line 1: usage: CAPABILITY"},
        {"CAPABILITY 2 YES\nESC\n", "line 1: usage: CAPABILITY"},
        {"CAPABILITY 2 ON 1\nESC\n", "line 1: usage: CAPABILITY"},
        {"EDM tracking\nEDM AVERAGING\nedm fast\nEDM STANDARD\nAVERAGING 1\nAVERAGING 0 0.03\nAVERAGING 2\nESC\n", nullptr},
        {"EDM\nESC\n", "line 1: usage: EDM"},
        {"EDM LASER\nESC\n", "line 1: usage: EDM"},
        {"EDM FAST 1\nESC\n", "line 1: usage: EDM"},
        {"AVERAGING\nESC\n", "line 1: usage: AVERAGING"},
        {"AVERAGING 0 1 2\nESC\n", "line 1: usage: AVERAGING"},
        {"AVERAGING 3\nESC\n", "line 1: the averaging is 0, 1 or 2"},
        {"AVERAGING 0.5\nESC\n", "line 1: the averaging is 0, 1 or 2"},
        {"AVERAGING 0 -0.01\nESC\n", "line 1: the limit cannot be negative"},
        {"setting coordinates ne\nSETTING DIRECTION 3\nSETTING Coordinates EN\nESC\n", nullptr},
        {"SETTING\nESC\n", "line 1: usage: SETTING"},
        {"SETTING COORDINATES\nESC\n", "line 1: usage: SETTING"},
        {"SETTING COORDINATES XY\nESC\n", "line 1: usage: SETTING"},
        {"SETTING COORDINATES EN 1\nESC\n", "line 1: usage: SETTING"},
        {"SETTING DIRECTION 4\nESC\n", "line 1: usage: SETTING"},
        {"SETTING DIRECTION -1\nESC\n", "line 1: usage: SETTING"},
        {"SETTING DIRECTION 1.0\nESC\n", "line 1: usage: SETTING"},
        {"SETTING UNITS 1\nESC\n", "line 1: usage: SETTING"},
        {"TARGET R1 1 2 3\nROD 10 20 5 50 10 2 1\nrod 10 20 5 50 0 2 1 0.5\nESC\n", nullptr},
        {"ROD 10 20 5 50 10 2\nESC\n", "line 1: usage: ROD"},
        {"ROD 10 20 5 50 10 2 1 0.5 9\nESC\n", "line 1: usage: ROD"},
        {"ROD 10 20 5 50 x 2 1\nESC\n", "line 1: not a number: x"},
        {"ROD 10 20 5 50 100 2 1\nESC\n", "line 1: the tilt lies below 100 gon"},
        {"ROD 10 20 5 50 -1 2 1\nESC\n", "line 1: the tilt cannot be negative"},
        {"ROD 10 20 5 50 10 1 1\nESC\n", "line 1: the rod needs L > d12 > 0"},
        {"ROD 10 20 5 50 10 2 0\nESC\n", "line 1: the rod needs L > d12 > 0"},
        {"TARGET R1 1 2 3\nROD 10 20 5 50 10 2 1 1\nESC\n", "line 2: the rod needs d12 > d13 > 0"},
        {"ROD 10 20 5 50 10 2 1 0\nESC\n", "line 1: the rod needs d12 > d13 > 0"},
    };
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszScript);
        const RunS oRun = Run(oCase.pszScript, PROBE_TEXT);
        if (oCase.pszError == nullptr)
        {
            EXPECT_EQ(0, oRun.nStatus) << oRun.strErr;
            continue;
        }
        EXPECT_EQ(1, oRun.nStatus);
        EXPECT_NE(std::string::npos, oRun.strErr.find(oCase.pszError)) << oRun.strErr.substr(0, 300);
    }
}

// The reflectors of a rod, aimed at from a station at the origin (instrument height 0,
// orientation 0), lie where the rod's geometry puts them: the tip plus the distance along
// the leaning rod.
TEST_F(HostTest, RodPlacesItsReflectorsAlongTheLeaningRod)
{
    // Radians in one gon: a half circle is 200 gon. Multiplying turns gon into radians for the
    // sine and cosine, dividing turns the results of atan2 back.
    const double dGon = 3.14159265358979323846 / 200.0;
    const double dTilt = 30.0 * dGon;
    const double dBearing = 150.0 * dGon;
    // Works out the direction to a reflector from its distance to the rod's tip at 10, 20, 5. For
    // a distance of 2 the tilt of 30 gon moves it 2 * sin(30 gon) = 0.908 sideways and 1.782 up.
    // Along the bearing of 150 gon that gives about 10.642, 19.358 and 6.782, and so a direction
    // of about Hz 32.0 and V 81.0 gon.
    const auto Expected = [&](double dFromTip) {
        const double dE = 10.0 + dFromTip * std::sin(dTilt) * std::sin(dBearing);
        const double dN = 20.0 + dFromTip * std::sin(dTilt) * std::cos(dBearing);
        const double dH = 5.0 + dFromTip * std::cos(dTilt);
        // East comes first, so the angle is counted clockwise from north and not anticlockwise
        // from east as in mathematics.
        double dHz = std::atan2(dE, dN) / dGon;
        // atan2 gives half circles from -200 to 200 gon, while the instrument counts from 0 up to
        // 400, so -50 would become 350.
        dHz = dHz < 0.0 ? dHz + 400.0 : dHz;
        // The vertical angle is counted from straight up: a target at the height of the telescope
        // has 100 gon. That is why the horizontal distance is the first argument and the height
        // the second.
        return std::pair<double, double>(dHz, std::atan2(std::hypot(dE, dN), dH) / dGon);
    };
    // The target R2 set beforehand would lie in quite another direction, so the check of R2 also
    // shows that ROD replaces a target of that name, where a second TARGET would be refused. The
    // script has no ESC and so ends while the probe runs; the status is therefore not checked.
    const RunS oRun = Run("STATION S1 0 0 0 0\nTARGET R2 1 1 1\nROD 10 20 5 150 30 2 1.2 0.4\nAIM R1\nAIM R2\nAIM R3\n", PROBE);
    const std::vector<Tree> vLines = Lines(oRun.strOut);
    ASSERT_GE(vLines.size(), 7u);
    // The distances follow from the last three numbers of ROD, L = 2, d12 = 1.2 and d13 = 0.4. R1
    // lies L from the tip, R2 lies 2 - 1.2 = 0.8 and R3 lies 2 - 0.4 = 1.6.
    const double adFromTip[] = {2.0, 0.8, 1.6};
    for (int i = 0; i < 3; ++i)
    {
        SCOPED_TRACE(i);
        // The start screen, STATION, TARGET and ROD take places 0 to 3, so the first AIM is at 4.
        const Tree& oLine = vLines[4 + i];
        EXPECT_TRUE(oLine.get<bool>("taken"));
        const auto [dHz, dV] = Expected(adFromTip[i]);
        EXPECT_NEAR(dHz, oLine.get<double>("screen.instrument.hz"), 1e-4);
        EXPECT_NEAR(dV, oLine.get<double>("screen.instrument.v"), 1e-4);
    }
}

TEST_F(HostTest, AimTurnsTheTelescopeOntoATargetInTheFaceItIsIn)
{
    // Instrument and reflector are both 1.5 above points of height 0, so the sight is level and V
    // must be 100. T1 lies due east, which is Hz 100, and T2 due south, which is Hz 200.
    const RunS oRun = Run("STATION S1 0 0 0 1.5\nTARGET T1 100 0 0 1.5\nAIM T1\nAIM T2\nTARGET T2 0 -100 0 1.5\nAIM T2\n",
                          PROBE);
    EXPECT_EQ(1, oRun.nStatus) << "the script ends while the probe runs";
    const std::vector<Tree> vLines = Lines(oRun.strOut);
    ASSERT_GE(vLines.size(), 7u);
    EXPECT_TRUE(vLines[3].get<bool>("taken"));
    EXPECT_NEAR(100.0, vLines[3].get<double>("screen.instrument.hz"), 1e-4);
    EXPECT_NEAR(100.0, vLines[3].get<double>("screen.instrument.v"), 1e-4);
    EXPECT_EQ(1, vLines[3].get<int>("screen.instrument.face"));
    // Aiming at a target that does not exist is not an error in the script: the screen says it was
    // not taken, and the same command succeeds two lines later once TARGET has placed T2.
    EXPECT_FALSE(vLines[4].get<bool>("taken")) << "no target T2 yet";
    EXPECT_TRUE(vLines[6].get<bool>("taken"));
    EXPECT_NEAR(200.0, vLines[6].get<double>("screen.instrument.hz"), 1e-4);
}

TEST_F(HostTest, TheJsonScreenShowsTheInstrument)
{
    const RunS oRun = Run("DUMP\nSTATION S1 0 0 0 1.5 50\nPRISM 10 0 0 1.5\nESC\n", PROBE);
    ASSERT_EQ(0, oRun.nStatus) << oRun.strErr;
    const std::vector<Tree> vLines = Lines(oRun.strOut);
    ASSERT_GE(vLines.size(), 3u);
    // The DUMP screen comes before STATION and the next one after it, so the pair shows that
    // STATION is what sets up the instrument.
    EXPECT_FALSE(vLines[1].get<bool>("screen.instrument.setup"));
    EXPECT_TRUE(vLines[2].get<bool>("screen.instrument.setup"));
    // The script holds no EDM command, so these are the values the instrument starts with.
    EXPECT_EQ(1, vLines[2].get<int>("screen.instrument.edm.kind"));
    EXPECT_EQ(1, vLines[2].get<int>("screen.instrument.edm.mode"));
    EXPECT_FALSE(vLines[2].get<bool>("screen.instrument.laser"));
    EXPECT_TRUE(vLines[2].get<bool>("screen.instrument.lock"));
    EXPECT_EQ(1, vLines[2].get<int>("screen.instrument.state"));
    EXPECT_TRUE(vLines[2].IsNull("screen.sound"));
}

TEST_F(HostTest, SettingChangesTheDisplaySettingsTheScreenShows)
{
    RunS oRun = Run("DUMP\nSETTING COORDINATES NE\nSETTING DIRECTION 2\nSETTING COORDINATES EN\nESC\n", PROBE);
    ASSERT_EQ(0, oRun.nStatus) << oRun.strErr;
    const std::vector<Tree> vLines = Lines(oRun.strOut);
    ASSERT_GE(vLines.size(), 5u);
    // One row for each command after the start screen. Each SETTING must leave the other value
    // alone: the direction stays 2 when the coordinates go back to EN.
    const struct
    {
        const char* pszCoordinates;
        int nDirection;
    } aExpected[] = {{"EN", 0}, {"NE", 0}, {"NE", 2}, {"EN", 2}};
    for (size_t n = 0; n < std::size(aExpected); ++n)
    {
        SCOPED_TRACE(n);
        EXPECT_TRUE(vLines[n + 1].get<bool>("taken"));
        EXPECT_EQ(aExpected[n].pszCoordinates, vLines[n + 1].get<std::string>("screen.settings.coordinates"));
        EXPECT_EQ(aExpected[n].nDirection, vLines[n + 1].get<int>("screen.settings.direction"));
    }
    // The text screen names the settings only once they differ from the defaults.
    oRun = Run("DUMP\nSETTING COORDINATES NE\nESC\n", PROBE_TEXT);
    ASSERT_EQ(0, oRun.nStatus) << oRun.strErr;
    // The echo of the command divides the output into a part before the change and a part after
    // it. Without the echo neither check below would mean anything, hence the assertion.
    const size_t nSetting = oRun.strOut.find("SETTING COORDINATES NE");
    ASSERT_NE(std::string::npos, nSetting);
    EXPECT_EQ(std::string::npos, oRun.strOut.substr(0, nSetting).find("| settings:"));
    EXPECT_NE(std::string::npos, oRun.strOut.find("| settings: coordinates NE  direction 0", nSetting));
}

// Map input reaches only a map on the screen; elsewhere the screen says it was not taken.
// A key by its code reaches any page shown.
TEST_F(HostTest, MapInputWithoutAShownMapIsNotTaken)
{
    // The application is the plain probe, which shows no map. Input that is not taken does not end
    // the run, so all the commands can be tried in one script.
    const RunS oRun = Run("TAP 10 20\nMAPKEY 204\nDUMP\nKEY 640\nESC\n", PROBE);
    ASSERT_EQ(0, oRun.nStatus) << oRun.strErr;
    const std::vector<Tree> vLines = Lines(oRun.strOut);
    ASSERT_GE(vLines.size(), 5u);
    EXPECT_FALSE(vLines[1].get<bool>("taken"));
    EXPECT_FALSE(vLines[2].get<bool>("taken"));
    EXPECT_TRUE(vLines[3].get<bool>("taken"));
    EXPECT_TRUE(vLines[4].get<bool>("taken"));
    EXPECT_FALSE(vLines[3].get_child_optional("screen.map")) << "no map shown, none listed";
    // The script has run DUMP, so a picture would be in the data folder by now.
    for (const auto& oEntry : fs::directory_iterator(m_oFolder / "data"))
    {
        EXPECT_NE(oEntry.path().extension(), ".svg") << "no picture without a map";
    }
}

// A tap on a shown plot reaches its controller with the plot position; a map key runs its
// command; the list key reaches the focused line; DUMP leaves one SVG picture a time.
TEST_F(HostTest, TheShownMapTakesTapsKeysAndIsDrawnOnDump)
{
    // The first DUMP shows the map as a plot. MAPKEY 204 then switches it to the plan, which the
    // second DUMP shows, so the two pictures can be compared below.
    const RunS oRun =
        Run("TAP 2.5 0.5\nMAPKEY 205\nLIST\nDUMP\nMAPKEY 204\nDUMP\nESC\n", "--load HostProbe --start 99003 --screen json");
    ASSERT_EQ(0, oRun.nStatus) << oRun.strErr;
    const std::vector<Tree> vLines = Lines(oRun.strOut);
    ASSERT_GE(vLines.size(), 7u);
    EXPECT_TRUE(vLines[1].get<bool>("taken"));
    EXPECT_EQ("tap 0 0 at 2.50 0.50", vLines[1].get<std::string>("screen.message"));
    EXPECT_FALSE(vLines[2].get<bool>("taken")) << "an unbound map key";
    EXPECT_EQ("line event 4 of 5", vLines[3].get<std::string>("screen.message"));
    const Tree& oMap = vLines[4].get_child("screen.map");
    EXPECT_EQ("plot", oMap.get<std::string>("view"));
    EXPECT_EQ(2, oMap.get<int>("mode"));
    // Collected in the order listed and compared as a whole, so that a missing, extra or reordered
    // primitive fails.
    std::vector<std::string> vKinds;
    for (const auto& oPrimitive : oMap.get_child("primitives"))
    {
        vKinds.push_back(oPrimitive.second.get<std::string>("kind"));
        EXPECT_EQ(3, oPrimitive.second.get<int>("layer"));
    }
    EXPECT_EQ((std::vector<std::string>{"curve", "curve", "point"}), vKinds);
    EXPECT_TRUE(vLines[5].get<bool>("taken"));
    EXPECT_EQ("plan", vLines[6].get<std::string>("screen.map.view"));
    for (const char* pszName : {"map-99003-1-1.svg", "map-99003-1-2.svg"})
    {
        const std::string strSvg = ReadFile(m_oFolder / "data" / pszName);
        EXPECT_NE(std::string::npos, strSvg.find("<svg")) << pszName;
        EXPECT_NE(std::string::npos, strSvg.find(">CL</text>")) << pszName;
    }
    // The north arrow belongs to the plan and not to the plot, so it must be missing from the
    // first picture and present in the second.
    EXPECT_EQ(std::string::npos, ReadFile(m_oFolder / "data" / "map-99003-1-1.svg").find("class=\"north\""));
    EXPECT_NE(std::string::npos, ReadFile(m_oFolder / "data" / "map-99003-1-2.svg").find("class=\"north\""));
}

// A map without a dialog number of its own is named with -1: its picture counts as well, so
// that the next run's picture of that map does not write over it.
TEST_F(HostTest, APictureOfAMapWithoutDialogNumberCountsForTheNext)
{
    // The host has not run yet, so the test makes the data folder itself to have a place for the
    // earlier picture.
    fs::create_directories(m_oFolder / "data");
    // The name ends in dialog number -1 and picture number 12, which puts two hyphens in a row.
    // Read correctly it gives 12, and the next picture becomes 13 although application and dialog
    // differ.
    std::ofstream(m_oFolder / "data" / "map-10120--1-12.svg") << "earlier";
    const RunS oRun = Run("DUMP\nESC\n", "--load HostProbe --start 99003 --screen json");
    ASSERT_EQ(0, oRun.nStatus) << oRun.strErr;
    const std::vector<Tree> vLines = Lines(oRun.strOut);
    ASSERT_GE(vLines.size(), 2u);
    EXPECT_EQ("map-99003-1-13.svg", vLines[1].get<std::string>("picture"));
    EXPECT_EQ("earlier", ReadFile(m_oFolder / "data" / "map-10120--1-12.svg"));
}

// A run's pictures never overwrite an earlier run's: the numbers go on from the highest in
// the data folder, whatever the picture, and the screen after DUMP names the file written.
TEST_F(HostTest, PicturesGoOnFromTheHighestNumberAndTheScreenNamesThem)
{
    fs::create_directories(m_oFolder / "data");
    // The highest number counts across kinds of picture: 7 from the bullseye beats 3 from the map,
    // so the run goes on with 8 and 9. "x9" is not a number and must not raise the count to 10.
    std::ofstream(m_oFolder / "data" / "bullseye-10051-21-7.svg") << "<svg/>";
    std::ofstream(m_oFolder / "data" / "map-99003-1-3.svg") << "earlier";
    std::ofstream(m_oFolder / "data" / "map-99003-1-x9.svg") << "not a picture of ours";
    RunS oRun = Run("DUMP\nDUMP\nESC\n", "--load HostProbe --start 99003 --screen json");
    ASSERT_EQ(0, oRun.nStatus) << oRun.strErr;
    std::vector<Tree> vLines = Lines(oRun.strOut);
    ASSERT_GE(vLines.size(), 3u);
    EXPECT_EQ("map-99003-1-8.svg", vLines[1].get<std::string>("picture"));
    EXPECT_EQ("map-99003-1-9.svg", vLines[2].get<std::string>("picture"));
    EXPECT_FALSE(vLines[0].get_child_optional("picture")) << "no DUMP, no picture";
    EXPECT_EQ("earlier", ReadFile(m_oFolder / "data" / "map-99003-1-3.svg"));
    EXPECT_NE(std::string::npos, ReadFile(m_oFolder / "data" / "map-99003-1-9.svg").find("<svg"));

    // The second run uses the same data folder and finds 9 as the highest number, so it continues
    // with 10.
    oRun = Run("DUMP\nESC\n", "--load HostProbe --start 99003");
    ASSERT_EQ(0, oRun.nStatus) << oRun.strErr;
    EXPECT_NE(std::string::npos, oRun.strOut.find("> DUMP\n| picture: map-99003-1-10.svg\n")) << oRun.strOut;
}

// The context menu's entry runs its command when it can run: the turn to the place tapped
// in plan (not in a plot), not a separator nor a place past the menu's end.
TEST_F(HostTest, TheShownMapsContextMenuRunsTheChosenEntry)
{
    // MENU counts from 1. The first MENU 1 comes while the map is still a plot and is refused;
    // MAPKEY 204 switches to the plan, where the same entry works. The menu has two entries, of
    // which the second is a separator, so MENU 2 and MENU 3 are refused for different reasons.
    const RunS oRun = Run("STATION S1 0 0 0 1.5 0\nTAP 1 1\nMENU 1\nMAPKEY 204\nTAP 10 10\nMENU 1\nMENU 2\nMENU 3\nESC\n",
                          "--load HostProbe --start 99003 --screen json");
    ASSERT_EQ(0, oRun.nStatus) << oRun.strErr;
    const std::vector<Tree> vLines = Lines(oRun.strOut);
    ASSERT_GE(vLines.size(), 9u);
    std::vector<bool> vTaken;
    for (size_t n = 1; n < 9; ++n)
    {
        vTaken.push_back(vLines[n].get<bool>("taken"));
    }
    // The commands in order: STATION, TAP, MENU 1 on the plot, MAPKEY, TAP, MENU 1 on the plan,
    // MENU 2 and MENU 3.
    EXPECT_EQ((std::vector<bool>{true, true, false, true, true, true, false, false}), vTaken);
    EXPECT_FALSE(vLines[2].get_child("screen.map.menu").front().second.get<bool>("enabled"))
        << "a plot is no place to turn to";
    // From the station at 0, 0 the tapped place 10, 10 lies north-east, which is 50 gon.
    EXPECT_NEAR(50.0, vLines[6].get<double>("screen.instrument.hz"), 1e-3);
    const Tree& oMenu = vLines[6].get_child("screen.map.menu");
    ASSERT_EQ(2u, oMenu.size());
    EXPECT_EQ("Turn to here", oMenu.front().second.get<std::string>("text"));
    EXPECT_EQ(1004, oMenu.front().second.get<long>("id"));
    EXPECT_TRUE(oMenu.front().second.get<bool>("enabled"));
}

TEST_F(HostTest, HelpListsTheCommands)
{
    // Text output is used because the help is searched as plain text, and JSON would escape some
    // characters.
    const RunS oRun = Run("HELP\nESC\n", PROBE_TEXT);
    ASSERT_EQ(0, oRun.nStatus) << oRun.strErr;
    for (const char* pszCommand : {"SHIFT F1", "ESC", "ENTER", "TEXT <value>", "SELECT <id>", "WAIT <ms>", "DUMP", "HELP", "STATION", "PRISM",
                                 "MOVE", "GROUND", "FAIL", "TARGET <id>", "AIM <id>", "ERRORS", "TAP <x> <y>", "MAPKEY <key>", "MENU <n>", "LIST", "KEY <code>",
                                 "SETTING COORDINATES EN|NE", "CAPABILITY", "AVERAGING",
                                 "WALL <job> <layer>", "BREAK <chainage from>", "FACE <chainage>", "EDM PRISM|IR|RL", "TURN <Hz> <V>",
                                 "DRIFT <gon>", "INSTRUMENT [MODEL <n>]"})
    {
        EXPECT_NE(std::string::npos, oRun.strOut.find(pszCommand)) << pszCommand;
    }
}

TEST_F(HostTest, AFolderInPlaceOfTheSettingsKeepsTheDefaults)
{
    // A folder stands where the settings file would be, so it can be neither read nor written as a
    // file. The folder inside it keeps it from being empty, so that a plain remove cannot clear it
    // away either.
    fs::create_directories(m_oFolder / "data" / "Settings" / "cfg_10040_9.csa" / "sub");
    const RunS oRun = Run("ESC\n", "--load CorvaneTPS --start 10051");
    EXPECT_EQ(0, oRun.nStatus) << oRun.strErr;
    EXPECT_NE(std::string::npos, oRun.strOut.find("exit code: 2")) << oRun.strOut;
}

TEST_F(HostTest, AFolderIsNoKeyScript)
{
    // Run would pass its own script file, so the command is built here with a folder as --keys. On
    // Linux a folder can be opened for reading and fails only when it is read, so a check of the
    // open alone would take it for an empty script.
    const std::string strCommand = HOST + " --data " + (m_oFolder / "data").string() + " --keys " + m_oFolder.string() +
                                   " " + PROBE_TEXT + " >/dev/null 2>" + (m_oFolder / "err").string();
    const int nStatus = std::system(strCommand.c_str());
    EXPECT_EQ(1, WIFEXITED(nStatus) ? WEXITSTATUS(nStatus) : -1);
    EXPECT_NE(std::string::npos, ReadFile(m_oFolder / "err").find("cannot read the key script " + m_oFolder.string()));
}

// What a person at a terminal types or presses: the host runs on a pseudo-terminal.
TEST_F(HostTest, AtATerminalMistakesAreReportedAndKeysMayBePressed)
{
    // Built before the fork, so that the child has only to set up the terminal and start the host.
    const std::string strData = (m_oFolder / "data").string();
    int nMaster = -1;
    // The child gets the pseudo-terminal as its standard input, output and error; the parent reads
    // and writes the other end through nMaster.
    const pid_t nChild = forkpty(&nMaster, nullptr, nullptr, nullptr);
    ASSERT_GE(nChild, 0);
    if (nChild == 0)
    {
        // With the echo off, what the parent reads back was written by the host. Otherwise the
        // typed text itself could satisfy the searches at the end.
        termios oTerminal{};
        tcgetattr(STDIN_FILENO, &oTerminal);
        oTerminal.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        tcsetattr(STDIN_FILENO, TCSANOW, &oTerminal);
        execl(HOST.c_str(), HOST.c_str(), "--data", strData.c_str(), "--load", "HostProbe", "--start", "99001",
              static_cast<char*>(nullptr));
        // Reached only if the host could not be started. _exit leaves without running the exit
        // handlers and flushing the buffers copied from the test process, and 127 fails the status
        // check below.
        _exit(127);
    }
    // F3 (the log), JUMP (a mistake), F1 opens the box, SHIFT F1 it has not, Enter answers,
    // the down arrow, F5 (no key there), Esc leaves. Typed once the host waits for input,
    // so that the terminal no longer echoes it.
    const std::string strTyped = "HELP\n\x1bOR\nJUMP\n\x1bOP\n\x1b[1;2P\n\n\x1b[B\n\x1b[15~\n\x1b\n";
    std::string strOut;
    bool bTyped = false;
    // The 30 seconds limit the whole conversation, so a host that never asks for input or never
    // ends fails the test instead of blocking it.
    for (const auto oEnd = std::chrono::steady_clock::now() + std::chrono::seconds(30);
         std::chrono::steady_clock::now() < oEnd;)
    {
        // Waits for the prompt at the start of a line. The search covers all the output so far,
        // because a single read may end in the middle of the prompt.
        if (!bTyped && strOut.find("\n> ") != std::string::npos)
        {
            ASSERT_EQ(static_cast<ssize_t>(strTyped.size()), write(nMaster, strTyped.data(), strTyped.size()));
            bTyped = true;
        }
        pollfd oPoll{nMaster, POLLIN, 0};
        // The short wait brings the loop back to its time limit even when the host is silent.
        if (poll(&oPoll, 1, 200) <= 0)
        {
            continue;
        }
        char aBuffer[4096];
        const ssize_t n = read(nMaster, aBuffer, sizeof aBuffer);
        // On Linux, reading the master side reports an error and not an end of file once the other
        // side is closed, so a negative result ends the loop as well as 0.
        if (n <= 0)
        {
            break; // the host has gone: its side of the terminal is closed
        }
        strOut.append(aBuffer, static_cast<size_t>(n));
    }
    // Must come before waitpid. If the loop ran out of time, closing the master hangs up the
    // terminal, which by default ends the host; with the terminal still open, waitpid could wait
    // for ever.
    close(nMaster);
    int nStatus = 0;
    ASSERT_EQ(nChild, waitpid(nChild, &nStatus, 0));
    EXPECT_TRUE(WIFEXITED(nStatus) && WEXITSTATUS(nStatus) == 0) << strOut;
    for (const char* pszShown : {"SHIFT F1 ... SHIFT F6", "> F3",
                                 "line 3: not a command: JUMP (HELP lists the commands)", "> (message box)",
                                 "line 5: the message box has no key SHIFT F1", "answer 2", "> DOWN",
                                 "> F5   (not taken)", "> ESC", "exit code: 2"})
    {
        EXPECT_NE(std::string::npos, strOut.find(pszShown)) << pszShown << "\n" << strOut;
    }
}

// Without a terminal, standard input is read as strictly as a script.
TEST_F(HostTest, PipedInputStopsAtTheFirstMistake)
{
    const fs::path oInput = m_oFolder / "input";
    // The same mistake that is only reported at a terminal must end the run here. The last line, a
    // bare escape byte, would otherwise have left the application normally.
    std::ofstream(oInput) << "F3\nJUMP\n\x1b\n";
    // No --keys is given, so the host reads its standard input, which the shell connects to the
    // file.
    const std::string strCommand = HOST + " --data " + (m_oFolder / "data").string() + " " + PROBE_TEXT + " <" +
                                   oInput.string() + " >/dev/null 2>" + (m_oFolder / "err").string();
    const int nStatus = std::system(strCommand.c_str());
    EXPECT_EQ(1, WIFEXITED(nStatus) ? WEXITSTATUS(nStatus) : -1);
    EXPECT_NE(std::string::npos, ReadFile(m_oFolder / "err").find("line 2: not a command: JUMP"));
}

// Typed text, command echoes and error texts reach the JSON screen escaped and as valid
// UTF-8, whatever bytes the script held.
TEST_F(HostTest, JsonScreenIsValidWhateverTheScriptHolds)
{
    // The literal is split before the "e" because a hexadecimal escape takes as many hexadecimal
    // digits as follow, and "\x9Fe" would be read as one number. The text holds control
    // characters, quotes, a backslash, a valid two-byte character, and at the end two bytes that
    // are not valid UTF-8.
    const std::string strText = std::string("TEXT a\x01\x1b[31m\"q\" \\ Stra\xC3\x9F" "e \xFF\xC3");
    RunS oRun = Run(strText + "\nDUMP\nESC\n", PROBE);
    ASSERT_EQ(0, oRun.nStatus) << oRun.strErr;
    std::vector<Tree> vLines = Lines(oRun.strOut);
    ASSERT_EQ(5u, vLines.size()) << oRun.strOut;
    // Each of the two invalid bytes comes back as one replacement character, EF BF BD. Everything
    // else must survive the way into JSON and back unchanged.
    const std::string strShown = "a\x01\x1b[31m\"q\" \\ Stra\xC3\x9F" "e \xEF\xBF\xBD\xEF\xBF\xBD";
    EXPECT_EQ("TEXT " + strShown, vLines[1].get<std::string>("command"));
    EXPECT_EQ(strShown, vLines[2].get_child("screen.lines").begin()->second.get<std::string>("value"));

    oRun = Run("F2\x07\xFE\n", PROBE);
    EXPECT_EQ(1, oRun.nStatus);
    vLines = Lines(oRun.strOut);
    ASSERT_EQ(2u, vLines.size()) << oRun.strOut;
    // Error messages show control characters in caret form, so byte 07 becomes ^G, while the
    // invalid byte FE becomes the replacement character.
    EXPECT_EQ("line 1: not a command: F2^G\xEF\xBF\xBD", vLines[1].get<std::string>("error"));
    // Checks the raw output and not the parsed lines, since parsing would turn the escapes back
    // into control characters. One output ends in an error and the other in a normal exit.
    for (const std::string& strOut : {oRun.strOut, Run(strText + "\nESC\n", PROBE).strOut})
    {
        EXPECT_TRUE(StringC::IsUtf8(strOut));
        EXPECT_EQ(std::string::npos, strOut.find_first_of(std::string("\x01\x07\x1b", 3))) << "raw control characters";
    }
}

// The demo keeps both: the text screens of a run and its JSON lines, from one run.
TEST_F(HostTest, TheJsonCopyHoldsWhatTheJsonScreenShowsWhileTheTextIsShown)
{
    const std::string strScript = "TEXT abc\nHELP\nSHIFT F5\nESC\n";
    const fs::path oCopy = m_oFolder / "copy.json";
    const RunS oText = Run(strScript, std::string(PROBE_TEXT) + " --json-copy " + oCopy.string());
    ASSERT_EQ(0, oText.nStatus) << oText.strErr;
    EXPECT_NE(std::string::npos, oText.strOut.find("exit code: ")) << oText.strOut;
    EXPECT_EQ(std::string::npos, oText.strOut.find("{\"")) << oText.strOut;
    const RunS oJson = Run(strScript, PROBE);
    ASSERT_EQ(0, oJson.nStatus) << oJson.strErr;
    // The two outputs come from separate runs and must agree byte for byte, so nothing on the JSON
    // screens may depend on the real time or the process.
    EXPECT_EQ(oJson.strOut, ReadFile(oCopy));
    // Start screen, four commands and the exit line.
    EXPECT_EQ(6u, Lines(ReadFile(oCopy)).size());

    // A run that fails ends its copy with the error, as the JSON screen does.
    EXPECT_EQ(1, Run("JUMP\n", std::string(PROBE_TEXT) + " --json-copy " + oCopy.string()).nStatus);
    // The same file held six lines after the first run. Two lines now, the start screen and the
    // error, show that the copy is written from the beginning and not appended to.
    const std::vector<Tree> vLines = Lines(ReadFile(oCopy));
    ASSERT_EQ(2u, vLines.size());
    EXPECT_EQ("line 1: not a command: JUMP", vLines.back().get<std::string>("error"));

    // The folder "no" does not exist and the host does not create it. This counts as a wrong
    // option, with status 2, and not as a failed script.
    const RunS oNowhere = Run("ESC\n", std::string(PROBE_TEXT) + " --json-copy " + (m_oFolder / "no" / "copy.json").string());
    EXPECT_EQ(2, oNowhere.nStatus);
    EXPECT_NE(std::string::npos, oNowhere.strErr.find("cannot write the screens into")) << oNowhere.strErr;
}
TEST_F(HostTest, LibrariesAreNamesOfTheBuild)
{
    RunS oRun = Run("ESC\n", "--load NoSuchLibrary --start 10051");
    EXPECT_NE(0, oRun.nStatus);
    EXPECT_NE(std::string::npos, oRun.strErr.find("cannot load")) << oRun.strErr;
    // The file this path leads to is part of the build; it is refused because --load takes a name
    // and not a path.
    oRun = Run("ESC\n", "--load ../lib/libCorvaneTPS --start 10051");
    EXPECT_NE(0, oRun.nStatus);
    EXPECT_NE(std::string::npos, oRun.strErr.find("not a library name")) << oRun.strErr;
    // The library loads, but the function to call is named after the application number, and it
    // has no Start99999.
    oRun = Run("ESC\n", "--load CorvaneTPS --start 99999");
    EXPECT_NE(0, oRun.nStatus);
    EXPECT_NE(std::string::npos, oRun.strErr.find("no library exports Start99999")) << oRun.strErr;
}

TEST_F(HostTest, OneStartAndCloseLeaksNothing)
{
    // Without a usable valgrind the test is skipped with the reason, not failed.
    if (const std::string strWhyNot = HostValgrind::WhyNot(); !strWhyNot.empty())
    {
        GTEST_SKIP() << strWhyNot;
    }
    ASSERT_TRUE(HostDemo::ImportDemoJobs((m_oFolder / "data").string()));
    // The exit code 9 turns a leak or a memory error into a failed status; without it valgrind
    // would pass on the host's own 0. Memory that is still reachable at the end is not among the
    // kinds counted. The prefix ends in a space, as Run needs.
    const RunS oRun = Run("F1\nESC\nESC\n", "--load CorvaneTPS --start 10051",
                          "valgrind --quiet --leak-check=full --errors-for-leak-kinds=definite,indirect,possible "
                          "--error-exitcode=9 ");
    EXPECT_EQ(0, oRun.nStatus) << oRun.strErr;
}


TEST_F(HostTest, MessageBoxTakesTheNextKeyLineAsItsAnswer)
{
    // The box opens while F1 is still being handled, so its screen comes first under the name
    // "(message box)". F6 answers it and has no line of its own; the next screen is that of F1,
    // now complete. With the start, ESC and the exit line that makes five.
    const RunS oRun = Run("F1\nF6\nESC\n", PROBE);
    ASSERT_EQ(0, oRun.nStatus) << oRun.strErr;
    const std::vector<Tree> vLines = Lines(oRun.strOut);
    ASSERT_EQ(5u, vLines.size()) << oRun.strOut;
    EXPECT_EQ("(message box)", vLines[1].get<std::string>("command"));
    EXPECT_EQ("Really?", vLines[1].get<std::string>("screen.box.text"));
    EXPECT_EQ(42, vLines[1].get<long>("screen.box.number"));
    EXPECT_EQ("F6", vLines[1].get_child("screen.box.keys").begin()->second.get<std::string>("key"));
    EXPECT_EQ("F1", vLines[2].get<std::string>("command"));
    EXPECT_EQ("answer 2", vLines[2].get<std::string>("screen.message"));
    EXPECT_TRUE(vLines[2].IsNull("screen.box"));
}

TEST_F(HostTest, MessageBoxWithoutOrWithAWrongAnswerIsAnError)
{
    // The script ends with the box still open, which has a message of its own, different from that
    // of an application left running.
    RunS oRun = Run("F1\n", PROBE);
    EXPECT_NE(0, oRun.nStatus);
    EXPECT_NE(std::string::npos, oRun.strErr.find("no answer was left")) << oRun.strErr;
}

// A key by its code is no answer to an open box: not taken, the box stays open for the next key.
TEST_F(HostTest, AKeyByItsCodeLeavesAnOpenBoxOpen)
{
    // On an ordinary page KEY 640 is taken, as the test of the map input shows; here the open box
    // makes the difference.
    const RunS oRun = Run("F1\nKEY 640\nF6\nESC\n", PROBE);
    ASSERT_EQ(0, oRun.nStatus) << oRun.strErr;
    const std::vector<Tree> vLines = Lines(oRun.strOut);
    ASSERT_GE(vLines.size(), 4u) << oRun.strOut;
    EXPECT_EQ("KEY 640", vLines[2].get<std::string>("command"));
    EXPECT_FALSE(vLines[2].get<bool>("taken"));
    EXPECT_EQ(42, vLines[2].get<long>("screen.box.number"));
    EXPECT_EQ("answer 2", vLines[3].get<std::string>("screen.message"));
}

// A key the box does not offer is not taken: the box stays open and the next key answers it.
TEST_F(HostTest, AKeyTheBoxDoesNotOfferLeavesItOpen)
{
    const RunS oRun = Run("F1\nF2\nF6\nESC\n", PROBE);
    ASSERT_EQ(0, oRun.nStatus) << oRun.strErr;
    const std::vector<Tree> vLines = Lines(oRun.strOut);
    // One line more than when F6 follows F1 directly, because the refused F2 gets a screen of its
    // own.
    ASSERT_EQ(6u, vLines.size()) << oRun.strOut;
    EXPECT_EQ("F2", vLines[2].get<std::string>("command"));
    EXPECT_FALSE(vLines[2].get<bool>("taken"));
    EXPECT_EQ("Really?", vLines[2].get<std::string>("screen.box.text"));
    EXPECT_EQ("F1", vLines[3].get<std::string>("command"));
    EXPECT_EQ("answer 2", vLines[3].get<std::string>("screen.message"));
}

TEST_F(HostTest, TypedTextWaitAndLogReachTheApplication)
{
    // F4 puts the time into the message, so pressing it before and after WAIT 1500 shows how far
    // the clock has moved: exactly 1.5 seconds.
    const RunS oRun = Run("TEXT 12.5 m\nF4\nWAIT 1500\nF4\nF3\nESC\n", PROBE);
    ASSERT_EQ(0, oRun.nStatus) << oRun.strErr;
    const std::vector<Tree> vLines = Lines(oRun.strOut);
    ASSERT_EQ(8u, vLines.size()) << oRun.strOut;
    const Tree& oLine = vLines[1].get_child("screen.lines").begin()->second;
    EXPECT_EQ(1, oLine.get<long>("id"));
    EXPECT_EQ("Value", oLine.get<std::string>("label"));
    EXPECT_EQ("12.5 m", oLine.get<std::string>("value"));
    EXPECT_EQ("readwrite", oLine.get<std::string>("state"));
    EXPECT_TRUE(oLine.get<bool>("focus"));
    // Under a script the clock starts at 08:00 and moves only with WAIT.
    EXPECT_EQ("08:00:00.000", vLines[2].get<std::string>("screen.message"));
    EXPECT_EQ("08:00:01.500", vLines[4].get<std::string>("screen.message"));
    // The exit line counts the log entries of the application; F3 made the one.
    EXPECT_EQ(1, vLines[7].get<long>("logs"));
    EXPECT_NE(std::string::npos, ReadFile(m_oFolder / "data" / "fieldhost.log").find("probe 7"));
}

// Standard error carries the errors; the log file keeps notes, assertions and errors, the
// debug lines only at the debug level, and the run before it.
TEST_F(HostTest, AssertionsGoToTheLogDebugLinesOnlyWhenAskedAndErrorsAlsoToStandardError)
{
    const fs::path oLog = m_oFolder / "data" / "fieldhost.log";
    // F3 writes the note "probe 7". SHIFT F5 writes a debug line, an assertion and an error, so
    // the two keys cover the kinds that are told apart below.
    RunS oRun = Run("F3\nSHIFT F5\nESC\n", PROBE);
    ASSERT_EQ(0, oRun.nStatus) << oRun.strErr;
    EXPECT_NE(std::string::npos, oRun.strErr.find("probe error")) << oRun.strErr;
    for (const char* pszQuiet : {"probe 7", "probe detail", "probe fault"})
    {
        EXPECT_EQ(std::string::npos, oRun.strErr.find(pszQuiet)) << oRun.strErr;
    }
    // Kept in memory, because the next run starts a new log and the old one has to be compared
    // with its renamed file.
    const std::string strFirstLog = ReadFile(oLog);
    for (const char* pszLine : {"probe 7", "ASSERTION \"probe fault\"", "probe error"})
    {
        EXPECT_NE(std::string::npos, strFirstLog.find(pszLine)) << strFirstLog;
    }
    EXPECT_EQ(std::string::npos, strFirstLog.find("DEBUG")) << strFirstLog;

    oRun = Run("SHIFT F5\nESC\n", std::string(PROBE) + " --verbose --log-level debug");
    ASSERT_EQ(0, oRun.nStatus) << oRun.strErr;
    for (const char* pszLine : {"LOG [DEBUG] probe detail", "probe fault", "probe error"})
    {
        EXPECT_NE(std::string::npos, oRun.strErr.find(pszLine)) << oRun.strErr;
    }
    // += adds to the file name itself and gives "fieldhost.log.1", where /= would have added a
    // folder level. It works on a copy, so oLog still names the current log.
    EXPECT_EQ(strFirstLog, ReadFile(fs::path(oLog) += ".1"));
    EXPECT_NE(std::string::npos, ReadFile(oLog).find("LOG [DEBUG] probe detail"));
    // The second run does not press F3, so finding the note here would mean that the new log still
    // holds the old one.
    EXPECT_EQ(std::string::npos, ReadFile(oLog).find("probe 7"));

    oRun = Run("ESC\n", std::string(PROBE) + " --log-level chatty");
    EXPECT_NE(0, oRun.nStatus);
    EXPECT_NE(std::string::npos, oRun.strErr.find("--log-level takes debug or info")) << oRun.strErr;
}

// The library loaded and unloaded the way the host does it, twice in one process.
TEST(HostLoadTest, RoadLibraryLoadsStartsAndUnloadsAgain)
{
    // There is no host process around the library here, so the test loads the texts itself, before
    // the library is opened for the first time.
    ASSERT_TRUE(TextDatabaseC::Instance().LoadFolder(FIELD_TEXT_DIR));
    // The second round shows that unloading left nothing behind that keeps the library from
    // registering and starting again.
    for (int nRound = 0; nRound < 2; ++nRound)
    {
        // RTLD_NOW resolves the functions at once, so a missing one fails here with a message from
        // dlerror and not later in the middle of a call.
        void* pvLibrary = dlopen(ROAD_LIBRARY.c_str(), RTLD_NOW | RTLD_GLOBAL);
        ASSERT_NE(nullptr, pvLibrary) << dlerror();
        // dlsym knows nothing of types: the signature given here must agree with that of the
        // exported function, and the compiler cannot check it.
        auto fnStart = reinterpret_cast<int (*)(int, int)>(dlsym(pvLibrary, "Start10051"));
        ASSERT_NE(nullptr, fnStart);
        ASSERT_EQ(1, fnStart(0, 0));
        GUI::AppManagerC& oManager = GUI::AppManagerC::Instance();
        // The active application is looked at only after the pending events have been dispatched,
        // and the same goes for its end after the Esc key.
        oManager.DispatchEvents();
        // The configuration was registered at load: the application shows job selection.
        ASSERT_NE(nullptr, oManager.GetActiveApplication());
        EXPECT_EQ(2026, oManager.GetActiveApplication()->GetActiveControllerId());
        EXPECT_TRUE(oManager.PressKey(GUI::KeyC::Plain(GUI::KeyC::KEY_Esc)));
        oManager.DispatchEvents();
        // The library may be closed only when its application has ended, since objects that
        // outlived it would call code that is no longer there.
        EXPECT_FALSE(oManager.HasRunningApplication());
        // If no exit code was recorded, -1 takes its place and the comparison with 2 fails.
        EXPECT_EQ(2, oManager.GetExitCode(10051).value_or(-1));
        dlclose(pvLibrary);
        // RTLD_NOLOAD loads nothing and returns a handle only if the library is still in the
        // process. A null pointer thus proves that dlclose really removed it and that the next
        // round loads it afresh.
        EXPECT_EQ(nullptr, dlopen(ROAD_LIBRARY.c_str(), RTLD_NOW | RTLD_NOLOAD));
    }
}
} // namespace

// The host's world measured by an application: what the instrument measures reaches the
// application as the prism's grid position.
TEST_F(HostTest, AnApplicationThatMeasuresSeesThePrismWhereTheWorldPutsIt)
{
    // A distance takes 1000 ms of the script's clock: after WAIT 999 there is no result yet, and
    // WAIT 1 brings it. The first F2 comes before STATION to show the refusal without a set-up.
    const RunS oRun = Run("F2\n"
                          "STATION S1 100 200 50 1.6 25\n"
                          "PRISM 130.1234 240.5678 52.25 1.8\n"
                          "F2\n"
                          "WAIT 999\n"
                          "WAIT 1\n"
                          "PRISM 130 240 52\n"
                          "MOVE 90 180 48 4000\n"
                          "WAIT 1000\n"
                          "F2\n"
                          "WAIT 1000\n"
                          "FAIL DIST\n"
                          "F2\n"
                          "WAIT 1000\n"
                          "ESC\n",
                          "--load HostProbe --start 99002 --screen json");
    ASSERT_EQ(0, oRun.nStatus) << oRun.strErr;
    const std::vector<Tree> vLines = Lines(oRun.strOut);
    ASSERT_GE(vLines.size(), 15u);
    // Without a set-up the distance key only says so.
    EXPECT_EQ("The instrument is not set up on a station.", vLines[1].get<std::string>("screen.info"));
    EXPECT_EQ("", vLines[1].get<std::string>("screen.message"));
    // State 2 while the distance is being measured; the check after the result expects 1 again.
    EXPECT_EQ(2, vLines[4].get<int>("screen.instrument.state"));
    EXPECT_EQ("", vLines[5].get<std::string>("screen.message"));
    // The position is the one given to PRISM, to the last digit. The heights of instrument and
    // reflector and the last number of STATION must therefore cancel out between the simulated
    // sight and the calculation.
    EXPECT_EQ("1: 130.1234 240.5678 52.2500", vLines[6].get<std::string>("screen.message"));
    EXPECT_EQ(1, vLines[6].get<int>("screen.instrument.state"));
    // Halfway along its walk when the second distance comes.
    EXPECT_EQ("2: 110.0000 210.0000 50.0000", vLines[11].get<std::string>("screen.message"));
    // A distance that fails brings the sight without its distance.
    EXPECT_EQ("3: no distance", vLines[14].get<std::string>("screen.message"));
    EXPECT_EQ("The distance measurement found no target.", vLines[14].get<std::string>("screen.info"));
}
