// The job configuration: opening and closing the road job of the job database, its
// failures, the road-job line and combo box, and the road job configuration.
#include "CV_Application.h"
#include "CV_ConfigContainer.h"
#include "CV_ConfigI.h"
#include "CV_JobComboBox.h"
#include "CV_JobComboLine.h"
#include "CV_JobConfig.h"
#include "CV_RoadJobConfig.h"

#include "ABL/AppSystemInfoC.h"
#include "ABL/SystemStateC.h"
#include "Common/TextDatabaseC.h"
#include "GUI/AppManagerC.h"
#include "GUI/MessageDialogC.h"
#include "OBS/SubjectC.h"
#include "ODM/DbApplicationC.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbFaultC.h"
#include "UTL/Report.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace
{
constexpr unsigned long SD = ABL::AppSystemInfoC::eSDCard;
constexpr unsigned long LOCAL = ABL::AppSystemInfoC::eLocalMemory;

ABL::AppSystemInfoC* Framework()
{
    return ABL::AppSystemInfoC::Instance();
}

// Asks the container on each call instead of keeping the pointer, because the active configuration
// can change between calls.
CV::JobConfigI* ActiveJobConfig()
{
    return CV::ConfigContainerC::Instance()->GetActiveConfig()->GetJobConfig();
}

// Finds the road's configuration by its type, so it works even while another configuration is
// active. TearDown relies on that.
CV::JobConfigI* RoadJobConfig()
{
    return CV::ConfigContainerC::Instance()->FindConfig(ODM::DbApplicationC::AT_Corvane)->GetJobConfig();
}

// Holds copies of what a message box showed, since the box itself is only lent to the answer
// callback.
struct BoxS
{
    long lKind;
    long lNumber;
    StringC strText;
};

// Keeps every notice with its event id and argument in order of arrival, so a test can check both
// content and number.
class JobNoticeC : public OBS::ObserverC
{
public:
    void OnNotify(OBS::SubjectC*, long lEventId, long lArgument) override { m_vNotices.emplace_back(lEventId, lArgument); }
    std::vector<std::pair<long, long>> m_vNotices;
};

class JobConfigTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_oFolder = std::filesystem::temp_directory_path() /
                    ("jobconfig_" + std::to_string(::getpid()) + "_" +
                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(m_oFolder);
        // Jobs are created below the data folder, so it has to be set before the first CreateJob.
        ASSERT_TRUE(Framework()->SetDataFolder(m_oFolder.string()));
        ASSERT_TRUE(TextDatabaseC::Instance().LoadFolder(FIELD_TEXT_DIR));
        // The log with its debug lines: the connection string is one.
        UTL::SetReportSink([this](const std::string& strLine) { m_vLog.push_back(strLine); });
        // At the default level the connection string would not reach m_vLog, and the check for it
        // in the first test would fail.
        UTL::SetLogLevel(UTL::LOG_Debug);
        UTL::ClearAssertionReports();
        // Answers each message box with Enter at once, so an error shown by Open() does not wait
        // for a user. The box is recorded first for the test to look at.
        GUI::AppManagerC::Instance().SetModalAnswer([this](const GUI::MessageDialogC& oBox) {
            m_vBoxes.push_back({oBox.GetMessageKind(), oBox.GetMessageNumber(), oBox.GetText()});
            return std::optional<GUI::KeyC>(GUI::KeyC::Plain(GUI::KeyC::KEY_Enter));
        });
    }
    void TearDown() override
    {
        // Comes first: a fault still armed for CloseJob would otherwise strike the Close() below.
        ODM::DbFaultC::Clear();
        // Takes away the extra configuration in case its test stopped before doing so itself.
        CV::ConfigContainerC::Instance()->DestroyConfig(10130);
        CV::ConfigContainerC::Instance()->SetActiveConfig(ODM::DbApplicationC::AT_Corvane);
        // The road job configuration lives in the container and is shared by all tests. It is
        // closed before the data folder is deleted, and then set back to no name, local memory and
        // a clear no-job flag.
        RoadJobConfig()->Close();
        RoadJobConfig()->SetJobName(StringC());
        RoadJobConfig()->SetDevice(LOCAL);
        RoadJobConfig()->SetNoJob(false);
        // After the setters, because each real change they make raises the flag again.
        RoadJobConfig()->ClearModified();
        // Clears the framework's jobs of kinds 0 to 5, so it keeps no pointer to a database that
        // belonged to the finished test.
        for (long lKind = 0; lKind <= 5; ++lKind)
        {
            Framework()->ClearJob(lKind);
        }
        ABL::SystemStateC::Instance()->ResetTask(0);
        // The callback and the report sink capture this fixture, so both have to be removed before
        // it is destroyed.
        GUI::AppManagerC::Instance().SetModalAnswer(nullptr);
        GUI::AppManagerC::Instance().ClearFatalError();
        UTL::SetLogLevel(UTL::LOG_Info);
        UTL::SetReportSink(nullptr);
        std::filesystem::remove_all(m_oFolder);
    }

    // Creates the job through a connection of its own and returns the file's path, which the tests
    // pass to IsJobFileOpen. Sub-kind 1, the default, makes a road job; with 0 the job is not
    // listed or opened as one.
    static std::string CreateJob(unsigned long ulDevice, const wchar_t* pszName, short nSubKind = 1)
    {
        ODM::DbConnectionC oConnection;
        oConnection.Open(ulDevice);
        ODM::JobInfoC oInfo(pszName, ulDevice);
        oInfo.SetSubKind(nSubKind);
        return oConnection.CreateJob(oInfo).GetPath();
    }
    static void Choose(CV::JobConfigI& oJobConfig, unsigned long ulDevice, const StringC& strName)
    {
        oJobConfig.SetDevice(ulDevice);
        oJobConfig.SetJobName(strName);
    }
    // Finds the text anywhere within a line, so prefixes the log adds do not matter.
    bool Logged(const std::string& strText) const
    {
        for (const std::string& strLine : m_vLog)
        {
            if (strLine.find(strText) != std::string::npos)
            {
                return true;
            }
        }
        return false;
    }
    // Unlike Logged, this compares the whole expression: "Close()" does not match a longer
    // condition that contains it.
    static bool Reported(const std::string& strExpression)
    {
        for (const UTL::AssertionReportS& oReport : UTL::GetAssertionReports())
        {
            if (oReport.strExpression == strExpression)
            {
                return true;
            }
        }
        return false;
    }

    std::filesystem::path m_oFolder;
    std::vector<std::string> m_vLog;
    std::vector<BoxS> m_vBoxes;
};

