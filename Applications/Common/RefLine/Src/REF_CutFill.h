#pragma once
#include "REF_OptionalDouble.h"

#include "Common/StringC.h"

namespace REF
{
class RefLineModelC;

// Whether the value is there and no undefined marker.
bool IsDefinedValue(const OptionalDoubleC& oValue);
// The cut/fill text of a height difference: "F" and the distance text of its size when
// bFill, else "C".
StringC CutFillText(double dDeltaHeight, bool bFill);
// The same text written over strText, in the memory it has.
void WriteCutFillText(double dDeltaHeight, bool bFill, StringC& strText);
// MI_DELTA_HEIGHT and MI_CUT_FILL from a height difference, fill when the difference has
// the sign given; an undefined difference empties both.
void SetDeltaHeightItems(RefLineModelC& oModel, const OptionalDoubleC& oDeltaHeight, bool bFillAbove);
} // namespace REF
