// The importer's main page: the files and job kinds each format asks for, what the page
// stores, and the checks of the design file and the target job before an import.
#include "CVI_MainDialog.h"
#include "CVI_ImporterModel.h"

#include "GUIEx_FileComboBoxDynCtrl.h"
#include "GUIEx_FileComboLine.h"
#include "GUIEx_FileComboModel.h"
#include "GUIEx_RoadJobComboBox.h"
#include "GUIEx_RoadJobComboLine.h"
#include "GUIEx_RoadJobComboModel.h"

#include "ABL/AppSystemInfoC.h"
#include "Common/ConfigSetArchiveC.h"
#include "GUI/AppManagerC.h"
#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/InfoMessage.h"
#include "GUI/KeyC.h"
#include "GUI/MessageDialogC.h"
#include "GUI/ModelHandlerC.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbFeatureC.h"
#include "UTL/Report.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <unistd.h>

namespace
{
namespace fs = std::filesystem;
using Info = ABL::AppSystemInfoC;
using Cfg = CVI::ImporterConfigModelC;
using Dlg = CVI::MainDialogC;

class MainDialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_oDir = fs::temp_directory_path() / ("cvi-main-" + std::to_string(::getpid()));
        fs::remove_all(m_oDir);
        ASSERT_TRUE(Info::Instance()->SetDataFolder(m_oDir.string()));
        ConfigSetArchiveC::SetSettingsFolder((m_oDir / "Settings").string());
        GUI::AppManagerC::Instance().SetModalAnswer([this](const GUI::MessageDialogC& oBox) {
            m_vecMessages.push_back(oBox.GetMessageNumber());
            m_strLastText = oBox.GetText();
            return std::optional<GUI::KeyC>(GUI::KeyC::Function(GUI::FKEY_F1));
        });
        std::ofstream(m_oDir / "LocalMemory" / "Data" / "road.xml") << "<LandXML/>";
        Create(L"Empty", 1);
        Create(L"Track", 2);
        m_poModel = new CVI::ImporterModelC();
        m_oHolder.SetModel(m_poModel);
        m_poModel->LoadCfgSetData();
        UTL::ClearAssertionReports();
    }
    void TearDown() override
    {
        m_poDialog.reset();
        m_oHolder.SetModel(nullptr);
        GUI::AppManagerC::Instance().SetModalAnswer({});
        fs::remove_all(m_oDir);
    }
    static void Create(const wchar_t* pszName, short nKind)
    {
        ODM::DbConnectionC oConnection;
        oConnection.Open(Info::eLocalMemory);
        ODM::JobInfoC oInfo(pszName, Info::eLocalMemory);
        oInfo.SetSubKind(nKind);
        oConnection.CreateJob(oInfo);
    }
    Cfg& Config() const { return *m_poModel->GetConfigModel(); }
    Dlg& Page()
    {
        m_poDialog = std::make_unique<Dlg>(m_poModel);
        m_poDialog->OnDialogCreated();
        m_poDialog->UpdateCtrls();
        return *m_poDialog;
    }
    short SelectedJobType() const
    {
        return dynamic_cast<GUI::ComboLineCtrlC*>(m_poDialog->GetCtrl(Dlg::CTRL_JobType))->GetComboBoxInputCtrl()->GetSelectedId();
    }
    size_t JobTypeCount() const
    {
        return dynamic_cast<GUI::ComboLineCtrlC*>(m_poDialog->GetCtrl(Dlg::CTRL_JobType))->GetComboBoxInputCtrl()->GetItemCount();
    }
    void ChooseJob(const wchar_t* pszName)
    {
        GUIEx::RoadJobComboLineC* poLine = m_poDialog->GetPlacedJobLine();
        poLine->GetComboModel()->SetSelectedJob(StringC(pszName));
        poLine->RefreshJobList();
        ASSERT_NE(nullptr, poLine->GetRoadJobComboBox()->GetDbDatabaseInfo());
    }

    fs::path m_oDir;
    CVI::ImporterModelC* m_poModel = nullptr;
    GUI::ModelHandlerC m_oHolder;
    std::unique_ptr<Dlg> m_poDialog;
    std::vector<long> m_vecMessages;
    StringC m_strLastText;
};

