#pragma once
#include "Common/StringC.h"
#include "GMP/Point3DC.h"
#include "GMP/RefCountPtrC.h"
#include "KRT/SectionEdgeC.h"

namespace ABL
{
class GraphicsLayerC;
}
namespace GUI
{
class MapDialogC;
}
namespace KRT
{
class SectionC;
class SectionNodeC;
}


namespace CV
{
// The edge drawn again over a cross-section plot in a pen of its own, labelled with the
// names of its two lines ("L1–CL"), so that a picture tells the edge a tool works on from
// the others and names it. False when the edge has no geometry.
bool DrawLabelledSectionEdge(ABL::GraphicsLayerC& oLayer, const KRT::SectionEdgeC& oEdge, unsigned long ulColour,
                             unsigned short unWidth, bool bDashed);
// The plot window shows every node of the section with a margin; false for a section
// without a node of offset and height.
bool ShowWholeSection(GUI::MapDialogC& oMapDialog, const KRT::SectionC& oSection);
// The edge of the section nearest to where the map was last tapped (the section's own
// search for picking); false beside every edge.
bool FindTappedSectionEdge(const GUI::MapDialogC& oMapDialog, const KRT::SectionC& oSection,
                           GMP::RefCountPtrC<KRT::SectionEdgeC>& spEdge);
// The same for the node nearest to the tap; false beside every node.
bool FindTappedSectionNode(const GUI::MapDialogC& oMapDialog, const KRT::SectionC& oSection,
                           GMP::RefCountPtrC<KRT::SectionNodeC>& spNode);
// Where the map was last tapped, in plot coordinates.
GMP::Point3DC GetTappedPlotPoint(const GUI::MapDialogC& oMapDialog);
// "L1–CL": the names of the edge's left and right lines.
StringC GetSectionEdgeName(const KRT::SectionEdgeC& oEdge);
} // namespace CV
