/*
 * Runs whole surface builds through a library object and checks return codes, progress values,
 * exact insertions, resulting meshes and kit memory. A test fills cloud holders, lists them in a
 * surface, and hands the surface to BuildSurface with the fixture's mesh and clean parameters; the
 * mesh is then read back from the surface. Builds change the holders they are given, through
 * merging and cleaning, so tests that compare runs make fresh holders. Faults are armed with
 * KitFault just before the call they should hit and cleared afterwards, so that none reaches the
 * next case.
 */
#include "SolidcalcTestSupport.h"
#include "../../Platform/TmqMsc100/MeshChecks.h"

#include <algorithm>
#include <cfloat>
#include <functional>

using C3D::CleanParamsC;
using C3D::CloudC;
using C3D::MeshParamsC;
using C3D::SurfaceC;
using C3D::SurfaceConstrainC;
using MscKernel::Mesh::GPolyhedron;
using MscKernel::Testing::KitFault;

namespace
{
using Holder = boost::shared_ptr<CloudC>;

// A library object that counts the exact insertions it is asked for.
class CountingLibrary : public C3D::SolidcalcC
{
public:
    void SetExactInsertionParams(MeshParamsC& oParams) override
    {
        // Counts first and then forwards, so builds behave as with the plain library. The count is
        // never reset: it adds up over all the builds of one test, and starts at 0 for the next
        // because each test gets a new fixture object.
        ++nExact;
        C3D::SolidcalcC::SetExactInsertionParams(oParams);
    }
    int nExact = 0;
};

// A gentle slope of 20 × 20 m scanned at 0.4 m, with four stray points high above it.
std::vector<C3D::Point3> Slope(double dX0 = 0.0)
{
    std::vector<C3D::Point3> vecPoints;
    for (int i = 0; i <= 50; ++i)
    {
        for (int j = 0; j <= 50; ++j)
        {
            // The 51 × 51 grid gives 2601 ground points. The j % 3 term shifts x by up to 0.026
            // and the i * j term lifts z by up to 0.016, so the points are neither on an exact
            // grid nor in one plane. At i = 50 the ground reaches about 2.5.
            vecPoints.push_back({dX0 + 0.4 * i + 0.013 * (j % 3), 0.4 * j, 0.05 * i + 0.004 * ((i * j) % 5)});
        }
    }
    for (int k = 0; k < 4; ++k)
    {
        // The strays lie 0.05 apart at z = 30, nearly 29 above the ground there. They bring the
        // total to 2605, so a count of 2601 after a build means that just these four went.
        vecPoints.push_back({dX0 + 10 + 0.05 * k, 10, 30});
    }
    return vecPoints;
}

// Holds a counting library of its own beside the base fixture's, and default parameters that a
// test may change before it calls Build.
class PipelineTest : public SolidcalcTest
{
protected:
    void SetUp() override
    {
        SolidcalcTest::SetUp();
        // A fatal failure in SetUp makes the test framework skip the test body, so no test runs on
        // a library that did not initialise.
        ASSERT_TRUE(m_oCounting.Initialise());
        m_oCounting.GetDefaultMeshParams(m_oMesh);
        m_oCounting.GetDefaultCleanParams(m_oClean);
    }
    // Taking the pointer by value lets callers pass a pointer to a SurfaceConstrainC, which
    // converts to the base type here. The surface itself is still shared, so the caller sees the
    // mesh and the merged clouds.
    int Build(boost::shared_ptr<SurfaceC> poSurface, C3D::ProgressStateC* poProgress = nullptr)
    {
        return m_oCounting.BuildSurface(poSurface, m_oMesh, m_oClean, poProgress);
    }
    // The answer of GetMesh is dropped and the pointer starts as null, so callers test the result
    // against nullptr. The surface keeps the ownership: the pointer must not be deleted, nor used
    // after the surface has gone.
    static GPolyhedron* MeshOf(SurfaceC& oSurface)
    {
        GPolyhedron* poMesh = nullptr;
        oSurface.GetMesh(poMesh);
        return poMesh;
    }
    CountingLibrary m_oCounting;
    MeshParamsC m_oMesh;
    CleanParamsC m_oClean;
};

TEST_F(PipelineTest, BuildSurfaceStepByStep)
{
    RecordingProgress oProgress;
    boost::shared_ptr<SurfaceC> poNone;
    EXPECT_EQ(13, Build(poNone, &oProgress));
    EXPECT_TRUE(oProgress.vecSeen.empty()) << "before any progress";
    // A constrained surface whose boundary holds no point: 16 after the first merge.
    auto poConstrained = boost::make_shared<SurfaceConstrainC>();
    // This holder is used by two surfaces in turn. The build that ends with 16 must leave its
    // points usable, since the next surface builds from the same holder.
    Holder poScan = HolderOf(Slope());
    Holder poHollow = boost::make_shared<CloudC>();
    poConstrained->AddCloud(poScan);
    poConstrained->SetBoundary(poHollow);
    EXPECT_EQ(16, Build(poConstrained, &oProgress));
    EXPECT_EQ(std::vector<float>{0.1f}, oProgress.vecSeen);
    // Without fixed clouds (33) the build goes on, and makes no exact insertion.
    auto poSurface = boost::make_shared<SurfaceC>();
    poSurface->AddCloud(poScan);
    ASSERT_EQ(0, Build(poSurface));
    EXPECT_EQ(0, m_oCounting.nExact);
    ASSERT_NE(nullptr, MeshOf(*poSurface));
    EXPECT_EQ(2601u, poScan->GetNumberOfPoints()) << "the strays cleaned";
    // A surface without clouds fails at its first merge's end.
    auto poEmpty = boost::make_shared<SurfaceC>();
    EXPECT_EQ(6, Build(poEmpty));
}

TEST_F(PipelineTest, FewPointsAreMeshedWholeInModeOne)
{
    std::vector<C3D::Point3> vecPoints;
    for (int i = 0; i < 60; ++i)
    {
        // The two remainders scatter the points over a 10 × 8 area without random numbers, so each
        // run meshes the same plan.
        vecPoints.push_back({std::fmod(i * 7.31, 10.0), std::fmod(i * 3.17, 8.0), 0.1 * (i % 4)});
    }
    Holder poSmall = HolderOf(vecPoints);
    auto poSurface = boost::make_shared<SurfaceC>();
    poSurface->AddCloud(poSmall);
    m_oClean.clusterDivisor = 0; // keep every point
    ASSERT_EQ(0, Build(poSurface));
    GPolyhedron* poMesh = MeshOf(*poSurface);
    ASSERT_NE(nullptr, poMesh);
    std::vector<std::array<double, 2>> vecPlan;
    for (const C3D::Point3& oPoint : vecPoints)
    {
        vecPlan.push_back({oPoint.x, oPoint.y});
    }
    EXPECT_EQ(60u, poMesh->GetNbVertices());
    // A triangulation of n points with h of them on the hull has 2n - h - 2 triangles. With 60
    // points and, say, 10 on the hull that is 108; fewer would mean a hole or an unfilled hull.
    EXPECT_EQ(2 * 60 - MeshChecks::HullCount(vecPlan) - 2, poMesh->GetNbTriangles());
    EXPECT_TRUE(MeshChecks::EmptyCircumcircles(*poMesh));
}

TEST_F(PipelineTest, FixedPointsAndBoundaryEndExactInTheSurface)
{
    auto poSurface = boost::make_shared<SurfaceConstrainC>();
    Holder poScan = HolderOf(Slope());
    // Control points a little off the scanned ground, and a boundary ring inside the scan.
    Holder poFixed = HolderOf({{5.05, 5.05, 0.5}, {15.2, 12.1, 0.9}, {2.0, 17.0, 0.2}}, true);
    Holder poBoundary = HolderOf({{1, 1, 0.05}, {19, 1, 0.95}, {19, 19, 0.95}, {1, 19, 0.05}});
    poSurface->AddCloud(poScan);
    poSurface->AddCloud(poFixed);
    poSurface->SetBoundary(poBoundary);
    ASSERT_EQ(0, Build(poSurface));
    // The one fixed cloud in the list is enough to ask for exact insertion, once for the whole
    // build.
    EXPECT_EQ(1, m_oCounting.nExact);
    GPolyhedron* poMesh = MeshOf(*poSurface);
    ASSERT_NE(nullptr, poMesh);
    // All three control points and two of the four boundary corners are looked up, with their
    // heights, so a vertex moved onto the scanned ground would fail.
    for (const C3D::Point3& oPoint : {C3D::Point3{5.05, 5.05, 0.5}, C3D::Point3{15.2, 12.1, 0.9}, C3D::Point3{2.0, 17.0, 0.2},
                                      C3D::Point3{1, 1, 0.05}, C3D::Point3{19, 19, 0.95}})
    {
        EXPECT_TRUE(MeshChecks::HasVertex(*poMesh, {oPoint.x, oPoint.y, oPoint.z})) << oPoint.x << " " << oPoint.y;
    }
    EXPECT_EQ(4u, poBoundary->GetNumberOfPoints()) << "the boundary's holder untouched";
    Holder poMerged;
    // GetFirstCloud also places the iterator behind the first entry, so a GetNextCloud that fails
    // right after it proves that the list has one entry.
    ASSERT_EQ(0, poSurface->GetFirstCloud(poMerged));
    EXPECT_FALSE(poSurface->GetNextCloud(poMerged)) << "one merged cloud";
}

// A merged cloud that kept its first cloud's fixed flag is fixed: the second build inserts
// all its points exactly.
TEST_F(PipelineTest, ASecondBuildOfAFixedMergedCloudInsertsItExactly)
{
    Holder poFixed = HolderOf({{0, 0, 1}, {10, 0, 1}, {10, 10, 1}, {0, 10, 1}}, true);
    std::vector<C3D::Point3> vecScan;
    for (int i = 1; i < 20; ++i)
    {
        for (int j = 1; j < 20; ++j)
        {
            // The 19 × 19 points lie strictly inside the fixed square, so none coincides with a
            // corner: 361 + 4 = 365. Their heights differ by at most 0.004, which lets a build
            // with a tolerance leave many of them out.
            vecScan.push_back({0.5 * i, 0.5 * j, 1.0 + 0.002 * ((i + j) % 3)});
        }
    }
    Holder poScan = HolderOf(vecScan);
    auto poSurface = boost::make_shared<SurfaceC>();
    poSurface->AddCloud(poFixed);
    poSurface->AddCloud(poScan);
    ASSERT_EQ(0, Build(poSurface));
    EXPECT_TRUE(poFixed->IsFixed());
    EXPECT_EQ(365u, poFixed->GetNumberOfPoints()) << "the scan merged into the fixed first cloud";
    EXPECT_LT(MeshOf(*poSurface)->GetNbVertices(), 365u) << "the first build's tolerance left points out";
    ASSERT_EQ(0, Build(poSurface));
    // One exact insertion for each build: the first for the four corners, the second for the
    // merged cloud.
    EXPECT_EQ(2, m_oCounting.nExact);
    EXPECT_EQ(365u, MeshOf(*poSurface)->GetNbVertices()) << "every point of the fixed cloud exact";
    for (C3D::Point3 oPoint : PointsOf(*poFixed))
    {
        EXPECT_TRUE(MeshChecks::HasVertex(*MeshOf(*poSurface), {oPoint.x, oPoint.y, oPoint.z})) << oPoint.x << " " << oPoint.y << " " << oPoint.z;
    }
}

TEST_F(PipelineTest, PhasesEndInOrderAndACancelInAnyLeavesValidObjects)
{
    RecordingProgress oProgress;
    {
        auto poSurface = boost::make_shared<SurfaceC>();
        Holder poScan = HolderOf(Slope());
        Holder poFixed = HolderOf({{5, 5, 0.3}}, true);
        poSurface->AddCloud(poScan);
        poSurface->AddCloud(poFixed);
        // This complete run records each progress value; their number sets how many cancelled runs
        // follow below.
        ASSERT_EQ(0, Build(poSurface, &oProgress));
    }
    EXPECT_TRUE(std::is_sorted(oProgress.vecSeen.begin(), oProgress.vecSeen.end()));
    // The values are found by exact float comparison, so each phase must end by reporting
    // precisely its limit, not a sum that comes close to it.
    for (float fEnd : {0.1f, 0.4f, 0.5f, 0.8f, 1.0f})
    {
        EXPECT_NE(oProgress.vecSeen.end(), std::find(oProgress.vecSeen.begin(), oProgress.vecSeen.end(), fEnd)) << fEnd;
    }
    const int nNotifications = static_cast<int>(oProgress.vecSeen.size());
    // Notifications are counted from 1, hence the - 1 when the recorded value is looked up.
    // Surface and holders are made anew in each round, because a cancelled build may already have
    // merged or cleaned them.
    for (int nCancelAt = 1; nCancelAt <= nNotifications; ++nCancelAt)
    {
        auto poSurface = boost::make_shared<SurfaceC>();
        Holder poScan = HolderOf(Slope());
        Holder poFixed = HolderOf({{5, 5, 0.3}}, true);
        poSurface->AddCloud(poScan);
        poSurface->AddCloud(poFixed);
        RecordingProgress oCancelling;
        oCancelling.nCancelAt = nCancelAt;
        EXPECT_EQ(24, Build(poSurface, &oCancelling)) << "cancelled at " << nCancelAt << " (" << oProgress.vecSeen[nCancelAt - 1] << ")";
        GPolyhedron* poMesh = MeshOf(*poSurface);
        // A build cancelled early may have no mesh yet, which is allowed. A mesh that is there
        // must be whole.
        if (poMesh != nullptr)
        {
            // Starts at a value other than 0, so that a check which never writes its count cannot
            // pass.
            std::size_t nDefects = 9;
            EXPECT_EQ(0, poMesh->ManifoldCheck(nullptr, false, nDefects));
            EXPECT_EQ(0u, nDefects);
            EXPECT_TRUE(MeshChecks::AllCounterClockwise(*poMesh));
        }
        std::size_t nPoints = 0;
        Holder poCloud;
        // Without the reset the walk could start in the middle of the list, wherever the build
        // left the iterator, and count too few points.
        poSurface->ResetCloudIterator();
        while (poSurface->GetNextCloud(poCloud))
        {
            nPoints += poCloud->GetNumberOfPoints();
        }
        // A lower bound, since the total depends on the phase reached: 2605 + 1 points before
        // cleaning, 2602 once the four strays are gone.
        EXPECT_GE(nPoints, 2601u) << "no cloud lost its points";
    }
}

TEST_F(PipelineTest, KitFailuresComeThroughAndLeaveNothingBehind)
{
    // bRaise chooses between an exception of kind eKind and a plain failing answer; eKind has no
    // effect in the rows that answer.
    struct Case
    {
        const char* pszOperation;
        bool bRaise;
        KitFault::ExceptionKind eKind;
        int nResult;
    };
    // The same operation can give different codes by the way it fails: Direct3DMesh gives 8 when
    // it answers with a failure but 23 when it raises for lack of memory. An escape raised in
    // Tolerance3DMesh gives 24, the code of a cancelled build.
    const std::vector<Case> vecCases = {
        {"Append", false, KitFault::EXC_GENERIC, 6},
        {"ExplodeCloud", true, KitFault::EXC_FILE_ERROR, 7},
        {"Chain", false, KitFault::EXC_GENERIC, 16},
        {"BoxClean", true, KitFault::EXC_CRITICAL, 8},
        {"Direct3DMesh", false, KitFault::EXC_GENERIC, 8},
        {"Direct3DMesh", true, KitFault::EXC_NOT_ENOUGH_MEMORY, 23},
        {"Explode", true, KitFault::EXC_ESCAPE, 0}, // no defect: no repair
        {"Tolerance3DMesh", false, KitFault::EXC_GENERIC, 6},
        {"Tolerance3DMesh", true, KitFault::EXC_ESCAPE, 24},
    };
    for (const Case& oCase : vecCases)
    {
        auto poSurface = boost::make_shared<SurfaceConstrainC>();
        Holder poScan = HolderOf(Slope());
        // The second scan starts at x = 30, beyond the first, which ends near 20. Two clouds are
        // needed for the merge to have something to append, and the boundary encloses both.
        Holder poSecond = HolderOf(Slope(30.0));
        Holder poBoundary = HolderOf({{-1, -1, 0}, {60, -1, 0}, {60, 30, 0}, {-1, 30, 0}});
        poSurface->AddCloud(poScan);
        poSurface->AddCloud(poSecond);
        poSurface->SetBoundary(poBoundary);
        if (oCase.bRaise)
        {
            KitFault::RaiseNext(oCase.pszOperation, oCase.eKind, L"kit");
        }
        else
        {
            // The failing answer is 1 for Tolerance3DMesh and 0 for the others. The std::string
            // makes this a comparison of characters; two char pointers would be compared by
            // address.
            KitFault::AnswerNext(oCase.pszOperation, oCase.pszOperation == std::string("Tolerance3DMesh") ? 1 : 0);
        }
        EXPECT_EQ(oCase.nResult, Build(poSurface)) << oCase.pszOperation << " " << oCase.eKind;
        // Needed even after a passing case: a fault whose operation was never called, as with
        // Explode, would otherwise stay armed for the next round.
        KitFault::Clear();
    }
}

// A direct meshing that fails after the kit made its mesh used to leave that mesh to the
// kit's count: each failed build shrank what later ones could use.
TEST_F(PipelineTest, AFailedMeshingFreesTheKitsMesh)
{
    // Every triangle longer than the maximum edge: the kit's mesh has none, "Poly is empty".
    m_oMesh.directFactor = 1e-6f;
    auto poSurface = boost::make_shared<SurfaceC>();
    Holder poScan = HolderOf(Slope());
    poSurface->AddCloud(poScan);
    ASSERT_EQ(8, Build(poSurface));
    // Measured after the first failed build, because that one also merges and cleans the cloud,
    // which may change what the kit holds. From here on only the meshing could add memory.
    const std::size_t nMemory = C3D::SolidcalcC::GetMemoryInUse();
    EXPECT_EQ(8, Build(poSurface));
    unsigned nDirect = 0;
    unsigned nRefine = 0;
    EXPECT_EQ(8, m_oCounting.MeshSurfaceTimed(poSurface, m_oMesh, nDirect, nRefine, nullptr));
    EXPECT_EQ(nMemory, C3D::SolidcalcC::GetMemoryInUse());
    EXPECT_EQ(nullptr, MeshOf(*poSurface));
}

TEST_F(PipelineTest, MeshSurfaceTimed)
{
    auto poSurface = boost::make_shared<SurfaceC>();
    // 77 marks the two times as unwritten, so the cancelled call below can be seen to leave the
    // direct time alone.
    unsigned nDirect = 77;
    unsigned nRefine = 77;
    EXPECT_EQ(6, m_oCounting.MeshSurfaceTimed(poSurface, m_oMesh, nDirect, nRefine, nullptr)) << "no cloud";
    Holder poScan = HolderOf(Slope());
    poSurface->AddCloud(poScan);
    RecordingProgress oCancelled;
    oCancelled.Cancel();
    EXPECT_EQ(24, m_oCounting.MeshSurfaceTimed(poSurface, m_oMesh, nDirect, nRefine, &oCancelled));
    EXPECT_EQ(77u, nDirect);
    ASSERT_EQ(0, m_oCounting.MeshSurfaceTimed(poSurface, m_oMesh, nDirect, nRefine, nullptr));
    EXPECT_LT(nDirect, 5000u);
    EXPECT_LT(nRefine, 5000u);
    EXPECT_NE(nullptr, MeshOf(*poSurface));
    // 2601 ground points and the four strays: this call only meshes, so the strays are part of the
    // surface it makes.
    EXPECT_EQ(2605u, poScan->GetNumberOfPoints()) << "no cleaning here";
}
} // namespace

