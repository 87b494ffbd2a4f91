/*
 * Keeps a map page in step with the active set-out model. A data object created with the
 * controller subscribes to the model's notifier; OnModelItemChanged then decides per item whether
 * to move the tracking objects, rebuild the plot or refresh the whole map. Setup restores the view
 * stored for the active method before it adds layers, menu items and the station info provider,
 * and deactivation stores the view again. The current plot view type steers nearly everything:
 * plan works in map coordinates, cross section in offset and height, profile in distance and
 * height. Models and the dialog are fetched anew in each operation and checked for null.
 */
#include "CV_RoadMapMeasController.h"

#include "ABL/AppSystemInfoC.h"
#include "ABL/CurrentDtm.h"
#include "ABLMap/DbDtmLayerC.h"
#include "ABLMap/DbFeatureExtentC.h"
#include "ABLMap/DbFeatureMapItemC.h"
#include "ABLMap/DbPointLayerC.h"
#include "ABL/MapCommandFactoryContainerC.h"
#include "ABLMap/MapDialogC.h"
#include "ABL/SelectionInfoC.h"
#include "ABL/SystemStateC.h"
#include "ABLMap/TrackLayerC.h"
#include "CV_ApiGeneralRoutines.h"
#include "CV_ConfigContainer.h"
#include "CV_DbLineLayer.h"
#include "CV_JobSelectionInfo.h"
#include "CV_Layer.h"
#include "CV_ModelManager.h"
#include "CV_PlotDeltaValueCtrl.h"
#include "CV_RoadConfigModel.h"
#include "CV_RoadModel.h"
#include "CV_SetoutMethod.h"
#include "CV_SetoutModel.h"
#include "CV_SetoutValueItems.h"
#include "CV_StationInfoProvider.h"
#include "Common/ConfigSetArchiveC.h"
#include "GMP/LineC.h"
#include "GUI/MapSymbols.h"
#include "GMP/UndefinedValue.h"
#include "OBS/MemberCommandC.h"
#include "ODM/DbApplicationC.h"
#include "UTL/Report.h"

#include <array>
#include <memory>

namespace CV
{
namespace
{
constexpr long METHOD_CHECK_DTM = 507;

// The height at which a plot draws the target: the model's height is the pole's foot, and
// the receiver's antenna stands its height above it.
double TargetPlotHeight(double dFoot)
{
    // Unless system state 1 holds, the height passes through unchanged. When it holds, a foot at
    // 100.0 with a target height of 2.0 is plotted at 102.0.
    if (!QuerySystemState(1))
        return dFoot;
    auto* poRoadModel = dynamic_cast<RoadModelC*>(ModelManagerC::Instance()->GetModel(MODEL_Road));
    if (poRoadModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return dFoot;
    }
    return dFoot + static_cast<double>(poRoadModel->GetTargetHeight());
}
// Added to the method id to form the archive id, so method 507 keeps its view under 1507 and
// methods do not overwrite one another's choice.
constexpr unsigned long ARCHIVE_BASE = 1000;
// LoadPlotViewType accepts this exact version alone. Raising it makes stored views unreadable, and
// the page then starts with the view it would have without an archive.
constexpr unsigned long ARCHIVE_VERSION = 1;
constexpr long CMD_RECOMPUTE = 5005;
constexpr long MODEL_ALL_ITEMS = 5001;
constexpr long MODEL_DTM_SELECTION = 5025;
constexpr long REDRAW_CHANGED = 0;
constexpr long REDRAW_ALL = 1;
constexpr unsigned int NO_BITMAP = 0xffff;
constexpr long HELP_ID = 504;
// The map's context menu: the framework's commands and their common texts.
constexpr long CMD_MAP_1004 = 1004;
constexpr long CMD_MAP_1006 = 1006;
constexpr unsigned long TOK_MAP_1004 = 10028;
constexpr unsigned long TOK_MAP_1006 = 10030;
constexpr long SEPARATOR = -1;
// Size of both the wanted and the remembered line arrays in HighlightLines. The slots have fixed
// meanings from 0 to 9, so a new kind of line needs a new slot and a larger count.
constexpr size_t LINE_COUNT = 10;

SetoutModelC* ActiveSetoutModel()
{
    return ConfigContainerC::Instance()->GetActiveSetoutModel();
}

ObjectWizardModelC* ObjectWizard()
{
    return ConfigContainerC::Instance()->GetActiveObjectWizardModel();
}

long ActiveMethod()
{
    return ConfigContainerC::Instance()->GetActiveSetoutMethodId();
}

bool IsOneOf(long lValue, std::initializer_list<long> lstValues)
{
    for (const long lCandidate : lstValues)
    {
        if (lCandidate == lValue)
        {
            return true;
        }
    }
    return false;
}

// Builds a point in plot coordinates, not map coordinates: x is an offset or a distance and y is a
// height. The third coordinate stays undefined because a plot has no use for it.
GMP::RefCountPtrC<GMP::Point3DC> PlotPoint(double dX, double dY)
{
    return GMP::RefCountPtrC<GMP::Point3DC>(new GMP::Point3DC(dX, dY, GMP::UNDEFINED_DOUBLE));
}

// A line from the position to one of its projections, updated or added.
void PutNormalLine(ABL::TrackLayerC& oTrack, long lId, const GMP::Point3DC& oFrom, const GMP::Point3DC& oTo,
                   const char* pszFailure)
{
    // Without a projection the old line has to go, otherwise it would keep pointing from a former
    // position.
    if (oTo.IsEmpty())
    {
        oTrack.RemoveTrackingObject(lId);
        return;
    }
    const ABL::TrackLayerC::GeometryPtrT spLineNormal(new GMP::LineC(oFrom, oTo));
    // Updating comes first and adding is the fallback for an id the track layer could not update,
    // so repeated calls do not pile up lines under one id.
    if (oTrack.UpdateTrackingObject(lId, spLineNormal))
    {
        return;
    }
    if (!oTrack.AddTrackingObject(spLineNormal, ABL::MapGraphicsDataC(), lId, NO_BITMAP, GUI::BAP_BottomCentre,
                                  ABL::TrackLayerC::SP_No))
    {
        UTL_ASSERT_TEXT(pszFailure);
    }
}
} // namespace

// State that lives as long as the controller: the model subscription, the two point layers, the
// lines last highlighted and the provider the dialog reads from.
struct RoadMapMeasDataC
{
    explicit RoadMapMeasDataC(RoadMapMeasControllerC* poController)
        : oModelObserver(poController, &RoadMapMeasControllerC::OnModelItemChanged),
          spStationInfo(std::make_shared<StationInfoProviderC>())
    {
        // The subscription is made once, to the model active at construction. With no active model
        // the page is built all the same, but no observer is attached.
        if (SetoutModelC* poModel = ActiveSetoutModel())
        {
            poModel->GetNotifier().Attach(&oModelObserver);
        }
        spStationInfo->SetDatabase(JobSelectionInfoC::Instance()->GetMeasJobDatabase(), 0);
    }
    // The layers are not deleted here: once AddLayer has accepted them they are the map dialog's,
    // and Setup deletes a layer itself just when it was refused.
    ~RoadMapMeasDataC()
    {
        m_pPointsLayerMeasJob = nullptr;
        m_pPointsLayerDataJob = nullptr;
    }

