#include "TriTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using namespace TriTest;

namespace
{
// A kerb line measured every dStep along the bearing dAngle from (x0, y0), each point
// rounded to the grid as the instrument stores it: the points lie within half a grid step
// of the line but almost never exactly on it.
std::vector<XyzS> Row(double x0, double y0, double dAngle, double dStep, int n)
{
    std::vector<XyzS> v;
    for (int k = 0; k < n; ++k)
    {
        v.push_back({Grid(x0 + k * dStep * std::cos(dAngle)), Grid(y0 + k * dStep * std::sin(dAngle)),
                     Grid(100.0 + 0.01 * k)});
    }
    return v;
}

// The point at dAlong of the row's length and dOffset to its left.
XyzS Beside(const std::vector<XyzS>& vRow, double dAlong, double dOffset)
{
    const XyzS& a = vRow.front();
    const XyzS& b = vRow.back();
    const double dx = b.x - a.x, dy = b.y - a.y, l = std::hypot(dx, dy);
    return {Grid(a.x + dAlong * dx - dOffset * dy / l), Grid(a.y + dAlong * dy + dOffset * dx / l), 99.0};
}

struct RowCaseS
{
    std::string sName;
    std::vector<XyzS> vPoints;
};

// The row on the hull (everything else to its left) and inside (points on both sides), with
// and without points a few grid steps off the line.
std::vector<RowCaseS> RowCases()
{
    std::vector<RowCaseS> v;
    const double aAngles[] = {0.1234, 0.7854, 1.9, 2.61, 4.0, 5.3};
    const double aSteps[] = {0.0001, 0.0003, 0.0137, 0.5, 3.0};
    for (const double dAngle : aAngles)
    {
        for (const double dStep : aSteps)
        {
            const std::vector<XyzS> vRow = Row(1000.0, 2000.0, dAngle, dStep, 40);
            const double l = 39 * dStep;
            for (const bool bOffLine : {false, true})
            {
                std::vector<XyzS> vPoints = vRow;
                if (bOffLine)
                {
                    for (const double dAlong : {0.23, 0.51, 0.77})
                    {
                        vPoints.push_back(Beside(vRow, dAlong, 0.0003 + 0.1 * dStep));
                    }
                }
                const std::string sName = "bearing " + std::to_string(dAngle) + " step " + std::to_string(dStep) +
                                          (bOffLine ? " with off-line points" : "");
                std::vector<XyzS> vHull = vPoints;
                const XyzS aFar[] = {Beside(vRow, 0.9, 0.6 * l + 0.01), Beside(vRow, 0.1, 0.5 * l + 0.01)};
                vHull.insert(vHull.end(), std::begin(aFar), std::end(aFar));
                v.push_back({"hull, " + sName, vHull});
                std::vector<XyzS> vInside = vPoints;
                const XyzS aAround[] = {Beside(vRow, -0.2, -0.4 * l - 0.01), Beside(vRow, 1.2, -0.4 * l - 0.01),
                                        Beside(vRow, 1.2, 0.4 * l + 0.01), Beside(vRow, -0.2, 0.4 * l + 0.01)};
                vInside.insert(vInside.end(), std::begin(aAround), std::end(aAround));
                v.push_back({"inside, " + sName, vInside});
            }
        }
    }
    return v;
}

double RingArea(const std::vector<TRI::NodeC*>& vRing)
{
    return std::fabs(PolygonArea(vRing));
}

// Nodes within the tolerance of a hull side and on its line's grid points are inserted on
// it, so the border may pass up to that far inside the hull.
double AreaTolerance(const std::vector<TRI::NodeC*>& vRing)
{
    double dPerimeter = 0.0;
    for (std::size_t i = 0; i < vRing.size(); ++i)
    {
        dPerimeter += std::sqrt(TRI::Dist2DSquared(*vRing[i], *vRing[(i + 1) % vRing.size()]));
    }
    return TRI::EPSILON_1D * dPerimeter;
}

// The boundary applied to the Delaunay build of the points gives a sound mesh with the
// ring's area and accounts for every node.
void ExpectTrimmedToTheRing(const std::vector<XyzS>& vPoints, const std::vector<XyzS>& vRing)
{
    const NodeSetC oNodes(vPoints), oRing(vRing);
    std::vector<TRI::NodeC*> vCoincident, vRemoved;
    TRI::DelaunayC oDelaunay(oNodes.Nodes(), &vCoincident, nullptr, 3, 0);
    TRI::ConstrainedC oConstrained;
    oConstrained = oDelaunay;
    try
    {
        oConstrained.ApplyBoundary(oRing.Nodes(), true, &vRemoved);
        ExpectSoundMesh(oConstrained);
        ExpectConstrainedDelaunay(oConstrained);
        EXPECT_NEAR(PlanArea(oConstrained), RingArea(oRing.Nodes()), AreaTolerance(oRing.Nodes()));
        EXPECT_EQ(oConstrained.GetNodes().size() + vCoincident.size() + vRemoved.size(), oNodes.size());
    }
    catch (const TRI::TriangulationErrorC& e)
    {
        ADD_FAILURE() << "error " << e.GetKind();
    }
    for (TRI::NodeC* N : vRemoved)
    {
        delete N;
    }
}
} // namespace

