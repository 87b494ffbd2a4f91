// The job lists of a storage device: entries by sub-kind, the none entry, searching,
// reloading, deleting the selected job's file, the list control's events, the job
// modes and the devices that are there.
#include "ABL/AppSystemInfoC.h"
#include "ABL/DatabaseDynListC.h"
#include "ABL/DatabaseListIteratorC.h"
#include "ABL/JobComboBoxC.h"
#include "ABL/JobManagementControllerC.h"
#include "ABL/ReportDbError.h"
#include "Common/ConfigSetArchiveC.h"
#include "GUI/AppManagerC.h"
#include "GUI/KeyC.h"
#include "GUI/MessageDialogC.h"
#include "OBS/SubjectC.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbJobC.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <unistd.h>

namespace
{
using Info = ABL::AppSystemInfoC;

// Drives the job lists over real job files in a folder made for each test. DatabaseListIteratorC
// supplies the rows for one device and sub-kind; the list control and the combo box show such
// rows, and AppSystemInfoC knows the devices and the current job of each kind. That last object
// outlives the tests, so a test that registers a current job clears it before it ends.
class JobListTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Process id and test name together give each test its own folder, also when tests run
        // side by side.
        m_oDir = std::filesystem::temp_directory_path() /
                 ("abl-joblist-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(m_oDir);
        ASSERT_TRUE(Info::Instance()->SetDataFolder(m_oDir.string()));
        // Road jobs by name out of order, a rail job and a measurement job beside them.
        for (const wchar_t* pszName : {L"North", L"alpha", L"Bridge"})
            Create(pszName, ODM::DbJobC::JSK_Corvane_Road);
        Create(L"Track", ODM::DbJobC::JSK_Corvane_Rail);
        Create(L"Meas", ODM::DbJobC::JSK_None);
    }
    void TearDown() override { std::filesystem::remove_all(m_oDir); }

    // Creates a job without leaving it registered as current. The creator and the two-line
    // description are read back by the tests of the header and of the description column.
    static void Create(const wchar_t* pszName, short nSubKind, unsigned long ulDevice = Info::eLocalMemory)
    {
        ODM::DbConnectionC oConnection;
        oConnection.Open(ulDevice);
        ODM::JobInfoC oInfo(pszName, ulDevice);
        oInfo.SetSubKind(nSubKind);
        oInfo.SetCreator(L"Ann");
        oInfo.SetDescription(L"first\nsecond");
        oConnection.CreateJob(oInfo);
    }
    // Starts at the first row, reads it and then steps on, until Next returns false; an empty list
    // is never read. Three rows give three reads and two successful steps. The list is left
    // standing on its last row, so a test that needs another row must go there again.
    static std::vector<std::wstring> Entries(ABL::DatabaseListIteratorC& oList)
    {
        std::vector<std::wstring> vec;
        oList.GoToEnd(false);
        for (bool bMore = !oList.IsEmpty(); bMore; bMore = oList.Next())
            vec.push_back(oList.GetElementStr().Std());
        return vec;
    }

    std::filesystem::path m_oDir;
};

