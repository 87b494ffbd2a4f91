#pragma once
// Reading a bull's-eye picture the host left with DUMP: where the measured dot stands
// against the point to stake in the middle, and the moves the values beside it name, so
// that a test can hold the one against the other.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numbers>
#include <regex>
#include <string>

namespace HostBullsEye
{
struct PictureS
{
    bool bDot = false;
    // The dot from the middle in pixels, right and up.
    double dRight = 0.0;
    double dUp = 0.0;
    std::string strValues;
};

inline PictureS Read(const std::filesystem::path& oFile)
{
    std::ifstream oIn(oFile);
    const std::string strSvg((std::istreambuf_iterator<char>(oIn)), std::istreambuf_iterator<char>());
    PictureS oPicture;
    std::smatch oDot;
    if (std::regex_search(strSvg, oDot, std::regex("class=\"current\"[^>]* cx=\"([-0-9.]+)\" cy=\"([-0-9.]+)\"")))
    {
        constexpr double CENTRE = 80.0;
        oPicture.bDot = true;
        oPicture.dRight = std::stod(oDot[1]) - CENTRE;
        oPicture.dUp = CENTRE - std::stod(oDot[2]);
    }
    const std::regex oValue("<text class=\"values\"[^>]*>([^<]*)</text>");
    for (auto it = std::sregex_iterator(strSvg.begin(), strSvg.end(), oValue); it != std::sregex_iterator(); ++it)
        oPicture.strValues += (*it)[1].str() + "\n";
    return oPicture;
}

// A move the values name as a signed number, the second way positive: a line "<way>
// <size> m" ("out 1.720 m"), or "<name> <size> m <side>" ("across 0.030 m Left", a line
// without side signed as it stands); NaN when the picture has no such line.
inline double Move(const std::string& strValues, const std::string& strName, const std::string& strNegative,
                   const std::string& strPositive)
{
    std::smatch oLine;
    if (!strNegative.empty() &&
        std::regex_search(strValues, oLine, std::regex("(^|\n)(" + strNegative + "|" + strPositive + ") ([0-9.]+) m\n")))
        return oLine[2] == strNegative ? -std::stod(oLine[3]) : std::stod(oLine[3]);
    if (!std::regex_search(strValues, oLine, std::regex("(^|\n)" + strName + " (-?[0-9.]+) m( [A-Za-z]+)?\n")))
        return std::nan("");
    const double dSize = std::stod(oLine[2]);
    if (!oLine[3].matched)
        return dSize;
    const std::string strSide = oLine[3].str().substr(1);
    EXPECT_TRUE(strSide == strNegative || strSide == strPositive) << strValues;
    return strSide == strNegative ? -dSize : dSize;
}

// The dot stands where the numbers put the prism: a move up the graphic and to its right
// takes the prism onto the point, so the dot lies the other way.
inline void ExpectDotAgainstMoves(const PictureS& oPicture, double dMoveUp, double dMoveRight)
{
    ASSERT_TRUE(oPicture.bDot) << oPicture.strValues;
    ASSERT_FALSE(std::isnan(dMoveUp) || std::isnan(dMoveRight)) << oPicture.strValues;
    const double dDot = std::atan2(oPicture.dUp, oPicture.dRight);
    const double dNumbers = std::atan2(-dMoveUp, -dMoveRight);
    const double dOff = std::remainder(dDot - dNumbers, 2.0 * std::numbers::pi) * 180.0 / std::numbers::pi;
    // The values are shown to the millimetre: a short move leaves its direction that much open.
    const double dOpen = std::atan2(0.0005 * std::numbers::sqrt2, std::hypot(dMoveUp, dMoveRight)) * 180.0 / std::numbers::pi;
    EXPECT_NEAR(0.0, dOff, std::max(1.0, dOpen)) << "degrees between the dot and the numbers\n" << oPicture.strValues;
}
} // namespace HostBullsEye
