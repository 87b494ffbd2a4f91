#pragma once
#include "CV_RoadComboLine.h"

namespace CV
{
// A line that takes a distance item: what the surveyor enters is stored, with the scale
// factor applied in SCALE_Factor, and announced; an emptied line resets the item.
class DistanceInComboLineC : public RoadComboLineC
{
public:
    DistanceInComboLineC(unsigned long ulLabelTok, long lItemId, const ScaleModeE& eScaleMode = SCALE_None);

    void OnCtrlEvent(long lEvent, long lArgument) override;
};
} // namespace CV
