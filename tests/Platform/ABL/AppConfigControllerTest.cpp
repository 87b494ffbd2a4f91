// The framework's configuration controller: lines bound to the model's items, storing the
// configuration set on F1 and reading it back, its log page and the display-mask line.
#include "ABL/AppConfigControllerC.h"
#include "ABL/AppConfigLogPageC.h"
#include "ABL/AppConfigModelC.h"
#include "ABL/DisplayMaskCtrlC.h"
#include "ABL/SystemStateC.h"
#include "Common/ConfigSetArchiveC.h"
#include "GUI/AppManagerC.h"
#include "GUI/ApplicationC.h"
#include "GUI/CheckBoxCtrlC.h"
#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "GUI/StandardDialogC.h"
#include "GUI/TabbedDialogC.h"
#include "UTL/Report.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace
{
// The numbers serve twice: as item ids in the model and as control ids in Setup. A line is bound
// to an item because both carry the same number, so a new item needs an id that no other control
// uses.
enum ItemE : long
{
    MI_bBeep = 1,
    MI_nMode = 2,
    MI_dLimit = 3
};

// The set is addressed by application 10005 and number 3, and carries version 2. The tests open
// the archive with the same 10005 and 3, so these numbers must change together.
class SettingsModelC : public ABL::AppConfigModelC
{
public:
    SettingsModelC()
    {
        SetApplType(10005);
        SetConfigNumber(3);
        SetVersionNumber(2);
        // Items are declared with their types before SetDefaults writes to them.
        DeclareItem(MI_bBeep, VT_Boolean);
        DeclareItem(MI_nMode, VT_Short);
        DeclareItem(MI_dLimit, VT_Real);
        // Called from a constructor, this runs the SetDefaults of this class, even if a derived
        // class overrides it.
        SetDefaults();
    }
    // The mode defaults to 1 while the tests store 2, so a value that was read can be told from a
    // default.
    void SetDefaults() override
    {
        SetItemVal(MI_bBeep, false);
        // The cast keeps the value a short, as the item was declared; a bare 1 would be an int.
        SetItemVal(MI_nMode, short(1));
        SetItemVal(MI_dLimit, 0.02);
    }
};

// Writes and reads the three items; records what the framework asked.
class SettingsControllerC : public ABL::AppConfigControllerC
{
public:
    using ABL::AppConfigControllerC::StoreConfigData;

    SettingsControllerC() : AppConfigControllerC(10005) {}
    // The page order matters: the settings page comes first, and one press of the right key leads
    // from it to the log page.
    void Setup() override
    {
        auto* poPage = new GUI::StandardDialogC();
        poPage->SetDialogNumber(2);
        poPage->AddCtrl(new GUI::CheckBoxCtrlC(MI_bBeep, 320, StringC(L"Beep")));
        auto* poMode = new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_ComboBox, MI_nMode);
        // The entry ids are the values the item takes, so an item value of 2 selects the entry
        // "two".
        poMode->GetComboBoxInputCtrl()->AddItem(StringC(L"one"), 1);
        poMode->GetComboBoxInputCtrl()->AddItem(StringC(L"two"), 2);
        poPage->AddCtrl(poMode);
        poPage->AddCtrl(new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_Distance, MI_dLimit));
        // Not an item: the framework leaves it alone.
        poPage->AddCtrl(new GUI::CheckBoxCtrlC(77, 320, StringC(L"Other")));
        GetTabbedDialog()->AddPage(poPage, StringC(L"General"));
        // The log page is given the model itself, so the model has to be set before Setup runs.
        GetTabbedDialog()->AddPage(new ABL::AppConfigLogPageC(GetConfigModel()), StringC(L"Log"));
    }
    // Keeps event and control id in order of arrival, so that a missing, extra or misplaced report
    // fails the comparison.
    void OnCtrlValueChanged(long lEvent, unsigned long ulId) override { m_vChanges.emplace_back(lEvent, ulId); }
    bool ReadConfigData(long lKind, ConfigSetArchiveC* poArchive) override
    {
        // Noted before the null check, so the kind is known even for a call without an archive.
        m_lReadKind = lKind;
        // Without an archive there is nothing to read here, and the base class gives the answer.
        if (poArchive == nullptr)
        {
            return AppConfigControllerC::ReadConfigData(lKind, poArchive);
        }
        short nMode = 0;
        double dLimit = 0.0;
        // The order must mirror StoreConfigData: first the short, then the double. If the short
        // cannot be read, && skips the double, dLimit stays 0.0 and the method returns false.
        const bool bRead = poArchive->ReadShort(nMode) && poArchive->ReadDouble(dLimit);
        GetModel()->SetItemVal(MI_nMode, nMode);
        GetModel()->SetItemVal(MI_dLimit, dLimit);
        return bRead;
    }
    // Accepts exactly one stored version, the one a test puts into m_ulAccepted. With the initial
    // 0, a set of version 1 is turned down.
    bool AcceptsConfigVersion(long, ConfigSetArchiveC*, unsigned long ulStored, unsigned long) override
    {
        return ulStored == m_ulAccepted;
    }
    // Writes the short before the double, the order ReadConfigData relies on. The kind is noted
    // both in the object and in the static, which can still be read once the controller is gone.
    bool StoreConfigData(long lKind, ConfigSetArchiveC* poArchive) override
    {
        short nMode = 0;
        double dLimit = 0.0;
        GetModel()->GetItemVal(MI_nMode, nMode);
        GetModel()->GetItemVal(MI_dLimit, dLimit);
        m_lStoreKind = lKind;
        s_lLastStoreKind = lKind;
        return poArchive->WriteShort(nMode) && poArchive->WriteDouble(dLimit);
    }

    // Pairs of event code and control id.
    std::vector<std::pair<long, unsigned long>> m_vChanges;
    long m_lReadKind = 0;
    // Stays 0 until something is stored, which lets a test prove that no store took place.
    long m_lStoreKind = 0;
    // What the last store was, for a test whose controller has closed and gone since.
    inline static long s_lLastStoreKind = 0;
    unsigned long m_ulAccepted = 0;
};

