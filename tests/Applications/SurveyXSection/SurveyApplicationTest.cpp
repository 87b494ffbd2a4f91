// The cross-section survey's flow: the template list first, the survey after it, the
// application's end by the screen that closed and its exit code, and the configuration
// read before the list opens.
#include "XsSurveyFixture.h"

#include "SXS_ConfigController.h"
#include "SXS_ConfigModel.h"
#include "SXS_TemplateManagement.h"
#include "SXS_TemplateModel.h"

namespace
{
// The tests start the application through the fixture, close its screens by a key or by Close, and
// judge the outcome by what the application manager holds under the id 12100 and by which
// controllers the application still has.
class SurveyApplicationTest : public XsSurveyFixture
{
protected:
    // The result is empty when the manager has no exit code for the application; the tests then
    // compare -1 in its place.
    std::optional<long> ExitCode() const { return GUI::AppManagerC::Instance().GetExitCode(12100); }
};

// Esc ends the application from either screen. From the survey it does not lead back to the list,
// which was removed when the survey started.
TEST_F(SurveyApplicationTest, TheApplicationEndsWithTheExitCodeOfTheScreenThatClosed)
{
    const struct
    {
        const char* pszCase;
        bool bSurvey;
        GUI::KeyC oKey;
        long lExitCode;
    } aCases[] = {{"back from the list", false, GUI::KeyC::Plain(GUI::KeyC::KEY_Esc), GUI::EC_KEY_ESC},
                  {"back from the survey", true, GUI::KeyC::Plain(GUI::KeyC::KEY_Esc), GUI::EC_KEY_ESC},
                  {"quit from the survey", true, GUI::KeyC::Function(11), GUI::EC_KEY_QUIT}};
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszCase);
        if (oCase.bSurvey)
        {
            ASSERT_NE(nullptr, StartSurvey());
        }
        else
        {
            WriteTemplates(RoadTemplates());
            Start();
        }
        // Function keys count from 0, so the table's Function(11) is the twelfth key, the one the
        // survey labels QUIT.
        Press(oCase.oKey);
        EXPECT_EQ(oCase.lExitCode, ExitCode().value_or(-1));
        EXPECT_FALSE(GUI::AppManagerC::Instance().IsRunning(12100));
        // The exit code is read before this point, and deleting the ended application lets the
        // next case start 12100 afresh.
        GUI::AppManagerC::Instance().DeleteApplications();
    }
    // Quit from the list's own key ends the application with 3.
    WriteTemplates(RoadTemplates());
    TpsApplC* poAppl = Start();
    // Close is followed by dispatching the events, so that the application has dealt with the
    // closed list before its exit code is read.
    poAppl->GetController(TpsApplC::CTL_Templates)->Close(GUI::EC_KEY_QUIT);
    GUI::AppManagerC::Instance().DispatchEvents();
    EXPECT_EQ(GUI::EC_KEY_QUIT, ExitCode().value_or(-1));
    EXPECT_EQ(0u, UTL::GetAssertionReports().size());
}

TEST_F(SurveyApplicationTest, AJobWithoutTemplatesStartsOnTheListWithoutAMessageAndNeverOnTheSurvey)
{
    TpsApplC* poAppl = Start();
    EXPECT_TRUE(m_vBoxes.empty()) << "the list comes up quietly";
    ASSERT_NE(nullptr, dynamic_cast<SXS::TemplatesManagementControllerC*>(poAppl->GetActiveController()));
    // The list does not close with F1 while it has no template; told to continue
    // all the same, the application starts no survey.
    poAppl->GetController(TpsApplC::CTL_Templates)->Close(GUI::EC_KEY_CONT);
    GUI::AppManagerC::Instance().DispatchEvents();
    EXPECT_EQ(nullptr, poAppl->GetController(TpsApplC::CTL_Survey));
    // Refusing to go on is not an end: the application keeps running with no survey made.
    EXPECT_TRUE(GUI::AppManagerC::Instance().IsRunning(12100));
}

TEST_F(SurveyApplicationTest, ContinuingFromTheListStartsTheSurveyOnTheJobsTemplates)
{
    TpsControllerC* poSurvey = StartSurvey();
    ASSERT_NE(nullptr, poSurvey);
    EXPECT_EQ(poSurvey, m_poAppl->GetActiveController());
    EXPECT_EQ(nullptr, m_poAppl->GetController(TpsApplC::CTL_Templates)) << "the list goes";
    // The templates outlive the list because the helper that holds them is reached through the
    // application and not through the list's controller.
    EXPECT_EQ(1, m_poAppl->GetTemplateHelper()->GetNumOfTemplates());
}

