#pragma once
#include "CV_StakeMeasDialog.h"

namespace CV
{
// The road's stake page: the lines of the active stake method.
class RoadStakeMeasDialogC : public StakeMeasDialogC
{
public:
    static constexpr long HELP_ID = 502;

    RoadStakeMeasDialogC();

    // Only the stake methods (1 to 8) have lines.
    long GetLineId(long lIndex) override;
};
} // namespace CV
