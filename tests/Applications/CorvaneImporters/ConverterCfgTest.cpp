// The converter settings: the page of each format, its unit and the DXF line prefix, and
// values that stay in the model until an import stores them.
#include "CVI_CarlsonCfgDialog.h"
#include "CVI_ConverterCfgController.h"
#include "CVI_DxfCfgDialog.h"
#include "CVI_ImporterModel.h"
#include "CVI_MxGenioCfgDialog.h"
#include "CVI_UnitLinearComboLineCtrl.h"

#include "Common/ConfigSetArchiveC.h"
#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ComboLineStringInputC.h"
#include "GUI/ModelHandlerC.h"
#include "GUI/TabbedDialogC.h"
#include "UTL/Report.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace
{
using Config = CVI::ImporterConfigModelC;

// Gives each test a model loaded from an empty settings folder, so that whatever a page shows at
// first is a default and not a value left by an earlier run.
class ConverterCfgTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The process id in the name keeps test programs that run at the same time out of each
        // other's folder.
        m_oRoot = std::filesystem::temp_directory_path() / ("cvi-cfg-" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_oRoot);
        // The folder is set before LoadCfgSetData below, so that the load looks in the empty
        // folder and not in the user's own settings.
        ConfigSetArchiveC::SetSettingsFolder(m_oRoot.string());
        m_poModel = new CVI::ImporterModelC();
        // The fixture has no delete for the model: the handler holds it from here until TearDown
        // hands it a null model.
        m_oHolder.SetModel(m_poModel);
        ASSERT_TRUE(m_poModel->LoadCfgSetData());
        // Assertion reports are shared by the whole process; clearing them here leaves a test only
        // those it causes itself.
        UTL::ClearAssertionReports();
    }
    void TearDown() override
    {
        m_oHolder.SetModel(nullptr);
        std::filesystem::remove_all(m_oRoot);
    }
    Config& Cfg() const { return *m_poModel->GetConfigModel(); }

    std::filesystem::path m_oRoot;
    CVI::ImporterModelC* m_poModel = nullptr;
    GUI::ModelHandlerC m_oHolder;
};

TEST_F(ConverterCfgTest, EachFormatWithSettingsHasItsOnePage)
{
    const struct
    {
        short nType;
        short nPages;
        // Null for a format without a page, where there is no title to compare.
        const char* pszTitle;
    } aCases[] = {{Config::IT_Genio, 1, "GENIO"},   {Config::IT_Dxf, 1, "DXF"},  {Config::IT_LandXml, 1, "LandXML"},
                  {Config::IT_Carlson, 1, "Carlson"}, {Config::IT_Terramodel, 0, nullptr}, {Config::IT_Wayform, 0, nullptr}};
    for (const auto& oCase : aCases)
    {
        // Cleared for each case, because the check below reads an empty list as "Setup raised
        // nothing".
        UTL::ClearAssertionReports();
        Cfg().SetImporterType(oCase.nType);
        CVI::ConverterCfgControllerC oController(&Cfg());
        oController.Setup();
        ASSERT_NE(nullptr, oController.GetTabbedDialog());
        EXPECT_EQ(oCase.nPages, oController.GetTabbedDialog()->GetPageCount()) << oCase.nType;
        // Setup reports an assertion exactly when the format has no page: for IT_Wayform the left
        // side is true, so a report must be there, while for IT_Dxf it is false and the list must
        // have stayed empty.
        EXPECT_EQ(oCase.nPages == 0, !UTL::GetAssertionReports().empty()) << oCase.nType;
        if (oCase.pszTitle != nullptr)
        {
            EXPECT_EQ(oCase.pszTitle, oController.GetTabbedDialog()->GetPageTitle(0).ToUtf8()) << oCase.nType;
        }
    }
    // The model is given once, to the constructor.
    CVI::ConverterCfgControllerC oController(&Cfg());
    UTL::ClearAssertionReports();
    // A second model is refused with false and a report, even when it is the one the controller
    // already has.
    EXPECT_FALSE(oController.SetModel(&Cfg()));
    EXPECT_FALSE(UTL::GetAssertionReports().empty());
}

