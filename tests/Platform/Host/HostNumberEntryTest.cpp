// Numbers typed through the host: letters in the road's chainage line are refused with the
// note on the information line and the chainage stays; the tunnel's distance along the
// profile names the limit it was put back to, the start as the least and the end as the
// most.
#include "HostDemoJobs.h"
#include "HostJson.h"
#include "HostRunFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using HostJson::Tree;

namespace
{
constexpr long LINE_DefChainage = 4;
constexpr long LINE_AlongProfile = 320;

// Each test drives one whole run of the host: SetUp imports the demo jobs into the Data() folder,
// Run plays a key script against them, and the assertions read the JSON lines that the run left
// behind.
class HostNumberEntryTest : public HostRun::FolderTest
{
protected:
    HostNumberEntryTest() : HostRun::FolderTest("numberentry") {}

    void SetUp() override
    {
        HostRun::FolderTest::SetUp();
        // A fatal failure here keeps the test body from running, so no walk starts on a folder
        // without its jobs.
        ASSERT_TRUE(HostDemo::ImportDemoJobs(Data()));
    }

    // The exit code is checked with EXPECT, since ASSERT cannot be used in a function that returns
    // a value; after a failed run the lines of the output are still read and returned.
    std::vector<Tree> Run(const std::string& strLoadAndStart, const std::string& strKeys) const
    {
        const std::filesystem::path oScript = m_oFolder / "walk.keys";
        // The stream is a temporary and closes at the end of this statement, so the script is
        // complete on disk before the host opens it.
        std::ofstream(oScript) << strKeys;
        EXPECT_EQ(0, System(HostRun::HOST + " --data " + Data() + " " + strLoadAndStart + " --screen json --keys " +
                            oScript.string()))
            << Errors();
        return HostJson::ReadLines(m_oFolder / "out");
    }
    static std::string Shown(const Tree& oScreen, long lLine)
    {
        return HostJson::LineOf(oScreen, lLine).get<std::string>("value");
    }
};

TEST_F(HostNumberEntryTest, LettersInTheChainageAreRefusedWithANoteAndTheChainageStays)
{
    // TEXT 50 sets the value that both refused entries must leave standing. 1+120.000 begins with
    // a valid number, so taking only its leading digits would show 1.000 and fail; 120.5 then
    // proves that the line still accepts input.
    const std::vector<Tree> vLines =
        Run("--load CorvaneTPS --start 10051",
            "TEXT DemoMeas\nF1\nF1\nTEXT 50\nTEXT abc\nTEXT 1+120.000\nTEXT 120.5\nESC\nESC\nESC\n");
    for (const char* pszTyped : {"TEXT abc", "TEXT 1+120.000"})
    {
        SCOPED_TRACE(pszTyped);
        const Tree& oRefused = HostJson::After(vLines, pszTyped);
        // The default is the opposite of what is expected, so a missing entry fails the check too.
        EXPECT_FALSE(oRefused.get<bool>("taken", true));
        EXPECT_EQ("Enter a number.", oRefused.get<std::string>("screen.info", ""));
        EXPECT_EQ("50.000", Shown(oRefused, LINE_DefChainage));
        EXPECT_TRUE(oRefused.IsNull("screen.box")) << "the information line, no box";
    }
    const Tree& oTaken = HostJson::After(vLines, "TEXT 120.5");
    EXPECT_TRUE(oTaken.get<bool>("taken", false));
    EXPECT_EQ("", oTaken.get<std::string>("screen.info", "?"));
    EXPECT_EQ("120.500", Shown(oTaken, LINE_DefChainage));
    EXPECT_EQ(0, vLines.back().get<int>("assertions"));
    EXPECT_EQ(2, vLines.back().get<int>("exit"));
}

TEST_F(HostNumberEntryTest, TheDistanceAlongTheProfileNamesTheStartAsTheLeastAndTheEndAsTheMost)
{
    ASSERT_EQ(0, System(HostRun::HOST + " --import-landxml " + FIELD_SOURCE_DIR +
                        "/demo/data/demo-tunnel.xml --device local --job DemoTunnel --kind tunnel --data " + Data()))
        << Errors();
    // The profile stake-out at chainage 60, defined by the distance along the profile; each
    // box is answered with ENTER.
    const std::vector<Tree> vLines =
        Run("--load CorvaneTPS_Tunnel --load CorvaneBore --start 10055",
            "TEXT DemoMeas\nF1\nSELECT 52\nF1\nF1\nDOWN\nTEXT 60\nF6\nDOWN\nSELECT 1\nDOWN\nTEXT -5\nENTER\nTEXT "
            "40\nENTER\nESC\nESC\nESC\nESC\n");
    // -5 lies below the range and comes back as 0.000, 40 lies above it and comes back as 17.695.
    const struct
    {
        const char* pszTyped;
        long lNumber;
        const char* pszText;
        const char* pszShown;
    } aCases[] = {{"TEXT -5", 7026, "The distance along the profile is at least 0.000.", "0.000"},
                  {"TEXT 40", 7012, "The distance along the profile is at most 17.695.", "17.695"}};
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszTyped);
        const size_t nTyped = HostJson::Find(vLines, oCase.pszTyped);
        // The box is read from the line before the typed text's own, which already shows the
        // corrected value. At index 0 the unsigned subtraction would wrap round to a huge index.
        ASSERT_GT(nTyped, 0u);
        const Tree& oBox = vLines[nTyped - 1];
        EXPECT_EQ(oCase.lNumber, oBox.get<long>("screen.box.number", 0));
        EXPECT_EQ(oCase.pszText, oBox.get<std::string>("screen.box.text", ""));
        EXPECT_EQ(oCase.pszShown, Shown(vLines[nTyped], LINE_AlongProfile)) << "put back to the limit";
    }
    EXPECT_EQ(0, vLines.back().get<int>("assertions"));
    EXPECT_EQ(2, vLines.back().get<int>("exit"));
}
} // namespace