TEST_F(JobListTest, TheJobsOfTheSubKindAreListedByNameWithTheNoneEntryFirstWhenAskedFor)
{
    ABL::DatabaseListIteratorC oList(Info::eLocalMemory, 0, ODM::DbJobC::JSK_Corvane_Road);
    const std::vector<std::wstring> vecJobs = Entries(oList);
    ASSERT_EQ(3u, vecJobs.size());
    EXPECT_FALSE(oList.IsNoneEntry());
    // The none entry takes row 0 and moves the jobs down by one: three jobs then fill rows 1 to 3,
    // and row 4 does not exist.
    oList.SetNoneEntry(true);
    const std::vector<std::wstring> vecWithNone = Entries(oList);
    ASSERT_EQ(4u, vecWithNone.size());
    EXPECT_EQ(StringC(0, ABL::DatabaseListIteratorC::P_NONE_TOK).Std(), vecWithNone[0]);
    oList.GoToEntry(0);
    EXPECT_TRUE(oList.IsNoneEntry());
    // The none entry is a row with a text but without a job, so callers must expect a null pointer
    // here.
    EXPECT_EQ(nullptr, oList.GetSelectedJobInfo());
    EXPECT_TRUE(oList.GetDateTimeStr().IsEmpty());
    ASSERT_TRUE(oList.GoToEntry(1));
    ASSERT_NE(nullptr, oList.GetSelectedJobInfo());
    EXPECT_EQ(StringC(oList.GetElementStr()), oList.GetSelectedJobInfo()->GetJobName());
    EXPECT_FALSE(oList.GoToEntry(4));
    // The rail job is in the rail list only.
    ABL::DatabaseListIteratorC oRail(Info::eLocalMemory, 0, ODM::DbJobC::JSK_Corvane_Rail);
    EXPECT_EQ(std::vector<std::wstring>{L"Track"}, Entries(oRail));
    ABL::DatabaseListIteratorC oSd(Info::eSDCard, 0, ODM::DbJobC::JSK_Corvane_Road);
    EXPECT_TRUE(oSd.IsEmpty());
    EXPECT_EQ(nullptr, oSd.GetSelectedJobInfo());
}

TEST_F(JobListTest, FindContainsReloadAndDeviceChange)
{
    ABL::DatabaseListIteratorC oList(Info::eLocalMemory, 0, ODM::DbJobC::JSK_Corvane_Road);
    struct CaseS
    {
        const wchar_t* pszText;
        bool bNearest;
        bool bFound;
        const wchar_t* pszCurrent;
    };
    // The cases build on each other, as a failed search leaves the current row alone. Br is no
    // whole name, so Bridge stays. With the nearest match allowed, Ca goes on to North, the first
    // row whose name does not come before it; no name follows Zz, so that search fails and North
    // stays. Track is a rail job and not in this list.
    const CaseS aCases[] = {{L"Bridge", false, true, L"Bridge"},
                            {L"bridge", false, true, L"Bridge"},
                            {L"Br", false, false, L"Bridge"},
                            {L"Ca", true, true, L"North"},
                            {L"Zz", true, false, L"North"},
                            {L"Track", false, false, L"North"}};
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(StringC(oCase.pszText).ToUtf8());
        EXPECT_EQ(oCase.bFound, oList.FindText(oCase.pszText, oCase.bNearest));
        EXPECT_EQ(StringC(oCase.pszCurrent), oList.GetCurrentText());
    }
    // The second argument asks for the same case: NORTH matches North without it and not with it.
    EXPECT_TRUE(oList.Contains(L"NORTH", false));
    EXPECT_FALSE(oList.Contains(L"NORTH", true));
    EXPECT_FALSE(oList.Contains(L"Track", false));
    // A job made meanwhile comes with the reload; the current job stays current.
    Create(L"Aaron", ODM::DbJobC::JSK_Corvane_Road);
    // The list is a copy of what was there when it was read, so the new file does not show before
    // the reload.
    EXPECT_EQ(3u, oList.GetItemCount());
    oList.Reload();
    EXPECT_EQ(4u, oList.GetItemCount());
    // Aaron sorts to the front and moves North down by one row, so the reload must find the
    // current job by its name and not by its row number.
    EXPECT_EQ(StringC(L"North"), oList.GetCurrentText());
    Create(L"Card", ODM::DbJobC::JSK_Corvane_Road, Info::eSDCard);
    // Changing the device reads its jobs at once; no Reload is needed.
    oList.SetDevice(Info::eSDCard);
    EXPECT_EQ(Info::eSDCard, oList.GetDevice());
    EXPECT_EQ(std::vector<std::wstring>{L"Card"}, Entries(oList));
}

