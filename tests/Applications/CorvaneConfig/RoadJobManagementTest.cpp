// The road-job management that the road-job line opens: the list dialog per device and
// the device switch, the keys on the none entry, deleting with confirmation, editing the
// job's properties with the checks of a new name, registering a job only once it opened,
// and what the box shows after CONT, QUIT and ESC.
#include "CV_ConfigContainer.h"
#include "CV_ConfigI.h"
#include "CV_JobComboBox.h"
#include "CV_JobComboLine.h"
#include "CV_JobConfig.h"
#include "CV_RoadJobEditController.h"
#include "CV_RoadJobEditDialog.h"
#include "CV_RoadJobMainDialog.h"
#include "CV_RoadJobManagement.h"

#include "ABL/AppSystemInfoC.h"
#include "ABL/DatabaseDynListC.h"
#include "ABL/JobsModelC.h"
#include "Common/TextDatabaseC.h"
#include "GUI/AppManagerC.h"
#include "GUI/ApplicationC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineStringInputC.h"
#include "GUI/KeyC.h"
#include "GUI/MessageDialogC.h"
#include "ODM/DbApplicationC.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbFaultC.h"
#include "ODM/DbJobC.h"
#include "UTL/Report.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <unistd.h>

namespace
{
using Info = ABL::AppSystemInfoC;
using Mgmt = CV::RoadJobManagementControllerC;
constexpr unsigned long LOCAL = Info::eLocalMemory;
constexpr unsigned long PC = Info::ePCCard;
constexpr unsigned long SD = Info::eSDCard;
constexpr unsigned long USB = Info::eUSB;
// Function keys are passed counted from zero, so 5 is F6 and the 0 below is F1.
constexpr unsigned short KEY_Yes = 5;  // F6 of the delete question
constexpr unsigned short KEY_No = 0;

// The pointer leads to the one job configuration held by the container singleton. The management
// works on the same object, so the tests read its effects through this function, and whatever a
// test leaves in it has to be undone in TearDown.
CV::JobConfigI* RoadJobConfig()
{
    return CV::ConfigContainerC::Instance()->FindConfig(ODM::DbApplicationC::AT_Corvane)->GetJobConfig();
}

// Every test gets a data folder of its own with four jobs in local memory and one on the SD card.
// Main Street is open and registered, and a combo line is built on it. The data folder, devices,
// job configuration and modal answers live in process-wide singletons, so what SetUp changes there
// must be put back or cleared before the next test runs.
class RoadJobManagementTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Process id and test name together keep test processes that run at the same time out of
        // each other's folders. What an earlier run left under the same name is removed first, so
        // the job lists start with known contents.
        m_oFolder = std::filesystem::temp_directory_path() /
                    ("roadjobs_" + std::to_string(::getpid()) + "_" +
                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(m_oFolder);
        ASSERT_TRUE(Info::Instance()->SetDataFolder(m_oFolder.string()));
        Info::Instance()->SetAvailableDevices({LOCAL, PC, SD, USB});
        ASSERT_TRUE(TextDatabaseC::Instance().LoadFolder(FIELD_TEXT_DIR));
        // Reported() searches every report gathered since this call, so reports of earlier tests
        // have to go first.
        UTL::ClearAssertionReports();
        ASSERT_TRUE(CV::ConfigContainerC::Instance()->SetActiveConfig(ODM::DbApplicationC::AT_Corvane));
        // Every message box of the test ends here instead of waiting for a user: its number and
        // text are recorded, then the first queued answer is taken. With an empty queue the answer
        // is KEY_No, so an unexpected delete question deletes nothing. The handler captures this
        // fixture and must be taken out before the fixture is gone.
        GUI::AppManagerC::Instance().SetModalAnswer([this](const GUI::MessageDialogC& oBox) {
            m_vecBoxes.push_back({oBox.GetMessageNumber(), oBox.GetText()});
            const unsigned short unKey = m_vecAnswers.empty() ? KEY_No : m_vecAnswers.front();
            if (!m_vecAnswers.empty())
                m_vecAnswers.erase(m_vecAnswers.begin());
            return std::optional<GUI::KeyC>(GUI::KeyC::Function(unKey));
        });
        for (const wchar_t* pszName : {L"Bypass", L"Main Street", L"North"})
            CreateJob(LOCAL, pszName);
        CreateJob(SD, L"Card Road");
        // Sub kind 0 instead of the default 1: this job lies in local memory but must not appear
        // among the road jobs, which is why the list there counts three rows and not four.
        CreateJob(LOCAL, L"Survey", 0);
        // Device and name select the job that Open() then opens, so both are set before it.
        RoadJobConfig()->SetDevice(LOCAL);
        RoadJobConfig()->SetJobName(L"Main Street");
        ASSERT_TRUE(RoadJobConfig()->Open());
        // From here on Main Street is the job the framework has active, which is why the delete
        // key is missing on its row.
        Mgmt::RegisterJob(*RoadJobConfig());
        m_poLine = std::make_unique<CV::JobComboLineC>(ODM::DbApplicationC::AT_Corvane, static_cast<unsigned short>(269));
    }
    void TearDown() override
    {
        // The line is a member and would otherwise live on until the fixture is destroyed, after
        // the job configuration below has been closed and emptied.
        m_poLine.reset();
        // A fault that a test set and did not clear, such as the one for RenameJob, must not reach
        // the closing below or the next test.
        ODM::DbFaultC::Clear();
        RoadJobConfig()->Close();
        RoadJobConfig()->SetJobName(StringC());
        RoadJobConfig()->SetDevice(LOCAL);
        RoadJobConfig()->ClearModified();
        // The active jobs are kept per kind. All kinds from 0 to 5 are cleared, not just the road
        // job, so that no registration points to a job of the folder removed below.
        for (long lKind = 0; lKind <= 5; ++lKind)
            Info::Instance()->ClearJob(lKind);
        Info::Instance()->SetAvailableDevices({LOCAL, PC, SD, USB});
        GUI::AppManagerC::Instance().SetModalAnswer(nullptr);
        std::filesystem::remove_all(m_oFolder);
    }

