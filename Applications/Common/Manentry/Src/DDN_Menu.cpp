/*
 * Fills the key-in's picture menu from a single table, which also answers GetEntryText, so an
 * entry's text is the same in the menu and wherever else it is asked for. Data management is
 * reached by F5 alone and is announced on the same selection subject as an entry.
 */
#include "DDN_Menu.h"

#include "DDN_Application.h"

#include "ODM/DbApplicationC.h"
#include "UTL/Report.h"

namespace DDN
{
namespace
{
constexpr long TEXTS = ODM::DbApplicationC::AT_DataManagementDataNew;
constexpr unsigned long TOK_Title = 1;
constexpr unsigned long TOK_Ok = 5457;
constexpr unsigned long TOK_Data = 6562;

struct EntryS
{
    unsigned int unBitmap;
    unsigned int unSelectedBitmap;
    unsigned long ulText;
    long lId;
};

// Each row holds picture, selected picture, text and id: the first shows 859, or 858 when
// selected, with text 2, and stands for CTL_POINT_NEW. Row order is menu order.
constexpr EntryS ENTRIES[] = {
    {859, 858, 2, DMDataNewApplC::CTL_POINT_NEW},     {857, 856, 3, DMDataNewApplC::CTL_LINE_METHOD},
    {855, 854, 4, DMDataNewApplC::CTL_ARC_METHOD},    {861, 860, 5, DMDataNewApplC::CTL_POLYLINE_METHOD},
    {863, 862, 58, DMDataNewApplC::CTL_OFFSET_LINE},  {865, 864, 6, DMDataNewApplC::CTL_EXTEND_LINE},
};
} // namespace

void DMDataNewMenuC::OnDialogCreated()
{
    SetTitle(StringC(TEXTS, TOK_Title));
    for (const EntryS& oEntry : ENTRIES)
    {
        if (!AddItem(oEntry.unBitmap, oEntry.unSelectedBitmap, StringC(TEXTS, oEntry.ulText), StringC(TEXTS, oEntry.ulText),
                     0, oEntry.lId))
            UTL_ASSERT_TEXT("AddItem(...)");
    }
    FinishItems();
    GUI::FKeyDef oKey = GUI::TextKey(0, TOK_Ok);
    // Both keys name this menu as their receiver; F5 then ends in OnF5Pressed.
    oKey.poReceiver = this;
    SetFunctionKey(GUI::FKEY_F1, oKey);
    oKey = GUI::TextKey(0, TOK_Data);
    oKey.poReceiver = this;
    SetFunctionKey(GUI::FKEY_F5, oKey);
}

StringC DMDataNewMenuC::GetEntryText(long lId)
{
    for (const EntryS& oEntry : ENTRIES)
    {
        if (oEntry.lId == lId)
            return StringC(TEXTS, oEntry.ulText);
    }
    return StringC();
}

void DMDataNewMenuC::OnF5Pressed() { GetSelectionSubject().Notify(EVT_EntryChosen, DMDataNewApplC::CTL_DATA_MANAGEMENT); }
} // namespace DDN
