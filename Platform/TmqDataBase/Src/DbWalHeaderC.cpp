#include "DbWalHeaderC.h"

#include <sqlite3.h>

#include <atomic>

namespace ODM
{
namespace
{
// The index's first region: the header stands at its start, twice.
constexpr int FIRST_REGION_BYTES = 32768;
constexpr size_t HEADER_WORDS = 12;
// The byte telling that the header was made, after the version, a word unused and the
// change count.
constexpr size_t INIT_BYTE = 12;
} // namespace

std::optional<DbWalHeaderC> DbWalHeaderC::Read(sqlite3* poSql)
{
    sqlite3_file* poFile = nullptr;
    if (sqlite3_file_control(poSql, "main", SQLITE_FCNTL_FILE_POINTER, &poFile) != SQLITE_OK || poFile == nullptr ||
        poFile->pMethods == nullptr || poFile->pMethods->iVersion < 2 || poFile->pMethods->xShmMap == nullptr)
    {
        return std::nullopt;
    }
    volatile void* pvRegion = nullptr;
    if (poFile->pMethods->xShmMap(poFile, 0, FIRST_REGION_BYTES, 0, &pvRegion) != SQLITE_OK || pvRegion == nullptr)
    {
        return std::nullopt;
    }
    // A writer writes the second copy, then the first: two equal copies read in the other
    // order are one whole header.
    const volatile std::uint32_t* puWords = static_cast<const volatile std::uint32_t*>(pvRegion);
    DbWalHeaderC oFirst;
    DbWalHeaderC oSecond;
    for (size_t i = 0; i < HEADER_WORDS; ++i)
    {
        oFirst.m_aWords[i] = puWords[i];
    }
    std::atomic_thread_fence(std::memory_order_acquire);
    for (size_t i = 0; i < HEADER_WORDS; ++i)
    {
        oSecond.m_aWords[i] = puWords[HEADER_WORDS + i];
    }
    const auto* pcFirst = reinterpret_cast<const unsigned char*>(oFirst.m_aWords.data());
    if (oFirst != oSecond || pcFirst[INIT_BYTE] == 0)
    {
        return std::nullopt;
    }
    return oFirst;
}
} // namespace ODM
