/*
 * Pins down the rules by which jobs live as .tdb files in a device folder: which names are taken,
 * how jobs are created, listed, opened, renamed and deleted, and what a second program or a
 * write-protected medium does to them. The JobStoreTest cases start from the fixture's fresh data
 * root with the job "Test" already open, so an untouched store lists one job. A refusal is read
 * through ErrorCode as the code of the thrown DbErrorC, or with try and catch where its text
 * counts too. Other programs are played by forked children that end by _exit or a kill and report
 * through their exit status, with pipes or a fault point fixing the order of steps.
 */
#include <sys/wait.h>
#include <unistd.h>
#include <fstream>
#include "JobFixture.h"
#include "ODM/DbJobC.h"
#include "ODM/DbNewJobC.h"
#include "ODM/DbStorageC.h"
#include "ODM/DbErrorC.h"
#include "ODM/DbTransactionC.h"

namespace
{
// Spells out the length limit in the tests below: 33 characters are refused, 32 are accepted.
std::wstring Repeat(wchar_t c, size_t n) { return std::wstring(n, c); }
} // namespace

using JobStoreTest = JobFixture;

// Puts each bad name through the four calls that take one from outside: create, open or create,
// delete and rename. All must answer DBE_InvalidName, so a name is judged by one rule whichever
// way it comes in.
TEST_F(JobStoreTest, NamesThatAreNoPlainNamesAreRefusedAndCreateNothing)
{
    // The literal "a\xC0\xAF" "b" is split on purpose: a hex escape runs on as long as hex digits
    // follow, so an unsplit b would be read as part of the escape instead of as a letter.
    const std::wstring aRefused[] = {L"",          L"..",       L".",           L"...",         L"../Escaped",
                                     L"..\\Up",    L"a/b",      L"/tmp/abs",    L"C:Drive",     L"a..b",
                                     L"tab\there", L"nl\nx",    L"del\x7f",     Repeat(L'x', 33),
                                     // bytes that are no UTF-8: cut short, stray, an overlong '/'
                                     StringC::FromUtf8("Road\xC3").Std(), StringC::FromUtf8("\xFFRoad").Std(),
                                     StringC::FromUtf8("a\xC0\xAF" "b").Std()};
    for (const std::wstring& strName : aRefused)
    {
        SCOPED_TRACE(StringC(strName).ToUtf8());
        EXPECT_EQ(ODM::DBE_InvalidName,
                  ErrorCode([&] { m_oConnection.CreateJob(ODM::JobInfoC(strName, ODM::DEV_LocalMemory)); }));
        // With OM_OpenOrCreate a missing job is no error, so only the check of the name can stop
        // this call from making a file.
        ODM::DbDatabaseC oDb(&m_oConnection);
        EXPECT_EQ(ODM::DBE_InvalidName, ErrorCode([&] { oDb.OpenJob(StringC(strName), ODM::DbDatabaseC::OM_OpenOrCreate); }));
        EXPECT_EQ(ODM::DBE_InvalidName, ErrorCode([&] { m_oConnection.DeleteJob(StringC(strName)); }));
        // "Test" is open in m_poDb, and renaming an open job to a good name gives
        // DBE_InvalidArgument. Expecting DBE_InvalidName here therefore also fixes the order: the
        // new name is judged before the state of the job.
        EXPECT_EQ(ODM::DBE_InvalidName, ErrorCode([&] { m_oConnection.RenameJob(L"Test", StringC(strName)); }));
    }
    // Nothing was written beside the device folders.
    for (const auto& oEntry : std::filesystem::directory_iterator(m_strRoot))
    {
        // Job files live one level down, in LocalMemory, so a name like "../Escaped" that got
        // through would leave its file at this level. The iterator does not descend; strays inside
        // the device folder are caught by the job count below.
        EXPECT_EQ("LocalMemory", oEntry.path().filename().string());
    }
    EXPECT_EQ(1u, m_oConnection.ListJobs().size());
}

