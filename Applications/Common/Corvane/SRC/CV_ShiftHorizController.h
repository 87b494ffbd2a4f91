#pragma once
#include "CV_ShiftBaseController.h"

namespace CV
{
// The page controller of the horizontal design shift: the range is the selected task's
// horizontal one.
class ShiftHorizControllerC : public ShiftBaseControllerC
{
public:
    ShiftHorizControllerC(ShiftBaseDialogC* poDialog, long lDialogId);
    ~ShiftHorizControllerC() override = default;

    const KRT::ChainageC& GetBeginChainage() override;
    const KRT::ChainageC& GetEndChainage() override;
    void SetBeginChainage(const KRT::ChainageC& oChainage) override;
    void SetEndChainage(const KRT::ChainageC& oChainage) override;
    bool IsShiftApplied() override;
};
} // namespace CV
