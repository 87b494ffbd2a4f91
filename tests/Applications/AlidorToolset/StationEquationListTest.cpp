/*
 * Checks the arithmetic that ties the back, ahead and internal stations of an equation list
 * together, internal stations being the distance without the jumps. Inserting by back and ahead
 * stations derives the internal ones at once, while ComputeBackStations goes the other way when
 * asked. Each test fills a list of its own and reads the sorted entries.
 */
#include "CVE_StationEquationList.h"
#include <gtest/gtest.h>

namespace AlidorTest
{
namespace
{
CVE::StationEquationListC List(std::initializer_list<std::pair<double, double>> lstBackAhead)
{
    CVE::StationEquationListC oList;
    for (const auto& [dBack, dAhead] : lstBackAhead)
    {
        oList.InsertEquation(dBack, dAhead);
    }
    return oList;
}
} // namespace

TEST(StationEquationListTest, InternalAndBackStationsFollowEachOther)
{
    CVE::StationEquationListC oList = List({{100, 150}});
    oList.InsertEquation(350, 320);
    // Back 350 lies 200 beyond the ahead station 150, so its internal station is 100 + 200 = 300.
    EXPECT_DOUBLE_EQ(300.0, oList.GetEntries()[1].m_dStaInternal);
    oList.InsertEquation(50, 60);
    EXPECT_DOUBLE_EQ(50.0, oList.GetEntries()[0].m_dStaInternal);
    // The new equation in front changes the later one: 100 is 40 beyond 60, giving 50 + 40 = 90.
    EXPECT_DOUBLE_EQ(90.0, oList.GetEntries()[1].m_dStaInternal);
    oList.ComputeBackStations();
    EXPECT_DOUBLE_EQ(100.0, oList.GetEntries()[1].m_dStaBack);
    // The end of the range is excluded: 50 is not in 0 to 50.
    EXPECT_EQ(0U, oList.GetEquationsInRange(0.0, 50.0).GetCount());
    EXPECT_EQ(1U, oList.GetEquationsInRange(0.0, 51.0).GetCount());
}

TEST(StationEquationListTest, EquationsInsideAnEarlierJumpAreRemoved)
{
    // An equation stays if its back station lies beyond the ahead station before it: 120 and 150
    // do not pass 150, 160 does. After the jump back to 80, 90 is reached again and stays.
    const struct
    {
        std::initializer_list<std::pair<double, double>> lstEquations;
        bool bRemoved;
    } aCases[] = {{{{100, 150}, {120, 200}}, true},
                  {{{100, 150}, {150, 170}}, true},
                  {{{100, 150}, {160, 200}}, false},
                  {{{100, 80}, {90, 95}}, false}};
    for (const auto& oCase : aCases)
    {
        CVE::StationEquationListC oList = List(oCase.lstEquations);
        EXPECT_EQ(oCase.bRemoved, oList.RemoveInvalidEquations());
        EXPECT_EQ(oCase.bRemoved ? 1U : 2U, oList.GetCount());
    }
}

TEST(StationEquationListTest, ARepeatedInternalStationIsRefused)
{
    CVE::StationEquationListC oList;
    // The first value is the ahead station, the second the internal one. Inserted out of order,
    // the entries are sorted by internal station, and the later back station becomes 150 + (300 -
    // 100) = 350.
    EXPECT_TRUE(oList.InsertByInternal({320, 300, 0, 0}));
    EXPECT_TRUE(oList.InsertByInternal({150, 100, 0, 0}));
    EXPECT_FALSE(oList.InsertByInternal({400, 300, 0, 0}));
    oList.ComputeBackStations();
    EXPECT_DOUBLE_EQ(100.0, oList.GetEntries()[0].m_dStaBack);
    EXPECT_DOUBLE_EQ(350.0, oList.GetEntries()[1].m_dStaBack);
}
} // namespace AlidorTest
