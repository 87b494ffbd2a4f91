#include "CVL_RailValueLines.h"

#include "ABL/ComboLineFactoryI.h"
#include "CV_ConfigContainer.h"
#include "CV_SetoutModel.h"
#include "ODM/DbApplicationC.h"

namespace CVL
{
namespace
{
// The registration of a rail line under its item in the road's lines, from the library's
// load to its unload. Both rail libraries register the same items, each on its own road
// build: a line shows its own build's set-out model, so it serves a page of that build only
// (and whoever asks without a model).
template <class LineT>
class RailLineFactoryC
    : public ABL::ComboLineFactoryC<LineT, LineT::ITEM_ID, LineT::LABEL_TOK, 0, ODM::DbApplicationC::AT_Corvane>
{
public:
    bool Serves(const GUI::ModelC* poModel) const override
    {
        return poModel == nullptr || poModel == CV::ConfigContainerC::Instance()->GetActiveSetoutModel();
    }
};

const RailLineFactoryC<ActSuperElevationCtrlC> s_oActSuperElevation;
const RailLineFactoryC<ActSuperElevDesignCtrlC> s_oActSuperElevDesign;
const RailLineFactoryC<ActHgtLowerRailCtrlC> s_oActHgtLowerRail;
const RailLineFactoryC<ActHgtDiffLowerRailCtrlC> s_oActHgtDiffLowerRail;
const RailLineFactoryC<ActRailOffsetCtrlC> s_oActRailOffset;
const RailLineFactoryC<ActRailHtDiffCtrlC> s_oActRailHtDiff;
const RailLineFactoryC<ActCantOffsetCtrlC> s_oActCantOffset;
const RailLineFactoryC<ActCantHtDiffCtrlC> s_oActCantHtDiff;
const RailLineFactoryC<NameTaskRailCtrlC> s_oNameTaskRail;
const RailLineFactoryC<NameSelectedRailCtrlC> s_oNameSelectedRail;
const RailLineFactoryC<DefSuperElevDesignCtrlC> s_oDefSuperElevDesign;
const RailLineFactoryC<DefPendLengthCtrlC> s_oDefPendLength;
const RailLineFactoryC<DefPendHzOffsetCtrlC> s_oDefPendHzOffset;
const RailLineFactoryC<DefPendAngleCtrlC> s_oDefPendAngle;
const RailLineFactoryC<ActPendHzOffsetCtrlC> s_oActPendHzOffset;
const RailLineFactoryC<ActPendAngleCtrlC> s_oActPendAngle;
const RailLineFactoryC<ActMeasuredCantCtrlC> s_oActMeasuredCant;
const RailLineFactoryC<ActCantDiffCtrlC> s_oActCantDiff;
const RailLineFactoryC<ActMeasuredGaugeCtrlC> s_oActMeasuredGauge;
const RailLineFactoryC<ActMeasLftRailHosToCtlCtrlC> s_oActMeasLftRailHosToCtl;
const RailLineFactoryC<ActMeasLftRailHgtCtrlC> s_oActMeasLftRailHgt;
const RailLineFactoryC<ActMeasRgtRailHosToCtlCtrlC> s_oActMeasRgtRailHosToCtl;
const RailLineFactoryC<ActMeasRgtRailHgtCtrlC> s_oActMeasRgtRailHgt;
const RailLineFactoryC<DelLeftRailOffsetCtrlC> s_oDelLeftRailOffset;
const RailLineFactoryC<DelLeftRailHtDiffCtrlC> s_oDelLeftRailHtDiff;
const RailLineFactoryC<DelRightRailOffsetCtrlC> s_oDelRightRailOffset;
const RailLineFactoryC<DelRightRailHtDiffCtrlC> s_oDelRightRailHtDiff;
const RailLineFactoryC<DelRefRailOffsetCtrlC> s_oDelRefRailOffset;
const RailLineFactoryC<DelMeasuredGaugeCtrlC> s_oDelMeasuredGauge;
} // namespace
} // namespace CVL