// A refusal names the rule the name breaks; the error of the store carries it after its code.
TEST_F(JobStoreTest, ARefusedNewJobNameSaysWhichRuleItBreaks)
{
    // Some names break several rules, and the expected text fixes which one is reported: "." also
    // ends in a dot but is told that it is only dots, and ".." also contains ".." but gets the
    // same answer. A change in the order of the checks shows up here. Device names are compared
    // without letter case on the part before the dot and quoted as typed, so "nul.old" is reported
    // as (nul).
    const struct
    {
        // A std::wstring and not a pointer, because one case holds a null character:
        // std::wstring(L"nul\0x", 5) keeps all five characters. As a plain pointer it would end at
        // "nul" and be refused as a device name instead of for its control character.
        std::wstring strName;
        const char* pszFault;
    } aCases[] = {
        {L"", "A job name may not be empty"},
        {L".", "A job name may not be only dots"},
        {L"..", "A job name may not be only dots"},
        {L"a..b", "A job name may not contain \"..\""},
        {L"a/b", "A job name may not contain /"},
        {L"a\\b", "A job name may not contain \\"},
        {L"C:x", "A job name may not contain :"},
        {std::wstring(L"nul\0x", 5), "A job name may not contain control characters"},
        {L"esc\x1b", "A job name may not contain control characters"},
        {StringC::FromUtf8("Road\xC3").Std(), "A job name may not contain bytes that are no UTF-8"},
        {Repeat(L'x', 33), "A job name may have at most 32 characters"},
        {L"Road ", "A job name may not end in a blank or a dot"},
        {L"x.", "A job name may not end in a blank or a dot"},
        {L".newjob-esc", "A job name may not begin with \".newjob-\""},
        {L"CON", "A job name may not be a device name (CON)"},
        {L"nul.old", "A job name may not be a device name (nul)"},
        {L"Com1", "A job name may not be a device name (Com1)"},
        {L"LPT9.x", "A job name may not be a device name (LPT9)"},
        {L"CONIN$", "A job name may not be a device name (CONIN$)"},
        {L"conout$.txt", "A job name may not be a device name (conout$)"},
    };
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(StringC(oCase.strName).ToUtf8());
        EXPECT_EQ(oCase.pszFault, ODM::DbStorageC::GetNewJobNameFault(StringC(oCase.strName)));
        try
        {
            m_oConnection.CreateJob(ODM::JobInfoC(oCase.strName, ODM::DEV_LocalMemory));
            ADD_FAILURE() << "created";
        }
        catch (const ODM::DbErrorC& oError)
        {
            EXPECT_EQ(ODM::DBE_InvalidName, oError.GetCode());
            // rfind with position 0 can match only at the very start, so the result 0 means the
            // text begins with the reason. The error text may go on after it, which is why the two
            // are not compared for equality.
            EXPECT_EQ(0u, std::string(oError.GetText()).rfind(oCase.pszFault, 0)) << oError.GetText();
        }
    }
    EXPECT_EQ(1u, m_oConnection.ListJobs().size());
    // Names that only look alike are names.
    for (const wchar_t* pszName : {L"CONE", L"COM0", L"COM10", L"Console.x", L"a.b", L"AUX-1", L"CONIN", L"CONOUT$1"})
    {
        // These mark the edges of the device name rule: Com1 is refused, but COM0 and COM10 are
        // not, and CONIN counts only with its $. A dot ends the compared part while a hyphen does
        // not, so "AUX-1" passes although "AUX-1" begins like a device name.
        EXPECT_EQ("", ODM::DbStorageC::GetNewJobNameFault(StringC(pszName))) << StringC(pszName).ToUtf8();
    }
    // A file to be written: neither hidden nor odd, its extension with it.
    EXPECT_EQ("A file name may not be empty", ODM::DbStorageC::GetFileNameFault(StringC(L".xml")));
    // The reason shows that the extension is set aside first: "x..xml" without ".xml" is "x.",
    // which ends in a dot but holds no "..". In "a..b.xml" the part left is "a..b", so there the
    // two dots are what is reported.
    EXPECT_EQ("A file name may not end in a blank or a dot", ODM::DbStorageC::GetFileNameFault(StringC(L"x..xml")));
    EXPECT_EQ("A file name may not end in a blank or a dot", ODM::DbStorageC::GetFileNameFault(StringC(L"x.")));
    EXPECT_EQ("A file name may not contain \"..\"", ODM::DbStorageC::GetFileNameFault(StringC(L"a..b.xml")));
    EXPECT_EQ("A file name may not be a device name (PRN)", ODM::DbStorageC::GetFileNameFault(StringC(L"PRN.dxf")));
    EXPECT_EQ("A file name may not be a device name (CONOUT$)", ODM::DbStorageC::GetFileNameFault(StringC(L"CONOUT$.csv")));
    EXPECT_EQ("", ODM::DbStorageC::GetFileNameFault(StringC(L"Road 1.xml")));
    EXPECT_EQ("", ODM::DbStorageC::GetFileNameFault(StringC(L"Points")));
    // A point id is no name to be given: a trailing blank or a device name are ids.
    EXPECT_EQ("A point id may not contain control characters", ODM::DbStorageC::GetPointIdFault(StringC(L"P\x1b")));
    // Ids share the rules on control characters and ".." with job names, but not the one on device
    // names, so "CON" stays a valid id.
    EXPECT_EQ("A point id may not contain \"..\"", ODM::DbStorageC::GetPointIdFault(StringC(L"../x")));
    EXPECT_EQ("", ODM::DbStorageC::GetPointIdFault(StringC(L"CON")));
}

TEST_F(JobStoreTest, PlainNamesWorkIncludingNonAsciiAndDots)
{
    // The last name has 32 characters, the longest one allowed.
    const std::wstring aAccepted[] = {L"Road 1", L"Straße Nord", L"a.b", L"-x-", Repeat(L'y', 32)};
    for (const std::wstring& strName : aAccepted)
    {
        SCOPED_TRACE(StringC(strName).ToUtf8());
        m_oConnection.CreateJob(ODM::JobInfoC(strName, ODM::DEV_LocalMemory));
        EXPECT_TRUE(m_oConnection.JobExists(StringC(strName)));
        ODM::DbDatabaseC oDb(&m_oConnection);
        oDb.OpenJob(StringC(strName));
        // The name is read back from the opened job and not from the list, which shows that the
        // header took the exact spelling, including the letter outside ASCII.
        EXPECT_EQ(StringC(strName), oDb.GetJob().GetName());
    }
}

