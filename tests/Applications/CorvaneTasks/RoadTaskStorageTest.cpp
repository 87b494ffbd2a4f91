// Road tasks in the road job: the lists by name and by last use, free names, load,
// store and delete, and the task management's iterator over them.
#include "TaskJobFixture.h"

#include "CV_ConfigI.h"
#include "CV_JobConfig.h"
#include "CV_LastUsedItemIterator.h"
#include "CV_ObjectWizardModel.h"
#include "CV_SetoutMethodContainer.h"
#include "CV_SetoutModel.h"
#include "CV_SetoutValueItems.h"
#include "CV_DbRoadTaskAccessor.h"
#include "ABL/ReportDbError.h"
#include "CorvaneTestSupport.h"
#include "GUI/BusyIndicatorC.h"
#include "ODM/DbApplicationC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbFaultC.h"
#include "ODM/DbStorageC.h"

#include <cmath>
#include <functional>
#include <memory>

using namespace TasksTest;

namespace
{
using RoadTaskStorageTest = TaskJobTest;

// The names already stored, in the order of storing, and the name that has to be proposed next.
struct NewNameCaseS
{
    std::vector<const char*> vpszStored;
    const char* pszExpected;
};

class RoadTaskNewNameTest : public RoadTaskStorageTest, public ::testing::WithParamInterface<NewNameCaseS>
{
};

// The proposal is the name of the active method's task type with the smallest number from 1 that
// is not taken.
TEST_P(RoadTaskNewNameTest, FirstFreeNameOfTheTaskType)
{
    for (const char* pszName : GetParam().vpszStored)
    {
        Store(pszName);
    }
    ASSERT_TRUE(Model().LoadAllTasks(true));
    StringC strName;
    Model().GetNewTaskName(strName);
    EXPECT_EQ(GetParam().pszExpected, strName.ToUtf8());
}

// Gaps are filled: 1 and 3 stored give 2, and 2 alone gives 1. The order of storing does not
// matter, "STRINGLINE1" takes number 1 because case is ignored, and nine names lead on to a number
// with two digits.
INSTANTIATE_TEST_SUITE_P(
    Names, RoadTaskNewNameTest,
    ::testing::Values(NewNameCaseS{{}, "Stringline1"}, NewNameCaseS{{"Stringline1"}, "Stringline2"},
                      NewNameCaseS{{"Stringline3", "Stringline1", "Stringline2"}, "Stringline4"},
                      NewNameCaseS{{"Stringline2"}, "Stringline1"}, NewNameCaseS{{"Stringline1", "Stringline3"}, "Stringline2"},
                      NewNameCaseS{{"STRINGLINE1"}, "Stringline2"},
                      NewNameCaseS{{"Stringline1", "Stringline2", "Stringline3", "Stringline4", "Stringline5", "Stringline6",
                                    "Stringline7", "Stringline8", "Stringline9"},
                                   "Stringline10"}));

// A task item carries two times: GetDateTime is when the task was stored, GetValue when it was
// last used. They are equal until the task is loaded, and the second list is sorted by the last
// use, newest first.
TEST_F(RoadTaskStorageTest, ListsByNameAndByLastUse)
{
    // The first task stored gets the time 1.7e9 + 1 and the second 1.7e9 + 2. B, A and C are
    // stored in that order, so the last use lists C, A, B while the names list A, B, C.
    const unsigned long ulB = Store("B");
    const unsigned long ulA = Store("A", "second");
    Store("C");
    ASSERT_TRUE(Model().LoadAllTasks(false));
    EXPECT_EQ((std::vector<std::string>{"A", "B", "C"}), Names(CV::ObjectWizardModelC::LIST_ByName));
    EXPECT_EQ((std::vector<std::string>{"C", "A", "B"}), Names(CV::ObjectWizardModelC::LIST_ByLastUse));
    const CV::TaskItemC* poA = Model().GetTaskItem(0, CV::ObjectWizardModelC::LIST_ByName);
    EXPECT_EQ(ulA, poA->GetRecordId());
    EXPECT_DOUBLE_EQ(1.7e9 + 2.0, poA->GetValue());
    EXPECT_DOUBLE_EQ(1.7e9 + 2.0, poA->GetDateTime());
    // The two description lines come back as one text with a blank in between.
    EXPECT_EQ("first second", poA->GetDescription().ToUtf8());
    // An index equal to the number of tasks gives null, and so does a list kind that does not
    // exist, as in the next check.
    EXPECT_EQ(nullptr, Model().GetTaskItem(3, CV::ObjectWizardModelC::LIST_ByName));
    EXPECT_EQ(nullptr, Model().GetTaskItem(0, 3));
    EXPECT_TRUE(CorvaneTest::WasReported("false"));

    // A load is a use: B comes first by last use, its own time stamp stays.
    m_dNow += 10.0;
    ASSERT_TRUE(Model().LoadTask(ulB));
    EXPECT_EQ(ulB, Model().GetCurrentTaskId());
    // The lists are read again here before the new order is looked at.
    ASSERT_TRUE(Model().LoadAllTasks(true));
    EXPECT_EQ((std::vector<std::string>{"B", "C", "A"}), Names(CV::ObjectWizardModelC::LIST_ByLastUse));
    EXPECT_DOUBLE_EQ(m_dNow, Model().GetTaskItem(0, CV::ObjectWizardModelC::LIST_ByLastUse)->GetValue());
    EXPECT_DOUBLE_EQ(1.7e9 + 1.0, Model().GetTaskItem(0, CV::ObjectWizardModelC::LIST_ByLastUse)->GetDateTime());
}

// Methods 1 and 501 are stake and check of the same type and see the same task. Method 2 is
// another type, and its task shows up only under method 2.
TEST_F(RoadTaskStorageTest, StakeAndCheckShareTheirTypesTasksOnly)
{
    Store("Stake");
    UseMethod(2);
    Store("Slope");
    for (const long lMethod : {1L, 501L})
    {
        UseMethod(lMethod);
        ASSERT_TRUE(Model().LoadAllTasks(true));
        EXPECT_EQ(std::vector<std::string>{"Stake"}, Names(CV::ObjectWizardModelC::LIST_ByName)) << lMethod;
    }
    UseMethod(2);
    ASSERT_TRUE(Model().LoadAllTasks(true));
    EXPECT_EQ(std::vector<std::string>{"Slope"}, Names(CV::ObjectWizardModelC::LIST_ByName));
}

TEST_F(RoadTaskStorageTest, LoadBringsBackTheTaskWithRoadJobLines)
{
    Model().SetTaskCreator(StringC::FromUtf8("surveyor"));
    // The line is given the data job as its source on purpose. Only its id survives the round
    // trip: 42 comes back, but with the road job as source.
    Model().GetData()->m_oTaskData.m_aoLines[0] = CV::ElementIdentityC(42, CV::ElementIdentityC::SD_DataJob);
    const unsigned long ulId = Store("Task");
    // Empties the model, so what is compared below can only have come from the job.
    Model().Reset(0);
    ASSERT_TRUE(Model().LoadTask(ulId));
    EXPECT_EQ("Task", Model().GetTaskName().ToUtf8());
    EXPECT_EQ("first", Model().GetTaskDescription1().ToUtf8());
    EXPECT_EQ("surveyor", Model().GetTaskCreator().ToUtf8());
    const CV::ElementIdentityC& oLine = Model().GetData()->m_oTaskData.m_aoLines[0];
    EXPECT_EQ(42u, oLine.GetUniqueId());
    EXPECT_EQ(CV::ElementIdentityC::SD_RoadJob, oLine.GetSource());
    // Loading also fills the saved copy of the task data, not only the working copy.
    EXPECT_EQ("Task", Model().GetData()->m_oSavedTaskData.m_strTaskName.ToUtf8());
}

// An add-on's model sees whether the busy indicator is up while its task fields load.
class BusyProbeModelC : public CV::ObjectWizardModelC
{
public:
    // LoadTask calls this in the middle of loading, the only moment at which the indicator can be
    // seen up; when LoadTask returns it is down again.
    void LoadTaskExtra(CV::DbRoadTaskAccessorC*) override { m_bBusyWhileLoading = GUI::BusyIndicatorC::IsBusy(); }
    bool m_bBusyWhileLoading = false;
};

TEST_F(RoadTaskStorageTest, TaskLoadsUnderTheBusyIndicator)
{
    const unsigned long ulId = Store("Task");
    // A second model besides the shared one: the task is found through its record id, without the
    // lists having been loaded into this model.
    GMP::RefCountPtrC<BusyProbeModelC> spProbe(new BusyProbeModelC());
    ASSERT_TRUE(spProbe->LoadTask(ulId));
    EXPECT_TRUE(spProbe->m_bBusyWhileLoading);
    EXPECT_FALSE(GUI::BusyIndicatorC::IsBusy());
}

TEST_F(RoadTaskStorageTest, StoredLayerBeyondTheLoadedLayersKeepsTheSelection)
{
    ASSERT_TRUE(Model().GetLayerFromDb());
    ASSERT_EQ(1u, Model().GetLayerCount());
    ASSERT_TRUE(Model().SetSelectedLayer(0));
    const unsigned long ulId = Store("Task");
    {
        // Writes the layer index into the stored record past the model, as if the task had been
        // made when the road had more layers. Only index 0 exists, so 3 is out of range.
        CV::DbRoadTaskAccessorC oAccessor(JobConfig()->GetDatabase());
        oAccessor.Attach(JobConfig()->GetDatabase()->GetRecord(ulId));
        oAccessor.SetSelectedLayer(3);
    }
    ASSERT_TRUE(Model().LoadTask(ulId));
    // The stored index is ignored and the selection made before stays; the rest of the task is
    // loaded all the same.
    EXPECT_EQ(0, Model().GetSelectedLayerIndex());
    EXPECT_EQ("Task", Model().GetTaskName().ToUtf8());
}

// The lines each method needs; a task without them still loads, and each missing one is
// reported by its own assertion.
struct RequiredLinesCaseS
{
    long lMethodId;
    // The asserted expressions as they stand in the model's source, in the order in which they are
    // checked.
    std::vector<std::string> vstrReports;
};

class RoadTaskRequiredLinesTest : public RoadTaskStorageTest, public ::testing::WithParamInterface<RequiredLinesCaseS>
{
};

TEST_P(RoadTaskRequiredLinesTest, MissingLinesAreReportedAndTheTaskStillLoads)
{
    UseMethod(GetParam().lMethodId);
    const unsigned long ulId = Store("Task");
    // Storing may report assertions of its own; only those of the load are to be compared.
    UTL::ClearAssertionReports();
    ASSERT_TRUE(Model().LoadTask(ulId));
    EXPECT_EQ("Task", Model().GetTaskName().ToUtf8());
    std::vector<std::string> vstrReports;
    for (const UTL::AssertionReportS& oReport : UTL::GetAssertionReports())
    {
        vstrReports.push_back(oReport.strExpression);
    }
    // Compares the whole list, so an additional report, a missing one or another order fails too.
    EXPECT_EQ(GetParam().vstrReports, vstrReports);
}

const std::string LINE_MID = "GetData()->m_oTaskData.m_oLineMid.IsValid()";
// The lambda names each case after its method id, so the ids in this table have to be unique.
// Method 6 needs no lines and therefore reports nothing.
INSTANTIATE_TEST_SUITE_P(
    Methods, RoadTaskRequiredLinesTest,
    ::testing::Values(RequiredLinesCaseS{1, {LINE_MID}}, RequiredLinesCaseS{509, {LINE_MID}},
                      RequiredLinesCaseS{502,
                                         {"GetData()->m_oTaskData.m_oLineLftSlope.IsValid()",
                                          "GetData()->m_oTaskData.m_oLineRgtSlope.IsValid()"}},
                      RequiredLinesCaseS{3,
                                         {"GetData()->m_oTaskData.m_oLineLftXSlope.IsValid()",
                                          "GetData()->m_oTaskData.m_oLineRgtXSlope.IsValid()"}},
                      RequiredLinesCaseS{505,
                                         {"GetData()->m_oTaskData.m_oLineLftCrown.IsValid()",
                                          "GetData()->m_oTaskData.m_oLineMidCrown.IsValid()",
                                          "GetData()->m_oTaskData.m_oLineRgtCrown.IsValid()"}},
                      RequiredLinesCaseS{6, {}}),
    [](const ::testing::TestParamInfo<RequiredLinesCaseS>& oInfo) { return std::to_string(oInfo.param.lMethodId); });

TEST_F(RoadTaskStorageTest, TaskDataAndSetoutValuesComeBack)
{
    Model().SetShiftHorz(CV::ObjectWizardModelC::SHIFT_Parabolic);
    Model().SetApplyShiftHoriz(true);
    Model().SetShiftBeginHoriz(0.125);
    Model().SetChainageBeginHoriz(KRT::ChainageC(150.0));
    Model().SetTravellerHeight(1.5);
    Model().SetDefinedChainage(KRT::ChainageC(120.0));
    // The task is stored before the set-out values exist. They are added to the same record
    // afterwards by StoreSetoutValues, which works on the current task.
    const unsigned long ulId = Store("Task");
    CV::SetoutModelC* poSetout = CV::ConfigContainerC::Instance()->GetActiveSetoutModel();
    ASSERT_NE(nullptr, poSetout);

    // Measuring ends at chainage 230 with an increment of -10.
    poSetout->SetChainage(45, KRT::ChainageC(230.0));
    poSetout->SetDouble(50, KRT::ValueC(-10.0));
    EXPECT_TRUE(Model().StoreSetoutValues());

    // Both the wizard model and the set-out model are emptied; otherwise the old values would pass
    // the checks below.
    Model().Reset(0);
    poSetout->ResetData(0);
    ASSERT_TRUE(Model().LoadTask(ulId));
    EXPECT_EQ(CV::ObjectWizardModelC::SHIFT_Parabolic, Model().GetShiftHorz());
    EXPECT_TRUE(Model().GetApplyShiftHoriz());
    EXPECT_DOUBLE_EQ(0.125, Model().GetShiftBeginHoriz());
    EXPECT_DOUBLE_EQ(150.0, Model().GetChainageBeginHoriz().GetDbl());
    EXPECT_DOUBLE_EQ(1.5, Model().GetTravellerHeight());
    EXPECT_DOUBLE_EQ(120.0, Model().GetDefinedChainage().GetDbl());
    // Only item 45 was written. The load spreads the one stored chainage, 230, over the three
    // items.
    for (const long lItemId : {45L, 47L, 48L})
    {
        KRT::ChainageC oChainage;
        oChainage = poSetout->GetChainage(lItemId);
        EXPECT_DOUBLE_EQ(230.0, oChainage.GetDbl()) << lItemId;
    }
    KRT::ValueC oValue;
    oValue = poSetout->GetDouble(50);
    EXPECT_DOUBLE_EQ(-10.0, oValue.GetDbl());
    // Stake offsets the task never had are defined as 0.
    oValue = poSetout->GetDouble(184);
    ASSERT_TRUE(oValue.IsValid());
    EXPECT_DOUBLE_EQ(0.0, oValue.GetDbl());
}

// The same stored chainage of 230 that a stake load brings back into item 45 must not appear when
// the check application loads the task.
TEST_F(RoadTaskStorageTest, CheckApplicationLeavesTheDefinedChainageOpen)
{
    CV::SetoutModelC* poSetout = CV::ConfigContainerC::Instance()->GetActiveSetoutModel();
    poSetout->SetChainage(45, KRT::ChainageC(230.0));
    const unsigned long ulId = Store("Task");
    EXPECT_TRUE(Model().StoreSetoutValues());
    // Switched on after storing and off right after loading, so that only the load runs as check.
    CV::ConfigContainerC::Instance()->SetCheckSetoutActive(true);
    poSetout->ResetData(0);
    ASSERT_TRUE(Model().LoadTask(ulId));
    CV::ConfigContainerC::Instance()->SetCheckSetoutActive(false);
    KRT::ChainageC oChainage;
    oChainage = poSetout->GetChainage(45);
    EXPECT_FALSE(oChainage.IsValid());
}

// Id 0 means that no task is current. That counts as success, so ending a measurement without a
// task does not show an error.
TEST_F(RoadTaskStorageTest, SetoutValuesWithoutCurrentTaskWriteNothing)
{
    Model().SetCurrentTaskId(0);
    EXPECT_TRUE(Model().StoreSetoutValues());
}

TEST_F(RoadTaskStorageTest, NamesAreFoundIgnoringCase)
{
    const unsigned long ulId = Store("Task");
    ASSERT_TRUE(Model().LoadAllTasks(true));
    // Storing has made the task current. Clearing that first proves that the id at the end was set
    // by SelectTaskByName.
    Model().SetCurrentTaskId(0);
    EXPECT_TRUE(Model().TaskNameExists(StringC::FromUtf8("TASK")));
    EXPECT_FALSE(Model().TaskNameExists(StringC::FromUtf8("Task2")));
    // An empty name selects nothing and is answered with false.
    EXPECT_FALSE(Model().SelectTaskByName(StringC()));
    EXPECT_TRUE(Model().SelectTaskByName(StringC::FromUtf8("task")));
    EXPECT_EQ(ulId, Model().GetCurrentTaskId());
}

// StoreTask(true) writes into the record of the current task instead of adding one. Without a
// current task it is reported and refused; with one, the new name replaces the old under the same
// record id, and the list still has one entry.
TEST_F(RoadTaskStorageTest, UpdateNeedsACurrentTask)
{
    UTL::ClearAssertionReports();
    EXPECT_FALSE(Model().StoreTask(true));
    EXPECT_TRUE(CorvaneTest::WasReported("false"));
    const unsigned long ulId = Store("Task");
    Model().SetTaskName(StringC::FromUtf8("Renamed"));
    EXPECT_TRUE(Model().StoreTask(true));
    EXPECT_EQ(ulId, Model().GetCurrentTaskId());
    ASSERT_TRUE(Model().LoadAllTasks(true));
    EXPECT_EQ(std::vector<std::string>{"Renamed"}, Names(CV::ObjectWizardModelC::LIST_ByName));
}

// A task operation the job refuses tells the surveyor in the error box, once, and fails:
// the set-out values kept when measuring ends as much as a load or a delete.
TEST_F(RoadTaskStorageTest, ARefusedTaskOperationIsToldInTheErrorBox)
{
    struct CaseS
    {
        const char* pszName;
        // The database operation in which the fault is raised; it has to be one that the operation
        // under test really uses.
        const char* pszFailing;
        std::function<bool(CV::ObjectWizardModelC&, unsigned long)> fnRun;
    } aCases[] = {
        {"StoreSetoutValues", "SetField", [](CV::ObjectWizardModelC& oModel, unsigned long) { return oModel.StoreSetoutValues(); }},
        {"LoadTask", "GetField", [](CV::ObjectWizardModelC& oModel, unsigned long ulId) { return oModel.LoadTask(ulId); }},
        {"DeleteTask", "DeleteRecord", [](CV::ObjectWizardModelC& oModel, unsigned long ulId) { return oModel.DeleteTask(ulId); }},
    };
    std::vector<long> vShown;
    ABL::SetDbErrorMessageHandler([&vShown](long lCode, const StringC&) { vShown.push_back(lCode); });
    // A guard that takes the handler away on every way out, also when an ASSERT_TRUE leaves early,
    // because the handler holds a reference to vShown. The pointer must not be null, or the
    // deleter would not run, and the guard has to be declared after vShown so that it goes first.
    const std::unique_ptr<void, void (*)(void*)> poHandlerGone(&vShown,
                                                               [](void*) { ABL::SetDbErrorMessageHandler(nullptr); });
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszName);
        vShown.clear();
        // A new task for each case, since the last case is about deleting one.
        const unsigned long ulId = Store("Task");
        ASSERT_TRUE(Model().LoadAllTasks(true));
        // Armed only after storing and listing, so that the first matching call, the one that
        // fails with 901, belongs to the operation under test.
        ODM::DbFaultC::FailAt(oCase.pszFailing, 1, 901);
        EXPECT_FALSE(oCase.fnRun(Model(), ulId));
        ODM::DbFaultC::Clear();
        // Exactly one entry: a second message for the same fault would fail as well as none.
        EXPECT_EQ(std::vector<long>{901}, vShown);
    }
}

