/*
 * Drives the map page on which lines, slopes and crowns of a road layer are picked, in plan or in
 * a cross section. Taps, the F2 and F3 keys and the crown list change the model's selected lines,
 * which are kept by role; plot, marks, controls and keys are then brought in line with them. In
 * plan a pick goes through SelectStringline, which may load a data-job line into the layer first.
 * In a section the element is selected in the section, and TakeSelectedElement copies it to the
 * model. The defined chainage and the setout method decide which views and steps are open.
 */
#include "CV_SelectElementMapController.h"

#include "ABLMap/DbFeatureExtentC.h"
#include "ABLMap/DbFeatureMapItemC.h"
#include "ABLMap/DbLineLayerC.h"
#include "ABLMap/MapDialogC.h"
#include "CV_ApiGeneralRoutines.h"
#include "CV_ConfigContainer.h"
#include "CV_DbLineLayer.h"
#include "CV_GeneralRoutines.h"
#include "CV_JobSelectionInfo.h"
#include "CV_Layer.h"
#include "CV_ObjectWizardModel.h"
#include "CV_RoadStringline.h"
#include "CV_SectionPlotTools.h"
#include "CV_SelectElementModel.h"
#include "GUI/AppC.h"
#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "GUI/ComboLineStringInputC.h"
#include "GUI/InfoMessage.h"
#include "KRT/Types.h"
#include "ODM/DbApplicationC.h"
#include "UTL/Report.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <optional>
#include <utility>

namespace CV
{
// State of one controller, created in its constructor and deleted in its destructor. The mode is
// fixed at construction; the shown flag goes up with the first display of the page and is not
// lowered again here.
struct SelectElementMapFlagsC
{
    bool bDefineMode;
    bool m_bPageShown = false;
};

namespace
{
using OWM = ObjectWizardModelC;
constexpr long AT_Corvane = ODM::DbApplicationC::AT_Corvane;
constexpr unsigned long P_CHAINAGE_CHECK_TOK = 447;
constexpr unsigned long P_CHAINAGE_STAKE_TOK = 625;
constexpr unsigned long P_LEFT_LINE_TOK = 260;
constexpr unsigned long P_RIGHT_LINE_TOK = 261;
constexpr unsigned long P_CROWN_LINE_TOK = 450;
constexpr unsigned long K_DEFAULT_SELECTION_TOK = 514;
constexpr unsigned long K_CV_GO_LEFT_TOK = 218;
constexpr unsigned long K_CV_GO_RIGHT_TOK = 219;
constexpr unsigned long TOK_LINE_UNDEFINED = 960;
constexpr unsigned long TOK_PICK_STRINGLINE = 962;
constexpr unsigned long TOK_PICK_2ND_LINE = 963;
constexpr long NOTIFY_AllLayers = 5023;
constexpr long EVT_ChoiceChanged = 1;
constexpr long EVT_ValueEntered = 6;
constexpr long MAP_SelectionChanged = 2;
constexpr long MAP_Tapped = 0;
constexpr int SEARCH_Picking = 1;
constexpr long REDRAW_ALL = 1;
constexpr long BUTTONS_OK = 2;

// Looked up afresh on each call, so the result follows a change of the active wizard model. It can
// be null, and the callers test it.
OWM* ObjWizModel()
{
    return ConfigContainerC::Instance()->GetActiveObjectWizardModel();
}

long MethodId()
{
    return ConfigContainerC::Instance()->GetActiveSetoutMethodId();
}

// How far beyond the section a window centred on one of its nodes reaches, as a share of the
// section's reach from the node.
constexpr double SECTION_ROOM = 1.05;

bool IsOneOf(long lId, std::initializer_list<long> lstIds)
{
    return std::find(lstIds.begin(), lstIds.end(), lId) != lstIds.end();
}

// The pointer returned is the layer held by spLayer and is good while the caller keeps spLayer.
// Null covers three cases: no wizard model, no selected layer, and a layer of another type.
RoadLayerC* SelectedRoadLayer(GMP::RefCountPtrC<KRT::LayerC>& spLayer)
{
    if (const OWM* poObjWizModel = ObjWizModel())
    {
        poObjWizModel->GetSelectedLayer(spLayer);
    }
    return dynamic_cast<RoadLayerC*>(spLayer.Get());
}

const CrossSectionNodeC* AsSectionNode(const GMP::RefCountPtrC<KRT::SectionNodeC>& spNode)
{
    return dynamic_cast<const CrossSectionNodeC*>(spNode.Get());
}

// The two nodes of an edge when both are nodes of a design cross section.
bool EdgeNodes(const KRT::SectionEdgeC* poEdge, const CrossSectionNodeC*& poLeft, const CrossSectionNodeC*& poRight)
{
    // Both outputs are written even when the result is false, and one of them may then be set
    // while the other is null, so callers go by the result. The pointers hold no reference: the
    // callers keep the edge itself in scope while they use the nodes.
    const auto* poSectionEdge = dynamic_cast<const CrossSectionEdgeC*>(poEdge);
    poLeft = poSectionEdge == nullptr ? nullptr : AsSectionNode(poSectionEdge->GetLeftNode());
    poRight = poSectionEdge == nullptr ? nullptr : AsSectionNode(poSectionEdge->GetRightNode());
    return poLeft != nullptr && poRight != nullptr;
}

// The roles a slope type's edge sets, left and right.
std::pair<int, int> EdgeRoles(int nType)
{
    // Every type but SELTYPE_Slope gets the cross-slope pair, so the callers test for one of the
    // two slope types first.
    return nType == SELTYPE_Slope ? std::make_pair<int, int>(OWM::LINE_LftSlope, OWM::LINE_RgtSlope)
                                  : std::make_pair<int, int>(OWM::LINE_LftXSlope, OWM::LINE_RgtXSlope);
}

// Straight distance in the plane: from (0, 0) to (3, 4) it is 5. An end without a valid offset or
// height gives the undefined value, which TapCrown tests before it compares two distances.
double Distance(double dX0, double dY0, const KRT::ValueC& oX1, const KRT::ValueC& oY1)
{
    return oX1.IsValid() && oY1.IsValid() ? std::hypot(oX1.GetDbl() - dX0, oY1.GetDbl() - dY0) : GMP::UNDEFINED_DOUBLE;
}

// A label that cannot be loaded is reported, but the key is still set, with its receiver and its
// enabled state.
void DefineKey(GUI::FunctionKeyI& oKeys, unsigned short unIndex, unsigned long ulToken, GUI::FunctionKeyEventI* poReceiver,
               bool bEnabled = true)
{
    GUI::FKeyDef vFKey;
    if (!vFKey.strLable.LoadTxt(AT_Corvane, ulToken))
    {
        UTL_ASSERT_TEXT("vFKey.strLable.LoadTxt(ODM::DbApplicationC::AT_Corvane, unToken)");
    }
    vFKey.bEnabled = bEnabled;
    vFKey.poReceiver = poReceiver;
    oKeys.SetFunctionKey(unIndex, vFKey);
}
} // namespace

// The flags are created in the initialiser list, so IsDefineMode can be called from the
// constructor body on. The braces give the mode alone and the shown flag keeps its default of
// false. The section collection set here is set again at each activation, because the wizard model
// may have another one by then.
SelectElementMapControllerC::SelectElementMapControllerC(SelectElementModelC* poModel, bool bDefineMode)
    : RoadBaseMapControllerC(MAP_DLG_ID, JobSelectionInfoC::Instance()->GetAlignJobDatabase(), 0),
      m_poFlags(new SelectElementMapFlagsC{bDefineMode})
{
    if (!SetModel(poModel))
    {
        UTL_ASSERT_TEXT("ModelHandlerC::SetModel( poModel )");
    }
    SetShowAllNodes(false);
    if (OWM* poObjWizModel = ObjWizModel())
    {
        SetCrossSectionCollection(poObjWizModel->GetCrossSectionCollection());
    }
    else
    {
        UTL_ASSERT_TEXT("poObjWizModel");
    }
}

SelectElementMapControllerC::~SelectElementMapControllerC()
{
    delete m_poFlags;
    m_poFlags = nullptr;
}

// Reports a missing model itself, so the callers just return on null.
SelectElementModelC* SelectElementMapControllerC::GetSelectModel() const
{
    auto* poModel = dynamic_cast<SelectElementModelC*>(GetModel());
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
    }
    return poModel;
}

bool SelectElementMapControllerC::IsDefineMode() const
{
    return m_poFlags->bDefineMode;
}

// The role a picked line is stored under. Apart from the second line every selection type, the
// slope and crown types included, gives the mid line here; those types have roles of their own,
// which are set in TakeSelectedElement and OnCrownChosen.
int SelectElementMapControllerC::CurrentRole()
{
    const SelectElementModelC* poModel = GetSelectModel();
    return poModel != nullptr && poModel->GetActiveSelectionType() == SELTYPE_2ndLine ? OWM::LINE_2nd : OWM::LINE_Mid;
}

// Without a model the identity comes back as constructed, with no line in it.
ElementIdentityC SelectElementMapControllerC::GetSelectedLineId()
{
    ElementIdentityC oIdentity;
    if (const SelectElementModelC* poModel = GetSelectModel())
    {
        poModel->GetSelectedLineId(oIdentity, CurrentRole());
    }
    return oIdentity;
}

