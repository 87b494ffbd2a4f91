// The settings file "ffix.ini" as editors save it (the fixtures of make_ini_fixtures.py),
// and the configuration set's archive with its version.
#include "ABL/AppSystemInfoC.h"
#include "Common/ConfigSetArchiveC.h"
#include "FFX_TPS_ConfigController.h"
#include "FFX_TPS_TpsConfigModel.h"
#include "UTL/Report.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace
{
namespace fs = std::filesystem;

// Points the application's data folder at a temporary one for each test and puts the former one
// back, so that neither the settings file nor the archive of a real installation is read or
// written.
class SettingsFileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        UTL::ClearAssertionReports();
        m_strFolderBefore = ABL::AppSystemInfoC::Instance()->GetDataFolder();
        // The process id keeps test programs running side by side apart. Tests of one process
        // share the name, which is why TearDown has to empty it.
        m_oData = fs::temp_directory_path() / ("ffx-settings-" + std::to_string(::getpid()));
        fs::create_directories(m_oData);
        ASSERT_TRUE(ABL::AppSystemInfoC::Instance()->SetDataFolder(m_oData.string()));
        // Asked for only after the data folder is set, so that a path built from it leads into the
        // temporary folder.
        m_oIni = fs::path(StringC(FFX::TPS::ConfigControllerC::IniPath()).ToUtf8());
        fs::create_directories(m_oIni.parent_path());
    }
    void TearDown() override
    {
        // Empty when no folder was set before the test; then there is nothing to put back.
        if (!m_strFolderBefore.empty())
        {
            ABL::AppSystemInfoC::Instance()->SetDataFolder(m_strFolderBefore);
        }
        fs::remove_all(m_oData);
    }
    // A controller that reads the settings as the application does at its start.
    void Load(bool& bSubpixel, bool& bAutoTracking)
    {
        auto* poModel = new FFX::TPS::TpsConfigModelC();
        // Constructing the controller is what loads the settings into the model; no further call
        // is needed. The switches are read while the controller still exists.
        FFX::TPS::ConfigControllerC oController(poModel);
        bSubpixel = poModel->GetSubpixel();
        bAutoTracking = poModel->GetAutoTracking();
    }

    std::string m_strFolderBefore;
    fs::path m_oData;
    fs::path m_oIni;
};

TEST_F(SettingsFileTest, EditorsFilesGiveTheirSwitches)
{
    struct CaseS
    {
        const char* pszFixture;
        bool bSubpixel;
        bool bAutoTracking;
    };
    // Without a file the switches are true and false, as checked at the end. A row with that pair
    // therefore means that neither key took effect, and a row with true, true that only
    // AutoTracking departs from its default.
    const CaseS aCases[] = {
        {"crlf.ini", false, true},
        {"crlf-bom.ini", false, true},
        {"lf.ini", false, true},
        // The LF line keeps its last character although a CR LF line follows.
        {"mixed.ini", false, true},
        {"section.ini", true, true},
        // Keys and values are not trimmed: "AutoTracking " is no key.
        {"blanks.ini", true, false},
        {"case.ini", false, true},
        // Only the first 128 characters count.
        {"long.ini", true, false},
        {"odd.ini", true, true},
        {"empty.ini", true, false},
        {"last-line-cr.ini", true, true},
    };
    const fs::path oFixtures = fs::path(FIELD_SOURCE_DIR) / "tests/Applications/Fusionfix/ini";
    for (const CaseS& oCase : aCases)
    {
        // Every row reuses the one settings path; without overwrite_existing the second copy would
        // throw.
        fs::copy_file(oFixtures / oCase.pszFixture, m_oIni, fs::copy_options::overwrite_existing);
        // Both start as the opposite of what is expected, so Load has to set them for the row to
        // pass.
        bool bSubpixel = !oCase.bSubpixel;
        bool bAutoTracking = !oCase.bAutoTracking;
        Load(bSubpixel, bAutoTracking);
        EXPECT_EQ(bSubpixel, oCase.bSubpixel) << oCase.pszFixture;
        EXPECT_EQ(bAutoTracking, oCase.bAutoTracking) << oCase.pszFixture;
    }
    fs::remove(m_oIni);
    bool bSubpixel = false;
    bool bAutoTracking = true;
    Load(bSubpixel, bAutoTracking);
    EXPECT_TRUE(bSubpixel) << "without the file";
    EXPECT_FALSE(bAutoTracking) << "without the file";
    EXPECT_TRUE(UTL::GetAssertionReports().empty());
}

TEST_F(SettingsFileTest, TheArchiveKeepsRangeAndHeightOfItsVersionOnly)
{
    {
        // The block ends this controller before the next one is made, so the values found there
        // can only come from what WriteConfigData stored.
        auto* poModel = new FFX::TPS::TpsConfigModelC();
        FFX::TPS::ConfigControllerC oController(poModel);
        uint16_t unMin = 0, unMax = 0;
        poModel->GetOperatingRange(unMin, unMax);
        EXPECT_EQ(unMin, 10);
        EXPECT_EQ(unMax, 250);
        poModel->SetOperatingRange(5, 300);
        poModel->SetReflectorHeight(2.0);
        ASSERT_TRUE(oController.WriteConfigData());
    }
    {
        auto* poModel = new FFX::TPS::TpsConfigModelC();
        FFX::TPS::ConfigControllerC oController(poModel);
        uint16_t unMin = 0, unMax = 0;
        poModel->GetOperatingRange(unMin, unMax);
        EXPECT_EQ(unMin, 5);
        EXPECT_EQ(unMax, 300);
        EXPECT_EQ(poModel->GetReflectorHeight(), 2.0);
    }
    // A set of version 3: the defaults.
    ConfigSetArchiveC oOld;
    ASSERT_TRUE(oOld.Open(10142, 0, ConfigSetArchiveC::MODE_Write));
    oOld.SetVersionNumber(3);
    // These values differ both from the defaults and from the 5, 300 and 2.0 stored above, so the
    // checks would show whether either set had been taken over.
    oOld.WriteUShort(7);
    oOld.WriteUShort(70);
    oOld.WriteDouble(1.5);
    oOld.WriteUShort(1);
    ASSERT_TRUE(oOld.Store());
    auto* poModel = new FFX::TPS::TpsConfigModelC();
    FFX::TPS::ConfigControllerC oController(poModel);
    uint16_t unMin = 0, unMax = 0;
    poModel->GetOperatingRange(unMin, unMax);
    // Back to 10, neither the 7 of the old set nor the 5 stored before: a set of another version
    // is passed over as a whole.
    EXPECT_EQ(unMin, 10);
    EXPECT_EQ(poModel->GetReflectorHeight(), 0.0);
}
} // namespace
