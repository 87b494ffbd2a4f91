#include "GUI/MapSvgWriterC.h"

#include "Common/StringC.h"
#include "GUI/DistanceUnit.h"
#include "GUI/MapSymbols.h"
#include "GUI/SvgText.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <limits>
#include <optional>
#include <string>
#include <utility>

namespace GUI
{
namespace
{
constexpr double LABEL_FONT = 9.0;
// How far a name stands off a line, beyond the half of the widest line drawn with its halo.
constexpr double LINE_CLEARANCE = 5.0;
constexpr double LEGEND_FONT = 8.0;
constexpr double LEGEND_ROW = 12.0;
// The plot's axis bands: the heights at the left, the offsets at the bottom.
constexpr double AXIS_LEFT = 36.0;
constexpr double AXIS_BOTTOM = 18.0;
// What the legend or the scale bar covers: a point hidden, or its name pushed away, weighs
// more than a line crossed.
constexpr size_t POINT_WEIGHT = 10;
// A picture of more points and corners than these has no room to give.
constexpr size_t WIDER_SEARCH_ITEMS = 2000;
const char* const SELECTED_COLOUR = "#ff0000";
const char* const HALO_COLOUR = "#ffb4b4";
// An area lets what lies under it show through.
const std::string AREA_OPACITY = "0.2";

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

// A run of a dash pattern in pixels, whole or halved.
std::string DashLength(int nRun, bool bHalved)
{
    return bHalved ? std::to_string(nRun / 2) + (nRun % 2 != 0 ? ".5" : "") : std::to_string(nRun);
}

// A dash pattern as SVG dashes: the runs of set and clear bits from the lowest, in pixels
// (halved where asked); nothing for a solid line.
std::string SvgDashes(unsigned long ulPattern, bool bHalved = false)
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
            strDashes += (strDashes.empty() ? "" : " ") + DashLength(nRun, bHalved);
            nRun = 0;
            bOn = bBit;
        }
        ++nRun;
    }
    strDashes += " " + DashLength(nRun, bHalved);
    return " stroke-dasharray=\"" + strDashes + "\"";
}

// A round length: 1, 2 or 5 times a power of ten, at most the limit.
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

// The smallest round step (1, 2 or 5 times a power of ten) not below the least.
double RoundStep(double dLeast)
{
    if (!(dLeast > 0.0) || !std::isfinite(dLeast))
        return 0.0;
    const double dPower = std::pow(10.0, std::floor(std::log10(dLeast)));
    for (double dStep : {1.0, 2.0, 5.0})
        if (dStep * dPower >= dLeast)
            return dStep * dPower;
    return 10.0 * dPower;
}

// A tick's value with as many decimals as its step needs.
std::string TickText(double dValue, double dStep)
{
    const int nDecimals = std::max(0, static_cast<int>(-std::floor(std::log10(dStep) + 1e-9)));
    char szText[40];
    std::snprintf(szText, sizeof szText, "%.*f", nDecimals, std::fabs(dValue) < 0.5 * dStep * 1e-6 ? 0.0 : dValue);
    return szText;
}

std::string UnitName()
{
    return StringC(GetDistanceUnitName()).ToUtf8();
}

typedef std::pair<double, double> ViewPointT;
typedef std::pair<ViewPointT, ViewPointT> PieceT;

// The parts of a polyline inside the view rectangle.
std::vector<PieceT> ClipToViewRect(const std::vector<ViewPointT>& vecLine, double dWidth, double dHeight)
{
    std::vector<PieceT> vecPieces;
    for (size_t n = 1; n < vecLine.size(); ++n)
    {
        const ViewPointT& oFrom = vecLine[n - 1];
        const ViewPointT& oTo = vecLine[n];
        if (SvgLabelPlacerC::IsBeside(oFrom.first, oFrom.second, oTo.first, oTo.second, {0.0, 0.0, dWidth, dHeight}))
            continue;
        double dEnter = 0.0;
        double dLeave = 0.0;
        if (SvgLabelPlacerC::ClipPiece(oFrom.first, oFrom.second, oTo.first, oTo.second, {0.0, 0.0, dWidth, dHeight},
                                       dEnter, dLeave) &&
            dEnter < dLeave)
        {
            const double dDx = oTo.first - oFrom.first;
            const double dDy = oTo.second - oFrom.second;
            vecPieces.push_back({{oFrom.first + dEnter * dDx, oFrom.second + dEnter * dDy},
                                 {oFrom.first + dLeave * dDx, oFrom.second + dLeave * dDy}});
        }
    }
    return vecPieces;
}

// The point that far along the pieces, one after the other.
ViewPointT AlongPieces(const std::vector<PieceT>& vecPieces, double dDistance)
{
    for (const PieceT& oPiece : vecPieces)
    {
        const double dLength =
            std::hypot(oPiece.second.first - oPiece.first.first, oPiece.second.second - oPiece.first.second);
        if (dDistance <= dLength && dLength > 0.0)
        {
            const double dShare = dDistance / dLength;
            return {oPiece.first.first + dShare * (oPiece.second.first - oPiece.first.first),
                    oPiece.first.second + dShare * (oPiece.second.second - oPiece.first.second)};
        }
        dDistance -= dLength;
    }
    return vecPieces.back().second;
}

// Whether a line or area drawn is of the legend's kind: by its colour (or as the
// selection) and its dashes.
bool IsOfLegendLine(const MapLegendLineS& oLine, const MapPrimitiveS& oDrawn)
{
    const MapPrimitiveS::KindE eKind = oLine.bArea ? MapPrimitiveS::PK_Area : MapPrimitiveS::PK_Curve;
    return oDrawn.eKind == eKind && oDrawn.bSelected == oLine.bSelected &&
           (oLine.bSelected || oDrawn.ulColour == oLine.ulColour) &&
           (oDrawn.ulPattern & SOLID_PATTERN) == (oLine.ulPattern & SOLID_PATTERN);
}

// Whether the point lies inside the ring (even-odd rule).
bool IsInsideRing(const ViewPointT& oPoint, const std::vector<ViewPointT>& vecRing)
{
    bool bInside = false;
    for (size_t n = 0, m = vecRing.size() - 1; n < vecRing.size(); m = n++)
    {
        const ViewPointT& oA = vecRing[n];
        const ViewPointT& oB = vecRing[m];
        if ((oA.second > oPoint.second) != (oB.second > oPoint.second) &&
            oPoint.first < oA.first + (oPoint.second - oA.second) * (oB.first - oA.first) / (oB.second - oA.second))
        {
            bInside = !bInside;
        }
    }
    return bInside;
}

SvgLabelPlacerC::BoxS SymbolBox(const MapSymbolS& oSymbol, double dX, double dY)
{
    return {dX + oSymbol.dLeft, dY + oSymbol.dTop, dX + oSymbol.dRight, dY + oSymbol.dBottom};
}

std::string Text(const SvgLabelPlacerC::PlaceS& oPlace, double dFontSize, const char* pszClass,
                 const std::string& strText)
{
    return SvgTextElement(pszClass, oPlace.dX, oPlace.dY, oPlace.pszAnchor, dFontSize, strText);
}
} // namespace

MapSvgWriterC::MapSvgWriterC(double dWidth, double dHeight, const MapExtentC& oWindow, bool bMirrored, bool bPlot)
    : m_dWidth(dWidth), m_dHeight(dHeight), m_oWindow(oWindow), m_bMirrored(bMirrored), m_bPlot(bPlot),
      m_oSymbolBoxes(dWidth, dHeight), m_oLabelRoom(dWidth, dHeight), m_oPlacer(dWidth, dHeight)
{
}

MapSvgWriterC::ViewPointT MapSvgWriterC::ToView(double dX, double dY) const
{
    const double dFromLeft = (dX - m_oWindow.GetMinX()) * m_dWidth / m_oWindow.GetWidth();
    return {m_bMirrored ? m_dWidth - dFromLeft : dFromLeft,
            (m_oWindow.GetMaxY() - dY) * m_dHeight / m_oWindow.GetHeight()};
}

bool MapSvgWriterC::IsInView(const ViewPointT& oPoint) const
{
    return oPoint.first >= 0.0 && oPoint.first <= m_dWidth && oPoint.second >= 0.0 && oPoint.second <= m_dHeight;
}

bool MapSvgWriterC::ShowsInView(const MapPrimitiveS& oDrawn) const
{
    std::vector<ViewPointT> vecLine;
    vecLine.reserve(oDrawn.vecCoords.size() + 1);
    for (const auto& [dX, dY] : oDrawn.vecCoords)
        vecLine.push_back(ToView(dX, dY));
    if (vecLine.empty())
        return false;
    if (oDrawn.eKind == MapPrimitiveS::PK_Area)
        vecLine.push_back(vecLine.front());
    return IsInView(vecLine.front()) || !ClipToViewRect(vecLine, m_dWidth, m_dHeight).empty() ||
           (oDrawn.eKind == MapPrimitiveS::PK_Area && IsInsideRing({0.5 * m_dWidth, 0.5 * m_dHeight}, vecLine));
}

