/*
 * Reads the calibration numbers out of the device's XML file by text search and puts a new bias
 * into it. Read and WriteBias both begin with LoadText, which fills m_strText and the positions
 * m_nStart and m_nEnd; the search methods work on that text and mean something only until it is
 * cleared at the end of the call. Numbers reach the members only once the whole operation has
 * succeeded, so a failure leaves the earlier ones in place.
 */
#include "CVL_K700Config.h"

#include "ABL/AppSystemInfoC.h"
#include "ABLPorts/SensorC.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>

namespace CVL
{
namespace
{
// Bounds the search through the width list: a selected entry after the hundredth is not found.
constexpr size_t MAX_ENTRIES = 100;
constexpr const char* ENTRY_TAG = "<Ancho>";
// Counts both angle brackets; it must change together with ENTRY_TAG, as ReadSelectedEntry steps
// over the tag by it.
constexpr size_t ENTRY_TAG_LENGTH = 7;

// The path as the C library takes it; false when it would have to be cut.
bool ToFilePath(const StringC& strPath, std::string& strFile)
{
    strFile = strPath.ToUtf8();
    // The size has to stay below PATH_MAX because that limit includes the terminating zero.
    return !strFile.empty() && strFile.size() < PATH_MAX;
}

// The written file on the disk, not only in the system's buffers, before it takes the
// original's place.
bool SyncFile(const std::string& strFile)
{
    const int nFd = open(strFile.c_str(), O_RDONLY);
    if (nFd < 0)
    {
        return false;
    }
    const bool bSynced = fsync(nFd) == 0;
    // The close stands first so that it runs even when the sync has failed.
    return close(nFd) == 0 && bSynced;
}

// All of the text into the open file, however few bytes each write takes.
bool WriteAll(int nFd, const std::string& strText)
{
    size_t nDone = 0;
    while (nDone < strText.size())
    {
        const ssize_t nWritten = write(nFd, strText.data() + nDone, strText.size() - nDone);
        // Zero counts as a failure too; otherwise the loop would never end once no more bytes are
        // taken.
        if (nWritten <= 0)
        {
            return false;
        }
        nDone += static_cast<size_t>(nWritten);
    }
    return true;
}

// The text in the place of the file: written beside it under a name of its own, then renamed
// over it with the original's permissions; on any failure the original stays.
bool ReplaceFile(const std::string& strFile, const std::string& strText)
{
    // Supplies the permissions for the new file and makes a missing original a failure, so this
    // never creates a file where none was.
    struct stat oStat{};
    if (stat(strFile.c_str(), &oStat) != 0)
    {
        return false;
    }
    // In the same folder, hence on the same file system, where rename can replace the original in
    // one step.
    std::string strNew = strFile + ".XXXXXX";
    if (strNew.size() >= PATH_MAX)
    {
        return false;
    }
    // mkstemp puts the real name into strNew in place of the six X characters; the sync, the
    // rename and the removal below rely on that.
    const int nFd = mkstemp(strNew.data());
    if (nFd < 0)
    {
        return false;
    }
    // mkstemp opens the file for its owner alone, so the original's mode is set; the mask 07777
    // leaves out the file type bits that stat returns with it.
    bool bWritten = fchmod(nFd, oStat.st_mode & 07777) == 0 && WriteAll(nFd, strText);
    // The close comes first in the condition so that the descriptor is released after a failed
    // write as well.
    bWritten = close(nFd) == 0 && bWritten && SyncFile(strNew);
    if (!bWritten || std::rename(strNew.c_str(), strFile.c_str()) != 0)
    {
        std::remove(strNew.c_str());
        return false;
    }
    return true;
}

// The bias as the device's file writes it: fifteen decimals after a decimal comma.
std::string BiasText(double dBiasDeg)
{
    char aNumber[64];
    std::snprintf(aNumber, sizeof aNumber, "%.15lf", dBiasDeg);
    std::string strNumber(aNumber);
    for (char& c : strNumber)
    {
        // 0.5 ends up as 0,500000000000000; GetElementNumber turns the comma back when it reads
        // the bias.
        c = c == '.' ? ',' : c;
    }
    return strNumber;
}
} // namespace

bool K700ConfigC::GetFilePath(StringC& strPath)
{
    StringC strFolder;
    if (!CPI::SensorC::GetInstance()->GetPath(ABL::AppSystemInfoC::eLocalMemory, CPI::ftUserAscii, strFolder))
    {
        strPath = StringC();
        return false;
    }
    // The name is appended without a separator, so the folder has to end with its own.
    strPath = StringC::FromUtf8(strFolder.ToUtf8() + FILE_NAME);
    std::string strFile;
    return ToFilePath(strPath, strFile);
}

bool K700ConfigC::FileExists(const StringC& strPath)
{
    std::string strFile;
    struct stat oStat{};
    // Only a regular file counts; a folder of that name does not.
    return ToFilePath(strPath, strFile) && stat(strFile.c_str(), &oStat) == 0 && S_ISREG(oStat.st_mode);
}

bool K700ConfigC::LoadText(const StringC& strPath)
{
    m_strText.clear();
    std::string strFile;
    if (!FileExists(strPath) || !ToFilePath(strPath, strFile))
    {
        return false;
    }
    // Read whole, every byte as it stands: what is written back differs only in the bias.
    std::FILE* poFile = std::fopen(strFile.c_str(), "rb");
    if (poFile == nullptr)
    {
        return false;
    }
    char aBlock[4096];
    size_t nRead = 0;
    while ((nRead = std::fread(aBlock, 1, sizeof aBlock, poFile)) > 0)
    {
        m_strText.append(aBlock, nRead);
    }
    const bool bRead = std::ferror(poFile) == 0;
    std::fclose(poFile);
    // Both positions are where the tags begin, so m_nEnd can serve as the limit before which an
    // element of the device must be closed.
    m_nStart = FindTag("<K700>", 0);
    if (!bRead || m_nStart == std::string::npos)
    {
        return false;
    }
    m_nEnd = FindTag("</K700>", m_nStart);
    return m_nEnd != std::string::npos && m_strText.size() > 3;
}

// Takes the next match and looks back for the last comment opened before it. If that comment was
// closed before the match, or there is none, the match counts; otherwise the search goes on behind
// the comment. With a comment from 10 whose end mark stands at 30, a tag at 20 is skipped and the
// search resumes at 33. A comment that is never closed hides everything after it.
size_t K700ConfigC::FindTag(const std::string& strTag, size_t nFrom) const
{
    while (nFrom < m_strText.size())
    {
        const size_t nAt = m_strText.find(strTag, nFrom);
        const size_t nComment = nAt == std::string::npos ? std::string::npos : m_strText.rfind("<!--", nAt);
        const size_t nCommentEnd = nComment == std::string::npos ? std::string::npos : m_strText.find("-->", nComment + 4);
        if (nComment == std::string::npos || (nCommentEnd != std::string::npos && nCommentEnd + 3 <= nAt))
        {
            return nAt;
        }
        nFrom = nCommentEnd == std::string::npos ? std::string::npos : nCommentEnd + 3;
    }
    return std::string::npos;
}

bool K700ConfigC::FindElement(const std::string& strName, size_t nFrom, size_t nLimit, size_t& nContent,
                              size_t& nClose) const
{
    // The tag is matched literally, so one with attributes is not found.
    const size_t nOpen = FindTag("<" + strName + ">", nFrom);
    if (nOpen == std::string::npos || nOpen >= nLimit)
    {
        return false;
    }
    nContent = m_strText.find('>', nOpen) + 1;
    const std::string strClose = "</" + strName + ">";
    // The first closing tag of the name ends the element, even if it belongs to a nested element
    // of the same name.
    nClose = FindTag(strClose, nContent);
    return nClose != std::string::npos && (nLimit == std::string::npos || nClose + strClose.size() <= nLimit);
}

std::string K700ConfigC::GetElementText(const std::string& strName, size_t nFrom, size_t nLimit) const
{
    size_t nContent = 0, nClose = 0;
    // An absent element and an empty one give the same result.
    return FindElement(strName, nFrom, nLimit, nContent, nClose) ? m_strText.substr(nContent, nClose - nContent)
                                                                 : std::string();
}

bool K700ConfigC::GetElementNumber(const std::string& strName, size_t nFrom, bool bCommaAllowed, double& dValue,
                                   size_t nLimit) const
{
    dValue = -1.0;
    std::string strContent = GetElementText(strName, nFrom, nLimit);
    if (bCommaAllowed)
    {
        for (char& c : strContent)
        {
            c = c == ',' ? '.' : c;
        }
    }
    return !strContent.empty() && std::sscanf(strContent.c_str(), "%lf", &dValue) == 1;
}

bool K700ConfigC::ReadSelectedEntry(size_t nListStart, size_t nListEnd, const std::string& strSelected,
                                    NumbersS& oNumbers) const
{
    size_t nSearch = nListStart;
    for (size_t nEntry = 0; nEntry < MAX_ENTRIES; ++nEntry)
    {
        const size_t nEntryStart = FindTag(ENTRY_TAG, nSearch);
        if (nEntryStart == std::string::npos || nEntryStart >= nListEnd)
        {
            return false;
        }
        // An entry reaches from its start tag to the next entry, which begins after its own
        // nested width element, or to the list's end: nothing of another entry is its.
        const size_t nContent = nEntryStart + ENTRY_TAG_LENGTH;
        // An entry and the width nested in it share one tag name, so the tags alternate: with an
        // entry at 100, its width at 150 and the next entry at 200, the limit is 200. For the last
        // entry it is the list's end.
        const size_t nWidth = FindTag(ENTRY_TAG, nContent);
        const size_t nNext = nWidth == std::string::npos ? std::string::npos : FindTag(ENTRY_TAG, nWidth + ENTRY_TAG_LENGTH);
        const size_t nLimit = std::min(nNext, nListEnd);
        nSearch = std::min(nLimit, m_strText.size());
        if (GetElementText("Nombre", nContent, nLimit) != strSelected)
        {
            continue;
        }
        // Searching from behind the entry's own tag makes Ancho find the nested width. The first
        // entry with the selected name decides: if one of its numbers is missing, no later entry
        // is tried.
        return GetElementNumber("ConstanteJ", nContent, false, oNumbers.dConstanteJ, nLimit) &&
               GetElementNumber("Ancho", nContent, false, oNumbers.dAncho, nLimit) &&
               GetElementNumber("ValorZero", nContent, false, oNumbers.dValorZero, nLimit);
    }
    return false;
}

bool K700ConfigC::Read(const StringC& strPath)
{
    if (!LoadText(strPath))
    {
        m_strText.clear();
        return false;
    }
    NumbersS oNumbers;
    const size_t nListStart = FindTag("<Anchos>", m_nStart);
    const size_t nListEnd = nListStart == std::string::npos ? std::string::npos : FindTag("</Anchos>", nListStart);
    const std::string strSelected = GetElementText("AnchoSeleccionado", m_nStart);
    const bool bRead = nListEnd != std::string::npos &&
                       GetElementNumber("ConstanteM", m_nStart, false, oNumbers.dConstanteM) &&
                       GetElementNumber("BIAS", m_nStart, true, oNumbers.dBias) &&
                       GetElementNumber("FactorEscalado", m_nStart, false, oNumbers.dFactorEscalado) &&
                       !strSelected.empty() && ReadSelectedEntry(nListStart, nListEnd, strSelected, oNumbers);
    m_strText.clear();
    // A width of 0 or less is refused, so IsValid holds after each successful Read.
    if (!bRead || oNumbers.dAncho <= 0.0)
    {
        return false;
    }
    m_dConstanteM = oNumbers.dConstanteM;
    m_dBias = oNumbers.dBias;
    m_dFactorEscalado = oNumbers.dFactorEscalado;
    m_dAncho = oNumbers.dAncho;
    m_dConstanteJ = oNumbers.dConstanteJ;
    m_dValorZero = oNumbers.dValorZero;
    return true;
}

bool K700ConfigC::WriteBias(const StringC& strPath, double dBiasDeg)
{
    std::string strFile;
    // Loaded afresh, so the positions and all other bytes are those of the file as it stands now.
    if (!ToFilePath(strPath, strFile) || !LoadText(strPath))
    {
        m_strText.clear();
        return false;
    }
    // Only the bias's own text changes, every other byte stays as the device's maker wrote
    // it: the text before anything nested in the element, its white space around the number kept.
    size_t nContent = 0, nClose = 0;
    if (!FindElement("BIAS", m_nStart, m_nEnd, nContent, nClose))
    {
        m_strText.clear();
        return false;
    }
    const size_t nTextEnd = std::min(m_strText.find('<', nContent), nClose);
    const size_t nNumber = std::min(m_strText.find_first_not_of(" \t\r\n", nContent), nTextEnd);
    // For " 0,25 " with content from 106, the number runs from 107 to 110 and four characters are
    // replaced. In an empty or blank element this search goes back to the tag's own bracket,
    // before nNumber, so the next line makes the range empty and the number is inserted.
    size_t nNumberEnd = m_strText.find_last_not_of(" \t\r\n", nTextEnd - 1);
    nNumberEnd = nNumberEnd == std::string::npos || nNumberEnd < nNumber ? nNumber : nNumberEnd + 1;
    m_strText.replace(nNumber, nNumberEnd - nNumber, BiasText(dBiasDeg));
    const bool bWritten = ReplaceFile(strFile, m_strText);
    m_strText.clear();
    if (!bWritten)
    {
        return false;
    }
    // Set only after the file has been replaced, so the member does not run ahead of what is
    // stored.
    m_dBias = dBiasDeg;
    return true;
}
} // namespace CVL
