// The demo walk of the reference lines and arcs through the host, as JSON screens, and the
// job it leaves read straight from its file, as another program reads it.
#include "../../Platform/Host/HostJson.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>

namespace
{
namespace fs = std::filesystem;
using HostJson::Tree;

// Each test gets a data folder of its own and runs the real host program in it as a separate
// process. The tests then see two things: the JSON screens the host printed and the job file it
// left behind. The folder lives for the whole test, so a second walk starts from what the first
// one stored.
class ReferenceHostTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The process id keeps test programs running at the same time apart. Within one process
        // the path repeats for each test, so leftovers are removed before the folder is made.
        m_oDir = fs::temp_directory_path() / ("fieldhost-references-" + std::to_string(::getpid()));
        fs::remove_all(m_oDir);
        fs::create_directories(m_oDir);
        // The host itself creates the job RefMeas by importing the demo points, and the walks and
        // queries below need that job. A failed import stops the test here, before its body runs.
        ASSERT_EQ(0, std::system((Host() + " --import-points " + Demo("data/reference-points.txt") +
                                  " --job RefMeas --data " + (m_oDir / "data").string() + " >/dev/null 2>&1")
                                     .c_str()));
    }
    void TearDown() override { fs::remove_all(m_oDir); }
    static std::string Host() { return std::string(FIELD_BINARY_DIR) + "/bin/fieldhost"; }
    static std::string Demo(const char* pszFile) { return (fs::path(FIELD_SOURCE_DIR) / "demo" / pszFile).string(); }
    std::vector<Tree> Walk(const char* pszKeys) { return WalkFile(Demo(pszKeys)); }
    std::vector<Tree> WalkFile(const std::string& strKeys)
    {
        // The key file is played against the job filled in SetUp. The screens go to "out", which
        // each walk overwrites, so they have to be read before the next walk starts.
        const std::string strCommand = Host() + " --data " + (m_oDir / "data").string() +
                                       " --load RefProbe --start 99030 --meas-job RefMeas --screen json --keys " +
                                       strKeys + " >" + (m_oDir / "out").string() + " 2>/dev/null";
        EXPECT_EQ(0, std::system(strCommand.c_str()));
        return HostJson::ReadLines(m_oDir / "out");
    }
    // Gives the ids in the order they stand on the screen, so a comparison checks which lines are
    // shown and also their order. Entries whose id is zero or negative are left out.
    static std::vector<long> LineIds(const Tree& oScreen)
    {
        std::vector<long> vecIds;
        for (const auto& oEntry : oScreen.get_child("screen.lines"))
        {
            if (oEntry.second.get<long>("id") > 0)
                vecIds.push_back(oEntry.second.get<long>("id"));
        }
        return vecIds;
    }
    static std::string Value(const Tree& oScreen, long lId) { return HostJson::LineOf(oScreen, lId).get<std::string>("value"); }
    std::vector<Tree> WalkKeys(const std::string& strKeys)
    {
        // The stream is a temporary that ends with this statement, so the keys are flushed and the
        // file is closed before the host opens it.
        std::ofstream(m_oDir / "walk.keys") << strKeys;
        return WalkFile((m_oDir / "walk.keys").string());
    }
    // The rows of a query on the job file, as another program reads it: columns by blanks.
    std::string Query(const std::string& strSql) const
    {
        // Opened for writing because one test sends an UPDATE through here; that gives no rows and
        // returns an empty string. Without the create flag a missing job file is an error instead
        // of a new empty database.
        sqlite3* poDb = nullptr;
        EXPECT_EQ(SQLITE_OK, sqlite3_open_v2((m_oDir / "data" / "LocalMemory" / "RefMeas.tdb").c_str(), &poDb,
                                             SQLITE_OPEN_READWRITE, nullptr));
        sqlite3_stmt* poStatement = nullptr;
        std::string strRows;
        EXPECT_EQ(SQLITE_OK, sqlite3_prepare_v2(poDb, strSql.c_str(), -1, &poStatement, nullptr)) << sqlite3_errmsg(poDb);
        while (sqlite3_step(poStatement) == SQLITE_ROW)
        {
            for (int n = 0; n < sqlite3_column_count(poStatement); ++n)
            {
                // SQLite returns a null pointer for NULL, which would be undefined behaviour in a
                // std::string, so NULL becomes an empty text.
                const unsigned char* pszValue = sqlite3_column_text(poStatement, n);
                strRows += (n == 0 ? "" : " ") + std::string(pszValue == nullptr ? "" : reinterpret_cast<const char*>(pszValue));
            }
            // The newline closes each row, so a search for "_SecondPtY 2040.0\n" matches the whole
            // value and not just its beginning.
            strRows += "\n";
        }
        sqlite3_finalize(poStatement);
        sqlite3_close(poDb);
        return strRows;
    }

    fs::path m_oDir;
};

