// The road-job picker and its management: the devices there and not there, the keys by the
// model's read-only flag and by the list, deleting with the question, quitting back to the
// start job, and the new and edited road jobs with the description lines and every check of
// a name.
#include "GtkTestSupport.h"

#include "GTK_DeviceDialogs.h"
#include "GTK_EditRoadJobController.h"
#include "GTK_Model.h"
#include "GTK_NewRoadJobController.h"
#include "GTK_RoadJobComboBox.h"
#include "GTK_RoadJobComboLine.h"
#include "GTK_RoadJobGeneralDialog.h"
#include "GTK_RoadJobMainDialog.h"
#include "GTK_RoadJobManagementController.h"
#include "GTK_RoadJobModel.h"
#include "GTK_RoadJobTabbedDialog.h"
#include "GTK_RoadJobsModel.h"

#include "ABL/DatabaseDynListC.h"
#include "ABL/JobManagementControllerC.h"
#include "ABLPorts/MemoryDeviceCtrlC.h"
#include "ABL/MessageC.h"
#include "ABL/ReportDbError.h"
#include "Common/TextDatabaseC.h"
#include "GUI/ComboLineStringInputC.h"
#include "GUI/KeyC.h"
#include "GUI/MessageDialogC.h"
#include "ODM/DbFaultC.h"
#include "ODM/DbJobC.h"

#include <csignal>
#include <optional>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
namespace fs = std::filesystem;
using Info = ABL::AppSystemInfoC;
using Mgmt = GTK::RoadJobManagementControllerC;
using Page = GTK::RoadJobGeneralDialogC;
// Short names for the device flags, which also serve as case data in the tables below.
constexpr unsigned long LOCAL = Info::eLocalMemory;
constexpr unsigned long PC = Info::ePCCard;
constexpr unsigned long SD = Info::eSDCard;
constexpr unsigned long USB = Info::eUSB;
constexpr unsigned short KEY_Confirm = 5; // F6 of a question answers 4, yes
// Also the answer to a box for which a test has queued nothing, so a question that comes up
// unexpectedly is declined and deletes no job.
constexpr unsigned short KEY_Decline = 0;

