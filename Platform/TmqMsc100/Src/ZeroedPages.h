#pragma once
#include <cstddef>
#include <cstdint>
#include <new>
#include <sys/mman.h>

namespace MscKernel
{
// Working memory of zeroes taken straight from the system for one computation and given
// back after it: a table written all over, where faulting each small page in as it is first
// written costs more than the computation (4,500 faults for the 18 MB of a mesh of 10^6
// triangles). From a megabyte on it is asked for in whole large pages where the system has
// them, and every page is filled in one call where it can; otherwise the pages come in as
// they are written, as from the heap.
class ZeroedPages
{
public:
    explicit ZeroedPages(std::size_t nBytes)
    {
        const bool bLarge = nBytes >= LARGE / 2;
        m_nBytes = bLarge ? (nBytes + LARGE - 1) / LARGE * LARGE : (nBytes == 0 ? 1 : nBytes);
        // A large page must begin at a multiple of its size: the mapping is made a page longer
        // and cut to the first such start.
        const std::size_t nMapped = m_nBytes + (bLarge ? LARGE : 0);
        void* pMapped = ::mmap(nullptr, nMapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (pMapped == MAP_FAILED)
        {
            throw std::bad_alloc();
        }
        char* const pStart = static_cast<char*>(pMapped);
        char* pAligned = pStart;
        if (bLarge)
        {
            pAligned = reinterpret_cast<char*>((reinterpret_cast<std::uintptr_t>(pStart) + LARGE - 1) / LARGE * LARGE);
            if (pAligned > pStart)
            {
                ::munmap(pStart, static_cast<std::size_t>(pAligned - pStart));
            }
            char* const pEnd = pAligned + m_nBytes;
            if (pStart + nMapped > pEnd)
            {
                ::munmap(pEnd, static_cast<std::size_t>(pStart + nMapped - pEnd));
            }
#ifdef MADV_HUGEPAGE
            ::madvise(pAligned, m_nBytes, MADV_HUGEPAGE);
#endif
        }
        m_pMemory = pAligned;
#ifdef MADV_POPULATE_WRITE
        ::madvise(m_pMemory, m_nBytes, MADV_POPULATE_WRITE);
#endif
    }
    ~ZeroedPages() { ::munmap(m_pMemory, m_nBytes); }
    ZeroedPages(const ZeroedPages&) = delete;
    ZeroedPages& operator=(const ZeroedPages&) = delete;

    template <typename T>
    T* At(std::size_t nOffset) const
    {
        return reinterpret_cast<T*>(static_cast<char*>(m_pMemory) + nOffset);
    }

private:
    static constexpr std::size_t LARGE = std::size_t(2) << 20;

    std::size_t m_nBytes = 0;
    void* m_pMemory = nullptr;
};
} // namespace MscKernel
