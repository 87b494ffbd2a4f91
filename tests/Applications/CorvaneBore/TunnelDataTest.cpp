// The tunnel's set-out values: undefined when new, kept by id, reset one by one or all,
// an undefined chainage not stored; and the tolerance test of a value against a limit.
#include "CVN_TunnelData.h"

#include "GMP/UndefinedValue.h"

#include <gtest/gtest.h>

namespace
{
// The ids that are answered as doubles. The gaps at 329, 331 and 333 are a long, a chainage and a
// point, each with its own getter.
const int DOUBLE_ITEMS[] = {327, 328, 330, 332, 335, 336, 337, 342, 343};

TEST(TunnelDataTest, ANewObjectAnswersItsItemsUndefinedAndNoOtherItem)
{
    const CVN::TunnelDataC oData;
    EXPECT_EQ(55, oData.GetDataKind());
    for (const int nId : DOUBLE_ITEMS)
    {
        // Starts out valid, so the getter has to overwrite it. Its return value says only that the
        // id belongs to this object; whether there is a value is asked separately with IsValid.
        KRT::ValueC oValue(1.0);
        EXPECT_TRUE(oData.GetDouble(nId, oValue)) << nId;
        EXPECT_FALSE(oValue.IsValid()) << nId;
    }
    long lElement = -1;
    EXPECT_TRUE(oData.GetLong(329, lElement));
    // A long has no undefined state, so a new or reset element number is 0.
    EXPECT_EQ(0, lElement);
    KRT::ChainageC oChainage(5.0);
    EXPECT_TRUE(oData.GetChainage(331, oChainage));
    EXPECT_FALSE(oChainage.IsValid());
    GMP::Point3DC oPoint;
    EXPECT_TRUE(oData.GetPoint(333, oPoint));
    EXPECT_TRUE(oPoint.IsEmpty());
    KRT::ValueC oOther;
    // Covers the neighbours of the range (326 and 344), ids without an item, and 329, 331 and 333,
    // which exist but hold another type: a getter refuses those as well.
    for (const int nId : {45, 326, 329, 331, 333, 334, 338, 341, 344})
        EXPECT_FALSE(oData.GetDouble(nId, oOther)) << nId;
    EXPECT_FALSE(oData.GetLong(328, lElement));
}

TEST(TunnelDataTest, ValuesAreKeptByIdAndResetOneByOneOrAll)
{
    CVN::TunnelDataC oData;
    // Each id gets a value of its own, such as 3.42 for 342, so values kept under the wrong id
    // would show.
    for (const int nId : DOUBLE_ITEMS)
        EXPECT_TRUE(oData.SetDouble(nId, KRT::ValueC(nId / 100.0))) << nId;
    EXPECT_TRUE(oData.SetLong(329, 7));
    EXPECT_TRUE(oData.SetChainage(331, KRT::ChainageC(112.5)));
    EXPECT_TRUE(oData.SetPoint(333, GMP::Point3DC(4.0, 2.5, 0.0)));
    EXPECT_FALSE(oData.SetDouble(184, KRT::ValueC(1.0)));
    KRT::ValueC oValue;
    ASSERT_TRUE(oData.GetDouble(342, oValue));
    EXPECT_EQ(3.42, oValue.GetDbl());

    EXPECT_TRUE(oData.ResetItem(328));
    ASSERT_TRUE(oData.GetDouble(328, oValue));
    EXPECT_FALSE(oValue.IsValid());
    ASSERT_TRUE(oData.GetDouble(327, oValue));
    EXPECT_TRUE(oValue.IsValid()) << "only the item asked for";
    EXPECT_FALSE(oData.ResetItem(45));

    oData.ResetAll();
    long lElement = -1;
    EXPECT_TRUE(oData.GetLong(329, lElement));
    EXPECT_EQ(0, lElement);
    GMP::Point3DC oPoint;
    EXPECT_TRUE(oData.GetPoint(333, oPoint));
    EXPECT_TRUE(oPoint.IsEmpty());
    for (const int nId : DOUBLE_ITEMS)
    {
        ASSERT_TRUE(oData.GetDouble(nId, oValue));
        EXPECT_FALSE(oValue.IsValid()) << nId;
    }
}

TEST(TunnelDataTest, AnUndefinedChainageResetsItsItemAndIsNoAnswerForAnotherItem)
{
    CVN::TunnelDataC oData;
    ASSERT_TRUE(oData.SetChainage(331, KRT::ChainageC(50.0)));
    // For the object's own item an undefined chainage is accepted and works as a reset, so the
    // answer is true. For a foreign id the answer is false whatever the value, which lets the
    // caller go on to another object.
    EXPECT_TRUE(oData.SetChainage(331, KRT::ChainageC()));
    KRT::ChainageC oChainage(1.0);
    ASSERT_TRUE(oData.GetChainage(331, oChainage));
    EXPECT_FALSE(oChainage.IsValid());
    EXPECT_FALSE(oData.SetChainage(45, KRT::ChainageC())) << "the model asks its other data objects";
    EXPECT_FALSE(oData.SetChainage(45, KRT::ChainageC(10.0)));
}

TEST(TunnelDataTest, AValueIsWithinTheLimitUpToItAndWheneverEitherIsUndefined)
{
    // The limit itself still passes and the sign doesn't matter: with 0.02, both 0.02 and -0.02
    // are within, 0.021 and -0.5 are not. An undefined limit lets even 3.0 pass, so it means no
    // check rather than a failed one.
    const struct
    {
        double dLimit;
        KRT::ValueC oValue;
        bool bWithin;
    } aCases[] = {{0.02, KRT::ValueC(0.02), true},  {0.02, KRT::ValueC(-0.02), true},
                  {0.02, KRT::ValueC(0.021), false}, {0.02, KRT::ValueC(-0.5), false},
                  {0.02, KRT::ValueC(), true},      {GMP::UNDEFINED_DOUBLE, KRT::ValueC(3.0), true},
                  {0.0, KRT::ValueC(0.0), true}};
    for (const auto& oCase : aCases)
        EXPECT_EQ(oCase.bWithin, CVN::IsWithinTolerance(oCase.dLimit, oCase.oValue))
            << oCase.dLimit << " " << (oCase.oValue.IsValid() ? oCase.oValue.GetDbl() : -1.0);
}
} // namespace
