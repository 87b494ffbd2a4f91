// The configuration's storage: part 0 of the configuration set and the extended archive,
// read from archives written as the format gives them (also by another program), their
// defaults, versions and the sub-pixel change.
#include "Common/ConfigSetArchiveC.h"
#include "OBS/MemberCommandC.h"
#include "STW_ConfigController.h"
#include "STW_ConfigModel.h"
#include "STW_ExtendedConfigController.h"
#include "STW_SteerwisePageController.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace
{
constexpr long APPL = 10140;
constexpr unsigned long STANDARD_SET = 1;
constexpr double PI = 3.141592653589793;

class ConfigModelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Process id and test name keep test programs running at the same time out of each other's
        // archives.
        m_oFolder = std::filesystem::temp_directory_path() /
                    ("stw-config-" + std::to_string(::getpid()) + "-" +
                     std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(m_oFolder);
        std::filesystem::create_directories(m_oFolder);
        // Has to come before a controller is made, since its constructor already loads from this
        // folder.
        ConfigSetArchiveC::SetSettingsFolder(m_oFolder.string());
    }
    void TearDown() override { std::filesystem::remove_all(m_oFolder); }

    // A part 0 as the format lays it out: start screen, station tolerance, auto
    // configuration, auto tracking, three key switches, then five values.
    static void WriteMainArchive(unsigned long ulVersion, unsigned short unAutoConfig, double dMaxDistance)
    {
        ConfigSetArchiveC oArchive;
        // Part 0 belongs to a configuration set, whereas the extended archive below is opened
        // without one. That is why a switch of the set reaches only these values.
        oArchive.OpenInSet(APPL, 0, STANDARD_SET, ConfigSetArchiveC::MODE_Write);
        oArchive.SetVersionNumber(ulVersion);
        // The archive holds no names: a value is known by its position and width alone. A line
        // moved or added here shifts all that follow.
        oArchive.WriteUShort(2);
        oArchive.WriteDouble(0.5);
        oArchive.WriteUShort(unAutoConfig);
        oArchive.WriteUShort(1);
        oArchive.WriteUShort(1);
        oArchive.WriteUShort(0);
        oArchive.WriteUShort(1);
        oArchive.WriteDouble(dMaxDistance);
        oArchive.WriteDouble(30.0);
        // About 0.0015708, ten times the initial value of the model, so a tolerance that was not
        // read would show.
        oArchive.WriteDouble(PI / 2000.0);
        oArchive.WriteDouble(0.02);
        oArchive.WriteDouble(0.03);
        // A failed ASSERT leaves only this helper; the failure is recorded and the calling test
        // goes on.
        ASSERT_TRUE(oArchive.Store());
    }
    static void WriteExtendedArchive(unsigned long ulVersion, const std::vector<unsigned short>& vunValues)
    {
        ConfigSetArchiveC oArchive(APPL, 1, ConfigSetArchiveC::MODE_Write);
        oArchive.SetVersionNumber(ulVersion);
        // Eight values are expected. The second is the reserved one, the fourth the search delay,
        // the fifth the sub-pixel use, the sixth the prediction use, and the last two the
        // prediction points and degree.
        for (const unsigned short un : vunValues)
        {
            oArchive.WriteUShort(un);
        }
        ASSERT_TRUE(oArchive.Store());
    }
    static std::vector<unsigned short> ReadExtendedArchive(unsigned long& ulVersion)
    {
        ConfigSetArchiveC oArchive(APPL, 1);
        std::vector<unsigned short> vun;
        unsigned short un = 0;
        EXPECT_TRUE(oArchive.GetVersionNumber(&ulVersion));
        // Reads until the archive gives no more, so a comparison with the result also checks how
        // many values were stored.
        while (oArchive.ReadUShort(un))
        {
            vun.push_back(un);
        }
        return vun;
    }

    std::filesystem::path m_oFolder;
};

TEST_F(ConfigModelTest, AModelNeverLoadedHasItsInitialValuesALoadWithoutArchivesTheDefaults)
{
    auto* poModel = new STW::ConfigModelC();
    GUI::ModelHandlerC oHold;
    oHold.SetModel(poModel);
    EXPECT_EQ(poModel->GetPredictionPoints(), 10);
    EXPECT_EQ(poModel->GetPredictionDegree(), 1);
    EXPECT_DOUBLE_EQ(poModel->GetCompUpdateInterval(), 15.0);
    EXPECT_DOUBLE_EQ(poModel->GetStationTolerance(), 1.0);
    EXPECT_NEAR(poModel->GetTiepointOriTolerance(), 1.5708e-4, 1e-8);

    // Making the controller is enough to load. The folder is empty here, so the values change from
    // the initial ones to the defaults, e.g. prediction points from 10 to 20.
    const STW::ConfigControllerC oController(poModel);
    EXPECT_TRUE(poModel->IsLoaded());
    EXPECT_EQ(poModel->GetPredictionPoints(), 20);
    EXPECT_EQ(poModel->GetPredictionDegree(), 2);
    EXPECT_DOUBLE_EQ(poModel->GetCompUpdateInterval(), 1.0);
    EXPECT_DOUBLE_EQ(poModel->GetStationTolerance(), 0.1);
    EXPECT_EQ(poModel->GetStartScreen(), 1);
    EXPECT_DOUBLE_EQ(poModel->GetMaxDistance(), 250.0);
    EXPECT_EQ(poModel->GetAutoConfig(), 1);
    EXPECT_EQ(poModel->GetApplType(), APPL);
    EXPECT_EQ(poModel->GetVersionNumber(), 4u);
}

