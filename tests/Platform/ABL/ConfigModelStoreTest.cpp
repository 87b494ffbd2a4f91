// The configuration kept with an application's settings object in the job: the values of
// its configuration set in their order, replaced by a later store; beside a result record
// of another kind the store is only counted.
#include "ABL/AppConfigModelC.h"
#include "ABL/ConfigModelC.h"
#include "Common/ConfigSetArchiveC.h"
#include "ODM/DbApplicationC.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbGenericResultC.h"
#include "ODM/DbStorageC.h"
#include "ODM/DbTransactionC.h"
#include "ODM/DbVariantC.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace
{
class ConfigModelStoreTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_oDir = std::filesystem::temp_directory_path() / ("abl-config-store-" + std::to_string(::getpid()));
        std::filesystem::remove_all(m_oDir);
        std::filesystem::create_directories(m_oDir);
        ODM::DbStorageC::SetDataRoot(m_oDir.string());
        ConfigSetArchiveC::SetSettingsFolder((m_oDir / "Settings").string());
        m_oConnection.Open(ODM::DEV_LocalMemory);
        m_oConnection.CreateJob(ODM::JobInfoC(StringC(L"Meas"), ODM::DEV_LocalMemory));
        m_oJob.Attach(&m_oConnection);
        m_oJob.OpenJob(StringC(L"Meas"));
        m_oConfig.SetApplType(10090);
        m_oConfig.SetConfigNumber(1);
        ODM::DbTransactionC oTransaction;
        oTransaction.Begin(1, 0);
        m_oSettings = m_oJob.CreateApplication(ODM::DbApplicationC(StringC(L"ApplSets"), 2, 10090));
        oTransaction.Commit();
        ABL::ConfigModelC::ClearStores();
    }
    void TearDown() override
    {
        ABL::ConfigModelC::ClearStores();
        m_oJob.Close();
        m_oConnection.Close();
        std::filesystem::remove_all(m_oDir);
    }
    static void StoreSet(unsigned long ulVersion, double dTolerance)
    {
        ConfigSetArchiveC oArchive(10090, 1, ConfigSetArchiveC::MODE_Write);
        oArchive.SetVersionNumber(ulVersion);
        oArchive.WriteShort(2);
        oArchive.WriteDouble(dTolerance);
        oArchive.WriteString(StringC(L"Vorta Süd"));
        ASSERT_TRUE(oArchive.Store());
    }
    std::vector<ODM::DbGenericResultC> ConfigRecords() const
    {
        std::vector<ODM::DbGenericResultC> vRecords = m_oJob.ListApplicationRecords(m_oSettings);
        std::erase_if(vRecords, [](const ODM::DbGenericResultC& oRecord) {
            return oRecord.GetTableName() != ABL::ConfigModelC::CONFIG_TABLE;
        });
        return vRecords;
    }
    static ODM::DbVariantC Field(const ODM::DbGenericResultC& oRecord, const char* pszKey)
    {
        ODM::DbVariantC oValue;
        oRecord.GetField(pszKey, oValue);
        return oValue;
    }

    std::filesystem::path m_oDir;
    ODM::DbConnectionC m_oConnection;
    ODM::DbDatabaseC m_oJob;
    ABL::AppConfigModelC m_oConfig;
    ODM::DbObjectC m_oSettings;
};

TEST_F(ConfigModelStoreTest, TheStoredSetGoesWithTheSettingsAndALaterStoreReplacesIt)
{
    StoreSet(5, 0.01);
    ASSERT_TRUE(ABL::ConfigModelC::StoreWithResult(&m_oConfig, &m_oJob, m_oSettings));
    StoreSet(6, 0.02);
    ASSERT_TRUE(ABL::ConfigModelC::StoreWithResult(&m_oConfig, &m_oJob, m_oSettings));
    const std::vector<ODM::DbGenericResultC> vRecords = ConfigRecords();
    ASSERT_EQ(1u, vRecords.size()) << "the later store replaces the record";
    EXPECT_TRUE(m_oJob.ListRecords(m_oSettings).empty()) << "linked, not owned";
    const ODM::DbGenericResultC& oRecord = vRecords.front();
    EXPECT_EQ(10090, Field(oRecord, "_ApplType").GetLong());
    EXPECT_EQ(1, Field(oRecord, "_SetNumber").GetLong());
    EXPECT_EQ(6, Field(oRecord, "_Version").GetLong());
    EXPECT_EQ(2, Field(oRecord, "_Value1").GetLong());
    EXPECT_EQ(0.02, Field(oRecord, "_Value2").GetDouble());
    EXPECT_EQ(StringC(L"Vorta Süd"), StringC(Field(oRecord, "_Value3").GetWText()));
    EXPECT_FALSE(Field(oRecord, "_Value4").HasValue());
    EXPECT_EQ(2u, ABL::ConfigModelC::GetStoreCount());
}

TEST_F(ConfigModelStoreTest, WithoutAStoredSetOnlyTheSetIsNamed)
{
    ASSERT_TRUE(ABL::ConfigModelC::StoreWithResult(&m_oConfig, &m_oJob, m_oSettings));
    const std::vector<ODM::DbGenericResultC> vRecords = ConfigRecords();
    ASSERT_EQ(1u, vRecords.size());
    EXPECT_EQ(10090, Field(vRecords.front(), "_ApplType").GetLong());
    EXPECT_FALSE(Field(vRecords.front(), "_Version").HasValue());
    EXPECT_FALSE(Field(vRecords.front(), "_Value1").HasValue());
}

TEST_F(ConfigModelStoreTest, BesideAResultRecordOrWithoutAPieceNothingIsWritten)
{
    StoreSet(5, 0.01);
    ODM::DbGenericResultC oResult;
    {
        ODM::DbTransactionC oTransaction;
        oTransaction.Begin(1, 0);
        oResult = m_oJob.CreateRecord(m_oSettings, "SurfaceResult");
        oTransaction.Commit();
    }
    EXPECT_TRUE(ABL::ConfigModelC::StoreWithResult(&m_oConfig, &m_oJob, oResult.GetHandle()));
    EXPECT_TRUE(m_oJob.ListRecords(oResult.GetHandle()).empty()) << "the result has no record of it";
    EXPECT_FALSE(ABL::ConfigModelC::StoreWithResult(nullptr, &m_oJob, m_oSettings));
    EXPECT_FALSE(ABL::ConfigModelC::StoreWithResult(&m_oConfig, nullptr, m_oSettings));
    EXPECT_FALSE(ABL::ConfigModelC::StoreWithResult(&m_oConfig, &m_oJob, ODM::DbObjectC()));
    EXPECT_TRUE(ConfigRecords().empty());
    EXPECT_EQ(1u, ABL::ConfigModelC::GetStoreCount());
}
} // namespace
