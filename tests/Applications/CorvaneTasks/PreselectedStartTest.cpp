// The start with a task chosen before: the method of the code becomes active and the
// first controller is measuring, define or the view and edit of the road data.
#include "TasksTestSupport.h"

#include "ABL/JobComboBoxC.h"
#include "CV_Application.h"
#include "CV_ControllerIds.h"
#include "CV_MeasController.h"
#include "CV_SetoutMethod.h"
#include "CV_ObjectWizardModel.h"
#include "CV_PreselectedTaskStart.h"
#include "CV_SetoutMethodContainer.h"
#include "CV_SetoutModel.h"
#include "SensorData/PositionC.h"
#include "TPI/InstrumentSetupC.h"

#include <cmath>
#include "CV_ViewEditDataController.h"
#include "CV_ViewEditDataModel.h"
#include "CorvaneTestSupport.h"
#include "ODM/DbApplicationC.h"
#include "ODM/DbJobC.h"
#include "KRT/DtmC.h"

using namespace TasksTest;

namespace
{
// Runs start a task chosen beforehand with a road job and a DTM job active and the instrument set
// up. Nearly all of that lives in process-wide singletons, so SetUp and TearDown both put methods,
// models, layer name and task position back; otherwise one test would see what another left.
class PreselectedStartTest : public RoadRunTest
{
protected:
    void SetUp() override
    {
        RoadRunTest::SetUp();
        Activate("DemoRoad", 1, ABL::AppSystemInfoC::JM_RoadJob);
        Activate("DemoDTM", ODM::DbJobC::JSK_Dtm, ABL::AppSystemInfoC::JM_DtmJob);
        // The instrument stands on the centreline at chainage 50 (its first straight runs
        // at 35 degrees from the easting axis).
        TPI::InstrumentSetupC::SetCurrent(SensorData::PositionC(2000.0 + 50.0 * std::cos(35.0 * M_PI / 180.0),
                                                                5000.0 + 50.0 * std::sin(35.0 * M_PI / 180.0), 100.0, 3,
                                                                SensorData::PositionC::CK_Grid),
                                          1.6F);
        // The container and its set-out models outlive a test. Id 0 leaves no method active, so a
        // method found active after the start was chosen by the task's code.
        CV::SetoutMethodContainerC* poMethods = CV::ConfigContainerC::Instance()->GetActiveConfig()->GetSetoutMethodContainer();
        poMethods->SetActiveSetoutMethod(0);
        // The models of all methods are emptied, not just the active one's. The code '#' runs for
        // stake and then for check on the same method 7: stake writes the start chainage into item
        // 45, and the check case expects that item to be invalid.
        for (unsigned short n = 0; n < poMethods->GetSetoutMethodCount(); ++n)
        {
            poMethods->GetSetoutMethod(n)->GetSetoutModel()->ResetData(0);
        }
        CV::ConfigContainerC::Instance()->GetActiveObjectWizardModel()->Reset(0);
    }

    void TearDown() override
    {
        TPI::InstrumentSetupC::ClearCurrent();
        RoadRunTest::TearDown();
        ABL::AppSystemInfoC::Instance()->SetLayerName(StringC());
        ABL::SystemStateC::Instance()->SetTaskPosition(GMP::Point3DC());
        CV::ConfigContainerC::Instance()->GetActiveConfig()->GetSetoutMethodContainer()->SetActiveSetoutMethod(0);
        CV::ConfigContainerC::Instance()->GetActiveObjectWizardModel()->Reset(0);
    }

    // Looks the job up by name and sub kind in the local memory and makes it the active job of the
    // kind lKind. A failed ASSERT_TRUE returns from this helper only; the calling SetUp goes on.
    static void Activate(const char* pszJob, long lSubKind, long lKind)
    {
        ODM::JobInfoC oInfo;
        ASSERT_TRUE(ABL::AppSystemInfoC::Instance()->FindJob(ABL::AppSystemInfoC::eLocalMemory, lSubKind,
                                                             StringC::FromUtf8(pszJob), oInfo));
        ASSERT_TRUE(ABL::JobComboBoxC::ActivateJob(&oInfo, ABL::AppSystemInfoC::eLocalMemory, lKind));
    }

