// The job-selection information: its flags, and the jobs it hands on from the framework
// and from the road job configuration.
#include "CV_ConfigContainer.h"
#include "CV_ConfigI.h"
#include "CV_JobConfig.h"
#include "CV_JobSelectionInfo.h"

#include "ABL/AppSystemInfoC.h"
#include "ABL/SystemStateC.h"
#include "ODM/DbApplicationC.h"
#include "UTL/Report.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using CV::JobSelectionInfoC;

ABL::AppSystemInfoC* Framework()
{
    return ABL::AppSystemInfoC::Instance();
}

// The expressions keep the order in which they were reported and repeats are kept too, so a test
// can compare the whole sequence and not just the presence of one report.
std::vector<std::string> Reported()
{
    std::vector<std::string> v;
    for (const UTL::AssertionReportS& oReport : UTL::GetAssertionReports())
    {
        v.push_back(oReport.strExpression);
    }
    return v;
}

class JobSelectionInfoTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The empty sink swallows the report text; the reports themselves can still be read
        // through GetAssertionReports().
        UTL::SetReportSink([](const std::string&) {});
        UTL::ClearAssertionReports();
        // The flags live in a singleton, so it is dropped here and again in TearDown(); otherwise
        // a flag set by one test would still be on in the next.
        JobSelectionInfoC::DeleteInstance();
        // Name and device differ for each kind, so a getter that reads the wrong kind fails on the
        // value: device 1 for the measurement job, 8 for the data job, 16 for the terrain job.
        Framework()->SetJob(0, Db(0), ODM::JobInfoC(L"Meas", 1), 1);
        Framework()->SetJob(1, Db(1), ODM::JobInfoC(L"Data", 8), 8);
        Framework()->SetJob(2, Db(2), ODM::JobInfoC(L"Terrain", 16), 16);
    }
    void TearDown() override
    {
        // Kind 3 is not set in SetUp() but by the road job test, so the loop has to run up to and
        // including 3.
        for (long lKind = 0; lKind <= 3; ++lKind)
        {
            Framework()->ClearJob(lKind);
        }
        JobSelectionInfoC::DeleteInstance();
        UTL::SetReportSink(nullptr);
    }
    // Stand-ins of the framework's databases: only their addresses are handed on.
    ODM::DbDatabaseC* Db(int n) { return reinterpret_cast<ODM::DbDatabaseC*>(&m_anDatabases[n]); }
    // One element per job kind from 0 to 3 gives each kind an address of its own.
    int m_anDatabases[4] = {};
};

TEST_F(JobSelectionInfoTest, EveryRunStartsWithNoOptionalJob)
{
    JobSelectionInfoC* poInfo = JobSelectionInfoC::Instance();
    EXPECT_EQ(poInfo, JobSelectionInfoC::Instance());
    poInfo->SetUseAlignJob(true);
    poInfo->SetUseDataJob(true);
    poInfo->SetUseDTMJob(true);
    EXPECT_TRUE(poInfo->GetUseAlignJob() && poInfo->GetUseDataJob() && poInfo->GetUseDTMJob());
    JobSelectionInfoC::DeleteInstance();
    // poInfo must not be used after DeleteInstance(), so the instance is fetched again.
    JobSelectionInfoC* poFresh = JobSelectionInfoC::Instance();
    EXPECT_FALSE(poFresh->GetUseAlignJob());
    EXPECT_FALSE(poFresh->GetUseDataJob());
    EXPECT_FALSE(poFresh->GetUseDTMJob());
    EXPECT_FALSE(poFresh->GetData()->m_bUseDTMJob);
}

TEST_F(JobSelectionInfoTest, DatabasesOfOptionalJobsOnlyWhileTheyAreUsed)
{
    JobSelectionInfoC* poInfo = JobSelectionInfoC::Instance();
    struct CaseS
    {
        bool bData;
        bool bDtm;
    };
    // All four combinations are run on the same instance, so each flag must act on its own job
    // alone and must also take the database away again: {true, false} gives Db(1) and a null
    // pointer.
    for (const CaseS& oCase : {CaseS{false, false}, CaseS{true, false}, CaseS{false, true}, CaseS{true, true}})
    {
        SCOPED_TRACE(std::to_string(oCase.bData) + std::to_string(oCase.bDtm));
        poInfo->SetUseDataJob(oCase.bData);
        poInfo->SetUseDTMJob(oCase.bDtm);
        EXPECT_EQ(Db(0), poInfo->GetMeasJobDatabase()) << "the measurement job is always used";
        EXPECT_EQ(oCase.bData ? Db(1) : nullptr, poInfo->GetDataJobDatabase());
        EXPECT_EQ(oCase.bDtm ? Db(2) : nullptr, poInfo->GetDTMJobDatabase());
    }
    EXPECT_EQ(0u, UTL::GetAssertionCount()) << "the database getters never report";
}

