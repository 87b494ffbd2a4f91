/*
 * Keeps one antenna set-up for the whole process. An object copies it on construction or Read,
 * works out the vertical height from its copy, and Set stores the copy back unless that height is
 * negative.
 */
#include "SensorData/AntennaSetupC.h"

#include <cmath>

namespace SensorData
{
namespace
{
AntennaSetupC::ValuesS& Current()
{
    static AntennaSetupC::ValuesS s_oCurrent;
    return s_oCurrent;
}
} // namespace

AntennaSetupC::AntennaSetupC()
{
    Read();
}

void AntennaSetupC::Read()
{
    m_oValues = Current();
}

bool AntennaSetupC::Set(int nMode) const
{
    if (nMode != SET_Current || GetVerticalHeight() < 0.0F)
    {
        return false;
    }
    Current() = m_oValues;
    return true;
}

float AntennaSetupC::GetVerticalHeight() const
{
    const ValuesS& o = m_oValues;
    if (!std::isfinite(o.dMeasuredHeight) || o.dMeasuredHeight < 0.0 ||
        (o.eMeasureKind == MK_Slant && o.dMeasuredHeight < o.dRadius))
    {
        return -1.0F;
    }
    // A slant is the hypotenuse over the radius: 1.5 measured with radius 0.9 gives 1.2 before the
    // offset.
    const double dToReference =
        o.eMeasureKind == MK_Slant ? std::sqrt(o.dMeasuredHeight * o.dMeasuredHeight - o.dRadius * o.dRadius) : o.dMeasuredHeight;
    return static_cast<float>(dToReference + o.dOffset);
}

void AntennaSetupC::ResetCurrent()
{
    Current() = ValuesS();
}
} // namespace SensorData
