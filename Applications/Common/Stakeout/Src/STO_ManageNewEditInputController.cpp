/*
 * Connects the reference entry with its input dialog and with the data management of points opened
 * from it. Checks and focus requests go on to the dialog or its lines, and when data management
 * closes, the point chosen there is handed to the dialog.
 */
#include "STO_ManageNewEditInputController.h"

#include "ABL/DataManagementControllerC.h"

#include "GUI/ComboLineCtrlC.h"
#include "STO_ManageNewEditInputDlg.h"
#include "STO_ManageReferenceNewEditModel.h"
#include "UTL/Report.h"

namespace STO
{
ManageNewEditInputControllerC::ManageNewEditInputControllerC(ManageReferenceNewEditModelC* poModel)
{
    UTL_VERIFY(0 != poModel);
    SetModel(poModel);
    if (!AddDialog(ID_InputDlg, new ManageNewEditInputDlgC(poModel), true))
        UTL_ASSERT_TEXT("AddDialog( ID_InputDlg, m_poDialog, true)");
}

ManageNewEditInputDlgC* ManageNewEditInputControllerC::GetInputDialog() const
{
    return dynamic_cast<ManageNewEditInputDlgC*>(GetDialog(ID_InputDlg));
}

long ManageNewEditInputControllerC::CheckInput(GUI::ComboLineCtrlC*& poFocus)
{
    poFocus = nullptr;
    ManageNewEditInputDlgC* poDialog = GetInputDialog();
    if (!UTL_VERIFY(0 != poDialog))
        return ManageNewEditInputDlgC::CHK_Invalid;
    return poDialog->CheckInput(poFocus);
}

void ManageNewEditInputControllerC::OnActiveControllerClosed(long lCtrlId, long lExitCode)
{
    auto* poData = lCtrlId == CTL_DataManagement ? dynamic_cast<ABL::DataManagementControllerC*>(GetController(lCtrlId))
                                                 : nullptr;
    // The chosen point is copied before the base class handles the close, so nothing after that
    // call needs the data management controller. Any exit other than EC_KEY_CONT gives a null
    // object, which the dialog takes as no choice.
    const ODM::DbObjectC oChosen =
        poData != nullptr && lExitCode == GUI::EC_KEY_CONT ? poData->GetSelectedPoint() : ODM::DbObjectC();
    GUI::ControllerC::OnActiveControllerClosed(lCtrlId, lExitCode);
    if (lCtrlId == CTL_DataManagement && GetInputDialog() != nullptr)
        GetInputDialog()->OnDataManagementClosed(oChosen);
}

void ManageNewEditInputControllerC::FocusCtrl(GUI::ComboLineCtrlC* poLine)
{
    if (UTL_VERIFY(0 != GetInputDialog()) && poLine != nullptr)
        poLine->SetFocus();
}
} // namespace STO