    // The default sub kind 1 makes a road job. The description has a line break so that the edit
    // dialog has something to show on both of its description lines.
    static void CreateJob(unsigned long ulDevice, const wchar_t* pszName, short nSubKind = 1)
    {
        ODM::DbConnectionC oConnection;
        oConnection.Open(ulDevice);
        ODM::JobInfoC oInfo(pszName, ulDevice);
        oInfo.SetSubKind(nSubKind);
        oInfo.SetDescription(L"first line\nsecond");
        oInfo.SetCreator(L"Ann");
        oConnection.CreateJob(oInfo);
    }
    // Asks the device through a connection of its own and not the job configuration, so a test
    // sees whether a job was really created, renamed or deleted in the store.
    static bool JobExists(unsigned long ulDevice, const wchar_t* pszName)
    {
        ODM::DbConnectionC oConnection;
        oConnection.Open(ulDevice);
        return oConnection.JobExists(pszName);
    }
    // Taking a card out is played by deleting the folder of the device. The list given to
    // SetAvailableDevices stays as it is; calling SetDataFolder again brings the folders back.
    static void RemoveDevice(unsigned long ulDevice)
    {
        std::filesystem::remove_all(Info::Instance()->GetDevicePath(ulDevice));
    }
    CV::JobComboBoxC* Box() const { return m_poLine->GetJobComboBox(); }
    // Opens the management from the line as the list key does.
    Mgmt* OpenManagement()
    {
        // The events are dispatched before the box is asked for its management, so that what the
        // list key set off has been done. Callers should use the pointer returned here and not one
        // from an earlier opening, because the box may have built a new controller.
        m_poLine->GetSubject().Notify(GUI::BaseCtrlC::EVT_ListKey, m_poLine->GetId());
        GUI::AppManagerC::Instance().DispatchEvents();
        return Box()->GetJobManagement();
    }
    static void Dispatch() { GUI::AppManagerC::Instance().DispatchEvents(); }
    // Compares the text of the asserted expression, so an assertion on the constant false is found
    // under "false".
    static bool Reported(const std::string& strExpression)
    {
        for (const UTL::AssertionReportS& oReport : UTL::GetAssertionReports())
            if (oReport.strExpression == strExpression)
                return true;
        return false;
    }
    static void Select(Mgmt& oMgmt, const wchar_t* pszJob)
    {
        oMgmt.GetActiveListDialog()->SelectRoadJob(pszJob);
    }
    // Gives null while no edit controller is open, which the tests use to tell whether F3 led to
    // the dialog.
    static CV::RoadJobEditDialogC* EditDialog(Mgmt& oMgmt)
    {
        GUI::ControllerC* poEdit = oMgmt.GetController(Mgmt::CTL_ID_EDIT_ROAD_JOB);
        return poEdit == nullptr ? nullptr
                                 : dynamic_cast<CV::RoadJobEditDialogC*>(poEdit->GetDialog(CV::RoadJobEditDialogC::DLG_RoadJobEdit));
    }
    // Writes into the input field only; nothing is checked or stored until the dialog is closed. A
    // failed ASSERT leaves just this helper, and the calling test goes on.
    static void Type(CV::RoadJobEditDialogC& oDialog, long lLine, const wchar_t* pszText)
    {
        auto* poLine = dynamic_cast<GUI::ComboLineCtrlC*>(oDialog.GetCtrl(lLine));
        ASSERT_NE(nullptr, poLine);
        poLine->GetStringInputCtrl()->SetString(pszText);
    }
    static StringC Shown(CV::RoadJobEditDialogC& oDialog, long lLine) { return oDialog.GetCtrl(lLine)->GetShownText(); }

