// The demo walks of the toolkit's road-job picker and reference import through the host:
// the road-job management walked through the devices and DemoRoad's description edited,
// then CL of DemoRoad imported into the measurement job from the chooser's F5, as JSON
// screens; the road job's header and the imported line with its record afterwards.
#include "GtkTestSupport.h"
#include "../../Platform/Host/HostJson.h"

#include "GTK_FeatureAccessor.h"
#include "GTK_Model.h"

#include "ODM/DbJobC.h"


namespace
{
namespace fs = std::filesystem;
using HostJson::Tree;

// Runs the fieldhost binary as a separate process on a data directory of its own and judges it by
// the JSON it prints and by the job data it leaves on disk.
class ToolkitDemoHostTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The process id keeps test processes running side by side apart; the directory is emptied
        // first in case an earlier process with the same id left something behind.
        m_oDir = fs::temp_directory_path() / ("fieldhost-toolkit-" + std::to_string(::getpid()));
        fs::remove_all(m_oDir);
        fs::create_directories(m_oDir / "data");
        const std::string strImport = std::string(FIELD_BINARY_DIR) + "/bin/fieldhost --import-landxml " +
                                      FIELD_SOURCE_DIR + "/demo/data/demo-road.xml --job DemoRoad --device local --data " +
                                      (m_oDir / "data").string() + " --kind road >/dev/null 2>&1";
        // A fatal failure here makes the test framework skip the test body, so no walk starts
        // without DemoRoad; TearDown still removes the directory.
        ASSERT_EQ(0, std::system(strImport.c_str()));
    }
    void TearDown() override { fs::remove_all(m_oDir); }

    // Plays one key file from the demo directory and returns the lines the host printed. Walks
    // share the data directory, so a later one finds what an earlier one stored, but each
    // overwrites the file "out", which is why it is read before returning.
    std::vector<Tree> Walk(const char* pszKeys)
    {
        const std::string strCommand = std::string(FIELD_BINARY_DIR) + "/bin/fieldhost --data " + (m_oDir / "data").string() +
                                       " --load PwkPicker --start 99002 --screen json --keys " + FIELD_SOURCE_DIR +
                                       "/demo/" + pszKeys + " >" + (m_oDir / "out").string() + " 2>/dev/null";
        // An EXPECT, as the fatal ASSERT macros cannot be used in a function that returns a value;
        // after a failed run the caller still gets whatever was printed.
        EXPECT_EQ(0, std::system(strCommand.c_str()));
        return HostJson::ReadLines(m_oDir / "out");
    }
    static std::vector<std::string> Values(const Tree& oLine)
    {
        std::vector<std::string> vec;
        for (const auto& oEntry : oLine.get_child("screen.lines"))
            vec.push_back(oEntry.second.get<std::string>("value"));
        return vec;
    }
    fs::path m_oDir;
};

