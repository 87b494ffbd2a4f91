#pragma once
#include <array>
#include <initializer_list>

// The road, rail and tunnel builds number the same extras commands from their own base.
#ifndef CV_EXTRAS_ID_BASE
#error "CV_EXTRAS_ID_BASE must be set by the build"
#endif

namespace CV
{
// The build's base of the extras command ids (5000 road, 5020 rail, 5040 tunnel); a menu
// entry with this id is a blank line.
constexpr long CMD_ID_DO_NOTHING = CV_EXTRAS_ID_BASE;
// Menu entry ids count from here in every build: an entry's id is its command id minus it.
constexpr long CMD_ID_ENGINEERING_FIRST = 5000;
// The COGO rail command keeps its id in every build.
constexpr long CMD_ID_COGO_RAIL = 5091;
constexpr long ROAD_EXTRAS_ID_BASE = 5000;
constexpr long EXTRAS_COMMAND_COUNT = 15;

// The numbers (1 ... 15) of the extras commands, the same in every build.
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
    XC_CogoRoadRail = 15,
    // The COGO rail command, whose id is fixed.
    XC_CogoRail = 0
};

// The command id of a number in the build of a base.
constexpr long ExtrasCommandId(long lNumber, long lBase = CMD_ID_DO_NOTHING)
{
    return lNumber == XC_CogoRail ? CMD_ID_COGO_RAIL : lBase + lNumber;
}

// The road build's id of a command id of the build of a base (the availability rules are
// written with them); 0 for an id of no extras command of that build.
constexpr long RoadCommandId(long lCommandId, long lBase = CMD_ID_DO_NOTHING)
{
    if (lCommandId == CMD_ID_COGO_RAIL)
    {
        return CMD_ID_COGO_RAIL;
    }
    const long lNumber = lCommandId - lBase;
    return lNumber >= 1 && lNumber <= EXTRAS_COMMAND_COUNT ? ROAD_EXTRAS_ID_BASE + lNumber : 0;
}

// A set of set-out method ids (1 ... 8 stake, 501 ... 509 check) as bits.
constexpr unsigned long MethodBit(long lMethodId)
{
    if (lMethodId >= 1 && lMethodId <= 8)
    {
        return 1UL << (lMethodId - 1);
    }
    return lMethodId >= 501 && lMethodId <= 509 ? 1UL << (lMethodId - 501 + 8) : 0;
}
constexpr unsigned long Methods(std::initializer_list<long> alMethodIds)
{
    unsigned long ulBits = 0;
    for (const long lId : alMethodIds)
    {
        ulBits |= MethodBit(lId);
    }
    return ulBits;
}
constexpr bool IsMethodIn(long lMethodId, unsigned long ulMethods)
{
    return (MethodBit(lMethodId) & ulMethods) != 0;
}
// A set of the task's advanced slope methods (0 ... 5) as bits.
constexpr unsigned long SlopeMethods(std::initializer_list<long> alSlopeMethods)
{
    unsigned long ulBits = 0;
    for (const long lMethod : alSlopeMethods)
    {
        ulBits |= 1UL << lMethod;
    }
    return ulBits;
}

// Which set-out methods offer a command in their extras menu.
enum OfferE
{
    // The framework's default: every method, also when none is active.
    OFFER_Always,
    // The methods of the set.
    OFFER_Methods,
    // Every method but those of the set, also when none is active.
    OFFER_AllBut,
    // Any active method while the stake application runs.
    OFFER_AnyStakeMethod
};

// What must hold before an offered command can run now.
enum RunRuleE
{
    RUN_Always,
    RUN_DtmJobOpen,
    RUN_SlopeNotPegged,
    RUN_PositionSlopeNotPegged,
    RUN_HandSlopeNotPegged,
    RUN_SurfacePegFree,
    RUN_ReferencePegFree,
    RUN_EqualiseChainage,
    RUN_ReferenceShift,
    RUN_LayerInfo,
    RUN_AngleToAlign,
    RUN_Intersection
};