// What the start finds attached stays in use; what is missing is made, the configuration
// for the total station.
TEST_F(SurveyApplicationTest, TheStartKeepsTheModelsAttachedAndMakesTheMissingOnes)
{
    const struct
    {
        const char* pszCase;
        bool bSurveyModel;
        bool bConfigModel;
    } aCases[] = {{"nothing attached", false, false},
                  {"a survey model without configuration", true, false},
                  {"both attached", true, true}};
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszCase);
        UTL::ClearAssertionReports();
        // The application is made here and handed to Start, so that the models can be attached
        // before the start looks for them.
        auto* poAppl = new TpsApplC();
        SXS::TPS::TpsSxsSurveyModelC* poSurveyModel = nullptr;
        SXS::SxsConfigModelC* poConfigModel = nullptr;
        if (oCase.bSurveyModel)
        {
            poSurveyModel = new SXS::TPS::TpsSxsSurveyModelC();
            ASSERT_TRUE(poAppl->SetModel(poSurveyModel));
        }
        if (oCase.bConfigModel)
        {
            poConfigModel = new SXS::SxsConfigModelC();
            // The configuration hangs on the survey model and not on the application, so a case
            // with a configuration needs a survey model too. A row with false and true would use a
            // null pointer here.
            poSurveyModel->SetConfigModel(poConfigModel);
        }
        Start(poAppl);
        ASSERT_NE(nullptr, poAppl->GetTpsSurveyModel());
        ASSERT_NE(nullptr, poAppl->GetConfigModel());
        if (poSurveyModel != nullptr)
        {
            // The addresses are compared, not the contents: the start has to go on with the very
            // object attached.
            EXPECT_EQ(poSurveyModel, poAppl->GetTpsSurveyModel());
        }
        if (poConfigModel != nullptr)
        {
            EXPECT_EQ(poConfigModel, poAppl->GetConfigModel());
        }
        else
        {
            // The sensor kind is asked only of a configuration the start made itself; for an
            // attached one the test checks that it is the same object.
            EXPECT_EQ(ABL::AppConfigModelC::SK_TPS, poAppl->GetConfigModel()->GetSensorKind());
        }
        EXPECT_TRUE(poAppl->GetConfigModel()->IsLoaded()) << "read before the list opened";
        EXPECT_EQ(poAppl->GetController(TpsApplC::CTL_Templates), poAppl->GetActiveController());
        EXPECT_EQ(0u, UTL::GetAssertionReports().size());
        GUI::AppManagerC::Instance().DeleteApplications();
    }
}

// The list's close wants the survey model and its configuration; without them the
// application leaves the list registered and starts nothing.
TEST_F(SurveyApplicationTest, TheListsCloseWithoutTheModelsChangesNothing)
{
    const struct
    {
        const char* pszCase;
        // The lambdas capture nothing and so convert to a plain function pointer; each takes one
        // model away from the running application.
        void (*Detach)(TpsApplC&);
    } aCases[] = {{"no survey model", [](TpsApplC& oAppl) { oAppl.SetModel(nullptr); }},
                  {"no configuration model",
                   [](TpsApplC& oAppl) { oAppl.GetTpsSurveyModel()->SetConfigModel(nullptr); }}};
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszCase);
        WriteTemplates(RoadTemplates());
        TpsApplC* poAppl = Start();
        GUI::ControllerC* poList = poAppl->GetController(TpsApplC::CTL_Templates);
        ASSERT_NE(nullptr, poList);
        // The model is detached only after the start, because the start would make a missing one
        // itself and the case would never arise.
        oCase.Detach(*poAppl);
        // Cleared after the detaching, so that the assertion found below belongs to the handling
        // of the close.
        UTL::ClearAssertionReports();
        // The handler is called directly and the list itself is not closed. The list's pointer
        // therefore stays good for the comparison, and a removal by the handler would show as a
        // different result of GetController.
        poAppl->OnActiveControllerClosed(TpsApplC::CTL_Templates, GUI::EC_KEY_CONT);
        EXPECT_TRUE(HasAssertion("false"));
        EXPECT_EQ(poList, poAppl->GetController(TpsApplC::CTL_Templates)) << "not removed";
        EXPECT_EQ(nullptr, poAppl->GetController(TpsApplC::CTL_Survey));
        EXPECT_TRUE(GUI::AppManagerC::Instance().IsRunning(12100));
        GUI::AppManagerC::Instance().DeleteApplications();
    }
}

// The template editor copies the configuration's attribute settings into what it stores:
// the stored configuration is in the model before the list opens.
TEST_F(SurveyApplicationTest, TheStoredConfigurationIsReadBeforeTheTemplateList)
{
    {
        auto* poStored = new SXS::SxsConfigModelC();
        SXS::SxsConfigControllerC oStore(poStored);
        // Each stored value differs from its factory setting: 5 against 0, false against true, one
        // direction against alternating. Defaults left in the model could not pass for the stored
        // set.
        poStored->SetAttribNum(5);
        poStored->SetShowAttribute(false);
        poStored->SetMethod(SXS::SMT_SameDirection);
        ASSERT_TRUE(oStore.StoreConfigData());
    }
    TpsApplC* poAppl = Start();
    auto* poList = dynamic_cast<SXS::TemplatesManagementControllerC*>(poAppl->GetActiveController());
    ASSERT_NE(nullptr, poList);
    // The configuration is looked up through the list's template model and not through the
    // application, so the test also shows that the start handed the loaded one on to the list.
    const auto* poTemplateModel = dynamic_cast<SXS::TemplateModelC*>(poList->GetModel());
    ASSERT_NE(nullptr, poTemplateModel);
    SXS::SxsConfigModelC* poConfig = poTemplateModel->GetConfigModel();
    ASSERT_NE(nullptr, poConfig);
    EXPECT_EQ(5, poConfig->GetAttribNum());
    EXPECT_FALSE(poConfig->GetShowAttribute());
    EXPECT_EQ(SXS::SMT_SameDirection, poConfig->GetMethod());
}
} // namespace
