#pragma once
#include "ODM/DbObjectC.h"
#include "ODM/DbPointS.h"

#include <optional>

namespace GUI
{
class MapDialogC;
}

namespace ABL
{
class DbPointLayerC;

// The place tapped last on a map in plan, in plot coordinates without a height; empty in a
// plot, whose coordinates are no place on the ground, or before the first tap.
struct TappedPlaceS
{
    double dEast;
    double dNorth;
};
std::optional<TappedPlaceS> FindTappedPlace(const GUI::MapDialogC& oMap);

// The job point selected on a point layer of a map, with the layer and the point as the
// job holds it; empty when no point layer has a selected point of its job.
struct SelectedJobPointS
{
    DbPointLayerC* poLayer;
    ODM::DbObjectC oRef;
    ODM::DbPointS oPoint;
};
std::optional<SelectedJobPointS> FindSelectedJobPoint(const GUI::MapDialogC& oMap);
} // namespace ABL
