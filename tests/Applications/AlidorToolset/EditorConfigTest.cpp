// The editor's configuration: its defaults, the configuration set written and read back
// under both versions and cut short, the quality and advanced pages, and the task page.
#include "CVE_AdvancedDialog.h"
#include "CVE_ConfigController.h"
#include "CVE_ConfigModel.h"
#include "CVE_EditorModel.h"
#include "CVE_QualityDialog.h"
#include "CVE_TasksDialog.h"
#include "Common/ConfigSetArchiveC.h"
#include "GUI/CheckBoxCtrlC.h"
#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ModelHandlerC.h"
#include "GUI/RadioButtonCtrlC.h"
#include "OBS/MemberCommandC.h"
#include "UTL/Report.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <unistd.h>

namespace
{
using CVE::ConfigModelC;

// Gives each test a settings folder of its own, named after the process and the test, with a
// model, its configuration and a controller on top. Tests running side by side do not see each
// other's archives.
class EditorConfigTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_oRoot = std::filesystem::temp_directory_path() /
                  ("alidor-config-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(m_oRoot);
        // The folder has to be set before the controller is made, because the controller reads the
        // stored configuration while it is being constructed.
        ConfigSetArchiveC::SetSettingsFolder(m_oRoot.string());
        m_poConfig = new ConfigModelC();
        // The configuration must be in the model before the controller gets it, for the same
        // reason. The fixture keeps a plain pointer to it and does not delete it.
        m_oModel.SetConfigModel(m_poConfig);
        m_poController = std::make_unique<CVE::ConfigControllerC>(nullptr, &m_oModel);
    }
    void TearDown() override
    {
        m_poController.reset();
        std::filesystem::remove_all(m_oRoot);
    }
    // Every stored item away from its default.
    static void ChangeAll(ConfigModelC& oConfig)
    {
        oConfig.m_nDesignDevice = 2;
        oConfig.m_strDesignFile = StringC(L"Bypass");
        oConfig.m_oRoadJob = StringC(L"Road7");
        oConfig.m_nQualityChecks = 3;
        oConfig.m_dHzCheckTolerance = 0.001;
        oConfig.m_nVtInputMode = 2;
        oConfig.m_bVtPIDesign = true;
        oConfig.m_bHzPIDesign = true;
        oConfig.m_bConfirmEndPoint = false;
        oConfig.m_anInputMethods[28] = 9;
        oConfig.m_nTask = 2;
        oConfig.m_nDesignKind = 2;
        oConfig.m_dViewScale = 2.5;
        oConfig.m_nLayerChoice = 7;
        oConfig.m_strExport4 = StringC(L"x");
    }
    // Design device, design file and road job are not checked here. They record what was last
    // worked on, and F5 leaves at least the design file as it is.
    static void ExpectDefaults(const ConfigModelC& oConfig)
    {
        EXPECT_EQ(1, oConfig.m_nQualityChecks);
        EXPECT_DOUBLE_EQ(4.848e-05, oConfig.m_dHzCheckTolerance);
        EXPECT_DOUBLE_EQ(4.848e-05, oConfig.m_dVtCheckTolerance);
        EXPECT_EQ(1, oConfig.m_nVtInputMode);
        EXPECT_FALSE(oConfig.m_bVtPIDesign);
        EXPECT_FALSE(oConfig.m_bHzPIDesign);
        EXPECT_TRUE(oConfig.m_bConfirmEndPoint);
        EXPECT_EQ(1, oConfig.m_anInputMethods[0]);
        EXPECT_EQ(12, oConfig.m_anInputMethods[7]);
        EXPECT_EQ(2, oConfig.m_anInputMethods[28]);
        EXPECT_EQ(1, oConfig.m_nTask);
        EXPECT_EQ(3, oConfig.m_nConversionMode);
        EXPECT_EQ(1, oConfig.m_nDesignKind);
        EXPECT_DOUBLE_EQ(1.0, oConfig.m_dViewScale);
        EXPECT_EQ(0, oConfig.m_nLayerChoice);
        EXPECT_TRUE(oConfig.m_strExport4.IsEmpty());
    }
    // A fresh model and controller reading what is stored.
    std::unique_ptr<CVE::CVEditorModelC> ReadBack() const
    {
        auto poModel = std::make_unique<CVE::CVEditorModelC>();
        poModel->SetConfigModel(new ConfigModelC());
        // Constructing the controller is what loads the archive into the model. The controller
        // ends with this function; the model keeps the values.
        CVE::ConfigControllerC oReader(nullptr, poModel.get());
        return poModel;
    }
    // Writes the layout of the given version and stamps the archive with the same number. Cases
    // where the two differ are built by hand in the test that needs them. A failed assertion
    // leaves just this helper, not the calling test.
    void StoreForVersion(unsigned long ulVersion)
    {
        ConfigSetArchiveC oArchive(ConfigModelC::APPL_TYPE, ConfigModelC::CONFIG_KIND, ConfigSetArchiveC::MODE_Write);
        oArchive.SetVersionNumber(ulVersion);
        ASSERT_TRUE(m_poController->WriteConfigDataForVersion(1, &oArchive, ulVersion));
        ASSERT_TRUE(oArchive.Store());
    }

