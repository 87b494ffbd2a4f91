/*
 * Keeps typed settings in small binary files, one per archive, named by numbers in a common
 * settings folder. Opening for reading loads and checks the whole file; the typed reads then take
 * values from memory in the order they were written, each guarded by its tag. Opening for writing
 * starts an empty buffer that the typed writes append to, and nothing reaches the disk until Store
 * frames that buffer with header and checksum. The folder, the failure handler and the last store
 * error are shared by all archives of the process.
 */
#include "Common/ConfigSetArchiveC.h"
#include "IO/FileServices.h"
#include "IO/WholeFileWriter.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <utility>

namespace
{
// File: magic, version (u32), payload length (u32), payload, CRC-32 of all before it.
// Payload: one tag byte per value, then the value in little-endian order; strings as a
// u32 byte count and UTF-8.
constexpr char MAGIC[4] = {'C', 'S', 'A', '1'};

// The numbers stand in stored files: a new tag goes at the end, since one put in between would
// shift those after it and make existing archives unreadable.
enum TagE : uint8_t
{
    TAG_Short = 1,
    TAG_UShort,
    TAG_Long,
    TAG_ULong,
    TAG_UChar,
    TAG_Bool,
    TAG_Double,
    TAG_String
};

std::string& SettingsFolder()
{
    // Relative, so until a folder is set the archives lie below the process's current directory.
    static std::string strFolder = "settings";
    return strFolder;
}

ConfigSetArchiveC::StoreFailureHandlerT& StoreFailureHandler()
{
    static ConfigSetArchiveC::StoreFailureHandlerT s_fnHandler;
    return s_fnHandler;
}

// The cause of the last store when it failed, 0 after one that succeeded: a medium that
// refuses one archive refuses the next ones a step stores too, and is told once.
int& LastStoreError()
{
    static int s_nError = 0;
    return s_nError;
}

uint32_t Crc32(const uint8_t* p, size_t n)
{
    uint32_t crc = 0xFFFFFFFFu;
    for (size_t i = 0; i < n; ++i)
    {
        crc ^= p[i];
        for (int k = 0; k < 8; ++k)
        {
            // The subtraction gives all ones when the lowest bit is set and zero otherwise, so the
            // polynomial is applied without a branch.
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
        }
    }
    return ~crc;
}

void PutU32(std::vector<uint8_t>& v, uint32_t u)
{
    for (int i = 0; i < 4; ++i)
    {
        v.push_back(static_cast<uint8_t>(u >> (8 * i)));
    }
}

uint32_t GetU32(const uint8_t* p)
{
    // Each byte is widened before its shift: as a plain int, a byte of 0x80 or more shifted by 24
    // would run into the sign bit.
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}
} // namespace

// The result of Open is not handed out here; IsValid tells whether the archive can be used.
ConfigSetArchiveC::ConfigSetArchiveC(long lApplType, unsigned long ulSetNumber, ModeE eMode)
{
    Open(lApplType, ulSetNumber, eMode);
}

ConfigSetArchiveC::~ConfigSetArchiveC() = default;

bool ConfigSetArchiveC::IsValid() const
{
    return m_bOpen;
}

void ConfigSetArchiveC::SetSettingsFolder(const std::string& strFolder)
{
    // Paths are built at each use, so an archive already open for writing is stored in the folder
    // set last.
    SettingsFolder() = strFolder;
}

void ConfigSetArchiveC::SetStoreFailureHandler(StoreFailureHandlerT fnHandler)
{
    // An empty handler turns the reports off, as Store tests it before the call.
    StoreFailureHandler() = std::move(fnHandler);
}

const std::string& ConfigSetArchiveC::GetSettingsFolder()
{
    return SettingsFolder();
}

std::string ConfigSetArchiveC::GetArchivePath(long lApplType, unsigned long ulSetNumber)
{
    // Built from the two numbers only, so no caller can steer it elsewhere.
    return SettingsFolder() + "/cfg_" + std::to_string(lApplType) + "_" + std::to_string(ulSetNumber) + ".csa";
}

