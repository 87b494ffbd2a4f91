#pragma once
#include "AlignmentBuilder.h"

#include <algorithm>

// An alignment of straights, clothoids and arcs with about the element count asked for,
// each element dLength / nCount long: the line the projection and element-step
// benchmarks share.
inline void BuildProjectionAlignment(KRT::StringlineC& oLine, int nCount, double dLength)
{
    using TT = GMP::TransitionCurveC;
    AlignmentBuilderC oBuilder(oLine, GMP::Point3DC(1e6, 2e6), 0.3);
    const double dElement = dLength / nCount;
    bool bClockwise = true;
    for (int i = 0; i + 4 <= nCount; i += 4)
    {
        const double dRadius = std::max(200.0, 20.0 * dElement);
        oBuilder.Line(dElement);
        oBuilder.Transition(TT::TT_Clothoid, GMP::UNDEFINED_DOUBLE, dRadius, dElement, bClockwise);
        oBuilder.Arc(dRadius, dElement, bClockwise);
        oBuilder.Transition(TT::TT_Clothoid, dRadius, GMP::UNDEFINED_DOUBLE, dElement, bClockwise);
        bClockwise = !bClockwise;
    }
}
