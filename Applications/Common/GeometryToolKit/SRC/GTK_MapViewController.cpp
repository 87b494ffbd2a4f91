/*
 * Draws the model's reference on a map above the measurement job's layers and fits the map to it.
 * Setup adds the layers, Redraw empties the graphics layer and refills it through DrawGeometry,
 * and ZoomToExtent frames the result. The model's m_pSegmentCopy steers both halves: while it is
 * set, the reference turns grey, the copy is drawn last, and the zoom frames the copy instead of
 * the whole drawing. DrawGeometry passes that last curve on in m_pLastGeometry, so a redraw has to
 * come before a fit, which is the order RedrawAndFit keeps.
 */
#include "GTK_MapViewController.h"

#include "ControllerFlags.h"
#include "GTK_Model.h"

#include "ABL/AppSystemInfoC.h"
#include "ABLMap/CadLayerC.h"
#include "ABLMap/DbAreaLayerC.h"
#include "ABLMap/DbLineLayerC.h"
#include "ABLMap/DbPointLayerC.h"
#include "ABLMap/GraphicsLayerC.h"
#include "ABLMap/MapDialogC.h"
#include "ABLMap/TrackLayerC.h"
#include "GMP/EnvelopeC.h"
#include "GMP/SegmentC.h"
#include "UTL/Report.h"

#include <algorithm>

