/*
 * Restores and saves the last used entry of a menu under an application type and key; with no
 * entry selected, Keep stores nothing and returns false.
 */
#include "ABL/MenuContextC.h"

#include "GUI/MenuDialogC.h"

namespace ABL
{
MenuContextC::MenuContextC(GUI::MenuDialogC& oDialog, long lApplType, long lKey)
    : m_oDialog(oDialog), m_lApplType(lApplType), m_lKey(lKey)
{
}

void MenuContextC::Activate()
{
    m_oDialog.RestoreLastUsed(m_lApplType, m_lKey);
}

bool MenuContextC::Keep()
{
    if (m_oDialog.GetSelectedValue() == GUI::MenuDialogC::NO_ENTRY)
    {
        return false;
    }
    m_oDialog.StoreLastUsed(m_lApplType, m_lKey);
    return true;
}
} // namespace ABL
