// The seismic settings: the zone settings' defaults, the set holding the framework's record
// and the six zone items behind it, an older set without them, and other versions.
#include "Common/ConfigSetArchiveC.h"
#include "SES_ConfigController.h"
#include "SES_ConfigModel.h"
#include "STO_ConfigModel.h"
#include "UTL/Report.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace
{
// Checks how the seismic settings are loaded and stored through their controller, each test in a
// temporary settings folder. A model is reference counted, so a small holder keeps one reference
// for the length of a scope; it is declared before the controller using it and so outlives it.
// Building a controller on a model not marked as loaded loads it, from the stored set or with the
// defaults. Tests that read an archive themselves therefore mark the model as loaded first.
template <typename ModelT> class HeldModelC
{
public:
    HeldModelC() : m_poModel(new ModelT()) { m_poModel->AddRef(); }
    ~HeldModelC() { m_poModel->Release(); }
    // A copy would release a reference it never took: one AddRef against two Releases.
    HeldModelC(const HeldModelC&) = delete;
    HeldModelC& operator=(const HeldModelC&) = delete;
    ModelT* operator->() const { return m_poModel; }
    // Hands out the pointer without adding a reference, so it is good only while the holder lives.
    ModelT* Get() const { return m_poModel; }

private:
    ModelT* m_poModel;
};

class SeismicConfigTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        char szTemplate[] = "/tmp/sescfg-XXXXXX";
        m_strRoot = mkdtemp(szTemplate);
        m_strSettings = ConfigSetArchiveC::GetSettingsFolder();
        ConfigSetArchiveC::SetSettingsFolder(m_strRoot + "/settings");
        UTL::ClearAssertionReports();
    }
    void TearDown() override
    {
        ConfigSetArchiveC::SetSettingsFolder(m_strSettings);
        std::filesystem::remove_all(m_strRoot);
    }

    // Gives each zone setting a value other than its default, for example 77 zones against 200, so
    // an item that was not stored or not reset shows up.
    static void ChangeEverything(SES::ConfigModelC& oModel)
    {
        oModel.SetPosCheck(STO::YES);
        oModel.SetPosLimit(0.125);
        oModel.SetBeepDist(2.5);
        oModel.SetOrientation(10);
        oModel.SetStakeMode(0);
        oModel.m_bInnerPolygonZones = true;
        oModel.m_dZoneRadius = 1234.5;
        oModel.m_nMaxZones = 77;
        oModel.m_bZonesActive = false;
        oModel.m_bCheckInsideZone = false;
        oModel.m_bInsideZoneMessage = false;
    }

    std::string m_strRoot;
    std::string m_strSettings;
};

// A first use takes the framework's defaults and the zone settings' own, in the seismic
// application's set.
TEST_F(SeismicConfigTest, AFirstUseTakesTheDefaults)
{
    HeldModelC<SES::ConfigModelC> oModel;
    // Spoiled on purpose before the load, so the defaults found below must come from the load and
    // not from the model's constructor.
    ChangeEverything(*oModel.Get());
    oModel->SetLoaded(false);
    SES::ConfigControllerC oController(oModel.Get());
    EXPECT_TRUE(oModel->IsLoaded());
    EXPECT_EQ(16000, oModel->GetApplType());
    EXPECT_EQ(1ul, oModel->GetConfigNumber());
    EXPECT_EQ(STO::NO, oModel->GetPosCheck());
    EXPECT_DOUBLE_EQ(0.02, oModel->GetPosLimit());
    EXPECT_EQ(1, oModel->GetStakeMode());
    EXPECT_FALSE(oModel->m_bInnerPolygonZones);
    EXPECT_DOUBLE_EQ(5000.0, oModel->m_dZoneRadius);
    EXPECT_EQ(200, oModel->m_nMaxZones);
    EXPECT_TRUE(oModel->m_bZonesActive);
    EXPECT_TRUE(oModel->m_bCheckInsideZone);
    EXPECT_TRUE(oModel->m_bInsideZoneMessage);
    EXPECT_TRUE(UTL::GetAssertionReports().empty());
}