TEST_F(JobConfigTest, OpensAndClosesTheChosenRoadJob)
{
    const std::string strMain = CreateJob(SD, L"Main Street");
    const std::string strBypass = CreateJob(SD, L"Bypass");
    CV::RoadJobConfigC oJobConfig;
    EXPECT_EQ(Framework()->GetDefaultDevice(), oJobConfig.GetDevice());
    EXPECT_EQ(nullptr, oJobConfig.GetDatabase());

    Choose(oJobConfig, SD, L"Main Street");
    ASSERT_TRUE(oJobConfig.IsModified());
    // Choosing the job raised the flag. It is cleared here so that the check after Open() shows
    // whether opening raises it.
    oJobConfig.ClearModified();
    ASSERT_TRUE(oJobConfig.Open());
    ASSERT_NE(nullptr, oJobConfig.GetDatabase());
    EXPECT_TRUE(oJobConfig.GetDatabase()->IsOpen());
    EXPECT_FALSE(oJobConfig.GetDatabase()->IsReadOnly());
    EXPECT_EQ(strMain, oJobConfig.GetJobInfo().GetPath());
    EXPECT_EQ(StringC(L"Main Street"), oJobConfig.GetDatabase()->GetJobInfo().GetJobName());
    EXPECT_TRUE(ODM::DbDatabaseC::IsJobFileOpen(strMain));
    EXPECT_FALSE(oJobConfig.IsModified()) << "opening is no change of the choice";
    // The connection string is logged at debug level only, which is why SetUp raises the log
    // level.
    EXPECT_TRUE(Logged("Connection string: device=8"));

    // Opening another job closes the first.
    oJobConfig.SetJobName(L"Bypass");
    ASSERT_TRUE(oJobConfig.Open());
    // No Close() was called in between: Open() itself gives up the job it held before it opens the
    // next.
    EXPECT_FALSE(ODM::DbDatabaseC::IsJobFileOpen(strMain));
    EXPECT_TRUE(ODM::DbDatabaseC::IsJobFileOpen(strBypass));

    EXPECT_TRUE(oJobConfig.Close());
    EXPECT_EQ(nullptr, oJobConfig.GetDatabase());
    // Close() drops the connection along with the database, so the next Open() starts with a new
    // one.
    EXPECT_EQ(nullptr, oJobConfig.GetData()->m_poJobConnection);
    EXPECT_FALSE(ODM::DbDatabaseC::IsJobFileOpen(strBypass));
    EXPECT_TRUE(oJobConfig.Close()) << "closing a closed job is no failure";
    EXPECT_EQ(0u, UTL::GetAssertionCount());
    EXPECT_TRUE(m_vBoxes.empty());
}