TEST_F(JobListTest, DeletingRemovesTheSelectedJobsFileButNeverTheNoneEntryOrAnOpenJob)
{
    ABL::DatabaseListIteratorC oList(Info::eLocalMemory, 0, ODM::DbJobC::JSK_Corvane_Road);
    oList.SetNoneEntry(true);
    oList.GoToEntry(0);
    // Row 0 has no job behind it, so there is no file to delete and the call returns false.
    EXPECT_FALSE(oList.DeleteSelected());
    ASSERT_TRUE(oList.FindText(L"Bridge", false));
    ASSERT_TRUE(oList.DeleteSelected());
    // A separate connection looks at the files themselves, so the check does not rest on what the
    // list says about them.
    ODM::DbConnectionC oConnection;
    oConnection.Open(Info::eLocalMemory);
    EXPECT_FALSE(oConnection.JobExists(L"Bridge"));
    EXPECT_TRUE(oConnection.JobExists(L"Meas"));
    // The row at the same place is current afterwards.
    EXPECT_EQ(StringC(L"North"), oList.GetCurrentText());
    ODM::DbDatabaseC oOpen(&oConnection);
    oOpen.OpenJob(StringC(L"North"));
    // North is open in oOpen. The deletion is refused, the file stays, and the count is still
    // three: the none entry, North and alpha.
    EXPECT_FALSE(oList.DeleteSelected());
    EXPECT_TRUE(oConnection.JobExists(L"North"));
    EXPECT_EQ(3u, oList.GetItemCount());
}

TEST_F(JobListTest, ThePlaceholderStandsForNoJobBeforeTheJobs)
{
    ABL::DatabaseListIteratorC oList(Info::eLocalMemory, 0, ODM::DbJobC::JSK_Corvane_Road);
    ASSERT_TRUE(oList.FindText(L"North", false));
    oList.SetNoneEntry(true, ABL::DatabaseListIteratorC::P_PLACEHOLDER_TOK);
    // The new first row moves North down by one; the list follows the job, not the row number.
    EXPECT_EQ(StringC(L"North"), oList.GetCurrentText()) << "the current job stays current";
    const std::vector<std::wstring> vecEntries = Entries(oList);
    ASSERT_EQ(4u, vecEntries.size());
    EXPECT_EQ(StringC(0, ABL::DatabaseListIteratorC::P_PLACEHOLDER_TOK).Std(), vecEntries[0]);
    // The none entry instead of the placeholder: same place, other text.
    oList.GoToEntry(0);
    // Without a token the call falls back to the none text. The entry is replaced and not added a
    // second time.
    oList.SetNoneEntry(true);
    EXPECT_TRUE(oList.IsNoneEntry());
    EXPECT_EQ(StringC(0, ABL::DatabaseListIteratorC::P_NONE_TOK), oList.GetCurrentText());
    // The current row itself goes away here, so the list falls to the first job. That is Bridge
    // and not alpha: the rows are ordered with capitals before small letters, although searching
    // ignores case.
    oList.SetNoneEntry(false);
    EXPECT_EQ(StringC(L"Bridge"), oList.GetCurrentText()) << "the first job";
    // A device without jobs of the kind has only the placeholder.
    ABL::DatabaseListIteratorC oEmpty(Info::eSDCard, 0, ODM::DbJobC::JSK_Corvane_Road);
    oEmpty.SetNoneEntry(true, ABL::DatabaseListIteratorC::P_PLACEHOLDER_TOK);
    // The placeholder counts as a row, so a count of 1 does not mean that there is a job.
    EXPECT_EQ(1u, oEmpty.GetItemCount());
    EXPECT_EQ(nullptr, oEmpty.GetSelectedJobInfo());
}