// Each test gets a data folder with real jobs, a model and a scripted answer to modal boxes. Tests
// press keys on the controllers directly, let Dispatch() carry out what was queued, and then
// compare the lists, the recorded boxes and the stored jobs. The devices, the answer hook and the
// current jobs belong to process-wide singletons, so whatever a test changes there has to be put
// back in TearDown.
class RoadJobsTest : public ::testing::Test
{
protected:
    // The data folder has to be set before the first Create, as the jobs are written under it. The
    // texts are loaded because the tests compare English titles and messages.
    void SetUp() override
    {
        // Process id and test name keep the folders apart when several test processes run at the
        // same time.
        m_oDir = fs::temp_directory_path() / ("gtk-roadjobs-" + std::to_string(::getpid()) + "-" +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that was killed may have left a folder of the same name, and its old jobs would
        // upset the row counts.
        fs::remove_all(m_oDir);
        ASSERT_TRUE(Info::Instance()->SetDataFolder(m_oDir.string()));
        ASSERT_TRUE(TextDatabaseC::Instance().LoadFolder(FIELD_TEXT_DIR));
        m_vecSavedDevices = Info::Instance()->GetAvailableDevices();
        Info::Instance()->SetAvailableDevices({LOCAL, PC, SD, USB});
        // Stands in for the user at every modal box: it records the box, then answers with the
        // front of m_vecAnswers, or with KEY_Decline once the queue is empty. It captures this, so
        // it must not outlive the fixture.
        GUI::AppManagerC::Instance().SetModalAnswer([this](const GUI::MessageDialogC& oBox) {
            m_vecBoxes.push_back({oBox.GetMessageNumber(), oBox.GetText().ToUtf8()});
            const unsigned short unKey = m_vecAnswers.empty() ? KEY_Decline : m_vecAnswers.front();
            if (!m_vecAnswers.empty())
                m_vecAnswers.erase(m_vecAnswers.begin());
            return std::optional<GUI::KeyC>(GUI::KeyC::Function(unKey));
        });
        // Sub-kind 1 is a road job. On the local memory the road list is therefore Bypass and Main
        // Street, while Track (3) and Survey (0) are left out of it but still occupy their names.
        // The line feed in Bypass's description parts its two lines.
        Create(LOCAL, L"Bypass", 1, L"Ann", L"first line\nsecond");
        Create(LOCAL, L"Main Street", 1);
        Create(LOCAL, L"Track", 3);
        Create(LOCAL, L"Survey", 0);
        Create(SD, L"Card Road", 1);
        m_poModel = new GTK::GtkModelC;
        // The fixture holds this reference for the whole test and gives it back with Release() in
        // TearDown.
        m_poModel->AddRef();
        m_poModel->m_nJobListKind = 1;
        m_poModel->m_eDevice = LOCAL;
        // Main Street is the second row, not the first, so a test can tell the model's job being
        // selected from a fallback to the first row.
        m_poModel->m_strJobName = L"Main Street";
        m_poModel->m_bRoadJobsReadOnly = false;
        // Reports made while setting up must not count, as a test may expect an exact number of
        // assertions.
        UTL::ClearAssertionReports();
    }
    void TearDown() override
    {
        // The picker was built on the model, so it goes before the fixture gives up its reference
        // to the model.
        m_poLine.reset();
        m_poModel->Release();
        // A test may have made a job the current one through
        // JobManagementControllerC::SetDatabase. That would stay set for the next test, whose
        // folder does not hold this job.
        for (long lKind = 0; lKind <= 5; ++lKind)
            Info::Instance()->ClearJob(lKind);
        Info::Instance()->SetAvailableDevices(m_vecSavedDevices);
        // The installed answer points at this fixture, which is about to be destroyed.
        GUI::AppManagerC::Instance().SetModalAnswer({});
        GUI::AppManagerC::Instance().ClearFatalError();
        fs::remove_all(m_oDir);
    }

    // Creator and description have defaults because most tests look at the name and the sub-kind
    // alone.
    static void Create(unsigned long ulDevice, const wchar_t* pszName, short nKind, const wchar_t* pszCreator = L"Bob",
                       const wchar_t* pszDescription = L"")
    {
        ODM::DbConnectionC oConnection;
        oConnection.Open(ulDevice);
        ODM::JobInfoC oInfo(pszName, ulDevice);
        oInfo.SetSubKind(nKind);
        oInfo.SetCreator(pszCreator);
        oInfo.SetDescription(pszDescription);
        oConnection.CreateJob(oInfo);
    }
    // Asks the job database through a connection of its own, so the answer does not depend on what
    // a list or a picker currently shows.
    static bool Exists(unsigned long ulDevice, const wchar_t* pszName)
    {
        ODM::DbConnectionC oConnection;
        oConnection.Open(ulDevice);
        return oConnection.JobExists(pszName);
    }
    // Reads the stored header, not the one a page is editing, which is how a test tells typed
    // values from written ones.
    static ODM::JobInfoC Header(unsigned long ulDevice, const wchar_t* pszName)
    {
        ODM::DbConnectionC oConnection;
        oConnection.Open(ulDevice);
        return oConnection.GetJobInfo(pszName);
    }
    // The further text is read from the opened job, where Header() reads the job info alone. The
    // job is opened for reading and closed again with the local objects.
    static StringC FurtherText(unsigned long ulDevice, const wchar_t* pszName)
    {
        ODM::DbConnectionC oConnection;
        oConnection.Open(ulDevice);
        ODM::DbDatabaseC oJob(&oConnection);
        oJob.OpenJob(StringC(pszName), ODM::DbDatabaseC::OM_Read);
        return oJob.GetJob().GetFurtherText();
    }
    // Closing a controller and changing the device take effect through queued events, so tests
    // call this after a key press and before they look at the result.
    static void Dispatch() { GUI::AppManagerC::Instance().DispatchEvents(); }

    // Builds the picker on first use, from the model as it is then. A test that changes the model
    // or the devices first calls m_poLine.reset(), so that the next call here builds a new picker.
    GTK::RoadJobComboBoxC* Box()
    {
        if (!m_poLine)
            m_poLine = std::make_unique<GTK::RoadJobComboLineC>(m_poModel);
        return m_poLine->GetRoadJobComboBox();
    }
    // Opens the management from the picker as ENTER does.
    Mgmt& Open()
    {
        // OpenList() queues the opening; the management can be fetched once the events have run.
        // The reference belongs to the picker, so it must not be used after m_poLine.reset().
        EXPECT_TRUE(Box()->OpenList());
        Dispatch();
        return *Box()->GetManagement();
    }
    // Gives the label of a function key, or "-" if the controller does not offer the key. The
    // index counts from 0: 0 is F1, 3 is F4 and 5 is F6.
    static StringC KeyText(const GUI::ControllerC& oController, unsigned short unIndex)
    {
        GUI::FKeyDef oKey;
        return oController.GetFunctionKey(unIndex, oKey) ? oKey.strLable : StringC(L"-");
    }
    // The job names in the order of the active device's list, so a comparison checks the sorting
    // as well as the contents.
    static std::vector<std::string> Rows(const Mgmt& oMgmt)
    {
        std::vector<std::string> vec;
        const ABL::DatabaseDynListC* poList = oMgmt.GetActiveMainDialog()->GetDatabaseList();
        for (unsigned short n = 0; n < poList->GetRowCount(); ++n)
            vec.push_back(poList->GetCellText(ABL::DatabaseDynListC::COL_Name, n).ToUtf8());
        return vec;
    }
    // Gives nullptr both for a line the page does not have and for one that is no combo line,
    // since dynamic_cast passes a null pointer through.
    static GUI::ComboLineStringInputC* Input(const GTK::RoadJobTabbedDialogC& oDialog, long lLine)
    {
        auto* poLine = dynamic_cast<GUI::ComboLineCtrlC*>(oDialog.GetGeneralPage()->GetCtrl(lLine));
        return poLine == nullptr ? nullptr : poLine->GetStringInputCtrl();
    }
    // The new page is there as soon as F2 returns, so no Dispatch() is needed before it is used.
    GTK::NewRoadJobControllerC& StartNew(Mgmt& oMgmt)
    {
        oMgmt.OnF2Pressed();
        auto* poNew = dynamic_cast<GTK::NewRoadJobControllerC*>(oMgmt.GetController(Mgmt::eRoadJobManagementNew));
        EXPECT_NE(nullptr, poNew);
        return *poNew;
    }
    // F3 edits the selected job, so the row is selected first. The result is a pointer, nullptr if
    // no edit page opened, and the callers assert on it.
    GTK::EditRoadJobControllerC* StartEdit(Mgmt& oMgmt, const wchar_t* pszJob)
    {
        EXPECT_TRUE(oMgmt.GetActiveMainDialog()->SelectJob(pszJob));
        oMgmt.OnF3Pressed();
        return dynamic_cast<GTK::EditRoadJobControllerC*>(oMgmt.GetController(Mgmt::eRoadJobManagementEdit));
    }
    // The message numbers in the order the boxes came up, so one comparison checks which boxes
    // appeared, how many and in what sequence.
    std::vector<long> Numbers() const
    {
        std::vector<long> vec;
        for (const auto& oBox : m_vecBoxes)
            vec.push_back(oBox.first);
        return vec;
    }

    fs::path m_oDir;
    // The devices found before the test, to be restored after it.
    std::vector<unsigned long> m_vecSavedDevices;
    GTK::GtkModelC* m_poModel = nullptr;
    std::unique_ptr<GTK::RoadJobComboLineC> m_poLine;
    // Message number and text of each box shown. It grows until a test clears it, so tests with
    // several steps clear it between them.
    std::vector<std::pair<long, std::string>> m_vecBoxes;
    // Answers still to be given, as function key indexes, used up from the front. An error box
    // takes one as well as a question does.
    std::vector<unsigned short> m_vecAnswers;
};

TEST_F(RoadJobsTest, DialogsAndDevicesMapOneToOneAndUnknownValuesFallBackToTheLocalMemory)
{
    // Both directions are checked from one table, so a pair that is changed on one side alone
    // fails.
    const std::pair<long, unsigned long> aPairs[] = {{4096, LOCAL}, {4097, PC}, {4098, SD}, {4099, USB}};
    for (const auto& [lDialog, ulDevice] : aPairs)
    {
        EXPECT_EQ(ulDevice, GTK::DialogIdToDevice(lDialog));
        EXPECT_EQ(lDialog, GTK::DeviceToDialogId(ulDevice));
    }
    // 4100 is one past the last dialog id and gives the local memory; in the other direction
    // device value 4 gives 4096, the local memory's dialog.
    EXPECT_EQ(LOCAL, GTK::DialogIdToDevice(4100));
    EXPECT_EQ(4096, GTK::DeviceToDialogId(4));
}

TEST_F(RoadJobsTest, ThePickerListsTheModelsDeviceOrTheDefaultDeviceWhenThatIsNotThere)
{
    struct CaseS
    {
        unsigned long ulModelDevice;
        bool bRemoveCard;
        unsigned long ulListed;
        const char* pszShown;
    };
    // The third case asks for the card after its folder is gone: the picker falls back to the
    // local memory and, with no job name in the model, shows the first road job, Bypass. It must
    // come last, because the removed card does not come back.
    const CaseS aCases[] = {{LOCAL, false, LOCAL, "Main Street"}, {SD, false, SD, "Card Road"}, {SD, true, LOCAL, "Bypass"}};
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(oCase.ulModelDevice);
        // Removing the folder is what makes the card absent; SD stays in the list of available
        // devices.
        if (oCase.bRemoveCard)
            fs::remove_all(Info::Instance()->GetDevicePath(SD));
        m_poModel->m_eDevice = oCase.ulModelDevice;
        m_poModel->m_strJobName = oCase.ulModelDevice == SD ? L"Card Road" : L"Main Street";
        if (oCase.bRemoveCard)
            m_poModel->m_strJobName = StringC();
        // The picker takes device and job from the model when it is built, so the one of the
        // previous case has to go.
        m_poLine.reset();
        EXPECT_EQ(oCase.ulListed, Box()->GetDevice());
        EXPECT_EQ(oCase.ulListed, m_poModel->m_eDevice) << "the device listed goes back into the model";
        EXPECT_EQ(oCase.pszShown, Box()->GetSelectedText().ToUtf8());
        ASSERT_NE(nullptr, Box()->GetDbDatabaseInfo());
        EXPECT_EQ(oCase.pszShown, Box()->GetDbDatabaseInfo()->GetJobName().ToUtf8());
    }
    // Road jobs only: neither the rail job nor the measurement job is offered.
    EXPECT_EQ(2u, Box()->GetItemCount());
    // A job typed on the line, or chosen by its entry, is the one the picker hands on.
    for (const char* pszJob : {"Main Street", "Bypass"})
    {
        ASSERT_TRUE(Box()->SelectText(StringC::FromUtf8(pszJob)));
        ASSERT_NE(nullptr, Box()->GetDbDatabaseInfo());
        EXPECT_EQ(pszJob, Box()->GetDbDatabaseInfo()->GetJobName().ToUtf8());
    }
    // Choosing by id takes another way than SelectText(), and the database info has to follow it
    // too.
    ASSERT_TRUE(Box()->SetSelectedId(Box()->GetItemId(0)));
    EXPECT_EQ(Box()->GetEntryText(0), Box()->GetDbDatabaseInfo()->GetJobName());
}

