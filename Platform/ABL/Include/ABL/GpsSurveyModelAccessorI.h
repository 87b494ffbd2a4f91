#pragma once
#include "SensorData/PositionC.h"

namespace ABL
{
class SurveyModelC;

// What a GNSS survey model offers beyond the sensor-neutral one, for code that must not
// depend on the GNSS library: the receiver's current ground position, the antenna
// heights, and the values its bull's-eye modes need.
class GpsSurveyModelAccessorI
{
public:
    virtual ~GpsSurveyModelAccessorI() = default;

    // The pole foot of the current epoch in WGS84 (geodetic, radians); no dimension
    // without a position.
    virtual SensorData::PositionC GetGpsPosition() const = 0;
    // The antenna height of the current epoch: its vertical height (the phase centre above
    // the pole foot) when asked so, else the height as it was measured.
    virtual float GetAntennaHeight(bool bVertical) const = 0;
    // The antenna set-up's vertical height held now, which the next epoch is raised by.
    virtual float GetHeldAntennaHeight() const = 0;
    // The 3D quality of the current position (metres); false without a position.
    virtual bool GetCoordQuality(double& dQuality) const = 0;
    // The value a bull's-eye mode orients by (mode 7: the sun's grid azimuth at the
    // current position and time, radians clockwise from grid north); false without one.
    virtual bool GetBullsEyeValue(int nMode, double& dValue) const = 0;

    // The GNSS side of a survey model; null for one of another sensor.
    static GpsSurveyModelAccessorI* Of(SurveyModelC* poSurveyModel);
};
} // namespace ABL
