// The sets survey through the host on a job of three points handed over as targets: the
// JSON screens of a walk with a failing prism search (title, survey page, keys, messages),
// the job's points afterwards, and a walk in timer mode whose waits the timer ends.
#include "../../Platform/Host/HostJson.h"

#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbPointS.h"
#include "ODM/DbStorageC.h"

#include <boost/property_tree/ptree.hpp>

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <unistd.h>

namespace
{
namespace fs = std::filesystem;
using boost::property_tree::ptree;

class SetsHostTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_oRoot = fs::temp_directory_path() /
                  ("sets-host-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_oRoot);
        fs::create_directories(m_oRoot);
        std::ofstream(m_oRoot / "points.txt") << "A,100,0,0\nB,0,100,1\nC,-80,-60,-1\n";
        ASSERT_EQ(0, std::system((Host() + " --import-points " + (m_oRoot / "points.txt").string() +
                                  " --job Sets --data " + m_oRoot.string() + " >/dev/null")
                                     .c_str()));
    }
    void TearDown() override { fs::remove_all(m_oRoot); }
    static std::string Host() { return std::string(FIELD_BINARY_DIR) + "/bin/fieldhost"; }

    std::vector<ptree> Walk(const char* pszKeys)
    {
        const fs::path oKeys = fs::path(FIELD_SOURCE_DIR) / "tests" / "Applications" / "AngleRounds" / pszKeys;
        const std::string strCommand = Host() + " --data " + m_oRoot.string() +
                                       " --meas-job Sets --load SetsProbe --start 99090 --screen json --keys " +
                                       oKeys.string() + " >" + (m_oRoot / "out").string() + " 2>" +
                                       (m_oRoot / "err").string();
        EXPECT_EQ(0, std::system(strCommand.c_str()));
        return HostJson::ReadLines(m_oRoot / "out");
    }
    // The job's points by id.
    std::map<std::string, int> Points() const
    {
        ODM::DbStorageC::SetDataRoot(m_oRoot.string());
        ODM::DbConnectionC oConnection;
        oConnection.Open(ODM::DEV_LocalMemory);
        ODM::DbDatabaseC oJob(&oConnection);
        oJob.OpenJob(StringC(L"Sets"));
        std::map<std::string, int> mPoints;
        for (const ODM::DbPointS& oPoint : oJob.LoadPoints(ODM::DbPointFilterS()))
        {
            ++mPoints[oPoint.m_strId.ToUtf8()];
        }
        oJob.Close();
        oConnection.Close();
        return mPoints;
    }
    std::string Log() const
    {
        std::ifstream oIn(m_oRoot / "fieldhost.log");
        std::stringstream oText;
        oText << oIn.rdbuf();
        return oText.str();
    }
    static std::string Keys(const ptree& oScreen)
    {
        std::string strKeys;
        const auto oKeys = oScreen.get_child_optional("screen.keys");
        for (const auto& oKey : oKeys ? *oKeys : ptree())
        {
            strKeys += (strKeys.empty() ? "" : " ") +
                       (oKey.second.get<bool>("enabled") ? oKey.second.get<std::string>("caption") : std::string("-"));
        }
        return strKeys;
    }
    static long Box(const ptree& oScreen) { return oScreen.get<long>("screen.box.number", 0); }
    static std::string Title(const ptree& oScreen) { return oScreen.get<std::string>("screen.dialog.title", ""); }

    fs::path m_oRoot;
};

