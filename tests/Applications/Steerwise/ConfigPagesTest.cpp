// The tabbed configuration of machine guidance on the idle tracking screen: its closing
// after 15 s untouched, the pages' lines and what they store, the key options acting at
// once, the extended page's archive and the instrument page's tie point.
#include "ABL/AppSystemInfoC.h"
#include "ABL/CommandFactoryContainerC.h"
#include "Common/ConfigSetArchiveC.h"
#include "GUI/AppManagerC.h"
#include "GUI/ClockC.h"
#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "GUI/KeyC.h"
#include "GUI/MessageDialogC.h"
#include "GUI/TabbedDialogC.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbPointS.h"
#include "ODM/DbStorageC.h"
#include "ODM/JobInfoC.h"
#include "STW_ConfigController.h"
#include "STW_ConfigModel.h"
#include "STW_MainTrackController.h"
#include "STW_SteerwiseAppl.h"
#include "STW_SteerwisePageController.h"
#include "STW_SteerwisePageDialog.h"
#include "STW_TabbedConfigDialog.h"
#include "TPI/InstrumentSetupC.h"
#include "TPI/SimulatedInstrumentC.h"
#include "UTL/Report.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace
{
using GUI::KeyC;
using STW::SteerwiseApplC;

constexpr unsigned short unKEY_No = 0;
constexpr unsigned short unKEY_Yes = 5;

class ConfigPagesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        char szTemplate[] = "/tmp/steerwise-config-XXXXXX";
        m_oRoot = mkdtemp(szTemplate);
        ASSERT_TRUE(ABL::AppSystemInfoC::Instance()->SetDataFolder(m_oRoot.string()));
        ConfigSetArchiveC::SetSettingsFolder((m_oRoot / "Settings").string());
        ODM::DbStorageC::SetDataRoot(m_oRoot.string());
        m_bWasVirtual = GUI::ClockC::Instance().IsVirtual();
        GUI::ClockC::Instance().SetVirtual(true);
        m_oConnection.Open(ODM::DEV_LocalMemory);
        m_oConnection.CreateJob(ODM::JobInfoC(StringC(L"SteerData"), ODM::DEV_LocalMemory));
        m_oData.Attach(&m_oConnection);
        m_oData.OpenJob(StringC(L"SteerData"));
        ABL::AppSystemInfoC::Instance()->SetJob(ABL::AppSystemInfoC::JM_DataJob, &m_oData, m_oData.GetJobInfo(),
                                                ODM::DEV_LocalMemory);
        for (const auto& [pszId, dEast] : {std::pair{L"1", 1030.0}, std::pair{L"2", 1060.0}})
        {
            ODM::DbPointS oPoint;
            oPoint.m_strId = StringC(pszId);
            oPoint.m_dEast = dEast;
            oPoint.m_dNorth = 2010.0;
            oPoint.m_dHeight = 100.0;
            m_oData.StorePoint(oPoint);
        }
        TPI::SimulatedInstrumentC::Instance().Reset();
        TPI::InstrumentSetupC::SetCurrent(SensorData::PositionC(1000.0, 2000.0, 100.0, 3, SensorData::PositionC::CK_Grid),
                                          1.6F, 0.0, StringC(L"S1"));
        GUI::AppManagerC::Instance().SetModalAnswer([this](const GUI::MessageDialogC& oBox) {
            m_vlBoxes.push_back(oBox.GetMessageNumber());
            return std::optional<KeyC>(KeyC::Function(m_unAnswer));
        });
        UTL::ClearAssertionReports();
        m_poAppl = new SteerwiseApplC();
        GUI::AppManagerC::Instance().StartApplication(m_poAppl, SteerwiseApplC::APP_ID);
        GUI::AppManagerC::Instance().DispatchEvents();
    }
    void TearDown() override
    {
        GUI::AppManagerC::Instance().DeleteApplications();
        GUI::AppManagerC::Instance().SetModalAnswer(nullptr);
        TPI::SimulatedInstrumentC::Instance().Reset();
        ABL::AppSystemInfoC::Instance()->ClearJob(ABL::AppSystemInfoC::JM_DataJob);
        m_oData.Close();
        m_oConnection.Close();
        GUI::ClockC::Instance().SetVirtual(m_bWasVirtual);
        std::filesystem::remove_all(m_oRoot);
    }
    static std::vector<std::string> OwnAssertions()
    {
        std::vector<std::string> v;
        for (const UTL::AssertionReportS& o : UTL::GetAssertionReports())
        {
            if (o.strFile.find("Steerwise") != std::string::npos)
            {
                v.push_back(o.strExpression + " " + o.strFile + ":" + std::to_string(o.nLine));
            }
        }
        return v;
    }
    static void Wait(int64_t llMs) { GUI::AppManagerC::Instance().AdvanceClock(llMs); }
    static bool Press(const KeyC& oKey)
    {
        const bool bTaken = GUI::AppManagerC::Instance().PressKey(oKey);
        GUI::AppManagerC::Instance().DispatchEvents();
        return bTaken;
    }
    static bool PressF(unsigned short unIndex) { return Press(KeyC::Function(unIndex)); }
    STW::MainTrackControllerC& Tracking() const { return *m_poAppl->GetMainTrackController(); }
    STW::ConfigModelC& Config() const { return *m_poAppl->GetConfigModel(); }
    STW::ConfigControllerC* Configuration() const
    {
        return dynamic_cast<STW::ConfigControllerC*>(Tracking().GetController(STW::MainTrackControllerC::CTL_Config));
    }
    STW::TabbedConfigDialogC* Tabs() const
    {
        return Configuration() == nullptr ? nullptr : dynamic_cast<STW::TabbedConfigDialogC*>(Configuration()->GetTabbedDialog());
    }
    void OpenConfiguration()
    {
        ASSERT_TRUE(PressF(STW::MainTrackControllerC::FKEY_F3));
        ASSERT_NE(Tabs(), nullptr);
        ASSERT_TRUE(Configuration()->IsActive());
    }
    bool IsConfigurationShown() const { return Configuration() != nullptr && Configuration()->IsActive(); }
    // The line of that id on the page shown, focused.
    GUI::ComboLineCtrlC* Focus(long lId) const
    {
        auto* poPage = dynamic_cast<GUI::StandardDialogC*>(GUI::TabbedDialogC::GetShownDialog(Shown()));
        if (poPage == nullptr || !poPage->SetFocus(lId))
        {
            return nullptr;
        }
        return dynamic_cast<GUI::ComboLineCtrlC*>(poPage->GetCtrl(lId));
    }
    // The dialog of the innermost controller shown.
    GUI::BaseDialogC* Shown() const
    {
        const GUI::ControllerC* poController = &Tracking();
        while (poController->GetActiveController() != nullptr && poController->GetActiveController()->IsActive())
        {
            poController = poController->GetActiveController();
        }
        return poController->IsPage() ? Configuration()->GetTabbedDialog() : poController->GetActiveDialog();
    }

    std::filesystem::path m_oRoot;
    ODM::DbConnectionC m_oConnection;
    ODM::DbDatabaseC m_oData;
    bool m_bWasVirtual = false;
    SteerwiseApplC* m_poAppl = nullptr;
    unsigned short m_unAnswer = unKEY_Yes;
    std::vector<long> m_vlBoxes;
};

