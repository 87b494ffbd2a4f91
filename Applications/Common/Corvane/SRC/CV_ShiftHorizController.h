#pragma once
#include "CV_ShiftBaseController.h"

namespace CV
{
// The page controller of the horizontal design shift: it makes its dialog (57) and keeps
// the range in the selected task's horizontal shift.
class ShiftHorizControllerC : public ShiftBaseControllerC
{
public:
    ShiftHorizControllerC();
    ~ShiftHorizControllerC() override = default;

    const KRT::ChainageC& GetBeginChainage() override;
    const KRT::ChainageC& GetEndChainage() override;
    void SetBeginChainage(const KRT::ChainageC& oChainage) override;
    void SetEndChainage(const KRT::ChainageC& oChainage) override;
    bool IsShiftApplied() override;
};
} // namespace CV
