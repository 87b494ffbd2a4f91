/*
 * Draws the alignment or profile of the editor model on a map and keeps the map's selection in
 * step with the PI and element lists. UpdateMap is the entry for changes: it rebuilds the drawing,
 * redraws it from the first changed element on, or only moves the selection. Taps come back
 * through OnMapEvent, which turns the id of a drawing into a list row. The two directions depend
 * on the same numbering: PI j has id j + 1, element i has id i + 1, and id 0 marks drawings that
 * stand for no row. Zooming takes its extent from the drawn layer, or from a kept clone of the
 * element under edit.
 */
#include "CVE_MapViewController.h"

#include "ABLMap/GraphicsLayerC.h"
#include "ABLMap/GraphicsMapItemC.h"
#include "ABL/LinePattern.h"
#include "ABLMap/MapDialogC.h"
#include "CVE_EditorModel.h"
#include "CVE_MapViewDialog.h"
#include "CVE_PIList.h"
#include "CVE_SegmentListIterator.h"
#include "CVE_XMLManager.h"
#include "GMP/EnvelopeC.h"
#include "GMP/LineC.h"
#include "GMP/SegmentC.h"
#include "GUI/ConfigC.h"
#include "GUI/FormatValue.h"
#include "UTL/Report.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace CVE
{
namespace
{
constexpr double MARGIN = 0.1;
constexpr double MARGIN_UNDER_EDIT = 0.2;
constexpr int MAP_Plan = 1;
constexpr int MAP_Profile = 2;
constexpr unsigned int STYLE_Tangent = 1;
// Of the picture's height, what a fitted profile's heights fill: its labels stay inside.
constexpr double PROFILE_FILL = 0.7;
// Upper limit for FitExaggeration, which a nearly level profile would otherwise exceed by far.
constexpr double MAX_PROFILE_EXAGGERATION = 1000.0;
constexpr long EDITOR_TEXTS = 10120;
constexpr unsigned long TOK_Elevation = 42;
constexpr unsigned long TOK_VExaggeration = 281;

// Copies x and y only, so the height of an element's end does not reach the map symbol.
GMP::RefCountPtrC<GMP::Point3DC> PlanPoint(const GMP::Point3DC& oPoint)
{
    return GMP::RefCountPtrC<GMP::Point3DC>(new GMP::Point3DC(oPoint.GetX(), oPoint.GetY()));
}

// A PVI's elevation over its station; a PI's coordinates in the display's order, each
// named by its letter.
StringC PILabel(const PIRowDataC& oRow, bool bProfile)
{
    const StringC strBreak(L"\n");
    if (bProfile)
    {
        return GUI::FormatLength(oRow.m_dElevation, 0) + strBreak + oRow.m_strStation;
    }
    const StringC strEasting = StringC(L"E ") + GUI::FormatLength(oRow.m_dEasting, 0);
    const StringC strNorthing = StringC(L"N ") + GUI::FormatLength(oRow.m_dNorthing, 0);
    return GUI::ConfigC::Instance()->GetCoordinateOrder() == GUI::ConfigC::CO_EastingFirst
               ? strEasting + strBreak + strNorthing
               : strNorthing + strBreak + strEasting;
}
} // namespace

// Writes a factor as a whole number or as a fraction, cutting off decimals: 20.0 gives "20" and
// 0.25 gives "1/4".
StringC MapViewControllerC::FormatExaggeration(double dFactor)
{
    if (dFactor > 0.9999)
    {
        return StringC::Format(L"%d", static_cast<int>(dFactor));
    }
    return StringC::Format(L"1/%d", static_cast<int>(1.0 / dFactor));
}

// Chooses the vertical exaggeration for a profile as a round step of 1, 2 or 5 times a power of
// ten. It rounds down, so the heights still fit the picture, and the result stays between 1 and
// MAX_PROFILE_EXAGGERATION.
double MapViewControllerC::FitExaggeration(const GMP::EnvelopeC& rExtent)
{
    if (rExtent.IsEmpty() || !(rExtent.GetHeight() > 0.0))
    {
        return 1.0;
    }
    // Metres per unit of view across, divided by metres per unit of view upwards when the heights
    // fill only their share. The quotient is how far the heights can be stretched once the width
    // fills the view.
    const double dFit = (rExtent.GetWidth() / GUI::MapDialogC::VIEW_WIDTH) /
                        (rExtent.GetHeight() / (PROFILE_FILL * GUI::MapDialogC::VIEW_HEIGHT));
    // Written as a negated comparison so that a value that is not a number also ends in 1.
    if (!(dFit > 1.0))
    {
        return 1.0;
    }
    // A fit of 37 has the decade 10; 50 is too much and 20 fits, so the result is 20. A fit of 7
    // gives 5, and a fit of 2500 gives 2000, which the limit cuts to 1000.
    const double dDecade = std::pow(10.0, std::floor(std::log10(dFit)));
    for (double dStep : {5.0, 2.0})
    {
        if (dDecade * dStep <= dFit)
        {
            return std::min(dDecade * dStep, MAX_PROFILE_EXAGGERATION);
        }
    }
    return std::min(dDecade, MAX_PROFILE_EXAGGERATION);
}

MapViewControllerC::MapViewControllerC() : m_oMapObserver(this, &MapViewControllerC::Execute) {}

MapViewControllerC::~MapViewControllerC()
{
    m_oMapObserver.DetachAll();
}

CVEditorModelC* MapViewControllerC::GetCVEModel() const
{
    auto* poModel = dynamic_cast<CVEditorModelC*>(GetModel());
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("0 != poModel");
    }
    return poModel;
}

