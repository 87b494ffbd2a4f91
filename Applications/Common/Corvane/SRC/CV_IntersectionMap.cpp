/*
 * Lets the surveyor pick one of several crossings on a plan map and hands the choice to the
 * stringline setout method. The factory at the end computes the crossings first and opens the map
 * only for two or more. The controller reads the results from the setout model, offers those with
 * a chainage in a combo box and draws the same ones as flags. List and flags share one selected
 * index, which counts in the model's result collection, not in the list. F1 closes the map, stores
 * that index in the model and applies it.
 */
#include "CV_IntersectionMap.h"

#include "ABLMap/DbFeatureExtentC.h"
#include "ABLMap/DbFeatureMapItemC.h"
#include "ABLMap/GraphicsLayerC.h"
#include "ABLMap/MapDialogC.h"
#include "GMP/EnvelopeC.h"
#include "CV_ApiGeneralRoutines.h"
#include "CV_ConfigContainer.h"
#include "CV_ControllerIds.h"
#include "CV_DbLineLayer.h"
#include "CV_ExtraMenuCommandFactory.h"
#include "CV_GeneralRoutines.h"
#include "CV_JobSelectionInfo.h"
#include "CV_Layer.h"
#include "CV_RoadStringline.h"
#include "CV_SetoutModel.h"
#include "CV_SetoutValueItems.h"
#include "CV_StringlineSetoutMethod.h"
#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/FormatValue.h"
#include "GUI/MapExtentC.h"
#include "GUI/MapSymbols.h"
#include "ODM/DbApplicationC.h"
#include "UTL/Report.h"

