// The hidden point survey through the host: the demo's two walks with their JSON screens
// (titles by reflector, keys by state and page, the lines, the messages) and the job read
// straight with SQLite, as other programs read the points and their records; and the walks
// of a deviation measured again and of reflectors measured on one place.
#include "../../Platform/Host/HostJson.h"
#include "ThpJobFixture.h"


#include <cmath>
#include <fstream>
#include <regex>
#include <iterator>

namespace
{
namespace fs = std::filesystem;
using HostJson::Tree;
using HostJson::After;
constexpr double RAD_PER_GON = 3.14159265358979323846 / 200.0;

class HiddenPointHostTest : public ThpJobFixture
{
protected:
    void SetUp() override
    {
        ThpJobFixture::SetUp();
        // The host opens the job itself, with the demo's codes in it.
        m_poDb.reset();
        const std::string strImport = Host() + " --import-codes " + Source("demo/data/xs-codes.txt") +
                                      " --job HpMeas --device local --data " + m_strRoot + " >/dev/null";
        ASSERT_EQ(0, std::system(strImport.c_str()));
    }
    static std::string Host() { return std::string(FIELD_BINARY_DIR) + "/bin/fieldhost"; }
    static std::string Source(const char* pszPath) { return (fs::path(FIELD_SOURCE_DIR) / pszPath).string(); }

    std::vector<Tree> Walk(const std::string& strKeys, int nStatus = 0)
    {
        const std::string strCommand = Host() + " --data " + m_strRoot +
                                       " --meas-job HpMeas --load Occulpoint --start 10160 --screen json --keys " +
                                       strKeys + " >" + m_strRoot + "/out 2>" + m_strRoot + "/err";
        EXPECT_EQ(nStatus, WEXITSTATUS(std::system(strCommand.c_str())));
        return HostJson::ReadLines(fs::path(m_strRoot) / "out");
    }
    std::vector<Tree> WalkScript(const std::string& strScript)
    {
        const std::string strKeys = m_strRoot + "/walk.keys";
        std::ofstream(strKeys) << strScript;
        return Walk(strKeys);
    }
    static std::string Title(const Tree& oScreen) { return oScreen.get<std::string>("screen.dialog.title", ""); }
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
    static std::vector<std::string> Lines(const Tree& oScreen)
    {
        std::vector<std::string> vLines;
        for (const auto& oLine : HostJson::ChildOrEmpty(oScreen, "screen.lines"))
        {
            vLines.push_back(std::to_string(oLine.second.get<long>("id", 0)) + "=" + oLine.second.get<std::string>("value", ""));
        }
        return vLines;
    }
    static std::string Focus(const Tree& oScreen)
    {
        for (const auto& oLine : HostJson::ChildOrEmpty(oScreen, "screen.lines"))
        {
            if (oLine.second.get<bool>("focus", false))
            {
                return std::to_string(oLine.second.get<long>("id", 0));
            }
        }
        return "";
    }

