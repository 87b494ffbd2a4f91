/*
 * Writes XML directly to the stream and remembers just enough to close what is open. The first
 * character of m_strLastTagEnding is the state: '>' while the start tag still takes attributes, a
 * space once text has followed it, and an empty string when no innermost element is pending.
 * Opening a child moves the parent's end tag to m_vecOpen, and CloseTag uses the pending end
 * before it pops from there. Opening a, then b, and closing twice gives "<a>", "<b />" and "</a>"
 * on three lines.
 */
#include "IO_XmlStreamWriter.h"
#include "GMP/UndefinedValue.h"
#include "IO_IOException.h"
#include "LandXml/Writing.h"
#include "UTL/Report.h"

namespace IO
{
XmlStreamWriterC::XmlStreamWriterC(const char* pszPath) : StreamWriterC(pszPath, true) {}

XmlStreamWriterC::XmlStreamWriterC(const StringC& strPath) : StreamWriterC(strPath, true) {}

XmlStreamWriterC::XmlStreamWriterC() : StreamWriterC(true) {}

XmlStreamWriterC::~XmlStreamWriterC()
{
    try
    {
        if (IsOpen())
        {
            // This has to happen here: the base destructor closes the file but knows nothing of
            // open elements. Within a destructor the call reaches this class's Finish, not an
            // override in a derived class.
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
    // The end tags need the stream still open, so closing comes last. A second call finds no
    // pending element and a closed stream, and does nothing.
    CloseAll();
    Flush();
    Close();
}

std::string XmlStreamWriterC::Number(const char* pszWhat, double dValue, bool bExact)
{
    // An undefined value is sorted out before any formatting, so it ends in the same exception as
    // one the formatter refuses, with pszWhat naming it.
    const std::optional<std::string> oText = GMP::IsUndefined(dValue) ? std::nullopt
                                             : bExact                  ? LandXml::FormatExact(dValue, 6)
                                                                       : LandXml::FormatFixed(dValue, 6);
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
    // The parent's start tag is still open, so it is completed first and its end tag saved. If the
    // pending end is empty, a sibling has just been closed and the parent is already in m_vecOpen.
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
    // Attributes belong between OpenTag and the first text or child, the span in which the pending
    // end begins with '>'.
    UTL_VERIFY(!m_strLastTagEnding.empty() && m_strLastTagEnding[0] == '>');
    WriteString(" ");
    WriteString(pszName);
    WriteString("=\"");
    WriteEscaped(pszValue != nullptr ? pszValue : L"", true);
    WriteString("\"");
}

void XmlStreamWriterC::AttributeDouble(const char* pszName, const double& dValue)
{
    // The number is formatted before the first byte goes out, so a refused value leaves no
    // half-written attribute behind.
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
        // Two spaces replace the ">" and line feed at the front. They mark the start tag as
        // written, and CloseTag skips them, so the end tag follows the text directly.
        m_strLastTagEnding[0] = ' ';
        m_strLastTagEnding[1] = ' ';
    }
}

void XmlStreamWriterC::Text(const wchar_t* psz)
{
    CloseStartTag();
    WriteEscaped(psz != nullptr ? psz : L"", false);
}

void XmlStreamWriterC::TextPair(const double& dFirst, const double& dSecond)
{
    // Both numbers are formatted before the start tag is closed; a refused second value leaves the
    // output untouched.
    const std::string strText = Number("a point", dFirst) + " " + Number("a point", dSecond);
    CloseStartTag();
    WriteString(strText.c_str());
}

void XmlStreamWriterC::WriteEscaped(const wchar_t* psz, bool bAttribute)
{
    // A character XML cannot hold is marked where it stood in a name of the design file.
    WriteString(LandXml::Escaped(std::wstring_view(psz), bAttribute, LandXml::ForbiddenE::Replaced).c_str());
}

void XmlStreamWriterC::CloseTag()
{
    if (!m_strLastTagEnding.empty())
    {
        // A start tag still open means the element has no content, so it is closed in the short
        // form.
        if (m_strLastTagEnding[0] == '>')
        {
            WriteString(" />\n");
        }
        else
        {
            WriteString(m_strLastTagEnding.substr(m_strLastTagEnding.find_first_not_of(' ')).c_str());
        }
        // With the pending end cleared, the next CloseTag takes the parent's end tag from
        // m_vecOpen.
        m_strLastTagEnding.clear();
        return;
    }
    // One CloseTag more than there were OpenTags is reported and adds nothing to the output.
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
    // Each pass either clears the pending end or removes one entry, so the loop ends after the
    // outermost element.
    while (!m_strLastTagEnding.empty() || !m_vecOpen.empty())
    {
        CloseTag();
    }
}
} // namespace IO
