// The records a staked point carries: its stake-out result and the settings in force.
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbStorageC.h"
#include "ODM/DbTransactionC.h"
#include "STO_ApplSettingsAccessor.h"
#include "STO_PointResultAccessor.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>

namespace
{
using STO::ACS::DbStakeOutApplSettingsAccessorC;
using STO::ACS::DbStakeOutPointResultAccessorC;

// Checks the two records attached to a staked point: the result of the stake-out and the settings
// in force. SetUp stores the staked point S1 and the design point D1 in a temporary job. The tests
// write in a transaction, then read with a new accessor on the same point, so that the values come
// from the job. They also tell a field that was never written from one that holds its default.
class ResultRecordsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        char szTemplate[] = "/tmp/stojob-XXXXXX";
        m_strRoot = mkdtemp(szTemplate);
        ODM::DbStorageC::SetDataRoot(m_strRoot);
        m_oConnection.Open(ODM::DEV_LocalMemory);
        m_poDb = std::make_unique<ODM::DbDatabaseC>(&m_oConnection);
        m_poDb->OpenJob(StringC(L"Meas"), ODM::DbDatabaseC::OM_OpenOrCreate);
        ODM::DbPointS oPoint;
        oPoint.m_strId = L"S1";
        m_oStaked = m_poDb->StorePoint(oPoint);
        // The same structure is stored again under another id, which gives a second point.
        oPoint.m_strId = L"D1";
        m_oDesign = m_poDb->StorePoint(oPoint);
    }
    void TearDown() override
    {
        m_poDb.reset();
        std::filesystem::remove_all(m_strRoot);
    }

    std::string m_strRoot;
    ODM::DbConnectionC m_oConnection;
    std::unique_ptr<ODM::DbDatabaseC> m_poDb;
    ODM::DbObjectC m_oStaked;
    ODM::DbObjectC m_oDesign;
};

TEST_F(ResultRecordsTest, ANewResultReadsItsDefaultsAndAnAbsentFieldReadsEmpty)
{
    DbStakeOutPointResultAccessorC oResult(m_poDb.get());
    EXPECT_STREQ("StakeOutPointResult", oResult.GetTableName());
    oResult.Attach(m_oStaked);
    // Before anything is written every getter answers its empty value, never a null text.
    ASSERT_NE(nullptr, oResult.GetCutFill());
    EXPECT_STREQ("", oResult.GetCutFill());
    ASSERT_NE(nullptr, oResult.GetDesignPtID());
    {
        // The block ends the transaction before the second accessor reads.
        ODM::DbTransactionC oTransaction;
        oTransaction.Begin();
        oResult.InitDefaults();
        oTransaction.Commit();
    }
    DbStakeOutPointResultAccessorC oRead(m_poDb.get());
    oRead.Attach(m_oStaked);
    EXPECT_FALSE(oRead.GetDTMHgt());
    EXPECT_STREQ(L"", oRead.GetDesignPtID());
    EXPECT_STREQ("", oRead.GetCutFill());
    for (double dValue : {oRead.GetDesignPtEast(), oRead.GetDesignPtNorh(), oRead.GetDesignPtOrthoHt(),
                          oRead.GetDesignPtEllHt(), oRead.Get1dCoordDiff(), oRead.Get2dCoordDiff(),
                          oRead.Get3dCoordDiff(), oRead.GetStakeDiffEast(), oRead.GetStakeDiffNorth(),
                          oRead.GetStakeDiffHeight(), oRead.GetAzimuth(), oRead.GetDiffInOut(),
                          oRead.GetDiffLeftRight(), oRead.GetHeightOffset()})
    {
        EXPECT_EQ(0.0, dValue);
    }
    // Starts as D1, so that a getter which leaves its argument alone would not pass as null.
    ODM::DbObjectC oDesign = m_oDesign;
    EXPECT_TRUE(oRead.GetDesignPoint(oDesign).IsNull());
    EXPECT_EQ(0, oRead.GetCrsKind());
    ODM::DbVariantC oValue;
    // The defaults write _HeightOffset but not _CrsKind. Both getters answer 0, so only GetField
    // tells a missing field from a stored zero.
    EXPECT_FALSE(oRead.GetField("_CrsKind", oValue));
    EXPECT_TRUE(oRead.GetField("_HeightOffset", oValue));
}

