// Group codes and values as DXF files of other programs hold them, and malformed ones.
#include "Dxf/GroupValues.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

namespace
{
TEST(DxfGroupValuesTest, CodesAsProgramsWriteThem)
{
    // A refused code comes back as -1 through value_or and so fails the comparison.
    EXPECT_EQ(0, Dxf::GroupCode("  0").value_or(-1));
    EXPECT_EQ(10, Dxf::GroupCode(" 10\r").value_or(-1));
    EXPECT_EQ(1071, Dxf::GroupCode("1071\t").value_or(-1));
    EXPECT_EQ(8, Dxf::GroupCode("+8").value_or(-1));
    EXPECT_EQ(-5, Dxf::GroupCode("-5").value_or(-1));
    EXPECT_EQ(10, Dxf::GroupCode("000000010").value_or(-1));
    EXPECT_EQ(1234567890, Dxf::GroupCode(" 1234567890 ").value_or(-1));
    // 2147483648 is one more than a 32-bit int holds; the other texts are blank or not wholly a
    // decimal number.
    for (const char* pszLine : {"", "  ", "1.0", "10a", "+-1", "0x10", "SECTION", "2147483648"})
        EXPECT_FALSE(Dxf::GroupCode(pszLine).has_value()) << pszLine;
}

TEST(DxfGroupValuesTest, ValuesAsProgramsWriteThem)
{
    EXPECT_EQ(64L, Dxf::IntegerValue("    64").value_or(0));
    EXPECT_EQ(4294967296L, Dxf::IntegerValue("4294967296").value_or(0));
    EXPECT_FALSE(Dxf::IntegerValue("1.0").has_value());

    // Copied into a string, as a later setlocale may overwrite the text the pointer refers to.
    const std::string strOld = std::setlocale(LC_NUMERIC, nullptr);
    // With a decimal comma in force, the point must still separate the decimals and "1,5" must
    // still be refused. Where this locale is not installed, the call changes nothing.
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    EXPECT_EQ(5000123.4567, Dxf::RealValue("5000123.4567\r").value_or(0.0));
    EXPECT_EQ(-1500.0, Dxf::RealValue(" -1.5E3").value_or(0.0));
    EXPECT_EQ(0.25, Dxf::RealValue("+.25").value_or(0.0));
    for (const char* pszValue : {"1,5", "", "inf", "nan", "1e999", "12m", "0x1p3"})
        EXPECT_FALSE(Dxf::RealValue(pszValue).has_value()) << pszValue;
    std::setlocale(LC_NUMERIC, strOld.c_str());
}

TEST(DxfGroupValuesTest, ABinaryFileIsKnownByItsFirstLine)
{
    // The length of 21 counts 18 characters of text, then CR, LF and the byte 0x1A.
    EXPECT_TRUE(Dxf::IsBinary(std::string("AutoCAD Binary DXF\r\n\x1a", 21)));
    EXPECT_FALSE(Dxf::IsBinary("  0"));
    EXPECT_FALSE(Dxf::IsBinary(""));
}
} // namespace
