#pragma once
#include "GUI/MenuDialogC.h"
#include "GUI/ModelHandlerC.h"

namespace CV
{
// The extras menu (dialog 12): the commands that the active set-out method's extras
// menu lists and offers, in its order, each entry's id its command id minus
// CMD_ID_ENGINEERING_FIRST; a command that cannot run now is greyed, a blank entry always.
// The list is built once, when the dialog is created.
class ExtrasMenuDlgC : public GUI::MenuDialogC, public GUI::ModelHandlerC
{
public:
    static constexpr long DLG_ExtrasMenu = 12;

    ExtrasMenuDlgC();
    ~ExtrasMenuDlgC() override;

    void OnDialogCreated() override;
    void OnDialogActivated() override;
    // The menu's context keeps the entry chosen, per set-out method.
    void SaveSelection() override;

private:
    void AddCommandEntries();
    void AddCommandEntry(long lCommandId);
    // The key of the menu's context: one per set-out method.
    static long ContextKey();
};
} // namespace CV
