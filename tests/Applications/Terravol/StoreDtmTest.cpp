// Storing the triangulation of the current surface as a DTM job: the page's lines, the
// progress shown while the job is written, the message after it, and where the user lands.
#include "AppJobFixture.h"

#include "GUI/ApplicationC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ControllerC.h"
#include "GUI/ProgressDialogC.h"
#include "GUI/ScreenC.h"
#include "GUI/StandardDialogC.h"
#include "ODM/DbFaultC.h"
#include "ODM/DbJobC.h"
#include "SUV_Model.h"
#include "SUV_Points.h"
#include "SUV_StoreDtmController.h"

namespace
{
constexpr long CTL_Results = 7;
constexpr long CTL_StoreDtm = 3;

// Stands in for the result pages that open the store: it tells how the store ended.
class ResultsStandInC : public GUI::ControllerC
{
public:
    explicit ResultsStandInC(std::vector<long>& vecExits) : m_vecExits(vecExits)
    {
        AddDialog(1, new GUI::StandardDialogC(), true);
    }
    void OnActiveControllerClosed(long lCtrlId, long lExitCode) override
    {
        m_vecExits.push_back(lExitCode);
        GUI::ControllerC::OnActiveControllerClosed(lCtrlId, lExitCode);
    }

private:
    std::vector<long>& m_vecExits;
};

class StoreDtmTest : public AppJobFixture
{
protected:
    void SetUp() override
    {
        AppJobFixture::SetUp();
        m_oDtmDevice.Open(SUV::TriangulationEngineC::DTM_DEVICE);
        m_poModel = new SUV::SurVolModelC();
        m_oHandler.SetModel(m_poModel);
        ASSERT_TRUE(m_poModel->m_oSurfaceManager.AddSurface(StringC(L"Pile"), 1, StringC(L"1.0")));
        SUV::SurfaceC* poSurface = m_poModel->m_oSurfaceManager.GetCurrentSurface();
        const double aCorners[4][2] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
        for (int n = 0; n < 4; ++n)
        {
            int nStatus = 0;
            poSurface->AddPoint(&nStatus, StorePoint((L"B" + std::to_wstring(n)).c_str(), aCorners[n][0], aCorners[n][1]),
                                SUV::SuvPointC::PK_Boundary, nullptr);
        }
        int nStatus = 0;
        poSurface->AddPoint(&nStatus, StorePoint(L"Top", 5, 5, 6), SUV::SuvPointC::PK_Surface, nullptr);
        int nCoincident = 0;
        int nRemoved = 0;
        ASSERT_TRUE(m_poModel->m_oTrigEngine.Triangulate(*poSurface, nCoincident, nRemoved));
        // Each box is answered with ENTER; the screen is taken while it is open.
        GUI::AppManagerC::Instance().SetModalAnswer([this](const GUI::MessageDialogC& oBox) {
            m_vBoxes.push_back({oBox.GetMessageKind(), oBox.GetMessageNumber(), oBox.GetText().ToUtf8()});
            m_vecBoxScreens.push_back(GUI::ScreenC::ToJson());
            return std::optional<GUI::KeyC>(GUI::KeyC::Plain(GUI::KeyC::KEY_Enter));
        });
    }

    void TearDown() override
    {
        ODM::DbFaultC::Clear();
        m_oHandler.SetModel(nullptr);
        AppJobFixture::TearDown();
    }

    // The application with the result pages and the store page shown on them.
    SUV::StoreDtmControllerC* OpenStorePage()
    {
        auto* poApplication = new GUI::ApplicationC();
        auto* poResults = new ResultsStandInC(m_vecExits);
        EXPECT_TRUE(poApplication->AddController(CTL_Results, poResults, true));
        GUI::AppManagerC::Instance().StartApplication(poApplication, 16002);
        auto* poStore = new SUV::StoreDtmControllerC(m_poModel);
        EXPECT_TRUE(poResults->AddController(CTL_StoreDtm, poStore, true));
        GUI::AppManagerC::Instance().DispatchEvents();
        return poStore;
    }

    static std::string Line(const SUV::StoreDtmControllerC& oStore, long lId)
    {
        auto* poDialog = dynamic_cast<GUI::StandardDialogC*>(oStore.GetDialog(SUV::StoreDtmControllerC::DTM_Dialog));
        return poDialog->GetCtrl(lId)->GetShownText().ToUtf8();
    }

    size_t DtmJobs() { return m_oDtmDevice.ListJobs().size(); }

