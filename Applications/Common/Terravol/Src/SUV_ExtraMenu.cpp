/*
 * Builds the menu of boundary operations, and on a choice keeps the item's value and closes with
 * EC_KEY_CONT.
 */
#include "SUV_ExtraMenu.h"

#include "GUI/AppBaseC.h"
#include "ODM/DbApplicationC.h"

namespace SUV
{
namespace
{
constexpr long APPL_TYPE = ODM::DbApplicationC::AT_Terravol;
constexpr unsigned long TOK_Title = 108;
constexpr long DIALOG_NUMBER = 375;
constexpr unsigned long TOK_Continue = 5459;
constexpr unsigned long TOK_FirstItem = 109;
} // namespace

ExtraMenuC::ExtraMenuC()
{
    SetTitle(StringC(APPL_TYPE, TOK_Title));
    SetDialogNumber(DIALOG_NUMBER);
    BuildMenu();
}

void ExtraMenuC::BuildMenu()
{
    for (long lItem = EM_AddPoints; lItem <= EM_ConvexHull; ++lItem)
    {
        // Texts and items run in step, so the enum must keep the order of the tokens: EM_AddPoints
        // (1) takes token 109, EM_ConvexHull (5) takes 113.
        AddItem(StringC(APPL_TYPE, TOK_FirstItem + static_cast<unsigned long>(lItem - EM_AddPoints)), lItem);
    }
    SetFunctionKey(GUI::FKEY_F1, {StringC(0, TOK_Continue), 0xFFFF, true, this});
    // The page's own keys have no meaning while the menu is shown.
    for (unsigned short unKey = 1; unKey < FKEY_COUNT; ++unKey)
    {
        SetFunctionKey(unKey, {StringC(), 0xFFFF, false, this});
    }
}

void ExtraMenuC::OnItemChosen(long lValue)
{
    // Kept before the close, so the owner finds it afterwards.
    m_lChosen = lValue;
    Close(GUI::EC_KEY_CONT);
}
} // namespace SUV
