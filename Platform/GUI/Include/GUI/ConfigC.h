#pragma once

namespace GUI
{
// The display settings of the controller that every screen follows.
class ConfigC
{
public:
    static constexpr unsigned short DEFAULT_DECIMALS_DISTANCE = 3;

    static ConfigC* Instance();

    unsigned short GetDecimalPlacesDistance() const { return m_unDecimalsDistance; }
    void SetDecimalPlacesDistance(unsigned short unDecimals) { m_unDecimalsDistance = unDecimals; }

private:
    ConfigC() = default;

    unsigned short m_unDecimalsDistance = DEFAULT_DECIMALS_DISTANCE;
};
} // namespace GUI
