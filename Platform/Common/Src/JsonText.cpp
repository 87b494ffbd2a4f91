/*
 * Writes texts and numbers as JSON tokens. AppendJsonQuoted adds a quoted string to a buffer the
 * caller can reuse, JsonQuote wraps it to return a new string, and JsonNumber gives the shortest
 * decimal form that reads back as the same double.
 */
#include "UTL/JsonText.h"

#include "Common/StringC.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace UTL
{
void AppendJsonQuoted(std::string& strOut, const std::string& strText)
{
    // Most texts (ids, names, codes) are printable ASCII, which needs neither escapes nor
    // the UTF-8 repair: a map screen quotes 10^5 point ids.
    const bool bPlain = std::all_of(strText.begin(), strText.end(), [](char c) {
        // Bytes from 0x80 up fail this test whether char is signed or not.
        return c >= 0x20 && c < 0x7f && c != '"' && c != '\\';
    });
    strOut += '"';
    if (bPlain)
    {
        strOut += strText;
        strOut += '"';
        return;
    }
    static const char s_szHex[] = "0123456789abcdef";
    for (const char c : StringC::FromUtf8(strText).ToUtf8())
    {
        const unsigned char uc = static_cast<unsigned char>(c);
        switch (c)
        {
        case '"': strOut += "\\\""; break;
        case '\\': strOut += "\\\\"; break;
        case '\n': strOut += "\\n"; break;
        case '\r': strOut += "\\r"; break;
        case '\t': strOut += "\\t"; break;
        default:
            if (uc < 0x20 || uc == 0x7f)
            {
                strOut += "\\u00";
                strOut += s_szHex[uc >> 4];
                strOut += s_szHex[uc & 0xf];
            }
            else
            {
                strOut += c;
            }
        }
    }
    strOut += '"';
}

std::string JsonQuote(const std::string& strText)
{
    std::string strOut;
    AppendJsonQuoted(strOut, strText);
    return strOut;
}

std::string JsonNumber(double dValue)
{
    // JSON has no form for an infinity or a NaN.
    if (!std::isfinite(dValue))
    {
        return "null";
    }
    // The longest shortest form has 24 characters, as in -2.2250738585072014e-308, so 32 always
    // suffice.
    char szBuffer[32];
    const std::to_chars_result oResult = std::to_chars(szBuffer, szBuffer + sizeof szBuffer, dValue);
    return std::string(szBuffer, oResult.ptr);
}
} // namespace UTL