    // Number and text are copied because the handler gets the message box only by reference.
    struct BoxS
    {
        long lNumber;
        StringC strText;
    };
    std::filesystem::path m_oFolder;
    std::unique_ptr<CV::JobComboLineC> m_poLine;
    std::vector<BoxS> m_vecBoxes;
    // Used up from the front, one per box. An answer that no box asked for stays in the queue
    // until the test assigns a new list.
    std::vector<unsigned short> m_vecAnswers;
};

TEST_F(RoadJobManagementTest, ItShowsTheListOfTheBoxsDeviceOnTheConfiguredJob)
{
    Mgmt* poMgmt = OpenManagement();
    ASSERT_NE(nullptr, poMgmt);
    EXPECT_TRUE(poMgmt->IsOpenedByControl());
    EXPECT_EQ(Mgmt::DLG_JobMgmtLocalMem, poMgmt->GetActiveDialogId());
    // The dialogs of all four devices exist from the start, not only the active one.
    for (const long lId : {Mgmt::DLG_JobMgmtPcCard, Mgmt::DLG_JobMgmtLocalMem, Mgmt::DLG_JobMgmtSDCard, Mgmt::DLG_JobMgmtUSB})
        EXPECT_NE(nullptr, dynamic_cast<CV::RoadJobMainDialogC*>(poMgmt->GetDialog(lId))) << lId;
    EXPECT_EQ(StringC(L"Main Street"), poMgmt->GetActiveListDialog()->GetSelectedRoadJob());
    EXPECT_EQ(3u, poMgmt->GetActiveListDialog()->GetDatabaseList()->GetRowCount()) << "road jobs only";
    // The job the framework has active cannot be deleted; another one can.
    GUI::FKeyDef oKey;
    // A false return means that the key is not offered for the selected row.
    EXPECT_FALSE(poMgmt->GetFunctionKey(GUI::FKEY_F4, oKey));
    EXPECT_TRUE(poMgmt->GetFunctionKey(GUI::FKEY_F6, oKey)) << "local memory and PC card are there";
    EXPECT_EQ(StringC(0, 5117), oKey.strLable);
    // Opening again with the same devices keeps the controller; a card taken out makes a
    // new one.
    poMgmt->OnShiftF6Pressed();
    Dispatch();
    // The same pointer shows that the controller was kept and not built again.
    EXPECT_EQ(poMgmt, OpenManagement());
    poMgmt->OnShiftF6Pressed();
    Dispatch();
    RemoveDevice(PC);
    // poMgmt is not used any more from here on, since the management has been replaced.
    Mgmt* poNew = OpenManagement();
    ASSERT_NE(nullptr, poNew);
    ASSERT_TRUE(poNew->GetFunctionKey(GUI::FKEY_F6, oKey));
    EXPECT_EQ(StringC(0, 8115), oKey.strLable) << "the SD card comes next";
}

TEST_F(RoadJobManagementTest, BuiltForADeviceItShowsThatDevicesDialogFirst)
{
    struct CaseS
    {
        unsigned long ulDevice;
        long lDialog;
    };
    // The last row has a device number that belongs to none of the four dialogs, so no dialog
    // becomes active.
    const CaseS aCases[] = {{SD, Mgmt::DLG_JobMgmtSDCard}, {PC, Mgmt::DLG_JobMgmtPcCard}, {USB, Mgmt::DLG_JobMgmtUSB},
                            {LOCAL, Mgmt::DLG_JobMgmtLocalMem}, {4, GUI::ControllerC::NO_DIALOG}};
    // A management built directly, without the combo line, needs its configuration chosen
    // beforehand.
    ASSERT_TRUE(CV::ConfigContainerC::Instance()->SetActiveJobMgmtConfig(ODM::DbApplicationC::AT_Corvane));
    for (const CaseS& oCase : aCases)
    {
        Mgmt oMgmt(oCase.ulDevice, true, false);
        EXPECT_EQ(oCase.lDialog, oMgmt.GetActiveDialogId()) << oCase.ulDevice;
    }
}

