#pragma once
#include "CVL_ActMeasuredCantCtrl.h"
#include "CVL_DefPendLengthCtrl.h"
#include "CVL_MutableDistanceOutComboLine.h"
#include "CVL_RailValueItems.h"
#include "CVL_RailValueLine.h"
#include "CV_AngleOutComboLine.h"
#include "CV_DistanceOutComboLine.h"
#include "CV_StringOutComboLine.h"

namespace CVL
{
// The lines of the rail value items, each made by the framework's combo-line registry under
// its item id and the road's application type.
using ActSuperElevationCtrlC = RailValueLineC<CV::DistanceOutComboLineC, 678, MVI_ActSuperElevation>;
using ActSuperElevDesignCtrlC = RailValueLineC<CV::DistanceOutComboLineC, 695, MVI_ActSuperElvDesign>;
using ActHgtLowerRailCtrlC = RailValueLineC<CV::DistanceOutComboLineC, 675, MVI_ActHgtLowerRail>;
using ActHgtDiffLowerRailCtrlC = RailValueLineC<CV::DistanceOutComboLineC, 676, MVI_ActDiffHgtLowerRail>;
using ActRailOffsetCtrlC = RailValueLineC<CV::DistanceOutComboLineC, 679, MVI_ActRailOffset>;
using ActRailHtDiffCtrlC = RailValueLineC<CV::DistanceOutComboLineC, 680, MVI_ActRailHtDiff>;
using ActCantOffsetCtrlC = RailValueLineC<CV::DistanceOutComboLineC, 682, MVI_ActCantOffset>;
using ActCantHtDiffCtrlC = RailValueLineC<CV::DistanceOutComboLineC, 681, MVI_ActCantHtDiff>;
using NameTaskRailCtrlC = RailValueLineC<CV::StringOutComboLineC, 683, MVI_NameTskRail>;
using NameSelectedRailCtrlC = RailValueLineC<CV::StringOutComboLineC, 684, MVI_NameSelectedRail>;
using DefSuperElevDesignCtrlC = RailValueLineC<CV::DistanceOutComboLineC, 702, MVI_DefSuperElvDesign>;
using DefPendHzOffsetCtrlC = RailValueLineC<CV::DistanceOutComboLineC, 712, MVI_DefPendHzOffset>;
using DefPendAngleCtrlC = RailValueLineC<CV::AngleOutComboLineC, 714, MVI_DefPendAngle>;
using ActPendHzOffsetCtrlC = RailValueLineC<CV::DistanceOutComboLineC, 713, MVI_ActPendHzOffset>;
using ActPendAngleCtrlC = RailValueLineC<CV::AngleOutComboLineC, 715, MVI_ActPendAngle>;
using ActCantDiffCtrlC = RailValueLineC<MutableDistanceOutComboLineC, 900, MVI_ActCantDiff>;
using ActMeasuredGaugeCtrlC = RailValueLineC<MutableDistanceOutComboLineC, 1079, MVI_ActMeasGauge>;
using ActMeasLftRailHosToCtlCtrlC = RailValueLineC<CV::DistanceOutComboLineC, 1080, MVI_ActMeasLftRailHosToCtl>;
using ActMeasLftRailHgtCtrlC = RailValueLineC<CV::DistanceOutComboLineC, 1082, MVI_ActMeasLftRailHgt>;
using ActMeasRgtRailHosToCtlCtrlC = RailValueLineC<CV::DistanceOutComboLineC, 1081, MVI_ActMeasRgtRailHosToCtl>;
using ActMeasRgtRailHgtCtrlC = RailValueLineC<CV::DistanceOutComboLineC, 1083, MVI_ActMeasRgtRailHgt>;
using DelLeftRailOffsetCtrlC = RailValueLineC<MutableDistanceOutComboLineC, 1084, MVI_DelLeftRailOffset>;
using DelLeftRailHtDiffCtrlC = RailValueLineC<MutableDistanceOutComboLineC, 1086, MVI_DelLeftRailHtDiff>;
using DelRightRailOffsetCtrlC = RailValueLineC<MutableDistanceOutComboLineC, 1085, MVI_DelRightRailOffset>;
using DelRightRailHtDiffCtrlC = RailValueLineC<MutableDistanceOutComboLineC, 1087, MVI_DelRightRailHtDiff>;
using DelRefRailOffsetCtrlC = RailValueLineC<MutableDistanceOutComboLineC, 1128, MVI_DelRefRailOffset>;
using DelMeasuredGaugeCtrlC = RailValueLineC<MutableDistanceOutComboLineC, 1127, MVI_DelMeasGauge>;
} // namespace CVL
