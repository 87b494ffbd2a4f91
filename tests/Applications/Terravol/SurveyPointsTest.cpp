// Surveying into the surface with the simulated total station: each stored point joins
// the surface by the survey mode, the mode key switches the mode in a new survey with its
// own code, and the end key leads to the surface tasks.
#include "PagesFixture.h"

#include "GUI/ClockC.h"
#include "GUI/ComboLineCtrlC.h"
#include "SUV_SurveyPointsController.h"
#include "TBL/StationSetupC.h"
#include "TBL/SurveyControllerC.h"
#include "TPI/OrlaCoreFacade.h"
#include "TPI/SimulatedInstrumentC.h"
#include "ODM/DbFaultC.h"
#include "UTL/Report.h"

#include <sys/wait.h>

#include <csignal>
#include <unistd.h>

namespace
{
// Drives the survey page with key presses and a simulated instrument on a virtual clock, then
// checks the page, the surface and the job. MeasureAt is the path of a point: the prism is placed,
// the measure key starts the distance, the clock runs past its duration and the queued events let
// the page store the result. This needs the station that SetUp applies. The survey mode is kept in
// the model, so it passes from one survey to the next. Stores are also broken off by a kill or an
// error, to see that job point and surface record come together or not at all.
class SurveyPointsTest : public PagesFixture
{
protected:
    void SetUp() override
    {
        PagesFixture::SetUp();
        TBL::SurveyControllerC::RegisterFactory();
        // The clock, the instrument and the core records are shared by the whole process, so they
        // are put into a known state before the station is set. ST1 stands at the plan origin at
        // height 100: a prism at (10, 0, 101) is 10 east of it.
        GUI::ClockC::Instance().SetVirtual(true);
        TPI::SimulatedInstrumentC::Instance().Reset();
        TPI::OrlaCoreFacade::ClearRecords();
        TBL::StationSetupC::Apply(StringC(L"ST1"), SensorData::PositionC(0.0, 0.0, 100.0, 3, SensorData::PositionC::CK_Grid),
                                  1.5f, 0.0);
    }

    void TearDown() override
    {
        // The pages go first and their pending events are worked off before the base fixture is
        // torn down.
        GUI::AppManagerC::Instance().DeleteApplications();
        GUI::AppManagerC::Instance().DispatchEvents();
        TPI::SimulatedInstrumentC::Instance().Reset();
        PagesFixture::TearDown();
    }

    static void Survey() { Show(App::CTL_Survey, new SUV::SurveyPointsControllerC(&Model())); }

    // Measures and stores the prism standing there.
    static void MeasureAt(double dEast, double dNorth, double dHeight)
    {
        TPI::SimulatedInstrumentC::Instance().SetPrism({dEast, dNorth, dHeight}, 0.0f);
        Press(GUI::KeyC::Function(0));
        // Virtual time stands still until it is advanced. The 10 ms beyond a single distance make
        // sure the measurement is over when the events are dispatched.
        GUI::AppManagerC::Instance().AdvanceClock(TPI::SimulatedInstrumentC::SINGLE_DISTANCE_MS + 10);
        GUI::AppManagerC::Instance().DispatchEvents();
    }

