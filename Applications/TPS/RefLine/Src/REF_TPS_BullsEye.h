#pragma once
#include "TBL/BullsEyeDrawCtrlC.h"

namespace REF::TPS
{
class RefTpsStakeoutModelC;

// The stake page's bull's-eye: the total station's, which, turned along the reference line,
// shows the line's own differences along it and across it in place of in/out and
// left/right.
class BullsEyeC : public TBL::BullsEyeDrawCtrlC
{
public:
    explicit BullsEyeC(RefTpsStakeoutModelC* poModel);
    ~BullsEyeC() override;
    BullsEyeC(const BullsEyeC&) = delete;
    BullsEyeC& operator=(const BullsEyeC&) = delete;

    void UpdateValues(const SensorData::PositionC& oDesign, const SensorData::PositionC& oCurrent) override;

private:
    RefTpsStakeoutModelC* m_poModel;
};
} // namespace REF::TPS