TEST_F(RoadJobManagementTest, TheNextDeviceFollowsTheDevicesThatAreThere)
{
    struct CaseS
    {
        std::vector<unsigned long> vecGone;
        unsigned long ulFrom;
        unsigned long ulNext;
    };
    // Going from LOCAL over PC, SD and USB back to LOCAL, missing devices are skipped: with PC and
    // USB gone, SD is followed by LOCAL. Zero means there is no next device, either because only
    // LOCAL is left or because the starting number 3 is no known device. With LOCAL and USB gone,
    // SD expects itself although PC is there, so this is not a plain search round the ring.
    const CaseS aCases[] = {{{PC, SD, USB}, LOCAL, 0},   {{SD, USB}, LOCAL, PC}, {{SD, USB}, PC, LOCAL},
                            {{USB}, LOCAL, PC},          {{USB}, PC, SD},       {{USB}, SD, LOCAL},
                            {{PC, USB}, SD, LOCAL},       {{}, SD, USB},         {{}, USB, LOCAL},
                            {{LOCAL, USB}, SD, SD},       {{}, 3, 0}};
    ASSERT_TRUE(CV::ConfigContainerC::Instance()->SetActiveJobMgmtConfig(ODM::DbApplicationC::AT_Corvane));
    for (const CaseS& oCase : aCases)
    {
        // Brings back the folders the case before removed; otherwise the removals would add up
        // from row to row.
        Info::Instance()->SetDataFolder(m_oFolder.string());
        for (const unsigned long ulGone : oCase.vecGone)
            RemoveDevice(ulGone);
        Mgmt oMgmt(LOCAL, true, false);
        EXPECT_EQ(oCase.ulNext, oMgmt.GetNextDevice(oCase.ulFrom)) << oCase.ulFrom << " with " << oCase.vecGone.size();
    }
}

TEST_F(RoadJobManagementTest, F6CyclesTheDevicesAndWithOnlyLocalMemoryStaysThere)
{
    RemoveDevice(USB);
    Mgmt* poMgmt = OpenManagement();
    ASSERT_NE(nullptr, poMgmt);
    std::vector<long> vecShown;
    // Three devices are left, so the fourth press has to repeat the first result and proves that
    // the cycle closes.
    for (int n = 0; n < 4; ++n)
    {
        poMgmt->OnF6Pressed();
        Dispatch();
        vecShown.push_back(poMgmt->GetActiveDialogId());
    }
    EXPECT_EQ((std::vector<long>{Mgmt::DLG_JobMgmtPcCard, Mgmt::DLG_JobMgmtSDCard, Mgmt::DLG_JobMgmtLocalMem,
                                 Mgmt::DLG_JobMgmtPcCard}),
              vecShown);
    // The fifth press goes from the PC card to the SD card. Main Street does not exist there, so
    // the selection falls on the card's only job.
    poMgmt->OnF6Pressed();
    Dispatch();
    EXPECT_EQ(StringC(L"Card Road"), poMgmt->GetActiveListDialog()->GetSelectedRoadJob());
    // Closed before the cards go, so that the next opening finds the changed devices.
    poMgmt->OnShiftF6Pressed();
    Dispatch();

    for (const unsigned long ulDevice : {PC, SD})
        RemoveDevice(ulDevice);
    Mgmt* poOnlyLocal = OpenManagement();
    ASSERT_NE(nullptr, poOnlyLocal);
    // With no next device there is no label to choose, and the management reports an assertion.
    // The key is still offered, with an empty label, and pressing it keeps the local list.
    EXPECT_TRUE(Reported("false")) << "no other device for the key";
    GUI::FKeyDef oKey;
    ASSERT_TRUE(poOnlyLocal->GetFunctionKey(GUI::FKEY_F6, oKey));
    EXPECT_TRUE(oKey.strLable.IsEmpty());
    poOnlyLocal->OnF6Pressed();
    Dispatch();
    EXPECT_EQ(Mgmt::DLG_JobMgmtLocalMem, poOnlyLocal->GetActiveDialogId());
}