TEST_F(ConfigModelTest, APartZeroIsReadInItsOrderWithAutoConfigurationAlwaysOn)
{
    // Automatic configuration is stored as 0 on purpose, to show that reading turns it into 1.
    WriteMainArchive(4, 0, 321.5);
    STW::ConfigControllerC oController;
    const STW::ConfigModelC* poModel = oController.GetSteerwiseConfigModel();
    ASSERT_NE(poModel, nullptr);
    EXPECT_EQ(poModel->GetStartScreen(), 2);
    EXPECT_DOUBLE_EQ(poModel->GetStationTolerance(), 0.5);
    EXPECT_EQ(poModel->GetAutoConfig(), 1) << "stored 0";
    EXPECT_EQ(poModel->GetAutoTracking(), 1);
    EXPECT_EQ(poModel->GetFncKeyContr(), 1);
    EXPECT_EQ(poModel->GetFncKeyMConf(), 0);
    EXPECT_EQ(poModel->GetFncKeyPrismSel(), 1);
    EXPECT_DOUBLE_EQ(poModel->GetMaxDistance(), 321.5);
    EXPECT_DOUBLE_EQ(poModel->GetCompUpdateInterval(), 30.0);
    EXPECT_DOUBLE_EQ(poModel->GetTiepointOriTolerance(), PI / 2000.0);
    EXPECT_DOUBLE_EQ(poModel->GetTiepointPosTolerance(), 0.02);
    EXPECT_DOUBLE_EQ(poModel->GetTiepointHgtTolerance(), 0.03);

    // Another part leaves the items but still switches auto configuration on.
    oController.GetSteerwiseConfigModel()->SetAutoConfig(0);
    ConfigSetArchiveC oArchive;
    oArchive.OpenInSet(APPL, 0, STANDARD_SET);
    // Part 3 is none the controller reads items from, yet the call succeeds and sets automatic
    // configuration, which was 0 a moment ago, back to 1.
    EXPECT_TRUE(oController.ReadConfigData(3, &oArchive));
    EXPECT_EQ(poModel->GetAutoConfig(), 1);
    EXPECT_DOUBLE_EQ(poModel->GetMaxDistance(), 321.5);
}

TEST_F(ConfigModelTest, AStoredSetReadsBackAndASetOfAnotherVersionGivesTheDefaults)
{
    {
        // Each step has its own block, so this controller and its model are gone before the
        // archive is looked at and nothing can be passed on in memory.
        STW::ConfigControllerC oController;
        STW::ConfigModelC* poModel = oController.GetSteerwiseConfigModel();
        poModel->SetMaxDistance(612.25);
        poModel->SetTiepointHgtTolerance(0.004);
        poModel->SetFncKeyMConf(1);
        ASSERT_TRUE(oController.StoreConfigData());
    }
    {
        // As stored: the twelve values in their order and widths, in the active set.
        ConfigSetArchiveC oArchive;
        oArchive.OpenInSet(APPL, 0, STANDARD_SET);
        unsigned long ulVersion = 0;
        ASSERT_TRUE(oArchive.GetVersionNumber(&ulVersion));
        EXPECT_EQ(ulVersion, 4u);
        unsigned short un = 0;
        double d = 0.0;
        EXPECT_TRUE(oArchive.ReadUShort(un) && oArchive.ReadDouble(d));
        // Automatic configuration, automatic tracking and the three key switches. The variable
        // keeps the last value read, which is compared after the loop.
        for (int n = 0; n < 5; ++n)
        {
            EXPECT_TRUE(oArchive.ReadUShort(un)) << n;
        }
        EXPECT_EQ(un, 0) << "FncKeyPrismSel";
        EXPECT_TRUE(oArchive.ReadDouble(d));
        EXPECT_DOUBLE_EQ(d, 612.25);
        // Update interval and the three tie-point tolerances; the last one read is the height
        // tolerance set to 0.004 above.
        for (int n = 0; n < 4; ++n)
        {
            EXPECT_TRUE(oArchive.ReadDouble(d)) << n;
        }
        EXPECT_DOUBLE_EQ(d, 0.004);
        EXPECT_FALSE(oArchive.ReadUShort(un)) << "nothing more";
    }
    {
        const STW::ConfigControllerC oController;
        EXPECT_DOUBLE_EQ(oController.GetSteerwiseConfigModel()->GetMaxDistance(), 612.25);
        EXPECT_EQ(oController.GetSteerwiseConfigModel()->GetFncKeyMConf(), 1);
    }
    // The 700.0 would show if version 3 were read, and the 612.25 stored before is overwritten, so
    // 250.0 can only be the default.
    WriteMainArchive(3, 1, 700.0);
    const STW::ConfigControllerC oController;
    EXPECT_DOUBLE_EQ(oController.GetSteerwiseConfigModel()->GetMaxDistance(), 250.0);
}

