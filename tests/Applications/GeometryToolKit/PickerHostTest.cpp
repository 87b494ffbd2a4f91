// The demo walk of the file pickers through the host: the PWK files of the demo road chosen
// on the SD card, copied to the local memory, read into a reference and stored as a job
// line, as JSON screens; the job afterwards; a second walk that stores nothing; the
// reference line that chooses the stored line on the list and on the map, and edits it; the
// edit's first store read back from the job file itself.
#include "GtkTestSupport.h"
#include "../../Platform/Host/HostJson.h"

#include "GTK_Model.h"

#include "ODM/DbFeatureC.h"
#include "GMP/PolycurveC.h"


#include <sqlite3.h>

#include <fstream>
#include <iterator>
#include <map>

namespace
{
namespace fs = std::filesystem;
using HostJson::Tree;

class PickerHostTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_oDir = fs::temp_directory_path() / ("fieldhost-picker-" + std::to_string(::getpid()));
        fs::remove_all(m_oDir);
        fs::create_directories(m_oDir / "data" / "SDCard" / "PWK");
        for (const char* pszFile : {"ALN_CL.PWK", "PRF_CL.PWK"})
        {
            fs::copy_file(fs::path(FIELD_SOURCE_DIR) / "demo" / "data" / pszFile, m_oDir / "data" / "SDCard" / "PWK" / pszFile);
        }
    }
    void TearDown() override { fs::remove_all(m_oDir); }

    // A walk of one of the demo's key files, or of one the test wrote (an absolute path).
    std::vector<Tree> Walk(const std::string& strKeys = "pwk-picker.keys")
    {
        const fs::path oKeys = fs::path(strKeys).is_absolute() ? fs::path(strKeys) : fs::path(FIELD_SOURCE_DIR) / "demo" / strKeys;
        const std::string strCommand = std::string(FIELD_BINARY_DIR) + "/bin/fieldhost --data " + (m_oDir / "data").string() +
                                       " --load PwkPicker --start 99002 --screen json --keys " + oKeys.string() + " >" +
                                       (m_oDir / "out").string() + " 2>/dev/null";
        EXPECT_EQ(0, std::system(strCommand.c_str()));
        return HostJson::ReadLines(m_oDir / "out");
    }

    // The job's lines by name with their modification times; the shape of the last one.
    std::vector<std::pair<std::string, double>> JobLines()
    {
        ODM::DbStorageC::SetDataRoot((m_oDir / "data").string());
        ODM::DbConnectionC oConnection;
        oConnection.Open(ODM::DEV_LocalMemory);
        ODM::DbDatabaseC oJob(&oConnection);
        oJob.OpenJob(StringC(L"PickerMeas"));
        std::vector<std::pair<std::string, double>> vecLines;
        ODM::DbFeatureC oFeature;
        for (const ODM::DbObjectC& oLine : oJob.FindLines(0xFFFF))
        {
            EXPECT_TRUE(oJob.LoadFeature(oLine, oFeature));
            vecLines.emplace_back(oFeature.GetName().ToUtf8(), oFeature.GetModificationTime());
            // The stored line describes the reference the files give.
            GTK::GtkModelC oFiles;
            oFiles.m_bLinesArcsOnly = false;
            oFiles.m_strAlignmentPath = StringC::FromUtf8((m_oDir / "data" / "SDCard" / "PWK" / "ALN_CL.PWK").string());
            oFiles.m_strProfilePath = StringC::FromUtf8((m_oDir / "data" / "SDCard" / "PWK" / "PRF_CL.PWK").string());
            EXPECT_TRUE(oFiles.CreateReferenceFromPwkFiles());
            const GMP::RefCountPtrC<GMP::GeometryBaseC> spShape = oFeature.GetShape();
            const auto* poCurve = dynamic_cast<const GMP::PolycurveC*>(spShape.Get());
            EXPECT_NE(nullptr, poCurve);
            if (poCurve != nullptr && oFiles.m_poReference != nullptr)
            {
                EXPECT_EQ(5u, poCurve->GetSegmentCount());
                EXPECT_EQ(0, oFiles.m_poReference->CompareWithCurve(poCurve, &oJob));
            }
        }
        oJob.Close();
        return vecLines;
    }

    fs::path m_oDir;
    GMP::RefCountPtrC<GMP::GeometryBaseC> m_spShape;
};

