// The tunnel configuration screen: the road pages with the tunnel's lines, the tunnel
// design page placed per application, the changes of the tunnel lines and what F1 stores.
#include "CVN_TunnelConfig.h"
#include "CVN_TunnelConfigController.h"
#include "CVN_TunnelConfigDialogs.h"
#include "CVN_TunnelConfigModel.h"
#include "CV_ConfigContainer.h"
#include "CV_ControllerIds.h"
#include "CV_ModelManager.h"

#include "Common/ConfigSetArchiveC.h"
#include "Common/TextDatabaseC.h"
#include "GUI/AppManagerC.h"
#include "GUI/ApplicationC.h"
#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/KeyC.h"
#include "GUI/StandardDialogC.h"
#include "GUI/TabbedDialogC.h"
#include "OBS/SubjectC.h"
#include "UTL/Report.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>
#include <utility>
#include <vector>

using TM = CVN::TunnelConfigModelC;

namespace
{
using Events = std::vector<std::pair<long, long>>;

// Keeps the notices of the model's subject in order of arrival, as pairs of event id and argument.
// Comparing the whole list catches a repeated or unexpected notice as well as a lacking one.
class SubscriberC : public OBS::CommandC
{
public:
    void Execute(long lEventId, long lArgument) override { m_vEvents.emplace_back(lEventId, lArgument); }
    Events m_vEvents;
};

// The screen works on the one model held by the model manager, so values outlive a test and have
// to be reset on both sides of it. Open builds the screen inside a running application, and Key
// sends keys through the application manager, so focus, page and event handling take part as they
// do for a user.
class TunnelConfigScreenTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(TextDatabaseC::Instance().LoadFolder(FIELD_TEXT_DIR));
        m_oFolder = std::filesystem::temp_directory_path() /
                    ("tunnelscreen_" + std::to_string(::getpid()) + "_" +
                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(m_oFolder);
        ConfigSetArchiveC::SetSettingsFolder(m_oFolder.string());
        UTL::SetReportSink([](const std::string&) {});
        UTL::ClearAssertionReports();
        // The tunnel's defaults leave the road's items as they are: an earlier test's quality
        // check would show here.
        Model()->CV::RoadConfigModelC::SetDefaults();
        Model()->SetDefaults();
        Model()->GetSubject()->Attach(&m_oSubscriber);
    }
    void TearDown() override
    {
        // The applications go first, while the model is still as their screens left it. The
        // subscriber must then be detached, because it is a member of this fixture and the model's
        // subject lives on after it.
        GUI::AppManagerC::Instance().DeleteApplications();
        Model()->GetSubject()->Detach(&m_oSubscriber);
        Model()->SetDefaults();
        // The flag is shared by the whole process; left on, it would open the next test's screen
        // in the check mode.
        CV::ConfigContainerC::Instance()->SetCheckSetoutActive(false);
        UTL::SetReportSink(nullptr);
        std::filesystem::remove_all(m_oFolder);
    }

    static TM* Model() { return dynamic_cast<TM*>(CV::ModelManagerC::Instance()->GetModel(CV::MODEL_TunnelConfiguration)); }

    // The screen as the tunnel configuration makes it, in the stake or the check application.
    void Open(bool bCheck)
    {
        // Set before the controller is created, so that the controller is built under the right
        // mode; the order of the pages depends on it.
        CV::ConfigContainerC::Instance()->SetCheckSetoutActive(bCheck);
        GUI::ControllerC* poController =
            CV::ConfigContainerC::Instance()->FindConfig(CVN::CVN_DbAppl)->CreateConfigurationController();
        // Kept only for looking into the screen: nothing in this fixture deletes it, and it must
        // not be used after DeleteApplications.
        m_poScreen = dynamic_cast<CVN::TunnelConfigControllerC*>(poController);
        ASSERT_NE(nullptr, m_poScreen);
        auto* poApplication = new GUI::ApplicationC();
        ASSERT_TRUE(poApplication->AddController(CV::CTL_ID_CONFIGURATION, poController, true));
        GUI::AppManagerC::Instance().StartApplication(poApplication, bCheck ? 10056 : 10055);
        // Drops what was announced while the screen opened, so a test sees only the notices its
        // own keys cause.
        m_oSubscriber.m_vEvents.clear();
    }
    GUI::TabbedDialogC* Tabs() const { return m_poScreen->GetTabbedDialog(); }
    std::vector<long> PageIds() const
    {
        std::vector<long> vecIds;
        for (short n = 0; n < Tabs()->GetPageCount(); ++n)
            vecIds.push_back(Tabs()->GetPage(n)->GetDialogNumber());
        return vecIds;
    }
    std::vector<long> LineIds(long lDlgId) const
    {
        std::vector<long> vecIds;
        const auto* poPage = dynamic_cast<GUI::StandardDialogC*>(Tabs()->FindPage(lDlgId));
        // A page that is unknown or of another kind gives an empty list, which then fails the
        // comparison instead of crashing.
        for (size_t n = 0; poPage != nullptr && n < poPage->GetCtrlCount(); ++n)
            vecIds.push_back(poPage->GetCtrlAt(n)->GetId());
        return vecIds;
    }
    bool Key(long lDlgId, long lLineId, const GUI::KeyC& oKey) const
    {
        // SetActivePage wants an index while callers know the dialog number, so the index is
        // looked up first. The page has to be active before one of its lines takes the focus and
        // the key.
        for (short n = 0; n < Tabs()->GetPageCount(); ++n)
        {
            if (Tabs()->GetPage(n)->GetDialogNumber() == lDlgId)
            {
                EXPECT_TRUE(Tabs()->SetActivePage(n));
            }
        }
        auto* poPage = dynamic_cast<GUI::StandardDialogC*>(Tabs()->FindPage(lDlgId));
        EXPECT_TRUE(poPage != nullptr && poPage->SetFocus(lLineId)) << lLineId;
        const bool bTaken = GUI::AppManagerC::Instance().PressKey(oKey);
        // Runs the queued events before returning, so the caller can check their effects at once.
        // The returned answer is that of the key press itself.
        GUI::AppManagerC::Instance().DispatchEvents();
        return bTaken;
    }
    static short Short(long lId)
    {
        short n = -1;
        Model()->GetItemVal(lId, n);
        return n;
    }

