#pragma once
#include <cstddef>
#include <vector>

namespace CNV
{
// Memory for many small objects of one size, cut from blocks of many: a design holds a vertex
// for every point of its cross sections, and taking each from the heap on its own cost more
// than reading the point. The converter works on one thread, and so does the pool. When its
// last object is freed the pool gives its blocks back but the first, so that a design read
// and dropped leaves no memory behind.
class BlockPoolC
{
public:
    explicit BlockPoolC(size_t nSlotSize);
    ~BlockPoolC();
    BlockPoolC(const BlockPoolC&) = delete;
    BlockPoolC& operator=(const BlockPoolC&) = delete;

    void* Allocate();
    void Free(void* pSlot);
    size_t GetSlotSize() const { return m_nSlotSize; }

private:
    struct FreeS
    {
        FreeS* pNext;
    };
    size_t SlotsOfBlock(size_t nBlock) const;
    void AddBlock();
    void GiveBack();

    size_t m_nSlotSize;
    std::vector<char*> m_vecBlocks;
    FreeS* m_pFree = nullptr;
    char* m_pNext = nullptr;
    char* m_pEnd = nullptr;
    size_t m_nLive = 0;
};
} // namespace CNV
