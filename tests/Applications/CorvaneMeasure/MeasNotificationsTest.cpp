// What the measuring controller does when the station is set up, and what it hands the
// framework while it lives.
#include "MeasFixture.h"

#include "ABL/CommandFactoryContainerC.h"
#include "ABL/CommandFactoryI.h"
#include "ABL/DisplayMaskDialogC.h"
#include "ABL/SetupStateC.h"
#include "ABL/SystemInfoObjectC.h"

using namespace MeasTest;
using TPI::MeasDataC;

namespace
{
// A framework command that records the set-up state it ran with.
class SetupCommandC : public ABL::CommandFactoryI
{
public:
    // Registers itself with the framework's container for as long as it lives. The framework can
    // therefore find the command under lId only while an object of this class is in scope, and the
    // object must be made before the station is set up.
    explicit SetupCommandC(long lId) : ABL::CommandFactoryI(lId, 65535, 0, 0, 1)
    {
        ABL::CommandFactoryContainerC::Instance()->Register(lId, this);
    }
    ~SetupCommandC() override { ABL::CommandFactoryContainerC::Instance()->Unregister(GetCommandId()); }
    void Execute() override
    {
        // Reads the current set-up state at the moment of the run. The copy stays with the
        // command, so a test can look at it after the run, apart from whatever is written later.
        ++nRuns;
        oState.Read();
    }
    int nRuns = 0;
    ABL::SetupStateC oState;
};

class MeasNotificationsTest : public MeasFixture
{
protected:
    void SetUp() override
    {
        // The set-up state is shared through static calls, so it is reset before and after each
        // test. Tracking is set up here because it measures continuously; a test that wants a
        // single distance activates another mode itself, as the mask test does.
        MeasFixture::SetUp();
        ABL::SetupStateC::ResetCurrent();
        TPI::MeasConfigC oConfig;
        oConfig.SetEDMMode(MeasDataC::EM_Tracking);
        oConfig.Activate();
    }
    void TearDown() override
    {
        ABL::SetupStateC::ResetCurrent();
        MeasFixture::TearDown();
    }
    // The test methods' models lack items that activating the controller reports; only
    // what comes after counts.
    void Start()
    {
        StartController();
        UTL::ClearAssertionReports();
    }
};

TEST_F(MeasNotificationsTest, ASetupMeasuresOrHandsTheStationToTheFrameworksNextStepByItsKind)
{
    // The expected outcome per kind: 1 and 6 start nothing, 2 and 3 measure even when the set-up
    // is incomplete, and 4 and 5 measure only when it is complete. Incomplete, kind 4 runs command
    // 38 once and kind 5 runs command 39 once.
    const struct
    {
        short nKind;
        bool bComplete;  // the framework's answer whether the set-up is complete
        bool bMeasures;
        int nRuns38;
        int nRuns39;
    } aCases[] = {
        {1, true, false, 0, 0},  {2, false, true, 0, 0}, {3, false, true, 0, 0}, {4, true, true, 0, 0},
        {4, false, false, 1, 0}, {5, true, true, 0, 0},  {5, false, false, 0, 1}, {6, false, false, 0, 0},
    };
    Start();
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(testing::Message() << "kind " << oCase.nKind << (oCase.bComplete ? " complete" : ""));
        // Both commands are registered in every case, so a run of the wrong one shows up as a
        // count of 1 where 0 is expected. They unregister at the end of each pass.
        SetupCommandC o38(38);
        SetupCommandC o39(39);
        // The answer has to be written before Apply, because applying the station is what makes
        // the controller act on it.
        ABL::SetupStateC oState;
        oState.SetComplete(oCase.bComplete);
        oState.Write();
        TBL::StationSetupC::Apply(StringC(L"K") + StringC::Format(L"%d", oCase.nKind),
                                  SensorData::PositionC(0, 0, 100, 3, SensorData::PositionC::CK_Grid), 1.5F, 0.0,
                                  oCase.nKind);
        EXPECT_EQ(oCase.bMeasures, m_poController->GetState() == TBL::MeasurementC::MS_Running);
        EXPECT_EQ(oCase.nRuns38, o38.nRuns);
        EXPECT_EQ(oCase.nRuns39, o39.nRuns);
        // The station is named after its kind, for example K4, so the name found in the state
        // proves which station was handed over. Kind 4 must also leave the place for kind 5 empty.
        const StringC strStation = StringC::Format(L"K%d", oCase.nKind);
        if (o38.nRuns > 0)
        {
            EXPECT_EQ(strStation, o38.oState.GetKind4Station());
            EXPECT_TRUE(o38.oState.GetKind5Station().IsEmpty());
        }
        if (o39.nRuns > 0)
        {
            EXPECT_EQ(strStation, o39.oState.GetKind5Station());
        }
        // A measurement still running would spoil the next case: a complete kind 4 measures, and
        // the incomplete kind 4 after it expects that nothing runs.
        if (m_poController->GetState() != TBL::MeasurementC::MS_Idle)
        {
            m_poController->OnF1Pressed();
        }
        ABL::SetupStateC::ResetCurrent();
    }
    EXPECT_TRUE(UTL::GetAssertionReports().empty());
}

