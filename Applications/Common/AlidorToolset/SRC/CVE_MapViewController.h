#pragma once
#include "GMP/CurveC.h"
#include "GMP/RefCountPtrC.h"
#include "GUI/ControllerC.h"
#include "GUI/MapSymbols.h"
#include "OBS/MemberCommandC.h"

#include <cstdint>

namespace ABL
{
class GraphicsLayerC;
class MapDialogC;
}
namespace GMP
{
class EnvelopeC;
class SegmentC;
}
namespace GTK
{
class GtkReference2DC;
}

namespace CVE
{
class CVEditorModelC;
class MapViewDialogC;

// The map of every editor controller: the alignment being edited element by element with
// its end points, the PIs of a PI design, the element under edit on top; the map's selection and the element list's
// follow each other, and the map fits the drawing.
class MapViewControllerC : public OBS::CommandC, public GUI::ControllerC
{
public:
    enum LayerIdE : long
    {
        LID_Graphics = 4,
        LID_Track = 5,
        LID_CAD = 6,
    };
    // The alignment drawn behind the element under edit.
    static constexpr unsigned long COLOUR_Behind = 0x4210;
    static constexpr unsigned long PATTERN_Solid = 0xFFFFFFFFUL;
    // The cross in a circle of an element's end: a symbol of its own, not a cross section's node.
    static constexpr unsigned int BITMAP_CrossPlotCircle = GUI::MB_ElementEnd;
    // A PI or PVI: told apart from the element ends it lies beside.
    static constexpr unsigned int BITMAP_PI = GUI::MB_IntersectionPoint;
    // The map's announcement that a tap changed the selection of the graphics layer.
    static constexpr long SELECTION_Changed = 8;

    MapViewControllerC();
    ~MapViewControllerC() override;

    void Execute(long lEventId, long lArgument) override { OnMapEvent(lEventId, lArgument); }
    virtual void OnMapEvent(long lArgument, long lCode);
    virtual ABL::MapDialogC* GetMapDialog() = 0;
    // Fills the extent with the region to show and shows it.
    virtual void GetZoomExtent(GMP::EnvelopeC& rExtent);
    virtual void RedrawGraphics();

    void Setup() override;

    // The status text of an exaggeration: "8", or "1/4" below 1.
    static StringC FormatExaggeration(double dFactor);
    // The exaggeration that fits a profile of that extent into the picture: 1, 2 or 5 times
    // a power of ten, the heights filling most of the height; 1 for a flat or steep one.
    static double FitExaggeration(const GMP::EnvelopeC& rExtent);

    CVEditorModelC* GetCVEModel() const;
    // The map dialog of a controller, with the editor's layers; the template pages' map
    // has no configuration key.
    MapViewDialogC* CreateMapDialog(bool bTemplateView = false);
    // After any change: everything drawn anew and fitted while a rebuild is pending, the
    // elements marked changed drawn anew and the map fitted, else the list's row selected
    // on the map.
    void UpdateMap();
    // After a change of the elements from that index on, while the map is not shown: the
    // next UpdateMap draws those anew and keeps the drawings of the elements before.
    void MarkElementsChanged(std::uint16_t nFirst);
    void ZoomToGraphics(bool bCentre);
    void CentreView();
    // The box of the element under edit as drawn last, else of everything drawn; false when
    // there is none.
    bool GetCentreExtent(GMP::EnvelopeC& rExtent);
    void DrawSegment(long lId, const GMP::SegmentC* pSegment, unsigned long eColor, unsigned short unLineWidth,
                     unsigned long ulLinePattern);
    bool SelectSegmentOnMap();
    // The PI list's current row selected on the map; false without a PI list.
    bool SelectPIOnMap();
    // The PIs of the list (the PVIs of a profile) with their coordinates, or elevation and
    // station, and the dashed tangents between them; PI j has the map id j + 1.
    void DrawPIs();

    // Set after every change of what the map shows; the next UpdateMap draws everything.
    bool m_bRebuildGraphics = true;

protected:
    ABL::GraphicsLayerC* GetGraphicsLayer();
    // A box of no width or no height made the square of its other side; false for an empty
    // box or a point, which nothing shows.
    static bool SquareFlatExtent(GMP::EnvelopeC& rExtent);
    // The plan or the profile, as the design state shows it; null without a centreline.
    const GTK::GtkReference2DC* GetDrawnAlignment() const;
    // The element of that index with its end point (the first also with its start point).
    void DrawElement(std::uint16_t nIndex, const GMP::SegmentC* poElement, unsigned long ulColour);
    // Draws the elements from that index on anew; false when the drawings of those before
    // cannot be kept (none drawn yet, or an element under edit), which a full redraw mends.
    bool RedrawGraphicsFrom(std::uint16_t nFirst);
    // The drawing of that id added to the layer's selection; the failure asserted when it cannot be.
    static void SelectDrawing(ABL::GraphicsLayerC& oLayer, long lId, const char* pszFailure);
    // A profile's heights stretched to fill the picture, its axes named with the exaggeration.
    static void FitProfile(ABL::MapDialogC& oMapDialog, const GMP::EnvelopeC& rExtent, double dMarginFactor);
    // The design's name on the middle element of the alignment drawn, and on no other.
    void NameMiddleElement();

    OBS::MemberCommandC<MapViewControllerC> m_oMapObserver;
    // A copy of the element under edit as drawn last.
    GMP::RefCountPtrC<GMP::CurveC> m_pLastGeometry;
    static constexpr std::uint16_t NO_CHANGE = 0xFFFF;
    // The first element changed since the map was drawn.
    std::uint16_t m_nChangedFrom = NO_CHANGE;
};
} // namespace CVE
