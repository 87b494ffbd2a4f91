#include "GUI/MapDialogC.h"

#include "GUI/SvgText.h"
#include "UTL/JsonText.h"

#include <cmath>
#include <cstdio>
#include <sstream>
#include <utility>

namespace GUI
{
namespace
{
// The framework's 16-bit colour (red 5, green 6, blue 5 bits) as an SVG colour.
std::string SvgColour(unsigned long ulColour)
{
    const unsigned uRed = ((ulColour >> 11) & 0x1f) * 255 / 31;
    const unsigned uGreen = ((ulColour >> 5) & 0x3f) * 255 / 63;
    const unsigned uBlue = (ulColour & 0x1f) * 255 / 31;
    char szText[8];
    std::snprintf(szText, sizeof szText, "#%02x%02x%02x", uRed, uGreen, uBlue);
    return szText;
}

// A dash pattern as SVG dashes: the runs of set and clear bits from the lowest, in pixels;
// nothing for a solid line.
std::string SvgDashes(unsigned long ulPattern)
{
    ulPattern &= SOLID_PATTERN;
    if (ulPattern == SOLID_PATTERN || ulPattern == 0)
        return std::string();
    // Start on a set bit after a clear one, so that the runs begin with a dash.
    int nStart = 0;
    while (!(((ulPattern >> nStart) & 1UL) != 0 && ((ulPattern >> ((nStart + 31) % 32)) & 1UL) == 0))
        ++nStart;
    std::string strDashes;
    int nRun = 0;
    bool bOn = true;
    for (int i = 0; i < 32; ++i)
    {
        const bool bBit = ((ulPattern >> ((nStart + i) % 32)) & 1UL) != 0;
        if (bBit != bOn)
        {
            strDashes += (strDashes.empty() ? "" : " ") + std::to_string(nRun);
            nRun = 0;
            bOn = bBit;
        }
        ++nRun;
    }
    strDashes += " " + std::to_string(nRun);
    return " stroke-dasharray=\"" + strDashes + "\"";
}

const char* KindName(MapPrimitiveS::KindE eKind)
{
    switch (eKind)
    {
    case MapPrimitiveS::PK_Point: return "point";
    case MapPrimitiveS::PK_Curve: return "curve";
    case MapPrimitiveS::PK_Area: return "area";
    }
    return "point";
}

// A round length for the scale bar: 1, 2 or 5 times a power of ten, at most the limit.
double RoundLength(double dLimit)
{
    if (!(dLimit > 0.0))
        return 0.0;
    const double dPower = std::pow(10.0, std::floor(std::log10(dLimit)));
    for (double dStep : {5.0, 2.0, 1.0})
        if (dStep * dPower <= dLimit)
            return dStep * dPower;
    return dPower;
}
} // namespace

MapDialogC::MapDialogC() = default;
MapDialogC::~MapDialogC() = default;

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
    if (!std::isfinite(dScaleX) || !std::isfinite(dScaleY) || dScaleX == 0.0 || dScaleY <= 0.0 ||
        std::fabs(dScaleX) > 1e12 || dScaleY > 1e12)
        return false;
    m_dScaleX = dScaleX;
    m_dScaleY = dScaleY;
    m_dScaleZ = dScaleZ;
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
    // The picture keeps its proportions: the window grows in the tighter direction.
    const double dMetresPerPixel =
        std::max({oWindow.GetWidth() / VIEW_WIDTH, oWindow.GetHeight() / VIEW_HEIGHT, 1e-6});
    const double dHalfW = 0.5 * dMetresPerPixel * VIEW_WIDTH;
    const double dHalfH = 0.5 * dMetresPerPixel * VIEW_HEIGHT;
    m_oWindow = MapExtentC(oWindow.GetCentreX() - dHalfW, oWindow.GetCentreY() - dHalfH,
                           oWindow.GetCentreX() + dHalfW, oWindow.GetCentreY() + dHalfH);
    m_dScaleX = std::copysign(dMetresPerPixel, m_dScaleX);
    m_dScaleY = dMetresPerPixel;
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
    if (oExtent.IsEmpty())
        oExtent = MapExtentC(-10.0, -10.0, 10.0, 10.0);
    // A margin so that what lies on the edge stays inside the picture.
    const double dMargin = std::max({oExtent.GetWidth(), oExtent.GetHeight(), 1.0}) * 0.05;
    ShowExtent(MapExtentC(oExtent.GetMinX() - dMargin, oExtent.GetMinY() - dMargin, oExtent.GetMaxX() + dMargin,
                          oExtent.GetMaxY() + dMargin));
}