TEST_F(RoadJobManagementTest, OnTheNoneEntryTheJobKeysDoNothing)
{
    ASSERT_TRUE(CV::ConfigContainerC::Instance()->SetActiveJobMgmtConfig(ODM::DbApplicationC::AT_Corvane));
    // The test does not delete the application or the controller itself; DeleteApplications at the
    // end clears them away.
    auto* poApplication = new GUI::ApplicationC();
    // The tests above pass false as the third argument. The check of the none row below makes sure
    // that the entry this test is about is really there.
    auto* poMgmt = new Mgmt(LOCAL, true, true);
    ASSERT_TRUE(poApplication->AddController(1, poMgmt, true));
    GUI::AppManagerC::Instance().StartApplication(poApplication, 10051);
    Dispatch();
    ASSERT_TRUE(poMgmt->GetActiveListDialog()->GetDatabaseList()->HasNoneRow());
    Select(*poMgmt, StringC(0, 5254).Std().c_str());
    // A Yes is waiting on purpose: should F4 ask its question after all, the box would be recorded
    // and the deletion would go through, and the checks below would notice.
    m_vecAnswers = {KEY_Yes};
    poMgmt->OnF3Pressed();
    poMgmt->OnF4Pressed();
    poMgmt->OnF5Pressed();
    Dispatch();
    EXPECT_EQ(nullptr, poMgmt->GetController(Mgmt::CTL_ID_EDIT_ROAD_JOB));
    EXPECT_EQ(nullptr, poMgmt->GetController(Mgmt::CTL_ID_EDIT_VIEW_DATA));
    EXPECT_TRUE(m_vecBoxes.empty());
    EXPECT_TRUE(JobExists(LOCAL, L"Bypass"));
    // Choosing rows: the delete key comes for every job but the one the framework has active.
    ABL::DatabaseDynListC* poList = poMgmt->GetActiveListDialog()->GetDatabaseList();
    GUI::FKeyDef oKey;
    // Looks a job up by its name cell and gives the row id that OnSelect takes. A missing job
    // gives NO_ROW.
    const auto RowOf = [poList](const wchar_t* pszJob) {
        for (const short nRow : poList->GetRowIds())
            if (poList->GetCellText(ABL::DatabaseDynListC::COL_Name, nRow) == StringC(pszJob))
                return nRow;
        return GUI::ListMultiColCtrlC::NO_ROW;
    };
    ASSERT_TRUE(poList->OnSelect(RowOf(L"Bypass")));
    EXPECT_TRUE(poMgmt->GetFunctionKey(GUI::FKEY_F4, oKey));
    ASSERT_TRUE(poList->OnSelect(RowOf(L"Main Street")));
    EXPECT_FALSE(poMgmt->GetFunctionKey(GUI::FKEY_F4, oKey));
    // Row 0 is the none entry, as the job name read from the model below confirms.
    ASSERT_TRUE(poList->OnSelect(0));
    // A confirmed row continues like CONT, the none entry included.
    ABL::JobsModelC* poModel = poMgmt->GetJobsModel();
    ASSERT_NE(nullptr, poModel);
    // The closing state is read before the events are dispatched, and poMgmt is not touched after
    // that, as the dispatch carries the closing out.
    poMgmt->GetActiveListDialog()->GetDatabaseList()->OnEnter();
    EXPECT_EQ(StringC(0, 5254), poModel->GetJobName());
    EXPECT_TRUE(poMgmt->IsClosing());
    Dispatch();
    GUI::AppManagerC::Instance().DeleteApplications();
}

