// Every F3 tells the surveyor what became of the point: the information line names the
// point stored, says why nothing could be stored, or the framework's error box shows the
// job database's refusal. Walked through the host on the demo road and the demo pile, on
// a medium that fills up and on one that cannot be written; the job is read back after
// the run, so that what the screen said is what the job holds. The demo's walks that reach
// a job's refusal away from F3 are walked on both media too: each shows the refusal's box
// and asserts nothing.
#include "HostDemoJobs.h"
#include "HostJson.h"
#include "HostRunFolder.h"

#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbPointS.h"
#include "ODM/DbStorageC.h"

#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <vector>

namespace fs = std::filesystem;
using HostJson::Tree;
using HostRun::HOST;

namespace
{
constexpr long DB_ERROR_KIND = 3;
constexpr long DB_ERROR_NUMBER = 9997;

// The jobs, define with the stringline at chainage 50, measuring beside the design point.
const char* const TO_MEASURING = "TEXT DemoMeas\nF1\nF1\nTEXT 50\nF1\n";
const char* const SET_UP = "STATION S7 2030 5010 100 1.6 0\nPRISM 2038.97 5031.53 100.95 1.8\n";
const char* const BACK_OUT = "ESC\nESC\nESC\nESC\n";

// What a screen says of a store.
struct SaidS
{
    std::string strInfo;
    bool bBox = false;
    std::string strBoxText;
};

class HostStoreReportTest : public HostRun::FolderTest
{
protected:
    HostStoreReportTest() : FolderTest("storereport") {}

    void ImportRoad() { ASSERT_TRUE(HostDemo::ImportDemoJobs(Data())); }

    fs::path Script(const std::string& strText) const
    {
        const fs::path oFile = m_oFolder / "keys";
        std::ofstream(oFile) << strText;
        return oFile;
    }
    std::string Start(const std::string& strApplication, const std::string& strText) const
    {
        return HOST + " --data " + Data() + " " + strApplication + " --screen json --keys " + Script(strText).string();
    }
    // The command with no file of its own growing beyond the job's size and the bytes
    // spare (the job's log fills up after a point or two); the screens leave through a
    // pipe, which no size limits.
    std::string OnFullMedium(const std::string& strCommand, const char* pszJob, uintmax_t nSpare) const
    {
        const uintmax_t nBytes = fs::file_size(fs::path(Data()) / "LocalMemory" / (std::string(pszJob) + ".tdb")) + nSpare;
        return "{ (trap '' XFSZ; exec prlimit --fsize=" + std::to_string(nBytes) + " " + strCommand + ") | cat; }";
    }
    // The command run so that the local memory cannot be written, while the rest of the
    // data folder can: as the unprivileged user "nobody" when the tests run as root (root
    // writes through any permission), else with the folder and its files made read-only.
    std::string OnReadOnlyMedium(const std::string& strCommand) const
    {
        const fs::path oDevice = fs::path(Data()) / "LocalMemory";
        if (geteuid() != 0)
        {
            for (const fs::directory_entry& oEntry : fs::directory_iterator(oDevice))
            {
                fs::permissions(oEntry.path(), (fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write), fs::perm_options::remove);
            }
            fs::permissions(oDevice, (fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write), fs::perm_options::remove);
            return strCommand;
        }
        constexpr uid_t NOBODY = 65534;
        for (const fs::directory_entry& oEntry : fs::recursive_directory_iterator(Data()))
        {
            if (oEntry.path().parent_path() != oDevice && oEntry.path() != oDevice)
            {
                EXPECT_EQ(0, chown(oEntry.path().c_str(), NOBODY, NOBODY)) << oEntry.path();
            }
        }
        EXPECT_EQ(0, chown(Data().c_str(), NOBODY, NOBODY));
        return "setpriv --reuid=65534 --regid=65534 --clear-groups " + strCommand;
    }
    // Run as "nobody", the host must reach its program, its libraries and the data folder:
    // a checkout inside a folder only root may enter leaves no way to show the refusal.
    bool NobodyReachesTheHost() const
    {
        return geteuid() != 0 || System("setpriv --reuid=65534 --regid=65534 --clear-groups sh -c '" + HOST +
                                        " --help >/dev/null 2>&1 && test -x " + Data() + "'") == 0;
    }
    void MakeWritableAgain() const
    {
        const fs::path oDevice = fs::path(Data()) / "LocalMemory";
        fs::permissions(oDevice, fs::perms::owner_write, fs::perm_options::add);
    }
    std::vector<Tree> Screens() const { return HostJson::ReadLines(m_oFolder / "out"); }

