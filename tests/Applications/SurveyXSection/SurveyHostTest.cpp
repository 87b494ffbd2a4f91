// The cross-section survey through the host, the demo's walk: the JSON screens (lines in
// order with their identifiers, keys by measuring state, the title), the picture of the
// map, and the job read straight with SQLite as other programs read the points.
#include "XsJobFixture.h"
#include "../../Platform/Host/HostJson.h"
#include "ODM/DbJobC.h"

#include <fstream>
#include <regex>

namespace
{
namespace fs = std::filesystem;
using HostJson::Tree;
using HostJson::After;

// The tests build the job in process, let the fieldhost program walk it, then judge that program
// by its output and the job it leaves. The order is fixed: WriteRoads and changes through m_poDb
// first, then m_poDb.reset(), then Walk.
class SurveyHostTest : public XsJobFixture
{
protected:
    // ROAD (EP with its attribute, the free code TOP after the point, EP) and ROAD2, the
    // template used last.
    void WriteRoads()
    {
        // The templates gather in the helper's collection in memory; they count for the host once
        // WriteTemplates has put them into the job.
        auto poHelper = Helper();
        for (const wchar_t* pszName : {L"ROAD", L"ROAD2"})
        {
            SXS::TemplateC oTemplate;
            oTemplate.m_strName = pszName;
            oTemplate.m_bShowAttribute = true;
            oTemplate.m_ucAttributeNum = 0;
            oTemplate.m_bAttributeSettingsSet = true;
            // The attribute is set on the first EP alone. The third element is a fresh EP without
            // one, which is why points 3 and 4 are later expected with a null attribute.
            SXS::TemplateElementC oEdge = Element(3, L"EP");
            oEdge.m_oAttributeValue = ODM::DbVariantC(ODM::VT_WText, L"asphalt", -1);
            // The loop takes each element by value, so it can be numbered without touching the
            // list it comes from.
            for (SXS::TemplateElementC oElement : {oEdge, Element(2, L"TOP", SXS::CRC_AfterMeas), Element(3, L"EP")})
            {
                // Numbers start at 1: the size is read before the push, so the three elements
                // become 1, 2 and 3.
                oElement.m_ucNumber = static_cast<unsigned char>(oTemplate.m_vecElements.size() + 1);
                oTemplate.m_vecElements.push_back(oElement);
            }
            poHelper->GetTemplateCollection()->m_vecTemplates.push_back(oTemplate);
        }
        poHelper->GetTemplateCollection()->SetTemplateNameLast(L"ROAD2");
        // A failed ASSERT here leaves WriteRoads but not the test that called it; that test runs
        // on, already marked as failed.
        ASSERT_EQ(SXS::Sxs_Ok, poHelper->WriteTemplates());
    }

    // Runs one walk as a process of its own and returns its screens. Out and err lie under fixed
    // names in m_strRoot, so a second walk overwrites what the first one printed; the screens
    // returned before stay valid.
    std::vector<Tree> Walk(const fs::path& oKeys = fs::path(FIELD_SOURCE_DIR) / "demo" / "xs-survey.keys",
                            const std::string& strSensor = "tps")
    {
        // The shell that runs the command also does the redirection: the JSON lines go to out, and
        // err is kept apart so that diagnostics do not end up among the lines to parse.
        const std::string strCommand = std::string(FIELD_BINARY_DIR) + "/bin/fieldhost --data " + m_strRoot +
                                       " --meas-job XsMeas --load ProfileShotTPS --start 12100 --sensor " + strSensor +
                                       " --screen json --keys " +
                                       oKeys.string() + " >" + m_strRoot + "/out 2>" + m_strRoot + "/err";
        // Only an expectation, so the output is read even after a failed run and the checks that
        // follow show how far the walk came.
        EXPECT_EQ(0, std::system(strCommand.c_str()));
        return HostJson::ReadLines(fs::path(m_strRoot) / "out");
    }