    std::filesystem::path m_oRoot;
    CVE::CVEditorModelC m_oModel;
    ConfigModelC* m_poConfig = nullptr;
    // Declared after m_oModel, so it is destroyed before the model it points to, even if TearDown
    // has not reset it.
    std::unique_ptr<CVE::ConfigControllerC> m_poController;
};

TEST_F(EditorConfigTest, AFirstStartAndF5GiveTheDefaults)
{
    // The folder is new, so the controller found no archive when SetUp made it. The configuration
    // still counts as loaded.
    ExpectDefaults(*m_poConfig);
    EXPECT_TRUE(m_poConfig->IsLoaded());
    ChangeAll(*m_poConfig);
    // The reset works on the model in memory, and each item changed above has to go back.
    m_poController->OnF5Pressed();
    ExpectDefaults(*m_poConfig);
    // The design last worked on is no setting to reset.
    EXPECT_EQ(StringC(L"Bypass"), m_poConfig->m_strDesignFile);
}

TEST_F(EditorConfigTest, TheStoredSetIsReadBackWhole)
{
    ChangeAll(*m_poConfig);
    ASSERT_TRUE(m_poController->StoreConfigData());
    // The values are read into another model, so they can only come from the archive and not from
    // the object that was changed.
    const auto poModel = ReadBack();
    const ConfigModelC& oRead = *poModel->GetConfigModel();
    EXPECT_EQ(2, oRead.m_nDesignDevice);
    EXPECT_EQ(StringC(L"Bypass"), oRead.m_strDesignFile);
    EXPECT_EQ(StringC(L"Road7"), oRead.m_oRoadJob);
    EXPECT_EQ(3, oRead.m_nQualityChecks);
    EXPECT_DOUBLE_EQ(0.001, oRead.m_dHzCheckTolerance);
    EXPECT_TRUE(oRead.m_bVtPIDesign);
    EXPECT_TRUE(oRead.m_bHzPIDesign);
    EXPECT_FALSE(oRead.m_bConfirmEndPoint);
    EXPECT_EQ(9, oRead.m_anInputMethods[28]);
    EXPECT_EQ(2, oRead.m_nTask);
    EXPECT_DOUBLE_EQ(2.5, oRead.m_dViewScale);
    EXPECT_EQ(7, oRead.m_nLayerChoice);
    EXPECT_EQ(StringC(L"x"), oRead.m_strExport4);
}

TEST_F(EditorConfigTest, SetsOfTheFirstVersionOrCutShortGiveTheDefaults)
{
    // A set the editor wrote for version 1 lacks the design switches; one cut short ends
    // in the middle of the input methods.
    struct CaseS
    {
        const char* pszCase;
        unsigned long ulVersionWritten;
        unsigned long ulVersionStamped;
    };
    // The first case is a genuine old set, which is not carried over in part but replaced by the
    // defaults. In the second the stamp promises the design switches that the layout lacks, so the
    // reader does not find the data it expects.
    for (const CaseS& oCase : {CaseS{"version 1", 1, 1}, CaseS{"version 1 stamped as 2", 1, 2}})
    {
        SCOPED_TRACE(oCase.pszCase);
        ChangeAll(*m_poConfig);
        {
            ConfigSetArchiveC oArchive(ConfigModelC::APPL_TYPE, ConfigModelC::CONFIG_KIND,
                                       ConfigSetArchiveC::MODE_Write);
            oArchive.SetVersionNumber(oCase.ulVersionStamped);
            ASSERT_TRUE(m_poController->WriteConfigDataForVersion(1, &oArchive, oCase.ulVersionWritten));
            ASSERT_TRUE(oArchive.Store());
        }
        ExpectDefaults(*ReadBack()->GetConfigModel());
    }
    ChangeAll(*m_poConfig);
    ConfigSetArchiveC oShort(ConfigModelC::APPL_TYPE, ConfigModelC::CONFIG_KIND, ConfigSetArchiveC::MODE_Write);
    // The stamp is the current one, so the version gives no hint that the set is incomplete. Five
    // items follow and then the data ends.
    oShort.SetVersionNumber(ConfigModelC::CONFIG_VERSION);
    oShort.WriteLong(2);
    oShort.WriteString(StringC(L"Bypass"));
    oShort.WriteLong(1);
    oShort.WriteString(StringC(L"Road7"));
    oShort.WriteShort(3);
    ASSERT_TRUE(oShort.Store());
    // Read into a model whose items are all changed: none of them may survive.
    ASSERT_TRUE(m_poController->ReloadConfigData());
    // The reload reports success although the set is incomplete, so the fallback shows in the
    // values alone. Items read before the data ended are reset too: the quality choice 3 goes back
    // to 1.
    ExpectDefaults(*m_poConfig);
}

