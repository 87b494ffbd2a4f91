#include "LandXmlToJbX/ProfileGeometryC.h"

#include <algorithm>
#include <cmath>

namespace LandXmlToJbX
{
namespace
{
double ElementHeight(const LandXmlDesignC::VtElementS& oElement, double dStation)
{
    const double x = dStation - oElement.dStation;
    switch (oElement.eKind)
    {
    case LandXmlDesignC::VTK_Grade:
        return oElement.dStartHeight + oElement.dStartGrade * x;
    case LandXmlDesignC::VTK_Parabola:
        return oElement.dStartHeight + oElement.dStartGrade * x +
               0.5 * (oElement.dEndGrade - oElement.dStartGrade) / oElement.dLength * x * x;
    case LandXmlDesignC::VTK_Arc:
        break;
    }
    // The circle's centre lies on the normal of the start tangent, at the signed radius.
    const double dRadius = oElement.dRadius;
    const double dAngle = std::atan(oElement.dStartGrade);
    const double dCentreX = -dRadius * std::sin(dAngle);
    const double dCentreZ = dRadius * std::cos(dAngle);
    const double dDx = x - dCentreX;
    const double dRoot = std::sqrt(std::max(0.0, dRadius * dRadius - dDx * dDx));
    return oElement.dStartHeight + dCentreZ - (dRadius > 0.0 ? dRoot : -dRoot);
}
} // namespace

bool ProfileGeometryC::HeightAt(const std::vector<LandXmlDesignC::VtElementS>& vecVt,
                                double dStation, double* pdHeight)
{
    for (const LandXmlDesignC::VtElementS& oElement : vecVt)
    {
        const double dEnd = oElement.dStation + oElement.dLength;
        if (dStation >= oElement.dStation - LandXmlDesignC::STATION_ROUNDING &&
            dStation <= dEnd + LandXmlDesignC::STATION_ROUNDING)
        {
            // A station that misses an end by its rounding takes the height at that end.
            *pdHeight = ElementHeight(oElement, std::clamp(dStation, oElement.dStation, dEnd));
            return true;
        }
    }
    return false;
}
} // namespace LandXmlToJbX
