// The LandXML export's page and run: the file name's extension, the folders, and each
// result's message, with the file there before left as it was on a failure.
#include "PlaintabFixture.h"

#include "EXP_LxmlConfigDialog.h"
#include "EXP_LxmlController.h"
#include "EXP_LxmlDialog.h"
#include "EXP_LxmlModel.h"

#include "Common/TextDatabaseC.h"
#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ComboLineCtrlC.h"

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
    m_poModel->SetExportDir(EXP::LxmlModelC::ED_SameAsJob);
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

TEST_F(LxmlExportTest, WithoutAJobNothingRuns)
{
    fs::remove(m_oRoot / "LocalMemory" / "Survey.tdb");
    EXP::LxmlControllerC* poExport = Open();
    poExport->RunExport();
    EXPECT_EQ((std::vector<long>{8012}), m_vlBoxes);
    EXPECT_EQ("Choose a job to export.", m_vstrBoxTexts.back());
}
TEST_F(LxmlExportTest, TheSettingsPageIsKeptForTheNextStart)
{
    // Models are counted: each goes with its last holder.
    GUI::ModelHandlerC oHolder;
    auto* poModel = new EXP::LxmlModelC();
    ASSERT_TRUE(oHolder.SetModel(poModel));
    EXP::LxmlModelC& oModel = *poModel;
    EXP::LxmlConfigDialogC oPage(poModel);
    oPage.UpdateCtrls();
    const auto fnLine = [&oPage](long lId) {
        return dynamic_cast<GUI::ComboLineCtrlC*>(oPage.GetCtrl(lId))->GetComboBoxInputCtrl();
    };
    EXPECT_EQ(2, fnLine(EXP::LxmlConfigDialogC::CTRL_Version)->GetSelectedId());
    fnLine(EXP::LxmlConfigDialogC::CTRL_Version)->SetSelectedId(0);
    // Set-ups on, lines off.
    fnLine(EXP::LxmlConfigDialogC::CTRL_FirstKind + 3)->SetSelectedId(1);
    fnLine(EXP::LxmlConfigDialogC::CTRL_FirstKind + 1)->SetSelectedId(0);
    oPage.StoreCtrls();
    EXPECT_EQ(0x001UL | 0x002UL | 0x008UL, oModel.GetDataFlags());
    oModel.SetExportDir(EXP::LxmlModelC::ED_SameAsJob);
    oModel.SaveSettings();

    GUI::ModelHandlerC oNextHolder;
    auto* poNext = new EXP::LxmlModelC();
    ASSERT_TRUE(oNextHolder.SetModel(poNext));
    EXP::LxmlModelC& oNext = *poNext;
    oNext.LoadSettings();
    EXPECT_EQ(0x00BUL, oNext.GetDataFlags());
    EXPECT_EQ(0, oNext.GetShared().GetLandXmlVersion());
    EXPECT_EQ(EXP::LxmlModelC::ED_SameAsJob, oNext.GetExportDir());

    // A run writes what the page chose.
    EXP::LxmlControllerC* poExport = Open();
    m_vunAnswers = {ANSWER_No};
    poExport->RunExport();
    const std::string strXml = Read(m_oRoot / "LocalMemory" / "Survey.xml");
    EXPECT_NE(std::string::npos, strXml.find("LandXML-1.0")) << strXml;

    // Settings of another archive version are not read.
    {
        ConfigSetArchiveC oArchive(EXP::LxmlModelC::APPL_TYPE, EXP::LxmlModelC::ARCHIVE_NUMBER, ConfigSetArchiveC::MODE_Write);
        oArchive.SetVersionNumber(EXP::LxmlModelC::ARCHIVE_VERSION + 1);
        oArchive.WriteLong(0x3FF);
        ASSERT_TRUE(oArchive.Store());
    }
    GUI::ModelHandlerC oForeignHolder;
    auto* poForeign = new EXP::LxmlModelC();
    ASSERT_TRUE(oForeignHolder.SetModel(poForeign));
    EXP::LxmlModelC& oForeign = *poForeign;
    oForeign.LoadSettings();
    EXPECT_EQ(EXP::LxmlModelC::DEFAULT_DATA_FLAGS, oForeign.GetDataFlags());
    EXPECT_EQ(2, oForeign.GetShared().GetLandXmlVersion());
}
} // namespace