// The shown value of the screen's line of that id; "-" without one.
std::string Value(const Tree& oLine, long lId)
{
    for (const auto& oEntry : oLine.get_child("screen.lines"))
    {
        if (oEntry.second.get<long>("id") == lId)
        {
            return oEntry.second.get<std::string>("value");
        }
    }
    return "-";
}

// The tabs of a screen as "id title", the page shown marked "active".
std::vector<std::string> Tabs(const Tree& oLine)
{
    std::vector<std::string> vecTabs;
    for (const auto& oEntry : oLine.get_child("screen.tabs"))
    {
        vecTabs.push_back(std::to_string(oEntry.second.get<long>("id")) + " " + oEntry.second.get<std::string>("title") +
                          (oEntry.second.get<bool>("active") ? " active" : ""));
    }
    return vecTabs;
}

std::vector<std::string> Cells(const Tree& oRow)
{
    std::vector<std::string> vecCells;
    for (const auto& oCell : oRow.get_child("cells"))
    {
        vecCells.push_back(oCell.second.get_value<std::string>());
    }
    return vecCells;
}

std::string Slurp(const fs::path& oFile)
{
    std::ifstream oIn(oFile, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(oIn), {});
}

TEST_F(PickerHostTest, TheDemoFilesAreChosenCopiedAndStoredOnceAsAJobLine)
{
    // What each screen of the walk shows: the controllers, the title, the first line's
    // value (in the chooser its table's current row, name and date) and an open box.
    struct ScreenS
    {
        const char* pszCommand;
        bool bChooser;
        const char* pszTitle;
        const char* pszFirstValue; // prefix
        long lBox;
    };
    const ScreenS aFirstRun[] = {
        {"start 99002 (result 1)", false, "PWK road files", "", 0},
        {"ENTER", true, "Alignment Local memory", "", 0},
        {"F6", true, "Alignment PC card", "", 0},
        {"F6", true, "Alignment SD card", "ALN_CL | ", 0},
        {"(message box)", true, "Alignment SD card", "ALN_CL | ", 8136},
        {"(message box)", true, "Alignment SD card", "ALN_CL | ", 8137},
        {"F3", true, "Alignment SD card", "ALN_CL | ", 0},
        {"F1", false, "PWK road files", "ALN_CL", 0},
        {"DOWN", false, "PWK road files", "ALN_CL", 0},
        {"ENTER", true, "Profile Local memory", "", 0},
        {"F6", true, "Profile PC card", "", 0},
        {"F6", true, "Profile SD card", "PRF_CL | ", 0},
        {"(message box)", true, "Profile SD card", "PRF_CL | ", 8136},
        {"(message box)", true, "Profile SD card", "PRF_CL | ", 8137},
        {"F3", true, "Profile SD card", "PRF_CL | ", 0},
        {"F1", false, "PWK road files", "ALN_CL", 0},
        {"F1", false, "PWK road files", "ALN_CL", 0},
    };
    const std::vector<Tree> vFirst = Walk();
    ASSERT_EQ(std::size(aFirstRun) + 2, vFirst.size());
    for (size_t n = 0; n < std::size(aFirstRun); ++n)
    {
        const ScreenS& oExpected = aFirstRun[n];
        const Tree& oLine = vFirst[n];
        SCOPED_TRACE(std::to_string(n) + " " + oExpected.pszCommand);
        EXPECT_EQ(oExpected.pszCommand, oLine.get<std::string>("command"));
        EXPECT_EQ(oExpected.bChooser ? (std::vector<long>{1, 0}) : (std::vector<long>{1}), HostJson::Controllers(oLine));
        EXPECT_EQ(oExpected.pszTitle, oLine.get<std::string>("screen.dialog.title"));
        EXPECT_EQ(0u, oLine.get<std::string>("screen.lines..value").rfind(oExpected.pszFirstValue, 0))
            << oLine.get<std::string>("screen.lines..value");
        EXPECT_EQ(oExpected.lBox, oLine.get<long>("screen.box.number", 0));
        EXPECT_EQ(0, oLine.get<long>("screen.assertions"));
    }
    // The pickers show the chosen files; F1 stored the reference and says what it is.
    const Tree& oStored = vFirst[16].get_child("screen");
    std::vector<std::string> vstrValues;
    for (const auto& oEntry : oStored.get_child("lines"))
    {
        vstrValues.push_back(oEntry.second.get<std::string>("value"));
    }
    // The reference line lists the stored line at once; no road job is there to pick.
    EXPECT_EQ((std::vector<std::string>{"ALN_CL", "PRF_CL", "PickerMeas", "CL", ""}), vstrValues);
    EXPECT_EQ("CL: start 0+000.000, length 540.000", oStored.get<std::string>("message"));
    EXPECT_EQ(2, vFirst.back().get<long>("exit"));
    EXPECT_EQ(0, vFirst.back().get<long>("assertions"));

    // Both files are on the local memory now, as they are on the card.
    for (const char* pszFile : {"ALN_CL.PWK", "PRF_CL.PWK"})
    {
        EXPECT_EQ(Slurp(m_oDir / "data" / "SDCard" / "PWK" / pszFile), Slurp(m_oDir / "data" / "LocalMemory" / "PWK" / pszFile));
    }
    const auto vecStored = JobLines();
    ASSERT_EQ(1u, vecStored.size());
    EXPECT_EQ("CL", vecStored[0].first);

    // Again: the chooser opens on the copies, and the line in the job is the reference
    // already, so nothing is asked and nothing stored.
    const std::vector<Tree> vSecond = Walk();
    ASSERT_EQ(vFirst.size(), vSecond.size());
    EXPECT_EQ(0u, vSecond[1].get<std::string>("screen.lines..value").rfind("ALN_CL | ", 0));
    EXPECT_EQ("CL: start 0+000.000, length 540.000", vSecond[16].get<std::string>("screen.message"));
    EXPECT_EQ(0, vSecond.back().get<long>("assertions"));
    EXPECT_EQ(vecStored, JobLines());
}