// The road job the configuration opened goes with the application: held on, it would keep
// another host from storing into it, and be closed only as the program ends.
TEST_F(JobConfigTest, TheRoadJobIsClosedWhenTheApplicationEnds)
{
    const std::string strMain = CreateJob(LOCAL, L"Main Street");
    // Uses the container's road configuration and not a local object, because that is the one the
    // ending application closes.
    Choose(*RoadJobConfig(), LOCAL, L"Main Street");
    EXPECT_EQ(1, Start10051(0, 0));
    // Lets the started application handle its pending events before the job is opened, so the job
    // is opened while the application is running.
    GUI::AppManagerC::Instance().DispatchEvents();
    ASSERT_TRUE(RoadJobConfig()->Open());
    ASSERT_TRUE(ODM::DbDatabaseC::IsJobFileOpen(strMain));
    GUI::AppManagerC::Instance().DeleteApplications();
    EXPECT_FALSE(ODM::DbDatabaseC::IsJobFileOpen(strMain));
    EXPECT_EQ(nullptr, RoadJobConfig()->GetDatabase());
    // Only database and connection go. Device and name stay, so the same job can be opened again
    // without a new choice.
    EXPECT_EQ(StringC(L"Main Street"), RoadJobConfig()->GetJobInfo().GetJobName()) << "the choice is kept";
}

TEST_F(JobConfigTest, JobsThatAreNotThereOrNotNamed)
{
    CreateJob(SD, L"Main Street");
    // Sub-kind 0: the file is there, but it is no road job, so opening it by name has to fail.
    CreateJob(SD, L"Survey", 0);
    struct CaseS
    {
        const char* pszCase;
        unsigned long ulDevice;
        StringC strName;
        // The expected return of Open(), not whether a job is open. Without a name there is
        // nothing to do, so the call succeeds and the database is still null.
        bool bOpened;
    };
    // The last case names an existing job file by way of a relative path. The name has to match a
    // job of the device, so a path that would lead to the file is refused as well.
    const CaseS aCases[] = {
        {"no name", SD, StringC(), true},
        {"the none text", SD, StringC(0, 5544), true},
        {"not on the device", SD, L"Missing", false},
        {"on another device", LOCAL, L"Main Street", false},
        {"no road job", SD, L"Survey", false},
        {"a path for a name", SD, L"../SDCard/Main Street", false},
    };
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszCase);
        CV::RoadJobConfigC oJobConfig;
        Choose(oJobConfig, oCase.ulDevice, oCase.strName);
        EXPECT_EQ(oCase.bOpened, oJobConfig.Open());
        EXPECT_EQ(nullptr, oJobConfig.GetDatabase());
        EXPECT_EQ(nullptr, oJobConfig.GetData()->m_poJobConnection) << "nothing was opened";
    }
    // Shows that the texts were loaded. Without them the none text could be empty, and the second
    // case would only repeat the first.
    EXPECT_EQ(StringC(L"<None>"), StringC(0, 5544));
    EXPECT_TRUE(m_vBoxes.empty()) << "callers report a job that is not there";
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

TEST_F(JobConfigTest, OnlyRealChangesRaiseTheModifiedFlag)
{
    CV::RoadJobConfigC oJobConfig;
    Choose(oJobConfig, SD, L"Main Street");
    // Starts from true so that the table can test both setting the same value and changing it.
    oJobConfig.SetNoJob(true);
    struct CaseS
    {
        const char* pszCase;
        // A plain function pointer is enough, as the lambdas capture nothing.
        void (*fnChange)(CV::JobConfigI&);
        bool bModified;
    };
    const CaseS aCases[] = {
        {"same name", [](CV::JobConfigI& o) { o.SetJobName(L"Main Street"); }, false},
        {"other name", [](CV::JobConfigI& o) { o.SetJobName(L"Bypass"); }, true},
        {"same device", [](CV::JobConfigI& o) { o.SetDevice(SD); }, false},
        {"other device", [](CV::JobConfigI& o) { o.SetDevice(LOCAL); }, true},
        {"same no-job flag", [](CV::JobConfigI& o) { o.SetNoJob(true); }, false},
        {"other no-job flag", [](CV::JobConfigI& o) { o.SetNoJob(false); }, true},
    };
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszCase);
        // Every case begins from the same three values. The flag is cleared last, because going
        // back to them after a changing case raises it.
        Choose(oJobConfig, SD, L"Main Street");
        oJobConfig.SetNoJob(true);
        oJobConfig.ClearModified();
        oCase.fnChange(oJobConfig);
        EXPECT_EQ(oCase.bModified, oJobConfig.IsModified());
    }
    oJobConfig.SetJobName(L"Bypass");
    EXPECT_EQ(StringC(L"Bypass"), oJobConfig.GetJobInfo().GetJobName());
}

