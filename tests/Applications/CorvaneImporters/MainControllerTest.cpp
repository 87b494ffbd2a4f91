// The importer as the framework runs it: the main page's keys per format, F1's checks and
// the import it starts, and how the pages' exit codes end the application or bring the
// main page back.
#include "CVI_Application.h"
#include "CVI_ImporterModel.h"
#include "CVI_LayersController.h"
#include "CVI_MainController.h"
#include "CVI_MainDialog.h"
#include "CorvaneIngest.h"

#include "Designs.h"
#include "GUIEx_RoadJobComboBox.h"
#include "GUIEx_RoadJobComboLine.h"
#include "GUIEx_RoadJobComboModel.h"

#include "ABL/AppSystemInfoC.h"
#include "ABL/CommandFactoryContainerC.h"
#include "ABL/DefaultExecuteTesterC.h"
#include "ABL/RunApplication.h"
#include "Common/ConfigSetArchiveC.h"
#include "GUI/AppManagerC.h"
#include "GUI/KeyC.h"
#include "GUI/MessageDialogC.h"
#include "ODM/DbConnectionC.h"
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
using GUI::AppManagerC;

// Gives each test an own data folder with one road job and one LandXML file, and answers the modal
// boxes from a script. The framework works on the application made by Start until
// DeleteApplications; after that m_pApplication must not be used before the next Start. Running
// asks by application id and so still works when the application has ended.
class MainControllerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The process id keeps test programs that run side by side apart; what an earlier test
        // left under the same name is removed first.
        m_oDir = fs::temp_directory_path() / ("cvi-app-" + std::to_string(::getpid()));
        fs::remove_all(m_oDir);
        // The folder was just removed and copy_file makes no directories, so the copy of road.xml
        // below counts on this call having come first.
        ASSERT_TRUE(Info::Instance()->SetDataFolder(m_oDir.string()));
        ConfigSetArchiveC::SetSettingsFolder((m_oDir / "Settings").string());
        // The function holds this fixture's pointer and outlives the test unless TearDown replaces
        // it. It records number and text of each box, then answers with the next scripted key.
        AppManagerC::Instance().SetModalAnswer([this](const GUI::MessageDialogC& oBox) {
            m_vecMessages.push_back(oBox.GetMessageNumber());
            m_vecTexts.push_back(oBox.GetText().ToUtf8());
            // With no answer left the box gets 0. After m_vunAnswers = {5} the first box is
            // answered with 5 and a second one with 0.
            const unsigned short unAnswer = m_vunAnswers.empty() ? 0 : m_vunAnswers.front();
            if (!m_vunAnswers.empty())
            {
                m_vunAnswers.erase(m_vunAnswers.begin());
            }
            return std::optional<GUI::KeyC>(GUI::KeyC::Function(unAnswer));
        });
        fs::copy_file(fs::path(FIELD_SOURCE_DIR) / "demo" / "data" / "demo-road.xml", m_oDir / "LocalMemory" / "Data" / "road.xml");
        ODM::DbConnectionC oConnection;
        oConnection.Open(Info::eLocalMemory);
        ODM::JobInfoC oInfo(StringC(L"Road"), Info::eLocalMemory);
        // The only job on the device is a road job, so the rail job list stays empty, which the
        // test of F1 without a job needs.
        oInfo.SetSubKind(1);
        oConnection.CreateJob(oInfo);
        UTL::ClearAssertionReports();
    }
    void TearDown() override
    {
        // The applications go first, while the answer function and the data folder they work with
        // are still there.
        AppManagerC::Instance().DeleteApplications();
        AppManagerC::Instance().SetModalAnswer({});
        fs::remove_all(m_oDir);
    }
    // The importer started on a stored importer type.
    void Start(short nImporterType)
    {
        {
            // A model of its own writes the type to the settings and is done with at the end of
            // the block, before the application exists. The application thus gets the type only
            // through the stored settings, as on a real start.
            CVI::ImporterModelC* pModel = new CVI::ImporterModelC();
            GUI::ModelHandlerC oHolder;
            oHolder.SetModel(pModel);
            pModel->GetConfigModel()->SetImporterType(nImporterType);
            pModel->StoreCfgSetData();
        }
        m_pApplication = new CVI::ImportersApplicationC();
        AppManagerC::Instance().StartApplication(m_pApplication, CVI::ImportersApplicationC::APP_ID);
        // The queued events have to run before a test looks at the pages or the keys.
        AppManagerC::Instance().DispatchEvents();
    }
    CVI::MainControllerC* Main() const
    {
        // Null when there is no main controller or it is of another class. The application itself
        // must still exist.
        return dynamic_cast<CVI::MainControllerC*>(m_pApplication->GetController(CVI::ImportersApplicationC::CID_Main));
    }
    static void Press(unsigned short unKey)
    {
        AppManagerC::Instance().PressKey(GUI::KeyC::Function(unKey));
        // A page that closes or opens on the key does its work in events, so the tests can check
        // the outcome right after Press.
        AppManagerC::Instance().DispatchEvents();
    }
    bool HasKey(unsigned short unKey) const
    {
        GUI::FKeyDef oKey;
        GUI::FunctionKeyEventI* poReceiver = nullptr;
        // Only the yes or no counts: the key is looked up and not pressed, and the two output
        // values are dropped.
        return AppManagerC::ResolveFunctionKey(m_pApplication, unKey, oKey, poReceiver);
    }
    void ChooseJob(const wchar_t* pszName) const
    {
        // The line placed on the page depends on the job type, so a test that changes the type has
        // to do it before choosing a job.
        GUIEx::RoadJobComboLineC* poLine = Main()->GetMainDialog()->GetPlacedJobLine();
        // The choice goes into the model first; the refresh then brings the list in line with it.
        // In the other order the list would still show the earlier choice.
        poLine->GetComboModel()->SetSelectedJob(StringC(pszName));
        poLine->RefreshJobList();
    }
    bool Running() const { return AppManagerC::Instance().IsRunning(CVI::ImportersApplicationC::APP_ID); }

    fs::path m_oDir;
    CVI::ImportersApplicationC* m_pApplication = nullptr;
    // Nothing empties this list during a test, so comparing it with a whole vector also shows that
    // no further box came up.
    std::vector<long> m_vecMessages;
    std::vector<std::string> m_vecTexts;
    std::vector<unsigned short> m_vunAnswers;
};

