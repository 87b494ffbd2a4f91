/*
 * Lets the surveyor define a timed series and checks whether it can be measured. Times are day
 * counts as doubles, the whole part being the date and the fraction the time of day; the page
 * splits them over two lines, and StoreCtrls joins them again in the configuration model.
 * ValidateTimer works on those stored values, so StoreCtrls has to run first. It compares in whole
 * seconds, asks about times that have passed, and derives the number of sets from start, end,
 * interval and the sets already there.
 */
#include "SOA_DefMonitTimerDialogC.h"

#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "GUI/DateTime.h"
#include "GUI/MessageDialogC.h"
#include "SOA_ConfigModel.h"
#include "SOA_Defs.h"
#include "SOA_MeasMethodLine.h"
#include "SOA_PointListModel.h"
#include "SOA_SetsModel.h"
#include "UTL/Report.h"

#include <cmath>
#include <tuple>

namespace SOA
{
namespace
{
constexpr unsigned long TXT_Title = 90;
constexpr long HELP_Timer = 422;
constexpr unsigned long TXT_StartDate = 91;
constexpr unsigned long TXT_StartTime = 92;
constexpr unsigned long TXT_EndDate = 93;
constexpr unsigned long TXT_EndTime = 94;
constexpr unsigned long TXT_Interval = 95;
constexpr unsigned long M_SOA_END_BEFORE_BEGIN_TOK = 104;
constexpr unsigned long M_SOA_END_ALREADY_PASSED_TOK = 105;
constexpr unsigned long M_SOA_START_ALREADY_PASSED_TOK = 106;
constexpr unsigned long M_SOA_MAX_SETS_NUMBER_TOK = 108;
constexpr long KIND_Question = 2;
constexpr long BUTTONS_YesNo = 12;
constexpr long ANSWER_Yes = 4;
constexpr unsigned short LINE_SPACE = 16;
// One second as a fraction of a day, the unit of the time lines.
constexpr double SECOND = 1.0 / 86400.0;
constexpr long long TWO_MINUTES_S = 120;
// 182 hours in days, about 7.58, so an interval may be longer than one day.
constexpr double MAX_INTERVAL = 182.0 / 24.0;
constexpr double MAX_DAY = 2932896.0; // 31.12.9999
// The last moment of a day, which a time of day stays below.
constexpr double END_OF_DAY = 1.0 - 1e-9;

// Rounds to the nearest second, so that a fraction such as 10 minutes, which a double cannot hold
// exactly, becomes 600 and not 599.
long long Seconds(double dDays) { return std::llround(dDays * 86400.0); }

// Gives null for a line whose input is no number input. The callers use the result unchecked, so
// pass only date and time lines here.
GUI::ComboLineNumberInputC* Input(const GUI::ComboLineCtrlC* poLine)
{
    return dynamic_cast<GUI::ComboLineNumberInputC*>(poLine->GetInputCtrl());
}
} // namespace

DefMonitTimerDialogC::DefMonitTimerDialogC(PointsListsModelC* poModel) : m_poModel(poModel) {}

SetsModelC* DefMonitTimerDialogC::GetSetsModel() const
{
    return m_poModel == nullptr ? nullptr : m_poModel->GetSetsModel();
}

GUI::ComboLineCtrlC* DefMonitTimerDialogC::AddTimeLine(long lId, short nType, unsigned long ulLabel)
{
    auto* poLine = new GUI::ComboLineCtrlC(nType, lId);
    poLine->SetLabel(APPL_TYPE, ulLabel);
    // A time of day must stay below 1.0, or it would spill into the next date when both lines are
    // added.
    UTL_VERIFY(Input(poLine)->SetRange(0.0, nType == GUI::ComboLineCtrlC::IC_Date ? MAX_DAY : END_OF_DAY));
    AddCtrl(poLine);
    return poLine;
}

void DefMonitTimerDialogC::OnDialogCreated()
{
    if (GetSetsModel() == nullptr || GetSetsModel()->GetConfigModel() == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    SetTitle(StringC(APPL_TYPE, TXT_Title));
    SetHelpId(HELP_Timer);
    m_poStartDateCtrl = AddTimeLine(LN_StartDate, GUI::ComboLineCtrlC::IC_Date, TXT_StartDate);
    m_poStartTimeCtrl = AddTimeLine(LN_StartTime, GUI::ComboLineCtrlC::IC_Time, TXT_StartTime);
    m_poEndDateCtrl = AddTimeLine(LN_EndDate, GUI::ComboLineCtrlC::IC_Date, TXT_EndDate);
    m_poEndTimeCtrl = AddTimeLine(LN_EndTime, GUI::ComboLineCtrlC::IC_Time, TXT_EndTime);
    InsertEmptyLine(LINE_SPACE);
    m_poIntervalCtrl = AddTimeLine(LN_Interval, GUI::ComboLineCtrlC::IC_Time, TXT_Interval);
    // Replaces the range of a time of day set by AddTimeLine: an interval may exceed a day but
    // must be at least one second.
    UTL_VERIFY(Input(m_poIntervalCtrl)->SetRange(SECOND, MAX_INTERVAL));
    InsertEmptyLine(LINE_SPACE);
    m_poMeasMethodCtrl = CreateMeasMethodLine(LN_Method);
    AddCtrl(m_poMeasMethodCtrl);
    GUI::StandardDialogC::OnDialogCreated();
}

void DefMonitTimerDialogC::OnDialogActivated()
{
    SetsModelC* poSetsModel = GetSetsModel();
    if (poSetsModel == nullptr || m_poMeasMethodCtrl == nullptr)
    {
        UTL_ASSERT_TEXT("pSetsModel != 0");
        return;
    }
    // Once a set exists the method can no longer be chosen, since further sets join those already
    // measured.
    if (poSetsModel->GetSetCount(SK_All) > 0)
    {
        UTL_VERIFY(m_poMeasMethodCtrl->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable));
    }
    GUI::StandardDialogC::OnDialogActivated();
}

// Splits by floor: 45000.75 shows as day 45000 and 0.75, which is 18:00.
void DefMonitTimerDialogC::ShowPoint(GUI::ComboLineCtrlC* poDate, GUI::ComboLineCtrlC* poTime, double dPoint)
{
    Input(poDate)->SetValue(std::floor(dPoint));
    Input(poTime)->SetValue(dPoint - std::floor(dPoint));
}

// Drops any fraction of the date line and any whole days of the time line, so neither can shift
// the other: 45000 and 0.75 give 45000.75.
double DefMonitTimerDialogC::ReadPoint(const GUI::ComboLineCtrlC* poDate, const GUI::ComboLineCtrlC* poTime)
{
    return std::trunc(Input(poDate)->GetValue()) + std::fmod(Input(poTime)->GetValue(), 1.0);
}

void DefMonitTimerDialogC::UpdateCtrls()
{
    SetsModelC* poSetsModel = GetSetsModel();
    // The method line is created last in OnDialogCreated, after the models were checked and the
    // time lines made. Its presence therefore stands for those as well, and the configuration
    // model is used below without a test of its own.
    if (poSetsModel == nullptr || m_poMeasMethodCtrl == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    const ConfigModelC& oConfig = *poSetsModel->GetConfigModel();
    ShowPoint(m_poStartDateCtrl, m_poStartTimeCtrl, oConfig.m_dTimerStart);
    ShowPoint(m_poEndDateCtrl, m_poEndTimeCtrl, oConfig.m_dTimerEnd);
    // An interval the page cannot take shows empty, and F1 asks for one.
    if (!Input(m_poIntervalCtrl)->SetValue(oConfig.m_dTimerInterval))
    {
        Input(m_poIntervalCtrl)->SetEmpty();
    }
    UpdateMeasMethodLine(*m_poMeasMethodCtrl, *poSetsModel);
    GUI::StandardDialogC::UpdateCtrls();
}

void DefMonitTimerDialogC::StoreCtrls()
{
    SetsModelC* poSetsModel = GetSetsModel();
    if (poSetsModel == nullptr || m_poMeasMethodCtrl == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    ConfigModelC& oConfig = *poSetsModel->GetConfigModel();
    oConfig.m_dTimerStart = ReadPoint(m_poStartDateCtrl, m_poStartTimeCtrl);
    oConfig.m_dTimerEnd = ReadPoint(m_poEndDateCtrl, m_poEndTimeCtrl);
    // An empty line is stored as 0.0, which ValidateTimer refuses and answers with the focus on
    // the interval.
    oConfig.m_dTimerInterval = Input(m_poIntervalCtrl)->IsEmpty() ? 0.0 : Input(m_poIntervalCtrl)->GetValue();
    oConfig.m_eMeasMethod = m_poMeasMethodCtrl->GetComboBoxInputCtrl()->GetSelectedId();
    GUI::StandardDialogC::StoreCtrls();
}

bool DefMonitTimerDialogC::Ask(long lNumber, unsigned long ulText)
{
    GUI::MessageDialogC oQuestion;
    oQuestion.SetMessageId(KIND_Question, lNumber);
    oQuestion.SetText(StringC(APPL_TYPE, ulText));
    oQuestion.SetButtons(BUTTONS_YesNo);
    return oQuestion.Run() == ANSWER_Yes;
}

// Needs an interval of at least one second, which ValidateTimer has made sure of, because the loop
// below advances by it. The start is changed through the reference, so the caller counts the sets
// from the moved start.
bool DefMonitTimerDialogC::CheckPast(long long llNow, long long& llStart, long long llEnd, long long llInterval)
{
    SetsModelC& oSetsModel = *GetSetsModel();
    // Clears the count of an earlier check; ValidateTimer subtracts it even when the start lies
    // ahead.
    oSetsModel.SetTimerIntervalsSkipped(0);
    if (!(llStart < llNow))
    {
        return true;
    }
    // A start the surveyor typed is never moved silently, even when it passed only seconds ago.
    const bool bUntouched = !Input(m_poStartDateCtrl)->GetChangedByUser() && !Input(m_poStartTimeCtrl)->GetChangedByUser();
    if (llNow - llStart < TWO_MINUTES_S && bUntouched)
    {
        // The start proposed a moment ago has just passed: the series starts now.
        llStart = llNow;
        oSetsModel.GetConfigModel()->m_dTimerStart = GUI::CurrentDate();
        return true;
    }
    if (!Ask(MSG_StartPassed, M_SOA_START_ALREADY_PASSED_TOK))
    {
        return false;
    }
    // The intervals that have passed since the start are left out.
    unsigned short unSkipped = 0;
    // Counts the start itself and each later time up to now. With start 0, interval 600 and now
    // 1500, llSet goes to 600, 1200 and 1800, and the count is 3 for the times 0, 600 and 1200;
    // the next set is due at 1800.
    for (long long llSet = llStart; llSet < llEnd;)
    {
        llSet += llInterval;
        ++unSkipped;
        if (llSet > llNow)
        {
            break;
        }
    }
    oSetsModel.SetTimerIntervalsSkipped(unSkipped);
    return true;
}

// The end is checked before the interval, since a single set without the timer needs no interval.
// The focus line is preset to the start date, so a refusal that sets no other line leads there.
int DefMonitTimerDialogC::ValidateTimer(long& lFocusLine, unsigned short& unSets)
{
    SetsModelC* poSetsModel = GetSetsModel();
    lFocusLine = LN_StartDate;
    if (poSetsModel == nullptr || poSetsModel->GetConfigModel() == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return VT_Refused;
    }
    const ConfigModelC& oConfig = *poSetsModel->GetConfigModel();
    // Whole seconds, as the page shows them: an hour's intervals are counted exactly.
    long long llStart = Seconds(oConfig.m_dTimerStart);
    const long long llEnd = Seconds(oConfig.m_dTimerEnd);
    const long long llInterval = Seconds(oConfig.m_dTimerInterval);
    const long long llNow = Seconds(GUI::CurrentDate());
    // The first condition that holds decides and the loop ends with its answer. An end before both
    // start and now therefore raises just the first question.
    for (const auto& [bPassed, lNumber, ulText] :
         {std::tuple{llEnd < llStart, MSG_EndBeforeBegin, M_SOA_END_BEFORE_BEGIN_TOK},
          std::tuple{llEnd < llNow, MSG_EndPassed, M_SOA_END_ALREADY_PASSED_TOK}})
    {
        if (!bPassed)
        {
            continue;
        }
        if (!Ask(lNumber, ulText))
        {
            return VT_Refused;
        }
        // One more set, measured now without the timer.
        poSetsModel->SetTimerMonitor(false);
        lFocusLine = 0;
        return VT_Accepted;
    }
    // An interval of less than a second would count the intervals without end.
    if (!(oConfig.m_dTimerInterval * 86400.0 >= 1.0 - 1e-6))
    {
        lFocusLine = LN_Interval;
        return VT_Refused;
    }
    if (!CheckPast(llNow, llStart, llEnd, llInterval))
    {
        return VT_Refused;
    }
    // Keeps the number of sets that exist before the series, so that its own sets can be told from
    // them.
    if (poSetsModel->IsTimerMonitorActive())
    {
        poSetsModel->SetSetsAtTimerStart(poSetsModel->GetSetCount(SK_All));
    }
    // Both ends count: one hour at 600 s gives 3600 / 600 + 1 = 7. An incomplete last interval
    // adds nothing, so 3500 s gives 5 + 1 = 6.
    const auto unIntervals = static_cast<unsigned short>(static_cast<unsigned long>((llEnd - llStart) / llInterval) + 1);
    // Total the model must hold, not the number still to measure: 7 intervals with 2 existing sets
    // and 3 skipped intervals give 6.
    unSets = static_cast<unsigned short>(unIntervals + poSetsModel->GetSetCount(SK_All) -
                                         poSetsModel->GetTimerIntervalsSkipped());
    lFocusLine = 0;
    if (unSets <= unMAX_SETS)
    {
        return VT_Accepted;
    }
    if (!Ask(MSG_TooManySets, M_SOA_MAX_SETS_NUMBER_TOK))
    {
        lFocusLine = LN_StartDate;
        return VT_Refused;
    }
    // With the surveyor's consent the series is cut to the limit, and the stored end time stays as
    // entered.
    unSets = unMAX_SETS;
    return VT_Accepted;
}
} // namespace SOA