TEST_F(ConverterCfgTest, AUnitPageShowsAndStoresItsFormatsUnit)
{
    // Two different units, neither of them the default metre, so a page that read the other
    // format's field or a default would show the wrong text.
    Cfg().m_nGenioUnit = CNV::UD_Kilometer;
    Cfg().m_nCarlsonUnit = CNV::UD_Inch;
    CVI::MxGenioCfgDialogC oGenio(&Cfg());
    CVI::CarlsonCfgDialogC oCarlson(&Cfg());
    // The casts give both pages their common base type, without which the braced list has no
    // single element type to loop over.
    for (CVI::UnitCfgDialogC* poPage : {static_cast<CVI::UnitCfgDialogC*>(&oGenio), static_cast<CVI::UnitCfgDialogC*>(&oCarlson)})
    {
        poPage->OnDialogCreated();
        poPage->UpdateCtrls();
        EXPECT_EQ(554, poPage->GetHelpId());
        ASSERT_NE(nullptr, poPage->GetUnitLine());
        EXPECT_EQ("Unit", poPage->GetUnitLine()->GetLabel().ToUtf8());
        GUI::BaseCtrlC* poWrong = nullptr;
        // With nothing wrong the check returns 0 and leaves the pointer to the offending control
        // null.
        EXPECT_EQ(0, poPage->CheckCtrls(poWrong));
        EXPECT_EQ(nullptr, poWrong);
    }
    EXPECT_EQ("Kilometre", oGenio.GetUnitLine()->GetShownText().ToUtf8());
    EXPECT_EQ("Inch", oCarlson.GetUnitLine()->GetShownText().ToUtf8());
    // Only the GENIO page is changed, yet both are stored: GENIO must become US survey foot,
    // Carlson must write back its inch, and the DXF unit, whose page was never made, must still be
    // the metre.
    ASSERT_TRUE(oGenio.GetUnitLine()->GetComboBoxInputCtrl()->SelectText(StringC(L"US survey foot")));
    oGenio.StoreCtrls();
    oCarlson.StoreCtrls();
    EXPECT_EQ(CNV::UD_USFoot, Cfg().m_nGenioUnit);
    EXPECT_EQ(CNV::UD_Inch, Cfg().m_nCarlsonUnit);
    EXPECT_EQ(CNV::UD_Meter, Cfg().m_oDxfCfg.m_nUnit);
}

// On a fresh data folder the page shows the unit an import would use, in the order the
// framework runs a settings page (its lines drawn, then bound to the model when the
// controller is activated), and F1 without a change keeps the design in metres.
TEST_F(ConverterCfgTest, AFreshFolderShowsAndKeepsTheMetreForEachFormat)
{
    for (const short nType : {Config::IT_Genio, Config::IT_Dxf, Config::IT_Carlson})
    {
        Cfg().SetImporterType(nType);
        CVI::ConverterCfgControllerC oController(&Cfg());
        oController.Setup();
        // The cast to the shared base lets one loop serve the three formats; it gives null if a
        // controller made some other page.
        auto* poPage = dynamic_cast<CVI::UnitCfgDialogC*>(oController.GetPage());
        ASSERT_NE(nullptr, poPage) << nType;
        oController.GetTabbedDialog()->UpdateCtrls();
        oController.OnControllerActivated();
        EXPECT_EQ("Metre", poPage->GetUnitLine()->GetShownText().ToUtf8()) << nType;
        oController.OnF1Pressed();
        EXPECT_EQ(nType, Cfg().GetImporterType());
        // ResetForParse comes after F1, so the job properties take the unit that the page has just
        // written back. A page that stored an unset choice would show up here as another unit than
        // the metre.
        m_poModel->ResetForParse();
        EXPECT_EQ(CNV::UD_Meter, m_poModel->GetJobProperties().GetLinearUnit()) << nType;
    }
}