    std::filesystem::path m_oFolder;
    SubscriberC m_oSubscriber;
    CVN::TunnelConfigControllerC* m_poScreen = nullptr;
};

TEST_F(TunnelConfigScreenTest, TheTunnelPageIsThirdInTheStakeApplicationAndSecondInTheCheck)
{
    const long T = CVN::DLG_TC_TunnelDesign;
    // The page index counts from 0, so 2 is the third page and 1 the second. The two lists differ
    // only in whether T stands after page 3 or before it.
    const struct
    {
        bool bCheck;
        std::vector<long> vecPages;
        short nTunnelIndex;
    } aCases[] = {{false, {2, 3, T, 4, 5, 0}, 2}, {true, {2, T, 3, 4, 5, 0}, 1}};
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(oCase.bCheck);
        Open(oCase.bCheck);
        std::vector<long> vecPages = PageIds();
        // The framework's log page has a number of its own.
        vecPages.back() = 0;
        EXPECT_EQ(oCase.vecPages, vecPages);
        EXPECT_EQ(StringC(10040, 841), Tabs()->GetPageTitle(oCase.nTunnelIndex));
        EXPECT_EQ(StringC(10040, 725), Tabs()->GetTitle());
        EXPECT_EQ(StringC(10040, 724), m_poScreen->GetTitle());
        EXPECT_EQ((std::vector<long>{35, 36, 42, 43}), LineIds(T));
        EXPECT_EQ((std::vector<long>{10, 11, 12, 14}), LineIds(CV::DLG_RC_Design));
        EXPECT_EQ((std::vector<long>{18, 19, 20, 21, 22, 23, 24, 37}), LineIds(CV::DLG_RC_QualityControl));
        EXPECT_EQ((std::vector<long>{26, 29, 31, 33, 34}), LineIds(CV::DLG_RC_TPS));
        // Closes the screen within the loop, so the next case starts a new one under the other
        // mode.
        GUI::AppManagerC::Instance().DeleteApplications();
    }
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

TEST_F(TunnelConfigScreenTest, AChosenTunnelValueIsTakenOnceAndAnnouncedWhereOthersFollowIt)
{
    Open(false);
    const long T = CVN::DLG_TC_TunnelDesign;
    // The rows run in order on one model without a reset between them. The first two rely on both
    // types still being 0 and must come before the rows that set them to 1. Scan area counts as a
    // change at entry 0, because its default is a different value.
    const struct
    {
        const char* pszName;
        // Used both as the id of the line on the screen and as the id of the item in the model.
        long lLine;
        long lEntry;
        Events vecEvents;
        bool bModified;
    } aCases[] = {{"the profile type already set", TM::MI_nTunnelProfileType, 0, {}, false},
                  {"the jumbo guidance already set", TM::MI_nJumboGuidanceType, 0, {}, false},
                  {"profile direction", TM::MI_nProfileDirectionType, 1, {}, true},
                  {"profile type", TM::MI_nTunnelProfileType, 1, {{5100, 0}}, true},
                  {"jumbo guidance", TM::MI_nJumboGuidanceType, 1, {{5101, 0}}, true},
                  {"scan area", TM::MI_nScanAreaMethodType, 0, {}, true}};
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszName);
        // Flag and notices are cleared for each row, so a change made by an earlier row isn't
        // counted again.
        m_poScreen->SetModified(false);
        m_oSubscriber.m_vEvents.clear();
        // The key is taken even if the value is already set; only the notice and the modified flag
        // tell a real change.
        EXPECT_TRUE(Key(T, oCase.lLine, GUI::KeyC::Select(oCase.lEntry)));
        EXPECT_EQ(oCase.lEntry, Short(oCase.lLine));
        EXPECT_EQ(oCase.vecEvents, m_oSubscriber.m_vEvents);
        EXPECT_EQ(oCase.bModified, m_poScreen->IsModified());
    }
}