// Gives each test its own settings folder and a model that outlives the controllers working on it.
class AppConfigControllerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Process id and test name keep runs side by side from reading each other's stored sets.
        m_oFolder = std::filesystem::temp_directory_path() /
                    ("ablconfig_" + std::to_string(::getpid()) + "_" +
                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A folder left over under the same name could hold a set that a test would then read.
        std::filesystem::remove_all(m_oFolder);
        ConfigSetArchiveC::SetSettingsFolder(m_oFolder.string());
        UTL::SetReportSink([](const std::string&) {});
        m_poModel = new SettingsModelC();
        // The fixture's own reference. The store test still asks the model for its values after
        // the controller has closed, so the model must not depend on the controller's hold.
        m_poModel->AddRef();
    }
    void TearDown() override
    {
        // The applications go first, while the model their controllers work on still exists; only
        // then does the fixture give up its reference.
        GUI::AppManagerC::Instance().DeleteApplications();
        m_poModel->Release();
        // Takes the silent sink out again, so that reports of later tests are not swallowed.
        UTL::SetReportSink(nullptr);
        std::filesystem::remove_all(m_oFolder);
    }

    // Runs a new controller on the model in an application.
    SettingsControllerC* Open()
    {
        auto* poController = new SettingsControllerC();
        // The model is set before the controller joins the application, because Setup hands it to
        // the log page.
        poController->SetModel(m_poModel);
        auto* poApplication = new GUI::ApplicationC();
        // EXPECT and not ASSERT: a failing ASSERT returns without a value, which does not compile
        // in a function returning a pointer.
        EXPECT_TRUE(poApplication->AddController(7, poController, true));
        GUI::AppManagerC::Instance().StartApplication(poApplication, 10005);
        // The pointer must not be used once the application has closed and the events have been
        // dispatched.
        return poController;
    }
    // The cast gives null for a control of another class, and the callers dereference the result
    // at once. T must therefore be the class that was created for this id.
    template <typename T> static T* Line(SettingsControllerC* poController, long lId)
    {
        return dynamic_cast<T*>(poController->GetTabbedDialog()->FindCtrl(lId));
    }
    // Dispatches the waiting events right after the key, so that what the key set off, such as
    // closing, is done on return. The result tells only whether the key was taken.
    static bool Press(const GUI::KeyC& oKey)
    {
        const bool bTaken = GUI::AppManagerC::Instance().PressKey(oKey);
        GUI::AppManagerC::Instance().DispatchEvents();
        return bTaken;
    }

    std::filesystem::path m_oFolder;
    SettingsModelC* m_poModel = nullptr;
};