// The 30 items come back as they were stored, and nothing stands behind them.
TEST_F(SeismicConfigTest, TheSetRoundTripsThirtyItems)
{
    {
        HeldModelC<SES::ConfigModelC> oModel;
        SES::ConfigControllerC oController(oModel.Get());
        // Changed only after the controller is built, since its constructor loads the model and
        // would overwrite the changes.
        ChangeEverything(*oModel.Get());
        ASSERT_TRUE(oController.StoreConfigData());
    }
    HeldModelC<SES::ConfigModelC> oAgain;
    SES::ConfigControllerC oController(oAgain.Get());
    EXPECT_EQ(STO::YES, oAgain->GetPosCheck());
    EXPECT_DOUBLE_EQ(0.125, oAgain->GetPosLimit());
    EXPECT_DOUBLE_EQ(2.5, oAgain->GetBeepDist());
    EXPECT_EQ(10, oAgain->GetOrientation());
    EXPECT_EQ(0, oAgain->GetStakeMode());
    EXPECT_TRUE(oAgain->m_bInnerPolygonZones);
    EXPECT_DOUBLE_EQ(1234.5, oAgain->m_dZoneRadius);
    EXPECT_EQ(77, oAgain->m_nMaxZones);
    EXPECT_FALSE(oAgain->m_bZonesActive);
    EXPECT_FALSE(oAgain->m_bCheckInsideZone);
    EXPECT_FALSE(oAgain->m_bInsideZoneMessage);

    // Opens the same set directly, by the type and number checked in the test above, to see where
    // its items end.
    ConfigSetArchiveC oArchive(16000, 1);
    HeldModelC<SES::ConfigModelC> oReaderModel;
    oReaderModel->SetLoaded(true);
    SES::ConfigControllerC oReader(oReaderModel.Get());
    ASSERT_TRUE(oReader.ReadConfigData(1, &oArchive));
    // The 30 items are 24 of the framework and the six zone items. ReadConfigData must have
    // consumed them all, so one more read has to fail.
    unsigned short unMore = 0;
    EXPECT_FALSE(oArchive.ReadUShort(unMore));
}

// A set holding the framework's record alone keeps the zone settings as they are; only
// version 1 is accepted.
TEST_F(SeismicConfigTest, AnOlderSetOrVersionKeepsTheZoneSettings)
{
    {
        HeldModelC<SES::ConfigModelC> oModel;
        oModel->SetLoaded(true);
        SES::ConfigControllerC oController(oModel.Get());
        ChangeEverything(*oModel.Get());
        ConfigSetArchiveC oArchive(16000, 1, ConfigSetArchiveC::MODE_Write);
        oArchive.SetVersionNumber(1);
        // The qualified call bypasses the seismic override and writes the framework's record
        // alone, which is how a set without the zone items is made.
        ASSERT_TRUE(oController.STO::ConfigControllerC::StoreConfigData(1, &oArchive));
        ASSERT_TRUE(oArchive.Store());
        oArchive.Close();
    }
    HeldModelC<SES::ConfigModelC> oModel;
    oModel->SetLoaded(true);
    SES::ConfigControllerC oController(oModel.Get());
    // Neither the default 5000 nor the 1234.5 of the model that wrote the set, so finding 300
    // afterwards proves the radius untouched.
    oModel->m_dZoneRadius = 300.0;
    ConfigSetArchiveC oArchive(16000, 1);
    // False does not mean an unchanged model: the framework's record is read first and stays
    // applied, as the orientation 10 shows; only the zone items are missing.
    EXPECT_FALSE(oController.ReadConfigData(1, &oArchive));
    EXPECT_EQ(10, oModel->GetOrientation());
    EXPECT_DOUBLE_EQ(300.0, oModel->m_dZoneRadius);
    EXPECT_TRUE(oModel->m_bZonesActive);

    EXPECT_TRUE(oController.AcceptsConfigVersion(1, &oArchive, 1, 1));
    // Only the third argument varies over these calls: the newer 2 is refused just as the older 0
    // is.
    EXPECT_FALSE(oController.AcceptsConfigVersion(1, &oArchive, 2, 1));
    EXPECT_FALSE(oController.AcceptsConfigVersion(1, &oArchive, 0, 1));
}
} // namespace
