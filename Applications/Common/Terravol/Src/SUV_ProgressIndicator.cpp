/*
 * Counts stored triangles into a position capped at 100 and notifies the observers after each one,
 * so the 100th and all later triangles report 100; start and end reset it without notifying.
 */
#include "SUV_ProgressIndicator.h"

namespace SUV
{
namespace
{
constexpr int EVT_StoreStarted = 8;
constexpr int EVT_TriangleStored = 9;
constexpr int EVT_StoreEnded = 11;
constexpr unsigned int FULL = 100;
} // namespace

void ProgressIndicatorC::OnEvent(int nCode)
{
    if (nCode == EVT_StoreStarted || nCode == EVT_StoreEnded)
    {
        m_nPosition = 0;
    }
    else if (nCode == EVT_TriangleStored)
    {
        if (m_nPosition < FULL)
        {
            ++m_nPosition;
        }
        m_oProgressSignal.Notify(EVT_Progress, static_cast<short>(m_nPosition));
    }
}
} // namespace SUV
