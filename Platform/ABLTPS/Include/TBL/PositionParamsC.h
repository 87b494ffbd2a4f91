#pragma once
#include <vector>

namespace TBL
{
// How the framework turns the telescope before it measures: the positioning modes in the
// order they were added, the measurement's sensor setting, three switches (A, B, C) and the
// options; option OPT_StoreAfterMeasuring records the point once its distance is measured.
class PositionParamsC
{
public:
    static constexpr int OPT_StoreAfterMeasuring = 5;

    void AddMode(int nMode) { m_vnModes.push_back(nMode); }
    const std::vector<int>& GetModes() const { return m_vnModes; }
    void SetSensorSetting(int nSetting) { m_nSensorSetting = nSetting; }
    int GetSensorSetting() const { return m_nSensorSetting; }
    void SetSwitchA(bool bOn) { m_abSwitches[0] = bOn; }
    void SetSwitchB(bool bOn) { m_abSwitches[1] = bOn; }
    void SetSwitchC(bool bOn) { m_abSwitches[2] = bOn; }
    bool IsSwitchA() const { return m_abSwitches[0]; }
    bool IsSwitchB() const { return m_abSwitches[1]; }
    bool IsSwitchC() const { return m_abSwitches[2]; }
    void AddOption(int nOption) { m_vnOptions.push_back(nOption); }
    const std::vector<int>& GetOptions() const { return m_vnOptions; }
    bool HasOption(int nOption) const;

private:
    std::vector<int> m_vnModes;
    int m_nSensorSetting = 0;
    bool m_abSwitches[3] = {false, false, false};
    std::vector<int> m_vnOptions;
};
} // namespace TBL