// The base class sets up first, and the dialog is asked for after that. Without a dialog the
// function keys are still defined, but title, selectable layers and hook are left out.
void SelectElementMapControllerC::Setup()
{
    RoadBaseMapControllerC::Setup();
    SetupFunctionKeys();
    ABL::MapDialogC* poMapDialog = GetMapDialog();
    if (poMapDialog == nullptr)
    {
        return;
    }
    poMapDialog->SetTitle(GetPanelTitle(MAP_DLG_ID));
    for (const long lLayer : {LID_DbLine, LID_DataJobLines, LID_CAD})
    {
        poMapDialog->EnableLayerSelection(lLayer, true);
    }
    // The hook captures this controller by pointer, so it must not be run after the controller is
    // gone.
    poMapDialog->SetShownHook([this]() { OnMapDialogShown(MAP_DLG_ID); });
}

// Shift+F5 is there in both modes. The step keys need an alignment job and are left out in define
// mode, where lines are picked on the map. UpdateFunctionKeys repeats the same two tests, so a
// change to one belongs in the other too.
void SelectElementMapControllerC::SetupFunctionKeys()
{
    DefineKey(*this, GUI::FKEY_SHIFT_F5, K_DEFAULT_SELECTION_TOK, this);
    if (JobSelectionInfoC::Instance()->GetAlignJobDatabase() != nullptr && !IsDefineMode())
    {
        DefineKey(*this, GUI::FKEY_F2, K_CV_GO_LEFT_TOK, this);
        DefineKey(*this, GUI::FKEY_F3, K_CV_GO_RIGHT_TOK, this);
    }
    if (ABL::MapDialogC* poMapDialog = GetMapDialog())
    {
        poMapDialog->ClearFunctionKey(GUI::FKEY_SHIFT_F4);
    }
}

// Enables each step key according to whether StepSelection can go further that way. It is called
// after changes of selection, view or chainage, since each of them can move the selected node to
// or from an end of the section.
void SelectElementMapControllerC::UpdateFunctionKeys()
{
    const SelectElementModelC* poModel = GetSelectModel();
    if (poModel == nullptr || JobSelectionInfoC::Instance()->GetAlignJobDatabase() == nullptr || IsDefineMode())
    {
        return;
    }
    const long lMethod = MethodId();
    GMP::RefCountPtrC<CrossSectionC> spCrossSection;
    GetCrossSection(spCrossSection);
    // Whether a key can step further: empty where the key keeps what it had.
    std::optional<std::pair<bool, bool>> oEnabled;
    switch (GetPlotViewType())
    {
    case PV_Plan:
        if (!poModel->GetDefinedChainage().IsValid())
        {
            // Without a chainage the keys go round the layer's lines.
            oEnabled = std::make_pair(true, true);
        }
        else if (!spCrossSection)
        {
            UTL_ASSERT_TEXT("false");
        }
        else if (IsOneOf(lMethod, {1, 4, 501, 504}))
        {
            // At a chainage these methods step from node to node and stop at the ends: on the
            // first node F2 is off and F3 stays on. The false passed here must match the false
            // StepSelection passes to SelectPrevNode and SelectNextNode in plan, or the keys would
            // be judged by other nodes than the step uses.
            oEnabled = std::make_pair(!spCrossSection->IsFirstSelected(false), !spCrossSection->IsLastSelected(false));
        }
        else if (IsOneOf(lMethod, {8, 509}))
        {
            // These methods go round the layer's lines even at a chainage, and a round has no end
            // to stop at.
            oEnabled = std::make_pair(true, true);
        }
        break;
    case PV_CrossSection:
        if (spCrossSection && ((lMethod >= 1 && lMethod <= 5) || (lMethod >= 501 && lMethod <= 505)))
        {
            // In a section the step uses true for the same argument, as StepInCrossSection does.
            // Other methods leave both keys as they were.
            oEnabled = std::make_pair(!spCrossSection->IsFirstSelected(true), !spCrossSection->IsLastSelected(true));
        }
        break;
    default: UTL_ASSERT_TEXT("false"); break;
    }
    if (oEnabled)
    {
        DefineKey(*this, GUI::FKEY_F2, K_CV_GO_LEFT_TOK, this, oEnabled->first);
        DefineKey(*this, GUI::FKEY_F3, K_CV_GO_RIGHT_TOK, this, oEnabled->second);
    }
    // Called also when neither key was defined anew above.
    GUI::AppC::UpdateFunctionKeys();
}

