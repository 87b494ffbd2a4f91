#pragma once
#include "GBL/BullsEyeDrawCtrlC.h"

namespace REF::GPS
{
class RefGpsStakeoutModelC;

// The stake page's bull's-eye: the receiver's, which, turned along the reference line,
// shows the line's own differences along it and across it in place of in/out and
// left/right.
class BullsEyeC : public GBL::BullsEyeDrawCtrlC
{
public:
    explicit BullsEyeC(RefGpsStakeoutModelC* poModel);
    ~BullsEyeC() override;
    BullsEyeC(const BullsEyeC&) = delete;
    BullsEyeC& operator=(const BullsEyeC&) = delete;

    void UpdateValues(const SensorData::PositionC& oDesign, const SensorData::PositionC& oCurrent) override;

private:
    RefGpsStakeoutModelC* m_poModel;
};
} // namespace REF::GPS
