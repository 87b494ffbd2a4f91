#include <sqlite3.h>
#include <filesystem>
#include <fstream>
#include "DbHeaderCacheC.h"
#include "JobFixture.h"
#include "ODM/DbFaultC.h"
#include "ODM/DbJobC.h"

#include <map>

namespace
{
// Another program's edit of a job's description, straight through SQLite.
void EditDescriptionElsewhere(const std::string& strPath, const char* pszDescription)
{
    sqlite3* poSql = nullptr;
    ASSERT_EQ(SQLITE_OK, sqlite3_open_v2(strPath.c_str(), &poSql, SQLITE_OPEN_READWRITE, nullptr));
    sqlite3_stmt* poStmt = nullptr;
    sqlite3_prepare_v2(poSql, "UPDATE job_header SET description = ?1", -1, &poStmt, nullptr);
    sqlite3_bind_text(poStmt, 1, pszDescription, -1, SQLITE_STATIC);
    EXPECT_EQ(SQLITE_DONE, sqlite3_step(poStmt));
    sqlite3_finalize(poStmt);
    sqlite3_close(poSql);
}

StringC ListedDescription(const ODM::DbConnectionC& oConnection, const wchar_t* pszName)
{
    for (const ODM::JobInfoC& oJob : oConnection.ListJobs())
    {
        if (oJob.GetName() == StringC(pszName))
        {
            return oJob.GetDescription();
        }
    }
    return StringC(L"(not listed)");
}

// A card that keeps file times coarsely: the edit leaves the time as it was.
struct KeptTimeS
{
    explicit KeptTimeS(const std::string& strPath) : m_strPath(strPath), m_oTime(std::filesystem::last_write_time(strPath)) {}
    void Restore() const { std::filesystem::last_write_time(m_strPath, m_oTime); }
    std::string m_strPath;
    std::filesystem::file_time_type m_oTime;
};
} // namespace

class JobListTest : public JobFixture
{
protected:
    void SetUp() override
    {
        JobFixture::SetUp();
        ODM::DbConnectionC::RefreshJobs();
        m_oConnection.CreateJob(ODM::JobInfoC(L"Road", ODM::DEV_LocalMemory));
        m_strPath = m_oConnection.FindJobFile(StringC(L"Road"));
        EditDescriptionElsewhere(m_strPath, "first");
    }
    std::string m_strPath;
};

TEST_F(JobListTest, AHeaderChangedElsewhereIsReadAgainWhenItsFileChanges)
{
    EXPECT_EQ(StringC(L"first"), ListedDescription(m_oConnection, L"Road"));
    EditDescriptionElsewhere(m_strPath, "second");
    std::filesystem::last_write_time(m_strPath, std::filesystem::last_write_time(m_strPath) + std::chrono::seconds(2));
    EXPECT_EQ(StringC(L"second"), ListedDescription(m_oConnection, L"Road"));
    EXPECT_EQ(StringC(L"second"), m_oConnection.GetJobInfo(StringC(L"Road")).GetDescription());
}

// A job's stamp, taken in one stat, is the time and size the standard library reads, so
// that headers kept by an earlier run are found again; a job with a log has none.
TEST_F(JobListTest, AStampIsTheFilesTimeAndSizeAsTheLibraryReadsThem)
{
    for (const auto oShift : {std::chrono::nanoseconds(0), std::chrono::nanoseconds(123456789),
                              std::chrono::nanoseconds(-86400000000000LL)})
    {
        std::filesystem::last_write_time(m_strPath, std::filesystem::last_write_time(m_strPath) + oShift);
        ODM::DbHeaderCacheC::StampS oStamp;
        ASSERT_TRUE(ODM::DbHeaderCacheC::TakeStamp(m_strPath, oStamp));
        EXPECT_EQ(std::filesystem::last_write_time(m_strPath), oStamp.oTime);
        EXPECT_EQ(std::filesystem::file_size(m_strPath), oStamp.nSize);
    }
    ODM::DbHeaderCacheC::StampS oStamp;
    EXPECT_FALSE(ODM::DbHeaderCacheC::TakeStamp(m_strPath + ".missing", oStamp));
    EXPECT_FALSE(ODM::DbHeaderCacheC::TakeStamp(std::filesystem::path(m_strPath).parent_path().string(), oStamp));
    std::ofstream(m_strPath + "-wal") << "log";
    EXPECT_FALSE(ODM::DbHeaderCacheC::TakeStamp(m_strPath, oStamp));
    std::filesystem::remove(m_strPath + "-wal");
}

