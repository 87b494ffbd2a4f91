// Measuring the points of a plane with the simulated total station: the wizard's survey
// panel and the points page's F5 host the framework's survey, every point it stores joins
// the definition, and whatever ends the survey ends the panel.
#include "ABL/SurveyModelC.h"
#include "ABL/TpsSensorHelperI.h"
#include "GUI/AppManagerC.h"
#include "GUI/ApplicationC.h"
#include "GUI/ClockC.h"
#include "GUI/KeyC.h"
#include "GUI/StandardDialogC.h"
#include "ModelFixture.h"
#include "REP_DefineRefPlaneSurveyController.h"
#include "REP_DefineRefPlaneWizzardController.h"
#include "REP_ManagePointsPages.h"
#include "REP_ManagePointsTabbedController.h"
#include "TBL/StationSetupC.h"
#include "TBL/SurveyControllerC.h"
#include "ABL/GeometryPointIteratorC.h"
#include "TPI/InstrumentSetupC.h"
#include "TPI/OrlaCoreFacade.h"
#include "TPI/SimulatedInstrumentC.h"
#include "UTL/Report.h"

namespace
{
using Wizard = REP::DefineRefPlaneWizzardControllerC;
using Survey = REP::DefineRefPlaneSurveyControllerC;
using Model = REP::DefineReferencePlaneModelC;
constexpr long APP_ID = 4713;
constexpr long CTL_Wizard = 1;
// Shown when a point is refused because the plane already holds it.
constexpr long MSG_PointTwice = 6311;

// Hosts whichever controller a test hands over, wizard or single page, as its active controller.
// The id is CTL_Wizard in both cases, so an active path starts with it even where no wizard runs.
class SurveyApplicationC : public GUI::ApplicationC
{
public:
    explicit SurveyApplicationC(GUI::ControllerC* poController) { AddController(CTL_Wizard, poController, true); }
};

class DefineSurveyTest : public ModelFixture
{
protected:
    void SetUp() override
    {
        ModelFixture::SetUp();
        // Has to come before a test opens the survey panel, which hosts the framework's survey.
        TBL::SurveyControllerC::RegisterFactory();
        // Time now moves only when a test advances it, so a measurement ends at a known moment and
        // no test has to wait.
        GUI::ClockC::Instance().SetVirtual(true);
        TPI::SimulatedInstrumentC::Instance().Reset();
        TPI::OrlaCoreFacade::ClearRecords();
        // The station point is stored in the job as ST1, which is why the measured points go on
        // from ST2.
        ASSERT_TRUE(TBL::StationSetupC::Apply(
            StringC(L"ST1"), SensorData::PositionC(0.0, -20.0, 100.0, 3, SensorData::PositionC::CK_Grid), 1.5f, 0.0));
        // The tests expect an assertion count of 0, so whatever the set-up reported must not be
        // counted.
        UTL::ClearAssertionReports();
    }
    void TearDown() override
    {
        // The controllers work on the fixture's model and application, so they are deleted, and
        // the events still waiting are dispatched, before the base fixture takes those down.
        GUI::AppManagerC::Instance().DeleteApplications();
        GUI::AppManagerC::Instance().DispatchEvents();
        TPI::SimulatedInstrumentC::Instance().Reset();
        // The current set-up is shared by the whole process; left in place, it would be there for
        // the next test too.
        TPI::InstrumentSetupC::ClearCurrent();
        ModelFixture::TearDown();
    }

