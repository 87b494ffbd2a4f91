#pragma once

namespace TPI
{
// The instrument's prism search: its target view mode (0 off). A copy as the measurement
// configuration is one: Get, the setter, Activate.
class PrismSearchConfigC
{
public:
    PrismSearchConfigC() = default;
    bool Get();
    bool Activate() const;
    int GetTargetViewMode() const { return m_nTargetViewMode; }
    // The simulated instrument knows the view on or off.
    bool SetTargetViewMode(int nMode);

    // The instrument of a new run.
    static void ResetCurrent();

private:
    int m_nTargetViewMode = 0;
};
} // namespace TPI