TEST_F(JobListTest, TheFrameworksCurrentJobIsNotDeletedAndTheRefusalIsShown)
{
    std::vector<long> vecShown;
    // Answers message boxes in place of a user and notes their numbers. It holds a reference to
    // the local vecShown, so it has to be taken out again at the end of the test.
    GUI::AppManagerC::Instance().SetModalAnswer([&](const GUI::MessageDialogC& oBox) {
        vecShown.push_back(oBox.GetMessageNumber());
        return std::optional<GUI::KeyC>(GUI::KeyC::Function(0));
    });
    // Registered as the current road job of the card's namesake, but not open.
    Create(L"North", ODM::DbJobC::JSK_Corvane_Road, Info::eSDCard);
    // Written in small letters on purpose: the current job is recognised by device and by name
    // without regard to case.
    const ODM::JobInfoC oInfo(L"north", Info::eLocalMemory);
    // The database is null, so the refusal below cannot come from an open file; it rests on the
    // registration alone.
    ABL::JobManagementControllerC::SetDatabase(&oInfo, Info::eLocalMemory, Info::JM_RoadJob, nullptr);
    ABL::DatabaseListIteratorC oList(Info::eLocalMemory, 0, ODM::DbJobC::JSK_Corvane_Road);
    ASSERT_TRUE(oList.FindText(L"North", false));
    EXPECT_FALSE(oList.DeleteSelected());
    EXPECT_EQ(std::vector<long>{ABL::MSG_DbError}, vecShown);
    EXPECT_EQ(StringC(L"North"), oList.GetCurrentText());
    EXPECT_EQ(3u, oList.GetItemCount());
    // The same name on another device is another job.
    ABL::DatabaseListIteratorC oCard(Info::eSDCard, 0, ODM::DbJobC::JSK_Corvane_Road);
    // A new list already stands on its first row, here the card's one job, so no search is needed
    // before deleting.
    EXPECT_TRUE(oCard.DeleteSelected());
    Info::Instance()->ClearJob(Info::JM_RoadJob);
    EXPECT_TRUE(oList.DeleteSelected());
    // Still the one message from the refusal; the two deletions that succeeded showed none.
    EXPECT_EQ(1u, vecShown.size());
    GUI::AppManagerC::Instance().SetModalAnswer({});
}

TEST_F(JobListTest, TheFrameworksJobBoxListsThroughTheJobList)
{
    Create(L"Card survey", ODM::DbJobC::JSK_None, Info::eSDCard);
    Create(L"Base", ODM::DbJobC::JSK_None);
    // For data jobs the box lists those without a special sub-kind: Base and Meas from local
    // memory, but neither the road and rail jobs nor Card survey on the card.
    ABL::JobComboBoxC oBox(Info::JM_DataJob);
    auto* poList = dynamic_cast<ABL::DatabaseListIteratorC*>(oBox.GetListIterator());
    ASSERT_NE(nullptr, poList);
    EXPECT_EQ(2u, oBox.GetItemCount());
    EXPECT_EQ(StringC(L"Base"), oBox.GetSelectedText());
    EXPECT_EQ(StringC(L"Base"), poList->GetCurrentText()) << "the list stands on the entry shown";
    ASSERT_TRUE(oBox.SelectText(L"Meas"));
    // A job typed or chosen on the line is the one its list's users read.
    ASSERT_NE(nullptr, poList->GetSelectedJobInfo());
    EXPECT_EQ(StringC(L"Meas"), poList->GetSelectedJobInfo()->GetJobName());
    // The id is the row number, so 0 is Base, and the list moves along with the box.
    ASSERT_TRUE(oBox.SetSelectedId(0));
    EXPECT_EQ(StringC(L"Base"), poList->GetCurrentText());
    ASSERT_TRUE(oBox.SelectText(L"Meas"));
    ASSERT_NE(nullptr, oBox.GetSelectedJobInfo());
    EXPECT_EQ(StringC(L"Meas"), oBox.GetSelectedJobInfo()->GetJobName());
    // Moved to another device, the box shows that device's jobs.
    poList->SetDevice(Info::eSDCard);
    // The device was changed on the list behind the box, so the box has to be refreshed to take
    // over the new rows and selection.
    oBox.Refresh();
    EXPECT_EQ(Info::eSDCard, oBox.GetDevice());
    EXPECT_EQ(1u, oBox.GetItemCount());
    EXPECT_EQ(StringC(L"Card survey"), oBox.GetSelectedText());
    ASSERT_NE(nullptr, oBox.GetSelectedJobInfo());
    EXPECT_EQ(Info::eSDCard, oBox.GetSelectedJobInfo()->GetDevice());
}