    void Start(GUI::ControllerC* poController)
    {
        // Events are dispatched after each action here and in the helpers below, so that a change
        // of panel has taken place before the test looks at the result.
        GUI::AppManagerC::Instance().StartApplication(new SurveyApplicationC(poController), APP_ID);
        GUI::AppManagerC::Instance().DispatchEvents();
    }
    static void Press(const GUI::KeyC& oKey)
    {
        GUI::AppManagerC::Instance().PressKey(oKey);
        GUI::AppManagerC::Instance().DispatchEvents();
    }
    // Measures and stores the prism standing there.
    static void MeasureAt(double dEast, double dNorth, double dHeight)
    {
        // F1 only starts the measurement. The clock then has to pass the time of a single
        // distance, with 10 ms to spare, and the last dispatch lets the stored point reach the
        // plane.
        TPI::SimulatedInstrumentC::Instance().SetPrism({dEast, dNorth, dHeight}, 0.0f);
        Press(GUI::KeyC::Function(GUI::FKEY_F1));
        GUI::AppManagerC::Instance().AdvanceClock(TPI::SimulatedInstrumentC::SINGLE_DISTANCE_MS + 10);
        GUI::AppManagerC::Instance().DispatchEvents();
    }
    static GUI::ControllerC* Deepest()
    {
        return GUI::AppManagerC::GetDeepestController(GUI::AppManagerC::Instance().GetActiveApplication());
    }
    // The ids from the outside in: the application's controller first, then its panel, then what
    // that panel hosts. The walk stops at the first level without an active controller, so at(1)
    // is the wizard's current panel.
    static std::vector<long> ActivePath()
    {
        std::vector<long> vecIds;
        GUI::AppBaseC* poBase = GUI::AppManagerC::Instance().GetActiveApplication();
        while (poBase != nullptr && poBase->GetActiveController() != nullptr)
        {
            vecIds.push_back(poBase->GetActiveController()->GetId());
            poBase = poBase->GetActiveController();
        }
        return vecIds;
    }
    // Reads the ids in the order the plane holds its points, until GoToEntry finds no further
    // entry; a plane without points gives an empty list.
    std::vector<std::string> PointIds(const Model& oModel) const
    {
        std::vector<std::string> vecIds;
        ABL::GeometryPointIteratorC oPoints(oModel.GetMultipoint(), m_poDb.get());
        for (size_t n = 0; oPoints.GoToEntry(n); ++n)
        {
            vecIds.push_back(oPoints.GetCurrentPointId().ToUtf8());
        }
        return vecIds;
    }

    // The wizard by measuring, on its survey panel.
    Wizard* MeasureByWizard()
    {
        // F1 leaves the method page and then the name page. The active dialog is fetched anew
        // after each step, because it is another one by then.
        auto* poWizard = new Wizard(m_poApplication.get());
        Start(poWizard);
        dynamic_cast<GUI::StandardDialogC*>(poWizard->GetActiveDialog())->GetCtrl(Model::MI_METHOD)->OnSelect(
            Model::METHOD_Measure);
        poWizard->OnF1Pressed();
        GUI::AppManagerC::Instance().DispatchEvents();
        dynamic_cast<GUI::StandardDialogC*>(poWizard->GetActiveDialog())
            ->GetCtrl(Model::MI_PLANE_ID)
            ->OnTextEntered(StringC(L"Wall"));
        poWizard->OnF1Pressed();
        GUI::AppManagerC::Instance().DispatchEvents();
        return poWizard;
    }
};
} // namespace

TEST_F(DefineSurveyTest, TheStationOfTheSetUp)
{
    const boost::shared_ptr<ABL::TpsSensorHelperI> spHelper = ABL::TpsSensorHelperI::Get();
    ASSERT_NE(nullptr, spHelper);
    EXPECT_TRUE(spHelper->IsValid());
    EXPECT_EQ(m_poDb->FindPoint(StringC(L"ST1")).GetId(), spHelper->GetStationPoint().GetId());
    EXPECT_DOUBLE_EQ(-20.0, spHelper->GetStationPosition().GetNorth());
    // The helper fetched earlier is asked again, not a new one: it has to follow the current
    // set-up and not keep the station it once saw.
    TPI::InstrumentSetupC::ClearCurrent();
    EXPECT_FALSE(spHelper->IsValid());
    EXPECT_TRUE(spHelper->GetStationPoint().IsNull());
}

