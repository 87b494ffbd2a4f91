/*
 * Writes an XML document as UTF-8 through one block of memory that goes to the stream when it is
 * full. Elements come in document order: StartElement leaves its tag open so that attributes can
 * follow, and the next text, child or end closes it. Markup passes through Put, names and content
 * through PutEscaped, and both fill the same block. A failed write only sets a flag, so the caller
 * learns the outcome from Close.
 */
#include "XML/WriterC.h"
#include "Common/StringC.h"
#include <algorithm>
#include <cstring>
#include <cwchar>

namespace XML
{
namespace
{
// True for what XML 1.0 can hold: above 0x20 that leaves out surrogates, 0xFFFE, 0xFFFF and values
// past 0x10FFFF. An escaped form of the others would be refused by a parser too.
bool IsAllowed(wchar_t c)
{
    const auto u = static_cast<unsigned long>(c);
    if (u < 0x20)
    {
        return u == 0x09 || u == 0x0A || u == 0x0D;
    }
    return (u < 0xD800 || (u > 0xDFFF && u < 0xFFFE) || (u >= 0x10000 && u <= 0x10FFFF));
}

// Written as the one byte it is.
bool IsPlain(wchar_t c, bool bAttribute)
{
    return c >= 0x20 && c < 0x80 && c != L'&' && c != L'<' && c != L'>' && !(bAttribute && c == L'"');
}
} // namespace

// Without a Close before it, the buffered bytes are still written, but no last newline, and a
// failure goes unreported. A stream handed in by the caller stays open.
WriterC::~WriterC()
{
    if (m_pFile != nullptr)
    {
        Flush();
        if (m_bOwnsFile)
        {
            std::fclose(m_pFile);
        }
    }
}

bool WriterC::Open(const char* pszPath, int /*nFlags*/, int /*nBufferSize*/)
{
    const bool bOpen = Open(pszPath != nullptr ? std::fopen(pszPath, "wb") : nullptr);
    // Set after the call, since opening the stream resets the ownership to false.
    m_bOwnsFile = true;
    return bOpen;
}

bool WriterC::Open(std::FILE* pStream)
{
    m_bFailed = false;
    m_nDepth = 0;
    m_nUsed = 0;
    m_bOwnsFile = false;
    if (!m_pBlock)
    {
        m_pBlock = std::make_unique<char[]>(BLOCK_SIZE);
    }
    m_pFile = pStream;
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
    Flush();
    const bool bFlushed = std::fflush(m_pFile) == 0 && std::ferror(m_pFile) == 0;
    // Kept apart from bFlushed so that an owned file is closed even when the flush failed.
    const bool bClosed = !m_bOwnsFile || std::fclose(m_pFile) == 0;
    m_pFile = nullptr;
    return !m_bFailed && bFlushed && bClosed;
}

void WriterC::StartElement(const wchar_t* pszName)
{
    CloseStartTag();
    // The root gets no indent, because the declaration already ends its line.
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

// Call it after StartElement and before any text or child: the open tag is not checked here. The
// name must not be null, a null value is written as an empty one.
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
    // Leaves the start tag open, so an element with empty text still ends as "/>".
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
    // Lowered first so that an end tag is indented like its start tag. With a child b holding x in
    // a, b ends right behind x, and a ends on a new line.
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
    static const char SPACES[] = "                                                                ";
    Put("\n", 1);
    for (size_t nLeft = static_cast<size_t>(m_nDepth) * 2; nLeft > 0;)
    {
        const size_t nCount = std::min(nLeft, sizeof(SPACES) - 1);
        Put(SPACES, nCount);
        nLeft -= nCount;
    }
}

void WriterC::Put(const char* psz)
{
    Put(psz, std::strlen(psz));
}

void WriterC::Put(const char* pBytes, size_t nCount)
{
    if (!m_pBlock)
    {
        m_bFailed = true; // nothing opened
        return;
    }
    while (nCount > 0)
    {
        // A block that is just full waits for the next byte, and the flush then leaves room, so
        // each round copies something.
        if (m_nUsed == BLOCK_SIZE)
        {
            Flush();
        }
        const size_t nPart = std::min(nCount, BLOCK_SIZE - m_nUsed);
        std::memcpy(m_pBlock.get() + m_nUsed, pBytes, nPart);
        m_nUsed += nPart;
        pBytes += nPart;
        nCount -= nPart;
    }
}

void WriterC::Flush()
{
    if (m_nUsed == 0)
    {
        return;
    }
    if (m_pFile == nullptr || std::fwrite(m_pBlock.get(), 1, m_nUsed, m_pFile) != m_nUsed)
    {
        m_bFailed = true;
    }
    // Reset after a failure too, or Put would find no room and loop forever.
    m_nUsed = 0;
}

void WriterC::PutEscaped(const wchar_t* pszText, bool bAttribute)
{
    // The longest a character becomes: "&quot;".
    constexpr size_t LONGEST = 6;
    if (!m_pBlock)
    {
        m_bFailed = true;
        return;
    }
    const wchar_t* p = pszText;
    while (*p != L'\0')
    {
        // Keeps room for the longest entity, so PutSpecial can copy without a check of its own.
        if (m_nUsed + LONGEST >= BLOCK_SIZE)
        {
            Flush();
        }
        // Most of a design is digits, names and blanks, copied as they are up to the next
        // character that needs more.
        char* const pBlock = m_pBlock.get();
        char* pOut = pBlock + m_nUsed;
        char* const pStop = pBlock + BLOCK_SIZE - LONGEST;
        while (pOut < pStop && IsPlain(*p, bAttribute))
        {
            *pOut++ = static_cast<char>(*p++);
        }
        m_nUsed = static_cast<size_t>(pOut - pBlock);
        // At the stop mark the character is not consumed: the next round flushes and takes it up
        // again.
        if (*p == L'\0' || pOut >= pStop)
        {
            continue;
        }
        PutSpecial(p, bAttribute);
        ++p;
    }
}

void WriterC::PutSpecial(const wchar_t* p, bool bAttribute)
{
    char* pOut = m_pBlock.get() + m_nUsed;
    const wchar_t c = *p;
    const char* pszEntity = nullptr;
    switch (c)
    {
    case L'&': pszEntity = "&amp;"; break;
    case L'<': pszEntity = "&lt;"; break;
    case L'>': pszEntity = "&gt;"; break;
    case L'"': pszEntity = bAttribute ? "&quot;" : "\""; break;
    // Parsers turn a literal tab or newline in an attribute into a blank, and a literal carriage
    // return into a newline anywhere, so these go out as references.
    case L'\t': pszEntity = bAttribute ? "&#9;" : "\t"; break;
    case L'\n': pszEntity = bAttribute ? "&#10;" : "\n"; break;
    case L'\r': pszEntity = "&#13;"; break;
    default:
        // A character that XML cannot hold is dropped without setting the failure flag.
        if (IsAllowed(c))
        {
            const std::string strUtf8 = EncodeUtf8(p, 1);
            std::memcpy(pOut, strUtf8.data(), strUtf8.size());
            m_nUsed += strUtf8.size();
        }
        return;
    }
    const size_t nLength = std::strlen(pszEntity);
    std::memcpy(pOut, pszEntity, nLength);
    m_nUsed += nLength;
}
} // namespace XML