std::string ConfigSetArchiveC::GetSetArchivePath(long lApplType, unsigned long ulArchive, unsigned long ulConfigSet)
{
    // Numbers only here too: a set is looked up by its name, never addressed by it.
    return SettingsFolder() + "/cfgset_" + std::to_string(lApplType) + "_" + std::to_string(ulConfigSet) + "_" +
           std::to_string(ulArchive) + ".csa";
}

std::string ConfigSetArchiveC::GetPath() const
{
    // Set number 0 means no set. Archive 7 of application 5 is cfg_5_7.csa on its own and
    // cfgset_5_2_7.csa in set 2.
    return m_ulConfigSet == 0 ? GetArchivePath(m_lApplType, m_ulSetNumber)
                              : GetSetArchivePath(m_lApplType, m_ulSetNumber, m_ulConfigSet);
}

// Finds the source set's archives by file name and stores each under the target set's number. One
// failure makes the result false but does not stop the others; archives that only the target has
// stay as they are.
bool ConfigSetArchiveC::CopySet(long lApplType, unsigned long ulFromSet, unsigned long ulToSet)
{
    // The closing underscore keeps set 1 from matching set 12: "cfgset_5_1_" does not begin
    // "cfgset_5_12_7.csa".
    const std::string strPrefix = "cfgset_" + std::to_string(lApplType) + "_" + std::to_string(ulFromSet) + "_";
    std::error_code ec;
    bool bCopied = true;
    for (const std::filesystem::directory_entry& oEntry : std::filesystem::directory_iterator(SettingsFolder(), ec))
    {
        const std::string strName = oEntry.path().filename().string();
        if (!oEntry.is_regular_file(ec) || strName.rfind(strPrefix, 0) != 0 || oEntry.path().extension() != ".csa")
        {
            continue;
        }
        char* pszEnd = nullptr;
        const unsigned long ulArchive = std::strtoul(strName.c_str() + strPrefix.size(), &pszEnd, 10);
        // The number must be followed by exactly ".csa": "7.csa" is archive 7, while "7_old.csa"
        // is passed over.
        if (pszEnd == nullptr || std::string(pszEnd) != ".csa")
        {
            continue;
        }
        ConfigSetArchiveC oFrom;
        ConfigSetArchiveC oTo;
        // bCopied comes last so that an earlier failure does not short-circuit the opening of this
        // pair.
        bCopied = oFrom.OpenInSet(lApplType, ulArchive, ulFromSet) &&
                  oTo.OpenInSet(lApplType, ulArchive, ulToSet, MODE_Write) && bCopied;
        if (oFrom.IsOpen() && oTo.IsOpen())
        {
            // Version and payload are taken over as raw bytes, so the copy needs no knowledge of
            // which values the archive holds.
            oTo.m_ulVersion = oFrom.m_ulVersion;
            oTo.m_vData = oFrom.m_vData;
            bCopied = oTo.Store() && bCopied;
        }
    }
    return bCopied;
}

bool ConfigSetArchiveC::Remove(long lApplType, unsigned long ulSetNumber)
{
    std::error_code ec;
    // Also false when there was no such file; the error code keeps a failure from being thrown.
    return std::filesystem::remove(GetArchivePath(lApplType, ulSetNumber), ec);
}

bool ConfigSetArchiveC::OpenInSet(long lApplType, unsigned long ulArchive, unsigned long ulConfigSet, ModeE eMode)
{
    return Open(lApplType, ulArchive, eMode, ulConfigSet);
}

bool ConfigSetArchiveC::Open(long lApplType, unsigned long ulSetNumber, ModeE eMode)
{
    return Open(lApplType, ulSetNumber, eMode, 0);
}

