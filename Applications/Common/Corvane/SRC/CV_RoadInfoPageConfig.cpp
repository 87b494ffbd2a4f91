/*
 * Defines, for the stake and check methods, which items the information page offers and which ones
 * stand on it by default. The item lists are put together from shared blocks, and apart from the
 * DTM check a check list is the stake list run through CheckList, so a change to a stake list
 * reaches its check page too. Each constructor hands its list and defaults to BuildLayout, which
 * registers the items, then the spacers, then the defaults, and loads the configuration data last.
 * Lists held in function-local statics are made on first use and shared by reference afterwards.
 */
#include "CV_RoadInfoPageConfig.h"

#include "ABL/LineSpace.h"
#include "CV_SetoutValueItems.h"
#include "UTL/Report.h"

#include <algorithm>
#include <string>
#include <vector>

namespace CV
{
namespace
{
// Carries the item's name next to its id, so that BuildLayout can report a refused item by name.
struct NamedItemS
{
    long lId;
    const char* pszName;
};

// The # operator keeps the argument as it is written, so the text is the constant's name while lId
// gets its value. A list entry made this way cannot pair an id with the wrong name.
#define ITEM(id) NamedItemS{id, #id}

using ItemListT = std::vector<NamedItemS>;

// Items the check layouts leave out: there is no defined position to stake.
bool IsStakeOnly(long lId)
{
    return lId == MVI_DelSta || lId == MVI_DefStaOut || lId == MVI_DefEst || lId == MVI_DefNor ||
           lId == MVI_DefHgt;
}

ItemListT CheckList(const ItemListT& vStake)
{
    // The result is a new list in the order of the stake list, which itself stays unchanged. Of
    // the nine coordinate items, for example, six remain, since the three MVI_Def ones are
    // dropped.
    ItemListT vCheck;
    std::copy_if(vStake.begin(), vStake.end(), std::back_inserter(vCheck),
                 [](const NamedItemS& o) { return !IsStakeOnly(o.lId); });
    return vCheck;
}

const ItemListT& CentrelineItems()
{
    static const ItemListT v = {ITEM(MVI_ActVosPntCtl), ITEM(MVI_ActHgtCtl), ITEM(MVI_ActRadCtl),
                                ITEM(MVI_ActTypCtl), ITEM(MVI_ActHosPntCtl), ITEM(MVI_ActTngCtl)};
    return v;
}

const ItemListT& CoordinateItems()
{
    static const ItemListT v = {ITEM(MVI_DefEst), ITEM(MVI_DefNor), ITEM(MVI_DefHgt), ITEM(MVI_ActEst),
                                ITEM(MVI_ActNor), ITEM(MVI_ActHgt), ITEM(MVI_DesEst), ITEM(MVI_DesNor),
                                ITEM(MVI_DesHgt)};
    return v;
}

const ItemListT& TangentItems()
{
    static const ItemListT v = {ITEM(MVI_DelStaNeaHzTng), ITEM(MVI_DelStaNeaVtTng), ITEM(MVI_ActSqrVosPntCtl),
                                ITEM(MVI_ActVtlLenPntCtl), ITEM(MVI_ActRatXslCtl)};
    return v;
}

const ItemListT& DefPointItems()
{
    static const ItemListT v = {ITEM(MVI_ActDirPntDefPnt), ITEM(MVI_ActDstPntDefPnt)};
    return v;
}

// Appends copies in the order of the arguments and does not look for duplicates: an item named in
// two blocks would be in the result twice.
ItemListT Join(std::initializer_list<ItemListT> lists)
{
    ItemListT v;
    for (const ItemListT& l : lists)
    {
        v.insert(v.end(), l.begin(), l.end());
    }
    return v;
}

// MVI_3DCoordQuality has to stay the last entry, because StakeIndivStringlineItems inserts its own
// items just before the end.
const ItemListT& StakeStringlineItems()
{
    static const ItemListT v = Join(
        {{ITEM(MVI_NamTskStl), ITEM(MVI_DelHosPntStk), ITEM(MVI_DelVosPntStk), ITEM(MVI_DelSta), ITEM(MVI_ActSta),
          ITEM(MVI_DefStaOut), ITEM(MVI_StlActHosPntRef), ITEM(MVI_StlActVosPntRef), ITEM(MVI_StlNamRef)},
         CentrelineItems(),
         {ITEM(MVI_ActOffAngToCtl)},
         TangentItems(),
         DefPointItems(),
         CoordinateItems(),
         {ITEM(MVI_3DCoordQuality)}});
    return v;
}

const ItemListT& StakeIndivStringlineItems()
{
    static const ItemListT v = [] {
        ItemListT vItems = StakeStringlineItems();
        // Points at the last entry, the coordinate quality, so that the two extra items go in
        // before it. The insert may move the vector's storage and so end the iterator's validity;
        // further items belong in the same call. As vItems is a copy, the shared stringline list
        // does not change.
        const auto itQuality = vItems.end() - 1;
        vItems.insert(itQuality, {ITEM(MVI_ActHgtEndVtlPnt), ITEM(MVI_DelHgtEndVtlPnt)});
        return vItems;
    }();
    return v;
}

const ItemListT& StakeXSlopeItems()
{
    static const ItemListT v = Join(
        {{ITEM(MVI_NamTskXsl), ITEM(MVI_DelHosPntStk), ITEM(MVI_DelVosPntStk), ITEM(MVI_DelSta), ITEM(MVI_ActSta),
          ITEM(MVI_DefStaOut), ITEM(MVI_XslActHosPntXsl), ITEM(MVI_XslActVosPntXsl), ITEM(MVI_ActXlsHgtDif),
          ITEM(MVI_NamStlLft), ITEM(MVI_ActHosPntStlLft), ITEM(MVI_ActVosPntStlLft), ITEM(MVI_NamStlRht),
          ITEM(MVI_ActHosPntStlRht), ITEM(MVI_ActVosPntStlRht), ITEM(MVI_ActRefXsl), ITEM(MVI_XslActHosPntRef),
          ITEM(MVI_XslActVosPntRef), ITEM(MVI_ActRatXsl), ITEM(MVI_ActSosPnt), ITEM(MVI_ActSquSlopeDist)},
         CentrelineItems(),
         {ITEM(MVI_ActWidXsl)},
         TangentItems(),
         DefPointItems(),
         CoordinateItems(),
         {ITEM(MVI_3DCoordQuality)}});
    return v;
}

// Builds a new list on each call, since it comes in two forms. Methods 4, 8, 504 and 509 pass true
// and get MVI_ActOffAngToCtl after the centreline block; for 2 and 502 vOffsetAngle stays empty
// and Join adds nothing at that place.
ItemListT SlopeItems(bool bWithOffsetAngle)
{
    ItemListT vOffsetAngle;
    if (bWithOffsetAngle)
    {
        vOffsetAngle.push_back(ITEM(MVI_ActOffAngToCtl));
    }
    return Join(
        {{ITEM(MVI_NamTskSlp), ITEM(MVI_DelHosPntStk), ITEM(MVI_DelVosPntStk), ITEM(MVI_DelSta), ITEM(MVI_ActSta),
          ITEM(MVI_DefStaOut), ITEM(MVI_ActHosPntSlp), ITEM(MVI_ActVosPntSlp), ITEM(MVI_ActVosPntSlpRai),
          ITEM(MVI_NamHng), ITEM(MVI_ActHosPntHng), ITEM(MVI_ActVosPntHng), ITEM(MVI_Nam2nd), ITEM(MVI_ActHosPnt2nd),
          ITEM(MVI_ActVosPnt2nd), ITEM(MVI_ActRatSlp), ITEM(MVI_ActSlpDstPntHng), ITEM(MVI_ActRatSlpGon),
          ITEM(MVI_ActRatSlpDeg), ITEM(MVI_ActRatSlpPct), ITEM(MVI_ActRatSlpPntHng), ITEM(MVI_ActSosPnt),
          ITEM(MVI_ActSquSlopeDist)},
         CentrelineItems(),
         vOffsetAngle,
         {ITEM(MVI_DefHgtTrv)},
         TangentItems(),
         DefPointItems(),
         CoordinateItems(),
         {ITEM(MVI_3DCoordQuality)}});
}

// Has MVI_DelVosPntXslLft and MVI_DelVosPntXslRht where the other lists have the single
// MVI_DelVosPntStk, so code that works across the methods cannot count on that id here.
const ItemListT& StakeCrownItems()
{
    static const ItemListT v = Join(
        {{ITEM(MVI_NamTskCrn), ITEM(MVI_DelHosPntStk), ITEM(MVI_DelVosPntXslLft), ITEM(MVI_DelVosPntXslRht),
          ITEM(MVI_DelSta), ITEM(MVI_ActSta), ITEM(MVI_DefStaOut), ITEM(MVI_ActVosPntXslLft),
          ITEM(MVI_ActVosPntXslRht), ITEM(MVI_ActVosPntCrn), ITEM(MVI_ActLirPntCrn), ITEM(MVI_ActRatXslCrn),
          ITEM(MVI_NamStlLft), ITEM(MVI_ActHosPntStlLft), ITEM(MVI_ActVosPntStlLft), ITEM(MVI_NamStlRht),
          ITEM(MVI_ActHosPntStlRht), ITEM(MVI_ActVosPntStlRht), ITEM(MVI_NamCrnStlMid),
          ITEM(MVI_ActHosPntCrnStlMid), ITEM(MVI_ActVosPntCrnStlMid), ITEM(MVI_ActRatXslCrnLft),
          ITEM(MVI_ActRatXslCrnRht), ITEM(MVI_ActWidXslLft), ITEM(MVI_ActWidXslRht)},
         CentrelineItems(),
         TangentItems(),
         DefPointItems(),
         CoordinateItems(),
         {ITEM(MVI_3DCoordQuality)}});
    return v;
}

// Unlike the stringline, cross-slope, slope and crown lists, this one has no DefPointItems block.
const ItemListT& StakeLayerItems()
{
    static const ItemListT v = Join(
        {{ITEM(MVI_NamTskLay), ITEM(MVI_NamLay), ITEM(MVI_ActSta), ITEM(MVI_DelSta), ITEM(MVI_DefStaOut),
          ITEM(MVI_ActHosPntLay), ITEM(MVI_ActVosPntLay), ITEM(MVI_DelVosPntStk), ITEM(MVI_NamStlLft),
          ITEM(MVI_ActHosPntStlLft), ITEM(MVI_ActVosPntStlLft), ITEM(MVI_NamStlRht), ITEM(MVI_ActHosPntStlRht),
          ITEM(MVI_ActVosPntStlRht), ITEM(MVI_ActRatSlp), ITEM(MVI_ActRatXsl), ITEM(MVI_ActSosPnt)},
         CentrelineItems(),
         TangentItems(),
         CoordinateItems(),
         {ITEM(MVI_3DCoordQuality)}});
    return v;
}

// Holds none of the items that IsStakeOnly names, so its constructor uses it without CheckList.
const ItemListT& CheckDtmItems()
{
    static const ItemListT v = {ITEM(MVI_NamTskDtm), ITEM(MVI_ActVosPntDtm), ITEM(MVI_DelVosPntStk),
                                ITEM(MVI_ActHgtDtm), ITEM(MVI_ActDirFlwDtm), ITEM(MVI_ActRatFlwDtm),
                                ITEM(MVI_NamDtm), ITEM(MVI_ActEst), ITEM(MVI_ActNor), ITEM(MVI_ActHgt),
                                ITEM(MVI_DesEst), ITEM(MVI_DesNor), ITEM(MVI_DesHgt), ITEM(MVI_3DCoordQuality)};
    return v;
}

// None of these is a stake-only item, so stake and check layouts can share them: each default is
// also among the items offered on those pages.
const ItemListT& StringlineDefaults()
{
    static const ItemListT v = {ITEM(MVI_ActSta), ITEM(MVI_ActHosPntCtl), ITEM(MVI_StlActHosPntRef),
                                ITEM(MVI_StlActVosPntRef), ITEM(MVI_ActVosPntCtl), ITEM(MVI_ActHgtCtl)};
    return v;
}

// Used by the stake layout alone; the check layout of the individual stringline takes
// StringlineDefaults, with six entries instead of four.
const ItemListT& IndivStringlineDefaults()
{
    static const ItemListT v = {ITEM(MVI_ActSta), ITEM(MVI_StlActHosPntRef), ITEM(MVI_StlActVosPntRef),
                                ITEM(MVI_ActHgtCtl)};
    return v;
}

const ItemListT& XSlopeDefaults()
{
    static const ItemListT v = {ITEM(MVI_ActSta),        ITEM(MVI_ActHosPntCtl),     ITEM(MVI_XslActVosPntXsl),
                                ITEM(MVI_ActRatXsl),     ITEM(MVI_ActRefXsl),        ITEM(MVI_XslActHosPntRef),
                                ITEM(MVI_XslActVosPntRef)};
    return v;
}

const ItemListT& SlopeDefaults()
{
    static const ItemListT v = {ITEM(MVI_ActSta),          ITEM(MVI_ActHosPntCtl),  ITEM(MVI_ActSosPnt),
                                ITEM(MVI_ActRatSlp),       ITEM(MVI_ActSlpDstPntHng), ITEM(MVI_ActHosPntHng),
                                ITEM(MVI_ActVosPntHng)};
    return v;
}

const ItemListT& CrownDefaults()
{
    static const ItemListT v = {ITEM(MVI_ActSta),       ITEM(MVI_ActHosPntCtl),    ITEM(MVI_ActVosPntCrn),
                                ITEM(MVI_ActLirPntCrn), ITEM(MVI_ActVosPntXslLft), ITEM(MVI_ActVosPntXslRht)};
    return v;
}

const ItemListT& LayerDefaults()
{
    static const ItemListT v = {ITEM(MVI_ActSta), ITEM(MVI_ActHosPntCtl), ITEM(MVI_ActVosPntLay)};
    return v;
}

const ItemListT& DtmDefaults()
{
    static const ItemListT v = {ITEM(MVI_ActVosPntDtm), ITEM(MVI_ActHgtDtm)};
    return v;
}

#undef ITEM


// The construction steps every layout shares; a refused item or default is reported
// and the layout goes on with what was accepted.
void BuildLayout(InfoPageConfigC& oConfig, const ItemListT& vItems, const ItemListT& vDefaults)
{
    // Items and spacers are registered before the defaults that name them, including the half line
    // space that serves as filler below.
    for (const NamedItemS& oItem : vItems)
    {
        if (!oConfig.AddInfoMaskItem(oItem.lId))
        {
            UTL_ASSERT_TEXT(("AddInfoMaskItem( " + std::string(oItem.pszName) + " )").c_str());
        }
    }
    if (!oConfig.AddInfoMaskItem(ABL::SMC_TYP_LineSpaceHalf, 0))
    {
        UTL_ASSERT_TEXT("AddInfoMaskItem( ABL::SMC_TYP_LineSpaceHalf, 0 )");
    }
    if (!oConfig.AddInfoMaskItem(ABL::SMC_TYP_LineSpaceFull, 0))
    {
        UTL_ASSERT_TEXT("AddInfoMaskItem( ABL::SMC_TYP_LineSpaceFull, 0 )");
    }
    unsigned short unI = 0;
    for (const NamedItemS& oItem : vDefaults)
    {
        if (!oConfig.SetDfltInfoLineId(unI++, oItem.lId))
        {
            UTL_ASSERT_TEXT(("SetDfltInfoLineId( unI++, " + std::string(oItem.pszName) + " )").c_str());
        }
    }
    // Fills the rest of the page with half line spaces, so that each place is given a default: the
    // three layer defaults take places 0 to 2 and the filling starts at 3. A refused default still
    // uses up its place, so the ones after it do not move. The default list itself is not cut off
    // at INFO_PAGE_LINES and has to fit.
    while (unI < INFO_PAGE_LINES)
    {
        if (!oConfig.SetDfltInfoLineId(unI++, ABL::SMC_TYP_LineSpaceHalf))
        {
            UTL_ASSERT_TEXT("SetDfltInfoLineId( unI++, ABL::SMC_TYP_LineSpaceHalf )");
        }
    }
    oConfig.LoadConfigData();
}
} // namespace

// The first number given to the base is the set-out method, in the numbering that the dialogs
// test: 1 for staking a stringline, 501 for checking it.
StakeStringlineInfoPageConfigC::StakeStringlineInfoPageConfigC() : InfoPageConfigC(1, 129)
{
    BuildLayout(*this, StakeStringlineItems(), StringlineDefaults());
}

CheckStringlineInfoPageConfigC::CheckStringlineInfoPageConfigC() : InfoPageConfigC(501, 348)
{
    BuildLayout(*this, CheckList(StakeStringlineItems()), StringlineDefaults());
}

StakeIndivStringlineInfoPageConfigC::StakeIndivStringlineInfoPageConfigC() : InfoPageConfigC(7, 368)
{
    BuildLayout(*this, StakeIndivStringlineItems(), IndivStringlineDefaults());
}

// The check number is not simply the stake number plus 500: 7 goes with 508 and 8 with 509, while
// 507 is the check-DTM method.
CheckIndivStringlineInfoPageConfigC::CheckIndivStringlineInfoPageConfigC() : InfoPageConfigC(508, 369)
{
    BuildLayout(*this, CheckList(StakeIndivStringlineItems()), StringlineDefaults());
}

StakeXSlopeInfoPageConfigC::StakeXSlopeInfoPageConfigC() : InfoPageConfigC(3, 130)
{
    BuildLayout(*this, StakeXSlopeItems(), XSlopeDefaults());
}

CheckXSlopeInfoPageConfigC::CheckXSlopeInfoPageConfigC() : InfoPageConfigC(503, 349)
{
    BuildLayout(*this, CheckList(StakeXSlopeItems()), XSlopeDefaults());
}

StakeSlopeInfoPageConfigC::StakeSlopeInfoPageConfigC() : InfoPageConfigC(2, 131)
{
    BuildLayout(*this, SlopeItems(false), SlopeDefaults());
}

CheckSlopeInfoPageConfigC::CheckSlopeInfoPageConfigC() : InfoPageConfigC(502, 350)
{
    BuildLayout(*this, CheckList(SlopeItems(false)), SlopeDefaults());
}

StakeManualSlopeInfoPageConfigC::StakeManualSlopeInfoPageConfigC() : InfoPageConfigC(4, 354)
{
    BuildLayout(*this, SlopeItems(true), SlopeDefaults());
}

CheckManualSlopeInfoPageConfigC::CheckManualSlopeInfoPageConfigC() : InfoPageConfigC(504, 353)
{
    BuildLayout(*this, CheckList(SlopeItems(true)), SlopeDefaults());
}

// Items and defaults are those of the manual slope; only the numbers given to the base differ. A
// change to SlopeItems(true) or SlopeDefaults therefore reaches all four manual-slope layouts.
StakeIndivManualSlopeInfoPageConfigC::StakeIndivManualSlopeInfoPageConfigC() : InfoPageConfigC(8, 952)
{
    BuildLayout(*this, SlopeItems(true), SlopeDefaults());
}

CheckIndivManualSlopeInfoPageConfigC::CheckIndivManualSlopeInfoPageConfigC() : InfoPageConfigC(509, 952)
{
    BuildLayout(*this, CheckList(SlopeItems(true)), SlopeDefaults());
}

StakeCrownInfoPageConfigC::StakeCrownInfoPageConfigC() : InfoPageConfigC(5, 192)
{
    BuildLayout(*this, StakeCrownItems(), CrownDefaults());
}

CheckCrownInfoPageConfigC::CheckCrownInfoPageConfigC() : InfoPageConfigC(505, 351)
{
    BuildLayout(*this, CheckList(StakeCrownItems()), CrownDefaults());
}

StakeLayerInfoPageConfigC::StakeLayerInfoPageConfigC() : InfoPageConfigC(6, 133)
{
    BuildLayout(*this, StakeLayerItems(), LayerDefaults());
}

CheckLayerInfoPageConfigC::CheckLayerInfoPageConfigC() : InfoPageConfigC(506, 352)
{
    BuildLayout(*this, CheckList(StakeLayerItems()), LayerDefaults());
}

// The only layout without a stake partner. Method 507 is also the one whose stored lines
// RoadInfoMeasDialogC reads to choose its second-DTM lines.
CheckDTMInfoPageConfigC::CheckDTMInfoPageConfigC() : InfoPageConfigC(507, 132)
{
    BuildLayout(*this, CheckDtmItems(), DtmDefaults());
}

} // namespace CV
