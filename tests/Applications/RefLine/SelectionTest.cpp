// The task page and the job page at the start of the reference-line applications.
#include "RefLineApplFixture.h"

#include "REF_ConfigModel.h"
#include "REF_SelectJobController.h"
#include "REF_SelectJobDialog.h"
#include "REF_SelectTaskController.h"
#include "REF_SelectTaskDialog.h"

#include "ABL/AppSystemInfoC.h"
#include "ABL/CurrentDtm.h"
#include "ABL/JobComboBoxC.h"
#include "ABL/JobComboLineC.h"
#include "Common/TextDatabaseC.h"
#include "GUI/CheckBoxCtrlC.h"
#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/KeyC.h"
#include "GUI/MessageDialogC.h"
#include "KRT/JobLoaderC.h"
#include "KRT/RoadJobLayout.h"
#include "KRT/TerrainModelBlocksC.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbFeatureC.h"
#include "ODM/DbJobC.h"
#include "ODM/DbFaultC.h"
#include "ODM/DbTransactionC.h"

#include <optional>

namespace
{
using App = REF::RefLineApplC;
using RefLineTest::Reports;
namespace fs = std::filesystem;

// MakeJobs creates the jobs here and MakeCurrent looks for them here. Both must use the same
// memory, or FindJob would not find what was made.
constexpr unsigned long LOCAL = ABL::AppSystemInfoC::eLocalMemory;

// What MakeJobs needs for one job. The strings are plain pointers and not owned, so they must live
// until MakeJobs returns. An empty vpszDtms gives a job without terrain models.
struct JobS
{
    const char* pszName;
    short nSubKind;
    int nCoordType;
    const wchar_t* pszCoordName;
    std::vector<const wchar_t*> vpszDtms;
};

// The usual path of a test is MakeJobs, MakeCurrent for the jobs that shall be active, Start, then
// setting the page's controls and calling OnF1Pressed directly. Dispatch then lets the change of
// step happen, and ActiveId and the model show the result. Active jobs, sensor and error state
// live in singletons that outlast a test, so SetUp and TearDown both bring them back to a known
// state.
class SelectionTest : public RefLineTest::RefLineApplFixture
{
protected:
    void SetUp() override
    {
        // The base comes first because the data folder is placed under the path of its settings.
        RefLineApplFixture::SetUp();
        m_oFolder = fs::path(m_oSettings->GetPath()) / "data";
        ASSERT_TRUE(ABL::AppSystemInfoC::Instance()->SetDataFolder(m_oFolder.string()));
        ClearJobs();
        // Message boxes are answered with F1 at once and their texts kept, so no test waits for a
        // user. The lambda holds this, so TearDown must take it out before the fixture is gone.
        GUI::AppManagerC::Instance().SetModalAnswer([this](const GUI::MessageDialogC& oBox) {
            m_vstrMessages.push_back(oBox.GetText().ToUtf8());
            return std::optional<GUI::KeyC>(GUI::KeyC::Function(GUI::FKEY_F1));
        });
    }
    void TearDown() override
    {
        // The handler is still in place while the base tears down, so a box raised then is
        // answered as well.
        RefLineApplFixture::TearDown();
        GUI::AppManagerC::Instance().SetModalAnswer(nullptr);
        // Tests change the sensor and the DTM job's error state. Left as they were, they would
        // change the outcome of the tests that follow.
        ABL::SystemStateC::Instance()->SetMeasSensor(ABL::SystemStateC::SENSOR_TPS);
        ABL::AppSystemInfoC::Instance()->SetJobErrorState(ABL::AppSystemInfoC::JM_DtmJob, 0);
        ClearJobs();
    }
    static void ClearJobs()
    {
        // Walks the job kinds by number, from the measuring job to the road job, so it covers
        // whatever kinds lie between these two values.
        for (long lKind = ABL::AppSystemInfoC::JM_MeasJob; lKind <= ABL::AppSystemInfoC::JM_RoadJob; ++lKind)
        {
            ABL::JobComboBoxC::DeactivateJob(lKind);
        }
        ABL::ClearDtmJob();
    }