TEST_F(PickerHostTest, TheReferenceLineChoosesTheStoredLineOnTheListAndOnTheMap)
{
    ASSERT_FALSE(Walk().empty());
    const std::vector<Tree> vWalk = Walk("reference-chooser.keys");
    // start, DOWN, DOWN, ENTER, RIGHT, DUMP, F1, ESC and the end.
    ASSERT_EQ(9u, vWalk.size());
    for (const Tree& oLine : vWalk)
    {
        EXPECT_EQ(0, oLine.get<long>("screen.assertions", 0)) << oLine.get<std::string>("command");
    }
    EXPECT_EQ("CL", Value(vWalk[0], 4)) << "the line shows the job's line";

    // The references page: the line with its kind, the map page behind it.
    const Tree& oList = vWalk[3];
    EXPECT_EQ("ENTER", oList.get<std::string>("command"));
    EXPECT_EQ((std::vector<long>{1, 0}), HostJson::Controllers(oList));
    EXPECT_EQ("Choose a reference", oList.get<std::string>("screen.dialog.title"));
    EXPECT_EQ((std::vector<std::string>{"1 References active", "2 MAP"}), Tabs(oList));
    const Tree& oTable = oList.get_child("screen.lines").front().second;
    ASSERT_EQ(1u, oTable.get_child("rows").size());
    EXPECT_EQ((std::vector<std::string>{"CL", "line"}), Cells(oTable.get_child("rows").front().second));
    EXPECT_EQ(0, oTable.get<long>("selectedRow"));

    // The map page: the job's line drawn and selected on the line layer.
    const Tree& oMap = vWalk[4];
    EXPECT_EQ((std::vector<std::string>{"1 References", "2 MAP active"}), Tabs(oMap));
    const Tree& oLayers = oMap.get_child("screen.map.layers");
    ASSERT_EQ(3u, oLayers.size());
    const Tree& oLineLayer = oLayers.front().second;
    EXPECT_EQ("lines", oLineLayer.get<std::string>("kind"));
    ASSERT_EQ(1u, oLineLayer.get_child("selection").size());
    const long lSelected = oLineLayer.get_child("selection").front().second.get_value<long>();
    size_t nDrawnSelected = 0;
    for (const auto& oPrimitive : oMap.get_child("screen.map.primitives"))
    {
        if (oPrimitive.second.get<bool>("selected"))
        {
            ++nDrawnSelected;
            EXPECT_EQ(lSelected, oPrimitive.second.get<long>("tag"));
            EXPECT_EQ(1, oPrimitive.second.get<long>("layer"));
        }
    }
    EXPECT_EQ(1u, nDrawnSelected);
    EXPECT_EQ("CL", Value(oMap, 1)) << "the name line";
    // DUMP leaves the map as a picture.
    size_t nPictures = 0;
    for (const auto& oEntry : fs::directory_iterator(m_oDir / "data"))
    {
        nPictures += oEntry.path().filename().string().rfind("map-99002-2-", 0) == 0 ? 1 : 0;
    }
    EXPECT_EQ(1u, nPictures);

    // F1 takes the line: the picker's screen shows it on the reference line.
    const Tree& oTaken = vWalk[6];
    EXPECT_EQ("F1", oTaken.get<std::string>("command"));
    EXPECT_EQ((std::vector<long>{1}), HostJson::Controllers(oTaken));
    EXPECT_EQ("CL", Value(oTaken, 4));
    EXPECT_EQ(2, vWalk.back().get<long>("exit"));
}