TEST_F(ReferenceHostTest, TheWalkEntersRenamesAndDeletesReferencesAndLeavesThemInTheJob)
{
    const std::vector<Tree> vecScreens = Walk("references.keys");
    // Guards the fixed indices below, which would otherwise read past the end after a walk cut
    // short.
    ASSERT_GE(vecScreens.size(), 50u);
    using V = std::vector<long>;
    // The first line by the default points 1 and 2, 50 m apart.
    const Tree& oTwoPoints = vecScreens[3];
    EXPECT_EQ("New reference line", oTwoPoints.get<std::string>("screen.dialog.title"));
    EXPECT_EQ((V{1, 2, 3, 4, 11}), LineIds(oTwoPoints));
    EXPECT_EQ("Reference id", HostJson::LineOf(oTwoPoints, 1).get<std::string>("label"));
    EXPECT_EQ("1", Value(oTwoPoints, 3));
    EXPECT_EQ("2", Value(oTwoPoints, 4));
    EXPECT_EQ("50.000", Value(oTwoPoints, 11));
    // By azimuth and grade: no end point, no length.
    const Tree& oByDirection = vecScreens[16];
    EXPECT_EQ("TEXT 10", oByDirection.get<std::string>("command"));
    EXPECT_EQ((V{1, 2, 3, 5, 6, 7}), LineIds(oByDirection));
    EXPECT_EQ("Azimuth and grade", Value(oByDirection, 2));
    EXPECT_EQ("40.000", Value(oByDirection, 6));
    // The radius arc bends the other way with -40 m and is longer than with 100 m.
    const Tree& oRadius = vecScreens[28];
    EXPECT_EQ("TEXT -40", oRadius.get<std::string>("command"));
    EXPECT_EQ("New reference arc", oRadius.get<std::string>("screen.dialog.title"));
    EXPECT_EQ((V{1, 2, 3, 4, 10, 11}), LineIds(oRadius));
    // The length uses the size of the radius without its sign. The value fits a chord of 60 m: 2 *
    // 40 * asin(30 / 40) = 67.845, where a radius of 100 m would give 2 * 100 * asin(30 / 100) =
    // 60.939.
    EXPECT_EQ("67.845", Value(oRadius, 11));
    // The arc through three points picked on the map page: each tap asks for the next point.
    const size_t nMap = HostJson::Find(vecScreens, "RIGHT");
    EXPECT_EQ("Map", HostJson::ActiveTab(vecScreens[nMap]));
    const char* const apszPrompts[] = {"Tap the start point", "Tap the second point", "Tap the end point",
                                       "Tap the start point"};
    // Each screen holds a command and the state after it. The screen of the third tap therefore
    // already asks for a start point again.
    for (size_t n = 0; n < 4; ++n)
        EXPECT_EQ(apszPrompts[n], vecScreens[nMap + n].get<std::string>("screen.info")) << n;
    EXPECT_EQ("TAP 1060 2000", vecScreens[nMap + 3].get<std::string>("command"));
    const Tree& oPicked = vecScreens[nMap + 4];
    EXPECT_EQ("LEFT", oPicked.get<std::string>("command"));
    EXPECT_EQ("1", Value(oPicked, 3));
    EXPECT_EQ("2", Value(oPicked, 9));
    EXPECT_EQ("3", Value(oPicked, 4));
    // The value fits a chord of 60 m with the middle point 40 m above its centre. The radius is
    // (30² + 40²) / (2 * 40) = 31.25; the arc is more than a half circle, with half angle pi -
    // asin(30 / 31.25) = 1.85459, so 2 * 31.25 * 1.85459 = 115.912.
    EXPECT_EQ("115.912", Value(oPicked, 11)) << "the arc's length through the points picked";
    // The delete question names the line; no keeps it, yes deletes it.
    int nQuestions = 0;
    for (const Tree& oScreen : vecScreens)
    {
        // Not every entry has to carry a box, and an empty one means no question is open, so both
        // cases are passed over.
        const auto oBox = oScreen.get_child_optional("screen.box");
        if (oBox && !oBox->empty())
        {
            ++nQuestions;
            EXPECT_EQ(67, oBox->get<long>("number"));
            EXPECT_EQ("Delete reference line L2B?", oBox->get<std::string>("text"));
        }
    }
    EXPECT_EQ(2, nQuestions);
    // Back on the screen: the line takes L1 the table stood on, the arc line the last arc.
    const Tree& oLast = vecScreens[vecScreens.size() - 3];
    EXPECT_EQ("F1", oLast.get<std::string>("command"));
    EXPECT_EQ("L1", Value(oLast, 1));
    EXPECT_EQ("A2", Value(oLast, 2));
    // This is a field the host prints in its last entry; the exit status of the process is a
    // different thing and has to be 0 in WalkFile.
    EXPECT_EQ(2, vecScreens.back().get<long>("exit"));
    EXPECT_EQ(0, vecScreens.back().get<long>("assertions"));

    sqlite3* poDb = nullptr;
    ASSERT_EQ(SQLITE_OK, sqlite3_open_v2((m_oDir / "data" / "LocalMemory" / "RefMeas.tdb").c_str(), &poDb,
                                         SQLITE_OPEN_READONLY, nullptr));
    // Feature name to its type and its number of vertices.
    std::map<std::string, std::pair<int, int>> mapFeatures;
    sqlite3_stmt* poQuery = nullptr;
    sqlite3_prepare_v2(poDb, "SELECT name, type, (SELECT count(*) FROM vertices v WHERE v.feature_id = f.id) FROM features f",
                       -1, &poQuery, nullptr);
    while (sqlite3_step(poQuery) == SQLITE_ROW)
        mapFeatures[reinterpret_cast<const char*>(sqlite3_column_text(poQuery, 0))] = {sqlite3_column_int(poQuery, 1),
                                                                                      sqlite3_column_int(poQuery, 2)};
    sqlite3_finalize(poQuery);
    // L2B must be missing here, which shows that the confirmed delete reached the file and not
    // just the table on the screen.
    ASSERT_EQ((std::set<std::string>{"L1", "A1", "A2"}), (std::set<std::string>{[&] {
                  std::set<std::string> set;
                  for (const auto& o : mapFeatures)
                      set.insert(o.first);
                  return set;
              }()}));
    EXPECT_EQ(4, mapFeatures["L1"].first);
    EXPECT_EQ(2, mapFeatures["L1"].second) << "one straight";
    EXPECT_EQ(5, mapFeatures["A1"].first);
    EXPECT_GT(mapFeatures["A1"].second, 2) << "an arc drawn in pieces";
    std::map<std::string, std::string> mapFields;
    // Builds keys such as "A2.ReferenceArcs._SecondPtX" from feature, table and field, so one map
    // holds the fields of all references. The owner kind 2 ties a record to a feature.
    sqlite3_prepare_v2(poDb,
                       "SELECT f.name || '.' || r.table_name || '.' || d.key, d.value FROM features f "
                       "JOIN records r ON r.owner_kind = 2 AND r.owner_id = f.id JOIN fields d ON d.record_id = r.id "
                       "WHERE r.table_name LIKE 'Reference%'",
                       -1, &poQuery, nullptr);
    while (sqlite3_step(poQuery) == SQLITE_ROW)
    {
        const unsigned char* pszValue = sqlite3_column_text(poQuery, 1);
        mapFields[reinterpret_cast<const char*>(sqlite3_column_text(poQuery, 0))] =
            pszValue == nullptr ? "" : reinterpret_cast<const char*>(pszValue);
    }
    sqlite3_finalize(poQuery);
    sqlite3_close(poDb);
    EXPECT_EQ("1", mapFields["L1.ReferenceLines._MethodLines"]);
    EXPECT_EQ("2", mapFields["A1.ReferenceArcs._MethodArcs"]);
    EXPECT_EQ("1", mapFields["A2.ReferenceArcs._MethodArcs"]);
    EXPECT_EQ("1030.0", mapFields["A2.ReferenceArcs._SecondPtX"]);
    EXPECT_EQ("52.0", mapFields["A2.ReferenceArcs._SecondPtZ"]);
    // Asked with count, since the index operator would add the missing key and return an empty
    // text.
    EXPECT_EQ(0u, mapFields.count("A1.ReferenceArcs._SecondPt")) << "a radius arc has no middle point";

    // A second run offers the methods used last first.
    const std::vector<Tree> vecAgain = Walk("references-again.keys");
    ASSERT_GE(vecAgain.size(), 8u);
    EXPECT_EQ("Azimuth and grade", Value(vecAgain[2], 2));
    EXPECT_EQ("Three points", Value(vecAgain[7], 2));
}