    // The screen after that command (the n-th of its kind).
    // The lines as "id=value", in their order.
    static std::vector<std::string> Lines(const Tree& oScreen)
    {
        std::vector<std::string> vecLines;
        for (const auto& oLine : HostJson::ChildOrEmpty(oScreen, "screen.lines"))
        {
            // A line with id 321 and value 0.000 becomes "321=0.000". A missing value leaves the
            // text after the sign empty, as in "47=" before a distance is measured.
            vecLines.push_back(std::to_string(oLine.second.get<long>("id", 0)) + "=" + oLine.second.get<std::string>("value", ""));
        }
        return vecLines;
    }
    // Joins the captions in key order with one blank between them. Keys without a caption are
    // skipped, so the result tells the order of the captions but not which key carries them.
    static std::string Keys(const Tree& oScreen)
    {
        std::string strKeys;
        for (const auto& oKey : HostJson::ChildOrEmpty(oScreen, "screen.keys"))
        {
            if (!oKey.second.get<std::string>("caption", "").empty())
            {
                strKeys += (strKeys.empty() ? "" : " ") + oKey.second.get<std::string>("caption");
            }
        }
        return strKeys;
    }

    // Null until a test opens the job; the test that opens it also closes it. Query needs it open.
    sqlite3* m_poSql = nullptr;
    // Returns the cells as text, so numbers and truth values are compared as "3" or "1", and SQL
    // NULL appears as "null".
    std::vector<std::vector<std::string>> Query(const char* pszSql) const
    {
        std::vector<std::vector<std::string>> vecRows;
        sqlite3_stmt* poStmt = nullptr;
        EXPECT_EQ(SQLITE_OK, sqlite3_prepare_v2(m_poSql, pszSql, -1, &poStmt, nullptr)) << pszSql;
        // A statement that could not be prepared leaves poStmt null; stepping it yields no row, so
        // the result is empty after the failure reported above.
        while (sqlite3_step(poStmt) == SQLITE_ROW)
        {
            std::vector<std::string> vecRow;
            for (int n = 0; n < sqlite3_column_count(poStmt); ++n)
            {
                // SQLite owns this text and may drop it at the next step or at finalize, hence the
                // copy into the row.
                const unsigned char* pszText = sqlite3_column_text(poStmt, n);
                vecRow.emplace_back(pszText == nullptr ? "null" : reinterpret_cast<const char*>(pszText));
            }
            vecRows.push_back(vecRow);
        }
        // An unfinalized statement would keep sqlite3_close from closing the connection.
        sqlite3_finalize(poStmt);
        return vecRows;
    }
};

TEST_F(SurveyHostTest, TheDemoWalkStoresACrossSectionAndTurnsIntoTheNext)
{
    WriteRoads();
    // The host is another process that works on XsMeas itself, so the fixture gives up its own
    // hold on the job before the walk.
    m_poDb.reset();
    const std::vector<Tree> vecScreens = Walk();
    ASSERT_FALSE(vecScreens.empty());
    EXPECT_EQ("Cross-section templates", vecScreens[0].get<std::string>("screen.dialog.title", ""));
    // Absence is what counts here: a message box would bring its number into the first screen.
    EXPECT_FALSE(vecScreens[0].get_optional<long>("screen.box.number")) << "no no-template message";

    const Tree& oSurvey = After(vecScreens, "F1", 1);
    EXPECT_EQ("Cross-section survey: XsMeas", oSurvey.get<std::string>("screen.dialog.title", ""));
    EXPECT_EQ((std::vector<std::string>{"1=1", "321=0.000", "2=ROAD", "3=1/3", "5=EP", "6=asphalt", "47="}),
              Lines(oSurvey));
    const Tree& oStarted = After(vecScreens, "F4", 1);
    EXPECT_EQ("ALL DIST REC STOP SENSOR CONF PREV NEXT INDIV QUIT", Keys(oStarted));
    // ALL, DIST, SENSOR, CONF and QUIT are gone while measuring and STOP moves to the front.
    EXPECT_EQ("STOP REC PREV NEXT INDIV", Keys(After(vecScreens, "F1", 2))) << "while the distance runs";

    const Tree& oSecond = After(vecScreens, "WAIT 1500", 1);
    EXPECT_EQ((std::vector<std::string>{"1=2", "321=1.800", "2=ROAD", "3=2/3", "4=TOP", "26=", "47="}),
              Lines(oSecond))
        << "the free code's lines, the attribute before the distance";
    const Tree& oTurned = After(vecScreens, "WAIT 1500", 3);
    EXPECT_EQ("3=3/3", Lines(oTurned)[3]) << "the second cross section starts at element 3";
    const Tree& oMeasured = After(vecScreens, "WAIT 1500", 4);
    EXPECT_EQ("47=10.000", Lines(oMeasured).back()) << "10 m from the point stored for element 3";
    // The second cross section runs backwards, from 3/3 to 2/3. Going back with SHIFT F3 therefore
    // raises the number to 3/3 again.
    EXPECT_EQ("3=2/3", Lines(After(vecScreens, "WAIT 1500", 5))[3]);
    EXPECT_EQ("3=3/3", Lines(After(vecScreens, "SHIFT F3"))[3]);
    const Tree& oPicture = After(vecScreens, "DUMP");
    EXPECT_FALSE(oPicture.get<std::string>("picture", "").empty());
    // The picture's name is relative to the data folder. If the screen names none, a file called
    // none is tried and the text stays empty, which the search below reports.
    const std::string strSvg = [this, &oPicture]() {
        std::ifstream oFile(fs::path(m_strRoot) / oPicture.get<std::string>("picture", "none"));
        return std::string(std::istreambuf_iterator<char>(oFile), std::istreambuf_iterator<char>());
    }();
    EXPECT_NE(std::string::npos, strSvg.find("prism")) << "the target on the map";
    // The picture follows the prism and keeps the cross sections surveyed in view: the points
    // of the first one, 10 m and more from the prism, are drawn and named.
    for (const char* pszPoint : {"1", "2", "3", "4"})
    {
        // The pattern skips the element's remaining attributes and wants the closing tag right
        // after the id, so "1" does not match a label such as "12".
        EXPECT_TRUE(std::regex_search(strSvg, std::regex(std::string("class=\"label\"[^>]*>") + pszPoint + "</text>")))
            << pszPoint << "\n" << strSvg;
    }
    // This is the exit value inside the last JSON line, not the status of the process, which Walk
    // expects to be 0.
    EXPECT_EQ(3, vecScreens.back().get<long>("exit", 0));
    // The default of -1 makes a missing count fail instead of passing as zero.
    EXPECT_EQ(0, vecScreens.back().get<long>("assertions", -1));

    // Read-only, so the check cannot alter the job. The queries below need the connection, hence
    // ASSERT.
    ASSERT_EQ(SQLITE_OK, sqlite3_open_v2((fs::path(m_strRoot) / "LocalMemory" / "XsMeas.tdb").c_str(), &m_poSql,
                                         SQLITE_OPEN_READONLY, nullptr));
    // Each point with its id, code, code type and attribute; the F2 distance stored none.
    EXPECT_EQ((std::vector<std::vector<std::string>>{{"1", "EP", "3", "asphalt"},
                                                     {"2", "", "0", "null"},
                                                     {"3", "EP", "3", "null"},
                                                     {"4", "EP", "3", "null"}}),
              Query("SELECT p.name, p.code, "
                    "(SELECT f.value FROM records r JOIN fields f ON f.record_id = r.id WHERE r.owner_kind = 1 AND "
                    "r.owner_id = p.id AND r.table_name = 'PointCoding' AND f.key = 'CodeType'), "
                    "(SELECT f.value FROM records r JOIN fields f ON f.record_id = r.id WHERE r.owner_kind = 1 AND "
                    "r.owner_id = p.id AND r.table_name = 'PointCoding' AND f.key = 'Attr00') "
                    "FROM points p WHERE p.point_class = 35 ORDER BY p.id"));
    // The free code 0.1 s after its point, with the point they belong to.
    EXPECT_EQ((std::vector<std::vector<std::string>>{{"TOP", "1", "2"}}),
              Query("SELECT r.code, abs(r.time_stamp - p.created - 0.1) < 1e-6, p.name FROM records r "
                    "JOIN fields f ON f.record_id = r.id AND f.key = 'Point' JOIN points p ON p.id = f.value "
                    "WHERE r.table_name = 'FreeCode' ORDER BY r.id"));
    // The four measurements belong to the one application record and match the four points: three
    // of the first cross section and one of the second.
    EXPECT_EQ((std::vector<std::vector<std::string>>{{"ApplProfileShotTPS", "12100", "0", "4"}}),
              Query("SELECT a.name, a.type, a.flags, (SELECT count(*) FROM records r JOIN fields f ON "
                    "f.record_id = r.id WHERE r.table_name = 'TpsMeasurement' AND f.key = 'JobRecord' AND "
                    "f.value = a.id) FROM applications a"));
    sqlite3_close(m_poSql);
}

TEST_F(SurveyHostTest, BackFromTheSensorsSurveyThePageOffersTheIdAfterThePointsItStored)
{
    // The templates and the coordinate system both go in while m_poDb is still held; the reset
    // below ends that.
    WriteRoads();
    // The receiver places the rover in the job's system, a local one around the station.
    m_poDb->GetJob().SetCoordSystem(ODM::DbJobC::CS_Named, StringC(L"Site"),
                                    "+proj=tmerc +lat_0=47.2 +lon_0=8.4 +k=1 +x_0=1000 +y_0=2000 +datum=WGS84 +units=m");
    m_poDb.reset();
    const fs::path oKeys = fs::path(FIELD_SOURCE_DIR) / "tests" / "Applications" / "SurveyXSection";
    const struct
    {
        // One row per sensor: the key script, then which occurrence of a command shows the
        // sensor's point stored and which the next point of the page.
        const char* pszSensor;
        const char* pszKeys;
        const char* pszSensorStore; // the command after which the sensor's survey has stored
        int nSensorStore;
        int nNextStore;
    } aCases[] = {{"tps", "xs-sensor.keys", "WAIT 1500", 2, 3}, {"gnss", "xs-sensor-gnss.keys", "F1", 5, 2}};
    // The id the coming walk starts with. Both walks write to the same job: the first uses 1, 2
    // and 3, so the second starts at 4, its sensor's survey stores 5 and the page then offers 6.
    std::string strFirst = "1";
    for (const auto& oCase : aCases)
    {
        const std::vector<Tree> vecScreens = Walk(oKeys / oCase.pszKeys, oCase.pszSensor);
        ASSERT_FALSE(vecScreens.empty()) << oCase.pszSensor;
        // Each walk stores three points after those of the walk before.
        const std::string strSensorId = std::to_string(std::stoi(strFirst) + 1);
        const std::string strNextId = std::to_string(std::stoi(strFirst) + 2);
        EXPECT_EQ("Point " + strSensorId + " stored.",
                  After(vecScreens, oCase.pszSensorStore, oCase.nSensorStore).get<std::string>("screen.info", ""))
            << oCase.pszSensor << ": the sensor's survey stored its point";
        // ESC leaves the sensor's survey, so this is the first screen of the page after a point
        // was stored behind its back.
        const Tree& oBack = After(vecScreens, "ESC");
        ASSERT_FALSE(Lines(oBack).empty()) << oCase.pszSensor;
        EXPECT_EQ("1=" + strNextId, Lines(oBack)[0]) << oCase.pszSensor << ": the id the sensor's survey took is not offered";
        const Tree& oStored = After(vecScreens, "WAIT 1500", oCase.nNextStore);
        EXPECT_EQ("Point " + strNextId + " stored.", oStored.get<std::string>("screen.info", "")) << oCase.pszSensor;
        EXPECT_EQ(0, vecScreens.back().get<long>("assertions", -1)) << oCase.pszSensor;
        // The step must equal the number of points a walk stores, or the ids expected of the next
        // case are off.
        strFirst = std::to_string(std::stoi(strFirst) + 3);
    }
}
} // namespace
