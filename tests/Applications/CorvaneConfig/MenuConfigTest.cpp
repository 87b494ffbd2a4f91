// The set-out method menus: which methods fit the jobs, which the user switched on, the
// set that keeps the switches and the methods page that edits them.
#include "CV_ConfigContainer.h"
#include "CV_ConfigI.h"
#include "CV_ControllerIds.h"
#include "CV_JobConfig.h"
#include "CV_JobSelectionInfo.h"
#include "CV_MenuConfig.h"
#include "CV_MethodsConfigController.h"
#include "CV_MethodsConfigDialog.h"
#include "CV_PanelInfo.h"
#include "CV_SetoutMethodContainer.h"

#include "ABL/AppSystemInfoC.h"
#include "Common/ConfigSetArchiveC.h"
#include "GUI/AppManagerC.h"
#include "GUI/ApplicationC.h"
#include "GUI/CheckBoxCtrlC.h"
#include "GUI/KeyC.h"
#include "GUI/MessageDialogC.h"
#include "GUI/ScreenC.h"
#include "ODM/DbDatabaseC.h"
#include "UTL/Report.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{
// Ids up to 8 are stake methods and those from 501 are check methods. The helpers below walk this
// list, so their results come out in ascending order and the expected vectors must be written the
// same way.
const std::vector<long> s_vAllMethods = {1, 2, 3, 4, 5, 6, 7, 8, 501, 502, 503, 504, 505, 506, 507, 508, 509};

class TestJobConfigC : public CV::JobConfigI
{
public:
    GUI::ComboLineCtrlC* CreateJobComboLine() override { return nullptr; }
    long GetJobSubKind() const override { return 1; }
};

// A configuration of a chosen application type whose road job is open or not.
class TestConfigC : public CV::ConfigI
{
public:
    // The database set later is a member of JobsFixtureC, not of this configuration, hence the
    // borrowed mark on the job data.
    explicit TestConfigC(long lApplType) : m_lApplType(lApplType) { m_oJobConfig.GetData()->m_bBorrowed = true; }
    CV::RoadLoaderC* GetLoader() override { return nullptr; }
    CV::JobConfigI* GetJobConfig() override { return &m_oJobConfig; }
    CV::MenuConfigC* GetStakeMenuConfig() override { return nullptr; }
    CV::MenuConfigC* GetCheckMenuConfig() override { return nullptr; }
    long GetApplType() const override { return m_lApplType; }
    CV::PanelInfoC* GetPanelInfo() override { return &m_oPanelInfo; }
    CV::PanelInfoViewEditC* GetPanelInfoViewEdit() override { return nullptr; }
    CV::SetoutMethodContainerC* GetSetoutMethodContainer() override { return &m_oMethods; }
    unsigned long GetModelId(bool) const override { return 0; }
    GUI::ControllerC* CreateMeasController() override { return nullptr; }
    GUI::ControllerC* CreateConfigurationController() override { return nullptr; }
    // Answers true for each id, so this configuration itself rules out no method.
    bool IsSetoutMethodAvailable(long) override { return true; }

    long m_lApplType;
    TestJobConfigC m_oJobConfig;
    CV::PanelInfoC m_oPanelInfo;
    CV::SetoutMethodContainerC m_oMethods;
};

// The cases fill this by position: {false, true, true, false} means staking with a road job and a
// data job but without a DTM job.
struct JobsS
{
    bool bCheck;
    bool bRoad;
    bool bData;
    bool bDtm;
};

