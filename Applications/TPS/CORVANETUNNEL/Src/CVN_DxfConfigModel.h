#pragma once
#include "ABL/AppConfigModelC.h"

namespace CVN
{
// The drawing settings of the profiles' DXF export: whether the over- and undercut areas
// are drawn, whether the measured profile is closed, the two lower limits that leave
// measured points out, how many profiles share a row, and the drawing's base size for
// line types, points and texts (fixed). Kept in the tunnel's configuration set 16.
class DxfConfigModelC : public ABL::AppConfigModelC
{
public:
    static constexpr unsigned long CFG_SET_DxfSettings = 16;
    static constexpr unsigned long CFG_VERSION_DxfSettings = 0;
    static constexpr long PROFILES_PER_ROW_MIN = 1;
    static constexpr long PROFILES_PER_ROW_MAX = 100000;

    DxfConfigModelC();
    ~DxfConfigModelC() override = default;

    void SetDefaults() override;

    bool IsCutAreasDrawn() const { return m_bCutAreasDrawn; }
    void SetCutAreasDrawn(bool bDrawn) { m_bCutAreasDrawn = bDrawn; }
    bool IsMeasProfileClosed() const { return m_bMeasProfileClosed; }
    void SetMeasProfileClosed(bool bClosed) { m_bMeasProfileClosed = bClosed; }
    bool IsVertOffsetLimitUsed() const { return m_bVertOffsetLimitUsed; }
    void SetVertOffsetLimitUsed(bool bUsed) { m_bVertOffsetLimitUsed = bUsed; }
    bool IsTunnelOffsetLimitUsed() const { return m_bTunnelOffsetLimitUsed; }
    void SetTunnelOffsetLimitUsed(bool bUsed) { m_bTunnelOffsetLimitUsed = bUsed; }
    double GetDrawingSize() const { return m_dDrawingSize; }
    double GetVertOffsetLimit() const { return m_dVertOffsetLimit; }
    void SetVertOffsetLimit(double dLimit) { m_dVertOffsetLimit = dLimit; }
    double GetTunnelOffsetLimit() const { return m_dTunnelOffsetLimit; }
    void SetTunnelOffsetLimit(double dLimit) { m_dTunnelOffsetLimit = dLimit; }
    long GetProfilesPerRow() const { return m_lProfilesPerRow; }
    void SetProfilesPerRow(long lCount) { m_lProfilesPerRow = lCount; }

    // The set read into the model (true), or the defaults when there is none of version 0.
    bool Load();
    bool Save() const;

private:
    bool m_bCutAreasDrawn = true;
    bool m_bMeasProfileClosed = true;
    bool m_bVertOffsetLimitUsed = false;
    bool m_bTunnelOffsetLimitUsed = false;
    double m_dDrawingSize = 0.05;
    double m_dVertOffsetLimit = 4.0;
    double m_dTunnelOffsetLimit = -0.5;
    long m_lProfilesPerRow = 4;
};
} // namespace CVN
