/*
 * Checks, through the open job of the fixture, that application objects and the records below or
 * linked to them keep what is written to them. The tests write through one object or handle and
 * read back through a fresh load, so a value held only in memory would not pass. Two tests go past
 * the database class: they close the job, use sqlite3 on the file to read or drop columns, and
 * reopen it as an older job. Parent, point reference and application reference are separate links
 * of a record, and each has its own rules for a wrong or vanished target.
 */
#include "JobFixture.h"
#include <sqlite3.h>

namespace
{
class ChildRecordTest : public JobFixture
{
protected:
    // Stores an application object whose version, flags and non-ASCII system information all
    // differ from zero or empty, so a lost field shows. The returned reference serves as the
    // parent of records and must differ in kind from a point.
    ODM::DbObjectC CreateSurface()
    {
        ODM::DbApplicationC oSurface(L"Terravol", 3, 16003);
        oSurface.SetFlags(0x5);
        oSurface.SetSystemInfo(L"Field \u00b5");
        return m_poDb->CreateApplication(oSurface);
    }
};

TEST_F(ChildRecordTest, ApplicationObjectsKeepFlagVersionSystemInformationAndChangeTime)
{
    const ODM::DbObjectC oRef = CreateSurface();
    // The time is written by reference after the object was stored, and the load into a fresh
    // object below must bring it along with the older fields.
    m_poDb->SetApplicationModified(oRef, 46001.5);
    ODM::DbApplicationC oRead;
    ASSERT_TRUE(m_poDb->LoadApplication(oRef, oRead));
    EXPECT_EQ(0x5u, oRead.GetFlags());
    EXPECT_EQ(3, oRead.GetVersion());
    EXPECT_EQ(StringC(L"Field \u00b5"), oRead.GetSystemInfo());
    EXPECT_EQ(46001.5, oRead.GetModificationTime());
}

// A job written before application objects had flags and system information.
TEST_F(ChildRecordTest, AnOlderJobKeepsItsApplicationObjectsReadableAndWritable)
{
    // This object is given neither flags nor system information, so dropping the two columns takes
    // nothing from it that the test later expects.
    const ODM::DbObjectC oOld = m_poDb->CreateApplication(ODM::DbApplicationC(L"RoadTask", 1, 10040));
    const std::string strPath = m_poDb->GetJobPath();
    // The job is closed before sqlite3 alters its tables, so that no second connection holds the
    // file; the path is fetched while the job is still open.
    m_poDb->Close();
    sqlite3* poSql = nullptr;
    ASSERT_EQ(SQLITE_OK, sqlite3_open(strPath.c_str(), &poSql));
    ASSERT_EQ(SQLITE_OK, sqlite3_exec(poSql, "ALTER TABLE applications DROP COLUMN system_info;"
                                             "ALTER TABLE applications DROP COLUMN flags;", nullptr, nullptr, nullptr));
    sqlite3_close(poSql);

    m_poDb->OpenJob(StringC(L"Test"));
    ODM::DbApplicationC oRead;
    ASSERT_TRUE(m_poDb->LoadApplication(oOld, oRead));
    EXPECT_EQ(StringC(L"RoadTask"), oRead.GetName());
    EXPECT_EQ(0u, oRead.GetFlags());
    // Writing must work in the reopened job as well: a new object stored with flags 0x5 needs the
    // dropped columns again. The load reuses oRead, so its earlier zero flags must be overwritten.
    ASSERT_TRUE(m_poDb->LoadApplication(CreateSurface(), oRead));
    EXPECT_EQ(0x5u, oRead.GetFlags());
    EXPECT_EQ(StringC(L"Field \u00b5"), oRead.GetSystemInfo());
}

TEST_F(ChildRecordTest, AChildRecordChangesItsTypeNameAndKeepsItsIdAndFields)
{
    const ODM::DbObjectC oSurface = CreateSurface();
    ODM::DbGenericResultC oChild = m_poDb->CreateRecord(oSurface, "Surface", "", 46000.0);
    // The reference is set before the renaming, so that the last check shows the renaming left it
    // alone.
    oChild.SetPointRef(StorePoint(L"P1"));
    oChild.SetTableName("Boundary");
    // Read through a new handle fetched by id: the new name has to be in the job, not just in
    // oChild. The search by the old name must then find nothing.
    EXPECT_EQ("Boundary", m_poDb->GetRecord(oChild.GetId()).GetTableName());
    EXPECT_TRUE(m_poDb->FindRecord(oSurface, "Surface").IsNull());
    EXPECT_EQ(oChild, m_poDb->FindRecord(oSurface, "Boundary"));
    EXPECT_EQ(46000.0, oChild.GetTimeStamp());
    EXPECT_FALSE(oChild.GetPointRef().IsNull());
}

TEST_F(ChildRecordTest, APointReferenceResolvesToTheJobPointOrTellsThatItIsGone)
{
    const ODM::DbObjectC oSurface = CreateSurface();
    const ODM::DbObjectC oPoint = StorePoint(L"P1");
    ODM::DbGenericResultC oChild = m_poDb->CreateRecord(oSurface, "Surface");
    EXPECT_TRUE(oChild.GetPointRef().IsNull());
    oChild.SetPointRef(oPoint);
    EXPECT_EQ(oPoint, oChild.GetPointRef());
    // Deleting the point takes neither the record nor its handle with it; the reference merely
    // reads as null from then on.
    m_poDb->DeletePoint(oPoint);
    EXPECT_TRUE(oChild.GetPointRef().IsNull());
    EXPECT_FALSE(m_poDb->GetRecord(oChild.GetId()).IsNull());
    // The target must be a point of the job. An application object is a valid reference of the
    // wrong kind and is refused with an error.
    EXPECT_EQ(ODM::DBE_InvalidArgument, ErrorCode([&] { oChild.SetPointRef(oSurface); }));
}

TEST_F(ChildRecordTest, RenamingFailsOnDemandAndLeavesTheName)
{
    ODM::DbGenericResultC oChild = m_poDb->CreateRecord(CreateSurface(), "Surface");
    // The fault is armed by operation name and used up by the next SetTableName. The rename
    // through oStale at the end therefore reports DBE_NotFound, not DBE_Injected again.
    ODM::DbFaultC::FailAt("SetTableName");
    EXPECT_EQ(ODM::DBE_Injected, ErrorCode([&] { oChild.SetTableName("Boundary"); }));
    EXPECT_EQ("Surface", oChild.GetTableName());
    // A second handle on the same record, taken before the deletion, still carries the id after
    // the row is gone.
    ODM::DbGenericResultC oStale = m_poDb->GetRecord(oChild.GetId());
    oChild.Delete();
    EXPECT_EQ(ODM::DBE_NotFound, ErrorCode([&] { oStale.SetTableName("Boundary"); }));
}
} // namespace

