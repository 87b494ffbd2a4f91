/*
 * Puts the file table on a dialog and passes its confirm event to the controller, where it counts
 * as F1. The table works on the model's own iterator, so a folder or pattern set there shows up
 * after RefreshList.
 */
#include "GUIEx_FileTableDialog.h"
#include "GUIEx_FileComboModel.h"
#include "GUIEx_FileListCtrl.h"
#include "GUIEx_FileListIterator.h"
#include "GUIEx_FileManagementController.h"

#include "UTL/Report.h"

namespace GUIEx
{
FileTableDialogC::FileTableDialogC(FileComboModelC* pModel)
    : m_oRowEventConnection(std::make_unique<GUI::EventCallbackC>([this](long lEvent) { OnRowEvent(lEvent); }))
{
    // A model without an iterator leaves m_pListCtrl null, which RefreshList and the destructor
    // test for.
    if (!UTL_VERIFY(0 != pModel) || !UTL_VERIFY(pModel->GetListIterator() != 0))
    {
        return;
    }
    UTL_VERIFY(SetModel(pModel));
    m_pListCtrl = new FileListCtrlC(pModel->GetListIterator(), 0);
    if (pModel->IsNoSelectionAllowed())
    {
        m_pListCtrl->SetNoneRow(true);
    }
    SetTable(m_pListCtrl);
    m_pListCtrl->SetEventCallback(m_oRowEventConnection.get());
}

FileTableDialogC::~FileTableDialogC()
{
    if (m_pListCtrl != nullptr)
    {
        // The callback object is destroyed with this dialog's members, so the table has to let go
        // of it first.
        m_pListCtrl->SetEventCallback(nullptr);
    }
    m_pListCtrl = nullptr;
}

void FileTableDialogC::RefreshList(bool bReload)
{
    if (m_pListCtrl == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // The cast holds because the constructor gave the table a FileListIteratorC.
    static_cast<FileListIteratorC*>(m_pListCtrl->GetListIterator())->Refresh(bReload);
    m_pListCtrl->Redraw(0);
}

void FileTableDialogC::OnRowEvent(long lEvent)
{
    auto* poController = dynamic_cast<FileManagementControllerC*>(GetController());
    if (lEvent == GUI::EventCallbackC::EVT_Confirmed && poController != nullptr)
    {
        poController->OnF1Pressed();
    }
}
} // namespace GUIEx
