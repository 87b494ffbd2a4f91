// The nearest points of a job come through the index of their places in the same order as
// a reading of every point gives them, whatever the filter, as the points are stored, moved,
// removed and deleted by this connection or another, as transactions roll back, and in a job
// made before the spatial index of the file existed, which gets it when opened.
#include "JobFixture.h"
#include "ODM/DbPointS.h"
#include "ODM/DbTransactionC.h"

#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <tuple>

namespace
{
class NearestPointsTest : public JobFixture
{
protected:
    // Points of a spread as a survey leaves them: clusters and lone points far out, a few
    // without a place in plan, one on the very spot of another, of several classes and
    // times, some removed.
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
            oPoint.m_nPointClass = static_cast<short>(n % 3);
            oPoint.m_dCreated = 45000.0 + n;
            oPoint.m_ulFlags = n % 13 == 5 ? ODM::PF_Removed | 0x08 : (n % 2) * 0x08;
            oPoint.m_dHeight = n % 7 == 0 ? ODM::DB_UNDEFINED_DOUBLE : 300.0 + n;
            oPoint.m_nDimension = n % 7 == 0 ? 2 : 3;
            m_vecRefs.push_back(m_poDb->StorePoint(oPoint));
        }
        ODM::DbPointS oTwin;
        m_poDb->LoadPoint(m_vecRefs[5], oTwin);
        oTwin.m_strId = L"Twin";
        m_vecRefs.push_back(m_poDb->StorePoint(oTwin));
        oTransaction.Commit();
    }
    // Points as far from the ring's centre as each other, the first one twice.
    void StoreRing()
    {
        int n = 0;
        for (const auto& [dEast, dNorth] : {std::pair{3.0, 0.0}, std::pair{0.0, -3.0}, std::pair{-3.0, 0.0},
                                            std::pair{0.0, 3.0}, std::pair{3.0, 0.0}})
        {
            ODM::DbPointS oPoint;
            oPoint.m_strId = StringC::Format(L"R%d", n++);
            oPoint.m_dEast = RING_EAST + dEast;
            oPoint.m_dNorth = RING_NORTH + dNorth;
            m_poDb->StorePoint(oPoint);
        }
    }
    // The index's answer and the full reading's, for positions inside, at the edge and far
    // outside the spread and at the ring's centre, for few and many points wanted, and for
    // filters of class, time and the removed: the same points in the same order, with the
    // same ids, positions, kinds, flags and classes.
    void ExpectSameAsReadingEveryPoint()
    {
        ODM::DbPointFilterS oAny;
        ODM::DbPointFilterS oClass;
        oClass.m_nPointClass = 1;
        ODM::DbPointFilterS oRemoved;
        oRemoved.m_bIncludeRemoved = true;
        ODM::DbPointFilterS oWindow;
        oWindow.m_dFrom = 45100.0;
        oWindow.m_dTo = 45250.0;
        // What the stake-out asks for: neither staked nor of the class it passes over.
        ODM::DbPointFilterS oUnstaked;
        oUnstaked.m_ulFlagsUnset = 0x08;
        oUnstaked.m_nExceptClass = 2;
        for (const auto& [dEast, dNorth] : {std::pair{750015.0, 250015.0}, std::pair{750000.0, 250000.0},
                                            std::pair{790000.0, 260000.0}, std::pair{0.0, 0.0},
                                            std::pair{RING_EAST, RING_NORTH}})
        {
            for (const unsigned long ulCount : {1ul, 2ul, 4ul, 16ul, 1000ul})
            {
                for (ODM::DbPointFilterS oFilter : {oAny, oClass, oRemoved, oWindow, oUnstaked})
                {
                    SCOPED_TRACE(testing::Message() << dEast << " " << dNorth << " " << ulCount << " class "
                                                    << oFilter.m_nPointClass << " from " << oFilter.m_dFrom
                                                    << (oFilter.m_bIncludeRemoved ? " removed too" : "")
                                                    << " flags unset " << oFilter.m_ulFlagsUnset << " not class "
                                                    << oFilter.m_nExceptClass);
                    oFilter.m_eSort = ODM::DbPointFilterS::SORT_Nearest;
                    oFilter.m_dEast = dEast;
                    oFilter.m_dNorth = dNorth;
                    oFilter.m_ulMaxCount = ulCount;
                    ExpectSameAsReadingEveryPoint(oFilter);
                }
            }
        }
    }
    void ExpectSameAsReadingEveryPoint(const ODM::DbPointFilterS& oFilter)
    {
        const auto Fields = [](const ODM::DbPointS& oPoint) {
            return std::tuple(oPoint.m_ulUniqueId, oPoint.m_strId, oPoint.m_dEast, oPoint.m_dNorth, oPoint.m_dHeight,
                              oPoint.m_nDimension, oPoint.m_nCoordSystemKind, oPoint.m_nDatumKind,
                              oPoint.m_nHeightKind, oPoint.m_ulFlags, oPoint.m_nPointClass);
        };
        std::vector<unsigned long> vecRead;
        std::vector<decltype(Fields(ODM::DbPointS()))> vecReadFields;
        for (const ODM::DbPointS& oPoint : m_poDb->LoadPoints(oFilter))
        {
            vecRead.push_back(oPoint.m_ulUniqueId);
            vecReadFields.push_back(Fields(oPoint));
        }
        std::vector<unsigned long> vecIndexed;
        for (const ODM::DbObjectC& oRef : m_poDb->FindPoints(oFilter))
        {
            vecIndexed.push_back(oRef.GetId());
        }
        EXPECT_EQ(vecRead, vecIndexed);
        std::vector<decltype(Fields(ODM::DbPointS()))> vecPositions;
        for (const ODM::DbPointS& oPoint : m_poDb->LoadPointPositions(oFilter))
        {
            vecPositions.push_back(Fields(oPoint));
            EXPECT_EQ(oPoint.m_ulFlags & oFilter.m_ulFlagsUnset, 0ul);
            EXPECT_TRUE(oFilter.m_nExceptClass < 0 || oPoint.m_nPointClass != oFilter.m_nExceptClass);
        }
        EXPECT_EQ(vecReadFields, vecPositions);
    }
    // The ids of the nearest points to the position, as many as wanted.
    std::vector<StringC> NearestIds(double dEast, double dNorth, unsigned long ulCount)
    {
        ODM::DbPointFilterS oFilter;
        oFilter.m_eSort = ODM::DbPointFilterS::SORT_Nearest;
        oFilter.m_dEast = dEast;
        oFilter.m_dNorth = dNorth;
        oFilter.m_ulMaxCount = ulCount;
        std::vector<StringC> vecIds;
        for (const ODM::DbObjectC& oRef : m_poDb->FindPoints(oFilter))
        {
            ODM::DbPointS oPoint;
            m_poDb->LoadPoint(oRef, oPoint);
            vecIds.push_back(oPoint.m_strId);
        }
        return vecIds;
    }

    static constexpr double RING_EAST = 760000.5;
    static constexpr double RING_NORTH = 255000.5;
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
    // Stored, staked, renamed and copied after the last search.
    StorePoint(L"Stored", 750015.0);
    m_poDb->ModifyPointFlags(m_vecRefs[13], 0x08, 0);
    m_poDb->RenamePoint(m_vecRefs[14], StringC(L"Renamed"));
    m_poDb->CopyPoint(m_vecRefs[15], StringC(L"Copy"));
    ExpectSameAsReadingEveryPoint();
}

