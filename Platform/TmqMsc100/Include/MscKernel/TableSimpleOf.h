#pragma once
#include "MscKernel/KitApi.h"
#include "MscKernel/KitMemory.h"

#include <cstddef>
#include <utility>
#include <vector>

namespace MscKernel::Collection
{
// A table the kit fills and hands over: the caller owns it and whatever its elements point
// to, and frees the elements before the table.
template <typename T>
class MSC_KIT_API TableSimpleOf : public KitObject
{
public:
    std::size_t GetSize() const { return m_vecItems.size(); }
    bool IsEmpty() const { return m_vecItems.empty(); }
    T& operator[](std::size_t nIndex) { return m_vecItems[nIndex]; }
    const T& operator[](std::size_t nIndex) const { return m_vecItems[nIndex]; }
    // Room for nItems entries in all, exactly.
    void Reserve(std::size_t nItems)
    {
        if (nItems > m_vecItems.capacity())
        {
            m_vecItems.reserve(nItems);
        }
    }
    void Add(T oItem)
    {
        if (m_vecItems.size() == m_vecItems.capacity())
        {
            m_vecItems.reserve(m_vecItems.size() + 1);
        }
        m_vecItems.push_back(std::move(oItem));
    }
    // Takes the entry out; the ones after it move up.
    T Remove(std::size_t nIndex)
    {
        T oItem = std::move(m_vecItems[nIndex]);
        m_vecItems.erase(m_vecItems.begin() + static_cast<std::ptrdiff_t>(nIndex));
        return oItem;
    }
    void Clear() { std::vector<T, KitAllocator<T>>().swap(m_vecItems); }

private:
    std::vector<T, KitAllocator<T>> m_vecItems;
};
} // namespace MscKernel::Collection
