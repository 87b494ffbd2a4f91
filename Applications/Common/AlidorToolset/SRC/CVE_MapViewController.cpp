#include "CVE_MapViewController.h"

#include "ABL/GraphicsLayerC.h"
#include "ABL/GraphicsMapItemC.h"
#include "ABL/MapDialogC.h"
#include "CVE_EditorModel.h"
#include "CVE_MapViewDialog.h"
#include "CVE_SegmentListIterator.h"
#include "CVE_XMLManager.h"
#include "GMP/EnvelopeC.h"
#include "GMP/SegmentC.h"
#include "UTL/Report.h"

#include <algorithm>
#include <utility>

namespace CVE
{
namespace
{
constexpr double MARGIN = 0.1;
constexpr double MARGIN_UNDER_EDIT = 0.2;
constexpr int MAP_Plan = 1;
constexpr int MAP_Profile = 2;

GMP::RefCountPtrC<GMP::Point3DC> PlanPoint(const GMP::Point3DC& oPoint)
{
    return GMP::RefCountPtrC<GMP::Point3DC>(new GMP::Point3DC(oPoint.GetX(), oPoint.GetY()));
}
} // namespace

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
    if (poModel->m_poSegmentListIter == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    if (!poModel->m_poSegmentListIter->SetSelectedId(static_cast<unsigned short>(spItem->GetObjectId())))
    {
        UTL_ASSERT_TEXT("poCVEModel->m_poSegmentListIter->SetSelectedId((short)(poMapItem->GetId()))");
    }
}

void MapViewControllerC::UpdateMap()
{
    const std::uint16_t nChangedFrom = std::exchange(m_nChangedFrom, NO_CHANGE);
    if (m_bRebuildGraphics || (nChangedFrom != NO_CHANGE && !RedrawGraphicsFrom(nChangedFrom)))
    {
        m_bRebuildGraphics = false;
        m_pLastGeometry = nullptr;
        RedrawGraphics();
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
    if (SelectSegmentOnMap())
    {
        CentreView();
    }
}

void MapViewControllerC::MarkElementsChanged(std::uint16_t nFirst)
{
    m_nChangedFrom = std::min(m_nChangedFrom, nFirst);
}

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
        DrawElement(i, poAlignment->GetSegment(i), 0);
    }
    NameMiddleElement();
    return true;
}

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
    poGraphicsLayer->EnableSelection(!bUnderEdit);
    poGraphicsLayer->RemoveAll();
    const bool bPlan = poModel->m_eDesignState == DES_Horizontal;
    poMapDialog->SetMapMode(bPlan ? MAP_Plan : MAP_Profile);
    poMapDialog->SetPlotMode(!bPlan);
    if (!bPlan)
    {
        poMapDialog->ShowLayer(LID_CAD, false);
    }
    const GTK::GtkReference2DC* poAlignment = GetDrawnAlignment();
    if (poAlignment == nullptr)
    {
        return;
    }
    const unsigned long ulColour = bUnderEdit ? COLOUR_Behind : 0;
    const std::uint16_t nCount = static_cast<std::uint16_t>(poAlignment->GetSegmentCount());
    for (std::uint16_t i = 0; i < nCount; ++i)
    {
        DrawElement(i, poAlignment->GetSegment(i), ulColour);
    }
    NameMiddleElement();
    if (bUnderEdit)
    {
        DrawSegment(0, poModel->m_pSegmentCopy.get(), GUI::RED, 4, PATTERN_Solid);
    }
}

void MapViewControllerC::DrawElement(std::uint16_t nIndex, const GMP::SegmentC* poElement, unsigned long ulColour)
{
    ABL::GraphicsLayerC* poGraphicsLayer = GetGraphicsLayer();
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

bool MapViewControllerC::SelectSegmentOnMap()
{
    CVEditorModelC* poModel = GetCVEModel();
    if (GetMapDialog() == nullptr || poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    const SegmentListIteratorC* poList = poModel->m_poSegmentListIter;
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
    if (nRow == 0 || nRow + 1U >= poList->GetItemCount())
    {
        return true;
    }
    const GUI::MapItemCollectionC::ItemPtrT spItem = poGraphicsLayer->GetElementById(nRow);
    if (!spItem || !poGraphicsLayer->GetSelection().AddItem(spItem))
    {
        UTL_ASSERT_TEXT("poGraphicsLayer->GetSelection().AddItem(boost::shared_ptr<ABL::GraphicsMapItemC>(new "
                        "ABL::GraphicsMapItemC(poGraphicsLayer->GetElementById(poCVEModel->m_poSegmentListIter->"
                        "GetSelectedId()))))");
    }
    return true;
}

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
    if (!oWindow.IsEmpty())
    {
        pMapDlg->CentreOn(GMP::Point3DC(0.5 * (oWindow.GetMinX() + oWindow.GetMaxX()),
                                        0.5 * (oWindow.GetMinY() + oWindow.GetMaxY())),
                          1);
    }
}

bool MapViewControllerC::SquareFlatExtent(GMP::EnvelopeC& rExtent)
{
    if (rExtent.IsEmpty())
    {
        return false;
    }
    // A straight along an axis has a box of no width or no height: a square shows it.
    if (rExtent.GetWidth() == 0.0 || rExtent.GetHeight() == 0.0)
    {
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
    if (!SquareFlatExtent(rExtent))
    {
        return;
    }
    if (!pMapDlg->SetFilterExtent(rExtent))
    {
        UTL_ASSERT_TEXT("pMapDlg->SetFilterExtent(rExtent)");
    }
    if (!pMapDlg->ZoomToExtent(rExtent))
    {
        return;
    }
    const double dMargin = (bUnderEdit ? MARGIN_UNDER_EDIT : MARGIN) * rExtent.GetWidth();
    rExtent.PutCoords(rExtent.GetXMin() - dMargin, rExtent.GetYMin(), rExtent.GetXMax() + dMargin, rExtent.GetYMax());
    pMapDlg->SetFilterExtent(rExtent);
    pMapDlg->ZoomToExtent(rExtent);
}
} // namespace CVE
