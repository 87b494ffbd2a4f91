/*
 * Lets the user pick the reference segment on a cross-section plot, by stepping with F2 and F3 or
 * by tapping an edge. The choice goes straight into the ReferenceShiftModelC shared with the
 * opening controller, and plot, keys and name lines are then refreshed from that model. Setup
 * notes the index selected at the start, and an exit other than EC_KEY_CONT selects it again.
 * Segments are identified by the ids of their left and right lines, and the cross section's own
 * selection has to be kept in step with these ids.
 */
#include "CV_ReferenceShiftMapController.h"

#include "ABLMap/GraphicsLayerC.h"
#include "ABLMap/MapDialogC.h"
#include "CV_ApiGeneralRoutines.h"
#include "CV_ControllerIds.h"
#include "CV_ConfigContainer.h"
#include "CV_JobSelectionInfo.h"
#include "CV_Layer.h"
#include "CV_ReferenceShiftModel.h"
#include "CV_SectionPlotTools.h"
#include "GUI/AppC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineStringInputC.h"
#include "ODM/DbApplicationC.h"
#include "UTL/Report.h"

namespace CV
{
namespace
{
constexpr long APPL_Road = ODM::DbApplicationC::AT_Corvane;
constexpr unsigned long PANEL_Map = 30;
constexpr unsigned long K_CONT_TOK = 5459;
constexpr unsigned long K_CV_GO_LEFT_TOK = 218;
constexpr unsigned long K_CV_GO_RIGHT_TOK = 219;
constexpr long REDRAW_ALL = 1;
constexpr unsigned short WIDTH_CHOSEN = 3;
// What the set-out model announces for a new position: all its items.
constexpr long MODEL_ALL_ITEMS = 5001;

// Sets a key as a whole: label, receiver and enabled state go together, so enabling or disabling a
// key means defining it anew.
void DefineKey(GUI::FunctionKeyI& oKeys, unsigned short unIndex, long lModule, unsigned long ulToken,
               GUI::FunctionKeyEventI* poReceiver, bool bEnabled)
{
    GUI::FKeyDef vFKey;
    UTL_VERIFY(vFKey.strLable.LoadTxt(lModule, ulToken));
    vFKey.bEnabled = bEnabled;
    vFKey.poReceiver = poReceiver;
    oKeys.SetFunctionKey(unIndex, vFKey);
}
} // namespace

RefShiftMapControllerC::RefShiftMapControllerC(ReferenceShiftModelC* poModel)
    : RoadMapMeasControllerC(JobSelectionInfoC::Instance()->GetAlignJobDatabase())
{
    // The model belongs to the dialog's controller as well, so each change made on the map is at
    // once a change of the dialog's model.
    if (!SetModel(poModel))
    {
        UTL_ASSERT_TEXT("ModelHandlerC::SetModel( poModel )");
    }
}

RefShiftMapControllerC::~RefShiftMapControllerC() = default;

ReferenceShiftModelC* RefShiftMapControllerC::GetShiftModel() const
{
    return dynamic_cast<ReferenceShiftModelC*>(GetModel());
}

void RefShiftMapControllerC::Setup()
{
    RoadMapMeasControllerC::Setup();
    ReferenceShiftModelC* poModel = GetShiftModel();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    SetCrossSectionCollection(poModel->GetCrossSectionCollection());
    // Kept before the user can move the selection, as OnControllerDeactivated needs it to undo the
    // choice.
    m_iOrigEdgeIndex = poModel->GetSelectedIndex();
    ABL::MapDialogC* poMapDialog = GetMapDialog();
    if (poMapDialog == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    poMapDialog->SetTitle(GetPanelTitle(PANEL_Map));
    SetupFunctionKeys();
}

// F2 and F3 start enabled here. Refresh narrows them to the possible directions when the
// controller becomes active.
void RefShiftMapControllerC::SetupFunctionKeys()
{
    DefineKey(*this, GUI::FKEY_F1, 0, K_CONT_TOK, this, true);
    DefineKey(*this, GUI::FKEY_F2, APPL_Road, K_CV_GO_LEFT_TOK, this, true);
    DefineKey(*this, GUI::FKEY_F3, APPL_Road, K_CV_GO_RIGHT_TOK, this, true);
}

// Makes a name line for one side, which the user can read but not focus. An id other than the two
// line ids is asserted and gives null, which AddMapCtrls skips.
GUI::ComboLineCtrlC* RefShiftMapControllerC::CreateNameLine(long lCtrlId)
{
    if (lCtrlId != CTRL_LeftLine && lCtrlId != CTRL_RightLine)
    {
        UTL_ASSERT_TEXT("false");
        return nullptr;
    }
    auto* poComboLineCtrl = new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_String, lCtrlId);
    if (!poComboLineCtrl->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable))
    {
        UTL_ASSERT_TEXT("poComboLineCtrl->SetCtrlState(GUI::ComboLineCtrlC::CS_FocusUnable)");
    }
    const unsigned long ulTok = lCtrlId == CTRL_LeftLine ? 260 : 261;
    poComboLineCtrl->SetLabel(APPL_Road, ulTok);
    poComboLineCtrl->SetLabel(StringC(APPL_Road, ulTok));
    return poComboLineCtrl;
}

