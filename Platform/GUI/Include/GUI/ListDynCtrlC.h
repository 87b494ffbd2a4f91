#pragma once
#include "GUI/ListMultiColCtrlC.h"

namespace GUI
{
class EventCallbackC;
class ListIteratorC;

// A table whose rows are those of a list iterator: each row is filled by FillRow while the
// iterator stands on it, and the selected row is the iterator's current row. ENTER on the
// table confirms the row: list event 2 to the registered callback.
class ListDynCtrlC : public ListMultiColCtrlC
{
public:
    explicit ListDynCtrlC(ListIteratorC* poIterator, long lId = 0);

    // Sets the cells of the row for the iterator's current row.
    virtual bool FillRow(short nRowIndex, ListMultiColCtrlC& oRow) = 0;
    virtual ListIteratorC* GetListIterator() const { return m_poIterator; }
    void SetListOption(int nOption) { m_nListOption = nOption; }
    int GetListOption() const { return m_nListOption; }
    void SetEventCallback(const EventCallbackC* poCallback) { m_poCallback = poCallback; }
    // Builds the rows anew from the iterator; its current row stays current.
    void Redraw(int nFlags);

    bool OnSelect(long lEntryId) override;
    bool OnEnter() override;

private:
    ListIteratorC* m_poIterator;
    const EventCallbackC* m_poCallback = nullptr;
    int m_nListOption = 0;
};
} // namespace GUI
