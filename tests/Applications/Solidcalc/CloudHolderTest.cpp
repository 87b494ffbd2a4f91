/*
 * Checks how a `CloudC` holds its kit cloud: who owns it after `SetCloud`, how joins and thinning
 * change it, and what copies share. `SetCloud` takes the caller's pointer by reference, and that
 * pointer afterwards tells whether the cloud was joined and used up or is still the caller's to
 * delete. Failed operations must leave the holder's points as they were, so counts are read again
 * after every queued fault.
 */
#include "SolidcalcTestSupport.h"

#include <cmath>
#include <limits>

using C3D::CloudC;
using MscKernel::Cloud::GCloud;
using MscKernel::Testing::KitFault;

namespace
{
// The caller owns the result. Releasing it is essential: the temporary holder dies at the end of
// this function and would otherwise take the cloud with it.
GCloud* NewKitCloud(unsigned nPoints, double dX0 = 0.0)
{
    auto poHolder = GridHolder(nPoints, dX0);
    GCloud* poCloud = KitCloudOf(*poHolder);
    poHolder->ReleaseCloud();
    return poCloud;
}

TEST_F(SolidcalcTest, SetCloudLimitsTheSize)
{
    CloudC oHolder;
    // More than the limit, so that taking over the cloud has to thin it: 700,000 points become
    // 300,000. The object stays the same, which is why `poCloud` still equals the held pointer.
    GCloud* poCloud = NewKitCloud(700000);
    bool bReplace = false;
    ASSERT_EQ(0, oHolder.SetCloud(poCloud, bReplace, nullptr));
    EXPECT_EQ(300000u, oHolder.GetNumberOfPoints());
    EXPECT_EQ(poCloud, KitCloudOf(oHolder)) << "the holder took the caller's cloud";
    // Joining a cloud to itself, or replacing it by itself, would read or free the points being
    // worked on, so it is refused.
    EXPECT_EQ(13, oHolder.SetCloud(poCloud, bReplace, nullptr)) << "the held cloud itself";
    GCloud* poNull = nullptr;
    EXPECT_EQ(13, oHolder.SetCloud(poNull, bReplace, nullptr));
    // 400,000 more joined: 700,000 after the kit's append, thinned to 300,000.
    GCloud* poMore = NewKitCloud(400000, 200.0);
    ASSERT_EQ(0, oHolder.SetCloud(poMore, bReplace, nullptr));
    // After a join the given cloud's points live in the held one and the caller's pointer is
    // nulled, so there is nothing left to delete.
    EXPECT_EQ(nullptr, poMore);
    EXPECT_EQ(300000u, oHolder.GetNumberOfPoints());
    // With replacement asked for, the held points go: the count is 5, not 300,005.
    bReplace = true;
    GCloud* poOther = NewKitCloud(5);
    ASSERT_EQ(0, oHolder.SetCloud(poOther, bReplace, nullptr));
    EXPECT_EQ(5u, oHolder.GetNumberOfPoints());
}

// A refused or cancelled join used to answer 0 and free the given cloud with its points.
TEST_F(SolidcalcTest, FailedJoinKeepsBothClouds)
{
    struct Case
    {
        bool bRefuse;
        int nResult;
    };
    // A refusal by the kit's append answers 6, a cancelled progress 24. A fresh holder is built
    // for each case so that neither depends on the other.
    for (const Case& oCase : {Case{true, 6}, Case{false, 24}})
    {
        CloudC oHolder;
        GCloud* poHeld = NewKitCloud(20);
        bool bReplace = false;
        ASSERT_EQ(0, oHolder.SetCloud(poHeld, bReplace, nullptr));
        GCloud* poGiven = NewKitCloud(30);
        // `SetCloud` can change the pointer it is given, so a copy is needed to tell whether it
        // did.
        GCloud* const poGivenBefore = poGiven;
        RecordingProgress oProgress;
        if (oCase.bRefuse)
        {
            KitFault::AnswerNext("Append", 0);
        }
        else
        {
            oProgress.Cancel();
        }
        EXPECT_EQ(oCase.nResult, oHolder.SetCloud(poGiven, bReplace, &oProgress));
        ASSERT_EQ(poGivenBefore, poGiven) << "the caller keeps the given cloud";
        EXPECT_EQ(30u, poGiven->GetNbPoints());
        EXPECT_EQ(20u, oHolder.GetNumberOfPoints());
        // Ownership did not pass to the holder, so the cloud must be freed here. The assertion
        // above ends the test first if the pointer was changed.
        delete poGiven;
    }
}

TEST_F(SolidcalcTest, JoinRaisingInsideTheKit)
{
    CloudC oHolder;
    GCloud* poHeld = NewKitCloud(20);
    bool bReplace = false;
    oHolder.SetCloud(poHeld, bReplace, nullptr);
    GCloud* poGiven = NewKitCloud(30);
    // An exception in the append comes out as 6, like a plain refusal, and the given cloud stays
    // with the caller, who deletes it below.
    KitFault::RaiseNext("Append", KitFault::EXC_NOT_ENOUGH_MEMORY, L"full");
    EXPECT_EQ(6, oHolder.SetCloud(poGiven, bReplace, nullptr));
    ASSERT_NE(nullptr, poGiven);
    EXPECT_EQ(20u, oHolder.GetNumberOfPoints());
    delete poGiven;
}

TEST_F(SolidcalcTest, AddPointsAllOrNone)
{
    CloudC oHolder;
    std::vector<C3D::Point3> vecPoints;
    EXPECT_FALSE(oHolder.AddPoints(vecPoints));
    EXPECT_NE(nullptr, KitCloudOf(oHolder)) << "an empty kit cloud is made";
    vecPoints = {{1, 2, 3}, {4, 5, 6}};
    EXPECT_TRUE(oHolder.AddPoints(vecPoints));
    // A point that cannot be stored used to be skipped with true answered.
    for (double dBad : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(), 1e300})
    {
        // The bad point stands in the middle: a version adding points one by one would already
        // have stored (7, 8, 9) when it fails. The value 1e300 is finite, yet still beyond what
        // can be stored.
        std::vector<C3D::Point3> vecBad = {{7, 8, 9}, {dBad, 0, 0}, {1, 1, 1}};
        EXPECT_FALSE(oHolder.AddPoints(vecBad));
        EXPECT_EQ(2u, oHolder.GetNumberOfPoints());
    }
    const std::size_t nMemory = C3D::SolidcalcC::GetMemoryInUse();
    // Leaves ten bytes of headroom, far too little for a hundred points. Memory use must return to
    // its former value, so a partly grown buffer may not stay.
    ASSERT_EQ(0, MscKernel::Memory::MemoryLimitSetMaxi(nMemory + 10));
    std::vector<C3D::Point3> vecMany(100, C3D::Point3{1, 1, 1});
    EXPECT_FALSE(oHolder.AddPoints(vecMany));
    EXPECT_EQ(2u, oHolder.GetNumberOfPoints());
    EXPECT_EQ(nMemory, C3D::SolidcalcC::GetMemoryInUse());
}

