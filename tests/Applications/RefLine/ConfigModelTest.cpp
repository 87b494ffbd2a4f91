/*
 * Checks the reference-line configuration model: the info page layouts, the descriptions they
 * refer to, the notices to the stake-out and the storage of layouts. A layout is sixteen
 * description indexes, and tasks are sorted into four groups that share one layout each. Most
 * layout calls work on the current task, so tests call SetTask first, while GetInfoPageItems takes
 * the task as an argument. The archive tests derive from the plain model fixture and add a
 * settings folder.
 */
#include "REF_ConfigModel.h"
#include "RefLineTestSupport.h"

#include "Common/ConfigSetArchiveC.h"
#include "UTL/Report.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace
{
using REF::ConfigModelC;
using LayoutT = std::vector<unsigned short>;

using RefLineTest::BuildConfigModelC;

// Keeps event number and argument in the order they arrive, so a test can compare the whole
// sequence. It must be detached before it is destroyed.
class EventRecorderC : public OBS::ObserverC
{
public:
    void OnNotify(OBS::SubjectC*, long lEventId, long lArgument) override { m_vecEvents.push_back({lEventId, lArgument}); }
    std::vector<std::pair<long, long>> m_vecEvents;
};

// The default layouts as the surveyor sees them first, by description index.
const LayoutT g_aDefaultA = {20, 21, 0, 39, 40, 41, 43, 1, 1, 1, 1, 1, 1, 1, 1, 1};
// The 1 at the end of each layout fills lines without a value; it is the same index that
// SetInfoPageClear writes to all sixteen lines.
const LayoutT g_aDefaultB = {20, 21, 14, 15, 36, 37, 38, 33, 1, 1, 1, 1, 1, 1, 1, 1};
const LayoutT g_aDefaultC = {20, 21, 15, 8, 10, 11, 26, 1, 1, 1, 1, 1, 1, 1, 1, 1};
const LayoutT g_aDefaultD = {20, 21, 8, 10, 36, 37, 38, 1, 1, 1, 1, 1, 1, 1, 1, 1};

class RefConfigModelTest : public ::testing::Test
{
protected:
    // The model is a member and so is built before SetUp runs; clearing here leaves only reports
    // raised by the test itself.
    void SetUp() override { UTL::ClearAssertionReports(); }
    ConfigModelC m_oModel;
};

TEST_F(RefConfigModelTest, NewModelHasTheDescriptionsAndEachGroupsDefaultLayout)
{
    EXPECT_EQ(45, m_oModel.GetInfoDescriptionCount());
    // Covers tasks 1 to 11, each with the layout of its group: 1, 5 and 11 share A, 4 and 6 share
    // B, 2, 3, 8 and 10 share C, 7 and 9 share D.
    const struct
    {
        long lTask;
        const LayoutT* pvecLayout;
    } aRows[] = {{1, &g_aDefaultA}, {5, &g_aDefaultA}, {11, &g_aDefaultA}, {4, &g_aDefaultB}, {6, &g_aDefaultB},
                 {2, &g_aDefaultC}, {3, &g_aDefaultC}, {8, &g_aDefaultC},  {10, &g_aDefaultC}, {7, &g_aDefaultD},
                 {9, &g_aDefaultD}};
    for (const auto& oRow : aRows)
    {
        const LayoutT* pvecLayout = m_oModel.GetInfoPageItems(oRow.lTask);
        ASSERT_NE(nullptr, pvecLayout);
        EXPECT_EQ(*oRow.pvecLayout, *pvecLayout) << "task " << oRow.lTask;
    }
    EXPECT_EQ(0u, UTL::GetAssertionReports().size());

    unsigned short unIndex = 0;
    EXPECT_EQ(0, m_oModel.GetTask());
    EXPECT_FALSE(m_oModel.GetInfoPageLineDescription(0, unIndex));
    EXPECT_EQ(nullptr, m_oModel.GetInfoPageItems(12));
}

TEST_F(RefConfigModelTest, DefaultsAreTheFieldSettings)
{
    EXPECT_EQ(1, m_oModel.GetInfoPageFlag());
    EXPECT_EQ(1, m_oModel.GetChainageMode());
    EXPECT_EQ(1, m_oModel.GetGeneralFlag2());
    EXPECT_EQ(1, m_oModel.GetGeneralFlag3());
    EXPECT_EQ(1, m_oModel.GetGeneralFlag4());
    EXPECT_EQ(2, m_oModel.GetAuxShort1());
    EXPECT_EQ(28863550, m_oModel.GetAuxLong1());
    EXPECT_EQ(-1, m_oModel.GetAuxLong2());
    EXPECT_FALSE(m_oModel.m_bCheckActive);
    EXPECT_EQ(3, m_oModel.m_sCheckType);
    EXPECT_DOUBLE_EQ(0.02, m_oModel.m_dTolerance4);
}

TEST_F(RefConfigModelTest, TasksOfOneGroupShareTheirLayout)
{
    m_oModel.SetTask(ConfigModelC::TSK_MEAS_SEGMENT_SLOPE);
    EXPECT_TRUE(m_oModel.SetInfoPageLineDescription(15, 32));
    m_oModel.SetTask(ConfigModelC::TSK_MEAS_LINE_SLOPE);
    unsigned short unIndex = 0;
    ASSERT_TRUE(m_oModel.GetInfoPageLineDescription(15, unIndex));
    EXPECT_EQ(32, unIndex);
    EXPECT_EQ(g_aDefaultA, *m_oModel.GetInfoPageItems(1));

    // Out of range never touches a layout.
    EXPECT_FALSE(m_oModel.SetInfoPageLineDescription(16, 2));
    EXPECT_FALSE(m_oModel.SetInfoPageLineDescription(0, 45));
    EXPECT_EQ(16u, m_oModel.GetInfoPageItems(4)->size());
}

TEST_F(RefConfigModelTest, ClearThenDefaultRestoresTheGroupsLayout)
{
    m_oModel.SetTask(ConfigModelC::TSK_STAKE_SEGMENT);
    // Clearing and restoring act on the current task's group; the result is looked up through task
    // 2, which shares it.
    ASSERT_TRUE(m_oModel.SetInfoPageClear());
    EXPECT_EQ(LayoutT(16, 1), *m_oModel.GetInfoPageItems(2));
    ASSERT_TRUE(m_oModel.SetInfoPageDefault());
    EXPECT_EQ(g_aDefaultC, *m_oModel.GetInfoPageItems(2));
}

TEST_F(RefConfigModelTest, HeightDescriptionsAreActiveByGroup)
{
    // Descriptions 11 and 12 exclude each other: under task 1 number 12 is active and 11 is not,
    // under task 2 it is the other way round.
    const struct
    {
        long lTask;
        bool bSurveyHeight;
    } aRows[] = {{1, true}, {4, true}, {5, true}, {6, true}, {11, true},
                 {2, false}, {3, false}, {7, false}, {8, false}, {9, false}, {10, false}};
    for (const auto& oRow : aRows)
    {
        m_oModel.SetTask(oRow.lTask);
        bool bActive = false;
        ConfigModelC::ItemTypeE eType;
        unsigned short usId = 0, usControl = 0, usToken = 0;
        long lAppl = 0;
        ASSERT_TRUE(m_oModel.GetInfoDescription(12, bActive, eType, usId, usControl, lAppl, usToken));
        EXPECT_EQ(oRow.bSurveyHeight, bActive) << "task " << oRow.lTask;
        EXPECT_EQ(361, usToken);
        ASSERT_TRUE(m_oModel.GetInfoDescription(11, bActive, eType, usId, usControl, lAppl, usToken));
        EXPECT_EQ(!oRow.bSurveyHeight, bActive) << "task " << oRow.lTask;
        EXPECT_EQ(68, usToken);
        EXPECT_EQ(10010, lAppl);
    }
    // Starts as true, so the false expected below must come from the model. Index 45 fails because
    // it is past the last description, index 2 because task 0 has no group; a refused call leaves
    // false and 0xFFFF in the outputs, not old values.
    bool bActive = true;
    ConfigModelC::ItemTypeE eType;
    unsigned short usId = 0, usControl = 0, usToken = 0;
    long lAppl = 0;
    EXPECT_FALSE(m_oModel.GetInfoDescription(45, bActive, eType, usId, usControl, lAppl, usToken));
    m_oModel.SetTask(0);
    EXPECT_FALSE(m_oModel.GetInfoDescription(2, bActive, eType, usId, usControl, lAppl, usToken));
    EXPECT_FALSE(bActive);
    EXPECT_EQ(0xFFFF, usToken);
}

TEST_F(RefConfigModelTest, OptionThreeAnnouncesOptionTwosValueToTheStakeOut)
{
    BuildConfigModelC oBuild;
    EventRecorderC oRecorder;
    // The qualified name picks the notifier of the stake-out base, which is the one under test.
    oBuild.STO::ConfigModelC::GetNotifier().Attach(&oRecorder);
    oBuild.SetGeneralFlag2(0);
    oBuild.SetGeneralFlag3(1);
    // Both setters send event 5106 with the value of option two. The second pair therefore carries
    // 0, although option three was just set to 1.
    const std::vector<std::pair<long, long>> vecExpected = {{5106, 0}, {5106, 0}};
    EXPECT_EQ(vecExpected, oRecorder.m_vecEvents);
    EXPECT_NE(nullptr, oBuild.GetModelBase());
    EXPECT_NE(nullptr, oBuild.GetStoConfigModel());
    // The recorder is destroyed before oBuild, so it is detached while both exist.
    oBuild.STO::ConfigModelC::GetNotifier().Detach(&oRecorder);

    // The plain model has no stake-out part to return, which gives a null pointer and one report.
    EXPECT_EQ(nullptr, m_oModel.GetModelBase());
    ASSERT_EQ(1u, UTL::GetAssertionReports().size());
    EXPECT_EQ("0 != poModelBase", UTL::GetAssertionReports()[0].strExpression);
}

TEST_F(RefConfigModelTest, SetDefaultsKeepsHeightModeAndTask)
{
    // The height mode and the task are the two values that SetDefaults leaves alone. The task also
    // decides which cleared layout is checked at the end, here D for task 7.
    m_oModel.SetHeightMode(4);
    m_oModel.SetTask(7);
    m_oModel.SetChainageMode(0);
    m_oModel.SetDisplayMaskName(StringC(L"Kerbs and gullies"));
    m_oModel.SetInfoPageClear();
    m_oModel.SetDefaults();
    EXPECT_EQ(4, m_oModel.GetHeightMode());
    EXPECT_EQ(7, m_oModel.GetTask());
    EXPECT_EQ(1, m_oModel.GetChainageMode());
    EXPECT_TRUE(m_oModel.GetDisplayMaskName().IsEmpty());
    EXPECT_EQ(g_aDefaultD, *m_oModel.GetInfoPageItems(7));
}

class RefConfigArchiveTest : public RefConfigModelTest
{
protected:
    void SetUp() override
    {
        // The base clears the reports first; the folder must then exist before an archive is
        // opened.
        RefConfigModelTest::SetUp();
        m_oSettings.emplace("refline-config");
    }
    void TearDown() override
    {
        m_oSettings.reset();
    }
    std::optional<RefLineTest::SettingsFolderC> m_oSettings;
};

TEST_F(RefConfigArchiveTest, LayoutsRoundTripAndUnknownIndexesLoadAsSpaces)
{
    m_oModel.SetTask(2);
    // 44 is the highest valid index and replaces the default 1, so the stored layout differs from
    // that of a new model.
    m_oModel.SetInfoPageLineDescription(7, 44);
    {
        ConfigSetArchiveC oOut(10010, 0, ConfigSetArchiveC::MODE_Write);
        ASSERT_TRUE(m_oModel.StoreInfoPages(oOut));
        ASSERT_TRUE(oOut.Store());
    }
    ConfigModelC oRead;
    {
        ConfigSetArchiveC oIn(10010, 0);
        ASSERT_TRUE(oRead.LoadInfoPages(oIn));
    }
    // One task for each of the four groups, so every stored layout is compared once.
    for (long lTask : {1, 4, 2, 7})
    {
        EXPECT_EQ(*m_oModel.GetInfoPageItems(lTask), *oRead.GetInfoPageItems(lTask)) << lTask;
    }

    // A layout written by a build that knew more values.
    {
        ConfigSetArchiveC oOut(10010, 0, ConfigSetArchiveC::MODE_Write);
        for (unsigned short n = 0; n < 16; ++n)
        {
            // Gives 45 and 145 for the first two lines, both past the last index 44, and a valid
            // 20 for the other fourteen.
            oOut.WriteUShort(n < 2 ? static_cast<unsigned short>(45 + n * 100) : 20);
        }
        ASSERT_TRUE(oOut.Store());
    }
    UTL::ClearAssertionReports();
    ConfigSetArchiveC oIn(10010, 0);
    ASSERT_TRUE(oRead.LoadInfoPage(oIn, 1));
    LayoutT vecExpected(16, 20);
    // Each unknown index becomes 0 with one report, and the valid lines after it are kept; the
    // load as a whole still succeeds.
    vecExpected[0] = vecExpected[1] = 0;
    EXPECT_EQ(vecExpected, *oRead.GetInfoPageItems(1));
    EXPECT_EQ(2u, UTL::GetAssertionReports().size());
}

TEST_F(RefConfigArchiveTest, ShortLayoutIsReported)
{
    {
        ConfigSetArchiveC oOut(10010, 0, ConfigSetArchiveC::MODE_Write);
        // Five values where a layout needs sixteen.
        for (int n = 0; n < 5; ++n)
        {
            oOut.WriteUShort(20);
        }
        ASSERT_TRUE(oOut.Store());
    }
    ConfigSetArchiveC oIn(10010, 0);
    EXPECT_FALSE(m_oModel.LoadInfoPage(oIn, 4));
    // Stops the test before back() is called on an empty list. Only the last report is compared,
    // since the failed reads may leave reports of their own before the size check.
    ASSERT_FALSE(UTL::GetAssertionReports().empty());
    EXPECT_EQ("vecInfoPageItems.size() == GetInfoPageLineCount()", UTL::GetAssertionReports().back().strExpression);
}
} // namespace
