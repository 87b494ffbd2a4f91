/*
 * Holds two separate sets of content and turns both into map primitives in Draw. m_vecDrawings
 * keeps finished points and curves, added by AddPoint and AddCurve and removed by level;
 * m_mapElements keeps points by element id, with geometry shared through a counted pointer. Only
 * points among the drawings can be picked, looked up by GetItem and selected. Their tag is the
 * link: it carries the level given on adding and becomes the id of the map item.
 */
#include "ABL/GraphicsLayerC.h"

#include "ABL/GraphicsMapItemC.h"
#include "ABL/MapGeometry.h"

#include <algorithm>
#include <cmath>

namespace ABL
{
namespace
{
GUI::MapItemCollectionC::ItemPtrT MakeItem(const GUI::MapPrimitiveS& oDrawing)
{
    // Needs at least one coordinate; PickItem and GetItem pass over drawings without any.
    const auto& oAt = oDrawing.vecCoords.front();
    return GUI::MapItemCollectionC::ItemPtrT(new GraphicsMapItemC(oDrawing.lTag, GMP::Point3DC(oAt.first, oAt.second)));
}
} // namespace

void GraphicsLayerC::Draw(int, std::vector<GUI::MapPrimitiveS>& vecOut)
{
    for (const GUI::MapPrimitiveS& oDrawing : m_vecDrawings)
    {
        vecOut.push_back(oDrawing);
        // The selection is worked out on the copy at each draw, so the stored drawing never holds
        // a stale flag. Curves are left out because a curve may bear the same tag as a selected
        // point.
        vecOut.back().bSelected = m_bPointsSelectable && oDrawing.eKind == GUI::MapPrimitiveS::PK_Point &&
                                  IsDrawnSelected(static_cast<unsigned long>(oDrawing.lTag));
    }
    for (const auto& [lId, oElement] : m_mapElements)
    {
        // The point is shared and can become empty after it was added, hence the test at draw
        // time. The element stays in the map and shows again once its point has coordinates.
        if (oElement.spPoint->IsEmpty())
            continue;
        GUI::MapPrimitiveS oDrawing;
        oDrawing.eKind = GUI::MapPrimitiveS::PK_Point;
        oDrawing.lLayerId = GetId();
        oDrawing.lTag = lId;
        oDrawing.vecCoords.emplace_back(oElement.spPoint->GetX(), oElement.spPoint->GetY());
        oDrawing.unBitmap = oElement.oBitmap.GetBitmap();
        oDrawing.strLabel = oElement.strLabel.ToUtf8();
        vecOut.push_back(std::move(oDrawing));
    }
}

bool GraphicsLayerC::AddElement(long lElementId, long, const GMP::RefCountPtrC<GMP::Point3DC>& spPoint,
                                const GUI::BitmapDrawingInfoC& oBitmap, const StringC& strLabel)
{
    // An id in use is refused, not overwritten; SetElementGeometry and SetElementLabel change an
    // existing element. A null point is refused because Draw dereferences it untested.
    if (!spPoint || HasElement(lElementId))
        return false;
    m_mapElements[lElementId] = ElementS{spPoint, oBitmap, strLabel};
    return true;
}

bool GraphicsLayerC::SetElementGeometry(long lElementId, const GMP::RefCountPtrC<GMP::Point3DC>& spPoint)
{
    auto it = m_mapElements.find(lElementId);
    if (it == m_mapElements.end() || !spPoint)
        return false;
    // Replaces the pointer, not the coordinates: other holders of the former point are not
    // affected.
    it->second.spPoint = spPoint;
    return true;
}

bool GraphicsLayerC::SetElementLabel(long lElementId, const StringC& strLabel)
{
    auto it = m_mapElements.find(lElementId);
    if (it == m_mapElements.end())
        return false;
    it->second.strLabel = strLabel;
    return true;
}

GMP::RefCountPtrC<GMP::Point3DC> GraphicsLayerC::GetElementGeometry(long lElementId) const
{
    auto it = m_mapElements.find(lElementId);
    // Hands out the shared point itself, so a change made through it appears at the next Draw. An
    // unknown id gives a null pointer.
    return it == m_mapElements.end() ? GMP::RefCountPtrC<GMP::Point3DC>() : it->second.spPoint;
}

GUI::MapItemCollectionC::ItemPtrT GraphicsLayerC::PickItem(double dX, double dY, double& dDistance)
{
    const GUI::MapPrimitiveS* poBest = nullptr;
    // dDistance comes in as the search radius and goes out as the distance of the hit. With radius
    // 5 and points 4 and 3 away, the second is returned and dDistance becomes 3; without a hit it
    // stays 5.
    double dBest = dDistance;
    for (const GUI::MapPrimitiveS& oDrawing : m_vecDrawings)
    {
        if (!m_bPointsSelectable || oDrawing.eKind != GUI::MapPrimitiveS::PK_Point || oDrawing.vecCoords.empty())
            continue;
        const double dAway = std::hypot(oDrawing.vecCoords.front().first - dX, oDrawing.vecCoords.front().second - dY);
        // Equality counts, so a point exactly on the radius is still hit, and of two equally near
        // points the one added later wins.
        if (dAway <= dBest)
        {
            dBest = dAway;
            poBest = &oDrawing;
        }
    }
    if (poBest == nullptr)
        return GUI::MapItemCollectionC::ItemPtrT();
    dDistance = dBest;
    return MakeItem(*poBest);
}

GUI::MapItemCollectionC::ItemPtrT GraphicsLayerC::GetItem(long lIndex) const
{
    // lIndex is compared with the tag and is not a position in the vector. If several points share
    // a tag, the first one added is found.
    const auto it = std::find_if(m_vecDrawings.begin(), m_vecDrawings.end(), [lIndex](const GUI::MapPrimitiveS& o) {
        return o.eKind == GUI::MapPrimitiveS::PK_Point && o.lTag == lIndex && !o.vecCoords.empty();
    });
    return it == m_vecDrawings.end() ? GUI::MapItemCollectionC::ItemPtrT() : MakeItem(*it);
}

bool GraphicsLayerC::SelectPoint(long lId)
{
    const GUI::MapItemCollectionC::ItemPtrT spItem = GetItem(lId);
    return spItem && GetSelection().AddItem(spItem);
}

bool GraphicsLayerC::AddPoint(long lLevel, long lItemMode, const GMP::RefCountPtrC<GMP::Point3DC>& spPoint,
                              const GUI::BitmapDrawingInfoC& oBitmap, const StringC& strLabel)
{
    // The pointer is tested before it is dereferenced; the coordinates are then copied, so unlike
    // an element this point does not follow later changes.
    return spPoint && AddPoint(lLevel, lItemMode, *spPoint, oBitmap, strLabel);
}

bool GraphicsLayerC::AddPoint(long lLevel, long, const GMP::Point3DC& oPoint, const GUI::BitmapDrawingInfoC& oBitmap,
                              const StringC& strLabel)
{
    if (oPoint.IsEmpty())
        return false;
    GUI::MapPrimitiveS oDrawing;
    oDrawing.eKind = GUI::MapPrimitiveS::PK_Point;
    oDrawing.lLayerId = GetId();
    // The level serves both as the id for picking and selecting and as the key for RemoveLevel.
    // Adding the same level twice keeps both points.
    oDrawing.lTag = lLevel;
    oDrawing.vecCoords.emplace_back(oPoint.GetX(), oPoint.GetY());
    oDrawing.unBitmap = oBitmap.GetBitmap();
    oDrawing.strLabel = strLabel.ToUtf8();
    m_vecDrawings.push_back(std::move(oDrawing));
    return true;
}

bool GraphicsLayerC::AddCurve(long lLevel, long, const GMP::CurveC* poCurve, const GUI::CurveDrawingInfoC& oPen,
                              const StringC& strLabel)
{
    GUI::MapPrimitiveS oDrawing;
    oDrawing.vecCoords = SampleGeometry(poCurve);
    // Fewer than two samples make no line, so nothing is added.
    if (oDrawing.vecCoords.size() < 2)
        return false;
    oDrawing.eKind = GUI::MapPrimitiveS::PK_Curve;
    oDrawing.lLayerId = GetId();
    oDrawing.lTag = lLevel;
    oDrawing.ulColour = oPen.GetColour();
    oDrawing.unWidth = oPen.GetWidth();
    oDrawing.ulPattern = oPen.GetPattern();
    oDrawing.bArrow = oPen.GetCap() == GUI::CAP_ToPoint;
    oDrawing.strLabel = strLabel.ToUtf8();
    m_vecDrawings.push_back(std::move(oDrawing));
    return true;
}

void GraphicsLayerC::RemoveLevel(long lLevel)
{
    // Takes out points and curves of the level alike; elements are kept in their own map and stay,
    // even under the same number.
    m_vecDrawings.erase(std::remove_if(m_vecDrawings.begin(), m_vecDrawings.end(),
                                       [lLevel](const GUI::MapPrimitiveS& o) { return o.lTag == lLevel; }),
                        m_vecDrawings.end());
}
} // namespace ABL
