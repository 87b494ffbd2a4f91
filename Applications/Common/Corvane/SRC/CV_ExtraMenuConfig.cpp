#include "CV_ExtraMenuConfig.h"

#include <initializer_list>

// The road, rail and tunnel builds number the same extras commands from their own base.
#ifndef CMD_ID_ENGINEERING_FIRST
#error "CMD_ID_ENGINEERING_FIRST must be set by the build"
#endif

namespace CV
{
namespace
{
// Extras command numbers (1 ... 15) of the extras command table.
enum ExtrasCommandE : long
{
    XC_DtmHeightsEntry = 1,
    XC_ManualSlope = 2,
    XC_CurrentSlope = 3,
    XC_ResetSlopeToDesign = 4,
    XC_PlaceSurfaceRefPegSlope = 5,
    XC_PlaceReferencePeg = 6,
    XC_RoadDataManagement = 7,
    XC_EqualiseChainage = 8,
    XC_ReinitialiseSearch = 9,
    XC_ReferenceShift = 10,
    XC_AdditionalLayerInfoMap = 11,
    XC_BoxSetout = 12,
    XC_CurrentAngleToAlign = 13,
    XC_IntersectionMap = 14,
    XC_CogoRoadRail = 15
};

constexpr unsigned short NO_TOKEN = 0xFFFF;
constexpr unsigned long NO_BITMAP = 0xFFFF;

void AddCommands(MenuConfigC& oMenu, std::initializer_list<ExtrasCommandE> aeCommands,
                 unsigned long ulBitmapId = NO_BITMAP)
{
    for (const ExtrasCommandE eCommand : aeCommands)
    {
        oMenu.AddItem({CMD_ID_ENGINEERING_FIRST + eCommand, NO_TOKEN, NO_TOKEN, 10040, ulBitmapId, NO_BITMAP});
    }
}
} // namespace

StakeStringlineExtraMenuConfigC::StakeStringlineExtraMenuConfigC()
{
    AddCommands(*this, {XC_DtmHeightsEntry, XC_EqualiseChainage, XC_CurrentAngleToAlign, XC_IntersectionMap,
                        XC_RoadDataManagement, XC_AdditionalLayerInfoMap, XC_CogoRoadRail, XC_BoxSetout,
                        XC_ReinitialiseSearch});
}

CheckStringlineExtraMenuConfigC::CheckStringlineExtraMenuConfigC()
{
    AddCommands(*this, {XC_DtmHeightsEntry, XC_AdditionalLayerInfoMap, XC_CogoRoadRail, XC_ReinitialiseSearch});
}

StakeSlopeExtraMenuConfigC::StakeSlopeExtraMenuConfigC()
{
    AddCommands(*this, {XC_EqualiseChainage, XC_CurrentSlope, XC_ManualSlope, XC_ResetSlopeToDesign,
                        XC_PlaceReferencePeg, XC_PlaceSurfaceRefPegSlope, XC_ReferenceShift,
                        XC_AdditionalLayerInfoMap, XC_ReinitialiseSearch, XC_CurrentAngleToAlign});
}

CheckSlopeExtraMenuConfigC::CheckSlopeExtraMenuConfigC()
{
    AddCommands(*this, {XC_ManualSlope, XC_CurrentSlope, XC_ResetSlopeToDesign, XC_ReferenceShift,
                        XC_AdditionalLayerInfoMap, XC_ReinitialiseSearch});
}

StakeXSlopeExtraMenuConfigC::StakeXSlopeExtraMenuConfigC()
{
    AddCommands(*this, {XC_DtmHeightsEntry, XC_EqualiseChainage, XC_ReferenceShift, XC_AdditionalLayerInfoMap,
                        XC_ReinitialiseSearch});
}

CheckXSlopeExtraMenuConfigC::CheckXSlopeExtraMenuConfigC()
{
    AddCommands(*this, {XC_DtmHeightsEntry, XC_ReferenceShift, XC_AdditionalLayerInfoMap, XC_ReinitialiseSearch});
}

StakeCrownExtraMenuConfigC::StakeCrownExtraMenuConfigC()
{
    AddCommands(*this, {XC_DtmHeightsEntry, XC_EqualiseChainage, XC_AdditionalLayerInfoMap, XC_ReinitialiseSearch});
}

CheckCrownExtraMenuConfigC::CheckCrownExtraMenuConfigC()
{
    AddCommands(*this, {XC_DtmHeightsEntry, XC_AdditionalLayerInfoMap, XC_ReinitialiseSearch});
}

StakeLayerExtraMenuConfigC::StakeLayerExtraMenuConfigC()
{
    AddCommands(*this, {XC_DtmHeightsEntry, XC_EqualiseChainage, XC_AdditionalLayerInfoMap, XC_ReinitialiseSearch});
}

CheckLayerExtraMenuConfigC::CheckLayerExtraMenuConfigC()
{
    AddCommands(*this, {XC_DtmHeightsEntry, XC_AdditionalLayerInfoMap, XC_ReinitialiseSearch});
}

CheckDTMExtraMenuConfigC::CheckDTMExtraMenuConfigC()
{
    // The only extras entry with a picture of its own: the DTM check's.
    AddCommands(*this, {XC_DtmHeightsEntry}, 841);
}
} // namespace CV
