#pragma once
#include <optional>
#include <vector>

namespace CVE
{
// Numbers of a design file as other programs write them: C-locale decimal numbers with or
// without exponent, blank separated. Anything else, and numbers beyond the double range,
// do not read.
std::optional<double> ReadNumber(const wchar_t* pszText);
// Every number of a blank-separated list; empty optional when one token is no number.
std::optional<std::vector<double>> ReadNumberList(const wchar_t* pszText);
// The two coordinates of a point text (a third, its height, is allowed and passed over).
bool ReadPointText(const wchar_t* pszText, double& dFirst, double& dSecond);
} // namespace CVE
