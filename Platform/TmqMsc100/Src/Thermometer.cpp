/*
 * Turns a fraction of the remaining range into a position, reports it and cancels by exception.
 * With nSteps 9 the range ends at 10, so start 2 and fraction 0.5 give 6.
 */
#include "MscKernel/Thermometer.h"
#include "MscKernel/KitExceptions.h"

namespace MscKernel::General
{
Thermometer::Thermometer(int nSteps, const MscString& strName, void* pUserData, Callback fnCallback, bool)
    : m_strName(strName), m_dRangeEnd(nSteps + 1.0), m_pUserData(pUserData), m_fnCallback(fnCallback)
{
}

void Thermometer::Advance(double dStart, double dFraction)
{
    m_dPosition = dStart + dFraction * (m_dRangeEnd - dStart);
    if (m_fnCallback != nullptr)
    {
        m_fnCallback(this);
    }
    // Tested after the callback, so an escape set during it ends the operation at once.
    if (m_bEscape)
    {
        throw Exception::E_Escape(L"Operation cancelled");
    }
}
} // namespace MscKernel::General