void MapDialogC::ResetView(long, long, long)
{
    m_oWindow.SetEmpty();
    m_dScaleX = std::fabs(m_dScaleX);
}

bool MapDialogC::CentreOn(const GMP::Point3DC& oPoint, long)
{
    if (oPoint.IsEmpty())
        return false;
    EnsureWindow();
    const double dHalfW = 0.5 * m_oWindow.GetWidth();
    const double dHalfH = 0.5 * m_oWindow.GetHeight();
    m_oWindow = MapExtentC(oPoint.GetX() - dHalfW, oPoint.GetY() - dHalfH, oPoint.GetX() + dHalfW,
                           oPoint.GetY() + dHalfH);
    return true;
}

void MapDialogC::Redraw(long)
{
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
    if (m_bPlot)
    {
        m_oSubject.Notify(0, 0);
        return true;
    }
    // The nearest item wins; at equal distance the layer drawn on top.
    double dBest = PICK_DISTANCE_PX * std::fabs(m_dScaleX);
    LayerC* poBestLayer = nullptr;
    MapItemCollectionC::ItemPtrT spBest;
    for (const auto& poLayer : m_vecLayers)
    {
        if (!poLayer->IsVisible() || !poLayer->IsSelectionEnabled())
            continue;
        if (MapItemCollectionC::ItemPtrT spItem = poLayer->PickItem(dPlotX, dPlotY, dBest))
        {
            poBestLayer = poLayer.get();
            spBest = spItem;
        }
    }
    if (poBestLayer == nullptr)
        return true;
    poBestLayer->GetSelection().Clear();
    poBestLayer->GetSelection().AddItem(spBest);
    m_oSubject.Notify(0, poBestLayer->GetSelectionDetail());
    return true;
}

bool MapDialogC::RunMapKey(long lKey)
{
    const long lGroup = m_oCommandTable.FindGroup(lKey);
    return lGroup >= 0 && m_oCommandTable.Execute(lGroup, lKey);
}

bool MapDialogC::AddContextMenuItem(const boost::shared_ptr<UTL::CommandI>& spCommand, const StringC& strText, long lId,
                                    long lPosition)
{
    if (lPosition < -1 || lPosition > static_cast<long>(m_vecContextMenu.size()))
        return false;
    for (const ContextMenuItemS& oItem : m_vecContextMenu)
        if (lId != -1 && oItem.lId == lId)
            return false;
    const auto itAt = lPosition == -1 ? m_vecContextMenu.end() : m_vecContextMenu.begin() + lPosition;
    m_vecContextMenu.insert(itAt, ContextMenuItemS{spCommand, strText, lId});
    return true;
}

const MapDialogC::ContextMenuItemS* MapDialogC::GetContextMenuItem(size_t nIndex) const
{
    return nIndex < m_vecContextMenu.size() ? &m_vecContextMenu[nIndex] : nullptr;
}

bool MapDialogC::IsContextMenuItemEnabled(size_t nIndex) const
{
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
    if (m_fnShownHook)
        m_fnShownHook();
}

void MapDialogC::EnsureWindow()
{
    if (m_oWindow.IsEmpty())
        ZoomToFullExtent();
}

std::vector<MapPrimitiveS> MapDialogC::CollectPrimitives()
{
    EnsureWindow();
    std::vector<MapPrimitiveS> vecOut;
    for (const auto& poLayer : m_vecLayers)
    {
        if (!poLayer->IsVisible())
            continue;
        const size_t nFirst = vecOut.size();
        poLayer->Draw(m_nMapMode, vecOut);
        if (!poLayer->GetShowLabels())
            for (size_t n = nFirst; n < vecOut.size(); ++n)
                vecOut[n].strLabel.clear();
    }
    return vecOut;
}

