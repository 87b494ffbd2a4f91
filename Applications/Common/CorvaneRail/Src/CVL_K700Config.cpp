#include "CVL_K700Config.h"

#include "ABL/AppSystemInfoC.h"
#include "ABLPorts/SensorC.h"
#include "UTL/Report.h"
#include "XML/AnyXMLDocObjectC.h"
#include "XML/ControllerC.h"
#include "XML/WriterC.h"
#include "XML/XmlErrorC.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cwchar>

namespace CVL
{
namespace
{
constexpr size_t MAX_ENTRIES = 100;
constexpr const char* ENTRY_TAG = "<Ancho>";
constexpr size_t ENTRY_TAG_LENGTH = 7;

// The path as the C library takes it; false when it would have to be cut.
bool ToFilePath(const StringC& strPath, std::string& strFile)
{
    strFile = strPath.ToUtf8();
    return !strFile.empty() && strFile.size() < PATH_MAX;
}

// The first element of that name in document order, the element itself included.
XML::XMLDocObjectC* FindElement(XML::XMLDocObjectC& oElement, const wchar_t* pszName)
{
    if (std::wcscmp(oElement.GetElementName(), pszName) == 0)
    {
        return &oElement;
    }
    for (auto it = oElement.ChildrenBegin(); it != oElement.ChildrenEnd(); ++it)
    {
        if (XML::XMLDocObjectC* poFound = FindElement(**it, pszName))
        {
            return poFound;
        }
    }
    return nullptr;
}

// The whole document, its elements with their attributes, texts and children; empty when
// the file is no well-formed XML.
XML::RGCRefC<XML::XMLDocObjectC> ReadDocument(const std::string& strFile)
{
    try
    {
        XML::ControllerC oReader(strFile.c_str());
        oReader.SetDefaultCreator(&XML::CreateDefaultDocObject);
        XML::RGCRefC<XML::XMLDocObjectC> spRoot = oReader.ReadRoot();
        if (spRoot && spRoot->Process())
        {
            return spRoot;
        }
    }
    catch (const XML::XmlErrorC& oError)
    {
        UTL_LOG(UTL::LOG_Info, "%s cannot be read as XML: %s\n", strFile.c_str(), oError.GetMessage());
    }
    return {};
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
    return close(nFd) == 0 && bSynced;
}

// The document in the place of the file: written beside it under a name of its own, then
// renamed over it with the original's permissions; on any failure the original stays.
bool ReplaceFile(const std::string& strFile, const XML::XMLDocObjectC& oRoot)
{
    struct stat oStat{};
    if (stat(strFile.c_str(), &oStat) != 0)
    {
        return false;
    }
    std::string strNew = strFile + ".XXXXXX";
    if (strNew.size() >= PATH_MAX)
    {
        return false;
    }
    const int nFd = mkstemp(strNew.data());
    if (nFd < 0)
    {
        return false;
    }
    bool bWritten = fchmod(nFd, oStat.st_mode & 07777) == 0;
    bWritten = close(nFd) == 0 && bWritten;
    XML::WriterC oWriter;
    if (bWritten && oWriter.Open(strNew.c_str(), 0, 0))
    {
        oRoot.Write(oWriter);
    }
    bWritten = oWriter.Close() && bWritten && SyncFile(strNew);
    if (!bWritten || std::rename(strNew.c_str(), strFile.c_str()) != 0)
    {
        std::remove(strNew.c_str());
        return false;
    }
    return true;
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
    strPath = StringC::FromUtf8(strFolder.ToUtf8() + FILE_NAME);
    std::string strFile;
    return ToFilePath(strPath, strFile);
}

bool K700ConfigC::FileExists(const StringC& strPath)
{
    std::string strFile;
    struct stat oStat{};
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
    std::FILE* poFile = std::fopen(strFile.c_str(), "r");
    if (poFile == nullptr)
    {
        return false;
    }
    char aLine[512];
    while (std::fgets(aLine, sizeof aLine, poFile) != nullptr)
    {
        m_strText += aLine;
    }
    const bool bRead = std::ferror(poFile) == 0;
    std::fclose(poFile);
    m_nStart = m_strText.find("<K700>");
    if (!bRead || m_nStart == std::string::npos)
    {
        return false;
    }
    m_nEnd = m_strText.find("</K700>", m_nStart);
    return m_nEnd != std::string::npos && m_strText.size() > 3;
}

std::string K700ConfigC::GetElementText(const std::string& strName, size_t nFrom, size_t nLimit) const
{
    const size_t nOpen = m_strText.find("<" + strName + ">", nFrom);
    if (nOpen == std::string::npos || nOpen >= nLimit)
    {
        return std::string();
    }
    const size_t nContent = m_strText.find('>', nOpen) + 1;
    const std::string strClose = "</" + strName + ">";
    const size_t nClose = m_strText.find(strClose, nContent);
    if (nClose == std::string::npos || (nLimit != std::string::npos && nClose + strClose.size() > nLimit))
    {
        return std::string();
    }
    return m_strText.substr(nContent, nClose - nContent);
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
        const size_t nEntryStart = m_strText.find(ENTRY_TAG, nSearch);
        if (nEntryStart == std::string::npos || nEntryStart >= nListEnd)
        {
            return false;
        }
        // An entry reaches from its start tag to the next entry, which begins after its own
        // nested width element, or to the list's end: nothing of another entry is its.
        const size_t nContent = nEntryStart + ENTRY_TAG_LENGTH;
        const size_t nWidth = m_strText.find(ENTRY_TAG, nContent);
        const size_t nNext = nWidth == std::string::npos ? std::string::npos : m_strText.find(ENTRY_TAG, nWidth + ENTRY_TAG_LENGTH);
        const size_t nLimit = std::min(nNext, nListEnd);
        nSearch = std::min(nLimit, m_strText.size());
        if (GetElementText("Nombre", nContent, nLimit) != strSelected)
        {
            continue;
        }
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
    const size_t nListStart = m_strText.find("<Anchos>", m_nStart);
    const size_t nListEnd = nListStart == std::string::npos ? std::string::npos : m_strText.find("</Anchos>", nListStart);
    const std::string strSelected = GetElementText("AnchoSeleccionado", m_nStart);
    const bool bRead = nListEnd != std::string::npos &&
                       GetElementNumber("ConstanteM", m_nStart, false, oNumbers.dConstanteM) &&
                       GetElementNumber("BIAS", m_nStart, true, oNumbers.dBias) &&
                       GetElementNumber("FactorEscalado", m_nStart, false, oNumbers.dFactorEscalado) &&
                       !strSelected.empty() && ReadSelectedEntry(nListStart, nListEnd, strSelected, oNumbers);
    m_strText.clear();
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
    if (!FileExists(strPath) || !ToFilePath(strPath, strFile))
    {
        return false;
    }
    // Only the bias element's text changes: the file goes through the XML reader and writer,
    // so that an element in an unexpected place (another inside the bias) is kept whole.
    const XML::RGCRefC<XML::XMLDocObjectC> spRoot = ReadDocument(strFile);
    XML::XMLDocObjectC* poDevice = spRoot ? FindElement(*spRoot, L"K700") : nullptr;
    XML::XMLDocObjectC* poBias = poDevice != nullptr ? FindElement(*poDevice, L"BIAS") : nullptr;
    if (poBias == nullptr)
    {
        return false;
    }
    char aNumber[64];
    std::snprintf(aNumber, sizeof aNumber, "%.15lf", dBiasDeg);
    std::string strNumber(aNumber);
    for (char& c : strNumber)
    {
        c = c == '.' ? ',' : c;
    }
    poBias->SetText(StringC::FromUtf8(strNumber).GetWStr());
    if (!ReplaceFile(strFile, *spRoot))
    {
        return false;
    }
    m_dBias = dBiasDeg;
    return true;
}
} // namespace CVL
