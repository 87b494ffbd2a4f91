/*
 * Runs point sets with a boundary ring through the engine and checks the trimmed mesh.
 * BoundaryCases appends the ring's corners to each point set, so they are nodes before the
 * boundary is applied. The test triangulates, assigns the result to a ConstrainedC, applies the
 * ring and only then checks. ExpectRingConstrained collects the constrained sides into a neighbour
 * map, and ExpectConstrainedChain walks that map along each ring segment. Area and node counts
 * complete the checks.
 */
#include "TriTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

using namespace TriTest;

namespace
{
// A closed ring about (500, 500): convex with all radii equal, concave (a star with a concave
// corner between every two spikes) otherwise.
std::vector<XyzS> Ring(int nCorners, double dInner, double dOuter, double dTurn = 0.1)
{
    std::vector<XyzS> v;
    for (int k = 0; k < nCorners; ++k)
    {
        const double a = dTurn + 2.0 * M_PI * k / nCorners;
        // Even corners take the outer radius and odd ones the inner, so an even nCorners is needed
        // for the radii to alternate across the closing segment too.
        const double r = k % 2 == 0 ? dOuter : dInner;
        v.push_back({Grid(500.0 + r * std::cos(a)), Grid(500.0 + r * std::sin(a)), 105.0});
    }
    return v;
}

// Survey points exactly on the ring's segments and within the tolerance of them.
std::vector<XyzS> NearRing(const std::vector<XyzS>& vRing)
{
    std::vector<XyzS> v;
    for (std::size_t i = 0; i < vRing.size(); ++i)
    {
        const XyzS& a = vRing[i];
        // The modulo joins the last corner back to the first, which closes the ring.
        const XyzS& b = vRing[(i + 1) % vRing.size()];
        const double dx = b.x - a.x, dy = b.y - a.y, l = std::hypot(dx, dy);
        // An exact grid point on the segment exists where the segment runs along an axis;
        // elsewhere the points lie within a grid step of it.
        v.push_back({Grid(a.x + 0.5 * dx), Grid(a.y + 0.5 * dy), 104.0});
        // (-dy, dx) / l is the unit normal to the left of a to b, so this point is moved 0.00004
        // off the segment before Grid is applied. Ring runs counterclockwise, so left is the inner
        // side.
        v.push_back({Grid(a.x + 0.3 * dx - 0.00004 * dy / l), Grid(a.y + 0.3 * dy + 0.00004 * dx / l), 104.5});
    }
    return v;
}

struct BoundaryCaseS
{
    const char* pszName;
    std::vector<XyzS> vPoints;
    std::vector<XyzS> vRing;
};

std::vector<BoundaryCaseS> BoundaryCases()
{
    std::vector<BoundaryCaseS> v;
    const auto Add = [&v](const char* pszName, std::vector<XyzS> vPoints, const std::vector<XyzS>& vRing,
                          bool bNearRing) {
        vPoints.insert(vPoints.end(), vRing.begin(), vRing.end());
        if (bNearRing)
        {
            const std::vector<XyzS> vNear = NearRing(vRing);
            vPoints.insert(vPoints.end(), vNear.begin(), vNear.end());
        }
        v.push_back({pszName, std::move(vPoints), vRing});
    };
    Add("uniform convex", Uniform(1500, 11), Ring(16, 300.0, 300.0), false);
    Add("uniform concave", Uniform(1500, 12), Ring(40, 150.0, 420.0), false);
    Add("clustered concave", Clustered(1500, 13), Ring(24, 200.0, 450.0), false);
    Add("grid concave", RegularGrid(40, 25.0), Ring(30, 180.0, 400.0), false);
    Add("points on the ring", Uniform(800, 14), Ring(20, 250.0, 400.0), true);
    // Turned by 45 degrees, the four corners lie about 212.13 from the centre in both x and y,
    // near 287.87 and 712.13, so the sides run along the axes.
    Add("axis ring with points on it", Uniform(800, 15), Ring(4, 300.0, 300.0, M_PI / 4), true);
    Add("rows convex", CollinearRows(8, 40), {{1, 1, 0}, {50, 1, 0}, {50, 30, 0}, {1, 30, 0}}, false);
    return v;
}

// Follows constrained sides from A towards B, each step ending on the segment nearer to B.
void ExpectConstrainedChain(const std::map<const TRI::NodeC*, std::vector<const TRI::NodeC*>>& oConstrained,
                            const TRI::NodeC* A, const TRI::NodeC* B)
{
    const TRI::NodeC* pCurrent = A;
    for (std::size_t nSteps = 0; pCurrent != B; ++nSteps)
    {
        // The limit ends a walk that takes too long. A fatal assertion returns from this function
        // only, so the caller goes on with the next segment.
        ASSERT_LT(nSteps, 10000u);
        const TRI::NodeC* pNext = nullptr;
        const auto it = oConstrained.find(pCurrent);
        ASSERT_NE(it, oConstrained.end()) << "no constrained side at " << pCurrent->GetX() << " " << pCurrent->GetY();
        for (const TRI::NodeC* X : it->second)
        {
            const bool bOnSegment = X == B || std::fabs(TRI::SignedDist2D(*A, *B, *X)) < TRI::EPSILON_1D;
            // Each step must come strictly closer to B, so the walk cannot turn back although the
            // map lists every side in both directions. Where several neighbours qualify, the last
            // one listed is taken.
            if (bOnSegment && TRI::Dist2DSquared(*X, *B) < TRI::Dist2DSquared(*pCurrent, *B))
            {
                pNext = X;
            }
        }
        ASSERT_NE(pNext, nullptr) << "segment chain broken at " << pCurrent->GetX() << " " << pCurrent->GetY();
        pCurrent = pNext;
    }
}

void ExpectRingConstrained(const TRI::TriangulationC& T, const std::vector<TRI::NodeC*>& vRing)
{
    std::map<const TRI::NodeC*, std::vector<const TRI::NodeC*>> oConstrained;
    for (const TRI::TrigC* t : T.GetTrigs())
    {
        for (int i = 1; i <= 3; ++i)
        {
            if (t->IsSideConstrained(i))
            {
                // Side i lies opposite node i: side 1 joins nodes 2 and 3, side 2 joins 3 and 1,
                // side 3 joins 1 and 2.
                const TRI::NodeC* a = t->GetN(i % 3 + 1);
                const TRI::NodeC* b = t->GetN((i + 1) % 3 + 1);
                // Entered from both ends because a ring segment may run either way along the side.
                // A side marked in both of its triangles is listed twice, which does not affect
                // the walk.
                oConstrained[a].push_back(b);
                oConstrained[b].push_back(a);
            }
        }
    }
    for (std::size_t i = 0; i < vRing.size(); ++i)
    {
        // The ring has its own node objects, while the map is keyed by the mesh's nodes, so each
        // corner is first looked up in the mesh.
        const TRI::NodeC* A = T.FindNode(*vRing[i]);
        const TRI::NodeC* B = T.FindNode(*vRing[(i + 1) % vRing.size()]);
        ASSERT_TRUE(A && B);
        ExpectConstrainedChain(oConstrained, A, B);
    }
}
} // namespace