    // A task on line 1 of the road job, with the road job and the DTM of that name, chosen
    // on the layer "Finished" 2 m right of the centreline 40 m from its start.
    static void Preselect(char cCode, bool bWithObject = true, const char* pszDtm = "DemoGround")
    {
        // Layer name, position and task are separate pieces of system state that the start reads
        // together, so Preselect has to run before Start. Tests that need another layer or
        // position overwrite it between the two calls.
        ABL::AppSystemInfoC::Instance()->SetLayerName(StringC::FromUtf8("Finished"));
        // The first straight starts at 2000, 5000 and runs at 35 degrees. 40 m along it is
        // 2032.766, 5022.943; 2 m to the right adds 1.147 and -1.638, which gives 2033.913,
        // 5021.305.
        ABL::SystemStateC::Instance()->SetTaskPosition(GMP::Point3DC(2033.913, 5021.305));
        ABL::TaskParametersS oParameters;
        oParameters.bUseRoadJob = true;
        oParameters.bUseDtm = true;
        oParameters.strDtmName = StringC::FromUtf8(pszDtm);
        std::vector<ABL::PreselectedObjectS> vObjects;
        // Without the object the parameters still ask for the road job and the DTM; only the
        // object list is empty.
        if (bWithObject)
        {
            // The object is named by its id and the database it lies in. The database is that of
            // the active road job, so Activate must have run before.
            vObjects.push_back({1, ABL::AppSystemInfoC::Instance()->GetJobDatabase(ABL::AppSystemInfoC::JM_RoadJob)});
        }
        ABL::SystemStateC::Instance()->SetPreselectedTask(cCode, vObjects, oParameters);
    }

