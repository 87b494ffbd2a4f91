// What the map draws of a geometry: a line of several elements passes through its corners,
// however long its elements are.
#include "ABLMap/MapGeometry.h"
#include "GMP/Area2DC.h"
#include "GMP/CircularArcC.h"
#include "GMP/LineC.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace
{
TEST(MapGeometryTest, AnOutlineIsDrawnThroughItsOwnCorners)
{
    // A zone as zone files give it: a 3 km outline of uneven straights, one edge an arc.
    const std::vector<GMP::Point3DC> vecCorners = {{0, 0}, {3000, 0}, {3000, 40}, {2960, 2000}, {0, 2000}};
    GMP::Area2DC oZone;
    for (size_t n = 0; n + 1 < vecCorners.size(); ++n)
        ASSERT_EQ(GMP::GMP_S_OK, oZone.AddSegment(GMP::LineC(vecCorners[n], vecCorners[n + 1])));
    GMP::CircularArcC oArc;
    ASSERT_EQ(GMP::GMP_S_OK, oArc.Create(vecCorners.back(), GMP::Point3DC(-300, 1000), vecCorners.front()));
    ASSERT_EQ(GMP::GMP_S_OK, oZone.AddSegment(oArc));

    const std::vector<std::pair<double, double>> vecDrawn = ABL::SampleGeometry(&oZone);
    for (const GMP::Point3DC& oCorner : vecCorners)
        EXPECT_NE(std::find(vecDrawn.begin(), vecDrawn.end(), std::pair(oCorner.GetX(), oCorner.GetY())), vecDrawn.end())
            << oCorner.GetX() << " " << oCorner.GetY();
    // The arc is still drawn bent, through its middle.
    const auto itMiddle = std::find_if(vecDrawn.begin(), vecDrawn.end(), [](const auto& o) {
        return std::hypot(o.first + 300.0, o.second - 1000.0) < 1e-6;
    });
    EXPECT_NE(itMiddle, vecDrawn.end());
    // No point twice where two elements meet.
    EXPECT_EQ(std::adjacent_find(vecDrawn.begin(), vecDrawn.end()), vecDrawn.end());
}
} // namespace
