// The cut sheet's numbers: distances and the five station notations in metres and feet.
#include "CSWR_DistanceFormat.h"
#include "UTL/Report.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// One call and the text it must give. The first three fields go to the DistanceFormatC constructor
// and dValue to FormatStation. dValue is in metres whatever the unit: 100.0 with unit 2 is
// expected as "328.08".
struct StationRowS
{
    uint32_t nFormat;
    int nUnit;
    uint32_t nDecimals;
    double dValue;
    const char* pszExpected;
};

class DistanceFormatTest : public ::testing::TestWithParam<StationRowS>
{
protected:
    // The reports are shared by the whole program, so they are cleared for each row; the zero
    // count in the test then speaks for that row alone.
    void SetUp() override { UTL::ClearAssertionReports(); }
};

TEST_P(DistanceFormatTest, StationIsWrittenInItsNotation)
{
    const StationRowS& oRow = GetParam();
    CSWR::DistanceFormatC oFormat(oRow.nFormat, oRow.nUnit, oRow.nDecimals);
    EXPECT_EQ(std::string(oRow.pszExpected), oFormat.FormatStation(oRow.dValue).GetString());
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

// Format 2 splits at 1000, format 3 at 100, and format 4 splits the hundreds off and puts a point
// before their last digit: 1234.568 gives 1+234.568, 12+34.568 and 1.2+34.568. The part after the
// plus is padded to its digits, a point and the decimals, and the point's place stays at 0
// decimals, hence "0+0005". Formats 5 and 9 give an empty text without an assertion.
INSTANTIATE_TEST_SUITE_P(Notations, DistanceFormatTest, ::testing::Values(
    StationRowS{2, 1, 3, 1234.5678, "1+234.568"},
    StationRowS{2, 1, 3, 5.2, "0+005.200"},
    StationRowS{2, 1, 3, -0.05, "-0+000.050"},
    // rounded before it is split, so no "0+1000.000"
    StationRowS{2, 1, 3, 999.9996, "1+000.000"},
    // the sign is taken before rounding
    StationRowS{2, 1, 3, -0.0004, "-0+000.000"},
    StationRowS{2, 1, 3, 0.012, "0+000.012"},
    StationRowS{3, 1, 3, 1234.5678, "12+34.568"},
    StationRowS{4, 1, 3, 1234.5678, "1.2+34.568"},
    StationRowS{4, 1, 3, 56.7, "0.0+56.700"},
    StationRowS{1, 1, 3, 1234.5678, "1 234.568"},
    StationRowS{1, 1, 3, -1234.5678, "-1 234.568"},
    StationRowS{0, 1, 3, 1234.5678, "1234.568"},
    StationRowS{0, 1, 3, -0.0004, "-0.000"},
    StationRowS{2, 1, 0, 5.2, "0+0005"},
    StationRowS{3, 1, 0, 5.2, "0+005"},
    StationRowS{0, 2, 2, 100.0, "328.08"},
    StationRowS{0, 3, 2, 100.0, "328.08"},
    StationRowS{2, 3, 3, 1000.0, "3+280.833"},
    StationRowS{2, 4, 3, 1000.0, "3+280.833"},
    StationRowS{5, 1, 3, 1234.5678, ""},
    StationRowS{9, 1, 3, -5.0, ""}));

TEST(DistanceFormat, DistancesConvertIntoTheUnitAndKeepTheirSign)
{
    UTL::ClearAssertionReports();
    const CSWR::DistanceFormatC oFeet(0, 2, 2);
    EXPECT_STREQ("-3.28", CSWR::DistanceFormatC(oFeet).FormatDistance(-1.0).GetString());
    EXPECT_STREQ("3280.840", CSWR::DistanceFormatC(0, 2, 3).FormatDistance(1000.0).GetString());
    EXPECT_STREQ("-0.05", CSWR::DistanceFormatC(2, 1, 2).FormatDistance(-0.049).GetString());
    // only the low 8 bits of the decimals count
    EXPECT_STREQ("1.50", CSWR::DistanceFormatC(0, 1, 258).FormatDistance(1.5).GetString());
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

TEST(DistanceFormat, UnitNamesFollowTheUnitAndAnUnknownUnitFallsBackToMetres)
{
    struct RowS { int nUnit; const char* pszName; double dFactor; unsigned long nAssertions; };
    const RowS aRows[] = {
        {1, "Meter (m)", 1.0, 0},
        {2, "Int Ft (fi)", 3.280839895, 0},
        {3, "US Ft (ft)", 3.28083333333, 0},
        {4, "US Ft (ft)", 3.28083333333, 0},
        {7, "Meter (m)", 1.0, 1},
    };
    for (const RowS& oRow : aRows)
    {
        UTL::ClearAssertionReports();
        CSWR::DistanceFormatC oFormat(0, oRow.nUnit, 6);
        CSWR::DistanceFormatC oCopy(2, 1, 1);
        // The target starts with another format, unit and precision, so the checks below show that
        // assignment carries the unit and the decimals over.
        oCopy = oFormat;
        EXPECT_STREQ(oRow.pszName, StringHelperC(oCopy.GetUnitName()).GetString()) << oRow.nUnit;
        // Formatting 1.0 with six decimals and reading it back yields the factor. 3.280839895 is
        // written as 3.280840, which is about 1e-7 off and within the tolerance.
        EXPECT_NEAR(oRow.dFactor, std::stod(oCopy.FormatDistance(1.0).GetString()), 1e-6) << oRow.nUnit;
        // The count covers the constructors, the assignment and both calls, so unit 7 may report
        // once in all, not once per call.
        EXPECT_EQ(oRow.nAssertions, UTL::GetAssertionCount()) << oRow.nUnit;
    }
}

TEST(DistanceFormat, UnitConversionFactors)
{
    UTL::ClearAssertionReports();
    EXPECT_EQ(1.0, CSWR::GetUnitConversionFactor(1, 1));
    // Equal units give 1.0 even for a number that is no known unit, and without an assertion.
    EXPECT_EQ(1.0, CSWR::GetUnitConversionFactor(9, 9));
    EXPECT_DOUBLE_EQ(1.0 / 3.280839895, CSWR::GetUnitConversionFactor(2, 1));
    EXPECT_DOUBLE_EQ(3.280839895, CSWR::GetUnitConversionFactor(1, 2));
    // Unit 4 is 1609.347219 metres here, while DistanceFormatC writes its unit 4 with the US foot
    // factor; the two numberings differ.
    EXPECT_DOUBLE_EQ(1609.347219, CSWR::GetUnitConversionFactor(4, 1));
    EXPECT_DOUBLE_EQ(1609.347219 * 3.28083333333, CSWR::GetUnitConversionFactor(4, 3));
    EXPECT_DOUBLE_EQ(1.0 / (3.28083333333 * 1609.347219), CSWR::GetUnitConversionFactor(3, 4));
    EXPECT_EQ(0u, UTL::GetAssertionCount());

    // An unknown unit on either side gives 0.0 and one assertion, so the two calls add up to 2.
    EXPECT_EQ(0.0, CSWR::GetUnitConversionFactor(1, 5));
    EXPECT_EQ(0.0, CSWR::GetUnitConversionFactor(0, 2));
    EXPECT_EQ(2u, UTL::GetAssertionCount());
}
} // namespace
