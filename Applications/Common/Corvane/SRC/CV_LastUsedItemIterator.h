#pragma once
#include "CV_LastUsedItem.h"
#include "GUI/ListIteratorC.h"
#include "GUI/ModelHandlerC.h"

namespace CV
{
class ObjectWizardModelC;

// The list iterator over a sorted list of last-used items: selection, navigation, search
// and the texts of the selected item. The list itself is the subclass's.
class LastUsedItemIteratorC : public GUI::ListIteratorC
{
public:
    LastUsedItemIteratorC() = default;
    ~LastUsedItemIteratorC() override = default;

    bool Next() override;
    // Index arithmetic on 16 bits: stepping back from 0 is refused.
    bool Previous() override;
    void GoToEnd(bool bLast) override;
    bool IsAtFirst() const override;
    bool IsAtLast() const override;
    // Selects the item a typed text designates (see the sort modes); false when none.
    bool SearchName(const StringC& strText, bool bNearest) override;
    bool SearchDateTime(const StringC& strText, bool bFlag) override;
    // The text an item's time stamp is found by (its unique key in a list).
    static StringC DateTimeKey(double dDateTime);
    // Empty when no item is selected; the text is overwritten by the next call.
    const StringC& GetElementStr() const override;
    const StringC& GetDateTimeStr() const override;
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

// The task management's iterator over the road tasks of the active object wizard model,
// by name (list kind 1) or by last use (2, the default). It keeps no copy of the lists:
// every query goes to the model, so that a reload of the tasks is seen at once.
class TaskMgmtIteratorC : public LastUsedItemIteratorC, public GUI::ModelHandlerC
{
public:
    TaskMgmtIteratorC();

    unsigned short GetItemCount() const override;
    bool HasItems() const override { return !IsEmpty(); }
    // The selected task goes; the selection steps back by one unless it is the first.
    bool DeleteSelected() override;
    bool IsEmpty() const override;
    bool GetItem(unsigned short unIndex, GMP::RefCountPtrC<LastUsedItemC>& spItem) const override;
    long GetSortMode() const override { return m_lListKind; }
    unsigned short GetSelectedIndex() const override { return m_unSelectedIndex; }
    bool SetSelectedIndex(unsigned short unIndex) override;
    // "----" when empty or when no item is selected.
    virtual StringC GetCreator() const;
    virtual StringC GetDescription() const;

    void SetListKind(long lListKind) { m_lListKind = lListKind; }
    // The selected task becomes the current task.
    void SelectTask();

private:
    ObjectWizardModelC* GetObjectWizardModel() const;
    TaskItemC* GetSelectedTask() const;

    unsigned short m_unSelectedIndex = 0;
    long m_lListKind = 2;
};
} // namespace CV
