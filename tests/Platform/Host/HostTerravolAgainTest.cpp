// Surfaces and volumes started again on the demo's stockpile job, as ./run demo does after
// its walk: the surface a run worked on last comes back as the current one at the next
// start, also when the job holds a surface made after it, and so does its volume method.
#include "HostJson.h"
#include "HostRunFolder.h"

#include <map>

using HostJson::Tree;
using HostRun::HOST;

namespace
{
class HostTerravolAgainTest : public HostRun::FolderTest
{
protected:
    HostTerravolAgainTest() : FolderTest("terravolagain") {}

    // A run of the application on the stockpile job; its JSON screens.
    std::vector<Tree> Run(const std::string& strKeys)
    {
        EXPECT_EQ(0, System(HOST + " --data " + Data() + " --load Terravol --start 16002 --meas-job DemoPile --screen json --keys " +
                            strKeys))
            << Errors();
        return HostJson::ReadLines(m_oFolder / "out");
    }

    // The page of the existing surfaces as the script of the second start shows it.
    static const Tree& ChoosePage(const std::vector<Tree>& vLines)
    {
        static const Tree oNone;
        for (const Tree& oLine : vLines)
        {
            if (oLine.get<std::string>("screen.dialog.title", "") == "Choose Surface")
            {
                return oLine;
            }
        }
        ADD_FAILURE() << "no page of the existing surfaces";
        return oNone;
    }

    static std::map<long, std::string> Values(const Tree& oScreen)
    {
        std::map<long, std::string> mapValues;
        if (const auto oLines = oScreen.get_child_optional("screen.lines"))
        {
            for (const auto& oLine : *oLines)
            {
                mapValues[oLine.second.get<long>("id")] = oLine.second.get<std::string>("value");
            }
        }
        return mapValues;
    }

    static std::vector<std::string> Entries(const Tree& oScreen)
    {
        std::vector<std::string> vEntries;
        for (const auto& oEntry : oScreen.get_child("screen.lines").begin()->second.get_child("entries"))
        {
            vEntries.push_back(oEntry.second.get<std::string>("text"));
        }
        return vEntries;
    }

    // The saved surface with its statistics, the surface tasks on it and the volume page
    // on the saved method.
    static void ExpectPileChosen(const std::vector<Tree>& vLines, const std::vector<std::string>& vSurfaces,
                                 const std::string& strMethod)
    {
        const Tree& oChoose = ChoosePage(vLines);
        EXPECT_EQ(vSurfaces, Entries(oChoose));
        std::map<long, std::string> mapValues = Values(oChoose);
        EXPECT_EQ("Pile", mapValues[2]);
        EXPECT_EQ("19", mapValues[4]);
        EXPECT_EQ("12", mapValues[5]);
        EXPECT_EQ("31", mapValues[6]);
        EXPECT_EQ("Valid", mapValues[9]);
        const Tree& oTasks = *(&oChoose + 1);
        EXPECT_EQ("Surface Tasks", oTasks.get<std::string>("screen.dialog.title"));
        EXPECT_EQ("Surface: Pile", Values(oTasks)[1]);
        const Tree& oVolume = *(&oChoose + 3);
        EXPECT_EQ("Volume", oVolume.get<std::string>("screen.dialog.title"));
        std::map<long, std::string> mapVolume = Values(oVolume);
        EXPECT_EQ("Pile", mapVolume[2]);
        EXPECT_EQ("48", mapVolume[3]);
        EXPECT_EQ(strMethod, mapVolume[1]);
        EXPECT_EQ(3, vLines.back().get<long>("exit"));
        EXPECT_EQ(0, vLines.back().get<long>("assertions"));
    }
};

TEST_F(HostTerravolAgainTest, TheNextStartBeginsWithTheSurfaceTheLastRunLeft)
{
    const std::string strAgain = std::string(FIELD_SOURCE_DIR) + "/demo/terravol-again.keys";
    ASSERT_EQ(0, System(HOST + " --import-points " + FIELD_SOURCE_DIR + "/demo/data/demo-pile.txt --job DemoPile --data " +
                        Data()));
    Run(std::string(FIELD_SOURCE_DIR) + "/demo/terravol-pile.keys");
    {
        SCOPED_TRACE("after the walk");
        ExpectPileChosen(Run(strAgain), {"Pile"}, "Stockpile against its base");
    }

    // A newer, empty surface is made and left; the surveyor then chooses the pile among the
    // existing surfaces, computes its volume down to an elevation and ends. The next start
    // does not fall back on the newest surface nor on the first method.
    std::ofstream(m_oFolder / "spare.keys") << "SELECT 4\nF1\nTEXT Spare\nF1\nESC\nSELECT 5\nF1\nSELECT 0\nF1\n"
                                               "SELECT 5\nF1\nSELECT 2\nTEXT 119.5\nF1\nF1\nSELECT 6\nF1\n";
    const std::vector<Tree> vSpare = Run((m_oFolder / "spare.keys").string());
    ASSERT_FALSE(vSpare.empty());
    EXPECT_EQ("Spare", Values(ChoosePage(vSpare))[2]) << "the new surface is current in that run";
    EXPECT_EQ(3, vSpare.back().get<long>("exit"));
    {
        SCOPED_TRACE("after a newer surface");
        ExpectPileChosen(Run(strAgain), {"Pile", "Spare"}, "Surface to elevation");
    }
}
} // namespace
