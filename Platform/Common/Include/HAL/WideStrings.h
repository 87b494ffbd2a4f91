#pragma once
#include <cstddef>
#include <string>

namespace HAL
{
// wcscmp with null taken as the empty text: 0 when equal, else the sign of the order.
int CompareW(const wchar_t* pszFirst, const wchar_t* pszSecond);
// The same with letters of either case equal.
int CompareWNoCase(const wchar_t* pszFirst, const wchar_t* pszSecond);
// The text with its letters folded as CompareWNoCase folds them: two texts that it finds
// equal have equal folded forms, so that they can be looked up by them.
std::wstring FoldWNoCase(const wchar_t* pszText);
// A hash of the folded text, taken without building it: texts that CompareWNoCase finds
// equal hash equal.
size_t HashWNoCase(const wchar_t* pszText);
// The platform's 8-bit form of wide text: UTF-8.
std::string WideToAnsi(const wchar_t* pszText);
} // namespace HAL
