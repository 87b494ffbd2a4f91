/*
 * Moves the three target offsets between this object and the one shared SimulatedInstrumentC: Get
 * overwrites the members from it, while new values from SetOffsets reach it only through Activate.
 */
#include "TPI/TargetOffsetC.h"

#include "TPI/SimulatedInstrumentC.h"

namespace TPI
{
bool TargetOffsetC::Get()
{
    const double* pdOffsets = SimulatedInstrumentC::Instance().GetTargetOffsets();
    SetOffsets(pdOffsets[0], pdOffsets[1], pdOffsets[2]);
    return true;
}

bool TargetOffsetC::Activate() const
{
    SimulatedInstrumentC::Instance().SetTargetOffsets(m_adOffsets[0], m_adOffsets[1], m_adOffsets[2]);
    return true;
}

void TargetOffsetC::SetOffsets(double dCross, double dLength, double dHeight)
{
    m_adOffsets[0] = dCross;
    m_adOffsets[1] = dLength;
    m_adOffsets[2] = dHeight;
}
} // namespace TPI
