#include "GUI/TabbedControllerC.h"

#include "GUI/TabbedDialogC.h"

namespace GUI
{
TabbedControllerC::TabbedControllerC()
{
    AddDialog(DLG_TabbedDialog, new TabbedDialogC(), true);
}

bool TabbedControllerC::SetTabbedDialog(TabbedDialogC* poTabbedDialog)
{
    if (poTabbedDialog == nullptr)
    {
        return false;
    }
    RemoveDialog(DLG_TabbedDialog);
    return AddDialog(DLG_TabbedDialog, poTabbedDialog, true);
}

TabbedDialogC* TabbedControllerC::GetTabbedDialog() const
{
    return dynamic_cast<TabbedDialogC*>(GetDialog(DLG_TabbedDialog));
}
} // namespace GUI
