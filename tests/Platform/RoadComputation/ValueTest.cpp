/*
 * Pins down how undefined numbers pass through the value type and the functions built on it: an
 * invalid operand spoils the arithmetic, makes comparisons false and turns a computed point or
 * distance empty or invalid. A chainage pairs such a value with a scope id, and a collection
 * answers a bad index with false. Each test builds its own objects, so the tests share no state
 * and need no order.
 */
#include "KRT/ChainageC.h"
#include "KRT/CollectionC.h"
#include "KRT/Functions.h"
#include "KRT/SectionNodeC.h"
#include "KRT/ValueC.h"
#include "GMP/RefCountPtrC.h"
#include <gtest/gtest.h>
#include <cmath>
#include <numbers>

TEST(ValueTest, InvalidOperandsAndNonFiniteResultsGiveInvalidValues)
{
    const KRT::ValueC oInvalid;
    const KRT::ValueC oTwo(2.0);
    EXPECT_FALSE(oInvalid.IsValid());
    EXPECT_TRUE(GMP::IsUndefined(oInvalid.GetDbl()));
    EXPECT_FALSE(KRT::ValueC(GMP::GetUndefinedDouble()).IsValid());
    EXPECT_FALSE(KRT::ValueC(std::nan("")).IsValid());
    EXPECT_FALSE(KRT::ValueC(HUGE_VAL).IsValid());
    EXPECT_DOUBLE_EQ(5.0, (oTwo + 3.0).GetDbl());
    EXPECT_DOUBLE_EQ(-1.0, (oTwo - 3.0).GetDbl());
    EXPECT_DOUBLE_EQ(6.0, (oTwo * 3.0).GetDbl());
    EXPECT_DOUBLE_EQ(2.0, (-oTwo).Abs().GetDbl());
    // The last case has two valid operands: 1e308 times 10 overflows to infinity, and a non-finite
    // result is invalid just as a division by zero is.
    for (const KRT::ValueC& oResult : {oTwo + oInvalid, oInvalid - oTwo, oTwo * oInvalid, oTwo / oInvalid, oTwo / 0.0, -oInvalid,
                                       oInvalid.Abs(), KRT::ValueC(1e308) * 10.0})
    {
        EXPECT_FALSE(oResult.IsValid());
    }
    EXPECT_FALSE(oInvalid == oInvalid);
    // Unlike a plain NaN, an invalid operand makes even != false, so != is not the negation of ==
    // here.
    EXPECT_FALSE(oInvalid != oTwo);
    EXPECT_FALSE(oInvalid < oTwo);
    EXPECT_FALSE(oTwo >= oInvalid);
    EXPECT_TRUE(oTwo < 3.0);
    KRT::ValueC oCopy = oTwo;
    oCopy.SetInvalid();
    EXPECT_FALSE(oCopy.IsValid());
    EXPECT_TRUE(oTwo.IsValid());
}

TEST(ValueTest, ChainageCarriesItsScope)
{
    KRT::ChainageC oChainage;
    EXPECT_FALSE(oChainage.IsChainageValid());
    EXPECT_EQ(65535, oChainage.GetScopeId());
    oChainage.Set(KRT::ValueC(1250.5), 2);
    EXPECT_TRUE(oChainage.IsChainageValid());
    EXPECT_DOUBLE_EQ(1250.5, oChainage.GetValue().GetDbl());
    oChainage.Reset();
    EXPECT_FALSE(oChainage.GetValue().IsValid());
    EXPECT_EQ(KRT::SCOPE_NONE, oChainage.GetScopeId());
}

TEST(CollectionTest, IndexRulesOfInsertGetAndRemove)
{
    using NodePtrT = GMP::RefCountPtrC<KRT::SectionNodeC>;
    auto fnNode = [](double dOffset) { return NodePtrT(new KRT::SectionNodeC(KRT::ValueC(dOffset), KRT::ValueC(0.0))); };
    KRT::CollectionC<NodePtrT> oCollection;
    NodePtrT spItem;
    EXPECT_TRUE(oCollection.IsEmpty());
    EXPECT_FALSE(oCollection.GetItem(0, spItem));
    EXPECT_FALSE(oCollection.InsertItem(0, fnNode(7.0))); // only before an existing item
    oCollection.AddItem(fnNode(1.0));
    oCollection.AddItem(fnNode(3.0));
    EXPECT_TRUE(oCollection.InsertItem(1, fnNode(2.0)));
    // With three items the last index is 2; index 3 would append, which is left to AddItem.
    EXPECT_FALSE(oCollection.InsertItem(3, fnNode(4.0)));
    ASSERT_EQ(3u, oCollection.GetItemCount());
    for (size_t i = 0; i < 3; ++i)
    {
        ASSERT_TRUE(oCollection.GetItem(i, spItem));
        EXPECT_DOUBLE_EQ(static_cast<double>(i + 1), spItem->GetOffset().GetDbl());
    }
    EXPECT_FALSE(oCollection.RemoveItem(3));
    EXPECT_TRUE(oCollection.RemoveItem(0));
    EXPECT_EQ(2u, oCollection.GetItemCount());
    oCollection.Clear();
    EXPECT_TRUE(oCollection.IsEmpty());
    // spItem still holds the node with offset 3.0 from the loop's last pass, so one reference is
    // left once the collection is cleared.
    EXPECT_EQ(1, spItem->GetRefCount()); // the collection let go of its references
}

TEST(FunctionsTest, PolarInverseAndDirections)
{
    const GMP::Point3DC oOrigin(1e6, 2e6, 50.0);
    const GMP::Point3DC oPolar = KRT::ComputePolarPoint(oOrigin, KRT::ValueC(0.5 * std::numbers::pi), KRT::ValueC(10.0));
    EXPECT_NEAR(1e6, oPolar.GetX(), 1e-9); // direction pi/2 is north
    // Near 2e6 neighbouring doubles lie about 2.3e-10 apart, so 1e-9 allows only a few rounding
    // steps.
    EXPECT_NEAR(2e6 + 10.0, oPolar.GetY(), 1e-9);
    EXPECT_TRUE(KRT::ComputePolarPoint(oOrigin, KRT::ValueC(), KRT::ValueC(10.0)).IsEmpty());
    KRT::ValueC oDistance, oDirection;
    ASSERT_TRUE(KRT::ComputeInverse(oOrigin, oPolar, oDistance, oDirection));
    EXPECT_NEAR(10.0, oDistance.GetDbl(), 1e-9);
    EXPECT_NEAR(0.5 * std::numbers::pi, oDirection.GetDbl(), 1e-12);
    // Coincident points have no direction; the failed call must also clear the direction left by
    // the call before.
    EXPECT_FALSE(KRT::ComputeInverse(oOrigin, oOrigin, oDistance, oDirection));
    EXPECT_FALSE(oDirection.IsValid());
    // Two full turns are added: 0.5 - 4 pi comes back as 0.5.
    EXPECT_NEAR(0.5, KRT::NormalizeDirection(KRT::ValueC(0.5 - 4.0 * std::numbers::pi)).GetDbl(), 1e-12);
    EXPECT_FALSE(KRT::NormalizeDirection(KRT::ValueC()).IsValid());
    EXPECT_FALSE(KRT::ComputeDistance2D(GMP::Point3DC(), oOrigin).IsValid());
}
