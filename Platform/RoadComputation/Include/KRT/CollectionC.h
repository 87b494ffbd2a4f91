#pragma once
#include <algorithm>
#include <cstddef>
#include <vector>

namespace KRT
{
// An ordered collection of counted pointers.
template <class ItemT>
class CollectionC
{
public:
    CollectionC() = default;
    CollectionC(const CollectionC&) = default;
    CollectionC& operator=(const CollectionC&) = default;
    virtual ~CollectionC() = default;

    virtual void Clear() { m_vecItems.clear(); }
    virtual bool IsEmpty() const { return m_vecItems.empty(); }
    virtual size_t GetItemCount() const { return m_vecItems.size(); }
    // False past the end (the out item is left as it was).
    virtual bool GetItem(size_t nIndex, ItemT& oItem) const
    {
        if (nIndex >= m_vecItems.size())
        {
            return false;
        }
        oItem = m_vecItems[nIndex];
        return true;
    }
    virtual void AddItem(const ItemT& oItem) { m_vecItems.push_back(oItem); }
    // Before the item at the index; false unless the index is below the count.
    virtual bool InsertItem(size_t nIndex, const ItemT& oItem)
    {
        if (nIndex >= m_vecItems.size())
        {
            return false;
        }
        m_vecItems.push_back(oItem);
        std::rotate(m_vecItems.begin() + static_cast<std::ptrdiff_t>(nIndex), m_vecItems.end() - 1, m_vecItems.end());
        return true;
    }
    virtual bool RemoveItem(size_t nIndex)
    {
        if (nIndex >= m_vecItems.size())
        {
            return false;
        }
        m_vecItems.erase(m_vecItems.begin() + static_cast<std::ptrdiff_t>(nIndex));
        return true;
    }

private:
    std::vector<ItemT> m_vecItems;
};
} // namespace KRT