TEST_F(RoadJobsTest, AManagementStartsOnTheDefaultDeviceOrNotAtAll)
{
    // Opened from a host of its own (as from a menu): each activation shows its start device.
    GUI::ControllerC oHost;
    // The host takes the place of the picker and must be active before a controller inside it can
    // be activated.
    oHost.ActivateAsHost();
    fs::remove_all(Info::Instance()->GetDevicePath(SD));
    // Asked for the missing card, the management reports one assertion and falls back to the local
    // memory instead of failing.
    auto* poMgmt = new Mgmt(SD, m_poModel, false);
    EXPECT_EQ(1u, UTL::GetAssertionCount()) << "the card is not there";
    oHost.AddController(0, poMgmt);
    oHost.SetActiveController(0, true);
    EXPECT_EQ(Mgmt::eMainDialogLocalMemory, poMgmt->GetActiveDialogId());
    EXPECT_EQ(LOCAL, poMgmt->GetRoadJobsModel()->GetDevice());
    // The first row is selected although the model names Main Street, because the start device was
    // not the one asked for.
    EXPECT_EQ("Bypass", poMgmt->GetActiveMainDialog()->GetSelectedJobName().ToUtf8());
    // No device there at all: no model, no tables, and the activation goes back.
    Info::Instance()->SetAvailableDevices({});
    // With no device to fall back on, the constructor leaves the model and the dialogs out, so
    // code using this management has to allow for nullptr.
    auto* poNone = new Mgmt(LOCAL, m_poModel, false);
    EXPECT_EQ(nullptr, poNone->GetRoadJobsModel());
    EXPECT_EQ(nullptr, poNone->GetDialog(Mgmt::eMainDialogLocalMemory));
    oHost.AddController(1, poNone);
    oHost.SetActiveController(1, true);
    // Activation only marks the controller as closing; Dispatch() then removes it from the host.
    // poNone is therefore checked before the events run and not touched afterwards.
    EXPECT_TRUE(poNone->IsClosing());
    Dispatch();
    EXPECT_EQ(nullptr, oHost.GetController(1)) << "closed with back";
}

