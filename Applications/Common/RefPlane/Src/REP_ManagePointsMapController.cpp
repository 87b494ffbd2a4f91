/*
 * Draws the job's layers together with the points that define the plane, and can fit the view to
 * those points alone. Setup binds the map key to that fit. Each time the dialog is shown, the id
 * filter of the defining points' layer is built anew from the model's points, so points toggled
 * elsewhere are followed at the next showing.
 */
#include "REP_ManagePointsMapController.h"
#include "ABLMap/DbPointLayerC.h"
#include "ABLMap/MapDialogC.h"
#include "GMP/MultipointC.h"
#include "REP_DefineRefPlaneModel.h"
#include "REP_FitResultsMapCommand.h"
#include "REP_Math.h"
#include "UTL/Report.h"

#include <vector>

namespace REP
{
namespace
{
constexpr long FILTER_FLAGS = 0;
constexpr long FILTER_MODE = 6;
constexpr long CONTEXT_NewPlane = 608;
constexpr long CONTEXT_StoredPlane = 361;
} // namespace

ManagePointsMapControllerC::ManagePointsMapControllerC(DefineReferencePlaneModelC* poModel)
    : RepMapControllerC(DLG_Map, poModel)
{
}

DefineReferencePlaneModelC* ManagePointsMapControllerC::GetPlaneModel() const
{
    return dynamic_cast<DefineReferencePlaneModelC*>(GetModel());
}

bool ManagePointsMapControllerC::IsLayerWanted(int nKind) const
{
    // Wanted are the kinds from 1 up to and including LK_LinesAndAreas; 0 and negative kinds get
    // no layer.
    return nKind > 0 && nKind <= LK_LinesAndAreas;
}

bool ManagePointsMapControllerC::IsLayerActive(int nKind) const
{
    return nKind == LK_SurveyPoints && IsLayerWanted(nKind);
}

ODM::DbDatabaseC* ManagePointsMapControllerC::GetDatabase() const
{
    const DefineReferencePlaneModelC* poModel = GetPlaneModel();
    return poModel != nullptr ? poModel->GetDatabase() : nullptr;
}

bool ManagePointsMapControllerC::GetPlane(REP_PlaneC& oPlane)
{
    DefineReferencePlaneModelC* poModel = GetPlaneModel();
    // Without a model the result is false and oPlane stays untouched.
    return poModel != nullptr && poModel->CreatePlane(oPlane, false);
}

void ManagePointsMapControllerC::Setup()
{
    RepMapControllerC::Setup();
    if (GetMapDialog() != nullptr)
    {
        GetMapDialog()->GetCommandTable()->BindCommand(KEY_GROUP, KEY_FitResults, new FitResultsMapCommandC(this));
    }
}

void ManagePointsMapControllerC::OnDialogShown()
{
    const DefineReferencePlaneModelC* poModel = GetPlaneModel();
    const GMP::MultipointC* poPoints = poModel != nullptr ? poModel->GetMultipoint() : nullptr;
    if (m_poSurveyPtLayer == nullptr || poPoints == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    std::vector<unsigned long> vecKeys;
    for (size_t n = 0; n < poPoints->GetPointCount(); ++n)
    {
        if (poPoints->IsEnabled(n))
        {
            vecKeys.push_back(poPoints->GetAttribute(n));
        }
    }
    // The filter is given no length, so a 0 ends the list. With points 12 and 15 in use and 13
    // disabled it gets 12, 15, 0; with none in use it gets the 0 alone.
    vecKeys.push_back(0);
    m_poSurveyPtLayer->GetFilter()->SetIdList(vecKeys.data());
    m_poSurveyPtLayer->GetFilter()->SetSettings(FILTER_FLAGS, FILTER_MODE);
    if (!ApplyPlaneView())
    {
        SwitchView(false);
    }
    GetMapDialog()->SetHelpId(poModel->GetPlaneRecordRef().IsNull() ? CONTEXT_NewPlane : CONTEXT_StoredPlane, 0);
}

void ManagePointsMapControllerC::FitResults()
{
    ABL::MapDialogC* poMapDialog = GetMapDialog();
    if (poMapDialog == nullptr || m_poSurveyPtAllLayer == nullptr || m_poSurveyPtLayer == nullptr)
    {
        return;
    }
    // The zoom covers the layers flagged for the extent. All flags go off, the defining points'
    // flag goes on for the zoom, and afterwards each layer is flagged, whatever it had before, so
    // that a later full zoom takes in all layers again.
    for (size_t n = 0; n < poMapDialog->GetLayerCount(); ++n)
    {
        poMapDialog->GetLayerAt(n)->SetUsedForExtent(false);
    }
    m_poSurveyPtLayer->SetUsedForExtent(true);
    poMapDialog->ZoomToFullExtent();
    for (size_t n = 0; n < poMapDialog->GetLayerCount(); ++n)
    {
        poMapDialog->GetLayerAt(n)->SetUsedForExtent(true);
    }
}
} // namespace REP
