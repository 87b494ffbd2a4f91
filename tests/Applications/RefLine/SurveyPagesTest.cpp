// The pages of measuring to the line: the info page built from the settings' sixteen lines
// (spacing only, the terrain's three lines in height mode 4, a chainage line kept hidden
// while the settings show distances) and the survey page's lines by the chainage setting and
// the height mode, rebuilt only on the changes that alter them.
#include "REF_ConfigModel.h"
#include "REF_InfoDialog.h"
#include "REF_RefLineModel.h"
#include "REF_SurveyController.h"
#include "REF_SurveyModel.h"
#include "REF_SurveyPageDialog.h"
#include "RefLineTestSupport.h"

#include "ABL/SurveyModelC.h"
#include "ABL/SystemStateC.h"
#include "GUI/AppManagerC.h"
#include "GUI/ClockC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/InfoMessage.h"
#include "UTL/Report.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
using REF::ConfigModelC;
using REF::RefLineModelC;
// The framework's point-id line heads the survey page.
constexpr long POINT_ID = 150;

// Joins the framework's survey model and the reference line's into one object, the survey the
// pages are built on. The line model passed in goes to the reference line's part, and the
// framework's part is default-constructed.
class SurveyModelC : public ABL::SurveyModelC, public REF::SurveyModelC
{
public:
    explicit SurveyModelC(RefLineModelC* poModel) : REF::SurveyModelC(poModel) {}
};

class PageC : public REF::SurveyPageDialogC
{
public:
    using REF::SurveyPageDialogC::SurveyPageDialogC;
    // No framework lines in these tests: the page's own lines follow the settings.
    unsigned short GetAddHeightLineId(unsigned short) const override { return 0; }
};

// Sets up a configuration, a line model on it and a survey on that model, without a job or a
// sensor. Tests change the configuration and then build a page, whose lines are read back as ids.
class SurveyPagesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_poConfig = new RefLineTest::BuildConfigModelC();
        m_poConfig->SetTask(ConfigModelC::TSK_MEAS_TO_LINE);
        m_poModel = new RefLineModelC(m_poConfig);
        m_poModel->AddRef();
        m_poSurvey = new SurveyModelC(m_poModel);
        m_poSurvey->AddRef();
        // Cleared last, so that the tests' checks for no reports do not see what the set-up itself
        // raised.
        UTL::ClearAssertionReports();
    }
    void TearDown() override
    {
        // The survey was built on the line model, so it is released first.
        m_poSurvey->Release();
        m_poModel->Release();
        UTL::ClearAssertionReports();
    }
    // The ids of the page's lines, empty lines as 0.
    static std::vector<long> Ids(const GUI::StandardDialogC& oPage)
    {
        std::vector<long> vecIds;
        for (size_t n = 0; n < oPage.GetCtrlCount(); ++n)
        {
            const long lId = oPage.GetCtrlAt(n)->GetId();
            // Lines without an item have a negative id. Turning it into 0 lets a page of spacing
            // compare equal to a vector of zeros.
            vecIds.push_back(lId < 0 ? 0 : lId);
        }
        return vecIds;
    }
    // The settings address an info line by the number of its description, not by its item id, so
    // the item is looked up here. An unknown item fails the test through the EXPECT and gives 0;
    // an ASSERT cannot be used in a function that returns a value.
    unsigned short Description(ConfigModelC::ItemTypeE eType, unsigned short usItemId) const
    {
        ConfigModelC::InfoPageLayout vecFound;
        EXPECT_TRUE(m_poConfig->AddInfoDescription(vecFound, eType, usItemId));
        return vecFound.empty() ? 0 : vecFound.front();
    }

    RefLineTest::BuildConfigModelC* m_poConfig = nullptr;
    RefLineModelC* m_poModel = nullptr;
    SurveyModelC* m_poSurvey = nullptr;
};

TEST_F(SurveyPagesTest, TheInfoPageFollowsTheSettingsLines)
{
    m_poConfig->SetInfoPageClear();
    {
        const REF::InfoDialogC oSpacing(m_poModel, m_poSurvey);
        // With the settings cleared the page still has all its sixteen lines, each of them
        // spacing.
        EXPECT_EQ(std::vector<long>(16, 0), Ids(oSpacing));
    }
    // A chainage line stays on the page, hidden while distances are shown.
    ASSERT_TRUE(m_poConfig->SetInfoPageLineDescription(0, Description(ConfigModelC::IT_USER_TYPE, RefLineModelC::MI_CHAINAGE)));
    for (const short sMode : {0, 1})
    {
        m_poConfig->SetChainageMode(sMode);
        const REF::InfoDialogC oPage(m_poModel, m_poSurvey);
        // The line keeps its place and id in both modes and just its visibility changes, so lines
        // below it do not move up when distances are shown.
        ASSERT_EQ(RefLineModelC::MI_CHAINAGE, oPage.GetCtrlAt(0)->GetId());
        EXPECT_EQ(sMode == 0, oPage.GetCtrlAt(0)->IsVisible());
    }
    // Height mode 4: the terrain's height, difference and layer after the sixteen lines.
    m_poConfig->SetHeightMode(4);
    const REF::InfoDialogC oDtm(m_poModel, m_poSurvey);
    const std::vector<long> vecIds = Ids(oDtm);
    // Sixteen lines from the settings and three for the terrain make 19. The three are appended,
    // so they are compared from the end.
    ASSERT_EQ(19u, vecIds.size());
    EXPECT_EQ((std::vector<long>{RefLineModelC::MI_DTM_HEIGHT, RefLineModelC::MI_DTM_HEIGHT_DIFF,
                                 RefLineModelC::MI_DTM_LAYER}),
              std::vector<long>(vecIds.end() - 3, vecIds.end()));
    EXPECT_TRUE(UTL::GetAssertionReports().empty());
}

