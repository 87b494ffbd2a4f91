#pragma once
#include <string>

namespace HAL
{
// wcscmp with null taken as the empty text: 0 when equal, else the sign of the order.
int CompareW(const wchar_t* pszFirst, const wchar_t* pszSecond);
// The same with letters of either case equal.
int CompareWNoCase(const wchar_t* pszFirst, const wchar_t* pszSecond);
// The platform's 8-bit form of wide text: UTF-8.
std::string WideToAnsi(const wchar_t* pszText);
} // namespace HAL
