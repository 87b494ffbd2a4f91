#pragma once
#include "CV_ShiftBaseController.h"

namespace CVN
{
// The controller of the tunnel shift page (dialog 206): the range is the tunnel task's.
// The shift of the profile has no range to check, so the page never holds CONT back.
class ShiftTunnelControllerC : public CV::ShiftBaseControllerC
{
public:
    static constexpr long DLG_ShiftTunnel = 206;

    ShiftTunnelControllerC();
    ~ShiftTunnelControllerC() override = default;

    const KRT::ChainageC& GetBeginChainage() override;
    const KRT::ChainageC& GetEndChainage() override;
    void SetBeginChainage(const KRT::ChainageC& oChainage) override;
    void SetEndChainage(const KRT::ChainageC& oChainage) override;
    bool IsShiftApplied() override;
    bool IsShiftAvailable() override { return false; }
};
} // namespace CVN