TEST_F(SetsHostTest, TwoSetsAreMeasuredAndAThriceFailedSightIsRecordedAsNotMeasured)
{
    const std::vector<ptree> vScreens = Walk("sets-survey.keys");
    ASSERT_FALSE(vScreens.empty());
    const ptree& oStart = vScreens[HostJson::Find(vScreens, "F1")];
    EXPECT_EQ("Set 1/2  Target 1/3", Title(oStart));
    EXPECT_EQ("Sets", HostJson::ActiveTab(oStart));
    EXPECT_EQ("A", HostJson::LineOf(oStart, 1).get<std::string>("value"));
    EXPECT_EQ("ALL DIST REC SKIP PAUSE - HELP - - - END -", Keys(oStart));
    // Three searches fail, each message left longer than its time-out.
    int nFailures = 0;
    bool bMeasuring = false;
    bool bDifferences = false;
    bool bDistance = false;
    for (const ptree& oScreen : vScreens)
    {
        nFailures += Box(oScreen) == 256 && oScreen.get<std::string>("command") == "ENTER" ? 1 : 0;
        bMeasuring |= Keys(oScreen) == "STOP - REC - - - HELP - - - - -";
        const auto oLines = HostJson::ActiveTab(oScreen) == "Sets" ? oScreen.get_child_optional("screen.lines")
                                                                    : boost::optional<const ptree&>();
        // The differences to the prediction show once a target was sighted in face 1.
        bDistance |= oLines && Title(oScreen).rfind("Set ", 0) == 0 &&
                     !HostJson::LineOf(oScreen, 323).get<std::string>("value").empty();
        bDifferences |= oLines && Title(oScreen).rfind("Set ", 0) == 0 &&
                        !HostJson::LineOf(oScreen, 6).get<std::string>("value").empty();
    }
    EXPECT_EQ(0, nFailures) << "every message answered after it closed itself";
    EXPECT_TRUE(bMeasuring);
    EXPECT_TRUE(bDifferences);
    EXPECT_TRUE(bDistance) << "the measured slope distance on the survey page";
    // The map of set 1: a direction with its arrow to each target's point, the targets'
    // points on layer 7, the picture with the station.
    const ptree& oMap = vScreens[HostJson::Find(vScreens, "DUMP")];
    EXPECT_EQ("Map", HostJson::ActiveTab(oMap));
    int nDirections = 0;
    std::string strTargetPoints;
    for (const auto& oDrawn : oMap.get_child("screen.map.primitives"))
    {
        const long lLayer = oDrawn.second.get<long>("layer");
        nDirections += lLayer == 4 && oDrawn.second.get<bool>("arrow", false) ? 1 : 0;
        strTargetPoints += lLayer == 7 ? oDrawn.second.get<std::string>("label") : "";
    }
    EXPECT_EQ(3, nDirections);
    EXPECT_EQ("ABC", strTargetPoints);
    std::ifstream oPicture(m_oRoot / oMap.get<std::string>("picture"));
    std::stringstream oSvg;
    oSvg << oPicture.rdbuf();
    EXPECT_NE(std::string::npos, oSvg.str().find("class=\"arrow\""));
    EXPECT_NE(std::string::npos, oSvg.str().find("data-name=\"station\""));
    const ptree& oEnd = vScreens[HostJson::Find(vScreens, "DUMP", HostJson::Find(vScreens, "DUMP") + 1)];
    EXPECT_EQ("Sets survey ended with 1.", oEnd.get<std::string>("screen.message"));
    EXPECT_EQ("1", HostJson::ValueLabelled(oEnd, "Complete sets"));
    EXPECT_EQ(0, oEnd.get<int>("screen.assertions"));
    // A's face 1 of set 1 is missing, every other face measurement is a point of its target.
    EXPECT_EQ((std::map<std::string, int>{{"A", 4}, {"B", 5}, {"C", 5}, {"ST", 1}}), Points());
    EXPECT_NE(std::string::npos, Log().find("SoaMeasErrorHandlerC::HandleMeasError( 8, 0 )"));
}

TEST_F(SetsHostTest, InTimerModeEachSetWaitsUntilTheTimerEndsTheWait)
{
    const std::vector<ptree> vScreens = Walk("sets-timer.keys");
    ASSERT_FALSE(vScreens.empty());
    std::vector<size_t> vnWaits;
    for (size_t n = 0; n < vScreens.size(); ++n)
    {
        if (Box(vScreens[n]) == 5928 && (vnWaits.empty() || vnWaits.back() + 1 != n))
        {
            vnWaits.push_back(n);
        }
    }
    ASSERT_EQ(2u, vnWaits.size()) << "one wait before each set";
    EXPECT_EQ("Waiting for the start of the next set.", vScreens[vnWaits[0]].get<std::string>("screen.box.text"));
    const ptree& oEnd = vScreens[HostJson::Find(vScreens, "DUMP")];
    EXPECT_EQ("2", HostJson::ValueLabelled(oEnd, "Complete sets"));
    EXPECT_EQ(0, oEnd.get<int>("screen.assertions"));
    const std::string strLog = Log();
    EXPECT_NE(std::string::npos, strLog.find("Waiting for measure next set 0:00:30 [h:min:sec]"));
    EXPECT_NE(std::string::npos, strLog.find("Let's go, start measure!"));
    EXPECT_EQ((std::map<std::string, int>{{"A", 5}, {"B", 5}, {"C", 5}, {"ST", 1}}), Points());
}

TEST_F(SetsHostTest, APointTheJobRefusesShowsTheErrorAndItsTargetIsMeasuredAgainAndAQuickCodeRunsItsCommand)
{
    const std::vector<ptree> vScreens = Walk("sets-pointstore.keys");
    ASSERT_FALSE(vScreens.empty());
    int nErrorBoxes = 0;
    for (const ptree& oScreen : vScreens)
    {
        nErrorBoxes += Box(oScreen) == 9997 && oScreen.get<std::string>("command") == "(message box)" ? 1 : 0;
    }
    EXPECT_EQ(1, nErrorBoxes);
    const ptree& oEnd = vScreens[HostJson::Find(vScreens, "DUMP")];
    EXPECT_EQ("1", HostJson::ValueLabelled(oEnd, "Complete sets"));
    EXPECT_EQ(0, oEnd.get<int>("screen.assertions"));
    // Both faces of every target, A's first face measured again.
    EXPECT_EQ((std::map<std::string, int>{{"A", 3}, {"B", 3}, {"C", 3}, {"ST", 1}}), Points());
    EXPECT_TRUE(vScreens[HostJson::Find(vScreens, "QUICKCODE TOP 4")].get<bool>("taken"));
    EXPECT_NE(std::string::npos, Log().find("command 38: station TOP"));
}
} // namespace
