/*
 * Empties and compares the rows of a PI or PVI list. The comparison takes the kind of curve set
 * and the flags exactly, and the measured values with a tolerance.
 */
#include "CVE_PI.h"

#include "CTT/Compare.h"

#include <cmath>

namespace CVE
{
namespace
{
constexpr double VALUE_TOLERANCE = 0.0001;

bool Differs(double dA, double dB)
{
    return CTT::IsGreaterEqual(std::fabs(dA - dB), VALUE_TOLERANCE);
}
} // namespace

// The default constructor runs this too, so the starting values here override the field
// initialisers in the header; a new field needs its value in both places.
void PIRowDataC::Reset()
{
    m_strStation = StringC();
    m_strKey = StringC();
    m_eType = PIE_None;
    m_eMethod = PIM_Unknown;
    m_dStation = m_dChainage = m_dElevation = m_dLength = m_dRadius = m_dParameter = 0.0;
    m_dNorthing = m_dEasting = m_dLengthIn = m_dLengthOut = m_dParamIn = m_dParamOut = 0.0;
    m_dStartRadius = m_dEndRadius = 0.0;
    m_bPartial = m_bEntry = false;
    m_nElementIndex = 0;
    m_bNeighbourChanged = false;
}

bool PIRowDataC::IsEqual(const PIRowDataC& oRow, const PIRowDataC& oOther)
{
    if (&oRow == &oOther)
    {
        return true;
    }
    if (oRow.m_eType != oOther.m_eType || oRow.m_eMethod != oOther.m_eMethod || oRow.m_bPartial != oOther.m_bPartial ||
        oRow.m_bEntry != oOther.m_bEntry)
    {
        return false;
    }
    // A value field takes part in the comparison only through this table. One left out can change
    // while the rows still compare as equal, as m_dChainage does on purpose.
    const double PIRowDataC::*apValues[] = {
        &PIRowDataC::m_dStation,   &PIRowDataC::m_dElevation,  &PIRowDataC::m_dLength,     &PIRowDataC::m_dRadius,
        &PIRowDataC::m_dParameter, &PIRowDataC::m_dNorthing,   &PIRowDataC::m_dEasting,    &PIRowDataC::m_dLengthIn,
        &PIRowDataC::m_dLengthOut, &PIRowDataC::m_dParamIn,    &PIRowDataC::m_dParamOut,   &PIRowDataC::m_dStartRadius,
        &PIRowDataC::m_dEndRadius};
    for (const double PIRowDataC::*pValue : apValues)
    {
        if (Differs(oRow.*pValue, oOther.*pValue))
        {
            return false;
        }
    }
    return true;
}
} // namespace CVE
