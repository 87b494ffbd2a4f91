// The export through a style sheet: the sheets of the format folder, the extension and
// description each gives, the defaults it takes instead of the settings, and its refusals.
#include "PlaintabFixture.h"

#include "EXP_LxmlController.h"
#include "EXP_LxmlDialog.h"
#include "EXP_LxmlConfigController.h"
#include "EXP_LxmlConfigModel.h"
#include "EXP_LxmlModel.h"

#include "Common/TextDatabaseC.h"
#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineStringInputC.h"

namespace
{
namespace fs = std::filesystem;

class XlsExportTest : public PlaintabFixture
{
protected:
    void SetUp() override
    {
        PlaintabFixture::SetUp();
        ASSERT_TRUE(TextDatabaseC::Instance().LoadFolder(FIELD_TEXT_DIR));
        StorePoint(L"P1", 1000.5, 2000.25, 10.125, L"TREE");
        m_poDb->Close();
        m_oFormat = m_oRoot / "LocalMemory" / "Format";
        fs::create_directories(m_oFormat);
    }

    void AddSheet(const fs::path& oSource, const char* pszName) const { fs::copy_file(oSource, m_oFormat / pszName); }
    static fs::path Fixture(const char* pszName)
    {
        return fs::path(FIELD_SOURCE_DIR) / "tests/Platform/Jbx2Xml/sheets" / pszName;
    }

    EXP::LxmlControllerC* Open()
    {
        GUI::AppManagerC::Instance().DeleteApplications();
        auto* poModel = new EXP::LxmlModelC();
        poModel->SetStyleSheetMode(true);
        auto* poApplication = new GUI::ApplicationC();
        auto* poExport = new EXP::LxmlControllerC(poModel);
        EXPECT_TRUE(poApplication->AddController(1, poExport, true));
        GUI::AppManagerC::Instance().StartApplication(poApplication, 14056);
        GUI::AppManagerC::Instance().DispatchEvents();
        m_poPage = dynamic_cast<EXP::LxmlDialogC*>(poExport->GetActiveDialog());
        EXPECT_NE(nullptr, m_poPage);
        return poExport;
    }

    GUI::ComboLineCtrlC* Line(long lId) const { return dynamic_cast<GUI::ComboLineCtrlC*>(m_poPage->GetCtrl(lId)); }
    std::string FileName() const { return Line(EXP::LxmlDialogC::CTRL_FileName)->GetStringInputCtrl()->GetString().ToUtf8(); }
    std::string Description() const
    {
        return m_poPage->GetCtrl(EXP::LxmlDialogC::CTRL_StyleSheetDescription)->GetShownText().ToUtf8();
    }

