/*
 * Centres the map on the one item selected across its layers. IsExecutable tests only that there
 * is such an item, while CentreOnSelection must also get a position from it, so it can still
 * return false when the command was executable.
 */
#include "ABL/CentreToSelectedPointCommandC.h"

#include "ABL/DBCommonFunctionsC.h"
#include "ABLMap/DbPointMapItemC.h"
#include "ABLMap/GraphicsMapItemC.h"
#include "ABLMap/MapDialogC.h"
#include "ODM/DbErrorC.h"
#include "UTL/Report.h"

namespace ABL
{
namespace
{
// The one item selected on all the map's layers; null for none or several.
const GUI::MapItemC* SoleSelection(const MapDialogC& oMap)
{
    const GUI::MapItemC* poSole = nullptr;
    for (size_t n = 0; n < oMap.GetLayerCount(); ++n)
    {
        const GUI::MapItemCollectionC& oSelection = oMap.GetLayerAt(n)->GetSelection();
        for (unsigned long ul = 0; ul < oSelection.GetItemCount(); ++ul)
        {
            if (poSole != nullptr)
            {
                return nullptr;
            }
            // The raw pointer does not keep the item alive, so callers use it at once, before the
            // selection can change.
            poSole = oSelection.GetItem(ul).get();
        }
    }
    return poSole;
}

// Tells false for an empty geometry, for a point the database fails to read and for item types
// other than these two; oPoint may be used only after true.
bool PositionOf(const GUI::MapItemC& oItem, GMP::Point3DC& oPoint)
{
    if (const auto* poGraphics = dynamic_cast<const GraphicsMapItemC*>(&oItem))
    {
        oPoint = poGraphics->GetGeometry();
        return !oPoint.IsEmpty();
    }
    if (const auto* poJobPoint = dynamic_cast<const DbPointMapItemC*>(&oItem))
    {
        try
        {
            return DBCommonFunctionsC::MapTechPoint2GeoPoint(poJobPoint->GetPointRef(), oPoint);
        }
        catch (const ODM::DbErrorC& oError)
        {
            UTL_LOG(UTL::LOG_Warning, "the selected point cannot be read (%ld)\n", oError.GetCode());
        }
    }
    return false;
}
} // namespace

bool CentreToSelectedPointCommandC::IsExecutable()
{
    return m_poMap != nullptr && SoleSelection(*m_poMap) != nullptr;
}

bool CentreToSelectedPointCommandC::CentreOnSelection()
{
    const GUI::MapItemC* poItem = m_poMap == nullptr ? nullptr : SoleSelection(*m_poMap);
    GMP::Point3DC oPoint;
    // The order matters: a non-null item implies a non-null map, and oPoint is filled before
    // CentreOn reads it.
    return poItem != nullptr && PositionOf(*poItem, oPoint) && m_poMap->CentreOn(oPoint, 1);
}
} // namespace ABL
