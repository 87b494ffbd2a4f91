#include "CNV_BlockPool.h"
#include <algorithm>
#include <new>

namespace CNV
{
namespace
{
// The first block is small, as most pools serve a few objects; blocks double up to a size the
// heap maps on its own, so that a design of many points takes few of them and gives each back
// whole.
constexpr size_t FIRST_BLOCK = 64 * 1024;
constexpr size_t LARGEST_BLOCK = 1024 * 1024;

size_t Aligned(size_t nSize)
{
    const size_t nAlign = alignof(std::max_align_t);
    return (std::max(nSize, sizeof(void*)) + nAlign - 1) / nAlign * nAlign;
}
} // namespace

BlockPoolC::BlockPoolC(size_t nSlotSize) : m_nSlotSize(Aligned(nSlotSize)) {}

BlockPoolC::~BlockPoolC()
{
    for (char* pBlock : m_vecBlocks)
    {
        ::operator delete(pBlock);
    }
}

size_t BlockPoolC::SlotsOfBlock(size_t nBlock) const
{
    const size_t nBytes = std::min(FIRST_BLOCK << std::min<size_t>(nBlock, 4), LARGEST_BLOCK);
    return std::max<size_t>(1, nBytes / m_nSlotSize);
}

void BlockPoolC::AddBlock()
{
    const size_t nBytes = m_nSlotSize * SlotsOfBlock(m_vecBlocks.size());
    m_vecBlocks.push_back(static_cast<char*>(::operator new(nBytes)));
    m_pNext = m_vecBlocks.back();
    m_pEnd = m_pNext + nBytes;
}

void* BlockPoolC::Allocate()
{
    ++m_nLive;
    if (m_pFree != nullptr)
    {
        FreeS* pSlot = m_pFree;
        m_pFree = pSlot->pNext;
        return pSlot;
    }
    if (m_pNext == m_pEnd)
    {
        AddBlock();
    }
    void* pSlot = m_pNext;
    m_pNext += m_nSlotSize;
    return pSlot;
}

void BlockPoolC::Free(void* pSlot)
{
    if (pSlot == nullptr)
    {
        return;
    }
    m_pFree = ::new (pSlot) FreeS{m_pFree};
    if (--m_nLive == 0)
    {
        GiveBack();
    }
}

void BlockPoolC::GiveBack()
{
    for (size_t n = 1; n < m_vecBlocks.size(); ++n)
    {
        ::operator delete(m_vecBlocks[n]);
    }
    m_vecBlocks.resize(std::min<size_t>(m_vecBlocks.size(), 1));
    m_pFree = nullptr;
    m_pNext = m_vecBlocks.empty() ? nullptr : m_vecBlocks.front();
    m_pEnd = m_vecBlocks.empty() ? nullptr : m_pNext + m_nSlotSize * SlotsOfBlock(0);
}
} // namespace CNV
