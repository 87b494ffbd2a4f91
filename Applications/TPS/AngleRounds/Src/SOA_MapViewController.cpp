/*
 * Fills a map page with the job's layers, a drawing of the directions to the targets and the
 * current position. Setup creates the layers and attaches the position observer, so it has to run
 * before the other methods can show anything. DrawTargets rebuilds the graphics layer from the
 * first set and limits the survey point layer to the targets that have a distance. FitToTargets
 * zooms to that drawing, and OnPositionNotify moves a tracking object whenever the model reports a
 * position. The map page is looked up anew through the tabbed dialog, while the survey point layer
 * is kept as a pointer.
 */
#include "SOA_MapViewController.h"

#include "ABL/AppSystemInfoC.h"
#include "ABLMap/CadLayerC.h"
#include "ABL/DBCommonFunctionsC.h"
#include "ABLMap/DbAreaLayerC.h"
#include "ABLMap/DbLineLayerC.h"
#include "ABLMap/DbPointLayerC.h"
#include "ABLMap/GraphicsLayerC.h"
#include "ABLMap/MapDialogC.h"
#include "ABLMap/TrackLayerC.h"
#include "GMP/LineC.h"
#include "GUI/TabbedDialogC.h"
#include "SOA_SetsModel.h"
#include "TPI/InstrumentSetupC.h"
#include "UTL/Report.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace SOA
{
namespace
{
// A mean length below this makes ScaleLength fall back to DEFAULT_LENGTH.
constexpr double MIN_LENGTH = 0.01;
// The share of a direction without distance drawn solid, the rest dashed.
constexpr double SOLID_SHARE = 0.3;
constexpr unsigned long DASHED = 0x0f0f0f0f;
constexpr long FILTER_OPTION_1 = 0;
constexpr long FILTER_OPTION_2 = 6;

// Fits the view to the targets' drawing (the map key 10/100).
class TouchArrowFitRC : public UTL::CommandI
{
public:
    // The command keeps a plain pointer to the controller, so it must not be executed after the
    // controller is gone.
    explicit TouchArrowFitRC(MapViewControllerC* poController) : m_poController(poController) {}
    void Execute() override { m_poController->FitToTargets(); }

private:
    MapViewControllerC* m_poController;
};

ODM::DbDatabaseC* MeasJob()
{
    return ABL::AppSystemInfoC::Instance()->GetJobDatabase(ABL::AppSystemInfoC::JM_MeasJob);
}
} // namespace

MapViewControllerC::MapViewControllerC() : m_oPositionObserver(this, &MapViewControllerC::OnPositionNotify) {}

MapViewControllerC::~MapViewControllerC()
{
    // The observer calls back into this object, so it is detached before the members are
    // destroyed.
    m_oPositionObserver.DetachAll();
}

// Gives null when no model is set or when it is not a SetsModelC, so callers have to test the
// result.
SetsModelC* MapViewControllerC::GetSetsModel() const
{
    return dynamic_cast<SetsModelC*>(GetModel());
}

ABL::MapDialogC* MapViewControllerC::GetMapDialog() const
{
    const auto* poTabbed = dynamic_cast<GUI::TabbedDialogC*>(GetDialog(DLG_Tabbed));
    // Null when either the tabbed dialog or its map page does not exist.
    return poTabbed == nullptr ? nullptr : dynamic_cast<ABL::MapDialogC*>(poTabbed->FindPage(PAGE_Map));
}

// Asking for a page that does not exist is reported as an error and answered with false.
bool MapViewControllerC::IsPageActive(long lPageId) const
{
    const auto* poTabbed = dynamic_cast<GUI::TabbedDialogC*>(GetDialog(DLG_Tabbed));
    if (poTabbed == nullptr || poTabbed->FindPage(lPageId) == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    return poTabbed->GetActivePage() == poTabbed->FindPage(lPageId);
}

void MapViewControllerC::AddLayer(ABL::MapDialogC& oMap, GUI::LayerC* poLayer, const char* pszAssertion)
{
    if (!oMap.AddLayer(poLayer))
    {
        UTL_ASSERT_TEXT(pszAssertion);
    }
}

// Requires the tabbed dialog with its map page to be in place already. Without it the method
// returns early, leaving m_poSurveyPointLayer null, which DrawTargets and FitToTargets test for.
void MapViewControllerC::Setup()
{
    ABL::MapDialogC* poMapDialog = GetMapDialog();
    if (poMapDialog == nullptr)
    {
        UTL_ASSERT_TEXT("0 != poMapDialog");
        return;
    }
    ODM::DbDatabaseC* poJob = MeasJob();
    poMapDialog->SetDatabase(poJob);
    AddLayer(*poMapDialog, new ABL::DbPointLayerC(LID_DbPoint, poJob), "poMapDialog->AddLayer(poSurveyPointLayer)");
    AddLayer(*poMapDialog, new ABL::DbLineLayerC(LID_DbLine, poJob), "poMapDialog->AddLayer(poDbLineLayer)");
    AddLayer(*poMapDialog, new ABL::DbAreaLayerC(LID_DbArea, poJob), "poMapDialog->AddLayer(poDbAreaLayer)");
    AddLayer(*poMapDialog, new ABL::GraphicsLayerC(LID_Graphics), "poMapDialog->AddLayer(new ABL::GraphicsLayerC(LID_Graphics))");
    AddLayer(*poMapDialog, new ABL::TrackLayerC(LID_Track), "poMapDialog->AddLayer(new ABL::TrackLayerC(LID_Track))");
    AddLayer(*poMapDialog, new ABL::CadLayerC(LID_CAD, poJob), "poMapDialog->AddLayer(poCadLayer)");
    if (poJob == nullptr)
    {
        UTL_ASSERT_TEXT("0 != poMeasJob");
    }
    poMapDialog->GetCommandTable()->BindCommand(KEY_GROUP_Fit, KEY_FitToTargets, new TouchArrowFitRC(this));
    // Kept as a member because DrawTargets sets the filter of this layer each time; the general
    // point layer above keeps its own settings.
    m_poSurveyPointLayer = new ABL::DbPointLayerC(LID_SurveyPoint, poJob);
    AddLayer(*poMapDialog, m_poSurveyPointLayer, "poMapDialog->AddLayer(m_poSurveyPointLayer)");
    // The position is optional: a model that does not implement this interface simply gets no
    // observer, and no tracking object appears.
    if (auto* poPosition = dynamic_cast<ABL::SurveyModelPositionI*>(GetSetsModel()))
    {
        poPosition->GetPositionSubject().Attach(&m_oPositionObserver);
    }
}

// Supplies the length at which directions without a distance are drawn, so that they fit the scale
// of the measured ones. The sets model must not be null; DrawTargets tests it before calling.
double MapViewControllerC::ScaleLength() const
{
    const SetsModelC* poSetsModel = GetSetsModel();
    // The start values are opposite, so without a measured distance their mean is 0 and
    // DEFAULT_LENGTH (100) is returned. With horizontal distances of 20, 30 and 80 the result is
    // (20 + 80) / 2 = 50.
    double dSmallest = 99999.9;
    double dLargest = -99999.9;
    for (unsigned short unTarget = 1; unTarget <= poSetsModel->GetTargetCount(TK_All); ++unTarget)
    {
        MeasInfoS oMeas;
        if (poSetsModel->GetMeasurement(oMeas, unTarget, 1) && oMeas.m_dSlopeDist > 0.0)
        {
            // The absolute value gives the same horizontal distance for both faces, as the sine of
            // the vertical angle is negative in the second.
            const double dHorizontal = std::fabs(oMeas.m_dSlopeDist * std::sin(oMeas.m_dVertAngle));
            dSmallest = std::min(dSmallest, dHorizontal);
            dLargest = std::max(dLargest, dHorizontal);
        }
    }
    const double dLength = (dSmallest + dLargest) / 2.0;
    return dLength < MIN_LENGTH ? DEFAULT_LENGTH : dLength;
}

void MapViewControllerC::DrawTargets()
{
    SetsModelC* poSetsModel = GetSetsModel();
    ABL::MapDialogC* poMapDialog = GetMapDialog();
    if (poSetsModel == nullptr || poMapDialog == nullptr || m_poSurveyPointLayer == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    auto* poGraphicsLayer = dynamic_cast<ABL::GraphicsLayerC*>(poMapDialog->GetLayer(LID_Graphics));
    const TPI::InstrumentSetupC oSetup;
    if (poGraphicsLayer == nullptr || oSetup.Get() == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // Emptied first, since otherwise each call would add its lines on top of the earlier ones.
    poGraphicsLayer->RemoveAll();
    const unsigned short unCount = poSetsModel->GetTargetCount(TK_All);
    std::vector<unsigned long> vulIds;
    const double dLength = ScaleLength();
    const double dE0 = oSetup.GetStationPosition().GetEast();
    const double dN0 = oSetup.GetStationPosition().GetNorth();
    const GMP::Point3DC oStation(dE0, dN0, 1.0);
    // Azimuths count clockwise from north, hence sine for east and cosine for north: an azimuth of
    // pi/2 and a distance of 10 lead to a point 10 east of the station.
    auto fnAt = [&](double dAzimuth, double dDistance) {
        return GMP::Point3DC(dE0 + dDistance * std::sin(dAzimuth), dN0 + dDistance * std::cos(dAzimuth), 1.0);
    };
    for (unsigned short unTarget = 1; unTarget <= unCount; ++unTarget)
    {
        MeasInfoS oMeas;
        // An observation without a direction (not measured) would be drawn at -1 rad.
        if (!poSetsModel->GetMeasurement(oMeas, unTarget, 1) || oMeas.m_dHorizAngle < 0.0)
        {
            continue;
        }
        double dHz = oMeas.m_dHorizAngle;
        double dV = oMeas.m_dVertAngle;
        // Changes dHz and dV in place. Without it, a target observed in the second face would be
        // drawn in the opposite direction.
        TPI::MeasDataC::ConvertToFace(dHz, dV, TPI::MeasDataC::FK_Face1);
        const double dAzimuth = dHz + oSetup.GetOrientation();
        // A negative slope distance marks a target measured by direction only, which is drawn by
        // the code after this block.
        if (oMeas.m_dSlopeDist >= 0.0)
        {
            const GMP::LineC oLine(oStation, fnAt(dAzimuth, std::fabs(std::sin(dV)) * oMeas.m_dSlopeDist));
            if (!poGraphicsLayer->AddCurve(0, GUI::MapDialogC::MC_Fix, &oLine,
                                           GUI::CurveDrawingInfoC(GUI::CAP_ToPoint, GUI::SOLID_PATTERN, 0, 1)))
            {
                UTL_ASSERT_TEXT("poGraphicsLayer->AddCurve(0, GUI::MapDialogC::MC_Fix, spGmpSolidLine.p, GUI::CAP_ToPoint)");
            }
            // The id lets the survey point layer show the job's own point at the end of the line,
            // so no graphics point is added for this target.
            vulIds.push_back(poSetsModel->GetUniqueId(unTarget, 1));
            continue;
        }
        // With a length of 50 the solid part runs from 0 to 15 and the dashed part from 15 to 50.
        const GMP::Point3DC oMiddle = fnAt(dAzimuth, SOLID_SHARE * dLength);
        const GMP::Point3DC oEnd = fnAt(dAzimuth, dLength);
        const GMP::LineC oSolid(oStation, oMiddle);
        const GMP::LineC oDashed(oMiddle, oEnd);
        if (!poGraphicsLayer->AddCurve(0, GUI::MapDialogC::MC_Fix, &oSolid,
                                       GUI::CurveDrawingInfoC(GUI::CAP_No, GUI::SOLID_PATTERN, 0, 1)))
        {
            UTL_ASSERT_TEXT("poGraphicsLayer->AddCurve(0, GUI::MapDialogC::MC_Fix, spGmpSolidLine.p)");
        }
        if (!poGraphicsLayer->AddCurve(0, GUI::MapDialogC::MC_Fix, &oDashed,
                                       GUI::CurveDrawingInfoC(GUI::CAP_ToPoint, DASHED, 0, 1)))
        {
            UTL_ASSERT_TEXT("poGraphicsLayer->AddCurve(0, GUI::MapDialogC::MC_Fix, spGmpDashedLine.p, "
                            "GUI::CurveDrawingInfoC(GUI::CAP_ToPoint, 0x0f0f0f0f))");
        }
        // A target without a distance is left out of the survey point list, so its end point is
        // drawn here with the target id as its label.
        if (!poGraphicsLayer->AddPoint(0, GUI::MapDialogC::MC_Fix, oEnd, GUI::BitmapDrawingInfoC(),
                                       poSetsModel->GetTargetId(unTarget)))
        {
            UTL_ASSERT_TEXT("poGraphicsLayer->AddPoint(0, GUI::MapDialogC::MC_Fix, new GMP::Point3DC(dXe, dYe, 1.0), "
                            "RSC::BitmapManagerC::NO_BITMAP, poSetsModel->GetTargetId(unCount))");
        }
    }
    // The filter receives only a pointer, so the 0 marks the end of the list. It also keeps the
    // list from being empty when no target has a distance.
    vulIds.push_back(0);
    m_poSurveyPointLayer->GetFilter()->SetIdList(vulIds.data());
    m_poSurveyPointLayer->GetFilter()->SetSettings(FILTER_OPTION_1, FILTER_OPTION_2);
    poMapDialog->RefreshMap();
}

// Leaves the five listed layers out of the extent for the length of one zoom, so that the graphics
// and track layers decide the view.
void MapViewControllerC::FitToTargets()
{
    ABL::MapDialogC* poMapDialog = GetMapDialog();
    if (poMapDialog == nullptr || m_poSurveyPointLayer == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    const long alExcluded[] = {LID_DbPoint, LID_DbLine, LID_DbArea, LID_SurveyPoint, LID_CAD};
    for (const long lId : alExcluded)
    {
        if (GUI::LayerC* poLayer = poMapDialog->GetLayer(lId))
        {
            poLayer->SetUsedForExtent(false);
        }
    }
    poMapDialog->ZoomToFullExtent();
    // The layers are counted again afterwards, so that a later zoom to the full extent covers the
    // whole job.
    for (const long lId : alExcluded)
    {
        if (GUI::LayerC* poLayer = poMapDialog->GetLayer(lId))
        {
            poLayer->SetUsedForExtent(true);
        }
    }
}

void MapViewControllerC::OnPositionNotify(long, long)
{
    SetsModelC* poSetsModel = GetSetsModel();
    ABL::MapDialogC* poMapDialog = GetMapDialog();
    if (poSetsModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    auto* poTrack = poMapDialog == nullptr ? nullptr : dynamic_cast<ABL::TrackLayerC*>(poMapDialog->GetLayer(LID_Track));
    if (poTrack == nullptr)
    {
        // Without a map or a track layer there is nothing to update, which is not treated as an
        // error.
        return;
    }
    GMP::Point3DC oPoint;
    if (ABL::DBCommonFunctionsC::MapPosition2GeoPoint(poSetsModel->GetPositionRecord(), oPoint))
    {
        const ABL::TrackLayerC::GeometryPtrT spPoint(new GMP::Point3DC(oPoint));
        // Moving the object is tried first; it is added only when the layer does not have it yet,
        // as with the first position.
        if (!poTrack->UpdateTrackingObject(TRACK_Position, spPoint))
        {
            poTrack->AddTrackingObject(spPoint, ABL::MapGraphicsDataC(), TRACK_Position, BITMAP_Position,
                                       GUI::BAP_BottomCentre, ABL::TrackLayerC::SP_No);
        }
        m_bTrackShown = true;
    }
    else if (m_bTrackShown)
    {
        poTrack->RemoveTrackingObject(TRACK_Position);
        m_bTrackShown = false;
    }
    poMapDialog->RefreshMap();
}
} // namespace SOA
