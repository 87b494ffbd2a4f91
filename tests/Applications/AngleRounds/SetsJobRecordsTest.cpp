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

TEST_F(SetsJobRecordsTest, ResultsAreDeletedByKindOfThisMeasuringOnly)
{
    EXPECT_FALSE(m_poModel->DeleteResults(10100)) << "no measuring yet";
    m_poModel->CreateApplSettings();
    const ODM::DbObjectC oOwn = m_poModel->GetApplSettings();
    ASSERT_FALSE(oOwn.IsNull());
    const ODM::DbObjectC oOther = m_oJob.CreateApplication(ODM::DbApplicationC(StringC(L"ApplSets"), 2, 10090));
    for (const char* pszName : {"HzSetMean", "HzSetMean", "ComputePnt"})
    {
        m_oJob.CreateRecord(oOwn, pszName);
        m_oJob.CreateRecord(oOther, pszName);
    }
    EXPECT_FALSE(m_poModel->DeleteResults(10090)) << "not a result kind";
    EXPECT_FALSE(m_poModel->DeleteResults(10101));
    EXPECT_TRUE(m_poModel->DeleteResults(10091));
    EXPECT_EQ(0u, Count(oOwn, "HzSetMean"));
    EXPECT_EQ(1u, Count(oOwn, "ComputePnt"));
    EXPECT_EQ(2u, Count(oOther, "HzSetMean")) << "another measuring's results stay";
    EXPECT_TRUE(m_poModel->DeleteResults(10092)) << "a kind without records";
    EXPECT_STREQ("DistSetResidl", SOA::SetsModelC::GetResultName(10099));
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
