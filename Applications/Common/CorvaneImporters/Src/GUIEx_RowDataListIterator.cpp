/*
 * Checks the index as an int before it is narrowed, so 65536 cannot wrap round to row 0.
 */
#include "GUIEx_RowDataListIterator.h"

namespace GUIEx
{
bool RowDataListIteratorC::SetSelectedId(int nId)
{
    return nId >= 0 && nId < GetItemCount() && GTK::RowDataListIteratorC::SetSelectedId(static_cast<unsigned short>(nId));
}
} // namespace GUIEx
