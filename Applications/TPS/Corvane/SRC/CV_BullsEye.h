#pragma once
#include "CV_SensorBullsEye.h"
#include "KRT/ValueC.h"
#include "TBL/BullsEyeDrawCtrlC.h"

namespace CV
{
// The road's bull's-eye on the stake page: the total station's bull's-eye set up from the
// road configuration and bound to the active set-out model; whenever the model has
// recomputed all values it is handed the measurement, the orientation reference, the
// measured and the target position and the differences along and across the line, and
// painted. The add-ons derive from it: the order of its virtual operations is an interface.
class BullsEyeC : public SensorBullsEyeC<TBL::BullsEyeDrawCtrlC>
{
public:
    BullsEyeC();

    // Keeps the last distance, also while hidden, then paints.
    void Draw() override;

    const KRT::ValueC& GetLastDistance() const { return m_oLastDistance; }

protected:
    // A record without a distance is painted with the last distance unless only distances
    // update the bull's-eye.
    bool TakeMeasurement(const RoadConfigModelC& oRoadCfgModel) override;
    void ShowMeasurement() override;
    bool SetOrientationReference(const SetoutModelC& oSetoutModel) override;

private:
    TPI::MeasDataC m_oMeasurement;
    KRT::ValueC m_oLastDistance;
};
} // namespace CV
