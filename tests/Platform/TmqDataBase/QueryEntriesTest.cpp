// A job's entries as a query hands them out: what tells an empty job from one with data.
#include "JobFixture.h"
#include "ODM/DbFeatureC.h"
#include "ODM/DbQueryC.h"

namespace
{
class QueryEntriesTest : public JobFixture
{
protected:
    size_t CountEntries() const
    {
        const ODM::DbQueryC oQuery(m_poDb.get(), 1);
        ODM::DbEntryIteratorC oEntries;
        oQuery.GetEntries(oEntries, 0);
        size_t nCount = 0;
        for (; oEntries.Not_done(); oEntries.Next())
        {
            EXPECT_FALSE(oEntries.GetEntry().IsNull());
            ++nCount;
        }
        return nCount;
    }
};

TEST_F(QueryEntriesTest, AnEmptyJobHasNoneAndAFeatureOrAPointIsOne)
{
    EXPECT_EQ(0u, CountEntries());
    ODM::DbFeatureC oLine;
    oLine.SetName(StringC(L"CL"));
    oLine.SetType(1);
    m_poDb->InsertFeature(oLine);
    EXPECT_EQ(1u, CountEntries());
    StorePoint(L"P1");
    EXPECT_EQ(2u, CountEntries());
}

// A removed point is still the job's data: a design imported over it would mix with it.
TEST_F(QueryEntriesTest, ARemovedPointCounts)
{
    const ODM::DbObjectC oPoint = StorePoint(L"P1");
    m_poDb->ModifyPointFlags(oPoint, ODM::PF_Removed, 0);
    EXPECT_EQ(1u, CountEntries());
}
} // namespace