TEST_F(JobConfigTest, PreselectedTaskBorrowsTheFrameworksRoadJob)
{
    CreateJob(SD, L"Main Street");
    ODM::DbConnectionC oConnection;
    oConnection.Open(SD);
    // Stands for a job the framework already holds open, on a connection that the configuration
    // under test knows nothing of.
    ODM::DbDatabaseC oFrameworkJob(&oConnection);
    oFrameworkJob.OpenJob(StringC(L"Main Street"));
    Framework()->SetJob(ABL::AppSystemInfoC::JM_RoadJob, &oFrameworkJob, oFrameworkJob.GetJobInfo(), SD);
    // With a task preselected, Open() takes the framework's current road job instead of looking up
    // its own choice.
    ABL::SystemStateC::Instance()->SetPreselectedTask('S', {});

    CV::RoadJobConfigC oJobConfig;
    // No such job exists on that device, so a normal Open() would return false. Success below can
    // come only from the framework's job.
    Choose(oJobConfig, LOCAL, L"Elsewhere");
    // Serves as a tripwire rather than an error: a Connect would use the fault up, so finding it
    // still armed proves that none was made.
    ODM::DbFaultC::FailAt("Connect");
    ASSERT_TRUE(oJobConfig.Open());
    EXPECT_TRUE(ODM::DbFaultC::IsArmed()) << "no connection was opened";
    EXPECT_EQ(&oFrameworkJob, oJobConfig.GetDatabase());
    // The flag tells Close() that the database belongs to somebody else and must only be let go
    // of, not closed or deleted.
    EXPECT_TRUE(oJobConfig.GetData()->m_bBorrowed);
    // The same tripwire for closing: the fault remains armed because Close() does not touch a
    // borrowed job.
    ODM::DbFaultC::FailAt("CloseJob");
    EXPECT_TRUE(oJobConfig.Close());
    EXPECT_TRUE(ODM::DbFaultC::IsArmed()) << "the framework's job was not closed";
    EXPECT_TRUE(oFrameworkJob.IsOpen());
    EXPECT_EQ(&oFrameworkJob, Framework()->GetJobDatabase(ABL::AppSystemInfoC::JM_RoadJob));
    EXPECT_FALSE(oJobConfig.GetData()->m_bBorrowed);
    // TearDown would clear the fault only after the local database and connection have been
    // destroyed, so it is disarmed here, ahead of their end.
    ODM::DbFaultC::Clear();
}

TEST_F(JobConfigTest, ConnectionAndJobErrorsAreLoggedAndShownAndLeaveNothingOpen)
{
    const std::string strPath = CreateJob(SD, L"Main Street");
    struct CaseS
    {
        const char* pszOperation;
        // Counts the calls of the operation, with 2 letting the first one pass. A fault in the
        // first would hit the look-up of the job and not the opening meant here.
        unsigned nOccurrence;
        long lMessage;
        const char* pszLogged;
    };
    // The first connection and the first opening belong to the look-up of the job.
    const CaseS aCases[] = {
        {"Connect", 2, 9962, "Error string: (injected failure in Connect)\nPath: "},
        {"OpenJob", 2, 9977, "Error string: (injected failure in OpenJob)"},
    };
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszOperation);
        m_vBoxes.clear();
        m_vLog.clear();
        CV::RoadJobConfigC oJobConfig;
        Choose(oJobConfig, SD, L"Main Street");
        ODM::DbFaultC::FailAt(oCase.pszOperation, oCase.nOccurrence);
        EXPECT_FALSE(oJobConfig.Open());
        // The fault has been used up, so the second call really took place. Otherwise a failure
        // for some other reason could pass for the injected one.
        EXPECT_FALSE(ODM::DbFaultC::IsArmed());
        EXPECT_EQ(nullptr, oJobConfig.GetDatabase()) << "a database that did not open is no open job";
        EXPECT_FALSE(ODM::DbDatabaseC::IsJobFileOpen(strPath));
        // Exactly one box for each failure; its number tells a failed connection, 9962, from a job
        // that would not open, 9977.
        ASSERT_EQ(1u, m_vBoxes.size());
        EXPECT_EQ(3, m_vBoxes[0].lKind);
        EXPECT_EQ(oCase.lMessage, m_vBoxes[0].lNumber);
        EXPECT_TRUE(Logged("Exception catched (900)"));
        EXPECT_TRUE(Logged(oCase.pszLogged));
        // The same choice opens once the error is gone.
        EXPECT_TRUE(oJobConfig.Open());
        EXPECT_NE(nullptr, oJobConfig.GetDatabase());
    }
}

// A job database error text is UTF-8; the user sees every character of it.
TEST_F(JobConfigTest, ErrorMessageKeepsEveryCharacterOfTheErrorText)
{
    // The sharp s takes two bytes in UTF-8 and each curly quote of the error text three. A
    // conversion byte by byte would show several wrong characters for each.
    CreateJob(SD, L"Straße Nord");
    const struct
    {
        const char* pszOperation;
        long lMessage;
    } aCases[] = {{"Connect", 9962}, {"OpenJob", 9977}};
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszOperation);
        m_vBoxes.clear();
        CV::RoadJobConfigC oJobConfig;
        Choose(oJobConfig, SD, L"Straße Nord");
        // Passes an error code and text of its own in place of the standard injected message. The
        // code 14 comes back in brackets at the end of the text in the box.
        ODM::DbFaultC::FailAt(oCase.pszOperation, 2, 14, 
                              "cannot open job file /SDCard/Straße Nord.tdb: “disk I/O error”");
        EXPECT_FALSE(oJobConfig.Open());
        ASSERT_EQ(1u, m_vBoxes.size());
        EXPECT_EQ(oCase.lMessage, m_vBoxes[0].lNumber);
        EXPECT_EQ(StringC(L"cannot open job file /SDCard/Straße Nord.tdb: “disk I/O error” (14)"), m_vBoxes[0].strText);
    }
}