TEST_F(RoadJobsTest, EachJobSubKindListsItsJobsUnderItsOwnTitles)
{
    // The fixture's "Track" is of sub-kind 3, a tunnel job.
    Create(LOCAL, L"Line 4", ODM::DbJobC::JSK_Corvane_Rail);
    Create(LOCAL, L"Terrain", ODM::DbJobC::JSK_Dtm);
    // The list title and the title of the new page are chosen separately: JSK_Dtm has the neutral
    // "Jobs Local memory" in the list, yet its new page says "New road job".
    const struct
    {
        short nSubKind;
        std::vector<std::string> vecJobs;
        const char* pszTitle;
        const char* pszNewTitle;
    } aCases[] = {
        {ODM::DbJobC::JSK_Corvane_Road, {"Bypass", "Main Street"}, "Road jobs Local memory", "New road job"},
        {ODM::DbJobC::JSK_Corvane_Rail, {"Line 4"}, "Rail jobs Local memory", "New rail job"},
        {ODM::DbJobC::JSK_Corvane_Tunnel, {"Track"}, "Tunnel jobs Local memory", "New tunnel job"},
        {ODM::DbJobC::JSK_Dtm, {"Terrain"}, "Jobs Local memory", "New road job"},
    };
    for (const auto& oCase : aCases)
    {
        // Set before Open(), which builds the picker for this sub-kind; the reset at the end of
        // the loop makes that happen again for the next case.
        m_poModel->m_nJobListKind = oCase.nSubKind;
        Mgmt& oMgmt = Open();
        EXPECT_EQ(oCase.vecJobs, Rows(oMgmt)) << oCase.nSubKind;
        EXPECT_EQ(oCase.pszTitle, oMgmt.GetTitle().ToUtf8()) << oCase.nSubKind;
        EXPECT_EQ(oCase.pszNewTitle, StartNew(oMgmt).GetTitle().ToUtf8()) << oCase.nSubKind;
        // The new page is quit first and the management second, each with its own Dispatch(), as
        // the inner controller has to be gone before the outer one closes.
        oMgmt.GetController(Mgmt::eRoadJobManagementNew)->OnShiftF6Pressed();
        Dispatch();
        oMgmt.OnShiftF6Pressed();
        Dispatch();
        m_poLine.reset();
    }
}

TEST_F(RoadJobsTest, TheTitleAndF6FollowTheDevicesThere)
{
    // With a single device F6 has nowhere else to go: label, title and list stay the same after
    // the key is pressed.
    Info::Instance()->SetAvailableDevices({LOCAL});
    Mgmt& oOnlyLocal = Open();
    EXPECT_EQ("Road jobs Local memory", oOnlyLocal.GetTitle().ToUtf8());
    EXPECT_EQ(StringC(0, 7272), KeyText(oOnlyLocal, 5)) << "F6 names the local memory it stays on";
    oOnlyLocal.OnF6Pressed();
    EXPECT_EQ("Road jobs Local memory", oOnlyLocal.GetTitle().ToUtf8());
    EXPECT_EQ(StringC(0, 7272), KeyText(oOnlyLocal, 5));
    oOnlyLocal.OnShiftF6Pressed();
    Dispatch();
    // Ends the life of oOnlyLocal together with its picker, before the devices change.
    m_poLine.reset();

    Info::Instance()->SetAvailableDevices({LOCAL, USB});
    Mgmt& oMgmt = Open();
    // F6 carries the name of the device it leads to, not of the one shown: the USB text while the
    // local memory is listed, the local memory's text once USB is.
    EXPECT_EQ(StringC(0, 8435), KeyText(oMgmt, 5));
    oMgmt.OnF6Pressed();
    Dispatch();
    EXPECT_EQ(Mgmt::eMainDialogUSB, oMgmt.GetActiveDialogId());
    EXPECT_EQ("Road jobs USB", oMgmt.GetTitle().ToUtf8());
    EXPECT_EQ(StringC(0, 7272), KeyText(oMgmt, 5));
    // No job was created on USB, so its list is empty, and F3 and F4 have nothing to work on.
    EXPECT_TRUE(Rows(oMgmt).empty());
    EXPECT_EQ(StringC(L"-"), KeyText(oMgmt, 2)) << "no job to edit";
    EXPECT_EQ(StringC(L"-"), KeyText(oMgmt, 3));
    // After the last device F6 starts again at the first, so with two devices it goes back and
    // forth.
    oMgmt.OnF6Pressed();
    Dispatch();
    EXPECT_EQ(Mgmt::eMainDialogLocalMemory, oMgmt.GetActiveDialogId());
}

TEST_F(RoadJobsTest, NewAndDeleteAreOfferedOnlyWhileTheModelAllowsThem)
{
    // Read-only takes away F2 and F4 but leaves F3, so an existing job can still be opened.
    for (const bool bReadOnly : {true, false})
    {
        SCOPED_TRACE(bReadOnly);
        m_poModel->m_bRoadJobsReadOnly = bReadOnly;
        m_poLine.reset();
        Mgmt& oMgmt = Open();
        EXPECT_EQ(StringC(0, 5459), KeyText(oMgmt, 0));
        EXPECT_EQ(bReadOnly ? StringC(L"-") : StringC(0, 5538), KeyText(oMgmt, 1));
        EXPECT_EQ(StringC(0, 5539), KeyText(oMgmt, 2));
        EXPECT_EQ(bReadOnly ? StringC(L"-") : StringC(0, 5648), KeyText(oMgmt, 3));
        EXPECT_EQ(StringC(0, 5460), KeyText(oMgmt, 11));
        // The handler is called directly, even where the key is not offered, to show that it
        // checks the flag itself. In the writable case the one box is the question, which the
        // empty answer queue declines, so the jobs remain for the checks.
        oMgmt.OnF4Pressed();
        EXPECT_EQ(bReadOnly ? 0u : 1u, m_vecBoxes.size()) << "a read-only management deletes nothing";
        m_vecBoxes.clear();
        oMgmt.OnShiftF6Pressed();
        Dispatch();
    }
}