// Puts a test configuration of the given type in place of the registered one and sets
// the jobs in use; the destructor puts everything back.
class JobsFixtureC
{
public:
    JobsFixtureC(long lApplType, const JobsS& oJobs) : m_lApplType(lApplType)
    {
        CV::ConfigContainerC* poContainer = CV::ConfigContainerC::Instance();
        // The registered configuration is released, not destroyed, because the destructor adds the
        // same object again. The pointer stays null if the type had none, and then nothing is put
        // back.
        m_poSaved = poContainer->FindConfig(lApplType);
        if (m_poSaved != nullptr)
        {
            poContainer->ReleaseConfig(lApplType);
        }
        m_poConfig = new TestConfigC(lApplType);
        // A road job counts as open through a database pointer that is not null; the database
        // object itself stays empty.
        m_poConfig->m_oJobConfig.GetData()->m_poDatabase = oJobs.bRoad ? &m_oRoadDb : nullptr;
        EXPECT_TRUE(poContainer->AddConfig(m_poConfig));
        poContainer->SetCheckSetoutActive(oJobs.bCheck);
        CV::JobSelectionInfoC* poInfo = CV::JobSelectionInfoC::Instance();
        // The road flag is on in each case, so only the database pointer above decides whether
        // there is a road job.
        poInfo->SetUseAlignJob(true);
        poInfo->SetUseDataJob(oJobs.bData);
        poInfo->SetUseDTMJob(oJobs.bDtm);
        // Both databases are registered whatever the case says. Whether the data or DTM job counts
        // is therefore left to the two flags set above.
        ABL::AppSystemInfoC::Instance()->SetJob(ABL::AppSystemInfoC::JM_DataJob, &m_oDataDb, ODM::JobInfoC(), 1);
        ABL::AppSystemInfoC::Instance()->SetJob(ABL::AppSystemInfoC::JM_DtmJob, &m_oDtmDb, ODM::JobInfoC(), 1);
    }
    ~JobsFixtureC()
    {
        ABL::AppSystemInfoC::Instance()->ClearJob(ABL::AppSystemInfoC::JM_DataJob);
        ABL::AppSystemInfoC::Instance()->ClearJob(ABL::AppSystemInfoC::JM_DtmJob);
        CV::JobSelectionInfoC::DeleteInstance();
        CV::ConfigContainerC* poContainer = CV::ConfigContainerC::Instance();
        poContainer->SetCheckSetoutActive(false);
        // The pointer to this fixture's road database is taken out before the configuration is
        // destroyed, so its teardown does not meet a database that it does not own.
        m_poConfig->m_oJobConfig.GetData()->m_poDatabase = nullptr;
        poContainer->DestroyConfig(m_lApplType);
        if (m_poSaved != nullptr)
        {
            // The saved configuration can be added only after the test one of the same type is
            // gone.
            poContainer->AddConfig(m_poSaved);
        }
        // Type 10040 is made active again even if the case ran with another type such as 10130, so
        // the next test starts from the same configuration.
        poContainer->SetActiveConfig(10040);
    }

private:
    long m_lApplType;
    CV::ConfigI* m_poSaved = nullptr;
    TestConfigC* m_poConfig = nullptr;
    ODM::DbDatabaseC m_oRoadDb;
    ODM::DbDatabaseC m_oDataDb;
    ODM::DbDatabaseC m_oDtmDb;
};

std::vector<long> AvailableMethods()
{
    std::vector<long> v;
    for (const long lId : s_vAllMethods)
    {
        if (CV::IsSetoutMethodAvailable(lId))
        {
            v.push_back(lId);
        }
    }
    return v;
}

// Only the list of the case's own mode is compared; the other one stays empty.
struct AvailabilityCaseS
{
    const char* pszName;
    JobsS oJobs;
    std::vector<long> vStakeIds;
    std::vector<long> vCheckIds;
};

const std::vector<AvailabilityCaseS>& AvailabilityCases()
{
    // The rows follow a pattern. For staking, 7 and 8 need no job, 1 and 4 need the road job, and
    // 2, 3, 5 and 6 also need the data job to be off. For checking, 501 and 504 need the road job,
    // 502, 503, 505 and 506 also need the data job to be off, 507 needs the DTM job, and 508 and
    // 509 need a road or data job.
    static const std::vector<AvailabilityCaseS> s_v = {
        {"stake, road and data job", {false, true, true, false}, {1, 4, 7, 8}, {}},
        {"stake, road job only", {false, true, false, false}, {1, 2, 3, 4, 5, 6, 7, 8}, {}},
        {"stake, data job only", {false, false, true, true}, {7, 8}, {}},
        {"stake, no job", {false, false, false, false}, {7, 8}, {}},
        {"check, road job only", {true, true, false, true}, {}, {501, 502, 503, 504, 505, 506, 507, 508, 509}},
        {"check, road and data job", {true, true, true, false}, {}, {501, 504, 508, 509}},
        {"check, road, data and DTM job", {true, true, true, true}, {}, {501, 504, 507, 508, 509}},
        {"check, data job", {true, false, true, false}, {}, {508, 509}},
        {"check, data and DTM job", {true, false, true, true}, {}, {507, 508, 509}},
        {"check, DTM job only", {true, false, false, true}, {}, {507}},
        {"check, no job", {true, false, false, false}, {}, {}}};
    return s_v;
}

