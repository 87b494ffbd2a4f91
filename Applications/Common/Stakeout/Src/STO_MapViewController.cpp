/*
 * Fills a stake-out map page and keeps it current. Setup picks the jobs, adds the layers and the
 * distance text, attaches two observers and draws the peg. After that the model's notifications
 * reach UpdateDesignPoint, a tap on the map reaches SelectStakePointOnMap, and UpdateMap redraws
 * target, arrow and text from the model. These paths share the state object m_poData, whose layer
 * and control pointers may be null when the map did not take the object. GetMapDialog and
 * GetTargetBitmapIndex come from the derived controller.
 */
#include "STO_MapViewController.h"

#include "ABL/AppSystemInfoC.h"
#include "ABL/CurrentDtm.h"
#include "ABLMap/CadLayerC.h"
#include "ABL/DBCommonFunctionsC.h"
#include "ABLMap/DbAreaLayerC.h"
#include "ABLMap/DbDtmLayerC.h"
#include "ABLMap/DbLineLayerC.h"
#include "ABLMap/DbPointLayerC.h"
#include "ABLMap/DbPointMapItemC.h"
#include "ABL/DataManagementPointCtrlC.h"
#include "ABLMap/GraphicsLayerC.h"
#include "ABLMap/MapDialogC.h"
#include "ABL/SurveyModelC.h"
#include "GMP/LineC.h"
#include "GUI/MultiTextValueCtrlC.h"
#include "ODM/DbDatabaseC.h"
#include "STO_ConfigModel.h"
#include "STO_MapViewControllerData.h"
#include "STO_StakePageDialog.h"
#include "STO_StakeoutController.h"
#include "STO_StakeoutModel.h"
#include "UTL/Report.h"

#include <cmath>

namespace STO
{
namespace
{
constexpr long TEXT_MODULE = 10005;
// The GetDtmUse value for work against the terrain model alone: peg, arrow and distance line are
// then left out. IsDtmUsed is wider and accepts every value but 0.
constexpr long DTM_Only = 1;
// The framework's settings of a DTM layer's filter that shows the listed models only.
constexpr long DTM_FILTER_SETTING_1 = 0;
constexpr long DTM_FILTER_SETTING_2 = 6;
// How near two design positions lie to count as one, in plan and in height.
constexpr double SAME_POSITION = 0.0001;
// Where the arrow towards the design point ends: this share of the way.
constexpr double ARROW_SHARE = 1.0 / 3.0;
// The map's selection announcement of a picked point.
constexpr long SEL_Tap = 0;
constexpr long SEL_Point = 1;

// Tells UpdateDesignPoint whether the peg has to move. Eastings 100.0000 and 100.00005 count as
// one position, 100.0000 and 100.0002 do not. Positions of different dimension, or of which only
// one has plan coordinates, always differ.
bool SamePosition(const SensorData::PositionC& oA, const SensorData::PositionC& oB)
{
    if (oA.GetDimension() != oB.GetDimension() || oA.HasPlan() != oB.HasPlan())
    {
        return false;
    }
    // Both lack plan coordinates at this point, so they count as equal before any coordinate is
    // read.
    if (!oA.HasPlan())
    {
        return true;
    }
    const bool bPlan = std::abs(oA.GetEast() - oB.GetEast()) <= SAME_POSITION &&
                       std::abs(oA.GetNorth() - oB.GetNorth()) <= SAME_POSITION;
    // Heights are compared from three dimensions on; below that the plan alone decides.
    const bool bHeight = oA.GetDimension() < 3 || std::abs(oA.GetHeight() - oB.GetHeight()) <= SAME_POSITION;
    return bPlan && bHeight;
}

// Hands a new layer to the map and settles who owns it: a refused layer is deleted here and null
// comes back. Callers can therefore pass the result of new directly, but must test the returned
// pointer before using it. The text serves only the report.
template <typename T> T* AddChecked(ABL::MapDialogC& oMap, T* poLayer, const char* pszCall)
{
    if (!oMap.AddLayer(poLayer))
    {
        UTL_ASSERT_TEXT(pszCall);
        delete poLayer;
        return nullptr;
    }
    return poLayer;
}
} // namespace

// The observers inside the data object receive this controller and the two private callbacks now,
// but hear nothing until Setup attaches them.
MapViewControllerC::MapViewControllerC()
    : m_poData(new MapViewControllerDataC(this, &MapViewControllerC::OnDesignNotify,
                                          &MapViewControllerC::OnSelectionNotify))
{
}

// The header only declares the data class, so the delete has to stand here, where the full type is
// known.
MapViewControllerC::~MapViewControllerC() { delete m_poData; }

bool MapViewControllerC::IsUseDataJob() const { return m_poData->bUseDataJob; }
// Setup reads this flag and the one below while it chooses the jobs and builds the layers. Set
// them before it runs; a later change does not rebuild the layers.
void MapViewControllerC::SetUseDataJob(bool bUse) { m_poData->bUseDataJob = bUse; }
void MapViewControllerC::SetShowMeasJob(bool bShow) { m_poData->bShowMeasJob = bShow; }
ODM::DbDatabaseC* MapViewControllerC::GetMeasJob() const { return m_poData->poMeasJob; }
ODM::DbDatabaseC* MapViewControllerC::GetDataJob() const { return m_poData->poDataJob; }

bool MapViewControllerC::SetModel(GUI::ModelC* poModel)
{
    // The base class goes first because the cast below reads the model back through GetModel. A
    // model of another type leaves poStakeoutModel null, while the return value is still the base
    // class's answer.
    const bool bSet = GUI::ControllerC::SetModel(poModel);
    m_poData->poStakeoutModel = dynamic_cast<StakeoutModelC*>(GetModel());
    return bSet;
}

StakeoutModelC* MapViewControllerC::GetStakeoutModel() const
{
    // The report does not stop the call: null is still returned, so callers have to check.
    StakeoutModelC* poModel = m_poData->poStakeoutModel;
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("0 != poModel");
    }
    return poModel;
}