// Another program's edit that waits in the job's log leaves the job file as it was: the
// list sees the log beside it and reads the header anew.
TEST_F(JobListTest, AHeaderEditedInTheLogOfAnotherProgramIsListed)
{
    EXPECT_EQ(StringC(L"first"), ListedDescription(m_oConnection, L"Road"));
    const KeptTimeS oTime(m_strPath);
    sqlite3* poSql = nullptr;
    ASSERT_EQ(SQLITE_OK, sqlite3_open_v2(m_strPath.c_str(), &poSql, SQLITE_OPEN_READWRITE, nullptr));
    ASSERT_EQ(SQLITE_OK, sqlite3_exec(poSql,
                                      "PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0;"
                                      "UPDATE job_header SET description = 'logged'",
                                      nullptr, nullptr, nullptr));
    oTime.Restore();
    ASSERT_TRUE(std::filesystem::exists(m_strPath + "-wal"));
    EXPECT_EQ(StringC(L"logged"), ListedDescription(m_oConnection, L"Road"));
    sqlite3_close(poSql);
}

TEST_F(JobListTest, AHeaderKeptUnderAnUnchangedTimeAndSizeIsListedUntilARefresh)
{
    EXPECT_EQ(StringC(L"first"), ListedDescription(m_oConnection, L"Road"));
    const KeptTimeS oTime(m_strPath);
    EditDescriptionElsewhere(m_strPath, "other");
    oTime.Restore();
    EXPECT_EQ(StringC(L"first"), ListedDescription(m_oConnection, L"Road")) << "the file looks unchanged";
    ODM::DbConnectionC::RefreshJobs();
    EXPECT_EQ(StringC(L"other"), ListedDescription(m_oConnection, L"Road"));
}

TEST_F(JobListTest, OurOwnWritesAreListedEvenWhereTheCardKeepsTheFileTime)
{
    EXPECT_EQ(StringC(L"first"), ListedDescription(m_oConnection, L"Road"));
    const KeptTimeS oTime(m_strPath);
    {
        ODM::DbDatabaseC oDb(&m_oConnection);
        oDb.OpenJob(StringC(L"Road"));
        ODM::DbJobC(&oDb).SetDescription(StringC(L"ours"));
    }
    oTime.Restore();
    EXPECT_EQ(StringC(L"ours"), ListedDescription(m_oConnection, L"Road"));
    // Renamed and deleted jobs are never listed from what was kept.
    m_oConnection.RenameJob(StringC(L"Road"), StringC(L"Road2"));
    EXPECT_EQ(StringC(L"(not listed)"), ListedDescription(m_oConnection, L"Road"));
    EXPECT_EQ(StringC(L"ours"), ListedDescription(m_oConnection, L"Road2"));
    m_oConnection.DeleteJob(StringC(L"Road2"));
    EXPECT_EQ(StringC(L"(not listed)"), ListedDescription(m_oConnection, L"Road2"));
}

// A file of the folder that holds no readable job, as a damaged card leaves it or another
// program writes it.
void WriteForeignDatabase(const std::string& strPath)
{
    sqlite3* poSql = nullptr;
    ASSERT_EQ(SQLITE_OK, sqlite3_open_v2(strPath.c_str(), &poSql, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr));
    EXPECT_EQ(SQLITE_OK, sqlite3_exec(poSql, "CREATE TABLE notes(text TEXT)", nullptr, nullptr, nullptr));
    sqlite3_close(poSql);
}