    OBS::MemberCommandC<RoadMapMeasControllerC> oModelObserver;
    ABL::DbPointLayerC* m_pPointsLayerMeasJob = nullptr;
    ABL::DbPointLayerC* m_pPointsLayerDataJob = nullptr;
    // Set by the first non-empty section drawn after a full model change and not reset afterwards,
    // so that the automatic zoom happens once per controller.
    bool bCrossSectionZoomed = false;
    // What is really selected in the line layers, slot by slot. A slot is filled after its line
    // was added to the selection, so a line that could not be added counts as changed on the next
    // call and is tried again.
    std::array<ElementIdentityC, LINE_COUNT> aHighlighted;
    std::shared_ptr<StationInfoProviderC> spStationInfo;
};

RoadMapMeasControllerC::RoadMapMeasControllerC(ODM::DbDatabaseC* poRoadJobDatabase)
    : RoadBaseMapControllerC(MAP_DLG_ID, poRoadJobDatabase, ABL::MapDialogC::MS_None),
      m_poMeasData(new RoadMapMeasDataC(this))
{
}

// The dialog was given a raw pointer to the station info provider. It must be withdrawn before the
// data object, which holds the shared pointer, is deleted.
RoadMapMeasControllerC::~RoadMapMeasControllerC()
{
    if (ABL::MapDialogC* poMapDialog = GetMapDialog())
    {
        poMapDialog->SetStationInfoProvider(nullptr);
    }
    delete m_poMeasData;
    m_poMeasData = nullptr;
}

GUI::BaseCtrlC* RoadMapMeasControllerC::CreateMapCtrl(int nKind)
{
    return nKind == 1 ? new PlotDeltaValueCtrlC() : nullptr;
}

// Views are bit flags, so the result is a mask. Method 507 gets plan alone; the other methods get
// plan and cross section. Profile is not in either mask, and a class that wants it has to allow it
// by its own means.
unsigned short RoadMapMeasControllerC::AllowedViewsForMethod()
{
    return ActiveMethod() == METHOD_CHECK_DTM ? PV_Plan : PV_Plan | PV_CrossSection;
}

void RoadMapMeasControllerC::Setup()
{
    SetoutModelC* poSetoutModel = ActiveSetoutModel();
    if (poSetoutModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // Has to come before the view type is read below: the provider's view mode is taken from the
    // restored view. A failed load is no error, the page then keeps the view type it had.
    LoadPlotViewType();
    ABL::MapDialogC* poMapDialog = GetMapDialog();
    if (poMapDialog == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    m_poMeasData->spStationInfo->SetViewMode(GetPlotViewType());
    poMapDialog->SetStationInfoProvider(m_poMeasData->spStationInfo.get());
    const JobSelectionInfoC* poJobs = JobSelectionInfoC::Instance();
    m_poMeasData->m_pPointsLayerMeasJob = new ABL::DbPointLayerC(LID_PointsMeasJob, poJobs->GetMeasJobDatabase());
    // A refused layer is still ours, so it is deleted and the pointer cleared. ActivatePlotView
    // tests the pointer for null and simply goes without the layer.
    if (!poMapDialog->AddLayer(m_poMeasData->m_pPointsLayerMeasJob))
    {
        delete m_poMeasData->m_pPointsLayerMeasJob;
        m_poMeasData->m_pPointsLayerMeasJob = nullptr;
        UTL_ASSERT_TEXT("poMapDialog->AddLayer(m_poData->m_pPointsLayerMeasJob)");
    }
    ODM::DbDatabaseC* poDataJob = poJobs->GetDataJobDatabase();
    // The data job gets a layer of its own just when it is in use and differs from the measurement
    // job. With the same database for both, the points would be shown twice.
    if (poJobs->GetUseDataJob() && poDataJob != poJobs->GetMeasJobDatabase())
    {
        m_poMeasData->m_pPointsLayerDataJob = new ABL::DbPointLayerC(LID_PointsDataJob, poDataJob);
        if (!poMapDialog->AddLayer(m_poMeasData->m_pPointsLayerDataJob))
        {
            delete m_poMeasData->m_pPointsLayerDataJob;
            m_poMeasData->m_pPointsLayerDataJob = nullptr;
            UTL_ASSERT_TEXT("poMapDialog->AddLayer(m_poData->m_pPointsLayerDataJob)");
        }
    }
    SetCrossSectionCollection(poSetoutModel->GetCrossSections());
    UpdateDtmLayer(*poMapDialog, *poSetoutModel);
    for (const auto& [lCommand, ulToken] : {std::make_pair(CMD_MAP_1004, TOK_MAP_1004), std::make_pair(CMD_MAP_1006, TOK_MAP_1006)})
    {
        const boost::shared_ptr<UTL::CommandI> spCommand = ABL::MapCommandFactoryContainerC::Instance()->CreateCommandObject(
            lCommand, boost::shared_ptr<ABL::SelectionInfoI>(new ABL::SelectionInfoC(poMapDialog)));
        poMapDialog->AddContextMenuItem(spCommand, StringC(0, ulToken), lCommand);
    }
    // A null command with an empty text and the id -1 makes the separator, placed after the two
    // map commands.
    if (!poMapDialog->AddContextMenuItem(boost::shared_ptr<UTL::CommandI>(), StringC(), SEPARATOR))
    {
        UTL_ASSERT_TEXT("poMapDialog->AddContextMenuItem(boost::shared_ptr<UTL::CommandI>(), StringC(), -1, -1)");
    }
    RoadBaseMapControllerC::Setup();
    // Done after the base setup, so that a binding of the centre key made there does not survive.
    poMapDialog->GetCommandTable()->UnbindCommand(KEY_GROUP_MAP, KEY_CENTRE);
    poMapDialog->SetTitle(GetPanelTitle(MAP_DLG_ID));
    poMapDialog->SetHelpId(HELP_ID, 0);
    // A check stakes nothing: its peg is the design point the measurement is compared with.
    if (ConfigContainerC::Instance()->IsCheckSetoutActive())
        poMapDialog->SetLegendName(GUI::MB_DesignPeg, "design point");
}

void RoadMapMeasControllerC::OnControllerActivated()
{
    // The highlight is brought up to date before the base class activates the page. Passing false
    // leaves an unchanged selection alone unless a highlight is pending.
    if (GetPlotViewType() == PV_Plan)
    {
        HighlightLines(false);
    }
    RoadBaseMapControllerC::OnControllerActivated();
    ShowWholeCrossSection();
}

void RoadMapMeasControllerC::ShowWholeCrossSection()
{
    // The page opens on a window around the origin, where no section lies: the section is
    // drawn and shown whole, as far as it is there, before a new position redraws it.
    ABL::MapDialogC* poMapDialog = GetMapDialog();
    if (poMapDialog == nullptr || GetPlotViewType() != PV_CrossSection)
    {
        return;
    }
    GMP::RefCountPtrC<CrossSectionC> spCrossSection;
    GetCrossSection(spCrossSection);
    if (spCrossSection.IsNull() || spCrossSection->IsEmpty())
    {
        return;
    }
    // The section must be drawn before the zoom, since the full extent is to include it.
    UpdatePlot();
    poMapDialog->ZoomToFullExtent();
}

void RoadMapMeasControllerC::OnControllerDeactivated(long lExitCode)
{
    // The view is saved while the method is still the active one, because the archive id is
    // derived from the active method.
    SavePlotViewType();
    RoadBaseMapControllerC::OnControllerDeactivated(lExitCode);
}

// Centres on the measured position in the coordinates of the current view. False means that there
// is no usable position yet, or that a model or the dialog is absent; the map is then left where
// it is.
bool RoadMapMeasControllerC::CentreMap(long lFlag)
{
    SetoutModelC* poSetoutModel = ActiveSetoutModel();
    ABL::MapDialogC* poMapDialog = GetMapDialog();
    if (poSetoutModel == nullptr || poMapDialog == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    switch (GetPlotViewType())
    {
    case PV_Plan:
        if (!poSetoutModel->GetDouble(MVI_ActEst).IsValid() || !poSetoutModel->GetDouble(MVI_ActNor).IsValid())
        {
            return false;
        }
        return poMapDialog->CentreOn(poMapDialog->TransformPosition(poSetoutModel->GetPoint(MVI_ActPnt)), lFlag);
    case PV_CrossSection:
    {
        GMP::RefCountPtrC<CrossSectionC> spCrossSection;
        GetCrossSection(spCrossSection);
        const KRT::ValueC oOffset = poSetoutModel->GetDouble(MVI_ActHosPntCtl);
        const KRT::ValueC oHeight = poSetoutModel->GetDouble(MVI_ActHgt);
        // Position values alone are not enough here: without a drawn section there is nothing to
        // centre within. An offset of 3.5 and a height of 120.0 centre the view on (3.5, 120.0).
        if (spCrossSection.IsNull() || spCrossSection->IsEmpty() || !oOffset.IsValid() || !oHeight.IsValid())
        {
            return false;
        }
        return poMapDialog->CentreOn(
            poMapDialog->TransformPosition(GMP::Point3DC(oOffset.GetDbl(), oHeight.GetDbl(), GMP::UNDEFINED_DOUBLE)),
            lFlag);
    }
    default: UTL_ASSERT_TEXT("false"); return false;
    }
}

void RoadMapMeasControllerC::OnRoadConfigEvent(long lCode, long)
{
    if (lCode != RCC_AllLayers)
    {
        return;
    }
    // The method recomputes first, so that the section built below is drawn from results that
    // already reflect the changed layers.
    if (SetoutMethodI* poMethod = ConfigContainerC::Instance()->GetActiveSetoutMethod())
    {
        poMethod->OnCommand(CMD_RECOMPUTE, 0);
    }
    else
    {
        UTL_ASSERT_TEXT("false");
    }
    // UpdatePlot is called in the cross section view alone, and its result decides whether a
    // redraw follows; plan needs neither for this event.
    if (GetPlotViewType() == PV_CrossSection && UpdatePlot())
    {
        if (ABL::MapDialogC* poMapDialog = GetMapDialog())
        {
            poMapDialog->Redraw(REDRAW_CHANGED);
        }
        else
        {
            UTL_ASSERT_TEXT("0 != poMapDialog");
        }
    }
}

void RoadMapMeasControllerC::AddMapCtrls()
{
    ABL::MapDialogC* poMapDialog = GetMapDialog();
    if (poMapDialog == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    poMapDialog->AddCtrl(CreateMapCtrl(1));
}

void RoadMapMeasControllerC::GetCentrelineIdentity(ElementIdentityC& oIdentity)
{
    // Reset up front, so on each failing path the caller receives a reset identity and not the one
    // it passed in.
    oIdentity.Reset();
    GMP::RefCountPtrC<KRT::LayerC> spLayer;
    GetSelectedLayer(spLayer);
    const auto* poLayer = dynamic_cast<const RoadLayerC*>(spLayer.Get());
    if (poLayer == nullptr)
    {
        UTL_ASSERT_TEXT("spLayer");
        UTL_ASSERT_TEXT("false");
        return;
    }
    if (poLayer->GetCentreline().IsNull())
    {
        UTL_ASSERT_TEXT("pCentreline");
        UTL_ASSERT_TEXT("false");
        return;
    }
    oIdentity = poLayer->GetCentrelineIdentity();
}

void RoadMapMeasControllerC::GetChainage(KRT::ChainageC& oChainage)
{
    if (SetoutModelC* poSetoutModel = ActiveSetoutModel())
    {
        oChainage = poSetoutModel->GetChainage(MVI_ActSta);
        return;
    }
    UTL_ASSERT_TEXT("poSetoutModel");
    oChainage = KRT::ChainageC();
}

void RoadMapMeasControllerC::GetSelectedLayer(GMP::RefCountPtrC<KRT::LayerC>& spLayer)
{
    // Cleared first, so that without a wizard model the caller gets a null layer. The dynamic
    // casts in this class turn that null into a null road layer, which their callers test.
    spLayer = GMP::RefCountPtrC<KRT::LayerC>();
    if (const ObjectWizardModelC* poObjWiz = ObjectWizard())
    {
        poObjWiz->GetSelectedLayer(spLayer);
    }
}

int RoadMapMeasControllerC::GetSelectedLayerIndex()
{
    // With no wizard model both the index and the layer count come back as 0.
    const ObjectWizardModelC* poObjWiz = ObjectWizard();
    return poObjWiz == nullptr ? 0 : poObjWiz->GetSelectedLayerIndex();
}

size_t RoadMapMeasControllerC::GetLayerCount()
{
    const ObjectWizardModelC* poObjWiz = ObjectWizard();
    return poObjWiz == nullptr ? 0 : poObjWiz->GetLayerCount();
}

void RoadMapMeasControllerC::InitPlotViewTypes()
{
    SetAllowedPlotViewTypes(AllowedViewsForMethod());
    // The allowed mask must be set before this. The view restored by Setup is tried first, and the
    // next view is asked for just when that one is refused, as when a method permits plan alone.
    if (!SetPlotViewType(GetPlotViewType(), true) && !SetPlotViewType(GetNextPlotViewType(), true))
    {
        UTL_ASSERT_TEXT("SetPlotViewType(GetNextPlotViewType())");
    }
    ActivatePlotView();
}

// Applies the current view to the page: job points are shown in plan and hidden elsewhere, as they
// lie in map coordinates. The tracking objects are recomputed for the new axes and the provider is
// switched before the base class finishes the activation.
void RoadMapMeasControllerC::ActivatePlotView()
{
    ABL::MapDialogC* poMapDialog = GetMapDialog();
    if (ActiveSetoutModel() == nullptr || poMapDialog == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    const bool bPlan = GetPlotViewType() == PV_Plan;
    if (m_poMeasData->m_pPointsLayerMeasJob != nullptr)
    {
        m_poMeasData->m_pPointsLayerMeasJob->Reset(0);
        m_poMeasData->m_pPointsLayerMeasJob->SetVisible(bPlan);
    }
    if (m_poMeasData->m_pPointsLayerDataJob != nullptr)
    {
        m_poMeasData->m_pPointsLayerDataJob->SetVisible(bPlan);
    }
    UpdateTrackingObjects();
    if (poMapDialog->GetCommandTable() == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    m_poMeasData->spStationInfo->SetViewMode(GetPlotViewType());
    RoadBaseMapControllerC::ActivatePlotView();
}

// Selects the task's lines in the road job and data job line layers. The wanted lines are
// collected into fixed slots and compared with those last highlighted, and the selection is
// rebuilt if something differs, if a highlight is pending or if the caller forces it.
void RoadMapMeasControllerC::HighlightLines(bool bForce)
{
    if (ActiveMethod() == METHOD_CHECK_DTM)
    {
        return;
    }
    GMP::RefCountPtrC<KRT::LayerC> spLayer;
    GetSelectedLayer(spLayer);
    const auto* poLayer = dynamic_cast<const RoadLayerC*>(spLayer.Get());
    const ObjectWizardModelC* poObjWiz = ObjectWizard();
    ABL::MapDialogC* poMapDialog = GetMapDialog();
    if (poLayer == nullptr || poObjWiz == nullptr || poMapDialog == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    auto* poRoadLines = dynamic_cast<DbLineLayerC*>(poMapDialog->GetLayer(LID_DbLine));
    DbLineLayerC* poDataLines = GetDataJobLineLayer();
    if (poRoadLines == nullptr && poDataLines == nullptr)
    {
        return;
    }
    const long lMethod = ActiveMethod();
    // Slots 4, 5 and 9 are filled under conditions. Left untouched they hold a default identity,
    // which the loops below treat as no line.
    std::array<ElementIdentityC, LINE_COUNT> aLines;
    aLines[0] = poLayer->GetCentrelineIdentity();
    aLines[1] = poObjWiz->GetSelectedLineId(ObjectWizardModelC::LINE_Mid);
    aLines[2] = poObjWiz->GetSelectedLineId(ObjectWizardModelC::LINE_LftSlope);
    aLines[3] = poObjWiz->GetSelectedLineId(ObjectWizardModelC::LINE_RgtSlope);
    if (lMethod == 3 || lMethod == 503)
    {
        aLines[4] = poObjWiz->GetSelectedLineId(ObjectWizardModelC::LINE_LftXSlope);
        aLines[5] = poObjWiz->GetSelectedLineId(ObjectWizardModelC::LINE_RgtXSlope);
    }
    aLines[6] = poObjWiz->GetSelectedLineId(ObjectWizardModelC::LINE_LftCrown);
    aLines[7] = poObjWiz->GetSelectedLineId(ObjectWizardModelC::LINE_MidCrown);
    aLines[8] = poObjWiz->GetSelectedLineId(ObjectWizardModelC::LINE_RgtCrown);
    if (poObjWiz->GetProj2ndLine())
    {
        aLines[9] = poObjWiz->GetSelectedLineId(ObjectWizardModelC::LINE_2nd);
    }
    bool bChanged = false;
    for (size_t n = 0; n < LINE_COUNT; ++n)
    {
        const ElementIdentityC& oNew = aLines[n];
        const ElementIdentityC& oOld = m_poMeasData->aHighlighted[n];
        // Two invalid slots count as equal, whatever they contain. If the second line was
        // highlighted and is now switched off, slot 9 goes from valid to invalid and that alone
        // triggers a rebuild.
        bChanged = bChanged || oNew.IsValid() != oOld.IsValid() || (oNew.IsValid() && !(oNew == oOld));
    }
    if (!bForce && !bChanged && !IsLineHighlightPending())
    {
        return;
    }
    // Both layers are cleared, not just the one about to be filled, because a line may now come
    // from the other job and would otherwise stay selected in its old layer.
    for (DbLineLayerC* poLines : {poRoadLines, poDataLines})
    {
        if (poLines != nullptr)
        {
            poLines->GetRoadSelection().Clear();
        }
    }
    for (size_t n = 0; n < LINE_COUNT; ++n)
    {
        m_poMeasData->aHighlighted[n].Reset();
        const ElementIdentityC& oLine = aLines[n];
        if (!oLine.IsValid())
        {
            continue;
        }
        DbLineLayerC* poLines = nullptr;
        // Unique ids belong to one database, so the identity's source has to pick the layer before
        // the id is looked up.
        switch (oLine.GetSource())
        {
        case ElementIdentityC::SD_RoadJob: poLines = poRoadLines; break;
        case ElementIdentityC::SD_DataJob: poLines = poDataLines; break;
        default: break;
        }
        // The line's job has no layer on the map. Its slot was reset just above and the pending
        // mark is not cleared, so the next call finds a difference and tries again.
        if (poLines == nullptr)
        {
            UTL_ASSERT_TEXT("false");
            return;
        }
        const ABL::DbFeatureExtentC oFeatureExtent(poLines->GetDatabase());
        if (poLines->GetRoadSelection().AddItem(GUI::MapItemCollectionC::ItemPtrT(
                new ABL::DbFeatureMapItemC(oFeatureExtent.CreateRefForUniqueId(oLine.GetUniqueId())))))
        {
            m_poMeasData->aHighlighted[n] = oLine;
        }
    }
    // Reached after a complete rebuild; the early returns above leave a pending highlight pending.
    SetLineHighlightPending(false);
}

// Virtual test used before a chainage is turned into a profile distance, so a derived page can
// apply a stricter rule.
bool RoadMapMeasControllerC::IsValidChainage(const KRT::ChainageC& oChainage)
{
    return oChainage.IsValid();
}

// Target of the model observer. Cheap changes move just the tracking objects, while a full change
// also rebuilds the plot or refreshes the map. Items not listed are ignored.
void RoadMapMeasControllerC::OnModelItemChanged(long lItemId, long)
{
    SetoutModelC* poSetoutModel = ActiveSetoutModel();
    ABL::MapDialogC* poMapDialog = GetMapDialog();
    if (poSetoutModel == nullptr || poMapDialog == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    const int nView = GetPlotViewType();
    // Until the page is set up it shows no view to bring up to date.
    if (nView == 0)
    {
        return;
    }
    switch (lItemId)
    {
    // The defined point has moved but the section itself has not, so the plot is not rebuilt.
    case MVI_DefStaOut:
    case MVI_DefEst:
        if (nView == PV_Plan || nView == PV_CrossSection)
        {
            UpdateTrackingObjects();
            poMapDialog->Redraw(REDRAW_CHANGED);
        }
        break;
    case MVI_DefStaInc:
    {
        const KRT::ValueC oIncrement = poSetoutModel->GetDouble(MVI_DefStaInc);
        // The order of the conditions matters: mirroring is set in any view once the increment is
        // valid and no check is active, and the view is tested last. An increment of -10 asks for
        // a mirrored section and +10 for a normal one; in plan the setting is stored without a
        // redraw.
        if (oIncrement.IsValid() && !ConfigContainerC::Instance()->IsCheckSetoutActive() &&
            SetCrossSectionMirrored(oIncrement.GetDbl() < 0.0) && nView == PV_CrossSection)
        {
            UpdateTrackingObjects();
            UpdatePlot();
            poMapDialog->Redraw(REDRAW_CHANGED);
        }
        break;
    }
    case MODEL_ALL_ITEMS:
        UpdateTrackingObjects();
        if (nView == PV_Plan)
        {
            poMapDialog->RefreshMap();
            // Methods 6 and 506 also need their plot updated in plan; the other methods make do
            // with the refreshed map and tracking objects.
            if (ActiveMethod() == 506 || ActiveMethod() == 6)
            {
                UpdatePlot();
            }
        }
        else if (nView == PV_CrossSection)
        {
            // Drawn before the section is examined and zoomed, so the zoom works on the new
            // content. The result is kept to choose between a light redraw and a full refresh
            // further down.
            const bool bDrawn = UpdatePlot();
            GMP::RefCountPtrC<CrossSectionC> spCrossSection;
            GetCrossSection(spCrossSection);
            if (!m_poMeasData->bCrossSectionZoomed && !spCrossSection.IsNull() && !spCrossSection->IsEmpty())
            {
                // The first full section is shown whole once; later the surveyor's zoom stays.
                m_poMeasData->bCrossSectionZoomed = true;
                poMapDialog->ZoomToFullExtent();
            }
            else if (bDrawn)
            {
                poMapDialog->Redraw(REDRAW_CHANGED);
            }
            else
            {
                poMapDialog->RefreshMap();
            }
        }
        else
        {
            UTL_ASSERT_TEXT("false");
        }
        break;
    case MODEL_DTM_SELECTION: UpdateDtmLayer(*poMapDialog, *poSetoutModel); break;
    default: break;
    }
}

// Recomputes the measured position and the design point for the current view. It changes the track
// layer but does not redraw; OnModelItemChanged asks for that afterwards.
void RoadMapMeasControllerC::UpdateTrackingObjects()
{
    SetoutModelC* poSetoutModel = ActiveSetoutModel();
    ABL::MapDialogC* poMapDialog = GetMapDialog();
    if (poSetoutModel == nullptr || ObjectWizard() == nullptr || poMapDialog == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // No track layer is an accepted state, hence the return without an assertion.
    ABL::TrackLayerC* poTrack = GetTrackLayer();
    if (poTrack == nullptr)
    {
        return;
    }
    switch (GetPlotViewType())
    {
    case PV_Plan:
        UpdatePlanObjects(*poTrack, *poMapDialog, *poSetoutModel);
        ShowDefinedPeg();
        break;
    case PV_CrossSection:
    {
        const KRT::ValueC oOffset = poSetoutModel->GetDouble(MVI_ActHosPntCtl);
        const KRT::ValueC oHeight = poSetoutModel->GetDouble(MVI_ActHgt);
        if (oOffset.IsValid() && oHeight.IsValid())
        {
            GMP::RefCountPtrC<GMP::Point3DC> spTarget = PlotPoint(oOffset.GetDbl(), TargetPlotHeight(oHeight.GetDbl()));
            UpdateTarget(spTarget);
        }
        else
        {
            // A target without a valid offset and height is removed, since the symbol would
            // otherwise remain at the last measured place.
            poTrack->RemoveTrackingObject(TRACK_Target);
        }
        ShowDefinedPeg();
        break;
    }
    // The design point is not shown in a profile: GetDefinedPoint has no case for that view and
    // would assert.
    case PV_Profile: UpdateProfileTarget(*poTrack, *poSetoutModel); break;
    default: break;
    }
}

void RoadMapMeasControllerC::UpdatePlanObjects(ABL::TrackLayerC& oTrack, ABL::MapDialogC& oMapDialog,
                                               SetoutModelC& oModel)
{
    const GMP::Point3DC oPosition = oModel.GetPoint(MVI_ActPnt);
    // The position is the start of both normal lines as well as the target, so all three objects
    // go together.
    if (oPosition.IsEmpty())
    {
        for (const long lId : {static_cast<long>(TRACK_Target), static_cast<long>(TRACK_ActLineNormalCL),
                               static_cast<long>(TRACK_ActLineNormal2ndLine)})
        {
            oTrack.RemoveTrackingObject(lId);
        }
        return;
    }
    // Method 507 measures against a terrain model and not against lines, so it draws no normals.
    if (ActiveMethod() != METHOD_CHECK_DTM)
    {
        PutNormalLine(oTrack, TRACK_ActLineNormalCL, oPosition, oModel.GetPoint(MVI_ActPntCtl),
                      "poTrackLayer->AddTrackingObject(*(GMP::GeometryPtrC*)&spLineNormal, ABL::MapGraphicsDataC() , "
                      "TRACK_ActLineNormalCL, RSC::BitmapManagerC::NO_BITMAP, GUI::BAP_BottomCentre, "
                      "ABL::TrackLayerC::SP_No)");
        if (ObjectWizard()->GetProj2ndLine())
        {
            PutNormalLine(oTrack, TRACK_ActLineNormal2ndLine, oPosition, oModel.GetPoint(MVI_ActPnt2ndLin),
                          "poTrackLayer->AddTrackingObject(*(GMP::GeometryPtrC*)&spLineNormal2ndLine, "
                          "ABL::MapGraphicsDataC() , TRACK_ActLineNormal2ndLine, RSC::BitmapManagerC::NO_BITMAP, "
                          "GUI::BAP_BottomCentre, ABL::TrackLayerC::SP_No)");
        }
        else
        {
            // Switching the second line off must also take away the line drawn while it was on.
            oTrack.RemoveTrackingObject(TRACK_ActLineNormal2ndLine);
        }
    }
    GMP::RefCountPtrC<GMP::Point3DC> spTarget(new GMP::Point3DC(
        oMapDialog.TransformPosition(GMP::Point3DC(oPosition.GetX(), oPosition.GetY(), GMP::UNDEFINED_DOUBLE))));
    UpdateTarget(spTarget);
}

// Places the target by the distance along the centreline that belongs to the current chainage, and
// by height. A distance of 250.0 and a height of 100.0 give the point (250.0, 100.0), plus the
// target height where TargetPlotHeight adds it.
void RoadMapMeasControllerC::UpdateProfileTarget(ABL::TrackLayerC& oTrack, SetoutModelC& oModel)
{
    GMP::RefCountPtrC<KRT::StringlineC> spCentreline;
    GetCentreline(spCentreline);
    if (spCentreline.IsNull())
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    const KRT::ChainageC oChainage = oModel.GetChainage(MVI_ActSta);
    const double dHeight = oModel.GetPoint(MVI_ActPnt).GetZ();
    KRT::ValueC oDistance;
    // GetDistance comes last because it needs a valid chainage; oDistance is read below just when
    // it succeeded. In the other cases the target is removed.
    if (GMP::IsUndefined(dHeight) || !IsValidChainage(oChainage) || !spCentreline->GetDistance(oChainage, oDistance))
    {
        oTrack.RemoveTrackingObject(TRACK_Target);
        return;
    }
    GMP::RefCountPtrC<GMP::Point3DC> spTarget = PlotPoint(oDistance.GetDbl(), TargetPlotHeight(dHeight));
    UpdateTarget(spTarget);
}

void RoadMapMeasControllerC::ShowDefinedPeg()
{
    // Both conditions have to be true for the peg to be updated. The point is then passed on even
    // if no valid coordinates were found, so UpdateDefinedPeg also receives the default point.
    if (!GetShowDefinedPoint() || !GetRedrawLock())
    {
        return;
    }
    GMP::RefCountPtrC<GMP::Point3DC> spPoint;
    GetDefinedPoint(spPoint);
    UpdateDefinedPeg(spPoint);
}

void RoadMapMeasControllerC::GetDefinedPoint(GMP::RefCountPtrC<GMP::Point3DC>& spPoint)
{
    // The caller gets a non-null pointer on each path. If the values needed are invalid it points
    // to a default point.
    spPoint = GMP::RefCountPtrC<GMP::Point3DC>(new GMP::Point3DC());
    const SetoutModelC* poModel = ActiveSetoutModel();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("poSetoutModel");
        return;
    }
    if (ObjectWizard() == nullptr)
    {
        UTL_ASSERT_TEXT("poObjWizModel");
        return;
    }
    const long lMethod = ActiveMethod();
    switch (GetPlotViewType())
    {
    case PV_Plan:
    {
        const KRT::ValueC oEast = poModel->GetDouble(MVI_DefEst);
        const KRT::ValueC oNorth = poModel->GetDouble(MVI_DefNor);
        if (oEast.IsValid() && oNorth.IsValid())
        {
            *spPoint = GMP::Point3DC(oEast.GetDbl(), oNorth.GetDbl(), GMP::UNDEFINED_DOUBLE);
        }
        break;
    }
    case PV_CrossSection:
    {
        KRT::ValueC oX;
        KRT::ValueC oY;
        // For these methods the design point is derived from the measured one. With an offset of
        // 4.2 and a delta of -0.2 x becomes 4.0, and a height of 101.5 plus a vertical offset of
        // 0.1 gives y as 101.6.
        if (IsOneOf(lMethod, {2, 4, 8, 502, 504, 509}))
        {
            const KRT::ValueC oOffset = poModel->GetDouble(MVI_ActHosPntCtl);
            const KRT::ValueC oDelta = poModel->GetDouble(MVI_DelHosPntStk);
            if (oOffset.IsValid() && oDelta.IsValid())
            {
                oX = oOffset + oDelta;
                oY = poModel->GetDouble(MVI_ActHgt) + poModel->GetDouble(MVI_DefVosPntStk);
            }
        }
        else
        {
            // The other methods start from a design height, which the user's own height replaces
            // when it is switched on.
            const KRT::ValueC oBase = poModel->GetBool(MVI_ApplyDefHgt) ? poModel->GetDouble(MVI_DefHgtUsr)
                                                                         : poModel->GetDouble(MVI_DesHgtStl);
            KRT::ValueC oOffset = poModel->GetDouble(MVI_DefHosPntCtl);
            // A point given by its side is counted from the line and not from the centreline. With
            // the line at 5.0 and a stake distance of 1.5, right gives 6.5 and left gives 3.5.
            // Methods 3, 5, 503 and 505 keep the offset from the centreline.
            if (poModel->GetBool(MVI_DefOffSidPnt) && !IsOneOf(lMethod, {3, 5, 503, 505}))
            {
                const KRT::ValueC oLine = poModel->GetDouble(MVI_DesHosStlCtl);
                const KRT::ValueC oStake = poModel->GetDouble(MVI_DefHosPntStk);
                oOffset = poModel->GetBool(MVI_DefSidRgt) ? oLine + oStake : oLine - oStake;
            }
            const KRT::ValueC oVertical = poModel->GetDouble(MVI_DefVosPntStk);
            if (oOffset.IsValid() && oBase.IsValid() && oVertical.IsValid())
            {
                oX = oOffset;
                oY = oBase + oVertical;
            }
        }
        // Common gate for both branches: the point is replaced when both coordinates are valid, so
        // half a position is never plotted.
        if (oX.IsValid() && oY.IsValid())
        {
            *spPoint = GMP::Point3DC(oX.GetDbl(), oY.GetDbl(), GMP::UNDEFINED_DOUBLE);
        }
        break;
    }
    default: UTL_ASSERT_TEXT("false"); break;
    }
}

bool RoadMapMeasControllerC::LoadPlotViewType()
{
    ConfigSetArchiveC oArchive(ODM::DbApplicationC::AT_Corvane,
                               static_cast<unsigned long>(ActiveMethod()) + ARCHIVE_BASE);
    unsigned long ulVersion = 0;
    short nView = 0;
    // The checks run in the order of the stored data, version first and view second, and stop at
    // the first failure. False leaves the current view type untouched.
    if (!oArchive.IsOpen() || !oArchive.GetVersionNumber(&ulVersion) || ulVersion != ARCHIVE_VERSION ||
        !oArchive.ReadShort(nView))
    {
        return false;
    }
    // A damaged archive may hold anything: only a single view the method shows is taken.
    const bool bSingleView = nView == PV_Plan || nView == PV_CrossSection || nView == PV_Profile;
    // The mask alone would let through a value that combines several views, hence the single-view
    // test. A stored cross section is refused for method 507, whose mask holds plan alone.
    if (!bSingleView || (nView & AllowedViewsForMethod()) == 0)
    {
        return false;
    }
    return SetPlotViewType(nView, false);
}

bool RoadMapMeasControllerC::SavePlotViewType()
{
    ConfigSetArchiveC oArchive(ODM::DbApplicationC::AT_Corvane,
                               static_cast<unsigned long>(ActiveMethod()) + ARCHIVE_BASE, ConfigSetArchiveC::MODE_Write);
    // The version goes in before the view, matching the order in which LoadPlotViewType reads
    // them. Save is not reached if writing the view fails.
    oArchive.SetVersionNumber(ARCHIVE_VERSION);
    return oArchive.WriteShort(static_cast<short>(GetPlotViewType())) && oArchive.Save();
}

// Chooses which terrain model the layer shows. The wizard's own models take precedence, and the
// current one is the fallback when the wizard has none.
void RoadMapMeasControllerC::UpdateDtmLayer(ABL::MapDialogC& oMapDialog, SetoutModelC& oSetoutModel)
{
    if (!JobSelectionInfoC::Instance()->GetUseDTMJob())
    {
        return;
    }
    if (ABL::DbDtmLayerC* poDtmLayer = ProvideDtmLayer(oMapDialog))
    {
        std::vector<unsigned long> vecIds;
        const ObjectWizardModelC* poObjWiz = ObjectWizard();
        const ABL::SystemStateC* poState = ABL::SystemStateC::Instance();
        const bool bPreselected = poState->GetPreselectedTaskCode() != 0;
        if (poObjWiz != nullptr && poObjWiz->GetDTMCount() > 0)
        {
            // An id of 0 means no model. The fallback below is not tried in that case, because the
            // wizard does have models and merely none for the display index.
            if (const std::uint32_t ulId = poObjWiz->GetDTMId(oSetoutModel.GetDisplayDtmIndex()); ulId != 0)
            {
                vecIds.push_back(ulId);
            }
        }
        else if ((bPreselected && poState->GetTaskParameters().bUseDtm) || (!bPreselected && oSetoutModel.GetShowDtm()))
        {
            if (const unsigned long ulId = ABL::GetCurrentDtmObjectId(); ulId != 0)
            {
                vecIds.push_back(ulId);
            }
        }
        // The filter is set even when the list is empty, so a model chosen earlier does not linger
        // in it.
        SetDtmFilter(*poDtmLayer, vecIds);
    }
    oMapDialog.RefreshMap();
    oMapDialog.Redraw(REDRAW_ALL);
}
} // namespace CV
