// The road configuration screen: its pages and lines, the lines that follow other items,
// the announcements a subscriber of the road configuration sees, continue and back, and
// the display-mask editor.
#include "CorvaneTestSupport.h"

#include "CV_ConfigContainer.h"
#include "CV_ConfigDisplayMask.h"
#include "CV_ConfigI.h"
#include "CV_ControllerIds.h"
#include "CV_InfoPageConfig.h"
#include "CV_ModelManager.h"
#include "CV_RoadConfigController.h"
#include "CV_RoadConfigDialogs.h"
#include "CV_RoadConfigModel.h"
#include "CV_RoadInfoPageConfig.h"
#include "CV_SetoutMethod.h"
#include "CV_SetoutMethodContainer.h"

#include "ABL/DisplayMaskCtrlC.h"
#include "ABL/SystemStateC.h"
#include "Common/ConfigSetArchiveC.h"
#include "Common/TextDatabaseC.h"
#include "GUI/AppManagerC.h"
#include "GUI/ApplicationC.h"
#include "GUI/CheckBoxCtrlC.h"
#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/TabbedDialogC.h"
#include "OBS/SubjectC.h"
#include "UTL/Report.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>
#include <variant>

using RM = CV::RoadConfigModelC;

namespace
{
using Events = std::vector<std::pair<long, long>>;

// Sees what the road configuration announces, as the measuring controllers do.
class SubscriberC : public OBS::CommandC
{
public:
    // Kept in order of arrival, so that a comparison with an Events list checks number, order and
    // arguments at once.
    void Execute(long lEventId, long lArgument) override { m_vEvents.emplace_back(lEventId, lArgument); }
    Events m_vEvents;
};

// The model, the methods, the system state and the application manager are shared by all tests of
// the process. SetUp and TearDown therefore bring them to a known state, and the tests reach them
// through the static helpers.
class RoadConfigScreenTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(TextDatabaseC::Instance().LoadFolder(FIELD_TEXT_DIR));
        // Process id and test name make the folder unique, so tests running side by side do not
        // read each other's archives. Leftovers of an earlier run with the same id are removed
        // first.
        m_oFolder = std::filesystem::temp_directory_path() /
                    ("roadconfig_" + std::to_string(::getpid()) + "_" +
                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(m_oFolder);
        // Has to come before the first load or store, as the archive paths depend on it.
        ConfigSetArchiveC::SetSettingsFolder(m_oFolder.string());
        UTL::SetReportSink([](const std::string&) {});
        UTL::ClearAssertionReports();
        Model()->SetDefaults();
        Model()->SetConfigSetName(StringC());
        Model()->GetSubject()->Attach(&m_oSubscriber);
        Methods()->SetActiveSetoutMethod(1);
        // The method and its layout outlive a test. Loading while the folder is still empty drops
        // the lines an earlier test may have stored and leaves the default layout.
        Methods()->GetActiveSetoutMethod()->GetInfoPageConfig()->LoadConfigData();
    }
    void TearDown() override
    {
        // The applications go first, because their screens work on the model. The subscriber is a
        // member of the fixture, so it has to be detached before the fixture is destroyed.
        GUI::AppManagerC::Instance().DeleteApplications();
        Model()->GetSubject()->Detach(&m_oSubscriber);
        Model()->SetDefaults();
        Methods()->SetActiveSetoutMethod(0);
        // Put back for every test, also for those that did not change the sensor or the
        // capability.
        ABL::SystemStateC::Instance()->SetMeasSensor(ABL::SystemStateC::SENSOR_TPS);
        ABL::SystemStateC::Instance()->SetCapability(ABL::SystemStateC::CAP_LaserPointerFirst, true);
        UTL::SetReportSink(nullptr);
        std::filesystem::remove_all(m_oFolder);
    }

    static RM* Model() { return dynamic_cast<RM*>(CV::ModelManagerC::Instance()->GetModel(CV::MODEL_RoadConfig)); }
    static CV::SetoutMethodContainerC* Methods()
    {
        return CV::ConfigContainerC::Instance()->FindConfig(10040)->GetSetoutMethodContainer();
    }

    // Opens the screen as the road configuration makes it, in a running application.
    CV::RoadConfigControllerC* Open()
    {
        // The type 10040 is named explicitly, so the road's screen is opened even while another
        // configuration is the active one.
        GUI::ControllerC* poController = CV::ConfigContainerC::Instance()->FindConfig(10040)->CreateConfigurationController();
        m_poScreen = dynamic_cast<CV::RoadConfigControllerC*>(poController);
        EXPECT_NE(nullptr, m_poScreen);
        auto* poApplication = new GUI::ApplicationC();
        EXPECT_TRUE(poApplication->AddController(CV::CTL_ID_CONFIGURATION, poController, true));
        // The number is the one under which the tests later ask for the exit code.
        GUI::AppManagerC::Instance().StartApplication(poApplication, 10051);
        // Whatever was announced while opening is dropped, so a test sees only what its own keys
        // cause.
        m_oSubscriber.m_vEvents.clear();
        return m_poScreen;
    }
    GUI::TabbedDialogC* Tabs() const { return m_poScreen->GetTabbedDialog(); }
    GUI::StandardDialogC* Page(long lDlgId) const
    {
        // Null when the tab is missing or when the page is not a standard dialog.
        return dynamic_cast<GUI::StandardDialogC*>(Tabs()->FindPage(lDlgId));
    }
    void Show(long lDlgId) const
    {
        // SetActivePage takes a position while the tests name pages by dialog number, and the two
        // differ: with all tabs present, dialog 4 is at position 2, but 7 is at 3 and 5 at 4.
        for (short n = 0; n < Tabs()->GetPageCount(); ++n)
        {
            if (Tabs()->GetPage(n)->GetDialogNumber() == lDlgId)
            {
                ASSERT_TRUE(Tabs()->SetActivePage(n));
            }
        }
    }
    // The key on the line of that page, as the surveyor gives it.
    bool Key(long lDlgId, long lLineId, const GUI::KeyC& oKey) const
    {
        // The order matters: the key goes to the focused line of the active page, so the page is
        // shown first and the line focused next. Events are dispatched before returning, so that
        // dependent lines and announcements are up to date when the test looks at them. The result
        // tells only whether the key itself was taken.
        Show(lDlgId);
        EXPECT_TRUE(Page(lDlgId)->SetFocus(lLineId)) << lLineId;
        const bool bTaken = GUI::AppManagerC::Instance().PressKey(oKey);
        GUI::AppManagerC::Instance().DispatchEvents();
        return bTaken;
    }
    // Also sets a check box to a definite state, with "1" or "0", where the Enter key would only
    // toggle it.
    bool Text(long lDlgId, long lLineId, const wchar_t* pszText) const
    {
        return Key(lDlgId, lLineId, GUI::KeyC::Text(StringC(pszText)));
    }
    bool Select(long lDlgId, long lLineId, long lEntry) const { return Key(lDlgId, lLineId, GUI::KeyC::Select(lEntry)); }
    static bool Press(const GUI::KeyC& oKey)
    {
        const bool bTaken = GUI::AppManagerC::Instance().PressKey(oKey);
        GUI::AppManagerC::Instance().DispatchEvents();
        return bTaken;
    }
    GUI::BaseCtrlC* Line(long lId) const { return Tabs()->FindCtrl(lId); }
    // Read-only and unfocusable lines both count as not available. The line has to be on one of
    // the screen's pages.
    bool Available(long lId) const { return Line(lId)->GetCtrlState() == GUI::BaseCtrlC::CS_ReadWrite; }
    static short Short(long lId)
    {
        // The result of the read is not checked; -1 comes back if the model leaves the variable
        // untouched, and no expected choice has that value.
        short n = -1;
        Model()->GetItemVal(lId, n);
        return n;
    }
    static double Double(long lId)
    {
        double d = -1.0;
        Model()->GetItemVal(lId, d);
        return d;
    }
    static bool Bool(long lId)
    {
        bool b = false;
        Model()->GetItemVal(lId, b);
        return b;
    }
    std::string StoredRecord() const
    {
        // Reads the whole record as bytes. A file that does not exist gives an empty string, so a
        // test comparing two records first has to make sure that the stored one is not empty.
        std::ifstream oFile(ConfigSetArchiveC::GetArchivePath(10040, 9), std::ios::binary);
        std::stringstream oBytes;
        oBytes << oFile.rdbuf();
        return oBytes.str();
    }

