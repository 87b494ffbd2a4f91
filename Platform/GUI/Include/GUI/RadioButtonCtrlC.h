#pragma once
#include "GUI/BaseCtrlC.h"
#include "OBS/MemberCommandC.h"

#include <vector>

namespace GUI
{
class ModelC;

// One entry of a group of choices: the radio buttons of one dialog form its group, of
// which one entry is selected. The group's value is the selected entry's value; any entry
// reads and sets it. ENTER selects the focused entry, and SELECT <value> the entry of the
// group with that value. An entry that is not read-write is shown but cannot be chosen.
// A choice of the surveyor is announced as EVT_ChoiceChanged by the group's first entry,
// whose id names the group; bound to a model, that entry follows the model's item of its
// id: a changed item selects the entry of its value.
class RadioButtonCtrlC : public BaseCtrlC
{
public:
    // The constructor value is the line's id.
    RadioButtonCtrlC(short nX, short nY, unsigned short unWidth, const StringC& strText, long lCtorValue);

    void SetValue(long lValue) { m_lValue = lValue; }
    long GetValue() const { return m_lValue; }
    bool IsSelected() const { return m_bSelected; }

    // The selected entry's value; -1 when none is selected.
    long GetGroupValue() const;
    // Selects the entry of that value (none when no entry has it).
    void SetGroupValue(long lValue);
    // Selects this entry alone.
    void Select();
    // The entries of the group in the order of their lines, this one among them.
    std::vector<const RadioButtonCtrlC*> GetGroup() const;

    unsigned short GetWidth() const { return m_unWidth; }
    StringC GetShownText() const override;
    const char* GetKind() const override { return "radio"; }
    bool OnEnter() override;
    bool OnSelect(long lEntryId) override;
    bool OnTextEntered(const StringC&) override { return false; }

    // Follows the model's (short) item of this entry's id from now on, and shows its
    // value at once; null stops following.
    void BindToModel(ModelC* poModel);

private:
    // The group's entries: those of the dialog, or this one alone outside a dialog.
    template <typename FnT> void ForEachInGroup(FnT fnVisit) const;
    void NotifyGroupChoice();
    void OnModelChanged(long lItemId, long lArgument);

    unsigned short m_unWidth;
    long m_lValue = 0;
    bool m_bSelected = false;
    ModelC* m_poModel = nullptr;
    OBS::MemberCommandC<RadioButtonCtrlC> m_oModelObserver{this, &RadioButtonCtrlC::OnModelChanged};
};
} // namespace GUI
