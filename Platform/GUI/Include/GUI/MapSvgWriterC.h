#pragma once
#include "GMP/UndefinedValue.h"
#include "GUI/BoxCounterC.h"
#include "GUI/MapDrawingInfo.h"
#include "GUI/MapExtentC.h"
#include "GUI/MapSymbols.h"
#include "GUI/NearestLineIndexC.h"
#include "GUI/SvgLabelPlacerC.h"
#include "GUI/SvgOutC.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace GUI
{
// Writes what a map's layers drew as an SVG picture for people: every area, line and
// point in a window of plot coordinates, each bitmap as a symbol of its own with a legend
// of the kinds drawn, the names placed clear of the symbols and of each other (or left
// out), selected items red over a light halo, a scale bar, in plan a north arrow and in a
// plot its axes with offset and height in the surveyor's distance unit.
class MapSvgWriterC
{
public:
    MapSvgWriterC(double dWidth, double dHeight, const MapExtentC& oWindow, bool bMirrored, bool bPlot);

    void SetTitle(const std::string& strTitle) { m_strTitle = strTitle; }
    // A line written at the top of the picture, as a plot's chainage; none when empty.
    void SetCaption(const std::string& strCaption) { m_strCaption = strCaption; }
    // Whether a plot is a cross section, its axis across the road the offset; else a
    // profile's, the distance along it.
    void SetCrossSection(bool bCrossSection) { m_bCrossSection = bCrossSection; }
    // The chainage at a profile's distance 0: its axis is named and read as chainages; the
    // undefined marker keeps the distances.
    void SetStartChainage(double dChainage) { m_dStartChainage = dChainage; }
    // A plot's own names of its axes, across and up; an empty one keeps the section's or
    // the profile's.
    void SetAxisNames(const std::string& strAcross, const std::string& strUp)
    {
        m_strAcrossAxis = strAcross;
        m_strUpAxis = strUp;
    }
    // A plan picture points north; a view onto a plane does not.
    void SetNorthArrow(bool bShown) { m_bNorthArrow = bShown; }
    // The kind of the layer of an id, as the picture's classes name it.
    void SetLayerKinds(std::function<std::string(long)> fnKind) { m_fnLayerKind = std::move(fnKind); }
    // The kinds of line the legend explains, after the symbols.
    void SetLegendLines(std::vector<MapLegendLineS> vecLines) { m_vecLegendLines = std::move(vecLines); }
    // The legend's names of bitmaps the map means otherwise than their symbols do.
    void SetLegendNames(std::vector<std::pair<unsigned int, std::string>> vecNames) { m_vecLegendNames = std::move(vecNames); }
    std::string Write(const std::vector<MapPrimitiveS>& vecDrawn);

private:
    typedef std::pair<double, double> ViewPointT;
    std::string WritePicture(const std::vector<MapPrimitiveS>& vecDrawn);
    // The picture up to its furniture: what is drawn, and the places of the legend, the scale
    // bar and the north arrow with what they cover.
    void LayOutPicture(const std::vector<MapPrimitiveS>& vecDrawn);
    // The window grown by the factor about its centre.
    void Grow(double dGrowth);
    ViewPointT ToView(double dX, double dY) const;
    bool IsInView(const ViewPointT& oPoint) const;
    // Whether a line or area shows in the picture: a piece of it crosses the view, or the
    // area holds the whole view (the surveyor standing deep inside a zone).
    bool ShowsInView(const MapPrimitiveS& oDrawn) const;
    // A plot's window widened so that what it held lies beside its axis bands, not under them.
    void FitPlotWindow();
    void WriteGroupStart(const MapPrimitiveS& oDrawn, const char* pszExtra = "");
    // A group's opening up to the value of its tag.
    struct GroupOpeningS
    {
        long lLayerId;
        bool bSelected;
        bool bInactive;
        std::string strExtra;
        std::string strText;
    };
    GroupOpeningS GroupOpening(const MapPrimitiveS& oDrawn, const char* pszExtra);
    // The symbol of a bitmap, made once a picture.
    const MapSymbolS& Symbol(unsigned int unBitmap);
    std::string LegendName(unsigned int unBitmap) const;
    void WriteHalos(const std::vector<MapPrimitiveS>& vecDrawn);
    void WriteCurves(const std::vector<MapPrimitiveS>& vecDrawn);
    void WriteArrowhead(const ViewPointT& oFrom, const ViewPointT& oTip, const std::string& strColour);
    void WritePoints(const std::vector<MapPrimitiveS>& vecDrawn);
    void WriteDefinitions();
    void ReserveFurniture();
    void WritePointLabels(const std::vector<MapPrimitiveS>& vecDrawn);
    // The names left out for want of a place nearer their point than any other symbol, once
    // every other name stands: each beside its point (slid along the frame, back inside, where
    // a place leaves it) where it stands nearer it than any other point of its kind or named
    // (the PIs of an alignment, whose element ends lie a few pixels off them, unnamed).
    void WriteLeftOutPointLabels(const std::vector<MapPrimitiveS>& vecDrawn);
    struct LeftOutS;
    // One of those names; false where it finds no place.
    bool WriteLeftOutPointLabel(const std::vector<MapPrimitiveS>& vecDrawn, const LeftOutS& oLeftOut);
    // The places of the points of a kind with those of every named point, made once a picture.
    const NearestLineIndexC& KindIndex(const std::vector<MapPrimitiveS>& vecDrawn, unsigned int unBitmap);
    // The places of the points in view that fnTakes takes, each pixel's first.
    NearestLineIndexC IndexOfPoints(const std::vector<MapPrimitiveS>& vecDrawn,
                                    const std::function<bool(const MapPrimitiveS&)>& fnTakes) const;
    // Whether another point of another name stands at the name's point.
    bool SharesPlaceWithOtherName(const std::vector<MapPrimitiveS>& vecDrawn, const LeftOutS& oLeftOut) const;
    // The pixel of the view a place rounds to, in rows of the view's width and one.
    size_t PixelOf(const ViewPointT& oAt) const;
    void WriteCurveLabels(const std::vector<MapPrimitiveS>& vecDrawn);
    // Whether a name of that box stands nearer the items than any other of the index.
    static bool IsNearestBox(const NearestLineIndexC& oIndex, const std::vector<size_t>& vecItems,
                             const SvgLabelPlacerC::BoxS& oBox);
    void WriteLegend();
    void WriteAxes();
    void WriteCaption();
    void WriteScaleBar();
    void WriteNorthArrow();
    // The place of the north arrow: the top right where it covers nothing drawn, else the
    // corner that covers least; an empty box where the picture has none.
    SvgLabelPlacerC::BoxS ChooseNorthArrowBox() const;
    // The place of the legend that covers the least of what is drawn: a corner, in plan the
    // top left first, in a plot (its heights at the left) the top right, else halfway along a
    // side; one clear of the scale bar and the north arrow where there is one.
    SvgLabelPlacerC::BoxS ChooseLegendBox(const SvgLabelPlacerC::BoxS& oScaleBar) const;
    // The places of the scale bar: in plan the bottom left and the bottom right, in a plot the
    // bottom left, beside the heights; then the middle of the bottom; in plan, where lines run
    // under the whole bottom, the top left and the middle of the top.
    std::vector<SvgLabelPlacerC::BoxS> ScaleBarBoxes() const;
    // How much of what is drawn the box covers: the symbols, the room of their names, the
    // corners of the lines and the lines.
    size_t Covered(const SvgLabelPlacerC::BoxS& oBox) const;
    // The box of each named point's symbol with its name at its first place.
    void CollectLabelRoom(const std::vector<MapPrimitiveS>& vecDrawn);
    void KeepLinesClear(const std::vector<ViewPointT>& vecView, bool bArea, size_t nLine);
    // Whether the picture holds so many points and line corners that no place is clear of them
    // and none is sought inside it.
    bool IsCrowded() const;
    // Of the boxes the first that covers the fewest symbols; an empty box for none.
    SvgLabelPlacerC::BoxS LeastCovering(const std::vector<SvgLabelPlacerC::BoxS>& vecBoxes) const;

    double m_dWidth;
    double m_dHeight;
    MapExtentC m_oWindow;
    bool m_bMirrored;
    bool m_bPlot;
    std::string m_strTitle;
    std::string m_strCaption;
    bool m_bCrossSection = true;
    double m_dStartChainage = GMP::UNDEFINED_DOUBLE;
    std::string m_strAcrossAxis;
    std::string m_strUpAxis;
    bool m_bNorthArrow = true;
    std::function<std::string(long)> m_fnLayerKind;
    std::vector<std::pair<long, std::string>> m_vecLayerKinds;
    std::vector<GroupOpeningS> m_vecOpenings;
    size_t m_nLastOpening = 0;
    std::vector<std::pair<unsigned int, std::string>> m_vecLegendNames;
    std::vector<MapSymbolS> m_vecSymbols;
    // The bitmaps drawn in the view, in the order of their first use.
    std::vector<unsigned int> m_vecBitmaps;
    std::vector<MapLegendLineS> m_vecLegendLines;
    // The symbols' boxes, and each named point's with its name at its first place: what the
    // furniture's places count they cover.
    BoxCounterC m_oSymbolBoxes;
    BoxCounterC m_oLabelRoom;
    // The corners of the lines and areas in view, which the legend and the scale bar keep clear of.
    std::vector<ViewPointT> m_vecVertices;
    SvgLabelPlacerC::BoxS m_oLegend;
    SvgLabelPlacerC::BoxS m_oScaleBar;
    SvgLabelPlacerC::BoxS m_oNorthArrow;
    // How much of the points, names and lines the legend, the scale bar and the north arrow hide.
    size_t m_nFurnitureCover = 0;
    SvgLabelPlacerC m_oPlacer;
    // A name left out at first: its point, the box of the symbols drawn at its pixel and the
    // pixels near it that hold the same point.
    struct LeftOutS
    {
        size_t nDrawn;
        SvgLabelPlacerC::BoxS oSymbols;
        std::vector<size_t> vecSamePoint;
    };
    std::vector<LeftOutS> m_vecLeftOut;
    // How many names found no place at all.
    size_t m_nNamesLeftOut = 0;
    // The names placed after the rest at a point another name shares, and those that go first
    // in this drawing, before every other name.
    std::vector<size_t> m_vecToNameFirst;
    std::vector<size_t> m_vecNameFirst;
    std::vector<std::pair<unsigned int, NearestLineIndexC>> m_vecKindIndexes;
    SvgOutC m_oOut;
};
} // namespace GUI