// The window shrunk by one factor in both directions, so that a cross section keeps its
// shape, and centred in the picture's part beside the axes.
void MapSvgWriterC::FitPlotWindow()
{
    const double dInnerWidth = m_dWidth - AXIS_LEFT;
    const double dInnerHeight = m_dHeight - AXIS_BOTTOM;
    if (!(dInnerWidth > 0.0) || !(dInnerHeight > 0.0))
        return;
    const double dShrink = std::min(dInnerWidth / m_dWidth, dInnerHeight / m_dHeight);
    const double dPixelsPerX = dShrink * m_dWidth / m_oWindow.GetWidth();
    const double dPixelsPerY = dShrink * m_dHeight / m_oWindow.GetHeight();
    const double dSide = 0.5 * (dInnerWidth - dShrink * m_dWidth);
    const double dTop = 0.5 * (dInnerHeight - dShrink * m_dHeight);
    // A mirrored plot has its smallest offsets at the right, the axis band still at the left.
    const double dLeftPad = (m_bMirrored ? dSide : AXIS_LEFT + dSide) / dPixelsPerX;
    const double dRightPad = (m_bMirrored ? AXIS_LEFT + dSide : dSide) / dPixelsPerX;
    m_oWindow = MapExtentC(m_oWindow.GetMinX() - dLeftPad, m_oWindow.GetMinY() - (AXIS_BOTTOM + dTop) / dPixelsPerY,
                           m_oWindow.GetMaxX() + dRightPad, m_oWindow.GetMaxY() + dTop / dPixelsPerY);
}

// Many thousand elements a picture, of a few layers: each layer's kind is asked once, and
// each group's opening up to its tag is made once for its layer, state and extra class.
void MapSvgWriterC::WriteGroupStart(const MapPrimitiveS& oDrawn, const char* pszExtra)
{
    auto IsOfGroup = [&](const GroupOpeningS& oOpening) {
        return oOpening.lLayerId == oDrawn.lLayerId && oOpening.bSelected == oDrawn.bSelected &&
               oOpening.bInactive == oDrawn.bInactive && oOpening.strExtra == pszExtra;
    };
    if (m_nLastOpening >= m_vecOpenings.size() || !IsOfGroup(m_vecOpenings[m_nLastOpening]))
    {
        auto itOpening = std::find_if(m_vecOpenings.begin(), m_vecOpenings.end(), IsOfGroup);
        if (itOpening == m_vecOpenings.end())
            itOpening = m_vecOpenings.insert(itOpening, GroupOpening(oDrawn, pszExtra));
        m_nLastOpening = static_cast<size_t>(itOpening - m_vecOpenings.begin());
    }
    m_oOut << m_vecOpenings[m_nLastOpening].strText << oDrawn.lTag << (oDrawn.bInactive ? "\" opacity=\"0.35\">" : "\">");
}

MapSvgWriterC::GroupOpeningS MapSvgWriterC::GroupOpening(const MapPrimitiveS& oDrawn, const char* pszExtra)
{
    auto it = std::find_if(m_vecLayerKinds.begin(), m_vecLayerKinds.end(),
                           [&oDrawn](const auto& oKind) { return oKind.first == oDrawn.lLayerId; });
    if (it == m_vecLayerKinds.end())
        it = m_vecLayerKinds.insert(it, {oDrawn.lLayerId, m_fnLayerKind ? m_fnLayerKind(oDrawn.lLayerId) : std::string("layer")});
    SvgOutC oText;
    oText << "<g class=\"" << it->second << (oDrawn.bSelected ? " selected" : "") << (oDrawn.bInactive ? " inactive" : "")
          << pszExtra << "\" data-layer=\"" << oDrawn.lLayerId << "\" data-tag=\"";
    return {oDrawn.lLayerId, oDrawn.bSelected, oDrawn.bInactive, pszExtra, oText.Take()};
}

const MapSymbolS& MapSvgWriterC::Symbol(unsigned int unBitmap)
{
    auto it = std::find_if(m_vecSymbols.begin(), m_vecSymbols.end(),
                           [unBitmap](const MapSymbolS& oSymbol) { return oSymbol.unBitmap == unBitmap; });
    return it != m_vecSymbols.end() ? *it : m_vecSymbols.emplace_back(GetMapSymbol(unBitmap));
}

std::string MapSvgWriterC::LegendName(unsigned int unBitmap) const
{
    auto it = std::find_if(m_vecLegendNames.begin(), m_vecLegendNames.end(),
                           [unBitmap](const auto& oName) { return oName.first == unBitmap; });
    return it != m_vecLegendNames.end() ? it->second : GetMapSymbol(unBitmap).strName;
}

// A picture whose legend, scale bar or north arrow would hide a point, a name or a line is
// drawn again a little smaller, so that the work leaves them room, and kept smaller where that
// hides less; a crowded one is drawn once. Lines that run across the whole picture leave no
// more room in a smaller one.
std::string MapSvgWriterC::Write(const std::vector<MapPrimitiveS>& vecDrawn)
{
    MapSvgWriterC oBefore(*this);
    std::string strSvg = WritePicture(vecDrawn);
    size_t nCover = m_nFurnitureCover;
    const size_t nLeftOut = m_nNamesLeftOut;
    // A name that found its place only after the rest, at a point another point's name shares
    // (a PI on a job point), goes first in a drawing again: the shorter name gives way.
    if (!m_vecToNameFirst.empty())
    {
        const std::vector<size_t> vecFirst = m_vecToNameFirst;
        *this = oBefore;
        m_vecNameFirst = vecFirst;
        std::string strFirst = WritePicture(vecDrawn);
        if (m_nFurnitureCover <= nCover && m_nNamesLeftOut <= nLeftOut)
        {
            strSvg = std::move(strFirst);
            nCover = m_nFurnitureCover;
            oBefore.m_vecNameFirst = vecFirst;
        }
    }
    // A smaller picture is tried for its furniture only, its text written where it is kept:
    // the lines of a large job cost far more to write than to lay out.
    double dKept = 1.0;
    for (const double dGrowth : {1.25, 1.5})
    {
        if (nCover == 0 || IsCrowded() || oBefore.m_oWindow.IsEmpty())
            break;
        *this = oBefore;
        Grow(dGrowth);
        m_oOut.SetDiscarding(true);
        LayOutPicture(vecDrawn);
        if (m_nFurnitureCover < nCover)
        {
            dKept = dGrowth;
            nCover = m_nFurnitureCover;
        }
    }
    if (dKept != 1.0)
    {
        *this = oBefore;
        Grow(dKept);
        strSvg = WritePicture(vecDrawn);
    }
    return strSvg;
}

void MapSvgWriterC::Grow(double dGrowth)
{
    const double dHalfWidth = 0.5 * dGrowth * m_oWindow.GetWidth();
    const double dHalfHeight = 0.5 * dGrowth * m_oWindow.GetHeight();
    m_oWindow = MapExtentC(m_oWindow.GetCentreX() - dHalfWidth, m_oWindow.GetCentreY() - dHalfHeight,
                           m_oWindow.GetCentreX() + dHalfWidth, m_oWindow.GetCentreY() + dHalfHeight);
}

std::string MapSvgWriterC::WritePicture(const std::vector<MapPrimitiveS>& vecDrawn)
{
    LayOutPicture(vecDrawn);
    if (m_bPlot)
        WriteAxes();
    WriteCaption();
    WritePointLabels(vecDrawn);
    WriteCurveLabels(vecDrawn);
    WriteLeftOutPointLabels(vecDrawn);
    WriteLegend();
    WriteScaleBar();
    if (!m_bPlot && m_bNorthArrow)
        WriteNorthArrow();
    m_oOut << "</svg>\n";
    return m_oOut.Take();
}

