/*
 * Fills the extras menu of each set-out method with its commands, added in the order listed. The
 * constructors name commands by number, and AddCommands turns these into the ids of the current
 * build. Listing a command does not settle whether it is offered: IsExtrasCommandOffered judges
 * that by the command table and the active method. In this file the stake menus list
 * XC_EqualiseChainage and the check menus do not, in line with the table's rule for it.
 */
#include "CV_ExtraMenuConfig.h"

#include "CV_ExtraMenuCommandTable.h"

#include <initializer_list>

namespace CV
{
namespace
{
constexpr unsigned short NO_TOKEN = 0xFFFF;
constexpr unsigned long NO_BITMAP = 0xFFFF;

// The bitmap id applies to every command of the call, so an entry with its own picture needs a
// separate call.
void AddCommands(MenuConfigC& oMenu, std::initializer_list<ExtrasCommandE> aeCommands,
                 unsigned long ulBitmapId = NO_BITMAP)
{
    for (const ExtrasCommandE eCommand : aeCommands)
    {
        // XC_BoxSetout, number 12, becomes 5012 in the road build and 5032 in the rail build,
        // whose base is 5020.
        oMenu.AddItem({ExtrasCommandId(eCommand), NO_TOKEN, NO_TOKEN, 10040, ulBitmapId, NO_BITMAP});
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
    // The two peg commands exclude each other by the table: XC_PlaceReferencePeg needs advanced
    // slope method 0, 3 or 4 and XC_PlaceSurfaceRefPegSlope needs 5, so a task fits at most one.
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
    // Same commands as the stake crown menu, but a separate list: a change to one does not reach
    // the other.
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
