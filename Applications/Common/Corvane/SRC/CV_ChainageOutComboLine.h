#pragma once
#include "CV_RoadComboLine.h"

namespace CV
{
// A line that shows a chainage item.
class ChainageOutComboLineC : public RoadComboLineC
{
public:
    ChainageOutComboLineC(unsigned long ulLabelTok, long lItemId, const ScaleModeE& eScaleMode = SCALE_None);

    // Refreshes on its own item and on all items (5001).
    void OnModelItemChanged(long lItemId, long lArgument) override;
};
} // namespace CV
