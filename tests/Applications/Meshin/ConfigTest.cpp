// The DTM import's settings: their defaults, the two configuration sets by their versions,
// the settings page by importer type and the unit it stores.
#include "DTM_ConverterCfgController.h"
#include "DTM_DxfCfgDialog.h"
#include "DTM_ImporterConfigModel.h"

#include "CNV_JobProperties.h"
#include "CVI_UnitLinearComboLineCtrl.h"
#include "Common/ConfigSetArchiveC.h"
#include "Common/TextDatabaseC.h"
#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ModelHandlerC.h"
#include "GUI/TabbedDialogC.h"
#include "UTL/Report.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace
{
using Config = DTM::ImporterConfigModelC;

// Each test has an empty settings folder of its own and a model held by m_oHolder. WriteSet puts
// sets of a chosen version into that folder, and fresh models then read them back.
class ConfigTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // mkdtemp writes the folder's name over the X characters, so this has to be a writable
        // array and can't be a pointer to a literal.
        char szTemplate[] = "/tmp/meshin-XXXXXX";
        m_oRoot = mkdtemp(szTemplate);
        ConfigSetArchiveC::SetSettingsFolder(m_oRoot.string());
        ASSERT_TRUE(TextDatabaseC::Instance().LoadFolder(FIELD_TEXT_DIR));
        m_poModel = new Config();
        m_oHolder.SetModel(m_poModel);
        UTL::ClearAssertionReports();
    }
    void TearDown() override
    {
        m_oHolder.SetModel(nullptr);
        std::filesystem::remove_all(m_oRoot);
    }
    // The values carry no names, so their order is the format: {1, 8, 16} is read back as importer
    // type, source device and target device. The ASSERT at the end only leaves this function; the
    // calling test goes on.
    static void WriteSet(unsigned long ulSet, unsigned long ulVersion, const std::vector<short>& vecValues)
    {
        ConfigSetArchiveC oArchive(Config::APPL_TYPE, ulSet, ConfigSetArchiveC::MODE_Write);
        oArchive.SetVersionNumber(ulVersion);
        for (const short nValue : vecValues)
            oArchive.WriteShort(nValue);
        ASSERT_TRUE(oArchive.Store());
    }

    std::filesystem::path m_oRoot;
    Config* m_poModel = nullptr;
    GUI::ModelHandlerC m_oHolder;
};

TEST_F(ConfigTest, AFirstStartHasTheDefaults)
{
    // No set exists yet in the folder, and loading still reports success: a missing set means
    // defaults and isn't an error.
    EXPECT_TRUE(m_poModel->LoadArchives());
    EXPECT_EQ(Config::IT_Dxf, m_poModel->GetImporterType());
    EXPECT_EQ(1u, m_poModel->GetSourceDevice());
    EXPECT_EQ(1u, m_poModel->GetTargetDevice());
    EXPECT_EQ(CNV::UD_Meter, m_poModel->GetDxfUnit());
}