void MapSvgWriterC::LayOutPicture(const std::vector<MapPrimitiveS>& vecDrawn)
{
    // A point's symbol takes some 120 bytes, a line's corner some 18 (a selected line's twice,
    // with its halo); a picture's furniture a few thousand.
    size_t nBytes = 4096;
    for (const MapPrimitiveS& oDrawn : vecDrawn)
        nBytes += 128 + (oDrawn.eKind == MapPrimitiveS::PK_Point ? 0 : (oDrawn.bSelected ? 40 : 20) * oDrawn.vecCoords.size());
    m_oOut.Reserve(nBytes);
    m_oOut << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           << "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\""
           << m_dWidth << "\" height=\"" << m_dHeight << "\" viewBox=\"0 0 " << m_dWidth << ' ' << m_dHeight
           << "\" font-family=\"DejaVu Sans, sans-serif\">\n"
           << "<title>" << SvgEscape(m_strTitle) << "</title>\n";
    if (m_oWindow.IsEmpty() || !(m_oWindow.GetWidth() > 0.0) || !(m_oWindow.GetHeight() > 0.0))
        m_oWindow = MapExtentC(-10.0, -10.0, 10.0, 10.0);
    if (m_bPlot)
        FitPlotWindow();
    // A legend names only what the picture shows: not a line drawn over by another along the
    // same points at least as wide (the zone the surveyor stands in over its outline).
    auto IsDrawnOver = [&vecDrawn](const MapPrimitiveS& oDrawn) {
        return std::any_of(vecDrawn.begin() + (&oDrawn - vecDrawn.data()) + 1, vecDrawn.end(), [&](const MapPrimitiveS& oOver) {
            return oOver.eKind != MapPrimitiveS::PK_Point && oOver.unWidth >= oDrawn.unWidth &&
                   oOver.vecCoords == oDrawn.vecCoords;
        });
    };
    std::erase_if(m_vecLegendLines, [&](const MapLegendLineS& oLine) {
        return std::none_of(vecDrawn.begin(), vecDrawn.end(), [&](const MapPrimitiveS& oDrawn) {
            return IsOfLegendLine(oLine, oDrawn) && ShowsInView(oDrawn) && !IsDrawnOver(oDrawn);
        });
    });
    for (const MapPrimitiveS& oDrawn : vecDrawn)
        if (oDrawn.eKind == MapPrimitiveS::PK_Point && oDrawn.unBitmap != MB_None && !oDrawn.vecCoords.empty() &&
            IsInView(ToView(oDrawn.vecCoords.front().first, oDrawn.vecCoords.front().second)) &&
            std::find(m_vecBitmaps.begin(), m_vecBitmaps.end(), oDrawn.unBitmap) == m_vecBitmaps.end())
            m_vecBitmaps.push_back(oDrawn.unBitmap);
    WriteDefinitions();
    m_oOut << "<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n";
    WriteHalos(vecDrawn);
    WriteCurves(vecDrawn);
    WritePoints(vecDrawn);
    CollectLabelRoom(vecDrawn);
    ReserveFurniture();
}

void MapSvgWriterC::WriteDefinitions()
{
    if (m_vecBitmaps.empty())
        return;
    m_oOut << "<defs>\n";
    for (unsigned int unBitmap : m_vecBitmaps)
    {
        const MapSymbolS oSymbol = GetMapSymbol(unBitmap);
        m_oOut << "<g id=\"" << oSymbol.strId << "\" class=\"symbol\" data-bitmap=\"" << unBitmap
               << "\" data-name=\"" << SvgEscape(LegendName(unBitmap)) << "\" data-box=\"" << oSymbol.dLeft << ' '
               << oSymbol.dTop << ' ' << oSymbol.dRight << ' ' << oSymbol.dBottom
               << "\">" << oSymbol.strShape << "</g>\n";
    }
    m_oOut << "</defs>\n";
}

// Beneath everything, so that a neighbour stays visible over a selected item's halo.
void MapSvgWriterC::WriteHalos(const std::vector<MapPrimitiveS>& vecDrawn)
{
    m_oOut << "<g class=\"halos\">";
    std::vector<ViewPointT> vecView;
    for (const MapPrimitiveS& oDrawn : vecDrawn)
    {
        if (!oDrawn.bSelected || oDrawn.vecCoords.empty())
            continue;
        if (oDrawn.eKind == MapPrimitiveS::PK_Point)
        {
            const ViewPointT oAt = ToView(oDrawn.vecCoords.front().first, oDrawn.vecCoords.front().second);
            m_oOut << "<circle class=\"halo\" cx=\"" << oAt.first << "\" cy=\"" << oAt.second
                   << "\" r=\"8\" fill=\"" << HALO_COLOUR << "\"/>";
            continue;
        }
        vecView.clear();
        for (const auto& [dX, dY] : oDrawn.vecCoords)
            vecView.push_back(ToView(dX, dY));
        if (oDrawn.eKind == MapPrimitiveS::PK_Area)
            vecView.push_back(vecView.front());
        m_oOut << "<polyline class=\"halo\" points=\"";
        m_oOut.WritePlaces(vecView);
        m_oOut << "\" fill=\"none\" stroke=\"" << HALO_COLOUR << "\" stroke-width=\"" << oDrawn.unWidth + 6
               << "\" stroke-linejoin=\"round\" stroke-linecap=\"round\"/>";
    }
    m_oOut << "</g>\n";
}

void MapSvgWriterC::WriteCurves(const std::vector<MapPrimitiveS>& vecDrawn)
{
    // Each line's places in the view, found once for its clearing and its text.
    std::vector<ViewPointT> vecView;
    for (const MapPrimitiveS& oDrawn : vecDrawn)
    {
        if (oDrawn.eKind == MapPrimitiveS::PK_Point || oDrawn.vecCoords.empty())
            continue;
        const std::string strColour = oDrawn.bSelected ? SELECTED_COLOUR : SvgColour(oDrawn.ulColour);
        const bool bArea = oDrawn.eKind == MapPrimitiveS::PK_Area;
        vecView.clear();
        for (const auto& [dX, dY] : oDrawn.vecCoords)
            vecView.push_back(ToView(dX, dY));
        KeepLinesClear(vecView, bArea, static_cast<size_t>(&oDrawn - vecDrawn.data()));
        WriteGroupStart(oDrawn);
        m_oOut << '<' << (bArea ? "polygon" : "polyline") << " points=\"";
        m_oOut.WritePlaces(vecView);
        m_oOut << "\" fill=\"" << (bArea ? strColour + "\" fill-opacity=\"" + AREA_OPACITY : std::string("none")) << "\" stroke=\""
               << strColour << "\" stroke-width=\"" << oDrawn.unWidth + (oDrawn.bSelected ? 1 : 0)
               << "\" stroke-linejoin=\"round\"" << SvgDashes(oDrawn.ulPattern) << "/>";
        if (oDrawn.bArrow && oDrawn.vecCoords.size() >= 2)
        {
            WriteArrowhead(ToView(oDrawn.vecCoords[oDrawn.vecCoords.size() - 2].first,
                                  oDrawn.vecCoords[oDrawn.vecCoords.size() - 2].second),
                           ToView(oDrawn.vecCoords.back().first, oDrawn.vecCoords.back().second), strColour);
        }
        m_oOut << "</g>\n";
    }
}

// The labels and the legend keep clear of the line (an area of its outline) where they can: its
// places in the view.
void MapSvgWriterC::KeepLinesClear(const std::vector<ViewPointT>& vecView, bool bArea, size_t nLine)
{
    std::copy_if(vecView.begin(), vecView.end(), std::back_inserter(m_vecVertices),
                 [this](const ViewPointT& oAt) { return IsInView(oAt); });
    std::vector<ViewPointT> vecRing;
    if (bArea && !vecView.empty())
    {
        vecRing = vecView;
        vecRing.push_back(vecView.front());
    }
    for (const PieceT& oPiece : ClipToViewRect(vecRing.empty() ? vecView : vecRing, m_dWidth, m_dHeight))
        m_oPlacer.AddLinePiece(oPiece.first.first, oPiece.first.second, oPiece.second.first, oPiece.second.second, nLine);
}

// A filled head of 10 pixels at the end, along the last piece of the curve. Its box is kept
// from labels: an arrow ends at the point it shows, and that point's name beside the head
// would be hidden under it.
void MapSvgWriterC::WriteArrowhead(const ViewPointT& oFrom, const ViewPointT& oTip, const std::string& strColour)
{
    constexpr double LENGTH = 10.0;
    constexpr double HALF_WIDTH = 4.0;
    const double dX = oTip.first - oFrom.first;
    const double dY = oTip.second - oFrom.second;
    const double dLength = std::hypot(dX, dY);
    if (dLength <= 0.0)
        return;
    const double dUx = dX / dLength;
    const double dUy = dY / dLength;
    const ViewPointT oBase(oTip.first - LENGTH * dUx, oTip.second - LENGTH * dUy);
    const ViewPointT oLeft(oBase.first - HALF_WIDTH * dUy, oBase.second + HALF_WIDTH * dUx);
    const ViewPointT oRight(oBase.first + HALF_WIDTH * dUy, oBase.second - HALF_WIDTH * dUx);
    m_oPlacer.Reserve({std::min({oTip.first, oLeft.first, oRight.first}), std::min({oTip.second, oLeft.second, oRight.second}),
                       std::max({oTip.first, oLeft.first, oRight.first}), std::max({oTip.second, oLeft.second, oRight.second})});
    m_oOut << "<polygon class=\"arrow\" points=\"" << oTip.first << ',' << oTip.second << ' ' << oLeft.first << ','
           << oLeft.second << ' ' << oRight.first << ',' << oRight.second << "\" fill=\"" << strColour << "\" stroke=\"none\"/>";
}