// Closing first means that a failed read leaves the archive closed and empty, never with the
// values of the one opened before.
bool ConfigSetArchiveC::Open(long lApplType, unsigned long ulSetNumber, ModeE eMode, unsigned long ulConfigSet)
{
    Close();
    m_lApplType = lApplType;
    m_ulSetNumber = ulSetNumber;
    m_ulConfigSet = ulConfigSet;
    m_eMode = eMode;
    if (eMode == MODE_Write)
    {
        m_bOpen = true;
        return true;
    }
    std::string strFile;
    if (!IO::Native::ReadWholeFile(GetPath(), strFile))
    {
        return false;
    }
    const std::vector<uint8_t> vFile(strFile.begin(), strFile.end());
    // 16 bytes is a file with no payload: magic, version, length and checksum of 4 each. Anything
    // shorter would be read past its end below.
    if (vFile.size() < 16 || std::memcmp(vFile.data(), MAGIC, 4) != 0)
    {
        return false;
    }
    const uint32_t ulLength = GetU32(vFile.data() + 8);
    // The size is compared first, so that the checksum is read within the file even when the
    // length field is damaged. A payload of 9 bytes needs 25 in all, with the checksum at offset
    // 21.
    if (vFile.size() != 12 + size_t(ulLength) + 4 ||
        GetU32(vFile.data() + 12 + ulLength) != Crc32(vFile.data(), 12 + size_t(ulLength)))
    {
        return false;
    }
    m_ulVersion = GetU32(vFile.data() + 4);
    m_vData.assign(vFile.begin() + 12, vFile.begin() + 12 + ulLength);
    m_bOpen = true;
    return true;
}

// Written values that were not stored are dropped here.
void ConfigSetArchiveC::Close()
{
    m_bOpen = false;
    m_vData.clear();
    m_nReadPos = 0;
    m_ulVersion = 0;
}

bool ConfigSetArchiveC::GetVersionNumber(unsigned long* pulVersion) const
{
    if (!m_bOpen || !pulVersion)
    {
        return false;
    }
    *pulVersion = m_ulVersion;
    return true;
}

bool ConfigSetArchiveC::ReadTagged(uint8_t ucTag, void* pValue, size_t nSize)
{
    // The position moves only on success, so after a mismatch the same value can still be read as
    // its right type. The bounds test must precede the tag comparison, which indexes the buffer.
    if (!m_bOpen || m_eMode != MODE_Read || m_nReadPos + 1 + nSize > m_vData.size() ||
        m_vData[m_nReadPos] != ucTag)
    {
        return false;
    }
    uint8_t* p = static_cast<uint8_t*>(pValue);
    for (size_t i = 0; i < nSize; ++i)
    {
        p[i] = m_vData[m_nReadPos + 1 + i]; // stored little-endian, as this machine holds it
    }
    m_nReadPos += 1 + nSize;
    return true;
}

bool ConfigSetArchiveC::WriteTagged(uint8_t ucTag, const void* pValue, size_t nSize)
{
    if (!m_bOpen || m_eMode != MODE_Write)
    {
        return false;
    }
    m_vData.push_back(ucTag);
    const uint8_t* p = static_cast<const uint8_t*>(pValue);
    m_vData.insert(m_vData.end(), p, p + nSize);
    return true;
}

// Reads a stored value of type StoredT into the caller's variable; a failed read leaves it.
template <typename StoredT, typename ValueT>
bool ConfigSetArchiveC::ReadAs(uint8_t ucTag, ValueT& value)
{
    // Goes through the file's fixed-width type because the platform's long may have 8 bytes where
    // the file holds 4; the cast then widens with the sign kept.
    StoredT stored{};
    if (!ReadTagged(ucTag, &stored, sizeof stored))
    {
        return false;
    }
    value = static_cast<ValueT>(stored);
    return true;
}

bool ConfigSetArchiveC::ReadShort(short& nValue)
{
    return ReadAs<int16_t>(TAG_Short, nValue);
}

bool ConfigSetArchiveC::ReadUShort(unsigned short& unValue)
{
    return ReadAs<uint16_t>(TAG_UShort, unValue);
}

bool ConfigSetArchiveC::ReadLong(long& lValue)
{
    return ReadAs<int32_t>(TAG_Long, lValue);
}