TEST(StraightRow, PlainBuildTriangulatesTheRow)
{
    for (const RowCaseS& oCase : RowCases())
    {
        SCOPED_TRACE(oCase.sName);
        const NodeSetC oNodes(oCase.vPoints);
        try
        {
            std::vector<TRI::NodeC*> vCoincident;
            TRI::DelaunayC oDelaunay(oNodes.Nodes(), &vCoincident, nullptr, 3, 0);
            ExpectSoundMesh(oDelaunay);
            ExpectConstrainedDelaunay(oDelaunay);
            EXPECT_EQ(oDelaunay.GetNodes().size() + vCoincident.size(), oNodes.size());
            std::vector<TRI::NodeC*> vRing, vHull, vInner;
            oDelaunay.GetOuterRing(vRing);
            EXPECT_EQ(oDelaunay.GetTrigs().size(), 2 * oDelaunay.GetNodes().size() - vRing.size() - 2);
            TRI::GetConvexHull(oNodes.Nodes(), vHull, vInner, TRI::CHM_GrahamScan);
            EXPECT_NEAR(PlanArea(oDelaunay), RingArea(vHull), AreaTolerance(vHull));
        }
        catch (const TRI::TriangulationErrorC& e)
        {
            ADD_FAILURE() << "error " << e.GetKind();
        }
    }
}

// A ring side along the row: the row's nodes lie within the tolerance of the segment, and
// within it a side back to a node behind overlaps the segment too; the boundary passes
// through them in order along the segment and trims to the ring's area.
TEST(StraightRow, BoundaryAlongTheRowTrimsToTheRing)
{
    for (const double dAngle : {0.1234, 0.7854, 1.9, 2.61, 4.0, 5.3})
    {
        for (const double dStep : {0.0001, 0.0003, 0.0137, 0.5, 3.0})
        {
            SCOPED_TRACE("bearing " + std::to_string(dAngle) + " step " + std::to_string(dStep));
            std::vector<XyzS> vPoints = Row(1000.0, 2000.0, dAngle, dStep, 40);
            const double l = 39 * dStep;
            const std::vector<XyzS> vRing{vPoints.front(), vPoints.back(), Beside(vPoints, 0.9, 0.6 * l + 0.01),
                                          Beside(vPoints, 0.1, 0.5 * l + 0.01)};
            vPoints.insert(vPoints.end(), vRing.begin() + 2, vRing.end());
            ExpectTrimmedToTheRing(vPoints, vRing);
        }
    }
}

// The ring side along the row in either direction, with points just off the row on both
// sides and further points on the outer side: a row node can lie within the tolerance of a
// diagonal that blocks the segment but off the segment itself.
TEST(StraightRow, BoundaryAlongTheRowAmongPointsTrimsToTheRing)
{
    for (int k = 0; k < 12; ++k)
    {
        const double dAngle = 0.05 + k * M_PI / 6;
        for (const double dStep : {0.0137, 0.5, 3.0})
        {
            for (int nVariant = 0; nVariant < 8; ++nVariant)
            {
                const bool bReverse = nVariant & 1, bOffLine = nVariant & 2, bOutside = nVariant & 4;
                SCOPED_TRACE("bearing " + std::to_string(dAngle) + " step " + std::to_string(dStep) +
                             (bReverse ? " reversed" : "") + (bOffLine ? " off-line" : "") +
                             (bOutside ? " outside" : ""));
                const std::vector<XyzS> vRow = Row(1000.0, 2000.0, dAngle, dStep, 40);
                const double l = 39 * dStep;
                std::vector<XyzS> vRing{vRow.front(), vRow.back(), Beside(vRow, 0.9, 0.6 * l + 0.01),
                                        Beside(vRow, 0.1, 0.5 * l + 0.01)};
                std::vector<XyzS> vPoints = vRow;
                vPoints.insert(vPoints.end(), vRing.begin() + 2, vRing.end());
                for (const double dAlong : {0.23, 0.51, 0.77})
                {
                    if (bOffLine)
                    {
                        vPoints.push_back(Beside(vRow, dAlong, 0.0003 + 0.1 * dStep));
                        vPoints.push_back(Beside(vRow, dAlong + 0.05, -0.0002 - 0.05 * dStep));
                    }
                    if (bOutside)
                    {
                        vPoints.push_back(Beside(vRow, dAlong - 0.3, -0.4 * l * dAlong - 0.01));
                    }
                }
                if (bReverse)
                {
                    std::reverse(vRing.begin(), vRing.end());
                }
                ExpectTrimmedToTheRing(vPoints, vRing);
            }
        }
    }
}
