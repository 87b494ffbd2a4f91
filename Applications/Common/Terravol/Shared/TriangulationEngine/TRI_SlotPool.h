#pragma once

#include <cstddef>
#include <mutex>
#include <vector>

namespace TRI
{
// Slots of one size cut from large blocks, for the nodes and triangles of which a surface
// holds millions: no heap header beside each (a triangle of 48 bytes took 64 from the heap),
// and those made one after the other lie side by side. Freed slots are taken again first;
// the blocks go back to the heap when the last slot is freed. Shared by all threads. Under
// AddressSanitizer a slot not in use is poisoned, so that a node or triangle used after it
// was freed is still found.
class SlotPoolC
{
public:
    explicit SlotPoolC(std::size_t nSlotSize);
    SlotPoolC(const SlotPoolC&) = delete;
    SlotPoolC& operator=(const SlotPoolC&) = delete;

    void* Allocate();
    void Release(void* p) noexcept;

private:
    struct FreeS
    {
        FreeS* pNext;
    };
    struct BlockS
    {
        void* pStart;
        std::size_t nBytes;
    };
    void AddBlock();

    const std::size_t m_nSlotSize;
    std::mutex m_oLock;
    FreeS* m_pFree = nullptr;
    char* m_pNext = nullptr;
    char* m_pEnd = nullptr;
    std::size_t m_nLive = 0;
    std::vector<BlockS> m_vBlocks;
};
} // namespace TRI
