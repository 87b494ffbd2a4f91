#include "GUI/GraphMenuDialogC.h"

namespace GUI
{
bool GraphMenuDialogC::AddItem(unsigned int unBitmap, unsigned int unSelectedBitmap, const StringC& strText,
                               const StringC&, unsigned long, long lId)
{
    if (MenuDialogC::AddItem(strText, lId) == NO_ENTRY)
        return false;
    m_mapBitmaps[lId] = {unBitmap, unSelectedBitmap};
    return true;
}

void GraphMenuDialogC::FinishItems()
{
    if (!m_mapBitmaps.empty() && GetSelectedValue() == NO_ENTRY)
        MoveFocus(true);
}

bool GraphMenuDialogC::GetItemBitmaps(long lId, BitmapsT& oBitmaps) const
{
    const auto it = m_mapBitmaps.find(lId);
    if (it == m_mapBitmaps.end())
        return false;
    oBitmaps = it->second;
    return true;
}
} // namespace GUI
