// The tunnel configuration model and its set: defaults, the road record before the
// tunnel part, versions and the marker, and a cleared limit kept cleared.
#include "CVN_TunnelConfigModel.h"

#include "Common/ConfigSetArchiveC.h"
#include "GMP/UndefinedValue.h"
#include "UTL/Report.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <unistd.h>

using TM = CVN::TunnelConfigModelC;

namespace
{
// Each test works in a settings folder of its own, named after the process id and the test, so
// runs side by side don't read each other's sets. The pattern is to write a set with WriteSet and
// then construct a fresh model, because a model loads from the settings folder as it is
// constructed.
class TunnelConfigModelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_oFolder = std::filesystem::temp_directory_path() /
                    ("tunnelcfg_" + std::to_string(::getpid()) + "_" +
                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(m_oFolder);
        std::filesystem::create_directories(m_oFolder);
        ConfigSetArchiveC::SetSettingsFolder(m_oFolder.string());
        // The empty sink discards report texts. Clearing the count here makes a later check for
        // zero assertions speak for this test alone.
        UTL::SetReportSink([](const std::string&) {});
        UTL::ClearAssertionReports();
    }
    void TearDown() override
    {
        UTL::SetReportSink(nullptr);
        std::filesystem::remove_all(m_oFolder);
    }

    // A tunnel set of the version, the road record of the model, then what the writer adds.
    static void WriteSet(unsigned long ulVersion, const TM& oRoadItems, const std::function<void(ConfigSetArchiveC&)>& fnTail)
    {
        // The order of calls is the layout of the set: version, road record, then the tail. An
        // ASSERT in this helper ends only the helper, so the calling test still runs on to its own
        // checks after a failed write.
        ConfigSetArchiveC oArchive(10130, 10130, ConfigSetArchiveC::MODE_Write);
        oArchive.SetVersionNumber(ulVersion);
        ASSERT_TRUE(oRoadItems.WriteConfigData(oArchive));
        fnTail(oArchive);
        ASSERT_TRUE(oArchive.Store());
    }
    static short Short(const TM& oModel, long lId)
    {
        // The start value of -1 differs from the defaults compared, so an item that is not
        // answered can't pass for a default of 0.
        short n = -1;
        EXPECT_TRUE(oModel.GetItemVal(lId, n)) << lId;
        return n;
    }
    static double Real(const TM& oModel, long lId)
    {
        double d = -1.0;
        EXPECT_TRUE(oModel.GetItemVal(lId, d)) << lId;
        return d;
    }
    static void ExpectTunnelDefaults(const TM& oModel)
    {
        EXPECT_EQ(0, Short(oModel, TM::MI_nProfileDirectionType));
        EXPECT_EQ(TM::TP_Vertical, Short(oModel, TM::MI_nTunnelProfileType));
        EXPECT_DOUBLE_EQ(0.02, Real(oModel, TM::MI_dQualityProfileLimit));
        EXPECT_EQ(TM::SRM_Distance, Short(oModel, TM::MI_nScanRotationType));
        EXPECT_EQ(TM::STORE_ALL, Short(oModel, TM::MI_nScanTightBehaviourType));
        EXPECT_DOUBLE_EQ(0.5, Real(oModel, TM::MI_dScanTightTolerance));
        EXPECT_DOUBLE_EQ(0.0, Real(oModel, TM::MI_dScanTightIgnore));
        EXPECT_EQ(TM::SAM_Chainage, Short(oModel, TM::MI_nScanAreaMethodType));
        EXPECT_EQ(TM::JQ_ParalellToAlign, Short(oModel, TM::MI_nJumboGuidanceType));
        // Starts as the opposite of the expected default, so an untouched output fails.
        bool bAutoPosition = false;
        EXPECT_TRUE(oModel.GetItemVal(TM::MI_bAutoPosition, bAutoPosition));
        EXPECT_TRUE(bAutoPosition);
        EXPECT_EQ(TM::AUTOPOS_Advanced, Short(oModel, TM::MI_nAutoPositionType));
        EXPECT_EQ(TM::LASER_OnPoint, Short(oModel, TM::MI_nAutoPositLayerOn));
    }
    // Writes the tunnel part field by field instead of through the model, which pins the stored
    // order: the marker, two shorts, the profile limit, two shorts, the tight tolerance and ignore
    // values, two shorts. The last short is the jumbo guidance type.
    static void WriteTunnelPart(ConfigSetArchiveC& oArchive, long lMarker)
    {
        oArchive.WriteLong(lMarker);
        for (const short n : {short(1), short(1)})
            oArchive.WriteShort(n);
        oArchive.WriteDouble(0.045);
        for (const short n : {short(0), short(0)})
            oArchive.WriteShort(n);
        oArchive.WriteDouble(0.25);
        oArchive.WriteDouble(0.1);
        for (const short n : {short(0), short(1)})
            oArchive.WriteShort(n);
    }
    std::filesystem::path m_oFolder;
};

