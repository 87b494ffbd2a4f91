#pragma once
#include "ABL/AppConfigModelC.h"

namespace REP
{
// The settings of the reference-plane application: the tolerance of the points that
// define a plane, the face-scan distance, the map distance, the red laser and whether new
// planes use local plane coordinates; the display mask is the base's. The model made last
// stays reachable (GetLastUsedConfigModel) after its controller is gone.
class ConfigModelC : public ABL::AppConfigModelC
{
public:
    static constexpr long APPL_TYPE = 10035;
    static constexpr unsigned long CONFIG_SET = 0;
    static constexpr unsigned long CONFIG_VERSION = 2;

    ConfigModelC();
    ~ConfigModelC() override = default;

    // Null until a model was made.
    static ConfigModelC* GetLastUsedConfigModel();

    bool IsRedLaserEnabled() const { return m_bRedLaser; }
    void EnableRedLaser(bool bEnabled) { m_bRedLaser = bEnabled; }
    double GetPlaneDefTolerance() const { return m_dPlaneDefTolerance; }
    void SetPlaneDefTolerance(double dTolerance) { m_dPlaneDefTolerance = dTolerance; }
    double GetFaceScanDistance() const { return m_dFaceScanDistance; }
    void SetFaceScanDistance(double dDistance) { m_dFaceScanDistance = dDistance; }
    double GetMapDistance() const { return m_dMapDistance; }
    void SetMapDistance(double dDistance) { m_dMapDistance = dDistance; }
    bool GetUseLocalCoordSys() const { return m_bUseLocalCoordSys; }
    void SetUseLocalCoordSys(bool bUse) { m_bUseLocalCoordSys = bUse; }
    // What a configuration that was never stored holds.
    void SetDefaults() override;

private:
    bool m_bRedLaser = false;
    double m_dPlaneDefTolerance = 0.0;
    double m_dFaceScanDistance = 0.0;
    double m_dMapDistance = 0.3;
    bool m_bUseLocalCoordSys = false;
};
} // namespace REP
