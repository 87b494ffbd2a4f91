#pragma once
// A sentence as a receiver writes it: "$", the body, its checksum and a CR-LF line end.
#include <cstdio>
#include <string>

namespace NmeaTest
{
inline std::string Sentence(const std::string& strBody)
{
    unsigned char ucSum = 0;
    for (const char c : strBody)
    {
        ucSum ^= static_cast<unsigned char>(c);
    }
    char szSum[8];
    std::snprintf(szSum, sizeof szSum, "*%02X\r\n", ucSum);
    return "$" + strBody + szSum;
}
} // namespace NmeaTest
