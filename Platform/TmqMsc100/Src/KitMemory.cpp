/*
 * Counts the bytes the mesh kit holds against a settable limit and records their peak. An
 * allocation reserves its bytes in the count before it calls malloc, and a free reads the size
 * back from the block's header. The counters are atomics, so no lock is taken.
 */
#include "MscKernel/KitMemory.h"
#include "MscKernel/KitExceptions.h"
#include "MscKernel/KitFault.h"

#include <atomic>
#include <cstdlib>
#include <limits>

namespace MscKernel
{
namespace
{
// Each block carries its size in front, so that a free gives back exactly what it took;
// 16 bytes keep the payload aligned for doubles and vectors alike.
constexpr std::size_t HEADER = 16;

std::atomic<std::size_t> g_nActual{0};
std::atomic<std::size_t> g_nPeak{0};
std::atomic<std::size_t> g_nLimit{std::numeric_limits<std::size_t>::max()};

bool Reserve(std::size_t nBytes)
{
    std::size_t nActual = g_nActual.load();
    do
    {
        // Subtracting from the limit avoids a sum that could wrap: with limit 100 and 70 in use,
        // 40 fails because 70 > 60. A failed exchange reloads nActual, so the test runs again on
        // the new total.
        if (nBytes > g_nLimit.load() || nActual > g_nLimit.load() - nBytes)
        {
            return false;
        }
    } while (!g_nActual.compare_exchange_weak(nActual, nActual + nBytes));
    std::size_t nPeak = g_nPeak.load();
    // Stops as soon as another thread has recorded a peak at least as high.
    while (nActual + nBytes > nPeak && !g_nPeak.compare_exchange_weak(nPeak, nActual + nBytes))
    {
    }
    return true;
}
} // namespace

void* MeshcrafterNew(std::size_t nBytes)
{
    if (!Reserve(nBytes))
    {
        throw Exception::E_NotEnoughMemory(L"Memory limit of the mesh kit exceeded");
    }
    // The header is not counted: a request for 100 bytes takes 116 from malloc and adds 100 to the
    // total. The first test keeps that addition from wrapping.
    void* pBlock = nBytes > std::numeric_limits<std::size_t>::max() - HEADER ? nullptr : std::malloc(nBytes + HEADER);
    if (pBlock == nullptr)
    {
        // Gives the reservation back, or the total would stay too high for good.
        g_nActual -= nBytes;
        throw Exception::E_NotEnoughMemory(L"Out of memory");
    }
    *static_cast<std::size_t*>(pBlock) = nBytes;
    return static_cast<char*>(pBlock) + HEADER;
}

void MeshcrafterFree(void* pMemory)
{
    if (pMemory == nullptr)
    {
        return;
    }
    void* pBlock = static_cast<char*>(pMemory) - HEADER;
    g_nActual -= *static_cast<std::size_t*>(pBlock);
    std::free(pBlock);
}

namespace Memory
{
int MemoryLimitSetMaxi(std::size_t nBytes)
{
    int nResult = 0;
    if (Testing::KitFault::Due("MemoryLimitSetMaxi", nResult))
    {
        return nResult;
    }
    // A limit below what is already in use is refused with 1 and the old one stays.
    if (nBytes < g_nActual.load())
    {
        return 1;
    }
    g_nLimit = nBytes;
    return 0;
}

std::size_t MemoryLimitGetMaxi() { return g_nLimit.load(); }
std::size_t MemoryLimitGetActual()
{
    int nResult = 0;
    return Testing::KitFault::Due("MemoryLimitGetActual", nResult) ? static_cast<std::size_t>(nResult) : g_nActual.load();
}

std::size_t MemoryLimitGetPeak()
{
    int nResult = 0;
    return Testing::KitFault::Due("MemoryLimitGetPeak", nResult) ? static_cast<std::size_t>(nResult) : g_nPeak.load();
}

void MemoryLimitResetPeak()
{
    int nResult = 0;
    if (!Testing::KitFault::Due("MemoryLimitResetPeak", nResult))
    {
        g_nPeak = g_nActual.load();
    }
}
} // namespace Memory
} // namespace MscKernel