TEST_F(JobSelectionInfoTest, InformationOfAJobNotUsedIsReportedAndStillAnswered)
{
    JobSelectionInfoC* poInfo = JobSelectionInfoC::Instance();
    // Both optional flags are still off here. The two measurement calls add no report, while each
    // of the four calls for the data and DTM jobs adds one and still returns the framework's
    // value.
    EXPECT_EQ(StringC(L"Meas"), poInfo->GetMeasJobInfo().GetJobName());
    EXPECT_EQ(1u, poInfo->GetMeasJobDevice());
    EXPECT_EQ(StringC(L"Data"), poInfo->GetDataJobInfo().GetJobName());
    EXPECT_EQ(8u, poInfo->GetDataJobDevice());
    EXPECT_EQ(StringC(L"Terrain"), poInfo->GetDTMJobInfo().GetJobName());
    EXPECT_EQ(16u, poInfo->GetDTMJobDevice());
    // The list follows the call order, information before device and data before DTM. It compares
    // the asserted expression as text, so rewording that condition in the class changes this
    // result.
    EXPECT_EQ((std::vector<std::string>{"GetData()->m_bUseDataJob", "GetData()->m_bUseDataJob",
                                        "GetData()->m_bUseDTMJob", "GetData()->m_bUseDTMJob"}),
              Reported());
    // The path is cut at "Applications/" to be independent of the build folder. If that part were
    // absent, find() would return npos and substr() would throw.
    EXPECT_EQ("Applications/Common/Corvane/SRC/CV_JobSelectionInfo.cpp",
              UTL::GetAssertionReports().front().strFile.substr(UTL::GetAssertionReports().front().strFile.find("Applications/")));

    UTL::ClearAssertionReports();
    poInfo->SetUseDataJob(true);
    poInfo->SetUseDTMJob(true);
    poInfo->GetDataJobInfo();
    poInfo->GetDataJobDevice();
    poInfo->GetDTMJobInfo();
    poInfo->GetDTMJobDevice();
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

TEST_F(JobSelectionInfoTest, RoadJobDatabaseComesFromTheJobConfigurationWhenARoadJobIsSelected)
{
    CV::ConfigI* poConfig = CV::ConfigContainerC::Instance()->GetActiveConfig();
    ASSERT_NE(nullptr, poConfig);
    CV::JobConfigI* poJobConfig = poConfig->GetJobConfig();
    ASSERT_NE(nullptr, poJobConfig);
    // A preselected task lends the framework's road job to the job configuration.
    Framework()->SetJob(3, Db(3), ODM::JobInfoC(L"Road", 1), 1);
    // The task is needed only while Open() runs: it is set before and reset after, and the first
    // case below still expects Db(3).
    ABL::SystemStateC::Instance()->SetPreselectedTask('S', {});
    ASSERT_TRUE(poJobConfig->Open());
    ABL::SystemStateC::Instance()->ResetTask(0);

    struct CaseS
    {
        bool bUseAlignJob;
        bool bNoJob;
        bool bOpen;
        bool bDatabase;
    };
    // The first row meets all three conditions and each later row breaks exactly one. The row that
    // closes the job has to stay last, because the loop never opens it again.
    const CaseS aCases[] = {{true, false, true, true},
                            {false, false, true, false},
                            {true, true, true, false},
                            {true, false, false, false}};
    JobSelectionInfoC* poInfo = JobSelectionInfoC::Instance();
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(std::to_string(oCase.bUseAlignJob) + std::to_string(oCase.bNoJob) + std::to_string(oCase.bOpen));
        poInfo->SetUseAlignJob(oCase.bUseAlignJob);
        poJobConfig->SetNoJob(oCase.bNoJob);
        if (!oCase.bOpen)
        {
            ASSERT_TRUE(poJobConfig->Close());
        }
        EXPECT_EQ(oCase.bDatabase ? Db(3) : nullptr, poInfo->GetAlignJobDatabase());
    }
    // The job configuration belongs to the process-wide container, so the switch and the modified
    // mark are put back for later tests.
    poJobConfig->SetNoJob(false);
    poJobConfig->ClearModified();
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

TEST_F(JobSelectionInfoTest, NoRoadJobWithoutAnActiveConfiguration)
{
    CV::ConfigContainerC* poContainer = CV::ConfigContainerC::Instance();
    CV::ConfigI* poRoad = poContainer->FindConfig(ODM::DbApplicationC::AT_Corvane);
    ASSERT_NE(nullptr, poRoad);
    // The configuration is only released, and the pointer found before is added again at the end.
    // The checks in between are EXPECT, not ASSERT, so a failure there cannot leave the test
    // before that happens.
    ASSERT_TRUE(poContainer->ReleaseConfig(ODM::DbApplicationC::AT_Corvane));
    JobSelectionInfoC::Instance()->SetUseAlignJob(true);
    EXPECT_EQ(nullptr, poContainer->GetActiveConfig());
    EXPECT_EQ(nullptr, JobSelectionInfoC::Instance()->GetAlignJobDatabase());
    ASSERT_TRUE(poContainer->AddConfig(poRoad));
}
} // namespace
