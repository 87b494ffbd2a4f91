#pragma once
#include "API/BaseC.h"
#include "Common/StringC.h"

#include <algorithm>
#include <cstddef>
#include <limits>

namespace GUI
{
// The cursor through which the framework's list controls and tables walk the rows of an
// application's list: navigation, search, the texts of the current row, count and
// deletion. Applications derive their iterators from it and override what their list
// supports; the order of the virtual operations is an interface between libraries, so
// new operations of a derived iterator come after these.
class ListIteratorC : public API::BaseC
{
public:
    ListIteratorC() = default;
    ~ListIteratorC() override;

    unsigned long GetClassId() const override { return CLASS_ID; }
    // Moves to the next / previous row; false (and no move) at the end of the list.
    virtual bool Next() { return false; }
    virtual bool Previous() { return false; }
    // bLast: to the last row, else to the first.
    virtual void GoToEnd(bool bLast) {}
    virtual bool IsAtFirst() const { return true; }
    virtual bool IsAtLast() const { return true; }
    // Makes the row that a typed text designates current; bNearest lets a row whose text
    // is nearest to it count.
    virtual bool SearchName(const StringC& strText, bool bNearest) { return false; }
    // The same by the row's second text (its key).
    virtual bool SearchDateTime(const StringC& strText, bool bFlag) { return false; }
    // The first and the second text of the current row.
    virtual const StringC& GetElementStr() const;
    virtual const StringC& GetDateTimeStr() const;
    // The text of the current row, as lists show it.
    const StringC& GetCurrentText() const { return GetElementStr(); }
    // The list controls count rows in 16 bits: a longer list answers CountOf its rows.
    virtual unsigned short GetItemCount() const { return 0; }
    // A new iterator over the same list at the same row, or null when the list has none.
    virtual ListIteratorC* Clone() const { return nullptr; }
    virtual bool HasItems() const { return GetItemCount() != 0; }
    // Removes the current row from the list; false when it cannot.
    virtual bool DeleteSelected() { return false; }
    virtual bool IsEmpty() const { return GetItemCount() == 0; }

    // The unique search as the list controls call it: the row whose key (the second
    // text) is the text becomes current.
    bool SearchUnique(const StringC& strKey, bool bFlag) { return SearchDateTime(strKey, bFlag); }
    // Whether the list that walks the iterator stands on its none row rather than on the
    // current row of the iterator; the list tells it whenever it moves. (Not virtual: the
    // slots of the derived iterators stay where the add-ons call them.)
    bool IsNoneEntry() const { return m_bOnNoneEntry; }
    void SetOnNoneEntry(bool bOnNoneEntry) { m_bOnNoneEntry = bOnNoneEntry; }

    // A number of rows as the count answers it: a list too long for 16 bits has the largest
    // count, never one wrapped round to a few rows or to none.
    static unsigned short CountOf(size_t nRows)
    {
        return static_cast<unsigned short>(std::min<size_t>(nRows, std::numeric_limits<unsigned short>::max()));
    }

private:
    static constexpr unsigned long CLASS_ID = 0x4C49; // "LI"
    bool m_bOnNoneEntry = false;
};
} // namespace GUI
