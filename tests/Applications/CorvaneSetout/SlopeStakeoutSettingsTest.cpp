// The slope stake-out settings of a task and the offered methods, run in an application
// of the GUI stand-in with keys and screens; and the road base dialog and drawing control
// they are built on.
#include "RoadTestSupport.h"

#include "CV_ControllerIds.h"
#include "CV_RoadBaseDialog.h"
#include "CV_RoadDrawCtrl.h"
#include "CV_SlopeStakeoutMethodsController.h"
#include "CV_SlopeStakeoutMethodsDialog.h"
#include "CV_SlopeStakeoutTypesConfigDialog.h"
#include "CV_SlopeTypeSelection.h"
#include "GUI/ApplicationC.h"
#include "GUI/CheckBoxCtrlC.h"
#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "GUI/KeyC.h"
#include "GUI/ScreenC.h"

using namespace RoadTest;

namespace
{
// The fixture drives the settings page as a user would. Open starts an application with the
// settings controller, Press and PressOn send keys and let the events run, and Page looks the
// dialog up again, so a check sees the page as it is after the key. The edits land in the wizard
// model, which the tests read directly. The offered methods are static state, so SetUp points the
// archive at a fresh folder and reloads them before a test starts.
class SlopeStakeoutSettingsTest : public RoadFixture
{
protected:
    void SetUp() override
    {
        RoadFixture::SetUp();
        // The process id and the test name keep runs that go on side by side from reading each
        // other's archives.
        m_oFolder = std::filesystem::temp_directory_path() /
                    ("slope-settings-" + std::to_string(::getpid()) + "-" +
                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // An earlier process may have had the same id and left its folder behind; its archives
        // would count as stored settings, and the first-start checks would fail.
        std::filesystem::remove_all(m_oFolder);
        std::filesystem::create_directories(m_oFolder);
        // This has to come before Load, which reads from the folder set here.
        ConfigSetArchiveC::SetSettingsFolder(m_oFolder.string());
        // The table lives for the process: each test reads it from its own folder.
        CV::SlopeTypeSelectionC::Load();
        // With the switch on and method 0 stored, a test that sets neither of them still starts
        // from a known page.
        ObjectWizard()->SetApplyAdvSlope(true);
        ObjectWizard()->SetSlopeMethod(0);
    }

    void TearDown() override
    {
        // The application goes first, while the fixture and the folder it works with still exist.
        GUI::AppManagerC::Instance().DeleteApplications();
        RoadFixture::TearDown();
        std::filesystem::remove_all(m_oFolder);
    }

    // The settings in a running application.
    CV::SlopeStakeoutMethodsDialogC* Open()
    {
        // The raw pointer is handed to the application manager and ends with DeleteApplications.
        // The member is not reset there, so Page must not be called between DeleteApplications and
        // the next Open.
        m_poApplication = new GUI::ApplicationC();
        // EXPECT is used here because ASSERT returns without a value, which a function returning a
        // pointer does not allow.
        EXPECT_TRUE(m_poApplication->AddController(CV::CTL_ID_SLOPE_STAKEOUT_SETTINGS,
                                                   new CV::SlopeStakeoutMethodsControllerC(), true));
        GUI::AppManagerC::Instance().StartApplication(m_poApplication, 10051);
        // The page is looked up after the events of the start have run, so its lines are in place
        // when Open returns.
        GUI::AppManagerC::Instance().DispatchEvents();
        return Page();
    }

    // Gives null when the controller is gone or its dialog is of another type, so callers assert
    // on the result before they use it.
    CV::SlopeStakeoutMethodsDialogC* Page() const
    {
        GUI::ControllerC* poController = m_poApplication->GetController(CV::CTL_ID_SLOPE_STAKEOUT_SETTINGS);
        return poController == nullptr
                   ? nullptr
                   : dynamic_cast<CV::SlopeStakeoutMethodsDialogC*>(poController->GetDialog(CV::DLG_SlopeStakeoutMethods));
    }

    // The ids come in the order of the lines on the page, so comparing the vectors checks the
    // order as well as the set.
    static std::vector<long> LineIds(const GUI::StandardDialogC& oDialog)
    {
        std::vector<long> vec;
        for (size_t n = 0; n < oDialog.GetCtrlCount(); ++n)
        {
            vec.push_back(oDialog.GetCtrlAt(n)->GetId());
        }
        return vec;
    }

    static std::vector<short> ListIds(const CV::SlopeStakeoutMethodsDialogC& oPage)
    {
        std::vector<short> vec;
        const GUI::ComboBoxDynCtrlC* poList = oPage.GetComboLineCtrl(4)->GetComboBoxInputCtrl();
        for (size_t n = 0; n < poList->GetItemCount(); ++n)
        {
            vec.push_back(poList->GetItemId(n));
        }
        return vec;
    }

    static std::string Shown(const CV::SlopeStakeoutMethodsDialogC& oPage, long lLine)
    {
        return oPage.GetCtrl(lLine)->GetShownText().ToUtf8();
    }

    // Dispatching right after the key means that its effects on the model and the page are
    // complete when this returns.
    void Press(const GUI::KeyC& oKey)
    {
        GUI::AppManagerC::Instance().PressKey(oKey);
        GUI::AppManagerC::Instance().DispatchEvents();
    }

    // A key on a line of the page.
    void PressOn(long lLine, const GUI::KeyC& oKey)
    {
        // The key goes to the line with the focus. A failed ASSERT leaves this helper only: the
        // key is not sent, but the calling test goes on.
        ASSERT_TRUE(Page()->SetFocus(lLine)) << lLine;
        Press(oKey);
    }

    // Sets the flags of the six methods, on or off, so nothing of an earlier choice stays.
    // Offer({1, 3, 5}) also switches 0, 2 and 4 off. The change is made in memory and does not
    // reach the archive.
    static void Offer(const std::vector<long>& vecMethods)
    {
        for (long lMethod = 0; lMethod < 6; ++lMethod)
        {
            CV::SlopeTypeSelectionC::SetOffered(lMethod, std::find(vecMethods.begin(), vecMethods.end(), lMethod) != vecMethods.end());
        }
    }

    // Settings folder of the running test, created in SetUp and removed in TearDown.
    std::filesystem::path m_oFolder;
    // The application of the latest Open; owned by the application manager, not by the fixture.
    GUI::ApplicationC* m_poApplication = nullptr;
};

TEST_F(SlopeStakeoutSettingsTest, LinesAndPictureOfEachMethodAndSide)
{
    const struct
    {
        long lMethod;
        long lSide;
        std::vector<long> vecLines;
        const char* pszPicture;
    } aCases[] = {{0, 0, {3, 4, 7, 10}, "bitmap 147"},         {1, 0, {3, 4, 5, 6, 8, 10}, "bitmap 146"},
                  {1, 1, {3, 4, 5, 6, 8, 10}, "bitmap 145"},   {2, 0, {3, 4, 5, 6, 8, 10}, "bitmap 937"},
                  {2, 1, {3, 4, 5, 6, 8, 10}, "bitmap 938"},   {3, 1, {3, 4, 7, 9, 10}, "bitmap 168"},
                  {4, 0, {3, 4, 7, 9, 10}, "bitmap 939"},      {5, 0, {3, 4, 10}, "bitmap 148"}};
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(testing::Message() << "method " << oCase.lMethod << " side " << oCase.lSide);
        // The model is set before Open, because the page takes its lines and picture from the
        // model as it is built.
        ObjectWizard()->SetSlopeMethod(oCase.lMethod);
        ObjectWizard()->SetCutFillSide(oCase.lSide);
        const CV::SlopeStakeoutMethodsDialogC* poPage = Open();
        ASSERT_NE(nullptr, poPage);
        EXPECT_EQ(oCase.vecLines, LineIds(*poPage));
        EXPECT_EQ(oCase.pszPicture, Shown(*poPage, 10));
        // The picture is also looked for in the screen's output: a control may know its bitmap
        // without being on the screen.
        EXPECT_NE(std::string::npos, GUI::ScreenC::ToJson().find(oCase.pszPicture));
        EXPECT_EQ(0u, poPage->GetCtrl(3)->GetIndentation());
        // The list is indented below the switch that it depends on.
        EXPECT_EQ(28u, poPage->GetCtrl(4)->GetIndentation());
        EXPECT_EQ(320, dynamic_cast<const GUI::CheckBoxCtrlC*>(poPage->GetCtrl(3))->GetWidth());
        // Ends this round's application, so that the next method is opened on a page of its own.
        GUI::AppManagerC::Instance().DeleteApplications();
    }
    // Counted once after the loop, so an assertion raised in any of the eight rounds fails the
    // test.
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

TEST_F(SlopeStakeoutSettingsTest, ListOffersTheOfferedMethodsAndReplacesOneThatIsNot)
{
    Offer({1, 3, 5});
    ObjectWizard()->SetSlopeMethod(0);
    const CV::SlopeStakeoutMethodsDialogC* poPage = Open();
    ASSERT_NE(nullptr, poPage);
    EXPECT_EQ((std::vector<short>{1, 3, 5}), ListIds(*poPage));
    // Opening the page writes the replacement to the model: method 0 is not among 1, 3 and 5, so
    // the first offered one, 1, is stored, and the lines below are those of method 1.
    EXPECT_EQ(1, ObjectWizard()->GetSlopeMethod());
    EXPECT_EQ((std::vector<long>{3, 4, 5, 6, 8, 10}), LineIds(*poPage));
    EXPECT_EQ("Rail", Shown(*poPage, 4));
    // Refreshed again, the list is filled anew and not doubled.
    Page()->UpdateCtrls();
    // UpdateCtrls has run a second time by now; a list that was not emptied first would give 1, 3,
    // 5, 1, 3, 5.
    EXPECT_EQ((std::vector<short>{1, 3, 5}), ListIds(*Page()));
    GUI::AppManagerC::Instance().DeleteApplications();
    // Switched off, the stored method is not compared, and the lines are inactive.
    ObjectWizard()->SetApplyAdvSlope(false);
    ObjectWizard()->SetSlopeMethod(0);
    poPage = Open();
    // Method 0 is still not offered, yet it stays in the model as long as the switch is off.
    EXPECT_EQ(0, ObjectWizard()->GetSlopeMethod());
    // The switch itself stays active; greyed out, it could not be turned on again from the page.
    EXPECT_FALSE(poPage->GetCtrl(3)->IsGreyedOut());
    EXPECT_TRUE(poPage->GetCtrl(4)->IsGreyedOut());
    EXPECT_TRUE(poPage->GetCtrl(10)->IsGreyedOut());
    // Switched on with ENTER on its box: the method gives way now.
    PressOn(3, GUI::KeyC::Plain(GUI::KeyC::KEY_Enter));
    EXPECT_TRUE(ObjectWizard()->GetApplyAdvSlope());
    EXPECT_EQ(1, ObjectWizard()->GetSlopeMethod());
    EXPECT_FALSE(Page()->GetCtrl(4)->IsGreyedOut());
}

TEST_F(SlopeStakeoutSettingsTest, MethodBeyondTheSixGivesWayToTheFirstOffered)
{
    Offer({2, 4});
    // 7 lies outside the methods 0 to 5, so it has no flag of its own. It is treated like a method
    // that is not offered: the first of 2 and 4 replaces it, and the page shows the lines and
    // picture of method 2.
    ObjectWizard()->SetSlopeMethod(7);
    const CV::SlopeStakeoutMethodsDialogC* poPage = Open();
    ASSERT_NE(nullptr, poPage);
    EXPECT_EQ(2, ObjectWizard()->GetSlopeMethod());
    EXPECT_EQ((std::vector<long>{3, 4, 5, 6, 8, 10}), LineIds(*poPage));
    EXPECT_EQ("bitmap 937", Shown(*poPage, 10));
}

TEST_F(SlopeStakeoutSettingsTest, ChoosingAnotherMethodRebuildsTheLinesBelowTheList)
{
    ObjectWizard()->SetSlopeMethod(1);
    const CV::SlopeStakeoutMethodsDialogC* poPage = Open();
    ASSERT_NE(nullptr, poPage);
    // The addresses are kept to show that the switch and the list outlive the rebuild. The list is
    // the control whose selection starts it, so it must not be destroyed while it handles its own
    // event.
    const GUI::BaseCtrlC* poSwitch = poPage->GetCtrl(3);
    const GUI::BaseCtrlC* poList = poPage->GetCtrl(4);
    ObjectWizard()->SetTravellerHeight(1.25);
    PressOn(4, GUI::KeyC::Select(3));
    EXPECT_EQ(3, ObjectWizard()->GetSlopeMethod());
    EXPECT_EQ((std::vector<long>{3, 4, 7, 9, 10}), LineIds(*Page()));
    EXPECT_EQ(poSwitch, Page()->GetCtrl(3));
    EXPECT_EQ(poList, Page()->GetCtrl(4));
    // Comparing five characters leaves open what the control shows after the number.
    EXPECT_EQ("1.250", Shown(*Page(), 9).substr(0, 5));
    EXPECT_EQ("bitmap 168", Shown(*Page(), 10));
    // A suspension left over from the rebuild would keep later changes off the screen.
    EXPECT_FALSE(Page()->IsRedrawSuspended());
    // The new lines report their edits.
    PressOn(9, GUI::KeyC::Text(StringC(L"0.8")));
    // Shows that a line made during the rebuild is connected to the page as the first ones were.
    EXPECT_DOUBLE_EQ(0.8, ObjectWizard()->GetTravellerHeight());
}

TEST_F(SlopeStakeoutSettingsTest, BatterSideChoosesTheRailValuesAndThePicture)
{
    ObjectWizard()->SetSlopeMethod(1);
    // Four different values, so that a mix-up of cut with fill, or of batter with ground, gives a
    // wrong number in one of the checks.
    ObjectWizard()->SetRailOvBattCut(0.4);
    ObjectWizard()->SetRailOvGrndCut(1.0);
    ObjectWizard()->SetRailOvBattFill(0.7);
    ObjectWizard()->SetRailOvGrndFill(2.0);
    const CV::SlopeStakeoutMethodsDialogC* poPage = Open();
    ASSERT_NE(nullptr, poPage);
    EXPECT_DOUBLE_EQ(0.4, poPage->GetComboLineCtrl(6)->GetDistanceInputCtrl()->GetValue());
    PressOn(5, GUI::KeyC::Select(CV::ObjectWizardModelC::BATTER_Fill));
    EXPECT_EQ(CV::ObjectWizardModelC::BATTER_Fill, ObjectWizard()->GetCutFillSide());
    EXPECT_DOUBLE_EQ(0.7, Page()->GetComboLineCtrl(6)->GetDistanceInputCtrl()->GetValue());
    EXPECT_DOUBLE_EQ(2.0, Page()->GetComboLineCtrl(8)->GetDistanceInputCtrl()->GetValue());
    EXPECT_EQ("bitmap 145", Shown(*Page(), 10));
    PressOn(6, GUI::KeyC::Text(StringC(L"0.55")));
    PressOn(8, GUI::KeyC::Text(StringC(L"1.5")));
    // The edits go to the side that is chosen now. The cut values are checked too, as they must
    // not change with them.
    EXPECT_DOUBLE_EQ(0.55, ObjectWizard()->GetRailOvBattFill());
    EXPECT_DOUBLE_EQ(1.5, ObjectWizard()->GetRailOvGrndFill());
    EXPECT_DOUBLE_EQ(0.4, ObjectWizard()->GetRailOvBattCut());
    EXPECT_DOUBLE_EQ(1.0, ObjectWizard()->GetRailOvGrndCut());
}

TEST_F(SlopeStakeoutSettingsTest, ReferenceOffsetIsShownAsEnteredAndStoredScaled)
{
    // The scale factor applies in the road application's own configuration.
    ASSERT_TRUE(Container()->SetActiveConfig(ODM::DbApplicationC::AT_Corvane));
    ConfigItemScopeC<bool> oApply(RoadConfig(), CV::RoadConfigModelC::MI_bApplyScaleFactor, true);
    ConfigItemScopeC<double> oFactor(RoadConfig(), CV::RoadConfigModelC::MI_dScaleFactor, 0.5);
    const CV::SlopeStakeoutMethodsDialogC* poPage = Open();
    ASSERT_NE(nullptr, poPage);
    // Entered 2.0 at a factor of 0.5 is stored as 2.0 / 0.5 = 4.0, and shown again as 4.0 * 0.5 =
    // 2.0.
    PressOn(7, GUI::KeyC::Text(StringC(L"2.0")));
    EXPECT_DOUBLE_EQ(4.0, ObjectWizard()->GetRefOffset());
    // The refresh reads the model again; without it the check below would see the typed text and
    // not the conversion back.
    Page()->UpdateCtrls();
    EXPECT_DOUBLE_EQ(2.0, Page()->GetComboLineCtrl(7)->GetDistanceInputCtrl()->GetValue());
    // The page is closed before the configuration changes, so it does not run on under another one
    // than it was opened with.
    GUI::AppManagerC::Instance().DeleteApplications();
    Container()->SetActiveConfig(TEST_APPL_TYPE);
}

TEST_F(SlopeStakeoutSettingsTest, BackRestoresTheVisitAndContKeepsTheDefaults)
{
    ObjectWizard()->SetSlopeMethod(3);
    ObjectWizard()->SetTravellerHeight(1.5);
    ObjectWizard()->SetRefOffset(0.5);
    Open();
    PressOn(9, GUI::KeyC::Text(StringC(L"2.25")));
    PressOn(7, GUI::KeyC::Text(StringC(L"1.0")));
    PressOn(4, GUI::KeyC::Select(1));
    PressOn(5, GUI::KeyC::Select(1));
    PressOn(3, GUI::KeyC::Plain(GUI::KeyC::KEY_Enter));
    Press(GUI::KeyC::Plain(GUI::KeyC::KEY_Esc));
    EXPECT_EQ(3, ObjectWizard()->GetSlopeMethod());
    EXPECT_DOUBLE_EQ(1.5, ObjectWizard()->GetTravellerHeight());
    EXPECT_DOUBLE_EQ(0.5, ObjectWizard()->GetRefOffset());
    EXPECT_EQ(CV::ObjectWizardModelC::BATTER_Cut, ObjectWizard()->GetCutFillSide());
    EXPECT_TRUE(ObjectWizard()->GetApplyAdvSlope());
    // Leaving with ESC writes no file either, so the stored defaults are untouched.
    EXPECT_FALSE(std::filesystem::exists(ConfigSetArchiveC::GetArchivePath(10040, 27)));
    // CONT keeps the edits and the slope defaults.
    GUI::AppManagerC::Instance().DeleteApplications();
    Open();
    PressOn(9, GUI::KeyC::Text(StringC(L"2.25")));
    Press(GUI::KeyC::Function(0));
    EXPECT_DOUBLE_EQ(2.25, ObjectWizard()->GetTravellerHeight());
    // A separate object is filled from the stored defaults, so the values checked come from there
    // and not from the wizard model.
    CV::TaskDataC oDefaults;
    ASSERT_TRUE(oDefaults.LoadDefaults());
    EXPECT_DOUBLE_EQ(2.25, oDefaults.m_dTravellerHeight);
    EXPECT_EQ(3, oDefaults.m_lSlopeMethod);
}

TEST_F(SlopeStakeoutSettingsTest, OfferedTypesAreChosenWithAtLeastOneKept)
{
    // The folder is new, so there is no archive yet and the table holds what a first start gives.
    EXPECT_FALSE(std::filesystem::exists(ConfigSetArchiveC::GetArchivePath(10040, 28)));
    for (long lMethod = 0; lMethod < 6; ++lMethod)
    {
        EXPECT_TRUE(CV::SlopeTypeSelectionC::IsOffered(lMethod)) << "a first start offers every method";
    }
    // A number past the last method counts as not offered.
    EXPECT_FALSE(CV::SlopeTypeSelectionC::IsOffered(6));
    Open();
    // The selection opens as a child of the settings controller, which is why it is looked up
    // through that one.
    Press(GUI::KeyC::Function(2));
    GUI::ControllerC* poTypes = m_poApplication->GetController(CV::CTL_ID_SLOPE_STAKEOUT_SETTINGS)
                                    ->GetController(CV::CTL_ID_SLOPE_STAKEOUT_TYPESEL);
    ASSERT_NE(nullptr, poTypes);
    auto* poDialog = dynamic_cast<CV::SlopeStakeoutTypesConfigDialogC*>(poTypes->GetDialog(CV::DLG_SlopeStakeoutTypes));
    ASSERT_NE(nullptr, poDialog);
    EXPECT_EQ((std::vector<long>{1, 2, 3, 4, 5, 6}), LineIds(*poDialog));
    EXPECT_TRUE(poDialog->AnyTypeChecked());
    // All cleared: CONT is refused.
    for (long lBox = 1; lBox <= 6; ++lBox)
    {
        ASSERT_TRUE(poDialog->SetFocus(lBox));
        // ENTER toggles a box. As the six methods are offered at first, one press on each box
        // clears them all.
        Press(GUI::KeyC::Plain(GUI::KeyC::KEY_Enter));
    }
    Press(GUI::KeyC::Function(0));
    ASSERT_EQ(1u, m_vecBoxes.size());
    EXPECT_EQ(6631, m_vecBoxes[0].lNumber);
    EXPECT_EQ("Select at least one method.", m_vecBoxes[0].strText);
    // The selection is still open after the refusal, so poDialog stays valid and is used again
    // below.
    EXPECT_NE(nullptr, m_poApplication->GetController(CV::CTL_ID_SLOPE_STAKEOUT_SETTINGS)
                           ->GetController(CV::CTL_ID_SLOPE_STAKEOUT_TYPESEL));
    // The cleared boxes live in the dialog; the table takes them over with a CONT that is
    // accepted.
    EXPECT_TRUE(CV::SlopeTypeSelectionC::IsOffered(0)) << "nothing kept yet";
    // Methods 2 and 4 kept: the settings move on to method 2.
    for (long lBox : {3L, 5L})
    {
        ASSERT_TRUE(poDialog->SetFocus(lBox));
        Press(GUI::KeyC::Plain(GUI::KeyC::KEY_Enter));
    }
    Press(GUI::KeyC::Function(0));
    EXPECT_EQ(nullptr, m_poApplication->GetController(CV::CTL_ID_SLOPE_STAKEOUT_SETTINGS)
                           ->GetController(CV::CTL_ID_SLOPE_STAKEOUT_TYPESEL));
    // Closing the selection refreshes the page below it: the list holds the two methods left, and
    // the stored method 0 gives way to 2.
    EXPECT_EQ((std::vector<short>{2, 4}), ListIds(*Page()));
    EXPECT_EQ(2, ObjectWizard()->GetSlopeMethod());
    // Kept in the archive: a new process reads them.
    CV::SlopeTypeSelectionC::SetOffered(0, true);
    CV::SlopeTypeSelectionC::Load();
    EXPECT_FALSE(CV::SlopeTypeSelectionC::IsOffered(0));
    EXPECT_TRUE(CV::SlopeTypeSelectionC::IsOffered(4));
    EXPECT_EQ(2, CV::SlopeTypeSelectionC::GetFirstOffered());
}

TEST_F(SlopeStakeoutSettingsTest, OfferedTypesFromArchivesOfOtherVersionsOrNone)
{
    {
        // The inner scope ends the archive object before Load opens the same archive.
        ConfigSetArchiveC oArchive(10040, 28, ConfigSetArchiveC::MODE_Write);
        oArchive.SetVersionNumber(2);
        for (int i = 0; i < 6; ++i)
        {
            // Six flags switched off: if they were read in spite of the version, method 3 would
            // not be offered below.
            oArchive.WriteBool(false);
        }
        ASSERT_TRUE(oArchive.Store());
    }
    CV::SlopeTypeSelectionC::Load();
    EXPECT_TRUE(CV::SlopeTypeSelectionC::IsOffered(3)) << "another version offers all";
    {
        // Version 1 but cut short after two flags.
        ConfigSetArchiveC oArchive(10040, 28, ConfigSetArchiveC::MODE_Write);
        oArchive.SetVersionNumber(1);
        oArchive.WriteBool(false);
        oArchive.WriteBool(true);
        ASSERT_TRUE(oArchive.Store());
    }
    CV::SlopeTypeSelectionC::Load();
    // The first flag was stored as false, so finding method 0 offered shows that a partly read
    // archive is dropped as a whole and not mixed with defaults.
    EXPECT_TRUE(CV::SlopeTypeSelectionC::IsOffered(0));
    // Nothing offered: the first method is offered again.
    Offer({});
    // Asking for the first offered method also repairs an empty table: it answers 0, and method 0
    // counts as offered afterwards.
    EXPECT_EQ(0, CV::SlopeTypeSelectionC::GetFirstOffered());
    EXPECT_TRUE(CV::SlopeTypeSelectionC::IsOffered(0));
}

// ---- the base dialog and the drawing control -----------------------------------------

class LinesDialogC : public CV::RoadBaseDialogC
{
public:
    explicit LinesDialogC(std::vector<unsigned short> vecLines) : m_vecLines(std::move(vecLines)) {}
    GUI::BaseCtrlC* CreateCtrl(unsigned short unLineId, bool& bIndent) override
    {
        // Noted before the test for 99, so failed attempts appear in the list too.
        m_vecCreated.push_back(unLineId);
        bIndent = unLineId == 12;
        if (unLineId == 99)
        {
            return nullptr;
        }
        return unLineId == 11 ? static_cast<GUI::BaseCtrlC*>(new GUI::CheckBoxCtrlC(0, 320, StringC()))
                              : new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_Distance);
    }
    // Positions count from 1, and 0 marks the end. With three lines, position 1 gives the first id
    // and position 4 gives 0.
    unsigned short GetLineId(unsigned short unPosition) override
    {
        return unPosition <= m_vecLines.size() ? m_vecLines[unPosition - 1] : 0;
    }
    void OnCtrlsCreated() override { ++m_nCreatedCalls; }
    // Keeps the events in the order they arrive, as pairs of event and line id.
    void OnCtrlEvent(long lEvent, unsigned short unLineId) override { m_vecEvents.emplace_back(lEvent, unLineId); }