// Untouched for 15 s the configuration closes itself and the application is ready again; a
// page change or a value typed starts the 15 s again, the framework's refresh does not.
TEST_F(ConfigPagesTest, TheConfigurationClosesItselfAfterFifteenSecondsUntouched)
{
    const struct
    {
        const char* pszCase;
        std::optional<KeyC> oKey;
        bool bRefresh;
        bool bOpenAt20;
    } aCases[] = {{"untouched", std::nullopt, false, false},
                  {"page changed", KeyC::Plain(KeyC::KEY_Right), false, true},
                  {"value typed", KeyC::Text(StringC(L"0.5")), false, true},
                  {"refreshed", std::nullopt, true, false}};
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszCase);
        OpenConfiguration();
        EXPECT_EQ(SteerwiseApplC::ST_SubTask, m_poAppl->GetState());
        Wait(10000);
        if (oCase.oKey)
        {
            Focus(STW::SteerwisePageDialogC::ID_StationTolerance);
            EXPECT_TRUE(Press(*oCase.oKey));
        }
        if (oCase.bRefresh)
        {
            Tabs()->UpdateCtrls();
        }
        Wait(5100);
        EXPECT_EQ(oCase.oKey.has_value(), IsConfigurationShown());
        Wait(5000);
        EXPECT_EQ(oCase.bOpenAt20, IsConfigurationShown());
        Wait(10000);
        EXPECT_FALSE(IsConfigurationShown());
        EXPECT_EQ(SteerwiseApplC::ST_Ready, m_poAppl->GetState());
    }
    EXPECT_TRUE(OwnAssertions().empty());
}

