#pragma once
#include "CV_RoadConfigModel.h"

namespace CVL
{
// The rail configuration (model 22): the road configuration with the track's nominal
// gauge and cant base, how heights, chainages and the reflector height are taken, and the
// track-gauge device with the reflector on it. Kept in configuration set (12050, 12050),
// version 7: the road record, then the rail record. The change word tells the measuring
// and defining controllers what the configuration pages changed; it is never stored.
class RailConfigModelC : public CV::RoadConfigModelC
{
public:
    enum ItemIdE : long
    {
        MI_dSuperElevationBase = 35,
        MI_dNominalGauge,
        MI_nSuperElevationMode,
        MI_nCentreLineHeightMethod,
        MI_bCalcDirectChainage,
        MI_bDisableChainageCL,
        MI_nReflectorHeightMode,
        MI_nGaugeDeviceModel,
        MI_dGaugeReflectorHeight,
        MI_dGaugeReflectorOffset
    };
    enum SuperElevationModeE : short
    {
        SEM_Design = 0
    };
    enum CentreLineHeightE : short
    {
        CH_CentreLineGeometry = 0
    };
    enum ReflectorHeightE : short
    {
        RH_Vertical = 0,
        RH_Perpendicular = 1
    };
    // Named by the makers' names the Gauge device page lists them under, which are not
    // their protocols': the K700-FIX speaks the absolute RLM protocol and reads its
    // calibration file, the "RLM ABSOLUTE" the plain RLM lines.
    enum GaugeDeviceModelE : short
    {
        GDM_None = 0,
        GDM_K700Fix = 1,
        GDM_RlmAbsolute = 2,
        GDM_Tracktelo = 11,
        GDM_TrackteloLrBt = 12
    };
    // Bits of the change word, by the item whose change raises them.
    enum ChangeFlagE : unsigned long
    {
        CF_SuperElevationBase = 0x1,
        CF_NominalGauge = 0x2,
        CF_CalcDirectChainage = 0x4,
        CF_SuperElevationMode = 0x10,
        CF_CentreLineHeightMethod = 0x20,
        CF_DisableChainageCL = 0x40,
        CF_ReflectorHeightMode = 0x200,
        CF_GaugeDeviceModel = 0x400,
        CF_GaugeReflectorHeight = 0x800
    };
    static constexpr unsigned long CFG_SET_RailConfig = 12050;
    static constexpr unsigned long RAIL_CNF_VERSION_NR = 7;
    static constexpr unsigned long RAIL_MARKER = 12050;

    RailConfigModelC();

    // The rail items only; the road items keep what they hold.
    void SetDefaults() override;
    // The road record, then the rail record; another version or marker gives the rail
    // defaults.
    bool ReadConfigData(ConfigSetArchiveC* poArchive) override;
    // The road record, then the rail record, as ReadConfigData reads them.
    bool WriteConfigData(ConfigSetArchiveC& oArchive) const;
    // The reflector height and offset of the selected gauge device into items 43 and 44
    // (empty where the device gives none); false (items unchanged) without a device or its
    // connector.
    bool UpdateReflectorFromDevice();

    unsigned long GetChangeFlags() const { return m_ulChangeFlags; }
    // Setting a bit marks the model modified; clearing alone leaves the mark.
    void UpdateChangeFlags(unsigned long ulSet, unsigned long ulClear);

private:
    void DeclareRailItems();
    void SetRailDefaults();

    unsigned long m_ulChangeFlags = 0;
};
} // namespace CVL
