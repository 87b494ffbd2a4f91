#include "TriTestSupport.h"

#include <gtest/gtest.h>

using namespace TriTest;

namespace
{
struct NodeCaseS
{
    const char* pszName;
    std::vector<XyzS> vPoints;
};

std::vector<NodeCaseS> NodeCases()
{
    return {
        {"uniform", Uniform(1500, 1)},
        {"clustered", Clustered(1500, 2)},
        {"grid", RegularGrid(30, 1.5)},
        {"fine grid", RegularGrid(20, 0.002)},
        {"circles", OnCircles(6, 40)},
        {"rows", CollinearRows(8, 40)},
        {"stacked", Stacked(400, 3)},
    };
}

// Every inner side passes the in-circle test: the far corner across it does not lie inside
// the circle by more than the tolerance. The test is one-sided, and with the tolerance the two
// triangles of a nearly cocircular quadrilateral can disagree, so one passing side suffices.
void ExpectInCircleHolds(const TRI::TriangulationC& T)
{
    for (const TRI::TrigC* t : T.GetTrigs())
    {
        const TRI::CircC oCircle(*t);
        for (int i = 1; i <= 3; ++i)
        {
            const TRI::NodeC* P = t->GetFarNode(i);
            if (!P || oCircle.Position2D(*P) != 0)
            {
                continue;
            }
            const TRI::TrigC* u = t->GetT(i);
            const TRI::CircC oOther(*u);
            EXPECT_NE(oOther.Position2D(*u->GetFarNode(u->GetNeighborIndex(t))), 0)
                << "far corner inside the circle at " << P->GetX() << " " << P->GetY();
        }
    }
}
} // namespace

TEST(DelaunayProperty, PlainBuildIsASoundDelaunayMeshOfTheHull)
{
    for (const NodeCaseS& oCase : NodeCases())
    {
        SCOPED_TRACE(oCase.pszName);
        try
        {
        const NodeSetC oNodes(oCase.vPoints);
        std::vector<TRI::NodeC*> vCoincident;
        TRI::DelaunayC oDelaunay(oNodes.Nodes(), &vCoincident, nullptr, 3, 0);
        ExpectSoundMesh(oDelaunay);
        ExpectInCircleHolds(oDelaunay);
        ExpectConstrainedDelaunay(oDelaunay);
        EXPECT_EQ(oDelaunay.GetNodes().size() + vCoincident.size(), oNodes.size());
        std::vector<TRI::NodeC*> vRing;
        oDelaunay.GetOuterRing(vRing);
        const std::size_t n = oDelaunay.GetNodes().size(), h = vRing.size();
        EXPECT_EQ(oDelaunay.GetTrigs().size(), 2 * n - h - 2);
        std::vector<TRI::NodeC*> vHull, vInner;
        TRI::GetConvexHull(oNodes.Nodes(), vHull, vInner, TRI::CHM_GrahamScan);
        EXPECT_NEAR(PlanArea(oDelaunay), -PolygonArea(vHull), 1e-6 * std::fabs(PolygonArea(vHull)));
        }
        catch (const TRI::TriangulationErrorC& e)
        {
            ADD_FAILURE() << "error " << e.GetKind();
        }
    }
}