// Keeps the ids of one mode, because the available methods are collected over both modes. With
// bCheck false, 7 stays since 7 > 500 is false as well, and 507 is dropped.
std::vector<long> OfMode(const std::vector<long>& vIds, bool bCheck)
{
    std::vector<long> v;
    for (const long lId : vIds)
    {
        if ((lId > 500) == bCheck)
        {
            v.push_back(lId);
        }
    }
    return v;
}

class MenuConfigTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Process id and test name make the folder unique, so tests running at the same time do
        // not read each other's sets. Leftovers are removed first, so each test starts without a
        // stored set.
        m_folder = std::filesystem::temp_directory_path() /
                   ("menucfg_" + std::to_string(::getpid()) + "_" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(m_folder);
        std::filesystem::create_directories(m_folder);
        ConfigSetArchiveC::SetSettingsFolder(m_folder.string());
        UTL::SetReportSink([](const std::string&) {});
        UTL::ClearAssertionReports();
        // The switches live for the process: every test starts with all methods on.
        for (const long lId : s_vAllMethods)
        {
            CV::SetSetoutMethodEnabled(lId, true);
        }
        // A message box is answered at once with function key 5 and noted as number, blank and
        // text, which lets a test compare the boxes shown without anybody at the screen.
        GUI::AppManagerC::Instance().SetModalAnswer([this](const GUI::MessageDialogC& oBox) {
            m_vBoxes.push_back(std::to_string(oBox.GetMessageNumber()) + " " + oBox.GetText().ToUtf8());
            return std::optional<GUI::KeyC>(GUI::KeyC::Function(5));
        });
    }
    // The answer function captures this fixture, so it must be taken out before the fixture is
    // gone. The applications are deleted first, while the answer is still in place.
    void TearDown() override
    {
        GUI::AppManagerC::Instance().DeleteApplications();
        GUI::AppManagerC::Instance().SetModalAnswer(nullptr);
        UTL::SetReportSink(nullptr);
        std::filesystem::remove_all(m_folder);
    }

    // Writes a set by hand in the layout the loader expects: version number, one long, then the
    // flags. Version and flag count are free, so a test can also produce a set that must be
    // rejected. The ASSERT leaves only this helper, not the calling test.
    static void StoreFlags(unsigned long ulVersion, const std::vector<bool>& vFlags)
    {
        ConfigSetArchiveC oArchive(10040, 16, ConfigSetArchiveC::MODE_Write);
        oArchive.SetVersionNumber(ulVersion);
        oArchive.WriteLong(0);
        for (const bool b : vFlags)
        {
            oArchive.WriteBool(b);
        }
        ASSERT_TRUE(oArchive.Store());
    }

    static std::vector<long> EnabledMethods()
    {
        std::vector<long> v;
        for (const long lId : s_vAllMethods)
        {
            if (CV::IsSetoutMethodEnabled(lId))
            {
                v.push_back(lId);
            }
        }
        return v;
    }

    // Opens the methods page in a running application.
    static CV::MethodsConfigDialogC* OpenPage()
    {
        // The application is handed to the manager and not deleted here; DeleteApplications() in
        // the test or in TearDown() ends it, and the returned page must not be used after that.
        auto* poApplication = new GUI::ApplicationC();
        EXPECT_TRUE(poApplication->AddController(CV::CTL_ID_METHODS_CONFIG, new CV::MethodsConfigControllerC(), true));
        GUI::AppManagerC::Instance().StartApplication(poApplication, 10051);
        // The pending events are worked off first, so that the controller and its dialog are
        // looked up in a started application.
        GUI::AppManagerC::Instance().DispatchEvents();
        GUI::ControllerC* poController = poApplication->GetController(CV::CTL_ID_METHODS_CONFIG);
        // Null if the controller is missing or its dialog is of another type, so callers check the
        // result before they use it.
        return poController == nullptr ? nullptr
                                       : dynamic_cast<CV::MethodsConfigDialogC*>(poController->GetDialog(CV::DLG_MC_Methods));
    }

    // Returns the ids in the order of the controls on the page, so comparing the result checks the
    // layout as well as the selection.
    static std::vector<long> BoxIds(const CV::MethodsConfigDialogC& oDialog)
    {
        std::vector<long> v;
        for (size_t n = 0; n < oDialog.GetCtrlCount(); ++n)
        {
            v.push_back(oDialog.GetCtrlAt(n)->GetId());
        }
        return v;
    }

    // Null if the page has no such control or if it is not a check box.
    static GUI::CheckBoxCtrlC* Box(const CV::MethodsConfigDialogC& oDialog, long lId)
    {
        return dynamic_cast<GUI::CheckBoxCtrlC*>(oDialog.GetCtrl(lId));
    }

    // Returns 0 when no application is active, which differs from the id of the methods page in
    // the tests that expect it to be closed.
    static long ActiveControllerId()
    {
        const GUI::ApplicationC* poApplication = GUI::AppManagerC::Instance().GetActiveApplication();
        return poApplication == nullptr ? 0 : poApplication->GetActiveControllerId();
    }

    // Dispatches right after the key, so its effect can be checked on return.
    static void Press(const GUI::KeyC& oKey)
    {
        GUI::AppManagerC::Instance().PressKey(oKey);
        GUI::AppManagerC::Instance().DispatchEvents();
    }

    std::filesystem::path m_folder;
    std::vector<std::string> m_vBoxes;
};