    static std::string Title() { return Deepest()->GetTitle().ToUtf8(); }
    static std::string CodeLine() { return Shown()->GetCtrl(2)->GetShownText().ToUtf8(); }
};

TEST_F(SurveyPointsTest, StoredPointsJoinTheSurfaceByTheMode)
{
    Survey();
    EXPECT_EQ("Survey surface points", Title());
    EXPECT_EQ("Measure the points of the surface.", Info());
    // Down brings the focus to the code line, so that the typed text becomes the code.
    Press(GUI::KeyC::Plain(GUI::KeyC::KEY_Down));
    Press(GUI::KeyC::Text(StringC(L"TOP")));
    MeasureAt(10.0, 0.0, 101.0);
    MeasureAt(10.0, 10.0, 102.0);
    EXPECT_EQ(2, Surface().GetNoSurfacePoints());
    EXPECT_EQ("TOP", Surface().GetSurfacePointCode().ToUtf8());

    Press(GUI::KeyC::Function(4));
    // The new survey has the same controller id as the old one, so the id alone shows no switch;
    // the role in the model and the title do.
    EXPECT_EQ(App::CTL_Survey, ActiveId());
    EXPECT_EQ(SUV::SurVolModelC::ROLE_BoundaryPoints, Model().m_nPointRole);
    EXPECT_EQ("Survey boundary points", Title()) << "a new survey in the other mode";
    EXPECT_EQ("Measure the points of the boundary.", Info());
    EXPECT_EQ("", CodeLine()) << "the boundary has a code of its own";
    Press(GUI::KeyC::Plain(GUI::KeyC::KEY_Down));
    Press(GUI::KeyC::Text(StringC(L"TOE")));
    for (const auto& [dEast, dNorth] : {std::pair<double, double>{0.0, 20.0}, {20.0, 20.0}, {20.0, -5.0}})
    {
        MeasureAt(dEast, dNorth, 99.0);
    }
    EXPECT_EQ(3, Surface().GetNoBoundaryPoints());
    std::vector<std::string> vstrChain;
    for (auto it = Surface().GetBoundary().ChainBegin(); it != Surface().GetBoundary().ChainEnd(); ++it)
    {
        vstrChain.push_back((*it)->GetPointId().ToUtf8());
    }
    // The ids follow the station point, the newest of the job.
    EXPECT_EQ(std::vector<std::string>({"ST4", "ST5", "ST6"}), vstrChain) << "in the order they were stored";

    Press(GUI::KeyC::Function(4));
    EXPECT_EQ("Survey surface points", Title());
    EXPECT_EQ("TOP", CodeLine()) << "the surface code is offered again";
    Press(GUI::KeyC::Function(5));
    EXPECT_EQ(App::CTL_SurfaceTask, ActiveId()) << "the end key leads to the surface tasks";
    // The surface holds five points by now, two inner and three of the boundary, and the task menu
    // preselects its entry 4.
    EXPECT_EQ(4, Model().m_nDefaultTask);
}

TEST_F(SurveyPointsTest, WithoutASurfaceNothingIsAdded)
{
    Model().m_oSurfaceManager.DeleteAllSurfaces();
    Survey();
    Press(GUI::KeyC::Plain(GUI::KeyC::KEY_Down));
    Press(GUI::KeyC::Text(StringC(L"TOP")));
    MeasureAt(10.0, 0.0, 101.0);
    // Six are the measured point and five that were there before it, the station among them.
    EXPECT_EQ(6u, m_poDb->FindPoints(ODM::DbPointFilterS()).size()) << "the point is in the job";
    // The surface is made only now, to have one to ask: a point or code held back by the survey
    // would show up in it.
    ASSERT_TRUE(Model().m_oSurfaceManager.AddSurface(StringC(L"Cone"), 1, StringC(L"0.8.9")));
    EXPECT_EQ(0, Surface().GetNoTotalPoints());
    EXPECT_EQ("", Surface().GetSurfacePointCode().ToUtf8());
}

TEST_F(SurveyPointsTest, APointJoinsTheSurfaceInItsOwnStoreOrIsNotStoredAtAll)
{
    Survey();
    Press(GUI::KeyC::Plain(GUI::KeyC::KEY_Down));
    Press(GUI::KeyC::Text(StringC(L"TOP")));
    const size_t nPoints = m_poDb->FindPoints(ODM::DbPointFilterS()).size();
    // Before the surface's record of the point, in its fields, in the surface's counts.
    const struct
    {
        const char* pszOperation;
        // Counts the calls of the operation: with 2, the first CreateRecord goes through and the
        // second is hit.
        unsigned nOccurrence;
    } aKills[] = {{"CreateRecord", 2}, {"SetField", 16}, {"SetApplicationModified", 1}};
    for (const auto& oKill : aKills)
    {
        SCOPED_TRACE(std::string(oKill.pszOperation) + " " + std::to_string(oKill.nOccurrence));
        // Closed before the fork, so that parent and child do not share one open database; each
        // opens the job for itself. The child inherits the survey page in its copy of the memory
        // and can measure at once.
        m_poDb->Close();
        const pid_t nChild = fork();
        if (nChild == 0)
        {
            m_poDb->OpenJob(StringC(L"Pile"));
            ODM::DbFaultC::KillAt(oKill.pszOperation, oKill.nOccurrence);
            MeasureAt(10.0, 0.0, 101.0);
            // Reached only if the kill never struck, and then the status check in the parent
            // fails. _exit also keeps the child from running the remaining tests and the exit
            // handlers.
            _exit(0);
        }
        int nStatus = 0;
        waitpid(nChild, &nStatus, 0);
        EXPECT_TRUE(WIFSIGNALED(nStatus) && WTERMSIG(nStatus) == SIGKILL) << nStatus;
        m_poDb->OpenJob(StringC(L"Pile"));
        // A job point left without its surface record would make this nPoints + 1.
        EXPECT_EQ(nPoints, m_poDb->FindPoints(ODM::DbPointFilterS()).size());
    }
    // The same place as the first kill, but now the program lives on and has to take the job point
    // back itself.
    ODM::DbFaultC::FailAt("CreateRecord", 2);
    MeasureAt(10.0, 0.0, 101.0);
    EXPECT_EQ(nPoints, m_poDb->FindPoints(ODM::DbPointFilterS()).size()) << "a failed surface record keeps no point";
    EXPECT_EQ(0, Surface().GetNoSurfacePoints());
    UTL::ClearAssertionReports();
    // The same measurement goes through although the fault was not cleared: it strikes one
    // occurrence only.
    MeasureAt(10.0, 0.0, 101.0);
    EXPECT_EQ(nPoints + 1, m_poDb->FindPoints(ODM::DbPointFilterS()).size());
    EXPECT_EQ(1, Surface().GetNoSurfacePoints());
    // A boundary point whose counts fail, once it is in the chain (the chain's ends are
    // stamped first), keeps no place there either.
    Press(GUI::KeyC::Function(4));
    ODM::DbFaultC::FailAt("SetApplicationModified", 3);
    MeasureAt(0.0, 20.0, 99.0);
    EXPECT_EQ(0, Surface().GetNoBoundaryPoints());
    // The count and the chain are checked apart, as a count of 0 does not prove that the chain let
    // go of the point.
    EXPECT_TRUE(Surface().GetBoundary().ChainBegin() == Surface().GetBoundary().ChainEnd());
    MeasureAt(0.0, 20.0, 99.0);
    EXPECT_EQ(1, Surface().GetNoBoundaryPoints());
    ASSERT_FALSE(Surface().GetBoundary().ChainBegin() == Surface().GetBoundary().ChainEnd());
    // One surface point and one boundary point on top of the start; the three killed and two
    // failed stores added nothing.
    EXPECT_EQ(nPoints + 2, m_poDb->FindPoints(ODM::DbPointFilterS()).size());
    ODM::DbFaultC::Clear();
}

TEST_F(SurveyPointsTest, BackLeavesTheSurvey)
{
    Model().m_nSelectedTask = 2;
    Survey();
    // Esc leads back to the welcome menu, whereas the end key leads on to the surface tasks.
    Press(GUI::KeyC::Plain(GUI::KeyC::KEY_Esc));
    EXPECT_EQ(App::CTL_Welcome, ActiveId());
}
} // namespace