// Over the lines, so that no line hides a point; each symbol's box is kept from labels. The
// smaller symbols over the larger, so that a point on the prism shows inside its ring, and
// what is selected over all the rest.
void MapSvgWriterC::WritePoints(const std::vector<MapPrimitiveS>& vecDrawn)
{
    auto Rank = [this](const MapPrimitiveS& oDrawn) {
        const MapSymbolS& oSymbol = Symbol(oDrawn.unBitmap);
        // A map may mark its selection by the selected node's bitmap rather than the flag, over
        // the plain node drawn at the same place.
        const bool bSelected = oDrawn.bSelected || oDrawn.unBitmap == MB_SelectedNode;
        return std::pair(bSelected, -(oSymbol.dRight - oSymbol.dLeft) * (oSymbol.dBottom - oSymbol.dTop));
    };
    // Each point's rank found once, not at every comparison of the sort.
    std::vector<std::pair<std::pair<bool, double>, const MapPrimitiveS*>> vecOrder;
    for (const MapPrimitiveS& oDrawn : vecDrawn)
        if (oDrawn.eKind == MapPrimitiveS::PK_Point && oDrawn.unBitmap != MB_None && !oDrawn.vecCoords.empty())
            vecOrder.emplace_back(Rank(oDrawn), &oDrawn);
    // Mostly all of one symbol, or drawn in order already.
    auto IsBelow = [](const auto& oA, const auto& oB) { return oA.first < oB.first; };
    if (!std::is_sorted(vecOrder.begin(), vecOrder.end(), IsBelow))
        std::stable_sort(vecOrder.begin(), vecOrder.end(), IsBelow);
    m_oSymbolBoxes.Reserve(vecOrder.size());
    for (const auto& oRanked : vecOrder)
    {
        const MapPrimitiveS& oDrawn = *oRanked.second;
        const ViewPointT oAt = ToView(oDrawn.vecCoords.front().first, oDrawn.vecCoords.front().second);
        if (!IsInView(oAt))
            continue;
        const MapSymbolS& oSymbol = Symbol(oDrawn.unBitmap);
        const SvgLabelPlacerC::BoxS oBox = SymbolBox(oSymbol, oAt.first, oAt.second);
        m_oSymbolBoxes.Add(oBox);
        m_oPlacer.Reserve(oBox);
        WriteGroupStart(oDrawn);
        m_oOut << "<use xlink:href=\"#" << oSymbol.strId << "\" x=\"" << oAt.first
               << "\" y=\"" << oAt.second << "\" data-bitmap=\"" << oDrawn.unBitmap << "\"/></g>\n";
    }
}

void MapSvgWriterC::ReserveFurniture()
{
    // The arrow first: it is the smallest and has a corner of its own.
    m_oNorthArrow = ChooseNorthArrowBox();
    // The scale bar and the legend together where they hide the fewest symbols, the bar at
    // the left where that is a tie; a bar under the arrow only where every place is.
    constexpr size_t UNDER_ARROW = 1000;
    size_t nBest = std::numeric_limits<size_t>::max();
    for (const SvgLabelPlacerC::BoxS& oBar : ScaleBarBoxes())
    {
        const SvgLabelPlacerC::BoxS oLegend = ChooseLegendBox(oBar);
        const size_t nCovered = Covered(oBar) + Covered(oLegend) + (oBar.Overlaps(m_oNorthArrow) ? UNDER_ARROW : 0);
        if (nCovered < nBest)
        {
            m_oScaleBar = oBar;
            m_oLegend = oLegend;
            nBest = nCovered;
        }
    }
    m_nFurnitureCover = Covered(m_oScaleBar) + Covered(m_oLegend) + (!m_bPlot && m_bNorthArrow ? Covered(m_oNorthArrow) : 0);
    m_oPlacer.Reserve(m_oScaleBar);
    m_oPlacer.Reserve(m_oLegend);
    if (!m_bPlot)
        m_oPlacer.Reserve(m_oNorthArrow);
}

SvgLabelPlacerC::BoxS MapSvgWriterC::ChooseNorthArrowBox() const
{
    if (m_bPlot || !m_bNorthArrow)
        return {};
    constexpr double ARROW_WIDTH = 20.0;
    constexpr double ARROW_HEIGHT = 34.0;
    const double dRight = m_dWidth - 4.0 - ARROW_WIDTH;
    const double dBottom = m_dHeight - 4.0 - ARROW_HEIGHT;
    std::vector<SvgLabelPlacerC::BoxS> vecCorners;
    for (const auto& [dLeft, dTop] : {std::pair{dRight, 2.0}, std::pair{4.0, 2.0}, std::pair{dRight, dBottom}, std::pair{4.0, dBottom}})
        vecCorners.push_back({dLeft, dTop, dLeft + ARROW_WIDTH, dTop + ARROW_HEIGHT});
    return LeastCovering(vecCorners);
}

void MapSvgWriterC::WritePointLabels(const std::vector<MapPrimitiveS>& vecDrawn)
{
    // Points drawn at one pixel by several layers (the job's point, its measurement, the prism
    // on it) are named round all their symbols, each name once: a name beside the smallest
    // symbol would run into the largest and be dropped. The pixels of the view are few enough
    // to be kept in a grid.
    const size_t nColumns = static_cast<size_t>(std::lround(m_dWidth)) + 1;
    const size_t nRows = static_cast<size_t>(std::lround(m_dHeight)) + 1;
    std::vector<SvgLabelPlacerC::BoxS> vecSymbols(nColumns * nRows);
    std::vector<bool> vecDrawnAt(nColumns * nRows);
    // Rounded as lround rounds a place in the view, none below 0, without a call to it.
    auto Round = [](double dAt) {
        const auto lWhole = static_cast<long>(dAt);
        return dAt - static_cast<double>(lWhole) >= 0.5 ? lWhole + 1 : lWhole;
    };
    auto PixelOf = [nColumns, Round](const ViewPointT& oAt) {
        return static_cast<size_t>(Round(oAt.second)) * nColumns + static_cast<size_t>(Round(oAt.first));
    };
    // A name is read as that of the point nearest it: it must stand nearer its own than any
    // other, those a pixel or two apart being its own.
    constexpr size_t NONE = static_cast<size_t>(-1);
    constexpr long NEAR_PIXELS = 2;
    auto ForEachPixelNear = [&](const ViewPointT& oAt, auto fnPixel) {
        const long lColumn = Round(oAt.first);
        const long lRow = Round(oAt.second);
        for (long lY = std::max(0L, lRow - NEAR_PIXELS); lY <= std::min(static_cast<long>(nRows) - 1, lRow + NEAR_PIXELS); ++lY)
            for (long lX = std::max(0L, lColumn - NEAR_PIXELS);
                 lX <= std::min(static_cast<long>(nColumns) - 1, lColumn + NEAR_PIXELS); ++lX)
                if (fnPixel(static_cast<size_t>(lY) * nColumns + static_cast<size_t>(lX)))
                    return true;
        return false;
    };
    for (const MapPrimitiveS& oDrawn : vecDrawn)
    {
        if (oDrawn.eKind != MapPrimitiveS::PK_Point || oDrawn.vecCoords.empty())
            continue;
        const ViewPointT oAt = ToView(oDrawn.vecCoords.front().first, oDrawn.vecCoords.front().second);
        if (!IsInView(oAt))
            continue;
        const SvgLabelPlacerC::BoxS oBox = SymbolBox(Symbol(oDrawn.unBitmap), oAt.first, oAt.second);
        const size_t nPixel = PixelOf(oAt);
        SvgLabelPlacerC::BoxS& oUnion = vecSymbols[nPixel];
        if (!vecDrawnAt[nPixel])
            oUnion = oBox;
        else
            oUnion = SvgLabelPlacerC::BoxS{std::min(oUnion.dLeft, oBox.dLeft), std::min(oUnion.dTop, oBox.dTop),
                                           std::max(oUnion.dRight, oBox.dRight), std::max(oUnion.dBottom, oBox.dBottom)};
        vecDrawnAt[nPixel] = true;
    }
    // The pixels near a place that hold a point: the same point's.
    auto SamePointAs = [&](const ViewPointT& oAt) {
        std::vector<size_t> vecNear;
        ForEachPixelNear(oAt, [&](size_t nNear) {
            if (vecDrawnAt[nNear])
                vecNear.push_back(nNear);
            return false;
        });
        return vecNear;
    };
    // The names given at each pixel, as a chain of the points that gave them: a pixel holds
    // one or two points, so a walk along its chain is shorter than a look-up in a set.
    std::vector<size_t> vecFirstNamed(nColumns * nRows, NONE);
    std::vector<size_t> vecNextNamed(vecDrawn.size(), NONE);
    // A name given a pixel or two away is the same point's: a stored point lies a few
    // millimetres off the job point it was staked to.
    auto IsNamedNear = [&](const ViewPointT& oAt, const std::string& strLabel) {
        return ForEachPixelNear(oAt, [&](size_t nNear) {
            for (size_t n = vecFirstNamed[nNear]; n != NONE; n = vecNextNamed[n])
                if (vecDrawn[n].strLabel == strLabel)
                    return true;
            return false;
        });
    };
    // The points' places, each pixel's first, asked only where a name's place is free, which
    // in a crowded picture few are: made then.
    std::optional<NearestLineIndexC> oPoints;
    auto PointIndex = [&]() -> const NearestLineIndexC& {
        if (oPoints)
            return *oPoints;
        oPoints.emplace(IndexOfPoints(vecDrawn, [](const MapPrimitiveS&) { return true; }));
        return *oPoints;
    };
    // What the point named now asks of its places, made once for all points.
    ViewPointT oNamedAt;
    std::vector<size_t> vecSamePoint;
    const std::function<bool(const SvgLabelPlacerC::BoxS&)> fnNearestOwn = [&](const SvgLabelPlacerC::BoxS& oBox) {
        if (vecSamePoint.empty())
            vecSamePoint = SamePointAs(oNamedAt);
        return IsNearestBox(PointIndex(), vecSamePoint, oBox);
    };
    auto MarkNamed = [&](size_t nDrawn, size_t nPixel) {
        vecNextNamed[nDrawn] = vecFirstNamed[nPixel];
        vecFirstNamed[nPixel] = nDrawn;
    };
    // The names that go first take their places as they took them after the rest.
    for (const size_t nDrawn : m_vecNameFirst)
    {
        const ViewPointT oAt = ToView(vecDrawn[nDrawn].vecCoords.front().first, vecDrawn[nDrawn].vecCoords.front().second);
        if (WriteLeftOutPointLabel(vecDrawn, {nDrawn, vecSymbols[PixelOf(oAt)], SamePointAs(oAt)}))
            MarkNamed(nDrawn, PixelOf(oAt));
    }
    std::vector<SvgLabelPlacerC::PlaceS> vecAround;
    for (size_t nDrawn = 0; nDrawn < vecDrawn.size(); ++nDrawn)
    {
        const MapPrimitiveS& oDrawn = vecDrawn[nDrawn];
        if (oDrawn.eKind != MapPrimitiveS::PK_Point || oDrawn.vecCoords.empty() || oDrawn.strLabel.empty())
            continue;
        const ViewPointT oAt = ToView(oDrawn.vecCoords.front().first, oDrawn.vecCoords.front().second);
        if (!IsInView(oAt))
            continue;
        const size_t nPixel = PixelOf(oAt);
        if (IsNamedNear(oAt, oDrawn.strLabel))
            continue;
        oNamedAt = oAt;
        vecSamePoint.clear();
        SvgLabelPlacerC::AroundSymbol(vecSymbols[nPixel], LABEL_FONT, SvgLabelPlacerC::LineCount(oDrawn.strLabel),
                                      vecAround);
        // A name that would read on from another's at its point waits for the farther places
        // the names left out try, where they are tried at all.
        SvgLabelPlacerC::PlaceS oPlace;
        if (m_oPlacer.Place(oDrawn.strLabel, LABEL_FONT, vecAround, oPlace, fnNearestOwn, IsCrowded()))
        {
            // Named once placed: a name that found no place leaves the next layer's point its try.
            MarkNamed(nDrawn, nPixel);
            WriteGroupStart(oDrawn, " name");
            m_oOut << Text(oPlace, LABEL_FONT, "label", oDrawn.strLabel) << "</g>\n";
        }
        else if (!IsCrowded())
        {
            if (vecSamePoint.empty())
                vecSamePoint = SamePointAs(oNamedAt);
            m_vecLeftOut.push_back({nDrawn, vecSymbols[nPixel], vecSamePoint});
        }
    }
    // A name another layer's point gave the same place after it stands already.
    std::erase_if(m_vecLeftOut, [&](const LeftOutS& oLeftOut) {
        const MapPrimitiveS& oDrawn = vecDrawn[oLeftOut.nDrawn];
        return IsNamedNear(ToView(oDrawn.vecCoords.front().first, oDrawn.vecCoords.front().second), oDrawn.strLabel);
    });
}