    // What the store commands (F3, or the WAIT in which the survey stores) were answered
    // with: a box opened while the command ran, and the information line after it.
    static std::vector<SaidS> Said(const std::vector<Tree>& vScreens, const std::string& strCommand)
    {
        std::vector<SaidS> vSaid;
        for (size_t n = 0; n < vScreens.size(); ++n)
        {
            if (vScreens[n].get<std::string>("command", "") != strCommand)
            {
                continue;
            }
            SaidS oSaid;
            oSaid.strInfo = vScreens[n].get<std::string>("screen.info", "");
            if (n > 0 && vScreens[n - 1].get<std::string>("command", "") == "(message box)")
            {
                const Tree& oBox = vScreens[n - 1].get_child("screen.box");
                oSaid.bBox = oBox.get<long>("kind") == DB_ERROR_KIND && oBox.get<long>("number") == DB_ERROR_NUMBER;
                oSaid.strBoxText = oBox.get<std::string>("text");
            }
            vSaid.push_back(oSaid);
        }
        return vSaid;
    }

    // The ids of the job's points with that annotation ("staked" for the road's).
    std::vector<std::string> PointIds(const wchar_t* pszJob, const char* pszAnnotation = nullptr) const
    {
        ODM::DbStorageC::SetDataRoot(Data());
        ODM::DbConnectionC oDevice;
        oDevice.Open(ODM::DEV_LocalMemory);
        ODM::DbDatabaseC oJob(&oDevice);
        oJob.OpenJob(StringC(pszJob), ODM::DbDatabaseC::OM_Read);
        std::vector<std::string> vIds;
        for (const ODM::DbObjectC& oRef : oJob.FindPoints(ODM::DbPointFilterS()))
        {
            ODM::DbPointS oPoint;
            if (oJob.LoadPoint(oRef, oPoint) &&
                (pszAnnotation == nullptr || oPoint.m_strAnnotation.ToUtf8() == pszAnnotation))
            {
                vIds.push_back(oPoint.m_strId.ToUtf8());
            }
        }
        return vIds;
    }

    // The point id an information line says was stored; empty when it says no such thing.
    static std::string StoredId(const std::string& strInfo)
    {
        const std::string strStart = "Point ";
        const std::string strEnd = " stored.";
        if (strInfo.rfind(strStart, 0) != 0 || strInfo.size() <= strStart.size() + strEnd.size() ||
            strInfo.compare(strInfo.size() - strEnd.size(), strEnd.size(), strEnd) != 0)
        {
            return std::string();
        }
        return strInfo.substr(strStart.size(), strInfo.size() - strStart.size() - strEnd.size());
    }