TEST_F(JobStoreTest, NewJobsNeedANameWithoutTrailingBlanksThatIsFreeInAnyLetterCase)
{
    // The last name ends in a no-break space followed by a plain blank. Names made of blanks alone
    // fall under the same rule as trailing blanks.
    for (const wchar_t* pszName : {L" ", L"   ", L"Road ", L"Road\u00a0 "})
    {
        SCOPED_TRACE(StringC(pszName).ToUtf8());
        EXPECT_EQ(ODM::DBE_InvalidName,
                  ErrorCode([&] { m_oConnection.CreateJob(ODM::JobInfoC(pszName, ODM::DEV_LocalMemory)); }));
        ODM::DbDatabaseC oDb(&m_oConnection);
        EXPECT_EQ(ODM::DBE_InvalidName, ErrorCode([&] { oDb.OpenJob(StringC(pszName), ODM::DbDatabaseC::OM_OpenOrCreate); }));
        EXPECT_EQ(ODM::DBE_InvalidName, ErrorCode([&] { m_oConnection.RenameJob(L"Test", pszName); }));
        // This renames through the database that has the job open, a different path from the
        // connection's RenameJob, and it has to apply the same name rule.
        EXPECT_EQ(ODM::DBE_InvalidName, ErrorCode([&] { m_poDb->RenameJob(pszName); }));
    }
    EXPECT_EQ(1u, m_oConnection.ListJobs().size());
    // Names that differ only in letter case are one name, as on a FAT medium.
    EXPECT_EQ(ODM::DBE_JobExists, ErrorCode([&] { m_oConnection.CreateJob(ODM::JobInfoC(L"TEST", ODM::DEV_LocalMemory)); }));
    EXPECT_TRUE(m_oConnection.JobExists(L"tEsT"));
    {
        ODM::DbDatabaseC oDb(&m_oConnection);
        oDb.OpenJob(StringC(L"tEsT"), ODM::DbDatabaseC::OM_Read);
        // The job was opened as "tEsT", but it reports the spelling it was created with. Letter
        // case plays a part in finding a job, not in what it is called.
        EXPECT_EQ(StringC(L"Test"), oDb.GetJobInfo().GetName());
    }
    m_oConnection.CreateJob(ODM::JobInfoC(L"Road", ODM::DEV_LocalMemory));
    EXPECT_EQ(ODM::DBE_JobExists, ErrorCode([&] { m_oConnection.RenameJob(L"Road", L"test"); }));
    EXPECT_EQ(ODM::DBE_JobExists, ErrorCode([&] { m_poDb->RenameJob(L"ROAD"); }));
    // The new name matches an existing job, but that job is the one being renamed, so a pure
    // change of letter case must go through and not end in DBE_JobExists. The source is found
    // without regard to case as well: "road" stands for "Road".
    m_oConnection.RenameJob(L"road", L"ROAD");
    // The lambda is called on the spot to collect the listed names. Vectors compare in order, so
    // this also checks that ROAD is listed before Test.
    EXPECT_EQ(std::vector<std::string>({"ROAD", "Test"}), [&] {
        std::vector<std::string> vecNames;
        for (const ODM::JobInfoC& oInfo : m_oConnection.ListJobs())
            vecNames.push_back(oInfo.GetName().ToUtf8());
        return vecNames;
    }());
}

TEST_F(JobStoreTest, AJobIsOnlyFoundAmongTheRegularFilesOfItsDeviceFolder)
{
    // A job outside the folder, reachable through a link inside it, is not a job of the device.
    const std::string strOutside = m_strRoot + "/Outside.tdb";
    // A copy of a real job is used, so the refusal of the link cannot come from unreadable
    // content; only the place and kind of the file are left as reasons.
    std::filesystem::copy_file(m_poDb->GetJobPath(), strOutside);
    std::filesystem::create_symlink(strOutside, m_oConnection.GetPath() + "/Linked.tdb");
    ODM::DbDatabaseC oDb(&m_oConnection);
    EXPECT_EQ(ODM::DBE_JobNotFound, ErrorCode([&] { oDb.OpenJob(StringC(L"Linked")); }));
    EXPECT_FALSE(m_oConnection.JobExists(L"Linked"));
    // A file of the folder that is no job is refused, and listed as damaged.
    std::ofstream(m_oConnection.GetPath() + "/Garbage.tdb") << "not a database";
    EXPECT_NE(0, ErrorCode([&] { oDb.OpenJob(StringC(L"Garbage")); }));
    const std::vector<ODM::JobInfoC> vecJobs = m_oConnection.ListJobs();
    // Garbage and Test, in order of name. The linked job is missing from the list just as it is
    // from OpenJob and JobExists, whereas the damaged file is listed so that its presence can be
    // seen.
    ASSERT_EQ(2u, vecJobs.size());
    EXPECT_EQ(StringC(L"Garbage"), vecJobs[0].GetName());
    EXPECT_TRUE(vecJobs[0].IsDamaged());
    EXPECT_FALSE(vecJobs[1].IsDamaged());
}

