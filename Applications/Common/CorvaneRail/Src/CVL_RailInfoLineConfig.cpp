/*
 * Fills the info page of a rail method from constant tables: the values the surveyor may choose
 * from, and those that stand on its lines at the start. One row per method ties the method id to a
 * name token, a mask and a list of default lines. The constructor looks the row up twice, first
 * for the token that the base class takes, then for the mask and the lines. The tables are never
 * changed, so pages of the same method start alike. Each default id is also found in the mask of
 * its method, a rule to keep when either list is edited.
 */
#include "CVL_RailInfoLineConfig.h"

#include "ABL/LineSpace.h"
#include "CVL_RailValueItems.h"
#include "CV_SetoutValueItems.h"
#include "ODM/DbApplicationC.h"
#include "UTL/Report.h"

#include <span>
#include <string>

namespace CVL
{
namespace
{
// One value that a method's page offers. The constructor hands the three fields to AddInfoMaskItem
// in this order and unchanged. The rows of the masks are written without field names, so a new
// order of the fields would have to be carried through every row; all three are integers, and the
// compiler need not report a swap.
struct MaskItemS
{
    // Three families of ids are mixed in the masks: those of CV, shared with the road application,
    // the rail's own, and the line spaces of ABL.
    long lId;
    // AT_Corvane for every value, the rail's own included, and 0 for the two line spaces. A new
    // rail value takes AT_Corvane as well, not the AT_Rail that the job line uses.
    unsigned long ulApplType;
    // The rail's own values bring a token, the same one in each mask where they occur:
    // MVI_ActHgtLowerRail has 675 in all five. The CV values and the line spaces pass
    // ITEM_TOK_UNKNOWN, so no token is chosen for them here. Give a value that is added to several
    // masks the same token in each, or the methods would name it differently.
    unsigned short unTok;
};

// Method 101.
const MaskItemS s_aMask101[] = {
    {CV::MVI_DelHosPntStk, ODM::DbApplicationC::AT_Corvane, CV::ITEM_TOK_UNKNOWN},
    {CV::MVI_DelVosPntStk, ODM::DbApplicationC::AT_Corvane, CV::ITEM_TOK_UNKNOWN},
    {CV::MVI_DelSta, ODM::DbApplicationC::AT_Corvane, CV::ITEM_TOK_UNKNOWN},
    {CV::MVI_ActSta, ODM::DbApplicationC::AT_Corvane, CV::ITEM_TOK_UNKNOWN},
    {CV::MVI_ActVosPntCtl, ODM::DbApplicationC::AT_Corvane, CV::ITEM_TOK_UNKNOWN},
    {CV::MVI_ActHgtCtl, ODM::DbApplicationC::AT_Corvane, CV::ITEM_TOK_UNKNOWN},
    {CV::MVI_ActRadCtl, ODM::DbApplicationC::AT_Corvane, CV::ITEM_TOK_UNKNOWN},
    {CV::MVI_ActTypCtl, ODM::DbApplicationC::AT_Corvane, CV::ITEM_TOK_UNKNOWN},
    {CV::MVI_ActHosPntCtl, ODM::DbApplicationC::AT_Corvane, CV::ITEM_TOK_UNKNOWN},
    {CV::MVI_ActTngCtl, ODM::DbApplicationC::AT_Corvane, CV::ITEM_TOK_UNKNOWN},
    {CV::MVI_DelStaNeaHzTng, ODM::DbApplicationC::AT_Corvane, CV::ITEM_TOK_UNKNOWN},
    {CV::MVI_DelStaNeaVtTng, ODM::DbApplicationC::AT_Corvane, CV::ITEM_TOK_UNKNOWN},
    {CV::MVI_ActRatXslCtl, ODM::DbApplicationC::AT_Corvane, CV::ITEM_TOK_UNKNOWN},
    {CV::MVI_ActDirPntDefPnt, ODM::DbApplicationC::AT_Corvane, CV::ITEM_TOK_UNKNOWN},
    {CV::MVI_ActDstPntDefPnt, ODM::DbApplicationC::AT_Corvane, CV::ITEM_TOK_UNKNOWN},
    {CV::MVI_DefEst, ODM::DbApplicationC::AT_Corvane, CV::ITEM_TOK_UNKNOWN},
    {CV::MVI_DefNor, ODM::DbApplicationC::AT_Corvane, CV::ITEM_TOK_UNKNOWN},
    {CV::MVI_DefHgt, ODM::DbApplicationC::AT_Corvane, CV::ITEM_TOK_UNKNOWN},
    {CV::MVI_ActEst, ODM::DbApplicationC::AT_Corvane, CV::ITEM_TOK_UNKNOWN},
    {CV::MVI_ActNor, ODM::DbApplicationC::AT_Corvane, CV::ITEM_TOK_UNKNOWN},
    {CV::MVI_ActHgt, ODM::DbApplicationC::AT_Corvane, CV::ITEM_TOK_UNKNOWN},
    {CV::MVI_DesEst, ODM::DbApplicationC::AT_Corvane, CV::ITEM_TOK_UNKNOWN},
    {CV::MVI_DesNor, ODM::DbApplicationC::AT_Corvane, CV::ITEM_TOK_UNKNOWN},
    {CV::MVI_DesHgt, ODM::DbApplicationC::AT_Corvane, CV::ITEM_TOK_UNKNOWN},
    {CV::MVI_3DCoordQuality, ODM::DbApplicationC::AT_Corvane, CV::ITEM_TOK_UNKNOWN},
    {MVI_ActHgtLowerRail, ODM::DbApplicationC::AT_Corvane, 675},
    {MVI_ActDiffHgtLowerRail, ODM::DbApplicationC::AT_Corvane, 676},
    {MVI_DefSuperElvDesign, ODM::DbApplicationC::AT_Corvane, 702},
    {MVI_ActMeasCant, ODM::DbApplicationC::AT_Corvane, 899},
    {MVI_ActSuperElvDesign, ODM::DbApplicationC::AT_Corvane, 695},
    {MVI_ActCantDiff, ODM::DbApplicationC::AT_Corvane, 900},
    {MVI_ActRailOffset, ODM::DbApplicationC::AT_Corvane, 679},
    {MVI_ActRailHtDiff, ODM::DbApplicationC::AT_Corvane, 680},
    {MVI_ActCantOffset, ODM::DbApplicationC::AT_Corvane, 682},
    {MVI_ActCantHtDiff, ODM::DbApplicationC::AT_Corvane, 681},
    {MVI_NameTskRail, ODM::DbApplicationC::AT_Corvane, 683},
    {MVI_NameSelectedRail, ODM::DbApplicationC::AT_Corvane, 684},
    {MVI_DefPendLength, ODM::DbApplicationC::AT_Corvane, 711},
    {MVI_DefPendHzOffset, ODM::DbApplicationC::AT_Corvane, 712},
    {MVI_DefPendAngle, ODM::DbApplicationC::AT_Corvane, 714},
    {MVI_ActPendHzOffset, ODM::DbApplicationC::AT_Corvane, 713},
    {MVI_ActPendAngle, ODM::DbApplicationC::AT_Corvane, 715},
    {ABL::SMC_TYP_LineSpaceHalf, 0, CV::ITEM_TOK_UNKNOWN},
    {ABL::SMC_TYP_LineSpaceFull, 0, CV::ITEM_TOK_UNKNOWN},
};
const long s_alLines101[] = {
    MVI_NameSelectedRail,
    CV::MVI_ActSta,
    MVI_ActRailOffset,
    MVI_ActRailHtDiff,
    MVI_ActDiffHgtLowerRail,
    MVI_ActHgtLowerRail,
    MVI_ActSuperElvDesign,
    MVI_ActCantOffset,
    MVI_ActCantHtDiff,
    CV::MVI_DefEst,
    CV::MVI_DefNor,
    CV::MVI_DefHgt,
    ABL::SMC_TYP_LineSpaceHalf,
    ABL::SMC_TYP_LineSpaceHalf,
    ABL::SMC_TYP_LineSpaceHalf,
    ABL::SMC_TYP_LineSpaceHalf,
};
// Method 102.
const MaskItemS s_aMask102[] = {
    {CV::MVI_DelSta, ODM::DbApplicationC::AT_Corvane, CV::ITEM_TOK_UNKNOWN},
    {CV::MVI_ActSta, ODM::DbApplicationC::AT_Corvane, CV::ITEM_TOK_UNKNOWN},
    {CV::MVI_ActVosPntCtl, ODM::DbApplicationC::AT_Corvane, CV::ITEM_TOK_UNKNOWN},
    {CV::MVI_ActHgtCtl, ODM::DbApplicationC::AT_Corvane, CV::ITEM_TOK_UNKNOWN},
    {CV::MVI_ActRadCtl, ODM::DbApplicationC::AT_Corvane, CV::ITEM_TOK_UNKNOWN},
    {CV::MVI_ActTypCtl, ODM::DbApplicationC::AT_Corvane, CV::ITEM_TOK_UNKNOWN},
    {CV::MVI_ActHosPntCtl, ODM::DbApplicationC::AT_Corvane, CV::ITEM_TOK_UNKNOWN},
    {CV::MVI_ActTngCtl, ODM::DbApplicationC::AT_Corvane, CV::ITEM_TOK_UNKNOWN},
    {CV::MVI_DelStaNeaHzTng, ODM::DbApplicationC::AT_Corvane, CV::ITEM_TOK_UNKNOWN},
    {CV::MVI_DelStaNeaVtTng, ODM::DbApplicationC::AT_Corvane, CV::ITEM_TOK_UNKNOWN},
    {CV::MVI_ActRatXslCtl, ODM::DbApplicationC::AT_Corvane, CV::ITEM_TOK_UNKNOWN},
    {CV::MVI_ActDirPntDefPnt, ODM::DbApplicationC::AT_Corvane, CV::ITEM_TOK_UNKNOWN},
    {CV::MVI_ActDstPntDefPnt, ODM::DbApplicationC::AT_Corvane, CV::ITEM_TOK_UNKNOWN},
    {CV::MVI_DefEst, ODM::DbApplicationC::AT_Corvane, CV::ITEM_TOK_UNKNOWN},
    {CV::MVI_DefNor, ODM::DbApplicationC::AT_Corvane, CV::ITEM_TOK_UNKNOWN},
    {CV::MVI_DefHgt, ODM::DbApplicationC::AT_Corvane, CV::ITEM_TOK_UNKNOWN},
    {CV::MVI_ActEst, ODM::DbApplicationC::AT_Corvane, CV::ITEM_TOK_UNKNOWN},
    {CV::MVI_ActNor, ODM::DbApplicationC::AT_Corvane, CV::ITEM_TOK_UNKNOWN},
    {CV::MVI_ActHgt, ODM::DbApplicationC::AT_Corvane, CV::ITEM_TOK_UNKNOWN},
    {CV::MVI_DesEst, ODM::DbApplicationC::AT_Corvane, CV::ITEM_TOK_UNKNOWN},
    {CV::MVI_DesNor, ODM::DbApplicationC::AT_Corvane, CV::ITEM_TOK_UNKNOWN},
    {CV::MVI_DesHgt, ODM::DbApplicationC::AT_Corvane, CV::ITEM_TOK_UNKNOWN},
    {CV::MVI_3DCoordQuality, ODM::DbApplicationC::AT_Corvane, CV::ITEM_TOK_UNKNOWN},
    {MVI_ActHgtLowerRail, ODM::DbApplicationC::AT_Corvane, 675},
    {MVI_ActDiffHgtLowerRail, ODM::DbApplicationC::AT_Corvane, 676},
    {MVI_DefSuperElvDesign, ODM::DbApplicationC::AT_Corvane, 702},
    {MVI_ActMeasCant, ODM::DbApplicationC::AT_Corvane, 899},
    {MVI_ActSuperElvDesign, ODM::DbApplicationC::AT_Corvane, 695},
    {MVI_ActCantDiff, ODM::DbApplicationC::AT_Corvane, 900},
    {MVI_ActMeasGauge, ODM::DbApplicationC::AT_Corvane, 1079},
    {MVI_DelMeasGauge, ODM::DbApplicationC::AT_Corvane, 1127},
    {MVI_DelRefRailOffset, ODM::DbApplicationC::AT_Corvane, 1128},
    {MVI_ActMeasLftRailHosToCtl, ODM::DbApplicationC::AT_Corvane, 1080},
    {MVI_ActMeasLftRailHgt, ODM::DbApplicationC::AT_Corvane, 1082},
    {MVI_DelLeftRailOffset, ODM::DbApplicationC::AT_Corvane, 1084},
    {MVI_DelLeftRailHtDiff, ODM::DbApplicationC::AT_Corvane, 1086},
    {MVI_ActMeasRgtRailHosToCtl, ODM::DbApplicationC::AT_Corvane, 1081},
    {MVI_ActMeasRgtRailHgt, ODM::DbApplicationC::AT_Corvane, 1083},
    {MVI_DelRightRailOffset, ODM::DbApplicationC::AT_Corvane, 1085},
    {MVI_DelRightRailHtDiff, ODM::DbApplicationC::AT_Corvane, 1087},
    {MVI_NameTskRail, ODM::DbApplicationC::AT_Corvane, 683},
    {MVI_NameSelectedRail, ODM::DbApplicationC::AT_Corvane, 684},
    {MVI_DefPendLength, ODM::DbApplicationC::AT_Corvane, 711},
    {MVI_DefPendHzOffset, ODM::DbApplicationC::AT_Corvane, 712},
    {MVI_DefPendAngle, ODM::DbApplicationC::AT_Corvane, 714},
    {MVI_ActPendHzOffset, ODM::DbApplicationC::AT_Corvane, 713},
    {MVI_ActPendAngle, ODM::DbApplicationC::AT_Corvane, 715},
    {ABL::SMC_TYP_LineSpaceHalf, 0, CV::ITEM_TOK_UNKNOWN},
    {ABL::SMC_TYP_LineSpaceFull, 0, CV::ITEM_TOK_UNKNOWN},
};
// The default lines of both methods with the gauge device, 102 and 602.
const long s_alGaugeLines[] = {
    CV::MVI_ActSta,
    MVI_DelRefRailOffset,
    MVI_DelLeftRailHtDiff,
    MVI_DelRightRailHtDiff,
    MVI_ActMeasGauge,
    MVI_ActMeasCant,
    MVI_DelMeasGauge,
    MVI_ActCantDiff,
    MVI_ActMeasLftRailHgt,
    MVI_ActMeasRgtRailHgt,
    ABL::SMC_TYP_LineSpaceHalf,
    ABL::SMC_TYP_LineSpaceHalf,
    ABL::SMC_TYP_LineSpaceHalf,
    ABL::SMC_TYP_LineSpaceHalf,
    ABL::SMC_TYP_LineSpaceHalf,
    ABL::SMC_TYP_LineSpaceHalf,
};
// Method 601.
const MaskItemS s_aMask601[] = {
    {CV::MVI_DelVosPntStk, ODM::DbApplicationC::AT_Corvane, CV::ITEM_TOK_UNKNOWN},
    {CV::MVI_ActSta, ODM::DbApplicationC::AT_Corvane, CV::ITEM_TOK_UNKNOWN},
    {CV::MVI_ActVosPntCtl, ODM::DbApplicationC::AT_Corvane, CV::ITEM_TOK_UNKNOWN},
    {CV::MVI_ActHgtCtl, ODM::DbApplicationC::AT_Corvane, CV::ITEM_TOK_UNKNOWN},
    {CV::MVI_ActRadCtl, ODM::DbApplicationC::AT_Corvane, CV::ITEM_TOK_UNKNOWN},
    {CV::MVI_ActTypCtl, ODM::DbApplicationC::AT_Corvane, CV::ITEM_TOK_UNKNOWN},
    {CV::MVI_ActHosPntCtl, ODM::DbApplicationC::AT_Corvane, CV::ITEM_TOK_UNKNOWN},
    {CV::MVI_ActTngCtl, ODM::DbApplicationC::AT_Corvane, CV::ITEM_TOK_UNKNOWN},
    {CV::MVI_DelStaNeaHzTng, ODM::DbApplicationC::AT_Corvane, CV::ITEM_TOK_UNKNOWN},
    {CV::MVI_DelStaNeaVtTng, ODM::DbApplicationC::AT_Corvane, CV::ITEM_TOK_UNKNOWN},
    {CV::MVI_ActRatXslCtl, ODM::DbApplicationC::AT_Corvane, CV::ITEM_TOK_UNKNOWN},
    {CV::MVI_ActDirPntDefPnt, ODM::DbApplicationC::AT_Corvane, CV::ITEM_TOK_UNKNOWN},
    {CV::MVI_ActDstPntDefPnt, ODM::DbApplicationC::AT_Corvane, CV::ITEM_TOK_UNKNOWN},
    {CV::MVI_ActEst, ODM::DbApplicationC::AT_Corvane, CV::ITEM_TOK_UNKNOWN},
    {CV::MVI_ActNor, ODM::DbApplicationC::AT_Corvane, CV::ITEM_TOK_UNKNOWN},
    {CV::MVI_ActHgt, ODM::DbApplicationC::AT_Corvane, CV::ITEM_TOK_UNKNOWN},
    {CV::MVI_DesEst, ODM::DbApplicationC::AT_Corvane, CV::ITEM_TOK_UNKNOWN},
    {CV::MVI_DesNor, ODM::DbApplicationC::AT_Corvane, CV::ITEM_TOK_UNKNOWN},
    {CV::MVI_DesHgt, ODM::DbApplicationC::AT_Corvane, CV::ITEM_TOK_UNKNOWN},
    {CV::MVI_3DCoordQuality, ODM::DbApplicationC::AT_Corvane, CV::ITEM_TOK_UNKNOWN},
    {MVI_ActHgtLowerRail, ODM::DbApplicationC::AT_Corvane, 675},
    {MVI_ActDiffHgtLowerRail, ODM::DbApplicationC::AT_Corvane, 676},
    {MVI_ActMeasCant, ODM::DbApplicationC::AT_Corvane, 899},
    {MVI_ActSuperElevation, ODM::DbApplicationC::AT_Corvane, 678},
    {MVI_ActSuperElvDesign, ODM::DbApplicationC::AT_Corvane, 695},
    {MVI_ActCantDiff, ODM::DbApplicationC::AT_Corvane, 900},
    {MVI_ActRailOffset, ODM::DbApplicationC::AT_Corvane, 679},
    {MVI_ActRailHtDiff, ODM::DbApplicationC::AT_Corvane, 680},
    {MVI_ActCantOffset, ODM::DbApplicationC::AT_Corvane, 682},
    {MVI_ActCantHtDiff, ODM::DbApplicationC::AT_Corvane, 681},
    {MVI_NameTskRail, ODM::DbApplicationC::AT_Corvane, 683},
    {MVI_NameSelectedRail, ODM::DbApplicationC::AT_Corvane, 684},
    {MVI_DefPendLength, ODM::DbApplicationC::AT_Corvane, 711},
    {MVI_ActPendHzOffset, ODM::DbApplicationC::AT_Corvane, 713},
    {MVI_ActPendAngle, ODM::DbApplicationC::AT_Corvane, 715},
    {ABL::SMC_TYP_LineSpaceHalf, 0, CV::ITEM_TOK_UNKNOWN},
    {ABL::SMC_TYP_LineSpaceFull, 0, CV::ITEM_TOK_UNKNOWN},
};
// Fifteen values and one half line space. The list ends with the actual coordinates where method
// 101 has the defined ones, since the mask of 601 does not offer CV::MVI_DefEst, CV::MVI_DefNor or
// CV::MVI_DefHgt. It also has three values more than 101: MVI_ActSuperElevation, MVI_ActMeasCant
// and MVI_ActCantDiff. The first of these is in the mask of 601 alone, so the list cannot simply
// be used for another method.
const long s_alLines601[] = {
    MVI_NameSelectedRail,
    CV::MVI_ActSta,
    MVI_ActRailOffset,
    MVI_ActRailHtDiff,
    MVI_ActDiffHgtLowerRail,
    MVI_ActHgtLowerRail,
    MVI_ActSuperElevation,
    MVI_ActSuperElvDesign,
    MVI_ActMeasCant,
    MVI_ActCantDiff,
    MVI_ActCantOffset,
    MVI_ActCantHtDiff,
    CV::MVI_ActEst,
    CV::MVI_ActNor,
    CV::MVI_ActHgt,
    ABL::SMC_TYP_LineSpaceHalf,
};
// Method 602.
const MaskItemS s_aMask602[] = {
    {CV::MVI_ActSta, ODM::DbApplicationC::AT_Corvane, CV::ITEM_TOK_UNKNOWN},
    {CV::MVI_ActVosPntCtl, ODM::DbApplicationC::AT_Corvane, CV::ITEM_TOK_UNKNOWN},
    {CV::MVI_ActHgtCtl, ODM::DbApplicationC::AT_Corvane, CV::ITEM_TOK_UNKNOWN},
    {CV::MVI_ActRadCtl, ODM::DbApplicationC::AT_Corvane, CV::ITEM_TOK_UNKNOWN},
    {CV::MVI_ActTypCtl, ODM::DbApplicationC::AT_Corvane, CV::ITEM_TOK_UNKNOWN},
    {CV::MVI_ActHosPntCtl, ODM::DbApplicationC::AT_Corvane, CV::ITEM_TOK_UNKNOWN},
    {CV::MVI_ActTngCtl, ODM::DbApplicationC::AT_Corvane, CV::ITEM_TOK_UNKNOWN},
    {CV::MVI_DelStaNeaHzTng, ODM::DbApplicationC::AT_Corvane, CV::ITEM_TOK_UNKNOWN},
    {CV::MVI_DelStaNeaVtTng, ODM::DbApplicationC::AT_Corvane, CV::ITEM_TOK_UNKNOWN},
    {CV::MVI_ActRatXslCtl, ODM::DbApplicationC::AT_Corvane, CV::ITEM_TOK_UNKNOWN},
    {CV::MVI_ActDirPntDefPnt, ODM::DbApplicationC::AT_Corvane, CV::ITEM_TOK_UNKNOWN},
    {CV::MVI_ActDstPntDefPnt, ODM::DbApplicationC::AT_Corvane, CV::ITEM_TOK_UNKNOWN},
    {CV::MVI_ActEst, ODM::DbApplicationC::AT_Corvane, CV::ITEM_TOK_UNKNOWN},
    {CV::MVI_ActNor, ODM::DbApplicationC::AT_Corvane, CV::ITEM_TOK_UNKNOWN},
    {CV::MVI_ActHgt, ODM::DbApplicationC::AT_Corvane, CV::ITEM_TOK_UNKNOWN},
    {CV::MVI_DesEst, ODM::DbApplicationC::AT_Corvane, CV::ITEM_TOK_UNKNOWN},
    {CV::MVI_DesNor, ODM::DbApplicationC::AT_Corvane, CV::ITEM_TOK_UNKNOWN},
    {CV::MVI_DesHgt, ODM::DbApplicationC::AT_Corvane, CV::ITEM_TOK_UNKNOWN},
    {CV::MVI_3DCoordQuality, ODM::DbApplicationC::AT_Corvane, CV::ITEM_TOK_UNKNOWN},
    {MVI_ActHgtLowerRail, ODM::DbApplicationC::AT_Corvane, 675},
    {MVI_ActDiffHgtLowerRail, ODM::DbApplicationC::AT_Corvane, 676},
    {MVI_ActMeasCant, ODM::DbApplicationC::AT_Corvane, 899},
    {MVI_ActSuperElvDesign, ODM::DbApplicationC::AT_Corvane, 695},
    {MVI_ActCantDiff, ODM::DbApplicationC::AT_Corvane, 900},
    {MVI_ActMeasGauge, ODM::DbApplicationC::AT_Corvane, 1079},
    {MVI_DelMeasGauge, ODM::DbApplicationC::AT_Corvane, 1127},
    {MVI_DelRefRailOffset, ODM::DbApplicationC::AT_Corvane, 1128},
    {MVI_ActMeasLftRailHosToCtl, ODM::DbApplicationC::AT_Corvane, 1080},
    {MVI_ActMeasLftRailHgt, ODM::DbApplicationC::AT_Corvane, 1082},
    {MVI_DelLeftRailOffset, ODM::DbApplicationC::AT_Corvane, 1084},
    {MVI_DelLeftRailHtDiff, ODM::DbApplicationC::AT_Corvane, 1086},
    {MVI_ActMeasRgtRailHosToCtl, ODM::DbApplicationC::AT_Corvane, 1081},
    {MVI_ActMeasRgtRailHgt, ODM::DbApplicationC::AT_Corvane, 1083},
    {MVI_DelRightRailOffset, ODM::DbApplicationC::AT_Corvane, 1085},
    {MVI_DelRightRailHtDiff, ODM::DbApplicationC::AT_Corvane, 1087},
    {MVI_NameTskRail, ODM::DbApplicationC::AT_Corvane, 683},
    {MVI_NameSelectedRail, ODM::DbApplicationC::AT_Corvane, 684},
    {MVI_DefPendLength, ODM::DbApplicationC::AT_Corvane, 711},
    {MVI_ActPendHzOffset, ODM::DbApplicationC::AT_Corvane, 713},
    {MVI_ActPendAngle, ODM::DbApplicationC::AT_Corvane, 715},
    {ABL::SMC_TYP_LineSpaceHalf, 0, CV::ITEM_TOK_UNKNOWN},
    {ABL::SMC_TYP_LineSpaceFull, 0, CV::ITEM_TOK_UNKNOWN},
};
// Method 603.
const MaskItemS s_aMask603[] = {
    {CV::MVI_ActSta, ODM::DbApplicationC::AT_Corvane, CV::ITEM_TOK_UNKNOWN},
    {CV::MVI_ActEst, ODM::DbApplicationC::AT_Corvane, CV::ITEM_TOK_UNKNOWN},
    {CV::MVI_ActNor, ODM::DbApplicationC::AT_Corvane, CV::ITEM_TOK_UNKNOWN},
    {CV::MVI_ActHgt, ODM::DbApplicationC::AT_Corvane, CV::ITEM_TOK_UNKNOWN},
    {CV::MVI_3DCoordQuality, ODM::DbApplicationC::AT_Corvane, CV::ITEM_TOK_UNKNOWN},
    {MVI_ActHgtLowerRail, ODM::DbApplicationC::AT_Corvane, 675},
    {MVI_ActMeasCant, ODM::DbApplicationC::AT_Corvane, 899},
    {MVI_ActCantDiff, ODM::DbApplicationC::AT_Corvane, 900},
    {MVI_ActMeasGauge, ODM::DbApplicationC::AT_Corvane, 1079},
    {MVI_DelMeasGauge, ODM::DbApplicationC::AT_Corvane, 1127},
    {MVI_ActMeasLftRailHgt, ODM::DbApplicationC::AT_Corvane, 1082},
    {MVI_ActMeasRgtRailHgt, ODM::DbApplicationC::AT_Corvane, 1083},
    {ABL::SMC_TYP_LineSpaceHalf, 0, CV::ITEM_TOK_UNKNOWN},
    {ABL::SMC_TYP_LineSpaceFull, 0, CV::ITEM_TOK_UNKNOWN},
};
// Seven values and nine half line spaces. The gauge list of 102 and 602 does not fit this method:
// it has MVI_DelRefRailOffset, MVI_DelLeftRailHtDiff and MVI_DelRightRailHtDiff, and the mask of
// 603, with only fourteen entries the shortest, offers none of them. MVI_ActCantDiff is offered
// but is no default line, so it shows only when the surveyor chooses it.
const long s_alLines603[] = {
    CV::MVI_ActSta,
    MVI_ActMeasGauge,
    MVI_ActMeasCant,
    MVI_DelMeasGauge,
    MVI_ActHgtLowerRail,
    MVI_ActMeasLftRailHgt,
    MVI_ActMeasRgtRailHgt,
    ABL::SMC_TYP_LineSpaceHalf,
    ABL::SMC_TYP_LineSpaceHalf,
    ABL::SMC_TYP_LineSpaceHalf,
    ABL::SMC_TYP_LineSpaceHalf,
    ABL::SMC_TYP_LineSpaceHalf,
    ABL::SMC_TYP_LineSpaceHalf,
    ABL::SMC_TYP_LineSpaceHalf,
    ABL::SMC_TYP_LineSpaceHalf,
    ABL::SMC_TYP_LineSpaceHalf,
};
// Binds a method id to all that the constructor needs for it. The spans own nothing: they point at
// the constant arrays above, which live as long as the program, and take their lengths from them,
// so a longer mask needs no count changed elsewhere. A local array could not be used in this way.
// Two rows may share a list, as 102 and 602 share s_alGaugeLines; a change to that list alters
// both pages.
struct TableS
{
    // Has to be unique in s_aTables: of two rows with the same id, FindTable would give the first,
    // and the second would never be read.
    long lMethodId;
    // Needed before the other fields, as it goes to the base class while that is being built.
    unsigned short unNameTok;
    std::span<const MaskItemS> oMask;
    // The type allows any length. The four lists hold sixteen entries each, and nothing here
    // checks the count, so keep to it by hand.
    std::span<const long> oLines;
};

// The stake methods' configurations are named by 663, the check methods' by 664.
const TableS s_aTables[] = {{101, 663, s_aMask101, s_alLines101},
                            {102, 663, s_aMask102, s_alGaugeLines},
                            {601, 664, s_aMask601, s_alLines601},
                            {602, 664, s_aMask602, s_alGaugeLines},
                            {603, 664, s_aMask603, s_alLines603}};

// A walk over five rows, which is quick enough for the two lookups made per page, so the order of
// the rows does not matter. The result points into the constant table and stays valid for the
// whole run; callers neither free nor copy it. Method 602 is found in the fourth row, while an id
// such as 103 matches none and gives null, which both callers test before use.
const TableS* FindTable(long lMethodId)
{
    // The reference matters: the address of a row copied into the loop variable would no longer be
    // valid after the return.
    for (const TableS& oTable : s_aTables)
    {
        if (oTable.lMethodId == lMethodId)
        {
            return &oTable;
        }
    }
    return nullptr;
}

// The base class takes the token in the initialiser list, before there is a body in which the row
// could be kept and tested. That is why the lookup has a function of its own, and why an unknown
// method is not reported here: it gets ITEM_TOK_UNKNOWN, and the constructor's body reports it.
// For 601 the result is 664.
unsigned short NameToken(long lMethodId)
{
    const TableS* poTable = FindTable(lMethodId);
    return poTable == nullptr ? CV::ITEM_TOK_UNKNOWN : poTable->unNameTok;
}
} // namespace

// The lookup uses free functions only, so nothing of the unfinished object is touched before the
// base class is built. The body fills the mask before the lines; by the time a line is given its
// id, that value has already been entered in the mask. An item or a line that is refused is
// reported and the loop goes on, so one bad entry does not cost the page the others.
RailInfoLineConfigC::RailInfoLineConfigC(long lMethodId) : CV::InfoPageConfigC(lMethodId, NameToken(lMethodId))
{
    const TableS* poTable = FindTable(lMethodId);
    // For an id outside the table the object stays as the base class built it, with no mask items
    // or lines added here. The return keeps the null row from being used below.
    if (poTable == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    for (const MaskItemS& oItem : poTable->oMask)
    {
        if (!AddInfoMaskItem(oItem.lId, oItem.ulApplType, oItem.unTok))
        {
            // The text carries the id as a number, because one loop serves all the masks; compare
            // it with the values of the id constants to find the row.
            UTL_ASSERT_TEXT(("AddInfoMaskItem( " + std::to_string(oItem.lId) + " )").c_str());
        }
    }
    unsigned short unLine = 0;
    for (const long lId : poTable->oLines)
    {
        if (!SetDfltInfoLineId(unLine++, lId))
        {
            // The id tells the line only for a value; the half line space occurs several times in
            // each list but that of 601.
            UTL_ASSERT_TEXT(("SetDfltInfoLineId( unI++, " + std::to_string(lId) + " )").c_str());
        }
    }
}
} // namespace CVL
