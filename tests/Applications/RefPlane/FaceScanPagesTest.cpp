// The scan's progress page and its map page: counts, share and time left as the counters,
// pauses and the end arrive; the map's window of points and its fit command.
#include "ABLMap/DbPointLayerC.h"
#include "ABLMap/MapDialogC.h"
#include "FaceScanFixture.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "GUI/ComboLineStringInputC.h"
#include "GUI/DateTime.h"
#include "REP_TPS_FaceScanDialog.h"
#include "REP_TPS_FaceScanMapController.h"

namespace
{
using Page = REP::TPS::FaceScanDialogC;
// A minute as a part of a day, the unit of the dates and of the time left.
constexpr double MINUTE = 1.0 / 1440.0;

// Drives the page without running a scan: Done moves the clock and the configurator's counters,
// and the page is expected to follow them through the model.
class FaceScanPageTest : public FaceScanFixture
{
protected:
    void SetUp() override
    {
        FaceScanFixture::SetUp();
        // 2 m wide and 3 m high with a point each metre, edges included: 3 columns by 4 rows, the
        // 12 points the tests count down from.
        m_poConfigurator = &Area(REP::TSK_ScanPlane, -1.0, 3.0, 1.0, 0.0, 1.0);
        ASSERT_EQ(12, m_poConfigurator->GetEstimatedPointCount(nullptr));
        m_poPage = std::make_unique<Page>(m_poTps);
    }
    void TearDown() override
    {
        // The page was built on the model, so it goes before the base fixture lets go of that
        // model.
        m_poPage.reset();
        FaceScanFixture::TearDown();
    }
    GUI::ComboLineCtrlC* Line(long lId) const { return dynamic_cast<GUI::ComboLineCtrlC*>(m_poPage->GetCtrl(lId)); }
    StringC Text(long lId) const { return Line(lId)->GetShownText(); }
    // One more point done, a minute after the last.
    void Done(bool bRejected = false)
    {
        // The minute passes before the counter changes, so two calls in a row put exactly 60 s
        // between their points.
        Wait(60000);
        if (bRejected)
            m_poConfigurator->SetRejectedCount(m_poConfigurator->GetRejectedCount() + 1);
        else
            m_poConfigurator->SetScannedCount(m_poConfigurator->GetScannedCount() + 1);
    }

    REP::TPS::ScanConfiguratorC* m_poConfigurator = nullptr;
    std::unique_ptr<Page> m_poPage;
};

TEST(FaceScanTimeLeftTest, HoursRunOnPastADayWithMonthsOfThirtyDays)
{
    const struct
    {
        // In days: 1 day, 2 hours and 5 minutes show as 26:05:00, and a negative rest shows as
        // zero.
        double dLeft;
        const wchar_t* pszShown;
    } aCases[] = {{0.0, L"0:00:00"},
                  {90.0 / 86400.0, L"0:01:30"},
                  {1.0 + 2.0 / 24.0 + 5.0 * MINUTE, L"26:05:00"},
                  // 1 February: one month of 30 days, though January has 31.
                  {31.0, L"720:00:00"},
                  {-5.0 * MINUTE, L"0:00:00"}};
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(oCase.dLeft);
        EXPECT_EQ(StringC(oCase.pszShown), Page::FormatTimeLeft(oCase.dLeft));
    }
}

TEST_F(FaceScanPageTest, TheTimeLeftWaitsForTheFirstPointAndIsEstimatedFromTheSecond)
{
    m_poPage->UpdateCtrls();
    EXPECT_EQ(StringC(L"12"), Text(Page::ID_Remaining));
    // Nothing is timed before the first point; its arrival starts the timer.
    EXPECT_FALSE(m_poPage->IsTimerRunning());
    Done();
    EXPECT_TRUE(m_poPage->IsTimerRunning());
    Wait(1000);
    // One point gives no interval to reckon with, so the line stays empty although the timer runs.
    EXPECT_EQ(StringC(), Text(Page::ID_TimeLeft));
    // A rejected point is as much a step done as a scanned one: it counts for the estimate and
    // lowers the remaining points to 12 - 1 - 1 = 10.
    Done(true);
    // One step of eleven in 61 s: 671 s for the whole, 62 s of it gone.
    Wait(1000);
    EXPECT_EQ(StringC(L"0:10:09"), Text(Page::ID_TimeLeft));
    EXPECT_EQ(StringC(L"1"), Text(Page::ID_Scanned));
    EXPECT_EQ(StringC(L"1"), Text(Page::ID_Rejected));
    EXPECT_EQ(StringC(L"10"), Text(Page::ID_Remaining));
}

TEST_F(FaceScanPageTest, APauseOfTenMinutesDoesNotLengthenTheTimeLeft)
{
    Done();
    Done();
    Wait(1000);
    const StringC strBefore = Text(Page::ID_TimeLeft);
    // The page learns of pauses through the model's change event, not through a call of its own.
    m_poTps->GetChangeEvent().Notify(Page::ITEM_Paused);
    EXPECT_FALSE(m_poPage->IsTimerRunning());
    Wait(600000);
    m_poTps->GetChangeEvent().Notify(Page::ITEM_Resumed);
    Wait(1000);
    // Two points 60 s apart give 11 * 60 = 660 s for the whole. Before the pause 61 s were gone,
    // leaving 599 s; now 62 s are gone, leaving 598 s. The 600 s of the pause do not count.
    EXPECT_EQ(StringC(L"0:09:58"), Text(Page::ID_TimeLeft));
    EXPECT_EQ(StringC(L"0:09:59"), strBefore);
}