TEST_F(JobStoreTest, JobsAreCreatedListedRenamedAndDeletedPerDevice)
{
    ODM::JobInfoC oInfo(L"Second", ODM::DEV_LocalMemory);
    oInfo.SetCreator(L"Ann");
    oInfo.SetDescription(L"North section");
    oInfo.SetSubKind(ODM::DbJobC::JSK_Corvane_Road);
    m_oConnection.CreateJob(oInfo);
    EXPECT_EQ(ODM::DBE_JobExists, ErrorCode([&] { m_oConnection.CreateJob(oInfo); }));

    const std::vector<ODM::JobInfoC> vecJobs = m_oConnection.ListJobs();
    ASSERT_EQ(2u, vecJobs.size());
    EXPECT_EQ(StringC(L"Second"), vecJobs[0].GetName());
    EXPECT_EQ(StringC(L"Ann"), vecJobs[0].GetCreator());
    EXPECT_EQ(StringC(L"North section"), vecJobs[0].GetDescription());
    EXPECT_EQ(ODM::DbJobC::JSK_Corvane_Road, vecJobs[0].GetSubKind());
    // oInfo was given no creation time, so a value above zero must have been set while the job was
    // created.
    EXPECT_GT(vecJobs[0].GetCreationTime(), 0.0);

    // Another device has its own jobs.
    ODM::DbConnectionC oSd;
    oSd.Open(ODM::DbStorageC::GetConnectionString(ODM::DEV_SDCard).c_str());
    EXPECT_TRUE(oSd.ListJobs().empty());
    EXPECT_EQ(m_strRoot + "/SDCard", oSd.GetPath());

    {
        // A transaction that happens to be open neither keeps nor loses the rename.
        ODM::DbTransactionC oTransaction;
        oTransaction.Begin(1, 0);
        // The block ends without a Commit, and the checks after it still find the job as Third. A
        // rename of a job that is not open thus takes effect by itself, unlike a rename of an open
        // job through its header, which waits for the commit.
        m_oConnection.RenameJob(L"Second", L"Third");
    }
    EXPECT_FALSE(m_oConnection.JobExists(L"Second"));
    {
        ODM::DbDatabaseC oRenamed(&m_oConnection);
        oRenamed.OpenJob(StringC(L"Third"));
        EXPECT_EQ(StringC(L"Third"), oRenamed.GetJob().GetName());
        EXPECT_EQ(StringC(L"Ann"), oRenamed.GetJob().GetCreator());
    }
    EXPECT_EQ(StringC(L"Third"), m_oConnection.GetJobInfo(L"Third").GetName());
    EXPECT_EQ(ODM::DBE_JobExists, ErrorCode([&] { m_oConnection.RenameJob(L"Third", L"Test"); }));

    // An open job is neither deleted nor renamed.
    EXPECT_EQ(ODM::DBE_InvalidArgument, ErrorCode([&] { m_oConnection.DeleteJob(L"Test"); }));
    EXPECT_EQ(ODM::DBE_InvalidArgument, ErrorCode([&] { m_oConnection.RenameJob(L"Test", L"Other"); }));
    m_oConnection.DeleteJob(L"Third");
    EXPECT_EQ(ODM::DBE_JobNotFound, ErrorCode([&] { m_oConnection.DeleteJob(L"Third"); }));
    EXPECT_EQ(1u, m_oConnection.ListJobs().size());
}

// The open job renamed through its header: the file follows, the job stays open with
// what it holds, and a rollback keeps the old name.
TEST_F(JobStoreTest, AnOpenJobIsRenamedWithItsFileWhenItsTransactionCommits)
{
    StorePoint(L"P1");
    m_oConnection.CreateJob(ODM::JobInfoC(L"Other", ODM::DEV_LocalMemory));
    for (const std::wstring& strName : {std::wstring(L""), std::wstring(L"a/b"), std::wstring(L".."),
                                        std::wstring(L"tab\there"), Repeat(L'x', 33)})
    {
        SCOPED_TRACE(StringC(strName).ToUtf8());
        EXPECT_EQ(ODM::DBE_InvalidName, ErrorCode([&] { m_poDb->GetJob().SetName(StringC(strName)); }));
    }
    EXPECT_EQ(ODM::DBE_JobExists, ErrorCode([&] { m_poDb->GetJob().SetName(L"Other"); }));
    {
        ODM::DbTransactionC oTransaction;
        oTransaction.Begin(1, 0);
        m_poDb->GetJob().SetName(L"Dropped");
        // Inside the transaction the header already answers with the new name although the file
        // has not moved. After Abort both the header and the file must stand at "Test" again.
        EXPECT_EQ(StringC(L"Dropped"), m_poDb->GetJob().GetName());
        oTransaction.Abort();
    }
    EXPECT_EQ(StringC(L"Test"), m_poDb->GetJob().GetName());
    EXPECT_TRUE(m_oConnection.JobExists(L"Test"));
    EXPECT_FALSE(m_oConnection.JobExists(L"Dropped"));
    {
        ODM::DbTransactionC oTransaction;
        oTransaction.Begin(1, 0);
        m_poDb->GetJob().SetName(L"Renamed");
        m_poDb->GetJob().SetCreator(L"Ann");
        // The file still has its old name here. It moves only with the commit, so a transaction
        // that fails has no file to move back.
        EXPECT_TRUE(m_oConnection.JobExists(L"Test"));
        oTransaction.Commit();
    }
    EXPECT_FALSE(m_oConnection.JobExists(L"Test"));
    EXPECT_TRUE(m_oConnection.JobExists(L"Renamed"));
    EXPECT_EQ(StringC(L"Renamed"), m_poDb->GetJobInfo().GetName());
    EXPECT_EQ(m_oConnection.GetPath() + "/Renamed.tdb", m_poDb->GetJobPath());
    EXPECT_FALSE(m_poDb->FindPoint(L"P1").IsNull());
    // Storing after the move shows that the open database goes on writing into the renamed file.
    // P2 is looked up again below, after the job has been closed and opened under its new name.
    StorePoint(L"P2");
    m_poDb.reset();
    ODM::DbDatabaseC oDb(&m_oConnection);
    oDb.OpenJob(StringC(L"Renamed"));
    EXPECT_EQ(StringC(L"Renamed"), oDb.GetJob().GetName());
    EXPECT_EQ(StringC(L"Ann"), oDb.GetJob().GetCreator());
    EXPECT_FALSE(oDb.FindPoint(L"P2").IsNull());
    // Outside a transaction the rename is done at once.
    oDb.GetJob().SetName(L"Third");
    EXPECT_TRUE(m_oConnection.JobExists(L"Third"));
    EXPECT_EQ(2u, m_oConnection.ListJobs().size());
}

