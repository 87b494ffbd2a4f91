/*
 * Checks how a mesh splits into its connected pieces and how it behaves when input is bad or
 * memory runs out. Strip supplies meshes whose triangle and vertex counts are easy to predict, and
 * AddCompound puts several of them into one mesh without joining them.
 */
#include "KitTestSupport.h"

#include <limits>

using MscKernel::Mesh::GPolyhedron;

namespace
{
// A strip of n triangles along x from x0, each sharing an edge with the next.
std::unique_ptr<GPolyhedron> Strip(int nTriangles, double dX0)
{
    std::vector<double> vecXyz;
    std::vector<std::uint32_t> vecTriangles;
    for (int i = 0; i < nTriangles + 2; ++i)
    {
        // Integer halving places the vertices in pairs: i = 4 and i = 5 both lie at dX0 + 2, with
        // y 0 and 1.
        vecXyz.insert(vecXyz.end(), {dX0 + i / 2, double(i % 2), 0.0});
    }
    for (int t = 0; t < nTriangles; ++t)
    {
        vecTriangles.insert(vecTriangles.end(), {std::uint32_t(t), std::uint32_t(t + 1), std::uint32_t(t + 2)});
    }
    auto poMesh = std::make_unique<GPolyhedron>();
    EXPECT_TRUE(poMesh->Build(vecXyz, vecTriangles));
    return poMesh;
}

TEST_F(KitTest, ExplodeKeepsTheLargestPieceAndReturnsTheRestBySize)
{
    auto poMesh = Strip(2, 0);
    poMesh->AddCompound(*Strip(5, 100));
    poMesh->AddCompound(*Strip(1, 200));
    poMesh->AddCompound(*Strip(3, 300));
    std::size_t nFirst = 0;
    std::size_t nSecond = 0;
    poMesh->GetNbElements(nFirst, nSecond);
    // Triangles 2 + 5 + 1 + 3 = 11; vertices, two more than triangles in each strip, 4 + 7 + 3 + 5
    // = 19.
    EXPECT_EQ(11u, nFirst) << "triangles first";
    EXPECT_EQ(19u, nSecond) << "vertices not joined";
    auto* poTable = new MscKernel::Collection::TableSimpleOf<GPolyhedron*>();
    poMesh->Explode(*poTable);
    ASSERT_EQ(4u, poTable->GetSize());
    EXPECT_EQ(poMesh.get(), (*poTable)[0]);
    EXPECT_EQ(5u, poMesh->GetNbTriangles());
    EXPECT_EQ(7u, poMesh->GetNbVertices());
    EXPECT_EQ(100.0, poMesh->GetVertices()[0]);
    const std::size_t anSizes[] = {5, 3, 2, 1};
    // Entry 0 is poMesh itself, still owned by its unique_ptr, so deleting starts at 1.
    for (std::size_t i = 1; i < 4; ++i)
    {
        EXPECT_EQ(anSizes[i], (*poTable)[i]->GetNbTriangles());
        delete (*poTable)[i];
    }
    delete poTable;
}

TEST_F(KitTest, MeshBuildRefusesWhatItCannotHold)
{
    GPolyhedron oMesh;
    EXPECT_FALSE(oMesh.Build({0, 0, 0, 1, 0, 0}, {0, 1, 2}));
    EXPECT_FALSE(oMesh.Build({0, 0, 0, 1, 0, 0, 0, 1, std::numeric_limits<double>::quiet_NaN()}, {0, 1, 2}));
    EXPECT_EQ(0u, oMesh.GetNbTriangles());
    auto poStrip = Strip(3, 0);
    // Ten bytes of headroom cannot hold even one more vertex of three doubles.
    ASSERT_EQ(0, MscKernel::Memory::MemoryLimitSetMaxi(MscKernel::Memory::MemoryLimitGetActual() + 10));
    EXPECT_THROW(oMesh = *poStrip, MscKernel::Exception::E_NotEnoughMemory);
    EXPECT_THROW(poStrip->AddCompound(*poStrip), MscKernel::Exception::E_NotEnoughMemory);
    EXPECT_EQ(3u, poStrip->GetNbTriangles());
}
} // namespace