TEST_F(JobListTest, TheListAnswersTheHeaderOfTheCurrentJob)
{
    ABL::DatabaseDynListC oControl(Info::eLocalMemory, 0, ODM::DbJobC::JSK_Corvane_Road);
    oControl.SetNoneRow(true);
    ASSERT_TRUE(oControl.SelectJob(L"Bridge"));
    // The header is that of the selected row and keeps the line break of the description.
    const ABL::JobHeaderC oHeader = oControl.GetJobHeader();
    EXPECT_EQ(StringC(L"Ann"), oHeader.GetCreator());
    EXPECT_EQ(StringC(L"first\nsecond"), oHeader.GetDescription());
    Create(L"Avenue", ODM::DbJobC::JSK_Corvane_Road);
    oControl.Reload();
    // The none row and four jobs. Avenue sorts before Bridge, so the selection has moved down by
    // one row to stay on Bridge.
    EXPECT_EQ(5u, oControl.GetRowCount());
    EXPECT_EQ(StringC(L"Bridge"), oControl.GetSelectedText(0));
    ASSERT_TRUE(oControl.OnSelect(0));
    // The none row answers an empty header, so callers need no check of their own before reading
    // it.
    EXPECT_TRUE(oControl.GetJobHeader().GetCreator().IsEmpty());
}

TEST_F(JobListTest, TheActiveCoordinateSystemIsThatOfTheMeasurementJob)
{
    EXPECT_TRUE(Info::Instance()->GetActiveCoordSystemName().IsEmpty()) << "no measurement job";
    ODM::DbConnectionC oConnection;
    oConnection.Open(Info::eLocalMemory);
    ODM::DbDatabaseC oMeas(&oConnection);
    oMeas.OpenJob(StringC(L"Meas"));
    // The job is registered by address, and oMeas is a local object; the kind is therefore cleared
    // at the end of the test, before oMeas is destroyed.
    Info::Instance()->SetJob(Info::JM_MeasJob, &oMeas, oMeas.GetJobInfo(), Info::eLocalMemory);
    struct CaseS
    {
        int nType;
        const wchar_t* pszName;
        const wchar_t* pszActive;
        const char* pszDefinition;
        const char* pszActiveDefinition;
    };
    // Types 0 and 8 give no active system even with a definition stored, while type 3 gives its
    // name and definition. The last case shows that a system may have a name and no definition, so
    // a name alone does not mean that it can be used for converting.
    for (const CaseS& oCase : {CaseS{0, L"", L"", "EPSG:2056", ""}, CaseS{8, L"WGS 1984", L"", "EPSG:4326", ""},
                               CaseS{3, L"CH1903+", L"CH1903+", "EPSG:2056", "EPSG:2056"},
                               CaseS{3, L"Site", L"Site", "+proj=tmerc +lon_0=8.4 +datum=WGS84", "+proj=tmerc +lon_0=8.4 +datum=WGS84"},
                               CaseS{3, L"Unknown", L"Unknown", "", ""}})
    {
        oMeas.GetJob().SetCoordSystem(oCase.nType, oCase.pszName, oCase.pszDefinition);
        EXPECT_EQ(StringC(oCase.pszActive), Info::Instance()->GetActiveCoordSystemName()) << oCase.nType;
        // The job itself still returns the stored definition for every type; leaving it out for
        // types 0 and 8 happens in the application information.
        EXPECT_EQ(oCase.pszDefinition, oMeas.GetJob().GetCoordSystemDefinition());
        EXPECT_EQ(oCase.pszActiveDefinition, Info::Instance()->GetActiveCoordSystemDefinition()) << oCase.nType;
    }
    Info::Instance()->ClearJob(Info::JM_MeasJob);
}

