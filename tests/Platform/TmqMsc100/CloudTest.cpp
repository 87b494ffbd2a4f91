/*
 * Checks how a cloud stores, reduces, measures and joins points, and how it behaves when memory
 * runs out, an escape is asked for or a fault is armed. The tests compare the cloud before and
 * after a refused call, since such a call must leave its target as it was. The memory limit and
 * armed faults are state of the kit and not of a cloud; the fixture resets both after each test,
 * so a test may end with them still set.
 */
#include "KitTestSupport.h"

#include <cmath>
#include <limits>

using MscKernel::Cloud::GCloud;

namespace
{
TEST_F(KitTest, MemoryCountsEveryByteAndRefusesPastTheLimit)
{
    {
        auto poCloud = NewCloud();
        const std::size_t nEmpty = MscKernel::Memory::MemoryLimitGetActual();
        poCloud->Reserve(1000);
        // A point takes three doubles, 24 bytes, and room is counted when it is reserved, before a
        // point is added.
        EXPECT_EQ(nEmpty + 1000 * 24, MscKernel::Memory::MemoryLimitGetActual()) << "spare room counts";
        // A limit below what is in use is refused with 1. The next one leaves 100 bytes, far too
        // few for 2000 points, so Reserve throws and the capacity stays.
        EXPECT_EQ(1, MscKernel::Memory::MemoryLimitSetMaxi(MscKernel::Memory::MemoryLimitGetActual() - 1));
        ASSERT_EQ(0, MscKernel::Memory::MemoryLimitSetMaxi(MscKernel::Memory::MemoryLimitGetActual() + 100));
        EXPECT_THROW(poCloud->Reserve(2000), MscKernel::Exception::E_NotEnoughMemory);
        EXPECT_EQ(1000u, poCloud->GetCapacity());
        EXPECT_GE(MscKernel::Memory::MemoryLimitGetPeak(), nEmpty + 1000 * 24);
    }
    // The cloud is gone here, so the peak has to fall back to the present use.
    MscKernel::Memory::MemoryLimitResetPeak();
    EXPECT_EQ(MscKernel::Memory::MemoryLimitGetActual(), MscKernel::Memory::MemoryLimitGetPeak());
}

TEST_F(KitTest, UnstorableCoordinatesAreRefused)
{
    auto poCloud = NewCloud();
    const double dNan = std::numeric_limits<double>::quiet_NaN();
    // NaN, infinity and a size of 1e151 are refused in x, y and z in turn, while 1e150 of either
    // sign is still stored.
    for (const MscKernel::Point::GPointDouble& oPoint :
         {MscKernel::Point::GPointDouble{dNan, 0, 0}, {0, INFINITY, 0}, {0, 0, -1e151}})
    {
        EXPECT_FALSE(poCloud->AddPointInMemory(oPoint));
    }
    EXPECT_TRUE(poCloud->AddPointInMemory({1e150, -1e150, 0}));
    EXPECT_EQ(1u, poCloud->GetNbPoints());
}

TEST_F(KitTest, ReduceKeepsExactlyTheCountSpreadAndAlikeEachRun)
{
    auto poCloud = GridCloud(100);
    auto poFirst = NewCloud();
    auto poSecond = NewCloud();
    ASSERT_TRUE(poCloud->Reduce(100, *poFirst, nullptr));
    ASSERT_TRUE(poCloud->Reduce(100, *poSecond, nullptr));
    ASSERT_EQ(100u, poFirst->GetNbPoints());
    EXPECT_EQ(100u, poFirst->GetCapacity());
    // Spread: every 25 m × 25 m quarter of the grid keeps about its share.
    int anQuarter[4] = {};
    for (std::size_t i = 0; i < 100; ++i)
    {
        const auto oPoint = poFirst->GetPoint(i);
        EXPECT_EQ(oPoint.x, poSecond->GetPoint(i).x);
        EXPECT_EQ(oPoint.y, poSecond->GetPoint(i).y);
        // Bit 0 tells the half in x, bit 1 the half in y. Both run from 0 to 99, so each quarter
        // holds 2,500 of the 10,000 points and should keep 25 of the 100.
        ++anQuarter[(oPoint.x >= 50 ? 1 : 0) + (oPoint.y >= 50 ? 2 : 0)];
    }
    for (int nCount : anQuarter)
    {
        EXPECT_EQ(25, nCount);
    }
    // The target still holds 100 points; a count of 10,000 and not 10,100 shows that Reduce
    // replaces them.
    ASSERT_TRUE(poCloud->Reduce(20000, *poFirst, nullptr));
    EXPECT_EQ(10000u, poFirst->GetNbPoints()) << "asked for more than it has: all of them";
}

TEST_F(KitTest, MeanDistanceIsToTheNearestOtherPoint)
{
    auto poCloud = NewCloud();
    EXPECT_EQ(0.0, poCloud->GetMeanDistance());
    for (double dX : {0.0, 1.0, 3.0, 3.0})
    {
        poCloud->AddPointInMemory({dX, 0, 0});
    }
    // 1, 1, 0 and 0: a twin is at distance 0.
    EXPECT_DOUBLE_EQ(0.5, poCloud->GetMeanDistance());
    // The new point's nearest neighbour is 4 away and the others keep theirs: (1 + 1 + 0 + 0 + 4)
    // / 5.
    poCloud->AddPointInMemory({3.0, 4.0, 0});
    EXPECT_DOUBLE_EQ(6.0 / 5.0, poCloud->GetMeanDistance()) << "a change forgets the kept value";
    // Alternating heights put a grid point's nearest neighbour at the root of 2, not at 1; the
    // check asks for a positive mean and no more.
    EXPECT_DOUBLE_EQ(1.0, GridCloud(10)->GetMeanDistance() > 0 ? 1.0 : 0.0);
}

TEST_F(KitTest, AppendIsAllOrNothing)
{
    auto poTarget = GridCloud(10);
    auto poSource = GridCloud(20);
    // 400 more points need 9,600 bytes, so 100 bytes of room make Append throw before the target
    // changes.
    ASSERT_EQ(0, MscKernel::Memory::MemoryLimitSetMaxi(MscKernel::Memory::MemoryLimitGetActual() + 100));
    EXPECT_THROW(poTarget->Append(*poSource, nullptr), MscKernel::Exception::E_NotEnoughMemory);
    EXPECT_EQ(100u, poTarget->GetNbPoints());
    MscKernel::Memory::MemoryLimitSetMaxi(static_cast<std::size_t>(-1));
    // Appending a cloud to itself answers false; the count of 500 below shows that it added
    // nothing.
    EXPECT_FALSE(poTarget->Append(*poTarget, nullptr));
    EXPECT_TRUE(poTarget->Append(*poSource, nullptr));
    EXPECT_EQ(500u, poTarget->GetNbPoints());
    EXPECT_EQ(500u, poTarget->GetCapacity());
}

TEST_F(KitTest, ThermometerReachesTheRangeEndAndEscapes)
{
    struct Seen
    {
        int nCalls = 0;
        double dLast = 0;
    } oSeen;
    // The callback has no captures, so it reaches oSeen through the user data; oSeen is declared
    // first and outlives the thermometer.
    MscKernel::General::Thermometer oThermometer(
        999, Kit("t"), &oSeen, [](MscKernel::General::Thermometer* po) {
            auto* poSeen = static_cast<Seen*>(po->GetUserData());
            ++poSeen->nCalls;
            poSeen->dLast = po->GetPosition();
        },
        true);
    oThermometer.SetPosition(100);
    oThermometer.SetRangeEnd(400);
    auto poCloud = GridCloud(300);
    auto poReduced = NewCloud();
    ASSERT_TRUE(poCloud->Reduce(50000, *poReduced, &oThermometer));
    EXPECT_GT(oSeen.nCalls, 2);
    // Work starting at position 100 has to end exactly at the range end set, 400, and not at the
    // thermometer's 999.
    EXPECT_EQ(400.0, oSeen.dLast);
    oThermometer.SetEscape(true);
    EXPECT_THROW(poCloud->Reduce(1000, *poReduced, &oThermometer), MscKernel::Exception::E_Escape);
    EXPECT_EQ(50000u, poReduced->GetNbPoints()) << "an abandoned reduction leaves its target";
}

TEST_F(KitTest, FaultOnDemandAnswersOrRaisesOnce)
{
    auto poCloud = GridCloud(3);
    MscKernel::Testing::KitFault::AnswerNext("SavePts", 4);
    EXPECT_EQ(4, poCloud->SavePts(Kit((m_oFolder / "a.pts").string()), 0, nullptr));
    // The armed answer takes the place of the save, so no file appears.
    EXPECT_FALSE(std::filesystem::exists(m_oFolder / "a.pts"));
    MscKernel::Testing::KitFault::RaiseNext("Append", MscKernel::Testing::KitFault::EXC_CRITICAL, L"broken");
    try
    {
        poCloud->Append(*GridCloud(2), nullptr);
        FAIL() << "no exception";
    }
    catch (const MscKernel::Exception::E_CriticalException& oError)
    {
        EXPECT_STREQ(L"broken", oError.GetMsg());
    }
    EXPECT_TRUE(poCloud->Append(*GridCloud(2), nullptr)) << "the fault disarms itself";
}
} // namespace
