// The sets survey through the host on a job of three points handed over as targets: the
// JSON screens of a walk with a failing prism search (title, survey page, keys, messages),
// the job's points afterwards, and a walk in timer mode whose waits the timer ends.
#include "../../Platform/Host/HostJson.h"

#include "ABL/PointStoreC.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbPointS.h"
#include "ODM/DbStorageC.h"
#include "ODM/DbVariantC.h"
#include "SOA_DbPointAccessorC.h"
#include "SOA_PointListCatalogue.h"


#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <unistd.h>

namespace
{
namespace fs = std::filesystem;
using HostJson::Tree;

// Tests the built host program from outside. SetUp imports three points into a job under a
// directory of the test's own, Walk runs the host on a file of scripted keys and returns one JSON
// tree per output line, and the tests then look at those screens, the host's log and the job
// itself, which is opened in the test's process once the host has ended.
class SetsHostTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The process id and the test's name keep tests that run side by side out of each other's
        // data. remove_all clears what an interrupted run with the same name may have left.
        m_oRoot = fs::temp_directory_path() /
                  ("sets-host-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_oRoot);
        fs::create_directories(m_oRoot);
        // The temporary stream is closed at the end of the statement, so the file is complete
        // before the host reads it.
        std::ofstream(m_oRoot / "points.txt") << "A,100,0,0\nB,0,100,1\nC,-80,-60,-1\n";
        ASSERT_EQ(0, std::system((Host() + " --import-points " + (m_oRoot / "points.txt").string() +
                                  " --job Sets --data " + m_oRoot.string() + " >/dev/null")
                                     .c_str()));
    }
    void TearDown() override { fs::remove_all(m_oRoot); }
    static std::string Host() { return std::string(FIELD_BINARY_DIR) + "/bin/fieldhost"; }

    // The log takes the debug lines: the measuring error handler and the timer between sets
    // say there what they did.
    std::vector<Tree> Walk(const char* pszKeys)
    {
        const fs::path oKeys = fs::path(FIELD_SOURCE_DIR) / "tests" / "Applications" / "AngleRounds" / pszKeys;
        // Every walk of a test uses the same data directory, so a second one finds the job and the
        // settings the first one stored. The files "out" and "err" are written anew by each walk.
        const std::string strCommand = Host() + " --data " + m_oRoot.string() +
                                       " --meas-job Sets --load SetsProbe --start 99090 --log-level debug" +
                                       " --screen json --keys " +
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
            // Several points can share an id: the imported one and one more for each face
            // measurement stored. A target measured in two complete sets therefore counts 1 + 2 x
            // 2 = 5.
            ++mPoints[oPoint.m_strId.ToUtf8()];
        }
        oJob.Close();
        oConnection.Close();
        return mPoints;
    }
    std::string Log() const
    {
        // If there is no log file the text is simply empty, and a search in it fails the test.
        std::ifstream oIn(m_oRoot / "fieldhost.log");
        std::stringstream oText;
        oText << oIn.rdbuf();
        return oText.str();
    }
    // Gives the key row as one string, with "-" for a disabled key, so that a comparison covers
    // the captions, their places and their state at once. A screen without keys gives an empty
    // string.
    static std::string Keys(const Tree& oScreen)
    {
        std::string strKeys;
        const auto oKeys = oScreen.get_child_optional("screen.keys");
        for (const auto& oKey : oKeys ? *oKeys : Tree())
        {
            strKeys += (strKeys.empty() ? "" : " ") +
                       (oKey.second.get<bool>("enabled") ? oKey.second.get<std::string>("caption") : std::string("-"));
        }
        return strKeys;
    }
    // 0 means that the screen shows no message box.
    static long Box(const Tree& oScreen) { return oScreen.get<long>("screen.box.number", 0); }
    static std::string Title(const Tree& oScreen) { return oScreen.get<std::string>("screen.dialog.title", ""); }

    fs::path m_oRoot;
};