MapViewDialogC* MapViewControllerC::CreateMapDialog(bool bTemplateView)
{
    return new MapViewDialogC(bTemplateView, this);
}

// The map dialog has to exist by the time this is called, since without one nothing is attached
// and taps on the map are not heard.
void MapViewControllerC::Setup()
{
    if (ABL::MapDialogC* poMapDialog = GetMapDialog())
    {
        poMapDialog->GetSubject().Attach(&m_oMapObserver);
    }
}

ABL::GraphicsLayerC* MapViewControllerC::GetGraphicsLayer()
{
    ABL::MapDialogC* poMapDialog = GetMapDialog();
    return poMapDialog == nullptr ? nullptr
                                  : dynamic_cast<ABL::GraphicsLayerC*>(poMapDialog->GetLayer(LID_Graphics));
}

void MapViewControllerC::OnMapEvent(long lArgument, long lCode)
{
    if (lArgument != 0 || lCode != SELECTION_Changed)
    {
        return;
    }
    CVEditorModelC* poModel = GetCVEModel();
    // Selecting is not expected while an element is under edit; RedrawGraphics switches it off in
    // the layer for that time.
    if (GetMapDialog() == nullptr || poModel == nullptr || poModel->m_pSegmentCopy != nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    ABL::GraphicsLayerC* poGraphicsLayer = GetGraphicsLayer();
    if (poGraphicsLayer == nullptr)
    {
        return;
    }
    if (poGraphicsLayer->GetSelection().GetItemCount() != 1)
    {
        UTL_ASSERT_TEXT("1 == poGraphicsLayer->GetSelection().GetItemCount()");
    }
    const GUI::MapItemCollectionC::ItemPtrT spItem = poGraphicsLayer->GetSelection().GetItem(0);
    if (!spItem)
    {
        return;
    }
    // The PI list wins over the element list. Element ends and tangents, id 0, are no PI:
    // a tap beside the PIs leaves the list as it was.
    if (poModel->m_poPIListIter != nullptr)
    {
        // PI ids start at 1 and rows at 0, so the PI with id 3 selects row 2.
        if (spItem->GetObjectId() > 0 &&
            !poModel->m_poPIListIter->SetSelectedId(static_cast<unsigned short>(spItem->GetObjectId() - 1)))
        {
            UTL_ASSERT_TEXT("poCVEModel->m_poPIListIter->SetSelectedId((short)(poMapItem->GetId() - 1))");
        }
        return;
    }
    if (poModel->m_poSegmentListIter == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // Element ids need no shift here: row 0 of the list is the start row, so the first element,
    // with id 1, is row 1.
    if (!poModel->m_poSegmentListIter->SetSelectedId(static_cast<unsigned short>(spItem->GetObjectId())))
    {
        UTL_ASSERT_TEXT("poCVEModel->m_poSegmentListIter->SetSelectedId((short)(poMapItem->GetId()))");
    }
}

void MapViewControllerC::UpdateMap()
{
    // The pending mark is taken and cleared in one step, so the next call does not redraw the same
    // elements again.
    const std::uint16_t nChangedFrom = std::exchange(m_nChangedFrom, NO_CHANGE);
    // A requested rebuild skips the partial redraw. When a partial redraw is not possible,
    // RedrawGraphicsFrom returns false and the whole drawing is rebuilt instead.
    if (m_bRebuildGraphics || (nChangedFrom != NO_CHANGE && !RedrawGraphicsFrom(nChangedFrom)))
    {
        m_bRebuildGraphics = false;
        // Dropped before drawing, because DrawSegment sets it again if an element is under edit.
        // Otherwise a zoom could follow the geometry of an edit that has ended.
        m_pLastGeometry = nullptr;
        RedrawGraphics();
        SelectPIOnMap();
        SelectSegmentOnMap();
        ZoomToGraphics(false);
        return;
    }
    if (nChangedFrom != NO_CHANGE)
    {
        SelectSegmentOnMap();
        ZoomToGraphics(false);
        return;
    }
    // Nothing in the drawing has changed, so only the selection is updated. With a PI list present
    // the element list is not asked, which matches the precedence in OnMapEvent.
    if (SelectPIOnMap() || SelectSegmentOnMap())
    {
        CentreView();
    }
}

void MapViewControllerC::MarkElementsChanged(std::uint16_t nFirst)
{
    // Several marks between two updates merge into the lowest index: after marks at 7 and 3 the
    // drawing is renewed from element 3 on.
    m_nChangedFrom = std::min(m_nChangedFrom, nFirst);
}

// Picks the curve to draw: the computed copy if there is one, else the centre line itself in plan
// or its vertical alignment in profile. Callers have to handle null.
const GTK::GtkReference2DC* MapViewControllerC::GetDrawnAlignment() const
{
    const CVEditorModelC* poModel = GetCVEModel();
    if (poModel == nullptr)
    {
        return nullptr;
    }
    // PI design shows the alignment computed from its list.
    if (poModel->m_pAlignmentCopy != nullptr)
    {
        return poModel->m_pAlignmentCopy.get();
    }
    if (poModel->m_pCenterLine == nullptr)
    {
        return nullptr;
    }
    return poModel->m_eDesignState == DES_Horizontal
               ? static_cast<const GTK::GtkReference2DC*>(poModel->m_pCenterLine.get())
               : poModel->m_pCenterLine->GetVerticalAlignment();
}

// Replaces the drawings from element nFirst to the end and keeps those before it. A return of
// false means that the caller has to rebuild the whole picture, which UpdateMap does.
bool MapViewControllerC::RedrawGraphicsFrom(std::uint16_t nFirst)
{
    const CVEditorModelC* poModel = GetCVEModel();
    ABL::GraphicsLayerC* poGraphicsLayer = GetGraphicsLayer();
    const GTK::GtkReference2DC* poAlignment = GetDrawnAlignment();
    // The drawings are those of the elements by their row ids, none under edit.
    if (poModel == nullptr || poGraphicsLayer == nullptr || poAlignment == nullptr ||
        poModel->m_poSegmentListIter == nullptr || poModel->m_pSegmentCopy != nullptr ||
        !poGraphicsLayer->RemoveFrom(nFirst + 1L))
    {
        return false;
    }
    const std::uint16_t nCount = static_cast<std::uint16_t>(poAlignment->GetSegmentCount());
    for (std::uint16_t i = nFirst; i < nCount; ++i)
    {
        // Colour 0 is the one RedrawGraphics uses when no element is under edit, so kept and
        // renewed elements look alike.
        DrawElement(i, poAlignment->GetSegment(i), 0);
    }
    NameMiddleElement();
    return true;
}

// Puts the project name on the middle element: with five elements that is the curve counted as 2,
// the third one. It runs again after a partial redraw, since a changed number of elements moves
// the middle.
void MapViewControllerC::NameMiddleElement()
{
    ABL::GraphicsLayerC* poGraphicsLayer = GetGraphicsLayer();
    const GTK::GtkReference2DC* poAlignment = GetDrawnAlignment();
    if (poGraphicsLayer == nullptr || poAlignment == nullptr)
    {
        return;
    }
    // The elements' curves in the order they were drawn, whatever their ids.
    const std::uint32_t ulMiddle = poAlignment->GetSegmentCount() / 2;
    std::uint32_t ulCurve = 0;
    for (size_t n = 0; n < poGraphicsLayer->GetDrawingCount(); ++n)
    {
        if (poGraphicsLayer->GetDrawing(n).eKind == GUI::MapPrimitiveS::PK_Curve)
        {
            // The other curves get an empty label, which removes the name from the element that
            // was the middle before.
            poGraphicsLayer->SetDrawingLabel(n, ulCurve++ == ulMiddle ? XMLManagerC::Instance()->GetProjectName() : StringC());
        }
    }
}

void MapViewControllerC::RedrawGraphics()
{
    ABL::MapDialogC* poMapDialog = GetMapDialog();
    CVEditorModelC* poModel = GetCVEModel();
    if (poMapDialog == nullptr)
    {
        UTL_ASSERT_TEXT("0!=poMapDialog");
        return;
    }
    if (poModel == nullptr)
    {
        return;
    }
    ABL::GraphicsLayerC* poGraphicsLayer = GetGraphicsLayer();
    if (poGraphicsLayer == nullptr)
    {
        UTL_ASSERT_TEXT("0!=poGraphicsLayer");
        return;
    }
    const bool bUnderEdit = poModel->m_pSegmentCopy != nullptr;
    poGraphicsLayer->SetVisible(true);
    // The element under edit has to stay the subject of the work, so the map offers no selection
    // meanwhile.
    poGraphicsLayer->EnableSelection(!bUnderEdit);
    // The old drawings go before the alignment is looked up; if there is none, the map is left
    // empty.
    poGraphicsLayer->RemoveAll();
    const bool bPlan = poModel->m_eDesignState == DES_Horizontal;
    poMapDialog->SetMapMode(bPlan ? MAP_Plan : MAP_Profile);
    poMapDialog->SetLegendName(BITMAP_PI, bPlan ? "PI" : "PVI");
    poMapDialog->SetLegendName(BITMAP_CrossPlotCircle, "element end");
    poMapDialog->SetPlotMode(!bPlan);
    // The plan has no chainage axis and passes the undefined value; a profile's axis starts at the
    // plan's start chainage.
    poMapDialog->SetPlotStartChainage(bPlan ? GMP::UNDEFINED_DOUBLE : poModel->m_dHzStartChainage);
    if (!bPlan)
    {
        poMapDialog->ShowLayer(LID_CAD, false);
    }
    const GTK::GtkReference2DC* poAlignment = GetDrawnAlignment();
    if (poAlignment == nullptr)
    {
        return;
    }
    // While one element is edited, the stored alignment takes the background colour so that the
    // red copy stands out.
    const unsigned long ulColour = bUnderEdit ? COLOUR_Behind : 0;
    const char* pszAlignment = bPlan ? "alignment" : "profile";
    if (bUnderEdit)
    {
        poMapDialog->SetLegendLines({{pszAlignment, ulColour, GUI::SOLID_PATTERN, 2},
                                     {"element as stored", ulColour, GUI::SOLID_PATTERN, 2, true},
                                     {"element under edit", GUI::RED, GUI::SOLID_PATTERN, 4}});
    }
    else
    {
        poMapDialog->SetLegendLines({{pszAlignment, ulColour, GUI::SOLID_PATTERN, 2},
                                     {"selected element", ulColour, GUI::SOLID_PATTERN, 2, true},
                                     {"tangent", 0, ABL::GetLinePattern(STYLE_Tangent), 1}});
    }
    const std::uint16_t nCount = static_cast<std::uint16_t>(poAlignment->GetSegmentCount());
    for (std::uint16_t i = 0; i < nCount; ++i)
    {
        DrawElement(i, poAlignment->GetSegment(i), ulColour);
    }
    // Has to come before the PIs and the element under edit are drawn. Their lines are added as
    // curves too, and here the layer holds only those of the alignment.
    NameMiddleElement();
    if (poModel->m_poPIListIter != nullptr)
    {
        DrawPIs();
    }
    if (bUnderEdit)
    {
        // The edited copy is drawn with id 0, as it is not a row of the element list, and last,
        // after the stored elements.
        DrawSegment(0, poModel->m_pSegmentCopy.get(), GUI::RED, 4, PATTERN_Solid);
    }
}

// Draws one element and the symbols at its ends. Only the first element adds its start point,
// because each later one begins where the element before it ended; three elements thus get four
// symbols.
void MapViewControllerC::DrawElement(std::uint16_t nIndex, const GMP::SegmentC* poElement, unsigned long ulColour)
{
    ABL::GraphicsLayerC* poGraphicsLayer = GetGraphicsLayer();
    // Without an element list there is no row to point to, and the curve gets id 0.
    DrawSegment(GetCVEModel()->m_poSegmentListIter != nullptr ? nIndex + 1 : 0, poElement, ulColour, 2, PATTERN_Solid);
    if (poElement == nullptr || poGraphicsLayer == nullptr)
    {
        return;
    }
    if (nIndex == 0 && !poGraphicsLayer->AddPoint(0, GUI::MapDialogC::MC_Fix, PlanPoint(poElement->GetStartPoint()),
                                                  GUI::BitmapDrawingInfoC(BITMAP_CrossPlotCircle)))
    {
        UTL_ASSERT_TEXT("poGraphicsLayer->AddPoint(0, GUI::MapDialogC::MC_Fix, spFromPoint, "
                        "RSC::BitmapManagerC::CV_CROSS_PLOT_CIRCLE)");
    }
    if (!poGraphicsLayer->AddPoint(0, GUI::MapDialogC::MC_Fix, PlanPoint(poElement->GetEndPoint()),
                                   GUI::BitmapDrawingInfoC(BITMAP_CrossPlotCircle)))
    {
        UTL_ASSERT_TEXT("poGraphicsLayer->AddPoint(0, GUI::MapDialogC::MC_Fix, spToPoint, "
                        "RSC::BitmapManagerC::CV_CROSS_PLOT_CIRCLE)");
    }
}

// Adds one curve to the layer, for elements, tangents and the element under edit alike. An empty
// segment is passed over without a report, whereas a null one is reported.
void MapViewControllerC::DrawSegment(long lId, const GMP::SegmentC* pSegment, unsigned long eColor,
                                     unsigned short unLineWidth, unsigned long ulLinePattern)
{
    if (pSegment == nullptr)
    {
        UTL_ASSERT_TEXT("0 != pSegment");
        return;
    }
    ABL::GraphicsLayerC* poGraphicsLayer = GetGraphicsLayer();
    if (poGraphicsLayer == nullptr || pSegment->IsEmpty())
    {
        return;
    }
    // The layer keeps the curve as drawn; only the element under edit is kept here, for the
    // zoom that follows it.
    if (pSegment == GetCVEModel()->m_pSegmentCopy.get())
    {
        m_pLastGeometry = pSegment->Clone();
    }
    if (!poGraphicsLayer->AddCurve(lId, GUI::MapDialogC::MC_Fix, pSegment,
                                   GUI::CurveDrawingInfoC(GUI::CAP_No, ulLinePattern, eColor, unLineWidth)))
    {
        UTL_ASSERT_TEXT("poGraphicsLayer->AddCurve(ulId, GUI::MapDialogC::MC_Fix, m_pLastGeometry, "
                        "GUI::CurveDrawingInfoC(GUI::CAP_No, ulLinePattern, eColor, unLineWidth))");
    }
}

// Draws the PIs with their labels and joins neighbours with tangents. The list decides between
// plan and profile coordinates, and its order decides which points are joined.
void MapViewControllerC::DrawPIs()
{
    const CVEditorModelC* poModel = GetCVEModel();
    ABL::GraphicsLayerC* poGraphicsLayer = GetGraphicsLayer();
    if (GetMapDialog() == nullptr || poModel == nullptr || poModel->m_poPIListIter == nullptr ||
        poGraphicsLayer == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    const PIListIteratorC& oList = *poModel->m_poPIListIter;
    const bool bProfile = oList.IsVertical();
    const unsigned long ulTangent = ABL::GetLinePattern(STYLE_Tangent);
    GMP::Point3DC oPrevious;
    const auto nCount = static_cast<std::uint16_t>(oList.GetItemCount());
    for (std::uint16_t j = 0; j < nCount; ++j)
    {
        const PIRowDataC* poRow = oList.GetPIRowAt(j);
        if (poRow == nullptr)
        {
            UTL_ASSERT_TEXT("false");
            return;
        }
        // The profile is drawn along the chainage from the plan's start.
        const GMP::Point3DC oPI = bProfile ? GMP::Point3DC(poRow->m_dChainage - poModel->m_dHzStartChainage,
                                                           poRow->m_dElevation)
                                           : GMP::Point3DC(poRow->m_dEasting, poRow->m_dNorthing);
        // The first PI has no predecessor, so n points give n - 1 tangents. These have id 0, by
        // which OnMapEvent tells them from PIs.
        if (j > 0)
        {
            const GMP::LineC oTangent(oPrevious, oPI);
            DrawSegment(0, &oTangent, 0, 1, ulTangent);
        }
        oPrevious = oPI;
        if (!poGraphicsLayer->AddPoint(j + 1L, GUI::MapDialogC::MC_Fix, oPI,
                                       GUI::BitmapDrawingInfoC(BITMAP_PI), PILabel(*poRow, bProfile)))
        {
            UTL_ASSERT_TEXT(bProfile ? "poGraphicsLayer->AddPoint(j + 1, GUI::MapDialogC::MC_Fix, spToPoint, "
                                       "RSC::BitmapManagerC::CV_CROSS_PLOT_CIRCLE, "
                                       "GUI::TextDrawingInfoC(strElevationAndChainage, 0, 15))"
                                     : "poGraphicsLayer->AddPoint(j + 1, GUI::MapDialogC::MC_Fix, spToPoint, "
                                       "RSC::BitmapManagerC::CV_CROSS_PLOT_CIRCLE, strCoords)");
        }
    }
}

// Adds the drawing with this id to the selection. It does not clear what was selected before; the
// callers do that first.
void MapViewControllerC::SelectDrawing(ABL::GraphicsLayerC& oLayer, long lId, const char* pszFailure)
{
    const GUI::MapItemCollectionC::ItemPtrT spItem = oLayer.GetElementById(lId);
    if (!spItem || !oLayer.GetSelection().AddItem(spItem))
    {
        UTL_ASSERT_TEXT(pszFailure);
    }
}

// Marks the list's current PI on the map. The result says whether a PI list is in charge, not
// whether a PI was marked: an empty list also returns true, and UpdateMap then leaves the element
// list aside.
bool MapViewControllerC::SelectPIOnMap()
{
    CVEditorModelC* poModel = GetCVEModel();
    if (GetMapDialog() == nullptr || poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    const PIListIteratorC* poList = poModel->m_poPIListIter;
    if (poList == nullptr)
    {
        return false;
    }
    ABL::GraphicsLayerC* poGraphicsLayer = GetGraphicsLayer();
    if (poGraphicsLayer == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    poGraphicsLayer->GetSelection().Clear();
    // An empty list has no PI on the map to select.
    if (poList->GetItemCount() == 0)
    {
        return true;
    }
    SelectDrawing(*poGraphicsLayer, poList->GetSelectedId() + 1L,
                  "poGraphicsLayer->GetSelection().AddItem(boost::shared_ptr<ABL::GraphicsMapItemC>(new "
                  "ABL::GraphicsMapItemC(poGraphicsLayer->GetElementById(poCVEModel->m_poPIListIter->"
                  "GetSelectedId() + 1))))");
    return true;
}

// Marks the list's current element on the map. It returns false when the list is missing or has no
// element, and true also when the current row is one that has no drawing.
bool MapViewControllerC::SelectSegmentOnMap()
{
    CVEditorModelC* poModel = GetCVEModel();
    if (GetMapDialog() == nullptr || poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    const SegmentListIteratorC* poList = poModel->m_poSegmentListIter;
    // The start and end rows take two places, so fewer than three rows mean that there is no
    // element.
    if (poList == nullptr || poList->GetItemCount() < 3)
    {
        return false;
    }
    ABL::GraphicsLayerC* poGraphicsLayer = GetGraphicsLayer();
    if (poGraphicsLayer == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    poGraphicsLayer->GetSelection().Clear();
    // The start and end rows have no element on the map: nothing is selected.
    const unsigned short nRow = poList->GetSelectedId();
    // In a list of five rows, rows 1 to 3 are elements, while 0 and 4 are the start and end rows.
    if (nRow == 0 || nRow + 1U >= poList->GetItemCount())
    {
        return true;
    }
    SelectDrawing(*poGraphicsLayer, nRow,
                  "poGraphicsLayer->GetSelection().AddItem(boost::shared_ptr<ABL::GraphicsMapItemC>(new "
                  "ABL::GraphicsMapItemC(poGraphicsLayer->GetElementById(poCVEModel->m_poSegmentListIter->"
                  "GetSelectedId()))))");
    return true;
}

// Fits the view to the drawing through GetZoomExtent, which does the zooming itself, and then sets
// the filter to the extent it hands back.
void MapViewControllerC::ZoomToGraphics(bool bCentre)
{
    ABL::MapDialogC* pMapDlg = GetMapDialog();
    if (pMapDlg == nullptr)
    {
        UTL_ASSERT_TEXT("0 != pMapDlg");
        return;
    }
    GMP::EnvelopeC oExtent;
    GetZoomExtent(oExtent);
    pMapDlg->SetFilterExtent(oExtent);
    if (bCentre)
    {
        CentreView();
    }
}

void MapViewControllerC::CentreView()
{
    ABL::MapDialogC* pMapDlg = GetMapDialog();
    if (pMapDlg == nullptr)
    {
        UTL_ASSERT_TEXT("0 != pMapDlg");
        return;
    }
    const GUI::MapExtentC oWindow = pMapDlg->GetWindow();
    // An empty window has no middle, and the view is then left as it is.
    if (!oWindow.IsEmpty())
    {
        pMapDlg->CentreOn(GMP::Point3DC(0.5 * (oWindow.GetMinX() + oWindow.GetMaxX()),
                                        0.5 * (oWindow.GetMinY() + oWindow.GetMaxY())),
                          1);
    }
}

// Returns true only with a usable extent in rExtent: that of the edited element's clone during an
// edit, that of the whole layer otherwise.
bool MapViewControllerC::GetCentreExtent(GMP::EnvelopeC& rExtent)
{
    const CVEditorModelC* poModel = GetCVEModel();
    ABL::GraphicsLayerC* poGraphicsLayer = GetGraphicsLayer();
    if (poModel == nullptr || poGraphicsLayer == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    if (poModel->m_pSegmentCopy != nullptr)
    {
        return m_pLastGeometry && m_pLastGeometry->GetEnvelope(rExtent) == GMP::GMP_S_OK && !rExtent.IsEmpty();
    }
    bool bLayerEmpty = false;
    poGraphicsLayer->GetExtent(rExtent, GUI::MapDialogC::CS_Plot, bLayerEmpty);
    return !bLayerEmpty && !rExtent.IsEmpty();
}

// Sets the exaggeration that suits the extent and writes it into the name of the height axis.
void MapViewControllerC::FitProfile(ABL::MapDialogC& oMapDialog, const GMP::EnvelopeC& rExtent, double dMarginFactor)
{
    GMP::EnvelopeC oShown(rExtent);
    const double dMargin = dMarginFactor * rExtent.GetWidth();
    // The margin is added to the width alone, because PROFILE_FILL already leaves room above and
    // below. At a factor of 0.1 a profile 500 long is fitted as 600.
    oShown.PutCoords(rExtent.GetXMin() - dMargin, rExtent.GetYMin(), rExtent.GetXMax() + dMargin, rExtent.GetYMax());
    const double dExaggeration = FitExaggeration(oShown);
    oMapDialog.SetPlotExaggeration(dExaggeration);
    // The picture has no status line: its height axis says how much it is exaggerated.
    oMapDialog.SetPlotAxisNames(StringC(), StringC(EDITOR_TEXTS, TOK_Elevation) + StringC(L" (") +
                                               StringC(EDITOR_TEXTS, TOK_VExaggeration) + StringC(L" ") +
                                               FormatExaggeration(dExaggeration) + StringC(L")"));
}

// Gives a flat extent a second dimension so that it can be zoomed to. Returns false if the extent
// is empty or a single point, which offers no size to use.
bool MapViewControllerC::SquareFlatExtent(GMP::EnvelopeC& rExtent)
{
    if (rExtent.IsEmpty())
    {
        return false;
    }
    // A straight along an axis has a box of no width or no height: a square shows it.
    if (rExtent.GetWidth() == 0.0 || rExtent.GetHeight() == 0.0)
    {
        // The side that is not zero becomes the side of the square. A level line from (0, 20) to
        // (100, 20) with its centre at (50, 20) then covers heights from -30 to 70.
        const double dSide = rExtent.GetWidth() != 0.0 ? rExtent.GetWidth() : rExtent.GetHeight();
        if (dSide == 0.0)
        {
            return false;
        }
        GMP::Point3DC oCentre;
        rExtent.GetReferencePoint(oCentre);
        rExtent.PutCoords(oCentre.GetX() - 0.5 * dSide, oCentre.GetY() - 0.5 * dSide, oCentre.GetX() + 0.5 * dSide,
                          oCentre.GetY() + 0.5 * dSide);
    }
    return true;
}

// Works out the extent to show, zooms to it and returns it with its margin. If it stops early, the
// extent handed back may be empty or lack the margin.
void MapViewControllerC::GetZoomExtent(GMP::EnvelopeC& rExtent)
{
    ABL::MapDialogC* pMapDlg = GetMapDialog();
    if (pMapDlg == nullptr)
    {
        UTL_ASSERT_TEXT("pMapDlg");
        return;
    }
    const CVEditorModelC* poModel = GetCVEModel();
    ABL::GraphicsLayerC* poGraphicsLayer = GetGraphicsLayer();
    if (poModel == nullptr || poGraphicsLayer == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    const bool bUnderEdit = poModel->m_pSegmentCopy != nullptr;
    if (bUnderEdit)
    {
        if (!m_pLastGeometry || m_pLastGeometry->GetEnvelope(rExtent) != GMP::GMP_S_OK)
        {
            UTL_ASSERT_TEXT("false");
            return;
        }
        const GUI::MapExtentC oWindow = pMapDlg->GetWindow();
        // The middle of the present window is added to the extent, so the view grows to hold both
        // the edited element and the place the user was looking at.
        if (!oWindow.IsEmpty())
        {
            rExtent.Add(GMP::Point3DC(0.5 * (oWindow.GetMinX() + oWindow.GetMaxX()),
                                      0.5 * (oWindow.GetMinY() + oWindow.GetMaxY())));
        }
    }
    else
    {
        bool bLayerEmpty = false;
        poGraphicsLayer->GetExtent(rExtent, GUI::MapDialogC::CS_Plot, bLayerEmpty);
        if (bLayerEmpty)
        {
            return;
        }
    }
    // Has to precede the fit and the zoom, which both work with the extent's width and height.
    if (!SquareFlatExtent(rExtent))
    {
        return;
    }
    const double dMarginFactor = bUnderEdit ? MARGIN_UNDER_EDIT : MARGIN;
    // Only a profile is exaggerated. This happens before either zoom, so both work with the same
    // vertical scale.
    if (poModel->m_eDesignState != DES_Horizontal)
    {
        FitProfile(*pMapDlg, rExtent, dMarginFactor);
    }
    if (!pMapDlg->SetFilterExtent(rExtent))
    {
        UTL_ASSERT_TEXT("pMapDlg->SetFilterExtent(rExtent)");
    }
    if (!pMapDlg->ZoomToExtent(rExtent))
    {
        return;
    }
    // A margin on every side: an element end or a PI on the drawing's edge keeps its whole
    // symbol in the view.
    const double dMargin = dMarginFactor * rExtent.GetWidth();
    const double dMarginUp = dMarginFactor * rExtent.GetHeight();
    rExtent.PutCoords(rExtent.GetXMin() - dMargin, rExtent.GetYMin() - dMarginUp, rExtent.GetXMax() + dMargin,
                      rExtent.GetYMax() + dMarginUp);
    // The filter is widened together with the extent, as the earlier one was set without the
    // margin.
    pMapDlg->SetFilterExtent(rExtent);
    pMapDlg->ZoomToExtent(rExtent);
}
} // namespace CVE