TEST_F(NearestPointsTest, AnEmptyJobHasNoNearestPointAndEquallyNearOnesComeInTheOrderOfTheirIds)
{
    EXPECT_TRUE(NearestIds(RING_EAST, RING_NORTH, 1).empty());
    ExpectSameAsReadingEveryPoint();
    StoreRing();
    EXPECT_EQ((std::vector<StringC>{L"R0", L"R1", L"R2"}), NearestIds(RING_EAST, RING_NORTH, 3));
    EXPECT_EQ((std::vector<StringC>{L"R0", L"R1", L"R2", L"R3", L"R4"}), NearestIds(RING_EAST, RING_NORTH, 9));
    // R4 on R0's very spot comes right after it.
    EXPECT_EQ((std::vector<StringC>{L"R0", L"R4"}), NearestIds(RING_EAST + 2.0, RING_NORTH, 2));
    StoreSpread();
    ExpectSameAsReadingEveryPoint();
}

// What a transaction stored, moved and deleted is found while it lasts, and no longer once
// it is rolled back: for a few points, and for more than are read again one by one.
TEST_F(NearestPointsTest, ARollbackTakesBackWhatTheSearchFound)
{
    StoreSpread();
    ExpectSameAsReadingEveryPoint();
    for (const int nStored : {1, 300})
    {
        SCOPED_TRACE(nStored);
        ODM::DbTransactionC oOuter;
        oOuter.Begin();
        {
            ODM::DbTransactionC oInner;
            oInner.Begin();
            for (int n = 0; n < nStored; ++n)
            {
                StorePoint(StringC::Format(L"New%d", n).Std().c_str(), 750015.0 + n * 0.001);
            }
            ODM::DbPointS oPoint;
            m_poDb->LoadPoint(m_vecRefs[10], oPoint);
            oPoint.m_dEast = 790000.0;
            oPoint.m_dNorth = 260000.0;
            m_poDb->UpdatePoint(m_vecRefs[10], oPoint);
            m_poDb->DeletePoint(m_vecRefs[11 + nStored % 7]);
            oInner.Commit();
        }
        EXPECT_EQ(std::vector<StringC>{L"New0"}, NearestIds(750014.0, 200.0, 1));
        ExpectSameAsReadingEveryPoint();
        oOuter.Abort();
        EXPECT_NE(std::vector<StringC>{L"New0"}, NearestIds(750014.0, 200.0, 1));
        ExpectSameAsReadingEveryPoint();
    }
}

