#pragma once
#include "CV_RoadComboLine.h"

namespace CV
{
// A line that shows a distance item.
class DistanceOutComboLineC : public RoadComboLineC
{
public:
    DistanceOutComboLineC(unsigned long ulLabelTok, long lItemId, const ScaleModeE& eScaleMode = SCALE_None);

    // Refreshes on its own item and on all items (5001).
    void OnModelItemChanged(long lItemId, long lArgument) override;
};
} // namespace CV
