#include "TRI_SlotPool.h"

#include <sanitizer/asan_interface.h>

#include <algorithm>
#include <new>

namespace TRI
{
namespace
{
// Blocks grow from a few pages, for the small triangulations of a single check, to a few
// megabytes, for a surface of millions, so that neither wastes much of its last block.
constexpr std::size_t s_nFirstBlock = 16 * 1024;
constexpr std::size_t s_nLargestBlock = 4 * 1024 * 1024;
} // namespace

SlotPoolC::SlotPoolC(std::size_t nSlotSize)
    : m_nSlotSize((std::max(nSlotSize, sizeof(FreeS)) + alignof(FreeS) - 1) / alignof(FreeS) * alignof(FreeS))
{
}

void* SlotPoolC::Allocate()
{
    const std::lock_guard<std::mutex> oGuard(m_oLock);
    void* p = nullptr;
    if (m_pFree)
    {
        p = m_pFree;
        ASAN_UNPOISON_MEMORY_REGION(p, m_nSlotSize);
        m_pFree = m_pFree->pNext;
    }
    else
    {
        if (m_pNext == m_pEnd)
        {
            AddBlock();
        }
        p = m_pNext;
        ASAN_UNPOISON_MEMORY_REGION(p, m_nSlotSize);
        m_pNext += m_nSlotSize;
    }
    ++m_nLive;
    return p;
}

void SlotPoolC::AddBlock()
{
    const std::size_t nLast = m_vBlocks.empty() ? 0 : m_vBlocks.back().nBytes;
    const std::size_t nBytes = std::clamp(2 * nLast, s_nFirstBlock, s_nLargestBlock);
    const std::size_t nSlots = nBytes / m_nSlotSize;
    m_vBlocks.reserve(m_vBlocks.size() + 1);
    // From the program's own allocation, which a program that counts its memory sees.
    void* pBlock = ::operator new(nSlots * m_nSlotSize);
    m_vBlocks.push_back({pBlock, nSlots * m_nSlotSize});
    ASAN_POISON_MEMORY_REGION(pBlock, nSlots * m_nSlotSize);
    m_pNext = static_cast<char*>(pBlock);
    m_pEnd = m_pNext + nSlots * m_nSlotSize;
}

void SlotPoolC::Release(void* p) noexcept
{
    if (!p)
    {
        return;
    }
    const std::lock_guard<std::mutex> oGuard(m_oLock);
    FreeS* pSlot = static_cast<FreeS*>(p);
    pSlot->pNext = m_pFree;
    m_pFree = pSlot;
    ASAN_POISON_MEMORY_REGION(pSlot, m_nSlotSize);
    if (--m_nLive != 0)
    {
        return;
    }
    for (const BlockS& oBlock : m_vBlocks)
    {
        ASAN_UNPOISON_MEMORY_REGION(oBlock.pStart, oBlock.nBytes);
        ::operator delete(oBlock.pStart);
    }
    // The list's own room goes too: the pool holds nothing while nothing is in use.
    std::vector<BlockS>().swap(m_vBlocks);
    m_pFree = nullptr;
    m_pNext = nullptr;
    m_pEnd = nullptr;
}
} // namespace TRI