TEST_F(RoadJobsTest, DeletingAsksFirstAndTheKeysGoWithTheLastJob)
{
    // The card holds a single road job, so one deletion empties its list.
    m_poModel->m_eDevice = SD;
    m_poModel->m_strJobName = L"Card Road";
    Mgmt& oMgmt = Open();
    m_vecAnswers = {KEY_Decline};
    oMgmt.OnF4Pressed();
    ASSERT_EQ(1u, m_vecBoxes.size());
    EXPECT_EQ(ABL::MessageC::MSG_DeleteAsk, m_vecBoxes[0].first);
    EXPECT_EQ("Delete the job Card Road?", m_vecBoxes[0].second);
    EXPECT_TRUE(Exists(SD, L"Card Road"));
    // The row is still selected after the declined question, so the second F4 asks about the same
    // job.
    m_vecAnswers = {KEY_Confirm};
    oMgmt.OnF4Pressed();
    EXPECT_FALSE(Exists(SD, L"Card Road"));
    EXPECT_TRUE(Rows(oMgmt).empty());
    EXPECT_EQ(StringC(L"-"), KeyText(oMgmt, 2));
    EXPECT_EQ(StringC(L"-"), KeyText(oMgmt, 3));
    m_vecBoxes.clear();
    // F4 is no longer offered here, yet pressing it must do nothing: neither a question nor an
    // error about a missing job.
    oMgmt.OnF4Pressed();
    EXPECT_TRUE(m_vecBoxes.empty()) << "nothing selected, nothing asked";
}

TEST_F(RoadJobsTest, AJobThatCannotBeDeletedIsReportedAndKeepsItsRow)
{
    // The framework's road job, and a job open elsewhere.
    const ODM::JobInfoC oCurrent(L"Main Street", LOCAL);
    // Makes Main Street the framework's current road job, which the deletion has to respect.
    // TearDown clears it again.
    ABL::JobManagementControllerC::SetDatabase(&oCurrent, LOCAL, Info::JM_RoadJob, nullptr);
    ODM::DbConnectionC oConnection;
    oConnection.Open(LOCAL);
    // Keeps Bypass open through a connection separate from the management's. The connection is
    // declared first, so it outlives the open job.
    ODM::DbDatabaseC oOpen(&oConnection);
    oOpen.OpenJob(StringC(L"Bypass"));
    Mgmt& oMgmt = Open();
    for (const wchar_t* pszJob : {L"Main Street", L"Bypass"})
    {
        SCOPED_TRACE(StringC(pszJob).ToUtf8());
        m_vecBoxes.clear();
        ASSERT_TRUE(oMgmt.GetActiveMainDialog()->SelectJob(pszJob));
        // The first answer confirms the deletion, the second acknowledges the error box that
        // follows it.
        m_vecAnswers = {KEY_Confirm, KEY_Confirm};
        oMgmt.OnF4Pressed();
        EXPECT_EQ((std::vector<long>{ABL::MessageC::MSG_DeleteAsk, ABL::MSG_DbError}), Numbers());
        EXPECT_TRUE(Exists(LOCAL, pszJob));
        // The row may go only after the deletion has succeeded; otherwise the list would hide a
        // job that still exists.
        EXPECT_EQ((std::vector<std::string>{"Bypass", "Main Street"}), Rows(oMgmt));
        EXPECT_EQ(StringC(pszJob), oMgmt.GetActiveMainDialog()->GetSelectedJobName());
    }
    // The job is closed before TearDown removes its folder.
    oOpen.Close();
}

TEST_F(RoadJobsTest, ConfirmingHandsTheJobToThePickerAndQuittingRestoresTheStartJob)
{
    Mgmt& oMgmt = Open();
    EXPECT_EQ("Main Street", oMgmt.GetActiveMainDialog()->GetSelectedJobName().ToUtf8());
    // Browsing to the card and quitting: the start device and job again.
    oMgmt.OnF6Pressed();
    Dispatch();
    // With four devices F6 goes from the local memory to the PC card and then to the SD card, so
    // two presses are needed to reach Card Road.
    EXPECT_EQ(Mgmt::eMainDialogPCCard, oMgmt.GetActiveDialogId());
    oMgmt.OnF6Pressed();
    Dispatch();
    ASSERT_EQ(Mgmt::eMainDialogSDCard, oMgmt.GetActiveDialogId());
    oMgmt.OnShiftF6Pressed();
    Dispatch();
    // Quitting takes back the browsing in both places, in the management's model and in the
    // picker. IsModified() stays false, which marks the visit as leaving no choice behind.
    EXPECT_EQ(LOCAL, oMgmt.GetRoadJobsModel()->GetDevice());
    EXPECT_FALSE(oMgmt.GetRoadJobsModel()->IsModified());
    EXPECT_EQ(LOCAL, Box()->GetDevice());
    EXPECT_EQ("Main Street", Box()->GetSelectedText().ToUtf8());
    // The start job deleted meanwhile: the first job.
    Open();
    // Main Street is selected again after reopening and is now deleted. Quitting then cannot
    // restore it, and the picker must not go on showing a job that is gone.
    m_vecAnswers = {KEY_Confirm};
    oMgmt.OnF4Pressed();
    oMgmt.OnShiftF6Pressed();
    Dispatch();
    EXPECT_EQ("Bypass", Box()->GetSelectedText().ToUtf8());
    // F1 on the card's job: the picker lists the card.
    Open();
    oMgmt.OnF6Pressed();
    Dispatch();
    oMgmt.OnF6Pressed();
    Dispatch();
    oMgmt.OnF1Pressed();
    Dispatch();
    // The same two F6 presses as before, but ended with F1: this time the device and the job are
    // handed over.
    EXPECT_TRUE(oMgmt.GetRoadJobsModel()->IsModified());
    EXPECT_EQ(SD, Box()->GetDevice());
    EXPECT_EQ("Card Road", Box()->GetSelectedText().ToUtf8());
    ASSERT_NE(nullptr, Box()->GetDbDatabaseInfo());
    EXPECT_EQ(SD, Box()->GetDbDatabaseInfo()->GetDevice());
}

