#pragma once
#include "CV_ShiftBaseController.h"

namespace CV
{
// The page controller of the vertical design shift: the range is the selected task's
// vertical one. Under the DTM check the shift is a height over the whole terrain, with
// no range to check.
class ShiftVertControllerC : public ShiftBaseControllerC
{
public:
    ShiftVertControllerC(ShiftBaseDialogC* poDialog, long lDialogId);
    ~ShiftVertControllerC() override = default;

    const KRT::ChainageC& GetBeginChainage() override;
    const KRT::ChainageC& GetEndChainage() override;
    void SetBeginChainage(const KRT::ChainageC& oChainage) override;
    void SetEndChainage(const KRT::ChainageC& oChainage) override;
    bool IsShiftApplied() override;
    bool IsShiftAvailable() override;
};
} // namespace CV
