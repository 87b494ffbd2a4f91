/*
 * Checks how the application's settings are kept between runs, with a ConfigSetArchiveC set as the
 * storage between a writer and a reader. Sets are written either by hand, field by field under a
 * chosen version number, or by a controller; a newly built controller then loads them into its
 * model, whose values are compared. The settings folder is global, so the fixture points it at a
 * temporary one for the length of each test.
 */
#include "Common/ConfigSetArchiveC.h"
#include "PlaneFixture.h"
#include "REP_ConfigController.h"
#include "REP_ConfigModel.h"

#include <filesystem>
#include <optional>

namespace
{
class ConfigurationTest : public MessageFixture
{
protected:
    void SetUp() override
    {
        MessageFixture::SetUp();
        // mkdtemp replaces the X characters in place, so the template has to be a writable array
        // and not a pointer to a literal.
        char szTemplate[] = "/tmp/repcfg-XXXXXX";
        m_strFolder = mkdtemp(szTemplate);
        m_strPrevious = ConfigSetArchiveC::GetSettingsFolder();
        ConfigSetArchiveC::SetSettingsFolder(m_strFolder);
    }
    void TearDown() override
    {
        // The earlier folder is set again before the temporary one is deleted, so the setting does
        // not name a folder that is gone.
        ConfigSetArchiveC::SetSettingsFolder(m_strPrevious);
        std::filesystem::remove_all(m_strFolder);
        MessageFixture::TearDown();
    }

    // A set as an earlier version of the application stored it; the local-coordinates
    // default only from version 2 on.
    void WriteSet(unsigned long ulVersion, std::optional<bool> oUseLocal)
    {
        ConfigSetArchiveC oArchive(10035, 0, ConfigSetArchiveC::MODE_Write);
        oArchive.SetVersionNumber(ulVersion);
        oArchive.WriteString(StringC(L"MASK-NUMBER-TWELVE"));
        oArchive.WriteBool(true);
        oArchive.WriteDouble(0.05);
        oArchive.WriteDouble(0.2);
        oArchive.WriteLong(7);
        oArchive.WriteDouble(55.0);
        // Leaving the flag out is right for version 1; under version 2 it makes a set that ends
        // too early.
        if (oUseLocal)
        {
            oArchive.WriteBool(*oUseLocal);
        }
        ASSERT_TRUE(oArchive.Store());
    }

    std::string m_strFolder;
    std::string m_strPrevious;
};
} // namespace

TEST_F(ConfigurationTest, ABareModelHoldsItsFirstValuesAndIsTheLastUsed)
{
    GUI::ModelHandlerC oHolder;
    auto* poModel = new REP::ConfigModelC();
    oHolder.SetModel(poModel);
    EXPECT_EQ(poModel, REP::ConfigModelC::GetLastUsedConfigModel());
    // Without a controller nothing is loaded: the tolerance is 0.0 here, against the 0.3 a
    // controller gives when no set is stored.
    EXPECT_EQ(0.0, poModel->GetPlaneDefTolerance());
    EXPECT_EQ(0.0, poModel->GetFaceScanDistance());
    EXPECT_EQ(0.3, poModel->GetMapDistance());
    EXPECT_FALSE(poModel->GetUseLocalCoordSys());
    EXPECT_FALSE(poModel->IsLoaded());
}

TEST_F(ConfigurationTest, ArchivesOfEachVersion)
{
    struct CaseS
    {
        const char* pszName;
        unsigned long ulVersion;
        std::optional<bool> oUseLocal;
        bool bStored;
        double dTolerance;
        bool bUseLocal;
        const wchar_t* pszMask;
    };
    // The cut-short set holds a readable tolerance of 0.05, yet 0.3 is expected: a set that cannot
    // be read to its end counts for nothing, as does one of version 3. Version 1 keeps its values
    // and takes false for the missing flag.
    const CaseS aoCases[] = {
        {"none", 0, std::nullopt, false, 0.3, false, L""},
        {"version 1", 1, std::nullopt, true, 0.05, false, L"MASK-NUMBER-TWELVE"},
        {"version 2", 2, true, true, 0.05, true, L"MASK-NUMBER-TWELVE"},
        {"version 2 cut short", 2, std::nullopt, true, 0.3, false, L""},
        {"version 3", 3, true, true, 0.3, false, L""},
    };
    for (const CaseS& oCase : aoCases)
    {
        SCOPED_TRACE(oCase.pszName);
        ConfigSetArchiveC::Remove(10035, 0);
        if (oCase.bStored)
        {
            WriteSet(oCase.ulVersion, oCase.oUseLocal);
        }
        REP::ConfigControllerC oController;
        const REP::ConfigModelC* poModel = oController.GetRepConfigModel();
        ASSERT_NE(nullptr, poModel);
        EXPECT_EQ(poModel, REP::ConfigModelC::GetLastUsedConfigModel());
        EXPECT_TRUE(poModel->IsLoaded());
        EXPECT_EQ(oCase.dTolerance, poModel->GetPlaneDefTolerance());
        EXPECT_EQ(oCase.bUseLocal, poModel->GetUseLocalCoordSys());
        EXPECT_EQ(StringC(oCase.pszMask), poModel->GetConfigSetName());
    }
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

TEST_F(ConfigurationTest, StoredSettingsComeBackAtTheNextStart)
{
    {
        REP::ConfigControllerC oController;
        REP::ConfigModelC* poModel = oController.GetRepConfigModel();
        poModel->SetPlaneDefTolerance(0.05);
        poModel->SetFaceScanDistance(1.25);
        poModel->SetUseLocalCoordSys(true);
        poModel->SetConfigSetName(StringC(L"Wall mask"));
        ASSERT_TRUE(oController.StoreConfigData());
    }
    // The last model outlives its controller.
    ASSERT_NE(nullptr, REP::ConfigModelC::GetLastUsedConfigModel());
    EXPECT_EQ(0.05, REP::ConfigModelC::GetLastUsedConfigModel()->GetPlaneDefTolerance());
    REP::ConfigControllerC oAgain;
    const REP::ConfigModelC* poModel = oAgain.GetRepConfigModel();
    EXPECT_EQ(0.05, poModel->GetPlaneDefTolerance());
    EXPECT_EQ(1.25, poModel->GetFaceScanDistance());
    EXPECT_TRUE(poModel->GetUseLocalCoordSys());
    EXPECT_EQ(StringC(L"Wall mask"), poModel->GetConfigSetName());
    ConfigSetArchiveC oArchive(10035, 0);
    unsigned long ulVersion = 0;
    ASSERT_TRUE(oArchive.GetVersionNumber(&ulVersion));
    // The controller stores under version 2, the one that includes the local-coordinates flag.
    EXPECT_EQ(2u, ulVersion);
}