TEST_F(AppConfigControllerTest, BoundLinesShowTheItemsAndReportTheUsersChanges)
{
    // Both items are changed before the controller opens, so the lines can have their content only
    // from the model. The emptied limit must show as an empty line, not as a number.
    m_poModel->SetItemVal(MI_nMode, short(2));
    m_poModel->SetItemEmpty(MI_dLimit);
    SettingsControllerC* poController = Open();
    EXPECT_EQ(2, Line<GUI::ComboLineCtrlC>(poController, MI_nMode)->GetComboBoxInputCtrl()->GetSelectedId());
    EXPECT_TRUE(Line<GUI::ComboLineCtrlC>(poController, MI_dLimit)->GetDistanceInputCtrl()->IsEmpty());

    EXPECT_TRUE(Press(GUI::KeyC::Plain(GUI::KeyC::KEY_Enter)));
    EXPECT_TRUE(Press(GUI::KeyC::Plain(GUI::KeyC::KEY_Down)));
    EXPECT_TRUE(Press(GUI::KeyC::Select(1)));
    EXPECT_TRUE(Press(GUI::KeyC::Plain(GUI::KeyC::KEY_Down)));
    EXPECT_TRUE(Press(GUI::KeyC::Text(StringC(L"0.5"))));
    // This step leads to the check box 77, which is bound to no item. The Enter that follows is
    // taken, yet it must add no entry to the recorded changes.
    EXPECT_TRUE(Press(GUI::KeyC::Plain(GUI::KeyC::KEY_Down)));
    EXPECT_TRUE(Press(GUI::KeyC::Plain(GUI::KeyC::KEY_Enter)));
    // The event code differs by kind of line: 12 from the check box, 1 from the combo box, 6 from
    // the distance input.
    const std::vector<std::pair<long, unsigned long>> vExpected = {{12, MI_bBeep}, {1, MI_nMode}, {6, MI_dLimit}};
    EXPECT_EQ(vExpected, poController->m_vChanges);

    // A changed item shows at once in its line.
    m_poModel->SetItemVal(MI_dLimit, 0.25);
    EXPECT_DOUBLE_EQ(0.25, Line<GUI::ComboLineCtrlC>(poController, MI_dLimit)->GetDistanceInputCtrl()->GetValue());
}

TEST_F(AppConfigControllerTest, ContinueStoresEveryPageAndTheSetWhichTheNextControllerReads)
{
    SettingsControllerC* poController = Open();
    m_poModel->SetItemVal(MI_nMode, short(2));
    m_poModel->SetItemVal(MI_dLimit, 1.5);
    // A model that is not marked as modified is not stored, so the flag is set explicitly.
    m_poModel->SetModified(true);
    // F1 is pressed from the log page, with the settings page in the background, to show that the
    // store covers more than a single page.
    EXPECT_TRUE(Press(GUI::KeyC::Plain(GUI::KeyC::KEY_Right)));
    // Changes only the control. That the model has logging enabled later on proves that the page
    // was stored.
    Line<GUI::CheckBoxCtrlC>(poController, ABL::AppConfigLogPageC::CTRL_LogEnabled)->SetChecked(true);
    // The static outlives a test, so a kind left by an earlier one has to be cleared first.
    SettingsControllerC::s_lLastStoreKind = 0;
    // Function keys count from 0, so this is F1. It also closes the application, and poController
    // is not used from here on.
    EXPECT_TRUE(Press(GUI::KeyC::Function(0)));
    EXPECT_EQ(ABL::AppConfigControllerC::CFG_KIND_Settings, SettingsControllerC::s_lLastStoreKind);
    EXPECT_FALSE(m_poModel->IsModified());
    EXPECT_TRUE(m_poModel->IsLogEnabled());
    // A missing exit code becomes 0 and so fails against the expected 1.
    EXPECT_EQ(1, GUI::AppManagerC::Instance().GetExitCode(10005).value_or(0));
    ConfigSetArchiveC oArchive(10005, 3);
    unsigned long ulVersion = 0;
    ASSERT_TRUE(oArchive.GetVersionNumber(&ulVersion));
    EXPECT_EQ(2u, ulVersion);

    // Puts mode 1 and limit 0.02 back, so that the 2 and 1.5 found below can come only from the
    // stored set.
    m_poModel->SetDefaults();
    // This controller belongs to no application: reloading needs a model but no dialog.
    SettingsControllerC oReader;
    oReader.SetModel(m_poModel);
    EXPECT_TRUE(oReader.ReloadConfigData());
    EXPECT_EQ(ABL::AppConfigControllerC::CFG_KIND_Settings, oReader.m_lReadKind);
    short nMode = 0;
    double dLimit = 0.0;
    EXPECT_TRUE(m_poModel->GetItemVal(MI_nMode, nMode));
    EXPECT_TRUE(m_poModel->GetItemVal(MI_dLimit, dLimit));
    EXPECT_EQ(2, nMode);
    EXPECT_DOUBLE_EQ(1.5, dLimit);
    EXPECT_TRUE(m_poModel->IsLoaded());
}

