// The configuration of the reference planes through the host, as a surveyor walks it in
// the test application: the JSON screens, and the configuration set the walk leaves.
#include "../../Platform/Host/HostJson.h"
#include "Common/ConfigSetArchiveC.h"

#include <boost/property_tree/ptree.hpp>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace
{
namespace fs = std::filesystem;
using boost::property_tree::ptree;

// Runs the host program on a key script in a temporary data folder and checks the JSON screens it
// prints. Walk starts the host and parses its output; After picks the screen that followed a given
// key, and Value and HasLine look into that screen. The settings the walk leaves on disk are read
// back from the same folder, so those checks must come before TearDown removes it.
class HostRefPlaneConfigTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // mkdtemp writes the generated name into this buffer, so it must be a writable array and
        // not a literal.
        char szTemplate[] = "/tmp/rephost-XXXXXX";
        m_oRoot = mkdtemp(szTemplate);
    }
    void TearDown() override { fs::remove_all(m_oRoot); }

    std::vector<ptree> Walk(const fs::path& oKeys)
    {
        // Each walk overwrites out and err, while settings in the data folder last from one walk
        // to the next within a test.
        const std::string strCommand = std::string(FIELD_BINARY_DIR) + "/bin/fieldhost --data " + m_oRoot.string() +
                                       " --load RefPlaneProbe --start 99004 --screen json --keys " + oKeys.string() +
                                       " >" + (m_oRoot / "out").string() + " 2>" + (m_oRoot / "err").string();
        // A failing exit status is recorded, but whatever screens were printed are still returned.
        EXPECT_EQ(0, std::system(strCommand.c_str()));
        return HostJson::ReadLines(m_oRoot / "out");
    }

    static const ptree& After(const std::vector<ptree>& vecScreens, const std::string& strCommand, int nNth = 1)
    {
        // nNth counts down on matching commands alone, because && skips the decrement otherwise:
        // with 2, the first match leaves 1 and the second reaches 0. The reference returned points
        // into vecScreens, which must outlive it.
        for (const ptree& oScreen : vecScreens)
        {
            if (oScreen.get<std::string>("command") == strCommand && --nNth == 0)
            {
                return oScreen;
            }
        }
        ADD_FAILURE() << "no screen after " << strCommand;
        // Static, so that the reference stays valid after the return.
        static const ptree s_oNone;
        return s_oNone;
    }

    static std::string Value(const ptree& oScreen, long lId)
    {
        return HostJson::LineOf(oScreen, lId).get<std::string>("value", "");
    }

    static bool HasLine(const ptree& oScreen, long lId)
    {
        // get_child throws when the screen has no lines node, as with the empty tree After gives
        // for a missing screen.
        for (const auto& oLine : oScreen.get_child("screen.lines"))
        {
            if (oLine.second.get<long>("id") == lId)
            {
                return true;
            }
        }
        return false;
    }

    fs::path m_oRoot;
};
} // namespace

TEST_F(HostRefPlaneConfigTest, TheToleranceAndTheLocalDefaultAreStoredAndShownAgain)
{
    const std::vector<ptree> vecScreens =
        Walk(fs::path(FIELD_SOURCE_DIR) / "demo" / "refplane-config.keys");
    // Guards front() and back() below, which need at least one screen.
    ASSERT_FALSE(vecScreens.empty());
    // Nothing stored yet: the defaults.
    EXPECT_EQ("0.300 m", Value(vecScreens.front(), 1));
    const ptree& oPage = After(vecScreens, "SHIFT F2");
    EXPECT_EQ("Reference plane configuration", oPage.get<std::string>("screen.dialog.title"));
    EXPECT_EQ("0.300", Value(oPage, 10));
    // The display-mask line only while its box is ticked.
    EXPECT_FALSE(HasLine(oPage, 9010));
    const ptree& oStored = After(vecScreens, "F1");
    EXPECT_EQ("0.050 m", Value(oStored, 1));
    EXPECT_EQ("yes", Value(oStored, 2));
    const ptree& oAgain = After(vecScreens, "SHIFT F2", 2);
    EXPECT_EQ("0.050", Value(oAgain, 10));
    EXPECT_EQ(0, vecScreens.back().get<long>("screen.assertions", 0));
    // The set the next start reads: version 2, all seven values.
    ConfigSetArchiveC::SetSettingsFolder((m_oRoot / "Settings").string());
    ConfigSetArchiveC oArchive(10035, 0);
    unsigned long ulVersion = 0;
    ASSERT_TRUE(oArchive.GetVersionNumber(&ulVersion));
    EXPECT_EQ(2u, ulVersion);
    StringC strMask;
    // The starting values of bLocal, dTolerance and lReserved differ from those expected, so a
    // read that leaves them untouched is noticed.
    bool bRedLaser = true, bLocal = false;
    double dTolerance = 0.0, dFaceScan = 0.0, dMap = 0.0;
    long lReserved = -1;
    // The values have no names here and are read in sequence, so the order matters; && keeps it
    // and stops at the first failure.
    ASSERT_TRUE(oArchive.ReadString(strMask) && oArchive.ReadBool(bRedLaser) && oArchive.ReadDouble(dTolerance) &&
                oArchive.ReadDouble(dFaceScan) && oArchive.ReadLong(lReserved) && oArchive.ReadDouble(dMap) &&
                oArchive.ReadBool(bLocal));
    EXPECT_TRUE(strMask.IsEmpty());
    EXPECT_EQ(0.05, dTolerance);
    EXPECT_EQ(0, lReserved);
    EXPECT_TRUE(bLocal);
}

TEST_F(HostRefPlaneConfigTest, TheDisplayMaskLineFollowsItsBox)
{
    const fs::path oKeys = m_oRoot / "mask.keys";
    // The temporary stream closes at the end of this statement, so the script is complete on disk
    // before the host reads it. TEXT 1 ticks the box and TEXT 0 clears it.
    std::ofstream(oKeys) << "SHIFT F2\nTEXT 1\nTEXT 0\nESC\nESC\n";
    const std::vector<ptree> vecScreens = Walk(oKeys);
    EXPECT_TRUE(HasLine(After(vecScreens, "TEXT 1"), 9010));
    EXPECT_FALSE(HasLine(After(vecScreens, "TEXT 0"), 9010));
}