TEST_F(ConfigTest, EachSetIsReadByItsVersionAndWrittenBack)
{
    // The two sets are judged separately. Version 0 makes a set fall back to its defaults while
    // the other is still used: {0, 1} gives source device 1 with US feet, {1, 0} gives device 8
    // with metres.
    const struct
    {
        unsigned long ulDevicesVersion;
        unsigned long ulUnitVersion;
        unsigned long ulSource;
        long lUnit;
    } aCases[] = {{1, 1, 8, CNV::UD_USFoot}, {0, 1, 1, CNV::UD_USFoot}, {1, 0, 8, CNV::UD_Meter}};
    for (const auto& oCase : aCases)
    {
        WriteSet(Config::SET_DEVICES, oCase.ulDevicesVersion, {1, 8, 16});
        WriteSet(Config::SET_UNIT, oCase.ulUnitVersion, {CNV::UD_USFoot});
        // A new model for each case, so that a value loaded by the case before can't pass for a
        // default.
        auto* poModel = new Config();
        GUI::ModelHandlerC oHolder;
        oHolder.SetModel(poModel);
        EXPECT_TRUE(poModel->LoadArchives());
        EXPECT_EQ(oCase.ulSource, poModel->GetSourceDevice()) << oCase.ulDevicesVersion;
        EXPECT_EQ(oCase.ulDevicesVersion == 0 ? 1u : 16u, poModel->GetTargetDevice());
        EXPECT_EQ(oCase.ulDevicesVersion == 0 ? Config::IT_Dxf : Config::IT_NoSettings, poModel->GetImporterType());
        EXPECT_EQ(oCase.lUnit, poModel->GetDxfUnit()) << oCase.ulUnitVersion;
    }
    m_poModel->SetSourceDevice(2);
    m_poModel->SetTargetDevice(8);
    m_poModel->SetDxfUnit(CNV::UD_Millimeter);
    // The files still hold the last case, with the unit set at version 0. The millimetres only
    // come back if saving also writes a version that loading accepts, and poAgain has nothing but
    // the files to get them from.
    ASSERT_TRUE(m_poModel->SaveArchives());
    auto* poAgain = new Config();
    GUI::ModelHandlerC oAgain;
    oAgain.SetModel(poAgain);
    EXPECT_TRUE(poAgain->LoadArchives());
    EXPECT_EQ(2u, poAgain->GetSourceDevice());
    EXPECT_EQ(8u, poAgain->GetTargetDevice());
    EXPECT_EQ(CNV::UD_Millimeter, poAgain->GetDxfUnit());
}

TEST_F(ConfigTest, ThePageFollowsTheImporterTypeAndStoresTheUnit)
{
    // Type 2 is no known importer: it gets a dialog without pages, and an assertion report. Its
    // title is null because there's no page 0 to ask for one.
    const struct
    {
        short nType;
        short nPages;
        const char* pszTitle;
    } aCases[] = {{Config::IT_Dxf, 1, "DXF"}, {Config::IT_NoSettings, 1, "Settings"}, {2, 0, nullptr}};
    for (const auto& oCase : aCases)
    {
        // Reports add up, so they're cleared for each case. Otherwise the check that only a dialog
        // without pages reports would see those of earlier cases.
        UTL::ClearAssertionReports();
        m_poModel->SetImporterType(oCase.nType);
        DTM::ConverterCfgControllerC oController(m_poModel);
        oController.Setup();
        ASSERT_NE(nullptr, oController.GetTabbedDialog());
        EXPECT_EQ(oCase.nPages, oController.GetTabbedDialog()->GetPageCount()) << oCase.nType;
        // Whatever the page, the settings are headed by the configuration's title.
        EXPECT_EQ("DTM import", oController.GetTabbedDialog()->GetTitle().ToUtf8()) << oCase.nType;
        EXPECT_EQ(oCase.nPages == 0, !UTL::GetAssertionReports().empty()) << oCase.nType;
        if (oCase.pszTitle != nullptr)
        {
            EXPECT_EQ(oCase.pszTitle, oController.GetTabbedDialog()->GetPageTitle(0).ToUtf8());
        }
    }
    // The loop above left the model at type 2, the one without a page.
    m_poModel->SetImporterType(Config::IT_Dxf);
    DTM::DxfCfgDialogC oPage(m_poModel);
    // The page is never shown here, so the test makes this call itself before it looks at the
    // controls.
    oPage.OnDialogCreated();
    auto* poUnit = dynamic_cast<CVI::UnitLinearComboLineCtrlC*>(oPage.GetCtrl(DTM::DxfCfgDialogC::CTRL_Unit));
    ASSERT_NE(nullptr, poUnit);
    EXPECT_EQ("DXF unit", poUnit->GetLabel().ToUtf8());
    EXPECT_EQ("Metre", poUnit->GetShownText().ToUtf8());
    // The selection changes the control alone. The model takes over the unit with StoreCtrls, so
    // leaving out that call would keep the metres.
    ASSERT_TRUE(poUnit->GetComboBoxInputCtrl()->SelectText(StringC(L"US survey foot")));
    oPage.StoreCtrls();
    EXPECT_EQ(CNV::UD_USFoot, m_poModel->GetDxfUnit());
    // The number itself is fixed as well, because the settings store the unit as a plain short:
    // with another value for the enumerator, sets already saved would be read as a different unit.
    EXPECT_EQ(6, m_poModel->GetDxfUnit());
}
} // namespace