// The tasks of a job on a full card are listed: finding the road's object writes nothing.
TEST_F(RoadTaskStorageTest, TheTasksOfAJobThatTakesNoWriteAreListed)
{
    Store("A");
    ASSERT_TRUE(Model().LoadAllTasks(true));
    // Armed between the two loads, so the fault waits for a write made by the second one.
    ODM::DbFaultC::FailAt("SetApplicationModified", 1, 901);
    EXPECT_TRUE(Model().LoadAllTasks(true));
    // A fault that is still armed has not been hit, so the call was never made; the successful
    // load alone would not prove that.
    EXPECT_TRUE(ODM::DbFaultC::IsArmed()) << "no write was tried";
    ODM::DbFaultC::Clear();
    EXPECT_EQ(std::vector<std::string>{"A"}, Names(CV::ObjectWizardModelC::LIST_ByName));
}

// DeleteTask takes only ids that are in the lists now loaded, which hold the active method's type.
// A valid record id of another type is refused, and so is one deleted before.
TEST_F(RoadTaskStorageTest, DeleteOnlyWhatTheListsHold)
{
    const unsigned long ulA = Store("A");
    Store("B");
    UseMethod(2);
    const unsigned long ulSlope = Store("Slope");
    UseMethod(1);
    ASSERT_TRUE(Model().LoadAllTasks(true));
    // The slope task is in the job but not in the stringline lists.
    EXPECT_FALSE(Model().DeleteTask(ulSlope));
    EXPECT_TRUE(Model().DeleteTask(ulA));
    // Both lists lose the entry at once, without being read again. The reload that follows shows
    // that the record is gone from the job as well.
    EXPECT_EQ(std::vector<std::string>{"B"}, Names(CV::ObjectWizardModelC::LIST_ByName));
    EXPECT_EQ(std::vector<std::string>{"B"}, Names(CV::ObjectWizardModelC::LIST_ByLastUse));
    ASSERT_TRUE(Model().LoadAllTasks(true));
    EXPECT_EQ(std::vector<std::string>{"B"}, Names(CV::ObjectWizardModelC::LIST_ByName));
    EXPECT_FALSE(Model().DeleteTask(ulA));
}