bool ConfigSetArchiveC::ReadULong(unsigned long& ulValue)
{
    return ReadAs<uint32_t>(TAG_ULong, ulValue);
}

bool ConfigSetArchiveC::ReadUChar(unsigned char& ucValue)
{
    return ReadAs<uint8_t>(TAG_UChar, ucValue);
}

bool ConfigSetArchiveC::ReadBool(bool& bValue)
{
    uint8_t n = 0;
    // Only 0 and 1 are accepted; for another byte bValue keeps what it had.
    const bool bOk = ReadTagged(TAG_Bool, &n, sizeof n) && n <= 1;
    bValue = bOk ? (n == 1) : bValue;
    return bOk;
}

bool ConfigSetArchiveC::ReadDouble(double& dValue)
{
    return ReadAs<double>(TAG_Double, dValue);
}

bool ConfigSetArchiveC::ReadStringBytes(std::string& strUtf8)
{
    uint32_t ulBytes = 0;
    const size_t nStart = m_nReadPos;
    if (!ReadTagged(TAG_String, &ulBytes, sizeof ulBytes))
    {
        return false;
    }
    if (m_nReadPos + ulBytes > m_vData.size())
    {
        // ReadTagged has already moved past the tag and the count, so the position is put back to
        // the start of the string.
        m_nReadPos = nStart;
        return false;
    }
    strUtf8.assign(reinterpret_cast<const char*>(m_vData.data() + m_nReadPos), ulBytes);
    m_nReadPos += ulBytes;
    return true;
}

bool ConfigSetArchiveC::ReadString(StringC& strValue)
{
    std::string strUtf8;
    if (!ReadStringBytes(strUtf8))
    {
        return false;
    }
    strValue = StringC::FromUtf8(strUtf8);
    return true;
}

bool ConfigSetArchiveC::ReadString(wchar_t* pszBuffer, size_t nBufferSize)
{
    StringC strValue;
    // The buffer is checked before the read, so a call without one does not consume the string.
    if (!pszBuffer || nBufferSize == 0 || !ReadString(strValue))
    {
        return false;
    }
    // A longer text is cut and still counts as read: "Config" into a buffer of 4 gives "Con" and
    // the zero.
    const size_t nCopy = std::min(strValue.Length(), nBufferSize - 1);
    std::wmemcpy(pszBuffer, strValue.GetWStr(), nCopy);
    pszBuffer[nCopy] = L'\0';
    return true;
}

bool ConfigSetArchiveC::ReadAny(AnyValueT& value)
{
    if (!m_bOpen || m_eMode != MODE_Read || m_nReadPos >= m_vData.size())
    {
        return false;
    }
    // Called once the read is done: the number is taken only from a read that gave it.
    const auto fnWhole = [&value](bool bRead, long long llValue) {
        if (bRead)
        {
            value = llValue;
        }
        return bRead;
    };
    bool bOk = false;
    // Looks at the next tag without consuming it and lets the matching typed read do so. Whole
    // numbers and bools all arrive as long long; an unknown tag fails with the position unchanged.
    switch (m_vData[m_nReadPos])
    {
    // The read is a statement of its own because the order in which arguments are evaluated is not
    // fixed: within the call, n could be taken before it was read.
    case TAG_Short: { short n = 0; bOk = ReadShort(n); return fnWhole(bOk, n); }
    case TAG_UShort: { unsigned short un = 0; bOk = ReadUShort(un); return fnWhole(bOk, un); }
    case TAG_Long: { long l = 0; bOk = ReadLong(l); return fnWhole(bOk, l); }
    case TAG_ULong: { unsigned long ul = 0; bOk = ReadULong(ul); return fnWhole(bOk, static_cast<long long>(ul)); }
    case TAG_UChar: { unsigned char uc = 0; bOk = ReadUChar(uc); return fnWhole(bOk, uc); }
    case TAG_Bool: { bool b = false; bOk = ReadBool(b); return fnWhole(bOk, b ? 1 : 0); }
    case TAG_Double:
    {
        double d = 0.0;
        bOk = ReadDouble(d);
        if (bOk)
        {
            value = d;
        }
        return bOk;
    }
    case TAG_String:
    {
        StringC str;
        bOk = ReadString(str);
        if (bOk)
        {
            value = str;
        }
        return bOk;
    }
    default: return false;
    }
}

