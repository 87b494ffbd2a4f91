#pragma once

// The generated road of the road benchmarks: a centreline of alternating 40 m straights
// and arcs of radius 400 m turning each way in turn, far from the origin as survey
// coordinates are, and lines parallel to it.

#include "AlignmentBuilder.h"
#include "CV_RoadStringline.h"

#include <cmath>
#include <cstdint>

namespace WindingRoad
{
constexpr double ELEMENT_LENGTH = 40.0;
constexpr double RADIUS = 400.0;
inline const GMP::Point3DC START(1e6, 2e6);
constexpr double START_DIRECTION = 0.3;

// The plan of a line of nElements elements at an offset (positive right) from the
// centreline, without a profile.
inline GMP::RefCountPtrC<CV::RoadStringlineC> MakePlan(std::uint32_t ulId, double dOffset, int nElements)
{
    GMP::RefCountPtrC<CV::RoadStringlineC> spLine(new CV::RoadStringlineC());
    spLine->SetUniqueId(ulId);
    const GMP::Point3DC oStart(START.GetX() + dOffset * std::sin(START_DIRECTION),
                               START.GetY() - dOffset * std::cos(START_DIRECTION));
    AlignmentBuilderC oBuilder(*spLine, oStart, START_DIRECTION);
    bool bClockwise = true;
    for (int i = 0; i < nElements; i += 2)
    {
        oBuilder.Line(ELEMENT_LENGTH);
        // The centre lies on the inside of the turn: right of a clockwise arc.
        const double dRadius = bClockwise ? RADIUS - dOffset : RADIUS + dOffset;
        oBuilder.Arc(dRadius, ELEMENT_LENGTH * dRadius / RADIUS, bClockwise);
        bClockwise = !bClockwise;
    }
    return spLine;
}

// The same line level at dHeight.
inline GMP::RefCountPtrC<CV::RoadStringlineC> MakeStringline(std::uint32_t ulId, double dOffset, double dHeight,
                                                             int nElements)
{
    GMP::RefCountPtrC<CV::RoadStringlineC> spLine = MakePlan(ulId, dOffset, nElements);
    spLine->AddVerticalElement(GMP::LineC(GMP::Point3DC(0.0, dHeight), GMP::Point3DC(spLine->GetLength(), dHeight)));
    return spLine;
}
} // namespace WindingRoad