    std::vector<std::vector<std::string>> Query(const std::string& strSql) const
    {
        sqlite3* poSql = nullptr;
        EXPECT_EQ(SQLITE_OK, sqlite3_open_v2((fs::path(m_strRoot) / "LocalMemory" / "HpMeas.tdb").c_str(), &poSql,
                                             SQLITE_OPEN_READONLY, nullptr));
        std::vector<std::vector<std::string>> vRows;
        sqlite3_stmt* poStmt = nullptr;
        EXPECT_EQ(SQLITE_OK, sqlite3_prepare_v2(poSql, strSql.c_str(), -1, &poStmt, nullptr)) << strSql;
        while (sqlite3_step(poStmt) == SQLITE_ROW)
        {
            std::vector<std::string> vRow;
            for (int n = 0; n < sqlite3_column_count(poStmt); ++n)
            {
                const unsigned char* pszText = sqlite3_column_text(poStmt, n);
                vRow.emplace_back(pszText == nullptr ? "null" : reinterpret_cast<const char*>(pszText));
            }
            vRows.push_back(vRow);
        }
        sqlite3_finalize(poStmt);
        sqlite3_close(poSql);
        return vRows;
    }
    // A field of the hidden point's record, as the job file holds it: value, kind, unit kind.
    std::vector<std::string> Field(const char* pszPoint, const char* pszKey) const
    {
        const auto vRows = Query(std::string("SELECT f.value, f.kind, f.unit FROM points p JOIN records r ON "
                                             "r.owner_kind = 1 AND r.owner_id = p.id AND r.table_name = "
                                             "'TPSTHPMeasResult' JOIN fields f ON f.record_id = r.id WHERE p.name = '") +
                                 pszPoint + "' AND f.key = '" + pszKey + "'");
        return vRows.empty() ? std::vector<std::string>() : vRows.front();
    }
    std::vector<std::string> PointNames() const
    {
        std::vector<std::string> vNames;
        for (const auto& vRow : Query("SELECT name FROM points ORDER BY id"))
        {
            vNames.push_back(vRow[0]);
        }
        return vNames;
    }
    std::vector<double> Position(const char* pszPoint) const
    {
        const auto vRows = Query(std::string("SELECT east, north, height FROM points WHERE name = '") + pszPoint + "'");
        return vRows.empty() ? std::vector<double>()
                             : std::vector<double>{std::stod(vRows[0][0]), std::stod(vRows[0][1]), std::stod(vRows[0][2])};
    }
};

TEST_F(HiddenPointHostTest, TheDemoWalksStoreHiddenPointsAtTheRodsTips)
{
    const std::vector<Tree> vFirst = Walk(Source("demo/hidden-point.keys"));
    ASSERT_FALSE(vFirst.empty());
    EXPECT_EQ(5305, vFirst[0].get<long>("screen.box.number", 0)) << "the rod's geometry is asked for first";
    EXPECT_EQ("6", Focus(After(vFirst, "start 10160 (result 1)"))) << "on the rod length";
    const Tree& oSurvey = After(vFirst, "F1", 1);
    EXPECT_EQ("Hidden point: reflector 1", Title(oSurvey));
    EXPECT_EQ("ALL DIST REC HELP CONF INDIV QUIT", Keys(oSurvey)) << "the running ids, INDIV the surveyor's own";
    EXPECT_EQ("Aim at reflector 1 and measure.", oSurvey.get<std::string>("screen.info", ""));
    EXPECT_EQ("STOP REC HELP", Keys(After(vFirst, "F1", 2))) << "while the distance runs";
    const Tree& oSecond = After(vFirst, "WAIT 1200", 1);
    EXPECT_EQ("Hidden point: reflector 2", Title(oSecond));
    EXPECT_EQ("ALL DIST REC HELP INDIV QUIT", Keys(oSecond)) << "the configuration only at reflector 1";
    const Tree& oResult = After(vFirst, "WAIT 1200", 2);
    EXPECT_EQ("Hidden point result", Title(oResult));
    EXPECT_EQ("STORE NEXT INDIV QUIT", Keys(oResult)) << "the running ids, INDIV the surveyor's own";
    const std::vector<std::string> vResult = Lines(oResult);
    ASSERT_EQ(8u, vResult.size());
    EXPECT_EQ("1=3", vResult[0]);
    EXPECT_EQ((std::vector<std::string>{"6=1020.000", "7=2010.000", "8=100.500"}),
              std::vector<std::string>(vResult.begin() + 5, vResult.end()))
        << "easting first, the tip of the rod";
    // A point's codes only: the job's line code KERB is no hidden point's.
    std::vector<std::string> vCodes;
    for (const auto& oEntry : After(vFirst, "RIGHT", 1).get_child("screen.lines").begin()->second.get_child("entries"))
    {
        vCodes.push_back(oEntry.second.get<std::string>("text"));
    }
    EXPECT_EQ((std::vector<std::string>{"<None>", "CL", "DITCH", "EP"}), vCodes);
    EXPECT_EQ("205=EP", Lines(After(vFirst, "SELECT 3"))[0]);
    EXPECT_EQ("STORE QUIT", Keys(After(vFirst, "DUMP"))) << "no NEXT on the map";
    const std::string strPicture = After(vFirst, "DUMP").get<std::string>("picture", "");
    ASSERT_FALSE(strPicture.empty());
    {
        // The reflectors and the hidden point each with a symbol of its own in the legend.
        std::ifstream oSvg(fs::path(m_strRoot) / strPicture);
        const std::string strSvg((std::istreambuf_iterator<char>(oSvg)), std::istreambuf_iterator<char>());
        EXPECT_NE(std::string::npos, strSvg.find(">measured point<"));
        EXPECT_NE(std::string::npos, strSvg.find(">computed point<"));
    }
    EXPECT_EQ(1, vFirst.back().get<long>("exit", 0));
    EXPECT_EQ(0, vFirst.back().get<long>("assertions", -1));

    // The hidden point with its code at the tip; the reflector points are gone.
    EXPECT_EQ((std::vector<std::string>{"S1", "3"}), PointNames());
    const std::vector<double> vTip = Position("3");
    ASSERT_EQ(3u, vTip.size());
    EXPECT_NEAR(1020.0, vTip[0], 1e-4);
    EXPECT_NEAR(2010.0, vTip[1], 1e-4);
    EXPECT_NEAR(100.5, vTip[2], 1e-4);
    EXPECT_EQ("EP", Query("SELECT code FROM points WHERE name = '3'")[0][0]);
    EXPECT_EQ((std::vector<std::string>{"1", "11", "0"}), Field("3", "_bHidePointFlag"));
    EXPECT_EQ((std::vector<std::string>{"2", "4", "0"}), Field("3", "_THPNoOfRefl"));
    EXPECT_EQ((std::vector<std::string>{"2.0", "8", "1"}), Field("3", "_THPRodLength"));
    EXPECT_EQ((std::vector<std::string>{"1.0", "8", "1"}), Field("3", "_THPDistR1R2"));
    EXPECT_EQ((std::vector<std::string>{"0.02", "8", "0"}), Field("3", "_THPMeasToler"));
    EXPECT_EQ((std::vector<std::string>{"1", "9", "0"}), Field("3", "_THPPtIdAux1"));
    EXPECT_EQ((std::vector<std::string>{"2", "9", "0"}), Field("3", "_THPPtIdAux2"));
    EXPECT_EQ((std::vector<std::string>{"3", "9", "0"}), Field("3", "_THPPtIdHdPt"));
    const std::vector<std::string> vAzimuth = Field("3", "_THPAzimuthR1R2");
    ASSERT_EQ(3u, vAzimuth.size());
    EXPECT_NEAR(250.0 * RAD_PER_GON, std::stod(vAzimuth[0]), 1e-9) << "down the rod that leans towards 50 gon";
    EXPECT_EQ("9", vAzimuth[2]);
    // Its measurement keeps the plan distance from the station beside the slope distance.
    const auto vMeas = Query("SELECT f.value FROM points p JOIN records r ON r.owner_kind = 1 AND r.owner_id = p.id "
                             "AND r.table_name = 'TpsMeasurement' JOIN fields f ON f.record_id = r.id WHERE "
                             "p.name = '3' AND f.key = 'HorizDist'");
    ASSERT_EQ(1u, vMeas.size());
    EXPECT_NEAR(std::hypot(20.0, 10.0), std::stod(vMeas[0][0]), 1e-6);

    const std::vector<Tree> vAgain = Walk(Source("demo/hidden-point-again.keys"), 0);
    ASSERT_FALSE(vAgain.empty());
    EXPECT_EQ("Hidden point: reflector 1", Title(vAgain[0])) << "the geometry is complete now";
    const Tree& oTurned = After(vAgain, "WAIT 1200", 2);
    EXPECT_EQ("Hidden point: reflector 3", Title(oTurned));
    // Turned by itself to where reflector 3 sits on the rod from the station.
    const double dTilt = 8.0 * RAD_PER_GON;
    const double dBearing = 150.0 * RAD_PER_GON;
    const double dE = 1030.0 + 1.5 * std::sin(dTilt) * std::sin(dBearing) - 1000.0;
    const double dN = 1990.0 + 1.5 * std::sin(dTilt) * std::cos(dBearing) - 2000.0;
    const double dH = 99.8 + 1.5 * std::cos(dTilt) - 101.6;
    EXPECT_NEAR(std::atan2(dE, dN) / RAD_PER_GON, oTurned.get<double>("screen.instrument.hz", 0.0), 1e-3);
    EXPECT_NEAR(std::atan2(std::hypot(dE, dN), dH) / RAD_PER_GON, oTurned.get<double>("screen.instrument.v", 0.0), 1e-3);
    const Tree& oIndividual = After(vAgain, "SHIFT F5");
    EXPECT_EQ("STORE NEXT RUN QUIT", Keys(oIndividual)) << "RUN goes back to the running ids";
    EXPECT_EQ("1=7", Lines(oIndividual)[0]) << "the surveyor's ids start where the running ones stand";
    const Tree& oNext = After(vAgain, "F5");
    EXPECT_EQ("Hidden point: reflector 1", Title(oNext)) << "the next hidden point";
    EXPECT_EQ("1=HP2", Lines(oNext)[0]) << "its reflectors go on from the surveyor's id";
    const Tree& oDeviation = After(vAgain, "(message box)");
    EXPECT_EQ(5301, oDeviation.get<long>("screen.box.number", 0));
    EXPECT_EQ(-1, vAgain.back().get<long>("exit", 0)) << "backed out of the survey at reflector 1";

    // The second hidden point at the second rod's tip; the third one left with back keeps nothing.
    const std::vector<std::string> vNames = PointNames();
    ASSERT_EQ(3u, vNames.size());
    EXPECT_EQ("HP1", vNames[2]);
    const std::vector<double> vSecond = Position(vNames[2].c_str());
    ASSERT_EQ(3u, vSecond.size());
    EXPECT_NEAR(1030.0, vSecond[0], 1e-4);
    EXPECT_NEAR(1990.0, vSecond[1], 1e-4);
    EXPECT_NEAR(99.8, vSecond[2], 1e-4);
    EXPECT_EQ((std::vector<std::string>{"3", "4", "0"}), Field(vNames[2].c_str(), "_THPNoOfRefl"));
    EXPECT_EQ((std::vector<std::string>{"0.5", "8", "1"}), Field(vNames[2].c_str(), "_THPDistR1R3"));
    EXPECT_EQ(2u, Query("SELECT id FROM applications WHERE name = 'ApplThp'").size())
        << "one application record a hidden point stored";
}

// F6 after a deviation deletes the point just stored for the reflector, not one of the id
// the survey moved on to; the reflector is measured again under a new id.
TEST_F(HiddenPointHostTest, MeasuringAReflectorAgainDeletesItsWrongPoint)
{
    const std::vector<Tree> vScreens = WalkScript(
        "ENTER\nTEXT 2\nDOWN\nTEXT 1\nF1\nSTATION S1 0 0 0 1.5 0\n"
        "ROD 20 10 0 100 5 2 1.05\nAIM R1\nF1\nWAIT 1200\nAIM R2\nF1\nWAIT 1200\nF6\n"
        "ROD 20 10 0 100 5 2 1\nAIM R2\nF1\nWAIT 1200\nSHIFT F6\n");
    ASSERT_FALSE(vScreens.empty());
    EXPECT_EQ(5301, After(vScreens, "(message box)", 2).get<long>("screen.box.number", 0));
    EXPECT_EQ("Hidden point: reflector 2", Title(After(vScreens, "WAIT 1200", 2))) << "measured again";
    EXPECT_EQ("Hidden point result", Title(After(vScreens, "WAIT 1200", 3)));
    EXPECT_EQ((std::vector<std::string>{"S1", "1", "3"}), PointNames()) << "R1 and the R2 measured again";
}

// A reflector height set on the instrument during the run (the pole's 1.6 m) is not
// measured with: the reflectors' centres give the rod's tip.
TEST_F(HiddenPointHostTest, AReflectorHeightSetDuringTheRunIsNotMeasuredWith)
{
    const std::vector<Tree> vScreens = WalkScript(
        "ENTER\nTEXT 2\nDOWN\nTEXT 1\nF1\nSTATION S1 0 0 0 1.5 0\nROD 20 10 0 100 5 2 1\n"
        "PRISM 30 30 0 1.6\nAIM R1\nF1\nWAIT 1200\nAIM R2\nF1\nWAIT 1200\nF1\n");
    ASSERT_FALSE(vScreens.empty());
    EXPECT_EQ("Hidden point result", Title(After(vScreens, "WAIT 1200", 2)));
    const std::vector<double> vTip = Position("3");
    ASSERT_EQ(3u, vTip.size());
    EXPECT_NEAR(20.0, vTip[0], 0.001);
    EXPECT_NEAR(10.0, vTip[1], 0.001);
    EXPECT_NEAR(0.0, vTip[2], 0.001) << "not 1.6 m too low";
}

// The surveyor's settings reach the screens: the result's angles with their decimals, the
// deviation box's lengths in the second form of the US survey foot, to three decimals.
TEST_F(HiddenPointHostTest, AnglesAndLengthsFollowTheDisplaySettings)
{
    const std::vector<Tree> vScreens = WalkScript(
        "SETTING DISTANCE 6\nSETTING ANGLEDECIMALS 2\nENTER\nTEXT 2\nDOWN\nTEXT 1\nF1\nSTATION S1 0 0 0 1.5 0\n"
        "ROD 20 10 0 100 5 2 1.05\nAIM R1\nF1\nWAIT 1200\nAIM R2\nF1\nWAIT 1200\nF4\nSHIFT F6\n");
    ASSERT_FALSE(vScreens.empty());
    EXPECT_EQ(6, After(vScreens, "SETTING DISTANCE 6").get<int>("screen.settings.distance", -1));
    const std::string strBox = After(vScreens, "(message box)", 2).get<std::string>("screen.box.text", "");
    EXPECT_NE(std::string::npos, strBox.find("Tolerance 0.066ft, distance R1-R2 off by 2.445ft.")) << strBox;
    const Tree& oResult = After(vScreens, "WAIT 1200", 2);
    ASSERT_EQ("Hidden point result", Title(oResult));
    const std::string strHz = Lines(oResult)[1];
    EXPECT_TRUE(std::regex_match(strHz, std::regex("2=[0-9]+\\.[0-9]{2}"))) << strHz;
}

// F3 records only a distance measured (F2), else says so (261); a store the job refuses
// shows its error box, stores nothing and the same F1 stores again, for a reflector and for
// the hidden point alike.
TEST_F(HiddenPointHostTest, DistancesRecordsAndRefusedStores)
{
    const std::vector<Tree> vScreens = WalkScript(
        "ENTER\nTEXT 2\nDOWN\nTEXT 1\nF1\nSTATION S1 0 0 0 1.5 0\nROD 20 10 0 100 5 2 1\nF3\nENTER\n"
        "AIM R1\nF2\nWAIT 1200\nF3\nWAIT 1200\nAIM R2\nFAIL STORE\nF1\nWAIT 1200\nENTER\nF1\nWAIT 1200\n"
        "FAIL STORE\nF1\nENTER\nF1\n");
    ASSERT_FALSE(vScreens.empty());
    EXPECT_EQ(261, After(vScreens, "(message box)", 2).get<long>("screen.box.number", 0));
    EXPECT_EQ("Hidden point: reflector 1", Title(After(vScreens, "WAIT 1200", 1))) << "a distance alone is no point";
    EXPECT_EQ("Hidden point: reflector 2", Title(After(vScreens, "F3", 2))) << "recorded";
    EXPECT_EQ(9997, After(vScreens, "(message box)", 3).get<long>("screen.box.number", 0));
    const Tree& oRefused = After(vScreens, "WAIT 1200", 3);
    EXPECT_EQ("Hidden point: reflector 2", Title(oRefused));
    EXPECT_EQ("", oRefused.get<std::string>("screen.info", "")) << "the error box has said why";
    EXPECT_EQ("Hidden point result", Title(After(vScreens, "WAIT 1200", 4)));
    EXPECT_EQ(9997, After(vScreens, "(message box)", 4).get<long>("screen.box.number", 0));
    EXPECT_EQ(1, vScreens.back().get<long>("exit", 0));
    EXPECT_EQ((std::vector<std::string>{"S1", "3"}), PointNames()) << "one hidden point, the reflectors deleted";
    EXPECT_EQ(1u, Query("SELECT id FROM records WHERE table_name = 'TPSTHPMeasResult'").size());
}

// Three reflectors whose distances fit the rod but not one line: message 5306; F6 deletes
// the three reflector points and the survey starts again at reflector 1.
TEST_F(HiddenPointHostTest, ThreeReflectorsOffOneLineAreMeasuredAgain)
{
    const std::vector<Tree> vScreens = WalkScript(
        "ENTER\nUP\nSELECT 1\nDOWN\nDOWN\nTEXT 2\nDOWN\nTEXT 1\nDOWN\nTEXT 0.5\nF1\nSTATION S1 0 0 0 1.5 0\n"
        "ROD 20 10 0 100 5 2 1 0.5\nROD 20.015 10 0 100 5 2 1\nAIM R1\nF1\nWAIT 1200\nAIM R2\nF1\nWAIT 1200\n"
        "AIM R3\nF1\nWAIT 1200\nF6\nSHIFT F6\n");
    ASSERT_FALSE(vScreens.empty());
    EXPECT_EQ(5306, After(vScreens, "(message box)", 2).get<long>("screen.box.number", 0));
    EXPECT_EQ("Hidden point: reflector 1", Title(After(vScreens, "WAIT 1200", 3)));
    EXPECT_EQ((std::vector<std::string>{"S1"}), PointNames());
}

// Quick codes: kinds 2 and 3 measure the reflector, kind 4 hands the code to the set-up.
TEST_F(HiddenPointHostTest, QuickCodesMeasureOrHandTheCodeOn)
{
    const std::vector<Tree> vScreens = WalkScript(
        "ENTER\nTEXT 2\nDOWN\nTEXT 1\nF1\nSTATION S1 0 0 0 1.5 0\nROD 20 10 0 100 5 2 1\nAIM R1\n"
        "QUICKCODE EP 2\nWAIT 1200\nAIM R2\nQUICKCODE EP 3\nWAIT 1200\nESC\nQUICKCODE S9 4\nSHIFT F6\n");
    ASSERT_FALSE(vScreens.empty());
    EXPECT_EQ("Hidden point: reflector 2", Title(After(vScreens, "WAIT 1200", 1)));
    EXPECT_EQ("Hidden point result", Title(After(vScreens, "WAIT 1200", 2)));
    std::ifstream oLog(fs::path(m_strRoot) / "fieldhost.log");
    const std::string strLog((std::istreambuf_iterator<char>(oLog)), std::istreambuf_iterator<char>());
    EXPECT_NE(std::string::npos, strLog.find("command 38: station S9"));
}

// The display mask the configuration names is the survey's second page (F3 offered on the
// configuration while one is chosen); without one the map follows the survey page.
TEST_F(HiddenPointHostTest, TheDisplayMaskPageFollowsTheConfiguration)
{
    const std::vector<Tree> vScreens = WalkScript("ENTER\nTEXT 2\nDOWN\nTEXT 1\nUP\nUP\nUP\nUP\nUP\nSELECT 1\nF1\n"
                                                   "RIGHT\nSHIFT F2\nSELECT 0\nF1\nRIGHT\nSHIFT F6\n");
    ASSERT_FALSE(vScreens.empty());
    const auto Tabs = [](const Tree& oScreen) {
        std::string strTabs;
        for (const auto& oTab : HostJson::ChildOrEmpty(oScreen, "screen.tabs"))
        {
            strTabs += (oTab.second.get<bool>("active", false) ? "[" : "") + oTab.second.get<std::string>("title", "") +
                       (oTab.second.get<bool>("active", false) ? "] " : " ");
        }
        return strTabs;
    };
    EXPECT_EQ("CONT EDIT ABOUT QUIT", Keys(After(vScreens, "SELECT 1")));
    EXPECT_EQ("[Survey] Mask 1 Map ", Tabs(After(vScreens, "F1", 1)));
    EXPECT_EQ("Survey [Mask 1] Map ", Tabs(After(vScreens, "RIGHT", 1)));
    EXPECT_EQ("CONT ABOUT QUIT", Keys(After(vScreens, "SELECT 0")));
    EXPECT_EQ("[Survey] Map ", Tabs(After(vScreens, "F1", 2)));
    EXPECT_EQ("Survey [Map] ", Tabs(After(vScreens, "RIGHT", 2)));
    EXPECT_EQ("ALL DIST REC HELP CONF QUIT", Keys(After(vScreens, "RIGHT", 2))) << "no laser on the map";
}

// The version page from the configuration and back, by F1 and by back; SHIFT F6 quits.
TEST_F(HiddenPointHostTest, TheVersionPageOpensFromTheConfiguration)
{
    const std::vector<Tree> vScreens = WalkScript("ENTER\nSHIFT F5\nF1\nSHIFT F5\nESC\nSHIFT F6\n");
    ASSERT_FALSE(vScreens.empty());
    EXPECT_EQ("About", Title(After(vScreens, "SHIFT F5", 1)));
    EXPECT_EQ("CONT QUIT", Keys(After(vScreens, "SHIFT F5", 1)));
    EXPECT_EQ("Hidden point", Title(After(vScreens, "F1")));
    EXPECT_EQ("Hidden point", Title(After(vScreens, "ESC")));
    EXPECT_EQ(1, vScreens.back().get<long>("exit", 0)) << "a controller's quit ends the application with 1";
}

// Backing out of the configuration at the start ends the application with -1.
TEST_F(HiddenPointHostTest, BackOutOfTheConfigurationEndsWithMinusOne)
{
    const std::vector<Tree> vScreens = WalkScript("ENTER\nESC\n");
    ASSERT_FALSE(vScreens.empty());
    EXPECT_EQ(-1, vScreens.back().get<long>("exit", 0));
    EXPECT_EQ(0, vScreens.back().get<long>("assertions", -1));
}

// Reflector 2 measured where reflector 1 was: accepted, no hidden point can be computed;
// the result says so, F1 stores nothing and back measures reflector 2 again.
TEST_F(HiddenPointHostTest, ReflectorsOnOnePlaceStoreNoHiddenPoint)
{
    const std::vector<Tree> vScreens = WalkScript(
        "ENTER\nTEXT 2\nDOWN\nTEXT 1\nF1\nSTATION S1 0 0 0 1.5 0\nROD 20 10 0 100 5 2 1\n"
        "AIM R1\nF1\nWAIT 1200\nF1\nWAIT 1200\nF4\nF1\nF5\nESC\nSHIFT F5\nSHIFT F6\n");
    ASSERT_FALSE(vScreens.empty());
    EXPECT_EQ(5301, After(vScreens, "(message box)", 2).get<long>("screen.box.number", 0)) << "accepted with F4";
    const Tree& oResult = After(vScreens, "WAIT 1200", 2);
    EXPECT_EQ("Hidden point result", Title(oResult));
    EXPECT_EQ("The reflectors lie on one place: the rod has no direction and no hidden point is computed.",
              oResult.get<std::string>("screen.info", ""));
    const std::vector<std::string> vLines = Lines(oResult);
    ASSERT_EQ(8u, vLines.size());
    EXPECT_EQ("6=-----", vLines[5]) << "no coordinates";
    EXPECT_EQ("Hidden point result", Title(After(vScreens, "F1", 4))) << "F1 stores nothing";
    EXPECT_EQ("Hidden point result", Title(After(vScreens, "F5")));
    EXPECT_EQ("Hidden point: reflector 2", Title(After(vScreens, "ESC")));
    const Tree& oOwnIds = After(vScreens, "SHIFT F5");
    EXPECT_EQ("ALL DIST REC HELP RUN QUIT", Keys(oOwnIds)) << "the surveyor's own ids, RUN the running ones";
    EXPECT_FALSE(oOwnIds.get<bool>("screen.instrument.laser", false)) << "the key is no laser switch";
    EXPECT_EQ((std::vector<std::string>{"S1", "1"}), PointNames()) << "reflector 2's point went with the back key";
}

// Back deletes the reflector measured last; a deletion the job refuses says why and keeps the
// surveyor where he was, the point still in the job, and back again then deletes it.
TEST_F(HiddenPointHostTest, BackDeletesTheReflectorMeasuredLastOrStaysWhenTheJobRefuses)
{
    const std::vector<Tree> vScreens = WalkScript(
        "ENTER\nTEXT 2\nDOWN\nTEXT 1\nF1\nSTATION S1 0 0 0 1.5 0\nROD 20 10 0 100 5 2 1\nAIM R1\nF1\nWAIT 1200\n"
        "FAIL DELETE\nESC\nF6\nESC\nSHIFT F6\n");
    ASSERT_FALSE(vScreens.empty());
    EXPECT_EQ(7777, After(vScreens, "(message box)", 2).get<long>("screen.box.number", 0));
    EXPECT_EQ("Hidden point: reflector 2", Title(After(vScreens, "ESC", 1))) << "the survey stays at reflector 2";
    EXPECT_EQ("Hidden point: reflector 1", Title(After(vScreens, "ESC", 2)));
    EXPECT_EQ(1, vScreens.back().get<long>("exit", 0));
    EXPECT_EQ((std::vector<std::string>{"S1"}), PointNames());
}

TEST_F(HiddenPointHostTest, BackAtReflector3MakesReflector2CurrentAgain)
{
    const std::vector<Tree> vThree = WalkScript(
        "ENTER\nUP\nSELECT 1\nDOWN\nDOWN\nTEXT 2\nDOWN\nTEXT 1\nDOWN\nTEXT 0.5\nF1\nSTATION S1 0 0 0 1.5 0\n"
        "ROD 20 10 0 100 5 2 1 0.5\nAIM R1\nF1\nWAIT 1200\nAIM R2\nF1\nWAIT 1200\nESC\nSHIFT F6\n");
    ASSERT_FALSE(vThree.empty());
    EXPECT_EQ("Hidden point: reflector 3", Title(After(vThree, "WAIT 1200", 2)));
    const Tree& oBack = After(vThree, "ESC");
    EXPECT_EQ("Hidden point: reflector 2", Title(oBack));
    EXPECT_EQ("1=2", Lines(oBack)[0]) << "reflector 2 measured again under its id";
    EXPECT_EQ((std::vector<std::string>{"S1", "1"}), PointNames());
}

// With the point averaging on, a hidden point stored under the id of one stored before is
// averaged with it: the information line says so and, beyond the limit, the averaged point's
// view opens; the result ends only once it is closed. SHIFT F2 shows the view of the id on
// the page, or says why it cannot. The second result proposes a free id, not a reflector's.
TEST_F(HiddenPointHostTest, AHiddenPointStoredAgainIsAveragedWithThePointEditor)
{
    const std::string strRod = "AIM R1\nF1\nWAIT 1200\nAIM R2\nF1\nWAIT 1200\n";
    const std::vector<Tree> vScreens = WalkScript(
        "ENTER\nTEXT 2\nDOWN\nTEXT 1\nF1\nSTATION S1 1000 2000 100 1.6 0\nROD 1020 2010 100.5 50 5 2 1\n" + strRod +
        "AVERAGING 0 0.01\nTEXT HP\nSHIFT F2\nF5\nROD 1020.03 2010 100.5 50 5 2 1\n" + strRod +
        "TEXT HP\nF1\nESC\n");
    ASSERT_FALSE(vScreens.empty());
    const Tree& oFirst = After(vScreens, "AVERAGING 0 0.01");
    EXPECT_EQ("STORE NEXT Mean INDIV QUIT", Keys(oFirst));
    EXPECT_EQ("0 measurements of the point. Averaging needs two.",
              After(vScreens, "SHIFT F2").get<std::string>("screen.info", ""));
    const Tree& oSecond = After(vScreens, "WAIT 1200", 4);
    EXPECT_EQ("Hidden point result", Title(oSecond));
    EXPECT_EQ("1=HP3", Lines(oSecond)[0]) << "not HP2, the reflector just stored";
    const Tree& oView = After(vScreens, "F1", 6);
    EXPECT_EQ("Edit point", Title(oView)) << "the two lie 0.03 m apart, beyond the limit";
    EXPECT_EQ("Averaging starts.", oView.get<std::string>("screen.info", ""));
    EXPECT_EQ(1, vScreens.back().get<long>("exit", 0)) << "the view closed, the result ends as F1 asked";
    EXPECT_EQ(2u, Query("SELECT id FROM points WHERE name = 'HP'").size()) << "the two measurements averaged";
}
} // namespace


