#include "GUI/ListDynCtrlC.h"

#include "GUI/EventCallbackC.h"
#include "GUI/ListIteratorC.h"

#include <limits>

namespace GUI
{
namespace
{
// Moves from the first row to the place, or as far as the list goes; answers the place
// reached.
short AdvanceTo(ListIteratorC& oIterator, short nIndex)
{
    oIterator.GoToEnd(false);
    short nReached = 0;
    while (nReached < nIndex && oIterator.Next())
    {
        ++nReached;
    }
    return nReached;
}

// The current row of an iterator, told by its key (the second text) and its text: a list
// need not walk backwards, and a key names one row.
struct CurrentRowS
{
    explicit CurrentRowS(const ListIteratorC& oIterator)
        : strKey(oIterator.GetDateTimeStr()), strText(oIterator.GetElementStr())
    {
    }
    bool IsAt(const ListIteratorC& oIterator) const
    {
        return oIterator.GetDateTimeStr() == strKey && oIterator.GetElementStr() == strText;
    }
    StringC strKey;
    StringC strText;
};

// The place of the row, counted from the first, else 0; the iterator stays on it.
short PlaceOf(ListIteratorC& oIterator, const CurrentRowS& oCurrent)
{
    oIterator.GoToEnd(false);
    short nPlace = 0;
    while (!oCurrent.IsAt(oIterator) && oIterator.Next())
    {
        ++nPlace;
    }
    return AdvanceTo(oIterator, oCurrent.IsAt(oIterator) ? nPlace : 0);
}

// The place of the current row, counted from the first; the iterator stays on it.
short PlaceOfCurrent(ListIteratorC& oIterator)
{
    return PlaceOf(oIterator, CurrentRowS(oIterator));
}
} // namespace

ListDynCtrlC::ListDynCtrlC(ListIteratorC* poIterator, long lId) : ListMultiColCtrlC(lId), m_poIterator(poIterator) {}

ListDynCtrlC::~ListDynCtrlC() = default;

ListIteratorC* ListDynCtrlC::GetListIterator() const
{
    return m_poOwnedIterator != nullptr ? m_poOwnedIterator.get() : m_poIterator;
}

ListIteratorC* ListDynCtrlC::Iterator()
{
    if (GetListIterator() == nullptr)
    {
        m_poOwnedIterator.reset(CreateIterator());
    }
    return GetListIterator();
}

void ListDynCtrlC::Refresh(bool bRedraw)
{
    // The current row is found again by its key (unique), else by its text.
    const ListIteratorC* poOld = GetListIterator();
    const bool bOnNone = poOld != nullptr && poOld->IsNoneEntry();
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
        poNew->SetOnNoneEntry(bOnNone);
    }
    if (bRedraw)
    {
        Redraw(0);
    }
}

void ListDynCtrlC::Redraw(int)
{
    ClearRows();
    if (HasNoneRow())
    {
        AddNoneRow();
    }
    ListIteratorC* poIterator = Iterator();
    if (poIterator == nullptr || poIterator->IsEmpty())
    {
        if (poIterator != nullptr && HasNoneRow())
        {
            poIterator->SetOnNoneEntry(true);
            SetSelectedId(NONE_ROW_ID);
        }
        return;
    }
    const bool bOnNone = HasNoneRow() && poIterator->IsNoneEntry();
    const CurrentRowS oCurrent(*poIterator);
    poIterator->GoToEnd(false);
    short nCurrent = NO_ROW;
    for (short nRow = 0;; ++nRow)
    {
        AddRow(static_cast<short>(nRow + RowOffset()));
        FillRow(static_cast<short>(nRow + RowOffset()), *this);
        if (nCurrent == NO_ROW && oCurrent.IsAt(*poIterator))
        {
            nCurrent = nRow;
        }
        // Rows are numbered by a short: a longer list shows as many rows as can be numbered.
        if (nRow == std::numeric_limits<short>::max() || !poIterator->Next())
        {
            break;
        }
    }
    const short nPlace = AdvanceTo(*poIterator, nCurrent == NO_ROW ? 0 : nCurrent);
    poIterator->SetOnNoneEntry(bOnNone);
    SetSelectedId(bOnNone ? NONE_ROW_ID : static_cast<short>(nPlace + RowOffset()));
}

void ListDynCtrlC::RedrawFrom(short nPlace)
{
    ListIteratorC* poIterator = Iterator();
    if (poIterator == nullptr || poIterator->IsEmpty() || HasNoneRow() || nPlace <= 0 ||
        static_cast<size_t>(nPlace) > GetRowCount())
    {
        Redraw(0);
        return;
    }
    const CurrentRowS oCurrent(*poIterator);
    RemoveRowsFrom(static_cast<size_t>(nPlace));
    // A list shorter than the rows kept is built anew whole.
    if (AdvanceTo(*poIterator, nPlace) != nPlace)
    {
        Redraw(0);
        return;
    }
    for (short nRow = nPlace;; ++nRow)
    {
        AddRow(nRow);
        FillRow(nRow, *this);
        if (nRow == std::numeric_limits<short>::max() || !poIterator->Next())
        {
            break;
        }
    }
    SetSelectedId(PlaceOf(*poIterator, oCurrent));
}

bool ListDynCtrlC::SetNoneRow(bool bNoneRow)
{
    SetNoneRowFlag(bNoneRow);
    if (GetRowCount() != 0)
    {
        Redraw(0);
    }
    return true;
}

bool ListDynCtrlC::SelectRow(short nRowId)
{
    ListIteratorC* poIterator = Iterator();
    if (poIterator == nullptr || nRowId < 0 || !SetSelectedId(nRowId))
    {
        return false;
    }
    const bool bNone = HasNoneRow() && nRowId == NONE_ROW_ID;
    if (!bNone)
    {
        AdvanceTo(*poIterator, static_cast<short>(nRowId - RowOffset()));
    }
    poIterator->SetOnNoneEntry(bNone);
    return true;
}

bool ListDynCtrlC::SetSelectedStr(const StringC& strText, bool bNotify)
{
    const short nRow = FindRowByText(strText);
    if (nRow == NO_ROW || !SelectRow(nRow))
    {
        return false;
    }
    if (bNotify)
    {
        NotifyRowChosen();
    }
    return true;
}

bool ListDynCtrlC::SearchUnique(const StringC& strKey, bool bNearest)
{
    ListIteratorC* poIterator = Iterator();
    if (poIterator == nullptr || !poIterator->SearchUnique(strKey, bNearest))
    {
        return false;
    }
    SetSelectedId(static_cast<short>(PlaceOfCurrent(*poIterator) + RowOffset()));
    poIterator->SetOnNoneEntry(false);
    return true;
}

bool ListDynCtrlC::DeleteCurrentEntry()
{
    ListIteratorC* poIterator = Iterator();
    if (poIterator == nullptr || GetRowCount() == 0 || poIterator->IsNoneEntry() || !poIterator->DeleteSelected())
    {
        return false;
    }
    Redraw(0);
    return true;
}

bool ListDynCtrlC::OnSelect(long lEntryId)
{
    if (lEntryId < 0 || lEntryId > 32767 || !SelectRow(static_cast<short>(lEntryId)))
    {
        return false;
    }
    NotifyRowChosen();
    if (m_poCallback != nullptr)
    {
        m_poCallback->OnEvent(EventCallbackC::EVT_SelChanged);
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
