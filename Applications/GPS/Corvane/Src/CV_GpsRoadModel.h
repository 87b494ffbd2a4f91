#pragma once
#include "CV_RoadModel.h"

namespace CV
{
// The GNSS road model: each receiver position of the GNSS survey model, converted into
// the job's grid and lowered by an antenna height changed since the epoch, becomes the
// active set-out model's position, which the active method then recomputes for. Every
// position updates, whatever the distance-only setting says.
class GpsRoadModelC : public RoadModelC
{
public:
    GpsRoadModelC() = default;
    ~GpsRoadModelC() override = default;

    // Creates the position observer on first use.
    void AttachPosition() override;
    void OnPositionUpdate(long lEventId, long lArgument) override;
    // The receiver's current position in the job's grid; false without one, or when it
    // does not convert (the point is then left as it was).
    bool GetStationPoint(GMP::Point3DC& oPoint) override;
    ABL::BullsEyeDrawCtrlC* CreateBullsEye() override;
    // A receiver has no sensor value of a total station's record.
    int GetSensorValue() override { return 0; }
    // The antenna's vertical height above the measured point.
    float GetTargetHeight() override;
};
} // namespace CV
