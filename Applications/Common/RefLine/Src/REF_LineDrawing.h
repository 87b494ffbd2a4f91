#pragma once
#include "KRT/StringlineC.h"

namespace ABL
{
class DbDtmLayerC;
class GraphicsLayerC;
} // namespace ABL

namespace REF
{
// The line in use on a map's graphics layer: every element in the colour of the job's
// lines, with the arrow at the end the line is used towards; a segment (the segment
// tasks) with its dashed extensions along its directions far beyond both ends, in
// ulExtensionColour. A piece that cannot be drawn is reported and the rest drawn.
void DrawUsedLine(ABL::GraphicsLayerC& oGraphics, const KRT::StringlineC& oUsed, bool bReverse, bool bSegment,
                  unsigned long ulExtensionColour);
// A DTM layer of the line's maps shows the terrain model the heights come from, not every
// model of the DTM job; without a current model, or without the DTM job, it is left as it is.
void ShowCurrentTerrainModelOnly(ABL::DbDtmLayerC& oLayer);
} // namespace REF
