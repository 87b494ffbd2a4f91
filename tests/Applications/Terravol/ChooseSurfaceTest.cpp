// Choosing the surface of a task: the page's layout by the task and the job's surfaces,
// the names it refuses, what F1 makes or prepares, and deleting surfaces.
#include "AppJobFixture.h"

#include "ABL/DefaultExecuteTesterC.h"
#include "ABL/ReportDbError.h"
#include "ABL/RunApplication.h"
#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ControllerC.h"
#include "GUI/StandardDialogC.h"
#include "ODM/DbFaultC.h"
#include "SUV_Application.h"
#include "SUV_Model.h"

namespace
{
using App = SUV::SurVolApplicationC;

// The application with the real choice of the surface and stand-ins for the tasks after it.
class ChooseApplicationC : public SUV::SurVolApplicationC
{
protected:
    // Every other id, the welcome menu included, gets a plain controller. The active id then tells
    // which task was started, without the task itself running.
    GUI::ControllerC* CreateOwnController(long lId) override
    {
        return lId == CTL_ChooseSurface ? SUV::SurVolApplicationC::CreateOwnController(lId) : new GUI::ControllerC();
    }
};

class ChooseSurfaceTest : public AppJobFixture
{
protected:
    void TearDown() override
    {
        // Cleared before the fixture's own clean-up, so a fault left by a test cannot refuse the
        // job's work there.
        ODM::DbFaultC::Clear();
        AppJobFixture::TearDown();
    }

    static GUI::ApplicationC* Running() { return GUI::AppManagerC::Instance().GetActiveApplication(); }
    static SUV::SurVolModelC& Model() { return *dynamic_cast<App*>(Running())->GetSurVolModel(); }
    // Gives 0 when no application runs, so a test may ask after the last one has closed.
    static long ActiveId() { return Running() == nullptr ? 0 : Running()->GetActiveControllerId(); }

    // Starts the application with the surfaces of the names (points stored for the first)
    // and leaves the welcome menu with the choice.
    void OpenPage(long lChoice, std::initializer_list<const wchar_t*> lstSurfaces = {}, const wchar_t* pszLast = L"")
    {
        // Names are added to those already there, so a test that opens the page several times has
        // to empty the list in between.
        for (const wchar_t* pszName : lstSurfaces)
        {
            m_oSurfaceNames.push_back(pszName);
        }
        ASSERT_EQ(1, ABL::RunApplication(new ChooseApplicationC(), new ABL::DefaultExecuteTesterC(), App::APP_ID, 0, 0));
        GUI::AppManagerC::Instance().DispatchEvents();
        // The surfaces can only be added now, because their manager belongs to the model of the
        // running application.
        for (const std::wstring& strName : m_oSurfaceNames)
        {
            ASSERT_TRUE(Model().m_oSurfaceManager.AddSurface(StringC(strName), 1, StringC(L"0.8.9")));
        }
        if (!m_oSurfaceNames.empty())
        {
            SUV::SurfaceC* poFirst = nullptr;
            Model().m_oSurfaceManager.SelectSurfaceByIndex(0);
            poFirst = Model().m_oSurfaceManager.GetCurrentSurface();
            int nStatus = 0;
            // The two points are given different values in the third argument, and the page counts
            // them on separate lines: 4 and 5 show 1 each.
            poFirst->AddPoint(&nStatus, StorePoint(L"A1", 1, 2, 3), 1, nullptr);
            poFirst->AddPoint(&nStatus, StorePoint(L"B1", 4, 2, 3), 2, nullptr);
        }
        // The last name and the task have to be set before the welcome menu closes, as the choice
        // page takes its layout and its first surface from them when it opens.
        Model().m_oSurfaceManager.SetLastSurfaceName(StringC(pszLast));
        Model().m_nSelectedTask = lChoice;
        Running()->GetController(App::CTL_Welcome)->Close(GUI::EC_KEY_CONT);
        GUI::AppManagerC::Instance().DispatchEvents();
        ASSERT_EQ(App::CTL_ChooseSurface, ActiveId());
    }

    // The page must be open, since the results of the lookups are used without a test.
    static GUI::StandardDialogC& Page()
    {
        return *dynamic_cast<GUI::StandardDialogC*>(Running()->GetController(App::CTL_ChooseSurface)->GetActiveDialog());
    }

    // Lists the ids of the visible lines in the dialog's own order, so an expected layout fixes
    // the order as well as the selection.
    static std::vector<long> ShownLines()
    {
        std::vector<long> vlIds;
        for (size_t n = 0; n < Page().GetCtrlCount(); ++n)
        {
            if (Page().GetCtrlAt(n)->IsVisible())
            {
                vlIds.push_back(Page().GetCtrlAt(n)->GetId());
            }
        }
        return vlIds;
    }

    static std::string Shown(long lId) { return Page().GetCtrl(lId)->GetShownText().ToUtf8(); }

