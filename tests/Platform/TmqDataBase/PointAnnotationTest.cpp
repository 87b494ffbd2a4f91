// The point annotations: annotation 0 the point's own, 1 to 3 in a record of the point made
// by the first of them written, each point's apart from every other's.
#include "JobFixture.h"
#include "ODM/DbTechnicalPointGenResultAccessorC.h"
#include "ODM/DbTransactionC.h"

namespace
{
using AccessorC = ODM::DbTechnicalPointGenResultAccessorC;

// Read builds a new accessor for each call and attaches it to the point, so a test reads back what
// the job holds and not what the writing accessor may still remember.
class PointAnnotationTest : public JobFixture
{
protected:
    StringC Read(const ODM::DbObjectC& oPoint, short nAnnotation) const
    {
        AccessorC oAccessor(m_poDb.get());
        oAccessor.AttachPoint(oPoint);
        StringC strText;
        // A failed status is reported here, but the text is still returned, so the caller's own
        // comparison runs as well.
        EXPECT_EQ(AccessorC::RARC_OK, oAccessor.GetPointAnnotation(nAnnotation, strText));
        return strText;
    }
};

TEST_F(PointAnnotationTest, EachAnnotationInItsSlot)
{
    const ODM::DbObjectC oFirst = StorePoint(L"L12001");
    const ODM::DbObjectC oSecond = StorePoint(L"L12002");
    // Counted before the first read, so that the same count afterwards shows that asking for an
    // unwritten annotation added nothing.
    const size_t nRecords = m_poDb->ListRecords(oFirst).size();
    EXPECT_EQ(StringC(), Read(oFirst, 1)) << "reading makes no record";
    EXPECT_EQ(nRecords, m_poDb->ListRecords(oFirst).size());
    {
        AccessorC oAccessor(m_poDb.get());
        oAccessor.AttachPoint(oFirst);
        EXPECT_EQ(AccessorC::RARC_OK, oAccessor.SetPointAnnotation(0, L"staked"));
        EXPECT_EQ(AccessorC::RARC_OK, oAccessor.SetPointAnnotation(1, L"Well_W\u00e4ll"));
        EXPECT_EQ(AccessorC::RARC_OK, oAccessor.SetPointAnnotation(3, L"2.000 m"));
        // Slots 0 to 4 are accepted; 5 and -1 lie just outside the range at either end.
        EXPECT_EQ(AccessorC::RARC_OK, oAccessor.SetPointAnnotation(4, L"checked"));
        EXPECT_EQ(AccessorC::RARC_BadAnnotation, oAccessor.SetPointAnnotation(5, L"none"));
        EXPECT_EQ(AccessorC::RARC_BadAnnotation, oAccessor.SetPointAnnotation(-1, L"none"));
    }
    EXPECT_EQ(StringC(L"staked"), Read(oFirst, 0));
    EXPECT_EQ(StringC(L"Well_W\u00e4ll"), Read(oFirst, 1));
    // Slot 2 was skipped between 1 and 3: it reads as empty with RARC_OK, and its neighbours keep
    // their own texts.
    EXPECT_EQ(StringC(), Read(oFirst, 2));
    EXPECT_EQ(StringC(L"2.000 m"), Read(oFirst, 3));
    EXPECT_EQ(StringC(L"checked"), Read(oFirst, 4));
    // Loading the point itself goes round the accessor and shows where annotation 0 is stored.
    ODM::DbPointS oPoint;
    ASSERT_TRUE(m_poDb->LoadPoint(oFirst, oPoint));
    EXPECT_EQ(StringC(L"staked"), oPoint.m_strAnnotation) << "annotation 0 is the point's own";
    EXPECT_EQ(StringC(), Read(oSecond, 1)) << "the other point keeps none";
    EXPECT_EQ(StringC(), Read(oSecond, 3));
}

TEST_F(PointAnnotationTest, AnUnboundAccessorAGonePointAndAnUnknownAnnotationAreRefused)
{
    // Having the database is not enough: without AttachPoint both writing and reading answer
    // RARC_NoPoint.
    AccessorC oUnbound(m_poDb.get());
    EXPECT_EQ(AccessorC::RARC_NoPoint, oUnbound.SetPointAnnotation(1, L"Well"));
    // Filled beforehand, because an empty text could not show whether a refused read had cleared
    // it.
    StringC strText(L"before");
    EXPECT_EQ(AccessorC::RARC_NoPoint, oUnbound.GetPointAnnotation(1, strText));
    const ODM::DbObjectC oPoint = StorePoint(L"L12001");
    AccessorC oAccessor(m_poDb.get());
    oAccessor.AttachPoint(oPoint);
    EXPECT_EQ(AccessorC::RARC_BadAnnotation, oAccessor.GetPointAnnotation(5, strText));
    EXPECT_EQ(L"before", strText.Std()) << "a refused read leaves the text";
    // The point goes while the accessor is still attached. Slot 0 is a valid number, so the
    // refusal can only concern the point.
    m_poDb->DeletePoint(oPoint);
    EXPECT_EQ(AccessorC::RARC_NoPoint, oAccessor.SetPointAnnotation(0, L"x"));
}
} // namespace
