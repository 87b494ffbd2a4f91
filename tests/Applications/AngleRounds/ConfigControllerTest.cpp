// The configuration of the sets of angles: its pages, loaded from and stored to the
// application's configuration set of any version, and the tolerance page's rules.
#include "ABL/AppConfigLogPageC.h"
#include "Common/ConfigSetArchiveC.h"
#include "Common/TextDatabaseC.h"
#include "GUI/CheckBoxCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "GUI/TabbedDialogC.h"
#include "SetsTestSupport.h"
#include "ABLPorts/SensorC.h"
#include "GUI/ComboBoxDynCtrlC.h"
#include "ABL/MeasModeLineC.h"
#include "GUI/AppManagerC.h"
#include "GUI/KeyC.h"
#include "GUI/MessageDialogC.h"
#include "SOA_ConfigControllerC.h"
#include "SOA_ConfigDefaultDialogC.h"
#include "SOA_SilentSurveyModelC.h"
#include "TPI/InstrumentSetupC.h"
#include "TPI/MeasDataC.h"
#include "SOA_ConfigParameterDialogC.h"
#include "SOA_ConfigToleranceDialogC.h"

#include <filesystem>
#include <memory>
#include <numbers>
#include <unistd.h>

namespace
{
// Half a hundredth of a gon in radians: 200 gon are pi, so this is about 7.85e-5.
constexpr double GON_005 = std::numbers::pi * 0.005 / 200.0;

// Takes the configuration pages through load, edit and store against a settings folder made for
// the test. A ConfigControllerC loads the stored set when it is made, so a test that needs special
// values writes them to Config() after that and before it fills a page. Pages are then filled with
// UpdateCtrls and OnDialogActivated, changed through their controls, and written back by
// StoreCtrls; StoreConfigData puts the result into the folder. What was really stored is checked
// with a second model whose configuration starts afresh.
class ConfigControllerTest : public SetsSupport::SetsTest
{
protected:
    void SetUp() override
    {
        // The process id and the test's name keep runs side by side out of each other's folder.
        m_oFolder = std::filesystem::temp_directory_path() /
                    ("soa-config-" + std::to_string(::getpid()) + "-" +
                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Process ids come round again, so a folder left by a run that broke off could still hold
        // a stored set.
        std::filesystem::remove_all(m_oFolder);
        ConfigSetArchiveC::SetSettingsFolder(m_oFolder.string());
        ASSERT_TRUE(TextDatabaseC::Instance().LoadFolder(FIELD_TEXT_DIR));
        // The base comes last, when the settings folder and the texts are already in place.
        SetsSupport::SetsTest::SetUp();
    }
    void TearDown() override
    {
        // The reverse of SetUp: the models go before the folder does. As the folder is removed, a
        // test that calls TearDown and SetUp for each case starts every case without a stored set.
        SetsSupport::SetsTest::TearDown();
        std::filesystem::remove_all(m_oFolder);
    }
    SOA::ConfigToleranceDialogC& TolerancePage(SOA::ConfigControllerC& oController)
    {
        // The page belongs to the controller, so the reference must not be used beyond it.
        return *dynamic_cast<SOA::ConfigToleranceDialogC*>(oController.GetTabbedDialog()->GetPage(1));
    }
    static GUI::ComboLineNumberInputC* Value(SOA::ConfigToleranceDialogC& oPage, long lId)
    {
        // Two steps: the control on the page is the whole line, and the number is held by the
        // input inside it.
        return dynamic_cast<GUI::ComboLineNumberInputC*>(
            dynamic_cast<GUI::ComboLineCtrlC*>(oPage.GetCtrl(lId))->GetInputCtrl());
    }
    static GUI::CheckBoxCtrlC* UseTolerance(SOA::ConfigToleranceDialogC& oPage)
    {
        return dynamic_cast<GUI::CheckBoxCtrlC*>(oPage.GetCtrl(SOA::ConfigToleranceDialogC::CTRL_UseTolerance));
    }

    static SOA::ConfigDefaultDialogC& DefaultsPage(SOA::ConfigControllerC& oController)
    {
        return *dynamic_cast<SOA::ConfigDefaultDialogC*>(oController.GetTabbedDialog()->GetPage(2));
    }
    // The ids of the page's controls as they stand on it, the text line at the top left out.
    static std::vector<long> Shown(const SOA::ConfigDefaultDialogC& oPage)
    {
        // The order is that of the page and is not sorted, so the tests check where a line stands
        // as well as whether it is there.
        std::vector<long> vlIds;
        for (size_t n = 0; n < oPage.GetCtrlCount(); ++n)
        {
            if (oPage.GetCtrlAt(n)->GetId() != 0)
            {
                vlIds.push_back(oPage.GetCtrlAt(n)->GetId());
            }
        }
        return vlIds;
    }
    static GUI::ComboLineCtrlC* Line(const SOA::ConfigDefaultDialogC& oPage, long lId)
    {
        return dynamic_cast<GUI::ComboLineCtrlC*>(oPage.GetCtrl(lId));
    }

    std::filesystem::path m_oFolder;
};

TEST_F(ConfigControllerTest, TheDefaultsPageShowsWhatTheInstrumentAndTheAimingOffer)
{
    struct CaseS
    {
        const char* pszName;
        // 0 leaves the instrument with all it has; otherwise this feature is switched off.
        unsigned long ulFeatureOff;
        const wchar_t* pszTarget;
        unsigned short unAiming;
        unsigned short unMode;
        std::vector<long> vlShown;
        // The aiming left in the configuration after the page is stored, which may differ from
        // unAiming.
        unsigned short unAimingAfter;
    };
    const unsigned short EM_Std = TPI::MeasDataC::EM_Standard;
    const unsigned short EM_Avg = TPI::MeasDataC::EM_Averaging;
    for (const CaseS& oCase : {
             CaseS{"aim", 0, L"Vorta Round Prism", 1, EM_Std, {1, 2, 3, 4, 6, 7, 10, 8, 9}, 1},
             CaseS{"lock", 0, L"Vorta Round Prism", 2, EM_Std, {1, 2, 3, 4, 6, 7, 9}, 2},
             CaseS{"off", 0, L"Vorta Round Prism", 0, EM_Std, {1, 2, 3, 4, 6, 9}, 0},
             CaseS{"reflectorless", 0, L"Reflectorless", 1, EM_Std, {1, 2, 3, 4, 6, 9}, 0},
             CaseS{"averaging", 0, L"Vorta Round Prism", 0, EM_Avg, {1, 2, 3, 4, 5, 6, 9}, 0},
             CaseS{"no aiming", CPI::SensorC::FEAT_TargetAiming, L"Vorta Round Prism", 1, EM_Std, {1, 2, 3, 4, 9}, 1},
             CaseS{"no precise aiming", CPI::SensorC::FEAT_PreciseAiming, L"Vorta Round Prism", 1, EM_Std, {1, 2, 3, 4, 6, 7, 8, 9}, 1},
             CaseS{"no auto survey", CPI::SensorC::FEAT_AutoSurvey, L"Vorta Round Prism", 1, EM_Std, {1, 2, 3, 4, 6, 7, 10, 8}, 1}})
    {
        SCOPED_TRACE(oCase.pszName);
        TearDown();
        SetUp();
        if (oCase.ulFeatureOff != 0)
        {
            // Switched off before the controller is made, so its pages meet the instrument as the
            // case describes it.
            CPI::SensorC::GetInstance()->SetFeature(false, oCase.ulFeatureOff, false);
        }
        SOA::ConfigControllerC oController(&Model());
        // These values are set after the controller is made, because making it loads the
        // configuration and would replace them.
        Config().m_strTarget = StringC(oCase.pszTarget);
        Config().m_unTargetAiming = oCase.unAiming;
        Config().m_unMeasureMode = oCase.unMode;
        Config().m_bPrecAim = true;
        SOA::ConfigDefaultDialogC& oPage = DefaultsPage(oController);
        oPage.OnDialogActivated();
        oPage.UpdateCtrls();
        EXPECT_EQ(oCase.vlShown, Shown(oPage));
        oPage.StoreCtrls();
        // Without the aiming feature the value stays 1: its line is not on the page, so storing
        // the page leaves it as it was.
        EXPECT_EQ(oCase.unAimingAfter, Config().m_unTargetAiming);
        // Precise aiming stays only where the target is aimed at.
        EXPECT_EQ(oCase.unAimingAfter == 1 || oCase.ulFeatureOff == CPI::SensorC::FEAT_TargetAiming, Config().m_bPrecAim);
        // The sensor is one object for the whole process, so a feature left off would reach the
        // next case and the tests after it.
        CPI::SensorC::GetInstance()->ResetFeatures();
    }
    EXPECT_TRUE(UTL::GetAssertionReports().empty());
}

TEST_F(ConfigControllerTest, LongRangeIsStoredAsItsKindWithoutAimingAndChosenAgainNextTime)
{
    {
        SOA::ConfigControllerC oController(&Model());
        SOA::ConfigDefaultDialogC& oPage = DefaultsPage(oController);
        oPage.OnDialogActivated();
        oPage.UpdateCtrls();
        // A reflector chosen gives the page its constant.
        ASSERT_TRUE(Line(oPage, SOA::ConfigDefaultDialogC::CTRL_Reflector)->OnSelect(1));
        EXPECT_DOUBLE_EQ(0.0175, Line(oPage, SOA::ConfigDefaultDialogC::CTRL_PrismConst)->GetSubDistanceInputCtrl()->GetValue());
        ASSERT_TRUE(Line(oPage, SOA::ConfigDefaultDialogC::CTRL_MeasureMode)->OnSelect(SOA::ConfigDefaultDialogC::EM_LongRangeAvg));
        EXPECT_EQ((std::vector<long>{1, 2, 3, 4, 5, 6, 9}), Shown(oPage));
        EXPECT_EQ(SOA::ConfigDefaultDialogC::EM_LongRangeAvg,
                  Line(oPage, SOA::ConfigDefaultDialogC::CTRL_MeasureMode)->GetComboBoxInputCtrl()->GetSelectedId());
        oPage.StoreCtrls();
        // EM_LongRangeAvg exists on the page only. It is stored in two parts, the kind EK_LO and
        // the mode EM_Averaging, and put together again when the page is next filled.
        EXPECT_EQ(TPI::MeasDataC::EK_LO, Config().m_unEDMKind);
        EXPECT_EQ(TPI::MeasDataC::EM_Averaging, Config().m_unMeasureMode);
        EXPECT_EQ(0, Config().m_unTargetAiming);
        EXPECT_EQ("Vorta Mini Prism", Config().m_strTarget.ToUtf8());
        EXPECT_DOUBLE_EQ(0.0175, Config().m_dAddConst);
        ASSERT_TRUE(oController.StoreConfigData());
    }
    // A second configuration with nothing in memory: what it shows can only come from the stored
    // set.
    auto* poConfig = new SOA::ConfigModelC();
    auto* poModel = new SOA::SetsModelC(poConfig);
    // The model is counted by reference. This call takes the test's share and Release gives it
    // back; poConfig is not to be used after that.
    poModel->AddRef();
    {
        SOA::ConfigControllerC oNext(poModel);
        SOA::ConfigDefaultDialogC& oPage = DefaultsPage(oNext);
        oPage.OnDialogActivated();
        oPage.UpdateCtrls();
        EXPECT_EQ(SOA::ConfigDefaultDialogC::EM_LongRangeAvg,
                  Line(oPage, SOA::ConfigDefaultDialogC::CTRL_MeasureMode)->GetComboBoxInputCtrl()->GetSelectedId());
        // Aiming again leaves long range for the reflector's own kind.
        ASSERT_TRUE(Line(oPage, SOA::ConfigDefaultDialogC::CTRL_TargetAiming)->OnSelect(1));
        oPage.StoreCtrls();
        EXPECT_EQ(TPI::MeasDataC::EK_IR, poConfig->m_unEDMKind);
        // The mode changes with the kind: aiming also ends the averaging that came with the long
        // range choice.
        EXPECT_EQ(TPI::MeasDataC::EM_Standard, poConfig->m_unMeasureMode);
    }
    poModel->Release();
    // Nothing of it reached the instrument but the reflector chosen.
    EXPECT_EQ(TPI::MeasDataC::EM_Standard, TPI::MeasConfigC().GetEDMMode());
    EXPECT_EQ("Vorta Mini Prism", TPI::MeasConfigC().GetReflector().strName.ToUtf8());
    // The current configuration is shared by the whole process and would otherwise be carried into
    // later tests.
    TPI::MeasConfigC::ClearCurrent();
    EXPECT_TRUE(UTL::GetAssertionReports().empty());
}

TEST_F(ConfigControllerTest, ShowingTheDefaultsPageKeepsTheStoredReflectorAndModeWhateverTheInstrumentHas)
{
    SOA::ConfigControllerC oController(&Model());
    Config().m_strTarget = StringC(L"Vorta 360 Prism");
    Config().m_unMeasureMode = TPI::MeasDataC::EM_Averaging;
    SOA::ConfigDefaultDialogC& oPage = DefaultsPage(oController);
    // As the framework shows a page: filled once, then activated each time it is shown.
    oPage.UpdateCtrls();
    // Here the activation follows the filling, unlike in the tests above, so anything it took over
    // from the instrument would replace the stored values and show below.
    oPage.OnDialogActivated();
    EXPECT_EQ("Vorta 360 Prism", Line(oPage, SOA::ConfigDefaultDialogC::CTRL_Reflector)->GetComboBoxInputCtrl()->GetSelectedText().ToUtf8());
    EXPECT_EQ(TPI::MeasDataC::EM_Averaging,
              Line(oPage, SOA::ConfigDefaultDialogC::CTRL_MeasureMode)->GetComboBoxInputCtrl()->GetSelectedId());
    // Storing a page nobody has edited has to write back the same values.
    oPage.StoreCtrls();
    EXPECT_EQ("Vorta 360 Prism", Config().m_strTarget.ToUtf8());
    EXPECT_EQ(TPI::MeasDataC::EM_Averaging, Config().m_unMeasureMode);
}

TEST_F(ConfigControllerTest, ContinuingWithAimingOffAtAPrismAsksWhetherToAim)
{
    struct CaseS
    {
        const char* pszName;
        const wchar_t* pszTarget;
        bool bFeature;
        const char* pszAnswer;
        bool bAsked;
        unsigned short unStored;
    };
    // The question comes only with a prism as target and an instrument that can aim. F1 then
    // stores aiming as 1 and F4 keeps 0; in the other two cases 0 is stored without a box.
    for (const CaseS& oCase : {CaseS{"aim", L"Vorta Round Prism", true, "F1", true, 1},
                               CaseS{"keep", L"Vorta Round Prism", true, "F4", true, 0},
                               CaseS{"reflectorless", L"Reflectorless", true, "F1", false, 0},
                               CaseS{"no aiming", L"Vorta Round Prism", false, "F1", false, 0}})
    {
        SCOPED_TRACE(oCase.pszName);
        TearDown();
        SetUp();
        CPI::SensorC::GetInstance()->SetFeature(false, CPI::SensorC::FEAT_TargetAiming, oCase.bFeature);
        std::vector<long> vlBoxes;
        // The answer refers to vlBoxes and oCase, which end with this pass of the loop, so it is
        // taken back further down before they do.
        GUI::AppManagerC::Instance().SetModalAnswer([&](const GUI::MessageDialogC& oBox) {
            vlBoxes.push_back(oBox.GetMessageNumber());
            EXPECT_EQ(3, oBox.GetMessageKind());
            return GUI::KeyC::Parse(oCase.pszAnswer);
        });
        {
            SOA::ConfigControllerC oController(&Model());
            Config().m_strTarget = StringC(oCase.pszTarget);
            Config().m_unTargetAiming = 0;
            SOA::ConfigDefaultDialogC& oPage = DefaultsPage(oController);
            oPage.OnDialogActivated();
            oPage.UpdateCtrls();
            // F1 asks the question and also stores the configuration: no StoreConfigData is called
            // here, yet the next controller finds the value.
            oController.OnF1Pressed();
        }
        GUI::AppManagerC::Instance().SetModalAnswer(nullptr);
        // The whole list is compared, so asking twice would fail too.
        EXPECT_EQ(oCase.bAsked ? std::vector<long>{5917} : std::vector<long>{}, vlBoxes);
        auto* poConfig = new SOA::ConfigModelC();
        auto* poModel = new SOA::SetsModelC(poConfig);
        poModel->AddRef();
        {
            SOA::ConfigControllerC oNext(poModel);
            EXPECT_EQ(oCase.unStored, poConfig->m_unTargetAiming);
        }
        poModel->Release();
        CPI::SensorC::GetInstance()->ResetFeatures();
    }
}

TEST_F(ConfigControllerTest, TheSilentSurveyModelKeepsItsConfigurationFromTheInstrument)
{
    auto* poModel = new SOA::SilentSurveyModelC();
    poModel->AddRef();
    // Cleared first, so that a current configuration found at the end could only come from the
    // SetConfig below.
    TPI::MeasConfigC::ClearCurrent();
    TPI::MeasConfigC oConfig;
    ASSERT_TRUE(oConfig.SetEDMMode(TPI::MeasDataC::EM_Averaging));
    // Asked to activate it and as the surveyor's choice: kept only.
    EXPECT_TRUE(poModel->SetConfig(oConfig, true, true));
    EXPECT_EQ(TPI::MeasDataC::EM_Averaging, poModel->GetConfig().GetEDMMode());
    // A newly made MeasConfigC stands for the current configuration; that it is not present shows
    // that nothing was activated.
    EXPECT_FALSE(TPI::MeasConfigC().IsPresent());
    poModel->Release();
}

TEST_F(ConfigControllerTest, WithoutAStoredSetTheDefaultsAndTheApplicationsLogFilesAreShown)
{
    SOA::ConfigControllerC oController(&Model());
    // Finding no stored set counts as loaded: the defaults take its place.
    EXPECT_TRUE(Config().IsLoaded());
    EXPECT_DOUBLE_EQ(GON_005, Config().m_dHzTolerance);
    EXPECT_DOUBLE_EQ(0.01, Config().m_dDistTolerance);
    EXPECT_EQ("Sets.txt", Config().GetLogFileName().ToUtf8());
    EXPECT_EQ("Sets.frt", Config().GetFormatFileName().ToUtf8());
    GUI::TabbedDialogC* poTabs = oController.GetTabbedDialog();
    // The page indexes are relied on by TolerancePage and DefaultsPage, which take pages 1 and 2.
    ASSERT_EQ(4, poTabs->GetPageCount());
    EXPECT_EQ("Parameters", poTabs->GetPageTitle(0).ToUtf8());
    EXPECT_EQ("Tolerances", poTabs->GetPageTitle(1).ToUtf8());
    EXPECT_EQ("Defaults", poTabs->GetPageTitle(2).ToUtf8());
    EXPECT_NE(nullptr, dynamic_cast<ABL::AppConfigLogPageC*>(poTabs->GetPage(3)));
    EXPECT_TRUE(UTL::GetAssertionReports().empty());
}

TEST_F(ConfigControllerTest, ASetOfAnOlderVersionIsReadThroughTheController)
{
    {
        // Version 2, as an earlier release wrote it: the first twelve values.
        ConfigSetArchiveC oArchive(Config().GetApplType(), 1, ConfigSetArchiveC::MODE_Write);
        oArchive.SetVersionNumber(2);
        // The set has no names for its values, so their order is the format. The third to sixth
        // are 2.0, 2e-5, 3e-5 and 0.02, with the two angle tolerances in the middle. The chain
        // stops at the first write that fails.
        ASSERT_TRUE(oArchive.WriteString(StringC(L"")) && oArchive.WriteShort(1) && oArchive.WriteDouble(2.0) &&
                    oArchive.WriteDouble(2e-5) && oArchive.WriteDouble(3e-5) && oArchive.WriteDouble(0.02) &&
                    oArchive.WriteUChar(0) && oArchive.WriteString(StringC(L"old.txt")) &&
                    oArchive.WriteString(StringC(L"old.frt")) && oArchive.WriteShort(1) && oArchive.WriteShort(2) &&
                    oArchive.WriteUChar(0));
        // Stored before the block ends, so the archive is gone when the controller opens the same
        // set.
        ASSERT_TRUE(oArchive.Store());
    }
    SOA::ConfigControllerC oController(&Model());
    EXPECT_DOUBLE_EQ(2e-5, Config().m_dHzTolerance);
    EXPECT_DOUBLE_EQ(3e-5, Config().m_dVTolerance);
    EXPECT_EQ(SOA::MM_A1B1A2B2, Config().m_eMeasMethod);
    EXPECT_EQ("old.txt", Config().GetLogFileName().ToUtf8());
}

TEST_F(ConfigControllerTest, ToleranceTakenFromThePageIsThereForTheNextConfiguration)
{
    {
        SOA::ConfigControllerC oController(&Model());
        SOA::ConfigToleranceDialogC& oPage = TolerancePage(oController);
        oPage.OnDialogActivated();
        ASSERT_TRUE(Value(oPage, SOA::ConfigToleranceDialogC::CTRL_HzTolerance)->SetValue(1e-4));
        // Unticked, the lines go, and their values are stored all the same.
        UseTolerance(oPage)->SetChecked(false);
        // The event is raised by hand, so that the page learns of a change made in code.
        UseTolerance(oPage)->GetSubject().Notify(GUI::BaseCtrlC::EVT_Toggled, SOA::ConfigToleranceDialogC::CTRL_UseTolerance);
        EXPECT_FALSE(oPage.GetCtrl(SOA::ConfigToleranceDialogC::CTRL_VTolerance)->IsVisible());
        // The lines are hidden by now, and StoreCtrls must still take their values: the 1e-4 is
        // looked for in the next configuration.
        oPage.StoreCtrls();
        ASSERT_TRUE(oController.StoreConfigData());
    }
    // The next run: a sets model with a configuration of its own.
    auto* poConfig = new SOA::ConfigModelC();
    auto* poModel = new SOA::SetsModelC(poConfig);
    poModel->AddRef();
    {
        SOA::ConfigControllerC oNext(poModel);
        EXPECT_DOUBLE_EQ(1e-4, poConfig->m_dHzTolerance);
        EXPECT_FALSE(poConfig->m_bUseTolerance);
    }
    poModel->Release();
}

TEST_F(ConfigControllerTest, TheTolerancesAreFixedOnceASetIsMeasuredOrWhileTheGroupCannotChange)
{
    struct CaseS
    {
        unsigned short unSets;
        bool bListChanged;
        GUI::BaseCtrlC::CtrlStateE eState;
    };
    // The lines can be edited only if both conditions hold, no set measured and the group open to
    // change. The second and third case each break one of them.
    for (const CaseS& oCase : {CaseS{0, true, GUI::BaseCtrlC::CS_ReadWrite}, CaseS{0, false, GUI::BaseCtrlC::CS_Disabled},
                               CaseS{1, true, GUI::BaseCtrlC::CS_Disabled}})
    {
        SCOPED_TRACE(oCase.unSets);
        TearDown();
        SetUp();
        if (oCase.unSets > 0)
        {
            // Two targets at 0.3 and 0.6 rad. The set number is ignored, so every set sees the
            // same directions.
            SetsSupport::MeasureSets(Model(), Config(), SOA::MM_A1A2B2B1, 2, oCase.unSets,
                                     [](unsigned short t, unsigned short) { return SetsSupport::SightS{0.3 * t, 1.5}; });
        }
        // Set after the measuring and before the page is activated, which is when the states of
        // the controls are decided.
        Model().SetDisplayMask(oCase.bListChanged);
        SOA::ConfigControllerC oController(&Model());
        SOA::ConfigToleranceDialogC& oPage = TolerancePage(oController);
        oPage.OnDialogActivated();
        // The tick box is held to the same state as the value lines, not just the lines
        // themselves.
        for (long lId : {1L, 2L, 3L, 4L})
        {
            EXPECT_EQ(oCase.eState, oPage.GetCtrl(lId)->GetCtrlState()) << lId;
        }
        oPage.OnDialogDeactivated();
    }
}

TEST_F(ConfigControllerTest, NoMessageStoppingTheMeasuringLeavesNoTimeOutAndSetsFixTheParameters)
{
    // Given before the controller is made, so that the pages are built for an application that can
    // monitor.
    Model().SetMonitoringAvailable(true);
    SOA::ConfigControllerC oController(&Model());
    Config().m_eStopFor = SOA::SF_Never;
    // A time-out that contradicts SF_Never on purpose: the page has to hide the line and show no
    // time-out instead of the 10 seconds.
    Config().m_eTimeOut = SOA::TO_10sec;
    auto& oPage = *dynamic_cast<SOA::ConfigParameterDialogC*>(oController.GetTabbedDialog()->GetPage(0));
    oPage.OnDialogActivated();
    auto* poTimeOut = dynamic_cast<GUI::ComboLineCtrlC*>(oPage.GetCtrl(SOA::ConfigParameterDialogC::CTRL_TimeOut));
    EXPECT_FALSE(poTimeOut->IsVisible());
    EXPECT_EQ(SOA::TO_NoTimeOut, poTimeOut->GetComboBoxInputCtrl()->GetSelectedId());
    auto* poStopFor = dynamic_cast<GUI::ComboLineCtrlC*>(oPage.GetCtrl(SOA::ConfigParameterDialogC::CTRL_StopFor));
    ASSERT_TRUE(poStopFor->GetComboBoxInputCtrl()->SetSelectedId(SOA::SF_TolExceedOnly));
    // The selection is set in the input directly, so the change is reported by hand for the page
    // to react to it.
    poStopFor->GetSubject().Notify(GUI::BaseCtrlC::EVT_ChoiceChanged, SOA::ConfigParameterDialogC::CTRL_StopFor);
    EXPECT_TRUE(poTimeOut->IsVisible());
    EXPECT_EQ(GUI::BaseCtrlC::CS_ReadWrite, poTimeOut->GetCtrlState());
    oPage.StoreCtrls();
    EXPECT_EQ(SOA::SF_TolExceedOnly, Config().m_eStopFor);
    // The line is back, but the 10 seconds are not: once dropped, a time-out has to be chosen
    // anew.
    EXPECT_EQ(SOA::TO_NoTimeOut, Config().m_eTimeOut);
    EXPECT_TRUE(Config().IsModified());

    // Once a set is measured the remeasure policy and the order stay as they were.
    SetsSupport::MeasureSets(Model(), Config(), SOA::MM_A1A2B2B1, 2, 1,
                             [](unsigned short t, unsigned short) { return SetsSupport::SightS{0.3 * t, 1.5}; });
    // The set was measured while the page was already up, so it is activated again to bring its
    // controls up to date.
    oPage.OnDialogActivated();
    EXPECT_EQ(GUI::BaseCtrlC::CS_Disabled, oPage.GetCtrl(SOA::ConfigParameterDialogC::CTRL_Remeasure)->GetCtrlState());
    EXPECT_EQ(GUI::BaseCtrlC::CS_Disabled, oPage.GetCtrl(SOA::ConfigParameterDialogC::CTRL_SortByAngle)->GetCtrlState());
}

TEST_F(ConfigControllerTest, TheTimerIsOfferedOnlyWhereTheApplicationAndTheInstrumentMonitor)
{
    struct CaseS
    {
        bool bAvailable;
        bool bFeature;
        bool bShown;
        GUI::BaseCtrlC::CtrlStateE eState;
        bool bTimerAfter;
    };
    // Without monitoring in the application there is no timer line, and the stored flag stays as
    // it is. With it the line is there, but an instrument without the feature greys it out and
    // clears the flag.
    for (const CaseS& oCase : {CaseS{false, true, false, GUI::BaseCtrlC::CS_Disabled, true},
                               CaseS{true, true, true, GUI::BaseCtrlC::CS_ReadWrite, true},
                               CaseS{true, false, true, GUI::BaseCtrlC::CS_Disabled, false}})
    {
        SCOPED_TRACE(std::to_string(oCase.bAvailable) + std::to_string(oCase.bFeature));
        TearDown();
        SetUp();
        Model().SetMonitoringAvailable(oCase.bAvailable);
        Model().SetTimerSettingEditable(true);
        Config().m_bTimerMonitor = true;
        // The first argument is true for this SFEAT_ feature and false for the FEAT_ ones used
        // above.
        CPI::SensorC::GetInstance()->SetFeature(true, CPI::SensorC::SFEAT_TimerMonitor, oCase.bFeature);
        // The page is made straight from the model, with no controller that would load a set over
        // the flag. It is made last because the line is already there or missing right after
        // construction.
        SOA::ConfigParameterDialogC oPage(&Model());
        GUI::BaseCtrlC* poTimer = oPage.GetCtrl(SOA::ConfigParameterDialogC::CTRL_TimerMonitor);
        ASSERT_EQ(oCase.bShown, poTimer != nullptr);
        if (poTimer != nullptr)
        {
            oPage.OnDialogActivated();
            EXPECT_EQ(oCase.eState, poTimer->GetCtrlState());
        }
        // Read without StoreCtrls: the flag is cleared in the configuration itself, before
        // anything on the page is stored.
        EXPECT_EQ(oCase.bTimerAfter, Config().m_bTimerMonitor);
        CPI::SensorC::GetInstance()->ResetFeatures();
    }
}
} // namespace
