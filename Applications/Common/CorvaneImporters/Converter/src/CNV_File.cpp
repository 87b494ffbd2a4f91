#include "CNV_File.h"
#include "CNV_Error.h"
#include "IO/FileServices.h"
#include "UTL/Report.h"
#include <cstring>

namespace CNV
{
namespace
{
const char* ModeText(int nMode)
{
    switch (nMode)
    {
    case FileC::OM_Read: return "rb";
    case FileC::OM_Append: return "a+b";
    case FileC::OM_ReadBinary: return "rb";
    case FileC::OM_WriteBinary: return "wb";
    default: return nullptr;
    }
}

constexpr size_t BLOCK_SIZE = 64 * 1024;

// The first line end (a line feed or a carriage return) in [pBegin, pEnd), else pEnd.
const char* FindLineEnd(const char* pBegin, const char* pEnd)
{
    const auto* pFeed = static_cast<const char*>(std::memchr(pBegin, '\n', static_cast<size_t>(pEnd - pBegin)));
    const char* pBefore = pFeed != nullptr ? pFeed : pEnd;
    const auto* pReturn = static_cast<const char*>(std::memchr(pBegin, '\r', static_cast<size_t>(pBefore - pBegin)));
    return pReturn != nullptr ? pReturn : pBefore;
}
} // namespace

FileC::~FileC()
{
    if (m_pStream != nullptr)
    {
        std::fclose(m_pStream);
    }
}

uint64_t FileC::GetFileSize(const char* pszPath)
{
    return pszPath != nullptr ? IO::Native::FileSize(pszPath) : 0;
}

void FileC::SetPath(const char* pszPath)
{
    UTL_VERIFY(IsOpen() == false);
    m_strPath = pszPath != nullptr ? pszPath : "";
}

void FileC::Open(int nMode, const char* pszPath)
{
    if (m_pStream != nullptr)
    {
        UTL_ASSERT_TEXT("false");
        Close();
    }
    if (pszPath != nullptr)
    {
        m_strPath = pszPath;
    }
    // Text is read in byte mode: the line ends are the reader's business on every platform.
    const char* pszMode = ModeText(nMode);
    m_pStream = pszMode != nullptr ? std::fopen(m_strPath.c_str(), pszMode) : nullptr;
    m_nLineNumber = 0;
    DropBuffer();
    if (m_pStream == nullptr)
    {
        throw ErrorC(6, StringC::FromUtf8(m_strPath));
    }
}

void FileC::Close()
{
    if (!UTL_VERIFY(0 != m_pStream))
    {
        return;
    }
    m_strLine.clear();
    DropBuffer();
    const int nResult = std::fclose(m_pStream);
    m_pStream = nullptr;
    if (nResult != 0)
    {
        throw ErrorC(7, StringC::FromUtf8(m_strPath));
    }
}

void FileC::DropBuffer()
{
    m_nAt = 0;
    m_nEnd = 0;
}

bool FileC::Fill()
{
    if (!m_pBlock)
    {
        m_pBlock = std::make_unique<char[]>(BLOCK_SIZE);
    }
    const off_t llPosition = ::ftello(m_pStream);
    m_ullBlockStart = llPosition > 0 ? static_cast<uint64_t>(llPosition) : 0;
    m_nAt = 0;
    m_nEnd = std::fread(m_pBlock.get(), 1, BLOCK_SIZE, m_pStream);
    if (std::ferror(m_pStream))
    {
        DropBuffer();
        throw ErrorC(8, StringC::FromUtf8(m_strPath + ":" + std::to_string(m_nLineNumber + 1)));
    }
    return m_nEnd > 0;
}

const char* FileC::ReadOne()
{
    if (m_nAt == m_nEnd && !Fill())
    {
        return nullptr;
    }
    if (const char* pszLine = LineInBlock())
    {
        return pszLine;
    }
    m_strLine.clear();
    // The line, across blocks where it runs on; a last line may have no end.
    for (;;)
    {
        const char* pBegin = m_pBlock.get() + m_nAt;
        const char* pEnd = m_pBlock.get() + m_nEnd;
        const char* pStop = FindLineEnd(pBegin, pEnd);
        m_strLine.append(pBegin, pStop);
        m_nAt = static_cast<size_t>(pStop - m_pBlock.get());
        if (pStop != pEnd)
        {
            break;
        }
        if (!Fill())
        {
            ++m_nLineNumber;
            return m_strLine.c_str();
        }
    }
    // A carriage return with a line feed after it ends the line as one.
    if (m_pBlock[m_nAt++] == '\r' && (m_nAt < m_nEnd || Fill()) && m_pBlock[m_nAt] == '\n')
    {
        ++m_nAt;
    }
    ++m_nLineNumber;
    return m_strLine.c_str();
}

const char* FileC::LineInBlock()
{
    // Most lines end inside the block: they are handed out where they stand, their end
    // overwritten by the string's. A carriage return as the block's last byte may have its
    // line feed in the next block, which would overwrite this one.
    char* pBegin = m_pBlock.get() + m_nAt;
    const char* pEnd = m_pBlock.get() + m_nEnd;
    char* pStop = pBegin + (FindLineEnd(pBegin, pEnd) - pBegin);
    if (pStop == pEnd || (*pStop == '\r' && pStop + 1 == pEnd))
    {
        return nullptr;
    }
    const bool bPair = *pStop == '\r' && pStop[1] == '\n';
    *pStop = '\0';
    m_nAt = static_cast<size_t>(pStop - m_pBlock.get()) + (bPair ? 2 : 1);
    ++m_nLineNumber;
    return pBegin;
}

const char* FileC::ReadLine(unsigned int nLine)
{
    if (!UTL_VERIFY(IsOpen() == true))
    {
        return nullptr;
    }
    if (nLine != 0)
    {
        std::rewind(m_pStream);
        DropBuffer();
        m_nLineNumber = 0;
        for (unsigned int n = 1; n < nLine; ++n)
        {
            if (ReadOne() == nullptr)
            {
                return nullptr;
            }
        }
    }
    return ReadOne();
}

uint64_t FileC::Tell() const
{
    if (m_pStream == nullptr)
    {
        return 0;
    }
    // Where the lines read so far end, not where the block read ahead does.
    if (m_nEnd > 0)
    {
        return m_ullBlockStart + m_nAt;
    }
    const off_t llPosition = ::ftello(m_pStream);
    return llPosition > 0 ? static_cast<uint64_t>(llPosition) : 0;
}

void FileC::Seek(const uint64_t& ullPosition)
{
    if (m_pStream != nullptr)
    {
        ::fseeko(m_pStream, static_cast<off_t>(ullPosition), SEEK_SET);
        DropBuffer();
    }
}
} // namespace CNV
