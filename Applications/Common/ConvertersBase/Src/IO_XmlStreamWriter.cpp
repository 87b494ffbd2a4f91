#include "IO_XmlStreamWriter.h"
#include "GMP/UndefinedValue.h"
#include "IO_IOException.h"
#include "IO_TextFunctions.h"
#include "UTL/Report.h"

namespace IO
{
namespace
{
bool IsAllowedInXml(char32_t c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
           (c >= 0x10000 && c <= 0x10FFFF);
}

bool IsHighSurrogate(wchar_t c)
{
    return c >= 0xD800 && c <= 0xDBFF;
}

bool IsLowSurrogate(wchar_t c)
{
    return c >= 0xDC00 && c <= 0xDFFF;
}

const wchar_t* EntityOf(wchar_t c)
{
    switch (c)
    {
    case L'\'': return L"&apos;";
    case L'"': return L"&quot;";
    case L'&': return L"&amp;";
    case L'<': return L"&lt;";
    case L'>': return L"&gt;";
    default: return nullptr;
    }
}

// The text as XML may hold it: markup characters as entities, characters XML 1.0 forbids
// replaced by U+FFFD.
std::wstring Escaped(const wchar_t* psz)
{
    std::wstring strOut;
    for (const wchar_t* p = psz; *p != L'\0'; ++p)
    {
        if (IsHighSurrogate(p[0]) && IsLowSurrogate(p[1]))
        {
            strOut += p[0];
            strOut += *++p;
            continue;
        }
        if (const wchar_t* pszEntity = EntityOf(*p))
        {
            strOut += pszEntity;
            continue;
        }
        strOut += IsAllowedInXml(static_cast<char32_t>(*p)) ? *p : L'\uFFFD';
    }
    return strOut;
}
} // namespace

XmlStreamWriterC::XmlStreamWriterC(const char* pszPath) : StreamWriterC(pszPath, true) {}

XmlStreamWriterC::XmlStreamWriterC(const StringC& strPath) : StreamWriterC(strPath, true) {}

XmlStreamWriterC::~XmlStreamWriterC()
{
    try
    {
        if (IsOpen())
        {
            Finish();
        }
    }
    catch (const IOException&)
    {
        // A destructor cannot report it; the caller that wanted the file called Finish.
    }
}

void XmlStreamWriterC::Finish()
{
    CloseAll();
    Flush();
    Close();
}

std::string XmlStreamWriterC::Number(const char* pszWhat, double dValue, bool bExact)
{
    const std::optional<std::string> oText = GMP::IsUndefined(dValue) ? std::nullopt
                                             : bExact                  ? FormatExact(dValue, 6)
                                                                       : FormatFixed(dValue, 6);
    if (!oText)
    {
        throw IOException(StringC::FromUtf8(std::string("The value of ") + pszWhat + " is not a number."),
                          StringC(L"XmlStreamWriterC"));
    }
    return *oText;
}

void XmlStreamWriterC::OpenTag(const char* pszName)
{
    const std::string strName = pszName != nullptr ? pszName : "";
    if (!m_strLastTagEnding.empty() && m_strLastTagEnding[0] == '>')
    {
        WriteString(">\n");
        m_strLastTagEnding[0] = ' ';
        m_strLastTagEnding[1] = ' ';
        m_vecOpen.push_back(m_strLastTagEnding.substr(2));
    }
    else if (!m_strLastTagEnding.empty() && m_strLastTagEnding[0] == ' ')
    {
        m_vecOpen.push_back(m_strLastTagEnding.substr(1));
    }
    WriteString(("<" + strName).c_str());
    m_strLastTagEnding = ">\n</" + strName + ">\n";
}

void XmlStreamWriterC::Attribute(const char* pszName, const char* pszValue)
{
    Attribute(pszName, StringC::FromUtf8(pszValue != nullptr ? pszValue : "").GetWStr());
}

void XmlStreamWriterC::Attribute(const char* pszName, const wchar_t* pszValue)
{
    UTL_VERIFY(!m_strLastTagEnding.empty() && m_strLastTagEnding[0] == '>');
    WriteString(" ");
    WriteString(pszName);
    WriteString("=\"");
    WriteEscaped(pszValue != nullptr ? pszValue : L"");
    WriteString("\"");
}

void XmlStreamWriterC::AttributeDouble(const char* pszName, const double& dValue)
{
    NumberAttribute(pszName, Number(pszName, dValue));
}

void XmlStreamWriterC::AttributeStation(const char* pszName, const double& dValue)
{
    NumberAttribute(pszName, Number(pszName, dValue, true));
}

void XmlStreamWriterC::NumberAttribute(const char* pszName, const std::string& strValue)
{
    UTL_VERIFY(!m_strLastTagEnding.empty() && m_strLastTagEnding[0] == '>');
    WriteString(" ");
    WriteString(pszName);
    WriteString(("=\"" + strValue + "\"").c_str());
}

void XmlStreamWriterC::CloseStartTag()
{
    if (!m_strLastTagEnding.empty() && m_strLastTagEnding[0] == '>')
    {
        WriteString(">");
        m_strLastTagEnding[0] = ' ';
        m_strLastTagEnding[1] = ' ';
    }
}

void XmlStreamWriterC::Text(const wchar_t* psz)
{
    CloseStartTag();
    WriteEscaped(psz != nullptr ? psz : L"");
}

void XmlStreamWriterC::TextPair(const double& dFirst, const double& dSecond)
{
    const std::string strText = Number("a point", dFirst) + " " + Number("a point", dSecond);
    CloseStartTag();
    WriteString(strText.c_str());
}

void XmlStreamWriterC::WriteEscaped(const wchar_t* psz)
{
    WriteString(Escaped(psz).c_str());
}

void XmlStreamWriterC::CloseTag()
{
    if (!m_strLastTagEnding.empty())
    {
        if (m_strLastTagEnding[0] == '>')
        {
            WriteString(" />\n");
        }
        else
        {
            WriteString(m_strLastTagEnding.substr(m_strLastTagEnding.find_first_not_of(' ')).c_str());
        }
        m_strLastTagEnding.clear();
        return;
    }
    if (m_vecOpen.empty())
    {
        UTL_ASSERT_TEXT("false");
        Flush();
        return;
    }
    std::string strEnd = m_vecOpen.back();
    m_vecOpen.pop_back();
    if (!strEnd.empty() && strEnd[0] == '\n')
    {
        strEnd[0] = ' ';
    }
    const size_t nFirst = strEnd.find_first_not_of(' ');
    WriteString(nFirst == std::string::npos ? "" : strEnd.substr(nFirst).c_str());
}

void XmlStreamWriterC::CloseAll()
{
    while (!m_strLastTagEnding.empty() || !m_vecOpen.empty())
    {
        CloseTag();
    }
}
} // namespace IO
