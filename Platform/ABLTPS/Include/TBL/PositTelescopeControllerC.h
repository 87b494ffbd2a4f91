#pragma once
#include "GUI/ControllerC.h"

#include <optional>

namespace TBL
{
// The framework's telescope positioning: turns the telescope to a horizontal circle
// reading (and a zenith angle) at the instrument's speed on the framework's clock, then
// ends with EC_KEY_CONT (1, positioned) or EC_KEY_ESC (2, failed).
class PositTelescopeControllerC : public GUI::ControllerC
{
public:
    PositTelescopeControllerC() = default;
    ~PositTelescopeControllerC() override;

    void SetTargetHz(double dHz);
    void SetTargetHzV(double dHz, double dV);
    // 0: the positioning does not wait for the records to settle.
    void SetUpdateMode(int nMode) { m_nUpdateMode = nMode; }
    int GetUpdateMode() const { return m_nUpdateMode; }
    std::optional<double> GetTargetHz() const { return m_oHz; }
    std::optional<double> GetTargetV() const { return m_oV; }

    void OnControllerActivated() override;

private:
    void OnTurned();

    std::optional<double> m_oHz;
    std::optional<double> m_oV;
    int m_nUpdateMode = 1;
    bool m_bStarted = false;
};

// The horizontal circle reading of a grid bearing (clockwise from north) with the current
// set-up's orientation; the bearing itself without a set-up.
double ConvertHzAngle(double dBearing);
// A direction brought into 0 to 2 pi.
double NormalizeDirection(double dDirection);
} // namespace TBL
