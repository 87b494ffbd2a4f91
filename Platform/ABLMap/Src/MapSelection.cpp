/*
 * Reads two things from a map's present state: the tapped place in plot coordinates and the job
 * point that is selected. Both functions return nullopt when there is nothing to report, so a
 * caller has to test the result first.
 */
#include "ABLMap/MapSelection.h"

#include "ABLMap/DbPointLayerC.h"
#include "GUI/MapDialogC.h"
#include "ODM/DbDatabaseC.h"

namespace ABL
{
std::optional<TappedPlaceS> FindTappedPlace(const GUI::MapDialogC& oMap)
{
    if (oMap.IsPlotMode() || !oMap.HasTappedPosition())
        return std::nullopt;
    float fX = 0.0F;
    float fY = 0.0F;
    oMap.GetTappedPosition(fX, fY);
    GMP::Point3DC oPoint(static_cast<double>(fX), static_cast<double>(fY), 0.0);
    // The point is converted in place, so the coordinates returned below are plot ones.
    if (!oMap.TransformCoordinates(oPoint, GUI::MapDialogC::CS_View, GUI::MapDialogC::CS_Plot))
        return std::nullopt;
    return TappedPlaceS{oPoint.GetX(), oPoint.GetY()};
}

std::optional<SelectedJobPointS> FindSelectedJobPoint(const GUI::MapDialogC& oMap)
{
    for (size_t n = 0; n < oMap.GetLayerCount(); ++n)
    {
        auto* poLayer = dynamic_cast<DbPointLayerC*>(oMap.GetLayerAt(n));
        if (poLayer == nullptr || poLayer->GetDatabase() == nullptr || poLayer->GetSelection().GetItemCount() == 0)
            continue;
        // Only the first selected item counts, even when several are selected.
        SelectedJobPointS oSelected{poLayer, poLayer->GetDatabase()->FindPointByUniqueId(
                                                 poLayer->GetSelection().GetItem(0)->GetObjectId()),
                                    ODM::DbPointS()};
        // An id the database no longer finds, or a point that fails to load, passes the search on
        // to the next layer.
        if (!oSelected.oRef.IsNull() && poLayer->GetDatabase()->LoadPoint(oSelected.oRef, oSelected.oPoint))
            return oSelected;
    }
    return std::nullopt;
}
} // namespace ABL