TEST_F(MainDialogTest, EachFormatAsksForItsFilesAndTheJobsItCanFill)
{
    const struct
    {
        short nType;
        const char* pszPrompt;
        const char* pszPattern;
        const char* pszVtPattern;      // null: hidden
        const char* pszSectionPattern; // null: hidden
        bool bRail;
    } aCases[] = {
        {Cfg::IT_Genio, "Design file", "*.*", nullptr, nullptr, true},
        {Cfg::IT_Dxf, "Design file", "*.dxf", nullptr, nullptr, true},
        {Cfg::IT_LandXml, "Design file", "*.xml", nullptr, nullptr, true},
        {Cfg::IT_Terramodel, "Design file", "*.xml", nullptr, "*.txt", false},
        {Cfg::IT_Carlson, "Centreline file", "*.cl", "*.pro", "*.sct", false},
        {Cfg::IT_Wayform, "Design file", "*.xml", nullptr, nullptr, false},
        // After Carlson, DXF has its prompt and the rail job back.
        {Cfg::IT_Dxf, "Design file", "*.dxf", nullptr, nullptr, true},
    };
    Config().SetJobType(Cfg::JT_Rail);
    Dlg& oPage = Page();
    ASSERT_EQ(Cfg::JT_Rail, SelectedJobType());
    for (const auto& oCase : aCases)
    {
        oPage.SetImporterType(oCase.nType);
        EXPECT_EQ(oCase.nType, Config().GetImporterType());
        EXPECT_EQ(oCase.pszPrompt, oPage.GetFileLine()->GetLabel().ToUtf8()) << oCase.nType;
        EXPECT_EQ(oCase.pszPattern, oPage.GetFileLine()->GetFileComboModel()->GetPattern().ToUtf8()) << oCase.nType;
        EXPECT_EQ(oCase.pszVtPattern != nullptr, oPage.GetFileVtLine()->IsVisible()) << oCase.nType;
        EXPECT_EQ(oCase.pszSectionPattern != nullptr, oPage.GetFileSectionLine()->IsVisible()) << oCase.nType;
        if (oCase.pszVtPattern != nullptr)
        {
            EXPECT_EQ(oCase.pszVtPattern, oPage.GetFileVtLine()->GetFileComboModel()->GetPattern().ToUtf8());
        }
        if (oCase.pszSectionPattern != nullptr)
        {
            EXPECT_EQ(oCase.pszSectionPattern, oPage.GetFileSectionLine()->GetFileComboModel()->GetPattern().ToUtf8());
        }
        EXPECT_EQ(oCase.bRail ? 2u : 1u, JobTypeCount()) << oCase.nType;
        if (!oCase.bRail)
        {
            // The format fills road jobs only: the page switches to the road-job line.
            EXPECT_EQ(Cfg::JT_Road, SelectedJobType());
            EXPECT_EQ(Cfg::JT_Road, Config().GetJobType());
            EXPECT_EQ(oPage.GetJobRoadLine(), oPage.GetPlacedJobLine());
        }
    }
    EXPECT_TRUE(UTL::GetAssertionReports().empty());
}

TEST_F(MainDialogTest, TheJobTypeSwitchesTheJobLine)
{
    Dlg& oPage = Page();
    EXPECT_EQ(oPage.GetJobRoadLine(), oPage.GetPlacedJobLine());
    EXPECT_EQ("Road job", oPage.GetPlacedJobLine()->GetLabel().ToUtf8());
    oPage.SetJobType(Cfg::JT_Rail);
    EXPECT_EQ(oPage.GetJobRailLine(), oPage.GetPlacedJobLine());
    EXPECT_EQ("Rail job", oPage.GetPlacedJobLine()->GetLabel().ToUtf8());
    EXPECT_FALSE(oPage.GetJobRoadLine()->HasParent());
    ChooseJob(L"Track");
    oPage.SetJobType(Cfg::JT_Road);
    EXPECT_EQ(oPage.GetJobRoadLine(), oPage.GetPlacedJobLine());
    EXPECT_TRUE(UTL::GetAssertionReports().empty());
}

TEST_F(MainDialogTest, StoreTakesTheChosenFilesAndJob)
{
    std::ofstream(m_oDir / "LocalMemory" / "Data" / "road.pro") << "profile";
    Config().SetImporterType(Cfg::IT_Carlson);
    std::ofstream(m_oDir / "LocalMemory" / "Data" / "road.cl") << "centreline";
    Dlg& oPage = Page();
    ChooseJob(L"Empty");
    // The profile is optional: the line starts without a file.
    oPage.StoreCtrls();
    EXPECT_TRUE(m_poModel->GetFileVt().IsEmpty());
    ASSERT_TRUE(oPage.GetFileVtLine()->GetFileComboBox()->SelectText(StringC(L"road.pro")));
    oPage.StoreCtrls();
    EXPECT_EQ("road.cl", fs::path(m_poModel->GetFile().ToUtf8()).filename());
    EXPECT_EQ("road.pro", fs::path(m_poModel->GetFileVt().ToUtf8()).filename());
    EXPECT_EQ("Empty", m_poModel->GetDatabaseInfo().GetJobName().ToUtf8());
    EXPECT_EQ(Info::eLocalMemory, Config().m_aeDevices[Cfg::DEV_Job]);
    // A file chosen on a line the next format hides is not handed on.
    oPage.SetImporterType(Cfg::IT_LandXml);
    oPage.StoreCtrls();
    EXPECT_EQ("road.xml", fs::path(m_poModel->GetFile().ToUtf8()).filename());
    EXPECT_TRUE(m_poModel->GetFileVt().IsEmpty());
    EXPECT_TRUE(m_poModel->GetFileSection().IsEmpty());
}

