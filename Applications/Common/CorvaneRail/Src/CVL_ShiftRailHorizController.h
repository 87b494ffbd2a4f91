#pragma once
#include "CV_ShiftHorizController.h"

namespace CVL
{
// The horizontal design-shift page of a rail task: a range is accepted only where the
// road accepts it and both its chainages lie on the track of the selected rail layer.
class ShiftRailHorizControllerC : public CV::ShiftHorizControllerC
{
public:
    ShiftRailHorizControllerC(CV::ShiftBaseDialogC* poDialog, long lDialogId);
    ~ShiftRailHorizControllerC() override = default;

    bool CheckShiftRange(const KRT::ChainageC& oBegin, const KRT::ChainageC& oEnd) override;

    // The track's part of the check, shared by both pages: the selected layer of the task
    // carries both chainages onto its track, the first that it cannot being told.
    static bool CheckRangeOnTrack(const KRT::ChainageC& oBegin, const KRT::ChainageC& oEnd);
};
} // namespace CVL