size_t MapSvgWriterC::PixelOf(const ViewPointT& oAt) const
{
    const auto nColumns = static_cast<size_t>(std::lround(m_dWidth)) + 1;
    return static_cast<size_t>(std::lround(oAt.second)) * nColumns + static_cast<size_t>(std::lround(oAt.first));
}

// Last, so that every name that stood nearest its own symbol keeps its place: the rest only
// take the room left.
void MapSvgWriterC::WriteLeftOutPointLabels(const std::vector<MapPrimitiveS>& vecDrawn)
{
    // A point drawn by several layers is named once.
    std::vector<std::pair<const std::string*, const LeftOutS*>> vecNamed;
    auto IsNamed = [&](const LeftOutS& oLeftOut) {
        return std::any_of(vecNamed.begin(), vecNamed.end(), [&](const auto& oNamed) {
            return *oNamed.first == vecDrawn[oLeftOut.nDrawn].strLabel &&
                   std::find(oNamed.second->vecSamePoint.begin(), oNamed.second->vecSamePoint.end(),
                             oLeftOut.vecSamePoint.front()) != oNamed.second->vecSamePoint.end();
        });
    };
    for (const LeftOutS& oLeftOut : m_vecLeftOut)
    {
        const MapPrimitiveS& oDrawn = vecDrawn[oLeftOut.nDrawn];
        if (IsNamed(oLeftOut))
            continue;
        if (!WriteLeftOutPointLabel(vecDrawn, oLeftOut))
        {
            ++m_nNamesLeftOut;
            continue;
        }
        vecNamed.emplace_back(&oDrawn.strLabel, &oLeftOut);
        if (SharesPlaceWithOtherName(vecDrawn, oLeftOut))
            m_vecToNameFirst.push_back(oLeftOut.nDrawn);
    }
}

bool MapSvgWriterC::WriteLeftOutPointLabel(const std::vector<MapPrimitiveS>& vecDrawn, const LeftOutS& oLeftOut)
{
    const MapPrimitiveS& oDrawn = vecDrawn[oLeftOut.nDrawn];
    // Beside the symbols, then a little farther off, where nothing but its own stands
    // nearer and off the lines: no other name gives way to it now. A point at the frame
    // has its names slid along it, back inside.
    std::vector<SvgLabelPlacerC::PlaceS> vecAround;
    for (const double dFarther : {0.0, 6.0, 12.0, 20.0, 30.0})
    {
        const SvgLabelPlacerC::BoxS& oNear = oLeftOut.oSymbols;
        for (const SvgLabelPlacerC::PlaceS& oAround :
             SvgLabelPlacerC::AroundSymbol({oNear.dLeft - dFarther, oNear.dTop - dFarther, oNear.dRight + dFarther,
                                            oNear.dBottom + dFarther},
                                           LABEL_FONT, SvgLabelPlacerC::LineCount(oDrawn.strLabel)))
            vecAround.push_back(m_oPlacer.IntoView(oDrawn.strLabel, LABEL_FONT, oAround));
    }
    SvgLabelPlacerC::PlaceS oPlace;
    if (!m_oPlacer.Place(oDrawn.strLabel, LABEL_FONT, vecAround, oPlace, [&](const SvgLabelPlacerC::BoxS& oBox) {
            return m_oPlacer.CountLines(oBox) == 0 && IsNearestBox(KindIndex(vecDrawn, oDrawn.unBitmap), oLeftOut.vecSamePoint, oBox);
        }))
        return false;
    WriteGroupStart(oDrawn, " name");
    m_oOut << Text(oPlace, LABEL_FONT, "label", oDrawn.strLabel) << "</g>\n";
    return true;
}

// The places of the points of the kind with those of every named point, each pixel's once.
const NearestLineIndexC& MapSvgWriterC::KindIndex(const std::vector<MapPrimitiveS>& vecDrawn, unsigned int unBitmap)
{
    for (const auto& oIndex : m_vecKindIndexes)
        if (oIndex.first == unBitmap)
            return oIndex.second;
    return m_vecKindIndexes
        .emplace_back(unBitmap, IndexOfPoints(vecDrawn,
                                              [unBitmap](const MapPrimitiveS& oDrawn) {
                                                  return oDrawn.unBitmap == unBitmap || !oDrawn.strLabel.empty();
                                              }))
        .second;
}

NearestLineIndexC MapSvgWriterC::IndexOfPoints(const std::vector<MapPrimitiveS>& vecDrawn,
                                               const std::function<bool(const MapPrimitiveS&)>& fnTakes) const
{
    NearestLineIndexC oIndex(m_dWidth, m_dHeight, 4.0);
    std::vector<bool> vecIndexed(PixelOf({m_dWidth, m_dHeight}) + 1);
    for (const MapPrimitiveS& oDrawn : vecDrawn)
    {
        if (oDrawn.eKind != MapPrimitiveS::PK_Point || oDrawn.vecCoords.empty() || !fnTakes(oDrawn))
            continue;
        const ViewPointT oAt = ToView(oDrawn.vecCoords.front().first, oDrawn.vecCoords.front().second);
        if (!IsInView(oAt) || vecIndexed[PixelOf(oAt)])
            continue;
        vecIndexed[PixelOf(oAt)] = true;
        oIndex.AddPoint(oAt.first, oAt.second, PixelOf(oAt));
    }
    return oIndex;
}