void RefShiftMapControllerC::AddMapCtrls()
{
    ABL::MapDialogC* poMapDialog = GetMapDialog();
    if (poMapDialog == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    for (const long lCtrlId : {CTRL_LeftLine, CTRL_RightLine})
    {
        if (GUI::ComboLineCtrlC* poLine = CreateNameLine(lCtrlId))
        {
            poMapDialog->AddCtrl(poLine);
        }
    }
}

void RefShiftMapControllerC::InitPlotViewTypes()
{
    // The cross section is the only allowed type, so asking for the next type yields just that
    // one.
    SetAllowedPlotViewTypes(PV_CrossSection);
    if (!SetPlotViewType(GetNextPlotViewType(), true))
    {
        UTL_ASSERT_TEXT("SetPlotViewType(GetNextPlotViewType())");
    }
    ActivatePlotView();
}

void RefShiftMapControllerC::OnControllerActivated()
{
    RoadMapMeasControllerC::OnControllerActivated();
    Refresh();
}

// Brings the whole display in line with the model. The edge is selected first, since the plot, the
// keys and the names all show the chosen segment, and the whole section is brought into view after
// drawing.
void RefShiftMapControllerC::Refresh()
{
    GMP::RefCountPtrC<CrossSectionC> spCrossSection;
    GetCrossSection(spCrossSection);
    ABL::MapDialogC* poMapDialog = GetMapDialog();
    if (!spCrossSection || poMapDialog == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    if (!SetSelectedEdge())
    {
        UTL_ASSERT_TEXT("SetSelectedEdge()");
    }
    if (UpdatePlot())
    {
        poMapDialog->Redraw(REDRAW_ALL);
    }
    ShowWholeSection(*poMapDialog, *spCrossSection);
    UpdateFunctionKeys();
    UpdateMapCtrls();
}

// Lets the base class draw the section and then draws the chosen segment in blue and the design
// segment in dark green over it. The result is that of the base class, so a caller still redraws
// when the colouring had to be left out.
bool RefShiftMapControllerC::UpdatePlot()
{
    const bool bDrawn = RoadMapMeasControllerC::UpdatePlot();
    GMP::RefCountPtrC<CrossSectionC> spCrossSection;
    GetCrossSection(spCrossSection);
    ABL::GraphicsLayerC* poGraphics = GetGraphicsLayer();
    const ReferenceShiftModelC* poModel = GetShiftModel();
    if (!bDrawn || !spCrossSection || poGraphics == nullptr || poModel == nullptr)
    {
        return bDrawn;
    }
    std::uint32_t ulOrigLeft = 0;
    std::uint32_t ulOrigRight = 0;
    poModel->GetOrigUniqueIds(ulOrigLeft, ulOrigRight);
    GMP::RefCountPtrC<KRT::SectionEdgeC> spEdge;
    // GetEdge fails past the last edge, which ends the loop.
    for (size_t n = 0; spCrossSection->GetEdge(n, spEdge); ++n)
    {
        std::uint32_t ulLeft = 0;
        std::uint32_t ulRight = 0;
        // An edge without line ids can match neither segment and is passed over.
        if (!GetEdgeLineIds(spEdge.Get(), ulLeft, ulRight))
        {
            continue;
        }
        if (ulLeft == poModel->GetLeftUniqueId() && ulRight == poModel->GetRightUniqueId())
        {
            DrawLabelledSectionEdge(*poGraphics, *spEdge, GUI::BLUE, WIDTH_CHOSEN, false);
        }
        else if (ulLeft == ulOrigLeft && ulRight == ulOrigRight)
        {
            DrawLabelledSectionEdge(*poGraphics, *spEdge, GUI::DARK_GREEN, WIDTH_CHOSEN, true);
        }
    }
    return bDrawn;
}

// Marks the model's chosen segment on the cross section again. This is needed on activation and
// after a new position, when the section's selection may not be that of the model.
bool RefShiftMapControllerC::SetSelectedEdge()
{
    const ReferenceShiftModelC* poModel = GetShiftModel();
    GMP::RefCountPtrC<CrossSectionC> spCrossSection;
    GetCrossSection(spCrossSection);
    if (poModel == nullptr || !spCrossSection)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    return poModel->SelectChosenSegment();
}

// The refresh after a step or a tap. It leaves out the ShowWholeSection call of Refresh, so
// choosing a segment does not reset the view.
void RefShiftMapControllerC::AfterChoice(ABL::MapDialogC& oMapDialog)
{
    if (UpdatePlot())
    {
        oMapDialog.Redraw(REDRAW_ALL);
    }
    UpdateFunctionKeys();
    UpdateMapCtrls();
}

void RefShiftMapControllerC::MoveSelectedEdge(bool bForward)
{
    GMP::RefCountPtrC<CrossSectionC> spCrossSection;
    GetCrossSection(spCrossSection);
    ReferenceShiftModelC* poModel = GetShiftModel();
    ABL::MapDialogC* poMapDialog = GetMapDialog();
    if (!spCrossSection || poModel == nullptr || poMapDialog == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    const int iIndex = poModel->GetSelectedIndex();
    GMP::RefCountPtrC<KRT::SectionEdgeC> spEdge;
    std::uint32_t ulLeft = 0;
    std::uint32_t ulRight = 0;
    // The order matters: the model moves the selection first, and the edge read next is the one
    // moved to. From index 2, F3 asks for 3 and F2 for 1. If the model refuses the index or the
    // edge has no line ids, the display is left alone.
    if (poModel->SetSelectedIndex(bForward ? iIndex + 1 : iIndex - 1) && spCrossSection->GetSelectedEdge(spEdge) &&
        GetEdgeLineIds(spEdge.Get(), ulLeft, ulRight))
    {
        AfterChoice(*poMapDialog);
    }
}

void RefShiftMapControllerC::UpdateFunctionKeys()
{
    const ReferenceShiftModelC* poModel = GetShiftModel();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // F2 is disabled on the first edge and F3 on the last, so the keys do not step off the
    // section. The final call makes the application take up the new definitions.
    DefineKey(*this, GUI::FKEY_F2, APPL_Road, K_CV_GO_LEFT_TOK, this, !poModel->IsFirstEdge());
    DefineKey(*this, GUI::FKEY_F3, APPL_Road, K_CV_GO_RIGHT_TOK, this, !poModel->IsLastEdge());
    GUI::AppC::UpdateFunctionKeys();
}

void RefShiftMapControllerC::OnMapEvent(long lFlag, long lLayerId)
{
    ReferenceShiftModelC* poModel = GetShiftModel();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // Only an event with flag 0 and layer 0 in the cross-section view is handled as a choice of
    // segment.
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
    std::uint32_t ulLeft = 0;
    std::uint32_t ulRight = 0;
    // A tap that hits no edge, or an edge without line ids, is ordinary use and is ignored without
    // an assertion.
    if (!FindTappedSectionEdge(*poMapDialog, *spCrossSection, spEdge) ||
        !GetEdgeLineIds(spEdge.Get(), ulLeft, ulRight))
    {
        return;
    }
    std::uint32_t ulOrigLeft = 0;
    std::uint32_t ulOrigRight = 0;
    poModel->GetOrigUniqueIds(ulOrigLeft, ulOrigRight);
    // The design segment cannot be its own reference.
    if (ulLeft == ulOrigLeft && ulRight == ulOrigRight)
    {
        return;
    }
    // A tap selects by line ids, not by index as the keys do. The model gets the ids only once the
    // section has accepted them, so both keep naming the same segment.
    if (spCrossSection->SelectEdge(ulLeft, ulRight))
    {
        poModel->SetLeftUniqueId(ulLeft);
        poModel->SetRightUniqueId(ulRight);
        AfterChoice(*poMapDialog);
    }
}

// A new position can bring other geometry, so the chosen segment is selected again before the
// names are shown. The names are updated even if that selection fails, and the base class is told
// of every change, whichever item it concerns.
void RefShiftMapControllerC::OnModelItemChanged(long lItemId, long lParameter)
{
    if (lItemId == MODEL_ALL_ITEMS && !SetSelectedEdge())
    {
        UTL_ASSERT_TEXT("SetSelectedEdge()");
    }
    if (lItemId == MODEL_ALL_ITEMS)
    {
        UpdateMapCtrls();
    }
    RoadMapMeasControllerC::OnModelItemChanged(lItemId, lParameter);
}

void RefShiftMapControllerC::ShowLineName(long lCtrlId, std::uint32_t ulId)
{
    const ObjectWizardModelC* poObjWizModel = ConfigContainerC::Instance()->GetActiveObjectWizardModel();
    GMP::RefCountPtrC<KRT::LayerC> spLayer;
    // Needs an active object wizard model, which UpdateMapCtrls has checked before calling.
    poObjWizModel->GetSelectedLayer(spLayer);
    const auto* poLayer = dynamic_cast<const RoadLayerC*>(spLayer.Get());
    if (poLayer == nullptr)
    {
        return;
    }
    const GMP::RefCountPtrC<KRT::StringlineC> spStringline =
        poLayer->GetStringline(ElementIdentityC(ulId, ElementIdentityC::SD_RoadJob));
    GUI::ComboLineCtrlC* poComboLineCtrl = GetMapComboLineCtrl(lCtrlId);
    // An id without a line in the layer leaves the text of the control as it was.
    if (poComboLineCtrl != nullptr && spStringline &&
        !poComboLineCtrl->GetStringInputCtrl()->SetString(spStringline->GetName()))
    {
        UTL_ASSERT_TEXT("poComboLineCtrl->GetStringInputCtrl()->SetString(spStringline->GetStringlineName())");
    }
}

void RefShiftMapControllerC::UpdateMapCtrls()
{
    const ReferenceShiftModelC* poModel = GetShiftModel();
    if (poModel == nullptr || ConfigContainerC::Instance()->GetActiveObjectWizardModel() == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    ShowLineName(CTRL_LeftLine, poModel->GetLeftUniqueId());
    ShowLineName(CTRL_RightLine, poModel->GetRightUniqueId());
}

void RefShiftMapControllerC::OnControllerDeactivated(long lExitCode)
{
    ReferenceShiftModelC* poModel = GetShiftModel();
    // Any exit other than EC_KEY_CONT counts as a cancel. The choice already stands in the shared
    // model, so it has to be undone there by selecting the index noted in Setup.
    if (lExitCode != EC_KEY_CONT && poModel != nullptr && !poModel->SetSelectedIndex(m_iOrigEdgeIndex))
    {
        UTL_ASSERT_TEXT("poModel->SetSelectedIndex(m_iOrigEdgeIndex)");
    }
    RoadMapMeasControllerC::OnControllerDeactivated(lExitCode);
}

void RefShiftMapControllerC::OnF1Pressed()
{
    // This exit code keeps the choice in OnControllerDeactivated and makes the opening controller
    // refresh its dialog.
    Close(EC_KEY_CONT);
}

void RefShiftMapControllerC::OnF2Pressed()
{
    // Left means the next lower edge index, and F3 goes to the next higher one.
    MoveSelectedEdge(false);
}

void RefShiftMapControllerC::OnF3Pressed()
{
    MoveSelectedEdge(true);
}
} // namespace CV
