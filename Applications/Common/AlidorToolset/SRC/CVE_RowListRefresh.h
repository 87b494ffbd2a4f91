#pragma once
#include "GTK_RowDataListIterator.h"
#include "GUI/ListDynCtrlC.h"

namespace CVE
{
// A list page's table shown anew: the rows read again with bRebuild, the current row kept
// at its place where the list still reaches it.
inline void RefreshRowList(GTK::RowDataListIteratorC* poList, GUI::ListDynCtrlC* poListCtrl, bool bRebuild)
{
    if (poList == nullptr || poListCtrl == nullptr)
    {
        return;
    }
    const unsigned short nIndex = poList->GetSelectedId();
    if (bRebuild)
    {
        poList->Refresh(true);
    }
    if (poList->GetSelectedId() != nIndex)
    {
        poList->SetSelectedId(nIndex);
    }
    poListCtrl->Redraw(0);
}
} // namespace CVE
