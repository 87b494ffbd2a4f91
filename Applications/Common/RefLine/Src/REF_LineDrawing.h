#pragma once
#include "KRT/StringlineC.h"

namespace ABL
{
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
} // namespace REF
