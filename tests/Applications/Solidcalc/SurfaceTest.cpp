/*
 * Tests a surface by itself, without a build: its list of shared cloud holders with one built-in
 * iterator, the sorting and merging of that list, the collecting of fixed points, the boundary of
 * a constrained surface and the ownership of the mesh. The surface shares holders with the caller,
 * so merging and sorting show in the caller's own holders, and many checks look there. Merging
 * empties the holders it takes in, while collecting copies. The mesh belongs to one surface alone.
 */
#include "SolidcalcTestSupport.h"

using C3D::CloudC;
using C3D::SurfaceC;
using MscKernel::Mesh::GPolyhedron;
using MscKernel::Testing::KitFault;

namespace
{
using Holder = boost::shared_ptr<CloudC>;

TEST_F(SolidcalcTest, CloudListAndIteration)
{
    SurfaceC oSurface;
    Holder poNone;
    EXPECT_FALSE(oSurface.AddCloud(poNone));
    Holder poOut;
    EXPECT_EQ(6, oSurface.GetFirstCloud(poOut));
    std::vector<Holder> vecClouds = {GridHolder(10), GridHolder(20), GridHolder(30)};
    oSurface.AddClouds(vecClouds);
    // A holder is recognised as the same entry by identity, and a second listing is refused;
    // otherwise its points would count twice in a merge.
    EXPECT_FALSE(oSurface.AddCloud(vecClouds[1])) << "already listed";
    ASSERT_EQ(0, oSurface.GetFirstCloud(poOut));
    EXPECT_EQ(vecClouds[0], poOut);
    ASSERT_TRUE(oSurface.GetNextCloud(poOut));
    EXPECT_EQ(vecClouds[1], poOut);
    ASSERT_TRUE(oSurface.GetNextCloud(poOut));
    EXPECT_FALSE(oSurface.GetNextCloud(poOut)) << "the end resets";
    // The call that reports the end also moves the iterator back, so the next one gives the first
    // cloud again.
    ASSERT_TRUE(oSurface.GetNextCloud(poOut));
    EXPECT_EQ(vecClouds[0], poOut);
    // The call above has already passed the first cloud; without the reset the loop would visit
    // two instead of three.
    oSurface.ResetCloudIterator();
    int nVisited = 0;
    while (oSurface.GetNextCloud(poOut))
    {
        ++nVisited;
    }
    EXPECT_EQ(3, nVisited);
    oSurface.ClearClouds();
    EXPECT_EQ(6, oSurface.GetFirstCloud(poOut));
    EXPECT_EQ(10u, vecClouds[0]->GetNumberOfPoints()) << "the caller's holders live on";
}

TEST_F(SolidcalcTest, SmallCloudsAreSortedWhenAdded)
{
    auto poHolder = boost::make_shared<CloudC>();
    std::vector<C3D::Point3> vecPoints = {{3, 0, 0}, {1, 0, 0}, {2, 0, 0}};
    poHolder->AddPoints(vecPoints);
    SurfaceC oSurface;
    oSurface.AddCloud(poHolder);
    // Read through the caller's holder: the sorting is done in place on the shared cloud, not on a
    // copy.
    EXPECT_EQ(1.0, KitCloudOf(*poHolder)->GetPoint(0).x);
    EXPECT_EQ(3.0, KitCloudOf(*poHolder)->GetPoint(2).x);
}

TEST_F(SolidcalcTest, SortPutsTheLargestFirstThenTheWidest)
{
    auto poDense = boost::make_shared<CloudC>();
    auto poSparse = boost::make_shared<CloudC>();
    std::vector<C3D::Point3> vecDense = {{0, 0, 0}, {1, 0, 0}};
    std::vector<C3D::Point3> vecSparse = {{0, 0, 0}, {5, 0, 0}};
    poDense->AddPoints(vecDense);
    poSparse->AddPoints(vecSparse);
    std::vector<Holder> vecClouds = {GridHolder(3), poDense, poSparse, GridHolder(700)};
    SurfaceC oSurface;
    oSurface.AddClouds(vecClouds);
    // True means that the first argument goes before the second. With two points each, the count
    // decides nothing and the larger mean distance wins, 5 against 1.
    EXPECT_TRUE(SurfaceC::CompareClouds(poSparse, poDense));
    EXPECT_FALSE(SurfaceC::CompareClouds(poDense, poSparse));
    EXPECT_TRUE(SurfaceC::CompareClouds(poDense, boost::make_shared<CloudC>()));
    oSurface.SortClouds();
    Holder poOut;
    // The expected order is 700 points, 3 points, then the two pairs with the sparse one ahead,
    // though it was listed after the dense one.
    oSurface.GetFirstCloud(poOut);
    EXPECT_EQ(vecClouds[3], poOut);
    oSurface.GetNextCloud(poOut);
    EXPECT_EQ(vecClouds[0], poOut);
    oSurface.GetNextCloud(poOut);
    EXPECT_EQ(poSparse, poOut);
    // A mean distance the kit cannot give leaves the order as it was.
    SurfaceC oOther;
    std::vector<Holder> vecTwo = {poDense, vecClouds[3]};
    oOther.AddClouds(vecTwo);
    // By count the cloud of 700 would move to the front, so finding the pair still first shows
    // that the failed sort changed nothing.
    KitFault::RaiseNext("GetMeanDistance", KitFault::EXC_FOREIGN, nullptr);
    oOther.SortClouds();
    oOther.GetFirstCloud(poOut);
    EXPECT_EQ(poDense, poOut);
    KitFault::RaiseNext("GetMeanDistance", KitFault::EXC_NOT_ENOUGH_MEMORY, L"full");
    // The same pair gave true above; a distance that cannot be had turns the answer into false
    // instead of letting the exception out.
    EXPECT_FALSE(SurfaceC::CompareClouds(poSparse, poDense));
}

TEST_F(SolidcalcTest, MergeThinsToTheBudgetIntoTheFirstCloud)
{
    std::vector<Holder> vecClouds = {GridHolder(400000), GridHolder(300000, 200.0), GridHolder(50, 500.0)};
    SurfaceC oSurface;
    oSurface.AddClouds(vecClouds);
    ASSERT_EQ(0, oSurface.MergeClouds(true, true, nullptr));
    // 580,000 / 700,000: 331,428 and 248,571 points; the 50 untouched.
    EXPECT_EQ(331428u + 248571u + 50u, vecClouds[0]->GetNumberOfPoints());
    // The holders merged away stay with the caller but no longer have a kit cloud, so they can't
    // be reused as sources.
    EXPECT_EQ(nullptr, KitCloudOf(*vecClouds[1]));
    EXPECT_EQ(nullptr, KitCloudOf(*vecClouds[2]));
    Holder poOut;
    oSurface.GetFirstCloud(poOut);
    EXPECT_FALSE(oSurface.GetNextCloud(poOut)) << "one entry left";
    MscKernel::Cloud::GCloud* poMerged = KitCloudOf(*vecClouds[0]);
    EXPECT_EQ(poMerged->GetNbPoints(), poMerged->GetCapacity()) << "compacted";
}

TEST_F(SolidcalcTest, MergeBelowTheBudgetAndWithoutFixed)
{
    Holder poFixed = GridHolder(1000, 900.0);
    poFixed->SetFixed(true);
    std::vector<Holder> vecClouds = {poFixed, GridHolder(300000), GridHolder(300000, 400.0)};
    SurfaceC oSurface;
    oSurface.AddClouds(vecClouds);
    ASSERT_EQ(0, oSurface.MergeClouds(false, true, nullptr));
    EXPECT_EQ(1000u, poFixed->GetNumberOfPoints()) << "fixed: untouched, unthinned";
    // Each scan is cut to 300,000 * 580,000 / 600,000 = 290,000 points. Had the 1000 fixed points
    // been counted in, the sum would be below 580,000.
    EXPECT_EQ(580000u, vecClouds[1]->GetNumberOfPoints()) << "the fixed cloud is outside the budget";
    Holder poOut;
    oSurface.GetFirstCloud(poOut);
    EXPECT_EQ(poFixed, poOut);
    EXPECT_TRUE(oSurface.GetNextCloud(poOut));
    EXPECT_FALSE(oSurface.GetNextCloud(poOut));
}

// A join that failed used to be reported as success, its points freed.
TEST_F(SolidcalcTest, MergeStopsAtAFailedJoin)
{
    std::vector<Holder> vecClouds = {GridHolder(200), GridHolder(300, 100.0), GridHolder(400, 200.0)};
    SurfaceC oSurface;
    oSurface.AddClouds(vecClouds);
    // Refuses the first join, of the 300 points onto the 200. The merge must stop there, with both
    // counts unchanged and all three holders still listed.
    KitFault::AnswerNext("Append", 0);
    EXPECT_EQ(6, oSurface.MergeClouds(true, true, nullptr));
    EXPECT_EQ(200u, vecClouds[0]->GetNumberOfPoints());
    EXPECT_EQ(300u, vecClouds[1]->GetNumberOfPoints());
    Holder poOut;
    // GetFirstCloud accounts for the first entry and leaves the iterator behind it, so the loop
    // counts from the second one on.
    int nListed = oSurface.GetFirstCloud(poOut) == 0 ? 1 : 0;
    while (oSurface.GetNextCloud(poOut))
    {
        ++nListed;
    }
    EXPECT_EQ(3, nListed);
}

TEST_F(SolidcalcTest, CollectFixedPoints)
{
    SurfaceC oSurface;
    std::vector<Holder> vecClouds = {GridHolder(10)};
    oSurface.AddClouds(vecClouds);
    Holder poTarget;
    // The target may be a null holder, which the call fills. 33 says that no fixed cloud was
    // found; the target is still usable and just has no points.
    EXPECT_EQ(33, oSurface.CollectFixedPoints(poTarget));
    ASSERT_TRUE(poTarget);
    ASSERT_NE(nullptr, KitCloudOf(*poTarget)) << "an empty kit cloud is left in the target";
    EXPECT_EQ(0u, poTarget->GetNumberOfPoints());
    Holder poFixed = GridHolder(7, 50.0);
    poFixed->SetFixed(true);
    oSurface.AddCloud(poFixed);
    EXPECT_EQ(0, oSurface.CollectFixedPoints(poTarget));
    EXPECT_EQ(7u, poTarget->GetNumberOfPoints());
    // The points are copied, so the fixed cloud keeps its own for the merge or a later collection.
    EXPECT_EQ(7u, poFixed->GetNumberOfPoints());
    Holder poOut;
    EXPECT_TRUE(oSurface.GetNextCloud(poOut)) << "the iterator is left at the start";
    EXPECT_EQ(vecClouds[0], poOut);
}

TEST_F(SolidcalcTest, CollectFixedPointsWithoutMemory)
{
    SurfaceC oSurface;
    Holder poFixed = GridHolder(7);
    poFixed->SetFixed(true);
    oSurface.AddCloud(poFixed);
    Holder poTarget;
    const std::size_t nMemory = C3D::SolidcalcC::GetMemoryInUse();
    // With the limit at the present use, the next request for memory must fail. The limit is
    // static and so holds for the whole process; it has to be raised again before GridHolder below
    // asks for memory, and for the tests that follow.
    ASSERT_EQ(0, C3D::SolidcalcC::SetMemoryLimit(static_cast<unsigned>(nMemory)));
    EXPECT_EQ(23, oSurface.CollectFixedPoints(poTarget));
    EXPECT_EQ(nMemory, C3D::SolidcalcC::GetMemoryInUse());
    ASSERT_EQ(0, C3D::SolidcalcC::SetMemoryLimit(C3D::MEMORY_CEILING));
    poTarget = GridHolder(3);
    KitFault::AnswerNext("Append", 0);
    EXPECT_EQ(6, oSurface.CollectFixedPoints(poTarget)) << "a refused append is no collection";
    // The three points already in the target stay, so a refused append neither adds to it nor
    // clears it.
    EXPECT_EQ(3u, poTarget->GetNumberOfPoints());
}

TEST_F(SolidcalcTest, ConstrainedSurfaceBoundary)
{
    C3D::SurfaceConstrainC oSurface;
    Holder poBoundary;
    EXPECT_FALSE(oSurface.GetBoundary(poBoundary));
    std::vector<Holder> vecClouds = {GridHolder(100)};
    oSurface.AddClouds(vecClouds);
    // With true as first argument the boundary is to be merged as well, which fails without one;
    // with false the same surface merges.
    EXPECT_EQ(6, oSurface.MergeClouds(true, nullptr)) << "no boundary";
    EXPECT_EQ(0, oSurface.MergeClouds(false, nullptr));
    poBoundary = GridHolder(4, 300.0);
    oSurface.SetBoundary(poBoundary);
    Holder poTarget;
    EXPECT_EQ(33, oSurface.CollectFixedPoints(poTarget)) << "33 even with boundary points";
    // The code tells only about fixed clouds, so a caller can't take 33 to mean an empty target:
    // here it holds the four boundary points.
    EXPECT_EQ(4u, poTarget->GetNumberOfPoints());
    ASSERT_EQ(0, oSurface.MergeClouds(true, nullptr));
    EXPECT_EQ(104u, vecClouds[0]->GetNumberOfPoints());
    // The merge takes the boundary's points away, 100 + 4 = 104, and leaves its holder without a
    // kit cloud. GetBoundary still succeeds and returns that emptied holder, so its success does
    // not mean that there are points.
    EXPECT_EQ(nullptr, KitCloudOf(*poBoundary));
    Holder poGot;
    EXPECT_TRUE(oSurface.GetBoundary(poGot));
    EXPECT_EQ(poBoundary, poGot);
    C3D::SurfaceConstrainC oCopy(oSurface);
    Holder poCopied;
    EXPECT_TRUE(oCopy.GetBoundary(poCopied));
    EXPECT_EQ(poBoundary, poCopied) << "the boundary holder is shared";
}

TEST_F(SolidcalcTest, MeshOwnershipAndCopies)
{
    SurfaceC oSurface;
    GPolyhedron* poOut = nullptr;
    EXPECT_FALSE(oSurface.GetMesh(poOut));
    auto* poMesh = new GPolyhedron();
    ASSERT_TRUE(poMesh->Build({0, 0, 0, 1, 0, 0, 0, 1, 0}, {0, 1, 2}));
    // From here the surface owns the mesh, which is why the test never deletes it.
    oSurface.SetMesh(poMesh);
    ASSERT_TRUE(oSurface.GetMesh(poOut));
    EXPECT_EQ(poMesh, poOut);
    // The held mesh handed again used to be freed and then kept.
    bool bCopy = true;
    // Handing in the mesh already held must change nothing, with or without the copy flag: the
    // pointer stays the same and its triangle is still there.
    oSurface.SetMesh(poMesh, bCopy);
    oSurface.SetMesh(poMesh);
    ASSERT_TRUE(oSurface.GetMesh(poOut));
    EXPECT_EQ(poMesh, poOut);
    EXPECT_EQ(1u, poOut->GetNbTriangles());
    std::vector<Holder> vecClouds = {GridHolder(5)};
    oSurface.AddClouds(vecClouds);
    SurfaceC oCopy(oSurface);
    ASSERT_TRUE(oCopy.GetMesh(poOut));
    EXPECT_NE(poMesh, poOut) << "a copy has its own mesh";
    EXPECT_EQ(3u, poOut->GetNbVertices());
    Holder poFirst;
    oCopy.GetFirstCloud(poFirst);
    EXPECT_EQ(vecClouds[0], poFirst) << "and shares the clouds";
    SurfaceC& oSame = oCopy;
    // Assigning a surface to itself must not free the mesh before it is copied.
    oCopy = oSame;
    EXPECT_TRUE(oCopy.GetMesh(poOut));
    // The copy of the mesh fails inside the assignment. No exception comes out; the target ends up
    // with neither mesh nor clouds, so a caller has to ask for the mesh to notice the failure.
    KitFault::RaiseNext("AssignMesh", KitFault::EXC_NOT_ENOUGH_MEMORY, L"full");
    SurfaceC oFailed;
    oFailed = oSurface;
    EXPECT_FALSE(oFailed.GetMesh(poOut));
    EXPECT_EQ(6, oFailed.GetFirstCloud(poFirst));
    oSurface.DeleteMesh();
    EXPECT_FALSE(oSurface.GetMesh(poOut));
}
} // namespace