TEST_F(RoadJobsTest, TheDescriptionIsSplitIntoItsTwoLines)
{
    struct CaseS
    {
        const wchar_t* pszStored;
        const wchar_t* pszFirst;
        const wchar_t* pszSecond;
    };
    // A line feed at position 10 or 16 parts the lines and is dropped, while one at position 0 or
    // 6 stays in the text. Without such a break the text is cut after 16 characters: "twenty
    // characters!!!" gives "twenty character" and "s!!!". The second line holds 16 characters as
    // well, so in the fifth case the rest of "second line longer" is lost.
    const CaseS aCases[] = {
        {L"ten chars!\nnine char", L"ten chars!", L"nine char"},
        {L"twenty characters!!!", L"twenty character", L"s!!!"},
        {L"six ch\nfive.", L"six ch\nfive.", L""},
        {L"\nafter a first line feed", L"\nafter a first l", L"ine feed"},
        {L"sixteen chars 16\nand then a second line longer", L"sixteen chars 16", L"and then a secon"},
        {L"", L"", L""},
    };
    for (const CaseS& oCase : aCases)
    {
        StringC strFirst, strSecond;
        Page::SplitDescription(oCase.pszStored, strFirst, strSecond);
        EXPECT_EQ(StringC(oCase.pszFirst), strFirst) << StringC(oCase.pszStored).ToUtf8();
        EXPECT_EQ(StringC(oCase.pszSecond), strSecond) << StringC(oCase.pszStored).ToUtf8();
    }
}

TEST_F(RoadJobsTest, ANewRoadJobIsMadeWithItsHeaderAndShownSelected)
{
    // The model's values for a new job fill the page, the description already split: "northern
    // section" has exactly 16 characters, so its line feed sits right at the limit.
    m_poModel->m_strNewRoadJobName = L"Ring Road";
    m_poModel->m_strNewRoadJobDescription = L"northern section\nto the bridge";
    m_poModel->m_strNewRoadJobCreator = L"Carla";
    Mgmt& oMgmt = Open();
    GTK::NewRoadJobControllerC& oNew = StartNew(oMgmt);
    EXPECT_EQ("New road job", oNew.GetTitle().ToUtf8());
    GTK::RoadJobTabbedDialogC* poDialog = oNew.GetTabbedDialog();
    ASSERT_NE(nullptr, poDialog);
    EXPECT_EQ("Ring Road", Input(*poDialog, Page::LINE_Name)->GetString().ToUtf8());
    EXPECT_EQ("northern section", Input(*poDialog, Page::LINE_Description1)->GetString().ToUtf8());
    EXPECT_EQ("to the bridge", Input(*poDialog, Page::LINE_Description2)->GetString().ToUtf8());
    auto* poDevice = dynamic_cast<ABL::MemoryDeviceCtrlC*>(poDialog->GetGeneralPage()->GetCtrl(Page::LINE_Device));
    ASSERT_NE(nullptr, poDevice);
    EXPECT_EQ(LOCAL, poDevice->GetSelectedMemDevice());
    // Differs from the device being listed, so the test also shows that the management moves to
    // where the job was made.
    ASSERT_TRUE(poDevice->SetSelectedMemDevice(USB));
    // Set in the header directly, not through an input of the page, to check that making the job
    // stores this text too.
    oNew.GetJobModel()->GetJobHeader()->SetFurtherText(L"Lot 4");
    oNew.OnF1Pressed();
    Dispatch();
    ASSERT_TRUE(Exists(USB, L"Ring Road"));
    const ODM::JobInfoC oInfo = Header(USB, L"Ring Road");
    EXPECT_EQ("Carla", oInfo.GetCreator().ToUtf8());
    // The two description inputs are joined again with one line feed, the reverse of
    // SplitDescription().
    EXPECT_EQ("northern section\nto the bridge", oInfo.GetDescription().ToUtf8());
    EXPECT_EQ(1, oInfo.GetSubKind());
    EXPECT_EQ("Lot 4", FurtherText(USB, L"Ring Road").ToUtf8());
    EXPECT_EQ(Mgmt::eMainDialogUSB, oMgmt.GetActiveDialogId());
    EXPECT_EQ("Ring Road", oMgmt.GetActiveMainDialog()->GetSelectedJobName().ToUtf8());
    // USB had no jobs before, so F3 appearing shows that the keys are worked out again after the
    // job was added.
    EXPECT_EQ(StringC(0, 5539), KeyText(oMgmt, 2));
    // Two lines left empty store a single line feed.
    GTK::NewRoadJobControllerC& oSecond = StartNew(oMgmt);
    Input(*oSecond.GetTabbedDialog(), Page::LINE_Name)->SetString(L"Empty");
    Input(*oSecond.GetTabbedDialog(), Page::LINE_Description1)->SetString(StringC());
    Input(*oSecond.GetTabbedDialog(), Page::LINE_Description2)->SetString(StringC());
    oSecond.OnF1Pressed();
    Dispatch();
    // No device was chosen on this second page, so finding the job on USB shows that the page
    // starts with the device now listed.
    EXPECT_EQ("\n", Header(USB, L"Empty").GetDescription().ToUtf8());
}