TEST_F(JobListTest, FilesThatHoldNoReadableJobAreListedAsDamagedWithTheReason)
{
    EXPECT_EQ(StringC(L"first"), ListedDescription(m_oConnection, L"Road"));
    const std::string strFolder = m_oConnection.GetPath();
    std::ofstream(strFolder + "/Text.tdb") << "x\n";
    std::ofstream(strFolder + "/Empty.tdb");
    WriteForeignDatabase(strFolder + "/Foreign.tdb");
    // The job listed a moment ago, its file cut short.
    std::filesystem::resize_file(m_strPath, 512);
    const std::map<std::string, std::string> mapExpected = {{"Empty", "no job database"},
                                                            {"Foreign", "no job database"},
                                                            {"Road", "database disk image is malformed"},
                                                            {"Test", ""},
                                                            {"Text", "file is not a database"}};
    std::map<std::string, std::string> mapListed;
    for (const ODM::JobInfoC& oJob : m_oConnection.ListJobs())
    {
        // The fixture's own job is whole.
        EXPECT_EQ(oJob.GetName() != StringC(L"Test"), oJob.IsDamaged()) << oJob.GetName().ToUtf8();
        EXPECT_EQ(ODM::DEV_LocalMemory, oJob.GetDevice());
        EXPECT_EQ(strFolder + "/" + oJob.GetName().ToUtf8() + ".tdb", oJob.GetPath());
        mapListed[oJob.GetName().ToUtf8()] = oJob.GetDamage();
    }
    ASSERT_EQ(mapExpected.size(), mapListed.size());
    for (const auto& [strName, strReason] : mapExpected)
    {
        EXPECT_NE(std::string::npos, mapListed[strName].find(strReason)) << strName << ": " << mapListed[strName];
    }
}

TEST_F(JobListTest, AJobThatCannotBeReadForAnotherReasonIsNotListedAsDamaged)
{
    ODM::DbConnectionC::RefreshJobs();
    // Reading the first job's header (Road) fails.
    ODM::DbFaultC::FailAt("OpenJob");
    std::vector<ODM::JobInfoC> vecJobs = m_oConnection.ListJobs();
    ODM::DbFaultC::Clear();
    ASSERT_EQ(1u, vecJobs.size());
    EXPECT_EQ(StringC(L"Test"), vecJobs[0].GetName());
    vecJobs = m_oConnection.ListJobs();
    ASSERT_EQ(2u, vecJobs.size());
    EXPECT_FALSE(vecJobs[0].IsDamaged() || vecJobs[1].IsDamaged());
}

// A run after this one: a new process starts from the file that keeps the headers.
class JobHeadersKeptTest : public JobListTest
{
protected:
    void SetUp() override
    {
        JobListTest::SetUp();
        m_strFile = m_oConnection.GetPath() + "/../jobheaders";
        ODM::DbConnectionC::KeepHeadersIn(m_strFile);
    }
    void TearDown() override
    {
        ODM::DbConnectionC::KeepHeadersIn(std::string());
        JobListTest::TearDown();
    }
    std::string m_strFile;
};

TEST_F(JobHeadersKeptTest, TheNextRunListsAHeaderFromTheFileWhileTheJobFileIsUnchanged)
{
    EXPECT_EQ(StringC(L"first"), ListedDescription(m_oConnection, L"Road"));
    const KeptTimeS oTime(m_strPath);
    EditDescriptionElsewhere(m_strPath, "other");
    oTime.Restore();
    ODM::DbConnectionC::KeepHeadersIn(m_strFile);
    EXPECT_EQ(StringC(L"first"), ListedDescription(m_oConnection, L"Road")) << "kept from the run before";
    // A change of the job file's time is seen in the next run too.
    std::filesystem::last_write_time(m_strPath, std::filesystem::last_write_time(m_strPath) + std::chrono::seconds(2));
    ODM::DbConnectionC::KeepHeadersIn(m_strFile);
    EXPECT_EQ(StringC(L"other"), ListedDescription(m_oConnection, L"Road"));
    // A refresh forgets the file's headers as well.
    EditDescriptionElsewhere(m_strPath, "third");
    oTime.Restore();
    ODM::DbConnectionC::RefreshJobs();
    ODM::DbConnectionC::KeepHeadersIn(m_strFile);
    EXPECT_EQ(StringC(L"third"), ListedDescription(m_oConnection, L"Road"));
}

