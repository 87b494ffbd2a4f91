/*
 * Keeps the map's selection and the model's selected point the same, whichever of the two changes
 * first. A tap arrives in OnMapSelection, which gives the point to the model; the model's
 * announcement arrives in OnModelChanged, which rewrites the selection and the figures under the
 * map and redraws. Setup attaches both observers, so neither path works before it has run.
 */
#include "REP_CalcOffsetMapController.h"

#include "ABL/DBCommonFunctionsC.h"
#include "ABLMap/DbPointLayerC.h"
#include "ABLMap/DbPointMapItemC.h"
#include "ABLMap/MapDialogC.h"
#include "GMP/Point3DC.h"
#include "ODM/DbApplicationC.h"
#include "REP_MapCommandCentre.h"
#include "REP_RefPlaneModel.h"
#include "UTL/Report.h"

#include <boost/shared_ptr.hpp>

namespace REP
{
CalcOffsetMapControllerC::CalcOffsetMapControllerC(RefPlaneModelC* poModel)
    : RepMapControllerC(DLG_Map, poModel),
      m_oModelObserver(this, &CalcOffsetMapControllerC::OnModelChanged),
      m_oSelectionObserver(this, &CalcOffsetMapControllerC::OnMapSelection)
{
}

bool CalcOffsetMapControllerC::IsLayerWanted(int nKind) const
{
    return nKind == LK_AllPoints || nKind == LK_LinesAndAreas;
}

int CalcOffsetMapControllerC::GetPointLayerOption(int nKind) const
{
    // Lines and areas get no option, so they serve as background and only points can be chosen.
    return nKind == LK_AllPoints ? OPTION_Selectable : 0;
}

bool CalcOffsetMapControllerC::IsLayerActive(int nKind) const
{
    return nKind == LK_AllPoints && IsLayerWanted(nKind);
}

ODM::DbDatabaseC* CalcOffsetMapControllerC::GetDatabase() const
{
    const RefPlaneModelC* poModel = GetRefPlaneModel();
    return poModel != nullptr ? poModel->GetDatabase() : nullptr;
}

void CalcOffsetMapControllerC::Setup()
{
    RepMapControllerC::Setup();
    if (RefPlaneModelC* poModel = GetRefPlaneModel())
    {
        // Attached before the map is looked up, so announcements can arrive without a map;
        // OnModelChanged therefore tests for it again.
        poModel->GetChangeEvent().Attach(&m_oModelObserver);
    }
    ABL::MapDialogC* poMap = GetMapDialog();
    if (poMap == nullptr)
    {
        return;
    }
    poMap->GetSubject().Attach(&m_oSelectionObserver);
    poMap->GetCommandTable()->BindCommand(KEY_GROUP, KEY_Centre, new MapCommandCentreC(this));
    CreateInfoCtrl();
}

void CalcOffsetMapControllerC::OnDialogShown()
{
    if (GetMapDialog() != nullptr)
    {
        GetMapDialog()->SetMessageLine(StringC(ODM::DbApplicationC::AT_ReferencePlane, TOK_Info));
    }
}

void CalcOffsetMapControllerC::OnModelChanged(long lEventId, long)
{
    RefPlaneModelC* poModel = GetRefPlaneModel();
    if (lEventId != RefPlaneModelC::CHG_SelectedPoint || GetMapDialog() == nullptr || poModel == nullptr ||
        m_poSurveyPtAllLayer == nullptr)
    {
        return;
    }
    // Emptied first, so the former point does not stay selected beside the new one, and a null
    // point leaves nothing selected.
    m_poSurveyPtAllLayer->GetSelection().Clear();
    if (!poModel->GetSelectedTechPt().IsNull() &&
        !m_poSurveyPtAllLayer->GetSelection().AddItem(
            boost::shared_ptr<ABL::DbPointMapItemC>(new ABL::DbPointMapItemC(poModel->GetSelectedTechPt()))))
    {
        UTL_ASSERT_TEXT("poLayer->GetSelection().AddItem(boost::shared_ptr<ABL::DbPointMapItemC>(new "
                        "ABL::DbPointMapItemC(poModel->GetSelectedTechPt())))");
    }
    // Done for a null point too, so the figures follow the model instead of staying with the
    // former point.
    SetInfoValues(poModel->GetOffsetResult(RefPlaneModelC::Q_Distance, RefPlaneModelC::S_SelectedPoint),
                  poModel->GetOffsetResult(RefPlaneModelC::Q_HeightDifference, RefPlaneModelC::S_SelectedPoint));
    GetMapDialog()->Redraw(1);
}

// With A in the model and a tap on B, B differs from A and goes to the model; OnModelChanged then
// selects B again, and a further call finds B equal to B and stops. An empty selection is ignored,
// so the Clear in OnModelChanged cannot take the model's point away.
void CalcOffsetMapControllerC::OnMapSelection(long lEventId, long)
{
    RefPlaneModelC* poModel = GetRefPlaneModel();
    if (lEventId != 0 || poModel == nullptr || m_poSurveyPtAllLayer == nullptr ||
        m_poSurveyPtAllLayer->GetSelection().GetItemCount() == 0)
    {
        return;
    }
    // The count tested above makes index 0 valid; the cast gives null for an item that is not a
    // point.
    const auto* poItem = dynamic_cast<const ABL::DbPointMapItemC*>(m_poSurveyPtAllLayer->GetSelection().GetItem(0).get());
    // The model's announcement puts the same point back as the selection.
    if (poItem != nullptr && poItem->GetPointRef() != poModel->GetSelectedTechPt())
    {
        poModel->SetSelectedTechPt(poItem->GetPointRef(), true);
    }
}

bool CalcOffsetMapControllerC::CentreOnSelectedPoint()
{
    const RefPlaneModelC* poModel = GetRefPlaneModel();
    GMP::Point3DC oPoint;
    // The tests run from left to right: the model is used only once it is known to exist, and
    // oPoint only after the conversion succeeded.
    if (poModel == nullptr || GetMapDialog() == nullptr ||
        !ABL::DBCommonFunctionsC::MapTechPoint2GeoPoint(poModel->GetSelectedTechPt(), oPoint))
    {
        return false;
    }
    return GetMapDialog()->CentreOn(oPoint, 1);
}
} // namespace REP