// A new road job is listed under its name only whole: a header write that fails or a
// process killed while the job is made leaves no job of the name; the page stays for F1.
TEST_F(RoadJobsTest, ANewRoadJobAppearsOnlyWithItsCreatorDescriptionAndProperties)
{
    m_poModel->m_strNewRoadJobName = L"Ring Road";
    m_poModel->m_strNewRoadJobDescription = L"northern section";
    m_poModel->m_strNewRoadJobCreator = L"Carla";
    Mgmt& oMgmt = Open();
    GTK::NewRoadJobControllerC& oNew = StartNew(oMgmt);
    oNew.GetJobModel()->GetJobHeader()->SetFurtherText(L"Lot 4");
    // The counter runs for the whole process, so the test compares with its value before the
    // failure.
    const unsigned long ulReports = ABL::GetDbErrorReportCount();
    // Makes the header write fail with an ordinary error. The fault strikes once: the last F1 of
    // this test succeeds without anything being reset.
    ODM::DbFaultC::FailAt("SetField");
    oNew.OnF1Pressed();
    Dispatch();
    EXPECT_FALSE(Exists(LOCAL, L"Ring Road"));
    EXPECT_EQ(ulReports + 1, ABL::GetDbErrorReportCount()) << "the error box";
    ASSERT_EQ(&oNew, oMgmt.GetController(Mgmt::eRoadJobManagementNew)) << "the page stays";
    // The stages at which making the job can be cut short, each hit at its first occurrence:
    // writing the header, committing, and putting the finished job under its name.
    for (const auto& [pszOperation, unOccurrence] :
         {std::pair{"SetField", 1u}, std::pair{"Commit", 1u}, std::pair{"PublishJob", 1u}, std::pair{"MoveJob", 1u}})
    {
        SCOPED_TRACE(std::string(pszOperation) + " " + std::to_string(unOccurrence));
        // The child gets a copy of the whole process, open page included, and can press F1 and die
        // while the parent's page stays usable for the next stage.
        const pid_t nChild = fork();
        if (nChild == 0)
        {
            // Armed in the child alone, so the parent is never killed.
            ODM::DbFaultC::KillAt(pszOperation, unOccurrence);
            oNew.OnF1Pressed();
            // Reached only if the kill point was not hit. _exit skips destructors and the test's
            // TearDown, which would delete the folder the parent still uses, and the normal exit
            // status makes the parent's SIGKILL check fail.
            _exit(0);
        }
        int nStatus = 0;
        waitpid(nChild, &nStatus, 0);
        EXPECT_TRUE(WIFSIGNALED(nStatus) && WTERMSIG(nStatus) == SIGKILL) << nStatus;
        // Checked by the surviving process, so it sees what the dead one left on the disk.
        EXPECT_FALSE(Exists(LOCAL, L"Ring Road"));
    }
    // After one failed and four killed attempts the same page still makes the job: what they left
    // behind must not block the name.
    oNew.OnF1Pressed();
    Dispatch();
    ASSERT_TRUE(Exists(LOCAL, L"Ring Road"));
    EXPECT_EQ("Carla", Header(LOCAL, L"Ring Road").GetCreator().ToUtf8());
    EXPECT_EQ("Lot 4", FurtherText(LOCAL, L"Ring Road").ToUtf8());
}

TEST_F(RoadJobsTest, ANewNameIsCheckedBeforeAnyDatabaseWork)
{
    struct CaseS
    {
        // A wide string with its own length, because one case has a null character in the middle;
        // as a plain pointer "a\0b" would end after "a" and pass as a good name.
        std::wstring strName;
        unsigned long ulDevice;
        // 66 is a name that breaks a rule, 65 a name already taken on the device, and 0 a name
        // that is accepted. Card Road is free on the local memory although the card has one, since
        // names are compared within one device.
        long lMessage;
        // The rule named in the box, compared for message 66 alone.
        const char* pszSaid;
    };
    // A name of any job of the device is taken: the jobs of a device share one folder. A
    // name the job database would refuse is refused with the rule it breaks, a device name
    // of a FAT medium on every medium.
    const CaseS aCases[] = {{L"", LOCAL, 66, "A job name may not be empty."},
                            {L"..", LOCAL, 66, "A job name may not be only dots."},
                            {L".", SD, 66, "A job name may not be only dots."},
                            {L"a/b", LOCAL, 66, "A job name may not contain /."},
                            {L"a\\b", LOCAL, 66, "A job name may not contain \\."},
                            {std::wstring(L"a\0b", 3), LOCAL, 66, "A job name may not contain control characters."},
                            {L"bell\x07", LOCAL, 66, "A job name may not contain control characters."},
                            {L".newjob-road", LOCAL, 66, "A job name may not begin with \".newjob-\"."},
                            {L"CON", LOCAL, 66, "A job name may not be a device name (CON)."},
                            {L"aux.road", SD, 66, "A job name may not be a device name (aux)."},
                            {L"Bypass", LOCAL, 65, ""},
                            {L"Survey", LOCAL, 65, ""},
                            {L"Track", LOCAL, 65, ""},
                            {L"Card Road", LOCAL, 0, ""},
                            {L"Bypass", SD, 0, ""}};
    Mgmt& oMgmt = Open();
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(StringC(oCase.strName).ToUtf8() + " " + std::to_string(oCase.ulDevice));
        m_vecBoxes.clear();
        GTK::NewRoadJobControllerC& oNew = StartNew(oMgmt);
        GTK::RoadJobTabbedDialogC& oDialog = *oNew.GetTabbedDialog();
        Input(oDialog, Page::LINE_Name)->SetString(StringC(oCase.strName));
        dynamic_cast<ABL::MemoryDeviceCtrlC*>(oDialog.GetGeneralPage()->GetCtrl(Page::LINE_Device))
            ->SetSelectedMemDevice(oCase.ulDevice);
        // Counted before F1, so the result can be compared as plus one for an accepted name and as
        // unchanged for a refused one.
        const size_t nJobs = Info::Instance()->ListJobs(oCase.ulDevice, 1).size();
        oNew.OnF1Pressed();
        Dispatch();
        // An accepted page closes itself, so this case skips the quitting at the end of the loop.
        if (oCase.lMessage == 0)
        {
            EXPECT_TRUE(m_vecBoxes.empty());
            EXPECT_EQ(nJobs + 1, Info::Instance()->ListJobs(oCase.ulDevice, 1).size());
            continue;
        }
        EXPECT_EQ(std::vector<long>{oCase.lMessage}, Numbers());
        // The cursor goes back to the line that has to be corrected.
        EXPECT_EQ(Page::LINE_Name, oDialog.GetGeneralPage()->GetFocusCtrl()->GetId());
        EXPECT_EQ(nJobs, Info::Instance()->ListJobs(oCase.ulDevice, 1).size()) << "nothing written";
        EXPECT_EQ(&oNew, oMgmt.GetActiveController()) << "the page stays";
        if (oCase.lMessage == 66)
        {
            EXPECT_EQ(oCase.pszSaid, m_vecBoxes[0].second);
        }
        // A refused page is still open and has to be quit before the next case starts a new one.
        oNew.OnShiftF6Pressed();
        Dispatch();
    }
}

