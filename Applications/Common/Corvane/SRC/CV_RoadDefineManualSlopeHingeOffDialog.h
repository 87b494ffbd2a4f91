#pragma once
#include "CV_RoadDefineDialog.h"

namespace CV
{
// The hinge page of the manual-slope methods: whether the hinge is set by hand, its
// offset and height type, and the lines of that type (the height, the DTM, the
// cross-slope pair), made anew on every activation.
class RoadDefineManualSlopeHingeOffDialogC : public RoadDefineDialogC
{
public:
    long GetCtrlLineId(unsigned short unIndex) override;
    void RebuildHingeCtrls() override;
    // Refreshes the page's lines only, in their order of dependence.
    void UpdateCtrls() override;

private:
    void AddHingeCtrl(long lLineId);
};
} // namespace CV