TEST_F(MenuConfigTest, AvailabilityFollowsTheJobsForEveryApplicationType)
{
    for (const long lApplType : {10040L, 10130L})
    {
        for (const AvailabilityCaseS& oCase : AvailabilityCases())
        {
            // Built anew for each case, so the jobs of one case are taken back before the next one
            // sets its own.
            JobsFixtureC oJobs(lApplType, oCase.oJobs);
            const std::vector<long> vExpected = oCase.oJobs.bCheck ? oCase.vCheckIds : oCase.vStakeIds;
            EXPECT_EQ(vExpected, OfMode(AvailableMethods(), oCase.oJobs.bCheck)) << lApplType << " " << oCase.pszName;
        }
    }
}

TEST_F(MenuConfigTest, EveryMethodIsEnabledUntilAStoredSetSaysOtherwise)
{
    EXPECT_EQ(s_vAllMethods, EnabledMethods());
    // 0 and 9 are no method ids, and such an id counts as not enabled. Loading fails because the
    // settings folder of this test is still empty.
    EXPECT_FALSE(CV::IsSetoutMethodEnabled(0));
    EXPECT_FALSE(CV::IsSetoutMethodEnabled(9));
    EXPECT_FALSE(CV::LoadMethodsCfgSetData());
}

TEST_F(MenuConfigTest, StoredSetIsReadInItsRecordOrder)
{
    // Record order 501, 1, 502, 2, 503, 3, 504, 4, 505, 5, 506, 6, 508, 7, 507, 509, 8.
    StoreFlags(4, {false, true, true, false, true, true, true, true, true, true, true, true, true, true, false, true,
                   false});
    // The flags at positions 0, 3, 14 and 16 are off, counted from zero. In the record order these
    // are 501, 2, 507 and 8, exactly the ids missing from the expected list.
    EXPECT_TRUE(CV::LoadMethodsCfgSetData());
    EXPECT_EQ((std::vector<long>{1, 3, 4, 5, 6, 7, 502, 503, 504, 505, 506, 508, 509}), EnabledMethods());
}

TEST_F(MenuConfigTest, SetOfAnotherVersionOrCutShortChangesNothing)
{
    // The set is complete with 17 flags, all off. If version 3 were accepted, no method would
    // remain enabled.
    StoreFlags(3, std::vector<bool>(17, false));
    EXPECT_FALSE(CV::LoadMethodsCfgSetData());
    EXPECT_EQ(s_vAllMethods, EnabledMethods());
    // Right version, but one flag short. The 16 flags present must not be applied either: a set is
    // taken over as a whole or not at all.
    StoreFlags(4, std::vector<bool>(16, false));
    EXPECT_FALSE(CV::LoadMethodsCfgSetData());
    EXPECT_EQ(s_vAllMethods, EnabledMethods());
}

