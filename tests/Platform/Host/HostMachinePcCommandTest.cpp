// The host's machine PC: MPC puts it on a port, sends its messages by name or bytes, and the
// screen shows every frame since the screen before, decoded; a bad MPC line stops the run
// with that line.
#include "HostJson.h"
#include "HostRunFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

using HostJson::Tree;

namespace
{
// Each test writes a key script, runs the host on it as a separate process and judges the run by
// what it leaves behind. A run expected to succeed is read back as JSON screens, where index 0 is
// the screen before any command and index n the one after the nth script line. A run expected to
// fail yields no screens, so its test looks for the message in the error output instead.
class HostMachinePcCommandTest : public HostRun::FolderTest
{
protected:
    HostMachinePcCommandTest() : HostRun::FolderTest("mpccommand") {}

    std::vector<Tree> Run(const std::string& strScript, int nExpected = 0)
    {
        // The script lies in the test's own folder and each call overwrites it, so a test can run
        // many scripts in turn.
        const std::filesystem::path oScript = m_oFolder / "walk.keys";
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the host opens it.
        std::ofstream(oScript) << strScript;
        EXPECT_EQ(nExpected, System(HostRun::HOST + " --data " + Data() + " --keys " + oScript.string() +
                                    " --load HostProbe --start 99001 --screen json"))
            << Errors();
        // After an expected failure the list is empty, so callers must not index it.
        return nExpected == 0 ? HostJson::ReadLines(m_oFolder / "out") : std::vector<Tree>();
    }
    // Throws if the screen has no frame list; an empty list gives an empty vector.
    static std::vector<Tree> Frames(const Tree& oLine)
    {
        std::vector<Tree> v;
        for (const auto& [strKey, oFrame] : oLine.get_child("screen.mpc.frames"))
        {
            // An entry met while iterating does not own its document, but the copy stored here
            // does, so the frames stay valid on their own.
            v.push_back(oFrame);
        }
        return v;
    }
};

TEST_F(HostMachinePcCommandTest, TheMachinePcSendsByNameAndTheScreenShowsEachFrameOnce)
{
    const std::vector<Tree> vLines = Run("MPC ON LX25\nMPC SEND C_StartTrackingAtPos 1050 2000 101.5\n"
                                          "MPC SEND C_SetConfiguration \"Night shift\"\nWAIT 1\nMPC SEQ 0\n"
                                          "MPC SEND 0x210C\nMPC REPEAT\nMPC RAW 9C AE 01\nMPC OFF\nESC\n");
    // Ten script lines, the screen before them and the closing exit line make 12; the fixed
    // indices below rely on this.
    ASSERT_EQ(vLines.size(), 12u);
    EXPECT_TRUE(vLines[0].IsNull("screen.mpc.port")) << "before MPC ON";
    EXPECT_EQ(vLines[1].get<std::string>("screen.mpc.port"), "LX25");
    const std::vector<Tree> vAtPos = Frames(vLines[2]);
    ASSERT_EQ(vAtPos.size(), 1u);
    EXPECT_EQ(vAtPos[0].get<std::string>("from"), "MPC");
    EXPECT_EQ(vAtPos[0].get<std::string>("id"), "0x2107");
    EXPECT_EQ(vAtPos[0].get<std::string>("name"), "C_StartTrackingAtPos");
    // The counter goes up by one with each message sent by name: 17 here, 18 for the next.
    EXPECT_EQ(vAtPos[0].get<int>("seq"), 17);
    EXPECT_EQ(vAtPos[0].get<double>("params.Height"), 101.5);
    EXPECT_TRUE(vAtPos[0].get<bool>("checksum"));
    EXPECT_TRUE(vAtPos[0].get<bool>("layout"));
    const std::vector<Tree> vSet = Frames(vLines[3]);
    ASSERT_EQ(vSet.size(), 1u);
    EXPECT_EQ(vSet[0].get<std::string>("params.SetName"), "Night shift");
    EXPECT_EQ(vSet[0].get<int>("seq"), 18);
    EXPECT_TRUE(Frames(vLines[4]).empty()) << "each frame on one screen only";
    const std::vector<Tree> vUnassigned = Frames(vLines[6]);
    ASSERT_EQ(vUnassigned.size(), 1u);
    // MPC SEQ 0 set the number this frame carries.
    EXPECT_EQ(vUnassigned[0].get<int>("seq"), 0);
    // An id without a known name is still sent, and its name is an explicit null; a missing key
    // would fail here.
    EXPECT_TRUE(vUnassigned[0].IsNull("name"));
    const std::vector<Tree> vRepeat = Frames(vLines[7]);
    ASSERT_EQ(vRepeat.size(), 1u);
    // A repeat keeps the number 0, where a new message would have counted on to 1.
    EXPECT_EQ(vRepeat[0].get<int>("seq"), 0) << "byte for byte";
    const std::vector<Tree> vNoise = Frames(vLines[8]);
    ASSERT_EQ(vNoise.size(), 1u);
    EXPECT_EQ(vNoise[0].get<std::string>("noise"), "9C AE 01");
    EXPECT_TRUE(vLines[9].IsNull("screen.mpc.port"));
}

TEST_F(HostMachinePcCommandTest, BadMpcLinesStopTheRunWithTheirLine)
{
    const struct
    {
        const char* pszScript;
        const char* pszError;
    } aCases[] = {
        {"MPC\nESC\n", "line 1: usage: MPC ON"},
        {"MPC ON COM1\nESC\n", "line 1: usage: MPC ON"},
        {"MPC SEND C_TestSteerwise\nESC\n", "line 1: MPC SEND without a machine PC"},
        {"MPC ON RS232\nMPC SEND C_Jump\nESC\n", "line 2: no message C_Jump"},
        {"MPC ON RS232\nMPC SEND C_StartTrackingAtPos 1 2\nESC\n", "line 2: C_StartTrackingAtPos takes 3 values"},
        {"MPC ON RS232\nMPC SEND C_StartTrackingAtPos 1 2 x\nESC\n", "line 2: no value for Height: x"},
        {"MPC ON RS232\nMPC SEND C_SetConfiguration \"Night\nESC\n", "line 2: a text in double quotes is not closed"},
        {"MPC ON RS232\nMPC SEQ 256\nESC\n", "line 2: MPC SEQ takes 0 to 255"},
        {"MPC ON RS232\nMPC REPEAT\nESC\n", "line 2: MPC REPEAT before the machine PC sent a frame"},
        {"MPC ON RS232\nMPC RAW 9C A\nESC\n", "line 2: MPC RAW takes bytes as two hex digits each: A"},
        {"MPC ON RS232\nMPC ANSWER C_TrackingStart A_MPCOk\nESC\n", "line 2: no command of the total station"},
        {"MPC ON RS232\nMPC ANSWER C_CtrlMeas D_CtrlMeasOutOfTol\nESC\n", "line 2: D_CtrlMeasOutOfTol takes 1 values"},
    };
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszScript);
        Run(oCase.pszScript, 1);
        // Only part of the error output has to match, so the wording around it may vary.
        EXPECT_NE(std::string::npos, Errors().find(oCase.pszError)) << Errors().substr(0, 300);
    }
}

