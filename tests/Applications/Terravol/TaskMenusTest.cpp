// The welcome menu and the surface-task menu: their entries and defaults by the state of
// the job and its surface, and what F1 takes into the model.
#include "AppJobFixture.h"

#include "ABL/SystemStateC.h"
#include "GUI/ControllerC.h"
#include "GUI/RadioButtonCtrlC.h"
#include "GUI/StandardDialogC.h"
#include "SUV_Model.h"
#include "SUV_SurfaceTasks.h"
#include "SUV_WelcomeMenu.h"

#include <memory>

namespace
{
// Builds the two menus directly on a model and a simulated system state, calls their dialog steps
// by hand and reads back the radio entries. Query answer 1 tells whether a scan is running; answer
// 2 and the capability word together decide whether a scan is offered. These live in a
// process-wide object, so TearDown sets them back for the next test. The menus preselect from the
// model and the surface and write the choice back to the model; message boxes raised on the way
// are collected in m_vBoxes.
class TaskMenusTest : public AppJobFixture
{
protected:
    void SetUp() override
    {
        AppJobFixture::SetUp();
        m_poModel = new SUV::SurVolModelC();
        m_oHandler.SetModel(m_poModel);
    }

    void TearDown() override
    {
        ABL::SystemStateC::Instance()->SetQueryAnswer(1, false);
        ABL::SystemStateC::Instance()->SetQueryAnswer(2, false);
        ABL::SystemStateC::Instance()->SetCapabilityWord(0);
        // The handler lets go of the model before the base fixture is torn down, the reverse of
        // SetUp.
        m_oHandler.SetModel(nullptr);
        AppJobFixture::TearDown();
    }

    // The default 12 is 8 + 4, the two bits the scan entry needs; a test passes 8 alone to keep
    // the entry away although the query says yes.
    static void AllowScanning(unsigned long ulCapabilities = 12)
    {
        ABL::SystemStateC::Instance()->SetQueryAnswer(2, true);
        ABL::SystemStateC::Instance()->SetCapabilityWord(ulCapabilities);
    }

    // The values of the dialog's entries in their order, and the selected one.
    static std::vector<long> Entries(const GUI::StandardDialogC& oDialog, long* plSelected = nullptr)
    {
        std::vector<long> vEntries;
        for (size_t n = 0; n < oDialog.GetCtrlCount(); ++n)
        {
            // The cast passes over controls that are not radio entries, such as text lines.
            if (auto* poEntry = dynamic_cast<GUI::RadioButtonCtrlC*>(oDialog.GetCtrlAt(n)); poEntry != nullptr)
            {
                vEntries.push_back(poEntry->GetValue());
                // Without a selected entry nothing is written, so callers set their variable to -1
                // first and read that as "none".
                if (plSelected != nullptr && poEntry->IsSelected())
                {
                    *plSelected = poEntry->GetValue();
                }
            }
        }
        return vEntries;
    }

    SUV::SurfaceC* AddSurface(const wchar_t* pszName, int nPoints, bool bTriangulated = false)
    {
        for (int n = 0; n < nPoints; ++n)
        {
            // The points lie on a parabola, (0, 0), (1, 1), (2, 4), so no three of them are in one
            // line. The surface name in the id keeps the points of differently named surfaces
            // apart.
            StorePoint((std::wstring(pszName) + std::to_wstring(n)).c_str(), n, n * n, 1.0);
        }
        EXPECT_TRUE(m_poModel->m_oSurfaceManager.AddSurface(StringC(pszName), 1, StringC(L"1.0")));
        SUV::SurfaceC* poSurface = m_poModel->m_oSurfaceManager.GetCurrentSurface();
        // Takes in every point the job holds, so points stored by an earlier call in the same test
        // join the new surface too.
        for (const ODM::DbObjectC& oPoint : m_poDb->FindPoints(ODM::DbPointFilterS()))
        {
            int nStatus = 0;
            poSurface->AddPoint(&nStatus, oPoint, 1, nullptr);
        }
        // Only the mark is set and no triangles are computed; the mark is enough for the menu.
        poSurface->SetTriangulationIsValid(bTriangulated);
        return poSurface;
    }