TEST_F(RoadJobManagementTest, DeletingAsksFirstAndThenOpensTheJobTheListShowsNext)
{
    Mgmt* poMgmt = OpenManagement();
    ASSERT_NE(nullptr, poMgmt);
    Select(*poMgmt, L"Bypass");
    // The modal handler answers within the key call, so the box can be checked without a dispatch.
    // After No the job must still be in the store.
    m_vecAnswers = {KEY_No};
    poMgmt->OnF4Pressed();
    ASSERT_EQ(1u, m_vecBoxes.size());
    EXPECT_EQ(67, m_vecBoxes[0].lNumber);
    EXPECT_NE(std::wstring::npos, m_vecBoxes[0].strText.Std().find(L"Road job Bypass"));
    EXPECT_TRUE(JobExists(LOCAL, L"Bypass"));
    m_vecAnswers = {KEY_Yes};
    poMgmt->OnF4Pressed();
    EXPECT_FALSE(JobExists(LOCAL, L"Bypass"));
    // With Bypass gone the selection moves to Main Street, and that job must be open, not merely
    // selected. The framework has to hold the very same database object as the job configuration,
    // or it would go on working with another one.
    EXPECT_EQ(StringC(L"Main Street"), RoadJobConfig()->GetJobInfo().GetJobName());
    ASSERT_NE(nullptr, RoadJobConfig()->GetDatabase());
    EXPECT_EQ(RoadJobConfig()->GetDatabase(), Info::Instance()->GetJobDatabase(Info::JM_RoadJob));
    EXPECT_EQ(2u, poMgmt->GetActiveListDialog()->GetDatabaseList()->GetRowCount());
}

TEST_F(RoadJobManagementTest, EditingOpensTheJobAndRegistersItOnlyWhenItOpened)
{
    Mgmt* poMgmt = OpenManagement();
    ASSERT_NE(nullptr, poMgmt);
    Select(*poMgmt, L"North");
    // The header is read before the job is opened.
    ODM::DbFaultC::FailAt("OpenJob", 2);
    // The fault hits the second OpenJob: reading the header succeeds and opening the job itself
    // fails. One box appears, no edit controller is made, and Main Street stays registered,
    // because registering comes only after a successful opening.
    poMgmt->OnF3Pressed();
    ASSERT_EQ(1u, m_vecBoxes.size()) << "the job configuration tells why";
    EXPECT_EQ(9977, m_vecBoxes[0].lNumber);
    EXPECT_EQ(nullptr, poMgmt->GetController(Mgmt::CTL_ID_EDIT_ROAD_JOB));
    EXPECT_EQ(StringC(L"Main Street"), Info::Instance()->GetJobInfo(Info::JM_RoadJob).GetJobName());
    ODM::DbFaultC::Clear();
    // The selection is still on North, so the same key now succeeds without choosing the job
    // again.
    poMgmt->OnF3Pressed();
    EXPECT_EQ(StringC(L"North"), Info::Instance()->GetJobInfo(Info::JM_RoadJob).GetJobName());
    EXPECT_EQ(RoadJobConfig()->GetDatabase(), Info::Instance()->GetJobDatabase(Info::JM_RoadJob));
    CV::RoadJobEditDialogC* poDialog = EditDialog(*poMgmt);
    ASSERT_NE(nullptr, poDialog);
    EXPECT_EQ(StringC(L"North"), Shown(*poDialog, CV::RoadJobEditDialogC::LINE_Name));
    EXPECT_EQ(StringC(L"first line"), Shown(*poDialog, CV::RoadJobEditDialogC::LINE_Description1));
    EXPECT_EQ(StringC(L"second"), Shown(*poDialog, CV::RoadJobEditDialogC::LINE_Description2));
    EXPECT_EQ(StringC(L"Ann"), Shown(*poDialog, CV::RoadJobEditDialogC::LINE_Creator));
    EXPECT_EQ(StringC(0, 6570), Shown(*poDialog, CV::RoadJobEditDialogC::LINE_Device));
    // The page says what it does, with the job it does it to.
    EXPECT_EQ("Edit North", poDialog->GetTitle().ToUtf8());
}