namespace
{
// With the EDM averaging its distances, each reflector's measurement shows the distance
// averaging over the survey, counting its distances, until F2 finishes it: the reflector is
// stored then, and the hidden point follows from both as with single distances.
TEST_F(HiddenPointHostTest, AReflectorsDistancesAreAveragedUntilFinished)
{
    const std::string strReflector = "F1\nWAIT 2200\nF2\n";
    const std::vector<Tree> vScreens =
        WalkScript("ENTER\nTEXT 2\nDOWN\nTEXT 1\nF1\nSTATION S1 1000 2000 100 1.6 0\nROD 1020 2010 100.5 50 5 2 1\n"
                   "EDM PRISM AVERAGING\nAIM R1\n" + strReflector + "AIM R2\n" + strReflector + "SHIFT F6\n");
    ASSERT_FALSE(vScreens.empty());
    const Tree& oAveraging = After(vScreens, "WAIT 2200");
    EXPECT_EQ("Distance averaging", Title(oAveraging));
    EXPECT_EQ(0u, oAveraging.get<std::string>("screen.message", "").find("3: 22.5273 m")) << "three distances so far";
    EXPECT_TRUE(After(vScreens, "WAIT 2200").get<bool>("taken"));
    EXPECT_EQ("Hidden point: reflector 2", Title(After(vScreens, "F2"))) << "reflector 1 stored once finished";
    EXPECT_EQ("Hidden point result", Title(After(vScreens, "F2", 2)));
    EXPECT_EQ(1, vScreens.back().get<long>("exit", 0));
    EXPECT_EQ(0, vScreens.back().get<long>("assertions", -1));
    EXPECT_EQ((std::vector<std::string>{"S1", "1", "2"}), PointNames());
}
} // namespace
