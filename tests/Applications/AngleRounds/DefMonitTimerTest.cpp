// The series by a timer: the check of start, end and interval against now and the limit
// of sets, with the surveyor's answers, the page's date and time lines, and its F1.
#include "../../Platform/ABLTPS/TpsTestSupport.h"
#include "Common/ConfigSetArchiveC.h"
#include "Common/TextDatabaseC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "GUI/DateTime.h"
#include "SetsTestSupport.h"
#include "GUI/ApplicationC.h"
#include "ODM/DbPointS.h"
#include "SOA_DefMonitTimerControllerC.h"
#include "SOA_DefMonitTimerDialogC.h"
#include "SOA_PointListModel.h"

#include <optional>
#include <vector>

namespace
{
using SOA::DefMonitTimerDialogC;
// Checks how a timer definition of start, end and interval becomes a number of sets, or is refused
// with a focused line. The fixture puts a dialog page over one configuration, sets model and point
// list, and an installed modal answer notes each box and replies yes or no. Tests write times into
// the configuration, call UpdateCtrls to bring them into the lines, and then validate, type or
// store. The last test goes through the controller and its own page, where F1 either starts the
// survey or leaves the focus on a line. Times are counted in days, so an hour is 1/24.
constexpr double HOUR = 1.0 / 24.0;
constexpr double SECOND = 1.0 / 86400.0;

class DefMonitTimerTest : public TpsJobFixture
{
protected:
    // Also called by the tests for each row of their tables, so whatever a row can change has to
    // be built anew here. The order matters: the list is built on the model, the model on the
    // configuration and the page on the list.
    void SetUp() override
    {
        TpsJobFixture::SetUp();
        // The series store the configuration: into the test's own folder.
        ConfigSetArchiveC::SetSettingsFolder((m_oDir / "Settings").string());
        ASSERT_TRUE(TextDatabaseC::Instance().LoadFolder(FIELD_TEXT_DIR));
        UTL::ClearAssertionReports();
        m_vlBoxes.clear();
        m_poConfig = new SOA::ConfigModelC();
        m_poModel = new SOA::SetsModelC(m_poConfig);
        // The fixture holds a reference of its own on the model and on the list; TearDown gives
        // both back.
        m_poModel->AddRef();
        m_poGroup = new SOA::PointsListsModelC(m_poModel);
        m_poGroup->AddRef();
        // The answer reads m_bYes when a box opens, not now, so a test may choose yes (F6) or no
        // (F1) after SetUp has run.
        GUI::AppManagerC::Instance().SetModalAnswer([this](const GUI::MessageDialogC& oBox) {
            m_vlBoxes.push_back(oBox.GetMessageNumber());
            return GUI::KeyC::Parse(m_bYes ? "F6" : "F1");
        });
        m_poPage = std::make_unique<DefMonitTimerDialogC>(m_poGroup);
        m_poPage->OnDialogCreated();
        m_poConfig->m_bTimerMonitor = true;
    }
    void TearDown() override
    {
        // The page goes first because it was built on the list, and the list is released before
        // the model it was built on. The modal answer is taken away too, since it captures this
        // fixture.
        m_poPage.reset();
        GUI::AppManagerC::Instance().SetModalAnswer(nullptr);
        m_poGroup->Release();
        m_poModel->Release();
        TpsJobFixture::TearDown();
    }
    // Gives the number input of a page line. The line must be a combo line holding such an input,
    // as the date, time and interval lines are.
    GUI::ComboLineNumberInputC* Input(long lLine) const
    {
        return dynamic_cast<GUI::ComboLineNumberInputC*>(
            dynamic_cast<GUI::ComboLineCtrlC*>(m_poPage->GetCtrl(lLine))->GetInputCtrl());
    }

