/*
 * Runs the cleaning operations of `m_oLibrary` on small clouds and checks two things after a call:
 * the result code, and what became of the cloud. Failures are set up beforehand through
 * `KitFault`, which makes a named kit operation answer a given value or raise, and is spent by the
 * call that meets it. Refusals, faults and cancellations therefore come first and the successful
 * run late, because success removes points that the earlier checks count on. Several tests also
 * compare the kit cloud's address, since an equal count alone would not show that the object was
 * kept.
 */
#include "SolidcalcTestSupport.h"

using C3D::CleanParamsC;
using C3D::CloudC;
using MscKernel::Cloud::GCloud;
using MscKernel::Testing::KitFault;

namespace
{
using Holder = boost::shared_ptr<CloudC>;

// The parameters have to be filled by the library: a bare `CleanParamsC` is refused with 13 by
// `RemoveClusters`, as a later test shows.
CleanParamsC Defaults(C3D::SolidcalcC& oLibrary)
{
    CleanParamsC oParams;
    oLibrary.GetDefaultCleanParams(oParams);
    return oParams;
}

TEST_F(SolidcalcTest, ClusterDistanceAndSmallestClusterFromTheCloud)
{
    CleanParamsC oParams = Defaults(m_oLibrary);
    Holder poStrip = GridHolder(0);
    std::vector<C3D::Point3> vecStrip;
    // Lays 1000 points as 25 rows of 40, with a step of 0.02 both ways. Point 41, for example,
    // lands at x = 0.02 × 1 and y = 0.02 × 1. The distance expected below, 0.06, is three such
    // steps, and the cluster size of 10 is a hundredth of the points.
    for (int i = 0; i < 1000; ++i)
    {
        vecStrip.push_back({0.02 * (i % 40), 0.02 * (i / 40), 0.0});
    }
    poStrip->AddPoints(vecStrip);
    EXPECT_NEAR(0.06f, m_oLibrary.GetClusterDistance(KitCloudOf(*poStrip), oParams), 1e-6);
    EXPECT_EQ(10u, m_oLibrary.GetMinClusterSize(KitCloudOf(*poStrip), oParams));
    // Fifty coincident points have no spacing to derive a distance from, so 0.05 is expected
    // instead of 0.
    Holder poSame = HolderOf(std::vector<C3D::Point3>(50, C3D::Point3{1, 2, 3}));
    EXPECT_EQ(0.05f, m_oLibrary.GetClusterDistance(KitCloudOf(*poSame), oParams)) << "mean distance 0: the fallback";
    KitFault::RaiseNext("GetMeanDistance", KitFault::EXC_CRITICAL, L"engine");
    EXPECT_EQ(0.05f, m_oLibrary.GetClusterDistance(KitCloudOf(*GridHolder(30)), oParams)) << "no mean: the fallback";
    // A null cloud is told apart from one without a usable mean: it gives 0, not the fallback of
    // 0.05.
    EXPECT_EQ(0.0f, m_oLibrary.GetClusterDistance(nullptr, oParams));
    EXPECT_EQ(0u, m_oLibrary.GetMinClusterSize(nullptr, oParams));
    // A divisor of 0 has to be caught before the division and answers 0. With 300, 1000 / 300 is
    // cut down to 3.
    oParams.clusterDivisor = 0;
    EXPECT_EQ(0u, m_oLibrary.GetMinClusterSize(KitCloudOf(*poStrip), oParams));
    oParams.clusterDivisor = 300;
    EXPECT_EQ(3u, m_oLibrary.GetMinClusterSize(KitCloudOf(*poStrip), oParams)) << "integer division";
}

TEST_F(SolidcalcTest, ReduceToACountKeepsTheCloudOnFailure)
{
    Holder poHolder = GridHolder(500);
    GCloud* poOriginal = KitCloudOf(*poHolder);
    struct Case
    {
        unsigned nCount;
        int nResult;
        unsigned nAfter;
    };
    // A target above or equal to the present 500 points counts as success and must leave the kit
    // object alone, hence the pointer comparison as well as the count.
    for (const Case& oCase : {Case{600, 0, 500}, Case{500, 0, 500}})
    {
        unsigned nCount = oCase.nCount;
        EXPECT_EQ(oCase.nResult, m_oLibrary.ReduceCloudTo(poHolder, nCount));
        EXPECT_EQ(oCase.nAfter, poHolder->GetNumberOfPoints());
        EXPECT_EQ(poOriginal, KitCloudOf(*poHolder)) << "unchanged";
    }
    unsigned nCount = 200;
    // Three ways for the reduction to fail follow: a refusing answer, an escape and a lack of
    // memory. The caller sees 6 for each of them; the cause of the two exceptions is found in the
    // recorded code, 24 or 8. Every one must leave the 500 points in place, or the successful call
    // further down would start from a different cloud.
    KitFault::AnswerNext("Reduce", 0);
    EXPECT_EQ(6, m_oLibrary.ReduceCloudTo(poHolder, nCount));
    KitFault::RaiseNext("Reduce", KitFault::EXC_ESCAPE, L"stopped");
    EXPECT_EQ(6, m_oLibrary.ReduceCloudTo(poHolder, nCount));
    EXPECT_EQ(24, LastCode());
    KitFault::RaiseNext("Reduce", KitFault::EXC_NOT_ENOUGH_MEMORY, L"full");
    EXPECT_EQ(6, m_oLibrary.ReduceCloudTo(poHolder, nCount));
    EXPECT_EQ(8, LastCode());
    EXPECT_EQ(L"full", LastMessage());
    EXPECT_EQ(poOriginal, KitCloudOf(*poHolder));
    EXPECT_EQ(500u, poHolder->GetNumberOfPoints());
    // The faults are used up by now, so the same call with the same count goes through.
    ASSERT_EQ(0, m_oLibrary.ReduceCloudTo(poHolder, nCount));
    EXPECT_EQ(200u, poHolder->GetNumberOfPoints());
    Holder poEmpty = boost::make_shared<CloudC>();
    Holder poNone;
    EXPECT_EQ(6, m_oLibrary.ReduceCloudTo(poEmpty, nCount));
    EXPECT_EQ(6, m_oLibrary.ReduceCloudTo(poNone, nCount));
    // The kit cloud is fetched again because a successful reduction is not checked for keeping the
    // object. It holds 200 points now, so asking for 201 is one too many. Unlike `ReduceCloudTo`,
    // which accepts a larger count, `ReduceCloud` answers false and leaves the result pointer
    // null.
    GCloud* poSource = KitCloudOf(*poHolder);
    GCloud* poResult = nullptr;
    unsigned nMore = 201;
    EXPECT_FALSE(m_oLibrary.ReduceCloud(poSource, poResult, nMore)) << "fewer points than asked";
    GCloud* poNull = nullptr;
    EXPECT_FALSE(m_oLibrary.ReduceCloud(poNull, poResult, nCount));
    EXPECT_EQ(nullptr, poResult);
}

// A progress object that cancels at its nth notification, for every n until the operation
// gets through without one.
template <typename Operation>
int CancelAtEachNotification(Operation fnOperation)
{
    // If fewer notifications were seen than the one to cancel at, the run ended by itself and must
    // answer 0. With four notifications, runs 1 to 4 are cancelled and answer 24; run 5 sees four,
    // which is less than 5, and 4 is returned. The operation is repeated on the same data, so a
    // cancelled run has to leave it usable for the next. The bound of 100 stops the loop if the
    // cancelling never ends.
    for (int nCancelAt = 1; nCancelAt < 100; ++nCancelAt)
    {
        RecordingProgress oProgress;
        oProgress.nCancelAt = nCancelAt;
        const int nResult = fnOperation(oProgress);
        if (static_cast<int>(oProgress.vecSeen.size()) < nCancelAt)
        {
            EXPECT_EQ(0, nResult) << "uncancelled";
            return nCancelAt - 1;
        }
        EXPECT_EQ(24, nResult) << "cancelled at " << nCancelAt;
    }
    // A non-fatal failure is used because the fatal gtest macros return without a value, which
    // does not compile in a function returning `int`.
    ADD_FAILURE() << "never got through";
    return 0;
}

TEST_F(SolidcalcTest, ExplodeReplacesTheCloudByItsLargeClustersOnlyWhenWhole)
{
    Holder poHolder = StripWithStrays();
    const std::vector<C3D::Point3> vecBefore = PointsOf(*poHolder);
    GCloud* poCloud = KitCloudOf(*poHolder);
    // The holder lets go of the cloud first, since `ExplodeCloud` takes the pointer by reference
    // and may put another cloud in its place. From here until `SetCloud` the test itself holds it.
    poHolder->ReleaseCloud();
    // A cancel at any moment, in the split or while the pieces are joined, leaves the cloud as
    // it was: the same object, the same points, nothing else held.
    const int nNotifications = CancelAtEachNotification([&](RecordingProgress& oProgress) {
        // Address and memory are taken anew at each run, just before the call, so that a piece
        // left behind by one cancelled run shows up in that run.
        GCloud* poBefore = poCloud;
        const std::size_t nMemory = C3D::SolidcalcC::GetMemoryInUse();
        const int nResult = m_oLibrary.ExplodeCloud(poCloud, 0.06f, 10, &oProgress);
        if (nResult != 0)
        {
            EXPECT_EQ(poBefore, poCloud);
            EXPECT_EQ(1004u, poCloud->GetNbPoints());
            EXPECT_EQ(nMemory, C3D::SolidcalcC::GetMemoryInUse());
        }
        return nResult;
    });
    EXPECT_GE(nNotifications, 4) << "the split's and the join's";
    EXPECT_EQ(1000u, poCloud->GetNbPoints()) << "the strays gone";
    // Count and capacity must agree: the joined cloud may not keep spare room for the four strays
    // or for growth during the join.
    EXPECT_EQ(poCloud->GetNbPoints(), poCloud->GetCapacity());
    bool bReplace = true;
    // Gives the cloud back to the holder, which lets `PointsOf` read it and ends the test's own
    // ownership. First and last point are then compared with those read before the split.
    poHolder->SetCloud(poCloud, bReplace, nullptr);
    std::vector<C3D::Point3> vecAfter = PointsOf(*poHolder);
    EXPECT_EQ(vecBefore[0], vecAfter[0]);
    EXPECT_EQ(vecBefore.back(), vecAfter.back()) << "the cloud's order";
    GCloud* poNull = nullptr;
    EXPECT_EQ(13, m_oLibrary.ExplodeCloud(poNull, 0.06f, 10, nullptr));
}

TEST_F(SolidcalcTest, ExplodeMapsTheKitsFailuresAndKeepsTheCloud)
{
    Holder poHolder = StripWithStrays();
    GCloud* poCloud = KitCloudOf(*poHolder);
    struct Case
    {
        const char* pszOperation;
        bool bRaise;
        KitFault::ExceptionKind eKind;
        int nResult;
        int nRecorded; // 0: the record is not the kit's
    };
    // The first five cases fail in the split, the last three in the join of the pieces. In the
    // join, a refusing answer and a critical exception both become 25, while an escape stays 24 in
    // either phase.
    const std::vector<Case> vecCases = {
        {"ExplodeCloud", false, KitFault::EXC_GENERIC, 4, 0},
        {"ExplodeCloud", true, KitFault::EXC_ESCAPE, 24, 24},
        {"ExplodeCloud", true, KitFault::EXC_FILE_ERROR, 7, 7},
        {"ExplodeCloud", true, KitFault::EXC_NOT_ENOUGH_MEMORY, 8, 8},
        {"ExplodeCloud", true, KitFault::EXC_FOREIGN, 8, 8},
        {"Append", false, KitFault::EXC_GENERIC, 25, 25},
        {"Append", true, KitFault::EXC_CRITICAL, 25, 25},
        {"Append", true, KitFault::EXC_ESCAPE, 24, 24},
    };
    for (const Case& oCase : vecCases)
    {
        if (oCase.bRaise)
        {
            KitFault::RaiseNext(oCase.pszOperation, oCase.eKind, L"kit says no");
        }
        else
        {
            // An `nResult` of 4 serves as the kit's own answer here, not as the expected result:
            // it is played back by the split and must come out as 8. For the `Append` row, the
            // answer played is 0, a refusal.
            KitFault::AnswerNext(oCase.pszOperation, oCase.nResult == 4 ? 4 : 0);
        }
        // Clearing the record keeps a code left by the previous case from being taken for this
        // one's. The first case relies on it, as it expects 0.
        m_oLibrary.SetLastErrorCode(0);
        const int nExpected = oCase.nResult == 4 ? 8 : oCase.nResult;
        EXPECT_EQ(nExpected, m_oLibrary.ExplodeCloud(poCloud, 0.06f, 10, nullptr)) << oCase.pszOperation << " " << oCase.eKind;
        EXPECT_EQ(oCase.nRecorded, LastCode()) << oCase.pszOperation << " " << oCase.eKind;
        // The holder was not released in this test, so the pointer has to survive every failure: a
        // replaced cloud would leave the holder with a stale one.
        EXPECT_EQ(poCloud, KitCloudOf(*poHolder));
        EXPECT_EQ(1004u, poCloud->GetNbPoints());
    }
    EXPECT_EQ(L"kit says no", LastMessage());
}

TEST_F(SolidcalcTest, RemoveClustersPutsACloudBackAlways)
{
    CleanParamsC oParams = Defaults(m_oLibrary);
    Holder poHolder = StripWithStrays();
    // Cancelled before the call, so the operation has to notice it without any progress made, and
    // the strays must still be there for the calls below.
    RecordingProgress oCancelled;
    oCancelled.Cancel();
    EXPECT_EQ(24, m_oLibrary.RemoveClusters(poHolder, oParams, &oCancelled));
    Holder poEmpty = boost::make_shared<CloudC>();
    EXPECT_EQ(10, m_oLibrary.RemoveClusters(poEmpty, oParams, nullptr));
    // Not filled by `Defaults`, so there is no distance to work with and the call is refused with
    // 13.
    CleanParamsC oNoDistance;
    EXPECT_EQ(13, m_oLibrary.RemoveClusters(poHolder, oNoDistance, nullptr));
    KitFault::RaiseNext("ExplodeCloud", KitFault::EXC_CRITICAL, L"engine");
    EXPECT_EQ(8, m_oLibrary.RemoveClusters(poHolder, oParams, nullptr));
    EXPECT_EQ(1004u, poHolder->GetNumberOfPoints()) << "the unchanged cloud is back";
    // Run last, as it takes the four strays away: 1004 points become 1000.
    ASSERT_EQ(0, m_oLibrary.RemoveClusters(poHolder, oParams, nullptr));
    EXPECT_EQ(1000u, poHolder->GetNumberOfPoints());
}

TEST_F(SolidcalcTest, RemoveSurfaceClustersSkipsFixedClouds)
{
    CleanParamsC oParams = Defaults(m_oLibrary);
    Holder poFixed = StripWithStrays();
    poFixed->SetFixed(true);
    auto poSurface = boost::make_shared<C3D::SurfaceC>();
    poSurface->AddCloud(poFixed);
    boost::shared_ptr<C3D::SurfaceC> poAsSurface = poSurface;
    // With a fixed cloud alone on the surface there is nothing to clean, which counts as success.
    // The strays staying in place show that it was skipped.
    EXPECT_EQ(0, m_oLibrary.RemoveSurfaceClusters(poAsSurface, oParams, nullptr));
    EXPECT_EQ(1004u, poFixed->GetNumberOfPoints()) << "a fixed cloud is never cleaned";
    Holder poScan = StripWithStrays();
    Holder poEmpty = boost::make_shared<CloudC>();
    Holder poSecond = StripWithStrays();
    // The empty holder is put between two cleanable ones, so that a walk ending at the first
    // failure would leave `poSecond` at 1004 points.
    poSurface->AddCloud(poScan);
    poSurface->AddCloud(poEmpty);
    poSurface->AddCloud(poSecond);
    EXPECT_EQ(10, m_oLibrary.RemoveSurfaceClusters(poAsSurface, oParams, nullptr)) << "the empty holder's result";
    EXPECT_EQ(1000u, poScan->GetNumberOfPoints());
    EXPECT_EQ(1000u, poSecond->GetNumberOfPoints()) << "the walk goes on past a failure";
    RecordingProgress oCancelled;
    oCancelled.Cancel();
    // Cancellation wins over the empty holder's 10, although that holder is still on the surface.
    EXPECT_EQ(24, m_oLibrary.RemoveSurfaceClusters(poAsSurface, oParams, &oCancelled));
}

// A surface of a 10 m square scan at 0.5 m, a fixed cloud and a boundary.
struct ClipFixture
{
    // The scan is a grid of 21 × 21 = 441 points whose height rises with x, from 0 to 2. A clip
    // that compared heights with a boundary at 50 would thus lose points it should keep. Of the
    // three fixed points, (5, 12) lies beyond the scan itself.
    boost::shared_ptr<C3D::SurfaceConstrainC> poSurface = boost::make_shared<C3D::SurfaceConstrainC>();
    Holder poScan = GridHolder(0);
    Holder poFixed = HolderOf({{1, 1, 0}, {9, 9, 0}, {5, 12, 0}}, true);
    ClipFixture()
    {
        std::vector<C3D::Point3> vecPoints;
        for (int i = 0; i <= 20; ++i)
        {
            for (int j = 0; j <= 20; ++j)
            {
                vecPoints.push_back({0.5 * i, 0.5 * j, 0.1 * i});
            }
        }
        poScan->AddPoints(vecPoints);
        poSurface->AddCloud(poScan);
        poSurface->AddCloud(poFixed);
    }
    // Replaces the boundary and leaves the clouds as they are, which lets one fixture serve
    // several boundaries in turn.
    void Bound(std::vector<C3D::Point3> vecBoundary)
    {
        Holder poBoundary = HolderOf(vecBoundary);
        poSurface->SetBoundary(poBoundary);
    }
};

TEST_F(SolidcalcTest, ClipToBoundaryKeepsWhatLiesInsideSeenFromAbove)
{
    ClipFixture oFixture;
    EXPECT_EQ(16, m_oLibrary.ClipToBoundary(oFixture.poSurface, nullptr)) << "no boundary";
    Holder poHollow = boost::make_shared<CloudC>();
    oFixture.poSurface->SetBoundary(poHollow);
    EXPECT_EQ(16, m_oLibrary.ClipToBoundary(oFixture.poSurface, nullptr)) << "a boundary without cloud";
    oFixture.Bound({{2, 2, 0}});
    EXPECT_EQ(16, m_oLibrary.ClipToBoundary(oFixture.poSurface, nullptr)) << "one point";
    // Three points on one line pass the check on their number but enclose nothing. The failure
    // must come before any point is removed, so both counts are checked.
    oFixture.Bound({{2, 2, 0}, {4, 4, 0}, {6, 6, 0}});
    EXPECT_EQ(6, m_oLibrary.ClipToBoundary(oFixture.poSurface, nullptr)) << "no area: the kit's 3";
    EXPECT_EQ(441u, oFixture.poScan->GetNumberOfPoints());
    EXPECT_EQ(3u, oFixture.poFixed->GetNumberOfPoints());
    KitFault::AnswerNext("Chain", 0);
    oFixture.Bound({{0, 0, 50}, {5, 0, 50}, {5, 5, 50}, {0, 5, 50}});
    EXPECT_EQ(16, m_oLibrary.ClipToBoundary(oFixture.poSurface, nullptr)) << "no polygon";
    // The raised fault is spent on the scan, which was added first and keeps its 441 points. The
    // fixed cloud is still clipped to the square: (1, 1) is inside, (9, 9) and (5, 12) are not. So
    // the 8 reports a partly done clip, and unlike cluster removal, clipping does touch fixed
    // clouds.
    KitFault::RaiseNext("BoxClean", KitFault::EXC_CRITICAL, L"engine");
    EXPECT_EQ(8, m_oLibrary.ClipToBoundary(oFixture.poSurface, nullptr));
    EXPECT_EQ(L"engine", LastMessage());
    EXPECT_EQ(1u, oFixture.poFixed->GetNumberOfPoints()) << "the walk went on: the fixed cloud clipped";
    EXPECT_EQ(441u, oFixture.poScan->GetNumberOfPoints());
    // A square of 5 m at a height of its own, its corners given twice as a surveyor closes a
    // ring: the 11 × 11 points inside or on it, and one of the fixed points, stay.
    oFixture.Bound({{0, 0, 50}, {5, 0, 50}, {5, 5, 50}, {0, 5, 50}, {0, 0, 50}});
    // The coordinates 0, 0.5 … 5 give 11 values each way, hence 121 points, border included. The
    // fixed cloud was already clipped by the call before, so its single point shows that clipping
    // again takes nothing more.
    EXPECT_EQ(0, m_oLibrary.ClipToBoundary(oFixture.poSurface, nullptr));
    EXPECT_EQ(121u, oFixture.poScan->GetNumberOfPoints());
    EXPECT_EQ(1u, oFixture.poFixed->GetNumberOfPoints());
    boost::shared_ptr<C3D::SurfaceConstrainC> poNone;
    EXPECT_EQ(16, m_oLibrary.ClipToBoundary(poNone, nullptr));
}
} // namespace