namespace GTK
{
namespace
{
// Both margins are fractions of the extent's width, added once on the left and once on the right.
constexpr double MARGIN = 0.1;
constexpr double MARGIN_UNDER_EDIT = 0.2;

ODM::DbDatabaseC* MeasJob()
{
    return ABL::AppSystemInfoC::Instance()->GetJobDatabase(ABL::AppSystemInfoC::JM_MeasJob);
}

// Null when the layer is absent or of another class; each caller tests for it.
ABL::GraphicsLayerC* GraphicsLayer(ABL::MapDialogC& oMap)
{
    return dynamic_cast<ABL::GraphicsLayerC*>(oMap.GetLayer(GtkMapViewControllerC::LID_Graphics));
}
} // namespace

GtkMapViewControllerC::GtkMapViewControllerC() : m_oCallbacks(BindCommand(&GtkMapViewControllerC::OnNotify)) {}

GtkMapViewControllerC::~GtkMapViewControllerC()
{
    DetachAll();
}

GtkModelC* GtkMapViewControllerC::GetGtkModel() const
{
    auto* poModel = dynamic_cast<GtkModelC*>(GetModel());
    UTL_VERIFY(0 != poModel);
    return poModel;
}

void GtkMapViewControllerC::Execute(long lEventId, long lArgument)
{
    GTK::Execute(*this, m_oCallbacks, lEventId, lArgument, 0);
}

// The constructor binds this virtual by member pointer, and a call through such a pointer reaches
// the override of a derived controller.
void GtkMapViewControllerC::OnNotify(long, long) {}

bool GtkMapViewControllerC::TestControllerFlags(unsigned long ulFlags) const
{
    // The leading :: picks the global function; without it the name would resolve to this method,
    // which would call itself without end.
    return ::TestControllerFlags(ulFlags);
}

void GtkMapViewControllerC::Setup()
{
    ABL::MapDialogC* poMapDialog = GetMapDialog();
    if (poMapDialog == nullptr)
    {
        UTL_ASSERT_TEXT("0 != poMapDialog");
    }
    else
    {
        poMapDialog->SetDatabase(MeasJob());
        if (!poMapDialog->AddLayer(new ABL::DbPointLayerC(LID_DbPoint, MeasJob())))
        {
            UTL_ASSERT_TEXT("poMapDialog->AddLayer(new ABL::DbPointLayerC(LID_DbPoint, "
                            "ABL::AppSystemInfoC::Instance()->GetJobDatabase(ABL::AppSystemInfoC::JM_MeasJob)))");
        }
        if (!poMapDialog->AddLayer(new ABL::DbLineLayerC(LID_DbLine, MeasJob())))
        {
            UTL_ASSERT_TEXT("poMapDialog->AddLayer(new ABL::DbLineLayerC(LID_DbLine, "
                            "ABL::AppSystemInfoC::Instance()->GetJobDatabase(ABL::AppSystemInfoC::JM_MeasJob)))");
        }
        if (!poMapDialog->AddLayer(new ABL::DbAreaLayerC(LID_DbArea, MeasJob())))
        {
            UTL_ASSERT_TEXT("poMapDialog->AddLayer(new ABL::DbAreaLayerC(LID_DbArea, "
                            "ABL::AppSystemInfoC::Instance()->GetJobDatabase(ABL::AppSystemInfoC::JM_MeasJob)))");
        }
        if (!poMapDialog->AddLayer(new ABL::GraphicsLayerC(LID_Graphics)))
        {
            UTL_ASSERT_TEXT("poMapDialog->AddLayer(new ABL::GraphicsLayerC(LID_Graphics))");
        }
        if (!poMapDialog->AddLayer(new ABL::TrackLayerC(LID_Track)))
        {
            UTL_ASSERT_TEXT("poMapDialog->AddLayer(new ABL::TrackLayerC(LID_Track))");
        }
        if (!poMapDialog->AddLayer(new ABL::CadLayerC(LID_CAD, MeasJob())))
        {
            UTL_ASSERT_TEXT("poMapDialog->AddLayer(new ABL::CadLayerC(LID_CAD, "
                            "ABL::AppSystemInfoC::Instance()->GetJobDatabase(ABL::AppSystemInfoC::JM_MeasJob)))");
        }
    }
    // The base set-up runs last, when the layers are in place, and it runs even without a map
    // dialog.
    GUI::ControllerC::Setup();
}

void GtkMapViewControllerC::Redraw()
{
    ABL::MapDialogC* poMapDialog = GetMapDialog();
    GtkModelC* poModel = GetGtkModel();
    if (poMapDialog == nullptr)
    {
        UTL_ASSERT_TEXT("0 != poMapDialog");
        return;
    }
    if (poModel == nullptr)
    {
        return;
    }
    // The job's objects stay behind the reference: the fit takes in the reference only.
    if (GUI::LayerC* poPoints = poMapDialog->GetLayer(LID_DbPoint))
    {
        // The points stay visible in every design state and are only left out of the extent.
        poPoints->SetUsedForExtent(false);
    }
    for (long lId : {static_cast<long>(LID_DbLine), static_cast<long>(LID_DbArea)})
    {
        GUI::LayerC* poLayer = poMapDialog->GetLayer(lId);
        if (poLayer == nullptr)
        {
            continue;
        }
        // While a plan is edited the job's own lines and areas would hide it.
        if (poModel->m_eDesignState == DES_Horizontal)
        {
            poLayer->SetVisible(false);
            poLayer->EnableSelection(false);
        }
        else
        {
            poLayer->SetUsedForExtent(false);
        }
    }
    ABL::GraphicsLayerC* poGraphicsLayer = GraphicsLayer(*poMapDialog);
    if (poGraphicsLayer == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // DrawGeometry only adds curves, so without this each redraw would pile a new copy of the
    // drawing on the old one.
    poGraphicsLayer->RemoveAll();
    const unsigned long ulColour = poGraphicsLayer->GetColour();
    // While the vertical alignment is edited this is the profile, otherwise the plan, so the same
    // loop draws either.
    if (const GtkReference2DC* poReference = poModel->GetReference2D())
    {
        const bool bProfile = poReference->IsVerticalAlignment();
        poMapDialog->SetMapMode(bProfile ? 2 : 1);
        poMapDialog->SetPlotMode(bProfile);
        const unsigned long ulElements = poModel->m_pSegmentCopy != nullptr ? GREY : ulColour;
        for (std::uint32_t n = 0; n < poReference->GetSegmentCount(); ++n)
        {
            DrawGeometry(poReference->GetSegment(n), ulElements);
        }
        // As every map names its lines, the reference carries its name, once, on its
        // middle element.
        if (poReference->GetSegmentCount() > 0)
        {
            // The index counts on the layer having been emptied above and on one curve being added
            // per element, in order: 5 elements put the label on index 2, a single one on index 0.
            // The name comes from m_poReference because poReference may be just the profile inside
            // it.
            poGraphicsLayer->SetDrawingLabel(poReference->GetSegmentCount() / 2, poModel->m_poReference->GetName());
        }
    }
    // The copy must come after the reference's elements: it then lies on top of them and is what
    // m_pLastGeometry holds when ZoomToExtent asks for the element under edit.
    if (poModel->m_pSegmentCopy != nullptr)
    {
        DrawGeometry(poModel->m_pSegmentCopy, ulColour);
    }
}

void GtkMapViewControllerC::DrawGeometry(const GMP::SegmentC* poSegment, unsigned long ulColour)
{
    ABL::MapDialogC* poMapDialog = GetMapDialog();
    if (poMapDialog == nullptr || poSegment == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    ABL::GraphicsLayerC* poGraphicsLayer = GraphicsLayer(*poMapDialog);
    if (poGraphicsLayer == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // The map gets a clone, not the model's own segment, and the member keeps that clone
    // referenced after this call. Each call replaces it, so only the latest curve is remembered.
    m_pLastGeometry = poSegment->Clone();
    if (!poGraphicsLayer->AddCurve(0, GUI::MapDialogC::MC_Fix, m_pLastGeometry.Get(),
                                   GUI::CurveDrawingInfoC(GUI::CAP_No, 0xffffffffUL, ulColour, 2)))
    {
        UTL_ASSERT_TEXT("poGraphicsLayer->AddCurve(0, GUI::MapDialogC::MC_Fix, m_pLastGeometry, "
                        "GUI::CurveDrawingInfoC(GUI::CAP_No, 0xffffffffUL, eColor, 2))");
    }
}

// Works in two passes, first the bare box and then the box with its margin, and leaves the final
// box in rExtent for the caller.
void GtkMapViewControllerC::ZoomToExtent(GMP::EnvelopeC& rExtent)
{
    ABL::MapDialogC* pMapDlg = GetMapDialog();
    if (pMapDlg == nullptr)
    {
        UTL_ASSERT_TEXT("pMapDlg");
        return;
    }
    ABL::GraphicsLayerC* poGraphicsLayer = GraphicsLayer(*pMapDlg);
    if (poGraphicsLayer == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    const GtkModelC* poModel = GetGtkModel();
    const bool bUnderEdit = poModel != nullptr && poModel->m_pSegmentCopy != nullptr;
    bool bLayerEmpty = false;
    if (!bUnderEdit)
    {
        poGraphicsLayer->GetExtent(rExtent, GUI::MapDialogC::CS_Plot, bLayerEmpty);
    }
    else if (!m_pLastGeometry || m_pLastGeometry->GetEnvelope(rExtent) != GMP::GMP_S_OK)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // With nothing drawn there is nothing to frame, and the map keeps its present view.
    if (rExtent.IsEmpty() || bLayerEmpty)
    {
        return;
    }
    // A straight along an axis has a box of no width or no height: a square shows it.
    if (rExtent.GetWidth() == 0.0 || rExtent.GetHeight() == 0.0)
    {
        // A box without width and height gives no size from which to build a square, so the view
        // stays as it is.
        if (rExtent.GetWidth() == 0.0 && rExtent.GetHeight() == 0.0)
        {
            return;
        }
        GMP::Point3DC oCentre;
        rExtent.GetReferencePoint(oCentre);
        // A line from (0, 0) to (100, 0) has width 100 and height 0; half of the larger side is
        // 50, and around the centre (50, 0) the box becomes (0, -50) to (100, 50).
        const double dHalf = 0.5 * std::max(rExtent.GetWidth(), rExtent.GetHeight());
        rExtent.PutCoords(oCentre.GetX() - dHalf, oCentre.GetY() - dHalf, oCentre.GetX() + dHalf,
                          oCentre.GetY() + dHalf);
    }
    if (!pMapDlg->SetFilterExtent(rExtent))
    {
        UTL_ASSERT_TEXT("pMapDlg->SetFilterExtent(rExtent)");
    }
    // When the map refuses the bare box, no margin is tried and rExtent stays without one.
    if (!pMapDlg->ZoomToExtent(rExtent))
    {
        return;
    }
    double dX1 = 0.0;
    double dY1 = 0.0;
    double dX2 = 0.0;
    double dY2 = 0.0;
    rExtent.GetCoords(dX1, dY1, dX2, dY2);
    // For a box from x = 0 to x = 100 the margin is 10, giving -10 to 110, or 20 under edit,
    // giving -20 to 120. The y range is left alone.
    const double dMargin = (bUnderEdit ? MARGIN_UNDER_EDIT : MARGIN) * (dX2 - dX1);
    rExtent.PutCoords(dX1 - dMargin, dY1, dX2 + dMargin, dY2);
    if (!pMapDlg->SetFilterExtent(rExtent))
    {
        UTL_ASSERT_TEXT("pMapDlg->SetFilterExtent(rExtent)");
    }
    pMapDlg->ZoomToExtent(rExtent);
}

void GtkMapViewControllerC::FitToDrawing(bool bRedraw)
{
    if (GetMapDialog() == nullptr)
    {
        return;
    }
    GMP::EnvelopeC oExtent;
    ZoomToExtent(oExtent);
    // ZoomToExtent is virtual; setting the filter again here makes it follow the extent that an
    // override hands back as well.
    GetMapDialog()->SetFilterExtent(oExtent);
    if (bRedraw && GetMapDialog() != nullptr)
    {
        // This repaints the dialog only; the controller's own Redraw, which rebuilds the curves,
        // is not run.
        GetMapDialog()->Redraw(1);
    }
}

void GtkMapViewControllerC::RedrawAndFit()
{
    // Dropping the old curve first keeps a fit under edit from framing an element of an earlier
    // drawing if Redraw returns before it draws.
    m_pLastGeometry = nullptr;
    Redraw();
    FitToDrawing(false);
}
} // namespace GTK
