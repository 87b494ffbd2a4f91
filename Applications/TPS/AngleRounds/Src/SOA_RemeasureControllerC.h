#pragma once
#include "SOA_ChoiceControllerC.h"

namespace SOA
{
// The choice after a series with incomplete sets; it ends with what was chosen: 100 more
// sets, 1 the incomplete sets again, 101 the computation once the incomplete targets or
// sets are taken out (refused with a message when none would remain).
class RemeasureControllerC : public ChoiceControllerC
{
public:
    static constexpr long EC_MeasureMoreSets = 100;
    static constexpr long EC_Compute = 101;

    explicit RemeasureControllerC(SetsModelC* poSetsModel);

    void Setup() override;
    void OnF1Pressed() override;

private:
    // Leaves out the incomplete targets (mode 2) or sets (mode 3) and ends with 101.
    void ComputeWithout(unsigned short unCompleteCount, unsigned long unCalcMode);
};
} // namespace SOA