// Another writer that publishes a job of the new name at the moment of the move: in a
// child process, which the device lock holds back until the rename is done.
TEST_F(JobStoreTest, ARenameNeverReplacesAJobThatAnotherWriterPublishes)
{
    // Old is created without points, while the child's job holds one. The point count alone
    // therefore tells later which of the two ended up as New.
    m_oConnection.CreateJob(ODM::JobInfoC(L"Old", ODM::DEV_LocalMemory));
    pid_t nChild = -1;
    bool bChildDone = false;
    // The callback runs inside RenameJob, when it reaches the point "MoveJob". That places the
    // other writer in the gap where a check for a free name is past and the move is still to come.
    ODM::DbFaultC::RunAt("MoveJob", [&] {
        nChild = fork();
        if (nChild == 0)
        {
            // Another program: none of the descriptors (and locks) of this one.
            for (int nFd = 3; nFd < 1024; ++nFd)
                close(nFd);
            const long lCode = ErrorCode([&] {
                ODM::DbNewJobC oNew(m_oConnection, ODM::JobInfoC(L"New", ODM::DEV_LocalMemory));
                ODM::DbPointS oPoint;
                oPoint.m_strId = L"Imported";
                oNew.GetDatabase().StorePoint(oPoint);
                oNew.Publish();
            });
            // The child tells its outcome by exit code: 0 for published, 1 for a name already
            // taken, 2 for another error. It must leave by _exit, since returning would carry on
            // the parent's rename and the rest of the test run in a second process.
            _exit(lCode == 0 ? 0 : lCode == ODM::DBE_JobExists ? 1 : 2);
        }
        // Time enough for a writer that need not wait.
        for (int n = 0; n < 50 && !bChildDone; ++n)
        {
            usleep(10000);
            // WNOHANG makes waitpid return 0 while the child still runs and its process id once it
            // has ended. With 50 rounds of 10 ms the callback waits half a second at most; a child
            // held back by the lock is still running then, and the rename goes on.
            bChildDone = waitpid(nChild, nullptr, WNOHANG) == nChild;
        }
    });
    const long lRename = ErrorCode([&] { m_oConnection.RenameJob(L"Old", L"New"); });
    int nStatus = 0;
    // A child collected in the callback cannot be waited for again. In that case nStatus keeps its
    // 0, and it is read only in the branch that also expects bChildDone to be false.
    if (!bChildDone)
    {
        waitpid(nChild, &nStatus, 0);
    }
    // Stays at -1 if the rename did not reach the point "MoveJob" or the fork failed, so the test
    // cannot pass without the second writer.
    ASSERT_GT(nChild, 0);
    ODM::DbDatabaseC oNew(&m_oConnection);
    oNew.OpenJob(StringC(L"New"));
    // Either side may win, but not both. If the rename succeeded, the child must have waited and
    // been refused; if the child published first, the rename must fail with DBE_JobExists and
    // leave Old where it was.
    if (lRename == 0)
    {
        EXPECT_FALSE(bChildDone) << "the other writer waited for the rename";
        EXPECT_TRUE(WIFEXITED(nStatus) && WEXITSTATUS(nStatus) == 1) << "and was refused the taken name";
        EXPECT_EQ(0u, oNew.GetPointCount()) << "New is the renamed job";
    }
    else
    {
        EXPECT_EQ(ODM::DBE_JobExists, lRename);
        EXPECT_EQ(1u, oNew.GetPointCount()) << "the published job is whole";
        EXPECT_TRUE(m_oConnection.JobExists(L"Old"));
    }
}

// A second host on the same medium: while one program has a job open for writing,
// another one only reads it, writes nothing into it, and neither renames nor deletes it.
TEST_F(JobStoreTest, AJobOpenForWritingInOneProgramIsOnlyReadByAnother)
{
    StorePoint(L"P1");
    // Closed before the fork, because an open SQLite connection must not be carried into a child
    // process, and so that the child is the first to open the job for writing.
    m_poDb->Close();
    // Two pipes set the order: through aReady the child says that it has the job open, through aGo
    // the parent tells it to end.
    int aGo[2], aReady[2];
    ASSERT_EQ(0, pipe(aGo));
    ASSERT_EQ(0, pipe(aReady));
    const pid_t nChild = fork();
    if (nChild == 0)
    {
        // The first host, writing into the job until told to end.
        ODM::DbDatabaseC oDb(&m_oConnection);
        oDb.OpenJob(StringC(L"Test"));
        char c = 'r';
        // The child blocks in read with the job still open, which is what holds it against the
        // parent. The end of the process then releases its locks without running destructors.
        _exit(write(aReady[1], &c, 1) == 1 && read(aGo[0], &c, 1) == 1 ? 0 : 1);
    }
    char c = 0;
    ASSERT_EQ(1, read(aReady[0], &c, 1));
    // Opening a job that is held elsewhere does not throw. It falls back to reading, and the
    // refusal comes only with the first write.
    m_poDb->OpenJob(StringC(L"Test"));
    EXPECT_TRUE(m_poDb->IsOpenElsewhere());
    EXPECT_TRUE(m_poDb->IsReadOnly());
    EXPECT_EQ(1u, m_poDb->GetPointCount());
    try
    {
        StorePoint(L"Lost");
        ADD_FAILURE() << "stored";
    }
    catch (const ODM::DbErrorC& e)
    {
        EXPECT_EQ(ODM::DBE_JobBusy, e.GetCode());
        EXPECT_STREQ("the job \"Test\" is open on another device", e.GetText());
    }
    // Closed first so that the refusals below stem from the other program: a job open in this one
    // would give DBE_InvalidArgument instead of DBE_JobBusy.
    m_poDb->Close();
    EXPECT_EQ(ODM::DBE_JobBusy, ErrorCode([&] { m_oConnection.RenameJob(L"Test", L"Other"); }));
    EXPECT_EQ(ODM::DBE_JobBusy, ErrorCode([&] { m_oConnection.DeleteJob(L"Test"); }));
    EXPECT_EQ(1, write(aGo[1], &c, 1));
    int nStatus = 0;
    waitpid(nChild, &nStatus, 0);
    EXPECT_TRUE(WIFEXITED(nStatus) && WEXITSTATUS(nStatus) == 0) << nStatus;
    // Once the first has ended, the second writes.
    m_poDb->OpenJob(StringC(L"Test"));
    EXPECT_FALSE(m_poDb->IsOpenElsewhere());
    StorePoint(L"P2");
    EXPECT_EQ(2u, m_poDb->GetPointCount());
}

