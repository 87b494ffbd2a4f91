#pragma once
#include "CV_RoadModel.h"

namespace CV
{
// The total-station road model: positions come from the instrument's survey model.
class TpsRoadModelC : public RoadModelC
{
public:
    TpsRoadModelC() = default;
    ~TpsRoadModelC() override = default;

    // Creates the position observer on first use.
    void AttachPosition() override;
    // A new measured position: stored in the active set-out model, which the active
    // method then recomputes for.
    void OnPositionUpdate(long lEventId, long lArgument) override;
    // The instrument station; false while the instrument is not set up.
    bool GetStationPoint(GMP::Point3DC& oPoint) override;
    ABL::BullsEyeDrawCtrlC* CreateBullsEye() override;
    int GetSensorValue() override;
    // The reflector height of the last measurement; 0 before the first.
    float GetTargetHeight() override;
};
} // namespace CV
