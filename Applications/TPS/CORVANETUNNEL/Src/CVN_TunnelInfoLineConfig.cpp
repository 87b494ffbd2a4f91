/*
 * Builds the info pages of the four tunnel methods from one shared item table and a short list of
 * first lines for each method. Each constructor hands its list to BuildLayout, which registers the
 * items, sets the default lines, fills the positions left over and loads the configuration last. A
 * refused item or line is reported and the work goes on, so one failure does not cost the page its
 * other entries.
 */
#include "CVN_TunnelInfoLineConfig.h"

#include "ABL/LineSpace.h"
#include "CVN_TunnelData.h"
#include "CV_SetoutValueItems.h"
#include "ODM/DbApplicationC.h"
#include "UTL/Report.h"

#include <initializer_list>
#include <string>

namespace CVN
{
namespace
{
struct MaskItemS
{
    long lId;
    const char* pszName;
    unsigned long ulApplType;
    unsigned short unTok;
};

constexpr unsigned long AT_Corvane = ODM::DbApplicationC::AT_Corvane;
constexpr unsigned short BY_ID = CV::ITEM_TOK_UNKNOWN;

// Both macros turn the id into text for the failure report. ROAD_ITEM looks the id up in CV and
// TUNNEL_ITEM takes it as visible here, so a road item is reported without its prefix.
#define ROAD_ITEM(id) MaskItemS{CV::id, #id, AT_Corvane, BY_ID}
#define TUNNEL_ITEM(id, tok) MaskItemS{id, #id, AT_Corvane, tok}

// What every tunnel info page offers, in the order of its list.
constexpr MaskItemS s_aMask[] = {
    ROAD_ITEM(MVI_NamTskStl),       ROAD_ITEM(MVI_DelHosPntStk),    ROAD_ITEM(MVI_DelVosPntStk),
    ROAD_ITEM(MVI_DelSta),          ROAD_ITEM(MVI_ActSta),          ROAD_ITEM(MVI_StlActHosPntRef),
    ROAD_ITEM(MVI_StlActVosPntRef), ROAD_ITEM(MVI_StlNamRef),       ROAD_ITEM(MVI_ActVosPntCtl),
    ROAD_ITEM(MVI_ActSqrVosPntCtl), ROAD_ITEM(MVI_ActHgtCtl),       ROAD_ITEM(MVI_ActRadCtl),
    ROAD_ITEM(MVI_ActTypCtl),       ROAD_ITEM(MVI_ActHosPntCtl),    ROAD_ITEM(MVI_ActTngCtl),
    ROAD_ITEM(MVI_DelStaNeaHzTng),  ROAD_ITEM(MVI_DelStaNeaVtTng),  ROAD_ITEM(MVI_ActRatXslCtl),
    ROAD_ITEM(MVI_ActDirPntDefPnt), ROAD_ITEM(MVI_ActDstPntDefPnt), ROAD_ITEM(MVI_DefEst),
    ROAD_ITEM(MVI_DefNor),          ROAD_ITEM(MVI_DefHgt),          ROAD_ITEM(MVI_ActEst),
    ROAD_ITEM(MVI_ActNor),          ROAD_ITEM(MVI_ActHgt),          ROAD_ITEM(MVI_3DCoordQuality),
    MaskItemS{ABL::SMC_TYP_LineSpaceHalf, "ABL::SMC_TYP_LineSpaceHalf", 0, BY_ID},
    MaskItemS{ABL::SMC_TYP_LineSpaceFull, "ABL::SMC_TYP_LineSpaceFull", 0, BY_ID},
    TUNNEL_ITEM(MVI_ActProfileOffset, 814),
    TUNNEL_ITEM(MVI_ActTunnelElement, 807),
    TUNNEL_ITEM(MVI_ActPercentAlongElement, 806),
    TUNNEL_ITEM(MVI_ActDistAlongProfile, 805),
    TUNNEL_ITEM(MVI_ActDistFromTop, 839),
    TUNNEL_ITEM(MVI_ActHosRotPntCtl, 895),
    TUNNEL_ITEM(MVI_ActVosRotPntCtl, 896),
};

// The page's items, its first lines and half spaces after them, then the surveyor's choice.
void BuildLayout(CV::InfoPageConfigC& oConfig, std::initializer_list<long> lstLines)
{
    for (const MaskItemS& oItem : s_aMask)
    {
        if (!oConfig.AddInfoMaskItem(oItem.lId, oItem.ulApplType, oItem.unTok))
        {
            UTL_ASSERT_TEXT(("AddInfoMaskItem( " + std::string(oItem.pszName) + " )").c_str());
        }
    }
    unsigned short unI = 0;
    for (const long lId : lstLines)
    {
        // The position advances even when a line is refused, so the later lines keep their places:
        // if the third id fails, the fourth still goes to position 3.
        if (!oConfig.SetDfltInfoLineId(unI++, lId))
        {
            UTL_ASSERT_TEXT(("SetDfltInfoLineId( unI++, " + std::to_string(lId) + " )").c_str());
        }
    }
    // With sixteen positions, a list of seven ids fills 0 to 6 and the half spaces 7 to 15.
    while (unI < CV::INFO_PAGE_LINES)
    {
        if (!oConfig.SetDfltInfoLineId(unI++, ABL::SMC_TYP_LineSpaceHalf))
        {
            UTL_ASSERT_TEXT("SetDfltInfoLineId( unI++, ABL::SMC_TYP_LineSpaceHalf )");
        }
    }
    // Loaded after the defaults are set, so that what was stored for the method is not overwritten
    // by them.
    oConfig.LoadConfigData();
}
} // namespace

StakeFaceInfoLineConfigC::StakeFaceInfoLineConfigC() : CV::InfoPageConfigC(51, 748)
{
    BuildLayout(*this, {CV::MVI_ActSta, CV::MVI_ActHosPntCtl, CV::MVI_ActVosPntCtl, CV::MVI_DelSta, CV::MVI_DelHosPntStk,
                        CV::MVI_DelVosPntStk, MVI_ActProfileOffset});
}

// The same seven lines as the face stake-out, but held in a separate list: a change to one does
// not reach the other.
StakeProfInfoLineConfigC::StakeProfInfoLineConfigC() : CV::InfoPageConfigC(52, 749)
{
    BuildLayout(*this, {CV::MVI_ActSta, CV::MVI_ActHosPntCtl, CV::MVI_ActVosPntCtl, CV::MVI_DelSta, CV::MVI_DelHosPntStk,
                        CV::MVI_DelVosPntStk, MVI_ActProfileOffset});
}

// Ten lines, leaving six half spaces.
CheckProfileInfoLineConfigC::CheckProfileInfoLineConfigC() : CV::InfoPageConfigC(551, 750)
{
    BuildLayout(*this, {CV::MVI_ActSta, CV::MVI_ActHosPntCtl, CV::MVI_ActVosPntCtl, MVI_ActProfileOffset,
                        MVI_ActTunnelElement, MVI_ActPercentAlongElement, CV::MVI_ActEst, CV::MVI_ActNor, CV::MVI_ActHgt,
                        CV::MVI_ActHgtCtl});
}

ScanProfileInfoLineConfigC::ScanProfileInfoLineConfigC() : CV::InfoPageConfigC(552, 751)
{
    BuildLayout(*this, {CV::MVI_ActSta, CV::MVI_ActHosPntCtl, CV::MVI_ActVosPntCtl, CV::MVI_DelSta, MVI_ActProfileOffset,
                        CV::MVI_ActEst, CV::MVI_ActNor, CV::MVI_ActHgt});
}
} // namespace CVN