    // Jobs as the framework's job management makes them; the terrain models of a DTM job
    // as features of the DTM layout (their triangles do not matter to the page).
    static void MakeJobs(const std::vector<JobS>& vJobs)
    {
        // The job is created through the connection first and then opened by name to fill it.
        // Coordinate system and terrain models are written in one transaction, which is committed
        // at the end of each job.
        ODM::DbConnectionC oConnection;
        oConnection.Open(LOCAL);
        for (const JobS& oJob : vJobs)
        {
            ODM::JobInfoC oInfo(StringC::FromUtf8(oJob.pszName), LOCAL);
            oInfo.SetSubKind(oJob.nSubKind);
            oConnection.CreateJob(oInfo);
            ABL::JobHelperC oHelper;
            ASSERT_TRUE(oHelper.Open(StringC::FromUtf8(oJob.pszName), LOCAL));
            ODM::DbTransactionC oTransaction;
            oTransaction.Begin();
            oHelper.GetDatabase()->GetJob().SetCoordSystem(oJob.nCoordType, StringC(oJob.pszCoordName));
            // Starts again at 400 for every job: the first model lies at 400, the second at 401.
            // The heights tell the models of a job apart.
            double dHeight = 400.0;
            for (const wchar_t* pszDtm : oJob.vpszDtms)
            {
                ODM::DbFeatureC oFeature;
                oFeature.SetName(StringC(pszDtm));
                // The type is what marks the feature as a terrain model.
                oFeature.SetType(KRT::RoadJobLayout::FEATURE_TYPE_TERRAIN_MODEL);
                // One level triangle a model, each model a metre higher than the one before.
                KRT::TerrainModelBlocksC oBlocks(*oHelper.GetDatabase(), oHelper.GetDatabase()->InsertFeature(oFeature));
                oBlocks.AddPoint(0.0, 0.0, dHeight);
                oBlocks.AddPoint(10.0, 0.0, dHeight);
                oBlocks.AddPoint(0.0, 10.0, dHeight);
                // The face names its corners by the order in which the points were added, counted
                // from 0.
                oBlocks.AddFace(0, 1, 2);
                oBlocks.Finish();
                dHeight += 1.0;
            }
            oTransaction.Commit();
        }
    }
    static void MakeCurrent(const char* pszName, short nSubKind, long lKind)
    {
        // nSubKind says what the job is, lKind the part it shall play. A JSK_None job can be made
        // the measuring job or the data job, while the sub-kind must match the one it was created
        // with.
        ODM::JobInfoC oInfo;
        ASSERT_TRUE(ABL::AppSystemInfoC::Instance()->FindJob(LOCAL, nSubKind, StringC::FromUtf8(pszName), oInfo));
        ASSERT_TRUE(ABL::JobComboBoxC::ActivateJob(&oInfo, LOCAL, lKind));
    }

    static REF::SelectJobControllerC* JobController()
    {
        return dynamic_cast<REF::SelectJobControllerC*>(Running()->GetController(App::CTL_SELECT_JOB));
    }
    static REF::SelectJobDialogC* JobPage() { return JobController()->GetSelectJobDialog(); }
    static GUI::CheckBoxCtrlC* UseDtm()
    {
        return dynamic_cast<GUI::CheckBoxCtrlC*>(JobPage()->GetCtrl(REF::SelectJobDialogC::CTRL_UseDtm));
    }
    static GUI::ComboBoxDynCtrlC* DtmJobs()
    {
        // The DTM job control is a whole line; the list of jobs is the combo box inside it. Null
        // means the page has no such line.
        auto* poLine = dynamic_cast<GUI::ComboLineCtrlC*>(JobPage()->GetCtrl(REF::SelectJobDialogC::DYN_DTM_JOB));
        return poLine == nullptr ? nullptr : poLine->GetComboBoxInputCtrl();
    }
    static GUI::ComboBoxDynCtrlC* Layers() { return JobPage()->GetDtmLayerCtrl()->GetComboBoxInputCtrl(); }
    static std::vector<std::string> LayerNames()
    {
        // Keeps the order of the list, so the comparisons in the tests check the sorting too.
        std::vector<std::string> vstrNames;
        for (size_t n = 0; n < Layers()->GetItemCount(); ++n)
        {
            vstrNames.push_back(Layers()->GetEntryText(n).ToUtf8());
        }
        return vstrNames;
    }
    static void TickDtm(bool bTicked)
    {
        // The tick is set by code and not by a key, so UpdateCtrls is called by hand to let the
        // DTM controls follow it.
        UseDtm()->SetChecked(bTicked);
        JobPage()->UpdateCtrls();
    }
    static void ChooseDtmJob(const char* pszName)
    {
        // As with the tick, selecting by code is followed by an explicit refill, so that the layer
        // list belongs to the job just chosen.
        ASSERT_TRUE(DtmJobs()->SelectText(StringC::FromUtf8(pszName)));
        JobPage()->FillDtmLayers();
    }