TEST_F(JobHeadersKeptTest, OurOwnWriteLeavesNoHeaderForTheNextRunEvenIfThisOneEndsAtOnce)
{
    EXPECT_EQ(StringC(L"first"), ListedDescription(m_oConnection, L"Road"));
    const KeptTimeS oTime(m_strPath);
    {
        ODM::DbDatabaseC oDb(&m_oConnection);
        oDb.OpenJob(StringC(L"Road"));
        ODM::DbJobC(&oDb).SetDescription(StringC(L"ours"));
    }
    oTime.Restore();
    // No list and no save in between: the next run starts from the file as the write left it.
    ODM::DbConnectionC::KeepHeadersIn(m_strFile);
    EXPECT_EQ(StringC(L"ours"), ListedDescription(m_oConnection, L"Road"));
}

TEST_F(JobHeadersKeptTest, AFileThatIsNotOursIsIgnored)
{
    EXPECT_EQ(StringC(L"first"), ListedDescription(m_oConnection, L"Road"));
    std::ifstream oIn(m_strFile);
    std::string strFirst, strEntry;
    ASSERT_TRUE(std::getline(oIn, strFirst) && std::getline(oIn, strEntry));
    oIn.close();
    const KeptTimeS oTime(m_strPath);
    EditDescriptionElsewhere(m_strPath, "other");
    oTime.Restore();
    const std::string aBroken[] = {"job headers 2\n" + strEntry + "\n", strFirst + "\n" + strEntry + "\textra\n",
                                   strFirst + "\n" + strEntry.substr(0, strEntry.rfind('\t')) + "\tx\n",
                                   strFirst + "\n" + strEntry + "\nbroken\\q\n", "\xFF\xFE"};
    for (const std::string& strBroken : aBroken)
    {
        SCOPED_TRACE(strBroken);
        std::ofstream(m_strFile, std::ios::binary | std::ios::trunc) << strBroken;
        ODM::DbConnectionC::KeepHeadersIn(m_strFile);
        EXPECT_EQ(StringC(L"other"), ListedDescription(m_oConnection, L"Road"));
    }
}

// Another program renames a job, keeping its file's time and size, and edits it; then it
// deletes the job. This run and the next list the file as it stands.
TEST_F(JobHeadersKeptTest, AJobMovedOrDeletedByAnotherProgramIsListedAsItsFileStands)
{
    EXPECT_EQ(StringC(L"first"), ListedDescription(m_oConnection, L"Road"));
    const std::string strMoved = m_oConnection.GetPath() + "/Quarry.tdb";
    std::filesystem::rename(m_strPath, strMoved);
    const KeptTimeS oTime(strMoved);
    EditDescriptionElsewhere(strMoved, "moved");
    oTime.Restore();
    for (int nRun = 0; nRun < 2; ++nRun)
    {
        SCOPED_TRACE(nRun);
        EXPECT_EQ(StringC(L"(not listed)"), ListedDescription(m_oConnection, L"Road"));
        EXPECT_EQ(StringC(L"moved"), ListedDescription(m_oConnection, L"Quarry"));
        ODM::DbConnectionC::KeepHeadersIn(m_strFile);
    }
    std::filesystem::remove(strMoved);
    EXPECT_EQ(StringC(L"(not listed)"), ListedDescription(m_oConnection, L"Quarry"));
    ODM::DbConnectionC::KeepHeadersIn(m_strFile);
    EXPECT_EQ(StringC(L"(not listed)"), ListedDescription(m_oConnection, L"Quarry"));
}
