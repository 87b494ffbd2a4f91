#pragma once
#include "CV_BaseConfigModel.h"
#include "OBS/SubjectC.h"

namespace CV
{
// Changes announced on the road configuration model's subject (event id, value).
enum RoadConfigChangeE : long
{
    // Value 1 when lines are now extended, 0 when not.
    RCC_ExtendLine = 5007,
    RCC_DisplayMask = 5008,
    RCC_Orientation = 5009,
    RCC_StakeMode = 5010,
    RCC_BeepFaster = 5015,
    RCC_AutoPosition = 5019,
    RCC_WorkingCorridor = 5020,
    RCC_ConfigClosed = 5021,
    RCC_ScaleFactor = 5022,
    RCC_AllLayers = 5023
};

// What the model announces its changes with, and the road map's all-layers switch.
struct RoadConfigNotifyDataC
{
    OBS::SubjectC* poSubject = nullptr;
    bool bAllLayers = false;
};

// The user configuration of road stake-out and road check (model 2): 34 typed items
// kept in configuration set (10040, 9), version 4, and the all-layers switch of the
// road maps, which lives in memory only.
class RoadConfigModelC : public BaseConfigModelC
{
public:
    enum ItemIdE : long
    {
        MI_nTPSOrientateType = 1,
        MI_nGPSOrientateType,
        MI_strLastPoint,
        MI_strKnowPoint,
        MI_nStakeModeType,
        MI_bBullsEyeNearestHalfMeter,
        MI_bBeepFaster,
        MI_nBeepFasterDistType,
        MI_dBeepStartDistance,
        MI_dWorkingCorridor,
        MI_bShowTangetPoint,
        MI_nTangetsType,
        MI_nSlopeSignsType,
        MI_bExtendLine,
        MI_nExtendSlopesType,
        MI_bApplyScaleFactor,
        MI_dScaleFactor,
        MI_bQualityCheck,
        MI_nQualityCheckType,
        MI_dChainageLimit,
        MI_dOffsetLimit,
        MI_dPositionLimit,
        MI_dHeightLimitUp,
        MI_dHeightLimitDown,
        MI_bShowDisplayMask,
        MI_bUpdateOnlyIsDistance,
        MI_bAutoPosition,
        MI_nAutoPositionType,
        MI_dAutoPositLimit,
        MI_dAutoPositHgtLimit,
        MI_dAutoPositChainLimit,
        MI_dAutoPositOffsetLimit,
        MI_nAutoPositLayerOn,
        MI_nAutoPositIterationsMax
    };
    enum OrientateE : short
    {
        ORIENTATE_North = 0,
        ORIENTATE_Sun,
        ORIENTATE_LastPoint,
        ORIENTATE_KnownPoint,
        ORIENTATE_Arrow,
        ORIENTATE_FromStation,
        ORIENTATE_ToStation,
        ORIENTATE_Alignment
    };
    enum StakeModeE : short
    {
        STAKE_Polar = 0,
        STAKE_Orthogonal,
        STAKE_ChainOffset
    };
    enum BeepDistanceE : short
    {
        BEEPDISTANCE_1D = 0,
        BEEPDISTANCE_2D,
        BEEPDISTANCE_3D
    };
    // A bit set: bit 1 horizontal, bit 2 vertical.
    enum TangentPointsE : short
    {
        TANGPNT_Hz = 1,
        TANGPNT_Vt = 2,
        TANGPNT_Hz_Vt = 3
    };
    enum SlopeSignsE : short
    {
        SLOPESI_RelFrom = 2
    };
    enum SlopeExtensionE : short
    {
        SLOPEEXP_Yes_Warning = 2
    };
    enum QualityCheckE : short
    {
        QUAL_ChOffHt = 1,
        QUAL_ChOff,
        QUAL_PosHt,
        QUAL_Pos,
        QUAL_Ht
    };
    enum AutoPositionE : short
    {
        AUTOPOS_2D = 0,
        AUTOPOS_3D,
        AUTOPOS_2DMeas,
        AUTOPOS_Advanced,
        AUTOPOS_Height
    };
    enum LaserE : short
    {
        LASER_Off = 0,
        LASER_OnPoint
    };
    // Index of the maximum number of positioning iterations (0 to 8).
    enum MaxIterationsE : short
    {
        MAXITE_Six = 4
    };
    static constexpr unsigned long CFG_SET_RoadConfig = 9;
    // The longest text the record keeps, with its terminating zero.
    static constexpr size_t TEXT_BUFFER_SIZE = 256;

    RoadConfigModelC();
    ~RoadConfigModelC() override;

    // The info-page configurations of the set-out methods first, then the road
    // configuration itself.
    bool LoadConfigData() override;
    void SetDefaults() override;
    // False for a null archive and when any field of the record cannot be read; the
    // items then hold their defaults.
    bool ReadConfigData(ConfigSetArchiveC* poArchive) override;
    // Writes the record ReadConfigData reads into the opened archive; an empty double is
    // written as the undefined-double marker.
    bool WriteConfigData(ConfigSetArchiveC& oArchive) const;

    // Created on the first request.
    OBS::SubjectC* GetSubject();
    // Announces a change to the observers, with the value the change id carries;
    // nothing happens while no subject was asked for.
    void NotifyConfigChange(RoadConfigChangeE eChange);

    void SetAllLayers(const bool& bAllLayers);
    bool GetAllLayers() const;
    RoadConfigNotifyDataC* GetNotifyData() const { return m_poNotifyData; }

    RoadConfigModelC(const RoadConfigModelC&) = delete;
    RoadConfigModelC& operator=(const RoadConfigModelC&) = delete;

private:
    void DeclareItems();
    void LoadInfoPageConfigs() const;

    RoadConfigNotifyDataC* m_poNotifyData;
};
} // namespace CV
