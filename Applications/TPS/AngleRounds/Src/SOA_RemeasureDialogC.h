#pragma once
#include "SOA_ChoiceDialogC.h"

namespace SOA
{
// What follows a series whose sets are not all complete: more sets, the incomplete ones
// again, or the computation without the incomplete targets or sets.
class RemeasureDialogC : public ChoiceDialogC
{
public:
    enum ChoiceE : short
    {
        CI_MeasureMoreSets = 1,
        CI_RemeasureAllSets = 2,
        CI_ComputeWithoutPoints = 3,
        CI_ComputeWithoutSets = 4
    };

    RemeasureDialogC();
};
} // namespace SOA
