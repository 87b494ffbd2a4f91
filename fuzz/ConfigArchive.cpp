// Configuration-set archives: any file in an archive's place opens or is refused, and
// every typed read of an opened one answers without reading past its record.
#include "Common/ConfigSetArchiveC.h"
#include "ProcessFolder.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

namespace
{
const std::string& SettingsFolder()
{
    static const std::string s_strFolder = [] {
        const std::string strFolder = ProcessFolder("fuzz-config-archive-").string();
        ConfigSetArchiveC::SetSettingsFolder(strFolder);
        return strFolder;
    }();
    return s_strFolder;
}

// Reads values of every type in turn until none can be read any more.
void ReadAll(ConfigSetArchiveC& oArchive)
{
    for (bool bRead = true; bRead;)
    {
        short n = 0;
        unsigned short un = 0;
        long l = 0;
        unsigned long ul = 0;
        unsigned char uc = 0;
        bool b = false;
        double d = 0.0;
        StringC str;
        wchar_t szBuffer[8];
        bRead = oArchive.ReadShort(n) || oArchive.ReadUShort(un) || oArchive.ReadLong(l) || oArchive.ReadULong(ul) ||
                oArchive.ReadUChar(uc) || oArchive.ReadBool(b) || oArchive.ReadDouble(d) ||
                oArchive.ReadString(szBuffer, sizeof szBuffer / sizeof szBuffer[0]) || oArchive.ReadString(str);
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    SettingsFolder();
    const std::string strPath = ConfigSetArchiveC::GetArchivePath(10040, 9);
    if (FILE* pFile = std::fopen(strPath.c_str(), "wb"))
    {
        std::fwrite(pData, 1, nSize, pFile);
        std::fclose(pFile);
    }
    ConfigSetArchiveC oArchive(10040, 9);
    unsigned long ulVersion = 0;
    if (oArchive.IsOpen() && oArchive.GetVersionNumber(&ulVersion))
    {
        ReadAll(oArchive);
    }
    return 0;
}