TEST_F(RoadJobsTest, EditingWritesTheHeaderAndRenamesTheJobThroughTheJobDatabase)
{
    Mgmt& oMgmt = Open();
    GTK::EditRoadJobControllerC* poEdit = StartEdit(oMgmt, L"Bypass");
    ASSERT_NE(nullptr, poEdit);
    GTK::RoadJobTabbedDialogC& oDialog = *poEdit->GetTabbedDialog();
    EXPECT_EQ("Road job: Bypass", oDialog.GetTitle().ToUtf8());
    EXPECT_EQ("first line", Input(oDialog, Page::LINE_Description1)->GetString().ToUtf8());
    EXPECT_EQ("second", Input(oDialog, Page::LINE_Description2)->GetString().ToUtf8());
    EXPECT_EQ("Ann", Input(oDialog, Page::LINE_Creator)->GetString().ToUtf8());
    // The edit page has no device line: a job can be renamed but not moved to another device.
    EXPECT_EQ(nullptr, oDialog.GetGeneralPage()->GetCtrl(Page::LINE_Device));

    // Another job's name of the device is refused before anything is written.
    Input(oDialog, Page::LINE_Name)->SetString(L"Survey");
    // A second change beside the bad name. The stored creator must still be Ann afterwards, which
    // shows that the name is checked before the header is written.
    Input(oDialog, Page::LINE_Creator)->SetString(L"Dora");
    poEdit->OnF1Pressed();
    Dispatch();
    EXPECT_EQ(std::vector<long>{65}, Numbers());
    EXPECT_EQ("Ann", Header(LOCAL, L"Bypass").GetCreator().ToUtf8());
    EXPECT_EQ(poEdit, oMgmt.GetActiveController());

    m_vecBoxes.clear();
    // Only the name is corrected. Dora is still in the creator input from the refused attempt and
    // is saved along with it.
    Input(oDialog, Page::LINE_Name)->SetString(L"Bypass North");
    poEdit->OnF1Pressed();
    Dispatch();
    EXPECT_TRUE(m_vecBoxes.empty());
    EXPECT_FALSE(Exists(LOCAL, L"Bypass"));
    ASSERT_TRUE(Exists(LOCAL, L"Bypass North"));
    const ODM::JobInfoC oInfo = Header(LOCAL, L"Bypass North");
    // The name is kept inside the header too, so a rename has to change it there as well as in the
    // job database.
    EXPECT_EQ("Bypass North", oInfo.GetJobName().ToUtf8());
    EXPECT_EQ("Dora", oInfo.GetCreator().ToUtf8());
    EXPECT_EQ("first line\nsecond", oInfo.GetDescription().ToUtf8());
    EXPECT_EQ(nullptr, oMgmt.GetController(Mgmt::eRoadJobManagementEdit));
    // The list is filled again and the selection follows the job to its new name.
    EXPECT_EQ("Bypass North", oMgmt.GetActiveMainDialog()->GetSelectedJobName().ToUtf8());
}

TEST_F(RoadJobsTest, AnEditWithoutANewNameChecksNothingAndKeepsTheFurtherText)
{
    {
        // The block closes the job and the connection before the edit begins, so the job does not
        // count as open elsewhere.
        ODM::DbConnectionC oConnection;
        oConnection.Open(LOCAL);
        ODM::DbDatabaseC oJob(&oConnection);
        oJob.OpenJob(StringC(L"Main Street"));
        oJob.GetJob().SetFurtherText(L"contract 12");
    }
    Mgmt& oMgmt = Open();
    GTK::EditRoadJobControllerC* poEdit = StartEdit(oMgmt, L"Main Street");
    ASSERT_NE(nullptr, poEdit);
    Input(*poEdit->GetTabbedDialog(), Page::LINE_Description1)->SetString(L"widened");
    poEdit->OnF1Pressed();
    Dispatch();
    // The unchanged name does exist on the device, namely as this very job, and must not be
    // reported as taken with message 65.
    EXPECT_TRUE(m_vecBoxes.empty());
    // The empty second line still adds its line feed, so "widened" is stored as "widened\n".
    EXPECT_EQ("widened\n", Header(LOCAL, L"Main Street").GetDescription().ToUtf8());
    // The page has no input for this text, so writing the header must carry over the stored value
    // instead of clearing it.
    EXPECT_EQ("contract 12", FurtherText(LOCAL, L"Main Street").ToUtf8());
}

TEST_F(RoadJobsTest, ARenameTheJobDatabaseRefusesIsShownAndTheEditStays)
{
    ODM::DbConnectionC oConnection;
    oConnection.Open(LOCAL);
    Mgmt& oMgmt = Open();
    GTK::EditRoadJobControllerC* poEdit = StartEdit(oMgmt, L"Bypass");
    ASSERT_NE(nullptr, poEdit);
    ODM::DbDatabaseC oElsewhere(&oConnection);
    // Opened after the edit page, so the page comes up normally and the conflict appears only at
    // F1.
    oElsewhere.OpenJob(StringC(L"Bypass"));
    // A name that is none is refused by its rule before the job database is asked.
    Input(*poEdit->GetTabbedDialog(), Page::LINE_Name)->SetString(L"Bypass/2");
    poEdit->OnF1Pressed();
    Dispatch();
    // One box and no database error, although the job is open elsewhere: the rule for names is
    // applied first.
    EXPECT_EQ(std::vector<long>{66}, Numbers());
    EXPECT_EQ("A job name may not contain /.", m_vecBoxes[0].second);
    EXPECT_TRUE(Exists(LOCAL, L"Bypass"));
    EXPECT_EQ(poEdit, oMgmt.GetActiveController());
    // Open elsewhere, a plain name is refused by the job database; closed there, it is renamed.
    m_vecBoxes.clear();
    Input(*poEdit->GetTabbedDialog(), Page::LINE_Name)->SetString(L"Bypass 2");
    poEdit->OnF1Pressed();
    Dispatch();
    EXPECT_EQ(std::vector<long>{ABL::MSG_DbError}, Numbers());
    oElsewhere.Close();
    // The same page and the same typed name; nothing but the closing of the other user of the job
    // makes F1 succeed now.
    poEdit->OnF1Pressed();
    Dispatch();
    EXPECT_TRUE(Exists(LOCAL, L"Bypass 2"));
    EXPECT_EQ("Bypass 2", Header(LOCAL, L"Bypass 2").GetJobName().ToUtf8());
}
} // namespace
