/*
 * Holds a map's layers, window and scale and describes them as JSON, as a line of text or as an
 * SVG picture, while taps and commands change the layers' selections. Drawing runs from a layer
 * through DrawLayer, which projects and greys, and DrawForScreen, which drops labels.
 * GetScreenLayer caches that result by layer id for the two descriptions, whereas ToSvg draws
 * anew. An empty window stands for a view not fitted yet; drawing, tapping and centring fit it
 * first through EnsureWindow.
 */
#include "GUI/MapDialogC.h"

#include "GMP/UndefinedValue.h"
#include "GUI/FormatValue.h"
#include "GUI/MapSvgWriterC.h"
#include "GUI/SvgText.h"
#include "UTL/JsonText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <sstream>
#include <utility>

namespace GUI
{
namespace
{
const char* KindName(MapPrimitiveS::KindE eKind)
{
    // With no default label a compiler can warn when a new kind is missing here; the return after
    // the switch covers values outside the enumeration.
    switch (eKind)
    {
    case MapPrimitiveS::PK_Point: return "point";
    case MapPrimitiveS::PK_Curve: return "curve";
    case MapPrimitiveS::PK_Area: return "area";
    }
    return "point";
}

template <typename T>
void AppendInteger(std::string& strOut, T value)
{
    // A 64-bit integer takes at most 20 characters with its sign, so to_chars cannot run out of
    // room and its error code needs no test.
    char szText[24];
    strOut.append(szText, std::to_chars(szText, szText + sizeof szText, value).ptr);
}

// Appended in place rather than streamed: a map of a large job writes 10^5 of them a screen.
void AppendPrimitiveJson(std::string& strOut, const MapPrimitiveS& oDrawn)
{
    strOut += "{\"kind\":\"";
    strOut += KindName(oDrawn.eKind);
    strOut += "\",\"layer\":";
    AppendInteger(strOut, oDrawn.lLayerId);
    strOut += ",\"tag\":";
    AppendInteger(strOut, oDrawn.lTag);
    strOut += ",\"coords\":[";
    for (size_t j = 0; j < oDrawn.vecCoords.size(); ++j)
    {
        strOut += j > 0 ? ",[" : "[";
        AppendSvgNumber(strOut, oDrawn.vecCoords[j].first);
        strOut += ',';
        AppendSvgNumber(strOut, oDrawn.vecCoords[j].second);
        strOut += ']';
    }
    strOut += "],\"bitmap\":";
    AppendInteger(strOut, oDrawn.unBitmap);
    strOut += ",\"colour\":";
    AppendInteger(strOut, oDrawn.ulColour);
    strOut += ",\"width\":";
    AppendInteger(strOut, oDrawn.unWidth);
    strOut += ",\"pattern\":";
    AppendInteger(strOut, oDrawn.ulPattern);
    // Written only when set, so a reader has to take a missing arrow as false; selected is written
    // either way.
    if (oDrawn.bArrow)
        strOut += ",\"arrow\":true";
    strOut += ",\"label\":";
    UTL::AppendJsonQuoted(strOut, oDrawn.strLabel);
    strOut += oDrawn.bSelected ? ",\"selected\":true}" : ",\"selected\":false}";
}
} // namespace

MapDialogC::MapDialogC() = default;
MapDialogC::~MapDialogC() = default;

// On true the map owns the layer; on false, for null or an id already present, ownership stays
// with the caller. Ids have to be unique because GetLayer and the cache of drawings find a layer
// by its id alone.
bool MapDialogC::AddLayer(LayerC* poLayer)
{
    if (poLayer == nullptr || GetLayer(poLayer->GetId()) != nullptr)
        return false;
    poLayer->m_poMapDialog = this;
    m_vecLayers.emplace_back(poLayer);
    return true;
}

bool MapDialogC::RemoveLayer(LayerC* poLayer)
{
    for (auto it = m_vecLayers.begin(); it != m_vecLayers.end(); ++it)
        if (it->get() == poLayer)
        {
            // The id is read before the erase below can destroy the layer. Its cached drawing goes
            // too, so that a later layer with the same id does not start from this one's picture.
            m_mapScreenLayers.erase(poLayer->GetId());
            m_vecLayers.erase(it);
            return true;
        }
    return false;
}

LayerC* MapDialogC::GetLayer(long lId) const
{
    for (const auto& poLayer : m_vecLayers)
        if (poLayer->GetId() == lId)
            return poLayer.get();
    return nullptr;
}

LayerC* MapDialogC::GetLayerAt(size_t nIndex) const
{
    return nIndex < m_vecLayers.size() ? m_vecLayers[nIndex].get() : nullptr;
}

bool MapDialogC::ShowLayer(long lId, bool bShow)
{
    LayerC* poLayer = GetLayer(lId);
    if (poLayer == nullptr)
        return false;
    poLayer->SetVisible(bShow);
    return true;
}

bool MapDialogC::EnableLayerSelection(long lId, bool bEnable)
{
    LayerC* poLayer = GetLayer(lId);
    if (poLayer == nullptr)
        return false;
    poLayer->EnableSelection(bEnable);
    return true;
}

// Plan and plot each keep their own window and scale; those not in use wait in the m_oOther and
// m_dOther fields. Setting the same mode twice has to return early, or the second call would swap
// the wrong set in.
void MapDialogC::SetPlotMode(bool bPlot)
{
    if (bPlot == m_bPlot)
        return;
    m_bPlot = bPlot;
    std::swap(m_oWindow, m_oOtherWindow);
    std::swap(m_dScaleX, m_dOtherScaleX);
    std::swap(m_dScaleY, m_dOtherScaleY);
    std::swap(m_dScaleZ, m_dOtherScaleZ);
}

bool MapDialogC::SetScale(double dScaleX, double dScaleY, double dScaleZ)
{
    // A negative X scale is allowed and means a mirrored picture; Y has to be positive. NaN makes
    // each of the later comparisons false, so without the isfinite tests it would be accepted.
    if (!std::isfinite(dScaleX) || !std::isfinite(dScaleY) || dScaleX == 0.0 || dScaleY <= 0.0 ||
        std::fabs(dScaleX) > 1e12 || dScaleY > 1e12)
        return false;
    m_dScaleX = dScaleX;
    m_dScaleY = dScaleY;
    m_dScaleZ = dScaleZ;
    // The window is rebuilt about its old centre to match the scale: at 0.5 per pixel a view 800
    // pixels wide would cover 400. An empty window is left to EnsureWindow, whose fit then
    // replaces the sizes of the X and Y scales set here but keeps the sign of X.
    if (!m_oWindow.IsEmpty())
    {
        const double dHalfW = 0.5 * std::fabs(dScaleX) * VIEW_WIDTH;
        const double dHalfH = 0.5 * dScaleY * VIEW_HEIGHT;
        const double dCx = m_oWindow.GetCentreX();
        const double dCy = m_oWindow.GetCentreY();
        m_oWindow = MapExtentC(dCx - dHalfW, dCy - dHalfH, dCx + dHalfW, dCy + dHalfH);
    }
    return true;
}

void MapDialogC::GetScale(double& dScaleX, double& dScaleY, double& dScaleZ) const
{
    dScaleX = m_dScaleX;
    dScaleY = m_dScaleY;
    dScaleZ = m_dScaleZ;
}

bool MapDialogC::ShowExtent(const MapExtentC& oWindow)
{
    if (oWindow.IsEmpty())
        return false;
    // The picture keeps its proportions, a plot's heights stretched by its exaggeration: the
    // window grows in the tighter direction.
    const double dExaggeration = m_bPlot ? m_dPlotExaggeration : 1.0;
    // For a view of 800 by 600 pixels, an extent 100 wide and 9 high in a plot exaggerated 10
    // times gives max(0.125, 0.15) = 0.15, so the window becomes 120 wide and stays 9 high. The
    // floor of 1e-6 keeps a single point from giving a window without size.
    const double dMetresPerPixel =
        std::max({oWindow.GetWidth() / VIEW_WIDTH, oWindow.GetHeight() * dExaggeration / VIEW_HEIGHT, 1e-6});
    const double dHalfW = 0.5 * dMetresPerPixel * VIEW_WIDTH;
    const double dHalfH = 0.5 * dMetresPerPixel / dExaggeration * VIEW_HEIGHT;
    m_oWindow = MapExtentC(oWindow.GetCentreX() - dHalfW, oWindow.GetCentreY() - dHalfH,
                           oWindow.GetCentreX() + dHalfW, oWindow.GetCentreY() + dHalfH);
    // Only the size is new: the sign of the old X scale carries over, so a mirrored map stays
    // mirrored through a zoom.
    m_dScaleX = std::copysign(dMetresPerPixel, m_dScaleX);
    m_dScaleY = dMetresPerPixel / dExaggeration;
    return true;
}

bool MapDialogC::SetPlotExaggeration(double dFactor)
{
    if (!std::isfinite(dFactor) || dFactor <= 0.0 || dFactor > 1e6)
        return false;
    // The window and scale in use stay as they are; the factor takes effect with the next
    // ShowExtent in plot mode.
    m_dPlotExaggeration = dFactor;
    return true;
}

MapExtentC MapDialogC::GetFullExtent() const
{
    MapExtentC oExtent;
    for (const auto& poLayer : m_vecLayers)
        if (poLayer->IsVisible() && poLayer->IsUsedForExtent())
            oExtent.Add(poLayer->GetExtent(m_nMapMode));
    return oExtent;
}

bool MapDialogC::ZoomToExtent(const GMP::EnvelopeC& oExtent)
{
    return !oExtent.IsEmpty() &&
           ShowExtent(MapExtentC(oExtent.GetXMin(), oExtent.GetYMin(), oExtent.GetXMax(), oExtent.GetYMax()));
}

void MapDialogC::ZoomToFullExtent()
{
    MapExtentC oExtent = GetFullExtent();
    // With nothing to show the map still needs a window, as the conversions fail on an empty one.
    // This gives 20 by 20 about the origin, or 22 by 22 with the margin, before ShowExtent adjusts
    // the proportions.
    if (oExtent.IsEmpty())
        oExtent = MapExtentC(-10.0, -10.0, 10.0, 10.0);
    // A margin so that what lies on the edge stays inside the picture.
    const double dMargin = std::max({oExtent.GetWidth(), oExtent.GetHeight(), 1.0}) * 0.05;
    ShowExtent(MapExtentC(oExtent.GetMinX() - dMargin, oExtent.GetMinY() - dMargin, oExtent.GetMaxX() + dMargin,
                          oExtent.GetMaxY() + dMargin));
}

bool MapDialogC::ZoomToLayer(long lId)
{
    LayerC* poLayer = GetLayer(lId);
    if (poLayer == nullptr || poLayer->GetExtent(m_nMapMode).IsEmpty())
        return false;
    // Reuses ZoomToFullExtent by letting only this layer count towards the extent for the moment.
    // The old flags are put back by index, so the list of layers must not change in between.
    std::vector<bool> vecUsed;
    for (const auto& poEach : m_vecLayers)
    {
        vecUsed.push_back(poEach->IsUsedForExtent());
        poEach->SetUsedForExtent(poEach.get() == poLayer);
    }
    ZoomToFullExtent();
    for (size_t n = 0; n < m_vecLayers.size(); ++n)
        m_vecLayers[n]->SetUsedForExtent(vecUsed[n]);
    return true;
}

void MapDialogC::ResetView(long, long, long)
{
    // The next EnsureWindow fits an emptied window anew. The sign of the X scale has to be cleared
    // here, because ShowExtent would carry the mirroring over.
    m_oWindow.SetEmpty();
    m_dScaleX = std::fabs(m_dScaleX);
}

bool MapDialogC::CentreOn(const GMP::Point3DC& oPoint, long)
{
    if (oPoint.IsEmpty())
        return false;
    // The window's size is reused and only its centre moves, so there has to be a window first and
    // the scale stays valid afterwards.
    EnsureWindow();
    const double dHalfW = 0.5 * m_oWindow.GetWidth();
    const double dHalfH = 0.5 * m_oWindow.GetHeight();
    m_oWindow = MapExtentC(oPoint.GetX() - dHalfW, oPoint.GetY() - dHalfH, oPoint.GetX() + dHalfW,
                           oPoint.GetY() + dHalfH);
    return true;
}

void MapDialogC::Redraw(long)
{
    // Draws nothing itself: the layers draw when a description or a picture is asked for.
    ++m_ulRedrawCount;
}

bool MapDialogC::TransformCoordinates(GMP::Point3DC& oPoint, CoordSystemE eFrom, CoordSystemE eTo) const
{
    if (eFrom == eTo)
        return true;
    const bool bFromView = eFrom == CS_View;
    const bool bToView = eTo == CS_View;
    if (bFromView == bToView)
        return true; // world and plot coincide on this map
    if (m_oWindow.IsEmpty() || oPoint.IsEmpty())
        return false;
    const bool bMirrored = m_dScaleX < 0.0;
    const double dPxPerX = VIEW_WIDTH / m_oWindow.GetWidth();
    const double dPxPerY = VIEW_HEIGHT / m_oWindow.GetHeight();
    // View coordinates are pixels from the top left corner with y downwards, hence the subtraction
    // from the window's top edge. With a window from x = 0 to 80 on a view 800 pixels wide, x = 20
    // lies at pixel 200, or at 600 when mirrored, and both convert back to 20. The height passes
    // through unchanged.
    if (bFromView)
    {
        const double dFromLeft = bMirrored ? VIEW_WIDTH - oPoint.GetX() : oPoint.GetX();
        oPoint.Set(m_oWindow.GetMinX() + dFromLeft / dPxPerX, m_oWindow.GetMaxY() - oPoint.GetY() / dPxPerY,
                   oPoint.GetZ());
    }
    else
    {
        const double dFromLeft = (oPoint.GetX() - m_oWindow.GetMinX()) * dPxPerX;
        oPoint.Set(bMirrored ? VIEW_WIDTH - dFromLeft : dFromLeft, (m_oWindow.GetMaxY() - oPoint.GetY()) * dPxPerY,
                   oPoint.GetZ());
    }
    return true;
}

void MapDialogC::SetTappedPosition(float fX, float fY)
{
    m_bTapped = true;
    m_fTappedX = fX;
    m_fTappedY = fY;
}

void MapDialogC::GetTappedPosition(float& fX, float& fY) const
{
    fX = m_fTappedX;
    fY = m_fTappedY;
}

bool MapDialogC::Tap(double dPlotX, double dPlotY)
{
    EnsureWindow();
    GMP::Point3DC oView(dPlotX, dPlotY, 0.0);
    if (!TransformCoordinates(oView, CS_Plot, CS_View))
        return false;
    SetTappedPosition(static_cast<float>(oView.GetX()), static_cast<float>(oView.GetY()));
    // In a plot or a plane view observers hear of each tap that gets this far, with detail 0,
    // whether or not it hit something; in a plane view nothing is picked here. In plan they hear
    // only of a tap that hits an item, though the result is true either way.
    if (m_bPlot || m_nMapMode == MODE_PlaneView)
    {
        if (m_bPlot)
            ToggleInPlot(dPlotX, dPlotY);
        m_oSubject.Notify(0, 0);
        return true;
    }
    MapItemCollectionC::ItemPtrT spBest;
    LayerC* poBestLayer = PickNearest(dPlotX, dPlotY, false, spBest);
    if (poBestLayer == nullptr)
        return true;
    MapItemCollectionC& oSelection = poBestLayer->GetSelection();
    // With single selection the tapped item replaces what the layer had selected, so tapping it
    // again keeps it. With multiple selection a tap toggles: removal is tried first, and the item
    // is added only if it was not there. Selections of the other layers stay as they are.
    if (!poBestLayer->IsMultipleSelection())
    {
        oSelection.Clear();
        oSelection.AddItem(spBest);
    }
    else if (!oSelection.RemoveItemById(spBest->GetObjectId()))
    {
        oSelection.AddItem(spBest);
    }
    m_oSubject.Notify(0, poBestLayer->GetSelectionDetail());
    return true;
}

// Only layers that are visible, active and selectable take part, with separate selection flags for
// plot and plan. The reach is a distance in pixels turned into map units by the X scale, without
// its sign, which only tells mirroring. spBest is set only when a layer is returned.
LayerC* MapDialogC::PickNearest(double dPlotX, double dPlotY, bool bInPlot, MapItemCollectionC::ItemPtrT& spBest) const
{
    // The nearest item wins; at equal distance the layer drawn on top.
    double dBest = PICK_DISTANCE_PX * std::fabs(m_dScaleX);
    LayerC* poBestLayer = nullptr;
    for (const auto& poLayer : m_vecLayers)
    {
        const bool bPickable = bInPlot ? poLayer->IsSelectableInPlot() : poLayer->IsSelectionEnabled();
        if (!poLayer->IsVisible() || !poLayer->IsActive() || !bPickable)
            continue;
        if (MapItemCollectionC::ItemPtrT spItem = poLayer->PickItem(dPlotX, dPlotY, dBest))
        {
            poBestLayer = poLayer.get();
            spBest = spItem;
        }
    }
    return poBestLayer;
}

// Toggles whatever the layer's multiple-selection setting says, which Tap heeds only in plan.
// Observers are told by Tap afterwards, not here.
void MapDialogC::ToggleInPlot(double dPlotX, double dPlotY)
{
    MapItemCollectionC::ItemPtrT spBest;
    LayerC* poLayer = PickNearest(dPlotX, dPlotY, true, spBest);
    if (poLayer != nullptr && !poLayer->GetSelection().RemoveItemById(spBest->GetObjectId()))
        poLayer->GetSelection().AddItem(spBest);
}

bool MapDialogC::RunMapKey(long lKey)
{
    // A negative group counts as not found, so a command to be reached by its key alone needs a
    // group of zero or more. Only the group FindGroup returns is tried, even if its entry is
    // switched off and another group has the key too.
    const long lGroup = m_oCommandTable.FindGroup(lKey);
    return lGroup >= 0 && m_oCommandTable.Execute(lGroup, lKey);
}

bool MapDialogC::AddContextMenuItem(const boost::shared_ptr<UTL::CommandI>& spCommand, const StringC& strText, long lId,
                                    long lPosition)
{
    // A position of -1 appends, and so does one equal to the size: with three entries, 0 to 3 are
    // accepted.
    if (lPosition < -1 || lPosition > static_cast<long>(m_vecContextMenu.size()))
        return false;
    // Ids have to be unique except -1, which any number of entries may share.
    for (const ContextMenuItemS& oItem : m_vecContextMenu)
        if (lId != -1 && oItem.lId == lId)
            return false;
    const auto itAt = lPosition == -1 ? m_vecContextMenu.end() : m_vecContextMenu.begin() + lPosition;
    m_vecContextMenu.insert(itAt, ContextMenuItemS{spCommand, strText, lId});
    return true;
}

const MapDialogC::ContextMenuItemS* MapDialogC::GetContextMenuItem(size_t nIndex) const
{
    // The pointer leads into the vector, so it must not be kept beyond the next change to the
    // menu.
    return nIndex < m_vecContextMenu.size() ? &m_vecContextMenu[nIndex] : nullptr;
}

bool MapDialogC::IsContextMenuItemEnabled(size_t nIndex) const
{
    // AddContextMenuItem accepts an entry without a command. Such an entry counts as switched off,
    // which also keeps ChooseContextMenuItem from calling through a null pointer.
    const ContextMenuItemS* poItem = GetContextMenuItem(nIndex);
    return poItem != nullptr && poItem->spCommand && poItem->spCommand->IsExecutable();
}

bool MapDialogC::ChooseContextMenuItem(size_t nIndex)
{
    if (!IsContextMenuItemEnabled(nIndex))
        return false;
    // The entry may go while its command runs; the command stays until it is done.
    const boost::shared_ptr<UTL::CommandI> spCommand = m_vecContextMenu[nIndex].spCommand;
    spCommand->Execute();
    return true;
}

void MapDialogC::Activate()
{
    EnsureWindow();
}

void MapDialogC::OnDialogActivated()
{
    StandardDialogC::OnDialogActivated();
    Activate();
    // The hook runs last so that it finds the window already fitted.
    if (m_fnShownHook)
        m_fnShownHook();
}

void MapDialogC::EnsureWindow()
{
    // Fits an empty window only, so repeated calls leave alone what has been zoomed to since.
    if (m_oWindow.IsEmpty())
        ZoomToFullExtent();
}

namespace
{
// The order of the factors decides the sign: east (1,0,0) crossed with north (0,1,0) gives up
// (0,0,1), and the other way round gives down.
GMP::Point3DC Cross(const GMP::Point3DC& oA, const GMP::Point3DC& oB)
{
    return {oA.GetY() * oB.GetZ() - oA.GetZ() * oB.GetY(), oA.GetZ() * oB.GetX() - oA.GetX() * oB.GetZ(),
            oA.GetX() * oB.GetY() - oA.GetY() * oB.GetX()};
}

double Dot(const GMP::Point3DC& oA, const GMP::Point3DC& oB)
{
    return oA.GetX() * oB.GetX() + oA.GetY() * oB.GetY() + oA.GetZ() * oB.GetZ();
}

// The unit vector; false for a zero or incomplete one.
bool Normalise(GMP::Point3DC& oVector)
{
    // Undefined components are turned away before they enter the arithmetic, and a length below
    // 1e-12 counts as zero to keep the division meaningful. The vector is changed only on success.
    if (GMP::IsUndefined(oVector.GetX()) || GMP::IsUndefined(oVector.GetY()) || GMP::IsUndefined(oVector.GetZ()))
        return false;
    const double dLength = std::sqrt(Dot(oVector, oVector));
    if (dLength < 1e-12)
        return false;
    oVector.Set(oVector.GetX() / dLength, oVector.GetY() / dLength, oVector.GetZ() / dLength);
    return true;
}
} // namespace

bool MapDialogC::ApplyPlaneView(const GMP::Point3DC& oOrigin, const GMP::Point3DC& oViewDirection, const GMP::Point3DC& oUp)
{
    // The work is done on copies and the members are set after the last check, so a refused call
    // leaves the plane given before in force.
    GMP::Point3DC oView = oViewDirection;
    GMP::Point3DC oUpUnit = oUp;
    if (!oOrigin.HasHeight() || !Normalise(oView) || !Normalise(oUpUnit))
        return false;
    // The picture's x is what lies to the right of someone looking along the viewing
    // direction with the given up: looking north at a wall, east is on the right.
    GMP::Point3DC oRight = Cross(oView, oUpUnit);
    // Fails when up runs along the viewing direction, as nothing is then to the right. The two
    // need not be square to each other, and a slanted up makes the product shorter than 1, hence
    // the normalising. Looking along (0,1,0) with up (0,0,1) gives (1,0,0).
    if (!Normalise(oRight))
        return false;
    m_oViewOrigin = oOrigin;
    m_oViewRight = oRight;
    // Up as seen on the picture: square to the viewing direction and to the picture's x.
    m_oViewUp = Cross(oRight, oView);
    // Marks the three vectors as usable; the map mode itself is not changed here. The up vector
    // needs no normalising, being the product of two unit vectors at right angles.
    m_bPlaneView = true;
    return true;
}

bool MapDialogC::ConvertCoordinates(double& dX, double& dY, double& dZ, int nFromKind, int nToKind) const
{
    if (nFromKind != CK_Grid || nToKind != CK_Shown)
        return false;
    // Outside the plane view, or before a plane is given, grid and shown coordinates are the same
    // and the values stay untouched. On the plane dX and dY become picture coordinates, dZ keeps
    // the height, and an undefined height gives false.
    return m_nMapMode != MODE_PlaneView || !m_bPlaneView || ToPlaneView(dX, dY, dZ);
}

bool MapDialogC::ToPlaneView(double& dX, double& dY, double dHeight) const
{
    if (GMP::IsUndefined(dHeight))
        return false;
    // The offset is taken before dX and dY are overwritten, as both results need both of them.
    // With origin (100, 200, 50), looking north with up vertical, the point (103, 207, 52) becomes
    // (3, 2); the 7 along the viewing direction drops out.
    const GMP::Point3DC oOffset(dX - m_oViewOrigin.GetX(), dY - m_oViewOrigin.GetY(), dHeight - m_oViewOrigin.GetZ());
    dX = Dot(oOffset, m_oViewRight);
    dY = Dot(oOffset, m_oViewUp);
    return true;
}

void MapDialogC::DrawLayer(LayerC& oLayer, std::vector<MapPrimitiveS>& vecOut)
{
    // vecOut may already hold the primitives of earlier layers; the greying below must touch only
    // those added from here on.
    const size_t nFirst = vecOut.size();
    if (m_nMapMode != MODE_PlaneView)
    {
        oLayer.Draw(m_nMapMode, vecOut);
    }
    else if (m_bPlaneView)
    {
        // The plane view is made from the layer's plan, mode 1, projected point by point. A
        // primitive needs one height for each coordinate, and a single undefined one drops it
        // whole, so no curve is drawn with a point missing. Without a plane nothing is drawn.
        std::vector<MapPrimitiveS> vecPlan;
        oLayer.Draw(1, vecPlan);
        for (MapPrimitiveS& oDrawn : vecPlan)
        {
            bool bShown = oDrawn.vecHeights.size() == oDrawn.vecCoords.size();
            for (size_t n = 0; bShown && n < oDrawn.vecCoords.size(); ++n)
                bShown = ToPlaneView(oDrawn.vecCoords[n].first, oDrawn.vecCoords[n].second, oDrawn.vecHeights[n]);
            if (bShown)
                vecOut.push_back(std::move(oDrawn));
        }
    }
    // The colour greys the primitive, while the bInactive mark lets ToSvg move it beneath the
    // active ones.
    if (!oLayer.IsActive())
        for (size_t n = nFirst; n < vecOut.size(); ++n)
        {
            vecOut[n].ulColour = GREY;
            vecOut[n].bInactive = true;
        }
}

void MapDialogC::DrawForScreen(LayerC& oLayer, std::vector<MapPrimitiveS>& vecOut)
{
    const size_t nFirst = vecOut.size();
    DrawLayer(oLayer, vecOut);
    // Labels are cleared after drawing, so the setting holds even for a layer whose Draw does not
    // heed it.
    if (!oLayer.GetShowLabels())
        for (size_t n = nFirst; n < vecOut.size(); ++n)
            vecOut[n].strLabel.clear();
}

std::vector<MapPrimitiveS> MapDialogC::CollectPrimitives()
{
    EnsureWindow();
    std::vector<MapPrimitiveS> vecOut;
    for (const auto& poLayer : m_vecLayers)
        if (poLayer->IsVisible())
            DrawForScreen(*poLayer, vecOut);
    return vecOut;
}

MapDialogC::ScreenLayerS& MapDialogC::GetScreenLayer(LayerC& oLayer, bool bJson)
{
    // The view onto a plane moves what the layer draws: drawn anew.
    const unsigned long long ullVersion = m_nMapMode != MODE_PlaneView ? oLayer.GetDrawingVersion(m_nMapMode) : 0;
    ScreenLayerS& oShown = m_mapScreenLayers[oLayer.GetId()];
    // Version 0 means that the layer cannot tell whether it changed, or that a plane is viewed,
    // and never counts as a match. An entry with JSON also serves a caller who needs only the
    // count, but one without JSON does not serve a caller who needs the text.
    if (ullVersion != 0 && oShown.ullVersion == ullVersion && oShown.nMapMode == m_nMapMode &&
        oShown.bActive == oLayer.IsActive() && oShown.bLabels == oLayer.GetShowLabels() && (oShown.bJson || !bJson))
        return oShown;
    std::vector<MapPrimitiveS> vecDrawn;
    // The version was read before this drawing. Should drawing itself move it on, the next call
    // finds a difference and draws again.
    DrawForScreen(oLayer, vecDrawn);
    ScreenLayerS oNow{ullVersion, m_nMapMode, oLayer.IsActive(), oLayer.GetShowLabels(), vecDrawn.size(), bJson, {}};
    for (size_t i = 0; bJson && i < vecDrawn.size(); ++i)
    {
        if (i > 0)
            oNow.strJson += ',';
        AppendPrimitiveJson(oNow.strJson, vecDrawn[i]);
    }
    // A layer that drew the same again (one that cannot tell its version, the prism's
    // track standing still) holds what the screen before wrote of it.
    if (bJson && oShown.bJson && oNow.strJson == oShown.strJson)
        oNow.ullDescribedIn = oShown.ullDescribedIn;
    oShown = std::move(oNow);
    return oShown;
}

std::string MapDialogC::DescribeJson()
{
    std::string strJson;
    // Writes each visible layer in full. It also resets the map's mark to 0, so the next
    // AppendJson that may keep layers writes them all once more.
    AppendJson(strJson, false);
    return strJson;
}

void MapDialogC::AppendJson(std::string& strOut, bool bKeepUnchanged)
{
    EnsureWindow();
    // Every description counts, so that one of another map in between keeps nothing.
    static unsigned long long s_ullDescriptions = 0;
    const unsigned long long ullLast = s_ullDescriptions;
    const unsigned long long ullThis = ++s_ullDescriptions;
    // Layers may be left out only if this map wrote the very last description, and wrote it in
    // keeping mode. If it wrote number 7 and now writes 8, layers marked 7 can be kept; if another
    // map wrote 8 in between, 7 no longer equals ullLast and everything is written.
    const bool bFollows = bKeepUnchanged && m_ullDescribedIn != 0 && m_ullDescribedIn == ullLast;
    m_ullDescribedIn = bKeepUnchanged ? ullThis : 0;
    // Drawn before the rest is read, as a layer's drawing may change what the map holds.
    std::vector<ScreenLayerS*> vecShown;
    // Runs parallel to vecShown, one entry for each visible layer. The pointers in vecShown lead
    // into m_mapScreenLayers, so its entries have to stay in place until the text is put together.
    std::vector<bool> vecKept;
    for (const auto& poLayer : m_vecLayers)
        if (poLayer->IsVisible())
        {
            ScreenLayerS& oShown = GetScreenLayer(*poLayer, true);
            // Compared before the next line moves the mark on; in the other order no layer would
            // be kept. A kept layer gets the new mark as well, so it can stay kept over many
            // descriptions in a row.
            vecKept.push_back(bFollows && oShown.ullDescribedIn == ullLast);
            oShown.ullDescribedIn = m_ullDescribedIn;
            vecShown.push_back(&oShown);
        }
    std::ostringstream out;
    out << "{\"view\":" << UTL::JsonQuote(m_bPlot ? "plot" : m_nMapMode == MODE_PlaneView ? "plane" : "plan") << ",\"mode\":" << m_nMapMode
        << ",\"window\":[" << SvgNumber(m_oWindow.GetMinX()) << ',' << SvgNumber(m_oWindow.GetMinY()) << ','
        << SvgNumber(m_oWindow.GetMaxX()) << ',' << SvgNumber(m_oWindow.GetMaxY()) << "],\"scale\":[" << SvgNumber(m_dScaleX)
        << ',' << SvgNumber(m_dScaleY) << ',' << SvgNumber(m_dScaleZ) << ']';
    if (m_nMapMode == MODE_PlaneView && m_bPlaneView)
    {
        const auto Vector = [](const GMP::Point3DC& oV)
        { return '[' + SvgNumber(oV.GetX()) + ',' + SvgNumber(oV.GetY()) + ',' + SvgNumber(oV.GetZ()) + ']'; };
        out << ",\"plane\":{\"origin\":" << Vector(m_oViewOrigin) << ",\"right\":" << Vector(m_oViewRight)
            << ",\"up\":" << Vector(m_oViewUp) << '}';
    }
    out << ",\"layers\":[";
    // vecShown and vecKept hold visible layers only, so nShown counts apart from i: with the
    // second of three layers hidden, the third has i = 2 but nShown = 1. A layer's visibility must
    // therefore not change between the loop above and this one.
    for (size_t i = 0, nShown = 0; i < m_vecLayers.size(); ++i)
    {
        const LayerC& oLayer = *m_vecLayers[i];
        out << (i ? "," : "") << "{\"id\":" << oLayer.GetId() << ",\"kind\":" << UTL::JsonQuote(oLayer.GetKind())
            << ",\"visible\":" << (oLayer.IsVisible() ? "true" : "false")
            << ",\"active\":" << (oLayer.IsActive() ? "true" : "false")
            << ",\"selectable\":" << (oLayer.IsSelectionEnabled() ? "true" : "false") << ",\"selection\":[";
        for (unsigned long j = 0; j < oLayer.GetSelection().GetItemCount(); ++j)
            out << (j ? "," : "") << oLayer.GetSelection().GetItem(j)->GetObjectId();
        out << ']';
        // What a reader needs to put a kept layer's primitives back in their place.
        if (oLayer.IsVisible() && bKeepUnchanged)
            out << ",\"drawn\":" << vecShown[nShown]->nDrawn << (vecKept[nShown] ? ",\"kept\":true" : "");
        nShown += oLayer.IsVisible() ? 1 : 0;
        out << '}';
    }
    out << "],\"menu\":[";
    for (size_t i = 0; i < m_vecContextMenu.size(); ++i)
        out << (i ? "," : "") << "{\"id\":" << m_vecContextMenu[i].lId
            << ",\"text\":" << UTL::JsonQuote(m_vecContextMenu[i].strText.ToUtf8())
            << ",\"enabled\":" << (IsContextMenuItemEnabled(i) ? "true" : "false") << '}';
    out << "],\"toolbar\":[";
    for (size_t i = 0; i < m_oToolbar.GetToolCount(); ++i)
        out << (i ? "," : "") << "{\"position\":" << m_oToolbar.GetTool(i)->lPosition
            << ",\"bitmap\":" << m_oToolbar.GetTool(i)->ulBitmap
            << ",\"enabled\":" << (m_oToolbar.GetTool(i)->spCommand->IsExecutable() ? "true" : "false") << '}';
    out << "],\"primitives\":[";
    const std::string strHead = out.str();
    // Grown once for the whole map: a large job's points alone are megabytes of it.
    size_t nSize = strOut.size() + strHead.size() + vecShown.size() + 2;
    // The sum allows one comma for each shown layer and two characters for the closing brackets,
    // so the text fits without growing again. Kept layers add no primitives.
    for (size_t i = 0; i < vecShown.size(); ++i)
        nSize += vecKept[i] ? 0 : vecShown[i]->strJson.size();
    strOut.reserve(nSize);
    strOut += strHead;
    bool bFirst = true;
    for (size_t i = 0; i < vecShown.size(); ++i)
    {
        // A visible layer that drew nothing has an empty text; a comma for it would break the
        // JSON. bFirst therefore follows what was written, not the index.
        if (vecKept[i] || vecShown[i]->strJson.empty())
            continue;
        if (!bFirst)
            strOut += ',';
        strOut += vecShown[i]->strJson;
        bFirst = false;
    }
    strOut += "]}";
}

std::string MapDialogC::DescribeText()
{
    EnsureWindow();
    size_t nDrawn = 0;
    // Asks for the count alone, so a layer that has to be drawn for it is spared the writing of
    // its JSON.
    for (const auto& poLayer : m_vecLayers)
        if (poLayer->IsVisible())
            nDrawn += GetScreenLayer(*poLayer, false).nDrawn;
    const auto Extent = [](const MapExtentC& oExtent) {
        return SvgNumber(oExtent.GetMinX()) + ".." + SvgNumber(oExtent.GetMaxX()) + " x " + SvgNumber(oExtent.GetMinY()) +
               ".." + SvgNumber(oExtent.GetMaxY());
    };
    const std::string strWindow = Extent(m_oWindow);
    // A map that follows a position is pictured around it, not over the whole window.
    const std::string strPictured = Extent(GetPictureWindow());
    std::ostringstream out;
    out << (m_bPlot ? "plot" : m_nMapMode == MODE_PlaneView ? "onto the plane" : "plan") << ", window " << strWindow
        << (m_dScaleX < 0.0 ? " mirrored" : "") << (strPictured != strWindow ? ", pictured " + strPictured : "")
        << ", " << m_vecLayers.size() << " layers, " << nDrawn << " drawn";
    const char* pszSeparator = ", menu: ";
    // Entries with the id -1 are left out, but the number shown is still the place in the whole
    // menu, counted from 1. With the second of three left out the text shows 1 and 3, and the
    // number less one is the index ChooseContextMenuItem takes.
    for (size_t i = 0; i < m_vecContextMenu.size(); ++i)
        if (m_vecContextMenu[i].lId != -1)
        {
            out << pszSeparator << i + 1 << ' ' << m_vecContextMenu[i].strText.ToUtf8()
                << (IsContextMenuItemEnabled(i) ? "" : " (off)");
            pszSeparator = ", ";
        }
    return out.str();
}

// A map that follows a position is pictured around what it follows and the work kept in
// view beside it, its window kept for the screen; a plot keeps the section's window, grown
// where what it follows would stand on its edge, its symbol and name cut.
MapExtentC MapDialogC::GetPictureWindow()
{
    EnsureWindow();
    MapExtentC oFollowed;
    for (const auto& poLayer : m_vecLayers)
        if (poLayer->IsVisible() && m_nMapMode != MODE_PlaneView)
            oFollowed.Add(poLayer->GetFollowedExtent(m_nMapMode));
    // Nothing is followed, or a plane is viewed, for which the layers are not asked: the picture
    // then shows the screen's window.
    if (oFollowed.IsEmpty())
        return m_oWindow;
    if (m_bPlot)
        return HoldingFollowed(oFollowed);
    oFollowed.Add(m_oKeptInView);
    // Doubling leaves what is followed at most half the side, and FOLLOWED_SIDE gives a lone
    // position, which has no width, some surroundings. If that minimum is no larger than 100, an
    // extent of 50 by 20 gives a side of 100, which a view of 800 by 600 pixels widens to about
    // 133 by 100.
    const double dSide = std::max({2.0 * oFollowed.GetWidth(), 2.0 * oFollowed.GetHeight(), FOLLOWED_SIDE});
    const double dHalfW = 0.5 * dSide * std::max(1.0, VIEW_WIDTH / VIEW_HEIGHT);
    const double dHalfH = 0.5 * dSide * std::max(1.0, VIEW_HEIGHT / VIEW_WIDTH);
    return MapExtentC(oFollowed.GetCentreX() - dHalfW, oFollowed.GetCentreY() - dHalfH,
                      oFollowed.GetCentreX() + dHalfW, oFollowed.GetCentreY() + dHalfH);
}

// Grown about its centre, the window keeps its proportions and what the surveyor looked at.
// A position beyond the window is the application's to bring into view, as it zooms the
// section; the picture only gives room to what stands inside.
MapExtentC MapDialogC::HoldingFollowed(const MapExtentC& oFollowed) const
{
    if (oFollowed.GetMinX() < m_oWindow.GetMinX() || oFollowed.GetMaxX() > m_oWindow.GetMaxX() ||
        oFollowed.GetMinY() < m_oWindow.GetMinY() || oFollowed.GetMaxY() > m_oWindow.GetMaxY())
        return m_oWindow;
    const double dHalfW = 0.5 * m_oWindow.GetWidth();
    const double dHalfH = 0.5 * m_oWindow.GetHeight();
    const double dCx = m_oWindow.GetCentreX();
    const double dCy = m_oWindow.GetCentreY();
    // The share of the half window that is left when FOLLOWED_ROOM pixels stay free at each edge:
    // 40 pixels on a view 800 wide would leave 0.9.
    const double dFreeX = 1.0 - 2.0 * FOLLOWED_ROOM / VIEW_WIDTH;
    const double dFreeY = 1.0 - 2.0 * FOLLOWED_ROOM / VIEW_HEIGHT;
    // Written as a negated comparison so that NaN is caught along with zero, by which the growth
    // below would divide.
    if (!(dHalfW > 0.0) || !(dHalfH > 0.0))
        return m_oWindow;
    // One factor for both axes keeps the proportions, and the 1.0 keeps the window from shrinking.
    // With a half width of 50 and a free share of 0.9, a position 48 from the centre needs 48 / 45
    // = 1.067; the half width becomes 53.3 and the position stands at 0.9 of it.
    const double dGrowth = std::max({1.0,
                                     std::max(dCx - oFollowed.GetMinX(), oFollowed.GetMaxX() - dCx) / (dHalfW * dFreeX),
                                     std::max(dCy - oFollowed.GetMinY(), oFollowed.GetMaxY() - dCy) / (dHalfH * dFreeY)});
    return MapExtentC(dCx - dGrowth * dHalfW, dCy - dGrowth * dHalfH, dCx + dGrowth * dHalfW, dCy + dGrowth * dHalfH);
}

namespace
{
MapDialogC::WorldDrawingT& WorldDrawing()
{
    // Made on first use, so it can be set during start-up whatever the order of initialisation.
    // This one function serves all maps, and setting an empty one switches the drawing off.
    static MapDialogC::WorldDrawingT s_fnDrawing;
    return s_fnDrawing;
}
} // namespace

void MapDialogC::SetWorldDrawing(WorldDrawingT fnDrawing)
{
    WorldDrawing() = std::move(fnDrawing);
}

void MapDialogC::SetLegendName(unsigned int unBitmap, const std::string& strName)
{
    // Names stay in the order in which their bitmaps were first given; naming a bitmap again
    // replaces the text in its old place.
    auto it = std::find_if(m_vecLegendNames.begin(), m_vecLegendNames.end(),
                           [unBitmap](const auto& oName) { return oName.first == unBitmap; });
    if (it == m_vecLegendNames.end())
        m_vecLegendNames.emplace_back(unBitmap, strName);
    else
        it->second = strName;
}

std::string MapDialogC::ToSvg()
{
    std::vector<MapPrimitiveS> vecDrawn;
    if (WorldDrawing() && !m_bPlot && m_nMapMode == 1)
    {
        // Runs before the layers are collected, so that its primitives stand ahead of theirs in
        // the list.
        WorldDrawing()(vecDrawn);
    }
    // A picture of 10^5 points: what the layers drew is moved, not copied.
    std::vector<MapPrimitiveS> vecLayers = CollectPrimitives();
    if (vecDrawn.empty())
        vecDrawn = std::move(vecLayers);
    else
        vecDrawn.insert(vecDrawn.end(), std::make_move_iterator(vecLayers.begin()), std::make_move_iterator(vecLayers.end()));
    // The greyed context underneath what is active; mostly there is none, or it comes first.
    auto IsInactive = [](const MapPrimitiveS& oDrawn) { return oDrawn.bInactive; };
    // The partition has to be stable, because the order within the inactive and within the active
    // primitives is the order in which the layers drew them.
    if (!std::is_partitioned(vecDrawn.begin(), vecDrawn.end(), IsInactive))
        std::stable_partition(vecDrawn.begin(), vecDrawn.end(), IsInactive);
    // Each primitive's layer: the layer of the one before, mostly.
    const LayerC* poLayer = nullptr;
    for (MapPrimitiveS& oDrawn : vecDrawn)
    {
        if (oDrawn.eKind != MapPrimitiveS::PK_Point)
            continue;
        // Only a change of id costs a search. A primitive whose id belongs to no layer keeps the
        // bitmap it came with.
        if (poLayer == nullptr || poLayer->GetId() != oDrawn.lLayerId)
            poLayer = GetLayer(oDrawn.lLayerId);
        if (poLayer != nullptr)
            oDrawn.unBitmap = poLayer->GetPictureBitmap(oDrawn);
    }
    // The picture is taken over GetPictureWindow, which leaves the screen's own window as it is.
    // Mirroring is passed separately, as the window carries no sign.
    MapSvgWriterC oWriter(VIEW_WIDTH, VIEW_HEIGHT, GetPictureWindow(), m_dScaleX < 0.0, m_bPlot);
    std::string strTitle = GetTitle().ToUtf8();
    if (m_bPlot && !GMP::IsUndefined(m_dPlotChainage))
    {
        const std::string strChainage = "chainage " + FormatChainage(m_dPlotChainage, 0).ToUtf8();
        strTitle += (strTitle.empty() ? "" : ", ") + strChainage;
        oWriter.SetCaption(strChainage);
    }
    if (m_nMapMode == MODE_PlaneView)
    {
        strTitle += std::string(strTitle.empty() ? "" : ", ") + "onto the plane";
        oWriter.SetCaption("onto the plane");
        // On the plane up is the direction given to ApplyPlaneView, so an arrow to the north would
        // mislead.
        oWriter.SetNorthArrow(false);
    }
    oWriter.SetCrossSection(!GMP::IsUndefined(m_dPlotChainage));
    if (m_bPlot)
        oWriter.SetStartChainage(m_dPlotStartChainage);
    oWriter.SetAxisNames(m_strAcrossAxis.ToUtf8(), m_strUpAxis.ToUtf8());
    oWriter.SetTitle(strTitle);
    oWriter.SetLegendLines(m_vecLegendLines);
    oWriter.SetLegendNames(m_vecLegendNames);
    // The function holds this map and looks the layers up when called; the writer is local, so it
    // does not outlive the map. An id without a layer gets the general kind.
    oWriter.SetLayerKinds([this](long lLayerId) {
        const LayerC* poLayer = GetLayer(lLayerId);
        return std::string(poLayer ? poLayer->GetKind() : "layer");
    });
    return oWriter.Write(vecDrawn);
}
} // namespace GUI
