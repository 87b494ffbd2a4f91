/*
 * Connects the file list of one device with the table that shows it. The constructor builds the
 * list from the model's settings, hands it to the table and routes a confirmed row to the
 * controller's F1 action. A name set as pending is looked up at the next activation.
 */
#include "GTK_FileMainDialog.h"

#include "GTK_FileListCtrl.h"
#include "GTK_FileListIterator.h"
#include "GTK_FileManagementController.h"
#include "GTK_FileModel.h"

#include "GUI/ApplicationC.h"
#include "GUI/AppManagerC.h"
#include "UTL/Report.h"

namespace GTK
{
GtkFileMainDialogC::GtkFileMainDialogC(unsigned long ulDevice, GtkFileModelC* poModel) : m_ulDevice(ulDevice)
{
    // Without a model neither list nor table is made, which is why GetListIterator can return null
    // and the other methods test their pointers.
    if (!UTL_VERIFY(0 != poModel))
    {
        return;
    }
    SetModel(poModel);
    m_poIterator = std::make_unique<GtkFileListIteratorC>(ulDevice, poModel->m_strFolder, poModel->m_strExtension,
                                                          poModel->m_strNameFilter, poModel->m_bShowExtensions);
    m_poListCtrl = new GtkFileListCtrlC(m_poIterator.get());
    SetTable(m_poListCtrl);
    // A row confirmed in the table is chosen as with F1.
    m_poCallback = std::make_unique<GUI::EventCallbackC>([this](long lEvent) {
        // The controller is looked up when the event arrives, not when the dialog is built.
        auto* poController = dynamic_cast<GtkFileManagementControllerC*>(GetController());
        if (lEvent == GUI::EventCallbackC::EVT_Confirmed && poController != nullptr)
        {
            poController->OnF1Pressed();
        }
    });
    m_poListCtrl->SetEventCallback(m_poCallback.get());
}

GtkFileMainDialogC::~GtkFileMainDialogC()
{
    if (m_poListCtrl != nullptr)
    {
        // The table must let go of the callback first, since the callback is destroyed with this
        // class's members.
        m_poListCtrl->SetEventCallback(nullptr);
    }
    m_poListCtrl = nullptr;
}

void GtkFileMainDialogC::OnDialogActivated()
{
    if (!m_strPendingName.IsEmpty() && m_poIterator)
    {
        m_poIterator->SearchName(m_strPendingName, true);
        // The name is used once, so a later activation keeps the row the user has moved to.
        m_strPendingName.Empty();
    }
    GUI::TableDialogC::OnDialogActivated();
}

void GtkFileMainDialogC::Refresh(bool bReread)
{
    if (m_poListCtrl == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    m_poListCtrl->UpdateList(bReread);
}
} // namespace GTK