TEST_F(JobConfigTest, FailedCloseStillDropsTheDatabaseAndTheConnection)
{
    const std::string strPath = CreateJob(SD, L"Main Street");
    CreateJob(SD, L"Bypass");
    CV::RoadJobConfigC oJobConfig;
    Choose(oJobConfig, SD, L"Main Street");
    ASSERT_TRUE(oJobConfig.Open());
    ODM::DbFaultC::FailAt("CloseJob");
    // Close() returns false but does its clean-up all the same: the checks below find neither
    // database nor connection, and the job file is no longer open.
    EXPECT_FALSE(oJobConfig.Close());
    EXPECT_EQ(nullptr, oJobConfig.GetDatabase());
    EXPECT_EQ(nullptr, oJobConfig.GetData()->m_poJobConnection);
    EXPECT_FALSE(ODM::DbDatabaseC::IsJobFileOpen(strPath)) << "the database object was deleted";
    EXPECT_TRUE(Logged("Exception catched (900)"));
    EXPECT_TRUE(Logged("Error string: (injected failure in CloseJob)"));

    // Opening goes on after a failed close, and a failed close at the end is reported.
    ASSERT_TRUE(oJobConfig.Open());
    ODM::DbFaultC::FailAt("CloseJob");
    oJobConfig.SetJobName(L"Bypass");
    // The implicit close of Main Street fails, yet Open() goes on and succeeds for Bypass. The
    // failed close shows only as the reported assertion "Close()".
    EXPECT_TRUE(oJobConfig.Open());
    EXPECT_TRUE(Reported("Close()"));
    UTL::ClearAssertionReports();
    // Held by pointer so that the test decides when the destructor runs.
    auto poLast = std::make_unique<CV::RoadJobConfigC>();
    Choose(*poLast, SD, L"Main Street");
    ASSERT_TRUE(poLast->Open());
    ODM::DbFaultC::FailAt("CloseJob");
    // The destructor closes the job. It has no result to return, so a failure is reported as the
    // assertion "Close()", and the file is released even so.
    poLast.reset();
    EXPECT_TRUE(Reported("Close()"));
    EXPECT_FALSE(ODM::DbDatabaseC::IsJobFileOpen(strPath));
    EXPECT_TRUE(m_vBoxes.empty()) << "closing tells the log only";
}

TEST_F(JobConfigTest, RoadJobLineListsTheRoadJobsOfTheDevice)
{
    CreateJob(SD, L"Main Street");
    CreateJob(SD, L"Bypass");
    CreateJob(SD, L"Survey", 0);
    CreateJob(LOCAL, L"Local Road");
    // The line reads the chosen device and job from the active configuration as it is built, so
    // the choice has to be made first.
    Choose(*ActiveJobConfig(), SD, L"Main Street");

    std::unique_ptr<GUI::ComboLineCtrlC> poLine(ActiveJobConfig()->CreateJobComboLine());
    auto* poJobLine = dynamic_cast<CV::JobComboLineC*>(poLine.get());
    ASSERT_NE(nullptr, poJobLine);
    long lModule = 0;
    unsigned long ulToken = 0;
    EXPECT_TRUE(poJobLine->GetLabel(lModule, ulToken));
    EXPECT_EQ(269u, ulToken);
    EXPECT_EQ(StringC(L"Road Job"), poJobLine->GetLabel());
    // The box is filled at run time from the device's jobs, in contrast to the mask editor's
    // lines, which are of type IC_ComboBox.
    EXPECT_EQ(GUI::ComboLineCtrlC::IC_ComboBoxDyn, poJobLine->GetInputType());
    CV::JobComboBoxC* poBox = poJobLine->GetJobComboBox();
    ASSERT_NE(nullptr, poBox);
    EXPECT_EQ(ODM::DbApplicationC::AT_Corvane, poBox->GetJobApplType());
    EXPECT_EQ(SD, poBox->GetSelectedDevice());
    // Of the four jobs, Survey drops out for its sub-kind and Local Road for its device.
    ASSERT_EQ(2u, poBox->GetItemCount());
    // Bypass comes first although it was created second: the entries are ordered by name. Later
    // tests count on this when they select by index.
    EXPECT_EQ(StringC(L"Bypass"), poBox->GetEntryText(0));
    EXPECT_EQ(StringC(L"Main Street"), poBox->GetEntryText(1));
    EXPECT_EQ(StringC(L"Main Street"), poJobLine->GetShownText()) << "the chosen job is selected";

    poBox->SetDevice(LOCAL);
    ASSERT_EQ(1u, poBox->GetItemCount());
    // Changing the device refills the list and selects its first entry, as the old selection is
    // not in the new list.
    EXPECT_EQ(StringC(L"Local Road"), poBox->GetSelectedJobName());
    poBox->SetDevice(ABL::AppSystemInfoC::eUSB);
    EXPECT_EQ(0u, poBox->GetItemCount());
    // With an empty list the selected name is empty, which StoreJobConfig() later treats as having
    // no job.
    EXPECT_EQ(StringC(), poBox->GetSelectedJobName());

    // Every line is a new one.
    std::unique_ptr<GUI::ComboLineCtrlC> poSecond(ActiveJobConfig()->CreateJobComboLine());
    // The first line still exists at this point, so different addresses really mean two objects.
    EXPECT_NE(poLine.get(), poSecond.get());
    EXPECT_NE(nullptr, dynamic_cast<CV::JobComboLineC*>(poSecond.get()));
    // This constructor takes the label as text, whereas the one used in the next tests takes a
    // text token.
    CV::JobComboLineC oLabelled(ODM::DbApplicationC::AT_Corvane, StringC(L"Tunnel Job"));
    EXPECT_EQ(StringC(L"Tunnel Job"), oLabelled.GetLabel());
}