    SOA::ConfigModelC* m_poConfig = nullptr;
    SOA::SetsModelC* m_poModel = nullptr;
    SOA::PointsListsModelC* m_poGroup = nullptr;
    std::unique_ptr<DefMonitTimerDialogC> m_poPage;
    // Message numbers in the order the boxes were shown; an empty list means that nothing was
    // asked.
    std::vector<long> m_vlBoxes;
    bool m_bYes = true;
};

TEST_F(DefMonitTimerTest, TheDefinitionIsCheckedAgainstNowAndTheLimitOfSets)
{
    // One definition and its outcome. The number of sets is compared only when the result is
    // accepted, so refused rows carry a 0 there. The skipped intervals and the timer switch are
    // compared in each row.
    struct CaseS
    {
        const char* pszCase;
        double dStart, dEnd, dInterval; // from now, in days
        bool bTyped;
        bool bYes;
        int nResult;
        unsigned short unSets;
        std::vector<long> vlBoxes;
        long lFocus;
        unsigned short unSkipped;
        bool bTimerAfter;
    };
    const CaseS aCases[] = {
        {"hourly 10-15 at 9", HOUR, 6 * HOUR, HOUR, false, true, 0, 6, {}, 0, 0, true},
        {"hourly 10-15 at 12:30, yes", -2.5 * HOUR, 2.5 * HOUR, HOUR, false, true, 0, 3, {5927}, 0, 3, true},
        {"hourly 10-15 at 12:30, no", -2.5 * HOUR, 2.5 * HOUR, HOUR, false, false, 2, 0, {5927}, 1, 0, true},
        {"untouched start 90 s past", -90 * SECOND, HOUR, HOUR, false, true, 0, 2, {}, 0, 0, true},
        {"typed start 90 s past", -90 * SECOND, HOUR, HOUR, true, true, 0, 1, {5927}, 0, 1, true},
        {"end equal to start", HOUR, HOUR, HOUR, false, true, 0, 1, {}, 0, 0, true},
        {"200 sets", HOUR, HOUR + 199 * SECOND, SECOND, false, true, 0, 200, {}, 0, 0, true},
        {"201 sets, yes", HOUR, HOUR + 200 * SECOND, SECOND, false, true, 0, 200, {5929}, 0, 0, true},
        {"201 sets, no", HOUR, HOUR + 200 * SECOND, SECOND, false, false, 2, 0, {5929}, 1, 0, true},
        {"end before start, yes", 2 * HOUR, HOUR, HOUR, false, true, 0, 0, {5925}, 0, 0, false},
        {"end before start, no", 2 * HOUR, HOUR, HOUR, false, false, 2, 0, {5925}, 1, 0, true},
        {"end passed, yes", -2 * HOUR, -HOUR, HOUR, false, true, 0, 0, {5926}, 0, 0, false},
        // Kept: in the last partial interval every interval has passed, and no set is left.
        {"now in the last partial interval", -2.5 * HOUR, 0.25 * HOUR, HOUR, false, true, 0, 0, {5927}, 0, 3, true},
        // An archive older than the interval leaves none; less than a second is none either.
        {"no interval", HOUR, 2 * HOUR, 0.0, false, true, 2, 0, {}, 5, 0, true},
        {"half a second", HOUR, 2 * HOUR, 0.5 * SECOND, false, true, 2, 0, {}, 5, 0, true},
    };
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszCase);
        // Validating can switch the timer off and leaves a count of skipped intervals in the
        // model, so each row starts on a fresh fixture.
        TearDown();
        SetUp();
        // Read once, so that start and end are offset from the same moment and their distance is
        // exactly the one in the table.
        const double dNow = GUI::CurrentDate();
        m_poConfig->m_dTimerStart = dNow + oCase.dStart;
        m_poConfig->m_dTimerEnd = dNow + oCase.dEnd;
        m_poConfig->m_dTimerInterval = oCase.dInterval;
        // The lines take the new configuration before anything is typed; typing first would be
        // overwritten by it.
        m_poPage->UpdateCtrls();
        if (oCase.bTyped)
        {
            // Taking the text already shown keeps the time but makes it count as typed. That is
            // the whole difference between the two rows with a start 90 seconds past: untouched,
            // it gives 2 sets without a question; typed, the first set counts as passed, 5927 is
            // asked and 1 set is left.
            GUI::ComboLineNumberInputC* poStartTime = Input(DefMonitTimerDialogC::LN_StartTime);
            ASSERT_TRUE(poStartTime->TakeText(poStartTime->GetShownText()));
        }
        m_bYes = oCase.bYes;
        long lFocus = -1;
        unsigned short unSets = 0;
        EXPECT_EQ(oCase.nResult, m_poPage->ValidateTimer(lFocus, unSets));
        EXPECT_EQ(oCase.vlBoxes, m_vlBoxes);
        EXPECT_EQ(oCase.lFocus, lFocus);
        if (oCase.nResult == DefMonitTimerDialogC::VT_Accepted)
        {
            EXPECT_EQ(oCase.unSets, unSets);
        }
        EXPECT_EQ(oCase.unSkipped, m_poModel->GetTimerIntervalsSkipped());
        EXPECT_EQ(oCase.bTimerAfter, m_poConfig->m_bTimerMonitor);
        EXPECT_TRUE(UTL::GetAssertionReports().empty());
    }
}

