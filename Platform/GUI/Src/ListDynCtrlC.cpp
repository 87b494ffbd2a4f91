#include "GUI/ListDynCtrlC.h"

#include "GUI/EventCallbackC.h"
#include "GUI/ListIteratorC.h"

namespace GUI
{
ListDynCtrlC::ListDynCtrlC(ListIteratorC* poIterator, long lId) : ListMultiColCtrlC(lId), m_poIterator(poIterator) {}

void ListDynCtrlC::Redraw(int)
{
    RemoveAllRows();
    ListIteratorC* poIterator = GetListIterator();
    if (poIterator == nullptr || poIterator->IsEmpty())
    {
        return;
    }
    const StringC strCurrent = poIterator->GetElementStr();
    poIterator->GoToEnd(false);
    short nCurrent = NO_ROW;
    for (short nRow = 0;; ++nRow)
    {
        AddRow(nRow);
        FillRow(nRow, *this);
        if (nCurrent == NO_ROW && poIterator->GetElementStr() == strCurrent)
        {
            nCurrent = nRow;
        }
        if (!poIterator->Next())
        {
            break;
        }
    }
    poIterator->GoToEnd(false);
    poIterator->SearchName(strCurrent, false);
    SetSelectedId(nCurrent == NO_ROW ? 0 : nCurrent);
}

bool ListDynCtrlC::OnSelect(long lEntryId)
{
    ListIteratorC* poIterator = GetListIterator();
    if (poIterator == nullptr || !ListMultiColCtrlC::OnSelect(lEntryId))
    {
        return false;
    }
    poIterator->GoToEnd(false);
    for (long l = 0; l < lEntryId && poIterator->Next(); ++l)
    {
    }
    return true;
}

bool ListDynCtrlC::OnEnter()
{
    if (m_poCallback == nullptr || GetRowCount() == 0)
    {
        return false;
    }
    m_poCallback->OnEvent(EventCallbackC::EVT_Confirmed);
    return true;
}
} // namespace GUI