TEST_F(PickerHostTest, TheChoosersEditorRenamesTheLineMovesItsStartAndStoresBoth)
{
    ASSERT_FALSE(Walk().empty());
    const std::vector<Tree> vWalk = Walk("reference-edit.keys");
    // start, DOWN, DOWN, ENTER, F3, the General page's two lines, Elements, Map, DUMP, F1;
    // F3, the name and start back, F1; F1, ESC and the end.
    ASSERT_EQ(20u, vWalk.size());
    for (const Tree& oLine : vWalk)
    {
        EXPECT_EQ(0, oLine.get<long>("screen.assertions", 0)) << oLine.get<std::string>("command");
    }
    const Tree& oGeneral = vWalk[4];
    EXPECT_EQ("F3", oGeneral.get<std::string>("command"));
    EXPECT_EQ((std::vector<long>{1, 0, 3}), HostJson::Controllers(oGeneral));
    EXPECT_EQ("Edit reference", oGeneral.get<std::string>("screen.dialog.title"));
    EXPECT_EQ((std::vector<std::string>{"1 General active", "2 Elements", "3 Map"}), Tabs(oGeneral));
    EXPECT_EQ("CL", Value(oGeneral, 1));
    EXPECT_EQ("0.000", Value(oGeneral, 2));
    EXPECT_EQ("540.000", Value(oGeneral, 3));
    EXPECT_EQ("540.000", Value(oGeneral, 4));
    EXPECT_EQ("CL1000", Value(vWalk[7], 1));
    EXPECT_EQ("1000.000", Value(vWalk[7], 2));
    EXPECT_EQ("1540.000", Value(vWalk[7], 4));

    // The elements of the demo centreline from the new start: straights, transitions, the arc.
    const Tree& oElements = vWalk[8];
    EXPECT_EQ((std::vector<std::string>{"1 General", "2 Elements active", "3 Map"}), Tabs(oElements));
    std::vector<std::vector<std::string>> vecRows;
    for (const auto& oRow : oElements.get_child("screen.lines").front().second.get_child("rows"))
    {
        vecRows.push_back(Cells(oRow.second));
    }
    const std::vector<std::vector<std::string>> vecExpected = {
        {"1+000.000", "Start"},      {"1+000.000", "Straight"}, {"1+120.000", "Transition"}, {"1+180.000", "Arc"},
        {"1+330.000", "Transition"}, {"1+390.000", "Straight"}, {"1+540.000", "End"}};
    EXPECT_EQ(vecExpected, vecRows);

    // The map page draws the reference element by element on its graphics layer.
    const Tree& oMap = vWalk[9];
    EXPECT_EQ((std::vector<std::string>{"1 General", "2 Elements", "3 Map active"}), Tabs(oMap));
    size_t nDrawn = 0;
    for (const auto& oPrimitive : oMap.get_child("screen.map.primitives"))
    {
        nDrawn += oPrimitive.second.get<long>("layer") == 4 ? 1 : 0;
    }
    EXPECT_EQ(5u, nDrawn);

    // F1 stores and the chooser lists the new name; the editor opened again reads it back.
    EXPECT_EQ((std::vector<long>{1, 0}), HostJson::Controllers(vWalk[11]));
    const Tree& oTable = vWalk[11].get_child("screen.lines").front().second;
    ASSERT_EQ(1u, oTable.get_child("rows").size());
    EXPECT_EQ((std::vector<std::string>{"CL1000", "line"}), Cells(oTable.get_child("rows").front().second));
    EXPECT_EQ("CL1000", Value(vWalk[12], 1));
    EXPECT_EQ("1000.000", Value(vWalk[12], 2));
    EXPECT_EQ("CL", Value(vWalk[17], 4));
    EXPECT_EQ(2, vWalk.back().get<long>("exit"));
    EXPECT_EQ((std::vector<std::string>{"CL"}), [this] {
        std::vector<std::string> vecNames;
        for (const auto& oLine : JobLines())
        {
            vecNames.push_back(oLine.first);
        }
        return vecNames;
    }());
}

