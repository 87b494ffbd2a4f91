/*
 * Holds one target's direction and flags; any face other than the second counts as the first, and
 * the direction is converted to that face.
 */
#include "TBL/MeasTargetFlagsC.h"

#include "TPI/MeasDataC.h"

namespace TBL
{
MeasTargetFlagsC::MeasTargetFlagsC(int nFace, double dHz, double dV, long lValue)
    : m_bDirection(true), m_nFace(nFace == TPI::MeasDataC::FK_Face2 ? nFace : TPI::MeasDataC::FK_Face1), m_dHz(dHz),
      m_dV(dV), m_lValue(lValue)
{
    TPI::MeasDataC::ConvertToFace(m_dHz, m_dV, m_nFace);
}

bool MeasTargetFlagsC::IsDistance() const
{
    return Has(MTF_Distance) || Has(MTF_SearchFirst) || Has(MTF_DistanceAsAimed) || m_lValue == 1;
}
} // namespace TBL
