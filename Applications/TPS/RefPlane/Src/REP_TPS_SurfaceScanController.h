#pragma once
#include "ABL/JobHelperC.h"
#include "GUI/ControllerC.h"

namespace REP::TPS
{
// The scan of a surface with the total station, offered to other applications under
// controller 3001: its own model on the surface-scan task, the scan settings, then the
// scan. It ends with continue when the scan was left after it ended.
class SurfaceScanControllerC : public GUI::ControllerC
{
public:
    static constexpr long CONTROLLER_ID = 3001;
    enum SubControllerE : long
    {
        CTL_SCAN_SETTINGS = 1,
        CTL_SCAN = 2
    };

    explicit SurfaceScanControllerC(GUI::AppBaseC* poParent = nullptr);
    ~SurfaceScanControllerC() override;

    void OnActiveControllerClosed(long lControllerId, long lExitCode) override;
    void Setup() override;
    void OnControllerActivated() override;
    void OnControllerDeactivated(long lExitCode) override;
    bool IsJobOpen() const { return m_oJob.IsOpen(); }

private:
    // The measurement job, open exactly while the controller is active.
    ABL::JobHelperC m_oJob;
};
} // namespace REP::TPS