TEST_F(AppConfigControllerTest, SetOfAnotherVersionIsReadOnlyWhenAcceptedElseTheDefaultsStand)
{
    // The set is written by hand as version 1, while the model has version 2. The values follow in
    // the order ReadConfigData expects.
    ConfigSetArchiveC oArchive(10005, 3, ConfigSetArchiveC::MODE_Write);
    oArchive.SetVersionNumber(1);
    oArchive.WriteShort(2);
    oArchive.WriteDouble(3.0);
    ASSERT_TRUE(oArchive.Store());
    SettingsControllerC oController;
    oController.SetModel(m_poModel);
    // Moves the mode off its default, so that the 1 found after the reload shows the defaults were
    // put back and not just left alone.
    m_poModel->SetItemVal(MI_nMode, short(2));
    // A set of a version that is not accepted is no failure: the reload succeeds with the
    // defaults.
    EXPECT_TRUE(oController.ReloadConfigData());
    short nMode = 0;
    m_poModel->GetItemVal(MI_nMode, nMode);
    EXPECT_EQ(1, nMode);
    // Now version 1 is accepted, and the same archive yields its mode of 2.
    oController.m_ulAccepted = 1;
    EXPECT_TRUE(oController.ReloadConfigData());
    m_poModel->GetItemVal(MI_nMode, nMode);
    EXPECT_EQ(2, nMode);
    // Nothing to store while the model is unchanged.
    m_poModel->SetModified(false);
    // Having nothing to store counts as success; the kind still at 0 shows that StoreConfigData
    // was not called.
    EXPECT_TRUE(oController.StoreIfModified());
    EXPECT_EQ(0, oController.m_lStoreKind);
}

TEST_F(AppConfigControllerTest, LogPageShowsAndTakesBackTheLogSettings)
{
    m_poModel->SetLogFileName(StringC(L"survey.log"));
    m_poModel->SetModified(false);
    ABL::AppConfigLogPageC oPage(m_poModel);
    // Carries the model's settings into the lines; StoreCtrls below goes the other way.
    oPage.UpdateCtrls();
    auto* poFile = dynamic_cast<GUI::ComboLineCtrlC*>(oPage.GetCtrl(ABL::AppConfigLogPageC::CTRL_LogFileName));
    EXPECT_EQ(StringC(L"survey.log"), poFile->GetShownText());
    // Storing lines that nobody changed must not mark the model as modified, or each visit to the
    // page would lead to a store.
    oPage.StoreCtrls();
    EXPECT_FALSE(m_poModel->IsModified());
    // The new name reaches the model only with the StoreCtrls that follows.
    EXPECT_TRUE(poFile->OnTextEntered(StringC(L"road.log")));
    oPage.StoreCtrls();
    EXPECT_TRUE(m_poModel->IsModified());
    EXPECT_EQ(StringC(L"road.log"), m_poModel->GetLogFileName());
    EXPECT_FALSE(poFile->OnTextEntered(StringC(std::wstring(256, L'x'))));
}