// Name, survey, points: each measured point joins the plane; the survey's mode key leads on
// to the points page, which then offers measuring, not the job's points; back returns to
// the survey, and back there to the name.
TEST_F(DefineSurveyTest, TheWizardMeasuresThePointsOfANewPlane)
{
    Wizard* poWizard = MeasureByWizard();
    // Three levels deep: the wizard, its survey panel, and the framework's survey inside that
    // panel.
    EXPECT_EQ((std::vector<long>{CTL_Wizard, Wizard::PNL_SURVEY, Survey::CTL_TpsSurvey}), ActivePath());
    EXPECT_EQ("Measure plane points", Deepest()->GetTitle().ToUtf8());
    auto* poSurveyModel = dynamic_cast<ABL::SurveyModelC*>(Deepest()->GetModel());
    ASSERT_NE(nullptr, poSurveyModel);
    EXPECT_EQ(Survey::SURVEY_MODE_KEY, poSurveyModel->GetModeKeyId());
    EXPECT_EQ("POINTS", poSurveyModel->GetModeKey().strLable.ToUtf8());
    // Masked, so the survey may have further options set as long as all of these are.
    EXPECT_EQ(Survey::SURVEY_OPTIONS, poSurveyModel->GetOptionWord() & Survey::SURVEY_OPTIONS);

    MeasureAt(0.0, 0.0, 100.0);
    MeasureAt(10.0, 0.0, 100.0);
    // Straight above the second point, so the three are not in one line and span the upright plane
    // through north 0.
    MeasureAt(10.0, 0.0, 105.0);
    Model& oModel = *dynamic_cast<Model*>(poWizard->GetModel());
    EXPECT_EQ((std::vector<std::string>{"ST2", "ST3", "ST4"}), PointIds(oModel));

    Press(GUI::KeyC::Function(GUI::FKEY_F5));
    EXPECT_EQ(Wizard::PNL_MANAGE_POINTS, ActivePath().at(1));
    auto* poManage = dynamic_cast<REP::ManagePointsTabbedControllerC*>(poWizard->GetController(Wizard::PNL_MANAGE_POINTS));
    ASSERT_NE(nullptr, poManage);
    // F5 measures and stays on offer; F2, the key for the job's points, must be gone.
    EXPECT_TRUE(poManage->GetPointsPage()->HasFunctionKey(GUI::FKEY_F5));
    EXPECT_FALSE(poManage->GetPointsPage()->HasFunctionKey(GUI::FKEY_F2));

    Press(GUI::KeyC::Plain(GUI::KeyC::KEY_Esc));
    EXPECT_EQ(Wizard::PNL_SURVEY, ActivePath().at(1));
    Press(GUI::KeyC::Plain(GUI::KeyC::KEY_Esc));
    EXPECT_EQ(Wizard::PNL_EDIT_PLANE_ID, poWizard->GetActiveDialogId());
    EXPECT_EQ(3u, PointIds(oModel).size()) << "the measured points stay with the plane";
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

// On the points page F5 measures into the same plane: a second survey is not made while
// the first is there, a point the plane holds is refused, and other announcements of the
// survey model add nothing.
TEST_F(DefineSurveyTest, ThePointsPageMeasuresIntoThePlane)
{
    // The page runs without the wizard and works on the fixture's own model, so the points can be
    // read from m_poModel.
    auto* poPage = new REP::ManagePoints_PointsPageControllerC(m_poModel);
    poPage->ShowPointSourceKeys(false, true);
    Start(poPage);
    Press(GUI::KeyC::Function(GUI::FKEY_F5));
    GUI::ControllerC* poSurvey = poPage->GetController(REP::ManagePoints_PointsPageControllerC::CTL_Survey);
    ASSERT_NE(nullptr, poSurvey);
    // Kept to compare with the survey found after the panel is activated again.
    GUI::ControllerC* poTps = poSurvey->GetController(Survey::CTL_TpsSurvey);
    MeasureAt(5.0, 0.0, 101.0);
    EXPECT_EQ((std::vector<std::string>{"ST2"}), PointIds(*m_poModel));

    auto* poSurveyModel = dynamic_cast<ABL::SurveyModelC*>(poTps->GetModel());
    // An event number next to the right one: the listener has to look at the number and not take
    // every notification for a stored point.
    poSurveyModel->GetStoredNotifier().Notify(ABL::SurveyModelC::EVT_PointStored + 1, 0);
    EXPECT_EQ(1u, PointIds(*m_poModel).size());
    // The right event, but nothing new was measured. The last stored point is still ST2, which the
    // plane holds, so it is refused with a message and the count stays 1.
    poSurveyModel->GetStoredNotifier().Notify(ABL::SurveyModelC::EVT_PointStored, 0);
    EXPECT_EQ(1u, PointIds(*m_poModel).size());
    EXPECT_EQ((std::vector<long>{MSG_PointTwice}), m_vecMessages) << "the last point once more";

    // Leaves the panel and enters it again by hand; activating must find the survey already there
    // instead of adding a second one.
    poSurvey->OnControllerDeactivated(GUI::EC_KEY_CONT);
    poSurvey->OnControllerActivated();
    EXPECT_EQ(poTps, poSurvey->GetController(Survey::CTL_TpsSurvey)) << "the survey is made once";

    Press(GUI::KeyC::Plain(GUI::KeyC::KEY_Esc));
    // CTL_Wizard is the points page here, the controller this application was started with.
    // Nothing is active below it any more, so the survey has closed.
    EXPECT_EQ((std::vector<long>{CTL_Wizard}), ActivePath()) << "back on the table";
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}
