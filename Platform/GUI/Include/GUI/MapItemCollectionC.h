#pragma once
#include "GUI/MapItemC.h"

#include <boost/shared_ptr.hpp>
#include <vector>

namespace GUI
{
// The items selected on a layer, in the order they were added.
class MapItemCollectionC
{
public:
    typedef boost::shared_ptr<MapItemC> ItemPtrT;

    bool AddItem(const ItemPtrT& spItem);
    // The removed item; null past the end.
    ItemPtrT RemoveItemByIndex(unsigned long ulIndex);
    ItemPtrT GetItem(unsigned long ulIndex) const;
    unsigned long GetItemCount() const { return static_cast<unsigned long>(m_vecItems.size()); }
    bool Contains(unsigned long ulObjectId) const;
    // The first item of that object; null when none is selected.
    ItemPtrT GetItemById(unsigned long ulObjectId) const;
    // Takes the first item of that object out; false when none was selected.
    bool RemoveItemById(unsigned long ulObjectId);
    void Clear() { m_vecItems.clear(); }

private:
    std::vector<ItemPtrT> m_vecItems;
};
} // namespace GUI
