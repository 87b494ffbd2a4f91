#include "GUI/TabbedControllerC.h"

#include "GUI/TabbedDialogC.h"

namespace GUI
{
TabbedControllerC::TabbedControllerC()
{
    AddDialog(DLG_TabbedDialog, new TabbedDialogC(), true);
}

TabbedDialogC* TabbedControllerC::GetTabbedDialog() const
{
    return dynamic_cast<TabbedDialogC*>(GetDialog(DLG_TabbedDialog));
}
} // namespace GUI