    static REF::SelectTaskDialogC* TaskPage()
    {
        return dynamic_cast<REF::SelectTaskDialogC*>(
            Running()->GetController(App::CTL_SELECT_TASK)->GetDialog(REF::SelectTaskControllerC::DLG_SelTask));
    }

    fs::path m_oFolder;
    // Texts of the boxes shown since SetUp, in order and in UTF-8. A test that counts the boxes of
    // a later step clears it first.
    std::vector<std::string> m_vstrMessages;
};

TEST_F(SelectionTest, TheTaskPageOffersTheTasksOfTheModeWithThePicturesOfTheActiveSensor)
{
    // The ids are compared in the order of the list, so 7 between 2 and 3 is part of what is
    // checked. The last two rows differ in the sensor alone: the tasks are the same and the first
    // picture changes from 815 to 804.
    const struct
    {
        bool bStake;
        ABL::SystemStateC::MeasSensorE eSensor;
        std::vector<short> vnTasks;
        long lFirstPicture;
    } aRows[] = {{true, ABL::SystemStateC::SENSOR_TPS, {2, 7, 3, 8, 9, 10}, 809},
                 {false, ABL::SystemStateC::SENSOR_GNSS, {1, 4, 5, 6, 11}, 815},
                 {false, ABL::SystemStateC::SENSOR_TPS, {1, 4, 5, 6, 11}, 804}};
    for (const auto& oRow : aRows)
    {
        // Set before the start, so that the page is opened with the row's sensor.
        ABL::SystemStateC::Instance()->SetMeasSensor(oRow.eSensor);
        Start(oRow.bStake);
        // Continuing past the job page this way needs no job, as its own F1 handling is not run.
        CloseAs(App::CTL_SELECT_JOB, GUI::EC_KEY_CONT);
        ASSERT_EQ(App::CTL_SELECT_TASK, ActiveId());
        GUI::ComboBoxDynCtrlC* poTasks = TaskPage()->GetSelectLine()->GetComboBoxInputCtrl();
        std::vector<short> vnTasks;
        for (size_t n = 0; n < poTasks->GetItemCount(); ++n)
        {
            vnTasks.push_back(poTasks->GetItemId(n));
        }
        EXPECT_EQ(oRow.vnTasks, vnTasks);
        long lPicture = 0;
        long lBackground = 0;
        ASSERT_TRUE(TaskPage()->GetEntryPicture(oRow.vnTasks[0], lPicture, lBackground));
        EXPECT_EQ(oRow.lFirstPicture, lPicture);
        EXPECT_EQ(803, lBackground);
        // The page shows the model's task.
        EXPECT_EQ(oRow.vnTasks[0], TaskPage()->GetSelectedId());
        StopRunning();
    }
    EXPECT_TRUE(UTL::GetAssertionReports().empty()) << Reports();
}

TEST_F(SelectionTest, ChoosingAnotherTaskDropsTheOffsetsAndShiftsWhileTheSameTaskKeepsThem)
{
    // A stake-out start already has task 2, so 2 stands for confirming the same task and 8 for a
    // change.
    for (const short nChosen : {short(2), short(8)})
    {
        Start(true);
        CloseAs(App::CTL_SELECT_JOB, GUI::EC_KEY_CONT);
        // Set after the start and before F1, so that whatever becomes of them is the work of the
        // task step.
        Model().SetItemVal(REF::RefLineModelC::MI_DEFINED_OFFSET, 1.5);
        Model().SetItemVal(REF::RefLineModelC::MI_DEFINED_VERTICAL_OFFSET, 0.25);
        ASSERT_TRUE(TaskPage()->SetSelectedId(nChosen));
        Running()->GetController(App::CTL_SELECT_TASK)->OnF1Pressed();
        Dispatch();
        EXPECT_EQ(nChosen, Model().GetTask());
        EXPECT_EQ(nChosen, Model().GetConfigModel()->GetTask());
        // With 2 the offsets stay at 1.5 and 0.25; with 8 both are back to 0.
        EXPECT_DOUBLE_EQ(nChosen == 2 ? 1.5 : 0.0, Model().GetDefinedOffset());
        EXPECT_DOUBLE_EQ(nChosen == 2 ? 0.25 : 0.0, Model().GetDefinedVerticalOffset());
        StopRunning();
    }
}

TEST_F(SelectionTest, TheSettingsOpenForTheTaskChosenOnThePageAndTheTaskPageShowsAgainAfterThem)
{
    Start(true);
    CloseAs(App::CTL_SELECT_JOB, GUI::EC_KEY_CONT);
    // Changes the selection on the page only. The model's task is still 2, which lets the test
    // tell the two apart.
    ASSERT_TRUE(TaskPage()->SetSelectedId(3));
    GUI::ControllerC* poTask = Running()->GetController(App::CTL_SELECT_TASK);
    // The settings open as a child of the task controller, so the application's active step does
    // not change; the child is reached through poTask.
    poTask->OnShiftF2Pressed();
    Dispatch();
    EXPECT_EQ(3, Model().GetConfigModel()->GetTask());
    ASSERT_NE(nullptr, poTask->GetController(REF::SelectTaskControllerC::CTL_Config));
    EXPECT_EQ(REF::SelectTaskControllerC::CTL_Config, poTask->GetActiveControllerId());
    // Still the model's task: the settings do not choose it.
    EXPECT_EQ(2, Model().GetTask());
    poTask->GetController(REF::SelectTaskControllerC::CTL_Config)->Close(GUI::EC_KEY_ESC);
    Dispatch();
    // After ESC the child is gone and not merely inactive, so opening the settings again needs a
    // new one.
    EXPECT_EQ(nullptr, poTask->GetController(REF::SelectTaskControllerC::CTL_Config));
    EXPECT_EQ(App::CTL_SELECT_TASK, ActiveId());
}

TEST_F(SelectionTest, ContinuingWithoutTheDtmBoxClearsTheDtmAndTheLineOfTheJobBefore)
{
    MakeJobs({{"Lines", ODM::DbJobC::JSK_None, 0, L"", {}}, {"Ground", ODM::DbJobC::JSK_Dtm, 0, L"", {L"Surface"}}});
    MakeCurrent("Lines", ODM::DbJobC::JSK_None, ABL::AppSystemInfoC::JM_DataJob);
    MakeCurrent("Ground", ODM::DbJobC::JSK_Dtm, ABL::AppSystemInfoC::JM_DtmJob);
    Start(true);
    // Values as an earlier use would have left them. They belong to a job that may no longer be
    // the current one, so continuing must clear them.
    Model().SetItemVal(REF::RefLineModelC::MI_LINE_INDEX, 12L);
    Model().SetItemVal(REF::RefLineModelC::MI_LINE_NAME, StringC(L"L1"));
    Model().SetItemVal(REF::RefLineModelC::MI_DTM_LAYER, StringC(L"Surface"));
    TickDtm(false);
    // Without the tick the line for the DTM job is hidden.
    EXPECT_FALSE(DtmJobs() == nullptr || JobPage()->GetCtrl(REF::SelectJobDialogC::DYN_DTM_JOB)->IsVisible());
    JobController()->OnF1Pressed();
    Dispatch();
    EXPECT_EQ(App::CTL_SELECT_TASK, ActiveId());
    // Starts filled, and lLine below starts at -1, so the checks for empty and 0 prove that the
    // model really gave these values.
    StringC strText(L"x");
    Model().GetItemVal(REF::RefLineModelC::MI_DTM_LAYER, strText);
    EXPECT_TRUE(strText.IsEmpty());
    EXPECT_FALSE(Model().IsDtmUsed());
    // The DTM job made current above is taken out of use as well, not just left out of the model.
    EXPECT_EQ(nullptr, ABL::AppSystemInfoC::Instance()->GetJobDatabase(ABL::AppSystemInfoC::JM_DtmJob));
    long lLine = -1;
    Model().GetItemVal(REF::RefLineModelC::MI_LINE_INDEX, lLine);
    EXPECT_EQ(0, lLine);
    Model().GetItemVal(REF::RefLineModelC::MI_LINE_NAME, strText);
    EXPECT_TRUE(strText.IsEmpty());
    EXPECT_TRUE(m_vstrMessages.empty());
    EXPECT_TRUE(UTL::GetAssertionReports().empty()) << Reports();
}

TEST_F(SelectionTest, TheLayersAreTheDtmJobsTerrainModelsAndTheChosenOneStaysWhereItCan)
{
    // Both DTM jobs have a "Surface", but only Terrain has an "Existing". Changing between them
    // shows when a chosen layer can be kept.
    MakeJobs({{"Lines", ODM::DbJobC::JSK_None, 0, L"", {}},
              {"Ground", ODM::DbJobC::JSK_Dtm, 0, L"", {L"Surface"}},
              {"Terrain", ODM::DbJobC::JSK_Dtm, 0, L"", {L"Existing", L"Surface"}}});
    MakeCurrent("Lines", ODM::DbJobC::JSK_None, ABL::AppSystemInfoC::JM_DataJob);
    Start(true);
    TickDtm(true);
    ChooseDtmJob("Ground");
    EXPECT_EQ((std::vector<std::string>{"Surface"}), LayerNames());
    // With a single layer there is nothing to choose, so the control takes no focus. With the two
    // of Terrain it can be changed.
    EXPECT_EQ(GUI::BaseCtrlC::CS_FocusUnable, JobPage()->GetDtmLayerCtrl()->GetCtrlState());
    ChooseDtmJob("Terrain");
    EXPECT_EQ((std::vector<std::string>{"Existing", "Surface"}), LayerNames());
    EXPECT_EQ(GUI::BaseCtrlC::CS_ReadWrite, JobPage()->GetDtmLayerCtrl()->GetCtrlState());
    // "Surface" was chosen in Ground and is kept by its name, though "Existing" is first in the
    // list.
    EXPECT_EQ("Surface", JobPage()->GetDtmLayerName().ToUtf8());
    ASSERT_TRUE(Layers()->SelectText(StringC(L"Existing")));
    ChooseDtmJob("Ground");
    // Ground has no "Existing": its one model is shown.
    EXPECT_EQ("Surface", JobPage()->GetDtmLayerName().ToUtf8());

    ChooseDtmJob("Terrain");
    // Has to be chosen again, as the visit to Ground left "Surface" selected.
    ASSERT_TRUE(Layers()->SelectText(StringC(L"Existing")));
    JobController()->OnF1Pressed();
    Dispatch();
    EXPECT_EQ(App::CTL_SELECT_TASK, ActiveId());
    EXPECT_TRUE(Model().IsDtmUsed());
    // The chosen layer must arrive in two places: in the framework as the current DTM layer and in
    // the application's model.
    EXPECT_EQ("Existing", ABL::GetCurrentDtmLayerName().ToUtf8());
    StringC strLayer;
    Model().GetItemVal(REF::RefLineModelC::MI_DTM_LAYER, strLayer);
    EXPECT_EQ("Existing", strLayer.ToUtf8());
    EXPECT_EQ("Terrain", ABL::AppSystemInfoC::Instance()->GetJobInfo(ABL::AppSystemInfoC::JM_DtmJob).GetJobName().ToUtf8());
    EXPECT_TRUE(UTL::GetAssertionReports().empty()) << Reports();
}

TEST_F(SelectionTest, TheTerrainModelsAreListedByNameAndReadTheirTrianglesWhenFirstNeeded)
{
    MakeJobs({{"Terrain", ODM::DbJobC::JSK_Dtm, 0, L"", {L"Existing", L"Surface"}}});
    // Declared outside the block below, so that the models outlive the job helper that was used to
    // list them.
    KRT::DtmCollectionT oDtms;
    {
        ABL::JobHelperC oJob;
        ASSERT_TRUE(oJob.Open(StringC(L"Terrain"), LOCAL));
        ASSERT_TRUE(KRT::JobLoaderC().LoadDtms(oJob.GetDatabase(), oDtms));
    }
    ASSERT_EQ(2u, oDtms.GetItemCount());
    GMP::RefCountPtrC<KRT::DtmC> spSurface;
    ASSERT_TRUE(oDtms.GetItem(1, spSurface));
    EXPECT_EQ("Surface", spSurface->GetName());
    // The triangles are still unread: the model holds a source from which it can fetch them.
    EXPECT_TRUE(spSurface->HasTriangleSource());
    // The job that listed the models is closed; the model reads its own triangles.
    KRT::DtmHeightResultC oResult;
    // The point (2,2) lies inside the triangle (0,0), (10,0), (0,10), because 2 + 2 is less than
    // 10. The triangle is level, so the height is that of the second model, 401.
    ASSERT_TRUE(spSurface->ComputeHeight(GMP::Point3DC(2.0, 2.0), oResult));
    EXPECT_DOUBLE_EQ(401.0, oResult.GetHeight().GetDbl());
    // The first use has read the triangles and given up the source, so they are not fetched a
    // second time.
    EXPECT_FALSE(spSurface->HasTriangleSource());
    EXPECT_EQ(1u, spSurface->GetTriangleCount());
    // A copy made before the first use reads them too.
    GMP::RefCountPtrC<KRT::DtmC> spExisting;
    ASSERT_TRUE(oDtms.GetItem(0, spExisting));
    // spExisting has not been used yet, so the copy takes over the source and not the triangles.
    // Copy and original then each come to one triangle.
    const KRT::DtmC oCopy(*spExisting);
    EXPECT_EQ(1u, oCopy.GetTriangleCount());
    EXPECT_EQ(1u, spExisting->GetTriangleCount());
}

TEST_F(SelectionTest, APreselectedStartFillsTheStartedLineIntoTheModelAndGoesStraightToItsStep)
{
    MakeJobs({{"Lines", ODM::DbJobC::JSK_None, 0, L"", {}}});
    MakeCurrent("Lines", ODM::DbJobC::JSK_None, ABL::AppSystemInfoC::JM_DataJob);
    ODM::DbDatabaseC* poJob = ABL::AppSystemInfoC::Instance()->GetJobDatabase(ABL::AppSystemInfoC::JM_DataJob);
    // Kerb has two segments, 30 + 40 = 70 long, and is a "line". Edge has one segment and is a
    // "straight". For Yard, an area, the length 0 means that it is not checked.
    const struct
    {
        const wchar_t* pszName;
        short nKind;
        std::vector<ODM::DbVertexS> vVertices;
        const char* pszType;
        double dLength;
    } aRows[] = {
        {L"Kerb", ODM::DbFeatureC::GK_Line, {{0.0, 0.0}, {0.0, 30.0}, {40.0, 30.0}}, "line", 70.0},
        {L"Edge", ODM::DbFeatureC::GK_Line, {{0.0, 0.0}, {0.0, 12.5}}, "straight", 12.5},
        {L"Yard", ODM::DbFeatureC::GK_Area, {{0.0, 0.0}, {10.0, 0.0}, {10.0, 10.0}}, "area", 0.0},
    };
    for (const auto& oRow : aRows)
    {
        ODM::DbObjectC oLine;
        {
            // The block commits the feature before it is preselected, because the application
            // looks it up by its id when it starts.
            ODM::DbTransactionC oTransaction;
            oTransaction.Begin();
            ODM::DbFeatureC oFeature;
            oFeature.SetName(StringC(oRow.pszName));
            oFeature.SetLineType(1);
            oFeature.SetGeometry(oRow.nKind, oRow.vVertices);
            oLine = poJob->InsertFeature(oFeature);
            oTransaction.Commit();
        }
        ABL::SystemStateC::Instance()->SetPreselectedTask('>', {ABL::PreselectedObjectS{oLine.GetId(), poJob}});
        Start(false);
        ASSERT_NE(nullptr, Running());
        // The job, task and line pages are passed over. What they would have put into the model
        // must therefore come from the preselected object, which the checks below go through item
        // by item.
        EXPECT_EQ(App::CTL_MEASURE_LINE, ActiveId());
        EXPECT_EQ(1, Model().GetTask());
        StringC strText;
        Model().GetItemVal(REF::RefLineModelC::MI_LINE_NAME, strText);
        EXPECT_EQ(StringC(oRow.pszName).ToUtf8(), strText.ToUtf8());
        Model().GetItemVal(REF::RefLineModelC::MI_LINE_TYPE, strText);
        EXPECT_EQ(oRow.pszType, strText.ToUtf8());
        long lIndex = 0;
        Model().GetItemVal(REF::RefLineModelC::MI_LINE_INDEX, lIndex);
        EXPECT_EQ(static_cast<long>(oLine.GetId()), lIndex);
        // lIndex is used again, now for the segment: the started line begins at its first one.
        Model().GetItemVal(REF::RefLineModelC::MI_SEGMENT_INDEX, lIndex);
        EXPECT_EQ(1, lIndex);
        if (oRow.dLength > 0.0)
        {
            double dLength = 0.0;
            Model().GetItemVal(REF::RefLineModelC::MI_LINE_LENGTH, dLength);
            EXPECT_NEAR(oRow.dLength, dLength, 1e-9);
        }
        // The chainage first offered is that of the line's start.
        EXPECT_DOUBLE_EQ(Model().GetItemValue(REF::RefLineModelC::MI_LINE_START_CHAINAGE).m_dValue,
                         Model().GetDefinedChainage());
        EXPECT_TRUE(UTL::GetAssertionReports().empty()) << Reports();
        StopRunning();
    }
    // A feature the job does not have ends the application.
    ABL::SystemStateC::Instance()->SetPreselectedTask('<', {ABL::PreselectedObjectS{9999, poJob}});
    Start(true);
    EXPECT_EQ(nullptr, Running());
}

TEST_F(SelectionTest, ADtmJobTheFrameworkCannotTakeKeepsThePageWithItsMessage)
{
    MakeJobs({{"Lines", ODM::DbJobC::JSK_None, 0, L"", {}}, {"Ground", ODM::DbJobC::JSK_Dtm, 0, L"", {L"Surface"}}});
    MakeCurrent("Lines", ODM::DbJobC::JSK_None, ABL::AppSystemInfoC::JM_DataJob);
    Start(true);
    TickDtm(true);
    ChooseDtmJob("Ground");
    // Set after the job was chosen, so the page still fills normally and the trouble comes when F1
    // hands the job to the framework. TearDown sets the state back to 0.
    ABL::AppSystemInfoC::Instance()->SetJobErrorState(ABL::AppSystemInfoC::JM_DtmJob, 1);
    JobController()->OnF1Pressed();
    Dispatch();
    EXPECT_EQ(App::CTL_SELECT_JOB, ActiveId());
    ASSERT_EQ(1u, m_vstrMessages.size());
    // The expected text is taken from the text database, so the test holds in whatever language is
    // loaded.
    EXPECT_EQ(StringC(TextDatabaseC::Instance().Get(0, 5204).c_str()).ToUtf8(), m_vstrMessages[0]);
}

TEST_F(SelectionTest, TheDataJobsCoordinateSystemMustFitTheOneTheSensorWorksIn)
{
    constexpr int NONE = ODM::DbJobC::CS_None;
    constexpr int NAMED = ODM::DbJobC::CS_Named;
    constexpr int WGS84 = ODM::DbJobC::CS_WGS84;
    // With SENSOR_TPS the two jobs must agree: the same name, case included, or no system in
    // either. With SENSOR_GNSS agreeing is not enough, since two jobs without a system are
    // refused; both need a named one. The refusals carry different texts, 359 and 362.
    const struct
    {
        const char* pszCase;
        ABL::SystemStateC::MeasSensorE eSensor;
        int nMeasType;
        const wchar_t* pszMeasName;
        int nDataType;
        const wchar_t* pszDataName;
        unsigned long ulMessage; // 0: accepted
    } aRows[] = {
        {"same names", ABL::SystemStateC::SENSOR_TPS, NAMED, L"CH1903", NAMED, L"CH1903", 0},
        {"other names", ABL::SystemStateC::SENSOR_TPS, NAMED, L"CH1903", NAMED, L"UTM32", 359},
        {"names differ in case", ABL::SystemStateC::SENSOR_TPS, NAMED, L"CH1903", NAMED, L"ch1903", 359},
        {"neither has one", ABL::SystemStateC::SENSOR_TPS, NONE, L"", NONE, L"", 0},
        {"only the data job has one", ABL::SystemStateC::SENSOR_TPS, NONE, L"", NAMED, L"UTM32", 359},
        {"receiver, same names", ABL::SystemStateC::SENSOR_GNSS, NAMED, L"CH1903", NAMED, L"CH1903", 0},
        {"receiver, data job without one", ABL::SystemStateC::SENSOR_GNSS, NAMED, L"CH1903", NONE, L"", 362},
        {"receiver, data job in WGS84", ABL::SystemStateC::SENSOR_GNSS, NAMED, L"CH1903", WGS84, L"", 362},
        {"receiver, framework in WGS84", ABL::SystemStateC::SENSOR_GNSS, WGS84, L"", NAMED, L"CH1903", 362},
        {"receiver, no system at all", ABL::SystemStateC::SENSOR_GNSS, NONE, L"", NONE, L"", 362},
    };
    // Gives each row its own pair of job names, Meas0 and Data0, then Meas1 and Data1, as the jobs
    // of earlier rows are only deactivated and not deleted. It is raised once per row, with the
    // second name.
    int nJob = 0;
    for (const auto& oRow : aRows)
    {
        SCOPED_TRACE(oRow.pszCase);
        const std::string strMeas = "Meas" + std::to_string(nJob);
        const std::string strData = "Data" + std::to_string(nJob++);
        // The names are passed as pointers into strMeas and strData, which live until the end of
        // the row.
        MakeJobs({{strMeas.c_str(), ODM::DbJobC::JSK_None, oRow.nMeasType, oRow.pszMeasName, {}},
                  {strData.c_str(), ODM::DbJobC::JSK_None, oRow.nDataType, oRow.pszDataName, {}}});
        // The measuring job carries the system that the sensor works in, the data job the one that
        // is checked against it.
        MakeCurrent(strMeas.c_str(), ODM::DbJobC::JSK_None, ABL::AppSystemInfoC::JM_MeasJob);
        MakeCurrent(strData.c_str(), ODM::DbJobC::JSK_None, ABL::AppSystemInfoC::JM_DataJob);
        ABL::SystemStateC::Instance()->SetMeasSensor(oRow.eSensor);
        // The list would otherwise still hold the message of a refused row before, and the count
        // of one below would fail.
        m_vstrMessages.clear();
        Start(true);
        JobController()->OnF1Pressed();
        Dispatch();
        if (oRow.ulMessage == 0)
        {
            EXPECT_TRUE(m_vstrMessages.empty());
            EXPECT_EQ(App::CTL_SELECT_TASK, ActiveId());
        }
        else
        {
            ASSERT_EQ(1u, m_vstrMessages.size());
            EXPECT_EQ(StringC(TextDatabaseC::Instance().Get(10010, oRow.ulMessage).c_str()).ToUtf8(), m_vstrMessages[0]);
            EXPECT_EQ(App::CTL_SELECT_JOB, ActiveId());
        }
        StopRunning();
        // The next row must start without this row's jobs being current.
        ClearJobs();
    }
}
} // namespace