TEST_F(DefMonitTimerTest, TheLinesShowAndTakeDatesAndTimesAndRefuseWhatIsNone)
{
    m_poConfig->m_dTimerStart = 20000.0 + 10.5 * HOUR; // 04.10.2024 10:30
    // The next day at 15:00. This value is not typed over below, so it also shows that storing
    // leaves an untouched end alone.
    m_poConfig->m_dTimerEnd = 20001.0 + 15.0 * HOUR;
    m_poConfig->m_dTimerInterval = 90 * SECOND;
    m_poPage->UpdateCtrls();
    EXPECT_EQ("04.10.2024", Input(DefMonitTimerDialogC::LN_StartDate)->GetShownText().ToUtf8());
    EXPECT_EQ("10:30:00", Input(DefMonitTimerDialogC::LN_StartTime)->GetShownText().ToUtf8());
    EXPECT_EQ("05.10.2024", Input(DefMonitTimerDialogC::LN_EndDate)->GetShownText().ToUtf8());
    EXPECT_EQ("00:01:30", Input(DefMonitTimerDialogC::LN_Interval)->GetShownText().ToUtf8());
    // A day and a month that do not exist, another notation, no date at all, and a real date that
    // lies before 1970, where the day count begins.
    for (const char* pszRefused : {"31.02.2025", "1.13.2025", "2025-01-01", "x", "1.1.1969"})
    {
        EXPECT_FALSE(Input(DefMonitTimerDialogC::LN_StartDate)->TakeText(StringC::FromUtf8(pszRefused))) << pszRefused;
    }
    // Minutes and hours out of range, hours without minutes, one part too many, and a negative
    // time. Seconds may be left out, as the accepted 7:05 below shows.
    for (const char* pszRefused : {"10:60", "25:00", "10", "1:2:3:4", "-1:00"})
    {
        EXPECT_FALSE(Input(DefMonitTimerDialogC::LN_StartTime)->TakeText(StringC::FromUtf8(pszRefused))) << pszRefused;
    }
    // The interval has a range of its own: zero is refused and so is 183 hours, while exactly 182
    // hours is taken further down.
    EXPECT_FALSE(Input(DefMonitTimerDialogC::LN_Interval)->TakeText(StringC(L"00:00:00"))) << "below a second";
    EXPECT_FALSE(Input(DefMonitTimerDialogC::LN_Interval)->TakeText(StringC(L"183:00"))) << "beyond 182 hours";
    EXPECT_EQ("04.10.2024", Input(DefMonitTimerDialogC::LN_StartDate)->GetShownText().ToUtf8()) << "kept";
    ASSERT_TRUE(Input(DefMonitTimerDialogC::LN_StartDate)->TakeText(StringC(L"29.02.2028")));
    ASSERT_TRUE(Input(DefMonitTimerDialogC::LN_StartTime)->TakeText(StringC(L"7:05")));
    ASSERT_TRUE(Input(DefMonitTimerDialogC::LN_Interval)->TakeText(StringC(L"182:00:00")));
    // Typing changes only the lines; the configuration is compared after this call, which joins
    // the date and the time of a pair into one value.
    m_poPage->StoreCtrls();
    // 29.02.2028 is day 21243 since 1970.
    EXPECT_NEAR(21243.0 + (7.0 + 5.0 / 60.0) * HOUR, m_poConfig->m_dTimerStart, 1e-9);
    EXPECT_NEAR(182.0 * HOUR, m_poConfig->m_dTimerInterval, 1e-12);
    EXPECT_NEAR(20001.0 + 15.0 * HOUR, m_poConfig->m_dTimerEnd, 1e-9);
}

