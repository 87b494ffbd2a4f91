/*
 * Sends bytes to a C runtime file or to a string in memory behind one set of write calls. The
 * string functions convert their text first and end in WriteBytes, which picks the target; PutChar
 * takes its own way to the file. The constructors open the writer, and Reopen continues after a
 * Close. Writing bytes to a closed writer throws, and so do failed writes, flushes and closes,
 * except in the destructor.
 */
#include "IO_StreamWriter.h"
#include "IO_IOException.h"
#include "IO_Utf8.h"
#include "UTL/Report.h"
#include <cwchar>

namespace IO
{
StreamWriterC::StreamWriterC(const char* pszPath, bool bUtf8, unsigned int unBufferSize)
    : m_bUtf8(bUtf8), m_strPath(pszPath != nullptr ? pszPath : ""), m_unBufferSize(unBufferSize)
{
    Open();
}

StreamWriterC::StreamWriterC(const StringC& strPath, bool bUtf8, unsigned int unBufferSize)
    : m_bUtf8(bUtf8), m_strPath(strPath.ToUtf8()), m_unBufferSize(unBufferSize)
{
    Open();
}

StreamWriterC::StreamWriterC(bool bUtf8) : m_bInMemory(true), m_bUtf8(bUtf8), m_unBufferSize(0)
{
    Open();
}

StreamWriterC::~StreamWriterC()
{
    CheckBufferEmpty();
    if (m_pStream != nullptr)
    {
        // The result is dropped, so a caller that must learn of a failed close calls Close before
        // the writer goes.
        std::fclose(m_pStream);
    }
}

void StreamWriterC::Fail(const char* pszMessage)
{
    throw IOException(StringC::FromUtf8(pszMessage), StringC(L"StreamWriterC"));
}

void StreamWriterC::Open()
{
    if (m_bInMemory)
    {
        m_bMemoryOpen = true;
        // The signature goes into the text itself, so GetText starts with the same three bytes as
        // a UTF-8 file.
        m_strText = m_bUtf8 ? "\xEF\xBB\xBF" : "";
        m_szBuffer = std::make_unique<char[]>(1);
        m_szBuffer[0] = '\0';
        return;
    }
    m_pStream = std::fopen(m_strPath.c_str(), "wb");
    if (m_pStream == nullptr || (m_bUtf8 && !WriteSignature(m_pStream)))
    {
        // Open runs inside the constructors, and an exception there means the destructor never
        // runs. The file has to be closed here or its handle would leak.
        if (m_pStream != nullptr)
        {
            std::fclose(m_pStream);
            m_pStream = nullptr;
        }
        Fail("Opening file for writing failed.");
    }
    // The extra byte holds the terminator, so index 0 exists even with a buffer size of 0.
    m_szBuffer = std::make_unique<char[]>(static_cast<size_t>(m_unBufferSize) + 1);
    m_szBuffer[0] = '\0';
}

void StreamWriterC::CheckBufferEmpty() const
{
    if (m_szBuffer && m_szBuffer[0] != '\0')
    {
        UTL_ASSERT_TEXT("m_szBuffer[0] == 0");
    }
}

void StreamWriterC::Close()
{
    m_bMemoryOpen = false;
    if (m_pStream == nullptr)
    {
        return;
    }
    CheckBufferEmpty();
    std::FILE* pStream = m_pStream;
    // The member is cleared before the close is tried: if that fails and throws, the writer
    // already counts as closed and the destructor does not close the same file twice.
    m_pStream = nullptr;
    if (std::fclose(pStream) != 0)
    {
        Fail("Can't close file.");
    }
}

void StreamWriterC::Reopen()
{
    if (IsOpen())
    {
        return;
    }
    if (m_bInMemory)
    {
        // The text stays as it was, so later writes continue behind it just as they do in a file
        // opened for appending.
        m_bMemoryOpen = true;
        return;
    }
    // No signature is written here, because a second one would end up in the middle of the file.
    m_pStream = std::fopen(m_strPath.c_str(), "ab");
    if (m_pStream == nullptr)
    {
        Fail("Opening file for adding failed.");
    }
    if (m_szBuffer)
    {
        m_szBuffer[0] = '\0';
    }
}

void StreamWriterC::Flush()
{
    if (m_pStream != nullptr && std::fflush(m_pStream) != 0)
    {
        Fail("Can't write to file.");
    }
}

void StreamWriterC::WriteBytes(const char* pData, size_t nCount)
{
    // An empty write returns before the target is looked at, so it does not fail even on a closed
    // writer.
    if (nCount == 0)
    {
        return;
    }
    CheckBufferEmpty();
    if (m_bMemoryOpen)
    {
        m_strText.append(pData, nCount);
        return;
    }
    if (m_pStream == nullptr || std::fwrite(pData, 1, nCount, m_pStream) != nCount)
    {
        Fail("Can't write to file.");
    }
}

void StreamWriterC::WriteChar(char c)
{
    WriteBytes(&c, 1);
}

int StreamWriterC::PutChar(int c)
{
    if (m_bMemoryOpen)
    {
        WriteChar(static_cast<char>(c));
        // The result is the byte as a value from 0 to 255: PutChar(-1) writes 0xFF and returns
        // 255, not EOF.
        return c & 0xFF;
    }
    CheckBufferEmpty();
    if (m_pStream == nullptr || std::fputc(c, m_pStream) == EOF)
    {
        Fail("Can't write to file.");
    }
    return c & 0xFF;
}

void StreamWriterC::WriteString(const char* psz)
{
    if (psz != nullptr)
    {
        WriteBytes(psz, std::char_traits<char>::length(psz));
    }
}

void StreamWriterC::WriteString(const wchar_t* psz)
{
    if (psz == nullptr)
    {
        return;
    }
    const std::string strUtf8 = EncodeUtf8(psz, std::wcslen(psz));
    if (m_bUtf8)
    {
        WriteBytes(strUtf8.data(), strUtf8.size());
        return;
    }
    // Without UTF-8 the file holds Latin-1; characters beyond it become "?".
    std::string strNarrow;
    for (const wchar_t* p = psz; *p != L'\0'; ++p)
    {
        // One wide unit gives one byte: U+00E9 becomes 0xE9, U+20AC becomes "?". Where wchar_t has
        // 16 bits, a character stored as a surrogate pair gives two question marks.
        strNarrow += *p < 0x100 ? static_cast<char>(*p) : '?';
    }
    WriteBytes(strNarrow.data(), strNarrow.size());
}

void StreamWriterC::WriteLatin1AsUtf8(const char* pData, size_t nLength)
{
    std::string strOut;
    strOut.reserve(nLength);
    for (size_t i = 0; i < nLength; ++i)
    {
        const unsigned char b = static_cast<unsigned char>(pData[i]);
        if (b < 0x80)
        {
            strOut += static_cast<char>(b);
            continue;
        }
        // The top two bits go into the lead byte and the lower six into the second: 0xE9 gives
        // 0xC0 | 3 = 0xC3 and 0x80 | 0x29 = 0xA9.
        strOut += static_cast<char>(0xC0 | (b >> 6));
        strOut += static_cast<char>(0x80 | (b & 0x3F));
    }
    WriteBytes(strOut.data(), strOut.size());
}

void StreamWriterC::AppendFile(const char* pszPath)
{
    // Binary mode keeps the bytes unchanged. A source that cannot be opened leaves the target as
    // it is and raises no exception.
    std::FILE* pSource = std::fopen(pszPath, "rb");
    if (pSource == nullptr)
    {
        return;
    }
    char aBuffer[64 * 1024];
    size_t nRead = std::fread(aBuffer, 1, sizeof(aBuffer), pSource);
    size_t nSkip = 0;
    // A first byte of 0xEF is taken as the start of a signature, so the other two bytes must
    // follow. A Latin-1 file that begins with that byte is therefore refused, before anything is
    // appended.
    if (nRead > 0 && static_cast<unsigned char>(aBuffer[0]) == 0xEF)
    {
        if (nRead < 3 || static_cast<unsigned char>(aBuffer[1]) != 0xBB || static_cast<unsigned char>(aBuffer[2]) != 0xBF)
        {
            std::fclose(pSource);
            Fail("Opening file for append failed.");
        }
        nSkip = 3;
    }
    while (nRead > 0)
    {
        // The source is a plain handle that nothing closes during unwinding, so it is closed here
        // before the exception travels on.
        try
        {
            WriteBytes(aBuffer + nSkip, nRead - nSkip);
        }
        catch (...)
        {
            std::fclose(pSource);
            throw;
        }
        // The signature can stand in the first block alone; later blocks are copied whole.
        nSkip = 0;
        nRead = std::fread(aBuffer, 1, sizeof(aBuffer), pSource);
    }
    // fread returns 0 at the end of the file and on an error alike, so ferror tells them apart,
    // and it must be asked before fclose. Blocks copied before the error stay in the target.
    const bool bFailed = std::ferror(pSource) != 0;
    std::fclose(pSource);
    if (bFailed)
    {
        Fail("Opening file for append failed.");
    }
}

void StreamWriterC::AppendText(std::string_view strText)
{
    if (strText.starts_with("\xEF\xBB\xBF"))
    {
        strText.remove_prefix(3);
    }
    WriteBytes(strText.data(), strText.size());
}

bool StreamWriterC::WriteSignature(std::FILE* pStream)
{
    if (pStream == nullptr)
    {
        return false;
    }
    char aSignature[4] = {};
    const wchar_t aMark[] = {0xFEFF};
    if (EncodeUtf8Units(aMark, 0, aSignature, 2) != 0)
    {
        return false;
    }
    return std::fwrite(aSignature, 1, 3, pStream) == 3;
}

bool StreamWriterC::WriteBom(std::FILE* pStream, bool bUtf8)
{
    if (pStream == nullptr)
    {
        return false;
    }
    static const char aUtf8[] = {'\xEF', '\xBB', '\xBF'};
    static const char aUtf16[] = {'\xFF', '\xFE'};
    // The UTF-16 mark is U+FEFF with its low byte first, which announces little-endian text.
    return bUtf8 ? std::fwrite(aUtf8, 1, 3, pStream) == 3 : std::fwrite(aUtf16, 1, 2, pStream) == 2;
}
} // namespace IO
