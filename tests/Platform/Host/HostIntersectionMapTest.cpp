// The crossings of a stringline with its second line, staked from the road stake-out's
// extras as the demo walks them: on a road whose line ZZ zigzags across the centreline CL,
// the map of the crossings, one chosen in its list and one by a tap on its flag, F1 staking
// the one chosen at its chainage.
#include "HostJson.h"
#include "HostRunFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using HostJson::Tree;
using HostJson::After;

class HostIntersectionMapTest : public HostRun::FolderTest
{
protected:
    HostIntersectionMapTest() : HostRun::FolderTest("intersection") {}
};

// The crossing chosen, as the choice line shows it and as the map's flag layer selects it.
std::string Chosen(const Tree& oScreen)
{
    return HostJson::LineOf(oScreen, 1).get<std::string>("value", "");
}
std::vector<long> FlagSelection(const Tree& oScreen)
{
    constexpr long LAYER_Flags = 8;
    std::vector<long> vlIds;
    for (const auto& oLayer : HostJson::ChildOrEmpty(oScreen, "screen.map.layers"))
    {
        if (oLayer.second.get<long>("id") == LAYER_Flags)
        {
            for (const auto& oItem : HostJson::ChildOrEmpty(oLayer.second, "selection"))
                vlIds.push_back(oItem.second.get_value<long>());
        }
    }
    return vlIds;
}

TEST_F(HostIntersectionMapTest, TheCrossingsAreShownChosenAndTheOneChosenStaked)
{
    const std::string strDemo = std::string(FIELD_SOURCE_DIR) + "/demo/";
    for (const char* pszJob : {"CrossRoad --kind road", "CrossMeas --kind data"})
    {
        ASSERT_EQ(0, System(HostRun::HOST + " --import-landxml " + strDemo + "data/crossing-road.xml --job " + pszJob +
                            " --device local --data " + Data()))
            << Errors();
    }
    ASSERT_EQ(0, System(HostRun::HOST + " --data " + Data() + " --load CorvaneTPS --start 10051 --screen json --keys " +
                        strDemo + "road-intersection.keys"))
        << Errors();
    const std::vector<Tree> vScreens = HostJson::ReadLines(m_oFolder / "out");
    ASSERT_FALSE(vScreens.empty());
    const Tree& oMap = After(vScreens, "F1", 4);
    EXPECT_EQ("Intersection points", oMap.get<std::string>("screen.dialog.title"));
    std::vector<std::string> vstrCrossings;
    const Tree oChoice = HostJson::LineOf(oMap, 1);
    for (const auto& oEntry : HostJson::ChildOrEmpty(oChoice, "entries"))
        vstrCrossings.push_back(oEntry.second.get<std::string>("text"));
    EXPECT_EQ((std::vector<std::string>{"IP_0+050.000", "IP_0+150.000", "IP_0+250.000"}), vstrCrossings)
        << "in the order of their chainages";
    EXPECT_EQ("IP_0+050.000", Chosen(oMap));
    EXPECT_EQ(std::vector<long>{1}, FlagSelection(oMap));
    const Tree& oListed = After(vScreens, "SELECT 2");
    EXPECT_EQ("IP_0+250.000", Chosen(oListed));
    EXPECT_EQ(std::vector<long>{3}, FlagSelection(oListed));
    const Tree& oTapped = After(vScreens, "TAP 2000 5150");
    EXPECT_EQ("IP_0+150.000", Chosen(oTapped)) << "the flag tapped is the crossing chosen";
    EXPECT_EQ(std::vector<long>{2}, FlagSelection(oTapped));
    const Tree& oStaked = After(vScreens, "F1", 5);
    EXPECT_EQ("Stake Stringline", oStaked.get<std::string>("screen.dialog.title"));
    EXPECT_EQ("150.000", HostJson::LineOf(oStaked, 5).get<std::string>("value"));
    EXPECT_EQ(2, vScreens.back().get<long>("exit"));
    EXPECT_EQ(0, vScreens.back().get<long>("assertions"));
}
} // namespace
