/*
 * Builds a menu out of a dialog's controls: an entry's value is its control's id, and the selected
 * entry is simply the control with the focus. ENTER on an entry calls back into the menu to select
 * it and then choose it. The selection last used is kept in a static map shared by the menus, so
 * it outlives the dialog that stored it.
 */
#include "GUI/MenuDialogC.h"

#include <map>
#include <utility>

namespace GUI
{
namespace
{
constexpr unsigned long TOK_K_CONT = 5459;

// An entry line: ENTER chooses it.
class MenuEntryCtrlC : public BaseCtrlC
{
public:
    MenuEntryCtrlC(MenuDialogC& oMenu, long lValue, const StringC& strText) : BaseCtrlC(lValue, strText), m_oMenu(oMenu) {}
    const char* GetKind() const override { return "entry"; }
    bool OnEnter() override { return m_oMenu.SelectValue(GetId()) && m_oMenu.ChooseSelected(); }
    // The script's SELECT moves the menu's selection to the entry of that value.
    bool OnSelect(long lValue) override { return m_oMenu.SelectValue(lValue); }

private:
    MenuDialogC& m_oMenu;
};

std::map<std::pair<long, long>, long>& LastUsed()
{
    static std::map<std::pair<long, long>, long> s_mapLastUsed;
    return s_mapLastUsed;
}
} // namespace

MenuDialogC::MenuDialogC()
{
    FKeyDef oKey;
    oKey.strLable = StringC(0, TOK_K_CONT);
    oKey.poReceiver = this;
    SetFunctionKey(0, oKey);
}

long MenuDialogC::AddItem(const StringC& strText, long lValue)
{
    if (lValue < 0 || !AddCtrl(new MenuEntryCtrlC(*this, lValue, strText)))
    {
        return NO_ENTRY;
    }
    return lValue;
}

bool MenuDialogC::EnableItem(long lValue, bool bEnable)
{
    BaseCtrlC* poEntry = lValue < 0 ? nullptr : GetCtrl(lValue);
    if (poEntry == nullptr)
    {
        return false;
    }
    poEntry->GreyOut(!bEnable);
    // Without a focus there is no selection and ChooseSelected returns false, so the focus is
    // moved once an entry's state has changed.
    if (GetFocusCtrl() == nullptr)
    {
        MoveFocus(true);
    }
    return true;
}

bool MenuDialogC::IsItemEnabled(long lValue) const
{
    const BaseCtrlC* poEntry = lValue < 0 ? nullptr : GetCtrl(lValue);
    return poEntry != nullptr && !poEntry->IsGreyedOut();
}

long MenuDialogC::GetSelectedValue() const
{
    const BaseCtrlC* poFocus = GetFocusCtrl();
    return poFocus == nullptr ? NO_ENTRY : poFocus->GetId();
}

bool MenuDialogC::SelectValue(long lValue)
{
    return lValue >= 0 && SetFocus(lValue);
}

bool MenuDialogC::ChooseSelected()
{
    // Read once before the calls below, so that OnItemChosen and the observers get the same value
    // even if the selection moves meanwhile.
    const long lValue = GetSelectedValue();
    if (lValue == NO_ENTRY)
    {
        return false;
    }
    SaveSelection();
    OnItemChosen(lValue);
    m_oSelectionSubject.Notify(EVT_EntryChosen, lValue);
    return true;
}

bool MenuDialogC::RestoreLastUsed(long lApplId, long lKey)
{
    const auto it = LastUsed().find({lApplId, lKey});
    // False too when a value was stored but its entry cannot be selected now.
    return it != LastUsed().end() && SelectValue(it->second);
}

void MenuDialogC::StoreLastUsed(long lApplId, long lKey) const
{
    if (const long lValue = GetSelectedValue(); lValue != NO_ENTRY)
    {
        LastUsed()[{lApplId, lKey}] = lValue;
    }
}
} // namespace GUI
