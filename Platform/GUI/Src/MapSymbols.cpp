#include "GUI/MapSymbols.h"

namespace GUI
{
MapSymbolS GetMapSymbol(unsigned int unBitmap)
{
    switch (unBitmap)
    {
    case MB_JobPoint:
        return {unBitmap, "sym-point", "job point", "<circle r=\"2.5\" fill=\"#000000\"/>", -2.5, -2.5, 2.5, 2.5};
    case MB_MeasuredPoint:
        // A cross, as a point in the field book.
        return {unBitmap, "sym-measured", "measured point",
                "<path d=\"M-3,-3 L3,3 M-3,3 L3,-3\" stroke=\"#0050c0\" stroke-width=\"1.8\"/>", -4.0, -4.0, 4.0, 4.0};
    case MB_StakedPoint:
        // The job point ringed: done, and still told apart from the points measured.
        return {unBitmap, "sym-staked", "staked point",
                "<circle r=\"4.5\" fill=\"none\" stroke=\"#008000\" stroke-width=\"1.5\"/>"
                "<circle r=\"2\" fill=\"#008000\"/>",
                -5.5, -5.5, 5.5, 5.5};
    case MB_CadPoint:
        // An upright cross in the drawing's magenta, as its lines: a CAD point, not a
        // measured one.
        return {unBitmap, "sym-cad-point", "CAD point",
                "<path d=\"M-3.5,0 H3.5 M0,-3.5 V3.5\" stroke=\"#ff00ff\" stroke-width=\"1.8\"/>", -4.0, -4.0, 4.0, 4.0};
    case MB_Station:
        // The surveyor's triangle round the station mark.
        return {unBitmap, "sym-station", "station",
                "<path d=\"M0,-6 L5.2,3 L-5.2,3 Z\" fill=\"#ffffff\" stroke=\"#000000\" stroke-width=\"1.5\"/>"
                "<circle r=\"1.2\" fill=\"#000000\"/>",
                -6.0, -7.0, 6.0, 4.0};
    case MB_Prism:
        // A reflector: a triangle in a ring.
        return {unBitmap, "sym-prism", "prism",
                "<circle r=\"5\" fill=\"#ffffff\" stroke=\"#c00000\" stroke-width=\"1.5\"/>"
                "<path d=\"M0,-3 L2.6,1.8 L-2.6,1.8 Z\" fill=\"#c00000\"/>",
                -6.0, -6.0, 6.0, 6.0};
    case MB_Antenna:
        return {unBitmap, "sym-antenna", "antenna",
                "<circle r=\"5\" fill=\"#ffffff\" stroke=\"#c00000\" stroke-width=\"1.5\"/>"
                "<path d=\"M-3,0 H3 M0,-3 V3\" stroke=\"#c00000\" stroke-width=\"1.5\"/>",
                -6.0, -6.0, 6.0, 6.0};
    case MB_ComputedPoint:
        // A square, set apart from the round job points it was computed for.
        return {unBitmap, "sym-computed", "computed point",
                "<rect x=\"-3\" y=\"-3\" width=\"6\" height=\"6\" fill=\"#7030a0\" stroke=\"#301050\"/>", -3.5, -3.5, 3.5,
                3.5};
    case MB_DrillHole:
        // The bore's ring round its axis, set apart from the job's filled points.
        return {unBitmap, "sym-hole", "drill hole",
                "<circle r=\"3.8\" fill=\"#ffffff\" stroke=\"#5a3a1a\" stroke-width=\"1.6\"/>"
                "<circle r=\"1.1\" fill=\"#5a3a1a\"/>",
                -4.6, -4.6, 4.6, 4.6};
    case MB_None: return {unBitmap, "sym-none", "", "", 0.0, 0.0, 0.0, 0.0};
    case MB_MeasuredRailHead:
        // A grey square: a point measured before, a rail head or a point of a cut sheet,
        // set apart from the point looked at now.
        return {unBitmap, "sym-measured-grey", "point measured before",
                "<rect x=\"-3\" y=\"-3\" width=\"6\" height=\"6\" fill=\"#909090\" stroke=\"#404040\"/>"};
    case MB_DesignPeg:
        // A peg standing on its point.
        return {unBitmap, "sym-peg", "point to stake",
                "<path d=\"M0,0 L-4.5,-10 L4.5,-10 Z\" fill=\"#00a000\" stroke=\"#004000\"/>"
                "<circle r=\"1.5\" fill=\"#004000\"/>",
                -5.5, -11.0, 5.5, 2.0};
    case MB_Flag:
        // A pennant on its pole, the pole's foot on the point.
        return {unBitmap, "sym-flag", "crossing",
                "<path d=\"M0,0 V-12\" stroke=\"#303030\" stroke-width=\"1.2\"/>"
                "<path d=\"M0,-12 L8,-9.5 L0,-7 Z\" fill=\"#e00000\" stroke=\"#800000\" stroke-width=\"0.5\"/>",
                -1.0, -12.5, 8.5, 1.0};
    case MB_SectionNode:
        return {unBitmap, "sym-node", "section node",
                "<circle r=\"2.5\" fill=\"#ffffff\" stroke=\"#303030\"/>", -3.0, -3.0, 3.0, 3.0};
    case MB_IntersectionPoint:
        // A triangle on its tip where the tangents meet, unlike the round element ends.
        return {unBitmap, "sym-pi", "PI",
                "<path d=\"M0,4 L-4.6,-4 L4.6,-4 Z\" fill=\"#ffffff\" stroke=\"#0040a0\" stroke-width=\"1.5\"/>"
                "<circle r=\"1\" fill=\"#0040a0\"/>",
                -5.5, -5.0, 5.5, 5.5};
    case MB_ScannedPoint:
        // A small dot: many lie close along a scanned profile, none to be mistaken for a node.
        return {unBitmap, "sym-scanned", "scanned point", "<circle r=\"1.6\" fill=\"#0070c0\"/>", -2.0, -2.0, 2.0,
                2.0};
    case MB_ElementEnd:
        // A cross in a ring: where one stored element of a design meets the next, unlike the
        // plain ring of a cross section's node.
        return {unBitmap, "sym-element-end", "element end",
                "<circle r=\"3.5\" fill=\"#ffffff\" stroke=\"#303030\"/>"
                "<path d=\"M-2.5,-2.5 L2.5,2.5 M-2.5,2.5 L2.5,-2.5\" stroke=\"#303030\"/>",
                -4.0, -4.0, 4.0, 4.0};
    case MB_SelectedNode:
        return {unBitmap, "sym-node-selected", "selected node",
                "<circle r=\"3.5\" fill=\"#ff0000\" stroke=\"#800000\"/>", -4.0, -4.0, 4.0, 4.0};
    case MB_Marker:
        // An arrow pointing down at what it marks.
        return {unBitmap, "sym-marker", "marker",
                "<path d=\"M0,-1 L-3.5,-6 L-1.2,-6 L-1.2,-11 L1.2,-11 L1.2,-6 L3.5,-6 Z\" fill=\"#ff8000\" "
                "stroke=\"#804000\" stroke-width=\"0.5\"/>",
                -4.0, -12.0, 4.0, 0.0};
    default: break;
    }
    const std::string strNumber = std::to_string(unBitmap);
    return {unBitmap, "sym-bitmap-" + strNumber, "symbol " + strNumber,
            "<path d=\"M0,-3.5 L3.5,0 L0,3.5 L-3.5,0 Z\" fill=\"#808080\"/>", -4.0, -4.0, 4.0, 4.0};
}
} // namespace GUI
