/*
 * Runs the LandXML import command against a throwaway data folder, then opens the resulting jobs
 * and looks at what they hold. Import calls the command inside the test process and hands back its
 * exit code, while StartImport does so in a forked child that can be held at a pipe or killed at a
 * named operation. Content boils a job down to a map of counts, so a job from an interrupted or
 * contested import can be compared with one imported undisturbed from the same design. The test
 * process sets the data root itself before it opens a connection, because a child's settings do
 * not reach it.
 */
#include "../TmqDataBase/WriteProtection.h"
#include "KRT/JobLoaderC.h"
#include "KRT/RoadJobLayout.h"
#include "LandXmlToJbX/ImportCommand.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbFaultC.h"
#include "ODM/DbJobC.h"
#include "ODM/DbNewJobC.h"
#include "ODM/DbStorageC.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace RJL = KRT::RoadJobLayout;

namespace
{
// The import command in a process of its own, as the host runs it; what it says on
// stderr goes to a file.
class ImportCommandTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Process id and test name together keep test processes running side by side out of each
        // other's folders.
        m_oDir = std::filesystem::temp_directory_path() /
                 ("lxml-import-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Process ids are reused, so a folder left by a run that never reached TearDown may still
        // be here.
        std::filesystem::remove_all(m_oDir);
        std::filesystem::create_directories(m_oDir);
        m_strDesign = (m_oDir / "demo-road.xml").string();
        // The tests import a copy, since one of them overwrites m_strDesign with a file of its
        // own.
        std::filesystem::copy_file(std::string(FIELD_SOURCE_DIR) + "/demo/data/demo-road.xml", m_strDesign);
        m_strData = (m_oDir / "data").string();
    }
    void TearDown() override { std::filesystem::remove_all(m_oDir); }

    // Returns the command's exit code: 0 for an imported job, 1 when the job name is already
    // taken.
    int Import(const char* pszJob, const char* pszKind = "road")
    {
        std::vector<std::string> vecArgs = {"fieldhost", "--import-landxml", m_strDesign, "--job", pszJob,
                                            "--device", "local", "--data", m_strData, "--kind", pszKind};
        std::vector<char*> vecArgv;
        // The argv entries point into the strings of vecArgs, so that vector must neither grow nor
        // go away until the command has returned.
        for (std::string& s : vecArgs)
            vecArgv.push_back(s.data());
        return LandXmlToJbX::RunLandXmlImportCommand(static_cast<int>(vecArgv.size()), vecArgv.data());
    }