TEST_F(MenuConfigTest, StoredSwitchesSurviveTheNextLoad)
{
    CV::SetSetoutMethodEnabled(507, false);
    CV::SetSetoutMethodEnabled(8, false);
    ASSERT_TRUE(CV::StoreMethodsCfgSetData());
    // Switched on again in memory only, so that the two methods can be off afterwards only if the
    // load read them from the set.
    CV::SetSetoutMethodEnabled(507, true);
    CV::SetSetoutMethodEnabled(8, true);
    ASSERT_TRUE(CV::LoadMethodsCfgSetData());
    std::vector<long> vExpected = s_vAllMethods;
    std::erase(vExpected, 507);
    std::erase(vExpected, 8);
    EXPECT_EQ(vExpected, EnabledMethods());
    // Opens the stored set directly, to check that it was written with version 4, the one the
    // loader accepts.
    ConfigSetArchiveC oArchive(10040, 16);
    unsigned long ulVersion = 0;
    ASSERT_TRUE(oArchive.GetVersionNumber(&ulVersion));
    EXPECT_EQ(4u, ulVersion);
}

TEST_F(MenuConfigTest, PageShowsTheBoxesOfTheAvailableMethods)
{
    struct PageCaseS
    {
        const char* pszName;
        JobsS oJobs;
        std::vector<long> vBoxes;
    };
    // Box ids are not method ids: without jobs, methods 7 and 8 are available and the page shows
    // boxes 2 and 6. The lists are in page order, which is why 4 comes after 6 in the third case.
    const std::vector<PageCaseS> vCases = {
        {"stake without jobs", {false, false, false, false}, {2, 6}},
        {"stake with road and data job", {false, true, true, false}, {1, 2, 5, 6}},
        {"stake with the road job", {false, true, false, false}, {1, 2, 3, 5, 6, 4, 7, 8, 9}},
        {"check with the DTM job only", {true, false, false, true}, {9}},
        {"check with road, data and DTM job", {true, true, true, true}, {1, 2, 5, 6, 9}}};
    for (const PageCaseS& oCase : vCases)
    {
        JobsFixtureC oJobs(10040, oCase.oJobs);
        const CV::MethodsConfigDialogC* poPage = OpenPage();
        ASSERT_NE(nullptr, poPage) << oCase.pszName;
        EXPECT_EQ(oCase.vBoxes, BoxIds(*poPage)) << oCase.pszName;
        EXPECT_EQ(CV::DLG_MC_Methods, poPage->GetDialogNumber());
        EXPECT_EQ("Set-out Methods", poPage->GetTitle().ToUtf8());
        for (const long lBox : oCase.vBoxes)
        {
            const GUI::CheckBoxCtrlC* poBox = Box(*poPage, lBox);
            ASSERT_NE(nullptr, poBox);
            // Box 2 is visible but disabled wherever it appears; the others can be changed by the
            // user.
            EXPECT_EQ(lBox == 2 ? GUI::BaseCtrlC::CS_Disabled : GUI::BaseCtrlC::CS_ReadWrite, poBox->GetCtrlState());
            EXPECT_EQ(320, poBox->GetWidth());
            EXPECT_TRUE(poBox->IsChecked());
        }
        // Ends the page while the jobs of this case are still in place, since oJobs is destroyed
        // only at the end of the loop body.
        GUI::AppManagerC::Instance().DeleteApplications();
    }
}