// The fields of a record of the job's line by key, read from the job file without the job
// database: what another program finds there.
std::map<std::string, std::string> LineRecord(const fs::path& oJobFile, const std::string& strLine, const char* pszTable)
{
    std::map<std::string, std::string> mapFields;
    sqlite3* poDb = nullptr;
    EXPECT_EQ(SQLITE_OK, sqlite3_open_v2(oJobFile.c_str(), &poDb, SQLITE_OPEN_READONLY, nullptr));
    sqlite3_stmt* poSelect = nullptr;
    EXPECT_EQ(SQLITE_OK, sqlite3_prepare_v2(poDb,
                                            "SELECT fields.key, fields.value FROM features JOIN records ON "
                                            "records.owner_kind = 2 AND records.owner_id = features.id JOIN fields ON "
                                            "fields.record_id = records.id WHERE features.name = ?1 AND records.table_name = ?2",
                                            -1, &poSelect, nullptr));
    sqlite3_bind_text(poSelect, 1, strLine.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(poSelect, 2, pszTable, -1, SQLITE_TRANSIENT);
    while (sqlite3_step(poSelect) == SQLITE_ROW)
    {
        mapFields[reinterpret_cast<const char*>(sqlite3_column_text(poSelect, 0))] =
            reinterpret_cast<const char*>(sqlite3_column_text(poSelect, 1));
    }
    sqlite3_finalize(poSelect);
    sqlite3_close(poDb);
    return mapFields;
}

TEST_F(PickerHostTest, TheEditorsFirstStoreReachesTheLinesOwnRecordAndItsMapShowsOnlyTheReference)
{
    ASSERT_FALSE(Walk().empty());
    // The demo's edit up to its first store, then back out of the chooser and the application.
    std::ifstream oDemo(fs::path(FIELD_SOURCE_DIR) / "demo" / "reference-edit.keys");
    const fs::path oKeys = m_oDir / "first-store.keys";
    std::ofstream oFirst(oKeys);
    for (std::string strLine; std::getline(oDemo, strLine);)
    {
        oFirst << strLine << '\n';
        if (strLine == "F1")
        {
            break;
        }
    }
    oFirst << "ESC\nESC\n";
    oFirst.close();
    const std::vector<Tree> vWalk = Walk(oKeys.string());
    // start, the demo's twelve commands to its first F1, ESC, ESC and the end.
    ASSERT_EQ(15u, vWalk.size());
    EXPECT_EQ(0, vWalk.back().get<long>("assertions"));

    // While the plan is edited, the job's lines and areas are hidden and cannot be picked:
    // the map shows the reference drawn on the graphics layer, the job's points behind it.
    const Tree& oMap = vWalk[9];
    ASSERT_EQ((std::vector<std::string>{"1 General", "2 Elements", "3 Map active"}), Tabs(oMap));
    std::vector<std::string> vecLayers;
    for (const auto& oLayer : oMap.get_child("screen.map.layers"))
    {
        vecLayers.push_back(oLayer.second.get<std::string>("kind") + (oLayer.second.get<bool>("visible") ? " shown" : " hidden") +
                            (oLayer.second.get<bool>("selectable") ? " selectable" : ""));
    }
    EXPECT_EQ((std::vector<std::string>{"points shown selectable", "lines hidden", "areas hidden",
                                        "graphics shown selectable", "track shown selectable", "cad shown selectable"}),
              vecLayers);

    // The line's own record: the new name on the feature, the start and end chainage moved,
    // the length kept; the old name is gone from the job.
    const fs::path oJob = m_oDir / "data" / "LocalMemory" / "PickerMeas.tdb";
    EXPECT_TRUE(LineRecord(oJob, "CL", "GtkAccessor").empty());
    const std::map<std::string, std::string> mapRecord = LineRecord(oJob, "CL1000", "GtkAccessor");
    ASSERT_EQ(4u, mapRecord.size());
    EXPECT_NEAR(1000.0, std::stod(mapRecord.at("_GTK_StartChain")), 1e-9);
    EXPECT_NEAR(540.0, std::stod(mapRecord.at("_GTK_Length")), 1e-3);
    EXPECT_NEAR(1540.0, std::stod(mapRecord.at("_GTK_EndChain")), 1e-3);
    EXPECT_EQ("0", mapRecord.at("_GTK_Area3D"));
    // The shape is the files' still: the edit touched only the name and the chainages.
    const std::vector<std::pair<std::string, double>> vecLines = JobLines();
    ASSERT_EQ(1u, vecLines.size());
    EXPECT_EQ("CL1000", vecLines.front().first);
}
} // namespace
