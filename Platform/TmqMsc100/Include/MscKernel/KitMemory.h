#pragma once
#include "MscKernel/KitApi.h"
#include <cstddef>
#include <new>

namespace MscKernel
{
// Every byte a kit object holds comes from here and is counted against the kit's limit;
// an allocation past the limit raises E_NotEnoughMemory and leaves the count as it was.
MSC_KIT_API void* MeshcrafterNew(std::size_t nBytes);
MSC_KIT_API void MeshcrafterFree(void* pMemory);

namespace Memory
{
// 0 when set; 1 when the limit lies below the memory already in use (the limit stays).
MSC_KIT_API int MemoryLimitSetMaxi(std::size_t nBytes);
MSC_KIT_API std::size_t MemoryLimitGetMaxi();
MSC_KIT_API std::size_t MemoryLimitGetActual();
MSC_KIT_API std::size_t MemoryLimitGetPeak();
MSC_KIT_API void MemoryLimitResetPeak();
} // namespace Memory

// The base of every kit object: new and delete go through the counting allocator, and
// objects are destroyed through their virtual destructors.
class MSC_KIT_API KitObject
{
public:
    virtual ~KitObject() = default;
    static void* operator new(std::size_t nBytes) { return MeshcrafterNew(nBytes); }
    static void operator delete(void* pMemory) noexcept { MeshcrafterFree(pMemory); }
};

// The allocator of the kit's arrays: their whole capacity is counted, spare room included.
template <typename T>
class MSC_KIT_API KitAllocator
{
public:
    using value_type = T;
    KitAllocator() noexcept = default;
    template <typename U>
    KitAllocator(const KitAllocator<U>&) noexcept
    {
    }
    T* allocate(std::size_t n) { return static_cast<T*>(MeshcrafterNew(n * sizeof(T))); }
    void deallocate(T* p, std::size_t) noexcept { MeshcrafterFree(p); }
    template <typename U>
    bool operator==(const KitAllocator<U>&) const noexcept
    {
        return true;
    }
};
} // namespace MscKernel
