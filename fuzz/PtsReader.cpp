// PTS files: any bytes read into clouds or refused; a refused file leaves nothing behind,
// and whatever is read holds only points the kit can store.
#include "ProcessFolder.h"
#include "MscKernel/TmqMsc100.h"

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    using namespace MscKernel;
    const std::string strFile = (ProcessFolder("fuzz-pts-reader-") / "points.pts").string();
    std::ofstream(strFile, std::ios::binary).write(reinterpret_cast<const char*>(pData), static_cast<std::streamsize>(nSize));
    const std::size_t nBefore = Memory::MemoryLimitGetActual();
    auto* poTable = new Collection::TableSimpleOf<Cloud::GCloud*>();
    const int nResult = Cloud::GCloud::LoadCloudPts(General::MscString(strFile.c_str(), 1), 0, *poTable, nullptr, 0);
    if (nResult != 0 && !poTable->IsEmpty())
    {
        __builtin_trap(); // a refused file added clouds
    }
    for (std::size_t i = 0; i < poTable->GetSize(); ++i)
    {
        const Cloud::GCloud& oCloud = *(*poTable)[i];
        if (oCloud.GetCapacity() != oCloud.GetNbPoints())
        {
            __builtin_trap(); // spare room kept
        }
        for (std::size_t j = 0; j < oCloud.GetNbPoints(); ++j)
        {
            if (!Cloud::GCloud::IsStorable(oCloud.GetPoint(j)))
            {
                __builtin_trap();
            }
        }
        delete (*poTable)[i];
    }
    delete poTable;
    if (Memory::MemoryLimitGetActual() != nBefore)
    {
        __builtin_trap(); // a kit object was lost
    }
    return 0;
}
