/*
 * Follows the survey model's position and draws it as a tracked object on the map. Setup attaches
 * a command to the position subject; each event passes the filter in OnPositionEvent before
 * UpdateTarget converts the position, projects it if needed and hands it to the track layer. The
 * map and the target bitmap come from derived classes through pure virtual methods. The model must
 * be set before Setup, which otherwise neither opens the job nor attaches the command.
 */
#include "SXS_MapView.h"

#include "ABL/DBCommonFunctionsC.h"
#include "ABLMap/MapDialogC.h"
#include "ABL/SurveyModelC.h"
#include "GUI/ApplicationC.h"
#include "SXS_SurveyAppl.h"
#include "UTL/Report.h"

namespace SXS
{
MapViewControllerC::MapViewControllerC() : m_oPositionCommand(this, &MapViewControllerC::OnPositionEvent) {}

MapViewControllerC::~MapViewControllerC()
{
    // The survey model's subject must not keep a pointer to a command whose controller is gone.
    m_oPositionCommand.DetachAll();
}

ABL::SurveyModelC* MapViewControllerC::GetAblSurveyModel() const
{
    auto* poModel = dynamic_cast<ABL::SurveyModelC*>(GetModel());
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("0 != poModel");
    }
    return poModel;
}

void MapViewControllerC::Setup()
{
    // The position interface is a separate base, so the model is cast across to it; a null model
    // also ends up as null here.
    auto* poPosition = dynamic_cast<ABL::SurveyModelPositionI*>(GetAblSurveyModel());
    if (poPosition == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    m_oJobHelper.Open(ABL::JobHelperC::JUT_MeasJob);
    poPosition->GetPositionSubject().Attach(&m_oPositionCommand);
}

void MapViewControllerC::OnPositionEvent(long lEventId, long)
{
    const GUI::ApplicationC* poApplication = GetApplication();
    // Positions are dropped unless this application is active and no controller is open on top of
    // it, which spares map work nobody would see.
    if (lEventId == ABL::EVT_PositionChanged && poApplication != nullptr &&
        poApplication->IsActive(SxsSurveyApplC::APP_ID) && GetActiveControllerId() == GUI::AppBaseC::NO_CONTROLLER)
    {
        UpdateTarget();
    }
}

ABL::TrackLayerC* MapViewControllerC::GetTrackLayer()
{
    ABL::MapDialogC* poMap = GetMapDialog();
    // Null when there is no map, when the layer is absent, or when that id belongs to a layer of
    // another type.
    return poMap == nullptr ? nullptr : dynamic_cast<ABL::TrackLayerC*>(poMap->GetLayer(LID_Track));
}

void MapViewControllerC::UpdateTarget()
{
    ABL::MapDialogC* poMap = GetMapDialog();
    auto* poPosition = dynamic_cast<ABL::SurveyModelPositionI*>(GetAblSurveyModel());
    if (poMap == nullptr || poPosition == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // A map without a track layer is accepted quietly: the target is skipped, but the redraw below
    // still takes place.
    if (GetTrackLayer() != nullptr)
    {
        GMP::RefCountPtrC<GMP::Point3DC> spTargetPt(new GMP::Point3DC());
        // A position without plan coordinates leaves the target where it was.
        if (ABL::DBCommonFunctionsC::MapPosition2GeoPoint(poPosition->GetPositionRecord(), *spTargetPt))
        {
            const GMP::RefCountPtrC<GMP::SpatialReferenceC> spMapRef = poMap->GetSpatialReference();
            // Projection needs a reference on both sides. The pointers are compared, not the
            // contents, so two equal but separate reference objects still lead to a projection.
            if (spMapRef && spTargetPt->GetSpatialReference() && spTargetPt->GetSpatialReference().Get() != spMapRef.Get())
            {
                spTargetPt->Project(spMapRef);
            }
            if (!UpdateTrackObject(TRACK_Target, ABL::TrackLayerC::GeometryPtrT(spTargetPt.Get()), nullptr,
                                   GetTargetBitmapIndex()))
            {
                UTL_ASSERT_TEXT(
                    "UpdateTrackObject(TRACK_Target, (GMP::GeometryPtrC)spTargetPt, 0, GetTargetBitmapIndex())");
            }
        }
    }
    poMap->Redraw(0);
}

bool MapViewControllerC::UpdateTrackObject(long lTrackId, const ABL::TrackLayerC::GeometryPtrT& spGeometry,
                                           const ABL::MapGraphicsDataC* poGraphics, unsigned int unBitmap,
                                           GUI::BitmapAnchorE eAnchor, ABL::TrackLayerC::ScrollE eOption)
{
    ABL::TrackLayerC* poTrack = GetTrackLayer();
    if (poTrack == nullptr)
    {
        return false;
    }
    // Update is tried first, and its failure is taken to mean that the id is not on the layer yet.
    // Graphics, bitmap, anchor and scroll option are used only when adding, so passing others for
    // an object already tracked has no effect.
    if (poTrack->UpdateTrackingObject(lTrackId, spGeometry))
    {
        return true;
    }
    return poTrack->AddTrackingObject(spGeometry, poGraphics != nullptr ? *poGraphics : ABL::MapGraphicsDataC(),
                                      lTrackId, unBitmap, eAnchor, eOption);
}

bool MapViewControllerC::RemoveTrackObject(long lTrackId)
{
    ABL::TrackLayerC* poTrack = GetTrackLayer();
    return poTrack != nullptr && poTrack->RemoveTrackingObject(lTrackId);
}
} // namespace SXS