TEST_F(JobListTest, TheListControlShowsTheRowsAndAnnouncesChoiceAndConfirmation)
{
    ABL::DatabaseDynListC oControl(Info::eLocalMemory, 0, ODM::DbJobC::JSK_Corvane_Road);
    oControl.SetNoneRow(true);
    ASSERT_TRUE(oControl.SelectJob(L"North"));
    EXPECT_EQ(4u, oControl.GetRowCount());
    EXPECT_EQ(StringC(L"North"), oControl.GetSelectedText(0));
    EXPECT_EQ(StringC(L"North"), oControl.GetSelectedText(1));
    ASSERT_NE(nullptr, oControl.GetSelectedJobInfo());
    // A cell has one line, so the line break in the description becomes a space. The none row is
    // counted as row 0, which makes row 3 the third job.
    EXPECT_EQ(StringC(L"first second"), oControl.GetCellText(ABL::DatabaseDynListC::COL_Description, 3));
    // A rail job is not among the rows, so it cannot be selected in a road list.
    EXPECT_FALSE(oControl.SelectJob(L"Track"));
    EXPECT_EQ(ODM::DbJobC::JSK_Corvane_Road, oControl.GetJobKind());

    struct RecorderC : OBS::ObserverC
    {
        void OnNotify(OBS::SubjectC*, long lEvent, long) override { vecEvents.push_back(lEvent); }
        std::vector<long> vecEvents;
    } oRecorder;
    // Attached after the first selection, so the recorder sees just what the choice and
    // confirmation below cause.
    oControl.GetSubject().Attach(&oRecorder);
    ASSERT_TRUE(oControl.OnSelect(0));
    EXPECT_EQ(StringC(0, ABL::DatabaseListIteratorC::P_NONE_TOK), oControl.GetSelectedText(0));
    EXPECT_EQ(nullptr, oControl.GetSelectedJobInfo());
    ASSERT_TRUE(oControl.OnEnter());
    // The selection change is looked for anywhere among the events, since others may come with it;
    // the confirmation has to be the last one.
    EXPECT_NE(std::find(oRecorder.vecEvents.begin(), oRecorder.vecEvents.end(), ABL::DatabaseDynListC::LE_SelChanged),
              oRecorder.vecEvents.end());
    EXPECT_EQ(ABL::DatabaseDynListC::LE_Confirmed, oRecorder.vecEvents.back());
    // The recorder was declared after the control and is destroyed first, so it must not stay
    // attached.
    oControl.GetSubject().Detach(&oRecorder);

    ASSERT_TRUE(oControl.SelectJob(L"alpha"));
    ASSERT_TRUE(oControl.DeleteSelectedItem());
    // Four rows less alpha: the none row, Bridge and North.
    EXPECT_EQ(3u, oControl.GetRowCount());
}

TEST_F(JobListTest, JobModesStatesAndRegisteredJobs)
{
    // Inputs 1 to 3 map to the job kinds 3 to 5; the values just outside that range, 0 and 4, give
    // -1.
    const long aModes[][2] = {{1, 3}, {2, 4}, {3, 5}, {0, -1}, {4, -1}};
    for (const auto& anCase : aModes)
        EXPECT_EQ(anCase[1], ABL::GetJobMode(anCase[0])) << anCase[0];
    EXPECT_EQ(5, ABL::GetJobStateId(3));
    ABL::SetJobState(5, true);
    EXPECT_TRUE(ABL::GetJobState(5));
    // No North was created on the card in this test: registering a current job does not ask for
    // its file.
    const ODM::JobInfoC oInfo(L"North", Info::eSDCard);
    ABL::JobManagementControllerC::SetDatabase(&oInfo, Info::eSDCard, 3, nullptr);
    EXPECT_EQ(StringC(L"North"), Info::Instance()->GetJobInfo(3).GetJobName());
    EXPECT_EQ(Info::eSDCard, Info::Instance()->GetJobDevice(3));
    // Null job information clears the kind, which also leaves the shared instance without this job
    // for the next test.
    ABL::JobManagementControllerC::SetDatabase(nullptr, Info::eSDCard, 3, nullptr);
    EXPECT_TRUE(Info::Instance()->GetJobInfo(3).GetJobName().IsEmpty());
}