// The iterator keeps a selected index into one of the model's lists; the tasks stay in the model,
// so it shows what LoadAllTasks has last read.
TEST_F(RoadTaskStorageTest, IteratorNavigatesSearchesAndDeletes)
{
    CV::TaskMgmtIteratorC oIterator;
    oIterator.SetListKind(CV::ObjectWizardModelC::LIST_ByName);
    UTL::ClearAssertionReports();
    // On an empty list the last index is 0 - 1 = -1. That is reported, and the text getters answer
    // with dashes instead of reading an item.
    oIterator.GoToEnd(true);
    EXPECT_TRUE(CorvaneTest::WasReported("SetSelectedIndex(GetItemCount() - 1)"));
    EXPECT_EQ("----", oIterator.GetDateStr().ToUtf8());
    EXPECT_EQ("----", oIterator.GetCreator().ToUtf8());

    // Sorted by name the list is Ramp, Road 1, Road 2. The blank second description line of Road 1
    // is dropped, so its description is just "first".
    Store("Road 2");
    Store("Road 1", "  ");
    Store("Ramp");
    ASSERT_TRUE(Model().LoadAllTasks(true));
    // GoToEnd(false) goes to the first item, GoToEnd(true) to the last. Previous and Next return
    // false at their end of the list.
    oIterator.GoToEnd(false);
    EXPECT_TRUE(oIterator.IsAtFirst());
    EXPECT_FALSE(oIterator.Previous());
    EXPECT_EQ("Ramp", oIterator.GetElementStr().ToUtf8());
    oIterator.GoToEnd(true);
    EXPECT_TRUE(oIterator.IsAtLast());
    EXPECT_FALSE(oIterator.Next());

    // The start of a name is enough, and the first item that fits is taken: "Road" selects Road 1,
    // not Road 2.
    EXPECT_TRUE(oIterator.SearchName(StringC::FromUtf8("Road"), false));
    EXPECT_EQ("Road 1", oIterator.GetElementStr().ToUtf8());
    EXPECT_EQ("first", oIterator.GetDescription().ToUtf8());
    // Between "Ramp" and "Road 1": the item before the first greater name.
    EXPECT_TRUE(oIterator.SearchName(StringC::FromUtf8("Rb"), true));
    EXPECT_EQ("Ramp", oIterator.GetElementStr().ToUtf8());
    // The same text with the flag false finds nothing, since no name starts with "Rb".
    EXPECT_FALSE(oIterator.SearchName(StringC::FromUtf8("Rb"), false));

    oIterator.GoToEnd(false);
    // The index stays at 0 after Ramp is deleted, so the selection moves on to the item that took
    // its place, Road 1.
    EXPECT_TRUE(oIterator.DeleteSelected());
    EXPECT_EQ(0, oIterator.GetSelectedIndex());
    EXPECT_EQ("Road 1", oIterator.GetElementStr().ToUtf8());
    // Moving through the list does not change the current task; SelectTask makes the selected item
    // the model's current one.
    oIterator.SelectTask();
    EXPECT_EQ(Model().GetTaskItem(0, CV::ObjectWizardModelC::LIST_ByName)->GetRecordId(), Model().GetCurrentTaskId());
}
} // namespace