TEST_F(FaceScanPageTest, TheEndSwitchesItsLinesOffAndShowingThePageAgainOn)
{
    Done();
    m_poTps->GetChangeEvent().Notify(Page::ITEM_Completed);
    // One of 12 points is done, yet the end shows the share as 100.
    EXPECT_NE(std::wstring::npos, Text(Page::ID_Completed).Std().find(L"100.0"));
    for (const long lId : {Page::ID_Remaining, Page::ID_TimeLeft, Page::ID_PointId})
    {
        EXPECT_TRUE(Line(lId)->IsGreyedOut());
    }
    EXPECT_FALSE(Line(Page::ID_Scanned)->IsGreyedOut());
    EXPECT_FALSE(m_poPage->IsTimerRunning());
    // Updating the page switches the lines on again, so the stop below has something to switch
    // off.
    m_poPage->UpdateCtrls();
    EXPECT_FALSE(Line(Page::ID_TimeLeft)->IsGreyedOut());
    m_poTps->GetChangeEvent().Notify(Page::ITEM_Stopped);
    EXPECT_TRUE(Line(Page::ID_PointId)->IsGreyedOut());
}

TEST_F(FaceScanPageTest, ACappedCountShowsScannedAndRejectedOnly)
{
    // At 1 cm the same area would take about 201 by 301 points, beyond the limit of the estimate.
    m_poConfigurator->SetSpacing1(0.01);
    m_poConfigurator->SetSpacing2(0.01);
    bool bCapped = false;
    m_poConfigurator->GetEstimatedPointCount(&bCapped);
    ASSERT_TRUE(bCapped);
    Done();
    Done();
    EXPECT_EQ(StringC(L"2"), Text(Page::ID_Scanned));
    // A capped count is no real total, so what depends on it, the remaining points, the share and
    // the time left, is not shown and no timer is started.
    EXPECT_EQ(StringC(), Text(Page::ID_Remaining));
    EXPECT_EQ(StringC(), Text(Page::ID_Completed));
    EXPECT_FALSE(m_poPage->IsTimerRunning());
}

TEST_F(FaceScanPageTest, ThePointIdLineFollowsTheSurveyModel)
{
    m_poTps->SetPointId(StringC(L"Scan0042"));
    // The page existed before the id was set and UpdateCtrls is not called, so the line has to
    // follow the model by itself.
    EXPECT_EQ(StringC(L"Scan0042"), Text(Page::ID_PointId));
}

// The map with its layer of this scan's points in sight.
class ScanMapC : public REP::TPS::FaceScanMapControllerC
{
public:
    using REP::TPS::FaceScanMapControllerC::FaceScanMapControllerC;
    // The layer is out of a test's reach in the base class; the filter is only lent and is not to
    // be used after the map is gone.
    const ABL::DbFeatureFilterC* GetPointFilter() const { return m_poSurveyPtLayer->GetFilter(); }
};

TEST_F(FaceScanPageTest, EachActivationMovesTheWindowOfThePointsShown)
{
    ScanMapC oMap(m_poTps);
    oMap.PrepareActivation();
    // Prepared once but activated twice, a minute apart: the second round fails if the window is
    // set only the first time.
    for (int n = 0; n < 2; ++n)
    {
        Wait(60000);
        oMap.OnControllerActivated();
        ASSERT_TRUE(oMap.GetPointFilter()->HasTimeWindow());
        // The window is in days and runs from the moment of activation to 365 days later; 1e-9 of
        // a day is about 0.1 ms.
        EXPECT_NEAR(GUI::CurrentDate(), oMap.GetPointFilter()->GetWindowStart(), 1e-9);
        EXPECT_NEAR(GUI::CurrentDate() + 365.0, oMap.GetPointFilter()->GetWindowEnd(), 1e-9);
        // A point of a minute before is not this scan's.
        EXPECT_FALSE(oMap.GetPointFilter()->PassesTime((GUI::CurrentDate() - MINUTE) * 86400.0));
        // PassesTime takes seconds while the window is in days, hence the factor of 86400. One
        // second after the start lies inside.
        EXPECT_TRUE(oMap.GetPointFilter()->PassesTime(GUI::CurrentDate() * 86400.0 + 1.0));
        oMap.OnControllerDeactivated(0);
    }
}

TEST_F(FaceScanPageTest, TheMapShowsThePointsFromItsActivationAndFitsOnlyAPlaneScan)
{
    for (const long lTask : {REP::TSK_ScanPlane, REP::TSK_ScanSurface})
    {
        SCOPED_TRACE(lTask);
        // The task is set before the map is built, and each task gets a map of its own.
        m_poTps->SetTask(lTask);
        REP::TPS::FaceScanMapControllerC oMap(m_poTps);
        oMap.PrepareActivation();
        Wait(60000);
        oMap.OnControllerActivated();
        const GUI::MapCommandTableC* poTable = oMap.GetMapDialog()->GetCommandTable();
        // The command to fit the results is bound for a plane scan and must be absent for a
        // surface scan.
        EXPECT_EQ(lTask == REP::TSK_ScanPlane, poTable->IsBound(REP::RepMapControllerC::KEY_GROUP,
                                                                REP::RepMapControllerC::KEY_FitResults));
        oMap.OnControllerDeactivated(0);
    }
}
} // namespace