TEST_F(ConverterCfgTest, TheDxfPrefixMayBeEmptyAndHasElevenCharactersAtMost)
{
    CVI::DxfCfgDialogC oPage(&Cfg());
    oPage.OnDialogCreated();
    oPage.UpdateCtrls();
    GUI::ComboLineStringInputC* poPrefix = oPage.GetLinePrefixLine()->GetStringInputCtrl();
    EXPECT_EQ("Line prefix", oPage.GetLinePrefixLine()->GetLabel().ToUtf8());
    EXPECT_EQ("@Line_", poPrefix->GetString().ToUtf8());
    EXPECT_TRUE(poPrefix->SetString(StringC(L"ElevenChars")));
    // The refused text must not replace the one before it: the store that follows still writes
    // "ElevenChars", which has exactly the eleven characters allowed.
    EXPECT_FALSE(poPrefix->SetString(StringC(L"TwelveChars_")));
    oPage.StoreCtrls();
    EXPECT_EQ("ElevenChars", Cfg().m_oDxfCfg.m_strLinePrefix.ToUtf8());
    // An empty prefix is a valid value and not a missing one, so it passes the check and is stored
    // as empty, without falling back to "@Line_".
    ASSERT_TRUE(poPrefix->SetString(StringC()));
    GUI::BaseCtrlC* poWrong = nullptr;
    EXPECT_EQ(0, oPage.CheckCtrls(poWrong));
    EXPECT_EQ(nullptr, poWrong);
    oPage.StoreCtrls();
    EXPECT_TRUE(Cfg().m_oDxfCfg.m_strLinePrefix.IsEmpty());
}

// F1 keeps the values in the model: the page's choice is there at once, the archive gets
// it only when the next import stores the settings.
TEST_F(ConverterCfgTest, FOneKeepsTheChoiceInTheModelOnly)
{
    Cfg().SetImporterType(Config::IT_Dxf);
    CVI::ConverterCfgControllerC oController(&Cfg());
    oController.Setup();
    auto* poPage = dynamic_cast<CVI::DxfCfgDialogC*>(oController.GetPage());
    ASSERT_NE(nullptr, poPage);
    // Showing the page leaves its lines the page's values.
    ASSERT_TRUE(oController.GetTabbedDialog()->SetActivePage(0));
    // The page change is passed on before the lines are read, to prove that neither it nor the
    // update after it blanks the unit or the prefix.
    oController.OnActivePageChanged(0, -1);
    oController.GetTabbedDialog()->UpdateCtrls();
    EXPECT_EQ("Metre", poPage->GetUnitLine()->GetShownText().ToUtf8());
    EXPECT_EQ("@Line_", poPage->GetLinePrefixLine()->GetShownText().ToUtf8());
    ASSERT_TRUE(poPage->GetUnitLine()->GetComboBoxInputCtrl()->SelectText(StringC(L"Millimetre")));
    oController.OnF1Pressed();
    EXPECT_EQ(CNV::UD_Millimeter, Cfg().m_oDxfCfg.m_nUnit);
    // This relies on the folder being new for the test: a file here could only come from F1
    // itself.
    EXPECT_FALSE(std::filesystem::exists(ConfigSetArchiveC::GetArchivePath(Config::APPL_TYPE, Config::SET_DXF)));
    ASSERT_TRUE(m_poModel->StoreCfgSetData());
    EXPECT_TRUE(std::filesystem::exists(ConfigSetArchiveC::GetArchivePath(Config::APPL_TYPE, Config::SET_DXF)));
    // The choice just made on the main page survives the settings controller's start.
    Cfg().SetImporterType(Config::IT_Carlson);
    // Constructing the controller is the whole step under test, so there is no Setup. The settings
    // were last stored while the type was IT_Dxf, and the type set since then must still stand.
    CVI::ConverterCfgControllerC oAgain(&Cfg());
    EXPECT_EQ(Config::IT_Carlson, Cfg().GetImporterType());
}
} // namespace
