#include "CSWR_CutSheetEncoding.h"

#include <algorithm>
#include <cstring>

namespace
{
bool IsForbiddenInXml(unsigned char c)
{
    return c < 0x20 && c != '\t' && c != '\n' && c != '\r';
}

void ReplaceAll(std::string& strText, char cFind, const char* pszWith)
{
    for (size_t nPos = strText.find(cFind); nPos != std::string::npos; nPos = strText.find(cFind, nPos))
    {
        strText.replace(nPos, 1, pszWith);
        nPos += std::char_traits<char>::length(pszWith);
    }
}
} // namespace

namespace CSWR
{
bool NeedsXmlEscaping(std::string_view strText)
{
    return std::any_of(strText.begin(), strText.end(), [](char c) {
        return IsForbiddenInXml(static_cast<unsigned char>(c)) || std::strchr("&\"<>\t\n\r", c) != nullptr;
    });
}

void EscapeXml(std::string& strText)
{
    // Most values (numbers, names) hold nothing to escape.
    if (!NeedsXmlEscaping(strText))
    {
        return;
    }
    for (char& c : strText)
    {
        if (IsForbiddenInXml(static_cast<unsigned char>(c)))
        {
            c = ' ';
        }
    }
    // The ampersand first, so that the entities put in afterwards stay as they are.
    ReplaceAll(strText, '&', "&amp;");
    ReplaceAll(strText, '"', "&quot;");
    ReplaceAll(strText, '<', "&lt;");
    // ">" stays as cut sheets have always written it, except where it would close a
    // "]]>" that XML forbids in text.
    for (size_t nPos = strText.find("]]>"); nPos != std::string::npos; nPos = strText.find("]]>", nPos))
    {
        strText.replace(nPos + 2, 1, "&gt;");
    }
    // Readers turn a raw tab or line end inside an attribute into a blank; as references
    // they come back as they were stored.
    ReplaceAll(strText, '\t', "&#9;");
    ReplaceAll(strText, '\n', "&#10;");
    ReplaceAll(strText, '\r', "&#13;");
}

std::string QuoteCsvField(const std::string& strField)
{
    if (strField.find_first_of(",\"\r\n") == std::string::npos)
    {
        return strField;
    }
    std::string strQuoted = strField;
    ReplaceAll(strQuoted, '"', "\"\"");
    return "\"" + strQuoted + "\"";
}
} // namespace CSWR
