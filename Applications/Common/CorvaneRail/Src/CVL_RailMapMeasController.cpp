/*
 * Adapts the road's measuring map to rail tasks, mostly by running the road's handler and then
 * adding to or correcting what it did. Nothing is kept here between calls: the active method, task
 * and setout model are fetched from the configuration container when needed. A change of the whole
 * model arrives in OnModelItemChanged, which in the cross section of a gauge-device method may
 * mirror the section. UpdateTrackingObjects then reads the setout model and adds, moves or removes
 * the rail heads and the device line by their fixed ids.
 */
#include "CVL_RailMapMeasController.h"

#include "ABLMap/MapDialogC.h"
#include "ABLMap/TrackLayerC.h"
#include "CVL_PlotDeltaValuesRuleCtrl.h"
#include "CVL_RailLayer.h"
#include "CVL_RailValueItems.h"
#include "CVL_TaskOWizardModel.h"
#include "CV_ConfigContainer.h"
#include "CV_SetoutModel.h"
#include "CV_SetoutValueItems.h"
#include "GMP/LineC.h"
#include "UTL/Report.h"

namespace CVL
{
namespace
{
constexpr unsigned long RULE_LINE_COLOUR = 0x6318;
constexpr unsigned short RULE_LINE_WIDTH = 1;
constexpr long REDRAW_CHANGED = 0;

long ActiveMethod()
{
    return CV::ConfigContainerC::Instance()->GetActiveSetoutMethodId();
}

// The stake and check methods with the gauge device.
bool IsRuleTrackMethod(long lMethod)
{
    return lMethod == 102 || lMethod == 602;
}

// Wider than IsRuleTrackMethod by 603, which also uses the gauge device but gets no design heads:
// UpdateTrackingObjects draws those for 102 and 602 alone.
bool IsRuleMethod(long lMethod)
{
    return IsRuleTrackMethod(lMethod) || lMethod == 603;
}

// Null without an active setout model. The two rail head updates dereference the result unchecked
// and rely on UpdateTrackingObjects having tested it.
CV::SetoutModelC* SetoutModel()
{
    return CV::ConfigContainerC::Instance()->GetActiveSetoutModel();
}
} // namespace

RailMapMeasControllerC::RailMapMeasControllerC(ODM::DbDatabaseC* poRoadJobDatabase)
    : CV::RoadMapMeasControllerC(poRoadJobDatabase)
{
}

RailMapMeasControllerC::~RailMapMeasControllerC() = default;

void RailMapMeasControllerC::Setup()
{
    CV::RoadMapMeasControllerC::Setup();
    ABL::MapDialogC* poMapDialog = GetMapDialog();
    if (poMapDialog == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    poMapDialog->SetHelpId(MAP_HELP_ID);
    // A track's section has few nodes, each a rail or an edge the surveyor stakes by name.
    SetNodesNamed(true);
    // The gauge-device methods draw the rails' heads instead of the road's design peg.
    if (IsRuleMethod(ActiveMethod()))
    {
        SetRedrawLock(false);
        if (ABL::TrackLayerC* poTrack = GetTrackLayer())
        {
            // A missing track layer is passed over without an assertion, unlike a missing map
            // dialog, and the legend is still renamed.
            poTrack->RemoveTrackingObject(TRACK_DefPeg);
        }
        // Their grey symbol is otherwise a point measured before.
        poMapDialog->SetLegendName(BMP_P_MEAS_GREY, "rail head measured");
    }
}

// Either the road's controls or the device's rows are added, never both: for a gauge-device method
// the road's version is not called at all. A row that cannot be added is asserted and the loop
// goes on to the next.
void RailMapMeasControllerC::AddMapCtrls()
{
    if (!IsRuleMethod(ActiveMethod()))
    {
        CV::RoadMapMeasControllerC::AddMapCtrls();
        return;
    }
    ABL::MapDialogC* poMapDialog = GetMapDialog();
    if (poMapDialog == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // The rows one below the other, each under an id of its own.
    for (int nKind : {0, 1})
    {
        auto* poRow = new PlotDeltaValuesRuleCtrlC(nKind);
        // Kind 0 gets id 1 and kind 1 gets id 2, so no row carries the id 0.
        poRow->SetId(nKind + 1);
        if (!poMapDialog->AddCtrl(poRow))
        {
            UTL_ASSERT_TEXT("false");
        }
    }
}

// Validity is judged on the selected layer of the active task. Without a task, or with a layer
// that is not a rail layer, the chainage counts as invalid.
bool RailMapMeasControllerC::IsValidChainage(const KRT::ChainageC& oChainage)
{
    const CV::ObjectWizardModelC* poTask = CV::ConfigContainerC::Instance()->GetActiveObjectWizardModel();
    GMP::RefCountPtrC<KRT::LayerC> spLayer;
    if (poTask != nullptr)
    {
        poTask->GetSelectedLayer(spLayer);
    }
    const auto* poLayer = dynamic_cast<const RailLayerC*>(spLayer.Get());
    if (poLayer == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    // CheckChainage overwrites its argument with the chainage on the track, so it works on a copy
    // and the caller's value stays as entered.
    KRT::ChainageC oOnTrack = oChainage;
    return poLayer->CheckChainage(oOnTrack);
}

void RailMapMeasControllerC::OnModelItemChanged(long lItemId, long lParameter)
{
    // The road would centre the cross section anew on a new increment.
    if (lItemId == CV::MVI_DefStaInc)
    {
        return;
    }
    // A single changed item is left to the road's handler; the plan redraw and the mirror check
    // below follow only a change of the whole model.
    if (lItemId != GUI::ModelC::ITEM_All)
    {
        CV::RoadMapMeasControllerC::OnModelItemChanged(lItemId, lParameter);
        return;
    }
    CV::RoadMapMeasControllerC::OnModelItemChanged(lItemId, lParameter);
    if (GetPlotViewType() == PV_Plan)
    {
        UpdatePlot();
        return;
    }
    if (GetPlotViewType() == PV_CrossSection && IsRuleMethod(ActiveMethod()))
    {
        MirrorByChainageDirection();
    }
}

// Brings the section's orientation in line with the task's chainage increment. It returns early
// when they already agree, so repeated changes of the whole model cause no needless replot.
void RailMapMeasControllerC::MirrorByChainageDirection()
{
    const auto* poTask = dynamic_cast<const TaskObjectWizardModelC*>(CV::ConfigContainerC::Instance()->GetActiveObjectWizardModel());
    if (poTask == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // Only an increment value of exactly 1 mirrors the section. With an unmirrored section and the
    // value 1, true differs from false and the section is turned; at the next change both are true
    // and nothing is redrawn.
    const bool bMirrored = poTask->GetChainageIncrement() == 1;
    if (bMirrored == IsCrossSectionMirrored())
    {
        return;
    }
    // The new orientation is set before the objects and the plot are updated, so that both updates
    // already find it.
    SetCrossSectionMirrored(bMirrored);
    UpdateTrackingObjects();
    UpdatePlot();
    if (ABL::MapDialogC* poMapDialog = GetMapDialog())
    {
        poMapDialog->Redraw(REDRAW_CHANGED);
    }
    else
    {
        UTL_ASSERT_TEXT("false");
    }
}

// The road's objects come first, then the rail heads, which exist only for the gauge-device
// methods in the cross section. The null checks here are the precondition of both update methods
// below.
void RailMapMeasControllerC::UpdateTrackingObjects()
{
    CV::RoadMapMeasControllerC::UpdateTrackingObjects();
    const long lMethod = ActiveMethod();
    if (!IsRuleMethod(lMethod) || GetPlotViewType() != PV_CrossSection)
    {
        return;
    }
    ABL::TrackLayerC* poTrack = GetTrackLayer();
    if (GetMapDialog() == nullptr || poTrack == nullptr || SetoutModel() == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    if (IsRuleTrackMethod(lMethod))
    {
        UpdateDesignRailHeads(*poTrack);
    }
    UpdateMeasuredRailHeads(*poTrack);
}

// Keeps at most one object per id: a head lacking its offset or height is removed, so no outdated
// position stays on the map; otherwise the existing object is moved, and added only if the move
// fails.
void RailMapMeasControllerC::ShowRailHead(ABL::TrackLayerC& oTrack, long lId, const KRT::ValueC& oOffset,
                                          const KRT::ValueC& oHeight, unsigned int unBitmap, GUI::BitmapAnchorE eAnchor)
{
    if (!oOffset.IsValid() || !oHeight.IsValid())
    {
        oTrack.RemoveTrackingObject(lId);
        return;
    }
    // The section's plane uses the first coordinate for the offset and the second for the height.
    // An offset of -0.75 at height 102.3 becomes the point (-0.75, 102.3) with an undefined third
    // coordinate.
    const ABL::TrackLayerC::GeometryPtrT spPoint(new GMP::Point3DC(oOffset.GetDbl(), oHeight.GetDbl(), GMP::UNDEFINED_DOUBLE));
    if (!oTrack.UpdateTrackingObject(lId, spPoint) &&
        !oTrack.AddTrackingObject(spPoint, ABL::MapGraphicsDataC(), lId, unBitmap, eAnchor, ABL::TrackLayerC::SP_No))
    {
        UTL_ASSERT_TEXT("false");
    }
}

void RailMapMeasControllerC::UpdateDesignRailHeads(ABL::TrackLayerC& oTrack)
{
    const CV::SetoutModelC& oModel = *SetoutModel();
    // The design shift and the defined stake offset move both heads alike, so their distance is
    // kept. With shifts of 0.02 and 0.01, design offsets of -0.75 and 0.75 become -0.72 and 0.78.
    // The heights work the same way through oVt.
    const KRT::ValueC oHz = oModel.GetDouble(CV::MVI_DesHosShf) + oModel.GetDouble(CV::MVI_DefHosPntStk);
    const KRT::ValueC oVt = oModel.GetDouble(CV::MVI_DesVosShf) + oModel.GetDouble(CV::MVI_DefVosPntStk);
    ShowRailHead(oTrack, TRACK_DefLftRail, oModel.GetDouble(MVI_DesLeftRailOffset) + oHz,
                 oModel.GetDouble(MVI_DesLeftRailHgt) + oVt, BMP_MAP_PEG, GUI::BAP_BottomCentre);
    ShowRailHead(oTrack, TRACK_DefRgtRail, oModel.GetDouble(MVI_DesRightRailOffset) + oHz,
                 oModel.GetDouble(MVI_DesRightRailHgt) + oVt, BMP_MAP_PEG, GUI::BAP_BottomCentre);
}

void RailMapMeasControllerC::UpdateMeasuredRailHeads(ABL::TrackLayerC& oTrack)
{
    const CV::SetoutModelC& oModel = *SetoutModel();
    const KRT::ValueC oLeftOffset = oModel.GetDouble(MVI_ActMeasLftRailHosToCtl);
    const KRT::ValueC oLeftHeight = oModel.GetDouble(MVI_ActMeasLftRailHgt);
    const KRT::ValueC oRightOffset = oModel.GetDouble(MVI_ActMeasRgtRailHosToCtl);
    const KRT::ValueC oRightHeight = oModel.GetDouble(MVI_ActMeasRgtRailHgt);
    ShowRailHead(oTrack, TRACK_MeasLftRail, oLeftOffset, oLeftHeight, BMP_P_MEAS_GREY, GUI::BAP_Centre);
    ShowRailHead(oTrack, TRACK_MeasRgtRail, oRightOffset, oRightHeight, BMP_P_MEAS_GREY, GUI::BAP_Centre);
    // Must follow both ShowRailHead calls, because the presence of the two heads decides about the
    // line. If only the left head was measured, it stays visible while the line of an earlier
    // measurement is removed.
    if (!oTrack.HasTrackingObject(TRACK_MeasLftRail) || !oTrack.HasTrackingObject(TRACK_MeasRgtRail))
    {
        oTrack.RemoveTrackingObject(TRACK_RuleLine);
        return;
    }
    const ABL::TrackLayerC::GeometryPtrT spLine(
        new GMP::LineC(GMP::Point3DC(oLeftOffset.GetDbl(), oLeftHeight.GetDbl(), GMP::UNDEFINED_DOUBLE),
                       GMP::Point3DC(oRightOffset.GetDbl(), oRightHeight.GetDbl(), GMP::UNDEFINED_DOUBLE)));
    if (!oTrack.UpdateTrackingObject(TRACK_RuleLine, spLine) &&
        !oTrack.AddTrackingObject(spLine, ABL::MapGraphicsDataC(RULE_LINE_COLOUR, 0, RULE_LINE_WIDTH), TRACK_RuleLine,
                                  BMP_NONE, GUI::BAP_BottomCentre, ABL::TrackLayerC::SP_No))
    {
        UTL_ASSERT_TEXT("false");
    }
}

void RailMapMeasControllerC::GetDefinedPoint(GMP::RefCountPtrC<GMP::Point3DC>& spPoint)
{
    // The caller gets a point object on every path. After a failed check, or with an invalid
    // offset or height in the section, it stays as default constructed.
    spPoint = GMP::RefCountPtrC<GMP::Point3DC>(new GMP::Point3DC());
    const CV::SetoutModelC* poModel = SetoutModel();
    if (poModel == nullptr || CV::ConfigContainerC::Instance()->GetActiveObjectWizardModel() == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    switch (GetPlotViewType())
    {
    case PV_Plan: CV::RoadMapMeasControllerC::GetDefinedPoint(spPoint); return;
    case PV_CrossSection:
    {
        // In the section the point is built from offset and height. A height defined by the user
        // replaces the design height and always takes the defined vertical offset with it.
        const KRT::ValueC oOffset = poModel->GetDouble(CV::MVI_DesHosStlCtl);
        KRT::ValueC oHeight = poModel->GetBool(CV::MVI_ApplyDefHgt)
                                  ? poModel->GetDouble(CV::MVI_DefHgtUsr) + poModel->GetDouble(CV::MVI_DefVosPntStk)
                                  : poModel->GetDouble(CV::MVI_DesHgtStl);
        // The design height takes the vertical offset only when the model uses a DTM. With a
        // design height of 100.0 and an offset of 0.2 the result is 100.2 with a DTM and 100.0
        // without; a user height of 101.0 gives 101.2 in both cases.
        if (!poModel->GetBool(CV::MVI_ApplyDefHgt) && poModel->GetUseDtm())
        {
            oHeight = oHeight + poModel->GetDouble(CV::MVI_DefVosPntStk);
        }
        if (oOffset.IsValid() && oHeight.IsValid())
        {
            *spPoint = GMP::Point3DC(oOffset.GetDbl(), oHeight.GetDbl(), GMP::UNDEFINED_DOUBLE);
        }
        return;
    }
    default: UTL_ASSERT_TEXT("false"); return;
    }
}
} // namespace CVL
