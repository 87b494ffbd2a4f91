// The LandXML export's page and run: the file name's extension, the folders, and each
// result's message, with the file there before left as it was on a failure.
#include "PlaintabFixture.h"

#include "ABL/DMPointFilterSettingC.h"
#include "EXP_LxmlConfigController.h"
#include "EXP_LxmlConfigExportDlg.h"
#include "EXP_LxmlConfigLandXmlDlg.h"
#include "EXP_LxmlConfigModel.h"
#include "EXP_LxmlController.h"
#include "EXP_LxmlDialog.h"
#include "EXP_LxmlModel.h"

#include "Common/TextDatabaseC.h"
#include "GUI/CheckBoxCtrlC.h"
#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineStringInputC.h"
#include "GUI/StandardDialogC.h"
#include "GUI/TabbedDialogC.h"

#include <climits>

namespace
{
namespace fs = std::filesystem;

class LxmlExportTest : public PlaintabFixture
{
protected:
    void SetUp() override
    {
        PlaintabFixture::SetUp();
        ASSERT_TRUE(TextDatabaseC::Instance().LoadFolder(FIELD_TEXT_DIR));
        StorePoint(L"P1", 1000.5, 2000.25, 10.125, L"TREE");
        m_poDb->Close();
    }

    void TearDown() override
    {
        Info()->SetReportedFreeSpace(ABL::AppSystemInfoC::eLocalMemory, ULLONG_MAX);
        PlaintabFixture::TearDown();
    }

    EXP::LxmlControllerC* Open()
    {
        GUI::AppManagerC::Instance().DeleteApplications();
        m_poModel = new EXP::LxmlModelC();
        auto* poApplication = new GUI::ApplicationC();
        auto* poExport = new EXP::LxmlControllerC(m_poModel);
        EXPECT_TRUE(poApplication->AddController(1, poExport, true));
        GUI::AppManagerC::Instance().StartApplication(poApplication, 14052);
        GUI::AppManagerC::Instance().DispatchEvents();
        return poExport;
    }

    fs::path DataFile() const { return m_oRoot / "LocalMemory" / "Data" / "Survey.xml"; }

