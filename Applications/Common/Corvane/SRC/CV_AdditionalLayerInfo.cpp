/*
 * Lets the user pick an edge of the design cross section on a map and shows how the measured point
 * lies to it and to its two end nodes. The pick exists twice: as the selected edge inside the
 * section, which drives drawing and stepping, and as two node identities in the controller, which
 * drive the values. Taps, the F2 and F3 keys and model changes must leave both in step. Selection
 * therefore comes first, and plot, info lines and keys are refreshed from it afterwards.
 */
#include "CV_AdditionalLayerInfo.h"

#include "ABLMap/GraphicsLayerC.h"
#include "ABLMap/MapDialogC.h"
#include "CV_ApiGeneralRoutines.h"
#include "CV_ConfigContainer.h"
#include "CV_ControllerIds.h"
#include "CV_ExtraMenuCommandFactory.h"
#include "CV_GeneralRoutines.h"
#include "CV_JobSelectionInfo.h"
#include "CV_ObjectWizardModel.h"
#include "CV_SectionPlotTools.h"
#include "CV_SectionLine.h"
#include "CV_SetoutModel.h"
#include "CV_SetoutValueItems.h"
#include "GUI/AppC.h"
#include "GUI/MultiTextValueCtrlC.h"
#include "KRT/Types.h"
#include "ODM/DbApplicationC.h"
#include "UTL/Report.h"

#include <algorithm>
#include <tuple>