    // Each of the stores said either that its point was stored, and the job holds that
    // point, or the job database's refusal in the error box; the job holds no other point.
    void ExpectEveryStoreTold(const std::vector<SaidS>& vSaid, const std::vector<std::string>& vInJob,
                              size_t& nRefused) const
    {
        nRefused = 0;
        std::multiset<std::string> setTold;
        for (size_t n = 0; n < vSaid.size(); ++n)
        {
            SCOPED_TRACE("store " + std::to_string(n + 1) + ": " + vSaid[n].strInfo);
            const std::string strId = StoredId(vSaid[n].strInfo);
            if (vSaid[n].bBox)
            {
                ++nRefused;
                EXPECT_NE(std::string::npos, vSaid[n].strBoxText.find("Job database error")) << vSaid[n].strBoxText;
            }
            else
            {
                EXPECT_FALSE(strId.empty());
            }
            if (!strId.empty())
            {
                setTold.insert(strId);
            }
        }
        EXPECT_EQ(setTold, std::multiset<std::string>(vInJob.begin(), vInJob.end()));
    }
};

TEST_F(HostStoreReportTest, AStoreNamesItsPointAndOneThatFailsOrHasNothingToStoreSaysWhy)
{
    ImportRoad();
    const std::string strScript = std::string(TO_MEASURING) + "F3\n" + SET_UP +
                                  "F3\nF2\nWAIT 1000\nRIGHT\nRIGHT\nFAIL STORE\nF3\nENTER\nF3\nDOWN\n" + BACK_OUT;
    ASSERT_EQ(0, System(Start("--load CorvaneTPS --start 10051", strScript))) << Errors();
    const std::vector<Tree> vScreens = Screens();
    const std::vector<SaidS> vSaid = Said(vScreens, "F3");
    ASSERT_EQ(4u, vSaid.size());
    EXPECT_EQ("The instrument is not set up on a station.", vSaid[0].strInfo);
    EXPECT_FALSE(vSaid[0].bBox);
    EXPECT_EQ("No distance measured: no point stored.", vSaid[1].strInfo);
    EXPECT_FALSE(vSaid[1].bBox);
    EXPECT_TRUE(vSaid[2].bBox);
    EXPECT_NE(std::string::npos, vSaid[2].strBoxText.find("injected failure in StorePoint")) << vSaid[2].strBoxText;
    EXPECT_EQ("", vSaid[2].strInfo);
    EXPECT_FALSE(vSaid[3].bBox);
    const std::vector<std::string> vStaked = PointIds(L"DemoMeas", "staked");
    ASSERT_EQ(1u, vStaked.size());
    EXPECT_EQ("Point " + vStaked[0] + " stored.", vSaid[3].strInfo);
    // The line goes with the next key.
    for (const Tree& oScreen : vScreens)
    {
        if (oScreen.get<std::string>("command", "") == "DOWN")
        {
            EXPECT_EQ("", oScreen.get<std::string>("screen.info", ""));
        }
    }
    EXPECT_EQ(2, vScreens.back().get<long>("exit"));
}

TEST_F(HostStoreReportTest, OnAMediumThatFillsUpEveryStoreIsConfirmedOrRefused)
{
    ImportRoad();
    std::string strScript = std::string(TO_MEASURING) + SET_UP;
    for (int n = 0; n < 7; ++n)
    {
        // A distance for each store, which stores a measurement once. ENTER answers the box of
        // a refused store, and is a key of the page after one stored.
        strScript += "F2\nWAIT 1000\nF3\nENTER\n";
    }
    strScript += BACK_OUT;
    ASSERT_EQ(0, System(OnFullMedium(Start("--load CorvaneTPS --start 10051", strScript), "DemoMeas", 16384))) << Errors();
    const std::vector<Tree> vScreens = Screens();
    ASSERT_FALSE(vScreens.empty());
    ASSERT_EQ(2, vScreens.back().get<long>("exit", -1)) << Errors();
    const std::vector<SaidS> vSaid = Said(vScreens, "F3");
    ASSERT_EQ(7u, vSaid.size());
    size_t nRefused = 0;
    ExpectEveryStoreTold(vSaid, PointIds(L"DemoMeas", "staked"), nRefused);
    EXPECT_GT(nRefused, 0u);
}
TEST_F(HostStoreReportTest, OnAMediumThatCannotBeWrittenEveryWriteIsRefusedInTheErrorBox)
{
    ImportRoad();
    if (!NobodyReachesTheHost())
    {
        GTEST_SKIP() << "the unprivileged user cannot reach the host or the data folder from here";
    }
    // Choosing the method writes into the road job, the set-up into the measurement job:
    // each refusal is a box that ENTER answers.
    const std::string strScript = "TEXT DemoMeas\nF1\nF1\nENTER\nTEXT 50\nF1\n"
                                  "STATION S7 2030 5010 100 1.6 0\nENTER\nPRISM 2038.97 5031.53 100.95 1.8\n"
                                  "F2\nWAIT 1000\nF3\nENTER\n" +
                                  std::string(BACK_OUT);
    const int nExit = System(OnReadOnlyMedium(Start("--load CorvaneTPS --start 10051", strScript)));
    MakeWritableAgain();
    ASSERT_EQ(0, nExit) << Errors();
    const std::vector<Tree> vScreens = Screens();
    const std::vector<SaidS> vSaid = Said(vScreens, "F3");
    ASSERT_EQ(1u, vSaid.size());
    EXPECT_TRUE(vSaid[0].bBox);
    EXPECT_NE(std::string::npos, vSaid[0].strBoxText.find("the job \"DemoMeas\" is on a medium that cannot be written"))
        << vSaid[0].strBoxText;
    EXPECT_EQ("", vSaid[0].strInfo);
    EXPECT_TRUE(PointIds(L"DemoMeas", "staked").empty());
    EXPECT_EQ(2, vScreens.back().get<long>("exit"));
}
// The boxes of a walk in the order they opened, each once: kind/number.
std::vector<std::string> BoxesOf(const std::vector<Tree>& vScreens)
{
    std::vector<std::string> vBoxes;
    for (const Tree& oScreen : vScreens)
    {
        if (oScreen.get<std::string>("command", "") != "(message box)")
        {
            continue;
        }
        const Tree& oBox = oScreen.get_child("screen.box");
        vBoxes.push_back(std::to_string(oBox.get<long>("kind")) + "/" + std::to_string(oBox.get<long>("number")));
    }
    return vBoxes;
}

// The surfaces on a medium that cannot be written and on one that fills up: each refusal is
// the job's error box, the boundary is never said to be in order after one, and nothing is
// asserted.
TEST_F(HostStoreReportTest, TheSurfacesOnARefusingMediumTellEachRefusalAndAssertNothing)
{
    const std::string strPoints = std::string(FIELD_SOURCE_DIR) + "/demo/data/demo-pile.txt";
    const std::string strImport = HOST + " --import-points " + strPoints + " --job DemoPile --data " + Data();
    const std::string strApplication = "--load Terravol --start 16002 --meas-job DemoPile";
    const fs::path oLog = fs::path(Data()) / "fieldhost.log";
    const auto fnAsserted = [&oLog] {
        std::ifstream oIn(oLog);
        const std::string strLog((std::istreambuf_iterator<char>(oIn)), std::istreambuf_iterator<char>());
        return strLog.find("ASSERTION") != std::string::npos;
    };
    ASSERT_EQ(0, System(strImport));
    // The surface Pile of all the pile's points, on a medium that takes it.
    std::string strMake = "SELECT 4\nF1\nTEXT Pile\nF1\nF2\n";
    for (int n = 1; n <= 31; ++n)
    {
        strMake += "SELECT " + std::to_string(n) + "\n";
    }
    strMake += "F1\nF1\nSELECT 6\nF1\n";
    ASSERT_EQ(0, System(Start(strApplication, strMake))) << Errors();
    if (NobodyReachesTheHost())
    {
        // The surface chosen again (read, not written), its boundary pages and the convex hull
        // from the extras, answered YES: the job refuses it.
        const std::string strHull = "F1\nF1\nF1\nF5\nDOWN\nDOWN\nDOWN\nDOWN\nF1\nF6\nENTER\n" + std::string(BACK_OUT);
        const int nExit = System(OnReadOnlyMedium(Start(strApplication, strHull)));
        MakeWritableAgain();
        ASSERT_EQ(0, nExit) << Errors();
        const std::vector<Tree> vScreens = Screens();
        EXPECT_EQ((std::vector<std::string>{"2/6411", "3/9997"}), BoxesOf(vScreens)) << "no word of order";
        for (const Tree& oScreen : vScreens)
        {
            if (oScreen.get<std::string>("command", "") == "(message box)" &&
                oScreen.get<long>("screen.box.number") == DB_ERROR_NUMBER)
            {
                EXPECT_NE(std::string::npos, oScreen.get<std::string>("screen.box.text").find("cannot be written"));
            }
        }
        EXPECT_FALSE(fnAsserted());
    }
    // On a medium that fills up, the demo's walk of the pile from a fresh job: the job refuses
    // what goes beyond the room left, each time in its box.
    fs::remove(fs::path(Data()) / "LocalMemory" / "DemoPile.tdb");
    fs::remove(oLog);
    ASSERT_EQ(0, System(strImport));
    std::ifstream oDemo(std::string(FIELD_SOURCE_DIR) + "/demo/terravol-pile.keys");
    const std::string strWalk((std::istreambuf_iterator<char>(oDemo)), std::istreambuf_iterator<char>());
    System(OnFullMedium(Start(strApplication, strWalk), "DemoPile", 16384));
    const std::vector<std::string> vBoxes = BoxesOf(Screens());
    EXPECT_NE(vBoxes.end(), std::find(vBoxes.begin(), vBoxes.end(), "3/9997")) << "the medium filled up";
    for (size_t n = 0; n + 1 < vBoxes.size(); ++n)
    {
        if (vBoxes[n] == "2/6411")
        {
            EXPECT_TRUE(vBoxes[n + 1] == "3/6412" || vBoxes[n + 1] == "3/9997") << vBoxes[n + 1];
        }
    }
    EXPECT_FALSE(fnAsserted());
}

TEST_F(HostStoreReportTest, TheSurfaceSurveyOnAFullMediumShowsEveryPointItCouldNotStore)
{
    const std::string strPoints = std::string(FIELD_SOURCE_DIR) + "/demo/data/demo-pile.txt";
    ASSERT_EQ(0, System(HOST + " --import-points " + strPoints + " --job DemoPile --data " + Data()));
    const std::vector<std::string> vImported = PointIds(L"DemoPile");
    // The demo's survey of the heap (the survey stores a point in the WAIT after F1); ENTER
    // answers a box, and back leaves before the surface tasks.
    std::ifstream oDemo(std::string(FIELD_SOURCE_DIR) + "/demo/terravol-survey.keys");
    std::string strScript;
    for (std::string strLine; std::getline(oDemo, strLine) && strLine != "F6";)
    {
        strScript += strLine + "\n" + (strLine == "WAIT 1100" ? "ENTER\n" : "");
    }
    strScript += BACK_OUT;
    ASSERT_EQ(0, System(OnFullMedium(Start("--load Terravol --start 16002 --meas-job DemoPile", strScript), "DemoPile", 40000)))
        << Errors();
    const std::vector<Tree> vScreens = Screens();
    ASSERT_FALSE(vScreens.empty());
    ASSERT_EQ(2, vScreens.back().get<long>("exit", -1)) << Errors();
    const std::vector<SaidS> vSaid = Said(vScreens, "WAIT 1100");
    ASSERT_EQ(9u, vSaid.size());
    std::vector<std::string> vSurveyed = PointIds(L"DemoPile");
    // Beside the imported points only the station that the set-up wrote (900).
    vSurveyed.erase(vSurveyed.begin(), vSurveyed.begin() + static_cast<long>(vImported.size()));
    ASSERT_FALSE(vSurveyed.empty());
    EXPECT_EQ("900", vSurveyed.front());
    vSurveyed.erase(vSurveyed.begin());
    size_t nRefused = 0;
    ExpectEveryStoreTold(vSaid, vSurveyed, nRefused);
    EXPECT_GT(nRefused, 0u);
}

// A walk of the demo on a medium that refuses it: the imports that make its jobs (host
// options, data folder left out), its start, its key script, the job whose size the full
// medium leaves room beyond (none: a medium that cannot be written) and the box that tells
// the refusal.
struct RefusedWalkS
{
    const char* pszName;
    std::vector<std::string> vImports;
    const char* pszStart;
    const char* pszKeys;
    const char* pszFullJob;
    uintmax_t nSpare;
    long lBox;
};

void PrintTo(const RefusedWalkS& oWalk, std::ostream* poOut) { *poOut << oWalk.pszName; }

class HostRefusedWalkTest : public HostStoreReportTest, public ::testing::WithParamInterface<RefusedWalkS>
{
protected:
    std::string Log() const
    {
        std::ifstream oLog(fs::path(Data()) / "fieldhost.log");
        return std::string(std::istreambuf_iterator<char>(oLog), std::istreambuf_iterator<char>());
    }
};

TEST_P(HostRefusedWalkTest, TheRefusalIsToldInItsBoxAndNothingAsserts)
{
    const RefusedWalkS& oWalk = GetParam();
    for (const std::string& strImport : oWalk.vImports)
    {
        ASSERT_EQ(0, System("cd " + std::string(FIELD_SOURCE_DIR) + " && " + HOST + " " + strImport + " --data " + Data()))
            << strImport << Errors();
    }
    const bool bFull = oWalk.pszFullJob != nullptr;
    if (!bFull && !NobodyReachesTheHost())
    {
        GTEST_SKIP() << "the unprivileged user cannot reach the host or the data folder from here";
    }
    std::ifstream oDemo(std::string(FIELD_SOURCE_DIR) + "/demo/" + oWalk.pszKeys);
    const std::string strKeys((std::istreambuf_iterator<char>(oDemo)), std::istreambuf_iterator<char>());
    const std::string strCommand = Start(oWalk.pszStart, strKeys);
    // A box answered by a key of the script shifts the walk: where it then ends is no matter.
    System(bFull ? OnFullMedium(strCommand, oWalk.pszFullJob, oWalk.nSpare) : OnReadOnlyMedium(strCommand));
    MakeWritableAgain();
    const std::vector<Tree> vScreens = Screens();
    ASSERT_FALSE(vScreens.empty()) << Errors();
    std::vector<long> vBoxes;
    for (const Tree& oScreen : vScreens)
    {
        EXPECT_EQ(0, oScreen.get<long>("screen.assertions", 0) + oScreen.get<long>("assertions", 0))
            << oScreen.get<std::string>("command", "");
        if (oScreen.get<std::string>("command", "") == "(message box)")
        {
            vBoxes.push_back(oScreen.get<long>("screen.box.number"));
        }
    }
    EXPECT_NE(std::find(vBoxes.begin(), vBoxes.end(), oWalk.lBox), vBoxes.end()) << "no box " << oWalk.lBox;
    EXPECT_EQ(std::string::npos, Log().find("ASSERTION")) << Log();
}

constexpr long BOX_ErrorReport = 7777;
const char* const REFLINE_JOB[] = {"--import-landxml demo/data/demo-road.xml --job RefLine --device local --kind data",
                                   "--import-points demo/data/refline-points.txt --job RefLine --add"};

INSTANTIATE_TEST_SUITE_P(
    DemoWalks, HostRefusedWalkTest,
    ::testing::Values(
        // The application record refused at the page's start, the result at F1.
        RefusedWalkS{"InverseReadOnly", {"--import-points demo/data/reference-points.txt --job InvMeas"},
                     "--load InverseProbe --start 99120 --meas-job InvMeas", "inverse-probe.keys", nullptr, 0,
                     BOX_ErrorReport},
        // A reference built on a job that fails: the job's reason, not "These points cannot be used."
        RefusedWalkS{"ReferencesFull", {"--import-points demo/data/reference-points.txt --job RefMeas"},
                     "--load RefProbe --start 99030 --meas-job RefMeas", "references.keys", "RefMeas", 2048,
                     DB_ERROR_NUMBER},
        // The templates' attachment refused once: no assertion after its box.
        RefusedWalkS{"CrossSectionTemplatesReadOnly",
                     {"--import-codes demo/data/xs-codes.txt --job XsMeas --device local"},
                     "--load XsTemplates --start 99010 --meas-job XsMeas", "xs-templates.keys", nullptr, 0,
                     DB_ERROR_NUMBER},
        // The line's record refused: no assertion, neither where it is written nor after.
        RefusedWalkS{"ReferenceLineSurveyReadOnly", {REFLINE_JOB[0], REFLINE_JOB[1]},
                     "--load BaselineTPS --start 10011 --meas-job RefLine", "refline-survey.keys", nullptr, 0,
                     DB_ERROR_NUMBER},
        // The machine PC's requests while the start waits in the job box.
        RefusedWalkS{"MachineGuidanceReadOnly",
                     {"--import-points demo/data/steerwise-points.txt --job SteerMeas",
                      "--import-points demo/data/steerwise-points.txt --job SteerData"},
                     "--load Steerwise --start 10140 --meas-job SteerMeas --data-job SteerData", "steerwise-track.keys",
                     nullptr, 0, DB_ERROR_NUMBER},
        // A road job renamed on a medium that cannot be written.
        RefusedWalkS{"RoadJobRenameReadOnly",
                     {"--import-landxml demo/data/demo-road.xml --device local --job DemoRoad --kind road",
                      "--import-landxml demo/data/demo-road.xml --device local --job DemoMeas --kind data",
                      "--import-landxml demo/data/demo-road.xml --device local --job RoadJobA --kind road"},
                     "--load CorvaneTPS --start 10051", "road-jobs.keys", nullptr, 0, DB_ERROR_NUMBER}),
    [](const ::testing::TestParamInfo<RefusedWalkS>& oInfo) { return std::string(oInfo.param.pszName); });
} // namespace
