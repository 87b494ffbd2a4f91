#include "JobFixture.h"
#include <sqlite3.h>

namespace
{
class ChildRecordTest : public JobFixture
{
protected:
    ODM::DbObjectC CreateSurface()
    {
        ODM::DbApplicationC oSurface(L"Terravol", 3, 16003);
        oSurface.SetFlags(0x5);
        oSurface.SetSystemInfo(L"Viva \u00b5");
        return m_poDb->CreateApplication(oSurface);
    }
};

TEST_F(ChildRecordTest, ApplicationObjectsKeepFlagVersionSystemInformationAndChangeTime)
{
    const ODM::DbObjectC oRef = CreateSurface();
    m_poDb->SetApplicationModified(oRef, 46001.5);
    ODM::DbApplicationC oRead;
    ASSERT_TRUE(m_poDb->LoadApplication(oRef, oRead));
    EXPECT_EQ(0x5u, oRead.GetFlags());
    EXPECT_EQ(3, oRead.GetVersion());
    EXPECT_EQ(StringC(L"Viva \u00b5"), oRead.GetSystemInfo());
    EXPECT_EQ(46001.5, oRead.GetModificationTime());
}

// A job written before application objects had flags and system information.
TEST_F(ChildRecordTest, AnOlderJobKeepsItsApplicationObjectsReadableAndWritable)
{
    const ODM::DbObjectC oOld = m_poDb->CreateApplication(ODM::DbApplicationC(L"RoadTask", 1, 10040));
    const std::string strPath = m_poDb->GetJobPath();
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
    ASSERT_TRUE(m_poDb->LoadApplication(CreateSurface(), oRead));
    EXPECT_EQ(0x5u, oRead.GetFlags());
    EXPECT_EQ(StringC(L"Viva \u00b5"), oRead.GetSystemInfo());
}

TEST_F(ChildRecordTest, AChildRecordChangesItsTypeNameAndKeepsItsIdAndFields)
{
    const ODM::DbObjectC oSurface = CreateSurface();
    ODM::DbGenericResultC oChild = m_poDb->CreateRecord(oSurface, "Surface", "", 46000.0);
    oChild.SetPointRef(StorePoint(L"P1"));
    oChild.SetTableName("Boundary");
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
    m_poDb->DeletePoint(oPoint);
    EXPECT_TRUE(oChild.GetPointRef().IsNull());
    EXPECT_FALSE(m_poDb->GetRecord(oChild.GetId()).IsNull());
    EXPECT_EQ(ODM::DBE_InvalidArgument, ErrorCode([&] { oChild.SetPointRef(oSurface); }));
}

TEST_F(ChildRecordTest, RenamingFailsOnDemandAndLeavesTheName)
{
    ODM::DbGenericResultC oChild = m_poDb->CreateRecord(CreateSurface(), "Surface");
    ODM::DbFaultC::FailAt("SetTableName");
    EXPECT_EQ(ODM::DBE_Injected, ErrorCode([&] { oChild.SetTableName("Boundary"); }));
    EXPECT_EQ("Surface", oChild.GetTableName());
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
    oRecord.SetRecordFlag(2, 0);
    oRecord.SetRecordFlag(8, 0);
    EXPECT_EQ(10, m_poDb->GetRecord(oRecord.GetId()).GetRecordState());
    oRecord.SetRecordFlag(8, 1);
    EXPECT_EQ(2, oRecord.GetRecordState());
}
} // namespace