namespace
{
// Calls that make no new or larger kit object, failing or not, give back all they took.
TEST_F(PipelineTest, CallsThatKeepNothingLeaveTheKitsMemoryAsItWas)
{
    Holder poScan = HolderOf(Slope());
    // Borrowed from poScan, which must outlive every case that uses the pointer.
    MscKernel::Cloud::GCloud* poCloud = KitCloudOf(*poScan);
    auto poSurface = boost::make_shared<SurfaceConstrainC>();
    poSurface->AddCloud(poScan);
    boost::shared_ptr<SurfaceC> poAsSurface = poSurface;
    Holder poEmpty = boost::make_shared<CloudC>();
    RecordingProgress oCancelled;
    oCancelled.Cancel();
    struct Case
    {
        const char* pszName;
        std::function<int()> fnCall;
    };
    // The calls capture by reference and run later, in the loop, so all they use has to be
    // declared before this list. Cases that need a fault arm it inside the call, right before the
    // operation it is meant for.
    const std::vector<Case> vecCases = {
        {"cluster distance", [&] { return static_cast<int>(m_oCounting.GetClusterDistance(poCloud, m_oClean) * 1000); }},
        {"smallest cluster", [&] { return static_cast<int>(m_oCounting.GetMinClusterSize(poCloud, m_oClean)); }},
        {"bounding face", [&] { return static_cast<int>(m_oCounting.GetBoundingFaceArea(poCloud)); }},
        {"explode refused", [&] {
             KitFault::AnswerNext("ExplodeCloud", 4);
             return m_oCounting.ExplodeCloud(poCloud, 0.5f, 10, nullptr);
         }},
        {"explode cancelled", [&] { return m_oCounting.ExplodeCloud(poCloud, 0.5f, 10, &oCancelled); }},
        {"clusters of an empty holder", [&] { return m_oCounting.RemoveClusters(poEmpty, m_oClean, nullptr); }},
        {"clip without boundary", [&] { return m_oCounting.ClipToBoundary(poSurface, nullptr); }},
        {"direct mesh of nothing", [&] {
             GPolyhedron* poMesh = nullptr;
             return m_oCounting.DirectMeshCloud(poEmpty, poMesh, m_oMesh, nullptr);
         }},
        {"direct mesh without memory", [&] {
             GPolyhedron* poMesh = nullptr;
             KitFault::RaiseNext("Direct3DMesh", KitFault::EXC_NOT_ENOUGH_MEMORY, L"full");
             return m_oCounting.DirectMeshCloud(poScan, poMesh, m_oMesh, nullptr);
         }},
        {"refine without mesh", [&] { return m_oCounting.RefineMesh(poAsSurface, poScan, m_oMesh, nullptr); }},
        {"build without boundary", [&] { return m_oCounting.BuildSurface(poAsSurface, m_oMesh, m_oClean, nullptr); }},
    };
    for (const Case& oCase : vecCases)
    {
        // Read anew for each case, so a call that keeps memory is reported under its own name and
        // does not fail the ones after it.
        const std::size_t nBefore = C3D::SolidcalcC::GetMemoryInUse();
        // The result is dropped on purpose of the check: success and failure alike must leave the
        // memory as it was. A mesh handed out through a local poMesh would show up here, as nobody
        // frees it.
        oCase.fnCall();
        EXPECT_EQ(nBefore, C3D::SolidcalcC::GetMemoryInUse()) << oCase.pszName;
        KitFault::Clear();
    }
}
} // namespace