TEST_F(SolidcalcTest, AppendAndStaticOperations)
{
    auto poFirst = GridHolder(10);
    CloudC oEmpty;
    // An empty source has nothing to add and counts as success. Appending to an empty holder
    // answers 0 as well, but takes no points over: its count stays 0.
    EXPECT_EQ(0, poFirst->Append(&oEmpty, nullptr));
    EXPECT_EQ(0, oEmpty.Append(poFirst.get(), nullptr));
    EXPECT_EQ(0u, oEmpty.GetNumberOfPoints());
    EXPECT_EQ(0, poFirst->Append(GridHolder(5).get(), nullptr));
    EXPECT_EQ(15u, poFirst->GetNumberOfPoints());
    auto poRefused = GridHolder(5);
    KitFault::AnswerNext("Append", 0);
    EXPECT_EQ(6, poFirst->Append(poRefused.get(), nullptr));
    EXPECT_EQ(0, CloudC::AppendCloud(nullptr, KitCloudOf(*poFirst), nullptr));
    // A null cloud is left alone.
    GCloud* poNull = nullptr;
    CloudC::LimitSize(poNull, nullptr);
    CloudC::ReduceTo(poNull, 3, nullptr);
    CloudC::ResetType(nullptr);
    GCloud* poCloud = KitCloudOf(*poFirst);
    // A target of 20 is above the 15 points and changes nothing; 4 thins the cloud in place, so
    // the holder's pointer stays valid.
    CloudC::ReduceTo(poCloud, 20, nullptr);
    EXPECT_EQ(15u, poFirst->GetNumberOfPoints());
    CloudC::ReduceTo(poCloud, 4, nullptr);
    EXPECT_EQ(4u, poFirst->GetNumberOfPoints());
    EXPECT_EQ(poCloud, KitCloudOf(*poFirst));
    // A failing reduction keeps the cloud as it was, and says nothing.
    KitFault::RaiseNext("Reduce", KitFault::EXC_FOREIGN, nullptr);
    // `ReduceTo` gives no result, so the unchanged count is the one sign that the reduction
    // failed.
    CloudC::ReduceTo(poCloud, 2, nullptr);
    EXPECT_EQ(4u, poFirst->GetNumberOfPoints());
    EXPECT_TRUE(poFirst->Compact());
    EXPECT_FALSE(oEmpty.Compact());
    poFirst->SetFixed(true);
    EXPECT_TRUE(poFirst->IsFixed());
}

TEST_F(SolidcalcTest, CopiesAreDeep)
{
    auto poSource = GridHolder(10);
    poSource->SetFixed(true);
    // The copy takes the fixed flag along but gets a kit cloud of its own, as the differing
    // addresses show.
    CloudC oCopy(*poSource);
    EXPECT_EQ(10u, oCopy.GetNumberOfPoints());
    EXPECT_TRUE(oCopy.IsFixed());
    EXPECT_NE(KitCloudOf(*poSource), KitCloudOf(oCopy));
    CloudC oHolding = *GridHolder(3);
    oHolding = *poSource;
    EXPECT_EQ(10u, oHolding.GetNumberOfPoints());
    // Self-assignment goes through a reference. An assignment that freed its points before copying
    // would lose the ten.
    CloudC& oSame = oHolding;
    oHolding = oSame;
    EXPECT_EQ(10u, oHolding.GetNumberOfPoints());
    CloudC oEmpty;
    // Assigning an empty holder drops the held cloud and resets the flag, rather than leaving the
    // target alone.
    oHolding = oEmpty;
    EXPECT_EQ(nullptr, KitCloudOf(oHolding));
    EXPECT_FALSE(oHolding.IsFixed());
    // A copy the kit cannot make leaves the target as it was.
    CloudC oTarget = *GridHolder(2);
    // The flag is checked along with the count: `poSource` is fixed, so a flag copied before the
    // points failed would show here.
    KitFault::RaiseNext("Assign", KitFault::EXC_NOT_ENOUGH_MEMORY, L"full");
    oTarget = *poSource;
    EXPECT_EQ(2u, oTarget.GetNumberOfPoints());
    EXPECT_FALSE(oTarget.IsFixed());
}
} // namespace
