/*
 * Builds a temporary folder tree per process with imported demo jobs, and starts the road tests
 * from a known application state. DataFolder creates a folder on first request through Import, and
 * later requests for that kind get the same one back. SetUp points settings and data at that tree
 * and installs a modal answer that collects the box texts in m_vstrBoxes; TearDown deletes the
 * applications before it undoes the rest. The framework is reached through singletons that outlive
 * a test, so state changed there has to be put back.
 */
#pragma once
// Data folders with the demo jobs for the road application's tests, the running road
// application and the message boxes it showed.
#include "ABL/AppSystemInfoC.h"
#include "ABL/SystemStateC.h"
#include "Common/ConfigSetArchiveC.h"
#include "Common/TextDatabaseC.h"
#include "CV_ConfigContainer.h"
#include "CV_ConfigI.h"
#include "CV_JobConfig.h"
#include "CV_JobSelectionInfo.h"
#include "GUI/AppManagerC.h"
#include "GUI/ApplicationC.h"
#include "GUI/ControllerC.h"
#include "GUI/MessageDialogC.h"
#include "UTL/Report.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace TasksTest
{
namespace fs = std::filesystem;

// Which demo jobs a data folder holds.
enum FolderE
{
    FOLDER_Full = 0, // DemoRoad, DemoDTM, DemoMeas
    FOLDER_MeasOnly, // DemoMeas
    FOLDER_Empty
};

// The process id in the name keeps test programs that run side by side apart, while calls within
// one process get the same path.
inline fs::path Root()
{
    return fs::temp_directory_path() / ("corvane-tasks-" + std::to_string(getpid()));
}

inline bool Import(const fs::path& oFolder, const std::string& strJob, const std::string& strKind)
{
    const std::string strCommand = std::string(FIELD_BINARY_DIR) + "/bin/fieldhost --import-landxml " +
                                   FIELD_SOURCE_DIR + "/demo/data/demo-road.xml --device local --data " +
                                   oFolder.string() + " --job " + strJob + " --kind " + strKind + " >/dev/null 2>&1";
    // The command's output is discarded, so a non-zero exit, seen here as false, is the only sign
    // that an import failed.
    return std::system(strCommand.c_str()) == 0;
}

// The folder of that kind, imported on first use; it lives until the process ends.
inline fs::path DataFolder(FolderE eFolder)
{
    // Indexed by FolderE, so the names must keep the enum's order: FOLDER_MeasOnly is 1 and gives
    // "meas".
    static const char* const s_apszNames[] = {"full", "meas", "empty"};
    const fs::path oFolder = Root() / s_apszNames[eFolder];
    // An existing folder counts as ready, so its jobs are shared by the tests of the process. A
    // test that changes a job has to import its own copy elsewhere.
    if (!fs::exists(oFolder))
    {
        fs::create_directories(oFolder);
        bool bImported = true;
        if (eFolder == FOLDER_Full)
        {
            bImported = Import(oFolder, "DemoRoad", "road") && Import(oFolder, "DemoDTM", "dtm");
        }
        if (eFolder != FOLDER_Empty)
        {
            bImported = bImported && Import(oFolder, "DemoMeas", "data");
        }
        // EXPECT is needed here because the ASSERT macros return without a value, which a function
        // returning a path cannot do.
        EXPECT_TRUE(bImported);
    }
    return oFolder;
}

// A road application run on a data folder with fresh settings; the message boxes are
// answered with F6 and recorded.
class RoadRunTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(TextDatabaseC::Instance().LoadFolder(FIELD_TEXT_DIR)); }

    void UseFolder(FolderE eFolder)
    {
        ABL::AppSystemInfoC* poFramework = ABL::AppSystemInfoC::Instance();
        ASSERT_TRUE(poFramework->SetDataFolder(DataFolder(eFolder).string()));
        for (long lKind = ABL::AppSystemInfoC::JM_MeasJob; lKind <= ABL::AppSystemInfoC::JM_RoadJob; ++lKind)
        {
            poFramework->ClearJob(lKind);
        }
    }

    void SetUp() override
    {
        UTL::ClearAssertionReports();
        m_oSettings = Root() / ("settings-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(m_oSettings);
        fs::create_directories(m_oSettings);
        ConfigSetArchiveC::SetSettingsFolder(m_oSettings.string());
        UseFolder(FOLDER_Full);
        CV::JobSelectionInfoC::DeleteInstance();
        ABL::SystemStateC::Instance()->SetPreselectedTask(0, {});
        // Function counts from 0, so 5 is F6. The lambda holds this, which is why TearDown has to
        // replace it before the fixture goes.
        GUI::AppManagerC::Instance().SetModalAnswer([this](const GUI::MessageDialogC& oBox) {
            m_vstrBoxes.push_back(oBox.GetText().ToUtf8());
            return std::optional<GUI::KeyC>(GUI::KeyC::Function(5));
        });
    }

    // The road configuration lives as long as the library: its job choice goes back to none.
    static void ResetRoadJobConfig()
    {
        CV::ConfigI* poConfig = CV::ConfigContainerC::Instance()->FindConfig(10040);
        CV::JobConfigI* poJobConfig = poConfig == nullptr ? nullptr : poConfig->GetJobConfig();
        if (poJobConfig != nullptr)
        {
            poJobConfig->Close();
            poJobConfig->SetJobName(StringC());
            poJobConfig->SetNoJob(false);
            poJobConfig->ClearModified();
        }
    }

    void TearDown() override
    {
        // The applications go first, while the modal answer is still installed, so a box raised
        // during their removal is still answered.
        GUI::AppManagerC::Instance().DeleteApplications();
        ResetRoadJobConfig();
        GUI::AppManagerC::Instance().SetModalAnswer(nullptr);
        CV::JobSelectionInfoC::DeleteInstance();
        ABL::SystemStateC::Instance()->SetPreselectedTask(0, {});
        fs::remove_all(m_oSettings);
    }

    static GUI::ApplicationC* App() { return GUI::AppManagerC::Instance().GetActiveApplication(); }
    static long ActiveId() { return App() == nullptr ? 0 : App()->GetActiveControllerId(); }
    static GUI::ControllerC* Active() { return App() == nullptr ? nullptr : App()->GetActiveController(); }
    // The events are dispatched before returning, so a caller can check the result of the key at
    // once.
    static bool Press(const GUI::KeyC& oKey)
    {
        const bool bTaken = GUI::AppManagerC::Instance().PressKey(oKey);
        GUI::AppManagerC::Instance().DispatchEvents();
        return bTaken;
    }

    fs::path m_oSettings;
    std::vector<std::string> m_vstrBoxes;
};
} // namespace TasksTest
