/*
 * Draws the cross section being edited as lines on the map page and keeps the status line, the
 * zoom and the stepping in line with it. RedrawGraphics empties the graphics layer and picks the
 * picture by the model's working copies: a layer copy gives the vertex picture, else a template
 * copy the layers, else the current row of the template list. Each picture gathers its height
 * range for the centre line and lays its lines through AddLine. Offsets and heights stay true
 * values, the stretching being left to the map. StepList tests the copies in the same order to
 * find the list to move in.
 */
#include "CVE_TemplateView.h"

#include "ABLMap/GraphicsLayerC.h"
#include "ABL/LinePattern.h"
#include "ABLMap/MapDialogC.h"
#include "CVE_ConfigModel.h"
#include "CVE_EditorModel.h"
#include "CVE_LayerList.h"
#include "CVE_TemplateList.h"
#include "CVE_VertexList.h"
#include "GMP/EnvelopeC.h"
#include "GUI/MultiTextValueCtrlC.h"
#include "UTL/Report.h"

#include <algorithm>
#include <cmath>

namespace CVE
{
namespace
{
constexpr long EDITOR_TEXTS = 10120;
constexpr long COMMON_TEXTS = 0;
constexpr unsigned long K_CONT_TOK = 5459;
constexpr unsigned long K_HELP_TOK = 5458;
constexpr unsigned long K_NEW_TOK = 5538;
constexpr unsigned long K_EDIT_TOK = 5539;
constexpr unsigned long K_DEL_TOK = 5648;
constexpr unsigned long TOK_Copy = 239;
constexpr unsigned long TOK_Previous = 286;
constexpr unsigned long TOK_Next = 287;
constexpr unsigned long TOK_VExaggeration = 281;
constexpr unsigned long TOK_Offset = 255;
constexpr unsigned long TOK_HeightToCl = 256;
constexpr long MAP_CommandGroup = 10;
constexpr long MAP_CmdRefresh = 100;
constexpr long MAP_CmdsOff[] = {202, 203, 201};
constexpr long MAP_HiddenLayers[] = {1, 2, 3};
constexpr int MAP_Plot = 2;
constexpr unsigned int PATTERN_CentreLine = 4;
// Used twice: as the share of the drawn height range added above and below, and as the least
// margin, so that a flat section still gets a centre line of some length.
constexpr double CENTRE_LINE_MARGIN = 0.3;
constexpr double VIEW_MARGIN = 0.05;
constexpr double VIEW_MARGIN_VERTEX = 0.1;
constexpr unsigned short WIDTH_Line = 2;
constexpr unsigned short WIDTH_Selected = 4;
constexpr unsigned short WIDTH_CentreLine = 1;
} // namespace

void TemplateViewControllerC::Setup()
{
    ABL::MapDialogC* pMapDlg = GetMapDialog();
    if (pMapDlg == nullptr)
    {
        UTL_ASSERT_TEXT("0 != pMapDlg");
        return;
    }
    m_poMultiTextCtrl = new GUI::MultiTextValueCtrlC();
    pMapDlg->AddCtrl(m_poMultiTextCtrl);
    m_poMultiTextCtrl->AddItem(ELEMENT_Name, GUI::MultiTextValueCtrlC::VT_String, 0,
                               GUI::MultiTextValueCtrlC::AL_LEFT);
    m_poMultiTextCtrl->AddItem(ELEMENT_VExaggeration, GUI::MultiTextValueCtrlC::VT_String, 50,
                               GUI::MultiTextValueCtrlC::AL_RIGHT);
    // The caption is set once here; later redraws change only the value, through SetStatusValue.
    if (!m_poMultiTextCtrl->SetText(ELEMENT_VExaggeration, StringC(EDITOR_TEXTS, TOK_VExaggeration)))
    {
        UTL_ASSERT_TEXT("m_poMultiTextCtrl->SetText(nVExgElement, K_CVE_V_EXAGGERATION_TOK)");
    }
    MapViewControllerC::Setup();
    // The plan's tools mean nothing on a cross section.
    for (long lCommand : MAP_CmdsOff)
    {
        pMapDlg->GetCommandTable()->EnableCommand(MAP_CommandGroup, lCommand, false);
    }
}

// A controller that lets StepList move its list has to override this, since StepList calls it
// after each move. The base knows no list page and can only report the call.
void TemplateViewControllerC::UpdateListCtrl(bool)
{
    UTL_ASSERT_TEXT("false");
}

void TemplateViewControllerC::SetStepKeys()
{
    SetFunctionKey(GUI::FKEY_F2, GUI::TextKey(EDITOR_TEXTS, TOK_Previous));
    SetFunctionKey(GUI::FKEY_F3, GUI::TextKey(EDITOR_TEXTS, TOK_Next));
}

void TemplateViewControllerC::SetExaggerationKeys()
{
    SetFunctionKey(GUI::FKEY_SHIFT_F4, GUI::TextKey(EDITOR_TEXTS, TOK_ExaggerateMore));
    SetFunctionKey(GUI::FKEY_SHIFT_F5, GUI::TextKey(EDITOR_TEXTS, TOK_ExaggerateLess));
}

// All keys are set first and the ones that do not apply are then taken away, so the result does
// not depend on the page shown before. SHIFT F4 and SHIFT F5 may still be there from the map page,
// and EDIT, DEL and COPY need a row to work on.
void TemplateViewControllerC::SetListPageKeys(bool bHasRows)
{
    SetFunctionKey(GUI::FKEY_F1, GUI::TextKey(COMMON_TEXTS, K_CONT_TOK));
    SetFunctionKey(GUI::FKEY_F2, GUI::TextKey(COMMON_TEXTS, K_NEW_TOK));
    SetFunctionKey(GUI::FKEY_F3, GUI::TextKey(COMMON_TEXTS, K_EDIT_TOK));
    SetFunctionKey(GUI::FKEY_F4, GUI::TextKey(COMMON_TEXTS, K_DEL_TOK));
    SetFunctionKey(GUI::FKEY_F5, GUI::TextKey(EDITOR_TEXTS, TOK_Copy));
    SetFunctionKey(GUI::FKEY_SHIFT_F1, GUI::TextKey(COMMON_TEXTS, K_HELP_TOK));
    for (unsigned short unKey : {GUI::FKEY_SHIFT_F2, GUI::FKEY_SHIFT_F4, GUI::FKEY_SHIFT_F5})
    {
        ClearFunctionKey(unKey);
    }
    if (!bHasRows)
    {
        for (unsigned short unKey : {GUI::FKEY_F3, GUI::FKEY_F4, GUI::FKEY_F5})
        {
            ClearFunctionKey(unKey);
        }
    }
}

void TemplateViewControllerC::RedrawTemplate()
{
    UpdateMap();
    if (ABL::MapDialogC* pMapDlg = GetMapDialog())
    {
        pMapDlg->GetCommandTable()->Execute(MAP_CommandGroup, MAP_CmdRefresh);
        pMapDlg->Redraw(1);
    }
}

void TemplateViewControllerC::SetStatusValue(short nElement, const StringC& strValue)
{
    // Before Setup has made the status line the value is dropped without a report.
    if (m_poMultiTextCtrl != nullptr)
    {
        m_poMultiTextCtrl->SetString(nElement, strValue);
    }
}

// The selection is drawn in the graphics layer's own colour. The default stands in when there is
// no layer, so the legend can be made in that case too.
unsigned long TemplateViewControllerC::GetHighlightColour()
{
    const ABL::GraphicsLayerC* poGraphicsLayer = GetGraphicsLayer();
    return poGraphicsLayer != nullptr ? poGraphicsLayer->GetColour() : ABL::GraphicsLayerC::DEFAULT_COLOUR;
}

// Builds the picture from nothing at each call. The old lines go first, and the exaggeration is
// read before the status text, the axis name, the plot's stretch and the centre line make use of
// it. No zoom is asked for here: StepList and ChangeExaggeration do that themselves afterwards.
void TemplateViewControllerC::RedrawGraphics()
{
    ABL::MapDialogC* poMapDialog = GetMapDialog();
    CVEditorModelC* poModel = GetCVEModel();
    if (poMapDialog == nullptr)
    {
        UTL_ASSERT_TEXT("0 != poMapDialog");
        return;
    }
    if (poModel == nullptr)
    {
        return;
    }
    for (long lLayer : MAP_HiddenLayers)
    {
        poMapDialog->ShowLayer(lLayer, false);
    }
    if (ABL::GraphicsLayerC* poGraphicsLayer = GetGraphicsLayer())
    {
        poGraphicsLayer->SetVisible(true);
        poGraphicsLayer->RemoveAll();
    }
    poMapDialog->SetMapMode(MAP_Plot);
    poMapDialog->SetPlotMode(true);
    poMapDialog->ShowLayer(LID_CAD, false);
    SetStatusValue(ELEMENT_Name, StringC());
    // The configuration holds the value the editors share, so an exaggeration changed in one of
    // them is taken over by another at its next redraw. Without a configuration the last value
    // stays.
    if (const ConfigModelC* poConfig = poModel->GetConfigModel())
    {
        m_dVExaggeration = poConfig->m_dViewScale;
    }
    SetStatusValue(ELEMENT_VExaggeration, FormatExaggeration(m_dVExaggeration));
    // The map stretches the true heights: its axes read them.
    poMapDialog->SetPlotExaggeration(m_dVExaggeration);
    // The picture has no status line: its axes say that the heights are drawn exaggerated.
    poMapDialog->SetPlotAxisNames(StringC(EDITOR_TEXTS, TOK_Offset),
                                  StringC(EDITOR_TEXTS, TOK_HeightToCl) + StringC(L" (") +
                                      StringC(EDITOR_TEXTS, TOK_VExaggeration) + StringC(L" ") +
                                      FormatExaggeration(m_dVExaggeration) + StringC(L")"));
    // A template without layers leaves the range at 0 to 0, and the centre line then gets its
    // least margin around height 0.
    double dLowest = 0.0;
    double dHighest = 0.0;
    const GUI::MapLegendLineS oCentreLine{"centre line", COLOUR_Behind, ABL::GetLinePattern(PATTERN_CentreLine),
                                          WIDTH_CentreLine};
    // The layer copy is tested before the template copy because both can exist at once while a
    // layer is edited, and the innermost edit decides the picture.
    if (poModel->m_pLayerCopy != nullptr)
    {
        poMapDialog->SetLegendLines({{"layer", COLOUR_Behind, GUI::SOLID_PATTERN, WIDTH_Line},
                                     {"segment to the vertex", GetHighlightColour(), GUI::SOLID_PATTERN, WIDTH_Selected},
                                     oCentreLine});
        DrawVertexPicture(dLowest, dHighest);
    }
    else if (poModel->m_pTemplateCopy != nullptr)
    {
        poMapDialog->SetLegendLines({{"layer", COLOUR_Behind, GUI::SOLID_PATTERN, WIDTH_Line},
                                     {"selected layer", GetHighlightColour(), GUI::SOLID_PATTERN, WIDTH_Selected},
                                     oCentreLine});
        DrawTemplatePicture(dLowest, dHighest);
    }
    else
    {
        poMapDialog->SetLegendLines({{"layer", GUI::BLACK, GUI::SOLID_PATTERN, WIDTH_Line}, oCentreLine});
        DrawTemplatesPagePicture(dLowest, dHighest);
    }
}

// Joins the vertices in the order of the list and lays the segment to the selected vertex over
// them. While a vertex is edited its working copy stands for the selection, so offsets not yet
// stored are seen; otherwise the list's current row is taken.
void TemplateViewControllerC::DrawVertexPicture(double& dLowest, double& dHighest)
{
    CVEditorModelC* poModel = GetCVEModel();
    const VertexListIteratorC* poList = poModel->m_poVertexListIter;
    if (poList == nullptr)
    {
        UTL_ASSERT_TEXT("0!= GetCVEModel()->m_poVertexListIter");
        return;
    }
    const unsigned short nCount = poList->GetItemCount();
    // Each pass joins two neighbours, so n vertices give n - 1 segments and an empty list or a
    // single vertex gives none.
    for (unsigned short i = 0; i + 1 < nCount; ++i)
    {
        const VertexRowDataC* poFrom = poList->GetRowDataAt(i);
        const VertexRowDataC* poTo = poList->GetRowDataAt(static_cast<unsigned short>(i + 1));
        if (poFrom == nullptr || poTo == nullptr)
        {
            UTL_ASSERT_TEXT("false");
            return;
        }
        // The first vertex sets both ends of the range, otherwise the zeros passed in would count
        // as heights. Heights 5, 7 and 6 thus give 5 to 7 and not 0 to 7.
        if (i == 0)
        {
            dLowest = dHighest = poFrom->m_dCLVOffset;
        }
        if (poTo->m_dCLVOffset < dLowest)
        {
            dLowest = poTo->m_dCLVOffset;
        }
        else if (poTo->m_dCLVOffset > dHighest)
        {
            dHighest = poTo->m_dCLVOffset;
        }
        AddLine(poFrom->m_dCLHOffset, poFrom->m_dCLVOffset, poTo->m_dCLHOffset, poTo->m_dCLVOffset, PATTERN_Solid,
                COLOUR_Behind, WIDTH_Line, true);
    }
    const VertexRowDataC* poSelected =
        poModel->m_pVertexCopy != nullptr ? poModel->m_pVertexCopy.get() : poList->GetRowData();
    if (poSelected == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    SetStatusValue(ELEMENT_Name, poSelected->m_strName);
    // Stored as the last geometry after the plain segments, because GetZoomExtent zooms to it
    // while a vertex is edited. The centre line below passes false so that it does not take this
    // place.
    AddLine(poSelected->m_dFromCLHOffset, poSelected->m_dFromCLVOffset, poSelected->m_dCLHOffset,
            poSelected->m_dCLVOffset, PATTERN_Solid, GetHighlightColour(), WIDTH_Selected, true);
    // With fewer than two rows the loop has set no range, so it is taken from the two ends of the
    // selected segment.
    if (nCount < 2)
    {
        dLowest = std::min(poSelected->m_dCLVOffset, poSelected->m_dFromCLVOffset);
        dHighest = std::max(poSelected->m_dCLVOffset, poSelected->m_dFromCLVOffset);
    }
    DrawCentreLine(dLowest, dHighest, false);
}

// Draws the layers of the list, then the centre line, and last the current layer a second time in
// the highlight colour, so that it lies over its neighbours. Having no current layer is no
// failure: the picture is then complete without a highlight.
bool TemplateViewControllerC::DrawTemplatePicture(double& dLowest, double& dHighest)
{
    const LayerListIteratorC* poList = GetCVEModel()->m_poLayerListIter;
    if (poList == nullptr)
    {
        UTL_ASSERT_TEXT("0 != GetCVEModel()->m_poLayerListIter");
        return false;
    }
    for (unsigned short i = 0; i < poList->GetItemCount(); ++i)
    {
        const LayerRowDataC* poRow = poList->GetRowDataAt(i);
        if (poRow == nullptr || poRow->m_poLayer == nullptr)
        {
            UTL_ASSERT_TEXT("false");
            return false;
        }
        DrawLayer(*poRow->m_poLayer, i == 0, dLowest, dHighest, COLOUR_Behind, WIDTH_Line);
    }
    DrawCentreLine(dLowest, dHighest, true);
    const LayerRowDataC* poCurrent = poList->GetRowData();
    if (poCurrent == nullptr || poCurrent->m_poLayer == nullptr)
    {
        return true;
    }
    SetStatusValue(ELEMENT_Name, poCurrent->m_poLayer->m_strName);
    if (GetGraphicsLayer() == nullptr)
    {
        UTL_ASSERT_TEXT("0 != GetMapDialog()->GetLayerById(LID_Graphics)");
        return true;
    }
    // The current layer was already counted in the range when it was drawn with the others, so its
    // second drawing works on copies that are thrown away.
    double dUnusedLow = dLowest;
    double dUnusedHigh = dHighest;
    DrawLayer(*poCurrent->m_poLayer, false, dUnusedLow, dUnusedHigh, GetHighlightColour(), WIDTH_Selected);
    return true;
}

// Reads the template in the design through the row's pointer and not a working copy, so the rows
// have to match the store when this runs. Without a current row the centre line is drawn alone.
void TemplateViewControllerC::DrawTemplatesPagePicture(double& dLowest, double& dHighest)
{
    const TemplateListIteratorC* poList = GetCVEModel()->m_poTemplateListIter;
    if (poList == nullptr)
    {
        UTL_ASSERT_TEXT("0 != GetCVEModel()->m_poTemplateListIter");
        return;
    }
    const TemplateRowDataC* poRow = poList->GetRowData();
    if (poRow != nullptr && poRow->m_poTemplate != nullptr)
    {
        SetStatusValue(ELEMENT_Name, poRow->m_poTemplate->m_strName);
        bool bFirst = true;
        for (const XSecLayerC& oLayer : poRow->m_poTemplate->m_vecLayers)
        {
            DrawLayer(oLayer, bFirst, dLowest, dHighest, 0, WIDTH_Line);
            bFirst = false;
        }
    }
    DrawCentreLine(dLowest, dHighest, true);
}

void TemplateViewControllerC::DrawLayer(const XSecLayerC& oLayer, bool bFirstLayer, double& dLowest,
                                        double& dHighest, unsigned long eColor, unsigned short unWidth)
{
    const std::vector<XSecVertexC>& vecVertices = oLayer.m_vecXSectsVertices;
    for (size_t i = 0; i < vecVertices.size(); ++i)
    {
        const double dHeight = vecVertices[i].m_dHeight;
        // A point draws the line that ends in it, so the first one draws none; in the first layer
        // it starts the height range instead.
        if (i == 0)
        {
            if (bFirstLayer)
            {
                dLowest = dHighest = dHeight;
            }
            continue;
        }
        if (dHeight < dLowest)
        {
            dLowest = dHeight;
        }
        else if (dHeight > dHighest)
        {
            dHighest = dHeight;
        }
        AddLine(vecVertices[i - 1].m_dOffset, vecVertices[i - 1].m_dHeight, vecVertices[i].m_dOffset, dHeight,
                PATTERN_Solid, eColor, unWidth, true);
    }
}

// Heights 1 to 3 at exaggeration 2 are drawn as 2 to 6; the margin is the greater of 0.3 * 4 and
// 0.3, so 1.2, and the line runs from 0.8 to 7.2 as drawn, which is 0.4 to 3.6 in true heights. A
// flat section at height 1 gets the least margin of 0.3 and a line from 0.85 to 1.15. The
// exaggeration must not be 0, as it divides here.
void TemplateViewControllerC::DrawCentreLine(double dLowest, double dHighest, bool bStoreAsLast)
{
    const double dLow = dLowest * m_dVExaggeration;
    const double dHigh = dHighest * m_dVExaggeration;
    const double dMargin = std::max(CENTRE_LINE_MARGIN * (dHigh - dLow), CENTRE_LINE_MARGIN);
    // The margin is reckoned on the heights as drawn, the line laid in true heights.
    AddLine(0.0, (dLow - dMargin) / m_dVExaggeration, 0.0, (dHigh + dMargin) / m_dVExaggeration,
            ABL::GetLinePattern(PATTERN_CentreLine), COLOUR_Behind, WIDTH_CentreLine, bStoreAsLast);
}

void TemplateViewControllerC::AddLine(double dFromOffset, double dFromHeight, double dToOffset, double dToHeight,
                                      unsigned long ulLinePattern, unsigned long eColor, unsigned short unLineWidth,
                                      bool bStoreAsLast)
{
    // The offset is laid as x and the height as y, both unstretched, since the exaggeration was
    // given to the map in RedrawGraphics.
    GMP::RefCountPtrC<GMP::CurveC> spGmpLine(
        new GMP::LineC(GMP::Point3DC(dFromOffset, dFromHeight), GMP::Point3DC(dToOffset, dToHeight)));
    // A vertex not yet laid away from its neighbour has no segment to draw.
    if (spGmpLine->IsEmpty())
    {
        return;
    }
    // Each stored line replaces the one before it, so after a picture the last one stored remains.
    // An empty line has already returned above and leaves the earlier geometry in place.
    if (bStoreAsLast)
    {
        m_pLastGeometry = spGmpLine;
    }
    ABL::GraphicsLayerC* poGraphicsLayer = GetGraphicsLayer();
    if (poGraphicsLayer == nullptr)
    {
        UTL_ASSERT_TEXT("0 != poGraphicsLayer");
        return;
    }
    if (!poGraphicsLayer->AddCurve(0, GUI::MapDialogC::MC_Fix, spGmpLine,
                                   GUI::CurveDrawingInfoC(GUI::CAP_No, ulLinePattern, eColor, unLineWidth)))
    {
        UTL_ASSERT_TEXT("poGraphicsLayer->AddCurve(0, GUI::MapDialogC::MC_Fix, spGmpLine.p, "
                        "GUI::CurveDrawingInfoC(GUI::CAP_No, ulLinePattern, eColor, unLineWidth))");
    }
}

// Finds the part of the map to show: the last stored segment while a vertex is edited, else all
// that the graphics layer holds. The extent is given to the map and read back twice, so the margin
// and the zoom are reckoned on what the map holds and not on what was asked for. The picture has
// to be drawn before, as its lines are what is measured.
void TemplateViewControllerC::GetZoomExtent(GMP::EnvelopeC& rExtent)
{
    ABL::MapDialogC* pMapDlg = GetMapDialog();
    if (pMapDlg == nullptr)
    {
        UTL_ASSERT_TEXT("pMapDlg");
        return;
    }
    ABL::GraphicsLayerC* poGraphicsLayer = GetGraphicsLayer();
    const CVEditorModelC* poModel = GetCVEModel();
    if (poGraphicsLayer == nullptr || poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    const bool bVertex = poModel->m_pVertexCopy != nullptr;
    if (bVertex)
    {
        if (!m_pLastGeometry || m_pLastGeometry->GetEnvelope(rExtent) != GMP::GMP_S_OK)
        {
            UTL_ASSERT_TEXT("false");
            return;
        }
        // The vertex is shown with the centre line's foot beside it.
        rExtent.Add(GMP::Point3DC(0.0, 0.0));
    }
    else
    {
        bool bLayerEmpty = false;
        poGraphicsLayer->GetExtent(rExtent, GUI::MapDialogC::CS_Plot, bLayerEmpty);
        // With no lines in the layer there is nothing to measure, and the method ends before it
        // asks for a zoom.
        if (bLayerEmpty)
        {
            return;
        }
    }
    if (!SquareFlatExtent(rExtent))
    {
        return;
    }
    if (!pMapDlg->SetFilterExtent(rExtent))
    {
        UTL_ASSERT_TEXT("pMapDlg->SetFilterExtent(rExtent)");
        return;
    }
    rExtent = pMapDlg->GetFilterExtent();
    // The margin is a share of the width and goes to the left and right only. An extent 20 wide
    // gets 2 on each side for a vertex and 1 for the other pictures.
    const double dMargin = (bVertex ? VIEW_MARGIN_VERTEX : VIEW_MARGIN) * rExtent.GetWidth();
    rExtent.PutCoords(rExtent.GetXMin() - dMargin, rExtent.GetYMin(), rExtent.GetXMax() + dMargin, rExtent.GetYMax());
    pMapDlg->SetFilterExtent(rExtent);
    rExtent = pMapDlg->GetFilterExtent();
    pMapDlg->ZoomToExtent(rExtent);
}

// Moves the current row by one and goes round at the ends, from the last row to the first and
// back. The list is the one the picture belongs to: the vertices under a layer copy, the layers
// under a template copy, else the templates. An empty list is left alone and nothing is redrawn.
void TemplateViewControllerC::StepList(bool bForward)
{
    CVEditorModelC* poModel = GetCVEModel();
    if (poModel == nullptr)
    {
        return;
    }
    // With a vertex copy open the picture shows that copy and not the current row, so the list
    // must not be moved under it.
    if (poModel->m_pVertexCopy != nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    GTK::RowDataListIteratorC* poList = nullptr;
    if (poModel->m_pLayerCopy != nullptr)
    {
        poList = poModel->m_poVertexListIter;
        if (poList == nullptr)
        {
            UTL_ASSERT_TEXT("0!= GetCVEModel()->m_poVertexListIter");
        }
    }
    else if (poModel->m_pTemplateCopy != nullptr)
    {
        poList = poModel->m_poLayerListIter;
        if (poList == nullptr)
        {
            UTL_ASSERT_TEXT("0 != GetCVEModel()->m_poLayerListIter");
        }
    }
    else
    {
        poList = poModel->m_poTemplateListIter;
        if (poList == nullptr)
        {
            UTL_ASSERT_TEXT("0 != GetCVEModel()->m_poTemplateListIter");
        }
    }
    if (poList == nullptr || poList->IsEmpty())
    {
        return;
    }
    if (bForward)
    {
        if (poList->IsAtLast())
        {
            poList->GoToEnd(false);
        }
        else
        {
            poList->Next();
        }
    }
    else if (poList->IsAtFirst())
    {
        poList->GoToEnd(true);
    }
    else
    {
        poList->Previous();
    }
    // False keeps the rows and only shows the new selection. The redraw comes before the zoom
    // because the extent is measured on the lines then in the graphics layer.
    UpdateListCtrl(false);
    RedrawGraphics();
    ZoomToGraphics(false);
    if (ABL::MapDialogC* pMapDlg = GetMapDialog())
    {
        pMapDlg->Redraw(1);
    }
}

// Changes the exaggeration by one step and writes it to the configuration, as RedrawGraphics reads
// it from there and would undo a change made to the member alone. At a limit the value stays, but
// the picture is still drawn and zoomed again.
void TemplateViewControllerC::ChangeExaggeration(bool bMore)
{
    CVEditorModelC* poModel = GetCVEModel();
    ConfigModelC* poConfig = poModel != nullptr ? poModel->GetConfigModel() : nullptr;
    if (poConfig != nullptr &&
        (bMore ? m_dVExaggeration < ConfigModelC::MAX_VIEW_SCALE : m_dVExaggeration > ConfigModelC::MIN_VIEW_SCALE))
    {
        // Doubling and halving are exact in floating point, so a step up and a step down give the
        // old value back: 1, 2, 4 and then 2 again, as far as the limits allow.
        m_dVExaggeration *= bMore ? 2.0 : 0.5;
        poConfig->m_dViewScale = m_dVExaggeration;
    }
    RedrawGraphics();
    ZoomToGraphics(false);
    if (ABL::MapDialogC* pMapDlg = GetMapDialog())
    {
        pMapDlg->Redraw(1);
    }
}

void TemplateViewControllerC::OnShiftF4Pressed()
{
    ChangeExaggeration(true);
}

void TemplateViewControllerC::OnShiftF5Pressed()
{
    ChangeExaggeration(false);
}
} // namespace CVE