// Two hosts that want the same measurement and road job, the second starting while the
// first has only its measurement job: the second, refused that one, does not take the road
// job either, so the first has both and stores into both instead of each holding one and
// neither storing. The second is told which job keeps its road job from it.
TEST_F(JobStoreTest, OfTwoProgramsThatWantTheSameTwoJobsOneHasBoth)
{
    m_poDb->Close();
    m_oConnection.CreateJob(ODM::JobInfoC(L"Road", ODM::DEV_LocalMemory));
    int aGo[2], aReady[2];
    ASSERT_EQ(0, pipe(aGo));
    ASSERT_EQ(0, pipe(aReady));
    const pid_t nChild = fork();
    if (nChild == 0)
    {
        // The first host: its measurement job, and its road job once the second has started.
        ODM::DbDatabaseC oMeas(&m_oConnection), oRoad(&m_oConnection);
        // The order that matters: the child takes Test and reports, the parent then tries Test and
        // Road, and only after that does the child open Road. Had the parent taken the free Road
        // in between, each side would hold one job and the child's transaction over both could not
        // be stored.
        oMeas.OpenJob(StringC(L"Test"));
        char c = 'r';
        if (write(aReady[1], &c, 1) != 1 || read(aGo[0], &c, 1) != 1)
            _exit(2);
        oRoad.OpenJob(StringC(L"Road"));
        ODM::DbPointS oPoint;
        oPoint.m_strId = L"Staked";
        const long lStored = ErrorCode([&] {
            ODM::DbTransactionC oTransaction;
            oTransaction.Begin();
            oMeas.StorePoint(oPoint);
            oRoad.StorePoint(oPoint);
            oTransaction.Commit();
        });
        // Exit code 1 means that storing failed and 2 that the exchange over the pipes did, so the
        // status printed by the parent tells the two apart.
        _exit(lStored == 0 ? 0 : 1);
    }
    char c = 0;
    ASSERT_EQ(1, read(aReady[0], &c, 1));
    m_poDb->OpenJob(StringC(L"Test"));
    ODM::DbDatabaseC oRoad(&m_oConnection);
    oRoad.OpenJob(StringC(L"Road"));
    EXPECT_TRUE(m_poDb->IsOpenElsewhere());
    // No program has Road open at this point. It counts as open elsewhere because this program was
    // refused Test, and the message checked below names both jobs for that reason.
    EXPECT_TRUE(oRoad.IsOpenElsewhere());
    ODM::DbPointS oPoint;
    oPoint.m_strId = L"Lost";
    try
    {
        oRoad.StorePoint(oPoint);
        ADD_FAILURE() << "stored";
    }
    catch (const ODM::DbErrorC& e)
    {
        EXPECT_EQ(ODM::DBE_JobBusy, e.GetCode());
        EXPECT_STREQ("the job \"Road\" is only read here while the job \"Test\" is open on another device", e.GetText());
    }
    // Both are held until the first host has stored.
    EXPECT_EQ(1, write(aGo[1], &c, 1));
    int nStatus = 0;
    waitpid(nChild, &nStatus, 0);
    EXPECT_TRUE(WIFEXITED(nStatus) && WEXITSTATUS(nStatus) == 0) << "the first host stored into both jobs: " << nStatus;
    // oRoad has been open for reading all along and sees the point that the other program has just
    // committed.
    EXPECT_EQ(1u, oRoad.GetPointCount());
    // The refused job let go, the second takes the jobs the first has left.
    m_poDb->Close();
    // Test was closed just before, and this matters: as long as the refused job is open here, Road
    // would be held back on its account.
    oRoad.OpenJob(StringC(L"Road"));
    EXPECT_FALSE(oRoad.IsOpenElsewhere());
    m_poDb->OpenJob(StringC(L"Test"));
    EXPECT_FALSE(m_poDb->IsOpenElsewhere());
}

