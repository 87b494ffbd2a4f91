/*
 * Shows the progress of a scan in lines that cannot take the focus, driven by the model's change
 * event, the survey model's events and a timer. A counter event refreshes the numbers and
 * estimates the duration of the whole scan anew; the timer ticks in between subtract the time gone
 * by, so the time left keeps moving between points. Time spent paused is summed up and taken out
 * of both calculations. The number lines double as state, because the count of finished points is
 * read back from them.
 */
#include "REP_TPS_FaceScanDialog.h"

#include "ABL/SurveyModelC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "GUI/ComboLineStringInputC.h"
#include "GUI/DateTime.h"
#include "REP_TPS_RefPlaneModel.h"
#include "REP_TPS_ScanConfigurator.h"
#include "UTL/Report.h"

namespace REP::TPS
{
namespace
{
constexpr unsigned long TOK_Scanned = 9860;
constexpr unsigned long TOK_Remaining = 9874;
constexpr unsigned long TOK_Rejected = 9861;
constexpr unsigned long TOK_Completed = 9862;
constexpr unsigned long TOK_TimeLeft = 9875;
constexpr unsigned long TOK_PointId = 6026;
constexpr unsigned short EMPTY_LINE_SPACE = 16;
constexpr size_t MAX_POINT_ID = 16;
// The largest int32_t, the type in which the configurator's counts are read.
constexpr double MAX_COUNT = 2147483647.0;
} // namespace

FaceScanDialogC::FaceScanDialogC(RepTpsRefPlaneModelC* poModel)
    : m_oModelObserver(this, &FaceScanDialogC::OnModelEvent),
      m_oSurveyModelObserver(this, &FaceScanDialogC::OnSurveyModelEvent),
      m_oTimerObserver(this, &FaceScanDialogC::OnTimerEvent),
      m_poModel(poModel)
{
    // Without a model the constructor ends here: no observer is attached and the line pointers
    // stay null. GetTpsModel then returns null and OnModelChanged leaves before it touches a line.
    if (poModel == nullptr || !SetModel(poModel->GetSurveyModel()))
    {
        UTL_ASSERT_TEXT("SetModel(poModel)");
        return;
    }
    poModel->GetChangeEvent().Attach(&m_oModelObserver);
    poModel->ABL::SurveyModelC::GetSubject().Attach(&m_oSurveyModelObserver);
    m_oTimer.GetSubject().Attach(&m_oTimerObserver);
    m_poPtsScannedCtrl = AddLine(ID_Scanned, GUI::ComboLineCtrlC::IC_Integer, TOK_Scanned,
                                 "m_poPtsScannedCtrl->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable)");
    m_poPtsRemainingCtrl = AddLine(ID_Remaining, GUI::ComboLineCtrlC::IC_Integer, TOK_Remaining,
                                   "m_poPtsRemainingCtrl->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable)");
    m_poPtsRejectedCtrl = AddLine(ID_Rejected, GUI::ComboLineCtrlC::IC_Integer, TOK_Rejected,
                                  "m_poPtsRejectedCtrl->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable)");
    for (GUI::ComboLineCtrlC* poCount : {m_poPtsScannedCtrl, m_poPtsRemainingCtrl, m_poPtsRejectedCtrl})
    {
        if (!poCount->GetIntegerInputCtrl()->SetRange(0, MAX_COUNT))
        {
            UTL_ASSERT_TEXT("m_poPtsScannedCtrl->GetIntegerInputCtrl()->SetRange(0, 2147483647L)");
        }
    }
    InsertEmptyLine(EMPTY_LINE_SPACE);
    m_poCompletedCtrl = AddLine(ID_Completed, GUI::ComboLineCtrlC::IC_Fraction, TOK_Completed,
                                "m_poCompletedCtrl->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable)");
    // The limits are given as 0 to 100, yet the values are set and compared as shares, where 1.0
    // stands for a finished scan.
    m_poCompletedCtrl->GetFractionInputCtrl()->SetRangeStd(0.0, 100.0);
    m_poCompletedCtrl->GetFractionInputCtrl()->SetDecimalPlaces(1);
    m_poTimeLeftCtrl = AddLine(ID_TimeLeft, GUI::ComboLineCtrlC::IC_String, TOK_TimeLeft,
                               "m_poTimeLeftCtrl->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable)");
    // The input-validation setting 1 of the time-left line is the platform's; the stand-in's
    // string input has none to take.
    InsertEmptyLine(EMPTY_LINE_SPACE);
    m_poPointIdCtrl = AddLine(ID_PointId, GUI::ComboLineCtrlC::IC_String, TOK_PointId,
                              "m_poPointIdCtrl->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable)");
    m_poPointIdCtrl->GetStringInputCtrl()->SetAllowedCharsDef(GUI::EditCtrlC::AC_PointId);
    m_poPointIdCtrl->GetStringInputCtrl()->SetCharsCountMax(MAX_POINT_ID);
}

FaceScanDialogC::~FaceScanDialogC()
{
    // Ends the ticks before the members that OnTimer reads are destroyed.
    m_oTimer.Stop();
}

// pszState is the text reported when the line refuses to become unfocusable; the line is added to
// the page even then.
GUI::ComboLineCtrlC* FaceScanDialogC::AddLine(long lId, short nInputType, unsigned long ulLabel, const char* pszState)
{
    auto* poLine = new GUI::ComboLineCtrlC(nInputType, lId);
    poLine->SetLabel(0, ulLabel);
    if (!poLine->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable))
    {
        UTL_ASSERT_TEXT(pszState);
    }
    AddCtrl(poLine);
    return poLine;
}

