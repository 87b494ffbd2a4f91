#pragma once
#include "GUI/ControllerC.h"

namespace GUI
{
class TabbedDialogC;

// A controller whose screen is a set of tabbed pages: its tabbed dialog is its dialog
// DLG_TabbedDialog, active from the start. LEFT and RIGHT change the page.
class TabbedControllerC : public ControllerC
{
public:
    static constexpr long DLG_TabbedDialog = 1;

    TabbedControllerC();

    TabbedDialogC* GetTabbedDialog() const;
    // A tabbed dialog of the controller's own kind takes the place of the first one
    // (the controller owns it); false for null.
    bool SetTabbedDialog(TabbedDialogC* poTabbedDialog);
    // The tabbed dialog shows another page (the previous index is NO_PAGE for the first).
    virtual void OnPageChanged(short nNewPage, short nPreviousPage) {}
};
} // namespace GUI