// Reset drops the lists and the current task in the model only; the records stay in the job and
// are found by the next load.
TEST_F(RoadTaskStorageTest, ModelResetDropsTheListsAndTheModelReadsThemAgain)
{
    Store("A");
    Store("B");
    ASSERT_TRUE(Model().LoadAllTasks(false));
    EXPECT_EQ(2, Model().GetTaskCount());
    // Makes B the current task, so that the id of 0 after the reset is a real change.
    ASSERT_TRUE(Model().SelectTaskByName(StringC(L"b")));
    Model().Reset(1);
    EXPECT_EQ(0, Model().GetTaskCount());
    EXPECT_EQ(0u, Model().GetCurrentTaskId());
    // The argument false is enough here, since the reset has left no lists to reuse.
    ASSERT_TRUE(Model().LoadAllTasks(false));
    EXPECT_EQ(2, Model().GetTaskCount());
}

// The manual slope of a task comes back into the slope items, with the hinge height
// field its hinge type uses; a hinge on the DTM needs a DTM job, else it becomes absolute.
TEST_F(RoadTaskStorageTest, ManualSlopeFieldsRoundTripByHingeType)
{
    // One row per hinge type. Type 0 brings back the absolute height of 101.5, types 1 and 3 the
    // relative height of 0.25, and types 2 and 4 neither. Type 3 without a DTM job turns into type
    // 0 but keeps its relative height, so the absolute one is 0.
    const struct
    {
        long lType;
        bool bDtmJob;
        long lTypeBack;
        double dAbsoluteBack;
        double dRelativeBack;
    } aCases[] = {{0, false, 0, 101.5, 0.0}, {1, false, 1, 0.0, 0.25}, {2, false, 2, 0.0, 0.0},
                  {3, true, 3, 0.0, 0.25},   {3, false, 0, 0.0, 0.25}, {4, false, 4, 0.0, 0.0}};
    UseMethod(4);
    CV::SetoutModelC* poSetout = CV::ConfigContainerC::Instance()->GetActiveSetoutModel();
    ASSERT_NE(nullptr, poSetout);
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(testing::Message() << "type " << oCase.lType << " DTM job " << oCase.bDtmJob);
        CV::JobSelectionInfoC::Instance()->SetUseDTMJob(oCase.bDtmJob);
        poSetout->SetLong(CV::MVI_DefSlpDir, 1);
        poSetout->SetDouble(CV::MVI_DefRatSlpCut, 0.5);
        poSetout->SetDouble(CV::MVI_DefRatSlpFil, 0.75);
        poSetout->SetBool(CV::MVI_ApplyDefHng, true);
        poSetout->SetLong(CV::MVI_SlpHngTyp, oCase.lType);
        // All three hinge values are set for each type, so the 0 expected for a height shows that
        // it was not brought back for that type.
        poSetout->SetDouble(CV::MVI_DefHngAbsOff, -0.5);
        poSetout->SetDouble(CV::MVI_DefHngAbsHgt, 101.5);
        poSetout->SetDouble(CV::MVI_DefHngRelHgt, 0.25);
        // Type 3 occurs twice, so the suffix keeps the names apart: "Manual3d" with a DTM job,
        // "Manual3" without.
        const unsigned long ulId = Store(("Manual" + std::to_string(oCase.lType) + (oCase.bDtmJob ? "d" : "")).c_str());
        poSetout->ResetData(0);
        // A value different from the stored 0.5, which the load has to overwrite.
        poSetout->SetDouble(CV::MVI_DefRatSlpCut, 0.1);
        ASSERT_TRUE(Model().LoadTask(ulId));
        EXPECT_EQ(1, poSetout->GetLong(CV::MVI_DefSlpDir));
        EXPECT_DOUBLE_EQ(0.5, poSetout->GetDouble(CV::MVI_DefRatSlpCut).GetDbl());
        EXPECT_DOUBLE_EQ(0.75, poSetout->GetDouble(CV::MVI_DefRatSlpFil).GetDbl());
        EXPECT_TRUE(poSetout->GetBool(CV::MVI_ApplyDefHng));
        EXPECT_EQ(oCase.lTypeBack, poSetout->GetLong(CV::MVI_SlpHngTyp));
        EXPECT_DOUBLE_EQ(-0.5, poSetout->GetDouble(CV::MVI_DefHngAbsOff).GetDbl());
        EXPECT_DOUBLE_EQ(oCase.dAbsoluteBack, poSetout->GetDouble(CV::MVI_DefHngAbsHgt).GetDbl());
        EXPECT_DOUBLE_EQ(oCase.dRelativeBack, poSetout->GetDouble(CV::MVI_DefHngRelHgt).GetDbl());
    }
    // The job selection is a singleton; the flag must not reach the next test.
    CV::JobSelectionInfoC::Instance()->SetUseDTMJob(false);
}

