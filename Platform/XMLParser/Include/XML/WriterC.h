#pragma once
#include <cstdio>
#include <memory>
#include <string>

namespace XML
{
// Writes a document as UTF-8 with its declaration, element by element. Characters that XML
// 1.0 forbids are left out, so that whatever the objects hold the file stays readable.
class WriterC
{
public:
    WriterC() = default;
    virtual ~WriterC();
    WriterC(const WriterC&) = delete;
    WriterC& operator=(const WriterC&) = delete;

    // The two further arguments are taken for the platform's form and have no effect here.
    virtual bool Open(const char* pszPath, int nFlags, int nBufferSize);
    // Into a stream of someone else's (a whole-file writer's), which Close flushes but
    // leaves open.
    bool Open(std::FILE* pStream);
    // False when any write since Open failed, the closing one included.
    virtual bool Close();

    void StartElement(const wchar_t* pszName);
    void Attribute(const wchar_t* pszName, const wchar_t* pszValue);
    void Text(const wchar_t* pszText);
    void EndElement(const wchar_t* pszName);

private:
    void CloseStartTag();
    void Indent();
    void Put(const char* psz);
    void Put(const char* pBytes, size_t nCount);
    void PutEscaped(const wchar_t* pszText, bool bAttribute);
    // One character that is written otherwise than as its one byte; room for it is made.
    void PutSpecial(const wchar_t* p, bool bAttribute);
    void Flush();

    // The file is written in large blocks: a design holds hundreds of thousands of pieces.
    static constexpr size_t BLOCK_SIZE = 1 << 16;
    std::FILE* m_pFile = nullptr;
    bool m_bOwnsFile = true;
    std::unique_ptr<char[]> m_pBlock;
    size_t m_nUsed = 0;
    bool m_bFailed = false;
    bool m_bStartOpen = false;
    bool m_bChildEnded = false;
    int m_nDepth = 0;
};
} // namespace XML
