#pragma once
#include "GUI/StandardDialogC.h"
#include "OBS/SubjectC.h"

namespace GUI
{
// A menu: one line per entry, each with the value it stands for; the focused entry is
// the selected one (SELECT <value> selects an entry). A disabled entry stays in its
// place but cannot be selected or chosen. ENTER on an entry or F1 chooses the selected
// entry: SaveSelection runs, then the selection subject announces EVT_EntryChosen with
// the entry's value.
// The framework's last-used memory keeps, per application and key, the value chosen
// last, for the next menu of that kind to start on.
class MenuDialogC : public StandardDialogC
{
public:
    static constexpr long EVT_EntryChosen = 7;
    static constexpr long NO_ENTRY = -1;

    MenuDialogC();

    // Appends an entry; answers its value, or NO_ENTRY for a negative value or one that
    // another entry has.
    long AddItem(const StringC& strText, long lValue);
    // Enables or disables the entry of a value; false when no entry has it. A disabled
    // entry that was selected hands the selection on to the next entry that can take it.
    bool EnableItem(long lValue, bool bEnable);
    bool IsItemEnabled(long lValue) const;
    // NO_ENTRY when the menu has no entries.
    long GetSelectedValue() const;
    bool SelectValue(long lValue);
    // Chooses the selected entry; false when there is none.
    bool ChooseSelected();
    OBS::SubjectC& GetSelectionSubject() { return m_oSelectionSubject; }

    // Selects the entry last stored for the application and key; false when none is
    // stored or the menu has no such entry (the selection stays).
    bool RestoreLastUsed(long lApplId, long lKey);
    // Keeps the selected entry for the application and key.
    void StoreLastUsed(long lApplId, long lKey) const;

    // Runs when an entry is chosen, before the choice is announced; a menu that keeps
    // its choice does so here.
    virtual void SaveSelection() {}
    // Runs when an entry is chosen, after SaveSelection and before the announcement; a
    // menu that ends with its choice closes here.
    virtual void OnItemChosen(long lValue) {}

    void OnF1Pressed() override { ChooseSelected(); }

private:
    OBS::SubjectC m_oSelectionSubject;
};
} // namespace GUI