// A job the page cannot read is said with the job's error box: the DTM job's layers stay
// empty, and a stake job whose coordinate system cannot be read is not taken on.
TEST_F(SelectionTest, AJobThePageCannotReadIsSaidAndNotTakenOn)
{
    MakeJobs({{"Lines", ODM::DbJobC::JSK_None, 0, L"", {}}, {"Ground", ODM::DbJobC::JSK_Dtm, 0, L"", {L"Surface"}}});
    MakeCurrent("Lines", ODM::DbJobC::JSK_None, ABL::AppSystemInfoC::JM_DataJob);
    Start(true);
    TickDtm(true);
    // The failure covers the filling of the layers alone, as the line page and its job were set up
    // before it and it is cleared right after.
    ODM::DbFaultC::FailAt("LoadFeature");
    ChooseDtmJob("Ground");
    ODM::DbFaultC::Clear();
    EXPECT_TRUE(LayerNames().empty());
    ASSERT_EQ(1u, m_vstrMessages.size());
    // The box must carry the text of the failure itself and not just a general message.
    EXPECT_NE(std::string::npos, m_vstrMessages[0].find("injected failure")) << m_vstrMessages[0];
    EXPECT_TRUE(UTL::GetAssertionReports().empty()) << Reports();

    // Takes the DTM out of play, so that F1 in this half depends on the data job and its
    // coordinate system.
    TickDtm(false);
    m_vstrMessages.clear();
    // The system cannot be read, so whether it fits is unknown. The page must stay and say so, and
    // not take the job as one without a system.
    ODM::DbFaultC::FailAt("GetCoordSystem");
    JobController()->OnF1Pressed();
    Dispatch();
    ODM::DbFaultC::Clear();
    EXPECT_EQ(App::CTL_SELECT_JOB, ActiveId());
    ASSERT_EQ(1u, m_vstrMessages.size());
    EXPECT_NE(std::string::npos, m_vstrMessages[0].find("injected failure")) << m_vstrMessages[0];
    EXPECT_TRUE(UTL::GetAssertionReports().empty()) << Reports();
    // The same page and job once more, with the failure gone: the refused attempt must leave
    // nothing behind that blocks the next.
    JobController()->OnF1Pressed();
    Dispatch();
    EXPECT_EQ(App::CTL_SELECT_TASK, ActiveId()) << "read again, the job is taken on";
}
