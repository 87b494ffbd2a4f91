#include "TBL/BullsEyeDrawCtrlC.h"

#include "GMP/UndefinedValue.h"

#include <cmath>
#include <numbers>
#include <sstream>

namespace TBL
{
namespace
{
// The angle brought into (-pi, pi].
double Turned(double dAngle)
{
    double d = std::fmod(dAngle, 2.0 * std::numbers::pi);
    if (d > std::numbers::pi)
        d -= 2.0 * std::numbers::pi;
    else if (d <= -std::numbers::pi)
        d += 2.0 * std::numbers::pi;
    return d;
}

ABL::BullsEyeDrawCtrlC::DifferenceS Difference(bool bValid, double dValue)
{
    return {bValid, bValid ? dValue : 0.0};
}

bool HasHeight(const SensorData::PositionC& oPosition)
{
    return oPosition.GetDimension() != 2 && oPosition.GetDimension() != 0 && !GMP::IsUndefined(oPosition.GetHeight());
}
} // namespace

void BullsEyeDrawCtrlC::SetMeasurement(const TPI::MeasDataC& oMeasurement, bool bFlag)
{
    m_oMeasurement = oMeasurement;
    m_bHasMeasurement = true;
    m_bMeasurementFlag = bFlag;
}

void BullsEyeDrawCtrlC::UpdateValues(const SensorData::PositionC& oDesign, const SensorData::PositionC& oCurrent)
{
    SetDifferences(ComputeDifferences(oDesign, oCurrent, m_oStation));
}

BullsEyeDrawCtrlC::DifferencesT BullsEyeDrawCtrlC::ComputeDifferences(const SensorData::PositionC& oDesign,
                                                                      const SensorData::PositionC& oCurrent,
                                                                      const SensorData::PositionC& oStation)
{
    DifferencesT aOut{};
    const bool bPlan = oCurrent.HasPlan() && oDesign.HasPlan();
    const double dEast = oDesign.GetEast() - oCurrent.GetEast();
    const double dNorth = oDesign.GetNorth() - oCurrent.GetNorth();
    aOut[DIF_East] = Difference(bPlan, dEast);
    aOut[DIF_North] = Difference(bPlan, dNorth);
    aOut[DIF_Height] = Difference(oCurrent.HasPlan() && HasHeight(oCurrent) && HasHeight(oDesign),
                                  oDesign.GetHeight() - oCurrent.GetHeight());
    aOut[DIF_Azimuth] = Difference(bPlan && (dEast != 0.0 || dNorth != 0.0), std::atan2(dEast, dNorth));
    // Seen from the station: the angle to turn and the distance along the sight; in/out
    // along the sight to the prism and left/right across it.
    const bool bSight = bPlan && oStation.HasPlan();
    const double dStationE = bSight ? oStation.GetEast() : 0.0;
    const double dStationN = bSight ? oStation.GetNorth() : 0.0;
    const double dToPrism = std::hypot(oCurrent.GetEast() - dStationE, oCurrent.GetNorth() - dStationN);
    const double dToDesign = std::hypot(oDesign.GetEast() - dStationE, oDesign.GetNorth() - dStationN);
    const bool bAngles = bSight && dToPrism > 0.0 && dToDesign > 0.0;
    const double dAzPrism = bAngles ? std::atan2(oCurrent.GetEast() - dStationE, oCurrent.GetNorth() - dStationN) : 0.0;
    const double dAzDesign = bAngles ? std::atan2(oDesign.GetEast() - dStationE, oDesign.GetNorth() - dStationN) : 0.0;
    aOut[DIF_A] = Difference(bAngles, Turned(dAzDesign - dAzPrism));
    aOut[DIF_B] = Difference(bSight, dToDesign - dToPrism);
    aOut[DIF_InOut] = Difference(bAngles, dEast * std::sin(dAzPrism) + dNorth * std::cos(dAzPrism));
    aOut[DIF_LeftRight] = Difference(bAngles, dEast * std::cos(dAzPrism) - dNorth * std::sin(dAzPrism));
    aOut[DIF_StationAzimuth] = Difference(bAngles, dAzPrism);
    return aOut;
}

std::string BullsEyeDrawCtrlC::DescribeMore() const
{
    if (!m_bHasMeasurement)
    {
        return ",\"measurement\":null";
    }
    std::ostringstream out;
    out.precision(6);
    out << std::fixed << ",\"measurement\":{\"hz\":" << m_oMeasurement.m_dHz << ",\"v\":" << m_oMeasurement.m_dV
        << ",\"distance\":";
    if (m_oMeasurement.HasDistance())
    {
        out << m_oMeasurement.m_dSlopeDistance;
    }
    else
    {
        out << "null";
    }
    out << "}";
    return out.str();
}
} // namespace TBL
