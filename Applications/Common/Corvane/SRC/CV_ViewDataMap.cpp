/*
 * Runs the map page of the view-data screen, which draws the model's selected line and chainage as
 * plan, cross section or profile. Input comes in through OnCtrlChanged for the two fields and
 * OnMapEvent for picks and taps; the handlers write to the model and then redraw through Refresh
 * or, in plan, SelectStringline. After a new chainage or a layer change the layer must be
 * intersected and the line list rebuilt before drawing, because list indices and section nodes are
 * looked up from that result. The two event entry points check the model once for the private
 * handlers they call.
 */
#include "CV_ViewDataMap.h"

#include "ABLMap/MapDialogC.h"
#include "CV_ApiGeneralRoutines.h"
#include "CV_ConfigContainer.h"
#include "CV_ConfigI.h"
#include "CV_GeneralRoutines.h"
#include "CV_Layer.h"
#include "CV_SectionPlotTools.h"
#include "CV_ViewDataModel.h"
#include "CV_ViewDataTabbedController.h"
#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "GUI/LayerC.h"
#include "GUI/MessageDialogC.h"
#include "ODM/DbApplicationC.h"
#include "UTL/Report.h"

namespace CV
{
namespace
{
constexpr long AT_Corvane = ODM::DbApplicationC::AT_Corvane;
constexpr long CONTEXT_NUMBER = 550;
constexpr unsigned long TOK_LINES = 198;
constexpr unsigned long TOK_CHAINAGE = 474;
constexpr unsigned long TOK_LINE_NOT_VIEWABLE = 960;
constexpr long NOTIFY_AllLayers = 5023;
constexpr long EVT_ChoiceChanged = 1;
constexpr long EVT_ValueEntered = 6;
constexpr long MAP_SelectionChanged = 2;
constexpr long MAP_Tapped = 0;
constexpr long REDRAW_ALL = 1;
constexpr long APPL_Rail = 12050;
constexpr long APPL_Tunnel = 10130;

// The chainage range of the selected layer's centreline; empty when it has none.
KRT::ChainageInfoC CentrelineChainages(RoadBaseMapControllerC& oMap)
{
    GMP::RefCountPtrC<KRT::StringlineC> spCentreline;
    oMap.GetCentreline(spCentreline);
    KRT::ChainageInfoC oInfo;
    if (spCentreline)
    {
        spCentreline->GetChainageInfo(oInfo);
    }
    return oInfo;
}
} // namespace

ViewDataMapControllerC::ViewDataMapControllerC(ViewDataModelC* poModel, long lMapDlgId,
                                               ODM::DbDatabaseC* poRoadJobDatabase,
                                               ViewDataTabbedControllerC* poTabbedController)
    : RoadBaseMapControllerC(lMapDlgId, poRoadJobDatabase, 0), m_poTabbedController(poTabbedController)
{
    if (!SetModel(poModel))
    {
        UTL_ASSERT_TEXT("ModelHandlerC::SetModel( poModel )");
    }
    if (poModel != nullptr)
    {
        // The base gets the address of the model's own collection, not a copy, so the model has to
        // outlive its use there.
        SetCrossSectionCollection(&poModel->GetCrossSectionCollection());
    }
    const ConfigI* poConfig = ConfigContainerC::Instance()->GetActiveConfig();
    if (poConfig == nullptr)
    {
        UTL_ASSERT_TEXT("false");
    }
    else if (poConfig->GetApplType() == APPL_Rail)
    {
        // For this application type the map shows every stringline, not just the base's usual
        // choice.
        SetShowAllStringlines(true);
    }
}

ViewDataMapControllerC::~ViewDataMapControllerC() = default;

ViewDataModelC* ViewDataMapControllerC::Model() const { return dynamic_cast<ViewDataModelC*>(GetModel()); }

void ViewDataMapControllerC::Setup()
{
    RoadBaseMapControllerC::Setup();
    ABL::MapDialogC* poMapDialog = GetMapDialog();
    if (poMapDialog == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // No title of its own: the panel titles hold none for this page (asking would report a
    // missing title on every opening), and the tool's title above the tabs names the chainage.
    poMapDialog->SetHelpId(CONTEXT_NUMBER);
    // OnPlanPicked reads the picked line from the selection of this same layer.
    poMapDialog->EnableLayerSelection(LID_DbLine, true);
    // The hook holds a bare pointer to this controller and may fire only while the controller
    // lives. It does the first drawing, since Refresh returns early as long as the line control
    // does not exist.
    poMapDialog->SetShownHook([this]() { Refresh(true); });
}

void ViewDataMapControllerC::OnControllerActivated()
{
    RoadBaseMapControllerC::OnControllerActivated();
    // Another page may have changed the selected line in the shared model meanwhile, so the map is
    // drawn and centred anew.
    Refresh(true);
}

void ViewDataMapControllerC::GetCentrelineIdentity(ElementIdentityC& oIdentity)
{
    const ViewDataModelC* poModel = Model();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        oIdentity = ElementIdentityC();
        return;
    }
    // This is the line selected in the model, which need not be the layer's own centreline.
    oIdentity = ElementIdentityC(poModel->GetSelectedLineId(), ElementIdentityC::SD_RoadJob);
}

void ViewDataMapControllerC::GetChainage(KRT::ChainageC& oChainage)
{
    const ViewDataModelC* poModel = Model();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("poModel");
        oChainage = KRT::ChainageC();
        return;
    }
    oChainage = poModel->GetChainage();
}