    std::filesystem::path m_oFolder;
    SubscriberC m_oSubscriber;
    // Belongs to the running application, not to the fixture, and must not be used after the
    // applications are deleted.
    CV::RoadConfigControllerC* m_poScreen = nullptr;
};

// A line as the page must show it: id, kind, prompt token (module 10040), indentation,
// the choices (value, token) and, for a number, two values at the ends of its range.
struct LineS
{
    long lId;
    const char* pszKind;
    unsigned long ulPromptTok;
    bool bIndented;
    // Left empty for a line without choices; the test then expects no box or a box without
    // entries.
    std::vector<std::pair<short, unsigned long>> vChoices{};
    // Left unset for a line whose input limits are not tried.
    std::optional<std::pair<double, double>> oRange{};
};

struct PageS
{
    long lDlgId;
    unsigned long ulTabTok;
    std::vector<LineS> vLines;
};

// The order of pages, lines and choices is part of the expectation. Choices are not sorted by
// value: item 1 starts with 7, and item 15 runs from 2 down to 0. On dialog 4 item 24 stands
// before 23. Dialog 7 has no lines here, so only its place and its tab text are compared.
const std::vector<PageS>& Pages()
{
    using R = std::pair<double, double>;
    static const std::vector<PageS> s_v = {
        {2, 568,
         {{1, "combo/box", 134, false, {{7, 142}, {0, 135}, {2, 137}, {3, 138}, {4, 139}, {5, 140}, {6, 141}}},
          {4, "combo/string", 148, false},
          {5, "combo/box", 143, false, {{0, 144}, {1, 145}}},
          {6, "checkbox", 585, false},
          {7, "checkbox", 586, false},
          {8, "combo/box", 587, true, {{0, 626}, {1, 627}, {2, 628}}},
          {9, "combo/distance", 588, true, {}, R{0.001, 500.0}}}},
        {3, 570,
         {{10, "combo/distance", 589, false, {}, R{0.0, 10000.0}},
          {11, "checkbox", 590, false},
          {12, "combo/box", 519, true, {{1, 520}, {2, 521}, {3, 522}}},
          {13, "combo/box", 86, false, {{0, 84}, {1, 85}, {2, 274}}},
          {15, "combo/box", 591, false, {{2, 386}, {1, 384}, {0, 385}}},
          {14, "checkbox", 592, false},
          {16, "checkbox", 866, false},
          {17, "combo/float", 867, false, {}, R{0.5, 1.999999}}}},
        {4, 569,
         {{18, "checkbox", 593, false},
          {19, "combo/box", 119, true, {{1, 114}, {2, 115}, {3, 116}, {4, 117}, {5, 118}}},
          {20, "combo/distance", 107, true, {}, R{0.001, 100.0}},
          {21, "combo/distance", 121, true, {}, R{0.001, 100.0}},
          {22, "combo/distance", 122, true, {}, R{0.001, 100.0}},
          {24, "combo/distance", 414, true, {}, R{-100.0, 100.0}},
          {23, "combo/distance", 413, true, {}, R{-100.0, 100.0}}}},
        {7, 356, {}},
        {5, 571,
         {{26, "checkbox", 594, false},
          {27, "checkbox", 595, false},
          {28, "combo/box", 104, true, {{0, 88}, {1, 89}, {2, 90}, {3, 91}}},
          {29, "combo/distance", 105, true, {}, R{0.001, 10.0}},
          {30, "combo/distance", 106, true, {}, R{0.001, 10.0}},
          {33, "combo/box", 109, true, {{0, 92}, {1, 93}, {2, 94}}},
          {34, "combo/box", 110, true,
           {{0, 95}, {1, 96}, {2, 97}, {3, 98}, {4, 99}, {5, 100}, {6, 101}, {7, 102}, {8, 103}}}}}};
    return s_v;
}

