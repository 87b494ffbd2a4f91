#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <chrono>
#include <cstdio>
#include <set>
#include <sqlite3.h>
#include "TmqDataBase/DbTransactionGuardC.h"
#include "JobFixture.h"

namespace
{
// The child: stores points with a result record, one transaction each, and reports each
// unique id on the pipe once its transaction is committed. It never returns.
[[noreturn]] void StoreUntilKilled(ODM::DbConnectionC& oConnection, int nPipe)
{
    try
    {
        ODM::DbDatabaseC oDb(&oConnection);
        oDb.OpenJob(StringC(L"Test"));
        for (unsigned long n = 0;; ++n)
        {
            ABL::DbTransactionGuardC oGuard(1, 0);
            ODM::DbPointS oPoint;
            oPoint.m_strId = StringC::Format(L"P%lu", n);
            oPoint.m_dEast = static_cast<double>(n);
            const ODM::DbObjectC oRef = oDb.StorePoint(oPoint);
            ODM::DbGenericResultC oRecord = oDb.CreateRecord(oRef, "CVPoints");
            for (int nField = 0; nField < 8; ++nField)
            {
                const std::string strKey = "_F" + std::to_string(nField);
                oRecord.SetField(strKey.c_str(), ODM::DbVariantC(ODM::VT_Double, n + nField * 0.001, 1));
            }
            oGuard.Commit();
            const unsigned long ulId = oRef.GetId();
            if (write(nPipe, &ulId, sizeof ulId) != sizeof ulId)
            {
                _exit(2);
            }
        }
    }
    catch (...)
    {
        _exit(3);
    }
}
} // namespace

using DurabilityTest = JobFixture;

TEST_F(DurabilityTest, AKilledWriterLeavesAJobThatOpensWithEveryCommittedPoint)
{
    m_poDb->Close();
    int aPipe[2];
    ASSERT_EQ(0, pipe(aPipe));
    const pid_t nChild = fork();
    ASSERT_GE(nChild, 0);
    if (nChild == 0)
    {
        close(aPipe[0]);
        StoreUntilKilled(m_oConnection, aPipe[1]);
    }
    close(aPipe[1]);
    std::set<unsigned long> setCommitted;
    unsigned long ulId = 0;
    while (setCommitted.size() < 400 && read(aPipe[0], &ulId, sizeof ulId) == sizeof ulId)
    {
        setCommitted.insert(ulId);
    }
    kill(nChild, SIGKILL);
    int nStatus = 0;
    waitpid(nChild, &nStatus, 0);
    // Commits reported after the last read are durable too.
    while (read(aPipe[0], &ulId, sizeof ulId) == sizeof ulId)
    {
        setCommitted.insert(ulId);
    }
    close(aPipe[0]);
    ASSERT_TRUE(WIFSIGNALED(nStatus)) << "the writer ended on its own with " << nStatus;
    ASSERT_EQ(400u, std::min<size_t>(setCommitted.size(), 400));

    m_poDb->OpenJob(StringC(L"Test"));
    EXPECT_EQ("ok", m_poDb->CheckIntegrity());
    EXPECT_GE(m_poDb->GetPointCount(), setCommitted.size());
    for (unsigned long ulCommitted : setCommitted)
    {
        const ODM::DbObjectC oRef = m_poDb->FindPointByUniqueId(ulCommitted);
        ASSERT_FALSE(oRef.IsNull()) << "committed point " << ulCommitted << " lost";
        const ODM::DbGenericResultC oRecord = m_poDb->FindRecord(oRef, "CVPoints");
        ASSERT_FALSE(oRecord.IsNull());
        EXPECT_EQ(8u, oRecord.GetFieldKeys().size());
    }
    // Every point in the job is whole: a point never lacks the record of its transaction.
    for (const ODM::DbObjectC& oRef : m_poDb->FindPoints(ODM::DbPointFilterS()))
    {
        EXPECT_EQ(8u, m_poDb->FindRecord(oRef, "CVPoints").GetFieldKeys().size());
    }
}

TEST_F(DurabilityTest, JobsKeepAWriteAheadLog)
{
    sqlite3* poSql = nullptr;
    ASSERT_EQ(SQLITE_OK, sqlite3_open_v2(m_poDb->GetJobPath().c_str(), &poSql, SQLITE_OPEN_READONLY, nullptr));
    sqlite3_stmt* poStmt = nullptr;
    sqlite3_prepare_v2(poSql, "PRAGMA journal_mode", -1, &poStmt, nullptr);
    ASSERT_EQ(SQLITE_ROW, sqlite3_step(poStmt));
    EXPECT_STREQ("wal", reinterpret_cast<const char*>(sqlite3_column_text(poStmt, 0)));
    sqlite3_finalize(poStmt);
    sqlite3_close(poSql);
}

// Another program writing into the job (a tool of its own, past the lock the hosts take):
// a store waits for it a bounded time, then fails with the engine's busy error.
TEST_F(DurabilityTest, AWriteThatFindsTheJobBusyWaitsABoundedTimeAndFails)
{
    sqlite3* poSql = nullptr;
    ASSERT_EQ(SQLITE_OK, sqlite3_open_v2(m_poDb->GetJobPath().c_str(), &poSql, SQLITE_OPEN_READWRITE, nullptr));
    ASSERT_EQ(SQLITE_OK, sqlite3_exec(poSql, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr));
    const auto oStart = std::chrono::steady_clock::now();
    EXPECT_EQ(ODM::DBE_Sqlite + SQLITE_BUSY, ErrorCode([&] { StorePoint(L"P1"); }));
    const double dSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - oStart).count();
    EXPECT_GT(dSeconds, 1.5);
    EXPECT_LT(dSeconds, 10.0);
    sqlite3_exec(poSql, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(poSql);
    StorePoint(L"P1");
    EXPECT_EQ(1u, m_poDb->GetPointCount());
}
