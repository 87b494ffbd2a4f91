#include "CNV_File.h"
#include "CNV_Error.h"
#include "UTL/Report.h"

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
    std::FILE* pFile = pszPath != nullptr ? std::fopen(pszPath, "rb") : nullptr;
    if (pFile == nullptr)
    {
        return 0;
    }
    uint64_t ullSize = 0;
    if (::fseeko(pFile, 0, SEEK_END) == 0)
    {
        const off_t llEnd = ::ftello(pFile);
        ullSize = llEnd > 0 ? static_cast<uint64_t>(llEnd) : 0;
    }
    std::fclose(pFile);
    return ullSize;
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
    const int nResult = std::fclose(m_pStream);
    m_pStream = nullptr;
    if (nResult != 0)
    {
        throw ErrorC(7, StringC::FromUtf8(m_strPath));
    }
}

bool FileC::ReadOne()
{
    m_strLine.clear();
    // One reader owns the stream: the characters are taken without the stream's lock, which
    // a design of 10^6 lines would otherwise take some 10^8 times.
    int c = getc_unlocked(m_pStream);
    if (c == EOF)
    {
        if (std::ferror(m_pStream))
        {
            throw ErrorC(8, StringC::FromUtf8(m_strPath + ":" + std::to_string(m_nLineNumber + 1)));
        }
        return false;
    }
    while (c != EOF && c != '\n' && c != '\r')
    {
        m_strLine += static_cast<char>(c);
        c = getc_unlocked(m_pStream);
    }
    if (c == '\r')
    {
        const int cNext = getc_unlocked(m_pStream);
        if (cNext != '\n' && cNext != EOF)
        {
            std::ungetc(cNext, m_pStream);
        }
    }
    if (c == EOF && std::ferror(m_pStream))
    {
        throw ErrorC(8, StringC::FromUtf8(m_strPath + ":" + std::to_string(m_nLineNumber + 1)));
    }
    ++m_nLineNumber;
    return true;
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
        m_nLineNumber = 0;
        for (unsigned int n = 1; n < nLine; ++n)
        {
            if (!ReadOne())
            {
                return nullptr;
            }
        }
    }
    return ReadOne() ? m_strLine.c_str() : nullptr;
}

uint64_t FileC::Tell() const
{
    if (m_pStream == nullptr)
    {
        return 0;
    }
    const off_t llPosition = ::ftello(m_pStream);
    return llPosition > 0 ? static_cast<uint64_t>(llPosition) : 0;
}

void FileC::Seek(const uint64_t& ullPosition)
{
    if (m_pStream != nullptr)
    {
        ::fseeko(m_pStream, static_cast<off_t>(ullPosition), SEEK_SET);
    }
}
} // namespace CNV
