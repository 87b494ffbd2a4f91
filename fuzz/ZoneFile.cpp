// The seismic stake-out's zone files ("lzo"): any file is summed up and imported into its
// cache, or refused with its message.
#include "ZoneFolder.h"

#include <cstddef>
#include <cstdint>
#include <fstream>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    const std::filesystem::path oFile = ZoneFolder() / "zones.lzo";
    std::ofstream(oFile, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(pData),
                                                                   static_cast<std::streamsize>(nSize));
    ExpectZonesReadOrRefused(oFile, false);
    return 0;
}