    // The check application is started by Start10052, stake-out by Start10051. The events are
    // dispatched before returning, so that App() and Active() can be looked at right after the
    // call.
    static void Start(bool bCheck)
    {
        ASSERT_EQ(1, bCheck ? Start10052(0, 0) : Start10051(0, 0));
        GUI::AppManagerC::Instance().DispatchEvents();
    }
};

// One start: the task code, the application it is started in, and the controller and method that
// have to be active afterwards.
struct CodeCaseS
{
    char cCode;
    bool bCheck;
    long lFirstController;
    // 0 where the code leaves no set-out method active, as for '1', which opens view and edit.
    long lMethodId;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// CodeCaseS. Without it a failed case is shown as the raw bytes of the struct.
void PrintTo(const CodeCaseS& oCase, std::ostream* pOut)
{
    *pOut << "code " << oCase.cCode;
}

// The assertions of a run, but those the measuring controller makes here: these tests load
// no texts (its panel title) and open no measurement job (its task header), and its general
// and information pages are still to come.
size_t UnexpectedAssertions()
{
    size_t nCount = 0;
    for (const UTL::AssertionReportS& oReport : UTL::GetAssertionReports())
    {
        // The reports are told apart by the exact text of the asserted expression. Rewording one
        // of these three assertions in the application makes it count as unexpected here.
        const bool bMeasuring = oReport.strExpression == "0 != poDlg" ||
                                oReport.strExpression == "m_strTitle.LoadTxt(ODM::DbApplicationC::AT_Corvane, tokTitle)" ||
                                oReport.strExpression == "poSetoutModel->StoreApplSettings()";
        nCount += bMeasuring ? 0 : 1;
    }
    return nCount;
}

// Adds the code table to the fixture, so SetUp also runs before each code and the cases do not
// depend on their order.
class PreselectedCodeTest : public PreselectedStartTest, public ::testing::WithParamInterface<CodeCaseS>
{
};

TEST_P(PreselectedCodeTest, CodeChoosesMethodAndFirstController)
{
    const CodeCaseS& oCase = GetParam();
    Preselect(oCase.cCode);
    Start(oCase.bCheck);
    ASSERT_NE(nullptr, App());
    EXPECT_EQ(oCase.lFirstController, ActiveId());
    EXPECT_EQ(oCase.lMethodId, CV::ConfigContainerC::Instance()->GetActiveSetoutMethodId());
    // The task's object lies in the road job: the road job is used, the data job not.
    const CV::JobSelectionInfoC* poInfo = CV::JobSelectionInfoC::Instance();
    EXPECT_TRUE(poInfo->GetUseAlignJob());
    EXPECT_FALSE(poInfo->GetUseDataJob());
    EXPECT_TRUE(poInfo->GetUseDTMJob());
    CV::ObjectWizardModelC* poModel = CV::ConfigContainerC::Instance()->GetActiveObjectWizardModel();
    EXPECT_EQ(1u, poModel->GetLayerCount());
    const CV::ElementIdentityC oLine = poModel->GetSelectedLineId(CV::ObjectWizardModelC::LINE_Mid);
    // Id 1 is the object handed over by Preselect; it has come back as the middle line of the
    // wizard model.
    EXPECT_EQ(1u, oLine.GetUniqueId());
    EXPECT_EQ(CV::ElementIdentityC::SD_RoadJob, oLine.GetSource());
    if (oCase.lFirstController == CV::CTL_ID_ROAD_TABBED)
    {
        EXPECT_NE(nullptr, dynamic_cast<CV::MeasControllerC*>(Active()));
        // Only the stake application writes the start chainage: the station's.
        const KRT::ChainageC oChainage = CV::ConfigContainerC::Instance()->GetActiveSetoutModel()->GetChainage(45);
        // Stake-out has to have a valid chainage here and check an invalid one, hence the negated
        // flag.
        EXPECT_EQ(!oCase.bCheck, oChainage.IsValid());
        if (!oCase.bCheck)
        {
            // 50 is the chainage of the instrument from SetUp. The task's own position would give
            // about 40, so this shows which of the two was taken.
            EXPECT_NEAR(50.0, oChainage.GetDbl(), 1e-6);
        }
    }
    EXPECT_EQ(0u, UnexpectedAssertions());
}

// '#' appears for both applications with the same method 7: the method follows from the code, not
// from the application started. The last row, '1', expects method 0, that is, none.
INSTANTIATE_TEST_SUITE_P(Codes, PreselectedCodeTest,
                         ::testing::Values(CodeCaseS{'#', false, 2000, 7}, CodeCaseS{'%', true, 2000, 508},
                                           CodeCaseS{'-', false, 2000, 1}, CodeCaseS{'/', true, 2000, 501},
                                           CodeCaseS{'#', true, 2000, 7}, CodeCaseS{'$', false, 2018, 8},
                                           CodeCaseS{'&', true, 2018, 509}, CodeCaseS{'.', false, 2018, 4},
                                           CodeCaseS{'0', true, 2018, 504}, CodeCaseS{'1', false, 2021, 0}));

// The screen gets its job, layer and chainage from the preselected task alone. Closing it, as the
// only controller, has to end the application too.
TEST_F(PreselectedStartTest, EditViewOpensOnTheTasksLayerAndClosesWithItsExitCode)
{
    Preselect('1');
    Start(false);
    const auto* poController = dynamic_cast<CV::ViewEditDataControllerC*>(Active());
    ASSERT_NE(nullptr, poController);
    EXPECT_EQ("DemoRoad", poController->GetViewEditDataModel()->GetJobName().ToUtf8());
    EXPECT_EQ(1, poController->GetViewEditDataModel()->GetJobSubKind());
    ASSERT_TRUE(poController->GetViewEditDataModel()->GetChainage().IsValid());
    // The task position is given to the millimetre only, so the projected chainage can miss 40 by
    // a fraction of that; the tolerance leaves room for it.
    EXPECT_NEAR(40.0, poController->GetViewEditDataModel()->GetChainage().GetDbl(), 2e-3);
    EXPECT_EQ(0u, UTL::GetAssertionCount());
    EXPECT_EQ(CV::ConfigContainerC::Instance()->FindConfig(ODM::DbApplicationC::AT_Corvane),
              CV::ConfigContainerC::Instance()->GetActiveJobMgmtConfig());
    // The application is gone only after the events have been dispatched, so App() is not looked
    // at before.
    ASSERT_TRUE(Active()->Close(GUI::EC_KEY_ESC));
    GUI::AppManagerC::Instance().DispatchEvents();
    EXPECT_EQ(nullptr, App());
    // The exit code is optional; -1 stands in for a missing one and makes the comparison fail.
    EXPECT_EQ(2, GUI::AppManagerC::Instance().GetExitCode(CV::APP_ID_ROAD_STAKE).value_or(-1));
}

TEST_F(PreselectedStartTest, EditViewChosenOffTheRoadOpensOnTheCentrelinesStart)
{
    Preselect('1');
    // Has to come after Preselect, which sets a position of its own. The point 0, 0 lies more than
    // 5 km from the start of the road.
    ABL::SystemStateC::Instance()->SetTaskPosition(GMP::Point3DC(0.0, 0.0));
    Start(false);
    const auto* poController = dynamic_cast<CV::ViewEditDataControllerC*>(Active());
    ASSERT_NE(nullptr, poController);
    // Without a chainage of its own the screen opens on the centreline's start.
    ASSERT_TRUE(poController->GetViewEditDataModel()->GetChainage().IsValid());
    EXPECT_NEAR(0.0, poController->GetViewEditDataModel()->GetChainage().GetDbl(), 1e-9);
    // Finding no chainage may be reported by either of two assertions, depending on how far the
    // projection gets; one of them is enough.
    EXPECT_TRUE(CorvaneTest::WasReported("!poCentreline->AreExtensionsUsed() || 0 < iResultCount") ||
                CorvaneTest::WasReported(
                    "poCentreline->GetChainage(oChainage, spResult->GetDistance2D(KRT::BAS_Plumb), &ulPathIndex)"));
}

TEST_F(PreselectedStartTest, EditViewOnALayerTheRoadJobLacksIsReported)
{
    Preselect('1');
    // Replaces the layer name Preselect has set. The road's one layer is "Finished", so SetLayer
    // fails, but the screen still opens.
    ABL::AppSystemInfoC::Instance()->SetLayerName(StringC::FromUtf8("Subgrade"));
    Start(false);
    EXPECT_NE(nullptr, dynamic_cast<CV::ViewEditDataControllerC*>(Active()));
    EXPECT_TRUE(CorvaneTest::WasReported("poController->SetLayer(strLayerName)"));
}

// A code outside the table is reported and leaves an application without a controller, rather than
// no application at all.
TEST_F(PreselectedStartTest, UnknownCodeOpensNothing)
{
    Preselect('x');
    Start(false);
    ASSERT_NE(nullptr, App());
    EXPECT_EQ(GUI::AppBaseC::NO_CONTROLLER, ActiveId());
    EXPECT_TRUE(CorvaneTest::WasReported("false"));
}

// With nothing in the list there is no source to take the object from. The start reports it, still
// goes on to define for '$', and does not switch the data job on.
TEST_F(PreselectedStartTest, EmptyObjectListIsReportedAndNotRead)
{
    Preselect('$', false);
    Start(false);
    EXPECT_TRUE(CorvaneTest::WasReported("false"));
    EXPECT_EQ(CV::CTL_ID_DEFINE, ActiveId());
    EXPECT_FALSE(CV::JobSelectionInfoC::Instance()->GetUseDataJob());
}

TEST_F(PreselectedStartTest, DtmNameIsFoundIgnoringCase)
{
    Preselect('$', true, "DEMOGROUND");
    Start(false);
    const CV::ObjectWizardModelC* poModel = CV::ConfigContainerC::Instance()->GetActiveObjectWizardModel();
    ASSERT_EQ(1u, poModel->GetDTMCount());
    StringC strName;
    // The selected index is signed and -1 means no DTM. Cast to size_t that becomes a huge index,
    // so an unmatched name would fail here.
    ASSERT_TRUE(poModel->GetDTMName(strName, static_cast<size_t>(poModel->GetSelectedDTMIndex())));
    EXPECT_EQ("DemoGround", strName.ToUtf8());
}

// Calls the name search directly, without a start, on a collection filled by hand. The task's name
// matches entries 0 and 2 when case is ignored, and 2 has to win.
TEST_F(PreselectedStartTest, OfTheDtmsNamedAsTheTasksTheLastIsTaken)
{
    Preselect('$', true, "demoground");
    CV::ObjectWizardModelC* poModel = CV::ConfigContainerC::Instance()->GetActiveObjectWizardModel();
    // Drops whatever DTMs the collection holds, so that the indices below count from 0.
    poModel->GetData()->m_oDtmCollection.Clear();
    for (const char* pszName : {"DemoGround", "Kerbs", "DEMOGROUND", "Other"})
    {
        GMP::RefCountPtrC<KRT::DtmC> spDtm(new KRT::DtmC());
        spDtm->SetName(pszName);
        poModel->GetData()->m_oDtmCollection.AddItem(spDtm);
    }
    EXPECT_EQ(2, CV::PreselectedDtmIndex(*poModel));
    // A task with default parameters replaces the one above; the collection stays the same, so
    // only the missing name can turn the answer into -1.
    ABL::SystemStateC::Instance()->SetPreselectedTask('$', {}, {});
    EXPECT_EQ(-1, CV::PreselectedDtmIndex(*poModel)) << "the task names no DTM";
}
} // namespace
