// The application runner, the system state, the measuring-system lock and the
// application-system information.
#include "ABL/AppSystemInfoC.h"
#include "ABL/DefaultExecuteTesterC.h"
#include "ABL/LockActiveMeasSysC.h"
#include "ABL/RunApplication.h"
#include "ABL/SystemStateC.h"
#include "GUI/AppManagerC.h"
#include "GUI/ApplicationC.h"

#include <gtest/gtest.h>
#include "../TmqDataBase/WriteProtection.h"

#include <cstdio>
#include <filesystem>
#include <unistd.h>

namespace
{
// Reports its own deletion through the caller's flag, which must therefore outlive the object.
class FlaggedApplicationC : public GUI::ApplicationC
{
public:
    explicit FlaggedApplicationC(bool* pbDeleted) : m_pbDeleted(pbDeleted) {}
    ~FlaggedApplicationC() override { *m_pbDeleted = true; }
    bool* m_pbDeleted;
};

// Gives a fixed answer to whether the application may run, and reports its deletion in the same
// way.
class FlaggedTesterC : public ABL::DefaultExecuteTesterC
{
public:
    FlaggedTesterC(bool* pbDeleted, bool bExecutable) : m_pbDeleted(pbDeleted), m_bExecutable(bExecutable) {}
    ~FlaggedTesterC() override { *m_pbDeleted = true; }
    bool IsExecutable() override { return m_bExecutable; }
    bool* m_pbDeleted;
    bool m_bExecutable;
};

class RunApplicationTest : public ::testing::Test
{
protected:
    // Removes an application that a test left running, so that the next one starts without it.
    void TearDown() override { GUI::AppManagerC::Instance().DeleteApplications(); }
};

// Three ways of not starting: no application, a tester that says no, and no tester at all. In each
// case the result is 0 and whatever was passed has been deleted, so the caller must not touch it
// again.
TEST_F(RunApplicationTest, RunnerOwnsWhatItIsGiven)
{
    bool bTesterDeleted = false;
    EXPECT_EQ(0, ABL::RunApplication(nullptr, new FlaggedTesterC(&bTesterDeleted, true), 10051, 0, 0));
    EXPECT_TRUE(bTesterDeleted);

    bool bAppDeleted = false;
    // The first case left this flag true; without the reset, the check below would prove nothing.
    bTesterDeleted = false;
    EXPECT_EQ(0, ABL::RunApplication(new FlaggedApplicationC(&bAppDeleted), new FlaggedTesterC(&bTesterDeleted, false), 10051, 0, 0));
    EXPECT_TRUE(bAppDeleted);
    EXPECT_TRUE(bTesterDeleted);

    bAppDeleted = false;
    EXPECT_EQ(0, ABL::RunApplication(new FlaggedApplicationC(&bAppDeleted), nullptr, 10051, 0, 0));
    EXPECT_TRUE(bAppDeleted);
    EXPECT_FALSE(GUI::AppManagerC::Instance().HasRunningApplication());
}

TEST_F(RunApplicationTest, StartedApplicationRunsUntilItCloses)
{
    bool bAppDeleted = false;
    auto* poApplication = new FlaggedApplicationC(&bAppDeleted);
    // The listener takes the lock when the application is activated and gives it back when it
    // closes.
    poApplication->AddActivateListener(new ABL::LockActiveMeasSysC());
    EXPECT_FALSE(ABL::SystemStateC::Instance()->IsActiveMeasSysLocked());
    // 1 means started. From here on the application belongs to the manager.
    EXPECT_EQ(1, ABL::RunApplication(poApplication, new ABL::DefaultExecuteTesterC(), 10052, 3, 4));
    EXPECT_EQ(poApplication, GUI::AppManagerC::Instance().GetActiveApplication());
    EXPECT_EQ(10052, poApplication->GetId());
    EXPECT_TRUE(poApplication->IsActive());
    EXPECT_TRUE(ABL::SystemStateC::Instance()->IsActiveMeasSysLocked());

    // Close does not delete at once: the object lives until the events are dispatched, so code
    // that is still running inside it can finish.
    poApplication->Close(GUI::EC_KEY_ESC);
    EXPECT_FALSE(bAppDeleted);
    GUI::AppManagerC::Instance().DispatchEvents();
    EXPECT_TRUE(bAppDeleted);
    // Closing with the ESC code leaves exit code 2, which can be asked for after the application
    // is gone. The -1 stands for no exit code.
    EXPECT_EQ(2, GUI::AppManagerC::Instance().GetExitCode(10052).value_or(-1));
    EXPECT_FALSE(ABL::SystemStateC::Instance()->IsActiveMeasSysLocked());
}

TEST(SystemStateTest, TaskResetsDropTheirParts)
{
    ABL::SystemStateC* poState = ABL::SystemStateC::Instance();
    ABL::TaskParametersS oParameters;
    oParameters.bUseRoadJob = true;
    oParameters.strDtmName = L"Ground";
    poState->SetPreselectedTask('$', {{11, nullptr}, {12, nullptr}}, oParameters);
    // The vector is a copy, so clearing it leaves the two objects in the state.
    std::vector<ABL::PreselectedObjectS> vObjects = poState->GetPreselectedObjects();
    vObjects.clear();
    EXPECT_EQ(2u, poState->GetPreselectedObjects().size());
    EXPECT_EQ(11u, poState->GetPreselectedObjects()[0].ulUniqueId);

    // Drops the task code and the objects but keeps the parameters; those go only with
    // ResetTaskJobs.
    poState->ResetTask(0);
    EXPECT_EQ(0, poState->GetPreselectedTaskCode());
    EXPECT_TRUE(poState->GetPreselectedObjects().empty());
    EXPECT_TRUE(poState->GetTaskParameters().bUseRoadJob);
    poState->ResetTaskJobs();
    EXPECT_FALSE(poState->GetTaskParameters().bUseRoadJob);
    EXPECT_TRUE(poState->GetTaskParameters().strDtmName.IsEmpty());
}

TEST(SystemStateTest, MeasuringSystemLockIsCounted)
{
    ABL::SystemStateC* poState = ABL::SystemStateC::Instance();
    {
        // The inner scope ends the life of both locks. oSecond is never deactivated, so the state
        // can be unlocked afterwards only if its destructor gives the lock back.
        ABL::LockActiveMeasSysC oFirst;
        ABL::LockActiveMeasSysC oSecond;
        oFirst.OnApplicationActivated();
        oFirst.OnApplicationActivated();
        oSecond.OnApplicationActivated();
        // oFirst lets go while oSecond still holds, so the system must remain locked.
        oFirst.OnApplicationDeactivated();
        EXPECT_TRUE(poState->IsActiveMeasSysLocked());
    }
    EXPECT_FALSE(poState->IsActiveMeasSysLocked());
    // An unlock without a lock before it has no effect on the state.
    poState->UnlockActiveMeasSys();
    EXPECT_FALSE(poState->IsActiveMeasSysLocked());
}

TEST(AppSystemInfoTest, CurrentJobPerKind)
{
    ABL::AppSystemInfoC* poInfo = ABL::AppSystemInfoC::Instance();
    int nDatabase = 0;
    // Only the pointer's identity matters here. There is an int behind it and no database, so
    // nothing may be called through it.
    auto* poDatabase = reinterpret_cast<ODM::DbDatabaseC*>(&nDatabase);
    EXPECT_EQ(nullptr, poInfo->GetJobDatabase(ABL::AppSystemInfoC::JM_RoadJob));
    EXPECT_TRUE(poInfo->GetJobInfo(ABL::AppSystemInfoC::JM_RoadJob).GetName().IsEmpty());
    poInfo->SetJob(ABL::AppSystemInfoC::JM_RoadJob, poDatabase, ODM::JobInfoC(L"Main Street", 8), ABL::AppSystemInfoC::eSDCard);
    EXPECT_EQ(poDatabase, poInfo->GetJobDatabase(ABL::AppSystemInfoC::JM_RoadJob, 0));
    EXPECT_EQ(StringC(L"Main Street"), poInfo->GetJobInfo(ABL::AppSystemInfoC::JM_RoadJob).GetName());
    EXPECT_EQ(8u, poInfo->GetJobDevice(ABL::AppSystemInfoC::JM_RoadJob));
    EXPECT_TRUE(poInfo->IsJobOfKind(poDatabase, ABL::AppSystemInfoC::JM_RoadJob));
    EXPECT_FALSE(poInfo->IsJobOfKind(poDatabase, ABL::AppSystemInfoC::JM_MeasJob));
    // A null database must not match a kind for which no job is set.
    EXPECT_FALSE(poInfo->IsJobOfKind(nullptr, ABL::AppSystemInfoC::JM_MeasJob));
    // The information is a singleton, so the pointer to the local must be gone before the test
    // ends.
    poInfo->ClearJob(ABL::AppSystemInfoC::JM_RoadJob);
    EXPECT_EQ(nullptr, poInfo->GetJobDatabase(ABL::AppSystemInfoC::JM_RoadJob));
}

TEST(AppSystemInfoTest, DataFolderHoldsOneFolderPerDevice)
{
    namespace fs = std::filesystem;
    const fs::path oFolder = fs::temp_directory_path() / ("abl-data-" + std::to_string(getpid()));
    ABL::AppSystemInfoC* poInfo = ABL::AppSystemInfoC::Instance();
    // The folder does not exist yet; setting it creates the folder together with the five below.
    ASSERT_TRUE(poInfo->SetDataFolder(oFolder.string()));
    for (const char* pszName : {"LocalMemory", "PCCard", "SDCard", "USB", "Settings"})
    {
        EXPECT_TRUE(fs::is_directory(oFolder / pszName)) << pszName;
    }
    EXPECT_EQ((oFolder / "SDCard").string(), poInfo->GetDevicePath(ABL::AppSystemInfoC::eSDCard));
    // A number that belongs to no device gives an empty path.
    EXPECT_TRUE(poInfo->GetDevicePath(4).empty());
    // A file where the folder should be cannot become the data folder.
    const fs::path oFile = oFolder / "file";
    { std::FILE* pFile = std::fopen(oFile.c_str(), "w"); std::fclose(pFile); }
    // After the refusal the former folder stays in force, as the next check shows.
    EXPECT_FALSE(poInfo->SetDataFolder(oFile.string()));
    EXPECT_EQ(oFolder.string(), poInfo->GetDataFolder());
    EXPECT_TRUE(poInfo->GetMissingFolders().empty());
    fs::remove_all(oFolder);
}

// Missing folders are no reason to refuse a data folder that cannot be written: it is accepted,
// and the gaps are listed.
TEST(AppSystemInfoTest, AReadOnlyDataFolderIsUsedForTheDeviceFoldersItHas)
{
    namespace fs = std::filesystem;
    const fs::path oRoot = fs::temp_directory_path() / ("abl-readonly-" + std::to_string(getpid()));
    const fs::path oFolder = oRoot / "data";
    // Two of the five folders exist, so PCCard, SDCard and Settings must be reported as missing.
    fs::create_directories(oFolder / "LocalMemory");
    fs::create_directories(oFolder / "USB");
    // The callback reports by its return value: an empty string means that all went well, and
    // other text names the step that did not.
    const std::string strReport = RunWithoutWriteAccess(oRoot.string(), oFolder.string(), [&] {
        ABL::AppSystemInfoC* poInfo = ABL::AppSystemInfoC::Instance();
        if (!poInfo->SetDataFolder(oFolder.string()))
            return std::string("refused");
        std::string strMissing;
        for (const std::string& strName : poInfo->GetMissingFolders())
            strMissing += strName + " ";
        // Each name is followed by a space, hence the one at the end. The comparison fixes the
        // order of the names too.
        if (strMissing != "PCCard SDCard Settings ")
            return "missing " + strMissing;
        // The mask joins the bits of the two device folders that are present.
        return poInfo->GetAvailableDeviceMask() == (ABL::AppSystemInfoC::eLocalMemory | ABL::AppSystemInfoC::eUSB)
                   ? std::string()
                   : "devices " + std::to_string(poInfo->GetAvailableDeviceMask());
    });
    EXPECT_EQ("", strReport);
    fs::remove_all(oRoot);
}
} // namespace