TEST_F(ToolkitDemoHostTest, TheRoadJobPickerEditsDemoRoadAndTheImportStoresItsCentreline)
{
    struct ScreenS
    {
        const char* pszCommand;
        std::vector<long> vlControllers;
        const char* pszTitle;
        const char* pszFirstValue; // prefix
    };
    // One row per key pressed: four times F6 goes from local memory through PC card, SD card and
    // USB back to local memory, then F3 opens the road job found there.
    const ScreenS aRoadJobs[] = {
        {"ENTER", {1, 0}, "Road jobs Local memory", "DemoRoad | "},
        {"F6", {1, 0}, "Road jobs PC card", ""},
        {"F6", {1, 0}, "Road jobs SD card", ""},
        {"F6", {1, 0}, "Road jobs USB", ""},
        {"F6", {1, 0}, "Road jobs Local memory", "DemoRoad | "},
        {"F3", {1, 0, 1}, "Road job: DemoRoad", "DemoRoad"},
    };
    const std::vector<Tree> vRoadJobs = Walk("toolkit-roadjobs.keys");
    ASSERT_LT(std::size(aRoadJobs) + 4, vRoadJobs.size());
    for (size_t n = 0; n < std::size(aRoadJobs); ++n)
    {
        const ScreenS& oExpected = aRoadJobs[n];
        const Tree& oLine = vRoadJobs[n + 4];
        SCOPED_TRACE(std::to_string(n) + " " + oExpected.pszCommand);
        EXPECT_EQ(oExpected.pszCommand, oLine.get<std::string>("command"));
        EXPECT_EQ(oExpected.vlControllers, HostJson::Controllers(oLine));
        EXPECT_EQ(oExpected.pszTitle, oLine.get<std::string>("screen.dialog.title"));
        // rfind with position 0 tests for a prefix. The empty prefix of the card and USB rows fits
        // whatever value stands there. The empty step between the two dots of the path reads the
        // first entry of the array.
        EXPECT_EQ(0u, oLine.get<std::string>("screen.lines..value").rfind(oExpected.pszFirstValue, 0))
            << oLine.get<std::string>("screen.lines..value");
        EXPECT_EQ(0, oLine.get<long>("screen.assertions"));
    }
    // Stored, the table shows the description on one line; F1 confirms DemoRoad.
    const Tree& oStored = vRoadJobs[std::size(aRoadJobs) + 8];
    EXPECT_EQ("F1", oStored.get<std::string>("command"));
    EXPECT_EQ("DemoRoad | Demo road centreline CL", oStored.get<std::string>("screen.lines..value"));
    const Tree& oConfirmed = vRoadJobs[std::size(aRoadJobs) + 9];
    EXPECT_EQ((std::vector<long>{1}), HostJson::Controllers(oConfirmed));
    EXPECT_EQ("DemoRoad", Values(oConfirmed).back());
    EXPECT_EQ(0, vRoadJobs.back().get<long>("assertions"));

    // A new host process on the same directory: it knows DemoRoad only from what is on disk.
    const std::vector<Tree> vImport = Walk("toolkit-import.keys");
    ASSERT_LT(9u, vImport.size());
    EXPECT_EQ("Choose a reference", vImport[3].get<std::string>("screen.dialog.title"));
    EXPECT_EQ("Import reference", vImport[4].get<std::string>("screen.dialog.title"));
    // Jobs without a coordinate system say so with "none".
    EXPECT_EQ((std::vector<std::string>{"Job", "", "PickerMeas", "none", "", ""}), Values(vImport[4]));
    EXPECT_EQ((std::vector<std::string>{"Road job", "", "DemoRoad", "none", "", "CL"}), Values(vImport[5]));
    const Tree& oBox = vImport[9];
    EXPECT_EQ(8095, oBox.get<long>("screen.box.number"));
    const Tree& oList = vImport[10];
    EXPECT_EQ((std::vector<long>{1, 0}), HostJson::Controllers(oList));
    EXPECT_EQ("CL | line", oList.get<std::string>("screen.lines..value"));
    EXPECT_EQ("CL", Values(vImport[12])[3]) << "CONT took it";
    EXPECT_EQ(0, vImport.back().get<long>("assertions"));

    // From here the test reads the job data itself. Both host processes have ended by now, since
    // std::system waits for them.
    ODM::DbStorageC::SetDataRoot((m_oDir / "data").string());
    ODM::DbConnectionC oConnection;
    oConnection.Open(ODM::DEV_LocalMemory);
    const ODM::JobInfoC oRoad = oConnection.GetJobInfo(L"DemoRoad");
    // The line break is part of the stored text; the table above showed a blank in its place.
    EXPECT_EQ("Demo road\ncentreline CL", oRoad.GetDescription().ToUtf8());
    EXPECT_EQ(1, oRoad.GetSubKind());
    ODM::DbDatabaseC oMeas(&oConnection);
    oMeas.OpenJob(StringC(L"PickerMeas"), ODM::DbDatabaseC::OM_Read);
    // Looked up in PickerMeas and not in DemoRoad, so finding CL proves that the import wrote it
    // into the measurement job.
    const ODM::DbObjectC oLine = GTK::GtkModelC::FindLineByName(L"CL", &oMeas, 0xFFFF);
    ASSERT_FALSE(oLine.IsNull());
    GTK::GtkFeatureAccessorC oRecord(&oMeas);
    oRecord.Attach(oLine);
    double dLength = 0.0;
    EXPECT_TRUE(oRecord.GetLength(dLength));
    EXPECT_NEAR(540.0, dLength, 1e-3) << "the centreline's length in its record";
}
} // namespace
