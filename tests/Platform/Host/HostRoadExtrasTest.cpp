// The extras menu of road stake-out walked through the host as JSON screens with the demo
// walk demo/road-extras.keys: the stringline method's commands, a box point staked, the
// chainage equalised, the second DTM taken and the search begun afresh.
#include "HostDemoJobs.h"
#include "HostJson.h"
#include "HostRunFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

using boost::property_tree::ptree;

namespace
{
class HostRoadExtrasTest : public HostRun::FolderTest
{
protected:
    HostRoadExtrasTest() : FolderTest("road-extras") {}

    std::vector<ptree> Walk()
    {
        EXPECT_TRUE(HostDemo::ImportDemoJobs(Data()));
        EXPECT_EQ(0, System(HostRun::HOST + " --data " + Data() + " --load CorvaneTPS --start 10051 --screen json --keys " +
                            std::string(FIELD_SOURCE_DIR) + "/demo/road-extras.keys"))
            << Errors();
        return HostJson::ReadLines(m_oFolder / "out");
    }
    // The menu's entries: id and whether it can be chosen.
    static std::vector<std::pair<long, bool>> Entries(const ptree& oScreen)
    {
        std::vector<std::pair<long, bool>> vecEntries;
        for (const auto& oEntry : oScreen.get_child("screen.lines"))
        {
            vecEntries.emplace_back(oEntry.second.get<long>("id"), !oEntry.second.get<bool>("greyed", false));
        }
        return vecEntries;
    }
    static std::string KeyCaption(const ptree& oScreen, const std::string& strKey)
    {
        for (const auto& oEntry : oScreen.get_child("screen.keys"))
        {
            if (oEntry.second.get<std::string>("key") == strKey)
            {
                return oEntry.second.get<std::string>("caption");
            }
        }
        return "";
    }
    static double Number(const ptree& oScreen, const std::string& strLabel)
    {
        return std::stod(HostJson::ValueLabelled(oScreen, strLabel));
    }
};

TEST_F(HostRoadExtrasTest, TheStringlineExtrasRunFromTheMenu)
{
    const std::vector<ptree> vLines = Walk();
    ASSERT_FALSE(vLines.empty());
    EXPECT_EQ(2, vLines.back().get<long>("exit"));

    // The menu over measuring: the stringline method's commands, the angle to the
    // alignment greyed while no defined angle is applied.
    const size_t nMenu = HostJson::Find(vLines, "SHIFT F5");
    EXPECT_EQ(12, vLines[nMenu].get<long>("screen.dialog.id"));
    EXPECT_EQ((std::vector<std::pair<long, bool>>{{1, true}, {8, true}, {13, false}, {7, true}, {12, true}, {9, true}}),
              Entries(vLines[nMenu]));

    // Box set-out on the defined position (L1 at chainage 50): 5 m along, 2 m right.
    const size_t nBox = HostJson::Find(vLines, "F1", nMenu);
    EXPECT_EQ(5012, vLines[nBox].get<long>("screen.app"));
    EXPECT_EQ(27, vLines[nBox].get<long>("screen.dialog.id"));
    EXPECT_EQ("50.000", HostJson::ValueLabelled(vLines[nBox], "Base chainage"));
    const size_t nBoxOn = HostJson::Find(vLines, "F3", nBox);
    EXPECT_EQ("NOBOX", KeyCaption(vLines[nBoxOn], "F3"));
    EXPECT_EQ("5.000", HostJson::ValueLabelled(vLines[nBoxOn], "1st distance"));
    EXPECT_EQ("2.000", HostJson::ValueLabelled(vLines[nBoxOn], "2nd distance"));
    // The alignment runs straight there: the box point to stake lies 5 m further on.
    const size_t nStaked = HostJson::Find(vLines, "F1", nBoxOn);
    EXPECT_EQ(10051, vLines[nStaked].get<long>("screen.app"));
    EXPECT_NEAR(55.0, Number(vLines[nStaked], "Def. Chainage"), 0.0005);

    // Set out a point of the job: the point recorded (X1, the prism's foot at 100.95) asks
    // for its height, and F6 makes it the defined height; the point's chainage becomes
    // the defined one.
    const size_t nPicker = HostJson::Find(vLines, "F1", HostJson::Find(vLines, "SELECT 7", nStaked));
    EXPECT_EQ(5007, vLines[nPicker].get<long>("screen.app"));
    const size_t nQuestion = HostJson::Find(vLines, "TEXT X1", nPicker) + 1;
    ASSERT_LT(nQuestion + 1, vLines.size());
    EXPECT_EQ(6630, vLines[nQuestion].get<long>("screen.box.number"));
    const ptree& oJobPoint = vLines[nQuestion + 1];
    EXPECT_EQ("100.950", HostJson::ValueLabelled(oJobPoint, "Manual Height"));
    EXPECT_NEAR(50.0, Number(oJobPoint, "Def. Chainage"), 0.05);

    // Equalise chainage: the defined chainage becomes the measured one.
    const size_t nEqualised = HostJson::Find(vLines, "SELECT 8", nStaked) + 1;
    ASSERT_LT(nEqualised, vLines.size());
    EXPECT_EQ(HostJson::ValueLabelled(vLines[nEqualised], "Def. Chainage"),
              HostJson::Format3(Number(vLines[nEqualised], "Def. Chainage")));
    const double dDefined = Number(vLines[nEqualised], "Def. Chainage");
    EXPECT_NEAR(50.0, dDefined, 0.05);

    // DTM heights: the DTM job and its DTM; the second DTM ticked.
    const size_t nDtm = HostJson::Find(vLines, "F1", HostJson::Find(vLines, "SELECT 1", nEqualised));
    EXPECT_EQ(13, vLines[nDtm].get<long>("screen.dialog.id"));
    EXPECT_EQ("DemoDTM", HostJson::ValueLabelled(vLines[nDtm], "DTM job"));
    // The screen before the menu of the last command.
    const size_t nInfo = HostJson::Find(vLines, "SELECT 9", nDtm) - 2;
    EXPECT_EQ("Info", HostJson::ActiveTab(vLines[nInfo]));
    EXPECT_EQ("DemoGround", HostJson::ValueLabelled(vLines[nInfo], "Extra Value 1"));
    // The chainage on the information page is the one the walk equalised to.
    EXPECT_NEAR(dDefined, Number(vLines[nInfo], "Chainage"), 0.0005);
}
} // namespace