void SelectElementMapControllerC::OnControllerActivated()
{
    OWM* poObjWizModel = ObjWizModel();
    if (poObjWizModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // Set before the base class is activated, so that its activation already works with the wizard
    // model's current sections.
    SetCrossSectionCollection(poObjWizModel->GetCrossSectionCollection());
    RoadBaseMapControllerC::OnControllerActivated();
    if (ABL::MapDialogC* poMapDialog = GetMapDialog())
    {
        poMapDialog->EnableLayerSelection(LID_DbLine, true);
        poMapDialog->EnableLayerSelection(LID_DataJobLines, true);
        // A tab shows its page before its controller is activated: the first time, before
        // this controller was set up to hear of it, and each time before the activation put
        // the section's window back. The page shown is drawn now, on what the define page
        // chose.
        if (poMapDialog->IsActive())
        {
            OnMapDialogShown(MAP_DLG_ID);
        }
    }
}

// The flag goes up first, because ShowNextLineHint stays silent until the page has been shown.
// Controls are filled before the plot is refreshed and centred. The dialog number passed in is not
// used.
void SelectElementMapControllerC::OnMapDialogShown(long)
{
    m_poFlags->m_bPageShown = true;
    UpdateMapCtrls();
    Refresh(true);
    if (!IsDefineMode())
    {
        return;
    }
    SelectElementModelC* poModel = GetSelectModel();
    if (poModel != nullptr && GetPlotViewType() == PV_CrossSection)
    {
        // The second line is picked in plan alone, as InitPlotViewTypes has it, so a page that
        // comes up in the section view starts with the mid line again.
        poModel->SetActiveSelectionType(SELTYPE_Stringline);
    }
    ShowNextLineHint();
}

void SelectElementMapControllerC::GetCentrelineIdentity(ElementIdentityC& oIdentity)
{
    oIdentity = GetSelectedLineId();
}

// Without a model the caller gets a newly constructed chainage and not the value it passed in.
void SelectElementMapControllerC::GetChainage(KRT::ChainageC& oChainage)
{
    const SelectElementModelC* poModel = GetSelectModel();
    oChainage = poModel == nullptr ? KRT::ChainageC() : poModel->GetDefinedChainage();
}

// The pointer is released first, so a caller without a wizard model gets an empty one and not the
// layer it held before.
void SelectElementMapControllerC::GetSelectedLayer(GMP::RefCountPtrC<KRT::LayerC>& spLayer)
{
    spLayer.Release();
    if (const OWM* poObjWizModel = ObjWizModel())
    {
        poObjWizModel->GetSelectedLayer(spLayer);
    }
}

// Index 0 is also the answer without a wizard model; GetLayerCount gives 0 in that case.
int SelectElementMapControllerC::GetSelectedLayerIndex()
{
    const OWM* poObjWizModel = ObjWizModel();
    return poObjWizModel == nullptr ? 0 : poObjWizModel->GetSelectedLayerIndex();
}

size_t SelectElementMapControllerC::GetLayerCount()
{
    const OWM* poObjWizModel = ObjWizModel();
    return poObjWizModel == nullptr ? 0 : poObjWizModel->GetLayerCount();
}

// Works out the views the selection type allows and moves to another view when the present one is
// not among them. For a stringline with method 1, plan alone is allowed until a chainage is
// defined, and plan and section after that. It has to run again whenever the chainage comes or
// goes, as OnChainageEntered does. A missing model counts as SELTYPE_None, so the stringline case
// can use poModel without a test.
void SelectElementMapControllerC::InitPlotViewTypes()
{
    const SelectElementModelC* poModel = GetSelectModel();
    const int nType = poModel == nullptr ? SELTYPE_None : poModel->GetActiveSelectionType();
    unsigned short unMask = 0;
    switch (nType)
    {
    case SELTYPE_Stringline:
        if (IsOneOf(MethodId(), {1, 4, 501, 504}))
        {
            unMask = poModel->GetDefinedChainage().IsValid() ? PV_Plan | PV_CrossSection : PV_Plan;
        }
        else
        {
            unMask = IsOneOf(MethodId(), {7, 8, 508, 509}) ? static_cast<unsigned short>(PV_Plan) : GetAllowedPlotViewTypes();
        }
        break;
    case SELTYPE_Slope:
    case SELTYPE_XSlope:
    case SELTYPE_Crown: unMask = PV_CrossSection; break;
    case SELTYPE_2ndLine: unMask = PV_Plan; break;
    default: break;
    }
    SetAllowedPlotViewTypes(unMask);
    // The view types are bits of a mask. With a crown to pick the mask holds the section view
    // alone; if plan is shown, the two have no bit in common and the next view is taken. The
    // allowed views are set before that, so that the next view is looked for among the new ones.
    if ((GetPlotViewType() & unMask) == 0)
    {
        SetPlotViewType(GetNextPlotViewType());
    }
    ActivatePlotView();
}

void SelectElementMapControllerC::ActivatePlotView()
{
    RoadBaseMapControllerC::ActivatePlotView();
    UpdateFunctionKeys();
    // In define mode a newly activated view starts over with the mid line, and the hint is shown
    // again to match. A second line that was next to be picked is then no longer next.
    if (IsDefineMode())
    {
        if (SelectElementModelC* poModel = GetSelectModel())
        {
            poModel->SetActiveSelectionType(SELTYPE_Stringline);
        }
        ShowNextLineHint();
    }
}

// The selection type decides the controls: slopes get the chainage and both line names, a crown
// gets the chainage and the list, and a stringline gets the chainage just for methods 1, 4, 501
// and 504. The other methods and types get none, so code that reads a control must expect null.
void SelectElementMapControllerC::AddMapCtrls()
{
    const SelectElementModelC* poModel = GetSelectModel();
    ABL::MapDialogC* poMapDialog = GetMapDialog();
    if (poModel == nullptr || poMapDialog == nullptr)
    {
        return;
    }
    std::vector<long> vCtrls;
    switch (poModel->GetActiveSelectionType())
    {
    case SELTYPE_Stringline:
        if (IsOneOf(MethodId(), {1, 4, 501, 504}))
        {
            vCtrls = {CTRL_Chainage};
        }
        break;
    case SELTYPE_Slope:
    case SELTYPE_XSlope: vCtrls = {CTRL_Chainage, CTRL_LeftLine, CTRL_RightLine}; break;
    case SELTYPE_Crown: vCtrls = {CTRL_Chainage, CTRL_CrownList}; break;
    default: break;
    }
    for (const long lCtrlId : vCtrls)
    {
        // The two line names are for display. They cannot take the focus and are not observed, so
        // no change event comes from them; the chainage and the crown list are attached below.
        const bool bText = lCtrlId == CTRL_LeftLine || lCtrlId == CTRL_RightLine;
        const short nKind = lCtrlId == CTRL_Chainage   ? GUI::ComboLineCtrlC::IC_Chainage
                            : lCtrlId == CTRL_CrownList ? GUI::ComboLineCtrlC::IC_ComboBox
                                                        : GUI::ComboLineCtrlC::IC_String;
        auto* poCtrl = new GUI::ComboLineCtrlC(nKind, lCtrlId);
        const unsigned long ulPrompt =
            lCtrlId == CTRL_Chainage
                ? (ConfigContainerC::Instance()->IsCheckSetoutActive() ? P_CHAINAGE_CHECK_TOK : P_CHAINAGE_STAKE_TOK)
            : lCtrlId == CTRL_LeftLine  ? P_LEFT_LINE_TOK
            : lCtrlId == CTRL_RightLine ? P_RIGHT_LINE_TOK
                                        : P_CROWN_LINE_TOK;
        poCtrl->SetLabel(AT_Corvane, ulPrompt);
        if (bText && !poCtrl->SetCtrlState(GUI::ComboLineCtrlC::CS_FocusUnable))
        {
            UTL_ASSERT_TEXT("poCtrl->SetCtrlState(GUI::ComboLineCtrlC::CS_FocusUnable)");
        }
        if (lCtrlId == CTRL_Chainage)
        {
            // A cleared chainage takes the cross section away again.
            poCtrl->GetInputCtrl()->SetEmptyAllowed(true);
            const OWM* poObjWizModel = ObjWizModel();
            double dChainageMin = 0.0;
            double dChainageMax = 0.0;
            if (poObjWizModel == nullptr ||
                !poObjWizModel->GetChainageMinMax(dChainageMin, dChainageMax, poObjWizModel->GetSelectedLayerIndex()))
            {
                UTL_ASSERT_TEXT("poObjWizModel->GetChainageMinMax(dChainageMin, dChainageMax, "
                                "poObjWizModel->GetSelectedLayerIndex())");
            }
            else if (!poCtrl->GetChainageInputCtrl()->SetRangeStd(dChainageMin, dChainageMax))
            {
                UTL_ASSERT_TEXT("poCtrl->GetChainageInputCtrl()->SetRangeStd(dChainageMin, dChainageMax)");
            }
        }
        if (!bText)
        {
            AttachCtrl(poCtrl->GetSubject());
        }
        // The control is handed to the dialog last, when label, range and observer are in place.
        poMapDialog->AddCtrl(poCtrl);
    }
}

// Brings the controls in line with the model after a choice. Controls the selection type does not
// have are skipped, so it can be called for any type and in either view.
void SelectElementMapControllerC::UpdateMapCtrls()
{
    const SelectElementModelC* poModel = GetSelectModel();
    if (poModel == nullptr)
    {
        return;
    }
    if (GUI::ComboLineCtrlC* poCrown = GetMapComboLineCtrl(CTRL_CrownList))
    {
        UpdateCrownList(*poCrown);
    }
    ShowLineName(CTRL_LeftLine);
    ShowLineName(CTRL_RightLine);
    GUI::ComboLineCtrlC* poChainage = GetMapComboLineCtrl(CTRL_Chainage);
    const OWM* poObjWizModel = ObjWizModel();
    if (poChainage == nullptr || poObjWizModel == nullptr)
    {
        return;
    }
    double dChainStart = 0.0;
    if (!poObjWizModel->GetChainageBegin(dChainStart, poObjWizModel->GetSelectedLayerIndex()))
    {
        UTL_ASSERT_TEXT("poObjWizModel->GetChainageBegin(dChainStart, poObjWizModel->GetSelectedLayerIndex())");
    }
    GUI::ComboLineNumberInputC* poInput = poChainage->GetChainageInputCtrl();
    double dChainageMin = 0.0;
    double dChainageMax = 0.0;
    // Limits and value go through UnscaleChainage with the same begin of the layer, so the range
    // and the number shown are in the same terms. OnChainageEntered turns the entry back with
    // ScaleChainage and that same begin; a change to one side needs the other.
    if (poObjWizModel->GetChainageMinMax(dChainageMin, dChainageMax, poObjWizModel->GetSelectedLayerIndex()) &&
        !poInput->SetRangeStd(UnscaleChainage(KRT::ValueC(dChainageMin), KRT::ValueC(dChainStart)).GetDbl(),
                              UnscaleChainage(KRT::ValueC(dChainageMax), KRT::ValueC(dChainStart)).GetDbl()))
    {
        UTL_ASSERT_TEXT("poCtrl->GetDistanceInputCtrl()->SetRangeStd(dChainageMin, dChainageMax)");
    }
    const KRT::ChainageC oDefined = poModel->GetDefinedChainage();
    if (!oDefined.IsValid())
    {
        // A chainage that is not defined shows as an empty field, not as 0, which could be a real
        // chainage.
        poInput->SetEmpty();
        return;
    }
    poInput->SetValue(UnscaleChainage(oDefined.GetValue(), KRT::ValueC(dChainStart)).GetDbl());
}

void SelectElementMapControllerC::UpdateCrownList(GUI::ComboLineCtrlC& oCtrl)
{
    SelectElementModelC* poModel = GetSelectModel();
    GMP::RefCountPtrC<KRT::LayerC> spLayer;
    const RoadLayerC* poLayer = SelectedRoadLayer(spLayer);
    GUI::ComboBoxDynCtrlC* poList = oCtrl.GetComboBoxInputCtrl();
    if (poModel == nullptr || poList == nullptr)
    {
        return;
    }
    const int nType = poModel->GetActiveSelectionType();
    ListItemCollectionPtrT spItemCollect;
    poModel->FindSelectionEntry(spItemCollect, nType);
    if (!spItemCollect)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // The list is emptied and the model's items are made anew before the count is taken, so that
    // the loop runs over the new items and no row of an earlier filling is left.
    poList->RemoveAll();
    poModel->CreateListItems(nType);
    poModel->SetDefaultSelection(nType);
    const unsigned unCount = spItemCollect->GetItemCount();
    // A crown needs a line on each side of its middle line, so the outer items are left out. With
    // items A to E, a collection that is both of crown and of edge type offers B, C and D. The
    // test for a count above 0 keeps the unsigned subtraction from wrapping on an empty list.
    const unsigned unEnd = unCount - (spItemCollect->IsEdgeType() && unCount > 0 ? 1 : 0);
    for (unsigned i = spItemCollect->IsCrownType() ? 1 : 0; i < unEnd && poLayer != nullptr; ++i)
    {
        ListItemPtrT spItem;
        const GMP::RefCountPtrC<KRT::StringlineC> spStringline =
            spItemCollect->GetListItem(i, spItem) ? poLayer->GetStringline(spItem->GetIdentity()) : nullptr;
        // A line the layer does not hold gets no row, so row numbers and item indexes can differ.
        // Each row therefore carries the item's id, which OnCrownChosen turns back into an index.
        if (spStringline && poList->AddItem(spStringline->GetName(), spItem->GetItemId()) == GUI::ComboBoxDynCtrlC::NO_ENTRY)
        {
            UTL_ASSERT_TEXT("poCtrl->GetComboBoxInputCtrl()->AddItem(spStringline->GetStringlineName(), "
                            "spItem->GetItemId()) == spItem->GetItemId()");
        }
    }
    int nIndex = -1;
    ListItemPtrT spSelItem;
    if (spItemCollect->GetIndexForUniqueIdentity(GetSelectedLineId(), nIndex) &&
        spItemCollect->GetListItem(static_cast<unsigned>(nIndex), spSelItem) &&
        !poList->SetSelectedId(spSelItem->GetItemId()))
    {
        UTL_ASSERT_TEXT("poCtrl->GetComboBoxInputCtrl()->SetSelectedId(spSelItem->GetItemId())");
    }
}

// Shows the line that has the left or right role of the active type. Without a line an empty text
// is set, so that no earlier name stays. The control is tested first: the report for a type
// without such roles comes up just when the field exists.
void SelectElementMapControllerC::ShowLineName(long lCtrlId)
{
    GUI::ComboLineCtrlC* poCtrl = GetMapComboLineCtrl(lCtrlId);
    const SelectElementModelC* poModel = GetSelectModel();
    if (poCtrl == nullptr || poModel == nullptr)
    {
        return;
    }
    const bool bLeft = lCtrlId == CTRL_LeftLine;
    int nRole = -1;
    switch (poModel->GetActiveSelectionType())
    {
    case SELTYPE_Slope: nRole = bLeft ? OWM::LINE_LftSlope : OWM::LINE_RgtSlope; break;
    case SELTYPE_XSlope: nRole = bLeft ? OWM::LINE_LftXSlope : OWM::LINE_RgtXSlope; break;
    case SELTYPE_Crown: nRole = bLeft ? OWM::LINE_LftCrown : OWM::LINE_RgtCrown; break;
    default: UTL_ASSERT_TEXT("false"); break;
    }
    ElementIdentityC oLine;
    if (nRole >= 0)
    {
        poModel->GetSelectedLineId(oLine, nRole);
    }
    GMP::RefCountPtrC<KRT::LayerC> spLayer;
    const RoadLayerC* poLayer = SelectedRoadLayer(spLayer);
    const GMP::RefCountPtrC<KRT::StringlineC> spStringline = poLayer == nullptr ? nullptr : poLayer->GetStringline(oLine);
    if (!poCtrl->GetStringInputCtrl()->SetString(spStringline ? spStringline->GetName() : StringC()))
    {
        UTL_ASSERT_TEXT("poCtrl->GetStringInputCtrl()->SetString(spStringline->GetStringlineName())");
    }
}

// Brings the whole page in line with the model, the step the events end in when more than the
// selected line may have changed. With bCentre false the window stays where the user left it. The
// function keys come last, because they depend on the node that was selected just before.
void SelectElementMapControllerC::Refresh(bool bCentre)
{
    SelectElementModelC* poModel = GetSelectModel();
    if (poModel == nullptr)
    {
        return;
    }
    switch (GetPlotViewType())
    {
    case PV_Plan:
        // Selecting the current line again loads and removes nothing, since it equals the previous
        // one. It selects the line's node in the section and draws the plot; the last argument
        // keeps a mere refresh from showing a message.
        SelectStringline(GetSelectedLineId(), true, false);
        UpdateDefinedNormalLine(poModel->GetDefinedChainage());
        if (bCentre && !CentreMap(true))
        {
            UTL_ASSERT_TEXT("CentreView(true)");
        }
        break;
    case PV_CrossSection:
    {
        GMP::RefCountPtrC<CrossSectionC> spCrossSection;
        GetCrossSection(spCrossSection);
        if (spCrossSection)
        {
            // The model's lines are selected in the section before the plot is made, so that the
            // plot can show them. Without a section at the chainage the step is skipped, and the
            // plot is still updated.
            SelectLinesInSection(*spCrossSection);
        }
        UpdateMapCtrls();
        if (UpdatePlot())
        {
            if (ABL::MapDialogC* poMapDialog = GetMapDialog())
            {
                // The section stands at its heights and offsets: the window is laid round it.
                if (bCentre && spCrossSection)
                {
                    poMapDialog->ZoomToFullExtent();
                }
                poMapDialog->Redraw(REDRAW_ALL);
            }
        }
        break;
    }
    default: UTL_ASSERT_TEXT("false"); break;
    }
    UpdateFunctionKeys();
}

// Carries the model's choice into the section, the opposite way to TakeSelectedElement. The caller
// must have tested the model, which is used here without a check.
void SelectElementMapControllerC::SelectLinesInSection(CrossSectionC& oSection)
{
    const SelectElementModelC* poModel = GetSelectModel();
    const int nType = poModel->GetActiveSelectionType();
    ListItemCollectionPtrT spItemCollect;
    poModel->FindSelectionEntry(spItemCollect, nType);
    if (!spItemCollect)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    const auto Line = [poModel](int nRole) {
        ElementIdentityC oLine;
        poModel->GetSelectedLineId(oLine, nRole);
        return oLine;
    };
    // True when the line has an item in the list of the active type. A line that is not in the
    // list gives false and is not reported here.
    const auto Item = [&spItemCollect](const ElementIdentityC& oLine, ListItemPtrT& spItem) {
        int nIndex = -1;
        return spItemCollect->GetIndexForUniqueIdentity(oLine, nIndex) &&
               spItemCollect->GetListItem(static_cast<unsigned>(nIndex), spItem);
    };
    ListItemPtrT spItem;
    ListItemPtrT spOther;
    switch (nType)
    {
    case SELTYPE_Stringline:
        // The mid line must be both in the list and in the section, and either failure is
        // reported. For slopes and crowns below, a line that is missing from the list is passed
        // over silently, and the report is for a section that refuses the selection.
        if (!Item(Line(OWM::LINE_Mid), spItem) || !oSection.SelectNode(spItem->GetIdentity()))
        {
            UTL_ASSERT_TEXT("spItemCollect->GetIndexForUniqueIdentity(poModel->GetSelectedLineId(ObjectWizardModelC::LINE_Mid), "
                            "iIndex) && spItemCollect->GetListItem(iIndex, spItem) && "
                            "spCrossSection->SelectNode(spItem->GetIdentity())");
        }
        break;
    case SELTYPE_Slope:
    case SELTYPE_XSlope:
    {
        const auto [nLeft, nRight] = EdgeRoles(nType);
        if (Item(Line(nLeft), spItem) && Item(Line(nRight), spOther) &&
            !oSection.SelectEdge(spItem->GetUniqueId(), spOther->GetUniqueId()))
        {
            UTL_ASSERT_TEXT("spCrossSection->SelectEdge(spItemLft->GetUniqueId(), spItemRgt->GetUniqueId())");
        }
        break;
    }
    case SELTYPE_Crown:
        // The middle line alone is looked up in the list; the left and right lines go to the
        // section by their ids without that test.
        if (Item(Line(OWM::LINE_MidCrown), spItem) &&
            !oSection.SelectCrown(Line(OWM::LINE_LftCrown).GetUniqueId(), Line(OWM::LINE_MidCrown).GetUniqueId(),
                                  Line(OWM::LINE_RgtCrown).GetUniqueId()))
        {
            UTL_ASSERT_TEXT("spCrossSection->SelectCrown(oLftId.GetUniqueId(), oMidId.GetUniqueId(), oRgtId.GetUniqueId())");
        }
        break;
    default: UTL_ASSERT_TEXT("false"); break;
    }
}

// In plan the normal line at the defined chainage is set before the base class makes the plot, so
// the plot is drawn with the current chainage.
bool SelectElementMapControllerC::UpdatePlot()
{
    if (GetPlotViewType() == PV_Plan)
    {
        KRT::ChainageC oChainage;
        GetChainage(oChainage);
        UpdateDefinedNormalLine(oChainage);
    }
    return RoadBaseMapControllerC::UpdatePlot();
}

// Makes a line the task's mid or second line, in plan view. The order is: load the new data-job
// line, remove the previous one, update the model, set the line, then select its node in the
// section. False means either that no line was set or that the user was warned; in the warned case
// the line is set all the same.
bool SelectElementMapControllerC::SelectStringline(const ElementIdentityC& oSelIdentity, bool bUpdatePlot, bool bWarn)
{
    SelectElementModelC* poModel = GetSelectModel();
    GMP::RefCountPtrC<KRT::LayerC> spLayer;
    RoadLayerC* pRoadLayer = SelectedRoadLayer(spLayer);
    if (ObjWizModel() == nullptr || poModel == nullptr || pRoadLayer == nullptr || GetPlotViewType() != PV_Plan)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    const int nRole = CurrentRole();
    ElementIdentityC oPrevId;
    ElementIdentityC oOtherId;
    poModel->GetSelectedLineId(oPrevId, nRole);
    // The line of the other role is read as well, because mid line and second line can be the same
    // data-job line.
    poModel->GetSelectedLineId(oOtherId, nRole == OWM::LINE_Mid ? OWM::LINE_2nd : OWM::LINE_Mid);
    const bool bNewDataLine = oSelIdentity.IsValidForSource(ElementIdentityC::SD_DataJob);
    // The new data-job line is in the layer before the previous one goes: when it cannot
    // be loaded, the layer and the task keep the line they had.
    if (bNewDataLine && !(oSelIdentity == oPrevId) && !pRoadLayer->GetStringline(oSelIdentity) &&
        !pRoadLayer->LoadStringlineFromDataJob(oSelIdentity.GetUniqueId()))
    {
        if (bUpdatePlot)
        {
            UpdatePlot();
        }
        return false;
    }
    bool bChanged = bNewDataLine;
    // The previous data-job line leaves the layer unless it is still needed. If 12 is both mid and
    // second line and 15 is picked as mid line, 12 stays for the second line; if the second line
    // is another one, 12 is removed. Picking 12 again also keeps it.
    if (oPrevId.IsValidForSource(ElementIdentityC::SD_DataJob) && !(oPrevId == oOtherId) && !(oPrevId == oSelIdentity))
    {
        if (!pRoadLayer->RemoveStringlineAdditional(oPrevId))
        {
            UTL_ASSERT_TEXT("pRoadLayer->RemoveStringlineAdditional(oPrevId)");
        }
        bChanged = true;
    }
    if (bChanged)
    {
        // The layer's lines have changed by now. The model is updated before the lookup further
        // down, which searches its list for the new line.
        poModel->UpdateSelection(true, false);
    }
    const GMP::RefCountPtrC<KRT::StringlineC> spStringline = pRoadLayer->GetStringline(oSelIdentity);
    // A line that is not in the layer, or is not a road stringline, is not made the task's line.
    // The plot is still updated, as the layer may have changed above.
    if (dynamic_cast<const RoadStringlineC*>(spStringline.Get()) == nullptr)
    {
        if (bUpdatePlot)
        {
            UpdatePlot();
        }
        return false;
    }
    if (GetMapDialog() == nullptr)
    {
        return false;
    }
    poModel->SetSelectedLine(oSelIdentity, nRole);
    bool bMissing = false;
    GMP::RefCountPtrC<CrossSectionC> spCrossSection;
    GetCrossSection(spCrossSection);
    if (poModel->GetDefinedChainage().IsValid() && spCrossSection)
    {
        ListItemCollectionPtrT spItemCollect;
        poModel->FindSelectionEntry(spItemCollect, poModel->GetActiveSelectionType());
        if (!spItemCollect)
        {
            UTL_ASSERT_TEXT("false");
            return false;
        }
        int nIndex = -1;
        ListItemPtrT spItem;
        // SelectNode in this chain does more than test: it moves the section's selection to the
        // picked line, which later steps with F2 and F3 start from. The chain stops at the first
        // failure, so the order counts: item first, then node, then the item's offset.
        bMissing = !spItemCollect->GetIndexForUniqueIdentity(oSelIdentity, nIndex) ||
                   !spItemCollect->GetListItem(static_cast<unsigned>(nIndex), spItem) ||
                   !spCrossSection->SelectNode(spItem->GetIdentity()) || !spItem->GetOffset().IsValid();
    }
    // The message is for a line without a place in the section at the defined chainage. The second
    // line and methods 7, 8, 508 and 509 go without it, and so does any call with bWarn false.
    const bool bWarned = bWarn && bMissing && poModel->GetActiveSelectionType() != SELTYPE_2ndLine &&
                         !IsOneOf(MethodId(), {7, 8, 508, 509});
    if (bWarned)
    {
        ShowMessageWithArgs(0, TOK_LINE_UNDEFINED, spStringline->GetName(), StringC(), BUTTONS_OK, 1);
    }
    if (bUpdatePlot)
    {
        UpdatePlot();
    }
    UpdateMapCtrls();
    // Done after the node has been selected, so that the step keys see the new position in the
    // section.
    UpdateFunctionKeys();
    // The caller that warns, OnPlanPicked, reads false as a pick not to go on from, and the next
    // pick stays with the same role.
    return !bWarned;
}

bool SelectElementMapControllerC::SelectStringline(DirectionE eDirection, int nFilter)
{
    GMP::RefCountPtrC<KRT::LayerC> spLayer;
    const RoadLayerC* poLayer = SelectedRoadLayer(spLayer);
    if (ObjWizModel() == nullptr || GetSelectModel() == nullptr || poLayer == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    const size_t nCount = poLayer->GetStringlineCount();
    // The current line is found in the layer by its id alone; the source of the identity is not
    // compared.
    const std::uint32_t ulCurrent = GetSelectedLineId().GetUniqueId();
    size_t nIndex = nCount;
    for (size_t n = 0; n < nCount; ++n)
    {
        const GMP::RefCountPtrC<KRT::StringlineC> spLine = poLayer->GetStringline(n);
        if (spLine && spLine->GetUniqueId() == ulCurrent)
        {
            nIndex = n;
            break;
        }
    }
    // No current line, or one the layer does not hold, ends here. So does an empty layer, where
    // both are 0, and the remainder below is therefore not taken with a count of 0.
    if (nIndex == nCount)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    // Goes round the layer from the current line to the next one that passes the filter. With 5
    // lines, previous from 0 gives (0 + 5 - 1) % 5 = 4 and next from 4 gives 0; adding the count
    // keeps the unsigned index from wrapping. The round comes back to the start, so if no other
    // line passes, the current one is selected again, provided it passes itself.
    for (size_t nStep = 0; nStep <= nCount; ++nStep)
    {
        nIndex = eDirection == SELECT_Previous ? (nIndex + nCount - 1) % nCount : (nIndex + 1) % nCount;
        const GMP::RefCountPtrC<KRT::StringlineC> spLine = poLayer->GetStringline(nIndex);
        if (spLine && (nFilter != KRT::SP_InLayerSurface || spLine->IsInLayerSurface()))
        {
            const ElementIdentityC oSelIdentity(spLine->GetUniqueId(), ElementIdentityC::SD_RoadJob);
            if (!SelectStringline(oSelIdentity, true, false))
            {
                UTL_ASSERT_TEXT("SelectStringline(oSelIdentity, true)");
            }
            // True says that a line passing the filter was found; a failure to select it is
            // reported just above but does not change the result.
            return true;
        }
    }
    return false;
}

void SelectElementMapControllerC::OnF2Pressed()
{
    StepSelection(SELECT_Previous);
}

void SelectElementMapControllerC::OnF3Pressed()
{
    StepSelection(SELECT_Next);
}

// One step to the left or right, for F2 and F3. The way it goes depends on the view, the chainage
// and the method: in a section from element to element, in plan with a chainage and methods 1, 4,
// 501 or 504 from node to node, and otherwise round the layer's lines.
void SelectElementMapControllerC::StepSelection(DirectionE eDirection)
{
    const SelectElementModelC* poModel = GetSelectModel();
    if (poModel == nullptr || GetMapDialog() == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    GMP::RefCountPtrC<CrossSectionC> spCrossSection;
    GetCrossSection(spCrossSection);
    const bool bLeft = eDirection == SELECT_Previous;
    if (GetPlotViewType() == PV_CrossSection)
    {
        if (!spCrossSection)
        {
            UTL_ASSERT_TEXT("false");
            return;
        }
        StepInCrossSection(*spCrossSection, eDirection);
        return;
    }
    if (GetPlotViewType() != PV_Plan)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    if (poModel->GetDefinedChainage().IsValid() && IsOneOf(MethodId(), {1, 4, 501, 504}))
    {
        if (!spCrossSection)
        {
            UTL_ASSERT_TEXT("false");
            return;
        }
        GMP::RefCountPtrC<KRT::SectionNodeC> spNode;
        // The section moves its own selection first, and the node it lands on gives the line to
        // select. At the end of the section there is no move, the node stays null and nothing
        // happens.
        const bool bMoved = bLeft ? spCrossSection->SelectPrevNode(false) : spCrossSection->SelectNextNode(false);
        const CrossSectionNodeC* pXSecNode =
            bMoved && spCrossSection->GetSelectedNode(spNode) ? AsSectionNode(spNode) : nullptr;
        if (pXSecNode != nullptr && !SelectStringline(pXSecNode->GetIdentity(), true, false))
        {
            UTL_ASSERT_TEXT("SelectStringline(pXSecNode->GetIdentity(),true)");
        }
        return;
    }
    // At a chainage the round of the layer's lines is open to the listed methods alone. Without a
    // chainage it is open to every method.
    if (poModel->GetDefinedChainage().IsValid() && !IsOneOf(MethodId(), {3, 5, 8, 503, 505, 509}))
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    if (!SelectStringline(eDirection, KRT::SP_InLayerSurface))
    {
        UTL_ASSERT_TEXT("SelectStringline(eDirection, KRT::SP_InLayerSurface)");
    }
}

// The caller has checked model and section. The range test relies on the types from stringline to
// crown being consecutive values; a type outside them has nothing to step to in a section.
bool SelectElementMapControllerC::StepInCrossSection(CrossSectionC& oSection, DirectionE eDirection)
{
    const SelectElementModelC* poModel = GetSelectModel();
    const int nType = poModel->GetActiveSelectionType();
    if (nType < SELTYPE_Stringline || nType > SELTYPE_Crown)
    {
        return false;
    }
    const bool bMoved = eDirection == SELECT_Previous ? oSection.SelectPrevNode(true) : oSection.SelectNextNode(true);
    if (bMoved)
    {
        TakeSelectedElement(oSection);
    }
    return bMoved;
}

// Copies what is selected in the section to the model, one role for a node, two for an edge, three
// for a crown. Steps and taps both select in the section first and then come here. If the
// selection cannot be read back in full, the model keeps its lines.
void SelectElementMapControllerC::TakeSelectedElement(CrossSectionC& oSection)
{
    SelectElementModelC* poModel = GetSelectModel();
    const int nType = poModel->GetActiveSelectionType();
    if (nType == SELTYPE_Stringline)
    {
        GMP::RefCountPtrC<KRT::SectionNodeC> spNode;
        const CrossSectionNodeC* poNode = oSection.GetSelectedNode(spNode) ? AsSectionNode(spNode) : nullptr;
        if (poNode != nullptr)
        {
            poModel->SetSelectedLine(poNode->GetIdentity(), OWM::LINE_Mid);
            AfterSectionChoice();
        }
        return;
    }
    if (nType == SELTYPE_Slope || nType == SELTYPE_XSlope)
    {
        GMP::RefCountPtrC<KRT::SectionEdgeC> spEdge;
        const CrossSectionNodeC* poLeft = nullptr;
        const CrossSectionNodeC* poRight = nullptr;
        if (oSection.GetSelectedEdge(spEdge) && EdgeNodes(spEdge.Get(), poLeft, poRight))
        {
            const auto [nLeft, nRight] = EdgeRoles(nType);
            poModel->SetSelectedLine(poLeft->GetIdentity(), nLeft);
            poModel->SetSelectedLine(poRight->GetIdentity(), nRight);
            AfterSectionChoice();
        }
        return;
    }
    EdgeCollectionT oEdges;
    GMP::RefCountPtrC<KRT::SectionEdgeC> spFirst;
    GMP::RefCountPtrC<KRT::SectionEdgeC> spSecond;
    const CrossSectionNodeC* poLeft = nullptr;
    const CrossSectionNodeC* poMiddle = nullptr;
    const CrossSectionNodeC* poMiddleToo = nullptr;
    const CrossSectionNodeC* poRight = nullptr;
    // A crown is two edges that meet at the middle line, given from left to right. The right node
    // of the first edge is the middle; the left node of the second edge is fetched just because
    // EdgeNodes gives both, and is not used. Every node is at hand before the first role is set,
    // so the three roles change together or not at all.
    if (oSection.GetSelectedCrownEdges(oEdges) && oEdges.GetItemCount() == 2 && oEdges.GetItem(0, spFirst) &&
        oEdges.GetItem(1, spSecond) && EdgeNodes(spFirst.Get(), poLeft, poMiddle) &&
        EdgeNodes(spSecond.Get(), poMiddleToo, poRight))
    {
        poModel->SetSelectedLine(poLeft->GetIdentity(), OWM::LINE_LftCrown);
        poModel->SetSelectedLine(poMiddle->GetIdentity(), OWM::LINE_MidCrown);
        poModel->SetSelectedLine(poRight->GetIdentity(), OWM::LINE_RgtCrown);
        AfterSectionChoice();
    }
}

// Unlike Refresh with centring, this leaves the window as it is, so the section does not move
// under the user between taps or steps. The selection in the section is already made and is not
// set again from the model.
void SelectElementMapControllerC::AfterSectionChoice()
{
    if (UpdatePlot())
    {
        if (ABL::MapDialogC* poMapDialog = GetMapDialog())
        {
            poMapDialog->Redraw(REDRAW_ALL);
        }
    }
    UpdateMapCtrls();
    UpdateFunctionKeys();
}

// In plan the pick arrives as a change of the map's selection and a tap is ignored. In the section
// view the tap itself is used, with the point looked up in the section. Events with a flag other
// than 0 are passed over.
void SelectElementMapControllerC::OnMapEvent(long lFlag, long lKind)
{
    if (lFlag != 0)
    {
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

void SelectElementMapControllerC::OnPlanPicked()
{
    ABL::MapDialogC* poMapDialog = GetMapDialog();
    if (poMapDialog == nullptr)
    {
        return;
    }
    ElementIdentityC oIdentity;
    // The road job's layer is asked first, so where both layers hold a selection the design line
    // is taken and the loop ends. The layer also gives the source, which the feature's object id
    // does not carry.
    for (const auto& [lLayerId, eSource] : {std::make_pair(LID_DbLine, ElementIdentityC::SD_RoadJob),
                                           std::make_pair(LID_DataJobLines, ElementIdentityC::SD_DataJob)})
    {
        GUI::LayerC* poLayer = poMapDialog->GetLayer(lLayerId);
        if (poLayer != nullptr && poLayer->GetSelection().GetItemCount() != 0)
        {
            oIdentity = ElementIdentityC(static_cast<std::uint32_t>(poLayer->GetSelection().GetItem(0)->GetObjectId()), eSource);
            // Emptied after the id has been read. The marks for the chosen lines are kept
            // elsewhere, in the road selection, so nothing shown as chosen is lost and the next
            // pick starts from an empty selection.
            poLayer->GetSelection().Clear();
            break;
        }
    }
    // In define mode a good pick hands over to the other role. After a failed or warned pick the
    // role stays, and the user can pick again for the same line.
    if (oIdentity.IsValid() && SelectStringline(oIdentity, true, true))
    {
        ToggleLineRole();
    }
}

// Finds the node or edge near the tapped point, selects it in the section and then lets
// TakeSelectedElement carry it to the model. A tap that finds nothing leaves the selection as it
// was.
void SelectElementMapControllerC::OnSectionTapped()
{
    ABL::MapDialogC* poMapDialog = GetMapDialog();
    SelectElementModelC* poModel = GetSelectModel();
    if (poMapDialog == nullptr || poModel == nullptr)
    {
        return;
    }
    const GMP::Point3DC oPoint = GetTappedPlotPoint(*poMapDialog);
    GMP::RefCountPtrC<CrossSectionC> spCrossSection;
    GetCrossSection(spCrossSection);
    if (!spCrossSection)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    CrossSectionC& oSection = *spCrossSection;
    const int nType = poModel->GetActiveSelectionType();
    if (nType == SELTYPE_Stringline)
    {
        GMP::RefCountPtrC<KRT::SectionNodeC> spNode;
        const CrossSectionNodeC* poNode =
            oSection.FindNodeAtPoint(oPoint, SEARCH_Picking, spNode) ? AsSectionNode(spNode) : nullptr;
        GMP::RefCountPtrC<KRT::SectionNodeC> spSelected;
        // The node is selected by its identity and read back before it is taken, because
        // TakeSelectedElement works from the section's selection and not from the node found here.
        if (poNode != nullptr && oSection.SelectNode(poNode->GetIdentity()) && oSection.GetSelectedNode(spSelected))
        {
            TakeSelectedElement(oSection);
        }
    }
    else if (nType == SELTYPE_Slope || nType == SELTYPE_XSlope)
    {
        GMP::RefCountPtrC<KRT::SectionEdgeC> spEdge;
        int nIndex = -1;
        const CrossSectionNodeC* poLeft = nullptr;
        const CrossSectionNodeC* poRight = nullptr;
        if (oSection.FindEdgeAtPoint(oPoint, SEARCH_Picking, spEdge, nIndex) && EdgeNodes(spEdge.Get(), poLeft, poRight) &&
            oSection.SelectEdge(poLeft->GetIdentity().GetUniqueId(), poRight->GetIdentity().GetUniqueId()))
        {
            TakeSelectedElement(oSection);
        }
    }
    else if (nType == SELTYPE_Crown)
    {
        TapCrown(oSection, GMP::Point3DC(oPoint.GetX(), oPoint.GetY()));
    }
}

void SelectElementMapControllerC::TapCrown(CrossSectionC& oSection, const GMP::Point3DC& oPoint)
{
    GMP::RefCountPtrC<KRT::SectionEdgeC> spEdge;
    int nIndex = -1;
    // The tap counts just while the crown list exists, which AddMapCtrls adds for the crown type.
    if (!oSection.FindEdgeAtPoint(oPoint, SEARCH_Picking, spEdge, nIndex) || GetMapComboLineCtrl(CTRL_CrownList) == nullptr)
    {
        return;
    }
    const int nLast = static_cast<int>(oSection.GetEdgeCount()) - 1;
    // The crown is the tapped edge and its neighbour on the side of the nearer end: the
    // middle line is the end of the tapped edge the tap lies nearer to.
    bool bMiddleAtLeft = false;
    // An outer edge has one neighbour, so the nearer end is not asked for. With edges 0 to 3, edge
    // 0 goes with edge 1 and edge 3 with edge 2. A tap on edge 1 that is 0.4 from its start and
    // 0.9 from its end has the middle at the left and takes edge 0; at equal distances the right
    // end is the middle.
    if (nIndex == 0)
    {
        bMiddleAtLeft = false;
    }
    else if (nIndex == nLast)
    {
        bMiddleAtLeft = true;
    }
    else
    {
        const double dToStart = Distance(oPoint.GetX(), oPoint.GetY(), spEdge->GetFromOffset(), spEdge->GetFromHeight());
        const double dToEnd = Distance(oPoint.GetX(), oPoint.GetY(), spEdge->GetToOffset(), spEdge->GetToHeight());
        if (GMP::IsUndefined(dToStart) || GMP::IsUndefined(dToEnd))
        {
            return;
        }
        bMiddleAtLeft = dToStart < dToEnd;
    }
    GMP::RefCountPtrC<KRT::SectionEdgeC> spNeighbour;
    // With a single edge the index asked for is 1, which does not exist, so no crown is selected.
    if (!oSection.GetEdge(static_cast<size_t>(nIndex + (bMiddleAtLeft ? -1 : 1)), spNeighbour))
    {
        return;
    }
    // The two edges are put in order from left to right, as SelectCrown takes the left, middle and
    // right line in that order.
    const KRT::SectionEdgeC* poLeftEdge = bMiddleAtLeft ? spNeighbour.Get() : spEdge.Get();
    const KRT::SectionEdgeC* poRightEdge = bMiddleAtLeft ? spEdge.Get() : spNeighbour.Get();
    const CrossSectionNodeC* poLeft = nullptr;
    const CrossSectionNodeC* poMiddle = nullptr;
    const CrossSectionNodeC* poMiddleToo = nullptr;
    const CrossSectionNodeC* poRight = nullptr;
    if (EdgeNodes(poLeftEdge, poLeft, poMiddle) && EdgeNodes(poRightEdge, poMiddleToo, poRight) &&
        oSection.SelectCrown(poLeft->GetIdentity().GetUniqueId(), poMiddle->GetIdentity().GetUniqueId(), poRight->GetIdentity().GetUniqueId()))
    {
        TakeSelectedElement(oSection);
    }
}

void SelectElementMapControllerC::OnCtrlChanged(long lEvent, long lCtrlId)
{
    if (lCtrlId == CTRL_Chainage && lEvent == EVT_ValueEntered)
    {
        OnChainageEntered();
    }
    else if (lCtrlId == CTRL_CrownList && lEvent == EVT_ChoiceChanged)
    {
        OnCrownChosen();
    }
}

// Takes over the middle line chosen in the list. In a section the list gives the middle line and
// its neighbours in the model's items give the other two.
void SelectElementMapControllerC::OnCrownChosen()
{
    SelectElementModelC* poModel = GetSelectModel();
    GUI::ComboLineCtrlC* poCtrl = GetMapComboLineCtrl(CTRL_CrownList);
    if (poModel == nullptr || ObjWizModel() == nullptr || poCtrl == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    const int nType = poModel->GetActiveSelectionType();
    ListItemCollectionPtrT spItemCollect;
    poModel->FindSelectionEntry(spItemCollect, nType);
    if (!spItemCollect)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    int nIndex = -1;
    // The row's id is turned back into the item's index. A list without a choice that matches an
    // item is passed over without a report.
    if (!spItemCollect->GetIndexForListId(poCtrl->GetComboBoxInputCtrl()->GetSelectedId(), nIndex))
    {
        return;
    }
    ListItemPtrT spItem;
    if (!spItemCollect->GetListItem(static_cast<unsigned>(nIndex), spItem))
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // In plan the choice goes the same way as a pick on the map, which also updates plot, controls
    // and keys, so no refresh is needed here.
    if (GetPlotViewType() == PV_Plan)
    {
        SelectStringline(spItem->GetIdentity(), true, false);
        return;
    }
    if (nType == SELTYPE_Stringline)
    {
        poModel->SetSelectedLine(spItem->GetIdentity(), OWM::LINE_Mid);
    }
    else if (nType == SELTYPE_Crown)
    {
        ListItemPtrT spLeft;
        ListItemPtrT spRight;
        // Item 2 gives the lines of items 1, 2 and 3 as left, middle and right. The index is
        // tested first, so that item 0 does not turn -1 into a huge unsigned index. Both
        // neighbours are fetched before a role is set, and a crown is not left half changed.
        if (nIndex < 1 || !spItemCollect->GetListItem(static_cast<unsigned>(nIndex - 1), spLeft) ||
            !spItemCollect->GetListItem(static_cast<unsigned>(nIndex + 1), spRight))
        {
            UTL_ASSERT_TEXT("false");
            return;
        }
        poModel->SetSelectedLine(spLeft->GetIdentity(), OWM::LINE_LftCrown);
        poModel->SetSelectedLine(spItem->GetIdentity(), OWM::LINE_MidCrown);
        poModel->SetSelectedLine(spRight->GetIdentity(), OWM::LINE_RgtCrown);
    }
    else
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // The refresh selects the new lines in the section from the model, since this path has changed
    // the model alone.
    Refresh(true);
}

// Takes the entered chainage into the model and opens or closes the section view to match. An
// empty entry is valid and means no chainage.
void SelectElementMapControllerC::OnChainageEntered()
{
    SelectElementModelC* poModel = GetSelectModel();
    const OWM* poObjWizModel = ObjWizModel();
    GUI::ComboLineCtrlC* poCtrl = GetMapComboLineCtrl(CTRL_Chainage);
    if (poModel == nullptr || poObjWizModel == nullptr || poCtrl == nullptr)
    {
        return;
    }
    KRT::ChainageC oChainage = poModel->GetDefinedChainage();
    const GUI::ComboLineNumberInputC* poInput = poCtrl->GetChainageInputCtrl();
    if (poInput->IsEmpty())
    {
        oChainage.Reset();
        poModel->SetDefinedChainage(oChainage);
        // The sections were made for the chainage that has just been taken away, so they go with
        // it.
        if (CrossSectionCollectionT* pCrossSectionCollect = GetCrossSectionCollection())
        {
            pCrossSectionCollect->Clear();
        }
        UpdateMapCtrls();
    }
    else
    {
        double dChainStart = 0.0;
        if (!poObjWizModel->GetChainageBegin(dChainStart, poObjWizModel->GetSelectedLayerIndex()))
        {
            UTL_ASSERT_TEXT("poObjWizModel->GetChainageBegin(dChainStart, poObjWizModel->GetSelectedLayerIndex())");
        }
        // The entry is turned back into the layer's terms with the same begin that UpdateMapCtrls
        // used to show it. The scope id of the former chainage is kept until ResolveScope has
        // looked at the new value.
        oChainage.Set(ScaleChainage(KRT::ValueC(poInput->GetValue()), KRT::ValueC(dChainStart)), oChainage.GetScopeId());
        if (ResolveScope(oChainage))
        {
            OnScopeSelected(oChainage);
        }
        // Set whether or not ResolveScope gave true; in the true case OnScopeSelected has already
        // set it and updated the selection.
        poModel->SetDefinedChainage(oChainage);
    }
    // A chainage that came or went changes the allowed views for some methods, so these are worked
    // out before the refresh. If the section view was open and the chainage is cleared with method
    // 1, the page goes back to plan.
    InitPlotViewTypes();
    Refresh(false);
    // The refresh above does not centre. In plan the window therefore stays, while a section at a
    // new chainage can lie at other heights and offsets and is shown in full.
    if (GetPlotViewType() == PV_CrossSection && oChainage.IsValid())
    {
        if (ABL::MapDialogC* poMapDialog = GetMapDialog())
        {
            poMapDialog->ZoomToFullExtent();
        }
        else
        {
            UTL_ASSERT_TEXT("false");
        }
    }
}

// The chainage is set before the selection is updated, so that the model works out its lines at
// the new place. The controls follow last.
void SelectElementMapControllerC::OnScopeSelected(const KRT::ChainageC& oChainage)
{
    SelectElementModelC* poModel = GetSelectModel();
    if (poModel == nullptr)
    {
        return;
    }
    poModel->SetDefinedChainage(oChainage);
    poModel->UpdateSelection(false, true);
    UpdateMapCtrls();
}

// Reacts to NOTIFY_AllLayers and to no other code: the model's selection is updated and the page
// drawn and centred anew.
void SelectElementMapControllerC::OnRoadConfigEvent(long lCode, long)
{
    SelectElementModelC* poModel = GetSelectModel();
    if (lCode != NOTIFY_AllLayers || poModel == nullptr)
    {
        return;
    }
    poModel->UpdateSelection(false, true);
    Refresh(true);
}

void SelectElementMapControllerC::OnShiftF5Pressed()
{
    if (SelectElementModelC* poModel = GetSelectModel())
    {
        // Goes back to the default selection. This is the one call here with both arguments true;
        // the others update one side and leave the other as it is.
        poModel->UpdateSelection(true, true);
        Refresh(true);
    }
}

void SelectElementMapControllerC::HighlightLines(bool)
{
    GMP::RefCountPtrC<KRT::LayerC> spLayer;
    const OWM* poObjWizModel = ObjWizModel();
    const SelectElementModelC* poModel = GetSelectModel();
    ABL::MapDialogC* poMapDialog = GetMapDialog();
    if (SelectedRoadLayer(spLayer) == nullptr || poObjWizModel == nullptr || poModel == nullptr || poMapDialog == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // The lines are marked in the layers' road selections: the user's selection holds
    // only what a tap picked, so that the next pick is told from the marks.
    auto* poDbRoadLineLayer = dynamic_cast<DbLineLayerC*>(poMapDialog->GetLayer(LID_DbLine));
    auto* poDbDataLineLayer = dynamic_cast<DbLineLayerC*>(poMapDialog->GetLayer(LID_DataJobLines));
    // Both layers are emptied before a mark is set. When the line changes from the road job to the
    // data job, the old mark is in the other layer and would otherwise stay.
    for (DbLineLayerC* poLayer : {poDbRoadLineLayer, poDbDataLineLayer})
    {
        if (poLayer != nullptr)
        {
            poLayer->GetRoadSelection().Clear();
        }
    }
    // Outside define mode the line of the current role is marked. In define mode the mid line is
    // marked, and the second one too when the wizard model has it in use, so that the user sees
    // both whichever is picked next.
    std::vector<int> vRoles = {CurrentRole()};
    if (IsDefineMode())
    {
        vRoles = {OWM::LINE_Mid};
        if (poObjWizModel->GetProj2ndLine())
        {
            vRoles.push_back(OWM::LINE_2nd);
        }
    }
    for (const int nRole : vRoles)
    {
        ElementIdentityC oLineId;
        poModel->GetSelectedLineId(oLineId, nRole);
        if (!oLineId.IsValid())
        {
            continue;
        }
        // The source of the line decides the layer, because the id is looked up in that layer's
        // own database. A role without a line is skipped above, without a report.
        DbLineLayerC* poLayer = oLineId.GetSource() == ElementIdentityC::SD_RoadJob   ? poDbRoadLineLayer
                                : oLineId.GetSource() == ElementIdentityC::SD_DataJob ? poDbDataLineLayer
                                                                                      : nullptr;
        if (poLayer == nullptr)
        {
            UTL_ASSERT_TEXT("false");
            continue;
        }
        const ABL::DbFeatureExtentC oFeatureExtent(poLayer->GetDatabase());
        if (!poLayer->GetRoadSelection().AddItem(GUI::MapItemCollectionC::ItemPtrT(
                new ABL::DbFeatureMapItemC(oFeatureExtent.CreateRefForUniqueId(oLineId.GetUniqueId())))))
        {
            UTL_ASSERT_TEXT("poDbLineLayer->GetRoadSelection().AddItem(boost::shared_ptr<ABL::DbFeatureMapItemC>(new "
                            "ABL::DbFeatureMapItemC(oFeatureExtent.CreateRefForUniqueId(oLineId.GetUniqueId()))))");
        }
    }
    poMapDialog->Redraw(REDRAW_ALL);
}

// Tests the model as well as the layer, since GetSelectionPoint further down uses the model
// without a check. Plan is left to the base class.
bool SelectElementMapControllerC::CentreMap(long lFlag)
{
    ABL::MapDialogC* poMapDialog = GetMapDialog();
    GMP::RefCountPtrC<KRT::LayerC> spLayer;
    if (poMapDialog == nullptr || SelectedRoadLayer(spLayer) == nullptr || GetSelectModel() == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    switch (GetPlotViewType())
    {
    case PV_Plan: return RoadBaseMapControllerC::CentreMap(lFlag);
    case PV_CrossSection: return CentreInSection(*poMapDialog, lFlag);
    default: UTL_ASSERT_TEXT("false"); return false;
    }
}

// Centres the window on the selected element and widens it where needed to keep the whole section
// in view. False means there is no section, nothing is selected, or the dialog refused.
bool SelectElementMapControllerC::CentreInSection(ABL::MapDialogC& oMapDialog, long lFlag)
{
    GMP::RefCountPtrC<CrossSectionC> spCrossSection;
    GetCrossSection(spCrossSection);
    if (!spCrossSection)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    KRT::ValueC oOffset;
    KRT::ValueC oHeight;
    bool bOnLine = false;
    if (!GetSelectionPoint(*spCrossSection, oOffset, oHeight, bOnLine))
    {
        return false;
    }
    // A point without offset or height, or one that is not on the line itself, is no place to
    // centre on. The whole section is shown instead, and that counts as success.
    if (!oOffset.IsValid() || !oHeight.IsValid() || !bOnLine)
    {
        oMapDialog.ZoomToFullExtent();
        return true;
    }
    const double dX = oOffset.GetDbl();
    const double dY = oHeight.GetDbl();
    if (!oMapDialog.CentreOn(GMP::Point3DC(dX, dY), lFlag))
    {
        return false;
    }
    // Centred on a node at the section's edge, the window grows about it until the whole
    // section stays in view, the other nodes still to be tapped.
    const GUI::MapExtentC oSection = oMapDialog.GetFullExtent();
    // Read after CentreOn, so that the size compared below is that of the window now shown.
    const GUI::MapExtentC oWindow = oMapDialog.GetWindow();
    if (oSection.IsEmpty())
    {
        return true;
    }
    // Takes the largest of half the window and the reach to either side. For a section from 0 to
    // 10, a node at 2 and a window 6 wide, the values are 3, 2.1 and 8.4; 8.4 wins and the window
    // runs from -6.4 to 10.4. A window 20 wide has a half of 10 and keeps its width, so the step
    // widens but does not narrow.
    const double dHalfWidth =
        std::max({0.5 * oWindow.GetWidth(), SECTION_ROOM * (dX - oSection.GetMinX()), SECTION_ROOM * (oSection.GetMaxX() - dX)});
    const double dHalfHeight =
        std::max({0.5 * oWindow.GetHeight(), SECTION_ROOM * (dY - oSection.GetMinY()), SECTION_ROOM * (oSection.GetMaxY() - dY)});
    return oMapDialog.ShowExtent(GUI::MapExtentC(dX - dHalfWidth, dY - dHalfHeight, dX + dHalfWidth, dY + dHalfHeight));
}

// Gives the point that stands for the selection: the node itself, the middle node of a crown, or
// the middle of an edge. False means nothing fitting is selected. The caller must have tested the
// model.
bool SelectElementMapControllerC::GetSelectionPoint(const CrossSectionC& oSection, KRT::ValueC& oOffset,
                                                    KRT::ValueC& oHeight, bool& bOnLine)
{
    GMP::RefCountPtrC<KRT::SectionNodeC> spNode;
    GMP::RefCountPtrC<KRT::SectionEdgeC> spEdge;
    const CrossSectionNodeC* poLeft = nullptr;
    const CrossSectionNodeC* poRight = nullptr;
    switch (GetSelectModel()->GetActiveSelectionType())
    {
    case SELTYPE_Stringline:
        if (!oSection.GetSelectedNode(spNode))
        {
            return false;
        }
        break;
    case SELTYPE_Crown:
    {
        EdgeCollectionT oEdges;
        if (!oSection.GetSelectedCrownEdges(oEdges) || oEdges.GetItemCount() != 2 || !oEdges.GetItem(0, spEdge) ||
            !EdgeNodes(spEdge.Get(), poLeft, poRight))
        {
            return false;
        }
        // The right node of the first crown edge is the middle line. The cast is there because the
        // counted pointer holds a node that is not const; the node is just read below.
        spNode = const_cast<CrossSectionNodeC*>(poRight);
        break;
    }
    case SELTYPE_Slope:
    case SELTYPE_XSlope:
        if (!oSection.GetSelectedEdge(spEdge) || !EdgeNodes(spEdge.Get(), poLeft, poRight))
        {
            return false;
        }
        // Halfway between the ends: offsets 2 and 6 give 4. An edge has no status of its own to
        // ask, so it counts as on the line, and the caller still tests whether the mean is valid.
        oOffset = (poLeft->GetOffset() + poRight->GetOffset()) * KRT::ValueC(0.5);
        oHeight = (poLeft->GetHeight() + poRight->GetHeight()) * KRT::ValueC(0.5);
        bOnLine = true;
        return true;
    default: UTL_ASSERT_TEXT("false"); return false;
    }
    oOffset = spNode->GetOffset();
    oHeight = spNode->GetHeight();
    // A node whose vertical alignment is extended does not count as on the line, and
    // CentreInSection then shows the whole section.
    bOnLine = spNode->GetExtStatus(KRT::ALN_Vertical) == KRT::EXT_None;
    return true;
}

void SelectElementMapControllerC::ShowNextLineHint()
{
    const SelectElementModelC* poModel = GetSelectModel();
    // ActivatePlotView can ask for the hint before the page is on the screen. It is held back
    // until then, and OnMapDialogShown asks again.
    if (!IsDefineMode() || !m_poFlags->m_bPageShown || poModel == nullptr)
    {
        return;
    }
    GUI::ShowInfoMessage(AT_Corvane,
                         poModel->GetActiveSelectionType() == SELTYPE_2ndLine ? TOK_PICK_2ND_LINE : TOK_PICK_STRINGLINE);
}

bool SelectElementMapControllerC::ToggleLineRole()
{
    const OWM* poObjWizModel = ObjWizModel();
    SelectElementModelC* poModel = GetSelectModel();
    if (poObjWizModel == nullptr || poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    // Without a second line in use there is one role to pick, so each pick replaces the mid line.
    if (!IsDefineMode() || !poObjWizModel->GetProj2ndLine())
    {
        return false;
    }
    // Sets the role of the next pick: after the mid line comes the second line, and after any
    // other type the mid line. CurrentRole reads this type, so the next pick is stored under the
    // new role, and the hint is shown afterwards to name it.
    poModel->SetActiveSelectionType(poModel->GetActiveSelectionType() == SELTYPE_Stringline ? SELTYPE_2ndLine
                                                                                            : SELTYPE_Stringline);
    ShowNextLineHint();
    return true;
}
} // namespace CV
