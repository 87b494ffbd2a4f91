#pragma once
#include "GUI/ControllerC.h"

namespace GUI
{
class ComboLineCtrlC;
}

namespace STO
{
class ManageNewEditInputDlgC;
class ManageReferenceNewEditModelC;

// The input page of the reference entry: it owns the input dialog and is how the entry
// checks the input and focuses the line at fault.
class ManageNewEditInputControllerC : public GUI::ControllerC
{
public:
    static constexpr long ID_InputDlg = 1;
    // The data management of points the dialog's F5 opens.
    static constexpr long CTL_DataManagement = 5;

    explicit ManageNewEditInputControllerC(ManageReferenceNewEditModelC* poModel);

    ManageNewEditInputDlgC* GetInputDialog() const;
    // The dialog's check (2 without a dialog) and the line to focus.
    long CheckInput(GUI::ComboLineCtrlC*& poFocus);
    void FocusCtrl(GUI::ComboLineCtrlC* poLine);
    void OnActiveControllerClosed(long lCtrlId, long lExitCode) override;
};
} // namespace STO