    ODM::DbConnectionC m_oDtmDevice;
    SUV::SurVolModelC* m_poModel = nullptr;
    GUI::ModelHandlerC m_oHandler;
    std::vector<long> m_vecExits;
    std::vector<std::string> m_vecBoxScreens;
};

TEST_F(StoreDtmTest, ThePageShowsTheNameTheStoreWillUseAndNoTime)
{
    ODM::JobInfoC oTaken(L"PILE", SUV::TriangulationEngineC::DTM_DEVICE);
    m_oDtmDevice.CreateJob(oTaken);
    SUV::StoreDtmControllerC* poStore = OpenStorePage();
    EXPECT_EQ("Pile", Line(*poStore, 1));
    EXPECT_EQ("Pile2", Line(*poStore, 2));
    EXPECT_EQ("4", Line(*poStore, 3));
    EXPECT_EQ("----", Line(*poStore, 4));
    const std::string strScreen = GUI::ScreenC::ToJson();
    EXPECT_NE(std::string::npos, strScreen.find("\"caption\":\"CONT\"")) << strScreen;
    EXPECT_EQ(std::string::npos, strScreen.find("\"progress\"")) << "no bar before storing";

    Press(GUI::KeyC::Function(0));
    ODM::DbConnectionC::RefreshJobs();
    EXPECT_EQ(2u, DtmJobs()) << "the existing job stays, the new one is numbered";
    EXPECT_EQ(ODM::DbJobC::JSK_Dtm, m_oDtmDevice.GetJobInfo(L"Pile2").GetSubKind());
}

TEST_F(StoreDtmTest, StoringShowsTheBarTellsTheOutcomeAndReturnsToTheResults)
{
    struct CaseS
    {
        const char* pszFault;
        const char* pszMessage;
        size_t nNewJobs;
    };
    for (const CaseS& oCase : {CaseS{nullptr, "DTM saved", 1}, CaseS{"CreateRecord", "Error saving DTM", 0}})
    {
        SCOPED_TRACE(oCase.pszMessage);
        m_vBoxes.clear();
        m_vecBoxScreens.clear();
        m_vecExits.clear();
        GUI::AppManagerC::Instance().DeleteApplications();
        ODM::DbConnectionC::RefreshJobs();
        const size_t nJobs = DtmJobs();
        SUV::StoreDtmControllerC* poStore = OpenStorePage();
        if (oCase.pszFault != nullptr)
        {
            ODM::DbFaultC::FailAt(oCase.pszFault, 3);
        }
        Press(GUI::KeyC::Function(0));
        ODM::DbFaultC::Clear();
        ASSERT_FALSE(m_vBoxes.empty());
        EXPECT_EQ(oCase.pszMessage, m_vBoxes.back().strText);
        const std::string& strScreen = m_vecBoxScreens.back();
        if (oCase.nNewJobs == 1)
        {
            // One step a triangle below a hundred of them.
            EXPECT_NE(std::string::npos, strScreen.find("\"progress\":{\"text\":\"Points\",\"position\":4}")) << strScreen;
        }
        EXPECT_NE(std::string::npos, strScreen.find("\"progress\"")) << "the bar is up while the outcome is told";
        EXPECT_EQ(std::string::npos, strScreen.find("{\"key\":\"F1\",\"caption\":\"CONT\"")) << "F1 went at once";
        EXPECT_EQ(std::vector<long>({GUI::EC_KEY_CONT}), m_vecExits);
        EXPECT_EQ(std::string::npos, GUI::ScreenC::ToJson().find("\"progress\"")) << "the bar went with the store";
        ODM::DbConnectionC::RefreshJobs();
        EXPECT_EQ(nJobs + oCase.nNewJobs, DtmJobs());
        (void)poStore;
    }
}

TEST_F(StoreDtmTest, F1StoresOnceAndF6LeavesWithoutStoring)
{
    SUV::StoreDtmControllerC* poStore = OpenStorePage();
    poStore->OnF6Pressed();
    GUI::AppManagerC::Instance().DispatchEvents();
    EXPECT_EQ(std::vector<long>({GUI::EC_KEY_CONT}), m_vecExits);
    EXPECT_TRUE(m_vBoxes.empty());
    EXPECT_EQ(0u, DtmJobs());

    m_vecExits.clear();
    poStore = OpenStorePage();
    Press(GUI::KeyC::Function(0));
    EXPECT_FALSE(GUI::AppManagerC::Instance().PressKey(GUI::KeyC::Function(0)));
    EXPECT_EQ(1u, DtmJobs());
    EXPECT_EQ(1u, m_vBoxes.size());
}

TEST_F(StoreDtmTest, OnlyTheEndOfTheApplicationPassesThrough)
{
    for (const long lExit : {GUI::EC_KEY_CONT, GUI::EC_KEY_ESC, GUI::EC_KEY_QUIT})
    {
        m_vecExits.clear();
        GUI::AppManagerC::Instance().DeleteApplications();
        SUV::StoreDtmControllerC* poStore = OpenStorePage();
        poStore->OnActiveControllerClosed(99, lExit);
        GUI::AppManagerC::Instance().DispatchEvents();
        EXPECT_EQ(lExit == GUI::EC_KEY_QUIT ? std::vector<long>({GUI::EC_KEY_QUIT}) : std::vector<long>(), m_vecExits);
    }
}

TEST(ProgressDialogTest, ThePositionStopsAtAFullBar)
{
    GUI::ProgressDialogC oBar;
    for (const auto& [unSet, unShown] : {std::pair<unsigned short, unsigned short>{0, 0}, {57, 57}, {100, 100}, {250, 100}})
    {
        oBar.SetPosition(unSet);
        EXPECT_EQ(unShown, oBar.GetPosition());
    }
}
} // namespace
