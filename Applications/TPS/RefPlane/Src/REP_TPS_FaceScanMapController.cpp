/*
 * Prepares the map page of a running scan on each activation: the survey point layer gets a time
 * window that opens now, and the command for fitting the view is bound for a plane task and
 * unbound otherwise. That command needs the corners of a plane scan, which FitToScanArea takes
 * through the plane's grid into the coordinates the map shows.
 */
#include "REP_TPS_FaceScanMapController.h"

#include "ABLMap/DbPointLayerC.h"
#include "ABLMap/MapDialogC.h"
#include "GMP/EnvelopeC.h"
#include "GMP/Point3DC.h"
#include "GUI/DateTime.h"
#include "REP_Math.h"
#include "REP_TPS_MapCommandFitResults.h"
#include "REP_TPS_PlaneScanConfigurator.h"
#include "REP_TPS_RefPlaneModel.h"
#include "UTL/Report.h"

#include <algorithm>

namespace REP::TPS
{
FaceScanMapControllerC::FaceScanMapControllerC(RepTpsRefPlaneModelC* poModel)
    : RepMapControllerC(DLG_Map, static_cast<RefPlaneModelC*>(poModel)),
      m_poTpsModel(poModel)
{
}

bool FaceScanMapControllerC::IsLayerWanted(int nKind) const
{
    return nKind == LK_AllPoints || nKind == LK_SurveyPoints || nKind == LK_LinesAndAreas;
}

ODM::DbDatabaseC* FaceScanMapControllerC::GetDatabase() const
{
    return m_poTpsModel != nullptr ? m_poTpsModel->GetDatabase() : nullptr;
}

void FaceScanMapControllerC::OnControllerActivated()
{
    // The time filter is set on this layer, so without it the activation ends here and the base
    // class is not called.
    if (m_poSurveyPtLayer == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    ABL::MapDialogC* poMapDlg = GetMapDialog();
    if (m_poTpsModel == nullptr || poMapDlg == nullptr)
    {
        UTL_ASSERT_TEXT("0 != poModel && 0 != poMapDlg");
        return;
    }
    if (m_poTpsModel->IsPlaneTask())
    {
        poMapDlg->GetCommandTable()->BindCommand(KEY_GROUP, KEY_FitResults, new MapCommandFitResultsC(this));
    }
    else
    {
        poMapDlg->GetCommandTable()->UnbindCommand(KEY_GROUP, KEY_FitResults);
    }
    // The points of this scan: those stored from now on.
    const double dNow = GUI::CurrentDate();
    // Each activation moves the start of the window, so points stored before it drop out of the
    // layer.
    m_poSurveyPtLayer->GetFilter()->SetFilter(ABL::DbFeatureFilterC::FK_TimeWindow, dNow, dNow + WINDOW_DAYS, 0, 0);
    RepMapControllerC::OnControllerActivated();
}

void FaceScanMapControllerC::FitToScanArea()
{
    ABL::MapDialogC* poMapDialog = GetMapDialog();
    auto* poConfigurator =
        m_poTpsModel != nullptr ? dynamic_cast<PlaneScanConfiguratorC*>(m_poTpsModel->GetScanConfigurator()) : nullptr;
    // For a surface scan the cast gives null, so the call is reported and the view stays as it is.
    if (poMapDialog == nullptr || poConfigurator == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    GMP::Point3DC aoCorners[2];
    poConfigurator->GetLimitPoints(aoCorners[0], aoCorners[1]);
    REP_PlaneC oPlane;
    // With fewer than two corners or no plane there is no extent yet, which is no error: the view
    // is left unchanged.
    if (poConfigurator->GetAreaPointCount() < 2 || !GetPlane(oPlane))
    {
        return;
    }
    double adX[2];
    double adY[2];
    for (int n = 0; n < 2; ++n)
    {
        oPlane.TransformToGrid(aoCorners[n]);
        double dX = aoCorners[n].GetX();
        double dY = aoCorners[n].GetY();
        double dZ = aoCorners[n].GetZ();
        if (!poMapDialog->ConvertCoordinates(dX, dY, dZ, GUI::MapDialogC::CK_Grid, GUI::MapDialogC::CK_Shown))
        {
            return;
        }
        adX[n] = dX;
        adY[n] = dY;
    }
    // The corners may have been taken in any order, so the limits are sorted: (5, 1) and (2, 4)
    // give 2 to 5 by 1 to 4.
    const GMP::EnvelopeC oScanArea(std::min(adX[0], adX[1]), std::min(adY[0], adY[1]), std::max(adX[0], adX[1]),
                                   std::max(adY[0], adY[1]));
    if (!poMapDialog->ZoomToExtent(oScanArea))
    {
        UTL_ASSERT_TEXT("((HRESULT)(poMapDialog->SetVisibleExtent(oScanArea)) >= 0)");
    }
    poMapDialog->Redraw(1);
}
} // namespace REP::TPS
