// The seismic stake-out's polygon shapefiles: the input is the ".shp", ".shx" and ".dbf" of
// one base name apart by form feeds; any such set is summed up and imported into its
// cache, or refused with its message.
#include "InputParts.h"
#include "ZoneFolder.h"

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    const char* apszExtensions[] = {".shp", ".shx", ".dbf"};
    std::vector<std::string> vecParts = FuzzImport::Parts(pData, nSize, 3);
    vecParts.resize(3);
    for (size_t n = 0; n < vecParts.size(); ++n)
    {
        std::ofstream(ZoneFolder() / (std::string("zones") + apszExtensions[n]), std::ios::binary | std::ios::trunc)
            << vecParts[n];
    }
    ExpectZonesReadOrRefused(ZoneFolder() / "zones.shp", true);
    return 0;
}
