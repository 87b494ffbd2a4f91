/*
 * Helpers for cross-section plots: they turn a tap on the map into an edge or node of the section,
 * fit the plot window to the section and redraw one edge with a label. A tap is converted from
 * view to plot coordinates in a single place, and both searches hand that point to the section's
 * own search. The functions keep no state between calls.
 */
#include "CV_SectionPlotTools.h"

#include "ABLMap/GraphicsLayerC.h"
#include "CV_Crosssection.h"
#include "GUI/MapDialogC.h"
#include "GUI/MapDrawingInfo.h"
#include "GUI/MapExtentC.h"
#include "KRT/SectionC.h"

#include <memory>

namespace CV
{
namespace
{
// Above the section's own drawings.
constexpr long LEVEL_LABELLED_EDGES = 20;
constexpr unsigned long DASHED_PATTERN = 0xf0f0f0f0UL;
constexpr double WINDOW_MARGIN = 2.0;
constexpr int SEARCH_Picking = 1;
} // namespace

StringC GetSectionEdgeName(const KRT::SectionEdgeC& oEdge)
{
    // Names come from the two nodes of a CrossSectionEdgeC. Another kind of edge, or one lacking a
    // node, gives an empty string, and DrawLabelledSectionEdge then passes an empty label.
    const auto* poEdge = dynamic_cast<const CrossSectionEdgeC*>(&oEdge);
    if (poEdge == nullptr || !poEdge->GetLeftNode() || !poEdge->GetRightNode())
    {
        return StringC();
    }
    return StringC::FromUtf8(poEdge->GetLeftNode()->GetName() + "\u2013" + poEdge->GetRightNode()->GetName());
}

bool ShowWholeSection(GUI::MapDialogC& oMapDialog, const KRT::SectionC& oSection)
{
    GUI::MapExtentC oWindow;
    GMP::RefCountPtrC<KRT::SectionNodeC> spNode;
    for (size_t n = 0; oSection.GetNode(n, spNode); ++n)
    {
        // An undefined offset or height must not reach the extent, so such a node is left out of
        // the window.
        if (spNode && spNode->GetOffset().IsValid() && spNode->GetHeight().IsValid())
        {
            oWindow.Add(spNode->GetOffset().GetDbl(), spNode->GetHeight().GetDbl());
        }
    }
    if (oWindow.IsEmpty())
    {
        return false;
    }
    // The margin is added on all four sides in plot units: offsets from 0 to 10 give a window from
    // -2 to 12. A section with a single usable node still gets a window 4 by 4 instead of one
    // without size.
    return oMapDialog.ShowExtent(GUI::MapExtentC(oWindow.GetMinX() - WINDOW_MARGIN, oWindow.GetMinY() - WINDOW_MARGIN,
                                                 oWindow.GetMaxX() + WINDOW_MARGIN, oWindow.GetMaxY() + WINDOW_MARGIN));
}

GMP::Point3DC GetTappedPlotPoint(const GUI::MapDialogC& oMapDialog)
{
    float fX = 0.0F;
    float fY = 0.0F;
    oMapDialog.GetTappedPosition(fX, fY);
    GMP::Point3DC oPoint(static_cast<double>(fX), static_cast<double>(fY), 0.0);
    oMapDialog.TransformCoordinates(oPoint, GUI::MapDialogC::CS_View, GUI::MapDialogC::CS_Plot);
    return oPoint;
}

bool FindTappedSectionEdge(const GUI::MapDialogC& oMapDialog, const KRT::SectionC& oSection,
                           GMP::RefCountPtrC<KRT::SectionEdgeC>& spEdge)
{
    int nIndex = -1;
    // The search also reports an index, which callers of this function do not get.
    return oSection.FindEdgeAtPoint(GetTappedPlotPoint(oMapDialog), SEARCH_Picking, spEdge, nIndex);
}

bool FindTappedSectionNode(const GUI::MapDialogC& oMapDialog, const KRT::SectionC& oSection,
                           GMP::RefCountPtrC<KRT::SectionNodeC>& spNode)
{
    return oSection.FindNodeAtPoint(GetTappedPlotPoint(oMapDialog), SEARCH_Picking, spNode);
}

bool DrawLabelledSectionEdge(ABL::GraphicsLayerC& oLayer, const KRT::SectionEdgeC& oEdge, unsigned long ulColour,
                             unsigned short unWidth, bool bDashed)
{
    const std::unique_ptr<GMP::CurveC> poCurve(oEdge.CreateGeometry());
    // The null test has to come first, since poCurve is handed on as a bare pointer. It stays
    // owned here and is valid only until this function returns.
    return poCurve != nullptr &&
           oLayer.AddCurve(LEVEL_LABELLED_EDGES, GUI::MapDialogC::MC_Fix, poCurve.get(),
                           GUI::CurveDrawingInfoC(GUI::CAP_No, bDashed ? DASHED_PATTERN : GUI::SOLID_PATTERN, ulColour,
                                                  unWidth),
                           GetSectionEdgeName(oEdge));
}
} // namespace CV
