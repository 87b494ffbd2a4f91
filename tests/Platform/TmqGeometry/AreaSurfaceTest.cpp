/*
 * Checks the surface an area computes from its outline of lines and arcs, against areas known from
 * elementary geometry. The result must be positive whichever way the outline runs, and an open
 * outline counts as closed by a straight edge.
 */
#include "GMP/Area2DC.h"
#include "GMP/CircularArcC.h"
#include "GMP/LineC.h"
#include <gtest/gtest.h>
#include <cmath>

using namespace GMP;

namespace
{
Area2DC Outline(const std::vector<Point3DC>& vecCorners, bool bClose)
{
    Area2DC oArea;
    // Four corners give four edges when closed and three when open; the modulo below leads the
    // last edge back to corner 0. At least one corner is needed, as size() - 1 would wrap around.
    const size_t nEdges = bClose ? vecCorners.size() : vecCorners.size() - 1;
    for (size_t i = 0; i < nEdges; ++i)
    {
        oArea.AddSegment(LineC(vecCorners[i], vecCorners[(i + 1) % vecCorners.size()]));
    }
    return oArea;
}
} // namespace

TEST(AreaSurfaceTest, StraightOutlinesEitherWayOpenOrClosed)
{
    const std::vector<Point3DC> vecSquare{{0, 0}, {2, 0}, {2, 3}, {0, 3}};
    EXPECT_DOUBLE_EQ(6.0, Outline(vecSquare, true).GetSurface());
    EXPECT_DOUBLE_EQ(6.0, Outline(vecSquare, false).GetSurface());
    // The 4 by 4 square has area 16; the corner at (2, 2) cuts out a triangle of 4 * 2 / 2 = 4.
    const std::vector<Point3DC> vecConcave{{0, 0}, {0, 4}, {4, 4}, {4, 0}, {2, 2}};
    EXPECT_DOUBLE_EQ(12.0, Outline(vecConcave, true).GetSurface());
    EXPECT_DOUBLE_EQ(0.0, Area2DC().GetSurface());
}

TEST(AreaSurfaceTest, ArcsAreFollowedNotCut)
{
    // A half disc of radius 1 closed by its diameter.
    Area2DC oArea;
    CircularArcC oArc;
    ASSERT_EQ(0, oArc.Create(Point3DC(1, 0), Point3DC(-1, 0), Point3DC(0, 0), false, 1e-9));
    oArea.AddSegment(oArc);
    EXPECT_NEAR(M_PI / 2.0, oArea.GetSurface(), 1e-12);
    // Either way round, and a bite out of a square: an arc turning clockwise into it.
    Area2DC oBack;
    ASSERT_EQ(0, oArc.Create(Point3DC(-1, 0), Point3DC(1, 0), Point3DC(0, 0), true, 1e-9));
    oBack.AddSegment(oArc);
    EXPECT_NEAR(M_PI / 2.0, oBack.GetSurface(), 1e-12);
    Area2DC oBitten;
    oBitten.AddSegment(LineC(Point3DC(1, 0), Point3DC(1, 2)));
    oBitten.AddSegment(LineC(Point3DC(1, 2), Point3DC(-1, 2)));
    oBitten.AddSegment(LineC(Point3DC(-1, 2), Point3DC(-1, 0)));
    ASSERT_EQ(0, oArc.Create(Point3DC(-1, 0), Point3DC(1, 0), Point3DC(0, 0), true, 1e-9));
    oBitten.AddSegment(oArc);
    // The arc passes through (0, 1), inside the 2 by 2 square, so its half disc is subtracted.
    EXPECT_NEAR(4.0 - M_PI / 2.0, oBitten.GetSurface(), 1e-12);
}