namespace CV
{
namespace
{
constexpr long APPL_Road = ODM::DbApplicationC::AT_Corvane;
constexpr unsigned long TOK_CROSSING = 882;
constexpr unsigned long TOK_NO_CROSSING = 884;
constexpr long MSG_NO_CROSSING = 5504;
constexpr unsigned long TOK_UNSUPPORTED_SECOND_LINE = 883;
constexpr long RC_OK = 0;
constexpr long RC_NOT_COMPUTABLE = 2;
constexpr long RC_UNSUPPORTED_GEOMETRY = 10;
constexpr long BUTTONS_OK = 2;
constexpr unsigned long K_CONT_TOK = 5459;
constexpr long REDRAW_ALL = 1;
// Around the crossings, so that the lines through them show.
constexpr double CROSSINGS_MARGIN = 10.0;

SetoutModelC* ActiveSetoutModel()
{
    return ConfigContainerC::Instance()->GetActiveSetoutModel();
}

// Null both when no setout method is active and when the active one is of another kind, so callers
// have to test the result before use.
StringlineSetoutMethodC* ActiveStringlineMethod()
{
    return dynamic_cast<StringlineSetoutMethodC*>(ConfigContainerC::Instance()->GetActiveSetoutMethod());
}

// The centreline's chainage as the surveyor reads it: from its start chainage, without the
// scale factor.
StringC FormatCrossingChainage(const KRT::ChainageC& oChainage, const RoadStringlineC& oCentreline)
{
    KRT::ChainageInfoC oInfo;
    if (!oCentreline.GetChainageInfo(oInfo))
    {
        UTL_ASSERT_TEXT("poCentreline->GetChainageInfo(oChainageInfo)");
    }
    const KRT::ValueC oShown = UnscaleChainage(oChainage.GetValue(), oInfo.GetStartChainage());
    return GUI::FormatChainage(oShown.GetDbl(), 0);
}
} // namespace

// Adds the layer for the flags and makes its points selectable, which the tapping handled in
// OnMapEvent depends on. The layer stays empty until DrawIntersectionPoints fills it.
IntersectionMapControllerC::IntersectionMapControllerC()
    : RoadBaseMapControllerC(MAP_DLG_ID, JobSelectionInfoC::Instance()->GetAlignJobDatabase(), 0)
{
    ABL::MapDialogC* poMapDlg = GetMapDialog();
    auto* poGraphicsLayer = new ABL::GraphicsLayerC(LID_Crossings);
    poGraphicsLayer->SetPointsSelectable(true);
    // The test for a null dialog comes first, so AddLayer is not called without one. In both
    // failing cases the layer still belongs to this constructor and is deleted; after a successful
    // AddLayer it must not be deleted here.
    if (poMapDlg == nullptr || !poMapDlg->AddLayer(poGraphicsLayer))
    {
        UTL_ASSERT_TEXT("pMapDlg->AddLayer(poGraphicsLayer)");
        delete poGraphicsLayer;
        return;
    }
    poMapDlg->EnableLayerSelection(LID_Crossings, true);
}

IntersectionMapControllerC::~IntersectionMapControllerC() = default;

// Looks the layer up by its id on each call instead of keeping a pointer, so the result is null
// when the dialog is absent or the constructor could not add the layer.
ABL::GraphicsLayerC* IntersectionMapControllerC::GetCrossingsLayer() const
{
    ABL::MapDialogC* poMapDialog = GetMapDialog();
    return poMapDialog == nullptr ? nullptr : dynamic_cast<ABL::GraphicsLayerC*>(poMapDialog->GetLayer(LID_Crossings));
}

// The setout method does the calculation, so this fails whenever the active method is not a
// stringline method. AddMapCtrls then leaves the crossing out.
bool IntersectionMapControllerC::GetIntersectionChainage(const KRT::Intersect3DResultC& oCrossing,
                                                         KRT::ChainageC& oChainage) const
{
    StringlineSetoutMethodC* poMethod = ActiveStringlineMethod();
    if (poMethod == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    return poMethod->GetCrossingChainage(oCrossing, oChainage);
}

// Builds the two parallel vectors and fills the combo box from them. DrawIntersectionPoints,
// UpdateMapCtrls and CentreMap rely on the indices set here, so this has to run before they can
// show anything.
void IntersectionMapControllerC::AddMapCtrls()
{
    ABL::MapDialogC* poMapDialog = GetMapDialog();
    const SetoutModelC* poSetoutModel = ActiveSetoutModel();
    if (poMapDialog == nullptr || poSetoutModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // Both vectors are cleared together because position n in one belongs to position n in the
    // other; a second call would otherwise append the crossings again.
    m_vecCrossingIndex.clear();
    m_vecPointId.clear();
    GMP::RefCountPtrC<KRT::StringlineC> spCentreline;
    GetCentreline(spCentreline);
    const auto* poCentreline = dynamic_cast<const RoadStringlineC*>(spCentreline.Get());
    // The point ids need the centreline's start chainage, so without a road centreline the method
    // ends before the combo box is made. UpdateMapCtrls copes with the missing control.
    if (poCentreline == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    const IntersectResultCollectionT oCrossings = poSetoutModel->GetIntersectResults(MVI_IntRes2ndLin);
    GMP::RefCountPtrC<KRT::Intersect3DResultC> spCrossing;
    // The loop has no count of its own: it ends when GetItem finds nothing at n. A crossing that
    // is skipped still uses up its n, which keeps the stored indices equal to those in the model.
    for (size_t n = 0; oCrossings.GetItem(n, spCrossing); ++n)
    {
        KRT::ChainageC oChainage;
        if (!spCrossing || !GetIntersectionChainage(*spCrossing, oChainage))
        {
            UTL_ASSERT_TEXT("false");
            continue;
        }
        // With three results of which number 1 has no chainage, the vector becomes {0, 2}: list
        // position 1 then stands for result 2. Position and index must therefore not be exchanged
        // for each other.
        m_vecCrossingIndex.push_back(static_cast<long>(n));
        m_vecPointId.push_back(StringC(L"IP_") + FormatCrossingChainage(oChainage, *poCentreline));
    }
    if (!m_vecCrossingIndex.empty())
    {
        // The first crossing offered is preselected. This need not be result 0, as that one may
        // have been skipped.
        m_iSelectedPtIndex = m_vecCrossingIndex.front();
    }
    auto* poCtrl = new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_ComboBoxDyn, CTRL_Crossing);
    poCtrl->SetLabel(APPL_Road, TOK_CROSSING);
    poCtrl->SetLabel(StringC(APPL_Road, TOK_CROSSING));
    for (size_t n = 0; n < m_vecCrossingIndex.size(); ++n)
    {
        const short nId = static_cast<short>(m_vecCrossingIndex[n]);
        // The entry's id is the index in the model, while the value returned is compared with the
        // list position. For the indices {0, 2} the second entry has id 2 and is expected at
        // position 1.
        if (poCtrl->GetComboBoxInputCtrl()->AddItem(m_vecPointId[n], nId) != static_cast<short>(n))
        {
            UTL_ASSERT_TEXT("poCtrl->GetComboBoxInputCtrl()->AddItem(m_vecPointId[nIndex], nIndex) == nIndex");
        }
    }
    // With at most one entry there is nothing to choose, so the line takes no focus. This can
    // happen although the factory counted several results, because crossings without a chainage
    // are dropped above.
    if (m_vecCrossingIndex.size() <= 1 && !poCtrl->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable))
    {
        UTL_ASSERT_TEXT("poCtrl->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable)");
    }
    AttachCtrl(poCtrl->GetSubject());
    poMapDialog->AddCtrl(poCtrl);
}

// The base class is set up first; then the list is brought to the selected index and the flags are
// drawn. Highlighting and zooming wait for OnControllerActivated.
void IntersectionMapControllerC::Setup()
{
    RoadBaseMapControllerC::Setup();
    ABL::MapDialogC* poMapDialog = GetMapDialog();
    if (poMapDialog == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    poMapDialog->SetTitle(GetPanelTitle(MAP_DLG_ID));
    UpdateMapCtrls();
    DrawIntersectionPoints();
    GUI::FKeyDef vFKey;
    UTL_VERIFY(vFKey.strLable.LoadTxt(0, K_CONT_TOK));
    // Makes this controller the receiver of F1, whose handler is OnF1Pressed.
    vFKey.poReceiver = this;
    SetFunctionKey(GUI::FKEY_F1, vFKey);
}

// Plan is the only view allowed. HighlightSelectedPoint and CentreMap do nothing useful in another
// view, since the flags are placed by their plan coordinates alone.
void IntersectionMapControllerC::InitPlotViewTypes()
{
    SetAllowedPlotViewTypes(PV_Plan);
    if (!SetPlotViewType(PV_Plan, true))
    {
        UTL_ASSERT_TEXT("SetPlotViewType(PV_Plan)");
    }
    ActivatePlotView();
}

// Carries the selected index over to the list, where it is looked up by entry id. With no
// crossings there is no entry to select, so the call is left out rather than reported as an error.
void IntersectionMapControllerC::UpdateMapCtrls()
{
    GUI::ComboLineCtrlC* poComboLineCtrl = GetMapComboLineCtrl(CTRL_Crossing);
    if (poComboLineCtrl != nullptr && !m_vecCrossingIndex.empty() &&
        !poComboLineCtrl->GetComboBoxInputCtrl()->SetSelectedId(static_cast<short>(m_iSelectedPtIndex)))
    {
        UTL_ASSERT_TEXT("poComboLineCtrl->GetComboBoxInputCtrl()->SetSelectedId((short)m_iSelectedPtIndex)");
    }
}

// Redraws the flags from scratch, taking positions from the model and names from the vector. It is
// limited to the indices AddMapCtrls kept, so list and map offer the same crossings.
void IntersectionMapControllerC::DrawIntersectionPoints()
{
    const SetoutModelC* poSetoutModel = ActiveSetoutModel();
    ABL::MapDialogC* poMapDialog = GetMapDialog();
    ABL::GraphicsLayerC* poLayer = GetCrossingsLayer();
    if (poSetoutModel == nullptr || poMapDialog == nullptr || poLayer == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    poLayer->RemoveAll();
    const IntersectResultCollectionT oCrossings = poSetoutModel->GetIntersectResults(MVI_IntRes2ndLin);
    for (size_t n = 0; n < m_vecCrossingIndex.size(); ++n)
    {
        GMP::RefCountPtrC<KRT::Intersect3DResultC> spCrossing;
        // The results are fetched anew here, so an index that no longer leads to a crossing is
        // passed over and gets no flag.
        if (!oCrossings.GetItem(static_cast<size_t>(m_vecCrossingIndex[n]), spCrossing) || !spCrossing)
        {
            continue;
        }
        const GMP::Point3DC& oBase = spCrossing->GetBasePt();
        // The height is left undefined because the flag marks a position in plan only.
        const GMP::RefCountPtrC<GMP::Point3DC> spPt(new GMP::Point3DC(oBase.GetX(), oBase.GetY(), GMP::UNDEFINED_DOUBLE));
        // The flag's id is the index plus one, so result 0 gets id 1 and result 2 gets id 3.
        // HighlightSelectedPoint and CentreMap add the same one, and OnMapEvent takes it off
        // again; all four places have to change together.
        if (!poLayer->AddPoint(m_vecCrossingIndex[n] + 1, GUI::MapDialogC::MC_Fix, spPt,
                               GUI::BitmapDrawingInfoC(GUI::MB_Flag, GUI::BAP_BottomCentre), m_vecPointId[n]))
        {
            UTL_ASSERT_TEXT("poLayer->AddPoint(iIndex + 1, GUI::MapDialogC::MC_Variable, spPt, "
                            "RSC::BitmapManagerC::FLAG_5, strText)");
        }
    }
}

void IntersectionMapControllerC::HighlightSelectedPoint()
{
    ABL::MapDialogC* poMapDialog = GetMapDialog();
    ABL::GraphicsLayerC* poLayer = GetCrossingsLayer();
    if (poMapDialog == nullptr || poLayer == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    if (GetPlotViewType() != PV_Plan)
    {
        UTL_ASSERT_TEXT("GetPlotViewType() == PV_Plan");
        return;
    }
    // The old selection is cleared first, so that only the flag of the current index stays
    // highlighted. OnMapEvent expects a selection of exactly one.
    poLayer->GetSelection().Clear();
    poLayer->SelectPoint(m_iSelectedPtIndex + 1);
    poMapDialog->Redraw(REDRAW_ALL);
}

// Runs after the base class has been activated. The highlight is set before the zoom, and both
// need the flags that Setup has drawn.
void IntersectionMapControllerC::OnControllerActivated()
{
    RoadBaseMapControllerC::OnControllerActivated();
    HighlightSelectedPoint();
    ShowAllCrossings();
}

// Collects the coordinates of all drawings in the layer and zooms to their extent plus the margin.
// An empty layer is left alone, as it would give no extent to zoom to.
void IntersectionMapControllerC::ShowAllCrossings()
{
    ABL::MapDialogC* poMapDialog = GetMapDialog();
    const ABL::GraphicsLayerC* poLayer = GetCrossingsLayer();
    if (poMapDialog == nullptr || poLayer == nullptr || poLayer->GetDrawingCount() == 0)
    {
        return;
    }
    GUI::MapExtentC oWindow;
    for (size_t n = 0; n < poLayer->GetDrawingCount(); ++n)
    {
        for (const auto& [dX, dY] : poLayer->GetDrawing(n).vecCoords)
        {
            oWindow.Add(dX, dY);
        }
    }
    // Flags at (100, 200) and (150, 260) give a window from (90, 190) to (160, 270). The margin
    // also gives the window a size when the flags coincide: a single point becomes a square of 20
    // by 20.
    poMapDialog->ZoomToExtent(GMP::EnvelopeC(oWindow.GetMinX() - CROSSINGS_MARGIN, oWindow.GetMinY() - CROSSINGS_MARGIN,
                                             oWindow.GetMaxX() + CROSSINGS_MARGIN, oWindow.GetMaxY() + CROSSINGS_MARGIN));
}

// The way from list to map: the selected entry's id is already the index in the model, so it is
// taken over unchanged and the flag highlighted. Other events and controls are ignored.
void IntersectionMapControllerC::OnCtrlChanged(long lEvent, long lCtrlId)
{
    GUI::ComboLineCtrlC* poComboLineCtrl = GetMapComboLineCtrl(CTRL_Crossing);
    if (lEvent != GUI::BaseCtrlC::EVT_ChoiceChanged || lCtrlId != CTRL_Crossing || poComboLineCtrl == nullptr)
    {
        return;
    }
    m_iSelectedPtIndex = poComboLineCtrl->GetComboBoxInputCtrl()->GetSelectedId();
    HighlightSelectedPoint();
}

// The way from map to list. An empty selection returns early and keeps the crossing chosen before,
// so tapping beside the flags does not lose the choice.
void IntersectionMapControllerC::OnMapEvent(long lFlag, long)
{
    ABL::GraphicsLayerC* poLayer = GetCrossingsLayer();
    if (lFlag != 0 || poLayer == nullptr || poLayer->GetSelection().GetItemCount() == 0)
    {
        return;
    }
    if (poLayer->GetSelection().GetItemCount() != 1)
    {
        UTL_ASSERT_TEXT("1 == poLayer->GetSelection().GetItemCount()");
        return;
    }
    // Undoes the plus one of the flag ids: id 3 is result 2. The flag is already selected in the
    // layer, so only the list has to follow.
    m_iSelectedPtIndex = static_cast<long>(poLayer->GetSelection().GetItem(0)->GetObjectId()) - 1;
    UpdateMapCtrls();
}

// Searches the drawings for the selected flag's tag and centres on its first coordinate pair.
// False means that nothing was centred: not in plan view, no layer, or no flag for the index.
bool IntersectionMapControllerC::CentreMap(long lFlag)
{
    ABL::MapDialogC* poMapDialog = GetMapDialog();
    const ABL::GraphicsLayerC* poLayer = GetCrossingsLayer();
    if (GetPlotViewType() != PV_Plan || poMapDialog == nullptr || poLayer == nullptr)
    {
        return false;
    }
    for (size_t n = 0; n < poLayer->GetDrawingCount(); ++n)
    {
        const GUI::MapPrimitiveS& oDrawing = poLayer->GetDrawing(n);
        if (oDrawing.lTag == m_iSelectedPtIndex + 1 && !oDrawing.vecCoords.empty())
        {
            return poMapDialog->CentreOn(
                GMP::Point3DC(oDrawing.vecCoords.front().first, oDrawing.vecCoords.front().second, 0.0), lFlag);
        }
    }
    return false;
}

// Selects the wizard's middle and second lines in the road line layer. The old selection is
// cleared before, so lines chosen earlier do not stay highlighted.
void IntersectionMapControllerC::HighlightLines(bool)
{
    const ObjectWizardModelC* poObjWizModel = ConfigContainerC::Instance()->GetActiveObjectWizardModel();
    ABL::MapDialogC* poMapDialog = GetMapDialog();
    auto* poRoadLines = poMapDialog == nullptr ? nullptr : dynamic_cast<DbLineLayerC*>(poMapDialog->GetLayer(LID_DbLine));
    if (poObjWizModel == nullptr || poMapDialog == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // Without a road job the map draws no road lines to highlight.
    if (poRoadLines == nullptr)
    {
        return;
    }
    poRoadLines->GetRoadSelection().Clear();
    const ABL::DbFeatureExtentC oFeatureExtent(poRoadLines->GetDatabase());
    for (const int nKind : {ObjectWizardModelC::LINE_Mid, ObjectWizardModelC::LINE_2nd})
    {
        const ElementIdentityC oLine = poObjWizModel->GetSelectedLineId(nKind);
        // A line that has not been chosen has an invalid identity and is skipped without an
        // assertion; only a failing AddItem is reported.
        if (oLine.IsValid() && !poRoadLines->GetRoadSelection().AddItem(GUI::MapItemCollectionC::ItemPtrT(
                                   new ABL::DbFeatureMapItemC(oFeatureExtent.CreateRefForUniqueId(oLine.GetUniqueId())))))
        {
            UTL_ASSERT_TEXT("false");
        }
    }
    poMapDialog->Redraw(REDRAW_ALL);
}

// Gives a default identity when there is no selected layer or it is not a road layer, so the
// caller never keeps an old value.
void IntersectionMapControllerC::GetCentrelineIdentity(ElementIdentityC& oIdentity)
{
    GMP::RefCountPtrC<KRT::LayerC> spLayer;
    GetSelectedLayer(spLayer);
    const auto* poLayer = dynamic_cast<const RoadLayerC*>(spLayer.Get());
    oIdentity = poLayer == nullptr ? ElementIdentityC() : poLayer->GetCentrelineIdentity();
}

void IntersectionMapControllerC::GetChainage(KRT::ChainageC& oChainage)
{
    // Reset first, so that every early exit and a crossing that is not found leave a default
    // chainage instead of the caller's earlier one.
    oChainage = KRT::ChainageC();
    const SetoutModelC* poSetoutModel = ActiveSetoutModel();
    if (poSetoutModel == nullptr)
    {
        UTL_ASSERT_TEXT("poSetoutModel");
        return;
    }
    GMP::RefCountPtrC<KRT::Intersect3DResultC> spCrossing;
    if (poSetoutModel->GetIntersectResults(MVI_IntRes2ndLin).GetItem(static_cast<size_t>(m_iSelectedPtIndex), spCrossing) &&
        spCrossing)
    {
        GetIntersectionChainage(*spCrossing, oChainage);
    }
}

void IntersectionMapControllerC::GetSelectedLayer(GMP::RefCountPtrC<KRT::LayerC>& spLayer)
{
    // Released first, so the caller gets an empty pointer when no object wizard model is active.
    spLayer.Release();
    if (const ObjectWizardModelC* poObjWizModel = ConfigContainerC::Instance()->GetActiveObjectWizardModel())
    {
        poObjWizModel->GetSelectedLayer(spLayer);
    }
}

int IntersectionMapControllerC::GetSelectedLayerIndex()
{
    const ObjectWizardModelC* poObjWizModel = ConfigContainerC::Instance()->GetActiveObjectWizardModel();
    return poObjWizModel == nullptr ? 0 : poObjWizModel->GetSelectedLayerIndex();
}

size_t IntersectionMapControllerC::GetLayerCount()
{
    const ObjectWizardModelC* poObjWizModel = ConfigContainerC::Instance()->GetActiveObjectWizardModel();
    return poObjWizModel == nullptr ? 0 : poObjWizModel->GetLayerCount();
}

// Accepts the selected crossing. Model and method are checked before closing, so the map stays
// open when the choice could not be applied.
void IntersectionMapControllerC::OnF1Pressed()
{
    SetoutModelC* poSetoutModel = ActiveSetoutModel();
    StringlineSetoutMethodC* poMethod = ActiveStringlineMethod();
    if (poSetoutModel == nullptr || poMethod == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // A refused close ends the method here: the map stays and the model's index is not touched.
    if (!Close(EC_KEY_CONT))
    {
        return;
    }
    // ApplyIntersection takes no argument, so the index has to be in the model before the call.
    poSetoutModel->SetLong(MVI_IdxIntRes, m_iSelectedPtIndex);
    poMethod->ApplyIntersection();
}

// Computes the crossings before the map is started: none or one need no map.
class StakeIntersectionPointFactoryC
    : public ExtrasControllerFactoryC<IntersectionMapControllerC, XC_IntersectionMap>
{
public:
    // Decides whether the map opens, and has effects of its own: it recomputes the crossings and,
    // for exactly one, applies it at once. False therefore does not always mean failure.
    bool IsExecutable() override
    {
        SetoutModelC* poSetoutModel = ActiveSetoutModel();
        StringlineSetoutMethodC* poMethod = ActiveStringlineMethod();
        if (poSetoutModel == nullptr || poMethod == nullptr)
        {
            UTL_ASSERT_TEXT("false");
            return false;
        }
        switch (poMethod->ComputeIntersections())
        {
        case RC_OK: break;
        case RC_NOT_COMPUTABLE: ShowMessage(MSG_NO_CROSSING, TOK_NO_CROSSING, BUTTONS_OK, 0); return false;
        case RC_UNSUPPORTED_GEOMETRY: ShowMessage(0, TOK_UNSUPPORTED_SECOND_LINE, BUTTONS_OK, 0); return false;
        default: return false;
        }
        const size_t nCount = poSetoutModel->GetIntersectResults(MVI_IntRes2ndLin).GetItemCount();
        if (nCount == 1)
        {
            // The only result has index 0, so it is stored and applied just as F1 would do it, and
            // the map is not needed.
            poSetoutModel->SetLong(MVI_IdxIntRes, 0);
            poMethod->ApplyIntersection();
        }
        return nCount > 1;
    }
};

namespace
{
StakeIntersectionPointFactoryC s_oStakeIntersectionPointFactory;
} // namespace
} // namespace CV
