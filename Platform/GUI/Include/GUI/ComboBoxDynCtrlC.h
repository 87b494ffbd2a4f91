#pragma once
#include "GUI/ComboLineInputC.h"

#include <cstddef>
#include <vector>

namespace GUI
{
class ListIteratorC;
class TableDialogC;

// A combo box: entries of a text and an id, one of them selected. The first entry added
// is selected until another is chosen; a box without entries has no selection. Boxes
// whose entries come from elsewhere (jobs of a device, ...) fill themselves in Refresh.
class ComboBoxDynCtrlC : public ComboLineInputC
{
public:
    static constexpr short NO_ENTRY = -1;

    ComboBoxDynCtrlC() : ComboLineInputC(false) {}

    // The position the entry got, or NO_ENTRY when the id is taken already (an id names
    // one entry, so that selecting by id is never ambiguous).
    short AddItem(const StringC& strText, short nId);
    void RemoveAll();
    size_t GetItemCount() const { return m_vEntries.size(); }
    // NO_ENTRY / an empty text for a position past the end.
    short GetItemId(size_t nPosition) const;
    StringC GetEntryText(size_t nPosition) const;
    // A second text of an entry that the screen shows beside its text (a description);
    // false for a position past the end.
    bool SetEntryDescription(size_t nPosition, const StringC& strDescription);
    StringC GetEntryDescription(size_t nPosition) const;

    // How the box presents itself: 0 a plain box; STYLE_List shows its entries as a list
    // when it is opened.
    static constexpr short STYLE_List = 3;
    void SetStyleOption(short nStyle) { m_nStyle = nStyle; }
    short GetStyleOption() const { return m_nStyle; }
    // A switch the application sets on a box; it has no effect here and is shown to
    // scripts once set.
    virtual void SetSwitch(bool bSwitch)
    {
        m_bSwitch = bSwitch;
        m_bSwitchSet = true;
    }
    bool GetSwitch() const { return m_bSwitch; }
    bool IsSwitchSet() const { return m_bSwitchSet; }

    bool HasSelection() const { return m_nSelected != NO_ENTRY; }
    bool IsEmpty() const override { return !HasSelection(); }
    // NO_ENTRY while nothing is selected.
    short GetSelectedId() const;
    short GetSelectedPosition() const { return m_nSelected; }
    StringC GetSelectedText() const;
    // False, and the selection stays, when no entry has that id / that text.
    bool SetSelectedId(short nId);
    bool SelectText(const StringC& strText);

    // Makes the choice the framework's where the box stands for something of the
    // framework's (a job box: its job the current job); a plain box has nothing to do.
    virtual bool CommitSelection() { return true; }
    // Fills the entries anew; a box with fixed entries keeps them.
    virtual void Refresh() {}
    // The list iterator a box fed by a list fills its entries from; null for other boxes.
    virtual ListIteratorC* GetListIterator() { return nullptr; }
    // ENTER on the box's line: a box with a chooser of its own opens it. False when the box
    // has none.
    virtual bool OpenList();
    // The table of the chooser, opened now; null for a box without one. A box that is also
    // a controller runs its chooser as its active sub-controller until it closes.
    virtual TableDialogC* GetListDialog() { return nullptr; }

    StringC GetShownText() const override { return GetSelectedText(); }

protected:
    // Typing into a combo box chooses the entry of that text.
    bool AcceptText(const StringC& strText) override { return SelectText(strText); }
    // An entry was chosen by its id or its text; a box fed by a list keeps the list on it.
    virtual void OnSelectionChanged() {}

private:
    struct EntryS
    {
        StringC strText;
        short nId;
        StringC strDescription{};
    };
    std::vector<EntryS> m_vEntries;
    short m_nStyle = 0;
    bool m_bSwitch = false;
    bool m_bSwitchSet = false;
    short m_nSelected = NO_ENTRY;
};
} // namespace GUI
