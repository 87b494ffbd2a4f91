// The define-work screen: the methods offered, the one remembered per stake or check
// mode, the preselected-task start, and the method made active as soon as it is chosen.
#include "../Corvane/CorvaneTestSupport.h"

#include "ABL/SystemStateC.h"
#include "Common/ConfigSetArchiveC.h"
#include "CV_ConfigContainer.h"
#include "CV_ControllerIds.h"
#include "CV_DefineWork.h"
#include "GUI/AppManagerC.h"
#include "GUI/ApplicationC.h"
#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "ODM/DbApplicationC.h"
#include "UTL/Report.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <unistd.h>

namespace
{
namespace fs = std::filesystem;
// The configuration and the archives of Stored() and Remember() use the same type, so the helpers
// reach the very sets that the screen reads and writes.
constexpr long TUNNEL = 10130;

// A configuration of another application type: it answers the availability itself.
class AvailabilityConfigC : public CorvaneTest::FakeConfigC
{
public:
    AvailabilityConfigC() : FakeConfigC(TUNNEL) {}
    // The set is looked up at the time of the call, so a test can switch methods on and off
    // between two openings of the screen.
    bool IsSetoutMethodAvailable(long lMethodId) override { return m_setAvailable.count(lMethodId) != 0; }
    std::set<long> m_setAvailable{1, 2, 7, 501, 507};
};

class DefineWorkTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        UTL::ClearAssertionReports();
        // The process id keeps test runs going on at the same time out of each other's archives.
        // The folder is removed before it is made, in case an earlier process with the same id
        // left one behind.
        m_oSettings = fs::temp_directory_path() / ("corvane-define-work-" + std::to_string(::getpid()));
        fs::remove_all(m_oSettings);
        fs::create_directories(m_oSettings);
        ConfigSetArchiveC::SetSettingsFolder(m_oSettings.string());
        // The container receives this object below, and TearDown() has it destroyed by its type.
        // The pointer kept here is for changing the availability and must not be deleted.
        m_poConfig = new AvailabilityConfigC();
        m_poConfig->AddMethods({1, 2, 7, 501, 507});
        for (const long lId : {1L, 2L, 7L})
        {
            m_poConfig->AddMenuItem(m_poConfig->m_oStakeMenu, lId);
        }
        for (const long lId : {501L, 507L})
        {
            m_poConfig->AddMenuItem(m_poConfig->m_oCheckMenu, lId);
        }
        ASSERT_TRUE(Container()->AddConfig(m_poConfig));
        ASSERT_TRUE(Container()->SetActiveConfig(TUNNEL));
    }
    void TearDown() override
    {
        // The order matters: the screens go before the configuration they work with, and the
        // settings folder goes last.
        GUI::AppManagerC::Instance().DeleteApplications();
        Container()->DestroyConfig(TUNNEL);
        Container()->SetActiveConfig(ODM::DbApplicationC::AT_Corvane);
        // The container and the system state are single instances that outlive the test, so the
        // check mode and the preselected task are put back by hand.
        Container()->SetCheckSetoutActive(false);
        ABL::SystemStateC::Instance()->SetPreselectedTask(0, {});
        fs::remove_all(m_oSettings);
    }
    static CV::ConfigContainerC* Container() { return CV::ConfigContainerC::Instance(); }

    CV::DefineWorkControllerC* Open()
    {
        auto* poApplication = new GUI::ApplicationC();
        auto* poController = new CV::DefineWorkControllerC();
        EXPECT_TRUE(poApplication->AddController(CV::CTL_ID_DEFINE_WORK, poController, true));
        GUI::AppManagerC::Instance().StartApplication(poApplication, 10051);
        // Events are not dispatched here, so a test whose key ends the screen has to dispatch them
        // itself before it checks the result.
        return poController;
    }
    static GUI::ComboBoxDynCtrlC* Box(const CV::DefineWorkControllerC* poController)
    {
        const auto* poDialog = dynamic_cast<CV::DefineWorkDialogC*>(poController->GetDialog(CV::DLG_DefineWork));
        return poDialog == nullptr ? nullptr : poDialog->GetSelectLine()->GetComboBoxInputCtrl();
    }
    static std::vector<long> Offered(const CV::DefineWorkControllerC* poController)
    {
        std::vector<long> vlIds;
        for (size_t n = 0; n < Box(poController)->GetItemCount(); ++n)
        {
            vlIds.push_back(Box(poController)->GetItemId(n));
        }
        return vlIds;
    }
    static long Stored(unsigned long ulSet)
    {
        ConfigSetArchiveC oArchive(TUNNEL, ulSet);
        long lValue = -1;
        // -1 stands for an archive that does not open or holds no value; it cannot be confused
        // with a method id, as the ids used here are positive.
        return oArchive.IsOpen() && oArchive.ReadLong(lValue) ? lValue : -1;
    }
    // Version 1 is the one the screen accepts. A test passes another number to write an archive
    // that must be ignored.
    static void Remember(unsigned long ulSet, long lMethodId, unsigned long ulVersion = 1)
    {
        ConfigSetArchiveC oArchive(TUNNEL, ulSet, ConfigSetArchiveC::MODE_Write);
        oArchive.SetVersionNumber(ulVersion);
        ASSERT_TRUE(oArchive.WriteLong(lMethodId));
        // The test stops here if the value was not stored, since the screen would otherwise be
        // judged on an archive that does not hold it.
        ASSERT_TRUE(oArchive.Store());
    }
    static bool Press(const GUI::KeyC& oKey) { return GUI::AppManagerC::Instance().PressKey(oKey); }

    fs::path m_oSettings;
    AvailabilityConfigC* m_poConfig = nullptr;
};

