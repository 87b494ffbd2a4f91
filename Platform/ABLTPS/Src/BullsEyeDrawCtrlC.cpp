/*
 * Feeds the bull's-eye drawing with the total station's data: the last measurement, the station
 * and the differences between design and current position. UpdateValues passes the station on to
 * ComputeDifferences, so SetStation has to come first for the differences to refer to a new
 * station.
 */
#include "TBL/BullsEyeDrawCtrlC.h"

#include <sstream>

namespace TBL
{
void BullsEyeDrawCtrlC::SetMeasurement(const TPI::MeasDataC& oMeasurement, bool bFlag)
{
    m_oMeasurement = oMeasurement;
    m_bHasMeasurement = true;
    m_bMeasurementFlag = bFlag;
}

void BullsEyeDrawCtrlC::SetStation(const SensorData::PositionC& oStation)
{
    m_oStation = oStation;
    m_oStationPoint = oStation.HasPlan() ? GMP::Point3DC(oStation.GetEast(), oStation.GetNorth(), oStation.GetHeight())
                                         : GMP::Point3DC();
}

const GMP::Point3DC* BullsEyeDrawCtrlC::GetSightStation() const
{
    // The pointer refers to this control's own member, so a later SetStation changes what it
    // shows. A station without plan coordinates leaves the choice to the base class.
    return m_oStation.HasPlan() ? &m_oStationPoint : ABL::BullsEyeDrawCtrlC::GetSightStation();
}

void BullsEyeDrawCtrlC::UpdateValues(const SensorData::PositionC& oDesign, const SensorData::PositionC& oCurrent)
{
    SetDifferences(ComputeDifferences(oDesign, oCurrent, m_oStation));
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
