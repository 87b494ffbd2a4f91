// The extras command ids of one build (road, rail or tunnel, by the base it is compiled
// with): the menus list the build's ids in the road build's order, the command table
// finds its rows by them, and ids of another build's range are no command here.
#include "CV_ExtraMenuCommandTable.h"
#include "CV_ExtraMenuConfig.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{
std::vector<long> Ids(const CV::MenuConfigC& oMenu)
{
    std::vector<long> vecIds;
    for (unsigned short un = 0; un < oMenu.GetItemCount(); ++un)
    {
        vecIds.push_back(oMenu.GetItem(un)->m_lControllerId);
    }
    return vecIds;
}

struct BuildS
{
    long lBase;
    std::vector<long> vecStakeStringline;
    std::vector<long> vecCheckSlope;
    std::vector<long> vecOtherBuildIds;
};

const BuildS& ThisBuild()
{
    static const std::vector<BuildS> s_vecBuilds = {
        {5000, {5001, 5008, 5013, 5014, 5007, 5011, 5015, 5012, 5009}, {5002, 5003, 5004, 5010, 5011, 5009},
         {5021, 5035, 5041, 5055, 5000, 5016}},
        {5020, {5021, 5028, 5033, 5034, 5027, 5031, 5035, 5032, 5029}, {5022, 5023, 5024, 5030, 5031, 5029},
         {5001, 5015, 5041, 5055, 5020, 5036}},
        {5040, {5041, 5048, 5053, 5054, 5047, 5051, 5055, 5052, 5049}, {5042, 5043, 5044, 5050, 5051, 5049},
         {5001, 5015, 5021, 5035, 5040, 5056}},
    };
    for (const BuildS& oBuild : s_vecBuilds)
    {
        if (oBuild.lBase == CV::CMD_ID_DO_NOTHING)
        {
            return oBuild;
        }
    }
    ADD_FAILURE() << "no expectations for the base " << CV::CMD_ID_DO_NOTHING;
    return s_vecBuilds.front();
}

TEST(ExtrasBuildIdsTest, TheMenusListTheBuildsIdsInTheSameOrder)
{
    const BuildS& oBuild = ThisBuild();
    EXPECT_EQ(oBuild.vecStakeStringline, Ids(CV::StakeStringlineExtraMenuConfigC()));
    EXPECT_EQ(oBuild.vecCheckSlope, Ids(CV::CheckSlopeExtraMenuConfigC()));
    EXPECT_EQ(std::vector<long>{oBuild.lBase + 1}, Ids(CV::CheckDTMExtraMenuConfigC()));
    // Entry ids count from 5000 in every build; the blank entry is the base's.
    EXPECT_EQ(5000, CV::CMD_ID_ENGINEERING_FIRST);
}

TEST(ExtrasBuildIdsTest, TheTableFindsEveryCommandByTheBuildsIdAndNoneOfAnotherBuild)
{
    const BuildS& oBuild = ThisBuild();
    for (long lNumber = 1; lNumber <= 15; ++lNumber)
    {
        const CV::ExtrasCommandRowS* poRow = CV::FindExtrasCommand(oBuild.lBase + lNumber);
        ASSERT_NE(nullptr, poRow) << lNumber;
        EXPECT_EQ(lNumber, poRow->lNumber);
        EXPECT_EQ(5000 + lNumber, CV::RoadCommandId(oBuild.lBase + lNumber)) << lNumber;
        EXPECT_EQ(oBuild.lBase + lNumber, CV::ExtrasCommandId(lNumber));
    }
    // The COGO rail command keeps its id in every build.
    ASSERT_NE(nullptr, CV::FindExtrasCommand(5091));
    EXPECT_EQ(993u, CV::FindExtrasCommand(5091)->ulMenuTok);
    EXPECT_EQ(5091, CV::RoadCommandId(5091));
    for (const long lOther : oBuild.vecOtherBuildIds)
    {
        EXPECT_EQ(nullptr, CV::FindExtrasCommand(lOther)) << lOther;
        EXPECT_EQ(0, CV::RoadCommandId(lOther)) << lOther;
    }
}
} // namespace