// Expected points: B and C have the imported point and two faces in each of two sets, so 5. A
// lacks the face whose search failed three times, so 4. That gap also leaves only one of the two
// sets complete.
TEST_F(SetsHostTest, TwoSetsAreMeasuredAndAThriceFailedSightIsRecordedAsNotMeasured)
{
    const std::vector<Tree> vScreens = Walk("sets-survey.keys");
    ASSERT_FALSE(vScreens.empty());
    const Tree& oStart = vScreens[HostJson::Find(vScreens, "F1")];
    EXPECT_EQ("Set 1/2  Target 1/3", Title(oStart));
    EXPECT_EQ("Sets", HostJson::ActiveTab(oStart));
    EXPECT_EQ("A", HostJson::LineOf(oStart, 1).get<std::string>("value"));
    EXPECT_EQ("ALL DIST REC SKIP PAUSE - HELP - - - END -", Keys(oStart));
    // Three searches fail, each message left longer than its time-out.
    int nFailures = 0;
    bool bMeasuring = false;
    bool bDifferences = false;
    bool bDistance = false;
    for (const Tree& oScreen : vScreens)
    {
        // Counts the failure messages still open when ENTER came. None may be, because each has to
        // close itself by its time-out before the key.
        nFailures += Box(oScreen) == 256 && oScreen.get<std::string>("command") == "ENTER" ? 1 : 0;
        bMeasuring |= Keys(oScreen) == "STOP - REC - - - HELP - - - - -";
        const auto oLines = HostJson::ActiveTab(oScreen) == "Sets" ? oScreen.get_child_optional("screen.lines")
                                                                    : std::optional<Tree>();
        // The differences to the prediction show once a target was sighted in face 1.
        bDistance |= oLines && Title(oScreen).rfind("Set ", 0) == 0 &&
                     !HostJson::LineOf(oScreen, 323).get<std::string>("value").empty();
        // The flags gather over the whole walk, since the values appear only on some screens. Line
        // numbers have their meaning only on the "Sets" tab, and rfind with position 0 tests that
        // the title begins with "Set ".
        bDifferences |= oLines && Title(oScreen).rfind("Set ", 0) == 0 &&
                        !HostJson::LineOf(oScreen, 6).get<std::string>("value").empty();
    }
    EXPECT_EQ(0, nFailures) << "every message answered after it closed itself";
    EXPECT_TRUE(bMeasuring);
    EXPECT_TRUE(bDifferences);
    EXPECT_TRUE(bDistance) << "the measured slope distance on the survey page";
    // The map of set 1: a direction with its arrow to each target's point, the targets'
    // points on layer 7, the picture with the station.
    const Tree& oMap = vScreens[HostJson::Find(vScreens, "DUMP")];
    EXPECT_EQ("Map", HostJson::ActiveTab(oMap));
    int nDirections = 0;
    std::string strTargetPoints;
    for (const auto& oDrawn : oMap.get_child("screen.map.primitives"))
    {
        const long lLayer = oDrawn.second.get<long>("layer");
        // Only lines with an arrow are counted on layer 4. The labels of layer 7 are joined in
        // drawing order, so "ABC" checks the order of the targets too.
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
    // The search for the second DUMP starts one screen after the first, as it would otherwise find
    // the first again.
    const Tree& oEnd = vScreens[HostJson::Find(vScreens, "DUMP", HostJson::Find(vScreens, "DUMP") + 1)];
    EXPECT_EQ("Sets survey ended with 1.", oEnd.get<std::string>("screen.message"));
    EXPECT_EQ("1", HostJson::ValueLabelled(oEnd, "Complete sets"));
    EXPECT_EQ(0, oEnd.get<int>("screen.assertions"));
    // A's face 1 of set 1 is missing, every other face measurement is a point of its target.
    EXPECT_EQ((std::map<std::string, int>{{"A", 4}, {"B", 5}, {"C", 5}, {"ST", 1}}), Points());
    EXPECT_NE(std::string::npos, Log().find("SoaMeasErrorHandlerC::HandleMeasError( 8, 0 )"));
}

TEST_F(SetsHostTest, AnInstrumentWithoutDistanceKeysOrPrismSearchMeasuresTheSetsAsAimed)
{
    const std::vector<Tree> vScreens = Walk("sets-capability.keys");
    ASSERT_FALSE(vScreens.empty());
    EXPECT_TRUE(vScreens[HostJson::Find(vScreens, "CAPABILITY 2 OFF")].get<bool>("taken"));
    // Compared with the full key row, only the first key, ALL, is gone; DIST and REC remain. One
    // set in two faces then gives each target 1 + 2 = 3 points.
    EXPECT_EQ("- DIST REC SKIP PAUSE - HELP - - - END -", Keys(vScreens[HostJson::Find(vScreens, "F1")]));
    const Tree& oEnd = vScreens[HostJson::Find(vScreens, "DUMP")];
    EXPECT_EQ("1", HostJson::ValueLabelled(oEnd, "Complete sets"));
    EXPECT_EQ(0, oEnd.get<int>("screen.assertions"));
    EXPECT_EQ((std::map<std::string, int>{{"A", 3}, {"B", 3}, {"C", 3}, {"ST", 1}}), Points());
}

TEST_F(SetsHostTest, APointTheJobRefusesShowsTheErrorAndItsTargetIsMeasuredAgainAndAQuickCodeRunsItsCommand)
{
    const std::vector<Tree> vScreens = Walk("sets-pointstore.keys");
    ASSERT_FALSE(vScreens.empty());
    int nErrorBoxes = 0;
    for (const Tree& oScreen : vScreens)
    {
        // Only screens whose command is the box itself are counted, so a box still showing on a
        // later screen is not taken for a second one.
        nErrorBoxes += Box(oScreen) == 9997 && oScreen.get<std::string>("command") == "(message box)" ? 1 : 0;
    }
    EXPECT_EQ(1, nErrorBoxes);
    const Tree& oEnd = vScreens[HostJson::Find(vScreens, "DUMP")];
    EXPECT_EQ("1", HostJson::ValueLabelled(oEnd, "Complete sets"));
    EXPECT_EQ(0, oEnd.get<int>("screen.assertions"));
    // Both faces of every target, A's first face measured again.
    EXPECT_EQ((std::map<std::string, int>{{"A", 3}, {"B", 3}, {"C", 3}, {"ST", 1}}), Points());
    EXPECT_TRUE(vScreens[HostJson::Find(vScreens, "QUICKCODE TOP 4")].get<bool>("taken"));
    EXPECT_NE(std::string::npos, Log().find("command 38: station TOP"));
}

// The job after a walk: its readings as the reference script takes them, its result
// records by kind, the points linked to the measuring and the entries of its groups.
class SetsResultsJob
{
public:
    // The data root has to be set before the connection opens, and the job needs the open
    // connection before OpenJob. The object must be made after the walk, when the host no longer
    // works on the job.
    explicit SetsResultsJob(const fs::path& oRoot)
    {
        ODM::DbStorageC::SetDataRoot(oRoot.string());
        m_oConnection.Open(ODM::DEV_LocalMemory);
        m_oJob.Attach(&m_oConnection);
        m_oJob.OpenJob(StringC(L"Sets"));
    }
    // Closes in the reverse order, the job before the connection it was attached to.
    ~SetsResultsJob()
    {
        m_oJob.Close();
        m_oConnection.Close();
    }
    // Each target's measured points in the order taken, two faces a set.
    std::string Readings(const char* pszSets, bool bReference)
    {
        std::ostringstream oOut;
        // 17 significant digits bring a double through text and back unchanged, which the narrow
        // tolerances of the comparisons depend on.
        oOut.precision(17);
        oOut << "station 0 0 0 1.5 0\nseries 0 3 3\n";
        for (int i = 0; i < 3; ++i)
        {
            oOut << "target " << i + 1 << " 1 1\n";
        }
        oOut << pszSets;
        std::map<std::string, int> mSeen;
        for (const ODM::DbPointS& oPoint : m_oJob.LoadPoints(ODM::DbPointFilterS()))
        {
            const std::string strId = oPoint.m_strId.ToUtf8();
            // The script knows targets by number. Points with other ids, such as the station's,
            // get 0 and are left out.
            const int nTarget = strId == "A" ? 1 : strId == "B" ? 2 : strId == "C" ? 3 : 0;
            if (nTarget == 0)
            {
                continue;
            }
            if (oPoint.m_nPointClass != ABL::PointStoreC::CLASS_Measured)
            {
                oOut << "point " << nTarget << " " << oPoint.m_dEast << " " << oPoint.m_dNorth << " " << oPoint.m_dHeight
                     << "\n";
                continue;
            }
            // The point is looked up by its unique id, because its name is shared by all the
            // measurements of the target.
            const auto oRecord = ABL::PointStoreC::GetFirstRecord(m_oJob, m_oJob.FindPointByUniqueId(oPoint.m_ulUniqueId));
            // Counts the target's measurements in pairs: the first and second belong to set 1, the
            // third and fourth to set 2, the fifth and sixth to set 3. This holds only if both
            // faces of every set were stored and the points load in the order taken.
            const int nSet = mSeen[strId]++ / 2 + 1;
            oOut << "obs " << nTarget << " " << nSet << " " << oRecord->GetFace() << " " << oRecord->m_dHz << " "
                 << oRecord->m_dV << " " << (oRecord->HasDistance() ? oRecord->m_dSlopeDistance : -1.0) << "\n";
        }
        if (bReference)
        {
            oOut << "reference 2\n";
        }
        return oOut.str();
    }
    // The records of every result kind of the measuring, by table and result type, and how
    // many of them are flagged.
    std::map<std::string, std::pair<size_t, size_t>> Records()
    {
        std::map<std::string, std::pair<size_t, size_t>> mCounts;
        // The last application found is taken as the measuring to look at, so the walk must have
        // stored at least one.
        const std::vector<ODM::DbObjectC> vApplSets = m_oJob.FindApplications(10090);
        for (const ODM::DbGenericResultC& oRecord : m_oJob.ListRecords(vApplSets.back(), nullptr))
        {
            const std::string strType = oRecord.GetResultType();
            // Keyed as "table/type", or by the table alone if the record has no result type. The
            // pair holds the number of records first and then how many of them have a state other
            // than 0.
            std::pair<size_t, size_t>& oCount = mCounts[oRecord.GetTableName() + (strType.empty() ? "" : "/" + strType)];
            ++oCount.first;
            oCount.second += oRecord.GetRecordState() != 0 ? 1 : 0;
        }
        return mCounts;
    }
    // The ids of the points the measuring's record links to, each link's point once.
    std::vector<std::string> LinkedPoints(std::set<unsigned long>& setUniqueIds)
    {
        std::vector<std::string> vIds;
        const std::vector<ODM::DbObjectC> vApplSets = m_oJob.FindApplications(10090);
        for (const ODM::DbGenericResultC& oLink : m_oJob.ListLinks(vApplSets.back(), "ApplSetsPoint"))
        {
            ODM::DbPointS oPoint;
            m_oJob.LoadPoint(oLink.GetPointRef(), oPoint);
            // The returned list repeats an id for each link, while the set takes a unique id once.
            // Six names with six unique ids thus show that no two links share a point.
            setUniqueIds.insert(oPoint.m_ulUniqueId);
            vIds.push_back(oPoint.m_strId.ToUtf8());
        }
        return vIds;
    }
    // The entries of the group of that name.
    std::vector<ODM::DbGenericResultC> Entries(const wchar_t* pszName)
    {
        ODM::DbObjectC oGroup;
        EXPECT_TRUE(SOA::FindPointList(&m_oJob, StringC(pszName), oGroup));
        return m_oJob.ListLinks(oGroup, "SetList");
    }
    // Of every result of that table of the measuring: its targets and its sets used.
    std::vector<std::pair<double, double>> ActiveCounts(const char* pszTable)
    {
        std::vector<std::pair<double, double>> vCounts;
        const std::vector<ODM::DbObjectC> vApplSets = m_oJob.FindApplications(10090);
        for (const ODM::DbGenericResultC& oRecord : m_oJob.ListRecords(vApplSets.back(), pszTable, nullptr))
        {
            ODM::DbVariantC oPoints;
            ODM::DbVariantC oSets;
            // A field the record lacks becomes -1, which cannot be mistaken for a count.
            vCounts.emplace_back(oRecord.GetField("_ActivePoints", oPoints) ? oPoints.GetDouble() : -1.0,
                                 oRecord.GetField("_ActiveSets", oSets) ? oSets.GetDouble() : -1.0);
        }
        return vCounts;
    }
    ODM::DbDatabaseC& Job() { return m_oJob; }
    ODM::DbPointS Point(const wchar_t* pszId) const
    {
        ODM::DbPointS oPoint;
        m_oJob.LoadPoint(m_oJob.FindPoint(StringC(pszId)), oPoint);
        return oPoint;
    }

private:
    // Declared before the job so that it is destroyed after it, as members go in reverse order.
    ODM::DbConnectionC m_oConnection;
    ODM::DbDatabaseC m_oJob;
};

// What the reference script makes of readings: "kind index" to its values.
std::map<std::string, std::vector<double>> Reference(const fs::path& oRoot, const std::string& strReadings)
{
    const fs::path oFile = oRoot / "readings.txt";
    // Written through a temporary stream, so the file is closed before the script starts.
    std::ofstream(oFile) << strReadings;
    const std::string strCommand = "/usr/bin/python3 " + (fs::path(ANGLEROUNDS_FIXTURE_DIR) / "make_sets_reference.py").string() +
                                   " --readings " + oFile.string();
    std::map<std::string, std::vector<double>> mValues;
    FILE* poPipe = ::popen(strCommand.c_str(), "r");
    char acLine[512];
    // If the script cannot be started or prints nothing, the map stays empty. Callers therefore
    // check for one expected key before they use at().
    while (poPipe != nullptr && std::fgets(acLine, sizeof acLine, poPipe) != nullptr)
    {
        std::istringstream oLine(acLine);
        std::string strWord, strKind, strIndex;
        // The first word of a line is read only to step over it; the second and third form the
        // key, such as "sd_hz 0". The numbers that follow are collected until the line ends.
        oLine >> strWord >> strKind >> strIndex;
        double dValue = 0.0;
        while (oLine >> dValue)
        {
            mValues[strKind + " " + strIndex].push_back(dValue);
        }
    }
    if (poPipe != nullptr)
    {
        ::pclose(poPipe);
    }
    return mValues;
}

// The raw value is used because the displayed text is rounded and could not be compared to 1e-12.
// -1.0 stands for a line without one.
double Raw(const Tree& oScreen, long lLine) { return HostJson::LineOf(oScreen, lLine).get<double>("raw", -1.0); }

TEST_F(SetsHostTest, TheResultsOfTheSetsAreViewedSwitchedStoredAndTurnedIntoPoints)
{
    const std::vector<Tree> vScreens = Walk("sets-results.keys");
    ASSERT_FALSE(vScreens.empty());
    // The measured summary: every target in every set.
    const Tree& oSummary = vScreens[HostJson::Find(vScreens, "WAIT 90000")];
    EXPECT_EQ("Measured sets", Title(oSummary));
    std::string strRows;
    const Tree oTable = HostJson::LineOf(oSummary, 0);
    for (const auto& oRow : oTable.get_child("rows"))
    {
        for (const auto& oCell : oRow.second.get_child("cells"))
        {
            strRows += oCell.second.get_value<std::string>() + " ";
        }
    }
    EXPECT_EQ("A 3/3 3/3 3/3 B 3/3 3/3 3/3 C 3/3 3/3 3/3 ", strRows);
    // The nested search skips earlier presses of F1: it looks for the first one from the summary
    // on. The same pattern is used below wherever a key occurs more than once in the walk.
    const Tree& oSelection = vScreens[HostJson::Find(vScreens, "F1", HostJson::Find(vScreens, "WAIT 90000"))];
    EXPECT_EQ("3 sets measured.", HostJson::LineOf(oSelection, 100).get<std::string>("value"));

    SetsResultsJob oJob(m_oRoot);
    const auto mAll = Reference(m_oRoot, oJob.Readings("set 1 1 1\nset 2 1 1\nset 3 1 1\n", false));
    // The same readings computed again with "set 2 0 1", which leaves out set 2's angles but keeps
    // its distances. This matches the records below, where 3 residuals of each angle kind are
    // flagged and none of the distances.
    const auto mWithout2 = Reference(m_oRoot, oJob.Readings("set 1 1 1\nset 2 0 1\nset 3 1 1\n", true));
    ASSERT_EQ(1u, mAll.count("sd_hz 0")) << "the reference script ran";
    const Tree& oAngles = vScreens[HostJson::Find(vScreens, "F1", HostJson::Find(vScreens, "SELECT 2"))];
    EXPECT_EQ("Angles", HostJson::ActiveTab(oAngles));
    EXPECT_NEAR(mAll.at("sd_hz 0")[0], Raw(oAngles, 4), 1e-12);
    EXPECT_NEAR(mAll.at("sd_hz_mean 0")[0], Raw(oAngles, 5), 1e-12);
    EXPECT_NEAR(mAll.at("sd_v 0")[0], Raw(oAngles, 7), 1e-12);
    EXPECT_NEAR(mAll.at("sd_v_mean 0")[0], Raw(oAngles, 8), 1e-12);
    const Tree& oDistances = vScreens[HostJson::Find(vScreens, "RIGHT")];
    EXPECT_EQ("Distances", HostJson::ActiveTab(oDistances));
    EXPECT_NEAR(mAll.at("sd_d 0")[0], Raw(oDistances, 4), 1e-9);
    EXPECT_NEAR(mAll.at("sd_d_mean 0")[0], Raw(oDistances, 5), 1e-9);
    // Set 2 switched off in the sets' table; back on the page the deviations without it.
    const Tree& oSwitched = vScreens[HostJson::Find(vScreens, "F4")];
    EXPECT_EQ("Angle results by set", Title(oSwitched));
    const Tree& oTargets = vScreens[HostJson::Find(vScreens, "F3", HostJson::Find(vScreens, "F4"))];
    EXPECT_EQ("Set 1", Title(oTargets));
    // Two presses of F1 after F4 lead back from the tables to the results page, so the search is
    // repeated from one screen after the first hit.
    size_t nAngles2 = HostJson::Find(vScreens, "F1", HostJson::Find(vScreens, "F4"));
    nAngles2 = HostJson::Find(vScreens, "F1", nAngles2 + 1);
    const Tree& oAngles2 = vScreens[nAngles2];
    EXPECT_EQ("Angles", HostJson::ActiveTab(oAngles2));
    EXPECT_EQ("2", HostJson::LineOf(oAngles2, 2).get<std::string>("value")) << "sets used";
    EXPECT_NEAR(mWithout2.at("sd_hz 0")[0], Raw(oAngles2, 4), 1e-12);
    EXPECT_NEAR(mWithout2.at("sd_v_mean 0")[0], Raw(oAngles2, 8), 1e-12);
    // The points page and the end of the computation.
    const size_t nPoints = HostJson::Find(vScreens, "RIGHT", HostJson::Find(vScreens, "TEXT N"));
    EXPECT_EQ("Points", HostJson::ActiveTab(vScreens[nPoints]));
    // C's acceptance switched off and on again.
    for (const auto& [nOffset, pszAccept] : {std::pair{2, "No"}, {3, "Yes"}})
    {
        // The offsets count screens from the points page: two on, C's acceptance is off, three on
        // it is back. C is the last row and acceptance its last cell. A key added to the walk
        // there would shift both.
        const Tree oRows = HostJson::LineOf(vScreens[nPoints + nOffset], 0).get_child("rows");
        ASSERT_EQ(3u, oRows.size());
        EXPECT_EQ(pszAccept, std::prev(oRows.back().second.get_child("cells").end())->second.get_value<std::string>());
    }
    const bool bTold = std::any_of(vScreens.begin(), vScreens.end(), [](const Tree& oScreen) {
        return oScreen.get<std::string>("screen.info", "") == "3 points computed and stored.";
    });
    EXPECT_TRUE(bTold);
    EXPECT_EQ(0, vScreens.back().get<int>("screen.assertions", 0));

    // The job: the records of every kind, those of set 2's angles flagged, and the points
    // where the reference computes them from the means with the orientation corrected.
    const std::map<std::string, std::pair<size_t, size_t>> mRecords = oJob.Records();
    // The counts follow from 3 targets and 3 sets: 9 residuals of each kind, 3 means, one overall
    // result. Switching off set 2 flags one angle residual per target, so 3 of 9. The 18 linked
    // points are 3 targets x 3 sets x 2 faces.
    const std::map<std::string, std::pair<size_t, size_t>> mExpected = {
        {"SetsHzResult/HzSetResult", {1, 0}},       {"SetsHzAverage/HzSetMean", {3, 0}},
        {"SetsHzResidual/HzSetResidl", {9, 3}},     {"SetsVResult/VSetResult", {1, 0}},
        {"SetsVAverage/VSetMean", {3, 0}},          {"SetsVResidual/VSetResidl", {9, 3}},
        {"SetsDistResult/DistSetResult", {1, 0}},   {"SetsDistAverage/DistSetMean", {3, 0}},
        {"SetsDistResidual/DistSetResidl", {9, 0}}, {"SetsComputePnts/ComputePnt", {3, 3}},
        {"ApplSetsPoint", {18, 0}},                 {"ApplSetsStation", {1, 0}}};
    EXPECT_EQ(mExpected, mRecords);
    ASSERT_EQ(1u, mWithout2.count("correction 0"));
    for (const auto& [pszId, nTarget] : {std::pair{L"NA", 1}, {L"NB", 2}, {L"NC", 3}})
    {
        const ODM::DbPointS oPoint = oJob.Point(pszId);
        // The computed points NA, NB and NC are compared with positions 1 to 3 of the reference
        // without set 2, since that set was off when they were computed.
        const std::vector<double>& vPlace = mWithout2.at("position " + std::to_string(nTarget));
        EXPECT_NEAR(vPlace[0], oPoint.m_dEast, 1e-6) << nTarget;
        EXPECT_NEAR(vPlace[1], oPoint.m_dNorth, 1e-6) << nTarget;
        EXPECT_NEAR(vPlace[2], oPoint.m_dHeight, 1e-6) << nTarget;
    }
}
// In face 1 only each target has a result of its own: each tells, as the result of a set
// does, from how many targets and sets it was computed.
TEST_F(SetsHostTest, InFaceOneEachTargetsResultTellsTheTargetsAndSetsUsed)
{
    const std::vector<Tree> vScreens = Walk("sets-face-one-results.keys");
    ASSERT_FALSE(vScreens.empty());
    EXPECT_TRUE(std::any_of(vScreens.begin(), vScreens.end(), [](const Tree& oScreen) {
        return oScreen.get<std::string>("screen.info", "") == "Results stored.";
    }));
    // A last screen without the count gives -1 and fails the test, so a missing value cannot pass
    // for zero assertions.
    EXPECT_EQ(0, vScreens.back().get<int>("assertions", -1));
    SetsResultsJob oJob(m_oRoot);
    for (const char* pszTable : {"SetsHzResult", "SetsVResult", "SetsDistResult"})
    {
        // Expects three records in each table, one per target, and each of them has to give 3
        // targets and 3 sets.
        EXPECT_EQ((std::vector<std::pair<double, double>>(3, {3.0, 3.0})), oJob.ActiveCounts(pszTable)) << pszTable;
    }
}

TEST_F(SetsHostTest, AGroupIsStoredChosenFromTheCatalogueMeasuredAndKeepsTheTargetsSettings)
{
    const std::vector<Tree> vScreens = Walk("sets-groups.keys");
    ASSERT_FALSE(vScreens.empty());
    const size_t nStored = HostJson::Find(vScreens, "F3");
    EXPECT_EQ("Group North stored with 3 points.", vScreens[nStored].get<std::string>("screen.message"));
    // The second F3 tries to store under the same name and is refused, so "North" appears only
    // once in the catalogue read below.
    EXPECT_EQ("A group of that name is stored already.",
              vScreens[HostJson::Find(vScreens, "F3", nStored + 1)].get<std::string>("screen.message"));
    const Tree& oCatalogue = vScreens[HostJson::Find(vScreens, "F4")];
    EXPECT_EQ("Point groups", Title(oCatalogue));
    EXPECT_EQ("CONT - - DEL - - - - - - - -", Keys(oCatalogue));
    std::string strRows;
    const Tree oTable = HostJson::LineOf(oCatalogue, 0);
    for (const auto& oRow : oTable.get_child("rows"))
    {
        for (const auto& oCell : oRow.second.get_child("cells"))
        {
            strRows += oCell.second.get_value<std::string>() + " ";
        }
    }
    EXPECT_EQ("North 3 South 3 ", strRows);
    const Tree& oChosen = vScreens[HostJson::Find(vScreens, "F1", HostJson::Find(vScreens, "F4"))];
    EXPECT_EQ("Group South handed over: 3 targets.", oChosen.get<std::string>("screen.message"));
    const Tree& oEnd = vScreens[HostJson::Find(vScreens, "DUMP")];
    EXPECT_EQ("1", HostJson::ValueLabelled(oEnd, "Complete sets"));
    EXPECT_EQ(0, oEnd.get<int>("screen.assertions"));

    SetsResultsJob oJob(m_oRoot);
    std::set<unsigned long> setUniqueIds;
    std::vector<std::string> vLinked = oJob.LinkedPoints(setUniqueIds);
    // Sorted because only the number of links per target matters here, not the order in which they
    // were made.
    std::sort(vLinked.begin(), vLinked.end());
    EXPECT_EQ((std::vector<std::string>{"A", "A", "B", "B", "C", "C"}), vLinked) << "one point per face measurement";
    EXPECT_EQ(6u, setUniqueIds.size()) << "each observation on a point of its own";
    // The targets' settings went back into the chosen group's entries, in the group's order.
    std::string strEntries;
    for (const ODM::DbGenericResultC& oEntry : oJob.Entries(L"South"))
    {
        SOA::DbPointAccessorC oRecord(&oJob.Job());
        oRecord.Attach(oEntry);
        ODM::DbPointS oPoint;
        oJob.Job().LoadPoint(oEntry.GetPointRef(), oPoint);
        // The entry must hold settings that came from the measuring: target height, distance meter
        // kind and measuring mode, and the aiming checked next.
        EXPECT_TRUE(oRecord.HasTargetHeight() && oRecord.HasEDMKind() && oRecord.HasMeasureMode());
        EXPECT_EQ(1, oRecord.GetTargetAimingMod()) << "measured with target aiming";
        strEntries += oPoint.m_strId.ToUtf8();
    }
    // Not sorted, unlike the links above: the entries must still be in the group's own order after
    // the settings were written back.
    EXPECT_EQ("ABC", strEntries);
}

TEST_F(SetsHostTest, InTimerModeEachSetWaitsUntilTheTimerEndsTheWait)
{
    const std::vector<Tree> vScreens = Walk("sets-timer.keys");
    ASSERT_FALSE(vScreens.empty());
    std::vector<size_t> vnWaits;
    for (size_t n = 0; n < vScreens.size(); ++n)
    {
        // A box that is still there on the following screen is the same wait: if it shows on
        // screens n and n + 1, only n is noted.
        if (Box(vScreens[n]) == 5928 && (vnWaits.empty() || vnWaits.back() + 1 != n))
        {
            vnWaits.push_back(n);
        }
    }
    ASSERT_EQ(2u, vnWaits.size()) << "one wait before each set";
    EXPECT_EQ("Waiting for the start of the next set.", vScreens[vnWaits[0]].get<std::string>("screen.box.text"));
    const Tree& oEnd = vScreens[HostJson::Find(vScreens, "DUMP")];
    EXPECT_EQ("2", HostJson::ValueLabelled(oEnd, "Complete sets"));
    EXPECT_EQ(0, oEnd.get<int>("screen.assertions"));
    const std::string strLog = Log();
    EXPECT_NE(std::string::npos, strLog.find("Waiting for measure next set 0:00:30 [h:min:sec]"));
    EXPECT_NE(std::string::npos, strLog.find("Let's go, start measure!"));
    EXPECT_EQ((std::map<std::string, int>{{"A", 5}, {"B", 5}, {"C", 5}, {"ST", 1}}), Points());
    // The standard deviations on the start page are those of the readings the points keep.
    SetsResultsJob oJob(m_oRoot);
    // The reference is computed from the stored points, so the agreement below shows that the job
    // keeps the readings the page was computed from.
    const auto mReference = Reference(m_oRoot, oJob.Readings("set 1 1 1\nset 2 1 1\n", false));
    ASSERT_EQ(1u, mReference.count("sd_hz 0")) << "the reference script ran";
    // Rules out a comparison of two zeros, which would agree without proving anything.
    EXPECT_GT(mReference.at("sd_hz 0")[0], 0.0);
    EXPECT_NEAR(mReference.at("sd_hz 0")[0], Raw(oEnd, 11), 1e-12);
    EXPECT_NEAR(mReference.at("sd_v 0")[0], Raw(oEnd, 12), 1e-12);
}

TEST_F(SetsHostTest, AStoredGroupIsMeasuredInASeriesByNumberWithTheStoredConfigurationAndTwoMoreSets)
{
    const std::vector<Tree> vScreens = Walk("sets-series.keys");
    ASSERT_FALSE(vScreens.empty());
    const Tree& oInput = vScreens[HostJson::Find(vScreens, "F5")];
    EXPECT_EQ("Number of sets", Title(oInput));
    EXPECT_EQ("1", HostJson::LineOf(oInput, 1).get<std::string>("value")) << "one set proposed";
    EXPECT_EQ("3", HostJson::LineOf(oInput, 2).get<std::string>("value")) << "the group's points";
    EXPECT_EQ("CONT - - - - - - CONF - - - -", Keys(oInput));
    const size_t nFirstRun = HostJson::Find(vScreens, "F1", HostJson::Find(vScreens, "TEXT 2"));
    EXPECT_EQ("Set 1/2  Target 1/3", Title(vScreens[nFirstRun]));
    const size_t nSummary = HostJson::Find(vScreens, "WAIT 60000", nFirstRun);
    EXPECT_EQ("Measured sets", Title(vScreens[nSummary]));
    // From here on screens are addressed by their distance from the summary. The offsets follow
    // the steps of the key file, so a key added there has to be matched here.
    const Tree& oChoice = vScreens[nSummary + 2];
    EXPECT_EQ("2 sets measured.", HostJson::LineOf(oChoice, 100).get<std::string>("value"));
    // Back on the input from "measure more sets": nothing proposed, the method fixed.
    const Tree& oAgain = vScreens[nSummary + 3];
    EXPECT_EQ("Number of sets", Title(oAgain));
    EXPECT_EQ("0", HostJson::LineOf(oAgain, 1).get<std::string>("value"));
    // The two further sets continue the numbering: 2 done and 2 more give "Set 3/4". At the end
    // each target has its imported point and 4 sets x 2 faces, 9 points in all.
    EXPECT_EQ("Set 3/4  Target 1/3", Title(vScreens[nSummary + 5]));
    const Tree& oEnd = vScreens[HostJson::Find(vScreens, "DUMP")];
    EXPECT_EQ("Measured sets", Title(oEnd));
    std::string strRows;
    const Tree oTable = HostJson::LineOf(oEnd, 0);
    for (const auto& oRow : oTable.get_child("rows"))
    {
        // Only the first two cells of a row are read, the target and its count, so the columns
        // after them do not matter to this test.
        strRows += oRow.second.get_child("cells").begin()->second.get_value<std::string>() + " " +
                   std::next(oRow.second.get_child("cells").begin())->second.get_value<std::string>() + " ";
    }
    EXPECT_EQ("A 4/4 B 4/4 C 4/4 ", strRows);
    const Tree& oBack = vScreens[HostJson::Find(vScreens, "DUMP", HostJson::Find(vScreens, "DUMP") + 1)];
    EXPECT_EQ("Series ended with 2.", oBack.get<std::string>("screen.message"));
    EXPECT_EQ("4", HostJson::ValueLabelled(oBack, "Complete sets"));
    EXPECT_EQ(0, oBack.get<int>("screen.assertions"));
    EXPECT_EQ((std::map<std::string, int>{{"A", 9}, {"B", 9}, {"C", 9}, {"ST", 1}}), Points());
    // SHIFT F2: the configuration's tolerances, widened and stored with F1, are those of the
    // next run.
    EXPECT_EQ("Parameters", HostJson::ActiveTab(vScreens[HostJson::Find(vScreens, "SHIFT F2")]));
    const Tree& oConfig = vScreens[HostJson::Find(vScreens, "RIGHT", HostJson::Find(vScreens, "SHIFT F2"))];
    EXPECT_EQ("Tolerances", HostJson::ActiveTab(oConfig));
    EXPECT_EQ("0.0050", HostJson::LineOf(oConfig, 2).get<std::string>("value"));
    // The defaults page: aiming off at a prism is asked about on F1, AIM switches it on again.
    const Tree& oDefaults = vScreens[HostJson::Find(vScreens, "SELECT 0")];
    EXPECT_EQ("Defaults", HostJson::ActiveTab(oDefaults));
    EXPECT_EQ("Vorta Round Prism", HostJson::LineOf(oDefaults, 2).get<std::string>("value"));
    EXPECT_EQ("Off", HostJson::LineOf(oDefaults, 6).get<std::string>("value"));
    // The ids of all lines on the page are compared as a whole, so a line too many fails as surely
    // as one missing.
    std::vector<long> vlIds;
    for (const auto& oLine : oDefaults.get_child("screen.lines"))
    {
        vlIds.push_back(oLine.second.get<long>("id"));
    }
    EXPECT_EQ((std::vector<long>{0, 1, 2, 3, 4, 6, 9}), vlIds) << "no low visibility, precise aiming or view without aiming";
    const Tree& oQuestion = vScreens[HostJson::Find(vScreens, "(message box)", HostJson::Find(vScreens, "SELECT 0"))];
    EXPECT_EQ(5917, Box(oQuestion));
    EXPECT_EQ("Target aiming is off although the reflector is a prism. Switch target aiming on?",
              oQuestion.get<std::string>("screen.box.text"));
    // A new host process on the same data directory: the tolerance, 0.0050 before, can read 0.0100
    // here only if the first walk stored it. The aiming switched on by the question's AIM is
    // checked the same way.
    const std::vector<Tree> vNext = Walk("sets-series-again.keys");
    ASSERT_FALSE(vNext.empty());
    const Tree& oStored = vNext[HostJson::Find(vNext, "DUMP")];
    EXPECT_EQ("Tolerances", HostJson::ActiveTab(oStored));
    EXPECT_EQ("0.0100", HostJson::LineOf(oStored, 2).get<std::string>("value"));
    EXPECT_EQ("0.0100", HostJson::LineOf(oStored, 3).get<std::string>("value"));
    EXPECT_EQ(0, oStored.get<int>("screen.assertions"));
    const Tree& oAiming = vNext[HostJson::Find(vNext, "RIGHT", HostJson::Find(vNext, "DUMP"))];
    EXPECT_EQ("Defaults", HostJson::ActiveTab(oAiming));
    EXPECT_EQ("Aim", HostJson::LineOf(oAiming, 6).get<std::string>("value"));
}

TEST_F(SetsHostTest, ASeriesByATimerInFaceOneMeasuresOneSetAnIntervalAndEndsInTheSummary)
{
    const std::vector<Tree> vScreens = Walk("sets-series-timer.keys");
    ASSERT_FALSE(vScreens.empty());
    const Tree& oTimer = vScreens[HostJson::Find(vScreens, "F5")];
    EXPECT_EQ("Sets by a timer", Title(oTimer));
    // The proposed start lies 30 s ahead, so the walk's clock stands at 08:00:00, and the wait
    // logged before a set is 0:00:30 as well.
    EXPECT_EQ("08:00:30", HostJson::LineOf(oTimer, 2).get<std::string>("value")) << "30 s from now";
    EXPECT_EQ("01:00:00", HostJson::LineOf(oTimer, 5).get<std::string>("value"));
    EXPECT_EQ("08:02:30", HostJson::LineOf(vScreens[HostJson::Find(vScreens, "TEXT 08:02:30")], 4).get<std::string>("value"));
    std::vector<size_t> vnWaits;
    for (size_t n = 0; n < vScreens.size(); ++n)
    {
        if (Box(vScreens[n]) == 5928 && (vnWaits.empty() || vnWaits.back() + 1 != n))
        {
            vnWaits.push_back(n);
        }
    }
    EXPECT_EQ(3u, vnWaits.size()) << "one wait before each set";
    // Counts the screens on which the box itself was the command, so that the announcement is
    // shown to come once and not again before each set.
    const long lFaceOne = std::count_if(vScreens.begin(), vScreens.end(), [](const Tree& oScreen) {
        return Box(oScreen) == 5915 && oScreen.get<std::string>("command") == "(message box)";
    });
    EXPECT_EQ(1, lFaceOne) << "face 1 only announced on F1";
    const Tree& oEnd = vScreens[HostJson::Find(vScreens, "DUMP")];
    EXPECT_EQ("Measured sets", Title(oEnd));
    const Tree oTable = HostJson::LineOf(oEnd, 0);
    std::string strRows;
    for (const auto& oRow : oTable.get_child("rows"))
    {
        strRows += oRow.second.get_child("cells").begin()->second.get_value<std::string>() + " " +
                   std::next(oRow.second.get_child("cells").begin())->second.get_value<std::string>() + " ";
    }
    EXPECT_EQ("A 3/3 B 3/3 C 3/3 ", strRows);
    const auto itBack = std::find_if(vScreens.begin(), vScreens.end(), [](const Tree& oScreen) {
        return oScreen.get<std::string>("screen.message", "") == "Series ended with 2.";
    });
    // Asserted before the iterator is dereferenced, as find_if returns the end if the series never
    // came back with that message.
    ASSERT_NE(vScreens.end(), itBack);
    const Tree& oBack = *itBack;
    EXPECT_EQ("3", HostJson::ValueLabelled(oBack, "Complete sets"));
    EXPECT_EQ(0, oBack.get<int>("screen.assertions"));
    // The log shows that the timer was really waited for, beyond the boxes on the screens. With
    // one face per set, 3 sets add 3 points to the imported one, so each target ends with 4.
    EXPECT_NE(std::string::npos, Log().find("Waiting for measure next set 0:00:30 [h:min:sec]"));
    // Face 1 only: one point a target and set.
    EXPECT_EQ((std::map<std::string, int>{{"A", 4}, {"B", 4}, {"C", 4}, {"ST", 1}}), Points());
}
} // namespace
