#pragma once
// A road application run on a copy of the full data folder with the demo road job open,
// in which tests store road tasks of their own at a clock they step.
#include "TasksTestSupport.h"

#include "CV_ConfigI.h"
#include "CV_JobConfig.h"
#include "CV_ObjectWizardModel.h"
#include "CV_SetoutMethodContainer.h"
#include "ODM/DbApplicationC.h"
#include "ODM/DbStorageC.h"

namespace TasksTest
{
class TaskJobTest : public RoadRunTest
{
protected:
    void SetUp() override
    {
        RoadRunTest::SetUp();
        // Tasks are written into the road job: each test has its own copy.
        m_oFolder = m_oSettings / "data";
        fs::copy(DataFolder(FOLDER_Full), m_oFolder, fs::copy_options::recursive);
        ASSERT_TRUE(ABL::AppSystemInfoC::Instance()->SetDataFolder(m_oFolder.string()));
        ODM::DbStorageC::SetClock([this] { return m_dNow; });
        JobConfig()->SetJobName(StringC::FromUtf8("DemoRoad"));
        ASSERT_TRUE(JobConfig()->Open());
        ASSERT_NE(nullptr, JobConfig()->GetDatabase());
        CV::JobSelectionInfoC::Instance()->SetUseAlignJob(true);
        Model().Reset(0);
        UseMethod(1);
    }

    void TearDown() override
    {
        UseMethod(0);
        Model().Reset(0);
        JobConfig()->Close();
        JobConfig()->SetJobName(StringC());
        ODM::DbStorageC::SetClock(nullptr);
        RoadRunTest::TearDown();
    }

    static CV::JobConfigI* JobConfig()
    {
        return CV::ConfigContainerC::Instance()->FindConfig(ODM::DbApplicationC::AT_Corvane)->GetJobConfig();
    }
    static CV::ObjectWizardModelC& Model() { return *CV::ConfigContainerC::Instance()->GetActiveObjectWizardModel(); }
    static void UseMethod(long lId)
    {
        CV::ConfigContainerC::Instance()->GetActiveConfig()->GetSetoutMethodContainer()->SetActiveSetoutMethod(lId);
    }

    // A new task of that name, stored at the next second.
    unsigned long Store(const char* pszName, const char* pszDescription2 = "")
    {
        m_dNow += 1.0;
        Model().SetTaskName(StringC::FromUtf8(pszName));
        Model().SetTaskDescription1(StringC::FromUtf8("first"));
        Model().SetTaskDescription2(StringC::FromUtf8(pszDescription2));
        EXPECT_TRUE(Model().StoreTask(false));
        return Model().GetCurrentTaskId();
    }

    std::vector<std::string> Names(long lList) const
    {
        std::vector<std::string> vstrNames;
        for (unsigned short n = 0; n < Model().GetTaskCount(); ++n)
        {
            vstrNames.push_back(Model().GetTaskItem(n, lList)->GetName().ToUtf8());
        }
        return vstrNames;
    }

    fs::path m_oFolder;
    double m_dNow = 1.7e9;
};
} // namespace TasksTest
