/*
 * Drives one map dialog that shows a road in plan, as a cross section or as a profile. Setup adds
 * the controls, sets the allowed views and binds the keys; a view change is first recorded by
 * SetPlotViewType and then carried out by ActivatePlotView, which switches layers, draws through
 * UpdatePlot and restores the window. The state lives in a separate data object, together with the
 * observers that lead notifications back into the controller. A chainage that does not pass the
 * scope check waits there until the scope dialog has closed.
 */
#include "CV_RoadBaseMapController.h"

#include "ABL/AppSystemInfoC.h"
#include "ABL/CurrentDtm.h"
#include "ABLMap/DbDtmLayerC.h"
#include "ABLMap/DbFeatureExtentC.h"
#include "ABLMap/DbFeatureMapItemC.h"
#include "TmqDataBase/DbTransactionGuardC.h"
#include "ABLMap/GraphicsLayerC.h"
#include "ABLMap/TrackLayerC.h"
#include "CV_ConfigContainer.h"
#include "CV_DbLineLayer.h"
#include "CV_JobSelectionInfo.h"
#include "CV_Layer.h"
#include "CV_MapCommandCentre.h"
#include "CV_MapCommandSwitchView.h"
#include "CV_RoadBaseMapDialog.h"
#include "CV_RoadConfigModel.h"
#include "CV_RoadStringline.h"
#include "CV_SelectScopeController.h"
#include "GUI/ComboLineCtrlC.h"
#include "KRT/Functions.h"
#include "OBS/MemberCommandC.h"
#include "ODM/DbErrorC.h"
#include "UTL/Report.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace CV
{
namespace
{
// The tracking objects that belong to the plan only.
constexpr long PLAN_ONLY_OBJECTS[] = {RoadBaseMapControllerC::TRACK_ActLineNormalCL,
                                      RoadBaseMapControllerC::TRACK_ActLineNormal2ndLine,
                                      RoadBaseMapControllerC::TRACK_DefLineNormalCL};
constexpr long FILTER_SETTING_1 = 0;
constexpr long FILTER_SETTING_2 = 6;
constexpr long REDRAW_ALL = 1;
// A freshly shown cross section looks at 10 m around the centreline first.
constexpr double CROSS_SECTION_HALF_WINDOW = 10.0;

// Counts the view bits set in the mask: 5 has the bits 1 and 4 and gives true, 4 alone gives
// false. Other bits are ignored.
bool HasMoreThanOneView(unsigned short unMask)
{
    int nCount = 0;
    for (const int nType : {1, 2, 4})
    {
        nCount += (unMask & nType) != 0 ? 1 : 0;
    }
    return nCount > 1;
}

// Gives null for an empty pointer as well as for a layer of another kind, so callers need one test
// for both.
RoadLayerC* AsRoadLayer(const GMP::RefCountPtrC<KRT::LayerC>& spLayer)
{
    return dynamic_cast<RoadLayerC*>(spLayer.Get());
}
} // namespace

// State and observers of the controller. The observers are built with a plain pointer to the
// controller, so this object must not outlive it; the controller creates it first and deletes it
// in its destructor.
struct RoadBaseMapDataC
{
    RoadBaseMapDataC(RoadBaseMapControllerC* poController, long lMapDlgId)
        : oCtrlObserver(poController, &RoadBaseMapControllerC::OnCtrlChanged),
          oScopeObserver(poController, &RoadBaseMapControllerC::OnScopeNotification),
          oConfigObserver(poController, &RoadBaseMapControllerC::OnRoadConfigEvent),
          oMapObserver(poController, &RoadBaseMapControllerC::OnMapEvent), m_lMapDlgId(lMapDlgId)
    {
        oScopeSubject.Attach(&oScopeObserver);
        if (RoadConfigModelC* poConfig = ConfigContainerC::Instance()->GetActiveRoadConfigModel())
        {
            poConfig->GetSubject()->Attach(&oConfigObserver);
        }
        else
        {
            UTL_ASSERT_TEXT("false");
        }
    }

    unsigned short unAllowedViews = 0;
    // Stays 0 until SetPlotViewType is called; GetNextPlotViewType treats 0 like the plan.
    int nCurrentView = 0;
    // Not owned: the collection belongs to whoever set it and must live as long as it is set here.
    CrossSectionCollectionT* m_pCrossSectionCollect = nullptr;
    OBS::MemberCommandC<RoadBaseMapControllerC> oCtrlObserver;
    OBS::MemberCommandC<RoadBaseMapControllerC> oScopeObserver;
    // Declared after its observer, so it is destroyed before it, members being destroyed in
    // reverse order.
    OBS::SubjectC oScopeSubject;
    // The chainage waiting for a scope to be selected; invalid while none is waiting.
    KRT::ChainageC oStoredChainage;
    // The window seen when the cross section was last left by SwitchPlotView, shown again on
    // return. Until then it is a default extent.
    GUI::MapExtentC oCrossSectionWindow;
    GUI::MapExtentC oProfileWindow;
    OBS::MemberCommandC<RoadBaseMapControllerC> oConfigObserver;
    OBS::MemberCommandC<RoadBaseMapControllerC> oMapObserver;
    bool bLineHighlightPending = false;
    bool bShowDefinedPoint = true;
    bool bRedrawLock = true;
    // Kept while another view is shown, so the section comes back mirrored.
    bool bCrossSectionMirrored = false;
    bool bShowAllNodes = true;
    bool bShowAllStringlines = false;
    long m_lMapDlgId;
};

RoadBaseMapControllerC::RoadBaseMapControllerC(long lMapDlgId, ODM::DbDatabaseC* poRoadJobDatabase, long eMapSelection)
    : m_poData(new RoadBaseMapDataC(this, lMapDlgId))
{
    auto* poMapDialog = new RoadBaseMapDialogC(poRoadJobDatabase, eMapSelection);
    // The page is known by its dialog id, as the pages of dialogs are.
    poMapDialog->SetDialogNumber(lMapDlgId);
    // GetMapDialog looks the dialog up by this same id, so the id used here and the one kept in
    // the data object must agree.
    if (!AddDialog(m_poData->m_lMapDlgId, poMapDialog, true))
    {
        UTL_ASSERT_TEXT(
            "AddDialog(m_poData->m_lMapDlgId, new RoadBaseMapDialogC(poRoadJobDatabase,eMapSelection), true)");
    }
    MarkAsPage();
}

RoadBaseMapControllerC::~RoadBaseMapControllerC()
{
    delete m_poData;
    m_poData = nullptr;
}

// The dialog is looked up on every call instead of being kept, so the result can be null and
// callers have to test it.
ABL::MapDialogC* RoadBaseMapControllerC::GetMapDialog() const
{
    return dynamic_cast<ABL::MapDialogC*>(GetDialog(m_poData->m_lMapDlgId));
}

long RoadBaseMapControllerC::GetMapDialogId() const
{
    return m_poData->m_lMapDlgId;
}

ABL::GraphicsLayerC* RoadBaseMapControllerC::GetGraphicsLayer() const
{
    ABL::MapDialogC* poMapDialog = GetMapDialog();
    return poMapDialog == nullptr ? nullptr : dynamic_cast<ABL::GraphicsLayerC*>(poMapDialog->GetLayer(LID_Graphics));
}

ABL::TrackLayerC* RoadBaseMapControllerC::GetTrackLayer() const
{
    ABL::MapDialogC* poMapDialog = GetMapDialog();
    return poMapDialog == nullptr ? nullptr : dynamic_cast<ABL::TrackLayerC*>(poMapDialog->GetLayer(LID_Track));
}

// Tells the closing of the scope dialog from that of any other dialog, which goes to the base
// class. After the scope dialog the map becomes the active dialog first, and only then does an
// applied selection reach OnScopeNotification, so the code that handles the scope runs with the
// map in front.
void RoadBaseMapControllerC::OnActiveDialogClosed(long lExitCode)
{
    bool bApplied = false;
    if (!SelectScopeBaseC::CloseScopeDialog(lExitCode, *this, m_poData->oStoredChainage, bApplied))
    {
        GUI::ControllerC::OnActiveDialogClosed(lExitCode);
        return;
    }
    SetActiveDialog(m_poData->m_lMapDlgId, true);
    if (bApplied)
    {
        m_poData->oScopeSubject.Notify(0, DLG_SelectScope);
    }
}

// Controls and view types come before the keys, and the map observer is attached last, so it is
// not yet attached while the map is being set up. Without a command table the method ends before
// the keys, the DTM layer and the observer.
void RoadBaseMapControllerC::Setup()
{
    ABL::MapDialogC* poMapDialog = GetMapDialog();
    if (poMapDialog == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    poMapDialog->ShowLayer(ABL::MapDialogC::LID_Points, false);
    AddMapCtrls();
    InitPlotViewTypes();
    GUI::MapCommandTableC* poKeys = poMapDialog->GetCommandTable();
    if (poKeys == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    poKeys->BindCommand(KEY_GROUP_MAP, KEY_SWITCH_VIEW, new MapCommandSwitchViewC(this));
    poKeys->BindCommand(KEY_GROUP_MAP, KEY_CENTRE, new MapCommandCentreC(this));
    // Key 204 was bound only now: its state follows the allowed views again.
    SetAllowedPlotViewTypes(m_poData->unAllowedViews);
    // The DTM is prepared here if a DTM job is in use and the plan is the current view at this
    // moment.
    if (JobSelectionInfoC::Instance()->GetUseDTMJob() && m_poData->nCurrentView == PV_Plan)
    {
        SetUpDtmLayer(*poMapDialog);
    }
    poMapDialog->GetSubject().Attach(&m_poData->oMapObserver);
}

void RoadBaseMapControllerC::SetUpDtmLayer(ABL::MapDialogC& oMapDialog)
{
    ABL::DbDtmLayerC* poDtmLayer = ProvideDtmLayer(oMapDialog);
    const unsigned long ulDtmId = ABL::GetCurrentDtmObjectId();
    // Id 0 stands for no current DTM and gets no filter; the id list also uses 0 as its end mark.
    if (poDtmLayer != nullptr && ulDtmId != 0)
    {
        SetDtmFilter(*poDtmLayer, {ulDtmId});
    }
}

// Reuses the layer if the map has one and otherwise creates it from the DTM job's database. The
// result is null unless the layer is enabled and has a filter, which is why SetDtmFilter uses the
// filter without a test.
ABL::DbDtmLayerC* RoadBaseMapControllerC::ProvideDtmLayer(ABL::MapDialogC& oMapDialog)
{
    auto* poDtmLayer = dynamic_cast<ABL::DbDtmLayerC*>(oMapDialog.GetLayer(LID_DTM));
    ODM::DbDatabaseC* poDtmDatabase = ABL::AppSystemInfoC::Instance()->GetJobDatabase(ABL::AppSystemInfoC::JM_DtmJob);
    if (poDtmLayer == nullptr && poDtmDatabase != nullptr)
    {
        poDtmLayer = new ABL::DbDtmLayerC(LID_DTM, poDtmDatabase);
        // An accepted layer is left to the map dialog; a refused one still belongs to this method
        // and is deleted here.
        if (!oMapDialog.AddLayer(poDtmLayer))
        {
            delete poDtmLayer;
            poDtmLayer = nullptr;
        }
    }
    if (poDtmLayer == nullptr || !poDtmLayer->IsEnabled() || poDtmLayer->GetFeatureFilter() == nullptr)
    {
        return nullptr;
    }
    return poDtmLayer;
}

void RoadBaseMapControllerC::SetDtmFilter(ABL::DbDtmLayerC& oDtmLayer, std::vector<unsigned long> vecIds)
{
    try
    {
        ABL::DbTransactionGuardC oTransaction;
        if (!oTransaction.IsActive())
        {
            // A transaction is begun only if the guard does not already report an active one.
            oTransaction.Begin(0, 0);
        }
        // The list is passed as a bare pointer without a length, so a closing 0 marks its end: one
        // id 17 is passed as 17, 0. The vector came in by value, so the caller's list does not get
        // this extra entry.
        vecIds.push_back(0);
        oDtmLayer.GetFeatureFilter()->SetIdList(vecIds.data());
        oDtmLayer.GetFeatureFilter()->SetSettings(FILTER_SETTING_1, FILTER_SETTING_2);
    }
    catch (const ODM::DbErrorC&)
    {
    }
}

void RoadBaseMapControllerC::OnControllerActivated()
{
    ABL::MapDialogC* poMapDialog = GetMapDialog();
    if (poMapDialog == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // The test is for an allowed plan, not for the current view. ActivatePlotView does not set the
    // line filter, so a later switch to the plan depends on the filter made here.
    if ((m_poData->unAllowedViews & PV_Plan) != 0)
    {
        UpdateLineFilter();
    }
    if (m_poData->nCurrentView == PV_CrossSection)
    {
        poMapDialog->ResetView(0, 0, 0);
        poMapDialog->ShowExtent(GUI::MapExtentC(-CROSS_SECTION_HALF_WINDOW, -CROSS_SECTION_HALF_WINDOW,
                                                CROSS_SECTION_HALF_WINDOW, CROSS_SECTION_HALF_WINDOW));
        // The reset view is unmirrored; staking backwards the section must stay seen from
        // where the surveyor looks.
        ApplyMirroring(*poMapDialog);
    }
    GUI::ControllerC::OnControllerActivated();
}

// The result tells whether a picture was drawn: true for cross section and profile, false for the
// plan, where the map layers show the lines and just the highlight is renewed.
bool RoadBaseMapControllerC::UpdatePlot()
{
    switch (m_poData->nCurrentView)
    {
    case PV_Plan: HighlightLines(false); return false;
    case PV_CrossSection: DrawCrossSections(); return true;
    case PV_Profile: DrawProfile(); return true;
    default: UTL_ASSERT_TEXT("false"); return false;
    }
}

void RoadBaseMapControllerC::InitPlotViewTypes()
{
    SetAllowedPlotViewTypes(PV_Plan | PV_CrossSection | PV_Profile);
}

// The result is empty if there is no selected layer or it is not a road layer; callers have to
// test it.
void RoadBaseMapControllerC::GetCentreline(GMP::RefCountPtrC<KRT::StringlineC>& spCentreline)
{
    GMP::RefCountPtrC<KRT::LayerC> spLayer;
    GetSelectedLayer(spLayer);
    const RoadLayerC* poLayer = AsRoadLayer(spLayer);
    spCentreline = poLayer == nullptr ? GMP::RefCountPtrC<KRT::StringlineC>() : poLayer->GetCentreline();
}

GUI::ComboLineCtrlC* RoadBaseMapControllerC::GetMapComboLineCtrl(long lId) const
{
    ABL::MapDialogC* poMapDialog = GetMapDialog();
    if (poMapDialog == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return nullptr;
    }
    return dynamic_cast<GUI::ComboLineCtrlC*>(poMapDialog->GetCtrl(lId));
}

void RoadBaseMapControllerC::SetCrossSectionCollection(CrossSectionCollectionT* pCollection)
{
    m_poData->m_pCrossSectionCollect = pCollection;
}

CrossSectionCollectionT* RoadBaseMapControllerC::GetCrossSectionCollection() const
{
    return m_poData->m_pCrossSectionCollect;
}

void RoadBaseMapControllerC::GetCrossSection(GMP::RefCountPtrC<CrossSectionC>& spCrossSection)
{
    spCrossSection = GMP::RefCountPtrC<CrossSectionC>();
    const CrossSectionCollectionT* poCollection = m_poData->m_pCrossSectionCollect;
    if (poCollection == nullptr)
    {
        return;
    }
    // With fewer than two sections the first one serves whatever layer is selected; from two on,
    // the selected layer's index picks the section. The output was emptied beforehand, so a
    // missing collection cannot leave an old section in it.
    const size_t nIndex = poCollection->GetItemCount() < 2 ? 0 : static_cast<size_t>(GetSelectedLayerIndex());
    poCollection->GetItem(nIndex, spCrossSection);
}

DbLineLayerC* RoadBaseMapControllerC::GetDataJobLineLayer() const
{
    ABL::MapDialogC* poMapDialog = GetMapDialog();
    if (poMapDialog == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return nullptr;
    }
    return dynamic_cast<DbLineLayerC*>(poMapDialog->GetLayer(LID_DataJobLines));
}

void RoadBaseMapControllerC::SetAllowedPlotViewTypes(unsigned short unMask)
{
    // The mask is stored before the dialog is looked up, so it holds even without a dialog. During
    // Setup this runs twice, because the first call comes before the switch key is bound and
    // cannot set its state. The current view is left as it is, even if the new mask excludes it.
    m_poData->unAllowedViews = unMask;
    ABL::MapDialogC* poMapDialog = GetMapDialog();
    if (poMapDialog == nullptr)
    {
        return;
    }
    GUI::MapCommandTableC* poKeys = poMapDialog->GetCommandTable();
    if (poKeys == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    poKeys->EnableCommand(KEY_GROUP_MAP, KEY_SWITCH_VIEW, HasMoreThanOneView(unMask));
}

unsigned short RoadBaseMapControllerC::GetAllowedPlotViewTypes() const
{
    return m_poData->unAllowedViews;
}

// Records the view without drawing anything; ActivatePlotView has to follow for the map to show
// it. With bCheck false the mask is not consulted, so a view that is not allowed can be set.
bool RoadBaseMapControllerC::SetPlotViewType(int nType, bool bCheck)
{
    if (bCheck && (nType & m_poData->unAllowedViews) == 0)
    {
        return false;
    }
    m_poData->nCurrentView = nType;
    return true;
}

int RoadBaseMapControllerC::GetPlotViewType() const
{
    return m_poData->nCurrentView;
}

int RoadBaseMapControllerC::GetNextPlotViewType() const
{
    // The current view stands last in its own order, so it is returned if no other view is
    // allowed. From the cross section with plan and cross section allowed, the profile is skipped
    // and the plan is next. The result is 0 if nothing allowed is found.
    std::vector<int> vecOrder;
    switch (m_poData->nCurrentView)
    {
    case 0:
    case PV_Plan: vecOrder = {PV_CrossSection, PV_Profile, PV_Plan}; break;
    case PV_CrossSection: vecOrder = {PV_Profile, PV_Plan, PV_CrossSection}; break;
    case PV_Profile: vecOrder = {PV_Plan, PV_CrossSection, PV_Profile}; break;
    default: return 0;
    }
    for (const int nType : vecOrder)
    {
        if ((m_poData->unAllowedViews & nType) != 0)
        {
            return nType;
        }
    }
    return 0;
}

bool RoadBaseMapControllerC::SwitchPlotView()
{
    ABL::MapDialogC* poMapDialog = GetMapDialog();
    if (poMapDialog == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    // The window has to be saved before the view type changes, as it belongs to the view being
    // left. No window is kept for the plan.
    switch (m_poData->nCurrentView)
    {
    case PV_CrossSection: m_poData->oCrossSectionWindow = poMapDialog->GetWindow(); break;
    case PV_Profile: m_poData->oProfileWindow = poMapDialog->GetWindow(); break;
    case PV_Plan: break;
    default: UTL_ASSERT_TEXT("false"); break;
    }
    // If the next type is 0 or not allowed it is refused, the current view stays and is merely
    // activated again.
    if (!SetPlotViewType(GetNextPlotViewType(), true))
    {
        UTL_ASSERT_TEXT("SetPlotViewType(GetNextPlotViewType())");
    }
    ActivatePlotView();
    return true;
}

// Brings the map in line with the recorded view. Database layers belong to the plan and the
// graphics layer to the two drawn views, so they are switched in opposition.
void RoadBaseMapControllerC::ActivatePlotView()
{
    ABL::MapDialogC* poMapDialog = GetMapDialog();
    if (poMapDialog == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    const int nView = m_poData->nCurrentView;
    const bool bPlan = nView == PV_Plan;
    for (const long lId : {static_cast<long>(LID_DbLine), static_cast<long>(LID_DataJobLines),
                           static_cast<long>(LID_CAD), static_cast<long>(LID_DTM)})
    {
        poMapDialog->ShowLayer(lId, bPlan);
    }
    poMapDialog->ShowLayer(LID_Graphics, !bPlan);
    if (!bPlan)
    {
        // The track layer is not among the layers switched above, so plan objects on it have to be
        // removed one by one, or they would remain over the section or profile.
        if (ABL::TrackLayerC* poTrack = GetTrackLayer())
        {
            for (const long lId : PLAN_ONLY_OBJECTS)
            {
                poTrack->RemoveTrackingObject(lId);
            }
        }
    }
    poMapDialog->SetPlotMode(!bPlan);
    switch (nView)
    {
    case PV_Plan: poMapDialog->SetMapMode(1); break;
    case PV_CrossSection:
    case PV_Profile: poMapDialog->SetMapMode(2); break;
    default: UTL_ASSERT_TEXT("false"); break;
    }
    // The contents are drawn before the window is chosen, because ShowPlotWindow may fall back to
    // the full extent, which should cover the new picture.
    UpdatePlot();
    switch (nView)
    {
    case PV_Plan: poMapDialog->Redraw(REDRAW_ALL); break;
    case PV_CrossSection: ShowPlotWindow(*poMapDialog, true); break;
    case PV_Profile: ShowPlotWindow(*poMapDialog, false); break;
    default: UTL_ASSERT_TEXT("false"); break;
    }
}

// Shows the window saved for the view. If the map does not accept it, the view zooms to its full
// extent instead.
void RoadBaseMapControllerC::ShowPlotWindow(ABL::MapDialogC& oMapDialog, bool bCrossSection)
{
    const bool bShown =
        oMapDialog.ShowExtent(bCrossSection ? m_poData->oCrossSectionWindow : m_poData->oProfileWindow);
    if (bCrossSection)
    {
        // Mirroring follows the extent and precedes the redraw, so the redrawn picture already has
        // it.
        ApplyMirroring(oMapDialog);
    }
    if (bShown)
    {
        oMapDialog.Redraw(REDRAW_ALL);
    }
    else
    {
        oMapDialog.ZoomToFullExtent();
    }
}

void RoadBaseMapControllerC::ApplyMirroring(ABL::MapDialogC& oMapDialog) const
{
    if (!m_poData->bCrossSectionMirrored)
    {
        return;
    }
    double dScaleX = 0.0;
    double dScaleY = 0.0;
    double dScaleZ = 0.0;
    oMapDialog.GetScale(dScaleX, dScaleY, dScaleZ);
    // Taking the absolute value first makes repeated calls harmless: a scale of 2.5 becomes -2.5,
    // and -2.5 stays -2.5 instead of turning back.
    if (!oMapDialog.SetScale(-std::fabs(dScaleX), dScaleY, dScaleZ))
    {
        UTL_ASSERT_TEXT("poMapDialog->SetScale(-fabs(dScaleX), dScaleY, dScaleZ)");
    }
}

// Returns true only if the setting changed. The scale is touched just while the cross section is
// shown; in another view the flag alone is stored, and ApplyMirroring uses it when the section is
// next shown. Unlike ApplyMirroring, this method can also turn the scale positive again.
bool RoadBaseMapControllerC::SetCrossSectionMirrored(bool bMirrored)
{
    if (bMirrored == m_poData->bCrossSectionMirrored)
    {
        return false;
    }
    ABL::MapDialogC* poMapDlg = GetMapDialog();
    if (m_poData->nCurrentView == PV_CrossSection && poMapDlg != nullptr)
    {
        double dScaleX = 0.0;
        double dScaleY = 0.0;
        double dScaleZ = 0.0;
        poMapDlg->GetScale(dScaleX, dScaleY, dScaleZ);
        dScaleX = bMirrored ? -std::fabs(dScaleX) : std::fabs(dScaleX);
        if (!poMapDlg->SetScale(dScaleX, dScaleY, dScaleZ))
        {
            UTL_ASSERT_TEXT("poMapDlg->SetScale(dScaleX, dScaleY, dScaleZ)");
        }
    }
    m_poData->bCrossSectionMirrored = bMirrored;
    return true;
}

// Tells whether the picture on the map is mirrored, so it is false in plan and profile even while
// the flag is set.
bool RoadBaseMapControllerC::IsCrossSectionMirrored() const
{
    return m_poData->nCurrentView == PV_CrossSection && m_poData->bCrossSectionMirrored;
}

void RoadBaseMapControllerC::SetShowDefinedPoint(const bool& bShow)
{
    m_poData->bShowDefinedPoint = bShow;
}

bool RoadBaseMapControllerC::GetShowDefinedPoint() const
{
    return m_poData->bShowDefinedPoint;
}

void RoadBaseMapControllerC::SetRedrawLock(bool bLock)
{
    m_poData->bRedrawLock = bLock;
}

bool RoadBaseMapControllerC::GetRedrawLock() const
{
    return m_poData->bRedrawLock;
}

void RoadBaseMapControllerC::SetShowAllNodes(const bool& bShow)
{
    m_poData->bShowAllNodes = bShow;
}

bool RoadBaseMapControllerC::GetShowAllNodes() const
{
    return m_poData->bShowAllNodes;
}

void RoadBaseMapControllerC::SetShowAllStringlines(const bool& bShow)
{
    m_poData->bShowAllStringlines = bShow;
}

bool RoadBaseMapControllerC::GetShowAllStringlines() const
{
    return m_poData->bShowAllStringlines;
}

void RoadBaseMapControllerC::SetLineHighlightPending(const bool& bPending)
{
    m_poData->bLineHighlightPending = bPending;
}

bool RoadBaseMapControllerC::IsLineHighlightPending() const
{
    return m_poData->bLineHighlightPending;
}

void RoadBaseMapControllerC::AttachCtrl(OBS::SubjectC& oCtrlSubject)
{
    oCtrlSubject.Attach(&m_poData->oCtrlObserver);
}

void RoadBaseMapControllerC::DetachCtrl(OBS::SubjectC& oCtrlSubject)
{
    oCtrlSubject.Detach(&m_poData->oCtrlObserver);
}

// Checks dialog and road layer for both helpers, then centres according to the view. The cross
// section has no centring here and ends in the default branch with false.
bool RoadBaseMapControllerC::CentreMap(long lFlag)
{
    ABL::MapDialogC* poMapDialog = GetMapDialog();
    GMP::RefCountPtrC<KRT::LayerC> spLayer;
    GetSelectedLayer(spLayer);
    if (poMapDialog == nullptr || AsRoadLayer(spLayer) == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    switch (m_poData->nCurrentView)
    {
    case PV_Plan: return CentrePlan(*poMapDialog, lFlag);
    case PV_Profile: return CentreProfile(*poMapDialog, lFlag);
    default: UTL_ASSERT_TEXT("false"); return false;
    }
}

// Relies on CentreMap having checked that the selected layer is a road layer, and so uses it
// without a test. With a valid chainage the map is centred on the selected section node, otherwise
// on the middle of the selected line.
bool RoadBaseMapControllerC::CentrePlan(ABL::MapDialogC& oMapDialog, long lFlag)
{
    GMP::RefCountPtrC<KRT::LayerC> spLayer;
    GetSelectedLayer(spLayer);
    const RoadLayerC* poLayer = AsRoadLayer(spLayer);
    ElementIdentityC oIdentity;
    GetCentrelineIdentity(oIdentity);
    const GMP::RefCountPtrC<KRT::StringlineC> spStringline = poLayer->GetStringline(oIdentity);
    if (spStringline.IsNull())
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    KRT::ChainageC oChainage;
    GetChainage(oChainage);
    if (!oChainage.IsValid())
    {
        // Without a position the middle of the line is the place to look at.
        GMP::RefCountPtrC<KRT::Compute3DResultC> spMiddle;
        // Half the length with no offset: a line of 240 m is looked at 120 m from its start.
        if (!spStringline->ComputeAtDistance(spStringline->GetLength() * 0.5, 0.0, 0.0, spMiddle) || spMiddle.IsNull())
        {
            UTL_ASSERT_TEXT("false");
            return false;
        }
        return oMapDialog.CentreOn(oMapDialog.TransformPosition(spMiddle->GetPoint()), lFlag);
    }
    GMP::RefCountPtrC<CrossSectionC> spCrossSection;
    GetCrossSection(spCrossSection);
    const GMP::RefCountPtrC<KRT::StringlineC> spCentreline = poLayer->GetCentreline();
    GMP::RefCountPtrC<KRT::SectionNodeC> spNode;
    KRT::ValueC oDistance;
    // The node gives the offset and the centreline turns the chainage into a distance along it.
    // With distance 120 and offset 3.5, the point lies 3.5 to the right of the centreline at 120.
    // If any of these parts is missing, the map is not moved.
    if (spCrossSection.IsNull() || spCentreline.IsNull() || !spCrossSection->GetSelectedNode(spNode) ||
        spNode.IsNull() || !spNode->GetOffset().IsValid() || !spCentreline->GetDistance(oChainage, oDistance))
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    // Offsets count to the right, at the direction turned clockwise by a right angle.
    GMP::RefCountPtrC<KRT::Compute3DResultC> spResult;
    if (!spCentreline->ComputePoint(oDistance, spNode->GetOffset().GetDbl(), 0.0, spResult) || spResult.IsNull())
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    return oMapDialog.CentreOn(spResult->GetPoint(), lFlag);
}

bool RoadBaseMapControllerC::CentreProfile(ABL::MapDialogC& oMapDialog, long lFlag)
{
    GMP::RefCountPtrC<KRT::StringlineC> spCentreline;
    GetCentreline(spCentreline);
    if (spCentreline.IsNull())
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    KRT::ChainageC oChainage;
    GetChainage(oChainage);
    KRT::ValueC oDistance;
    if (!oChainage.IsValid() || !spCentreline->GetDistance(oChainage, oDistance))
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    const KRT::ValueC oHeight = spCentreline->GetHeightAtDistance(oDistance.GetDbl());
    if (!oHeight.IsValid())
    {
        return false;
    }
    // In the profile the distance along the centreline runs across and the height runs up, so a
    // distance of 120 at height 431.5 is the point (120, 431.5). That is why the chainage is
    // converted to a distance first.
    return oMapDialog.CentreOn(GMP::Point3DC(oDistance.GetDbl(), oHeight.GetDbl(), 0.0), lFlag);
}

// True means the chainage can be used at once. On false it is stored, and the caller has to wait:
// OnScopeSelected delivers it after the scope dialog has been applied.
bool RoadBaseMapControllerC::ResolveScope(KRT::ChainageC& oChainage)
{
    GMP::RefCountPtrC<KRT::StringlineC> spCentreline;
    GetCentreline(spCentreline);
    if (SelectScopeBaseC::RunScopeCheck(oChainage, spCentreline, *this))
    {
        return true;
    }
    m_poData->oStoredChainage = oChainage;
    return false;
}

void RoadBaseMapControllerC::OnScopeNotification(long, long lParameter)
{
    // The chainage is copied and the store emptied before OnScopeSelected runs. If that call
    // stores a new chainage through ResolveScope, it is not wiped afterwards, and an old one
    // cannot be delivered twice.
    const KRT::ChainageC oChainage = m_poData->oStoredChainage;
    m_poData->oStoredChainage.Reset();
    if (lParameter == DLG_SelectScope && oChainage.IsValid())
    {
        OnScopeSelected(oChainage);
    }
}

// Limits the plan's line layer to lines of the selected layer. It does nothing while there are no
// layers or the line layer is missing.
void RoadBaseMapControllerC::UpdateLineFilter()
{
    ABL::MapDialogC* poMapDialog = GetMapDialog();
    if (poMapDialog == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    auto* poLineLayer = dynamic_cast<DbLineLayerC*>(poMapDialog->GetLayer(LID_DbLine));
    if (GetLayerCount() == 0 || poLineLayer == nullptr)
    {
        return;
    }
    poLineLayer->Reset();
    GMP::RefCountPtrC<KRT::LayerC> spLayer;
    GetSelectedLayer(spLayer);
    if (!spLayer.IsNull())
    {
        std::vector<unsigned long> vecIds;
        for (size_t n = 0; n < spLayer->GetStringlineCount(); ++n)
        {
            const GMP::RefCountPtrC<KRT::StringlineC> spLine = spLayer->GetStringline(n);
            if (spLine.IsNull())
            {
                continue;
            }
            // A line without plan elements has nothing to show in plan.
            const bool bShown = spLine->IsIncluded() && spLine->GetHorizontalCount() > 0;
            // The centreline passes even if it is not included or has no plan elements. Showing
            // all stringlines lets every line of the layer through; otherwise a line needs both
            // conditions.
            if (m_poData->bShowAllStringlines || bShown || spLine->GetUniqueId() == spLayer->GetCentrelineId())
            {
                vecIds.push_back(spLine->GetUniqueId());
            }
        }
        // The closing 0 ends the list, as no length is passed with the pointer. If no line
        // qualified, the list is just this 0.
        vecIds.push_back(0);
        poLineLayer->GetFilter()->SetIdList(vecIds.data());
        poLineLayer->GetFilter()->SetSettings(FILTER_SETTING_1, FILTER_SETTING_2);
    }
    poMapDialog->RefreshMap();
}

// Marks the line given by the centreline identity as the selected item of its database layer. The
// parameter has no influence on the result.
void RoadBaseMapControllerC::HighlightLines(bool)
{
    GMP::RefCountPtrC<KRT::LayerC> spLayer;
    GetSelectedLayer(spLayer);
    const RoadLayerC* poLayer = AsRoadLayer(spLayer);
    ABL::MapDialogC* poMapDialog = GetMapDialog();
    if (poLayer == nullptr || poMapDialog == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    ElementIdentityC oIdentity;
    GetCentrelineIdentity(oIdentity);
    const auto* poRoadStringline = dynamic_cast<const RoadStringlineC*>(poLayer->GetStringline(oIdentity).Get());
    if (poRoadStringline == nullptr)
    {
        return;
    }
    long lLayerId = 0;
    // The line's source decides which layer holds it: the road job's lines and the data job's
    // lines are on separate layers, and the unique id is looked up in the database of the layer
    // chosen here.
    switch (poRoadStringline->GetSource())
    {
    case ElementIdentityC::SD_RoadJob: lLayerId = LID_DbLine; break;
    case ElementIdentityC::SD_DataJob: lLayerId = LID_DataJobLines; break;
    default: UTL_ASSERT_TEXT("false"); return;
    }
    auto* poDbLineLayer = dynamic_cast<ABL::DbLineLayerC*>(poMapDialog->GetLayer(lLayerId));
    if (poDbLineLayer == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // Clearing first leaves the line added below as the one highlighted item on this layer.
    poDbLineLayer->GetSelection().Clear();
    const ABL::DbFeatureExtentC oFeatureExtent(poDbLineLayer->GetDatabase());
    if (!poDbLineLayer->GetSelection().AddItem(GUI::MapItemCollectionC::ItemPtrT(
            new ABL::DbFeatureMapItemC(oFeatureExtent.CreateRefForUniqueId(poRoadStringline->GetUniqueId())))))
    {
        UTL_ASSERT_TEXT("poDbLineLayer->GetSelection().AddItem(boost::shared_ptr<ABL::DbFeatureMapItemC>(new "
                        "ABL::DbFeatureMapItemC(oFeatureExtent.CreateRefForUniqueId(pRoadStringline->GetUniqueId()))))");
    }
    poMapDialog->Redraw(REDRAW_ALL);
}
} // namespace CV