TEST_F(JobConfigTest, AJobOnADeviceThatHasGoneLeavesTheLineOnTheDefaultDevice)
{
    CreateJob(SD, L"Main Street");
    CreateJob(LOCAL, L"Local Road");
    Choose(*ActiveJobConfig(), SD, L"Main Street");
    Framework()->SetAvailableDevices({LOCAL, ABL::AppSystemInfoC::eUSB});
    // The cast picks the constructor that takes a label token. The line has to be built while the
    // card is missing, since that is when it looks at the device.
    CV::JobComboLineC oLine(ODM::DbApplicationC::AT_Corvane, static_cast<unsigned short>(269));
    const CV::JobComboBoxC* poBox = oLine.GetJobComboBox();
    // Put back before the first check, so that a failing ASSERT cannot leave the shortened device
    // list to the tests that follow.
    Framework()->SetAvailableDevices({LOCAL, ABL::AppSystemInfoC::ePCCard, SD, ABL::AppSystemInfoC::eUSB});
    ASSERT_NE(nullptr, poBox);
    EXPECT_EQ(Framework()->GetDefaultDevice(), poBox->GetSelectedDevice());
    ASSERT_EQ(1u, poBox->GetItemCount());
    EXPECT_EQ(StringC(L"Local Road"), poBox->GetEntryText(0));
    // Building the line changes the configuration as well: device and job name are both reset,
    // because the name belonged to the card that is gone.
    EXPECT_EQ(Framework()->GetDefaultDevice(), ActiveJobConfig()->GetDevice());
    EXPECT_EQ(StringC(), ActiveJobConfig()->GetJobInfo().GetJobName()) << "the job of the card is not kept";
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

TEST_F(JobConfigTest, StoringTheChoiceOpensTheJobAndMakesItTheFrameworksRoadJob)
{
    CreateJob(SD, L"Main Street");
    const std::string strBypass = CreateJob(SD, L"Bypass");
    Choose(*ActiveJobConfig(), SD, L"Main Street");
    CV::JobComboLineC oLine(ODM::DbApplicationC::AT_Corvane, static_cast<unsigned short>(269));
    CV::JobComboBoxC* poBox = oLine.GetJobComboBox();
    ASSERT_NE(nullptr, poBox);
    // Index 0 is Bypass in the list ordered by name. Selecting it changes only the box; the
    // configuration keeps Main Street until StoreJobConfig().
    ASSERT_TRUE(oLine.OnSelect(0));
    EXPECT_EQ(StringC(L"Bypass"), poBox->GetSelectedJobName());

    JobNoticeC oNotice;
    // Attached after the line was set up, so the notices counted are those caused by storing.
    Framework()->GetSubject().Attach(&oNotice);
    ActiveJobConfig()->ClearModified();
    // Makes the configuration differ from the box, which still shows the card. Storing has to
    // write the box's device back, as the check for SD confirms.
    ActiveJobConfig()->SetDevice(LOCAL);
    ASSERT_TRUE(poBox->StoreJobConfig());
    CV::JobConfigI* poJobConfig = ActiveJobConfig();
    EXPECT_TRUE(poJobConfig->IsModified());
    EXPECT_EQ(StringC(L"Bypass"), poJobConfig->GetJobInfo().GetJobName());
    EXPECT_EQ(SD, poJobConfig->GetDevice());
    EXPECT_FALSE(poJobConfig->IsNoJob());
    ASSERT_NE(nullptr, poJobConfig->GetDatabase());
    EXPECT_TRUE(ODM::DbDatabaseC::IsJobFileOpen(strBypass));
    // The framework gets the very database the configuration opened, not a second one, so both
    // point to the same object.
    EXPECT_EQ(poJobConfig->GetDatabase(), Framework()->GetJobDatabase(ABL::AppSystemInfoC::JM_RoadJob));
    EXPECT_EQ(StringC(L"Bypass"), Framework()->GetJobInfo(ABL::AppSystemInfoC::JM_RoadJob).GetJobName());
    EXPECT_EQ(SD, Framework()->GetJobDevice(ABL::AppSystemInfoC::JM_RoadJob));
    // One notice with job kind 3 as its argument, even though name and device both changed.
    EXPECT_EQ((std::vector<std::pair<long, long>>{{ABL::AppSystemInfoC::EVT_JobChanged, 3}}), oNotice.m_vNotices);

    // The same choice again is no change.
    ASSERT_TRUE(poBox->StoreJobConfig());
    // The flag was still set by the first store and nothing here cleared it, so StoreJobConfig()
    // itself resets it and leaves it clear if nothing changed.
    EXPECT_FALSE(poJobConfig->IsModified());

    // A device without road jobs: no job, nothing opened, and the framework keeps no
    // database that was closed.
    poBox->SetDevice(ABL::AppSystemInfoC::eUSB);
    // Having no job is a valid choice, so storing it returns true and sets the no-job flag instead
    // of failing.
    ASSERT_TRUE(poBox->StoreJobConfig());
    EXPECT_TRUE(poJobConfig->IsNoJob());
    EXPECT_EQ(StringC(), poJobConfig->GetJobInfo().GetJobName());
    EXPECT_EQ(nullptr, poJobConfig->GetDatabase());
    // The configuration has closed its database, so the framework must not keep the old pointer.
    EXPECT_EQ(nullptr, Framework()->GetJobDatabase(ABL::AppSystemInfoC::JM_RoadJob));
    // Two notices for three stores: one when Bypass became the current job and one more by the
    // time it was taken away.
    EXPECT_EQ(2u, oNotice.m_vNotices.size());
    // The framework's subject outlives the local observer, so it must not keep a pointer to it.
    Framework()->GetSubject().Detach(&oNotice);
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

TEST_F(JobConfigTest, StoringAJobThatCannotBeOpenedIsReported)
{
    CreateJob(SD, L"Main Street");
    Choose(*ActiveJobConfig(), SD, L"Main Street");
    CV::JobComboLineC oLine(ODM::DbApplicationC::AT_Corvane, static_cast<unsigned short>(269));
    // The second opening fails while the first, made by the look-up, passes. The job is thus found
    // but cannot be opened.
    ODM::DbFaultC::FailAt("OpenJob", 2);
    EXPECT_FALSE(oLine.GetJobComboBox()->StoreJobConfig());
    // Its box tells the surveyor; the line adds no assertion besides.
    EXPECT_EQ(0u, UTL::GetAssertionCount());
    // A job that did not open is not handed to the framework as its current road job.
    EXPECT_EQ(nullptr, Framework()->GetJobDatabase(ABL::AppSystemInfoC::JM_RoadJob));
    ASSERT_EQ(1u, m_vBoxes.size());
    EXPECT_EQ(9977, m_vBoxes[0].lNumber);
}

TEST_F(JobConfigTest, BoxWithoutJobListStoresNothing)
{
    Choose(*ActiveJobConfig(), SD, L"Main Street");
    ActiveJobConfig()->ClearModified();
    // No configuration of type 4711 exists in the container. The line still creates its box, but
    // the box has no job list.
    CV::JobComboLineC oLine(4711, StringC(L"Job"));
    ASSERT_NE(nullptr, oLine.GetJobComboBox());
    EXPECT_FALSE(oLine.GetJobComboBox()->HasJobList()) << "no configuration of that type";
    EXPECT_FALSE(oLine.GetJobComboBox()->StoreJobConfig());
    // The box does not fall back to the active configuration: its flag and its chosen job are the
    // same as before.
    EXPECT_FALSE(ActiveJobConfig()->IsModified());
    EXPECT_EQ(StringC(L"Main Street"), ActiveJobConfig()->GetJobInfo().GetJobName());
}

// A job configuration of another sub-kind, in a configuration of its own application type.
class SubKindJobConfigC : public CV::JobConfigI
{
public:
    // Creates a new line on every call, and the caller has to delete it.
    GUI::ComboLineCtrlC* CreateJobComboLine() override { return new CV::JobComboLineC(APPL_TYPE, StringC(L"Job")); }
    long GetJobSubKind() const override { return m_lSubKind; }
    static constexpr long APPL_TYPE = 10130;
    // Public so that a test can set it before the line is created, which lists only jobs of this
    // sub-kind.
    long m_lSubKind = 1;
};

class SubKindConfigC : public CV::ConfigI
{
public:
    // The getters returning null and the other fixed answers fill in the interface; the job tests
    // work with GetJobConfig() and GetApplType().
    CV::RoadLoaderC* GetLoader() override { return nullptr; }
    CV::JobConfigI* GetJobConfig() override { return &m_oJobConfig; }
    CV::MenuConfigC* GetStakeMenuConfig() override { return nullptr; }
    CV::MenuConfigC* GetCheckMenuConfig() override { return nullptr; }
    long GetApplType() const override { return SubKindJobConfigC::APPL_TYPE; }
    CV::PanelInfoC* GetPanelInfo() override { return nullptr; }
    CV::PanelInfoViewEditC* GetPanelInfoViewEdit() override { return nullptr; }
    CV::SetoutMethodContainerC* GetSetoutMethodContainer() override { return nullptr; }
    unsigned long GetModelId(bool) const override { return 0; }
    GUI::ControllerC* CreateMeasController() override { return nullptr; }
    GUI::ControllerC* CreateConfigurationController() override { return nullptr; }
    bool IsSetoutMethodAvailable(long) override { return false; }
    // Held by value, so destroying the configuration also destroys its job configuration and
    // closes the job it has open.
    SubKindJobConfigC m_oJobConfig;
};

TEST_F(JobConfigTest, StoredJobBecomesTheFrameworksJobOfItsSubKindPlusTwo)
{
    struct CaseS
    {
        long lSubKind;
        long lKind;
        bool bReported;
    };
    // Sub-kinds 1 to 3 give the kinds 3 to 5. Sub-kind 7 would give 9, which is not accepted: the
    // job is stored as kind 3 and an assertion is reported.
    const CaseS aCases[] = {{1, 3, false}, {2, 4, false}, {3, 5, false}, {7, 3, true}};
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(oCase.lSubKind);
        UTL::ClearAssertionReports();
        const std::wstring strName = L"Job " + std::to_wstring(oCase.lSubKind);
        CreateJob(SD, strName.c_str(), static_cast<short>(oCase.lSubKind));
        // Created with new because AddConfig() hands it to the container, where DestroyConfig()
        // deletes it at the end of the round.
        auto* poConfig = new SubKindConfigC();
        poConfig->m_oJobConfig.m_lSubKind = oCase.lSubKind;
        Choose(poConfig->m_oJobConfig, SD, strName);
        // The line finds its configuration by application type through the container, so it has to
        // be added before the line is created.
        ASSERT_TRUE(CV::ConfigContainerC::Instance()->AddConfig(poConfig));
        std::unique_ptr<GUI::ComboLineCtrlC> poLine(poConfig->m_oJobConfig.CreateJobComboLine());
        auto* poBox = static_cast<CV::JobComboLineC*>(poLine.get())->GetJobComboBox();
        // The jobs of earlier rounds are still on the card, so a single entry shows that the list
        // is filtered by sub-kind.
        ASSERT_EQ(1u, poBox->GetItemCount()) << "only jobs of the sub-kind are listed";

        EXPECT_TRUE(poBox->StoreJobConfig());
        ASSERT_NE(nullptr, poConfig->m_oJobConfig.GetDatabase());
        EXPECT_EQ(poConfig->m_oJobConfig.GetDatabase(), Framework()->GetJobDatabase(oCase.lKind));
        EXPECT_EQ(oCase.bReported, Reported("false"));
        // The line goes before the configuration it works with is destroyed.
        poLine.reset();
        ASSERT_TRUE(CV::ConfigContainerC::Instance()->DestroyConfig(SubKindJobConfigC::APPL_TYPE));
        // Destroying the configuration closes its database. The framework has to forget the
        // pointer at that moment, before ClearJob() is called.
        EXPECT_EQ(nullptr, Framework()->GetJobDatabase(oCase.lKind)) << "a deleted job is no current job";
        Framework()->ClearJob(oCase.lKind);
    }
    ASSERT_TRUE(CV::ConfigContainerC::Instance()->SetActiveConfig(ODM::DbApplicationC::AT_Corvane));
}

TEST_F(JobConfigTest, RoadConfigurationOwnsTheRoadJobConfiguration)
{
    CV::ConfigI* poRoad = CV::ConfigContainerC::Instance()->FindConfig(ODM::DbApplicationC::AT_Corvane);
    ASSERT_NE(nullptr, poRoad);
    auto* poJobConfig = dynamic_cast<CV::RoadJobConfigC*>(poRoad->GetJobConfig());
    ASSERT_NE(nullptr, poJobConfig);
    // A second call returns the same object, so the job configuration belongs to the road
    // configuration and is not created for each caller.
    EXPECT_EQ(poJobConfig, poRoad->GetJobConfig());
    // Sub-kind 1 selects the road jobs in the list and, plus two, gives the framework's kind 3.
    EXPECT_EQ(1, poJobConfig->GetJobSubKind());
}
} // namespace
