#include "ExpatReaderC.h"
#include "XML/XmlErrorC.h"
#include <array>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <unistd.h>

namespace XML
{
namespace
{
constexpr size_t READ_SIZE = 64 * 1024;
// The first read is small: a reader that wants only a file's header is done with it.
constexpr size_t FIRST_READ_SIZE = 4 * 1024;

// Windows-1252 differs from Latin-1 in 0x80..0x9F; the five codes it leaves free are refused.
constexpr std::array<int, 32> WINDOWS_1252_HIGH = {
    0x20AC, -1,     0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, -1,     0x017D, -1,     -1,     0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, -1,     0x017E, 0x0178};

// The parsers' hash salt, drawn once for the process: each parser drawing its own costs a
// system call per file, and a list of many designs opens a parser for each.
unsigned long ProcessHashSalt()
{
    static const unsigned long s_ulSalt = [] {
        std::random_device oSource;
        return (static_cast<unsigned long>(oSource()) << 16) ^ static_cast<unsigned long>(oSource());
    }();
    return s_ulSalt;
}

// The parser a reader ended with, kept for the next reader of the thread: a list of many
// designs reads one header after the other, and a parser made anew for each costs more
// than the header.
struct SpareParserS
{
    XML_Parser pParser = nullptr;
    ~SpareParserS()
    {
        if (pParser != nullptr)
        {
            XML_ParserFree(pParser);
        }
    }
};
thread_local SpareParserS s_oSpare;

XML_Parser TakeParser()
{
    XML_Parser pParser = s_oSpare.pParser;
    s_oSpare.pParser = nullptr;
    return pParser != nullptr ? pParser : XML_ParserCreate(nullptr);
}

void GiveBackParser(XML_Parser pParser)
{
    if (s_oSpare.pParser == nullptr && XML_ParserReset(pParser, nullptr) == XML_TRUE)
    {
        s_oSpare.pParser = pParser;
        return;
    }
    XML_ParserFree(pParser);
}

// Events a reader keeps room for from the start: a header needs no more.
constexpr size_t FIRST_EVENTS = 64;

bool IsNamed(const XML_Char* pszName, const char* pszKnown)
{
    return strcasecmp(pszName, pszKnown) == 0;
}
} // namespace

ExpatReaderC::ExpatReaderC(std::string strPath) : m_strPath(std::move(strPath))
{
    m_nFile = ::open(m_strPath.c_str(), O_RDONLY | O_CLOEXEC);
    if (m_nFile < 0)
    {
        Fail(std::string("cannot open the file: ") + std::strerror(errno), 0, 0);
    }
    m_pParser = TakeParser();
    if (m_pParser == nullptr)
    {
        ::close(m_nFile);
        Fail("out of memory", 0, 0);
    }
    XML_SetHashSalt(m_pParser, ProcessHashSalt());
    m_vecEvents.reserve(FIRST_EVENTS);
    XML_SetUserData(m_pParser, this);
    XML_SetElementHandler(m_pParser, &ExpatReaderC::OnStart, &ExpatReaderC::OnEnd);
    XML_SetCharacterDataHandler(m_pParser, &ExpatReaderC::OnText);
    XML_SetEntityDeclHandler(m_pParser, &ExpatReaderC::OnEntityDeclaration);
    XML_SetUnknownEncodingHandler(m_pParser, &ExpatReaderC::OnUnknownEncoding, this);
    XML_SetParamEntityParsing(m_pParser, XML_PARAM_ENTITY_PARSING_NEVER);
}

ExpatReaderC::~ExpatReaderC()
{
    GiveBackParser(m_pParser);
    ::close(m_nFile);
}

bool XmlAttributeCursorC::Next(std::string_view& strName, std::string_view& strValue)
{
    if (m_nLeft == 0)
    {
        return false;
    }
    --m_nLeft;
    strName = m_pNext;
    m_pNext += strName.size() + 1;
    strValue = m_pNext;
    m_pNext += strValue.size() + 1;
    return true;
}

const XmlEventS& ExpatReaderC::Next()
{
    while (m_nFirst == m_nCount)
    {
        m_nFirst = 0;
        m_nCount = 0;
        if (m_bFinished)
        {
            m_oEndOfDocument.strTextBefore.swap(m_strText);
            m_strText.clear();
            return m_oEndOfDocument;
        }
        Feed();
    }
    return m_vecEvents[m_nFirst++];
}

void ExpatReaderC::Feed()
{
    const size_t nSize = m_bFed ? READ_SIZE : FIRST_READ_SIZE;
    m_bFed = true;
    void* pBuffer = XML_GetBuffer(m_pParser, static_cast<int>(nSize));
    if (pBuffer == nullptr)
    {
        Fail("out of memory", 0, 0);
    }
    ssize_t nRead = 0;
    do
    {
        nRead = ::read(m_nFile, pBuffer, nSize);
    } while (nRead < 0 && errno == EINTR);
    if (nRead < 0)
    {
        Fail("the file cannot be read", XML_GetCurrentLineNumber(m_pParser), 0);
    }
    // Only an empty read ends the file: a reader that stops early (a header) never waits for
    // the end of a short file.
    const bool bLast = nRead == 0;
    if (XML_ParseBuffer(m_pParser, static_cast<int>(nRead), bLast) == XML_STATUS_ERROR)
    {
        if (!m_strRefusal.empty())
        {
            Fail(m_strRefusal, m_ullRefusalLine, m_ullRefusalColumn);
        }
        Fail(XML_ErrorString(XML_GetErrorCode(m_pParser)), XML_GetCurrentLineNumber(m_pParser),
             XML_GetCurrentColumnNumber(m_pParser) + 1);
    }
    m_bFinished = bLast;
}

void ExpatReaderC::Refuse(std::string strReason)
{
    if (m_strRefusal.empty())
    {
        m_strRefusal = std::move(strReason);
        m_ullRefusalLine = XML_GetCurrentLineNumber(m_pParser);
        m_ullRefusalColumn = XML_GetCurrentColumnNumber(m_pParser) + 1;
    }
    XML_StopParser(m_pParser, XML_FALSE);
}

void ExpatReaderC::Fail(const std::string& strReason, uint64_t ullLine, uint64_t ullColumn) const
{
    throw XmlErrorC(m_strPath, ullLine, ullColumn, strReason);
}

void XMLCALL ExpatReaderC::OnStart(void* pData, const XML_Char* pszName, const XML_Char** ppAttributes)
{
    auto* pThis = static_cast<ExpatReaderC*>(pData);
    if (++pThis->m_nDepth > MAX_DEPTH)
    {
        pThis->Refuse("elements nested deeper than " + std::to_string(MAX_DEPTH) + " levels");
        return;
    }
    XmlEventS& oEvent = pThis->Push(XmlEventS::EV_Start, pszName);
    for (const XML_Char** pp = ppAttributes; *pp != nullptr; pp += 2)
    {
        // Both with their ending zero.
        oEvent.strAttributes.append(pp[0], std::strlen(pp[0]) + 1);
        oEvent.strAttributes.append(pp[1], std::strlen(pp[1]) + 1);
        ++oEvent.nAttributes;
    }
}

void XMLCALL ExpatReaderC::OnEnd(void* pData, const XML_Char* pszName)
{
    auto* pThis = static_cast<ExpatReaderC*>(pData);
    --pThis->m_nDepth;
    pThis->Push(XmlEventS::EV_End, pszName);
}

XmlEventS& ExpatReaderC::Push(XmlEventS::KindE eKind, const XML_Char* pszName)
{
    if (m_nCount == m_vecEvents.size())
    {
        m_vecEvents.emplace_back();
    }
    XmlEventS& oEvent = m_vecEvents[m_nCount++];
    oEvent.eKind = eKind;
    oEvent.strName.assign(pszName);
    oEvent.strAttributes.clear();
    oEvent.nAttributes = 0;
    // The slot's text and the collected one change places, so that both keep their memory.
    oEvent.strTextBefore.swap(m_strText);
    m_strText.clear();
    oEvent.llOffset = XML_GetCurrentByteIndex(m_pParser);
    oEvent.ullLine = XML_GetCurrentLineNumber(m_pParser);
    return oEvent;
}

void XMLCALL ExpatReaderC::OnText(void* pData, const XML_Char* pszText, int nLength)
{
    static_cast<ExpatReaderC*>(pData)->m_strText.append(pszText, static_cast<size_t>(nLength));
}

void XMLCALL ExpatReaderC::OnEntityDeclaration(void* pData, const XML_Char*, int, const XML_Char*, int,
                                               const XML_Char*, const XML_Char*, const XML_Char*, const XML_Char*)
{
    static_cast<ExpatReaderC*>(pData)->Refuse("a DOCTYPE that declares entities is refused");
}

int XMLCALL ExpatReaderC::OnUnknownEncoding(void* pData, const XML_Char* pszName, XML_Encoding* pInfo)
{
    if (IsNamed(pszName, "windows-1252") || IsNamed(pszName, "cp1252"))
    {
        for (int i = 0; i < 256; ++i)
        {
            pInfo->map[i] = (i >= 0x80 && i < 0xA0) ? WINDOWS_1252_HIGH[i - 0x80] : i;
        }
        pInfo->data = nullptr;
        pInfo->convert = nullptr;
        pInfo->release = nullptr;
        return XML_STATUS_OK;
    }
    auto* pThis = static_cast<ExpatReaderC*>(pData);
    pThis->m_strRefusal = std::string("the encoding \"") + pszName + "\" is not supported";
    pThis->m_ullRefusalLine = 1;
    pThis->m_ullRefusalColumn = 1;
    return XML_STATUS_ERROR;
}
} // namespace XML