// No SetupCommandC is made here, so there is no command 38 to run. The station's name is still
// stored in the state, and the controller stays idle instead of measuring in place of the lacking
// step.
TEST_F(MeasNotificationsTest, AStationWhoseNextStepTheFrameworkLacksStartsNothing)
{
    StartController();
    TBL::StationSetupC::Apply(StringC(L"K4"), SensorData::PositionC(0, 0, 100, 3, SensorData::PositionC::CK_Grid), 1.5F,
                              0.0, 4);
    EXPECT_EQ(TBL::MeasurementC::MS_Idle, m_poController->GetState());
    ABL::SetupStateC oState;
    oState.Read();
    EXPECT_EQ(StringC(L"K4"), oState.GetKind4Station());
}

TEST_F(MeasNotificationsTest, TheFrameworkReportsFromTheControllersSurveyModelWhileTheControllerLives)
{
    EXPECT_EQ(nullptr, ABL::AppSystemInfoC::Instance()->GetReportedSurveyModel());
    StartController();
    EXPECT_EQ(m_poController->Survey(), ABL::AppSystemInfoC::Instance()->GetReportedSurveyModel());
    // The controller goes with its application, so m_poController must not be used from here on.
    // The framework must have let go of the survey model by then, or it would report from a
    // deleted one.
    GUI::AppManagerC::Instance().DeleteApplications();
    GUI::AppManagerC::Instance().DispatchEvents();
    EXPECT_EQ(nullptr, ABL::AppSystemInfoC::Instance()->GetReportedSurveyModel());
    // The framework serves no other request, and none without a survey model.
    EXPECT_EQ(nullptr, ABL::AppSystemInfoC::Instance()->CreateInfoObject(148, m_poSurveyModel));
    EXPECT_EQ(nullptr, ABL::AppSystemInfoC::Instance()->CreateInfoObject(147, nullptr));
}
TEST_F(MeasNotificationsTest, SwitchingTheLineExtensionReachesEveryLineOfTheTaskAndRecomputes)
{
    auto* poMethod = UseMethod(1);
    StartController();
    // The closing 0 shows that the extension is also taken back after it was switched on, on each
    // of the three lines.
    for (const long lParameter : {0L, 1L, 0L})
    {
        SCOPED_TRACE(lParameter);
        // Taken anew before each notification, so the check below asks for exactly one
        // recomputation per switch.
        const int nChainageCalls = poMethod->m_nChainageCalls;
        RoadConfig()->GetSubject()->Notify(5007, lParameter);
        for (size_t n = 0; n < m_spLayer->GetStringlineCount(); ++n)
        {
            EXPECT_EQ(lParameter == 1, m_spLayer->GetStringline(n)->AreExtensionsUsed()) << n;
        }
        EXPECT_EQ(nChainageCalls + 1, poMethod->m_nChainageCalls);
    }
}

class DisplayMaskPageTest : public MeasNotificationsTest
{
protected:
    // The page depends on both values, the switch and the mask's name, so they are set together.
    void Configure(bool bShow, const wchar_t* pszMask)
    {
        RoadConfig()->SetItemVal(CV::RoadConfigModelC::MI_bShowDisplayMask, bShow);
        RoadConfig()->SetConfigSetName(StringC(pszMask));
    }
    // Puts the settings back to no mask while the base fixture still stands.
    void TearDown() override
    {
        Configure(false, L"");
        MeasNotificationsTest::TearDown();
    }
    std::vector<std::pair<long, std::string>> Tabs() const
    {
        std::vector<std::pair<long, std::string>> vecTabs;
        for (short n = 0; n < Tabbed()->GetPageCount(); ++n)
        {
            vecTabs.emplace_back(Tabbed()->GetPage(n)->GetDialogNumber(), Tabbed()->GetPageTitle(n).ToUtf8());
        }
        return vecTabs;
    }
    // The five pages 19 to 23 are there in any case; the mask, page 24, may only follow them, so
    // it takes tab index 5 and moves no other page.
    static std::vector<long> PageIds(bool bMask)
    {
        std::vector<long> vlIds{19, 20, 21, 22, 23};
        if (bMask)
        {
            vlIds.push_back(24);
        }
        return vlIds;
    }
    std::vector<long> TabIds() const
    {
        std::vector<long> vlIds;
        for (const auto& oTab : Tabs())
        {
            vlIds.push_back(oTab.first);
        }
        return vlIds;
    }
};

