#pragma once
#include <string>

namespace GUI
{
// How a bitmap of the framework's set looks in a picture: the id of its symbol, the name
// its legend gives, the SVG of the symbol drawn around its point (0, 0) and the box it
// covers there, in view pixels.
struct MapSymbolS
{
    unsigned int unBitmap = 0;
    std::string strId;
    std::string strName;
    std::string strShape;
    double dLeft = -3.0;
    double dTop = -3.0;
    double dRight = 3.0;
    double dBottom = 3.0;
};

// The bitmaps the maps draw: the job's points (entered, measured, stations), a CAD point, the prism, the antenna, the point to stake,
// a point whose alignment values were computed, the section nodes (plain and selected), the
// marker of a highlighted node or edge, the flag of a point to choose (a crossing of two lines)
// a rail head that a track-gauge device measured, a hole of a tunnel face's drilling pattern,
// an intersection point of a design's tangents (a PI), a point a scanner measured and the end
// of a design's element;
// a point drawn without a bitmap is only its name.
enum MapBitmapE : unsigned int
{
    MB_JobPoint = 1,
    MB_MeasuredPoint = 2,
    MB_Station = 3,
    // A design point already staked.
    MB_StakedPoint = 4,
    // A point of the job's CAD drawing.
    MB_CadPoint = 7,
    MB_Prism = 127,
    MB_Antenna = 128,
    // Grey: a rail head that a gauge device measured, a point staked before.
    MB_MeasuredRailHead = 153,
    MB_MeasuredGrey = MB_MeasuredRailHead,
    MB_DrillHole = 140,
    MB_ComputedPoint = 163,
    MB_SelectedNode = 182,
    MB_Marker = 184,
    MB_SectionNode = 186,
    MB_IntersectionPoint = 187,
    MB_ScannedPoint = 188,
    MB_ElementEnd = 189,
    MB_Flag = 205,
    MB_DesignPeg = 241,
    MB_None = 0xFFFF,
};

// The symbol of the bitmap; a bitmap the pictures do not know gets a grey diamond of its
// own, named by its number.
MapSymbolS GetMapSymbol(unsigned int unBitmap);
} // namespace GUI