TEST_F(JobStoreTest, OpeningNeedsAConnectionAndAnExistingJobUnlessAskedToCreate)
{
    ODM::DbDatabaseC oUnbound;
    EXPECT_EQ(ODM::DBE_NotConnected, ErrorCode([&] { oUnbound.OpenJob(StringC(L"Test")); }));
    ODM::DbDatabaseC oDb(&m_oConnection);
    EXPECT_EQ(ODM::DBE_JobNotFound, ErrorCode([&] { oDb.OpenJob(StringC(L"Missing")); }));
    EXPECT_FALSE(oDb.IsOpen());
    // The same object is used again after the failed call, so a refused OpenJob must leave it
    // closed and fit for another attempt.
    oDb.OpenJob(StringC(L"Missing"), ODM::DbDatabaseC::OM_OpenOrCreate);
    EXPECT_TRUE(oDb.IsOpen());
    EXPECT_EQ(StringC(L"Missing"), oDb.GetJobInfo().GetName());
    EXPECT_EQ(m_oConnection.GetPath() + "/Missing.tdb", oDb.GetJobPath());
    EXPECT_EQ(ODM::DBE_InvalidArgument, ErrorCode([&] { m_oConnection.Open("device=../../etc"); }));
    EXPECT_EQ(ODM::DBE_InvalidArgument, ErrorCode([&] { m_oConnection.Open(3ul); }));
    EXPECT_TRUE(m_oConnection.SetStorageType("Vorta_Strata4"));
    EXPECT_FALSE(m_oConnection.SetStorageType("Other"));
}

TEST_F(JobStoreTest, JobHeaderPropertiesAreWrittenInTheJob)
{
    ODM::DbJobC oJob = m_poDb->GetJob();
    oJob.SetCreator(L"Bob");
    oJob.SetDescription(L"Ramp A");
    oJob.SetSubKind(ODM::DbJobC::JSK_Corvane_Rail);
    // Closing first makes GetJobInfo read the values from the job's file, not from the object that
    // set them.
    m_poDb->Close();
    const ODM::JobInfoC oInfo = m_oConnection.GetJobInfo(L"Test");
    EXPECT_EQ(StringC(L"Bob"), oInfo.GetCreator());
    EXPECT_EQ(StringC(L"Ramp A"), oInfo.GetDescription());
    EXPECT_EQ(ODM::DbJobC::JSK_Corvane_Rail, oInfo.GetSubKind());
}

TEST_F(JobStoreTest, TheFurtherTextAndTheCoordinateSystemStayWithTheJob)
{
    ODM::DbJobC oJob = m_poDb->GetJob();
    EXPECT_TRUE(oJob.GetFurtherText().IsEmpty());
    EXPECT_EQ(ODM::DbJobC::CS_None, oJob.GetCoordSystemType()) << "a job that never recorded one";
    EXPECT_TRUE(oJob.GetCoordSystemName().IsEmpty());
    // The number is written before the text because both live in one record: writing the text must
    // keep the 7 that is already there.
    oJob.SetNumericProperty(7);
    oJob.SetFurtherText(L"Los 3 – Süd");
    oJob.SetCoordSystem(5, L"ETRS89 / UTM 32N");
    m_poDb->Close();
    m_poDb->OpenJob(StringC(L"Test"), ODM::DbDatabaseC::OM_Read);
    // Fetched anew, since the job has been closed and opened again in between, and the values must
    // now come from the file.
    oJob = m_poDb->GetJob();
    EXPECT_EQ(7, oJob.GetNumericProperty()) << "the text shares the record";
    EXPECT_EQ(StringC(L"Los 3 – Süd"), oJob.GetFurtherText());
    EXPECT_EQ(5, oJob.GetCoordSystemType());
    EXPECT_EQ(StringC(L"ETRS89 / UTM 32N"), oJob.GetCoordSystemName());
}

TEST_F(JobStoreTest, ACoordinateSystemAsOtherProgramsRecordItIsRead)
{
    // A short type and a narrow name, as a converter writes the record.
    ODM::DbGenericResultC oRecord = m_poDb->CreateRecord(ODM::DbObjectC(), "JobCoordSystem");
    // The type is stored as a short and the name below as narrow text, whereas SetCoordSystem is
    // given a wide name. The reader has to accept both forms: the short 8 comes back as CS_WGS84
    // and the narrow name as a StringC.
    oRecord.SetField("_Type", ODM::DbVariantC(ODM::VT_Short, static_cast<short>(8), 0));
    oRecord.SetField("_Name", ODM::DbVariantC(ODM::VT_Text, "WGS 1984", -1));
    const ODM::DbJobC oJob = m_poDb->GetJob();
    EXPECT_EQ(ODM::DbJobC::CS_WGS84, oJob.GetCoordSystemType());
    EXPECT_EQ(StringC(L"WGS 1984"), oJob.GetCoordSystemName());
}

// A job opened with OM_Read answers a write with DBE_ReadOnly, while one that another program
// holds answers with DBE_JobBusy, so a caller can tell its own choice from a conflict.
TEST_F(JobStoreTest, AJobOpenedForReadingRefusesWrites)
{
    m_poDb->Close();
    ODM::DbDatabaseC oDb(&m_oConnection);
    oDb.OpenJob(StringC(L"Test"), ODM::DbDatabaseC::OM_Read);
    EXPECT_EQ(ODM::DBE_ReadOnly, ErrorCode([&] { oDb.StorePoint(ODM::DbPointS()); }));
    EXPECT_EQ(0ul, oDb.GetPointCount());
}

#include "WriteProtection.h"

namespace
{
// What went wrong, or empty.
std::string Expect(bool bHeld, const std::string& strWhat) { return bHeld ? std::string() : strWhat + "; "; }
} // namespace

