#include "CNV_BlockPool.h"
#include <algorithm>
#include <new>

namespace CNV
{
namespace
{
constexpr size_t SLOTS_PER_BLOCK = 1024;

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

void BlockPoolC::AddBlock()
{
    m_vecBlocks.push_back(static_cast<char*>(::operator new(m_nSlotSize * SLOTS_PER_BLOCK)));
    m_pNext = m_vecBlocks.back();
    m_pEnd = m_pNext + m_nSlotSize * SLOTS_PER_BLOCK;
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
    m_pEnd = m_vecBlocks.empty() ? nullptr : m_pNext + m_nSlotSize * SLOTS_PER_BLOCK;
}
} // namespace CNV