// Hundreds of points stored, moved and deleted between two searches of a large job, more
// than the index keeps aside from its tree: the search still finds them as the job holds
// them, inside the transaction and after it.
TEST_F(NearestPointsTest, HundredsOfPointsWrittenBetweenTwoSearchesAreFoundAsTheJobHoldsThem)
{
    StoreSpread();
    std::vector<ODM::DbPointS> vecMore(4000);
    for (size_t n = 0; n < vecMore.size(); ++n)
    {
        vecMore[n].m_strId = StringC::FromUtf8("M" + std::to_string(n));
        vecMore[n].m_dEast = 750000.0 + static_cast<double>((n * 37) % 600) * 0.05;
        vecMore[n].m_dNorth = 250000.0 + static_cast<double>((n * 91) % 500) * 0.06;
        vecMore[n].m_nPointClass = static_cast<short>(n % 3);
    }
    const std::vector<ODM::DbObjectC> vecMoreRefs = m_poDb->StorePoints(vecMore);
    ExpectSameAsReadingEveryPoint();
    ODM::DbTransactionC oTransaction;
    oTransaction.Begin();
    // Each point written is read again before the next search, not the whole index.
    for (size_t n = 0; n < 130; ++n)
    {
        ODM::DbPointS oPoint;
        m_poDb->LoadPoint(vecMoreRefs[n], oPoint);
        oPoint.m_dEast += 3.0;
        oPoint.m_dNorth -= 2.0;
        m_poDb->UpdatePoint(vecMoreRefs[n], oPoint);
        m_poDb->DeletePoint(vecMoreRefs[1000 + n]);
        StorePoint(StringC::Format(L"N%d", static_cast<int>(n)).Std().c_str(), 750010.0 + static_cast<double>(n) * 0.1);
    }
    ExpectSameAsReadingEveryPoint();
    oTransaction.Commit();
    ExpectSameAsReadingEveryPoint();
}

// Another program on the job (a second host) stakes a point, moves one and removes one:
// the next search knows.
TEST_F(NearestPointsTest, ASearchSeesThePointsAnotherProgramStakesMovesAndRemoves)
{
    StoreSpread();
    ExpectSameAsReadingEveryPoint();
    sqlite3* poSql = nullptr;
    ASSERT_EQ(SQLITE_OK, sqlite3_open(m_poDb->GetJobPath().c_str(), &poSql));
    ASSERT_EQ(SQLITE_OK, sqlite3_exec(poSql,
                                      "UPDATE points SET flags = flags | 8 WHERE name = 'P2';"
                                      "UPDATE points SET east = 750015.0, north = 250015.0 WHERE name = 'P4';"
                                      "UPDATE points SET flags = flags | 1 WHERE name = 'P6';",
                                      nullptr, nullptr, nullptr));
    sqlite3_close(poSql);
    ExpectSameAsReadingEveryPoint();
    EXPECT_EQ(std::vector<StringC>{L"P4"}, NearestIds(750015.0, 250015.0, 1));
}