TEST_F(AppConfigControllerTest, DisplayMaskLineOffersTheFrameworksMasksAfterNone)
{
    // The masks live in a singleton shared by the tests of this program, hence the three names set
    // again at the end.
    ABL::SystemStateC::Instance()->SetDisplayMasks({StringC(L"Road"), StringC(L"Levels")});
    m_poModel->SetConfigSetName(StringC(L"Levels"));
    ABL::DisplayMaskCtrlC oLine(m_poModel);
    long lModule = -1;
    unsigned long ulToken = 0;
    EXPECT_TRUE(oLine.GetLabel(lModule, ulToken)) << "a line of its own is not left without a caption";
    EXPECT_EQ(0, lModule);
    EXPECT_EQ(6475u, ulToken);
    const GUI::ComboBoxDynCtrlC* poBox = oLine.GetComboBoxInputCtrl();
    // Two masks and the entry for none make three. None stands first with id 0, so the masks start
    // at position 1.
    ASSERT_EQ(3u, poBox->GetItemCount());
    EXPECT_EQ(0, poBox->GetItemId(0));
    EXPECT_EQ(StringC(L"Road"), poBox->GetEntryText(1));
    EXPECT_EQ(StringC(L"Levels"), oLine.GetSelectedMask());
    // An unknown name is refused, and the selection stays on "Levels".
    EXPECT_FALSE(oLine.SelectMask(StringC(L"Gone")));
    EXPECT_EQ(StringC(L"Levels"), oLine.GetSelectedMask());
    EXPECT_TRUE(oLine.SelectMask(StringC()));
    EXPECT_TRUE(oLine.GetSelectedMask().IsEmpty());

    m_poModel->SetConfigSetName(StringC(L"Gone"));
    // A mask name kept in the model may no longer exist in the system; a new line then starts
    // without a selected mask.
    EXPECT_TRUE(ABL::DisplayMaskCtrlC(m_poModel).GetSelectedMask().IsEmpty());
    ABL::SystemStateC::Instance()->SetDisplayMasks({StringC(L"Mask 1"), StringC(L"Mask 2"), StringC(L"Mask 3")});
}

// A range counts as present when at least one capability in it is on. With the first off the
// answer is no, and with only the last on it is yes again.
TEST(SystemStateTest, CapabilityRangesAndDisplayMasks)
{
    ABL::SystemStateC* poState = ABL::SystemStateC::Instance();
    EXPECT_TRUE(poState->HasCapability(ABL::SystemStateC::CAP_LaserPointerFirst, ABL::SystemStateC::CAP_LaserPointerLast));
    poState->SetCapability(ABL::SystemStateC::CAP_LaserPointerFirst, false);
    EXPECT_FALSE(poState->HasCapability(ABL::SystemStateC::CAP_LaserPointerFirst, ABL::SystemStateC::CAP_LaserPointerLast));
    poState->SetCapability(ABL::SystemStateC::CAP_LaserPointerLast, true);
    EXPECT_TRUE(poState->HasCapability(ABL::SystemStateC::CAP_LaserPointerFirst, ABL::SystemStateC::CAP_LaserPointerLast));
    // Starting one past the last laser pointer value leaves that capability out, although it is on
    // at this point.
    EXPECT_FALSE(poState->HasCapability(ABL::SystemStateC::CAP_LaserPointerLast + 1, 0x3000100));
    // Puts the shared state back: first on, last off.
    poState->SetCapability(ABL::SystemStateC::CAP_LaserPointerLast, false);
    poState->SetCapability(ABL::SystemStateC::CAP_LaserPointerFirst, true);
    EXPECT_TRUE(poState->HasDisplayMask(StringC(L"Mask 2")));
    EXPECT_FALSE(poState->HasDisplayMask(StringC(L"Mask 4")));
}

TEST(SystemStateTest, MeasuringSystemsByNumberBesideTheScanQueries)
{
    ABL::SystemStateC* poState = ABL::SystemStateC::Instance();
    struct CaseS
    {
        ABL::SystemStateC::MeasSensorE eSensor;
        bool bSystem1;
        bool bSystem2;
    };
    // GNSS answers as system 1 and TPS as system 2; without a sensor neither is active.
    const CaseS aCases[] = {
        {ABL::SystemStateC::SENSOR_GNSS, true, false},
        {ABL::SystemStateC::SENSOR_TPS, false, true},
        {ABL::SystemStateC::SENSOR_None, false, false},
    };
    for (const CaseS& oCase : aCases)
    {
        poState->SetMeasSensor(oCase.eSensor);
        EXPECT_EQ(oCase.bSystem1, poState->IsMeasSysActive(1)) << oCase.eSensor;
        EXPECT_EQ(oCase.bSystem2, poState->IsMeasSysActive(2)) << oCase.eSensor;
        EXPECT_FALSE(poState->IsMeasSysActive(0));
        // The numbered queries mean scanning, whatever sensor measures.
        EXPECT_FALSE(poState->Query(1));
        EXPECT_FALSE(poState->Query(2));
    }
    // The loop ends with no sensor, which would otherwise stay in the singleton for the tests that
    // follow.
    poState->SetMeasSensor(ABL::SystemStateC::SENSOR_TPS);
}
} // namespace
