#include "XML/WriterC.h"
#include "Common/StringC.h"
#include <cwchar>

namespace XML
{
namespace
{
bool IsAllowed(wchar_t c)
{
    const auto u = static_cast<unsigned long>(c);
    if (u < 0x20)
    {
        return u == 0x09 || u == 0x0A || u == 0x0D;
    }
    return (u < 0xD800 || (u > 0xDFFF && u < 0xFFFE) || (u >= 0x10000 && u <= 0x10FFFF));
}
} // namespace

WriterC::~WriterC()
{
    if (m_pFile != nullptr)
    {
        std::fclose(m_pFile);
    }
}

bool WriterC::Open(const char* pszPath, int /*nFlags*/, int /*nBufferSize*/)
{
    m_bFailed = false;
    m_nDepth = 0;
    m_pFile = pszPath != nullptr ? std::fopen(pszPath, "wb") : nullptr;
    if (m_pFile == nullptr)
    {
        m_bFailed = true;
        return false;
    }
    Put("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
    return !m_bFailed;
}

bool WriterC::Close()
{
    if (m_pFile == nullptr)
    {
        return false;
    }
    Put("\n");
    const bool bFlushed = std::fflush(m_pFile) == 0 && std::ferror(m_pFile) == 0;
    const bool bClosed = std::fclose(m_pFile) == 0;
    m_pFile = nullptr;
    return !m_bFailed && bFlushed && bClosed;
}

void WriterC::StartElement(const wchar_t* pszName)
{
    CloseStartTag();
    if (m_nDepth > 0)
    {
        Indent();
    }
    Put("<");
    PutEscaped(pszName, false);
    m_bStartOpen = true;
    m_bChildEnded = false;
    ++m_nDepth;
}

void WriterC::Attribute(const wchar_t* pszName, const wchar_t* pszValue)
{
    Put(" ");
    PutEscaped(pszName, false);
    Put("=\"");
    PutEscaped(pszValue != nullptr ? pszValue : L"", true);
    Put("\"");
}

void WriterC::Text(const wchar_t* pszText)
{
    if (pszText == nullptr || *pszText == L'\0')
    {
        return;
    }
    CloseStartTag();
    PutEscaped(pszText, false);
    m_bChildEnded = false;
}

void WriterC::EndElement(const wchar_t* pszName)
{
    --m_nDepth;
    if (m_bStartOpen)
    {
        Put("/>");
        m_bStartOpen = false;
    }
    else
    {
        if (m_bChildEnded)
        {
            Indent();
        }
        Put("</");
        PutEscaped(pszName, false);
        Put(">");
    }
    m_bChildEnded = true;
}

void WriterC::CloseStartTag()
{
    if (m_bStartOpen)
    {
        Put(">");
        m_bStartOpen = false;
    }
}

void WriterC::Indent()
{
    Put("\n" + std::string(static_cast<size_t>(m_nDepth) * 2, ' '));
}

void WriterC::Put(const std::string& str)
{
    if (m_pFile == nullptr || std::fwrite(str.data(), 1, str.size(), m_pFile) != str.size())
    {
        m_bFailed = true;
    }
}

void WriterC::PutEscaped(const wchar_t* pszText, bool bAttribute)
{
    std::wstring strOut;
    for (const wchar_t* p = pszText; *p != L'\0'; ++p)
    {
        switch (*p)
        {
        case L'&': strOut += L"&amp;"; break;
        case L'<': strOut += L"&lt;"; break;
        case L'>': strOut += L"&gt;"; break;
        case L'"': strOut += bAttribute ? L"&quot;" : L"\""; break;
        case L'\t': strOut += bAttribute ? L"&#9;" : L"\t"; break;
        case L'\n': strOut += bAttribute ? L"&#10;" : L"\n"; break;
        case L'\r': strOut += L"&#13;"; break;
        default:
            if (IsAllowed(*p))
            {
                strOut += *p;
            }
        }
    }
    Put(EncodeUtf8(strOut.c_str(), strOut.size()));
}
} // namespace XML