// F5 on the end point of a new line: the point chosen in the data management is the end
// point, its line has the focus again and the length follows; leaving it with ESC changes
// nothing.
TEST_F(ReferenceHostTest, ThePointChosenUnderF5GoesToTheLineF5WasPressedOn)
{
    std::ofstream(m_oDir / "f5.keys") << "ENTER\nF2\nDOWN\nDOWN\nDOWN\nF5\nSELECT 3\nF1\nF5\nSELECT 4\nESC\nESC\nESC\nESC\n";
    const std::vector<Tree> vecScreens = WalkFile((m_oDir / "f5.keys").string());
    ASSERT_FALSE(vecScreens.empty());
    // Joins value and focus in one text, so that "1" also proves the start point has no focus.
    const auto Line = [](const Tree& oScreen, long lId) {
        const Tree& oLine = HostJson::LineOf(oScreen, lId);
        return oLine.get<std::string>("value") + (oLine.get<bool>("focus") ? " focused" : "");
    };
    const Tree& oChosen = HostJson::After(vecScreens, "F1");
    EXPECT_EQ("New reference line", oChosen.get<std::string>("screen.dialog.title"));
    EXPECT_EQ("1", Line(oChosen, 3));
    EXPECT_EQ("3 focused", Line(oChosen, 4));
    // With the default end point 2 the length was 50.000; the new value shows that it was computed
    // again for point 3.
    EXPECT_EQ("60.000", Line(oChosen, 11));
    const Tree& oLeft = HostJson::After(vecScreens, "ESC");
    EXPECT_EQ("3 focused", Line(oLeft, 4)) << "ESC takes no point";
    EXPECT_EQ(0, vecScreens.back().get<long>("assertions"));
}

