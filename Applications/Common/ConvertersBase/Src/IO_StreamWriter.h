#pragma once
#include "Common/StringC.h"
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

namespace IO
{
// Writes a file byte by byte or string by string, wide text as UTF-8 (a new UTF-8 file
// starts with the byte-order mark). Every failure of the C runtime is an IOException.
// A writer made without a path keeps the bytes a file would hold in memory (GetText).
// The pending-text buffer (its size + 1 bytes) is empty after every open and must be
// empty whenever raw bytes go to the file, it closes or the writer ends.
class StreamWriterC
{
public:
    StreamWriterC(const char* pszPath, bool bUtf8, unsigned int unBufferSize = 0);
    StreamWriterC(const StringC& strPath, bool bUtf8, unsigned int unBufferSize = 0);
    explicit StreamWriterC(bool bUtf8);
    virtual ~StreamWriterC();
    StreamWriterC(const StreamWriterC&) = delete;
    StreamWriterC& operator=(const StreamWriterC&) = delete;

    virtual void Close();
    // Opens the file again for appending; nothing while it is open.
    virtual void Reopen();
    virtual void Finish() { Close(); }

    void Flush();
    void WriteBytes(const char* pData, size_t nCount);
    void WriteChar(char c);
    // One byte; the byte written.
    int PutChar(int c);
    void WriteString(const char* psz);
    void WriteString(const wchar_t* psz);
    // Bytes below 0x80 as they are, the others as the two bytes of their UTF-8 form.
    void WriteLatin1AsUtf8(const char* pData, size_t nLength);
    // The content of another file, without its UTF-8 byte-order mark.
    void AppendFile(const char* pszPath);
    // The text of a writer in memory, without its byte-order mark.
    void AppendText(std::string_view strText);
    static bool WriteBom(std::FILE* pStream, bool bUtf8);
    // The UTF-8 signature EF BB BF; false for no file or when not all three bytes went.
    static bool WriteSignature(std::FILE* pStream);
    // The open file (null while closed), for writers that format straight into it.
    std::FILE* GetFile() const { return m_pStream; }
    const char* GetPath() const { return m_strPath.c_str(); }
    bool IsOpen() const { return m_pStream != nullptr || m_bMemoryOpen; }
    bool IsInMemory() const { return m_bInMemory; }
    // What a writer in memory wrote; empty for a file.
    const std::string& GetText() const { return m_strText; }

protected:
    [[noreturn]] static void Fail(const char* pszMessage);

private:
    void Open();
    // Reports pending text where none may be.
    void CheckBufferEmpty() const;

    std::FILE* m_pStream = nullptr;
    bool m_bInMemory = false;
    bool m_bMemoryOpen = false;
    std::string m_strText;
    bool m_bUtf8;
    std::string m_strPath;
    unsigned int m_unBufferSize;
    std::unique_ptr<char[]> m_szBuffer;
};
} // namespace IO