// One command of the extras menu: what it is, which menus offer it, when it can run.
struct ExtrasCommandRowS
{
    long lNumber;
    // 1 starts a controller, 3 calls a function.
    int nKind;
    unsigned long ulMenuTok;
    OfferE eOffer;
    unsigned long ulMethods;
    // Offered only when the selected task applies the advanced slope with one of these
    // slope methods; 0: no such condition.
    unsigned long ulAdvSlopeMethods;
    RunRuleE eRunRule;
};

constexpr int KIND_Controller = 1;
constexpr int KIND_Function = 3;
constexpr unsigned long SLOPE_METHODS = Methods({2, 4, 8, 502, 504, 509});

// The sixteen commands, in the order of their ids.
inline constexpr std::array<ExtrasCommandRowS, 16> EXTRAS_COMMANDS = {{
    {XC_DtmHeightsEntry, KIND_Controller, 539, OFFER_AllBut, SLOPE_METHODS, 0, RUN_DtmJobOpen},
    {XC_ManualSlope, KIND_Controller, 879, OFFER_Methods, Methods({2, 502}), 0, RUN_SlopeNotPegged},
    {XC_CurrentSlope, KIND_Controller, 298, OFFER_Methods, SLOPE_METHODS, 0, RUN_PositionSlopeNotPegged},
    {XC_ResetSlopeToDesign, KIND_Function, 299, OFFER_Methods, Methods({2, 502}), 0, RUN_HandSlopeNotPegged},
    {XC_PlaceSurfaceRefPegSlope, KIND_Controller, 537, OFFER_Methods, Methods({2, 4, 8}), SlopeMethods({5}),
     RUN_SurfacePegFree},
    {XC_PlaceReferencePeg, KIND_Function, 300, OFFER_Methods, SLOPE_METHODS, SlopeMethods({0, 3, 4}),
     RUN_ReferencePegFree},
    {XC_RoadDataManagement, KIND_Controller, 344, OFFER_Always, 0, 0, RUN_Always},
    {XC_EqualiseChainage, KIND_Function, 253, OFFER_AnyStakeMethod, 0, 0, RUN_EqualiseChainage},
    {XC_ReinitialiseSearch, KIND_Function, 387, OFFER_Always, 0, 0, RUN_Always},
    {XC_ReferenceShift, KIND_Controller, 398, OFFER_Methods, Methods({2, 3, 502, 503}), 0, RUN_ReferenceShift},
    {XC_AdditionalLayerInfoMap, KIND_Controller, 416, OFFER_Methods,
     Methods({1, 2, 3, 4, 5, 6, 501, 502, 503, 504, 505, 506, 507}), 0, RUN_LayerInfo},
    {XC_BoxSetout, KIND_Controller, 419, OFFER_Methods, Methods({1, 7}), 0, RUN_Always},
    {XC_CurrentAngleToAlign, KIND_Function, 538, OFFER_Methods, Methods({1, 4, 7, 8, 501, 504, 508, 509}), 0,
     RUN_AngleToAlign},
    {XC_IntersectionMap, KIND_Controller, 880, OFFER_Methods, Methods({1, 7, 501, 508}), 0, RUN_Intersection},
    {XC_CogoRoadRail, KIND_Controller, 992, OFFER_Always, 0, 0, RUN_Always},
    {XC_CogoRail, KIND_Controller, 993, OFFER_Always, 0, 0, RUN_Always},
}};

// The row of a command number.
constexpr const ExtrasCommandRowS& ExtrasCommandRow(long lNumber)
{
    for (const ExtrasCommandRowS& oRow : EXTRAS_COMMANDS)
    {
        if (oRow.lNumber == lNumber)
        {
            return oRow;
        }
    }
    return EXTRAS_COMMANDS.back();
}

// The row of a command id of the build of a base; null for an id of no extras command.
constexpr const ExtrasCommandRowS* FindExtrasCommand(long lCommandId, long lBase = CMD_ID_DO_NOTHING)
{
    const long lRoadId = RoadCommandId(lCommandId, lBase);
    if (lRoadId == 0)
    {
        return nullptr;
    }
    return &ExtrasCommandRow(lRoadId == CMD_ID_COGO_RAIL ? XC_CogoRail : lRoadId - ROAD_EXTRAS_ID_BASE);
}
} // namespace CV
