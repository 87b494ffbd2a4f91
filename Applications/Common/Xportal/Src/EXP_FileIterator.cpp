#include "EXP_FileIterator.h"

#include "CPI/FileInfoC.h"
#include "IO/FileFindC.h"
#include "IO/FileServices.h"
#include "UTL/Report.h"

namespace EXP
{
FileIteratorC::FileIteratorC(const StringC& strFolder, const StringC& strPattern) : m_strFolder(strFolder)
{
    IO::FileFindC oFind;
    CPI::FileInfoC oEntry;
    for (int nResult = oFind.FindFirst(strFolder + strPattern, oEntry); nResult == 0; nResult = oFind.FindNext(oEntry))
    {
        m_vecFiles.emplace_back(oEntry);
    }
}

bool FileIteratorC::Next()
{
    if (IsAtLast())
    {
        return false;
    }
    ++m_nCurrent;
    return true;
}

bool FileIteratorC::Previous()
{
    if (IsAtFirst())
    {
        return false;
    }
    --m_nCurrent;
    return true;
}

void FileIteratorC::GoToEnd(bool bLast) { m_nCurrent = bLast && !m_vecFiles.empty() ? m_vecFiles.size() - 1 : 0; }

bool FileIteratorC::Search(const StringC& strText, int nMode)
{
    if (nMode != SM_After)
    {
        for (size_t n = 0; n < m_vecFiles.size(); ++n)
        {
            if (m_vecFiles[n].strName == strText)
            {
                m_nCurrent = n;
                return true;
            }
        }
        if (nMode == SM_Equal)
        {
            return false;
        }
    }
    // The smallest name after the text, else the first file.
    const FileDataC* poBest = nullptr;
    for (size_t n = 0; n < m_vecFiles.size(); ++n)
    {
        if (strText < m_vecFiles[n].strName && (poBest == nullptr || m_vecFiles[n].strName < poBest->strName))
        {
            poBest = &m_vecFiles[n];
            m_nCurrent = n;
        }
    }
    if (poBest == nullptr)
    {
        m_nCurrent = 0;
    }
    return !m_vecFiles.empty();
}

const StringC& FileIteratorC::GetElementStr() const
{
    m_strElement = m_vecFiles.empty() ? StringC() : m_vecFiles[m_nCurrent].strName;
    return m_strElement;
}

bool FileIteratorC::DeleteSelected()
{
    if (m_vecFiles.empty() || IO::DeleteFile(m_strFolder + m_vecFiles[m_nCurrent].strName) != IO::IO_Ok)
    {
        return false;
    }
    m_vecFiles.erase(m_vecFiles.begin() + static_cast<std::ptrdiff_t>(m_nCurrent));
    if (m_nCurrent > 0)
    {
        --m_nCurrent;
    }
    return true;
}

FileDataC FileIteratorC::GetFileInfo() const
{
    if (m_vecFiles.empty())
    {
        UTL_ASSERT_TEXT("false");
        return FileDataC();
    }
    return m_vecFiles[m_nCurrent];
}
} // namespace EXP
