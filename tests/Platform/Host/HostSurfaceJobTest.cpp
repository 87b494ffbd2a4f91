// A point file brought into a job by the host and that job opened as the measuring job of
// a run of the surfaces and volumes application: the picker offers its points.
#include "HostJson.h"
#include "HostRunFolder.h"

#include <unistd.h>

#include <cstdio>

namespace fs = std::filesystem;
using HostJson::Tree;
using HostRun::HOST;

namespace
{
// Runs the host program as a separate process and judges it from outside, by its exit status, its
// error text, its log and the JSON lines it writes to the file "out". The usual path is to import
// pile.txt into a job, write a key script, start an application on that job with the script, then
// read the output back. The runs of one test share the data folder, so a job made by an earlier
// run is there for a later one, and the import has to come first.
class HostSurfaceJobTest : public HostRun::FolderTest
{
protected:
    HostSurfaceJobTest() : FolderTest("surfacejob") {}

    void SetUp() override
    {
        // The base set-up goes first because the point file is written into its folder.
        FolderTest::SetUp();
        // Four points, three coded BASE and one TOP. The comment line and the CRLF ends are part
        // of the input: the code is the last field, so a carriage return left on it would break
        // the exact comparison with "BASE" below.
        std::ofstream(m_oFolder / "pile.txt") << "# a pile and its base\r\n1,10,5,101,BASE\r\n2,20,20,102,BASE\r\n"
                                                 "3,30,75,103,BASE\r\n4,20,40,110,TOP\r\n";
    }
};

TEST_F(HostSurfaceJobTest, ImportedPointsArePickedIntoANewSurface)
{
    ASSERT_EQ(0, System(HOST + " --import-points " + (m_oFolder / "pile.txt").string() + " --job Pile --data " + Data()));
    // The stream is a temporary, so the file is closed and complete before the host starts. The
    // same holds for the other scripts.
    std::ofstream(m_oFolder / "keys.txt") << "SELECT 4\nF1\nTEXT Heap\nF1\nF2\nSELECT 1\nSELECT 2\nSELECT 3\nSELECT 4\nF1\n"
                                             "ESC\nESC\n";
    ASSERT_EQ(0, System(HOST + " --data " + Data() + " --load Terravol --start 16002 --meas-job Pile --screen json --keys " +
                        (m_oFolder / "keys.txt").string()))
        << Errors();
    const std::vector<Tree> vLines = HostJson::ReadLines(m_oFolder / "out");
    // One line for the first screen, one after each of the 12 keys and a closing line make 14. So
    // vLines[n] is the screen after key n: vLines[2] follows the first F1, vLines[5] follows F2. A
    // key added to the script shifts the indexes after it.
    ASSERT_EQ(14u, vLines.size());
    EXPECT_EQ("New Surface", vLines[2].get<std::string>("screen.dialog.title"));
    const Tree& oPicker = vLines[5].get_child("screen");
    EXPECT_EQ("Choose Points", oPicker.get<std::string>("dialog.title"));
    EXPECT_EQ(4u, oPicker.get_child("lines").begin()->second.get_child("rows").size());
    const Tree& oPoints = vLines[10].get_child("screen");
    EXPECT_EQ("4 points added", oPoints.get<std::string>("info"));
    // The children of a JSON array have empty names in a property tree, so elements are reached by
    // position through begin() and ->second.
    const Tree& oTable = oPoints.get_child("lines").begin()->second;
    ASSERT_EQ(4u, oTable.get_child("rows").size());
    // The code is the last cell of a row, hence rbegin().
    EXPECT_EQ("BASE", oTable.get_child("rows").begin()->second.get_child("cells").rbegin()->second.get_value<std::string>());
    EXPECT_EQ(0, vLines.back().get<long>("assertions"));
}

TEST_F(HostSurfaceJobTest, TheTotalStationSurveysSurfaceAndBoundaryPointsIntoANewSurface)
{
    ASSERT_EQ(0, System(HOST + " --import-points " + (m_oFolder / "pile.txt").string() + " --job Pile --data " + Data()));
    // STATION, PRISM and WAIT count as steps like the keys do: 23 steps, plus the first screen and
    // the closing line, give the 25 lines expected below. F5 is step 10 and F6 step 19, which
    // gives the indexes checked.
    std::ofstream(m_oFolder / "keys.txt") << "STATION ST1 0 0 100 1.5 0\nF1\nTEXT Cone\nF1\n"
                                             "DOWN\nTEXT TOP\nPRISM 10 0 101\nF1\nWAIT 1100\nF5\n"
                                             "DOWN\nTEXT TOE\nPRISM 0 20 99\nF1\nWAIT 1100\nPRISM 20 20 99\nF1\nWAIT 1100\n"
                                             "F6\nF1\nESC\nESC\nESC\n";
    ASSERT_EQ(0, System(HOST + " --data " + Data() + " --load Terravol --start 16002 --meas-job Pile --screen json --keys " +
                        (m_oFolder / "keys.txt").string()))
        << Errors();
    const std::vector<Tree> vLines = HostJson::ReadLines(m_oFolder / "out");
    ASSERT_EQ(25u, vLines.size());
    EXPECT_EQ("Survey surface points", vLines[4].get<std::string>("screen.dialog.title"));
    EXPECT_EQ("Measure the points of the surface.", vLines[4].get<std::string>("screen.info"));
    EXPECT_EQ("Survey boundary points", vLines[10].get<std::string>("screen.dialog.title"));
    EXPECT_EQ(std::vector<long>({6}), HostJson::Controllers(vLines[19])) << "the end key leads to the surface tasks";
    // The boundary pages list the two measured boundary points with their code.
    const Tree& oTable = vLines[20].get_child("screen.lines").begin()->second;
    // The point coded TOP was measured before F5, on the surface page, so just the two TOE points
    // may appear here.
    ASSERT_EQ(2u, oTable.get_child("rows").size());
    for (const auto& oRow : oTable.get_child("rows"))
    {
        EXPECT_EQ("TOE", oRow.second.get_child("cells").rbegin()->second.get_value<std::string>());
    }
    EXPECT_EQ(0, vLines.back().get<long>("assertions"));
}

TEST_F(HostSurfaceJobTest, ADamagedJobIsSaidToBeDamagedAndTheJobListsShowItSo)
{
    ASSERT_EQ(0, System(HOST + " --import-points " + (m_oFolder / "pile.txt").string() + " --job Pile --data " + Data()));
    // A stream creates no folders, so LocalMemory must exist by now. The text "x" is no SQLite
    // file, and SQLite's own message for that is looked for in the log.
    std::ofstream(m_oFolder / "data" / "LocalMemory" / "Broken.tdb") << "x\n";
    std::ofstream(m_oFolder / "keys.txt") << "ESC\n";
    EXPECT_NE(0, System(HOST + " --data " + Data() + " --load Terravol --start 16002 --meas-job Broken --keys " +
                        (m_oFolder / "keys.txt").string()));
    EXPECT_NE(std::string::npos,
              Errors().find("the job \"Broken\" on the device LocalMemory is damaged and cannot be opened"))
        << Errors();
    std::ifstream oLog(m_oFolder / "data" / "fieldhost.log");
    // The extra parentheses around the first argument keep this from being parsed as a function
    // declaration.
    const std::string strLog((std::istreambuf_iterator<char>(oLog)), std::istreambuf_iterator<char>());
    EXPECT_NE(std::string::npos, strLog.find("file is not a database")) << strLog;

    // Whatever kind of job it was, the road job line lists it as damaged; the measurement job
    // line does not offer a file whose kind cannot be read.
    ASSERT_EQ(0, System(HOST + " --data " + Data() + " --load CorvaneTPS --start 10051 --screen json --keys " +
                        (m_oFolder / "keys.txt").string()))
        << Errors();
    const std::vector<Tree> vLines = HostJson::ReadLines(m_oFolder / "out");
    ASSERT_FALSE(vLines.empty());
    for (const long lLine : {1L, 7L})
    {
        std::vector<std::string> vEntries;
        for (const auto& oLine : vLines[0].get_child("screen.lines"))
        {
            if (oLine.second.get<long>("id") == lLine)
            {
                for (const auto& oEntry : oLine.second.get_child("entries"))
                {
                    vEntries.push_back(oEntry.second.get<std::string>("text"));
                }
            }
        }
        const std::vector<std::string> vExpected =
            lLine == 1 ? std::vector<std::string>{"Pile"} : std::vector<std::string>{"Broken (damaged)"};
        EXPECT_EQ(vExpected, vEntries) << "line " << lLine;
    }
}

TEST_F(HostSurfaceJobTest, WithoutAMeasurementJobTheWelcomeMenuSaysSoAndTheApplicationEnds)
{
    std::ofstream(m_oFolder / "keys.txt") << "ENTER\n";
    ASSERT_EQ(0, System(HOST + " --data " + Data() + " --load Terravol --start 16002 --screen json --keys " +
                        (m_oFolder / "keys.txt").string()))
        << Errors();
    const std::vector<Tree> vLines = HostJson::ReadLines(m_oFolder / "out");
    // The first screen, the screen after ENTER and the closing line.
    ASSERT_EQ(3u, vLines.size());
    const Tree& oFirst = vLines[0].get_child("screen");
    EXPECT_EQ("Surfaces and volumes", oFirst.get<std::string>("dialog.title"));
    EXPECT_EQ(6428, oFirst.get<long>("box.number"));
    EXPECT_NE(std::string::npos, oFirst.get<std::string>("box.text").find("There is no measurement job"));
    EXPECT_EQ(0, vLines[1].get<long>("screen.app"));
    EXPECT_EQ(2, vLines.back().get<long>("exit"));
    EXPECT_EQ(0, vLines.back().get<long>("assertions"));
}
TEST_F(HostSurfaceJobTest, AMeasuringJobThatIsNotThereStartsNothing)
{
    std::ofstream(m_oFolder / "keys.txt") << "ESC\n";
    EXPECT_NE(0, System(HOST + " --data " + Data() + " --load Terravol --start 16002 --meas-job Nowhere --keys " +
                        (m_oFolder / "keys.txt").string()));
    EXPECT_NE(std::string::npos, Errors().find("there is no job \"Nowhere\""));
    std::ofstream(m_oFolder / "bad.txt") << "1,10,5,101\n2,twenty,20,102\n";
    // The first point is valid and the second has a word for a coordinate. The error names file
    // and line, as in "bad.txt:2:", and no job file may remain, not even one with the valid point.
    EXPECT_EQ(1, System(HOST + " --import-points " + (m_oFolder / "bad.txt").string() + " --job Bad --data " + Data()));
    EXPECT_NE(std::string::npos, Errors().find("bad.txt:2:"));
    EXPECT_FALSE(fs::exists(m_oFolder / "data" / "LocalMemory" / "Bad.tdb"));
}

// The order matters here: the second host has to run while the first still waits for a key. The
// first writes to first.txt, apart from the output of the second.
TEST_F(HostSurfaceJobTest, AMeasuringJobAnotherHostHasOpenForWritingIsOnlyReadWithTheReason)
{
    ASSERT_EQ(0, System(HOST + " --import-points " + (m_oFolder / "pile.txt").string() + " --job Pile --data " + Data()));
    // The first host reads its keys from a pipe and keeps the job open until it gets them.
    std::FILE* poFirst = popen((HOST + " --data " + Data() + " --load Terravol --start 16002 --meas-job Pile >" +
                                (m_oFolder / "first.txt").string() + " 2>&1")
                                   .c_str(),
                               "w");
    ASSERT_NE(nullptr, poFirst);
    // Its first screen comes once it has the job open.
    const fs::path oFirstOut = m_oFolder / "first.txt";
    // The shell creates first.txt empty before the host writes to it, so existence alone proves
    // nothing and the size is tested as well. The wait is at most 1000 pauses of 10 ms, about ten
    // seconds.
    for (int n = 0; n < 1000 && (!fs::exists(oFirstOut) || fs::file_size(oFirstOut) == 0); ++n)
        usleep(10000);
    std::ofstream(m_oFolder / "keys.txt") << "ESC\n";
    const int nSecond = System(HOST + " --data " + Data() + " --load Terravol --start 16002 --meas-job Pile --keys " +
                               (m_oFolder / "keys.txt").string());
    // The text may stay in the stream's buffer until pclose flushes it, closes the pipe and waits
    // for the first host to end. The second host's result is checked after that, so a failure
    // there leaves no process behind.
    std::fputs("ESC\n", poFirst);
    pclose(poFirst);
    EXPECT_EQ(0, nSecond) << "the second host reads the job";
    EXPECT_NE(std::string::npos, Errors().find("the job \"Pile\" is open on another device: it is open here for reading only"))
        << Errors();
}
} // namespace