// The stored pointer is handed out only while the model handler has its model, so a failed
// SetModel in the constructor makes this null.
RepTpsRefPlaneModelC* FaceScanDialogC::GetTpsModel() const
{
    return GetModel() == nullptr ? nullptr : m_poModel;
}

void FaceScanDialogC::OnModelEvent(long lItem, long)
{
    OnModelChanged(lItem);
}

void FaceScanDialogC::OnSurveyModelEvent(long lItem, long)
{
    OnSurveyModelChanged(lItem);
}

void FaceScanDialogC::OnModelChanged(long lItem)
{
    RepTpsRefPlaneModelC* poModel = GetTpsModel();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    ScanConfiguratorC* poConfigurator = poModel->GetScanConfigurator();
    // Only the counter and resume events use the configurator. The others must work without it, so
    // that a pause or an end still stops the timer.
    if (poConfigurator == nullptr && (lItem == ITEM_Counters || lItem == ITEM_Resumed))
    {
        UTL_ASSERT_TEXT("poScanConfigurator");
        return;
    }
    switch (lItem)
    {
    case ITEM_Counters:
        OnCountersChanged(*poConfigurator);
        break;
    case ITEM_Paused:
        // OnResumed measures the length of the pause from this moment.
        m_dPauseStart = GUI::CurrentDate();
        m_oTimer.Stop();
        break;
    case ITEM_Resumed:
        OnResumed(*poConfigurator);
        break;
    case ITEM_Completed:
        // OnCountersChanged leaves a value of exactly 1.0 alone, so a counter update that comes
        // after completion does not lower it again.
        m_poCompletedCtrl->GetFractionInputCtrl()->SetValue(1.0);
        SwitchOffLines(true);
        m_oTimer.Stop();
        break;
    case ITEM_Stopped:
        SwitchOffLines(true);
        m_oTimer.Stop();
        break;
    default:
        break;
    }
}

void FaceScanDialogC::OnCountersChanged(ScanConfiguratorC& oConfigurator)
{
    bool bCapped = false;
    const int32_t nTotal = oConfigurator.GetEstimatedPointCount(&bCapped);
    const int32_t nScanned = oConfigurator.GetScannedCount();
    const int32_t nRejected = oConfigurator.GetRejectedCount();
    m_poPtsScannedCtrl->GetIntegerInputCtrl()->SetValue(nScanned);
    m_poPtsRejectedCtrl->GetIntegerInputCtrl()->SetValue(nRejected);
    if (bCapped)
    {
        // The count is not known: neither is what remains nor how long it takes.
        m_poPtsRemainingCtrl->GetIntegerInputCtrl()->SetEmpty();
        m_poCompletedCtrl->GetFractionInputCtrl()->SetEmpty();
        m_poTimeLeftCtrl->GetStringInputCtrl()->SetString(StringC());
        m_dStartTime = 0.0;
        return;
    }
    // Rejected points are finished too: of 100 points with 40 scanned and 5 rejected, 55 remain.
    m_poPtsRemainingCtrl->GetIntegerInputCtrl()->SetValue(nTotal - nRejected - nScanned);
    const int32_t nDone = nScanned + nRejected;
    GUI::ComboLineNumberInputC* poCompleted = m_poCompletedCtrl->GetFractionInputCtrl();
    // The total is an estimate and can be exceeded, so the share is limited to 1.0 below. A total
    // of 0 counts as complete, which also avoids a division by zero.
    const double dShare = nTotal > 0 ? static_cast<double>(nDone) / static_cast<double>(nTotal) : 1.0;
    if (poCompleted->IsEmpty() || poCompleted->GetValue() != 1.0)
    {
        poCompleted->SetValue(dShare > 1.0 ? 1.0 : dShare);
    }
    const double dNow = GUI::CurrentDate();
    // The clock starts when the first point is finished, which keeps the time spent reaching it
    // out of the estimate.
    if (nDone == 1)
    {
        m_dStartTime = dNow;
        StartTimer();
    }
    else if (nDone >= 2 && nTotal > 1)
    {
        // Scales the active time by the intervals between points, one fewer than the points. With
        // 11 of 101 points done after 20 s, 10 of 100 intervals are over and the whole takes 20 /
        // 0.1 = 200 s. The conditions above keep both divisors from being zero.
        m_dEstimatedDuration = (dNow - (m_dStartTime + m_dPausedTotal)) /
                               (static_cast<double>(nDone - 1) / static_cast<double>(nTotal - 1));
    }
}