TEST_F(JobListTest, ADeviceIsAvailableWhileItsFolderIsThere)
{
    Info::Instance()->SetAvailableDevices({Info::eLocalMemory, Info::ePCCard, Info::eSDCard, Info::eUSB});
    // The device numbers are separate bits, so a set of devices fits in one mask and a single
    // device can be taken out with an inverted bit.
    const unsigned long ulAll = Info::eLocalMemory | Info::ePCCard | Info::eSDCard | Info::eUSB;
    EXPECT_EQ(ulAll, Info::Instance()->GetAvailableDeviceMask());
    // The device stays in the list set above; the mask loses its bit because the folder is gone.
    std::filesystem::remove_all(Info::Instance()->GetDevicePath(Info::ePCCard));
    EXPECT_EQ(ulAll & ~static_cast<unsigned long>(Info::ePCCard), Info::Instance()->GetAvailableDeviceMask());
    // Listing or looking for jobs on it neither finds any nor brings the card back.
    ABL::DatabaseListIteratorC oList(Info::ePCCard, 0, ODM::DbJobC::JSK_Corvane_Road);
    EXPECT_TRUE(oList.IsEmpty());
    ODM::JobInfoC oInfo;
    EXPECT_FALSE(Info::Instance()->FindJob(Info::ePCCard, ODM::DbJobC::JSK_Corvane_Road, L"North", oInfo));
    EXPECT_FALSE(std::filesystem::exists(Info::Instance()->GetDevicePath(Info::ePCCard)));
    EXPECT_EQ(ulAll & ~static_cast<unsigned long>(Info::ePCCard), Info::Instance()->GetAvailableDeviceMask());
}

