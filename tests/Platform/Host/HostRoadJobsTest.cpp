// The demo walk of the road-job management through the host: the list key on the road
// job's line, F3 renaming the job (a name with a separator refused first), CONT back to
// the job selection; the job file has the new name and so has its header.
#include "HostDemoJobs.h"
#include "HostJobFile.h"
#include "HostJson.h"

#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbJobC.h"
#include "ODM/DbStorageC.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace fs = std::filesystem;
using HostJson::Tree;

namespace
{
// The shown value of the line with that id; "<none>" without it.
std::string LineValue(const Tree& oLine, long lId)
{
    for (const auto& oEntry : oLine.get_child("screen.lines"))
        if (oEntry.second.get<long>("id", -1) == lId)
            return oEntry.second.get<std::string>("value", "");
    return "<none>";
}

TEST(HostRoadJobsTest, TheRoadJobIsRenamedInTheManagementAndShownBackInTheJobSelection)
{
    const fs::path oFolder = fs::temp_directory_path() / ("fieldhost-roadjobs-" + std::to_string(getpid()));
    const fs::path oData = oFolder / "data";
    fs::remove_all(oFolder);
    ASSERT_TRUE(HostDemo::ImportDemoJobs(oData.string()));
    const std::string strHost = std::string(FIELD_BINARY_DIR) + "/bin/fieldhost";
    const std::string strImport = strHost + " --import-landxml " + FIELD_SOURCE_DIR +
                                  "/demo/data/demo-road.xml --device local --job RoadJobA --kind road --data " +
                                  oData.string() + " >/dev/null 2>&1";
    ASSERT_EQ(0, std::system(strImport.c_str()));
    const std::string strCommand = strHost + " --data " + oData.string() +
                                   " --load CorvaneTPS --start 10051 --screen json --keys " + FIELD_SOURCE_DIR +
                                   "/demo/road-jobs.keys >" + (oFolder / "out").string() + " 2>/dev/null";
    ASSERT_EQ(0, std::system(strCommand.c_str()));
    const std::vector<Tree> vLines = HostJson::ReadLines(oFolder / "out");

    // start, DOWN, DOWN, LIST, DOWN, F3, TEXT, F1 showing the box, F1 answered by ENTER,
    // TEXT, F1, F1, DUMP, ESC and the end.
    ASSERT_EQ(15u, vLines.size());
    EXPECT_EQ((std::vector<long>{2026, 0}), HostJson::Controllers(vLines[3]));
    EXPECT_EQ(46, vLines[3].get<long>("screen.dialog.id"));
    EXPECT_EQ("Road jobs Local memory", vLines[3].get<std::string>("screen.dialog.title")) << "as the importer's list";
    EXPECT_EQ("RoadJobA | ", vLines[4].get<std::string>("screen.lines..value", ""));
    EXPECT_EQ((std::vector<long>{2026, 0, 2027}), HostJson::Controllers(vLines[5]));
    EXPECT_EQ("RoadJobA", LineValue(vLines[5], 1));
    EXPECT_EQ(66, vLines[7].get<long>("screen.box.number", 0));
    EXPECT_EQ("A job name may not contain /.", vLines[7].get<std::string>("screen.box.text", ""));
    EXPECT_EQ((std::vector<long>{2026, 0, 2027}), HostJson::Controllers(vLines[8])) << "the name was refused";
    EXPECT_EQ((std::vector<long>{2026, 0}), HostJson::Controllers(vLines[10]));
    EXPECT_EQ((std::vector<long>{2026}), HostJson::Controllers(vLines[12]));
    EXPECT_EQ("RoadJobB", LineValue(vLines[12], 7));
    for (const Tree& oLine : vLines)
        EXPECT_EQ(0, oLine.get<long>("screen.assertions", 0)) << oLine.get<std::string>("command", "");
    EXPECT_EQ(0, vLines[14].get<long>("assertions"));

    EXPECT_FALSE(fs::exists(oData / "LocalMemory" / "RoadJobA.tdb"));
    ASSERT_TRUE(fs::exists(oData / "LocalMemory" / "RoadJobB.tdb"));
    ODM::DbStorageC::SetDataRoot(oData.string());
    ODM::DbConnectionC oConnection;
    oConnection.Open(ODM::DEV_LocalMemory);
    {
        ODM::DbDatabaseC oJob(&oConnection);
        oJob.OpenJob(StringC(L"RoadJobB"), ODM::DbDatabaseC::OM_Read);
        EXPECT_EQ(StringC(L"RoadJobB"), oJob.GetJob().GetName());
        EXPECT_EQ(ODM::DbJobC::JSK_Corvane_Road, oJob.GetJob().GetSubKind());
    }
    oConnection.Close();
    fs::remove_all(oFolder);
}

// One road stake-out run on the data folder with these keys; its JSON screens.
std::vector<Tree> RunRoad(const fs::path& oFolder, const std::string& strKeys)
{
    const fs::path oKeys = oFolder / "run.keys";
    std::ofstream(oKeys) << strKeys;
    const std::string strCommand = std::string(FIELD_BINARY_DIR) + "/bin/fieldhost --data " + (oFolder / "data").string() +
                                   " --load CorvaneTPS --start 10051 --screen json --keys " + oKeys.string() + " >" +
                                   (oFolder / "out").string() + " 2>/dev/null";
    EXPECT_EQ(0, std::system(strCommand.c_str()));
    return HostJson::ReadLines(oFolder / "out");
}

TEST(HostRoadJobsTest, TheRoadJobChosenStaysTheCurrentOneForTheNextStartWhileItsFileIsThere)
{
    // RoadJobA is chosen instead of DemoRoad, the first of the list; CONT goes on to the
    // method choice, back twice leaves.
    const std::string strChoose = "TEXT DemoMeas\nDOWN\nDOWN\nTEXT RoadJobA\nF1\nESC\nESC\n";
    // The road-job management renames the current road job, F1 stores and takes it; back leaves.
    const std::string strRename = "DOWN\nDOWN\nLIST\nF3\nTEXT RoadJobR\nF1\nF1\nESC\n";
    const std::string strLook = "DUMP\nESC\n";
    const struct
    {
        const char* pszCase;
        const char* pszFileAfter; // what is left of the road job's file before the last start
        const char* pszTold;      // what the job page says of it
    } aCases[] = {{"deleted", nullptr, "The road job RoadJobR kept from last time is no longer there."},
                  {"damaged", "no job database",
                   "The road job RoadJobR kept from last time is damaged: its file cannot be read."}};
    for (const auto& oCase : aCases)
    {
        const fs::path oFolder =
            fs::temp_directory_path() / ("fieldhost-roadkept-" + std::string(oCase.pszCase) + std::to_string(getpid()));
        const fs::path oData = oFolder / "data";
        fs::remove_all(oFolder);
        ASSERT_TRUE(HostDemo::ImportDemoJobs(oData.string()));
        const std::string strImport = std::string(FIELD_BINARY_DIR) + "/bin/fieldhost --import-landxml " +
                                      FIELD_SOURCE_DIR + "/demo/data/demo-road.xml --device local --job RoadJobA " +
                                      "--kind road --data " + oData.string() + " >/dev/null 2>&1";
        ASSERT_EQ(0, std::system(strImport.c_str()));

        const std::vector<Tree> vFirst = RunRoad(oFolder, strChoose);
        ASSERT_GE(vFirst.size(), 6u);
        EXPECT_EQ("DemoRoad", LineValue(vFirst[0], 7)) << "the first start offers the first road job";
        EXPECT_EQ((std::vector<long>{2028}), HostJson::Controllers(vFirst[5])) << "CONT took RoadJobA";

        const std::vector<Tree> vSecond = RunRoad(oFolder, strLook);
        ASSERT_FALSE(vSecond.empty());
        EXPECT_EQ("RoadJobA", LineValue(vSecond[0], 7)) << oCase.pszCase << ": the next start goes on with it";

        const std::vector<Tree> vRenamed = RunRoad(oFolder, strRename);
        const std::vector<Tree> vThird = RunRoad(oFolder, strLook);
        ASSERT_FALSE(vThird.empty());
        EXPECT_EQ("RoadJobR", LineValue(vThird[0], 7)) << oCase.pszCase << ": renamed, it stays the current one";

        fs::remove(oData / "LocalMemory" / "RoadJobR.tdb");
        if (oCase.pszFileAfter != nullptr)
            std::ofstream(oData / "LocalMemory" / "RoadJobR.tdb") << oCase.pszFileAfter;
        const std::vector<Tree> vLast = RunRoad(oFolder, "TEXT DemoMeas\nF1\nESC\nESC\n");
        ASSERT_GE(vLast.size(), 3u);
        EXPECT_EQ("DemoRoad", LineValue(vLast[0], 7)) << oCase.pszCase << ": no current road job is left";
        EXPECT_EQ((std::vector<long>{2028}), HostJson::Controllers(vLast[2])) << oCase.pszCase << ": CONT opens DemoRoad";
        // The job page says that the road job of last time went, or that it is damaged as
        // the list shows it; once, the start after has nothing to tell.
        EXPECT_EQ(oCase.pszTold, vLast[0].get<std::string>("screen.info", "")) << oCase.pszCase;
        EXPECT_EQ("", vSecond[0].get<std::string>("screen.info", "")) << oCase.pszCase;
        const std::vector<Tree> vAfter = RunRoad(oFolder, strLook);
        ASSERT_FALSE(vAfter.empty());
        EXPECT_EQ("", vAfter[0].get<std::string>("screen.info", "")) << oCase.pszCase;
        for (const std::vector<Tree>* pvRun : {&vFirst, &vSecond, &vRenamed, &vThird, &vLast})
            EXPECT_EQ(0, pvRun->back().get<long>("assertions", -1)) << oCase.pszCase;
        fs::remove_all(oFolder);
    }
}

// A damaged road job chosen is refused in the job page's box, which is all that is said of it:
// no assertion after it, and the page stays.
TEST(HostRoadJobsTest, ADamagedRoadJobChosenIsRefusedInItsBoxAlone)
{
    const fs::path oFolder = fs::temp_directory_path() / ("fieldhost-roaddamaged-" + std::to_string(getpid()));
    fs::remove_all(oFolder);
    ASSERT_TRUE(HostDemo::ImportDemoJobs((oFolder / "data").string()));
    std::ofstream(oFolder / "data" / "LocalMemory" / "RoadQ.tdb") << "no job database";
    const std::vector<Tree> vLines = RunRoad(oFolder, "TEXT DemoMeas\nDOWN\nDOWN\nTEXT RoadQ (damaged)\nF1\nENTER\nESC\nESC\n");
    const std::vector<std::pair<int, std::string>> vBoxes = HostJobFile::MessageBoxes(vLines);
    ASSERT_FALSE(vBoxes.empty());
    EXPECT_EQ(6752, vBoxes.front().first);
    EXPECT_EQ("Cannot use RoadQ (damaged).", vBoxes.front().second);
    for (const Tree& oLine : vLines)
        EXPECT_EQ(0, oLine.get<long>("screen.assertions", 0)) << oLine.get<std::string>("command", "");
    ASSERT_FALSE(vLines.empty());
    EXPECT_EQ(0, vLines.back().get<long>("assertions", -1));
    fs::remove_all(oFolder);
}
} // namespace
