// The frame's last station: the cut sheet's settings kept and its last chainage and offset
// written into the record of the line it refers to.
#include "RefLineApplFixture.h"
#include "SAO_SaoModel.h"

#include "GTK_FeatureAccessor.h"

#include "ABL/ReportDbError.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbFaultC.h"
#include "ODM/DbFeatureC.h"
#include "ODM/DbStorageC.h"
#include "ODM/DbTransactionC.h"

namespace
{
using RefLineTest::App;

// A stake-out application running beside an in-memory job that holds one feature, L1. The tests
// set values in the running model and read them back from the feature's record and from the
// settings.
class LastStationTest : public RefLineTest::RefLineApplFixture
{
protected:
    void SetUp() override
    {
        // The base comes first because it makes m_oSettings, whose path is the data root on the
        // next line.
        RefLineApplFixture::SetUp();
        ODM::DbStorageC::SetDataRoot(m_oSettings->GetPath());
        m_oConnection.Open(ODM::DEV_LocalMemory);
        m_oJob.Attach(&m_oConnection);
        m_oJob.OpenJob(StringC(L"Lines"), ODM::DbDatabaseC::OM_OpenOrCreate);
        ODM::DbFeatureC oFeature;
        oFeature.SetName(StringC(L"L1"));
        ODM::DbTransactionC oTransaction;
        oTransaction.Begin();
        m_oLine = m_oJob.InsertFeature(oFeature);
        oTransaction.Commit();
        Start(true);
    }
    void TearDown() override
    {
        // A commit fault set by a test must not reach the next one. The base then deletes the
        // application while the job it may refer to is still open.
        ODM::DbFaultC::Clear();
        RefLineApplFixture::TearDown();
        m_oJob.Close();
        m_oConnection.Close();
    }
    static SAO::SaoModelC& Sao() { return *Model().GetSaoModel(); }
    // Reads through an accessor of its own, so it sees what the job holds and not what the model
    // remembers. False if either value is missing.
    bool ReadBack(double& dChainage, double& dOffset) const
    {
        GTK::GtkFeatureAccessorC oRecord(m_oLine.GetDatabase());
        oRecord.Attach(m_oLine);
        return oRecord.GetLastChainage(dChainage) && oRecord.GetLastOffset(dOffset);
    }

    ODM::DbConnectionC m_oConnection;
    ODM::DbDatabaseC m_oJob;
    ODM::DbObjectC m_oLine;
};

TEST_F(LastStationTest, TheLastChainageAndOffsetGoIntoTheLinesRecordAndTheSettingsAreKept)
{
    Sao().SetLineName(StringC(L"L1"));
    Sao().SetLastChainage(1120.5);
    Sao().SetLastOffset(-0.75);
    Sao().SetLineFeature(m_oLine);
    Running()->StoreLastStation();
    double dChainage = 0.0;
    double dOffset = 0.0;
    ASSERT_TRUE(ReadBack(dChainage, dOffset));
    EXPECT_EQ(1120.5, dChainage);
    EXPECT_EQ(-0.75, dOffset);
    // A second model filled from the settings shows that they were really written; the running
    // model would return its values in any case.
    SAO::SaoModelC oLoaded;
    oLoaded.LoadSettings();
    EXPECT_EQ(L"L1", oLoaded.GetLineName().Std());
    EXPECT_EQ(1120.5, oLoaded.GetLastChainage());
    EXPECT_EQ("", RefLineTest::Reports());
}

TEST_F(LastStationTest, WithoutALineOnlyTheSettingsAreKeptAndAJobErrorIsShown)
{
    Sao().SetLastChainage(5.0);
    // No line feature has been set yet, so there is no record to write to, but the settings are
    // still kept.
    Running()->StoreLastStation();
    double dChainage = 0.0;
    double dOffset = 0.0;
    EXPECT_FALSE(ReadBack(dChainage, dOffset));
    SAO::SaoModelC oLoaded;
    oLoaded.LoadSettings();
    EXPECT_EQ(5.0, oLoaded.GetLastChainage());

    Sao().SetLineFeature(m_oLine);
    // The error count is compared with its value just before the call, as nothing here sets it
    // back to zero.
    const unsigned long ulReports = ABL::GetDbErrorReportCount();
    ODM::DbFaultC::FailAt("Commit");
    Running()->StoreLastStation();
    EXPECT_EQ(ulReports + 1, ABL::GetDbErrorReportCount());
    EXPECT_FALSE(ReadBack(dChainage, dOffset)) << "nothing committed";
}
} // namespace