bool MapViewControllerC::IsDtmUsed()
{
    // Reads the kept pointer directly instead of calling GetStakeoutModel, so a controller without
    // a model answers false without a report.
    StakeoutModelC* poModel = m_poData->poStakeoutModel;
    return poModel != nullptr && poModel->GetConfigModel() != nullptr && poModel->GetConfigModel()->GetDtmUse() != 0;
}

// The order matters: the jobs must be settled before the layers are built on them, and the layers
// must exist before the observers are attached and the peg is drawn.
void MapViewControllerC::Setup()
{
    ABL::MapDialogC* poMap = GetMapDialog();
    if (poMap == nullptr)
    {
        UTL_ASSERT_TEXT("0 != poMapDialog");
        return;
    }
    ABL::AppSystemInfoC& oJobs = *ABL::AppSystemInfoC::Instance();
    // The current jobs are fetched first because OpenDataJob replaces poDataJob only when it
    // succeeds. If it fails, the current data job stays in use.
    m_poData->poMeasJob = oJobs.GetJobDatabase(ABL::AppSystemInfoC::JM_MeasJob);
    m_poData->poDataJob = oJobs.GetJobDatabase(ABL::AppSystemInfoC::JM_DataJob);
    StakeoutModelC* poModel = GetStakeoutModel();
    if (poModel != nullptr && m_poData->bUseDataJob)
    {
        StringC strJob;
        short nDevice = 0;
        // The job is opened only when both name and device were read from the model. A missing
        // value keeps the current data job without a report; only a failed opening is reported.
        if (poModel->GetValue(StringC(L"DataJob"), strJob) && poModel->GetValue(StringC(L"DataDevice"), nDevice) &&
            !m_poData->OpenDataJob(strJob, nDevice))
        {
            UTL_ASSERT_TEXT("oDataJob.Open(strDataJob, nDataDevice)");
        }
    }
    AddJobLayers(*poMap);
    if (poModel != nullptr)
    {
        // Points can be selected unless the model's value says otherwise.
        bool bPointSelection = true;
        poModel->GetValue(StringC(L"MapPtSel"), bPointSelection);
        if (!poMap->EnableLayerSelection(LID_Points, bPointSelection))
        {
            UTL_ASSERT_TEXT("0 != poLayer");
        }
    }
    auto* poDesign = new ABL::GraphicsLayerC(LID_Design);
    // The peg is added once under GEID_Peg; from then on UpdateDesignPoint only gives this element
    // new geometry and a label.
    poDesign->AddElement(GEID_Peg, GUI::MapDialogC::MC_Fix, GMP::RefCountPtrC<GMP::Point3DC>(new GMP::Point3DC()),
                         GUI::BitmapDrawingInfoC(MAP_PEG, GUI::BAP_BottomCentre));
    // The surveyor walks to the peg: the picture keeps it in view with the rover, however far.
    poDesign->SetFollowed(true);
    m_poData->m_poDesignGrapicsLayer = AddChecked(*poMap, poDesign, "poMapDialog->AddLayer(m_poDesignGrapicsLayer)");
    m_poData->poDistCut = new GUI::MultiTextValueCtrlC(CTRL_DistCut);
    if (!poMap->AddCtrl(m_poData->poDistCut))
    {
        UTL_ASSERT_TEXT("poMapDialog->AddCtrl(poDistCut)");
        m_poData->poDistCut = nullptr;
    }
    if (poModel == nullptr)
    {
        // Without a stake-out model the map still has its job layers, but no observer is attached
        // and no peg position is drawn.
        return;
    }
    if (poModel->GetConfigModel() == nullptr)
    {
        UTL_ASSERT_TEXT("0 != poConfigModel");
    }
    else
    {
        AddDtmLayer(*poMap, *poModel);
    }
    if (m_poData->poDistCut != nullptr)
    {
        // The cut/fill line is added for every kind of DTM use, whereas the distance line depends
        // on AddDtmLayer. The caption set here holds until UpdateDistCut gets a valid height
        // difference.
        m_poData->poDistCut->AddItem(ITEM_CutFill, GUI::MultiTextValueCtrlC::VT_Distance, 50);
        m_poData->poDistCut->SetText(ITEM_CutFill, StringC(TEXT_MODULE, P_SO_CUT_SHORT_TOK));
    }
    // Attached only now because the callbacks reach for the design layer and for the layer
    // LID_Points.
    poModel->GetNotifier().Attach(&m_poData->oDesignObserver);
    poMap->GetSubject().Attach(&m_poData->oSelectionObserver);
    // A stake-out handed over from the other sensor keeps its design point, so no change
    // announces it to this map: the peg is drawn for it now.
    if (poModel->GetConfigModel() != nullptr)
    {
        // Passing CHG_DesignPos gets the direct call through the filter on change ids. The config
        // model is tested first because UpdateDesignPoint would report its absence a second time.
        UpdateDesignPoint(CHG_DesignPos);
    }
}

