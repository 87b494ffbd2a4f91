#pragma once
#include "ABL/JobHelperC.h"
#include "ABLMap/MapGraphicsDataC.h"
#include "ABLMap/TrackLayerC.h"
#include "GUI/ControllerC.h"
#include "OBS/MemberCommandC.h"

namespace ABL
{
class MapDialogC;
class SurveyModelC;
}

namespace SXS
{
// Keeps the instrument's target on the survey dialog's map: each new position of the
// survey model, while the cross-section survey is in front, moves the tracked target.
class MapViewControllerC : public GUI::ControllerC
{
public:
    static constexpr long LID_DbPoint = 1;
    static constexpr long LID_DbLine = 2;
    static constexpr long LID_DbArea = 3;
    static constexpr long LID_Track = 4;
    static constexpr long LID_Cad = 5;
    static constexpr long TRACK_Target = 0;

    MapViewControllerC();
    ~MapViewControllerC() override;

    void Setup() override;
    virtual ABL::MapDialogC* GetMapDialog() = 0;
    virtual unsigned int GetTargetBitmapIndex() = 0;
    // The track layer's answer; false without a map page or track layer.
    virtual bool RemoveTrackObject(long lTrackId);
    // Moves the object, or adds it with its graphics (a default one when null).
    virtual bool UpdateTrackObject(long lTrackId, const ABL::TrackLayerC::GeometryPtrT& spGeometry,
                                   const ABL::MapGraphicsDataC* poGraphics, unsigned int unBitmap,
                                   GUI::BitmapAnchorE eAnchor = GUI::BAP_BottomCentre,
                                   ABL::TrackLayerC::ScrollE eOption = ABL::TrackLayerC::SP_Yes);
    virtual void OnPositionEvent(long lEventId, long lArgument);
    virtual void UpdateTarget();

    ABL::SurveyModelC* GetAblSurveyModel() const;
    ABL::JobHelperC& GetJobHelper() { return m_oJobHelper; }

private:
    ABL::TrackLayerC* GetTrackLayer();

    OBS::MemberCommandC<MapViewControllerC> m_oPositionCommand;
    ABL::JobHelperC m_oJobHelper;
};
} // namespace SXS