void ViewDataMapControllerC::GetSelectedLayer(GMP::RefCountPtrC<KRT::LayerC>& spLayer)
{
    // Released first, so that without a model the caller gets null and not the layer it passed in.
    spLayer.Release();
    if (const ViewDataModelC* poModel = Model())
    {
        poModel->GetSelectedLayer(spLayer);
    }
}

int ViewDataMapControllerC::GetSelectedLayerIndex()
{
    const ViewDataModelC* poModel = Model();
    return poModel == nullptr ? 0 : poModel->GetSelectedLayerIndex();
}

size_t ViewDataMapControllerC::GetLayerCount()
{
    const ViewDataModelC* poModel = Model();
    return poModel == nullptr ? 0 : poModel->GetLayerCount();
}

void ViewDataMapControllerC::InitPlotViewTypes()
{
    const ViewDataModelC* poModel = Model();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // A cross section exists only at a chainage, so without a valid one just plan and profile are
    // offered.
    const unsigned short unMask = poModel->GetChainage().IsValid()
                                      ? static_cast<unsigned short>(PV_Plan | PV_CrossSection | PV_Profile)
                                      : static_cast<unsigned short>(PV_Plan | PV_Profile);
    SetAllowedPlotViewTypes(unMask);
    // Tries to keep the present view; when that is refused, the next one takes its place.
    if (!SetPlotViewType(GetPlotViewType(), true))
    {
        SetPlotViewType(GetNextPlotViewType());
    }
    ActivatePlotView();
}

void ViewDataMapControllerC::AddMapCtrls()
{
    ABL::MapDialogC* poMapDialog = GetMapDialog();
    if (poMapDialog == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    auto* poChainage = new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_Chainage, CTRL_Chainage);
    poChainage->SetLabel(AT_Corvane, TOK_CHAINAGE);
    // The field shows chainages as the title does, with the scale factor taken out.
    const KRT::ChainageInfoC oInfo = CentrelineChainages(*this);
    // Both ends must be valid, or the field is left without a range.
    if (oInfo.GetMinChainage().IsValid() && oInfo.GetMaxChainage().IsValid())
    {
        // Limits and value both go through UnscaleChainage with the same start chainage, so the
        // range check compares like with like.
        poChainage->GetChainageInputCtrl()->SetRangeStd(
            UnscaleChainage(oInfo.GetMinChainage(), oInfo.GetStartChainage()).GetDbl(),
            UnscaleChainage(oInfo.GetMaxChainage(), oInfo.GetStartChainage()).GetDbl());
    }
    AttachCtrl(poChainage->GetSubject());
    poMapDialog->AddCtrl(poChainage);
    auto* poLines = new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_ComboBox, CTRL_Lines);
    poLines->SetLabel(AT_Corvane, TOK_LINES);
    AttachCtrl(poLines->GetSubject());
    poMapDialog->AddCtrl(poLines);
}