TEST_F(RoadConfigScreenTest, PagesShowTheirLinesInOrderWithKindsPromptsChoicesAndRanges)
{
    Open();
    ASSERT_EQ(6, Tabs()->GetPageCount());
    EXPECT_EQ(1, Tabs()->GetDialogNumber());
    EXPECT_EQ(StringC(10040, 126), Tabs()->GetTitle());
    // The sixth page is checked by its tab text alone, which comes from module 0; the loop below
    // covers the first five.
    EXPECT_EQ(StringC(0, 6470), Tabs()->GetPageTitle(5));
    for (short nPage = 0; nPage < 5; ++nPage)
    {
        const PageS& oExpected = Pages()[nPage];
        SCOPED_TRACE(oExpected.lDlgId);
        ASSERT_EQ(oExpected.lDlgId, Tabs()->GetPage(nPage)->GetDialogNumber());
        EXPECT_EQ(StringC(10040, oExpected.ulTabTok), Tabs()->GetPageTitle(nPage));
        if (oExpected.vLines.empty())
        {
            continue;
        }
        const auto* poPage = dynamic_cast<GUI::StandardDialogC*>(Tabs()->GetPage(nPage));
        // Has to be fatal, since the loop below uses the expected count as index into the page's
        // controls.
        ASSERT_EQ(oExpected.vLines.size(), poPage->GetCtrlCount());
        for (size_t n = 0; n < oExpected.vLines.size(); ++n)
        {
            const LineS& oLine = oExpected.vLines[n];
            GUI::BaseCtrlC* poCtrl = poPage->GetCtrlAt(n);
            SCOPED_TRACE(oLine.lId);
            EXPECT_EQ(oLine.lId, poCtrl->GetId());
            EXPECT_STREQ(oLine.pszKind, poCtrl->GetKind());
            EXPECT_EQ(StringC(10040, oLine.ulPromptTok), poCtrl->GetLabel());
            EXPECT_EQ(oLine.bIndented ? 28 : 0, poCtrl->GetIndentation());
            auto* poCombo = dynamic_cast<GUI::ComboLineCtrlC*>(poCtrl);
            const GUI::ComboBoxDynCtrlC* poBox = poCombo == nullptr ? nullptr : poCombo->GetComboBoxInputCtrl();
            // A line without a box counts as one with zero entries. Being fatal, the check also
            // keeps the choice loop from reaching a null box or an entry past the end.
            ASSERT_EQ(oLine.vChoices.size(), poBox == nullptr ? 0u : poBox->GetItemCount());
            for (size_t nChoice = 0; nChoice < oLine.vChoices.size(); ++nChoice)
            {
                EXPECT_EQ(oLine.vChoices[nChoice].first, poBox->GetItemId(nChoice));
                EXPECT_EQ(StringC(10040, oLine.vChoices[nChoice].second), poBox->GetEntryText(nChoice));
            }
            if (oLine.oRange)
            {
                // A value taken may make the line unavailable again (beep, auto-positioning).
                const auto [dMin, dMax] = *oLine.oRange;
                // Both ends belong to the range. Six decimals are needed for an end such as
                // 1.999999, which would become 2.000 with three.
                for (const double d : {dMin, dMax})
                {
                    poCtrl->SetCtrlState(GUI::BaseCtrlC::CS_ReadWrite);
                    EXPECT_TRUE(poCtrl->OnTextEntered(StringC::Format(L"%.6f", d))) << d;
                }
                poCtrl->SetCtrlState(GUI::BaseCtrlC::CS_ReadWrite);
                // Half a thousandth outside must be refused: for 0.001 to 500 the texts are
                // 0.000500 and 500.000500. The state was set back to read-write just before, so a
                // refusal comes from the range and not from an unavailable line.
                for (const double d : {dMin - 0.0005, dMax + 0.0005})
                {
                    EXPECT_FALSE(poCtrl->OnTextEntered(StringC::Format(L"%.6f", d))) << d;
                }
            }
        }
    }
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

TEST_F(RoadConfigScreenTest, WithoutActiveMethodOrTotalStationThoseTabsAreMissing)
{
    // Both conditions are set before opening. Without a method the info page is missing and with
    // the GNSS sensor the total-station page, which leaves four of the six tabs.
    Methods()->SetActiveSetoutMethod(0);
    ABL::SystemStateC::Instance()->SetMeasSensor(ABL::SystemStateC::SENSOR_GNSS);
    Open();
    ASSERT_EQ(4, Tabs()->GetPageCount());
    EXPECT_EQ(nullptr, Tabs()->FindPage(CV::DLG_RC_Info));
    EXPECT_EQ(nullptr, Tabs()->FindPage(CV::DLG_RC_TPS));
    // With a receiver the graphics page edits item 2, with the sun and without stations.
    auto* poOrientation = dynamic_cast<GUI::ComboLineCtrlC*>(Page(CV::DLG_RC_Graphics)->GetCtrlAt(0));
    ASSERT_EQ(RM::MI_nGPSOrientateType, poOrientation->GetId());
    const GUI::ComboBoxDynCtrlC* poBox = poOrientation->GetComboBoxInputCtrl();
    std::vector<short> vIds;
    for (size_t n = 0; n < poBox->GetItemCount(); ++n)
    {
        vIds.push_back(poBox->GetItemId(n));
    }
    // Compared with the total-station list, 1 is added while 5 and 6 are missing; 7 still comes
    // first.
    EXPECT_EQ((std::vector<short>{7, 0, 1, 2, 3, 4}), vIds);
    // The stake-mode rule reads item 2 then.
    EXPECT_FALSE(Available(RM::MI_nStakeModeType));
    // Along the alignment the stake mode cannot be chosen. North, chosen in item 2, frees it,
    // which shows that the rule does not look at item 1 here.
    EXPECT_TRUE(Select(CV::DLG_RC_Graphics, RM::MI_nGPSOrientateType, RM::ORIENTATE_North));
    EXPECT_TRUE(Available(RM::MI_nStakeModeType));
}

TEST_F(RoadConfigScreenTest, AnAddOnsApplicationOrientatesOnlyAlongItsAlignmentOrStations)
{
    // The tunnel's configuration is the active one; the road's model is edited all the same.
    ASSERT_TRUE(CV::ConfigContainerC::Instance()->AddConfig(new CorvaneTest::FakeConfigC(10130)));
    Open();
    auto* poOrientation = dynamic_cast<GUI::ComboLineCtrlC*>(Line(RM::MI_nTPSOrientateType));
    const GUI::ComboBoxDynCtrlC* poBox = poOrientation->GetComboBoxInputCtrl();
    std::vector<short> vIds;
    for (size_t n = 0; n < poBox->GetItemCount(); ++n)
    {
        vIds.push_back(poBox->GetItemId(n));
    }
    EXPECT_EQ((std::vector<short>{7, 5, 6}), vIds);
    EXPECT_NE(nullptr, Tabs()->FindPage(CV::DLG_RC_Info));
    // The container is shared with the other tests, so the added configuration is removed and the
    // road's one made active again.
    EXPECT_TRUE(CV::ConfigContainerC::Instance()->DestroyConfig(10130));
    EXPECT_TRUE(CV::ConfigContainerC::Instance()->SetActiveConfig(10040));
}

TEST_F(RoadConfigScreenTest, WithoutTheLaserPointerTheLaserLineOffersOnlyOff)
{
    // Set before opening so that the line is built without the laser; TearDown switches the
    // capability on again.
    ABL::SystemStateC::Instance()->SetCapability(ABL::SystemStateC::CAP_LaserPointerFirst, false);
    Open();
    auto* poLaser = dynamic_cast<GUI::ComboLineCtrlC*>(Line(RM::MI_nAutoPositLayerOn));
    ASSERT_EQ(1u, poLaser->GetComboBoxInputCtrl()->GetItemCount());
    EXPECT_EQ(RM::LASER_Off, poLaser->GetComboBoxInputCtrl()->GetItemId(0));
}

TEST_F(RoadConfigScreenTest, LinesFollowTheItemsTheyDependOn)
{
    Open();
    // Along the alignment the stake mode is chainage and offset, and not to be chosen.
    EXPECT_EQ(RM::STAKE_ChainOffset, Short(RM::MI_nStakeModeType));
    EXPECT_FALSE(Available(RM::MI_nStakeModeType));
    EXPECT_FALSE(Available(RM::MI_strKnowPoint));
    // Leaving the alignment frees the stake mode and brings back the value it had of its own,
    // polar. The chainage and offset shown before was imposed by the orientation.
    EXPECT_TRUE(Select(CV::DLG_RC_Graphics, RM::MI_nTPSOrientateType, RM::ORIENTATE_KnownPoint));
    EXPECT_TRUE(Available(RM::MI_nStakeModeType));
    EXPECT_TRUE(Available(RM::MI_strKnowPoint));
    EXPECT_EQ(RM::STAKE_Polar, Short(RM::MI_nStakeModeType));
    // The chosen value survives a detour: orthogonal is chosen, the alignment forces chainage and
    // offset, and north brings orthogonal back.
    EXPECT_TRUE(Select(CV::DLG_RC_Graphics, RM::MI_nStakeModeType, RM::STAKE_Orthogonal));
    EXPECT_TRUE(Select(CV::DLG_RC_Graphics, RM::MI_nTPSOrientateType, RM::ORIENTATE_Alignment));
    EXPECT_EQ(RM::STAKE_ChainOffset, Short(RM::MI_nStakeModeType));
    EXPECT_TRUE(Select(CV::DLG_RC_Graphics, RM::MI_nTPSOrientateType, RM::ORIENTATE_North));
    EXPECT_EQ(RM::STAKE_Orthogonal, Short(RM::MI_nStakeModeType));

    EXPECT_FALSE(Available(RM::MI_dBeepStartDistance));
    // Enter toggles the box. It starts unticked, so this switches it on and frees both lines that
    // belong to it.
    EXPECT_TRUE(Key(CV::DLG_RC_Graphics, RM::MI_bBeepFaster, GUI::KeyC::Plain(GUI::KeyC::KEY_Enter)));
    EXPECT_TRUE(Available(RM::MI_nBeepFasterDistType));
    EXPECT_TRUE(Available(RM::MI_dBeepStartDistance));
    // This box starts ticked, so the same key switches it off and closes the line for the type.
    EXPECT_TRUE(Key(CV::DLG_RC_Design, RM::MI_bShowTangetPoint, GUI::KeyC::Plain(GUI::KeyC::KEY_Enter)));
    EXPECT_FALSE(Available(RM::MI_nTangetsType));
    EXPECT_FALSE(Available(RM::MI_dScaleFactor));

    // Which tolerances the quality check shows follows its kind.
    const long alLimits[] = {RM::MI_dChainageLimit, RM::MI_dOffsetLimit, RM::MI_dPositionLimit,
                             RM::MI_dHeightLimitUp, RM::MI_dHeightLimitDown};
    // Collects in the order of alLimits, not in that of the page. The upper height limit therefore
    // comes before the lower one, and the expected lists say 23, 24 although the page shows 24
    // first.
    auto Shown = [this, &alLimits]() {
        std::vector<long> v;
        for (const long lId : alLimits)
        {
            if (Line(lId)->IsVisible())
            {
                v.push_back(lId);
            }
        }
        return v;
    };
    // The lines of the quality check are hidden when not needed, unlike those above, which stay
    // visible but cannot be edited.
    EXPECT_FALSE(Line(RM::MI_nQualityCheckType)->IsVisible());
    EXPECT_TRUE(Shown().empty());
    EXPECT_TRUE(Text(CV::DLG_RC_QualityControl, RM::MI_bQualityCheck, L"1"));
    EXPECT_TRUE(Line(RM::MI_nQualityCheckType)->IsVisible());
    // The kinds follow each other on the same screen, so a change has to hide lines as well as
    // show them: going from {20, 21} to {22, 23, 24} replaces the whole set.
    const std::vector<std::pair<short, std::vector<long>>> vKinds = {
        {RM::QUAL_ChOffHt, {20, 21, 23, 24}}, {RM::QUAL_ChOff, {20, 21}}, {RM::QUAL_PosHt, {22, 23, 24}},
        {RM::QUAL_Pos, {22}}, {RM::QUAL_Ht, {23, 24}}};
    for (const auto& [nKind, vShown] : vKinds)
    {
        EXPECT_TRUE(Select(CV::DLG_RC_QualityControl, RM::MI_nQualityCheckType, nKind));
        EXPECT_EQ(vShown, Shown()) << nKind;
    }

    EXPECT_TRUE(Available(RM::MI_nAutoPositionType));
    EXPECT_FALSE(Available(RM::MI_dAutoPositLimit));
    // Two steps of freedom: the 2D kind opens the position limit and the number of iterations, and
    // only the advanced kind opens the height limit as well. Switching auto position off closes
    // the lines again, whatever kind is chosen.
    EXPECT_TRUE(Select(CV::DLG_RC_TPS, RM::MI_nAutoPositionType, RM::AUTOPOS_2DMeas));
    EXPECT_TRUE(Available(RM::MI_dAutoPositLimit));
    EXPECT_TRUE(Available(RM::MI_nAutoPositIterationsMax));
    EXPECT_FALSE(Available(RM::MI_dAutoPositHgtLimit));
    EXPECT_TRUE(Select(CV::DLG_RC_TPS, RM::MI_nAutoPositionType, RM::AUTOPOS_Advanced));
    EXPECT_TRUE(Available(RM::MI_dAutoPositHgtLimit));
    EXPECT_TRUE(Text(CV::DLG_RC_TPS, RM::MI_bAutoPosition, L"0"));
    EXPECT_FALSE(Available(RM::MI_nAutoPositionType));
    EXPECT_FALSE(Available(RM::MI_dAutoPositHgtLimit));
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

TEST_F(RoadConfigScreenTest, ChangesAreAnnouncedWithTheirValues)
{
    Open();
    struct StepS
    {
        const char* pszWhat;
        long lDlgId;
        long lLineId;
        GUI::KeyC oKey;
        Events vExpected;
    };
    const GUI::KeyC oToggle = GUI::KeyC::Plain(GUI::KeyC::KEY_Enter);
    // The steps run on one screen and build on each other. Choosing orientation 3 a second time
    // announces nothing because the value is already 3, and the known point can be entered only
    // because that orientation is set. Event 5007 carries the new state of its switch as argument;
    // the other announcements carry 0.
    const std::vector<StepS> vSteps = {
        {"extend lines off", 3, 14, oToggle, {{5007, 0}}},
        {"extend lines on", 3, 14, oToggle, {{5007, 1}}},
        {"orientation", 2, 1, GUI::KeyC::Select(3), {{5009, 0}}},
        {"the same orientation again", 2, 1, GUI::KeyC::Select(3), {}},
        {"known point", 2, 4, GUI::KeyC::Text(StringC(L"P17")), {{5009, 0}}},
        {"stake mode", 2, 5, GUI::KeyC::Select(1), {{5010, 0}}},
        {"beep faster", 2, 7, oToggle, {{5015, 0}}},
        {"beep distance", 2, 8, GUI::KeyC::Select(2), {{5015, 0}}},
        {"beep start", 2, 9, GUI::KeyC::Text(StringC(L"1.5")), {{5015, 0}}},
        {"working corridor", 3, 10, GUI::KeyC::Text(StringC(L"50")), {{5020, 0}}},
        {"corridor cleared", 3, 10, GUI::KeyC::Text(StringC()), {{5020, 0}}},
        {"tangent points, no announcement", 3, 11, oToggle, {}},
        {"apply scale factor", 3, 16, oToggle, {{5022, 0}}},
        {"scale factor", 3, 17, GUI::KeyC::Text(StringC(L"0.9996")), {{5022, 0}}},
        {"quality check, no announcement", 4, 18, oToggle, {}},
        {"auto position", 5, 27, oToggle, {{5019, 0}}}};
    for (const StepS& oStep : vSteps)
    {
        // Cleared for each step, so that a step is judged only by its own announcements, including
        // the steps that must not cause one.
        m_oSubscriber.m_vEvents.clear();
        EXPECT_TRUE(Key(oStep.lDlgId, oStep.lLineId, oStep.oKey)) << oStep.pszWhat;
        EXPECT_EQ(oStep.vExpected, m_oSubscriber.m_vEvents) << oStep.pszWhat;
    }
    // Clearing the text leaves the item empty, which is not the same as a corridor of 0.
    EXPECT_TRUE(Model()->IsItemEmpty(RM::MI_dWorkingCorridor));
    // The values are in the model although continue was not pressed: a line writes its item as
    // soon as its value is taken.
    EXPECT_DOUBLE_EQ(0.9996, Double(RM::MI_dScaleFactor));
    StringC strPoint;
    Model()->GetItemVal(RM::MI_strKnowPoint, strPoint);
    EXPECT_EQ(StringC(L"P17"), strPoint);
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

TEST_F(RoadConfigScreenTest, ContinueStoresTheSetAndAnnouncesOnceSoTheNextRunShowsTheChanges)
{
    Open();
    EXPECT_TRUE(Text(CV::DLG_RC_Design, RM::MI_dWorkingCorridor, L"75.5"));
    EXPECT_TRUE(Text(CV::DLG_RC_QualityControl, RM::MI_bQualityCheck, L"1"));
    EXPECT_TRUE(Select(CV::DLG_RC_QualityControl, RM::MI_nQualityCheckType, RM::QUAL_Pos));
    // The single announcements made while editing are dropped, so only what continue itself
    // announces is compared.
    m_oSubscriber.m_vEvents.clear();
    EXPECT_TRUE(Press(GUI::KeyC::Function(0)));
    // One event stands for all three changes.
    EXPECT_EQ((Events{{5021, 0}}), m_oSubscriber.m_vEvents);
    // Continue ends the application with code 1. With value_or(0) an application that has not
    // ended fails the comparison too.
    EXPECT_EQ(1, GUI::AppManagerC::Instance().GetExitCode(10051).value_or(0));

    // The next run reads the stored set.
    Model()->SetDefaults();
    // The defaults were set just before, so 75.5 and the kind of check can come only from the
    // archive.
    EXPECT_TRUE(Model()->LoadConfigData());
    EXPECT_DOUBLE_EQ(75.5, Double(RM::MI_dWorkingCorridor));
    EXPECT_EQ(RM::QUAL_Pos, Short(RM::MI_nQualityCheckType));
    Open();
    auto* poCorridor = dynamic_cast<GUI::ComboLineCtrlC*>(Line(RM::MI_dWorkingCorridor));
    // The line shows three decimals, although 75.5 was entered.
    EXPECT_EQ(StringC(L"75.500"), poCorridor->GetShownText());

    // Continue without a change stores but announces nothing.
    EXPECT_TRUE(Press(GUI::KeyC::Function(0)));
    // The earlier changes are stored and do not count for this new screen, so 5021 must not come
    // again.
    EXPECT_TRUE(m_oSubscriber.m_vEvents.empty());
}

// The define steps keep their configuration screen for the next SHIFT F2: each opening
// announces only the changes made in it.
TEST_F(RoadConfigScreenTest, AScreenOpenedAgainAnnouncesOnlyTheChangesOfThatOpening)
{
    // An application that keeps the closed screen, as the define controller does.
    class KeepingApplicationC : public GUI::ApplicationC
    {
    public:
        // Doing nothing here leaves out the base class's reaction to the closing, so the same
        // screen object can be activated again.
        void OnActiveControllerClosed(long, long) override {}
    };
    GUI::ControllerC* poController = CV::ConfigContainerC::Instance()->FindConfig(10040)->CreateConfigurationController();
    m_poScreen = dynamic_cast<CV::RoadConfigControllerC*>(poController);
    ASSERT_NE(nullptr, m_poScreen);
    auto* poApplication = new KeepingApplicationC();
    ASSERT_TRUE(poApplication->AddController(CV::CTL_ID_CONFIGURATION, poController, true));
    GUI::AppManagerC::Instance().StartApplication(poApplication, 10051);
    // Events are dispatched and then cleared, so that nothing announced by the activation is
    // counted. An ASSERT inside the lambda leaves only the lambda, not the test.
    const auto Reopen = [&] {
        ASSERT_TRUE(poApplication->SetActiveController(CV::CTL_ID_CONFIGURATION, true));
        GUI::AppManagerC::Instance().DispatchEvents();
        m_oSubscriber.m_vEvents.clear();
    };

    EXPECT_TRUE(Text(CV::DLG_RC_Design, RM::MI_dWorkingCorridor, L"60"));
    m_oSubscriber.m_vEvents.clear();
    // The screen closes here but is kept, and with it any note of what was changed.
    EXPECT_TRUE(Press(GUI::KeyC::Function(0)));
    EXPECT_EQ((Events{{5021, 0}}), m_oSubscriber.m_vEvents);

    Reopen();
    EXPECT_TRUE(Press(GUI::KeyC::Function(0)));
    // A 5021 here would mean that the change to 60 still counted from the opening before.
    EXPECT_EQ(Events{}, m_oSubscriber.m_vEvents) << "continue without a change";

    // A change dropped with back is no change of the next opening either.
    Reopen();
    EXPECT_TRUE(Text(CV::DLG_RC_Design, RM::MI_dWorkingCorridor, L"30"));
    // Back has to do two things: put the corridor back to the stored 60, which the last check of
    // this test reads, and forget that something was changed.
    EXPECT_TRUE(Press(GUI::KeyC::Plain(GUI::KeyC::KEY_Esc)));
    Reopen();
    EXPECT_TRUE(Press(GUI::KeyC::Function(0)));
    EXPECT_EQ(Events{}, m_oSubscriber.m_vEvents) << "continue after a change dropped with back";
    EXPECT_DOUBLE_EQ(60.0, Double(RM::MI_dWorkingCorridor));
}

TEST_F(RoadConfigScreenTest, BackRestoresTheStoredValuesAndLeavesTheArchiveAsItWas)
{
    Open();
    // The first run only creates an archive with a known value, 80, to which back can return in
    // the second.
    EXPECT_TRUE(Text(CV::DLG_RC_Design, RM::MI_dWorkingCorridor, L"80"));
    EXPECT_TRUE(Press(GUI::KeyC::Function(0)));
    const std::string strStored = StoredRecord();
    // Without this check the comparison further down would also succeed with two empty strings,
    // that is, without any archive.
    ASSERT_FALSE(strStored.empty());

    Open();
    EXPECT_TRUE(Text(CV::DLG_RC_Design, RM::MI_dWorkingCorridor, L"12"));
    // A second change on another page, and of another type, so that going back is seen to cover
    // the whole screen and not just the page last shown.
    EXPECT_TRUE(Key(CV::DLG_RC_Graphics, RM::MI_bBullsEyeNearestHalfMeter, GUI::KeyC::Plain(GUI::KeyC::KEY_Enter)));
    m_oSubscriber.m_vEvents.clear();
    EXPECT_TRUE(Press(GUI::KeyC::Plain(GUI::KeyC::KEY_Esc)));
    // Back ends the application with code 2, where continue gives 1.
    EXPECT_EQ(2, GUI::AppManagerC::Instance().GetExitCode(10051).value_or(0));
    EXPECT_DOUBLE_EQ(80.0, Double(RM::MI_dWorkingCorridor));
    EXPECT_TRUE(Bool(RM::MI_bBullsEyeNearestHalfMeter));
    EXPECT_EQ(strStored, StoredRecord());
    // Putting the values back may announce single items, so the list is not expected to be empty.
    // Only 5021, the event of continue, must be missing.
    for (const auto& oEvent : m_oSubscriber.m_vEvents)
    {
        EXPECT_NE(5021, oEvent.first);
    }
}

TEST_F(RoadConfigScreenTest, StoredRecordReadsBackIntoEveryItemAndTheBaseSettings)
{
    using ValueT = std::variant<short, bool, double, StringC>;
    // The type held by each entry decides which overload of the model is called. The shorts are
    // written out because a plain integer literal does not select the short alternative. Item 10
    // is missing as it is tested empty, and 31 and 32 are included although no line of the screen
    // edits them.
    const std::vector<std::pair<long, ValueT>> vValues = {
        {1, short(3)},  {2, short(1)},  {4, StringC(L"KP 4")}, {5, short(1)},  {6, false},     {7, true},
        {8, short(2)},  {9, 1.25},      {11, false},           {12, short(1)}, {13, short(0)}, {14, false},
        {15, short(1)}, {16, true},     {17, 0.9996},          {18, true},     {19, short(3)}, {20, 0.031},
        {21, 0.032},    {22, 0.033},    {23, 0.034},           {24, -0.035},   {25, true},     {26, false},
        {27, false},    {28, short(2)}, {29, 0.041},           {30, 0.006},    {31, 0.043},    {32, 0.044},
        {33, short(2)}, {34, short(8)}};
    Open();
    for (const auto& [lId, oValue] : vValues)
    {
        // The id is captured by an initializer because a structured binding cannot be captured
        // directly before C++20.
        std::visit([lId = lId](const auto& value) { EXPECT_TRUE(Model()->SetItemVal(lId, value)) << lId; }, oValue);
    }
    Model()->SetItemEmpty(RM::MI_dWorkingCorridor);
    Model()->SetConfigSetName(StringC(L"Mask 2"));
    Model()->SetLogEnabled(true);
    Model()->SetLogFileName(StringC(L"road.log"));
    Model()->SetFormatFileName(StringC(L"road.frt"));
    // Stored through the screen without a key, so it is not closed and no exit code is involved.
    ASSERT_TRUE(m_poScreen->StoreConfigData());

    Model()->SetDefaults();
    // Cleared so that the names compared below can come only from the archive.
    Model()->SetConfigSetName(StringC());
    Model()->SetLogFileName(StringC());
    ASSERT_TRUE(Model()->LoadConfigData());
    for (const auto& [lId, oValue] : vValues)
    {
        std::visit(
            [lId = lId](const auto& value) {
                // The decay strips const and reference, which gives a variable of exactly the
                // stored type and so the matching overload for reading.
                std::decay_t<decltype(value)> read{};
                EXPECT_TRUE(Model()->GetItemVal(lId, read)) << lId;
                EXPECT_EQ(value, read) << lId;
            },
            oValue);
    }
    // Empty has to survive storing as a state of its own and must not come back as a number.
    EXPECT_TRUE(Model()->IsItemEmpty(RM::MI_dWorkingCorridor));
    EXPECT_EQ(StringC(L"Mask 2"), Model()->GetConfigSetName());
    EXPECT_TRUE(Model()->IsLogEnabled());
    EXPECT_EQ(StringC(L"road.log"), Model()->GetLogFileName());
    EXPECT_EQ(StringC(L"road.frt"), Model()->GetFormatFileName());
    unsigned long ulVersion = 0;
    EXPECT_TRUE(ConfigSetArchiveC(10040, 9).GetVersionNumber(&ulVersion));
    // Pins the version written with the record, so a change of that number does not pass
    // unnoticed.
    EXPECT_EQ(4u, ulVersion);
}

TEST_F(RoadConfigScreenTest, ValueOfAnItemWithoutALineIsRefused)
{
    Open();
    // None of these ids has an item behind it. The handler is called directly because no line
    // could send them, and each id must give exactly one report.
    for (const unsigned long ulId : {0ul, 3ul, 35ul})
    {
        UTL::ClearAssertionReports();
        m_poScreen->OnCtrlValueChanged(GUI::BaseCtrlC::EVT_ChoiceChanged, ulId);
        EXPECT_EQ(1u, UTL::GetAssertionCount()) << ulId;
    }
    // Items 31 and 32 have no line on the road's pages: nothing changes.
    UTL::ClearAssertionReports();
    m_poScreen->OnCtrlValueChanged(GUI::BaseCtrlC::EVT_ValueEntered, RM::MI_dAutoPositChainLimit);
    EXPECT_EQ(0u, UTL::GetAssertionCount());
    // A known item without a line is ignored quietly: no report, and no change that continue would
    // have to announce.
    EXPECT_FALSE(m_poScreen->IsModified());
}

TEST_F(RoadConfigScreenTest, ListEntriesOfNoItemAndItemsAPageDoesNotKnowMakeNoLine)
{
    CV::ConfiguratorControlsC oList;
    // An entry with item 0 is skipped without a report, so two entries make one control. The flag
    // of the second entry becomes the indentation of 28.
    oList.AddCtrl(0, false);
    oList.AddCtrl(RM::MI_dWorkingCorridor, true);
    CV::DesignPageDialogC oPage(oList, true);
    ASSERT_EQ(1u, oPage.GetCtrlCount());
    EXPECT_EQ(RM::MI_dWorkingCorridor, oPage.GetCtrlAt(0)->GetId());
    EXPECT_EQ(28, oPage.GetCtrlAt(0)->GetIndentation());
    EXPECT_EQ(0u, UTL::GetAssertionCount());

    // The list has entries 0 and 1, so 2 lies just past the end. It gives an entry of no item and
    // one report, not an access outside the list.
    const CV::ConfiguratorCtrlS oPast = oList.GetCtrl(2);
    EXPECT_EQ(0, oPast.lItemId);
    EXPECT_FALSE(oPast.bIndented);
    EXPECT_EQ(1u, UTL::GetAssertionCount());
    // The item exists but belongs to another page, so this page makes no control and reports it.
    // The count is not cleared in between and goes from 1 to 2.
    EXPECT_EQ(nullptr, oPage.CreateCtrl(RM::MI_bQualityCheck));
    EXPECT_EQ(2u, UTL::GetAssertionCount());
    // The total-station page makes the two lines its own list leaves out, for pages built on it.
    CV::TpsPageDialogC oTps(CV::RoadConfigTpsControlsC(), false);
    EXPECT_EQ(0u, oTps.GetCtrlCount());
    for (const long lId : {RM::MI_dAutoPositChainLimit, RM::MI_dAutoPositOffsetLimit})
    {
        // The caller owns a control made this way, since it is not added to the page; the
        // unique_ptr deletes it.
        std::unique_ptr<GUI::BaseCtrlC> poLine(oTps.CreateCtrl(lId));
        ASSERT_NE(nullptr, poLine);
        EXPECT_STREQ("combo/distance", poLine->GetKind());
    }
}

TEST_F(RoadConfigScreenTest, OnlyTheInfoPageOffersF3)
{
    Open();
    GUI::FKeyDef oKey;
    // The key is found on every page asked here. Whether it is offered is told by the enabled flag
    // and the text, so the result of the call alone is not enough.
    ASSERT_TRUE(m_poScreen->GetFunctionKey(GUI::FKEY_F3, oKey));
    EXPECT_FALSE(oKey.bEnabled);
    EXPECT_TRUE(oKey.strLable.IsEmpty());
    Show(CV::DLG_RC_Info);
    // The same structure is filled again, so the call has to overwrite both the flag and the text
    // left from the graphics page.
    ASSERT_TRUE(m_poScreen->GetFunctionKey(GUI::FKEY_F3, oKey));
    EXPECT_TRUE(oKey.bEnabled);
    EXPECT_EQ(StringC(0, 5539), oKey.strLable);
}

// The display-mask editor of the active method's info page (stake stringline).
class DisplayMaskEditorTest : public RoadConfigScreenTest
{
protected:
    // Null when no method is active, because the screen then has no info page.
    CV::EditMaskDialogC* Editor() const { return dynamic_cast<CV::EditMaskDialogC*>(Tabs()->FindPage(CV::DLG_RC_Info)); }
    GUI::ComboLineCtrlC* InfoLine(unsigned short unLine) const
    {
        return dynamic_cast<GUI::ComboLineCtrlC*>(Editor()->GetCtrl(CV::EditMaskDialogC::CTRL_InfoPageName + unLine));
    }
    // The 16 lines as the next layout of the method reads them from its archive.
    static std::vector<long> StoredLines()
    {
        // A new layout object is used, not the one of the active method, so changes not yet stored
        // do not show. Without an archive it gives the default lines.
        CV::StakeStringlineInfoPageConfigC oLayout;
        std::vector<long> v;
        for (unsigned short un = 0; un < 16; ++un)
        {
            // Stays -1 if the layout does not fill it, which matches neither a default line nor a
            // cleared one.
            long l = -1;
            oLayout.GetInfoLineId(un, l);
            v.push_back(l);
        }
        return v;
    }
    static std::vector<long> Defaults()
    {
        std::vector<long> v = {49, 53, 182, 183, 54, 57};
        // Fills up from six to sixteen entries, so the last ten default lines have id 1, not the 0
        // of a cleared line.
        v.resize(16, 1);
        return v;
    }
};

TEST_F(DisplayMaskEditorTest, FirstShowingListsTheBoxTheMaskLineTheNameAndSixteenLines)
{
    Open();
    Show(CV::DLG_RC_Info);
    ASSERT_EQ(20u, Editor()->GetCtrlCount());
    EXPECT_EQ(RM::MI_bShowDisplayMask, Editor()->GetCtrlAt(0)->GetId());
    EXPECT_EQ(ABL::DisplayMaskCtrlC::CTRL_DisplayMask, Editor()->GetCtrlAt(1)->GetId());
    EXPECT_EQ(28, Editor()->GetCtrlAt(1)->GetIndentation());
    // The control is part of the page from the start and only hidden, so ticking the box later
    // needs no new line.
    EXPECT_FALSE(Editor()->GetCtrlAt(1)->IsVisible());
    EXPECT_EQ(StringC(10040, 129), Editor()->GetCtrlAt(2)->GetShownText());
    // The name is there to be read only; the focus must pass over it.
    EXPECT_EQ(GUI::BaseCtrlC::CS_FocusUnable, Editor()->GetCtrlAt(2)->GetCtrlState());
    EXPECT_EQ(StringC(10040, 11), Editor()->GetTitle());
    EXPECT_EQ(483, Editor()->GetHelpId());
    for (unsigned short un = 1; un <= 16; ++un)
    {
        EXPECT_EQ(Defaults()[un - 1], InfoLine(un)->GetComboBoxInputCtrl()->GetSelectedId()) << un;
    }
    // Shown again, the page keeps its lines.
    Show(CV::DLG_RC_Graphics);
    Show(CV::DLG_RC_Info);
    EXPECT_EQ(20u, Editor()->GetCtrlCount());
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

TEST_F(DisplayMaskEditorTest, ClearedLinesAreStoredAsSixteenSpacersOnContinue)
{
    Open();
    Show(CV::DLG_RC_Info);
    EXPECT_TRUE(Press(GUI::KeyC::Function(3)));
    // Clearing changes the page alone. The archive is written by continue, so up to then a new
    // layout still reads the defaults.
    EXPECT_EQ(Defaults(), StoredLines());
    EXPECT_TRUE(Press(GUI::KeyC::Function(0)));
    EXPECT_EQ(std::vector<long>(16, 0), StoredLines());
}

TEST_F(DisplayMaskEditorTest, DefaultsComeBackWithoutTouchingTheDisplayMaskSettings)
{
    // Set before opening, so the page starts with the mask switched on and the named set chosen.
    Model()->SetItemVal(RM::MI_bShowDisplayMask, true);
    Model()->SetConfigSetName(StringC(L"Mask 2"));
    Open();
    Show(CV::DLG_RC_Info);
    // The lines are cleared first, so that finding the defaults afterwards proves that the next
    // key brought them back.
    EXPECT_TRUE(Press(GUI::KeyC::Function(3)));
    EXPECT_TRUE(Press(GUI::KeyC::Function(4)));
    for (unsigned short un = 1; un <= 16; ++un)
    {
        EXPECT_EQ(Defaults()[un - 1], InfoLine(un)->GetComboBoxInputCtrl()->GetSelectedId()) << un;
    }
    EXPECT_TRUE(Bool(RM::MI_bShowDisplayMask));
    EXPECT_EQ(StringC(L"Mask 2"), Model()->GetConfigSetName());
    // Restoring the lines must not hide the mask line either, since the switch is still on.
    EXPECT_TRUE(Editor()->GetCtrl(ABL::DisplayMaskCtrlC::CTRL_DisplayMask)->IsVisible());
}

TEST_F(DisplayMaskEditorTest, TickingShowsTheMaskLineAndStoringWritesTheChoice)
{
    Open();
    Show(CV::DLG_RC_Info);
    GUI::BaseCtrlC* poMaskLine = Editor()->GetCtrl(ABL::DisplayMaskCtrlC::CTRL_DisplayMask);
    EXPECT_TRUE(Text(CV::DLG_RC_Info, RM::MI_bShowDisplayMask, L"1"));
    EXPECT_TRUE(poMaskLine->IsVisible());
    EXPECT_TRUE(Select(CV::DLG_RC_Info, ABL::DisplayMaskCtrlC::CTRL_DisplayMask, 3));
    m_oSubscriber.m_vEvents.clear();
    // Called directly and not through continue, so only the page's own event 5008 is expected,
    // without the 5021 of the screen.
    Editor()->StoreCtrls();
    EXPECT_TRUE(Bool(RM::MI_bShowDisplayMask));
    // Entry 3 of the mask line ends up as the name of the configuration set.
    EXPECT_EQ(StringC(L"Mask 3"), Model()->GetConfigSetName());
    EXPECT_EQ((Events{{5008, 0}}), m_oSubscriber.m_vEvents);

    EXPECT_TRUE(Text(CV::DLG_RC_Info, RM::MI_bShowDisplayMask, L"0"));
    EXPECT_FALSE(poMaskLine->IsVisible());
    Editor()->StoreCtrls();
    EXPECT_FALSE(Bool(RM::MI_bShowDisplayMask));
}

// The screen writes the box into its item as soon as it is ticked; the page still tells
// the switch's change when it is taken over, so that measuring adds or drops the mask.
TEST_F(DisplayMaskEditorTest, TheSwitchAloneChangedIsAnnouncedOnContinue)
{
    Model()->SetConfigSetName(StringC(L"Mask 2"));
    // The model keeps its values between the two rounds: the first switches the mask on, the
    // second starts with it on and switches it off. Both directions are a change and have to be
    // announced.
    for (const bool bShow : {true, false})
    {
        Open();
        Show(CV::DLG_RC_Info);
        EXPECT_TRUE(Text(CV::DLG_RC_Info, RM::MI_bShowDisplayMask, bShow ? L"1" : L"0"));
        m_oSubscriber.m_vEvents.clear();
        EXPECT_TRUE(Press(GUI::KeyC::Function(0)));
        // The page's event comes first and that of the whole screen second; the comparison depends
        // on this order.
        EXPECT_EQ((Events{{5008, 0}, {5021, 0}}), m_oSubscriber.m_vEvents) << bShow;
        EXPECT_EQ(bShow, Bool(RM::MI_bShowDisplayMask));
        EXPECT_EQ(StringC(L"Mask 2"), Model()->GetConfigSetName());
        // Ends this round's application, so that the next Open starts its own under the same
        // number.
        GUI::AppManagerC::Instance().DeleteApplications();
    }
}

TEST_F(DisplayMaskEditorTest, StoringWithoutChangeWritesTheLinesButDoesNotAnnounce)
{
    Open();
    Show(CV::DLG_RC_Info);
    m_oSubscriber.m_vEvents.clear();
    Editor()->StoreCtrls();
    EXPECT_TRUE(m_oSubscriber.m_vEvents.empty());
    // The file exists although nothing was announced: storing always writes the lines, and only a
    // change is told to subscribers. The lines are in record 1, apart from the screen's settings
    // in record 9.
    EXPECT_TRUE(std::filesystem::exists(ConfigSetArchiveC::GetArchivePath(10040, 1)));
    EXPECT_EQ(Defaults(), StoredLines());
}

TEST_F(DisplayMaskEditorTest, WithoutActiveMethodThePageShowsNoLinesAndStoresNothing)
{
    Methods()->SetActiveSetoutMethod(0);
    // Built directly because the screen would leave this page out without an active method.
    CV::EditMaskDialogC oEditor(Model());
    oEditor.OnDialogActivated();
    EXPECT_EQ(0u, oEditor.GetCtrlCount());
    // Showing the page without a layout is reported, but it neither fails nor creates controls.
    EXPECT_GT(UTL::GetAssertionCount(), 0u);
    oEditor.StoreCtrls();
    // The folder is new for this test, so a file here could come only from the StoreCtrls call
    // above.
    EXPECT_FALSE(std::filesystem::exists(ConfigSetArchiveC::GetArchivePath(10040, 1)));
}
} // namespace