TEST_F(MainControllerTest, OnlyTheFormatsWithSettingsOfferF2)
{
    const struct
    {
        short nType;
        bool bSettings;
    } aCases[] = {{Cfg::IT_Genio, true}, {Cfg::IT_Dxf, true}, {Cfg::IT_LandXml, false},
                  {Cfg::IT_Terramodel, false}, {Cfg::IT_Carlson, true}, {Cfg::IT_Wayform, false}};
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(oCase.nType);
        Start(oCase.nType);
        ASSERT_NE(nullptr, Main());
        EXPECT_TRUE(HasKey(GUI::FKEY_F1));
        EXPECT_EQ(oCase.bSettings, HasKey(GUI::FKEY_F2));
        // Each round starts an application with the same id, so the one before must be gone first.
        AppManagerC::Instance().DeleteApplications();
    }
    // The key follows a format chosen on the page.
    Start(Cfg::IT_LandXml);
    Main()->GetMainDialog()->SetImporterType(Cfg::IT_Dxf);
    // The stored type was LandXML, which has no F2, so the key can only come from the choice just
    // made on the page.
    EXPECT_TRUE(HasKey(GUI::FKEY_F2));
    Press(GUI::FKEY_F2);
    EXPECT_NE(nullptr, Main()->GetController(CVI::MainControllerC::CID_Config));
}

TEST_F(MainControllerTest, F1WithoutAJobStartsNoImport)
{
    Start(Cfg::IT_LandXml);
    // No rail job on the device: none is chosen.
    Main()->GetMainDialog()->SetJobType(Cfg::JT_Rail);
    Press(GUI::FKEY_F1);
    // Exactly one box, the one for a missing job, and no importer controller: the check stops the
    // key before the import is set up.
    EXPECT_EQ(std::vector<long>{8652}, m_vecMessages);
    EXPECT_EQ(nullptr, Main()->GetController(CVI::MainControllerC::CID_Importer));
}