// The Steerwise page stores what differs, within the lines' ranges, and marks the model;
// start screen and automatic configuration have no line and stay.
TEST_F(ConfigPagesTest, TheSteerwisePageStoresWhatChanged)
{
    Config().SetStartScreen(3);
    Config().SetAutoConfig(1);
    OpenConfiguration();
    GUI::ComboLineCtrlC* poTolerance = Focus(STW::SteerwisePageDialogC::ID_StationTolerance);
    ASSERT_NE(poTolerance, nullptr);
    EXPECT_EQ(0.05, poTolerance->GetDistanceInputCtrl()->GetRangeMin());
    EXPECT_EQ(10.0, poTolerance->GetDistanceInputCtrl()->GetRangeMax());
    EXPECT_EQ(2, poTolerance->GetDistanceInputCtrl()->GetDecimals());
    EXPECT_FALSE(Press(KeyC::Text(StringC(L"20"))));
    EXPECT_TRUE(Press(KeyC::Text(StringC(L"0.5"))));
    ASSERT_NE(Focus(STW::SteerwisePageDialogC::ID_AutoTracking), nullptr);
    EXPECT_TRUE(Press(KeyC::Select(1)));
    EXPECT_TRUE(PressF(0));
    EXPECT_FALSE(IsConfigurationShown());
    EXPECT_EQ(0.5, Config().GetStationTolerance());
    EXPECT_EQ(1, Config().GetAutoTracking());
    EXPECT_EQ(3, Config().GetStartScreen());
    EXPECT_EQ(1, Config().GetAutoConfig());
    EXPECT_TRUE(OwnAssertions().empty());
}

// A changed key option shows or hides F2 of the page at once and marks the model, before
// anything is stored; asked whether to configure the machine, no starts the 15 s again.
TEST_F(ConfigPagesTest, AKeyOptionActsAtOnce)
{
    Config().SetFncKeyMConf(0);
    OpenConfiguration();
    auto* poPage = dynamic_cast<STW::SteerwisePageControllerC*>(Configuration()->GetPageController(0));
    ASSERT_NE(poPage, nullptr);
    EXPECT_FALSE(poPage->HasFunctionKey(STW::SteerwisePageControllerC::FKEY_F2));
    Config().SetModified(false);
    ASSERT_NE(Focus(STW::SteerwisePageDialogC::ID_MConf), nullptr);
    EXPECT_TRUE(Press(KeyC::Select(1)));
    EXPECT_TRUE(poPage->HasFunctionKey(STW::SteerwisePageControllerC::FKEY_F2));
    EXPECT_TRUE(Config().IsModified());
    EXPECT_EQ(0, Config().GetFncKeyMConf());
    Wait(10000);
    m_unAnswer = unKEY_No;
    EXPECT_TRUE(PressF(STW::SteerwisePageControllerC::FKEY_F2));
    EXPECT_EQ(m_vlBoxes, std::vector<long>{6504});
    EXPECT_TRUE(Tabs()->IsAutoCloseRunning());
    Wait(14000);
    EXPECT_TRUE(IsConfigurationShown());
    EXPECT_TRUE(Press(KeyC::Select(0)));
    EXPECT_FALSE(poPage->HasFunctionKey(STW::SteerwisePageControllerC::FKEY_F2));
    EXPECT_TRUE(OwnAssertions().empty());
}

