#include "GUI/MapSvgWriterC.h"

#include "GUI/DistanceUnit.h"
#include "GUI/MapSymbols.h"
#include "GUI/SvgLabelPlacerC.h"
#include "GUI/SvgText.h"
#include "SvgPictureCheck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace
{
using GUI::MapPrimitiveS;

MapPrimitiveS Point(double dX, double dY, unsigned int unBitmap, const std::string& strLabel = "", long lTag = 0)
{
    MapPrimitiveS oDrawn;
    oDrawn.eKind = MapPrimitiveS::PK_Point;
    oDrawn.lLayerId = 3;
    oDrawn.lTag = lTag;
    oDrawn.vecCoords = {{dX, dY}};
    oDrawn.unBitmap = unBitmap;
    oDrawn.strLabel = strLabel;
    return oDrawn;
}

MapPrimitiveS Line(double dY, bool bSelected, const std::string& strLabel, long lTag)
{
    MapPrimitiveS oDrawn;
    oDrawn.eKind = MapPrimitiveS::PK_Curve;
    oDrawn.lLayerId = 2;
    oDrawn.lTag = lTag;
    oDrawn.vecCoords = {{-100.0, dY}, {100.0, dY}};
    oDrawn.ulColour = GUI::BLUE;
    oDrawn.strLabel = strLabel;
    oDrawn.bSelected = bSelected;
    return oDrawn;
}

std::string Write(const std::vector<MapPrimitiveS>& vecDrawn, bool bPlot = false)
{
    GUI::MapSvgWriterC oWriter(320.0, 240.0, GUI::MapExtentC(-40.0, -30.0, 40.0, 30.0), false, bPlot);
    oWriter.SetLayerKinds([](long lId) { return std::string(lId == 2 ? "lines" : "graphics"); });
    return oWriter.Write(vecDrawn);
}

size_t Count(const std::string& strText, const std::string& strPart)
{
    size_t nCount = 0;
    for (size_t n = strText.find(strPart); n != std::string::npos; n = strText.find(strPart, n + 1))
        ++nCount;
    return nCount;
}

// Each bitmap drawn has its own symbol, defined once and named in the legend; a bitmap
// the picture does not know still gets one of its own.
TEST(MapSvgWriterTest, EachBitmapIsASymbolOfItsOwnInTheLegend)
{
    const std::vector<MapPrimitiveS> vecDrawn = {
        Point(-20.0, 0.0, GUI::MB_Prism),        Point(-10.0, 0.0, GUI::MB_DesignPeg),
        Point(0.0, 0.0, GUI::MB_SectionNode),    Point(5.0, 0.0, GUI::MB_SectionNode),
        Point(10.0, 0.0, GUI::MB_SelectedNode),  Point(15.0, 0.0, GUI::MB_Marker),
        Point(20.0, 0.0, GUI::MB_JobPoint),      Point(25.0, 0.0, 999),
        Point(25.0, 80.0, GUI::MB_Antenna), // outside the window: neither drawn nor listed
    };
    const std::string strSvg = Write(vecDrawn);
    EXPECT_EQ(SvgCheck::Check(strSvg), std::vector<std::string>()) << strSvg;
    struct KindS
    {
        const char* pszId;
        const char* pszName;
        size_t nDrawn;
    };
    for (const KindS& oKind : {KindS{"sym-prism", "prism", 1}, KindS{"sym-peg", "point to stake", 1},
                               KindS{"sym-node", "section node", 2}, KindS{"sym-node-selected", "selected node", 1},
                               KindS{"sym-marker", "marker", 1}, KindS{"sym-point", "job point", 1},
                               KindS{"sym-bitmap-999", "symbol 999", 1}})
    {
        SCOPED_TRACE(oKind.pszId);
        EXPECT_EQ(Count(strSvg, std::string("id=\"") + oKind.pszId + "\""), 1u);
        // Each drawn once more in the legend.
        EXPECT_EQ(Count(strSvg, std::string("href=\"#") + oKind.pszId + "\""), oKind.nDrawn + 1);
        EXPECT_NE(strSvg.find(std::string(">") + oKind.pszName + "</text>"), std::string::npos);
    }
    EXPECT_EQ(strSvg.find("sym-antenna"), std::string::npos);
}

// A map that means by a bitmap something else than its symbol's name (a gauge device's rail
// head drawn grey) names it so in the legend; the other symbols keep their names, and the
// legend is as wide as its longest name.
TEST(MapSvgWriterTest, TheLegendNamesABitmapAsTheMapMeansIt)
{
    GUI::MapSvgWriterC oWriter(320.0, 240.0, GUI::MapExtentC(-40.0, -30.0, 40.0, 30.0), false, false);
    oWriter.SetLegendNames({{GUI::MB_MeasuredRailHead, "rail head measured by the gauge device"}});
    const std::string strSvg =
        oWriter.Write({Point(-10.0, 0.0, GUI::MB_MeasuredRailHead), Point(10.0, 0.0, GUI::MB_DesignPeg)});
    EXPECT_EQ(SvgCheck::Check(strSvg), std::vector<std::string>()) << strSvg;
    EXPECT_NE(strSvg.find(">rail head measured by the gauge device</text>"), std::string::npos) << strSvg;
    EXPECT_EQ(strSvg.find("point measured before"), std::string::npos) << strSvg;
    EXPECT_NE(strSvg.find(">point to stake</text>"), std::string::npos) << strSvg;
    const std::regex oBox("<g class=\"legend\"><rect x=\"[0-9.]+\" y=\"[0-9.]+\" width=\"([0-9.]+)\"");
    std::smatch oMatch;
    ASSERT_TRUE(std::regex_search(strSvg, oMatch, oBox)) << strSvg;
    const double dNameWidth =
        GUI::SvgLabelPlacerC::TextBox("rail head measured by the gauge device", 8.0, {}).dRight;
    EXPECT_GT(std::stod(oMatch[1]), dNameWidth);
}

// A name with a line break is written as its lines, one under the other.
TEST(MapSvgWriterTest, ANameWithALineBreakIsWrittenAsItsLines)
{
    const std::string strSvg = Write({Point(0.0, 0.0, GUI::MB_SectionNode, "1000.000 m\n2000.000 m")});
    EXPECT_EQ(SvgCheck::Check(strSvg), std::vector<std::string>()) << strSvg;
    const std::regex oLines("<text class=\"label\" x=\"([0-9.]+)\"[^>]*><tspan x=\"([0-9.]+)\">1000.000 m</tspan>"
                            "<tspan x=\"([0-9.]+)\" dy=\"([0-9.]+)\">2000.000 m</tspan></text>");
    std::smatch oMatch;
    ASSERT_TRUE(std::regex_search(strSvg, oMatch, oLines)) << strSvg;
    EXPECT_EQ(oMatch[1], oMatch[2]);
    EXPECT_EQ(oMatch[1], oMatch[3]) << "both lines start where the name does";
    EXPECT_GT(std::stod(oMatch[4]), 0.0);
}

// A point drawn without a bitmap (an axis's end carrying its name) is only its name: no
// symbol, no legend row; a drilling pattern's hole has a symbol of its own.
TEST(MapSvgWriterTest, APointWithoutABitmapIsOnlyItsName)
{
    const std::vector<MapPrimitiveS> vecDrawn = {Point(20.0, 0.0, GUI::MB_None, "Offset CL", 0),
                                                 Point(-10.0, 5.0, GUI::MB_DrillHole, "H01", 7)};
    const std::string strSvg = Write(vecDrawn, true);
    EXPECT_EQ(SvgCheck::Check(strSvg), std::vector<std::string>()) << strSvg;
    EXPECT_NE(strSvg.find(">Offset CL</text>"), std::string::npos);
    EXPECT_EQ(strSvg.find("data-bitmap=\"65535\""), std::string::npos) << strSvg;
    EXPECT_EQ(Count(strSvg, "href=\"#sym-hole\""), 2u) << "the hole and its legend row";
    EXPECT_NE(strSvg.find(">drill hole</text>"), std::string::npos);
}

// Names crowded round one place give way: no two overlap and none covers a symbol; a point
// alone keeps its name.
TEST(MapSvgWriterTest, CrowdedNamesGiveWayAndNoneCoversAnother)
{
    std::vector<MapPrimitiveS> vecDrawn;
    for (int n = 0; n < 30; ++n)
        vecDrawn.push_back(Point(0.3 * (n % 6), 0.3 * (n / 6), GUI::MB_JobPoint, "P" + std::to_string(n), n));
    vecDrawn.push_back(Point(25.0, -20.0, GUI::MB_JobPoint, "ALONE", 99));
    vecDrawn.push_back(Line(-10.0, false, "KERB", 100));
    const std::string strSvg = Write(vecDrawn);
    EXPECT_EQ(SvgCheck::Check(strSvg), std::vector<std::string>()) << strSvg;
    const size_t nNames = Count(strSvg, "class=\"label\"");
    EXPECT_GE(nNames, 4u) << "the four places round the cluster's edge";
    EXPECT_LT(nNames, 30u) << "not every crowded name finds a place";
    EXPECT_NE(strSvg.find(">ALONE</text>"), std::string::npos);
    EXPECT_NE(strSvg.find(">KERB</text>"), std::string::npos) << "a line is named where its layer shows names";
}

// A point drawn by several layers at one place is named once, and so is a point stored a
// pixel beside the job point it was staked to; its neighbour keeps its name beside it.
TEST(MapSvgWriterTest, APointDrawnByThreeLayersIsNamedOnce)
{
    const std::vector<MapPrimitiveS> vecDrawn = {
        Point(10.0, 10.0, GUI::MB_JobPoint, "SPIRE", 1), Point(10.0, 10.0, GUI::MB_MeasuredPoint, "SPIRE", 2),
        Point(10.0, 10.0, GUI::MB_MeasuredPoint, "SPIRE", 3), Point(-20.0, 5.0, GUI::MB_JobPoint, "SPIRE", 4),
        Point(20.0, -10.0, GUI::MB_StakedPoint, "MAST", 5), Point(20.14, -10.14, GUI::MB_MeasuredPoint, "MAST", 6),
    };
    const std::string strSvg = Write(vecDrawn);
    EXPECT_EQ(SvgCheck::Check(strSvg), std::vector<std::string>()) << strSvg;
    EXPECT_EQ(Count(strSvg, ">SPIRE</text>"), 2u) << "once at each of the two places";
    EXPECT_EQ(Count(strSvg, ">MAST</text>"), 1u) << strSvg;
}

// An arrow that ends at a point leaves the point's name readable: the name goes round the
// symbol where the head is not, whichever way the arrow comes in.
TEST(MapSvgWriterTest, ThePointAnArrowEndsAtKeepsItsNameClearOfTheHead)
{
    const std::pair<double, double> aFrom[] = {{30.0, 20.0}, {-30.0, 20.0}, {30.0, -20.0}, {-30.0, -20.0}};
    for (const auto& oFrom : aFrom)
    {
        SCOPED_TRACE(std::to_string(oFrom.first) + " " + std::to_string(oFrom.second));
        MapPrimitiveS oArrow = Line(0.0, false, "", 1);
        oArrow.vecCoords = {oFrom, {0.0, 0.0}};
        oArrow.bArrow = true;
        const std::string strSvg = Write({oArrow, Point(0.0, 0.0, GUI::MB_ComputedPoint, "3", 2)});
        EXPECT_EQ(SvgCheck::Check(strSvg), std::vector<std::string>()) << strSvg;
        std::smatch oHead;
        std::smatch oName;
        ASSERT_TRUE(std::regex_search(strSvg, oHead, std::regex("class=\"arrow\" points=\"([-0-9.e]+),([-0-9.e]+) "
                                                                 "([-0-9.e]+),([-0-9.e]+) ([-0-9.e]+),([-0-9.e]+)\"")));
        ASSERT_TRUE(std::regex_search(strSvg, oName, std::regex("x=\"([-0-9.e]+)\" y=\"([-0-9.e]+)\" font-size=\"9\"( text-anchor=\"end\")?>3</text>")))
            << strSvg;
        const double aX[] = {std::stod(oHead[1]), std::stod(oHead[3]), std::stod(oHead[5])};
        const double aY[] = {std::stod(oHead[2]), std::stod(oHead[4]), std::stod(oHead[6])};
        const SvgCheck::Box oHeadBox{*std::min_element(aX, aX + 3), *std::min_element(aY, aY + 3),
                                     *std::max_element(aX, aX + 3), *std::max_element(aY, aY + 3)};
        const SvgCheck::Box oNameBox = GUI::SvgLabelPlacerC::TextBox(
            "3", 9.0, {std::stod(oName[1]), std::stod(oName[2]), oName[3].matched ? "end" : "start"});
        EXPECT_FALSE(oHeadBox.Overlaps(oNameBox)) << strSvg;
    }
}

// A selected line is red on a wide light halo drawn beneath every line, so that a neighbour
// a pixel away stays visible in its own colour.
TEST(MapSvgWriterTest, ASelectedLineIsRedOverAHaloBeneathItsNeighbours)
{
    const std::string strSvg = Write({Line(0.0, false, "", 1), Line(0.25, true, "", 2), Line(0.5, false, "", 3)});
    const size_t nHalo = strSvg.find("<polyline class=\"halo\"");
    ASSERT_NE(nHalo, std::string::npos);
    EXPECT_EQ(Count(strSvg, "class=\"halo\""), 1u);
    for (long lTag : {1, 2, 3})
        EXPECT_LT(nHalo, strSvg.find("data-tag=\"" + std::to_string(lTag) + "\"")) << lTag;
    EXPECT_NE(strSvg.find("class=\"lines selected\" data-layer=\"2\" data-tag=\"2\"><polyline points=\"-240,119 560,119\" "
                          "fill=\"none\" stroke=\"#ff0000\" stroke-width=\"2\""),
              std::string::npos)
        << strSvg;
    EXPECT_EQ(Count(strSvg, "stroke=\"#0000ff\" stroke-width=\"1\""), 2u);
}

// Lines a few pixels apart, as a road's edges beside its centreline: each name stands nearer
// its own line than any other, so that none reads as its neighbour's.
TEST(MapSvgWriterTest, ANameStandsNearerItsOwnLineThanAnyOther)
{
    std::vector<MapPrimitiveS> vecDrawn;
    const double aEast[] = {-1.75, 0.0, 1.75};
    const char* aNames[] = {"EL01", "MC10", "ER01"};
    for (long n = 0; n < 3; ++n)
    {
        MapPrimitiveS oLine = Line(0.0, n != 1, aNames[n], n + 1);
        oLine.vecCoords = {{aEast[n], -28.0}, {aEast[n], 28.0}};
        vecDrawn.push_back(oLine);
    }
    const std::string strSvg = Write(vecDrawn);
    const std::regex oLabel("data-tag=\"(\\d)\"><text class=\"label\" x=\"([-0-9.]+)\" y=\"[-0-9.]+\" font-size=\"9\""
                            "(?: text-anchor=\"(\\w+)\")?>(\\w+)<");
    size_t nNamed = 0;
    for (auto it = std::sregex_iterator(strSvg.begin(), strSvg.end(), oLabel); it != std::sregex_iterator(); ++it, ++nNamed)
    {
        const size_t nOwn = static_cast<size_t>(std::stoi((*it)[1].str()) - 1);
        const std::string strAnchor = (*it)[3].matched ? (*it)[3].str() : "start";
        const GUI::SvgLabelPlacerC::BoxS oBox =
            GUI::SvgLabelPlacerC::TextBox((*it)[4].str(), 9.0, {std::stod((*it)[2].str()), 0.0, strAnchor.c_str()});
        const double dMiddle = 0.5 * (oBox.dLeft + oBox.dRight);
        for (size_t n = 0; n < 3; ++n)
            EXPECT_LE(std::fabs(dMiddle - (160.0 + 4.0 * aEast[nOwn])), std::fabs(dMiddle - (160.0 + 4.0 * aEast[n])))
                << (*it)[4].str() << " beside " << aNames[n];
    }
    EXPECT_EQ(nNamed, 3u) << strSvg;
}

// A point's name stands nearer its point than any other point, a line's nearer its line than
// any other line or point, or is left out: in a pattern of holes closer than their names are
// long, a name beside its hole would end at the next; a line's name under a point would be
// read as the point's.
TEST(MapSvgWriterTest, ANameStandsNearerItsOwnSymbolThanAnyOtherOrIsLeftOut)
{
    std::vector<MapPrimitiveS> vecDrawn;
    for (long n = 0; n < 24; ++n)
        vecDrawn.push_back(Point(-30.0 + 4.0 * static_cast<double>(n % 6), 20.0 - 5.0 * static_cast<double>(n / 6),
                                 GUI::MB_JobPoint, "H" + std::to_string(10 + n), n));
    for (long n = 0; n < 3; ++n)
        vecDrawn.push_back(Point(5.0 + 6.0 * static_cast<double>(n), -10.0, GUI::MB_JobPoint, std::to_string(20 + n), 30 + n));
    for (long n = 0; n < 2; ++n)
    {
        MapPrimitiveS oLine = Line(0.0, false, std::to_string(5 + n), 40 + n);
        oLine.vecCoords = {{5.0 + 6.0 * static_cast<double>(n), -10.0}, {11.0 + 6.0 * static_cast<double>(n), -10.0}};
        vecDrawn.push_back(oLine);
    }
    const std::string strSvg = Write(vecDrawn);
    EXPECT_EQ(SvgCheck::Check(strSvg), std::vector<std::string>()) << strSvg;
    EXPECT_GE(Count(strSvg, ">H"), 12u) << "the holes named above or below where their sides are taken";
    EXPECT_NE(strSvg.find(">20</text>"), std::string::npos);
}

// Three points at one place, a line just above them: two names take the places below, where
// the third would stand between them, a pixel from each, and read on as one name with them;
// it stands farther off, clear of the line, and each keeps a blank's width from the
// others.
TEST(MapSvgWriterTest, NamesOfPointsAtOnePlaceKeepABlanksWidthApart)
{
    std::vector<MapPrimitiveS> vecDrawn = {Point(10.0, -10.0, GUI::MB_JobPoint, "RL4", 1),
                                           Point(10.0, -10.0, GUI::MB_MeasuredPoint, "41", 2),
                                           Point(10.0, -10.0, GUI::MB_StakedPoint, "31", 3), Line(-7.5, false, "", 4)};
    const std::string strSvg = Write(vecDrawn);
    EXPECT_EQ(SvgCheck::Check(strSvg), std::vector<std::string>()) << strSvg;
    const std::regex oLabel("<text class=\"label\" x=\"([-0-9.]+)\" y=\"([-0-9.]+)\" font-size=\"9\""
                            "(?: text-anchor=\"(\\w+)\")?>(\\w+)<");
    std::vector<GUI::SvgLabelPlacerC::BoxS> vecNames;
    for (auto it = std::sregex_iterator(strSvg.begin(), strSvg.end(), oLabel); it != std::sregex_iterator(); ++it)
    {
        const std::string strAnchor = (*it)[3].matched ? (*it)[3].str() : "start";
        vecNames.push_back(GUI::SvgLabelPlacerC::TextBox(
            (*it)[4].str(), 9.0, {std::stod((*it)[1].str()), std::stod((*it)[2].str()), strAnchor.c_str()}));
    }
    ASSERT_EQ(vecNames.size(), 3u) << "no name is dropped\n" << strSvg;
    const double dBlank = GUI::SvgLabelPlacerC::NAME_SPACING * 9.0;
    for (size_t n = 0; n < vecNames.size(); ++n)
        for (size_t nOther = n + 1; nOther < vecNames.size(); ++nOther)
        {
            GUI::SvgLabelPlacerC::BoxS oWider = vecNames[n];
            oWider.dLeft -= dBlank;
            oWider.dRight += dBlank;
            EXPECT_FALSE(oWider.Overlaps(vecNames[nOther])) << n << " and " << nOther << "\n" << strSvg;
        }
}

// Points of two lines' names flanked by unnamed symbols of another kind a few pixels off (an
// alignment's PIs between their element ends): each is named once every other name stands, nearer
// it than any other point of its kind or named; the line's name keeps its place.
TEST(MapSvgWriterTest, ANameWithoutRoomBesideItsOwnSymbolStandsNearerItThanAnyOfItsKind)
{
    std::vector<MapPrimitiveS> vecDrawn{Line(0.0, false, "Plan1", 1)};
    for (long n = 0; n < 3; ++n)
    {
        const double dX = -20.0 + 20.0 * static_cast<double>(n);
        for (const double dEnd : {-2.5, 2.5})
            for (const double dSide : {-2.5, 2.5})
                vecDrawn.push_back(Point(dX + dEnd, dSide, GUI::MB_ElementEnd));
        vecDrawn.push_back(Point(dX, 0.0, GUI::MB_Marker, "E 10" + std::to_string(n) + ".000 m\nN 200.000 m", 10 + n));
    }
    std::vector<MapPrimitiveS> vecWithoutNames = vecDrawn;
    for (MapPrimitiveS& oDrawn : vecWithoutNames)
        if (oDrawn.eKind == MapPrimitiveS::PK_Point)
            oDrawn.strLabel.clear();
    const std::string strSvg = Write(vecDrawn);
    EXPECT_EQ(SvgCheck::Check(strSvg), std::vector<std::string>()) << strSvg;
    EXPECT_EQ(3u, Count(strSvg, ">E 10")) << strSvg;
    const std::string strLine = ">Plan1</text>";
    ASSERT_NE(std::string::npos, strSvg.find(strLine));
    const std::string strAlone = Write(vecWithoutNames);
    const auto LineName = [&](const std::string& strPicture) {
        const size_t nEnd = strPicture.find(strLine);
        return strPicture.substr(strPicture.rfind("<text", nEnd), nEnd - strPicture.rfind("<text", nEnd));
    };
    EXPECT_EQ(LineName(strAlone), LineName(strSvg)) << "the line's name where it stands without the points' names";
}

// An alignment from the bottom left corner to the top right, its PIs named with their
// coordinates at both ends, an unnamed element end a few pixels from the end PI, the start
// under the station and a job point named "1", the next job point a little up the line: each PI's name
// beside its own PI, inside the frame and off the line, the job point's short name giving way
// to the longer one it shares its place with.
TEST(MapSvgWriterTest, NamesOfPointsAtTheFrameSlideInsideAndAShortNameGivesWayAtItsPlace)
{
    const std::string strStart = "E 1000.000 m\nN 2000.000 m";
    const std::string strEnd = "E 1438.631 m\nN 2330.809 m";
    MapPrimitiveS oLine = Line(0.0, false, "", 1);
    oLine.vecCoords = {{-33.0, -25.0}, {-10.0, -2.0}, {10.0, 2.0}, {36.0, 27.0}};
    const std::vector<MapPrimitiveS> vecDrawn = {oLine,
                                                 Point(-33.0, -25.0, GUI::MB_Station),
                                                 Point(-33.0, -25.0, GUI::MB_JobPoint, "1", 20),
                                                 Point(-22.0, -14.0, GUI::MB_JobPoint, "2", 21),
                                                 Point(32.0, 23.15, GUI::MB_ElementEnd),
                                                 Point(-33.0, -25.0, GUI::MB_IntersectionPoint, strStart, 10),
                                                 Point(36.0, 27.0, GUI::MB_IntersectionPoint, strEnd, 11)};
    const std::string strSvg = Write(vecDrawn);
    EXPECT_EQ(SvgCheck::Check(strSvg), std::vector<std::string>()) << strSvg;
    const SvgCheck::PictureS oRead = SvgCheck::Read(strSvg);
    ASSERT_EQ(1U, oRead.vecItemLines.size());
    for (const std::string& strName : {strStart, strEnd, std::string("1"), std::string("2")})
    {
        SCOPED_TRACE(strName);
        std::vector<SvgCheck::Box> vecBoxes;
        for (const auto& [strText, oBox] : oRead.vecLabels)
            if (strText == strName)
                vecBoxes.push_back(oBox);
        ASSERT_EQ(1U, vecBoxes.size()) << strSvg;
        EXPECT_FALSE(SvgCheck::CrossesBox(oRead.vecItemLines.front().second, vecBoxes.front())) << strSvg;
    }
    // Two names a hair apart read as one.
    for (size_t i = 0; i < oRead.vecLabels.size(); ++i)
        for (size_t j = i + 1; j < oRead.vecLabels.size(); ++j)
        {
            const SvgCheck::Box& oOne = oRead.vecLabels[i].second;
            EXPECT_FALSE(SvgCheck::Box({oOne.dLeft - 2.0, oOne.dTop - 2.0, oOne.dRight + 2.0, oOne.dBottom + 2.0})
                             .Overlaps(oRead.vecLabels[j].second))
                << oRead.vecLabels[i].first << " beside " << oRead.vecLabels[j].first;
        }
}

// The legend, the scale bar and the north arrow cover no point, no name and no corner of a
// line: where the points and lines reach every corner and side of the view, the legend goes
// inside them (a tunnel's section keeps it inside the lining), and where they fill the view
// the picture is drawn smaller to leave room.
TEST(MapSvgWriterTest, TheLegendAndTheScaleBarCoverNoPointNameOrCorner)
{
    for (const bool bFilled : {false, true})
        for (const bool bPlot : {false, true})
        {
            SCOPED_TRACE(std::string(bPlot ? "section" : "plan") + (bFilled ? ", filled" : ""));
            std::vector<MapPrimitiveS> vecDrawn;
            MapPrimitiveS oBoundary = Line(0.0, false, "", 100);
            oBoundary.vecCoords = {{-38.0, -28.0}, {-38.0, 28.0}, {38.0, 28.0}, {38.0, -28.0}};
            vecDrawn.push_back(oBoundary);
            long lTag = 1;
            for (double dX = -38.0; dX <= 38.0; dX += bFilled ? 6.0 : 7.6)
                for (double dY = -28.0; dY <= 28.0; dY += bFilled ? 7.0 : 56.0)
                    if (!bPlot)
                        vecDrawn.push_back(Point(dX, dY, GUI::MB_JobPoint, std::to_string(lTag), lTag)), ++lTag;
            for (double dY = -28.0; !bFilled && !bPlot && dY <= 28.0; dY += 7.0)
                for (const double dX : {-38.0, 38.0})
                    vecDrawn.push_back(Point(dX, dY, GUI::MB_JobPoint, "", lTag)), ++lTag;
            vecDrawn.push_back(Point(30.0, -20.0, GUI::MB_Prism, "", 200));
            const std::string strSvg = Write(vecDrawn, bPlot);
            EXPECT_EQ(SvgCheck::Check(strSvg), std::vector<std::string>()) << strSvg;
        }
}

// The legend explains the kinds of line and area a map gives it after its symbols, each
// drawn as the map draws it: a selected one as the selection; a kind the picture does not
// draw is left out.
TEST(MapSvgWriterTest, TheLegendShowsTheKindsOfLineDrawnAfterTheSymbols)
{
    GUI::MapSvgWriterC oWriter(320.0, 240.0, GUI::MapExtentC(-40.0, -30.0, 40.0, 30.0), false, false);
    oWriter.SetLegendLines({{"Centreline", GUI::BLUE, 0x0783ffffUL, 2, false, false},
                            {"Imported", GUI::BLACK, GUI::SOLID_PATTERN, 1, true, false},
                            {"Left out", GUI::GREEN, GUI::SOLID_PATTERN, 1, false, false},
                            {"cut 12.500 m\u00b3", GUI::RED, GUI::SOLID_PATTERN, 0, false, true}});
    MapPrimitiveS oCentreline = Line(5.0, false, "", 1);
    oCentreline.ulPattern = 0x0783ffffUL;
    MapPrimitiveS oCut = Line(-5.0, false, "", 3);
    oCut.eKind = MapPrimitiveS::PK_Area;
    oCut.vecCoords = {{-5.0, -5.0}, {5.0, -5.0}, {0.0, -10.0}};
    oCut.ulColour = GUI::RED;
    const std::string strSvg =
        oWriter.Write({Point(0.0, 0.0, GUI::MB_JobPoint), oCentreline, Line(10.0, true, "", 2), oCut, Line(15.0, false, "", 4)});
    const size_t nLegend = strSvg.find("<g class=\"legend\">");
    ASSERT_NE(nLegend, std::string::npos) << strSvg;
    const std::string strLegend = strSvg.substr(nLegend, strSvg.find("</g>", nLegend) - nLegend);
    EXPECT_EQ(Count(strLegend, "<use "), 1u);
    EXPECT_EQ(Count(strLegend, "class=\"legend-line\""), 2u);
    // The sample, shorter than the pattern, draws it halved, so that the dot shows beside the dash.
    EXPECT_NE(strLegend.find("stroke=\"#0000ff\" stroke-width=\"2\" stroke-dasharray=\"9 2.5 2 2.5\"/><text class=\"legend-text\""),
              std::string::npos)
        << strLegend;
    EXPECT_NE(strLegend.find("stroke=\"#ff0000\" stroke-width=\"2\"/>"), std::string::npos) << strLegend;
    EXPECT_TRUE(std::regex_search(strLegend, std::regex("<rect class=\"legend-area\" x=\"[0-9.]+\" y=\"[0-9.]+\" width=\"12\" "
                                                        "height=\"8\" fill=\"#bd0000\" fill-opacity=\"0.2\"")))
        << strLegend;
    EXPECT_EQ(strLegend.find("Left out"), std::string::npos) << "no green line is drawn";
    EXPECT_LT(strLegend.find("<use "), strLegend.find(">Centreline<"));
    EXPECT_LT(strLegend.find(">Centreline<"), strLegend.find(">Imported<"));
    EXPECT_LT(strLegend.find(">Imported<"), strLegend.find(">cut 12.500 m\u00b3<"));
}

// What the picture does not show is not in its legend: a zone drawn beyond the view is not
// named, while a line crossing the view with both ends outside it is, and so is a zone the
// whole view lies inside.
TEST(MapSvgWriterTest, TheLegendNamesNoLineOrAreaOutOfView)
{
    struct CaseS
    {
        const char* pszName;
        std::vector<std::pair<double, double>> vecCoords;
        bool bArea;
        bool bNamed;
    };
    const CaseS aCASES[] = {
        {"a zone beyond the view", {{100.0, 100.0}, {200.0, 100.0}, {150.0, 200.0}}, true, false},
        {"a line beyond the view", {{-300.0, 50.0}, {300.0, 50.0}}, false, false},
        {"a line across the view", {{-300.0, -200.0}, {300.0, 200.0}}, false, true},
        {"a zone round the whole view", {{-1000.0, -1000.0}, {1000.0, -1000.0}, {0.0, 1000.0}}, true, true},
        {"a zone partly in view", {{30.0, 20.0}, {200.0, 20.0}, {200.0, 200.0}}, true, true},
    };
    for (const CaseS& oCase : aCASES)
    {
        SCOPED_TRACE(oCase.pszName);
        GUI::MapSvgWriterC oWriter(320.0, 240.0, GUI::MapExtentC(-40.0, -30.0, 40.0, 30.0), false, false);
        oWriter.SetLegendLines({{"exclusion zone", GUI::GREEN, GUI::SOLID_PATTERN, 3, false, oCase.bArea}});
        MapPrimitiveS oZone = Line(0.0, false, "", 1);
        oZone.eKind = oCase.bArea ? MapPrimitiveS::PK_Area : MapPrimitiveS::PK_Curve;
        oZone.vecCoords = oCase.vecCoords;
        oZone.ulColour = GUI::GREEN;
        const std::string strSvg = oWriter.Write({Point(0.0, 0.0, GUI::MB_JobPoint), oZone});
        EXPECT_EQ(oCase.bNamed, strSvg.find(">exclusion zone<") != std::string::npos) << strSvg;
    }
}

// A zone drawn over by the outline of the zone the surveyor stands in shows only as that:
// the legend names the one seen, not the one under it.
TEST(MapSvgWriterTest, TheLegendNamesNoLineDrawnOverByAnother)
{
    GUI::MapSvgWriterC oWriter(320.0, 240.0, GUI::MapExtentC(-40.0, -30.0, 40.0, 30.0), false, false);
    oWriter.SetLegendLines({{"exclusion zone", GUI::LIGHTGREEN, GUI::SOLID_PATTERN, 3, false, false},
                            {"zone the antenna is in", GUI::LIGHTRED, GUI::SOLID_PATTERN, 4, false, false}});
    MapPrimitiveS oZone = Line(0.0, false, "", 1);
    oZone.vecCoords = {{-10.0, -10.0}, {10.0, -10.0}, {0.0, 10.0}, {-10.0, -10.0}};
    oZone.ulColour = GUI::LIGHTGREEN;
    oZone.unWidth = 3;
    MapPrimitiveS oInside = oZone;
    oInside.ulColour = GUI::LIGHTRED;
    oInside.unWidth = 4;
    const std::string strSvg = oWriter.Write({Point(0.0, 0.0, GUI::MB_JobPoint), oZone, oInside});
    EXPECT_NE(std::string::npos, strSvg.find(">zone the antenna is in<")) << strSvg;
    EXPECT_EQ(std::string::npos, strSvg.find(">exclusion zone<")) << strSvg;
}

// Symbols at one place: the smaller over the larger, so that a point under the prism shows
// inside its ring, and the selected over all, so that the rail marked under the prism is seen.
TEST(MapSvgWriterTest, NoSymbolHidesASmallerOrASelectedOne)
{
    MapPrimitiveS oSelected = Point(0.0, 0.0, GUI::MB_SelectedNode);
    oSelected.bSelected = true;
    const std::string strSvg = Write({oSelected, Point(0.0, 0.0, GUI::MB_Prism), Point(10.0, 0.0, GUI::MB_Prism),
                                      Point(10.0, 0.0, GUI::MB_JobPoint), Point(10.0, 0.0, GUI::MB_DesignPeg)});
    const size_t nPrismOnNode = strSvg.find("<use xlink:href=\"#sym-prism\" x=\"160\"");
    const size_t nPrismOnPoint = strSvg.find("<use xlink:href=\"#sym-prism\" x=\"200\"");
    ASSERT_NE(nPrismOnNode, std::string::npos) << strSvg;
    ASSERT_NE(nPrismOnPoint, std::string::npos) << strSvg;
    EXPECT_LT(nPrismOnNode, strSvg.find("<use xlink:href=\"#sym-node-selected\" x=\"160\""));
    EXPECT_LT(nPrismOnPoint, strSvg.find("<use xlink:href=\"#sym-point\" x=\"200\""));
    EXPECT_LT(strSvg.find("<use xlink:href=\"#sym-peg\" x=\"200\""), strSvg.find("<use xlink:href=\"#sym-point\" x=\"200\""));

    // A map that marks the selected node by its bitmap alone draws the plain node there too.
    const std::string strMarked =
        Write({Point(0.0, 0.0, GUI::MB_SelectedNode), Point(0.0, 0.0, GUI::MB_SectionNode)});
    const size_t nMarked = strMarked.find("<use xlink:href=\"#sym-node-selected\" x=\"160\"");
    ASSERT_NE(nMarked, std::string::npos) << strMarked;
    EXPECT_LT(strMarked.find("<use xlink:href=\"#sym-node\" x=\"160\""), nMarked) << strMarked;
}

// Whether any of a line's pieces runs through the box (tested every half pixel).
bool CrossesBox(const std::vector<std::pair<double, double>>& vecView, const SvgCheck::Box& oBox)
{
    for (size_t n = 1; n < vecView.size(); ++n)
    {
        const double dLength = std::hypot(vecView[n].first - vecView[n - 1].first, vecView[n].second - vecView[n - 1].second);
        for (double dAt = 0.0; dAt <= dLength; dAt += 0.5)
        {
            const double dX = vecView[n - 1].first + dAt / dLength * (vecView[n].first - vecView[n - 1].first);
            const double dY = vecView[n - 1].second + dAt / dLength * (vecView[n].second - vecView[n - 1].second);
            if (dX > oBox.dLeft && dX < oBox.dRight && dY > oBox.dTop && dY < oBox.dBottom)
                return true;
        }
    }
    return false;
}

// A set of directions from a station, as the sets' results plot shows them, with a target in
// each corner but one: the legend, the scale bar and the names keep clear of every target, its
// name and its line, where the picture has room.
TEST(MapSvgWriterTest, TheLegendTheScaleBarAndTheNamesKeepClearOfWhatIsDrawn)
{
    struct CaseS
    {
        const char* pszWhat;
        std::vector<std::pair<double, double>> vecTargets;
    };
    for (const CaseS& oCase : {CaseS{"the bottom left free", {{-34.0, 26.0}, {34.0, 20.0}, {30.0, -26.0}}},
                               CaseS{"the top left free", {{-34.0, -26.0}, {34.0, 20.0}, {30.0, -26.0}}},
                               CaseS{"every corner held", {{-34.0, 26.0}, {34.0, 22.0}, {34.0, -26.0}, {-34.0, -26.0}}}})
    {
        SCOPED_TRACE(oCase.pszWhat);
        std::vector<MapPrimitiveS> vecDrawn{Point(0.0, 0.0, GUI::MB_Station, "ST")};
        for (size_t n = 0; n < oCase.vecTargets.size(); ++n)
        {
            const auto& [dX, dY] = oCase.vecTargets[n];
            MapPrimitiveS oArrow = Line(0.0, false, "", 10 + static_cast<long>(n));
            oArrow.vecCoords = {{0.0, 0.0}, {dX, dY}};
            oArrow.bArrow = true;
            vecDrawn.push_back(oArrow);
            // The first target is only its name, as a direction the sets measured no point for.
            vecDrawn.push_back(Point(dX, dY, n == 0 ? GUI::MB_None : GUI::MB_MeasuredPoint, "W" + std::to_string(n + 1)));
        }
        vecDrawn.push_back(Point(12.0, -6.0, GUI::MB_Prism));
        const std::string strSvg = Write(vecDrawn);
        EXPECT_EQ(SvgCheck::Check(strSvg), std::vector<std::string>()) << strSvg;
        const SvgCheck::PictureS oPicture = SvgCheck::Read(strSvg);
        // The lines as the picture drew them: one that gives its furniture room is drawn smaller.
        std::vector<std::vector<std::pair<double, double>>> vecLines;
        for (const auto& oLine : oPicture.vecItemLines)
            vecLines.push_back(oLine.second);
        for (const SvgCheck::Box& oSymbol : oPicture.vecSymbols)
            EXPECT_FALSE(oSymbol.Overlaps(oPicture.oLegend)) << strSvg;
        for (const auto& [strName, oBox] : oPicture.vecLabels)
        {
            EXPECT_FALSE(oBox.Overlaps(oPicture.oLegend)) << strName << "\n" << strSvg;
            // The station's lines leave its name no room in every case; a target's have.
            for (const auto& vecLine : vecLines)
                EXPECT_TRUE(strName == "ST" || !CrossesBox(vecLine, oBox)) << strName << "\n" << strSvg;
        }
        for (const auto& vecLine : vecLines)
            EXPECT_FALSE(CrossesBox(vecLine, oPicture.oLegend)) << strSvg;
        EXPECT_EQ(SvgCheck::CheckFurnitureOffTheLines(strSvg), std::vector<std::string>()) << strSvg;
        size_t nNamed = 0;
        for (const auto& oLabel : oPicture.vecLabels)
            nNamed += oLabel.first.front() == 'W' ? 1 : 0;
        EXPECT_EQ(oCase.vecTargets.size(), nNamed) << "every target named\n" << strSvg;
    }
}

// The north arrow's box: its needle and its letter.
SvgCheck::Box NorthArrowBox(const std::string& strSvg)
{
    std::smatch oMatch;
    if (!std::regex_search(strSvg, oMatch, std::regex("<g class=\"north\"><polygon points=\"([^\"]+)\"")))
        return {};
    SvgCheck::Box oBox{1e9, 1e9, -1e9, -1e9};
    std::istringstream in(oMatch[1].str());
    double dX = 0.0;
    double dY = 0.0;
    char cComma = 0;
    while (in >> dX >> cComma >> dY)
        oBox = {std::min(oBox.dLeft, dX), std::min(oBox.dTop, dY), std::max(oBox.dRight, dX), std::max(oBox.dBottom, dY)};
    for (const auto& [strText, oText] : SvgCheck::Read(strSvg).vecTexts)
        if (strText == "N" && oText.Overlaps({oBox.dLeft - 4.0, oBox.dTop, oBox.dRight + 4.0, oBox.dBottom + 20.0}))
            oBox = {std::min(oBox.dLeft, oText.dLeft), oBox.dTop, std::max(oBox.dRight, oText.dRight),
                    std::max(oBox.dBottom, oText.dBottom)};
    return oBox;
}

// The arrow stands at the top right unless a point or its name is there; then in another
// corner, over no symbol, name or legend.
TEST(MapSvgWriterTest, TheNorthArrowKeepsClearOfThePoints)
{
    const std::string strFree = Write({Point(0.0, 0.0, GUI::MB_JobPoint, "7")});
    const SvgCheck::Box oFree = NorthArrowBox(strFree);
    EXPECT_GT(oFree.dLeft, 280.0) << strFree;
    EXPECT_LT(oFree.dBottom, 40.0) << strFree;
    for (const auto& [dX, dY] : {std::pair{36.0, 26.0}, std::pair{33.0, 28.0}})
    {
        SCOPED_TRACE(dX);
        const std::string strSvg =
            Write({Point(dX, dY, GUI::MB_IntersectionPoint, "PI 3"), Point(0.0, 0.0, GUI::MB_JobPoint, "7")});
        EXPECT_EQ(SvgCheck::Check(strSvg), std::vector<std::string>()) << strSvg;
        const SvgCheck::Box oArrow = NorthArrowBox(strSvg);
        ASSERT_LT(oArrow.dLeft, oArrow.dRight) << strSvg;
        EXPECT_FALSE(oArrow.Overlaps(oFree)) << "moved from the top right\n" << strSvg;
        const SvgCheck::PictureS oPicture = SvgCheck::Read(strSvg);
        for (const SvgCheck::Box& oSymbol : oPicture.vecSymbols)
            EXPECT_FALSE(oSymbol.Overlaps(oArrow)) << strSvg;
        for (const auto& [strName, oBox] : oPicture.vecLabels)
            EXPECT_FALSE(oBox.Overlaps(oArrow)) << strName << "\n" << strSvg;
        EXPECT_FALSE(oPicture.oLegend.Overlaps(oArrow)) << strSvg;
    }
}

// A reference line along the bottom left, where the scale bar would stand: the bar goes to
// the bottom right, clear of it.
TEST(MapSvgWriterTest, TheScaleBarKeepsOffALine)
{
    MapPrimitiveS oLine = Line(0.0, false, "L1", 1);
    oLine.vecCoords = {{-40.0, -27.0}, {-5.0, -27.0}};
    const std::string strSvg = Write({oLine, Point(0.0, 0.0, GUI::MB_JobPoint, "7")});
    std::smatch oMatch;
    ASSERT_TRUE(std::regex_search(strSvg, oMatch, std::regex("<g class=\"scalebar\"><line x1=\"([0-9.]+)\"")));
    EXPECT_GT(std::stod(oMatch[1].str()), 160.0) << strSvg;
}

// A plot's axes give offsets and heights at round steps of the surveyor's distance unit,
// and its scale bar is in that unit too.
TEST(MapSvgWriterTest, APlotHasItsAxesInTheSurveyorsUnit)
{
    struct CaseS
    {
        GUI::DistanceUnitE eUnit;
        const char* pszOffset;
        const char* pszTick;
        double dTickMetres;
        const char* pszScale;
    };
    for (const CaseS& oCase : {CaseS{GUI::DU_Metre, "offset [m]", "20", 20.0, ">20 m</text>"},
                               CaseS{GUI::DU_InternationalFoot, "offset [ft]", "50", 15.24, ">50 ft</text>"}})
    {
        SCOPED_TRACE(oCase.pszOffset);
        GUI::SetDistanceUnit(oCase.eUnit);
        const std::string strSvg = Write({Point(0.0, 0.0, GUI::MB_SectionNode)}, true);
        GUI::SetDistanceUnit(GUI::DU_Metre);
        EXPECT_EQ(SvgCheck::Check(strSvg), std::vector<std::string>()) << strSvg;
        EXPECT_NE(strSvg.find(std::string(">") + oCase.pszOffset + "</text>"), std::string::npos) << strSvg;
        EXPECT_NE(strSvg.find(">height ["), std::string::npos);
        EXPECT_NE(strSvg.find(oCase.pszScale), std::string::npos) << strSvg;
        EXPECT_EQ(strSvg.find("class=\"north\""), std::string::npos);
        // The tick's value stands under its place: the 80 m of the window on the 284 pixels
        // right of the heights' band.
        const std::regex oTick("<text class=\"tick\" x=\"([0-9.]+)\" y=\"237\" font-size=\"8\" text-anchor=\"middle\">" +
                               std::string(oCase.pszTick) + "</text>");
        std::smatch oMatch;
        ASSERT_TRUE(std::regex_search(strSvg, oMatch, oTick)) << strSvg;
        EXPECT_NEAR(std::stod(oMatch[1]), 36.0 + (40.0 + oCase.dTickMetres) * 284.0 / 80.0, 0.01);
    }
}

// A plot's window lies beside its axis bands, not under them, at one scale across and up:
// the design's edge at the window's left stays in view, a cross section keeps its shape.
TEST(MapSvgWriterTest, APlotKeepsItsWindowClearOfItsAxes)
{
    for (const bool bMirrored : {false, true})
    {
        SCOPED_TRACE(bMirrored ? "mirrored" : "plain");
        GUI::MapSvgWriterC oWriter(320.0, 240.0, GUI::MapExtentC(-40.0, -30.0, 40.0, 30.0), bMirrored, true);
        MapPrimitiveS oEdge = Line(0.0, false, "", 1);
        oEdge.vecCoords = {{-40.0, -30.0}, {-40.0, 30.0}, {40.0, 30.0}, {40.0, -30.0}};
        const std::string strSvg = oWriter.Write({oEdge});
        const std::regex oPoints("<polyline points=\"([-0-9.e]+),([-0-9.e]+) ([-0-9.e]+),([-0-9.e]+) ([-0-9.e]+),([-0-9.e]+) "
                                 "([-0-9.e]+),([-0-9.e]+)\"");
        std::smatch oMatch;
        ASSERT_TRUE(std::regex_search(strSvg, oMatch, oPoints)) << strSvg;
        std::vector<double> vdView;
        for (size_t n = 1; n < oMatch.size(); ++n)
            vdView.push_back(std::stod(oMatch[n]));
        for (size_t n = 0; n < vdView.size(); n += 2)
        {
            EXPECT_GE(vdView[n], 36.0) << "right of the heights' band";
            EXPECT_LE(vdView[n], 320.0);
            EXPECT_GE(vdView[n + 1], 0.0);
            EXPECT_LE(vdView[n + 1], 222.0) << "above the offsets' band";
        }
        const double dAcross = std::fabs(vdView[4] - vdView[2]);
        const double dUp = std::fabs(vdView[1] - vdView[3]);
        EXPECT_NEAR(dAcross / 80.0, dUp / 60.0, 1e-3) << "one scale both ways";
        EXPECT_EQ(bMirrored, vdView[2] > vdView[4]) << "a mirrored plot has its left offsets at the right";
    }
}

// Every kind of element with numbers of every size, written whole: the picture's bytes as
// the stream-formatted writer wrote them, for plan and plot, mirrored or not.
// The scale bar keeps clear of what is drawn: a plan whose bottom left holds a symbol gets
// it at the bottom right, one whose bottom left is free at the left; a plot keeps it beside
// its heights.
TEST(MapSvgWriterTest, TheScaleBarTakesTheBottomCornerThatHidesFewerSymbols)
{
    static const std::regex s_oBar("<g class=\"scalebar\"><line x1=\"([0-9.]+)\"");
    struct CaseS
    {
        const char* pszWhat;
        double dX;
        bool bPlot;
        bool bRight;
    };
    for (const CaseS& oCase : {CaseS{"a station at the bottom left", -38.0, false, true},
                               CaseS{"a station at the bottom right", 38.0, false, false},
                               CaseS{"a plot", -38.0, true, false}})
    {
        SCOPED_TRACE(oCase.pszWhat);
        const std::string strSvg = Write({Point(oCase.dX, -28.5, GUI::MB_Station, "S1"), Point(0.0, 0.0, GUI::MB_JobPoint, "7")},
                                         oCase.bPlot);
        std::smatch oMatch;
        ASSERT_TRUE(std::regex_search(strSvg, oMatch, s_oBar)) << strSvg;
        EXPECT_EQ(oCase.bRight, std::stod(oMatch[1].str()) > 160.0) << strSvg;
        EXPECT_TRUE(SvgCheck::Check(strSvg).empty()) << strSvg;
    }
}

TEST(MapSvgWriterTest, APictureOfEveryKindKeepsItsBytes)
{
    std::vector<MapPrimitiveS> vecDrawn;
    unsigned int unState = 12345;
    auto Next = [&unState]() {
        unState = unState * 1103515245u + 12345u;
        return static_cast<double>((unState >> 8) % 100000) / 1000.0;
    };
    const unsigned int aBitmaps[] = {GUI::MB_JobPoint, GUI::MB_MeasuredPoint, GUI::MB_Prism, GUI::MB_Station, 777};
    for (int n = 0; n < 600; ++n)
    {
        // The draws in a fixed order, not as a compiler orders a call's arguments.
        const double dY = Next() * 0.7 - 35.0;
        const double dX = Next() - 50.0;
        MapPrimitiveS oPoint = Point(dX, dY, aBitmaps[n % 5],
                                     n % 7 == 0 ? std::string() : "P<" + std::to_string(n % 450) + "&", n);
        oPoint.bSelected = n % 97 == 0;
        vecDrawn.push_back(oPoint);
    }
    for (int n = 0; n < 40; ++n)
    {
        MapPrimitiveS oCurve = Line(Next() - 50.0, n % 9 == 0, n % 3 ? "L" + std::to_string(n) : "", 1000 + n);
        oCurve.eKind = n % 4 == 3 ? MapPrimitiveS::PK_Area : MapPrimitiveS::PK_Curve;
        oCurve.vecCoords = {{Next() - 50.0, Next() - 50.0}, {Next() * 1e-4, -Next() * 1e3}, {Next() - 50.0, 1e-7 * Next()}};
        oCurve.ulColour = static_cast<unsigned long>(n) * 1637u;
        oCurve.unWidth = static_cast<unsigned short>(1 + n % 3);
        oCurve.ulPattern = n % 5 == 0 ? 0xf0f0f0f0UL : GUI::SOLID_PATTERN;
        oCurve.bArrow = n % 6 == 1;
        vecDrawn.push_back(oCurve);
    }
    struct CaseS
    {
        bool bMirrored;
        bool bPlot;
        size_t nBytes;
        unsigned long long ullHash;
    };
    for (const CaseS& oCase : {CaseS{false, false, 92020, 14968512507509798105ULL},
                               CaseS{true, false, 91845, 5349701084230210548ULL},
                               CaseS{false, true, 92964, 12744851820813237256ULL}})
    {
        GUI::MapSvgWriterC oWriter(320.0, 240.0, GUI::MapExtentC(-40.0, -30.0, 40.0, 30.0), oCase.bMirrored, oCase.bPlot);
        oWriter.SetLayerKinds([](long lId) { return std::string(lId == 2 ? "lines" : "graphics"); });
        oWriter.SetTitle("Bench & <map>");
        oWriter.SetCaption(oCase.bPlot ? "chainage 1+234.5" : "");
        const std::string strSvg = oWriter.Write(vecDrawn);
        unsigned long long ullHash = 14695981039346656037ULL;
        for (unsigned char c : strSvg)
            ullHash = (ullHash ^ c) * 1099511628211ULL;
        EXPECT_EQ(strSvg.size(), oCase.nBytes);
        EXPECT_EQ(ullHash, oCase.ullHash);
    }
}

// The picture's numbers are the shortest of six significant digits, as the C library
// prints them with %g.
TEST(MapSvgWriterTest, NumbersAreWrittenAsPrintfWritesThem)
{
    std::vector<double> vecValues = {0.0, -0.0, 1.0, -1.0, 0.5, 159.99999, 160.000004, 999999.5, 1e6, 1234567.0,
                                     1e-5, 0.0001, 0.00012345678, 1e21, -3.25e-300, 2.5, 3.5, 0.15, 319.99995,
                                     // Halves of the last digit, and roundings that carry into a digit more.
                                     123456.5, 123457.5, -123456.5, 999999.4, 999999.7, 9.999995, 9.9999951, 99.999949,
                                     99999.95, 100000.0, 1.0000049999, 1.000005, 12.5, 0.99999951, 1.1, -240.0};
    unsigned int unState = 7;
    for (int n = 0; n < 20000; ++n)
    {
        unState = unState * 1103515245u + 12345u;
        vecValues.push_back((static_cast<double>(unState) / 4294967296.0 - 0.5) * std::pow(10.0, n % 17 - 8));
    }
    // A view's places: pixels in fractions that fall just beside a half of the sixth digit.
    for (int n = 0; n < 20000; ++n)
    {
        unState = unState * 1103515245u + 12345u;
        const double dDigits = std::pow(10.0, n % 6);
        vecValues.push_back((std::floor(static_cast<double>(unState % 1000000u)) + 0.5 + (n % 3 - 1) * 1e-7) / dDigits);
    }
    for (double dValue : vecValues)
    {
        char szText[40];
        std::snprintf(szText, sizeof szText, "%.6g", dValue);
        ASSERT_EQ(GUI::SvgNumber(dValue), szText) << dValue;
    }
}
} // namespace
