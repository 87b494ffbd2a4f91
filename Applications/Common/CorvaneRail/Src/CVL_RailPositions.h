#pragma once
#include "KRT/ChainageC.h"
#include "KRT/ValueC.h"

namespace CV
{
class CrossSectionC;
class SetoutModelC;
} // namespace CV

namespace CVL
{
// Where the rails and the point to stake lie across the track at a design cross section:
// from the rails' stringlines, or from the track centreline and the defined cants.
struct RailPositionsS
{
    // The stringlines where the section crosses them, without the shifts.
    KRT::ValueC oRawLeftOffset, oRawLeftHeight;
    KRT::ValueC oRawRightOffset, oRawRightHeight;
    KRT::ValueC oRawCentreOffset, oRawCentreHeight;
    // The rails and the point to stake with the design shifts (and the defined offsets).
    KRT::ValueC oLeftOffset, oLeftHeight;
    KRT::ValueC oRightOffset, oRightHeight;
    KRT::ValueC oStakeOffset, oStakeHeight;

    // Computed for the selected rail layer of the active rail task; writes the centreline
    // height (57) where the heights come from the centreline. A missing task, configuration
    // or layer is reported and leaves the values as far as computed.
    void Compute(const CV::CrossSectionC* poSection, CV::SetoutModelC& oModel);
    // The rail the task's reference rail (rail director) is at these rail heights: 0 left,
    // 1 track centreline, 2 right; false without one. Where the design's rails are level
    // at the chainage, the neighbouring plan element of the track centreline whose rails
    // are canted decides.
    static bool GetReferenceRail(const KRT::ChainageC& oChainage, const KRT::ValueC& oLeftHeight,
                                 const KRT::ValueC& oRightHeight, int& nReference);
};
} // namespace CVL