TEST_F(DefMonitTimerTest, F1StartsTheSurveyForTheSetsTheTimerGivesOrOneSetWithoutIt)
{
    // The focus is looked at only in the row without a survey, the number of sets only in the rows
    // with one.
    struct CaseS
    {
        const char* pszCase;
        double dStart, dEnd;
        bool bYes;
        bool bSurvey;
        unsigned short unToMeasure;
        long lFocus;
    };
    // In the second row the yes switches the timer off, and the survey then runs for the single
    // set of a definition without a timer.
    const CaseS aCases[] = {
        {"hourly, ahead", HOUR, 6 * HOUR, true, true, 6, 0},
        {"end before start, yes", 2 * HOUR, HOUR, true, true, 1, 0},
        {"start passed, no", -2.5 * HOUR, 2.5 * HOUR, false, false, 0, DefMonitTimerDialogC::LN_StartDate},
    };
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszCase);
        TearDown();
        SetUp();
        for (const wchar_t* pszId : {L"T1", L"T2"})
        {
            // Each point is stored in the job first, because the list entry needs the reference to
            // it. The east value follows the list's size: 10 for T1, 20 for T2.
            ODM::DbPointS oJobPoint;
            oJobPoint.m_strId = StringC(pszId);
            oJobPoint.m_dEast = 10.0 * static_cast<double>(m_poGroup->GetPoints().size() + 1);
            oJobPoint.m_nDimension = 2;
            SOA::PointInfoC oPoint;
            oPoint.strPointId = oJobPoint.m_strId;
            oPoint.refPoint = m_oJob.StorePoint(oJobPoint);
            m_poGroup->GetPoints().push_back(oPoint);
        }
        auto* poTimer = new SOA::DefMonitTimerControllerC(m_poGroup);
        auto* poApplication = new GUI::ApplicationC();
        ASSERT_TRUE(poApplication->AddController(1, poTimer, true));
        GUI::AppManagerC::Instance().StartApplication(poApplication, 99090);
        GUI::AppManagerC::Instance().DispatchEvents();
        m_poConfig->m_bTimerMonitor = true;
        const double dNow = GUI::CurrentDate();
        m_poConfig->m_dTimerStart = dNow + oCase.dStart;
        m_poConfig->m_dTimerEnd = dNow + oCase.dEnd;
        m_poConfig->m_dTimerInterval = HOUR;
        // The controller has a page of its own, apart from the fixture's m_poPage, so this one
        // must be updated with the new times before F1.
        auto* poPage = dynamic_cast<DefMonitTimerDialogC*>(poTimer->GetDialog(SOA::DefMonitTimerControllerC::DLG_DefMonitTimer));
        ASSERT_NE(nullptr, poPage);
        poPage->UpdateCtrls();
        m_bYes = oCase.bYes;
        poTimer->OnF1Pressed();
        EXPECT_EQ(oCase.bSurvey, poTimer->GetController(SOA::DefMonitTimerControllerC::CTL_SetsSurvey) != nullptr);
        if (oCase.bSurvey)
        {
            EXPECT_EQ(oCase.unToMeasure, m_poModel->GetSetsToMeasure());
            EXPECT_EQ(2u, m_poModel->GetTargetCount());
        }
        else
        {
            EXPECT_EQ(oCase.lFocus, poPage->GetFocusCtrl()->GetId());
        }
        // The application ends before the next turn's TearDown releases the list that its
        // controller was built on.
        GUI::AppManagerC::Instance().DeleteApplications();
    }
}
} // namespace
