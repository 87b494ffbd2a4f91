/*
 * Turns wide text into single bytes of a Windows code page, with escapes in plain ASCII for what
 * has no byte there. WideToNarrow walks the text and EncodeOne gives the form of one character,
 * asking ToCodePage for its byte. Forms are copied whole or not at all.
 */
#include "Common/WideToNarrow.h"

#include <cstdio>
#include <cstring>

namespace RAZArevu
{
namespace
{
// The characters Windows-1252 places at 0x80 to 0x9F (0: none there).
constexpr unsigned int s_aunHighRow[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                           0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                           0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                           0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// The code page's byte of a character; false when it has none.
bool ToCodePage(unsigned int unChar, unsigned char& ucByte)
{
    if (unChar < 0x80 || (unChar >= 0xA0 && unChar <= 0xFF))
    {
        ucByte = static_cast<unsigned char>(unChar);
        return true;
    }
    for (unsigned int i = 0; i < 32; ++i)
    {
        // Empty places hold 0 and must not match; U+20AC is found at index 0 and gives 0x80.
        if (s_aunHighRow[i] != 0 && s_aunHighRow[i] == unChar)
        {
            ucByte = static_cast<unsigned char>(0x80 + i);
            return true;
        }
    }
    return false;
}

// The form of one character, with its length.
size_t EncodeOne(unsigned int unChar, char* pszOut)
{
    unsigned char ucByte = 0;
    // The caret introduces control characters, so a real one gets a space behind it to tell them
    // apart.
    if (unChar == '^')
    {
        std::memcpy(pszOut, "^ ", 2);
        return 2;
    }
    if (unChar < 0x20)
    {
        pszOut[0] = '^';
        // Tab, 9, becomes "^I".
        pszOut[1] = static_cast<char>(unChar + 0x40);
        return 2;
    }
    if (unChar != 0x7F && ToCodePage(unChar, ucByte))
    {
        pszOut[0] = static_cast<char>(ucByte);
        return 1;
    }
    if (unChar > 0xFFFF && unChar <= 0x10FFFF)
    {
        // Split into a surrogate pair: 0x1F600 gives D83D and DE00, two escapes of seven
        // characters each.
        const unsigned int unValue = unChar - 0x10000;
        std::snprintf(pszOut, 15, "\\U+%04X\\U+%04X", 0xD800 + (unValue >> 10), 0xDC00 + (unValue & 0x3FF));
        return 14;
    }
    std::snprintf(pszOut, 8, "\\U+%04X", unChar > 0xFFFF ? 0xFFFDU : unChar);
    return 7;
}
} // namespace

// The buffer needs nMax + 1 bytes, as nMax does not count the terminator. The result is the length
// without it.
size_t WideToNarrow(char* pszBuffer, size_t nMax, const wchar_t* pszText)
{
    if (pszBuffer == nullptr)
    {
        return 0;
    }
    size_t nUsed = 0;
    for (const wchar_t* p = pszText; p != nullptr && *p != L'\0'; ++p)
    {
        char szForm[16] = {};
        const size_t nLength = EncodeOne(static_cast<unsigned int>(*p), szForm);
        if (nUsed + nLength > nMax)
        {
            break;
        }
        std::memcpy(pszBuffer + nUsed, szForm, nLength);
        nUsed += nLength;
    }
    pszBuffer[nUsed] = '\0';
    return nUsed;
}
} // namespace RAZArevu