namespace CV
{
namespace
{
using MTV = GUI::MultiTextValueCtrlC;
constexpr long APPL_Road = ODM::DbApplicationC::AT_Corvane;
constexpr unsigned long PANEL_Map = 29;
constexpr long CONTEXT_LAYER_INFO = 506;
constexpr unsigned long K_CONT_TOK = 5459;
constexpr unsigned long K_CV_GO_LEFT_TOK = 218;
constexpr unsigned long K_CV_GO_RIGHT_TOK = 219;
constexpr unsigned long TOK_DELTA_HEIGHT = 26;
constexpr unsigned long TOK_DISTANCE = 417;
constexpr long REDRAW_ALL = 1;
constexpr long MODEL_ALL_ITEMS = 5001;
constexpr unsigned short WIDTH_PICKED = 3;
constexpr short ITEM_Name = 1;
constexpr short ITEM_First = 2;
constexpr short ITEM_Second = 3;

// The edge picked last, kept from one use of the map to the next.
ElementIdentityC s_oLeftIdentity;
ElementIdentityC s_oRightIdentity;

// Sets label, state and receiver of a key in one go. Calling it again for the same index is how a
// key is enabled or disabled later.
void DefineKey(GUI::FunctionKeyI& oKeys, unsigned short unIndex, long lModule, unsigned long ulToken,
               GUI::FunctionKeyEventI* poReceiver, bool bEnabled)
{
    GUI::FKeyDef vFKey;
    UTL_VERIFY(vFKey.strLable.LoadTxt(lModule, ulToken));
    vFKey.bEnabled = bEnabled;
    vFKey.poReceiver = poReceiver;
    oKeys.SetFunctionKey(unIndex, vFKey);
}

// The two nodes of an edge when both are nodes of a design cross section.
bool EdgeNodes(const KRT::SectionEdgeC* poEdge, const CrossSectionNodeC*& poLeft, const CrossSectionNodeC*& poRight)
{
    // A null edge or one of another type gives two null pointers, as dynamic_cast passes null
    // through. The results do not own the nodes, so callers hold the edge in a counted pointer
    // while they use them.
    const auto* poSectionEdge = dynamic_cast<const CrossSectionEdgeC*>(poEdge);
    poLeft = poSectionEdge == nullptr ? nullptr : dynamic_cast<const CrossSectionNodeC*>(poSectionEdge->GetLeftNode().Get());
    poRight = poSectionEdge == nullptr ? nullptr : dynamic_cast<const CrossSectionNodeC*>(poSectionEdge->GetRightNode().Get());
    return poLeft != nullptr && poRight != nullptr;
}

// An extension in either direction, horizontal or vertical, is enough to give false.
bool IsUnextended(const KRT::SectionNodeC& oNode)
{
    return oNode.GetExtStatus(KRT::ALN_Horizontal) == KRT::EXT_None && oNode.GetExtStatus(KRT::ALN_Vertical) == KRT::EXT_None;
}

// A line: its first item (a name), then two values at a third and two thirds.
MTV* NewInfoLine(long lCtrlId, bool bNamed, MTV::ValueTypeE eFirst, unsigned long ulFirstTok, unsigned long ulSecondTok)
{
    auto* poLine = new MTV(lCtrlId);
    if (bNamed)
    {
        poLine->AddItem(ITEM_Name, MTV::VT_String, 0, MTV::AL_LEFT, -1, MTV::AL_LEFT, true);
    }
    poLine->AddItem(ITEM_First, eFirst, 33, MTV::AL_LEFT, -1, MTV::AL_LEFT, true);
    poLine->AddItem(ITEM_Second, MTV::VT_Distance, 66, MTV::AL_LEFT, -1, MTV::AL_LEFT, true);
    // Token 0 means no caption for the first value; the edge line uses this for its slope angle.
    if (ulFirstTok != 0)
    {
        poLine->SetText(ITEM_First, StringC(APPL_Road, ulFirstTok));
    }
    poLine->SetText(ITEM_Second, StringC(APPL_Road, ulSecondTok));
    return poLine;
}

// Accepts a null line, so callers can pass the result of GetInfoLine unchecked. An invalid value
// clears the item, so that no old number stays on the screen.
void ShowValue(MTV* poLine, short nItem, const KRT::ValueC& oValue)
{
    if (poLine == nullptr)
    {
        return;
    }
    if (oValue.IsValid())
    {
        poLine->SetValueStd(nItem, oValue.GetDbl());
    }
    else
    {
        poLine->SetValueEmpty(nItem);
    }
}
} // namespace

// Starts from the identities the last destroyed controller left behind. If the current section has
// no such edge, SetSelectedEdge falls back to the leftmost one.
AdditionalLayerInfoMapControllerC::AdditionalLayerInfoMapControllerC()
    : RoadMapMeasControllerC(JobSelectionInfoC::Instance()->GetAlignJobDatabase()),
      m_oLeftIdentity(s_oLeftIdentity),
      m_oRightIdentity(s_oRightIdentity)
{
}

// Hands the pick over to the next controller; this is the only place where the two statics are
// written.
AdditionalLayerInfoMapControllerC::~AdditionalLayerInfoMapControllerC()
{
    s_oLeftIdentity = m_oLeftIdentity;
    s_oRightIdentity = m_oRightIdentity;
}

void AdditionalLayerInfoMapControllerC::Setup()
{
    RoadMapMeasControllerC::Setup();
    ABL::MapDialogC* poMapDialog = GetMapDialog();
    if (poMapDialog == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    poMapDialog->SetTitle(GetPanelTitle(PANEL_Map));
    poMapDialog->SetHelpId(CONTEXT_LAYER_INFO, 0);
    SetupFunctionKeys();
}

void AdditionalLayerInfoMapControllerC::SetupFunctionKeys()
{
    // The F1 label is loaded from module 0, the other two from the road application. F2 and F3
    // start enabled; UpdateFunctionKeys later sets them by the position of the selected edge.
    DefineKey(*this, GUI::FKEY_F1, 0, K_CONT_TOK, this, true);
    DefineKey(*this, GUI::FKEY_F2, APPL_Road, K_CV_GO_LEFT_TOK, this, true);
    DefineKey(*this, GUI::FKEY_F3, APPL_Road, K_CV_GO_RIGHT_TOK, this, true);
    if (ABL::MapDialogC* poMapDialog = GetMapDialog())
    {
        poMapDialog->ClearFunctionKey(GUI::FKEY_SHIFT_F4);
    }
}

void AdditionalLayerInfoMapControllerC::AddMapCtrls()
{
    ABL::MapDialogC* poMapDialog = GetMapDialog();
    if (poMapDialog == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // The edge line has no name item and shows an angle first, whereas the node lines show a name
    // and two distances. UpdateMapCtrls relies on this layout when it fills the items.
    poMapDialog->AddCtrl(NewInfoLine(CTRL_Edge, false, MTV::VT_SlopeAngle, 0, TOK_DELTA_HEIGHT));
    poMapDialog->AddCtrl(NewInfoLine(CTRL_LeftNode, true, MTV::VT_Distance, TOK_DISTANCE, TOK_DELTA_HEIGHT));
    poMapDialog->AddCtrl(NewInfoLine(CTRL_RightNode, true, MTV::VT_Distance, TOK_DISTANCE, TOK_DELTA_HEIGHT));
}

GUI::MultiTextValueCtrlC* AdditionalLayerInfoMapControllerC::GetInfoLine(long lCtrlId) const
{
    ABL::MapDialogC* poMapDialog = GetMapDialog();
    // Gives null without a dialog, and also when the control is missing or of another type.
    return poMapDialog == nullptr ? nullptr : dynamic_cast<MTV*>(poMapDialog->GetCtrl(lCtrlId));
}

void AdditionalLayerInfoMapControllerC::InitPlotViewTypes()
{
    // The allowed views are narrowed to the cross section before one is chosen. A refused choice
    // is reported, but the view is activated all the same.
    SetAllowedPlotViewTypes(PV_CrossSection);
    if (!SetPlotViewType(GetNextPlotViewType(), true))
    {
        UTL_ASSERT_TEXT("SetPlotViewType(GetNextPlotViewType())");
    }
    ActivatePlotView();
}

void AdditionalLayerInfoMapControllerC::OnControllerActivated()
{
    RoadMapMeasControllerC::OnControllerActivated();
    Refresh();
}

void AdditionalLayerInfoMapControllerC::Refresh()
{
    ABL::MapDialogC* poMapDialog = GetMapDialog();
    if (poMapDialog == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // The edge has to be selected before UpdatePlot, which draws the selected edge. A failure is
    // only reported, and the rest of the display is still refreshed.
    if (!SetSelectedEdge())
    {
        UTL_ASSERT_TEXT("SetSelectedEdge()");
    }
    if (UpdatePlot())
    {
        poMapDialog->Redraw(REDRAW_ALL);
    }
    GMP::RefCountPtrC<CrossSectionC> spCrossSection;
    GetCrossSection(spCrossSection);
    if (spCrossSection)
    {
        ShowWholeSection(*poMapDialog, *spCrossSection);
    }
    UpdateMapCtrls();
    UpdateFunctionKeys();
}

// Copies the section's selection into the controller's identities. On false they keep their old
// values, so a failed attempt does not lose the pick.
bool AdditionalLayerInfoMapControllerC::TakeSelectedEdge(const CrossSectionC& oSection)
{
    GMP::RefCountPtrC<KRT::SectionEdgeC> spEdge;
    const CrossSectionNodeC* poLeft = nullptr;
    const CrossSectionNodeC* poRight = nullptr;
    if (!oSection.GetSelectedEdge(spEdge) || !EdgeNodes(spEdge.Get(), poLeft, poRight))
    {
        return false;
    }
    m_oLeftIdentity = poLeft->GetIdentity();
    m_oRightIdentity = poRight->GetIdentity();
    return true;
}

bool AdditionalLayerInfoMapControllerC::SelectDefaultEdge(CrossSectionC& oSection)
{
    // The leftmost edge: the one whose nodes reach furthest left.
    int nBest = -1;
    // Has a meaning only once nBest is 0 or more; the first usable edge is accepted whatever its
    // offset, even if that is positive.
    double dBest = 0.0;
    GMP::RefCountPtrC<KRT::SectionEdgeC> spEdge;
    for (size_t n = 0; oSection.GetEdge(n, spEdge); ++n)
    {
        const CrossSectionNodeC* poLeft = nullptr;
        const CrossSectionNodeC* poRight = nullptr;
        // Edges without two design nodes or without valid offsets cannot be compared and are
        // passed over.
        if (!EdgeNodes(spEdge.Get(), poLeft, poRight) || !poLeft->GetOffset().IsValid() || !poRight->GetOffset().IsValid())
        {
            continue;
        }
        const double dLeftmost = std::min(poLeft->GetOffset().GetDbl(), poRight->GetOffset().GetDbl());
        // The comparison must come before SelectEdge, because selecting changes the section. With
        // leftmost offsets -2, -5 and 1, the first two edges are selected in turn and the third is
        // not tried, so the edge at -5 stays selected. On a tie the earlier edge wins, and an edge
        // that cannot be selected does not count as best.
        if ((nBest < 0 || dLeftmost < dBest) &&
            oSection.SelectEdge(poLeft->GetIdentity().GetUniqueId(), poRight->GetIdentity().GetUniqueId()))
        {
            nBest = static_cast<int>(n);
            dBest = dLeftmost;
        }
    }
    // The last edge selected is the leftmost.
    return nBest >= 0 && TakeSelectedEdge(oSection);
}

// Tries the remembered edge first and takes the leftmost only if that fails. This keeps the pick
// when the section changes but still has an edge between the same two nodes.
bool AdditionalLayerInfoMapControllerC::SetSelectedEdge()
{
    GMP::RefCountPtrC<CrossSectionC> spCrossSection;
    GetCrossSection(spCrossSection);
    if (!spCrossSection)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    if (spCrossSection->SelectEdge(m_oLeftIdentity.GetUniqueId(), m_oRightIdentity.GetUniqueId()) &&
        TakeSelectedEdge(*spCrossSection))
    {
        return true;
    }
    return SelectDefaultEdge(*spCrossSection);
}

void AdditionalLayerInfoMapControllerC::MoveSelectedEdge(bool bNext)
{
    GMP::RefCountPtrC<CrossSectionC> spCrossSection;
    GetCrossSection(spCrossSection);
    ABL::MapDialogC* poMapDialog = GetMapDialog();
    if (!spCrossSection || poMapDialog == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    const bool bMoved = bNext ? spCrossSection->SelectNextNode(true) : spCrossSection->SelectPrevNode(true);
    GMP::RefCountPtrC<KRT::SectionEdgeC> spEdge;
    const CrossSectionNodeC* poLeft = nullptr;
    const CrossSectionNodeC* poRight = nullptr;
    // The identities follow only a successful move. Without this copy, the next SetSelectedEdge
    // would go back to the edge selected before the key was pressed.
    if (bMoved && spCrossSection->GetSelectedEdge(spEdge) && EdgeNodes(spEdge.Get(), poLeft, poRight))
    {
        m_oLeftIdentity = poLeft->GetIdentity();
        m_oRightIdentity = poRight->GetIdentity();
        // An extended node is reported here and below, but the move is not undone.
        if (!IsUnextended(*poLeft))
        {
            UTL_ASSERT_TEXT("KRT::EXT_None == pNodeLft->GetExtStatus(KRT::ALN_Horizontal) && KRT::EXT_None == "
                            "pNodeLft->GetExtStatus(KRT::ALN_Vertical)");
        }
        if (!IsUnextended(*poRight))
        {
            UTL_ASSERT_TEXT("KRT::EXT_None == pNodeRgt->GetExtStatus(KRT::ALN_Horizontal) && KRT::EXT_None == "
                            "pNodeRgt->GetExtStatus(KRT::ALN_Vertical)");
        }
    }
    if (UpdatePlot())
    {
        poMapDialog->Redraw(REDRAW_ALL);
    }
    // Keys and values are refreshed even when no move took place or nothing was drawn.
    UpdateFunctionKeys();
    UpdateMapCtrls();
}

void AdditionalLayerInfoMapControllerC::UpdateFunctionKeys()
{
    GMP::RefCountPtrC<CrossSectionC> spCrossSection;
    GetCrossSection(spCrossSection);
    if (!spCrossSection)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // F2 is disabled at the first edge and F3 at the last, so the keys do not offer a step past
    // either end.
    DefineKey(*this, GUI::FKEY_F2, APPL_Road, K_CV_GO_LEFT_TOK, this, !spCrossSection->IsFirstSelected(true));
    DefineKey(*this, GUI::FKEY_F3, APPL_Road, K_CV_GO_RIGHT_TOK, this, !spCrossSection->IsLastSelected(true));
    // The qualification is needed: an unqualified call would find this method again and recurse
    // without end.
    GUI::AppC::UpdateFunctionKeys();
}

// The base draws first, so that the blue line of the selected edge lies on top of the section. The
// result tells only whether the base has drawn; a missing selection does not change it.
bool AdditionalLayerInfoMapControllerC::UpdatePlot()
{
    const bool bDrawn = RoadMapMeasControllerC::UpdatePlot();
    GMP::RefCountPtrC<CrossSectionC> spCrossSection;
    GetCrossSection(spCrossSection);
    ABL::GraphicsLayerC* poGraphics = GetGraphicsLayer();
    GMP::RefCountPtrC<KRT::SectionEdgeC> spEdge;
    if (bDrawn && spCrossSection && poGraphics != nullptr && spCrossSection->GetSelectedEdge(spEdge))
    {
        DrawLabelledSectionEdge(*poGraphics, *spEdge, GUI::BLUE, WIDTH_PICKED, false);
    }
    return bDrawn;
}

void AdditionalLayerInfoMapControllerC::OnMapEvent(long lFlag, long lLayerId)
{
    // Only an event with flag 0 and layer 0 in the cross-section view is treated as a pick.
    if (lFlag != 0 || lLayerId != 0 || GetPlotViewType() != PV_CrossSection)
    {
        return;
    }
    ABL::MapDialogC* poMapDialog = GetMapDialog();
    GMP::RefCountPtrC<CrossSectionC> spCrossSection;
    GetCrossSection(spCrossSection);
    if (poMapDialog == nullptr || !spCrossSection)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    GMP::RefCountPtrC<KRT::SectionEdgeC> spEdge;
    const CrossSectionNodeC* poLeft = nullptr;
    const CrossSectionNodeC* poRight = nullptr;
    // The order matters: the section's selection is touched only after an edge was hit and both
    // its nodes proved to be design nodes. A tap elsewhere leaves the pick as it was.
    if (FindTappedSectionEdge(*poMapDialog, *spCrossSection, spEdge) &&
        EdgeNodes(spEdge.Get(), poLeft, poRight) &&
        spCrossSection->SelectEdge(poLeft->GetIdentity().GetUniqueId(), poRight->GetIdentity().GetUniqueId()))
    {
        // Must be set before Refresh, which selects again by these identities and would otherwise
        // return to the previous edge.
        m_oLeftIdentity = poLeft->GetIdentity();
        m_oRightIdentity = poRight->GetIdentity();
        Refresh();
    }
}

void AdditionalLayerInfoMapControllerC::OnModelItemChanged(long lItemId, long lParameter)
{
    // When all items change, the selection is restored and the values are renewed before the base
    // handles the event. Other items go straight to the base.
    if (lItemId == MODEL_ALL_ITEMS)
    {
        if (!SetSelectedEdge())
        {
            UTL_ASSERT_TEXT("SetSelectedEdge()");
        }
        UpdateMapCtrls();
    }
    RoadMapMeasControllerC::OnModelItemChanged(lItemId, lParameter);
}

void AdditionalLayerInfoMapControllerC::UpdateMapCtrls()
{
    GMP::RefCountPtrC<CrossSectionC> spCrossSection;
    GetCrossSection(spCrossSection);
    ConfigContainerC* poContainer = ConfigContainerC::Instance();
    const SetoutModelC* poSetoutModel = poContainer->GetActiveSetoutModel();
    if (!spCrossSection || poSetoutModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    const GMP::RefCountPtrC<KRT::SectionNodeC> spLeft = FindSingleNode(*spCrossSection, m_oLeftIdentity);
    const GMP::RefCountPtrC<KRT::SectionNodeC> spRight = FindSingleNode(*spCrossSection, m_oRightIdentity);
    // If either node cannot be found, the method ends without a report and the lines keep what
    // they last showed.
    if (!spLeft || !spRight)
    {
        return;
    }
    const KRT::ValueC oOffsetL = spLeft->GetOffset();
    const KRT::ValueC oOffsetR = spRight->GetOffset();
    KRT::ValueC oHeightL = spLeft->GetHeight();
    KRT::ValueC oHeightR = spRight->GetHeight();
    const KRT::ValueC oOffset = poSetoutModel->GetDouble(MVI_ActHosPntCtl);
    const KRT::ValueC oHeight = poSetoutModel->GetDouble(MVI_ActHgt);
    const ObjectWizardModelC* poObjWizModel = poContainer->GetActiveObjectWizardModel();
    // The edge lies where the design was shifted up or down, and the defined height offset
    // is staked above it; neither moves it across.
    const KRT::ValueC oShiftV = poSetoutModel->GetDouble(MVI_DesVosShf);
    // The shift counts only if an active wizard model asks for it, while the defined offset below
    // needs only to be valid. Both raise the two nodes equally: with 0.25 and 0.10, a node at
    // 101.00 is compared at 101.35, and the gradient stays the same.
    if (poObjWizModel != nullptr && poObjWizModel->GetApplyShiftVert() && oShiftV.IsValid())
    {
        oHeightL += oShiftV;
        oHeightR += oShiftV;
    }
    const KRT::ValueC oDefinedV = poSetoutModel->GetDouble(MVI_DefVosPntStk);
    if (oDefinedV.IsValid())
    {
        oHeightL += oDefinedV;
        oHeightR += oDefinedV;
    }
    // Differences are node minus measured point: a positive height means the node lies above the
    // point, a negative offset that its offset is the smaller one.
    const KRT::ValueC oDeltaOffsetL = UnscaleDistance(oOffsetL - oOffset);
    const KRT::ValueC oDeltaOffsetR = UnscaleDistance(oOffsetR - oOffset);
    const KRT::ValueC oDeltaHeightL = oHeightL - oHeight;
    const KRT::ValueC oDeltaHeightR = oHeightR - oHeight;
    const KRT::ValueC oGradient = (oHeightL - oHeightR) / (oOffsetL - oOffsetR);
    // Carries the height difference along the edge from the left node to the point. Take nodes at
    // offset -4, height 101 and offset 2, height 100.4, and a point at -1, height 100, with
    // unscaling that changes nothing. The gradient is 0.6 / -6 = -0.1, the left differences are -3
    // and 1, and the result is 1 - 0.3 = 0.7: the edge is 0.7 above the point.
    const KRT::ValueC oToEdge = oDeltaHeightL - oGradient * oDeltaOffsetL;
    KRT::ValueC oSlope;
    // The line is built from the raised heights, and the measured offset goes along to
    // ApplySlopeSign, which fills oSlope.
    ApplySlopeSign(oSlope, SectionLineC(oOffsetL, oHeightL, oOffsetR, oHeightR, oOffset, oHeight).GetSlopeAngle(), oOffset,
                   true);
    MTV* poEdgeLine = GetInfoLine(CTRL_Edge);
    ShowValue(poEdgeLine, ITEM_First, oSlope);
    ShowValue(poEdgeLine, ITEM_Second, oToEdge);
    // Both tuples must have exactly the same type, since the braced list is deduced as a single
    // initializer list; a differing element type would not compile.
    for (const auto& [lCtrlId, spNode, oDeltaOffset, oDeltaHeight] :
         {std::make_tuple(static_cast<long>(CTRL_LeftNode), spLeft, oDeltaOffsetL, oDeltaHeightL),
          std::make_tuple(static_cast<long>(CTRL_RightNode), spRight, oDeltaOffsetR, oDeltaHeightR)})
    {
        if (MTV* poLine = GetInfoLine(lCtrlId))
        {
            poLine->SetString(ITEM_Name, StringC::FromUtf8(spNode->GetName()));
            ShowValue(poLine, ITEM_First, oDeltaOffset);
            ShowValue(poLine, ITEM_Second, oDeltaHeight);
        }
    }
}

// Only closes the controller; the pick is stored by the destructor.
void AdditionalLayerInfoMapControllerC::OnF1Pressed()
{
    Close(EC_KEY_CONT);
}

void AdditionalLayerInfoMapControllerC::OnF2Pressed()
{
    MoveSelectedEdge(false);
}

void AdditionalLayerInfoMapControllerC::OnF3Pressed()
{
    MoveSelectedEdge(true);
}

// Ties the controller class to its identifier XC_AdditionalLayerInfoMap; the template base does
// all the work.
class AdditionalLayerInfoFactoryC
    : public ExtrasControllerFactoryC<AdditionalLayerInfoMapControllerC, XC_AdditionalLayerInfoMap>
{
};

namespace
{
// Built during static initialisation, so the constructor of the factory base runs without an
// explicit call. Removing this object as unused would drop that effect.
AdditionalLayerInfoFactoryC s_oAdditionalLayerInfoFactory;
} // namespace
} // namespace CV
