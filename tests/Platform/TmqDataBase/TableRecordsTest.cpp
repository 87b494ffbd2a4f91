// A job's records by their table whatever their owner, oldest first, read one by one or with
// their fields at once; the job's named properties, and the security level that lets the
// connection's commits go on without waiting for the disk.
#include "JobFixture.h"

#include "../../../Platform/TmqDataBase/Src/DbStatementC.h"
#include "ODM/DbApplicationC.h"
#include "ODM/DbGenericResultC.h"
#include "ODM/DbTableRecords.h"
#include "ODM/DbTransactionC.h"

#include <string>
#include <vector>

namespace
{
class TableRecordsTest : public JobFixture
{
protected:
    // The setting belongs to the SQLite connection and not to the database file, so it has to be
    // asked through m_poDb itself. SQLite answers 1 for NORMAL and 2 for FULL; -1 here means that
    // no row came back.
    long Synchronous() const
    {
        ODM::DbStatementC oQuery(*m_poDb, "PRAGMA synchronous");
        return oQuery.Step() ? static_cast<long>(oQuery.Int(0)) : -1;
    }
};

TEST_F(TableRecordsTest, TheRecordsOfATableComeOldestFirstWhateverTheirOwner)
{
    const ODM::DbObjectC oPoint = StorePoint(L"1");
    const ODM::DbObjectC oApplication = m_poDb->CreateApplication(ODM::DbApplicationC(StringC(L"A"), 1, 10131));
    std::vector<unsigned long> vExpected;
    // The owners are none, the point, the application and the point again. All four records get
    // the same code and time arguments, so neither can supply the expected order.
    for (const ODM::DbObjectC& oOwner : {ODM::DbObjectC(), oPoint, oApplication, oPoint})
    {
        ODM::DbGenericResultC oRecord = m_poDb->CreateRecord(oOwner, "Sector", "z", 0.0);
        // The size is read before the id is added, so _N runs 0, 1, 2, 3 and tells the records
        // apart later.
        oRecord.SetField("_N", ODM::DbVariantC(ODM::VT_Long, static_cast<long>(vExpected.size()), 0));
        vExpected.push_back(oRecord.GetId());
    }
    m_poDb->CreateRecord(oPoint, "Other", "", 0.0);
    std::vector<unsigned long> vIds;
    for (const ODM::DbGenericResultC& oRecord : ODM::ListTableRecords(*m_poDb, "Sector"))
    {
        vIds.push_back(oRecord.GetId());
    }
    EXPECT_EQ(vExpected, vIds);
    std::vector<ODM::DbObjectC> vOwners;
    // Only the records owned by points are read, those with _N 1 and 3, so vRead[1] must hold 3.
    // vOwners runs parallel to the result and names the point twice.
    const std::vector<ODM::DbGenericResultC> vRead = ODM::ReadTableRecords(*m_poDb, ODM::OK_Point, "Sector", vOwners);
    ASSERT_EQ(2u, vRead.size());
    ASSERT_EQ(2u, vOwners.size());
    EXPECT_EQ(oPoint, vOwners[0]);
    ODM::DbVariantC oValue;
    ASSERT_TRUE(vRead[1].GetField("_N", oValue));
    EXPECT_EQ(3, oValue.GetLong()) << "with its fields, in the order they were made";
    EXPECT_TRUE(ODM::ListTableRecords(*m_poDb, "None").empty());
}

// Read in one statement, the records of a kind's owners are those each owner's own read
// gives, owner by owner in id order: records made for the owners in another order, with
// codes out of order, one without fields, and another table's records left out.
TEST_F(TableRecordsTest, TheRecordsOfAnOwnerKindAreEachOwnersRecordsInTheOrderOfTheOwners)
{
    std::vector<ODM::DbObjectC> vPoints;
    for (const wchar_t* pszId : {L"1", L"2", L"3"})
    {
        vPoints.push_back(StorePoint(pszId));
    }
    // Grouped by point this gives z, a for the first, the empty code for the second and b, a, b
    // for the third: 2 + 1 + 3 = 6 records. The one without fields must still appear, and must not
    // take over a neighbour's fields.
    const struct
    {
        size_t nPoint;
        const char* pszCode;
        int nFields;
    } aRecords[] = {{2, "b", 2}, {0, "z", 1}, {2, "a", 0}, {0, "a", 3}, {1, "", 1}, {2, "b", 1}};
    for (const auto& oMade : aRecords)
    {
        ODM::DbGenericResultC oRecord = m_poDb->CreateRecord(vPoints[oMade.nPoint], "Sector", oMade.pszCode, 2.5);
        for (int n = 0; n < oMade.nFields; ++n)
        {
            // Three fields give _F0 = 0.0, _F1 = 0.5 and _F2 = 1.0, each with unit 1.
            oRecord.SetField(("_F" + std::to_string(n)).c_str(), ODM::DbVariantC(ODM::VT_Double, 0.5 * n, 1));
        }
    }
    m_poDb->CreateRecord(vPoints[1], "Other", "", 0.0);
    std::vector<ODM::DbObjectC> vOwners;
    const std::vector<ODM::DbGenericResultC> vRead = ODM::ReadTableRecords(*m_poDb, ODM::OK_Point, "Sector", vOwners);
    std::vector<ODM::DbGenericResultC> vEach;
    std::vector<ODM::DbObjectC> vEachOwners;
    // The points were stored one after another, so walking vPoints follows their id order. The
    // lists built here are the reference for the single read, including the order within an owner.
    for (const ODM::DbObjectC& oPoint : vPoints)
    {
        for (const ODM::DbGenericResultC& oRecord : m_poDb->ReadRecords(oPoint, "Sector"))
        {
            vEach.push_back(oRecord);
            vEachOwners.push_back(oPoint);
        }
    }
    // Checks the reference itself first, as two equally short lists would otherwise agree. The
    // size check after it also guards the indexing in the loop.
    ASSERT_EQ(6u, vEach.size());
    ASSERT_EQ(vEach.size(), vRead.size());
    EXPECT_EQ(vEachOwners, vOwners);
    for (size_t n = 0; n < vRead.size(); ++n)
    {
        SCOPED_TRACE(n);
        EXPECT_EQ(vEach[n].GetCode(), vRead[n].GetCode());
        // With the key lists equal, going through the keys of one side covers the fields of both.
        EXPECT_EQ(vEach[n].GetFieldKeys(), vRead[n].GetFieldKeys());
        for (const std::string& strKey : vRead[n].GetFieldKeys())
        {
            ODM::DbVariantC oEach;
            ODM::DbVariantC oOne;
            ASSERT_TRUE(vEach[n].GetField(strKey.c_str(), oEach));
            ASSERT_TRUE(vRead[n].GetField(strKey.c_str(), oOne));
            EXPECT_EQ(oEach.GetDouble(), oOne.GetDouble());
            EXPECT_EQ(oEach.GetUnit(), oOne.GetUnit());
        }
    }
}

TEST_F(TableRecordsTest, APropertyIsKeptInTheJobAndTheSecurityLevelSetsTheEngine)
{
    // A property that was never set reads as an empty text and not as an error.
    EXPECT_EQ(StringC(), ODM::GetJobProperty(*m_poDb, StringC(ODM::PROP_SecurityLevel))) << "never set";
    EXPECT_EQ(2, Synchronous()) << "FULL: every commit waits for the disk";
    ODM::SetJobProperty(*m_poDb, StringC(ODM::PROP_SecurityLevel), StringC(L"LOW"));
    EXPECT_EQ(StringC(L"LOW"), ODM::GetJobProperty(*m_poDb, StringC(ODM::PROP_SecurityLevel)));
    EXPECT_EQ(1, Synchronous()) << "NORMAL";
    // A second name set between two changes of the level shows that they leave other properties
    // alone.
    ODM::SetJobProperty(*m_poDb, StringC(L"Other"), StringC(L"x"));
    ODM::SetJobProperty(*m_poDb, StringC(ODM::PROP_SecurityLevel), StringC(L"HIGH"));
    EXPECT_EQ(2, Synchronous());
    EXPECT_EQ(StringC(L"x"), ODM::GetJobProperty(*m_poDb, StringC(L"Other")));
    // Three calls have set two names so far, so setting a name again replaces its value and adds
    // no record.
    EXPECT_EQ(2u, ODM::ListTableRecords(*m_poDb, "_JobProperty").size()) << "one record a name";
    {
        ODM::DbTransactionC oTransaction;
        oTransaction.Begin(1, 0);
        // SQLite does not allow the synchronous setting to change inside a transaction. The
        // property is stored as LOW, but the connection stays at 2 even after the commit, so here
        // the two differ.
        ODM::SetJobProperty(*m_poDb, StringC(ODM::PROP_SecurityLevel), StringC(L"LOW"));
        oTransaction.Commit();
    }
    EXPECT_EQ(StringC(L"LOW"), ODM::GetJobProperty(*m_poDb, StringC(ODM::PROP_SecurityLevel)));
    EXPECT_EQ(2, Synchronous()) << "inside a transaction the engine is left as it is";
}
} // namespace
