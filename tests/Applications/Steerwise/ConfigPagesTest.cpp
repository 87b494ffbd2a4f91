// The tabbed configuration of machine guidance on the idle tracking screen: its closing
// after 15 s untouched, the pages' lines and what they store, the key options acting at
// once, the extended page's archive and the instrument page's tie point.
#include "ABL/CommandFactoryContainerC.h"
#include "ABL/DataManagementPointCtrlC.h"
#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "GUI/KeyC.h"
#include "GUI/TabbedDialogC.h"
#include "STW_ConfigController.h"
#include "STW_SteerwisePageController.h"
#include "STW_SteerwisePageDialog.h"
#include "STW_TabbedConfigDialog.h"
#include "GUI/CoordinateOrderC.h"
#include "STW_TiepointCheckResultDialog.h"
#include "SteerwiseFixture.h"

#include <memory>

namespace
{
using GUI::KeyC;
using namespace SteerwiseTest;

class ConfigPagesTest : public SteerwiseFixture
{
protected:
    void SetUp() override
    {
        SteerwiseFixture::SetUp();
        StorePoint(L"1", 1030.0, 2010.0, 100.0);
        StorePoint(L"2", 1060.0, 2010.0, 100.0);
        m_unAnswer = GUI::FKEY_F6;
    }
    static bool Press(const KeyC& oKey)
    {
        const bool bTaken = GUI::AppManagerC::Instance().PressKey(oKey);
        GUI::AppManagerC::Instance().DispatchEvents();
        return bTaken;
    }
    static bool PressF(unsigned short unIndex) { return Press(KeyC::Function(unIndex)); }
    STW::ConfigControllerC* Configuration() const
    {
        return dynamic_cast<STW::ConfigControllerC*>(Controller().GetController(STW::MainTrackControllerC::CTL_Config));
    }
    STW::TabbedConfigDialogC* Tabs() const
    {
        return Configuration() == nullptr ? nullptr : dynamic_cast<STW::TabbedConfigDialogC*>(Configuration()->GetTabbedDialog());
    }
    void OpenConfiguration()
    {
        ASSERT_TRUE(PressF(GUI::FKEY_F3));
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
        const GUI::ControllerC* poController = &Controller();
        while (poController->GetActiveController() != nullptr && poController->GetActiveController()->IsActive())
        {
            poController = poController->GetActiveController();
        }
        return poController->IsPage() ? Configuration()->GetTabbedDialog() : poController->GetActiveDialog();
    }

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
    EXPECT_TRUE(PressF(GUI::FKEY_F1));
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
    EXPECT_FALSE(poPage->HasFunctionKey(GUI::FKEY_F2));
    Config().SetModified(false);
    ASSERT_NE(Focus(STW::SteerwisePageDialogC::ID_MConf), nullptr);
    EXPECT_TRUE(Press(KeyC::Select(1)));
    EXPECT_TRUE(poPage->HasFunctionKey(GUI::FKEY_F2));
    EXPECT_TRUE(Config().IsModified());
    EXPECT_EQ(0, Config().GetFncKeyMConf());
    Wait(10000);
    m_unAnswer = GUI::FKEY_F1;
    EXPECT_TRUE(PressF(GUI::FKEY_F2));
    EXPECT_EQ(m_vlBoxes, std::vector<long>{6504});
    EXPECT_TRUE(Tabs()->IsAutoCloseRunning());
    Wait(14000);
    EXPECT_TRUE(IsConfigurationShown());
    EXPECT_TRUE(Press(KeyC::Select(0)));
    EXPECT_FALSE(poPage->HasFunctionKey(GUI::FKEY_F2));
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
        EXPECT_TRUE(PressF(GUI::FKEY_SHIFT_F2));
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
        EXPECT_TRUE(PressF(GUI::FKEY_F1));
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
    EXPECT_TRUE(PressF(GUI::FKEY_F2));
    EXPECT_TRUE(PressF(GUI::FKEY_F3));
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

// A tie-point line that cannot be replaced (the page holds it no longer) stays the page's
// line and the new point selector goes; the next showing of the page tries again and puts
// a new selector in its place, which chooses the tie point as before.
TEST_F(ConfigPagesTest, AFailedReplacementOfTheTiepointLineIsTriedAgain)
{
    OpenConfiguration();
    EXPECT_TRUE(Press(KeyC::Plain(KeyC::KEY_Right)));
    auto* poPage = dynamic_cast<GUI::StandardDialogC*>(GUI::TabbedDialogC::GetShownDialog(Shown()));
    ASSERT_NE(poPage, nullptr);
    std::unique_ptr<GUI::BaseCtrlC> poOld(poPage->ReleaseCtrl(3));
    ASSERT_NE(poOld, nullptr);
    EXPECT_TRUE(Press(KeyC::Plain(KeyC::KEY_Left)));
    EXPECT_TRUE(Press(KeyC::Plain(KeyC::KEY_Right)));
    EXPECT_EQ(1u, OwnAssertions().size());
    EXPECT_EQ(nullptr, poPage->GetCtrl(3));
    const GUI::BaseCtrlC* poOldLine = poOld.get();
    ASSERT_TRUE(poPage->InsertBeforeCtrl(poOld.release(), 4));
    EXPECT_TRUE(Press(KeyC::Plain(KeyC::KEY_Left)));
    EXPECT_TRUE(Press(KeyC::Plain(KeyC::KEY_Right)));
    EXPECT_EQ(1u, OwnAssertions().size()) << "replaced this time";
    const GUI::BaseCtrlC* poNewLine = poPage->GetCtrl(3);
    EXPECT_NE(nullptr, dynamic_cast<const ABL::DataManagementPointCtrlC*>(poNewLine));
    EXPECT_NE(poOldLine, poNewLine);
    ASSERT_NE(Focus(3), nullptr);
    EXPECT_TRUE(Press(KeyC::Text(StringC(L"2"))));
    EXPECT_EQ(2u, Config().GetStationInfo().ulStatus);
}

// F4 while the check runs is ignored: one check, one result to the machine PC, shown once.
TEST_F(ConfigPagesTest, F4DuringARunningCheckIsIgnored)
{
    TPI::SimulatedInstrumentC::Instance().PlaceTarget({"TP1", {980.0, 2040.0, 100.12}, 0.0F});
    OpenConfiguration();
    EXPECT_TRUE(Press(KeyC::Plain(KeyC::KEY_Right)));
    Sent();
    EXPECT_TRUE(PressF(GUI::FKEY_F4));
    EXPECT_EQ(SteerwiseApplC::ST_TiepointCheck, m_poAppl->GetState());
    Wait(500);
    PressF(GUI::FKEY_F4);
    EXPECT_EQ(SteerwiseApplC::ST_TiepointCheck, m_poAppl->GetState());
    Wait(15000);
    EXPECT_EQ(Sent(), (std::vector<std::string>{"V_TiepointResults", "V_CompNotUpdated"}));
    EXPECT_EQ(Config().GetTiepointResult().lStatus, 1);
    EXPECT_NE(nullptr, dynamic_cast<STW::TiepointCheckResultDialogC*>(Configuration()->GetPageController(1)->GetActiveDialog()));
    EXPECT_TRUE(OwnAssertions().empty());
}

// A model loaded elsewhere is not loaded again by the configuration made over it.
TEST_F(ConfigPagesTest, ALoadedModelIsNotLoadedAgain)
{
    Config().SetPredictionPoints(33);
    const STW::ConfigControllerC oController(&Config());
    EXPECT_EQ(33, Config().GetPredictionPoints());
}

// F4 of the instrument page without a tie point says so (6505) and checks nothing.
TEST_F(ConfigPagesTest, TheCheckWantsATiepoint)
{
    Config().SetStationInfo({});
    OpenConfiguration();
    EXPECT_TRUE(Press(KeyC::Plain(KeyC::KEY_Right)));
    m_vlBoxes.clear();
    EXPECT_TRUE(PressF(GUI::FKEY_F4));
    EXPECT_EQ(m_vlBoxes, std::vector<long>{6505});
    EXPECT_EQ(SteerwiseApplC::ST_SubTask, m_poAppl->GetState());
    EXPECT_TRUE(Tabs()->IsAutoCloseRunning());
    Wait(5000);
    EXPECT_TRUE(Sent().empty());
    EXPECT_TRUE(OwnAssertions().empty());
}

// The result: text 40 within tolerance, 41 outside; the coordinate differences in the
// surveyor's order.
TEST_F(ConfigPagesTest, TheResultShowsTheVerdictInTheSurveyorsOrder)
{
    for (const bool bNorthFirst : {false, true})
    {
        SCOPED_TRACE(bNorthFirst);
        GUI::CoordinateOrderC::Instance()->SetNorthFirst(bNorthFirst);
        for (const int32_t lStatus : {1, 2})
        {
            Config().SetTiepointResult({lStatus, 0.0001, 0.004, -0.003, 0.002});
            STW::TiepointCheckResultDialogC oDialog(&Config());
            oDialog.OnDialogCreated();
            oDialog.UpdateCtrls();
            EXPECT_EQ(oDialog.GetCtrlAt(0)->GetShownText(), StringC(10140, lStatus == 1 ? 40 : 41));
            std::vector<long> vlIds;
            for (size_t n = 0; n < oDialog.GetCtrlCount(); ++n)
            {
                if (oDialog.GetCtrlAt(n)->GetId() > 0)
                {
                    vlIds.push_back(oDialog.GetCtrlAt(n)->GetId());
                }
            }
            EXPECT_EQ(vlIds, bNorthFirst ? (std::vector<long>{2, 4, 3, 5}) : (std::vector<long>{2, 3, 4, 5}));
            // F2 keeps the page's set-up key off the result and shows nothing; F4 closes it.
            GUI::FKeyDef oKey;
            ASSERT_TRUE(oDialog.GetFunctionKey(GUI::FKEY_F2, oKey));
            EXPECT_TRUE(oKey.strLable.IsEmpty());
            EXPECT_FALSE(oKey.bEnabled);
            ASSERT_TRUE(oDialog.GetFunctionKey(GUI::FKEY_F4, oKey));
            EXPECT_EQ(StringC(0, 5457), oKey.strLable);
            EXPECT_TRUE(oKey.bEnabled);
        }
    }
    GUI::CoordinateOrderC::Instance()->SetNorthFirst(false);
    EXPECT_TRUE(OwnAssertions().empty());
}
} // namespace
