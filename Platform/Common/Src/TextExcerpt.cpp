/*
 * Copies UTF-8 text up to a number of characters, writes control characters as hexadecimal escapes
 * and ends with "..." if anything was left out.
 */
#include "UTL/TextExcerpt.h"

#include <cstdio>

namespace UTL
{
std::string Excerpt(const std::string& strText, size_t nCharacters)
{
    std::string strOut;
    size_t nCount = 0;
    for (const char c : strText)
    {
        const unsigned char u = static_cast<unsigned char>(c);
        const bool bContinuation = (u & 0xC0) == 0x80;
        // Continuation bytes are not counted, so the cut never splits a character: with a limit of
        // 2, "abc" gives "ab..." and "ab" stays whole.
        if (!bContinuation && ++nCount > nCharacters)
        {
            return strOut + "...";
        }
        if (u < 0x20 || u == 0x7F)
        {
            char szEscape[8];
            std::snprintf(szEscape, sizeof(szEscape), "\\x%02X", u);
            strOut += szEscape;
        }
        else
        {
            strOut += c;
        }
    }
    return strOut;
}
} // namespace UTL