void MapViewControllerC::AddJobLayers(ABL::MapDialogC& oMap)
{
    // The chosen job feeds the layers LID_Points and LID_Lines. Areas and CAD take the data job
    // whatever the flag says.
    ODM::DbDatabaseC* poShown = m_poData->bShowMeasJob ? m_poData->poMeasJob : m_poData->poDataJob;
    oMap.SetDatabase(poShown);
    AddChecked(oMap, new ABL::DbPointLayerC(LID_Points, poShown), "poMapDialog->AddLayer(poPointLayer)");
    if (auto* poLines = AddChecked(oMap, new ABL::DbLineLayerC(LID_Lines, poShown), "poMapDialog->AddLayer(poLineLayer)"))
    {
        // Reached only for a layer the map accepted; a refused one has already been deleted by
        // AddChecked.
        poLines->EnableSelection(false);
    }
    if (auto* poAreas = AddChecked(oMap, new ABL::DbAreaLayerC(LID_Areas, m_poData->poDataJob),
                                   "poMapDialog->AddLayer(poAreaLayer)"))
    {
        poAreas->EnableSelection(false);
    }
    AddChecked(oMap, new ABL::GraphicsLayerC(LID_Graphics), "poMapDialog->AddLayer(new ABL::GraphicsLayerC(LID_Graphics))");
    AddChecked(oMap, new ABL::TrackLayerC(LID_Track), "poMapDialog->AddLayer(new ABL::TrackLayerC(LID_Track))");
    if (auto* poCad = AddChecked(oMap, new ABL::CadLayerC(LID_Cad, m_poData->poDataJob), "poMapDialog->AddLayer(poCadLayer)"))
    {
        poCad->EnableSelection(true);
    }
    // A data job opened afresh for the map is still the measurement job when it is the same
    // file: its points and lines are drawn once.
    if (m_poData->poMeasJob == nullptr || m_poData->poMeasJob == m_poData->poDataJob ||
        (m_poData->poDataJob != nullptr && m_poData->poMeasJob->GetJobPath() == m_poData->poDataJob->GetJobPath()))
    {
        // On this path the pointers to the measurement layers are not set, and the map keeps the
        // database chosen at the top.
        return;
    }
    // The measured points stand beside the design; the map's names stay with the design.
    auto* poPoints = new ABL::DbPointLayerC(LID_MeasPoints, m_poData->poMeasJob);
    auto* poLines = new ABL::DbLineLayerC(LID_MeasLines, m_poData->poMeasJob);
    auto* poAreas = new ABL::DbAreaLayerC(LID_MeasAreas, m_poData->poMeasJob);
    for (GUI::LayerC* poLayer : std::initializer_list<GUI::LayerC*>{poPoints, poLines, poAreas})
    {
        // Measured objects far from the design must not widen the extent of the map. This is done
        // before AddChecked, which may delete the layer.
        poLayer->SetUsedForExtent(false);
    }
    m_poData->m_poMeasPointLayer = AddChecked(oMap, poPoints, "poMapDialog->AddLayer(m_poMeasPointLayer)");
    m_poData->m_poMeasDbLineLayer = AddChecked(oMap, poLines, "poMapDialog->AddLayer(m_poMeasDbLineLayer)");
    m_poData->m_poMeasDbAreaLayer = AddChecked(oMap, poAreas, "poMapDialog->AddLayer(m_poMeasDbAreaLayer)");
    // Makes a difference when bShowMeasJob is set, since the map was then given the measurement
    // job at the top.
    oMap.SetDatabase(m_poData->poDataJob);
}