bool MapSvgWriterC::SharesPlaceWithOtherName(const std::vector<MapPrimitiveS>& vecDrawn, const LeftOutS& oLeftOut) const
{
    const std::string& strLabel = vecDrawn[oLeftOut.nDrawn].strLabel;
    return std::any_of(vecDrawn.begin(), vecDrawn.end(), [&](const MapPrimitiveS& oOther) {
        if (oOther.eKind != MapPrimitiveS::PK_Point || oOther.vecCoords.empty() || oOther.strLabel.empty() ||
            oOther.strLabel == strLabel)
            return false;
        const ViewPointT oAt = ToView(oOther.vecCoords.front().first, oOther.vecCoords.front().second);
        return IsInView(oAt) &&
               std::find(oLeftOut.vecSamePoint.begin(), oLeftOut.vecSamePoint.end(), PixelOf(oAt)) != oLeftOut.vecSamePoint.end();
    });
}

bool MapSvgWriterC::IsNearestBox(const NearestLineIndexC& oIndex, const std::vector<size_t>& vecItems,
                                 const SvgLabelPlacerC::BoxS& oBox)
{
    return oIndex.IsNearest(vecItems, 0.5 * (oBox.dLeft + oBox.dRight), 0.5 * (oBox.dTop + oBox.dBottom));
}

// A line's name goes above or below it at one of a few places along its part in view, an
// area's in its middle.
void MapSvgWriterC::WriteCurveLabels(const std::vector<MapPrimitiveS>& vecDrawn)
{
    // A name is read as that of the line nearest it: in the gap between two lines it must stand
    // nearer its own; nor may it stand nearer a point, whose name it would be read as. The
    // points on a line lie no nearer a place than the line does. Asked only where a place is
    // free, which among 10^5 points none may be: made then.
    std::optional<NearestLineIndexC> oLines;
    auto LineIndex = [&]() -> const NearestLineIndexC& {
        if (oLines)
            return *oLines;
        oLines.emplace(m_dWidth, m_dHeight);
        size_t nPieces = 0;
        for (const MapPrimitiveS& oDrawn : vecDrawn)
            nPieces += oDrawn.eKind != MapPrimitiveS::PK_Area ? oDrawn.vecCoords.size() : 0;
        oLines->Reserve(nPieces);
        for (size_t n = 0; n < vecDrawn.size(); ++n)
        {
            const MapPrimitiveS& oDrawn = vecDrawn[n];
            if (oDrawn.eKind == MapPrimitiveS::PK_Area || oDrawn.vecCoords.empty())
                continue;
            std::vector<ViewPointT> vecView;
            vecView.reserve(oDrawn.vecCoords.size());
            for (const auto& oCoord : oDrawn.vecCoords)
                vecView.push_back(ToView(oCoord.first, oCoord.second));
            if (oDrawn.eKind == MapPrimitiveS::PK_Curve)
                oLines->AddLine(vecView, n);
            else if (oDrawn.unBitmap != MB_None && IsInView(vecView.front()))
                oLines->AddPoint(vecView.front().first, vecView.front().second, vecDrawn.size() + n);
        }
        return *oLines;
    };
    for (const MapPrimitiveS& oDrawn : vecDrawn)
    {
        if (oDrawn.eKind == MapPrimitiveS::PK_Point || oDrawn.strLabel.empty())
            continue;
        std::vector<ViewPointT> vecView;
        vecView.reserve(oDrawn.vecCoords.size());
        for (const auto& oCoord : oDrawn.vecCoords)
            vecView.push_back(ToView(oCoord.first, oCoord.second));
        std::vector<SvgLabelPlacerC::PlaceS> vecCandidates;
        if (oDrawn.eKind == MapPrimitiveS::PK_Area)
        {
            MapExtentC oBox;
            for (const ViewPointT& oAt : vecView)
                oBox.Add(oAt.first, oAt.second);
            vecCandidates.push_back({oBox.GetCentreX(), oBox.GetCentreY() + 3.0, "middle"});
        }
        const std::vector<std::pair<ViewPointT, ViewPointT>> vecPieces = ClipToViewRect(vecView, m_dWidth, m_dHeight);
        double dLength = 0.0;
        for (const auto& oPiece : vecPieces)
            dLength += std::hypot(oPiece.second.first - oPiece.first.first, oPiece.second.second - oPiece.first.second);
        for (double dShare : {0.5, 0.3, 0.7, 0.15, 0.85})
        {
            if (!(dLength > 0.0))
                break;
            // Beside a steep line, above or below a flat one.
            const ViewPointT oAt = AlongPieces(vecPieces, dShare * dLength);
            const ViewPointT oOn = AlongPieces(vecPieces, std::min(dLength, dShare * dLength + 2.0));
            const SvgLabelPlacerC::PlaceS aAbove[] = {{oAt.first, oAt.second - 4.0, "middle"},
                                                       {oAt.first, oAt.second + 11.0, "middle"}};
            const SvgLabelPlacerC::PlaceS aBeside[] = {{oAt.first + 5.0, oAt.second + 3.0, "start"},
                                                        {oAt.first - 5.0, oAt.second + 3.0, "end"}};
            const bool bSteep = std::fabs(oOn.second - oAt.second) > std::fabs(oOn.first - oAt.first);
            for (const auto* paPlaces : {bSteep ? aBeside : aAbove, bSteep ? aAbove : aBeside})
                vecCandidates.insert(vecCandidates.end(), paPlaces, paPlaces + 2);
        }
        // Beside a sloping line the places above cross it at their ends: off it square to it,
        // as far as the name's box reaches that way.
        for (double dShare : {0.5, 0.3, 0.7, 0.15, 0.85})
        {
            if (!(dLength > 0.0))
                break;
            const ViewPointT oAt = AlongPieces(vecPieces, dShare * dLength);
            const ViewPointT oOn = AlongPieces(vecPieces, std::min(dLength, dShare * dLength + 2.0));
            const double dAlong = std::hypot(oOn.first - oAt.first, oOn.second - oAt.second);
            if (!(dAlong > 0.0))
                continue;
            const double dNormalX = -(oOn.second - oAt.second) / dAlong;
            const double dNormalY = (oOn.first - oAt.first) / dAlong;
            const SvgLabelPlacerC::BoxS oBox = SvgLabelPlacerC::TextBox(oDrawn.strLabel, LABEL_FONT, {0.0, 0.0, "middle"});
            const double dReach = 0.5 * (std::fabs(dNormalX) * (oBox.dRight - oBox.dLeft) +
                                         std::fabs(dNormalY) * (oBox.dBottom - oBox.dTop)) +
                                  LINE_CLEARANCE;
            for (double dSide : {-1.0, 1.0})
                vecCandidates.push_back({oAt.first + dSide * dReach * dNormalX,
                                         oAt.second + dSide * dReach * dNormalY - 0.5 * (oBox.dTop + oBox.dBottom),
                                         "middle"});
        }
        const std::vector<size_t> vecOwn{static_cast<size_t>(&oDrawn - vecDrawn.data())};
        SvgLabelPlacerC::PlaceS oPlace;
        if (m_oPlacer.Place(oDrawn.strLabel, LABEL_FONT, vecCandidates, oPlace, [&](const SvgLabelPlacerC::BoxS& oBox) {
                return oDrawn.eKind != MapPrimitiveS::PK_Curve || IsNearestBox(LineIndex(), vecOwn, oBox);
            }))
        {
            WriteGroupStart(oDrawn, " name");
            m_oOut << Text(oPlace, LABEL_FONT, "label", oDrawn.strLabel) << "</g>\n";
        }
    }
}

bool MapSvgWriterC::IsCrowded() const
{
    return m_oSymbolBoxes.GetCount() + m_vecVertices.size() > WIDER_SEARCH_ITEMS;
}

