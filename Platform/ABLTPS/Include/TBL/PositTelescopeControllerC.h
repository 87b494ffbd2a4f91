#pragma once
#include "GUI/ControllerC.h"

#include <optional>

namespace TBL
{
// The framework's telescope positioning: turns the telescope to a horizontal circle
// reading (and a zenith angle) at the instrument's speed on the framework's clock, then
// ends with EC_KEY_CONT (1, positioned) or EC_KEY_ESC (2, failed). Built with a face
// change (second argument 1) it turns the telescope into the other face of where it points:
// Hz by pi, V to 2 pi - V. Each activation after a close positions again.
class PositTelescopeControllerC : public GUI::ControllerC
{
public:
    PositTelescopeControllerC() = default;
    PositTelescopeControllerC(int nUpdateMode, int nChangeFace) : m_nUpdateMode(nUpdateMode), m_bChangeFace(nChangeFace == 1) {}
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
    void Finish(long lExitCode);

    int m_nUpdateMode = 1;
    bool m_bChangeFace = false;
    bool m_bStarted = false;
};

// The horizontal circle reading of a grid bearing (clockwise from north) with the current
// set-up's orientation; the bearing itself without a set-up.
double ConvertHzAngle(double dBearing);
// The telescope is in that face (1 or 2); otherwise the information line asks for the face
// change and the answer is false.
bool CheckFace(int nFace);
// A direction brought into 0 to 2 pi.
double NormalizeDirection(double dDirection);
// A sight's Hz and V brought into 0 to 2 pi; mode 1 first brings a face-2 sight (V > pi) to
// face 1.
void NormalizeDirection(double& dHz, double& dV, int nMode);
} // namespace TBL
