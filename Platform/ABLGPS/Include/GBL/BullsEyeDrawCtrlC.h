#pragma once
#include "ABL/BullsEyeDrawCtrlC.h"

namespace ABL
{
class GpsSurveyModelAccessorI;
}

namespace GBL
{
// The GNSS bull's-eye: the framework's, with the mode a receiver adds, turned towards the
// sun (mode 7) by the sun's grid azimuth that its survey model gives for the position and
// time. Without that value the graphic stands north up and shows no sun.
class BullsEyeDrawCtrlC : public ABL::BullsEyeDrawCtrlC
{
public:
    static constexpr int OM_Sun = 7;

    BullsEyeDrawCtrlC() = default;

    // The value the mode orients by (radians clockwise from grid north); invalid for none.
    void SetOrientationValue(double dValue, bool bValid);
    bool HasOrientationValue() const { return m_bValue; }
    double GetOrientationValue() const { return m_dValue; }
    // Takes the value of the mode set from the survey model; false when it gives none.
    bool TakeOrientationValue(const ABL::GpsSurveyModelAccessorI& oModel);

    // A receiver has no station: the way is seen from the rover, as the graphic is turned:
    // the angle from up to the design point and the distance to it, in/out along up and
    // left/right across it.
    void UpdateValues(const SensorData::PositionC& oDesign, const SensorData::PositionC& oCurrent) override;

protected:
    std::string DescribeMore() const override;
    double GetUpDirection() const override;
    bool GetReferenceMark(ReferenceMarkS& oMark) const override;

private:
    double m_dValue = 0.0;
    bool m_bValue = false;
};
} // namespace GBL
