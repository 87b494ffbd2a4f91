#pragma once
#include "GUI/ListMultiColCtrlC.h"

#include <memory>

namespace GUI
{
class EventCallbackC;
class ListIteratorC;

// A table whose rows are those of a list iterator: each row is filled by FillRow while the
// iterator stands on it, and the selected row is the iterator's current row. ENTER on the
// table confirms the row: list event 2 to the registered callback. The iterator is either
// given at construction (and stays the giver's) or made by the list's own CreateIterator
// whenever the list refreshes; the list owns and frees those.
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

    bool OnSelect(long lEntryId) override;
    bool OnEnter() override;

private:
    ListIteratorC* m_poIterator;
    std::unique_ptr<ListIteratorC> m_poOwnedIterator;
    const EventCallbackC* m_poCallback = nullptr;
    int m_nListOption = 0;
};
} // namespace GUI
