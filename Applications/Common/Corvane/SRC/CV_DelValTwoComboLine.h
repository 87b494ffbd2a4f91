#pragma once
#include "CV_RoadComboLine.h"

namespace CV
{
// The second stake difference: the distance to go (polar), the distance across the line
// of sight (orthogonal) or the offset difference (chainage and offset); it relabels
// itself with the sign.
class DelValTwoComboLineC : public RoadComboLineC
{
public:
    static constexpr double LIMIT = 999.9999;

    DelValTwoComboLineC();

    // All items (5001).
    void OnModelItemChanged(long lItemId, long lArgument) override;
    // The stake mode (5010).
    void OnConfigChanged(long lChangeId, long lArgument) override;
    // The label of the current stake mode.
    virtual void SetupForStakeMode();

    void RefreshValue();
};
} // namespace CV