TEST_F(DefineWorkTest, OffersTheAvailableMethodsOfTheModeAndPreselectsTheFirst)
{
    struct CaseS
    {
        bool bCheck;
        std::set<long> setAvailable;
        std::vector<long> vlOffered;
        long lActive;
    };
    const CaseS aCases[] = {{false, {1, 2, 7}, {1, 2, 7}, 1},
                            {false, {2, 7}, {2, 7}, 2},
                            {true, {501, 507}, {501, 507}, 501},
                            // Only a DTM job: the DTM check is the one entry.
                            {true, {507}, {507}, 507}};
    // The archives live on from case to case. The first case leaves 1 remembered and active, and
    // the second offers only 2 and 7, so 2 is chosen as the first entry. In the same way the 501
    // left by the third case gives way to 507 in the fourth.
    for (const CaseS& oCase : aCases)
    {
        Container()->SetCheckSetoutActive(oCase.bCheck);
        m_poConfig->m_setAvailable = oCase.setAvailable;
        CV::DefineWorkControllerC* poController = Open();
        EXPECT_EQ(oCase.vlOffered, Offered(poController));
        EXPECT_EQ(oCase.lActive, Box(poController)->GetSelectedId());
        EXPECT_EQ(oCase.lActive, Container()->GetActiveSetoutMethodId());
        // The first choice is remembered at once, in the mode's archive.
        EXPECT_EQ(oCase.lActive, Stored(oCase.bCheck ? 24 : 25));
        GUI::AppManagerC::Instance().DeleteApplications();
    }
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

TEST_F(DefineWorkTest, RemembersTheMethodPerModeAndReplacesOneNoLongerOffered)
{
    // The two modes have separate sets, 25 for staking and 24 for checking, so neither remembered
    // method may show up in the other mode.
    Remember(25, 7);
    Remember(24, 507);
    EXPECT_EQ(7, Box(Open())->GetSelectedId());
    GUI::AppManagerC::Instance().DeleteApplications();
    Container()->SetCheckSetoutActive(true);
    EXPECT_EQ(507, Box(Open())->GetSelectedId());
    GUI::AppManagerC::Instance().DeleteApplications();

    // Method 7 switched off: the active method takes its place, else the first one.
    Container()->SetCheckSetoutActive(false);
    m_poConfig->m_setAvailable = {1, 2};
    // 2 is the second method offered, so finding it selected proves that the active method comes
    // before the first entry of the list.
    ASSERT_TRUE(m_poConfig->m_oMethods.SetActiveSetoutMethod(2));
    EXPECT_EQ(2, Box(Open())->GetSelectedId());
    EXPECT_EQ(2, Stored(25));
    GUI::AppManagerC::Instance().DeleteApplications();
    Remember(25, 7);
    // Now neither the remembered nor the active method is offered, which leaves the first entry,
    // 1.
    ASSERT_TRUE(m_poConfig->m_oMethods.SetActiveSetoutMethod(7));
    EXPECT_EQ(1, Box(Open())->GetSelectedId());
    GUI::AppManagerC::Instance().DeleteApplications();

    // An archive of another version is not read.
    m_poConfig->m_setAvailable = {1, 2, 7};
    // Method 7 is offered again, so only the version can keep it from being selected. The method
    // left active by the step before, 1, is shown instead.
    Remember(25, 7, 2);
    EXPECT_EQ(1, Box(Open())->GetSelectedId());
}

TEST_F(DefineWorkTest, AChoiceIsActiveAtOnceAndStoredOnlyByContinue)
{
    CV::DefineWorkControllerC* poController = Open();
    ASSERT_TRUE(Press(GUI::KeyC::Select(7)));
    EXPECT_EQ(7, Container()->GetActiveSetoutMethodId());
    long lItem = 0;
    EXPECT_TRUE(poController->GetModel()->GetItemVal(CV::DefineWorkModelC::MI_lSetoutMethodId, lItem));
    EXPECT_EQ(7, lItem);
    ASSERT_TRUE(Press(GUI::KeyC::Select(2)));
    EXPECT_EQ(2, Container()->GetActiveSetoutMethodId());
    // The archive still holds the 1 that was preselected and stored on opening; the choices of 7
    // and 2 have changed only the active method.
    EXPECT_EQ(1, Stored(25));
    ASSERT_TRUE(Press(GUI::KeyC::Function(0)));
    GUI::AppManagerC::Instance().DispatchEvents();
    EXPECT_EQ(2, Stored(25));
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

TEST_F(DefineWorkTest, BackLeavesTheArchiveAsTheScreenFoundIt)
{
    Open();
    ASSERT_TRUE(Press(GUI::KeyC::Select(7)));
    // Leaving with Esc does not take the choice back: 7 stays the active method, while the archive
    // keeps the 1 stored on opening.
    ASSERT_TRUE(Press(GUI::KeyC::Plain(GUI::KeyC::KEY_Esc)));
    GUI::AppManagerC::Instance().DispatchEvents();
    EXPECT_EQ(1, Stored(25));
    EXPECT_EQ(7, Container()->GetActiveSetoutMethodId());
}

TEST_F(DefineWorkTest, PreselectedTaskStartShowsTheActiveMethodRatherThanTheRemembered)
{
    Remember(25, 7);
    ASSERT_TRUE(m_poConfig->m_oMethods.SetActiveSetoutMethod(2));
    // With a preselected task the order is turned round: the active 2 goes before the remembered
    // 7, although both are offered, and it also replaces the 7 in the archive.
    ABL::SystemStateC::Instance()->SetPreselectedTask('S', {});
    EXPECT_EQ(2, Box(Open())->GetSelectedId());
    EXPECT_EQ(2, Stored(25));
}

TEST_F(DefineWorkTest, NoOfferedMethodLeavesNothingChosen)
{
    m_poConfig->m_setAvailable = {};
    CV::DefineWorkModelC oModel;
    // The start value of -1 shows that the model really writes the item: the call succeeds and
    // gives 0, which here means that no method is chosen.
    long lItem = -1;
    EXPECT_TRUE(oModel.GetItemVal(CV::DefineWorkModelC::MI_lSetoutMethodId, lItem));
    EXPECT_EQ(0, lItem);
    CV::DefineWorkControllerC* poController = Open();
    EXPECT_TRUE(Offered(poController).empty());
    // Nothing can be made active: the failed activation is reported.
    EXPECT_TRUE(CorvaneTest::WasReported("ActiveSetoutMethod()"));
}
} // namespace