TEST_F(SurveyPagesTest, TheReflectorHeightLineIsTheAntennaHeightWhileTheReceiverMeasures)
{
    constexpr long REFLECTOR_HEIGHT = 321;
    constexpr long ANTENNA_HEIGHT = 240;
    m_poConfig->SetInfoPageClear();
    ASSERT_TRUE(m_poConfig->SetInfoPageLineDescription(0, Description(ConfigModelC::IT_ABL_TYPE, REFLECTOR_HEIGHT)));
    ABL::SystemStateC* poState = ABL::SystemStateC::Instance();
    // The sensor is held in a shared instance that outlives the test, so its value is saved here
    // and put back after the loop. The checks in the loop are EXPECTs, so a failed one does not
    // skip that step.
    const ABL::SystemStateC::MeasSensorE eBefore = poState->GetMeasSensor();
    const struct
    {
        ABL::SystemStateC::MeasSensorE eSensor;
        long lLine;
    } aoCases[] = {{ABL::SystemStateC::SENSOR_TPS, REFLECTOR_HEIGHT},
                   {ABL::SystemStateC::SENSOR_GNSS, ANTENNA_HEIGHT},
                   {ABL::SystemStateC::SENSOR_None, REFLECTOR_HEIGHT}};
    for (const auto& oCase : aoCases)
    {
        poState->SetMeasSensor(oCase.eSensor);
        // The page is built anew for each sensor, after the sensor is set, because its lines are
        // chosen during construction.
        const REF::InfoDialogC oPage(m_poModel, m_poSurvey);
        EXPECT_EQ(oCase.lLine, oPage.GetCtrlAt(0)->GetId()) << oCase.eSensor;
        // The other height's id must be absent, which shows that the line was exchanged and not
        // added.
        EXPECT_EQ(nullptr, oPage.GetCtrl(oCase.lLine == ANTENNA_HEIGHT ? REFLECTOR_HEIGHT : ANTENNA_HEIGHT));
    }
    poState->SetMeasSensor(eBefore);
    EXPECT_TRUE(UTL::GetAssertionReports().empty());
}

TEST_F(SurveyPagesTest, TheInfoPageShowsTheModelsValues)
{
    m_poConfig->SetInfoPageClear();
    ASSERT_TRUE(m_poConfig->SetInfoPageLineDescription(0, Description(ConfigModelC::IT_USER_TYPE, RefLineModelC::MI_CHAINAGE)));
    m_poConfig->SetChainageMode(0);
    // The item has to be declared in the model before a value can be set on it.
    m_poModel->DeclareMissingItems({REF_LINE_ITEM(MI_CHAINAGE, VT_Real)});
    REF::InfoDialogC oPage(m_poModel, m_poSurvey);
    m_poModel->SetItemVal(RefLineModelC::MI_CHAINAGE, 1030.0);
    // A new value reaches the shown text through this call, so it is repeated after the item is
    // emptied.
    oPage.UpdateCtrls();
    EXPECT_EQ("1030.000", oPage.GetCtrlAt(0)->GetShownText().ToUtf8());
    m_poModel->SetItemEmpty(RefLineModelC::MI_CHAINAGE);
    oPage.UpdateCtrls();
    // An emptied item shows no text, neither 0.000 nor the last value.
    EXPECT_EQ("", oPage.GetCtrlAt(0)->GetShownText().ToUtf8());
}

TEST_F(SurveyPagesTest, TheSurveyPagesLinesFollowTheChainageSettingAndTheHeightMode)
{
    struct CaseS
    {
        short sChainageMode;
        long lHeightMode;
        std::vector<long> vecLines;
    };
    // Chainage mode 1 gives the distance along the line and mode 0 the chainage in the same place.
    // Height mode 2 adds one line at the end.
    const CaseS aoCases[] = {
        {1, 1, {POINT_ID, RefLineModelC::MI_DIST_ALONG_LINE, RefLineModelC::MI_LINE_OFFSET, RefLineModelC::MI_DELTA_HEIGHT}},
        {0, 1, {POINT_ID, RefLineModelC::MI_CHAINAGE, RefLineModelC::MI_LINE_OFFSET, RefLineModelC::MI_DELTA_HEIGHT}},
        // Height mode 2: the defined height to type in.
        {1, 2,
         {POINT_ID, RefLineModelC::MI_DIST_ALONG_LINE, RefLineModelC::MI_LINE_OFFSET, RefLineModelC::MI_DELTA_HEIGHT,
          RefLineModelC::MI_DEFINED_HEIGHT}},
    };
    for (const CaseS& oCase : aoCases)
    {
        m_poConfig->SetChainageMode(oCase.sChainageMode);
        m_poConfig->SetHeightMode(oCase.lHeightMode);
        PageC oPage(10010, nullptr, m_poSurvey);
        oPage.BuildPage();
        std::vector<long> vecIds = Ids(oPage);
        // Spacing is removed before comparing, so the cases fix the items and their order but not
        // the gaps between them.
        std::erase(vecIds, 0L);
        EXPECT_EQ(oCase.vecLines, vecIds);
    }
}