namespace
{
TEST_F(ChildRecordTest, TheRecordFlagCallSetsAndClearsBitsOfTheStateWord)
{
    ODM::DbGenericResultC oRecord = m_poDb->CreateRecord(CreateSurface(), "Result");
    EXPECT_EQ(0, oRecord.GetRecordState()) << "no flag yet";
    // A second argument of 0 sets the bits and 1 clears them. Setting 2 and then 8 gives 10, so
    // bits add up; clearing 8 leaves 2.
    oRecord.SetRecordFlag(2, 0);
    oRecord.SetRecordFlag(8, 0);
    EXPECT_EQ(10, m_poDb->GetRecord(oRecord.GetId()).GetRecordState());
    oRecord.SetRecordFlag(8, 1);
    EXPECT_EQ(2, oRecord.GetRecordState());
}
} // namespace

// A record's application, result type and status live in columns of their own that other
// programs read with sqlite3; the application lists its records, and a job written before
// those columns gets them with their defaults.
TEST_F(ChildRecordTest, ARecordKeepsItsApplicationResultTypeAndStatus)
{
    const ODM::DbObjectC oMeasured = m_poDb->CreateApplication(ODM::DbApplicationC(L"ApplRefPlane", 1, 10035));
    // The records have different parents, none or a point, because the application link must work
    // independently of the parent.
    ODM::DbGenericResultC oFirst = m_poDb->CreateRecord(ODM::DbObjectC(), "REPPlaneDefPnts");
    ODM::DbGenericResultC oOther = m_poDb->CreateRecord(ODM::DbObjectC(), "REPPlaneDefPnts");
    ODM::DbGenericResultC oSecond = m_poDb->CreateRecord(StorePoint(L"P1"), "REPMeasurePnts");
    // Starting at -1 proves that GetStatus writes both values; the expected zeros cannot be left
    // over.
    short nKind = -1;
    short nValue = -1;
    oFirst.GetStatus(nKind, nValue);
    EXPECT_EQ(std::make_pair(short{0}, short{0}), std::make_pair(nKind, nValue));
    EXPECT_TRUE(oFirst.GetApplicationRef().IsNull());
    // The pairs hold pointers so that the loop changes the named records. The literals decay to
    // const char*, which gives both pairs one type despite their different lengths.
    for (auto& [poRecord, pszType] : {std::pair{&oFirst, "Def Point 1"}, std::pair{&oSecond, "Compare point"}})
    {
        poRecord->SetApplicationRef(oMeasured);
        poRecord->SetResultType(pszType);
        poRecord->SetStatus(2, 0);
    }
    // A point is ignored here without an error, unlike the wrong target of SetPointRef. The record
    // stays unlinked and is missing from the list below.
    oOther.SetApplicationRef(StorePoint(L"P2"));
    EXPECT_TRUE(oOther.GetApplicationRef().IsNull()) << "only an application object";
    const std::vector<ODM::DbGenericResultC> vecListed = m_poDb->ListApplicationRecords(oMeasured);
    ASSERT_EQ(2u, vecListed.size());
    EXPECT_EQ("Def Point 1", vecListed[0].GetResultType());
    EXPECT_EQ("Compare point", vecListed[1].GetResultType());
    vecListed[1].GetStatus(nKind, nValue);
    EXPECT_EQ(std::make_pair(short{2}, short{0}), std::make_pair(nKind, nValue));
    // A record made outside the job must keep its type and status as well.
    ODM::DbGenericResultC oTransient = ODM::DbGenericResultC::Create(nullptr, "measured");
    oTransient.SetResultType("measured");
    oTransient.SetStatus(2, 0);
    oTransient.GetStatus(nKind, nValue);
    EXPECT_EQ("measured", oTransient.GetResultType());
    EXPECT_EQ(2, nKind);

    const std::string strPath = m_poDb->GetJobPath();
    m_poDb->Close();
    sqlite3* poSql = nullptr;
    ASSERT_EQ(SQLITE_OK, sqlite3_open(strPath.c_str(), &poSql));
    std::string strRows;
    ASSERT_EQ(SQLITE_OK,
              sqlite3_exec(
                  poSql, "SELECT application_id, result_type, status_kind, status_value FROM records ORDER BY id",
                  [](void* pvRows, int nColumns, char** ppszValues, char**)
                  {
                      // Columns are joined by a bar and rows end in a newline. sqlite3 passes an
                      // SQL NULL as a null pointer, so the four columns must hold values: the
                      // unset type of oOther arrives as an empty string, giving 0||0|0.
                      for (int n = 0; n < nColumns; ++n)
                          *static_cast<std::string*>(pvRows) += std::string(ppszValues[n]) + (n + 1 < nColumns ? "|" : "\n");
                      // Any other return value would make sqlite3_exec stop and report an abort.
                      return 0;
                  },
                  &strRows, nullptr));
    EXPECT_EQ(std::to_string(oMeasured.GetId()) + "|Def Point 1|2|0\n0||0|0\n" + std::to_string(oMeasured.GetId()) +
                  "|Compare point|2|0\n",
              strRows);
    ASSERT_EQ(SQLITE_OK, sqlite3_exec(poSql,
                                      "ALTER TABLE records DROP COLUMN application_id; ALTER TABLE records DROP COLUMN "
                                      "result_type; ALTER TABLE records DROP COLUMN status_kind; ALTER TABLE records "
                                      "DROP COLUMN status_value;",
                                      nullptr, nullptr, nullptr));
    sqlite3_close(poSql);
    m_poDb->OpenJob(StringC(L"Test"));
    // The links went with the dropped column. Linking a new record afterwards shows that the
    // reopened job can store them again.
    EXPECT_TRUE(m_poDb->ListApplicationRecords(oMeasured).empty()) << "an older job had no links";
    ODM::DbGenericResultC oAgain = m_poDb->CreateRecord(ODM::DbObjectC(), "REPPlaneDefPnts");
    oAgain.SetApplicationRef(oMeasured);
    EXPECT_EQ(1u, m_poDb->ListApplicationRecords(oMeasured).size());
}