    EXP::LxmlModelC* m_poModel = nullptr;
};

TEST_F(LxmlExportTest, TheFileNameCarriesTheExtensionAsTyped)
{
    const std::vector<std::pair<const wchar_t*, const char*>> vecCases = {
        {L"survey", "survey.xml"},         {L"survey.", "survey.xml"},        {L"survey.xml", "survey.xml"},
        {L"survey.txt", "survey.txt.xml"}, {L"survey.XML", "survey.XML.xml"}, {L"a.b.xml", "a.b.xml"}};
    for (const auto& [pszName, pszExpected] : vecCases)
    {
        EXPECT_EQ(pszExpected, EXP::LxmlDialogC::WithExtension(pszName, L"xml").ToUtf8());
    }
}

TEST_F(LxmlExportTest, TheRunAndTheSettingsKeysBearTheirCaptions)
{
    // Two common texts read CONF: the settings key is the one of the exports.
    TextDatabaseC::Instance().Add(0, 6083, L"CONF (6083)");
    EXP::LxmlControllerC* poExport = Open();
    for (const auto& [unKey, ulToken] : {std::pair<unsigned short, unsigned long>{GUI::FKEY_F1, 5459},
                                         std::pair<unsigned short, unsigned long>{GUI::FKEY_F2, 6083}})
    {
        GUI::FKeyDef oKey;
        ASSERT_TRUE(poExport->GetFunctionKey(unKey, oKey));
        EXPECT_EQ(StringC(0, ulToken), oKey.strLable);
    }
}

TEST_F(LxmlExportTest, TheJobsFileGoesToTheDataFolderOrTheJobsOwn)
{
    EXP::LxmlControllerC* poExport = Open();
    m_vunAnswers = {ANSWER_No};
    poExport->RunExport();
    ASSERT_TRUE(fs::exists(DataFile()));
    EXPECT_EQ((std::vector<long>{8001}), m_vlBoxes);
    EXPECT_NE(std::string::npos, Read(DataFile()).find("<CgPoint name=\"P1\" code=\"TREE\">2000.25 1000.5 10.125"));
    EXPECT_EQ((m_oRoot / "LocalMemory" / "").string(), m_poModel->GetJobDbPath().ToUtf8());

    EXP::LxmlControllerC* poAgain = Open();
    m_poModel->SetExportDir(EXP::BaseConfigModelC::ED_SameAsJob);
    poAgain->GetActiveDialog()->UpdateCtrls();
    m_vlBoxes.clear();
    m_vunAnswers = {ANSWER_Yes};
    poAgain->RunExport();
    EXPECT_TRUE(fs::exists(m_oRoot / "LocalMemory" / "Survey.xml"));
    EXPECT_EQ((std::vector<long>{8001}), m_vlBoxes);
}

TEST_F(LxmlExportTest, EachFailureIsToldAndLeavesTheOldFile)
{
    fs::create_directories(DataFile().parent_path());
    std::ofstream(DataFile()) << "old";
    // The overwrite question answered no writes nothing and asks nothing more.
    EXP::LxmlControllerC* poExport = Open();
    m_vunAnswers = {ANSWER_No};
    poExport->RunExport();
    EXPECT_EQ((std::vector<long>{8004}), m_vlBoxes);
    EXPECT_EQ("old", Read(DataFile()));
    // Too little space on the device.
    Info()->SetReportedFreeSpace(ABL::AppSystemInfoC::eLocalMemory, 1000);
    m_vlBoxes.clear();
    m_vunAnswers = {ANSWER_Yes, ANSWER_Yes};
    poExport->RunExport();
    EXPECT_EQ((std::vector<long>{8004, 8007}), m_vlBoxes);
    EXPECT_EQ("Less than 500 kB free on the device: nothing was written.", m_vstrBoxTexts.back());
    EXPECT_EQ("old", Read(DataFile()));
    // A job that cannot be read.
    Info()->SetReportedFreeSpace(ABL::AppSystemInfoC::eLocalMemory, ULLONG_MAX);
    fs::remove(m_oRoot / "LocalMemory" / "Survey.tdb");
    m_vlBoxes.clear();
    m_vunAnswers = {ANSWER_Yes, ANSWER_Yes};
    poExport->RunExport();
    EXPECT_EQ((std::vector<long>{8004, 8003}), m_vlBoxes);
    EXPECT_EQ("old", Read(DataFile()));
}

// A name that would make a hidden or odd file is refused with the rule it breaks, before
// anything is asked or written.
TEST_F(LxmlExportTest, AFileNameThatWouldMakeAHiddenOrOddFileIsRefused)
{
    EXP::LxmlControllerC* poExport = Open();
    auto* poDialog = dynamic_cast<GUI::StandardDialogC*>(poExport->GetDialog(EXP::BaseControllerC::DLG_Main));
    ASSERT_NE(nullptr, poDialog);
    auto* poFile = dynamic_cast<GUI::ComboLineCtrlC*>(poDialog->GetCtrl(3));
    ASSERT_NE(nullptr, poFile);
    const struct
    {
        const wchar_t* pszName;
        const char* pszSaid;
    } aCases[] = {{L".xml", "A file name may not be empty."},
                  {L"..xml", "A file name may not be only dots."},
                  {L"x..xml", "A file name may not end in a blank or a dot."},
                  {L"Aux.xml", "A file name may not be a device name (Aux)."}};
    for (const auto& oCase : aCases)
    {
        m_vlBoxes.clear();
        ASSERT_TRUE(poFile->GetStringInputCtrl()->SetString(StringC(oCase.pszName)));
        poExport->RunExport();
        EXPECT_EQ((std::vector<long>{66}), m_vlBoxes) << oCase.pszSaid;
        EXPECT_EQ(oCase.pszSaid, m_vstrBoxTexts.back());
        EXPECT_FALSE(fs::exists(DataFile().parent_path() / StringC(oCase.pszName).ToUtf8()));
    }
}

TEST_F(LxmlExportTest, TheSettingsFilterChoosesThePoints)
{
    EXP::LxmlControllerC* poExport = Open();
    ABL::DMPointFilterSettingC& oFilter = m_poModel->GetLxmlConfigModel()->GetPointFilter();
    oFilter.SetKind(ABL::DMPointFilterSettingC::FK_Criteria);
    oFilter.SetText(1, L"Q*");
    m_vunAnswers = {ANSWER_No};
    poExport->RunExport();
    EXPECT_EQ("Written: 0 points, 0 lines and areas, 0 set-ups, 0 observations, 0 surfaces and alignments. Another export?",
              m_vstrBoxTexts.back());
    EXPECT_EQ(std::string::npos, Read(DataFile()).find("<CgPoint "));
}

TEST_F(LxmlExportTest, WithoutAJobNothingRuns)
{
    fs::remove(m_oRoot / "LocalMemory" / "Survey.tdb");
    EXP::LxmlControllerC* poExport = Open();
    poExport->RunExport();
    EXPECT_EQ((std::vector<long>{8012}), m_vlBoxes);
    EXPECT_EQ("Choose a job to export.", m_vstrBoxTexts.back());
}
TEST_F(LxmlExportTest, TheSettingsPagesAreKeptForTheNextStart)
{
    // Models are counted: each goes with its last holder.
    GUI::ModelHandlerC oHolder;
    auto* poModel = new EXP::LxmlModelC();
    ASSERT_TRUE(oHolder.SetModel(poModel));
    EXP::LxmlConfigControllerC oController(poModel);
    EXP::LxmlConfigModelC& oConfig = *poModel->GetLxmlConfigModel();
    EXPECT_EQ(0x01FUL, oConfig.GetDataFlags());
    EXP::LxmlConfigExportDlgC oKinds(&oConfig);
    oKinds.UpdateCtrls();
    const auto fnBox = [&oKinds](int nKind) {
        return dynamic_cast<GUI::CheckBoxCtrlC*>(oKinds.GetCtrl(EXP::LxmlConfigExportDlgC::CTRL_FirstKind + nKind));
    };
    // The points cannot be left out.
    EXPECT_TRUE(fnBox(0)->IsChecked());
    EXPECT_FALSE(fnBox(0)->OnEnter());
    // Codes off, observations on; without the set-ups the observations go too.
    EXPECT_TRUE(fnBox(1)->OnEnter());
    EXPECT_TRUE(fnBox(EXP::LxmlConfigExportDlgC::KIND_Observations)->OnEnter());
    oKinds.StoreCtrls();
    EXPECT_EQ(0x21DUL, oConfig.GetDataFlags());
    EXPECT_TRUE(fnBox(EXP::LxmlConfigExportDlgC::KIND_Setups)->OnEnter());
    EXPECT_FALSE(fnBox(EXP::LxmlConfigExportDlgC::KIND_Observations)->IsChecked());
    EXPECT_EQ(GUI::BaseCtrlC::CS_Disabled, fnBox(EXP::LxmlConfigExportDlgC::KIND_Observations)->GetCtrlState());
    oKinds.StoreCtrls();
    EXPECT_EQ(0x015UL, oConfig.GetDataFlags());
    // The observations' box stands under the set-ups' box, as a part of them.
    EXPECT_EQ(30, fnBox(EXP::LxmlConfigExportDlgC::KIND_Observations)->GetIndentation());
    EXPECT_EQ(0, fnBox(EXP::LxmlConfigExportDlgC::KIND_Setups)->GetIndentation());
    EXP::LxmlConfigLandXmlDlgC oLandXml(&oConfig);
    oLandXml.UpdateCtrls();
    EXPECT_EQ(315, oKinds.GetHelpId());
    EXPECT_EQ(316, oLandXml.GetHelpId());
    // The LandXML option first, then the version: both are stored as chosen.
    ASSERT_EQ(EXP::LxmlConfigLandXmlDlgC::CTRL_Option, oLandXml.GetCtrlAt(0)->GetId());
    auto* poOption = dynamic_cast<GUI::ComboLineCtrlC*>(oLandXml.GetCtrl(EXP::LxmlConfigLandXmlDlgC::CTRL_Option));
    EXPECT_EQ("LandXML option", poOption->GetLabel().ToUtf8());
    EXPECT_EQ("Yes", poOption->GetShownText().ToUtf8()) << "option 1 by default";
    EXPECT_TRUE(poOption->OnSelect(0));
    EXPECT_TRUE(dynamic_cast<GUI::ComboLineCtrlC*>(oLandXml.GetCtrl(EXP::LxmlConfigLandXmlDlgC::CTRL_Version))->OnSelect(0));
    EXPECT_EQ(0, oConfig.GetLandXmlOption());
    oConfig.SetExportDir(EXP::BaseConfigModelC::ED_SameAsJob);
    oConfig.SetOutputDevice(ABL::AppSystemInfoC::eSDCard);
    oConfig.GetPointFilter().SetKind(ABL::DMPointFilterSettingC::FK_Criteria);
    oConfig.GetPointFilter().SetText(1, L"P*");
    oConfig.GetPointFilter().SetReal(3, 12.5);
    oConfig.GetPointFilter().SetInt(4, 7);
    ASSERT_TRUE(oController.StoreConfigData());

    GUI::ModelHandlerC oNextHolder;
    auto* poNext = new EXP::LxmlModelC();
    ASSERT_TRUE(oNextHolder.SetModel(poNext));
    EXP::LxmlConfigControllerC oNextController(poNext);
    const EXP::LxmlConfigModelC& oNext = *poNext->GetLxmlConfigModel();
    EXPECT_EQ(0x015UL, oNext.GetDataFlags());
    EXPECT_EQ(0, oNext.GetLandXmlVersion());
    EXPECT_EQ(0, oNext.GetLandXmlOption());
    EXPECT_FALSE(oNext.GetExportDesignJob());
    EXPECT_EQ(EXP::BaseConfigModelC::ED_SameAsJob, oNext.GetExportDir());
    EXPECT_EQ(ABL::AppSystemInfoC::eSDCard, oNext.GetOutputDevice());
    EXPECT_EQ(ABL::DMPointFilterSettingC::FK_Criteria, oNext.GetPointFilter().GetKind());
    EXPECT_EQ("P*", oNext.GetPointFilter().GetText(1).ToUtf8());
    EXPECT_EQ(12.5, oNext.GetPointFilter().GetReal(3));
    EXPECT_EQ(7, oNext.GetPointFilter().GetInt(4));

    // A run writes what the pages chose.
    oConfig.SetOutputDevice(ABL::AppSystemInfoC::eLocalMemory);
    ASSERT_TRUE(oController.StoreConfigData());
    EXP::LxmlControllerC* poExport = Open();
    m_vunAnswers = {ANSWER_No};
    poExport->RunExport();
    const std::string strXml = Read(m_oRoot / "LocalMemory" / "Survey.xml");
    EXPECT_NE(std::string::npos, strXml.find("LandXML-1.0")) << strXml;
    EXPECT_EQ(std::string::npos, strXml.find("<Feature")) << strXml;
}

TEST_F(LxmlExportTest, TheSettingsPagesShowTheirTexts)
{
    constexpr long TEXTS = EXP::LxmlConfigModelC::APPL_TYPE;
    GUI::ModelHandlerC oHolder;
    auto* poModel = new EXP::LxmlModelC();
    ASSERT_TRUE(oHolder.SetModel(poModel));
    EXP::LxmlConfigControllerC oController(poModel);
    const GUI::TabbedDialogC& oTabs = *oController.GetTabbedDialog();
    ASSERT_EQ(2, oTabs.GetPageCount());
    EXPECT_EQ(StringC(TEXTS, 7), oTabs.GetPageTitle(0));
    EXPECT_EQ(StringC(TEXTS, 14), oTabs.GetPageTitle(1));
    EXP::LxmlConfigModelC& oConfig = *poModel->GetLxmlConfigModel();
    EXP::LxmlConfigExportDlgC oKinds(&oConfig);
    // The data kinds by their lines, from the points to the project.
    const unsigned long aulKinds[] = {4, 5, 6, 30, 11, 29, 12, 16, 17, 13};
    for (int nKind = 0; nKind < EXP::LxmlConfigExportDlgC::KIND_COUNT; ++nKind)
    {
        EXPECT_EQ(StringC(TEXTS, aulKinds[nKind]),
                  oKinds.GetCtrl(EXP::LxmlConfigExportDlgC::CTRL_FirstKind + nKind)->GetLabel())
            << nKind;
    }
    EXP::LxmlConfigLandXmlDlgC oLandXml(&oConfig);
    auto* poOption = dynamic_cast<GUI::ComboLineCtrlC*>(oLandXml.GetCtrl(EXP::LxmlConfigLandXmlDlgC::CTRL_Option));
    ASSERT_NE(nullptr, poOption);
    EXPECT_EQ(StringC(TEXTS, 8), poOption->GetLabel());
    EXPECT_EQ(StringC(TEXTS, 9), poOption->GetComboBoxInputCtrl()->GetEntryText(0));
    EXPECT_EQ(StringC(TEXTS, 10), poOption->GetComboBoxInputCtrl()->GetEntryText(1));
    EXPECT_EQ(StringC(TEXTS, 15), oLandXml.GetCtrl(EXP::LxmlConfigLandXmlDlgC::CTRL_Version)->GetLabel());
    EXPECT_EQ(StringC(TEXTS, 18), oLandXml.GetCtrl(EXP::LxmlConfigLandXmlDlgC::CTRL_DesignJob)->GetLabel());
}

TEST_F(LxmlExportTest, SettingsLeftWithoutF1StayAsTheyWere)
{
    EXP::LxmlControllerC* poExport = Open();
    const EXP::LxmlConfigModelC& oConfig = *m_poModel->GetLxmlConfigModel();
    // The codes' box cleared and the LandXML page shown, which keeps the data kinds' page.
    Press(GUI::KeyC::Function(GUI::FKEY_F2));
    ASSERT_NE(nullptr, poExport->GetController(EXP::LxmlControllerC::CTL_Config));
    Press(GUI::KeyC::Plain(GUI::KeyC::KEY_Enter));
    Press(GUI::KeyC::Plain(GUI::KeyC::KEY_Right));
    // Under the LandXML option, the version.
    Press(GUI::KeyC::Plain(GUI::KeyC::KEY_Down));
    Press(GUI::KeyC::Select(0));
    EXPECT_EQ(0x01DUL, oConfig.GetDataFlags());
    EXPECT_EQ(0, oConfig.GetLandXmlVersion());
    Press(GUI::KeyC::Plain(GUI::KeyC::KEY_Esc));
    EXPECT_EQ(nullptr, poExport->GetController(EXP::LxmlControllerC::CTL_Config));
    EXPECT_EQ(0x01FUL, oConfig.GetDataFlags());
    EXPECT_EQ(2, oConfig.GetLandXmlVersion());
    EXPECT_TRUE(oConfig.GetExportDesignJob());
    // F1 keeps them.
    Press(GUI::KeyC::Function(GUI::FKEY_F2));
    Press(GUI::KeyC::Plain(GUI::KeyC::KEY_Enter));
    Press(GUI::KeyC::Function(GUI::FKEY_F1));
    EXPECT_EQ(nullptr, poExport->GetController(EXP::LxmlControllerC::CTL_Config));
    EXPECT_EQ(0x01DUL, oConfig.GetDataFlags());
    EXPECT_EQ(0UL, UTL::GetAssertionCount());
}

TEST_F(LxmlExportTest, SettingsStoredBeforeAndOfAnotherVersionOrSetAreReadAsTheyCan)
{
    struct CaseS
    {
        const char* pszName;
        unsigned long ulVersion;
        std::vector<long> vlLongs; // the earlier record
        unsigned long ulFlags;
        long lDir;
        unsigned long ulDevice;
        long lVersion;
        bool bDesignJob;
        bool bCommonRecord = false; // the record of today, its first value
    };
    const std::vector<CaseS> vecCases = {
        {"earlier record", 1, {0x00B, 1, 8, 0}, 0x00B, 1, 8, 0, true},
        {"earlier record with the design job", 1, {0x006, 0, 1, 2, 0}, 0x007, 0, 1, 2, false},
        {"a card taken out since", 1, {0x001, 0, 16, 1}, 0x001, 0, 1, 1, true},
        {"another version", 2, {0x3FF, 1, 8, 0}, 0x01F, 0, 1, 2, true},
        {"a short record", 1, {0x3FF, 1}, 0x01F, 0, 1, 2, true},
        {"today's record cut short", 1, {0x3FF}, 0x3FF, 0, 1, 2, true, true},
    };
    for (const CaseS& oCase : vecCases)
    {
        SCOPED_TRACE(oCase.pszName);
        Info()->SetAvailableDevices({ABL::AppSystemInfoC::eLocalMemory, ABL::AppSystemInfoC::eSDCard});
        {
            ConfigSetArchiveC oArchive(14052, 2, ConfigSetArchiveC::MODE_Write);
            oArchive.SetVersionNumber(oCase.ulVersion);
            for (const long lValue : oCase.vlLongs)
            {
                if (oCase.bCommonRecord)
                {
                    oArchive.WriteULong(static_cast<unsigned long>(lValue));
                }
                else
                {
                    oArchive.WriteLong(lValue);
                }
            }
            ASSERT_TRUE(oArchive.Store());
        }
        GUI::ModelHandlerC oHolder;
        auto* poModel = new EXP::LxmlModelC();
        ASSERT_TRUE(oHolder.SetModel(poModel));
        EXP::LxmlConfigControllerC oController(poModel);
        const EXP::LxmlConfigModelC& oConfig = *poModel->GetLxmlConfigModel();
        EXPECT_EQ(oCase.ulFlags, oConfig.GetDataFlags());
        EXPECT_EQ(oCase.lDir, oConfig.GetExportDir());
        EXPECT_EQ(oCase.ulDevice, oConfig.GetOutputDevice());
        EXPECT_EQ(oCase.lVersion, oConfig.GetLandXmlVersion());
        EXPECT_EQ(oCase.bDesignJob, oConfig.GetExportDesignJob());
        // What is chosen since stays, also over a record that could not be read.
        poModel->GetLxmlConfigModel()->SetDataFlags(0x003);
        EXP::LxmlConfigControllerC oAgain(poModel);
        EXPECT_EQ(0x003UL, oConfig.GetDataFlags());
    }
    UTL::ClearAssertionReports();
}
} // namespace
