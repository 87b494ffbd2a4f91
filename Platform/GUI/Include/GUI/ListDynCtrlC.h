#pragma once
#include "GUI/ListMultiColCtrlC.h"

#include <memory>

namespace GUI
{
class EventCallbackC;
class ListIteratorC;

// A table whose rows are those of a list iterator: each row is filled by FillRow while the
// iterator stands on it, the row ids are the rows' places from 0 (from 1 behind the none
// row), and the selected row is the iterator's current row, or the none row, on which the
// iterator reports its none entry. Choosing a row sends list event 1 to the registered
// callback, ENTER on the table confirms it with event 2. The iterator is either given at
// construction (and stays the giver's) or made by the list's own CreateIterator on first
// use and whenever the list refreshes; the list owns and frees those.
class ListDynCtrlC : public ListMultiColCtrlC
{
public:
    explicit ListDynCtrlC(ListIteratorC* poIterator = nullptr, long lId = 0);
    ~ListDynCtrlC() override;

    // Sets the cells of the row for the iterator's current row.
    virtual bool FillRow(short nRowIndex, ListMultiColCtrlC& oRow) = 0;
    virtual ListIteratorC* GetListIterator() const;
    // A new iterator over the list, for a list that makes its own; null keeps the one the
    // list walks. The list takes it over.
    virtual ListIteratorC* CreateIterator() { return nullptr; }
    // Reads the list again: a new iterator when the list makes them, standing on the row
    // that was current, and the rows built anew when bRedraw is set.
    void Refresh(bool bRedraw);
    void SetListOption(int nOption) { m_nListOption = nOption; }
    int GetListOption() const { return m_nListOption; }
    void SetEventCallback(const EventCallbackC* poCallback) { m_poCallback = poCallback; }
    // Builds the rows anew from the iterator; its current row stays current.
    void Redraw(int nFlags);
    // The same for the rows from that place of the iterator on, when only those changed:
    // the rows before it keep their cells. A list with a none row is built anew whole.
    void RedrawFrom(short nPlace);
    // Makes the row with that unique key current and selected; false when none has it.
    bool SearchUnique(const StringC& strKey, bool bNearest);
    // Removes the current row from the list through the iterator and shows the rest;
    // false when the list refuses.
    bool DeleteCurrentEntry();

    // Rows behind the none row are built with the list's rows.
    bool SetNoneRow(bool bNoneRow) override;
    // The iterator follows: onto the row, or onto its none entry for the none row.
    bool SetSelectedStr(const StringC& strText, bool bNotify) override;

    bool OnSelect(long lEntryId) override;
    bool OnEnter() override;

private:
    // Selects the row and moves the iterator onto it; false for a row that is not there.
    bool SelectRow(short nRowId);
    short RowOffset() const { return HasNoneRow() ? 1 : 0; }

    // The iterator, made first when the list makes its own.
    ListIteratorC* Iterator();

    ListIteratorC* m_poIterator;
    std::unique_ptr<ListIteratorC> m_poOwnedIterator;
    const EventCallbackC* m_poCallback = nullptr;
    int m_nListOption = 0;
};
} // namespace GUI