// A view scale the template view cannot draw with or bring back into its bounds, stored in a
// sound archive, is read as the default; the other settings stay as stored.
TEST_F(EditorConfigTest, AViewScaleOutOfItsBoundsIsReadAsItsDefault)
{
    // The accepted range is 1/64 to 64, and 1/128 and 128 lie one doubling outside it. NaN needs
    // care in the reader, because every ordered comparison with it is false and a plain check for
    // too small or too large would let it pass.
    for (const double dScale : {0.0, -2.0, 1.0 / 128.0, 128.0, 1e300, std::nan("")})
    {
        SCOPED_TRACE(dScale);
        ChangeAll(*m_poConfig);
        m_poConfig->m_dViewScale = dScale;
        ASSERT_TRUE(m_poController->StoreConfigData());
        const auto poModel = ReadBack();
        EXPECT_DOUBLE_EQ(1.0, poModel->GetConfigModel()->m_dViewScale);
        // The remaining settings show that just the scale was replaced. A fallback of the whole
        // set would give 0 and an empty text here.
        EXPECT_EQ(7, poModel->GetConfigModel()->m_nLayerChoice);
        EXPECT_EQ(StringC(L"x"), poModel->GetConfigModel()->m_strExport4);
    }
    // Both bounds belong to the range and must come back unchanged.
    for (const double dScale : {1.0 / 64.0, 0.5, 64.0})
    {
        m_poConfig->m_dViewScale = dScale;
        ASSERT_TRUE(m_poController->StoreConfigData());
        EXPECT_DOUBLE_EQ(dScale, ReadBack()->GetConfigModel()->m_dViewScale);
    }
}

// The version passed in decides the layout: version 2 contains the design switches, version 1
// leaves them out and so gives a smaller archive from the same model.
TEST_F(EditorConfigTest, WritingForAVersionKeepsTheSwitchesFromVersionTwoOn)
{
    ChangeAll(*m_poConfig);
    StoreForVersion(2);
    EXPECT_TRUE(ReadBack()->GetConfigModel()->m_bHzPIDesign);
    // The size has to be taken now, because the next store replaces this archive under the same
    // path.
    const auto nVersion2 = std::filesystem::file_size(ConfigSetArchiveC::GetArchivePath(10120, 1));
    StoreForVersion(1);
    EXPECT_LT(std::filesystem::file_size(ConfigSetArchiveC::GetArchivePath(10120, 1)), nVersion2);
    // Without an archive the model gets its defaults and nothing is written.
    EXPECT_FALSE(m_poController->WriteConfigDataForVersion(1, nullptr, 2));
    // ReadBack fills a model of its own, so it cannot account for the defaults found here. A
    // caller that passes no archive loses the values in the model.
    ExpectDefaults(*m_poConfig);
}

// Two check boxes are stored as one number: 1 for both, 2 for horizontal only, 3 for vertical only
// and 4 for neither. Each case runs through both directions, from the boxes to the number and
// back.
TEST_F(EditorConfigTest, TheQualityPageStoresItsChecksAsOneChoice)
{
    struct CaseS
    {
        bool bHz;
        bool bVt;
        short nStored;
    };
    CVE::QualityDialogC oPage(m_poConfig);
    for (const CaseS& oCase : {CaseS{true, true, 1}, CaseS{true, false, 2}, CaseS{false, true, 3}, CaseS{false, false, 4}})
    {
        auto* poHz = dynamic_cast<GUI::CheckBoxCtrlC*>(oPage.GetCtrl(CVE::QualityDialogC::CTRL_HzCheck));
        auto* poVt = dynamic_cast<GUI::CheckBoxCtrlC*>(oPage.GetCtrl(CVE::QualityDialogC::CTRL_VtCheck));
        // Enter toggles a box, so it is pressed only when the state differs from the wanted one.
        // The page is kept between the cases: going from (on, off) to (off, on) presses both
        // boxes.
        if (poHz->IsChecked() != oCase.bHz)
        {
            ASSERT_TRUE(poHz->SetFocus());
            poHz->OnEnter();
        }
        if (poVt->IsChecked() != oCase.bVt)
        {
            ASSERT_TRUE(poVt->SetFocus());
            poVt->OnEnter();
        }
        // A tolerance can be reached only while its check is switched on. This must already hold
        // before the page is stored.
        EXPECT_EQ(oCase.bHz, oPage.GetCtrl(CVE::QualityDialogC::CTRL_HzTolerance)->CanFocus());
        EXPECT_EQ(oCase.bVt, oPage.GetCtrl(CVE::QualityDialogC::CTRL_VtTolerance)->CanFocus());
        oPage.StoreCtrls();
        EXPECT_EQ(oCase.nStored, m_poConfig->m_nQualityChecks);
        oPage.UpdateCtrls();
        EXPECT_EQ(oCase.bHz, poHz->IsChecked());
        EXPECT_EQ(oCase.bVt, poVt->IsChecked());
    }
}