    SUV::SurVolModelC* m_poModel = nullptr;
    GUI::ModelHandlerC m_oHandler;
};

TEST_F(TaskMenusTest, WelcomeMenuOffersTheScanOnlyWhereTheInstrumentScans)
{
    struct CaseS
    {
        bool bQuery;
        unsigned long ulCapabilities;
        bool bScan;
    };
    // Both bits are needed, as 8 or 4 alone gives no scan, and further bits as in 15 do no harm.
    // The last case has the right word, but the query says no.
    for (const CaseS& oCase : {CaseS{true, 12, true}, CaseS{true, 15, true}, CaseS{true, 8, false},
                               CaseS{true, 4, false}, CaseS{false, 12, false}})
    {
        ABL::SystemStateC::Instance()->SetQueryAnswer(2, oCase.bQuery);
        ABL::SystemStateC::Instance()->SetCapabilityWord(oCase.ulCapabilities);
        // Built anew for each case and read without being activated: the constructor settles the
        // entries from the system state, which therefore has to be set before.
        SUV::SurVolWelcomeTasksDialogC oDialog;
        EXPECT_EQ(oCase.bScan ? std::vector<long>({2, 3, 4, 5}) : std::vector<long>({2, 4, 5}), Entries(oDialog))
            << oCase.ulCapabilities;
    }
}

TEST_F(TaskMenusTest, WelcomeMenuPreselectsByTheChoiceAndTheSurfacesOfTheJob)
{
    struct CaseS
    {
        long lChoice;
        bool bSurfaces;
        long lSelected;  // -1: none
        bool bExistingActive;
    };
    AllowScanning(8);  // no scan entry: a stored scan choice selects nothing
    // The cases without surfaces come first: the surface made for the others stays.
    for (const CaseS& oCase : {CaseS{1, false, 2, false}, CaseS{4, false, 4, false}, CaseS{1, true, 5, true},
                               CaseS{2, true, 2, true}, CaseS{3, true, -1, true}, CaseS{5, true, 5, true}})
    {
        // Runs once, in the third case; the later ones find the surface already there.
        if (oCase.bSurfaces && m_poModel->m_oSurfaceManager.GetNoSurfaces() == 0)
        {
            AddSurface(L"Heap", 0);
        }
        auto* poDialog = new SUV::SurVolWelcomeTasksDialogC();
        poDialog->SetModel(m_poModel);
        // Set before the activation, which is where the menu preselects. Choice 1 is not among the
        // entries 2, 4 and 5 and becomes 2 without surfaces and 5 with them, while choice 3 stays
        // without a selection.
        m_poModel->m_nSelectedTask = oCase.lChoice;
        GUI::ControllerC oHost;
        oHost.AddDialog(1, poDialog, false);
        poDialog->OnDialogActivated();
        long lSelected = -1;
        Entries(*poDialog, &lSelected);
        EXPECT_EQ(oCase.lSelected, lSelected) << oCase.lChoice << " " << oCase.bSurfaces;
        // Control 16 can be used exactly when the job has a surface, whatever the choice is.
        EXPECT_EQ(oCase.bExistingActive, poDialog->GetCtrl(16)->GetCtrlState() == GUI::BaseCtrlC::CS_ReadWrite);
    }
    // A stored choice without an entry is a normal case and must not be reported as an error.
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

TEST_F(TaskMenusTest, WelcomeMenuStoresTheChoiceAndRefusesAScanWhileOneRuns)
{
    AllowScanning();
    auto* poDialog = new SUV::SurVolWelcomeTasksDialogC();
    poDialog->SetModel(m_poModel);
    GUI::ControllerC oHost;
    oHost.AddDialog(1, poDialog, false);
    // The value passed to OnSelect names the choice, not the control: the same entry serves for 4
    // here and for 3 below.
    auto* poEntry = dynamic_cast<GUI::RadioButtonCtrlC*>(poDialog->GetCtrl(8));
    ASSERT_TRUE(poEntry->OnSelect(4));
    poDialog->StoreCtrls();
    EXPECT_EQ(4, m_poModel->m_nSelectedTask);
    EXPECT_TRUE(m_poModel->m_bOpenPointsPage) << "triangulation opens on its points page";

    ABL::SystemStateC::Instance()->SetQueryAnswer(1, true);
    ASSERT_TRUE(poEntry->OnSelect(3));
    poDialog->OnF1Pressed();
    // The choice is stored even though the scan is refused; the surface-task menu differs here and
    // keeps its old default.
    EXPECT_EQ(3, m_poModel->m_nSelectedTask);
    ASSERT_EQ(1u, m_vBoxes.size());
    EXPECT_EQ(6427, m_vBoxes[0].lNumber);
    EXPECT_FALSE(oHost.IsClosing()) << "the menu stays open";
}

TEST_F(TaskMenusTest, SurfaceTaskMenuFollowsTheSurfaceState)
{
    struct CaseS
    {
        const char* pszName;
        int nPoints;
        bool bTriangulated;
        std::vector<long> vEntries;
        long lDefault;
    };
    // Entry 4 comes with the first points, entry 5 only with a valid triangulation. Entry 2 is
    // missing throughout, as scanning is not allowed in this test.
    for (const CaseS& oCase : {CaseS{"empty", 0, false, {1, 3, 6}, 1}, CaseS{"two points", 2, false, {1, 3, 4, 6}, 1},
                               CaseS{"three points", 3, false, {1, 3, 4, 6}, 4},
                               CaseS{"triangulated", 3, true, {1, 3, 4, 5, 6}, 4}})
    {
        m_poModel->m_oSurfaceManager.DeleteAllSurfaces();
        AddSurface(StringC::FromUtf8(oCase.pszName).GetWStr(), oCase.nPoints, oCase.bTriangulated);
        SUV::SurfaceTasksControllerC oController(m_poModel);
        auto* poDialog = dynamic_cast<SUV::SurfaceTasksDialogC*>(oController.GetDialog(1));
        // No application shows the page here, so its creation and update are called by hand, in
        // this order, before the entries are read.
        poDialog->OnDialogCreated();
        poDialog->UpdateCtrls();
        long lSelected = -1;
        EXPECT_EQ(oCase.vEntries, Entries(*poDialog, &lSelected)) << oCase.pszName;
        EXPECT_EQ(oCase.lDefault, lSelected) << oCase.pszName;
        // The update also writes the preselected entry to the model. One model serves all cases,
        // so the next menu starts with the default left by the one before.
        EXPECT_EQ(oCase.lDefault, m_poModel->m_nDefaultTask) << oCase.pszName;
        EXPECT_EQ("Surface: " + std::string(oCase.pszName), poDialog->GetCtrl(1)->GetShownText().ToUtf8());
    }
}

TEST_F(TaskMenusTest, SurfaceTaskEntriesComeBackInTheirPlace)
{
    SUV::SurfaceC* poSurface = AddSurface(L"Heap", 0);
    SUV::SurfaceTasksControllerC oController(m_poModel);
    auto* poDialog = dynamic_cast<SUV::SurfaceTasksDialogC*>(oController.GetDialog(1));
    poDialog->OnDialogCreated();
    poDialog->UpdateCtrls();
    EXPECT_EQ(std::vector<long>({1, 3, 6}), Entries(*poDialog));
    int nStatus = 0;
    // A single point is enough to bring back entry 4; the mark set next brings entry 5.
    poSurface->AddPoint(&nStatus, StorePoint(L"N1", 5, 5, 2.0), 1, nullptr);
    poSurface->SetTriangulationIsValid(true);
    // Set before the update to show that a stored default is preselected once its entry is offered
    // again.
    m_poModel->m_nDefaultTask = 5;
    poDialog->UpdateCtrls();
    long lSelected = -1;
    // Entries 4 and 5 return between 3 and 6 and are not appended at the end.
    EXPECT_EQ(std::vector<long>({1, 3, 4, 5, 6}), Entries(*poDialog, &lSelected));
    EXPECT_EQ(5, lSelected);
    poSurface->SetTriangulationIsValid(false);
    poDialog->UpdateCtrls();
    // Only entry 5 depends on the mark; entry 4 stays, as the surface still has its point.
    EXPECT_EQ(std::vector<long>({1, 3, 4, 6}), Entries(*poDialog));
}

TEST_F(TaskMenusTest, SurfaceTaskChoiceIsStoredOnF1UnlessAScanRuns)
{
    // Without this the menu would have no entry 2 to select below.
    AllowScanning();
    AddSurface(L"Heap", 3);
    auto* poController = new SUV::SurfaceTasksControllerC(m_poModel);
    GUI::ControllerC oParent;
    ASSERT_TRUE(oParent.AddController(6, poController, false));
    auto* poDialog = dynamic_cast<SUV::SurfaceTasksDialogC*>(poController->GetDialog(1));
    poDialog->OnDialogCreated();
    poDialog->UpdateCtrls();
    auto* poEntry = dynamic_cast<GUI::RadioButtonCtrlC*>(poDialog->GetCtrl(2));
    ABL::SystemStateC::Instance()->SetQueryAnswer(1, true);
    ASSERT_TRUE(poEntry->OnSelect(2));
    poController->OnF1Pressed();
    // The 4 is what UpdateCtrls preselected for the surface of three points; the refused choice 2
    // has not replaced it.
    EXPECT_EQ(4, m_poModel->m_nDefaultTask) << "a refused scan stores nothing";
    ASSERT_EQ(1u, m_vBoxes.size());
    ABL::SystemStateC::Instance()->SetQueryAnswer(1, false);
    // The refusal left the menu usable: with the scan over, the same controller takes the next
    // choice.
    ASSERT_TRUE(poEntry->OnSelect(6));
    poController->OnF1Pressed();
    EXPECT_EQ(6, m_poModel->m_nDefaultTask);
}
} // namespace
