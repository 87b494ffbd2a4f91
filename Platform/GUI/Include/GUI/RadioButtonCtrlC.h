#pragma once
#include "GUI/BaseCtrlC.h"

#include <vector>

namespace GUI
{
// One entry of a group of choices: the radio buttons of one dialog form its group, of
// which one entry is selected. The group's value is the selected entry's value; any entry
// reads and sets it. ENTER selects the focused entry, and SELECT <value> the entry of the
// group with that value. An entry that is not read-write is shown but cannot be chosen.
// A choice by the user announces EVT_Selected with the id of the group's first entry, which
// stands for the group.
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

private:
    // The group's entries: those of the dialog, or this one alone outside a dialog.
    template <typename FnT> void ForEachInGroup(FnT fnVisit) const;
    void Choose();

    unsigned short m_unWidth;
    long m_lValue = 0;
    bool m_bSelected = false;
};
} // namespace GUI