// Brings the chainage field and the line choice in step with the model, without drawing the plot.
// Refresh calls it directly for cross section and profile, and SelectStringline calls it for the
// plan.
void ViewDataMapControllerC::UpdateMapCtrls()
{
    ViewDataModelC* poModel = Model();
    GUI::ComboLineCtrlC* poChainage = GetMapComboLineCtrl(CTRL_Chainage);
    GUI::ComboLineCtrlC* poLines = GetMapComboLineCtrl(CTRL_Lines);
    if (poModel == nullptr || poChainage == nullptr || poLines == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    if (poModel->GetChainage().IsValid())
    {
        const KRT::ValueC oStart = CentrelineChainages(*this).GetStartChainage();
        poChainage->GetChainageInputCtrl()->SetValue(UnscaleChainage(poModel->GetChainage().GetValue(), oStart).GetDbl());
    }
    else
    {
        // No chainage shows as an empty field, since 0 would be a valid chainage.
        poChainage->GetChainageInputCtrl()->SetEmpty();
    }
    GUI::ComboBoxDynCtrlC* poChoice = poLines->GetComboBoxInputCtrl();
    poChoice->RemoveAll();
    // Must come before the search below, which looks for the selected line in the list.
    poModel->SelectDefaultLine();
    for (size_t i = 0; i < poModel->GetLineItemCount(); ++i)
    {
        ListItemPtrT spItem;
        // The item's id has to equal its index in the model, because OnLineChosen passes the id
        // back to GetLineItem; any other id would select the wrong line.
        if (poModel->GetLineItem(i, spItem) && spItem &&
            poChoice->AddItem(spItem->GetName(), static_cast<short>(i)) != static_cast<short>(i))
        {
            UTL_ASSERT_TEXT("poCtrl->GetComboBoxInputCtrl()->AddItem(spItem->GetName(), iIndex) == iIndex");
        }
    }
    int nSelected = -1;
    // A selected line that is not in the list simply leaves the choice unset; the assertion is
    // only for a known index that the control refuses.
    if (poModel->FindLineItem(poModel->GetSelectedLineId(), nSelected) &&
        !poChoice->SetSelectedId(static_cast<short>(nSelected)))
    {
        UTL_ASSERT_TEXT("poCtrl->GetComboBoxInputCtrl()->SetSelectedId(iIndexSelected)");
    }
    poLines->SetCtrlState(poModel->GetLineItemCount() == 0 ? GUI::BaseCtrlC::CS_FocusUnable
                                                           : GUI::BaseCtrlC::CS_ReadWrite);
}

bool ViewDataMapControllerC::UpdatePlot()
{
    const ViewDataModelC* poModel = Model();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    if (GetPlotViewType() == PV_Plan)
    {
        // The normal line follows the chainage and is updated only for the plan, before the base
        // draws the plot.
        UpdateDefinedNormalLine(poModel->GetChainage());
    }
    return RoadBaseMapControllerC::UpdatePlot();
}

// Redraws the present view from the model. The flag bCentre counts only in plan: the cross section
// is zoomed to its full extent whenever its line is found, and the profile is always centred with
// a false flag.
void ViewDataMapControllerC::Refresh(bool bCentre)
{
    // A page not shown yet has no lines of its own; it is drawn when it is first shown.
    if (GetMapDialog() != nullptr && GetMapDialog()->GetCtrl(CTRL_Lines) == nullptr)
    {
        return;
    }
    ViewDataModelC* poModel = Model();
    GMP::RefCountPtrC<CrossSectionC> spSection;
    GetCrossSection(spSection);
    ABL::MapDialogC* poMapDialog = GetMapDialog();
    if (poModel == nullptr || !spSection || poMapDialog == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // Type 0 means that no view has been set up yet; without this step the switch below would
    // match no case and draw nothing.
    if (GetPlotViewType() == 0)
    {
        InitPlotViewTypes();
    }
    poModel->SelectDefaultLine();
    switch (GetPlotViewType())
    {
    case PV_Plan:
        // This call also updates plot and controls, so the plan case needs no UpdateMapCtrls of
        // its own.
        if (!SelectStringline(poModel->GetSelectedLineId(), true))
        {
            UTL_ASSERT_TEXT("SelectStringline(GetSelectedLineId().GetUniqueId(),true)");
        }
        // Keeps the normal line at the model's chainage even when SelectStringline gave up before
        // reaching UpdatePlot.
        UpdateDefinedNormalLine(poModel->GetChainage());
        if (bCentre && !CentreMap(true))
        {
            UTL_ASSERT_TEXT("CentreView(true)");
        }
        break;
    case PV_CrossSection:
    {
        int nIndex = -1;
        ListItemPtrT spItem;
        // The tests depend on their order: nIndex is cast only after the line was found, and
        // spItem is used only after it was fetched. If one fails, the plot stays as it was.
        if (poModel->FindLineItem(poModel->GetSelectedLineId(), nIndex) &&
            poModel->GetLineItem(static_cast<size_t>(nIndex), spItem) && spSection->SelectNode(spItem->GetIdentity()))
        {
            UpdateMapCtrls();
            UpdatePlot();
            poMapDialog->ZoomToFullExtent();
        }
        break;
    }
    case PV_Profile:
        UpdateMapCtrls();
        CentreMap(false);
        if (UpdatePlot())
        {
            poMapDialog->Redraw(REDRAW_ALL);
        }
        break;
    default: break;
    }
}

// Makes a line of the selected layer the model's selected line; for the plan view only. On a false
// result the model keeps its earlier selection, because the id is stored after the last check.
bool ViewDataMapControllerC::SelectStringline(std::uint32_t ulUniqueId, bool bUpdatePlot)
{
    ViewDataModelC* poModel = Model();
    GMP::RefCountPtrC<KRT::LayerC> spLayer;
    GetSelectedLayer(spLayer);
    if (poModel == nullptr || !spLayer || GetPlotViewType() != PV_Plan)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    const GMP::RefCountPtrC<KRT::StringlineC> spStringline = spLayer->GetStringlineById(ulUniqueId);
    if (!spStringline || GetMapDialog() == nullptr)
    {
        return false;
    }
    GMP::RefCountPtrC<CrossSectionC> spSection;
    GetCrossSection(spSection);
    // At a valid chainage the line must also have a node in the section there. Without one there
    // is nothing to cut, and any line of the layer is accepted.
    if (poModel->GetChainage().IsValid() && spSection)
    {
        int nIndex = -1;
        ListItemPtrT spItem;
        if (!poModel->FindLineItem(ulUniqueId, nIndex) || !poModel->GetLineItem(static_cast<size_t>(nIndex), spItem) ||
            !spSection->SelectNode(spItem->GetIdentity()))
        {
            return false;
        }
    }
    poModel->SetSelectedLineId(spStringline->GetUniqueId());
    // OnPlanPicked passes false for a line the user has just picked on the map; the controls are
    // updated in either case.
    if (bUpdatePlot)
    {
        UpdatePlot();
    }
    UpdateMapCtrls();
    return true;
}

void ViewDataMapControllerC::OnCtrlChanged(long lEvent, long lCtrlId)
{
    if (Model() == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    if (lEvent == EVT_ChoiceChanged && lCtrlId == CTRL_Lines)
    {
        OnLineChosen();
    }
    else if (lEvent == EVT_ValueEntered && lCtrlId == CTRL_Chainage)
    {
        OnChainageEntered();
    }
}

void ViewDataMapControllerC::OnLineChosen()
{
    ViewDataModelC* poModel = Model();
    GUI::ComboLineCtrlC* poLines = GetMapComboLineCtrl(CTRL_Lines);
    ListItemPtrT spItem;
    // A missing control and a missing choice both end as a negative number, which is rejected
    // before the cast to size_t.
    const short nPlace = poLines == nullptr ? -1 : poLines->GetComboBoxInputCtrl()->GetSelectedId();
    if (nPlace < 0 || !poModel->GetLineItem(static_cast<size_t>(nPlace), spItem) || !spItem)
    {
        return;
    }
    poModel->SetSelectedLineId(spItem->GetUniqueId());
    if (GetPlotViewType() == PV_Plan)
    {
        // In plan SelectStringline draws and updates the controls itself, so the map is not
        // centred again; the other views go through Refresh.
        if (!SelectStringline(spItem->GetUniqueId(), true))
        {
            UTL_ASSERT_TEXT("SelectStringline(spItem->GetUniqueId(),true)");
        }
        return;
    }
    Refresh(true);
}

void ViewDataMapControllerC::OnChainageEntered()
{
    ViewDataModelC* poModel = Model();
    GUI::ComboLineCtrlC* poChainage = GetMapComboLineCtrl(CTRL_Chainage);
    // An empty field leaves the chainage alone instead of being read as 0.
    if (poChainage == nullptr || poChainage->GetChainageInputCtrl()->IsEmpty())
    {
        return;
    }
    const KRT::ValueC oStart = CentrelineChainages(*this).GetStartChainage();
    KRT::ChainageC oChainage = poModel->GetChainage();
    // Reverses what UpdateMapCtrls did for display, with the same start chainage, so an unchanged
    // field leads back to the model's value. The scope id is carried over from the present
    // chainage for ResolveScope to work on.
    oChainage.Set(ScaleChainage(KRT::ValueC(poChainage->GetChainageInputCtrl()->GetValue()), oStart), oChainage.GetScopeId());
    // On false the intersection is left to OnScopeSelected, which receives the chainage once a
    // scope is chosen.
    if (ResolveScope(oChainage))
    {
        OnChainageDefined(oChainage);
    }
    // The chainage is the model's at once; the cross sections follow a scope chosen later.
    poModel->SetChainage(oChainage);
    if (m_poTabbedController != nullptr)
    {
        m_poTabbedController->UpdateTitle();
    }
    // Passes false so that the plan keeps its position while a new chainage is entered.
    Refresh(false);
}

void ViewDataMapControllerC::OnScopeSelected(const KRT::ChainageC& oChainage)
{
    OnChainageDefined(oChainage);
}

// The order matters: the chainage is stored first, the layer is intersected at it, the list is
// built from the result, and only then are the controls filled. A failed intersection is reported,
// but the list and controls are still updated.
void ViewDataMapControllerC::OnChainageDefined(const KRT::ChainageC& oChainage)
{
    ViewDataModelC* poModel = Model();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    poModel->SetChainage(oChainage);
    if (!poModel->IntersectLayer())
    {
        UTL_ASSERT_TEXT("poModel->IntersectLayer()");
    }
    poModel->UpdateLineList();
    UpdateMapCtrls();
}

void ViewDataMapControllerC::OnRoadConfigEvent(long lCode, long)
{
    ViewDataModelC* poModel = Model();
    if (lCode != NOTIFY_AllLayers)
    {
        return;
    }
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // The chainage is unchanged, but sections and list came from the old layer data. Both are
    // renewed before Refresh selects a line from them.
    poModel->IntersectLayer();
    poModel->UpdateLineList();
    Refresh(true);
}

void ViewDataMapControllerC::OnMapEvent(long lFlag, long lKind)
{
    if (Model() == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // Only events with a zero flag are handled; the rest are ignored without a report.
    if (lFlag != 0)
    {
        return;
    }
    if (GetMapDialog() == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    if (lKind == MAP_SelectionChanged)
    {
        OnPlanPicked();
    }
    else if (lKind == MAP_Tapped && GetPlotViewType() == PV_CrossSection)
    {
        OnSectionTapped();
    }
}

void ViewDataMapControllerC::OnPlanPicked()
{
    ABL::MapDialogC* poMapDialog = GetMapDialog();
    GUI::LayerC* poMapLayer = poMapDialog->GetLayer(LID_DbLine);
    // An empty selection, such as the one left by the Clear calls below, is not a pick.
    if (poMapLayer == nullptr || poMapLayer->GetSelection().GetItemCount() == 0)
    {
        return;
    }
    // Only the first selected object counts, and its object id serves as the unique id of the
    // stringline.
    const auto ulPicked = static_cast<std::uint32_t>(poMapLayer->GetSelection().GetItem(0)->GetObjectId());
    const ConfigI* poConfig = ConfigContainerC::Instance()->GetActiveConfig();
    GMP::RefCountPtrC<KRT::LayerC> spLayer;
    GetSelectedLayer(spLayer);
    if (poConfig == nullptr || !spLayer)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    if (poConfig->GetApplType() == APPL_Tunnel)
    {
        // Only the centreline can be chosen in a tunnel.
        if (ulPicked != spLayer->GetCentrelineId())
        {
            poMapLayer->GetSelection().Clear();
            if (!SelectStringline(spLayer->GetCentrelineId(), true))
            {
                UTL_ASSERT_TEXT("SelectStringline(spLayer->GetCentrelineId(),true)");
            }
        }
        return;
    }
    // The usual way out: the picked line is now the model's, and the code below deals only with a
    // refusal.
    if (SelectStringline(ulPicked, false))
    {
        return;
    }
    const GMP::RefCountPtrC<KRT::StringlineC> spStringline = spLayer->GetStringlineById(ulPicked);
    if (!spStringline)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // The line belongs to the layer but could not be selected, for instance because it has no node
    // at the chainage. The message names it, then the pick is cleared and the plot redrawn with
    // the selection the model still holds.
    GUI::MessageDialogC oBox;
    oBox.SetMessageId(1, 0);
    oBox.SetText(InsertTextArguments(StringC(AT_Corvane, TOK_LINE_NOT_VIEWABLE), {spStringline->GetName()}));
    oBox.SetButtons(GUI::MessageDialogC::BTN_Ok);
    oBox.Run();
    poMapLayer->GetSelection().Clear();
    UpdatePlot();
}

void ViewDataMapControllerC::OnSectionTapped()
{
    ABL::MapDialogC* poMapDialog = GetMapDialog();
    ViewDataModelC* poModel = Model();
    GMP::RefCountPtrC<CrossSectionC> spSection;
    GetCrossSection(spSection);
    if (!spSection)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    GMP::RefCountPtrC<KRT::SectionNodeC> spNode;
    // A tap that hits no node gives null, and the selected line stays. The bare pointer refers to
    // the node held by spNode, so spNode must stay in scope while it is used.
    const auto* poNode = FindTappedSectionNode(*poMapDialog, *spSection, spNode)
                             ? dynamic_cast<const CrossSectionNodeC*>(spNode.Get())
                             : nullptr;
    GMP::RefCountPtrC<KRT::SectionNodeC> spSelected;
    // The section's own selection is moved and confirmed first; only then does the model take the
    // line, so the two cannot part when a node is refused.
    if (poNode != nullptr && spSection->SelectNode(poNode->GetIdentity()) && spSection->GetSelectedNode(spSelected))
    {
        poModel->SetSelectedLineId(poNode->GetStringlineId());
        Refresh(true);
    }
}

// Plan and profile are centred by the base, the cross section by CentreInSection. Callers here
// pass a bool, which arrives as 1 or 0.
bool ViewDataMapControllerC::CentreMap(long lFlag)
{
    ABL::MapDialogC* poMapDialog = GetMapDialog();
    GMP::RefCountPtrC<KRT::LayerC> spLayer;
    GetSelectedLayer(spLayer);
    if (poMapDialog == nullptr || Model() == nullptr || !spLayer)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    switch (GetPlotViewType())
    {
    case PV_Plan:
    case PV_Profile: return RoadBaseMapControllerC::CentreMap(lFlag);
    case PV_CrossSection: return CentreInSection(*poMapDialog, lFlag);
    default: return false;
    }
}

bool ViewDataMapControllerC::CentreInSection(ABL::MapDialogC& oMapDialog, long lFlag)
{
    GMP::RefCountPtrC<CrossSectionC> spSection;
    GetCrossSection(spSection);
    if (!spSection)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    GMP::RefCountPtrC<KRT::SectionNodeC> spNode;
    // With no node selected in the section there is nothing to centre on, and the view is left
    // alone.
    if (!spSection->GetSelectedNode(spNode) || !spNode)
    {
        return false;
    }
    if (spNode->GetHeight().IsValid() && spNode->GetExtStatus(KRT::ALN_Vertical) == KRT::EXT_None)
    {
        // The section is drawn with the offset as x and the height as y: a node at offset -3.5 and
        // height 101.2 is centred at (-3.5, 101.2).
        return oMapDialog.CentreOn(GMP::Point3DC(spNode->GetOffset().GetDbl(), spNode->GetHeight().GetDbl()), lFlag);
    }
    // Without a usable height the node has no place in the drawing, so the whole section is shown,
    // and that counts as success.
    oMapDialog.ZoomToFullExtent();
    return true;
}
} // namespace CV