void MapViewControllerC::ShowCurrentDtmOnly(ABL::DbDtmLayerC& oLayer)
{
    const unsigned long ulDtmId = ABL::GetCurrentDtmObjectId();
    if (!oLayer.IsEnabled() || ulDtmId == 0)
    {
        return;
    }
    // The ids are passed without a count and end with 0, so a model with id 42 gives {42, 0}. That
    // is also why an id of 0 has to be turned away above.
    const unsigned long aulIds[] = {ulDtmId, 0};
    oLayer.GetFeatureFilter()->SetIdList(aulIds);
    oLayer.GetFeatureFilter()->SetSettings(DTM_FILTER_SETTING_1, DTM_FILTER_SETTING_2);
}

// Needs a model whose config model is not null, which Setup checks. It must run after Setup has
// applied the point selection, because the DTM_Only branch overrides that choice.
void MapViewControllerC::AddDtmLayer(ABL::MapDialogC& oMap, StakeoutModelC& oModel)
{
    // IsDtmUsed is virtual, so a derived controller can decide about the layer, while the branch
    // further down goes by the setting itself.
    if (IsDtmUsed())
    {
        ODM::DbDatabaseC* poDtmJob = ABL::AppSystemInfoC::Instance()->GetJobDatabase(ABL::AppSystemInfoC::JM_DtmJob);
        ABL::DbDtmLayerC* poDtmLayer =
            poDtmJob == nullptr ? nullptr
                                : AddChecked(oMap, new ABL::DbDtmLayerC(LID_Dtm, poDtmJob), "poMapDialog->AddLayer(poDtmLayer)");
        if (poDtmLayer != nullptr)
        {
            ShowCurrentDtmOnly(*poDtmLayer);
        }
    }
    if (oModel.GetConfigModel()->GetDtmUse() == DTM_Only)
    {
        // Nothing is staked by plan position in this mode, so job points, lines and areas cannot
        // be picked; CAD objects still can.
        for (long lId : {LID_Lines, LID_Areas, LID_Points})
        {
            oMap.EnableLayerSelection(lId, false);
        }
        oMap.EnableLayerSelection(LID_Cad, true);
    }
    else if (m_poData->poDistCut != nullptr)
    {
        // The distance line exists only when this branch has run, which is why UpdateDistCut
        // leaves before touching ITEM_Distance in DTM_Only mode.
        m_poData->poDistCut->AddItem(ITEM_Distance, GUI::MultiTextValueCtrlC::VT_Distance, 0);
        m_poData->poDistCut->SetText(ITEM_Distance, StringC(TEXT_MODULE, P_SO_DIST_TOK));
    }
}

