/*
 * Keeps tracked geometries by id and turns them into map primitives. The add, update and remove
 * methods change m_mapObjects, and Draw samples what it holds at that moment, so a change shows at
 * the next Draw. GetFollowedExtent runs Draw itself and collects the points from its output.
 */
#include "ABLMap/TrackLayerC.h"

#include "ABLMap/MapGeometry.h"
#include "GMP/Point3DC.h"

#include <algorithm>

namespace ABL
{
void TrackLayerC::Draw(int, std::vector<GUI::MapPrimitiveS>& vecOut)
{
    for (const auto& oEntry : m_mapObjects)
    {
        GUI::MapPrimitiveS oDrawn;
        oDrawn.vecCoords = SampleGeometry(oEntry.second.spGeometry.Get());
        // No coordinates come back for an empty geometry or a curve without length; the object
        // stays tracked but is not drawn.
        if (oDrawn.vecCoords.empty())
            continue;
        // SampleGeometry gives one coordinate for a point, two for a straight line and up to 33
        // for a single bent curve, so the count tells the kind.
        oDrawn.eKind = oDrawn.vecCoords.size() == 1 ? GUI::MapPrimitiveS::PK_Point : GUI::MapPrimitiveS::PK_Curve;
        // A tracked position with its height is shown in the view onto a plane too.
        if (const auto* poPoint = dynamic_cast<const GMP::Point3DC*>(oEntry.second.spGeometry.Get()))
        {
            oDrawn.vecHeights.push_back(poPoint->GetZ());
        }
        oDrawn.lLayerId = GetId();
        oDrawn.lTag = oEntry.first;
        oDrawn.unBitmap = oEntry.second.unBitmap;
        oDrawn.ulColour = oEntry.second.oData.GetColour1();
        oDrawn.unWidth = oEntry.second.oData.GetWidth();
        oDrawn.bArrow = oDrawn.eKind == GUI::MapPrimitiveS::PK_Curve && oEntry.second.oData.IsArrow();
        vecOut.push_back(std::move(oDrawn));
    }
}

GUI::MapExtentC TrackLayerC::GetFollowedExtent(int nMapMode)
{
    // One object with a scroll setting other than SP_No is enough; without one the extent stays
    // empty.
    const bool bFollows = std::any_of(m_mapObjects.begin(), m_mapObjects.end(),
                                      [](const auto& oEntry) { return oEntry.second.eScroll != SP_No; });
    GUI::MapExtentC oExtent;
    if (!bFollows)
        return oExtent;
    std::vector<GUI::MapPrimitiveS> vecDrawn;
    Draw(nMapMode, vecDrawn);
    // Curves add nothing to the extent, only points do.
    for (const GUI::MapPrimitiveS& oDrawn : vecDrawn)
        if (oDrawn.eKind == GUI::MapPrimitiveS::PK_Point)
            oExtent.Add(oDrawn.vecCoords.front().first, oDrawn.vecCoords.front().second);
    return oExtent;
}

bool TrackLayerC::AddTrackingObject(const GeometryPtrT& spGeometry, const MapGraphicsDataC& oData, long lId,
                                    unsigned int unBitmap, GUI::BitmapAnchorE eAnchor, ScrollE eScroll)
{
    // An id already in use is refused, not overwritten; UpdateTrackingObject is the way to change
    // it.
    if (!spGeometry || HasTrackingObject(lId))
        return false;
    m_mapObjects[lId] = ObjectS{spGeometry, oData, unBitmap, eAnchor, eScroll};
    return true;
}

bool TrackLayerC::UpdateTrackingObject(long lId, const GeometryPtrT& spGeometry)
{
    auto it = m_mapObjects.find(lId);
    if (it == m_mapObjects.end() || !spGeometry)
        return false;
    // Only the geometry is exchanged; colour, bitmap, anchor and scroll setting stay as they were
    // added.
    it->second.spGeometry = spGeometry;
    return true;
}

bool TrackLayerC::RemoveTrackingObject(long lId)
{
    return m_mapObjects.erase(lId) > 0;
}

TrackLayerC::GeometryPtrT TrackLayerC::GetTrackingGeometry(long lId) const
{
    const ObjectS* poObject = GetTrackingObject(lId);
    return poObject ? poObject->spGeometry : GeometryPtrT();
}

// The pointer leads into the layer's own container, so it must not be used after that object is
// removed.
const TrackLayerC::ObjectS* TrackLayerC::GetTrackingObject(long lId) const
{
    auto it = m_mapObjects.find(lId);
    return it == m_mapObjects.end() ? nullptr : &it->second;
}
} // namespace ABL
