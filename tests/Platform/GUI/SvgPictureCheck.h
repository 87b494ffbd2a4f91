#pragma once
// Reads an SVG picture the screen wrote as XML and lists what makes it hard to read: a
// symbol drawn that its definitions do not hold, two bitmaps sharing a symbol or one
// bitmap drawn with two, a legend that leaves out a kind drawn or names one not drawn,
// labels covering each other or a symbol, and text outside the view box.
#include "GUI/MapDrawingInfo.h"
#include "GUI/SvgLabelPlacerC.h"

#include <boost/property_tree/ptree.hpp>
#include <boost/property_tree/xml_parser.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace SvgCheck
{
using boost::property_tree::ptree;
using Box = GUI::SvgLabelPlacerC::BoxS;

struct PictureS
{
    double dWidth = 0.0;
    double dHeight = 0.0;
    // Symbol id by bitmap, from the definitions, and each symbol's box around its point.
    std::map<std::string, std::string> mapSymbolOfBitmap;
    std::map<std::string, Box> mapSymbolBox;
    // Bitmap by symbol id, from what is drawn and from the legend.
    std::map<std::string, std::set<std::string>> mapDrawnIds;
    std::set<std::string> setDrawnBitmaps;
    std::set<std::string> setLegendBitmaps;
    std::vector<Box> vecSymbols;
    // What each item (its layer and tag) drew: the symbols' points, its lines and the names.
    std::vector<std::pair<std::string, std::pair<double, double>>> vecItemSymbols;
    // The symbol each of those is drawn with, one for one.
    std::vector<std::string> vecItemSymbolIds;
    std::vector<std::pair<std::string, std::vector<std::pair<double, double>>>> vecItemLines;
    // The outlines of the areas the items drew, closed.
    std::vector<std::pair<std::string, std::vector<std::pair<double, double>>>> vecItemOutlines;
    std::vector<std::pair<std::string, Box>> vecItemLabels;
    std::vector<std::pair<std::string, Box>> vecLabels;
    std::vector<std::pair<std::string, Box>> vecTexts;
    std::set<std::string> setClasses;
    std::set<std::string> setCaptions;
    // The legend's box; an empty one without a legend.
    Box oLegend;
    // The boxes of the scale bar and the north arrow.
    std::vector<std::pair<std::string, Box>> vecFurniture;
    // The corners of what the items drew as lines and areas.
    std::vector<std::pair<double, double>> vecVertices;
    // The colours of what the items drew as lines, and of the legend's samples of lines, each
    // marked where it is dashed.
    std::set<std::string> setLineColours;
    std::set<std::string> setLegendLineColours;
    std::vector<std::string> vecFaults;
};

inline std::string Attr(const ptree& oNode, const std::string& strName, const std::string& strDefault = "")
{
    return oNode.get<std::string>("<xmlattr>." + strName, strDefault);
}

inline double Number(const ptree& oNode, const std::string& strName)
{
    std::istringstream in(Attr(oNode, strName, "0"));
    in.imbue(std::locale::classic());
    double d = 0.0;
    in >> d;
    return d;
}

inline std::vector<std::pair<double, double>> Points(const std::string& strPoints)
{
    std::vector<std::pair<double, double>> vecPoints;
    std::istringstream in(strPoints);
    in.imbue(std::locale::classic());
    double dX = 0.0;
    double dY = 0.0;
    char cComma = 0;
    while (in >> dX >> cComma >> dY)
        vecPoints.emplace_back(dX, dY);
    return vecPoints;
}

inline void Widen(Box& oBox, const Box& oPart, bool& bEmpty)
{
    oBox = bEmpty ? oPart
                  : Box{std::min(oBox.dLeft, oPart.dLeft), std::min(oBox.dTop, oPart.dTop),
                        std::max(oBox.dRight, oPart.dRight), std::max(oBox.dBottom, oPart.dBottom)};
    bEmpty = false;
}

// The box of what a group of the picture's own (its scale bar, its north arrow) draws.
inline Box FurnitureBox(const ptree& oGroup)
{
    Box oBox;
    bool bEmpty = true;
    for (const auto& [strTag, oNode] : oGroup)
    {
        if (strTag == "line")
            Widen(oBox,
                  {std::min(Number(oNode, "x1"), Number(oNode, "x2")), std::min(Number(oNode, "y1"), Number(oNode, "y2")),
                   std::max(Number(oNode, "x1"), Number(oNode, "x2")), std::max(Number(oNode, "y1"), Number(oNode, "y2"))},
                  bEmpty);
        if (strTag == "polygon")
            for (const auto& [dX, dY] : Points(Attr(oNode, "points")))
                Widen(oBox, {dX, dY, dX, dY}, bEmpty);
        if (strTag == "text")
        {
            const std::string strAnchor = Attr(oNode, "text-anchor", "start");
            GUI::SvgLabelPlacerC::PlaceS oPlace{Number(oNode, "x"), Number(oNode, "y"),
                                                strAnchor == "middle" ? "middle" : strAnchor == "end" ? "end" : "start"};
            Widen(oBox, GUI::SvgLabelPlacerC::TextBox(oNode.get_value<std::string>(), Number(oNode, "font-size"), oPlace),
                  bEmpty);
        }
    }
    return oBox;
}

// A line's colour, and whether it is dashed, as the legend tells lines apart.
inline std::string LineKind(const ptree& oNode)
{
    return Attr(oNode, "stroke") + (Attr(oNode, "stroke-dasharray").empty() ? "" : " dashed");
}

// strItem: the layer and tag of what a layer drew, whose texts are its names; empty outside.
inline void Walk(const ptree& oNode, const std::string& strTag, bool bInLegend, std::string strItem,
                 PictureS& oPicture)
{
    const std::string strClass = Attr(oNode, "class");
    if (strItem.empty() && !Attr(oNode, "data-layer").empty())
        strItem = Attr(oNode, "data-layer") + ":" + Attr(oNode, "data-tag");
    const bool bInItem = !strItem.empty();
    for (std::istringstream in(strClass); in;)
    {
        std::string strWord;
        if (in >> strWord)
            oPicture.setClasses.insert(strWord);
    }
    bInLegend = bInLegend || strClass == "legend";
    if (strTag == "g" && strClass == "symbol")
    {
        const std::string strBitmap = Attr(oNode, "data-bitmap");
        const std::string strId = Attr(oNode, "id");
        if (oPicture.mapSymbolOfBitmap.count(strBitmap) != 0)
            oPicture.vecFaults.push_back("bitmap " + strBitmap + " has two symbols");
        oPicture.mapSymbolOfBitmap[strBitmap] = strId;
        std::istringstream in(Attr(oNode, "data-box"));
        in.imbue(std::locale::classic());
        Box oBox;
        in >> oBox.dLeft >> oBox.dTop >> oBox.dRight >> oBox.dBottom;
        oPicture.mapSymbolBox[strId] = oBox;
        return;
    }
    if (strTag == "use")
    {
        std::string strHref = Attr(oNode, "xlink:href", Attr(oNode, "href"));
        const std::string strId = strHref.empty() ? std::string() : strHref.substr(1);
        const std::string strBitmap = Attr(oNode, "data-bitmap");
        if (bInLegend)
            oPicture.setLegendBitmaps.insert(strBitmap);
        else
        {
            oPicture.setDrawnBitmaps.insert(strBitmap);
            oPicture.mapDrawnIds[strId].insert(strBitmap);
            const Box oAround = oPicture.mapSymbolBox[strId];
            const double dX = Number(oNode, "x");
            const double dY = Number(oNode, "y");
            oPicture.vecSymbols.push_back(
                {dX + oAround.dLeft, dY + oAround.dTop, dX + oAround.dRight, dY + oAround.dBottom});
            if (bInItem)
            {
                oPicture.vecItemSymbols.push_back({strItem, {dX, dY}});
                oPicture.vecItemSymbolIds.push_back(strId);
            }
        }
        if (oPicture.mapSymbolBox.count(strId) == 0)
            oPicture.vecFaults.push_back("symbol " + strHref + " is not defined");
        else if (oPicture.mapSymbolOfBitmap[strBitmap] != strId)
            oPicture.vecFaults.push_back("bitmap " + strBitmap + " drawn as " + strHref);
    }
    if (strTag == "text")
    {
        GUI::SvgLabelPlacerC::PlaceS oPlace;
        oPlace.dX = Number(oNode, "x");
        oPlace.dY = Number(oNode, "y");
        const std::string strAnchor = Attr(oNode, "text-anchor", "start");
        oPlace.pszAnchor = strAnchor == "middle" ? "middle" : strAnchor == "end" ? "end" : "start";
        // A text of several lines writes each as a span of its own.
        std::string strText = oNode.get_value<std::string>();
        for (const auto& [strChild, oSpan] : oNode)
            if (strChild == "tspan")
                strText += (strText.empty() ? "" : "\n") + oSpan.get_value<std::string>();
        const Box oBox = GUI::SvgLabelPlacerC::TextBox(strText, Number(oNode, "font-size"), oPlace);
        oPicture.vecTexts.emplace_back(strText, oBox);
        if (strClass == "caption")
            oPicture.setCaptions.insert(strText);
        if (bInItem)
            oPicture.vecLabels.emplace_back(strText, oBox);
        if (bInItem && strClass == "label")
            oPicture.vecItemLabels.push_back({strItem, oBox});
    }
    if (strTag == "polyline" && bInItem)
    {
        oPicture.vecItemLines.push_back({strItem, Points(Attr(oNode, "points"))});
        oPicture.setLineColours.insert(LineKind(oNode));
    }
    if (strTag == "polygon" && bInItem && strClass != "arrow")
    {
        std::vector<std::pair<double, double>> vecOutline = Points(Attr(oNode, "points"));
        if (!vecOutline.empty())
            vecOutline.push_back(vecOutline.front());
        oPicture.vecItemOutlines.push_back({strItem, vecOutline});
    }
    if (bInLegend && strClass == "legend-line")
        oPicture.setLegendLineColours.insert(LineKind(oNode));
    if (bInItem && (strTag == "polyline" || (strTag == "polygon" && strClass != "arrow")))
        for (const auto& oVertex : Points(Attr(oNode, "points")))
            oPicture.vecVertices.push_back(oVertex);
    if (strTag == "g" && (strClass == "scalebar" || strClass == "north"))
        oPicture.vecFurniture.push_back({strClass == "north" ? "the north arrow" : "the scale bar", FurnitureBox(oNode)});
    if (strTag == "rect" && bInLegend && strClass.empty())
        oPicture.oLegend = {Number(oNode, "x"), Number(oNode, "y"), Number(oNode, "x") + Number(oNode, "width"),
                            Number(oNode, "y") + Number(oNode, "height")};
    if (bInItem && (strTag == "circle" || strTag == "rect" || strTag == "image"))
        oPicture.vecFaults.push_back("a point drawn without its symbol");
    for (const auto& oChild : oNode)
        if (oChild.first != "<xmlattr>")
            Walk(oChild.second, oChild.first, bInLegend, strItem, oPicture);
}

// What the picture draws where; its faults hold why it could not be read.
inline PictureS Read(const std::string& strSvg)
{
    PictureS oPicture;
    ptree oTree;
    try
    {
        std::istringstream in(strSvg);
        boost::property_tree::read_xml(in, oTree);
    }
    catch (const boost::property_tree::xml_parser_error& oError)
    {
        oPicture.vecFaults.push_back(std::string("not XML: ") + oError.what());
        return oPicture;
    }
    // A text without an svg element reads as a picture without a view box.
    const ptree oNoSvg;
    const ptree& oSvg = oTree.get_child("svg", oNoSvg);
    std::istringstream inView(Attr(oSvg, "viewBox"));
    inView.imbue(std::locale::classic());
    double dX0 = -1.0;
    double dY0 = -1.0;
    inView >> dX0 >> dY0 >> oPicture.dWidth >> oPicture.dHeight;
    if (dX0 != 0.0 || dY0 != 0.0 || !(oPicture.dWidth > 0.0) || !(oPicture.dHeight > 0.0))
    {
        oPicture.vecFaults.push_back("no view box");
        return oPicture;
    }
    // The definitions come first; what uses them after.
    for (const auto& oChild : oSvg)
        if (oChild.first == "defs")
            Walk(oChild.second, oChild.first, false, std::string(), oPicture);
    for (const auto& oChild : oSvg)
        if (oChild.first != "defs" && oChild.first != "<xmlattr>")
            Walk(oChild.second, oChild.first, false, std::string(), oPicture);
    return oPicture;
}

inline double Distance(const std::pair<double, double>& oA, double dX, double dY)
{
    return std::hypot(oA.first - dX, oA.second - dY);
}

// A name is read as that of the symbol nearest it: a point's name must stand nearer its point
// than any other point of its kind or named (one drawn a pixel or two away by another layer is
// the same point), a line's nearer its line than any other line or point. The name's symbol is
// the nearest of those its item drew.
inline void CheckNamesStandNearestTheirOwn(PictureS& oPicture)
{
    constexpr double SAME_POINT = 2.0;
    constexpr double ROUNDING = 1e-6;
    for (const auto& [strItem, oBox] : oPicture.vecItemLabels)
    {
        const double dX = 0.5 * (oBox.dLeft + oBox.dRight);
        const double dY = 0.5 * (oBox.dTop + oBox.dBottom);
        double dOwnLine = std::numeric_limits<double>::max();
        for (const auto& [strLine, vecLine] : oPicture.vecItemLines)
            if (strLine == strItem)
                dOwnLine = std::min(dOwnLine, GUI::DistanceToPolyline(vecLine, dX, dY));
        const bool bLine = dOwnLine < std::numeric_limits<double>::max();
        const std::pair<double, double>* poOwn = nullptr;
        std::string strOwnSymbol;
        for (size_t n = 0; n < oPicture.vecItemSymbols.size(); ++n)
        {
            const auto& [strSymbol, oAt] = oPicture.vecItemSymbols[n];
            if (strSymbol == strItem && (poOwn == nullptr || Distance(oAt, dX, dY) < Distance(*poOwn, dX, dY)))
            {
                poOwn = &oAt;
                strOwnSymbol = oPicture.vecItemSymbolIds[n];
            }
        }
        // An unnamed symbol of another kind is not read as the name's point; the name of an item
        // that draws a line too is the line's.
        auto IsReadAsNamed = [&](size_t nSymbol) {
            const std::string& strSymbol = oPicture.vecItemSymbols[nSymbol].first;
            return bLine || oPicture.vecItemSymbolIds[nSymbol] == strOwnSymbol ||
                   (std::any_of(oPicture.vecItemLabels.begin(), oPicture.vecItemLabels.end(),
                                [&](const auto& oLabel) { return oLabel.first == strSymbol; }) &&
                    std::none_of(oPicture.vecItemLines.begin(), oPicture.vecItemLines.end(),
                                 [&](const auto& oLine) { return oLine.first == strSymbol; }));
        };
        if (!bLine && poOwn == nullptr)
            continue;
        auto IsSamePoint = [&](const std::pair<double, double>& oAt) {
            return !bLine && std::max(std::fabs(std::round(oAt.first) - std::round(poOwn->first)),
                                      std::fabs(std::round(oAt.second) - std::round(poOwn->second))) <= SAME_POINT;
        };
        double dOwn = bLine ? dOwnLine : Distance(*poOwn, dX, dY);
        for (const auto& [strSymbol, oAt] : oPicture.vecItemSymbols)
            if (IsSamePoint(oAt))
                dOwn = std::min(dOwn, Distance(oAt, dX, dY));
        std::string strNearer;
        for (size_t n = 0; n < oPicture.vecItemSymbols.size(); ++n)
        {
            const auto& [strSymbol, oAt] = oPicture.vecItemSymbols[n];
            if (strSymbol != strItem && Distance(oAt, dX, dY) < dOwn - ROUNDING && !IsSamePoint(oAt) && IsReadAsNamed(n))
                strNearer = "the point of " + strSymbol;
        }
        for (const auto& [strLine, vecLine] : oPicture.vecItemLines)
            if (bLine && strLine != strItem && GUI::DistanceToPolyline(vecLine, dX, dY) < dOwn - ROUNDING)
                strNearer = "the line of " + strLine;
        if (!strNearer.empty())
            oPicture.vecFaults.push_back("the name of " + strItem + " at " + std::to_string(dX) + ", " +
                                         std::to_string(dY) + " stands nearer " + strNearer);
    }
}

// Whether a line or an area's outline runs through the box.
inline bool CrossesBox(const std::vector<std::pair<double, double>>& vecLine, const Box& oBox)
{
    for (size_t n = 1; n < vecLine.size(); ++n)
    {
        double dEnter = 0.0;
        double dLeave = 0.0;
        if (GUI::SvgLabelPlacerC::ClipPiece(vecLine[n - 1].first, vecLine[n - 1].second, vecLine[n].first, vecLine[n].second,
                                            oBox, dEnter, dLeave))
            return true;
    }
    return false;
}

// The legend, the scale bar and the north arrow cover no point, no name and no corner of a
// line or an area.
inline void CheckFurnitureCoversNothing(PictureS& oPicture)
{
    std::vector<std::pair<std::string, Box>> vecFurniture = oPicture.vecFurniture;
    if (oPicture.oLegend.dRight > oPicture.oLegend.dLeft)
        vecFurniture.push_back({"the legend", oPicture.oLegend});
    for (const auto& oFurniture : vecFurniture)
    {
        const std::string& strName = oFurniture.first;
        const Box& oBox = oFurniture.second;
        if (std::any_of(oPicture.vecSymbols.begin(), oPicture.vecSymbols.end(),
                        [&oBox](const Box& oSymbol) { return oSymbol.Overlaps(oBox); }))
            oPicture.vecFaults.push_back(strName + " covers a point");
        if (std::any_of(oPicture.vecItemLabels.begin(), oPicture.vecItemLabels.end(),
                        [&oBox](const auto& oLabel) { return oLabel.second.Overlaps(oBox); }))
            oPicture.vecFaults.push_back(strName + " covers a name");
        if (std::any_of(oPicture.vecVertices.begin(), oPicture.vecVertices.end(), [&oBox](const auto& oAt) {
                return oAt.first > oBox.dLeft && oAt.first < oBox.dRight && oAt.second > oBox.dTop && oAt.second < oBox.dBottom;
            }))
            oPicture.vecFaults.push_back(strName + " covers a corner of a line");
    }
}

// The legend, the scale bar and the north arrow stand off every line too: the furniture of a
// picture with room beside its work.
inline std::vector<std::string> CheckFurnitureOffTheLines(const std::string& strSvg)
{
    PictureS oPicture = Read(strSvg);
    if (!oPicture.vecFaults.empty())
        return oPicture.vecFaults;
    CheckFurnitureCoversNothing(oPicture);
    std::vector<std::pair<std::string, Box>> vecFurniture = oPicture.vecFurniture;
    if (oPicture.oLegend.dRight > oPicture.oLegend.dLeft)
        vecFurniture.push_back({"the legend", oPicture.oLegend});
    for (const auto& [strName, oBox] : vecFurniture)
        for (const auto* pvecLines : {&oPicture.vecItemLines, &oPicture.vecItemOutlines})
            for (const auto& [strItem, vecLine] : *pvecLines)
                if (CrossesBox(vecLine, oBox))
                    oPicture.vecFaults.push_back(strName + " stands on the line of " + strItem);
    return oPicture.vecFaults;
}

// What a map that keeps its work in view shows badly: a symbol cut by the frame, a name
// drawn across a line, a colour of line the legend does not explain.
inline std::vector<std::string> CheckWorkInView(const std::string& strSvg)
{
    PictureS oPicture = Read(strSvg);
    if (!oPicture.vecFaults.empty())
        return oPicture.vecFaults;
    const GUI::SvgLabelPlacerC oView(oPicture.dWidth, oPicture.dHeight);
    for (const Box& oSymbol : oPicture.vecSymbols)
        if (!oView.IsInside(oSymbol))
            oPicture.vecFaults.push_back("a symbol at " + std::to_string(0.5 * (oSymbol.dLeft + oSymbol.dRight)) + ", " +
                                         std::to_string(0.5 * (oSymbol.dTop + oSymbol.dBottom)) + " is cut by the frame");
    for (const auto& [strItem, oLabel] : oPicture.vecItemLabels)
        for (const auto& [strLine, vecLine] : oPicture.vecItemLines)
            for (size_t n = 1; n < vecLine.size(); ++n)
            {
                double dEnter = 0.0;
                double dLeave = 0.0;
                if (GUI::SvgLabelPlacerC::ClipPiece(vecLine[n - 1].first, vecLine[n - 1].second, vecLine[n].first,
                                                    vecLine[n].second, oLabel, dEnter, dLeave))
                {
                    oPicture.vecFaults.push_back("the name of " + strItem + " stands over the line of " + strLine);
                    n = vecLine.size();
                }
            }
    for (const std::string& strColour : oPicture.setLineColours)
        if (oPicture.setLegendLineColours.count(strColour) == 0)
            oPicture.vecFaults.push_back("lines of " + strColour + " without their legend");
    return oPicture.vecFaults;
}

// The faults of the picture; none for a readable one.
inline std::vector<std::string> Check(const std::string& strSvg)
{
    PictureS oPicture = Read(strSvg);
    if (!oPicture.vecFaults.empty())
        return oPicture.vecFaults;
    CheckNamesStandNearestTheirOwn(oPicture);
    CheckFurnitureCoversNothing(oPicture);
    for (const auto& [strId, setBitmaps] : oPicture.mapDrawnIds)
        if (setBitmaps.size() > 1)
            oPicture.vecFaults.push_back("symbol " + strId + " stands for several bitmaps");
    if (oPicture.setDrawnBitmaps != oPicture.setLegendBitmaps)
        oPicture.vecFaults.push_back("the legend does not list the kinds drawn");
    const GUI::SvgLabelPlacerC oView(oPicture.dWidth, oPicture.dHeight);
    for (const auto& [strText, oBox] : oPicture.vecTexts)
        if (!oView.IsInside(oBox))
            oPicture.vecFaults.push_back("text \"" + strText + "\" outside the view box");
    for (size_t i = 0; i < oPicture.vecLabels.size(); ++i)
    {
        for (size_t j = i + 1; j < oPicture.vecLabels.size(); ++j)
            if (oPicture.vecLabels[i].second.Overlaps(oPicture.vecLabels[j].second))
                oPicture.vecFaults.push_back("labels \"" + oPicture.vecLabels[i].first + "\" and \"" +
                                             oPicture.vecLabels[j].first + "\" overlap");
        for (const Box& oSymbol : oPicture.vecSymbols)
            if (oPicture.vecLabels[i].second.Overlaps(oSymbol))
                oPicture.vecFaults.push_back("label \"" + oPicture.vecLabels[i].first + "\" covers a symbol");
    }
    if (oPicture.setClasses.count("ring") == 0 && oPicture.setClasses.count("scalebar") == 0)
        oPicture.vecFaults.push_back("no scale bar");
    const bool bNorth = oPicture.setClasses.count("north") != 0;
    const bool bAxes = oPicture.setClasses.count("axes") != 0;
    if (oPicture.setCaptions.count("onto the plane") != 0)
    {
        if (bNorth || bAxes)
            oPicture.vecFaults.push_back("a view onto a plane has neither a north arrow nor axes");
    }
    else if (oPicture.setClasses.count("ring") == 0 && bNorth == bAxes)
        oPicture.vecFaults.push_back("a plan has a north arrow, a plot its axes");
    return oPicture.vecFaults;
}
} // namespace SvgCheck