TEST_F(ConfigModelTest, TheExtendedArchiveIsReadOnlyInVersion4AndItsReservedValueNever)
{
    // Versions on both sides of 4 are tried: a newer archive is refused just as an older one is.
    const struct
    {
        unsigned long ulVersion;
        short nPoints;
        short nDegree;
        unsigned short unSubpixel;
    } aCases[] = {{4, 37, 3, 1}, {3, 20, 2, 0}, {5, 20, 2, 0}};
    for (const auto& oCase : aCases)
    {
        // Each value differs from what the defaults store in its place, so values read and
        // defaults cannot be confused. The 77 stands in the reserved position.
        WriteExtendedArchive(oCase.ulVersion, {1, 77, 1, 6, 1, 1, 37, 3});
        const STW::ConfigControllerC oController;
        const STW::ConfigModelC* poModel = oController.GetSteerwiseConfigModel();
        EXPECT_EQ(poModel->GetPredictionPoints(), oCase.nPoints) << oCase.ulVersion;
        EXPECT_EQ(poModel->GetPredictionDegree(), oCase.nDegree) << oCase.ulVersion;
        EXPECT_EQ(poModel->GetSubpixelUse(), oCase.unSubpixel) << oCase.ulVersion;
        if (oCase.ulVersion == 4)
        {
            EXPECT_EQ(poModel->GetOutputWithOri(), 1);
            EXPECT_EQ(poModel->GetMeasRateReduction(), 1);
            EXPECT_EQ(poModel->GetSearchDelay(), 6);
            EXPECT_EQ(poModel->GetPredictionUse(), 1);
        }
    }
    // The next store rewrites it in version 4, the reserved value 0.
    STW::ExtendedConfigControllerC oExtended(new STW::ConfigModelC());
    // The archive is still the one of version 5 from the last case. Loading succeeds all the same
    // and gives the defaults, which the store then writes.
    ASSERT_TRUE(oExtended.LoadExtendedConfig());
    ASSERT_TRUE(oExtended.StoreExtendedConfig());
    unsigned long ulVersion = 0;
    // This call also fills ulVersion, so the version can be compared only after it.
    EXPECT_EQ(ReadExtendedArchive(ulVersion), (std::vector<unsigned short>{0, 0, 0, 0, 0, 0, 20, 2}));
    EXPECT_EQ(ulVersion, 4u);
}

TEST_F(ConfigModelTest, TheSubpixelUseIsToldOnlyWhenItChanges)
{
    auto* poModel = new STW::ConfigModelC();
    GUI::ModelHandlerC oHold;
    oHold.SetModel(poModel);
    struct CounterC
    {
        void OnEvent(long lEventId, long) { vlEvents.push_back(lEventId); }
        std::vector<long> vlEvents;
    } oCounter;
    OBS::MemberCommandC<CounterC> oCommand(&oCounter, &CounterC::OnEvent);
    poModel->GetNotifier().Attach(&oCommand);
    // The model starts with 0, so this sets the value it already has and nothing is told.
    poModel->SetSubpixelUse(0);
    EXPECT_TRUE(oCounter.vlEvents.empty());
    poModel->SetSubpixelUse(1);
    // Puts the 1 back to 0, which is the second event; the next call finds 0 already and tells
    // nothing.
    poModel->SetExtendedDefaults();
    poModel->SetExtendedDefaults();
    EXPECT_EQ(oCounter.vlEvents, (std::vector<long>{5002, 5002}));
    // The command is destroyed before oHold, as it was declared later; the notifier must not keep
    // a pointer to it until then.
    poModel->GetNotifier().Detach(&oCommand);
}

// The machine PC switches the set: the main items follow it, the extended ones stay.
TEST_F(ConfigModelTest, ASwitchedSetChangesTheMainItemsOnly)
{
    WriteExtendedArchive(4, {0, 0, 0, 0, 0, 1, 12, 1});
    STW::ConfigControllerC oController;
    STW::ConfigModelC* poModel = oController.GetSteerwiseConfigModel();
    EXPECT_DOUBLE_EQ(poModel->GetMaxDistance(), 250.0);
    WriteMainArchive(4, 1, 480.0);
    // Changed together with the main archive, so that the values 12 and 1 below prove the reload
    // did not read this part again; otherwise they would be 30 and 0.
    WriteExtendedArchive(4, {0, 0, 0, 0, 0, 0, 30, 3});
    ASSERT_TRUE(oController.ReloadConfigData());
    EXPECT_DOUBLE_EQ(poModel->GetMaxDistance(), 480.0);
    EXPECT_EQ(poModel->GetPredictionPoints(), 12);
    EXPECT_EQ(poModel->GetPredictionUse(), 1);
}
} // namespace
