#pragma once
#include "CV_SensorBullsEye.h"
#include "GBL/BullsEyeDrawCtrlC.h"

namespace CV
{
// The road's bull's-eye on the stake page of the GNSS build: the framework's GNSS
// bull's-eye set up from the road configuration (orientation from the GNSS orientation
// type, the sun among them) and bound to the active set-out model; it is painted anew
// with every position the model recomputed, without the total station's distance
// conditions. The add-ons derive from it: the order of its virtual operations is an
// interface.
class BullsEyeC : public SensorBullsEyeC<GBL::BullsEyeDrawCtrlC>
{
public:
    BullsEyeC();

protected:
    bool SetOrientationReference(const SetoutModelC& oSetoutModel) override;
};
} // namespace CV