TEST_F(RoadJobManagementTest, ADescriptionIsSplitOnTwoLinesAndJoinedAgain)
{
    struct CaseS
    {
        const wchar_t* pszStored;
        const wchar_t* pszFirst;
        const wchar_t* pszSecond;
        const wchar_t* pszJoined;
    };
    // The limit is 16 characters a line: the 20 letters from a to t become 16 and the remaining 4.
    // A line break at the very start is dropped, so "after" moves to the first line. Joining puts
    // the break in even when the second line is empty, so "abc" comes back as "abc" with a break
    // and not as it was stored.
    const CaseS aCases[] = {{L"abc", L"abc", L"", L"abc\n"},
                            {L"abcdefghijklmnopqrst", L"abcdefghijklmnop", L"qrst", L"abcdefghijklmnop\nqrst"},
                            {L"\nafter", L"after", L"", L"after\n"},
                            {L"one\ntwo", L"one", L"two", L"one\ntwo"},
                            {L"", L"", L"", L"\n"}};
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(StringC(oCase.pszStored).ToUtf8());
        StringC strFirst, strSecond;
        CV::RoadJobEditDialogC::SplitDescription(oCase.pszStored, 16, strFirst, strSecond);
        EXPECT_EQ(StringC(oCase.pszFirst), strFirst);
        EXPECT_EQ(StringC(oCase.pszSecond), strSecond);
        EXPECT_EQ(StringC(oCase.pszJoined), CV::RoadJobEditDialogC::JoinDescription(strFirst, strSecond));
    }
    // 16 + 1 + 16 gives 33 characters, so two full lines fit with their break. Two lines of 40
    // would give 81 and are cut to 63.
    const StringC strSixteen(std::wstring(16, L'x'));
    EXPECT_EQ(33u, CV::RoadJobEditDialogC::JoinDescription(strSixteen, strSixteen).Length());
    const StringC strForty(std::wstring(40, L'y'));
    EXPECT_EQ(63u, CV::RoadJobEditDialogC::JoinDescription(strForty, strForty).Length());
}

// A new name is checked before anything is written: what the job database would refuse
// (66), the name of another job of the device (65); the focus goes to the name.
TEST_F(RoadJobManagementTest, ANewNameIsCheckedFirstAndTheJobFollowsItWithItsFile)
{
    Mgmt* poMgmt = OpenManagement();
    ASSERT_NE(nullptr, poMgmt);
    // No job is selected first: the list stands on Main Street, the configured job, and that is
    // the one edited.
    poMgmt->OnF3Pressed();
    CV::RoadJobEditDialogC* poDialog = EditDialog(*poMgmt);
    ASSERT_NE(nullptr, poDialog);
    struct CaseS
    {
        const wchar_t* pszName;
        long lMessage;
        const wchar_t* pszSaid;
    };
    // The refusal names the rule, as the new road job's does; a device name of a FAT medium
    // is refused on every medium.
    const CaseS aRefused[] = {{L"a/b", 66, L"A job name may not contain /."},
                              {L"..", 66, L"A job name may not be only dots."},
                              {L"tab\there", 66, L"A job name may not contain control characters."},
                              {L"", 66, L"A job name may not be empty."},
                              {L"Prn", 66, L"A job name may not be a device name (Prn)."},
                              {L"north", 65, L""},
                              {L"Bypass", 65, L""}};
    // The lower-case "north" is refused with 65 because of the job North, so names are compared
    // without regard to case. For 65 only the number is checked, and the empty text in the table
    // is not used.
    for (const CaseS& oCase : aRefused)
    {
        SCOPED_TRACE(StringC(oCase.pszName).ToUtf8());
        m_vecBoxes.clear();
        // The focus is put on another line first; otherwise finding it on the name afterwards
        // would prove nothing.
        poDialog->SetFocus(CV::RoadJobEditDialogC::LINE_Creator);
        Type(*poDialog, CV::RoadJobEditDialogC::LINE_Name, oCase.pszName);
        EXPECT_FALSE(poDialog->CheckClose(false));
        ASSERT_EQ(1u, m_vecBoxes.size());
        EXPECT_EQ(oCase.lMessage, m_vecBoxes[0].lNumber);
        if (oCase.lMessage == 66)
        {
            EXPECT_EQ(StringC(oCase.pszSaid), m_vecBoxes[0].strText);
        }
        EXPECT_EQ(CV::RoadJobEditDialogC::LINE_Name, poDialog->GetFocusCtrl()->GetId());
        // The refusal must come before any writing: the store and the open job both keep the old
        // name.
        EXPECT_TRUE(JobExists(LOCAL, L"Main Street"));
        EXPECT_EQ(StringC(L"Main Street"), RoadJobConfig()->GetJobInfo().GetJobName());
    }
    // The refused name Bypass from the last case is still in the field, and the dialog may close
    // all the same.
    EXPECT_TRUE(poDialog->CheckClose(true)) << "leaving without CONT checks nothing";
    Type(*poDialog, CV::RoadJobEditDialogC::LINE_Name, L"Main Street 2");
    Type(*poDialog, CV::RoadJobEditDialogC::LINE_Description1, L"new");
    Type(*poDialog, CV::RoadJobEditDialogC::LINE_Description2, L"");
    Type(*poDialog, CV::RoadJobEditDialogC::LINE_Creator, L"Bob");
    // F1 goes to the edit controller and not to the management. It checks, renames and stores, and
    // the dispatch then takes the controller away.
    poMgmt->GetController(Mgmt::CTL_ID_EDIT_ROAD_JOB)->OnF1Pressed();
    Dispatch();
    EXPECT_EQ(nullptr, poMgmt->GetController(Mgmt::CTL_ID_EDIT_ROAD_JOB));
    EXPECT_FALSE(JobExists(LOCAL, L"Main Street"));
    ASSERT_TRUE(JobExists(LOCAL, L"Main Street 2"));
    EXPECT_EQ(StringC(L"Main Street 2"), RoadJobConfig()->GetJobInfo().GetJobName());
    ASSERT_NE(nullptr, RoadJobConfig()->GetDatabase());
    // Read from the database that is open after the renaming. The description ends with a line
    // break because the second line was left empty.
    const ODM::DbJobC oJob = RoadJobConfig()->GetDatabase()->GetJob();
    EXPECT_EQ(StringC(L"Main Street 2"), oJob.GetName());
    EXPECT_EQ(StringC(L"new\n"), oJob.GetDescription());
    EXPECT_EQ(StringC(L"Bob"), oJob.GetCreator());
    EXPECT_EQ(StringC(L"Main Street 2"), poMgmt->GetActiveListDialog()->GetSelectedRoadJob());
    // CONT: the box shows the renamed job.
    poMgmt->OnF1Pressed();
    Dispatch();
    EXPECT_EQ(StringC(L"Main Street 2"), Box()->GetSelectedJobName());
}

