// Storing the triangulation of the current surface as a DTM job: the page's lines, the
// progress shown while the job is written, the message after it, and where the user lands.
#include "TriangulatedModelFixture.h"

#include "GUI/ProgressDialogC.h"
#include "ODM/DbJobC.h"
#include "SUV_StoreDtmController.h"

namespace
{
// The fixture holds its own connection to the DTM device, so the tests count the stored jobs there
// and do not rely on what the page reports.
class StoreDtmTest : public TriangulatedModelFixture
{
protected:
    void SetUp() override
    {
        TriangulatedModelFixture::SetUp();
        m_oDtmDevice.Open(SUV::TriangulationEngineC::DTM_DEVICE);
    }

    // This name hides the template of the base class, so the call has to be qualified to reach it.
    SUV::StoreDtmControllerC* OpenStorePage() { return TriangulatedModelFixture::OpenStorePage<SUV::StoreDtmControllerC>(); }

    size_t DtmJobs() { return m_oDtmDevice.ListJobs().size(); }

    ODM::DbConnectionC m_oDtmDevice;
};

TEST_F(StoreDtmTest, ThePageShowsTheNameTheStoreWillUseAndNoTime)
{
    // The taken name differs from the surface name "Pile" in case alone. The page still offers
    // "Pile2", so a clash is found regardless of case. The job has to exist before the page opens,
    // as the page shows the name straight away.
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
    // Looking the job up under the name read from the page earlier proves that the name shown is
    // the name used.
    EXPECT_EQ(ODM::DbJobC::JSK_Dtm, m_oDtmDevice.GetJobInfo(L"Pile2").GetSubKind());
}

TEST_F(StoreDtmTest, StoringShowsTheBarTellsTheOutcomeAndReturnsToTheResults)
{
    // A failed store says what failed, then that the DTM was not saved; with nothing to
    // store only the latter.
    struct CaseS
    {
        const char* pszFault;
        bool bSurface;
        std::vector<std::string> vecMessages;
        size_t nNewJobs;
    };
    for (const CaseS& oCase :
         {CaseS{nullptr, true, {"DTM saved"}, 1},
          CaseS{"CreateRecord", true, {"Triangulation failed: The DTM job could not be written.", "Error saving DTM"}, 0},
          CaseS{nullptr, false, {"Error saving DTM"}, 0}})
    {
        SCOPED_TRACE(oCase.vecMessages.front());
        // All cases run in one fixture, so boxes and screens of the pass before have to go, or the
        // counts below would add up.
        m_vBoxes.clear();
        m_vecBoxScreens.clear();
        ODM::DbConnectionC::RefreshJobs();
        // Jobs stored by an earlier pass remain on the device, so each pass compares with its own
        // starting count.
        const size_t nJobs = DtmJobs();
        SUV::StoreDtmControllerC* poStore = OpenStorePage();
        // Armed after the page is open, so that opening it cannot use up the check points. The
        // third one fails, which means the store has already begun, and still no job may be left
        // behind.
        if (oCase.pszFault != nullptr)
        {
            ODM::DbFaultC::FailAt(oCase.pszFault, 3);
        }
        // The surface disappears while the page is open, so the store finds nothing to write when
        // the key is pressed.
        if (!oCase.bSurface)
        {
            ASSERT_TRUE(m_poModel->m_oSurfaceManager.DeleteSurface(StringC(L"Pile")));
        }
        Press(GUI::KeyC::Function(0));
        // The fault ends here, before the job lists are read again for the final count.
        ODM::DbFaultC::Clear();
        // Fatal on a mismatch, because the loop below uses the index of a box for the expected
        // messages too, and back() needs at least one screen.
        ASSERT_EQ(oCase.vecMessages.size(), m_vBoxes.size());
        for (size_t n = 0; n < m_vBoxes.size(); ++n)
        {
            // Position 0 means the box begins with the expected text; more may follow it.
            EXPECT_EQ(0u, m_vBoxes[n].strText.find(oCase.vecMessages[n])) << m_vBoxes[n].strText;
        }
        // This is the screen as recorded with the last box, while ToJson further down gives the
        // screen after the store has ended.
        const std::string& strScreen = m_vecBoxScreens.back();
        if (oCase.nNewJobs == 1)
        {
            // One step a triangle below a hundred of them.
            EXPECT_NE(std::string::npos, strScreen.find("\"progress\":{\"text\":\"Store as DTM\",\"position\":4}")) << strScreen;
        }
        EXPECT_NE(std::string::npos, strScreen.find("\"progress\"")) << "the bar is up while the outcome is told";
        EXPECT_EQ(std::string::npos, strScreen.find("{\"key\":\"F1\",\"caption\":\"CONT\"")) << "F1 went at once";
        // The page is left with the same code whether the store succeeded or failed.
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
    // F6 is called directly, so the events have to be dispatched by hand before the exit can be
    // checked. It leaves with the same code as a store, and the absence of boxes and jobs is what
    // tells the two apart.
    poStore->OnF6Pressed();
    GUI::AppManagerC::Instance().DispatchEvents();
    EXPECT_EQ(std::vector<long>({GUI::EC_KEY_CONT}), m_vecExits);
    EXPECT_TRUE(m_vBoxes.empty());
    EXPECT_EQ(0u, DtmJobs());

    poStore = OpenStorePage();
    Press(GUI::KeyC::Function(0));
    // The second press finds nobody to take it and returns false, so there is still one job and
    // one box.
    EXPECT_FALSE(GUI::AppManagerC::Instance().PressKey(GUI::KeyC::Function(0)));
    EXPECT_EQ(1u, DtmJobs());
    EXPECT_EQ(1u, m_vBoxes.size());
}

TEST_F(StoreDtmTest, OnlyTheEndOfTheApplicationPassesThrough)
{
    for (const long lExit : {GUI::EC_KEY_CONT, GUI::EC_KEY_ESC, GUI::EC_KEY_QUIT})
    {
        SUV::StoreDtmControllerC* poStore = OpenStorePage();
        // Reports a closed controller to the page directly. CONT and ESC must cause no exit of the
        // page, while QUIT has to be handed on.
        poStore->OnActiveControllerClosed(99, lExit);
        GUI::AppManagerC::Instance().DispatchEvents();
        EXPECT_EQ(lExit == GUI::EC_KEY_QUIT ? std::vector<long>({GUI::EC_KEY_QUIT}) : std::vector<long>(), m_vecExits);
    }
}

TEST(ProgressDialogTest, ThePositionStopsAtAFullBar)
{
    GUI::ProgressDialogC oBar;
    // 100 is the last value taken as it is; 250 is cut to 100 and not refused.
    for (const auto& [unSet, unShown] : {std::pair<unsigned short, unsigned short>{0, 0}, {57, 57}, {100, 100}, {250, 100}})
    {
        oBar.SetPosition(unSet);
        EXPECT_EQ(unShown, oBar.GetPosition());
    }
}
} // namespace