SvgLabelPlacerC::BoxS MapSvgWriterC::ChooseLegendBox(const SvgLabelPlacerC::BoxS& oScaleBar) const
{
    if (m_vecBitmaps.empty() && m_vecLegendLines.empty())
        return {};
    size_t nLongest = 0;
    for (unsigned int unBitmap : m_vecBitmaps)
        nLongest = std::max(nLongest, LegendName(unBitmap).size());
    for (const MapLegendLineS& oLine : m_vecLegendLines)
        nLongest = std::max(nLongest, oLine.strName.size());
    const double dWidth = 24.0 + SvgLabelPlacerC::TextBox(std::string(nLongest, 'x'), LEGEND_FONT, {}).dRight;
    const double dHeight = 4.0 + LEGEND_ROW * static_cast<double>(m_vecBitmaps.size() + m_vecLegendLines.size());
    const double dRight = m_dWidth - 2.0 - dWidth;
    // Below where the north arrow stands at the top right, above the scale bar or the offset axis at the bottom.
    const double dBottom = m_dHeight - (m_bPlot ? AXIS_BOTTOM : 0.0) - 2.0 - dHeight;
    // The corners first, then halfway along the sides, where a corner is crowded.
    const double dMiddle = 0.5 * (m_dHeight - (m_bPlot ? AXIS_BOTTOM : 0.0) - dHeight);
    const double dCentre = 0.5 * (m_dWidth - dWidth);
    const std::vector<std::pair<double, double>> vecCorners =
        m_bPlot ? std::vector<std::pair<double, double>>{{dRight, 2.0}, {dRight, dBottom}, {dRight, dMiddle}}
                : std::vector<std::pair<double, double>>{{2.0, 2.0},     {dRight, 38.0},  {dRight, dBottom}, {2.0, dBottom},
                                                         {dRight, dMiddle}, {2.0, dMiddle}, {dCentre, 2.0},  {dCentre, dBottom}};
    // Clear of the scale bar and the north arrow where a corner is.
    std::vector<SvgLabelPlacerC::BoxS> vecClear;
    std::vector<SvgLabelPlacerC::BoxS> vecAll;
    for (const auto& [dLeft, dTop] : vecCorners)
    {
        vecAll.push_back({dLeft, dTop, dLeft + dWidth, dTop + dHeight});
        if (!vecAll.back().Overlaps(oScaleBar) && !vecAll.back().Overlaps(m_oNorthArrow))
            vecClear.push_back(vecAll.back());
    }
    const SvgLabelPlacerC::BoxS oBest = LeastCovering(vecClear.empty() ? vecAll : vecClear);
    // Where every corner and side covers a point, a name or a line, the places inside the
    // picture, a quarter, half and three quarters across and down: a tunnel's section or a
    // plan's lines leave room there.
    if (Covered(oBest) == 0 || IsCrowded())
        return oBest;
    const double dFirst = m_bPlot ? AXIS_LEFT + 2.0 : 2.0;
    std::vector<SvgLabelPlacerC::BoxS> vecInside{oBest};
    for (const double dDown : {0.5, 0.25, 0.75})
        for (const double dAcross : {0.5, 0.25, 0.75})
        {
            const double dLeft = dFirst + dAcross * (dRight - dFirst);
            const double dTop = 2.0 + dDown * (dBottom - 2.0);
            const SvgLabelPlacerC::BoxS oBox{dLeft, dTop, dLeft + dWidth, dTop + dHeight};
            if (!oBox.Overlaps(oScaleBar) && !oBox.Overlaps(m_oNorthArrow))
                vecInside.push_back(oBox);
        }
    return LeastCovering(vecInside);
}

size_t MapSvgWriterC::Covered(const SvgLabelPlacerC::BoxS& oBox) const
{
    const size_t nVertices = static_cast<size_t>(std::count_if(m_vecVertices.begin(), m_vecVertices.end(), [&oBox](const ViewPointT& oAt) {
        return oAt.first > oBox.dLeft && oAt.first < oBox.dRight && oAt.second > oBox.dTop && oAt.second < oBox.dBottom;
    }));
    return POINT_WEIGHT * (m_oSymbolBoxes.CountOverlapping(oBox) + m_oLabelRoom.CountOverlapping(oBox) + nVertices) +
           m_oPlacer.CountLines(oBox);
}

void MapSvgWriterC::CollectLabelRoom(const std::vector<MapPrimitiveS>& vecDrawn)
{
    std::vector<SvgLabelPlacerC::PlaceS> vecAround;
    m_oLabelRoom.Reserve(m_oSymbolBoxes.GetCount());
    for (const MapPrimitiveS& oDrawn : vecDrawn)
    {
        if (oDrawn.eKind != MapPrimitiveS::PK_Point || oDrawn.vecCoords.empty() || oDrawn.strLabel.empty())
            continue;
        const ViewPointT oAt = ToView(oDrawn.vecCoords.front().first, oDrawn.vecCoords.front().second);
        if (!IsInView(oAt))
            continue;
        const SvgLabelPlacerC::BoxS oSymbol = SymbolBox(Symbol(oDrawn.unBitmap), oAt.first, oAt.second);
        SvgLabelPlacerC::AroundSymbol(oSymbol, LABEL_FONT, SvgLabelPlacerC::LineCount(oDrawn.strLabel), vecAround);
        const SvgLabelPlacerC::PlaceS& oRightAbove = vecAround.front();
        const SvgLabelPlacerC::BoxS oText = SvgLabelPlacerC::TextBox(oDrawn.strLabel, LABEL_FONT, oRightAbove);
        m_oLabelRoom.Add({std::min(oSymbol.dLeft, oText.dLeft), std::min(oSymbol.dTop, oText.dTop),
                                  std::max(oSymbol.dRight, oText.dRight), std::max(oSymbol.dBottom, oText.dBottom)});
    }
}

SvgLabelPlacerC::BoxS MapSvgWriterC::LeastCovering(const std::vector<SvgLabelPlacerC::BoxS>& vecBoxes) const
{
    SvgLabelPlacerC::BoxS oBest;
    size_t nBest = std::numeric_limits<size_t>::max();
    for (const SvgLabelPlacerC::BoxS& oBox : vecBoxes)
    {
        const size_t nCovered = Covered(oBox);
        if (nCovered < nBest)
        {
            oBest = oBox;
            nBest = nCovered;
        }
    }
    return oBest;
}

void MapSvgWriterC::WriteLegend()
{
    if (m_vecBitmaps.empty() && m_vecLegendLines.empty())
        return;
    const SvgLabelPlacerC::BoxS& oBox = m_oLegend;
    m_oOut << "<g class=\"legend\"><rect x=\"" << oBox.dLeft << "\" y=\"" << oBox.dTop
           << "\" width=\"" << (oBox.dRight - oBox.dLeft) << "\" height=\""
           << (oBox.dBottom - oBox.dTop) << "\" fill=\"#ffffff\" fill-opacity=\"0.85\" stroke=\"#a0a0a0\"/>";
    double dRow = oBox.dTop + 2.0 + 0.5 * LEGEND_ROW;
    for (unsigned int unBitmap : m_vecBitmaps)
    {
        const MapSymbolS oSymbol = GetMapSymbol(unBitmap);
        // The symbol's box centred in its cell.
        const double dX = oBox.dLeft + 10.0 - 0.5 * (oSymbol.dLeft + oSymbol.dRight);
        const double dY = dRow - 0.5 * (oSymbol.dTop + oSymbol.dBottom);
        m_oOut << "<use xlink:href=\"#" << oSymbol.strId << "\" x=\"" << dX << "\" y=\"" << dY
               << "\" data-bitmap=\"" << unBitmap << "\"/>"
               << Text({oBox.dLeft + 20.0, dRow + 3.0, "start"}, LEGEND_FONT, "legend-text", LegendName(unBitmap));
        dRow += LEGEND_ROW;
    }
    for (const MapLegendLineS& oLine : m_vecLegendLines)
    {
        const std::string strColour = oLine.bSelected ? SELECTED_COLOUR : SvgColour(oLine.ulColour);
        // A line's sample is shorter than a pattern's 32 pixels: halved, a dash-dot shows its dash and dot.
        if (oLine.bArea)
            m_oOut << "<rect class=\"legend-area\" x=\"" << oBox.dLeft + 4.0 << "\" y=\"" << dRow - 4.0
                   << "\" width=\"12\" height=\"8\" fill=\"" << strColour << "\" fill-opacity=\"" << AREA_OPACITY
                   << "\" stroke=\"" << strColour << "\"/>";
        else
            m_oOut << "<line class=\"legend-line\" x1=\"" << oBox.dLeft + 3.0 << "\" y1=\"" << dRow << "\" x2=\""
                   << oBox.dLeft + 17.0 << "\" y2=\"" << dRow << "\" stroke=\"" << strColour << "\" stroke-width=\""
                   << oLine.unWidth + (oLine.bSelected ? 1 : 0) << "\"" << SvgDashes(oLine.ulPattern, true) << "/>";
        m_oOut << Text({oBox.dLeft + 20.0, dRow + 3.0, "start"}, LEGEND_FONT, "legend-text", oLine.strName);
        dRow += LEGEND_ROW;
    }
    m_oOut << "</g>\n";
}

