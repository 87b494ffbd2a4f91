#pragma once
#include <cstddef>
#include <cstdint>
#include <expat.h>
#include <string>
#include <string_view>
#include <vector>

namespace XML
{
// One step of a document as the controller takes it: an element starts or ends. The text
// read since the step before comes with it. Names, attributes and text stay UTF-8 as expat
// gives them: most of them are only compared or passed over, and the reader of a value
// converts what it takes.
struct XmlEventS
{
    enum KindE { EV_Start, EV_End, EV_EndOfDocument };
    KindE eKind = EV_EndOfDocument;
    std::string strName;
    // Each attribute as its name and its value, each ended by a zero byte (XML text holds
    // none of its own).
    std::string strAttributes;
    size_t nAttributes = 0;
    std::string strTextBefore;
    int64_t llOffset = 0;
    uint64_t ullLine = 0;
};

// Walks the attributes of an event in file order.
class XmlAttributeCursorC
{
public:
    explicit XmlAttributeCursorC(const XmlEventS& oEvent)
        : m_pNext(oEvent.strAttributes.data()), m_nLeft(oEvent.nAttributes)
    {
    }
    // False when every attribute was given.
    bool Next(std::string_view& strName, std::string_view& strValue);

private:
    const char* m_pNext;
    size_t m_nLeft;
};

// Expat, read step by step: one buffer of the file is parsed at a time and its steps are
// handed out before the next buffer is read, so a document of any size is read with one
// buffer and the steps of that buffer. The steps' storage is kept from buffer to buffer,
// so that reading takes no memory per element once the first buffer was read.
// Elements deeper than the limit, a DOCTYPE that declares entities and encodings that
// expat does not know are refused; external entities are never read.
class ExpatReaderC
{
public:
    static constexpr int MAX_DEPTH = 1024;

    explicit ExpatReaderC(std::string strPath);
    ~ExpatReaderC();
    ExpatReaderC(const ExpatReaderC&) = delete;
    ExpatReaderC& operator=(const ExpatReaderC&) = delete;

    // The next step, valid until the next call; throws XmlErrorC on a file that cannot be
    // read or is not well formed.
    const XmlEventS& Next();

private:
    static void XMLCALL OnStart(void* pData, const XML_Char* pszName, const XML_Char** ppAttributes);
    static void XMLCALL OnEnd(void* pData, const XML_Char* pszName);
    static void XMLCALL OnText(void* pData, const XML_Char* pszText, int nLength);
    static void XMLCALL OnEntityDeclaration(void* pData, const XML_Char*, int, const XML_Char*, int,
                                            const XML_Char*, const XML_Char*, const XML_Char*, const XML_Char*);
    static int XMLCALL OnUnknownEncoding(void* pData, const XML_Char* pszName, XML_Encoding* pInfo);

    XmlEventS& Push(XmlEventS::KindE eKind, const XML_Char* pszName);
    void Feed();
    void Refuse(std::string strReason);
    [[noreturn]] void Fail(const std::string& strReason, uint64_t ullLine, uint64_t ullColumn) const;

    std::string m_strPath;
    int m_nFile = -1;
    XML_Parser m_pParser = nullptr;
    // The steps of the buffer parsed last: m_nFirst is handed out next, m_nCount are used.
    std::vector<XmlEventS> m_vecEvents;
    size_t m_nFirst = 0;
    size_t m_nCount = 0;
    XmlEventS m_oEndOfDocument;
    std::string m_strText;
    int m_nDepth = 0;
    bool m_bFinished = false;
    bool m_bFed = false;
    std::string m_strRefusal;
    uint64_t m_ullRefusalLine = 0;
    uint64_t m_ullRefusalColumn = 0;
};
} // namespace XML
