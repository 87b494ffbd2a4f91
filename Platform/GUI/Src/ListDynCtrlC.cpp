#include "GUI/ListDynCtrlC.h"

#include "GUI/EventCallbackC.h"
#include "GUI/ListIteratorC.h"

namespace GUI
{
ListDynCtrlC::ListDynCtrlC(ListIteratorC* poIterator, long lId) : ListMultiColCtrlC(lId), m_poIterator(poIterator) {}

ListDynCtrlC::~ListDynCtrlC() = default;

ListIteratorC* ListDynCtrlC::GetListIterator() const
{
    return m_poOwnedIterator != nullptr ? m_poOwnedIterator.get() : m_poIterator;
}

void ListDynCtrlC::Refresh(bool bRedraw)
{
    // The current row is found again by its key (unique), else by its text.
    const ListIteratorC* poOld = GetListIterator();
    const bool bHadRow = poOld != nullptr && !poOld->IsEmpty();
    const StringC strKey = bHadRow ? poOld->GetDateTimeStr() : StringC();
    const StringC strText = bHadRow ? poOld->GetElementStr() : StringC();
    if (ListIteratorC* poNew = CreateIterator())
    {
        m_poOwnedIterator.reset(poNew);
        if (bHadRow && !poNew->SearchDateTime(strKey, false))
        {
            poNew->SearchName(strText, false);
        }
    }
    if (bRedraw)
    {
        Redraw(0);
    }
}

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
