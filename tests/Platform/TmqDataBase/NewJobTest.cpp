/*
 * Builds jobs through DbNewJobC in the device folder and checks what other readers see before,
 * during and after Publish. A build works in a temporary file whose name starts with
 * TEMPORARY_PREFIX; publishing gives it the job's own name, and destroying the builder unpublished
 * removes it. The cases cover rival builds of one name, remains of dead processes, names that
 * resemble temporaries, stale logs and replacing an existing job. They end by listing the folder,
 * so a stray file fails a test as surely as wrong content does.
 */
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>
#include <fstream>
#include "JobFixture.h"
#include "ODM/DbNewJobC.h"
#include "ODM/DbTransactionC.h"

namespace
{
// Adds a folder listing and a one-point writer to the job fixture. ReplacingJobTest below derives
// from it to reuse both.
class NewJobTest : public JobFixture
{
protected:
    // Names in the device folder other than the fixture's job and the folder's lock.
    std::vector<std::string> Leftovers() const
    {
        std::vector<std::string> vecNames;
        for (const auto& oEntry : std::filesystem::directory_iterator(m_oConnection.GetPath()))
        {
            const std::string strName = oEntry.path().filename().string();
            // rfind with position 0 is a prefix test, so "Test.tdb-wal" and "Test.tdb-shm" are
            // skipped along with "Test.tdb" while the fixture's job is open.
            if (strName.rfind("Test.tdb", 0) != 0 && strName != ".lock")
            {
                vecNames.push_back(strName);
            }
        }
        // Directory order is unspecified; sorting lets callers compare with a fixed list and rely
        // on positions in it.
        std::sort(vecNames.begin(), vecNames.end());
        return vecNames;
    }