TEST_F(RoadJobManagementTest, AStoreTheJobRefusesKeepsTheDialogOpenAndTheName)
{
    Mgmt* poMgmt = OpenManagement();
    ASSERT_NE(nullptr, poMgmt);
    poMgmt->OnF3Pressed();
    CV::RoadJobEditDialogC* poDialog = EditDialog(*poMgmt);
    ASSERT_NE(nullptr, poDialog);
    Type(*poDialog, CV::RoadJobEditDialogC::LINE_Name, L"Renamed");
    // The name passes the check, and only the renaming itself fails. The edit controller must then
    // survive the dispatch, so the typed values are not lost, and the job must keep its old name
    // in the store and in the configuration.
    ODM::DbFaultC::FailAt("RenameJob");
    poMgmt->GetController(Mgmt::CTL_ID_EDIT_ROAD_JOB)->OnF1Pressed();
    Dispatch();
    EXPECT_NE(nullptr, poMgmt->GetController(Mgmt::CTL_ID_EDIT_ROAD_JOB));
    EXPECT_TRUE(JobExists(LOCAL, L"Main Street"));
    EXPECT_FALSE(JobExists(LOCAL, L"Renamed"));
    EXPECT_EQ(StringC(L"Main Street"), RoadJobConfig()->GetJobInfo().GetJobName());
}

TEST_F(RoadJobManagementTest, AfterQuitAndEscTheBoxAndTheJobConfigurationShowTheJobBefore)
{
    Mgmt* poMgmt = OpenManagement();
    ASSERT_NE(nullptr, poMgmt);
    Select(*poMgmt, L"North");
    // In this first round North is only selected and not opened, so just the selection has to be
    // dropped.
    poMgmt->OnShiftF6Pressed();
    Dispatch();
    EXPECT_EQ(StringC(L"Main Street"), Box()->GetSelectedJobName());
    poMgmt = OpenManagement();
    Select(*poMgmt, L"North");
    // In the second round F3 really opens North in the job configuration. Leaving must therefore
    // open Main Street again, and the database check at the end shows that more than the name was
    // put back.
    poMgmt->OnF3Pressed();
    EXPECT_EQ(StringC(L"North"), RoadJobConfig()->GetJobInfo().GetJobName());
    // The edit controller is closed first and the management after it, each with its own dispatch,
    // as a user would leave them from the inside out.
    poMgmt->GetController(Mgmt::CTL_ID_EDIT_ROAD_JOB)->Close(GUI::EC_KEY_ESC);
    Dispatch();
    poMgmt->Close(GUI::EC_KEY_ESC);
    Dispatch();
    EXPECT_EQ(StringC(L"Main Street"), RoadJobConfig()->GetJobInfo().GetJobName());
    EXPECT_NE(nullptr, RoadJobConfig()->GetDatabase());
    EXPECT_EQ(StringC(L"Main Street"), Box()->GetSelectedJobName());
}
} // namespace
