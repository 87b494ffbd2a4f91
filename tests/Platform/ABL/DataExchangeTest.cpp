// Named values handed between controllers and models.
#include "ABL/DataExchangeC.h"

#include <gtest/gtest.h>

namespace
{
// A value is kept with the type it was set with, and a read succeeds when both name and type
// match. A read that fails returns false and leaves the caller's variable alone.
TEST(DataExchangeTest, AValueReadsBackOnlyWithItsOwnTypeAndAbsentMeansNotSet)
{
    ABL::DataExchangeC oValues;
    oValues.SetValue(StringC(L"StkPntStored"), true);
    // The literal's type selects the stored type, so the short is spelled out; a bare 2 would be
    // an int.
    oValues.SetValue(StringC(L"DtmUse"), short{2});
    oValues.SetValue(StringC(L"HelpID"), 4711L);
    oValues.SetValue(StringC(L"StkPosN"), 12.5);
    oValues.SetValue(StringC(L"ManPtID"), L"A7");  // text, not a bool

    bool b = false;
    short n = 0;
    long l = 0;
    double d = 0.0;
    StringC str;
    EXPECT_TRUE(oValues.GetValue(StringC(L"StkPntStored"), b) && b);
    EXPECT_TRUE(oValues.GetValue(StringC(L"DtmUse"), n) && n == 2);
    EXPECT_TRUE(oValues.GetValue(StringC(L"HelpID"), l) && l == 4711);
    EXPECT_TRUE(oValues.GetValue(StringC(L"StkPosN"), d) && d == 12.5);
    // A wide literal is a pointer, which C++ converts to bool more readily than to a class, so
    // text needs its own way in to come back as text.
    EXPECT_TRUE(oValues.GetValue(StringC(L"ManPtID"), str) && str == StringC(L"A7"));
    EXPECT_FALSE(oValues.GetValue(StringC(L"ManPtID"), b));
    // The short 2 is not widened to a long.
    EXPECT_FALSE(oValues.GetValue(StringC(L"DtmUse"), l));
    EXPECT_FALSE(oValues.GetValue(StringC(L"StkPosE"), d));
    EXPECT_EQ(12.5, d);  // left as it was

    int nTarget = 0;
    oValues.SetPointer(StringC(L"Target"), &nTarget);
    EXPECT_EQ(&nTarget, oValues.GetPointer(StringC(L"Target")));
    EXPECT_EQ(nullptr, oValues.GetPointer(StringC(L"None")));

    oValues.RemoveValue(StringC(L"HelpID"));
    EXPECT_FALSE(oValues.HasValue(StringC(L"HelpID")));
    EXPECT_TRUE(oValues.HasValue(StringC(L"DtmUse")));
    oValues.ClearValues();
    EXPECT_FALSE(oValues.HasValue(StringC(L"DtmUse")));
}
} // namespace