TEST_F(JobStoreTest, JobsOnAMediumThatCannotBeWrittenAreListedReadAndRefuseEveryWrite)
{
    StorePoint(L"P1");
    m_poDb->Close();
    // A second job whose last session was cut off: its committed point is still in the log.
    m_oConnection.CreateJob(ODM::JobInfoC(L"Crashed", ODM::DEV_LocalMemory));
    const pid_t nChild = fork();
    if (nChild == 0)
    {
        ODM::DbDatabaseC oDb(&m_oConnection);
        oDb.OpenJob(StringC(L"Crashed"));
        ODM::DbPointS oPoint;
        oPoint.m_strId = L"InLog";
        oDb.StorePoint(oPoint);
        // Set only after the point is stored, so the commit is complete and the process dies on
        // its way through Close, before the log can be cleared away. The _exit below is reached
        // only if the kill does not happen, and the check for a signal then stops the test.
        ODM::DbFaultC::KillAt("CloseJob");
        oDb.Close();
        _exit(1);
    }
    int nStatus = 0;
    waitpid(nChild, &nStatus, 0);
    ASSERT_TRUE(WIFSIGNALED(nStatus));

    // The checks inside the lambda gather their findings as text instead of using EXPECT. The
    // returned string is compared with an empty one at the end, so a failure shows everything that
    // went wrong at once.
    const std::string strReport = RunWithoutWriteAccess(m_strRoot, m_oConnection.GetPath(), [&] {
        std::string strFaults;
        const std::vector<ODM::JobInfoC> vecJobs = m_oConnection.ListJobs();
        strFaults += Expect(vecJobs.size() == 2, "two jobs listed, not " + std::to_string(vecJobs.size()));
        for (const wchar_t* pszJob : {L"Test", L"Crashed"})
        {
            ODM::DbDatabaseC oDb(&m_oConnection);
            try
            {
                oDb.OpenJob(StringC(pszJob), ODM::DbDatabaseC::OM_ReadWrite);
            }
            catch (const ODM::DbErrorC& e)
            {
                strFaults += StringC(pszJob).ToUtf8() + " does not open: " + e.GetText() + "; ";
                continue;
            }
            strFaults += Expect(oDb.IsReadOnly() && oDb.IsWriteProtected(), "opened for writing");
            // For Crashed the one point is the one still in the log, so the log has to be read
            // even where nothing can be written beside the job.
            strFaults += Expect(oDb.GetPointCount() == 1, "one point to read");
            ODM::DbPointS oPoint;
            oPoint.m_strId = L"P2";
            try
            {
                oDb.StorePoint(oPoint);
                strFaults += "a point was stored; ";
            }
            catch (const ODM::DbErrorC& e)
            {
                // DBE_ReadOnly is also what a job opened with OM_Read gives, so the text is
                // checked as well: it must name the medium as the reason.
                strFaults += Expect(e.GetCode() == ODM::DBE_ReadOnly &&
                                        std::string(e.GetText()).find("on a medium that cannot be written") !=
                                            std::string::npos,
                                    std::string("the write failed with: ") + e.GetText());
            }
        }
        strFaults += Expect(ErrorCode([&] { m_oConnection.CreateJob(ODM::JobInfoC(L"New", ODM::DEV_LocalMemory)); }) ==
                                ODM::DBE_Io,
                            "a job created");
        // What the surveyor reads of a creation, a rename or a deletion the medium refuses.
        const std::function<void()> afnRefused[] = {
            [&] { m_oConnection.CreateJob(ODM::JobInfoC(L"New", ODM::DEV_LocalMemory)); },
            [&] { m_oConnection.RenameJob(StringC(L"Test"), StringC(L"Renamed")); },
            [&] { m_oConnection.DeleteJob(StringC(L"Test")); }};
        for (const std::function<void()>& fnRefused : afnRefused)
        {
            try
            {
                fnRefused();
                strFaults += "a change went through; ";
            }
            catch (const ODM::DbErrorC& e)
            {
                strFaults += Expect(std::string(e.GetText()).find("the medium cannot be written") != std::string::npos,
                                    std::string("refused with: ") + e.GetText());
            }
        }
        return strFaults;
    });
    EXPECT_EQ("", strReport);
}

// The names are matched exactly, in lower case and with nothing trimmed: "sd" is known, "SD" and
// "local " are not.
TEST(DeviceNameTest, CommandLineNamesGiveTheirDeviceAndOthersLeaveItAsItWas)
{
    const std::pair<const char*, unsigned long> aKnown[] = {
        {"local", ODM::DEV_LocalMemory}, {"sd", ODM::DEV_SDCard}, {"usb", ODM::DEV_USB}, {"pccard", ODM::DEV_PCCard}};
    for (const auto& [pszName, ulDevice] : aKnown)
    {
        unsigned long ulFound = 0;
        EXPECT_TRUE(ODM::DbStorageC::FindDeviceByName(pszName, ulFound)) << pszName;
        EXPECT_EQ(ulDevice, ulFound) << pszName;
    }
    for (const char* pszName : {"", "SD", "pc card", "PCCard", "local "})
    {
        // 99 is a marker that must still be there after the call: a name that is not found leaves
        // the caller's device unchanged, so a default set beforehand survives.
        unsigned long ulFound = 99;
        EXPECT_FALSE(ODM::DbStorageC::FindDeviceByName(pszName, ulFound)) << pszName;
        EXPECT_EQ(99u, ulFound) << pszName;
    }
}
