#pragma once
#include "FFX_ConfigModel.h"

#include <cstdint>

namespace FFX::TPS
{
// The total station's settings for the machine system: the operating range and the
// reflector height (kept in the configuration set), automatic tracking and the sub-pixel
// mode (read from "ffix.ini").
class TpsConfigModelC : public FFX::ConfigModelC
{
public:
    static constexpr uint16_t unDEFAULT_MIN_RANGE = 10;
    static constexpr uint16_t unDEFAULT_MAX_RANGE = 250;

    TpsConfigModelC() = default;

    void SetOperatingRange(uint16_t unMinimum, uint16_t unMaximum);
    void GetOperatingRange(uint16_t& unMinimum, uint16_t& unMaximum) const;
    void SetReflectorHeight(double dHeight);
    void GetReflectorHeight(double& dHeight) const { dHeight = m_dReflectorHeight; }
    double GetReflectorHeight() const { return m_dReflectorHeight; }
    void SetSubpixel(bool bOn) { m_bSubpixel = bOn; }
    bool GetSubpixel() const { return m_bSubpixel; }
    void SetAutoTracking(bool bOn) { m_bAutoTracking = bOn; }
    bool GetAutoTracking() const { return m_bAutoTracking; }

private:
    uint16_t m_unMinimumRange = unDEFAULT_MIN_RANGE;
    uint16_t m_unMaximumRange = unDEFAULT_MAX_RANGE;
    double m_dReflectorHeight = 0.0;
    bool m_bAutoTracking = false;
    bool m_bSubpixel = true;
};
} // namespace FFX::TPS