// An arc through three points whose middle point has moved since: the edit opened and left
// with ESC leaves the reference in the job as it was, field for field; renamed and stored
// with F1, the arc runs through the point where it is now and its record says so.
TEST_F(ReferenceHostTest, AnEditLeftWithEscWritesNothingAndF1StoresTheArcItShows)
{
    WalkKeys("DOWN\nENTER\nF2\nTEXT A2\nDOWN\nSELECT 1\nF1\nESC\nESC\n");
    // Sorted by key, so two results can be compared as plain text whatever order the rows are
    // stored in.
    const std::string strRecord = "SELECT d.key, d.value FROM features f JOIN records r ON r.owner_kind = 2 AND "
                                  "r.owner_id = f.id AND r.table_name = 'ReferenceArcs' JOIN fields d ON d.record_id = r.id "
                                  "ORDER BY d.key";
    // Name, northernmost vertex and number of vertices. Point 2 is the top of this arc, so the
    // maximum north follows that point when it moves.
    const std::string strShape = "SELECT f.name, printf('%.1f', max(v.north)), count(*) FROM features f "
                                 "JOIN vertices v ON v.feature_id = f.id GROUP BY f.id";
    // Record and shape are taken before the point is moved; they are the state the ESC walk has to
    // leave untouched.
    const std::string strStored = Query(strRecord);
    ASSERT_NE(std::string::npos, strStored.find("_SecondPtY 2040.0\n")) << strStored;
    const std::string strArc = Query(strShape);
    // rfind with position 0 tests only the beginning of the text, so the number of vertices stays
    // open.
    ASSERT_EQ(0u, strArc.rfind("A2 2040.0 ", 0)) << strArc;
    // Moves the point directly in the file, between two runs of the host. The reference still
    // carries its own copy of the old coordinates, so point and record now differ.
    Query("UPDATE points SET north = 2030.0 WHERE name = '2'");

    std::vector<Tree> vecScreens = WalkKeys("DOWN\nENTER\nF3\nESC\nESC\nESC\n");
    ASSERT_FALSE(vecScreens.empty());
    const Tree& oEdit = HostJson::After(vecScreens, "F3");
    EXPECT_EQ("Edit reference arc", oEdit.get<std::string>("screen.dialog.title"));
    EXPECT_EQ("2", Value(oEdit, 9));
    // The edit was opened with the point already moved, so a host that stored on opening or
    // leaving would put 2030.0 in the record.
    EXPECT_EQ(strStored, Query(strRecord)) << "ESC leaves the record as it was";
    EXPECT_EQ(strArc, Query(strShape)) << "and the arc";
    EXPECT_EQ(0, vecScreens.back().get<long>("assertions"));

    vecScreens = WalkKeys("DOWN\nENTER\nF3\nTEXT A2B\nF1\nESC\nESC\n");
    ASSERT_FALSE(vecScreens.empty());
    const std::string strEdited = Query(strRecord);
    EXPECT_NE(std::string::npos, strEdited.find("_SecondPtY 2030.0\n")) << strEdited;
    // The new top is 2030.0, so the vertices were drawn again along with the record, and the
    // feature has its new name.
    EXPECT_EQ(0u, Query(strShape).rfind("A2B 2030.0 ", 0)) << Query(strShape) << "the arc through the point moved";
    EXPECT_EQ(0, vecScreens.back().get<long>("assertions"));
}
} // namespace
