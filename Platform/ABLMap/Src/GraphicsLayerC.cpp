/*
 * Holds drawings that callers add by level and replays them on each Draw, whatever the map mode.
 * Points, curves and areas go through Keep into m_vecDrawings, while m_vecKept has at the same
 * index the source curve where one was handed over to be kept; the calls that take an index rely
 * on the two lists staying in step. Elements live in a separate map by id, are drawn after the
 * drawings and are not reached by picking or item lookups. Selection is worked out at each Draw
 * instead of being stored.
 */
#include "ABLMap/GraphicsLayerC.h"

#include "ABLMap/GraphicsMapItemC.h"
#include "ABLMap/MapGeometry.h"

#include <algorithm>
#include <cmath>

namespace ABL
{
namespace
{
// The first coordinate becomes the item's position, so callers must rule out an empty drawing. No
// curve is passed on, so even a curve's item reports ITEM_Point; GetKeptItem gives an item with
// its geometry.
GUI::MapItemCollectionC::ItemPtrT MakeItem(const GUI::MapPrimitiveS& oDrawing)
{
    const auto& oAt = oDrawing.vecCoords.front();
    return GUI::MapItemCollectionC::ItemPtrT(new GraphicsMapItemC(oDrawing.lTag, GMP::Point3DC(oAt.first, oAt.second)));
}

// How far the point lies from what was drawn: from a point, or from the nearest piece of
// a curve's polyline.
double DistanceTo(const GUI::MapPrimitiveS& oDrawing, double dX, double dY)
{
    const auto& vecAt = oDrawing.vecCoords;
    double dBest = std::hypot(vecAt.front().first - dX, vecAt.front().second - dY);
    for (size_t i = 1; i < vecAt.size(); ++i)
    {
        const double dAx = vecAt[i - 1].first;
        const double dAy = vecAt[i - 1].second;
        const double dBx = vecAt[i].first - dAx;
        const double dBy = vecAt[i].second - dAy;
        const double dLength2 = dBx * dBx + dBy * dBy;
        // dT is the foot of the perpendicular as a fraction of the piece, clamped to its ends: for
        // the piece (0,0) to (10,0) and the point (13,4) it is 1.3, cut to 1, which gives a
        // distance of 5. A piece of zero length uses its start, which avoids a division by zero.
        const double dT =
            dLength2 > 0.0 ? std::clamp(((dX - dAx) * dBx + (dY - dAy) * dBy) / dLength2, 0.0, 1.0) : 0.0;
        dBest = std::min(dBest, std::hypot(dAx + dT * dBx - dX, dAy + dT * dBy - dY));
    }
    return dBest;
}

// A curve's drawing through those points with the pen and label.
GUI::MapPrimitiveS CurveDrawing(long lLayerId, long lLevel, std::vector<std::pair<double, double>> vecCoords,
                                const GUI::CurveDrawingInfoC& oPen, const StringC& strLabel)
{
    GUI::MapPrimitiveS oDrawing;
    oDrawing.vecCoords = std::move(vecCoords);
    oDrawing.eKind = GUI::MapPrimitiveS::PK_Curve;
    oDrawing.lLayerId = lLayerId;
    oDrawing.lTag = lLevel;
    oDrawing.ulColour = oPen.GetColour();
    oDrawing.unWidth = oPen.GetWidth();
    oDrawing.ulPattern = oPen.GetPattern();
    oDrawing.bArrow = oPen.GetCap() == GUI::CAP_ToPoint;
    oDrawing.strLabel = strLabel.ToUtf8();
    return oDrawing;
}
} // namespace

void GraphicsLayerC::Draw(int, std::vector<GUI::MapPrimitiveS>& vecOut)
{
    for (const GUI::MapPrimitiveS& oDrawing : m_vecDrawings)
    {
        vecOut.push_back(oDrawing);
        // The mark goes on the copy, not on the stored drawing. A drawing that cannot be picked
        // stays unmarked even when its tag equals a selected id.
        const bool bSelectable = IsPickable(oDrawing);
        vecOut.back().bSelected = bSelectable && IsDrawnSelected(static_cast<unsigned long>(oDrawing.lTag));
    }
    for (const auto& [lId, oElement] : m_mapElements)
    {
        // AddElement and SetElementGeometry refuse a null pointer, so only an empty point has to
        // be skipped.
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
    if (!spPoint || HasElement(lElementId))
        return false;
    // The layer holds on to the caller's point and reads it at each Draw, whereas AddPoint copies
    // the coordinates once.
    m_mapElements[lElementId] = ElementS{spPoint, oBitmap, strLabel};
    return true;
}

// An empty point is accepted and hides the element until it has coordinates again; a null one is
// refused.
bool GraphicsLayerC::SetElementGeometry(long lElementId, const GMP::RefCountPtrC<GMP::Point3DC>& spPoint)
{
    auto it = m_mapElements.find(lElementId);
    if (it == m_mapElements.end() || !spPoint)
        return false;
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
    return it == m_mapElements.end() ? GMP::RefCountPtrC<GMP::Point3DC>() : it->second.spPoint;
}

// With m_bItemsSelectable set, any kind can be picked except on level 0, and the other two
// settings do not matter. Without it, either of them admits points only, level 0 included.
bool GraphicsLayerC::IsPickable(const GUI::MapPrimitiveS& oDrawing) const
{
    if (m_bItemsSelectable)
        return oDrawing.lTag != 0;
    return (m_bPointsSelectable || m_bSelectableInPlot) && oDrawing.eKind == GUI::MapPrimitiveS::PK_Point;
}

// dDistance is the reach going in and the distance of the hit coming out, unchanged on a miss.
// Among equally near drawings the one latest in the list wins.
GUI::MapItemCollectionC::ItemPtrT GraphicsLayerC::PickItem(double dX, double dY, double& dDistance)
{
    const GUI::MapPrimitiveS* poBest = nullptr;
    double dBest = dDistance;
    for (const GUI::MapPrimitiveS& oDrawing : m_vecDrawings)
    {
        if (!IsPickable(oDrawing) || oDrawing.vecCoords.empty())
            continue;
        const double dAway = DistanceTo(oDrawing, dX, dY);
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

// Finds the first point on the level; a curve or area with the same level is passed over, unlike
// in GetElementById.
GUI::MapItemCollectionC::ItemPtrT GraphicsLayerC::GetItem(long lIndex) const
{
    const auto it = std::find_if(m_vecDrawings.begin(), m_vecDrawings.end(), [lIndex](const GUI::MapPrimitiveS& o) {
        return o.eKind == GUI::MapPrimitiveS::PK_Point && o.lTag == lIndex && !o.vecCoords.empty();
    });
    return it == m_vecDrawings.end() ? GUI::MapItemCollectionC::ItemPtrT() : MakeItem(*it);
}

// Searches the drawings of every kind by level, not the elements in m_mapElements.
GUI::MapItemCollectionC::ItemPtrT GraphicsLayerC::GetElementById(long lId) const
{
    const auto it = std::find_if(m_vecDrawings.begin(), m_vecDrawings.end(),
                                 [lId](const GUI::MapPrimitiveS& o) { return o.lTag == lId && !o.vecCoords.empty(); });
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
    oDrawing.lTag = lLevel;
    oDrawing.vecCoords.emplace_back(oPoint.GetX(), oPoint.GetY());
    oDrawing.unBitmap = oBitmap.GetBitmap();
    oDrawing.strLabel = strLabel.ToUtf8();
    Keep(std::move(oDrawing));
    return true;
}

bool GraphicsLayerC::AddCurve(long lLevel, long, const GMP::CurveC* poCurve, const GUI::CurveDrawingInfoC& oPen,
                              const StringC& strLabel)
{
    std::vector<std::pair<double, double>> vecCoords = SampleGeometry(poCurve);
    if (vecCoords.size() < 2)
        return false;
    Keep(CurveDrawing(GetId(), lLevel, std::move(vecCoords), oPen, strLabel));
    return true;
}

bool GraphicsLayerC::AddArea(long lLevel, long, std::vector<std::pair<double, double>> vecCorners,
                             const GUI::CurveDrawingInfoC& oPen, const StringC& strLabel)
{
    if (vecCorners.size() < 3)
        return false;
    GUI::MapPrimitiveS oDrawing = CurveDrawing(GetId(), lLevel, std::move(vecCorners), oPen, strLabel);
    // CurveDrawing sets the curve kind, so the area kind must be set after it.
    oDrawing.eKind = GUI::MapPrimitiveS::PK_Area;
    Keep(std::move(oDrawing));
    return true;
}

void GraphicsLayerC::RemoveLevel(long lLevel)
{
    size_t nKept = 0;
    for (size_t i = 0; i < m_vecDrawings.size(); ++i)
    {
        if (m_vecDrawings[i].lTag == lLevel)
            continue;
        m_vecDrawings[nKept] = std::move(m_vecDrawings[i]);
        m_vecKept[nKept] = std::move(m_vecKept[i]);
        ++nKept;
    }
    // Both lists are cut to the same length, since the calls that take an index check it against
    // m_vecDrawings alone.
    m_vecDrawings.resize(nKept);
    m_vecKept.resize(nKept);
}

// Cuts the list at the first drawing on that level and drops everything after it, whatever its
// level: with levels 1, 2, 3, 2 in the list, RemoveFrom(2) leaves only 1.
bool GraphicsLayerC::RemoveFrom(long lLevel)
{
    const auto it = std::find_if(m_vecDrawings.begin(), m_vecDrawings.end(),
                                 [lLevel](const GUI::MapPrimitiveS& o) { return o.lTag == lLevel; });
    if (it == m_vecDrawings.end())
    {
        return false;
    }
    m_vecKept.resize(static_cast<size_t>(it - m_vecDrawings.begin()));
    m_vecDrawings.erase(it, m_vecDrawings.end());
    return true;
}

// Adds to both lists together, so that an index means the same drawing in each.
void GraphicsLayerC::Keep(GUI::MapPrimitiveS oDrawing, const GMP::RefCountPtrC<GMP::CurveC>& spCurve)
{
    m_vecDrawings.push_back(std::move(oDrawing));
    m_vecKept.push_back(spCurve);
}

bool GraphicsLayerC::AddCurve(long lLevel, long lItemMode, const GMP::RefCountPtrC<GMP::CurveC>& spCurve,
                              const GUI::CurveDrawingInfoC& oPen, const StringC& strLabel)
{
    if (!spCurve || !AddCurve(lLevel, lItemMode, spCurve.Get(), oPen, strLabel))
        return false;
    // The overload for a plain pointer has just added this curve's entry through Keep, so the last
    // slot belongs to it.
    m_vecKept.back() = spCurve;
    return true;
}

bool GraphicsLayerC::AddKeptCurveOf(long lLevel, const GraphicsLayerC& oLayer, size_t nIndex,
                                    const GUI::CurveDrawingInfoC& oPen, const StringC& strLabel)
{
    if (nIndex >= oLayer.m_vecDrawings.size() || !oLayer.m_vecKept[nIndex] ||
        oLayer.m_vecDrawings[nIndex].eKind != GUI::MapPrimitiveS::PK_Curve)
        return false;
    // Reuses the sampled coordinates instead of sampling the curve again. oLayer may be this
    // layer: the coordinates are copied before Keep grows the list, and push_back accepts a
    // reference to an element of its own vector.
    Keep(CurveDrawing(GetId(), lLevel, oLayer.m_vecDrawings[nIndex].vecCoords, oPen, strLabel), oLayer.m_vecKept[nIndex]);
    return true;
}

GUI::MapItemCollectionC::ItemPtrT GraphicsLayerC::GetKeptItem(size_t nIndex) const
{
    if (nIndex >= m_vecDrawings.size())
        return {};
    const GUI::MapPrimitiveS& oDrawing = m_vecDrawings[nIndex];
    const auto& oAt = oDrawing.vecCoords.front();
    return GUI::MapItemCollectionC::ItemPtrT(
        new GraphicsMapItemC(oDrawing.lTag, GMP::Point3DC(oAt.first, oAt.second), m_vecKept[nIndex]));
}

// nIndex is the position in the list of drawings, which shifts when earlier ones are removed.
bool GraphicsLayerC::SetDrawingPen(size_t nIndex, const GUI::CurveDrawingInfoC& oPen)
{
    if (nIndex >= m_vecDrawings.size())
        return false;
    GUI::MapPrimitiveS& oDrawing = m_vecDrawings[nIndex];
    oDrawing.ulColour = oPen.GetColour();
    oDrawing.unWidth = oPen.GetWidth();
    oDrawing.ulPattern = oPen.GetPattern();
    oDrawing.bArrow = oPen.GetCap() == GUI::CAP_ToPoint;
    return true;
}

// An index out of range gives a default pen. A drawing stores only whether it has an arrowhead, so
// a cap other than CAP_ToPoint comes back as CAP_No, and the pen read here need not equal the one
// that was set.
GUI::CurveDrawingInfoC GraphicsLayerC::GetDrawingPen(size_t nIndex) const
{
    if (nIndex >= m_vecDrawings.size())
        return GUI::CurveDrawingInfoC();
    const GUI::MapPrimitiveS& oDrawing = m_vecDrawings[nIndex];
    return GUI::CurveDrawingInfoC(oDrawing.bArrow ? GUI::CAP_ToPoint : GUI::CAP_No, oDrawing.ulPattern, oDrawing.ulColour,
                                  oDrawing.unWidth);
}

bool GraphicsLayerC::SetDrawingLabel(size_t nIndex, const StringC& strLabel)
{
    if (nIndex >= m_vecDrawings.size())
        return false;
    m_vecDrawings[nIndex].strLabel = strLabel.ToUtf8();
    return true;
}
} // namespace ABL
