// The track-gauge device's calibration file: any content is read as numbers or refused,
// and the bias is written back into it or refused, neither reading nor writing beyond what
// the file holds and asserting nothing.
#include "CVL_K700Config.h"
#include "ProcessFolder.h"
#include "UTL/Report.h"

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

namespace
{
const bool s_bQuiet = (UTL::SetReportSink([](const std::string&) {}), true);
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    const std::string strFile = (ProcessFolder("fuzz-k700-") / CVL::K700ConfigC::FILE_NAME).string();
    std::ofstream(strFile, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(pData),
                                                                      static_cast<std::streamsize>(nSize));
    const StringC strPath = StringC::FromUtf8(strFile);
    (void)s_bQuiet;
    const unsigned long ulAssertions = UTL::GetAssertionCount();
    CVL::K700ConfigC oConfig;
    oConfig.Read(strPath);
    if (oConfig.WriteBias(strPath, 0.25))
    {
        oConfig.Read(strPath);
    }
    if (UTL::GetAssertionCount() != ulAssertions)
    {
        __builtin_trap(); // a file is read or refused: an assertion is ours
    }
    return 0;
}