TEST(BoundaryProperty, TrimmedTriangulationFollowsTheRing)
{
    for (const BoundaryCaseS& oCase : BoundaryCases())
    {
        SCOPED_TRACE(oCase.pszName);
        // Caught inside the loop, an engine error fails this case and the remaining cases still
        // run.
        try
        {
            const NodeSetC oNodes(oCase.vPoints);
            const NodeSetC oRing(oCase.vRing);
            std::vector<TRI::NodeC*> vCoincident, vRemoved;
            TRI::DelaunayC oDelaunay(oNodes.Nodes(), &vCoincident, nullptr, 3, 0);
            TRI::ConstrainedC oConstrained;
            oConstrained = oDelaunay;
            oConstrained.ApplyBoundary(oRing.Nodes(), true, &vRemoved);
            ExpectSoundMesh(oConstrained);
            ExpectRingConstrained(oConstrained, oRing.Nodes());
            ExpectConstrainedDelaunay(oConstrained);
            EXPECT_NEAR(PlanArea(oConstrained), std::fabs(PolygonArea(oRing.Nodes())), 1e-6 * PlanArea(oConstrained));
            // Every input node must be accounted for once: kept in the mesh, reported as
            // coincident, or removed by the boundary.
            EXPECT_EQ(oConstrained.GetNodes().size() + vCoincident.size() + vRemoved.size(), oNodes.size());
            // The removed nodes are deleted here, after the last check that counts them.
            for (TRI::NodeC* N : vRemoved)
            {
                delete N;
            }
        }
        catch (const TRI::TriangulationErrorC& e)
        {
            ADD_FAILURE() << "error " << e.GetKind();
        }
    }
}
