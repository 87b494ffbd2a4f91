// The nearest points of a job come through the spatial index of their places in the same
// order as a reading of every point gives them, as the points are stored, moved, removed
// and deleted, and in a job made before the index existed, which gets it when opened.
#include "JobFixture.h"
#include "ODM/DbPointS.h"
#include "ODM/DbTransactionC.h"

#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace
{
class NearestPointsTest : public JobFixture
{
protected:
    // Points of a spread as a survey leaves them: clusters and lone points far out, a few
    // without a place in plan, and one on the very spot of another.
    void StoreSpread()
    {
        ODM::DbTransactionC oTransaction;
        oTransaction.Begin();
        unsigned int unSeed = 7;
        const auto Next = [&unSeed]() {
            unSeed = unSeed * 1103515245u + 12345u;
            return static_cast<double>((unSeed >> 8) % 100000) / 100000.0;
        };
        for (int n = 0; n < 400; ++n)
        {
            ODM::DbPointS oPoint;
            oPoint.m_strId = StringC::Format(L"P%d", n);
            const double dSpread = n % 50 == 0 ? 50000.0 : 30.0;
            oPoint.m_dEast = 750000.0 + Next() * dSpread;
            oPoint.m_dNorth = 250000.0 + Next() * dSpread;
            if (n % 97 == 0)
            {
                oPoint.m_dEast = ODM::DB_UNDEFINED_DOUBLE;
                oPoint.m_dNorth = ODM::DB_UNDEFINED_DOUBLE;
            }
            m_vecRefs.push_back(m_poDb->StorePoint(oPoint));
        }
        ODM::DbPointS oTwin;
        m_poDb->LoadPoint(m_vecRefs[5], oTwin);
        oTwin.m_strId = L"Twin";
        m_vecRefs.push_back(m_poDb->StorePoint(oTwin));
        oTransaction.Commit();
    }
    // The index's answer and the full reading's, for positions inside, at the edge and far
    // outside the spread, and for few and many points wanted.
    void ExpectSameAsReadingEveryPoint()
    {
        for (const auto& [dEast, dNorth] : {std::pair{750015.0, 250015.0}, std::pair{750000.0, 250000.0},
                                            std::pair{790000.0, 260000.0}, std::pair{0.0, 0.0}})
        {
            for (const unsigned long ulCount : {1ul, 16ul, 64ul, 1000ul})
            {
                SCOPED_TRACE(testing::Message() << dEast << " " << dNorth << " " << ulCount);
                ODM::DbPointFilterS oFilter;
                oFilter.m_eSort = ODM::DbPointFilterS::SORT_Nearest;
                oFilter.m_dEast = dEast;
                oFilter.m_dNorth = dNorth;
                oFilter.m_ulMaxCount = ulCount;
                std::vector<unsigned long> vecIndexed;
                for (const ODM::DbObjectC& oRef : m_poDb->FindPoints(oFilter))
                {
                    vecIndexed.push_back(oRef.GetId());
                }
                std::vector<unsigned long> vecRead;
                for (const ODM::DbPointS& oPoint : m_poDb->LoadPoints(oFilter))
                {
                    vecRead.push_back(oPoint.m_ulUniqueId);
                }
                EXPECT_EQ(vecRead, vecIndexed);
            }
        }
    }

    std::vector<ODM::DbObjectC> m_vecRefs;
};

TEST_F(NearestPointsTest, TheIndexGivesTheNearestPointsAsTheyAreStoredMovedRemovedAndDeleted)
{
    StoreSpread();
    ExpectSameAsReadingEveryPoint();
    ODM::DbPointS oPoint;
    m_poDb->LoadPoint(m_vecRefs[10], oPoint);
    oPoint.m_dEast = 750015.2;
    oPoint.m_dNorth = 250015.1;
    m_poDb->UpdatePoint(m_vecRefs[10], oPoint);
    m_poDb->LoadPoint(m_vecRefs[97], oPoint);
    oPoint.m_dEast = 750014.9;
    oPoint.m_dNorth = 250014.8;
    m_poDb->UpdatePoint(m_vecRefs[97], oPoint);
    m_poDb->SetPointFlags(m_vecRefs[11], ODM::PF_Removed);
    m_poDb->DeletePoint(m_vecRefs[12]);
    ExpectSameAsReadingEveryPoint();
}

// The bytes this process has written so far.
long long BytesWritten()
{
    std::ifstream oIo("/proc/self/io");
    std::string strKey;
    long long llValue = 0;
    while (oIo >> strKey >> llValue)
    {
        if (strKey == "wchar:")
        {
            return llValue;
        }
    }
    return -1;
}

// Every insert of a large transaction fills the place index through its trigger: what the
// transaction writes stays of the order of what the job then holds, however many points.
TEST_F(NearestPointsTest, ALargeTransactionOfPointsWritesAboutWhatTheJobHolds)
{
    const long long llBefore = BytesWritten();
    ASSERT_GE(llBefore, 0);
    ODM::DbTransactionC oTransaction;
    oTransaction.Begin();
    for (int n = 0; n < 60000; ++n)
    {
        ODM::DbPointS oPoint;
        oPoint.m_strId = StringC::Format(L"P%d", n);
        oPoint.m_dEast = 750000.0 + n * 0.25;
        oPoint.m_dNorth = 250000.0 + n * 0.5;
        oPoint.m_dHeight = 340.0;
        m_poDb->StorePoint(oPoint);
    }
    oTransaction.Commit();
    const std::string strPath = m_poDb->GetJobPath();
    const auto llHeld = static_cast<long long>(std::filesystem::file_size(strPath) +
                                               std::filesystem::file_size(strPath + "-wal"));
    EXPECT_LT(BytesWritten() - llBefore, 4 * llHeld);
}

// The search's statement is kept from call to call: what another program writes into the
// job between two searches is in the second.
TEST_F(NearestPointsTest, ASearchSeesThePointsAnotherProgramStoresAndDeletes)
{
    StoreSpread();
    ExpectSameAsReadingEveryPoint();
    sqlite3* poSql = nullptr;
    ASSERT_EQ(SQLITE_OK, sqlite3_open(m_poDb->GetJobPath().c_str(), &poSql));
    ASSERT_EQ(SQLITE_OK, sqlite3_exec(poSql,
                                      "INSERT INTO points(name, east, north, height, dimension, coord_kind, datum_kind,"
                                      " height_kind, flags, point_class, created, modified, code, annotation)"
                                      " VALUES('Other', 750015.0, 250015.0, 0, 2, 0, 0, 0, 0, 0, 1, 1, '', '');"
                                      "DELETE FROM points WHERE name = 'P3';",
                                      nullptr, nullptr, nullptr));
    sqlite3_close(poSql);
    ExpectSameAsReadingEveryPoint();
    ODM::DbPointFilterS oFilter;
    oFilter.m_eSort = ODM::DbPointFilterS::SORT_Nearest;
    oFilter.m_dEast = 750015.0;
    oFilter.m_dNorth = 250015.0;
    oFilter.m_ulMaxCount = 1;
    const std::vector<ODM::DbObjectC> vecFound = m_poDb->FindPoints(oFilter);
    ASSERT_EQ(1u, vecFound.size());
    ODM::DbPointS oNearest;
    ASSERT_TRUE(m_poDb->LoadPoint(vecFound.front(), oNearest));
    EXPECT_EQ(StringC(L"Other"), oNearest.m_strId);
}

TEST_F(NearestPointsTest, AJobMadeBeforeTheIndexGetsItWhenOpened)
{
    StoreSpread();
    const std::string strPath = m_poDb->GetJobPath();
    m_poDb.reset();
    sqlite3* poSql = nullptr;
    ASSERT_EQ(SQLITE_OK, sqlite3_open(strPath.c_str(), &poSql));
    ASSERT_EQ(SQLITE_OK, sqlite3_exec(poSql,
                                      "DROP TRIGGER point_placed; DROP TRIGGER point_moved; DROP TRIGGER point_unplaced;"
                                      "DROP TABLE point_places;",
                                      nullptr, nullptr, nullptr));
    sqlite3_close(poSql);
    m_poDb = std::make_unique<ODM::DbDatabaseC>(&m_oConnection);
    m_poDb->OpenJob(StringC(L"Test"));
    ExpectSameAsReadingEveryPoint();
    // The references of the first opening belong to it: the point is found anew.
    m_poDb->DeletePoint(m_poDb->FindPointByUniqueId(m_vecRefs[20].GetId()));
    ExpectSameAsReadingEveryPoint();
    m_poDb.reset();
    ASSERT_EQ(SQLITE_OK, sqlite3_open(strPath.c_str(), &poSql));
    sqlite3_stmt* poCount = nullptr;
    sqlite3_prepare_v2(poSql, "SELECT count(*) FROM point_places", -1, &poCount, nullptr);
    ASSERT_EQ(SQLITE_ROW, sqlite3_step(poCount));
    EXPECT_EQ(400 + 1 - 5 - 1, sqlite3_column_int(poCount, 0)) << "every placed point, once";
    sqlite3_finalize(poCount);
    sqlite3_close(poSql);
}
} // namespace
