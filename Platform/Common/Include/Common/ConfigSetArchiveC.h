#pragma once
#include "Common/StringC.h"

#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

// A configuration-set archive: a versioned record of typed values, addressed by
// (application type or text module, set number) and kept as one file under the host's
// settings folder. Values are read back in the order they were written; every read
// checks the stored type, so a short, damaged or foreign record fails instead of
// yielding garbage. Storing replaces the old file atomically.
class ConfigSetArchiveC
{
public:
    enum ModeE
    {
        MODE_Read = 0,
        MODE_Write = 1
    };

    ConfigSetArchiveC() = default;
    // Opens at once; test with IsOpen.
    ConfigSetArchiveC(long lApplType, unsigned long ulSetNumber, ModeE eMode = MODE_Read);
    ConfigSetArchiveC(const ConfigSetArchiveC&) = delete;
    ConfigSetArchiveC& operator=(const ConfigSetArchiveC&) = delete;
    virtual ~ConfigSetArchiveC();

    // True while an archive is open and its record is intact.
    virtual bool IsValid() const;

    // For reading: false when no archive exists or its record is damaged.
    // For writing: starts an empty record; nothing is on disk until Store.
    bool Open(long lApplType, unsigned long ulSetNumber, ModeE eMode = MODE_Read);
    // The same for an archive that belongs to a configuration set: each set keeps its own
    // copy, apart from the application's archives of no set.
    bool OpenInSet(long lApplType, unsigned long ulArchive, unsigned long ulConfigSet, ModeE eMode = MODE_Read);
    bool IsOpen() const { return m_bOpen; }
    void Close();

    bool GetVersionNumber(unsigned long* pulVersion) const;
    void SetVersionNumber(unsigned long ulVersion) { m_ulVersion = ulVersion; }

    bool ReadShort(short& nValue);
    bool ReadUShort(unsigned short& unValue);
    bool ReadLong(long& lValue);
    bool ReadULong(unsigned long& ulValue);
    bool ReadUChar(unsigned char& ucValue);
    bool ReadBool(bool& bValue);
    // Every double round-trips bit for bit, the undefined and empty markers included.
    bool ReadDouble(double& dValue);
    bool ReadString(StringC& strValue);
    // Bounded: at most nBufferSize - 1 characters and a terminating zero are written;
    // a longer stored text is cut.
    bool ReadString(wchar_t* pszBuffer, size_t nBufferSize);
    // The next value whatever its type, for a reader that copies a set it does not know:
    // every integer and flag as a whole number, a double, a text. False at the end of
    // the record or where it is damaged.
    using AnyValueT = std::variant<long long, double, StringC>;
    bool ReadAny(AnyValueT& value);

    bool WriteShort(short nValue);
    bool WriteUShort(unsigned short unValue);
    bool WriteLong(long lValue);
    bool WriteULong(unsigned long ulValue);
    bool WriteUChar(unsigned char ucValue);
    bool WriteBool(bool bValue);
    bool WriteDouble(double dValue);
    bool WriteString(const StringC& strValue);

    // Writes the record (temporary file, then rename); false when it could not.
    bool Store();
    bool Save() { return Store(); }

    // Where the archives live; set once by the host.
    static void SetSettingsFolder(const std::string& strFolder);
    static const std::string& GetSettingsFolder();
    // Told of a store that failed, with the archive's path and the system's error number,
    // so that no caller's failure goes unseen; the stores after it that fail for the same
    // cause, before one succeeds, are not told again. Set once by the host.
    using StoreFailureHandlerT = std::function<void(const std::string& strPath, int nError)>;
    static void SetStoreFailureHandler(StoreFailureHandlerT fnHandler);
    static std::string GetArchivePath(long lApplType, unsigned long ulSetNumber);
    static bool Remove(long lApplType, unsigned long ulSetNumber);
    static std::string GetSetArchivePath(long lApplType, unsigned long ulArchive, unsigned long ulConfigSet);
    // Every archive of one configuration set of the application becomes the other set's;
    // false when one could not be copied.
    static bool CopySet(long lApplType, unsigned long ulFromSet, unsigned long ulToSet);

private:
    bool ReadTagged(uint8_t ucTag, void* pValue, size_t nSize);
    template <typename StoredT, typename ValueT> bool ReadAs(uint8_t ucTag, ValueT& value);
    bool WriteTagged(uint8_t ucTag, const void* pValue, size_t nSize);
    bool ReadStringBytes(std::string& strUtf8);
    std::string GetPath() const;
    bool Open(long lApplType, unsigned long ulSetNumber, ModeE eMode, unsigned long ulConfigSet);

    long m_lApplType = 0;
    unsigned long m_ulSetNumber = 0;
    // 0: the archive belongs to no configuration set.
    unsigned long m_ulConfigSet = 0;
    ModeE m_eMode = MODE_Read;
    bool m_bOpen = false;
    unsigned long m_ulVersion = 0;
    std::vector<uint8_t> m_vData;
    size_t m_nReadPos = 0;
};