    std::vector<unsigned short> m_vecLines;
    std::vector<unsigned short> m_vecCreated;
    std::vector<std::pair<long, unsigned short>> m_vecEvents;
    int m_nCreatedCalls = 0;
};

TEST(RoadBaseDialogTest, LinesFromTheirIds)
{
    UTL::ClearAssertionReports();
    LinesDialogC oEmpty({});
    oEmpty.OnDialogCreated();
    // The hook runs once even when there is not a single line.
    EXPECT_EQ(1, oEmpty.m_nCreatedCalls);
    EXPECT_EQ(0u, oEmpty.GetCtrlCount());
    // Gaps and separators are the base's; a second line of an id is dropped, a line that
    // is not made is reported.
    LinesDialogC oDialog({11, 1, 12, 2, 12, 99, 13});
    oDialog.OnDialogCreated();
    // Ids 1 and 2 never reach CreateCtrl. The second 12 does, as it is made before it is dropped,
    // and 13 is still made after 99 has failed.
    EXPECT_EQ((std::vector<unsigned short>{11, 12, 12, 99, 13}), oDialog.m_vecCreated);
    EXPECT_TRUE(CorvaneTest::WasReported("0 != poWidget"));
    ASSERT_NE(nullptr, oDialog.GetCheckBoxCtrl(11));
    // The typed getters give null for a line of the other type, so a wrong id does not lead to a
    // bad cast.
    EXPECT_EQ(nullptr, oDialog.GetComboLineCtrl(11));
    EXPECT_EQ(nullptr, oDialog.GetCheckBoxCtrl(12));
    EXPECT_EQ(28u, oDialog.GetCtrl(12)->GetIndentation());
    EXPECT_EQ(0u, oDialog.GetCtrl(13)->GetIndentation());
    // Only the first line of id 12 reports.
    oDialog.GetCtrl(12)->OnTextEntered(StringC(L"1.5"));
    oDialog.GetCtrl(11)->OnEnter();
    EXPECT_EQ((std::vector<std::pair<long, unsigned short>>{{6, 12}, {12, 11}}), oDialog.m_vecEvents);
    EXPECT_TRUE(oDialog.RemoveLine(13));
    EXPECT_EQ(nullptr, oDialog.GetCtrl(13));
    // Removing a line that is already gone answers false and does nothing else.
    EXPECT_FALSE(oDialog.RemoveLine(13));
}

TEST(RoadBaseDialogTest, DrawingControlNeedsItsPicture)
{
    UTL::ClearAssertionReports();
    CV::RoadDrawCtrlC oPicture;
    EXPECT_TRUE(oPicture.GetShownText().IsEmpty());
    // Painting without a picture is reported, but it still counts as a paint; with the redraw
    // below this makes the two expected at the end.
    oPicture.Redraw();
    EXPECT_TRUE(CorvaneTest::WasReported("m_bBitmapIndexValid"));
    UTL::ClearAssertionReports();
    oPicture.SetBitmapIndex(939);
    oPicture.Redraw();
    EXPECT_EQ(0u, UTL::GetAssertionCount());
    EXPECT_EQ(2u, oPicture.GetPaintCount());
    EXPECT_EQ("bitmap 939", oPicture.GetShownText().ToUtf8());
}

TEST(RoadBaseDialogTest, ThePictureIsDrawnAtTheCentreOfTheArea)
{
    UTL::ClearAssertionReports();
    CV::RoadDrawCtrlC oPicture;
    oPicture.SetBitmapIndex(12);
    const struct
    {
        // The position is half the size of the area, with both edges counted, and relative to its
        // corner. For 10 to 169 that is (169 - 10 + 1) / 2 = 80, where the middle of the
        // coordinates would be 89; for 0 to 6 it is 7 / 2 = 3, rounded down.
        GUI::DrawCtrlC::RectS oRect;
        short nX, nY;
    } aCases[] = {{{0, 0, 6, 6}, 3, 3}, {{0, 0, 0, 0}, 0, 0}, {{10, 20, 169, 99}, 80, 40}, {{0, 0, 7, 4}, 4, 2}};
    for (const auto& oCase : aCases)
    {
        oPicture.SetClientRect(oCase.oRect);
        oPicture.Redraw();
        // One bitmap in every round: a redraw starts its list anew and does not add to that of the
        // round before.
        ASSERT_EQ(1u, oPicture.GetDrawnBitmaps().size());
        const GUI::DrawCtrlC::BitmapDrawS& oDrawn = oPicture.GetDrawnBitmaps()[0];
        EXPECT_EQ(12, oDrawn.nIndex);
        EXPECT_EQ(oCase.nX, oDrawn.nX) << oCase.oRect.nRight;
        EXPECT_EQ(oCase.nY, oDrawn.nY) << oCase.oRect.nBottom;
        EXPECT_EQ(CV::RoadDrawCtrlC::DRAW_FLAG, oDrawn.nFlag);
    }
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}
} // namespace