// The extended page: whole seconds of search delay, prediction points 4 to 50; its F1 writes
// the archive only after a change somewhere in the configuration.
TEST_F(ConfigPagesTest, TheExtendedPageWritesItsArchiveOnlyAfterAChange)
{
    for (const bool bChange : {false, true})
    {
        SCOPED_TRACE(bChange);
        std::filesystem::remove_all(m_oRoot / "Settings");
        OpenConfiguration();
        EXPECT_TRUE(PressF(STW::SteerwisePageControllerC::FKEY_SHIFT_F2));
        // The timer waits while the extended page is shown.
        Wait(20000);
        ASSERT_NE(Focus(3), nullptr);
        EXPECT_FALSE(Press(KeyC::Text(StringC(L"11"))));
        if (bChange)
        {
            EXPECT_TRUE(Press(KeyC::Text(StringC(L"2.4"))));
            ASSERT_NE(Focus(6), nullptr);
            EXPECT_FALSE(Press(KeyC::Text(StringC(L"3"))));
            EXPECT_TRUE(Press(KeyC::Text(StringC(L"10"))));
        }
        Config().SetModified(false);
        EXPECT_TRUE(PressF(0));
        EXPECT_TRUE(IsConfigurationShown());
        EXPECT_FALSE(Config().IsModified());
        ConfigSetArchiveC oArchive(10140, 1);
        EXPECT_EQ(bChange, oArchive.IsOpen());
        EXPECT_EQ(bChange ? 2 : 0, Config().GetSearchDelay());
        EXPECT_EQ(bChange ? 10 : 20, Config().GetPredictionPoints());
        Press(KeyC::Plain(KeyC::KEY_Esc));
    }
    EXPECT_TRUE(OwnAssertions().empty());
}

// The instrument page: F2 and F3 ask for the platform's station set-up (203) and the
// instrument's settings (225); choosing another tie point stores it at once with status 2
// and heights 0, choosing the point it is changes nothing.
TEST_F(ConfigPagesTest, TheInstrumentPageChoosesTheTiepoint)
{
    OpenConfiguration();
    EXPECT_TRUE(Press(KeyC::Plain(KeyC::KEY_Right)));
    const size_t nBefore = ABL::CommandFactoryContainerC::Instance()->GetExecutedApplTypes().size();
    EXPECT_TRUE(PressF(1));
    EXPECT_TRUE(PressF(2));
    const std::vector<long>& vlTypes = ABL::CommandFactoryContainerC::Instance()->GetExecutedApplTypes();
    EXPECT_EQ(std::vector<long>(vlTypes.begin() + static_cast<long>(nBefore), vlTypes.end()), (std::vector<long>{203, 225}));
    STW::ConfigModelC::StationInfoS oInfo = Config().GetStationInfo();
    oInfo.ulStatus = 1;
    oInfo.dReflectorHeight = 1.5;
    Config().SetStationInfo(oInfo);
    ASSERT_NE(Focus(3), nullptr);
    EXPECT_TRUE(Press(KeyC::Text(StringC(L"2"))));
    const STW::ConfigModelC::StationInfoS oChosen = Config().GetStationInfo();
    EXPECT_EQ(2u, oChosen.ulStatus);
    EXPECT_EQ(0.0, oChosen.dReflectorHeight);
    EXPECT_FALSE(oChosen.oTiepoint.IsNull());
    oInfo = oChosen;
    oInfo.ulStatus = 1;
    Config().SetStationInfo(oInfo);
    EXPECT_TRUE(Press(KeyC::Text(StringC(L"2"))));
    EXPECT_EQ(1u, Config().GetStationInfo().ulStatus);
    EXPECT_TRUE(OwnAssertions().empty());
}

// A model loaded elsewhere is not loaded again by the configuration made over it.
TEST_F(ConfigPagesTest, ALoadedModelIsNotLoadedAgain)
{
    Config().SetPredictionPoints(33);
    const STW::ConfigControllerC oController(&Config());
    EXPECT_EQ(33, Config().GetPredictionPoints());
}
} // namespace