TEST_F(ResultRecordsTest, EveryFieldRoundTripsAndTwoTextsStayValidTogether)
{
    {
        ODM::DbTransactionC oTransaction;
        oTransaction.Begin();
        DbStakeOutPointResultAccessorC oResult(m_poDb.get());
        oResult.Attach(m_oStaked);
        // Has to come before the setters, or it would put the defaults over their values.
        oResult.InitDefaults();
        oResult.SetDTMHgt(true);
        oResult.SetDesignPtID(L"D1");
        oResult.SetDesignPtEast(1000.125);
        oResult.SetDesignPtNorh(2000.25);
        oResult.SetDesignPtOrthoHt(301.5);
        oResult.SetDesignPtEllHt(349.75);
        oResult.Set1dCoordDiff(-0.012);
        oResult.Set2dCoordDiff(0.05);
        oResult.Set3dCoordDiff(0.0514);
        oResult.SetStakeDiffEast(0.03);
        oResult.SetStakeDiffNorth(-0.04);
        oResult.SetStakeDiffHeight(-0.012);
        oResult.SetAzimuth(2.5);
        oResult.SetDiffInOut(0.01);
        oResult.SetDiffLeftRight(-0.02);
        oResult.SetCutFill("Cut");
        oResult.SetHeightOffset(0.1);
        oResult.SetDesignPoint(m_oDesign);
        oResult.SetCrsKind(3);
        oResult.SetHeightKind(2);
        oResult.SetGeodeticDatum(1);
        // The settings go onto the same point in the same transaction, so result and settings are
        // committed together.
        DbStakeOutApplSettingsAccessorC oSettings(m_poDb.get());
        oSettings.Attach(m_oStaked);
        oSettings.InitDefaults();
        oSettings.SetDTM_JobName(L"Ground");
        oSettings.SetDTM_LayerName(L"Terrain");
        oTransaction.Commit();
    }
    DbStakeOutPointResultAccessorC oRead(m_poDb.get());
    oRead.Attach(m_oStaked);
    // Both texts are fetched before either is compared. If the getters shared one buffer, the
    // second call would spoil the first text and Cut would be lost.
    const char* pszCutFill = oRead.GetCutFill();
    const wchar_t* pszDesignId = oRead.GetDesignPtID();
    EXPECT_STREQ("Cut", pszCutFill);
    EXPECT_STREQ(L"D1", pszDesignId);
    EXPECT_TRUE(oRead.GetDTMHgt());
    // Exact comparisons from here on: a double has to come back as it went in, the negative ones
    // with their sign.
    EXPECT_EQ(1000.125, oRead.GetDesignPtEast());
    EXPECT_EQ(2000.25, oRead.GetDesignPtNorh());
    EXPECT_EQ(301.5, oRead.GetDesignPtOrthoHt());
    EXPECT_EQ(349.75, oRead.GetDesignPtEllHt());
    EXPECT_EQ(-0.012, oRead.Get1dCoordDiff());
    EXPECT_EQ(0.05, oRead.Get2dCoordDiff());
    EXPECT_EQ(0.0514, oRead.Get3dCoordDiff());
    EXPECT_EQ(0.03, oRead.GetStakeDiffEast());
    EXPECT_EQ(-0.04, oRead.GetStakeDiffNorth());
    EXPECT_EQ(-0.012, oRead.GetStakeDiffHeight());
    EXPECT_EQ(2.5, oRead.GetAzimuth());
    EXPECT_EQ(0.01, oRead.GetDiffInOut());
    EXPECT_EQ(-0.02, oRead.GetDiffLeftRight());
    EXPECT_EQ(0.1, oRead.GetHeightOffset());
    ODM::DbObjectC oDesign;
    // The getter returns the object itself, which has to equal the design point D1 and not the
    // staked point the record hangs on.
    EXPECT_EQ(m_oDesign, oRead.GetDesignPoint(oDesign));
    EXPECT_EQ(3, oRead.GetCrsKind());
    EXPECT_EQ(2, oRead.GetHeightKind());
    EXPECT_EQ(1, oRead.GetGeodeticDatum());
    ODM::DbVariantC oValue;
    // Looks past the typed getter at the stored field, which has to be a double and not, for
    // instance, a text.
    ASSERT_TRUE(oRead.GetField("_2dCoordDiff", oValue));
    EXPECT_EQ(ODM::VT_Double, oValue.GetKind());

    // Reads from its own table although it is attached to the same point, so the two records do
    // not mix.
    DbStakeOutApplSettingsAccessorC oSettings(m_poDb.get());
    EXPECT_STREQ("StakeOutApplSettings", oSettings.GetTableName());
    oSettings.Attach(m_oStaked);
    EXPECT_STREQ(L"Ground", oSettings.GetDTM_JobName());
    EXPECT_STREQ(L"Terrain", oSettings.GetDTM_LayerName());
}
} // namespace