void MapViewControllerC::RemoveDistCutCtrl()
{
    ABL::MapDialogC* poMap = GetMapDialog();
    if (poMap == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    if (m_poData->poDistCut != nullptr && !poMap->RemoveCtrl(CTRL_DistCut))
    {
        UTL_ASSERT_TEXT("poMapDialog->RemoveCtrl(poDistCut)");
    }
    // Cleared even if the removal was reported as failed, so UpdateMap stops writing to the
    // control. A second call then finds null and removes nothing.
    m_poData->poDistCut = nullptr;
}

void MapViewControllerC::UpdateDistCut(StakeoutModelC& oModel, bool bDtmOnly)
{
    // The caller has to make sure that the control exists; UpdateMap does so.
    GUI::MultiTextValueCtrlC& oText = *m_poData->poDistCut;
    const DeltaValueC oDistance = oModel.GetDelta2d();
    const DeltaValueC& oHeight = oModel.GetDeltaHeight();
    if (oHeight.IsValid())
    {
        // The caption carries the sign ("Cut" or "Fill"); a signed value under it would read
        // "Cut -0.201", a double negative the surveyor has to puzzle out at the peg.
        oText.SetText(ITEM_CutFill,
                      StringC(TEXT_MODULE, oHeight.GetValue() >= 0.0 ? P_SO_FILL_SHORT_TOK : P_SO_CUT_SHORT_TOK));
        oText.SetValueStd(ITEM_CutFill, std::abs(oHeight.GetValue()));
    }
    else
    {
        // Only the number is cleared; the caption keeps its last wording.
        oText.SetValueEmpty(ITEM_CutFill);
    }
    if (bDtmOnly)
    {
        return;
    }
    if (oDistance.IsValid())
    {
        oText.SetValueStd(ITEM_Distance, std::abs(oDistance.GetValue()));
    }
    else
    {
        oText.SetValueEmpty(ITEM_Distance);
    }
}

void MapViewControllerC::RemoveTrackedOnce()
{
    // UpdateMap resets the mark once it has drawn the target. With the position lost, lost, found
    // and lost again, the objects are removed at the first and the fourth update only.
    if (!m_poData->bTrackRemoved)
    {
        RemoveTrackObject(TRACK_Target);
        RemoveTrackObject(TRACK_Arrow);
        m_poData->bTrackRemoved = true;
    }
}

void MapViewControllerC::UpdateMap()
{
    auto* poModel = dynamic_cast<StakeoutModelC*>(GetModel());
    ABL::MapDialogC* poMap = GetMapDialog();
    ABL::SurveyModelC* poSurveyModel = poModel == nullptr ? nullptr : poModel->GetSurveyModel();
    // The position is a separate interface of the survey model; the cast yields null for a survey
    // model that does not offer it, and the update is then abandoned.
    auto* poPosition = dynamic_cast<ABL::SurveyModelPositionI*>(poSurveyModel);
    if (poModel == nullptr || poMap == nullptr || poModel->GetConfigModel() == nullptr || poPosition == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    const bool bDtmOnly = poModel->GetConfigModel()->GetDtmUse() == DTM_Only;
    if (m_poData->poDistCut != nullptr)
    {
        // The text comes before the track layer and the position are looked at, so it follows the
        // model even when no target can be drawn.
        UpdateDistCut(*poModel, bDtmOnly);
    }
    if (dynamic_cast<ABL::TrackLayerC*>(poMap->GetLayer(LID_Track)) == nullptr)
    {
        poMap->RefreshMap();
        return;
    }
    GMP::RefCountPtrC<GMP::Point3DC> spTarget(new GMP::Point3DC());
    if (!ABL::DBCommonFunctionsC::MapPosition2GeoPoint(poPosition->GetPositionRecord(), *spTarget))
    {
        RemoveTrackedOnce();
        poMap->RefreshMap();
        return;
    }
    // Done before the arrow is built, since the arrow starts at this point and its design end is
    // brought into the same map reference.
    ConvertToMapReference(*spTarget, poMap->GetSpatialReference());
    if (!bDtmOnly)
    {
        UpdateArrow(*poModel, *spTarget, poMap->GetSpatialReference());
    }
    // The bitmap and the anchor count only when the target is first added or added again after a
    // removal; otherwise the existing object is just moved.
    UpdateTrackObject(TRACK_Target, ABL::TrackLayerC::GeometryPtrT(spTarget.Get()), nullptr, GetTargetBitmapIndex(),
                      GUI::BAP_BottomCentre);
    m_poData->bTrackRemoved = false;
    poMap->RefreshMap();
}

void MapViewControllerC::UpdateArrow(StakeoutModelC& oModel, const GMP::Point3DC& oTarget,
                                     const GMP::RefCountPtrC<GMP::SpatialReferenceC>& spMapRef)
{
    GMP::Point3DC oDesign;
    if (!ABL::DBCommonFunctionsC::MapPosition2GeoPoint(oModel.GetDesignPos(), oDesign) ||
        !ConvertToMapReference(oDesign, spMapRef))
    {
        return;
    }
    // With the target at (100, 200) and the design point at (130, 260) the arrow ends at (110,
    // 220). It shortens as the two come together.
    GMP::Point3DC oEnd(oTarget.GetX() + (oDesign.GetX() - oTarget.GetX()) * ARROW_SHARE,
                       oTarget.GetY() + (oDesign.GetY() - oTarget.GetY()) * ARROW_SHARE);
    // The end point is made from bare coordinates and needs the target's reference, so that both
    // ends of the line lie in one system.
    oEnd.SetSpatialReference(oTarget.GetSpatialReference());
    const ABL::TrackLayerC::GeometryPtrT spLine(new GMP::LineC(oTarget, oEnd));
    // Its head shows the way to the design point.
    const ABL::MapGraphicsDataC oArrowPen(2, 1, 1, true);
    UpdateTrackObject(TRACK_Arrow, spLine, &oArrowPen, NO_BITMAP, GUI::BAP_BottomCentre, ABL::TrackLayerC::SP_No);
}

void MapViewControllerC::UpdateDesignPoint(long lChangeId)
{
    // The observer passes on every change id of the model; only a new design position concerns the
    // peg.
    if (lChangeId != CHG_DesignPos)
    {
        return;
    }
    auto* poModel = dynamic_cast<StakeoutModelC*>(GetModel());
    ABL::MapDialogC* poMap = GetMapDialog();
    if (poModel == nullptr || poMap == nullptr || poModel->GetConfigModel() == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    if (poModel->GetConfigModel()->GetDtmUse() == DTM_Only)
    {
        return;
    }
    const SensorData::PositionC& oDesignPos = poModel->GetDesignPos();
    // Repeated announcements of an unchanged position end here and cost no map refresh.
    if (SamePosition(oDesignPos, m_poData->oLastDesignPos))
    {
        return;
    }
    m_poData->oLastDesignPos = oDesignPos;
    ABL::GraphicsLayerC* poDesign = m_poData->m_poDesignGrapicsLayer;
    if (poDesign != nullptr && poDesign->HasElement(GEID_Peg))
    {
        GMP::RefCountPtrC<GMP::Point3DC> spPeg(new GMP::Point3DC());
        if (ABL::DBCommonFunctionsC::MapPosition2GeoPoint(oDesignPos, *spPeg))
        {
            spPeg->SetSpatialReference(poMap->GetSpatialReference());
        }
        else
        {
            // A design position that gives no map point empties the peg's geometry, so it does not
            // stay at the previous place; the label is emptied with it.
            spPeg->SetEmpty();
        }
        if (!poDesign->SetElementGeometry(GEID_Peg, spPeg))
        {
            UTL_ASSERT_TEXT("poElement->SetGeometry(spDesignPt)");
        }
        // The peg carries the id of the point staked, as the job's points carry theirs.
        poDesign->SetElementLabel(GEID_Peg, spPeg->IsEmpty() ? StringC() : poModel->GetStakePtId());
    }
    poMap->RefreshMap();
}

void MapViewControllerC::SelectStakePointOnMap(long lArgA, long lArgB)
{
    // Lets through only the announcement of a picked point and drops the map's other selection
    // events.
    if (lArgA != SEL_Tap || lArgB != SEL_Point)
    {
        return;
    }
    ABL::MapDialogC* poMap = GetMapDialog();
    auto* poLayer = poMap == nullptr ? nullptr : dynamic_cast<ABL::DbPointLayerC*>(poMap->GetLayer(LID_Points));
    // Works only when the concrete controller is also a StakeoutControllerC, whose page is needed
    // below. Otherwise the pick is ignored without a report, as it is with an empty selection.
    auto* poController = dynamic_cast<StakeoutControllerC*>(this);
    auto* poModel = dynamic_cast<StakeoutModelC*>(GetModel());
    if (poLayer == nullptr || poController == nullptr || poModel == nullptr || poLayer->GetSelection().GetItemCount() == 0)
    {
        return;
    }
    // Only the first selected item counts, even if the tap caught several.
    const auto* poItem = dynamic_cast<const ABL::DbPointMapItemC*>(poLayer->GetSelection().GetItem(0).get());
    if (poItem == nullptr || poItem->GetPointRef().IsNull() || poLayer->GetDatabase() == nullptr)
    {
        return;
    }
    ODM::DbPointS oPoint;
    if (!poLayer->GetDatabase()->LoadPoint(poItem->GetPointRef(), oPoint))
    {
        return;
    }
    // The model gets the point's id text before the page is consulted, so it holds the new id even
    // when there is no page or point control to update.
    poModel->SetStakePtId(oPoint.m_strId);
    StakePageDialogC* poPage = poController->GetStakePage();
    ABL::DataManagementPointCtrlC* poPointCtrl = poPage == nullptr ? nullptr : poPage->GetPointCtrl();
    if (poPointCtrl == nullptr)
    {
        return;
    }
    // The control is searched by the numeric database id written as text, for example 17 as "17",
    // not by the id text given to the model.
    if (!poPointCtrl->SelectPoint(StringC(std::to_wstring(poItem->GetPointRef().GetId())), true))
    {
        UTL_ASSERT_TEXT("poDataManagementPointCtrl->SelectedPointRef(oTechPtRef)");
    }
    poPage->OnPointIdChanged(1, 0);
    poPage->UpdateInfoText(0);
    UpdateMap();
}

bool MapViewControllerC::RemoveTrackObject(long lId)
{
    ABL::MapDialogC* poMap = GetMapDialog();
    auto* poTrack = poMap == nullptr ? nullptr : dynamic_cast<ABL::TrackLayerC*>(poMap->GetLayer(LID_Track));
    return poTrack != nullptr && poTrack->RemoveTrackingObject(lId);
}

bool MapViewControllerC::UpdateTrackObject(long lId, const ABL::TrackLayerC::GeometryPtrT& spGeometry,
                                           const ABL::MapGraphicsDataC* poData, unsigned int unBitmap,
                                           GUI::BitmapAnchorE eAnchor, ABL::TrackLayerC::ScrollE eSnap)
{
    ABL::MapDialogC* poMap = GetMapDialog();
    auto* poTrack = poMap == nullptr ? nullptr : dynamic_cast<ABL::TrackLayerC*>(poMap->GetLayer(LID_Track));
    if (poTrack == nullptr)
    {
        return false;
    }
    // Moving is tried first, and a false answer is taken to mean that the object is not there yet.
    // Pen, bitmap, anchor and scroll setting are therefore used only when adding; a null poData
    // then gives the default graphics.
    if (poTrack->UpdateTrackingObject(lId, spGeometry))
    {
        return true;
    }
    return poTrack->AddTrackingObject(spGeometry, poData != nullptr ? *poData : ABL::MapGraphicsDataC(), lId, unBitmap,
                                      eAnchor, eSnap);
}

bool MapViewControllerC::ConvertToMapReference(GMP::Point3DC& oPoint,
                                               const GMP::RefCountPtrC<GMP::SpatialReferenceC>& spMapRef)
{
    // A map without a reference accepts the point unchanged, even one that has no reference
    // itself. This test must precede the next one, which would reject such a point.
    if (!spMapRef || oPoint.GetSpatialReference().Get() == spMapRef.Get())
    {
        return true;
    }
    if (!oPoint.GetSpatialReference())
    {
        return false;
    }
    // Two separate reference objects with equal name and definition describe the same system, so
    // the projection is skipped.
    if (oPoint.GetSpatialReference()->GetName() == spMapRef->GetName() &&
        oPoint.GetSpatialReference()->GetDefinition() == spMapRef->GetDefinition())
    {
        return true;
    }
    return oPoint.Project(spMapRef) == GMP::GMP_S_OK;
}

// Both callbacks forward to virtual methods, so a derived controller's override is reached through
// the observers too.
void MapViewControllerC::OnDesignNotify(long lEventId, long) { UpdateDesignPoint(lEventId); }

void MapViewControllerC::OnSelectionNotify(long lEventId, long lArgument) { SelectStakePointOnMap(lEventId, lArgument); }
} // namespace STO
