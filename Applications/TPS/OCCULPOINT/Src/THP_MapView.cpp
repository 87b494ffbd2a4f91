/*
 * Draws the survey into three layers of a map dialog that is handed in from outside. SetMapDialog
 * and then Setup have to run first, because the drawing methods find their layers by id and do
 * nothing when one is absent. UpdateGraphics refills the graphics layer by walking the model's
 * points, UpdateTarget moves the target in the track layer, and ZoomToGraphics fits the view to
 * what was drawn. The walk uses the model's own current index, which other code shares, so it is
 * put back at the end.
 */
#include "THP_MapView.h"

#include "ABL/AppSystemInfoC.h"
#include "ABL/DBCommonFunctionsC.h"
#include "ABLMap/DbPointLayerC.h"
#include "ABLMap/GraphicsLayerC.h"
#include "ABLMap/MapDialogC.h"
#include "ABLMap/TrackLayerC.h"
#include "GMP/EnvelopeC.h"
#include "GMP/LineC.h"
#include "GUI/MapSymbols.h"
#include "THP_ConfigModel.h"
#include "THP_Model.h"
#include "UTL/Report.h"

namespace THP
{
namespace
{
// A copy of the point at the model's current index, needed because the index has moved on by the
// time a line between two points is drawn.
struct ElementS
{
    GMP::Point3DC oAt;
    bool bMeasured;
};

ElementS CurrentElement(const THPModelC& oModel)
{
    return {GMP::Point3DC(oModel.GetCoordEast(), oModel.GetCoordNorth(), oModel.GetCoordElev()),
            oModel.IsPointMeasured()};
}

// The arrow cap sits at the second point, so the order of the points matters when bArrow is set.
void AddLine(ABL::GraphicsLayerC& oLayer, const GMP::Point3DC& oFrom, const GMP::Point3DC& oTo, bool bArrow)
{
    const GMP::LineC oLine(oFrom, oTo);
    if (!oLayer.AddCurve(0, GUI::MapDialogC::MC_Fix, &oLine,
                         GUI::CurveDrawingInfoC(bArrow ? GUI::CAP_ToPoint : GUI::CAP_No, GUI::SOLID_PATTERN, 0, 1)))
    {
        UTL_ASSERT_TEXT("poGraphicsLayer->AddCurve(0, GUI::MapDialogC::MC_Fix, new GMP::LineC(...))");
    }
}

// The reflectors are measured points; the hidden point is computed and must not look like
// one of them, or the surveyor could take a reflector for the point on the ground.
void AddSymbol(ABL::GraphicsLayerC& oLayer, const THPModelC& oModel, GUI::MapBitmapE eSymbol)
{
    // East and north come from the point at the model's current index; the elevation is a
    // constant, so a symbol's height says nothing about its point.
    const GMP::Point3DC oAt(oModel.GetCoordEast(), oModel.GetCoordNorth(), 1.0);
    if (!oLayer.AddPoint(0, GUI::MapDialogC::MC_Fix, oAt, GUI::BitmapDrawingInfoC(eSymbol),
                         oModel.GetPointVecID()))
    {
        UTL_ASSERT_TEXT("poGraphicsLayer->AddPoint(0, GUI::MapDialogC::MC_Fix, spPoint, RSC::BitmapManagerC::P_MEAS, "
                        "poThpModel->GetPointVecID())");
    }
}
} // namespace

bool MapViewControllerC::SetModel(GUI::ModelC* poModel)
{
    // A null model or one of another type is turned down before the base class sees it, so the
    // model set earlier stays in place.
    if (dynamic_cast<THPModelC*>(poModel) == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    return GUI::ControllerC::SetModel(poModel);
}

THPModelC* MapViewControllerC::GetThpModel() const
{
    if (GetModel() == nullptr)
    {
        UTL_ASSERT_TEXT("ModelHandlerC::GetModel() != 0");
    }
    return dynamic_cast<THPModelC*>(GetModel());
}

ABL::MapDialogC* MapViewControllerC::GetMapDialog()
{
    return m_poMapDialog;
}

void MapViewControllerC::Setup()
{
    ABL::MapDialogC* poMapDialog = GetMapDialog();
    if (poMapDialog == nullptr)
    {
        UTL_ASSERT_TEXT("0 != poMapDialog");
        return;
    }
    // The dialog and the points layer get the same database, the measurement job as it is at this
    // moment.
    ODM::DbDatabaseC* poJob = ABL::AppSystemInfoC::Instance()->GetJobDatabase(ABL::AppSystemInfoC::JM_MeasJob);
    poMapDialog->SetDatabase(poJob);
    if (!poMapDialog->AddLayer(new ABL::DbPointLayerC(LID_Points, poJob)))
    {
        UTL_ASSERT_TEXT("poMapDialog->AddLayer(poLayer)");
    }
    if (!poMapDialog->AddLayer(new ABL::GraphicsLayerC(LID_Graphics)))
    {
        UTL_ASSERT_TEXT("poMapDialog->AddLayer(new ABL::GraphicsLayerC(LID_Graphics))");
    }
    if (!poMapDialog->AddLayer(new ABL::TrackLayerC(LID_Track)))
    {
        UTL_ASSERT_TEXT("poMapDialog->AddLayer(new ABL::TrackLayerC(LID_Track))");
    }
}

void MapViewControllerC::OnControllerActivated()
{
    GUI::ControllerC::OnControllerActivated();
    // Points may have been measured while the map was not shown, so each activation draws anew.
    UpdateGraphics();
}

void MapViewControllerC::UpdateGraphics()
{
    THPModelC* poModel = GetThpModel();
    ABL::MapDialogC* poMapDialog = GetMapDialog();
    auto* poLayer = poMapDialog == nullptr ? nullptr
                                           : dynamic_cast<ABL::GraphicsLayerC*>(poMapDialog->GetLayer(LID_Graphics));
    // This return comes before RemoveAll, so with an empty points vector the layer keeps what it
    // showed.
    if (poModel == nullptr || poLayer == nullptr || poModel->GetPointsVecSize() == 0)
    {
        return;
    }
    poLayer->RemoveAll();
    // Every path from here on reaches SetPointsVecIdx below, so the caller finds the model at the
    // same point as before.
    const unsigned short nIdx = poModel->GetPointsVecIdx();
    poModel->MovePointsVecTo(false);
    // Only the reflectors before the active one are drawn: with a value of 2 the loop visits R1
    // and R2, with 0 it draws none. A reflector in that range without a measurement is stepped
    // over.
    const int nNext = poModel->GetActRefl();
    for (int n = 0; n < nNext; ++n)
    {
        if (poModel->IsPointMeasured())
        {
            AddSymbol(*poLayer, *poModel, GUI::MB_MeasuredPoint);
        }
        poModel->NextPointsVec();
    }
    const bool bHidden = poModel->IsHiddenPointValid();
    if (bHidden)
    {
        poModel->MovePointsVecTo(true);
        AddSymbol(*poLayer, *poModel, GUI::MB_ComputedPoint);
    }
    // Both are read whether measured or not; the test below decides on their use. When R2 is the
    // active reflector the value is 1, and no rod line appears even if R2 still holds an older
    // measurement.
    poModel->MovePointsVecTo(false);
    const ElementS oR1 = CurrentElement(*poModel);
    poModel->NextPointsVec();
    const ElementS oR2 = CurrentElement(*poModel);
    if (nNext >= 2 && oR1.bMeasured && oR2.bMeasured)
    {
        AddLine(*poLayer, oR1.oAt, oR2.oAt, false);
    }
    // The arrow starts at R2 with two reflectors as well as with three. With another count the
    // hidden point keeps its symbol but gets no line.
    const short nRefl = poModel->GetConfigModel()->m_nNoOfRefl;
    if (bHidden && (nRefl == 2 || nRefl == 3))
    {
        poModel->MovePointsVecTo(true);
        AddLine(*poLayer, oR2.oAt, CurrentElement(*poModel).oAt, true);
    }
    poModel->SetPointsVecIdx(nIdx);
    poMapDialog->RefreshMap();
}

GMP::EnvelopeC MapViewControllerC::WidenedExtent(const GMP::EnvelopeC& oExtent)
{
    if (oExtent.IsEmpty())
    {
        return oExtent;
    }
    // North too: a rod seen from above runs corner to corner, and the hidden point would sit
    // on the map's frame under its scale bar.
    const double dMarginEast = ZOOM_MARGIN * oExtent.GetWidth();
    const double dMarginNorth = ZOOM_MARGIN * oExtent.GetHeight();
    // An extent from 100 to 110 east and 50 to 54 north has margins of 1.5 and 0.6, giving 98.5 to
    // 111.5 and 49.4 to 54.6. A side of no length gets no margin.
    return GMP::EnvelopeC(oExtent.GetXMin() - dMarginEast, oExtent.GetYMin() - dMarginNorth,
                          oExtent.GetXMax() + dMarginEast, oExtent.GetYMax() + dMarginNorth);
}

void MapViewControllerC::ZoomToGraphics()
{
    ABL::MapDialogC* poMapDialog = GetMapDialog();
    GUI::LayerC* poLayer = poMapDialog == nullptr ? nullptr : poMapDialog->GetLayer(LID_Graphics);
    if (poLayer == nullptr)
    {
        return;
    }
    GMP::EnvelopeC oExtent;
    // Starts as empty, so the view stays where it is unless the layer reports an extent.
    bool bEmpty = true;
    poLayer->GetExtent(oExtent, 0, bEmpty);
    if (!bEmpty)
    {
        poMapDialog->ZoomToExtent(WidenedExtent(oExtent));
    }
    poMapDialog->RefreshMap();
}

void MapViewControllerC::UpdateTarget()
{
    THPModelC* poModel = GetThpModel();
    ABL::MapDialogC* poMapDialog = GetMapDialog();
    auto* poTrack = poMapDialog == nullptr ? nullptr : dynamic_cast<ABL::TrackLayerC*>(poMapDialog->GetLayer(LID_Track));
    GMP::Point3DC oPoint;
    // The null tests stand first because the conversion already uses the model. Without a usable
    // position the target drawn before stays where it is.
    if (poModel == nullptr || poTrack == nullptr ||
        !ABL::DBCommonFunctionsC::MapPosition2GeoPoint(poModel->GetPositionRecord(), oPoint))
    {
        return;
    }
    const ABL::TrackLayerC::GeometryPtrT spPoint(new GMP::Point3DC(oPoint));
    // The update fails as long as the layer has no object with this id, so the first call adds it
    // and later calls move it. The report comes only when both fail.
    if (!poTrack->UpdateTrackingObject(TRACK_Target, spPoint) &&
        !poTrack->AddTrackingObject(spPoint, ABL::MapGraphicsDataC(), TRACK_Target, GUI::MB_Prism,
                                    GUI::BAP_BottomCentre, ABL::TrackLayerC::SP_No))
    {
        UTL_ASSERT_TEXT("UpdateTrackObject(TRACK_Target, static_cast<GMP::GeometryBaseC*>(spTargetPt.p), 0, "
                        "RSC::BitmapManagerC::BE_REFLECTOR)");
    }
    poMapDialog->RefreshMap();
}

// False also without a dialog or track layer. The map is not refreshed here, unlike in
// UpdateTarget.
bool MapViewControllerC::RemoveTrackObject(long lTrackId)
{
    ABL::MapDialogC* poMapDialog = GetMapDialog();
    auto* poTrack = poMapDialog == nullptr ? nullptr : dynamic_cast<ABL::TrackLayerC*>(poMapDialog->GetLayer(LID_Track));
    return poTrack != nullptr && poTrack->RemoveTrackingObject(lTrackId);
}
} // namespace THP