std::string MapDialogC::DescribeJson()
{
    std::vector<MapPrimitiveS> vecDrawn = CollectPrimitives();
    std::ostringstream out;
    out << "{\"view\":" << UTL::JsonQuote(m_bPlot ? "plot" : "plan") << ",\"mode\":" << m_nMapMode
        << ",\"window\":[" << SvgNumber(m_oWindow.GetMinX()) << ',' << SvgNumber(m_oWindow.GetMinY()) << ','
        << SvgNumber(m_oWindow.GetMaxX()) << ',' << SvgNumber(m_oWindow.GetMaxY()) << "],\"scale\":[" << SvgNumber(m_dScaleX)
        << ',' << SvgNumber(m_dScaleY) << ',' << SvgNumber(m_dScaleZ) << "],\"layers\":[";
    for (size_t i = 0; i < m_vecLayers.size(); ++i)
    {
        const LayerC& oLayer = *m_vecLayers[i];
        out << (i ? "," : "") << "{\"id\":" << oLayer.GetId() << ",\"kind\":" << UTL::JsonQuote(oLayer.GetKind())
            << ",\"visible\":" << (oLayer.IsVisible() ? "true" : "false")
            << ",\"selectable\":" << (oLayer.IsSelectionEnabled() ? "true" : "false") << ",\"selection\":[";
        for (unsigned long j = 0; j < oLayer.GetSelection().GetItemCount(); ++j)
            out << (j ? "," : "") << oLayer.GetSelection().GetItem(j)->GetObjectId();
        out << "]}";
    }
    out << "],\"menu\":[";
    for (size_t i = 0; i < m_vecContextMenu.size(); ++i)
        out << (i ? "," : "") << "{\"id\":" << m_vecContextMenu[i].lId
            << ",\"text\":" << UTL::JsonQuote(m_vecContextMenu[i].strText.ToUtf8())
            << ",\"enabled\":" << (IsContextMenuItemEnabled(i) ? "true" : "false") << '}';
    out << "],\"primitives\":[";
    for (size_t i = 0; i < vecDrawn.size(); ++i)
    {
        const MapPrimitiveS& oDrawn = vecDrawn[i];
        out << (i ? "," : "") << "{\"kind\":\"" << KindName(oDrawn.eKind) << "\",\"layer\":" << oDrawn.lLayerId
            << ",\"tag\":" << oDrawn.lTag << ",\"coords\":[";
        for (size_t j = 0; j < oDrawn.vecCoords.size(); ++j)
            out << (j ? "," : "") << '[' << SvgNumber(oDrawn.vecCoords[j].first) << ','
                << SvgNumber(oDrawn.vecCoords[j].second) << ']';
        out << "],\"bitmap\":" << oDrawn.unBitmap << ",\"colour\":" << oDrawn.ulColour
            << ",\"width\":" << oDrawn.unWidth << ",\"pattern\":" << oDrawn.ulPattern << ",\"label\":" << UTL::JsonQuote(oDrawn.strLabel)
            << ",\"selected\":" << (oDrawn.bSelected ? "true" : "false") << '}';
    }
    out << "]}";
    return out.str();
}

std::string MapDialogC::DescribeText()
{
    const size_t nDrawn = CollectPrimitives().size();
    std::ostringstream out;
    out << (m_bPlot ? "plot" : "plan") << ", window " << SvgNumber(m_oWindow.GetMinX()) << ".." << SvgNumber(m_oWindow.GetMaxX())
        << " x " << SvgNumber(m_oWindow.GetMinY()) << ".." << SvgNumber(m_oWindow.GetMaxY()) << (m_dScaleX < 0.0 ? " mirrored" : "")
        << ", " << m_vecLayers.size() << " layers, " << nDrawn << " drawn";
    const char* pszSeparator = ", menu: ";
    for (size_t i = 0; i < m_vecContextMenu.size(); ++i)
        if (m_vecContextMenu[i].lId != -1)
        {
            out << pszSeparator << i + 1 << ' ' << m_vecContextMenu[i].strText.ToUtf8()
                << (IsContextMenuItemEnabled(i) ? "" : " (off)");
            pszSeparator = ", ";
        }
    return out.str();
}