void FaceScanDialogC::OnResumed(ScanConfiguratorC& oConfigurator)
{
    bool bCapped = false;
    oConfigurator.GetEstimatedPointCount(&bCapped);
    // With a capped count no time left is worked out, so the timer stays stopped.
    if (bCapped)
    {
        return;
    }
    // A pause before the first point finished is no part of the measured time.
    if (GetShownDone() != 0)
    {
        m_dPausedTotal += GUI::CurrentDate() - m_dPauseStart;
    }
    StartTimer();
}

void FaceScanDialogC::StartTimer()
{
    const unsigned long ulTicks = TIMER_PERIOD_MS / GUI::TimerC::TickLength;
    m_oTimer.Start(ulTicks, ulTicks);
}

// Read from the lines, so it gives the state of the last counter event and not the configurator's
// present counts.
long FaceScanDialogC::GetShownDone() const
{
    return static_cast<long>(m_poPtsScannedCtrl->GetIntegerInputCtrl()->GetValue() +
                             m_poPtsRejectedCtrl->GetIntegerInputCtrl()->GetValue());
}

void FaceScanDialogC::SwitchOffLines(bool bOff)
{
    for (GUI::ComboLineCtrlC* poLine : {m_poPtsRemainingCtrl, m_poTimeLeftCtrl, m_poPointIdCtrl})
    {
        poLine->GreyOut(bOff);
    }
}

void FaceScanDialogC::OnSurveyModelChanged(long lItem)
{
    RepTpsRefPlaneModelC* poModel = GetTpsModel();
    if (lItem == ABL::SurveyModelC::EVT_PointIdChanged && poModel != nullptr)
    {
        m_poPointIdCtrl->GetStringInputCtrl()->SetString(poModel->GetPointId());
    }
}

StringC FaceScanDialogC::FormatTimeLeft(double dLeft)
{
    // The duration is added to a fixed date and split like a calendar date, and the whole days are
    // then turned back into hours. 1.5 days becomes 2 January 2000, 12:00, which gives 12 + 1 * 24
    // = 36 hours and "36:00:00".
    const GUI::CalendarS oSplit = GUI::SplitDate(GUI::DATE_2000_01_01 + dLeft);
    // Months count 30 days and years 365, as the estimate has no calendar of its own.
    int nHours = oSplit.nHour + ((oSplit.nMonth - 1) * 30 + (oSplit.nYear - 2000) * 365 + (oSplit.nDay - 1)) * 24;
    int nMinutes = oSplit.nMinute;
    int nSeconds = oSplit.nSecond;
    // A scan that outlasts its estimate has a negative time left. One second over falls on 31
    // December 1999, 23:59:59: 23 + (330 - 365 + 30) * 24 = -97 hours, which is shown as 0:00:00.
    if (nHours < 0)
    {
        nHours = nMinutes = nSeconds = 0;
    }
    else if (nMinutes < 0)
    {
        nMinutes = nSeconds = 0;
    }
    else if (nSeconds < 0)
    {
        nSeconds = 0;
    }
    return StringC::Format(L"%d:%02d:%02d", nHours, nMinutes, nSeconds);
}

void FaceScanDialogC::OnTimer()
{
    // The duration is first estimated with the second finished point; until then the line keeps
    // its text.
    if (GetShownDone() <= 1)
    {
        return;
    }
    // The whole duration less the active time so far: an estimate of 200 s with 50 s gone leaves
    // 150 s.
    const double dLeft = m_dEstimatedDuration - (GUI::CurrentDate() - (m_dStartTime + m_dPausedTotal));
    if (!m_poTimeLeftCtrl->GetStringInputCtrl()->SetString(FormatTimeLeft(dLeft)))
    {
        UTL_ASSERT_TEXT("m_poTimeLeftCtrl->GetStringInputCtrl()->SetString(strTimeLeft)");
    }
}

// Brings a page that is shown again up to date: the counts are read anew, the greyed lines return
// and the time left stays blank until a tick fills it.
void FaceScanDialogC::UpdateCtrls()
{
    OnModelChanged(ITEM_Counters);
    SwitchOffLines(false);
    m_poTimeLeftCtrl->GetStringInputCtrl()->SetString(StringC());
}
} // namespace REP::TPS