// In height mode 2 the height typed is the survey's defined height; a line emptied is none.
TEST_F(SurveyPagesTest, TheDefinedHeightTypedIsTheSurveysAndAnEmptyLineIsNone)
{
    m_poConfig->SetHeightMode(2);
    PageC oPage(10010, nullptr, m_poSurvey);
    oPage.BuildPage();
    // This line exists in height mode 2 and after BuildPage, so both steps have to come first.
    GUI::ComboLineCtrlC* poLine = oPage.GetDefinedHeightLine();
    ASSERT_NE(nullptr, poLine);
    ASSERT_TRUE(poLine->OnTextEntered(StringC(L"402.5")));
    EXPECT_TRUE(m_poSurvey->GetDefinedHeight().m_bValid);
    EXPECT_DOUBLE_EQ(402.5, m_poSurvey->GetDefinedHeight().m_dValue);
    ASSERT_TRUE(poLine->OnTextEntered(StringC()));
    // Emptying the line makes the height invalid instead of setting it to 0, which would be a real
    // height.
    EXPECT_FALSE(m_poSurvey->GetDefinedHeight().m_bValid);
}

TEST_F(SurveyPagesTest, OnlyTheChangesThatAlterTheLinesRebuildThePage)
{
    m_poConfig->SetChainageMode(1);
    PageC oPage(10010, nullptr, m_poSurvey);
    oPage.BuildPage();
    // The setting changes behind the page's back: until a change is reported that rebuilds it, the
    // page keeps the distance line built for mode 1.
    m_poConfig->SetChainageMode(0);
    // The check's change leaves the distance line.
    oPage.OnConfigChanged(5102, 0);
    EXPECT_NE(nullptr, oPage.GetCtrl(RefLineModelC::MI_DIST_ALONG_LINE));
    for (const long lChange : {5101L, 5103L, 5104L})
    {
        // The mode is flipped before each report so that a rebuild can be seen: the chainage line
        // comes with 5101, goes with 5103 and is back with 5104.
        m_poConfig->SetChainageMode(lChange == 5103 ? 1 : 0);
        oPage.OnConfigChanged(lChange, 0);
        EXPECT_EQ(lChange != 5103, oPage.GetCtrl(RefLineModelC::MI_CHAINAGE) != nullptr) << lChange;
    }
}

TEST_F(SurveyPagesTest, WithoutTerrainHeightsTheMessageComesAtOnceAndEveryTwentySeconds)
{
    const StringC strNoDtm(10005, 107);
    // With the virtual clock the test moves time itself, so the waits of up to 40 seconds take no
    // real time.
    GUI::ClockC::Instance().SetVirtual(true);
    PageC oPage(10010, nullptr, m_poSurvey);
    oPage.OnDialogActivated();
    // The message is cleared before the clock moves, so a match means it was raised within that
    // stretch and is not left over from an earlier one.
    auto fnShownAfter = [&strNoDtm](int64_t llMs) {
        GUI::ClearInfoMessage();
        GUI::AppManagerC::Instance().AdvanceClock(llMs);
        return GUI::GetInfoMessage() == strNoDtm;
    };
    oPage.OnDtmUnavailableChanged(true);
    EXPECT_TRUE(fnShownAfter(GUI::TimerC::TickLength));
    // 19 seconds after the first message there is none; one second later the twenty are full and
    // it comes again.
    EXPECT_FALSE(fnShownAfter(19000));
    EXPECT_TRUE(fnShownAfter(1000));
    EXPECT_TRUE(fnShownAfter(20000));
    // Heights again: no more message.
    oPage.OnDtmUnavailableChanged(false);
    EXPECT_FALSE(fnShownAfter(40000));
    // Leaving the page ends the message too.
    oPage.OnDtmUnavailableChanged(true);
    // The terrain is still unavailable here, so the silence that follows comes from leaving the
    // page alone. Forty seconds would hold two more messages.
    oPage.OnDialogDeactivated();
    EXPECT_FALSE(fnShownAfter(40000));
    GUI::ClearInfoMessage();
    // The clock is shared by the whole program, so it goes back to real time for the tests that
    // follow.
    GUI::ClockC::Instance().SetVirtual(false);
}
} // namespace