    // Works on a database still being built as well as on an opened job, so the same call fills
    // temporaries and published jobs.
    void StoreOnePoint(ODM::DbDatabaseC& oDb, const wchar_t* pszId)
    {
        ODM::DbPointS oPoint;
        oPoint.m_strId = pszId;
        oDb.StorePoint(oPoint);
    }
};

TEST_F(NewJobTest, AJobInTheMakingIsNeitherListedNorFoundAndAppearsWholeWhenPublished)
{
    ODM::DbNewJobC oNew(m_oConnection, ODM::JobInfoC(L"Road", ODM::DEV_LocalMemory));
    StoreOnePoint(oNew.GetDatabase(), L"P1");
    EXPECT_FALSE(m_oConnection.JobExists(L"Road"));
    // The one job listed is the fixture's own; a count of 2 would mean the unpublished build had
    // leaked into the list.
    EXPECT_EQ(1u, m_oConnection.ListJobs().size());
    // The database under construction already answers with its final name, although its file still
    // carries a temporary one.
    EXPECT_EQ(StringC(L"Road"), oNew.GetDatabase().GetJob().GetName());

    const ODM::JobInfoC oInfo = oNew.Publish();
    EXPECT_EQ(m_oConnection.GetPath() + "/Road.tdb", oInfo.GetPath());
    ODM::DbDatabaseC oDb(&m_oConnection);
    oDb.OpenJob(StringC(L"Road"));
    EXPECT_EQ(1u, oDb.GetPointCount());
    EXPECT_EQ("ok", oDb.CheckIntegrity());
    // An open job can have -wal and -shm files beside it, so it is closed before the folder is
    // compared with a single name.
    oDb.Close();
    EXPECT_EQ(std::vector<std::string>{"Road.tdb"}, Leftovers());
}

TEST_F(NewJobTest, AnAbandonedJobLeavesNothing)
{
    {
        // The inner block ends without Publish, so the builder's destructor has to clean up before
        // the checks that follow.
        ODM::DbNewJobC oNew(m_oConnection, ODM::JobInfoC(L"Road", ODM::DEV_LocalMemory));
        StoreOnePoint(oNew.GetDatabase(), L"P1");
    }
    EXPECT_FALSE(m_oConnection.JobExists(L"Road"));
    EXPECT_TRUE(Leftovers().empty());
}

TEST_F(NewJobTest, OfTwoWritersOfOneNameTheSecondIsRefusedAndTheFirstJobStaysWhole)
{
    ODM::DbNewJobC oFirst(m_oConnection, ODM::JobInfoC(L"Road", ODM::DEV_LocalMemory));
    // Two builds of one name may exist side by side, because the name is claimed at Publish and
    // not at construction.
    ODM::DbNewJobC oSecond(m_oConnection, ODM::JobInfoC(L"Road", ODM::DEV_LocalMemory));
    StoreOnePoint(oFirst.GetDatabase(), L"First");
    StoreOnePoint(oSecond.GetDatabase(), L"Second");
    // The second job gets two points and the first one, so the count of 1 below tells which of
    // them took the name.
    StoreOnePoint(oSecond.GetDatabase(), L"Second2");
    oFirst.Publish();
    try
    {
        oSecond.Publish();
        FAIL() << "the second writer took the name";
    }
    catch (const ODM::DbErrorC& e)
    {
        EXPECT_EQ(ODM::DBE_JobExists, e.GetCode());
        EXPECT_STREQ("a job named \"Road\" already exists", e.GetText());
    }
    ODM::DbDatabaseC oDb(&m_oConnection);
    oDb.OpenJob(StringC(L"Road"));
    EXPECT_FALSE(oDb.FindPoint(L"First").IsNull());
    EXPECT_EQ(1u, oDb.GetPointCount());
    oDb.Close();
    // oSecond is still in scope here, so a publish refused because the name is taken must already
    // have removed its temporary.
    EXPECT_EQ(std::vector<std::string>{"Road.tdb"}, Leftovers());
    // A taken name is refused before anything is built.
    EXPECT_EQ(ODM::DBE_JobExists, ErrorCode([&] { ODM::DbNewJobC(m_oConnection, ODM::JobInfoC(L"Road", 1)); }));
}

TEST_F(NewJobTest, RemainsOfADeadBuildAreSweptAndALiveBuildIsLeftAlone)
{
    const std::string strFolder = m_oConnection.GetPath();
    // The made-up names follow the prefix with 16 hexadecimal digits, the form the sweep
    // recognises as a temporary.
    const std::string strDead = strFolder + "/" + ODM::DbNewJobC::TEMPORARY_PREFIX + "00000000000dead0";
    std::ofstream(strDead) << "half a job";
    std::ofstream(strDead + "-wal") << "its log";
    // A side file whose main file is gone must be swept too, so the sweep can't rely on finding
    // the main file first.
    std::ofstream(strFolder + "/" + ODM::DbNewJobC::TEMPORARY_PREFIX + "00000000000ff0ff-shm") << "a log alone";

    // A live build in another process holds its temporary until told to go on.
    int aGo[2], aReady[2];
    // One pipe for each direction: the child reports on aReady that its build exists, then blocks
    // on aGo until the parent has looked at the folder.
    ASSERT_EQ(0, pipe(aGo));
    ASSERT_EQ(0, pipe(aReady));
    const pid_t nChild = fork();
    ASSERT_GE(nChild, 0);
    if (nChild == 0)
    {
        int nCode = 0;
        try
        {
            ODM::DbNewJobC oNew(m_oConnection, ODM::JobInfoC(L"Live", ODM::DEV_LocalMemory));
            char c = 'r';
            // The exit code tells the parent what happened: 0 after both bytes went through, 2 if
            // a pipe call failed, 3 if building or publishing threw.
            nCode = write(aReady[1], &c, 1) == 1 && read(aGo[0], &c, 1) == 1 ? 0 : 2;
            oNew.Publish();
        }
        catch (...)
        {
            nCode = 3;
        }
        // _exit skips the destructors of the forked copy of the fixture, so the child doesn't tear
        // down a folder the parent is still using.
        _exit(nCode);
    }
    char c = 0;
    ASSERT_EQ(1, read(aReady[0], &c, 1));
    // Creating any job runs the sweep. The result is kept and checked after the child has been
    // released and waited for, so a failed check can't leave the child blocked.
    const long lCode = ErrorCode([&] { m_oConnection.CreateJob(ODM::JobInfoC(L"Other", ODM::DEV_LocalMemory)); });
    const std::vector<std::string> vecLeft = Leftovers();
    EXPECT_EQ(1, write(aGo[1], &c, 1));
    int nStatus = 0;
    waitpid(nChild, &nStatus, 0);
    EXPECT_EQ(0, lCode);
    // The live build's file and its logs stay; the dead build's are gone.
    ASSERT_EQ(4u, vecLeft.size());
    // The live temporary's name isn't known beforehand. It is taken from the sorted list, where
    // its prefix puts it ahead of "Other.tdb", and is checked just below.
    const std::string strLive = vecLeft[0];
    EXPECT_EQ(0u, strLive.rfind(ODM::DbNewJobC::TEMPORARY_PREFIX, 0)) << strLive;
    EXPECT_NE(strDead, strFolder + "/" + strLive);
    EXPECT_EQ((std::vector<std::string>{strLive, strLive + "-shm", strLive + "-wal", "Other.tdb"}), vecLeft);
    EXPECT_TRUE(WIFEXITED(nStatus) && WEXITSTATUS(nStatus) == 0) << nStatus;
    EXPECT_EQ((std::vector<std::string>{"Live.tdb", "Other.tdb"}), Leftovers());
}

TEST_F(NewJobTest, NoJobIsNamedLikeATemporaryAndTheSweepTakesOnlyTemporaries)
{
    // Text after the prefix, the prefix in capitals, and the exact form of a temporary: all are
    // refused, for a new job and for a rename alike.
    for (const wchar_t* pszName : {L".newjob-survey", L".NEWJOB-x", L".newjob-0123456789abcdef"})
    {
        SCOPED_TRACE(StringC(pszName).ToUtf8());
        EXPECT_EQ(ODM::DBE_InvalidName,
                  ErrorCode([&] { ODM::DbNewJobC(m_oConnection, ODM::JobInfoC(pszName, ODM::DEV_LocalMemory)); }));
        EXPECT_EQ(ODM::DBE_InvalidName, ErrorCode([&] { m_oConnection.RenameJob(L"Test", pszName); }));
    }
    EXPECT_TRUE(Leftovers().empty());
    // A job of such a name from before, and files whose names only begin like a
    // temporary's, are no remains of a build.
    const std::string strFolder = m_oConnection.GetPath() + "/";
    m_oConnection.CreateJob(ODM::JobInfoC(L"Survey", ODM::DEV_LocalMemory));
    // The connection refuses this name, so the job is created under another one and its file
    // renamed on disk.
    std::filesystem::rename(strFolder + "Survey.tdb", strFolder + ".newjob-survey.tdb");
    // Near misses for the sweep: an extension after the 16 digits, a last character "g" that is no
    // hexadecimal digit, and a real job.
    const std::vector<std::string> vecOthers = {".newjob-0123456789abcdef.txt", ".newjob-0123456789abcdeg",
                                                ".newjob-survey.tdb"};
    for (const std::string& strName : vecOthers)
    {
        // The survey file is a real job by now; writing "kept" into it would spoil the check that
        // it still exists as a job.
        if (!std::filesystem::exists(strFolder + strName))
        {
            std::ofstream(strFolder + strName) << "kept";
        }
    }
    m_oConnection.CreateJob(ODM::JobInfoC(L"Next", ODM::DEV_LocalMemory));
    std::vector<std::string> vecExpected = vecOthers;
    vecExpected.push_back("Next.tdb");
    std::sort(vecExpected.begin(), vecExpected.end());
    EXPECT_EQ(vecExpected, Leftovers());
    // The file was renamed behind the connection's back, so the jobs are refreshed before the name
    // is looked up.
    ODM::DbConnectionC::RefreshJobs();
    EXPECT_TRUE(m_oConnection.JobExists(L".newjob-survey")) << "still listed and opened";
}

TEST_F(NewJobTest, ALogLeftWithoutItsJobNeverMeetsANewJobOfThatName)
{
    // A log of an earlier job "Road", cut off from its job by a crash while deleting it.
    {
        ODM::DbNewJobC oOld(m_oConnection, ODM::JobInfoC(L"Road", ODM::DEV_LocalMemory));
        oOld.Publish();
    }
    ODM::DbDatabaseC oOld(&m_oConnection);
    oOld.OpenJob(StringC(L"Road"));
    StoreOnePoint(oOld, L"Old");
    // Copied while the job is open, when the log still exists, and to a place outside the device
    // folder where DeleteJob won't reach it.
    std::filesystem::copy_file(oOld.GetJobPath() + "-wal", m_strRoot + "/saved-wal");
    oOld.Close();
    m_oConnection.DeleteJob(L"Road");
    // SQLite finds a log by its database's file name, so this one would belong to whatever
    // "Road.tdb" appears next.
    std::filesystem::copy_file(m_strRoot + "/saved-wal", m_oConnection.GetPath() + "/Road.tdb-wal");

    m_oConnection.CreateJob(ODM::JobInfoC(L"Road", ODM::DEV_LocalMemory));
    ODM::DbDatabaseC oDb(&m_oConnection);
    oDb.OpenJob(StringC(L"Road"));
    EXPECT_EQ("ok", oDb.CheckIntegrity());
    // A count of 1 would mean the point "Old" had been replayed from the stale log into the new
    // job.
    EXPECT_EQ(0u, oDb.GetPointCount());
}
} // namespace