TEST_F(TunnelConfigModelTest, ASetIsReadOnlyWithItsVersionAndMarkerElseTheTunnelDefaultsApply)
{
    struct CaseS
    {
        const char* pszName;
        bool bStored;
        unsigned long ulVersion;
        long lMarker;
        // Whether the road items and the tunnel items come from the set.
        bool bRoadRead;
        bool bTunnelRead;
    };
    // Version 2 loses the road record too, so the corridor falls back to 200.0. A wrong marker is
    // met only after the road record, so there 42.5 stays and just the tunnel items go to their
    // defaults.
    const CaseS aCases[] = {{"no set", false, 3, 10130, false, false},
                            {"version 2", true, 2, 10130, false, false},
                            {"wrong marker", true, 3, 10040, true, false},
                            {"whole set", true, 3, 10130, true, true}};
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszName);
        std::filesystem::remove_all(m_oFolder);
        std::filesystem::create_directories(m_oFolder);
        if (oCase.bStored)
        {
            TM oWriter;
            ASSERT_TRUE(oWriter.SetItemVal(TM::MI_dWorkingCorridor, 42.5));
            ASSERT_TRUE(oWriter.SetItemVal(TM::MI_nAutoPositionType, short(TM::AUTOPOS_2D)));
            WriteSet(oCase.ulVersion, oWriter, [&](ConfigSetArchiveC& oArchive) { WriteTunnelPart(oArchive, oCase.lMarker); });
        }
        TM oModel;
        // A set that is absent or not accepted still counts as loaded; compare the set cut short
        // further down, which does not.
        EXPECT_TRUE(oModel.IsLoaded());
        EXPECT_EQ(oCase.bRoadRead ? 42.5 : 200.0, Real(oModel, TM::MI_dWorkingCorridor));
        if (!oCase.bTunnelRead)
        {
            // With the wrong marker the road record has already delivered AUTOPOS_2D, yet
            // AUTOPOS_Advanced is expected: the tunnel defaults also replace the positioning items
            // that the road record carries.
            ExpectTunnelDefaults(oModel);
            continue;
        }
        EXPECT_EQ(1, Short(oModel, TM::MI_nTunnelProfileType));
        EXPECT_DOUBLE_EQ(0.045, Real(oModel, TM::MI_dQualityProfileLimit));
        EXPECT_DOUBLE_EQ(0.25, Real(oModel, TM::MI_dScanTightTolerance));
        EXPECT_EQ(1, Short(oModel, TM::MI_nJumboGuidanceType));
        // The hand-written tail has no positioning type, so this value can only come from the road
        // record.
        EXPECT_EQ(TM::AUTOPOS_2D, Short(oModel, TM::MI_nAutoPositionType));
    }
}

TEST_F(TunnelConfigModelTest, TheTunnelPartFollowsTheRoadRecordAndReadsBackAsWritten)
{
    {
        TM oModel;
        // All three values differ from the defaults (vertical, parallel to the alignment, 0.02),
        // so reading them back can't succeed by falling back to defaults.
        ASSERT_TRUE(oModel.SetItemVal(TM::MI_nTunnelProfileType, short(TM::TP_Perpendicular)));
        ASSERT_TRUE(oModel.SetItemVal(TM::MI_nJumboGuidanceType, short(TM::JQ_DrillingPattern)));
        ASSERT_TRUE(oModel.SetItemVal(TM::MI_dQualityProfileLimit, 0.035));
        WriteSet(3, oModel, [&](ConfigSetArchiveC& oArchive) { EXPECT_TRUE(oModel.WriteTunnelConfigData(oArchive)); });
    }
    // Constructed after the writing block has ended and the set is stored; an earlier construction
    // would find no set.
    TM oModel;
    EXPECT_EQ(TM::TP_Perpendicular, Short(oModel, TM::MI_nTunnelProfileType));
    EXPECT_EQ(TM::JQ_DrillingPattern, Short(oModel, TM::MI_nJumboGuidanceType));
    EXPECT_DOUBLE_EQ(0.035, Real(oModel, TM::MI_dQualityProfileLimit));
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

TEST_F(TunnelConfigModelTest, AClearedProfileLimitIsStoredClearedAndReadBackEmpty)
{
    {
        TM oModel;
        // A value is set before it is cleared, so the reader has to tell an empty limit from both
        // the 0.07 and the default of 0.02.
        ASSERT_TRUE(oModel.SetItemVal(TM::MI_dQualityProfileLimit, 0.07));
        ASSERT_TRUE(oModel.SetItemEmpty(TM::MI_dQualityProfileLimit));
        WriteSet(3, oModel, [&](ConfigSetArchiveC& oArchive) { EXPECT_TRUE(oModel.WriteTunnelConfigData(oArchive)); });
    }
    TM oReader;
    EXPECT_TRUE(oReader.IsItemEmpty(TM::MI_dQualityProfileLimit));
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

TEST_F(TunnelConfigModelTest, ASetCutShortInTheTunnelPartLeavesTheDefaults)
{
    {
        TM oWriter;
        WriteSet(3, oWriter, [](ConfigSetArchiveC& oArchive) {
            // The marker is right and two of the nine values follow, so reading gets past every
            // check and fails where the profile limit is due.
            oArchive.WriteLong(10130);
            oArchive.WriteShort(1);
            oArchive.WriteShort(1);
        });
    }
    TM oModel;
    EXPECT_FALSE(oModel.IsLoaded());
    // The two shorts of 1 could be read, but their items must be back at 0: a part that fails
    // midway leaves none of its values behind.
    ExpectTunnelDefaults(oModel);
}
} // namespace
