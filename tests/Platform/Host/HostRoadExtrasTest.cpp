// The extras menu of road stake-out walked through the host as JSON screens with the demo
// walks demo/road-extras.keys (the stringline method's commands: the layer information at
// the prism, a box point staked, the chainage equalised, the second DTM taken and the
// search begun afresh) and demo/road-extras-xslope.keys (the reference shift of the cross
// slope picked on its map).
#include "HostDemoJobs.h"
#include "HostJson.h"
#include "HostRunFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

using HostJson::Tree;

namespace
{
class HostRoadExtrasTest : public HostRun::FolderTest
{
protected:
    HostRoadExtrasTest() : FolderTest("road-extras") {}

    std::vector<Tree> Walk(const std::string& strKeys = "road-extras.keys")
    {
        EXPECT_TRUE(HostDemo::ImportDemoJobs(Data()));
        EXPECT_EQ(0, System(HostRun::HOST + " --data " + Data() + " --load CorvaneTPS --start 10051 --screen json --keys " +
                            std::string(FIELD_SOURCE_DIR) + "/demo/" + strKeys))
            << Errors();
        return HostJson::ReadLines(m_oFolder / "out");
    }
    // The value of an item of a line of values.
    static std::string ItemValue(const Tree& oScreen, long lLine, long lItem)
    {
        const Tree oLine = HostJson::LineOf(oScreen, lLine);
        for (const auto& oItem : oLine.get_child("items"))
        {
            if (oItem.second.get<long>("id") == lItem)
            {
                return oItem.second.get<std::string>("value");
            }
        }
        ADD_FAILURE() << "no item " << lItem << " of line " << lLine;
        return "";
    }
    static bool KeyEnabled(const Tree& oScreen, const std::string& strKey)
    {
        for (const auto& oEntry : oScreen.get_child("screen.keys"))
        {
            if (oEntry.second.get<std::string>("key") == strKey)
            {
                return oEntry.second.get<bool>("enabled");
            }
        }
        return false;
    }
    // The picture a DUMP wrote is a well-formed SVG file.
    void ExpectValidPicture(const Tree& oDump)
    {
        const std::filesystem::path oPicture = m_oFolder / "data" / oDump.get<std::string>("picture", "none");
        ASSERT_TRUE(std::filesystem::exists(oPicture)) << oPicture;
        EXPECT_EQ(0, std::system(("xmllint --noout " + oPicture.string()).c_str()));
    }
    // The menu's entries: id and whether it can be chosen.
    static std::vector<std::pair<long, bool>> Entries(const Tree& oScreen)
    {
        std::vector<std::pair<long, bool>> vecEntries;
        for (const auto& oEntry : oScreen.get_child("screen.lines"))
        {
            vecEntries.emplace_back(oEntry.second.get<long>("id"), !oEntry.second.get<bool>("greyed", false));
        }
        return vecEntries;
    }
    static std::string KeyCaption(const Tree& oScreen, const std::string& strKey)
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
    static double Number(const Tree& oScreen, const std::string& strLabel)
    {
        return std::stod(HostJson::ValueLabelled(oScreen, strLabel));
    }
};

TEST_F(HostRoadExtrasTest, TheStringlineExtrasRunFromTheMenu)
{
    const std::vector<Tree> vLines = Walk();
    ASSERT_FALSE(vLines.empty());
    EXPECT_EQ(2, vLines.back().get<long>("exit"));

    // The menu over measuring: the stringline method's commands, the angle to the
    // alignment greyed while no defined angle is applied, the crossing while the task
    // has no second line.
    const size_t nMenu = HostJson::Find(vLines, "SHIFT F5");
    EXPECT_EQ(12, vLines[nMenu].get<long>("screen.dialog.id"));
    EXPECT_EQ((std::vector<std::pair<long, bool>>{
                  {1, true}, {8, true}, {13, false}, {14, false}, {7, true}, {11, true}, {15, true}, {12, true}, {9, true}}),
              Entries(vLines[nMenu]));

    // The layer information at the prism (3.476 m left of CL at chainage 50.007, 100.95
    // high): first the leftmost edge, from LE to L1.
    const size_t nLayerInfo = HostJson::Find(vLines, "F1", HostJson::Find(vLines, "SELECT 11", nMenu));
    EXPECT_EQ(5011, vLines[nLayerInfo].get<long>("screen.app"));
    EXPECT_EQ(23, vLines[nLayerInfo].get<long>("screen.dialog.id"));
    EXPECT_EQ("Additional Layer Information", vLines[nLayerInfo].get<std::string>("screen.dialog.title"));
    EXPECT_EQ("LE", ItemValue(vLines[nLayerInfo], 2, 1));
    EXPECT_EQ("L1", ItemValue(vLines[nLayerInfo], 3, 1));
    EXPECT_FALSE(KeyEnabled(vLines[nLayerInfo], "F2"));
    const size_t nNextEdge = HostJson::Find(vLines, "F3", nLayerInfo);
    EXPECT_EQ("L1", ItemValue(vLines[nNextEdge], 2, 1));
    EXPECT_EQ("CL", ItemValue(vLines[nNextEdge], 3, 1));
    // The tap on that edge keeps it; its values against the demo road's design there:
    // L1 at -3.5 m on 99.9125 + 0.0200963 per metre, CL on 100 + 0.02 per metre.
    const Tree& oTapped = vLines[HostJson::Find(vLines, "TAP -1.75 101", nNextEdge)];
    EXPECT_EQ("L1", ItemValue(oTapped, 2, 1));
    EXPECT_EQ("CL", ItemValue(oTapped, 3, 1));
    const double dChainage = 50.007;
    const double dPrismOffset = -3.476;
    const double dPrismHeight = 100.95;
    const double dHeightL1 = 99.9125 + 5.6 / 278.657942 * dChainage;
    const double dHeightCl = 100.0 + 0.02 * dChainage;
    const double dGradient = (dHeightCl - dHeightL1) / 3.5;
    EXPECT_NEAR(100.0 * dGradient, std::fabs(std::stod(ItemValue(oTapped, 1, 2))), 0.006);
    EXPECT_NEAR(-3.5 - dPrismOffset, std::stod(ItemValue(oTapped, 2, 2)), 0.0006);
    EXPECT_NEAR(dHeightL1 - dPrismHeight, std::stod(ItemValue(oTapped, 2, 3)), 0.0006);
    EXPECT_NEAR(0.0 - dPrismOffset, std::stod(ItemValue(oTapped, 3, 2)), 0.0006);
    EXPECT_NEAR(dHeightCl - dPrismHeight, std::stod(ItemValue(oTapped, 3, 3)), 0.0006);
    const double dToEdge = dHeightL1 + dGradient * (dPrismOffset + 3.5) - dPrismHeight;
    EXPECT_NEAR(dToEdge, std::stod(ItemValue(oTapped, 1, 3)), 0.0006);
    ExpectValidPicture(vLines[HostJson::Find(vLines, "DUMP", nNextEdge)]);

    // Box set-out on the defined position (L1 at chainage 50): 5 m along, 2 m right.
    const size_t nBox = HostJson::Find(vLines, "F1", HostJson::Find(vLines, "SELECT 12", nMenu));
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
    const Tree& oJobPoint = vLines[nQuestion + 1];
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
    EXPECT_EQ(512, vLines[nDtm].get<long>("screen.dialog.help.id", 0));
    EXPECT_EQ("DemoDTM", HostJson::ValueLabelled(vLines[nDtm], "DTM job"));
    // The screen before the menu of the last command.
    const size_t nInfo = HostJson::Find(vLines, "SELECT 9", nDtm) - 2;
    EXPECT_EQ("Info", HostJson::ActiveTab(vLines[nInfo]));
    EXPECT_EQ("DemoGround", HostJson::ValueLabelled(vLines[nInfo], "Extra Value 1"));
    // The chainage on the information page is the one the walk equalised to.
    EXPECT_NEAR(dDefined, Number(vLines[nInfo], "Chainage"), 0.0005);
}
TEST_F(HostRoadExtrasTest, TheReferenceShiftOfTheCrossSlopeIsPickedOnItsMap)
{
    const std::vector<Tree> vLines = Walk("road-extras-xslope.keys");
    ASSERT_FALSE(vLines.empty());
    EXPECT_EQ(2, vLines.back().get<long>("exit"));
    const size_t nMenu = HostJson::Find(vLines, "SHIFT F5");
    EXPECT_EQ((std::vector<std::pair<long, bool>>{{1, true}, {8, true}, {10, true}, {11, true}, {9, true}}),
              Entries(vLines[nMenu]));
    // The design segment CL-R1 is not listed; the one before it, L1-CL, comes first.
    const size_t nShift = HostJson::Find(vLines, "F1", nMenu);
    EXPECT_EQ(5010, vLines[nShift].get<long>("screen.app"));
    EXPECT_EQ(26, vLines[nShift].get<long>("screen.dialog.id"));
    EXPECT_EQ("Reference Shift", vLines[nShift].get<std::string>("screen.dialog.title"));
    EXPECT_EQ("L1", HostJson::ValueLabelled(vLines[nShift], "Reference left line"));
    EXPECT_EQ("CL", HostJson::ValueLabelled(vLines[nShift], "Reference right line"));
    // The list key opens the map; F3 steps over the design segment to R1-RE.
    const size_t nMap = HostJson::Find(vLines, "LIST", nShift);
    EXPECT_EQ((std::vector<long>{1, 2012}), HostJson::Controllers(vLines[nMap]));
    EXPECT_EQ("Reference Shift", vLines[nMap].get<std::string>("screen.dialog.title"));
    EXPECT_EQ("L1", HostJson::ValueLabelled(vLines[nMap], "Left line"));
    const size_t nNext = HostJson::Find(vLines, "F3", nMap);
    EXPECT_EQ("R1", HostJson::ValueLabelled(vLines[nNext], "Left line"));
    EXPECT_EQ("RE", HostJson::ValueLabelled(vLines[nNext], "Right line"));
    EXPECT_FALSE(KeyEnabled(vLines[nNext], "F3"));
    ExpectValidPicture(vLines[HostJson::Find(vLines, "DUMP", nNext)]);
    const size_t nChosen = HostJson::Find(vLines, "F1", nNext);
    EXPECT_EQ(26, vLines[nChosen].get<long>("screen.dialog.id"));
    EXPECT_EQ("R1", HostJson::ValueLabelled(vLines[nChosen], "Reference left line"));
    EXPECT_EQ("RE", HostJson::ValueLabelled(vLines[nChosen], "Reference right line"));
    // Opened again, the running shift: its segment, its distance and its mode.
    const size_t nAgain = HostJson::Find(vLines, "F1", HostJson::Find(vLines, "SELECT 10", nChosen));
    EXPECT_EQ(26, vLines[nAgain].get<long>("screen.dialog.id"));
    EXPECT_EQ("[x]", HostJson::ValueLabelled(vLines[nAgain], "Reference shift on").substr(0, 3));
    EXPECT_EQ("R1", HostJson::ValueLabelled(vLines[nAgain], "Reference left line"));
    EXPECT_EQ("0.100", HostJson::ValueLabelled(vLines[nAgain], "Shift distance"));
    EXPECT_EQ("Plumb", HostJson::ValueLabelled(vLines[nAgain], "Shift mode"));
}
} // namespace
