#pragma once
#include "CV_LastUsedItem.h"

namespace CV
{
class RoadTaskStorageC;

// The list iterator over a sorted list of last-used items: selection, navigation, search
// and the texts of the selected item. The list itself is the subclass's.
class LastUsedItemIteratorC
{
public:
    LastUsedItemIteratorC() = default;
    virtual ~LastUsedItemIteratorC() = default;

    virtual bool Next();
    // Index arithmetic on 16 bits: stepping back from 0 is refused.
    virtual bool Previous();
    virtual void GoToEnd(bool bLast);
    virtual bool IsAtFirst() const;
    virtual bool IsAtLast() const;
    // Selects the item a typed text designates (see the sort modes); false when none.
    virtual bool SearchName(const StringC& strText, bool bNearest);
    virtual bool SearchDateTime(const StringC& strText, bool bFlag);
    // Empty when no item is selected; the text is overwritten by the next call.
    virtual const StringC& GetElementStr() const;
    virtual const StringC& GetDateTimeStr() const;
    virtual unsigned short GetItemCount() const = 0;
    virtual bool GetItem(unsigned short unIndex, GMP::RefCountPtrC<LastUsedItemC>& spItem) const = 0;
    virtual long GetSortMode() const = 0;
    virtual unsigned short GetSelectedIndex() const = 0;
    virtual bool SetSelectedIndex(unsigned short unIndex) = 0;

    // "----" when no item is selected.
    StringC GetDateStr() const;
    StringC GetTimeStr() const;

protected:
    bool GetSelectedItem(GMP::RefCountPtrC<LastUsedItemC>& spItem) const;
};

// The task management's iterator over the road tasks, by name (list kind 1) or by last
// use (2, the default).
class TaskMgmtIteratorC : public LastUsedItemIteratorC
{
public:
    explicit TaskMgmtIteratorC(RoadTaskStorageC& oStorage);

    unsigned short GetItemCount() const override;
    bool HasItems() const { return !IsEmpty(); }
    // The selected task goes; the selection steps back by one unless it is the first.
    bool DeleteSelected();
    bool IsEmpty() const { return GetItemCount() == 0; }
    bool GetItem(unsigned short unIndex, GMP::RefCountPtrC<LastUsedItemC>& spItem) const override;
    long GetSortMode() const override { return m_lListKind; }
    unsigned short GetSelectedIndex() const override { return m_unSelectedIndex; }
    bool SetSelectedIndex(unsigned short unIndex) override;
    // "----" when empty or when no item is selected.
    StringC GetCreator() const;
    StringC GetDescription() const;

    void SetListKind(long lListKind) { m_lListKind = lListKind; }
    // The selected task becomes the current task.
    void SelectTask();

private:
    RoadTaskStorageC& m_oStorage;
    unsigned short m_unSelectedIndex = 0;
    long m_lListKind = 2;
};
} // namespace CV
