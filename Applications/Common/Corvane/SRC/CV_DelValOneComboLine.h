#pragma once
#include "CV_RoadComboLine.h"

namespace CV
{
// The first stake difference: the direction to turn (polar), the distance along the
// line of sight (orthogonal) or the chainage difference (chainage and offset), as the
// stake mode of the road configuration says; it relabels itself with the sign.
class DelValOneComboLineC : public RoadComboLineC
{
public:
    static constexpr double LIMIT = 9999.9999;

    DelValOneComboLineC();

    // All items (5001) and the chainage difference (55).
    void OnModelItemChanged(long lItemId, long lArgument) override;
    // The orientation (5009) and the stake mode (5010).
    void OnConfigChanged(long lChangeId, long lArgument) override;
    // The input kind, state and label of the current stake mode.
    virtual void SetupForStakeMode();

    void RefreshValue();
};
} // namespace CV
