/*
 * Pins down the virtual table layout of the record accessors and of the COGO point storer, so that
 * a shift of the checked slots fails a test. Slot turns a member function pointer into its
 * position, and the accessor expectations compare positions as offsets from an anchor. A second
 * test uses a storer through its base class and counts destructor runs on deletion.
 */
#include <gtest/gtest.h>
#include <memory>
#include "VirtualSlot.h"
#include "CV_2ndLinePointsAccessor.h"
#include "CV_CogoPointStorer.h"
#include "CV_CrownHeaderAccessor.h"
#include "CV_CrownPointsAccessor.h"
#include "CV_DTMHeaderAccessor.h"
#include "CV_DTMPointsAccessor.h"
#include "CV_SlopePointsAccessor.h"

using CorvaneTest::Slot;

using namespace CV;

// The order of the virtual operations is an interface between libraries: a derived table
// keeps its base's slots and appends its own pairs behind them.
TEST(SlotOrderTest, DerivedTablesAppendTheirPairsBehindTheirBase)
{
    // All accessor checks are relative to this anchor. The absolute slots in the trailing comments
    // hold when it is 2: 2 + 2 gives slot 4 for the first shared getter, and 4 + 82 gives slot 86.
    const auto nTable = Slot(&ODM::DbGenericResultAccessorC::GetTableName);
    EXPECT_EQ(nTable - 1, Slot(&ODM::DbGenericResultAccessorC::GetClassId));
    EXPECT_EQ(nTable + 1, Slot(&ODM::DbGenericResultAccessorC::InitDefaults));

    const auto nFirstShared = Slot(&DbPointsAccessorC::GetCentreLineGrade);
    EXPECT_EQ(nTable + 2, nFirstShared);  // slot 4
    EXPECT_EQ(nFirstShared + 1, Slot(&DbPointsAccessorC::SetCentreLineGrade));
    EXPECT_EQ(nFirstShared + 82, Slot(&DbPointsAccessorC::GetSquSlopeDist));       // slot 86
    // The crown, DTM and slope tables extend the same base side by side, so their offsets overlap:
    // 95 in the DTM table lies inside the crown range 84 to 123.
    EXPECT_EQ(nFirstShared + 84, Slot(&DbCrownPointsAccessorC::GetActXSlope));     // slot 88
    EXPECT_EQ(nFirstShared + 123, Slot(&DbCrownPointsAccessorC::SetDeltaHeightRght));  // slot 127
    EXPECT_EQ(nFirstShared + 95, Slot(&DbDTMPointsAccessorC::SetFlowRatio));       // slot 99
    EXPECT_EQ(nFirstShared + 118, Slot(&DbSlopePointsAccessorC::GetSlpMan));       // slot 122
    EXPECT_EQ(nFirstShared + 32, Slot(&DbSlopePointsAccessorC::GetDesignPtEasting));  // slot 36, stubbed
    EXPECT_EQ(nFirstShared + 11, Slot(&Db2ndLinePointsAccessorC::Set2nd_Lin_Def_Vos));  // slot 15

    const auto nFirstHeader = Slot(&DbHeaderAccessorBaseC::GetDTM_JobName);
    EXPECT_EQ(nFirstShared, nFirstHeader);
    EXPECT_EQ(nFirstHeader + 12, Slot(&DbHeaderAccessorC::GetTaskType));          // slot 16
    EXPECT_EQ(nFirstHeader + 4, Slot(&DbDTMHeaderAccessorC::GetRoadJobName));     // slot 8, stubbed
    EXPECT_EQ(nFirstHeader + 19, Slot(&DbDTMHeaderAccessorC::SetDTMTask));        // slot 23
    EXPECT_EQ(nFirstHeader + 22, Slot(&DbCrownHeaderAccessorC::GetCrownTask));    // slot 26
}

namespace
{
// An add-on's storer, deleted through the road's class as the COGO tools delete it.
class CountingStorerC : public CogoPointStorerC
{
public:
    explicit CountingStorerC(int& nDeleted) : m_nDeleted(nDeleted) {}
    ~CountingStorerC() override { ++m_nDeleted; }

private:
    int& m_nDeleted;
};
} // namespace

TEST(SlotOrderTest, TheCogoPointStorerKeepsItsTwoOperationsFirstAndIsDeletedThroughItsBase)
{
    // These positions are absolute, so the storer's virtual destructor has to be declared behind
    // both operations.
    EXPECT_EQ(0, Slot(&CogoPointStorerC::CreatePointsAccessor));
    EXPECT_EQ(1, Slot(&CogoPointStorerC::FillPointsAccessor));

    int nDeleted = 0;
    CogoPointStorerC* poStorer = new CountingStorerC(nDeleted);
    // The caller owns the created accessor, which here outlives the storer.
    std::unique_ptr<DbPointsAccessorC> upAccessor(poStorer->CreatePointsAccessor());
    ASSERT_NE(nullptr, upAccessor);
    EXPECT_STREQ("CVPoints", upAccessor->GetTableName());
    poStorer->FillPointsAccessor(upAccessor.get(), nullptr);
    // The static type is the base, so the count reaches 1 only through a virtual destructor.
    delete poStorer;
    EXPECT_EQ(1, nDeleted);
}
