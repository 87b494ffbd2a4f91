#include "../../Platform/ABLTPS/TpsTestSupport.h"
#include "ODM/DbApplicationC.h"
#include "ODM/DbPointS.h"
#include "SOA_ConfigModel.h"
#include "SOA_SetsModel.h"
#include "UTL/Report.h"

namespace
{
class SetsJobRecordsTest : public TpsJobFixture
{
protected:
    void SetUp() override
    {
        TpsJobFixture::SetUp();
        UTL::ClearAssertionReports();
        m_poConfig = new SOA::ConfigModelC();
        m_poModel = new SOA::SetsModelC(m_poConfig);
        m_poModel->AddRef();
    }
    void TearDown() override
    {
        m_poModel->Release();
        UTL::ClearAssertionReports();
        TpsJobFixture::TearDown();
    }
    size_t Count(const ODM::DbObjectC& oOwner, const char* pszName) const
    {
        return m_oJob.ListRecords(oOwner, pszName, nullptr).size();
    }

    SOA::ConfigModelC* m_poConfig = nullptr;
    SOA::SetsModelC* m_poModel = nullptr;
};

// A kind's records are those of its table with its result type: deleting one kind takes
// those of this measuring only, and leaves the records an earlier version wrote under the
// result type's name as their table.
TEST_F(SetsJobRecordsTest, ResultsAreDeletedByKindOfThisMeasuringOnly)
{
    EXPECT_FALSE(m_poModel->DeleteResults(10100)) << "no measuring yet";
    m_poModel->CreateApplSettings();
    const ODM::DbObjectC oOwn = m_poModel->GetApplSettings();
    ASSERT_FALSE(oOwn.IsNull());
    const ODM::DbObjectC oOther = m_oJob.CreateApplication(ODM::DbApplicationC(StringC(L"ApplSets"), 2, 10090));
    for (const long lKind : {10091L, 10091L, 10100L})
    {
        for (const ODM::DbObjectC& oOwner : {oOwn, oOther})
        {
            m_oJob.CreateRecord(oOwner, SOA::SetsModelC::GetResultTable(lKind).c_str())
                .SetResultType(SOA::SetsModelC::GetResultName(lKind));
        }
    }
    m_oJob.CreateRecord(oOwn, "HzSetMean");
    EXPECT_FALSE(m_poModel->DeleteResults(10090)) << "not a result kind";
    EXPECT_FALSE(m_poModel->DeleteResults(10101));
    EXPECT_TRUE(m_poModel->DeleteResults(10091));
    EXPECT_EQ(0u, Count(oOwn, "SetsHzAverage"));
    EXPECT_EQ(1u, Count(oOwn, "SetsComputePnts"));
    EXPECT_EQ(2u, Count(oOther, "SetsHzAverage")) << "another measuring's results stay";
    EXPECT_EQ(1u, Count(oOwn, "HzSetMean")) << "an earlier version's record stays";
    EXPECT_TRUE(m_poModel->DeleteResults(10092)) << "a kind without records";
    const struct
    {
        long lKind;
        const char* pszTable;
        const char* pszName;
    } aKinds[] = {{10091, "SetsHzAverage", "HzSetMean"},   {10092, "SetsHzResult", "HzSetResult"},
                  {10093, "SetsHzResidual", "HzSetResidl"}, {10094, "SetsVAverage", "VSetMean"},
                  {10095, "SetsVResult", "VSetResult"},     {10096, "SetsVResidual", "VSetResidl"},
                  {10097, "SetsDistAverage", "DistSetMean"}, {10098, "SetsDistResult", "DistSetResult"},
                  {10099, "SetsDistResidual", "DistSetResidl"}, {10100, "SetsComputePnts", "ComputePnt"}};
    for (const auto& oKind : aKinds)
    {
        EXPECT_EQ(SOA::SetsModelC::GetResultTable(oKind.lKind), oKind.pszTable);
        EXPECT_STREQ(SOA::SetsModelC::GetResultName(oKind.lKind), oKind.pszName);
    }
}

TEST_F(SetsJobRecordsTest, AJobPointIsReadByItsUniqueId)
{
    ODM::DbPointS oPoint;
    oPoint.m_strId = StringC(L"P1");
    oPoint.m_nDimension = 2;
    const ODM::DbObjectC oStored = m_oJob.StorePoint(oPoint);
    EXPECT_EQ(oStored, SOA::SetsModelC::ReadJobPoint(m_oJob, oStored.GetId()));
    EXPECT_TRUE(SOA::SetsModelC::ReadJobPoint(m_oJob, oStored.GetId() + 1000).IsNull());
}
} // namespace
