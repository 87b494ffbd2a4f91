#pragma once
#include "CV_StakeMeasDialog.h"

namespace CVL
{
// The stake page of a rail task: chainage, offset and the distance to the tangent point,
// as the road shows them for a line, and the receiver's coordinate quality while it measures.
class StakeOutDlgC : public CV::StakeMeasDialogC
{
public:
    StakeOutDlgC();

    long GetLineId(long lIndex) override;
};
} // namespace CVL