TEST_F(MainControllerTest, ALandXmlImportRunsFromTheLayersPageAndComesBackToTheMainPage)
{
    Start(Cfg::IT_LandXml);
    ChooseJob(L"Road");
    Press(GUI::FKEY_F1);
    // The text after the check is built only when the check fails, and then the list has a first
    // element.
    ASSERT_TRUE(m_vecMessages.empty()) << m_vecMessages[0];
    // The first F1 leaves the main page for a chain of controllers; the layers page is the
    // innermost one and gets the next F1.
    auto* pLayers = dynamic_cast<CVI::LayersControllerC*>(AppManagerC::GetDeepestController(m_pApplication));
    ASSERT_NE(nullptr, pLayers);
    // F1 imports; the result box's first key goes back for another import.
    m_vunAnswers = {0};
    Press(GUI::FKEY_F1);
    ASSERT_EQ((std::vector<long>{8660}), m_vecMessages) << m_vecTexts.back();
    EXPECT_TRUE(Running());
    EXPECT_EQ(nullptr, Main()->GetController(CVI::MainControllerC::CID_Importer));
    // With the importer controller gone, the main controller is the innermost again, so keys reach
    // the main page.
    EXPECT_EQ(Main(), AppManagerC::GetDeepestController(m_pApplication));
}

TEST_F(MainControllerTest, QuitFromAnImportAndBackFromTheMainPageEndTheApplication)
{
    Start(Cfg::IT_LandXml);
    ChooseJob(L"Road");
    Press(GUI::FKEY_F1);
    // Set after the first F1, which brings no box, so the 5 is kept for the result box of the
    // second F1.
    m_vunAnswers = {5};
    Press(GUI::FKEY_F1);
    EXPECT_FALSE(Running());
    // Quitting from an import ends with 3, leaving the main page by Esc with 2 further down. The
    // code can be read after the end, as long as the application is not deleted.
    EXPECT_EQ(std::optional<long>(3), AppManagerC::Instance().GetExitCode(CVI::ImportersApplicationC::APP_ID));
    AppManagerC::Instance().DeleteApplications();
    Start(Cfg::IT_LandXml);
    Main()->Close(GUI::EC_KEY_ESC);
    AppManagerC::Instance().DispatchEvents();
    EXPECT_FALSE(Running());
    EXPECT_EQ(std::optional<long>(2), AppManagerC::Instance().GetExitCode(CVI::ImportersApplicationC::APP_ID));
}
} // namespace

namespace
{
TEST_F(MainControllerTest, TheMainPageEndingToGoOnLeavesTheApplicationRunning)
{
    Start(Cfg::IT_LandXml);
    // The test calls the handler itself, in place of a real page closing, to give it an exit code
    // directly.
    m_pApplication->OnActiveControllerClosed(CVI::ImportersApplicationC::CID_Main, GUI::EC_KEY_CONT);
    AppManagerC::Instance().DispatchEvents();
    EXPECT_TRUE(Running());
    // Quit from a controller that is not the main page ends it all the same.
    m_pApplication->OnActiveControllerClosed(7, GUI::EC_KEY_QUIT);
    AppManagerC::Instance().DispatchEvents();
    EXPECT_FALSE(Running());
}

TEST_F(MainControllerTest, TheStartAndTheFrameworksCommandStartTheImporter)
{
    // The result of a plain run is kept as the measure for Start14001. The deletion between the
    // two lets both start from nothing.
    const int nRunner = ABL::RunApplication(new CVI::ImportersApplicationC(), new ABL::DefaultExecuteTesterC(),
                                            CVI::ImportersApplicationC::APP_ID, 0, 0);
    AppManagerC::Instance().DeleteApplications();
    EXPECT_EQ(nRunner, Start14001(0, 0));
    EXPECT_TRUE(Running());
    AppManagerC::Instance().DeleteApplications();
    // The command needs a registered factory, so its presence is asserted before the command is
    // executed.
    ASSERT_NE(nullptr, ABL::CommandFactoryContainerC::Instance()->GetFactory(CVI::ImportersApplicationC::APP_ID));
    EXPECT_TRUE(ABL::CommandFactoryContainerC::Instance()->ExecuteCommand(CVI::ImportersApplicationC::APP_ID));
    AppManagerC::Instance().DispatchEvents();
    EXPECT_TRUE(Running());
}
} // namespace
