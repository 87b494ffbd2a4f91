// Groups in the text form that other programs read: codes right-aligned in three columns,
// reals as "%f" writes them.
#include "Dxf/Groups.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <string>

namespace
{
TEST(DxfGroupsTest, GroupsAreWrittenAsDxfTextHoldsThem)
{
    std::string strOut;
    Dxf::AppendGroup(strOut, 0, "SECTION");
    Dxf::AppendGroup(strOut, 8, "");
    Dxf::AppendInteger(strOut, 70, -1);
    Dxf::AppendGroup(strOut, 999, "x");
    Dxf::AppendGroup(strOut, 1071, "y");
    EXPECT_EQ("  0\nSECTION\n  8\n\n 70\n-1\n999\nx\n1071\ny\n", strOut);
}

// The reals agree with "%f" to the last digit, also where the process runs in a locale
// of decimal commas.
TEST(DxfGroupsTest, RealsAreWrittenAsPrintfWritesThemInTheCLocale)
{
    const std::string strOld = std::setlocale(LC_NUMERIC, nullptr);
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    for (const double d : {0.0, -0.0, 0.5, -1234567.8912345, 2.0000005, 1e-7, 5000123.4567894999, 1e20, -1.7e308})
    {
        std::string strOut;
        Dxf::AppendReal(strOut, 10, d);
        char szExpected[512];
        std::setlocale(LC_NUMERIC, "C");
        std::snprintf(szExpected, sizeof szExpected, " 10\n%f\n", d);
        std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
        EXPECT_EQ(szExpected, strOut) << d;
    }
    std::setlocale(LC_NUMERIC, strOld.c_str());
}
} // namespace
