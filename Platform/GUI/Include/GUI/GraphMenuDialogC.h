#pragma once
#include "GUI/MenuDialogC.h"

#include <map>
#include <utility>

namespace GUI
{
// A menu whose entries are pictures with a text: each entry has the bitmap shown while it
// is not selected and the one shown while it is, a text, flags and the id it stands for.
// The entries are added first and completed with FinishItems, which selects the first one.
class GraphMenuDialogC : public MenuDialogC
{
public:
    using BitmapsT = std::pair<unsigned int, unsigned int>;

    // False (nothing added) for a negative id or one another entry has. The menu shows the
    // first text; the second is what a menu with a second line would show.
    bool AddItem(unsigned int unBitmap, unsigned int unSelectedBitmap, const StringC& strText,
                 const StringC& strSecondText, unsigned long ulFlags, long lId);
    void FinishItems();
    // MenuDialogC::NO_ENTRY without entries.
    long GetSelectedItemId() const { return GetSelectedValue(); }
    // The entry's bitmaps; false for an id no entry has.
    bool GetItemBitmaps(long lId, BitmapsT& oBitmaps) const;

private:
    std::map<long, BitmapsT> m_mapBitmaps;
};
} // namespace GUI