// CONFIGSET defines a set by number and name, a name in quotes one word; a set the service
// refuses is not taken, a line it cannot read stops the run.
TEST_F(HostMachinePcCommandTest, ConfigurationSetsAreDefinedByNumberAndName)
{
    const std::vector<Tree> vLines = Run("CONFIGSET 10140 2 \"Night shift\" FROM 1\nCONFIGSET 10140 3 Night\n"
                                          "CONFIGSET 10140 4 \"Night shift\"\nCONFIGSET 10140 5 Dawn FROM 9\n"
                                          "CONFIGSET 10140 2 Renamed\nESC\n");
    ASSERT_GE(vLines.size(), 6u);
    // Set 4 reuses the name of set 2 and set 5 copies from a set 9 never defined, so both are
    // refused; the last line renames the existing set 2. Refusals leave the exit code at 0.
    const bool abTaken[] = {true, true, false, false, true};
    for (size_t n = 0; n < 5; ++n)
    {
        SCOPED_TRACE(vLines[n + 1].get<std::string>("command"));
        EXPECT_EQ(vLines[n + 1].get<bool>("taken"), abTaken[n]);
    }
    // Unlike MPC SEND, an unclosed quote gives the usage message here.
    const struct
    {
        const char* pszScript;
        const char* pszError;
    } aCases[] = {
        {"CONFIGSET 10140 2\nESC\n", "line 1: usage: CONFIGSET"},
        {"CONFIGSET 10140 0 Zero\nESC\n", "line 1: not a number from 1: 0"},
        {"CONFIGSET 10140 2 Night TO 1\nESC\n", "line 1: usage: CONFIGSET"},
        {"CONFIGSET 10140 2 \"Night\nESC\n", "line 1: usage: CONFIGSET"},
        {"CONFIGSET x 2 Night\nESC\n", "line 1: not a number from 1: x"},
    };
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszScript);
        Run(oCase.pszScript, 1);
        EXPECT_NE(std::string::npos, Errors().find(oCase.pszError)) << Errors().substr(0, 300);
    }
}
} // namespace