TEST_F(MainDialogTest, TheCheckRefusesAMissingFileOrJobAndAJobWithData)
{
    Info::Instance()->SetAvailableDevices({Info::eLocalMemory, Info::eSDCard});
    Config().SetImporterType(Cfg::IT_Dxf);
    // No job on the card.
    Config().m_aeDevices[Cfg::DEV_Job] = Info::eSDCard;
    Dlg& oPage = Page();
    GUI::BaseCtrlC* poWrong = nullptr;
    // No DXF file in the folder: the surveyor reads what is missing.
    EXPECT_NE(0, oPage.CheckCtrls(poWrong));
    EXPECT_EQ(oPage.GetFileLine(), poWrong);
    EXPECT_EQ(std::vector<long>{8654}, m_vecMessages);
    EXPECT_EQ(StringC(L"Choose a design file to import."), m_strLastText);
    m_vecMessages.clear();

    oPage.SetImporterType(Cfg::IT_LandXml);
    oPage.GetFileLine()->GetFileComboBox()->Refresh();
    poWrong = nullptr;
    EXPECT_NE(0, oPage.CheckCtrls(poWrong));
    EXPECT_EQ(oPage.GetJobRoadLine(), poWrong);
    EXPECT_EQ(std::vector<long>{8652}, m_vecMessages);

    Config().m_aeDevices[Cfg::DEV_Job] = Info::eLocalMemory;
    Dlg& oLocal = Page();
    ChooseJob(L"Empty");
    poWrong = nullptr;
    m_vecMessages.clear();
    EXPECT_EQ(0, oLocal.CheckCtrls(poWrong));
    EXPECT_EQ(nullptr, poWrong);
    EXPECT_TRUE(m_vecMessages.empty());

    {
        ODM::DbConnectionC oConnection;
        oConnection.Open(Info::eLocalMemory);
        ODM::DbDatabaseC oDatabase(&oConnection);
        oDatabase.OpenJob(StringC(L"Empty"));
        ODM::DbFeatureC oLine;
        oLine.SetName(StringC(L"Old line"));
        oDatabase.InsertFeature(oLine);
    }
    EXPECT_EQ(Dlg::CHECK_JobRefused, oLocal.CheckCtrls(poWrong));
    EXPECT_EQ(oLocal.GetJobRoadLine(), poWrong);
    EXPECT_EQ(std::vector<long>{8651}, m_vecMessages);
}

// A job that cannot be read is not known to be empty: the import would go into a job
// that may hold data, and a failed import would make it anew without them.
TEST_F(MainDialogTest, AJobThatCannotBeCheckedIsRefused)
{
    Config().SetImporterType(Cfg::IT_LandXml);
    Dlg& oPage = Page();
    ChooseJob(L"Empty");
    const std::string strPath = oPage.GetPlacedJobLine()->GetRoadJobComboBox()->GetDbDatabaseInfo()->GetPath();
    ASSERT_FALSE(strPath.empty());
    std::ofstream(strPath, std::ios::trunc) << "not a job database";
    GUI::BaseCtrlC* poWrong = nullptr;
    EXPECT_EQ(Dlg::CHECK_JobRefused, oPage.CheckCtrls(poWrong));
    EXPECT_EQ(oPage.GetJobRoadLine(), poWrong);
    EXPECT_EQ(std::vector<long>{8650}, m_vecMessages);
}

// The hidden key keeps the temporary LandXML file of the imports for a look at it: every
// third press switches its deletion off and says so; a release counts for nothing. The
// count is the library's, so the first answer may come before the third press here.
TEST_F(MainDialogTest, EveryThirdPressOfTheHiddenKeyKeepsTheTemporaryFile)
{
    Dlg& oPage = Page();
    const StringC strKept(L"The temporary file is not deleted.");
    const auto Press = [&oPage](long lKey, long lValue = 1) {
        GUI::ClearInfoMessage();
        oPage.OnKey(lKey, lValue);
        return GUI::GetInfoMessage();
    };
    EXPECT_EQ(1, oPage.OnKey(Dlg::KEY_KeepTempFile, 0));
    // The first answer comes at the third press at the latest.
    bool bAnswered = false;
    for (int n = 0; n < 3 && !bAnswered; ++n)
    {
        EXPECT_TRUE(m_poModel->IsDeleteTempFile());
        bAnswered = Press(Dlg::KEY_KeepTempFile) == strKept;
    }
    ASSERT_TRUE(bAnswered);
    EXPECT_FALSE(m_poModel->IsDeleteTempFile());
    // From here the count is known: two presses, releases between them, say nothing.
    EXPECT_TRUE(Press(Dlg::KEY_KeepTempFile).IsEmpty());
    for (int n = 0; n < 3; ++n)
    {
        EXPECT_TRUE(Press(Dlg::KEY_KeepTempFile, 0).IsEmpty());
    }
    EXPECT_TRUE(Press(Dlg::KEY_KeepTempFile).IsEmpty());
    EXPECT_EQ(strKept, Press(Dlg::KEY_KeepTempFile));
    // Other keys are the platform's, which takes none.
    EXPECT_TRUE(Press(641).IsEmpty());
    EXPECT_EQ(0, oPage.OnKey(641, 1));
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}
} // namespace