    // A child that waits for a byte on nGo (when given), arms the kill point (when given)
    // and imports.
    pid_t StartImport(const char* pszJob, const std::string& strErrors, int nGo = -1,
                      const char* pszKillAt = nullptr, unsigned nOccurrence = 1)
    {
        // The parent leaves here with the child's process id; everything below runs in the child.
        const pid_t nChild = fork();
        if (nChild != 0)
            return nChild;
        const int nErr = open(strErrors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(nErr, STDERR_FILENO);
        char c = 0;
        // The read blocks until the parent has written, which lets two children start importing
        // together. Exit code 10 sets a failed read apart from the import's own 0 and 1.
        if (nGo >= 0 && read(nGo, &c, 1) != 1)
            _exit(10);
        // Armed after the fork, so the kill point lies in the child's memory and the test process
        // is not hit by it.
        if (pszKillAt)
            ODM::DbFaultC::KillAt(pszKillAt, nOccurrence);
        // _exit skips the exit handlers and stdio buffers inherited from the test process, which
        // would otherwise run or be flushed a second time.
        _exit(Import(pszJob));
    }

    // Returns the raw wait status; callers take it apart with WIFSIGNALED or WIFEXITED before they
    // trust an exit code.
    static int Wait(pid_t nChild)
    {
        int nStatus = 0;
        waitpid(nChild, &nStatus, 0);
        return nStatus;
    }

    // A file that cannot be opened reads as an empty string, so a failure message built from it is
    // merely shorter.
    static std::string ReadFile(const std::string& strPath)
    {
        std::ostringstream oOut;
        oOut << std::ifstream(strPath).rdbuf();
        return oOut.str();
    }

    // What a whole import holds: per feature its name, type and number of records, per
    // design object its number of records.
    std::map<std::string, size_t> Content(const wchar_t* pszJob)
    {
        ODM::DbStorageC::SetDataRoot(m_strData);
        ODM::DbConnectionC oConnection;
        oConnection.Open(ODM::DEV_LocalMemory);
        ODM::DbDatabaseC oDb(&oConnection);
        oDb.OpenJob(StringC(pszJob), ODM::DbDatabaseC::OM_Read);
        // Each comparison of contents thus checks the job's integrity too. It has to be EXPECT, as
        // ASSERT returns without a value and would not compile in this function.
        EXPECT_EQ("ok", oDb.CheckIntegrity());
        std::map<std::string, size_t> mapContent;
        for (const ODM::DbObjectC& oRef : oDb.FindFeatures())
        {
            ODM::DbFeatureC oFeature;
            oDb.LoadFeature(oRef, oFeature);
            // A line feature called EP gets the key "EP/8". Two features of equal name and type
            // would share one key and the later count would win.
            mapContent[oFeature.GetName().ToUtf8() + "/" + std::to_string(oFeature.GetType())] =
                oDb.ListRecords(oRef).size();
        }
        for (const ODM::DbObjectC& oRef : oDb.FindApplications(RJL::DESIGN_APPLICATION_TYPE))
            mapContent["design"] = oDb.ListRecords(oRef).size();
        return mapContent;
    }

    // Names in the device folder besides its lock.
    std::vector<std::string> DeviceFiles() const
    {
        // Directory iteration has no fixed order, so the names are sorted before anyone compares
        // them with a list.
        std::vector<std::string> vecNames;
        for (const auto& oEntry : std::filesystem::directory_iterator(m_strData + "/LocalMemory"))
            if (oEntry.path().filename() != ".lock")
                vecNames.push_back(oEntry.path().filename().string());
        std::sort(vecNames.begin(), vecNames.end());
        return vecNames;
    }

    std::filesystem::path m_oDir;
    std::string m_strDesign;
    std::string m_strData;
};

TEST_F(ImportCommandTest, AKilledImportLeavesEitherNoJobOrTheWholeDesign)
{
    // The undisturbed import is the yardstick for all the kill points below.
    ASSERT_EQ(0, Import("Reference"));
    const std::map<std::string, size_t> mapWhole = Content(L"Reference");
    // Without this, two nearly empty maps could compare equal and prove nothing.
    ASSERT_GT(mapWhole.size(), 5u);

    struct KillPointS
    {
        const char* pszOperation;
        // Which call of the operation is fatal, counted from 1.
        unsigned nOccurrence;
        bool bJobExists;  // whether the job is in place when the process dies there
    };
    // The rows follow the import's progress. The expected answer flips between MoveJob and
    // GetJobInfo, so the move is the step that makes the job visible under its real name.
    const KillPointS aPoints[] = {
        {"SetField", 1, false},     // the job's header is written, its design is not
        {"SetField", 300, false},   // in the middle of the design
        {"Commit", 1, false},       // the design is written but not committed
        {"PublishJob", 1, false},   // committed, still in the log under the temporary name
        {"MoveJob", 1, false},      // a closed file under the temporary name
        {"GetJobInfo", 1, true},    // in place
    };
    // Each round must start with Reference as the only job, which the DeleteJob at the end
    // restores; the counts below rely on it.
    for (const KillPointS& oPoint : aPoints)
    {
        SCOPED_TRACE(std::string(oPoint.pszOperation) + " " + std::to_string(oPoint.nOccurrence));
        const int nStatus = Wait(StartImport("Road", (m_oDir / "err.txt").string(), -1, oPoint.pszOperation,
                                             oPoint.nOccurrence));
        // An import that never reached the kill point would exit normally, and the row would then
        // test nothing.
        ASSERT_TRUE(WIFSIGNALED(nStatus) && WTERMSIG(nStatus) == SIGKILL) << "the import ended with " << nStatus;

        ODM::DbStorageC::SetDataRoot(m_strData);
        ODM::DbConnectionC oConnection;
        oConnection.Open(ODM::DEV_LocalMemory);
        EXPECT_EQ(oPoint.bJobExists, oConnection.JobExists(L"Road"));
        std::vector<StringC> vecListed;
        for (const ODM::JobInfoC& oInfo : oConnection.ListJobs())
            vecListed.push_back(oInfo.GetName());
        // Two are Reference and Road, one is Reference alone. Remains under the temporary name
        // must not be listed as a job.
        EXPECT_EQ(oPoint.bJobExists ? 2u : 1u, vecListed.size());
        if (oPoint.bJobExists)
        {
            EXPECT_EQ(mapWhole, Content(L"Road"));
            // The name is taken although its importer died, so a repeat is refused with 1.
            EXPECT_EQ(1, Import("Road"));
        }
        else
        {
            // The next import sweeps the remains and succeeds.
            EXPECT_EQ(0, Import("Road"));
            EXPECT_EQ(mapWhole, Content(L"Road"));
        }
        // Holds on both branches: whatever the killed import left under its temporary name is gone
        // by now.
        EXPECT_EQ((std::vector<std::string>{"Reference.tdb", "Road.tdb"}), DeviceFiles());
        oConnection.DeleteJob(L"Road");
    }
}

TEST_F(ImportCommandTest, OfTwoImportsIntoOneNameAtOnceExactlyOneSucceedsAndItsJobIsWhole)
{
    ASSERT_EQ(0, Import("Reference"));
    const std::map<std::string, size_t> mapWhole = Content(L"Reference");
    for (int nRound = 0; nRound < 4; ++nRound)
    {
        const std::string strJob = "Race" + std::to_string(nRound);
        SCOPED_TRACE(strJob);
        int aGo[2];
        // Both children wait on this one pipe, so neither gets ahead while the other is still
        // being forked.
        ASSERT_EQ(0, pipe(aGo));
        const std::string strErr1 = (m_oDir / "err1.txt").string(), strErr2 = (m_oDir / "err2.txt").string();
        const pid_t n1 = StartImport(strJob.c_str(), strErr1, aGo[0]);
        const pid_t n2 = StartImport(strJob.c_str(), strErr2, aGo[0]);
        // One byte for each child, in a single write. Each reads exactly one, so it does not
        // matter which wakes first.
        ASSERT_EQ(2, write(aGo[1], "gg", 2));
        close(aGo[0]);
        close(aGo[1]);
        const int nStatus1 = Wait(n1), nStatus2 = Wait(n2);
        ASSERT_TRUE(WIFEXITED(nStatus1) && WIFEXITED(nStatus2));
        const int nCode1 = WEXITSTATUS(nStatus1), nCode2 = WEXITSTATUS(nStatus2);
        // The sum is 1 just when one child returned 0 and the other 1. Two successes give 0, two
        // refusals 2, and a child that failed to read its byte adds 10.
        ASSERT_EQ(1, nCode1 + nCode2) << ReadFile(strErr1) << ReadFile(strErr2);
        const std::string strLoser = ReadFile(nCode1 == 1 ? strErr1 : strErr2);
        EXPECT_NE(std::string::npos, strLoser.find("a job named \"" + strJob + "\" already exists")) << strLoser;
        EXPECT_EQ(mapWhole, Content(StringC::FromUtf8(strJob).GetWStr()));
    }
    // rfind with position 0 matches at the start of the name alone, so a result of 0 would mean
    // that the loser left a temporary file behind.
    for (const std::string& strName : DeviceFiles())
        EXPECT_NE(0u, strName.rfind(ODM::DbNewJobC::TEMPORARY_PREFIX, 0)) << strName;
}

TEST_F(ImportCommandTest, RoadDataAndTerrainJobsLoadFromAMediumThatCannotBeWritten)
{
    ASSERT_EQ(0, Import("Road"));
    ASSERT_EQ(0, Import("Lines", "data"));
    ASSERT_EQ(0, Import("Terrain", "dtm"));
    ODM::DbStorageC::SetDataRoot(m_strData);
    // The lambda collects faults as text instead of using EXPECT, and the single check on the
    // returned report covers them all.
    const std::string strReport = RunWithoutWriteAccess(m_oDir.string(), m_strData + "/LocalMemory", [] {
        std::string strFaults;
        ODM::DbConnectionC oConnection;
        oConnection.Open(ODM::DEV_LocalMemory);
        if (oConnection.ListJobs().size() != 3)
            strFaults += "not three jobs listed; ";
        KRT::JobLoaderC oLoader;
        try
        {
            ODM::DbDatabaseC oRoad(&oConnection);
            // The jobs are opened with OM_ReadWrite although the folder takes no writes, so this
            // mode has to work there as well as OM_Read.
            oRoad.OpenJob(StringC(L"Road"), ODM::DbDatabaseC::OM_ReadWrite);
            KRT::LayerCollectionT oLayers;
            GMP::RefCountPtrC<KRT::LayerC> spLayer;
            // The order of the conditions matters: the layer pointer is filled by GetItem before
            // its stringlines are counted.
            if (!oLoader.LoadLayers(&oRoad, oRoad.GetJobPath(), oLayers, false) || oLayers.GetItemCount() != 1 ||
                !oLayers.GetItem(0, spLayer) || spLayer->GetStringlineCount() != 5)
                strFaults += "the road's layer did not load; ";

            ODM::DbDatabaseC oLines(&oConnection);
            oLines.OpenJob(StringC(L"Lines"), ODM::DbDatabaseC::OM_ReadWrite);
            ODM::DbFeatureC oFeature;
            GMP::RefCountPtrC<KRT::StringlineC> spLine;
            // LoadFeature must come first, since LoadStringline works from the feature it fills.
            if (!oLines.LoadFeature(oLines.FindFeature(StringC(L"CL"), RJL::FEATURE_TYPE_LINE), oFeature) ||
                !oLoader.LoadStringline(spLine, &oLines, oLines.GetJobPath(), &oFeature, RJL::FEATURE_TYPE_LINE))
                strFaults += "the data job's line did not load; ";

            ODM::DbDatabaseC oTerrain(&oConnection);
            oTerrain.OpenJob(StringC(L"Terrain"), ODM::DbDatabaseC::OM_ReadWrite);
            KRT::DtmCollectionT oDtms;
            if (!oLoader.LoadDtms(&oTerrain, oDtms) || oDtms.GetItemCount() != 1)
                strFaults += "the terrain model did not load; ";
        }
        catch (const std::exception& e)
        {
            strFaults += std::string("failed: ") + e.what();
        }
        return strFaults;
    });
    EXPECT_EQ("", strReport);
}
TEST_F(ImportCommandTest, EachDesignKindGivesTheJobTheSubKindItsJobLinesList)
{
    const std::map<std::string, short> mapSubKinds = {{"road", ODM::DbJobC::JSK_Corvane_Road},
                                                      {"rail", ODM::DbJobC::JSK_Corvane_Rail},
                                                      {"tunnel", ODM::DbJobC::JSK_Corvane_Tunnel}};
    for (const auto& [strKind, nSubKind] : mapSubKinds)
    {
        SCOPED_TRACE(strKind);
        // The kind also serves as the job name, so the three jobs do not collide in one folder.
        ASSERT_EQ(0, Import(strKind.c_str(), strKind.c_str()));
        ODM::DbStorageC::SetDataRoot(m_strData);
        ODM::DbConnectionC oConnection;
        oConnection.Open(ODM::DEV_LocalMemory);
        ODM::DbDatabaseC oJob(&oConnection);
        oJob.OpenJob(StringC(std::wstring(strKind.begin(), strKind.end()).c_str()), ODM::DbDatabaseC::OM_ReadWrite);
        EXPECT_EQ(nSubKind, oJob.GetJob().GetSubKind());
    }
    // The loop compares against the enumerators themselves and would not notice if they were
    // renumbered. These literals pin the values.
    EXPECT_EQ(2, ODM::DbJobC::JSK_Corvane_Rail);
    EXPECT_EQ(3, ODM::DbJobC::JSK_Corvane_Tunnel);
}
TEST_F(ImportCommandTest, LinesOfOneNameAreAllImportedAndTheSummarySaysSo)
{
    // A survey downloader's file: the points inside Survey, two lines under one code.
    std::ofstream(m_strDesign, std::ios::trunc)
        << "<?xml version=\"1.0\"?>\n<LandXML xmlns=\"http://www.landxml.org/schema/LandXML-1.2\" version=\"1.2\">\n"
           "<Units><Metric linearUnit=\"meter\"/></Units>\n"
           "<Survey><SurveyHeader name=\"S\"/><CgPoints><CgPoint name=\"1\">10 20 3</CgPoint></CgPoints></Survey>\n"
           "<PlanFeatures><PlanFeature name=\"EP\"><CoordGeom><Line><Start>0 0</Start><End>0 10</End></Line>"
           "</CoordGeom></PlanFeature>\n<PlanFeature name=\"EP\"><CoordGeom><Line><Start>5 0</Start><End>5 10</End>"
           "</Line></CoordGeom></PlanFeature></PlanFeatures>\n</LandXML>\n";
    ::testing::internal::CaptureStdout();
    // The result is checked after the captured output has been fetched, so a failing ASSERT cannot
    // leave stdout captured.
    const int nResult = Import("Survey", "data");
    const std::string strSaid = ::testing::internal::GetCapturedStdout();
    ASSERT_EQ(0, nResult);
    EXPECT_NE(strSaid.find("\n  2 plan features are named \"EP\""), std::string::npos) << strSaid;
    const std::map<std::string, size_t> mapContent = Content(L"Survey");
    // The first line keeps its name and the second gets a number appended; the 8 is the feature
    // type in the keys that Content builds.
    EXPECT_EQ(1u, mapContent.count("EP/8"));
    EXPECT_EQ(1u, mapContent.count("EP 2/8"));
}
} // namespace
