/*
 * Keeps map items in the order they were added, reached by index or by object id. AddItem refuses
 * null pointers, and the searches by id rely on that when they dereference entries unchecked.
 * Duplicate ids are accepted, and a search then finds the first.
 */
#include "GUI/MapItemCollectionC.h"

namespace GUI
{
bool MapItemCollectionC::AddItem(const ItemPtrT& spItem)
{
    if (!spItem)
        return false;
    m_vecItems.push_back(spItem);
    return true;
}

MapItemCollectionC::ItemPtrT MapItemCollectionC::RemoveItemByIndex(unsigned long ulIndex)
{
    if (ulIndex >= m_vecItems.size())
        return ItemPtrT();
    // Copied before the erase, which destroys the vector's own pointer and moves later items down
    // one index.
    ItemPtrT spItem = m_vecItems[ulIndex];
    m_vecItems.erase(m_vecItems.begin() + static_cast<long>(ulIndex));
    return spItem;
}

MapItemCollectionC::ItemPtrT MapItemCollectionC::GetItem(unsigned long ulIndex) const
{
    return ulIndex < m_vecItems.size() ? m_vecItems[ulIndex] : ItemPtrT();
}

bool MapItemCollectionC::Contains(unsigned long ulObjectId) const
{
    for (const ItemPtrT& spItem : m_vecItems)
        if (spItem->GetObjectId() == ulObjectId)
            return true;
    return false;
}
} // namespace GUI

namespace GUI
{
MapItemCollectionC::ItemPtrT MapItemCollectionC::GetItemById(unsigned long ulObjectId) const
{
    for (const ItemPtrT& spItem : m_vecItems)
        if (spItem->GetObjectId() == ulObjectId)
            return spItem;
    return ItemPtrT();
}

bool MapItemCollectionC::RemoveItemById(unsigned long ulObjectId)
{
    for (auto it = m_vecItems.begin(); it != m_vecItems.end(); ++it)
    {
        if ((*it)->GetObjectId() == ulObjectId)
        {
            // The erase invalidates the iterator, so the loop must end here.
            m_vecItems.erase(it);
            return true;
        }
    }
    return false;
}
} // namespace GUI