TEST_F(TunnelConfigScreenTest, TheProfileLimitShowsOnlyWithTheProfileCheckAndMayBeCleared)
{
    Open(false);
    const long Q = CV::DLG_RC_QualityControl;
    GUI::BaseCtrlC* poLimit = Tabs()->FindCtrl(TM::MI_dQualityProfileLimit);
    ASSERT_NE(nullptr, poLimit);
    EXPECT_FALSE(poLimit->IsVisible());
    // Enter toggles the check box: here it turns the check on, and at the end of the test it turns
    // it off again.
    EXPECT_TRUE(Key(Q, TM::MI_bQualityCheck, GUI::KeyC::Plain(GUI::KeyC::KEY_Enter)));
    EXPECT_FALSE(poLimit->IsVisible()) << "the check compares chainage, offset and height";
    // The limit needs both conditions, the check switched on and the profile as its type. The
    // steps change one at a time to show that neither is enough alone.
    EXPECT_TRUE(Key(Q, TM::MI_nQualityCheckType, GUI::KeyC::Select(TM::QUAL_Profile)));
    EXPECT_TRUE(poLimit->IsVisible());
    EXPECT_EQ(StringC(10040, 767), poLimit->GetLabel());

    m_poScreen->SetModified(false);
    // Empty text is accepted and clears the item rather than storing 0, and clearing counts as a
    // modification.
    EXPECT_TRUE(Key(Q, TM::MI_dQualityProfileLimit, GUI::KeyC::Text(StringC())));
    EXPECT_TRUE(Model()->IsItemEmpty(TM::MI_dQualityProfileLimit));
    EXPECT_TRUE(m_poScreen->IsModified());

    EXPECT_TRUE(Key(Q, TM::MI_nQualityCheckType, GUI::KeyC::Select(TM::QUAL_ChOff)));
    EXPECT_FALSE(poLimit->IsVisible());
    // The profile type is chosen again first, so in the last step only the switch can be what
    // hides the limit.
    EXPECT_TRUE(Key(Q, TM::MI_nQualityCheckType, GUI::KeyC::Select(TM::QUAL_Profile)));
    EXPECT_TRUE(Key(Q, TM::MI_bQualityCheck, GUI::KeyC::Plain(GUI::KeyC::KEY_Enter)));
    EXPECT_FALSE(poLimit->IsVisible()) << "the check is off";
}

TEST_F(TunnelConfigScreenTest, ContinueStoresTheTunnelSetThatTheNextModelReads)
{
    Open(false);
    EXPECT_TRUE(Key(CVN::DLG_TC_TunnelDesign, TM::MI_nTunnelProfileType, GUI::KeyC::Select(1)));
    EXPECT_TRUE(Key(CVN::DLG_TC_TunnelDesign, TM::MI_nJumboGuidanceType, GUI::KeyC::Select(1)));
    // The telescope's positioning lines stay open even with the road's positioning off.
    ASSERT_TRUE(Model()->SetItemVal(TM::MI_bAutoPosition, false));
    m_poScreen->UpdateCtrlStates();
    // These are the lines of the telescope page except its first, 26.
    for (const long lId : {29L, 31L, 33L, 34L})
        EXPECT_EQ(GUI::BaseCtrlC::CS_ReadWrite, Tabs()->FindCtrl(lId)->GetCtrlState()) << lId;
    // Function keys count from 0, so this is F1.
    EXPECT_TRUE(GUI::AppManagerC::Instance().PressKey(GUI::KeyC::Function(0)));
    GUI::AppManagerC::Instance().DispatchEvents();
    EXPECT_TRUE(std::filesystem::exists(ConfigSetArchiveC::GetArchivePath(10130, 10130)));
    // A separate object that loads from the settings folder. Asking the shared model instead would
    // prove nothing, since it holds the chosen values whether or not they were stored.
    const TM oAgain;
    short nType = 0;
    short nJumbo = 0;
    EXPECT_TRUE(oAgain.GetItemVal(TM::MI_nTunnelProfileType, nType));
    EXPECT_TRUE(oAgain.GetItemVal(TM::MI_nJumboGuidanceType, nJumbo));
    EXPECT_EQ(1, nType);
    EXPECT_EQ(1, nJumbo);
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}
} // namespace