std::string MapDialogC::ToSvg()
{
    std::vector<MapPrimitiveS> vecDrawn = CollectPrimitives();
    auto ToView = [this](double dX, double dY) {
        GMP::Point3DC oPoint(dX, dY, 0.0);
        TransformCoordinates(oPoint, CS_Plot, CS_View);
        return SvgNumber(oPoint.GetX()) + "," + SvgNumber(oPoint.GetY());
    };
    std::ostringstream out;
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << VIEW_WIDTH << "\" height=\"" << VIEW_HEIGHT
        << "\" viewBox=\"0 0 " << VIEW_WIDTH << ' ' << VIEW_HEIGHT << "\">\n"
        << "<title>" << SvgEscape(GetTitle().ToUtf8()) << "</title>\n"
        << "<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n";
    for (const MapPrimitiveS& oDrawn : vecDrawn)
    {
        if (oDrawn.vecCoords.empty())
            continue;
        const LayerC* poLayer = GetLayer(oDrawn.lLayerId);
        const std::string strClass = std::string(poLayer ? poLayer->GetKind() : "layer") +
                                     (oDrawn.bSelected ? " selected" : "");
        const std::string strColour = oDrawn.bSelected ? "#ff0000" : SvgColour(oDrawn.ulColour);
        out << "<g class=\"" << strClass << "\" data-layer=\"" << oDrawn.lLayerId << "\" data-tag=\"" << oDrawn.lTag
            << "\">";
        if (oDrawn.eKind == MapPrimitiveS::PK_Point)
        {
            const std::string strAt = ToView(oDrawn.vecCoords.front().first, oDrawn.vecCoords.front().second);
            const size_t nComma = strAt.find(',');
            out << "<circle cx=\"" << strAt.substr(0, nComma) << "\" cy=\"" << strAt.substr(nComma + 1) << "\" r=\""
                << (oDrawn.bSelected ? 4 : 3) << "\" fill=\"" << strColour << "\" data-bitmap=\"" << oDrawn.unBitmap
                << "\"/>";
            if (!oDrawn.strLabel.empty())
                out << "<text x=\"" << strAt.substr(0, nComma) << "\" y=\"" << strAt.substr(nComma + 1)
                    << "\" dx=\"5\" dy=\"-5\" font-size=\"9\">" << SvgEscape(oDrawn.strLabel) << "</text>";
        }
        else
        {
            const bool bArea = oDrawn.eKind == MapPrimitiveS::PK_Area;
            out << '<' << (bArea ? "polygon" : "polyline") << " points=\"";
            for (size_t j = 0; j < oDrawn.vecCoords.size(); ++j)
                out << (j ? " " : "") << ToView(oDrawn.vecCoords[j].first, oDrawn.vecCoords[j].second);
            out << "\" fill=\"" << (bArea ? strColour + "\" fill-opacity=\"0.2" : std::string("none"))
                << "\" stroke=\"" << strColour << "\" stroke-width=\"" << oDrawn.unWidth + (oDrawn.bSelected ? 2 : 0)
                << '"' << SvgDashes(oDrawn.ulPattern) << "/>";
        }
        out << "</g>\n";
    }
    // A scale bar of a round length of at most a quarter of the picture.
    const double dMetresPerPixel = std::fabs(m_dScaleX);
    const double dBar = RoundLength(dMetresPerPixel * VIEW_WIDTH * 0.25);
    const double dBarPx = dMetresPerPixel > 0.0 ? dBar / dMetresPerPixel : 0.0;
    out << "<g class=\"scalebar\"><line x1=\"10\" y1=\"" << VIEW_HEIGHT - 10 << "\" x2=\"" << SvgNumber(10 + dBarPx)
        << "\" y2=\"" << VIEW_HEIGHT - 10 << "\" stroke=\"#000000\" stroke-width=\"2\"/><text x=\"10\" y=\""
        << VIEW_HEIGHT - 14 << "\" font-size=\"9\">" << SvgNumber(dBar) << " m</text></g>\n";
    if (!m_bPlot)
        out << "<g class=\"north\"><polygon points=\"" << VIEW_WIDTH - 15 << ",8 " << VIEW_WIDTH - 20 << ",22 "
            << VIEW_WIDTH - 10 << ",22\" fill=\"#000000\"/><text x=\"" << VIEW_WIDTH - 18
            << "\" y=\"32\" font-size=\"9\">N</text></g>\n";
    out << "</svg>\n";
    return out.str();
}
} // namespace GUI
