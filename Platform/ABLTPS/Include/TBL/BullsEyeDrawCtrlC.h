#pragma once
#include "ABL/BullsEyeDrawCtrlC.h"
#include "TPI/MeasDataC.h"

namespace TBL
{
// The total station's bull's-eye: the framework's bull's-eye for positions measured by
// the instrument, which also shows the measurement it was handed last and works out the
// differences from the station it was given.
class BullsEyeDrawCtrlC : public ABL::BullsEyeDrawCtrlC
{
public:
    void SetMeasurement(const TPI::MeasDataC& oMeasurement, bool bFlag);
    // The measurement handed over last; false before the first.
    bool HasMeasurement() const { return m_bHasMeasurement; }
    const TPI::MeasDataC& GetMeasurement() const { return m_oMeasurement; }
    bool GetMeasurementFlag() const { return m_bMeasurementFlag; }
    // The instrument's station the angle to turn and the distance along the sight are
    // seen from; a position without plan for none.
    void SetStation(const SensorData::PositionC& oStation);
    const SensorData::PositionC& GetStation() const { return m_oStation; }

    // The differences from the measured to the design position, seen from the station.
    void UpdateValues(const SensorData::PositionC& oDesign, const SensorData::PositionC& oCurrent) override;

protected:
    std::string DescribeMore() const override;
    // The station handed over, else the station reference.
    const GMP::Point3DC* GetSightStation() const override;

private:
    TPI::MeasDataC m_oMeasurement;
    bool m_bHasMeasurement = false;
    bool m_bMeasurementFlag = false;
    SensorData::PositionC m_oStation;
    GMP::Point3DC m_oStationPoint;
};
} // namespace TBL
