#pragma once
#include <cstdint>
#include <cstdio>
#include <deque>
#include <expat.h>
#include <string>
#include <utility>
#include <vector>

namespace XML
{
// One step of a document as the controller takes it: an element starts or ends. The text
// read since the step before comes with it.
struct XmlEventS
{
    enum KindE { EV_Start, EV_End, EV_EndOfDocument };
    KindE eKind = EV_EndOfDocument;
    std::wstring strName;
    std::vector<std::pair<std::wstring, std::wstring>> vecAttributes;
    std::wstring strTextBefore;
    int64_t llOffset = 0;
    uint64_t ullLine = 0;
};

// Expat, read step by step: one buffer of the file is parsed at a time and its steps are
// handed out before the next buffer is read, so a document of any size is read with one
// buffer and the steps of that buffer.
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

    // The next step; throws XmlErrorC on a file that cannot be read or is not well formed.
    XmlEventS Next();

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
    FILE* m_pFile = nullptr;
    XML_Parser m_pParser = nullptr;
    std::deque<XmlEventS> m_deqEvents;
    std::wstring m_strText;
    int m_nDepth = 0;
    bool m_bFinished = false;
    std::string m_strRefusal;
    uint64_t m_ullRefusalLine = 0;
    uint64_t m_ullRefusalColumn = 0;
};
} // namespace XML
