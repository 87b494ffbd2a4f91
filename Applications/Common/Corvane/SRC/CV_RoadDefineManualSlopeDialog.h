#pragma once
#include "CV_RoadDefineDialog.h"

namespace CV
{
// The slope page of the manual-slope methods: layer, defined chainage, hinge line and the
// side and values of the slope that the surveyor types in.
class RoadDefineManualSlopeDialogC : public RoadDefineDialogC
{
public:
    long GetCtrlLineId(unsigned short unIndex) override;
};
} // namespace CV