std::vector<SvgLabelPlacerC::BoxS> MapSvgWriterC::ScaleBarBoxes() const
{
    const double dWidth = 0.25 * m_dWidth + 8.0;
    const double dLeft = m_bPlot ? AXIS_LEFT + 4.0 : 6.0;
    const double dBottom = m_bPlot ? m_dHeight - AXIS_BOTTOM - 2.0 : m_dHeight - 4.0;
    const SvgLabelPlacerC::BoxS oLeft{dLeft, dBottom - 22.0, dLeft + dWidth, dBottom};
    // Halfway along the bottom where its corners are taken.
    const double dCentre = 0.5 * (m_bPlot ? m_dWidth + AXIS_LEFT : m_dWidth);
    const SvgLabelPlacerC::BoxS oCentre{dCentre - 0.5 * dWidth, dBottom - 22.0, dCentre + 0.5 * dWidth, dBottom};
    // A plot's bottom right holds the name of its offsets.
    if (m_bPlot)
        return {oLeft, oCentre};
    const double dRight = m_dWidth - 6.0;
    // At the top, where lines run under the whole bottom edge.
    return {oLeft, {dRight - dWidth, dBottom - 22.0, dRight, dBottom}, oCentre, {dLeft, 4.0, dLeft + dWidth, 26.0},
            {dCentre - 0.5 * dWidth, 4.0, dCentre + 0.5 * dWidth, 26.0}};
}

// A round length of at most a quarter of the picture, in the surveyor's distance unit.
void MapSvgWriterC::WriteScaleBar()
{
    const double dUnitsPerPixel = ConvertDistance(m_oWindow.GetWidth()) / m_dWidth;
    const double dBar = RoundLength(dUnitsPerPixel * m_dWidth * 0.25);
    const double dBarPx = dUnitsPerPixel > 0.0 ? dBar / dUnitsPerPixel : 0.0;
    const SvgLabelPlacerC::BoxS& oBox = m_oScaleBar;
    const double dX = oBox.dLeft + 4.0;
    const double dY = oBox.dBottom - 6.0;
    m_oOut << "<g class=\"scalebar\"><line x1=\"" << dX << "\" y1=\"" << dY << "\" x2=\""
           << (dX + dBarPx) << "\" y2=\"" << dY << "\" stroke=\"#000000\" stroke-width=\"2\"/>"
           << "<line x1=\"" << dX << "\" y1=\"" << (dY - 3.0) << "\" x2=\"" << dX
           << "\" y2=\"" << (dY + 3.0) << "\" stroke=\"#000000\"/><line x1=\"" << (dX + dBarPx)
           << "\" y1=\"" << (dY - 3.0) << "\" x2=\"" << (dX + dBarPx) << "\" y2=\""
           << (dY + 3.0) << "\" stroke=\"#000000\"/>"
           << Text({dX, dY - 5.0, "start"}, LABEL_FONT, "scale", SvgNumber(dBar) + " " + UnitName()) << "</g>\n";
}

void MapSvgWriterC::WriteNorthArrow()
{
    const double dX = m_oNorthArrow.dLeft + 10.0;
    const double dTop = m_oNorthArrow.dTop;
    m_oOut << "<g class=\"north\"><polygon points=\"" << dX << ',' << dTop + 2.0 << ' ' << dX - 6.0 << ','
           << dTop + 18.0 << ' ' << dX << ',' << dTop + 14.0 << ' ' << dX + 6.0 << ',' << dTop + 18.0
           << "\" fill=\"#000000\"/>" << Text({dX, dTop + 30.0, "middle"}, LABEL_FONT, "north-text", "N") << "</g>\n";
}

void MapSvgWriterC::WriteCaption()
{
    if (m_strCaption.empty())
        return;
    SvgLabelPlacerC::PlaceS oPlace;
    const double dLeft = m_bPlot ? AXIS_LEFT + 4.0 : 4.0;
    if (m_oPlacer.Place(m_strCaption, LABEL_FONT,
                        {{0.5 * (dLeft + m_dWidth), 11.0, "middle"}, {dLeft, 24.0, "start"}, {dLeft, 11.0, "start"}},
                        oPlace))
        m_oOut << Text(oPlace, LABEL_FONT, "caption", m_strCaption) << '\n';
}

// Offsets (or a profile's distances) along the bottom, heights along the left, at round steps of the surveyor's
// distance unit at least 40 and 24 pixels apart.
void MapSvgWriterC::WriteAxes()
{
    const double dUnitsPerMetre = ConvertDistance(1.0);
    const double dBottomY = m_dHeight - AXIS_BOTTOM;
    const std::string strUnit = UnitName();
    m_oOut << "<g class=\"axes\"><rect x=\"0\" y=\"0\" width=\"" << AXIS_LEFT << "\" height=\"" << m_dHeight
           << "\" fill=\"#ffffff\" fill-opacity=\"0.75\"/><rect x=\"0\" y=\"" << dBottomY << "\" width=\"" << m_dWidth
           << "\" height=\"" << AXIS_BOTTOM << "\" fill=\"#ffffff\" fill-opacity=\"0.75\"/><line x1=\"" << AXIS_LEFT
           << "\" y1=\"0\" x2=\"" << AXIS_LEFT << "\" y2=\"" << dBottomY << "\" stroke=\"#000000\"/><line x1=\""
           << AXIS_LEFT << "\" y1=\"" << dBottomY << "\" x2=\"" << m_dWidth << "\" y2=\"" << dBottomY
           << "\" stroke=\"#000000\"/>";
    // The axis names first, so that a tick's value gives way to them.
    SvgLabelPlacerC::PlaceS oPlace;
    const bool bChainages = !m_bCrossSection && !GMP::IsUndefined(m_dStartChainage);
    const std::string strAcross = !m_strAcrossAxis.empty() ? m_strAcrossAxis
                                  : m_bCrossSection        ? "offset"
                                  : bChainages             ? "chainage"
                                                           : "distance";
    const std::string strOffset = strAcross + " [" + strUnit + "]";
    if (m_oPlacer.Place(strOffset, LEGEND_FONT, {{m_dWidth - 3.0, dBottomY - 4.0, "end"}}, oPlace))
        m_oOut << Text(oPlace, LEGEND_FONT, "axis-name", strOffset);
    const std::string strHeight = (m_strUpAxis.empty() ? std::string("height") : m_strUpAxis) + " [" + strUnit + "]";
    if (m_oPlacer.Place(strHeight, LEGEND_FONT, {{AXIS_LEFT + 3.0, 10.0, "start"}}, oPlace))
        m_oOut << Text(oPlace, LEGEND_FONT, "axis-name", strHeight);
    // The ticks' values own their bands: a symbol beneath gives way to them, not they to it.
    SvgLabelPlacerC oTicks(m_dWidth, m_dHeight);
    const double dAlongOrigin = bChainages ? m_dStartChainage : 0.0;
    const double dMinX = (m_oWindow.GetMinX() + dAlongOrigin) * dUnitsPerMetre;
    const double dMaxX = (m_oWindow.GetMaxX() + dAlongOrigin) * dUnitsPerMetre;
    const double dStepX = RoundStep((dMaxX - dMinX) * 40.0 / m_dWidth);
    for (double dTick = std::ceil(dMinX / dStepX) * dStepX; dStepX > 0.0 && dTick <= dMaxX; dTick += dStepX)
    {
        const double dX = ToView(dTick / dUnitsPerMetre - dAlongOrigin, 0.0).first;
        if (dX < AXIS_LEFT)
            continue;
        m_oOut << "<line x1=\"" << dX << "\" y1=\"" << dBottomY << "\" x2=\"" << dX
               << "\" y2=\"" << dBottomY + 4.0 << "\" stroke=\"#000000\"/>";
        const std::string strTick = TickText(dTick, dStepX);
        if (oTicks.Place(strTick, LEGEND_FONT, {{dX, m_dHeight - 3.0, "middle"}}, oPlace))
            m_oOut << Text(oPlace, LEGEND_FONT, "tick", strTick);
    }
    const double dMinY = m_oWindow.GetMinY() * dUnitsPerMetre;
    const double dMaxY = m_oWindow.GetMaxY() * dUnitsPerMetre;
    const double dStepY = RoundStep((dMaxY - dMinY) * 24.0 / m_dHeight);
    for (double dTick = std::ceil(dMinY / dStepY) * dStepY; dStepY > 0.0 && dTick <= dMaxY; dTick += dStepY)
    {
        const double dY = ToView(m_oWindow.GetMinX(), dTick / dUnitsPerMetre).second;
        if (dY > dBottomY)
            continue;
        m_oOut << "<line x1=\"" << AXIS_LEFT - 4.0 << "\" y1=\"" << dY << "\" x2=\"" << AXIS_LEFT
               << "\" y2=\"" << dY << "\" stroke=\"#000000\"/>";
        const std::string strTick = TickText(dTick, dStepY);
        if (oTicks.Place(strTick, LEGEND_FONT, {{AXIS_LEFT - 6.0, dY + 3.0, "end"}}, oPlace))
            m_oOut << Text(oPlace, LEGEND_FONT, "tick", strTick);
    }
    m_oOut << "</g>\n";
    m_oPlacer.Reserve({0.0, 0.0, AXIS_LEFT, m_dHeight});
    m_oPlacer.Reserve({0.0, dBottomY, m_dWidth, m_dHeight});
}
} // namespace GUI