bool ConfigSetArchiveC::WriteShort(short nValue)
{
    const int16_t n = nValue;
    return WriteTagged(TAG_Short, &n, sizeof n);
}

bool ConfigSetArchiveC::WriteUShort(unsigned short unValue)
{
    const uint16_t n = unValue;
    return WriteTagged(TAG_UShort, &n, sizeof n);
}

bool ConfigSetArchiveC::WriteLong(long lValue)
{
    // The file has 4 bytes for a long on every platform, so a value must lie in the 32-bit range
    // to read back the same; WriteULong has the same limit.
    const int32_t n = static_cast<int32_t>(lValue);
    return WriteTagged(TAG_Long, &n, sizeof n);
}

bool ConfigSetArchiveC::WriteULong(unsigned long ulValue)
{
    const uint32_t n = static_cast<uint32_t>(ulValue);
    return WriteTagged(TAG_ULong, &n, sizeof n);
}

bool ConfigSetArchiveC::WriteUChar(unsigned char ucValue)
{
    return WriteTagged(TAG_UChar, &ucValue, sizeof ucValue);
}

bool ConfigSetArchiveC::WriteBool(bool bValue)
{
    // Stored as exactly 0 or 1, the two bytes ReadBool accepts.
    const uint8_t n = bValue ? 1 : 0;
    return WriteTagged(TAG_Bool, &n, sizeof n);
}

bool ConfigSetArchiveC::WriteDouble(double dValue)
{
    return WriteTagged(TAG_Double, &dValue, sizeof dValue);
}

bool ConfigSetArchiveC::WriteString(const StringC& strValue)
{
    const std::string strUtf8 = strValue.ToUtf8();
    const uint32_t ulBytes = static_cast<uint32_t>(strUtf8.size());
    // The byte count goes in as the tagged value and the text follows it bare: "abc" takes 8
    // bytes, namely tag, count and three letters.
    if (!WriteTagged(TAG_String, &ulBytes, sizeof ulBytes))
    {
        return false;
    }
    m_vData.insert(m_vData.end(), strUtf8.begin(), strUtf8.end());
    return true;
}

// The archive stays open afterwards: more values can be written and a further Store writes the
// whole again.
bool ConfigSetArchiveC::Store()
{
    if (!m_bOpen || m_eMode != MODE_Write)
    {
        return false;
    }
    std::vector<uint8_t> vFile(MAGIC, MAGIC + 4);
    PutU32(vFile, static_cast<uint32_t>(m_ulVersion));
    PutU32(vFile, static_cast<uint32_t>(m_vData.size()));
    vFile.insert(vFile.end(), m_vData.begin(), m_vData.end());
    // The checksum is computed before PutU32 appends it, so it covers header and payload but not
    // itself.
    PutU32(vFile, Crc32(vFile.data(), vFile.size()));

    std::error_code ec;
    // The error is not looked at here: without the folder the writer cannot make its file, and the
    // store fails below.
    std::filesystem::create_directories(SettingsFolder(), ec);
    IO::WholeFileWriter oFile(GetPath());
    if (oFile.Write(vFile.data(), vFile.size()) && oFile.Commit())
    {
        LastStoreError() = 0;
        return true;
    }
    // Compared before the new error is recorded. With the errors ENOSPC, ENOSPC, EROFS the handler
    // hears the first and the third; a successful store resets the record, so that the next ENOSPC
    // is told again.
    const bool bTold = LastStoreError() == oFile.GetError();
    LastStoreError() = oFile.GetError();
    if (StoreFailureHandler() && !bTold)
    {
        StoreFailureHandler()(GetPath(), oFile.GetError());
    }
    return false;
}
