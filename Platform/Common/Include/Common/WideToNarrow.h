#pragma once
#include <cstddef>

namespace RAZArevu
{
// Wide text as the 8-bit text of drawings read by other programs (Windows-1252): a
// character outside that code page as \U+XXXX (a pair of them beyond U+FFFF), the caret
// as "^ " and a control character in caret form ("^J" for a line feed). At most nMax
// bytes are written, cut before a character whose form does not fit whole; the buffer
// (nMax + 1 bytes) ends with a zero. The number of bytes written.
size_t WideToNarrow(char* pszBuffer, size_t nMax, const wchar_t* pszText);
} // namespace RAZArevu
