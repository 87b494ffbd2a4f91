/*
 * Searches for a prism with the simulated instrument, either by one timed look in the current
 * direction or by a stepwise horizontal sweep. For a sweep, PrepareSweep sets the limits, then
 * OnStep tests one column at a time, advances m_dSwept and posts itself again until the prism is
 * passed or the sweep is used up. Both kinds end in Finish, which locks on or reports the failure,
 * returns the instrument to idle and closes with the exit code.
 */
#include "TBL/PrismSearchControllerC.h"

#include "GUI/AppManagerC.h"
#include "GUI/ClockC.h"
#include "TBL/MeasErrorHandlerC.h"
#include "TBL/PositTelescopeControllerC.h"
#include "TPI/PrismSearchConfigC.h"
#include "TPI/SimulatedInstrumentC.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace TBL
{
namespace
{
constexpr double TWO_PI = 2.0 * std::numbers::pi;
// The 360 degree search looks this far (20 gon) above and below the telescope.
constexpr double FULL_TURN_BAND = std::numbers::pi / 10.0;
// One look of the small window takes this long.
constexpr int64_t WINDOW_LOOK_MS = 1000;

int64_t Now()
{
    return GUI::ClockC::Instance().GetMilliseconds();
}
} // namespace

PrismSearchControllerC::PrismSearchControllerC(int nSearchKind) : m_nSearchKind(nSearchKind) {}

PrismSearchControllerC::~PrismSearchControllerC()
{
    // The posted callbacks capture this, so they must be cancelled before the object goes. A
    // search still running would also leave the instrument in its searching state.
    GUI::AppManagerC::Instance().Cancel(this);
    if (m_bStarted)
    {
        TPI::SimulatedInstrumentC::Instance().SetAutomationState(TPI::SimulatedInstrumentC::AUTOMATION_Idle);
    }
}

void PrismSearchControllerC::OnControllerActivated()
{
    GUI::ControllerC::OnControllerActivated();
    if (m_bStarted)
    {
        return;
    }
    m_bStarted = true;
    TPI::SimulatedInstrumentC& oInstrument = TPI::SimulatedInstrumentC::Instance();
    oInstrument.SetAutomationState(TPI::SimulatedInstrumentC::AUTOMATION_Searching);
    if (m_nSearchKind == PrismSearchC::SK_ATRWindowStatic)
    {
        // The limits are read when the look ends, not when it starts, so they match the direction
        // at that moment. With equal V limits and a column width of 0.0, just the search field
        // remains as tolerance.
        GUI::AppManagerC::Instance().PostAt(this, Now() + WINDOW_LOOK_MS, [this]() {
            m_dHzFrom = TPI::SimulatedInstrumentC::Instance().GetHz();
            m_dVUpper = m_dVLower = TPI::SimulatedInstrumentC::Instance().GetV();
            Finish(IsPrismPassed(0.0) ? EC_Found : EC_NotFound);
        });
        return;
    }
    if (!PrepareSweep())
    {
        Finish(EC_NotFound);
        return;
    }
    // The sweep runs at the middle V of the window, since OnStep changes Hz alone. The height of
    // the window is covered by comparing the prism's V with the limits.
    const double dVMiddle = (m_dVUpper + m_dVLower) / 2.0;
    const int64_t llTurn = oInstrument.GetTurnDuration(m_dHzFrom, dVMiddle);
    GUI::AppManagerC::Instance().PostAt(this, Now() + llTurn, [this, dVMiddle]() {
        TPI::SimulatedInstrumentC::Instance().SetDirection(m_dHzFrom, dVMiddle);
        OnStep();
    });
}

bool PrismSearchControllerC::PrepareSweep()
{
    const TPI::SimulatedInstrumentC& oInstrument = TPI::SimulatedInstrumentC::Instance();
    if (m_nSearchKind == PrismSearchC::SK_WS360Degree)
    {
        m_dHzFrom = oInstrument.GetHz();
        m_dSweep = TWO_PI;
        // The upper limit is the smaller V: at V 1.571 the band runs from about 1.257 to 1.885.
        m_dVUpper = oInstrument.GetV() - FULL_TURN_BAND;
        m_dVLower = oInstrument.GetV() + FULL_TURN_BAND;
        return true;
    }
    TPI::PrismSearchConfigC oConfig;
    if (!oConfig.Get())
    {
        return false;
    }
    // The sweep starts at the low Hz edge, which may lie across zero: centre 0.1 and range 0.6
    // give -0.2, normalized to about 6.083. The sweep itself is limited to one full turn.
    m_dHzFrom = NormalizeDirection(oConfig.GetWindowHzCenter() - oConfig.GetWindowHzRange() / 2.0);
    m_dSweep = std::clamp(oConfig.GetWindowHzRange(), 0.0, TWO_PI);
    m_dVUpper = oConfig.GetWindowVCenter() - oConfig.GetWindowVRange() / 2.0;
    m_dVLower = oConfig.GetWindowVCenter() + oConfig.GetWindowVRange() / 2.0;
    return true;
}

void PrismSearchControllerC::OnStep()
{
    const double dStep = TPI::SimulatedInstrumentC::TURN_SPEED * static_cast<double>(STEP_MS) / 1000.0;
    // The last step is cut to the end of the sweep: with 0.95 swept, a step of 0.1 and a sweep of
    // 1.0, it covers 0.05.
    const double dTo = std::min(m_dSwept + dStep, m_dSweep);
    // This test must come before m_dSwept advances, because IsPrismPassed measures the column from
    // the start of the step.
    if (IsPrismPassed(dTo - m_dSwept))
    {
        Finish(EC_Found);
        return;
    }
    m_dSwept = dTo;
    TPI::SimulatedInstrumentC& oInstrument = TPI::SimulatedInstrumentC::Instance();
    oInstrument.SetDirection(NormalizeDirection(m_dHzFrom + m_dSwept), oInstrument.GetV());
    if (m_dSwept >= m_dSweep)
    {
        Finish(EC_NotFound);
        return;
    }
    GUI::AppManagerC::Instance().PostAt(this, Now() + STEP_MS, [this]() { OnStep(); });
}

bool PrismSearchControllerC::IsPrismPassed(double dColumn) const
{
    const std::optional<TPI::MeasDataC> oSight = TPI::SimulatedInstrumentC::Instance().SightToPrism(Now());
    if (!oSight)
    {
        return false;
    }
    constexpr double dFIELD = TPI::SimulatedInstrumentC::SEARCH_FIELD;
    // The offset is normalized so that a column across zero needs no special case. A prism
    // slightly behind the start then appears close to a full turn, 0.01 behind as about 6.273,
    // which is why the second comparison below is needed.
    const double dAhead = NormalizeDirection(oSight->m_dHz - (m_dHzFrom + m_dSwept));
    const bool bInColumn = dAhead <= dColumn + dFIELD || dAhead >= TWO_PI - dFIELD;
    return bInColumn && oSight->m_dV >= m_dVUpper - dFIELD && oSight->m_dV <= m_dVLower + dFIELD;
}

void PrismSearchControllerC::ReportNotFound()
{
    // Without a registered handler the search's owner alone hears of it, by the exit code.
    if (MeasErrorHandlerC::GetRegistered() == nullptr)
    {
        return;
    }
    const unsigned unError = m_nSearchKind == PrismSearchC::SK_ATRWindowStatic ? MeasErrorHandlerC::ERR_NoPrismSmallRange
                                                                              : MeasErrorHandlerC::ERR_NoPrismWideRange;
    const int nAnswer = MeasErrorHandlerC::AskRegistered(unError, 0, 0);
    // The wish to repeat is just recorded here; Finish still closes with EC_NotFound. An answer of
    // 0 is treated like the framework answer, and other answers show no message.
    if (nAnswer == MeasErrorHandlerC::ANS_Repeat)
    {
        m_bRepeat = true;
    }
    else if (nAnswer == MeasErrorHandlerC::ANS_Framework || nAnswer == 0)
    {
        MeasErrorHandlerC::ShowFrameworkMessage(unError);
    }
}

void PrismSearchControllerC::Finish(long lExitCode)
{
    TPI::SimulatedInstrumentC& oInstrument = TPI::SimulatedInstrumentC::Instance();
    if (lExitCode == EC_Found)
    {
        const std::optional<TPI::MeasDataC> oSight = oInstrument.SightToPrism(Now());
        oInstrument.LockOnto(oSight->m_dHz, oSight->m_dV);
    }
    // The instrument is idle and the flags are settled before ReportNotFound asks the handler, so
    // the handler meets a search that has already ended.
    oInstrument.SetAutomationState(TPI::SimulatedInstrumentC::AUTOMATION_Idle);
    m_bStarted = false;
    m_bFinished = true;
    if (lExitCode == EC_NotFound)
    {
        ReportNotFound();
    }
    Close(lExitCode);
}
} // namespace TBL