namespace
{
// Covers MODE_Replace, where a job of the wanted name already exists. Jobs are told apart by the
// name of their single point, "Old" or "New".
class ReplacingJobTest : public NewJobTest
{
protected:
    void MakeOld(const wchar_t* pszName, const wchar_t* pszPoint)
    {
        ODM::DbNewJobC oOld(m_oConnection, ODM::JobInfoC(pszName, ODM::DEV_LocalMemory));
        StoreOnePoint(oOld.GetDatabase(), pszPoint);
        oOld.Publish();
    }
    std::vector<std::string> Points(const wchar_t* pszName)
    {
        ODM::DbDatabaseC oDb(&m_oConnection);
        // Opened for reading, so looking at a job in the middle of a build doesn't change it.
        oDb.OpenJob(StringC(pszName), ODM::DbDatabaseC::OM_Read);
        std::vector<std::string> vec;
        for (const ODM::DbPointS& oPoint : *oDb.LoadAllPoints())
        {
            vec.push_back(oPoint.m_strId.ToUtf8());
        }
        return vec;
    }
};

TEST_F(ReplacingJobTest, TheOldJobGoesOnlyWhenTheNewOneIsPublished)
{
    MakeOld(L"Road", L"Old");
    {
        ODM::DbNewJobC oNew(m_oConnection, ODM::JobInfoC(L"Road", ODM::DEV_LocalMemory),
                            ODM::DbNewJobC::MODE_Replace);
        StoreOnePoint(oNew.GetDatabase(), L"New");
        EXPECT_EQ(std::vector<std::string>{"Old"}, Points(L"Road")) << "kept while the new one is built";
    }
    EXPECT_EQ(std::vector<std::string>{"Old"}, Points(L"Road")) << "an abandoned build keeps it";
    EXPECT_EQ(std::vector<std::string>{"Road.tdb"}, Leftovers());

    // A second build from scratch, since the abandoned one above left nothing to continue from.
    ODM::DbNewJobC oNew(m_oConnection, ODM::JobInfoC(L"Road", ODM::DEV_LocalMemory), ODM::DbNewJobC::MODE_Replace);
    StoreOnePoint(oNew.GetDatabase(), L"New");
    oNew.Publish();
    EXPECT_EQ(std::vector<std::string>{"New"}, Points(L"Road"));
    EXPECT_EQ(std::vector<std::string>{"Road.tdb"}, Leftovers());
}

TEST_F(ReplacingJobTest, ANameInAnotherLetterCaseIsReplacedByTheNewSpelling)
{
    MakeOld(L"ROAD", L"Old");
    ODM::DbNewJobC oNew(m_oConnection, ODM::JobInfoC(L"Road", ODM::DEV_LocalMemory), ODM::DbNewJobC::MODE_Replace);
    StoreOnePoint(oNew.GetDatabase(), L"New");
    oNew.Publish();
    // Both spellings mean one job. If the old file stayed, a file system that tells case apart
    // would show "ROAD.tdb" beside "Road.tdb".
    EXPECT_EQ(std::vector<std::string>{"Road.tdb"}, Leftovers());
    EXPECT_EQ(std::vector<std::string>{"New"}, Points(L"Road"));
}

TEST_F(ReplacingJobTest, AnOpenOldJobRefusesThePublishAndBothAreKept)
{
    MakeOld(L"Road", L"Old");
    ODM::DbNewJobC oNew(m_oConnection, ODM::JobInfoC(L"Road", ODM::DEV_LocalMemory), ODM::DbNewJobC::MODE_Replace);
    StoreOnePoint(oNew.GetDatabase(), L"New");
    {
        ODM::DbDatabaseC oOpen(&m_oConnection);
        // A reader is enough to block the replacement; the old job need not be open for writing.
        oOpen.OpenJob(StringC(L"Road"), ODM::DbDatabaseC::OM_Read);
        EXPECT_THROW(oNew.Publish(), ODM::DbErrorC);
    }
    EXPECT_EQ(std::vector<std::string>{"Old"}, Points(L"Road"));
    // The two names are "Road.tdb" and the temporary. Unlike a publish refused for a taken name,
    // this refusal keeps the build, and oNew still owns it.
    EXPECT_EQ(2u, Leftovers().size()) << "the new job waits as a temporary until the build goes";
}
} // namespace