TEST_F(MenuConfigTest, PageShowsTheCheckMethodsSwitch)
{
    // Method 501 is off while its stake partner 1 stays on. Box 1 is expected unchecked although
    // the page is opened for staking, so it takes its state from the check method.
    CV::SetSetoutMethodEnabled(501, false);
    CV::SetSetoutMethodEnabled(3, false);
    JobsFixtureC oJobs(10040, {false, true, false, false});
    const CV::MethodsConfigDialogC* poPage = OpenPage();
    ASSERT_NE(nullptr, poPage);
    EXPECT_FALSE(Box(*poPage, 1)->IsChecked());
    EXPECT_TRUE(Box(*poPage, 3)->IsChecked());
    EXPECT_NE(std::string::npos, GUI::ScreenC::ToJson().find("\"kind\":\"checkbox\"")) << GUI::ScreenC::ToJson();
}

TEST_F(MenuConfigTest, ContWithoutAnyMethodIsRefused)
{
    JobsFixtureC oJobs(10040, {false, false, false, false});
    CV::MethodsConfigDialogC* poPage = OpenPage();
    ASSERT_NE(nullptr, poPage);
    // Box 2 is disabled for the user, so it is cleared directly. Box 6 is then cleared by key,
    // which leaves none of the two boxes on this page checked.
    Box(*poPage, 2)->SetChecked(false);
    ASSERT_TRUE(poPage->SetFocus(6));
    Press(GUI::KeyC::Plain(GUI::KeyC::KEY_Enter));
    EXPECT_FALSE(Box(*poPage, 6)->IsChecked());
    // Function key 0 is Cont. With no box checked it must bring up the message and keep the page
    // open.
    Press(GUI::KeyC::Function(0));
    EXPECT_EQ((std::vector<std::string>{"6631 Select at least one method."}), m_vBoxes);
    EXPECT_EQ(CV::CTL_ID_METHODS_CONFIG, ActiveControllerId());
    EXPECT_EQ(s_vAllMethods, EnabledMethods()) << "a refused page stores nothing";
}

TEST_F(MenuConfigTest, ContStoresEachBoxIntoBothMethodsOfItsFamily)
{
    JobsFixtureC oJobs(10040, {false, true, false, false});
    CV::MethodsConfigDialogC* poPage = OpenPage();
    ASSERT_NE(nullptr, poPage);
    // Box 1 is switched with Enter and box 9 with the character 0, so both ways of changing a box
    // by key are covered.
    ASSERT_TRUE(poPage->SetFocus(1));
    Press(GUI::KeyC::Plain(GUI::KeyC::KEY_Enter));
    ASSERT_TRUE(poPage->SetFocus(9));
    Press(GUI::KeyC::Text(StringC(L"0")));
    Press(GUI::KeyC::Function(0));
    EXPECT_TRUE(m_vBoxes.empty());
    EXPECT_NE(CV::CTL_ID_METHODS_CONFIG, ActiveControllerId());
    std::vector<long> vExpected = s_vAllMethods;
    // Box 1 clears methods 1 and 501 together, while box 9 clears only 507, which has no stake
    // partner in the expected result.
    std::erase(vExpected, 1);
    std::erase(vExpected, 501);
    std::erase(vExpected, 507);
    EXPECT_EQ(vExpected, EnabledMethods());
    // Kept in the set as well.
    for (const long lId : s_vAllMethods)
    {
        // All switches are turned on again first; otherwise the values still in memory would hide
        // a set that was never written.
        CV::SetSetoutMethodEnabled(lId, true);
    }
    ASSERT_TRUE(CV::LoadMethodsCfgSetData());
    EXPECT_EQ(vExpected, EnabledMethods());
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

TEST_F(MenuConfigTest, BackLeavesTheSwitchesAlone)
{
    JobsFixtureC oJobs(10040, {false, true, false, false});
    CV::MethodsConfigDialogC* poPage = OpenPage();
    ASSERT_NE(nullptr, poPage);
    ASSERT_TRUE(poPage->SetFocus(1));
    // The box is changed before Esc, so the test shows that the change is dropped and not merely
    // that nothing was edited.
    Press(GUI::KeyC::Plain(GUI::KeyC::KEY_Enter));
    Press(GUI::KeyC::Plain(GUI::KeyC::KEY_Esc));
    EXPECT_EQ(s_vAllMethods, EnabledMethods());
    // Leaving with Esc must not write a set either, not even one with unchanged switches.
    EXPECT_FALSE(std::filesystem::exists(ConfigSetArchiveC::GetArchivePath(10040, 16)));
}
} // namespace
