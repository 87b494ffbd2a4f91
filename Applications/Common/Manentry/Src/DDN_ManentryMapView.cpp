/*
 * Shows the polyline entered so far on a map, over the points of the job. The constructor creates
 * the map dialog, Setup gives it the job and its two layers, and UpdateView redraws the curve from
 * the shared model. Setup has to run before UpdateView, which draws nothing while the polyline
 * layer is missing.
 */
#include "DDN_ManentryMapView.h"

#include "DDN_Model.h"
#include "DDN_ModelData.h"

#include "ABLMap/DbPointLayerC.h"
#include "ABLMap/GraphicsLayerC.h"
#include "ABLMap/MapDialogC.h"
#include "UTL/Report.h"


namespace DDN
{
ManentryMapViewControllerC::ManentryMapViewControllerC(DMDataNewModelC* poModel)
{
    if (poModel == nullptr)
        UTL_ASSERT_TEXT("poDMDataNewModel != 0");
    else if (!SetModel(poModel))
        UTL_ASSERT_TEXT("SetModel(poDMDataNewModel)");
    // The dialog is added even when the model was refused; Setup and UpdateView test for both
    // again before they use them.
    if (!AddDialog(ID_MapDlg, new ABL::MapDialogC(0L), true))
        UTL_ASSERT_TEXT("AddDialog(ID_MapDlg, poMapDlg, true)");
}

ABL::MapDialogC* ManentryMapViewControllerC::GetMapDialog() const
{
    return dynamic_cast<ABL::MapDialogC*>(GetDialog(ID_MapDlg));
}

// Pages are marked by the second flag wherever a tabbed controller holds them.
bool ManentryMapViewControllerC::TestControllerFlags(unsigned long ulFlags) const { return (ulFlags & CF_Page) != 0; }

void ManentryMapViewControllerC::Setup()
{
    ABL::MapDialogC* poMap = GetMapDialog();
    const auto* poModel = dynamic_cast<DMDataNewModelC*>(GetModel());
    if (poMap == nullptr || poModel == nullptr)
    {
        UTL_ASSERT_TEXT("0 != poMapDialog");
        return;
    }
    ODM::DbDatabaseC* poJob = poModel->GetModelData()->m_poDatabase;
    poMap->SetDatabase(poJob);
    auto* poPoints = new ABL::DbPointLayerC(LID_DbPoint, poJob);
    // Once added, the layer is left to the map. A refused layer still belongs to this method and
    // is deleted here; the graphics layer below follows the same rule.
    if (!poMap->AddLayer(poPoints))
    {
        UTL_ASSERT_TEXT("poMapDialog->AddLayer(poDbPointLayer)");
        delete poPoints;
    }
    else
    {
        // The job's points serve as background only and cannot be picked on this page.
        poPoints->EnableSelection(false);
    }
    auto* poGraphics = new ABL::GraphicsLayerC(LID_Polyline);
    if (!poMap->AddLayer(poGraphics))
    {
        UTL_ASSERT_TEXT("poMapDialog->AddLayer(poGraphicLayer)");
        delete poGraphics;
    }
}

void ManentryMapViewControllerC::UpdateView()
{
    ABL::MapDialogC* poMap = GetMapDialog();
    const auto* poModel = dynamic_cast<DMDataNewModelC*>(GetModel());
    if (poMap == nullptr || poModel == nullptr)
    {
        UTL_ASSERT_TEXT("0 != poMapDialog");
        return;
    }
    auto* poGraphics = dynamic_cast<ABL::GraphicsLayerC*>(poMap->GetLayer(LID_Polyline));
    const GMP::Polyline2DC* poPolyline = poModel->GetModelData()->m_poPolyline.get();
    if (poGraphics == nullptr || poPolyline == nullptr)
        return;
    // The curve has one fixed id, so the old drawing is removed before the new one is added.
    // Removing it ahead of the empty test also clears the map when the polyline has lost its last
    // segment.
    poGraphics->RemoveLevel(CURVE_Polyline);
    if (!poPolyline->IsEmpty())
        poGraphics->AddCurve(CURVE_Polyline, GUI::MapDialogC::MC_Scaled, poPolyline, GUI::CurveDrawingInfoC());
    poMap->ZoomToLayer(LID_Polyline);
}
} // namespace DDN
