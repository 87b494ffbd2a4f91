#pragma once
#include "ABL/BullsEyeDrawCtrlC.h"
#include "TPI/MeasDataC.h"

namespace TBL
{
// The total station's bull's-eye: the framework's bull's-eye for positions measured by
// the instrument, which also shows the measurement it was handed last.
class BullsEyeDrawCtrlC : public ABL::BullsEyeDrawCtrlC
{
public:
    void SetMeasurement(const TPI::MeasDataC& oMeasurement, bool bFlag);
    // The measurement handed over last; false before the first.
    bool HasMeasurement() const { return m_bHasMeasurement; }
    const TPI::MeasDataC& GetMeasurement() const { return m_oMeasurement; }
    bool GetMeasurementFlag() const { return m_bMeasurementFlag; }

protected:
    std::string DescribeMore() const override;

private:
    TPI::MeasDataC m_oMeasurement;
    bool m_bHasMeasurement = false;
    bool m_bMeasurementFlag = false;
};
} // namespace TBL