// The road-type and DTM jobs chosen come back as the current jobs of the next start (not yet
// open) while their files are there; the measurement job is each start's own.
TEST_F(JobListTest, TheChosenJobsComeBackForTheNextStartWhileTheirFilesAreThere)
{
    // The settings folder is shared by the process, so the old one is kept here and put back at
    // the end.
    const std::string strSettings = ConfigSetArchiveC::GetSettingsFolder();
    ConfigSetArchiveC::SetSettingsFolder((m_oDir / Info::SETTINGS_FOLDER).string());
    Info* poInfo = Info::Instance();
    // Asked for after the folder was changed, so that the path lies in the test's own folder.
    const std::string strArchive = ConfigSetArchiveC::GetArchivePath(Info::FRAMEWORK_APPL, Info::CFG_SET_KeptJobs);
    // Reads the whole record as bytes. A missing file gives an empty string.
    const auto Read = [&strArchive] {
        std::ifstream oFile(strArchive, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(oFile), std::istreambuf_iterator<char>());
    };
    // A new start: the framework holds no job, the settings folder what the run before kept.
    const auto Restart = [&](const std::string& strKept) {
        // The jobs are cleared before the record is written, so whatever clearing does to the
        // record, strKept is what gets restored.
        for (long lKind = Info::JM_MeasJob; lKind <= Info::JM_RoadJob + 2; ++lKind)
            poInfo->ClearJob(lKind);
        // The stream is a temporary: it is closed at the end of this statement, so the whole
        // record is on disk before RestoreKeptJobs reads it.
        std::ofstream(strArchive, std::ios::binary | std::ios::trunc) << strKept;
        poInfo->RestoreKeptJobs();
    };
    const auto Name = [poInfo](long lKind) { return poInfo->GetJobInfo(lKind).GetJobName().ToUtf8(); };
    // FindJob fills in the job's information, and the job is then set with a null database:
    // chosen, but not open. A failing assertion returns from this lambda only, not from the test.
    const auto Choose = [poInfo](long lKind, const wchar_t* pszName, short nSubKind) {
        ODM::JobInfoC oJob;
        ASSERT_TRUE(poInfo->FindJob(Info::eLocalMemory, nSubKind, pszName, oJob));
        poInfo->SetJob(lKind, nullptr, oJob, Info::eLocalMemory);
    };
    Choose(Info::JM_RoadJob, L"North", ODM::DbJobC::JSK_Corvane_Road);
    Choose(Info::JM_RoadJob + 1, L"Track", ODM::DbJobC::JSK_Corvane_Rail);
    Choose(Info::JM_MeasJob, L"Meas", ODM::DbJobC::JSK_None);
    // Nothing was saved explicitly: setting the jobs has already written the record.
    const std::string strKept = Read();

    Restart(strKept);
    EXPECT_EQ("North", Name(Info::JM_RoadJob));
    EXPECT_EQ(Info::eLocalMemory, poInfo->GetJobDevice(Info::JM_RoadJob));
    EXPECT_EQ(nullptr, poInfo->GetJobDatabase(Info::JM_RoadJob)) << "current, not yet open";
    EXPECT_EQ("Track", Name(Info::JM_RoadJob + 1));
    // The measurement job was chosen like the others, yet it is not brought back.
    EXPECT_EQ("", Name(Info::JM_MeasJob));

    // Renamed, it stays current under its new name, for this start and the next.
    ODM::DbConnectionC oConnection;
    oConnection.Open(Info::eLocalMemory);
    // Renaming the file and telling the application information are two steps. The second takes
    // the old name without regard to case, here track for Track.
    oConnection.RenameJob(L"Track", L"Line");
    poInfo->FollowRenamedJob(Info::eLocalMemory, L"track", L"Line");
    EXPECT_EQ("Line", Name(Info::JM_RoadJob + 1));
    const std::string strRenamed = Read();
    // Starting again from the record as it is after the rename shows that the new name was written
    // and not just held in memory.
    Restart(strRenamed);
    EXPECT_EQ("North", Name(Info::JM_RoadJob));
    EXPECT_EQ("Line", Name(Info::JM_RoadJob + 1));

    // A kept record that cannot be read brings nothing back.
    for (const std::string& strDamaged : {strRenamed.substr(0, strRenamed.size() - 3), std::string("CSA1 garbage")})
    {
        Restart(strDamaged);
        for (long lKind = Info::JM_DtmJob; lKind <= Info::JM_RoadJob + 2; ++lKind)
            EXPECT_EQ("", Name(lKind)) << lKind;
    }

    // A job whose file has gone leaves its kind without a current job, and is kept no more.
    oConnection.DeleteJob(L"North");
    oConnection.Close();
    // This record still names North, whose file has been deleted. The missing job is dropped by
    // itself and does not keep Line from coming back.
    Restart(strRenamed);
    EXPECT_EQ("", Name(Info::JM_RoadJob));
    EXPECT_EQ("Line", Name(Info::JM_RoadJob + 1));
    // Restoring has rewritten the record without North, so a job created later under that name
    // would not become current at the next start.
    EXPECT_EQ(std::string::npos, Read().find("North"));
    // The kinds are emptied while the settings folder is still the test's own, so clearing them
    // cannot touch the record in the folder put back below.
    for (long lKind = Info::JM_MeasJob; lKind <= Info::JM_RoadJob + 2; ++lKind)
        poInfo->ClearJob(lKind);
    ConfigSetArchiveC::SetSettingsFolder(strSettings);
}
} // namespace