TEST_F(DisplayMaskPageTest, TheConfiguredMaskIsTheLastPageWhenTheFrameworkOffersIt)
{
    // One case has a page, and each of the others lacks one condition: the switch is off, the name
    // is empty, or the framework has no mask of that name.
    const struct
    {
        bool bShow;
        const wchar_t* pszMask;
        bool bPage;
    } aCases[] = {{true, L"Mask 2", true}, {false, L"Mask 2", false}, {true, L"", false}, {true, L"Mask 9", false}};
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(testing::Message() << oCase.bShow << " " << StringC(oCase.pszMask).ToUtf8());
        Configure(oCase.bShow, oCase.pszMask);
        Start();
        EXPECT_EQ(PageIds(oCase.bPage), TabIds());
        if (oCase.bPage)
        {
            EXPECT_EQ("Mask 2", Tabs().back().second);
            // The test controller's CreatePageDialog returns plain pages here, so a
            // DisplayMaskDialogC shows that the controller makes the mask page by another way.
            // Mask 2 has index 1.
            const auto* poMask = dynamic_cast<ABL::DisplayMaskDialogC*>(Tabbed()->GetPage(5));
            ASSERT_NE(nullptr, poMask);
            EXPECT_EQ(1, poMask->GetMaskIndex());
        }
        GUI::AppManagerC::Instance().DeleteApplications();
        GUI::AppManagerC::Instance().DispatchEvents();
    }
    EXPECT_TRUE(UTL::GetAssertionReports().empty());
}

TEST_F(DisplayMaskPageTest, AChangedMaskSettingRebuildsThePageAndKeepsThePageShown)
{
    Configure(true, L"Mask 1");
    Start();
    ASSERT_TRUE(Tabbed()->SetActivePage(2));
    // Starting from Mask 1, the cases replace the mask, take its page away and bring it back.
    const struct
    {
        bool bShow;
        const wchar_t* pszMask;
        bool bPage;
        const char* pszTitle;
    } aCases[] = {{true, L"Mask 3", true, "Mask 3"}, {false, L"Mask 3", false, ""}, {true, L"Mask 1", true, "Mask 1"}};
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszTitle);
        Configure(oCase.bShow, oCase.pszMask);
        // Sent after both values are set, so the controller rebuilds from the complete setting.
        RoadConfig()->GetSubject()->Notify(5008, 0);
        EXPECT_EQ(PageIds(oCase.bPage), TabIds());
        if (oCase.bPage)
        {
            EXPECT_EQ(oCase.pszTitle, Tabs().back().second);
        }
        // The mask's page lies behind index 2, so neither removing nor adding it may shift the
        // page shown. Redrawing must also be released once the rebuild is done, or the dialog
        // would stay frozen.
        EXPECT_EQ(2, Tabbed()->GetActivePageIndex());
        EXPECT_FALSE(Tabbed()->IsRedrawSuspended());
    }
    // Shown, the page follows the measurements.
    ASSERT_TRUE(Tabbed()->SetActivePage(5));
    SetUpStation(0, 0, 100, 1.5F);
    // Instrument and prism both stand at 100 + 1.5 = 101.5 m, so the sight is level and the slope
    // distance equals the 10 m of easting. Due east is a quarter turn, 100 gon.
    TPI::SimulatedInstrumentC::Instance().SetPrism({10, 0, 100}, 1.5F);
    TPI::MeasConfigC oConfig;
    oConfig.SetEDMMode(MeasDataC::EM_Standard);
    oConfig.Activate();
    m_poController->OnF2Pressed();
    // The clock is virtual, so the measurement comes in only when the test moves the time on.
    Wait(1000);
    const auto* poMask = dynamic_cast<ABL::DisplayMaskDialogC*>(Tabbed()->GetPage(5));
    ASSERT_NE(nullptr, poMask);
    EXPECT_EQ("100.0000", poMask->GetCtrl(ABL::DisplayMaskDialogC::LINE_Hz)->GetShownText().ToUtf8());
    EXPECT_EQ("10.000", poMask->GetCtrl(ABL::DisplayMaskDialogC::LINE_SlopeDistance)->GetShownText().ToUtf8());
    EXPECT_EQ("1.500", poMask->GetCtrl(ABL::DisplayMaskDialogC::LINE_ReflectorHeight)->GetShownText().ToUtf8());
    EXPECT_TRUE(UTL::GetAssertionReports().empty());
}
} // namespace