// Another program moves a point next to the position again and again, each move one commit:
// every search after it finds the point where it now stands, outside a transaction and at
// the start of one as the stake-out searches; a search inside a transaction that has read
// the job already finds what that read saw until the transaction ends.
TEST_F(NearestPointsTest, EachCommitOfAnotherProgramIsSeenByTheNextSearchAndNotInsideAnEarlierRead)
{
    StoreSpread();
    sqlite3* poSql = nullptr;
    ASSERT_EQ(SQLITE_OK, sqlite3_open(m_poDb->GetJobPath().c_str(), &poSql));
    const auto MoveP4To = [poSql](double dEast) {
        const std::string strSql =
            "UPDATE points SET east = " + std::to_string(dEast) + ", north = 250015.0 WHERE name = 'P4'";
        return sqlite3_exec(poSql, strSql.c_str(), nullptr, nullptr, nullptr);
    };
    // The nearest point to the spot P4 was moved to, and where it stands.
    const auto NearestToMove = [this](double dEast) {
        ODM::DbPointFilterS oFilter;
        oFilter.m_eSort = ODM::DbPointFilterS::SORT_Nearest;
        oFilter.m_dEast = dEast;
        oFilter.m_dNorth = 250015.0;
        oFilter.m_ulMaxCount = 1;
        const std::vector<ODM::DbPointS> vecFound = m_poDb->LoadPointPositions(oFilter);
        return vecFound.empty() ? std::pair(StringC(), 0.0)
                                : std::pair(vecFound.front().m_strId, vecFound.front().m_dEast);
    };
    for (int n = 0; n < 4; ++n)
    {
        SCOPED_TRACE(n);
        const double dEast = 760000.0 + n * 1000.0;
        ASSERT_EQ(SQLITE_OK, MoveP4To(dEast));
        if (n % 2 == 0)
        {
            EXPECT_EQ(std::pair(StringC(L"P4"), dEast), NearestToMove(dEast));
            continue;
        }
        ODM::DbTransactionC oTransaction;
        oTransaction.Begin(0);
        EXPECT_EQ(std::pair(StringC(L"P4"), dEast), NearestToMove(dEast));
        oTransaction.Commit();
    }
    ODM::DbTransactionC oTransaction;
    oTransaction.Begin(0);
    ASSERT_FALSE(m_poDb->LoadPoints(ODM::DbPointFilterS()).empty());
    ASSERT_EQ(SQLITE_OK, MoveP4To(770000.0));
    EXPECT_EQ(std::pair(StringC(L"P4"), 763000.0), NearestToMove(763000.0));
    EXPECT_EQ(std::pair(StringC(L"P4"), 763000.0), NearestToMove(770000.0));
    oTransaction.Commit();
    EXPECT_EQ(std::pair(StringC(L"P4"), 770000.0), NearestToMove(770000.0));
    sqlite3_close(poSql);
}

// Another database of this program on the job (a second application's) stakes the nearest
// point, then stores one nearer still inside a transaction both work in, then moves it away:
// each search after the other's commit knows, the first searches inside the transaction too.
TEST_F(NearestPointsTest, ASearchSeesWhatAnotherDatabaseOfThisProgramStakesStoresAndMoves)
{
    StorePoint(L"A", 100.0);
    StorePoint(L"B", 103.0);
    ODM::DbDatabaseC oOther(&m_oConnection);
    oOther.OpenJob(StringC(L"Test"));
    const auto Nearest = [this] {
        ODM::DbPointFilterS oFilter;
        oFilter.m_eSort = ODM::DbPointFilterS::SORT_Nearest;
        oFilter.m_dEast = 99.0;
        oFilter.m_dNorth = 200.0;
        oFilter.m_ulMaxCount = 1;
        oFilter.m_ulFlagsUnset = 0x08;
        const std::vector<ODM::DbPointS> vecFound = m_poDb->LoadPointPositions(oFilter);
        return vecFound.empty() ? StringC() : vecFound.front().m_strId;
    };
    EXPECT_EQ(StringC(L"A"), Nearest());
    oOther.ModifyPointFlags(oOther.FindPoint(StringC(L"A")), 0x08, 0);
    EXPECT_EQ(StringC(L"B"), Nearest());
    {
        ODM::DbTransactionC oTransaction;
        oTransaction.Begin();
        EXPECT_EQ(StringC(L"B"), Nearest());
        ODM::DbPointS oPoint;
        oPoint.m_strId = L"C";
        oPoint.m_dEast = 101.0;
        oPoint.m_dNorth = 200.0;
        oOther.StorePoint(oPoint);
        oTransaction.Commit();
    }
    EXPECT_EQ(StringC(L"C"), Nearest());
    ODM::DbPointS oPoint;
    const ODM::DbObjectC oC = oOther.FindPoint(StringC(L"C"));
    ASSERT_TRUE(oOther.LoadPoint(oC, oPoint));
    oPoint.m_dEast = 110.0;
    oOther.UpdatePoint(oC, oPoint);
    EXPECT_EQ(StringC(L"B"), Nearest());
    // What this database itself writes inside a transaction is found inside it.
    ODM::DbTransactionC oTransaction;
    oTransaction.Begin();
    EXPECT_EQ(StringC(L"B"), Nearest());
    StorePoint(L"D", 99.5);
    EXPECT_EQ(StringC(L"D"), Nearest());
    oTransaction.Abort();
    EXPECT_EQ(StringC(L"B"), Nearest());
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