    fs::path m_oFormat;
    EXP::LxmlDialogC* m_poPage = nullptr;
};

TEST_F(XlsExportTest, EachSheetGivesTheFileItsExtensionAndItsDescription)
{
    const std::string strLong(120, 'd');
    std::ofstream(m_oFormat / "a-long.xsl")
        << "<xsl:stylesheet version=\"1.0\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\" "
           "xmlns:fx=\"urn:fieldsuite:xportal\"><fx:description>"
        << strLong << "</fx:description><xsl:output method=\"html\"/></xsl:stylesheet>\n";
    AddSheet(fs::path(FIELD_SOURCE_DIR) / "demo/data/points-csv.xsl", "b-points.XSL");
    AddSheet(Fixture("points-xml.xsl"), "c-points.xsl");
    std::ofstream(m_oFormat / "notes.txt") << "no sheet";
    Open();
    GUI::ComboLineCtrlC* poSheets = Line(EXP::LxmlDialogC::CTRL_StyleSheet);
    ASSERT_EQ(3U, poSheets->GetComboBoxInputCtrl()->GetItemCount());
    // The first sheet: its description cut to what the line shows.
    EXPECT_EQ("a-long.xsl", poSheets->GetComboBoxInputCtrl()->GetSelectedText().ToUtf8());
    EXPECT_EQ("Survey.htm", FileName());
    EXPECT_EQ(std::string(EXP::LxmlDialogC::SHOWN_DESCRIPTION, 'd'), Description());
    EXPECT_TRUE(poSheets->OnSelect(1));
    EXPECT_EQ("Survey.csv", FileName());
    EXPECT_EQ("Points as CSV: name, easting, northing, height, code", Description());
    EXPECT_TRUE(poSheets->OnSelect(2));
    EXPECT_EQ("Survey.xml", FileName());
    EXPECT_EQ("", Description());
}

TEST_F(XlsExportTest, TheSheetsDefaultsInsteadOfTheSettings)
{
    {
        ConfigSetArchiveC oArchive(EXP::LxmlConfigModelC::APPL_TYPE, EXP::LxmlConfigModelC::ARCHIVE_NUMBER,
                                   ConfigSetArchiveC::MODE_Write);
        oArchive.SetVersionNumber(EXP::LxmlConfigModelC::ARCHIVE_VERSION);
        for (const long lValue : {0x001L, 0L, 1L, 0L, 0L})
        {
            oArchive.WriteLong(lValue);
        }
        ASSERT_TRUE(oArchive.Store());
    }
    const fs::path oArchive = m_oRoot / "Settings" / "cfg_14052_2.csa";
    const std::string strArchive = Read(oArchive);
    ASSERT_FALSE(strArchive.empty());
    GUI::ModelHandlerC oHolder;
    auto* poModel = new EXP::LxmlModelC();
    ASSERT_TRUE(oHolder.SetModel(poModel));
    poModel->SetOutputFileExtension(L"csv");
    EXPECT_EQ("xml", poModel->GetOutputFileExtension().ToUtf8());
    poModel->SetStyleSheetMode(true);
    EXPECT_EQ("csv", poModel->GetOutputFileExtension().ToUtf8());
    EXP::LxmlConfigControllerC oSettings(poModel);
    EXP::LxmlConfigModelC& oConfig = *poModel->GetLxmlConfigModel();
    oConfig.SetExportDesignJob(false);
    EXPECT_TRUE(oSettings.ReloadConfigData());
    EXPECT_EQ(EXP::LxmlConfigModelC::STYLE_SHEET_DATA_FLAGS, oConfig.GetDataFlags());
    EXPECT_TRUE(oConfig.GetExportDesignJob());
    EXPECT_TRUE(oSettings.StoreConfigData());
    EXPECT_EQ(strArchive, Read(oArchive));
}

TEST_F(XlsExportTest, WithoutASheetOrWithAFailingOneNothingIsWritten)
{
    const fs::path oTarget = m_oRoot / "LocalMemory" / "Data" / "Survey.txt";
    EXP::LxmlControllerC* poExport = Open();
    poExport->RunExport();
    EXPECT_EQ((std::vector<long>{8013}), m_vlBoxes);
    EXPECT_EQ("Choose a style sheet of the format folder.", m_vstrBoxTexts.back());
    EXPECT_FALSE(fs::exists(oTarget.parent_path() / "Survey"));

    AddSheet(Fixture("writes-file.xsl"), "writes.xsl");
    fs::create_directories(oTarget.parent_path());
    std::ofstream(oTarget) << "old";
    poExport = Open();
    EXPECT_EQ("Survey.txt", FileName());
    m_vlBoxes.clear();
    poExport->RunExport();
    EXPECT_EQ((std::vector<long>{8004, 8010}), m_vlBoxes);
    EXPECT_EQ(0U, m_vstrBoxTexts.back().find("The style sheet failed, nothing was written: the style sheet may not write"))
        << m_vstrBoxTexts.back();
    EXPECT_EQ("old", Read(oTarget));
    EXPECT_FALSE(fs::exists(m_oFormat / "side-effect.txt"));
}

TEST_F(XlsExportTest, TheSheetsOutputIsTheFile)
{
    AddSheet(fs::path(FIELD_SOURCE_DIR) / "demo/data/points-csv.xsl", "points.xsl");
    EXP::LxmlControllerC* poExport = Open();
    GUI::FKeyDef oKey;
    EXPECT_TRUE(poExport->GetFunctionKey(GUI::FKEY_F1, oKey));
    EXPECT_FALSE(poExport->GetFunctionKey(GUI::FKEY_F2, oKey));
    m_vunAnswers = {ANSWER_No};
    poExport->RunExport();
    EXPECT_EQ((std::vector<long>{8001}), m_vlBoxes);
    EXPECT_EQ("Name,Easting,Northing,Height,Code\nP1,1000.5,2000.25,10.125,TREE\n",
              Read(m_oRoot / "LocalMemory" / "Data" / "Survey.csv"));
}
} // namespace
