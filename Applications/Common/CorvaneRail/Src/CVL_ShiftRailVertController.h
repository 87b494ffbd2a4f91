#pragma once
#include "CV_ShiftVertController.h"

namespace CVL
{
// The vertical design-shift page of a rail task, checked on the track as the horizontal
// page is.
class ShiftRailVertControllerC : public CV::ShiftVertControllerC
{
public:
    ShiftRailVertControllerC(CV::ShiftBaseDialogC* poDialog, long lDialogId);
    ~ShiftRailVertControllerC() override = default;

    bool CheckShiftRange(const KRT::ChainageC& oBegin, const KRT::ChainageC& oEnd) override;
};
} // namespace CVL