// Keeps the event ids in the order they arrive, so a test can check both which events came and how
// often. The second argument is ignored.
class EventCounterC
{
public:
    void OnEvent(long lEventId, long) { m_vEvents.push_back(lEventId); }
    std::vector<long> m_vEvents;
};

TEST_F(EditorConfigTest, TheAdvancedPageAnnouncesAChangedInputChoiceOnceAndLocksTheSwitchesWhileEditing)
{
    CVE::AdvancedDialogC oPage(m_poConfig);
    EventCounterC oCounter;
    OBS::MemberCommandC<EventCounterC> oObserver(&oCounter, &EventCounterC::OnEvent);
    m_poConfig->GetChangeNotifier().Attach(&oObserver);
    // The controls take the model's values first. Storing them untouched must not announce
    // anything.
    oPage.UpdateCtrls();
    oPage.StoreCtrls();
    EXPECT_TRUE(oCounter.m_vEvents.empty());
    auto* poLine = dynamic_cast<GUI::ComboLineCtrlC*>(oPage.GetCtrl(CVE::AdvancedDialogC::CTRL_VtInput));
    ASSERT_TRUE(poLine->GetComboBoxInputCtrl()->SetSelectedId(2));
    // The second store finds the model already equal to the control, so one change gives one event
    // and not two.
    oPage.StoreCtrls();
    oPage.StoreCtrls();
    EXPECT_EQ(std::vector<long>{ConfigModelC::EVT_VtInputModeChanged}, oCounter.m_vEvents);
    EXPECT_EQ(2, m_poConfig->m_nVtInputMode);
    // The configuration outlives the observer, which is a local object. Without detaching, the
    // notifier would keep a pointer to it after the test has ended.
    m_poConfig->GetChangeNotifier().Detach(&oObserver);

    for (const short nTask : {1, 2, 3, 4, 7})
    {
        oPage.SetCurrentTask(nTask);
        oPage.OnDialogActivated();
        // Tasks 2 and 3 lock both design switches. The locked tasks lie between open ones, so the
        // loop also shows that the switches are released again.
        const bool bLocked = nTask == 2 || nTask == 3;
        EXPECT_EQ(!bLocked, oPage.GetCtrl(CVE::AdvancedDialogC::CTRL_VtPIDesign)->CanFocus()) << nTask;
        EXPECT_EQ(!bLocked, oPage.GetCtrl(CVE::AdvancedDialogC::CTRL_HzPIDesign)->CanFocus()) << nTask;
    }
}

TEST_F(EditorConfigTest, TheTaskPageMarksTheConfigurationOnlyWhenTheTaskChanged)
{
    // The page keeps a counted reference to its model.
    GUI::ModelHandlerC oHolder;
    auto* poModel = new CVE::CVEditorModelC();
    // The holder is declared before the page and so released after it, which keeps the model alive
    // as long as the page uses it.
    oHolder.SetModel(poModel);
    poModel->SetConfigModel(m_poConfig);
    CVE::TasksDialogC oPage(poModel);
    oPage.OnDialogCreated();
    // The mark is cleared after the page is set up, so that whatever is seen below comes from
    // StoreCtrls.
    m_poConfig->SetModified(false);
    oPage.StoreCtrls();
    EXPECT_FALSE(m_poConfig->IsModified());
    EXPECT_EQ(1, m_poConfig->m_nTask);
    // The position on the page is not the task number: the control at index 4 stands for task 3,
    // as the last check shows.
    auto* poEntry = dynamic_cast<GUI::RadioButtonCtrlC*>(oPage.GetCtrlAt(4));
    ASSERT_NE(nullptr, poEntry);
    poEntry->Select();
    oPage.StoreCtrls();
    EXPECT_TRUE(m_poConfig->IsModified());
    EXPECT_EQ(3, m_poConfig->m_nTask);
}
} // namespace
