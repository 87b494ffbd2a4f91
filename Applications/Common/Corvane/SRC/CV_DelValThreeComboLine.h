#pragma once
#include "CV_RoadComboLine.h"

namespace CV
{
// The third stake difference: the height to cut or fill, or in the crown methods the
// height difference to the left cross slope.
class DelValThreeComboLineC : public RoadComboLineC
{
public:
    static constexpr double LIMIT = 999.9999;

    DelValThreeComboLineC();

    // All items (5001).
    void OnModelItemChanged(long lItemId, long lArgument) override;
    // The stake mode (5010).
    void OnConfigChanged(long lChangeId, long lArgument) override;
    // The label of the current stake mode.
    virtual void SetupForStakeMode();
    virtual void RefreshValue();

protected:
    // The cut or fill label of a stake mode; false (reported) for a mode there is none for.
    static bool GetHeightLabel(const SetoutModelC& oSetoutModel, short nStakeMode, unsigned long& ulToken);
};
} // namespace CV