// A task written without manual slope fields (by a stringline method, or another program)
// gives a manual slope of one in two both ways and a hinge on the line.
TEST_F(RoadTaskStorageTest, TaskWithoutManualSlopeFieldsGivesTheirDefaults)
{
    UseMethod(4);
    CV::SetoutModelC* poSetout = CV::ConfigContainerC::Instance()->GetActiveSetoutModel();
    const unsigned long ulId = Store("Plain");
    // The task is stored by a slope method and then stripped of its manual slope fields in the
    // record itself, which gives the same record as one written without them.
    ODM::DbGenericResultC oRecord = JobConfig()->GetDatabase()->GetRecord(ulId);
    for (const char* pszKey : {"_ManSlpCutRatio", "_ManSlpFillRatio", "_ManSlpHngOff", "_ManSlpHngType"})
    {
        oRecord.RemoveField(pszKey);
    }
    // Values that differ from the defaults. They would still be there if the load skipped missing
    // fields instead of writing the defaults.
    poSetout->SetDouble(CV::MVI_DefRatSlpCut, 0.1);
    poSetout->SetDouble(CV::MVI_DefHngAbsOff, 3.0);
    ASSERT_TRUE(Model().LoadTask(ulId));
    // The slope is held as an angle, not as a ratio: the tangent of 2 gives about 1.107 radians
    // for one in two.
    EXPECT_DOUBLE_EQ(std::atan(2.0), poSetout->GetDouble(CV::MVI_DefRatSlpCut).GetDbl());
    EXPECT_DOUBLE_EQ(std::atan(2.0), poSetout->GetDouble(CV::MVI_DefRatSlpFil).GetDbl());
    EXPECT_DOUBLE_EQ(0.0, poSetout->GetDouble(CV::MVI_DefHngAbsOff).GetDbl());
    EXPECT_EQ(0, poSetout->GetLong(CV::MVI_SlpHngTyp));
}