    // Asks how the running application would resolve F10, the key that deletes a surface, without
    // pressing it.
    static bool HasDeleteKey()
    {
        GUI::FKeyDef oDef;
        GUI::FunctionKeyEventI* poReceiver = nullptr;
        return GUI::AppManagerC::ResolveFunctionKey(Running(), 9, oDef, poReceiver);
    }

    std::vector<std::wstring> m_oSurfaceNames;
};

TEST_F(ChooseSurfaceTest, LayoutFollowsTheTaskAndTheSurfacesOfTheJob)
{
    struct CaseS
    {
        long lChoice;
        bool bSurfaces;
        std::vector<long> vlShown;
        const char* pszTitle;
    };
    const std::vector<long> vlNewSurface{3};
    const std::vector<long> vlExisting{2, 4, 5, 6, 7, 8, 9};
    // Task 5 without surfaces falls back to the name line but keeps its title, while task 3 asks
    // for a new name even when surfaces exist. Only task 5 with surfaces shows the choice.
    for (const CaseS& oCase :
         {CaseS{2, false, vlNewSurface, "New Surface"}, CaseS{4, false, vlNewSurface, "New Surface"},
          CaseS{5, false, vlNewSurface, "Choose Surface"}, CaseS{3, true, vlNewSurface, "New Surface"},
          CaseS{5, true, vlExisting, "Choose Surface"}})
    {
        m_oSurfaceNames.clear();
        if (oCase.bSurfaces)
        {
            OpenPage(oCase.lChoice, {L"Pile", L"Heap"}, L"Pile");
        }
        else
        {
            OpenPage(oCase.lChoice);
        }
        EXPECT_EQ(oCase.vlShown, ShownLines()) << oCase.lChoice << " " << oCase.bSurfaces;
        // More than one line means the layout for existing surfaces, the one that offers the
        // delete key.
        EXPECT_EQ(oCase.vlShown.size() > 1, HasDeleteKey()) << oCase.lChoice;
        EXPECT_EQ(oCase.pszTitle, Running()->GetController(App::CTL_ChooseSurface)->GetTitle().ToUtf8());
        // The application ends first and then its surfaces are deleted from the job, so the next
        // case finds none left over.
        GUI::AppManagerC::Instance().DeleteApplications();
        for (const ODM::DbObjectC& oSurface : m_poDb->FindApplications(16003))
        {
            m_poDb->DeleteApplication(oSurface);
        }
    }
}

TEST_F(ChooseSurfaceTest, TheChosenSurfaceShowsItsStatisticsAtOnce)
{
    // Heap is the second name and has no points, so the zeros and dashes show that the kept name
    // was followed and not simply the first surface taken.
    OpenPage(5, {L"Pile", L"Heap"}, L"Heap");
    EXPECT_EQ("Heap", Shown(2)) << "the kept name chooses the surface";
    EXPECT_EQ("0", Shown(4));
    EXPECT_EQ("-----", Shown(7));
    EXPECT_EQ("Not valid", Shown(9));
    // Choosing Pile must change both the model's current surface and the lines shown, without any
    // further key.
    Press(GUI::KeyC::Select(0));
    EXPECT_EQ("Pile", Model().m_oSurfaceManager.GetCurrentSurface()->GetName().ToUtf8());
    EXPECT_EQ("1", Shown(4));
    EXPECT_EQ("1", Shown(5));
    EXPECT_EQ("B1", Shown(6));
    EXPECT_NE("-----", Shown(7));
}

TEST_F(ChooseSurfaceTest, ANewSurfaceNeedsAFreeNameInAnyLetterCase)
{
    struct CaseS
    {
        const wchar_t* pszTyped;
        long lMessage;
        const char* pszText;
    };
    OpenPage(2, {L"Pile"});
    // An empty name gives box 66 and a taken one box 65. The comparison ignores case, but the text
    // quotes the name as typed, so pILE is reported as pILE.
    for (const CaseS& oCase : {CaseS{L"", 66, "Invalid Surface."}, CaseS{L"Pile", 65, "Surface Pile already exists."},
                               CaseS{L"pILE", 65, "Surface pILE already exists."}})
    {
        m_vBoxes.clear();
        Press(GUI::KeyC::Text(StringC(oCase.pszTyped)));
        Press(GUI::KeyC::Function(0));
        ASSERT_EQ(1u, m_vBoxes.size());
        EXPECT_EQ(oCase.lMessage, m_vBoxes[0].lNumber);
        EXPECT_EQ(oCase.pszText, m_vBoxes[0].strText);
        EXPECT_EQ(App::CTL_ChooseSurface, ActiveId());
        // The focus stays in the name line, so the user can correct the name at once.
        EXPECT_EQ(3, Page().GetFocusCtrl()->GetId());
    }
    EXPECT_EQ(1, Model().m_oSurfaceManager.GetNoSurfaces());
    // Path characters are refused on entry already, before F1 could check the name.
    EXPECT_FALSE(Page().GetCtrl(3)->OnTextEntered(StringC(L"../Pile"))) << "a name is no path";
    EXPECT_FALSE(Page().GetCtrl(3)->OnTextEntered(StringC(L"a\\b")));
}

TEST_F(ChooseSurfaceTest, F1MakesTheNewSurfaceCurrentAndStartsTheTask)
{
    OpenPage(2, {L"Pile"});
    Press(GUI::KeyC::Text(StringC(L"Heap")));
    Press(GUI::KeyC::Function(0));
    EXPECT_EQ(App::CTL_Survey, ActiveId());
    ASSERT_EQ(2, Model().m_oSurfaceManager.GetNoSurfaces());
    EXPECT_EQ("Heap", Model().m_oSurfaceManager.GetCurrentSurface()->GetName().ToUtf8());
    EXPECT_EQ("", Model().m_oSurfaceManager.GetLastSurfaceName().ToUtf8()) << "the name line was emptied first";
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

TEST_F(ChooseSurfaceTest, ASurfaceTheJobRefusesStartsNoTask)
{
    OpenPage(2, {L"Pile"});
    // Makes Pile current, so that it can be seen whether the failed attempt gives the current
    // surface back.
    Model().m_oSurfaceManager.SelectSurfaceByIndex(0);
    Press(GUI::KeyC::Text(StringC(L"Heap")));
    // The first two writes succeed, so the new surface is already begun when the job refuses.
    // Nothing of it may remain in the list.
    ODM::DbFaultC::FailAt("SetField", 3);
    const unsigned long ulReports = ABL::GetDbErrorReportCount();
    Press(GUI::KeyC::Function(0));
    EXPECT_EQ(App::CTL_ChooseSurface, ActiveId()) << "the page stays open";
    ASSERT_EQ(1, Model().m_oSurfaceManager.GetNoSurfaces());
    EXPECT_EQ("Pile", Model().m_oSurfaceManager.GetCurrentSurface()->GetName().ToUtf8());
    EXPECT_EQ("Heap", Shown(3)) << "the typed name stays for another try";
    EXPECT_EQ(ulReports + 1, ABL::GetDbErrorReportCount()) << "the job's refusal is told once";
    EXPECT_EQ(0u, UTL::GetAssertionCount()) << "a job that refuses is told, not asserted";
}

TEST_F(ChooseSurfaceTest, F1PreparesTheChosenSurfaceAndKeepsItsName)
{
    OpenPage(5, {L"Pile", L"Heap"}, L"Pile");
    // The points are still unchecked while the page is open; F1 does the check before the task
    // starts.
    EXPECT_FALSE(Model().m_oSurfaceManager.GetCurrentSurface()->ArePointsChecked());
    Press(GUI::KeyC::Function(0));
    EXPECT_EQ(App::CTL_SurfaceTask, ActiveId());
    // The selected task was 5 on the way in and is set to 1 when the surface's task menu opens.
    EXPECT_EQ(1, Model().m_nSelectedTask);
    EXPECT_TRUE(Model().m_oSurfaceManager.GetCurrentSurface()->ArePointsChecked());
    EXPECT_EQ("Pile", Model().m_oSurfaceManager.GetLastSurfaceName().ToUtf8());
}

TEST_F(ChooseSurfaceTest, DeletingSurfacesAndTheLastOne)
{
    OpenPage(5, {L"Pile", L"Heap"}, L"Pile");
    // F6 confirms the deletion; further down F1 declines it.
    m_oAnswer = GUI::KeyC::Function(5);
    Press(GUI::KeyC::Function(9));
    ASSERT_EQ(1u, m_vBoxes.size());
    EXPECT_EQ(6419, m_vBoxes[0].lNumber);
    EXPECT_EQ("Delete the surface Pile?", m_vBoxes[0].strText);
    ASSERT_EQ(1, Model().m_oSurfaceManager.GetNoSurfaces());
    EXPECT_EQ("Heap", Shown(2));
    EXPECT_EQ("0", Shown(4)) << "the statistics are those of the surface left";

    m_oAnswer = GUI::KeyC::Function(0);
    Press(GUI::KeyC::Function(9));
    EXPECT_EQ(1, Model().m_oSurfaceManager.GetNoSurfaces()) << "declined";

    m_oAnswer = GUI::KeyC::Function(5);
    Press(GUI::KeyC::Function(9));
    // Without a surface there is nothing to choose, so the page gives way to the welcome menu and
    // the task goes back to 1.
    EXPECT_EQ(0, Model().m_oSurfaceManager.GetNoSurfaces());
    EXPECT_EQ(App::CTL_Welcome, ActiveId());
    EXPECT_EQ(1, Model().m_nSelectedTask);
    EXPECT_TRUE(m_poDb->FindApplications(16003).empty());
}
} // namespace
